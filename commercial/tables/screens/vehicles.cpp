// Vehicles: registration plate, make, model, three drivers, tare and gross weight.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "small_tables.h"

#include "platform/report/report.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace rz::commercial {

using namespace smalltable;
using rz::tables::RefCheck;

// Sets up the vehicles table, with the plate as its key, and its print form. createVehiclesScreen
// describes the key, fields and columns, builds the screen and hooks in the conversion of the two
// weights before saving. Its preview callback passes the screen to vehicleReport, which lays out
// the listed rows with the three drivers stacked in one column, and then shows the result.
std::unique_ptr<rz::report::Report> vehicleReport(RefTableScreen &screen)
{
    using rz::report::Context;
    // Blank names are kept as empty lines, so each driver holds his place: with only the first and
    // third filled in, the third still prints on the third line.
    auto drivers = [](const Context &c) {
        return QStringList{c.value(QStringLiteral("CONDUTOR1")).toString().trimmed(), c.value(QStringLiteral("CONDUTOR2")).toString().trimmed(),
                           c.value(QStringLiteral("CONDUTOR3")).toString().trimmed()}
            .join(QLatin1Char('\n'));
    };
    // The closing 14 is the line height, raised from the default 5 to make room for three drivers
    // one below the other. At more than 5 mm, that column starts at the top of the line.
    auto r = columnReport(screen, QCoreApplication::translate("ArticleTables", "Viaturas"),
                          {rz::report::fieldColumn(QStringLiteral("VIATURA"), QCoreApplication::translate("ArticleTables", "Matrícula"), 22),
                           rz::report::fieldColumn(QStringLiteral("MARCA"), QCoreApplication::translate("ArticleTables", "Marca"), 30),
                           rz::report::fieldColumn(QStringLiteral("MODELO"), QCoreApplication::translate("ArticleTables", "Modelo"), 30),
                           rz::report::fieldColumn(QStringLiteral("TARA"), QCoreApplication::translate("ArticleTables", "Tara"), 18, true),
                           rz::report::fieldColumn(QStringLiteral("PESOBRUTO"), QCoreApplication::translate("ArticleTables", "Peso Bruto"), 20, true),
                           rz::report::textColumn(drivers, QCoreApplication::translate("ArticleTables", "Condutores do Veículo"), 56)},
                          14);
    // The report's own title is set apart from the shorter heading given to columnReport.
    r->setTitle(QCoreApplication::translate("ArticleTables", "Tabela de Viaturas"));
    return r;
}

RefTableScreen *createVehiclesScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::vehicles, QT_TRANSLATE_NOOP("ArticleTables", "Viaturas"), QStringLiteral("Viaturas"),
                            QStringLiteral("VIATURAS"), QStringLiteral("VIATURA"));
    c.context = articleTablesContext;
    // The plate is kept exactly as typed, at most what the column holds.
    typedTextKey(c, 10);
    c.codeLabel = QT_TRANSLATE_NOOP("ArticleTables", "Matrícula : ");
    c.existsMessage = QT_TRANSLATE_NOOP("ArticleTables", "Viatura já Existe ... <ENTER>");
    // The three drivers share one label, so the second and third boxes have an empty one. The
    // print form reads the same column names; rename them in both places.
    c.fields = {textField(QStringLiteral("MARCA"), QT_TRANSLATE_NOOP("ArticleTables", "Marca : "), 20),
                textField(QStringLiteral("MODELO"), QT_TRANSLATE_NOOP("ArticleTables", "Modelo : "), 20),
                textField(QStringLiteral("CONDUTOR1"), QT_TRANSLATE_NOOP("ArticleTables", "Condutores 1,2,3 : "), 30),
                textField(QStringLiteral("CONDUTOR2"), "", 30),
                textField(QStringLiteral("CONDUTOR3"), "", 30),
                numberField(QStringLiteral("TARA"), QT_TRANSLATE_NOOP("ArticleTables", "Tara : "), false, nullptr),
                numberField(QStringLiteral("PESOBRUTO"), QT_TRANSLATE_NOOP("ArticleTables", "Peso Bruto : "), false, nullptr)};
    c.columns = {{QStringLiteral("VIATURA"), QT_TRANSLATE_NOOP("ArticleTables", "Matrícula")},
                 {QStringLiteral("MARCA"), QT_TRANSLATE_NOOP("ArticleTables", "Marca")},
                 {QStringLiteral("MODELO"), QT_TRANSLATE_NOOP("ArticleTables", "Modelo")},
                 {QStringLiteral("TARA"), QT_TRANSLATE_NOOP("ArticleTables", "Tara"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("PESOBRUTO"), QT_TRANSLATE_NOOP("ArticleTables", "Peso Bruto"), Qt::AlignRight | Qt::AlignVCenter}};
    // The print order is ignored, as there is a single form. The report belongs to this lambda and
    // is destroyed when it ends, so it exists only while showReport runs.
    c.printPreview = [](RefTableScreen &s, int) {
        auto r = vehicleReport(s);
        showReport(s, *r);
    };
    auto *s = new RefTableScreen(c, parent);
    // Same limit as given to typedTextKey above, so typing stops at ten characters; change both
    // together.
    s->editCodigo()->setMaxLength(10);
    s->onBeforeSave = [](RefTableScreen &scr) {
        // These are the two fields made with numberField; another one added to the form belongs in
        // this list too. An emptied box is stored as no value, not as zero.
        storeNumbers(scr, {QStringLiteral("TARA"), QStringLiteral("PESOBRUTO")});
        return true;
    };
    // With no uses listed, deleting a vehicle depends only on the grant and the answer to the
    // question.
    guard(s, QList<Use>{}, QT_TRANSLATE_NOOP("SmallTables", "Eliminação !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
