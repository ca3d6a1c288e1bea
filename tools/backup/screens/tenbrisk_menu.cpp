/*
 * Offers backup and restore twice, as menu entries and as large buttons, both leading to the same
 * two slots. The constructor builds every widget without text, and setLanguage() then writes all
 * the captions, so a change in the language box can relabel the open window by running it again.
 * Each choice opens its own modal dialog over the menu.
 */
#include "tenbrisk_menu.h"

#include "backup.h"
#include "restore.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "shell/screens/tool_menu_pieces.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::tenbrisk {

BackupMenuScreen::BackupMenuScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    bar_ = new QMenuBar(this);
    sair_ = bar_->addAction(QString());
    backup_ = bar_->addAction(QString());
    restore_ = bar_->addAction(QString());
    sair_->setObjectName(QStringLiteral("ActSair"));
    backup_->setObjectName(QStringLiteral("ActBackup"));
    restore_->setObjectName(QStringLiteral("ActRestauro"));
    connect(sair_, &QAction::triggered, this, &QDialog::accept);
    connect(backup_, &QAction::triggered, this, &BackupMenuScreen::openBackup);
    connect(restore_, &QAction::triggered, this, &BackupMenuScreen::openRestore);

    backupButton_ = new QPushButton(this);
    backupButton_->setObjectName(QStringLiteral("BotBackup"));
    // In a dialog, push buttons are auto-default unless told otherwise; without this, Enter could
    // open the backup or the restore by accident.
    backupButton_->setAutoDefault(false);
    backupButton_->setMinimumSize(160, 40);
    connect(backupButton_, &QPushButton::clicked, this, &BackupMenuScreen::openBackup);
    restoreButton_ = new QPushButton(this);
    restoreButton_->setObjectName(QStringLiteral("BotRestauro"));
    restoreButton_->setAutoDefault(false);
    restoreButton_->setMinimumSize(160, 40);
    connect(restoreButton_, &QPushButton::clicked, this, &BackupMenuScreen::openRestore);

    // The box gets an index held between 0 and 2, so a session value of 5 selects 2 and -1 selects
    // 0.
    language_ = new shell::LanguageBox(this, qBound(0, session::LinguaActiva, 2), [this] { setLanguage(); });

    auto *title = shell::makeSuiteTitle(this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(backupButton_);
    buttons->addWidget(restoreButton_);
    buttons->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(language_);
    bottom->addStretch(1);
    auto *main = new QVBoxLayout(this);
    // Given to the layout as its menu bar, the bar sits along the top edge, outside the margins
    // and the stretches that centre the rest.
    main->setMenuBar(bar_);
    main->addStretch(1);
    main->addWidget(title);
    main->addSpacing(16);
    main->addLayout(buttons);
    main->addStretch(1);
    main->addLayout(bottom);
    resize(640, 300);
    // Must come after every action and button exists, since it writes to all of them. Called from
    // a constructor, the virtual call runs this class's own version.
    setLanguage();
}

void BackupMenuScreen::setLanguage()
{
    setWindowTitle(tr("Backup e Restauro de Bases de Dados de Sócios"));
    sair_->setText(tr("&A - Sair"));
    backup_->setText(tr("&B - Cópia de Segurança"));
    restore_->setText(tr("&C - Restauro"));
    backupButton_->setText(tr("Cópia Segurança"));
    backupButton_->setToolTip(tr("Iniciar Cópia de Segurança"));
    restoreButton_->setText(tr("Restauro"));
    restoreButton_->setToolTip(tr("Iniciar Restauro"));
}

void BackupMenuScreen::openBackup()
{
    // A new screen for each visit, so nothing typed or shown earlier remains; exec() blocks until
    // it closes, and it is destroyed on return.
    BackupScreen screen(this);
    screen.exec();
}

void BackupMenuScreen::openRestore()
{
    RestoreScreen screen(this);
    screen.exec();
}

} // namespace rz::tenbrisk
