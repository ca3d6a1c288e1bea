// Printing sales documents and notices through the queue: the copies of the year's parameters
// (each name once, in order), each copy on its own pages numbered from 1, the carried sum at the
// foot of a page the lines go on from, every VAT row with a value on the last page, the stored
// tax number, and the printed mark only once pages were delivered.
#include <QTest>

#include "commercial/sales/rules/prints/batch_issue.h"
#include "commercial/sales/rules/prints/invoice_print.h"
#include "commercial/sales/rules/prints/print_queue.h"
#include "commercial/sales/screens/notices/notice_print.h"
#include "commercial/sales/screens/prints/invoice_print.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kPrintToday(2026, 12, 14);
using test::sales::run;
using test::sales::val;

const SalesDocKey kInvoice{QStringLiteral("1"), 1, 202600001};

// What an invoice's print run asks first.
const QString kIssueQuestion = QStringLiteral("Emissão do Documento !!! Confirma ?");

} // namespace

class TstSalesPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kPrintToday);
        session::UtilActual = QStringLiteral("ANA");
        session::setDataTrabalho(kPrintToday);
        // Copies: ORIGINAL, DUPLICADO, and ORIGINAL named again.
        run("INSERT INTO PARGER (ANO, FCVIA1, FCVIA2, FCVIA4, AVVIA1, PRC_DECIMAIS, FCOBSERVFIM1, FCOBSERVFIM2) VALUES "
            "('2026', 'ORIGINAL', 'DUPLICADO', 'ORIGINAL', 'AVISO', 2, 'Obrigado ', 'pela preferência')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, NIF, SIGLANIF) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1, '999999990', 'PT')");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 2.5)");
        // The invoice keeps the tax number it was issued with.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, MORADA1, CODPOSTAL, CNDPGT, SIGLA, NIF, LOCALCARGA, "
            "VALMERC, VALDESC, VALINCID, VALIVA, VALTOT, PRINTE) VALUES ('1', 1, 202600001, '2026-12-10', 1, 'CAFE CENTRAL', 'RUA A', "
            "'1000-001', 1, 'PT', '501234567', 0, 700, 0, 700, 80.50, 780.50, 'N')");
        // 50 lines of 10.00: more than a page.
        for (int i = 1; i <= 50; ++i)
            run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, DESIGNACAO, PRECOVENDA, QUANTID, PRCIVA, VALLIQUIDO) "
                "VALUES ('1', 1, 202600001, :D, 'A', 'ART', :T, 10, 1, 23, 10)",
                {{":D", i}, {":T", QStringLiteral("Linha %1").arg(i, 2, 10, QLatin1Char('0'))}});
        // Five VAT rows with a value and one without.
        run("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
            "('1', 1, 202600001, 0, 0, 100, 0), ('1', 1, 202600001, 1, 23, 200, 46), ('1', 1, 202600001, 2, 6, 100, 6), "
            "('1', 1, 202600001, 3, 13, 100, 13), ('1', 1, 202600001, 4, 5, 200, 10), ('1', 1, 202600001, 5, 22, 0, 0)");
        msgs = std::make_unique<test::ScriptedMessages>();
    }

    void copyNamesAndQueue()
    {
        const auto names = SalesPrintQueue::copyNames(db::club(), "2026", "1");
        QVERIFY(names);
        QCOMPARE(*names, QStringList({"ORIGINAL", "DUPLICADO"}));
        QCOMPARE(*SalesPrintQueue::copyNames(db::club(), "2026", "5"), QStringList({"AVISO"}));
        QVERIFY(!SalesPrintQueue::copyNames(db::club(), "2027", "1"));
        // Another user's rows are never touched; each run starts from an empty queue.
        run("INSERT INTO FACMOVIMIMPR (TIPDOC, SERIE, DOCNRO, UTIL, VIA) VALUES ('1', 1, 202600001, 'RUI', 'ORIGINAL'), ('2', 1, 5, 'ANA', 'VELHA')");
        SalesPrintQueue::queue(db::club(), "ANA", {kInvoice, kInvoice}, {"ORIGINAL", "DUPLICADO", "ORIGINAL"});
        const auto q = SalesPrintQueue::queued(db::club(), "ANA", *names);
        QCOMPARE(q.size(), 2);
        QCOMPARE(q[0].via, QStringLiteral("ORIGINAL"));   // the order of the settings, not of the names
        QCOMPARE(q[1].via, QStringLiteral("DUPLICADO"));
        SalesPrintQueue::clear(db::club(), "ANA");
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIMPR WHERE UTIL = 'RUI'").toInt(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIMPR WHERE UTIL = 'ANA'").toInt(), 0);
    }

    // The batch screen shows the eight copy places as stored, the empty ones and repeats included.
    void copyPlaces()
    {
        const auto places = SalesPrintQueue::copySlots(db::club(), "2026", "1");
        QVERIFY(places);
        QCOMPARE(places->size(), 8);
        QCOMPARE(places->value(0).trimmed(), QStringLiteral("ORIGINAL"));
        QCOMPARE(places->value(1).trimmed(), QStringLiteral("DUPLICADO"));
        QVERIFY(places->value(2).trimmed().isEmpty());
        QCOMPARE(places->value(3).trimmed(), QStringLiteral("ORIGINAL"));
        QVERIFY(!SalesPrintQueue::copySlots(db::club(), "2027", "1"));
    }

    // The year's price decimals (2 when not set, 0 to 6) and closing remarks of the printed form.
    void formTextOfTheYear_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("decimals");
        QTest::newRow("two") << QVariant(2) << 2;
        QTest::newRow("not set") << QVariant(QMetaType::fromType<int>()) << 2;
        QTest::newRow("above six") << QVariant(9) << 6;
        QTest::newRow("below zero") << QVariant(-1) << 0;
    }
    void formTextOfTheYear()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, decimals);
        run("UPDATE PARGER SET PRC_DECIMAIS = :D WHERE ANO = '2026'", {{":D", stored}});
        const SalesFormText t = SalesDocumentPrintData::formText(db::club(), "2026");
        run("UPDATE PARGER SET PRC_DECIMAIS = 2 WHERE ANO = '2026'");
        QCOMPARE(t.prcDecimais, decimals);
        QCOMPARE(t.closing, QStringLiteral("Obrigado pela preferência"));
        const SalesFormText none = SalesDocumentPrintData::formText(db::club(), "2027");
        QCOMPARE(none.prcDecimais, 2);
        QVERIFY(none.closing.isEmpty());
    }

    // Two copies of a two-page invoice: each copy on pages numbered 1 and 2, the first page's
    // foot carrying the sum of its lines, the VAT rows and totals on the second only.
    void pagesOfTheCopies()
    {
        const QList<QueuedSalesCopy> queue = {{kInvoice, "ORIGINAL"}, {kInvoice, "DUPLICADO"}};
        SalesFormSettings s;
        s.closing = QStringLiteral("Obrigado pela preferência");
        auto r = salesDocumentReport(SalesDocumentPrintData::copies(db::club(), queue), s);
        const report::Document doc = r->layout();
        QCOMPARE(doc.pageCount(), 4);
        const int numbers[] = {1, 2, 1, 2};
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(doc.pages[p].number, numbers[p]);
            QVERIFY(doc.hasText(p, QStringLiteral("Pág. %1").arg(numbers[p])));
            QVERIFY(doc.hasText(p, p < 2 ? QStringLiteral("ORIGINAL") : QStringLiteral("DUPLICADO")));
            // The tax number stored in the invoice, not the customer's current one.
            QVERIFY(doc.hasText(p, QStringLiteral("Nº Ident.Fiscal : PT 501234567")));
            QVERIFY(doc.hasText(p, QStringLiteral("1000-001 LISBOA")));
        }
        for (int p : {0, 2}) {
            int lines = 0;
            for (const QString &t : doc.texts(p))
                lines += t.startsWith(QLatin1String("Linha ")) ? 1 : 0;
            QVERIFY(lines > 10 && lines < 50);
            QVERIFY(doc.hasText(p, QStringLiteral("A Transportar")));
            QVERIFY(doc.hasText(p, report::formatValue(lines * 10.0, report::Format::Money)));
            QVERIFY(!doc.hasText(p, QStringLiteral("Total do Documento")));
            QVERIFY(!doc.hasText(p, QStringLiteral("Isento")));
        }
        for (int p : {1, 3}) {
            QVERIFY(!doc.hasText(p, QStringLiteral("A Transportar")));
            QVERIFY(doc.hasText(p, QStringLiteral("Linha 50")));
            QVERIFY(doc.hasText(p, QStringLiteral("Total do Documento")));
            QVERIFY(doc.hasText(p, report::formatValue(780.50, report::Format::Money)));
            QVERIFY(doc.hasText(p, QStringLiteral("Obrigado pela preferência")));
            // Every VAT row with a value, the fifth included; the empty one left out.
            for (const char *cap : {"Isento", "23%", "6%", "13%", "5%"})
                QVERIFY2(doc.hasText(p, QString::fromLatin1(cap)), cap);
            QVERIFY(!doc.hasText(p, QStringLiteral("22%")));
        }
        if (qEnvironmentVariableIsSet("RZ_KEEP_PDF"))
            QVERIFY(r->exportPdf(qEnvironmentVariable("RZ_KEEP_PDF")));
    }

    // An invoice of an office that has not filled in the document-header texts names the seller
    // from the company record (name, address, tax number); an exempt line and its VAT row say
    // "Isento" with the code's legal precept; a line without a delivery note leaves that column
    // empty, and a document without a departure time prints no such caption.
    void sellerExemptionAndEmptyFields()
    {
        run("DELETE FROM FACTURAOBS");
        db::exec(db::general(), "DELETE FROM EMPRESAS");
        db::exec(db::general(), "INSERT INTO EMPRESAS (EMPNRO, NOME, MORADA1, CODPOSTAL, LOCALIDADE, NIF) VALUES "
                                "(1, 'Clube Recreativo de Velmorad', 'Largo da Feira, 3', '4700-123', 'Braga', '501234567')");
        run("INSERT INTO IVA (CODIGO, PRCIVA, TIPO, PRECEITO) VALUES (7, 0, 'ISE', 'Artigo 9.º do CIVA'), (1, 23, 'NOR', '')");
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CNDPGT, SIGLA, NIF, LOCALCARGA, VALMERC, VALDESC, "
            "VALINCID, VALIVA, VALTOT, PRINTE) VALUES ('1', 1, 202600009, '2026-12-12', 1, 'CAFE CENTRAL', 1, 'PT', '999999990', 0, "
            "30, 0, 30, 2.3, 32.3, 'N')");
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, GUINRO, TIPOREG, ARTIGO, DESIGNACAO, PRECOVENDA, QUANTID, CODIVA, PRCIVA, "
            "VALLIQUIDO) VALUES ('1', 1, 202600009, 1, 0, 'A', 'AULA', 'Aula de natação', 20, 1, 7, 0, 20), "
            "('1', 1, 202600009, 2, 0, 'A', 'TOALHA', 'Toalha', 10, 1, 1, 23, 10)");
        run("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
            "('1', 1, 202600009, 1, 23, 10, 2.3), ('1', 1, 202600009, 7, 0, 20, 0)");
        const SalesDocKey k{"1", 1, 202600009};
        for (const SalesForm form : {SalesForm::Invoice, SalesForm::Notice}) {
            SalesFormSettings s;
            s.form = form;
            auto r = salesDocumentReport(SalesDocumentPrintData::copies(db::club(), {{k, "ORIGINAL"}}), s);
            const report::Document doc = r->layout();
            QCOMPARE(doc.pageCount(), 1);
            for (const char *t : {"Clube Recreativo de Velmorad", "Largo da Feira, 3", "4700-123 Braga",
                                  "Nº Ident. Fiscal : 501234567", "Isento", "Isento: Artigo 9.º do CIVA", "23%"})
                QVERIFY2(doc.hasText(0, QString::fromUtf8(t)), t);
            QVERIFY(!doc.hasText(0, QStringLiteral("0%")));
            QVERIFY(!doc.hasText(0, QStringLiteral("0")));
            for (const QString &t : doc.texts(0))
                QVERIFY2(!t.startsWith(QLatin1String("Hora Saída")), qPrintable(t));
            if (form == SalesForm::Invoice) {
                QVERIFY(doc.hasText(0, QStringLiteral("Valor Ilíquido")));
                if (qEnvironmentVariableIsSet("RZ_KEEP_SELLER_PDF"))
                    QVERIFY(r->exportPdf(qEnvironmentVariable("RZ_KEEP_SELLER_PDF")));
            }
        }
        // With a departure time the caption and the time print.
        run("UPDATE FACMOVIM SET HORASAIDA = :H WHERE DOCNRO = 202600009", {{":H", QDateTime(QDate(2026, 12, 12), QTime(9, 30))}});
        auto r = salesDocumentReport(SalesDocumentPrintData::copies(db::club(), {{k, "ORIGINAL"}}), SalesFormSettings());
        QVERIFY(r->layout().hasText(0, QStringLiteral("Hora Saída : 09:30")));
        run("DELETE FROM FACMOVDET WHERE DOCNRO = 202600009");
        run("DELETE FROM FACMOVIMIVADET WHERE DOCNRO = 202600009");
        run("DELETE FROM FACMOVIM WHERE DOCNRO = 202600009");
        run("DELETE FROM IVA");
    }

    // The notice form: its title and captions, a text line with no price or value, the closing
    // remarks, one page per copy.
    void noticeForm()
    {
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, SIGLA, NIF, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT) "
            "VALUES ('4', 1, 202600001, '2026-12-11', 1, 'CAFE CENTRAL', 'PT', '501234567', 50, 0, 50, 11.5, 61.5)");
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, DESIGNACAO, PRECOVENDA, QUANTID, PRCIVA, VALLIQUIDO) VALUES "
            "('4', 1, 202600001, 1, 'A', 'SERV', 'Portes de Dezembro', 50, 1, 23, 50), ('4', 1, 202600001, 2, 'O', '', 'Conforme acordado', 0, 1, 0, 0)");
        run("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES ('4', 1, 202600001, 1, 23, 50, 11.5)");
        const SalesDocKey k{"4", 1, 202600001};
        SalesFormSettings s;
        s.form = SalesForm::Notice;
        s.closing = QStringLiteral("Obrigado pela preferência");
        auto r = salesDocumentReport(SalesDocumentPrintData::copies(db::club(), {{k, "ORIGINAL"}, {k, "CÓPIA"}}), s);
        const report::Document doc = r->layout();
        QCOMPARE(doc.pageCount(), 2);
        for (int p = 0; p < 2; ++p) {
            QVERIFY(doc.hasText(p, QStringLiteral("NOTA DE DÉBITO")));
            QVERIFY(doc.hasText(p, QStringLiteral("Pág. 1")));
            QVERIFY(doc.hasText(p, QStringLiteral("Valor Líquido : ")));
            QVERIFY(doc.hasText(p, QStringLiteral("Total do Documento : ")));
            QVERIFY(doc.hasText(p, report::formatValue(61.5, report::Format::Money)));
            QVERIFY(doc.hasText(p, QStringLiteral("Conforme acordado")));
            QVERIFY(!doc.hasText(p, QStringLiteral("Valor Descontos")));
            QVERIFY(!doc.hasText(p, QStringLiteral("A Transportar")));
        }
        // The text line prints its designation alone.
        const auto texts = doc.texts(0);
        const int at = int(texts.indexOf(QStringLiteral("Conforme acordado")));
        QVERIFY(at > 0);
        QVERIFY(at + 1 >= texts.size() || !texts[at + 1].contains(QLatin1Char(',')));
        QVERIFY(doc.hasText(1, QStringLiteral("CÓPIA")));
        if (qEnvironmentVariableIsSet("RZ_KEEP_NOTICE_PDF"))
            QVERIFY(r->exportPdf(qEnvironmentVariable("RZ_KEEP_NOTICE_PDF")));
    }

    // The print run: marked printed only when the pages were delivered; the queue is emptied.
    void printRunMarksOnlyDelivered()
    {
        bool shown = false;
        salesPreviewAnswer = [&shown](const report::Document &d) {
            shown = d.pageCount() == 4;
            return false;
        };
        msgs->script.answers = {true};
        QVERIFY(!printSalesDocument(nullptr, kInvoice, SalesForm::Invoice, kIssueQuestion));
        QVERIFY(shown);
        QCOMPARE(val("SELECT PRINTE FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 1 AND DOCNRO = 202600001").toString(), QStringLiteral("N"));
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIMPR WHERE UTIL = 'ANA'").toInt(), 0);

        salesPreviewAnswer = [](const report::Document &) { return true; };
        msgs->script.answers = {true};
        QVERIFY(printSalesDocument(nullptr, kInvoice, SalesForm::Invoice, kIssueQuestion));
        QCOMPARE(val("SELECT PRINTE FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 1 AND DOCNRO = 202600001").toString(), QStringLiteral("S"));

        // Declined: nothing shown, nothing marked.
        run("UPDATE FACMOVIM SET PRINTE = 'N'");
        msgs->script.answers = {false};
        QVERIFY(!printSalesDocument(nullptr, kInvoice, SalesForm::Invoice, kIssueQuestion));
        QCOMPARE(val("SELECT PRINTE FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 1 AND DOCNRO = 202600001").toString(), QStringLiteral("N"));

        // No parameters for the year: the message, nothing queued.
        session::setDataTrabalho(QDate(2027, 1, 5));
        msgs->script.answers = {true};
        QVERIFY(!printNotice(nullptr, {"4", 1, 202600001}));
        QCOMPARE(msgs->script.last(), QStringLiteral("ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO"));
        session::setDataTrabalho(kPrintToday);
        salesPreviewAnswer = nullptr;
    }

    // The batch selection: unprinted documents unless reprinting, never cancelled ones, the same
    // number in two series both; the ticked copies of each, document by document.
    void batchSelectionAndQueue()
    {
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CANC, TIPFAC, PRINTE) VALUES "
            "('1', 2, 202600001, '2026-12-10', 1, 'N', 'N', 'N'), ('1', 1, 202600002, '2026-12-10', 1, 'N', 'N', 'S'), "
            "('1', 1, 202600003, '2026-12-10', 1, 'S', 'N', 'N'), ('1', 1, 202600004, '2026-12-10', 2, 'N', 'N', 'N')");
        run("UPDATE FACMOVIM SET PRINTE = 'N' WHERE SERIE = 1 AND DOCNRO = 202600001");
        BatchSelection s;
        s.firstSerie = 1;
        s.lastSerie = 2;
        s.firstDate = QDate(2026, 12, 1);
        s.lastDate = QDate(2026, 12, 31);
        QCOMPARE(BatchIssue::check(s), QString());
        QList<BatchDocument> docs = BatchIssue::select(db::club(), s);
        QCOMPARE(docs.size(), 3);   // 1/202600001, 1/202600004, 2/202600001
        s.reprint = true;
        QCOMPARE(BatchIssue::select(db::club(), s).size(), 4);
        s.customer = 2;
        QCOMPARE(BatchIssue::select(db::club(), s).size(), 1);
        s.lastDate = QDate(2026, 11, 1);
        QCOMPARE(BatchIssue::check(s), QStringLiteral("LIMITE DE DATAS INVÁLIDO"));

        const QList<QueuedSalesCopy> q =
            BatchIssue::queue(db::club(), "ANA", docs, {"ORIGINAL", "DUPLICADO", "", "ORIGINAL"}, {true, true, false, true});
        QCOMPARE(q.size(), 6);
        QCOMPARE(q[0].doc, docs[0].key);
        QCOMPARE(q[0].via, QStringLiteral("ORIGINAL"));
        QCOMPARE(q[1].via, QStringLiteral("DUPLICADO"));
        QCOMPARE(q[5].doc, docs[2].key);
        const QList<QueuedSalesCopy> one = BatchIssue::queue(db::club(), "ANA", docs, {"ORIGINAL", "DUPLICADO"}, {false, true});
        QCOMPARE(one.size(), 3);
        QCOMPARE(one[0].via, QStringLiteral("DUPLICADO"));
        SalesPrintQueue::clear(db::club(), "ANA");
    }
};

RZ_TEST_MAIN(tst_sales_print, TstSalesPrint)
#include "tst_sales_print.moc"
