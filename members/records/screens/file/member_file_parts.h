#pragma once
// What the parts of the member file screen share: the colour of a required field, what a field
// check returns for a beep alone or for a refusal without a word, the screen's buttons (they never
// take the focus from the record they act on), a stored value as a field shows it, and the
// registry of the named line fields every part makes its fields in.
#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace rz::shell {
class TMailit;
}

namespace rz::members::memberfile {

inline const QColor RequiredColour(0xFF, 0xFF, 0xC4);   // pale yellow
inline const QString BeepOnly = QStringLiteral("\x01");
inline const QString StayQuiet = QStringLiteral("\x02");   // the focus stays, without beep or message

QPushButton *button(QWidget *parent, const QString &name, const QString &text);
// The mail link beside an e-mail field ("MailSocio", "MailAgregado"): it shows the address of the
// record shown, and a click opens the desktop's mail program on a new message to it.
shell::TMailit *mailLink(QWidget *parent, const QString &name, const QString &hint);
QString text(const QVariant &v);
QDate asDate(const QVariant &v);
// The working date, today where none is set.
QDate workingDate();

// A field asked for (painted in the required colour): its "rzRequired" property.
bool isRequired(const QWidget *w);
void setRequired(QWidget *w, bool on);

// The screen's line fields by object name ("Edit_NomeSocio"). Each is watched by the screen's
// event filter (its checks, look-ups and history number) and read-only on a consulting screen.
class Fields {
public:
    Fields(QObject *filter, bool readOnly) : filter_(filter), readOnly_(readOnly) {}
    QLineEdit *make(QWidget *parent, const QString &name, int maxLength = 0);
    QLineEdit *operator[](const QString &name) const { return edits_.value(name); }
    // The text typed, trimmed; a date mask left blank reads as empty.
    QString textOf(const QString &name) const;
    const QHash<QString, QLineEdit *> &all() const { return edits_; }
    // The screen's event filter, for the other controls of a record (the family row's type).
    QObject *filter() const { return filter_; }

private:
    QObject *filter_;
    bool readOnly_;
    QHash<QString, QLineEdit *> edits_;
};

} // namespace rz::members::memberfile
