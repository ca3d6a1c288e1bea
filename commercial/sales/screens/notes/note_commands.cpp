/*
 * Ties the form code of the notes screen to a function that builds the dialog and runs it until
 * closed.
 */
#include "note_commands.h"

#include "delivery_notes.h"
#include "shell/screens/command_registry.h"

namespace rz::commercial::sales {

void registerDeliveryNoteCommands()
{
    shell::registerScreen(QLatin1String(DeliveryNotesScreen::formCode), [](QWidget *parent) {
        DeliveryNotesScreen screen(parent);
        screen.exec();
    });
}

} // namespace rz::commercial::sales
