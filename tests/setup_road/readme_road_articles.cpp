// The road through the commercial tables the customers, suppliers and articles look up: the
// classifications and payment conditions under "B - Tabelas para Terceiros", the families and the
// VAT rates under "C - Tabelas para Artigos" (commercial menu "T - Tabelas").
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

} // namespace rz::test::road
