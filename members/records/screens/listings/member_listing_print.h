#pragma once
// The six print layouts of the member listing over one selection: address labels
// (TFACFPR1051C), simple list (TFACFPR1051), complete list (TFACFPR1051A), complete list with
// the family (TFACFPR1051B), member sheets (TFACFPR1051D) and attendance list (TFACFPR1051E).
// Each reads the selection with one query, and its family rows and mandates with one more.
#include <QCoreApplication>
#include <memory>

#include "members/records/rules/listings/listing_query.h"
#include "platform/report/report.h"

namespace rz::members {

class MemberListingPrint {
    Q_DECLARE_TR_FUNCTIONS(MemberListingPrint)
public:
    // Each reads its rows when built; with `stop` the reads run watched (ListingQuery::rows) and
    // a stop asked throws rz::Stopped.
    static std::unique_ptr<report::Report> simple(const ListingSelection &s, const StopAsked &stop = {});
    static std::unique_ptr<report::Report> complete(const ListingSelection &s, bool withFamily, const StopAsked &stop = {});
    static std::unique_ptr<report::Report> attendance(const ListingSelection &s, const StopAsked &stop = {});
    // Labels: A4, two columns of eight labels 104.5 x 36.8 mm, filled down the left column and
    // then the right; the first `firstLabel` - 1 positions of the run stay blank.
    static std::unique_ptr<report::Report> labels(const ListingSelection &s, int firstLabel, const StopAsked &stop = {});
    static std::unique_ptr<report::Report> sheets(const ListingSelection &s, const StopAsked &stop = {});
    // The selection's rows (one query), held as one block.
    static std::shared_ptr<report::RowSource> rows(const ListingSelection &s, ListingQuery::Use use = ListingQuery::Use::List,
                                                       const QStringList &columns = {}, const StopAsked &stop = {});
};

// The layout by its index (0 labels, 1 simple, 2 complete, 3 with family, 4 sheets, 5 attendance).
std::unique_ptr<report::Report> listingReport(int layout, const ListingSelection &s, int firstLabel, const StopAsked &stop = {});

} // namespace rz::members
