#include "main_menu.h"
#include "main_menu_tree.h"
#include "main_menu_parts.h"

#include "database_backup.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/messages.h"
#include "shell/rules/catalogue.h"
#include "shell/rules/menu_session.h"
#include "shell/screens/command_registry.h"

#include "shell/screens/password_change.h"
#include "shell/screens/version_upgrade.h"

#include "platform/ui/desktop.h"
#include "shell/rules/form_codes.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QAbstractButton>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <vector>


namespace rz::shell {

using namespace mainmenu;

namespace {

const QColor kPanelBlue(175, 202, 228);   // 14994095
const QColor kNavy(0, 64, 128);
const QColor kMaroon(128, 0, 0);

void setPanelColour(QWidget *w, const QColor &c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void styleSwitch(QPushButton *b, bool active, const QColor &inactiveText)
{
    b->setStyleSheet(active ? QStringLiteral("QPushButton { color: white; background: rgb(0,64,128); font-weight: bold;"
                                             " border: 1px solid rgb(0,40,90); border-radius: 3px; padding: 4px 14px; }")
                            : QStringLiteral("QPushButton { color: %1; background: rgb(236,241,247); font-weight: bold;"
                                             " border: 1px solid rgb(150,170,200); border-radius: 3px; padding: 4px 14px; }")
                                  .arg(inactiveText.name()));
}

} // namespace

MainMenuScreen::MainMenuScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(u("Gestão de Sócios"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    MainMenuTree(*this).buildMenus();
    root->addWidget(MenuRudezo);
    root->addWidget(MenuGestCom);

    // Title band with the scrolling title.
    titleTrack_ = new QWidget(this);
    titleTrack_->setObjectName(QStringLiteral("TitleBand"));
    titleTrack_->setFixedHeight(40);
    titleTrack_->setStyleSheet(QStringLiteral(
        "#TitleBand { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(0,64,128), stop:1 rgb(20,90,160)); }"));
    LabelAplica = new QLabel(titleTrack_);
    LabelAplica->setObjectName(QStringLiteral("LabelAplica"));
    QFont tf = LabelAplica->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    LabelAplica->setFont(tf);
    LabelAplica->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    root->addWidget(titleTrack_);

    // Switch buttons, company, password.
    root->addWidget(buildSwitchBar());

    // Body: the two notebooks on the left, the date, notice and web address on the right.
    auto *body = new QHBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    body->setSpacing(8);
    // One notebook shows at a time: their buttons may share keys.
    MainMenuTree(*this).buildNotebooks();
    notebooks_ = new QStackedWidget(this);
    notebooks_->addWidget(NB);
    notebooks_->addWidget(NBRerAre);
    body->addWidget(notebooks_, 1);

    body->addWidget(buildSidePanel());
    root->addLayout(body, 1);

    connect(BotRudezo, &QPushButton::clicked, this, &MainMenuScreen::BotRudezoClick);
    connect(BotRerAre, &QPushButton::clicked, this, &MainMenuScreen::BotRerAreClick);
    connect(BotPassord, &QPushButton::clicked, this, &MainMenuScreen::BotPassordClick);
    connect(LabelWeb, &QLabel::linkActivated, this, [this](const QString &) { openWeb(); });
    // The working date follows the calendar's date however it is chosen: a click, or the arrow
    // and page keys (otherwise the calendar would show one date while another is worked with).
    connect(Edit_Data, &QCalendarWidget::selectionChanged, this, [this] {
        if (firstDone_)
            Edit_DataChange();
    });

    // Both scrolling labels tick every 250 ms while the form lives; the notice only when shown.
    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &MainMenuScreen::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(250);
    connect(Timer2, &QTimer::timeout, this, &MainMenuScreen::Timer2Timer);
    Timer2->start();

    // Whether the user went to another program since the menu was last active: the return from
    // there is an activation too (a message or a question of the menu is none).
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState st) {
        if (st != Qt::ApplicationActive)
            otherProgramActive_ = true;
    });
    reactivateAfterOtherProgram();

    // Until the first activation decides, no command is available.
    for (const QString &n : controlNames())
        setControlState(n, false, QString());
    MenuGestCom->hide();
    notebooks_->setCurrentWidget(NB);
    // Keys typed ahead for a screen that has closed meanwhile reach this window: none of its
    // switches, buttons or page tabs takes the focus, so no Enter or Space typed for the screen
    // presses one here. Each keeps its key, and the menu bars their letters.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        b->setFocusPolicy(Qt::NoFocus);
    for (QTabBar *t : findChildren<QTabBar *>())
        t->setFocusPolicy(Qt::NoFocus);
}


// The bar under the title: the switch between the two menus, the company and the user.
QWidget *MainMenuScreen::buildSwitchBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameShape(QFrame::StyledPanel);
    setPanelColour(bar, QColor(226, 234, 244));
    auto *barLay = new QHBoxLayout(bar);
    barLay->setContentsMargins(8, 6, 8, 6);
    BotRudezo = new QPushButton(u("Gestão de Sócios"), bar);
    BotRudezo->setObjectName(QStringLiteral("BotRudezo"));
    BotRerAre = new QPushButton(u("Gest.Comercial"), bar);
    BotRerAre->setObjectName(QStringLiteral("BotRerAre"));
    // Each switch has a key (Ctrl+1 the club, Ctrl+2 the commercial side), shown in its tooltip.
    rz::ui::keyButton(BotRudezo, QKeySequence(Qt::CTRL | Qt::Key_1));
    rz::ui::keyButton(BotRerAre, QKeySequence(Qt::CTRL | Qt::Key_2));
    for (QPushButton *b : {BotRudezo, BotRerAre}) {
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        barLay->addWidget(b);
    }
    barLay->addSpacing(16);
    auto *empCaption = new QLabel(u("Empresa :"), bar);
    barLay->addWidget(empCaption);
    Edit_EmpNom = new QLineEdit(bar);
    Edit_EmpNom->setObjectName(QStringLiteral("Edit_EmpNom"));
    Edit_EmpNom->setReadOnly(true);
    Edit_EmpNom->setFocusPolicy(Qt::NoFocus);
    Edit_EmpNom->setMinimumWidth(220);
    Edit_EmpNom->setMaximumWidth(380);
    barLay->addWidget(Edit_EmpNom, 1);
    barLay->addStretch(1);
    barLay->addSpacing(16);
    // Who is signed in; the button with the user's code changes that user's password.
    barLay->addWidget(new QLabel(u("Utilizador :"), bar));
    BotPassord = new QPushButton(bar);
    BotPassord->setObjectName(QStringLiteral("BotPassord"));
    BotPassord->setToolTip(u("Alterar Palavra Passe"));
    BotPassord->setAutoDefault(false);
    BotPassord->setCursor(Qt::PointingHandCursor);
    BotPassord->setMinimumWidth(110);
    barLay->addWidget(BotPassord);
    return bar;
}

// Beside the notebooks: the working date, the dues notice and the web address.
QWidget *MainMenuScreen::buildSidePanel()
{
    auto *sidePanel = new QWidget(this);
    sidePanel->setFixedWidth(300);
    auto *side = new QVBoxLayout(sidePanel);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(8);
    PanelData = new QFrame(sidePanel);
    PanelData->setObjectName(QStringLiteral("PanelData"));
    PanelData->setFrameShape(QFrame::StyledPanel);
    setPanelColour(PanelData, kPanelBlue);
    auto *dataLay = new QVBoxLayout(PanelData);
    dataLay->setContentsMargins(6, 6, 6, 6);
    auto *dataCaption = new QLabel(u("Data de Trabalho"), PanelData);
    QFont bf = dataCaption->font();
    bf.setBold(true);
    dataCaption->setFont(bf);
    dataLay->addWidget(dataCaption);
    Edit_Data = new QCalendarWidget(PanelData);
    Edit_Data->setObjectName(QStringLiteral("Edit_Data"));
    Edit_Data->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    Edit_Data->setGridVisible(true);
    Edit_Data->setLocale(QLocale(QLocale::Portuguese, QLocale::Portugal));
    Edit_Data->setFirstDayOfWeek(Qt::Monday);
    Edit_Data->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    Edit_Data->setFixedSize(280, 200);
    dataLay->addWidget(Edit_Data);
    side->addWidget(PanelData);

    noticeTrack_ = new QFrame(sidePanel);
    noticeTrack_->setObjectName(QStringLiteral("NoticeTrack"));
    noticeTrack_->setFixedHeight(48);
    Label_Quotas = new QLabel(noticeTrack_);
    Label_Quotas->setObjectName(QStringLiteral("Label_Quotas"));
    Label_Quotas->setWordWrap(true);
    Label_Quotas->setFixedWidth(224);
    Label_Quotas->setStyleSheet(QStringLiteral("color: rgb(160,0,0); font-weight: bold; background: rgb(255,250,205);"
                                               " border: 1px solid rgb(220,180,80); padding: 1px 4px;"));
    Label_Quotas->hide();
    side->addWidget(noticeTrack_);
    side->addStretch(1);

    LabelWeb = new QLabel(sidePanel);
    LabelWeb->setObjectName(QStringLiteral("LabelWeb"));
    LabelWeb->setTextFormat(Qt::RichText);
    LabelWeb->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    LabelWeb->setCursor(Qt::PointingHandCursor);
    LabelWeb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    side->addWidget(LabelWeb);
    return sidePanel;
}

MainMenuScreen::~MainMenuScreen() = default;

QStringList MainMenuScreen::controlNames() const
{
    QStringList l = items_.keys();
    l += buttons_.keys();
    return l;
}

bool MainMenuScreen::isControlEnabled(const QString &name) const
{
    if (QAction *a = items_.value(name))
        return a->isEnabled();
    if (QAbstractButton *b = buttons_.value(name))
        return b->isEnabled();
    return false;
}

void MainMenuScreen::setControlState(const QString &name, bool enabled, const QString &tip)
{
    if (QAction *a = items_.value(name)) {
        a->setEnabled(enabled);
        a->setToolTip(tip.isEmpty() ? a->text().remove(QLatin1Char('&')) : tip);
    }
    if (QAbstractButton *b = buttons_.value(name)) {
        b->setEnabled(enabled);
        b->setToolTip(tip);
    }
}

void MainMenuScreen::applyControlStates()
{
    const QString notAvailable = tr("Não disponível");
    const QString noAccess = tr("Sem acesso");
    for (const QString &name : controlNames()) {
        const menu::ControlAction act = menu::actionOf(name);
        if (act.action == menu::Action::None) {
            setControlState(name, false, notAvailable);
            continue;
        }
        const auto g = grants_.constFind(name);
        if (g != grants_.constEnd() && !g.value()) {
            setControlState(name, false, noAccess);
            continue;
        }
        if (act.action == menu::Action::Screen && !hasScreen(act.target)) {
            setControlState(name, false, notAvailable);
            continue;
        }
        setControlState(name, true, QString());
    }
    BotPassord->setEnabled(true);
}

// ---- activation ----

void MainMenuScreen::everyActivationStart(bool placeWindow)
{
    // Every screen opened from here runs in Portuguese.
    session::setLinguaActiva(0);
    if (placeWindow) {
        NB->setCurrentIndex(0);
        if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            const QRect r = s->availableGeometry();
            setGeometry(r.x(), r.y(), r.width(), qMax(480, r.height() - 30));
        }
    }
    session::TextoRodape = settings().footerText;
}

void MainMenuScreen::setLanguage()
{
    everyActivationStart(true);
}

void MainMenuScreen::readGrants()
{
    try {
        if (!MudEmpr()) {
            QTimer::singleShot(0, this, &QDialog::reject);
            return;
        }
    } catch (const db::DbError &e) {
        // The remaining steps of this activation do not run; every command stays disabled.
        rz::ui::Messages::error(this, e.message);
        return;
    }
    Edit_Data->setSelectedDate(session::DataTrabalho);
    Edit_DataChange();
    BotRudezoClick();
}

void MainMenuScreen::openDatasets()
{
    if (firstDone_)
        reloadParameters();
}

void MainMenuScreen::reactivated()
{
    // Back from another program (a document or the web page opened from here, or any other):
    // the session values are read again, but the window and the notebook page stay as the user
    // left them, so that the next document of the same page is one click away.
    const bool fromOtherProgram = otherProgramActive_;
    otherProgramActive_ = false;
    everyActivationStart(!fromOtherProgram);
    reloadParameters();
}

void MainMenuScreen::afterCommand()
{
    otherProgramActive_ = false;
    everyActivationStart(true);
    reloadParameters();
}

bool MainMenuScreen::MudEmpr()
{
    // 1. The working date the login took (today when none was given).
    if (!session::DataTrabalho.isValid())
        session::setDataTrabalho(QDate::currentDate());
    else
        session::setDataTrabalho(session::DataTrabalho);
    // 2. The club menu.
    MenuRudezo->show();
    MenuGestCom->hide();
    // 3. Schema version check and upgrade.
    // Databases that are not at the program's version are not worked on: the menu closes.
    if (!rz::shell::runVersionCheck(this))
        return false;
    // 4. The rights catalogue.
    rights::seedCatalogue(session::CodAplicacao.isEmpty() ? QStringLiteral("RUDEZO") : session::CodAplicacao);
    // 5. Pending dues.
    checkPendingDues(false);
    // 6. The menu readers.
    grants_ = menu::grantStates();
    applyControlStates();
    // 7. The password button shows the user.
    BotPassord->setText(session::UtilActual);
    Edit_EmpNom->setText(session::EmpNomSessao.isEmpty() ? session::NomeEmpresa : session::EmpNomSessao);
    const QString web = settings().makerWebPage.trimmed();
    LabelWeb->setText(web.isEmpty() ? QString()
                                    : QStringLiteral("<a href=\"#\">%1</a>").arg(web.toHtmlEscaped()));
    firstDone_ = true;
    return true;
}

void MainMenuScreen::reloadParameters()
{
    if (Label_ClasCliDesign)
        Label_ClasCliDesign->clear();
    if (Label_ClasFrnDesign)
        Label_ClasFrnDesign->clear();
    if (Label_ClasArtgDesign)
        Label_ClasArtgDesign->clear();
    try {
        const menu::ParameterLabels l = menu::reloadParameters();
        if (l.pargerFound) {
            Label_ClasCliDesign->setText(l.clasCli);
            Label_ClasFrnDesign->setText(l.clasFrn);
            Label_ClasArtgDesign->setText(l.clasArtg);
        }
        reloadFailed_ = false;
    } catch (const db::DbError &e) {
        // Shown once: closing the message activates the menu again, which retries quietly.
        if (!reloadFailed_) {
            reloadFailed_ = true;
            rz::ui::Messages::error(this, e.message);
        }
    }
}

void MainMenuScreen::checkPendingDues(bool recheck)
{
    Label_Quotas->hide();
    if (!recheck)
        Label_Quotas->clear();
    const menu::PendingDues d = menu::findPendingDues(session::AnoTrabalho, session::DataTrabalho);
    if (d.contador == 0)
        return;
    if (recheck)
        rz::ui::Messages::beep();
    if (session::LinguaActiva != 0)
        return;
    Label_Quotas->setText(menu::pendingDuesText(d.datemi));
    Label_Quotas->setFixedHeight(Label_Quotas->heightForWidth(224));
    Label_Quotas->show();
    noticePos_ = 216;
    Timer1->start();
    Timer1Timer();
}

void MainMenuScreen::Timer1Timer()
{
    noticePos_ += 4;
    // The notice's positions are those of the full-width form; the side panel shows the same
    // movement from its own left edge.
    Label_Quotas->move(noticePos_ - 216, 2);
    if (session::LinguaActiva == 0 && noticePos_ > 285)
        noticePos_ = 218;
}

void MainMenuScreen::Timer2Timer()
{
    titlePos_ += 4;
    // The positions are those of the original full-width form (291 to 639); the band shows the
    // same movement scaled to its own width, so that the title stays readable on any screen.
    const int room = qMax(0, titleTrack_->width() - LabelAplica->width() - 16);
    const int x = 8 + qBound(0, titlePos_ - 291, 639 - 291) * room / (639 - 291);
    LabelAplica->move(x, (titleTrack_->height() - LabelAplica->height()) / 2);
    if (session::LinguaActiva == 0 && titlePos_ > 635)
        titlePos_ = 291;
}

void MainMenuScreen::BotRudezoClick()
{
    Timer2->stop();
    LabelAplica->setText(u("G e s t ã o  d e  S ó c i o s"));
    LabelAplica->adjustSize();
    titlePos_ = 411;
    Timer2->start();
    Timer2Timer();
    styleSwitch(BotRudezo, true, Qt::white);
    styleSwitch(BotRerAre, false, kMaroon);
    MenuGestCom->hide();
    MenuRudezo->show();
    NB->setCurrentIndex(0);
    notebooks_->setCurrentWidget(NB);
}

void MainMenuScreen::BotRerAreClick()
{
    Timer2->stop();
    LabelAplica->setText(u("G e s t ã o   C o m e r c i a l"));
    LabelAplica->adjustSize();
    titlePos_ = 411;
    Timer2->start();
    Timer2Timer();
    styleSwitch(BotRudezo, false, kNavy);
    styleSwitch(BotRerAre, true, Qt::white);
    MenuRudezo->hide();
    MenuGestCom->show();
    NBRerAre->setCurrentIndex(0);
    notebooks_->setCurrentWidget(NBRerAre);
}

void MainMenuScreen::Edit_DataChange()
{
    const QDate d = Edit_Data->selectedDate();
    const bool currentYear = menu::setWorkingDate(d);
    setPanelColour(PanelData, currentYear ? kPanelBlue : QColor(Qt::red));
}

// ---- commands ----

void MainMenuScreen::runCommand(const QString &control)
{
    if (!isControlEnabled(control))
        return;
    const menu::ControlAction act = menu::actionOf(control);
    switch (act.action) {
    case menu::Action::None:
        return;
    case menu::Action::Exit:
        close();
        return;
    case menu::Action::MemberPdf:
    case menu::Action::ReleaseNotes: {
        const QString path = act.action == menu::Action::MemberPdf ? menu::memberPdfPath(act.target) : menu::releaseNotesPath();
        if (path.isEmpty())
            return;
        // Nothing is reported when the document cannot be opened.
        rz::ui::Desktop::openFile(path);
        return;
    }
    case menu::Action::Backup:
        openBackup();
        break;
    case menu::Action::Screen:
        if (act.duesRecheck) {
            Timer1->stop();
            Label_Quotas->hide();
        }
        try {
            openScreen(act.target, this);
        } catch (const db::DbError &e) {
            // A screen that could not open has said why, or says it here; the menu goes on.
            rz::ui::Messages::error(this, e.message);
        } catch (const std::exception &e) {
            rz::ui::Messages::error(this, QString::fromLocal8Bit(e.what()));
        }
        try {
            if (act.duesRecheck)
                checkPendingDues(true);
            if (act.target == QLatin1String(forms::memberParameters))
                menu::reloadMemberPhotoFolder();
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(this, e.message);
        }
        break;
    }
    // Back on the menu: the activation steps run again.
    afterCommand();
}

void MainMenuScreen::openBackup()
{
    DatabaseBackupScreen f(this);
    f.exec();
}

void MainMenuScreen::BotPassordClick()
{
    try {
        AlterarPassword(this);
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    // The new password is not kept in memory once stored (or refused).
    session::NovaPassword.clear();
    afterCommand();
}

void MainMenuScreen::openWeb()
{
    const QUrl url = QUrl::fromUserInput(settings().makerWebPage.trimmed());
    // Only a web page is opened from here, whatever the setting holds.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return;
    rz::ui::Desktop::openUrl(url);
}

void MainMenuScreen::closeDatasets()
{
    Timer1->stop();
    Timer2->stop();
    try {
        menu::closeSession();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
}

} // namespace rz::shell
