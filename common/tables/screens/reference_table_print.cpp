// Print forms of the code tables: a title and the order in the page header, the
// column titles, one line per row, the standard page footer.
#include "common/tables/rules/reference_tables.h"
#include "common/tables/screens/reference_table_forms.h"

#include "platform/core/session.h"
#include "platform/report/columns.h"
#include "platform/report/report.h"
#include "shell/rules/form_codes.h"

#include <QCoreApplication>
#include <QHash>

namespace rz::tables {

namespace {
using rz::report::Column;
using rz::report::Context;
using rz::report::Format;

// One print form. A default-constructed Form is also what formOf() gives for a form name that has
// no entry: no context, an empty title, no columns and no order labels.
struct Form {
    const char *context = nullptr; // texts of the form; null: Portuguese always
    const char *title = "";
    QList<Column> cols;            // titles in Portuguese, translated when printed
    QList<const char *> orders;    // order labels by print order (empty: none printed)
};

// Fallback context for words that several forms share, such as Código, Sigla and the two order
// labels. A form's own context is tried first, so a form can word one of them differently.
const char *const PrCtx = "RefTablePrint";

// Field names go through Latin-1, which suits their plain ASCII, while titles carry accents and
// must go through UTF-8; swapping the two would garble a title such as Código.
Column f(const char *field, const char *title, double w, bool right = false)
{
    return rz::report::fieldColumn(QString::fromLatin1(field), QString::fromUtf8(title), w, right);
}

Column e(std::function<QString(const Context &)> fn, const char *title, double w)
{
    return rz::report::textColumn(std::move(fn), QString::fromUtf8(title), w);
}

// Joins two fields of the row with two blanks. The outer trim covers a missing half: with an empty
// first field and Portugal in the second the cell reads just Portugal, and two empty fields give
// an empty cell.
QString two(const Context &c, const char *a, const char *b)
{
    return (c.value(QString::fromLatin1(a)).toString().trimmed() + QStringLiteral("  ")
            + c.value(QString::fromLatin1(b)).toString().trimmed())
        .trimmed();
}

// Positions matter: the print order arrives as an index, 0 for code order and 1 for name order,
// and picks its label here. The list must run parallel to the screen's printOrders.
const QList<const char *> CodeAndName = {QT_TRANSLATE_NOOP("RefTablePrint", "Ord.Numérica"),
                                         QT_TRANSLATE_NOOP("RefTablePrint", "Ord.Alfabética")};

// The movement type's designation, when receipts and payments post to the banks.
QString movementOf(const Context &c)
{
    // When the session does not integrate the banks the column stays in the form with blank cells,
    // so the layout is the same in both cases.
    if (rz::session::IntegraBancos != QLatin1String("S"))
        return {};
    const QString code = c.value(QStringLiteral("TIPOMOV")).toString().trimmed();
    if (code.isEmpty())
        return {};
    return code + QStringLiteral("  ") + reftables::movementTypeName(code);
}

// Both settlement tables share one layout; customers get one column more, RECIBO, between Sigla
// and Deb/Cre. The widths add up to 186 for customers and 170 for suppliers. The null context
// keeps the captions Portuguese, and the empty last list means no order line in the header.
Form settlementTypesForm(bool customers)
{
    QList<Column> cols = {f("CODIGO", "Código", 14, true), f("CNTDESCRI", "Designação", 40), f("SIGLA", "Sigla", 20)};
    if (customers)
        cols << f("RECIBO", "Recibo?", 16);
    cols << f("DEBCRE", "Deb/Cre", 16) << f("TIPOPAG", "Tipo Pagam.", 20) << e(movementOf, "Movimento em  (Bancos)", 60);
    return {nullptr, customers ? "Documentos de Liquidação, Clientes" : "Documentos de Liquidação, Fornecedores", cols, {}};
}

// The print form of each code table, by the table's form name.
const QHash<QString, Form> &printForms()
{
    const char *Cod = QT_TRANSLATE_NOOP("RefTablePrint", "Código");
    const char *Sig = QT_TRANSLATE_NOOP("RefTablePrint", "Sigla");
    const char *Des = QT_TRANSLATE_NOOP("RefTablePrint", "Designação");
    // Built once, at the first call, and shared afterwards. It must hold source text: a title
    // translated here would freeze the language of the first print. A new table needs an entry
    // under the same name as its screen's formName, or it prints without title and columns.
    static const QHash<QString, Form> all = {
        {QLatin1String(forms::categories),
         {"CategoriesTablePrint", QT_TRANSLATE_NOOP("CategoriesTablePrint", "Tabela de Categorias"),
          {f("CODIGO", Cod, 14, true), f("DESIGNACAO", Des, 62), f("SIGLA", Sig, 12),
           f("PAGAJOIA", QT_TRANSLATE_NOOP("CategoriesTablePrint", "Paga Jóia?"), 19),
           f("PERCJOIA", QT_TRANSLATE_NOOP("CategoriesTablePrint", "% Jóia?"), 14, true),
           f("PAGAQUOTA", QT_TRANSLATE_NOOP("CategoriesTablePrint", "Paga Quota?"), 21),
           f("PERCQUOTA", QT_TRANSLATE_NOOP("CategoriesTablePrint", "% Quota?"), 16, true),
           f("CONJUGUE", QT_TRANSLATE_NOOP("CategoriesTablePrint", "Conjugue?"), 19),
           f("FILHO", QT_TRANSLATE_NOOP("CategoriesTablePrint", "Filho?"), 12),
           f("LIMITE", QT_TRANSLATE_NOOP("CategoriesTablePrint", "Limite Temp.?"), 26)},
          CodeAndName}},
        {QLatin1String(forms::admissionModes),
         {"AdmissionModesTablePrint", QT_TRANSLATE_NOOP("AdmissionModesTablePrint", "Tabela de Modos de Admissão"),
          {f("CODIGO", Cod, 14, true), f("DESIGNACAO", Des, 62), f("SIGLA", Sig, 14),
           f("OBRIGA_SOCIO", QT_TRANSLATE_NOOP("AdmissionModesTablePrint", "Obriga a Sócio"), 34),
           f("REDUZJOIA_SN", QT_TRANSLATE_NOOP("AdmissionModesTablePrint", "Reduz Jóia ?"), 30),
           f("REDUZJOIA_PERC", QT_TRANSLATE_NOOP("AdmissionModesTablePrint", "% Redução"), 24, true)},
          CodeAndName}},
        // Captions always in Portuguese.
        {QLatin1String(forms::situations),
         {nullptr, "Tabela de Situação",
          {f("CODIGO", "Código", 14, true), f("DESIGNACAO", "Designação", 66), f("SIGLA", "Sigla", 14),
           f("PESSOAL", "Pessoal?", 20), f("LIMITE", "Limite Temp?", 26), f("GERAL", "Geral?", 20), f("ACTIVO", "Activa?", 20)},
          CodeAndName}},
        {QLatin1String(forms::countries),
         {"CountriesTablePrint", QT_TRANSLATE_NOOP("CountriesTablePrint", "Tabela de Países"),
          {f("CODIGO", Cod, 16, true), f("DESIGNACAO", Des, 80), f("SIGLA_NIF", Sig, 20),
           f("INDICATIVOPAIS", QT_TRANSLATE_NOOP("CountriesTablePrint", "Indicativo do País"), 40)},
          CodeAndName}},
        {QLatin1String(forms::geographicAreas),
         {"GeographicAreasTablePrint", QT_TRANSLATE_NOOP("GeographicAreasTablePrint", "Tabela de Áreas/Zonas Geográficas"),
          {f("CODIGO", Cod, 16, true), f("DESIGNACAO", Des, 80),
           e([](const Context &c) { return two(c, "SIGLA", "PAISDESIGN"); }, QT_TRANSLATE_NOOP("GeographicAreasTablePrint", "País"), 90)},
          CodeAndName}},
        {QLatin1String(forms::districts),
         {"DistrictsTablePrint", QT_TRANSLATE_NOOP("DistrictsTablePrint", "Tabela de Distritos/Províncias/Estados"),
          {f("CODIGO", Cod, 14, true), f("DESIGNACAO", Des, 62), f("SIGLA", Sig, 14),
           f("AREAZONDESIGN", QT_TRANSLATE_NOOP("DistrictsTablePrint", "Área/Z.Geografica"), 50),
           f("PAISDESIGN", QT_TRANSLATE_NOOP("DistrictsTablePrint", "País"), 50)},
          CodeAndName}},
        {QLatin1String(forms::postalCodes),
         {"PostalCodesTablePrint", QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Tabela de Códigos Postais"),
          {f("CODIGO", Cod, 14, true), f("CODPOSTAL", QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Código Postal"), 24),
           f("LOCALIDADE", QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Localidade"), 44),
           e([](const Context &c) { return two(c, "DIST_PROV_ESTADO", "DISTDESIGN"); },
             QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Dist./Prov./Estado"), 40),
           e([](const Context &c) { return two(c, "CODIGOAREA", "AREADESIGN"); },
             QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Área/Z.Geografica"), 36),
           e([](const Context &c) { return two(c, "SIGLAPAIS", "PAISDESIGN"); }, QT_TRANSLATE_NOOP("PostalCodesTablePrint", "País"), 32)},
          {QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Ordenado por País, Cód.Postal"),
           QT_TRANSLATE_NOOP("PostalCodesTablePrint", "Ordenado por País, Localidade")}}},
        {QLatin1String(forms::governingBodies),
         {"GoverningBodiesTablePrint", QT_TRANSLATE_NOOP("GoverningBodiesTablePrint", "Tabela de Orgãos Sociais"),
          {f("CODIGO", Cod, 20, true), f("SIGLA", Sig, 20), f("DESIGNACAO", Des, 120)},
          CodeAndName}},
        {QLatin1String(forms::accountKinds),
         {nullptr, "Tipos de Conta", {f("CLASSIF", "Código", 20), f("SALDO_DESCRI", "Tipo de Conta", 80)}, {}}},
        {QLatin1String(forms::customerSettlementTypes), settlementTypesForm(true)},
        {QLatin1String(forms::supplierSettlementTypes), settlementTypesForm(false)},
        {QLatin1String(forms::movementTypes),
         {nullptr, "Tipos de Movimentos (Tesouraria)",
          {f("CODIGO", "Código", 12), f("DESIGNACAO", "Tipo de Movimento", 50), f("SIGLA", "Descrição Reduzida", 28),
           f("TIPMOV", "Tipo Mov.", 14), f("FIELD_DESCRI", "Descrição do Campo", 28), f("CLASSIF", "Conta", 12),
           f("AFECTA_DEPOSITO", "Afecta Depósito", 16), f("REFLEX", "Contra- -Partida", 14),
           f("DESCACTIVAR_AUTO", "Descat. Automática", 16)},
          {}}},
        {QLatin1String(forms::customerDocumentTypes),
         {nullptr, "Documentos de C/Corrente, Clientes",
          {f("CODIGO", "Código", 16, true), f("CNTDESCRI", "Designação", 50), f("CNTSIGLA", "Sigla", 24),
           f("DATAVENC", "Vencimento ? ", 26), f("DESCONTO", "Desconto ? ", 26), f("DEBCRE", "Deb/Cre", 20)},
          {}}},
    };
    return all;
}

Form formOf(const RefTableScreen &s)
{
    return printForms().value(s.config().formName);
}
} // namespace

// Builds the report over the screen's own dataset. The order argument picks the label in the
// header and sorts nothing, so the rows must already be loaded in that order, as
// RefTablePrintOrder::preview() does before it prints.
std::unique_ptr<rz::report::Report> refTableReport(RefTableScreen &screen, int order)
{
    const Form form = formOf(screen);
    auto t = [&form](const char *src) {
        if (!form.context)
            return QString::fromUtf8(src);
        // translate() hands back its source when it finds nothing, so an unchanged text is taken
        // as missing. Código in the categories form is marked for RefTablePrint and not for the
        // form's context, so the second lookup is the one that serves it.
        const QString own = QCoreApplication::translate(form.context, src);
        return own != QString::fromUtf8(src) ? own : QCoreApplication::translate(PrCtx, src);
    };
    auto r = std::make_unique<rz::report::Report>(t(form.title));
    QList<Column> cols = form.cols;
    for (Column &c : cols)
        c.title = t(c.title.toUtf8().constData());
    // A form too wide for portrait turns the page. Among the forms above only the categories one
    // has column widths that add up to more than 192, namely 215; postal codes come close with
    // 190. The paper is settled before contentWidth() is read, since the title and the order line
    // are centred over that width.
    if (rz::report::placeSideBySide(cols) > 192)
        r->setPaper(QPageSize::A4, QPageLayout::Landscape);
    r->setSource(*screen.dataset());
    // The header is 22 high and its parts have fixed places: title from 0 to 8, order line from 9
    // to 14, headings from 15, rule at 21. A form without order labels leaves the second band
    // empty.
    auto &ph = r->pageHeader(22);
    ph.label({0, 0, r->contentWidth(), 8}, t(form.title)).size(13).bold().center();
    // The test also protects first() below, which must not be called on an empty list. An order
    // outside the list prints the first label: with two labels, order 2 gives that of order 0.
    if (!form.orders.isEmpty()) {
        // The order label follows the session language even where the captions do not.
        const char *src = form.orders.value(order, form.orders.first());
        // A form with no context of its own looks its label up in PrCtx directly, so the
        // situations form prints Portuguese column titles under an order line in the session
        // language.
        QString text = QCoreApplication::translate(form.context ? form.context : PrCtx, src);
        if (text == QString::fromUtf8(src))
            text = QCoreApplication::translate(PrCtx, src);
        ph.label({0, 9, r->contentWidth(), 5}, text).size(9).center().named(QStringLiteral("QRLabel_TipoOrd"));
    }
    rz::report::addColumnHeadings(ph, cols, 15, 5, 8);
    rz::report::addColumnFields(r->detail(5), cols, 5, 8);
    ph.hline(21);
    rz::report::addStandardFooter(*r);
    return r;
}

// The report lives until this function returns. refPreviewAnswer, when set, receives it in place
// of the preview and must finish with it before returning.
void refShowPrintForm(RefTableScreen &screen, int order)
{
    auto r = refTableReport(screen, order);
    if (refPreviewAnswer) {
        refPreviewAnswer(*r);
        return;
    }
    r->preview(&screen);
}

} // namespace rz::tables
