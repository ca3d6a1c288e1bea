#pragma once
// What the supplier conciliation's rule and screen tests start from: the advices' fixture reset with
// the advance's document type named, and supplier advances saved as the advances' rules save them.
#include "tests/treasury_advices/fixture.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/supplier_advances.h"

namespace fx {

// The advices' fixture reset, the advance's document type (8, "AD") named in the suppliers' parameters.
inline void resetWithAdvanceType()
{
    reset();
    run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
    run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
}

// Settled by cheque on bank 1, its advice number reserved.
inline void supplierAdvance(int avisopag, int fornecedor, double valor)
{
    using namespace rz::treasury::accounts;
    using namespace rz::treasury::advances;
    SupplierAdvances as(club(), kToday, false);
    SupplierAdvance a;
    a.avisopag = avisopag;
    a.datemi = kToday;
    a.fornecedor = fornecedor;
    const QString refused = as.checkSettlementType(QStringLiteral("1"), &a.tipo);
    Q_ASSERT(refused.isEmpty());
    a.nrochq = QStringLiteral("CH1");
    a.liqdocdat = a.datvencliq = kToday;
    a.valtot = rz::Money8::fromDouble(valor);
    a.banco = 1;
    SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag, kToday, 2024);
    as.save(a);
}

} // namespace fx
