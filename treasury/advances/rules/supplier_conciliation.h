#pragma once
// Conciliation of supplier advance advices: the conciliation's rules on the supplier
// side (an advice may settle other advances of the supplier, never its own advance document),
// closed by the IRS withheld on the advice for suppliers who are individuals.
#include <optional>

#include "treasury/accounts/rules/advices/irs.h"
#include "treasury/advances/rules/conciliation.h"

namespace rz::treasury::advances {

class SupplierConciliation : public Conciliation {
    Q_DECLARE_TR_FUNCTIONS(SupplierConciliation)
public:
    SupplierConciliation(const QSqlDatabase &db, const QDate &workingDate);

    // The supplier as stored (the IRS dialog shows it).
    std::optional<accounts::SupplierInfo> supplier() const;
    // Whether the IRS question is asked: the stored tax number's first three characters, compared
    // as text, not above "299".
    bool asksIrs() const;
    QString irsQuestion() const;
    // The IRS proposed on the amount conciliated: the withholding rate of the working year's
    // commercial parameters, 0 when none.
    Money4 proposedIrs(int year) const;

    // Closes the advice: RETENSAO_IRS (between 0 and the advice total) and the advice marked
    // not yet printed, posted or paid by cheque; one transaction. Returns the message that
    // refused it, empty when written.
    QString close(Money8 irs);
};

} // namespace rz::treasury::advances
