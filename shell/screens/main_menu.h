#pragma once
// The main menu (club and commercial menus), opened modally by the login form.
//
// Its captions are Portuguese only; every activation sets the session language to Portuguese,
// so that every screen opened from it runs in Portuguese. The first activation takes the
// working date, checks the schema version, seeds the rights catalogue, shows the pending-dues
// notice and enables each command by the user's grants; every activation (also on return from
// a screen) reads the parameter copies of the session again.
#include "platform/ui/screen.h"
#include "shell/rules/menu_commands.h"
#include "shell/rules/form_codes.h"

#include <QHash>

class QAbstractButton;
class QAction;
class QCalendarWidget;
class QFrame;
class QMenuBar;
class QStackedWidget;
class QTimer;

namespace rz::shell {

class MainMenuScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::mainMenu;
    explicit MainMenuScreen(QWidget *parent = nullptr);
    ~MainMenuScreen() override;

    // Runs a command by the name of its menu item or button ("TAB001", "BotTab001"), as a
    // click does; nothing when the control is disabled.
    void runCommand(const QString &control);

    // The menu switch.
    void BotRudezoClick();
    void BotRerAreClick();
    // The calendar's date change (click or keys): the working date becomes the calendar's date.
    void Edit_DataChange();
    // The scrolling labels (pending-dues notice, title).
    void Timer1Timer();
    void Timer2Timer();

    // Controls by name, for the login's checks.
    // Enabled state of a menu item or button (false for an unknown name).
    bool isControlEnabled(const QString &name) const;
    QStringList controlNames() const;

    QMenuBar *MenuRudezo = nullptr;
    QMenuBar *MenuGestCom = nullptr;
    QTabWidget *NB = nullptr;
    QTabWidget *NBRerAre = nullptr;
    QPushButton *BotRudezo = nullptr;
    QPushButton *BotRerAre = nullptr;
    QPushButton *BotPassord = nullptr;
    QLabel *LabelAplica = nullptr;
    QLabel *Label_Quotas = nullptr;
    QFrame *PanelData = nullptr;
    QCalendarWidget *Edit_Data = nullptr;
    QLineEdit *Edit_EmpNom = nullptr;
    QLabel *Label_ClasCliDesign = nullptr;
    QLabel *Label_ClasFrnDesign = nullptr;
    QLabel *Label_ClasArtgDesign = nullptr;
    QLabel *LabelWeb = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

protected:
    // First activation: language, then MudEmpr (first-activation work), then the parameters.
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;
    void closeDatasets() override;

private:
    // The menu bars and notebooks are built into the screen's controls.
    friend class MainMenuTree;

    QWidget *buildSwitchBar();
    QWidget *buildSidePanel();
    void everyActivationStart(bool placeWindow);   // placeWindow: full width, club notebook on its first page
    void afterCommand();                            // the activation steps after a command's screen closed
    bool MudEmpr();   // false: the databases could not be brought to the program's version
    void reloadParameters();
    void checkPendingDues(bool recheck);
    void applyControlStates();
    void setControlState(const QString &name, bool enabled, const QString &tip);
    void BotPassordClick();
    void openBackup();
    void openWeb();

    QStackedWidget *notebooks_ = nullptr;   // NB or NBRerAre
    QHash<QString, QAction *> items_;
    QHash<QString, QAbstractButton *> buttons_;
    QHash<QString, bool> grants_;     // grant-controlled controls, read once per login
    QWidget *titleTrack_ = nullptr;
    QWidget *noticeTrack_ = nullptr;
    int titlePos_ = 0;
    int noticePos_ = 0;
    bool firstDone_ = false;
    bool reloadFailed_ = false;
    bool otherProgramActive_ = false;   // the application was left for another program   // the last parameter reload failed (already reported)
};

} // namespace rz::shell
