/*
 * Answers a failed buffered write with Abort straight away: the handler forwards to
 * ShowErroActualizacao, which opens no window and ignores its arguments.
 */
#include "updateerrorform.h"

namespace rz::shell {

Dataset::UpdateErrorHandler updateErrorHandler(QWidget *parent)
{
    return [parent](Dataset &ds, int row, Dataset::UpdateKind kind, const db::DbError &e) {
        return ShowErroActualizacao(parent, ds, row, kind, e);
    };
}

Dataset::UpdateAction ShowErroActualizacao(QWidget *, Dataset &, int, Dataset::UpdateKind, const db::DbError &)
{
    return Dataset::UpdateAction::Abort;
}

} // namespace rz::shell
