// The road's first payment: a supplier's invoice entered in his current account, and the advice
// that pays it from the club's bank (commercial menu "C - C/Correntes", "2 - Fornecedores").
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"

namespace rz::test::road {

namespace {

// The supplier's ageing row holds what his open documents still hold, bucket by bucket summed.
void checkSupplierAgeing()
{
    QCOMPARE(val("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM FRNVALCOB WHERE CODIGO = 1").toDouble(),
             val("SELECT SUM(SVALAPAGAR_N) FROM FRNCOBMAS WHERE FORNECEDOR = 1 AND TOTPAG = 'N' AND DEBCRE <> 'P'").toDouble());
}

} // namespace

// "T - Tabelas", "j - TP. Documentos, Fornecedores": the supplier's own invoice, a credit of his
// account (what the club owes him), due by the payment condition, with no discount. Then
// "C - C/Correntes", "2 - Fornecedores", "B - Manutenção de C/Correntes": supplier 1, "Inserir",
// his invoice 4711 of the working day (proposed), due in 30 days by his condition 2 (the due date
// and the condition are not typed: the commercial parameters keep them); not post-dated;
// merchandise 200,00 and 246,00 with its VAT (the type takes no discount); Enter on the total
// saves it.
void walkSupplierDocument()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}j{Ins}11\rV/Factura\rVF\rC\rS\rN\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("FCDOCPARAM", "CODIGO = 11 AND CNTDESCRI = 'V/Factura' AND CNTSIGLA = 'VF' AND DEBCRE = 'C' AND DATAVENC = 'S' "
                                 "AND DESCONTO = 'N'");
    const double owed = val("SELECT COALESCE(SUM(DEB0), 0) FROM FRNVALCOB WHERE CODIGO = 1").toDouble();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+C}2b1\r{Alt+I}11\r4711\r\r\r200,00\r246,00\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED_WITH("FRNCOBMAS", QStringLiteral("FORNECEDOR = 1 AND TIPDOC = 11 AND DOCNRO = 4711 AND DATEMI = :E AND DATVENC = :V "
                                                    "AND CNDPGT = 2 AND CNTSIGLA = 'VF' AND DEBCRE = 'C' AND VALMER = 200 AND VALDESC = 0 "
                                                    "AND VALDOC = 246 AND VALAPAGAR_N = 246 AND SVALAPAGAR_N = 246 AND TOTPAG = 'N' "
                                                    "AND FRNNOME = 'Distribuidora do Minho, Lda'"),
                        (db::Params{{":E", session::DataTrabalho}, {":V", session::DataTrabalho.addDays(30)}}));
    // Not due yet: the supplier's ageing row holds it among the amounts not overdue.
    QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 1").toDouble(), owed + 246);
    checkSupplierAgeing();
}

// "C - Pagamentos": the advice of the working day, numbered by proposal; supplier 1, paid by
// transfer (type 201, "Transferenc.") number TR4711 from bank 1, its dates left; Insert on the
// grid pays his invoice 200,00 of its 246,00 (Enter on the value and on the empty discount), the
// rest left for a later advice; "Fechar" (Alt+F) closes the advice: its observations open empty,
// the key's letter never reaching them, and are left so ("Terminar"); "Liquidação Efectuada !!"
// answered by Enter.
void walkSupplierAdvice()
{
    mainMenu();
    // The number proposed: the year's next advice (the first, 20260001, unless the road paid before).
    const int year = session::AnoTrabalho.toInt();
    const QString advice = val(QStringLiteral("SELECT COALESCE(MAX(AVISOPAG), %1) + 1 FROM FRNAVISOPAG WHERE AVISOPAG > %1 AND AVISOPAG < %2")
                                   .arg(year * 10000)
                                   .arg((year + 1) * 10000))
                               .toString();
    const double owed = val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 1").toDouble();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+C}2c\r\r1\r201\rTR4711\r\r\r1\r{Ins}200,00\r\r{Alt+F}{Alt+T}\r{Alt+T}")).isEmpty(),
             qPrintable(lastTrail()));
    // The advice, paid by transfer from bank 1, its observations empty, posted to the bank.
    RZ_ROAD_STORED_WITH("FRNAVISOPAG", QStringLiteral("AVISOPAG = %1 AND FORNECEDOR = 1 AND DATEMI = :D AND TIPDOCLIQ = 201 "
                                                      "AND TIPOPAG = 'T' AND NROCHQ = 'TR4711' AND BANCO = 1 AND VALTOT = 200 "
                                                      "AND VALMER = 200 AND VALDESC = 0 AND COALESCE(RETENSAO_IRS, 0) = 0 "
                                                      "AND COALESCE(OBSERV1, '') = '' AND COALESCE(OBSERV2, '') = '' AND TESDOCNRO > 0")
                                           .arg(advice),
                        (db::Params{{":D", session::DataTrabalho}}));
    // Its one line, and the invoice with 46,00 still to pay.
    RZ_ROAD_STORED("FRNCOBDET", QStringLiteral("AVISOPAG = %1 AND FORNECEDOR = 1 AND TIPDOC = 11 AND DOCNRO = 4711 AND VALPAG = 200 "
                                               "AND COALESCE(VALDESC, 0) = 0")
                                    .arg(advice));
    QCOMPARE(rows("FRNCOBDET", QStringLiteral("AVISOPAG = %1").arg(advice)), 1);
    RZ_ROAD_STORED("FRNCOBMAS", "FORNECEDOR = 1 AND TIPDOC = 11 AND DOCNRO = 4711 AND VALDOC = 246 AND VALAPAGAR_N = 46 "
                                "AND SVALAPAGAR_N = 46 AND TOTPAG = 'N' AND NROPAG = 1");
    QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 1").toDouble(), owed - 200);
    checkSupplierAgeing();
    // The payment out of bank 1's current account, to the supplier, with the transfer's number.
    RZ_ROAD_STORED_WITH("TESMOVIM", QStringLiteral("DOCNRO = (SELECT TESDOCNRO FROM FRNAVISOPAG WHERE AVISOPAG = %1) AND BANCO = 1 "
                                                   "AND CLASS = '0' AND TIPOMOV = 'PAG' AND DEBCRE = 'P' AND TIPOENT = 'F' AND ENTIDADE = 1 "
                                                   "AND DOCAUX = 'TR4711' AND DATDOC = :D AND VALDEB = 200 AND COALESCE(VALCRE, 0) = 0 "
                                                   "AND CATIVADO = 'N' AND COALESCE(RECONCILIADO, '') = ''")
                                            .arg(advice),
                        (db::Params{{":D", session::DataTrabalho}}));
    // The account's balance is its opening balance and every effective movement, this one the last.
    const QString account = QStringLiteral("BANCO = 1 AND CLASS = '0' AND CATIVADO = 'N'");
    QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1 AND CLASSIF = '0'").toDouble(),
             val("SELECT SALDO_INICIAL FROM BANCOSSALDOS WHERE CODIGO = 1 AND CLASSIF = '0'").toDouble()
                 + val(QStringLiteral("SELECT SUM(COALESCE(VALCRE, 0) - COALESCE(VALDEB, 0)) FROM TESMOVIM WHERE ") + account).toDouble());
    QCOMPARE(val(QStringLiteral("SELECT MAX(DOCNRO) FROM TESMOVIM WHERE ") + account).toInt(),
             val(QStringLiteral("SELECT TESDOCNRO FROM FRNAVISOPAG WHERE AVISOPAG = ") + advice).toInt());
}

} // namespace rz::test::road
