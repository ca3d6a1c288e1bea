#include "backup.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "tools/backup/rules/tenbrisk.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::tenbrisk {

TBACKUPF001::TBACKUPF001(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TBACKUPF001"));
    setWindowTitle(tr("Backup Bases de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(460, 300);

    auto *lay = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Backup das Base de dados (RUDEZO e VIDOVOVUDAR)"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    lay->addWidget(title);

    Edit_Sql = new QPlainTextEdit(this);
    Edit_Sql->setObjectName(QStringLiteral("Edit_Sql"));
    Edit_Sql->setReadOnly(true);
    Edit_Sql->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(Edit_Sql, 1);

    BotBackup = new QPushButton(tr("Backup"), this);
    BotBackup->setObjectName(QStringLiteral("BotBackup"));
    BotBackup->setToolTip(tr("Iniciar Backup"));
    BotBackup->setAutoDefault(false);
    BotBackup->setMinimumHeight(32);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(BotBackup);
    lay->addLayout(row);
    connect(BotBackup, &QPushButton::clicked, this, &TBACKUPF001::BotBeginClick);
}

void TBACKUPF001::PrepararBackup()
{
    Edit_Sql->setPlainText(backupLines().join(QLatin1Char('\n')));
}

void TBACKUPF001::BotBeginClick()
{
    if (!rz::ui::Messages::ask(this, tr("Executar Backup !!! Confirma ?")))
        return;
    PrepararBackup();
    db::ErrorText error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        backupAll();
    } catch (const BackupError &e) {
        error = e.message;
    } catch (const db::DbError &e) {
        error = e.message;
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        rz::ui::Messages::error(this, error);
        return;
    }
    rz::ui::Messages::info(this, tr("Fim do Processo de Backup ..."));
    accept();
}

} // namespace rz::tenbrisk
