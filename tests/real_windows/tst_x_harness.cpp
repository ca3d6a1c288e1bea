// The harness of the runs in real windows: a window of the test's own typed into through the X
// server, as the keyboard sends the keys.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/support/test_classes.h"
#include "tests/support/x_keys.h"

namespace {

class HarnessWindow : public QWidget {
public:
    QLineEdit *name = new QLineEdit(this);
    QLineEdit *other = new QLineEdit(this);
    QPushButton *clear = new QPushButton(QStringLiteral("&Limpar"), this);
    int enters = 0;

    HarnessWindow()
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(name);
        l->addWidget(other);
        l->addWidget(clear);
        connect(clear, &QPushButton::clicked, this, [this] {
            name->clear();
            other->clear();
        });
        connect(other, &QLineEdit::returnPressed, this, [this] { ++enters; });
    }
};

} // namespace

class TstXHarness : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window_ = std::make_unique<HarnessWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->name->setFocus();
        QTRY_VERIFY(window_->name->hasFocus());
    }
    void cleanup() { window_.reset(); }

    // The screen is the X server's, as an office laptop's.
    void screenIsTheServers()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
    }

    // Text with upper case, accented letters and signs, Tab, Enter: every key arrives, in order.
    void typesEveryKeyInOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("plain") << QStringLiteral("abc xyz 123") << QStringLiteral("QWERTY");
        QTest::newRow("accents") << QStringLiteral("João Ávila Conceição") << QStringLiteral("ÃÇÉÕÜ àèìòù ºª€");
        QTest::newRow("signs") << QStringLiteral("1.234,56 -7/8 (a@b.pt)") << QStringLiteral("{}_+=!?%&*#;:'\"<>|\\");
    }
    void typesEveryKeyInOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QString typedSecond = second;
        typedSecond.replace(QLatin1String("{"), QLatin1String("{{"));
        const int before = rz::test::xKeysReceived();
        rz::test::xType(first + QStringLiteral("{Tab}") + typedSecond + QStringLiteral("\r"));
        QVERIFY(rz::test::xSettle());
        QCOMPARE(window_->name->text(), first);
        QCOMPARE(window_->other->text(), second);
        QCOMPARE(window_->enters, 1);
        QVERIFY(rz::test::xKeysReceived() > before);
    }

    // A button's key (Alt and its letter) clicks it; named keys (Home, Delete) act.
    void modifiersAndNamedKeys()
    {
        rz::test::xType(QStringLiteral("abc{Home}{Del}{Tab}xyz{Left}{Left}{BackTab}"));
        QVERIFY(rz::test::xSettle());
        QCOMPARE(window_->name->text(), QStringLiteral("bc"));
        QCOMPARE(window_->other->text(), QStringLiteral("xyz"));
        QVERIFY(window_->name->hasFocus());
        rz::test::xType(QStringLiteral("{Alt+L}"));
        QVERIFY(rz::test::xSettle());
        QVERIFY(window_->name->text().isEmpty());
        QVERIFY(window_->other->text().isEmpty());
    }

    // A {Wait} after keys that opened a box: the keys after it reach the box once it is up and
    // waits for them, while it runs its own loop, and those after the next {Wait} the window
    // under it once it closed.
    void waitGoesOnInsideTheBoxItOpened()
    {
        QStringList typedInBox;
        QObject::connect(window_->name, &QLineEdit::returnPressed, window_.get(), [&] {
            QDialog box(window_.get());
            box.setWindowTitle(QStringLiteral("Observações"));
            auto *field = new QLineEdit(&box);
            QObject::connect(field, &QLineEdit::returnPressed, &box, &QDialog::accept);
            box.exec();
            typedInBox << field->text();
        });
        rz::test::XBoxes boxes;   // one stuck for 3 s is closed and counted
        rz::test::xType(QStringLiteral("abc\r{Wait}nota\r{Wait}{Tab}xyz"));
        QVERIFY(rz::test::xSettle());
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(typedInBox, QStringList{QStringLiteral("nota")});
        QCOMPARE(window_->name->text(), QStringLiteral("abc"));
        QCOMPARE(window_->other->text(), QStringLiteral("xyz"));
    }

private:
    std::unique_ptr<HarnessWindow> window_;
};

RZ_TEST_MAIN(tst_x_harness, TstXHarness)
#include "tst_x_harness.moc"
