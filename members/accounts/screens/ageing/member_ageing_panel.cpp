/*
 * Shows a member's stored ageing row, adjusted in memory for payments still being entered; nothing
 * is written back.
 */
#include "member_ageing_panel.h"

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

void MemberAgeingPanel::showMember(int socio, const QList<Paid> &entered, bool postDated)
{
    clear();
    if (socio <= 0)
        return;
    const auto row = readAgeingRow(db::club(), socio);
    if (!row)
        return;
    std::array<Money4, kBucketCount> buckets;
    for (int i = 0; i < kBucketCount; ++i)
        buckets[i] = row->buckets[i];
    Money4 predat = row->predat;
    for (const Paid &p : entered) {
        // Rounded once, so the bucket and the post-dated amount move by the same cents: 30.00
        // post-dated takes a bucket of 100.00 to 70.00 and adds 30.00 to predat.
        const Money4 paid = p.amount.rounded(Rounding::cents());
        buckets[int(bucketOf(p.storedDays))] -= paid;
        if (postDated)
            predat += paid;
    }
    showAmounts(buckets, predat);
}

} // namespace rz::members::accounts
