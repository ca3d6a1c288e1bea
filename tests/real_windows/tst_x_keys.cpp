// Keys typed ahead in real windows, as one burst through the X server: a question a key opened
// takes the answer typed for it, a dialog takes the keys typed for it and the window under it those
// typed after it closed, a button's key never reaches what the button opened, and a box that
// refuses what was typed drops the keys typed before it appeared.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/ui/button_keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/type_ahead.h"
#include "platform/ui/x11_keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/x_keys.h"

using namespace rz;

namespace {

// A dialog of one field; Enter in it closes it, keeping what was typed.
class TypedNoteDialog : public QDialog {
public:
    QLineEdit *note = new QLineEdit(this);
    explicit TypedNoteDialog(QWidget *parent) : QDialog(parent)
    {
        setWindowTitle(QStringLiteral("Registo de Observações"));
        (new QVBoxLayout(this))->addWidget(note);
        connect(note, &QLineEdit::returnPressed, this, &QDialog::accept);
    }
};

// A screen of one note opened by another screen's button, as "Registo de Observações" is by the
// supplier payments' "Fechar": it opens on its note; Alt+G saves it.
class TypedNoteScreen : public ui::Screen {
public:
    QLineEdit *note = new QLineEdit(this);
    explicit TypedNoteScreen(QWidget *parent) : ui::Screen(parent)
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(note);
        auto *save = new QPushButton(QStringLiteral("&Gravar"), this);
        l->addWidget(save);
        connect(save, &QPushButton::clicked, this, &QDialog::accept);
    }

protected:
    void setLanguage() override
    {
        setWindowTitle(QStringLiteral("Registo de Observações"));
        note->setFocus();
    }
};

class TypedPaymentsScreen : public ui::Screen {
public:
    QLineEdit *amount = new QLineEdit(this);
    QPushButton *close = new QPushButton(QStringLiteral("Fechar"), this);   // Alt+F, given
    QStringList notes;
    TypedPaymentsScreen()
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(amount);
        l->addWidget(close);
        connect(close, &QPushButton::clicked, this, [this] {
            TypedNoteScreen n(this);
            n.exec();
            notes << n.note->text();
        });
    }

protected:
    void setLanguage() override { setWindowTitle(QStringLiteral("Pagamentos a Fornecedores")); }
};

// A window of three fields and a button; what Enter on each field does is the case's.
class TypedForm : public QWidget {
public:
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    QLineEdit *third = new QLineEdit(this);
    QPushButton *close = new QPushButton(QStringLiteral("&Fechar"), this);
    QStringList notes;   // what each dialog the form opened kept

    TypedForm()
    {
        setWindowTitle(QStringLiteral("Pagamentos a Fornecedores"));
        auto *l = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(first), static_cast<QWidget *>(second), static_cast<QWidget *>(third),
                           static_cast<QWidget *>(close)})
            l->addWidget(w);
        connect(close, &QPushButton::clicked, this, [this] { openNote(); });
        ui::giveButtonKeys(this);
    }
    // Enter on `field` runs `then`.
    void onEnter(QLineEdit *field, std::function<void()> then) { connect(field, &QLineEdit::returnPressed, this, then); }
    void openNote()
    {
        TypedNoteDialog d(this);
        d.exec();
        notes << d.note->text();
    }
};

} // namespace

class TstXKeys : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        form_ = std::make_unique<TypedForm>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->first->setFocus();
        QTRY_VERIFY(form_->first->hasFocus());
    }
    void cleanup() { form_.reset(); }

    // A save question opened by a key takes the Enter typed ahead for it (Sim), and the keys after
    // it go to the field the save leads to.
    void questionTakesItsAnswerTypedAhead()
    {
        int saved = 0;
        form_->onEnter(form_->first, [&] {
            if (ui::Messages::ask(form_.get(), QStringLiteral("Confirma a gravação ?"), ui::Messages::Enter::Yes))
                ++saved;
            form_->second->setFocus();
        });
        test::XBoxes boxes;
        test::xType(QStringLiteral("abc\r\rxyz"));
        QVERIFY(test::xSettle());
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("Confirma a gravação ?")});
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(saved, 1);
        QCOMPARE(form_->second->text(), QStringLiteral("xyz"));
    }

    // The keys typed after a key opened a dialog reach the dialog's field, and those typed after
    // the dialog closed reach the window under it, not the dialog going away; twice over in one
    // burst, the second time from a move left for later.
    void dialogTakesItsKeysAndTheWindowUnderItTheRest()
    {
        form_->onEnter(form_->first, [&] {
            form_->openNote();
            form_->second->setFocus();
        });
        form_->onEnter(form_->second, [&] {
            ui::afterCurrentEvent(form_.get(), [&] {
                form_->openNote();
                form_->third->setFocus();
            });
        });
        test::XBoxes boxes;
        test::xType(QStringLiteral("1\rnota um\rdois\rnota dois\rtrês"));
        QVERIFY(test::xSettle());
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(form_->notes, (QStringList{QStringLiteral("nota um"), QStringLiteral("nota dois")}));
        QCOMPARE(form_->first->text(), QStringLiteral("1"));
        QCOMPARE(form_->second->text(), QStringLiteral("dois"));
        QCOMPARE(form_->third->text(), QStringLiteral("três"));
    }

    // Keys typed the moment a dialog has gone, before the window manager would have put the window
    // under it in front, reach that window: round after round, none lost.
    void keysTypedAsADialogGoesReachTheWindowUnderIt()
    {
        const QString typed = QStringLiteral("abcdefghijklmnopqrst");
        int round = 0;
        form_->onEnter(form_->first, [&] {
            TypedNoteDialog d(form_.get());
            QTimer::singleShot(0, &d, [&d] { d.done(QTest::qWaitForWindowActive(&d) ? QDialog::Accepted : QDialog::Rejected); });
            d.exec();
            test::xType(typed.at(round++));
        });
        for (int i = 0; i < int(typed.size()); ++i) {
            test::xType(QStringLiteral("\r"));
            QVERIFY2(test::xSettle(100), qPrintable(test::xBusyWhy()));
        }
        QCOMPARE(round, int(typed.size()));
        QCOMPARE(form_->first->text(), typed);
    }

    // Keys on their way when another program's window takes the keyboard wait until the window
    // they were typed for has it again (the clerk gives it back a moment later): none reaches it
    // while it is not the active window (where a field's move would run no exit check), and none
    // is lost.
    void keysWaitWhileAnotherProgramHasTheKeyboard()
    {
        const QString typed = QStringLiteral("abcdefghijklmnopqrstuvwx");
        test::XOtherWindow other;
        int inactive = 0;
        connect(form_->first, &QLineEdit::textChanged, form_.get(), [&](const QString &t) {
            if (!form_->isActiveWindow())
                ++inactive;
            if (t.size() % 6 == 2) {
                other.take();   // four times over
                QTimer::singleShot(150, form_.get(), [this] { test::XOtherWindow::giveBack(form_.get()); });
            }
            QThread::msleep(40);   // a field that takes its time: the keys after it still on their way
        });
        test::xType(typed);
        QVERIFY(test::xSettle());
        QCOMPARE(form_->first->text(), typed);
        QCOMPARE(inactive, 0);
    }

    // A button's key (Alt+F on "&Fechar") clicks it; the dialog the click opens gets none of it,
    // typed alone or with the dialog's keys in the same burst.
    void buttonKeyStaysOutOfWhatItOpens_data()
    {
        QTest::addColumn<bool>("oneBurst");
        QTest::newRow("alone") << false;
        QTest::newRow("one burst") << true;
    }
    void buttonKeyStaysOutOfWhatItOpens()
    {
        QFETCH(bool, oneBurst);
        test::XBoxes boxes(oneBurst ? QString() : QStringLiteral("ok\r"));
        test::xType(oneBurst ? QStringLiteral("{Alt+F}ok\r") : QStringLiteral("{Alt+F}"));
        QVERIFY(test::xSettle());
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("Registo de Observações")});
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(form_->notes, QStringList{QStringLiteral("ok")});
        QVERIFY(form_->first->text().isEmpty());
    }

    // The same between two screens: the button's key is one given from its caption.
    void screenButtonKeyStaysOutOfTheScreenItOpens_data() { buttonKeyStaysOutOfWhatItOpens_data(); }
    void screenButtonKeyStaysOutOfTheScreenItOpens()
    {
        QFETCH(bool, oneBurst);
        form_.reset();
        TypedPaymentsScreen payments;
        payments.show();
        QVERIFY(QTest::qWaitForWindowActive(&payments));
        QTRY_VERIFY(payments.amount->hasFocus());
        test::XBoxes boxes(oneBurst ? QString() : QStringLiteral("ok{Alt+G}"));
        test::xType(oneBurst ? QStringLiteral("12{Alt+F}ok{Alt+G}") : QStringLiteral("12{Alt+F}"));
        QVERIFY(test::xSettle());
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("Registo de Observações")});
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(payments.notes, QStringList{QStringLiteral("ok")});
        QCOMPARE(payments.amount->text(), QStringLiteral("12"));
    }

    // A menu opened by its key takes the entry's letter typed ahead (the keys handed to the
    // window in front reach its open menu), and the keys after it go where the entry leads.
    void menuTakesTheEntryTypedAhead()
    {
        form_.reset();
        QMainWindow menuWindow;
        auto *field = new QLineEdit(&menuWindow);
        menuWindow.setCentralWidget(field);
        int opened = 0;
        menuWindow.menuBar()->addMenu(QStringLiteral("&Tabelas"))->addAction(QStringLiteral("&Bancos"), [&] {
            ++opened;
            field->setFocus();
        });
        menuWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&menuWindow));
        test::xType(QStringLiteral("{Alt+T}b123"));
        QVERIFY(test::xSettle());
        QCOMPARE(opened, 1);
        QCOMPARE(field->text(), QStringLiteral("123"));
    }

    // A value refused (a beep and its box) drops the keys typed before the box appeared: they reach
    // neither the box nor the fields after it. The clerk answers the box and types again from
    // the refused field.
    void refusalDropsTheKeysTypedBeforeIt()
    {
        form_->onEnter(form_->first, [&] {
            ui::afterCurrentEvent(form_.get(), [&] {
                if (form_->first->text() == QLatin1String("bad")) {
                    ui::Messages::fieldError(form_.get(), QStringLiteral("Valor inválido !"));
                    form_->first->setFocus();
                    form_->first->selectAll();
                } else {
                    form_->second->setFocus();
                }
            });
        });
        test::XBoxes boxes(QStringLiteral("\r"));
        test::xType(QStringLiteral("bad\rmore\r\rmore"));
        QVERIFY(test::xSettle());
        QCOMPARE(boxes.shown, QStringList{QStringLiteral("Valor inválido !")});
        QCOMPARE(boxes.stuck, 0);
        QVERIFY(form_->first->hasFocus());
        QCOMPARE(form_->first->text(), QStringLiteral("bad"));
        QVERIFY(form_->second->text().isEmpty());
        // Typed again after the box: taken as usual.
        test::xType(QStringLiteral("good\rmore"));
        QVERIFY(test::xSettle());
        QCOMPARE(form_->first->text(), QStringLiteral("good"));
        QCOMPARE(form_->second->text(), QStringLiteral("more"));
        QCOMPARE(boxes.shown.size(), 1);
    }

    // A window the window manager never focused (one shown without being made active, as the
    // login shown first can be) takes the keys typed for it: the program brings it in front.
    void windowNeverFocusedTakesTheKeys()
    {
        QLineEdit login;
        login.setWindowTitle(QStringLiteral("Entrada"));
        login.setAttribute(Qt::WA_ShowWithoutActivating);
        form_->onEnter(form_->first, [&] {
            form_->hide();
            login.show();
        });
        test::xType(QStringLiteral("x\radmin"));
        QVERIFY(test::xSettle(300, 10000));
        QCOMPARE(form_->first->text(), QStringLiteral("x"));
        QCOMPARE(login.text(), QStringLiteral("admin"));
    }

    // Keys typed after the program's last window closed (its "Sair") have nothing to take them:
    // they are dropped and none is left waiting.
    void keysAfterTheLastWindowClosedAreDropped()
    {
        form_->onEnter(form_->first, [&] { form_->QWidget::close(); });
        test::xType(QStringLiteral("x\rmore keys\r"));
        QVERIFY(test::xSettle(300, 10000));
        QCOMPARE(ui::x11KeysWaiting(), 0);
        QCOMPARE(form_->first->text(), QStringLiteral("x"));
        QVERIFY(form_->second->text().isEmpty());
        // A window shown again takes what is typed for it.
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->second->setFocus();
        test::xType(QStringLiteral("again"));
        QVERIFY(test::xSettle());
        QCOMPARE(form_->second->text(), QStringLiteral("again"));
    }

private:
    std::unique_ptr<TypedForm> form_;
};

RZ_TEST_MAIN(tst_x_keys, TstXKeys)
#include "tst_x_keys.moc"
