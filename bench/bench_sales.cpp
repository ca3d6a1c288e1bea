// Sales documents on a synthetic shop: 2,000 articles, 5,000 customers and ten years of
// RZ_BENCH_DOCS documents a year (100,000 by default) with five lines each, every line with its
// stock movement; one article carries 20,000 movements in the working year. Beside the raw SQL
// that does the same writes on the same backend:
// - saving a line with its stock movement (goal 20 ms);
// - closing a 20-line invoice with its customer-account posting (goal 50 ms);
// - a back-dated line on the article with 20,000 movements, re-valuing its year (goal 1 s), beside
//   one set-based update of the same movements;
// - the sales journal printed for a month (its documents, VAT rows and lines read, its pages laid
//   out), beside a plain read of the same rows grouped as the journal shows them (goal 2x); its
//   screen's "Imprimir" pressed on the month's list: the preview's first page shown (goal 1.5 s)
//   and its pages all laid out while it shows (goal 2x),
//   and the memory the run takes, previewed (the documents and pages spooled to a temporary
//   file) and laid out at once. The plain read runs first, so that both find the database's
//   pages in its cache and SQLite's page cache (16 MB at most) is full before the memory is
//   measured.
//   RZ_BENCH_MONTH_DOCS adds that many invoices to the printed month (a busy shop's month).
//   RZ_BENCH_ONLY=journal runs the journal alone, RZ_BENCH_ONLY=replay the back-dated line's replay alone.
// Exits 1 when a goal is missed.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSqlQuery>
#include <dlfcn.h>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/screens/prints/sales_journal.h"
#include "platform/core/session.h"
#include "platform/report/page_view.h"
#include "platform/report/preview.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kWorking(2026, 12, 14);
const int kArticles = 2000, kCustomers = 5000, kYears = 10, kBusyMovements = 20000;
const QString kBusy = QStringLiteral("BUSY");

QString series(const QSqlDatabase &db, int n)
{
    return db::isSqlite(db) ? QStringLiteral("(WITH RECURSIVE R(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM R WHERE I < %1) SELECT I FROM R) S")
                                  .arg(n)
                            : QStringLiteral("generate_series(1, %1) AS S(I)").arg(n);
}

QString dayOf(const QSqlDatabase &db, int year, const QString &dayExpr)
{
    return db::isSqlite(db) ? QStringLiteral("date('%1-01-01', '+' || (%2) || ' days')").arg(year).arg(dayExpr)
                            : QStringLiteral("(DATE '%1-01-01' + (%2))").arg(year).arg(dayExpr);
}

void run(const QSqlDatabase &db, const QString &sql) { db::exec(db, sql); }

// Whether a page's paper in a picture of the preview holds more than white: the page was painted.
bool printedOn(const QImage &shown, const QRect &page)
{
    const QRect paper = page.adjusted(2, 2, -2, -2).intersected(shown.rect());
    for (int y = paper.top(); y <= paper.bottom(); ++y)
        for (int x = paper.left(); x <= paper.right(); ++x)
            if (shown.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

void build(const QSqlDatabase &db, int docsPerYear)
{
    db::Transaction tx(db);
    run(db, "INSERT INTO PARGER (ANO, STOCKS, STK_PRODUTOS, CALCULOPMC, TESOURARIA, TIPOCUSTO, TRSCODFACTURA, TRSCODVDINHEIRO, "
            "TRSCODNCREDITO, PRC_DECIMAIS, IRS_PERC) VALUES ('2026', 'S', 'S', '1', 'S', '2', 51, 51, 52, 2, 0)");
    run(db, "INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO) VALUES ('2026', 1, 2)");
    run(db, "INSERT INTO STKPARGER (ANO) VALUES ('2026')");
    run(db, "INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'D', 'S', 'S'), "
            "(2, 'Nota Credito', 'NC', 'C', 'S', 'N')");
    run(db, "INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', '30 dias', 2)");
    run(db, "INSERT INTO IVA (CODIGO, PRCIVA, TIPO, MERCADO) VALUES (1, 23, 'NOR', 'N'), (2, 13, 'INT', 'N'), (3, 6, 'RED', 'N'), "
            "(4, 0, 'ISE', 'N')");
    run(db, "INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N')");
    run(db, "INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('BENCH', 1)");
    run(db, "INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
            "(51, 'Venda', 'VENDA', '3', 'S', 'S', 'N', 'N'), (52, 'Devolucao', 'DEVOL', '3', 'E', 'S', 'N', 'N'), "
            "(53, 'Compra', 'COMPRA', '1', 'E', 'S', 'S', 'N')");
    run(db, "INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) SELECT S.I, 'CLIENTE ' || S.I, 'C' || S.I, 1 FROM " + series(db, kCustomers));
    run(db, "INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, EXIQTD, "
            "EXIVAL) SELECT 'A' || S.I, 'ARTIGO ' || S.I, '2', 'F', 1, 10, 5, 5, 5, 100000, 500000 FROM " + series(db, kArticles));
    run(db, "INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, EXIQTD, "
            "EXIVAL) VALUES ('BUSY', 'MUITO VENDIDO', '2', 'F', 1, 10, 5, 5, 5, 100000, 500000)");
    run(db, "INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) SELECT CODIGO, '2026', 1, 100000, 500000, "
            "100000, 500000 FROM ARTIGOSCLS");
    run(db, "INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) SELECT CODIGO, '2026', 100000, 500000, 5, 5 FROM ARTIGOSCLS");
    for (int y = kWorking.year() - kYears + 1; y <= kWorking.year(); ++y) {
        const QString ano = QString::number(y);
        const int days = y == kWorking.year() ? kWorking.dayOfYear() - 1 : 364;
        const QString day = QStringLiteral("(S.I * %1 / %2)").arg(days).arg(docsPerYear);
        run(db, QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, DATEMI, CLINRO, CLINOM, CNDPGT, ISEIVA, CODPRC, "
                               "VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, ANO, MES, STKDOCNRO, ACTCOB, TIPFAC, CANC, "
                               "UTILIZADOR, IRS_VALOR) SELECT '1', 1 + (S.I - 1) / 99999, %1 * 100000 + 1 + (S.I - 1) % 99999, S.I, %2, "
                               "1 + S.I % %3, 'CLIENTE', 1, 'N', '1', 50, 0, 50, 0, 11.5, 61.5, '%1', 1, %1 * 1000000 + S.I, 'S', "
                               "'N', 'N', 'BENCH', 0 FROM %4")
                    .arg(ano, dayOf(db, y, day)).arg(kCustomers).arg(series(db, docsPerYear)));
        run(db, QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, TIPOARTIGO, DESIGNACAO, ARMAZEM, "
                               "PRECOVENDA, QUANTID, PRCDESC, CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, STKDOCNRO, STKDETAIL, CANC, "
                               "PRCCUSTO, LUCROBRUTO, VAL_VENDA) SELECT M.TIPDOC, M.SERIE, M.DOCNRO, L.I, 'A', 'A' || (1 + (M.SEQ_SERIE * 7 + "
                               "L.I) % %1), '2', 'ARTIGO', 1, 10, 1, 0, 1, 23, 10, 10, M.STKDOCNRO, L.I, 'N', 5, 5, 10 FROM FACMOVIM M, "
                               "(SELECT 1 AS I UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) L "
                               "WHERE M.ANO = '%2'")
                    .arg(kArticles).arg(ano));
        run(db, QStringLiteral("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, "
                               "QUANTIDADE, PRECO, VALOR, EXIQTD, EXIVAL, PMC, PUE, ARMNRO_1, TRSDESCRI, DOCAUXTIPDOC, DOCAUXDOCNRO, "
                               "DOCAUXDATA, CLINRO, UTIL) SELECT D.STKDOCNRO, M.DATEMI, 'S', D.DETAIL, D.ARTIGO, M.SEQ_SERIE, 0, '%1', "
                               "CASE WHEN M.MES < 10 THEN '0' ELSE '' END || M.MES, 51, 'SAI', 1, 5, 5, 100000, 500000, 5, 5, 1, 'VENDA', "
                               "'1', M.DOCNRO, M.DATEMI, M.CLINRO, 'BENCH' FROM FACMOVIM M JOIN FACMOVDET D ON D.TIPDOC = M.TIPDOC AND "
                               "D.SERIE = M.SERIE AND D.DOCNRO = M.DOCNRO WHERE M.ANO = '%1'")
                    .arg(ano));
    }
    // The busy article: 20,000 sales spread over the working year.
    run(db, QStringLiteral("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, "
                           "QUANTIDADE, PRECO, VALOR, EXIQTD, EXIVAL, PMC, PUE, ARMNRO_1, TRSDESCRI, CLINRO, UTIL) SELECT 900000000 + S.I, "
                           "%1, 'S', 1, 'BUSY', 1, 0, '2026', '01', 51, 'SAI', 1, 5, 5, 0, 0, 5, 5, 1, 'VENDA', 1, 'BENCH' FROM %2")
                .arg(dayOf(db, 2026, QStringLiteral("30 + S.I * 300 / %1").arg(kBusyMovements)), series(db, kBusyMovements)));
    tx.commit();
    // Replayed once so that its stored balances are those of a replay.
    StockEngine(db, QStringLiteral("1"), QStringLiteral("S")).revalueYear(kBusy, 2026);
    db::execScript(db, {QStringLiteral("ANALYZE")});
}

// The printed month made busier: `extra` invoices more in November (series 8) with their five
// lines each, for the journal of a busy shop's month without ten years of such months.
void growMonth(const QSqlDatabase &db, int extra)
{
    db::Transaction tx(db);
    run(db, QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, DATEMI, CLINRO, CLINOM, CNDPGT, ISEIVA, CODPRC, VALMERC, "
                           "VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, ANO, MES, STKDOCNRO, ACTCOB, TIPFAC, CANC, UTILIZADOR, IRS_VALOR) "
                           "SELECT '1', 8, 202600000 + S.I, S.I, %1, 1 + S.I % %2, 'CLIENTE', 1, 'N', '1', 50, 0, 50, 0, 11.5, 61.5, '2026', 11, "
                           "800000000 + S.I, 'S', 'N', 'N', 'BENCH', 0 FROM %3")
                .arg(dayOf(db, 2026, QStringLiteral("304 + S.I %  30"))).arg(kCustomers).arg(series(db, extra)));
    run(db, QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, TIPOARTIGO, DESIGNACAO, ARMAZEM, PRECOVENDA, "
                           "QUANTID, PRCDESC, CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, STKDOCNRO, STKDETAIL, CANC, PRCCUSTO, LUCROBRUTO, "
                           "VAL_VENDA) SELECT M.TIPDOC, M.SERIE, M.DOCNRO, L.I, 'A', 'A' || (1 + (M.SEQ_SERIE * 7 + L.I) % %1), '2', 'ARTIGO', "
                           "1, 10, 1, 0, 1, 23, 10, 10, M.STKDOCNRO, L.I, 'N', 5, 5, 10 FROM FACMOVIM M, (SELECT 1 AS I UNION ALL SELECT 2 "
                           "UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5) L WHERE M.SERIE = 8 AND M.ANO = '2026'")
                .arg(kArticles));
    tx.commit();
    db::execScript(db, {QStringLiteral("ANALYZE")});
}

DocKey newInvoice(const QSqlDatabase &db, const QDate &date)
{
    SalesNumbering n(db, QStringLiteral("2026"));
    const AcceptResult r = n.accept(QStringLiteral("1"), 9, n.propose(QStringLiteral("1"), 9).docnro, date);
    if (!r.ok())
        throw std::runtime_error("number");
    StockEngine stock(db, QStringLiteral("1"), QStringLiteral("S"));
    // Back-dated on purpose (the date order is not what is measured): dated at the year's end
    // through the rules, then given its date.
    n.setDate(r.key, QDate(2026, 12, 31), &stock);
    db::exec(db, QStringLiteral("UPDATE FACMOVIM SET DATEMI = :DT, CLINRO = 17, CLINOM = 'CLIENTE 17', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' "
                                "WHERE TIPDOC = :T AND SERIE = :S AND DOCNRO = :D"),
             {{QStringLiteral(":DT"), date}, {QStringLiteral(":T"), r.key.tipdoc}, {QStringLiteral(":S"), r.key.serie}, {QStringLiteral(":D"), r.key.docnro}});
    return r.key;
}

SalesLine line(const QString &artigo)
{
    SalesLine l;
    l.artigo = artigo;
    l.designacao = artigo;
    l.quantid = 2;
    l.precovenda = Money8::fromDouble(10.5);
    l.prcdesc = 5;
    l.codiva = 1;
    l.prciva = 23;
    l.armazem = 1;
    return l;
}

// The statements of a line save written plainly: the line, the article's stock, the warehouse row,
// the movement, the VAT rows and the header totals.
void rawLineSave(const QSqlDatabase &db, const DocKey &k, int detail, const QString &artigo, int stkdoc)
{
    const db::Params key{{QStringLiteral(":T"), k.tipdoc}, {QStringLiteral(":S"), k.serie}, {QStringLiteral(":D"), k.docnro}};
    db::Transaction tx(db);
    db::Params p = key;
    p.insert(p.end(), {{QStringLiteral(":E"), detail}, {QStringLiteral(":A"), artigo}});
    db::exec(db, QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, QUANTID, PRECOVENDA, PRCIVA, CODIVA, "
                                "VALLIQUIDO, CANC) VALUES (:T, :S, :D, :E, 'A', :A, 2, 10.5, 23, 1, 19.95, 'N')"), p);
    db::exec(db, QStringLiteral("SELECT EXIQTD, EXIVAL, PMCUSTO FROM ARTIGOSCLS WHERE CODIGO = :A") + db::dialect::forUpdate(db),
             {{QStringLiteral(":A"), artigo}});
    db::exec(db, QStringLiteral("UPDATE ARTIGOSCLS SET EXIQTD = EXIQTD - 2, EXIVAL = EXIVAL - 10 WHERE CODIGO = :A"), {{QStringLiteral(":A"), artigo}});
    db::exec(db, QStringLiteral("UPDATE STKARTGARMZ SET EXIQTD = EXIQTD - 2, EXIVAL = EXIVAL - 10 WHERE ARTIGO = :A AND ANO = '2026' AND CODIGO = 1"),
             {{QStringLiteral(":A"), artigo}});
    db::exec(db, QStringLiteral("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ANO, MES, TRSCOD, QUANTIDADE) "
                                "VALUES (:W, :M, 'S', :E, :A, 1, '2026', '12', 51, 2)"),
             {{QStringLiteral(":W"), stkdoc}, {QStringLiteral(":M"), kWorking}, {QStringLiteral(":E"), detail}, {QStringLiteral(":A"), artigo}});
    db::exec(db, QStringLiteral("UPDATE FACMOVIMIVADET SET VALINCID = VALINCID + 19.95, VALTOTIVA = VALTOTIVA + 4.5885 WHERE TIPDOC = :T "
                                "AND SERIE = :S AND DOCNRO = :D AND CODIVA = 1"), key);
    db::exec(db, QStringLiteral("UPDATE FACMOVIM SET VALMERC = VALMERC + 21, VALDESC = VALDESC + 1.05, VALIVA = VALIVA + 4.5885 "
                                "WHERE TIPDOC = :T AND SERIE = :S AND DOCNRO = :D"), key);
    tx.commit();
}

// The most memory SQLite held at once since the last call (its sorts and caches), in MB, or 0
// when its library is not loaded: read from the library the database driver loaded, so that
// the journal's own memory can be told from what the database engine takes to sort its rows
// (as much as the connection's cache size, 16 MB) inside the same process.
double sqlitePeakMb()
{
    static const auto highwater = [] {
        void *lib = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        return lib ? reinterpret_cast<long long (*)(int)>(dlsym(lib, "sqlite3_memory_highwater")) : nullptr;
    }();
    return highwater ? double(highwater(1)) / (1024.0 * 1024.0) : 0.0;
}

// The sales journal of November printed: what "Imprimir" does before the preview shows.
void journal(const QSqlDatabase &db)
{
    JournalSelection s;
    s.firstCustomer = 0;
    s.lastCustomer = 99999999;
    s.firstDate = QDate(2026, 11, 1);
    s.lastDate = QDate(2026, 11, 30);
    const int documents = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM FACMOVIM WHERE DATEMI >= :A AND DATEMI < :B"),
                                     {{QStringLiteral(":A"), s.firstDate}, {QStringLiteral(":B"), s.lastDate.addDays(1)}})
                              .toInt();
    // The same rows read plainly: the documents in the journal's order, their VAT rows and their
    // lines by type and article kind, grouped by the database.
    const db::Params p{{QStringLiteral(":A"), s.firstDate}, {QStringLiteral(":B"), s.lastDate.addDays(1)}};
    const double rawMs = bench::bestMs(3, [&] {
        for (const char *sql : {"SELECT TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT, CANC "
                                "FROM FACMOVIM WHERE DATEMI >= :A AND DATEMI < :B ORDER BY TIPDOC, SERIE, DOCNRO",
                                "SELECT M.TIPDOC, V.CODIVA, V.TAXIVA, SUM(V.VALINCID), SUM(V.VALTOTIVA) FROM FACMOVIMIVADET V JOIN FACMOVIM M "
                                "ON M.TIPDOC = V.TIPDOC AND M.SERIE = V.SERIE AND M.DOCNRO = V.DOCNRO WHERE M.DATEMI >= :A AND M.DATEMI < :B "
                                "GROUP BY M.TIPDOC, V.CODIVA, V.TAXIVA",
                                "SELECT M.TIPDOC, A.TIPOARTIGO, SUM(L.VALILIQUIDO), SUM(L.VALLIQUIDO), SUM(L.VALLIQUIDO * L.PRCIVA) FROM FACMOVDET L "
                                "JOIN FACMOVIM M ON M.TIPDOC = L.TIPDOC AND M.SERIE = L.SERIE AND M.DOCNRO = L.DOCNRO LEFT JOIN ARTIGOSCLS A "
                                "ON A.CODIGO = L.ARTIGO WHERE M.DATEMI >= :A AND M.DATEMI < :B GROUP BY M.TIPDOC, A.TIPOARTIGO"}) {
            QSqlQuery q = db::exec(db, QString::fromLatin1(sql), p);
            while (q.next()) {
            }
        }
    });
    // "Imprimir" on the screen as the user presses it, the month typed and its list shown (as
    // leaving the last date does): the rows read, then the preview, which shows its first page as
    // soon as it is laid out (painted here) and lays out the rest while it shows.
    SalesJournalScreen screen;
    screen.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    screen.findChild<QLineEdit *>(QStringLiteral("Edit_Data1"))->setText(s.firstDate.toString(QStringLiteral("dd/MM/yyyy")));
    screen.findChild<QLineEdit *>(QStringLiteral("Edit_Data2"))->setText(s.lastDate.toString(QStringLiteral("dd/MM/yyyy")));
    const double listMs = bench::bestMs(3, [&] { screen.rebuildList(); });
    double firstMs = -1, wholeMs = -1;
    bool painted = false;
    QElapsedTimer t;
    journalPreview = [&](report::Report &r) {
        report::PreviewDialog dlg(r);
        dlg.start();
        dlg.show();
        const QImage shown = dlg.view()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);   // page 1 painted
        const double first = t.nsecsElapsed() / 1e6;
        painted = printedOn(shown, dlg.view()->pageRect(1));
        bench::waitLaidOut(dlg);
        const double whole = t.nsecsElapsed() / 1e6;
        dlg.reject();
        firstMs = firstMs < 0 ? first : std::min(firstMs, first);
        wholeMs = wholeMs < 0 ? whole : std::min(wholeMs, whole);
        return true;
    };
    // The memory of the preview with every page laid out (the pages it keeps, packed).
    bench::memory().reset();
    const double previewBefore = bench::memory().allocatedNowMb();
    sqlitePeakMb();
    double previewPeak = 0, freeze = 0;
    for (int run = 0; run < 3; ++run) {
        bench::FreezeGauge gauge;
        t.start();
        gauge.start();
        if (!screen.print())
            std::printf("sales journal: the screen printed nothing\n");
        freeze = std::max(freeze, gauge.stop());
        previewPeak = std::max(previewPeak, bench::memory().allocatedPeakMb() - previewBefore);
    }
    // "Parar" on the gauge of the reads, a while into them, to the screen usable again.
    bool previewed = false;
    journalPreview = [&previewed](report::Report &) { return previewed = true; };
    const bench::StopFigures stop = bench::stopRuns(&screen, screen.objectName(), 150, [&screen] { screen.print(); });
    journalPreview = nullptr;
    const double sqlitePeak = sqlitePeakMb();
    // The journal laid out at once (a direct print or a PDF), its memory apart.
    int pages = 0;
    bench::memory().reset();
    const double before = bench::memory().allocatedNowMb();
    const double printMs = bench::bestMs(3, [&] { pages = salesJournalReport(db, s)->layout().pageCount(); });
    const double peak = bench::memory().allocatedPeakMb() - before;
    bench::ratioAtMost(QStringLiteral("sales journal of a month printed (%1 documents, %2 pages)").arg(documents).arg(pages), printMs, rawMs,
                       "ms", 2, QStringLiteral("plain grouped read"));
    if (!painted)
        std::printf("sales journal: the preview painted no page\n");
    bench::atMost(QStringLiteral("sales journal: \"Imprimir\" to its preview's first page"), firstMs, "ms", 1500, rawMs,
                  QStringLiteral("plain grouped read"));
    bench::ratioAtMost(QStringLiteral("sales journal: its preview's pages all laid out"), wholeMs, rawMs, "ms", 2,
                       QStringLiteral("plain grouped read"));
    bench::atMost(QStringLiteral("sales journal: \"Imprimir\" to every page, longest freeze"), freeze, "ms", 200);
    if (!stop.pressed())
        std::printf("sales journal: the reads ended before \"Parar\" was pressed\n");
    else
        bench::atMost(QStringLiteral("sales journal: \"Parar\" to the screen usable%1 (longest freeze %2 ms)")
                          .arg(previewed ? QStringLiteral(", once previewed anyway") : QString(), bench::num(stop.freezeMs)),
                      stop.toUsableMs, "ms", 1000);
    std::printf("%-58s %8s ms (not a goal)\n", "sales journal: its screen's list of the month shown", qPrintable(bench::num(listMs)));
    // Where the time goes: the rows read and the journal's lines made, no page laid out.
    const double readMs = bench::bestMs(3, [&] { salesJournalReport(db, s); });
    std::printf("%-58s %8s ms (not a goal)\n", "sales journal: its rows read alone", qPrintable(bench::num(readMs)));
    std::printf("%-58s %8s MB (%.2f KB a document)\n", "sales journal: memory at its peak, previewed", qPrintable(bench::num(previewPeak)),
                documents > 0 ? previewPeak * 1024 / documents : 0.0);
    if (sqlitePeak > 0)
        std::printf("%-58s %8s MB (SQLite's own sorts and caches at their peak meanwhile: %s MB)\n", "sales journal: memory previewed, SQLite's aside",
                    qPrintable(bench::num(std::max(0.0, previewPeak - sqlitePeak))), qPrintable(bench::num(sqlitePeak)));
    std::printf("%-58s %8s MB (%.1f KB a document)\n", "sales journal: memory at its peak, laid out at once", qPrintable(bench::num(peak)),
                documents > 0 ? peak * 1024 / documents : 0.0);
    // RZ_BENCH_JOURNAL_PDF=<file>: the month's journal written there (to compare two builds' text).
    if (const QString pdf = qEnvironmentVariable("RZ_BENCH_JOURNAL_PDF"); !pdf.isEmpty()) {
        QString error;
        if (!salesJournalReport(db, s)->exportPdf(pdf, &error))
            std::printf("sales journal: no PDF written: %s\n", qPrintable(error));
    }
}

// A back-dated line on the busy article: its whole year re-valued, beside the same re-valuation
// done plainly.
void replay(const QSqlDatabase &club, SalesLines &lines)
{
    const DocKey early = newInvoice(club, QDate(2026, 1, 2));
    double replayMs = -1;
    for (int run = 0; run < 3; ++run) {
        const double ms = bench::bestMs(1, [&] { lines.save(early, line(kBusy)); });
        if (replayMs < 0 || ms < replayMs)
            replayMs = ms;
    }
    const int movements = db::scalar(club, QStringLiteral("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'BUSY' AND ANO = '2026'")).toInt();
    // The same re-valuation done plainly: every movement of the article's year given its running
    // balance by one set-based update, in the order the program replays them.
    const double rawReplayMs = bench::bestMs(3, [&] {
        db::Transaction tx(club);
        db::exec(club, QStringLiteral("UPDATE STKMOV SET EXIQTD = R.Q, EXIVAL = R.Q * 5 + 0.5, PMC = 5, PUE = 5, PRECO = 5, VALOR = R.QUANTIDADE * 5 "
                                      "FROM (SELECT DOCNRO, DETAIL, QUANTIDADE, 100000 - SUM(QUANTIDADE) OVER (ORDER BY DATMOV, SEQNRO, DOCNRO, DETAIL "
                                      "ROWS UNBOUNDED PRECEDING) AS Q FROM STKMOV WHERE ARTNRO = 'BUSY' AND ANO = '2026') R "
                                      "WHERE STKMOV.ARTNRO = 'BUSY' AND STKMOV.ANO = '2026' AND STKMOV.DOCNRO = R.DOCNRO AND STKMOV.DETAIL = R.DETAIL"));
        tx.commit();
    });
    bench::atMost(QStringLiteral("back-dated line, %1 movements re-valued").arg(movements), replayMs, "ms", 1000, rawReplayMs,
                  QStringLiteral("one set-based update"));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int docs = qEnvironmentVariableIntValue("RZ_BENCH_DOCS") > 0 ? qEnvironmentVariableIntValue("RZ_BENCH_DOCS") : 100000;
    test::TestDatabases dbs(true, kWorking);
    bench::printBackend(db::club());
    session::setDataTrabalho(kWorking);
    session::UtilActual = QStringLiteral("BENCH");
    QElapsedTimer built;
    built.start();
    // RZ_BENCH_KEEP=<file> (SQLite) or <database> (PostgreSQL): a copy of the shop as built, for
    // later runs and for looking at queries by hand; RZ_BENCH_REUSE=<same>: that copy instead of a
    // new build (same RZ_BENCH_DOCS and RZ_BENCH_MONTH_DOCS).
    const QString reuse = qEnvironmentVariable("RZ_BENCH_REUSE");
    const QString keep = qEnvironmentVariable("RZ_BENCH_KEEP");
    const int monthDocs = qEnvironmentVariableIntValue("RZ_BENCH_MONTH_DOCS");
    if (reuse.isEmpty()) {
        build(db::club(), docs);
        if (monthDocs > 0)
            growMonth(db::club(), monthDocs);
        if (!keep.isEmpty())
            bench::keepClub(dbs, keep);
    } else {
        bench::reuseClub(dbs, reuse);
    }
    const QSqlDatabase club = db::club();
    std::printf("shop built: %d documents a year over %d years, %d lines each (%d more in November), in %.0f s\n", docs, kYears, 5,
                std::max(monthDocs, 0), built.elapsed() / 1000.0);
    if (qEnvironmentVariable("RZ_BENCH_ONLY") != QLatin1String("replay"))
        journal(club);
    // RZ_BENCH_ONLY=journal: the journal alone.
    if (qEnvironmentVariable("RZ_BENCH_ONLY") == QLatin1String("journal"))
        return bench::finish();

    const SalesSettings settings = readSalesSettings(club, QStringLiteral("2026"));
    SalesLines lines(club, settings, QStringLiteral("BENCH"));
    // RZ_BENCH_ONLY=replay: the back-dated line's year replay alone.
    if (qEnvironmentVariable("RZ_BENCH_ONLY") == QLatin1String("replay")) {
        replay(club, lines);
        return bench::finish();
    }

    // A line with its stock movement.
    const DocKey doc = newInvoice(club, kWorking);
    int next = 1;
    const double lineMs = bench::bestMs(20, [&] { lines.save(doc, line(QStringLiteral("A%1").arg(next++ * 13 % kArticles + 1))); });
    const DocKey rawDoc = newInvoice(club, kWorking);
    const int rawStk = db::scalar(club, QStringLiteral("SELECT STKDOCNRO FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 9 AND DOCNRO = :D"),
                                  {{QStringLiteral(":D"), rawDoc.docnro}}).toInt();
    int rawNext = 1;
    const double rawLineMs = bench::bestMs(20, [&] {
        rawLineSave(club, rawDoc, rawNext, QStringLiteral("A%1").arg(rawNext * 17 % kArticles + 1), rawStk);
        ++rawNext;
    });
    bench::atMost(QStringLiteral("line save with stock posting"), lineMs, "ms", 20, rawLineMs);

    // Closing a 20-line invoice.
    SalesClosing closing(club, settings, kWorking, QStringLiteral("BENCH"));
    double closeMs = -1;
    for (int run = 0; run < 3; ++run) {
        const DocKey k = newInvoice(club, kWorking);
        for (int i = 1; i <= 20; ++i)
            lines.save(k, line(QStringLiteral("A%1").arg((run * 20 + i) * 31 % kArticles + 1)));
        const double ms = bench::bestMs(1, [&] { closing.close({k}); });
        if (closeMs < 0 || ms < closeMs)
            closeMs = ms;
    }
    const double rawCloseMs = bench::bestMs(3, [&] {
        db::Transaction tx(club);
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT QUANTID, PRECOVENDA, PRCDESC, PRCIVA, CODIVA FROM FACMOVDET WHERE TIPDOC = '1' "
                                                    "AND SERIE = 9 AND DOCNRO = :D ORDER BY DETAIL"), {{QStringLiteral(":D"), doc.docnro}});
        double total = 0;
        while (q.next())
            total += q.value(0).toDouble() * q.value(1).toDouble();
        for (int c = 0; c <= 4; ++c)
            db::exec(club, QStringLiteral("UPDATE FACMOVIMIVADET SET VALTOTIVA = VALTOTIVA WHERE TIPDOC = '1' AND SERIE = 9 AND DOCNRO = :D "
                                          "AND CODIVA = :C"), {{QStringLiteral(":D"), doc.docnro}, {QStringLiteral(":C"), c}});
        db::exec(club, QStringLiteral("UPDATE FACMOVIM SET VALTOT = :V, UTILIZADOR = 'BENCH' WHERE TIPDOC = '1' AND SERIE = 9 AND DOCNRO = :D"),
                 {{QStringLiteral(":V"), total}, {QStringLiteral(":D"), doc.docnro}});
        db::exec(club, QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATEMI, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
                                      "VALUES (4999, 1, 9, :D, :M, :V, :V, 'N', 'D') ON CONFLICT (CLIENTE, TIPDOC, SERIE, DOCNRO) DO NOTHING"),
                 {{QStringLiteral(":D"), doc.docnro}, {QStringLiteral(":M"), kWorking}, {QStringLiteral(":V"), total}});
        db::exec(club, QStringLiteral("INSERT INTO CLIVALCOB (CODIGO, DEB0) VALUES (4999, 0) ON CONFLICT (CODIGO) DO NOTHING"));
        db::exec(club, QStringLiteral("UPDATE CLIVALCOB SET DEB0 = DEB0 + :V WHERE CODIGO = 4999"), {{QStringLiteral(":V"), total}});
        tx.commit();
    });
    bench::atMost(QStringLiteral("close of a 20-line invoice"), closeMs, "ms", 50, rawCloseMs);
    replay(club, lines);

    bench::printMemory();
    return bench::finish();
}
