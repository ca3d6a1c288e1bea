#include "database_backup.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::shell {

BackupForm makeBackupForm(QWidget *parent)
{
    auto *lay = new QVBoxLayout(parent);
    auto *title = new QLabel(QCoreApplication::translate("BackupForm", "Backup das Base de dados (RUDEZO e VIDOVOVUDAR)"), parent);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    lay->addWidget(title);

    auto *text = new QPlainTextEdit(parent);
    text->setObjectName(QStringLiteral("Edit_Sql"));
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(text, 1);

    auto *button = new QPushButton(QCoreApplication::translate("BackupForm", "Backup"), parent);
    button->setObjectName(QStringLiteral("BotBackup"));
    button->setToolTip(QCoreApplication::translate("BackupForm", "Iniciar Backup"));
    button->setAutoDefault(false);
    button->setMinimumHeight(32);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    lay->addLayout(row);
    return {text, button};
}

TGERF003::TGERF003(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TGERF003"));
    setWindowTitle(tr("Backup Bases de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(438, 307);

    const BackupForm form = makeBackupForm(this);
    Edit_Sql = form.text;
    Edit_Sql->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BotBackup = form.button;
    BotBackup->setCursor(Qt::PointingHandCursor);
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
