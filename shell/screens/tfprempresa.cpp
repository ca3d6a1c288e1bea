/*
 * Prints company records on A4, one detail band for each row of the dataset. The constructor lays
 * out the whole report and ties it to the dataset, and preview() then shows it, so the dataset has
 * to outlive the report object.
 */
#include "tfprempresa.h"

#include "platform/report/report.h"

#include <QFileInfo>

namespace rz::shell {

// Used by the company form's "Imprimir".
void printCompanyRecord(QWidget *parent, Dataset *empresas)
{
    if (!empresas)
        return;
    if (!empresas->isOpen())
        empresas->open();
    TFPREMPRESA FPREMPRESA(*empresas);
    FPREMPRESA.preview(parent);
}

TFPREMPRESA::TFPREMPRESA(Dataset &empresas) : rep_(std::make_unique<rz::report::Report>(tr("Impressão Tabela de Empresas")))
{
    using namespace rz::report;
    Report &r = *rep_;
    r.setPaper(QPageSize::A4, QPageLayout::Portrait);
    r.setMargins(15, 12, 15, 12);
    empresas.fetchAll();
    r.setSource(empresas);

    Band &ph = r.pageHeader(16);
    ph.label({0, 0, 180, 8}, tr("Identificação da Empresa")).size(14).bold().center();
    ph.label({0, 8, 180, 5}, tr("Tabela de Empresas")).size(9).center();
    ph.hline(14.5);

    // One company per detail: captions at the left, values beside them, the logo at the right.
    Band &d = r.detail(78);
    // In millimetres, 180 of them between the margins: captions take 0 to 44, values 45 to 140,
    // and the logo 142 to 180.
    const double cx = 0, vx = 45, w = 95, h = 5.5;
    double y = 2;
    // Each call moves y down by 6. A row without caption continues the one above, as the address
    // lines do. The last of the eleven lines starts at 62 and ends at 67.5, above the rule at 76.
    auto row = [&](const QString &caption, const QString &field) {
        if (!caption.isEmpty())
            d.label({cx, y, 44, h}, caption).bold();
        d.field({vx, y, w, h}, field);
        y += h + 0.5;
    };
    row(tr("Nome da Empresa : "), QStringLiteral("NOME"));
    row(QString(), QStringLiteral("MORADA1"));
    row(QString(), QStringLiteral("MORADA2"));
    d.label({cx, y, 44, h}, tr("Cod.Postal/Localidade : ")).bold();
    d.field({vx, y, 22, h}, QStringLiteral("CODPOSTAL"));
    // Postal code and locality share a line, so row() does not fit: 22 for the code, a gap of 2,
    // and 71 for the locality.
    d.field({vx + 24, y, w - 24, h}, QStringLiteral("LOCALIDADE"));
    y += h + 0.5;
    row(tr("País : "), QStringLiteral("PAIS"));
    row(tr("Nº Ident. Fiscal : "), QStringLiteral("NIF"));
    row(tr("Telefone : "), QStringLiteral("TELEFONE"));
    row(tr("Fax : "), QStringLiteral("TELFAX"));
    row(tr("EMail : "), QStringLiteral("EMAIL"));
    row(tr("Web Page : "), QStringLiteral("WEBPAGE"));
    row(tr("Logotipo : "), QStringLiteral("PATHFOTOSLOGO"));
    d.image({142, 2, 38, 16}, [](const Context &c) {
         const QString path = c.value(QStringLiteral("PATHFOTOSLOGO")).toString();
         return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
     }).named(QStringLiteral("logo"));
    d.hline(76, 0, -1, 0.1);
    // The logo prints at the size kept with the company (pixels at 96 dpi).
    d.onBeforePrint([](Context &c) {
        // LOGOCOMPRIM is the width and LOGOLARGURA the height. At 25.4 / 96 mm a pixel, 96 pixels
        // print as 25.4 mm, while a width of 200 (52.9 mm) is held at 38 to stay on the page.
        const int wpx = c.value(QStringLiteral("LOGOCOMPRIM")).toInt();
        const int hpx = c.value(QStringLiteral("LOGOLARGURA")).toInt();
        if (wpx > 0 && hpx > 0) {
            Element &logo = c.element(QStringLiteral("logo"));
            logo.rect.setSize(QSizeF(qMin(wpx * 25.4 / 96, 38.0), qMin(hpx * 25.4 / 96, 40.0)));
        }
    });
    addStandardFooter(r);
}

// Defined here because destroying the unique_ptr needs the complete Report type.
TFPREMPRESA::~TFPREMPRESA() = default;

void TFPREMPRESA::preview(QWidget *parent)
{
    rep_->preview(parent, true);
}

} // namespace rz::shell
