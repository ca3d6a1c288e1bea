// The road through the parameters of the commercial side and of the receipts: "Gest.Comercial"
// (Ctrl+2) switches to the commercial menu bar, Ctrl+1 back to the club's.
#include <QTest>

#include "readme_road.h"

namespace rz::test::road {


// Commercial menu "T - Tabelas", "A - Parâmetros Gerais": the current accounts' module and the
// banks' ticked, the prices' decimals, the gross profit's cost, the days of the notices.
void walkCommercialParameters()
{
    mainMenu();
    // The screen opens on its first box, "Stocks Prod. Acabados ?"; Tab runs through the boxes
    // and fields in their order.
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}a{Tab}{Space}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}2"
                                 "{Tab}{Tab}{Tab}1{Tab}30{Alt+G}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("PARGER", QStringLiteral("ANO = '%1' AND TESOURARIA = 'S' AND BANCOS = 'S' AND COALESCE(STOCKS, 'N') <> 'S' "
                                            "AND PRC_DECIMAIS = 2 AND TIPOCUSTO = '1' AND DIASCOB = 30")
                                 .arg(kRoadYear));
}

// Club menu "B - Tabelas", "M - Tipos de Recebimentos": cash and cheque, each a credit posting
// the bank movement "REC"; a receipt of each is printed.
void walkReceiptTypes()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+B}m{Ins}\rNumerário\rNUM\rC\rS\rD\rREC\r{Ins}\rCheque\rCHQ\rC\rS\rC\rREC\r{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("LIQDOCPARAM", "CODIGO = 1 AND CNTDESCRI = 'Numerário' AND SIGLA = 'NUM' AND DEBCRE = 'C' AND RECIBO = 'S' "
                                  "AND LETRA = 'N' AND TIPOPAG = 'D' AND TIPOMOV = 'REC'");
    RZ_ROAD_STORED("LIQDOCPARAM", "CODIGO = 2 AND CNTDESCRI = 'Cheque' AND SIGLA = 'CHQ' AND DEBCRE = 'C' AND RECIBO = 'S' "
                                  "AND TIPOPAG = 'C' AND TIPOMOV = 'REC'");
}

// Commercial menu "B - Bancos", "A - Parâmetros Gerais": the days of notice for held amounts and
// the movement type of deposits; closing saves them.
void walkTreasuryParameters()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+B}a5\rDEP\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("TESPARGER", "CODIGO = 1 AND NDIAS = 5 AND TIPOMOV = 'DEP'");
}

} // namespace rz::test::road
