// Postal codes: each names its district by sigla and carries the district's area and country.
#include "members/tables/screens/table_forms.h"

#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QLabel>

#include <QLineEdit>

namespace rz::members {

namespace {
// The district's area and country go into the postal code.
void takeDistrict(RefTableScreen &s, const QVariantMap &d)
{
    // Copies one district row into the postal code being edited. Sigla, area and country are taken
    // from the same row, so the three agree even when several districts share a sigla. It is
    // called both by the lookup and by the field's check.
    QLineEdit *edit = s.lineEdit(QStringLiteral("DIST_PROV_ESTADO"));
    edit->setText(d.value(QStringLiteral("SIGLA")).toString().trimmed());
    Dataset *ds = s.dataset();
    // The row gets the trimmed text just put in the edit, so field and dataset hold the same
    // sigla.
    ds->setValue(QStringLiteral("DIST_PROV_ESTADO"), edit->text());
    ds->setValue(QStringLiteral("CODIGOAREA"), d.value(QStringLiteral("CODIGOAREA")));
    ds->setValue(QStringLiteral("CODPAIS"), d.value(QStringLiteral("CODPAIS")));
    // The label is made by createPostalCodesScreen after the screen itself and is found here by
    // its object name; when there is none yet, the data is still set.
    if (auto *l = s.findChild<QLabel *>(QStringLiteral("Label_Distrito")))
        l->setText(d.value(QStringLiteral("DESIGNACAO")).toString().trimmed());
}

void lookupDistrict(RefTableScreen &s)
{
    // A lookup closed without a choice returns nothing and leaves the row as it was. The focus
    // goes to the district field either way, also when the lookup was opened from the postal code
    // field.
    const auto r = refLookup(&s, QCoreApplication::translate("PostalCodesTable", "Localizar"), reftables::districtLookupSql(),
                             {{QStringLiteral("SIGLA"), QCoreApplication::translate("PostalCodesTable", "Sigla")},
                              {QStringLiteral("DESIGNACAO"), QCoreApplication::translate("PostalCodesTable", "Designação")},
                              {QStringLiteral("CODIGO"), QCoreApplication::translate("PostalCodesTable", "Código")},
                              {QStringLiteral("CODIGOAREA"), QCoreApplication::translate("PostalCodesTable", "Zon.Geog/Área")},
                              {QStringLiteral("SIGLAPAIS"), QCoreApplication::translate("PostalCodesTable", "País")}});
    if (r)
        takeDistrict(s, *r);
    s.lineEdit(QStringLiteral("DIST_PROV_ESTADO"))->setFocus();
}
} // namespace

RefTableScreen *createPostalCodesScreen(QWidget *parent)
{
    // The configuration is filled in first, then the screen is constructed from it, and the extra
    // labels and handlers come last because they need the edits the screen has made.
    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::postalCodes);
    c.context = "PostalCodesTable";
    c.caption = QT_TRANSLATE_NOOP("PostalCodesTable", "Tabela de Códigos Postais");
    c.program = QStringLiteral("Codigos Postais");
    c.table = QStringLiteral("CLB_CODPOSTAL");
    c.selectSql = reftables::postalCodesSql();
    c.proposal = RefTableConfig::Proposal::TableMaxPlusOne;
    c.storableMax = 2147483647;   // an int column
    c.uniqueField = QStringLiteral("CODPOSTAL");
    c.uniqueMessage = QT_TRANSLATE_NOOP("PostalCodesTable", "Código Postal já Existe ...");
    c.uniqueAbandons = true;

    RefField dist;
    dist.field = QStringLiteral("DIST_PROV_ESTADO");
    dist.label = QT_TRANSLATE_NOOP("PostalCodesTable", "Dist./Prov.//Estado : ");
    dist.kind = RefField::Upper;
    dist.name = QStringLiteral("Edit_SiglaDistrito");
    dist.maxLength = 2;
    dist.required = true;
    dist.check = [](RefTableScreen &s, const QString &value) {
        // One sigla can return several districts. None fails the check before anything is written,
        // so area and country stay unchanged.
        const QVector<QVariantMap> found = reftables::districtsOfSigla(value);
        if (found.isEmpty())
            return RefCheck::fail(s.text(QT_TRANSLATE_NOOP("PostalCodesTable", "Sigla do Dist./Prov./Estado não Existe ...")));
        // A typed sigla that names one district gives its area and country; when the sigla is
        // used in several countries the row keeps the district it names already, if any.
        const QVariant area = s.dataset()->value(QStringLiteral("CODIGOAREA"));
        bool keeps = false;
        // The null test matters because toInt() on a null value gives 0, which would match a
        // district whose area is 0 or missing.
        for (const QVariantMap &m : found)
            keeps = keeps || (!area.isNull() && m.value(QStringLiteral("CODIGOAREA")).toInt() == area.toInt());
        // Example: the sigla is found with areas 5 and 9. A row already holding 5 is kept; a row
        // holding 7, or none, takes the first district found. A single match is always taken,
        // which also refreshes the label.
        if (found.size() == 1 || !keeps)
            takeDistrict(s, found.first());
        return RefCheck::pass();
    };
    RefField cp;
    cp.field = QStringLiteral("CODPOSTAL");
    cp.label = QT_TRANSLATE_NOOP("PostalCodesTable", "Código Postal : ");
    cp.kind = RefField::Upper;
    cp.name = QStringLiteral("Edit_CodPostal");
    cp.maxLength = 12;
    cp.required = true;
    cp.unique = true;
    RefField loc;
    loc.field = QStringLiteral("LOCALIDADE");
    loc.label = QT_TRANSLATE_NOOP("PostalCodesTable", "Localidade : ");
    loc.name = QStringLiteral("Edit_Localidade");
    loc.maxLength = 30;
    loc.required = true;
    // Just these three are typed. CODIGOAREA and CODPAIS have no input field and are filled
    // through takeDistrict, which is why saving tests them separately.
    c.fields = {dist, cp, loc};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("SIGLAPAIS"), QT_TRANSLATE_NOOP("PostalCodesTable", "País"), Qt::AlignCenter},
                 {QStringLiteral("CODPOSTAL"), QT_TRANSLATE_NOOP("PostalCodesTable", "Cod.Postal")},
                 {QStringLiteral("LOCALIDADE"), QT_TRANSLATE_NOOP("PostalCodesTable", "Localidade")},
                 {QStringLiteral("DIST_PROV_ESTADO"), "DPE", Qt::AlignCenter},
                 {QStringLiteral("DISTDESIGN"), QT_TRANSLATE_NOOP("PostalCodesTable", "Dist./Prov./Estado")},
                 {QStringLiteral("CODIGOAREA"), QT_TRANSLATE_NOOP("PostalCodesTable", "Área")},
                 {QStringLiteral("AREADESIGN"), QT_TRANSLATE_NOOP("PostalCodesTable", "Área/Z.Geografica")}};
    c.printOrders = {{QT_TRANSLATE_NOOP("PostalCodesTable", "País, Cód. Postal"), reftables::postalCodesPrintSql(false)},
                     {QT_TRANSLATE_NOOP("PostalCodesTable", "País, Localidade"), reftables::postalCodesPrintSql(true)}};
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);

    QLineEdit *distEdit = s->lineEdit(QStringLiteral("DIST_PROV_ESTADO"));
    auto *lDist = new QLabel(s);
    // takeDistrict searches for this exact name; change both together or the label stops following
    // the chosen district.
    lDist->setObjectName(QStringLiteral("Label_Distrito"));
    int row = 0, col = 0, rs = 0, cs = 0;
    // The position must be read while the edit is still in the layout, since indexOf finds nothing
    // after removal. Only the row is used: the edit goes back into column 1 with a span of one
    // cell, leaving column 2 for the district's name.
    s->inputLayout()->getItemPosition(s->inputLayout()->indexOf(distEdit), &row, &col, &rs, &cs);
    s->inputLayout()->removeWidget(distEdit);
    s->inputLayout()->addWidget(distEdit, row, 1);
    s->inputLayout()->addWidget(lDist, row, 2);
    // Country and area go on two further rows counted from here: if inputRows() gives 3, they take
    // grid rows 3 and 4.
    const int r1 = s->inputRows();
    auto *lSiglaPais = new QLabel(s);
    lSiglaPais->setObjectName(QStringLiteral("Label_SiglaPais"));
    auto *lPais = new QLabel(s);
    lPais->setObjectName(QStringLiteral("Label_Pais"));
    auto *lArea = new QLabel(s);
    lArea->setObjectName(QStringLiteral("Label_Area"));
    auto *lAreaNome = new QLabel(s);
    lAreaNome->setObjectName(QStringLiteral("Label_AreaDesign"));
    s->inputLayout()->addWidget(new QLabel(QCoreApplication::translate("PostalCodesTable", "País : "), s), r1, 0);
    s->inputLayout()->addWidget(lSiglaPais, r1, 1);
    s->inputLayout()->addWidget(lPais, r1, 2);
    s->inputLayout()->addWidget(new QLabel(QCoreApplication::translate("PostalCodesTable", "Área/Z.Geográfica : "), s), r1 + 1, 0);
    s->inputLayout()->addWidget(lArea, r1 + 1, 1);
    s->inputLayout()->addWidget(lAreaNome, r1 + 1, 2);

    // The labels are captured as pointers by value; they are children of the screen and so last as
    // long as it does. The names shown come from the selected row, not from extra queries.
    s->onRowShown = [=](RefTableScreen &scr) {
        Dataset *ds = scr.dataset();
        lDist->setText(ds->value(QStringLiteral("DISTDESIGN")).toString().trimmed());
        lSiglaPais->setText(ds->value(QStringLiteral("SIGLAPAIS")).toString().trimmed());
        lPais->setText(ds->value(QStringLiteral("PAISDESIGN")).toString().trimmed());
        lArea->setText(ds->value(QStringLiteral("CODIGOAREA")).toString());
        lAreaNome->setText(ds->value(QStringLiteral("AREADESIGN")).toString().trimmed());
    };
    s->onInsertStarted = [=](RefTableScreen &) {
        // Without this, the district, country and area of the row shown before would stay beside
        // the empty new one.
        for (QLabel *l : {lDist, lSiglaPais, lPais, lArea, lAreaNome})
            l->clear();
    };
    // A postal code whose area or country is missing would vanish from the joined grid.
    s->onBeforeSave = [distEdit](RefTableScreen &scr) {
        // Either value missing is enough to refuse. The refusal points at the district field, as
        // both values come from the district and cannot be typed.
        if (scr.dataset()->value(QStringLiteral("CODIGOAREA")).isNull() || scr.dataset()->value(QStringLiteral("CODPAIS")).isNull()) {
            scr.refuseAt(distEdit, scr.text(QT_TRANSLATE_NOOP("PostalCodesTable", "Sigla do Dist./Prov./Estado não Existe ...")));
            return false;
        }
        return true;
    };
    // The district's look-up, from its own field and from the postal code's.
    for (QLineEdit *e : {distEdit, s->lineEdit(QStringLiteral("CODPOSTAL"))})
        refOnInsertKey(e, [s] {
            // Choosing a district writes into the current row, so the key does nothing while the
            // screen is just browsing.
            if (s->state() != RefTableScreen::State::Browsing)
                lookupDistrict(*s);
        }, QCoreApplication::translate("PostalCodesTable", "Localizar Dist./Prov./Estado"));
    // Entering the district of a new postal code opens the lookup, once the user stops there:
    // a sigla typed on goes into the field (and is checked when it is left).
    rz::ui::offerOnEntry(distEdit, [s, distEdit] {
        // The lookup is offered only while inserting, with checks on and a valid code, and only if
        // neither the edit nor the row holds a sigla; text in either one keeps it closed, so a
        // district already given is not asked for again.
        return s->inserting() && s->fieldChecksEnabled() && s->currentCode().isValid() && distEdit->text().isEmpty()
               && s->dataset()->value(QStringLiteral("DIST_PROV_ESTADO")).toString().isEmpty();
    }, [s] { lookupDistrict(*s); });
    return s;
}

} // namespace rz::members
