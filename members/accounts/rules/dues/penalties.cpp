/*
 * Works out penalties for overdue dues and joining-fee documents and charges the accepted ones as
 * new documents. WORK_PENALIDADES, keyed by user, carries the state between the steps: propose
 * fills it from CLB_CLICOBMAS, rows reads it back for editing, and confirm takes the edited list,
 * stores it there and books it. PENALIDADE on the source document links both ends, since propose
 * selects only 'N' and confirm turns it to 'S'. The amount is computed once, in propose; confirm
 * charges the final value it is given.
 */
#include "penalties.h"

#include <QSqlQuery>
#include <QVariant>

#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/documents/kinds.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::members::accounts {

// The two tables share their column names, so one statement serves both; the table name is put in
// as text because SQL cannot bind it as a parameter.
std::optional<PenaltyParams> readPenaltyParams(const QSqlDatabase &db, bool joia)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT PEN_VALOR, PEN_PERC, ATRS_DIAS, PER_UNICA, PER_MENSAL, PER_BIMENSAL, PER_TRIMESTRAL, "
                                              "PER_QUADRIMESTRAL, PER_SEMESTRAL, PER_ANUAL, PER_OUTRA, PER_OUTRADIAS FROM %1 WHERE CODIGO = 1")
                                   .arg(joia ? QStringLiteral("CLB_JOIAS") : QStringLiteral("CLB_QUOTAS")));
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    PenaltyParams p;
    p.fixed = db::money4(q.value(0));
    p.percent = q.value(1).toDouble();
    p.grace = q.value(2).toInt();
    // The flags in this order; the last one set wins.
    constexpr int periods[] = {0, 1, 2, 3, 4, 6, 12, 13};
    // Paired with periods by index, so both arrays and the loop bound of 8 must change together:
    // PER_TRIMESTRAL at index 3 gives 3 months, PER_SEMESTRAL at index 5 gives 6, PER_OUTRA gives
    // 13. With no flag set the period stays 0, the same as PER_UNICA.
    constexpr const char *flags[] = {"PER_UNICA", "PER_MENSAL", "PER_BIMENSAL", "PER_TRIMESTRAL", "PER_QUADRIMESTRAL",
                                     "PER_SEMESTRAL", "PER_ANUAL", "PER_OUTRA"};
    for (int i = 0; i < 8; ++i)
        if (c[flags[i]].toString() == QLatin1String("S"))
            p.period = periods[i];
    p.otherDays = c["PER_OUTRADIAS"].toInt();
    return p;
}

// Days of the month are ignored: 31 January to 1 February counts 1, while 1 to 31 January counts
// 0. Across a year end, December 2023 to February 2024 gives 12 + 2 - 12 = 2.
int monthBoundaries(const QDate &from, const QDate &to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

Money4 penaltyFor(const PenaltyParams &p, bool joia, Money4 open, const QDate &due, const QDate &receipt)
{
    // A fixed value takes precedence over a percentage. The percentage stays unrounded until the
    // end so that a rounding error is not multiplied by the periods: 2.5% of 10.10 is 0.2525, and
    // three periods give 0.7575, charged as 0.76, where rounding first would give 0.75.
    const Money8 base = !p.fixed.isZero() ? Money8(p.fixed)
                        : p.percent != 0 ? percentOf(open, p.percent, Rounding::unrounded())
                                         : Money8();
    if (!due.isValid() || !receipt.isValid() || due.addDays(p.grace) > receipt)
        return Money4();
    Money8 v;
    if (p.period == 0) {
        v = base;
    } else if (p.period <= 12) {
        // Only completed periods count, by integer division: with period 3, a due date in January
        // and a receipt in July cross 6 boundaries and give twice the base; a receipt in June
        // crosses 5 and gives it once. Period 0 was handled above, so the division never meets a
        // zero.
        const int m = monthBoundaries(due, receipt);
        v = m < p.period ? Money8() : base.times(m / p.period);
    } else {
        // This period charges the base once, however long the delay, and only when the days exceed
        // otherDays. With 10 grace days, otherDays 30, due 1 March and receipt 5 April, a joining
        // fee counts 35 days and is charged; dues count 25 from 11 March and are not.
        const qint64 days = joia ? due.daysTo(receipt) : due.addDays(p.grace).daysTo(receipt);
        v = days <= p.otherDays ? Money8() : base;
    }
    return toMoney4(v, Rounding::cents());
}

Penalties::Penalties(const QSqlDatabase &db, const QString &user, const QDate &workingDate)
    : db_(db), user_(user), working_(workingDate)
{
}

Money4 Penalties::propose(int socio, const QDate &receipt)
{
    const std::optional<PenaltyParams> quotas = readPenaltyParams(db_, false);
    const std::optional<PenaltyParams> joias = readPenaltyParams(db_, true);
    // These flags also guard the dereference of the optionals in the loop below: a kind whose
    // parameters are missing or all zero is skipped there.
    const bool quotasOn = quotas && quotas->active();
    const bool joiasOn = joias && joias->active();

    db::Transaction tx(db_);
    // Every row of the user goes: none of an earlier member or of a kind no longer charged is proposed again.
    db::exec(db_, QStringLiteral("DELETE FROM WORK_PENALIDADES WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), user_}});
    Money4 total;
    if (quotasOn || joiasOn) {
        const QDate today = db::scalar(db_, QStringLiteral("SELECT ") + db::dialect::serverToday(db_)).toDate();
        QSqlQuery q = db::exec(db_,
                               QStringLiteral("SELECT TIPDOC, DOCNRO, DATEMI, DATVENC, VALAPAGAR, OBSERV FROM CLB_CLICOBMAS "
                                              "WHERE SOCIONRO = :WSOCIONRO AND UPPER(TIPDOC) IN ('QUOTA', 'JOIA') AND TOTPAG = 'N' "
                                              "AND PENALIDADE = 'N' ORDER BY DATEMI, TIPDOC, DOCNRO"),
                               {{QStringLiteral(":WSOCIONRO"), socio}});
        // The rows are gathered first and the query finished before the inserts start on the same
        // connection.
        QList<PenaltyRow> rows;
        while (q.next()) {
            PenaltyRow r;
            r.tipdoc = q.value(0).toString();
            r.docnro = q.value(1).toInt();
            r.datemi = q.value(2).toDate();
            r.datvenc = q.value(3).toDate();
            r.valor = db::money4(q.value(4));
            r.observ = q.value(5).toString();
            const bool joia = r.tipdoc.toUpper() == QLatin1String("JOIA");
            // Both dates are required: the due date drives the calculation, and confirm finds the
            // work row by DATEMI, an equality that a null date would not satisfy.
            if (!(joia ? joiasOn : quotasOn) || !r.datvenc.isValid() || !r.datemi.isValid())
                continue;
            const PenaltyParams &p = joia ? *joias : *quotas;
            // The last grace day is still free: due 1 March with 10 grace days, a receipt of 11
            // March is skipped and one of 12 March goes on.
            if (r.datvenc.daysTo(receipt) <= p.grace)
                continue;
            // Counted to the server's date, not to the receipt date that decides the penalty, so
            // it is negative when the receipt is dated ahead and the grace days have not run out
            // today.
            r.nrdias = int(r.datvenc.addDays(p.grace).daysTo(today));
            // Both amounts start equal; confirm later overwrites only VALOR_FINAL, so the computed
            // penalty stays on record. A row is kept even at 0, for example when a monthly period
            // has crossed no month boundary yet.
            r.penalidade = r.valorFinal = penaltyFor(p, joia, r.valor, r.datvenc, receipt);
            rows.push_back(r);
        }
        q.finish();
        for (const PenaltyRow &r : rows) {
            db::exec(db_,
                     QStringLiteral("INSERT INTO WORK_PENALIDADES (UTIL, SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, NRDIAS, VALOR, "
                                    "VALOR_PENALIDADE, VALOR_FINAL, OBSERV, PROCESSA) VALUES (:WUTIL, :WSOCIONRO, :WTIPDOC, :WDOCNRO, "
                                    ":WDATEMI, :WDATVENC, :WNRDIAS, :WVALOR, :WPEN, :WFINAL, :WOBSERV, 'N')"),
                     {{QStringLiteral(":WUTIL"), user_},
                      {QStringLiteral(":WSOCIONRO"), socio},
                      {QStringLiteral(":WTIPDOC"), r.tipdoc},
                      {QStringLiteral(":WDOCNRO"), r.docnro},
                      {QStringLiteral(":WDATEMI"), r.datemi},
                      {QStringLiteral(":WDATVENC"), r.datvenc},
                      {QStringLiteral(":WNRDIAS"), r.nrdias},
                      {QStringLiteral(":WVALOR"), db::param(r.valor)},
                      {QStringLiteral(":WPEN"), db::param(r.penalidade)},
                      {QStringLiteral(":WFINAL"), db::param(r.valorFinal)},
                      {QStringLiteral(":WOBSERV"), r.observ}});
            total += r.penalidade;
        }
    }
    // Reached also when neither kind is active, so that the removal of the user's earlier rows
    // takes effect.
    tx.commit();
    return total;
}

QList<PenaltyRow> Penalties::rows(int socio) const
{
    QList<PenaltyRow> out;
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT TIPDOC, DOCNRO, DATEMI, DATVENC, NRDIAS, VALOR, VALOR_PENALIDADE, VALOR_FINAL, OBSERV, "
                                          "PROCESSA FROM WORK_PENALIDADES WHERE UTIL = :WUTIL AND SOCIONRO = :WSOCIONRO "
                                          "ORDER BY DATEMI, TIPDOC, DOCNRO"),
                           {{QStringLiteral(":WUTIL"), user_}, {QStringLiteral(":WSOCIONRO"), socio}});
    const db::Columns c(q);
    while (q.next()) {
        PenaltyRow r;
        r.tipdoc = q.value(0).toString();
        r.docnro = q.value(1).toInt();
        r.datemi = q.value(2).toDate();
        r.datvenc = q.value(3).toDate();
        r.nrdias = q.value(4).toInt();
        r.valor = db::money4(q.value(5));
        r.penalidade = db::money4(c["VALOR_PENALIDADE"]);
        r.valorFinal = db::money4(c["VALOR_FINAL"]);
        r.observ = c["OBSERV"].toString();
        r.processa = c["PROCESSA"].toString() == QLatin1String("S");
        out.push_back(r);
    }
    return out;
}

PenaltyResult Penalties::confirm(int socio, const QList<PenaltyRow> &rows)
{
    // Each attempt starts again with its own result, transaction and Accounts, so counts and
    // numbers of a failed attempt do not leak into the next.
    for (int attempt = 0;; ++attempt) {
        try {
            PenaltyResult res;
            db::Transaction tx(db_);
            Accounts accounts(db_, working_);
            for (const PenaltyRow &r : rows) {
                const db::Params key{{QStringLiteral(":WSOCIONRO"), socio},
                                     {QStringLiteral(":WTIPDOC"), r.tipdoc},
                                     {QStringLiteral(":WDOCNRO"), r.docnro}};
                db::Params wp = key;
                wp.insert(wp.end(), {{QStringLiteral(":WUTIL"), user_},
                                     {QStringLiteral(":WDATEMI"), r.datemi},
                                     {QStringLiteral(":WPROCESSA"), r.processa ? QStringLiteral("S") : QStringLiteral("N")},
                                     {QStringLiteral(":WFINAL"), db::param(r.valorFinal.rounded(Rounding::cents()))}});
                // Unticked rows are stored too, which keeps the user's ticks and changed amounts
                // in the work table.
                db::exec(db_, QStringLiteral("UPDATE WORK_PENALIDADES SET PROCESSA = :WPROCESSA, VALOR_FINAL = :WFINAL WHERE UTIL = :WUTIL "
                                             "AND SOCIONRO = :WSOCIONRO AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO AND DATEMI = :WDATEMI"),
                         wp);
                if (!r.processa)
                    continue;
                // The source is claimed here: a penalty charged meanwhile elsewhere is not charged twice.
                QSqlQuery claim = db::exec(db_, QStringLiteral("UPDATE CLB_CLICOBMAS SET PENALIDADE = 'S' WHERE SOCIONRO = :WSOCIONRO "
                                                               "AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO AND PENALIDADE = 'N'"),
                                           key);
                if (claim.numRowsAffected() != 1) {
                    ++res.taken;
                    continue;
                }
                // Marked before the amount is looked at: a ticked row with a final value of 0
                // produces no document, yet its source is not proposed again.
                ++res.marked;
                const Money4 amount = r.valorFinal.rounded(Rounding::cents());
                if (amount <= Money4())
                    continue;
                const bool joia = r.tipdoc == QLatin1String("Joia");
                NewDocument d;
                d.socio = socio;
                d.kind = joia ? Kind::PenalJoia : Kind::PenalQuota;
                d.datemi = working_;
                d.datvenc = working_;
                d.valdoc = amount;
                // The text names the year the penalised document was issued, while the new
                // document itself belongs to the year of the working date.
                d.observ = (joia ? QStringLiteral("Penalidade Joia ") : QStringLiteral("Penalidade Qt ")) + QString::number(r.datemi.year());
                d.proposeForPayment = true;
                d.year = working_.year();
                res.numbers << accounts.addDocument(d);
            }
            // Runs once after all rows and before the commit, so the account and the new documents
            // become visible together.
            accounts.rebuild(socio, RebuildOrder::SideThenDueDate);
            tx.commit();
            return res;
        } catch (const AccountError &e) {
            // Only a number taken by another writer is worth repeating, up to 21 attempts in all;
            // any other AccountError leaves at once.
            if (e.kind != AccountError::NumberTaken || attempt >= 20)
                throw;
        }
    }
}

} // namespace rz::members::accounts
