#pragma once
// A write the user asked for: a database failure or a value the rules refuse is shown, and
// nothing typed is lost (the screen stays as it was).
#include <functional>

class QWidget;

namespace rz::members {

// Runs `write`; true when it went through, else shows why it failed and returns false.
bool writeOrShow(QWidget *parent, const std::function<void()> &write);

} // namespace rz::members
