// What the program's style shows without the mouse. Buttons show their keys: the letter of a key
// given to a button is underlined in its caption as a mnemonic is, a caption without that letter
// gets the key written beside it, and the button widens to show it; what the button's text says
// and its key do stay as they were. The control with the focus shows it, however it got it.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include "platform/ui/button_keys.h"
#include "platform/ui/key_style.h"
#include "tests/support/test_classes.h"

using namespace rz;

namespace {
QImage picture(QWidget *w)
{
    return w->grab().toImage();
}
} // namespace

class TstProgramStyle : public QObject {
    Q_OBJECT

private slots:
    void givenKeysAreDrawn()
    {
        QVERIFY(qobject_cast<ui::KeyStyle *>(QApplication::style()));
        QWidget window;
        auto *lay = new QHBoxLayout(&window);
        auto *plain = new QPushButton(QStringLiteral("Inserir"), &window);
        auto *keyed = new QPushButton(QStringLiteral("Inserir"), &window);
        auto *dots = new QPushButton(QStringLiteral("..."), &window);
        auto *dotsPlain = new QPushButton(QStringLiteral("..."), &window);
        for (QPushButton *b : {plain, keyed, dots, dotsPlain}) {
            b->setFocusPolicy(Qt::NoFocus);
            lay->addWidget(b);
        }
        ui::keyButton(keyed, QKeySequence(Qt::ALT | Qt::Key_N));
        ui::keyButton(dots, QKeySequence(Qt::ALT | Qt::Key_D));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QPushButton *b : {plain, keyed})
            b->setFixedSize(120, 30);

        // The given key's letter is drawn as the mnemonic's is, and the text is untouched.
        QCOMPARE(ui::keyCaption(keyed), QStringLiteral("I&nserir"));
        QCOMPARE(keyed->text(), QStringLiteral("Inserir"));
        // Drawn as an underline: the pictures differ in a line or two under the letter only.
        const QImage a = picture(keyed), b = picture(plain);
        QCOMPARE(a.size(), b.size());
        QSet<int> rows;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    rows << y;
        QVERIFY(!rows.isEmpty());
        QVERIFY2(rows.size() <= 2, qPrintable(QString::number(rows.size())));
        // A caption without the letter: the key beside it, with room for it.
        QVERIFY(ui::keyCaption(dots).endsWith(QKeySequence(Qt::ALT | Qt::Key_D).toString(QKeySequence::NativeText)));
        QVERIFY(dots->sizeHint().width() > dotsPlain->sizeHint().width());
        // So does a tool button once the window's keys are given (its size asked before them).
        QToolButton tool(&window), toolPlain(&window);
        tool.setText(QStringLiteral("..."));
        toolPlain.setText(QStringLiteral("..."));
        lay->addWidget(&tool);
        lay->addWidget(&toolPlain);
        QCOMPARE(tool.sizeHint(), toolPlain.sizeHint());
        ui::keyButton(&tool, QKeySequence(Qt::ALT | Qt::Key_P));
        ui::widenForKeys(&window);
        QVERIFY(tool.sizeHint().width() > toolPlain.sizeHint().width());
        // The key still clicks the button.
        int clicks = 0;
        connect(keyed, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_N, Qt::AltModifier);
        QCOMPARE(clicks, 1);
    }

    // A check box and a list given the focus by the program (Enter's move, a screen's own) paint
    // differently from the same without it.
    void focusShows()
    {
        QWidget window;
        auto *lay = new QHBoxLayout(&window);
        auto *box = new QCheckBox(QStringLiteral("Stocks"), &window);
        auto *list = new QTableView(&window);
        auto *other = new QLineEdit(&window);
        QStandardItemModel model(3, 2);
        list->setModel(&model);
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(list), static_cast<QWidget *>(other)})
            lay->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(list)}) {
            other->setFocus(Qt::OtherFocusReason);
            QTest::qWait(20);
            const QImage without = picture(w);
            w->setFocus(Qt::OtherFocusReason);
            QTest::qWait(20);
            QVERIFY(w->hasFocus());
            QVERIFY2(picture(w) != without, w->metaObject()->className());
        }
    }
};

RZ_TEST_MAIN(tst_program_style, TstProgramStyle)
#include "tst_program_style.moc"
