#pragma once
// The buttons at the foot of the advance screens: they take the focus only from a click, Enter
// never presses one as the default button, and taking the focus with one runs no field's check
// (typing goes from field to field; the buttons are for the mouse and their keys).
#include <QList>

class QBoxLayout;
class QPushButton;

namespace rz::treasury::advances {

void addClickButtons(QBoxLayout *row, const QList<QPushButton *> &buttons);

} // namespace rz::treasury::advances
