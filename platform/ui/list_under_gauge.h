#pragma once
// A list read again while a batch's gauge is still up (a long run has just ended or been stopped):
// its first page read under a watch of the list's connection, so that the screen's loop turns while
// the server works. The first read after a long run may wait for the server to write that run's
// pages out to a busy disk; the gauge, not a frozen window, shows the wait, and the screen shows
// the list when the gauge goes. "Parar" is not taken by this read: the run it stops is over.
//
//     {
//         ui::Batch batch(this, objectName());
//         r = rule.run(batch.gauge(tr("...")), batch.stopQuestion());
//         ui::reopenListUnder(batch, list_, sql, params);
//     }
#include <QString>

#include "platform/core/dataset.h"
#include "platform/core/db.h"

namespace rz::ui {

class Batch;

// `ds` closed, given `sql` and `params`, and opened under `batch`'s turns. Throws db::DbError (the
// list then stays closed): the caller shows it once the gauge has gone.
void reopenListUnder(Batch &batch, Dataset *ds, const QString &sql, const db::Params &params);

} // namespace rz::ui
