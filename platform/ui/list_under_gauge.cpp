/*
 * Reopens a dataset with new SQL while a watch on its connection turns the batch.
 */
#include "list_under_gauge.h"

#include "platform/core/statement_watch.h"
#include "platform/ui/batch.h"

namespace rz::ui {

void reopenListUnder(Batch &batch, Dataset *ds, const QString &sql, const db::Params &params)
{
    const std::function<bool()> turn = batch.tick();
    db::StatementWatch watch(ds->database(), [turn] {
        turn();
        // The turn's own answer is dropped, so it cannot stop this read.
        return false;
    });
    ds->close();
    ds->setSql(sql);
    for (const auto &[name, value] : params)
        ds->setParam(name, value);
    ds->open();
}

} // namespace rz::ui
