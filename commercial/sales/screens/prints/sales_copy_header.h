#pragma once
// The sales documents printed in copies (invoices, debit and credit notices, delivery and
// transport notes): their page set-up and the top of a copy's header, the same on every form.
//
//     auto r = std::make_unique<Report>(title);
//     Group &g = setUpSalesCopies(*r);    // A4 upright, a copy per document, its header on every page
//     Band &h = g.header(100);
//     addSalesCopyHeader(*r, h, {field, taxNumber});
//     h.onBeforePrint(...);                // the form keeps the copy its header shows
//     // the form's own fields from 68 mm down
#include <QString>
#include <QVariant>
#include <functional>

namespace rz::report {
class Band;
class Group;
class Report;
} // namespace rz::report

namespace rz::commercial::sales {

// A4 upright with margins of 7 mm at the sides, 10 mm at the top and 5.5 mm at the foot; every
// row of the source is a copy of its own, on pages numbered from 1, its header on each of them.
report::Group &setUpSalesCopies(report::Report &r);

// How a form reads the copy its header shows. A header printed again on a further page has no row
// of its own: the form reads the copy it keeps.
struct SalesCopyReader {
    std::function<QVariant(const QString &field)> field;
    std::function<QString()> taxNumber;   // the addressee's tax number, as the form prints it
};

// The letterhead at the top left; at the right the title (TITULO), "Nº" number - series (DOCNRO,
// SERIE), the date (DATEMI), the copy (VIA) and the page number, the addressee (CLINOM, MORADA1,
// MORADA2, LOCALIDADE); below, the customer number (CLINRO) and the tax number. Everything above
// 67 mm.
void addSalesCopyHeader(report::Report &r, report::Band &h, const SalesCopyReader &copy);

} // namespace rz::commercial::sales
