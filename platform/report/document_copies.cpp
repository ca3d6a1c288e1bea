/*
 * Sets a report up so that a row of its source becomes a document of its own, and fills bands with
 * the pieces such documents share. setUpCopies() gives the group whose header and footer the other
 * functions draw into. Positions are in mm inside the band; the texts are read from the current
 * row only when the band is laid out.
 */
#include "platform/report/document_copies.h"

#include "platform/report/report.h"

namespace rz::report {

Group &setUpCopies(Report &r, const QMarginsF &margins, CopyHeader header)
{
    r.setPaper(QPageSize::A4, QPageLayout::Portrait);
    r.setMargins(margins.left(), margins.top(), margins.right(), margins.bottom());
    // The row's index is the key, so it changes on every row: two neighbouring rows with the same
    // values still make two copies.
    Group &g = r.addGroup([](const Row &row) { return QVariant(row.index()); });
    g.newPage = true;
    g.restartPageNumbers = true;
    g.reprintHeader = header == CopyHeader::EveryPage;
    g.keepWithNext = false;
    return g;
}

std::shared_ptr<Letterhead> addDocumentLetterhead(Report &r, Band &band, LetterheadRule rule, LetterheadFit fit)
{
    LetterheadPlacement place;
    if (fit == LetterheadFit::Form) {
        place.logo = QRectF(0, 0, 45, 20);
        place.lines = QPointF(0, 21);
        place.lineWidth = 105;
        place.lineHeight = 4.2;
    } else {
        place.logo = QRectF(0, 0, 45, 22);
        place.lines = QPointF(0, 23);
        place.lineWidth = 92;
        place.lineHeight = 4.5;
    }
    return addLetterhead(r, band, place, rule);
}

void captionBox(Band &b, double x, double y, double w, const QString &caption, std::function<QString(const Context &)> value, bool bold)
{
    b.box({x, y, w, 11}, 0.2);
    b.label({x + 1, y + 0.5, w - 2, 4}, caption).size(6.5);
    // The value runs from 5 to 10.5 mm below y, clear of the caption (0.5 to 4.5) and inside the
    // 11 mm box.
    b.expr({x + 1, y + 5, w - 2, 5.5}, std::move(value)).bold(bold).center();
}

void addAddressee(Report &r, Band &h, double x, const QString &partyCaption, const char *partyField)
{
    const double w = r.contentWidth() - x;
    h.label({x, 24, w, 4.5}, QStringLiteral("Exmo(s) Sr(s)."));
    h.field({x, 29, w, 5}, QStringLiteral("NOME")).bold().size(10);
    h.field({x, 34.5, w, 4.5}, QStringLiteral("MORADA1"));
    h.field({x, 39, w, 4.5}, QStringLiteral("MORADA2"));
    h.field({x, 43.5, w, 4.5}, QStringLiteral("LOCALIDADE"));
    // The lambda keeps the pointer, not the characters: partyField must outlive the report's run,
    // as a string literal does.
    captionBox(h, x, 50, 30, partyCaption, [partyField](const Context &c) { return fieldText(c, partyField); });
    // The trim drops the joining blank when either part is empty.
    captionBox(h, x + 30, 50, 60, QStringLiteral("Nº IDent.Fiscal"),
               [](const Context &c) { return (fieldText(c, "SIGLANIF") + QLatin1Char(' ') + fieldText(c, "NIF")).trimmed(); });
}

void addSignOff(Band &f, double y)
{
    f.label({110, y, 80, 5}, QStringLiteral("Atentamente")).center();
    f.label({110, y + 6, 80, 5}, QStringLiteral("A Gerência ")).center();
    f.label({0, y + 14, 70, 4}, QStringLiteral("Processado por Computador")).size(7).italic();
}

QString fieldText(const Context &c, const char *field)
{
    return c.value(QString::fromLatin1(field)).toString().trimmed();
}

} // namespace rz::report
