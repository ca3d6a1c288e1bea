/*
 * Stores the joining-fee and dues settings: a parameter row for each kind, its numbered
 * instalments and the history of changes to that row. A FeeKind selects a FeeTables record holding
 * table and column names, and FeeTable builds its SQL from it, so the same load, save and
 * instalment methods serve both kinds. Saving converts the input to typed values, compares them
 * with the stored row through a ChangeHistory, and writes history and row in one transaction. The
 * feecheck functions test screen text without touching the database.
 */
#include "fees_tables.h"

#include "params.h"
#include "platform/core/formats.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

#include <QSqlQuery>
#include <cmath>
#include <stdexcept>

namespace rz::members {

// Both records are built on first use and kept until the program ends, so the returned reference
// stays valid. Their names go straight into SQL text, because table and column names cannot be
// bound as parameters.
const FeeTables &feeTables(FeeKind kind)
{
    // The values are positional and must follow the member order of FeeTables; two swapped strings
    // would still compile and only show up as wrong SQL.
    static const FeeTables joias{FeeKind::Joias,
                                 QStringLiteral("CLB_JOIAS"),
                                 QStringLiteral("CLB_JOIASPRESTACOES"),
                                 QStringLiteral("CLB_JOIASALTER"),
                                 QStringLiteral("JOIA_VALOR"),
                                 QStringLiteral("PREST_PERC"),
                                 QStringLiteral("PREST_DIAS")};
    static const FeeTables quotas{FeeKind::Quotas,
                                  QStringLiteral("CLB_QUOTAS"),
                                  QStringLiteral("CLB_QUOTASPRESTACOES"),
                                  QStringLiteral("CLB_QUOTASALTER"),
                                  QStringLiteral("QUOTA_VALOR"),
                                  QStringLiteral("PREST_EMIS_DIAMES"),
                                  QStringLiteral("PREST_VENC_DIAMES")};
    return kind == FeeKind::Joias ? joias : quotas;
}

// loadOrCreate starts each of these flags at "N". A flag added here also needs an entry in
// feeHistoryFields, or its changes are saved without being recorded.
const QStringList &periodicityColumns()
{
    static const QStringList cols{QStringLiteral("PER_UNICA"),        QStringLiteral("PER_MENSAL"),
                                  QStringLiteral("PER_BIMENSAL"),     QStringLiteral("PER_TRIMESTRAL"),
                                  QStringLiteral("PER_QUADRIMESTRAL"), QStringLiteral("PER_SEMESTRAL"),
                                  QStringLiteral("PER_ANUAL"),        QStringLiteral("PER_OUTRA")};
    return cols;
}

// The field numbers are stored in the history rows as CAMPO, so renumbering a field would make
// rows already written point at another one. The two kinds number the shared fields differently:
// PEN_VALOR is 2 for the joining fee and 3 for the dues.
const QVector<HistoryField> &feeHistoryFields(FeeKind kind)
{
    // The penalty block is common; the dues add the grace days after the value and the
    // suspension reduction at the end.
    auto penalty = [](int first) {
        using K = HistoryField;
        // The block takes thirteen consecutive numbers from first to first + 12, and whatever
        // follows it must start after that.
        QVector<HistoryField> f{
            {first, QStringLiteral("PEN_VALOR"), K::Float, QStringLiteral("Valor Penalização"), {}, {}},
            {first + 1, QStringLiteral("PEN_PERC"), K::Float, QStringLiteral("% Penalização"), {}, {}},
            {first + 2, QStringLiteral("ATRS_SN"), K::Text, QStringLiteral("Atrazo Permitido?"), {}, {}},
            {first + 3, QStringLiteral("ATRS_DIAS"), K::Whole, QStringLiteral("Atz Permitido (Dias)"), {}, {}},
            {first + 4, QStringLiteral("PER_UNICA"), K::Text, QStringLiteral("Per. Única"), {}, {}},
            {first + 5, QStringLiteral("PER_MENSAL"), K::Text, QStringLiteral("Per. mensal"), {}, {}},
            {first + 6, QStringLiteral("PER_BIMENSAL"), K::Text, QStringLiteral("Per. bimensal"), {}, {}},
            {first + 7, QStringLiteral("PER_TRIMESTRAL"), K::Text, QStringLiteral("Per. trimestral"), {}, {}},
            {first + 8, QStringLiteral("PER_QUADRIMESTRAL"), K::Text, QStringLiteral("Per. quadrimestral"), {}, {}},
            {first + 9, QStringLiteral("PER_SEMESTRAL"), K::Text, QStringLiteral("Per. semestral"), {}, {}},
            {first + 10, QStringLiteral("PER_ANUAL"), K::Text, QStringLiteral("Per. anual"), {}, {}},
            {first + 11, QStringLiteral("PER_OUTRA"), K::Text, QStringLiteral("Per. outra"), {}, {}},
            {first + 12, QStringLiteral("PER_OUTRADIAS"), K::Whole, QStringLiteral("Per. Outra (NªDias)"), {}, {}},
        };
        return f;
    };
    static const QVector<HistoryField> joias = [&] {
        QVector<HistoryField> f{{1, QStringLiteral("JOIA_VALOR"), HistoryField::Float, QStringLiteral("Valor Jóia"),
                                 QStringLiteral("Entrance fee"), QStringLiteral("Valor Jóia")}};
        f += penalty(2);
        return f;
    }();
    // Numbers 1 and 2 come before the block, penalty(3) fills 3 to 15, and the suspension
    // reduction therefore gets 16. Another field in the shared block would collide with that 16.
    static const QVector<HistoryField> quotas = [&] {
        QVector<HistoryField> f{
            {1, QStringLiteral("QUOTA_VALOR"), HistoryField::Float, QStringLiteral("Valor Quota"), {}, {}},
            {2, QStringLiteral("QUOTA_DIASPAG_APOSVENC"), HistoryField::Whole, QStringLiteral("Dias Pag.Após Venc."), {}, {}}};
        f += penalty(3);
        f.append({16, QStringLiteral("PERC_SUSPENSAO"), HistoryField::Whole, QStringLiteral("% Redução Suspensão"), {}, {}});
        return f;
    }();
    return kind == FeeKind::Joias ? joias : quotas;
}

ChangeHistory feeHistory(FeeKind kind)
{
    return ChangeHistory(feeTables(kind).history, feeHistoryFields(kind));
}

QVariantMap FeeTable::loadOrCreate(const QSqlDatabase &db) const
{
    // Every audited field starts as the screen shows and writes it untouched, so that the first
    // save records no change that nobody made.
    QVariantMap initial{{t_.valueColumn, 0.0},
                        {QStringLiteral("PEN_VALOR"), 0.0},
                        {QStringLiteral("PEN_PERC"), 0.0},
                        {QStringLiteral("PER_OUTRADIAS"), 0},
                        {QStringLiteral("ATRS_SN"), QStringLiteral("N")},
                        {QStringLiteral("ATRS_DIAS"), 0}};
    for (const QString &c : periodicityColumns())
        initial.insert(c, QStringLiteral("N"));
    // These two columns are named in the dues field list only, so they are not given to the
    // joining-fee row.
    if (t_.kind == FeeKind::Quotas) {
        initial.insert(QStringLiteral("QUOTA_DIASPAG_APOSVENC"), 0);
        initial.insert(QStringLiteral("PERC_SUSPENSAO"), 0);
    }
    return ParamRow(t_.params).loadOrCreate(db, initial);
}

// The input is checked in full before the transaction opens, so a value that cannot be converted
// throws with nothing written. Columns missing from the input keep their stored value and count as
// unchanged. The return value counts audited changes only: a column outside the field list is
// written but not counted.
int FeeTable::save(const QSqlDatabase &db, const QVariantMap &values, const QString &user, const QDate &workingDate,
                   const QDateTime &now) const
{
    const ParamRow row(t_.params);
    // Values as they will be stored, so that the history compares what is written.
    QVariantMap typedValues;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QString error;
        const QVariant v = row.typed(it.key(), it.value(), &error);
        if (!error.isEmpty())
            throw std::invalid_argument(error.toStdString());
        // Upper-case keys match the column names of the field lists, so an input key in another
        // case still replaces the stored entry in the comparison.
        typedValues.insert(it.key().toUpper(), v);
    }
    db::Transaction tx(db);
    QVariantMap stored = row.load(db);
    // With no row yet there is no baseline to compare with. This transaction is ended first
    // because loadOrCreate runs its own; the second pass then finds the starting values and
    // records the input against them.
    if (stored.isEmpty()) {
        tx.commit();
        loadOrCreate(db);
        return save(db, values, user, workingDate, now);
    }
    // The baseline is the row as stored now: a change another workstation saved meanwhile is
    // recorded as the value before, not lost from the history.
    QVariantMap after = stored;
    for (auto it = typedValues.constBegin(); it != typedValues.constEnd(); ++it)
        after.insert(it.key(), it.value());
    // The changes hold pointers into the field list of this object, so it must stay alive until
    // write has used them.
    const ChangeHistory history = feeHistory(t_.kind);
    const QVector<HistoryChange> changes = history.compare(stored, after);
    history.write(db, 1, changes, user, workingDate, now);
    row.update(db, typedValues);
    tx.commit();
    return changes.size();
}

// Makes the same comparison as save but writes nothing. A value that cannot be converted counts as
// a difference, so the caller does not take bad input for an untouched screen.
bool FeeTable::differs(const QSqlDatabase &db, const QVariantMap &values) const
{
    const ParamRow row(t_.params);
    const QVariantMap stored = row.load(db);
    QVariantMap after = stored;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QString error;
        const QVariant v = row.typed(it.key(), it.value(), &error);
        if (!error.isEmpty())
            return true;
        after.insert(it.key().toUpper(), v);
    }
    return !feeHistory(t_.kind).compare(stored, after).isEmpty();
}

// Returns the instalments in number order. Joining-fee values are passed on as the database gives
// them, while dues values become trimmed text.
QVector<Instalment> FeeTable::instalments(const QSqlDatabase &db) const
{
    QVector<Instalment> out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT PREST_NRO, %1, %2 FROM %3 ORDER BY PREST_NRO")
                                   .arg(t_.instA, t_.instB, t_.instalments));
    while (q.next()) {
        QVariant a = q.value(1), b = q.value(2);
        // A null day-month becomes an empty string, which dateOf refuses by its length, so callers
        // need no separate null test.
        if (t_.kind == FeeKind::Quotas) {
            a = a.isNull() ? QString() : a.toString().trimmed();
            b = b.isNull() ? QString() : b.toString().trimmed();
        }
        out.append({q.value(0).toInt(), a, b});
    }
    return out;
}

// Gaps are not filled: with 1, 2 and 4 stored the result is 5. MAX over an empty table is null,
// which converts to 0 and gives 1. The number is not reserved, so a new instalment should be
// written with replace set to false.
int FeeTable::nextInstalmentNumber(const QSqlDatabase &db) const
{
    return db::scalar(db, QStringLiteral("SELECT MAX(PREST_NRO) FROM %1").arg(t_.instalments)).toInt() + 1;
}

// Converts the two values according to the kind, then inserts them. With replace set, the conflict
// clause turns the insert into an update of both columns when the number exists. Conversion errors
// throw before the transaction starts.
void FeeTable::writeInstalment(const QSqlDatabase &db, const Instalment &i, bool replace) const
{
    QVariant a = i.a, b = i.b;
    if (t_.kind == FeeKind::Joias) {
        bool ok = false;
        const double perc = parseNumber(a.toString(), &ok);
        if (!ok)
            throw std::invalid_argument(tr("Percentagem inválida ... <Enter>").toStdString());
        a = perc;
        const QString d = b.toString().trimmed();
        // Blank days are stored as a null integer, not as 0, so "not given" stays distinct from
        // "zero days".
        b = d.isEmpty() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(d.toInt(&ok));
        if (!d.isEmpty() && !ok)
            throw std::invalid_argument(tr("Número de dias inválido ... <Enter>").toStdString());
    } else {
        // Only trimming and the cut to four characters happen here; whether the text forms a date
        // is for feecheck::dayMonth to decide beforehand.
        a = a.toString().trimmed().left(4);
        b = b.toString().trimmed().left(4);
    }
    db::Transaction tx(db);
    // A new instalment never takes the place of one written meanwhile with its number: the
    // insert then fails on the key (DbError::UniqueViolation).
    db::exec(db,
             QStringLiteral("INSERT INTO %1 (PREST_NRO, %2, %3) VALUES (:WNRO, :WA, :WB)").arg(t_.instalments, t_.instA, t_.instB)
                 + (replace ? QStringLiteral(" ON CONFLICT (PREST_NRO) DO UPDATE SET %1 = :WA, %2 = :WB").arg(t_.instA, t_.instB)
                            : QString()),
             {{QStringLiteral(":WNRO"), i.nro}, {QStringLiteral(":WA"), a}, {QStringLiteral(":WB"), b}});
    tx.commit();
}

// The remaining instalments keep their numbers, and a number that does not exist deletes nothing
// and raises no error here.
void FeeTable::deleteInstalment(const QSqlDatabase &db, int nro) const
{
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("DELETE FROM %1 WHERE PREST_NRO = :WNRO").arg(t_.instalments),
             {{QStringLiteral(":WNRO"), nro}});
    tx.commit();
}

QString FeeTable::instalmentsSql() const
{
    return QStringLiteral("SELECT * FROM %1 ORDER BY PREST_NRO").arg(t_.instalments);
}

QVector<QVariantMap> FeeTable::instalmentRows(const QSqlDatabase &db) const
{
    QSqlQuery q = db::exec(db, instalmentsSql());
    return db::rowMaps(q);
}

QString FeeTable::categoriesSql()
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, PAGAJOIA, PERCJOIA, PAGAQUOTA, PERCQUOTA FROM CLB_CATEGORIAS ORDER BY CODIGO");
}

QString FeeTable::admissionModesSql()
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO, REDUZJOIA_SN, REDUZJOIA_PERC FROM CLB_MODOSADMISSAO ORDER BY CODIGO");
}

// Reads the joining-fee instalments whatever the kind of this object, since the dues instalments
// hold dates and have no percentage.
double FeeTable::totalPercent(const QSqlDatabase &db) const
{
    Money4 sum;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT PREST_PERC FROM CLB_JOIASPRESTACOES"));
    while (q.next())
        sum += db::money4(q.value(0));
    return sum.toDouble();
}

// Both sides pass through Money4, so the test works on four decimals and not on the raw double.
// Three instalments of 33.33 give 99.99 and are not complete.
bool FeeTable::totalIsComplete(double total)
{
    return Money4::fromDouble(total) == Money4::fromDouble(100.0);
}

namespace feecheck {

// The blank test stands apart from the parse, so the result for empty text does not depend on how
// parseNumber treats it. "0" fails and "100" passes.
bool percentage(const QString &text)
{
    bool ok = false;
    const double d = parseNumber(text, &ok);
    return ok && !text.trimmed().isEmpty() && d > 0.0 && d <= 100.0;
}

// Blank text fails because toInt reports an error for it, although writeInstalment accepts blank
// days and stores null. The upper limit is 32767, so "32768" fails.
bool days(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 32767;
}

// The first two digits are the day and the last two the month: "2902" gives 29 February in 2024
// and an invalid date in 2023. Exactly four digits are needed, so "102" is refused and not read as
// 1 February.
QDate dateOf(const QString &ddmm, int year)
{
    const QString t = ddmm.trimmed();
    if (t.size() != 4)
        return {};
    for (const QChar c : t)
        if (!c.isDigit())
            return {};
    return QDate(year, t.mid(2, 2).toInt(), t.left(2).toInt());
}

// "3004" passes and "3104" fails, as April has 30 days. A day-month accepted here can still be
// invalid in a given year, so users of dateOf must check its result.
bool dayMonth(const QString &text)
{
    return dateOf(text, 2000).isValid();   // a leap year: 2902 is a day-month
}

} // namespace feecheck

} // namespace rz::members
