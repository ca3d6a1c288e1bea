#pragma once
// What the users program's screen tests share: the boxes a case types into, what a user has stored,
// the users' screen opened, a user inserted through it, and what each case starts from.
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>
#include <QColor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "fixtures.h"
#include "platform/core/dataset.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/login.h"
#include "shell/rules/rights.h"
#include "tests/support/test_db.h"
#include "tools/users/rules/grants.h"
#include "tools/users/rules/users.h"
#include "tools/users/rules/warehouse_grants.h"
#include "tools/users/screens/grants_listing.h"
#include "tools/users/screens/grants_screen.h"
#include "tools/users/screens/sign_in.h"
#include "tools/users/screens/users.h"
#include "tools/users/screens/users_menu.h"
#include "tools/users/screens/warehouse_grants.h"

using namespace rz;
using namespace rz::users;
using rz::test::addUser;
using rz::test::countOf;


namespace users_screens {

// The rows a grid of a screen shows, read through the grid's model.
inline Dataset *gridRows(QWidget &screen, const char *grid)
{
    auto *view = screen.findChild<QTableView *>(QLatin1String(grid));
    auto *model = view ? dynamic_cast<rz::ui::DatasetModel *>(view->model()) : nullptr;
    if (!model)
        qFatal("no grid %s over a dataset", grid);
    return model->dataset();
}

inline QLineEdit *box(QWidget *w, const char *name)
{
    auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(name));
    if (!e)
        qFatal("no box %s", name);
    return e;
}
// Focus into a box (leaving the one that has it, which runs that box's check).
inline void focusTo(QWidget *w)
{
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}
inline QString stored(const QString &code, const char *field)
{
    return db::scalar(db::general(), QStringLiteral("SELECT %1 FROM UTILIZADORES WHERE NRO = :U").arg(QLatin1String(field)),
                      {{":U", code}})
        .toString();
}

class UsersScreensCase {
protected:
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

    std::unique_ptr<UsersScreen> openUsers()
    {
        auto s = std::make_unique<UsersScreen>();
        s->show();
        if (!QTest::qWaitForWindowActive(s.get()))
            qWarning("users screen not active");
        return s;
    }
    QTableView *grid(QWidget *s) { return s->findChild<QTableView *>(QStringLiteral("DBGrid1")); }

    // Insert through the screen: code, name, password twice, back to the list (which writes).
    void insertUser(UsersScreen &s, const QString &code, const QString &pw1, const QString &pw2)
    {
        s.BotInserirClick();
        QVERIFY(!s.findChild<QPushButton *>(QStringLiteral("BotInserir"))->isEnabled());   // inserting
        box(&s, "Edit_UtilNro")->setText(code);
        focusTo(box(&s, "Edit_Nome"));
        box(&s, "Edit_Nome")->setText(QStringLiteral("Nome de ") + code);
        focusTo(box(&s, "Edit_Password"));
        box(&s, "Edit_Password")->setText(pw1);
        focusTo(box(&s, "Edit_Password2"));
        box(&s, "Edit_Password2")->setText(pw2);
        focusTo(box(&s, "Edit_Titulo"));
        focusTo(grid(&s));
    }

    void startCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        session::CodAplicacao = CodAplicacao;
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
    }
    void endCase()
    {
        msgs.reset();
        dbs.reset();
    }
    void startTest()
    {
        test::clearUsersAndGrants();
        msgs->script.clear();
        addUser(QStringLiteral("ANA"), QStringLiteral("ana"), true, QStringLiteral("Ana"));
    }
};

} // namespace users_screens
