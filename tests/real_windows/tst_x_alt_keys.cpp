// Alt with a letter typed through the X server, on a Portuguese keyboard: one that no key of the
// window takes types nothing and beeps, also when it was typed ahead for a button and meets the
// dialog the button opened; AltGr's characters and the dead keys' accents still type.
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "platform/ui/button_keys.h"
#include "platform/ui/messages.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/x_keys.h"

using namespace rz;

namespace {

// "Registo de Observações": a note and "Terminar" (Alt+T); no Alt+F.
class NoAltFNoteDialog : public QDialog {
public:
    QLineEdit *note = new QLineEdit(this);
    explicit NoAltFNoteDialog(QWidget *parent) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Registo de Observações"));
        auto *l = new QVBoxLayout(this);
        l->addWidget(note);
        auto *close = new QPushButton(QStringLiteral("Terminar"), this);
        close->setAutoDefault(false);
        l->addWidget(close);
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
        ui::giveButtonKeys(this);
    }
};

// "Pagamentos a Fornecedores": an amount and "&Fechar", which opens the note.
class AltFPaymentsWindow : public QWidget {
public:
    QLineEdit *amount = new QLineEdit(this);
    QPushButton *close = new QPushButton(QStringLiteral("&Fechar"), this);
    QStringList notes;
    AltFPaymentsWindow()
    {
        setWindowTitle(QStringLiteral("Pagamentos a Fornecedores"));
        auto *l = new QVBoxLayout(this);
        l->addWidget(amount);
        l->addWidget(close);
        connect(close, &QPushButton::clicked, this, [this] {
            NoAltFNoteDialog d(this);
            d.exec();
            notes << d.note->text();
        });
        ui::giveButtonKeys(this);
    }
};

// Keys pressed as a Portuguese keyboard types them, each a list of keysyms held down in turn and
// let go in reverse order (AltGr with a key; a dead key, then its letter, are two of them).
void xPressChords(const QList<QList<KeySym>> &keys)
{
    Display *d = XOpenDisplay(nullptr);
    QVERIFY(d);
    for (const QList<KeySym> &chord : keys) {
        QList<KeyCode> codes;
        for (KeySym s : chord) {
            const KeyCode c = XKeysymToKeycode(d, s);
            QVERIFY2(c != 0, qPrintable(QStringLiteral("no key for keysym 0x%1").arg(s, 0, 16)));
            codes << c;
        }
        for (KeyCode c : codes)
            XTestFakeKeyEvent(d, c, True, CurrentTime);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            XTestFakeKeyEvent(d, *it, False, CurrentTime);
    }
    XSync(d, False);
    XCloseDisplay(d);
}

} // namespace

class TstXAltKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<AltFPaymentsWindow> window;

private slots:
    void initTestCase()
    {
        // The office's keyboard: AltGr on the right Alt, dead keys for the accents.
        QCOMPARE(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("pt")}), 0);
    }
    void init()
    {
        msgs = std::make_unique<test::ScriptedMessages>();
        window = std::make_unique<AltFPaymentsWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->amount->setFocus();
        QTRY_VERIFY(window->amount->hasFocus());
    }
    void cleanup()
    {
        window.reset();
        msgs.reset();
    }

    // The clerk's Alt+F typed ahead for "Fechar" after the Alt+F that opened the note meets the
    // note, which has no Alt+F: a beep and no "f"; "Terminar" then closes it empty.
    void altLetterTypedAheadMeetsADialogWithoutIt()
    {
        test::xType(QStringLiteral("12{Alt+F}{Alt+F}{Alt+T}"));
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(window->notes, QStringList{QString()});
        QCOMPARE(window->amount->text(), QStringLiteral("12"));
        QCOMPARE(msgs->script.beeps, 1);
    }

    // AltGr's characters (AltGr+2 "@", AltGr+E "€", AltGr+8 "[") and the dead keys' accents
    // (acute, tilde, circumflex, grave) type as ever, Alt+letter among them typing nothing.
    void altGrAndDeadKeysStillType()
    {
        xPressChords({{XK_a}, {XK_ISO_Level3_Shift, XK_2}, {XK_ISO_Level3_Shift, XK_e}, {XK_ISO_Level3_Shift, XK_8}});
        test::xType(QStringLiteral("{Alt+S}"));
        xPressChords({{XK_dead_acute}, {XK_e}, {XK_dead_tilde}, {XK_a}, {XK_Shift_L, XK_dead_circumflex}, {XK_o}, {XK_Shift_L, XK_dead_grave}, {XK_a}});
        QVERIFY2(test::xSettle(), qPrintable(test::xBusyWhy()));
        QCOMPARE(window->amount->text(), QStringLiteral("a@€[éãôà"));
        QCOMPARE(msgs->script.beeps, 1);
    }
};

RZ_TEST_MAIN(tst_x_alt_keys, TstXAltKeys)
#include "tst_x_alt_keys.moc"
