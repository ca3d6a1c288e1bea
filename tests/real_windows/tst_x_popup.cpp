// A field's pop-up menu in real windows: the Menu key and Shift+F10 open it once (the X platform's
// own pop-up request after the Menu key opens no second one), the arrows and Enter typed ahead
// choose its entry,
// and Insert and Ctrl+Insert run the two look-ups; the keys after them go on to the field.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/popup_menu.h"
#include "tests/support/test_classes.h"
#include "tests/support/x_keys.h"

namespace {

// Holds one field with the two look-ups and a plain second field. Look-ups are only recorded here,
// so a test can compare which ran, and in what order, with what the keys asked for.
class LookupWindow : public QWidget {
public:
    QLineEdit *code = new QLineEdit(this);
    QLineEdit *other = new QLineEdit(this);
    QStringList runs;
    int menusShown = 0;

    LookupWindow()
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(code);
        l->addWidget(other);
        rz::ui::addSearches(code, {{QStringLiteral("Procura Simples"), [this] { chosen(QStringLiteral("simples")); }},
                                   {QStringLiteral("Procura Alfabética"), [this] { chosen(QStringLiteral("alfabetica")); }}});
        // The filter sits on the application because a menu is a window of its own: its Show event
        // would not pass through this widget.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Counts each showing, so opening the menu a second time shows up as 2. The filter returns
        // false so that the menu still gets its events.
        if (e->type() == QEvent::Show && qobject_cast<QMenu *>(o))
            ++menusShown;
        return false;
    }

private:
    void chosen(const QString &how)
    {
        runs << how;
        // Writes "SIM" for the simple look-up and "ALF" for the alphabetical one.
        code->setText(how.left(3).toUpper());
    }
};

} // namespace

class TstXPopup : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window_ = std::make_unique<LookupWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->code->setFocus();
        QTRY_VERIFY(window_->code->hasFocus());
    }
    void cleanup() { window_.reset(); }

    void menuByKeysAndTheSearchKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("runs");
        QTest::addColumn<int>("menus");
        QTest::addColumn<QString>("other");
        // Down marks the first entry, Enter runs it, Tab leaves `code` and the x must land in
        // `other`. A key lost or taken twice changes one of the results.
        QTest::newRow("Menu key, first entry") << QStringLiteral("{Menu}{Down}\r{Tab}x") << QStringList{QStringLiteral("simples")} << 1 << "x";
        QTest::newRow("Menu key, second entry") << QStringLiteral("{Menu}{Down}{Down}\r{Tab}y") << QStringList{QStringLiteral("alfabetica")} << 1
                                                << "y";
        // Esc closes the menu without a choice, so one menu is counted and no look-up.
        QTest::newRow("Shift+F10, closed") << QStringLiteral("{Shift+F10}{Esc}{Tab}z") << QStringList{} << 1 << "z";
        // Both keys start their look-up directly, hence no menu at all.
        QTest::newRow("Insert, Ctrl+Insert") << QStringLiteral("{Ins}{Ctrl+Ins}{Tab}w")
                                             << QStringList{QStringLiteral("simples"), QStringLiteral("alfabetica")} << 0 << "w";
    }
    void menuByKeysAndTheSearchKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QStringList, runs);
        QFETCH(int, menus);
        QFETCH(QString, other);
        rz::test::XKeyTrail trail;
        rz::test::xType(keys);
        QVERIFY2(rz::test::xSettle(), qPrintable(trail.text()));
        QCOMPARE(window_->runs, runs);
        QCOMPARE(window_->menusShown, menus);
        QCOMPARE(window_->other->text(), other);
        // A menu still open here would go on taking the keyboard.
        QVERIFY(!QApplication::activePopupWidget());
    }

private:
    std::unique_ptr<LookupWindow> window_;
};

RZ_TEST_MAIN(tst_x_popup, TstXPopup)
#include "tst_x_popup.moc"
