// The supplier conciliation screen offscreen: a line that leaves no document open, the IRS
// question for a tax number beginning with 1, the amount typed in the IRS dialog stored on the
// advice, the advice closed, and the warning on a discount proposed for a past-due document.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "common/tables/screens/reference_table_forms.h"
#include "platform/ui/messages.h"
#include "tests/support/real_boxes.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "tests/treasury_supplier_conciliation/advance_fixture.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/supplier_advances.h"
#include "treasury/advances/screens/supplier_conciliation.h"

using namespace rz;
using test::child;
using test::enter;
using test::focused;
using test::settle;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace fx;

class TstSupplierConciliationScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        resetWithAdvanceType();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    void settleWithIrs()
    {
        supplierAdvance(20240001, 1, 1000);
        document(1, 1, 50, 600);
        SupplierConciliationScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *frn = child<QLineEdit>(&s, "Edit_FrnNro");
        QCOMPARE(focused(), frn);
        // "Procura Alfabética" (Ctrl+Insert) copies the supplier chosen and checks it at once
        // (its name shown, its one free advance proposed); "Procura Simples" (Insert) only copies.
        QString asked;
        int answer = 9;
        tables::refLookupAnswer = [&](const QString &sql) -> std::optional<QVariantMap> {
            asked = sql;
            return QVariantMap{{QStringLiteral("CODIGO"), answer}};
        };
        QTest::keyClick(frn, Qt::Key_Insert);
        settle();
        QVERIFY(asked.contains(QStringLiteral("ORDER BY CODIGO")));
        QCOMPARE(frn->text(), QStringLiteral("9"));
        QVERIFY(msgs->script.shown.isEmpty());
        answer = 1;
        QTest::keyClick(frn, Qt::Key_Insert, Qt::ControlModifier);
        settle();
        tables::refLookupAnswer = nullptr;
        QVERIFY(asked.contains(QStringLiteral("ORDER BY NOME")));
        QCOMPARE(frn->text(), QStringLiteral("1"));
        QVERIFY(!child<QLabel>(&s, "Label_FrnNom")->text().isEmpty());
        QCOMPARE(child<QLineEdit>(&s, "Edit_AvisoNro")->text(), QStringLiteral("20240001"));
        enter();
        enter();
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        QCOMPARE(focused(), grid);
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        QCOMPARE(child<QLineEdit>(&s, "Edit_ValDoc")->text(), QStringLiteral("600,00"));
        enter();
        msgs->script.answers = {true};
        // The IRS dialog: 25,5 typed and "Terminar".
        test::whenModal([](QWidget *d) {
            child<QLineEdit>(d, "Edit_Retensao_Irs")->setText(QStringLiteral("25,5"));
            child<QPushButton>(d, "BotTerminar")->click();
        }, "TGTSF064A");
        enter();
        settle();
        QVERIFY(msgs->script.shown.size() >= 2);
        QCOMPARE(msgs->script.shown[msgs->script.shown.size() - 2].text, QStringLiteral("C/Corrente Totalmente Liquidada !!"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Deseja fazer a Retenção de IRS no Fornecedor ? Nif = 123456789"));
        QCOMPARE(val("SELECT RETENSAO_IRS FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toDouble(), 25.5);
        QCOMPARE(val("SELECT VALPAG FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toDouble(), 400.0);
        QCOMPARE(val("SELECT PRINTE || ACTCNT || CHQPRINT FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toString(), QStringLiteral("NNN"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_FrnNro"));
    }

    // A payment condition with a discount: the past-due document shows "Descto.Inválido!" while
    // its line is entered; one not yet due does not; the warning goes with the entry.
    void pastDueDiscount()
    {
        run("UPDATE CNDPGT SET PRCDESC = 2");
        supplierAdvance(20240001, 1, 1000);
        document(1, 1, 50, 600, kToday.addDays(-5));
        document(1, 1, 51, 300, kToday.addDays(5));
        SupplierConciliationScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("1"));
        enter();
        auto *grid = child<QTableWidget>(&s, "DBGrid1");
        auto *warning = child<QLabel>(&s, "Label_Descto");
        QCOMPARE(focused(), grid);
        QVERIFY(warning->isHidden());
        const struct {
            int row;
            bool shown;
        } cases[] = {{0, true}, {1, false}};
        for (const auto &c : cases) {
            grid->setCurrentCell(c.row, 0);
            QTest::keyClick(grid, Qt::Key_Insert);
            settle();
            QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValDoc"));
            QCOMPARE(warning->isHidden(), !c.shown);
            QCOMPARE(warning->text(), QStringLiteral("Descto.Inválido!"));
            child<QPushButton>(&s, "BotCancelar")->click();
            settle();
            QVERIFY(warning->isHidden());
            QCOMPARE(focused(), grid);
        }
    }
};

RZ_TEST_MAIN(tst_supplier_conciliation_screen, TstSupplierConciliationScreen)
#include "tst_supplier_conciliation_screen.moc"
