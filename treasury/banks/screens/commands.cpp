#include "screens.h"

#include "bank_tables.h"

#include "shell/screens/command_registry.h"

#include <QDialog>
#include <memory>

namespace rz::treasury {

namespace {
void modal(QWidget *w)
{
    std::unique_ptr<QWidget> owner(w);
    if (auto *d = qobject_cast<QDialog *>(w))
        d->exec();
}
} // namespace

void registerTreasuryBanksCommands()
{
    shell::registerScreen(QStringLiteral("TGTSF300"), [](QWidget *p) { modal(createTGTSF300(p)); });
    shell::registerScreen(QStringLiteral("TGTSF303"), [](QWidget *p) { modal(createTGTSF303(p)); });
    shell::registerScreen(QStringLiteral("TGTSF304"), [](QWidget *p) { modal(createTGTSF304(p)); });
    shell::registerScreen(QStringLiteral("TGTSF305"), [](QWidget *p) { modal(createTGTSF305(p)); });
    shell::registerScreen(QStringLiteral("TGTSF306"), [](QWidget *p) { modal(createTGTSF306(p)); });
    shell::registerScreen(QStringLiteral("TGTSF309"), [](QWidget *p) { modal(createTGTSF309(p)); });
    // The treasury's tables, on the tables menus.
    shell::registerScreen(QStringLiteral("TFACF1011"), [](QWidget *p) { modal(createTFACF1011(p)); });
    shell::registerScreen(QStringLiteral("TFACF1011A"), [](QWidget *p) { modal(createTFACF1011A(p)); });
    shell::registerScreen(QStringLiteral("TFACF1012"), [](QWidget *p) { modal(createTFACF1012(p)); });
    shell::registerScreen(QStringLiteral("TFACF1012A"), [](QWidget *p) { modal(createTFACF1012A(p)); });
    shell::registerScreen(QStringLiteral("TFACF1013"), [](QWidget *p) { modal(createTFACF1013(p)); });
}

} // namespace rz::treasury
