// A sales line typed from the keyboard, fast: the save question answered by an Enter typed ahead
// saves the line (a real message box), a line not saved says so, and a line with nothing in it is
// dropped whichever way the clerk leaves it.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "commercial/sales/screens/documents/sales_documents.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/commercial_sales/sales_screen_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kKeysToday(2010, 6, 30);

using test::sales::run;
using test::sales::val;
int lineCount() { return val("SELECT COUNT(*) FROM FACMOVDET").toInt(); }

} // namespace

class TstSalesLineKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<SalesDocumentsScreen> screen;

    QLineEdit *field(const char *name) { return test::child<QLineEdit>(screen.get(), name); }

    // A new invoice for customer 1 up to its line area, and a new line begun on its article.
    void newLine()
    {
        if (!screen) {
            screen = test::sales::openSalesScreen();
            test::sales::startDocument(screen.get(), "FACTURA");
            if (QTest::currentTestFailed())
                return;
        }
        // The screen active again (a real message box may have been in front of it).
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        test::child<QPushButton>(screen.get(), "BotInserirLinha")->click();
        test::settle();
        field("Edit_Artigo")->setFocus();
        test::settle();
        QCOMPARE(test::focused(), static_cast<QWidget *>(field("Edit_Artigo")));
    }

    // Article A1, its designation, the quantity, on to "Preço" (the article's 12,5).
    void walkToPrice(const QString &quantity)
    {
        test::enter("A1");
        QCOMPARE(test::focused(), static_cast<QWidget *>(field("Edit_Designacao")));
        test::enter();
        test::enter(quantity);
        while (test::focused() != field("Edit_Preco") && test::focused() != field("Edit_CodIva"))
            test::enter();
        QCOMPARE(test::focused(), static_cast<QWidget *>(field("Edit_Preco")));
        QCOMPARE(field("Edit_Preco")->text(), QString("12,5"));
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kKeysToday);
        msgs = std::make_unique<test::ScriptedMessages>();
        test::sales::startSession(kKeysToday);
        test::sales::insertParameters("2010", {});
        test::sales::insertDocumentTypes(false);
        test::sales::insertPaymentCondition();
        test::sales::insertVatRates();
        test::sales::insertCustomer(true);
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, UNVENDA, PMCUSTO, EXIQTD, EXIVAL) VALUES "
            "('A1', 'CAFE EM GRAO', '2', 'F', 1, 12.5, 'KG', 5, 0, 0)");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, ARMZ_FAC) VALUES ('ANA', 'ANA', 2, 1)");
        test::sales::grantInvoicing();
    }

    void cleanupTestCase()
    {
        screen.reset();
        msgs.reset();
    }

    // "GRAVAÇÃO !!! Confirma ?" answered by an Enter typed ahead after "Preço" (a real box, its
    // default): the line is saved, and nothing else is asked or said.
    void enterTypedAheadSavesTheLine()
    {
        newLine();
        const int before = lineCount();
        walkToPrice("2");
        {
            // Every message box that opens, answered by the Enter a clerk typed ahead: its default button.
            const test::UnscriptedMessages real;
            test::RealBoxes boxes;
            test::typeAhead("\r");
            test::settle();
            QTRY_COMPARE_WITH_TIMEOUT(lineCount(), before + 1, 5000);
            QCOMPARE(boxes.shown, QStringList{LineSaveQuestion::question()});
        }
        QCOMPARE(val("SELECT QUANTID FROM FACMOVDET WHERE ARTIGO = 'A1'").toDouble(), 2.0);
        QCOMPARE(val("SELECT PRECOVENDA FROM FACMOVDET WHERE ARTIGO = 'A1'").toDouble(), 12.5);
    }

    // Answered Não, the line is not saved and the clerk is told so; it stays as typed, and saved
    // when the question is answered Sim.
    void lineNotSavedSaysSo()
    {
        newLine();
        const int before = lineCount();
        walkToPrice("3");
        msgs->script.clear();
        test::enter();
        QCOMPARE(lineCount(), before);
        QCOMPARE(msgs->script.shown.size(), 2);
        QCOMPARE(msgs->script.shown[0].text, LineSaveQuestion::question());
        QCOMPARE(msgs->script.shown[1].text, LineSaveQuestion::notSaved());
        QCOMPARE(field("Edit_Quantid")->text(), QString("3"));
        msgs->script.answers = {true};
        test::enter();
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(), before + 1, 5000);
    }

    // A line with neither an article nor a text is dropped, not saved, however the clerk leaves its
    // "Designação"; a line with only a text is an observation line and is saved.
    void emptyLineDropped_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("saved");
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << QString() << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << QString() << 0;
        QTest::newRow("Enter") << int(Qt::Key_Return) << QString() << 0;
        QTest::newRow("blanks, Shift+Tab") << int(Qt::Key_Backtab) << QString("   ") << 0;
        QTest::newRow("observation, Tab") << int(Qt::Key_Tab) << QString("ENTREGA AMANHA") << 1;
    }
    void emptyLineDropped()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, saved);
        newLine();
        const int before = lineCount();
        msgs->script.clear();
        test::enter();   // past an empty article (and its warehouse)
        if (test::focused() == field("Edit_Armazem"))
            test::enter();
        QCOMPARE(test::focused(), static_cast<QWidget *>(field("Edit_Designacao")));
        test::typeAhead(text);
        QTest::keyClick(test::focused(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        test::settle();
        QCOMPARE(lineCount(), before + saved);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET WHERE COALESCE(ARTIGO, '') = '' AND TRIM(COALESCE(DESIGNACAO, '')) = ''").toInt(), 0);
        QVERIFY(msgs->script.shown.isEmpty());
        if (saved == 0) {
            // Dropped: the line's fields closed, the next line begins afresh.
            QVERIFY(!field("Edit_Designacao")->isEnabled());
            QVERIFY(field("Edit_Designacao")->text().isEmpty());
        }
    }
};

RZ_TEST_MAIN(tst_sales_line_keys, TstSalesLineKeys)
#include "tst_sales_line_keys.moc"
