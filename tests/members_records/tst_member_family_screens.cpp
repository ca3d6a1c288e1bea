// Member file screens offscreen: family rows and their limits, photos, grants, deleting, status changes,
// the documents page, the read-only file, the consultation list and the sheet.
#include "member_screens_fixture.h"
#include "tests/support/test_classes.h"

using namespace member_screens;

// Drives the member file, the consultation list and the sheet through their widgets. A typical
// test seeds rows by SQL, opens a screen, moves the focus or presses keys, then reads the tables
// back with text() and count(). Focus carries the control: leaving a field runs its checks, and
// reaching the list saves the row, so the order of setFocus, setText and event processing matters.
// The databases and the session are shared by the tests. Static hooks and session paths outlive a
// screen, so a test that sets them has to mind what they leave to the next.
class TstMemberFamilyScreens : public QObject, MemberScreensCase {
    Q_OBJECT

private slots:
    // Runs once. The databases stay open for the whole class, and the working date becomes
    // 15/06/2026, from which the ages and default dates expected below are worked out.
    void initTestCase() { startCase(); }
    // Releases the databases after the last test instead of leaving it to the destruction of the
    // test object.
    void cleanupTestCase() { dbs.reset(); }
    // Qt Test calls this before each test function and again before each data row, so member codes
    // can be reused and a data-driven test can insert the same member every time.
    void init() { startTest(); }

    // Checks the number of rows each family type allows: twenty of type F, one active of type C. A
    // refusal shows when the type field is left, not when the row is saved.
    void familyRowsAndLimits()
    {
        // Inserted by hand because addMember() would also write the member's own S row, and this
        // test needs the page to create that row itself.
        run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO, TELEMOVEL) VALUES (8, 'PAI', :D, 'EF', 'S', '912')",
            {{":D", QDate(2020, 1, 10)}});
        // Fills type F exactly to its limit, DETAIL 1 to 20, so the next F typed is the
        // twenty-first.
        for (int i = 1; i <= 20; ++i)
            run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, PRINTE) VALUES (8, 'F', :D, 'FILHO', 'S', 'N')", {{":D", i}});
        // Declared before the screen, so it is destroyed after it and still takes a message raised
        // while the screen closes.
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(8);
        notebookOf(s.get())->setCurrentIndex(1);
        // Opening the page gives the member his own row, copied from the member record.
        QCOMPARE(text("SELECT TELEMOVEL FROM CLB_SOCIOSDET WHERE CODIGO = 8 AND TIPO = 'S' AND DETAIL = 1"), QStringLiteral("912"));
        // The 20 children plus the S row the page has just added.
        QCOMPARE(s->family()->rowCount(), 21);
        s->insertFamilyRow();
        auto *tipo = child<QComboBox>(s.get(), "Edit_SitTipo");
        tipo->setCurrentText(QStringLiteral("F"));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();   // the refusal's focus move back to the type
        QCOMPARE(msgs.script.last(), QStringLiteral("O tipo (F), só pode ter um 20 elementos ..."));
        // Typed in lower case on purpose: the row is looked up below as 'C', so the screen has to
        // store the capital.
        tipo->setCurrentText(QStringLiteral("c"));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();
        // Numbers run within a type: the first C gets 1 although 21 rows are already there.
        QCOMPARE(s->field("Edit_SitTipo2")->text(), QStringLiteral("1"));
        s->field("Edit_SitNome")->setText(QStringLiteral("ESPOSA"));
        s->field("Edit_SitDataNasc")->setText(QStringLiteral("02/03/1990"));
        // There is no save call: moving the focus to the family list is what writes the row.
        s->familyGrid()->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 8 AND TIPO = 'C' AND DETAIL = 1"), QStringLiteral("ESPOSA"));
        // count() returns the first column of the first row as a number, so this compares the
        // ORDENA value, 2, and not how many rows there are.
        QCOMPARE(count("SELECT ORDENA FROM CLB_SOCIOSDET WHERE CODIGO = 8 AND TIPO = 'C'"), 2);
        // A second spouse while the first is active is refused.
        s->insertFamilyRow();
        tipo->setCurrentText(QStringLiteral("C"));
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(msgs.script.last(), QStringLiteral("O tipo (C), só pode ter um elemento ..."));
        // The refused row is given up here, so it is not left open for the picture or for the
        // closing of the screen.
        s->cancelFamilyRow();
        grab(s.get(), QStringLiteral("member_family"));
    }

    // A family row changed writes its history, which the row's field history and the history page
    // show.
    void editingAFamilyRowWritesItsHistory()
    {
        addMember(12, QStringLiteral("TITULAR"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE) VALUES (12, 'F', 1, 3, 'FILHA', 'S', 'N')");
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(12);
        notebookOf(s.get())->setCurrentIndex(1);
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", 1}));
        // The field is entered before its text changes and left for the list afterwards, as the
        // screen works on focus moves. The events in between let each move take effect first.
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_SitNome")->setText(QStringLiteral("FILHA MAIS VELHA"));
        s->familyGrid()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 12 AND TIPO = 'F'"), QStringLiteral("FILHA MAIS VELHA"));
        // In the history the row is named by its type followed by its DETAIL, so F with 1 gives
        // "F1". The name change is recorded under field number 21.
        QCOMPARE(text("SELECT TIPO FROM CLB_SOCIOSALTER WHERE CODIGO = 12 AND CAMPO = 21"), QStringLiteral("F1"));
        // The row's field history names the row; on the history page F1 marks the change as an
        // error and Delete takes the mark off.
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", 1}));
        // Start values no real result can have: if the hook is never called, the comparisons below
        // fail.
        int shown = -1, campo = -1;
        // The hook is static and captures locals by reference, so it must not outlive this test.
        MemberFileScreen::fieldHistoryShown = [&](Dataset &rows) {
            shown = rows.rowCount();
            campo = rows.value(0, "CAMPO").toInt();
        };
        s->fieldHistory();
        // Cleared before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the hook pointing at dead locals.
        MemberFileScreen::fieldHistoryShown = nullptr;
        QCOMPARE(shown, 1);
        QCOMPARE(campo, 21);

        clickTab(s.get(), 3);
        QCOMPARE(s->history()->rowCount(), 1);
        auto *list = child<QTableView>(s.get(), "DBGrid3");
        // Reads the table afresh at each call. A mark that is NULL or blank comes back as empty
        // text, which is what the last comparison expects.
        const auto mark = [&] { return text("SELECT JUSTERRO FROM CLB_SOCIOSALTER WHERE CODIGO = 12 AND CAMPO = 21"); };
        list->setFocus();
        QTest::keyClick(list, Qt::Key_F1);
        QCOMPARE(mark(), QStringLiteral("S"));
        child<QCheckBox>(s.get(), "ChkErros")->setChecked(false);   // the marked change listed again
        QCOMPARE(s->history()->rowCount(), 1);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(mark(), QString());
    }

    // A new row's situation and admission dates follow its type and birth date, from the admission
    // date the identification shows: a child born after the admission from its birth, one born
    // before from the admission, a spouse from the working date.
    void newFamilyRowDatesFollowTheAdmission_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("since");
        QTest::addColumn<int>("age");   // on the working date, 15/06/2026
        // The three birthdays fall on 2 March, before the working date, so the age is the plain
        // difference of years: 2026 - 2021 = 5, 2026 - 2010 = 16, 2026 - 1990 = 36. For the dates,
        // 02/03/2021 is later than the admission of 10/01/2020 and is kept, while 02/03/2010 is
        // earlier and gives way to the admission.
        QTest::newRow("child born after") << "F" << "02/03/2021" << "02/03/2021" << 5;
        QTest::newRow("child born before") << "F" << "02/03/2010" << "10/01/2020" << 16;
        QTest::newRow("spouse") << "C" << "02/03/1990" << "15/06/2026" << 36;
    }
    void newFamilyRowDatesFollowTheAdmission()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, birth);
        QFETCH(QString, since);
        QFETCH(int, age);
        addMember(19, QStringLiteral("TITULAR"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(19));
        // The two child rows are worked out from this date, which addMember() writes, so it is
        // checked before anything is typed.
        QCOMPARE(s->field("Edit_DataAdmissao")->text(), QStringLiteral("10/01/2020"));
        clickTab(s.get(), 1);
        s->insertFamilyRow();
        // The type has to be settled first: leaving it gives the row its number, and the dates
        // depend on it.
        child<QComboBox>(s.get(), "Edit_SitTipo")->setCurrentText(tipo);
        s->field("Edit_SitNome")->setFocus(Qt::TabFocusReason);
        test::settle();
        QCOMPARE(s->field("Edit_SitTipo2")->text(), QStringLiteral("1"));
        s->field("Edit_SitDataNasc")->setFocus(Qt::TabFocusReason);
        // Set while the field has the focus. Moving on to the profession is what makes the screen
        // work out the two dates and the age.
        s->field("Edit_SitDataNasc")->setText(birth);
        s->field("Edit_SitProfissao")->setFocus(Qt::TabFocusReason);
        test::settle();
        // No question or refusal may come up on this path; if one does, its text is printed with
        // the failure.
        QVERIFY2(msgs.script.shown.isEmpty(), qPrintable(said(msgs)));
        QCOMPARE(s->field("Edit_SitDataSit")->text(), since);
        QCOMPARE(s->field("Edit_DtAdm")->text(), since);
        QCOMPARE(child<QLabel>(s.get(), "Label_Idade")->text(), QStringLiteral("%1 anos").arg(age));
        s->cancelFamilyRow();
    }


    // On the family page the keyboard alone changes a row: Enter on the list goes into the row,
    // Enter on through its fields, and Enter on the last note saves it as the list does.
    void enterOnTheLastFamilyFieldSavesTheRow()
    {
        addMember(18, QStringLiteral("TITULAR"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(18));
        clickTab(s.get(), 1);
        // Clicking the tab must put the focus on the list by itself, or the Enter below would go
        // elsewhere.
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        QTest::keyClick(s->familyGrid(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_SitNome"));
        // The row already holds "TITULAR". The typed text has to replace it, not follow it, for
        // the exact comparison at the end to hold.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("TITULAR DA FAMILIA"));
        msgs.script.answers = {true};   // "Confirma Data de Admissão ?", as the admission date is left
        // The limit of 30 ends the loop if the focus gets stuck on a field, so the test fails on
        // the next check instead of hanging. Events are settled after each Enter because the focus
        // is read again at once to choose where the next key goes.
        for (int i = 0; i < 30 && QApplication::focusWidget() != s->field("Edit_SitObserv3"); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::settle();
        }
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_SitObserv3"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("NOTA"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        test::settle();
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        QCOMPARE(text("SELECT NOME FROM CLB_SOCIOSDET WHERE CODIGO = 18 AND TIPO = 'S'"), QStringLiteral("TITULAR DA FAMILIA"));
        QCOMPARE(text("SELECT OBSERV3 FROM CLB_SOCIOSDET WHERE CODIGO = 18 AND TIPO = 'S'"), QStringLiteral("NOTA"));
    }

    // A spouse typed as one burst, real boxes showing: Alt+I, then the 18 values with an Enter after
    // each. The admission date is confirmed on every exit, kept as the screen gave it or typed over
    // it: the one more Enter typed for the question answers Sim, no question takes a key meant for
    // a field, and the Enter on the last note saves the row as typed.
    void familyRowTypedAsOneBurstIsSavedByItsLastEnter_data()
    {
        QTest::addColumn<QString>("admission");
        QTest::addColumn<QDate>("admitted");
        // The value brings one Enter of its own and joining the list adds another: "15062026",
        // Enter, Enter. The first leaves the field and raises the question, the second answers it.
        QTest::newRow("as given") << "15062026\r" << QDate(2026, 6, 15);
        QTest::newRow("typed over") << "01062026\r" << QDate(2026, 6, 1);
    }
    void familyRowTypedAsOneBurstIsSavedByItsLastEnter()
    {
        QFETCH(QString, admission);
        QFETCH(QDate, admitted);
        addMember(21, QStringLiteral("TITULAR"));
        // startTest() does not empty this table, so it is emptied here and given just the country
        // the burst types.
        run("DELETE FROM CLB_PAISES");
        run("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal')");
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(21));
        clickTab(s.get(), 1);
        // The keys go to whatever widget has the focus, and there is none to rely on until the
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        // One value for each stop of the focus, in the order Enter visits them. The row's number
        // is not among them, since the name follows the type directly. The empty value only
        // presses Enter and leaves its field as it stands.
        const QStringList values{"C", "MARIA TITULAR", "02031990", "PROFESSORA", "913000111", "maria@x.pt", "F", "BRAGA", "PT",
                                 "12345678", "123456789", "SC", "15062026", "", admission, "NOTA UM", "NOTA DOIS", "NOTA TRES"};
        // Put in place after the screen is open and ready, so that only the burst meets real
        // boxes.
        test::UnscriptedMessages real;
        QTest::keyClick(test::focused(), Qt::Key_I, Qt::AltModifier);
        // The separators give an Enter between values, and the one added at the end is the Enter
        // on the last note, which has to save the row.
        const QStringList shown = test::typeAheadThroughBoxes(values.join(QLatin1Char('\r')) + QLatin1Char('\r'));
        // Compares the whole list: exactly one box, so a second question or a refusal anywhere in
        // the burst fails here.
        QCOMPARE(shown, QStringList{QStringLiteral("Confirma Data de Admissão ?")});
        QCOMPARE(QApplication::focusWidget(), s->familyGrid());
        const QString row = QStringLiteral("FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'C' AND DETAIL = 1");
        QCOMPARE(count("SELECT COUNT(*) " + row), 1);
        const QList<QPair<const char *, QString>> stored{
            {"NOME", "MARIA TITULAR"}, {"PROFISSAO", "PROFESSORA"}, {"TELEMOVEL", "913000111"}, {"EMAIL", "maria@x.pt"},
            {"SEXO", "F"}, {"NATURALDE", "BRAGA"}, {"PAIS", "PT"}, {"BI_NRO", "12345678"}, {"NIF", "123456789"},
            {"SITUACAO", "SC"}, {"OBSERV1", "NOTA UM"}, {"OBSERV2", "NOTA DOIS"}, {"OBSERV3", "NOTA TRES"}};
        // The column name is put on both sides so that a failure says which column differs.
        for (const auto &c : stored)
            QCOMPARE(c.first + (" " + text(QStringLiteral("SELECT %1 ").arg(QLatin1String(c.first)) + row)),
                     c.first + (" " + c.second));
        // Compared as dates, not as text, so the way the database writes a date plays no part. The
        // keys are day, month, year: 02031990 is 2 March 1990.
        const QList<QPair<const char *, QDate>> dates{{"DATANASC", {1990, 3, 2}}, {"DATASIT", {2026, 6, 15}},
                                                      {"DATA_ADMISSAO", admitted}};
        for (const auto &d : dates)
            QCOMPARE(db::scalar(club(), QStringLiteral("SELECT %1 ").arg(QLatin1String(d.first)) + row).toDate(), d.second);
    }

    // The member's own situation saved on the family page, then back to "Identificação" and on
    // through the fields: one workstation never meets a conflict with itself.
    void familySituationThenIdentificationMeetsNoConflict()
    {
        // addMember() gives the member's own row the situation SC, so a second code is needed to
        // have something to change it to.
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (2, 'SH', 'Honorário', 'S', 'N')");
        addMember(15, QStringLiteral("TITULAR"));
        addMember(16, QStringLiteral("OUTRO"));
        test::ScriptedMessages msgs;
        auto s = open();
        QVERIFY(s->goToMember(15));
        // The list must have the focus first, because it is the move out of it that starts the
        // edit.
        s->memberGrid()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setFocus(Qt::TabFocusReason);   // leaving the list starts the edit
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setText(QStringLiteral("RUA DO CLUBE"));
        // The page changes straight from the address field, without going back to the list. The
        // address is looked for in the table at the end, so it must survive the detour.
        notebookOf(s.get())->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        s->field("Edit_SitSituacao")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_SitSituacao")->setText(QStringLiteral("SH"));
        s->familyGrid()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 15 AND TIPO = 'S'"), QStringLiteral("SH"));
        notebookOf(s.get())->setCurrentIndex(0);
        QCoreApplication::processEvents();
        // Second edit of the same member, now that the family page has written its own row in
        // between: this is where a false conflict would show.
        s->field("Edit_Telefone")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_Telefone")->setText(QStringLiteral("253111222"));
        backToList(s.get());
        // Joins the messages of the whole sequence, so a conflict reported at any step is found
        // and not just one shown last.
        const QString shown = said(msgs);
        QVERIFY2(!shown.contains(QStringLiteral("noutro posto")), qPrintable(shown));
        QCOMPARE(text("SELECT MORADA FROM CLB_SOCIOS WHERE CODIGO = 15"), QStringLiteral("RUA DO CLUBE"));
        QCOMPARE(text("SELECT TELEFONE FROM CLB_SOCIOS WHERE CODIGO = 15"), QStringLiteral("253111222"));

        // The same with the focus left in the situation field when the page is changed.
        msgs.script.clear();
        QVERIFY(s->goToMember(16));
        notebookOf(s.get())->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        s->field("Edit_SitSituacao")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        s->field("Edit_SitSituacao")->setText(QStringLiteral("SH"));
        // Here the list is never reached: changing the page has to save the row by itself, as the
        // last comparison of this test requires.
        notebookOf(s.get())->setCurrentIndex(0);
        QCoreApplication::processEvents();
        s->field("Edit_Morada")->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        backToList(s.get());
        const QString said2 = said(msgs);
        QVERIFY2(!said2.contains(QStringLiteral("noutro posto")), qPrintable(said2));
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 16 AND TIPO = 'S'"), QStringLiteral("SH"));
    }

    // A field set as required is asked of a child only within an age band. startTest() sets
    // FILHOS_BINIF_ANOS to 12 and the two FilhosIdade settings to 25, so 11 is below the band, 12
    // is its first year and 26 is beyond it.
    void hashFieldsFollowTheAge()
    {
        // Changes the row startTest() writes anew before each test, so the setting does not reach
        // the others.
        run("UPDATE CLB_PARAMTABLES SET SOCD_BINRO = 'S'");
        addMember(13, QStringLiteral("TITULAR"));
        // Working date 15/06/2026: 11 the day before the 12th birthday, 12 on it, 26 past the band.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (13, 'F', 1, 3, 'ONZE', 'S', 'N', :D)", {{":D", QDate(2014, 6, 16)}});
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (13, 'F', 2, 4, 'DOZE', 'S', 'N', :D)", {{":D", QDate(2014, 6, 15)}});
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (13, 'F', 3, 5, 'VINTE E SEIS', 'S', 'N', :D)", {{":D", QDate(2000, 6, 14)}});
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(13);
        notebookOf(s.get())->setCurrentIndex(1);
        // Pairs of DETAIL and whether the BI field must be required on that child's row.
        const QList<QPair<int, bool>> cases{{1, false}, {2, true}, {3, false}};
        for (const auto &c : cases) {
            // Moving to a row is enough: the requirement is worked out again for the person now
            // shown.
            QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", c.first}));
            QCOMPARE(s->isRequired(s->field("Edit_SitBI")), c.second);
        }
        // The loop ends on DETAIL 3, so the label shows the age of the last child, born
        // 14/06/2000.
        QCOMPARE(child<QLabel>(s.get(), "Label_Idade")->text(), QStringLiteral("26 anos"));
    }

    // Tries the photo on a child of five, who is refused, then on the adult member, whose photo is
    // copied and later offered for replacement.
    void photoFromSixYears()
    {
        QTemporaryDir dir;
        session::PathFotosSocios = dir.path();
        addMember(9, QStringLiteral("PAI"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, DATANASC) VALUES (9, 'F', 1, 3, 'PEQUENO', 'S', 'N', :D)",
            {{":D", QDate(2020, 6, 16)}});   // 5 on the working date, 6 the day after
        // A few bytes are enough, as the test looks only at the name and presence of the copy, not
        // at a picture.
        QFile f(dir.filePath("p.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("FFD8FFE000104A464946"));
        f.close();
        // Stands in for the file dialog. It holds the local folder by reference, so it is taken
        // away before the test ends.
        MemberFileScreen::chooseFile = [&](const QString &) { return dir.filePath("p.jpg"); };
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(9);
        notebookOf(s.get())->setCurrentIndex(1);
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"F", 1}));
        QCOMPARE(child<QLabel>(s.get(), "Label_Idade")->text(), QStringLiteral("5 anos"));
        s->locatePhoto();
        QCOMPARE(msgs.script.last(), QStringLiteral("Tem de ter mais de 6 anos"));
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        // Written straight into the table, behind the open screen. The page is therefore left and
        // opened again, and the row located once more, before the photo is tried.
        run("UPDATE CLB_SOCIOSDET SET DATANASC = :D WHERE CODIGO = 9 AND TIPO = 'S'", {{":D", QDate(1980, 1, 1)}});
        notebookOf(s.get())->setCurrentIndex(0);
        notebookOf(s.get())->setCurrentIndex(1);
        QVERIFY(s->family()->locate({"TIPO", "DETAIL"}, {"S", 1}));
        s->locatePhoto();
        // The copy is named from the member code, the type and the DETAIL: 9, S and 1 give
        // 9S1.Jpg, whatever the chosen file was called.
        QCOMPARE(text("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'S'"), QStringLiteral("9S1.Jpg"));
        QVERIFY(QFile::exists(dir.filePath("9S1.Jpg")));
        // Replacing asks twice; No to the second keeps the old photo.
        msgs.script.answers = {true, false};
        s->locatePhoto();
        QVERIFY(QFile::exists(dir.filePath("9S1.Jpg")));
        MemberFileScreen::chooseFile = nullptr;
        session::PathFotosSocios.clear();
    }

    // Checks both forms of showMemberPhoto(), by file name and by member number. Whatever cannot
    // be shown must leave the label empty.
    void memberPhotoShowsPlainNamesOfThePhotoFolderOnly()
    {
        QTemporaryDir dir;
        // The photo folder is one level below the temporary one, so "../fora.png" leads to a
        // picture that does exist. It stays unshown because of where it is, not because it is
        // missing.
        session::PathFotosSocios = dir.path() + QStringLiteral("/fotos");
        QVERIFY(QDir().mkpath(session::PathFotosSocios));
        QImage img(40, 60, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        QVERIFY(img.save(session::PathFotosSocios + QStringLiteral("/9S1.png")));
        QVERIFY(img.save(dir.filePath(QStringLiteral("fora.png"))));
        QLabel label;
        label.setFixedSize(110, 130);
        showMemberPhoto(&label, QStringLiteral("9S1.png"));
        QVERIFY(!label.pixmap().isNull());
        // The height is the tighter side: 130 / 60 is about 2.17 against 110 / 40 = 2.75. The
        // width becomes 40 * 130 / 60 = 86, rounded down.
        QCOMPARE(label.pixmap().size(), QSize(86, 130));   // scaled into the label, proportions kept
        // No name, a name with no file behind it, and a file outside the folder.
        const char *none[] = {"", "falta.png", "../fora.png"};
        for (const char *foto : none) {
            showMemberPhoto(&label, QString::fromLatin1(foto));
            QVERIFY2(label.pixmap().isNull(), foto);
        }

        // By member number: the first family row by ORDENA (the member before the spouse listed
        // first by type), with the same safety for the stored name.
        QImage square(60, 60, QImage::Format_RGB32);
        // A different shape for the spouse, so the size tells which picture was chosen: this one
        // would fill 110 x 110, the member's 86 x 130.
        square.fill(Qt::darkBlue);
        QVERIFY(square.save(session::PathFotosSocios + QStringLiteral("/931C1.png")));
        QVERIFY(img.save(session::PathFotosSocios + QStringLiteral("/931S1.png")));
        addMember(931, QStringLiteral("COM FOTO"));
        run("UPDATE CLB_SOCIOSDET SET FOTO = '931S1.png' WHERE CODIGO = 931");
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE, FOTO) VALUES (931, 'C', 1, 2, 'CONJUGE', 'S', 'N', '931C1.png')");
        showMemberPhoto(&label, 931);
        QCOMPARE(label.pixmap().size(), QSize(86, 130));
        addMember(932, QStringLiteral("FOTO FORA"));
        run("UPDATE CLB_SOCIOSDET SET FOTO = '../fora.png' WHERE CODIGO = 932");
        // A stored name leading outside the folder, a member who does not exist, and no member at
        // all. Member 931's photo is shown before each, so an empty label proves the old picture
        // was removed.
        for (int socio : {932, 933, 0}) {
            showMemberPhoto(&label, 931);
            showMemberPhoto(&label, socio);
            QVERIFY2(label.pixmap().isNull(), qPrintable(QString::number(socio)));
        }
        session::PathFotosSocios.clear();
    }

    // Deleting is refused for a member with current account documents and done for one without.
    // Then, with only the access grant left, the buttons for the other actions must be hidden.
    void grantsAndDelete()
    {
        addMember(20, QStringLiteral("COM DOCUMENTOS"));
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, PENALIDADE, NOTACRED) VALUES (20, 'Quota', 202600001, 'N', 0)");
        addMember(21, QStringLiteral("SEM DOCUMENTOS"));
        test::ScriptedMessages msgs;
        {
            // In a block of its own, so this screen is gone before the grants change and the next
            // one opens under the new grants.
            auto s = open();
            s->goToMember(20);
            // The answer confirms the deletion, so what keeps member 20 is the document and not a
            // No.
            msgs.script.answers = {true};
            s->deleteMember();
            QCOMPARE(msgs.script.last(), QStringLiteral("O sócio tem documentos de conta corrente: não pode ser eliminado ... <Enter>"));
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 20"), 1);
            s->goToMember(21);
            msgs.script.answers = {true};
            s->deleteMember();
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGO = 21"), 0);
        }
        // grant() only inserts, so the full grant from startTest() has to go first or the user
        // would have two rows.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        grant(QStringLiteral("SNNN"));
        // Follows the table change, in the same order as startTest(), so that the screen opened
        // next goes by the new row.
        rights::clearGrants();
        auto s = open();
        // open() has waited for the window to be exposed, so a button that is not visible was
        // hidden by the screen and not just not shown yet.
        QVERIFY(!child<QPushButton>(s.get(), "BotInserir")->isVisible());
        QVERIFY(!child<QPushButton>(s.get(), "BotCategorias")->isVisible());   // no "Tabelas"/"Categorias" row
        QVERIFY(!child<QPushButton>(s.get(), "BotDelete")->isVisible());
        QVERIFY(!child<QPushButton>(s.get(), "BotPrintFicha")->isVisible());
    }

    // addMember() creates active members, so the state is changed by SQL before the screen loads
    // it. Two actions are tried, on different pages, each with its own refusal.
    void statusChangesRefuseInactiveMembers()
    {
        addMember(60, QStringLiteral("INACTIVO"));
        run("UPDATE CLB_SOCIOS SET ACTIVO = 'N' WHERE CODIGO = 60");
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(60);
        child<QPushButton>(s.get(), "BotSuspensao")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("´Função Inválida para Sócios Inactivos ..."));
        notebookOf(s.get())->setCurrentIndex(1);
        child<QPushButton>(s.get(), "BotCartoes")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Só pode imprimir cartões para sócios activos ..."));
    }

    // Follows a subject from its creation, through pages filed under a date, to the refusal to
    // delete it while it still has pages.
    void documentsPage()
    {
        QTemporaryDir docs;
        session::PathAnexosClientes = docs.path();
        addMember(30, QStringLiteral("DOC"));
        QFile f(docs.filePath("scan.pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.close();
        // Answers the prompt for the subject's name. Like chooseFile, it is static and is cleared
        // at the end for the tests that follow.
        MemberFileScreen::subjectAnswer = [](const QStringList &, const QString &) { return std::optional<QString>(QStringLiteral("ADMISSAO")); };
        MemberFileScreen::chooseFile = [&](const QString &) { return docs.filePath("scan.pdf"); };
        ui::Desktop::Recorder rec;
        // Receives what would be opened on the desktop, so the test can look at the address and no
        // viewer starts. It is a local object and must be unregistered before it is destroyed.
        ui::Desktop::setRecorder(&rec);
        test::ScriptedMessages msgs;
        auto s = open();
        s->goToMember(30);
        notebookOf(s.get())->setCurrentIndex(2);
        s->addSubject();
        QCOMPARE(s->subjects()->rowCount(), 1);
        // A page is filed under the date typed; none is filed without one.
        auto *date = child<ui::DateField>(s.get(), "Edit_DataDoc");
        // A date is proposed from the start, the working date, so the field has to be blanked to
        // reach the refusal.
        QCOMPARE(date->date(), QDate(2026, 6, 15));
        date->clear();
        s->attachDocument();
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(s->pages()->rowCount(), 0);
        typeDate(date, QDate(2026, 6, 1));
        // The same file is attached twice under one subject and date: both are kept, as two pages.
        s->attachDocument();
        s->attachDocument();
        grab(s.get(), QStringLiteral("member_documents"));
        QCOMPARE(s->pages()->rowCount(), 2);
        // Looks for the typed date, 01/06/2026, which differs from the proposed 15/06/2026, so
        // pages filed under the default would not be counted.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = 30 AND DATA = :D", {{":D", QDate(2026, 6, 1)}}), 2);
        s->consultDocument();
        QVERIFY(rec.last().isLocalFile());
        // Yes to the deletion, so the refusal comes from the two pages still there.
        msgs.script.answers = {true};
        s->deleteSubject();
        QCOMPARE(msgs.script.last(), QStringLiteral("Tem de eliminar os anexos primeiro"));
        ui::Desktop::setRecorder(nullptr);
        MemberFileScreen::subjectAnswer = nullptr;
        MemberFileScreen::chooseFile = nullptr;
    }

    void readOnlyFileShowsTheConsultedMember()
    {
        // The lower code is there as a decoy: a screen that simply opened on the first member
        // would show PRIMEIRO.
        addMember(40, QStringLiteral("PRIMEIRO"));
        addMember(41, QStringLiteral("CONSULTADO"));
        // Has to be set before the screen is built, as nothing later tells it which member to
        // show.
        session::SocioConsulta = 41;
        MemberFileScreen s(nullptr, true);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.field("Edit_NomeSocio")->text(), QStringLiteral("CONSULTADO"));
        QVERIFY(s.field("Edit_NomeSocio")->isReadOnly());
        QVERIFY(!child<QPushButton>(&s, "BotInserir")->isVisible());
        QCOMPARE(notebookOf(&s)->count(), 4);
        // Session state is shared and startTest() does not reset this value, so it is put back
        // here.
        session::SocioConsulta = 0;
    }

    // Checks the search by a family member's name and the printed list, with and without the
    // family.
    void consultationListAndPrint()
    {
        addMember(1, QStringLiteral("ANA"));
        addMember(2, QStringLiteral("BRUNO"));
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE) VALUES (2, 'F', 1, 3, 'ANABELA', 'S', 'N')");
        test::ScriptedMessages msgs;
        MemberConsultationScreen c;
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QCOMPARE(c.members()->rowCount(), 2);
        auto *agrega = child<QLineEdit>(&c, "Edit_Agrega");
        agrega->setFocus();
        // Matches ANABELA, in the family of member 2, but not member 1, whose name ANA is shorter
        // than the pattern. One member is left, BRUNO, found through his child.
        agrega->setText(QStringLiteral("ANAB%"));
        // Leaving the field runs the search.
        child<QLineEdit>(&c, "Edit_Nome")->setFocus(Qt::TabFocusReason);
        QCOMPARE(c.members()->rowCount(), 1);
        agrega->setFocus();
        agrega->clear();
        child<QLineEdit>(&c, "Edit_Nome")->setFocus(Qt::TabFocusReason);
        // A blank search is turned into "%", which matches any name, so both members are listed
        // again.
        QCOMPARE(agrega->text(), QStringLiteral("%"));
        QCOMPARE(c.members()->rowCount(), 2);
        grab(&c, QStringLiteral("member_consultation"));
        auto plain = c.buildReport()->layout();
        QVERIFY(plain.hasText(0, QStringLiteral("Tabela de Sócios")));
        QVERIFY(!plain.hasText(0, QStringLiteral("ANABELA")));
        // The report is built again after the box is ticked, as the option has to be known when
        // its rows are put together.
        child<QCheckBox>(&c, "RadPrintOption")->setChecked(true);
        auto withFamily = c.buildReport()->layout();
        QVERIFY(withFamily.hasText(0, QStringLiteral("ANABELA")));
    }

    void memberSheet()
    {
        addMember(50, QStringLiteral("SOCIO DA FICHA"));
        // The country code is one the child's name says has no country: the row must still be
        // printed, not dropped with the lookup.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PAIS, PRINTE) VALUES (50, 'F', 1, 3, 'FILHO SEM PAIS', 'S', 'ZZ', 'N')");
        MemberSheet sheet;
        auto doc = sheet.build(50)->layout();
        QVERIFY(doc.hasText(0, QStringLiteral("FICHA DE SÓCIO")));
        QVERIFY(doc.hasText(0, QStringLiteral("FILHO SEM PAIS")));
        QString err;
        // With the variable set, the sheet is also written to that path to be looked at; otherwise
        // this step is skipped.
        const QString pdf = qEnvironmentVariable("RZ_SHEET_PDF");
        if (!pdf.isEmpty())
            QVERIFY2(sheet.build(50)->exportPdf(pdf, &err), qPrintable(err));
    }
};

// The class is declared in a source file and not in a header, so the moc output is included below;
// without it the Q_OBJECT parts would have no definition to link to.
RZ_TEST_CLASS(tst_member_screens, TstMemberFamilyScreens)
#include "tst_member_family_screens.moc"
