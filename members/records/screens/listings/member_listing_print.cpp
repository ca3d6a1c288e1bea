/*
 * Builds the printed reports of the member listing, one builder per layout, with listingReport
 * choosing among them by index. Each builder creates a Report, fixes paper and margins, reads the
 * selected rows through MemberListingPrint::rows, lays out its bands and hands the finished report
 * to the caller, who owns it. Paper and margins come first because the band positions are worked
 * out from contentWidth(). The layouts that print relatives or mandates walk the same rows once
 * more to load those records, and their callbacks share them through a shared_ptr that outlives
 * the builder.
 */
#include "member_listing_print.h"

#include "members/records/screens/file/member_print_parts.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/block_source.h"
#include "platform/report/letterhead.h"

#include <QHash>
#include <QSet>

namespace rz::members {

using namespace rz::report;

// Runs the query on the club's database and wraps the result in a shared source, so a builder can
// give it to the report and still walk it itself, as complete and sheets do. The builders that
// pass a column list leave CODIGO out of it and print it all the same, so they count on the query
// to return the member number unasked.
std::shared_ptr<RowSource> MemberListingPrint::rows(const ListingSelection &s, ListingQuery::Use use, const QStringList &columns,
                                                    const StopAsked &stop)
{
    return std::make_shared<BlockSource>(ListingQuery::rows(db::club(), s, use, columns, stop));
}

namespace {
// The columns a list prints, with the field naming its groups (a postal code's with its place).
QStringList printedColumns(const ListingSelection &s, QStringList columns)
{
    // An empty caption field means no grouping, and the list goes back as it came. Otherwise two
    // names are appended, LOCALIDADE for every grouping: the nine columns simple passes become
    // eleven. The parameter is a copy, so the caller's list is untouched.
    const QString caption = ListingQuery::groupCaptionField(s.grouping);
    if (!caption.isEmpty())
        columns << caption << QStringLiteral("LOCALIDADE");
    return columns;
}
} // namespace

namespace {

// Company name, title and the light-grey selection summary.
void pageHeader(Report &r, const QString &title, const ListingSelection &s, bool complete)
{
    // Every position below derives from this width, so the report must already have its paper and
    // margins. On landscape Letter with 6 mm margins it is 279.4 - 12 = 267.4 mm, which puts the
    // second and third columns of the summary at about 89 and 178 mm.
    const double w = r.contentWidth();
    Band &ph = r.pageHeader(34);
    ph.label({0, 0, w / 2, 6}, session::EmpNomSessao).bold().size(11);
    ph.label({w / 2, 0, w / 2, 6}, title).size(11).italic().right();
    // The box ends at 8 + 24 = 32 mm, which leaves room for the closing line at 33.5 inside the 34
    // mm band. Summary lines added to the box need both heights and that line moved together.
    ph.box({0, 8, w, 24}, 0.2, QColor(0xEF, 0xEF, 0xEF)).penColor = Qt::gray;
    const double c2 = w / 3, c3 = 2 * w / 3;
    ph.label({2, 9, c2 - 4, 5}, ListingQuery::kindText(s)).size(8).bold();
    ph.label({2, 15, c2 - 4, 5}, ListingQuery::situationsText(s)).size(8);
    // `complete` changes nothing but the wording of two captions, this one and the grouping, which
    // lose their colon.
    ph.label({2, 21, 24, 5}, complete ? QStringLiteral("Categorias") : QStringLiteral("Categorias :")).size(8).bold();
    ph.label({26, 21, c2 - 28, 10}, ListingQuery::categoriesText(s)).size(8).wrapped();
    // With Mode::All there is no mode or admission range to describe, so these two lines read
    // "Selecção" and "Tudo". The birth line is printed in either case.
    ph.label({c2, 9, c2, 5}, s.mode == ListingSelection::Mode::All ? QStringLiteral("Selecção") : ListingQuery::modeText(s)).size(8).bold();
    ph.label({c2, 15, c2, 5}, s.mode == ListingSelection::Mode::All ? QStringLiteral("Tudo") : ListingQuery::admissionLine(s)).size(8);
    ph.label({c2, 21, c2, 5}, ListingQuery::birthLine(s)).size(8);
    ph.label({c3, 15, w - c3 - 2, 5},
             (complete ? QStringLiteral("Grupagem ") : QStringLiteral("Grupagem : ")) + ListingQuery::groupingText(s.grouping))
        .size(8);
    ph.label({c3, 21, w - c3 - 2, 5}, ListingQuery::orderText(s.order)).size(8).right();
    ph.hline(33.5);
}

// A line of the complete lists: the caption in bold, right-aligned in 38 mm from `x`, then the
// field (or the date) `fw` wide.
void completeRow(Band &b, double x, double y, const QString &caption, const QString &field, double fw, bool bold, bool isDate)
{
    // The caption ends at x + 38 and the value starts at x + 39, which leaves 1 mm between them.
    // Fields that are placed by hand under such a row use the same 39 mm offset to stay in line
    // with it.
    b.label({x, y, 38, 4.5}, caption).size(8).bold().right();
    auto &e = isDate ? b.date({x + 39, y, fw, 4.5}, field) : b.field({x + 39, y, fw, 4.5}, field);
    // `bold` governs the value alone; the caption is bold in every row.
    e.size(8).bold(bold);
}

// The family rows and mandates of the listed members (ListingQuery::related).
using Related = ListingQuery::Related;
// The rows must already be loaded, because they are all walked here to collect the member numbers.
// The related records then come for the whole listing at once, and the bands look them up by
// CODIGO while printing. The result is held by shared_ptr because the sub-detail callbacks keep
// using it after the builder has returned.
std::shared_ptr<Related> loadRelated(const ListingSelection &s, const RowSource &rows, bool family, bool mandates, bool activeOnly,
                                     const StopAsked &stop)
{
    auto rel = std::make_shared<Related>();
    // A set, so a member number that occurs in several rows is asked for once.
    QSet<int> listed;
    for (int i = 0; i < rows.rowCount(); ++i)
        listed.insert(rows.value(i, QStringLiteral("CODIGO")).toInt());
    *rel = ListingQuery::related(db::club(), s, listed, family, mandates, activeOnly, stop);
    return rel;
}


// Under each member of the complete list: his mandates in the governing bodies, or his family.
void addMandatesOrFamily(Report &r, const std::shared_ptr<Related> &rel, bool withFamily, double rx)
{
    // Just one of the two blocks is added. complete asks loadRelated for family or mandates by the
    // same flag, so the map read in the chosen branch is the one that was requested; changing the
    // test here means changing that call too.
    if (!withFamily) {
        // Runs for each member row and picks his mandates by number. value() gives an empty list
        // for a number that is not in the map, so a member without mandates simply has no detail
        // lines.
        SubDetail &os = r.addSubDetail([rel](const Row &m) {
            return RowsSource::fromMaps(rel->mandates.value(m.value(QStringLiteral("CODIGO")).toInt()));
        });
        Band &oh = os.header(11);
        oh.label({0, 1, 60, 5}, QStringLiteral("ÓRGÃOS SOCIAIS : ")).size(8.5).bold().italic();
        oh.label({10, 6, 80, 4.5}, QStringLiteral("Designação")).size(8).bold();
        oh.label({95, 6, 30, 4.5}, QStringLiteral("Início mandato")).size(8).bold().center();
        oh.label({130, 6, 30, 4.5}, QStringLiteral("Fim mandato")).size(8).bold().center();
        // The detail columns repeat the x positions and widths of the header labels (10, 95 and
        // 130 mm), so the two must be moved together.
        Band &od = os.detail(4.5);
        od.field({10, 0, 80, 4.5}, QStringLiteral("DESIGNACAO")).size(8);
        od.date({95, 0, 30, 4.5}, QStringLiteral("OS_INICIOMANDATO")).size(8).center();
        od.date({130, 0, 30, 4.5}, QStringLiteral("OS_FIMMANDATO")).size(8).center();
    } else {
        // The same lookup as for the mandates, on the family map: one band of 50 mm is printed per
        // relative.
        SubDetail &fam = r.addSubDetail([rel](const Row &m) {
            return RowsSource::fromMaps(rel->family.value(m.value(QStringLiteral("CODIGO")).toInt()));
        });
        Band &fb = fam.detail(50);
        fb.hline(1);
        fb.label({0, 2, 38, 4.5}, QStringLiteral("TIPO : ")).size(8).bold().right();
        // Composes the heading of a relative from his type, sex, number and state. TIPO "F", SEXO
        // "F", DETAIL 2 and ACTIVO "S" give "Filha 2 - ACTIVO". The number is printed for children
        // only. A type or sex outside these cases leaves the first part empty, and an ACTIVO other
        // than "S", blank included, prints as inactive. The codes are trimmed before comparing, so
        // padding does not matter.
        fb.expr({39, 2, 70, 4.5}, [](const Context &c) {
            const QString tipo = c.value(QStringLiteral("TIPO")).toString().trimmed();
            const QString sexo = c.value(QStringLiteral("SEXO")).toString().trimmed();
            QString t;
            if (tipo == QLatin1String("C"))
                t = QStringLiteral("Conjuge");
            else if (tipo == QLatin1String("F") && sexo == QLatin1String("M"))
                t = QStringLiteral("Filho ") + c.value(QStringLiteral("DETAIL")).toString();
            else if (tipo == QLatin1String("F") && sexo == QLatin1String("F"))
                t = QStringLiteral("Filha ") + c.value(QStringLiteral("DETAIL")).toString();
            return t + (c.value(QStringLiteral("ACTIVO")).toString().trimmed() == QLatin1String("S") ? QStringLiteral(" - ACTIVO")
                                                                                                     : QStringLiteral(" *** INACTIVO ***"));
        }).size(8).bold();
        // Shortens the calls to completeRow for this band. It holds the band by reference, which
        // is fine because it is used only while the layout is being built and is not stored in a
        // callback.
        const auto frow = [&fb](double x, double y, const QString &caption, const QString &field, double fw, bool bold = false,
                                bool isDate = false) { completeRow(fb, x, y, caption, field, fw, bold, isDate); };
        // Rows advance by 5 mm from here: eight of them, at 7 to 42 mm, so the last ends at 46.5
        // inside the 50 mm band. Another row at the bottom would need a taller band.
        double fy = 7;
        frow(0, fy, QStringLiteral("NOME : "), QStringLiteral("NOME"), 60, true);
        frow(rx, fy, QStringLiteral("EMail : "), QStringLiteral("EMAIL"), 45, true);
        fy += 5;
        frow(0, fy, QStringLiteral("DATA NASCIMENTO : "), QStringLiteral("DATANASC"), 25, false, true);
        frow(rx, fy, QStringLiteral("TELEMÓVEL : "), QStringLiteral("TELEMOVEL"), 45, true);
        fy += 5;
        frow(0, fy, QStringLiteral("NATURAL DE : "), QStringLiteral("NATURALDE"), 50);
        frow(rx, fy, QStringLiteral("SITUAÇÃO : "), QStringLiteral("SITUACAO"), 45);
        fy += 5;
        frow(0, fy, QStringLiteral("NACIONALIDADE : "), QStringLiteral("NACIONALIDADE"), 50);
        frow(rx, fy, QStringLiteral("DATA DA SITUAÇÃO : "), QStringLiteral("DATASIT"), 25, false, true);
        fy += 5;
        frow(0, fy, QStringLiteral("BI  : "), QStringLiteral("BI_NRO"), 50);
        frow(rx, fy, QStringLiteral("DATA LIMITE : "), QStringLiteral("SIT_DTLIMITE"), 25, false, true);
        fy += 5;
        frow(0, fy, QStringLiteral("N.I.F. : "), QStringLiteral("NIF"), 50);
        frow(rx, fy, QStringLiteral("ÓRGÃOS SOCIAIS : "), QStringLiteral("ORGAOS_SOCIAIS"), 45);
        fy += 5;
        frow(0, fy, QStringLiteral("PROFISSÃO : "), QStringLiteral("PROFISSAO"), 50);
        frow(rx, fy, QStringLiteral("INÍCIO DE MANDATO : "), QStringLiteral("OS_INICIOMANDATO"), 25, false, true);
        fy += 5;
        frow(rx, fy, QStringLiteral("FIM DE MANDATO : "), QStringLiteral("OS_FIMMANDATO"), 25, false, true);
    }
}

} // namespace

// The one-line-per-member layout: a single table of columns drives both the column header and the
// detail, and each group, when there is one, starts a new page.
std::unique_ptr<Report> MemberListingPrint::simple(const ListingSelection &s, const StopAsked &stop)
{
    auto r = std::make_unique<Report>(QStringLiteral("Listagem de Sócios - Simples"));
    r->setPaper(QPageSize::Letter, QPageLayout::Landscape);
    r->setMargins(6, 6, 6, 6);
    r->setPrintIfEmpty(false);
    // Only the columns that are printed are requested, plus the group's caption. A column added to
    // the table below has to be added here as well.
    r->setSource(rows(s, ListingQuery::Use::List,
                      printedColumns(s, {QStringLiteral("CODIGO_ANTIGO"), QStringLiteral("NOMESOCIO"), QStringLiteral("DISTDESIGN"),
                                         QStringLiteral("MODO_ADMISSAO"), QStringLiteral("DATAADMISSAO"), QStringLiteral("CATEGORIA"),
                                         QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL"), QStringLiteral("ACTIVO")}),
                      stop));
    // Read after setPaper and setMargins, since the last two columns are placed from the right
    // edge.
    const double w = r->contentWidth();
    pageHeader(*r, QStringLiteral("Listagem de Sócios - Simples"), s, false);
    // Email takes what the fixed columns leave. With w = 267.4 it starts at 220 and is w - 232 =
    // 35.4 mm wide, ending at 255.4; "Activo?" starts at w - 11 = 256.4, which keeps the 1 mm gap
    // between columns.
    const struct {
        double x, width;
        const char *field, *caption;
    } cols[] = {{0, 14, "CODIGO", "Nº Sócio"},           {15, 14, "CODIGO_ANTIGO", "Nº Antigo"},
                {30, 62, "NOMESOCIO", "Nome do Sócio"},   {93, 30, "DISTDESIGN", "Distrito"},
                {124, 28, "MODO_ADMISSAO", "Modo de Admissão"}, {153, 20, "DATAADMISSAO", "Data de Admissão"},
                {174, 22, "CATEGORIA", "Categoria"},       {197, 22, "TELEMOVEL", "Telemóvel"},
                {220, w - 232, "EMAIL", "Email"},          {w - 11, 11, "ACTIVO", "Activo?"}};
    Band &ch = r->columnHeader(9);
    for (const auto &c : cols)
        ch.label({c.x, 0, c.width, 8}, QString::fromUtf8(c.caption)).size(7.5).bold().wrapped();
    ch.hline(8.5);
    // An empty key means the listing is not grouped, so no break is added and the rows run on from
    // page to page.
    const QString key = ListingQuery::groupKeyField(s.grouping);
    if (!key.isEmpty()) {
        Group &g = addGroupBreak(*r, key, ListingQuery::groupCaptionField(s.grouping));
        g.newPage = true;
    }
    Band &d = r->detail(4.8);
    for (const auto &c : cols) {
        const QString f = QString::fromLatin1(c.field);
        // Dates, the member number and the active flag get their own format or alignment; the
        // other columns print as plain text. The number's box is 2 mm narrower than its column,
        // ending at 12 mm where the next column starts at 15.
        if (f == QLatin1String("DATAADMISSAO"))
            d.date({c.x, 0, c.width, 4.8}, f).size(7.5).center();
        else if (f == QLatin1String("CODIGO"))
            d.field({c.x, 0, c.width - 2, 4.8}, f, Format::Integer).size(7.5);
        else if (f == QLatin1String("ACTIVO"))
            d.field({c.x, 0, c.width, 4.8}, f).size(7.5).center();
        else
            d.field({c.x, 0, c.width, 4.8}, f).size(7.5);
    }
    addListFooter(*r, QStringLiteral("Data :"), QStringLiteral("Página :"));
    return r;
}

// Serves two layouts: the base list, with mandates under each member, and the list with the
// family. The flag selects the titles, the related records and the block below the member; the
// member's own fields are laid out the same way in both.
std::unique_ptr<Report> MemberListingPrint::complete(const ListingSelection &s, bool withFamily, const StopAsked &stop)
{
    auto r = std::make_unique<Report>(withFamily ? QStringLiteral("Listagem Completa de Sócios - C/Agregado Familiar")
                                                 : QStringLiteral("Listagem Completa de Sócios - Base"));
    r->setPaper(QPageSize::Letter, QPageLayout::Portrait);
    r->setMargins(10, 10, 10, 10);
    r->setPrintIfEmpty(false);
    // Kept in a local because the source is used twice, by the report and by loadRelated. Both see
    // the same rows, so the relatives and mandates belong to exactly the members printed.
    auto src = rows(s, ListingQuery::Use::List, {}, stop);
    r->setSource(src);
    // Family and mandates are requested one or the other, never both. The last flag is false here,
    // where sheets passes true: this layout has a heading for inactive relatives.
    const auto rel = loadRelated(s, *src, withFamily, !withFamily, false, stop);
    const double w = r->contentWidth();
    pageHeader(*r, withFamily ? QStringLiteral("Listagem de Sócios -  C/ Agregado Familiar") : QStringLiteral("Listagem de Sócios - Base "), s,
               true);
    // One member per page; the group's name heads the first member of each group.
    const QString key = ListingQuery::groupKeyField(s.grouping);
    const QString cap = ListingQuery::groupCaptionField(s.grouping);
    // The report's group is the member, not the grouping the user chose, because the page must
    // break at each member. The chosen grouping only shows as a caption in this group's header,
    // which therefore has to decide for itself when to appear.
    Group &g = r->addGroup([](const Row &row) { return row.value(QStringLiteral("CODIGO")); });
    g.newPage = true;
    Band &gh = g.header(7);
    gh.expr({0, 1, w, 5}, [cap](const Context &c) { return groupCaption(c, cap); }).bold().italic();
    // The grouping key of the member printed before. It is shared by two callbacks that run after
    // this function has ended, hence the shared_ptr.
    auto lastGroup = std::make_shared<QVariant>();
    // Forgets the key before every run. Without this, a second run of the same report would
    // compare its first member with the last one of the previous run and, with a single group,
    // lose the caption.
    r->onBeforeReport([lastGroup] { *lastGroup = QVariant(); });
    // Hides the caption while the key stays the same. For members with keys A, A, B it prints at
    // the first, is hidden at the second and prints again at the third. The validity test makes
    // the first member of a run show it. The key is stored after the comparison; stored earlier,
    // it would always equal itself.
    gh.onBeforePrint([key, lastGroup](Context &c) {
        const QVariant k = key.isEmpty() ? QVariant() : groupKey(c.row(), key);
        if (key.isEmpty() || (lastGroup->isValid() && *lastGroup == k))
            c.hide();
        *lastGroup = k;
    });

    // A provisional height: the real one is set once the last row's position is known.
    Band &d = r->detail(96);
    const auto row = [&d](double x, double y, const QString &caption, const QString &field, double fw, bool bold = false,
                          bool isDate = false) { completeRow(d, x, y, caption, field, fw, bold, isDate); };
    double y = 1;
    row(0, y, QStringLiteral("CÓDIGO : "), QStringLiteral("CODIGO"), 20);
    // Stands beside the member number, whose value ends at 39 + 20 = 59 mm.
    d.field({60, y, 60, 4.5}, QStringLiteral("APELIDOFAMILIAR")).size(8).bold();
    // Start of the right-hand column. On portrait Letter with 10 mm margins w is 195.9, so rx is
    // about 103: the widest values on the left end at 39 + 60 = 99, and the widest on the right at
    // about 187.
    const double rx = w / 2 + 5;
    row(rx, y, QStringLiteral("SITUAÇÃO : "), QStringLiteral("SITUACAO"), 45);
    y += 5;
    row(0, y, QStringLiteral("NOME : "), QStringLiteral("NOMESOCIO"), 60, true);
    row(rx, y, QStringLiteral("DATA DA SITUAÇÃO : "), QStringLiteral("DATASIT"), 25, false, true);
    y += 5;
    row(0, y, QStringLiteral("MORADA : "), QStringLiteral("MORADA"), 60);
    row(rx, y, QStringLiteral("DATA LIMITE : "), QStringLiteral("SIT_DTLIMITE"), 25, false, true);
    y += 5;
    // A second address line without a caption, at 39 mm to fall under the value of the row above.
    d.field({39, y, 60, 4.5}, QStringLiteral("MORADA1")).size(8);
    row(rx, y, QStringLiteral("CATEGORIA : "), QStringLiteral("CATEGORIA"), 45);
    y += 5;
    d.field({39, y, 18, 4.5}, QStringLiteral("CODPOSTAL")).size(8);
    d.field({58, y, 40, 4.5}, QStringLiteral("LOCALIDADE")).size(8);
    row(rx, y, QStringLiteral("DATA LIMITE : "), QStringLiteral("CAT_DTLIMITE"), 25, false, true);
    y += 5;
    row(0, y, QStringLiteral("DISTRITO : "), QStringLiteral("DISTRITO"), 40);
    d.field({80, y, 14, 4.5}, QStringLiteral("DIST_PROV_ESTADO")).size(8);
    row(rx, y, QStringLiteral("MODO DE ADMISSÃO : "), QStringLiteral("MODO_ADMISSAO"), 45);
    y += 5;
    row(0, y, QStringLiteral("ÀREA : "), QStringLiteral("AREADESIGN"), 50);
    row(rx, y, QStringLiteral("ADMITIDO POR  : "), QStringLiteral("ADMITIDOPOR"), 45);
    y += 5;
    row(0, y, QStringLiteral("PAÍS : "), QStringLiteral("PAISDESIGN"), 50);
    row(rx, y, QStringLiteral("DATA DE ADMISSÃO : "), QStringLiteral("DATAADMISSAO"), 25, false, true);
    y += 5;
    row(0, y, withFamily ? QStringLiteral("EMail : ") : QStringLiteral("EMAIL : "), QStringLiteral("EMAIL"), 55, true);
    row(rx, y, QStringLiteral("BI  : "), QStringLiteral("BI_NRO"), 45);
    y += 5;
    row(0, y, QStringLiteral("TELEFONE(s) : "), QStringLiteral("TELEFONE"), 50, true);
    // Placed by hand because two fields, the country code and the number, share the space after
    // one caption. The code ends at rx + 47 and the number starts at rx + 48.
    d.label({rx, y, 38, 4.5}, QStringLiteral("N.I.F. : ")).size(8).bold().right();
    d.field({rx + 39, y, 8, 4.5}, QStringLiteral("SIGLAPAIS")).size(8);
    d.field({rx + 48, y, 30, 4.5}, QStringLiteral("NIF")).size(8);
    y += 5;
    row(0, y, QStringLiteral("FAX : "), QStringLiteral("FAX"), 50, true);
    row(rx, y, QStringLiteral("PROFISSÃO : "), QStringLiteral("PROFISSAO"), 45);
    y += 5;
    row(0, y, QStringLiteral("TELEMÓVEL : "), QStringLiteral("TELEMOVEL"), 50, true);
    y += 5;
    row(0, y, QStringLiteral("DATA NASCIMENTO : "), QStringLiteral("DATANASC"), 25, false, true);
    y += 5;
    row(0, y, QStringLiteral("NATURAL DE : "), QStringLiteral("NATURALDE"), 50);
    y += 5;
    row(0, y, QStringLiteral("NACIONALIDADE : "), QStringLiteral("NACIONALIDADE"), 50);
    y += 7;
    // The label is named so that the callback below can find it and blank it.
    d.label({0, y, 60, 5}, QStringLiteral("OBSERVAÇÕES :")).named(QStringLiteral("obs_title")).size(8.5).bold().italic();
    d.field({0, y + 5, w, 5}, QStringLiteral("OBSERVACOES")).size(8).wrapped(true);
    // The base list closes the member with a line; with the family, each relative's band draws its
    // own line at the top.
    if (!withFamily)
        d.hline(y + 11);
    // The rows run from 1 to 71 mm and the notes title stands at 78, so the band ends up 90 mm
    // high and the base list's line falls at 89. Rows added above move both.
    d.height = y + 12;
    // Without notes, or with nothing but spaces, the title is emptied. The band keeps its height,
    // so the block below starts at the same place for members with short notes or none.
    d.onBeforePrint([](Context &c) {
        if (c.value(QStringLiteral("OBSERVACOES")).toString().trimmed().isEmpty())
            c.setText(QStringLiteral("obs_title"), QString());
    });

    // Gets the same rx, so the right-hand column of the relatives lines up with that of the
    // member.
    addMandatesOrFamily(*r, rel, withFamily, rx);
    addListFooter(*r, QStringLiteral("Data :"), QStringLiteral("Página :"));
    return r;
}

// A sheet to be signed: a box with the member's data, one for the proxy's number and one for the
// signature. The chosen grouping is not applied, and the rows are read with Use::Attendance, which
// no other builder uses.
std::unique_ptr<Report> MemberListingPrint::attendance(const ListingSelection &s, const StopAsked &stop)
{
    auto r = std::make_unique<Report>(QStringLiteral("Listagem de Sócios - Lista de Presenças"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(6, 6, 6, 6);
    r->setPrintIfEmpty(false);
    r->setSource(rows(s, ListingQuery::Use::Attendance,
                      {QStringLiteral("NOMESOCIO"), QStringLiteral("CATEGORIA"), QStringLiteral("DATAADMISSAO")}, stop));
    const double w = r->contentWidth();
    Band &ph = r->pageHeader(12);
    ph.label({0, 0, w / 2, 6}, session::EmpNomSessao).bold().size(11);
    ph.label({w / 2, 0, w / 2, 6}, QStringLiteral("Lista de Presenças")).size(11).right();
    Band &ch = r->columnHeader(11);
    ch.box({0, 0, 95, 10});
    ch.label({2, 0.5, 18, 4.5}, QStringLiteral("Nº ")).bold().size(8);
    ch.label({20, 0.5, 70, 4.5}, QStringLiteral("Nome")).bold().size(8);
    ch.label({2, 5, 50, 4.5}, QStringLiteral("Categoria")).bold().size(8);
    ch.label({55, 5, 38, 4.5}, QStringLiteral("Data de Admissão")).bold().size(8);
    ch.box({95, 0, 25, 10});
    ch.label({95, 0, 25, 10}, QStringLiteral("Nº Procurador")).bold().size(8).center();
    // The signature takes the rest of the line: on A4 with 6 mm margins, 198 - 120 = 78 mm.
    ch.box({120, 0, w - 120, 10});
    ch.label({120, 0, w - 120, 10}, QStringLiteral("Assinatura")).bold().size(8).center();
    Band &d = r->detail(12);
    // The boxes are as high as the band, so consecutive rows join into a continuous grid. Their x
    // positions must match those of the column header.
    d.box({0, 0, 95, 12});
    d.field({2, 1, 16, 5}, QStringLiteral("CODIGO"), Format::Integer).bold().size(9).alignment(Qt::AlignLeft | Qt::AlignVCenter);
    d.field({20, 1, 73, 5}, QStringLiteral("NOMESOCIO")).bold().size(9);
    d.field({2, 6.5, 50, 5}, QStringLiteral("CATEGORIA")).size(8);
    d.date({55, 6.5, 30, 5}, QStringLiteral("DATAADMISSAO")).size(8);
    d.box({95, 0, 25, 12});
    d.box({120, 0, w - 120, 12});
    addListFooter(*r, QStringLiteral("Data :"), QStringLiteral("Página :"), false);
    return r;
}

std::unique_ptr<Report> MemberListingPrint::labels(const ListingSelection &s, int firstLabel, const StopAsked &stop)
{
    auto r = std::make_unique<Report>(QStringLiteral("Listagem de etiquetas"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    // No margins, because the labels are measured from the edges of the sheet: two widths of 104.5
    // plus 1 mm make the 210 mm of A4, and eight heights of 36.8 make 294.4 of its 297.
    r->setMargins(0, 0, 0, 0);
    r->setColumns(2, 1, ColumnOrder::Down, 104.5);
    // Lets a partly used sheet be finished. With firstLabel 10, nine positions are skipped, the
    // eight on the left and one on the right, and printing starts at the second label of the right
    // column.
    r->setStartPosition(firstLabel);
    r->setPrintIfEmpty(true);
    r->setSource(rows(s, ListingQuery::Use::List,
                      {QStringLiteral("NOMESOCIO"), QStringLiteral("MORADA"), QStringLiteral("MORADA1"), QStringLiteral("CODPOSTAL"),
                       QStringLiteral("LOCALIDADE")},
                      stop));
    Band &d = r->detail(36.8);
    d.label({6, 3, 40, 5}, QStringLiteral("Exmos.Senhores")).size(8);
    d.expr({55, 3, 45, 5}, [](const Context &c) {
        return QStringLiteral("Sócio Nº : ") + c.value(QStringLiteral("CODIGO")).toString();
    }).size(8).right();
    d.field({6, 9, 94, 9}, QStringLiteral("NOMESOCIO")).bold().size(9.5).wrapped();
    d.field({6, 18.5, 94, 4.5}, QStringLiteral("MORADA")).size(9);
    d.field({6, 23, 94, 4.5}, QStringLiteral("MORADA1")).size(9);
    // Joins postal code and place with a space. The outer trim removes that space when one of them
    // is missing, so a place alone does not start indented and two blanks give an empty line.
    d.expr({6, 27.5, 94, 4.5}, [](const Context &c) {
        return (c.value(QStringLiteral("CODPOSTAL")).toString().trimmed() + QLatin1Char(' ')
                + c.value(QStringLiteral("LOCALIDADE")).toString().trimmed())
            .trimmed();
    }).size(9);
    return r;
}

std::unique_ptr<Report> MemberListingPrint::sheets(const ListingSelection &s, const StopAsked &stop)
{
    auto r = std::make_unique<Report>(QStringLiteral("Ficha de Sócio"));
    r->setPaper(QPageSize::Letter, QPageLayout::Portrait);
    r->setMargins(12, 10, 12, 10);
    r->setPrintIfEmpty(false);
    auto src = rows(s, ListingQuery::Use::List, {}, stop);
    r->setSource(src);
    const auto rel = loadRelated(s, *src, true, true, true, stop);
    const double w = r->contentWidth();
    // Each member on pages of his own, numbered from 1.
    Group &g = r->addGroup([](const Row &row) { return row.value(QStringLiteral("CODIGO")); });
    // The page header prints the member's own number, admission date and family name, which is
    // right only because no page holds two members.
    g.newPage = true;
    g.restartPageNumbers = true;

    Band &ph = r->pageHeader(40);
    LetterheadPlacement place;
    place.logo = {0, 0, 40, 20};
    // With a width of 95 starting at w - 95, the letterhead lines end exactly at the right margin.
    place.lines = {w - 95, 0};
    place.lineWidth = 95;
    place.lineHeight = 4;
    addLetterhead(*r, ph, place, LetterheadRule::BoldOnly);
    ph.label({0, 22, w, 7}, QStringLiteral("FICHA DE SÓCIO")).bold().size(13).center();
    ph.label({0, 31, 22, 6}, QStringLiteral("Sócio Nr "));
    ph.box({22, 30.5, 22, 7});
    ph.field({23, 31, 20, 6}, QStringLiteral("CODIGO"), Format::Integer).bold().center();
    ph.label({50, 31, 28, 6}, QStringLiteral("Admitido em : "));
    ph.date({78, 31, 25, 6}, QStringLiteral("DATAADMISSAO"));
    ph.label({105, 31, 35, 6}, QStringLiteral("Nome de Família : "));
    ph.field({140, 31, w - 140, 6}, QStringLiteral("APELIDOFAMILIAR")).bold();

    Band &d = r->detail(52);
    SheetLines l(d, 1, 9, SheetLines::Captions::AsWritten);
    l.nameAndAddress(140);
    l.field(QStringLiteral("País : "), QStringLiteral("PAISDESIGN"), 0, 32, 60).next();
    l.phones();
    l.field(QStringLiteral("Admissão : "), QStringLiteral("MODO_ADMISSAO"), 0, 32, 55);
    l.field(QStringLiteral("por : "), QStringLiteral("ADMITIDOPOR"), 95, 12, 90).next();
    l.situation(32).next(6);
    l.notes(w);

    SubDetail &fam = r->addSubDetail([rel](const Row &m) {
        return RowsSource::fromMaps(rel->family.value(m.value(QStringLiteral("CODIGO")).toInt()));
    });
    Band &fb = fam.detail(32);
    fb.hline(1);
    // Coarser than the heading in the complete list: "C" is the spouse, and everything else reads
    // "Filho :" whatever the sex. The number beside it is printed for the spouse too.
    fb.expr({0, 2, 25, 5}, [](const Context &c) {
        const QString t = c.value(QStringLiteral("TIPO")).toString().trimmed();
        return t == QLatin1String("C") ? QStringLiteral("Conjuge :") : QStringLiteral("Filho :");
    }).bold().size(9);
    fb.field({26, 2, 10, 5}, QStringLiteral("DETAIL"), Format::Integer).size(9).alignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starts at 8 mm, under the heading that occupies 2 to 7.
    SheetLines fl(fb, 8, 8.5, SheetLines::Captions::AsWritten);
    fl.field(QStringLiteral("Nome : "), QStringLiteral("NOME"), 0, 40, 150).next();
    fl.birthAndProfession();
    fl.field(QStringLiteral("Nacionalidade :"), QStringLiteral("NACIONALIDADE"), 0, 40, 50);
    fl.field(QStringLiteral("Contribuinte nº :"), QStringLiteral("NIF"), 95, 25, 40).next();
    fl.situation(40);

    addSheetFooter(*r, QStringLiteral("Pagina :"));
    return r;
}

std::unique_ptr<Report> listingReport(int layout, const ListingSelection &s, int firstLabel, const StopAsked &stop)
{
    // Index 0 and any value not listed fall through to the labels, so an unknown index still
    // yields a report. `firstLabel` matters only there; the other layouts ignore it.
    switch (layout) {
    case 1: return MemberListingPrint::simple(s, stop);
    case 2: return MemberListingPrint::complete(s, false, stop);
    case 3: return MemberListingPrint::complete(s, true, stop);
    case 4: return MemberListingPrint::sheets(s, stop);
    case 5: return MemberListingPrint::attendance(s, stop);
    default: break;
    }
    return MemberListingPrint::labels(s, firstLabel, stop);
}

} // namespace rz::members
