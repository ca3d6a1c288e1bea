/*
 * Maps upper-cased form names to the functions that open their screens, so registering and looking
 * up ignore letter case.
 */
#include "command_registry.h"

#include <QHash>

namespace rz::shell {

namespace {
QHash<QString, ScreenOpener> &registry()
{
    // Built on first use, so a registration made during static initialisation finds it ready.
    static QHash<QString, ScreenOpener> r;
    return r;
}
} // namespace

void registerScreen(const QString &formName, ScreenOpener opener)
{
    // Registering a name again replaces its earlier opener.
    registry().insert(formName.toUpper(), std::move(opener));
}

bool hasScreen(const QString &formName)
{
    return registry().contains(formName.toUpper());
}

QStringList registeredScreens()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

bool openScreen(const QString &formName, QWidget *parent)
{
    const auto it = registry().constFind(formName.toUpper());
    if (it == registry().constEnd())
        return false;
    it.value()(parent);
    return true;
}

} // namespace rz::shell
