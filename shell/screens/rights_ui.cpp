/*
 * Turns a rights grant into button visibility, one flag for each non-null button, and passes the
 * alter right to the screen that holds the buttons. ShowIfAcesso asks menuAccess instead of taking
 * a grant.
 */
#include "rights_ui.h"

#include "platform/ui/screen.h"

#include <QWidget>

namespace rz::rights {

void DisableAcessosBotoes(const Grant &g, QWidget *inserir, QWidget *cancelar, QWidget *eliminar, QWidget *imprimir)
{
    // The screen of the buttons honours ALTERAR: without it, rows that exist are read-only.
    for (QWidget *b : {inserir, cancelar, eliminar, imprimir}) {
        if (!b)
            continue;
        for (QWidget *w = b; w; w = w->parentWidget()) {
            if (auto *s = qobject_cast<rz::ui::Screen *>(w)) {
                s->setMayAlter(g.alterar);
                break;
            }
        }
        // Only the first non-null button is followed up its parents, so the buttons must share one
        // screen; with four nulls no screen is told.
        break;
    }
    if (inserir)
        inserir->setVisible(g.inserir);
    if (cancelar)
        cancelar->setVisible(g.inserir);
    if (eliminar)
        eliminar->setVisible(g.eliminar);
    if (imprimir)
        imprimir->setVisible(g.imprimir);
}

void DisableAcessosBegin(const Grant &g, QWidget *begin)
{
    if (begin)
        begin->setVisible(g.aceder);
}

bool ShowIfAcesso(QWidget *button, const QString &capitulo, const QString &programa)
{
    const bool on = menuAccess(capitulo, programa);
    if (button)
        button->setVisible(on);
    return on;
}

} // namespace rz::rights
