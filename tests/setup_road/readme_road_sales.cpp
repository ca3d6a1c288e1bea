// The road's first takings: the member's dues paid at the office, in the club menu's current
// accounts.
#include <QTest>

#include "readme_road.h"

namespace rz::test::road {

// Club menu "C/Correntes", "F - Recebimentos": the working day proposed, member 1, the receipt
// number proposed, paid in cash (type 1 "Numerário"): no document number, its dates left, the
// total 5,00, the cash box 900 proposed; Insert on the grid pays the dues document its 5,00 by
// proposal, and the whole total spread closes the receipt.
void walkMemberReceipt()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+C}f\r1\r\r1\r\r\r\r5,00\r\r{Ins}\r\r{Wait}{Esc}{Wait}{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    // The receipt, in the cash box with its treasury side, numbered by proposal (the year and its
    // first number); its preview closed by Esc, it stays unprinted.
    RZ_ROAD_STORED("CLB_CLICOBREC", QStringLiteral("RECIBO = %1 AND SOCIONRO = 1 AND VALTOT = 5 AND TIPDOCLIQ = 1 AND TIPOPAG = 'D' "
                                                   "AND BANCO = 900 AND COALESCE(NRODEPOSITO, 0) = 0 AND TESDOCNRO > 0 AND PRINTE = 'N'")
                                        .arg(kRoadYear + QStringLiteral("0001")));
    // The dues document paid in full, by one line of the receipt.
    RZ_ROAD_STORED("CLB_CLICOBMAS", "SOCIONRO = 1 AND TIPDOC = 'Quota' AND VALDOC = 5 AND TOTPAG = 'S'");
    RZ_ROAD_STORED("CLB_CLICOBDET", QStringLiteral("SOCIONRO = 1 AND TIPDOC = 'Quota' AND VALPAG = 5 AND TIPDOCLIQ = 1 AND RECIBONRO = %1")
                                        .arg(kRoadYear + QStringLiteral("0001")));
    QCOMPARE(rows("CLB_CLICOBDET"), 1);
    QCOMPARE(rows("CLB_CLICOBREC"), 1);
}

} // namespace rz::test::road
