#pragma once
// "Restauro Base de Dados Sócios": restores the club database (RUDEZO) or the general database
// (VIDOVOVUDAR) from its backup file, after the user's confirmation. The boxes show what each
// restore does; they are for reading only. The screen stays open after a restore, so that the
// other database can be restored next. Each restore first asks for a supervisor's code and
// password (the users program's sign-in): nobody else may replace a database. When the general
// database cannot be read (damaged, tables lost, missing), the supervisors of its backup sign in.
#include "platform/ui/screen.h"
#include "shell/rules/password_throttle.h"
#include "shell/rules/supervisor.h"
#include "shell/rules/form_codes.h"
#include "tools/backup/rules/tenbrisk.h"

#include <functional>

class QPlainTextEdit;

namespace rz::tenbrisk {

class RestoreScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::restore;
    explicit RestoreScreen(QWidget *parent = nullptr);

    // Fill the boxes with what each restore does.
    void PrepararBackupRudezo();
    void PrepararBackupVidovoVudar();
    // "Restaurar BD Rudezo" / "Restaurar BD Geral": ask, sign in a supervisor, restore under the
    // gauge ("Parar" until the live database starts being replaced), report; true when restored.
    bool BotRestaurarRudezoClick();
    bool BotRestaurarGeralClick();

    QPlainTextEdit *Edit_Rudezo = nullptr;
    QPlainTextEdit *Edit_Geral = nullptr;
    QPushButton *BotRudezo = nullptr;
    QPushButton *BotGeral = nullptr;

    // The slow-down of failed sign-ins (the program's own, kept across runs, unless given).
    void setSignInThrottle(shell::PasswordThrottle *throttle) { throttle_ = throttle; }

protected:
    void openDatasets() override;

private:
    bool restoreOne(const QString &alias, const QString &question);
    bool supervisorSignedIn();
    // Runs `work` under the restore's gauge; false when it failed (the error shown) or was
    // stopped (said so).
    bool turning(const std::function<void(const Work &)> &work);
    shell::PasswordThrottle *throttle_ = nullptr;
};

} // namespace rz::tenbrisk
