// Governing bodies: the reference-table pattern with nothing added.
#include "members/tables/screens/table_forms.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

// Describes the screen as data and hands it to the generic RefTableScreen, so no subclass is
// needed. The table name appears in c.table and in both SQL calls, and the columns named in
// uniqueField, fields and columns must exist in what selectSql returns.
RefTableScreen *createGoverningBodiesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::governingBodies);
    c.context = "GoverningBodiesTable";
    // QT_TRANSLATE_NOOP only marks the text for extraction and yields it untranslated. Its context
    // repeats the literal in c.context, so change the two together.
    c.caption = QT_TRANSLATE_NOOP("GoverningBodiesTable", "Orgãos Sociais");
    c.program = QStringLiteral("Orgaos Sociais");
    c.table = QStringLiteral("CLB_ORGAOSSOCIAIS");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CLB_ORGAOSSOCIAIS"));
    c.uniqueField = QStringLiteral("SIGLA");
    c.fields = {refSiglaField(QStringLiteral("SIGLA"), 3), refDesignacaoField()};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")}};
    c.printOrders = refCodeAndNameOrders(reftables::codeTableBaseSql(QStringLiteral("CLB_ORGAOSSOCIAIS")), QStringLiteral("CODIGO"),
                                         QStringLiteral("DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    return new RefTableScreen(c, parent);
}

} // namespace rz::members
