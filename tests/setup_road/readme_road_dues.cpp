// The road through the joining fee and the dues of the club menu "B - Tabelas": each fee's amount,
// its instalments typed on the page "Pagamento", and the dues' schedule made by "Sócios".
#include <QTest>

#include "readme_road.h"

namespace rz::test::road {

// "J - Jóias": 25,00 in one instalment of 100% at 30 days; "K - Quotas": 10,00, issued on the
// first of each half-year and due at the month's end, then "Sócios".
void walkFees()
{
    mainMenu();
    // Enter after the amount goes on to the instalments' list, where Insert inserts; "Gravação !!!
    // Confirma ?" answered by Enter (Sim).
    QVERIFY2(walk(QStringLiteral("{Alt+B}j25,00\r{Ins}100\r30\r{Alt+G}\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_JOIAS", "JOIA_VALOR = 25");
    RZ_ROAD_STORED("CLB_JOIASPRESTACOES", "PREST_NRO = 1 AND PREST_PERC = 100 AND PREST_DIAS = 30");

    QVERIFY2(walk(QStringLiteral("{Alt+B}k10,00\r15\r{Ins}0101\r3101\r{Ins}0107\r3107\r{Alt+G}\r{Alt+S}{Wait}\r{Alt+T}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_QUOTAS", "QUOTA_VALOR = 10 AND QUOTA_DIASPAG_APOSVENC = 15");
    RZ_ROAD_STORED("CLB_QUOTASPRESTACOES", "PREST_NRO = 1 AND PREST_EMIS_DIAMES = '0101' AND PREST_VENC_DIAMES = '3101'");
    RZ_ROAD_STORED("CLB_QUOTASPRESTACOES", "PREST_NRO = 2 AND PREST_EMIS_DIAMES = '0107' AND PREST_VENC_DIAMES = '3107'");
}

// "A - Parâmetros Gerais": the member's name required (the screen opens on its box), and on the
// page "Recebimentos" (Ctrl+PgDn twice) the names of the receipt copies; closing saves them.
void walkMemberParameters()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+B}a{Space}{Ctrl+PgDn}{Ctrl+PgDn}Original\rDuplicado\r{Alt+T}")).isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_PARAMTABLES", "SOC_NOMESOCIO = 'S' AND RECIBO_VIA1 = 'Original' AND RECIBO_VIA2 = 'Duplicado' "
                                      "AND COALESCE(RECIBO_VIA3, '') = ''");
}

} // namespace rz::test::road
