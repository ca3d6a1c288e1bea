#include "restore.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"
#include "shell/screens/supervisor_signin.h"
#include "tools/backup/rules/tenbrisk.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace rz::tenbrisk {

namespace {
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

shell::supervisor::Throttle &programThrottle()
{
    static shell::supervisor::Throttle t = [] {
        shell::supervisor::Throttle p;
        p.setStateFile(shell::supervisor::stateFile());
        return p;
    }();
    return t;
}

QPlainTextEdit *box(const QString &name, QWidget *parent)
{
    auto *e = new QPlainTextEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::NoWrap);
    return e;
}
} // namespace

TBACKUPF002::TBACKUPF002(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QStringLiteral("TBACKUPF002"));
    setWindowTitle(tr("Restauro Base de Dados Sócios"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    resize(760, 420);

    auto *lay = new QVBoxLayout(this);
    auto addPart = [&](const QString &title, QPlainTextEdit *edit, QPushButton *button) {
        lay->addWidget(heading(title, this));
        lay->addWidget(edit, 1);
        button->setToolTip(tr("Iniciar Restauro"));
        button->setAutoDefault(false);
        button->setMinimumHeight(32);
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(button);
        lay->addLayout(row);
    };
    Edit_Rudezo = box(QStringLiteral("Edit_Rudezo"), this);
    BotRudezo = new QPushButton(tr("Restaurar BD Rudezo"), this);
    BotRudezo->setObjectName(QStringLiteral("BotRudezo"));
    addPart(tr("Restauro das Base de dados (RUDEZO)"), Edit_Rudezo, BotRudezo);
    Edit_Geral = box(QStringLiteral("Edit_Geral"), this);
    BotGeral = new QPushButton(tr("Restaurar BD Geral"), this);
    BotGeral->setObjectName(QStringLiteral("BotGeral"));
    addPart(tr("Restauro das Base de dados (VIDOVOVUDAR)"), Edit_Geral, BotGeral);

    connect(BotRudezo, &QPushButton::clicked, this, &TBACKUPF002::BotRestaurarRudezoClick);
    connect(BotGeral, &QPushButton::clicked, this, &TBACKUPF002::BotRestaurarGeralClick);
}

void TBACKUPF002::openDatasets()
{
    PrepararBackupRudezo();
    PrepararBackupVidovoVudar();
}

void TBACKUPF002::PrepararBackupRudezo()
{
    Edit_Rudezo->setPlainText(restoreLines(db::Club).join(QLatin1Char('\n')));
}

void TBACKUPF002::PrepararBackupVidovoVudar()
{
    Edit_Geral->setPlainText(restoreLines(db::General).join(QLatin1Char('\n')));
}

bool TBACKUPF002::BotRestaurarRudezoClick()
{
    return restoreOne(db::Club, tr("Executar Restauro BD Rudezo !!! Confirma ?"));
}

bool TBACKUPF002::BotRestaurarGeralClick()
{
    return restoreOne(db::General, tr("Executar Restauro BD Geral !!! Confirma ?"));
}

bool TBACKUPF002::supervisorSignedIn()
{
    // The supervisors are those of the general database. When it cannot be read (a damaged file,
    // lost tables, a missing database: the very reason to restore it), they are those of its
    // backup, read from a database of the owner's only, the backup itself untouched.
    const db::Target general = db::Connections::target(db::General);
    std::unique_ptr<QTemporaryDir> fromBackup;
    if (!generalUsersReadable()) {
        fromBackup = std::make_unique<QTemporaryDir>();
        const std::optional<db::Target> users = fromBackup->isValid() ? backupUsers(fromBackup->path()) : std::nullopt;
        if (users)
            db::Connections::setTarget(db::General, *users);
        else
            fromBackup.reset();
    }
    bool signedIn = false;
    {
        shell::SupervisorSignIn signIn(throttle_ ? throttle_ : &programThrottle(), this);
        signedIn = signIn.exec() == QDialog::Accepted;
    }
    if (fromBackup)
        db::Connections::setTarget(db::General, general);
    return signedIn;
}

bool TBACKUPF002::restoreOne(const QString &alias, const QString &question)
{
    if (!rz::ui::Messages::ask(this, question))
        return false;
    if (!supervisorSignedIn())
        return false;
    if (alias == db::Club)
        PrepararBackupRudezo();
    else
        PrepararBackupVidovoVudar();
    // Restored alone, the database would be at another schema version than the other one: both
    // are restored together, or neither.
    const QString mismatch = versionMismatch(alias);
    const bool both = !mismatch.isEmpty();
    if (both && !rz::ui::Messages::ask(this, mismatch + QLatin1Char('\n') + tr("Restaurar as duas bases de dados ?")))
        return false;
    db::ErrorText error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        if (both)
            restoreBoth();
        else
            restore(alias);
    } catch (const BackupError &e) {
        error = e.message;
    } catch (const db::DbError &e) {
        error = e.message;
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        rz::ui::Messages::error(this, error);
        return false;
    }
    rz::ui::Messages::info(this, tr("Fim do Processo de Restauro ..."));
    return true;
}

} // namespace rz::tenbrisk
