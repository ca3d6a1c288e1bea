#pragma once
// A member's photo in a label of a screen: the member file and its situation screens show a family
// row's photo, the account screens the member's own (the first family row's).
#include <QString>

class QLabel;

namespace rz::members {

// Shows the photo stored as `foto` (a plain file name in the members' photo folder, never a path)
// scaled into `label`; the label stays empty when there is none or it cannot be read.
void showMemberPhoto(QLabel *label, const QString &foto);

// Shows the photo of member `socio`'s first family row (by ORDENA, TIPO, DETAIL) as above; the label
// stays empty for no member. A failed read is shown to the user and leaves the label empty.
void showMemberPhoto(QLabel *label, int socio);

} // namespace rz::members
