/*
 * Gives the TFACFMENU screen its window title and adds no controls.
 */
#include "facfmenu.h"

namespace rz::shell {

TFACFMENU::TFACFMENU(QWidget *parent) : rz::ui::Screen(parent)
{
    setWindowTitle(QStringLiteral("Gestão de Rudezo"));
}

} // namespace rz::shell
