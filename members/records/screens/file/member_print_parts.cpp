/*
 * Lays out the captions, values, group headings and page footers that several member reports have
 * in common. SheetLines works like a cursor over one band: its helpers place elements at the
 * shared height y_, and next() moves that height down, so the order of the chained calls is the
 * order on paper. The group functions turn a row's codes into one key and head the group with a
 * readable caption. Footers and headings pass functions to the report, which take page number,
 * print time and values from the context given to them.
 */
#include "member_print_parts.h"

#include "platform/core/session.h"

#include <QCoreApplication>
#include <QStringList>

namespace rz::members {

using namespace rz::report;

// The shared lines' captions are the member sheet's texts.
#define SHEET_TEXT(text) QT_TRANSLATE_NOOP("MemberSheet", text)

// SHEET_TEXT only marks a literal for translation and leaves it unchanged; the lookup happens
// here, under the same "MemberSheet" context. A caption passed without the macro would not be
// collected for the translators.
QString SheetLines::text(const char *caption) const
{
    return captions_ == Captions::Translated ? QCoreApplication::translate("MemberSheet", caption) : QString::fromUtf8(caption);
}

// Takes four lines, so with the default step a start at y 20 ends at 40.
SheetLines &SheetLines::nameAndAddress(double valueWidth)
{
    field(text(SHEET_TEXT("Nome : ")), QStringLiteral("NOMESOCIO"), 0, 32, valueWidth).next();
    field(text(SHEET_TEXT("Morada : ")), QStringLiteral("MORADA"), 0, 32, valueWidth).next();
    // The empty caption still takes its 32 of width, which keeps the second address line under the
    // first.
    field(QString(), QStringLiteral("MORADA1"), 0, 32, valueWidth).next();
    field(text(SHEET_TEXT("Código Postal : ")), QStringLiteral("CODPOSTAL"), 0, 32, 25);
    // Placed directly on the band because it has no caption; the postal code ends at 32 + 25 = 57,
    // just short of 60.
    band_.field({60, y_, 100, 5}, QStringLiteral("LOCALIDADE")).size(size_);
    return next();
}

// Two lines in two columns: the left values end at 32 + 50 = 82, before the right captions start
// at 95.
SheetLines &SheetLines::phones()
{
    field(text(SHEET_TEXT("Telemóvel : ")), QStringLiteral("TELEMOVEL"), 0, 32, 50);
    field(text(SHEET_TEXT("Telefone : ")), QStringLiteral("TELEFONE"), 95, 22, 50).next();
    field(text(SHEET_TEXT("Fax : ")), QStringLiteral("FAX"), 0, 32, 50);
    return field(text(SHEET_TEXT("E-mail : ")), QStringLiteral("EMAIL"), 95, 22, 80).next();
}

// The wider 40 caption column still fits, as the mobile number ends at 40 + 50 = 90, before the
// second column at 95.
SheetLines &SheetLines::birthAndProfession()
{
    date(text(SHEET_TEXT("Data Nascimento : ")), QStringLiteral("DATANASC"), 0, 40, 25);
    field(text(SHEET_TEXT("Profissão :")), QStringLiteral("PROFISSAO"), 95, 25, 70).next();
    field(text(SHEET_TEXT("Telemóvel : ")), QStringLiteral("TELEMOVEL"), 0, 40, 50);
    return field(text(SHEET_TEXT("E-mail :")), QStringLiteral("EMAIL"), 95, 25, 80).next();
}

// Leaves y_ on this line, so the caller must call next() before adding more. The first value ends
// at captionWidth + 50, so a captionWidth above 45 would run into the "since" caption at 95.
SheetLines &SheetLines::situation(double captionWidth)
{
    field(text(SHEET_TEXT("Situação : ")), QStringLiteral("SITUACAO"), 0, captionWidth, 50);
    date(text(SHEET_TEXT("Desde : ")), QStringLiteral("DATASIT"), 95, 16, 25);
    return date(text(SHEET_TEXT("a : ")), QStringLiteral("SIT_DTLIMITE"), 140, 8, 25);
}

// The text gets what remains of `width` after the 32 of the caption, so `width` must be larger
// than that. y_ is not moved, however many lines the text wraps to.
void SheetLines::notes(double width)
{
    caption(text(SHEET_TEXT("Notas : ")), 0, 32);
    band_.field({32, y_, width - 32, 5}, QStringLiteral("OBSERVACOES")).size(size_).wrapped(true);
}

Element &SheetLines::caption(const QString &text, double x, double width)
{
    return band_.label({x, y_, width, 5}, text).size(size_);
}

SheetLines &SheetLines::field(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth)
{
    // The parameter hides the method of the same name, hence the explicit this->.
    this->caption(caption, x, captionWidth);
    band_.field({x + captionWidth, y_, valueWidth, 5}, field).size(size_);
    return *this;
}

SheetLines &SheetLines::date(const QString &caption, const QString &field, double x, double captionWidth, double valueWidth)
{
    this->caption(caption, x, captionWidth);
    band_.date({x + captionWidth, y_, valueWidth, 5}, field).size(size_);
    return *this;
}

void addSheetFooter(Report &r, const QString &pageCaption)
{
    const double w = r.contentWidth();
    Band &pf = r.pageFooter(8);
    pf.hline(1);
    // The caption is captured by value because the function runs later, when pages are produced.
    pf.expr({w - 40, 2, 40, 5}, [pageCaption](const Context &c) { return pageCaption + QStringLiteral(" %1").arg(c.page()); })
        .right()
        .size(8);
}

namespace {
// The key of a group on its fields' names (split once, not once a row).
QString keyOf(const Row &row, const QStringList &fields)
{
    if (fields.size() == 1)
        return row.text(fields.first()).trimmed();
    // The separator keeps different codes apart: 1 and 23 give "1|23", while 12 and 3 give "12|3".
    QStringList parts;
    for (const QString &f : fields)
        parts << row.text(f).trimmed();
    return parts.join(QLatin1Char('|'));
}
} // namespace

// Gives the same key as addGroupBreak for the same fields, but splits the list on each call.
QVariant groupKey(const Row &row, const QString &keyFields)
{
    return keyOf(row, keyFields.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QString groupCaption(const Context &c, const QString &captionField)
{
    QString t = c.value(captionField).toString().trimmed();
    if (captionField == QLatin1String("CODPOSTAL"))
        t += QLatin1Char(' ') + c.value(QStringLiteral("LOCALIDADE")).toString().trimmed();
    return t;
}

Group &addGroupBreak(Report &r, const QString &keyFields, const QString &captionField)
{
    // The field list is split once here and kept inside the function, which then runs for the
    // rows.
    Group &g = r.addGroup([fields = keyFields.split(QLatin1Char(','), Qt::SkipEmptyParts)](const Row &row) { return QVariant(keyOf(row, fields)); });
    g.header(7).expr({0, 1, r.contentWidth(), 5}, [captionField](const Context &c) { return groupCaption(c, captionField); }).bold().italic();
    return g;
}

void addListFooter(Report &r, const QString &dateCaption, const QString &pageCaption, bool rule)
{
    const double w = r.contentWidth();
    Band &pf = r.pageFooter(9);
    if (rule)
        pf.hline(1);
    // The three parts share the width from the right edge: at a width of 190 the text takes 0 to
    // 100, the print time 100 to 155 and the page number 160 to 190.
    pf.label({0, 2, w - 90, 5}, session::TextoRodape).size(7);
    pf.expr({w - 90, 2, 55, 5}, [dateCaption](const Context &c) {
        return dateCaption + QLatin1Char(' ') + c.printMoment().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    }).size(7);
    pf.expr({w - 30, 2, 30, 5}, [pageCaption](const Context &c) { return pageCaption + QStringLiteral(" %1").arg(c.page()); })
        .size(7)
        .right();
}

} // namespace rz::members
