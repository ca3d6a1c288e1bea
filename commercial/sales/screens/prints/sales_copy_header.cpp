/*
 * Sets up the page for sales documents printed in copies and draws the common top of a copy's
 * header. The caller first gets the group from setUpSalesCopies, makes a header band in it and
 * hands that band to addSalesCopyHeader, which adds the letterhead and places the document and
 * addressee fields at the right. The values are fetched through the caller's reader functions when
 * a page is laid out, not while the band is built.
 */
#include "sales_copy_header.h"

#include <QCoreApplication>

#include "platform/report/document_copies.h"
#include "platform/report/report.h"

namespace rz::commercial::sales {

using namespace rz::report;

namespace {
struct SalesCopyHeader {
    Q_DECLARE_TR_FUNCTIONS(SalesCopyHeader)
};
} // namespace

Group &setUpSalesCopies(Report &r)
{
    return setUpCopies(r, QMarginsF(7, 10, 7, 5.5), CopyHeader::EveryPage);
}

void addSalesCopyHeader(Report &r, Band &h, const SalesCopyReader &copy)
{
    addDocumentLetterhead(r, h, LetterheadRule::BoldOnly, LetterheadFit::Form);
    // Copied out of the reader, because the closures below run after this call, when a temporary
    // SalesCopyReader is already gone.
    const auto V = copy.field;
    const auto F = [V](const QString &f) { return [V, f](const Context &) { return V(f).toString(); }; };
    const double W = r.contentWidth(), X = 112, RW = W - X;
    h.expr({X, 0, RW, 7}, F(QStringLiteral("TITULO"))).bold().size(13);
    h.expr({X, 8, RW, 5}, [V](const Context &) {
        return SalesCopyHeader::tr("Nº ") + V(QStringLiteral("DOCNRO")).toString() + QStringLiteral(" - ") + V(QStringLiteral("SERIE")).toString();
    }).bold();
    h.expr({X, 13, RW, 5}, [V](const Context &) { return SalesCopyHeader::tr("Data : ") + formatValue(V(QStringLiteral("DATEMI")), Format::Date); });
    // The copy name stops 25 mm short of the right edge, exactly where the page number begins.
    h.expr({X, 18, RW - 25, 5}, F(QStringLiteral("VIA"))).bold();
    h.expr({W - 25, 18, 25, 5}, [](const Context &c) { return SalesCopyHeader::tr("Pág.") + QLatin1Char(' ') + QString::number(c.page()); })
        .right()
        .named(QStringLiteral("pagina"));
    h.label({X, 30, RW, 4.5}, SalesCopyHeader::tr("Exmo(s) Sr(s)."));
    h.expr({X, 35, RW, 4.5}, F(QStringLiteral("CLINOM"))).bold();
    h.expr({X, 39.5, RW, 4.5}, F(QStringLiteral("MORADA1")));
    h.expr({X, 44, RW, 4.5}, F(QStringLiteral("MORADA2")));
    h.expr({X, 48.5, RW, 4.5}, F(QStringLiteral("LOCALIDADE")));
    h.expr({0, 62, 60, 4.5}, [V](const Context &) { return SalesCopyHeader::tr("Cliente Nº : ") + V(QStringLiteral("CLINRO")).toString(); });
    h.expr({62, 62, 80, 4.5}, [tax = copy.taxNumber](const Context &) { return SalesCopyHeader::tr("Nº Ident.Fiscal : ") + tax(); })
        .named(QStringLiteral("nif"));
}

} // namespace rz::commercial::sales
