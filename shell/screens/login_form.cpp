/*
 * Shows the login window, checks the workstation files and the databases on the first activation,
 * and lets a user into the main menu. openDatasets queues FormActivate, which counts its runs in
 * contador_, calls firstActivation once, then shows the company and starts the title timer.
 * BotOkClick checks the user, fills the session, runs the menu modally and comes back through
 * FormActivate; BotAlterarEmpresaClick does the same around the company form, with a supervisor
 * check. The language is kept in session::LinguaActiva, which the language buttons set and the
 * title scroll reads.
 */
#include "login_form.h"

#include "company.h"
#include "main_menu.h"
#include "update_error_form.h"

#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/messages.h"
#include "platform/ui/uppercase.h"
#include "shell/rules/company.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/login.h"
#include "shell/rules/password_throttle.h"
#include "shell/rules/rights.h"
#include "shell/rules/schema/ladder.h"
#include "shell/rules/startup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QValidator>
#include <QVBoxLayout>

namespace rz::shell {

namespace {
// The form itself is only painted black; the look of its controls is set on its body, so
// that the windows it owns (company form, messages, main menu) keep the ordinary look.
const char *kFormStyle = "rz--shell--LoginScreen { background: #000000; }";
// The # selectors match object names, so a control renamed in its setObjectName call loses its
// look without any error. The password character is given by its code: 35 is the # sign.
const char *kLoginStyle = R"(
QLabel { color: #e8e8e8; }
QLabel#Label_Aplica { color: #ffd54a; font-size: 22px; font-weight: bold; }
QLabel#Label2 { color: #9ec9ff; font-weight: bold; }
QLabel#Label_EmpNome { color: #ffffff; font-size: 15px; font-weight: bold; }
QLabel#Label_SemUtilizadores { color: #ff8a65; font-weight: bold; }
QLabel#maker { color: #7f8fa6; }
QFrame#companyPanel { background: #14213d; border: 1px solid #2f4e86; border-radius: 6px; }
QFrame#loginPanel { background: #101010; border: 1px solid #3a3a3a; border-radius: 6px; }
QLineEdit { background: #ffffff; color: #000000; border: 1px solid #7a7a7a; border-radius: 3px;
            padding: 3px; font-size: 14px; lineedit-password-character: 35; }
QLineEdit:focus { background: #ffff00; }
QPushButton { background: #2b2b2b; color: #f0f0f0; border: 1px solid #5a5a5a; border-radius: 4px;
              padding: 6px 14px; font-weight: bold; }
QPushButton:hover { background: #3d3d3d; }
QPushButton:disabled { color: #777777; }
QPushButton#BotOk { background: #1f6f3f; border-color: #2f9f5f; }
QPushButton#BitTerminar { background: #7a1f1f; border-color: #a33; }
QPushButton#BotPt, QPushButton#BotUk, QPushButton#BotEs { padding: 3px 8px; min-width: 28px; }
QPushButton#BotPt:checked, QPushButton#BotUk:checked, QPushButton#BotEs:checked
    { background: #ffd54a; color: #000000; border-color: #ffd54a; }
)";
} // namespace

// Waits in a local event loop, so timers and repaints go on while the caller is held. Keyboard and
// mouse events are held back during the wait, not thrown away. ms is narrowed to int, so it must
// stay below about 24 days.
void waitWithEvents(qint64 ms)
{
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

LoginScreen::LoginScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(492, 523);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QString::fromLatin1(kFormStyle));

    // The company form is handed this same dataset and edits it directly, so there is one current
    // company row for both windows.
    EMPRESAS = company::createEmpresas(this);

    // Every control is created inside the styled body, so that each takes the style from its
    // creation (a line edit reads its password character then).
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("loginBody"));
    body->setStyleSheet(QString::fromLatin1(kLoginStyle));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body);
    auto *root = new QVBoxLayout(body);
    root->setContentsMargins(18, 10, 18, 12);
    root->setSpacing(10);

    // Language buttons and the scrolling title.
    auto *langRow = new QHBoxLayout;
    langRow->addStretch();
    auto *group = new QButtonGroup(this);
    // Exclusive, so checking one button in setLingua releases the other two.
    group->setExclusive(true);
    auto makeLang = [&](QPushButton *&b, const char *name, const QString &caption) {
        b = new QPushButton(caption, body);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
        // Without focus, a click on a language leaves the cursor in the field being filled in.
        b->setFocusPolicy(Qt::NoFocus);
        group->addButton(b);
        langRow->addWidget(b);
    };
    makeLang(BotPt, "BotPt", QStringLiteral("PT"));
    makeLang(BotUk, "BotUk", QStringLiteral("UK"));
    makeLang(BotEs, "BotEs", QStringLiteral("ES"));
    BotPt->setToolTip(QStringLiteral("Português"));
    BotUk->setToolTip(QStringLiteral("Inglês"));
    BotEs->setToolTip(QStringLiteral("Espanhol"));
    root->addLayout(langRow);

    titleBand_ = new QWidget(body);
    titleBand_->setFixedHeight(34);
    // The title sits in no layout; a layout would put it back in place each time Timer1Timer moves
    // it.
    Label_Aplica = new QLabel(titleBand_);
    Label_Aplica->setObjectName(QStringLiteral("Label_Aplica"));
    Label_Aplica->move(posicao_, 2);
    root->addWidget(titleBand_);

    // Company.
    buildCompanyPanel(body, root);

    // Login fields.
    buildLoginPanel(body, root);

    Label_SemUtilizadores = new QLabel(body);
    Label_SemUtilizadores->setObjectName(QStringLiteral("Label_SemUtilizadores"));
    Label_SemUtilizadores->setWordWrap(true);
    Label_SemUtilizadores->setAlignment(Qt::AlignCenter);
    Label_SemUtilizadores->hide();
    root->addWidget(Label_SemUtilizadores);

    auto *buttons = new QHBoxLayout;
    BotOk = new QPushButton(body);
    BotOk->setObjectName(QStringLiteral("BotOk"));
    BotOk->setDefault(false);
    // None of the three buttons answers Enter by default. keyPressEvent decides instead, and lets
    // Enter sign in from the password field alone.
    BotOk->setAutoDefault(false);
    BotAlterarEmpresa = new QPushButton(body);
    BotAlterarEmpresa->setObjectName(QStringLiteral("BotAlterarEmpresa"));
    BotAlterarEmpresa->setAutoDefault(false);
    BitTerminar = new QPushButton(body);
    BitTerminar->setObjectName(QStringLiteral("BitTerminar"));
    BitTerminar->setAutoDefault(false);
    buttons->addWidget(BotOk);
    buttons->addWidget(BotAlterarEmpresa);
    buttons->addStretch();
    buttons->addWidget(BitTerminar);
    root->addLayout(buttons);
    root->addStretch();

    auto *footer = new QHBoxLayout;
    auto *version = new QLabel(QStringLiteral("Rudezo %1").arg(rz::schema::VersaoPrograma), body);
    version->setObjectName(QStringLiteral("maker"));
    footer->addWidget(version);
    footer->addStretch();
    makerLabel_ = new QLabel(body);
    makerLabel_->setObjectName(QStringLiteral("maker"));
    makerLabel_->setAlignment(Qt::AlignRight);
    footer->addWidget(makerLabel_);
    // With no web page in the settings the label stays empty and nothing is connected to it.
    const QString web = rz::settings().makerWebPage;
    if (!web.isEmpty()) {
        // The setting is escaped because it goes into an HTML attribute, where a quote or an angle
        // bracket would break the link.
        makerLabel_->setText(QStringLiteral("<a style=\"color:#7f8fa6\" href=\"%1\">%1</a>").arg(web.toHtmlEscaped()));
        makerLabel_->setTextFormat(Qt::RichText);
        connect(makerLabel_, &QLabel::linkActivated, this, [](const QString &link) {
            // Only a web page is opened from here, whatever the setting holds.
            const QUrl url = QUrl::fromUserInput(link.trimmed());
            // fromUserInput also turns a bare host name into an http address and a local path into
            // a file address; the scheme test lets the first through and drops the second.
            if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
                QDesktopServices::openUrl(url);
        });
    }
    root->addLayout(footer);

    connect(BotOk, &QPushButton::clicked, this, &LoginScreen::BotOkClick);
    connect(BitTerminar, &QPushButton::clicked, this, [this] { close(); });
    connect(BotAlterarEmpresa, &QPushButton::clicked, this, &LoginScreen::BotAlterarEmpresaClick);
    connect(BotPt, &QPushButton::clicked, this, &LoginScreen::BotPtClick);
    connect(BotUk, &QPushButton::clicked, this, &LoginScreen::BotUkClick);
    connect(BotEs, &QPushButton::clicked, this, &LoginScreen::BotEsClick);
    // Emitted when the user presses Enter in the date or leaves it after editing, so the session
    // can have the working date before the login itself.
    connect(Edit_Data, &QLineEdit::editingFinished, this, &LoginScreen::takeWorkingDate);
    skipChecksOnFocus(BitTerminar);

    Timer1 = new QTimer(this);
    // Four steps a second; Timer1Timer moves posicao_ by 4 at each. The timer is started by
    // FormActivate, not here.
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &LoginScreen::Timer1Timer);

    // A starting state until firstActivation reads the workstation's language. setChecked emits no
    // clicked signal, so session::LinguaActiva is left as it is.
    BotPt->setChecked(true);
    retranslate();
    // rect() starts at 0,0, so subtracting its centre from the screen's gives the top left corner
    // of a centred window. The available area leaves out the taskbar.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// The user's code, password and working date.
void LoginScreen::buildLoginPanel(QWidget *body, QVBoxLayout *root)
{
    auto *loginPanel = new QFrame(body);
    loginPanel->setObjectName(QStringLiteral("loginPanel"));
    auto *lp = new QGridLayout(loginPanel);
    lp->setContentsMargins(40, 16, 40, 16);
    lp->setHorizontalSpacing(14);
    lp->setVerticalSpacing(10);
    Label1 = new QLabel(loginPanel);
    Label3 = new QLabel(loginPanel);
    Label15 = new QLabel(loginPanel);
    Edit_Utilizador = new QLineEdit(loginPanel);
    Edit_Utilizador->setObjectName(QStringLiteral("Edit_Utilizador"));
    Edit_Utilizador->setMaxLength(15);
    Edit_Utilizador->setValidator(new rz::ui::UpperValidator(Edit_Utilizador));
    Edit_Password = new QLineEdit(loginPanel);
    Edit_Password->setObjectName(QStringLiteral("Edit_Password"));
    Edit_Password->setMaxLength(15);
    Edit_Password->setEchoMode(QLineEdit::Password);
    Edit_Password->setValidator(new rz::ui::UpperValidator(Edit_Password));
    Edit_Data = new rz::ui::DateField(loginPanel);
    Edit_Data->setObjectName(QStringLiteral("Edit_Data"));
    // FormActivate sets today's date again each time it runs to its end.
    Edit_Data->setDate(QDate::currentDate());
    lp->addWidget(Label1, 0, 0);
    lp->addWidget(Edit_Utilizador, 0, 1);
    lp->addWidget(Label3, 1, 0);
    lp->addWidget(Edit_Password, 1, 1);
    lp->addWidget(Label15, 2, 0);
    lp->addWidget(Edit_Data, 2, 1);
    lp->setColumnStretch(1, 1);
    root->addWidget(loginPanel);
}

// The company the programs work for: its name, address and logo.
void LoginScreen::buildCompanyPanel(QWidget *body, QVBoxLayout *root)
{
    auto *companyPanel = new QFrame(body);
    companyPanel->setObjectName(QStringLiteral("companyPanel"));
    auto *cp = new QGridLayout(companyPanel);
    cp->setContentsMargins(12, 10, 12, 10);
    cp->setVerticalSpacing(2);
    Label2 = new QLabel(companyPanel);
    Label2->setObjectName(QStringLiteral("Label2"));
    cp->addWidget(Label2, 0, 0, 1, 2);
    // The member pointer is taken by reference, so the helper both creates the label and fills in
    // the member.
    auto makeCompanyLabel = [&](QLabel *&l, const char *name) {
        l = new QLabel(companyPanel);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    };
    makeCompanyLabel(Label_EmpNome, "Label_EmpNome");
    // A long company name goes on to a second line rather than being cut.
    Label_EmpNome->setWordWrap(true);
    makeCompanyLabel(Label_EmpMorada1, "Label_EmpMorada1");
    makeCompanyLabel(Label_EmpMorada2, "Label_EmpMorada2");
    makeCompanyLabel(Label_CodPostal, "Label_CodPostal");
    makeCompanyLabel(Label_Localidade, "Label_Localidade");
    makeCompanyLabel(Label_Pais, "Label_Pais");
    cp->addWidget(Label_EmpNome, 1, 0, 1, 2);
    cp->addWidget(Label_EmpMorada1, 2, 0, 1, 2);
    cp->addWidget(Label_EmpMorada2, 3, 0, 1, 2);
    auto *town = new QHBoxLayout;
    town->setSpacing(8);
    // Kept at the width of its text, so that the town follows the postal code directly and takes
    // the rest of the row.
    Label_CodPostal->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    town->addWidget(Label_CodPostal);
    town->addWidget(Label_Localidade, 1);
    cp->addLayout(town, 4, 0, 1, 2);
    cp->addWidget(Label_Pais, 5, 0, 1, 2);
    ImageEmpr = new QLabel(companyPanel);
    ImageEmpr->setObjectName(QStringLiteral("ImageEmpr"));
    // A fixed frame of 150 x 70 pixels; ShowEmpresa scales the logo to fit inside it.
    ImageEmpr->setFixedSize(150, 70);
    ImageEmpr->setAlignment(Qt::AlignCenter);
    // Spans rows 0 to 5, the heading down to the country, in a column of its own. Another text row
    // added below needs a larger span if the logo is to stand beside it.
    cp->addWidget(ImageEmpr, 0, 2, 6, 1, Qt::AlignRight | Qt::AlignTop);
    cp->setColumnStretch(1, 1);
    root->addWidget(companyPanel);
}

LoginScreen::~LoginScreen() = default;

// Puts every translated text in the language now active. Run by the constructor, setLanguage,
// setLingua and a LanguageChange event, so a new text set here follows all of these.
void LoginScreen::retranslate()
{
    Label_Aplica->setText(tr("Gestão de Sócios"));
    // Outside a layout the label keeps its old size when its text changes: a longer title would be
    // cut, and Timer1Timer would work out its room from the wrong width.
    Label_Aplica->adjustSize();
    BotOk->setText(tr("Entrar"));
    BotOk->setToolTip(tr("Entrar na Aplicação"));
    Label1->setText(tr("Utilizador"));
    BitTerminar->setText(tr("&Terminar"));
    BitTerminar->setToolTip(tr("Sair da Aplicação"));
    Label2->setText(tr("Empresa : "));
    Label3->setText(tr("Palavra Passe"));
    Label15->setText(tr("Data"));
    BotAlterarEmpresa->setText(tr("Alterar"));
    BotAlterarEmpresa->setToolTip(tr("Alteração dados da Empresa"));
    // This text is also the warning shown by BotOkClick and BotAlterarEmpresaClick, which read it
    // back from the label.
    Label_SemUtilizadores->setText(
        tr("Ainda não existe nenhum utilizador: execute o programa \"morvath\" para criar o primeiro supervisor."));
    setWindowTitle(tr("Gestão de Rudezo"));
}

// The base class sees every change first. The test on Label_Aplica skips a language change that
// arrives before the constructor has made the title.
void LoginScreen::changeEvent(QEvent *e)
{
    rz::ui::Screen::changeEvent(e);
    if (e->type() == QEvent::LanguageChange && Label_Aplica)
        retranslate();
}

// Escape is used up here, as a dialog would otherwise close on it. Enter signs in on the same
// terms as a click: BotOk is disabled while an attempt is being held by the throttle, and testing
// it here keeps Enter from starting a second one.
void LoginScreen::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    // Enter in the password signs in, as "Entrar" does.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && QApplication::focusWidget() == Edit_Password
        && BotOk->isVisible() && BotOk->isEnabled()) {
        e->accept();
        BotOkClick();
        return;
    }
    rz::ui::Screen::keyPressEvent(e);
}

void LoginScreen::setLanguage()
{
    retranslate();
}

void LoginScreen::openDatasets()
{
    // The first activation runs once the form is on the screen, so that a message or the
    // company form it opens has the login form as its owner.
    QTimer::singleShot(0, this, [this] {
        // If another path has already run FormActivate, the queued call does nothing. The timer is
        // tied to this form, so the call is dropped if the form is destroyed first.
        if (contador_ == 0)
            FormActivate();
    });
}

// The title stops moving when the form closes its data; FormActivate starts the timer again.
void LoginScreen::closeDatasets()
{
    Timer1->stop();
    EMPRESAS->close();
}

// Ends the login for good with one message. ended_ is set before the message is shown, because the
// message box lets events run: a queued activation then returns at once instead of going on with a
// program that is ending.
void LoginScreen::endProgram(const QString &message, bool isError)
{
    ended_ = true;
    if (isError)
        rz::ui::Messages::error(this, message);
    else
        rz::ui::Messages::info(this, message);
    close();
}

// Brings the form to its ready state, on the first showing and after each return from the menu or
// the company form. Once ended_ is set it does nothing.
void LoginScreen::FormActivate()
{
    if (ended_)
        return;
    // The first activation looks at both databases before opening them (a new installation
    // creates them there); later ones check the connection first.
    if (contador_ > 0) {
        // The connection may have been lost while another window was open; asking for it here ends
        // the program with the database's message before any query is tried.
        try {
            db::Connections::get(QStringLiteral("DBGERAL1"));
        } catch (const db::DbError &e) {
            endProgram(e.message, true);
            return;
        }
    }
    // Counted before the first checks, so they run a single time even when they fail: the first
    // call goes from 0 to 1 and runs firstActivation, the second finds 1, tests the connection and
    // goes to 2.
    ++contador_;
    if (contador_ == 1 && !firstActivation())
        return;
    ShowEmpresa();
    // Starts the title again at the left. The direct call to Timer1Timer takes 17 to 21 and places
    // the label at once, without waiting for the first tick.
    posicao_ = 17;
    Timer1Timer();
    Timer1->start();
    // After the menu closes, the field shows today again, whatever date the last user worked with.
    // The session's date is set by takeWorkingDate or by the next login.
    Edit_Data->setDate(QDate::currentDate());
    updateUsersNotice();
    Edit_Utilizador->setFocus();
}

// Checks the workstation files, then opens the databases, then takes the language; the first
// failure stops the rest. False means that endProgram has already shown the message and closed the
// form, so the caller must just return.
bool LoginScreen::firstActivation()
{
    using startup::WorkstationFile;
    // Set before anything else here; BotOkClick later loads the user's grants for this application
    // code.
    session::CodAplicacao = QStringLiteral("RUDEZO");
    QString msg = startup::checkWorkstationFile(WorkstationFile::Computador);
    if (msg.isEmpty())
        msg = startup::checkWorkstationFile(WorkstationFile::TipoComputador);
    if (!msg.isEmpty()) {
        // An empty msg means both files passed. A workstation file problem is shown as
        // information, a database failure below as an error.
        endProgram(msg, false);
        return false;
    }
    try {
        CreateDataModules(updateErrorHandler(this));
    } catch (const db::DbError &e) {
        endProgram(e.message, true);
        return false;
    }
    // Filled by the check of the language file, then turned into the session's language number.
    QString lingua;
    msg = startup::checkWorkstationFile(WorkstationFile::Traducao, &lingua);
    if (!msg.isEmpty()) {
        endProgram(msg, false);
        return false;
    }
    session::LinguaActiva = startup::languageOfWorkstation(lingua);
    pressLanguageButton();
    return true;
}

// Reopens the company and shows it in the panel. When company 1 is not there yet, the company form
// opens first so that it can be entered, and the search is made again afterwards.
void LoginScreen::ShowEmpresa()
{
    try {
        if (!company::reopenAndSeek(*EMPRESAS)) {
            {
                // The inner block destroys the form before the dataset is reopened, so none of its
                // controls is still there when the rows change.
                CompanyScreen f(EMPRESAS, this);
                f.exec();
            }
            company::reopenAndSeek(*EMPRESAS);
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    // Must come before the logo is read below, as session::PathLogoEmpresa is taken from the
    // session. It also runs after a database error, once the message is closed.
    company::toSession(*EMPRESAS);
    Label_EmpNome->setText(EMPRESAS->value(QStringLiteral("NOME")).toString());
    Label_EmpMorada1->setText(EMPRESAS->value(QStringLiteral("MORADA1")).toString());
    Label_EmpMorada2->setText(EMPRESAS->value(QStringLiteral("MORADA2")).toString());
    Label_CodPostal->setText(EMPRESAS->value(QStringLiteral("CODPOSTAL")).toString());
    Label_Localidade->setText(EMPRESAS->value(QStringLiteral("LOCALIDADE")).toString());
    Label_Pais->setText(EMPRESAS->value(QStringLiteral("PAIS")).toString());
    // Clears the logo of the earlier showing; otherwise it would stay when the new path is empty,
    // missing or not an image.
    ImageEmpr->clear();
    const QString logo = session::PathLogoEmpresa;
    if (!logo.isEmpty() && QFileInfo(logo).isFile()) {
        QPixmap p(logo);
        // A file that is no readable image gives a null pixmap and leaves the panel without a
        // logo. Otherwise it is fitted whole into the frame: 600 x 140 pixels become 150 x 35.
        if (!p.isNull())
            ImageEmpr->setPixmap(p.scaled(ImageEmpr->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // Without a logo the company's texts take the whole width of the panel.
    ImageEmpr->setVisible(!ImageEmpr->pixmap().isNull());
}

// Shows the notice when the users table is empty. If the table can't be read, empty stays false
// and the notice is hidden, since a failed query doesn't prove that there are no users.
void LoginScreen::updateUsersNotice()
{
    bool empty = false;
    try {
        empty = login::usersEmpty();
    } catch (const db::DbError &) {
    }
    Label_SemUtilizadores->setVisible(empty);
}

// An invalid date leaves the session's earlier one in place; BotOkClick refuses to sign in until
// it is corrected.
void LoginScreen::takeWorkingDate()
{
    if (Edit_Data->date().isValid())
        session::setDataTrabalho(Edit_Data->date());
}

// Signs the user in and runs the menu. The cheap checks come first, so an empty users table or a
// bad date doesn't count as a password attempt. Every database call is inside the try block, and
// an error there leaves the user on the login form.
void LoginScreen::BotOkClick()
{
    using login::Result;
    try {
        if (login::usersEmpty()) {
            updateUsersNotice();
            rz::ui::Messages::beep();
            rz::ui::Messages::warning(this, Label_SemUtilizadores->text());
            return;
        }
        if (!Edit_Data->date().isValid()) {
            rz::ui::Messages::beep();
            rz::ui::Messages::warning(this, rz::ui::DateField::invalidMessage());
            Edit_Data->setFocus();
            return;
        }
        // The throttle and the user lookup get this same upper-case code, so ana and ANA count as
        // one user.
        session::UtilActual = Edit_Utilizador->text().toUpper();
        auto &throttle = PasswordThrottle::instance();
        // Disabled until beforeAttempt returns, which blocks both a second click and Enter in the
        // password. If a database error comes in between, the catch below enables it again.
        BotOk->setEnabled(false);
        throttle.beforeAttempt(session::UtilActual);
        BotOk->setEnabled(true);
        // If the form was closed in the meantime, the attempt ends before the password is looked
        // at, and is recorded neither as failed nor as passed.
        if (!isVisible())
            return;
        const Result r = login::ReadUtilizadores(session::UtilActual, Edit_Password->text());
        if (r != Result::Ok) {
            // An unknown user counts as a failed attempt just as a wrong password does.
            throttle.failed(session::UtilActual);
            rz::ui::Messages::beep();
            rz::ui::Messages::warning(this, r == Result::NoUser ? tr("Utilizador inexistente ...")
                                                                : tr("Palavra passe inválida ..."));
            return;
        }
        throttle.succeeded(session::UtilActual);
        // The grants are read again at every login: a right given or taken away in the users
        // program counts from the next login, not from the next start of the program.
        rights::loadGrants(session::CodAplicacao);
        // editingFinished doesn't come from a date field that nobody touched, so the date shown is
        // taken here in any case.
        session::setDataTrabalho(Edit_Data->date());
        login::CreateParamTmp();
    } catch (const db::DbError &e) {
        BotOk->setEnabled(true);
        rz::ui::Messages::error(this, e.message);
        return;
    }
    // The password is not left in the field while the menu runs and after it.
    Edit_Password->clear();
    // Returns when the menu has been closed; the login form stays alive behind it.
    runMenu();
    // Brings the pressed button and the texts back in line with session::LinguaActiva, in case it
    // changed while the menu ran.
    pressLanguageButton();
    FormActivate();
}

// A menuRunner that has been set takes the place of the real menu, so the login can be run without
// opening it.
void LoginScreen::runMenu()
{
    if (menuRunner) {
        menuRunner();
        return;
    }
    MainMenuScreen menu(this);
    menu.exec();
}

// Opens the company form. When company 1 is not found, the whole check is skipped and the form
// opens without a password, so that a new installation can enter its company before it has any
// user.
void LoginScreen::BotAlterarEmpresaClick()
{
    using login::SupervisorCheck;
    try {
        if (company::reopenAndSeek(*EMPRESAS)) {
            // Company 1 exists: only a supervisor may change it.
            if (login::usersEmpty()) {
                rz::ui::Messages::beep();
                rz::ui::Messages::warning(this, Label_SemUtilizadores->text());
                return;
            }
            // Kept in a local variable: proving to be a supervisor here doesn't sign anyone in,
            // and session::UtilActual is not touched.
            const QString util = Edit_Utilizador->text().toUpper();
            // Tested before the throttle, so an empty field doesn't count as a failed attempt.
            if (util.isEmpty() || Edit_Password->text().isEmpty()) {
                rz::ui::Messages::beep();
                rz::ui::Messages::warning(
                    this, tr("Indique o código e a palavra passe de um supervisor para alterar os dados da Empresa ..."));
                Edit_Utilizador->setFocus();
                return;
            }
            auto &throttle = PasswordThrottle::instance();
            // Same order as in BotOkClick: no second click during beforeAttempt, and nothing is
            // checked if the form has been closed by then.
            BotAlterarEmpresa->setEnabled(false);
            throttle.beforeAttempt(util);
            BotAlterarEmpresa->setEnabled(true);
            if (!isVisible())
                return;
            const SupervisorCheck c = login::checkSupervisor(util, Edit_Password->text());
            if (c == SupervisorCheck::NoUser || c == SupervisorCheck::BadPassword) {
                throttle.failed(util);
                rz::ui::Messages::beep();
                rz::ui::Messages::warning(this, c == SupervisorCheck::NoUser ? tr("Utilizador inexistente ...")
                                                                             : tr("Palavra passe inválida ..."));
                return;
            }
            throttle.succeeded(util);
            // The password was right, so the throttle has been told of a success; the user is
            // refused for lack of the supervisor right alone.
            if (c == SupervisorCheck::NotSupervisor) {
                rz::ui::Messages::beep();
                rz::ui::Messages::warning(this, tr("Só um supervisor pode alterar os dados da Empresa ..."));
                return;
            }
            // Cleared before the company form opens, so the supervisor's password doesn't wait in
            // the field for the next person.
            Edit_Password->clear();
        }
    } catch (const db::DbError &e) {
        BotAlterarEmpresa->setEnabled(true);
        rz::ui::Messages::error(this, e.message);
        return;
    }
    {
        // The block destroys the form before FormActivate goes on to reopen the dataset and show
        // the changed company.
        CompanyScreen f(EMPRESAS, this);
        f.exec();
    }
    FormActivate();
}

// The value returned by setLinguaActiva, not the one asked for, picks the button: 1 is UK, 2 is ES
// and the rest is PT. setChecked emits no clicked signal, so this doesn't call itself again.
void LoginScreen::setLingua(int lingua)
{
    lingua = session::setLinguaActiva(lingua);
    QPushButton *down = lingua == 1 ? BotUk : lingua == 2 ? BotEs : BotPt;
    down->setChecked(true);
    retranslate();
}

void LoginScreen::BotPtClick() { setLingua(0); }
void LoginScreen::BotUkClick() { setLingua(1); }
void LoginScreen::BotEsClick() { setLingua(2); }

// Goes through the same handlers as a real click, so button, session and texts change together. A
// language number other than 1 or 2 falls back to PT.
void LoginScreen::pressLanguageButton()
{
    switch (session::LinguaActiva) {
    case 1: BotUkClick(); break;
    case 2: BotEsClick(); break;
    default: BotPtClick(); break;
    }
}

// Moves the title one step to the right and back to the left at the end. posicao_ is a counter
// from 18 to limit, not a pixel position; it is scaled to the free width below.
void LoginScreen::Timer1Timer()
{
    posicao_ += 4;
    // As the position is scaled, the limit sets how long a pass takes and not how far the title
    // goes: from 18 to 366 in steps of 4 is about 22 seconds.
    const int limit = session::LinguaActiva == 1 ? 344 : session::LinguaActiva == 2 ? 362 : 366;
    if (posicao_ > limit)
        posicao_ = 18;
    // The title never runs off the form: the band is narrower than the original's.
    const int room = qMax(0, titleBand_->width() - Label_Aplica->width());
    // With limit 366 and 200 pixels of room, posicao_ 192 gives 174 * 200 / 348 = 100, the middle.
    // The product is taken before the division, as whole numbers would otherwise round to 0. A
    // title as wide as the band stays at the left.
    Label_Aplica->move(room > 0 ? (posicao_ - 18) * room / (limit - 18) : 0, 2);
}

} // namespace rz::shell
