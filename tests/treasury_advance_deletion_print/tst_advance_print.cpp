// Advance receipts and advance payment advices issued in their copies: only advances listed, one
// document per advance and copy read through the laid-out pages with its VAT line, the printed
// mark written only once the pages went out, each user's queue his own.
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/page_model.h"
#include "platform/report/report.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/advances/rules/advance_print.h"
#include "treasury/advances/screens/advance_print.h"

using namespace rz;
using namespace rz::treasury::advances;

namespace {

// The one date of this test: the documents are issued on it and everything() selects exactly this
// day, so the rows inserted here fall within the range.
const QDate kPrintToday(2026, 12, 14);
// The user whose print queue the run fills and empties; 'RUI' is the other user, whose row must
// survive.
const QString kUtil = QStringLiteral("ANA");

using rz::test::run;
using rz::test::val;

// Inserts an unprinted receipt (PRINTE 'N') of customer 1, settled with type 1. The type 'A' marks
// an advance and 'N' an ordinary receipt; a VAT code of 0 means none.
void receipt(int recibo, const char *tiporec, int codiva, double valiva)
{
    run(QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT, VALDESC, TIPDOCLIQ, PRINTE, NROCHQ, DATDOCLIQ, DATVENCLIQ, "
                       "TIPOREC, CODIVA, VALIVA, OBSERV1) VALUES (:R, 1, :D, 123, 0, 1, 'N', '00112233', :D, :D, :T, :CI, :VI, 'Sinal da encomenda')"),
        {{":R", recibo}, {":D", kPrintToday}, {":T", QLatin1String(tiporec)}, {":CI", codiva}, {":VI", valiva}});
}

// Has the same parameters as receipt, so that printRun can pick either through one function
// pointer. The settlement type is 201, which init defines in the suppliers' own table.
void printAdvice(int aviso, const char *tipo, int codiva, double valiva)
{
    run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, VALDESC, RETENSAO_IRS, TIPDOCLIQ, NROCHQ, LIQDOCDAT, "
                       "DATVENCLIQ, PRINTE, TIPOAVISO, CODIVA, VALIVA, OBSERV1) VALUES (:A, 5, :D, 1230, 0, 0, 201, '7654321', :D, :D, 'N', :T, "
                       ":CI, :VI, 'Adiantamento de obra')"),
        {{":A", aviso}, {":D", kPrintToday}, {":T", QLatin1String(tipo)}, {":CI", codiva}, {":VI", valiva}});
}

// Reads the printed mark from the table of the kind: 'N' until the pages are delivered, 'S' after.
QString printe(IssueKind kind, int n)
{
    return val(kind == IssueKind::Receipts ? QStringLiteral("SELECT PRINTE FROM CLICOBREC WHERE RECIBO = :N")
                                           : QStringLiteral("SELECT PRINTE FROM FRNAVISOPAG WHERE AVISOPAG = :N"),
               {{":N", n}})
        .toString();
}

// Limits the dates to the test day and leaves the other fields at their defaults, so documents
// already printed are not selected.
IssueSelection everything()
{
    IssueSelection s;
    s.from = s.to = kPrintToday;
    return s;
}

} // namespace

// init runs before each test and each data row and rebuilds the tables it needs, so the tests do
// not depend on one another. printRun runs once for receipts and once for advices with the same
// checks.
class TstAdvancePrint : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    // Optional: RZ_ADVANCE_PDF_DIR=<folder> writes each form as a PDF there, for looking at.
    void keepPdf(report::Report &r, const QString &name)
    {
        const QString dir = qEnvironmentVariable("RZ_ADVANCE_PDF_DIR");
        // A QVERIFY that fails in a helper returns only from the helper: the test is marked as
        // failed, but the caller goes on.
        if (!dir.isEmpty())
            QVERIFY(r.exportPdf(dir + QLatin1Char('/') + name + QStringLiteral(".pdf")));
    }

private slots:
    // The page checks read laid-out text, so the report font is required from the start. A failure
    // here makes QtTest skip the tests that follow.
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kPrintToday);
        QVERIFY(report::reportFontAvailable());
    }

    // Empties the tables before filling them again, because the databases live for the whole class
    // and rows left over would change the page and queue counts.
    void init()
    {
        for (const char *t : {"CLICOBREC", "FRNAVISOPAG", "RECIBOIMPR", "AVISOIMPR", "CLIENTES", "FORNECEDORES", "CLB_CODPOSTAL", "LIQDOCPARAM",
                              "FLIQDOCPARAM", "FACTURAOBS", "IVA"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        session::setDataTrabalho(kPrintToday);
        session::UtilActual = kUtil;
        run("INSERT INTO FACTURAOBS (CODIGO, LOGODES1, LOGOB01) VALUES (1, 'Clube de Velmorad', 'S')");
        // The forms print the postal code together with the locality found here, as "1000-001
        // LISBOA".
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, SIGLANIF, NIF, CNDPGT) VALUES "
            "(1, 'CAFE CENTRAL', 'CAFE', 'Rua Augusta, 10', '1000-001', 'PT', '501234567', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, SIGLANIF, NIF, CNDPGT) VALUES "
            "(5, 'PADARIA LDA', 'PAD', 'Largo do Forno', '1000-001', 'PT', '502222222', 1)");
        run("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI) VALUES (1, 'Cheque')");
        // The description differs from the customers' "Cheque", so each form shows which
        // settlement table it was read from.
        run("INSERT INTO FLIQDOCPARAM (CODIGO, CNTDESCRI) VALUES (201, 'Cheque Frn')");
        // Code 6 has the rate 6.5, so code and rate are not the same thing. Code 99 is left out on
        // purpose by printRun's third document.
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (23, 23), (6, 6.5)");
    }

    // The rate shows decimals only when it has them (23%, 6,5%), while the amount has two decimals
    // and a dot for thousands: 1234.5 becomes 1.234,50.
    void vatLine_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("vat");
        QTest::addColumn<QString>("line");
        QTest::newRow("whole rate") << 23.0 << 18.7 << "( Iva Incluído à Taxa de 23%   : 18,70 € )";
        QTest::newRow("decimal rate") << 6.5 << 7.5 << "( Iva Incluído à Taxa de 6,5%   : 7,50 € )";
        QTest::newRow("thousands") << 23.0 << 1234.5 << "( Iva Incluído à Taxa de 23%   : 1.234,50 € )";
    }
    void vatLine()
    {
        QFETCH(double, rate);
        QFETCH(double, vat);
        QFETCH(QString, line);
        QCOMPARE(AdvanceIssue::vatLine(rate, Money8::fromDouble(vat)), line);
    }

    // Both kinds: only the advances are queued, one document per advance and copy, the VAT line
    // where the advance has a known VAT code, the printed mark only after delivery, another
    // user's queue untouched.
    void printRun_data()
    {
        QTest::addColumn<int>("kind_");
        QTest::newRow("advance receipts") << int(IssueKind::Receipts);
        QTest::newRow("advance payment advices") << int(IssueKind::Advices);
    }
    // Runs the same selection twice, first with a delivery that fails and then with one that
    // succeeds. The second run can find the three advances only because the first left them
    // unmarked. The pages of the second run are then read one by one.
    void printRun()
    {
        QFETCH(int, kind_);
        const auto kind = IssueKind(kind_);
        const bool receipts = kind == IssueKind::Receipts;
        auto add = receipts ? receipt : printAdvice;
        add(1, "A", 23, receipts ? 23 : 230);   // with VAT
        add(2, "A", 0, 0);                      // without
        add(3, "A", 99, 5);                     // a VAT code no longer in the table
        add(4, "N", 0, 0);                      // ordinary: printed by its own screen
        // Queues document 1 for another user as well, so emptying the queue by document number
        // instead of by user would be noticed.
        run(receipts ? "INSERT INTO RECIBOIMPR (RECIBO, UTIL, VIA) VALUES (1, 'RUI', 'Original')"
                     : "INSERT INTO AVISOIMPR (AVISO, UTIL, VIA) VALUES (1, 'RUI', 'Original')");

        // Pages that never went out: nothing marked printed, the queue emptied.
        report::Document doc;
        // Builds the callback that printRun hands the copies to. It lays the report out, keeps the
        // pages in doc for the checks below, and answers whether delivery succeeded. Nothing is
        // printed. doc is captured by reference and holds the pages of the latest run only.
        auto send = [&](bool delivered) {
            return [&doc, kind, delivered, this](const QVector<QVariantMap> &copies) {
                auto r = advanceCopiesReport(copies, kind);
                doc = r->layout();
                keepPdf(*r, kind == IssueKind::Receipts ? QStringLiteral("recibo_adiantamento") : QStringLiteral("aviso_adiantamento"));
                return delivered;
            };
        };
        // The order matters: copies come out in the order of this list, so "Duplicado" is on page
        // index 0 and "Original" on index 1.
        const QStringList vias{"Duplicado", "Original"};
        QVERIFY(!AdvanceIssue::printRun(db::club(), kind, kUtil, everything(), vias, send(false)));
        QCOMPARE(printe(kind, 1), QStringLiteral("N"));
        // Three advances in two copies make 6 pages; the ordinary document 4 adds none. The layout
        // happened even though the delivery failed.
        QCOMPARE(doc.pageCount(), 6);

        QVERIFY(AdvanceIssue::printRun(db::club(), kind, kUtil, everything(), vias, send(true)));
        for (int n : {1, 2, 3})
            QCOMPARE(printe(kind, n), QStringLiteral("S"));
        // The ordinary document was never queued, so its mark stays as it was.
        QCOMPARE(printe(kind, 4), QStringLiteral("N"));
        const char *queue = receipts ? "RECIBOIMPR" : "AVISOIMPR";
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UTIL = :U").arg(QLatin1String(queue)), {{":U", kUtil}}).toInt(), 0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UTIL = 'RUI'").arg(QLatin1String(queue))).toInt(), 1);

        // Document 1, copy "Duplicado" first: the whole document on its page.
        QCOMPARE(doc.pageCount(), 6);
        // Page numbers start again for each copy: index 1 is the second page of the run but page 1
        // of its own document.
        QCOMPARE(doc.pages[1].number, 1);
        QVERIFY(doc.hasText(0, "Duplicado"));
        QVERIFY(doc.hasText(1, "Original"));
        QVERIFY(doc.hasText(0, "Clube de Velmorad"));
        QVERIFY(doc.hasText(0, receipts ? "RECIBO" : "AV.PAGAMENTO"));
        QVERIFY(doc.hasText(0, receipts ? "CAFE CENTRAL" : "PADARIA LDA"));
        QVERIFY(doc.hasText(0, "1000-001 LISBOA"));
        QVERIFY(doc.hasText(0, receipts ? "PT 501234567" : "PT 502222222"));
        QVERIFY(doc.hasText(0, receipts ? "Cheque" : "Cheque Frn"));
        QVERIFY(doc.hasText(0, receipts ? "Sinal da encomenda" : "Adiantamento de obra"));
        QVERIFY(doc.hasText(0, receipts ? "Acusamos a recepção de  : " : "Junto enviamos : "));
        // The amount of the advice is written with a decimal point and no thousands separator,
        // unlike the VAT line.
        if (!receipts)
            QVERIFY(doc.hasText(0, "1230.00 € "));
        QVERIFY(doc.hasText(0, receipts ? "( Iva Incluído à Taxa de 23%   : 23,00 € )" : "( Iva Incluído à Taxa de 23%   : 230,00 € )"));
        // Indexes 2 to 5 are the copies of advances 2 and 3. Advance 3 has a VAT amount of 5, but
        // its code 99 has no rate on file, so no line is printed. Only the start of the line is
        // looked for, since the rest depends on rate and amount.
        for (int p = 2; p < 6; ++p)
            QVERIFY(!doc.hasText(p, "( Iva Incluído", true));
        QVERIFY(doc.hasText(5, "Processado por Computador"));

        // Printed ones leave the default list; a reprint brings them back.
        QVERIFY(AdvanceIssue::select(db::club(), kind, everything()).isEmpty());
        IssueSelection again = everything();
        // A reprint brings back the advances marked 'S' but still leaves out the ordinary document
        // 4.
        again.reprint = true;
        QCOMPARE(AdvanceIssue::select(db::club(), kind, again), (QList<int>{1, 2, 3}));
    }
};

RZ_TEST_MAIN(tst_advance_print, TstAdvancePrint)
#include "tst_advance_print.moc"
