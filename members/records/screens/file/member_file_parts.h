#pragma once
// What the files of the member file screen share: the colour of a required field, what a field
// check returns for a beep alone or for a refusal without a word, the screen's buttons (they never
// take the focus from the record they act on) and a stored value as a field shows it.
#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>

class QPushButton;
class QWidget;

namespace rz::members::memberfile {

inline const QColor RequiredColour(0xFF, 0xFF, 0xC4);   // pale yellow
inline const QString BeepOnly = QStringLiteral("\x01");
inline const QString StayQuiet = QStringLiteral("\x02");   // the focus stays, without beep or message

QPushButton *button(QWidget *parent, const QString &name, const QString &text);
QString text(const QVariant &v);
QDate asDate(const QVariant &v);

} // namespace rz::members::memberfile
