#pragma once
// The set-up the sales tests share: the session of the sales clerk ANA, the year's sales
// parameters, and the rows every sales document names (its current-account document types, payment
// condition 1, the VAT rates, customer 1 "CAFE CENTRAL"), and a screen shown. Each test adds what
// only it needs.
#include <memory>

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"

namespace rz::test::sales {

using rz::test::run;
using rz::test::val;

// User ANA of company 1 in the program RUDEZO, working on `today`.
inline void startSession(const QDate &today)
{
    session::UtilActual = QStringLiteral("ANA");
    session::CodAplicacao = QStringLiteral("RUDEZO");
    session::NroEmpresa = 1;
    session::setDataTrabalho(today);
}

// The year's sales parameters (PARGER, with the current-account parameters GTSPARGER, and the stock
// parameters STKPARGER when stocks are kept): prices with two decimals, the treasury in use.
struct Parameters {
    bool stocks = false;          // STOCKS
    bool stockProducts = false;   // STK_PRODUTOS
    int trsInvoice = 0, trsCashSale = 0, trsCreditNote = 0;   // the stock transactions of the three types
    int irs = 0;                  // IRS_PERC
};
inline void insertParameters(const QString &year, const Parameters &p)
{
    const auto yesNo = [](bool on) { return on ? QStringLiteral("S") : QStringLiteral("N"); };
    run("INSERT INTO PARGER (ANO, STOCKS, STK_PRODUTOS, CALCULOPMC, TESOURARIA, TIPOCUSTO, TRSCODFACTURA, TRSCODVDINHEIRO, "
        "TRSCODNCREDITO, PRC_DECIMAIS, IRS_PERC) VALUES (:A, :S, :P, '1', 'S', '2', :F, :V, :N, 2, :I)",
        {{":A", year}, {":S", yesNo(p.stocks)}, {":P", yesNo(p.stockProducts)}, {":F", p.trsInvoice}, {":V", p.trsCashSale},
         {":N", p.trsCreditNote}, {":I", p.irs}});
    run("INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO) VALUES (:A, 1, 2)", {{":A", year}});
    if (p.stocks)
        run("INSERT INTO STKPARGER (ANO) VALUES (:A)", {{":A", year}});
}

// The invoice's current-account document type ("FT", 1) and, with `creditNote`, the credit note's ("NC", 2).
inline void insertDocumentTypes(bool creditNote)
{
    run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'D', 'S', 'S')");
    if (creditNote)
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (2, 'Nota Credito', 'NC', 'C', 'S', 'N')");
}

// Payment condition 1, "30 dias", with its discount.
inline void insertPaymentCondition(int prcdesc = 0)
{
    run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', '30 dias', :D)", {{":D", prcdesc}});
}

// The first `count` of the VAT rates 1 (23 %, normal), 2 (6 %, reduced) and 3 (0 %, exempt).
inline void insertVatRates(int count = 1)
{
    const struct {
        int codigo, prciva;
        const char *tipo;
    } rates[] = {{1, 23, "NOR"}, {2, 6, "RED"}, {3, 0, "ISE"}};
    for (int i = 0; i < count && i < 3; ++i)
        run("INSERT INTO IVA (CODIGO, PRCIVA, TIPO, MERCADO) VALUES (:C, :P, :T, 'N')",
            {{":C", rates[i].codigo}, {":P", rates[i].prciva}, {":T", QString::fromLatin1(rates[i].tipo)}});
}

// Customer 1, "CAFE CENTRAL", on payment condition 1; with `terms`, not exempt of VAT and on price column 1.
inline void insertCustomer(bool terms)
{
    if (terms)
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1, 'N', '1')");
    else
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1)");
}

// A screen of kind S shown, the work of its first showing done (two turns of the event loop).
template <class S>
std::unique_ptr<S> shownScreen()
{
    auto s = std::make_unique<S>();
    s->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return s;
}

} // namespace rz::test::sales
