#pragma once
// The photo of a member's family row in a label of a screen.
#include <QString>

class QLabel;

namespace rz::members {

// Shows the photo stored as `foto` (a file name in the members' photo folder) scaled into
// `label`; the label stays empty when there is none or it cannot be read.
void showMemberPhoto(QLabel *label, const QString &foto);

} // namespace rz::members
