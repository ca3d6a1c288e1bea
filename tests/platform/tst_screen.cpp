#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/ui/screen.h"
#include "tests/support/testdb.h"

using namespace rz;

namespace {
class Probe : public ui::Screen {
public:
    QStringList calls;
    QLineEdit *code = new QLineEdit(this);
    QLineEdit *name = new QLineEdit(this);
    QCheckBox *flag = new QCheckBox(QStringLiteral("Limite?"), this);
    QPushButton *cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    Probe()
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(code);
        l->addWidget(name);
        l->addWidget(flag);
        l->addWidget(cancel);
        skipChecksOnFocus(cancel);
        addFieldCheck(code, [this] {
            return code->text().toInt() > 0 ? QString() : QStringLiteral("Codigo Inválido ... <Enter>");
        });
    }

protected:
    void setLanguage() override { calls << "language"; }
    void readGrants() override { calls << "grants"; }
    void openDatasets() override { calls << "open"; }
    void enableEvents() override { calls << "enable"; ui::Screen::enableEvents(); }
    void disableEvents() override { calls << "disable"; ui::Screen::disableEvents(); }
    void closeDatasets() override { calls << "close"; }
};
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
        QTest::qWait(20);
        QVERIFY(msgs.script.shown.size() <= 2);
        // Moving to a button that skips checks (Cancel) does not check the field.
        msgs.script.clear();
        p.cancel->setFocus(Qt::TabFocusReason);
        QVERIFY(msgs.script.shown.isEmpty());
    }
};

QTEST_MAIN(TstScreen)
#include "tst_screen.moc"
