#pragma once
#include "shell/rules/rights.h"

class QWidget;

namespace rz::rights {

// Shows Insert and Cancel only with INSERIR, Delete only with ELIMINAR, Print only with IMPRIMIR.
// Any of the buttons may be null.
void DisableAcessosBotoes(const Grant &g, QWidget *inserir, QWidget *cancelar, QWidget *eliminar, QWidget *imprimir);

} // namespace rz::rights
