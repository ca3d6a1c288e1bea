#include "messages.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/core/db.h"
#include "platform/ui/type_ahead.h"

namespace rz::ui {

namespace {
Messages::Script *activeScript = nullptr;
int raisedCount = 0;
int refusalCount = 0;

// Once a box closes, the window it was shown over takes the keys again, as a window manager
// gives it back its focus (without one, no window would be active and nothing typed would arrive).
void backTo(QWidget *parent)
{
    if (parent && parent->window()->isVisible() && !QApplication::activeWindow())
        parent->window()->activateWindow();
}

// A beep and then a box, in the handling of one event: the box refuses what was typed. The keys
// typed before it appeared were typed for what the program refuses: they are dropped, so that they
// reach neither the box nor the fields after it (the clerk hears the beep and types again from the
// field the box names). Any other box (a question the flow always asks, a notice) takes the keys
// typed for it.
bool refusing = false;

void beforeBox()
{
    if (refusing) {
        refusing = false;
        dropKeysTyped();
    }
}

QString title()
{
    return QApplication::applicationDisplayName().isEmpty() ? QStringLiteral("Rudezo")
                                                            : QApplication::applicationDisplayName();
}
} // namespace

void Messages::setScript(Script *s) { activeScript = s; }
Messages::Script *Messages::script() { return activeScript; }
int Messages::raised() { return raisedCount; }

void Messages::info(QWidget *parent, const QString &text)
{
    ++raisedCount;
    if (activeScript) {
        activeScript->shown.append({Kind::Info, text});
        return;
    }
    beforeBox();
    QMessageBox::information(parent, title(), text);
    backTo(parent);
}

void Messages::warning(QWidget *parent, const QString &text)
{
    ++raisedCount;
    if (activeScript) {
        activeScript->shown.append({Kind::Warning, text});
        return;
    }
    beforeBox();
    QMessageBox::warning(parent, title(), text);
    backTo(parent);
}

void Messages::error(QWidget *parent, const QString &text)
{
    ++raisedCount;
    if (activeScript) {
        activeScript->shown.append({Kind::Error, text});
        return;
    }
    beforeBox();
    QMessageBox::critical(parent, title(), text);
    backTo(parent);
}

void Messages::error(QWidget *parent, const db::ErrorText &text)
{
    ++raisedCount;
    if (activeScript) {
        activeScript->shown.append({Kind::Error, text, text.detail});
        return;
    }
    QMessageBox box(QMessageBox::Critical, title(), text, QMessageBox::Ok, parent);
    if (!text.detail.isEmpty())
        box.setDetailedText(text.detail);
    beforeBox();
    box.exec();
    backTo(parent);
}

bool Messages::ask(QWidget *parent, const QString &text, Enter enter)
{
    ++raisedCount;
    if (activeScript) {
        activeScript->shown.append({Kind::Question, text});
        return activeScript->answers.isEmpty() ? false : activeScript->answers.takeFirst();
    }
    QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(enter == Enter::Yes ? QMessageBox::Yes : QMessageBox::No);
    // The answers in the session's language (Qt ships no European Portuguese texts of its own).
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("rz::ui::Messages", "&Sim"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("rz::ui::Messages", "&Não"));
    const bool yes = box.exec() == QMessageBox::Yes;
    backTo(parent);
    return yes;
}

void Messages::beep()
{
    ++raisedCount;
    if (activeScript) {
        ++activeScript->beeps;
        return;
    }
    if (!refusing && qApp) {
        refusing = true;
        QTimer::singleShot(0, qApp, [] { refusing = false; });   // a box shown later refuses nothing
    }
    QApplication::beep();
}

int Messages::refusals()
{
    return refusalCount;
}

void Messages::fieldError(QWidget *parent, const QString &text)
{
    ++refusalCount;
    beep();
    error(parent, text);
}

void Messages::fieldError(QWidget *parent, const db::ErrorText &text)
{
    ++refusalCount;
    beep();
    error(parent, text);
}

} // namespace rz::ui
