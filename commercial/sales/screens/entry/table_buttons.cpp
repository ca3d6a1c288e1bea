/*
 * Builds a row of push buttons from a list of captions, matching each caption against a fixed
 * table that gives its hint, form and grant row. A click opens the form with the document screen
 * as owner and then runs afterScreen, if one is set. The buttons made are kept in entries_, which
 * the grant check, the override that keeps a button shown, and the lookup by caption all walk. The
 * constructor reads no grants, so readGrants has to be called for them to take effect.
 */
#include "table_buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/rules/form_codes.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

namespace {

// `chapter` and `program` together name the grant row and are passed as they stand to
// ReadAcessosUtil, so their spelling is a key and not a text to translate; only `hint` is
// translated, when the button is made.
struct OpenableTable {
    const char *caption, *hint, *form, *chapter, *program;
};

// Every table a document's button may open, with the grant row that shows its button.
const OpenableTable kTables[] = {
    {"Cli", QT_TRANSLATE_NOOP("TableButtons", "Clientes"), forms::customers, "RerAre - Tabelas", "Clientes"},
    {"Ent", QT_TRANSLATE_NOOP("TableButtons", "Locais Descarga"), forms::deliveryPlaces, "RerAre - Tabelas", "Locais Entrega (Clientes)"},
    {"Cps", QT_TRANSLATE_NOOP("TableButtons", "Códigos Postais"), forms::postalCodes, "Tabelas", "Codigos Postais"},
    {"Pag", QT_TRANSLATE_NOOP("TableButtons", "Condições de Pagamento"), forms::paymentConditions, "RerAre - Tabelas", "Condicoes de Pagamento"},
    {"Exp", QT_TRANSLATE_NOOP("TableButtons", "Métodos de Expedição"), forms::shippingMethods, "RerAre - Tabelas", "Metodos Expedicao"},
    {"Via", QT_TRANSLATE_NOOP("TableButtons", "Viaturas"), forms::vehicles, "RerAre - Tabelas", "Viaturas"},
    {"Des", QT_TRANSLATE_NOOP("TableButtons", "Descontos de Mercadorias"), forms::merchandiseDiscounts, "RerAre - Tabelas", "Descontos de Mercadorias"},
    {"Art", QT_TRANSLATE_NOOP("TableButtons", "Artigos"), forms::articles, "RerAre - Tabelas", "Artigos"},
    {"Iva", QT_TRANSLATE_NOOP("TableButtons", "I.V.A."), forms::vatRates, "RerAre - Tabelas", "I.V.A."},
};

} // namespace

TableButtons::TableButtons(const QStringList &captions, QWidget *screen) : QWidget(screen)
{
    setObjectName(QStringLiteral("PanelTabelas"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString &caption : captions) {
        // The captions drive the outer loop, so the buttons follow the caller's order and not the
        // table's.
        for (const OpenableTable &t : kTables) {
            if (caption != QLatin1String(t.caption))
                continue;
            auto *b = new QPushButton(caption, this);
            b->setObjectName(QStringLiteral("Bot") + caption);
            b->setToolTip(QCoreApplication::translate("TableButtons", t.hint));
            b->setAutoDefault(false);
            // Clicked only: Enter never lands on a table button on its way through the fields.
            b->setFocusPolicy(Qt::ClickFocus);
            ui::Screen::skipChecksOnFocus(b);
            const QString form = QLatin1String(t.form);
            // afterScreen is looked up at the click, so the document may set it after building the
            // row; the form name is captured by value.
            connect(b, &QPushButton::clicked, this, [this, screen, form] {
                shell::openScreen(form, screen);
                if (afterScreen)
                    afterScreen(form);
            });
            entries_.append({b, caption, QLatin1String(t.chapter), QLatin1String(t.program)});
            row->addWidget(b);
        }
    }
    row->addStretch(1);
}

void TableButtons::readGrants()
{
    // `always` is tested first, so no grant is read for a button that showAlways has marked.
    for (const Entry &e : std::as_const(entries_))
        e.button->setVisible(e.always || rights::ReadAcessosUtil(e.chapter, e.program).acederNotN);
}

void TableButtons::showAlways(const QString &caption)
{
    for (Entry &e : entries_)
        if (e.caption == caption) {
            // The flag is kept as well as showing the button, or the next readGrants could hide it
            // again.
            e.always = true;
            e.button->setVisible(true);
        }
}

QPushButton *TableButtons::button(const QString &caption) const
{
    for (const Entry &e : entries_)
        if (e.caption == caption)   // the caption as given: the key's underline is no part of it
            return e.button;
    // A caption that the constructor left out gives null, so the caller must test the result.
    return nullptr;
}

} // namespace rz::commercial::sales
