/*
 * Builds the backup dialog and, once the user confirms, writes the copies of both databases under
 * a gauge. PrepararBackup puts the planned files in planned_ and shows their batch lines;
 * BotBeginClick plans again, runs that plan and copies it to written_ when the run ends as Done.
 * makeBackupForm and addBackupPart lay out the list and its button on the parent they are given.
 */
#include "database_backup.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "shell/screens/backup_gauge.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QDateTime>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::shell {

QPlainTextEdit *backupList(const QString &name, QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    return text;
}

void addBackupPart(QVBoxLayout *lay, const QString &title, QPlainTextEdit *list, QPushButton *button,
                   const QString &tip)
{
    // lay must already sit on a widget, as it does in makeBackupForm, because the heading takes
    // its parent from it.
    auto *heading = new QLabel(title, lay->parentWidget());
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);
    lay->addWidget(heading);
    lay->addWidget(list, 1);
    button->setToolTip(tip);
    // Otherwise Enter pressed elsewhere in the dialog could start this button's work.
    button->setAutoDefault(false);
    button->setMinimumHeight(32);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button);
    lay->addLayout(row);
}

BackupForm makeBackupForm(QWidget *parent)
{
    auto *lay = new QVBoxLayout(parent);
    auto *text = backupList(QStringLiteral("Edit_Sql"), parent);
    auto *button = new QPushButton(QCoreApplication::translate("BackupForm", "Backup"), parent);
    button->setObjectName(QStringLiteral("BotBackup"));
    addBackupPart(lay, QCoreApplication::translate("BackupForm", "Backup das Base de dados (RUDEZO e VIDOVOVUDAR)"), text,
                  button, QCoreApplication::translate("BackupForm", "Iniciar Backup"));
    return {text, button};
}

DatabaseBackupScreen::DatabaseBackupScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(tr("Backup Bases de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(438, 307);

    const BackupForm form = makeBackupForm(this);
    Edit_Sql = form.text;
    Edit_Sql->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BotBackup = form.button;
    BotBackup->setCursor(Qt::PointingHandCursor);
    connect(BotBackup, &QPushButton::clicked, this, &DatabaseBackupScreen::BotBeginClick);
}

void DatabaseBackupScreen::PrepararBackup()
{
    Edit_Sql->clear();
    // One time is taken for the whole plan, so the files of a run are all planned from the same
    // moment.
    planned_ = backup::plannedFiles(QDateTime::currentDateTime());
    Edit_Sql->setPlainText(backup::batchLines(planned_).join(QLatin1Char('\n')));
}

void DatabaseBackupScreen::BotBeginClick()
{
    if (!rz::ui::Messages::ask(this, tr("Executar Backup !!! Confirma ?"), rz::ui::Messages::Enter::Yes))
        return;
    // Names taken now, so that a screen left open for a while still writes new files.
    PrepararBackup();
    // The lambda reads planned_ through this, so the plan must stay unchanged until runUnderGauge
    // returns.
    const RunEnd end = runUnderGauge(this, QStringLiteral("rudezo backup"), [this](const backup::Work &work) { backup::runAndPublish(planned_, work); });
    if (end == RunEnd::Stopped)
        rz::ui::Messages::info(this, tr("Cópia de segurança parada: as cópias anteriores ficam como estavam."));
    // A stop and any other unfinished end both land here: the list is planned again with the
    // current time and the dialog stays open for another try.
    if (end != RunEnd::Done) {
        PrepararBackup();
        return;
    }
    written_ = planned_;
    rz::ui::Messages::info(this, tr("Fim do Processo de Backup ..."));
    accept();
}

} // namespace rz::shell
