#pragma once
// The road of README.md's "Setting up a new club" walked by keys alone on an empty installation:
// what the steps of the road share. Each screen is opened from the main menu by its keys (Alt and
// the menu bar's letter, then the entry's letter), its values typed as one burst with the keys of
// its buttons and the answers of its questions, and closed by its keys; then its stored rows are
// compared with what was typed. Offscreen the burst goes through key_burst.h; in real windows
// (tests/support/x_display.h) through the X server (x_walk.h).
#include <QApplication>
#include <QDate>
#include <QString>
#include <QTest>
#include <memory>

#include "platform/core/db.h"
#include "shell/screens/main_menu.h"
#include "tests/support/club_sql.h"
#include "tests/support/key_burst.h"
#include "tests/support/x_display.h"
#include "x_walk.h"

namespace rz::test::road {

// The day the road is walked: February, the first instalment of the dues already issued.
inline const QDate kRoadDay(2026, 2, 10);
inline const QString kRoadYear = QStringLiteral("2026");

// The main menu the supervisor signed in to; made by the first step that needs it, and put away.
inline std::unique_ptr<shell::MainMenuScreen> &theMainMenu()
{
    static std::unique_ptr<shell::MainMenuScreen> menu;
    return menu;
}
inline shell::MainMenuScreen *mainMenu()
{
    if (!theMainMenu()) {
        theMainMenu() = std::make_unique<shell::MainMenuScreen>();
        theMainMenu()->show();
        if (!QTest::qWaitForWindowActive(theMainMenu().get()))
            qWarning("the main menu never became the active window");
        settle();
    }
    return theMainMenu().get();
}
inline void closeMainMenu() { theMainMenu().reset(); }

// What the keys of the last walk met, the last of them (a check that fails after it shows it).
inline QString &lastTrail()
{
    static QString trail;
    return trail;
}

// Types `keys` (tests/support/keys.h: strokes) from the window in front, through the windows they
// open, and lets what they left for later run. Empty when every key was typed and no window was
// left open for want of keys; else what each key met.
inline QString walk(const QString &keys)
{
    if (realWindows()) {
        // Through the X server, as the keyboard sends them, the window manager giving the focus
        // (x_walk.h).
        XWalk x;
        const bool whole = x.type(keys);
        lastTrail() = x.trailText();
        if (!whole)
            for (const QString &line : x.trail.mid(qMax(0, int(x.trail.size()) - 48)))
                qWarning("%s", qPrintable(line));
        return whole ? QString() : lastTrail();
    }
    // A screen closed by a button's key a moment after the last key: the window under it is the
    // active one again, as the window system makes it.
    if (!QApplication::activeWindow() && theMainMenu()) {
        theMainMenu()->activateWindow();
        (void)QTest::qWaitForWindowActive(theMainMenu().get());
    }
    KeyBurst burst;
    const bool typed = burst.type(keys);
    settle();
    lastTrail() = burst.trailText();
    const bool whole = typed && burst.stuck == 0 && burst.missed == 0;
    if (!whole) {
        // A test's message keeps only its first lines: the whole of the trail goes to the log.
        for (const QString &line : burst.trail.mid(qMax(0, int(burst.trail.size()) - 48)))
            qWarning("%s", qPrintable(line));
    }
    return whole ? QString() : lastTrail();
}

// A stored row the screen must have written, else the failure with the keys' trail.
#define RZ_ROAD_STORED(table, where) QVERIFY2(rz::test::road::rows(table, where) == 1, qPrintable(QStringLiteral("no row of %1 where %2\n%3").arg(table, where, rz::test::road::lastTrail())))

// The same with bound values (dates, amounts typed in the where's placeholders).
#define RZ_ROAD_STORED_WITH(table, where, params) QVERIFY2(rz::test::road::rows(table, where, params) == 1, qPrintable(QStringLiteral("no row of %1 where %2\n%3").arg(table, where, rz::test::road::lastTrail())))

// Rows of `table` that meet `where`.
inline int rows(const QString &table, const QString &where = QStringLiteral("1 = 1"), const db::Params &p = {})
{
    return val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
}

// The steps, in the README's order.
void walkCompanyAndSignIn();
void walkMemberTables();
void walkFees();
void walkMemberParameters();
void walkBanks();
void walkCommercialParameters();
void walkReceiptTypes();
void walkTreasuryParameters();
void walkPartyAndArticleTables();
void walkCustomers();
void walkSuppliers();
void walkArticles();
void walkDocumentTypes();
void walkPaymentTypes();
void walkCustomerAccountParameters();
void walkSupplierAccountParameters();
void walkCustomerReceiptTypes();
void walkMemberAdmitted();
void walkDuesLaunch();
void walkMemberReceipt();
void walkStockTables();
void walkStockParameters();
void walkWarehouseGrant();
void walkInvoice();
void walkCreditNote();
void walkDeliveryNote();
void walkCustomerReceipts();
void walkCustomerAdvance();
void walkSupplierDocument();
void walkSupplierAdvice();
void walkDebitNotice();
void walkReconciliation();
void walkMemberBillingJournal();
void walkMemberReceiptsJournal();
void walkSalesJournal();
void walkSaft();
void walkBackupAndRestore();

// An amount read back, in whole cents (none: 0).
inline qint64 cents(const QVariant &v) { return qRound64(v.toDouble() * 100); }

// The final consumer's ageing row (CLIVALCOB) as a full recomputation from his current account
// gives it: the sum of its buckets is what his open documents still owe, signed.
void checkCustomerAgeing();

} // namespace rz::test::road
