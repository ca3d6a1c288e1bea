// The road's first payment: a supplier's invoice entered in his current account, and the advice
// that pays it from the club's bank (commercial menu "C - C/Correntes", "2 - Fornecedores").
#include <QTest>

#include "platform/core/session.h"

#include "readme_road.h"

namespace rz::test::road {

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
}

} // namespace rz::test::road
