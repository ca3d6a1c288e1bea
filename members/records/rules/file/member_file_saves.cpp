// The member file's saves: admission, changes with their history rows, family rows, deletion.
#include "member_file.h"
#include "member_file_parts.h"

#include "member_history.h"
#include "members/tables/rules/archive.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "shell/rules/schema/catalog.h"

#include <algorithm>
#include <QFile>
#include <QSqlQuery>

namespace rz::members {

using namespace fileparts;

namespace {
// Inserts a row of `table` (a fixed name) with the given columns and the typed values `v` (column
// names of the catalogue), every value bound.
void insertWith(const QSqlDatabase &db, const QString &table, QStringList cols, db::Params p, const QVariantMap &v)
{
    // Each placeholder is the column name with a colon in front, so the fixed columns passed in
    // `cols` need parameters named the same way in `p`. With CODIGO fixed and FAX in `v`, the
    // statement ends as (CODIGO, FAX) VALUES (:CODIGO, :FAX). A column must not be in both `cols`
    // and `v`, or it would be named twice.
    for (auto i = v.constBegin(); i != v.constEnd(); ++i) {
        cols << i.key();
        p.push_back({QLatin1Char(':') + i.key(), i.value()});
    }
    QStringList params;
    for (const QString &c : cols)
        params << QLatin1Char(':') + c;
    db::exec(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))),
             p);
}

QString staleMessage()
{
    // The text is looked up in the translation context of rz::Dataset rather than MemberFile's, so
    // it needs its translation there.
    return QCoreApplication::translate("rz::Dataset", "O registo foi alterado ou eliminado noutro posto de trabalho.");
}

// Looks for the exact key first, which is the quick case, and then scans the map ignoring case,
// because column names may arrive in another spelling. An absent key and a stored invalid value
// both give an invalid QVariant; hasKey tells them apart.
QVariant mapValue(const QVariantMap &m, const QString &k)
{
    auto it = m.constFind(k);
    if (it != m.constEnd())
        return it.value();
    for (auto i = m.constBegin(); i != m.constEnd(); ++i)
        if (i.key().compare(k, Qt::CaseInsensitive) == 0)
            return i.value();
    return {};
}

// Tells "column not sent" from "column sent empty": typedValues skips the first and writes the
// second.
bool hasKey(const QVariantMap &m, const QString &k)
{
    for (auto i = m.constBegin(); i != m.constEnd(); ++i)
        if (i.key().compare(k, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Text of a value for deciding whether a column changed.
QString compareText(const QVariant &v, bool date)
{
    // Dates are brought to one text form first, so a date held as text and the same date held as
    // QDate can be compared.
    if (date)
        return MemberHistory::dateText(v);
    // NULL, an invalid value and blanks all compare as the empty text, so replacing NULL with ""
    // is not a change and produces neither an update nor a history entry.
    if (isEmptyValue(v))
        return {};
    return v.toString().trimmed();
}

// Finds the catalogue entry of a column, ignoring case. An unknown table or column gives nullptr,
// which changedColumns treats as neither a date nor a memo.
const schema::Column *findColumn(const QString &table, const QString &column)
{
    const schema::Table *t = schema::findTable(table.toLatin1().constData());
    if (!t)
        return nullptr;
    for (const schema::Column &c : t->columns)
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// "col = :Ox" or "col IS NULL" matching the value as it was read.
QString matchOld(const QString &col, const QVariant &old, const QString &param, db::Params &p)
{
    // In SQL "col = NULL" is not true even for a NULL column, so a null old value needs IS NULL.
    // That form has no placeholder, and therefore nothing is added to `p`.
    if (!old.isValid() || old.isNull())
        return col + QStringLiteral(" IS NULL");
    p.push_back({param, old});
    return col + QStringLiteral(" = ") + param;
}

// The columns of `v` whose values differ from `before` (the row as read): each goes into `sets`
// ("COL = :Nn") and, but for a text column (a memo is not compared by value on every backend),
// into `conds` matched on its value as read.
void changedColumns(const QString &table, const QVariantMap &before, const QVariantMap &v, QStringList &sets, QStringList &conds,
                    db::Params &p)
{
    // Counts only the columns that really changed, which keeps the placeholder names unique. If
    // FAX goes from "1" to "2" and EMAIL stays, the result is "FAX = :N0" in `sets` and "FAX =
    // :O0" in `conds`.
    int n = 0;
    for (auto i = v.constBegin(); i != v.constEnd(); ++i) {
        const schema::Column *c = findColumn(table, i.key());
        const bool date = c && c->type == schema::ColType::DateTime;
        const QVariant old = mapValue(before, i.key());
        // Unchanged columns are left out of both lists, so another workstation's change to a
        // column the user did not touch neither blocks this save nor is overwritten by it.
        if (compareText(old, date) == compareText(i.value(), date))
            continue;
        const QString np = QStringLiteral(":N%1").arg(n), op = QStringLiteral(":O%1").arg(n);
        ++n;
        sets << i.key() + QStringLiteral(" = ") + np;
        p.push_back({np, i.value()});
        // The condition uses the old value as it was read, not the trimmed text used for the
        // comparison above. A column unknown to the catalogue is matched too.
        if (!c || c->type != schema::ColType::Text)
            conds << matchOld(i.key(), old, op, p);
    }
}

// Sets the changed columns (`sets`) of the one row of `table` that `where` finds, only while the
// columns compared (`conds`) still hold what was read: false when another workstation changed or
// deleted the row meanwhile (nothing written).
bool updateIfUnchanged(const QSqlDatabase &db, const QString &table, const QString &where, const QStringList &sets,
                       const QStringList &conds, const db::Params &p)
{
    // `where` must find the row by its key; the old values are then added as further conditions,
    // as in "WHERE CODIGO = :WCODIGO AND FAX = :O0".
    QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), where);
    for (const QString &c : conds)
        sql += QStringLiteral(" AND ") + c;
    // No affected row means that the key is gone or an old value no longer matches; the statement
    // does not tell which, so both lead to the same message.
    return db::exec(db, sql, p).numRowsAffected() == 1;
}

// Typed values of the given columns present in `values`; false with *error on a bad value.
bool typedValues(const QString &table, const QStringList &columns, const QVariantMap &values, QVariantMap *out,
                 QString *error)
{
    // The loop runs over the allowed columns, not over the values, so keys outside the list are
    // ignored. The results are stored under the list's own spelling, which lets callers read `out`
    // with exact names.
    for (const QString &c : columns) {
        if (!hasKey(values, c))
            continue;
        QString e;
        const QVariant v = MemberFile::typed(table, c, mapValue(values, c), &e);
        // The first bad value ends the conversion. Columns converted before it are already in
        // `out`, so callers must drop the map when this returns false.
        if (!e.isEmpty()) {
            *error = e;
            return false;
        }
        out->insert(c, v);
    }
    return true;
}

// The category's limit flag: true when the category exists and has a temporary limit.
bool categoryLimited(const QSqlDatabase &db, const QVariant &categoria)
{
    // Empty and unknown categories return no code and therefore count as unlimited.
    const auto c = MemberFile::readCode(db, MemberFile::CodeTable::Category, categoria.toString());
    return c && c->limited;
}

// Area and country prefix of the member from its postal code.
void copyPostalArea(const QSqlDatabase &db, int codigo)
{
    // Each subquery takes the MIN because a postal code may have more than one row and SET needs a
    // single value. Members whose postal code is not in the table keep their present area and
    // country, thanks to the EXISTS test.
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOS SET CODIGOAREA = (SELECT MIN(P.CODIGOAREA) FROM CLB_CODPOSTAL P "
                            "WHERE P.CODPOSTAL = CLB_SOCIOS.CODPOSTAL), "
                            "SIGLAPAIS = (SELECT MIN(Z.SIGLA) FROM CLB_CODPOSTAL P JOIN CLB_ZONGEO Z ON Z.CODIGO = "
                            "P.CODIGOAREA WHERE P.CODPOSTAL = CLB_SOCIOS.CODPOSTAL) "
                            "WHERE CODIGO = :WCODIGO AND EXISTS (SELECT 1 FROM CLB_CODPOSTAL P WHERE P.CODPOSTAL = "
                            "CLB_SOCIOS.CODPOSTAL)"),
             {{QStringLiteral(":WCODIGO"), codigo}});
}
} // namespace

// Prepares and checks everything it can before the transaction, then writes the member row, the
// postal area, the own family row and the dues schedule as one unit. r.codigo is set only after
// the commit, so a refused admission returns 0 there.
MemberFile::Result MemberFile::admit(const QSqlDatabase &db, const QVariantMap &values, const WorkContext &ctx)
{
    Result r;
    QVariantMap v;
    if (!typedValues(QStringLiteral("CLB_SOCIOS"), memberColumns(), values, &v, &r.message)) {
        r.ok = false;
        return r;
    }
    int codigo = 0;
    // The number is not one of memberColumns, so typedValues skipped it; it is read from the raw
    // values and checked separately.
    const QVariant typedCode = mapValue(values, QStringLiteral("CODIGO"));
    // An empty number is not an error: codigo stays 0 and the next free number is chosen below.
    if (!isEmptyValue(typedCode)) {
        const QString e = checkNumber(typedCode.toString(), &codigo);
        if (!e.isEmpty()) {
            r.ok = false;
            r.message = e;
            return r;
        }
    }
    // The null date is put in even when the screen sent no limit date, so the column is written
    // explicitly as NULL for a category without a limit.
    if (!categoryLimited(db, v.value(QStringLiteral("CATEGORIA"))))
        v.insert(QStringLiteral("CAT_DTLIMITE"), QVariant(QMetaType(QMetaType::QDate)));
    const QDate admissao = v.value(QStringLiteral("DATAADMISSAO")).toDate();

    try {
        db::Transaction tx(db);
        // Reading MAX reserves nothing, so two workstations can get the same proposal; the unique
        // key decides, and the later insert ends in the catch block.
        if (codigo == 0)
            codigo = proposeNumber(db);
        // A number taken meanwhile fails on the unique key (DbError::UniqueViolation).
        QStringList cols{QStringLiteral("CODIGO"), QStringLiteral("DATAABERTURA"), QStringLiteral("UTILABERTURA"),
                         QStringLiteral("ACTIVO")};
        // The opening user is cut to 15 characters here and in the family row below, so both rows
        // carry the same text.
        db::Params p{{QStringLiteral(":CODIGO"), codigo},
                     {QStringLiteral(":DATAABERTURA"), ctx.now},
                     {QStringLiteral(":UTILABERTURA"), ctx.user.left(15)},
                     {QStringLiteral(":ACTIVO"), QStringLiteral("S")}};
        insertWith(db, QStringLiteral("CLB_SOCIOS"), cols, p, v);
        // The lookup works on the stored row and so can't run before the insert. Without a postal
        // code there is nothing to look up.
        if (!v.value(QStringLiteral("CODPOSTAL")).toString().isEmpty())
            copyPostalArea(db, codigo);

        // The member's own family row, which the dues schedule needs to find him.
        db::exec(db,
                 QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, TELEMOVEL, EMAIL, "
                                "ACTIVO, DATASIT, DATA_ADMISSAO, DATAABERTURA, UTILABERTURA, PRINTE) VALUES (:WCODIGO, "
                                "'S', 1, 1, :WNOME, :WTELEMOVEL, :WEMAIL, 'S', :WDATASIT, :WDATASIT2, :WAGORA, :WUTIL, 'N')"),
                 {{QStringLiteral(":WCODIGO"), codigo},
                  {QStringLiteral(":WNOME"), v.value(QStringLiteral("NOMESOCIO"))},
                  {QStringLiteral(":WTELEMOVEL"), v.value(QStringLiteral("TELEMOVEL"))},
                  {QStringLiteral(":WEMAIL"), v.value(QStringLiteral("EMAIL"))},
                  {QStringLiteral(":WDATASIT"), admissao.isValid() ? QVariant(admissao) : QVariant(QMetaType(QMetaType::QDate))},
                  {QStringLiteral(":WDATASIT2"), admissao.isValid() ? QVariant(admissao) : QVariant(QMetaType(QMetaType::QDate))},
                  {QStringLiteral(":WAGORA"), ctx.now},
                  {QStringLiteral(":WUTIL"), ctx.user.left(15)}});

        // The working year's dues schedule of the new member.
        QSqlQuery dues = db::exec(db, QStringLiteral("SELECT QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC, PERC_SUSPENSAO "
                                                     "FROM CLB_QUOTAS WHERE CODIGO = 1"));
        // A club without dues parameters can still admit members: the schedule is skipped, the
        // rest is committed, and the warning tells the user.
        if (!dues.next()) {
            r.warning = tr("As Quotas não foram definidas ... <Enter>");
        } else {
            DuesParams params;
            params.quotaValor = db::money4(dues.value(0));
            params.diasPagAposVenc = dues.value(1).toInt();
            params.percSuspensao = dues.value(2).toInt();
            // Ends the read on this connection before the generator issues its own statements; the
            // three values have already been copied into `params`.
            dues.finish();
            // Passing the member's number limits the generation to him, and the year is that of
            // the working date, which may differ from today's.
            const DuesSchedule::Result s = DuesSchedule::generateIn(db, QString::number(ctx.workingDate.year()),
                                                                    params, codigo);
            // A schedule that can't be generated cancels the admission: the member row and family
            // row written above are rolled back and the generator's message is shown.
            if (!s.ok) {
                tx.rollback();
                r.ok = false;
                r.message = s.error;
                return r;
            }
        }
        tx.commit();
        r.codigo = codigo;
    } catch (const db::DbError &e) {
        // A unique-key failure is taken to mean that the number is in use. Connection trouble and
        // other database errors are not turned into a message here but thrown again.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.ok = false;
        r.numberTaken = true;
        // Read afresh, after the try block has destroyed its Transaction, so the proposal takes in
        // the member who won the number. If 100 was refused and 101 also exists, 102 is proposed.
        r.proposal = proposeNumber(db);
        r.message = tr("O sócio nº %1 já existe (gravado noutro posto de trabalho). Proposto o nº %2 ... <Enter>")
                        .arg(codigo)
                        .arg(r.proposal);
    }
    return r;
}

bool MemberFile::joiningFeeDue(const QSqlDatabase &db, int codigo)
{
    // Tested first: a member who already has the fee document is not asked again, even if he later
    // moves to a category that charges it.
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :WCODIGO AND TIPDOC = 'Joia'"),
                   {{QStringLiteral(":WCODIGO"), codigo}})
            .toInt()
        > 0)
        return false;
    // The join gives no row when the member is missing or his category is unknown; the flag is
    // then empty and the answer is false.
    return flag(db,
                QStringLiteral("SELECT C.PAGAJOIA FROM CLB_SOCIOS S JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                               "WHERE S.CODIGO = :WCODIGO"),
                {{QStringLiteral(":WCODIGO"), codigo}})
           == QLatin1String("S");
}

// Compares the edited values with the row as it was read and writes only the differences. `before`
// must be that original row, since it serves the change detection, the guard against concurrent
// edits and the history alike.
MemberFile::Result MemberFile::update(const QSqlDatabase &db, int codigo, const QVariantMap &before,
                                      const QVariantMap &after, const WorkContext &ctx)
{
    Result r;
    r.codigo = codigo;
    QVariantMap v;
    if (!typedValues(QStringLiteral("CLB_SOCIOS"), memberColumns(), after, &v, &r.message)) {
        r.ok = false;
        return r;
    }
    // When the edit does not carry the category, the stored one decides whether the limit date may
    // stay.
    const QVariant categoria = v.contains(QStringLiteral("CATEGORIA")) ? v.value(QStringLiteral("CATEGORIA"))
                                                                       : mapValue(before, QStringLiteral("CATEGORIA"));
    // Moving a member to a category without a limit clears the old limit date here. The cleared
    // date then passes through changedColumns like any other edit, and drops out if it was already
    // empty.
    if (!categoryLimited(db, categoria))
        v.insert(QStringLiteral("CAT_DTLIMITE"), QVariant(QMetaType(QMetaType::QDate)));

    QStringList sets, conds;
    db::Params p{{QStringLiteral(":WCODIGO"), codigo}};
    changedColumns(QStringLiteral("CLB_SOCIOS"), before, v, sets, conds, p);
    // Starts from the full old row, so compareMember sees two complete rows and columns not sent
    // stay equal.
    QVariantMap merged = before;
    for (auto i = v.constBegin(); i != v.constEnd(); ++i)
        merged.insert(i.key(), i.value());
    const QVector<HistoryChange> changes = MemberHistory::compareMember(before, merged);
    // Saving without a real change is a success that writes nothing, and updateIfUnchanged is not
    // called with an empty SET list.
    if (sets.isEmpty())
        return r;

    db::Transaction tx(db);
    // The guarded update goes first: if the row has changed since it was read, the method leaves
    // before history or dates are touched.
    if (!updateIfUnchanged(db, QStringLiteral("CLB_SOCIOS"), QStringLiteral("CODIGO = :WCODIGO"), sets, conds, p)) {
        tx.rollback();
        r.ok = false;
        r.message = staleMessage();
        return r;
    }
    // changedColumns builds the texts as "COLUMN = :Nn", and this test relies on that form.
    // Changing the format there would silently stop the area and country from following the postal
    // code.
    if (std::any_of(sets.cbegin(), sets.cend(), [](const QString &x) { return x.startsWith(QLatin1String("CODPOSTAL = ")); }))
        copyPostalArea(db, codigo);
    // The history is written in the same transaction as the change, so the two are stored together
    // or not at all.
    MemberHistory::write(db, codigo, MemberHistory::memberTipo(), changes, ctx.user, ctx.workingDate, ctx.now);
    // Reads DATAADMISSAO back from CLB_SOCIOS, so it must run after the update to see a corrected
    // admission date.
    alignSituationDates(db, codigo);
    tx.commit();
    return r;
}

void MemberFile::alignSituationDates(const QSqlDatabase &db, int codigo)
{
    // Rows in the ordinary situation born on or before the admission: the own row "S" 1 takes
    // the admission date as its situation date, any other row only when the admission is later.
    const QString adm = QStringLiteral("(SELECT S.DATAADMISSAO FROM CLB_SOCIOS S WHERE S.CODIGO = CLB_SOCIOSDET.CODIGO)");
    // Rows without a birth date, or born after the admission, are not touched, and nothing happens
    // when the member has no admission date. For an admission on 2022-01-10, an older child's row
    // dated 2021-06-01 moves to 2022-01-10, one dated 2022-03-01 stays, and the own row takes the
    // admission date in both cases.
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOSDET SET DATASIT = %1 WHERE CODIGO = :WCODIGO AND SITUACAO = 'SC' "
                            "AND %1 IS NOT NULL AND DATANASC IS NOT NULL AND DATANASC <= %1 AND ((TIPO = 'S' AND DETAIL = 1 "
                            "AND (DATASIT IS NULL OR DATASIT <> %1)) OR DATASIT < %1)")
                 .arg(adm),
             {{QStringLiteral(":WCODIGO"), codigo}});
}

// Derives the member's flag from his rows of type 'S': one active row is enough for 'S', and none
// gives 'N'. Rows of other types have no influence. It must run after each write that may change
// an 'S' row, within the same transaction.
void MemberFile::recomputeActive(const QSqlDatabase &db, int codigo)
{
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = CASE WHEN EXISTS (SELECT 1 FROM CLB_SOCIOSDET D WHERE "
                            "D.CODIGO = CLB_SOCIOS.CODIGO AND D.TIPO = 'S' AND D.ACTIVO = 'S') THEN 'S' ELSE 'N' END "
                            "WHERE CODIGO = :WCODIGO"),
             {{QStringLiteral(":WCODIGO"), codigo}});
}

// Inserts or updates one family row and works out its ACTIVO flag from age and situation instead
// of taking it from the screen. The row is found by codigo, tipo and detail; an empty `before` is
// the sign for a new row. An update also writes history, an insert does not, and both end by
// refreshing the member's own flag.
MemberFile::Result MemberFile::saveFamilyRow(const QSqlDatabase &db, int codigo, const QString &tipoText, int detail,
                                             const QVariantMap &before, const QVariantMap &after,
                                             const WorkContext &ctx)
{
    Result r;
    r.codigo = codigo;
    // " f " becomes "F", so the type comparisons below and the stored key use one spelling.
    const QString tipo = tipoText.trimmed().toUpper();
    const bool inserting = before.isEmpty();
    QVariantMap v;
    if (!typedValues(QStringLiteral("CLB_SOCIOSDET"), familyColumns(), after, &v, &r.message)) {
        r.ok = false;
        return r;
    }
    // Gives the value the row will have after the save: the edited one if it was sent, otherwise
    // the one read before. A value sent empty wins over the old one.
    const auto current = [&](const QString &c) {
        return v.contains(c) ? v.value(c) : mapValue(before, c);
    };
    // A value Qt converts to a date is used as it stands; other forms go through asDate, which
    // also tries parseData.
    const QDate birth = current(QStringLiteral("DATANASC")).toDate().isValid()
                            ? current(QStringLiteral("DATANASC")).toDate()
                            : asDate(current(QStringLiteral("DATANASC")));
    // The age is taken at the working date, so the result follows the working day set in the
    // program and not the computer's clock.
    const int age = calendarAge(birth, ctx.workingDate);
    const QString situacao = current(QStringLiteral("SITUACAO")).toString().trimmed();

    // Active: a child past the age limit is not, nor a row whose situation is not an active one.
    QString activo = QStringLiteral("S");
    // The limit age itself is still allowed: with a limit of 18, a child of 18 stays active and
    // one of 19 does not. A limit of 0 or an unknown birth date switches the check off.
    if (tipo == QLatin1String("F") && birth.isValid() && ctx.childLimitAge > 0 && age > ctx.childLimitAge)
        activo = QStringLiteral("N");
    QString sitActivo, sitLimite;
    // Separates a code missing from the table from one whose ACTIVO is blank: only a code that was
    // found can make the row inactive or clear its limit date.
    bool sitFound = false;
    if (!situacao.isEmpty()) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT ACTIVO, LIMITE FROM CLB_SITUACAO WHERE SIGLA = :WSIGLA"),
                               {{QStringLiteral(":WSIGLA"), situacao}});
        if (q.next()) {
            sitFound = true;
            sitActivo = q.value(0).toString().trimmed();
            sitLimite = q.value(1).toString().trimmed();
        }
    }
    // This can only turn the flag off, so an active situation does not bring back a child who is
    // over the age limit.
    if (sitFound && sitActivo.isEmpty())
        activo = QStringLiteral("N");
    // A known situation without a limit can't keep a limit date; an unknown one leaves the date as
    // entered.
    if (sitFound && sitLimite != QLatin1String("S"))
        v.insert(QStringLiteral("SIT_DTLIMITE"), QVariant(QMetaType(QMetaType::QDate)));

    const QVariant ordena = FamilyRules::ordena(tipo, detail);
    try {
        db::Transaction tx(db);
        if (inserting) {
            QStringList cols{QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL"),
                             QStringLiteral("ORDENA"), QStringLiteral("ACTIVO"), QStringLiteral("PRINTE"),
                             QStringLiteral("DATAABERTURA"), QStringLiteral("UTILABERTURA")};
            db::Params p{{QStringLiteral(":CODIGO"), codigo},
                         {QStringLiteral(":TIPO"), tipo},
                         {QStringLiteral(":DETAIL"), detail},
                         {QStringLiteral(":ORDENA"), ordena},
                         {QStringLiteral(":ACTIVO"), activo},
                         {QStringLiteral(":PRINTE"), QStringLiteral("N")},
                         {QStringLiteral(":DATAABERTURA"), ctx.now},
                         {QStringLiteral(":UTILABERTURA"), ctx.user.left(15)}};
            insertWith(db, QStringLiteral("CLB_SOCIOSDET"), cols, p, v);
        } else {
            // ACTIVO and PRINTE are written in each update, so the SET list is not empty even when
            // no field was edited and the row is still checked for existence.
            QStringList sets{QStringLiteral("ACTIVO = :WACTIVO"), QStringLiteral("PRINTE = 'N'")};
            QStringList conds;
            db::Params p{{QStringLiteral(":WCODIGO"), codigo},
                         {QStringLiteral(":WTIPO"), tipo},
                         {QStringLiteral(":WDETAIL"), detail},
                         {QStringLiteral(":WACTIVO"), activo}};
            // A null order means there is none to impose, so the stored ORDENA is left as it is.
            if (!ordena.isNull()) {
                sets << QStringLiteral("ORDENA = :WORDENA");
                p.push_back({QStringLiteral(":WORDENA"), ordena});
            }
            // Adds to the lists begun above. The generated names :N0, :O0 and so on can't collide
            // with the fixed parameters, which start with :W.
            changedColumns(QStringLiteral("CLB_SOCIOSDET"), before, v, sets, conds, p);
            if (!updateIfUnchanged(db, QStringLiteral("CLB_SOCIOSDET"), QStringLiteral("CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"),
                                   sets, conds, p)) {
                // The row was changed or removed meanwhile, so the history and the member's flag
                // are left untouched as well.
                tx.rollback();
                r.ok = false;
                r.message = staleMessage();
                return r;
            }
            QVariantMap merged = before;
            for (auto i = v.constBegin(); i != v.constEnd(); ++i)
                merged.insert(i.key(), i.value());
            // The history type combines tipo and detail through rowTipo, which keeps this row's
            // entries apart from the member's own; deleteFamilyRow uses the same call to find them
            // again.
            MemberHistory::write(db, codigo, MemberHistory::rowTipo(tipo, detail),
                                 MemberHistory::compareFamily(before, merged), ctx.user, ctx.workingDate, ctx.now);
        }
        // Needed after both branches, since adding or editing an 'S' row can turn the member
        // active or inactive.
        recomputeActive(db, codigo);
        tx.commit();
    } catch (const db::DbError &e) {
        // A duplicate key means that the row already exists, for example added at another
        // workstation, and becomes a message; other errors are thrown again.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.ok = false;
        r.message = tr("Registo já existe ... <Enter>");
    }
    return r;
}

// Creates the member's own row 'S' 1 when it is missing and returns true only if it did so. An
// existing row or an unknown member gives false with nothing written, so repeated calls do no
// harm.
bool MemberFile::ensureOwnRow(const QSqlDatabase &db, int codigo, const WorkContext &ctx)
{
    db::Transaction tx(db);
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND DETAIL = 1"),
                   {{QStringLiteral(":WCODIGO"), codigo}})
                .toInt()
            > 0
        || !exists(db, codigo))
        return false;
    // The values are copied from the member row by the database itself, and the admission date
    // serves as both situation date and admission date, as in admit.
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, TELEMOVEL, EMAIL, ACTIVO, "
                            "DATASIT, DATA_ADMISSAO, DATAABERTURA, UTILABERTURA, PRINTE) "
                            "SELECT CODIGO, 'S', 1, 1, NOMESOCIO, TELEMOVEL, EMAIL, 'S', DATAADMISSAO, DATAADMISSAO, "
                            ":WAGORA, :WUTIL, 'N' FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
             {{QStringLiteral(":WAGORA"), ctx.now}, {QStringLiteral(":WUTIL"), ctx.user.left(15)},
              {QStringLiteral(":WCODIGO"), codigo}});
    // The new row is an active 'S' row, so the member's flag becomes 'S' here if it was not
    // already.
    recomputeActive(db, codigo);
    tx.commit();
    return true;
}

// Deletes one family row together with the history and the CLB_SOCIOS_OS rows that belong to it,
// then its photo file. A row that does not exist is not treated as an error: the deletes match
// nothing and the result is ok.
MemberFile::Result MemberFile::deleteFamilyRow(const QSqlDatabase &db, int codigo, const QString &tipo, int detail,
                                               const QString &photoFolder)
{
    Result r;
    r.codigo = codigo;
    const db::Params key{{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WTIPO"), tipo}, {QStringLiteral(":WDETAIL"), detail}};
    QString photo;
    {
        db::Transaction tx(db);
        // The photo's name has to be read first, because it disappears with the row.
        photo = db::scalar(db, QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"), key)
                    .toString();
        // The history table stores the type in the form rowTipo builds, not the plain tipo, so the
        // shared `key` can't be used for this statement.
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSALTER WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO"),
                 {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WTIPO"), MemberHistory::rowTipo(tipo, detail)}});
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND SOC_DETAIL = :WDETAIL"), key);
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"), key);
        tx.commit();
    }
    // Runs after the commit, so a failed transaction can't leave a row pointing to a deleted
    // photo. A row without a photo path is skipped.
    const QString path = MemberArchive::photoPath(photoFolder, photo);
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    return r;
}

// Checks for account documents and archived pages first, then removes the dependent rows, the
// member row and finally the photo files. The inner block ends the transaction before the files
// are touched.
MemberFile::Result MemberFile::deleteMember(const QSqlDatabase &db, int codigo, const QString &photoFolder)
{
    Result r;
    r.codigo = codigo;
    const db::Params key{{QStringLiteral(":WCODIGO"), codigo}};
    QStringList photos;
    {
        db::Transaction tx(db);
        if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :WCODIGO"), key).toInt() > 0) {
            r.ok = false;
            r.message = tr("O sócio tem documentos de conta corrente: não pode ser eliminado ... <Enter>");
            return r;
        }
        // Archived pages must be deleted by the user beforehand; subjects without pages do not
        // block and are removed with the other rows.
        if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO"), key).toInt() > 0) {
            r.ok = false;
            r.message = tr("Tem de eliminar os anexos primeiro");
            return r;
        }
        // Collects the photo names of all the member's family rows while those rows still exist.
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO"), key);
        while (q.next())
            photos << q.value(0).toString();
        // The member row is kept for last, so its affected-row count can decide on the whole
        // deletion.
        for (const char *sql : {"DELETE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOSALTER WHERE CODIGO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOSDOCS WHERE CODIGO = :WCODIGO"})
            db::exec(db, QString::fromLatin1(sql), key);
        // Anything but exactly one deleted row means that the member is no longer there; the
        // dependent deletes are then undone together.
        if (db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"), key).numRowsAffected() != 1) {
            tx.rollback();
            r.ok = false;
            r.message = staleMessage();
            return r;
        }
        tx.commit();
    }
    // The files go only once the rows are gone for good.
    for (const QString &f : photos) {
        // A file that is already missing is passed over, so it does not stop the remaining photos
        // from being removed.
        const QString path = MemberArchive::photoPath(photoFolder, f);
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    }
    return r;
}

} // namespace rz::members
