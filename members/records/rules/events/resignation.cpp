/*
 * Ends a membership: it closes the family rows, settles the account and stores the reason given.
 * Only resign writes; balance and recorded read what a screen needs beforehand, and check is run
 * once more by resign itself. Within its transaction the order counts: the history is taken before
 * the rows are overwritten, the account is settled before the resignation row because that row
 * carries the credit note's number, and the ageing is refreshed last.
 */
#include "resignation.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/records/rules/file/member_history.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "members/records/rules/jobs/yearend_job.h"

namespace rz::members {

std::optional<Resignation::Recorded> Resignation::recorded(const QSqlDatabase &db, int socio)
{
    QSqlQuery d = db::exec(db, QStringLiteral("SELECT DATA_PEDIDO, FORMA, JUSTIF1, JUSTIF2, JUSTIF3, JUSTIF4 FROM CLB_SOCIOS_DEM "
                                              "WHERE SOCIONRO = :WSOCIONRO"),
                           {{QStringLiteral(":WSOCIONRO"), socio}});
    if (!d.next())
        return std::nullopt;
    Recorded r;
    r.dataPedido = d.value(0).toDate();
    r.forma = d.value(1).toString().trimmed();
    // The list has four entries whatever is stored, with empty strings for null columns, so a
    // caller can index it without checking its size.
    for (int i = 0; i < 4; ++i)
        r.justif << d.value(2 + i).toString().trimmed();
    return r;
}

Resignation::Balance Resignation::balance(const QSqlDatabase &db, int socio)
{
    Balance b;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180 FROM CLB_CLIVALCOB "
                                          "WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (!q.next())
        return b;
    Money4 total;
    for (int i = 0; i < 7; ++i) {
        // Each bucket is rounded to cents before it is added, so the total equals the sum of the
        // buckets as shown: 10.00 and 5.50 give 15.50.
        b.buckets[i] = toMoney4(db::money8(q.value(i)), Rounding::cents());
        total += b.buckets[i];
    }
    b.total = total.rounded(Rounding::cents());
    return b;
}

QString Resignation::check(const Request &r)
{
    // The first failing check decides the message, so a request with several gaps is reported one
    // at a time.
    if (!r.date.isValid())
        return tr("Indique a data de demissão ...");
    if (r.forma.trimmed().isEmpty())
        return tr("Não pode gravar sem inserir a forma comunicada!!!");
    // One line with text is enough, whichever of them it is.
    bool reason = false;
    for (const QString &l : r.justif)
        reason = reason || !l.trimmed().isEmpty();
    if (!reason)
        return tr("Não pode gravar sem inserir o motivo da demissão!!!");
    return {};
}

Resignation::Result Resignation::resign(const QSqlDatabase &db, const Request &r, const WorkContext &ctx)
{
    Result res;
    res.message = check(r);
    if (!res.message.isEmpty()) {
        res.ok = false;
        return res;
    }
    db::Transaction tx(db);
    const db::Params who = {{QStringLiteral(":WSOCIONRO"), r.socio}};
    // Read inside the transaction, with the row lock of the dialect, so that the answer still
    // holds when the member is made inactive below. A member already resigned from another
    // workstation is refused here, as is a number that does not exist.
    const QVariant activo =
        db::scalar(db, QStringLiteral("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = :WSOCIONRO%1").arg(db::dialect::forUpdate(db)), who);
    if (!activo.isValid() || activo.toString() != QLatin1String("S")) {
        res.ok = false;
        res.message = tr("O Sócio nº %1 não está activo ... <Enter>").arg(r.socio);
        return res;
    }

    // The family: the history of the rows in "SC" or "RD", then every active row resigned.
    QSqlQuery f = db::exec(db,
                           QStringLiteral("SELECT TIPO, DETAIL, SITUACAO, DATASIT, SIT_DTLIMITE FROM CLB_SOCIOSDET "
                                          "WHERE CODIGO = :WSOCIONRO AND ACTIVO = 'S' AND SITUACAO IN ('SC', 'RD') ORDER BY TIPO, DETAIL"),
                           who);
    struct Hist {
        QString tipo;
        int detail;
        QVariantMap before;
    };
    // The old values are collected before the update, which overwrites all three of them.
    QList<Hist> hist;
    while (f.next())
        hist << Hist{f.value(0).toString(), f.value(1).toInt(),
                     {{QStringLiteral("SITUACAO"), f.value(2)}, {QStringLiteral("DATASIT"), f.value(3)}, {QStringLiteral("SIT_DTLIMITE"), f.value(4)}}};
    // Three rows each: situation, situation date and limit date, as the situation change writes them.
    for (const Hist &h : hist) {
        QVector<HistoryChange> changes;
        // Fields 31, 32 and 33 are the situation, its date and the limit date, each with old and
        // new text. The new limit is empty because the update sets that column to null.
        changes.append({MemberHistory::field(31), h.before.value(QStringLiteral("SITUACAO")).toString().trimmed(), QStringLiteral("DM")});
        changes.append({MemberHistory::field(32), MemberHistory::dateText(h.before.value(QStringLiteral("DATASIT"))),
                        MemberHistory::dateText(r.date)});
        changes.append({MemberHistory::field(33), MemberHistory::dateText(h.before.value(QStringLiteral("SIT_DTLIMITE"))), QString()});
        MemberHistory::write(db, r.socio, MemberHistory::rowTipo(h.tipo, h.detail), changes, ctx.user, ctx.workingDate, ctx.now);
    }
    db::Params fam = who;
    fam.emplace_back(QStringLiteral(":WDATA"), r.date);
    // Rows already inactive are left out, so an earlier situation and its date are kept.
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'DM', DATASIT = :WDATA, SIT_DTLIMITE = NULL, ACTIVO = 'N' "
                            "WHERE CODIGO = :WSOCIONRO AND ACTIVO = 'S'"),
             fam);
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = 'N' WHERE CODIGO = :WSOCIONRO"), who);

    // The account settled by one credit note, of what the open documents owe now; debits and
    // credits that net to zero need no note and are closed against each other.
    if (r.creditNote)
        res.creditNote = settleWithCreditNote(db, r.socio, ctx.workingDate, QStringLiteral("Estorno-Demitido"), QDate(), &res.amount);
    else
        closeIfNetZero(db, r.socio, ctx.workingDate);

    // The resignation row, new or corrected.
    QStringList j = r.justif;
    // Padded to four so that the indexes below exist when fewer lines were given; lines after the
    // fourth are not stored.
    while (j.size() < 4)
        j << QString();
    db::Params row = who;
    // A note number of 0 means that no note was made and is stored as null. The texts are cut to
    // 50 characters.
    row.insert(row.end(), {{QStringLiteral(":WDATA"), r.date},
                           {QStringLiteral(":WNOTA"), res.creditNote ? QVariant(res.creditNote) : QVariant(QMetaType::fromType<int>())},
                           {QStringLiteral(":WFORMA"), r.forma.trimmed().left(50)},
                           {QStringLiteral(":WJ1"), j[0].trimmed().left(50)},
                           {QStringLiteral(":WJ2"), j[1].trimmed().left(50)},
                           {QStringLiteral(":WJ3"), j[2].trimmed().left(50)},
                           {QStringLiteral(":WJ4"), j[3].trimmed().left(50)}});
    // There is one row per member. Someone who resigned before and is active again has the earlier
    // row overwritten, including its note number, which becomes null when this resignation has
    // none.
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_SOCIOS_DEM (SOCIONRO, DATA_PEDIDO, NOTACRED, FORMA, JUSTIF1, JUSTIF2, JUSTIF3, JUSTIF4) "
                            "VALUES (:WSOCIONRO, :WDATA, :WNOTA, :WFORMA, :WJ1, :WJ2, :WJ3, :WJ4) "
                            "ON CONFLICT (SOCIONRO) DO UPDATE SET DATA_PEDIDO = EXCLUDED.DATA_PEDIDO, NOTACRED = EXCLUDED.NOTACRED, "
                            "FORMA = EXCLUDED.FORMA, JUSTIF1 = EXCLUDED.JUSTIF1, JUSTIF2 = EXCLUDED.JUSTIF2, "
                            "JUSTIF3 = EXCLUDED.JUSTIF3, JUSTIF4 = EXCLUDED.JUSTIF4"),
             row);

    // Runs after the settlement and before the commit, so the ageing row takes in the documents
    // just closed and is saved or lost with them.
    refreshAgeing(db, ctx.workingDate, {r.socio});
    tx.commit();
    return res;
}

} // namespace rz::members
