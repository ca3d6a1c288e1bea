// The road through the current accounts of the commercial menu, "C - C/Correntes" (which document
// type each sales document and notice posts as, for the customers and for the suppliers), the
// customers' receipt types, and the first member admitted with his spouse.
#include <QMenuBar>
#include <QTest>

#include "readme_road.h"

namespace rz::test::road {

// "1 - Clientes", "A - Parâmetros Gerais": the screen opens on the date of the last balance
// update (the working day); Enter runs on to the interval's days, the invoicing's integration
// and the document types: invoices and debit notices as 1 "Factura", credit notes and credit
// notices as 2 "N/Credito", posting notes as 1, advances as 3 "Recibo"; then the receipts'
// copies. Enter goes on round the form, past the date it opened on, and never closes it: only
// "Terminar" (Alt+T) does, saving the year's row. An Enter typed after the close runs nothing on
// the main menu: its commercial menu bar stays.
void walkCustomerAccountParameters()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+C}1a\r\rS\r1\r2\r1\r2\r1\r3\rOriginal\rDuplicado\r") + QString(40, QLatin1Char('\r'))
                  + QStringLiteral("{Alt+T}\r"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    QVERIFY2(mainMenu()->MenuGestCom->isVisible() && !mainMenu()->MenuRudezo->isVisible(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("GTSPARGER", QStringLiteral("ANO = '%1' AND INTEGRAFACTURACAO = 'S' AND DESCFACTURA = 1 AND DESCNCREDITO = 2 "
                                               "AND DESCAVDEBITO = 1 AND DESCAVCREDITO = 2 AND DESCNOTLAN = 1 AND DESCADIANT = 3 "
                                               "AND DIASACT = 1 AND VIARECIBO1 = 'Original' AND VIARECIBO2 = 'Duplicado'")
                                    .arg(kRoadYear));
}

// "2 - Fornecedores", "A - Parâmetros Gerais": the screen opens on the treasury forecasts' type,
// left empty (none); the supplier's invoice as 1, advances as 3, posting notes as 1, no debit
// notes, credit notes as 2; the payment notices' first copy.
void walkSupplierAccountParameters()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+C}2a\r1\r3\r1\r\r2\rOriginal\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("GTSFRNPARGER", QStringLiteral("ANO = '%1' AND DESCPREVISAO = 0 AND DESCFACTURA = 1 AND DESCADIANT = 3 "
                                                  "AND DESCNOTLAN = 1 AND DESCAVDEBITO = 0 AND DESCAVCREDITO = 2 "
                                                  "AND VIAAVISOPAG1 = 'Original'")
                                       .arg(kRoadYear));
}

// Commercial menu "T - Tabelas", "K - Tipos de Recebimentos": the customers' receipts share the
// members' types (the club menu's "M - Tipos de Recebimentos"); a transfer is added, code 3
// proposed after cash and cheque.
void walkCustomerReceiptTypes()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}k{Ins}\rTransferenc.\rTRF\rC\rS\rT\rREC\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("LIQDOCPARAM", "CODIGO = 3 AND CNTDESCRI = 'Transferenc.' AND SIGLA = 'TRF' AND DEBCRE = 'C' AND RECIBO = 'S' "
                                  "AND TIPOPAG = 'T' AND TIPOMOV = 'REC'");
    QCOMPARE(rows("LIQDOCPARAM"), 3);
}

// Club menu "U - Fichas de Sócios", "O - Ficha de Sócio": "Inserir" proposes number 1; the
// name, the family name, the address, the admission on the working day by proposal, category 1
// "EF" (it pays the joining fee). Ctrl+PgDn saves him and opens the joining fee's window: Enter
// leaves its issue date, "Confirma ?" answered Sim by Enter, "Confirmar" (Alt+C) closes it. The
// next Ctrl+PgDn opens the family page, where "Inserir" takes his spouse in one burst: her
// admission typed over the one proposed, "Confirma Data de Admissão ?" answered Sim by the Enter
// typed ahead for it, and the row saved by the Enter after her last note.
void walkMemberAdmitted()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+U}o{Alt+I}\rJOAO SILVA\rSILVA\rRUA DO CLUBE, 2\r\r4700-123\r\r\r\r\r10022026\rPR\r\rEF\r"
                                 "{Ctrl+PgDn}\r\r{Alt+C}{Ctrl+PgDn}{Alt+I}C\rMARIA SILVA\r02031990\rPROFESSORA\r\r\rF\rBRAGA\rPT\r\r\rSC\r"
                                 "10022026\r\r01022026\r\r\r\r\r{Alt+T}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_SOCIOS", "CODIGO = 1 AND NOMESOCIO = 'JOAO SILVA' AND APELIDOFAMILIAR = 'SILVA' AND MORADA = 'RUA DO CLUBE, 2' "
                                 "AND CODPOSTAL = '4700-123' AND CATEGORIA = 'EF' AND MODOADMISSAO = 'PR'");
    RZ_ROAD_STORED("CLB_CLICOBMAS", "SOCIONRO = 1 AND TIPDOC = 'Joia' AND VALDOC = 25");
    RZ_ROAD_STORED_WITH("CLB_SOCIOSDET", "CODIGO = 1 AND TIPO = 'C' AND NOME = 'MARIA SILVA' AND PROFISSAO = 'PROFESSORA' AND SEXO = 'F' "
                                         "AND NATURALDE = 'BRAGA' AND PAIS = 'PT' AND SITUACAO = 'SC' AND DATA_ADMISSAO = :A",
                        (db::Params{{":A", QDate(2026, 2, 1)}}));
}

// Club menu "C/Correntes", "A - Lançamento automático de  Quotas": the date of the instalment due
// shown, Enter and "Confirma ?" answered Sim by Enter launch the member's first half-year: one
// document of half the year's 10,00.
void walkDuesLaunch()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+1}{Alt+C}a\r\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLB_CLICOBMAS", "SOCIONRO = 1 AND TIPDOC = 'Quota' AND VALDOC = 5");
    QCOMPARE(rows("CLB_CLICOBMAS", "TIPDOC = 'Quota'"), 1);
}

} // namespace rz::test::road
