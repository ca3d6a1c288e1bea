// Districts / provinces / states: each belongs to an area; the sigla is unique within the
// area's country.
#include "members/tables/screens/table_forms.h"

#include "shell/screens/command_registry.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <QLineEdit>
#include <QToolButton>
#include <memory>

namespace rz::members {

// Builds the screen in two stages: a RefTableConfig with the queries, fields and checks, then the
// widgets that need the finished screen. The callbacks share areaCountry through a shared_ptr
// captured by value, so the string outlives this function. The area's check, a shown row and a new
// row set it; the sigla count reads it.
RefTableScreen *createDistrictsScreen(QWidget *parent)
{
    // The area chosen for the row: its country sigla scopes the sigla check.
    auto areaCountry = std::make_shared<QString>();

    RefTableConfig c;
    c.formName = QString::fromLatin1(forms::districts);
    c.context = "DistrictsTable";
    c.caption = QT_TRANSLATE_NOOP("DistrictsTable", "Tabela de Distritos/Províncias/Estados");
    c.program = QStringLiteral("Distritos-Provinc-Estado");
    c.table = QStringLiteral("CLB_DIST_PROV_EST");
    // The query must also return SIGLAPAIS, which is not a grid column: onRowShown takes the row's
    // country from it.
    c.selectSql = reftables::districtsSql();
    // The table's highest code, also one written meanwhile at another workstation.
    c.proposal = RefTableConfig::Proposal::TableMaxPlusOne;
    c.uniqueField = QStringLiteral("SIGLA");
    // The country may change while the row is being typed, so *areaCountry is read at the moment
    // of the count, not when the screen is built.
    c.uniqueCount = [areaCountry](RefTableScreen &s, const QString &value) {
        return reftables::countDistrictSigla(value, *areaCountry, s.currentCode().toInt());
    };
    RefField area;
    area.field = QStringLiteral("CODIGOAREA");
    area.label = QT_TRANSLATE_NOOP("DistrictsTable", "Área/Z.Geográfica : ");
    area.name = QStringLiteral("Edit_CodigoArea");
    area.maxLength = 6;
    area.check = [areaCountry](RefTableScreen &s, const QString &value) {
        bool ok = false;
        // Empty text is looked up as area 0 and text that is not a number as -1, so "abc" is not
        // taken for an empty field.
        int code = value.isEmpty() ? 0 : value.toInt(&ok);
        if (!value.isEmpty() && !ok)
            code = -1;
        const auto a = reftables::readArea(code);
        if (!a)
            return RefCheck::fail(s.text(QT_TRANSLATE_NOOP("DistrictsTable", "Área/Zona Geográfica não Existe ...")));
        *areaCountry = a->countrySigla;
        s.dataset()->setValue(QStringLiteral("CODIGOAREA"), code);
        // The label is created after this lambda, once the screen exists, so it is found by its
        // object name instead of being captured.
        if (auto *l = s.findChild<QLabel *>(QStringLiteral("Label_ZonGeo")))
            l->setText(a->designacao);
        return RefCheck::pass();
    };
    // The area is listed before the sigla because the sigla's uniqueness depends on the country
    // that the area's check stores.
    c.fields = {area, refSiglaField(QStringLiteral("SIGLA"), 2), refDesignacaoField()};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("RefTable", "Código")},
                 {QStringLiteral("SIGLA"), QT_TRANSLATE_NOOP("RefTable", "Sigla"), Qt::AlignCenter},
                 {QStringLiteral("DESIGNACAO"), QT_TRANSLATE_NOOP("RefTable", "Designação")},
                 {QStringLiteral("AREAZONDESIGN"), QT_TRANSLATE_NOOP("DistrictsTable", "Área/Z.Geográfico")},
                 {QStringLiteral("PAISDESIGN"), QT_TRANSLATE_NOOP("DistrictsTable", "País")}};
    // The sort columns are qualified with DIST, so the base query has to keep that alias.
    c.printOrders = refCodeAndNameOrders(reftables::districtsBaseSql(), QStringLiteral("DIST.CODIGO"), QStringLiteral("DIST.DESIGNACAO"));
    c.printPreview = refShowPrintForm;
    auto *s = new RefTableScreen(c, parent);

    QLineEdit *edit = s->lineEdit(QStringLiteral("CODIGOAREA"));
    auto *lZon = new QLabel(s);
    lZon->setObjectName(QStringLiteral("Label_ZonGeo"));
    auto *lSigla = new QLabel(s);
    lSigla->setObjectName(QStringLiteral("Label_SiglaPais"));
    auto *lPais = new QLabel(s);
    lPais->setObjectName(QStringLiteral("Label_Pais"));
    int row = 0, col = 0, rs = 0, cs = 0;
    // The position must be read while the field is still in the layout: after removeWidget,
    // indexOf would give -1. Putting the field back in column 1 leaves column 2 for the area's
    // name.
    s->inputLayout()->getItemPosition(s->inputLayout()->indexOf(edit), &row, &col, &rs, &cs);
    s->inputLayout()->removeWidget(edit);
    s->inputLayout()->addWidget(edit, row, 1);
    s->inputLayout()->addWidget(lZon, row, 2);
    const int paisRow = s->inputRows();
    s->inputLayout()->addWidget(new QLabel(QCoreApplication::translate("DistrictsTable", "País : "), s), paisRow, 0);
    s->inputLayout()->addWidget(lSigla, paisRow, 1);
    s->inputLayout()->addWidget(lPais, paisRow, 2);

    // A row may be changed without its area being typed again, so its country is stored here as
    // well as in the area's check.
    s->onRowShown = [=](RefTableScreen &scr) {
        Dataset *ds = scr.dataset();
        lZon->setText(ds->value(QStringLiteral("AREAZONDESIGN")).toString().trimmed());
        lSigla->setText(ds->value(QStringLiteral("SIGLAPAIS")).toString().trimmed());
        lPais->setText(ds->value(QStringLiteral("PAISDESIGN")).toString().trimmed());
        *areaCountry = lSigla->text();
    };
    // Without this, a new row would start with the area and country of the row shown before it.
    s->onInsertStarted = [=](RefTableScreen &) {
        lZon->clear();
        lSigla->clear();
        lPais->clear();
        areaCountry->clear();
    };
    refOnInsertKey(edit, [s, edit] {
        if (s->state() == RefTableScreen::State::Browsing)
            return;
        const auto r = refLookup(s, QCoreApplication::translate("DistrictsTable", "Localizar"),
                                 reftables::codeTableSql(QStringLiteral("CLB_ZONGEO")),
                                 {{QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                  {QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")},
                                  {QStringLiteral("SIGLA"), QStringLiteral("Pais")}});
        // With no row chosen, the field and the dataset keep their area. A chosen code goes to
        // both; areaCountry is not touched here but in the field's check.
        if (r) {
            edit->setText(r->value(QStringLiteral("CODIGO")).toString());
            s->dataset()->setValue(QStringLiteral("CODIGOAREA"), r->value(QStringLiteral("CODIGO")).toInt());
        }
        edit->setFocus();
    }, QCoreApplication::translate("DistrictsTable", "Localizar Área/Zona Geográfica"));

    auto *bot = new QToolButton(s);
    bot->setObjectName(QStringLiteral("BotZonGeo"));
    bot->setText(QCoreApplication::translate("DistrictsTable", "Áreas/Zonas"));
    bot->setFocusPolicy(Qt::NoFocus);
    bot->setVisible(false);
    // Index count - 1 puts the button before the last item: with 5 items it goes in at index 4 and
    // the old last one moves to 5.
    s->buttonRow()->insertWidget(s->buttonRow()->count() - 1, bot);
    QObject::connect(bot, &QToolButton::clicked, s, [s] {
        rz::shell::openScreen(QString::fromLatin1(forms::geographicAreas), s);
        s->reload();
    });
    // The button is created hidden and appears on opening only if the user may open the areas
    // screen.
    s->onOpen = [bot](RefTableScreen &) { bot->setVisible(refMayOpen(QStringLiteral("Areas - Zonas Geograficas"))); };
    return s;
}

} // namespace rz::members
