#include "table_buttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

namespace {

struct OpenableTable {
    const char *caption, *hint, *form, *chapter, *program;
};

// Every table a document's button may open, with the grant row that shows its button.
const OpenableTable kTables[] = {
    {"Cli", QT_TRANSLATE_NOOP("TableButtons", "Clientes"), "TFACF032", "RerAre - Tabelas", "Clientes"},
    {"Ent", QT_TRANSLATE_NOOP("TableButtons", "Locais Descarga"), "TFACF036", "RerAre - Tabelas", "Locais Entrega (Clientes)"},
    {"Cps", QT_TRANSLATE_NOOP("TableButtons", "Códigos Postais"), "TFACF1007", "Tabelas", "Codigos Postais"},
    {"Pag", QT_TRANSLATE_NOOP("TableButtons", "Condições de Pagamento"), "TFACF003A", "RerAre - Tabelas", "Condicoes de Pagamento"},
    {"Exp", QT_TRANSLATE_NOOP("TableButtons", "Métodos de Expedição"), "TFACF017", "RerAre - Tabelas", "Metodos Expedicao"},
    {"Via", QT_TRANSLATE_NOOP("TableButtons", "Viaturas"), "TFACF020", "RerAre - Tabelas", "Viaturas"},
    {"Des", QT_TRANSLATE_NOOP("TableButtons", "Descontos de Mercadorias"), "TFACF002", "RerAre - Tabelas", "Descontos de Mercadorias"},
    {"Art", QT_TRANSLATE_NOOP("TableButtons", "Artigos"), "TFACF035", "RerAre - Tabelas", "Artigos"},
    {"Iva", QT_TRANSLATE_NOOP("TableButtons", "I.V.A."), "TFACF003", "RerAre - Tabelas", "I.V.A."},
};

} // namespace

TableButtons::TableButtons(const QStringList &captions, QWidget *screen) : QWidget(screen)
{
    setObjectName(QStringLiteral("PanelTabelas"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const QString &caption : captions) {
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
            connect(b, &QPushButton::clicked, this, [this, screen, form] {
                shell::openScreen(form, screen);
                if (afterScreen)
                    afterScreen(form);
            });
            entries_.append({b, QLatin1String(t.chapter), QLatin1String(t.program)});
            row->addWidget(b);
        }
    }
    row->addStretch(1);
}

void TableButtons::readGrants()
{
    for (const Entry &e : std::as_const(entries_))
        e.button->setVisible(rights::ReadAcessosUtil(e.chapter, e.program).acederNotN);
}

QPushButton *TableButtons::button(const QString &caption) const
{
    for (const Entry &e : entries_)
        if (e.button->text() == caption)
            return e.button;
    return nullptr;
}

} // namespace rz::commercial::sales
