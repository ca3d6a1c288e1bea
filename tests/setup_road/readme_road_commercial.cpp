// The road through the commercial side's parameters and tables: "Gest.Comercial" (Ctrl+2) switches
// to the commercial menu bar, Ctrl+1 back to the club's.
#include <QTest>

#include <QMenuBar>

#include "readme_road.h"
#include "shell/rules/menu_entries.h"

namespace rz::test::road {

namespace {
// "Gest.Comercial" (Ctrl+2) or the club's button (Ctrl+1): the menu bar shown after it.
// ROAD-WORKAROUND item 9: the switch's key clicks its button a moment later, and the keys typed
// after it go to the menu bar shown before; the switch is typed on its own and waited for.
void switchBar(bool commercial)
{
    (void)walk(commercial ? QStringLiteral("{Ctrl+2}") : QStringLiteral("{Ctrl+1}"));
    auto *bar = mainMenu()->findChild<QMenuBar *>(QLatin1String(commercial ? shell::menu::kCommercialBar : shell::menu::kClubBar));
    QVERIFY(bar);
    QVERIFY(QTest::qWaitFor([bar] { return bar->isVisible(); }, 5000));
}
} // namespace

// Commercial menu "T - Tabelas", "A - Parâmetros Gerais": the current accounts' module and the
// banks' ticked, the prices' decimals, the gross profit's cost, the days of the notices.
void walkCommercialParameters()
{
    mainMenu();
    // ROAD-WORKAROUND item 5: the screen opens on its tab bar, not on its first box; Tab runs from
    // there through the boxes and fields in their order.
    switchBar(true);
    QVERIFY2(walk(QStringLiteral("{Alt+T}a{Tab}{Tab}{Space}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}2"
                                 "{Tab}{Tab}{Tab}1{Tab}30{Alt+G}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("PARGER", QStringLiteral("ANO = '%1' AND TESOURARIA = 'S' AND BANCOS = 'S' AND COALESCE(STOCKS, 'N') <> 'S' "
                                            "AND PRC_DECIMAIS = 2 AND TIPOCUSTO = '1' AND DIASCOB = 30")
                                 .arg(kRoadYear));
    switchBar(false);
}

} // namespace rz::test::road
