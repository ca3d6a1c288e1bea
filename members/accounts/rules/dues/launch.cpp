#include "launch.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/documents/kinds.h"
#include "members/accounts/rules/documents/numbering.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/read_plans.h"
#include "platform/core/statement_watch.h"

namespace rz::members::accounts {

namespace {

const QString kQuotaKind = QStringLiteral("Quota");

QString emisDiaMes(const QDate &d)
{
    return d.toString(QStringLiteral("ddMM"));
}

// `result` (what the batches before committed) given back as stopped.
LaunchResult stoppedAt(LaunchResult result)
{
    result.stopped = true;
    return result;
}

// A statement broken off by a stop: stoppedAt(result); any other fault goes on up. Called in a
// catch handler, whose exception `throw;` passes on. (A read the stop let finish but whose rows it
// dropped throws Stopped instead, taken as the stop itself.)
LaunchResult brokenOff(const db::StatementWatch &watch, LaunchResult result)
{
    if (!watch.stopped())
        throw;
    watch.rethrowFault();
    return stoppedAt(result);
}

// A launched batch's rows left the pending ones: their old entries in the pending rows' index,
// which the list of the members still to charge walks in member order, read past now
// (db::dialect::readPastOldEntries), so that the list read after a stop skips them.
void readPastLaunched(const QSqlDatabase &db, const QString &ano, int lo, int hi)
{
    db::dialect::readPastOldEntries(db,
                                    QStringLiteral("SELECT Q.SOCIONRO FROM CLB_SOCIOSQUOTAS Q WHERE Q.ANO = :WANO AND Q.PROCESSADA = 'N' "
                                                   "AND Q.SOCIONRO BETWEEN :WLO AND :WHI ORDER BY Q.SOCIONRO, Q.PREST_QUOTA"),
                                    {{QStringLiteral(":WANO"), ano}, {QStringLiteral(":WLO"), lo}, {QStringLiteral(":WHI"), hi}});
}

} // namespace

DuesLaunch::DuesLaunch(const QSqlDatabase &db, const QDate &workingDate) : db_(db), working_(workingDate) {}

QDate DuesLaunch::processingDate() const
{
    // The pending dates of active members, earliest first, one at a time (each the first row of
    // the pending rows' index from where the last one stopped): the first date one of whose
    // instalments is emitted on its own day and month is the one. A whole year's pending rows
    // are never read to find it.
    const QString pending = QStringLiteral(
        "FROM CLB_SOCIOSQUOTAS Q JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
        "WHERE Q.PROCESSADA = 'N' AND Q.DATA_QUOTA >= :WDATA1 AND Q.DATA_QUOTA < :WDATA2 AND Q.DATA_QUOTA <= :WDATA AND S.ACTIVO = 'S'");
    QDate from(working_.year(), 1, 1);
    const QDate end(working_.year() + 1, 1, 1);
    while (from.isValid() && from <= working_) {
        const QVariant next = db::scalar(db_, QStringLiteral("SELECT Q.DATA_QUOTA ") + pending + QStringLiteral(" ORDER BY Q.DATA_QUOTA LIMIT 1"),
                                         {{QStringLiteral(":WDATA1"), from}, {QStringLiteral(":WDATA2"), end}, {QStringLiteral(":WDATA"), working_}});
        const QDate d = next.toDate();
        if (!next.isValid() || next.isNull() || !d.isValid())
            return {};
        const QVariant emitted = db::scalar(
            db_, QStringLiteral("SELECT 1 ") + pending
                     + QStringLiteral(" AND EXISTS (SELECT 1 FROM CLB_QUOTASPRESTACOES P WHERE P.PREST_NRO = Q.PREST_QUOTA "
                                      "AND P.PREST_EMIS_DIAMES = :WDIAMES) LIMIT 1"),
            {{QStringLiteral(":WDATA1"), d}, {QStringLiteral(":WDATA2"), d.addDays(1)}, {QStringLiteral(":WDATA"), working_},
             {QStringLiteral(":WDIAMES"), emisDiaMes(d)}});
        if (emitted.isValid() && !emitted.isNull())
            return d;
        from = d.addDays(1);
    }
    return {};
}

QString DuesLaunch::nothingPendingReason() const
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("rz::members::accounts::DuesLaunch", text); };
    if (instalmentCount() == 0)
        return tr("As prestações das quotas não estão definidas: preencha-as em \"B - Tabelas\", \"K - Quotas\".");
    const db::Params year{{QStringLiteral(":WANO"), QString::number(working_.year())}};
    // Whether any row is there, not how many: a year's count of every member's instalments took a
    // second on the screen's thread after a launch.
    if (!db::scalar(db_, QStringLiteral("SELECT 1 FROM CLB_SOCIOSQUOTAS WHERE ANO = :WANO LIMIT 1"), year).isValid())
        return tr("Ainda não foram geradas as quotas dos sócios para %1: em \"B - Tabelas\", \"K - Quotas\", carregue "
                  "no botão \"Sócios\".")
            .arg(working_.year());
    // The earliest pending date of an active member: the first entry of the pending rows' index by
    // date that is one, not the least of all of them (the year's rows read and joined to the members,
    // in parallel on the server, held the screen a quarter of a second after a launch).
    const QVariant next = db::scalar(db_,
                                     QStringLiteral("SELECT Q.DATA_QUOTA FROM CLB_SOCIOSQUOTAS Q JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
                                                    "WHERE Q.PROCESSADA = 'N' AND Q.DATA_QUOTA IS NOT NULL AND Q.ANO = :WANO AND S.ACTIVO = 'S' "
                                                    "ORDER BY Q.DATA_QUOTA LIMIT 1"),
                                     year);
    if (next.isValid() && !next.isNull() && next.toDate() > working_)
        return tr("A próxima prestação a lançar é de %1, depois da data de trabalho (%2).")
            .arg(formatData(next.toDate()), formatData(working_));
    if (!next.isValid() || next.isNull()) {
        const bool inactive = db::scalar(db_,
                                         QStringLiteral("SELECT 1 FROM CLB_SOCIOSQUOTAS Q JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
                                                        "WHERE Q.ANO = :WANO AND Q.PROCESSADA = 'N' AND S.ACTIVO <> 'S' LIMIT 1"),
                                         year)
                                  .isValid();
        if (inactive)
            return tr("As prestações por lançar são de sócios inactivos.");
        return tr("Todas as prestações de %1 já foram lançadas.").arg(working_.year());
    }
    return tr("As prestações pendentes não têm a data de emissão das prestações definidas em \"K - Quotas\".");
}

int DuesLaunch::instalmentCount() const
{
    return db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM CLB_QUOTASPRESTACOES")).toInt();
}

DuesLaunch::List DuesLaunch::rowsToLaunchList(const QDate &d) const
{
    // The members charged on the date are a set the statistics may not know yet (a launch stopped
    // half-way wrote them): read so that no plan rescans it for each row (db::dialect::keyNotAmong).
    return {QStringLiteral("SELECT Q.SOCIONRO, Q.PREST_QUOTA, S.NOMESOCIO, S.APELIDOFAMILIAR FROM CLB_SOCIOSQUOTAS Q "
                           "JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
                           "WHERE Q.PROCESSADA = 'N' AND Q.ANO = :WANO AND Q.DATA_QUOTA <= :WDATA AND S.ACTIVO = 'S' AND ")
                + db::dialect::keyNotAmong(db_, QStringLiteral("Q.SOCIONRO"), QStringLiteral("M.SOCIONRO"),
                                           QStringLiteral("CLB_CLICOBMAS M WHERE M.TIPDOC = :WTIPDOC AND M.DATEMI = :WDATEMI"))
                + QStringLiteral(" ORDER BY Q.SOCIONRO, Q.PREST_QUOTA"),
            {{QStringLiteral(":WANO"), QString::number(working_.year())},
             {QStringLiteral(":WDATA"), d},
             {QStringLiteral(":WTIPDOC"), kQuotaKind},
             {QStringLiteral(":WDATEMI"), d}}};
}

LaunchResult DuesLaunch::launch(const QDate &d, const Progress &progress, const StopAsked &stop)
{
    if (!d.isValid())
        return {};
    reportProgress(progress, 0, 0);
    // The members and how many rows each, read under the watch (the list can be long).
    List list = rowsToLaunchList(d);
    const qsizetype from = list.sql.indexOf(QLatin1String(" FROM "));
    const qsizetype order = list.sql.lastIndexOf(QLatin1String(" ORDER BY "));
    const QString counts = QStringLiteral("SELECT Q.SOCIONRO, COUNT(*)") + list.sql.mid(from, order - from)
                           + QStringLiteral(" GROUP BY Q.SOCIONRO ORDER BY Q.SOCIONRO");
    MemberRows members;
    {
        db::StatementWatch watch(db_, [&stop] { return stopAsked(stop); });
        QVector<QVariantList> read;
        try {
            read = db::rows(db_, counts, list.params);
        } catch (const db::DbError &) {
            return brokenOff(watch, {});
        } catch (const Stopped &) {
            return stoppedAt({});
        }
        members.reserve(read.size());
        for (const QVariantList &r : read)
            members.push_back({r.at(0).toInt(), r.at(1).toInt()});
    }
    return launchMembers(d, members, progress, stop);
}

LaunchResult DuesLaunch::launchMembers(const QDate &d, const MemberRows &members, const Progress &progress, const StopAsked &stop)
{
    LaunchResult total;
    if (!d.isValid() || members.isEmpty())
        return total;
    const QString instalments = QString::number(instalmentCount());
    const QString ano = QString::number(working_.year());

    // Batches of whole members, in member order, with the rows each holds.
    struct Range {
        int lo, hi, rows;
    };
    QList<Range> ranges;
    for (const auto &[socio, count] : members) {
        if (ranges.isEmpty() || ranges.last().rows >= batch_)
            ranges.push_back({socio, socio, 0});
        ranges.last().hi = socio;
        ranges.last().rows += count;
    }

    // The schedule rows of the batch being launched carry "L" inside its transaction only.
    const QString claimed = QStringLiteral(
        "FROM CLB_SOCIOSQUOTAS Q WHERE Q.ANO = :WANO AND Q.SOCIONRO BETWEEN :WLO AND :WHI AND Q.PROCESSADA = 'L'");
    const QString amount = QStringLiteral("ROUND(CAST(Q.VALOR_QUOTA AS NUMERIC), 2)");
    const QString days = db::dialect::daysBetween(db_, QStringLiteral("Q.DATA_VENCQUOTA"), QStringLiteral(":WHOJE"));

    int done = 0;
    int listed = 0;
    for (const Range &r : ranges)
        listed += r.rows;
    reportProgress(progress, 0, listed);
    db::StatementWatch watch(db_, [&stop] { return stopAsked(stop); });
    int readFrom = ranges.first().lo;   // the first member of the batch before, whose old entries are read again
    for (const Range &range : ranges) {
        const int from = range.lo, to = range.hi, inRange = range.rows;
        if (stopAsked(stop)) {
            total.stopped = true;
            return total;
        }
        for (int attempt = 0;; ++attempt) {
            LaunchResult r;
            try {
                db::Transaction tx(db_);
                const db::Params range{{QStringLiteral(":WANO"), ano}, {QStringLiteral(":WLO"), from}, {QStringLiteral(":WHI"), to}};
                db::Params claim = range;
                claim.insert(claim.end(), {{QStringLiteral(":WDATA"), d}, {QStringLiteral(":WTIPDOC"), kQuotaKind}, {QStringLiteral(":WDATEMI"), d}});
                // The members already charged on the date, looked for among the batch's own (the
                // launch's documents of the batches before it grow with every batch).
                claim.insert(claim.end(), {{QStringLiteral(":WMLO"), from}, {QStringLiteral(":WMHI"), to}});
                const int taken = int(db::run(db_,
                                           QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'L' WHERE ANO = :WANO AND SOCIONRO BETWEEN :WLO "
                                                          "AND :WHI AND PROCESSADA = 'N' AND DATA_QUOTA <= :WDATA "
                                                          "AND EXISTS (SELECT 1 FROM CLB_SOCIOS S WHERE S.CODIGO = CLB_SOCIOSQUOTAS.SOCIONRO AND S.ACTIVO = 'S') AND ")
                                               + db::dialect::keyNotAmong(db_, QStringLiteral("CLB_SOCIOSQUOTAS.SOCIONRO"), QStringLiteral("M.SOCIONRO"),
                                                                          QStringLiteral("CLB_CLICOBMAS M WHERE M.TIPDOC = :WTIPDOC AND M.DATEMI = :WDATEMI "
                                                                                         "AND M.SOCIONRO BETWEEN :WMLO AND :WMHI")),
                                           claim));
                r.taken = std::max(0, inRange - taken);
                if (taken > 0) {
                    const int first = nextDocumentNumber(db_, {kQuotaKind}, working_.year());
                    db::Params ins = range;
                    ins.insert(ins.end(), {{QStringLiteral(":WBASE"), first - 1},
                                           {QStringLiteral(":WTIPDOC"), kQuotaKind},
                                           {QStringLiteral(":WDATEMI"), d},
                                           {QStringLiteral(":WHOJE"), working_},
                                           {QStringLiteral(":WANOTXT"), ano},
                                           {QStringLiteral(":WPREST2"), instalments},
                                           {QStringLiteral(":WPREST2B"), instalments}});
                    try {
                        r.launched = int(db::run(db_,
                                              QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, "
                                                             "TOTPAG, DEBCRE, DATABERTURA, NROPAG, NRDIAS, SALDO, SVALAPAGAR, OBSERV, PENALIDADE, "
                                                             "PREST1, PREST2, NOTACRED, PRINTE) "
                                                             "SELECT Q.SOCIONRO, :WTIPDOC, :WBASE + ROW_NUMBER() OVER (ORDER BY Q.SOCIONRO, Q.PREST_QUOTA), "
                                                             ":WDATEMI, Q.DATA_VENCQUOTA, %1, %1, 'N', 'D', %2, 0, %3, %1, %1, "
                                                             "'Quota ' || :WANOTXT || ' - ' || %4 || '/' || :WPREST2, 'N', %4, :WPREST2B, 0, 'N' "
                                                             "%5 AND %1 > 0")
                                                  .arg(amount, db::dialect::serverNow(db_), days, db::dialect::castText(db_, QStringLiteral("Q.PREST_QUOTA")),
                                                       claimed),
                                              ins));
                    } catch (const db::DbError &e) {
                        if (e.kind != db::DbError::UniqueViolation)
                            throw;
                        throw AccountError(AccountError::NumberTaken, e.message, first);
                    }
                    r.zero = taken - r.launched;
                    if (r.launched > 0) {
                        r.firstNumber = first;
                        r.lastNumber = first + r.launched - 1;
                    }
                    if (afterDocuments_)
                        afterDocuments_();
                    // The amounts into the ageing rows, each in the bucket of its days, by relative updates
                    // (a member's row created at his first amount).
                    QStringList set, zeros, rounded;
                    for (int b = 0; b < kBucketCount; ++b) {
                        rounded << QStringLiteral("ROUND(CAST(B.%1 AS NUMERIC), 2)").arg(bucketColumn(bucketAt(b)));
                        set << QStringLiteral("%1 = ROUND(CAST(COALESCE(CLB_CLIVALCOB.%1, 0) + EXCLUDED.%1 AS NUMERIC), 2)")
                                   .arg(bucketColumn(bucketAt(b)));
                        zeros << bucketColumn(bucketAt(b));
                    }
                    db::Params up = range;
                    up.push_back({QStringLiteral(":WHOJE"), working_});
                    db::run(db_,
                             QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, %1, PREDAT) SELECT B.SOCIONRO, %7, 0 FROM (SELECT A.SOCIONRO, "
                                            "%2 FROM (SELECT Q.SOCIONRO, %3 AS DIAS, %4 AS VALOR %5 AND %4 > 0) A GROUP BY A.SOCIONRO) B "
                                            "WHERE TRUE ON CONFLICT (CODIGO) DO UPDATE SET %6")
                                 .arg(zeros.join(QStringLiteral(", ")), bucketSumsSql(QStringLiteral("A.DIAS"), QStringLiteral("A.VALOR")),
                                      days, amount, claimed, set.join(QStringLiteral(", ")), rounded.join(QStringLiteral(", "))),
                             up);
                    db::run(db_, QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S' WHERE ANO = :WANO AND SOCIONRO BETWEEN :WLO AND :WHI "
                                                 "AND PROCESSADA = 'L'"),
                             range);
                }
                tx.commit();
            } catch (const AccountError &e) {
                // Another workstation took numbers of this batch: it is rolled back; number it again.
                if (e.kind != AccountError::NumberTaken || attempt >= 20)
                    throw;
                continue;
            } catch (const db::DbError &) {
                // Broken off by a stop: the batch is rolled back, those before it stay.
                return brokenOff(watch, total);
            } catch (const Stopped &) {
                return stoppedAt(total);
            }
            total.launched += r.launched;
            total.taken += r.taken;
            total.zero += r.zero;
            if (!total.firstNumber)
                total.firstNumber = r.firstNumber;
            if (r.lastNumber)
                total.lastNumber = r.lastNumber;
            break;
        }
        done += inRange;
        reportProgress(progress, done, listed);
        // The old entries of its rows read past, and the batch before's again: an entry another
        // transaction still saw then is dead now.
        try {
            readPastLaunched(db_, ano, readFrom, to);
            readFrom = from;
        } catch (const db::DbError &) {
            return brokenOff(watch, total);
        } catch (const Stopped &) {
            return stoppedAt(total);
        }
    }
    return total;
}

} // namespace rz::members::accounts
