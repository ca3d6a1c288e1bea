#pragma once
// The road of README.md's "Setting up a new club" walked by keys alone on an empty installation:
// what the steps of the road share. Each screen is opened from the main menu by its keys (Alt and
// the menu bar's letter, then the entry's letter), its values typed as one burst with the keys of
// its buttons and the answers of its questions, and closed by its keys; then its stored rows are
// compared with what was typed.
#include <QDate>
#include <QString>
#include <memory>

#include "platform/core/db.h"
#include "tests/support/club_sql.h"

namespace rz::shell {
class MainMenuScreen;
}

namespace rz::test::road {

// The day the road is walked: February, the first instalment of the dues already issued.
inline const QDate kRoadDay(2026, 2, 10);
inline const QString kRoadYear = QStringLiteral("2026");

// The main menu the supervisor signed in to; made by the first step that needs it.
shell::MainMenuScreen *mainMenu();
void closeMainMenu();

// Types `keys` (tests/support/keys.h: strokes) from the window in front, through the windows they
// open, and lets what they left for later run. Empty when every key was typed and no window was
// left open for want of keys; else what each key met.
QString walk(const QString &keys);
// What the keys of the last walk met, the last of them (a check that fails after it shows it).
QString lastTrail();

// A stored row the screen must have written, else the failure with the keys' trail.
#define RZ_ROAD_STORED(table, where) QVERIFY2(rz::test::road::rows(table, where) == 1, qPrintable(QStringLiteral("no row of %1 where %2\n%3").arg(table, where, rz::test::road::lastTrail())))

// Rows of `table` that meet `where`.
inline int rows(const QString &table, const QString &where = QStringLiteral("1 = 1"), const db::Params &p = {})
{
    return val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
}

// The steps, in the README's order.
void companyAndSignIn();
void memberTables();

} // namespace rz::test::road
