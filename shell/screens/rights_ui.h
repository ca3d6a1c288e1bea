#pragma once
#include "shell/rules/rights.h"

class QWidget;

namespace rz::rights {

// Shows Insert and Cancel only with INSERIR, Delete only with ELIMINAR, Print only with IMPRIMIR,
// and tells the buttons' screen whether the user may alter rows that exist (ALTERAR; see
// rz::ui::Screen::setMayAlter). Any of the buttons may be null.
void DisableAcessosBotoes(const Grant &g, QWidget *inserir, QWidget *cancelar, QWidget *eliminar, QWidget *imprimir);

// Consultation and analysis screens whose only action is a start button ("&Consultar",
// "&Iniciar"): the button is shown only with ACEDER "S".
void DisableAcessosBegin(const Grant &g, QWidget *begin);

// A button that opens another program's screen (the postal codes from the customer screen, ...):
// visible only when the signed-in user's row of that (chapter, program) exists and its ACEDER
// is not "N". Returns the visibility given.
bool ShowIfAcesso(QWidget *button, const QString &capitulo, const QString &programa);

} // namespace rz::rights
