/*
 * Records field changes of a parameter row in a history table and manages the justification of
 * each recorded change. Compare turns two versions of a row into a list of changes by their text
 * form, and write stores that list as numbered rows marked not justified. Justify and
 * cancelJustification then switch a row between "N" and "S", finding it by its four-column key.
 * The remaining queries list past justification texts and the rows of one owner from a given date.
 */
#include "history.h"

#include "platform/core/db.h"
#include "platform/core/money.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <stdexcept>

namespace rz::members {

namespace {
// The exact key is tried first, and the scan ignoring case runs only when that fails. A missing
// column gives an invalid value, which valueText turns into empty text, so a column absent from
// both rows is no change.
QVariant mapValue(const QVariantMap &m, const QString &column)
{
    auto it = m.constFind(column);
    if (it != m.constEnd())
        return it.value();
    for (auto i = m.constBegin(); i != m.constEnd(); ++i)
        if (i.key().compare(column, Qt::CaseInsensitive) == 0)
            return i.value();
    return {};
}

// Blank text counts as null, so a change between the two is not recorded. Zero is not null: going
// from null to 0 in a whole-number field is a change from "" to "0".
bool isNullish(const QVariant &v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
}
} // namespace

// The order of the fields is the order in which compare reports changes, and so the order of their
// DETAIL numbers.
ChangeHistory::ChangeHistory(const QString &table, QVector<HistoryField> fields)
    : table_(table), fields_(std::move(fields))
{
    // The name goes into SQL: only a fixed upper-case table name is accepted.
    static const QRegularExpression name(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!name.match(table_).hasMatch())
        throw std::invalid_argument("history table name must be an upper-case identifier");
}

// The pointer leads into this object's own list and must not outlive it. An unknown number gives
// nullptr, which the caller has to test.
const HistoryField *ChangeHistory::field(int campo) const
{
    for (const HistoryField &f : fields_)
        if (f.campo == campo)
            return &f;
    return nullptr;
}

// Gives the one text form used both to compare and to store a value, so 5 and "5" in a
// whole-number field are equal. Text that is no number is kept trimmed, so it still appears in the
// history.
QString ChangeHistory::valueText(const QVariant &v, HistoryField::Kind kind)
{
    if (isNullish(v))
        return {};
    switch (kind) {
    case HistoryField::Float: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (!ok)
            return v.toString().trimmed();
        return formatNumber(d);
    }
    case HistoryField::Whole: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok)
            return QString::number(n);
        // Text with decimals fails the integer conversion and is rounded instead: "2.5" becomes
        // 2.5 and then "3".
        const double d = v.toDouble(&ok);
        return ok ? QString::number(qRound64(d)) : v.toString().trimmed();
    }
    case HistoryField::Text:
        break;
    }
    return v.toString().trimmed();
}

// Only the listed fields are examined; differences in other columns go unreported. Each change
// points at its field in this object, so the result must be used while the object exists.
QVector<HistoryChange> ChangeHistory::compare(const QVariantMap &before, const QVariantMap &after) const
{
    QVector<HistoryChange> out;
    for (const HistoryField &f : fields_) {
        const QString o = valueText(mapValue(before, f.column), f.kind);
        const QString n = valueText(mapValue(after, f.column), f.kind);
        // Compared as the history writes them: a difference beyond the fifteenth digit, which
        // would show as a change from a value to the same value, is no change.
        if (o != n)
            out.append({&f, o, n});
    }
    return out;
}

// Opens no transaction of its own. The caller should hold one, as FeeTable::save does, so that the
// history rows and the row they describe are kept or undone together.
void ChangeHistory::write(const QSqlDatabase &db, int owner, const QVector<HistoryChange> &changes, const QString &user,
                          const QDate &workingDate, const QDateTime &now, const QString &tipo) const
{
    if (changes.isEmpty())
        return;
    // Numbering continues from the highest DETAIL in the whole table, not per owner or date. An
    // empty table gives 0, so the first row gets 1; with a highest of 7, three changes get 8, 9
    // and 10.
    int detail = db::scalar(db, QStringLiteral("SELECT MAX(DETAIL) FROM %1").arg(table_)).toInt();
    const QString sql = QStringLiteral(
        "INSERT INTO %1 (CODIGO, DATA, DETAIL, TIPO, CAMPO, OLDVALOR, NEWVALOR, DATAHORA, UTILIZADOR, "
        "CAMPO_DESCRI_L0, CAMPO_DESCRI_L1, CAMPO_DESCRI_L2, JUSTIFICADO) "
        "VALUES (:WCODIGO, :WDATA, :WDETAIL, :WTIPO, :WCAMPO, :WOLD, :WNEW, :WDATAHORA, :WUTIL, :WL0, :WL1, :WL2, 'N')")
                            .arg(table_);
    for (const HistoryChange &c : changes) {
        ++detail;
        // Texts are cut to fixed lengths on the way in. Compare works on the full text, so two
        // values that differ only after the thirtieth character are still recorded, with equal
        // stored texts.
        db::exec(db, sql,
                 {{QStringLiteral(":WCODIGO"), owner},
                  {QStringLiteral(":WDATA"), dateText(workingDate)},
                  {QStringLiteral(":WDETAIL"), detail},
                  {QStringLiteral(":WTIPO"), tipo.left(1)},
                  {QStringLiteral(":WCAMPO"), c.field->campo},
                  {QStringLiteral(":WOLD"), c.oldText.left(30)},
                  {QStringLiteral(":WNEW"), c.newText.left(30)},
                  {QStringLiteral(":WDATAHORA"), now},
                  {QStringLiteral(":WUTIL"), user.left(15)},
                  {QStringLiteral(":WL0"), c.field->captionPt.left(20)},
                  {QStringLiteral(":WL1"), c.field->captionEn.left(20)},
                  {QStringLiteral(":WL2"), c.field->captionEs.left(20)}});
    }
}

// Supplies exactly the markers that rowWhere names; the two must be changed together.
db::Params ChangeHistory::rowKey(const HistoryRow &row)
{
    return {{QStringLiteral(":WCODIGO"), row.codigo},
            {QStringLiteral(":WDATA"), row.data},
            {QStringLiteral(":WDETAIL"), row.detail},
            {QStringLiteral(":WTIPO"), row.tipo}};
}

QString ChangeHistory::rowWhere()
{
    return QStringLiteral(" WHERE CODIGO = :WCODIGO AND DATA = :WDATA AND DETAIL = :WDETAIL AND TIPO = :WTIPO");
}

// Has three results: no value when the row does not exist, true for "S", and false for any other
// state.
std::optional<bool> ChangeHistory::isJustified(const QSqlDatabase &db, const HistoryRow &row) const
{
    const QVariant state = db::scalar(db, QStringLiteral("SELECT JUSTIFICADO FROM %1").arg(table_) + rowWhere(), rowKey(row));
    if (!state.isValid())
        return std::nullopt;
    return state.toString().trimmed() == QLatin1String("S");
}

// The row's state is read first to tell a missing row from one already justified; both leave
// before anything is written. The text is cut to 20 characters and the user to 15.
ChangeHistory::Outcome ChangeHistory::justify(const QSqlDatabase &db, const HistoryRow &row, const QString &text,
                                              const QString &user, const QDateTime &now) const
{
    db::Transaction tx(db);
    const std::optional<bool> justified = isJustified(db, row);
    if (!justified)
        return Outcome::NotFound;
    if (*justified)
        return Outcome::Unchanged;
    db::Params p = rowKey(row);
    p.push_back({QStringLiteral(":WJUST"), text.left(20)});
    p.push_back({QStringLiteral(":WDATAJ"), momentText(now)});
    p.push_back({QStringLiteral(":WUTILJ"), user.left(15)});
    // The state test in the statement keeps the first justification when two users justify at once.
    db::exec(db,
             QStringLiteral("UPDATE %1 SET JUSTIFICACAO = :WJUST, DATAJUSTIFICACAO = :WDATAJ, "
                            "UTILJUSTIFICACAO = :WUTILJ, JUSTIFICADO = 'S'")
                     .arg(table_)
                 + rowWhere() + QStringLiteral(" AND COALESCE(JUSTIFICADO, 'N') <> 'S'"),
             p);
    tx.commit();
    return Outcome::Done;
}

// Clears the text, moment and user together with the flag, so the row returns to its unjustified
// state and can be justified again.
ChangeHistory::Outcome ChangeHistory::cancelJustification(const QSqlDatabase &db, const HistoryRow &row) const
{
    db::Transaction tx(db);
    const std::optional<bool> justified = isJustified(db, row);
    if (!justified)
        return Outcome::NotFound;
    if (!*justified)
        return Outcome::Unchanged;
    db::exec(db,
             QStringLiteral("UPDATE %1 SET JUSTIFICACAO = NULL, DATAJUSTIFICACAO = NULL, UTILJUSTIFICACAO = NULL, "
                            "JUSTIFICADO = 'N'")
                     .arg(table_)
                 + rowWhere(),
             rowKey(row));
    tx.commit();
    return Outcome::Done;
}

QStringList ChangeHistory::justificationTexts(const QSqlDatabase &db) const
{
    QStringList out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT JUSTIFICACAO FROM %1 WHERE JUSTIFICACAO IS NOT NULL "
                                              "GROUP BY JUSTIFICACAO ORDER BY JUSTIFICACAO")
                                   .arg(table_));
    while (q.next()) {
        const QString t = q.value(0).toString().trimmed();
        // The grouping in SQL sees stored texts as they are, so two that differ only in leading
        // spaces arrive separately and become equal after trimming. The second is dropped here.
        if (!t.isEmpty() && !out.contains(t))
            out << t;
    }
    return out;
}

// Whoever runs this text must bind both :WCODIGO and :WDATAHIST. The start date itself is
// included.
QString ChangeHistory::windowSql() const
{
    return QStringLiteral("SELECT * FROM %1 WHERE CODIGO = :WCODIGO AND DATA >= :WDATAHIST "
                          "ORDER BY CODIGO, DATA, DETAIL, TIPO")
        .arg(table_);
}

// The date is bound through dateText, the same form in which write stores DATA, so that the two
// compare alike.
QVector<QVariantMap> ChangeHistory::window(const QSqlDatabase &db, int owner, const QDate &from) const
{
    QSqlQuery q = db::exec(db, windowSql(), {{QStringLiteral(":WCODIGO"), owner}, {QStringLiteral(":WDATAHIST"), dateText(from)}});
    return db::rowMaps(q);
}

} // namespace rz::members
