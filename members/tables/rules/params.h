#pragma once
// Member general parameters: row 1 of CLB_PARAMTABLES and row 1 of FACTURAOBS (letterhead
// lines), and the typed writing of a single parameter row shared by the fee tables.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace rz::members {

// A single-row parameter table keyed on CODIGO = 1, read and written by column name. Values
// typed on a screen (texts) are turned into the column's type from the table catalogue: an empty
// text is null, a number takes a decimal comma or point, texts are cut to the column's width.
class ParamRow {
    Q_DECLARE_TR_FUNCTIONS(ParamRow)
public:
    explicit ParamRow(const QString &table);
    QString table() const { return table_; }
    QStringList columns() const;   // upper case, catalogue order

    // Row 1 as a map by upper-case column; created when missing (with `initial` values, inside
    // one transaction, never duplicated by two workstations opening at once).
    QVariantMap loadOrCreate(const QSqlDatabase &db, const QVariantMap &initial = {}) const;
    QVariantMap load(const QSqlDatabase &db) const;   // empty when there is no row 1

    // The value to bind for a column; sets *error to a message when the text does not fit the
    // column (not a number, a not-null column left empty).
    QVariant typed(const QString &column, const QVariant &value, QString *error = nullptr) const;
    // Writes the given columns of row 1 (inside the caller's transaction). Throws
    // std::invalid_argument with the message when a value does not fit its column.
    void update(const QSqlDatabase &db, const QVariantMap &values) const;

private:
    QString table_;
};

// The member parameters screen's two rows, written together in one transaction.
class MemberParams {
    Q_DECLARE_TR_FUNCTIONS(MemberParams)
public:
    static ParamRow params() { return ParamRow(QStringLiteral("CLB_PARAMTABLES")); }
    static ParamRow letterhead() { return ParamRow(QStringLiteral("FACTURAOBS")); }
    static void save(const QSqlDatabase &db, const QVariantMap &params, const QVariantMap &letterhead);

    // Lookups of the field checks: true when the category sigla / situation code exists. An empty
    // text passes. situationLabel gives "SIGLA DESIGNACAO" (empty when missing).
    static bool categoryExists(const QSqlDatabase &db, const QString &sigla);
    static QString situationLabel(const QSqlDatabase &db, int codigo);
    // Checks a typed situation code: empty message when it passes, else the message to show.
    static QString checkSituation(const QSqlDatabase &db, const QString &text, QString *label);
    static QString checkCategory(const QSqlDatabase &db, const QString &text);
};

} // namespace rz::members
