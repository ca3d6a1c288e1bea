#include "saft_export.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlQuery>
#include <atomic>
#include <memory>

#include "platform/core/apart.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/settings.h"
#include "platform/core/snapshot.h"
#include "platform/core/statement_watch.h"
#include "platform/core/thread_connections.h"
#include "platform/core/worker_gauge.h"
#include "platform/core/write_behind.h"
#include "commercial/sales/rules/prints/period_documents.h"
#include "saft_run.h"
#include "saft_writer.h"

namespace rz::commercial::saft {

namespace {

// What a run's reads and lines own: a run on the worker that the screen stops is left to end
// there (its statement cancelled, its rows let go, its parts dropped) and holds these with it.
struct ExportWork {
    Company company;
    Period period;
    QDate today;
    std::function<void()> afterTotals;
    Writer w;
    rz::WorkerGauge gauge;   // the worker's last step, for the screen's thread to show
    QString failed;
    QStringList warnings;
    qint64 documents = 0, lines = 0;
};

// The file's reads and lines, made on the thread this runs on with that thread's connection to
// the club database, in one snapshot. `stop` and `progress` are that thread's own.
void makeLines(ExportWork &work, const StopAsked &stop, const Progress &progress)
{
    const QSqlDatabase club = rz::db::club();
    detail::Run run(club, work.company, work.period, work.today, work.afterTotals, progress, stop);
    try {
        // One consistent read: the header's totals and counts agree with the documents written.
        // The period's checks and totals are statements over the whole period: a stop is heard
        // while they run too.
        rz::db::ReadSnapshot snapshot(club);
        rz::db::StatementWatch watch(club, [&stop] { return stopAsked(stop); });
        try {
            work.failed = run.write(work.w);
        } catch (const rz::db::DbError &) {
            watch.throwIfStopped();
            throw;
        }
    } catch (const rz::db::DbError &e) {
        work.failed = e.message;
    }
    work.warnings = run.warnings();
    work.lines = run.lines();
    work.documents = run.documents();
}

} // namespace

QString Export::loadCompany(int number, Company *company)
{
    QSqlQuery q = rz::db::exec(rz::db::general(), QStringLiteral(
        "SELECT EMPNRO, NIF, NOME, NOME_SOCIAL, MORADA1, MORADA2, LOCALIDADE, CODPOSTAL, WEBPAGE "
        "FROM EMPRESAS WHERE EMPNRO = :N"), {{QStringLiteral(":N"), number}});
    const rz::db::Columns col(q);
    if (!q.next())
        return tr("Empresa %1 Inexistente ...").arg(number);
    Company c;
    c.number = q.value(0).toInt();
    c.nif = q.value(1).toString().trimmed();
    c.name = q.value(2).toString();
    c.socialName = q.value(3).toString();
    c.address1 = q.value(4).toString();
    c.address2 = q.value(5).toString();
    c.locality = col["LOCALIDADE"].toString();
    c.postalCode = col["CODPOSTAL"].toString().trimmed();
    c.webPage = col["WEBPAGE"].toString();
    q.finish();
    if (c.nif.isEmpty())
        return tr("NºIdentificação Fiscal da Empresa não definido ...");
    if (c.name.trimmed().isEmpty())
        return tr("Nome da Empresa não definido ...");
    if (c.address1.trimmed().isEmpty())
        return tr("Morada da Empresa não definida ...");
    if (c.locality.trimmed().isEmpty())
        return tr("Localidade Empresa não definida ...");
    if (c.postalCode.isEmpty())
        return tr("Codigo Postal Empresa não definido ...");
    // The tax number names the file and the postal code must be a Portuguese one.
    static const QRegularExpression nine(QStringLiteral("^[1-9][0-9]{8}$"));
    if (!nine.match(c.nif).hasMatch())
        return tr("NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...");
    static const QRegularExpression postal(QStringLiteral("^[0-9]{4}-[0-9]{3}$"));
    if (!postal.match(c.postalCode).hasMatch())
        return tr("Codigo Postal Empresa inválido (0000-000) ...");
    if (company)
        *company = c;
    return {};
}

PeriodCheck Export::checkPeriod(const QDate &start, const QDate &end)
{
    if (!start.isValid())
        return {tr("Insira a Data Início ..."), PeriodField::Start};
    if (!end.isValid())
        return {tr("Insira a Data Fim ..."), PeriodField::End};
    if (start > end)
        return {tr("Limite de Datas Inválido ..."), PeriodField::Start};
    if (start.year() != end.year())
        return {tr("Escolha datas dentro do mesmo ano ..."), PeriodField::Start};
    if (start.year() < 2010)
        return {tr("Esta versão do SAF-T_PT não se destina a anos anteriores a 2010 ..."), PeriodField::Start};
    return {};
}

QString Export::baseName(const Company &company, const Period &period)
{
    static const QRegularExpression nine(QStringLiteral("^[1-9][0-9]{8}$"));
    if (!nine.match(company.nif).hasMatch() || !period.start.isValid() || !period.end.isValid())
        return {};
    const QDate &a = period.start, &b = period.end;
    const bool wholeYear = a.month() == 1 && a.day() == 1 && b.month() == 12 && b.day() == 31;
    if (wholeYear && !period.partial)
        return company.nif + QLatin1Char('_') + period.fiscalYear();
    // A period that starts on 1 January is named by its end; any other by its start and end, so
    // that a month's file never replaces the year's or another period's.
    if (a.month() == 1 && a.day() == 1)
        return company.nif + QStringLiteral("_%1_%2_%3").arg(b.year()).arg(b.month()).arg(b.day());
    return company.nif + QStringLiteral("_%1_%2_%3_%4_%5").arg(b.year()).arg(a.month()).arg(a.day()).arg(b.month()).arg(b.day());
}

QString Export::folder()
{
    return rz::folderPath(QStringLiteral("C:\\Velmorad\\Xml\\"));
}

QString Export::finishInterrupted(const QString &folder)
{
    const QString failed = finishInterruptedSwitches(folder);
    if (failed.isEmpty())
        return {};
    return tr("Não foi possível concluir a exportação interrompida na pasta %1 : %2").arg(QDir::toNativeSeparators(folder), failed);
}

Export::Result Export::run(const Company &company, const Period &period, const QString &folder, const QDate &today,
                           const std::function<void()> &afterTotals, const Progress &progress, const StopAsked &stop)
{
    Result r;
    const PeriodCheck check = checkPeriod(period.start, period.end);
    if (!check.ok()) {
        r.message = check.message;
        return r;
    }
    const QString base = baseName(company, period);
    if (base.isEmpty()) {
        r.message = tr("NºIdentificação Fiscal da Empresa inválido (nove algarismos) ...");
        return r;
    }
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        r.message = tr("Não foi possível criar a pasta %1 ...").arg(QDir::toNativeSeparators(folder));
        return r;
    }
    const QString basePath = dir.filePath(base);
    // What an interrupted run left is finished first: the folder holds whole pairs only. Its
    // renames wait for the disk: behind the screen, which keeps its turns.
    reportProgress(progress, 0, 0);
    // A "Parar" meanwhile is not taken: the renames go to their end.
    rz::Apart apart;
    apart.run([&r, &folder](const std::atomic_bool &) { r.message = finishInterrupted(folder); },
              [&stop] { stopAsked(stop); return false; });
    if (!r.message.isEmpty())
        return r;
    const auto work = std::make_shared<ExportWork>();
    work->company = company;
    work->period = period;
    work->today = today;
    work->afterTotals = afterTotals;
    Writer &w = work->w;
    const std::function<bool()> asked = [&stop] { return stopAsked(stop); };
    if (!w.open(basePath, asked)) {
        r.message = tr("Não foi possível escrever o ficheiro %1 : %2").arg(basePath + QStringLiteral(".txt"), w.errorString());
        return r;
    }
    // A screen's run (one that may stop) reads and writes its lines on the worker, on a
    // connection of its own to the club database and in one snapshot there: a read may wait for
    // database pages from a busy disk, where no statement watch ticks, and the screen's thread
    // only turns the loop, shows the gauge the worker last gave and passes "Parar" on. A stop
    // gives the screen back at once: the worker ends the read, drops the parts and closes its
    // connection on its own, the earlier pair untouched. Without a stop question (tests,
    // commands) the run is made here, on this thread's connection.
    const bool onWorker = bool(stop) && rz::db::isProgramDatabase(rz::db::Club);
    reportProgress(progress, 0, 0);
    try {
        apart.runLeavingOnStop(
            [work, onWorker, stop, progress](const std::atomic_bool &halt) {
                if (!onWorker) {
                    makeLines(*work, stop, progress);
                    return;
                }
                // The lines that wait for the disk ask the worker's own question; the closing,
                // back on the screen's thread, asks the screen's.
                const StopAsked stopHere = [&halt] { return halt.load(); };
                work->w.askWhileWaiting(stopHere);
                try {
                    makeLines(*work, stopHere, work->gauge.progress());
                } catch (...) {
                    // Stopped: the screen has gone on; nothing of the run stays.
                    if (halt)
                        work->w.cancel();
                    throw;
                }
                if (halt)
                    work->w.cancel();
            },
            onWorker ? work->gauge.turn(progress, asked) : std::function<bool()>());
        // The worker's last step, shown before the closing's.
        work->gauge.show(progress);
    } catch (const Stopped &) {
        // A run made here drops its parts now; one on the worker drops them there.
        if (!onWorker)
            w.cancel();
        r.stopped = true;
        r.message = tr("Exportação interrompida: nenhum ficheiro foi gravado ...");
        return r;
    }
    // The worker closes its connection and ends on its own while the disk takes the files.
    apart.letGo();
    const QString failed = work->failed;
    const qint64 documents = work->documents;
    if (!failed.isEmpty()) {
        w.cancel();
        r.message = failed;
        return r;
    }
    // The disk takes a busy year's files for seconds: the gauge stays full, the screen lives and
    // a stop is heard.
    const auto waiting = [&progress, &stop, documents] {
        reportProgress(progress, int(documents), int(documents));
        return stopAsked(stop);
    };
    if (!w.commit(waiting)) {
        if (w.stopped()) {
            r.stopped = true;
            r.message = tr("Exportação interrompida: nenhum ficheiro foi gravado ...");
            return r;
        }
        r.message = tr("Não foi possível escrever o ficheiro %1 : %2").arg(basePath + QStringLiteral(".txt"), w.errorString());
        return r;
    }
    r.ok = true;
    r.xmlPath = basePath + QStringLiteral(".XML");
    r.warnings = work->warnings;
    r.documents = documents;
    r.lines = work->lines;
    return r;
}

} // namespace rz::commercial::saft
