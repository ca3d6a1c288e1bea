#include "messages.h"

#include <QApplication>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include "platform/core/db.h"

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
