/*
 * Builds the print form for a batch of payment advices as one report whose master rows are the
 * queued copies. Under each copy a sub-detail lists the settled documents read from the club
 * database, and the group footer closes the copy with its observations and totals. The band
 * callbacks share one Carry: the page header clears its flag, each printed line adds to its sum,
 * the copy's footer resets both, and the page footer reads it to decide whether the
 * carried-forward strip shows. That print order is what makes the sum right.
 */
#include "treasury/accounts/screens/advices/advice_print.h"

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/report/columns.h"
#include "platform/report/document_copies.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"

namespace rz::treasury::accounts {

using namespace rz::report;

namespace {

// The carried-forward state of one layout: the lines printed so far in the current copy and
// whether one printed on the current page since its header without the copy's footer after it.
struct Carry {
    // Sum of VALPAG over the lines printed so far. It runs on from page to page within a copy,
    // while linePrinted starts again on each page.
    Money4 sum;
    bool linePrinted = false;
};

} // namespace

std::unique_ptr<Report> adviceCopiesReport(const QVector<QVariantMap> &copies,
                                           const std::optional<AdviceIssue::LetterheadPositions> &positions)
{
    // The callbacks set below run when the report is printed, after this function has returned, so
    // they capture by value or hold a shared pointer and not references to locals.
    auto r = std::make_unique<Report>(QStringLiteral("Emissão Avisos de Pagamento"));
    const std::shared_ptr<RowsSource> src = RowsSource::fromMaps(copies);
    r->setSource(src);
    // Every queued advice is a document of its own: a new page, pages numbered from 1.
    Group &g = setUpCopies(*r);
    const double W = r->contentWidth();
    auto carry = std::make_shared<Carry>();
    // A report can be run more than once, for example previewed and then printed; a run must not
    // begin with the sum left by the one before.
    r->onBeforeReport([carry] { *carry = Carry(); });

    // The advice (queue row) a page belongs to, seen from any band on it.
    const RowSource *master = src.get();
    // Climbs from the band's current row through its masters until it meets a row of the copies
    // source; master serves only for that comparison. Without the climb a field such as DATEMI,
    // which the settled documents have too, could come from a document line instead of the advice.
    // When no such row is found the value is an empty QVariant and prints as blank.
    auto mv = [master](const Context &c, const char *field) {
        Row row = c.row();
        for (int up = 1; row.isValid() && row.source() != master; ++up)
            row = c.master(up);
        return row.source() == master ? row.value(QString::fromLatin1(field)) : QVariant();
    };
    auto mt = [mv](const Context &c, const char *field) { return mv(c, field).toString().trimmed(); };

    Band &h = r->pageHeader(103);
    addDocumentLetterhead(*r, h, LetterheadRule::BoldOnly);
    if (positions) {
        // A default QSize is -1 by -1, and this is what positionLetterhead receives when the
        // company's logo size is not known.
        QSize logo;
        try {
            if (const auto size = AdviceIssue::companyLogoSize(db::general()))
                logo = *size;
        } catch (const db::DbError &) {
            // No company row to size the logo by: the layout's size.
        }
        positionLetterhead(h, positions->leftLogo, positions->leftLines, logo.width(), logo.height());
    }
    // Only the flag is cleared here. The sum must survive the page change, because the next page
    // carries on from it.
    h.onBeforePrint([carry](Context &) { carry->linePrinted = false; });

    // Draws a frame 11 high with a small caption at the top and the centred value under it. h is
    // captured by reference, which holds because box is called only inside this function.
    auto box = [&h](double x, double y, double w, const QString &caption, std::function<QString(const Context &)> value, bool bold) {
        h.box({x, y, w, 11}, 0.2);
        h.label({x + 1, y + 0.5, w - 2, 4}, caption).size(6.5);
        h.expr({x + 1, y + 5, w - 2, 5.5}, std::move(value)).bold(bold).center();
    };
    h.expr({W - 70, 0, 70, 6}, [mt](const Context &c) { return mt(c, "VIA"); }).bold().size(11).right();
    // The four boxes are 32 + 24 + 26 + 18 = 100 wide, so starting at W - 100 they end exactly at
    // the right margin.
    const double bx = W - 100;
    box(bx, 8, 32, QStringLiteral("Documento"), [](const Context &) { return QStringLiteral("AV.PAGAMENTO"); }, true);
    box(bx + 32, 8, 24, QStringLiteral("Número"), [mt](const Context &c) { return mt(c, "AVISOPAG"); }, true);
    box(bx + 56, 8, 26, QStringLiteral("Data Emissão"),
        [mv](const Context &c) { return formatValue(mv(c, "DATEMI"), Format::Date); }, false);
    box(bx + 82, 8, 18, QStringLiteral("Pág."), [](const Context &c) { return QString::number(c.page()); }, false);

    const double X = 100;
    h.label({X, 24, W - X, 4.5}, QStringLiteral("Exmo(s) Sr(s)."));
    h.expr({X, 29, W - X, 5}, [mt](const Context &c) { return mt(c, "NOME"); }).bold().size(10);
    h.expr({X, 34.5, W - X, 4.5}, [mt](const Context &c) { return mt(c, "MORADA1"); });
    h.expr({X, 39, W - X, 4.5}, [mt](const Context &c) { return mt(c, "MORADA2"); });
    h.expr({X, 43.5, W - X, 4.5}, [mt](const Context &c) { return mt(c, "LOCALIDADE"); });
    box(X, 50, 26, QStringLiteral("Fornec. Nº"), [mt](const Context &c) { return mt(c, "FORNECEDOR"); }, false);
    // The outer trim removes the joining blank when either the prefix or the number is missing.
    box(X + 26, 50, 38, QStringLiteral("Nº IDent.Fiscal"),
        [mt](const Context &c) { return (mt(c, "SIGLANIF") + QLatin1Char(' ') + mt(c, "NIF")).trimmed(); }, false);
    // The suppliers' file keeps no factoring adherent number: the box stays empty.
    box(X + 64, 50, 26, QStringLiteral("Aderente Nº"), [](const Context &) { return QString(); }, false);

    h.label({0, 66, 60, 5}, QStringLiteral("Exmos. Senhores,"));
    h.label({0, 72, 30, 5}, QStringLiteral("Junto enviamos : "));
    h.expr({30, 72, 55, 5}, [mt](const Context &c) { return mt(c, "LIQDESCRI"); }).bold();
    h.label({90, 72, 20, 5}, QStringLiteral("com o nº : "));
    h.expr({110, 72, 40, 5}, [mt](const Context &c) { return mt(c, "NROCHQ"); });
    h.label({0, 77, 27, 5}, QStringLiteral("c/ emissão em : "));
    h.expr({27, 77, 22, 5}, [mv](const Context &c) { return formatValue(mv(c, "LIQDOCDAT"), Format::Date); });
    h.label({52, 77, 32, 5}, QStringLiteral("c/ vencimento em : "));
    h.expr({84, 77, 22, 5}, [mv](const Context &c) { return formatValue(mv(c, "DATVENCLIQ"), Format::Date); });
    h.label({110, 77, 25, 5}, QStringLiteral("no valor de : "));
    h.expr({135, 77, 30, 5}, [mv](const Context &c) { return formatValue(mv(c, "VALTOT"), Format::Money); }).bold().right();
    h.label({0, 82, W, 5}, QStringLiteral("para liquidação dos documentos abaixo discriminados."));

    // Position, width, heading, field and format of each column; the headings and the line fields
    // both use this list, so they stay aligned. The fields are those of the settled document:
    // DATEMI here is the document's date, not the advice's.
    const QList<Column> cols = {{0, 40, "Documento", "TIPODESCRI", Format::Text},
                                {40, 25, "Número", "DOCNRO", Format::Integer},
                                {70, 25, "Data Emissão", "DATEMI", Format::Date},
                                {95, 33, "Saldo Documento", "VALDOC", Format::Money},
                                {128, 30, "Desconto", "VALDESC", Format::Money},
                                {158, 32, "Liquidado", "VALPAG", Format::Money}};
    // The headings belong to the page header, so they repeat on each page above the lines. They
    // start at 95 and the rule is at 101, inside the header's height of 103.
    addColumnHeadings(h, cols, 95, 5, 8);
    h.hline(101, 0, W, 0.3);

    // Lines are looked up by the number of the master row, so two copies of the same advice each
    // print the same list.
    SubDetail &sd = r->addSubDetail([](const Row &m) {
        return RowsSource::fromMaps(AdviceIssue::lines(db::club(), m.value(QStringLiteral("AVISOPAG")).toInt()));
    });
    Band &d = sd.detail(5);
    addColumnFields(d, cols, 5, 8.5);
    // Counted after printing, so the page footer adds up only lines already on paper. With 100.00
    // and 250.50 on page 1 it shows 350.50; if page 2 prints 49.50 and the advice still goes on,
    // it shows 400.00.
    d.onAfterPrint([carry](const Context &c) {
        carry->linePrinted = true;
        carry->sum += db::money4(c.value(QStringLiteral("VALPAG")));
    });

    Band &f = g.footer(48);
    f.hline(1, 0, W, 0.3);
    f.field({0, 3, W, 4.5}, QStringLiteral("OBSERV1")).size(8);
    f.field({0, 7.5, W, 4.5}, QStringLiteral("OBSERV2")).size(8);
    f.label({110, 14, 40, 5}, QStringLiteral("Descontos : "));
    f.money({150, 14, 40, 5}, QStringLiteral("VALDESC"));
    f.label({110, 19, 40, 5}, QStringLiteral("Retenção IRS  : ")).bold();
    f.money({150, 19, 40, 5}, QStringLiteral("RETENSAO_IRS")).bold();
    f.label({110, 24, 40, 6}, QStringLiteral("Total Docum. : ")).bold().size(10);
    f.money({150, 24, 40, 6}, QStringLiteral("VALTOT")).bold().size(10);
    f.label({110, 33, 80, 5}, QStringLiteral("Atentamente")).center();
    f.label({110, 38, 80, 5}, QStringLiteral("A Gerência ")).center();
    f.label({0, 43, 70, 4}, QStringLiteral("Processado por Computador")).size(7).italic();
    // The copy ends here: clearing the flag keeps the strip off its last page, and clearing the
    // sum lets the next copy start from zero.
    f.onAfterPrint([carry](const Context &) {
        carry->linePrinted = false;
        carry->sum = Money4();
    });

    // Page footer: the carried-forward sum above the standard footer.
    Band &pf = addStandardFooter(*r, 17);
    // Moves the standard footer down by 7 to free the top for the strip, which takes 0.5 to 6.5.
    // This must come before the strip's elements are added, or they would move too.
    for (Element &e : pf.elements)
        e.rect.translate(0, 7);
    pf.box({W - 90, 0.5, 90, 6}, 0, QColor(192, 192, 192)).named(QStringLiteral("transportar_fundo"));
    pf.label({W - 88, 0.5, 45, 6}, QStringLiteral("A Transportar ...")).bold().named(QStringLiteral("transportar"));
    pf.label({W - 43, 0.5, 41, 6}, QString()).bold().right().named(QStringLiteral("transportar_valor"));
    // Finds the strip's three elements by the names given above, so a renamed element must be
    // renamed here as well. The strip shows only if the page's last event was a printed line;
    // otherwise the sum is dropped. Money4 is rounded to cents only for display, and the running
    // sum keeps its full precision.
    pf.onBeforePrint([carry](Context &c) {
        const bool show = carry->linePrinted;
        if (!show)
            carry->sum = Money4();
        c.setVisible(QStringLiteral("transportar_fundo"), show);
        c.setVisible(QStringLiteral("transportar"), show);
        c.setVisible(QStringLiteral("transportar_valor"), show);
        if (show)
            c.setText(QStringLiteral("transportar_valor"), formatValue(carry->sum.rounded(Rounding::cents()).toDouble(), Format::Money));
    });
    return r;
}

} // namespace rz::treasury::accounts
