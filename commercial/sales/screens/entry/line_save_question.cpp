/*
 * Asks whether to save and returns the answer, with a notice after a No; the saving itself is left
 * to the caller.
 */
#include "line_save_question.h"

#include "platform/ui/messages.h"

namespace rz::commercial::sales {

QString LineSaveQuestion::question() { return tr("GRAVAÇÃO !!! Confirma ?"); }
QString LineSaveQuestion::notSaved() { return tr("Linha não gravada: continua como foi escrita ..."); }

bool LineSaveQuestion::confirm(QWidget *parent)
{
    if (ui::Messages::ask(parent, question(), ui::Messages::Enter::Yes))
        return true;
    ui::Messages::info(parent, notSaved());
    return false;
}

} // namespace rz::commercial::sales
