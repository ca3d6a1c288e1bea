// The pop-up menu of a delivery note's lines grid, opened from the keyboard (the Menu key,
// Shift+F10) and chosen by keys: "Inserir", "Eliminar" and "Alterar" do what "Ins", "Eli" and
// "Alt" do, and a button the grants hide is not offered.
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/notes/delivery_notes.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/commercial_sales/line_grid_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

// The year must match the ANO '2026' rows that initTestCase inserts, because the same date is both
// the test databases' day and the session's working date.
const QDate kMenuToday(2026, 12, 14);
using test::sales::run;
using test::sales::val;
// Counts the lines of every note in the table, so a test compares it with a count taken earlier
// and not with a fixed number.
int noteLines() { return val("SELECT COUNT(*) FROM GUIMOVDET").toInt(); }

} // namespace

// Each test builds a fresh note through noteWithALine, opens the grid's menu by a key and checks
// the entries, the line fields and the stored lines. The databases and the scripted messages last
// for the whole class, the screen for one test or data row.
class TstNoteLineMenu : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<DeliveryNotesScreen> screen;

    // A new note for customer 1 with a line of 2 A1, the focus on its lines grid.
    void noteWithALine()
    {
        screen = test::sales::shownScreen<DeliveryNotesScreen>();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        // The header steps run in the clerk's order: date, then customer, and only then a line.
        // Within the line, the article and the warehouse are accepted before the quantity is set.
        QVERIFY(screen->acceptDate());
        screen->field("Edit_CliNro")->setText("1");
        QVERIFY(screen->acceptCustomer());
        screen->newLine();
        screen->field("Edit_Artigo")->setText("A1");
        QVERIFY(screen->acceptArticle());
        QVERIFY(screen->acceptWarehouse());
        screen->field("Edit_Quantid")->setText("2");
        // One "yes" is queued for the question asked while the line is saved.
        msgs->script.answers = {true};
        QVERIFY(screen->saveLine());
        QCOMPARE(screen->linesGrid()->rowCount(), 1);
        // The menu keys are sent to the grid, so the focus has to be there and pending events
        // handled before a test goes on.
        screen->linesGrid()->setFocus();
        test::settle();
    }

    void grant(bool remove)
    {
        db::exec(db::general(), "UPDATE APLICACAODET SET ELIMINAR = :E WHERE PROGRAMA = 'Guias de Remessa e Transp'",
                 {{":E", remove ? QStringLiteral("S") : QStringLiteral("N")}});
        // Must follow the update, so that grants read earlier are not used for the next screen.
        rights::clearGrants();
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kMenuToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::CriarLogs = QStringLiteral("N");
        session::setDataTrabalho(kMenuToday);
        run("INSERT INTO PARGER (ANO, STOCKS, TRSCODGUIREM, BLOQUEIO_GUIAS, GRVIA1) VALUES ('2026', 'S', 61, 'S', 'ORIGINAL')");
        run("INSERT INTO STKPARGER (ANO) VALUES ('2026')");
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N')");
        // Warehouse 1 is granted to ANA here and is also her ARMZ_GRM below; without the grant the
        // line's warehouse would be refused.
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES (61, 'Guia', 'GUIA', '3', 'S', 'S', 'N', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, EXIQTD, EXIVAL, UNVENDA) "
            "VALUES ('A1', 'CAFE', '2', 'F', 1, 3, 5, 10, 50, 'KG')");
        // The year's opening balance agrees with the article's row: 10 units at cost 5 make the
        // value 50.
        run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES ('A1', '2026', 10, 50, 5, 0)");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 0)");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, CNDPGT, CODPRC) VALUES (1, 'CAFE CENTRAL', 'CAFE', 'RUA DIREITA 1', "
            "'1200-001', 1, '1')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEGRM, ARMZ_GRM, SUPUTIL) VALUES ('ANA', 'Ana', 1, 1, 'N')");
        // APLICACAO and UTIL repeat the session values set above, and PROGRAMA is the text that
        // grant() filters on; change them together.
        db::exec(db::general(),
                 "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                 "VALUES ('RUDEZO', 'RerAre - Vendas', 'Guias de Remessa e Transp', 'ANA', 'S', 'S', 'S', 'S', 'S')");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }

    void cleanup()
    {
        // An enabled article field means a line is still open, as after "Inserir" and "Alterar";
        // it is abandoned before the screen is destroyed.
        if (screen && screen->field("Edit_Artigo")->isEnabled())
            screen->cancelLine();
        screen.reset();
    }

    void cleanupTestCase() { msgs.reset(); }

    void menuByKeys_data()
    {
        QTest::addColumn<int>("key");        // the key that opens the menu (with Shift: F10)
        QTest::addColumn<QString>("choice"); // typed in the menu
        QTest::addColumn<QString>("answer"); // typed in the question it asks
        QTest::addColumn<QString>("opened"); // "-": no line open; else the article in the line opened
        QTest::addColumn<int>("deleted");
        QTest::newRow("Menu, Inserir") << int(Qt::Key_Menu) << "i" << QString() << "" << 0;
        QTest::newRow("Shift+F10, Alterar") << int(Qt::Key_F10) << "a" << QString() << "A1" << 0;
        // Enter alone takes the question's default button, which keeps the line: deleted is 0.
        QTest::newRow("Menu, Eliminar, Enter") << int(Qt::Key_Menu) << "e" << "\r" << "-" << 0;
        // The first Down selects "Inserir", the second "Eliminar"; "s" then answers Sim and one
        // line goes.
        QTest::newRow("Shift+F10, arrows, Eliminar, Sim") << int(Qt::Key_F10) << "{Down}{Down}\r" << "s" << "-" << 1;
    }
    void menuByKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, choice);
        QFETCH(QString, answer);
        QFETCH(QString, opened);
        QFETCH(int, deleted);
        noteWithALine();
        const int before = noteLines();
        QStringList entries;
        // Set up before the key is sent, since the menu is answered while it is open.
        test::lines::whenMenu(&entries, choice);
        // From here the question appears as a real box, answered by typing. It comes after
        // noteWithALine, which still needs the scripted "yes".
        const test::UnscriptedMessages real;
        test::RealBoxes boxes([answer](QWidget *) { test::typeAhead(answer); });
        QTest::keyClick(screen->linesGrid(), Qt::Key(key), key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(test::backToWindow(screen.get()));
        // The "&" makes the first letter the key that chooses an entry, which is what "i", "e" and
        // "a" rely on.
        QCOMPARE(entries, (QStringList{QLatin1Char('&') + LineGridMenu::insertText() + QStringLiteral("\tIns"),
                                       QLatin1Char('&') + LineGridMenu::deleteText(), QLatin1Char('&') + LineGridMenu::alterText()}));
        QCOMPARE(boxes.shown, answer.isEmpty() ? QStringList() : QStringList{QStringLiteral("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?")});
        QCOMPARE(noteLines(), before - deleted);
        QCOMPARE(screen->field("Edit_Artigo")->isEnabled(), opened != QLatin1String("-"));
        if (opened != QLatin1String("-"))
            QCOMPARE(screen->field("Edit_Artigo")->text(), opened);
    }

    // Without the grant to delete, "Eli" is hidden and the menu does not offer "Eliminar".
    void menuWithoutDeleteGrant()
    {
        // Withdrawn before the screen is built, so that the screen starts without the right to
        // delete.
        grant(false);
        noteWithALine();
        QStringList entries;
        test::lines::whenMenu(&entries, QStringLiteral("{Esc}"));
        QTest::keyClick(screen->linesGrid(), Qt::Key_Menu);
        QVERIFY(test::backToWindow(screen.get()));
        // Given back ahead of the comparisons, because a failing QCOMPARE returns at once and
        // would leave the grant withdrawn.
        grant(true);
        QCOMPARE(entries, (QStringList{QLatin1Char('&') + LineGridMenu::insertText() + QStringLiteral("\tIns"),
                                       QLatin1Char('&') + LineGridMenu::alterText()}));
        // Esc chooses nothing, so the focus must be back on the grid.
        QCOMPARE(test::focused(), static_cast<QWidget *>(screen->linesGrid()));
    }
};

RZ_TEST_MAIN(tst_note_line_menu, TstNoteLineMenu)
#include "tst_note_line_menu.moc"
