/*
 * Carries out three events that move family rows from one situation to another: the death of the
 * base member, a child becoming a member in his own right, and the return of a suspended family.
 * Each refuses what does not apply, opens a transaction, reads the rows with their old values,
 * writes the history from those and then updates the rows. That order is needed because the
 * updates overwrite what the history has to show. Refusals are returned in the Result with nothing
 * committed. The queries and check methods serve the screens, and death and readmit repeat their
 * own refusal check.
 */
#include "situations.h"

#include <QSqlQuery>

#include "events.h"
#include "members/records/rules/file/member_history.h"
#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::members {

namespace {

const QString S = QStringLiteral("S");

// Blank text is stored as a null of string type instead of an empty string; other text is trimmed
// and then cut to 50 characters. It serves the justification lines and the category code.
QVariant textOrNull(const QString &s)
{
    return s.trimmed().isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s.trimmed().left(50));
}

// The number selects the history field: in this code 31 is the situation, 32 its date and 33 the
// limit date.
HistoryChange change(int campo, const QString &oldText, const QString &newText)
{
    return HistoryChange{MemberHistory::field(campo), oldText, newText};
}

// Situation and situation date of one family row, with their history rows of an event.
struct RowState {
    int detail = 0;
    QString situacao;
    QVariant datasit;
    QVariant limite;
};

// The condition is pasted into the statement as it stands, so it has to be a fixed fragment
// written in the code; values belong in extra, bound by name. The rows come back with the
// dialect's row lock, so call this inside the transaction that will update them.
QList<RowState> rowsWhere(const QSqlDatabase &db, int codigo, const QString &condition, const db::Params &extra = {})
{
    db::Params p{{QStringLiteral(":WCODIGO"), codigo}};
    p.insert(p.end(), extra.begin(), extra.end());
    QList<RowState> out;
    // The order makes the first row of a single type the one with the lowest ordinal, which death
    // relies on to choose the spouse.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DETAIL, SITUACAO, DATASIT, SIT_DTLIMITE, TIPO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND ") +
                               condition + QStringLiteral(" ORDER BY TIPO, DETAIL%1").arg(db::dialect::forUpdate(db)),
                           p);
    while (q.next())
        out << RowState{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2), q.value(3)};
    return out;
}

// Writes history only and changes no family row. The state passed in must have been read before
// the update, since it supplies the old texts. With withLimit a third change records the limit
// date being emptied, which suits only an update that sets SIT_DTLIMITE to null.
void historyOf(const QSqlDatabase &db, int codigo, const QString &tipo, const RowState &r, const QString &newSit,
               const QDate &date, const WorkContext &ctx, bool withLimit = false)
{
    QVector<HistoryChange> ch{change(31, r.situacao, newSit),
                              change(32, MemberHistory::dateText(r.datasit), MemberHistory::dateText(date))};
    if (withLimit)
        ch << change(33, MemberHistory::dateText(r.limite), QString());
    MemberHistory::write(db, codigo, MemberHistory::rowTipo(tipo, r.detail), ch, ctx.user, ctx.workingDate, ctx.now);
}

} // namespace

QString SituationChanges::memberSql()
{
    return QStringLiteral("SELECT CODIGO, NOMESOCIO, CODPOSTAL, TELEFONE, TELEMOVEL, CATEGORIA, DATAADMISSAO, MODOADMISSAO "
                          "FROM CLB_SOCIOS WHERE CODIGO = :WSOCIONRO ORDER BY CODIGO");
}

QString SituationChanges::familySql()
{
    // ORDENA comes first, so after a death with a surviving spouse the new base row (1) is listed
    // before the deceased (2) and the spouse's former row (3).
    return QStringLiteral("SELECT CODIGO, TIPO, DETAIL, ORDENA, NOME, SEXO, DATANASC, SITUACAO, PROFISSAO, TELEMOVEL, ACTIVO, FOTO, "
                          "SIT_JUSTIF1, SIT_JUSTIF2, SIT_JUSTIF3, SIT_JUSTIF4 FROM CLB_SOCIOSDET WHERE CODIGO = :WSOCIONRO "
                          "ORDER BY CODIGO, ORDENA, TIPO, DETAIL");
}

QString SituationChanges::checkDate(const QString &text, QDate *date)
{
    // The blank field is caught first to get its own message; the output date is optional and is
    // set only when the text is valid.
    if (blankDate(text))
        return tr("Indique a data da situação a registar ...");
    const QDate d = typedDate(text);
    if (!d.isValid())
        return tr("Data de Situação Inválida  ....");
    if (date)
        *date = d;
    return {};
}

QString SituationChanges::refuseDeath(const QString &tipo)
{
    // Only the type is tested here. That the row is also number 1 is settled in death, which reads
    // "S" 1 itself.
    return tipo.trimmed() == S ? QString() : tr("Este procedimento apenas se aplica ao sócio base ...");
}

QString SituationChanges::refuseReadmission(const QString &tipo, const QString &situacao)
{
    // The type is tested before the situation, so a row that fails both gets the message about the
    // type.
    if (tipo.trimmed() != S)
        return tr("Este procedimento apenas se aplica a sócios ...");
    if (situacao.trimmed() != QLatin1String("SP"))
        return tr("Este procedimento apenas se aplica a sócios que estejam suspensos...");
    return {};
}

SituationChanges::Result SituationChanges::death(const QSqlDatabase &db, int codigo, const QString &tipo, const QDate &date,
                                                 const WorkContext &ctx)
{
    Result r;
    r.message = refuseDeath(tipo);
    if (!r.message.isEmpty()) {
        r.ok = false;
        return r;
    }
    const db::Params who{{QStringLiteral(":WCODIGO"), codigo}};
    db::Transaction tx(db);
    // The base row is read and locked first; without an "S" 1 row the event is refused before
    // anything is written.
    const QList<RowState> base = rowsWhere(db, codigo, QStringLiteral("TIPO = 'S' AND DETAIL = 1"));
    if (base.isEmpty()) {
        r.ok = false;
        r.message = tr("Este procedimento apenas se aplica ao sócio base ...");
        return r;
    }
    // Only active spouses count. Whether there is one decides between closing the whole membership
    // and handing it over.
    const QList<RowState> spouses = rowsWhere(db, codigo, QStringLiteral("TIPO = 'C' AND ACTIVO = 'S'"));
    // Written while the row is still "S" 1, so the history carries the ordinal it had before the
    // move below.
    historyOf(db, codigo, S, base.first(), QStringLiteral("FL"), date, ctx);
    eventStep(QStringLiteral("death:history"));
    db::Params pd = who;
    pd.emplace_back(QStringLiteral(":WDATA"), date);
    // With nobody to take over, only the base row gets the new situation and date. The other
    // family rows keep theirs and just become inactive, together with the member.
    if (spouses.isEmpty()) {
        db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'FL', DATASIT = :WDATA, ACTIVO = 'N' "
                                    "WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND DETAIL = 1"), pd);
        eventStep(QStringLiteral("death:base"));
        db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET ACTIVO = 'N' WHERE CODIGO = :WCODIGO"), who);
        db::exec(db, QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = 'N' WHERE CODIGO = :WCODIGO"), who);
        tx.commit();
        return r;
    }
    // The deceased's row moves to the next free ordinal of the base rows, with his mandates, so
    // that the spouse can take "S" 1.
    const int moved = db::scalar(db, QStringLiteral("SELECT MAX(DETAIL) FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S'"), who).toInt() + 1;
    // When "S" 1 is the only base row the new ordinal is 2; if an earlier death already left a row
    // at 2, it is 3.
    db::Params pm = pd;
    pm.emplace_back(QStringLiteral(":WMOVED"), moved);
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'FL', DATASIT = :WDATA, ACTIVO = 'N', DETAIL = :WMOVED, ORDENA = 2 "
                                "WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND DETAIL = 1"), pm);
    // Mandates point to their person through SOC_DETAIL. Left at 1, they would show under the
    // spouse, who is about to become "S" 1. Their own numbers in DETAIL stay as they are.
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOS_OS SET SOC_DETAIL = :WMOVED WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND SOC_DETAIL = 1"),
             {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WMOVED"), moved}});
    eventStep(QStringLiteral("death:moved"));
    // With several active spouses the one with the lowest ordinal takes over; the others are only
    // closed further down.
    const int spouse = spouses.first().detail;
    db::Params ps = pd;
    ps.emplace_back(QStringLiteral(":WCONJ"), spouse);
    // The spouse's particulars are copied into a new row, which takes effect on the date of the
    // death, while the original "C" row stays as a record. This has to follow the move above,
    // which frees "S" 1.
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, SITUACAO, DATASIT, ACTIVO, PRINTE, NOME, DATANASC, "
                            "PROFISSAO, TELEMOVEL, EMAIL, SEXO, NATURALDE, PAIS, BI_NRO, NIF, ORGAOSSOCIAIS, OS_INICIOMANDATO, "
                            "OS_FIMMANDATO, FOTO, OBSERV1, OBSERV2, OBSERV3, DATAABERTURA, UTILABERTURA, DATA_ADMISSAO) "
                            "SELECT CODIGO, 'S', 1, 1, 'SC', :WDATA, 'S', 'N', NOME, DATANASC, PROFISSAO, TELEMOVEL, EMAIL, SEXO, "
                            "NATURALDE, PAIS, BI_NRO, NIF, ORGAOSSOCIAIS, OS_INICIOMANDATO, OS_FIMMANDATO, FOTO, OBSERV1, OBSERV2, "
                            "OBSERV3, DATAABERTURA, UTILABERTURA, DATA_ADMISSAO FROM CLB_SOCIOSDET "
                            "WHERE CODIGO = :WCODIGO AND TIPO = 'C' AND DETAIL = :WCONJ"),
             ps);
    eventStep(QStringLiteral("death:newbase"));
    // The member's row repeats some particulars of the base person, so they are read back from the
    // new "S" 1 row and copied there. Otherwise the membership would keep the name and contacts of
    // the deceased.
    QSqlQuery nb = db::exec(db, QStringLiteral("SELECT NOME, TELEMOVEL, DATA_ADMISSAO, EMAIL FROM CLB_SOCIOSDET "
                                               "WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND DETAIL = 1"), who);
    nb.next();
    db::Params pmember = who;
    // A missing admission date is passed on as a null of date type.
    pmember.insert(pmember.end(), {{QStringLiteral(":WNOME"), nb.value(0)},
                                   {QStringLiteral(":WTELEMOVEL"), nb.value(1)},
                                   {QStringLiteral(":WADMISSAO"), nb.value(2).isNull() ? QVariant(QMetaType::fromType<QDate>()) : QVariant(nb.value(2).toDate())},
                                   {QStringLiteral(":WEMAIL"), nb.value(3)}});
    // Ends the read before the next statement runs; its values have already been copied into the
    // parameters.
    nb.finish();
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOS SET NOMESOCIO = :WNOME, TELEMOVEL = :WTELEMOVEL, DATAADMISSAO = :WADMISSAO, "
                                "EMAIL = :WEMAIL, ACTIVO = 'S' WHERE CODIGO = :WCODIGO"), pmember);
    // The states were read at the start, so they still show the situation before this event. All
    // active spouses get history, not just the one who takes over.
    for (const RowState &s : spouses)
        historyOf(db, codigo, QStringLiteral("C"), s, QStringLiteral("CJ"), date, ctx);
    eventStep(QStringLiteral("death:spouse"));
    // Reaches the same rows as the list of spouses. The new base row is active as well but has
    // type "S", so it is not touched.
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'CJ', DATASIT = :WDATA, ACTIVO = 'N', ORDENA = 3 "
                                "WHERE CODIGO = :WCODIGO AND TIPO = 'C' AND ACTIVO = 'S'"), pd);
    tx.commit();
    return r;
}

// The child ends up with two records: his row in the parent's family, closed as 'FH', and a new
// member number with its own "S" 1 row. Both are written in one transaction, so neither can exist
// without the other.
SituationChanges::Result SituationChanges::childToMember(const QSqlDatabase &db, int codigo, const QString &tipo, int detail,
                                                         const QDate &date, const QStringList &justification, const WorkContext &ctx)
{
    Result r;
    // Works on the shared result, so a flag set just before the call, such as needsJustification,
    // goes back with the message.
    auto refuse = [&r](const QString &m) {
        r.ok = false;
        r.message = m;
        return r;
    };
    if (tipo.trimmed() != QLatin1String("F"))
        return refuse(tr("Este procedimento apenas se aplica a filhos de sócios ..."));
    const db::Params row{{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WDETAIL"), detail}};
    QStringList lines = justification;
    // Four entries are needed because the update below reads indexes 0 to 3.
    while (lines.size() < 4)
        lines << QString();
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tx(db);
            // Read again inside the transaction and locked, because the row on the screen may have
            // changed since. Its ACTIVO and SITUACAO choose the case: active goes ahead, inactive
            // and 'FH' is refused, and any other inactive row needs a justification.
            QSqlQuery q = db::exec(db, QStringLiteral("SELECT ACTIVO, SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'F' "
                                                      "AND DETAIL = :WDETAIL%1").arg(db::dialect::forUpdate(db)), row);
            if (!q.next())
                return refuse(tr("Não existem filhos nesta situação !!!"));
            const bool active = q.value(0).toString().trimmed() == S;
            const QString situacao = q.value(1).toString().trimmed();
            q.finish();
            if (active) {
                // An active child needs no justification, so text passed in is dropped and the
                // four columns are stored as null.
                lines = QStringList{QString(), QString(), QString(), QString()};
            } else if (situacao == QLatin1String("FH")) {
                return refuse(tr("Este membro já passou a sócio ... "));
            } else if (lines.join(QString()).trimmed().isEmpty()) {
                // Tells the caller that the same request can succeed when it is repeated with at
                // least one line of text.
                r.needsJustification = true;
                return refuse(tr("Este procedimento apenas se aplica a filhos de sócios que estejam activos... Por favor JUSTIFIQUE A ALTERAÇÃO ... "));
            }
            // A second filter that also applies to active children: there must be a birth date,
            // and the situation may not be 'FH' or 'FL'. COALESCE keeps rows with no situation,
            // since null NOT IN (...) is not true and would leave them out.
            const QList<RowState> child = rowsWhere(db, codigo,
                                                    QStringLiteral("TIPO = 'F' AND DETAIL = :WDETAIL AND DATANASC IS NOT NULL "
                                                                   "AND COALESCE(SITUACAO, '') NOT IN ('FH', 'FL')"),
                                                    {{QStringLiteral(":WDETAIL"), detail}});
            if (child.isEmpty())
                return refuse(tr("Não existem filhos nesta situação !!!"));
            // Has to come before the update, and uses the state just read for the old situation
            // and date.
            historyOf(db, codigo, QStringLiteral("F"), child.first(), QStringLiteral("FH"), date, ctx);
            db::Params pc = row;
            pc.insert(pc.end(), {{QStringLiteral(":WDATA"), date},
                                 {QStringLiteral(":WJ1"), textOrNull(lines[0])},
                                 {QStringLiteral(":WJ2"), textOrNull(lines[1])},
                                 {QStringLiteral(":WJ3"), textOrNull(lines[2])},
                                 {QStringLiteral(":WJ4"), textOrNull(lines[3])}});
            // The row is kept under the parent, inactive. Null lines clear whatever justification
            // was stored there before.
            db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'FH', DATASIT = :WDATA, ACTIVO = 'N', SIT_JUSTIF1 = :WJ1, "
                                        "SIT_JUSTIF2 = :WJ2, SIT_JUSTIF3 = :WJ3, SIT_JUSTIF4 = :WJ4 "
                                        "WHERE CODIGO = :WCODIGO AND TIPO = 'F' AND DETAIL = :WDETAIL"), pc);
            eventStep(QStringLiteral("child:row"));
            // The session's category comes first, and parameter row 1 is read only when that is
            // empty. If both are blank the new member is saved with a null category.
            QString categoria = session::FilhosCategoria;
            if (categoria.isEmpty())
                categoria = db::scalar(db, QStringLiteral("SELECT FILHOS_CATEGORIA FROM CLB_PARAMTABLES WHERE CODIGO = 1")).toString().trimmed();
            // One above the highest member number, so 1250 gives 1251. Another workstation may
            // save the same number first; the insert then fails on the duplicate key and the loop
            // starts over with a fresh maximum.
            const int novo = db::scalar(db, QStringLiteral("SELECT MAX(CODIGO) FROM CLB_SOCIOS")).toInt() + 1;
            db::Params pn = row;
            pn.insert(pn.end(), {{QStringLiteral(":WNOVO"), novo},
                                 {QStringLiteral(":WDATA"), date},
                                 {QStringLiteral(":WCATEG"), textOrNull(categoria)},
                                 {QStringLiteral(":WUTIL"), ctx.user.left(15)}});
            // The new member is put together from two rows: surname, address, telephone and area
            // come from the parent, and name, mobile and email from the child. The parent's number
            // goes into ADMITIDOPOR, and the admission date is the date of the event.
            db::exec(db,
                     QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, TELEMOVEL, EMAIL, DATAADMISSAO, MODOADMISSAO, "
                                    "ADMITIDOPOR, CATEGORIA, DATAABERTURA, UTILABERTURA, SIGLAPAIS, CODIGOAREA, ACTIVO, MORADA, MORADA1, "
                                    "TELEFONE, CODPOSTAL, FAX) SELECT :WNOVO, D.NOME, S.APELIDOFAMILIAR, D.TELEMOVEL, D.EMAIL, :WDATA, 'FS', "
                                    "S.CODIGO, :WCATEG, %1, :WUTIL, S.SIGLAPAIS, S.CODIGOAREA, 'S', S.MORADA, S.MORADA1, S.TELEFONE, "
                                    "S.CODPOSTAL, S.FAX FROM CLB_SOCIOS S JOIN CLB_SOCIOSDET D ON D.CODIGO = S.CODIGO AND D.TIPO = 'F' "
                                    "AND D.DETAIL = :WDETAIL WHERE S.CODIGO = :WCODIGO")
                         .arg(db::dialect::serverNow(db)),
                     pn);
            eventStep(QStringLiteral("child:member"));
            // Gives the new member his base row, copied from the child's row and starting as
            // active in 'SC' on the event date. The opening time is the server's, not the
            // workstation's.
            db::exec(db,
                     QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, SITUACAO, DATASIT, ACTIVO, PRINTE, DATAABERTURA, "
                                    "UTILABERTURA, NOME, DATANASC, PROFISSAO, TELEMOVEL, EMAIL, SEXO, NATURALDE, PAIS, BI_NRO, NIF, FOTO, "
                                    "OBSERV1, OBSERV2, OBSERV3) SELECT :WNOVO, 'S', 1, 1, 'SC', :WDATA, 'S', 'N', %1, :WUTIL, NOME, "
                                    "DATANASC, PROFISSAO, TELEMOVEL, EMAIL, SEXO, NATURALDE, PAIS, BI_NRO, NIF, FOTO, OBSERV1, OBSERV2, "
                                    "OBSERV3 FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'F' AND DETAIL = :WDETAIL")
                         .arg(db::dialect::serverNow(db)),
                     {{QStringLiteral(":WNOVO"), novo}, {QStringLiteral(":WDATA"), date}, {QStringLiteral(":WUTIL"), ctx.user.left(15)},
                      {QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WDETAIL"), detail}});
            tx.commit();
            // Set only after the commit, so a number from a failed attempt is not reported.
            r.newMember = novo;
            return r;
        } catch (const db::DbError &e) {
            // A number taken meanwhile by another workstation: start again with the next one.
            if (e.kind == db::DbError::UniqueViolation && attempt < 3)
                continue;
            // Reached by errors other than a duplicate key, and by a duplicate on the fourth
            // attempt.
            throw;
        }
    }
}

SituationChanges::Result SituationChanges::readmit(const QSqlDatabase &db, int codigo, const QString &tipo, const QString &situacao,
                                                   const QDate &date, const WorkContext &ctx)
{
    Result r;
    // This checks the type and situation handed in by the caller; the stored rows are checked
    // separately below.
    r.message = refuseReadmission(tipo, situacao);
    if (!r.message.isEmpty()) {
        r.ok = false;
        return r;
    }
    db::Transaction tx(db);
    // Takes every family row in 'SP', not only the one the caller named, so the family returns
    // together. The lock keeps these rows as read until the update. It has its own query because
    // the history needs the type of each row, which RowState does not hold.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT TIPO, DETAIL, SITUACAO, DATASIT, SIT_DTLIMITE FROM CLB_SOCIOSDET "
                                              "WHERE CODIGO = :WCODIGO AND SITUACAO = 'SP' ORDER BY TIPO, DETAIL%1")
                                   .arg(db::dialect::forUpdate(db)),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    QList<QPair<QString, RowState>> rows;
    while (q.next())
        rows << qMakePair(q.value(0).toString().trimmed(), RowState{q.value(1).toInt(), q.value(2).toString().trimmed(), q.value(3), q.value(4)});
    q.finish();
    // Reached when the caller still had 'SP' but no stored row does, for instance after another
    // workstation has readmitted the family.
    if (rows.isEmpty()) {
        r.ok = false;
        r.message = tr("Este procedimento apenas se aplica a sócios que estejam suspensos...");
        return r;
    }
    // The history records the situation the rows are given.
    for (const auto &row : rows)
        historyOf(db, codigo, row.first, row.second, QStringLiteral("SC"), date, ctx, true);
    eventStep(QStringLiteral("readmit:history"));
    // The condition is the same as in the read above, so the rows updated are those whose history
    // was written. The limit date is cleared, as the third history change says.
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'SC', DATASIT = :WDATA, SIT_DTLIMITE = NULL, ACTIVO = 'S' "
                                "WHERE CODIGO = :WCODIGO AND SITUACAO = 'SP'"),
             {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WDATA"), date}});
    tx.commit();
    return r;
}

} // namespace rz::members
