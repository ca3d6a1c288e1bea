// The lines grid of a sales document from the keyboard: a line typed while the save of the one
// before it is pending, the grid's keys (Insert, F1, Delete) and its pop-up menu, and the article's
// picture following the current line here, in the document picker and in the batch issue.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "commercial/sales/screens/documents/document_picker.h"
#include "commercial/sales/screens/documents/sales_documents.h"
#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/sales/screens/prints/batch_issue.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/commercial_sales/line_grid_fixture.h"
#include "tests/commercial_sales/sales_screen_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kGridToday(2010, 6, 30);
using test::sales::run;
using test::sales::val;
int gridLines() { return val("SELECT COUNT(*) FROM FACMOVDET").toInt(); }

} // namespace

class TstSalesLineGrid : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<SalesDocumentsScreen> screen;

    QLineEdit *field(const char *name) { return test::child<QLineEdit>(screen.get(), name); }
    QTableView *grid() { return test::child<QTableView>(screen.get(), "DBGrid1"); }

    // A new invoice for customer 1, the focus on its lines grid.
    void newInvoice()
    {
        screen = test::sales::openActiveSalesScreen();
        test::sales::startDocument(screen.get(), "FACTURA");
        grid()->setFocus();
        test::settle();
    }

    // Lines typed in one burst, each saved by the Enter typed ahead for its question.
    void typeLines(const QString &keys)
    {
        const test::UnscriptedMessages real;
        test::RealBoxes boxes([](QWidget *) {});
        test::typeAhead(keys);
        test::settle();
        QVERIFY2(boxes.stuck == 0, qPrintable(boxes.shown.join(QLatin1Char('|'))));
        QVERIFY(test::backToWindow(screen.get()));
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kGridToday);
        msgs = std::make_unique<test::ScriptedMessages>();
        test::sales::startSession(kGridToday);
        test::sales::insertParameters("2010", {.stocks = true, .stockProducts = true, .trsInvoice = 51, .trsCashSale = 51, .trsCreditNote = 52});
        test::sales::insertDocumentTypes(false);
        test::sales::insertPaymentCondition();
        test::sales::insertVatRates();
        test::sales::insertCustomer(true);
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N')");
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
            "(51, 'Venda', 'VENDA', '3', 'S', 'S', 'N', 'N'), (52, 'Devolucao', 'DEVOL', '3', 'E', 'S', 'N', 'N')");
        // A painting kept in stock (its warehouse asked) and a course (a service: no warehouse).
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, UNVENDA, PMCUSTO, EXIQTD, EXIVAL) VALUES "
            "('QUADRO', 'QUADRO A OLEO', '2', 'F', 1, 120, 'UN', 50, 10, 500), ('CURSO', 'CURSO DE PINTURA', '3', 'F', 1, 80, 'UN', 0, 0, 0)");
        run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES ('QUADRO', '2010', 10, 500, 50, 0)");
        run("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) VALUES ('QUADRO', '2010', 1, 10, 500, 10, 500)");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, ARMZ_FAC) VALUES ('ANA', 'ANA', 2, 1)");
        test::sales::grantInvoicing();
        test::lines::makePicture("QUADRO", Qt::red);
        test::lines::makePicture("CURSO", Qt::blue);
    }

    void cleanup() { screen.reset(); }

    void cleanupTestCase()
    {
        session::PathFotosArtigos.clear();
        msgs.reset();
    }

    // "A - Facturacao", a line typed and the next Insert typed while its save is still pending
    // (the save question on its way, the key handed to the line's field it was typed over): the
    // Insert waits for the save and begins the next line, which the rest of the burst fills.
    // Neither line is lost and no look-up of the line's field opens.
    void lineTypedWhileTheSaveIsPending()
    {
        newInvoice();
        const int before = gridLines();
        {
            const test::UnscriptedMessages real;
            bool asked = false;
            test::RealBoxes boxes([&](QWidget *box) {
                auto *question = qobject_cast<QMessageBox *>(box);
                if (asked || !question || question->text() != LineSaveQuestion::question())
                    return;
                asked = true;
                // A look-up the key would open is put away (it runs inside this answer); the timer
                // goes with the box, so that it never puts away a later test's window.
                const QPointer<QWidget> shown(box);
                QTimer::singleShot(1000, box, [shown] {
                    if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()); other && other != shown)
                        other->reject();
                });
                QTest::keyClick(field("Edit_CodIva"), Qt::Key_Insert);
                QTest::keyClick(box, Qt::Key_Return);
            });
            // Insert, Enter, the painting, Enter x3, 1, Enter x5: the price left, its save pending.
            test::typeAhead(QStringLiteral("{Ins}\rQUADRO\r\r\r1\r\r\r\r\r"));
            test::settle();
            QVERIFY(asked);
            QCOMPARE(boxes.shown, QStringList{LineSaveQuestion::question()});
            QCOMPARE(boxes.stuck, 0);
        }
        typeLines(QStringLiteral("\rCURSO\r\r1\r\r\r\r\r\r"));
        QCOMPARE(gridLines(), before + 2);
        QCOMPARE(val("SELECT ARTIGO FROM FACMOVDET WHERE DETAIL = 2").toString(), QString("CURSO"));
        QCOMPARE(val("SELECT QUANTID FROM FACMOVDET WHERE ARTIGO = 'QUADRO'").toDouble(), 1.0);
        QCOMPARE(val("SELECT PRECOVENDA FROM FACMOVDET WHERE ARTIGO = 'CURSO'").toDouble(), 80.0);
    }

    // Two lines in one burst, the second Insert typed ahead of the first line's save as a clerk types.
    void twoLinesInOneBurst()
    {
        newInvoice();
        const int before = gridLines();
        typeLines(QStringLiteral("{Ins}\rQUADRO\r\r\r1\r\r\r\r\r\r{Ins}\rCURSO\r\r1\r\r\r\r\r\r"));
        QCOMPARE(gridLines(), before + 2);
    }

    // The grid's keys, and its pop-up menu opened by the Menu key or Shift+F10 and chosen by a
    // letter, each doing what its button does: Insert / "Inserir" begins a line, F1 / "Alterar"
    // opens the current line for alteration, Delete / "Eliminar" asks its question with Enter on
    // Não (kept) and deletes on Sim.
    void gridKeysAndMenu_data()
    {
        QTest::addColumn<QString>("keys");    // typed on the grid
        QTest::addColumn<QString>("menu");    // typed in the pop-up menu it opens
        QTest::addColumn<QString>("answer");  // typed in the question it asks
        QTest::addColumn<QString>("opened");  // "-": no line opened; else the article of the line opened
        QTest::addColumn<int>("deleted");
        QTest::newRow("Insert") << "{Ins}" << QString() << QString() << "" << 0;
        QTest::newRow("F1") << "{F1}" << QString() << QString() << "CURSO" << 0;
        QTest::newRow("Delete, Enter") << "{Del}" << QString() << "\r" << "-" << 0;
        QTest::newRow("Delete, Sim") << "{Del}" << QString() << "s" << "-" << 1;
        QTest::newRow("Shift+F10, Inserir") << "{Shift+F10}" << "i" << QString() << "" << 0;
        QTest::newRow("Menu, Alterar") << "{Menu}" << "a" << QString() << "CURSO" << 0;
        QTest::newRow("Menu, Eliminar, Enter") << "{Menu}" << "e" << "\r" << "-" << 0;
        QTest::newRow("Shift+F10, arrows, Eliminar, Sim") << "{Shift+F10}" << "{Down}{Down}\r" << "s" << "-" << 1;
    }
    void gridKeysAndMenu()
    {
        QFETCH(QString, keys);
        QFETCH(QString, menu);
        QFETCH(QString, answer);
        QFETCH(QString, opened);
        QFETCH(int, deleted);
        newInvoice();
        typeLines(QStringLiteral("{Ins}\rQUADRO\r\r\r1\r\r\r\r\r\r{Ins}\rCURSO\r\r1\r\r\r\r\r\r"));
        const int before = gridLines();
        QTRY_COMPARE(grid()->currentIndex().row(), 1);   // the grid follows the line saved last, once it is read again
        QStringList entries;
        if (!menu.isEmpty())
            test::lines::whenMenu(&entries, menu);
        const test::UnscriptedMessages real;
        test::RealBoxes boxes([answer](QWidget *) { test::typeAhead(answer); });
        if (keys == QLatin1String("{Menu}"))
            QTest::keyClick(grid(), Qt::Key_Menu);
        else
            test::typeAhead(keys);
        QVERIFY(test::backToWindow(screen.get()));
        if (!menu.isEmpty())
            QCOMPARE(entries, (QStringList{QLatin1Char('&') + LineGridMenu::insertText() + QStringLiteral("\tIns"),
                                           QLatin1Char('&') + LineGridMenu::deleteText() + QStringLiteral("\tDel"),
                                           QLatin1Char('&') + LineGridMenu::alterText() + QStringLiteral("\tF1")}));
        QCOMPARE(boxes.shown, answer.isEmpty() ? QStringList() : QStringList{QStringLiteral("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?")});
        QCOMPARE(gridLines(), before - deleted);
        if (deleted)
            QCOMPARE(val("SELECT MAX(DETAIL) FROM FACMOVDET WHERE DOCNRO = (SELECT MAX(DOCNRO) FROM FACMOVIM)").toInt(), 1);
        if (opened == QLatin1String("-")) {
            QVERIFY(!field("Edit_Artigo")->isEnabled());
            QCOMPARE(test::focused(), static_cast<QWidget *>(grid()));
            return;
        }
        // A line open, the focus in it: the current line's values when altered, none when new.
        QCOMPARE(test::focused(), static_cast<QWidget *>(field("Edit_GuiNro")));
        QCOMPARE(field("Edit_Artigo")->text(), opened);
        test::child<QPushButton>(screen.get(), "BotCancLinha")->click();
        test::settle();
    }

    // While a line is open the grid's menu offers nothing its buttons may not do: without the
    // grant to delete, "Eliminar" is not offered at all.
    void menuFollowsTheButtons()
    {
        db::exec(db::general(), "UPDATE APLICACAODET SET ELIMINAR = 'N' WHERE PROGRAMA = 'Facturacao'");
        rights::clearGrants();
        newInvoice();
        typeLines(QStringLiteral("{Ins}\rQUADRO\r\r\r1\r\r\r\r\r\r"));
        QStringList entries;
        test::lines::whenMenu(&entries, QStringLiteral("{Esc}"));
        test::typeAhead(QStringLiteral("{Shift+F10}"));
        QVERIFY(test::backToWindow(screen.get()));
        QCOMPARE(entries, (QStringList{QLatin1Char('&') + LineGridMenu::insertText() + QStringLiteral("\tIns"),
                                       QLatin1Char('&') + LineGridMenu::alterText() + QStringLiteral("\tF1")}));
        QCOMPARE(test::focused(), static_cast<QWidget *>(grid()));
        db::exec(db::general(), "UPDATE APLICACAODET SET ELIMINAR = 'S' WHERE PROGRAMA = 'Facturacao'");
        rights::clearGrants();
    }

    // Moving the current line (Up / Down on the grid) shows that line's article's picture.
    void pictureFollowsTheCurrentLine()
    {
        newInvoice();
        typeLines(QStringLiteral("{Ins}\rQUADRO\r\r\r1\r\r\r\r\r\r{Ins}\rCURSO\r\r1\r\r\r\r\r\r"));
        auto *picture = test::child<QLabel>(screen.get(), "Image_Artigo");
        QCOMPARE(test::lines::shownColor(picture), QColor(Qt::blue));
        test::typeAhead(QStringLiteral("{Up}"));
        test::settle();
        QCOMPARE(test::lines::shownColor(picture), QColor(Qt::red));
        test::typeAhead(QStringLiteral("{Down}"));
        test::settle();
        QCOMPARE(test::lines::shownColor(picture), QColor(Qt::blue));
    }

    // The document picker and the batch issue show the picture of the current line's article of
    // the current document, and follow the lines as the user moves through them.
    void pictureInPickerAndBatchIssue()
    {
        run("DELETE FROM FACMOVDET");
        run("DELETE FROM FACMOVIM");
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, VALTOT, TIPFAC, CANC, ANO, PRINTE) "
            "VALUES ('1', 2, 20100001, :D, 1, 'CAFE CENTRAL', 200, 'N', 'N', '2010', 'N')",
            {{":D", kGridToday}});
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, DESIGNACAO, QUANTID, UNVEND, TIPOREG, CANC) VALUES "
            "('1', 2, 20100001, 1, 'CURSO', 'CURSO DE PINTURA', 1, 'UN', 'A', 'N'), "
            "('1', 2, 20100001, 2, 'QUADRO', 'QUADRO A OLEO', 1, 'UN', 'A', 'N')");
        const auto follows = [](QWidget *w, const char *linesGrid) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            test::settle();
            auto *picture = test::child<QLabel>(w, "Image_Artigo");
            QCOMPARE(test::lines::shownColor(picture), QColor(Qt::blue));
            test::child<QWidget>(w, linesGrid)->setFocus();
            test::typeAhead(QStringLiteral("{Down}"));
            test::settle();
            QCOMPARE(test::lines::shownColor(picture), QColor(Qt::red));
        };
        {
            SalesDocumentPicker picker(2, true);
            follows(&picker, "DBGrid2");
        }
        {
            BatchIssueScreen batch;
            follows(&batch, "DBGrid2");
            QCOMPARE(test::child<QTableWidget>(&batch, "DBGrid2")->rowCount(), 2);
        }
    }
};

RZ_TEST_MAIN(tst_sales_line_grid, TstSalesLineGrid)
#include "tst_sales_line_grid.moc"
