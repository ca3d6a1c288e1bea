// Print form of the member cards (TFACFPR1050H "Emissão de cartões de Sócios"): A4 portrait, two
// columns of cards 84.931 mm wide and 55.033 mm high with no space between them.
#include <QFileInfo>

#include "member_cards.h"
#include "platform/report/report.h"

namespace rz::members {

std::unique_ptr<report::Report> memberCardsReport(const QList<MemberCards::Card> &cards, const QString &logoFile)
{
    using namespace rz::report;
    auto r = std::make_unique<Report>(QCoreApplication::translate("MemberCardsScreen", "Emissão de cartões de Sócios"));
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(8.0, 20.0, 20.0, 0.0);
    r->setColumns(2, 0, ColumnOrder::Across, 84.931);
    r->setPrintIfEmpty(false);
    QVector<QVariantMap> rows;
    for (const MemberCards::Card &c : cards)
        rows << QVariantMap{{QStringLiteral("CODIGO"), c.codigo},
                            {QStringLiteral("NOME"), c.nome},
                            {QStringLiteral("AD"), c.admissao},
                            {QStringLiteral("ID"), c.nascimento},
                            {QStringLiteral("CATEGORIA"), c.categoria},
                            {QStringLiteral("TIPO"), c.tipoCaption},
                            {QStringLiteral("FOTO"), c.photo}};
    r->setSource(RowsSource::fromMaps(rows));
    const QString logo = !logoFile.isEmpty() && QFileInfo(logoFile).isFile() ? logoFile : QString();

    // Positions in tenths of a millimetre, as the card was drawn.
    auto at = [](double l, double t, double w, double h) { return QRectF(l / 10.0, t / 10.0, w / 10.0, h / 10.0); };
    Band &d = r->detail(55.033);
    if (!logo.isEmpty())
        d.image(at(15.9, 15.9, 473.6, 283.1), logo).named(QStringLiteral("logo"));
    d.image(at(523.9, 15.9, 251.4, 238.1), [](const Context &c) { return c.value(QStringLiteral("FOTO")).toString(); }).named(QStringLiteral("foto"));
    d.label(at(523.9, 259.3, 63.5, 52.9), QStringLiteral("Nº ")).size(13).named(QStringLiteral("lnro"));
    d.field(at(600.6, 259.3, 211.7, 52.9), QStringLiteral("CODIGO"), Format::Integer).size(13).bold().named(QStringLiteral("codigo"));
    d.field(at(21.2, 330.7, 807.0, 58.2), QStringLiteral("NOME")).size(7).named(QStringLiteral("nome"));
    d.label(at(21.2, 404.8, 68.8, 45.0), QStringLiteral("AD:")).size(10).named(QStringLiteral("lad"));
    // The drawn widths of the dates, the category and the type (153.5, 145.5, 134.9, 142.9) were
    // those of fields that grew with their text: here they reach as far as the card has room, so
    // that "Ago 1986" or a long category is never cut.
    d.field(at(90.0, 404.8, 584.7 - 90.0, 45.0), QStringLiteral("AD")).size(10).named(QStringLiteral("ad"));
    d.label(at(584.7, 404.8, 55.6, 45.0), QStringLiteral("ID:")).size(10).named(QStringLiteral("lid"));
    d.field(at(640.3, 404.8, 849.31 - 640.3, 45.0), QStringLiteral("ID")).size(10).named(QStringLiteral("id"));
    d.field(at(21.2, 463.0, 584.7 - 21.2, 45.0), QStringLiteral("CATEGORIA")).size(10).named(QStringLiteral("categoria"));
    d.field(at(584.7, 463.0, 849.31 - 584.7, 45.0), QStringLiteral("TIPO")).size(10).named(QStringLiteral("tipo"));
    return r;
}

} // namespace rz::members
