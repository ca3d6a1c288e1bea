#include "note_commands.h"

#include "delivery_notes.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

void registerDeliveryNoteCommands()
{
    shell::registerScreen(QStringLiteral("TFACF103"), [](QWidget *parent) {
        TFACF103 screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial::sales
