// A Portuguese office's input in real windows: a pt keyboard's accents by dead keys and a compose
// sequence, clicks and the X selection's paste (middle button) in the middle of a burst, the window
// manager's close (Alt+F4) after keys still waiting, another program's window that opens while keys
// wait, and a window of the program destroyed with keys waiting for it. Every input acts in the
// order made.
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/x11_keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/x_keys.h"

using namespace rz;

namespace {

// Three fields, Enter on one goes to the next; what the fields held when the window manager's close
// came is kept.
class OfficeForm : public QWidget {
public:
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QLineEdit *third = new QLineEdit(this);
    QStringList atClose;

    OfficeForm()
    {
        setWindowTitle(QStringLiteral("Ficha de Sócio"));
        auto *l = new QVBoxLayout(this);
        for (QLineEdit *f : {first, second, third})
            l->addWidget(f);
        connect(first, &QLineEdit::returnPressed, second, [this] { second->setFocus(); });
        connect(second, &QLineEdit::returnPressed, third, [this] { third->setFocus(); });
    }
    // The program busy for `ms` (a save, a query) once `field` holds `when` (any text: empty).
    void busyAt(QLineEdit *field, const QString &when, int ms)
    {
        connect(field, &QLineEdit::textChanged, this, [when, ms](const QString &t) {
            if (when.isEmpty() || t == when)
                QThread::msleep(ulong(ms));
        });
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        atClose = {first->text(), second->text(), third->text()};
        QWidget::closeEvent(e);
    }
};

} // namespace

class TstXOfficeTyping : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(test::xUseLayout(QStringLiteral("pt"))); }
    void cleanupTestCase() { test::xUseLayout(QStringLiteral("us")); }
    void init()
    {
        form_ = std::make_unique<OfficeForm>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->first->setFocus();
        QTRY_VERIFY(form_->first->hasFocus());
    }
    void cleanup() { form_.reset(); }

    // The accents as a pt keyboard types them, by dead keys or by the compose key: each letter
    // lands once, with its accent, and the keys after it follow.
    void accentsByDeadKeysAndComposeAreTyped_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        const QString name = QStringLiteral("Conceição Estêvão Gonçalves");
        QTest::newRow("dead keys") << test::deadKeys(name + QStringLiteral("\rRua Sé Pé, 3 à Direita")) << name;
        QTest::newRow("compose") << QStringLiteral("Jos{Compose}'e Concei{Compose},c{Compose}~ao\rRua Sé Pé, 3 à Direita")
                                 << QStringLiteral("José Conceição");
    }
    void accentsByDeadKeysAndComposeAreTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, stored);
        test::xType(keys);
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(form_->first->text(), stored);
        QCOMPARE(form_->second->text(), QStringLiteral("Rua Sé Pé, 3 à Direita"));
    }

    // A click on another field in the middle of a burst acts after the keys typed before it and
    // before those typed after it: with dead keys, and with the program busy for half a second.
    // The X selection's paste (middle button) the same, into the field clicked.
    void clickInTheMiddleOfABurstActsInOrder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("busyMs");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("second");
        QTest::newRow("click, dead keys") << QStringLiteral("João Conceição") << 0 << int(Qt::LeftButton) << QStringLiteral("Silva");
        QTest::newRow("click, busy") << QStringLiteral("Ana Teste") << 500 << int(Qt::LeftButton) << QStringLiteral("Silva");
        QTest::newRow("paste, dead keys") << QStringLiteral("João") << 0 << int(Qt::MiddleButton) << QStringLiteral("coladoSilva");
        QTest::newRow("paste, busy") << QStringLiteral("Ana Teste") << 500 << int(Qt::MiddleButton) << QStringLiteral("coladoSilva");
    }
    void clickInTheMiddleOfABurstActsInOrder()
    {
        QFETCH(QString, before);
        QFETCH(int, busyMs);
        QFETCH(int, button);
        QFETCH(QString, second);
        QGuiApplication::clipboard()->setText(QStringLiteral("colado"), QClipboard::Selection);
        if (busyMs > 0)
            form_->busyAt(form_->first, before.left(1), busyMs);
        test::xType(test::deadKeys(before));
        test::xClick(form_->second, Qt::MouseButton(button));
        test::xType(QStringLiteral("Silva"));
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(form_->first->text(), before);
        QCOMPARE(form_->second->text(), second);
        QVERIFY(form_->second->hasFocus());
    }

    // The wheel turned in the middle of a burst (the program busy) acts after the keys typed
    // before it: on the control under the pointer that takes it (a number field steps the number
    // typed), else on what holds it (a page scrolls under a field).
    void wheelInTheMiddleOfABurstActsInOrder()
    {
        form_.reset();
        QScrollArea page;
        auto *content = new QWidget;
        auto *l = new QVBoxLayout(content);
        auto *number = new QSpinBox;
        number->setRange(0, 999);
        auto *note = new QLineEdit;
        l->addWidget(number);
        l->addWidget(note);
        l->addSpacing(2000);
        page.setWidget(content);
        page.resize(300, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        number->setFocus();
        QTRY_VERIFY(number->hasFocus());
        number->selectAll();
        connect(number, &QSpinBox::textChanged, number, [] { QThread::msleep(200); });
        test::xType(QStringLiteral("12"));
        test::xWheel(number, 1);
        test::xType(QStringLiteral("{Tab}abc"));
        test::xWheel(note, -3);
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(number->value(), 13);
        QCOMPARE(note->text(), QStringLiteral("abc"));
        QVERIFY(page.verticalScrollBar()->value() > 0);
    }

    // The window manager's close (Alt+F4) typed after keys that still wait (the program busy)
    // acts once they have reached their fields.
    void windowManagerCloseActsAfterTheKeysTypedBeforeIt()
    {
        form_->busyAt(form_->first, QStringLiteral("Fecho"), 500);
        test::xType(QStringLiteral("Fecho Teste\rFam\rRua X{Alt+F4}"));
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(form_->atClose, (QStringList{QStringLiteral("Fecho Teste"), QStringLiteral("Fam"), QStringLiteral("Rua X")}));
        QVERIFY(!form_->isVisible());
    }

    // Another program's window that opens while keys wait keeps the keyboard the window manager
    // gave it: the program does not take it back, and what is typed for it is not the program's.
    // Once it has gone, the keys that waited reach their field.
    void anotherProgramsWindowKeepsTheKeyboard()
    {
        form_->busyAt(form_->first, QString(), 40);
        const QString name = QStringLiteral("Conceição Estêvão");
        test::xType(test::deadKeys(name));
        QTRY_VERIFY(form_->first->text().size() >= 2);
        test::XOtherWindow other(test::XOtherWindow::Kind::Managed);
        QTRY_VERIFY(other.hasKeyboard());
        QVERIFY2(form_->first->text().size() < name.size(), "the keys were all taken before the other window opened");
        other.type(QStringLiteral("def"));
        QTest::qWait(700);   // more than the program once waited before taking the keyboard back
        QVERIFY(other.hasKeyboard());
        QTRY_COMPARE(other.typed(), QStringLiteral("def"));
        other.close();
        QTRY_VERIFY(form_->isActiveWindow());
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(form_->first->text(), name);
    }

    // A window of the program destroyed with keys waiting for it (its X window gone without a
    // close): its keys are dropped, none reaches another window, and the program goes idle.
    void keysOfAWindowDestroyedAreDropped()
    {
        QLineEdit note;
        note.setWindowTitle(QStringLiteral("Registo de Observações"));
        note.show();
        QVERIFY(QTest::qWaitForWindowActive(&note));
        connect(&note, &QLineEdit::textChanged, &note, [] { QThread::msleep(40); });
        test::xType(QStringLiteral("abcdefghijkl"));
        QTRY_VERIFY(note.text().size() >= 2);
        test::xDestroyFromOutside(&note);
        QTRY_COMPARE(ui::x11KeysWaiting(), 0);
        const int woken = ui::x11KeysWakeups();
        QTest::qWait(500);
        QVERIFY2(ui::x11KeysWakeups() - woken <= 2, qPrintable(QString::number(ui::x11KeysWakeups() - woken)));
        QVERIFY(form_->first->text().isEmpty());
        QVERIFY(note.text().size() < 12);
    }

private:
    std::unique_ptr<OfficeForm> form_;
};

RZ_TEST_CLASS(tst_x_keys, TstXOfficeTyping)
#include "tst_x_office_typing.moc"
