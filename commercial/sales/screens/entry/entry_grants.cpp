/*
 * Hides the buttons a program's grant does not allow, and hands the grant back for the screen's
 * own later checks.
 */
#include "entry_grants.h"

#include <QPushButton>

namespace rz::commercial::sales {

rights::Grant readEntryGrants(const char *program, QPushButton *insertLine, QPushButton *cancelLine, QPushButton *deleteDocument,
                              QPushButton *deleteLine)
{
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("RerAre - Vendas"), QString::fromLatin1(program));
    // The four buttons are used without a null test, so the screen must have created them.
    insertLine->setVisible(g.inserir);
    cancelLine->setVisible(g.inserir);
    deleteDocument->setVisible(g.eliminar);
    deleteLine->setVisible(g.eliminar);
    return g;
}

} // namespace rz::commercial::sales
