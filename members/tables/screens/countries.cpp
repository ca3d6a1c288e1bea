// Countries: the two-letter tax-number prefix is the country's sigla; dialling code.
#include "members/tables/screens/table_forms.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

// SIGLA_NIF is the key typed here; the separate one-letter SIGLA is listed in the grid but has no
// entry field.
RefTableScreen *createCountriesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::countries);
    c.context = "CountriesTable";
    c.caption = QT_TRANSLATE_NOOP("CountriesTable", "Tabela de Países");
    c.program = QStringLiteral("Paises");
    c.table = QStringLiteral("CLB_PAISES");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CLB_PAISES"));
    // Areas store this value as their own SIGLA and are joined to their country by it, so two
    // countries sharing one would double the joined rows.
    c.uniqueField = QStringLiteral("SIGLA_NIF");
    RefField indic;
    indic.field = QStringLiteral("INDICATIVOPAIS");
    indic.label = QT_TRANSLATE_NOOP("CountriesTable", "Indicativo País : ");
    indic.kind = RefField::Upper;
    indic.name = QStringLiteral("Edit_IndicPais");
    // Equals the width of the INDICATIVOPAIS column, as the 2 below equals that of SIGLA_NIF;
    // widen both sides together.
    indic.maxLength = 8;
    c.fields = {refSiglaField(QStringLiteral("SIGLA_NIF"), 2), refDesignacaoField(), indic};
    c.columns = {{QStringLiteral("SIGLA_NIF"), QT_TRANSLATE_NOOP("CountriesTable", "Sigla País"), Qt::AlignCenter},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")},
                 {QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("INDICATIVOPAIS"), QT_TRANSLATE_NOOP("CountriesTable", "Indicativo País")}};
    // The base text has no ORDER BY because each print order supplies its own.
    c.printOrders = refCodeAndNameOrders(reftables::codeTableBaseSql(QStringLiteral("CLB_PAISES")), QStringLiteral("CODIGO"),
                                         QStringLiteral("DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    // Needs no hooks, unlike the categories: each entry field is bound to its column.
    return new RefTableScreen(c, parent);
}

} // namespace rz::members
