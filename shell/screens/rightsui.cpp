/*
 * Shows or hides a screen's action buttons from the flags of a grant; Insert and Cancel follow the
 * same flag.
 */
#include "rightsui.h"

#include <QWidget>

namespace rz::rights {

void DisableAcessosBotoes(const Grant &g, QWidget *inserir, QWidget *cancelar, QWidget *eliminar, QWidget *imprimir)
{
    if (inserir)
        inserir->setVisible(g.inserir);
    if (cancelar)
        cancelar->setVisible(g.inserir);
    if (eliminar)
        eliminar->setVisible(g.eliminar);
    if (imprimir)
        imprimir->setVisible(g.imprimir);
}

} // namespace rz::rights
