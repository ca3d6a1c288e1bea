// The commercial tables' screens offscreen: parameters and the master-list cycle on customers,
// suppliers and entities.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <QFile>
#include <QTemporaryDir>

#include "commercial/tables/rules/params.h"
#include "commercial/tables/screens/commercial_parameters.h"
#include "commercial/tables/screens/audit_lists.h"
#include "commercial/tables/screens/master_list.h"
#include <QRadioButton>
#include "commercial/tables/screens/small_tables.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/report/report.h"
#include "platform/ui/binder.h"
#include "platform/ui/desktop.h"
#include "shell/rules/schema/catalog.h"
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include "ctest.h"
#include "screens_case.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "shell/screens/command_registry.h"
#include "tests/support/ref_table_screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/real_boxes.h"

using namespace rz;
using namespace rz::commercial;
using ctest::settle;

// Drives the commercial screens as a user would, with keys, focus changes and clicks, and then
// checks the stored rows, the messages shown and where the cursor is. The program starts once,
// while the tables are emptied before each test, so a test grants its rights and seeds its rows
// before it opens a screen. The list screens share one path: openScreen() puts the screen in the
// shared screen pointer, leaveListOn() starts a change and backToList() ends it. Much of the work
// runs from the event loop, so settle() comes before results are read. Messages go to msgs->script
// unless a test asks for real boxes.
class TstCommercialScreens : public QObject, public ctest::CommercialScreensCase {
    Q_OBJECT
    template <typename S>
    void show(S &s)
    {
        s.show();
        // Focus moves and keys depend on a window that is really shown, so the helper waits for
        // that before the first event is sent.
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
    }

    // Leaves the list on a row (Enter), as the user starts an edit.
    void leaveListOn(int row)
    {
        // The grid must have the focus before Enter is sent. Rows count from 0, so with the seeded
        // customers row 0 is customer 1 and row 1 is customer 2.
        screen->grid()->setFocus();
        settle();
        screen->grid()->setCurrentIndex(screen->grid()->model()->index(row, 0));
        QTest::keyClick(screen->grid(), Qt::Key_Return);
        settle();
    }

private slots:
    void initTestCase() { startProgram(); }
    void cleanupTestCase() { endProgram(); }
    // Runs before each data row too, so the supplier row of a data-driven test does not see what
    // the customer row stored.
    void init() { startCommercialCase(); }

    // ---- parameters -------------------------------------------------------------------------

    void parametersCreateTheYearAndSave()
    {
        // The right is granted before the screen is built, because the screen decides from it what
        // may be created and changed.
        ctest::grant("Parametros Gerais");
        CommercialParametersScreen s;
        show(s);
        // Nothing has made the parameters yet, so this row comes from opening the screen.
        QCOMPARE(ctest::count("PARGER", "ANO = '2026'"), 1);
        QVERIFY(s.findChild<QPushButton *>(QStringLiteral("BotGravar"))->isVisibleTo(&s));   // the parameters can be changed
        QCOMPARE(test::child<QTabWidget>(&s, "PageControl1")->count(), 4);
        auto *lucro = qobject_cast<QLineEdit *>(s.control("TIPOCUSTO"));
        lucro->setFocus();
        settle();
        // Setting the text does not run the check; moving the focus to another field does, as when
        // a user leaves it.
        lucro->setText("4");
        qobject_cast<QLineEdit *>(s.control("EXTFOTO"))->setFocus();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Tem de escolher de [1..3]"));
        // A refused value brings the cursor back, so the user cannot go on with a wrong cost basis
        // in the field.
        QCOMPARE(QApplication::focusWidget(), lucro);
        lucro->setText("2");
        qobject_cast<QCheckBox *>(s.control("LOG_CLIELIMINADO"))->setChecked(true);
        qobject_cast<QLineEdit *>(s.control("CLASCLIDESIGN"))->setText("Sector");
        // The days in which credit and debit notices post to the customer's account.
        auto *diascob = qobject_cast<QSpinBox *>(s.control("DIASCOB"));
        QVERIFY(diascob && diascob->isVisibleTo(&s));
        diascob->setValue(30);
        s.findChild<QPushButton *>(QStringLiteral("BotGravar"))->click();
        settle();
        QCOMPARE(ctest::value("SELECT DIASCOB FROM PARGER WHERE ANO = '2026'").toInt(), 30);
        QCOMPARE(ctest::value("SELECT TIPOCUSTO FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral("2"));
        // Nothing was typed in this field. Saving puts an empty extension through the rule that
        // turns it into ".Jpg", so the stored value differs from the empty field.
        QCOMPARE(ctest::value("SELECT EXTFOTO FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral(".Jpg"));
        // A ticked box is stored as the letter S.
        QCOMPARE(ctest::value("SELECT LOG_CLIELIMINADO FROM PARGER WHERE ANO = '2026'").toString(), QStringLiteral("S"));
    }

    // Every text field of the parameters takes at most what its column holds (and no less).
    void parameterFieldsTakeWhatTheirColumnsHold()
    {
        ctest::grant("Parametros Gerais");
        CommercialParametersScreen s;
        show(s);
        // Counts the fields really compared. Without it, a change that left the loops with nothing
        // to look at would still pass.
        int checked = 0;
        // The tables the parameters write: the general parameters and the documents' observations.
        const QList<const schema::Table *> written = {schema::findTable("PARGER"), schema::findTable("FACTURAOBS")};
        // A binder does not say which table it serves, so the table is found by comparing the
        // names of its fields with the columns.
        for (ui::Binder *b : s.findChildren<ui::Binder *>()) {
            // A binder's fields are the columns of one of them.
            const auto holdsAll = [b](const schema::Table *table) {
                // Fields other than line edits are passed over here, so a binder without any line
                // edit matches the first table and adds nothing to the count.
                for (QWidget *w : b->widgets())
                    if (qobject_cast<QLineEdit *>(w)
                        && std::none_of(table->columns.begin(), table->columns.end(),
                                        [&](const schema::Column &c) { return w->objectName().mid(5) == QLatin1String(c.name); }))
                        return false;
                return true;
            };
            // The pointer is tested first, so a table that the catalog does not know counts as no
            // match.
            const auto found = std::find_if(written.begin(), written.end(), [&](const schema::Table *table) { return table && holdsAll(table); });
            QVERIFY(found != written.end());
            const schema::Table *t = *found;
            for (QWidget *w : b->widgets()) {
                auto *e = qobject_cast<QLineEdit *>(w);
                if (!e)
                    continue;
                // Every bound field is named for its column.
                QVERIFY2(w->objectName().startsWith(QLatin1String("Edit_")), qPrintable(w->objectName()));
                const QString column = w->objectName().mid(5);
                const auto c = std::find_if(t->columns.begin(), t->columns.end(),
                                            [&](const schema::Column &c) { return column == QLatin1String(c.name); });
                QVERIFY2(c != t->columns.end(), qPrintable(column));
                // A length limit is compared for text columns only; line edits bound to other
                // types are skipped.
                if (c->type != schema::ColType::Varchar)
                    continue;
                // The lengths must be equal: a shorter field would keep the user from using the
                // whole column, and a longer one would accept text the column cannot hold.
                QVERIFY2(e->maxLength() == c->length, qPrintable(QStringLiteral("%1: field %2, column %3").arg(column).arg(e->maxLength()).arg(c->length)));
                ++checked;
            }
        }
        QVERIFY(checked > 20);
    }

    void parametersCancelWritesNothing()
    {
        ctest::grant("Parametros Gerais");
        // The year is made beforehand, so whatever the row holds at the end did not come from the
        // screen creating it.
        ensureParGer("2026");
        CommercialParametersScreen s;
        show(s);
        // The two fields belong to different tables, PARGER and FACTURAOBS, so the cancel is
        // checked for both.
        qobject_cast<QLineEdit *>(s.control("PATHFOTO"))->setText("Fotos");
        qobject_cast<QLineEdit *>(s.control("LOGODES1"))->setText("Clube");
        s.botCancelar()->click();
        settle();
        QVERIFY(ctest::value("SELECT PATHFOTO FROM PARGER WHERE ANO = '2026'").toString().isEmpty());
        QVERIFY(ctest::value("SELECT LOGODES1 FROM FACTURAOBS WHERE CODIGO = 1").toString().isEmpty());
        // Still null, so the cancel also skipped the ".Jpg" that a save stores for an empty
        // extension.
        QVERIFY(ctest::value("SELECT EXTFOTO FROM PARGER WHERE ANO = '2026'").isNull());
    }

    void parametersWithoutRightsCreateNothingAndChangeNothing()
    {
        // No right to insert: the missing year is reported and not created.
        ctest::grant("Parametros Gerais", "SNSNNNNNN");
        {
            // The block destroys this screen before the rights change. It is shown directly,
            // because the show() helper insists on an exposed window and this screen may refuse to
            // stay open.
            CommercialParametersScreen s;
            s.show();
            settle();
            QCOMPARE(msgs->script.last(), QStringLiteral("Parâmetros Gerais Inexistentes ..."));
            QCOMPARE(ctest::count("PARGER"), 0);
        }
        // Insert without change: the row exists, every field is read-only.
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        // In this string the second letter is the right to insert and the third the right to
        // change; the earlier grant had them the other way round.
        ctest::grant("Parametros Gerais", "SSNNNNNNN");
        ensureParGer("2026");
        CommercialParametersScreen s;
        show(s);
        QVERIFY(qobject_cast<QLineEdit *>(s.control("PATHFOTO"))->isReadOnly());
        QVERIFY(!s.findChild<QPushButton *>(QStringLiteral("BotGravar"))->isVisible());
        s.close();
        settle();
        // A null extension shows that closing the read-only screen did not run the save.
        QVERIFY(ctest::value("SELECT EXTFOTO FROM PARGER WHERE ANO = '2026'").isNull());
    }

    // ---- customers: the master-list cycle ----------------------------------------------------------

    void customerEditSavesAndAuditsTwoFields()
    {
        // The rows and the grant have to exist before the screen is created on the next line.
        seedCustomerWorld();
        openScreen(createCustomersScreen(nullptr));
        leaveListOn(0);
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Changing);
        // The old values are copied when the change starts. The audit compares with this copy on
        // saving, so a copy made any later would already miss changes.
        QVERIFY(ctest::count("MIRROR_CLI", "UTIL = 'ANA' AND CODIGO = 1") == 1);
        typeInto(edit("NOME"), "Alfa Comercial Lda");
        edit("TELEFONE")->setFocus();
        typeInto(edit("TELEFONE"), "253000111");
        // Going back to the list is what saves the record; there is no separate save step here.
        backToList();
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
        QCOMPARE(ctest::value("SELECT NOME FROM CLIENTES WHERE CODIGO = 1").toString(), QStringLiteral("Alfa Comercial Lda"));
        // One row for each audited field that changed: the name and the telephone.
        QCOMPARE(ctest::count("ALTCLIFRN", "TIPO = 'C' AND CODIGO = 1"), 2);
        // The caption is stored with a space at its end, so the query has to carry that space too.
        QCOMPARE(ctest::value("SELECT NEW_VALOR FROM ALTCLIFRN WHERE CAMPO = 'Telefone - 1 '").toString(), QStringLiteral("253000111"));
        // Set to 1 because this save changed something; the end of the test shows it going back to
        // 0.
        QCOMPARE(ctest::value("SELECT ALTERADO FROM CLIENTES WHERE CODIGO = 1").toInt(), 1);
        QCOMPARE(ctest::value("SELECT UTILALTER FROM CLIENTES WHERE CODIGO = 1").toString(), QStringLiteral("ANA"));
        QVERIFY(!ctest::value("SELECT DTULTALTER FROM CLIENTES WHERE CODIGO = 1").isNull());
        // Looking without changing stamps the save and records nothing more.
        leaveListOn(0);
        backToList();
        QCOMPARE(ctest::count("ALTCLIFRN"), 2);
        // The flag describes the latest save only. A record that was changed earlier goes back to
        // 0 when it is next saved unchanged, while its audit rows stay.
        QCOMPARE(ctest::value("SELECT ALTERADO FROM CLIENTES WHERE CODIGO = 1").toInt(), 0);
    }

    void customersNeedTheYearsParameters()
    {
        ctest::grant("Clientes");
        auto *s = createCustomersScreen(nullptr);
        // The spy has to listen before the screen is shown, because the screen closes itself.
        QSignalSpy closed(s, &QDialog::finished);
        // The shared pointer takes ownership. openScreen() is not used, since this screen is
        // expected to finish instead of staying open.
        screen.reset(s);
        s->show();
        // The close can arrive some turns of the event loop later, so the check is repeated until
        // it does or time runs out.
        QTRY_COMPARE(closed.count(), 1);
        // The message says where the parameters are made.
        QCOMPARE(msgs->script.last(), QStringLiteral("Parâmetros Gerais Inexistentes ..." "\nCrie os parâmetros do ano %1 em Gest.Comercial: Tabelas > Parâmetros Gerais.").arg(session::AnoTrabalho));
    }

    void customerCancelWritesNothing()
    {
        seedCustomerWorld();
        openScreen(createCustomersScreen(nullptr));
        // Row 1 is customer 2, Beta Lda.
        leaveListOn(1);
        typeInto(edit("NOME"), "Outro Nome");
        screen->findChild<QToolButton *>("BotCancelar")->click();
        settle();
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
        QCOMPARE(ctest::value("SELECT NOME FROM CLIENTES WHERE CODIGO = 2").toString(), QStringLiteral("Beta Lda"));
        QVERIFY(ctest::value("SELECT DTULTALTER FROM CLIENTES WHERE CODIGO = 2").isNull());
        QCOMPARE(ctest::count("ALTCLIFRN"), 0);
        // Starting the change made a snapshot, and cancelling has to remove it again; a copy left
        // behind would hold old values for the user's next change.
        QCOMPARE(ctest::count("MIRROR_CLI"), 0);
    }

    // A new installation: no postal codes and no classifications. While a refused field holds
    // the cursor, the buttons beside it open their tables; what was typed stays and the field
    // accepts the code made meanwhile.
    void tableButtonsOpenWhileAFieldRefuses()
    {
        // The parameters and a payment condition are there, so the postal code and the
        // classification are the two tables left to refuse a value.
        ensureParGer("2026");
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (1, 30, 'C', 'A 30 dias')");
        ctest::grant("Clientes");
        ctest::grant("Codigos Postais", "SSSSSSSSS", "Tabelas");
        ctest::grant("Classificacao Clientes");
        QStringList opened;
        // Stand-ins for the two table screens: the user adds a row there.
        shell::registerScreen("TFACF1007", [&opened](QWidget *) {
            // Notes which table was opened and then adds its rows, as if the user had filled the
            // table and closed it.
            opened << "TFACF1007";
            ctest::seedPostal();
        });
        shell::registerScreen("TFACF013", [&opened](QWidget *) {
            opened << "TFACF013";
            ctest::exec("INSERT INTO CLASCLI (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Retalho', 'RET')");
        });
        openScreen(createCustomersScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // The fields are filled in the order of the screen, because leaving each one runs its
        // check before the next can be reached.
        typeInto(screen->editCodigo(), "1");
        typeInto(edit("NOME"), "Gama");
        typeInto(edit("SIGLA"), "GAMA");
        typeInto(edit("MORADA1"), "Rua 1");
        typeInto(edit("MORADA2"), "");
        typeInto(edit("CODPOSTAL"), "4700-001");
        QCOMPARE(msgs->script.last(), QStringLiteral("Código Postal Inexistente ... <Enter>"));
        auto *postal = screen->findChild<QPushButton *>("BotCodPostal");
        QVERIFY(postal && postal->isVisible());
        // A real mouse click is needed: the refused field holds the cursor, and the test is about
        // reaching the button in spite of that.
        QTest::mouseClick(postal, Qt::LeftButton);
        settle();
        QCOMPARE(opened, QStringList{"TFACF1007"});
        // The record is still being inserted, so opening the other table neither saved nor dropped
        // it.
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Inserting);
        QCOMPARE(edit("NOME")->text(), QStringLiteral("Gama"));
        QCOMPARE(QApplication::focusWidget(), edit("CODPOSTAL"));
        // Emptied so that a blank list after the next field proves that no new message appeared.
        msgs->script.clear();
        typeInto(edit("CODPOSTAL"), "4700-001");
        QVERIFY(msgs->script.shown.isEmpty());
        typeInto(edit("CLASCLI"), "1");
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("Classificação Inexistente ...")));
        QTest::mouseClick(screen->findChild<QPushButton *>("BotClasCli"), Qt::LeftButton);
        settle();
        // The order of the list shows that each button opened its own table, once.
        QCOMPARE(opened, (QStringList{"TFACF1007", "TFACF013"}));
        msgs->script.clear();
        typeInto(edit("CLASCLI"), "1");
        QVERIFY(msgs->script.shown.isEmpty());
        edit("NIF")->setFocus();
        // A single dot is accepted as a tax number and is not compared with those of other
        // customers.
        typeInto(edit("NIF"), ".");
        edit("CNDPGT")->setFocus();
        typeInto(edit("CNDPGT"), "1");
        backToList();
        QCOMPARE(ctest::value("SELECT CLASCLI FROM CLIENTES WHERE CODIGO = 1").toInt(), 1);
        QCOMPARE(ctest::value("SELECT CODPOSTAL FROM CLIENTES WHERE CODIGO = 1").toString(), QStringLiteral("4700-001"));
    }

    // A new office: no classifications yet. The empty field is refused with Tab as with Enter,
    // saying where the table is filled; what was cleared stays cleared; once the table has codes
    // the message says to type one of them. Customers and suppliers alike.
    void classificationSaysWhatToDo()
    {
        ensureParGer("2026");
        ctest::seedPostal();
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (1, 30, 'C', 'A 30 dias')");
        ctest::grant("Clientes");
        ctest::grant("Fornecedores");
        // One row per kind of party, so a single loop can run the same steps on both screens: the
        // field, its table, the menu entry the message must name and the function that makes the
        // screen.
        struct Party {
            const char *field, *table, *menu;
            tables::RefTableScreen *(*create)(QWidget *);
        };
        const Party parties[] = {{"CLASCLI", "CLASCLI", "\"A - Classificação de Clientes\"", createCustomersScreen},
                                 {"CLASFRN", "CLASFRN", "\"B - Classificação de Fornecedores\"", createSuppliersScreen}};
        // The table of the party is empty at the start of its pass and gets its first code near
        // the end, so both wordings of the message are reached.
        for (const Party &p : parties) {
            openScreen(p.create(nullptr));
            screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
            settle();
            typeInto(screen->editCodigo(), "5");
            typeInto(edit("NOME"), "Gama");
            typeInto(edit("SIGLA"), "GAMA");
            typeInto(edit("MORADA1"), "Rua 1");
            typeInto(edit("MORADA2"), "");
            typeInto(edit("CODPOSTAL"), "4700-001");
            QLineEdit *clas = edit(p.field);
            // The accepted postal code moves the cursor straight to the classification, which is
            // where the refusals below begin.
            QCOMPARE(QApplication::focusWidget(), clas);
            // Both keys are tried because Tab moves the focus in its own way and could otherwise
            // slip past a check tied to Enter.
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
                msgs->script.clear();
                QTest::keyClick(clas, key);
                settle();
                QVERIFY2(msgs->script.last().startsWith(QStringLiteral("Classificação Inexistente ...\nA tabela está vazia")),
                         qPrintable(msgs->script.last()));
                // The menu text differs between customers and suppliers, so this catches a message
                // that sends the user to the wrong table.
                QVERIFY2(msgs->script.last().contains(QString::fromUtf8(p.menu)), qPrintable(msgs->script.last()));
                QCOMPARE(QApplication::focusWidget(), clas);
            }
            // With an empty table even a sensible code such as 1 is refused.
            typeInto(clas, "1");
            QVERIFY(msgs->script.last().startsWith(QStringLiteral("Classificação Inexistente ...")));
            // Cleared, it stays cleared.
            clas->selectAll();
            // Clears the refused 1 with the keyboard, as a user would, before leaving the field
            // again.
            QTest::keyClick(clas, Qt::Key_Delete);
            QTest::keyClick(clas, Qt::Key_Tab);
            settle();
            // The refusal must not put the earlier 1 back into the field.
            QCOMPARE(clas->text(), QString());
            QCOMPARE(QApplication::focusWidget(), clas);
            ctest::exec(QStringLiteral("INSERT INTO %1 (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Geral', 'GER')").arg(QLatin1String(p.table)));
            msgs->script.clear();
            // The table now holds code 1 alone, so 2 is still wrong, but the advice changes from
            // filling the table to choosing from it.
            typeInto(clas, "2");
            QCOMPARE(msgs->script.last(), QStringLiteral("Classificação Inexistente ...\nDigite um dos códigos da tabela (tecla Insert: procurar)."));
            msgs->script.clear();
            typeInto(clas, "1");
            QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
            // Acceptance is seen in two ways: no message, and a cursor that has left the field.
            QVERIFY(QApplication::focusWidget() != clas);
            // Cancelling first gives up the half-filled record, so the screen can be destroyed
            // before the next party opens its own.
            screen->botCancelar()->click();
            settle();
            screen.reset();
        }
    }

    void duplicateTaxNumberIsReportedAndStillAudited()
    {
        seedCustomerWorld();
        openScreen(createCustomersScreen(nullptr));
        leaveListOn(1);
        typeInto(edit("NOME"), "Beta Nova");
        edit("NIF")->setFocus();
        // This number belongs to customer 1, and the message ends with that customer's number.
        typeInto(edit("NIF"), "501234567");
        QCOMPARE(msgs->script.last(), QStringLiteral("Já existe um Cliente c/ este Nº de Contribuinte : 1"));
        msgs->script.clear();
        // The repeated number is a warning and not a refusal: it is shown on leaving the field and
        // again on saving, and the record is stored all the same.
        backToList();
        QCOMPARE(msgs->script.last(), QStringLiteral("Já existe um Cliente c/ este Nº de Contribuinte : 1"));
        QCOMPARE(ctest::value("SELECT NIF FROM CLIENTES WHERE CODIGO = 2").toString(), QStringLiteral("501234567"));
        QCOMPARE(ctest::count("ALTCLIFRN", "CODIGO = 2"), 2);   // Nome and NIF
    }

    void newCustomerNumberAndRequiredFields()
    {
        seedCustomerWorld();
        openScreen(createCustomersScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // The seeded customers are 1 and 2, so the number proposed is the next one, 3.
        QCOMPARE(screen->editCodigo()->text(), QStringLiteral("3"));
        // The values lie just outside the range on both sides: 0 and -1 below 1, and 1000000000
        // one above 999999999.
        for (const char *bad : {"0", "-1", "1000000000"}) {
            msgs->script.clear();
            typeInto(screen->editCodigo(), QString::fromLatin1(bad));
            QCOMPARE(msgs->script.last(), QStringLiteral("Código de Cliente Inválido ... Digite de [1..999999999]"));
        }
        msgs->script.clear();
        typeInto(screen->editCodigo(), "1");
        QCOMPARE(msgs->script.last(), QStringLiteral("Cliente já foi aberto ..."));
        // A number already in use ends the insertion, unlike one out of range, which keeps asking.
        // No row is added and the insert button can be used again.
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
        QCOMPARE(ctest::count("CLIENTES"), 2);
        QVERIFY(screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->isEnabled());
        // A new one: the name, a postal code not found, then a good one copying country and area.
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // The proposal is only a suggestion: 7 is accepted although 3 was offered.
        typeInto(screen->editCodigo(), "7");
        typeInto(edit("NOME"), "Gama");
        typeInto(edit("SIGLA"), "GAMA");
        typeInto(edit("MORADA1"), "Rua 1");
        typeInto(edit("MORADA2"), "");
        msgs->script.clear();
        typeInto(edit("CODPOSTAL"), "9999-999");
        QCOMPARE(msgs->script.last(), QStringLiteral("Código Postal Inexistente ... <Enter>"));
        // The cursor stays on the refused postal code, so the good one can be typed in the same
        // place.
        QCOMPARE(QApplication::focusWidget(), edit("CODPOSTAL"));
        msgs->script.clear();
        typeInto(edit("CODPOSTAL"), "4700-001");
        QVERIFY(msgs->script.shown.isEmpty());
        // The tax number's prefix was not typed: the postal code brings it, together with the
        // locality and the country shown in the labels.
        QCOMPARE(edit("SIGLANIF")->text(), QStringLiteral("PT"));
        QCOMPARE(screen->findChild<QLabel *>(QStringLiteral("Label_Localidade"))->text(), QStringLiteral("Braga"));
        QCOMPARE(screen->findChild<QLabel *>(QStringLiteral("Label_Pais"))->text(), QStringLiteral("Portugal"));
        // The focus is set by hand because the fields between are left out; the order of the whole
        // screen is tested separately.
        edit("CLASCLI")->setFocus();
        typeInto(edit("CLASCLI"), "1");
        edit("NIF")->setFocus();
        typeInto(edit("NIF"), ".");
        edit("CNDPGT")->setFocus();
        typeInto(edit("CNDPGT"), "1");
        backToList();
        QCOMPARE(ctest::count("CLIENTES", "CODIGO = 7"), 1);
        QCOMPARE(ctest::value("SELECT SIGLAPAIS FROM CLIENTES WHERE CODIGO = 7").toString(), QStringLiteral("PT"));
        // Area 3 comes from the seeded postal code, not from anything typed.
        QCOMPARE(ctest::value("SELECT CODIGOAREA FROM CLIENTES WHERE CODIGO = 7").toInt(), 3);
        // This field was skipped as well, so the stored 1 is the value a new record starts with.
        QCOMPARE(ctest::value("SELECT CODPRC FROM CLIENTES WHERE CODIGO = 7").toString(), QStringLiteral("1"));
        QCOMPARE(ctest::value("SELECT UTIL_ABERTURA FROM CLIENTES WHERE CODIGO = 7").toString(), QStringLiteral("ANA"));
        // A bank left empty is stored as null, not as 0.
        QVERIFY(ctest::value("SELECT BANCO FROM CLIENTES WHERE CODIGO = 7").isNull());
        QCOMPARE(ctest::count("ALTCLIFRN"), 0);   // creation is not audited
    }

    // A whole customer typed without a pause, Enter after each field, as a new record and then
    // as a change started from the list: every field keeps what was typed, whatever its check or
    // the start of the change left for later, and Enter on the last field saves and goes back to
    // the list.
    void customerTypedAheadKeepsEveryKey()
    {
        seedCustomerWorld();
        openScreen(createCustomersScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        QCOMPARE(test::focused(), screen->editCodigo());
        // This list must follow the order in which Enter walks through the fields. Values are
        // matched to it by position, so a field moved on the screen has to move here too.
        const QString fields[] = {"NOME", "SIGLA", "MORADA1", "MORADA2", "CODPOSTAL", "CLASCLI", "CONTACTO", "TELEFONE",
                                  "TELEFONE2", "FAX", "TELEMOVEL", "EMAIL", "NIF", "METEXPEDICAO", "CODPRC", "IMPPRC",
                                  "ISEIVA", "CNDPGT", "BANCO", "NIB"};
        // Sends a whole record in one go: the opening keys, the values joined by Enter and one
        // last Enter that saves. It then checks by position that each field was stored.
        auto typeRecord = [&](const QString &start, const QStringList &values) {
            test::typeAhead(start + values.join(QLatin1Char('\r')) + QLatin1Char('\r'));
            // The first pause comes after the last key, so work put off by a field meets keys
            // already waiting behind it.
            settle();
            QVERIFY(msgs->script.shown.isEmpty());
            QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
            QCOMPARE(test::focused(), screen->grid());
            for (int i = 0; i < values.size(); ++i) {
                const QVariant v = ctest::value(QStringLiteral("SELECT %1 FROM CLIENTES WHERE CODIGO = 7").arg(fields[i]));
                // An empty value may be stored as null; both are read as empty text before
                // comparing.
                QCOMPARE(v.isNull() ? QString() : v.toString().trimmed(), values.at(i));
            }
        };
        // The opening 7 and Enter answer the number field, replacing the proposed 3. The empty
        // strings are fields passed with Enter alone.
        typeRecord(QStringLiteral("7\r"), {"Gama Lda", "GAMA", "Rua 1", "Piso 2", "4700-001", "1", "Rui", "253000001", "253000002",
                                           "253000003", "910000001", "gama@example.pt", "503456789", "", "1", "S", "S", "1", "",
                                           "0035"});
        // The list now holds customers 1, 2 and 7, so the new one is on row 2; the check below
        // confirms it before anything is typed.
        screen->grid()->setCurrentIndex(screen->grid()->model()->index(2, 0));
        settle();
        QCOMPARE(screen->dataset()->value(QStringLiteral("CODIGO")).toInt(), 7);
        // The opening Enter is pressed on the list and starts the change. No number is typed this
        // time, and most values differ from the first round, so old ones cannot pass for new.
        typeRecord(QStringLiteral("\r"), {"Delta Lda", "DELTA", "Rua 2", "Piso 3", "4700-001", "1", "Ana", "253000004", "253000005",
                                          "253000006", "910000002", "delta@example.pt", "503456789", "", "2", "N", "N", "1", "",
                                          "0036"});
    }

    // A new customer and a new supplier typed as a clerk reads the screen, in one burst of keys
    // with no pause: Alt+I, the proposed number, then a value and Enter for every box a caption
    // names, top to bottom, the left group and then the right one; real boxes answer what shows.
    // Nothing is refused and the stored row holds what was typed. The tax number's country prefix
    // comes from the postal code: it is shown with the number, no box of its own, so the value a
    // clerk would type for a "Sigla NIF" box is never asked for (it went to the field after it).
    void partyTypedAsOneBurstIsStoredAsTyped_data()
    {
        QTest::addColumn<bool>("supplier");
        QTest::newRow("customer") << false;
        QTest::newRow("supplier") << true;
    }
    void partyTypedAsOneBurstIsStoredAsTyped()
    {
        QFETCH(bool, supplier);
        seedCustomerWorld();
        // A second payment condition lets the test type 2, which differs from the 1 that the
        // seeded customers use.
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (2, 60, 'C', 'A 60 dias')");
        ctest::exec("INSERT INTO CLASFRN (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Geral', 'GER')");
        ctest::exec("INSERT INTO METEXPEDICAO (METEXPEDICAO) VALUES ('CTT')");
        ctest::grant("Fornecedores");
        const QString table = supplier ? QStringLiteral("FORNECEDORES") : QStringLiteral("CLIENTES");
        // One map serves both screens, so it holds fields that only one of them has, such as
        // CLASCLI and CLASFRN. It supplies the keys to type and also the values expected in the
        // row.
        const QHash<QString, QString> typed{
            {"NOME", "Gama Lda"}, {"SIGLA", "GAMA"}, {"MORADA1", "Rua 1"}, {"MORADA2", "Piso 2"}, {"CODPOSTAL", "4700-001"},
            {"CLASCLI", "1"}, {"CLASFRN", "1"}, {"CONTACTO", "Rui"}, {"TELEFONE", "253000001"}, {"TELEFONE2", "253000002"},
            {"FAX", "253000003"}, {"TELEMOVEL", "910000001"}, {"EMAIL", "gama@example.pt"}, {"NIF", "999999990"},
            {"SIGLANIF", "PT"}, {"METEXPEDICAO", "CTT"}, {"CODPRC", "3"}, {"IMPPRC", "S"}, {"ISEIVA", "S"}, {"CNDPGT", "2"},
            {"BANCO", ""}, {"NIB", "0035"}};
        openScreen(supplier ? createSuppliersScreen(nullptr) : createCustomersScreen(nullptr));
        // The burst goes to whichever widget has the focus, so the window must be active first.
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        // The boxes a caption names, in the order the screen shows them.
        struct Box {
            QPoint at;
            QString field;
        };
        QList<Box> boxes;
        for (QLabel *l : screen->findChildren<QLabel *>()) {
            // A label leads to its box through its buddy, so the test follows what the captions
            // say and not a list of fields kept here.
            auto *e = qobject_cast<QLineEdit *>(l->buddy());
            if (!e || !l->isVisible() || !e->isVisible())
                continue;
            const QString field = e->objectName().mid(QStringLiteral("Edit_").size());
            // A captioned box the map does not know stops the test here; otherwise an empty value
            // would be typed for it without notice.
            QVERIFY2(typed.contains(field), qPrintable(field));
            // The horizontal place is that of the group around the label, the vertical one that of
            // the label itself. Labels of one group so share the same x, however they are aligned.
            boxes.append({{l->parentWidget()->mapTo(screen.get(), QPoint()).x(), l->mapTo(screen.get(), QPoint()).y()}, field});
        }
        // Groups go from left to right, and the boxes within a group from top to bottom: one at x
        // 10, y 300 comes before one at x 400, y 20.
        std::sort(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return a.at.x() != b.at.x() ? a.at.x() < b.at.x() : a.at.y() < b.at.y();
        });
        QString keys = QStringLiteral("\r");   // the number proposed
        for (const Box &b : boxes)
            keys += typed.value(b.field) + QLatin1Char('\r');
        const int before = ctest::count(table);
        // From here to the end of the test messages are real boxes instead of scripted ones, and
        // the helper below answers and records them. A refusal would therefore take keys from the
        // burst.
        test::UnscriptedMessages real;
        test::RealBoxes answers;
        QTest::keyClick(test::focused(), Qt::Key_I, Qt::AltModifier);
        test::typeAhead(keys);
        settle();
        QVERIFY2(answers.shown.isEmpty(), qPrintable(answers.shown.join(QLatin1Char('|'))));
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
        QCOMPARE(ctest::count(table), before + 1);
        // The proposed number is above the existing ones, so the highest number is the record just
        // typed.
        const QVariant code = ctest::value(QStringLiteral("SELECT MAX(CODIGO) FROM %1").arg(table));
        for (auto it = typed.begin(); it != typed.end(); ++it) {
            // Skips the entries of the map that belong to the other kind of party.
            if (!screen->lineEdit(it.key()))
                continue;
            const QVariant v = ctest::value(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGO = %3").arg(it.key(), table, code.toString()));
            // The field name is put on both sides so that a failed comparison shows which field
            // was wrong.
            QCOMPARE(QStringLiteral("%1 %2").arg(it.key(), v.isNull() ? QString() : v.toString().trimmed()),
                     QStringLiteral("%1 %2").arg(it.key(), it.value()));
        }
    }

    void customerDeleteRefusedWhileUsedAndLogged()
    {
        seedCustomerWorld();
        db::exec(db::general(), "DELETE FROM LOGGERAL");
        db::exec(db::general(), "DELETE FROM UTILIZADORES");
        // An entry in the log needs both the user's own switch, set here, and the option in the
        // parameters, set on the next line.
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, LOGGERAL) VALUES ('ANA', 'Ana', 'S')");
        ctest::exec("UPDATE PARGER SET LOG_CLIELIMINADO = 'S'");
        // A treasury movement of customer 1 blocks the deletion of that customer and leaves
        // customer 2 free.
        ctest::exec("INSERT INTO TESMOVIM (CLASS, DOCNRO, TIPOENT, ENTIDADE) VALUES ('B', 1, 'C', 1)");
        openScreen(createCustomersScreen(nullptr));
        screen->grid()->setFocus();
        settle();
        screen->dataset()->setCurrent(0);
        screen->botDelete()->click();
        settle();
        QVERIFY(msgs->script.last().contains(QStringLiteral("movimentos de tesouraria (1)")));
        QCOMPARE(ctest::count("CLIENTES"), 2);
        // The other one: Enter on the question (a real box) answers Não and deletes nothing; Sim
        // deletes it and logs it.
        screen->dataset()->setCurrent(1);
        {
            // Real boxes are in force only inside this block; after it, questions are answered
            // from the script again.
            test::UnscriptedMessages real;
            test::RealBoxes boxes;
            screen->botDelete()->click();
            settle();
            QCOMPARE(boxes.shown, QStringList{QStringLiteral("Eliminação !!! Confirma ?")});
        }
        QCOMPARE(ctest::count("CLIENTES"), 2);
        // Puts a Yes in the script for the next question. Until then both customers are still
        // there.
        msgs->script.answers = {true};
        screen->botDelete()->click();
        settle();
        QCOMPARE(ctest::count("CLIENTES"), 1);
        QCOMPARE(db::scalar(db::general(), "SELECT ASSUNTO FROM LOGGERAL").toString(), QStringLiteral("Cliente Eliminado ..., Beta Lda"));
    }

    void withoutTheGrantToAlterRecordsAreOnlyLookedAt()
    {
        seedCustomerWorld();
        // Removes the full grant that seedCustomerWorld() gave, so that the narrower one below is
        // the one in force.
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        ctest::grant("Clientes", "SSNSSSSSS");
        openScreen(createCustomersScreen(nullptr));
        leaveListOn(0);
        // Enter on the list shows the record, but the screen does not enter the changing state,
        // and the fields stay disabled.
        QCOMPARE(screen->state(), tables::RefTableScreen::State::Browsing);
        QVERIFY(!edit("NOME")->isEnabled());
        backToList();
        // No change was started, so no snapshot was made, and going back to the list stamped
        // nothing on the record.
        QCOMPARE(ctest::count("MIRROR_CLI"), 0);
        QVERIFY(ctest::value("SELECT DTULTALTER FROM CLIENTES WHERE CODIGO = 1").isNull());
    }

    void customerArchiveWithAFailedCopyWritesNoRow()
    {
        seedCustomerWorld();
        openScreen(createCustomersScreen(nullptr));
        screen->dataset()->setCurrent(0);
        // Stands in for the file dialog and names a file that does not exist, so the copy must
        // fail.
        archiveFileAnswer = [] { return QStringLiteral("/nonexistent/carta.pdf"); };
        // Stands in for the description dialog and accepts it as offered.
        archiveDialogAnswer = [](const DocumentInfo &d) { return std::optional<DocumentInfo>(d); };
        masterListOf(screen.get())->addDocument();
        QVERIFY(!msgs->script.last().isEmpty());
        QCOMPARE(ctest::count("CLIENTESDOCS"), 0);
        // A cancelled description archives nothing, and says so.
        QTemporaryDir dir;
        const QString file = dir.filePath("carta.pdf");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is empty but closed and present, so the next attempt can fail only through the
        // cancelled description.
        f.close();
        archiveFileAnswer = [file] { return file; };
        // An empty result means that the user cancelled the description.
        archiveDialogAnswer = [](const DocumentInfo &) { return std::optional<DocumentInfo>(); };
        masterListOf(screen.get())->addDocument();
        QCOMPARE(msgs->script.last(), QStringLiteral("O Documento não vai ser Arquivado"));
        QCOMPARE(ctest::count("CLIENTESDOCS"), 0);
        archiveDialogAnswer = [](const DocumentInfo &d) { return std::optional<DocumentInfo>(d); };
        masterListOf(screen.get())->addDocument();
        QCOMPARE(ctest::count("CLIENTESDOCS", "CODIGO = 1"), 1);
        // The document list of the current customer shows the new row without the screen being
        // opened again.
        QCOMPARE(test::child<QTableView>(screen.get(), "DBGrid2")->model()->rowCount(), 1);   // the archive's list
        // Shown with the desktop's program for it; deleted with its own copy.
        const QString copy = ctest::value("SELECT PATH FROM CLIENTESDOCS WHERE CODIGO = 1").toString();
        QVERIFY(QFile::exists(copy));
        ui::Desktop::Recorder rec;
        // While a recorder is set, the file to open is noted instead of being handed to the
        // desktop. It lives on this test's stack, so it is taken off right after the call.
        ui::Desktop::setRecorder(&rec);
        masterListOf(screen.get())->showDocument();
        ui::Desktop::setRecorder(nullptr);
        QCOMPARE(rec.last(), QUrl::fromLocalFile(copy));
        // Deleting a document asks first; this is the Yes.
        msgs->script.answers = {true};
        masterListOf(screen.get())->deleteDocument();
        QCOMPARE(ctest::count("CLIENTESDOCS"), 0);
        QVERIFY(!QFile::exists(copy));
        // These answers are global and would otherwise serve later tests, so both are removed.
        archiveFileAnswer = nullptr;
        archiveDialogAnswer = nullptr;
    }

    // ---- lists of opened and altered customers -------------------------------------------------

    void openedAndAlteredListsTakeTheWholeLastDay()
    {
        seedCustomerWorld();
        // The list is expected to end on 14 December 2026. An opening at 23:30 that day belongs to
        // it, and one at midnight, the start of the 15th, does not, so the limit has to cover the
        // whole last day.
        ctest::exec("UPDATE CLIENTES SET DATAABERTURA = :D WHERE CODIGO = 1", {{":D", QDateTime(QDate(2026, 12, 14), QTime(23, 30))}});
        ctest::exec("UPDATE CLIENTES SET DATAABERTURA = :D WHERE CODIGO = 2", {{":D", QDateTime(QDate(2026, 12, 15), QTime(0, 0))}});
        // One save with two fields: it must appear as one line in the list and two in the detail.
        writeAudit(PartyKind::Customer, 1, {{"Nome", "A", "B"}, {"Banco", "0", "2"}}, "ANA", QDateTime(QDate(2026, 12, 14), QTime(22, 0)));
        // The same number and moment for a supplier would add a line here if the list did not look
        // at the kind.
        writeAudit(PartyKind::Supplier, 1, {{"Nome", "X", "Y"}}, "ANA", QDateTime(QDate(2026, 12, 14), QTime(22, 0)));
        AuditListScreen s(PartyKind::Customer);
        show(s);
        const auto rowsShown = [&s](const char *grid) { return test::child<QTableView>(&s, grid)->model()->rowCount(); };
        QCOMPARE(rowsShown("DBGridAbertura"), 1);   // opened late on the last day: listed; the next day: not
        QCOMPARE(test::child<QTableView>(&s, "DBGridAbertura")->model()->index(0, 0).data().toInt(), 1);   // "Número"
        s.findChild<QRadioButton *>(QStringLiteral("RadAlteracao"))->setChecked(true);
        settle();
        QCOMPARE(rowsShown("DBGridAlteracao"), 1);  // one line per save, customers only
        QCOMPARE(rowsShown("DBGridDetalhe"), 2);
        // Insert in a number field looks the customers up by number, Ctrl+Insert by name.
        QString asked;
        // Stands in for the lookup window: it keeps the query for the check below and answers with
        // customer 2.
        tables::refLookupAnswer = [&asked](const QString &sql) {
            asked = sql;
            return std::optional<QVariantMap>(QVariantMap{{"CODIGO", 2}});
        };
        s.findChild<QLineEdit *>(QStringLiteral("Edit_AoNumero"))->setFocus();
        QTest::keyClick(s.findChild<QLineEdit *>(QStringLiteral("Edit_AoNumero")), Qt::Key_Insert, Qt::ControlModifier);
        // Removed at once, because the lambda refers to a variable of this test.
        tables::refLookupAnswer = nullptr;
        QCOMPARE(s.findChild<QLineEdit *>(QStringLiteral("Edit_AoNumero"))->text(), QStringLiteral("2"));
        QVERIFY(asked.contains("ORDER BY NOME"));
        // An upper number below the lower one is refused.
        s.findChild<QLineEdit *>(QStringLiteral("Edit_DoNumero"))->setFocus();
        settle();
        s.findChild<QLineEdit *>(QStringLiteral("Edit_DoNumero"))->setText("5");
        s.findChild<QLineEdit *>(QStringLiteral("Edit_AoNumero"))->setFocus();
        settle();
        s.findChild<QLineEdit *>(QStringLiteral("Edit_AoNumero"))->setText("2");
        // The limits 5 to 2 are checked when the upper field loses the focus, so the focus is
        // moved away from it.
        s.findChild<QRadioButton *>(QStringLiteral("RadAlteracao"))->setFocus();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Clientes Inválido ..."));
        // Dates are typed dd/mm/yyyy: a blank one is refused where it is typed and the list stays;
        // an inverted range is refused once both ends are dates.
        s.findChild<QLineEdit *>(QStringLiteral("Edit_DoNumero"))->setText("1");
        // A valid range of numbers is put back first, so that the next messages can come only from
        // the dates.
        s.findChild<QLineEdit *>(QStringLiteral("Edit_AoNumero"))->setText("999999999");
        // Remembered to show that a refused date does not reload the list.
        const int altered = rowsShown("DBGridAlteracao");
        s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe"))->setFocus();
        settle();
        s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe"))->selectAll();
        QTest::keyClick(s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe")), Qt::Key_Delete);
        QTest::keyClick(s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe")), Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe")));
        QCOMPARE(rowsShown("DBGridAlteracao"), altered);
        // Eight digits without separators are enough: the field reads them as 15/12/2026.
        QTest::keyClicks(s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe")), QStringLiteral("15122026"));
        // The end is set to 1 December, before the start on the 15th. The range is judged when
        // Enter leaves the start date.
        s.findChild<ui::DateField *>(QStringLiteral("Edit_AlteracaoAte"))->setDate(QDate(2026, 12, 1));
        QTest::keyClick(s.findChild<rz::ui::DateField *>(QStringLiteral("Edit_AlteracaoDe")), Qt::Key_Return);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Datas de Última Alteração Inválidas ..."));
    }

    // ---- entities and suppliers ---------------------------------------------------------------

    void supplierEditAuditsItsOwnFieldsAndKeepsBankCodes()
    {
        ensureParGer("2026");
        ctest::seedPostal();
        ctest::exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (1, 30, 'C', 'A 30 dias')");
        ctest::exec("INSERT INTO CLASFRN (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Geral', 'GER')");
        ctest::seedSupplier(4, "Fornece Lda", "503456789");
        ctest::exec("UPDATE FORNECEDORES SET CODPOSTAL = '4700-001', SWIFT = 'BCOMPTPL', IBAN = 'PT50000201231234567890154'");
        // If suppliers and customers were mixed anywhere, this record would show it: the wrong row
        // changed, an audit row of kind C or a false duplicate warning.
        ctest::seedCustomer(4, "Cliente Quatro", "503456789");   // same number and tax number: another file
        ctest::grant("Fornecedores");
        openScreen(createSuppliersScreen(nullptr));
        leaveListOn(0);
        typeInto(edit("NOME"), "Fornece SA");
        edit("NIF")->setFocus();
        typeInto(edit("NIF"), ".");
        QVERIFY(msgs->script.shown.isEmpty());   // a customer's tax number is not a supplier's
        backToList();
        // Name and tax number, and the prefix the postal code gave the record.
        QStringList fields;
        QSqlQuery q = db::exec(db::club(), "SELECT CAMPO FROM ALTCLIFRN WHERE TIPO = 'F' AND CODIGO = 4 ORDER BY CAMPO");
        // Captions can be stored with spaces at the end, so they are trimmed before comparing.
        while (q.next())
            fields << q.value(0).toString().trimmed();
        // Two fields were typed and three recorded: the supplier was seeded without a prefix, the
        // postal code filled it in, and the audit takes that as a change too.
        QCOMPARE(fields, (QStringList{"NIF", "Nome", "Sigla Nif"}));
        QCOMPARE(ctest::count("ALTCLIFRN", "TIPO = 'C'"), 0);
        // The bank code was not touched on the screen and must come through the save as it was.
        QCOMPARE(ctest::value("SELECT SWIFT FROM FORNECEDORES WHERE CODIGO = 4").toString(), QStringLiteral("BCOMPTPL"));
        QCOMPARE(ctest::value("SELECT NOME FROM CLIENTES WHERE CODIGO = 4").toString(), QStringLiteral("Cliente Quatro"));
        // The export writes every column of the file and opens the workbook.
        ui::Desktop::Recorder rec;
        ui::Desktop::setRecorder(&rec);
        const QString file = masterListOf(screen.get())->exportSheet();
        ui::Desktop::setRecorder(nullptr);
        QVERIFY2(QFileInfo::exists(file), qPrintable(msgs->script.last()));
        // The workbook was handed to the desktop once; the recorder kept any program from
        // starting.
        QCOMPARE(rec.opened.size(), 1);
        // An empty tax number is refused with its message.
        leaveListOn(0);
        edit("NIF")->setFocus();
        msgs->script.clear();
        typeInto(edit("NIF"), "");
        QCOMPARE(msgs->script.last(), QStringLiteral("Nº Contribuinte Inválido !!!"));
        screen->findChild<QToolButton *>("BotCancelar")->click();
        settle();
        // The dot from the first save is still there, so the refused empty number and the cancel
        // wrote nothing.
        QCOMPARE(ctest::value("SELECT NIF FROM FORNECEDORES WHERE CODIGO = 4").toString(), QStringLiteral("."));
    }

    void entityNumberMessages()
    {
        // No parameters are made here: unlike customers, the entities open without a row for the
        // year.
        ctest::grant("Entidades");
        openScreen(createTreasuryEntitiesScreen(nullptr));
        screen->findChild<QToolButton *>(QStringLiteral("BotInserir"))->click();
        settle();
        // The customers' screen proposes the next number, while here the user has to type one.
        QVERIFY(screen->editCodigo()->text().isEmpty());   // no number proposed
        typeInto(screen->editCodigo(), "0");
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite de [1...999999999]"));
    }
};

RZ_TEST_MAIN(tst_commercial_screens, TstCommercialScreens)
#include "tst_commercial_screens.moc"
