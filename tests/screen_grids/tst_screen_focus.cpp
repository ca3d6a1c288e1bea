// Every screen as the keyboard meets it: it opens with the focus on a field the user sees (the one
// the screen's design names, else the first of its tab order; a screen of records may open on its
// list), and Tab from there visits every field it shows before any button (the lists passed as
// one control each).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "platform/ui/screen.h"
#include "shell/rules/data_modules.h"
#include "shell/screens/command_registry.h"
#include "tests/screen_grids/screen_club.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

namespace {

// The screens whose design names the control they open on when it is not the first of their tab
// order, by form name: that control's object name.
const QHash<QString, QString> &namedOpenings()
{
    static const QHash<QString, QString> named = {
        // The customers' current-account parameters open on the date of the last balance update.
        {QStringLiteral("TGTSF000"), QStringLiteral("EditDatUltAct")},
        // The IRS map on the first supplier number, the held movements on the first due date.
        {QStringLiteral("TGTSF057A"), QStringLiteral("Edit_FrnNro1")},
        {QStringLiteral("TGTSF306"), QStringLiteral("Edit_DatVenc1")},
        // The customers' delivery places on the list of customers, whose places follow it.
        {QStringLiteral("TFACF036"), QStringLiteral("DBGridClient")},
    };
    return named;
}

// The widget that stands for a control in the tab order: a spin box or a list box for the line
// inside it.
QWidget *controlOf(QWidget *w)
{
    if (w && w->parentWidget() && (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

bool isButton(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const QCheckBox *>(w) && !qobject_cast<const QRadioButton *>(w);
}

// A control that takes what is typed or chosen, or a list of records, that the user can reach
// with Tab now: shown, enabled, not read-only.
bool isField(QWidget *w, QWidget *window)
{
    w = controlOf(w);
    if (!w || w->window() != window || !w->isVisible() || !w->isEnabled())
        return false;
    QWidget *takes = w->focusProxy() ? w->focusProxy() : w;
    if (!(takes->focusPolicy() & Qt::TabFocus))
        return false;
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return !e->isReadOnly() && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) && !qobject_cast<QComboBox *>(w->parentWidget());
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return !s->isReadOnly();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return !t->isReadOnly();
    if (auto *p = qobject_cast<const QPlainTextEdit *>(w))
        return !p->isReadOnly();
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)
           || qobject_cast<const QAbstractItemView *>(w);
}

QString nameOf(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return QStringLiteral("\"%1\"").arg(b->text());
    return QString::fromLatin1(w->metaObject()->className());
}

// The fields of a window in its tab order (the order Tab takes from the window itself).
QList<QWidget *> fieldsInTabOrder(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        QWidget *c = controlOf(w);
        if (isField(c, window) && !out.contains(c))
            out << c;
    }
    return out;
}

// What a screen shows the keyboard on opening and along Tab, as faults naming the screen.
QStringList focusFaults(ui::Screen *s, const QString &form)
{
    QStringList out;
    const QList<QWidget *> fields = fieldsInTabOrder(s);
    if (fields.isEmpty())
        return out;   // nothing to type in (a list printed, a question)
    QWidget *opening = controlOf(QApplication::focusWidget());
    const QString named = namedOpenings().value(form);
    QWidget *first = nullptr;
    for (QWidget *f : fields)
        if (!qobject_cast<QAbstractItemView *>(f)) {
            first = f;
            break;
        }
    const QString expected = named.isEmpty() ? nameOf(first) : named;
    // A screen of records may open on its list (the fields follow the row chosen there).
    const bool onList = qobject_cast<QAbstractItemView *>(opening) && named.isEmpty();
    if (!isField(opening, s))
        out << QStringLiteral("%1: opens with the focus on %2, not on a field (%3 expected)").arg(form, nameOf(opening), expected);
    else if (!onList && first && nameOf(opening) != expected)
        out << QStringLiteral("%1: opens on %2, not on %3").arg(form, nameOf(opening), expected);
    if (!isField(opening, s))
        return out;

    // Tab from the opening field, the fields' checks aside (what it runs through is the order, not
    // the values) and a list passed as one control.
    const bool checks = s->fieldChecksEnabled();
    s->setFieldChecksEnabled(false);
    QHash<QAbstractItemView *, bool> tabbing;
    for (QAbstractItemView *v : s->findChildren<QAbstractItemView *>()) {
        tabbing.insert(v, v->tabKeyNavigation());
        v->setTabKeyNavigation(false);
    }
    QSet<QWidget *> visited{opening};
    QStringList path{nameOf(opening)};
    QWidget *button = nullptr;
    for (int i = 0; i < 3 * fields.size() + 20; ++i) {
        QWidget *at = QApplication::focusWidget();
        if (!at || at->window() != s)
            break;
        QTest::keyClick(at, Qt::Key_Tab);
        test::settle();
        QWidget *now = controlOf(QApplication::focusWidget());
        if (!now || now->window() != s)
            break;
        path << nameOf(now);
        if (isButton(now)) {
            button = now;
            break;
        }
        if (now == opening)
            break;
        visited << now;
    }
    for (auto it = tabbing.begin(); it != tabbing.end(); ++it)
        it.key()->setTabKeyNavigation(it.value());
    // Back where it opened, so that the screen closes as it would have (a list of records entered
    // again ends the change its fields began).
    opening->setFocus(Qt::OtherFocusReason);
    test::settle();
    s->setFieldChecksEnabled(checks);
    QStringList skipped;
    for (QWidget *f : fields)
        if (!visited.contains(f) && isField(f, s) && !qobject_cast<QAbstractItemView *>(f)) {
            // Tab stops at one button of a group of radio buttons, the one ticked.
            auto *radio = qobject_cast<QRadioButton *>(f);
            bool groupVisited = false;
            if (radio && radio->autoExclusive())
                for (QRadioButton *r : f->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                    groupVisited = groupVisited || visited.contains(r);
            if (!groupVisited)
                skipped << nameOf(f);
        }
    if (!skipped.isEmpty())
        out << QStringLiteral("%1: Tab from %2 reaches %3 before %4 (it went %5)")
                   .arg(form, nameOf(opening), button ? nameOf(button) : QStringLiteral("no button"), skipped.join(QStringLiteral(", ")),
                        path.join(QStringLiteral(" > ")));
    return out;
}

} // namespace

class TstScreenFocus : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        test::openScreenClub();
    }
    void cleanupTestCase()
    {
        shell::DestroyDataModules();
        msgs.reset();
        dbs.reset();
    }

    // Every registered screen opens on a field and Tab from it visits every field before a button.
    void everyScreenOpensOnAFieldAndTabsThroughTheFields()
    {
        session::SocioConsulta = 2;
        QStringList faults;
        int checked = 0;
        for (const QString &form : shell::registeredScreens()) {
            QPointer<QWidget> under;
            int ticks = 0;
            // The screen is looked at once it has settled, then closed; any other window it opens
            // meanwhile (a look-up a field offers, a question) is closed at once.
            QTimer look, closer;
            look.setInterval(40);
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                QWidget *w = QApplication::activeModalWidget();
                if (w && w->isVisible() && under && w != under) {
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                    else
                        w->close();
                }
            });
            QObject::connect(&look, &QTimer::timeout, [&] {
                QWidget *w = QApplication::activeModalWidget();
                if (!w || !w->isVisible())
                    return;
                if (!under)
                    under = w;
                if (w != under)
                    return;
                const int t = ++ticks;
                if (t == 3) {
                    test::settle();
                    if (auto *s = qobject_cast<ui::Screen *>(w); s && QApplication::activeWindow() == s) {
                        ++checked;
                        closer.start();
                        faults << focusFaults(s, form);
                        closer.stop();
                    }
                }
                if (t >= 3 && t < 6) {
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                    else
                        w->close();
                } else if (t >= 6) {
                    w->hide();   // a screen that asks before closing
                }
            });
            look.start();
            shell::openScreen(form, nullptr);
            look.stop();
            closer.stop();
        }
        session::SocioConsulta = 0;
        for (const QString &f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY(checked > 20);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 screen(s) open off their first field or Tab past a field").arg(faults.size())));
    }
};

RZ_TEST_MAIN(tst_screen_focus, TstScreenFocus)
#include "tst_screen_focus.moc"
