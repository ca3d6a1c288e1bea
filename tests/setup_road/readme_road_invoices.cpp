// The road's sales from the commercial menu "F - Facturação": an invoice to the final consumer
// with a discounted line and an exempt one, a credit note of part of it, and a delivery note.
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"

namespace rz::test::road {

namespace {

// The first document of its type in the user's series 1 this year: the year and 00001.
QString firstNumber() { return kRoadYear + QStringLiteral("00001"); }

// Enter on the customer's number and through his particulars, the conditions of the sale and the
// delivery (the header's three pages) to the lines.
QString throughTheHeader() { return QString(24, QLatin1Char('\r')); }

// The stored header of sales document `tipdoc` 1/`docnro` as a full recomputation from its lines
// and VAT rows gives it: the goods the lines' gross values, the base their net values and the sum
// of the VAT rows' bases, the VAT the VAT rows' sum, the total the goods less the discount plus
// the VAT; and its row in the customer's account (`account`, `debcre`) carries that total.
void checkDocumentTotals(const QString &tipdoc, const QString &docnro, const QString &account, const QString &debcre)
{
    const db::Params key{{QStringLiteral(":T"), tipdoc}, {QStringLiteral(":N"), docnro}};
    const QString where = QStringLiteral(" WHERE TIPDOC = :T AND SERIE = 1 AND DOCNRO = :N");
    const auto header = [&](const char *column) { return cents(val(QStringLiteral("SELECT %1 FROM FACMOVIM").arg(QLatin1String(column)) + where, key)); };
    const auto lines = [&](const char *sum) {
        return cents(val(QStringLiteral("SELECT SUM(%1) FROM FACMOVDET").arg(QLatin1String(sum)) + where + QStringLiteral(" AND CANC <> 'S'"), key));
    };
    QCOMPARE(header("VALMERC"), lines("VALILIQUIDO"));
    QCOMPARE(header("VALDESC"), lines("VALILIQUIDO - VALLIQUIDO"));
    QCOMPARE(header("VALINCID"), lines("VALLIQUIDO"));
    QCOMPARE(header("VALINCID"), cents(val(QStringLiteral("SELECT SUM(VALINCID) FROM FACMOVIMIVADET") + where, key)));
    QCOMPARE(header("VALIVA"), cents(val(QStringLiteral("SELECT SUM(VALTOTIVA) FROM FACMOVIMIVADET") + where, key)));
    QCOMPARE(header("VALTOT"), header("VALMERC") - header("VALDESC") + header("VALIVA"));
    QCOMPARE(cents(val(QStringLiteral("SELECT VALDOC FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = :A AND SERIE = 1 AND DOCNRO = :N "
                                      "AND DEBCRE = :D"),
                       {key[1], {QStringLiteral(":A"), account}, {QStringLiteral(":D"), debcre}})),
             header("VALTOT"));
    checkCustomerAgeing();
}

// The article's stock after its last movement as a full recomputation from its movements gives
// it: what came in less what went out.
void checkStock(const char *artigo)
{
    const db::Params a{{QStringLiteral(":A"), QLatin1String(artigo)}};
    QCOMPARE(val("SELECT EXIQTD FROM STKMOV WHERE ARTNRO = :A AND SEQNRO = (SELECT MAX(SEQNRO) FROM STKMOV WHERE ARTNRO = :A)", a).toDouble(),
             val("SELECT SUM(CASE WHEN STKENTSAI = 'E' THEN QUANTIDADE ELSE -QUANTIDADE END) FROM STKMOV WHERE ARTNRO = :A", a).toDouble());
}

} // namespace

void checkCustomerAgeing()
{
    QCOMPARE(cents(val("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLIVALCOB WHERE CODIGO = 1")),
             cents(val("SELECT SUM(SVALAPAGAR_N) FROM CLICOBMAS WHERE CLIENTE = 1 AND TOTPAG <> 'S'")));
}

// "A - Facturacao": "FACTURA" proposed, Enter takes the number proposed and the working day; the
// customer 1, his particulars, conditions and delivery left as they come (Enter through the three
// pages leads to the lines); Insert begins a line: 10 waters at 1,00 less 10% (9,00, VAT 23%
// 2,07) and the club's book at 10,00, exempt, each saved by Enter on its price ("Gravação"
// answered Sim by Enter); "Fechar" (Alt+F) closes the invoice, 21,07, its issue declined ("n"), and
// Esc the screen.
void walkInvoice()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+F}a\r\r\r1") + throughTheHeader()
                  + QStringLiteral("{Ins}\rAGUA\r\r\r10\r\r\r10\r\r\r"
                                 "{Ins}\rLIVRO\r\r\r1\r\r\r\r\r\r{Alt+F}n{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    const db::Params day{{QStringLiteral(":D"), session::DataTrabalho}};
    QVERIFY2(rows(QStringLiteral("FACMOVIM"),
                  QStringLiteral("TIPDOC = '1' AND SERIE = 1 AND DOCNRO = %1 AND CLINRO = 1 AND NIF = '999999990' AND DATEMI = :D "
                                 "AND CNDPGT = 1 AND ISEIVA = 'N' AND CANC = 'N' AND VALMERC = 20 AND VALDESC = 1 AND VALINCID = 19 "
                                 "AND VALISENTO = 0 AND VALIVA = 2.07 AND VALTOT = 21.07 AND ACTCOB = 'S' AND STKDOCNRO > 0")
                      .arg(firstNumber()),
                  day)
                 == 1,
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("FACMOVDET", QStringLiteral("TIPDOC = '1' AND DOCNRO = %1 AND DETAIL = 1 AND ARTIGO = 'AGUA' AND ARMAZEM = 1 "
                                               "AND QUANTID = 10 AND PRECOVENDA = 1 AND PRCDESC = 10 AND VALILIQUIDO = 10 "
                                               "AND VALLIQUIDO = 9 AND CODIVA = 1 AND PRCIVA = 23")
                                    .arg(firstNumber()));
    RZ_ROAD_STORED("FACMOVDET", QStringLiteral("TIPDOC = '1' AND DOCNRO = %1 AND DETAIL = 2 AND ARTIGO = 'LIVRO' AND ARMAZEM = 1 "
                                               "AND QUANTID = 1 AND PRECOVENDA = 10 AND PRCDESC = 0 AND VALLIQUIDO = 10 "
                                               "AND CODIVA = 2 AND PRCIVA = 0")
                                    .arg(firstNumber()));
    QCOMPARE(rows(QStringLiteral("FACMOVDET"), QStringLiteral("TIPDOC = '1' AND DOCNRO = %1").arg(firstNumber())), 2);
    // The VAT analysis: 9,00 at 23% (2,07) and 10,00 exempt.
    RZ_ROAD_STORED("FACMOVIMIVADET", QStringLiteral("TIPDOC = '1' AND DOCNRO = %1 AND CODIVA = 1 AND VALINCID = 9 AND VALTOTIVA = 2.07")
                                         .arg(firstNumber()));
    RZ_ROAD_STORED("FACMOVIMIVADET", QStringLiteral("TIPDOC = '1' AND DOCNRO = %1 AND CODIVA = 2 AND VALINCID = 10 AND VALTOTIVA = 0")
                                         .arg(firstNumber()));
    checkDocumentTotals(QStringLiteral("1"), firstNumber(), QStringLiteral("1"), QStringLiteral("D"));
    // The customer's account: the invoice as "FT", owed in full, due at once (prompt payment).
    QVERIFY(rows(QStringLiteral("CLICOBMAS"),
                 QStringLiteral("CLIENTE = 1 AND TIPDOC = '1' AND DOCNRO = %1 AND CNTSIGLA = 'FT' AND DATEMI = :D AND DATVENC = :D "
                                "AND VALDOC = 21.07 AND VALAPAGAR_N = 21.07 AND TOTPAG = 'N'")
                     .arg(firstNumber()),
                 day)
            == 1);
    // The stock: both articles out of warehouse 1 by the sale (transaction 1).
    for (const auto &[artigo, quantidade] : {std::pair{"AGUA", 10}, std::pair{"LIVRO", 1}})
        RZ_ROAD_STORED("STKMOV", QStringLiteral("ARTNRO = '%1' AND QUANTIDADE = %2 AND TRSCOD = 1 AND STKENTSAI = 'S' AND ARMNRO_1 = 1 "
                                                "AND DOCAUXTIPDOC = '1' AND DOCAUXDOCNRO = %3 AND CLINRO = 1 AND UTIL = 'SUPER'")
                                     .arg(QLatin1String(artigo))
                                     .arg(quantidade)
                                     .arg(firstNumber()));
    checkStock("AGUA");
    checkStock("LIVRO");
}

// The same screen, "N/ CRÉDITO" chosen by its letter: 2 of the waters come back, at the invoice's
// price and discount (1,80, VAT 0,41); closed (its issue declined), 2,21 to the customer's credit.
void walkCreditNote()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+F}aN\r\r\r1") + throughTheHeader()
                  + QStringLiteral("{Ins}\rAGUA\r\r\r2\r\r\r10\r\r\r{Alt+F}n{Esc}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("FACMOVIM", QStringLiteral("TIPDOC = '3' AND SERIE = 1 AND DOCNRO = %1 AND CLINRO = 1 AND VALMERC = 2 "
                                              "AND VALDESC = 0.2 AND VALINCID = 1.8 AND VALIVA = 0.41 AND VALTOT = 2.21")
                                   .arg(firstNumber()));
    RZ_ROAD_STORED("FACMOVDET", QStringLiteral("TIPDOC = '3' AND DOCNRO = %1 AND DETAIL = 1 AND ARTIGO = 'AGUA' AND ARMAZEM = 1 "
                                               "AND QUANTID = 2 AND PRECOVENDA = 1 AND PRCDESC = 10 AND VALLIQUIDO = 1.8 AND CODIVA = 1")
                                    .arg(firstNumber()));
    QCOMPARE(rows(QStringLiteral("FACMOVDET"), QStringLiteral("TIPDOC = '3' AND DOCNRO = %1").arg(firstNumber())), 1);
    checkDocumentTotals(QStringLiteral("3"), firstNumber(), QStringLiteral("2"), QStringLiteral("C"));
    // To the customer's credit as "NC"; the invoice still owed in full beside it.
    RZ_ROAD_STORED("CLICOBMAS", QStringLiteral("CLIENTE = 1 AND TIPDOC = 2 AND DOCNRO = %1 AND CNTSIGLA = 'NC' AND VALDOC = 2.21 "
                                               "AND SVALAPAGAR_N = -2.21 AND TOTPAG = 'N'")
                                    .arg(firstNumber()));
    RZ_ROAD_STORED("CLICOBMAS", QStringLiteral("CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = %1 AND VALAPAGAR_N = 21.07").arg(firstNumber()));
    // The waters back into warehouse 1 by the return (transaction 2).
    RZ_ROAD_STORED("STKMOV", QStringLiteral("ARTNRO = 'AGUA' AND QUANTIDADE = 2 AND TRSCOD = 2 AND STKENTSAI = 'E' AND ARMNRO_1 = 1 "
                                            "AND DOCAUXTIPDOC = '3' AND DOCAUXDOCNRO = %1")
                                 .arg(firstNumber()));
    checkStock("AGUA");
}

// "G - Elaboração de Guias de Remessa": "GUIA DE REMESSA" and the working day proposed; the
// customer 1 and Enter through his particulars and the delivery conditions to the lines; Insert
// begins a line: 3 waters from warehouse 1, saved by Enter on its last field ("GRAVAÇÃO !!!
// Confirma ?" answered Sim by Enter); "Fech" (Alt+F) closes the note, its issue declined ("n"),
// and "Terminar" (Alt+T) the screen. The stock moves; the account does not.
void walkDeliveryNote()
{
    mainMenu();
    const int accountRows = rows(QStringLiteral("CLICOBMAS"), QStringLiteral("CLIENTE = 1"));
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+F}g\r\r1") + QString(21, QLatin1Char('\r'))
                  + QStringLiteral("{Ins}AGUA\r\r\r3\r\r\r\r\r\r{Alt+F}n{Alt+T}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    const QString note = QStringLiteral("TIPDOC = '1' AND SERIE = 1 AND DOCNRO = %1").arg(firstNumber());
    QVERIFY2(rows(QStringLiteral("GUIMOVIM"), note + QStringLiteral(" AND CLINRO = 1 AND NIF = '999999990' AND DATEMI = :D AND TTOTQTD = 3 "
                                                                    "AND STKDOCNRO > 0 AND ACTFAC = 'N' AND UTILIZADOR = 'SUPER'"),
                  {{QStringLiteral(":D"), session::DataTrabalho}})
                 == 1,
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("GUIMOVDET", note + QStringLiteral(" AND DETAIL = 1 AND TIPOREG = 'A' AND ARTIGO = 'AGUA' AND ARMAZEM = 1 AND QUANTID = 3 "
                                                      "AND PRECOVENDA = 1"));
    QCOMPARE(rows(QStringLiteral("GUIMOVDET"), note), 1);
    RZ_ROAD_STORED("STKMOV", QStringLiteral("DOCNRO = (SELECT STKDOCNRO FROM GUIMOVIM WHERE %1) AND ARTNRO = 'AGUA' AND QUANTIDADE = 3 "
                                            "AND TRSCOD = 1 AND STKENTSAI = 'S' AND ARMNRO_1 = 1")
                                 .arg(note));
    checkStock("AGUA");
    QCOMPARE(rows(QStringLiteral("CLICOBMAS"), QStringLiteral("CLIENTE = 1")), accountRows);
}

} // namespace rz::test::road
