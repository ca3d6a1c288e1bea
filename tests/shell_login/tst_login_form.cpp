// The login form offscreen: first activation and the workstation files, the company record,
// login and its messages in the three languages, the slow-down of failures, the password dialog.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "fixtures.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"
#include "shell/rules/company.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/login.h"
#include "shell/rules/password_throttle.h"
#include "shell/rules/menu_session.h"
#include "shell/rules/rights.h"
#include "shell/screens/company.h"
#include "shell/screens/company_print.h"
#include "shell/screens/login_form.h"
#include "shell/screens/password_change.h"
#include "tests/support/real_boxes.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;
using Msg = rz::ui::Messages;

namespace {
// Closes every modal window that opens and remembers which it was.
struct ModalCloser {
    // A modal window opened with exec() holds up the test code, but its event loop still runs
    // timers; that is how the window gets closed from here. Create the closer before the call that
    // may open one.
    QTimer timer;
    // Object names in the order of closing. Cases compare them with a form code, or expect the
    // list to be empty when no window may open.
    QStringList seen;
    ModalCloser()
    {
        timer.setInterval(20);
        // The lambda keeps this, and the timer is a member, so the ticks end with the object. It
        // must stay where it was created.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                seen << w->objectName();
                // Closes the window as its user would, without pressing a button in it, so nothing
                // is saved.
                w->close();
            }
        });
        timer.start();
    }
};

// Builds and shows the login form and returns it once its first activation is over, or after ten
// seconds with a warning. The activation reads the workstation files, the users and the company,
// so a case prepares them before this call. The caller owns the form.
std::unique_ptr<LoginScreen> startForm()
{
    auto f = std::make_unique<LoginScreen>();
    // A case that expects a login puts its own runner here. QFAIL leaves just this lambda: the
    // case is marked as failed but runs on.
    f->menuRunner = [] { QFAIL("the main menu must not open"); };
    f->show();
    // The first activation names the program in the session (or ends it).
    if (!QTest::qWaitFor([&] { return !session::CodAplicacao.isEmpty() || f->ended(); }, 10000))
        qWarning("the login form was not activated");
    return f;
}

// Replaces the text of a field by key presses, so that the field treats it as typed: "ana" becomes
// "ANA" in the user box. Without the clear, the keys would be added to what is there. An empty
// text just empties the field.
void typeInto(QLineEdit *e, const QString &text)
{
    e->clear();
    QTest::keyClicks(e, text);
}
} // namespace

// Drives the login form, the company form it opens and the password dialog through their widgets,
// then checks the messages, the session and the tables. A case usually prepares rows and files,
// starts the form, types a user and password and clicks; a successful login calls menuRunner in
// place of the main menu, and checks made inside it see the session as the menu would. The
// databases are shared by the whole class, while tables, session, files and messages are reset
// before each case. Failed logins wait on a simulated clock, so the slow-down costs no real time.
class TstLoginForm : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    // The simulated time in milliseconds that the password throttle reads; it moves when the
    // throttle sleeps.
    qint64 now = 0;
    // The waits the throttle asked for in this case, in order; an attempt that is not slowed adds
    // nothing.
    QList<qint64> slept;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase()
    {
        DestroyDataModules();
        dbs.reset();
    }
    void init()
    {
        test::startFormCase();
        now = 1000000;
        slept.clear();
        // There is one throttle for the whole process, so failures counted in an earlier case
        // would slow down this one if they were not cleared.
        auto &t = PasswordThrottle::instance();
        t.clear();
        t.setClock([this] { return now; });
        // Notes the wait and moves the clock on by the same amount instead of sleeping. Without
        // the second step the throttle would find the wait still owed after it.
        t.setSleeper([this](qint64 ms) {
            slept << ms;
            now += ms;
        });
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup() { msgs.reset(); }

    // Each row gives the bytes of the three files, then the language, the closing message and
    // whether the data modules exist afterwards. A null array means that the file is not written.
    // An empty message means that the program goes on.
    void workstationFiles_data()
    {
        QTest::addColumn<QByteArray>("computador");   // null: no file
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("traducao");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("message");          // the program ends with it
        QTest::addColumn<bool>("modules");

        // Accepted contents for the two computer files, so that a row which spoils one file meets
        // no other error.
        const QByteArray pc("PC-SECRETARIA\n"), tipo("S\n");
        QTest::newRow("no folder at all") << QByteArray() << QByteArray() << QByteArray() << 0 << QString() << true;
        QTest::newRow("1 English") << pc << tipo << QByteArray("1\n") << 1 << QString() << true;
        QTest::newRow("2 Spanish, no newline") << pc << tipo << QByteArray("2") << 2 << QString() << true;
        // Lines are not trimmed: "1 " is not "1". As in the three rows after it, a text that is
        // neither "1" nor "2" gives Portuguese without any message.
        QTest::newRow("'1 ' trailing blank") << pc << tipo << QByteArray("1 \n") << 0 << QString() << true;
        QTest::newRow("01") << pc << tipo << QByteArray("01\n") << 0 << QString() << true;
        QTest::newRow("3") << pc << tipo << QByteArray("3\n") << 0 << QString() << true;
        QTest::newRow("English") << pc << tipo << QByteArray("English\n") << 0 << QString() << true;
        // The first line would give Spanish, the second replaces it with English. The line ends
        // are CR LF here, and the CR must not count as part of the value.
        QTest::newRow("two lines 2, 1: the last counts") << pc << tipo << QByteArray("2\r\n1\r\n") << 1 << QString() << true;
        // Empty but not null, so a file of no bytes is written. It has no line at all, which is
        // different from an empty line and raises no message.
        QTest::newRow("empty language file") << pc << tipo << QByteArray("") << 0 << QString() << true;
        // Neither a name of 60 characters nor another computer type than "S" stops the start; the
        // language file has no newline at its end.
        QTest::newRow("long computer name") << QByteArray(60, 'X') << QByteArray("SERVIDOR\n") << QByteArray("1")
                                            << 1 << QString() << true;
        // The newline that ends "PC01" is harmless; the second one makes an empty line, and that
        // ends the program. This happens before the data modules are created, hence the false at
        // the end of the row.
        QTest::newRow("empty second line in Computador.txt")
            << QByteArray("PC01\n\n") << tipo << QByteArray("1\n") << 0
            << QStringLiteral("Parâmetros de Pc_Name não definidos ...") << false;
        QTest::newRow("empty first line in Computador.txt")
            << QByteArray("\nPC01\n") << tipo << QByteArray("1\n") << 0
            << QStringLiteral("Parâmetros de Pc_Name não definidos ...") << false;
        QTest::newRow("empty line in TipoComputador.txt")
            << pc << QByteArray("S\n\n") << QByteArray("1\n") << 0
            << QStringLiteral("Parâmetros de Tipo de Computador inválidos ...") << false;
        // The language is read after the modules were created, so this start ends with them in
        // place, unlike the rows above that fail on the computer files.
        QTest::newRow("blank line after the language")
            << pc << tipo << QByteArray("1\n\n") << 0 << QStringLiteral("Parâmetros da Lingua do País ...") << true;
    }

    void workstationFiles()
    {
        QFETCH(QByteArray, computador);
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, traducao);
        QFETCH(int, lingua);
        QFETCH(QString, message);
        QFETCH(bool, modules);
        if (!computador.isNull())
            test::writeWorkstationFile(QStringLiteral("Computador.txt"), computador);
        if (!tipo.isNull())
            test::writeWorkstationFile(QStringLiteral("TipoComputador.txt"), tipo);
        if (!traducao.isNull())
            test::writeWorkstationFile(QStringLiteral("Traducao.txt"), traducao);

        auto f = startForm();
        // Ending and message go together: a start that ends must have said why, and one that goes
        // on must not have ended.
        QCOMPARE(f->ended(), !message.isEmpty());
        QCOMPARE(accountsTreasuryData != nullptr, modules);   // the last one created, all of them or none
        if (!message.isEmpty()) {
            // One message and no more: the start stops at the first bad file.
            QCOMPARE(msgs->script.shown.size(), 1);
            QCOMPARE(msgs->script.shown.first().kind, Msg::Kind::Info);
            QCOMPARE(msgs->script.last(), message);   // Portuguese: the language is not read yet
            QVERIFY(!f->isVisible());                 // the main form closed: the program ends
            return;
        }
        QVERIFY(msgs->script.shown.isEmpty());
        QCOMPARE(session::LinguaActiva, lingua);
        // Set during the first activation; startForm waits for it, and the rows of rights in the
        // cases below are stored under the same code.
        QCOMPARE(session::CodAplicacao, QStringLiteral("RUDEZO"));
        // The button of the language read from the file must be down, and the captions below
        // follow the same number.
        QPushButton *down = lingua == 1 ? f->BotUk : lingua == 2 ? f->BotEs : f->BotPt;
        QVERIFY(down->isChecked());
        QCOMPARE(f->BitTerminar->text(), i18n::pick(lingua, QStringLiteral("&Terminar"), QStringLiteral("Finish"),
                                                    QStringLiteral("Acabar")));
        QCOMPARE(f->Label_Aplica->text(), i18n::pick(lingua, QStringLiteral("Gestão de Sócios"),
                                                     QStringLiteral("Management of Partners"),
                                                     QStringLiteral("Gerencia de Sócios")));
        QCOMPARE(f->Label_EmpNome->text(), QStringLiteral("Clube Recreativo de Velmorad"));
        QCOMPARE(session::NomeEmpresa, QStringLiteral("Clube Recreativo de Velmorad"));
        QCOMPARE(f->Edit_Data->date(), QDate::currentDate());
    }

    // The unknown-user text is the same in Portuguese and Spanish, so between these two the
    // password message tells the language.
    void wrongLoginMessagesInThreeLanguages_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("noUser");
        QTest::addColumn<QString>("badPassword");
        QTest::newRow("PT") << 0 << QStringLiteral("Utilizador inexistente ...") << QStringLiteral("Palavra passe inválida ...");
        QTest::newRow("UK") << 1 << QStringLiteral("Inexistent user ...") << QStringLiteral("Invalid password ...");
        QTest::newRow("ES") << 2 << QStringLiteral("Utilizador inexistente ...") << QStringLiteral("Palabra de paso Inválida ...");
    }

    void wrongLoginMessagesInThreeLanguages()
    {
        QFETCH(int, lingua);
        QFETCH(QString, noUser);
        QFETCH(QString, badPassword);
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        auto f = startForm();
        (lingua == 1 ? f->BotUk : lingua == 2 ? f->BotEs : f->BotPt)->click();
        // The click changes the session's language at once, before any login, so the refusals that
        // follow are already in it.
        QCOMPARE(session::LinguaActiva, lingua);

        typeInto(f->Edit_Utilizador, QStringLiteral("ninguem"));
        typeInto(f->Edit_Password, QStringLiteral("segredo"));
        f->BotOk->click();
        QCOMPARE(msgs->script.last(), noUser);
        // An existing user with a wrong password: the message differs from the one for an unknown
        // user.
        typeInto(f->Edit_Utilizador, QStringLiteral("ana"));
        typeInto(f->Edit_Password, QStringLiteral("errada"));
        f->BotOk->click();
        QCOMPARE(msgs->script.last(), badPassword);
        // One beep for each of the two refusals.
        QCOMPARE(msgs->script.beeps, 2);
        // The fields keep what was typed; nothing was written.
        QCOMPARE(f->Edit_Utilizador->text(), QStringLiteral("ANA"));
        QCOMPARE(f->Edit_Password->text(), QStringLiteral("ERRADA"));
        // The session row is written by a login that succeeds; a refused one must leave the table
        // empty.
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM PARAMTMP")).toInt(), 0);
    }

    // Follows one login to the end. menuRunner runs inside the click on OK, so its checks see the
    // state handed to the menu, and the checks after the click see the login form as it is when
    // the menu has closed.
    void goodLoginWritesSessionRowAndOpensMenu()
    {
        // 45 characters fit the company's column of 50 but not the 40 of the session row, so the
        // cut shows. The name is set before the start, which reads it.
        db::exec(db::general(), QStringLiteral("UPDATE EMPRESAS SET NOME = :N"), {{":N", QString(45, QLatin1Char('E'))}});
        // Stored as plain text, as old users are; the login has to accept it and replace it with a
        // hash.
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"), false, /*plain*/ true);
        auto f = startForm();
        f->BotUk->click();
        int menus = 0;
        f->menuRunner = [&] {
            // Counted before the checks, because a failed one leaves the lambda at once.
            ++menus;
            QCOMPARE(session::UtilActual, QStringLiteral("ANA"));
            QCOMPARE(session::DataTrabalho, QDate(2026, 3, 9));
            QCOMPARE(session::AnoTrabalho, QStringLiteral("2026"));
            QSqlQuery q = db::exec(db::general(), QStringLiteral("SELECT UTIL, APLICACAO, EMPNRO, EMPNOM, DATA FROM PARAMTMP"));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ANA"));
            QCOMPARE(q.value(1).toString(), QStringLiteral("RUDEZO"));
            QCOMPARE(q.value(2).toInt(), 1);
            QCOMPARE(q.value(3).toString(), QString(40, QLatin1Char('E')));
            QCOMPARE(q.value(4).toDate(), QDate(2026, 3, 9));
            // Exactly one session row for this login.
            QVERIFY(!q.next());
            // The print footers show the session row's 40 characters.
            std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
            e->open();
            // Printed while the menu is open, when the session still holds the name from its row:
            // 40 letters, although the record itself has 45.
            QVERIFY(test::previewedCompanyRecord(e.get()).hasText(0, QStringLiteral("Company : ") + QString(40, QLatin1Char('E'))));
            // The form was switched to English before the login; this is what makes it come back
            // in Portuguese below.
            session::LinguaActiva = 0;   // as the main menu does at its activation
            // A workstation file spoilt meanwhile: read again, it would end the program.
            test::writeWorkstationFile(QStringLiteral("Computador.txt"), QByteArray("\nPC01\n"));
        };
        typeInto(f->Edit_Utilizador, QStringLiteral("ana"));   // typed in lower case
        typeInto(f->Edit_Password, QStringLiteral("segredo"));
        f->Edit_Data->setDate(QDate(2026, 3, 9));               // the date field never left
        f->BotOk->click();
        QCOMPARE(menus, 1);
        QVERIFY(msgs->script.shown.isEmpty());
        // The old plain password is now a hash.
        QVERIFY(passwords::isHash(test::storedPassword(QStringLiteral("ANA"))));
        // Back on the login form: Portuguese, date of today, password cleared, focus on the user.
        QVERIFY(f->BotPt->isChecked());
        // The captions follow the language the menu left in the session, not the one chosen before
        // the login.
        QCOMPARE(f->BotOk->text(), QStringLiteral("Entrar"));
        QCOMPARE(f->Edit_Data->date(), QDate::currentDate());
        QVERIFY(f->Edit_Password->text().isEmpty());
        QVERIFY(!f->ended());   // the workstation files are not read again
        QVERIFY(msgs->script.shown.isEmpty());
    }

    // At the keyboard: Escape does not end the program; Enter walks the fields, Enter in the
    // password signs in (a wrong one keeps the focus there for another try).
    void keyboardLogin()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        auto f = startForm();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Without an active window QApplication::focusWidget() is null, and the keys below are
        // sent to the widget it returns.
        f->activateWindow();
        f->Edit_Utilizador->setFocus();
        QTest::keyClick(f->Edit_Utilizador, Qt::Key_Escape);
        QVERIFY(f->isVisible());
        QVERIFY(!f->ended());

        int menus = 0;
        f->menuRunner = [&] { ++menus; };
        // Sent to whatever has the focus, not to a named field, so it also shows that Escape left
        // the user box focused.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ana"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->Edit_Password);
        QTest::keyClicks(f->Edit_Password, QStringLiteral("errado"));
        QTest::keyClick(f->Edit_Password, Qt::Key_Return);
        // The refused password must not have opened the menu; the focus is checked two lines on
        // because the next try is typed without a click.
        QCOMPARE(menus, 0);
        QCOMPARE(msgs->script.last(), QStringLiteral("Palavra passe inválida ..."));
        QCOMPARE(QApplication::focusWidget(), f->Edit_Password);
        msgs->script.clear();
        // A refused password stays in the field, and further keys would be added to it.
        f->Edit_Password->clear();
        QTest::keyClicks(f->Edit_Password, QStringLiteral("segredo"));
        QTest::keyClick(f->Edit_Password, Qt::Key_Return);
        QCOMPARE(menus, 1);
        QVERIFY(msgs->script.shown.isEmpty());
        QCOMPARE(QApplication::focusWidget(), f->Edit_Utilizador);
    }

    // The working date is typed as every date of the program (dd/mm/yyyy); one that is not a date
    // is refused before the password is checked, and the session keeps its date.
    void workingDateIsTypedAndChecked()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        auto f = startForm();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->activateWindow();
        int menus = 0;
        // Copied while the menu runs, the moment at which the typed date must be in force.
        QDate sessionDate;
        f->menuRunner = [&] {
            ++menus;
            sessionDate = session::DataTrabalho;
        };
        QCOMPARE(f->Edit_Data->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // Neither today nor one of the dates typed below, so that a write by a refused login would
        // show.
        session::setDataTrabalho(QDate(2026, 1, 2));
        typeInto(f->Edit_Utilizador, QStringLiteral("ana"));
        typeInto(f->Edit_Password, QStringLiteral("segredo"));
        // 31 February does not exist, and the empty text stands for a date that was deleted and
        // not typed again. User and password are right in both rounds, so the refusal can come
        // from the date alone.
        for (const QString &bad : {QStringLiteral("31022026"), QString()}) {
            f->Edit_Data->setFocus();
            f->Edit_Data->selectAll();
            QTest::keyClick(f->Edit_Data, Qt::Key_Delete);
            // Digits are enough, the field supplies the slashes: 28022026 further down becomes
            // 28/02/2026.
            QTest::keyClicks(f->Edit_Data, bad);
            f->BotOk->click();
            QCOMPARE(menus, 0);
            QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
            // The focus goes to the field that has to be corrected, although the click was on the
            // button.
            QCOMPARE(QApplication::focusWidget(), f->Edit_Data);
            QCOMPARE(session::DataTrabalho, QDate(2026, 1, 2));
        }
        QCOMPARE(msgs->script.beeps, 2);
        f->Edit_Data->selectAll();
        QTest::keyClick(f->Edit_Data, Qt::Key_Delete);
        QTest::keyClicks(f->Edit_Data, QStringLiteral("28022026"));
        QCOMPARE(f->Edit_Data->date(), QDate(2026, 2, 28));
        f->BotOk->click();
        QCOMPARE(menus, 1);
        QCOMPARE(sessionDate, QDate(2026, 2, 28));
    }

    // Repeats one wrong password and watches the waits. Time passes through the sleeper alone, so
    // nothing is worked off between the clicks and the result does not depend on the speed of the
    // machine.
    void failedLoginsAreSlowedDown()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        auto f = startForm();
        typeInto(f->Edit_Utilizador, QStringLiteral("ANA"));
        typeInto(f->Edit_Password, QStringLiteral("ERRADA"));
        // Six refusals give four waits, for attempts three to six; the wrong password stays in the
        // field, so clicking again is enough.
        for (int i = 0; i < 6; ++i)
            f->BotOk->click();
        QCOMPARE(slept.size(), 4);   // the first two attempts are not slowed
        for (int i = 1; i < slept.size(); ++i)
            QVERIFY2(slept[i] > slept[i - 1], "the wait grows with every failure");
        // A good password still waits what is owed, then clears the count.
        int menus = 0;
        f->menuRunner = [&] { ++menus; };
        typeInto(f->Edit_Password, QStringLiteral("SEGREDO"));
        f->BotOk->click();
        QCOMPARE(menus, 1);
        // The fifth wait belongs to the seventh attempt, the good one: being right does not excuse
        // the wait left by the failures before it.
        QCOMPARE(slept.size(), 5);
        QCOMPARE(PasswordThrottle::instance().failures(QStringLiteral("ANA")), 0);
    }

    // Started before the users program had created the first supervisor: the grants read at
    // the start held nobody's; the supervisor created meanwhile logs in with the menu enabled.
    void firstSupervisorCreatedWhileRunningGetsTheMenu()
    {
        // The fixture does not empty this table, so a case that uses it clears it at the start and
        // again at the end.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        auto f = startForm();
        QVERIFY(f->Label_SemUtilizadores->isVisible());
        // Loaded although there was nothing to load: an empty set of grants counts as read, so the
        // login must read them again to find the new ones.
        QVERIFY(rights::grantsLoaded());

        // What the users program writes for the first supervisor.
        test::addUser(QStringLiteral("CHEFE"), QStringLiteral("MESTRE"), true);
        // Written after the start and under the program's code RUDEZO, with every right given. The
        // form learns of it at the login.
        db::exec(db::general(),
                 QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, "
                                "ELIMINAR, IMPORTAR, IMPRIMIR, ARQUIVAR, MAIL, SCANNER) "
                                "VALUES (:A, :C, :P, :U, 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S')"),
                 {{":A", QStringLiteral("RUDEZO")}, {":C", QStringLiteral("Tabelas")},
                  {":P", QStringLiteral("Categorias")}, {":U", QStringLiteral("CHEFE")}});
        bool access = false;
        // Asked inside the menu, after the login has finished; it stays false if the grants of the
        // start are still in use.
        f->menuRunner = [&] { access = rights::menuAccess(QStringLiteral("Tabelas"), QStringLiteral("Categorias")); };
        typeInto(f->Edit_Utilizador, QStringLiteral("chefe"));
        typeInto(f->Edit_Password, QStringLiteral("mestre"));
        f->BotOk->click();
        QVERIFY(msgs->script.shown.isEmpty());
        QVERIFY(access);
        // The notice about missing users goes once there is one, without a new start.
        QVERIFY(!f->Label_SemUtilizadores->isVisible());
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
    }

    // The same user signs in again after leaving the menu (which deletes the session row), and a
    // right taken away in the users program meanwhile counts from that second login.
    void signingInAgainInTheSameRun()
    {
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        db::exec(db::general(),
                 QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, "
                                "ELIMINAR, IMPORTAR, IMPRIMIR, ARQUIVAR, MAIL, SCANNER) "
                                "VALUES ('RUDEZO', 'Tabelas', 'Categorias', 'ANA', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S', 'S')"));
        auto f = startForm();
        // One answer for each login, in order.
        QList<bool> access;
        f->menuRunner = [&] {
            access << rights::menuAccess(QStringLiteral("Tabelas"), QStringLiteral("Categorias"));
            // Removes the session row, so that the second login starts as after a real menu; the
            // count at the end expects none left.
            menu::closeSession();   // what closing the main menu does
        };
        // The first round logs in with ACEDER 'S' and notes true, then the UPDATE withdraws it;
        // the second notes false. The UPDATE after the second round changes nothing more.
        for (int i = 0; i < 2; ++i) {
            // User and password are typed again in each round, because the password box is emptied
            // when the menu closes.
            typeInto(f->Edit_Utilizador, QStringLiteral("ANA"));
            typeInto(f->Edit_Password, QStringLiteral("SEGREDO"));
            f->BotOk->click();
            db::exec(db::general(), QStringLiteral("UPDATE APLICACAODET SET ACEDER = 'N' WHERE UTIL = 'ANA'"));
        }
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
        QCOMPARE(access, (QList<bool>{true, false}));
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM PARAMTMP")).toInt(), 0);
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
    }

    // With no users in the table nobody gets in: the label and the refusal both name morvath, and
    // the attempt must not create a user. An opened menu would fail the case through the runner
    // set in startForm.
    void emptyUsersTablePointsToMorvath()
    {
        auto f = startForm();
        QVERIFY(f->Label_SemUtilizadores->isVisible());
        QVERIFY(f->Label_SemUtilizadores->text().contains(QStringLiteral("morvath")));
        typeInto(f->Edit_Utilizador, QStringLiteral("ADMIN"));
        typeInto(f->Edit_Password, QStringLiteral("ADMIN"));
        f->BotOk->click();
        QVERIFY(msgs->script.last().contains(QStringLiteral("\"morvath\"")));
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM UTILIZADORES")).toInt(), 0);
    }

    void companyFormOpensWhenCompanyMissing()
    {
        // Takes away the company that the fixture added, the state in which the form asks for the
        // company data by itself.
        test::clearShellTables();
        // In place before the start, because the company form opens during the first activation
        // and would hold it up until closed.
        ModalCloser closer;
        auto f = startForm();
        QCOMPARE(closer.seen, QStringList{QLatin1String(CompanyScreen::formCode)});
        // Closed without saving: an empty row 1 and empty company labels.
        QCOMPARE(db::scalar(db::general(), QStringLiteral("SELECT COUNT(*) FROM EMPRESAS WHERE EMPNRO = 1")).toInt(), 1);
        QVERIFY(f->Label_EmpNome->text().isEmpty());
        QCOMPARE(session::NroEmpresa, 1);
        // Company 1 exists now: changing it needs a supervisor.
        f->BotAlterarEmpresa->click();
        // Still one window: user and password are empty, so the click is refused and the company
        // form does not open again.
        QCOMPARE(closer.seen.size(), 1);
    }

    // Tries every way of being refused first, then the supervisor. Each refusal must give its own
    // message and open no window.
    void supervisorGuardsCompanyChange()
    {
        test::addUser(QStringLiteral("CHEFE"), QStringLiteral("MESTRE"), true);
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        auto f = startForm();
        ModalCloser closer;
        struct Case {
            const char *util, *password, *message;
        };
        // In order: nothing typed, a good login that is not a supervisor's, a supervisor with a
        // wrong password, and an unknown user with a password that belongs to somebody else.
        for (const Case &c : {Case{"", "", "Indique o código e a palavra passe de um supervisor para alterar os dados da Empresa ..."},
                              Case{"ANA", "SEGREDO", "Só um supervisor pode alterar os dados da Empresa ..."},
                              Case{"CHEFE", "ERRADA", "Palavra passe inválida ..."},
                              Case{"ZE", "MESTRE", "Utilizador inexistente ..."}}) {
            // The texts are held as UTF-8 bytes; the messages have accents, so they must be
            // converted as such.
            typeInto(f->Edit_Utilizador, QString::fromUtf8(c.util));
            typeInto(f->Edit_Password, QString::fromUtf8(c.password));
            f->BotAlterarEmpresa->click();
            QCOMPARE(msgs->script.last(), QString::fromUtf8(c.message));
            QVERIFY(closer.seen.isEmpty());
        }
        // The messages of the refusals are still in the list, so the accepted change is checked by
        // the count not growing.
        const int shown = msgs->script.shown.size();
        typeInto(f->Edit_Utilizador, QStringLiteral("CHEFE"));
        typeInto(f->Edit_Password, QStringLiteral("MESTRE"));
        f->BotAlterarEmpresa->click();
        QCOMPARE(closer.seen, QStringList{QLatin1String(CompanyScreen::formCode)});
        QCOMPARE(msgs->script.shown.size(), shown);
        QVERIFY(f->Edit_Password->text().isEmpty());   // the supervisor's password does not stay behind
    }

    // "Localizar Logotipo": the chosen file shows and goes into the row, is not saved, and is
    // dropped when the login form shows the company again; a path longer than the column is
    // refused rather than cut into a name of no file.
    void choosingALogo()
    {
        const QString logoPath = test::writeLogo(dbs->folderRoot());
        auto f = startForm();
        ModalCloser closer;   // none may open
        // Works on the login form's own dataset and not on a second one, so what the company form
        // puts in the row can be read through f.
        CompanyScreen form(f->empresas(), f.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        // Folders and file name alone make 41 + 1 + 40 = 82 characters, so the path is over 80
        // wherever the test folder lies.
        QString deep = QDir(dbs->folderRoot()).filePath(QStringLiteral("Imagens/Logotipos do Clube/Versao de 2026"));
        QVERIFY(QDir().mkpath(deep));
        deep = QDir(deep).filePath(QStringLiteral("logotipo_oficial_do_clube_recreativo.jpg"));
        // A real picture at the long path: the refusal is then due to its length and not to a
        // missing file.
        QVERIFY(QFile::copy(logoPath, deep));
        QVERIFY(deep.size() > 80);
        QVERIFY(!form.takeLogo(deep));
        QCOMPARE(msgs->script.beeps, 1);
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("O caminho do logotipo tem mais de 80 caracteres")));
        QVERIFY(form.Edit_PathFotosLogo->text().isEmpty());
        QVERIFY(form.ImageEmpr->pixmap().isNull());

        QVERIFY(form.takeLogo(logoPath));
        QCOMPARE(form.Edit_PathFotosLogo->text(), logoPath);
        QVERIFY(!form.ImageEmpr->pixmap().isNull());
        // In the row but not in the table: the choice waits for "Gravar" like any other field.
        QCOMPARE(f->empresas()->value(QStringLiteral("PATHFOTOSLOGO")).toString(), logoPath);
        form.close();
        // Shows the company from the table again, which drops the unsaved path from the row and
        // leaves none in the session either.
        f->ShowEmpresa();
        QVERIFY(f->empresas()->value(QStringLiteral("PATHFOTOSLOGO")).toString().isEmpty());
        QVERIFY(session::PathLogoEmpresa.isEmpty());
        QVERIFY(db::scalar(db::general(), QStringLiteral("SELECT PATHFOTOSLOGO FROM EMPRESAS")).toString().isEmpty());
        QVERIFY(closer.seen.isEmpty());
    }

    // The login form's dark look stays on its own controls: the company form, the messages and
    // the main menu it owns keep the ordinary colours (no light-grey captions on light grey).
    void ownedWindowsKeepTheOrdinaryLook()
    {
        auto f = startForm();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        // Colours from a style sheet reach the palette when a widget is polished, which normally
        // happens when it is first shown. The widgets below are not shown, so they are polished by
        // hand before their palette is read.
        f->Label_EmpNome->ensurePolished();
        QCOMPARE(f->Label_EmpNome->palette().color(QPalette::WindowText), QColor(0xff, 0xff, 0xff));

        std::unique_ptr<Dataset> e(company::createEmpresas(nullptr));
        CompanyScreen alone(e.get());
        // The same form twice, without and with the login form as owner. Qt passes a style sheet
        // on to child widgets, owned windows included, so a rule that is not tied to the login
        // form's own controls would show as a difference between the two.
        CompanyScreen owned(e.get(), f.get());
        auto *captionAlone = new QLabel(QStringLiteral("Nome da Empresa : "), &alone);
        auto *captionOwned = new QLabel(QStringLiteral("Nome da Empresa : "), &owned);
        for (QWidget *w : {static_cast<QWidget *>(captionAlone), static_cast<QWidget *>(captionOwned),
                           static_cast<QWidget *>(alone.BotGravar), static_cast<QWidget *>(owned.BotGravar)})
            w->ensurePolished();
        // The reference is the form without an owner and not a fixed colour, so the check holds
        // under any system palette.
        const QColor ordinary = captionAlone->palette().color(QPalette::WindowText);
        QCOMPARE(captionOwned->palette().color(QPalette::WindowText), ordinary);
        QCOMPARE(owned.BotGravar->palette().color(QPalette::ButtonText),
                 alone.BotGravar->palette().color(QPalette::ButtonText));

        // A bare dialog with the login form as owner stands for the message boxes.
        QDialog message(f.get());
        auto *text = new QLabel(QStringLiteral("Gravação !!! Confirma ?"), &message);
        text->ensurePolished();
        QCOMPARE(text->palette().color(QPalette::WindowText), ordinary);
    }

    // What the login form shows is whole: the password as "#", a company name of the column's
    // full width (50 characters) on the panel without being cut.
    void loginFormShowsWholeTexts()
    {
        const QString name = QStringLiteral("Clube Recreativo e Desportivo de Velmorad de Baixo");
        // Ties the sample name to the column: if the width changes, this fails and asks for a new
        // name.
        QCOMPARE(name.size(), company::columnWidth(QStringLiteral("NOME")));
        db::exec(db::general(), QStringLiteral("UPDATE EMPRESAS SET NOME = :N WHERE EMPNRO = 1"), {{":N", name}});
        auto f = startForm();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        test::settle();   // pending layout requests
        QCOMPARE(f->Label_EmpNome->text(), name);
        const QRect room = f->Label_EmpNome->contentsRect();
        // The size of the name wrapped to the label's width. The height grows with the number of
        // lines, and a single word too wide for the label makes the width grow, so both are
        // compared.
        const QRect needed = f->Label_EmpNome->fontMetrics().boundingRect(room, Qt::TextWordWrap, name);
        QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height())));
        QVERIFY(!f->ImageEmpr->isVisible());   // no logo: no empty box beside the texts

        typeInto(f->Edit_Password, QStringLiteral("abc"));
        // text() has the password as it will be checked, in capitals; displayText() has what is
        // drawn.
        QCOMPARE(f->Edit_Password->text(), QStringLiteral("ABC"));
        QCOMPARE(f->Edit_Password->displayText(), QStringLiteral("###"));
    }

    // Takes the dialog through its refusals, the checks on leaving a field and a change that is
    // accepted. It is shown without exec(), so the case can go on working with it.
    void passwordDialog()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("VELHA"));
        session::UtilActual = QStringLiteral("ANA");
        // English captions; the messages stay Portuguese in every language.
        i18n::setLanguage(1);
        session::LinguaActiva = 1;
        PasswordChangeScreen d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // 9 while the dialog is undecided; confirming makes it 0 and "Anular" 1.
        QCOMPARE(session::FlagCancela, 9);
        QCOMPARE(d.BitTerminar->text(), QStringLiteral("&Confirm"));

        struct Case {
            QString actual, pass1, pass2, message;
        };
        // One character over the limit of 15.
        const QString p16(16, QLatin1Char('b'));
        // The cases also fix the order of the checks: the present password, an empty new one, the
        // length, then the confirmation. In the fifth, "nova" and the 16 letters differ as well,
        // yet the length is what gets reported.
        for (const Case &c : {Case{QStringLiteral("errada"), QStringLiteral("nova"), QStringLiteral("nova"),
                                   QStringLiteral("Palavra passe actual inválida ...")},
                              Case{QString(), QStringLiteral("nova"), QStringLiteral("nova"),
                                   QStringLiteral("Palavra passe actual inválida ...")},
                              Case{QStringLiteral("velha"), QString(), QString(), QStringLiteral("Palavra passe inválida ...")},
                              Case{QStringLiteral("velha"), p16, p16, QStringLiteral("Excedeu o Nº de caracteres = 15 ...")},
                              Case{QStringLiteral("velha"), QStringLiteral("nova"), p16,
                                   QStringLiteral("Excedeu o Nº de caracteres = 15 ...")},
                              Case{QStringLiteral("velha"), QStringLiteral("nova"), QStringLiteral("novo"),
                                   QStringLiteral("Confirmação <> da nova palavra passe, tente novamente ...")}}) {
            typeInto(d.Edit_PassActual, c.actual);
            typeInto(d.Edit_Pass1, c.pass1);
            typeInto(d.Edit_Pass2, c.pass2);
            // The script goes on counting through the rounds, so the beep is checked against the
            // count just before.
            const int before = msgs->script.beeps;
            d.BitTerminarClick();
            QCOMPARE(msgs->script.last(), c.message);
            QCOMPARE(msgs->script.beeps, before + 1);
            QCOMPARE(session::FlagCancela, 9);
            QVERIFY(d.isVisible());
        }
        QTRY_COMPARE(QApplication::focusWidget(), d.Edit_Pass1);   // a wrong confirmation goes back to the first field

        // Leaving a new-password field runs its check, except back to the present password,
        // which may need correcting before anything else is typed.
        struct Move {
            QLineEdit *from, *to;
            QString message;
        };
        for (const Move &m : {Move{d.Edit_Pass1, d.Edit_Pass2, QStringLiteral("Palavra passe inválida ...")},
                              Move{d.Edit_Pass2, d.Edit_Pass1, QStringLiteral("Palavra passe inválida ...")},
                              Move{d.Edit_Pass1, d.Edit_PassActual, QString()},
                              Move{d.Edit_Pass2, d.Edit_PassActual, QString()}}) {
            d.Edit_Pass1->clear();
            d.Edit_Pass2->clear();
            // Starts from the present password, so that the next line is a real change of focus.
            // Going there from a new-password field runs no check, so the reset itself raises
            // nothing.
            d.Edit_PassActual->setFocus();
            m.from->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), m.from);
            // Cleared once the focus has settled, so that what is shown afterwards comes from
            // leaving the field.
            msgs->script.clear();
            m.to->setFocus();
            QCOMPARE(msgs->script.shown.isEmpty(), m.message.isEmpty());
            if (!m.message.isEmpty())
                QCOMPARE(msgs->script.last(), m.message);
            // A refused move puts the focus back on the field that was left; an exempt one ends
            // where it was going. The focus may change a little later than the message, hence the
            // waiting comparison.
            QTRY_COMPARE(QApplication::focusWidget(), m.message.isEmpty() ? m.to : m.from);
        }

        // A confirmation that differs is reported on leaving it for Confirmar with the keyboard.
        typeInto(d.Edit_PassActual, QStringLiteral("velha"));
        typeInto(d.Edit_Pass1, QStringLiteral("nova"));
        typeInto(d.Edit_Pass2, QStringLiteral("novo"));
        // typeInto sends keys to a field without focusing it, and the check runs on leaving, so
        // the field needs the focus before Tab is pressed.
        d.Edit_Pass2->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), d.Edit_Pass2);
        msgs->script.clear();
        QTest::keyClick(d.Edit_Pass2, Qt::Key_Tab);
        QCOMPARE(msgs->script.last(), QStringLiteral("Confirmação <> da nova palavra passe, tente novamente ..."));
        QTRY_COMPARE(QApplication::focusWidget(), d.Edit_Pass1);
        QVERIFY(d.isVisible());

        // Fifteen characters typed in lower case are taken, in upper case.
        typeInto(d.Edit_PassActual, QStringLiteral("velha"));
        // Exactly 15 letters, the longest password taken.
        typeInto(d.Edit_Pass1, QStringLiteral("abcdefghijklmno"));
        typeInto(d.Edit_Pass2, QStringLiteral("abcdefghijklmno"));
        msgs->script.clear();
        d.BitTerminarClick();
        QVERIFY(msgs->script.shown.isEmpty());
        QCOMPARE(session::FlagCancela, 0);
        // The dialog hands the new password to its caller through the session, already in
        // capitals.
        QCOMPARE(session::NovaPassword, QStringLiteral("ABCDEFGHIJKLMNO"));
        QVERIFY(!d.isVisible());
    }

    void passwordDialogCancelAndStore()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("VELHA"));
        session::UtilActual = QStringLiteral("ANA");
        const QString before = test::storedPassword(QStringLiteral("ANA"));
        // "Anular" with empty fields: no check, no message, nothing stored.
        test::whenModal([](QWidget *m) {
            auto *d = qobject_cast<PasswordChangeScreen *>(m);
            QVERIFY(d);
            d->BotCancelar->click();
        });
        QVERIFY(!AlterarPassword(nullptr));
        QCOMPARE(session::FlagCancela, 1);
        QVERIFY(msgs->script.shown.isEmpty());
        QCOMPARE(test::storedPassword(QStringLiteral("ANA")), before);

        test::whenModal([](QWidget *m) {
            auto *d = qobject_cast<PasswordChangeScreen *>(m);
            QVERIFY(d);
            // Given in capitals, as the box would hold them had they been typed.
            d->Edit_PassActual->setText(QStringLiteral("VELHA"));
            d->Edit_Pass1->setText(QStringLiteral("NOVA1"));
            d->Edit_Pass2->setText(QStringLiteral("NOVA1"));
            d->BitTerminar->click();
        });
        QVERIFY(AlterarPassword(nullptr));
        const QString stored = test::storedPassword(QStringLiteral("ANA"));
        QVERIFY(passwords::isHash(stored));
        // Checked through verify, since the stored value is a hash and not the password's text.
        QVERIFY(passwords::verify(stored, QStringLiteral("NOVA1")));
        // The old password must stop working as well.
        QCOMPARE(login::ReadUtilizadores(QStringLiteral("ANA"), QStringLiteral("VELHA")), login::Result::BadPassword);
    }

    void screenshotOfLoginForm()
    {
        test::addUser(QStringLiteral("ANA"), QStringLiteral("SEGREDO"));
        // A logo picture: shown when its file exists.
        const QString logoPath = test::writeLogo(dbs->folderRoot());
        // Set before the start, because the form reads the company and its logo in its first
        // activation.
        db::exec(db::general(), QStringLiteral("UPDATE EMPRESAS SET PATHFOTOSLOGO = :P"), {{":P", logoPath}});
        auto f = startForm();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(!f->ImageEmpr->pixmap().isNull());
        QCOMPARE(session::PathLogoEmpresa, logoPath);
        typeInto(f->Edit_Utilizador, QStringLiteral("ANA"));
        typeInto(f->Edit_Password, QStringLiteral("SEGREDO"));
        test::settle();   // pending layout requests
        const QImage img = f->grab().toImage();
        // The window keeps this exact size; a text or logo that pushed it wider or taller would
        // fail here.
        QCOMPARE(img.size(), QSize(492, 523));
        const QString path = QDir(QCoreApplication::applicationDirPath())
                                 .absoluteFilePath(QStringLiteral("../tfacapmenu_%1.png").arg(test::backendName()));
        QVERIFY(img.save(path));
        qInfo("login form: %s", qPrintable(QDir::cleanPath(path)));
    }

    // The start creates the missing tables in both databases and then goes on as with a new
    // company. Qt Test runs the cases in the order of declaration, so no other one follows on
    // these recreated databases.
    void emptyDatabasesGetEveryTable()
    {
        // Recreates the databases without their tables, as the next check makes sure.
        dbs->recreate(false);
        QVERIFY(!db::dialect::tableExists(db::general(), QStringLiteral("UTILIZADORES")));
        ModalCloser closer;   // the company form of a first start
        auto f = startForm();
        QVERIFY(!f->ended());
        for (const char *t : {"UTILIZADORES", "EMPRESAS", "PARAMTMP", "ACTUAL_VERSAO"})
            QVERIFY2(db::dialect::tableExists(db::general(), QLatin1String(t)), t);
        // The club's tables are in a database of their own, apart from the general one checked
        // above.
        QVERIFY(db::dialect::tableExists(db::club(), QStringLiteral("CLB_SOCIOS")));
        QCOMPARE(closer.seen, QStringList{QLatin1String(CompanyScreen::formCode)});
        QVERIFY(f->Label_SemUtilizadores->isVisible());
    }
};

RZ_TEST_MAIN(tst_login_form, TstLoginForm)
#include "tst_login_form.moc"
