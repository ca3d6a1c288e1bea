#pragma once
// Mail-link label: shows an e-mail address and, when clicked, opens the user's mail client on a
// new message to it (subject, copy and blind copy filled in). The message is never sent here.
//
//   auto *mail = new rz::shell::TMailit(this);
//   mail->setMailTo(record.value("EMAIL").toString());   // also the label's text
//   mail->setMailSubject(tr("Quotas"));
#include <QColor>
#include <QLabel>

namespace rz::shell {

class TMailit : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString MailTo READ mailTo WRITE setMailTo)
    Q_PROPERTY(QString MailSubject READ mailSubject WRITE setMailSubject)
    Q_PROPERTY(QString MailCC READ mailCC WRITE setMailCC)
    Q_PROPERTY(QString MailBCC READ mailBCC WRITE setMailBCC)
    Q_PROPERTY(QString MailHint READ mailHint WRITE setMailHint)
    Q_PROPERTY(bool MailCursor READ mailCursor WRITE setMailCursor)
    Q_PROPERTY(QColor ColorEnter READ colorEnter WRITE setColorEnter)
    Q_PROPERTY(QColor ColorLeave READ colorLeave WRITE setColorLeave)
public:
    explicit TMailit(QWidget *parent = nullptr);

    // The address; setting it also shows it. Reading it when empty gives the object name.
    QString mailTo() const;
    void setMailTo(const QString &address);
    QString mailSubject() const { return subject_; }
    void setMailSubject(const QString &s) { subject_ = s; }
    QString mailCC() const { return cc_; }
    void setMailCC(const QString &s) { cc_ = s; }
    QString mailBCC() const { return bcc_; }
    void setMailBCC(const QString &s) { bcc_ = s; }
    // The tool tip of the label.
    QString mailHint() const { return toolTip(); }
    void setMailHint(const QString &hint) { setToolTip(hint); }
    // True: the hand cursor over the label.
    bool mailCursor() const { return handCursor_; }
    void setMailCursor(bool on);
    // Text colour while the mouse is over the label, and otherwise.
    QColor colorEnter() const { return enter_; }
    void setColorEnter(const QColor &c) { enter_ = c; }
    QColor colorLeave() const { return leave_; }
    void setColorLeave(const QColor &c);

    // The link the click opens: "mailto:" + address + "?Subject=" + subject + "&cc=" + copy +
    // "&bcc=" + blind copy, every part present and percent-encoded, so that "&", "?", "#" or
    // spaces in a part stay inside it. Uses the stored address (empty when none).
    QString mailUrl() const;
    static QString buildMailUrl(const QString &to, const QString &subject, const QString &cc, const QString &bcc);

    // Opens the link with the desktop's mail handler (what a click does before clicked()).
    void openMail();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    void setTextColor(const QColor &c);

    QString to_, subject_, cc_, bcc_;
    bool handCursor_ = false;
    QColor enter_ = Qt::black;
    QColor leave_ = Qt::black;
};

} // namespace rz::shell
