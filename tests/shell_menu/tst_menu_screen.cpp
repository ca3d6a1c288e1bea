// The main menu offscreen: commands enabled by the user's grants and by the screens present,
// language, working date, parameter copies after each screen, pending-dues notice, menu
// switch, documents, closing; and a picture of it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "menu_fixture.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/desktop.h"
#include "shell/rules/menu_entries.h"
#include "shell/rules/menu_session.h"
#include "shell/rules/rights.h"
#include "shell/rules/schema/ladder.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/rights_ui.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;

namespace {
// The program's texts are the Portuguese ones (no other language's loaded).
bool textsInPortuguese()
{
    // One known sentence serves as a probe for the loaded texts. The date 2026-03-01 must also
    // come out as 01/03/2026, so the order of day and month is checked with it.
    return menu::pendingDuesText(QDate(2026, 3, 1)) == QStringLiteral(" Existem Quotas a Processar para a data de 01/03/2026 ");
}

// The date panel shows a working date of the current year in its own colour, of another year in red.
bool currentYearShown(const MainMenuScreen &m)
{
    // Compared with red only, so the colour of the current year may be any other.
    return m.PanelData->palette().color(QPalette::Window) != QColor(Qt::red);
}
} // namespace

// Runs the real menu against test databases, with small lambdas registered in place of the screens
// it opens. init() resets the session and the records before each test; the test then writes its
// grants and rows, opens a menu, drives it by command name, click or key, and reads the results
// from the widgets, from the session values and from what the lambdas recorded. Grants go in
// before the menu is opened, because activation is what enables the commands.
class TstMenuScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Form names in the order their lambdas ran, one entry for each opening, so a test can compare
    // the whole list and also notice a screen that should not have opened.
    QStringList opened;
    // Value of LinguaActiva at the moment a screen opens, taken before onOpen can change it.
    QList<int> languageAtOpen;
    // Stands for what the user does inside an open screen. It runs before runCommand() returns, so
    // its changes are already in place when the menu reads its values again.
    std::function<void()> onOpen;

    // Gives null when the window is not exposed in time. QVERIFY cannot be used here, since it
    // returns without a value, so callers check the pointer themselves.
    std::unique_ptr<MainMenuScreen> openMenu()
    {
        auto m = std::make_unique<MainMenuScreen>();
        m->show();
        if (!QTest::qWaitForWindowExposed(m.get()))
            return nullptr;
        return m;
    }
    // A menu whose first activation may close it again at once.
    std::unique_ptr<MainMenuScreen> showMenu()
    {
        auto m = std::make_unique<MainMenuScreen>();
        m->show();
        // One round of events is enough to deliver the activation. Waiting for exposure would run
        // into its timeout if the menu had closed itself meanwhile.
        QCoreApplication::processEvents();
        return m;
    }
    // Each pair holds the two texts that identify a grant row, in the order
    // rights::ReadAcessosUtil() takes them. The rights themselves are left at the defaults of
    // test::grant().
    void anaMayUse(std::initializer_list<std::pair<const char *, const char *>> pairs)
    {
        for (const auto &[c, p] : pairs)
            test::grant(QString::fromUtf8(c), QString::fromUtf8(p), QStringLiteral("ANA"));
    }

private slots:
    void initTestCase()
    {
        // The databases are made once and serve all the tests; QtTest calls this slot before the
        // first init(), which already needs them.
        dbs = std::make_unique<test::TestDatabases>();
        // The screens "installed" in this program: each records its opening.
        for (const char *f : {"TFACF1001", "TFACF1011", "TFACF101", "TFACF000", "TFACF1065", "TFACF1010", "TFACF032"})
            registerScreen(QString::fromLatin1(f), [this, f](QWidget *) {
                // Capturing f by value is enough: it points to a string literal, which outlives
                // the registration.
                opened << QString::fromLatin1(f);
                languageAtOpen << session::LinguaActiva;
                if (onOpen)
                    onOpen();
            });
    }
    void cleanupTestCase() { dbs.reset(); }

    void screenThatFailsToOpenIsReported()
    {
        // No line takes this registration back, but no later test grants "Recebimentos", the
        // command that leads to it.
        registerScreen(QStringLiteral("TFACF1062"), [](QWidget *) {
            throw db::DbError(db::DbError::Other, QStringLiteral("Tabela em falta"));
        });
        test::ScriptedMessages msgs;
        anaMayUse({{"C/Correntes", "Recebimentos"}, {"Tabelas", "Categorias"}});
        auto m = openMenu();
        QVERIFY(m);
        // Changed only after the menu is open, so the 0 found below shows that the value was set
        // again during runCommand().
        session::LinguaActiva = 1;
        m->runCommand(QStringLiteral("BotC03"));
        QCOMPARE(msgs.script.last(), QStringLiteral("Tabela em falta"));
        QCOMPARE(session::LinguaActiva, 0);   // the menu's activation ran as after any screen
        // The menu must still work after the failure. The list holds one name because the failing
        // screen throws without recording anything.
        m->runCommand(QStringLiteral("BotTab001"));
        QCOMPARE(opened, QStringList{QStringLiteral("TFACF1001")});
    }
    void init()
    {
        test::freshMenuSession();
        // A fixed date gives the rows written for 2026 their effect whatever the day of the run.
        // The tests that compare with the current year set their own date before opening the menu.
        session::setDataTrabalho(QDate(2026, 12, 14));
        session::EmpNomSessao = QStringLiteral("Pelmora Clube");
        opened.clear();
        languageAtOpen.clear();
        // Otherwise the action left by one test would run inside the screens opened by the next.
        onOpen = nullptr;
    }

    void commandsEnabledByGrantsAndScreens()
    {
        test::ScriptedMessages msgs;
        anaMayUse({{"Tabelas", "Categorias"},
                   {"Tabelas", "Modos de Admissao"},
                   {"RerAre - Vendas", "Facturacao"},
                   {"RerAre - Vendas", "Notas de Lancamento"},
                   {"RerAre - Vendas", "Consulta de Documentos"}});
        // This row exists but its fourth value refuses access. That is a different case from a
        // command without a row, and the table below has both.
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Bancos"), QStringLiteral("ANA"), QStringLiteral("N"));
        auto m = openMenu();
        QVERIFY(m);
        // The catalogue was seeded by the first activation.
        QVERIFY(test::count(db::general(), QStringLiteral("SELECT COUNT(*) FROM APLICACAOMST")) > 100);

        struct Case {
            const char *control;
            bool enabled;
            const char *tip;   // nullptr: not checked
        };
        // The same command often appears twice, as a menu item and as a notebook button, and the
        // two can differ: BOTFAC005 is enabled while TABFAC005 is not. Three conditions are mixed
        // here: a grant that allows access, a registered screen, and a command behind the control.
        // Missing one of them is enough to disable it, except for the documents and the other
        // entries that need no grant.
        const Case cases[] = {
            {"TAB001", true, nullptr},       {"BotTab001", true, ""},
            {"TAB002", false, "Não disponível"}, {"BotTab002", false, "Não disponível"},   // granted, screen absent
            {"TAB011", false, "Sem acesso"}, {"GesTab012", false, nullptr},   // ACEDER "N" in both menus
            {"BotTab011", false, nullptr},   {"BotGes012", false, nullptr},
            {"TABFAC001", true, nullptr},    {"BOTFAC001", true, nullptr},
            {"BOTFAC005", true, nullptr},    {"TABFAC005", false, "Não disponível"},  // the item has no command
            {"TABFAC006", false, nullptr},   {"BOTFAC006", false, nullptr},           // does nothing
            {"TAB003", false, nullptr},      {"SOC001", false, nullptr},              // no row
            {"GesTab008", false, nullptr},   {"GesTab010", false, nullptr},
            {"SOCN01", true, nullptr},       {"BotFicM09", true, nullptr},            // documents: no grant
            {"Informacoes", true, nullptr},  {"Sair1", true, nullptr},
            {"DCpiasdeSegurana1", false, nullptr},                                     // backup needs its grant
            {"A1", false, "Não disponível"}, {"BotA7", false, nullptr},
        };
        for (const Case &c : cases) {
            const QString n = QString::fromLatin1(c.control);
            QAction *item = m->findChild<QAction *>(n);
            // A name must belong to an action or to a button. This check comes first because the
            // tooltip below is read from the button without another test when there is no action.
            QVERIFY2(item || m->findChild<QPushButton *>(n), c.control);
            QVERIFY2(m->isControlEnabled(n) == c.enabled, c.control);
            if (c.tip && *c.tip) {
                const QString tip = item ? item->toolTip() : m->findChild<QPushButton *>(n)->toolTip();
                QVERIFY2(tip == QString::fromUtf8(c.tip), qPrintable(n + ": " + tip));
            }
        }
        QCOMPARE(m->BotPassord->text(), QStringLiteral("ANA"));
        QCOMPARE(m->Edit_EmpNom->text(), QStringLiteral("Pelmora Clube"));

        // "Notas de Lançamento" opens the invoices from its button; a disabled command runs nothing.
        m->findChild<QPushButton *>(QStringLiteral("BOTFAC005"))->click();
        // Neither call may add a name: TAB011 is refused by its grant and TABFAC006 does nothing.
        // The list therefore still holds only the form opened by the click.
        m->runCommand(QStringLiteral("TAB011"));
        m->runCommand(QStringLiteral("TABFAC006"));
        QCOMPARE(opened, QStringList{QStringLiteral("TFACF101")});
        // Triggers the menu item itself, so the path from the action to the screen is covered as
        // well as the button's.
        m->findChild<QAction *>(QStringLiteral("TAB001"))->trigger();
        QCOMPARE(opened.last(), QStringLiteral("TFACF1001"));
        // Refused and empty commands are passed over silently; no message box may have appeared
        // during the whole test.
        QVERIFY(msgs.script.shown.isEmpty());
    }

    // The menu bars show the rows: each item, menu, heading (named as its row less its mark) and
    // separator under its menu in the rows' order with its caption, and each notebook button with
    // its row's caption.
    void menusShowTheRows()
    {
        auto m = showMenu();
        // Both lists hold lines of the form menu|name|caption. A separator has an empty name, and
        // a heading's "#" is removed from its key, since the widget is named without it.
        QStringList want, got;
        for (const menu::MenuEntry &e : menu::menuEntries())
            want << QStringLiteral("%1|%2|%3").arg(QString::fromUtf8(e.menu), e.isSeparator() ? QString() : QString::fromUtf8(e.key).remove(QLatin1Char('#')),
                                                    QString::fromUtf8(e.caption));
        // Goes through the menus depth first, writing a submenu before its contents. The rows must
        // be in that same order, each heading ahead of the entries under it. It is a std::function
        // because the lambda calls itself.
        std::function<void(const QString &, const QList<QAction *> &)> walk = [&](const QString &in, const QList<QAction *> &actions) {
            for (QAction *a : actions) {
                if (QMenu *sub = a->menu()) {
                    got << QStringLiteral("%1|%2|%3").arg(in, sub->objectName(), a->text());
                    walk(sub->objectName(), sub->actions());
                } else {
                    got << QStringLiteral("%1|%2|%3").arg(in, a->objectName(), a->text());
                }
            }
        };
        // The club menu is walked first and the commercial one second, so the rows of the first
        // must all come before those of the second for the lists to match.
        walk(m->MenuRudezo->objectName(), m->MenuRudezo->actions());
        walk(m->MenuGestCom->objectName(), m->MenuGestCom->actions());
        QCOMPARE(got, want);
        QCOMPARE(m->findChild<QPushButton *>(QStringLiteral("BotTab012A"))->text(), QStringLiteral("Tipos de Pagamentos"));
        QCOMPARE(m->findChild<QPushButton *>(QStringLiteral("BOTFAC005"))->text(), QStringLiteral("Notas de Lançamento ...... "));
        // An item can be hidden and still be part of its menu: the walk above lists it, because
        // actions() also returns invisible ones.
        QVERIFY(!m->findChild<QAction *>(QStringLiteral("TAB012A"))->isVisible());
        QVERIFY(!m->findChild<QMenu *>(QStringLiteral("MenuAnalises"))->menuAction()->isEnabled());
        QCOMPARE(m->MenuGestCom->actions().last()->objectName(), QStringLiteral("SAFT001"));
    }

    // The switch between the club and the commercial menus from the keyboard: Ctrl+2 and Ctrl+1,
    // each shown in its button's tooltip.
    void switchMenusFromTheKeyboard()
    {
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        QVERIFY(!m->NB->isHidden());
        // The expected text is built with NativeText because the name of the Ctrl key depends on
        // the platform and its language.
        QCOMPARE(ui::keyHint(m->BotRerAre), QStringLiteral("Gest.Comercial (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_2).toString(QKeySequence::NativeText)));
        QCOMPARE(ui::keyHint(m->BotRudezo), QStringLiteral("Gestão de Sócios (%1)").arg(QKeySequence(Qt::CTRL | Qt::Key_1).toString(QKeySequence::NativeText)));
        // Qt delivers shortcuts to the active window, so the keys below would do nothing in an
        // inactive one.
        m->activateWindow();
        QTest::keyClick(m.get(), Qt::Key_2, Qt::ControlModifier);
        // Tried repeatedly, since the switch may take effect only after further events have been
        // handled.
        QTRY_VERIFY(m->NB->isHidden());
        QVERIFY(m->NBRerAre->isVisible() && !m->NB->isVisible());
        QTest::keyClick(m.get(), Qt::Key_1, Qt::ControlModifier);
        QTRY_VERIFY(!m->NB->isHidden());
        QVERIFY(m->MenuRudezo->isVisible() && !m->MenuGestCom->isVisible());
    }

    void languageIsPortugueseOnEveryActivation()
    {
        anaMayUse({{"Tabelas", "Categorias"}});
        session::LinguaActiva = 1;
        // The session's number and the loaded texts are two separate states; both are moved away
        // from Portuguese so that each has to be brought back.
        i18n::setLanguage(1);
        // Confirms that the texts really changed; without this the check after opening the menu
        // would pass even if the menu did nothing.
        QVERIFY(!textsInPortuguese());
        auto m = openMenu();
        QVERIFY(m);
        QCOMPARE(session::LinguaActiva, 0);
        QVERIFY(textsInPortuguese());
        // A screen that switches the language: back on the menu it is Portuguese again.
        onOpen = [] {
            session::LinguaActiva = 2;
            i18n::setLanguage(2);
        };
        m->runCommand(QStringLiteral("BotTab001"));
        // The value was recorded before onOpen switched to 2, so it shows that the screen itself
        // was started in Portuguese.
        QCOMPARE(languageAtOpen, QList<int>{0});
        QCOMPARE(session::LinguaActiva, 0);
        QVERIFY(textsInPortuguese());
    }

    void workingDateFromTheCalendar()
    {
        anaMayUse({{"Tabelas", "Categorias"}});
        const QDate today = QDate::currentDate();
        session::setDataTrabalho(today);
        // The test writes parameters for next year only. Until the date moves there, "N" and an
        // empty label are expected; once that row is read, "S" and "Sector" take their place.
        test::pargerRow(QString::number(today.year() + 1), QStringLiteral("Sector"), QStringLiteral("S"));
        auto m = openMenu();
        QVERIFY(m);
        QCOMPARE(m->Edit_Data->selectedDate(), today);
        QVERIFY(currentYearShown(*m));
        QCOMPARE(session::IntegraBancos, QStringLiteral("N"));
        QCOMPARE(m->Label_ClasCliDesign->text(), QString());

        // Any day of next year would do: it is the change of year that selects other parameters
        // and turns the panel red.
        const QDate next(today.year() + 1, 1, 5);
        m->Edit_Data->setSelectedDate(next);
        // The handler is called directly here; the keyboard test below relies on the calendar
        // alone to bring the change about.
        m->Edit_DataChange();
        QCOMPARE(session::DataTrabalho, next);
        QCOMPARE(session::AnoTrabalho, QString::number(next.year()));
        // Moving the working date leaves DataHoje on the real day.
        QCOMPARE(session::DataHoje, today);
        QVERIFY(!currentYearShown(*m));
        QCOMPARE(m->PanelData->palette().color(QPalette::Window), QColor(Qt::red));
        // The new year's parameters are read when the next screen closes.
        QCOMPARE(session::IntegraBancos, QStringLiteral("N"));
        m->runCommand(QStringLiteral("BotTab001"));
        QCOMPARE(session::IntegraBancos, QStringLiteral("S"));
        // The label shows the text of the parameter row followed by " ...", so "Sector" becomes
        // "Sector ...".
        QCOMPARE(m->Label_ClasCliDesign->text(), QStringLiteral("Sector ..."));
        QCOMPARE(session::DesignClasFrn, QStringLiteral("Zona ..."));
    }

    // The date chosen with the keyboard is the working date as well as one clicked.
    void workingDateFollowsTheCalendarKeys()
    {
        const QDate today = QDate::currentDate();
        // The last day of the year makes a single key press cross into the next one, so the date,
        // the year and the colour all change at once.
        session::setDataTrabalho(QDate(today.year(), 12, 31));
        auto m = openMenu();
        QVERIFY(m);
        QVERIFY(currentYearShown(*m));
        // QCalendarWidget shows its days in an inner item view, and that view is what handles the
        // arrow keys.
        auto *view = m->Edit_Data->findChild<QAbstractItemView *>();
        QVERIFY(view);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(m->Edit_Data->selectedDate(), QDate(today.year() + 1, 1, 1));
        // No Enter is pressed: moving the selection is already enough to change the working date.
        QCOMPARE(session::DataTrabalho, QDate(today.year() + 1, 1, 1));
        QCOMPARE(session::AnoTrabalho, QString::number(today.year() + 1));
        QVERIFY(!currentYearShown(*m));
        // Going back over the same border shows that the red is taken away again and not only set.
        QTest::keyClick(view, Qt::Key_Left);
        QCOMPARE(session::DataTrabalho, QDate(today.year(), 12, 31));
        QVERIFY(currentYearShown(*m));
    }

    // Back from another program (a member document opened from the "Fichas de Sócios" page) the
    // page stays and the session values are read again; a message of the menu closing changes
    // nothing, and the return from a screen shows the first page.
    void returnFromAnotherProgramKeepsThePage()
    {
        anaMayUse({{"Tabelas", "Categorias"}});
        auto m = openMenu();
        QVERIFY(m);
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        // Sends the event straight to the menu, so the result does not depend on how the platform
        // moves the activation between windows.
        const auto activate = [&m] {
            QEvent e(QEvent::ActivationChange);
            QApplication::sendEvent(m.get(), &e);
        };
        // Page 1 and language 2 are both values that an ordinary return from a screen would reset.
        // Afterwards the page must be unchanged and the language must be 0, which separates the
        // two effects.
        m->NB->setCurrentIndex(1);
        session::LinguaActiva = 2;
        // The signals are emitted by hand in the order of a real absence: the application loses
        // the focus, gets it back, and only then is the menu activated.
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        activate();
        QCOMPARE(m->NB->currentIndex(), 1);
        QCOMPARE(session::LinguaActiva, 0);
        // The box has the menu as its parent, like the menu's own messages. Closing it activates
        // the menu too, but it must not count as the return from a screen.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Rudezo"), QStringLiteral("Aviso"), QMessageBox::Ok, m.get());
        QVERIFY(test::visitWindow(m.get(), &box));
        QCOMPARE(m->NB->currentIndex(), 1);
        // A plain Screen is enough to count as one of the program's own, and its closing does
        // bring back page 0.
        ui::Screen other;
        QVERIFY(test::visitWindow(m.get(), &other));
        QCOMPARE(m->NB->currentIndex(), 0);

        // Here the application leaves and comes back without a separate activation being sent to
        // the menu, and a screen opens next. The earlier absence must not be taken for the reason
        // of the later return, or page 1 would stay.
        m->NB->setCurrentIndex(1);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        m->runCommand(QStringLiteral("BotTab001"));
        QCOMPARE(opened, QStringList{QStringLiteral("TFACF1001")});
        QCOMPARE(m->NB->currentIndex(), 0);
    }

    void commercialParametersShownWhenTheirScreenCloses()
    {
        anaMayUse({{"RerAre - Tabelas", "Parametros Gerais"}});
        auto m = openMenu();
        QVERIFY(m);
        m->BotRerAreClick();
        QVERIFY(m->NB->isHidden());
        QVERIFY(m->NBRerAre->isVisible());
        QVERIFY(!m->NB->isVisible());
        // Written while the screen is open, for the year of the working date set in init(). The
        // labels can show it only if the parameters are read after the screen closes.
        onOpen = [] { test::pargerRow(QStringLiteral("2026"), QStringLiteral("Segmento"), QStringLiteral("N")); };
        // Page 3 is chosen on the hidden club notebook so that its return to page 0 can be seen
        // although the commercial menu is showing.
        m->NB->setCurrentIndex(3);
        m->findChild<QPushButton *>(QStringLiteral("BotGes000"))->click();
        QCOMPARE(opened, QStringList{QStringLiteral("TFACF000")});
        QCOMPARE(m->Label_ClasCliDesign->text(), QStringLiteral("Segmento ..."));
        QCOMPARE(m->Label_ClasArtgDesign->text(), QStringLiteral("Gama ..."));
        // The club notebook is back on its first page; the commercial menu stays chosen.
        QCOMPARE(m->NB->currentIndex(), 0);
        QVERIFY(m->NB->isHidden());
        m->BotRudezoClick();
        QVERIFY(m->NB->isVisible() && !m->NBRerAre->isVisible());
    }

    void pendingDuesNoticeScrollsAndFollowsTheLaunch()
    {
        test::ScriptedMessages msgs;
        anaMayUse({{"C/Correntes", "Lancamento Automatico de Quotas"}, {"Tabelas", "Quotas"}});
        test::member(7, true);
        test::instalment(1, QStringLiteral("0103"));
        // One due still marked "N", dated before the working date of 14/12/2026, is enough to
        // bring up the notice.
        test::due(7, 1, QDate(2026, 3, 1), QStringLiteral("N"));
        auto m = openMenu();
        QVERIFY(m);
        QVERIFY(!m->Label_Quotas->isHidden());
        QCOMPARE(m->Label_Quotas->text(), QStringLiteral(" Existem Quotas a Processar para a data de 01/03/2026 "));
        // The notice's left edge in the form's positions: the side panel it moves in starts at 216.
        // First pass 220 .. 288, then 222 .. 286.
        const auto noticeEdge = [&] { return m->Label_Quotas->x() + 216; };
        QList<int> edges{noticeEdge()};
        // Each tick moves the notice 4 pixels. From 220 it reaches 288 at index 17; index 18
        // starts again at 222, and 222 + 16 * 4 = 286 falls at index 34. Forty ticks therefore
        // cover the whole second pass and the start of the next.
        for (int i = 0; i < 40; ++i) {
            m->Timer1Timer();
            edges << noticeEdge();
        }
        QCOMPARE(edges.first(), 220);
        QCOMPARE(edges.mid(0, 18), (QList<int>{220, 224, 228, 232, 236, 240, 244, 248, 252, 256, 260, 264, 268, 272, 276,
                                               280, 284, 288}));
        QCOMPARE(edges.at(18), 222);
        // Checked as a maximum over everything after the first pass, so a later position beyond
        // 286 would fail too.
        QCOMPARE(*std::max_element(edges.begin() + 18, edges.end()), 286);
        // The title: 415 .. 639 on the first pass, then from 295, in the form's positions (291 to
        // 639), which its band shows scaled to its own width from 8 pixels in.
        m->BotRudezoClick();
        // What the title can travel inside its band: the band's width less the title's own and 8
        // pixels at each side.
        const int room = m->LabelAplica->parentWidget()->width() - m->LabelAplica->width() - 16;
        QVERIFY(room > 0);
        // Maps 291 to 8 and 639 to 8 + room. With a room of 696, for example, 415 gives 8 + 124 *
        // 696 / 348 = 256. The product is taken before the integer division to keep the precision.
        const auto shownAt = [&](int edge) { return 8 + (edge - 291) * room / (639 - 291); };
        QList<int> title{m->LabelAplica->x()};
        // The title also moves 4 positions a tick: 415 + 56 * 4 = 639 at index 56, and tick 57
        // wraps round to 295.
        for (int i = 0; i < 58; ++i) {
            m->Timer2Timer();
            title << m->LabelAplica->x();
        }
        QCOMPARE(title.first(), shownAt(415));
        QCOMPARE(title.at(56), shownAt(639));
        QCOMPARE(title.at(57), shownAt(295));

        // The dues table leaves the dues pending: beep, the notice comes back.
        m->runCommand(QStringLiteral("BotTab010"));
        // The counter has been running since before the menu opened, so opening the menu and
        // visiting the dues table may give one beep between them.
        QCOMPARE(msgs.script.beeps, 1);
        QVERIFY(!m->Label_Quotas->isHidden());
        // Launching them hides the notice, without a beep.
        onOpen = [] { db::exec(db::club(), QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET PROCESSADA = 'S'")); };
        // The update runs while the screen is open, so the menu finds nothing pending when it
        // looks again on return.
        m->runCommand(QStringLiteral("C01"));
        QCOMPARE(opened, (QStringList{QStringLiteral("TFACF1010"), QStringLiteral("TFACF1065")}));
        QVERIFY(m->Label_Quotas->isHidden());
        QCOMPARE(msgs.script.beeps, 1);
    }

    void documentsOpenedFromTheFolderRoot()
    {
        ui::Desktop::Recorder rec;
        // With a recorder set, the addresses that would be opened are collected in rec and can be
        // compared.
        ui::Desktop::setRecorder(&rec);
        // The folder is written as a Windows path and folderPath() gives its local place. The
        // document is created there so that the menu has to arrive at the same file by itself.
        const QString folder = folderPath(QStringLiteral("C:\\Velmorad\\Programas\\Socios\\Pdf\\"));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("N03.Pdf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        f.close();
        auto m = openMenu();
        QVERIFY(m);
        m->findChild<QPushButton *>(QStringLiteral("BotFicN03"))->click();
        m->findChild<QAction *>(QStringLiteral("SOCM01"))->trigger();   // missing: nothing opens, nothing is said
        // Removed before the comparisons, which leave the function when they fail: rec is a local
        // variable and must not stay registered after it is gone.
        ui::Desktop::setRecorder(nullptr);
        QCOMPARE(rec.opened.size(), 1);
        QCOMPARE(rec.opened.first().toLocalFile(), QFileInfo(f).absoluteFilePath());
        // Documents go to the desktop and not through the registered screens.
        QVERIFY(opened.isEmpty());
    }

    void closingEndsTheSession()
    {
        // The row carries the user and the program name; leaving by Sair1 must delete it. The
        // count has no condition, so the table has to be empty afterwards.
        db::exec(db::general(),
                 QStringLiteral("INSERT INTO PARAMTMP (UTIL, APLICACAO, EMPNRO, EMPNOM) VALUES ('ANA', 'RUDEZO', 1, 'Clube')"));
        auto m = openMenu();
        QVERIFY(m);
        m->runCommand(QStringLiteral("Sair1"));
        QVERIFY(!m->isVisible());
        QCOMPARE(test::count(db::general(), QStringLiteral("SELECT COUNT(*) FROM PARAMTMP")), 0);
    }

    // The helpers every screen uses with its own grant row and the rows of the screens it opens.
    void screenButtonsFollowTheirGrants()
    {
        // The last two values differ: "S" lets the screen open, while "N" takes away its insert,
        // cancel and delete buttons. Printing and the start button depend on access alone and
        // stay.
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Categorias"), QStringLiteral("ANA"), QStringLiteral("S"),
                    QStringLiteral("N"));
        test::grant(QStringLiteral("Tabelas"), QStringLiteral("Paises"), QStringLiteral("ANA"), QStringLiteral("N"));
        // Declared before its buttons on purpose: locals are destroyed in reverse order, so each
        // button leaves its parent before w goes and none is deleted twice.
        QWidget w;
        QPushButton ins(&w), canc(&w), del(&w), prn(&w), begin(&w), paises(&w), postais(&w), categorias(&w);
        // A child of a hidden window is never visible, so without this all the checks for a hidden
        // button would pass for the wrong reason.
        w.show();
        const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Categorias"));
        // Reading a grant also leaves its chapter in the session.
        QCOMPARE(session::CapituloActual, QStringLiteral("Tabelas"));
        rights::DisableAcessosBotoes(g, &ins, &canc, &del, &prn);
        rights::DisableAcessosBegin(g, &begin);
        QVERIFY(!ins.isVisible() && !canc.isVisible() && !del.isVisible());
        QVERIFY(prn.isVisible() && begin.isVisible());
        // There is no row at all here. The result says so in found, and it must hide a button that
        // the previous grant had left visible.
        const rights::Grant none = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Situacao"));
        QVERIFY(!none.found);
        rights::DisableAcessosBegin(none, &begin);
        QVERIFY(!begin.isVisible());
        QVERIFY(!rights::ShowIfAcesso(&paises, QStringLiteral("Tabelas"), QStringLiteral("Paises")));         // ACEDER "N"
        QVERIFY(!rights::ShowIfAcesso(&postais, QStringLiteral("Tabelas"), QStringLiteral("Codigos Postais"))); // no row
        QVERIFY(rights::ShowIfAcesso(&categorias, QStringLiteral("Tabelas"), QStringLiteral("Categorias")));
        QVERIFY(!paises.isVisible() && !postais.isVisible() && categorias.isVisible());
    }

    void databaseFailureOnFirstActivationIsShown()
    {
        test::ScriptedMessages msgs;
        anaMayUse({{"Tabelas", "Categorias"}});
        const db::Target saved = db::Connections::target(db::General);
        db::Target broken = saved;
        // Each backend needs its own way to fail. SQLite would simply create a file that does not
        // exist, so it is given a folder, which it cannot open as a database.
        if (broken.backend == db::Backend::PostgreSQL)
            broken.database = QStringLiteral("rzt_no_such_database");
        else
            broken.sqliteFile = dbs->folderRoot();   // a folder, not a database file
        // Open connections would go on working with the old target; closing them makes the menu
        // connect to the broken one.
        db::Connections::closeAll();
        db::Connections::setTarget(db::General, broken);
        auto m = showMenu();
        // The good target is put back before the checks, because a failing check returns at once
        // and the following tests would be left with the broken one.
        db::Connections::closeAll();
        db::Connections::setTarget(db::General, saved);
        QVERIFY(m);
        QVERIFY(!msgs.script.shown.isEmpty());
        for (const auto &shown : msgs.script.shown)
            QCOMPARE(shown.kind, ui::Messages::Kind::Error);
        // The rest of that activation did not run: nothing can be opened.
        QVERIFY(!m->isControlEnabled(QStringLiteral("TAB001")));
        QVERIFY(!m->isControlEnabled(QStringLiteral("BotTab001")));
    }

    void databasesAtAnotherVersionCloseTheMenu()
    {
        test::ScriptedMessages msgs;
        anaMayUse({{"Tabelas", "Categorias"}});
        auto setVersion = [](const QString &v) {
            // Changes the version stored for this program. The test uses it twice, to set the
            // foreign version and to restore the expected one.
            db::exec(db::general(), QStringLiteral("UPDATE ACTUAL_VERSAO SET VERSAO = :V WHERE PROGRAMA = 'RUDEZO'"),
                     {{QStringLiteral(":V"), v}});
        };
        setVersion(QStringLiteral("01.099"));   // written by a newer program: no step leads from it
        auto m = showMenu();
        // Restored as soon as the menu has read it and before the checks, so a failure here does
        // not spread to the later tests.
        setVersion(schema::VersaoPrograma);
        QVERIFY(m);
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(msgs.script.shown.first().kind, ui::Messages::Kind::Error);
        // The closing may come a few events after the message, so it is waited for.
        QTRY_VERIFY(!m->isVisible());
        QVERIFY(!m->isControlEnabled(QStringLiteral("TAB001")));
    }

    void pictureOfTheMenu()
    {
        // Nothing is compared with a stored image: the test passes when both pictures can be
        // saved, and they are there to be looked at. The rows fill in the notice and the parameter
        // captions.
        anaMayUse({{"Tabelas", "Categorias"}, {"Tabelas", "Quotas"}, {"RerAre - Tabelas", "Parametros Gerais"},
                   {"RerAre - Tabelas", "Clientes"}, {"RerAre - Tabelas", "Classificacao Clientes"}});
        test::pargerRow(QStringLiteral("2026"), QStringLiteral("Sector"), QStringLiteral("S"));
        test::member(7, true);
        test::instalment(1, QStringLiteral("0103"));
        test::due(7, 1, QDate(2026, 3, 1), QStringLiteral("N"));
        settings().makerWebPage = QStringLiteral("https://www.velmorad.pt");
        auto m = openMenu();
        QVERIFY(m);
        // A usual office screen.
        m->resize(1280, 800);
        test::settle();   // its resize and layout
        // Moves the title along its band, so that the picture does not show it in its starting
        // place.
        for (int i = 0; i < 20; ++i)
            m->Timer2Timer();
        // One folder above the executable. The backend's name is part of the file name, so runs on
        // different databases do not overwrite each other's pictures.
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        QVERIFY(m->grab().save(dir + QStringLiteral("/menu_club_%1.png").arg(test::backendName())));
        m->BotRerAreClick();
        QVERIFY(m->grab().save(dir + QStringLiteral("/menu_commercial_%1.png").arg(test::backendName())));
        // The settings are shared by the whole program and init() does not reset this one.
        settings().makerWebPage.clear();
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc file has to be included after it.
RZ_TEST_MAIN(tst_menu_screen, TstMenuScreen)
#include "tst_menu_screen.moc"
