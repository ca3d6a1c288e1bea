#pragma once
// A test program over reference-table screens: fresh databases and scripted messages for the
// whole program, the screen under test and the moves a user makes on it. A test class derives
// from QObject first, then from this.
#include <QTableView>
#include <memory>

#include "common/tables/screens/reference_table_screen.h"
#include "platform/core/i18n.h"
#include "tests/support/keys.h"
#include "tests/support/test_db.h"

namespace rz::test {

class RefTableScreens {
protected:
    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<ScriptedMessages> msgs;
    std::unique_ptr<tables::RefTableScreen> screen;

    // initTestCase and cleanupTestCase.
    void startProgram()
    {
        dbs = std::make_unique<TestDatabases>();
        msgs = std::make_unique<ScriptedMessages>();
    }
    void endProgram()
    {
        screen.reset();
        msgs.reset();
        dbs.reset();
    }
    // Before each case: no screen, no messages, the texts in Portuguese.
    void startCase()
    {
        screen.reset();
        msgs->script.clear();
        i18n::setLanguage(0);
    }

    // Takes the screen, shows it and waits until it is drawn.
    void openScreen(tables::RefTableScreen *s)
    {
        screen.reset(s);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        settle();
    }
    void typeInto(QWidget *w, const QString &text) { type(w, text); }
    QLineEdit *edit(const QString &field) { return screen->lineEdit(field); }
    // The focus back on the list (the resting place: a change is checked and saved).
    void backToList()
    {
        screen->grid()->setFocus();
        settle();
    }
};

} // namespace rz::test
