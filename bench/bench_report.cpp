// A listing of 20,000 members by category (groups of 40, about 1,000 pages) read with SQL from
// the member file on the backend of RZ_TEST_BACKEND (sqlite | pgsql), laid out and written to
// PDF. Figures, each with its goal:
// - reading the rows through a buffered dataset (the report's row source), beside reading the
//   same rows with a plain query;
// - the whole listing (reading, layout, PDF) and the peak memory of the run.
// Usage: rz_bench_report [output.pdf]. Exits 1 when a goal is missed.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include "bench/figures.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/pdf.h"
#include "platform/report/report.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::report;

namespace {

// Has to stay a multiple of 40 and at most 27,040: fill() makes Members / 40 categories, and two
// letters can name 26 × 26 = 676 of them. The goal labels in main() spell out 20,000 rows and
// 1,001 pages as text, so they don't follow a change here.
const int Members = 20000;

// The left joins keep a member who lacks a category, postal code or dues row. PREST_QUOTA = 1
// holds the dues to one instalment, so each member gives one row, as the count check in main()
// expects. Sorting by CATEGORIA first keeps together the rows of each group that declare() sets
// up.
const QString ListingSql = QStringLiteral(
    "SELECT S.CATEGORIA, C.DESIGNACAO AS CATNOME, S.CODIGO, S.NOMESOCIO, S.MORADA, S.CODPOSTAL, P.LOCALIDADE, "
    "S.DATAADMISSAO, Q.VALOR_QUOTA "
    "FROM CLB_SOCIOS S "
    "LEFT JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
    "LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = S.CODPOSTAL "
    "LEFT JOIN CLB_SOCIOSQUOTAS Q ON Q.ANO = :WANO AND Q.SOCIONRO = S.CODIGO AND Q.PREST_QUOTA = 1 "
    "WHERE S.ACTIVO = :WACTIVO "
    "ORDER BY S.CATEGORIA, S.CODIGO");

// Counts from 1, with the first letter moving on every 26 categories: 500 gives 499 / 26 = 19 and
// 499 % 26 = 5, so "TF". Above 676 the first letter would run past Z.
QString sigla(int category)   // 1 -> "AA", 27 -> "BA"
{
    return QString(QChar('A' + (category - 1) / 26)) + QChar('A' + (category - 1) % 26);
}

// Prepares the statement once and executes it n times, with bind called for i = 1 to n. bind
// should set every placeholder each time, as a value left alone carries over from the row before.
void run(const QSqlDatabase &d, const QString &sql, const std::function<void(QSqlQuery &, int)> &bind, int n)
{
    QSqlQuery q(d);
    q.prepare(sql);
    for (int i = 1; i <= n; ++i) {
        bind(q, i);
        if (!q.exec())
            throw db::DbError::from(q.lastError(), d);
    }
}

// 500 categories of 40 members, 1,000 postal codes, the year's first dues instalment of each member.
void fill(const QSqlDatabase &club)
{
    const QStringList towns{QStringLiteral("Lisboa"), QStringLiteral("Porto"), QStringLiteral("Braga"), QStringLiteral("Évora"),
                            QStringLiteral("Faro"), QStringLiteral("Coimbra")};
    // One transaction spans all 41,500 inserts; without it each would be committed by itself,
    // which is far slower. An insert that throws leaves before the commit.
    db::Transaction tx(club);
    run(club, QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO) VALUES (:C, :S, :D)"),
        [](QSqlQuery &q, int i) {
            q.bindValue(QStringLiteral(":C"), i);
            q.bindValue(QStringLiteral(":S"), sigla(i));
            q.bindValue(QStringLiteral(":D"), QStringLiteral("Categoria %1").arg(i, 3, 10, QLatin1Char('0')));
        },
        Members / 40);
    run(club, QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (:C, :P, :L)"),
        [&](QSqlQuery &q, int i) {
            q.bindValue(QStringLiteral(":C"), i);
            // The first part alone makes the code unique, since the second wraps: 999 gives
            // "1999-000" and 1000 gives "2000-001".
            q.bindValue(QStringLiteral(":P"), QStringLiteral("%1-%2").arg(1000 + i).arg(i % 999, 3, 10, QLatin1Char('0')));
            q.bindValue(QStringLiteral(":L"), towns[i % towns.size()]);
        },
        1000);
    run(club, QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, MORADA, CODPOSTAL, CATEGORIA, DATAADMISSAO, ACTIVO) "
                             "VALUES (:C, :N, :M, :P, :K, :A, 'S')"),
        [&](QSqlQuery &q, int i) {
            // Stays within 1 to 1000, the codes inserted above: member 999 gets 1000 and member
            // 1000 gets 1. The text bound to :P must be built exactly as in that insert, or the
            // join finds no town.
            const int pc = i % 1000 + 1;
            q.bindValue(QStringLiteral(":C"), i);
            q.bindValue(QStringLiteral(":N"), QStringLiteral("Sócio Número %1 da Silva Fernandes").arg(i));
            q.bindValue(QStringLiteral(":M"), QStringLiteral("Rua das Flores, %1 - %2º Esq.").arg(i % 300 + 1).arg(i % 9 + 1));
            q.bindValue(QStringLiteral(":P"), QStringLiteral("%1-%2").arg(1000 + pc).arg(pc % 999, 3, 10, QLatin1Char('0')));
            // Members 1 to 40 get category 1, 41 starts category 2, and 20,000 gives 19,999 / 40 +
            // 1 = 500, the last one inserted.
            q.bindValue(QStringLiteral(":K"), sigla((i - 1) / 40 + 1));
            q.bindValue(QStringLiteral(":A"), db::bindable(QDate(1980, 1, 1).addDays(i), club));
        },
        Members);
    // The year and instalment written here must match :WANO in both readings and the 1 in
    // ListingSql, otherwise the amounts come back null.
    run(club, QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, VALOR_QUOTA, PROCESSADA) "
                             "VALUES ('2026', :C, 1, :V, 'N')"),
        [](QSqlQuery &q, int i) {
            q.bindValue(QStringLiteral(":C"), i);
            // Seven amounts from 12.5 to 19.19, some with three decimals: i = 3 gives 15.845.
            q.bindValue(QStringLiteral(":V"), 12.5 + (i % 7) * 1.115);
        },
        Members);
    tx.commit();
    // Refreshes the planner's statistics once the rows are in, so that the joins are planned for
    // the real table sizes.
    db::execScript(club, {QStringLiteral("ANALYZE")});
}

// Shared by the timed reading and the listing, so both run the same query. CODIGO can serve as the
// row key because the joins give one row per member.
void openListing(Dataset &ds)
{
    ds.setSql(ListingSql);
    ds.setParam(QStringLiteral(":WANO"), QStringLiteral("2026"));
    ds.setParam(QStringLiteral(":WACTIVO"), QStringLiteral("S"));
    ds.setRowKey({QStringLiteral("CODIGO")});
    ds.open();
}

void declare(Report &r)
{
    r.setPaper(QPageSize::A4, QPageLayout::Landscape);
    r.setMargins(10, 10, 10, 8);
    // Read after the paper and margins are set, as it depends on both: 297 - 10 - 10 = 277, which
    // is also where the last column ends (240 + 37).
    const double w = r.contentWidth();
    Band &ph = r.pageHeader(16);
    ph.label({0, 0, w, 7}, r.title()).size(13).bold().center();
    ph.label({0, 9, 20, 5}, QStringLiteral("Nº")).bold().right();
    ph.label({24, 9, 90, 5}, QStringLiteral("Nome")).bold();
    ph.label({116, 9, 90, 5}, QStringLiteral("Morada")).bold();
    ph.label({210, 9, 25, 5}, QStringLiteral("Admissão")).bold();
    ph.label({240, 9, 37, 5}, QStringLiteral("Quota")).bold().right();
    ph.hline(15);
    Group &g = r.addGroup(QStringLiteral("CATEGORIA"));
    Band &gh = g.header(8);
    gh.box({0, 1, w, 6}, 0, QColor(230, 230, 230));
    gh.field({2, 1, 150, 6}, QStringLiteral("CATNOME")).bold();
    Band &gf = g.footer(8);
    gf.hline(0.5, 200, w);
    gf.label({150, 1.5, 80, 5}, QStringLiteral("Total da categoria")).bold().right();
    // The sum is looked up by name when the lambda runs, so addSum() can come later, but the two
    // spellings must agree.
    gf.money({240, 1.5, 37, 5}, [](const Context &c) { return c.sum(QStringLiteral("TOTCAT")); }).bold();
    // Holds two text lines, the second ending at 3.8 + 3.3 = 7.1. A category takes 8 + 40 × 7.8 +
    // 8 = 328 in height, more than one page, so changing this height can change the page count
    // named in the goal.
    Band &d = r.detail(7.8);
    d.field({0, 0.5, 20, 3.3}, QStringLiteral("CODIGO"), Format::Integer);
    d.field({24, 0.5, 90, 3.3}, QStringLiteral("NOMESOCIO"));
    d.field({116, 0.5, 90, 3.3}, QStringLiteral("MORADA"));
    d.expr({116, 3.8, 90, 3.3}, [](const Context &c) {
        return c.value(QStringLiteral("CODPOSTAL")).toString() + QLatin1Char(' ') + c.value(QStringLiteral("LOCALIDADE")).toString();
    });
    d.date({210, 0.5, 25, 3.3}, QStringLiteral("DATAADMISSAO"));
    d.money({240, 0.5, 37, 3.3}, QStringLiteral("VALOR_QUOTA"));
    // Starts again for each group at level 0, the only one added; TOTAL has no reset and runs over
    // the whole listing.
    r.addSum(QStringLiteral("TOTCAT"), QStringLiteral("VALOR_QUOTA"), Reset::Group, 0);
    r.addSum(QStringLiteral("TOTAL"), QStringLiteral("VALOR_QUOTA"));
    Band &s = r.summary(10);
    s.label({150, 2, 80, 5}, QStringLiteral("Total geral")).bold().right();
    s.money({240, 2, 37, 5}, [](const Context &c) { return c.sum(QStringLiteral("TOTAL")); }).bold();
    addStandardFooter(r);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. Offscreen
    // lets the run work without a display, and a value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::temp().filePath(QStringLiteral("rz_bench_report.pdf"));
    session::EmpNomSessao = QStringLiteral("Clube Recreativo de Velmorad");
    session::TextoRodape = QStringLiteral("Velmorad - Gestão de Clubes");
    try {
        test::TestDatabases dbs;
        const QSqlDatabase club = db::club();
        bench::printBackend(club);
        fill(club);

        // Reading the rows: a plain query, and the buffered dataset the listing runs over.
        int rawRows = 0, dsRows = 0;
        const double raw = bench::bestMs(3, [&] {
            QSqlQuery q(club);
            // Set before the query executes, so the driver need not keep earlier rows for
            // scrolling back.
            q.setForwardOnly(true);
            q.prepare(ListingSql);
            q.bindValue(QStringLiteral(":WANO"), QStringLiteral("2026"));
            q.bindValue(QStringLiteral(":WACTIVO"), QStringLiteral("S"));
            if (!q.exec())
                throw db::DbError::from(q.lastError(), club);
            rawRows = RowsSource::fromQuery(q)->rowCount();
        });
        const double read = bench::bestMs(3, [&] {
            // A new dataset for each run, so none starts with rows already buffered.
            Dataset ds(db::Club);
            openListing(ds);
            // Brings in the whole result while the clock is running, to match the plain query,
            // which also reads every row.
            ds.fetchAll();
            dsRows = ds.rowCount();
        });
        // The times can be compared only if both readings returned every member; a join that
        // dropped or repeated rows would show here too.
        if (rawRows != Members || dsRows != Members) {
            std::printf("rows read: plain query %d, dataset %d, expected %d\n", rawRows, dsRows, Members);
            return 1;
        }
        bench::ratioAtMost(QStringLiteral("20,000 rows read through the dataset (ms)"), read, raw, "ms", 2.0,
                           QStringLiteral("plain query"));

        // The listing.
        QElapsedTimer total;
        // Covers opening the dataset, declaring the report, layout and PDF, while t below times
        // the last two separately.
        total.start();
        // Declared before the report that uses it as its source, so it is destroyed after it.
        Dataset ds(db::Club);
        openListing(ds);
        Report r(QStringLiteral("Listagem de Sócios por Categoria"));
        declare(r);
        r.setSource(ds);
        QElapsedTimer t;
        t.start();
        // The rows were not fetched beforehand, so this time includes reading them as well as
        // placing them.
        const Document doc = r.layout();
        const qint64 layoutMs = t.elapsed();
        t.restart();
        QString error;
        if (!writePdf(doc, out, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const qint64 pdfMs = t.elapsed();
        // Taken before the file size is looked up and the figures printed, which keeps both out of
        // the total.
        const double totalMs = total.elapsed();
        std::printf("(%d rows, %d pages, %s: %lld KiB; reading and layout %lld ms, PDF %lld ms)\n", int(ds.rowCount()),
                    int(doc.pageCount()), qPrintable(out), QFileInfo(out).size() / 1024, layoutMs, pdfMs);
        bench::atMost(QStringLiteral("listing of 20,000 rows, 1,001 pages, to PDF (ms)"), totalMs, "ms", 4000);
        bench::atMost(QStringLiteral("peak memory allocated by the run (MB)"), bench::memory().allocatedPeakMb(), "MB", 100);
        bench::printMemory();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "failed: %s\n", e.what());
        return 1;
    }
    return bench::finish();
}
