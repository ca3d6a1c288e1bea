/*
 * Applies the rules for members held in CLB_SOCIOS: choosing and checking numbers, admission,
 * editing and deletion. Admission and editing first turn the screen's values into typed ones
 * limited to memberColumns, then clear the category limit date where it does not apply, and only
 * then open a transaction. Inside it the order matters, because the postal area, the dues schedule
 * and the situation dates are worked out from rows written just before. Refusals come back in
 * Result; a database error is left to travel on as an exception, except for a number already taken
 * during admission.
 */
#include "member_file.h"
#include "member_file_parts.h"

#include "member_codes.h"
#include "member_history.h"
#include "member_row_writer.h"
#include "members/tables/rules/archive.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

#include <algorithm>
#include <QFile>
#include <QSqlQuery>

namespace rz::members {

using namespace fileparts;

// The list is built once, on the first call, and the same reference is handed out afterwards.
// CODIGO, ACTIVO, CODIGOAREA and SIGLAPAIS are absent because admission or the postal code sets
// them, so a value sent for one of them is not written as an edit.
const QStringList &MemberFile::memberColumns()
{
    static const QStringList c{
        QStringLiteral("NOMESOCIO"), QStringLiteral("APELIDOFAMILIAR"), QStringLiteral("MORADA"),
        QStringLiteral("MORADA1"), QStringLiteral("CODPOSTAL"), QStringLiteral("TELEFONE"),
        QStringLiteral("TELEMOVEL"), QStringLiteral("FAX"), QStringLiteral("EMAIL"),
        QStringLiteral("CATEGORIA"), QStringLiteral("MODOADMISSAO"), QStringLiteral("DATAADMISSAO"),
        QStringLiteral("ADMITIDOPOR"), QStringLiteral("CAT_DTLIMITE"), QStringLiteral("OBSERVACOES"),
        QStringLiteral("CODIGO_ANTIGO")};
    return c;
}

int MemberFile::proposeNumber(const QSqlDatabase &db)
{
    // MAX over an empty table is NULL, which toInt turns into 0, so the first number is 1; with 41
    // as the highest, the result is 42. Gaps left by deleted members are not filled.
    return db::scalar(db, QStringLiteral("SELECT MAX(CODIGO) FROM CLB_SOCIOS")).toInt() + 1;
}

QString MemberFile::checkNumber(const QString &text, int *number)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Text such as "12a" fails the conversion, "0" fails the lower bound and "1000000" the upper
    // one. On a refusal *number keeps the value it had.
    if (!ok || n < 1 || n > MaxNumber)
        return tr("Codigo Inválido ... <Enter>");
    if (number)
        *number = n;
    return {};
}

bool MemberFile::exists(const QSqlDatabase &db, int codigo)
{
    return db::scalar(db, QStringLiteral("SELECT CODIGO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                      {{QStringLiteral(":WCODIGO"), codigo}})
        .isValid();
}

QVariantMap MemberFile::load(const QSqlDatabase &db, int codigo)
{
    // At most one row matters here, so only the first is read; a missing member gives an empty map
    // rather than an error.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    return q.next() ? db::rowMap(q) : QVariantMap();
}

std::optional<QDate> MemberFile::suspendedUntil(const QSqlDatabase &db, int codigo)
{
    // The highest DETAIL among the member's 'S' rows in situation SP stands for the latest
    // suspension, so only that row's limit date counts, even if an older one ends later.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT SIT_DTLIMITE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S' "
                                          "AND SITUACAO = 'SP' ORDER BY DETAIL DESC LIMIT 1"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    return asDate(q.value(0));
}

namespace {
// The category's limit flag: true when the category exists and has a temporary limit.
bool categoryLimited(const QSqlDatabase &db, const QVariant &categoria)
{
    const auto c = MemberCodes::read(db, MemberCodes::Table::Category, categoria.toString());
    return c && c->limited;
}
// Area and country prefix of the member from its postal code.
void copyPostalArea(const QSqlDatabase &db, int codigo)
{
    // MIN makes each subquery return a single value even when a postal code has several rows. The
    // EXISTS test keeps the area and country already stored when the postal code is unknown;
    // without it both would be set to NULL.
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

MemberFile::Result MemberFile::admit(const QSqlDatabase &db, const QVariantMap &values, const WorkContext &ctx)
{
    Result r;
    QVariantMap v;
    // Conversion comes before any database write, so a bad value is refused with its message and
    // nothing needs undoing.
    if (!MemberRowWriter::typedValues(QStringLiteral("CLB_SOCIOS"), memberColumns(), values, &v, &r.message)) {
        r.ok = false;
        return r;
    }
    // Zero means "no number typed"; checkNumber refuses 0, so a typed number can't be mistaken for
    // it.
    int codigo = 0;
    const QVariant typedCode = MemberRowWriter::columnValue(values, QStringLiteral("CODIGO"));
    if (!isEmptyValue(typedCode)) {
        const QString e = checkNumber(typedCode.toString(), &codigo);
        if (!e.isEmpty()) {
            r.ok = false;
            r.message = e;
            return r;
        }
    }
    // A missing or unknown category counts as having no limit. The typed null date replaces
    // whatever the screen sent, so a leftover limit date is not stored.
    if (!categoryLimited(db, v.value(QStringLiteral("CATEGORIA"))))
        v.insert(QStringLiteral("CAT_DTLIMITE"), QVariant(QMetaType(QMetaType::QDate)));
    const QDate admissao = v.value(QStringLiteral("DATAADMISSAO")).toDate();

    try {
        db::Transaction tx(db);
        // The proposal is taken as late as possible, just before the insert, but another
        // workstation can still use the number first; the catch block below deals with that.
        if (codigo == 0)
            codigo = proposeNumber(db);
        // A number taken meanwhile fails on the unique key (DbError::UniqueViolation).
        QStringList cols{QStringLiteral("CODIGO"), QStringLiteral("DATAABERTURA"), QStringLiteral("UTILABERTURA"),
                         QStringLiteral("ACTIVO")};
        db::Params p{{QStringLiteral(":CODIGO"), codigo},
                     {QStringLiteral(":DATAABERTURA"), ctx.now},
                     {QStringLiteral(":UTILABERTURA"), ctx.user.left(15)},
                     {QStringLiteral(":ACTIVO"), QStringLiteral("S")}};
        // The four fixed columns are not in memberColumns, so no column is named twice in the
        // statement.
        MemberRowWriter::insert(db, QStringLiteral("CLB_SOCIOS"), cols, p, v);
        // This has to follow the insert, because copyPostalArea looks up the postal code stored in
        // the member's row.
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
        // Missing dues parameters don't stop the admission: the member is committed without a
        // schedule and the caller gets a warning while ok stays true.
        if (!dues.next()) {
            r.warning = tr("As Quotas não foram definidas ... <Enter>");
        } else {
            DuesParams params;
            params.quotaValor = db::money4(dues.value(0));
            params.diasPagAposVenc = dues.value(1).toInt();
            params.percSuspensao = dues.value(2).toInt();
            // The query is released before the schedule generator starts working on the same
            // connection.
            dues.finish();
            // The year comes from the working date, not from the clock: a working date in March
            // 2023 gives "2023" even if the entry is made later.
            const DuesSchedule::Result s = DuesSchedule::generateIn(db, QString::number(ctx.workingDate.year()),
                                                                    params, codigo);
            // The rollback also removes the member row and the own family row inserted above, so a
            // member is not left behind half admitted.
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
        // Only a duplicate key has a meaning for the user; other database errors are passed on to
        // the caller.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.ok = false;
        r.numberTaken = true;
        // The Transaction object is already destroyed here, so this query runs after the failed
        // attempt has ended. If 42 was taken and the highest number is now 43, the user is offered
        // 44.
        r.proposal = proposeNumber(db);
        r.message = tr("O sócio nº %1 já existe (gravado noutro posto de trabalho). Proposto o nº %2 ... <Enter>")
                        .arg(codigo)
                        .arg(r.proposal);
    }
    return r;
}

bool MemberFile::joiningFeeDue(const QSqlDatabase &db, int codigo)
{
    // One existing 'Joia' document settles the question, whatever the category says, so the fee is
    // not asked for twice.
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :WCODIGO AND TIPDOC = 'Joia'"),
                   {{QStringLiteral(":WCODIGO"), codigo}})
            .toInt()
        > 0)
        return false;
    // A member without a matching category yields an empty text, which is not "S", so no fee is
    // due.
    return flag(db,
                QStringLiteral("SELECT C.PAGAJOIA FROM CLB_SOCIOS S JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                               "WHERE S.CODIGO = :WCODIGO"),
                {{QStringLiteral(":WCODIGO"), codigo}})
           == QLatin1String("S");
}

MemberFile::Result MemberFile::update(const QSqlDatabase &db, int codigo, const QVariantMap &before,
                                      const QVariantMap &after, const WorkContext &ctx)
{
    Result r;
    r.codigo = codigo;
    QVariantMap v;
    if (!MemberRowWriter::typedValues(QStringLiteral("CLB_SOCIOS"), memberColumns(), after, &v, &r.message)) {
        r.ok = false;
        return r;
    }
    // The edit may leave the category out; the limit rule must then use the category the row
    // already has.
    const QVariant categoria = v.contains(QStringLiteral("CATEGORIA")) ? v.value(QStringLiteral("CATEGORIA"))
                                                                       : MemberRowWriter::columnValue(before, QStringLiteral("CATEGORIA"));
    if (!categoryLimited(db, categoria))
        v.insert(QStringLiteral("CAT_DTLIMITE"), QVariant(QMetaType(QMetaType::QDate)));

    QStringList sets, conds;
    db::Params p{{QStringLiteral(":WCODIGO"), codigo}};
    MemberRowWriter::changedColumns(QStringLiteral("CLB_SOCIOS"), before, v, sets, conds, p);
    // The history comparison gets the whole row with the edited columns laid over it, so columns
    // missing from the edit do not look as if they had been emptied.
    QVariantMap merged = before;
    for (auto i = v.constBegin(); i != v.constEnd(); ++i)
        merged.insert(i.key(), i.value());
    const QVector<HistoryChange> changes = MemberHistory::compareMember(before, merged);
    // With no changed column there is no transaction, no history row and no date alignment, and
    // the result is still ok.
    if (sets.isEmpty())
        return r;

    db::Transaction tx(db);
    // The old values are part of the WHERE clause, so a row changed or deleted meanwhile is not
    // matched. The save is then refused as a whole, before any history is written.
    if (!MemberRowWriter::updateIfUnchanged(db, QStringLiteral("CLB_SOCIOS"), QStringLiteral("CODIGO = :WCODIGO"), sets, conds, p)) {
        tx.rollback();
        r.ok = false;
        r.message = MemberRowWriter::staleMessage();
        return r;
    }
    // The test looks at the start of each SET text, "CODPOSTAL = ", so the area and country are
    // looked up again only when the postal code itself changed.
    if (std::any_of(sets.cbegin(), sets.cend(), [](const QString &x) { return x.startsWith(QLatin1String("CODPOSTAL = ")); }))
        copyPostalArea(db, codigo);
    MemberHistory::write(db, codigo, MemberHistory::memberTipo(), changes, ctx.user, ctx.workingDate, ctx.now);
    // This must come after the update, since it reads the admission date from the stored member
    // row.
    alignSituationDates(db, codigo);
    tx.commit();
    return r;
}

void MemberFile::alignSituationDates(const QSqlDatabase &db, int codigo)
{
    // Rows in the ordinary situation born on or before the admission: the own row "S" 1 takes
    // the admission date as its situation date, any other row only when the admission is later.
    const QString adm = QStringLiteral("(SELECT S.DATAADMISSAO FROM CLB_SOCIOS S WHERE S.CODIGO = CLB_SOCIOSDET.CODIGO)");
    // With an admission on 2020-05-01, the own row moves to that date from either 2019 or 2021,
    // while another row moves from 2019 but keeps 2021. A NULL situation date is filled only on
    // the own row, because NULL compared with "<" does not match.
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOSDET SET DATASIT = %1 WHERE CODIGO = :WCODIGO AND SITUACAO = 'SC' "
                            "AND %1 IS NOT NULL AND DATANASC IS NOT NULL AND DATANASC <= %1 AND ((TIPO = 'S' AND DETAIL = 1 "
                            "AND (DATASIT IS NULL OR DATASIT <> %1)) OR DATASIT < %1)")
                 .arg(adm),
             {{QStringLiteral(":WCODIGO"), codigo}});
}

MemberFile::Result MemberFile::deleteMember(const QSqlDatabase &db, int codigo, const QString &photoFolder)
{
    Result r;
    r.codigo = codigo;
    const db::Params key{{QStringLiteral(":WCODIGO"), codigo}};
    QStringList photos;
    {
        db::Transaction tx(db);
        // Both refusals are checked inside the transaction and before the first delete, so a
        // refused member keeps all his rows.
        if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :WCODIGO"), key).toInt() > 0) {
            r.ok = false;
            r.message = tr("O sócio tem documentos de conta corrente: não pode ser eliminado ... <Enter>");
            return r;
        }
        if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO"), key).toInt() > 0) {
            r.ok = false;
            r.message = tr("Tem de eliminar os anexos primeiro");
            return r;
        }
        // The photo names are stored in the family rows, so they have to be collected before those
        // rows are deleted.
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO"), key);
        while (q.next())
            photos << q.value(0).toString();
        // The dependent rows go before the member row itself. The dues table names the member
        // SOCIONRO, not CODIGO, but the same bound number serves all five statements.
        for (const char *sql : {"DELETE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOSALTER WHERE CODIGO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO",
                                "DELETE FROM CLB_SOCIOSDOCS WHERE CODIGO = :WCODIGO"})
            db::exec(db, QString::fromLatin1(sql), key);
        // If the member row is already gone, the rollback brings back the dependent rows deleted
        // above and the user gets the stale-record message.
        if (db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"), key).numRowsAffected() != 1) {
            tx.rollback();
            r.ok = false;
            r.message = MemberRowWriter::staleMessage();
            return r;
        }
        tx.commit();
    }
    // The files go only once the rows are gone for good.
    for (const QString &f : photos) {
        // Rows without a usable photo give an empty path and are skipped. The result of the file
        // removal is not reported, since the member is already deleted.
        const QString path = MemberArchive::photoPath(photoFolder, f);
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    }
    return r;
}

} // namespace rz::members
