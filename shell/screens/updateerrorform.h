#pragma once
// The update-error dialog: shown when a buffered write fails, it lets the user retry with
// corrected values, skip the row or abort the whole apply.
#include "platform/core/dataset.h"

class QWidget;

namespace rz::shell {

// The update-error decision of the datasets that have the handler:
//   ds->setUpdateErrorHandler(rz::shell::updateErrorHandler(this));
Dataset::UpdateErrorHandler updateErrorHandler(QWidget *parent = nullptr);

// Shows the dialog for one failed row and returns the user's decision.
Dataset::UpdateAction ShowErroActualizacao(QWidget *parent, Dataset &ds, int row, Dataset::UpdateKind kind,
                                           const db::DbError &error);

} // namespace rz::shell
