// The road through the commercial tables the customers, suppliers and articles look up: the
// classifications and payment conditions under "B - Tabelas para Terceiros", the families and the
// VAT rates under "C - Tabelas para Artigos" (commercial menu "T - Tabelas"); then the customers.
#include <QTest>

#include "readme_road.h"

namespace rz::test::road {

void walkPartyAndArticleTables()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}ba{Ins}1\rGER\rGeral\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLASCLI", "CODIGO = 1 AND SIGLA = 'GER' AND DESIGNACAO = 'Geral'");
    QVERIFY2(walk(QStringLiteral("{Alt+T}bb{Ins}1\rGER\rGeral\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLASFRN", "CODIGO = 1 AND SIGLA = 'GER' AND DESIGNACAO = 'Geral'");
    // Prompt payment, and 30 days with a 2% discount.
    QVERIFY2(walk(QStringLiteral("{Alt+T}bc{Ins}1\r0\r\rPronto Pagamento\r0\r{Ins}2\r30\r\r30 Dias\r2\r{Esc}")).isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CNDPGT", "CODIGO = 1 AND NRDIAS = 0 AND TIPDOC = 'C' AND DESCRI = 'Pronto Pagamento' AND PRCDESC = 0");
    RZ_ROAD_STORED("CNDPGT", "CODIGO = 2 AND NRDIAS = 30 AND TIPDOC = 'C' AND DESCRI = '30 Dias' AND PRCDESC = 2");

    QVERIFY2(walk(QStringLiteral("{Alt+T}cd{Ins}BEBIDAS\r{Ins}LIVROS\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("FAMILIAS", "FAMILIA = 'BEBIDAS'");
    RZ_ROAD_STORED("FAMILIAS", "FAMILIA = 'LIVROS'");
    // The normal rate, and an exempt one: rate 0 makes it "ISE" and asks for its legal precept.
    QVERIFY2(walk(QStringLiteral("{Alt+T}cc{Ins}1\r23\rNOR\rN\rPT\r\r{Ins}2\r0\r\rN\rPT\r\rArtigo 9.º do CIVA\r{Esc}")).isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("IVA", "CODIGO = 1 AND PRCIVA = 23 AND TIPO = 'NOR' AND MERCADO = 'N' AND PAIS = 'Portugal' "
                          "AND COALESCE(PRECEITO, '') = ''");
    RZ_ROAD_STORED("IVA", "CODIGO = 2 AND PRCIVA = 0 AND TIPO = 'ISE' AND MERCADO = 'N' AND PAIS = 'Portugal' "
                          "AND PRECEITO = 'Artigo 9.º do CIVA'");
}

// Commercial menu "T - Tabelas", "D - Clientes": the final consumer, kept for the sales to someone
// who gives no tax number (999999990, country "PT" taken from the number), classification 1 and
// prompt payment.
void walkCustomers()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}d{Ins}1\rConsumidor Final\rCF\rRua do Comércio, 2\r\r4700-123\r1\r\r\r\r\r\r\r"
                                 "999999990\r\r1\rN\rN\r1\r\r\r{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLIENTES", "CODIGO = 1 AND NOME = 'Consumidor Final' AND SIGLA = 'CF' AND MORADA1 = 'Rua do Comércio, 2' "
                               "AND CODPOSTAL = '4700-123' AND CLASCLI = 1 AND NIF = '999999990' AND SIGLANIF = 'PT' AND CODPRC = '1' "
                               "AND IMPPRC = 'N' AND ISEIVA = 'N' AND CNDPGT = 1");
}

// "E - Fornecedores": a supplier paid at 30 days.
void walkSuppliers()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}e{Ins}1\rDistribuidora do Minho, Lda\rDM\rZona Industrial, 5\r\r4700-123\r1\r"
                                 "Rui Costa\r253200200\r\r\r\r\r501234560\rN\r2\r\r\r{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("FORNECEDORES", "CODIGO = 1 AND NOME = 'Distribuidora do Minho, Lda' AND SIGLA = 'DM' AND CODPOSTAL = '4700-123' "
                                   "AND CLASFRN = 1 AND CONTACTO = 'Rui Costa' AND TELEFONE = '253200200' AND NIF = '501234560' "
                                   "AND SIGLANIF = 'PT' AND ISEIVA = 'N' AND CNDPGT = 2");
}

// "G - Artigos": water at 1,00 before VAT (the normal rate) and a book at 10,00, exempt; their
// sub-families and classifications left empty, the other prices and the stock levels too.
void walkArticles()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}g{Alt+I}AGUA\rAgua 0,5 l\r\r\rUN\r\r\r\rBEBIDAS\r\r\r1\r1,00\r"
                                 "\r\r\r\r\r\r\r\r\r\r\r"
                                 "{Alt+I}LIVRO\rLivro do Clube\r\r\rUN\r\r\r\rLIVROS\r\r\r2\r10,00\r"
                                 "\r\r\r\r\r\r\r\r\r\r\r{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("ARTIGOSCLS", "CODIGO = 'AGUA' AND DESIGNACAO = 'Agua 0,5 l' AND UNVENDA = 'UN' AND FAMILIA = 'BEBIDAS' "
                                 "AND CODIVA = 1 AND PRECO1 = 1");
    RZ_ROAD_STORED("ARTIGOSCLS", "CODIGO = 'LIVRO' AND DESIGNACAO = 'Livro do Clube' AND UNVENDA = 'UN' AND FAMILIA = 'LIVROS' "
                                 "AND CODIVA = 2 AND PRECO1 = 10");
}

// "I - TP. Documentos, Clientes" and "j - TP. Documentos, Fornecedores": the invoice, the credit
// note and the receipt of the current accounts.
void walkDocumentTypes()
{
    mainMenu();
    const QString types = QStringLiteral("{Ins}1\rFactura\rFT\rD\rS\rS\r{Ins}2\rN/Credito\rNC\rC\rN\rN\r{Ins}3\rRecibo\rRC\rC\rN\rN\r{Esc}");
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}i") + types).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CCDOCPARAM", "CODIGO = 1 AND CNTDESCRI = 'Factura' AND CNTSIGLA = 'FT' AND DEBCRE = 'D' AND DATAVENC = 'S' "
                                 "AND DESCONTO = 'S'");
    RZ_ROAD_STORED("CCDOCPARAM", "CODIGO = 2 AND CNTDESCRI = 'N/Credito' AND CNTSIGLA = 'NC' AND DEBCRE = 'C' AND DATAVENC = 'N'");
    RZ_ROAD_STORED("CCDOCPARAM", "CODIGO = 3 AND CNTDESCRI = 'Recibo' AND CNTSIGLA = 'RC' AND DEBCRE = 'C'");
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}j") + types).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("FCDOCPARAM", "CODIGO = 1 AND CNTDESCRI = 'Factura' AND CNTSIGLA = 'FT' AND DEBCRE = 'D'");
    RZ_ROAD_STORED("FCDOCPARAM", "CODIGO = 3 AND CNTDESCRI = 'Recibo' AND CNTSIGLA = 'RC' AND DEBCRE = 'C'");
}

// "L - Tipos de Pagamentos": the suppliers' transfer, posting the bank movement "PAG".
void walkPaymentTypes()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}l{Ins}\rTransferenc.\rTRF\rD\rT\rPAG\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("FLIQDOCPARAM", "CODIGO = 201 AND CNTDESCRI = 'Transferenc.' AND SIGLA = 'TRF' AND DEBCRE = 'D' AND TIPOPAG = 'T' "
                                   "AND TIPOMOV = 'PAG'");
}

} // namespace rz::test::road
