/*
 * Lays out the printed sheet of one member and previews it. build() loads the member, the family
 * rows and their mandates first, then describes the bands: a page header and detail fed by the
 * single member row, a sub-detail for each family row and, nested in it, one for the mandates. The
 * mandates are found by the position of the family row, so both lists must keep the same order.
 * The bands read their columns by name when the report is produced, after build() has returned.
 */
#include "member_sheet.h"

#include "member_print_parts.h"
#include "members/records/rules/file/consultation.h"
#include "platform/core/db.h"
#include "platform/core/session.h"

#include <QFileInfo>

namespace rz::members {

std::unique_ptr<report::Report> MemberSheet::build(int codigo)
{
    using namespace rz::report;
    auto r = std::make_unique<Report>(tr("Ficha de Sócio"));
    r->setPaper(QPageSize::Letter, QPageLayout::Portrait);
    r->setMargins(12, 10, 12, 10);
    // Building a sheet also changes the session: the member shown becomes the current one, which
    // the resignation command reads later.
    session::SocioConsulta = codigo;

    const MemberSheetData data = MemberSheetData::load(db::club(), codigo);
    QVector<QVariantMap> master;
    // A member that was not found leaves the source without rows, and with setPrintIfEmpty(false)
    // nothing is printed.
    if (data.found)
        master.append(data.member);
    r->setSource(RowsSource::fromMaps(master));
    r->setPrintIfEmpty(false);

    // Company texts and logo of the page header.
    QString web, mail, logo;
    try {
        const MemberSheetData::Header h = MemberSheetData::header(db::general());
        web = h.web;
        mail = h.mail;
        logo = h.logo;
    } catch (const db::DbError &) {
        // Without the company row the header carries no logo and no texts.
    }
    // The usable width depends on the paper and margins, so it is read after both are set. The
    // right-hand texts start at w - 90 and are 90 wide, which ends them at the right margin.
    const double w = r->contentWidth();
    Band &ph = r->pageHeader(42);
    // The stored path may be empty or point to a file this machine does not have; the header is
    // then printed without the picture.
    if (!logo.isEmpty() && QFileInfo(logo).isFile())
        ph.image({0, 0, 40, 20}, logo);
    ph.label({w - 90, 0, 90, 5}, web).right().size(8);
    // The prefix is left out with an empty address, so it never stands alone.
    ph.label({w - 90, 5, 90, 5}, mail.isEmpty() ? QString() : QStringLiteral("EM: ") + mail).right().size(8);
    ph.label({0, 20, w, 8}, tr("FICHA DE SÓCIO")).bold().size(14).center();
    ph.label({0, 30, 25, 6}, tr("Sócio Nr "));
    ph.box({25, 29.5, 22, 7});
    ph.field({26, 30, 20, 6}, QStringLiteral("CODIGO"), Format::Integer).bold().center();
    ph.label({55, 30, 30, 6}, tr("Admitido em : "));
    ph.date({85, 30, 25, 6}, QStringLiteral("DATAADMISSAO"));
    ph.field({112, 30, w - 112, 6}, QStringLiteral("CATEGORIA"));
    ph.label({0, 36, 40, 6}, tr("Nome de Família : "));
    ph.box({40, 35.5, 80, 7});
    ph.field({41, 36, 78, 6}, QStringLiteral("APELIDOFAMILIAR")).bold();

    Band &d = r->detail(60);
    SheetLines l(d, 2, 9, SheetLines::Captions::Translated);
    l.nameAndAddress(120);
    l.field(tr("País : "), QStringLiteral("PAISDESIGN"), 0, 32, 120).next();
    l.phones();
    // This caption is put on the band directly at the current line of l, so it shares that line
    // with the two admission fields that follow at 32 and 95.
    d.label({0, l.y(), 32, 5}, tr("Admissão :")).size(9).bold();
    l.field(tr("Modo : "), QStringLiteral("MODO_ADMISSAO"), 32, 14, 45);
    l.field(tr("por : "), QStringLiteral("ADMITIDOPOR"), 95, 12, 90).next();
    l.situation(32).next(6);
    l.notes(w);

    // One block per family row, with its mandates.
    QVector<QVariantMap> family;
    // Entry i holds the mandates of family row i. An empty list is appended too, since skipping
    // one would shift the mandates of the rows after it.
    QVector<QVector<QVariantMap>> mandates;
    for (const auto &f : data.family) {
        family.append(f.row);
        mandates.append(f.mandates);
    }
    // The two callbacks below run while the report is produced, when the locals of build() are
    // gone, so they share ownership of the mandates. The family rows are copied into their
    // callback for the same reason.
    auto mandatesOf = std::make_shared<QVector<QVector<QVariantMap>>>(mandates);
    SubDetail &fam = r->addSubDetail([family](const Row &) { return RowsSource::fromMaps(family); });
    Band &fb = fam.detail(66);
    fb.hline(1);
    fb.expr({0, 2, 25, 5}, [](const Context &c) {
        // "S" gives the member and "C" the spouse; any other value, a blank one included, is
        // captioned as a child. Trimming lets a padded "S  " match.
        const QString t = c.value(QStringLiteral("TIPO")).toString().trimmed();
        return t == QLatin1String("S") ? tr("Socio :") : t == QLatin1String("C") ? tr("Conjuge :") : tr("Filho :");
    }).bold().size(9);
    fb.box({25, 1.5, 10, 6});
    fb.field({25, 2, 10, 5}, QStringLiteral("DETAIL"), Format::Integer).center().size(9);
    SheetLines fl(fb, 9, 8.5, SheetLines::Captions::Translated);
    fl.field(tr("Nome : "), QStringLiteral("NOME"), 0, 45, 145).next();
    fl.birthAndProfession();
    fl.field(tr("Sexo :"), QStringLiteral("SEXO"), 0, 40, 10);
    fl.field(tr("Natural de :"), QStringLiteral("NATURALDE"), 95, 25, 70).next();
    fl.field(tr("Nacionalidade :"), QStringLiteral("NACIONALIDADE"), 0, 40, 50).next();
    fl.field(tr("Nº Cartão de Cidadão (BI) :"), QStringLiteral("BI_NRO"), 0, 45, 40);
    fl.field(tr("Contribuinte nº :"), QStringLiteral("NIF"), 95, 25, 40).next();
    fl.situation(40).next();
    fl.field(tr("Notas : "), QStringLiteral("OBSERV1"), 0, 40, 150).next();
    // The second and third lines of notes carry no caption and start at 40, under the first one.
    fb.field({40, fl.y(), 150, 5}, QStringLiteral("OBSERV2")).size(8.5);
    fl.next();
    fb.field({40, fl.y(), 150, 5}, QStringLiteral("OBSERV3")).size(8.5);
    fl.next(6);
    const double fy = fl.y();
    // The heading starts out empty and is named so that the callback below can fill it for each
    // family row.
    fb.label({0, fy, 40, 5}, QString()).named(QStringLiteral("os_heading")).bold().size(9);
    fb.onBeforePrint([mandatesOf](Context &c) {
        const int i = c.row().index();
        const bool has = i >= 0 && i < mandatesOf->size() && !mandatesOf->at(i).isEmpty();
        // The text is set in both cases, because the same label serves every family row and would
        // otherwise keep the heading of the row before.
        c.setText(QStringLiteral("os_heading"), has ? tr("Órgão Social :") : QString());
        // Without mandates the heading line is given up: a band of height 66 shrinks to 61, and
        // the next family row follows without a gap.
        if (!has)
            c.setHeight(c.height() - 5);
    });
    // m is the family row being printed. An index outside the list yields an empty source, so no
    // mandate lines follow.
    SubDetail &os = fam.addSubDetail([mandatesOf](const Row &m) {
        const int i = m.index();
        return RowsSource::fromMaps(i >= 0 && i < mandatesOf->size() ? mandatesOf->at(i) : QVector<QVariantMap>());
    });
    Band &ob = os.detail(5);
    ob.field({40, 0, 80, 5}, QStringLiteral("DESIGNACAO")).size(8.5);
    ob.label({122, 0, 12, 5}, tr("De : ")).size(8.5);
    ob.date({134, 0, 22, 5}, QStringLiteral("OS_INICIOMANDATO")).size(8.5);
    ob.label({158, 0, 6, 5}, tr("a ")).size(8.5);
    ob.date({164, 0, 22, 5}, QStringLiteral("OS_FIMMANDATO")).size(8.5);

    addSheetFooter(*r, tr("Pagina :"));
    return r;
}

void MemberSheet::preview(QWidget *parent, int codigo)
{
    // The temporary pointer owns the report until this statement ends, so the report is destroyed
    // as soon as preview() returns.
    build(codigo)->preview(parent);
}

} // namespace rz::members
