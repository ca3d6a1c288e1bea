#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "platform/core/amounts.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "tests/support/keys.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {
class Probe : public ui::Screen {
public:
    QStringList calls;
    QLineEdit *code = new QLineEdit(this);
    QLineEdit *name = new QLineEdit(this);
    QCheckBox *flag = new QCheckBox(QStringLiteral("Limite?"), this);
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    QPushButton *table = new QPushButton(QStringLiteral("Abertura Códigos"), this);
    int tableRuns = 0;
    int reactivations = 0;
    int windowActivations = 0;
    Probe()
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(code);
        l->addWidget(name);
        l->addWidget(flag);
        l->addWidget(cancel);
        l->addWidget(table);
        skipChecksOnFocus(cancel);
        actsWhileRefused(table);
        connect(table, &QPushButton::clicked, this, [this] { ++tableRuns; });
        addFieldCheck(code, [this] {
            return code->text().toInt() > 0 ? QString() : QStringLiteral("Codigo Inválido ... <Enter>");
        });
    }

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++windowActivations;
        return ui::Screen::event(e);
    }
    void setLanguage() override { calls << "language"; }
    void readGrants() override { calls << "grants"; }
    void openDatasets() override { calls << "open"; }
    void enableEvents() override { calls << "enable"; ui::Screen::enableEvents(); }
    void disableEvents() override { calls << "disable"; ui::Screen::disableEvents(); }
    void closeDatasets() override { calls << "close"; }
    void reactivated() override { ++reactivations; }
};

// Four fields in a row below a list: leaving the first moves on to the third as the user goes
// along (a check that sends the focus on), or refuses by hand with a message and the second field.
class Form : public ui::Screen {
public:
    QTableView *list = new QTableView(this);
    QLineEdit *a = new QLineEdit(this);
    QLineEdit *b = new QLineEdit(this);
    QLineEdit *c = new QLineEdit(this);
    QLineEdit *d = new QLineEdit(this);
    Form()
    {
        auto *l = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(list), static_cast<QWidget *>(a), static_cast<QWidget *>(b),
                           static_cast<QWidget *>(c), static_cast<QWidget *>(d)})
            l->addWidget(w);
        addFieldCheck(a, [this] {
            if (a->text() == QLatin1String("x")) {
                ui::Messages::fieldError(this, QStringLiteral("Digite o Nº do Documento"));
                ui::focusLater(b);
            } else {
                ui::focusLater(c);
            }
            return QString();
        });
        list->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Leaving the list starts a change on the first field.
        if (o == list && e->type() == QEvent::FocusOut && fieldChecksEnabled())
            editFrom(a, static_cast<QFocusEvent *>(e)->reason());
        return ui::Screen::eventFilter(o, e);
    }
};

using test::settle;
} // namespace

class TstScreen : public QObject {
    Q_OBJECT
private slots:
    void lifeCycleOrder()
    {
        Probe p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QCOMPARE(p.calls, QStringList({"language", "grants", "open", "enable"}));
        p.accept();
        QCOMPARE(p.calls.mid(4), QStringList({"disable", "close"}));
    }

    void enterMovesToTheNextControl()
    {
        test::ScriptedMessages msgs;
        Probe p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.activateWindow();
        p.code->setFocus();
        p.code->setText(QStringLiteral("5"));
        QTest::keyClick(p.code, Qt::Key_Return);
        QTRY_VERIFY(p.name->hasFocus());
        QVERIFY(msgs.script.shown.isEmpty());
        QVERIFY(p.isVisible());   // Enter does not press a default button
        // On a check box Enter moves on without ticking it.
        QTest::keyClick(p.name, Qt::Key_Return);
        QTRY_VERIFY(p.flag->hasFocus());
        QTest::keyClick(p.flag, Qt::Key_Return);
        QTRY_VERIFY(p.cancel->hasFocus());
        QVERIFY(!p.flag->isChecked());
    }

    void failedFieldCheckBeepsShowsAndRefocuses()
    {
        test::ScriptedMessages msgs;
        Probe p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.activateWindow();
        p.code->setFocus();
        p.code->setText(QStringLiteral("0"));
        QTest::keyClick(p.code, Qt::Key_Tab);
        QCOMPARE(msgs.script.beeps, 1);
        QCOMPARE(msgs.script.last(), QStringLiteral("Codigo Inválido ... <Enter>"));
        QTRY_VERIFY(p.code->hasFocus());
        // Two failing fields never send the focus to each other in a loop.
        msgs.script.clear();
        p.addFieldCheck(p.name, [] { return QStringLiteral("Nome obrigatório"); });
        p.name->setFocus();
        QTest::keyClick(p.name, Qt::Key_Backtab);
        test::settle();   // the focus moves the checks queued, and any they queue in turn
        QVERIFY(msgs.script.shown.size() <= 2);
        // Clicking a button that skips checks (Cancel) does not check the field; Tab or Enter
        // onto it leaves the field like any other move, so the check runs.
        msgs.script.clear();
        p.cancel->setFocus(Qt::MouseFocusReason);
        QVERIFY(msgs.script.shown.isEmpty());
        p.code->setText(QStringLiteral("0"));
        p.code->setFocus();
        test::settle();
        msgs.script.clear();
        p.cancel->setFocus(Qt::TabFocusReason);
        QCOMPARE(msgs.script.last(), QStringLiteral("Codigo Inválido ... <Enter>"));
        QTRY_VERIFY(p.code->hasFocus());
    }

    // A click in an empty masked date puts the cursor at its start, a click past what is typed
    // right after it; what is typed then fills the date from there.
    void maskedDateClickedStartsAtTheStart()
    {
        ui::Screen s;
        auto *other = new QLineEdit(&s);
        auto *date = new QLineEdit(&s);
        date->setInputMask(QStringLiteral("99/99/9999;_"));
        date->setMinimumWidth(200);
        auto *l = new QVBoxLayout(&s);
        l->addWidget(other);
        l->addWidget(date);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.activateWindow();
        other->setFocus();
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 10, date->height() / 2));
        QTRY_COMPARE(date->cursorPosition(), 0);
        QTest::keyClicks(date, QStringLiteral("0103"));
        other->setFocus();
        QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() - 10, date->height() / 2));
        QTRY_COMPARE(date->cursorPosition(), 6);
        QTest::keyClicks(date, QStringLiteral("2026"));
        QCOMPARE(date->text(), QStringLiteral("01/03/2026"));
    }

    // The generic refusal names the field and what it takes, its start kept; others stay as they are.
    void invalidDataNamesTheFieldAndItsFormat()
    {
        test::ScriptedMessages msgs;
        ui::Screen s;
        auto *g = new QGridLayout(&s);
        auto *date = new QLineEdit(&s);
        date->setInputMask(QStringLiteral("99/99/9999;_"));
        auto *other = new QLineEdit(&s);
        g->addWidget(new QLabel(QStringLiteral("Data Admissão : "), &s), 0, 0);
        g->addWidget(date, 0, 1);
        g->addWidget(other, 1, 1);
        s.addFieldCheck(date, [date] {
            return QDate::fromString(date->text(), QStringLiteral("dd/MM/yyyy")).isValid()
                       ? QString() : QStringLiteral("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        });
        s.addFieldCheck(other, [] { return QStringLiteral("Outra coisa ..."); });
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.activateWindow();
        date->setFocus();
        date->setText(QStringLiteral("31/02/2026"));
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(msgs.script.last(), QStringLiteral("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....\n"
                                                    "Campo \"Data Admissão\": escreva uma data válida, dd/mm/aaaa (por exemplo 31/01/2026)."));
        QTRY_VERIFY(date->hasFocus());
        date->setText(QStringLiteral("28/02/2026"));
        QTest::keyClick(date, Qt::Key_Tab);
        QTRY_VERIFY(other->hasFocus());
        QTest::keyClick(other, Qt::Key_Backtab);
        QCOMPARE(msgs.script.last(), QStringLiteral("Outra coisa ..."));
    }

    // The button that opens a field's table acts while the field refuses its value (a click
    // takes the focus from the field); the focus then goes back to the field, and leaving the
    // button for anything else runs the check that was skipped.
    void tableButtonActsWhileFieldRefuses()
    {
        test::ScriptedMessages msgs;
        Probe p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.activateWindow();
        p.code->setFocus();
        p.code->setText(QStringLiteral("0"));
        QTest::mouseClick(p.table, Qt::LeftButton);
        QCOMPARE(p.tableRuns, 1);
        QVERIFY(msgs.script.shown.isEmpty());
        QTRY_VERIFY(p.code->hasFocus());
        QCOMPARE(p.code->text(), QStringLiteral("0"));   // nothing typed is lost
        // Leaving the field for an ordinary control still checks it.
        p.name->setFocus(Qt::TabFocusReason);
        QCOMPARE(msgs.script.last(), QStringLiteral("Codigo Inválido ... <Enter>"));
        QTRY_VERIFY(p.code->hasFocus());
        // Focus on the button, then on to another field: the skipped check runs then.
        msgs.script.clear();
        p.table->setFocus(Qt::TabFocusReason);
        QVERIFY(msgs.script.shown.isEmpty());
        p.name->setFocus(Qt::TabFocusReason);
        QCOMPARE(msgs.script.last(), QStringLiteral("Codigo Inválido ... <Enter>"));
        QTRY_VERIFY(p.code->hasFocus());
    }

    // The activations that follow a message, a question or a lookup the screen opened run
    // nothing (what was typed stays); the return from another screen runs reactivated(), and the
    // return from another program only where the screen asks for it.
    void reactivatedOnlyBackFromAnotherScreen()
    {
        Probe p;
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        p.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Rudezo"), QStringLiteral("Digite o Nº do Documento"),
                        QMessageBox::Ok, &p);
        QVERIFY(test::visitWindow(&p, &box));
        QDialog lookup(&p);
        QVERIFY(test::visitWindow(&p, &lookup));
        QCOMPARE(p.reactivations, 0);
        QVERIFY(p.windowActivations >= 3);
        Probe table;
        QVERIFY(test::visitWindow(&p, &table));
        QCOMPARE(p.reactivations, 1);
        QVERIFY(test::visitWindow(&p, &box));
        QCOMPARE(p.reactivations, 1);

        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(test::visitWindow(&p, &lookup));
        QCOMPARE(p.reactivations, 1);
        p.reactivateAfterOtherProgram();
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
        Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(test::visitWindow(&p, &lookup));
        QCOMPARE(p.reactivations, 2);
    }

    // A click puts the focus where the user clicked: leaving the list for a field clicked into
    // starts the change there, and a check that moves on as the user goes along leaves it there
    // too (the check itself runs). Keys move as before, and a refusal still takes the focus.
    void clickPutsTheFocusWhereTheUserClicked()
    {
        test::ScriptedMessages msgs;
        Form f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.list->setFocus();
        settle();
        QTest::mouseClick(f.c, Qt::LeftButton);
        settle();
        QVERIFY(f.c->hasFocus());
        f.list->setFocus();
        settle();
        QTest::keyClick(f.list, Qt::Key_Tab);
        settle();
        QVERIFY(f.a->hasFocus());

        QTest::keyClicks(f.a, QStringLiteral("5"));
        QTest::mouseClick(f.d, Qt::LeftButton);
        settle();
        QVERIFY(f.d->hasFocus());
        QTest::keyClicks(f.d, QStringLiteral("10"));
        QCOMPARE(f.d->text(), QStringLiteral("10"));
        QCOMPARE(f.c->text(), QString());
        f.a->setFocus();
        settle();
        QTest::keyClick(f.a, Qt::Key_Tab);
        settle();
        QVERIFY(f.c->hasFocus());

        f.a->setFocus();
        settle();
        f.a->setText(QStringLiteral("x"));
        QTest::mouseClick(f.d, Qt::LeftButton);
        settle();
        QCOMPARE(msgs.script.last(), QStringLiteral("Digite o Nº do Documento"));
        QVERIFY(f.b->hasFocus());
    }

    // Keys typed ahead of a check that moves on (the whole value, Enter, the next value with no
    // pause between them) go to the field the check moved to, in the order typed. The field Enter
    // had reached on the way is not checked when the move takes the focus from it: it was never
    // entered (a refusal or a question of its own would take the keys typed for the next one).
    void keysTypedAheadFollowTheCheckThatMovesOn()
    {
        test::ScriptedMessages msgs;
        Form f;
        int bChecked = 0;
        f.addFieldCheck(f.b, [&] {
            ++bChecked;
            return f.b->text().isEmpty() ? QStringLiteral("Campo obrigatório") : QString();
        });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.a->setFocus();
        settle();
        test::typeAhead(QStringLiteral("5\r12\r3"));
        settle();
        QCOMPARE(f.a->text(), QStringLiteral("5"));
        QCOMPARE(f.b->text(), QString());
        QCOMPARE(f.c->text(), QStringLiteral("12"));
        QCOMPARE(f.d->text(), QStringLiteral("3"));
        QVERIFY(f.d->hasFocus());
        QVERIFY(msgs.script.shown.isEmpty());
        QCOMPARE(bChecked, 0);
    }

    // A refusal shown by a move that runs after Enter (the check of the field left refuses the
    // next one, still empty, once the focus is there) is a real box with its beep: the keys typed
    // ahead before it showed were typed for what it refuses, and are dropped (neither the box nor
    // the refused field gets them); the Enter typed once it shows closes it, the focus goes back
    // to the refused field and nothing waits.
    void refusalBoxDropsTheKeysTypedBeforeIt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing typed ahead") << QStringLiteral("5\r");
        QTest::newRow("a value and Enter typed ahead") << QStringLiteral("5\r7\r");
        QTest::newRow("Enter, then a value") << QStringLiteral("5\r\r9");
    }
    void refusalBoxDropsTheKeysTypedBeforeIt()
    {
        QFETCH(QString, typed);
        Form f;
        f.addFieldCheck(f.b, [&f] { return f.b->text().isEmpty() ? QStringLiteral("Campo obrigatório") : QString(); });
        f.addFieldCheck(f.a, [&f] {
            ui::afterCurrentEvent(&f, [&f] { f.checkField(f.b); });
            return QString();
        });
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.a->setFocus();
        settle();
        int held = -1;
        test::RealBoxes boxes([&](QWidget *box) {
            QWidget *to = box->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : box;
            QTest::keyClick(to, Qt::Key_Return);
            held = ui::keysHeld();
        });
        test::typeAhead(typed);
        settle();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(boxes.shown.first().contains(QStringLiteral("Campo obrigatório")));
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(held, 0);
        QCOMPARE(ui::keysHeld(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_VERIFY2(f.b->hasFocus(), qPrintable(QDebug::toString(QApplication::focusWidget()) + QDebug::toString(QApplication::activeWindow())));
        QCOMPARE(f.b->text(), QString());
        QCOMPARE(f.a->text(), QStringLiteral("5"));
    }

    // A shortcut typed after keys that wait for a focus move acts in its turn, after them: F8
    // typed after "7" sees the "7" in the field the move went to; Alt+letter the same.
    void shortcutsActInTheOrderTyped()
    {
        test::ScriptedMessages msgs;
        Form f;
        QStringList seen;
        auto *f8 = new QShortcut(QKeySequence(Qt::Key_F8), &f);
        QObject::connect(f8, &QShortcut::activated, &f, [&] { seen << QStringLiteral("F8:") + f.c->text(); });
        auto *go = new QPushButton(QStringLiteral("&Gravar"), &f);
        f.layout()->addWidget(go);
        QObject::connect(go, &QPushButton::clicked, &f, [&] { seen << QStringLiteral("Gravar:") + f.d->text(); });
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.a->setFocus();
        settle();
        test::typeAhead(QStringLiteral("5\r7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        test::typeAhead(QStringLiteral("\r3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QVERIFY(seen.isEmpty());   // both wait for the move with the keys before them
        settle();
        QTRY_COMPARE(seen, QStringList({QStringLiteral("F8:7"), QStringLiteral("Gravar:3")}));
        QCOMPARE(f.c->text(), QStringLiteral("7"));
        QCOMPARE(ui::keysHeld(), 0);
        // With nothing waiting a shortcut acts at once.
        seen.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
        QCOMPARE(seen, QStringList({QStringLiteral("F8:7")}));
    }

    // A figure field's proposed value is selected however the field takes the focus, so that
    // what is typed replaces it; a value typed over keeps the cursor where the user puts it. The
    // keypad's decimal key types the decimal comma; the main keyboard's '.' stays a group sign.
    void figureFieldsTakeTypingOverTheirProposal()
    {
        test::ScriptedMessages msgs;
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        auto *value = new QLineEdit(&s);
        auto *name = new QLineEdit(&s);
        auto *rate = new QLineEdit(&s);
        ui::setNumberEntry(value, 2);
        rate->setValidator(new ui::NumberValidator(4, false, rate));
        for (QWidget *w : {static_cast<QWidget *>(value), static_cast<QWidget *>(name), static_cast<QWidget *>(rate)})
            l->addWidget(w);
        value->setText(QStringLiteral("0,00"));
        rate->setText(QStringLiteral("0,0000"));
        name->setText(QStringLiteral("Quota"));
        // The first field of a screen that opens, by the window's activation.
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        QVERIFY(value->hasFocus());
        test::typeAhead(QStringLiteral("25,00"));
        QCOMPARE(value->text(), QStringLiteral("25,00"));
        // A click entering the field.
        QTest::mouseClick(rate, Qt::LeftButton, {}, QPoint(4, rate->height() / 2));
        settle();
        QVERIFY(rate->hasFocus());
        test::typeAhead(QStringLiteral("23"));
        QCOMPARE(rate->text(), QStringLiteral("23"));
        // Typed over: a click places the cursor; a text field is not a figure field.
        QTest::mouseClick(value, Qt::LeftButton, {}, QPoint(4, value->height() / 2));
        settle();
        QVERIFY(!value->hasSelectedText());
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(4, name->height() / 2));
        settle();
        QVERIFY(!name->hasSelectedText());
        // The keypad's decimal key, as '.' and as ',' (keyboards differ), and the main '.'.
        for (Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
            value->setFocus();
            value->clear();
            QTest::keyClicks(value, QStringLiteral("2"));
            QTest::keyClick(value, key, Qt::KeypadModifier);
            QTest::keyClicks(value, QStringLiteral("345"));
            QCOMPARE(value->text(), QStringLiteral("2,34"));   // two decimals at most
            QCOMPARE(*ui::moneyOf(value->text()), Money8::fromDouble(2.34));
        }
        value->clear();
        QTest::keyClicks(value, QStringLiteral("2.345"));
        QCOMPARE(*ui::moneyOf(value->text()), Money8::fromDouble(2345));
        name->setFocus();
        name->clear();
        QTest::keyClick(name, Qt::Key_Period, Qt::KeypadModifier);
        QCOMPARE(name->text(), QStringLiteral("."));
    }

    // A value refused is typed over, whatever brings the focus back to it, with the real message
    // box answered by Enter and the keys typed without a pause: a masked date its check refuses
    // (the focus sent back by the check), an amount refused on the Enter that ends its group (the
    // focus back when the box closes), an amount another field's check refuses and sends the
    // focus back to while it still has it.
    void refusedValueIsTypedOver()
    {
        test::RealBoxes boxes;
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        ui::DateField *date = ui::makeDateField(&s, "Edit_DatEmi");
        auto *value = new QLineEdit(&s);
        auto *discount = new QLineEdit(&s);
        for (QWidget *w : {static_cast<QWidget *>(date), static_cast<QWidget *>(value), static_cast<QWidget *>(discount)})
            l->addWidget(w);
        ui::setNumberEntry(value, 2);
        ui::setNumberEntry(discount, 2);
        s.addFieldCheck(date, [date] { return date->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
        s.addFieldCheck(value, [value] {
            return ui::moneyOf(value->text()).value_or(Money8()) > *parseMoney(QStringLiteral("1000")) ? QStringLiteral("Valor superior ao documento") : QString();
        });
        s.endsOnEnter({value});
        bool sendBack = false;
        s.addFieldCheck(discount, [&] {
            if (sendBack) {
                ui::Messages::fieldError(&s, QStringLiteral("Desconto Inválido"));
                ui::focusLater(value);
            }
            return QString();
        });
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        date->setFocus();
        settle();
        test::typeAhead(QStringLiteral("31022026\t"));
        settle();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(date->hasFocus());
        QVERIFY(date->hasSelectedText());
        test::typeAhead(QStringLiteral("16122026\t"));
        settle();
        QCOMPARE(date->date(), QDate(2026, 12, 16));
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(value->hasFocus());

        test::typeAhead(QStringLiteral("1683,95\r"));
        settle();
        QCOMPARE(boxes.shown.size(), 2);
        QVERIFY(value->hasFocus());
        test::typeAhead(QStringLiteral("215,17"));
        QCOMPARE(value->text(), QStringLiteral("215,17"));

        // The discount's check refuses while the amount still has the focus (Shift+Tab back to it).
        discount->setFocus();
        settle();
        sendBack = true;
        QTest::keyClick(discount, Qt::Key_Backtab);
        settle();
        sendBack = false;
        QCOMPARE(boxes.shown.size(), 3);
        QVERIFY(value->hasFocus());
        test::typeAhead(QStringLiteral("99"));
        QCOMPARE(value->text(), QStringLiteral("99"));
    }

    // A value a check refuses comes back selected in every kind of field a check can refuse, so
    // that the next key types over it: the value, the Enter that leaves the field and the value
    // typed after the real box in one burst (the box answered by Enter as it shows).
    void refusedValueOfEveryKindIsTypedOver_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reads");
        QTest::newRow("line edit") << QStringLiteral("line") << QStringLiteral("X") << QStringLiteral("D") << QStringLiteral("D");
        QTest::newRow("masked date") << QStringLiteral("date") << QStringLiteral("31022026") << QStringLiteral("16122026")
                                     << QStringLiteral("16/12/2026");
        QTest::newRow("editable list box") << QStringLiteral("combo") << QStringLiteral("X") << QStringLiteral("D") << QStringLiteral("D");
        QTest::newRow("spin box") << QStringLiteral("spin") << QStringLiteral("150") << QStringLiteral("20") << QStringLiteral("20");
    }
    void refusedValueOfEveryKindIsTypedOver()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refused);
        QFETCH(QString, typed);
        QFETCH(QString, reads);
        test::RealBoxes boxes;
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        QWidget *field = nullptr;
        std::function<QString()> value;
        if (kind == QLatin1String("combo")) {
            auto *box = new QComboBox(&s);
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->addItems({QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("M")});
            box->setEditText(QString());
            field = box;
            value = [box] { return box->currentText(); };
        } else if (kind == QLatin1String("spin")) {
            auto *spin = new QSpinBox(&s);
            spin->setRange(0, 999);
            field = spin;
            value = [spin] { return spin->text(); };
        } else {
            auto *e = kind == QLatin1String("date") ? ui::makeDateField(&s, "Edit_Data") : new QLineEdit(&s);
            field = e;
            value = [e] { return e->text(); };
        }
        auto *next = new QLineEdit(&s);
        l->addWidget(field);
        l->addWidget(next);
        s.addFieldCheck(field, [&] {
            if (kind == QLatin1String("date"))
                return static_cast<ui::DateField *>(field)->date().isValid() ? QString() : ui::DateField::invalidMessage();
            if (kind == QLatin1String("spin"))
                return static_cast<QSpinBox *>(field)->value() <= 100 ? QString() : QStringLiteral("Digite de (0...100)");
            return QStringList{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("M")}.contains(value())
                       ? QString()
                       : QStringLiteral("Indique a Forma de Pagamento (C, D ou M) ...");
        });
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        field->setFocus(Qt::TabFocusReason);
        settle();
        if (auto *spin = qobject_cast<QSpinBox *>(field))
            spin->selectAll();
        test::typeAhead(refused + QLatin1Char('\r') + typed);
        settle();
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(boxes.stuck, 0);
        QVERIFY(field->hasFocus());
        QCOMPARE(value(), reads);
        // Taken once typed over: Enter moves on.
        test::typeAhead(QStringLiteral("\r"));
        settle();
        QCOMPARE(boxes.shown.size(), 1);
        QVERIFY(next->hasFocus());
    }

    // A screen whose steps gave the focus to no field opens on its first field, not on the tab of
    // its first page: a Space typed at once ticks the first box.
    void opensOnTheFirstFieldOfItsFirstPage()
    {
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        auto *tabs = new QTabWidget(&s);
        l->addWidget(tabs);
        auto *page = new QWidget;
        auto *pl = new QVBoxLayout(page);
        auto *first = new QCheckBox(QStringLiteral("Stocks Prod. Acabados ?"));
        pl->addWidget(first);
        pl->addWidget(new QLineEdit);
        tabs->addTab(page, QStringLiteral("Geral"));
        tabs->addTab(new QWidget, QStringLiteral("Vias por Documento"));
        l->addWidget(new QPushButton(QStringLiteral("Terminar"), &s));
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        QCOMPARE(QApplication::focusWidget(), first);
        test::typeAhead(QStringLiteral(" "));
        QVERIFY(first->isChecked());
    }

    // Tab runs from the field a screen opens on through every field before the buttons: down to
    // the last field, round to the first, then the buttons; a button made between fields waits
    // for them. Also on a screen taller than the monitor, whose fields go into a scroll area and
    // its buttons below it.
    void tabRunsThroughTheFieldsBeforeTheButtons_data()
    {
        QTest::addColumn<bool>("tall");
        QTest::newRow("fits the monitor") << false;
        QTest::newRow("taller than the monitor") << true;
    }
    void tabRunsThroughTheFieldsBeforeTheButtons()
    {
        QFETCH(bool, tall);
        class Opening : public ui::Screen {
        public:
            QWidget *opening = nullptr;

        protected:
            void openDatasets() override { opening->setFocus(); }
        } s;
        auto *l = new QVBoxLayout(&s);
        QPushButton *done = nullptr;
        for (const char *name : {"Edit_Integra", "Edit_Facturas", "Edit_Tipo"}) {
            auto *e = new QLineEdit(&s);
            e->setObjectName(QLatin1String(name));
            if (tall)
                e->setMinimumHeight(300);
            l->addWidget(e);
            if (!done) {
                done = new QPushButton(QStringLiteral("Terminar"), &s);
                done->setObjectName(QStringLiteral("BitTerminar"));
            }
        }
        auto *date = ui::makeDateField(&s, "EditDatUltAct");
        auto *days = new QSpinBox(&s);
        days->setObjectName(QStringLiteral("EditDiasAct"));
        l->addWidget(date);
        l->addWidget(days);
        l->addWidget(done);
        s.opening = date;
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        QCOMPARE(s.findChild<QScrollArea *>(QStringLiteral("ScreenScroll")) != nullptr, tall);
        QCOMPARE(QApplication::focusWidget(), date);
        QStringList went;
        const auto was = QObject::connect(qApp, &QApplication::focusChanged, &s, [&](QWidget *, QWidget *now) {
            if (now && qobject_cast<QAbstractSpinBox *>(now->parentWidget()))
                now = now->parentWidget();
            went << (now ? now->objectName() : QString());
        });
        test::typeAhead(QStringLiteral("\t\t\t\t\t"));
        settle();
        QObject::disconnect(was);
        QCOMPARE(went, QStringList({QStringLiteral("EditDiasAct"), QStringLiteral("Edit_Integra"), QStringLiteral("Edit_Facturas"),
                                    QStringLiteral("Edit_Tipo"), QStringLiteral("BitTerminar")}));
    }

    // A key dropped because the field is full beeps, a paste cut short too; typing within the
    // width, or over a selection in a full field, does not.
    void keyPastTheWidthBeeps()
    {
        test::ScriptedMessages msgs;
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        QLineEdit *name = ui::makeField(&s, "Edit_Designacao", 200, 15);
        auto *free = new QLineEdit(&s);
        l->addWidget(name);
        l->addWidget(free);
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        name->setFocus();
        settle();
        test::typeAhead(QStringLiteral("Transferencia Bancaria"));
        QCOMPARE(name->text(), QStringLiteral("Transferencia B"));
        QCOMPARE(msgs.script.beeps, 7);   // one for each key dropped
        name->selectAll();
        test::typeAhead(QStringLiteral("Deposito"));
        QCOMPARE(name->text(), QStringLiteral("Deposito"));
        QCOMPARE(msgs.script.beeps, 7);
        QGuiApplication::clipboard()->setText(QStringLiteral(" a Ordem"));
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QStringLiteral("Deposito a Orde"));
        QCOMPARE(msgs.script.beeps, 8);
        // A field without a width of its own takes what is typed.
        free->setFocus();
        test::typeAhead(QStringLiteral("Transferencia Bancaria"));
        QCOMPARE(msgs.script.beeps, 8);
    }

    // Every button has a key (its mnemonic, else an Alt+letter of its caption, never twice in a
    // window) shown in its tooltip, and acts on it whether or not it takes the focus, only while
    // it is shown and enabled; a list's own key ("Inserir" on Insert) acts from the list only.
    // Ctrl+Tab and Ctrl+PgDn turn the pages, and the focus goes into the page shown.
    void everyButtonAndPageHasAKey()
    {
        test::ScriptedMessages msgs;
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        auto *list = new QTableView(&s);
        auto *tabs = new QTabWidget(&s);
        QList<QLineEdit *> firsts;
        for (const char *page : {"A", "B", "C"}) {
            auto *p = new QWidget;
            auto *pl = new QVBoxLayout(p);
            auto *f = new QLineEdit(p);
            f->setObjectName(QLatin1String(page));
            pl->addWidget(f);
            firsts << f;
            tabs->addTab(p, QLatin1String(page));
        }
        l->addWidget(list);
        l->addWidget(tabs);
        QHash<QString, int> clicks;
        QList<QAbstractButton *> buttons;
        for (const char *caption : {"Inserir", "Imprimir", "Cancelar", "Eliminar", "&Sim", "Terminar", "Ins"}) {
            QAbstractButton *b = QByteArray(caption) == "Ins" ? static_cast<QAbstractButton *>(new QToolButton(&s)) : new QPushButton(&s);
            b->setText(QString::fromUtf8(caption));
            b->setFocusPolicy(Qt::NoFocus);
            l->addWidget(b);
            buttons << b;
            QObject::connect(b, &QAbstractButton::clicked, [&clicks, caption] { ++clicks[QString::fromUtf8(caption)]; });
        }
        ui::keyButton(buttons.last(), QKeySequence(Qt::Key_Insert), list);
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        firsts[0]->setFocus();
        settle();
        QSet<int> keys;
        for (QAbstractButton *b : buttons) {
            const QKeySequence k = ui::buttonKey(b);
            QVERIFY2(!k.isEmpty(), qPrintable(b->text()));
            QVERIFY2(!keys.contains(k[0].toCombined()), qPrintable(b->text()));
            keys.insert(k[0].toCombined());
            QVERIFY(ui::keyHint(b).contains(k.toString(QKeySequence::NativeText)));
            QTest::keySequence(test::focused(), k);
            settle();
            // (a caption's own mnemonic clicks the button once it showed pressed)
            QTRY_VERIFY2(clicks.value(b->text()) == 1, qPrintable(b->text() + QLatin1Char(' ') + k.toString()));
        }
        QCOMPARE(ui::buttonKey(buttons[0]), QKeySequence(Qt::ALT | Qt::Key_I));
        QCOMPARE(ui::buttonKey(buttons[4]), QKeySequence(Qt::ALT | Qt::Key_S));   // its own mnemonic
        QCOMPARE(ui::keyHint(buttons.last()), QStringLiteral("Ins (%1, Ins)").arg(ui::buttonKey(buttons.last()).toString(QKeySequence::NativeText)));
        // Insert acts from the list only.
        QTest::keyClick(firsts[0], Qt::Key_Insert);
        QCOMPARE(clicks.value(QStringLiteral("Ins")), 1);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Insert);
        QCOMPARE(clicks.value(QStringLiteral("Ins")), 2);
        // Hidden or disabled: the key does nothing.
        buttons[0]->setEnabled(false);
        buttons[1]->hide();
        QTest::keyClick(list, Qt::Key_I, Qt::AltModifier);
        QTest::keySequence(&s, ui::buttonKey(buttons[1]));
        QCOMPARE(clicks.value(QStringLiteral("Inserir")), 1);
        QCOMPARE(clicks.value(QStringLiteral("Imprimir")), 1);
        // Pages, from a field of a page and from outside the pages.
        firsts[0]->setFocus();
        QTest::keyClick(firsts[0], Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(firsts[1]->hasFocus());
        QTest::keyClick(firsts[1], Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(firsts[2]->hasFocus());
        QTest::keyClick(firsts[2], Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(firsts[2]->hasFocus());
        QTest::keyClick(firsts[2], Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 1);
    }

    // A short caption whose letters are all taken gets a free key, but never a letter another
    // button's caption offers: the notes' "Can" (Cancelar Linha) once took Alt+F from "Fech"
    // (Fechar Documento), which went to Alt+H.
    void shortCaptionLeavesOthersTheirLetters()
    {
        test::ScriptedMessages msgs;
        ui::Screen s;
        auto *l = new QVBoxLayout(&s);
        QHash<QString, QPushButton *> buttons;
        for (const char *caption : {"&A", "&B", "&C", "&D", "&E", "&N", "Can", "Fech"}) {
            auto *b = new QPushButton(QString::fromLatin1(caption), &s);
            l->addWidget(b);
            buttons.insert(QString::fromLatin1(caption), b);
        }
        s.show();
        s.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        settle();
        QCOMPARE(ui::buttonKey(buttons.value(QStringLiteral("Fech"))), QKeySequence(Qt::ALT | Qt::Key_F));
        const QKeySequence can = ui::buttonKey(buttons.value(QStringLiteral("Can")));
        QVERIFY(!can.isEmpty());
        for (QPushButton *b : std::as_const(buttons))
            QVERIFY2(b == buttons.value(QStringLiteral("Can")) || ui::buttonKey(b) != can, qPrintable(b->text()));
    }

    // A screen taller than the monitor shows in a scroll area and fits the free area; a small
    // one keeps its layout and its size.
    void largeScreenFitsTheMonitor()
    {
        const QSize room = ui::Screen::roomOn(QGuiApplication::primaryScreen());
        Probe big;
        big.code->setMinimumHeight(room.height() + 300);
        big.resize(900, room.height() + 400);
        big.show();
        QVERIFY(QTest::qWaitForWindowExposed(&big));
        QVERIFY(big.height() <= room.height());
        QVERIFY(big.width() <= room.width());
        auto *area = big.findChild<QScrollArea *>(QStringLiteral("ScreenScroll"));
        QVERIFY(area);
        QVERIFY(area->widget()->isAncestorOf(big.flag));
        // The buttons that end the screen stay in sight below the area.
        for (QPushButton *b : {big.cancel, big.table}) {
            QVERIFY(!area->isAncestorOf(b));
            QVERIFY(b->isVisible());
            QVERIFY(big.rect().contains(QRect(b->mapTo(&big, QPoint(0, 0)), b->size())));
        }
        // The field given the focus is scrolled into view.
        test::ScriptedMessages msgs;
        big.code->setText(QStringLiteral("5"));
        big.activateWindow();
        big.flag->setFocus();
        QTRY_VERIFY(area->verticalScrollBar()->value() > 0);
        // The area itself never takes the focus: a click on a control that takes none leaves the
        // focus where it was, and Tab goes from field to field.
        QCOMPARE(area->focusPolicy(), Qt::NoFocus);
        big.name->setFocus();
        big.flag->setFocusPolicy(Qt::NoFocus);
        QTest::mouseClick(big.flag, Qt::LeftButton);
        QVERIFY(big.name->hasFocus());
        QTest::keyClick(big.name, Qt::Key_Tab);
        QVERIFY(big.cancel->hasFocus());

        Probe small;
        small.resize(300, 200);
        small.show();
        QVERIFY(QTest::qWaitForWindowExposed(&small));
        QVERIFY(!small.findChild<QScrollArea *>(QStringLiteral("ScreenScroll")));
        QCOMPARE(small.size(), QSize(300, 200));
    }
};

RZ_TEST_MAIN(tst_screen, TstScreen)
#include "tst_screen.moc"
