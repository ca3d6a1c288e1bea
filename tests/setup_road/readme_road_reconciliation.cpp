// The road's reconciliation: the bank's own statement ticked off against the movements of the
// club's account (commercial menu "B - Bancos").
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"

namespace rz::test::road {

// "C - Reconciliação de Movimentos": bank 1, Enter on its current account "0", the period of the
// working day proposed at both ends, the movements not yet reconciled listed by date; Ctrl+End
// goes to the last of them, the supplier's transfer, and Space ticks it: "Digite a Data Valor"
// proposes the working day, Insert confirms it.
void walkReconciliation()
{
    mainMenu();
    const int movement = val("SELECT TESDOCNRO FROM FRNAVISOPAG WHERE FORNECEDOR = 1 AND NROCHQ = 'TR4711'").toInt();
    QVERIFY(movement > 0);
    const double reconciled = val("SELECT COALESCE(SALDO_RECON, 0) FROM BANCOS WHERE CODIGO = 1").toDouble();
    const int ticked = rows("TESMOVIM", "RECONCILIADO = 'X'");
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+B}c1\r\r\r\r\r{Ctrl+End}{Space}{Ins}{Alt+T}")).isEmpty(), qPrintable(lastTrail()));
    RZ_ROAD_STORED_WITH("TESMOVIM", QStringLiteral("DOCNRO = %1 AND BANCO = 1 AND CLASS = '0' AND VALDEB = 200 AND RECONCILIADO = 'X' "
                                                   "AND DATAVALOR = :D")
                                        .arg(movement),
                        (db::Params{{":D", session::DataTrabalho}}));
    // Only that one ticked; the payment taken from the bank's reconciled balance.
    QCOMPARE(rows("TESMOVIM", "RECONCILIADO = 'X'"), ticked + 1);
    QCOMPARE(val("SELECT SALDO_RECON FROM BANCOS WHERE CODIGO = 1").toDouble(), reconciled - 200);
}

} // namespace rz::test::road
