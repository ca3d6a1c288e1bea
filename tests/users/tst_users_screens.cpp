// The users program's screens offscreen: the users' list, inserting and editing users, passwords and
// their checks, the sign-in dialogs. The first supervisor and the grants are the program's other class.
#include "tests/support/test_classes.h"
#include "users_screens_fixture.h"

using namespace users_screens;

// Drives the users' list, the grants screen and the sign-in dialogs as a user would, then compares
// the tables, the recorded messages and the focus with what is expected. Focus is the control path
// in the users' screen: leaving a box runs its check, and entering the list writes the buffered
// row. The databases and the scripted messages are made once for the class, while rows and
// messages are reset before each test, which then begins with ANA, password "ana", as the only
// user and a supervisor. Answers to confirmations must be scripted before the click that asks.
class TstUsersScreens : public QObject, UsersScreensCase {
    Q_OBJECT

private slots:
    // Must succeed before any test runs: startTest and the tests use the databases and the message
    // script made here without checking for null.
    void initTestCase() { startCase(); }
    void cleanupTestCase() { endCase(); }
    // Qt Test calls this before each test function and also before each data row, so every row of
    // fieldChecks gets a fresh ANA and an empty message list.
    void init() { startTest(); }

    // Follows one complete insert in the order the screen expects: code, name, password twice,
    // then the list. Values are compared in the boxes first and in the table only after the write.
    void newUserGetsDefaultsAndAHashedPassword()
    {
        auto s = openUsers();
        s->BotInserirClick();
        box(s.get(), "Edit_UtilNro")->setText(QStringLiteral("NOVO"));
        focusTo(box(s.get(), "Edit_Nome"));
        // Focus that stays in the name box shows the code was accepted; a refused code would pull
        // it back to Edit_UtilNro, as the empty code does in refusedInsertsLeaveNoRow.
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_Nome"));
        // Defaults shown in the boxes.
        const QList<QPair<const char *, QString>> defaults{
            {"Edit_SupUtil", "N"},  {"Edit_LogGeral", "S"}, {"Edit_ConsultaLog", "N"}, {"Edit_SerieFac", "1"},
            {"Edit_SerieGrm", "1"}, {"Edit_SerieFrn", "1"}, {"Edit_SerieGui", "1"},    {"Edit_ArmzFac", "1"},
            {"Edit_ArmzGrm", "1"}};
        for (const auto &d : defaults)
            QCOMPARE(box(s.get(), d.first)->text(), d.second);
        box(s.get(), "Edit_Nome")->setText(QStringLiteral("Novo Utilizador"));
        focusTo(box(s.get(), "Edit_Password"));
        QTest::keyClicks(box(s.get(), "Edit_Password"), QStringLiteral("Chave9"));
        focusTo(box(s.get(), "Edit_Password2"));
        QTest::keyClicks(box(s.get(), "Edit_Password2"), QStringLiteral("Chave9"));
        focusTo(box(s.get(), "Edit_Titulo"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'NOVO'"), 0);   // buffered until the list
        focusTo(grid(s.get()));
        // The list was empty at the start of the test, so a size of 0 covers the whole insert, not
        // just the write.
        QCOMPARE(msgs->script.shown.size(), 0);
        QCOMPARE(stored("NOVO", "NOM"), QStringLiteral("Novo Utilizador"));
        QCOMPARE(stored("NOVO", "SUPUTIL"), QStringLiteral("N"));
        QCOMPARE(stored("NOVO", "QUADROTOTAIS"), QStringLiteral("N"));
        QCOMPARE(stored("NOVO", "ACTIVELANGUAGE").toInt(), 0);
        QVERIFY(!stored("NOVO", "DATABERT").isEmpty());
        QVERIFY(passwords::isHash(stored("NOVO", "PASSWOR")));
        // Typed as Chave9 and verified as CHAVE9: the case of the letters typed must not matter
        // for the match.
        QVERIFY(passwords::verify(stored("NOVO", "PASSWOR"), QStringLiteral("CHAVE9")));
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'NOVO'"), 0);   // no grants until chosen there
        // The stored value is never shown.
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("NOVO")}));
        QCOMPARE(box(s.get(), "Edit_Password")->text(), QString());
        QCOMPARE(box(s.get(), "Edit_Password")->echoMode(), QLineEdit::Password);
    }

    // Five ways an insert can end without a row: duplicate code, empty code, cancel, differing
    // passwords, no password. They share one screen, so each must leave the insert state before
    // the next BotInserirClick.
    void refusedInsertsLeaveNoRow()
    {
        auto s = openUsers();
        // Duplicate code (exact comparison).
        s->BotInserirClick();
        // ANA is already in the table from startTest, which makes this code the duplicate.
        box(s.get(), "Edit_UtilNro")->setText(QStringLiteral("ANA"));
        focusTo(box(s.get(), "Edit_Nome"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Utilizador já foi aberto ... <Enter>"));
        // QTRY_VERIFY keeps the event loop running while it waits, so the button may be enabled
        // again by a later event instead of within the focus change.
        QTRY_VERIFY(s->findChild<QPushButton *>(QStringLiteral("BotInserir"))->isEnabled());   // no longer inserting
        // Empty code: beep, the focus stays.
        s->BotInserirClick();
        // Earlier steps may have beeped already, so the count is kept and only the difference of
        // one is tested.
        const int beeps = msgs->script.beeps;
        focusTo(box(s.get(), "Edit_Nome"));
        QCOMPARE(msgs->script.beeps, beeps + 1);
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_UtilNro"));
        // Cancel during an insert.
        box(s.get(), "Edit_UtilNro")->setText(QStringLiteral("CANC"));
        // Still the insert begun for the empty code: after the refusal, typing a code lets the
        // same insert go on, and only then is it cancelled.
        focusTo(box(s.get(), "Edit_Nome"));
        s->BotCancelarClick();
        QTRY_VERIFY(s->findChild<QPushButton *>(QStringLiteral("BotInserir"))->isEnabled());   // no longer inserting
        // Cancelling has to drop the buffered row as well as re-enable the button; a row left
        // pending could go out with a later write.
        QVERIFY(!s->users()->updatesPending());
        // Passwords that differ: message, the focus stays in the password box (beep) until cancelled.
        msgs->script.clear();
        // insertUser carries on to the title box and the list after the second password. The
        // mismatch must hold it back, so the helper's last step, which normally writes, leaves no
        // DIFERE row.
        insertUser(*s, QStringLiteral("DIFERE"), QStringLiteral("um"), QStringLiteral("dois"));
        QCOMPARE(msgs->script.last(), QStringLiteral("As palavras passe não coincidem ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), box(s.get(), "Edit_Password"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'DIFERE'"), 0);
        s->BotCancelarClick();
        // No password typed at all: asked for before anything is written.
        s->BotInserirClick();
        box(s.get(), "Edit_UtilNro")->setText(QStringLiteral("SEMPW"));
        focusTo(box(s.get(), "Edit_Nome"));
        // Going from the name straight to the list never enters the password boxes, so their
        // checks on leaving cannot catch this. The refusal has to come from the step that writes.
        focusTo(grid(s.get()));
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("Falta a palavra passe do utilizador SEMPW")));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'SEMPW'"), 0);
        s->BotCancelarClick();
        // Closed before the final count, so that a row written while closing would be counted too.
        // The 1 expected is ANA.
        s->close();
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES"), 1);
    }

    // Builds 36 rows: six numeric boxes with three refused and two accepted values each make 30,
    // and six rows for the flags follow. A row with a message expects a refusal, a row without one
    // expects the value to be stored.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: accepted
        for (const char *b : {"Edit_SerieFac", "Edit_SerieGrm", "Edit_SerieFrn", "Edit_SerieGui", "Edit_ArmzFac", "Edit_ArmzGrm"}) {
            // The column is the box name without its first five characters, in capitals:
            // Edit_SerieFac gives SERIEFAC. The two warehouse columns have an underscore that this
            // rule would miss (ARMZFAC instead of ARMZ_FAC), so they are spelt out.
            const QString field = QString::fromLatin1(b) == QLatin1String("Edit_ArmzFac") ? "ARMZ_FAC"
                                  : QString::fromLatin1(b) == QLatin1String("Edit_ArmzGrm") ? "ARMZ_GRM"
                                                                                           : QString::fromLatin1(b).mid(5).toUpper();
            // 0 and 1000 lie just outside the range 1 to 999, and the empty text checks that the
            // number cannot be left out.
            for (const char *bad : {"0", "", "1000"})
                QTest::addRow("%s %s", b, bad) << b << field << bad << "Digite de (1...999)";
            // The two ends of the range themselves must be accepted.
            for (const char *good : {"1", "999"})
                QTest::addRow("%s %s", b, good) << b << field << good << "";
        }
        QTest::newRow("super X") << "Edit_SupUtil" << "SUPUTIL" << "x" << "Digite [S...N]";
        // A small s is accepted and becomes S, which ANA already has, so the rule about the last
        // supervisor is not touched.
        QTest::newRow("super s") << "Edit_SupUtil" << "SUPUTIL" << "s" << "";
        QTest::newRow("consulta empty") << "Edit_ConsultaLog" << "CONSULTALOG" << "" << "Digite [S...N] ...";
        QTest::newRow("consulta n") << "Edit_ConsultaLog" << "CONSULTALOG" << "n" << "";
        // Unlike the other two flags, this box is expected to take a letter other than S or N: x
        // is stored as X.
        QTest::newRow("criar logs upper") << "Edit_LogGeral" << "LOGGERAL" << "x" << "";
        // N is a valid letter here; it is refused only because ANA is the sole supervisor in the
        // table.
        QTest::newRow("last supervisor") << "Edit_SupUtil" << "SUPUTIL" << "N" << "Não pode retirar o último Super Utilizador ... <Enter>";
    }
    // Types one value over ANA's and leaves the box. An accepted value must reach the dataset in
    // capitals on leaving and the table on entering the list; a refused one must give the message,
    // a beep and the focus back.
    void fieldChecks()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto s = openUsers();
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("ANA")}));
        QLineEdit *e = box(s.get(), boxName.toLatin1().constData());
        // Taken from the dataset, not from the box, because the refused case must prove that the
        // row behind the box did not change.
        const QVariant before = s->users()->value(field);
        focusTo(e);
        // In the rows with an empty text keyClicks sends no key at all, so this clear is the whole
        // edit.
        e->clear();
        QTest::keyClicks(e, typed);
        focusTo(box(s.get(), "Edit_Nome"));
        if (message.isEmpty()) {
            QCOMPARE(msgs->script.shown.size(), 0);
            QCOMPARE(s->users()->value(field).toString(), typed.toUpper());
            focusTo(grid(s.get()));
            QCOMPARE(stored("ANA", field.toLatin1().constData()), typed.toUpper());
        } else {
            QCOMPARE(msgs->script.last(), message);
            QVERIFY(msgs->script.beeps > 0);
            // Waits for the focus to come back, since it may return only after further events have
            // been handled.
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(e));
            QCOMPARE(s->users()->value(field), before);   // the row keeps its value
        }
        s->BotCancelarClick();
    }

    // Deletes a user together with the grants, and checks the three limits around it: the answer
    // No, another user's grants, and the last supervisor.
    void deleteRemovesUserAndGrants()
    {
        rights::seedCatalogue(CodAplicacao);
        addUser(QStringLiteral("BRUNO"), QStringLiteral("b"), false);
        seedGrantsForUser(CodAplicacao, QStringLiteral("BRUNO"));
        seedGrantsForUser(CodAplicacao, QStringLiteral("ANA"));
        // Shows there is something to remove; without it the later count of 0 would also pass if
        // no grants had been made.
        QVERIFY(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'BRUNO'") > 0);
        auto s = openUsers();
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("BRUNO")}));
        msgs->script.answers = {false};
        s->BotDeleteClick();   // No: nothing happens
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'BRUNO'"), 1);
        msgs->script.answers = {true};
        s->BotDeleteClick();
        QCOMPARE(msgs->script.shown.last().text, QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'BRUNO'"), 0);
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'BRUNO'"), 0);
        // ANA's grants must survive, which proves the delete is limited to the chosen user.
        QVERIFY(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ANA'") > 0);
        QCOMPARE(s->users()->rowCount(), 1);
        // The last supervisor stays.
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("ANA")}));
        // Yes is scripted here, so a refusal can only come from the supervisor rule and not from
        // the answer.
        msgs->script.answers = {true};
        s->BotDeleteClick();
        QCOMPARE(msgs->script.last(), QStringLiteral("Não pode eliminar o último Super Utilizador ... <Enter>"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'ANA'"), 1);
    }

    // The check of the last supervisor runs again inside the write: another workstation took
    // the flag from the other supervisor after this screen had checked the field.
    void lastSupervisorIsCheckedInTheWrite()
    {
        // A second supervisor lets ANA's flag pass the check on leaving the box, so the test can
        // get as far as the write.
        addUser(QStringLiteral("BRUNO"), QStringLiteral("b"), true);
        auto s = openUsers();
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("ANA")}));
        QLineEdit *e = box(s.get(), "Edit_SupUtil");
        focusTo(e);
        e->clear();
        QTest::keyClicks(e, QStringLiteral("N"));
        focusTo(box(s.get(), "Edit_Nome"));
        QVERIFY(msgs->script.shown.isEmpty());   // BRUNO was still a supervisor
        // Goes straight to the database, past the screen's dataset. ANA is now the only S in the
        // table while her N is still buffered; writing it would leave no supervisor.
        db::exec(db::general(), QStringLiteral("UPDATE UTILIZADORES SET SUPUTIL = 'N' WHERE NRO = 'BRUNO'"));
        focusTo(grid(s.get()));
        QVERIFY(!msgs->script.shown.isEmpty());
        QVERIFY(msgs->script.last().contains(QStringLiteral("Não pode retirar o último Super Utilizador")));
        QCOMPARE(stored("ANA", "SUPUTIL"), QStringLiteral("S"));
        // Drops the refused N before closing, so that closing has nothing left to write.
        s->users()->cancelUpdates();
        s->close();
    }

    // Three attempts on ANA's password: nova with novo is refused, nova twice is stored, and outra
    // typed once is refused. The stored hash is compared around each refusal.
    void passwordChangeNeedsTwoEqualTypings()
    {
        const QString before = stored("ANA", "PASSWOR");
        auto s = openUsers();
        QVERIFY(s->users()->locate({QStringLiteral("NRO")}, {QStringLiteral("ANA")}));
        focusTo(box(s.get(), "Edit_Password"));
        QTest::keyClicks(box(s.get(), "Edit_Password"), QStringLiteral("nova"));
        // What is typed stays hidden: the box is a password box (its mask is the form's "£").
        QCOMPARE(box(s.get(), "Edit_Password")->echoMode(), QLineEdit::Password);
        // displayText gives what is drawn, the mask characters, while text would give the typed
        // password and prove nothing about the screen.
        QVERIFY(!box(s.get(), "Edit_Password")->displayText().contains(QStringLiteral("NOVA")));
        focusTo(box(s.get(), "Edit_Password2"));
        QTest::keyClicks(box(s.get(), "Edit_Password2"), QStringLiteral("novo"));
        focusTo(box(s.get(), "Edit_Nome"));
        QCOMPARE(msgs->script.last(), QStringLiteral("As palavras passe não coincidem ... <Enter>"));
        focusTo(grid(s.get()));
        QCOMPARE(stored("ANA", "PASSWOR"), before);
        // focusTo sends a Tab reason, on which a QLineEdit selects its content, so the typing
        // replaces any text left from the first attempt.
        focusTo(box(s.get(), "Edit_Password"));
        QTest::keyClicks(box(s.get(), "Edit_Password"), QStringLiteral("nova"));
        focusTo(box(s.get(), "Edit_Password2"));
        QTest::keyClicks(box(s.get(), "Edit_Password2"), QStringLiteral("nova"));
        focusTo(box(s.get(), "Edit_Nome"));
        focusTo(grid(s.get()));
        QVERIFY(passwords::verify(stored("ANA", "PASSWOR"), QStringLiteral("nova")));
        // Signs in with capitals after typing small letters, so the changed password also works
        // through the sign-in rule whatever the case.
        QCOMPARE(checkSupervisor(QStringLiteral("ANA"), QStringLiteral("NOVA")), SignIn::Ok);
        // Typed once only, then straight to the list: refused, nothing written.
        msgs->script.clear();
        // The new baseline is the hash of nova, as the attempt above did change the password.
        const QString now = stored("ANA", "PASSWOR");
        focusTo(box(s.get(), "Edit_Password"));
        QTest::keyClicks(box(s.get(), "Edit_Password"), QStringLiteral("outra"));
        // Skips Edit_Password2, so its check on leaving never runs; the missing second typing must
        // be noticed on the way into the list.
        focusTo(grid(s.get()));
        QCOMPARE(msgs->script.last(), QStringLiteral("As palavras passe não coincidem ... <Enter>"));
        QCOMPARE(stored("ANA", "PASSWOR"), now);
    }

    void screenshot()
    {
        addUser(QStringLiteral("BRUNO"), QStringLiteral("b"), false, QStringLiteral("Bruno Santos"));
        auto s = openUsers();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        // The picture goes to the folder above the program's, with the backend in its name so that
        // runs on different databases do not overwrite each other.
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/../users_screen_%1.png").arg(test::backendName());
        QVERIFY(s->grab().save(file));
        // Each box turns yellow while it has the focus and white when it loses it.
        const auto colourOf = [](QLineEdit *e) { return QColor(e->grab().toImage().pixel(e->width() - 4, e->height() / 2)); };
        // colourOf reads a single pixel, four in from the right edge at half height: (96, 10) in a
        // box 100 wide and 20 high. Text that reached that far could be sampled instead of the
        // background.
        for (const char *name : {"Edit_Nome", "Edit_Password", "Edit_Password2", "Edit_SupUtil", "Edit_ArmzGrm"}) {
            QLineEdit *e = box(s.get(), name);
            focusTo(e);
            QCOMPARE(QApplication::focusWidget(), e);
            QCOMPARE(colourOf(e), QColor(Qt::yellow));
            focusTo(grid(s.get()));
            QCOMPARE(colourOf(e), QColor(Qt::white));
        }
    }

    // Follows a grant from its creation to its use: choosing a user makes the rows, the grid edits
    // one, leaving the grid writes it, and the rights lookup must then return it.
    void grantsScreenSeedsAndEditsAndTheMainProgramSeesIt()
    {
        // Added before the screen opens so that it is in the list; by name Ana comes first and
        // Zeferino second, hence index 1 below.
        addUser(QStringLiteral("ZE"), QStringLiteral("z"), false, QStringLiteral("Zeferino"));
        GrantsScreen g;
        g.show();
        QVERIFY(QTest::qWaitForWindowActive(&g));
        const int catalogue = countOf("SELECT COUNT(*) FROM APLICACAOMST WHERE APLICACAO = 'RUDEZO'");
        QVERIFY(catalogue > 0);
        // Opening chose the first user in name order (Ana, a supervisor): every flag "S".
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ANA' AND ELIMINAR = 'S'"), catalogue);
        // Grants are made only when a user is chosen, so ZE has none although the screen is
        // already open.
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ZE'"), 0);
        g.chooseUser(1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ZE'"), catalogue);
        // A user who is not a supervisor starts with access to every program but without the right
        // to delete.
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ZE' AND ACEDER = 'S' AND ELIMINAR = 'N'"), catalogue);
        Dataset *det = g.workDet();
        QVERIFY(det->isOpen());
        QVERIFY(det->rowCount() > 0);
        // The chapter and program of the first row are kept as its key, used later to find the
        // same grant in the table and in the rights lookup.
        const QString cap = det->value(0, QStringLiteral("CAPITULO")).toString();
        const QString prog = det->value(0, QStringLiteral("PROGRAMA")).toString();
        // Clear "Aceder", tick "Eliminar" on the first program; leaving the grid writes.
        auto *model = g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet"))->model();
        // Column 1 of the grid is Aceder and column 3 is Eliminar; a change in the column order
        // would tick the wrong flags here.
        QVERIFY(model->setData(model->index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(model->setData(model->index(0, 3), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(model->data(model->index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // setData does not move the focus, so the grid has to receive it first; otherwise there
        // would be no leaving, and nothing to trigger the write.
        focusTo(g.findChild<QTableView *>(QStringLiteral("DBGridWorkDet")));
        focusTo(g.findChild<QTableView *>(QStringLiteral("DBGrid1")));
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ZE' AND CAPITULO = :C AND PROGRAMA = :P "
                         "AND ACEDER = 'N' AND ELIMINAR = 'S'", {{":C", cap}, {":P", prog}}), 1);
        // Choosing the user again creates no second row.
        g.chooseUser(0);
        g.chooseUser(1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM APLICACAODET WHERE UTIL = 'ZE'"), catalogue);
        QVERIFY(g.grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/../grants_screen_%1.png").arg(test::backendName())));
        g.close();

        // The main program's lookup at its next start.
        session::UtilActual = QStringLiteral("ZE");
        // The user is not a parameter, so session::UtilActual has to be set to ZE before this
        // call.
        rights::loadGrants(QStringLiteral("RUDEZO"));
        const rights::Grant off = rights::ReadAcessosUtil(cap, prog);
        QVERIFY(off.found);
        QVERIFY(!off.aceder);
        QVERIFY(off.eliminar);
        const auto entries = rights::catalogueEntries();
        // Every other program must still be open to ZE, which shows that the edit touched one row
        // and no more.
        for (const auto &e : entries)
            if (e.capitulo != cap || e.programa != prog)
                QVERIFY(rights::ReadAcessosUtil(e.capitulo, e.programa).aceder);
        // The loaded grants outlive this function, so they are dropped to keep ZE's rights out of
        // the tests that follow.
        rights::clearGrants();
    }

    // One throttle serves all the sign-in dialogs here, so the order of the blocks matters:
    // failures and successes in one block decide the waits in the next.
    void signInDialogs()
    {
        addUser(QStringLiteral("RUI"), QStringLiteral("r"), false);
        QList<qint64> waits;
        // The callback records the delay instead of sleeping, so the test can compare waits
        // without spending the time.
        SignInThrottle throttle([&](qint64 ms) { waits.append(ms); });
        {
            SignInDialog d(&throttle);
            d.show();
            box(&d, "Edit_Utilizador")->setText(QStringLiteral("ANA"));
            box(&d, "Edit_Password")->setText(QStringLiteral("errada"));
            QCOMPARE(d.attempt(), SignIn::WrongPassword);
            QCOMPARE(msgs->script.last(), QStringLiteral("Palavra passe inválida ..."));
            box(&d, "Edit_Utilizador")->setText(QStringLiteral("NINGUEM"));
            QCOMPARE(d.attempt(), SignIn::UnknownUser);
            QCOMPARE(msgs->script.last(), QStringLiteral("Utilizador inexistente ..."));
            QVERIFY(d.isVisible());
            box(&d, "Edit_Utilizador")->setText(QStringLiteral("ANA"));
            box(&d, "Edit_Password")->setText(QStringLiteral("ana"));
            // The third try in this dialog, after one failure on ANA and one on NINGUEM; it
            // succeeds, and ANA's run of failures starts again from zero.
            QCOMPARE(d.attempt(), SignIn::Ok);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(session::UtilActual, QStringLiteral("ANA"));
            QVERIFY(waits.isEmpty());   // a slip on each code costs nothing
        }
        {
            // At the keyboard: Enter moves from the code to the password and signs in there.
            SignInDialog d(&throttle);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // Key presses go to QApplication::focusWidget, which is null unless a window of the
            // program is active.
            d.activateWindow();
            box(&d, "Edit_Utilizador")->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ana"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), box(&d, "Edit_Password"));
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ana"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(d.result(), int(QDialog::Accepted));   // signed in
        }
        {
            SignInDialog d(&throttle);
            d.show();
            box(&d, "Edit_Utilizador")->setText(QStringLiteral("RUI"));
            box(&d, "Edit_Password")->setText(QStringLiteral("r"));
            // The password is right, but RUI is no supervisor: the dialog closes as rejected at
            // once instead of offering another try.
            QCOMPARE(d.attempt(), SignIn::NotSupervisor);
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QVERIFY(!d.isVisible());
        }
        {
            SignInDialog d(&throttle);
            d.show();
            for (int i = 0; i < SignInDialog::MaxAttempts; ++i) {
                // Checked before each attempt, so the dialog may not close early; only after the
                // last failure must it be gone.
                QVERIFY(d.isVisible());
                box(&d, "Edit_Utilizador")->setText(QStringLiteral("ANA"));
                box(&d, "Edit_Password")->setText(QStringLiteral("x"));
                d.attempt();
            }
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Rejected));
            // A single wait also shows that the slip in the first block was forgotten after the
            // good sign-ins; had it still counted, the wait would have begun at the second
            // attempt.
            QCOMPARE(waits.size(), 1);   // the third attempt waited
        }
        {
            // A code that failed three times in a row: the next sign-in waits longer and ends at its
            // first failure.
            SignInDialog d(&throttle);
            d.show();
            box(&d, "Edit_Utilizador")->setText(QStringLiteral("ANA"));
            box(&d, "Edit_Password")->setText(QStringLiteral("x"));
            QCOMPARE(d.attempt(), SignIn::WrongPassword);
            // The dialog is new and has seen one failure, yet it closes: the run of failures is
            // remembered in the shared throttle, not in the dialog.
            QVERIFY(!d.isVisible());
            QCOMPARE(waits.size(), 2);
            QVERIFY(waits[1] > waits[0]);
        }
        // The first-supervisor dialog: refused while a user exists; on an empty table, both typings must match.
        {
            FirstSupervisorDialog f;
            f.show();
            box(&f, "Edit_UtilNro")->setText(QStringLiteral("CHEFE"));
            box(&f, "Edit_Nome")->setText(QStringLiteral("Chefe"));
            box(&f, "Edit_Password")->setText(QStringLiteral("abc"));
            box(&f, "Edit_Password2")->setText(QStringLiteral("abc"));
            // Both typings match, so the refusal can only be due to the users already in the
            // table.
            QVERIFY(!f.create());
            QCOMPARE(countOf("SELECT COUNT(*) FROM UTILIZADORES WHERE NRO = 'CHEFE'"), 0);
        }
        // Removes ANA and RUI too, since the dialog works only on an empty table. Nothing below
        // may rely on them; the next init puts ANA back.
        test::clearUsersAndGrants();
        {
            FirstSupervisorDialog f;
            f.show();
            box(&f, "Edit_UtilNro")->setText(QStringLiteral("CHEFE"));
            box(&f, "Edit_Nome")->setText(QStringLiteral("Chefe"));
            box(&f, "Edit_Password")->setText(QStringLiteral("abc"));
            box(&f, "Edit_Password2")->setText(QStringLiteral("abd"));
            QVERIFY(!f.create());
            QCOMPARE(msgs->script.last(), QStringLiteral("As palavras passe não coincidem ... <Enter>"));
            // The failed attempt must leave the table empty, or the second try in the same dialog
            // would be refused because a user exists.
            QVERIFY(!hasUsers());
            box(&f, "Edit_Password")->setText(QStringLiteral("abc"));
            box(&f, "Edit_Password2")->setText(QStringLiteral("abc"));
            QVERIFY(f.create());
            QCOMPARE(f.result(), int(QDialog::Accepted));
            // Ok, not NotSupervisor, proves that the new user was stored with the supervisor flag
            // as well as with the right password.
            QCOMPARE(checkSupervisor(QStringLiteral("CHEFE"), QStringLiteral("abc")), SignIn::Ok);
        }
    }
};

// The moc file is included below because the Q_OBJECT class is declared in a .cpp; without it the
// class would have no meta-object code and would not link.
RZ_TEST_CLASS(tst_users_screens, TstUsersScreens)
#include "tst_users_screens.moc"
