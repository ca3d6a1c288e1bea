#pragma once
// A small commercial office for the receipt tests: customer 1 (and 2), two payment conditions
// (1 with a discount, 2 without), invoices "FT" (debit), credit notes "NC" and the advance type
// "AD", the year's parameters with banks in use, settlement types of every kind, bank 3 with its
// current account, cash box 900 and the treasury's movement types and parameters.
#include <QDate>
#include <QVariant>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/accounts/rules/settlement/settlement.h"

namespace rfx {

inline const QDate kToday(2026, 12, 14);
inline const int kYear = 2026;

using rz::test::club;
using rz::test::run;
using rz::test::val;
inline int count(const QString &table, const QString &where = QStringLiteral("1 = 1"), const rz::db::Params &p = {})
{
    return val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
}

// Settlement types: 1 cheque (C), 2 cash (D), 3 bill (L), 4 transfer (T), 5 post-dated cheque
// (P), 6 not for receipts, 7 cheque whose movement type is missing.
inline void setUp()
{
    for (const char *t : {"CLIENTES", "CNDPGT", "CCDOCPARAM", "GTSPARGER", "PARGER", "LIQDOCPARAM", "BANCOS", "BANCOSSALDOS", "TESTIPOMOV",
                          "TESPARGER", "TESMOVIM", "TESCONTADOR", "TESDEPOSITOSMAS", "TESDEPOSITOSDET", "CLICOBMAS", "CLICOBDET", "CLICOBREC",
                          "CLIVALCOB", "CLB_CLICOBREC"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    rz::session::setDataTrabalho(kToday);
    rz::session::UtilActual = QStringLiteral("ANA");
    run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'CAFE CENTRAL LDA', 'CAFE', 1), (2, 'PADARIA NOVA', 'PAD', 2)");
    run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 2), (2, 0, 'N', 'Pronto', 0)");
    run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
        "(1, 'Factura', 'FT', 'D', 'S', 'S'), (2, 'Nota Credito', 'NC', 'C', 'S', 'N'), (9, 'Adiantamento', 'AD', 'C', 'N', 'N')");
    run("INSERT INTO GTSPARGER (ANO, DESCADIANT) VALUES ('2026', 9)");
    run("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2026', 'S')");
    run("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI, RECIBO, TIPOPAG, TIPOMOV) VALUES "
        "(1, 'Cheque', 'S', 'C', 'REC'), (2, 'Numerario', 'S', 'D', 'REC'), (3, 'Letra', 'S', 'L', 'REC'), (4, 'Transferencia', 'S', 'T', 'REC'), "
        "(5, 'Cheque Predat', 'S', 'P', 'REC'), (6, 'So pagamentos', 'N', 'C', 'REC'), (7, 'Cheque velho', 'S', 'C', 'QQQ')");
    run("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (3, 'Banco Tres', 'BT', 0), (900, 'Caixa', 'CX', 0)");
    run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) VALUES "
        "(3, '0', 'Ordem', 1000, 1000, 0), (900, '0', 'Caixa', 0, 0, 0)");
    run("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES "
        "('REC', 'Recebimento', 'R', '0', 'RC', 'S', 'ESP', 'N', 'N'), ('ESP', 'Espelho', 'R', '1', 'ES', 'S', NULL, 'N', 'N'), "
        "('DEP', 'Deposito', 'R', '0', 'DP', 'S', NULL, 'N', 'N')");
    run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) VALUES "
        "(3, '1', 'Espelho', 0, 0, 0), (900, '1', 'Espelho', 0, 0, 0)");
    run("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)");
}

// An open customer document: type 1 invoice, 2 credit note.
inline void addDocument(int cliente, int tipdoc, int docnro, double valor, const QDate &datvenc, double valdesc = 0, int cndpgt = 1,
                        double nrdias = 0)
{
    run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, VALMER, VALDESC, "
        "VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, NROPAG, PREDAT, NRDIAS) VALUES (:C, :T, 1, :N, 'X', :E, :S, :V, :P, :VD, :VD, :DS, :VD, :SV, 'N', "
        ":DC, 0, 'N', :ND)",
        {{":C", cliente},
         {":T", tipdoc},
         {":N", docnro},
         {":E", datvenc.addDays(-30)},
         {":S", tipdoc == 1 ? QStringLiteral("FT") : QStringLiteral("NC")},
         {":V", datvenc},
         {":P", cndpgt},
         {":VD", valor},
         {":DS", valdesc},
         {":SV", tipdoc == 1 ? valor : -valor},
         {":DC", tipdoc == 1 ? QStringLiteral("D") : QStringLiteral("C")},
         {":ND", nrdias}});
}

inline double open(int docnro) { return val("SELECT VALAPAGAR_N FROM CLICOBMAS WHERE DOCNRO = :N", {{":N", docnro}}).toDouble(); }
inline QString paid(int docnro) { return val("SELECT TOTPAG FROM CLICOBMAS WHERE DOCNRO = :N", {{":N", docnro}}).toString(); }
inline int nropag(int docnro) { return val("SELECT NROPAG FROM CLICOBMAS WHERE DOCNRO = :N", {{":N", docnro}}).toInt(); }

// The receipt as the deletion list shows it (the number alone when it is not on file).
inline rz::treasury::accounts::DeletableReceipt picked(int n)
{
    using namespace rz::treasury::accounts;
    return ReceiptDeletion(club(), kToday, true).find(n).value_or(DeletableReceipt{n});
}

// The year's next receipt number reserved, proposed again while another workstation takes the
// one proposed.
inline int reserveNext(rz::treasury::accounts::SettlementNumbering &n)
{
    using rz::treasury::accounts::SettlementError;
    for (int attempt = 0;; ++attempt) {
        try {
            const int number = n.propose(kYear);
            n.reserve(number, kToday, kYear);
            return number;
        } catch (const SettlementError &e) {
            if (e.kind != SettlementError::NumberTaken || attempt > 30)
                throw;
        }
    }
}

// One step of a clerk working while another does: what went wrong goes to the workstation's
// errors; a step stopped by a lock the other clerk holds is dropped.
template <typename Step>
void clerkStep(rz::test::Workstation &w, Step step)
{
    using namespace rz::treasury::accounts;
    try {
        step();
    } catch (const SettlementError &e) {
        w.errors << e.message;
    } catch (const ReceiptError &e) {
        w.errors << e.message;
    } catch (const rz::db::DbError &e) {
        if (e.kind != rz::db::DbError::Locked)
            w.errors << e.message;
    }
}

} // namespace rfx
