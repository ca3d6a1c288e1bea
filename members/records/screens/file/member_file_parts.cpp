/*
 * Builds the small shared pieces of the member file's screens: buttons and mail links, conversions
 * of stored values to text or dates, and line fields found again by object name. The required mark
 * is kept in a widget property and shown through the Base colour, which setRequired changes
 * together.
 */
#include "member_file_parts.h"

#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "shell/screens/mail_link.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace rz::members::memberfile {

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);   // a button never takes the focus from the record it acts on
    return b;
}

shell::TMailit *mailLink(QWidget *parent, const QString &name, const QString &hint)
{
    auto *mail = new shell::TMailit(parent);
    mail->setObjectName(name);
    mail->setMailHint(hint);
    mail->setMailCursor(true);
    mail->setColorEnter(Qt::blue);
    mail->setColorLeave(QColor(0x00, 0x40, 0x80));   // dark blue
    return mail;
}

QString text(const QVariant &v)
{
    return ui::DatasetModel::displayText(v);
}

QDate asDate(const QVariant &v)
{
    // Text is read from its first ten characters, so "2024-03-05 10:30" gives 5 March 2024; text
    // that is no ISO date gives an invalid date.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

QDate workingDate()
{
    return session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
}

bool isRequired(const QWidget *w)
{
    return w->property("rzRequired").toBool();
}

void setRequired(QWidget *w, bool on)
{
    w->setProperty("rzRequired", on);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, on ? RequiredColour : QColor(Qt::white));
    w->setPalette(p);
}

QLineEdit *Fields::make(QWidget *parent, const QString &name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->installEventFilter(filter_);
    // The name is the key, so a name made twice leaves the later field in the registry.
    edits_.insert(name, e);
    if (readOnly_)
        e->setReadOnly(true);
    return e;
}

QString Fields::textOf(const QString &name) const
{
    QLineEdit *e = edits_.value(name);
    if (!e)
        return {};
    const QString t = e->text().trimmed();
    // A blank 99/99/9999 mask still yields its two separators.
    return t == QLatin1String("//") ? QString() : t;
}

} // namespace rz::members::memberfile
