#pragma once
// The screens each subsystem offers to the main menu, by form name (forms::categories). The menu
// enables a command only when its screen is registered (and the user's grant allows it);
// the others show "Não disponível".
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace rz::shell {

// Creates the screen (and its print forms), shows it modally with `parent` as owner and frees it.
using ScreenOpener = std::function<void(QWidget *parent)>;

void registerScreen(const QString &formName, ScreenOpener opener);
// Registers the modal dialog `S`, built with its parent and run with exec().
template <typename S>
void registerDialog(const char *formName)
{
    registerScreen(QString::fromLatin1(formName), [](QWidget *parent) {
        S screen(parent);
        screen.exec();
    });
}
bool hasScreen(const QString &formName);
// Every registered form name (upper case), sorted.
QStringList registeredScreens();
// False when the form is not registered.
bool openScreen(const QString &formName, QWidget *parent);

} // namespace rz::shell
