#include "company_print.h"

#include "platform/report/letterhead.h"
#include "platform/report/report.h"

#include <QFileInfo>

namespace rz::shell {

namespace {
// The smallest logo size of the company form (pixels).
constexpr int LogoWidthPx = 150;
constexpr int LogoHeightPx = 60;
} // namespace

void printCompanyRecord(QWidget *parent, Dataset *empresas)
{
    if (!empresas)
        return;
    if (!empresas->isOpen())
        empresas->open();
    CompanyPrint print(*empresas);
    print.preview(parent);
}

CompanyPrint::CompanyPrint(Dataset &empresas) : rep_(std::make_unique<rz::report::Report>(tr("Impressão Tabela de Empresas")))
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

    // One company per detail: captions at the left, values beside them, then the logo at the
    // size kept with the company (the size the letterheads print it at).
    const double cx = 0, vx = 45, w = 135, h = 5.5;
    double y = 2;
    Band &d = r.detail(0);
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
    d.field({vx + 24, y, w - 24, h}, QStringLiteral("LOCALIDADE"));
    y += h + 0.5;
    row(tr("País : "), QStringLiteral("PAIS"));
    row(tr("Nº Ident. Fiscal : "), QStringLiteral("NIF"));
    row(tr("Telefone : "), QStringLiteral("TELEFONE"));
    row(tr("Fax : "), QStringLiteral("TELFAX"));
    row(tr("EMail : "), QStringLiteral("EMAIL"));
    row(tr("Web Page : "), QStringLiteral("WEBPAGE"));
    row(tr("Logotipo : "), QStringLiteral("PATHFOTOSLOGO"));
    const double logoTop = y + 1;
    d.image({vx, logoTop, pixelsToMm(LogoWidthPx), pixelsToMm(LogoHeightPx)}, [](const Context &c) {
         const QString path = c.value(QStringLiteral("PATHFOTOSLOGO")).toString().trimmed();
         return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
     }).named(QStringLiteral("logo")).keepAspect = false;
    d.hline(logoTop + pixelsToMm(LogoHeightPx) + 2, 0, -1, 0.1).named(QStringLiteral("sep"));
    d.height = logoTop + pixelsToMm(LogoHeightPx) + 3;
    // The logo is stretched to LOGOCOMPRIM x LOGOLARGURA pixels, as the company form shows it;
    // an empty size is the form's smallest.
    d.onBeforePrint([logoTop](Context &c) {
        const int wpx = c.value(QStringLiteral("LOGOCOMPRIM")).toInt();
        const int hpx = c.value(QStringLiteral("LOGOLARGURA")).toInt();
        const double lw = pixelsToMm(wpx > 0 ? wpx : LogoWidthPx), lh = pixelsToMm(hpx > 0 ? hpx : LogoHeightPx);
        c.element(QStringLiteral("logo")).rect = QRectF(45, logoTop, lw, lh);
        Element &sep = c.element(QStringLiteral("sep"));
        sep.rect.moveTop(logoTop + lh + 2);
        c.setHeight(logoTop + lh + 3);
    });
    // The footer in this form's own words (Spanish "compañía : ", "Paginación : ").
    addStandardFooter(r, 9, {tr("Empresa : "), tr("Página :")});
}

CompanyPrint::~CompanyPrint() = default;

void CompanyPrint::preview(QWidget *parent)
{
    rep_->preview(parent, true);
}

} // namespace rz::shell
