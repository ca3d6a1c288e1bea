/*
 * Raises the databases to the program's version, with a backup first. runVersionCheck decides:
 * when no upgrade is needed it returns true without a window, and a refused version or a database
 * error returns false after a message. Otherwise it runs VersionUpgradeScreen, where openDatasets
 * shows the stored version and queues ActualizaVersao. That makes the backup, runs the ladder and,
 * if both went through, calls ActVersao for the success frame and the timed close. Only ActVersao
 * sets succeeded_, which becomes the result of the check.
 */
#include "version_upgrade.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/backup.h"
#include "shell/rules/schema/ladder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::shell {

VersionUpgradeScreen::VersionUpgradeScreen(QWidget *parent, const QDate &workingDate) : rz::ui::Screen(parent), workingDate_(workingDate)
{
    setObjectName(QLatin1String(formCode));
    // Stays on top; can only be closed or minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);

    QFont big = font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);

    frameAnterior = new QFrame(this);
    frameAnterior->setFrameShape(QFrame::StyledPanel);
    auto *fa = new QHBoxLayout(frameAnterior);
    Label3 = new QLabel(frameAnterior);
    Label_ActVersao = new QLabel(frameAnterior);
    Label_ActVersao->setObjectName(QStringLiteral("Label_ActVersao"));
    Label_ActVersao->setFont(big);
    fa->addWidget(Label3);
    fa->addWidget(Label_ActVersao);
    fa->addStretch();

    frameSucesso = new QFrame(this);
    frameSucesso->setFrameShape(QFrame::StyledPanel);
    auto *fs = new QVBoxLayout(frameSucesso);
    Label1 = new QLabel(frameSucesso);
    Label2 = new QLabel(frameSucesso);
    Label1->setFont(big);
    Label2->setFont(big);
    auto *row = new QHBoxLayout;
    Label4 = new QLabel(frameSucesso);
    LabelVersao = new QLabel(frameSucesso);
    LabelVersao->setObjectName(QStringLiteral("LabelVersao"));
    LabelVersao->setFont(big);
    row->addWidget(Label4);
    row->addWidget(LabelVersao);
    row->addStretch();
    fs->addWidget(Label1);
    fs->addWidget(Label2);
    fs->addLayout(row);

    // The dated backup pair made before the first step.
    LabelBackup = new QLabel(this);
    LabelBackup->setObjectName(QStringLiteral("LabelBackup"));
    LabelBackup->setWordWrap(true);
    LabelBackup->hide();

    auto *main = new QVBoxLayout(this);
    main->addWidget(frameAnterior);
    main->addWidget(frameSucesso);
    main->addWidget(LabelBackup);
    setMinimumWidth(360);
    // The labels must all exist by now, as setLanguage writes to them without a test. Called from
    // the constructor, it runs this class's version even if a subclass overrides it.
    setLanguage();
}

void VersionUpgradeScreen::setLanguage()
{
    setWindowTitle(tr("Actualização de Versão ..."));
    Label3->setText(tr("Versão  Anterior : "));
    Label1->setText(tr("Actualização da Versão finalizada"));
    Label2->setText(tr("com Sucesso !!! "));
    Label4->setText(tr("Nova Versão :"));
}

void VersionUpgradeScreen::showEvent(QShowEvent *e)
{
    rz::ui::Screen::showEvent(e);
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// FormActivate: the previous version on show, the success frame hidden, then the ladder.
void VersionUpgradeScreen::openDatasets()
{
    frameAnterior->show();
    Label_ActVersao->setText(session::VersaoBaseDados);
    frameSucesso->hide();
    // started_ keeps a second call from running the upgrade twice. The zero timer lets control
    // return to the event loop first, so the form can appear before the long work blocks it.
    if (!started_) {
        started_ = true;
        QTimer::singleShot(0, this, [this] { ActualizaVersao(); });
    }
}

void VersionUpgradeScreen::ActualizaVersao()
{
    // Nothing is changed before both databases are copied: a dated pair, kept next to the
    // restorable one. Without it the upgrade does not start.
    try {
        const QList<backup::BackupFile> files = backup::plannedFiles(QDateTime::currentDateTime());
        backup::run(files);
        QStringList names;
        for (const backup::BackupFile &f : files)
            names << QDir::toNativeSeparators(f.path);
        LabelBackup->setText(tr("Cópia de segurança feita antes da actualização:\n%1").arg(names.join(QLatin1Char('\n'))));
        LabelBackup->show();
        // The ladder runs in this same thread, so the label is painted now or not until later.
        // Mouse and keyboard input is held back, so the user cannot act on the form between the
        // steps.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } catch (const backup::BackupError &e) {
        finished_ = true;
        rz::ui::Messages::error(this, tr("A actualização da versão não foi feita: a cópia de segurança falhou.\n%1").arg(e.message));
        reject();
        return;
    } catch (const db::DbError &e) {
        finished_ = true;
        rz::ui::Messages::error(this, tr("A actualização da versão não foi feita: a cópia de segurança falhou.\n%1").arg(e.message));
        reject();
        return;
    }
    try {
        schema::runLadder(workingDate_, [this](const QString &version) {
            Label_ActVersao->setText(version);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const db::DbError &e) {
        // Steps already done are not undone here and the backup is not put back; the message names
        // the version the session holds at this point.
        finished_ = true;
        rz::ui::Messages::error(this, tr("A actualização da versão parou na versão %1:\n%2").arg(session::VersaoBaseDados, e.message));
        reject();
        return;
    }
    ActVersao();
}

// The version is recorded by each step of the ladder; here the success frame shows the new one.
void VersionUpgradeScreen::ActVersao()
{
    succeeded_ = true;
    finished_ = true;
    frameAnterior->hide();
    LabelVersao->setText(session::VersaoPrograma);
    frameSucesso->show();
    // closeDelayMs is read here, so a change has to be made before the upgrade succeeds. The timer
    // is tied to the form and dies with it if the user closes the window sooner.
    QTimer::singleShot(closeDelayMs, this, [this] { accept(); });
}

bool runVersionCheck(QWidget *menu)
{
    schema::VersionCheck v;
    try {
        v = schema::checkVersion();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(menu, e.message);
        return false;
    }
    if (v.refused) {
        rz::ui::Messages::error(menu, v.message);
        return false;
    }
    if (!v.needsUpgrade)
        return true;
    // Without a valid working date in the session, today's date goes to the ladder.
    VersionUpgradeScreen form(menu, session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
    form.exec();
    // Taken from succeeded() and not from exec(): closing the success frame by hand ends the
    // dialog as rejected, yet the upgrade is done.
    return form.succeeded();
}

} // namespace rz::shell
