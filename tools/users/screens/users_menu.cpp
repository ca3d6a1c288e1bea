/*
 * Builds a modal menu window and runs each chosen entry as a further modal screen on top of it.
 * The constructor creates the actions and buttons without text; setLanguage fills in the captions,
 * and the language box calls it again through a callback. Each handler blocks in exec until its
 * screen closes, and the screen is a local object, so nothing of it is kept between two openings.
 * The application code goes into the session in the constructor, before a handler can open a
 * grants screen.
 */
#include "users_menu.h"

#include "grants_listing.h"
#include "grants_screen.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "shell/screens/tool_menu_pieces.h"
#include "tools/users/rules/users.h"
#include "users.h"
#include "warehouse_grants.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace rz::users {

UsersMenuScreen::UsersMenuScreen(QWidget *parent) : Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    // The application code of every grant read and written here; nothing changes it afterwards.
    session::CodAplicacao = CodAplicacao;
    bar_ = new QMenuBar(this);
    sair_ = bar_->addAction(QString());
    users_ = bar_->addAction(QString());
    grants_ = bar_->addAction(QString());
    listing_ = bar_->addAction(QString());
    warehouses_ = bar_->addAction(QString());
    sair_->setObjectName(QStringLiteral("ActSair"));
    users_->setObjectName(QStringLiteral("ActUtilizadores"));
    grants_->setObjectName(QStringLiteral("ActAcessos"));
    listing_->setObjectName(QStringLiteral("ActListagem"));
    warehouses_->setObjectName(QStringLiteral("ActArmazens"));
    connect(sair_, &QAction::triggered, this, &QDialog::accept);
    connect(users_, &QAction::triggered, this, &UsersMenuScreen::openUsers);
    connect(grants_, &QAction::triggered, this, &UsersMenuScreen::openGrants);
    connect(listing_, &QAction::triggered, this, &UsersMenuScreen::openListing);
    connect(warehouses_, &QAction::triggered, this, &UsersMenuScreen::openWarehouses);

    language_ = new shell::LanguageBox(this, 0, [this] { setLanguage(); });
    terminar_ = new QPushButton(this);
    terminar_->setObjectName(QStringLiteral("BitTerminar"));
    // Otherwise the dialog could treat this button as its default, and pressing Enter would close
    // the menu.
    terminar_->setAutoDefault(false);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::accept);

    auto *title = shell::makeSuiteTitle(this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(language_);
    bottom->addStretch(1);
    bottom->addWidget(terminar_);
    auto *main = new QVBoxLayout(this);
    // A QDialog has no menu bar area of its own, so the layout holds the bar above its other
    // contents.
    main->setMenuBar(bar_);
    main->addStretch(1);
    main->addWidget(title);
    main->addStretch(1);
    main->addLayout(bottom);
    // The caption is not translated.
    setWindowTitle(QStringLiteral("Gestão de Rudezo e Sócios"));
    resize(640, 300);
}

void UsersMenuScreen::setLanguage()
{
    sair_->setText(tr("&A - Sair"));
    users_->setText(tr("&B - Abertura de Utilizadores"));
    grants_->setText(tr("&C - Privilégios"));
    listing_->setText(tr("&D - Listagem"));
    warehouses_->setText(tr("&E - Armazéns por Utilizador"));
    terminar_->setText(tr("Terminar"));
}

void UsersMenuScreen::openUsers()
{
    UsersScreen screen(this);
    screen.exec();
}

void UsersMenuScreen::openGrants()
{
    GrantsScreen screen(this);
    screen.exec();
}

void UsersMenuScreen::openWarehouses()
{
    WarehouseGrantsScreen screen(this);
    screen.exec();
}

void UsersMenuScreen::openListing()
{
    // The print form first, then its selection dialog; the dialog goes first.
    auto form = std::make_unique<GrantsListingPrint>();
    {
        // The dialog is given a bare pointer to the form, which has no parent and belongs to the
        // unique_ptr alone. The inner block therefore ends the dialog while the form is still
        // alive.
        GrantsListingScreen dialog(form.get(), this);
        dialog.exec();
    }
    form.reset();
}

} // namespace rz::users
