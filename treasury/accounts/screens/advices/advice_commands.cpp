#include "advice_commands.h"

#include <memory>

#include "shell/screens/command_registry.h"
#include "treasury/accounts/screens/advices/advice_deletion.h"
#include "treasury/accounts/screens/advices/irs_map.h"
#include "treasury/accounts/screens/advices/supplier_advices.h"

namespace rz::treasury::accounts {

namespace {
template <typename T>
void modal(QWidget *parent)
{
    auto w = std::make_unique<T>(parent);
    w->exec();
}
} // namespace

void registerAdviceCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF051"), [](QWidget *p) { modal<TGTSF051>(p); });
    shell::registerScreen(QStringLiteral("TGTSF052"), [](QWidget *p) { modal<TGTSF052>(p); });
    shell::registerScreen(QStringLiteral("TGTSF057A"), [](QWidget *p) { modal<TGTSF057A>(p); });
}

} // namespace rz::treasury::accounts
