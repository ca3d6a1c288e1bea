#include "database_backup.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::shell {

TGERF003::TGERF003(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TGERF003"));
    setWindowTitle(tr("Backup Bases de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(438, 307);

    auto *lay = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Backup das Base de dados (RUDEZO e VIDOVOVUDAR)"), this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    lay->addWidget(title);

    Edit_Sql = new QPlainTextEdit(this);
    Edit_Sql->setObjectName(QStringLiteral("Edit_Sql"));
    Edit_Sql->setReadOnly(true);
    Edit_Sql->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Edit_Sql->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(Edit_Sql, 1);

    BotBackup = new QPushButton(tr("Backup"), this);
    BotBackup->setObjectName(QStringLiteral("BotBackup"));
    BotBackup->setToolTip(tr("Iniciar Backup"));
    BotBackup->setCursor(Qt::PointingHandCursor);
    BotBackup->setAutoDefault(false);
    BotBackup->setMinimumHeight(32);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(BotBackup);
    lay->addLayout(row);
    connect(BotBackup, &QPushButton::clicked, this, &TGERF003::BotBeginClick);
}

void TGERF003::PrepararBackup()
{
    Edit_Sql->clear();
    planned_ = backup::plannedFiles(QDateTime::currentDateTime());
    Edit_Sql->setPlainText(backup::batchLines(planned_).join(QLatin1Char('\n')));
}

void TGERF003::BotBeginClick()
{
    if (!rz::ui::Messages::ask(this, tr("Executar Backup !!! Confirma ?")))
        return;
    // Names taken now, so that a screen left open for a while still writes new files.
    PrepararBackup();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        backup::runAndPublish(planned_);
        QApplication::restoreOverrideCursor();
    } catch (const backup::BackupError &e) {
        QApplication::restoreOverrideCursor();
        rz::ui::Messages::error(this, e.message);
        PrepararBackup();
        return;
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        rz::ui::Messages::error(this, e.message);
        PrepararBackup();
        return;
    }
    written_ = planned_;
    rz::ui::Messages::info(this, tr("Fim do Processo de Backup ..."));
    accept();
}

} // namespace rz::shell
