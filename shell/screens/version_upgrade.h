#pragma once
// VersionUpgradeScreen: the schema version upgrade form. Opened by the main menu's first activation when
// the stored version differs from the program's; first copies both databases into a dated backup
// pair (and says so; no copy, no upgrade), then raises them step by step, showing each version
// reached, then the success frame with the new version, and closes itself.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

#include <QDate>

class QFrame;

namespace rz::shell {

class VersionUpgradeScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::versionUpgrade;
    VersionUpgradeScreen(QWidget *parent, const QDate &workingDate);

    bool succeeded() const { return succeeded_; }
    bool finished() const { return finished_; }
    // How long the success frame stays up before the form closes itself.
    int closeDelayMs = 1500;

    QFrame *frameAnterior = nullptr;   // "Versão  Anterior : " and Label_ActVersao
    QFrame *frameSucesso = nullptr;    // Label1, Label2, Label4 and LabelVersao
    QLabel *Label3 = nullptr;
    QLabel *Label_ActVersao = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *LabelVersao = nullptr;
    QLabel *LabelBackup = nullptr;     // the dated backup pair made before the upgrade

protected:
    void setLanguage() override;
    void openDatasets() override;
    void showEvent(QShowEvent *e) override;

private:
    void ActualizaVersao();
    void ActVersao();
    QDate workingDate_;
    bool started_ = false;
    bool succeeded_ = false;
    bool finished_ = false;
};

// The version check of the main menu: reads the stored version and, when it differs from the
// program's, shows VersionUpgradeScreen modally over `menu`. A version the ladder cannot start from, or a
// failed step, is reported through the message service. False when the databases are not at the
// program's version afterwards: the program must not work on them then.
bool runVersionCheck(QWidget *menu);

} // namespace rz::shell
