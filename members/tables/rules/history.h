#pragma once
// Change history of an audited record: one row per changed field with the value before and
// after as text, the working date, the moment, the user and the field's caption in the three
// languages; each row can be justified and the justification withdrawn.
//
// The history tables share one layout (CLB_JOIASALTER, CLB_QUOTASALTER, and the member file's
// history). DATA holds the working date as ISO text "YYYY-MM-DD", so that its text order is the
// date order and a "from date" window compares correctly on both backends; DATAJUSTIFICACAO
// holds "YYYY-MM-DD HH:MM:SS". DETAIL is the table's highest + 1, assigned inside the writing
// transaction.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>
#include <optional>

#include "platform/core/db.h"

namespace rz::members {

// One audited field of a record.
struct HistoryField {
    enum Kind { Float, Whole, Text };
    int campo = 0;        // number written in CAMPO
    QString column;       // column of the audited record
    Kind kind = Text;
    QString captionPt, captionEn, captionEs;
};

// A field whose value differs from its baseline.
struct HistoryChange {
    const HistoryField *field = nullptr;
    QString oldText, newText;
};

// One row of a history table as the history page shows it.
struct HistoryRow {
    int codigo = 0;
    QString data;          // "YYYY-MM-DD"
    int detail = 0;
    QString tipo;
};

class ChangeHistory {
    Q_DECLARE_TR_FUNCTIONS(ChangeHistory)
public:
    enum class Outcome { Done, Unchanged, NotFound };

    // table: the history table (a fixed upper-case name); fields: the audited fields in
    // comparison order.
    ChangeHistory(const QString &table, QVector<HistoryField> fields);

    QString table() const { return table_; }
    const QVector<HistoryField> &fields() const { return fields_; }
    const HistoryField *field(int campo) const;

    // A value as the history stores it: floating point in its shortest decimal form with a
    // decimal comma ("12,5", "15"), whole numbers as digits, texts and flags as stored (trimmed);
    // null as empty.
    static QString valueText(const QVariant &v, HistoryField::Kind kind);

    // The audited fields whose value differs between `before` and `after` (maps by column,
    // case-insensitive), in field order.
    QVector<HistoryChange> compare(const QVariantMap &before, const QVariantMap &after) const;

    // Writes one "M" row per change for the owner key. Runs inside the caller's transaction (the
    // record's save), so that the record and its history are written together or not at all.
    void write(const QSqlDatabase &db, int owner, const QVector<HistoryChange> &changes, const QString &user,
               const QDate &workingDate, const QDateTime &now, const QString &tipo = QStringLiteral("M")) const;

    // Justifies a row (own transaction). Unchanged when it is justified already, NotFound when
    // the row is gone. The text is cut to the column's 20 characters; an empty text is allowed.
    Outcome justify(const QSqlDatabase &db, const HistoryRow &row, const QString &text, const QString &user,
                    const QDateTime &now) const;
    // Withdraws a justification (own transaction). Unchanged when the row is not justified.
    Outcome cancelJustification(const QSqlDatabase &db, const HistoryRow &row) const;

    // Distinct non-empty justification texts of the table, in text order.
    QStringList justificationTexts(const QSqlDatabase &db) const;

    // The window of the history page: rows of the owner written on or after `from`, ordered by
    // CODIGO, DATA, DETAIL, TIPO; with its parameters :WCODIGO and :WDATAHIST.
    QString windowSql() const;
    // The rows of that window, read now (the history's print form).
    QVector<QVariantMap> window(const QSqlDatabase &db, int owner, const QDate &from) const;
    static QString dateText(const QDate &d) { return d.toString(Qt::ISODate); }
    static QString momentText(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

private:
    // One row of the history by its key: the bound values and the WHERE clause naming them.
    static db::Params rowKey(const HistoryRow &row);
    static QString rowWhere();
    // Whether the row is justified; nothing when the row is gone.
    std::optional<bool> isJustified(const QSqlDatabase &db, const HistoryRow &row) const;

    QString table_;
    QVector<HistoryField> fields_;
};

} // namespace rz::members
