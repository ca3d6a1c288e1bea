#pragma once
// Number fields with searches: Insert runs the first search, Ctrl+Insert the second, and the
// field's pop-up menu offers them all. The keys are caught as they arrive, since a line edit takes
// Ctrl+Insert as "copy" before any shortcut could see it.
#include <QList>

class QAction;
class QLineEdit;

namespace rz::ui {

void addSearchMenu(QLineEdit *field, const QList<QAction *> &searches);

} // namespace rz::ui
