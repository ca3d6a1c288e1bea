// The main menu from the keyboard, keys pressed as one burst: each letter of a menu bar opens its
// menu at the first press, after the login and after a screen of that menu closed, and the letter
// typed next opens the entry; an Escape after it closes the menu, never the session. No letter
// opens two menus of a bar or two items of a menu. No button or page of the menu window takes a
// letter of a menu bar, and every button has a key (past the free letters and digits, a function
// key shown in its tooltip).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "menu_fixture.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "shell/rules/form_codes.h"
#include "shell/rules/menu_entries.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/main_menu.h"
#include "tests/screen_grids/key_faults.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::shell;

namespace {

// The Alt keys of both menu bars.
QSet<int> menuLetters(const MainMenuScreen &m)
{
    QSet<int> out;
    for (QMenuBar *bar : {m.MenuRudezo, m.MenuGestCom})
        for (QAction *a : bar->actions())
            if (const QKeySequence k = QKeySequence::mnemonic(a->text()); !k.isEmpty())
                out.insert(k[0].toCombined());
    return out;
}

// The letters used more than once among `actions` (a bar's menus, a menu's items), each with the
// captions that share it; the menus under them too.
QStringList sharedLetters(const QList<QAction *> &actions, const QString &where)
{
    QStringList out;
    QHash<int, QString> owners;
    for (QAction *a : actions) {
        const QKeySequence k = QKeySequence::mnemonic(a->text());
        // Every entry the user sees is reached by a letter of its own (a heading runs nothing).
        const bool heading = !a->isEnabled() && !a->menu() && a->font().bold();
        if (k.isEmpty() && a->isVisible() && !a->isSeparator() && !a->text().isEmpty() && !heading)
            out << QStringLiteral("%1: \"%2\" has no letter").arg(where, a->text());
        if (!k.isEmpty()) {
            if (owners.contains(k[0].toCombined()))
                out << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(where, owners.value(k[0].toCombined()), a->text(), k.toString());
            owners.insert(k[0].toCombined(), a->text());
        }
        if (a->menu())
            out << sharedLetters(a->menu()->actions(), a->text());
    }
    return out;
}

} // namespace

class TstMenuKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    QStringList opened;

    std::unique_ptr<MainMenuScreen> openMenu()
    {
        auto m = std::make_unique<MainMenuScreen>();
        m->show();
        m->activateWindow();
        if (!QTest::qWaitForWindowActive(m.get()))
            return nullptr;
        test::settle();
        return m;
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        // Each screen opened from the menu is a real one that shows and closes again.
        for (const char *f : {forms::categories, forms::memberReceipts, forms::customers, forms::customerReceipts,
                              forms::customerAdvances, forms::partyAgeingUpdate})
            registerScreen(QString::fromLatin1(f), [this, f](QWidget *parent) {
                opened << QString::fromLatin1(f);
                ui::Screen s(parent);
                QTimer::singleShot(0, &s, &QDialog::reject);
                s.exec();
            });
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        test::freshMenuSession();
        session::setDataTrabalho(QDate(2026, 12, 14));
        opened.clear();
        for (const auto &[c, p] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"Tabelas", "Categorias"},
                 {"Tabelas", "Bancos"},
                 {"C/Correntes", "Recebimentos"},
                 {"RerAre - Tabelas", "Clientes"},
                 {"RerAre C/C - Clientes", "Recebimentos"},
                 {"RerAre C/C - Cli.adiantamentos", "Registo de Adiantamentos"},
                 {"RerAre C/C - Clientes", "Actualizacao Saldos p/ Idades"}})
            test::grant(QString::fromUtf8(c), QString::fromUtf8(p), QStringLiteral("ANA"));
    }

    // The menu's letter, then the entry's letters, as one burst: after the login, and again once
    // the screen it opened closed (the menu's first page shows again then).
    void menuLetterOpensAtTheFirstPress_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("form");
        QTest::newRow("B - Tabelas, B - Categorias") << "{Alt+B}b" << QString::fromLatin1(forms::categories);
        QTest::newRow("C/Correntes, F - Recebimentos") << "{Alt+C}f" << QString::fromLatin1(forms::memberReceipts);
        QTest::newRow("T - Tabelas, D - Clientes") << "{Ctrl+2}{Alt+T}d" << QString::fromLatin1(forms::customers);
        QTest::newRow("C - C/Correntes, 1 - Clientes, C - Recebimentos") << "{Ctrl+2}{Alt+C}1c" << QString::fromLatin1(forms::customerReceipts);
        QTest::newRow("C/Correntes (Adiantamentos), 1 - Clientes, A - Registo") << "{Ctrl+2}{Alt+A}1a"
                                                                                 << QString::fromLatin1(forms::customerAdvances);
    }
    void menuLetterOpensAtTheFirstPress()
    {
        QFETCH(QString, keys);
        QFETCH(QString, form);
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        for (int round = 1; round <= 2; ++round) {
            test::typeAhead(keys);
            test::settle();
            QCOMPARE(opened, QStringList(round, form));
            QVERIFY(!QApplication::activePopupWidget());
            QVERIFY(m->isVisible());
            // The window system gives the menu the keyboard again once the screen closed.
            m->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m.get()));
            test::settle();
        }
        QVERIFY(msgs.script.shown.isEmpty());
    }

    // Enters and Spaces typed ahead for a screen that closed meanwhile reach the menu window: no
    // switch or button takes them, wherever the focus was left (the bar shown stays, nothing opens).
    void keysTypedAfterAScreenRunNothing()
    {
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        test::typeAhead(QStringLiteral("{Alt+C}f"));
        test::settle();
        QCOMPARE(opened, QStringList{QString::fromLatin1(forms::memberReceipts)});
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m.get()));
        test::typeAhead(QStringLiteral("\r\r{Space}\t\r{Space}\t\t\r{Space}\r"));
        test::settle();
        QVERIFY(m->MenuRudezo->isVisible());
        QVERIFY(!m->MenuGestCom->isVisible());
        QCOMPARE(opened.size(), 1);
        for (QAbstractButton *b : m->findChildren<QAbstractButton *>())
            QVERIFY2(!b->hasFocus(), qPrintable(b->objectName()));
        QVERIFY(msgs.script.shown.isEmpty());
    }

    // An Escape typed after a menu's letter closes the menu: the user stays signed in, and the
    // next letter opens the menu again.
    void escapeAfterAMenuLetterKeepsTheSession()
    {
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        test::typeAhead(QStringLiteral("{Alt+C}{Esc}"));
        test::settle();
        QVERIFY(m->isVisible());
        QVERIFY(!QApplication::activePopupWidget());
        test::typeAhead(QStringLiteral("{Esc}{Alt+C}f"));
        test::settle();
        QVERIFY(m->isVisible());
        QCOMPARE(opened, QStringList{QString::fromLatin1(forms::memberReceipts)});
    }

    // No letter opens two menus of one bar, nor two items of one menu; every item has one.
    void noLetterTwiceOnABarOrInAMenu()
    {
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        QStringList faults;
        for (QMenuBar *bar : {m->MenuRudezo, m->MenuGestCom})
            faults << sharedLetters(bar->actions(), bar->objectName());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // No button or page of the menu window has a letter of a menu bar; every button of both
    // notebooks and of the bar above them has a key, no two that show together the same.
    void noButtonTakesAMenuLetter()
    {
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        const QSet<int> menus = menuLetters(*m);
        QVERIFY(menus.contains(QKeySequence(Qt::ALT | Qt::Key_B)[0].toCombined()));
        QVERIFY(menus.contains(QKeySequence(Qt::ALT | Qt::Key_A)[0].toCombined()));   // C/Correntes (Adiantamentos)
        QStringList faults;
        for (QTabWidget *t : {m->NB, m->NBRerAre})
            for (int i = 0; i < t->count(); ++i)
                if (const QKeySequence k = QKeySequence::mnemonic(t->tabText(i)); !k.isEmpty() && menus.contains(k[0].toCombined()))
                    faults << QStringLiteral("page %1 takes %2").arg(t->tabText(i), k.toString());
        const QList<QWidget *> bar = {m->BotRudezo, m->BotRerAre, m->BotPassord};
        const auto check = [&](QWidget *page) {
            QHash<int, QString> owners;
            for (QWidget *w : bar + page->findChildren<QWidget *>()) {
                auto *b = qobject_cast<QPushButton *>(w);
                if (!b)
                    continue;
                const QKeySequence k = ui::buttonKey(b);
                if (k.isEmpty()) {
                    faults << QStringLiteral("%1 has no key").arg(b->objectName());
                    continue;
                }
                const int c = k[0].toCombined();
                if (menus.contains(c))
                    faults << QStringLiteral("%1 takes the menu letter %2").arg(b->objectName(), k.toString());
                if (owners.contains(c))
                    faults << QStringLiteral("%1 and %2 share %3").arg(owners.value(c), b->objectName(), k.toString());
                owners.insert(c, b->objectName());
            }
        };
        for (QTabWidget *t : {m->NB, m->NBRerAre})
            for (int i = 0; i < t->count(); ++i)
                check(t->widget(i));
        // And as the sweep over every screen sees a window: each key shown in its button's tooltip.
        faults << test::keyFaults(m.get(), QStringLiteral("main menu"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The commercial "C/Correntes" page has more buttons than free letters and digits: the last
    // one, "Actualização Saldos por Idades", answers the key its tooltip shows.
    void aButtonPastTheLettersAnswersItsKey()
    {
        test::ScriptedMessages msgs;
        auto m = openMenu();
        QVERIFY(m);
        auto *b = m->findChild<QPushButton *>(QStringLiteral("BOTCOBCLIFRN001"));
        QVERIFY(b);
        const QKeySequence k = ui::buttonKey(b);
        QVERIFY(!k.isEmpty());
        QVERIFY2(ui::keyHint(b).contains(k.toString(QKeySequence::NativeText)), qPrintable(ui::keyHint(b)));
        test::typeAhead(QStringLiteral("{Ctrl+2}{Ctrl+PgDn}{Ctrl+PgDn}{%1}").arg(k.toString(QKeySequence::PortableText)));
        test::settle();
        QCOMPARE(opened, QStringList{QString::fromLatin1(forms::partyAgeingUpdate)});
    }
};

RZ_TEST_MAIN(tst_menu_keys, TstMenuKeys)
#include "tst_menu_keys.moc"
