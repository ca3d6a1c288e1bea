// Loading places: where goods leave from, with name, address, postal code and contacts.
#include "article_screens.h"
#include "shell/rules/form_codes.h"
#include "place_fields.h"
#include "small_tables.h"

#include "commercial/tables/rules/articles.h"

#include <QCoreApplication>
#include <QToolButton>

namespace rz::commercial {

using namespace smalltable;

// Builds a plain reference table, with none of the customer handling of the delivery places:
// CODIGO alone identifies a place, so the configuration needs no callbacks of its own for
// proposing or checking a code.
RefTableScreen *createLoadingPlacesScreen(QWidget *parent)
{
    RefTableConfig c = base(forms::loadingPlaces, QT_TRANSLATE_NOOP("ArticleTables", "Locais de Carga"), QStringLiteral("Locais de Carga"),
                            QStringLiteral("LOCCARGA"), QStringLiteral("CODIGO"));
    c.context = "ArticleTables";
    c.codeMin = 1;
    c.codeMax = LoadingCodeMax;
    c.storableMax = LoadingCodeMax;
    // No number is proposed for a new place, unlike the delivery places, where the next one is
    // worked out per customer.
    c.proposal = RefTableConfig::Proposal::None;
    c.codeLabel = QT_TRANSLATE_NOOP("ArticleTables", "Código :");
    // The limits are fixed text; a change of LoadingCodeMax has to be carried over here and into
    // the translations.
    c.invalidCodeMessage = QT_TRANSLATE_NOOP("ArticleTables", "DIGITE DE [1] a [99999]");
    c.existsMessage = QT_TRANSLATE_NOOP("ArticleTables", "REGISTO JÁ FOI ABERTO ... <ENTER>");
    c.finishOnlyBrowsing = true;
    c.writeOnClose = true;
    // MORADA2 and TELEFONE2 have an empty caption because each continues the field before it, so
    // keep the pairs together when reordering.
    c.fields = {textField(QStringLiteral("NOME"), QT_TRANSLATE_NOOP("ArticleTables", "Designação :"), 40),
                textField(QStringLiteral("MORADA1"), QT_TRANSLATE_NOOP("ArticleTables", "Morada  :"), 30),
                textField(QStringLiteral("MORADA2"), "", 30),
                place_fields::postalCode(QT_TRANSLATE_NOOP("ArticleTables", "Código Postal :")),
                textField(QStringLiteral("TELEFONE1"), QT_TRANSLATE_NOOP("ArticleTables", "Telefone :"), 20),
                textField(QStringLiteral("TELEFONE2"), "", 20),
                textField(QStringLiteral("FAX"), QT_TRANSLATE_NOOP("ArticleTables", "Fax :"), 20),
                textField(QStringLiteral("EMAIL"), QT_TRANSLATE_NOOP("ArticleTables", "EMail :"), 30)};
    c.columns = {{QStringLiteral("CODIGO"), QT_TRANSLATE_NOOP("ArticleTables", "Código"), Qt::AlignRight | Qt::AlignVCenter},
                 {QStringLiteral("NOME"), QT_TRANSLATE_NOOP("ArticleTables", "Local de Entrega")},
                 {QStringLiteral("TELEFONE1"), QT_TRANSLATE_NOOP("ArticleTables", "Telefone - 1")}};
    c.printPreview = nullptr;   // no print form
    auto *s = new RefTableScreen(c, parent);
    // With no print preview set above, the print button has nothing to show and is hidden at each
    // opening.
    s->onOpen = [](RefTableScreen &scr) { scr.botPrint()->hide(); };
    place_fields::attachPostalCode(s);
    guard(s, QList<Use>{}, QT_TRANSLATE_NOOP("SmallTables", "ELIMINAÇÃO !!! Confirma ?"));
    return s;
}

} // namespace rz::commercial
