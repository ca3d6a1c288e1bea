// A button's key clicks it before the next key is handled: a fast clerk's keys typed after "Gravar"
// or "Sim" go to what the click opened or left in front, not to the window as it was before it.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/button_keys.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"

using namespace rz;

class TstButtonClicks : public QObject {
    Q_OBJECT

private slots:
    // Qt clicks a caption's key a tenth of a second later; here the click is done when the key is.
    void captionKeyClicksAtOnce()
    {
        QWidget w;
        auto *v = new QVBoxLayout(&w);
        auto *field = new QLineEdit(&w);
        auto *save = new QPushButton(QStringLiteral("&Gravar"), &w);
        auto *plain = new QPushButton(QStringLiteral("Terminar"), &w);   // its key given by the screen's keys
        v->addWidget(field);
        v->addWidget(save);
        v->addWidget(plain);
        int saved = 0, ended = 0;
        connect(save, &QPushButton::clicked, [&] { ++saved; });
        connect(plain, &QPushButton::clicked, [&] { ++ended; });
        ui::giveButtonKeys(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        field->setFocus();
        test::settle();
        QTest::keyClick(field, Qt::Key_G, Qt::AltModifier);
        QCOMPARE(saved, 1);   // no event handled between the key and this line
        QTest::keyClick(field, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(ended, 1);
    }

    // A box's letter ("s" for "Sim") answers it at once too.
    void boxLetterAnswersAtOnce()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmação"), QStringLiteral("Gravação !!! Confirma ?"));
        QPushButton *yes = box.addButton(QStringLiteral("&Sim"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Não"), QMessageBox::NoRole);
        QWidget anchor;
        ui::giveButtonKeys(&anchor);   // the program's screens have set the keys up by then
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(&box, Qt::Key_S);
        QCOMPARE(box.clickedButton(), static_cast<QAbstractButton *>(yes));
    }
};

RZ_TEST_CLASS(tst_screen, TstButtonClicks)
#include "tst_button_clicks.moc"
