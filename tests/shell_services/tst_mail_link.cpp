/*
 * Checks a clickable mail label: the link it builds from address, subject and copies, what a click
 * does, and how it looks. The link is tested as text and again as the desktop receives it, since a
 * second encoding on the way would spoil it. A recorder set on the desktop before each test
 * collects the opened links in rec, so no mail program is started. Mouse behaviour is tried with
 * simulated clicks and with enter and leave events sent directly.
 */
#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include "platform/ui/desktop.h"
#include "shell/screens/mail_link.h"
#include "tests/support/test_classes.h"

using rz::shell::TMailit;
using rz::ui::Desktop;

class TstMailit : public QObject {
    Q_OBJECT
    Desktop::Recorder rec;

private slots:
    void init()
    {
        // Emptied for each test and for each data row, so the size of the list counts only the
        // openings of the current one.
        rec = {};
        Desktop::setRecorder(&rec);
    }
    // Runs after a failed test as well, so the desktop does not keep the pointer to rec.
    void cleanup() { Desktop::setRecorder(nullptr); }

    void builtLink_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("cc");
        QTest::addColumn<QString>("bcc");
        QTest::addColumn<QString>("link");
        QTest::newRow("address only: every part present")
            << "socio@clube.pt" << "" << "" << "" << "mailto:socio@clube.pt?Subject=&cc=&bcc=";
        QTest::newRow("empty address") << "" << "" << "" << "" << "mailto:?Subject=&cc=&bcc=";
        QTest::newRow("subject with & and spaces stays one part")
            << "a@b.pt" << "Quotas & Jóias 2026" << "" << ""
            << "mailto:a@b.pt?Subject=Quotas%20%26%20J%C3%B3ias%202026&cc=&bcc=";
        // Spaces around the address are dropped, while the comma between two copies stays as a
        // separator.
        QTest::newRow("copy and blind copy")
            << " a@b.pt " << "Olá?" << "c@d.pt,e@f.pt" << "g@h.pt"
            << "mailto:a@b.pt?Subject=Ol%C3%A1%3F&cc=c@d.pt,e@f.pt&bcc=g@h.pt";
        // Inside the address ?, &, = and # are percent-encoded, so "?bcc=" becomes "%3Fbcc%3D" and
        // stays part of the address; the only real bcc is the empty one at the end. The @ is left
        // as it is.
        QTest::newRow("address cannot add parts")
            << "x@y.pt?bcc=spy@evil.com&a=b#z" << "s=1" << "" << ""
            << "mailto:x@y.pt%3Fbcc%3Dspy@evil.com%26a%3Db%23z?Subject=s%3D1&cc=&bcc=";
    }
    void builtLink()
    {
        QFETCH(QString, to);
        QFETCH(QString, subject);
        QFETCH(QString, cc);
        QFETCH(QString, bcc);
        QFETCH(QString, link);
        TMailit m;
        m.setMailTo(to);
        m.setMailSubject(subject);
        m.setMailCC(cc);
        m.setMailBCC(bcc);
        QCOMPARE(m.mailUrl(), link);
        // What reaches the desktop is that same link, not re-encoded or cut.
        m.openMail();
        QCOMPARE(rec.opened.size(), 1);
        QVERIFY(rec.last().isValid());
        QCOMPARE(rec.last().scheme(), QStringLiteral("mailto"));
        // toEncoded() gives the form that is passed on, whereas a decoded text would hide a
        // difference in the escapes.
        QCOMPARE(QString::fromLatin1(rec.last().toEncoded()), link);
    }

    void clickOpensThenSignals()
    {
        TMailit m;
        m.setObjectName(QStringLiteral("MailSocio"));
        QCOMPARE(m.mailTo(), QStringLiteral("MailSocio"));   // empty address reads as the name ...
        m.setMailTo(QStringLiteral("socio@clube.pt"));
        QCOMPARE(m.text(), QStringLiteral("socio@clube.pt"));
        m.setMailHint(QStringLiteral("Enviar Email"));
        QCOMPARE(m.toolTip(), QStringLiteral("Enviar Email"));
        m.resize(150, 20);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        QSignalSpy clicked(&m, &TMailit::clicked);
        QTest::mouseClick(&m, Qt::LeftButton);
        // The signal is still sent when the click also opens the mail, once for each click.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(rec.opened.size(), 1);
        QCOMPARE(QString::fromLatin1(rec.last().toEncoded()), QStringLiteral("mailto:socio@clube.pt?Subject=&cc=&bcc="));
        // Another button opens nothing, so the count stays at 1.
        QTest::mouseClick(&m, Qt::RightButton);
        QCOMPARE(rec.opened.size(), 1);
    }

    // The text colour follows the mouse; setting ColorLeave recolours at once; the hand cursor
    // is there only with MailCursor; the address is plain text in Arial.
    void lookFollowsTheMouse()
    {
        TMailit m;
        QCOMPARE(m.font().family(), QStringLiteral("Arial"));
        QCOMPARE(m.palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(m.textFormat(), Qt::PlainText);
        // Rich text would swallow the tags and show a bold x; plain text keeps every character of
        // the address.
        m.setMailTo(QStringLiteral("<b>x</b>@clube.pt"));
        QCOMPARE(m.text(), QStringLiteral("<b>x</b>@clube.pt"));
        m.setColorEnter(Qt::white);
        const QColor darkBlue(0, 64, 128);
        // The mouse is not over the label yet, so this colour must show without waiting for a
        // leave event.
        m.setColorLeave(darkBlue);
        QCOMPARE(m.palette().color(QPalette::WindowText), darkBlue);
        m.resize(150, 20);
        m.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m));
        // The second Enter shows that the change of colour works again after a Leave and not just
        // once.
        const struct {
            QEvent::Type event;
            QColor colour;
        } steps[] = {{QEvent::Enter, Qt::white}, {QEvent::Leave, darkBlue}, {QEvent::Enter, Qt::white}};
        for (const auto &step : steps) {
            if (step.event == QEvent::Enter) {
                // Enter needs its own event class, which carries the positions; a plain QEvent is
                // enough for Leave.
                QEnterEvent e(QPointF(5, 5), QPointF(5, 5), m.mapToGlobal(QPointF(5, 5)));
                QApplication::sendEvent(&m, &e);
            } else {
                QEvent e(QEvent::Leave);
                QApplication::sendEvent(&m, &e);
            }
            QCOMPARE(m.palette().color(QPalette::WindowText), step.colour);
        }
        QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
        m.setMailCursor(true);
        QVERIFY(m.mailCursor());
        QCOMPARE(m.cursor().shape(), Qt::PointingHandCursor);
        m.setMailCursor(false);
        QVERIFY(!m.mailCursor());
        QCOMPARE(m.cursor().shape(), Qt::ArrowCursor);
    }

    // An empty address reads as the object's name, but that name must never get into the link as
    // if it were a recipient.
    void emptyAddressLinkIgnoresName()
    {
        TMailit m;
        m.setObjectName(QStringLiteral("MailAgregado"));
        QCOMPARE(m.mailUrl(), QStringLiteral("mailto:?Subject=&cc=&bcc="));
    }
};

RZ_TEST_MAIN(tst_mail_link, TstMailit)
#include "tst_mail_link.moc"
