// The road's takings from the customers: receipts in cash and by cheque in the customers' current
// accounts (commercial menu "C - C/Correntes", "1 - Clientes"), and an advance.
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"

namespace rz::test::road {

namespace {

// The year's receipts are numbered in one series: the year and four digits.
QString receiptNumber(int n) { return kRoadYear + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); }

// Receipt `recibo` as a full recomputation from its lines gives it (an advance has none): its
// total what its lines paid of the documents owed less what they took of the credits; and its
// treasury movement, a receipt ("REC") of the customer into `banco` of that total, with the bank's
// balance after it its opening balance plus every movement of the bank up to it.
void checkReceipt(const QString &recibo, int banco, bool advance = false)
{
    const db::Params r{{QStringLiteral(":R"), recibo}};
    const qint64 total = cents(val("SELECT VALTOT FROM CLICOBREC WHERE RECIBO = :R", r));
    if (!advance)
        QCOMPARE(cents(val("SELECT SUM(CASE WHEN M.DEBCRE = 'D' THEN D.VALPAG ELSE -D.VALPAG END) FROM CLICOBDET D JOIN CLICOBMAS M "
                       "ON M.CLIENTE = D.CLIENTE AND M.TIPDOC = D.TIPDOC AND M.SERIE = D.SERIE AND M.DOCNRO = D.DOCNRO "
                       "WHERE D.RECIBONRO = :R",
                       r)),
             total);
    const db::Params m{{QStringLiteral(":R"), recibo}, {QStringLiteral(":B"), banco}};
    const QString movement = QStringLiteral("DOCNRO = (SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = :R)");
    QCOMPARE(rows(QStringLiteral("TESMOVIM"), movement + QStringLiteral(" AND TIPOMOV = 'REC' AND TIPOENT = 'C' AND ENTIDADE = 1 AND BANCO = :B "
                                                                        "AND VALDEB = 0"),
                  m),
             1);
    QCOMPARE(cents(val(QStringLiteral("SELECT VALCRE FROM TESMOVIM WHERE ") + movement, r)), total);
    QCOMPARE(cents(val(QStringLiteral("SELECT SALDO FROM TESMOVIM WHERE ") + movement, r)),
             cents(val("SELECT SALDO_INICIAL FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = '0'", {m[1]}))
                 + cents(val(QStringLiteral("SELECT SUM(VALCRE - VALDEB) FROM TESMOVIM WHERE BANCO = :B AND DOCNRO <= (SELECT TESDOCNRO "
                                            "FROM CLICOBREC WHERE RECIBO = :R)"),
                             m)));
    checkCustomerAgeing();
}

} // namespace

// "C - C/Correntes", "1 - Clientes", "C - Recebimentos": the working day and the receipt number
// proposed, customer 1, paid in cash (type 1): no document number, its dates left, 10,00, the
// cash box 900 proposed, and the documents' grid, credits first. Insert pays the credit note by
// proposal (what is left to spread becomes 12,21) and the note leaves the grid; Insert on the
// invoice, 12,21 typed over its proposal; the receipt spread whole closes ("Liquidação Efectuada
// !!" taken by Enter) and
// the screen is ready for the next: by cheque (type 2) nº 123456, 8,86 into bank 1, Insert pays
// the rest of the invoice by proposal. "Terminar" (Alt+T).
void walkCustomerReceipts()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+C}1c\r\r1\r1\r\r\r\r10,00\r\r{Ins}\r\r{Ins}12,21\r\r\r"
                                 "\r\r1\r2\r123456\r\r\r8,86\r1\r{Ins}\r\r\r{Alt+T}"))
                 .isEmpty(),
             qPrintable(lastTrail()));
    const db::Params day{{QStringLiteral(":D"), session::DataTrabalho}};
    const QString invoice = QStringLiteral("CLIENTE = 1 AND TIPDOC = 1 AND SERIE = 1 AND DOCNRO = %1").arg(kRoadYear + QStringLiteral("00001"));
    const QString credit = QStringLiteral("CLIENTE = 1 AND TIPDOC = 2 AND SERIE = 1 AND DOCNRO = %1").arg(kRoadYear + QStringLiteral("00001"));

    // In cash: the credit note settled and 12,21 of the invoice, 8,86 of it left.
    QVERIFY2(rows(QStringLiteral("CLICOBREC"), QStringLiteral("RECIBO = %1 AND CLIENTE = 1 AND DATEMI = :D AND VALTOT = 10 AND VALDESC = 0 "
                                                              "AND TIPDOCLIQ = 1 AND TIPOPAG = 'D' AND BANCO = 900 AND NRODEPOSITO = 0 "
                                                              "AND TESDOCNRO > 0 AND TIPOREC = 'N'")
                                                   .arg(receiptNumber(1)),
                  day)
                 == 1,
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLICOBDET", credit + QStringLiteral(" AND DETAIL = 1 AND VALPAG = 2.21 AND APAGAR = 0 AND TIPDOCLIQ = 1 AND RECIBONRO = %1")
                                             .arg(receiptNumber(1)));
    RZ_ROAD_STORED("CLICOBDET", invoice + QStringLiteral(" AND DETAIL = 1 AND VALPAG = 12.21 AND APAGAR = 8.86 AND TIPDOCLIQ = 1 "
                                                         "AND RECIBONRO = %1")
                                              .arg(receiptNumber(1)));
    checkReceipt(receiptNumber(1), 900);

    // By cheque: the rest of the invoice; both documents paid.
    RZ_ROAD_STORED("CLICOBREC", QStringLiteral("RECIBO = %1 AND CLIENTE = 1 AND VALTOT = 8.86 AND TIPDOCLIQ = 2 AND TIPOPAG = 'C' "
                                               "AND NROCHQ = '123456' AND BANCO = 1 AND TESDOCNRO > 0")
                                    .arg(receiptNumber(2)));
    RZ_ROAD_STORED("CLICOBDET", invoice + QStringLiteral(" AND DETAIL = 2 AND VALPAG = 8.86 AND APAGAR = 0 AND DOCLIQ = '123456' "
                                                         "AND TIPDOCLIQ = 2 AND RECIBONRO = %1")
                                              .arg(receiptNumber(2)));
    RZ_ROAD_STORED("TESMOVIM", QStringLiteral("DOCNRO = (SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = %1) AND DOCAUX = '123456'")
                                   .arg(receiptNumber(2)));
    checkReceipt(receiptNumber(2), 1);
    RZ_ROAD_STORED("CLICOBMAS", invoice + QStringLiteral(" AND VALAPAGAR_N = 0 AND TOTPAG = 'S' AND NROPAG = 2"));
    RZ_ROAD_STORED("CLICOBMAS", credit + QStringLiteral(" AND VALAPAGAR_N = 0 AND TOTPAG = 'S'"));
}

// "C/Correntes (Adiantamentos)", "1 - Clientes", "A - Registo de Adiantamentos": the working day
// and the next receipt number proposed, customer 1, in cash (type 1), 61,50 with VAT code 1 (50,00
// and 11,50 of VAT), the cash box 900 typed; no deposit slip (its question answered Não by Enter),
// no observations, "Deseja Gravar ?" answered Sim by Enter; "Terminar" (Alt+T). The advance is a
// credit of the customer's account, numbered as its receipt.
void walkCustomerAdvance()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+A}1a\r\r1\r1\r\r\r\r61,50\r1\r\r\r\r\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    QVERIFY2(rows(QStringLiteral("CLICOBREC"), QStringLiteral("RECIBO = %1 AND CLIENTE = 1 AND DATEMI = :D AND TIPOREC = 'A' AND VALTOT = 61.5 "
                                                              "AND CODIVA = 1 AND VALIVA = 11.5 AND TIPDOCLIQ = 1 AND TIPOPAG = 'D' "
                                                              "AND BANCO = 900 AND NRODEPOSITO = 0 AND TESDOCNRO > 0")
                                                   .arg(receiptNumber(3)),
                  {{QStringLiteral(":D"), session::DataTrabalho}})
                 == 1,
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("CLICOBMAS", QStringLiteral("CLIENTE = 1 AND TIPDOC = 3 AND DOCNRO = %1 AND CNTSIGLA = 'RC' AND DEBCRE = 'C' "
                                               "AND VALDOC = 61.5 AND VALMER = 50 AND VALAPAGAR_N = 61.5 AND SVALAPAGAR_N = -61.5 "
                                               "AND TOTPAG = 'N'")
                                    .arg(receiptNumber(3)));
    checkReceipt(receiptNumber(3), 900, true);
}

} // namespace rz::test::road
