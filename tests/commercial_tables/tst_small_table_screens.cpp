// The commercial small tables' screens offscreen: classifications, payment conditions, VAT rates
// and shipping methods: their codes, what refuses a delete, their prints.
#include <QApplication>
#include <QToolButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "commercial/tables/screens/small_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "ctest.h"
#include "platform/report/report.h"
#include "screens_case.h"
#include "tests/support/test_classes.h"

using namespace rz;
using namespace rz::commercial;
using ctest::settle;

// Drives four small-table screens through their widgets and then reads the database to see what
// was kept. A test grants the user access and seeds its rows before it opens the screen, then
// types into the fields or clicks the buttons and goes back to the list, which is the step that
// saves. Refusals are read from the shared message script, whose last entry is compared with the
// expected text. The script also holds the answers to questions, so a test queues them before the
// click that asks.
class TstSmallTableScreens : public QObject, public ctest::CommercialScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startProgram(); }
    void cleanupTestCase() { endProgram(); }
    // QtTest calls this before each test function and also before each data row. The code range
    // test counts on it: it expects 1 as the proposed code in every row, even in the one that runs
    // after 32767 was saved.
    void init() { startCommercialCase(); }

    // An empty message marks a code that must be accepted. The rows sit on both sides of each
    // limit: 0 is refused and 1 passes, 32767 passes and 32768 is refused, 32767 being the largest
    // signed 16-bit integer.
    void classificationCodesRange_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << "0" << "Codigo Inválido ... <Enter>";
        QTest::newRow("negative") << "-4" << "Codigo Inválido ... <Enter>";
        QTest::newRow("above the column") << "32768" << "Codigo Inválido ... <Enter>";
        QTest::newRow("the old limit") << "999999" << "Codigo Inválido ... <Enter>";
        QTest::newRow("largest") << "32767" << "";
        QTest::newRow("first") << "1" << "";
    }
    void classificationCodesRange()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        ctest::grant("Classificacao Clientes");
        openScreen(createClassification(ClassTable::Customers, nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // The new record already proposes 1, so the typed code replaces a value instead of filling
        // a blank field.
        QCOMPARE(screen->editCodigo()->text(), QStringLiteral("1"));
        typeInto(screen->editCodigo(), typed);
        if (message.isEmpty()) {
            QVERIFY(msgs->script.shown.isEmpty());
            typeInto(edit("SIGLA"), "abc");
            typeInto(edit("DESIGNACAO"), "Grossistas");
            backToList();
            // The row is looked up by the typed code, which shows that it was stored in place of
            // the proposed one; "abc" comes back as "ABC".
            QCOMPARE(ctest::value("SELECT SIGLA FROM CLASCLI WHERE CODIGO = :C", {{":C", typed.toInt()}}).toString(), QStringLiteral("ABC"));
        } else {
            QCOMPARE(msgs->script.last(), message);
            // A refused code keeps the focus, so the user cannot go on to the other fields with
            // it.
            QCOMPARE(QApplication::focusWidget(), screen->editCodigo());
        }
    }

    void classificationDeleteRefusedWhileUsed()
    {
        seedCustomerWorld();
        ctest::grant("Classificacao Clientes");
        openScreen(createClassification(ClassTable::Customers, nullptr));
        screen->dataset()->setCurrent(0);
        screen->botDelete()->click();
        settle();
        QCOMPARE(msgs->script.last(), deleteRefusedMessage("clientes (2)"));
        QCOMPARE(ctest::count("CLASCLI"), 1);
    }

    void classificationPrintsInTheChosenOrder()
    {
        ctest::grant("Classificacao Artigos");
        // The two orders must differ for the test to tell them apart: by code Zinco comes first,
        // by name Aço does.
        ctest::exec("INSERT INTO CLASARTG (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Zinco', 'ZIN')");
        ctest::exec("INSERT INTO CLASARTG (CODIGO, DESIGNACAO, SIGLA) VALUES (2, 'Aço', 'ACO')");
        session::DesignClasArtg = QStringLiteral("Materiais ...");
        openScreen(createClassification(ClassTable::Articles, nullptr));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Materiais ..."));
        // The list is reloaded with the SQL of order 1 and the report is given the same index, so
        // that the rows and the order's printed name agree.
        screen->reload(screen->config().printOrders.at(1).sql);
        const rz::report::Document doc = smallTableReport(*screen, 1)->layout();
        QVERIFY(doc.hasText(0, QStringLiteral("Ord.Alfabética")));
        QVERIFY(doc.hasText(0, QStringLiteral("Materiais ...")));
        QCOMPARE(screen->dataset()->value(0, "DESIGNACAO").toString(), QStringLiteral("Aço"));
        // The title is a session variable, not a local of this test, so it is emptied by hand.
        session::DesignClasArtg.clear();
    }

    void paymentConditionCodesAndKinds()
    {
        ctest::grant("Condicoes de Pagamento");
        openScreen(createPaymentConditionsScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        typeInto(screen->editCodigo(), "10000");
        QCOMPARE(msgs->script.last(), QStringLiteral("CÓDIGO DE REGISTO INVÁLIDO... DIGITE DE [1] a [9999]"));
        typeInto(screen->editCodigo(), "1");
        typeInto(edit("NRDIAS"), "30");
        // With the range message for 10000 forgotten, last() can only report what typing X brings
        // up.
        msgs->script.clear();
        typeInto(edit("TIPDOC"), "X");
        QCOMPARE(msgs->script.last(), QStringLiteral("DIGITE [C ; L ; T ; D ; V ; M]"));
        typeInto(edit("TIPDOC"), "v");
        typeInto(edit("DESCRI"), "Visa");
        backToList();
        QCOMPARE(ctest::value("SELECT TIPDOC FROM CNDPGT WHERE CODIGO = 1").toString(), QStringLiteral("V"));
        // VENCDOC was never typed here, so the F is a default that the saved record gets by
        // itself.
        QCOMPARE(ctest::value("SELECT VENCDOC FROM CNDPGT WHERE CODIGO = 1").toString(), QStringLiteral("F"));
        QCOMPARE(ctest::value("SELECT NRDIAS FROM CNDPGT WHERE CODIGO = 1").toDouble(), 30.0);
    }

    void paymentConditionOfSupplierDocumentsIsNotDeleted()
    {
        ctest::grant("Condicoes de Pagamento");
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (4, 60, 'T', 'A 60 dias')");
        // The document's CNDPGT of 4 is the only link to the condition, and it accounts for the
        // (1) in the refusal.
        ctest::exec("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNDPGT) VALUES (3, 1, 7, :D, 4)", {{":D", QDate(2026, 3, 1)}});
        openScreen(createPaymentConditionsScreen(nullptr));
        screen->dataset()->setCurrent(0);
        // The answer is a yes, so the row's survival comes from the refusal and not from a
        // declined question.
        msgs->script.answers = {true};
        screen->botDelete()->click();
        settle();
        QCOMPARE(msgs->script.last(), deleteRefusedMessage("documentos de conta corrente de fornecedores (1)"));
        QCOMPARE(ctest::count("CNDPGT"), 1);
        // Once no document names it, it goes.
        ctest::exec("DELETE FROM FRNCOBMAS");
        msgs->script.answers = {true};
        screen->botDelete()->click();
        settle();
        QCOMPARE(ctest::count("CNDPGT"), 0);
    }

    void vatRateZeroNeedsItsLegalClause()
    {
        ctest::seedPostal();
        ctest::grant("I.V.A.");
        openScreen(createVatRatesScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        typeInto(screen->editCodigo(), "1000");
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite de [1...999]"));
        typeInto(screen->editCodigo(), "1");
        typeInto(edit("PRCIVA"), "0");
        // Typing a rate of 0 is enough to set TIPO to ISE; the test has not touched that field
        // yet.
        QCOMPARE(edit("TIPO")->text(), QStringLiteral("ISE"));
        QVERIFY(edit("PRECEITO")->isEnabled());
        typeInto(edit("TIPO"), "ISE");
        typeInto(edit("MERCADO"), "N");
        typeInto(edit("PAIS"), "Portugal");
        typeInto(screen->lineEdit("Edit_DataFim"), "");
        msgs->script.clear();
        typeInto(edit("PRECEITO"), "");
        QCOMPARE(msgs->script.last(), QStringLiteral("Insira o Precito legal aplicável à isenção de IVA para este código"));
        // Going back with the clause blank must not save, yet the record stays open with its
        // values, so the next lines only add the clause and try again.
        backToList();
        QCOMPARE(ctest::count("IVA"), 0);   // not saved without its clause
        typeInto(edit("PRECEITO"), "Artigo 9.º do CIVA");
        backToList();
        QCOMPARE(ctest::value("SELECT TIPO FROM IVA WHERE CODIGO = 1").toString(), QStringLiteral("ISE"));
        QCOMPARE(ctest::value("SELECT PRECEITO FROM IVA WHERE CODIGO = 1").toString(), QStringLiteral("Artigo 9.º do CIVA"));
    }

    void shippingMethodModesAndPrint()
    {
        ctest::grant("Metodos Expedicao");
        ctest::exec("INSERT INTO METEXPEDICAO (METEXPEDICAO, TIPO, PERCUSTO) VALUES ('Correio', '5', 2)");
        // Mode 6 is put straight into the table because the screen refuses it, as checked below;
        // the print then has to cope with such a row.
        ctest::exec("INSERT INTO METEXPEDICAO (METEXPEDICAO, TIPO, PERCUSTO) VALUES ('Estranho', '6', 0)");
        openScreen(createShippingMethodsScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        typeInto(screen->editCodigo(), "correio");   // another letter case: another method
        QVERIFY(msgs->script.shown.isEmpty());
        typeInto(edit("TIPO"), "6");
        QCOMPARE(msgs->script.last(), QStringLiteral("Modo de Transporte Inválido !!!"));
        typeInto(edit("TIPO"), "3");
        // The decimal comma is the typed form; the value read back is 1.5, which also tells this
        // row from the seeded Correio with its cost of 2.
        typeInto(edit("PERCUSTO"), "1,5");
        backToList();
        QCOMPARE(ctest::value("SELECT PERCUSTO FROM METEXPEDICAO WHERE METEXPEDICAO = 'correio'").toDouble(), 1.5);
        rz::report::Document printed;
        // The hook lays the report out into a local document for the checks below. It captures
        // that local by reference, so it must be unset before the function ends, or a later print
        // would write to a dead object.
        smallTablePreviewAnswer = [&printed](rz::report::Report &r) { printed = r.layout(); };
        screen->imprimir();
        smallTablePreviewAnswer = nullptr;
        // Neither text was stored: the rows hold only a mode digit, so the words are supplied when
        // printing.
        QVERIFY(printed.hasText(0, QStringLiteral("Remessas Postais")));
        QVERIFY(printed.hasText(0, QStringLiteral("Rodoviário")));
    }
};

RZ_TEST_MAIN(tst_small_table_screens, TstSmallTableScreens)
#include "tst_small_table_screens.moc"
