// Member categories: joining-fee and dues flags and percentages, limit-date flag.
#include "members/tables/screens/table_forms.h"
#include "shell/rules/form_codes.h"

#include <QCheckBox>
#include <QSpinBox>

namespace rz::members {

// The two percentages live in spin boxes outside the row: onRowShown copies them from the row,
// onInsertStarted resets them and onBeforeSave writes them back. A change to one of these hooks
// usually needs the matching change in the others.
RefTableScreen *createCategoriesScreen(QWidget *parent)
{
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::categories);
    c.context = "CategoriesTable";
    c.caption = QT_TRANSLATE_NOOP("CategoriesTable", "Tabela de Categorias");
    c.program = QStringLiteral("Categorias");
    c.table = QStringLiteral("CLB_CATEGORIAS");
    c.selectSql = reftables::codeTableSql(QStringLiteral("CLB_CATEGORIAS"));
    c.uniqueField = QStringLiteral("SIGLA");
    RefField limite;
    limite.field = QStringLiteral("LIMITE");
    limite.label = QT_TRANSLATE_NOOP("CategoriesTable", "Limite Temporal? ");
    limite.kind = RefField::Check;
    limite.name = QStringLiteral("ChkLimite");
    // Copies of limite inherit the check-box kind; only column, label and name differ.
    RefField pagaJoia = limite;
    pagaJoia.field = QStringLiteral("PAGAJOIA");
    pagaJoia.label = QT_TRANSLATE_NOOP("CategoriesTable", "Paga Joia ? ");
    pagaJoia.name = QStringLiteral("ChkPagaJoia");
    // No column is given, which is what leaves this field unbound; it is found again by its widget
    // name.
    RefField percJoia;
    percJoia.label = QT_TRANSLATE_NOOP("CategoriesTable", "% Joia : ");
    percJoia.kind = RefField::Spin;
    percJoia.name = QStringLiteral("Edit_PercJoia");
    percJoia.spinMin = 1;
    percJoia.spinMax = 100;
    RefField pagaQuota = limite;
    pagaQuota.field = QStringLiteral("PAGAQUOTA");
    pagaQuota.label = QT_TRANSLATE_NOOP("CategoriesTable", "Paga Quota ? ");
    pagaQuota.name = QStringLiteral("ChkPagaQuota");
    RefField percQuota = percJoia;
    percQuota.label = QT_TRANSLATE_NOOP("CategoriesTable", "% Quota : ");
    percQuota.name = QStringLiteral("Edit_PercQuota");
    // The copied range 1..100 is widened to 0..100, so dues can be set to 0 % while the
    // joining-fee percentage starts at 1.
    percQuota.spinMin = 0;
    c.fields = {refSiglaField(QStringLiteral("SIGLA"), 2), refDesignacaoField(), limite, pagaJoia, percJoia, pagaQuota, percQuota};
    // A new category pays both fee and dues unless a box is unticked. LIMITE has no default here
    // and is completed on saving.
    c.defaults = {{QStringLiteral("PAGAJOIA"), QStringLiteral("S")}, {QStringLiteral("PAGAQUOTA"), QStringLiteral("S")}};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("LIMITE"), QT_TRANSLATE_NOOP("CategoriesTable", "Limitação Temporária?"), Qt::AlignCenter}};
    c.printOrders = refCodeAndNameOrders(reftables::codeTableBaseSql(QStringLiteral("CLB_CATEGORIAS")), QStringLiteral("CODIGO"),
                                         QStringLiteral("DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);
    // The names must match those given to percJoia and percQuota above, since a failed lookup or
    // cast would leave a null pointer that the next lines use.
    auto *spinJoia = qobject_cast<QSpinBox *>(s->fieldWidget(QStringLiteral("Edit_PercJoia")));
    auto *spinQuota = qobject_cast<QSpinBox *>(s->fieldWidget(QStringLiteral("Edit_PercQuota")));
    // Set before any hook is attached, so the boxes show 100 even when the table has no row to
    // show.
    spinJoia->setValue(100);
    spinQuota->setValue(100);
    for (const char *n : {"ChkLimite", "ChkPagaJoia", "ChkPagaQuota"})
        s->fieldWidget(QString::fromLatin1(n))->setStyleSheet(
            QStringLiteral("QCheckBox { background: white; } QCheckBox:focus { background: yellow; }"));
    // The percentages are not bound: they show the row's values while browsing (a new row starts
    // at 100 and 100) and go into the row when it is saved.
    s->onRowShown = [spinJoia, spinQuota](RefTableScreen &scr) {
        // A negative index means there is no current row, as in an empty table, and the boxes keep
        // their values.
        const int r = scr.dataset()->current();
        if (r < 0)
            return;
        const QVariant j = scr.dataset()->value(r, QStringLiteral("PERCJOIA"));
        const QVariant q = scr.dataset()->value(r, QStringLiteral("PERCQUOTA"));
        if (!j.isNull())
            spinJoia->setValue(j.toInt());
        if (!q.isNull())
            spinQuota->setValue(q.toInt());
    };
    // A new category starts from the whole fee and the whole dues, not from the row shown last.
    s->onInsertStarted = [spinJoia, spinQuota](RefTableScreen &) {
        spinJoia->setValue(100);
        spinQuota->setValue(100);
    };
    s->onBeforeSave = [spinJoia, spinQuota](RefTableScreen &scr) {
        Dataset *ds = scr.dataset();
        // Both values are written at each save, whatever the flags say. With 50 and 100 shown and
        // the dues changed to 75, the row gets PERCJOIA 50 and PERCQUOTA 75; a category that pays
        // no dues still keeps a percentage.
        ds->setValue(QStringLiteral("PERCJOIA"), spinJoia->value());
        ds->setValue(QStringLiteral("PERCQUOTA"), spinQuota->value());
        // An untouched box can leave LIMITE empty, and the category lookup reads this column, so
        // it is stored as "N".
        if (ds->value(QStringLiteral("LIMITE")).toString().isEmpty())
            ds->setValue(QStringLiteral("LIMITE"), QStringLiteral("N"));
        return true;
    };
    return s;
}

} // namespace rz::members
