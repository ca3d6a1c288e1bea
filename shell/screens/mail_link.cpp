#include "mail_link.h"

#include "platform/ui/desktop.h"

#include <QMouseEvent>
#include <QUrl>

namespace rz::shell {

TMailit::TMailit(QWidget *parent) : QLabel(parent)
{
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    setFont(f);
    setTextFormat(Qt::PlainText);   // an address is never markup
    setTextColor(leave_);
}

QString TMailit::mailTo() const
{
    return to_.isEmpty() ? objectName() : to_;
}

void TMailit::setMailTo(const QString &address)
{
    to_ = address;
    setText(address);
}

void TMailit::setMailCursor(bool on)
{
    handCursor_ = on;
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TMailit::setColorLeave(const QColor &c)
{
    leave_ = c;
    setTextColor(c);
}

void TMailit::setTextColor(const QColor &c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

QString TMailit::buildMailUrl(const QString &to, const QString &subject, const QString &cc, const QString &bcc)
{
    // Addresses keep "@" and the list separators readable; everything else that could end the
    // part ("?", "&", "#", "=", spaces) is encoded, as are the non-ASCII letters (UTF-8).
    auto address = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s.trimmed(), "@,;")); };
    auto text = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return QStringLiteral("mailto:") + address(to) + QStringLiteral("?Subject=") + text(subject)
           + QStringLiteral("&cc=") + address(cc) + QStringLiteral("&bcc=") + address(bcc);
}

QString TMailit::mailUrl() const
{
    return buildMailUrl(to_, subject_, cc_, bcc_);
}

void TMailit::openMail()
{
    // As with any desktop link, the result is not reported: without a mail client nothing happens.
    rz::ui::Desktop::openUrl(QUrl::fromEncoded(mailUrl().toLatin1(), QUrl::StrictMode));
}

void TMailit::mouseReleaseEvent(QMouseEvent *e)
{
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        openMail();
        emit clicked();
    }
}

void TMailit::enterEvent(QEnterEvent *e)
{
    QLabel::enterEvent(e);
    setTextColor(enter_);
}

void TMailit::leaveEvent(QEvent *e)
{
    QLabel::leaveEvent(e);
    setTextColor(leave_);
}

} // namespace rz::shell
