// Member file screens offscreen: admission, editing with history, field checks, look-ups, pages and the
// keyboard. The family rows, photos, grants, deleting, the documents page, the consultation list and the
// sheet are the program's other class.
#include "member_screens_fixture.h"
#include "tests/support/test_classes.h"

using namespace member_screens;

class TstMemberScreens : public QObject, MemberScreensCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }
    void cleanupTestCase() { dbs.reset(); }
    void init() { startTest(); }

    void admissionFromTheScreen()
    {
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(child<QPushButton>(s.get(), "BotInserir")->isVisible());
        s->insertMember();
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("1"));
        s->field("Edit_NomeSocio")->setFocus();
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("JOAO NOVO"));
        // The category is required: the member is not saved while it is blank.
        backToList(s.get());
        QVERIFY(s->inserting());
        QCOMPARE(msgs.script.last(), QStringLiteral("Categoria Inexistente ... <Enter>\nEscreva a sigla da categoria (a tecla <Insert> lista as categorias)."));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 0);
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        s->field("Edit_DataAdmissao")->setText(QStringLiteral("10/03/2026"));
        msgs.script.clear();
        backToList(s.get());
        QVERIFY(!s->inserting());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 1"), QStringLiteral("JOAO NOVO"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 1 AND TIPO = 'S'"), 1);
        QCOMPARE(msgs.script.last(), QStringLiteral("As Quotas não foram definidas ... <Enter>"));
        QCOMPARE(s->currentMember(), 1);
        grab(s.get(), QStringLiteral("member_file"));
    }

    // Where the category is not required, Tab from "Nome Família" goes on to the address and the
    // new member is not saved before the category can be typed; a member saved without one is
    // told so, and the joining fee opens once the category is given.
    void joiningFeeIsNeverLostToAnEarlySave()
    {
        run("UPDATE CLB_PARAMTABLES SET SOC_CATEGORIA = 'N'");
        QList<int> feeFor;
        shell::registerScreen(QStringLiteral("TFACF1050E"), [&](QWidget *) { feeFor << session::SocioConsulta; });
        test::ScriptedMessages msgs;
        auto s = open();
        s->insertMember();
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("ANA NOVA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
        s->field("Edit_ApelidoFamiliar")->setText(QStringLiteral("NOVA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_Morada"));
        QVERIFY(s->inserting());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 0);
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        backToList(s.get());
        QVERIFY(!s->inserting());
        QCOMPARE(feeFor, QList<int>{1});

        // Saved from the list before the category: said, and the fee follows the category.
        feeFor.clear();
        s->insertMember();
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("RUI SEM CATEGORIA"));
        msgs.script.clear();
        backToList(s.get());
        QVERIFY(!s->inserting());
        QCOMPARE(text("SELECT COALESCE(CATEGORIA, '') FROM CLB_SOCIOS WHERE CODIGO = 2"), QString());
        QVERIFY(feeFor.isEmpty());
        QVERIFY2(said(msgs).contains(QStringLiteral("sem Categoria")), qPrintable(said(msgs)));
        QVERIFY(s->goToMember(2));
        s->field("Edit_Categoria")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        backToList(s.get());
        QCOMPARE(text("SELECT CATEGORIA FROM CLB_SOCIOS WHERE CODIGO = 2"), QStringLiteral("EF"));
        QCOMPARE(feeFor, QList<int>{2});
        shell::registerScreen(QStringLiteral("TFACF1050E"), [](QWidget *) {});
    }

    // A new member typed in full and then another page chosen with the mouse: the member is
    // saved with everything typed (nothing cleared, nothing lost) and the screen stays on the
    // identification, the new member current; the page opens at the next choice. A new member
    // a check refuses is kept as typed, with the message, and nothing is written.
    void newMemberIsSavedWhenAnotherPageIsChosen()
    {
        seedNewMemberCodes();
        test::ScriptedMessages msgs;
        auto s = open();
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        keyIn(NewMemberKeys.mid(0, NewMemberKeys.size() - 1));
        QCOMPARE(QApplication::focusWidget(), s->field("DBEdit4"));
        QTest::keyClicks(s->field("DBEdit4"), QStringLiteral("77"));
        clickTab(s.get(), 1);
        QVERIFY2(!s->inserting(), qPrintable(said(msgs)));
        verifyNewMember(6);
        QCOMPARE(s->currentMember(), 6);
        QCOMPARE(notebookOf(s.get())->currentIndex(), 0);
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("JOAO NOVO"));
        QCOMPARE(s->field("DBEdit4")->text(), QStringLiteral("77"));
        clickTab(s.get(), 1);
        QCOMPARE(notebookOf(s.get())->currentIndex(), 1);
        QCOMPARE(s->family()->rowCount(), 1);
        QCOMPARE(s->family()->value(0, "NOME").toString().trimmed(), QStringLiteral("JOAO NOVO"));

        // Refused: the category is required and left blank.
        clickTab(s.get(), 0);
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        keyIn({"", "ANA SEM CATEGORIA", "SEM", "RUA B"});
        msgs.script.clear();
        clickTab(s.get(), 3);
        QVERIFY(s->inserting());
        QCOMPARE(notebookOf(s.get())->currentIndex(), 0);
        QCOMPARE(msgs.script.last(), QStringLiteral("Categoria Inexistente ... <Enter>\nEscreva a sigla da categoria (a tecla <Insert> lista as categorias)."));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 7"), 0);
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("7"));
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("ANA SEM CATEGORIA"));
        QCOMPARE(s->field("Edit_Morada")->text(), QStringLiteral("RUA B"));
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_Categoria"));
        keyIn({"EF"});
        clickTab(s.get(), 1);
        QVERIFY(!s->inserting());
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 7"), QStringLiteral("RUA B"));
    }

    // The keyboard alone admits a member and saves a change: Enter through every field, and
    // Enter on the last one ("Nº Antigo") saves as the list does when it takes the focus back;
    // Tab from it reaches the notes, and Tab from the notes saves.
    void enterOnTheLastFieldSavesTheMember()
    {
        seedNewMemberCodes();
        test::ScriptedMessages msgs;
        auto s = open();
        QTest::mouseClick(child<QPushButton>(s.get(), "BotInserir"), Qt::LeftButton);
        keyIn(NewMemberKeys);
        QVERIFY2(!s->inserting(), qPrintable(said(msgs)));
        verifyNewMember(6);
        QCOMPARE(s->currentMember(), 6);
        QCOMPARE(QApplication::focusWidget(), s->memberGrid());

        // A change from the keyboard: Enter on the list goes into the fields, Enter on to the
        // last one.
        QTest::keyClick(s->memberGrid(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_NomeSocio"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("JOAO NOVO SILVA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
        for (int i = 0; i < 20 && QApplication::focusWidget() != s->field("DBEdit4"); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("DBEdit4"));
        QTest::keyClick(s->field("DBEdit4"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(s.get(), "Edit_Observ"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("SOCIO FUNDADOR"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::settle();
        QCOMPARE(QApplication::focusWidget(), s->memberGrid());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("JOAO NOVO SILVA"));
        QCOMPARE(text("SELECT OBSERVACOES FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("SOCIO FUNDADOR"));
        QVERIFY2(msgs.script.shown.isEmpty() || !said(msgs).contains(QStringLiteral("Inv")), qPrintable(said(msgs)));
    }

    // Cancelar leaves the form as a fresh Inserir finds it, whatever came before (a page chosen
    // while the new member was refused, or nothing): the next new member's name goes to "Nome"
    // and "Nome Família" from the keyboard and by a click, never into the address.
    void insertAfterCancelTakesTheNames()
    {
        seedNewMemberCodes();
        test::ScriptedMessages msgs;
        auto s = open();
        auto *inserir = child<QPushButton>(s.get(), "BotInserir");
        auto *cancelar = child<QPushButton>(s.get(), "BotCancelar");
        for (const bool pageChosen : {true, false}) {
            QTest::mouseClick(inserir, Qt::LeftButton);
            keyIn({"", "PRIMEIRO", "P", "RUA"});
            if (pageChosen)
                clickTab(s.get(), 1);   // refused: no category
            QTest::mouseClick(cancelar, Qt::LeftButton);
            test::settle();
            QVERIFY(!s->inserting());
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS"), 1);

            QTest::mouseClick(inserir, Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), s->field("Edit_Codigo"));
            keyIn({"", "MARIA NOVA", "NOVA", "RUA C"});
            QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("MARIA NOVA"));
            QCOMPARE(s->field("Edit_ApelidoFamiliar")->text(), QStringLiteral("NOVA"));
            QCOMPARE(s->field("Edit_Morada")->text(), QStringLiteral("RUA C"));
            // A click on a name takes the focus and what is typed goes there.
            QTest::mouseClick(s->field("Edit_NomeSocio"), Qt::LeftButton);
            test::settle();
            QCOMPARE(QApplication::focusWidget(), s->field("Edit_NomeSocio"));
            QTest::keyClick(s->field("Edit_NomeSocio"), Qt::Key_End);
            QTest::keyClicks(s->field("Edit_NomeSocio"), QStringLiteral(" SILVA"));
            QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("MARIA NOVA SILVA"));
            QTest::mouseClick(s->field("Edit_ApelidoFamiliar"), Qt::LeftButton);
            test::settle();
            QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
            QTest::mouseClick(cancelar, Qt::LeftButton);
            test::settle();
        }
        // The last one saved after all: what was typed is what is written.
        QTest::mouseClick(inserir, Qt::LeftButton);
        keyIn({"", "MARIA NOVA", "NOVA", "RUA C"});
        s->field("Edit_Categoria")->setText(QStringLiteral("EF"));
        backToList(s.get());
        test::settle();
        QVERIFY2(!s->inserting(), qPrintable(said(msgs)));
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("MARIA NOVA"));
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 6"), QStringLiteral("RUA C"));
    }

    void listReadsAsTheGridScrollsAndEnterMovesOn()
    {
        {
            db::Transaction tx(club());
            for (int i = 1; i <= 700; ++i)
                run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (:C, :N, 'S')", {{":C", i}, {":N", QStringLiteral("S%1").arg(i)}});
            tx.commit();
        }
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->members()->rowCount() < 700);
        QVERIFY(s->members()->canFetchMore());
        QVERIFY(s->goToMember(650));
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("S650"));
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClick(s->field("Edit_NomeSocio"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_ApelidoFamiliar"));
    }

    void memberNumberChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << "0" << "Codigo Inválido ... <Enter>";
        QTest::newRow("too big") << "1000000" << "Codigo Inválido ... <Enter>";
        QTest::newRow("letters") << "12A" << "Codigo Inválido ... <Enter>";
        QTest::newRow("taken") << "5" << "Registo já existe ... <Enter>";
        QTest::newRow("largest") << "999999" << "";
    }
    void memberNumberChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        addMember(5, QStringLiteral("EXISTE"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->insertMember();
        QCOMPARE(s->field("Edit_Codigo")->text(), QStringLiteral("6"));
        s->field("Edit_Codigo")->setText(typed);
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(msgs.script.last(), message);
        if (message == QStringLiteral("Registo já existe ... <Enter>"))
            QVERIFY(!s->inserting());
        else
            QVERIFY(s->inserting());
    }

    void editingWritesHistoryAndChecksFields()
    {
        addMember(3, QStringLiteral("ANTONIO"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(3));
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(s->editState(), MemberFileScreen::Editing);
        s->field("Edit_NomeSocio")->setText(QStringLiteral("ANTONIO SILVA"));
        // A postal code that does not exist is refused when the field is left.
        s->field("Edit_CodPostal")->setFocus(Qt::TabFocusReason);
        s->field("Edit_CodPostal")->setText(QStringLiteral("9999-999"));
        s->field("Edit_Telefone")->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE_WITH_TIMEOUT(msgs.script.last(), QStringLiteral("Código Postal Inexistente ... <Enter>"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), s->field("Edit_CodPostal"), 5000);
        backToList(s.get());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 3"), QStringLiteral("ANTONIO"));   // not saved
        s->field("Edit_CodPostal")->clear();
        s->field("Edit_Telefone")->setFocus(Qt::TabFocusReason);
        test::settle();
        backToList(s.get());
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 3"), QStringLiteral("ANTONIO SILVA"));
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 3 AND CAMPO = 1 AND TIPO = 'FC'"), 1);
        // The history page lists it, from the date typed on: a later date leaves it out, a field
        // left without a date is refused and the list stays as it was.
        notebookOf(s.get())->setCurrentIndex(3);
        QCOMPARE(s->history()->rowCount(), 1);
        auto *from = child<ui::DateField>(s.get(), "Edit_DataHist");
        typeDate(from, QDate(2026, 6, 16));
        QCOMPARE(s->history()->rowCount(), 0);
        typeDate(from, QDate(2026, 6, 15));
        QCOMPARE(s->history()->rowCount(), 1);
        typeDate(from, QDate());
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), from);
        QCOMPARE(s->history()->rowCount(), 1);
    }

    void findsLookupsAndFieldHistory()
    {
        addMember(3, QStringLiteral("ZULMIRA"));
        addMember(4, QStringLiteral("ALBERTO"));
        test::ScriptedMessages msgs;
        auto s = open();
        QString asked;
        refLookupAnswer = [&](const QString &sql) {
            asked = sql;
            return std::optional<QVariantMap>(QVariantMap{{"CODIGO", 4}, {"SIGLA", "EF"}});
        };
        // Ctrl+Insert on the list: find by name; the list then runs in name order.
        s->memberGrid()->setFocus();
        QTest::keyClick(s->memberGrid(), Qt::Key_Insert, Qt::ControlModifier);
        QVERIFY(asked.contains(QStringLiteral("ORDER BY NOMESOCIO")));
        QCOMPARE(s->currentMember(), 4);
        QCOMPARE(s->members()->value(0, "NOMESOCIO").toString(), QStringLiteral("ALBERTO"));
        // Insert on the category field copies the chosen sigla.
        s->field("Edit_Categoria")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Categoria")->clear();
        QTest::keyClick(s->field("Edit_Categoria"), Qt::Key_Insert);
        QCOMPARE(s->field("Edit_Categoria")->text(), QStringLiteral("EF"));
        refLookupAnswer = nullptr;
        // The old number has its own history number; its changes show under it.
        s->field("DBEdit4")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("DBEdit4")->setText(QStringLiteral("77"));
        backToList(s.get());
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 4 AND CAMPO = 15"), 1);
        int shown = -1, campo = -1;
        MemberFileScreen::fieldHistoryShown = [&](Dataset &rows) {
            shown = rows.rowCount();
            campo = rows.value(0, "CAMPO").toInt();
        };
        s->fieldHistory();
        QCOMPARE(shown, 1);
        QCOMPARE(campo, 15);
        MemberFileScreen::fieldHistoryShown = nullptr;
    }

    // The member file from the keyboard alone: Ctrl+PgDn / Ctrl+PgUp turn the pages with the
    // focus going into the page shown, and its buttons act on their keys. "País" shows the
    // country of the member's postal code, not its area.
    void pagesButtonsAndCountryFromTheKeyboard()
    {
        run("DELETE FROM CLB_PAISES WHERE CODIGO = 91 OR SIGLA_NIF = 'PT'");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (91, 'PT', 'Portugal')");
        run("DELETE FROM CLB_ZONGEO WHERE CODIGO = 93");
        run("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (93, 'PT', 'Norte', 91)");
        run("DELETE FROM CLB_CODPOSTAL WHERE CODIGO = 991");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
            "VALUES (991, '4999-001', 'PORTO', 'PO', 91, 93)");
        addMember(5, QStringLiteral("PAULA"));
        run("UPDATE CLB_SOCIOS SET CODPOSTAL = '4999-001' WHERE CODIGO = 5");
        test::ScriptedMessages msgs;
        auto s = open();
        QCOMPARE(s->currentMember(), 5);
        QCOMPARE(child<QLabel>(s.get(), "Label_Pais")->text(), QStringLiteral("PT Portugal"));

        QTabWidget *pages = notebookOf(s.get());
        QLineEdit *morada = s->field("Edit_Morada");
        morada->setFocus(Qt::TabFocusReason);
        test::settle();
        for (const int want : {1, 2, 3}) {
            QTest::keyClick(test::focused(), Qt::Key_PageDown, Qt::ControlModifier);
            test::settle();
            QCOMPARE(pages->currentIndex(), want);
            QVERIFY(pages->currentWidget()->isAncestorOf(test::focused()));
        }
        for (const int want : {2, 1, 0}) {
            QTest::keyClick(test::focused(), Qt::Key_PageUp, Qt::ControlModifier);
            test::settle();
            QCOMPARE(pages->currentIndex(), want);
        }
        QVERIFY(pages->currentWidget()->isAncestorOf(test::focused()));
        // "Terminar" on its key closes the file.
        QTest::keySequence(test::focused(), ui::buttonKey(child<QPushButton>(s.get(), "BitTerminar")));
        test::settle();
        QVERIFY(!s->isVisible());
    }

    void editsAreSavedWhenThePageChangesOrTheScreenCloses()
    {
        addMember(11, QStringLiteral("ANTES"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(11);
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("DEPOIS"));
        notebookOf(s.get())->setCurrentIndex(3);
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 11"), QStringLiteral("DEPOIS"));
        notebookOf(s.get())->setCurrentIndex(0);
        s->field("Edit_Morada")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setText(QStringLiteral("RUA DO FECHO"));
        s->reject();
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 11"), QStringLiteral("RUA DO FECHO"));
    }

    void proposerChecks_data()
    {
        QTest::addColumn<QString>("obriga");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // "beep": beep only; "": accepted
        QTest::newRow("0 without a proposer needed") << "N" << "0" << "";
        QTest::newRow("0 with a proposer needed") << "S" << "0" << "beep";
        QTest::newRow("the member himself") << "S" << "14" << "Sócio Inválido ... <Enter>";
        QTest::newRow("no such member") << "S" << "999" << "Sócio Inexistente ... <Enter>";
        QTest::newRow("letters") << "S" << "1A" << "Sócio Inexistente ... <Enter>";
        QTest::newRow("another member") << "S" << "15" << "";
    }
    void proposerChecks()
    {
        QFETCH(QString, obriga);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        run("UPDATE CLB_PARAMTABLES SET SOC_ADMITIDOPOR = 'S'");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', :O)", {{":O", obriga}});
        addMember(14, QStringLiteral("NOVO"));
        addMember(15, QStringLiteral("PROPONENTE"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(14);
        s->field("Edit_ModoAdmissao")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_ModoAdmissao")->setText(QStringLiteral("PR"));
        s->field("Edit_AdmitidoPor")->setFocus(Qt::TabFocusReason);
        s->field("Edit_AdmitidoPor")->setText(typed);
        msgs.script.clear();
        s->field("DBEdit4")->setFocus(Qt::TabFocusReason);
        test::settle();
        if (message.isEmpty()) {
            QCOMPARE(msgs.script.beeps, 0);
        } else if (message == QLatin1String("beep")) {
            QCOMPARE(msgs.script.beeps, 1);
            QVERIFY(msgs.script.shown.isEmpty());
        } else {
            QCOMPARE(msgs.script.last(), message);
        }
    }

    // A code typed for a category or admission mode must exist even where the field may stay
    // blank: a number typed for the category's code is refused on leaving the field (beep,
    // message, focus back), never kept without its description.
    void unknownCodesAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // "": accepted
        QTest::newRow("category number") << "Edit_Categoria" << "1"
                                         << "Categoria Inexistente ... <Enter>\nEscreva a sigla da categoria (a tecla <Insert> lista as categorias).";
        QTest::newRow("category code") << "Edit_Categoria" << "EF" << "";
        QTest::newRow("category blank") << "Edit_Categoria" << "" << "";
        QTest::newRow("mode unknown") << "Edit_ModoAdmissao" << "XX"
                                      << "Modo de Admissão Inexistente ... <Enter>\nEscreva a sigla do modo de admissão (a tecla <Insert> lista os modos de "
                                         "admissão).";
        QTest::newRow("mode code") << "Edit_ModoAdmissao" << "PR" << "";
    }
    void unknownCodesAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        run("UPDATE CLB_PARAMTABLES SET SOC_CATEGORIA = 'N', SOC_MODOADMISSAO = 'N'");
        run("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, OBRIGA_SOCIO) VALUES (1, 'PR', 'Proposta', 'N')");
        addMember(16, QStringLiteral("CATEGORIA"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(16);
        QLineEdit *e = s->field(field);
        e->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        e->setText(typed);
        msgs.script.clear();
        s->field("DBEdit4")->setFocus(Qt::TabFocusReason);
        test::settle();
        if (message.isEmpty()) {
            QCOMPARE(msgs.script.beeps, 0);
            QVERIFY(msgs.script.shown.isEmpty());
        } else {
            QCOMPARE(msgs.script.beeps, 1);
            QCOMPARE(msgs.script.last(), message);
            QTRY_COMPARE(QApplication::focusWidget(), e);
        }
        if (field == QLatin1String("Edit_Categoria") && typed == QLatin1String("EF"))
            QCOMPARE(child<QLabel>(s.get(), "Label_Categoria")->text(), QStringLiteral("Efectivo"));
    }

    // Enter goes through each page's fields in the order the form shows them: from the admission
    // date through the mode, the proposer and the category to the limit date; on the family
    // page from the birth date to the profession and from the situation to its dates.
    void enterFollowsTheForm()
    {
        run("UPDATE CLB_PARAMTABLES SET SOC_CATEGORIA = 'N'");
        addMember(17, QStringLiteral("ORDEM"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(17);
        const auto walk = [&](const QStringList &names) {
            s->field(names.first())->setFocus(Qt::TabFocusReason);
            test::settle();
            for (int i = 1; i < names.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                test::settle();
                QVERIFY2(QApplication::focusWidget() == s->field(names[i]),
                         qPrintable(names[i - 1] + " -> " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "")));
            }
        };
        walk({"Edit_EMail", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4"});
        QVERIFY(msgs.script.shown.isEmpty());
        notebookOf(s.get())->setCurrentIndex(1);
        test::settle();
        walk({"Edit_SitNome", "Edit_SitDataNasc", "Edit_SitProfissao", "Edit_SitTelemovel"});
        // Leaving the admission date asks for it; Sim goes on to the notes.
        msgs.script.answers = {true};
        walk({"Edit_SitNif", "Edit_SitSituacao", "Edit_SitDataSit", "Edit_Sit_DtLimite", "Edit_DtAdm", "Edit_SitObserv1"});
        QCOMPARE(said(msgs), QStringLiteral("Confirma Data de Admissão ?"));
    }

    void cancelDiscards()
    {
        addMember(4, QStringLiteral("MARIA"));
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(4);
        s->field("Edit_NomeSocio")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_NomeSocio")->setText(QStringLiteral("OUTRA"));
        s->cancelMember();
        QCoreApplication::processEvents();
        QCOMPARE(text("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 4"), QStringLiteral("MARIA"));
        QCOMPARE(s->field("Edit_NomeSocio")->text(), QStringLiteral("MARIA"));
    }
};

RZ_TEST_CLASS(tst_member_screens, TstMemberScreens)
#include "tst_member_screens.moc"
