// The road's debit notice: a charge to a customer outside any sale, from the commercial menu
// "F - Facturação", posted to the customer's current account.
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"

namespace rz::test::road {

// The debit notices get a current-account type of their own ("T - Tabelas", "I - TP. Documentos,
// Clientes": 4 "Aviso Débito", a debit due by the condition), given as "Aviso a Débito" in the
// customers' parameters ("C - C/Correntes", "1 - Clientes", "A - Parâmetros Gerais": Enter runs
// on to it, the earlier answers kept). Then "C - Avisos de Lançamento": "N/DEBITO" and the number
// proposed, the working day; customer 1 with his particulars and condition as they come (his
// postal code known, Enter goes on from it to the VAT-exempt flag); Insert on the lines begins a
// line: the water, its designation typed over, 5,00 at the normal rate, saved by Enter
// on its VAT code ("GRAVAÇÃO !!! Confirma ?" answered Sim by Enter); "Fechar" (Alt+F) closes the
// notice, 6,15, and posts it; "EMISSÃO DO DOCUMENTO !!! Confirma ?" answered Não by Esc.
void walkDebitNotice()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}i{Ins}4\rAviso Débito\rAD\rD\rS\rN\r{Esc}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("CCDOCPARAM", "CODIGO = 4 AND CNTDESCRI = 'Aviso Débito' AND CNTSIGLA = 'AD' AND DEBCRE = 'D' AND DATAVENC = 'S' "
                                 "AND DESCONTO = 'N'");
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+C}1a\r\r\r\r\r4\r{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED("GTSPARGER", QStringLiteral("ANO = '%1' AND DESCFACTURA = 1 AND DESCNCREDITO = 2 AND DESCAVDEBITO = 4").arg(session::AnoTrabalho));

    const double owed = val("SELECT COALESCE(SUM(DEB0), 0) FROM CLIVALCOB WHERE CODIGO = 1").toDouble();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+F}c\r\r\r1\r\r\r\r\r\r\r\r{Ins}AGUA\rPortes de envio\r5,00\r1\r\r{Alt+F}{Esc}{Alt+T}")).isEmpty(),
             qPrintable(lastTrail()));
    // The year's first debit notice of the user's series, to customer 1 on his prompt payment.
    const db::Params key{{":N", session::AnoTrabalho + QStringLiteral("00001")}, {":D", session::DataTrabalho}};
    RZ_ROAD_STORED_WITH("FACMOVIM", "TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N AND DATEMI = :D AND CLINRO = 1 "
                                    "AND CLINOM = 'Consumidor Final' AND NIF = '999999990' AND CNDPGT = 1 AND ISEIVA = 'N' "
                                    "AND VALMERC = 5 AND VALDESC = 0 AND VALINCID = 5 AND VALISENTO = 0 AND VALIVA = 1.15 "
                                    "AND VALTOT = 6.15 AND ACTCOB = 'S' AND CANC = 'N'",
                        key);
    QCOMPARE(rows("FACMOVDET", "TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", key), 1);
    RZ_ROAD_STORED_WITH("FACMOVDET", "TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N AND DETAIL = 1 AND TIPOREG = 'A' AND ARTIGO = 'AGUA' "
                                     "AND DESIGNACAO = 'Portes de envio' AND PRECOVENDA = 5 AND QUANTID = 1 AND CODIVA = 1 AND PRCIVA = 23",
                        key);
    RZ_ROAD_STORED_WITH("FACMOVIMIVADET", "TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N AND CODIVA = 1 AND TAXIVA = 23 AND VALINCID = 5 "
                                          "AND VALTOTIVA = 1.15",
                        key);
    // Posted as the notices' own type, a debit due at once, in the amounts not overdue.
    RZ_ROAD_STORED_WITH("CLICOBMAS", "CLIENTE = 1 AND TIPDOC = 4 AND SERIE = 1 AND DOCNRO = :N AND DATEMI = :D AND DATVENC = :D "
                                     "AND CNTSIGLA = 'AD' AND DEBCRE = 'D' AND CNDPGT = 1 AND VALMER = 5 AND VALDOC = 6.15 "
                                     "AND VALAPAGAR_N = 6.15 AND SVALAPAGAR_N = 6.15 AND TOTPAG = 'N' AND COALESCE(NROPAG, 0) = 0",
                        key);
    QCOMPARE(val("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(), owed + 6.15);
    // The customer's ageing row holds what his open documents still hold, bucket by bucket summed.
    QCOMPARE(val("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLIVALCOB WHERE CODIGO = 1").toDouble(),
             val("SELECT SUM(SVALAPAGAR_N) FROM CLICOBMAS WHERE CLIENTE = 1 AND TOTPAG = 'N'").toDouble());
}

} // namespace rz::test::road
