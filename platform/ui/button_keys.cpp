#include "platform/ui/button_keys.h"
#include "platform/ui/key_style.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QHash>
#include <QMultiHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

namespace rz::ui {

namespace {

const char *const KeyProperty = "rzButtonKey";     // the key over the whole window
const char *const KeysOnProperty = "rzButtonKeysOn"; // keys of a list the button acts from

// The tooltip with the key, whatever the screen sets as the tooltip later (a language switch).
class KeyTip : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::ToolTip)
            return false;
        auto *b = static_cast<QAbstractButton *>(o);
        QToolTip::showText(static_cast<QHelpEvent *>(e)->globalPos(), keyHint(b), b);
        return true;
    }
};

// A button's key clicks it at once, as the keys given by keyButton do, instead of Qt's animated
// click a tenth of a second later: the keys a clerk typed after it go to what the click opened (a
// box, the next screen) or to the window under the one it closed, never to the window as it was
// before the click. The caption's Alt+letter, and in a message box its plain letter ("s" for
// "&Sim"), which Qt animates too.
class ClickAtOnce : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (!o->isWidgetType())
            return false;
        if (e->type() == QEvent::Shortcut) {
            auto *b = qobject_cast<QAbstractButton *>(o);
            if (!b || static_cast<QShortcutEvent *>(e)->isAmbiguous() || !b->isEnabled())
                return false;
            if (b->isCheckable() && (b->focusPolicy() & Qt::ClickFocus))
                b->setFocus(Qt::ShortcutFocusReason);
            b->click();
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            auto *box = qobject_cast<QMessageBox *>(o);
            auto *k = static_cast<QKeyEvent *>(e);
            if (!box || (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
                return false;
            const int key = k->key() & ~Qt::KeyboardModifierMask;
            if (key == 0)
                return false;
            for (QAbstractButton *b : box->buttons()) {
                const QKeySequence sc = b->shortcut();
                if (!sc.isEmpty() && key == int(sc[0].key()) && b->isEnabled()) {
                    b->click();
                    return true;
                }
            }
        }
        return false;
    }
};

void clickAtOnce()
{
    static QPointer<ClickAtOnce> one;
    if (!one && qApp) {
        one = new ClickAtOnce(qApp);
        qApp->installEventFilter(one);
    }
}

QString plainCaption(const QAbstractButton *b)
{
    QString t = b->text();
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t.trimmed();
}

// A letter or digit of a caption as the key it gives (accents dropped), else nothing.
int keyOfChar(QChar c)
{
    const QString base = QString(c).normalized(QString::NormalizationForm_D);
    if (base.isEmpty())
        return 0;
    const QChar b = base.at(0).toUpper();
    if (b >= QLatin1Char('A') && b <= QLatin1Char('Z'))
        return Qt::Key_A + (b.unicode() - 'A');
    if (b >= QLatin1Char('0') && b <= QLatin1Char('9'))
        return Qt::Key_0 + (b.unicode() - '0');
    return 0;
}

// The keys a caption offers, in the order they are tried: the first letters of its words, then
// its other letters.
QList<int> candidates(const QString &caption)
{
    QList<int> first, rest;
    bool wordStart = true;
    for (const QChar c : caption) {
        const int k = keyOfChar(c);
        if (!k) {
            wordStart = true;
            continue;
        }
        (wordStart ? first : rest) << k;
        wordStart = false;
    }
    return first + rest;
}

bool ownWindow(const QWidget *w, const QWidget *window)
{
    return w->window() == window;
}

// A button the window's user presses: a push or tool button of the window itself, not one
// inside another control that has keys of its own (a tab bar's arrows, a calendar's months).
bool pressable(const QAbstractButton *b, const QWidget *window)
{
    if (!qobject_cast<const QPushButton *>(b) && !qobject_cast<const QToolButton *>(b))
        return false;
    if (!ownWindow(b, window))
        return false;
    for (const QWidget *p = b->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QTabBar *>(p) || qobject_cast<const QCalendarWidget *>(p))
            return false;
    return true;
}

// The Alt keys of the window's menu bars ("&B - Tabelas"), shown or not: no button or page of the
// window takes one, or a press would be shared and the menu would not open.
QSet<int> menuBarKeys(QWidget *window)
{
    QSet<int> keys;
    for (QMenuBar *bar : window->findChildren<QMenuBar *>())
        if (ownWindow(bar, window))
            for (QAction *a : bar->actions())
                if (const QKeySequence m = QKeySequence::mnemonic(a->text()); !m.isEmpty())
                    keys.insert(m[0].toCombined());
    return keys;
}

// The Alt keys the window's captions take already (mnemonics of buttons, captions, pages, boxes).
QSet<int> altKeysTaken(QWidget *window)
{
    QSet<int> taken;
    const auto add = [&taken](const QString &text) {
        const QKeySequence m = QKeySequence::mnemonic(text);
        if (!m.isEmpty())
            taken.insert(m[0].toCombined());
    };
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (ownWindow(b, window)) {
            add(b->text());
            const QKeySequence k = b->property(KeyProperty).value<QKeySequence>();
            if (!k.isEmpty())
                taken.insert(k[0].toCombined());
        }
    for (QLabel *l : window->findChildren<QLabel *>())
        if (ownWindow(l, window) && l->buddy())
            add(l->text());
    for (QTabWidget *t : window->findChildren<QTabWidget *>())
        if (ownWindow(t, window))
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
    for (QGroupBox *g : window->findChildren<QGroupBox *>())
        if (ownWindow(g, window))
            add(g->title());
    return taken;
}

// The keys the window's shortcuts and actions take (a screen's function keys).
QSet<int> shortcutsOf(QWidget *window)
{
    QSet<int> keys;
    for (QShortcut *sc : window->findChildren<QShortcut *>())
        if (!sc->key().isEmpty())
            keys.insert(sc->key()[0].toCombined());
    for (QAction *a : window->findChildren<QAction *>())
        for (const QKeySequence &k : a->shortcuts())
            if (!k.isEmpty())
                keys.insert(k[0].toCombined());
    return keys;
}

// The first widget of `page` Tab reaches.
QWidget *firstFieldOf(QWidget *page)
{
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

void turnPage(QTabWidget *tabs, int step)
{
    const int n = tabs->count();
    if (n < 2)
        return;
    int i = tabs->currentIndex();
    for (int tries = 0; tries < n; ++tries) {
        i = (i + step + n) % n;
        if (tabs->isTabEnabled(i) && tabs->isTabVisible(i))
            break;
    }
    if (i == tabs->currentIndex())
        return;
    tabs->setCurrentIndex(i);
    // The screen may keep its page (a record that must be saved first): the focus goes into the
    // page shown, unless it is there already.
    QWidget *page = tabs->currentWidget();
    QWidget *now = QApplication::focusWidget();
    if (page && !(now && page->isAncestorOf(now)))
        if (QWidget *first = firstFieldOf(page))
            first->setFocus(Qt::TabFocusReason);
}

QList<QTabWidget *> outermostTabs(QWidget *window)
{
    QList<QTabWidget *> out;
    for (QTabWidget *t : window->findChildren<QTabWidget *>()) {
        if (!ownWindow(t, window))
            continue;
        bool nested = false;
        for (QWidget *p = t->parentWidget(); p && p != window; p = p->parentWidget())
            nested = nested || qobject_cast<QTabWidget *>(p);
        if (!nested)
            out << t;
    }
    return out;
}

// The tab widget whose pages a key turns: the innermost one holding the focus, else the first
// shown of the outermost ones.
QTabWidget *tabsFor(QWidget *window, bool innermost)
{
    if (innermost)
        for (QWidget *w = QApplication::focusWidget(); w && w != window; w = w->parentWidget())
            if (auto *t = qobject_cast<QTabWidget *>(w); t && ownWindow(t, window))
                return t;
    for (QTabWidget *t : outermostTabs(window))
        if (t->isVisible() && t->isEnabled())
            return t;
    return nullptr;
}

void givePageKeys(QWidget *window)
{
    if (window->property("rzPageKeys").toBool() || outermostTabs(window).isEmpty())
        return;
    window->setProperty("rzPageKeys", true);
    const struct {
        QKeySequence key;
        int step;
        bool innermost;
    } keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1, true},
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1, true},
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1, true},
                {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1, false},
                {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1, false}};
    QPointer<QWidget> w(window);
    for (const auto &k : keys) {
        auto *s = new QShortcut(k.key, window);
        s->setContext(Qt::WindowShortcut);
        const int step = k.step;
        const bool innermost = k.innermost;
        QObject::connect(s, &QShortcut::activated, window, [w, step, innermost] {
            if (QTabWidget *t = w ? tabsFor(w, innermost) : nullptr)
                turnPage(t, step);
        });
    }
}

} // namespace

void keyButton(QAbstractButton *button, const QKeySequence &key, QWidget *on)
{
    clickAtOnce();
    if (on)
        button->setProperty(KeysOnProperty, button->property(KeysOnProperty).toStringList()
                                                << key.toString(QKeySequence::NativeText));
    else
        button->setProperty(KeyProperty, QVariant::fromValue(key));
    // Parented to the button (or the list it acts from): no key while that is hidden or disabled.
    auto *s = new QShortcut(key, on ? on : static_cast<QWidget *>(button));
    s->setContext(on ? Qt::WidgetShortcut : Qt::WindowShortcut);
    QPointer<QAbstractButton> b(button);
    QObject::connect(s, &QShortcut::activated, button, [b] {
        if (b && b->isVisible() && b->isEnabled())
            b->click();
    });
    if (!button->property("rzKeyTip").toBool()) {
        button->setProperty("rzKeyTip", true);
        button->installEventFilter(new KeyTip(button));
    }
}

QKeySequence buttonKey(const QAbstractButton *button)
{
    const QKeySequence given = button->property(KeyProperty).value<QKeySequence>();
    if (!given.isEmpty())
        return given;
    return QKeySequence::mnemonic(button->text());
}

QString keyHint(const QAbstractButton *button)
{
    QString tip = button->toolTip();
    if (tip.isEmpty())
        tip = plainCaption(button);
    QStringList keys;
    if (const QKeySequence k = buttonKey(button); !k.isEmpty())
        keys << k.toString(QKeySequence::NativeText);
    keys << button->property(KeysOnProperty).toStringList();
    if (keys.isEmpty())
        return tip;
    return QStringLiteral("%1 (%2)").arg(tip, keys.join(QLatin1String(", ")));
}

// `text` with its mnemonic moved to the first of its letters that gives `key`, an accented one
// aside (its mnemonic would be another key); none such: no mnemonic.
static QString underlined(QString t, int key)
{
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    for (int i = 0; key && i < t.size(); ++i)
        if (keyOfChar(t.at(i)) == key && t.at(i).toUpper().unicode() < 0x80) {
            t.insert(i, QLatin1Char('&'));
            break;
        }
    t.replace(QLatin1Char('\x01'), QLatin1String("&&"));
    return t;
}

// The pages of the stacks (a tab widget's among them) that `w` lies on, by stack.
static QHash<const QStackedWidget *, const QWidget *> pagesOf(const QWidget *w)
{
    QHash<const QStackedWidget *, const QWidget *> pages;
    for (const QWidget *c = w; c && !c->isWindow(); c = c->parentWidget()) {
        const auto *stack = qobject_cast<const QStackedWidget *>(c->parentWidget());
        const auto *layout = stack ? qobject_cast<const QStackedLayout *>(stack->layout()) : nullptr;
        if (layout && layout->stackingMode() == QStackedLayout::StackOne && stack->indexOf(const_cast<QWidget *>(c)) >= 0)
            pages.insert(stack, c);
    }
    return pages;
}

static bool onAPage(const QWidget *w)
{
    return !pagesOf(w).isEmpty();
}

// False for two controls on different pages of one tab widget or stack: they never show at once.
static bool showTogether(const QWidget *a, const QWidget *b)
{
    const auto pa = pagesOf(a), pb = pagesOf(b);
    for (auto it = pa.begin(); it != pa.end(); ++it)
        if (pb.contains(it.key()) && pb.value(it.key()) != it.value())
            return false;
    return true;
}

// A page whose mnemonic is a letter of a menu bar takes another letter of its caption that
// nothing else takes, else none: the menu keeps its key.
static void keepPagesOffMenuKeys(QWidget *window, const QSet<int> &menus)
{
    if (menus.isEmpty())
        return;
    const QSet<int> taken = altKeysTaken(window) | menus;
    for (QTabWidget *t : window->findChildren<QTabWidget *>()) {
        if (!ownWindow(t, window))
            continue;
        for (int i = 0; i < t->count(); ++i) {
            const QKeySequence m = QKeySequence::mnemonic(t->tabText(i));
            if (m.isEmpty() || !menus.contains(m[0].toCombined()))
                continue;
            int free = 0;
            for (const int k : candidates(t->tabText(i).remove(QLatin1Char('&'))))
                if (!taken.contains(QKeyCombination(Qt::AltModifier, Qt::Key(k)).toCombined())) {
                    free = k;
                    break;
                }
            t->setTabText(i, underlined(t->tabText(i), free));
        }
    }
}

void giveButtonKeys(QWidget *window)
{
    clickAtOnce();
    const QSet<int> menus = menuBarKeys(window);
    keepPagesOffMenuKeys(window, menus);
    const QSet<int> captions = altKeysTaken(window);
    // The buttons that have a key, by key: one key serves buttons on different pages of a tab
    // widget (only one of them shows at a time).
    QMultiHash<int, QAbstractButton *> owners;
    QList<QAbstractButton *> waiting, onPages, clashing;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!pressable(b, window))
            continue;
        if (const QKeySequence k = buttonKey(b); !k.isEmpty()) {
            // Two captions underlining the same letter ("&Confirmar", "&Cancelar") would both go
            // dead, and so would a caption underlining a letter of a menu bar: the later one
            // underlines another of its letters.
            bool clash = menus.contains(k[0].toCombined());
            for (QAbstractButton *o : owners.values(k[0].toCombined()))
                clash = clash || showTogether(o, b);
            if (clash && b->property(KeyProperty).isNull())
                clashing << b;
            else
                owners.insert(k[0].toCombined(), b);
        } else {
            (onAPage(b) ? onPages : waiting) << b;
        }
    }
    // A caption without a letter ("...") says what the button does in its tooltip.
    const auto captionOf = [](const QAbstractButton *b) {
        const QString caption = plainCaption(b);
        return candidates(caption).isEmpty() ? b->toolTip() : caption;
    };
    const auto lettered = [&captionOf](const QList<QAbstractButton *> &buttons, bool withLetters) {
        QList<QAbstractButton *> out;
        for (QAbstractButton *b : buttons)
            if (candidates(captionOf(b)).isEmpty() != withLetters)
                out << b;
        return out;
    };
    // The window's own buttons (Terminar) first, then those of its pages; those with no letter to
    // offer last.
    const QList<QAbstractButton *> order = clashing + lettered(waiting, true) + lettered(onPages, true) + lettered(waiting, false)
                                           + lettered(onPages, false);
    // A caption's own letters first, for every button, then any free letter or digit for those
    // whose letters are all taken (a short caption, "Can", or one with none): its tooltip shows
    // it. A button left without a letter of its own never takes another button's own letter.
    const auto give = [&](QAbstractButton *b, const QList<int> &keys) {
        for (const int combined : keys) {
            const int k = QKeyCombination::fromCombined(combined).key();
            // A caption's mnemonic that no button owns (a field's caption, a page) is never
            // shared, nor a letter of a menu bar.
            bool free = !menus.contains(combined) && (!captions.contains(combined) || owners.contains(combined));
            for (QAbstractButton *o : owners.values(combined))
                free = free && !showTogether(o, b);
            if (!free)
                continue;
            owners.insert(combined, b);
            if (clashing.contains(b)) {
                // Its caption underlines the key when it has the letter; else the key is given.
                const QString caption = underlined(b->text(), k);
                b->setText(caption);
                if (QKeySequence::mnemonic(caption).isEmpty())
                    keyButton(b, QKeySequence(combined));
            } else {
                keyButton(b, QKeySequence(combined));
            }
            return true;
        }
        return false;
    };
    const auto withAlt = [](const QList<int> &keys) {
        QList<int> out;
        for (const int k : keys)
            out << QKeyCombination(Qt::AltModifier, Qt::Key(k)).toCombined();
        return out;
    };
    QList<QAbstractButton *> unkeyed;
    for (QAbstractButton *b : order)
        if (!give(b, withAlt(candidates(captionOf(b)))))
            unkeyed << b;
    QList<int> any;
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k)
        any << k;
    for (int k = Qt::Key_1; k <= Qt::Key_9; ++k)
        any << k;
    any << Qt::Key_0;
    any = withAlt(any);
    // Past the Alt keys (a window with more buttons than free letters and digits, the main
    // menu's pages): a function key the window's own shortcuts leave free.
    const QSet<int> used = shortcutsOf(window);
    for (int k = Qt::Key_F2; k <= Qt::Key_F12; ++k)
        if (!used.contains(k))
            any << k;
    for (QAbstractButton *b : unkeyed)
        give(b, any);
    givePageKeys(window);
    widenForKeys(window);
}

} // namespace rz::ui
