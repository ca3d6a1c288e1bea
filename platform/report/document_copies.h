#pragma once
// Documents printed once per queued copy (customer receipts, payment advices, advance receipts
// and advices): the page set-up they share and the pieces of their headers.
//
//     auto r = std::make_unique<Report>(title);
//     Group &copy = setUpCopies(*r);             // A4 upright, 10 mm margins, a copy per document
//     Band &h = copy.header(104);
//     addDocumentLetterhead(*r, h, LetterheadRule::BoldOnly);
//     captionBox(h, x, 8, 30, "Número", [](const Context &c) { return fieldText(c, "RECIBO"); }, true);
#include <QString>
#include <functional>
#include <memory>

#include "platform/report/letterhead.h"

namespace rz::report {

class Band;
class Context;
class Group;
class Report;

// A4 upright with 10 mm margins; every row of the source is a copy of its own: it starts a new
// page and its pages are numbered from 1. Returns the copy's group, for its header and footer.
Group &setUpCopies(Report &r);

// The letterhead at the top left of `band`: the logo 45 x 22 mm, the eight lines below it, 92 mm
// wide.
std::shared_ptr<Letterhead> addDocumentLetterhead(Report &r, Band &band, LetterheadRule rule);

// A captioned box 11 mm high: the caption small on top, the value below it, centred.
void captionBox(Band &b, double x, double y, double w, const QString &caption, std::function<QString(const Context &)> value,
                bool bold = false);

// A field of the current row as text, without its trailing blanks.
QString fieldText(const Context &c, const char *field);

} // namespace rz::report
