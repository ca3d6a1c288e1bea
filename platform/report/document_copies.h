#pragma once
// Documents printed once per queued copy (customer receipts, payment advices, advance receipts
// and advices, sales documents and delivery notes): the page set-up they share and the pieces of
// their headers.
//
//     auto r = std::make_unique<Report>(title);
//     Group &copy = setUpCopies(*r);             // A4 upright, 10 mm margins, a copy per document
//     Band &h = copy.header(104);
//     addDocumentLetterhead(*r, h, LetterheadRule::BoldOnly);
//     captionBox(h, x, 8, 30, "Número", [](const Context &c) { return fieldText(c, "RECIBO"); }, true);
#include <QMarginsF>
#include <QString>
#include <functional>
#include <memory>

#include "platform/report/letterhead.h"

namespace rz::report {

class Band;
class Context;
class Group;
class Report;

// Whether a copy's header prints on its first page only or again at the top of each further page.
enum class CopyHeader { FirstPage, EveryPage };

// A4 upright with the margins given (mm: left, top, right, bottom); every row of the source is a
// copy of its own: it starts a new page and its pages are numbered from 1. Returns the copy's
// group, for its header and footer.
Group &setUpCopies(Report &r, const QMarginsF &margins = QMarginsF(10, 10, 10, 10), CopyHeader header = CopyHeader::FirstPage);

// Where the letterhead sits: Receipt, the logo 45 x 22 mm and the eight lines below it 92 mm wide,
// 4.5 mm apart (receipts and advices); Form, the logo 45 x 20 mm and the lines 105 mm wide, 4.2 mm
// apart (sales documents and delivery notes).
enum class LetterheadFit { Receipt, Form };

// The letterhead at the top left of `band`.
std::shared_ptr<Letterhead> addDocumentLetterhead(Report &r, Band &band, LetterheadRule rule, LetterheadFit fit = LetterheadFit::Receipt);

// A captioned box 11 mm high: the caption small on top, the value below it, centred.
void captionBox(Band &b, double x, double y, double w, const QString &caption, std::function<QString(const Context &)> value,
                bool bold = false);

// The addressee of a receipt or an advice, from `x` mm across: "Exmo(s) Sr(s).", the party's
// NOME (bold), MORADA1, MORADA2 and LOCALIDADE from 24 mm down, then at 50 mm its number (field
// `partyField`, box 30 mm wide, captioned `partyCaption`) and its tax number (SIGLANIF NIF, 60 mm).
void addAddressee(Report &r, Band &h, double x, const QString &partyCaption, const char *partyField);

// The closing of a receipt: "Atentamente" and "A Gerência " centred at the right from `y` mm down,
// 6 mm apart, and "Processado por Computador" small at the left 14 mm below the first.
void addSignOff(Band &f, double y);

// A field of the current row as text, without its trailing blanks.
QString fieldText(const Context &c, const char *field);

} // namespace rz::report
