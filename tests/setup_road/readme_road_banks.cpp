// The road through the banks of the club menu "B - Tabelas": the account kinds, a bank with its
// accounts, the cash box 900, and the kinds of bank movements.
#include <QTest>

#include "readme_road.h"

namespace rz::test::road {

// "L - Bancos": the account kinds "0" and "1" first, then bank 1 with its account "0",
// and the cash box 900; then "N - Tipos de Movimentos (Bancos)".
void walkBanks()
{
    mainMenu();
    // The page "B - Contas e Plafonds" (Alt+B) and its "..." (Alt+D, "Abertura de Tipos de Conta").
    QVERIFY2(walk(QStringLiteral("{Alt+B}l{Alt+B}{Alt+D}{Ins}0\rOrdem\r{Ins}1\rPrazo\r{Esc}{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("BANCOSTABSALDOS", "CLASSIF = '0' AND SALDO_DESCRI = 'Ordem'");
    RZ_ROAD_STORED("BANCOSTABSALDOS", "CLASSIF = '1' AND SALDO_DESCRI = 'Prazo'");

    // A bank: code, name, short name, the identification page, then Enter on its last field asks
    // to save it and opens its account "0"; Enter on the account's last field saves the account.
    // "Gravação !!! Confirma ?" answered by Enter (Sim).
    QVERIFY2(walk(QStringLiteral("{Alt+B}l{Ins}1\rBanco do Norte\rBN\rBraga Centro\rAv. Central, 10\r\r4700-123\r"
                                 "253100100\r\r\r\r\rAna Lima\rGerente\r912345678\rana@bn.pt\r003500000000000000000\r"
                                 "BNPTPTPL\r1000,00\r\r"
                                 "{Ins}900\rCaixa\rCX\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r150,00\r\r{Alt+T}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("BANCOS", "CODIGO = 1 AND NOME = 'Banco do Norte' AND SIGLA = 'BN' AND AGENCIA = 'Braga Centro' "
                             "AND MORADA1 = 'Av. Central, 10' AND CODPOSTAL = '4700-123' AND TELEFONE1 = '253100100'");
    RZ_ROAD_STORED("BANCOSSALDOS", "CODIGO = 1 AND CLASSIF = '0' AND GESTORCONTA = 'Ana Lima' AND CARGO = 'Gerente' "
                                   "AND TELEMOVEL = '912345678' AND EMAIL = 'ana@bn.pt' AND NIB = '003500000000000000000' "
                                   "AND SWIFT = 'BNPTPTPL' AND SALDO_INICIAL = 1000");
    RZ_ROAD_STORED("BANCOS", "CODIGO = 900 AND NOME = 'Caixa' AND SIGLA = 'CX'");
    RZ_ROAD_STORED("BANCOSSALDOS", "CODIGO = 900 AND CLASSIF = '0' AND SALDO_INICIAL = 150");

    // The kinds of bank movements: receipts, deposits and payments, on the accounts "0".
    QVERIFY2(walk(QStringLiteral("{Alt+B}n{Ins}REC\rRecebimentos\rReceb.\rR\r\r\r\r\r\r\r"
                                 "{Ins}DEP\rDepósitos\rDep.\rR\r\r\r\r\r\rS\r{Ins}PAG\rPagamentos\rPag.\rP\r\r\r\r\r\r\r{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("TESTIPOMOV", "CODIGO = 'REC' AND DESIGNACAO = 'Recebimentos' AND SIGLA = 'Receb.' AND TIPMOV = 'R' "
                                 "AND CLASSIF = '0' AND AFECTA_DEPOSITO = 'N'");
    RZ_ROAD_STORED("TESTIPOMOV", "CODIGO = 'DEP' AND DESIGNACAO = 'Depósitos' AND TIPMOV = 'R' AND CLASSIF = '0' "
                                 "AND AFECTA_DEPOSITO = 'S'");
    RZ_ROAD_STORED("TESTIPOMOV", "CODIGO = 'PAG' AND DESIGNACAO = 'Pagamentos' AND TIPMOV = 'P' AND CLASSIF = '0'");
}

} // namespace rz::test::road
