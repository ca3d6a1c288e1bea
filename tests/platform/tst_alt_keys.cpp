// Alt with a letter types nothing, in every kind of control: the key goes to whatever has it (a
// button's key, a shortcut of the window, the control's or the window's own handling of that key),
// else the program beeps; an open menu takes it as its entry's key; AltGr and Ctrl+Alt still type.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "platform/ui/alt_keys.h"
#include "platform/ui/button_keys.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {

// A key as a keyboard sends it: its code, its modifiers and the character it carries.
struct KeyTyped {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    QString text;
};

void typeKey(QWidget *to, const KeyTyped &k)
{
    QTest::sendKeyEvent(QTest::Click, to, k.key, k.text, k.mods);
}

// Takes the key `key` (with Alt) on the object it watches, as a screen's own key on a field does.
class TakesKey : public QObject {
public:
    TakesKey(QObject *on, Qt::Key key) : QObject(on), key_(key) { on->installEventFilter(this); }
    int taken = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        auto *k = e->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(e) : nullptr;
        if (!k || k->key() != key_ || k->modifiers() != Qt::AltModifier)
            return false;
        ++taken;
        return true;
    }

private:
    Qt::Key key_;
};

// A window with one control, a button "&Gravar", a shortcut Alt+P and a key of its own, Alt+K.
class AltWindow : public QWidget {
public:
    QPushButton *save = new QPushButton(QStringLiteral("&Gravar"), this);
    QAction *print = new QAction(this);
    int saved = 0, printed = 0, ownKey = 0;
    AltWindow()
    {
        new QVBoxLayout(this);
        layout()->addWidget(save);
        connect(save, &QPushButton::clicked, this, [this] { ++saved; });
        print->setShortcut(QKeySequence(Qt::AltModifier | Qt::Key_P));
        addAction(print);
        connect(print, &QAction::triggered, this, [this] { ++printed; });
        ui::giveButtonKeys(this);
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (e->key() == Qt::Key_K && e->modifiers() == Qt::AltModifier) {
            ++ownKey;
            return;
        }
        QWidget::keyPressEvent(e);
    }
};

QStandardItemModel *placeNames(QObject *parent)
{
    auto *m = new QStandardItemModel(parent);
    for (const char *n : {"Alfa", "Faro", "Fecho", "Porto"})
        m->appendRow(new QStandardItem(QString::fromLatin1(n)));
    return m;
}

// One kind of control: made in the window, the control the keys go to once it shows (an item
// view's editor is opened then), what the user sees of it, and whether it takes typed text.
struct ControlKind {
    const char *name;
    std::function<QWidget *(QWidget *window)> make;
    std::function<QWidget *(QWidget *control)> target;   // none: the control itself
    std::function<QString(QWidget *target)> shows;
    bool takesText = true;
};

QList<ControlKind> controlKinds()
{
    const auto lineText = [](QWidget *t) { return static_cast<QLineEdit *>(t)->text(); };
    const auto comboShows = [](QWidget *t) { return static_cast<QComboBox *>(t)->currentText(); };
    const auto viewShows = [](QWidget *t) {
        auto *v = static_cast<QTableView *>(t);
        return v->currentIndex().data().toString();
    };
    return {
        {"line edit", [](QWidget *w) { return new QLineEdit(w); }, {}, lineText},
        {"plain text box", [](QWidget *w) { return new QPlainTextEdit(w); }, {},
         [](QWidget *t) { return static_cast<QPlainTextEdit *>(t)->toPlainText(); }},
        {"text box", [](QWidget *w) { return new QTextEdit(w); }, {}, [](QWidget *t) { return static_cast<QTextEdit *>(t)->toPlainText(); }},
        {"editable combo box",
         [](QWidget *w) {
             auto *c = new QComboBox(w);
             c->setEditable(true);
             c->setModel(placeNames(c));
             c->setEditText(QString());
             return c;
         },
         {}, comboShows},
        {"combo box",
         [](QWidget *w) {
             auto *c = new QComboBox(w);
             c->setModel(placeNames(c));
             return c;
         },
         {}, comboShows, false},
        {"spin box",
         [](QWidget *w) {
             auto *s = new QSpinBox(w);
             s->setRange(0, 999999);
             return s;
         },
         {}, [](QWidget *t) { return static_cast<QSpinBox *>(t)->text(); }, false},
        {"list",
         [](QWidget *w) {
             auto *v = new QTableView(w);
             v->setModel(placeNames(v));
             v->setEditTriggers(QAbstractItemView::NoEditTriggers);
             v->setCurrentIndex(v->model()->index(0, 0));
             return v;
         },
         {}, viewShows, false},
        {"list edited on any key",
         [](QWidget *w) {
             auto *v = new QTableView(w);
             v->setModel(placeNames(v));
             v->setEditTriggers(QAbstractItemView::AnyKeyPressed);
             v->setCurrentIndex(v->model()->index(0, 0));
             return v;
         },
         {},
         [](QWidget *t) {
             auto *v = static_cast<QTableView *>(t);
             return v->currentIndex().data().toString() + (QApplication::focusWidget() != v ? QStringLiteral(" (an editor open)") : QString());
         },
         false},
        {"list's editor",
         [](QWidget *w) {
             auto *v = new QTableView(w);
             v->setModel(placeNames(v));
             return v;
         },
         [](QWidget *c) {
             auto *v = static_cast<QTableView *>(c);
             v->setCurrentIndex(v->model()->index(0, 0));
             v->edit(v->currentIndex());
             auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
             if (editor)
                 editor->clear();
             return editor ? static_cast<QWidget *>(editor) : c;
         },
         lineText},
    };
}

// The window of `kind`, shown and active, its control focused.
struct ShownControl {
    std::unique_ptr<AltWindow> window = std::make_unique<AltWindow>();
    QWidget *control = nullptr;
    QWidget *target = nullptr;
    explicit ShownControl(const ControlKind &kind)
    {
        control = kind.make(window.get());
        static_cast<QVBoxLayout *>(window->layout())->insertWidget(0, control);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return;
        control->setFocus();
        test::settle();
        target = kind.target ? kind.target(control) : control;
        test::settle();
    }
};

} // namespace

class TstAltKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void init() { msgs = std::make_unique<test::ScriptedMessages>(); }
    void cleanup() { msgs.reset(); }

    // Alt with a letter, a capital, a digit or a sign that nothing of the window takes: the
    // control shows what it showed (no letter typed, no entry or row sought, no editor opened), and
    // each key beeps.
    void altLetterNobodyTakesBeeps()
    {
        const QList<KeyTyped> keys = {{Qt::Key_F, Qt::AltModifier, QStringLiteral("f")},
                                   {Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("F")},
                                   {Qt::Key_1, Qt::AltModifier, QStringLiteral("1")},
                                   {Qt::Key_Minus, Qt::AltModifier, QStringLiteral("-")}};
        for (const ControlKind &kind : controlKinds()) {
            ShownControl s(kind);
            QVERIFY2(s.target, kind.name);
            const QString before = kind.shows(s.target);
            msgs->script.beeps = 0;
            for (const KeyTyped &k : keys)
                typeKey(s.target, k);
            test::settle();
            QVERIFY2(kind.shows(s.target) == before, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kind.name), kind.shows(s.target))));
            QVERIFY2(msgs->script.beeps == int(keys.size()), qPrintable(QStringLiteral("%1: %2 beeps").arg(QLatin1String(kind.name)).arg(msgs->script.beeps)));
            QVERIFY2(s.window->saved + s.window->printed + s.window->ownKey == 0, kind.name);
        }
    }

    // The keys the window has still act from every control, with no beep and nothing typed: a
    // button's caption key, a shortcut, the window's own key and the control's own key.
    void keysOfTheWindowStillAct()
    {
        for (const ControlKind &kind : controlKinds()) {
            ShownControl s(kind);
            QVERIFY2(s.target, kind.name);
            TakesKey own(s.target, Qt::Key_0);
            const QString before = kind.shows(s.target);
            msgs->script.beeps = 0;
            typeKey(s.target, {Qt::Key_G, Qt::AltModifier, QStringLiteral("g")});
            typeKey(s.target, {Qt::Key_P, Qt::AltModifier, QStringLiteral("p")});
            typeKey(s.target, {Qt::Key_K, Qt::AltModifier, QStringLiteral("k")});
            typeKey(s.target, {Qt::Key_0, Qt::AltModifier, QStringLiteral("0")});
            test::settle();
            QVERIFY2(s.window->saved == 1 && s.window->printed == 1 && s.window->ownKey == 1 && own.taken == 1,
                     qPrintable(QStringLiteral("%1: %2 %3 %4 %5")
                                    .arg(QLatin1String(kind.name))
                                    .arg(s.window->saved)
                                    .arg(s.window->printed)
                                    .arg(s.window->ownKey)
                                    .arg(own.taken)));
            QVERIFY2(kind.shows(s.target) == before, kind.name);
            QVERIFY2(msgs->script.beeps == 0, kind.name);
        }
    }

    // AltGr types as ever (a Portuguese keyboard's @ and €: X sends them with no Alt, or with the
    // group switched), and so does Ctrl+Alt, the way some keyboards send AltGr.
    void altGrStillTypes()
    {
        for (const ControlKind &kind : controlKinds()) {
            if (!kind.takesText)
                continue;
            ShownControl s(kind);
            QVERIFY2(s.target, kind.name);
            typeKey(s.target, {Qt::Key_At, Qt::NoModifier, QStringLiteral("@")});
            typeKey(s.target, {Qt::Key_At, Qt::GroupSwitchModifier, QStringLiteral("@")});
            typeKey(s.target, {Qt::Key(0x20ac), Qt::NoModifier, QStringLiteral("€")});
            typeKey(s.target, {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€")});
            typeKey(s.target, {Qt::Key_BracketLeft, Qt::GroupSwitchModifier, QStringLiteral("[")});
            test::settle();
            QVERIFY2(kind.shows(s.target) == QStringLiteral("@@€€["), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kind.name), kind.shows(s.target))));
            QCOMPARE(msgs->script.beeps, 0);
        }
    }

    // An open menu takes Alt with its entry's letter as it takes the letter alone.
    void openMenuTakesItsEntrysLetter()
    {
        AltWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QMenu menu(&w);
        int opened = 0;
        menu.addAction(QStringLiteral("&Bancos"), [&] { ++opened; });
        menu.popup(w.mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        typeKey(&menu, {Qt::Key_B, Qt::AltModifier, QStringLiteral("b")});
        test::settle();
        QCOMPARE(opened, 1);
        QCOMPARE(msgs->script.beeps, 0);
    }

    // Which keys Alt would make type: a character with Alt alone or with Shift; not Ctrl+Alt nor
    // AltGr, nor Alt with a key that types nothing (Alt+Enter, Alt+Down).
    void keysAltWouldType()
    {
        const auto typesUnderAlt = [](Qt::Key key, Qt::KeyboardModifiers mods, const QString &text) {
            return ui::typesUnderAlt(QKeyEvent(QEvent::KeyPress, key, mods, text));
        };
        QVERIFY(typesUnderAlt(Qt::Key_F, Qt::AltModifier, QStringLiteral("f")));
        QVERIFY(typesUnderAlt(Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("F")));
        QVERIFY(typesUnderAlt(Qt::Key_Tab, Qt::AltModifier, QStringLiteral("\t")));   // a text box would take it
        QVERIFY(!typesUnderAlt(Qt::Key_F, Qt::NoModifier, QStringLiteral("f")));
        QVERIFY(!typesUnderAlt(Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("€")));
        QVERIFY(!typesUnderAlt(Qt::Key_2, Qt::AltModifier | Qt::GroupSwitchModifier, QStringLiteral("@")));
        QVERIFY(!typesUnderAlt(Qt::Key_Return, Qt::AltModifier, QStringLiteral("\r")));
        QVERIFY(!typesUnderAlt(Qt::Key_Down, Qt::AltModifier, QString()));
    }
};

RZ_TEST_MAIN(tst_alt_keys, TstAltKeys)
#include "tst_alt_keys.moc"
