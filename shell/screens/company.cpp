/*
 * Shows and edits the record of company 1, with a logo preview and a title that drifts across its
 * band. The constructor only builds the form; openDatasets() must follow to find or create the
 * row, fill the boxes and start the title's timer. From then on the boxes hold the working values:
 * loadControls() fills them from the dataset and controlValues() gathers them for the save. The
 * path and the two size boxes drive the preview. Database errors on opening and saving are caught
 * and shown over the screen.
 */
#include "company.h"
#include "company_print.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/ui/messages.h"
#include "shell/rules/company.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::shell {

namespace {
// The # rules match object names, so a widget whose setObjectName text changes loses its style.
// Edit_NomeSocial stays white on focus because a rule with a name outranks the general
// QLineEdit:focus one.
const char *kStyle = R"(
QLabel#Label_Aplica { color: #0b3d91; font-size: 18px; font-weight: bold; }
QLineEdit:focus, QSpinBox:focus { background: #ffff00; }
QLineEdit#Edit_NomeSocial:focus { background: #ffffff; }
QLabel#ImageEmpr { border: 1px dashed #9a9a9a; background: #ffffff; }
)";
} // namespace

// Keeps the dataset pointer without reading it. Captions are set by retranslate() at the very end,
// because it writes to every label and button and they must all exist by then.
CompanyScreen::CompanyScreen(Dataset *empresas, QWidget *parent) : rz::ui::Screen(parent), EMPRESAS(empresas)
{
    setObjectName(QLatin1String(formCode));
    setStyleSheet(QString::fromLatin1(kStyle));
    auto *root = new QVBoxLayout(this);

    titleBand_ = new QWidget(this);
    titleBand_->setFixedHeight(30);
    Label_Aplica = new QLabel(titleBand_);
    Label_Aplica->setObjectName(QStringLiteral("Label_Aplica"));
    Label_Aplica->move(posicao_, 2);
    root->addWidget(titleBand_);

    // Each box takes no more than its column holds, so that nothing typed is cut at the save.
    auto edit = [this](QLineEdit *&e, const char *name, const char *column) {
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        // A width of zero or less leaves the box at Qt's own limit.
        if (const int w = company::columnWidth(QLatin1String(column)); w > 0)
            e->setMaxLength(w);
    };
    edit(Edit_Nome, "Edit_Nome", "NOME");
    edit(Edit_Morada1, "Edit_Morada1", "MORADA1");
    edit(Edit_Morada2, "Edit_Morada2", "MORADA2");
    edit(Edit_NomeSocial, "Edit_NomeSocial", "NOME_SOCIAL");
    edit(Edit_CodPostal, "Edit_CodPostal", "CODPOSTAL");
    edit(Edit_Localidade, "Edit_Localidade", "LOCALIDADE");
    edit(Edit_Pais, "Edit_Pais", "PAIS");
    edit(Edit_Nif, "Edit_Nif", "NIF");
    edit(Edit_Telefone, "Edit_Telefone", "TELEFONE");
    edit(Edit_Fax, "Edit_Fax", "TELFAX");
    edit(Edit_EMail, "Edit_EMail", "EMAIL");
    edit(Edit_WebPage, "Edit_WebPage", "WEBPAGE");
    edit(Edit_PathFotosLogo, "Edit_PathFotosLogo", "PATHFOTOSLOGO");

    auto label = [this](QLabel *&l) { l = new QLabel(this); };
    for (QLabel **l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10,
                       &Label11, &Label12, &Label13})
        label(*l);

    auto *g = new QGridLayout;
    int r = 0;
    // A row of the form: its caption (none for a second line) and its box over `span` columns.
    auto row = [&](QLabel *caption, QWidget *box, int span) {
        if (caption)
            g->addWidget(caption, r, 0);
        // The row counter moves on here, after the box is placed, so caption and box share a row.
        // A null caption leaves column 0 empty, as for the second address line.
        g->addWidget(box, r++, 1, 1, span);
    };
    row(Label1, Edit_Nome, 3);
    row(Label9, Edit_Morada1, 3);
    row(nullptr, Edit_Morada2, 3);
    row(Label12, Edit_NomeSocial, 3);
    // Postal code and town share row 4, after the four rows above, so r advances only with the
    // town's box.
    g->addWidget(Label3, r, 0);
    Edit_CodPostal->setFixedWidth(90);
    g->addWidget(Edit_CodPostal, r, 1);
    g->addWidget(Edit_Localidade, r++, 2, 1, 2);
    row(Label2, Edit_Pais, 3);
    row(Label4, Edit_Nif, 2);
    row(Label5, Edit_Telefone, 2);
    row(Label6, Edit_Fax, 2);
    row(Label7, Edit_EMail, 3);
    row(Label8, Edit_WebPage, 3);
    g->setColumnStretch(3, 1);
    root->addLayout(g);

    NBOrcam = new QTabWidget(this);
    NBOrcam->setObjectName(QStringLiteral("NBOrcam"));
    auto *page = new QWidget(NBOrcam);
    auto *pg = new QGridLayout(page);
    BitLocalizar = new QPushButton(QStringLiteral("..."), page);
    BitLocalizar->setObjectName(QStringLiteral("BitLocalizar"));
    // In a dialog, an auto-default button can be pressed by Enter typed in another box; the
    // buttons below are set the same way.
    BitLocalizar->setAutoDefault(false);
    Edit_LogoComprim = new QSpinBox(page);
    Edit_LogoComprim->setObjectName(QStringLiteral("Edit_LogoComprim"));
    Edit_LogoComprim->setRange(150, 340);
    Edit_LogoComprim->setValue(150);
    Edit_LogoLargura = new QSpinBox(page);
    Edit_LogoLargura->setObjectName(QStringLiteral("Edit_LogoLargura"));
    Edit_LogoLargura->setRange(60, 145);
    Edit_LogoLargura->setValue(60);
    ImageEmpr = new QLabel(page);
    ImageEmpr->setObjectName(QStringLiteral("ImageEmpr"));
    // The picture is stretched to the label's size without keeping its proportions, so the two
    // size boxes alone decide its shape.
    ImageEmpr->setScaledContents(true);
    ImageEmpr->setFixedSize(150, 60);
    pg->addWidget(Label13, 0, 0);
    pg->addWidget(Edit_PathFotosLogo, 0, 1, 1, 2);
    pg->addWidget(BitLocalizar, 0, 3);
    pg->addWidget(Label10, 1, 0);
    pg->addWidget(Edit_LogoComprim, 1, 1);
    pg->addWidget(Label11, 2, 0);
    pg->addWidget(Edit_LogoLargura, 2, 1);
    // The picture spans rows 1 to 3, and row 3 takes the spare height, so a taller logo does not
    // push the two size boxes apart.
    pg->addWidget(ImageEmpr, 1, 2, 3, 2, Qt::AlignLeft | Qt::AlignTop);
    pg->setRowStretch(3, 1);
    // The path takes the width; the button beside it only what it needs.
    BitLocalizar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pg->setColumnStretch(2, 1);
    page->setMinimumHeight(170);
    NBOrcam->addTab(page, QStringLiteral("Logotipo"));
    root->addWidget(NBOrcam);

    auto *buttons = new QHBoxLayout;
    BotGravar = new QPushButton(this);
    BitPrint = new QPushButton(this);
    BitTerminar = new QPushButton(this);
    for (QPushButton *b : {BotGravar, BitPrint, BitTerminar})
        b->setAutoDefault(false);
    BotGravar->setObjectName(QStringLiteral("BotGravar"));
    BitPrint->setObjectName(QStringLiteral("BitPrint"));
    BitTerminar->setObjectName(QStringLiteral("BitTerminar"));
    buttons->addWidget(BotGravar);
    buttons->addWidget(BitPrint);
    buttons->addStretch();
    buttons->addWidget(BitTerminar);
    root->addLayout(buttons);
    skipChecksOnFocus(BitTerminar);

    connect(BotGravar, &QPushButton::clicked, this, &CompanyScreen::BotGravarClick);
    connect(BitPrint, &QPushButton::clicked, this, &CompanyScreen::BitPrintClick);
    connect(BitTerminar, &QPushButton::clicked, this, [this] { close(); });
    connect(BitLocalizar, &QPushButton::clicked, this, &CompanyScreen::BitLocalizarClick);
    // Connected after the first values are set, so building the form triggers no resize; the
    // label's fixed 150 by 60 matches those values. resizeLogo() ignores the number in the signal
    // and reads both boxes, so either may change first.
    connect(Edit_LogoComprim, &QSpinBox::valueChanged, this, &CompanyScreen::resizeLogo);
    connect(Edit_LogoLargura, &QSpinBox::valueChanged, this, &CompanyScreen::resizeLogo);

    Timer1 = new QTimer(this);
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &CompanyScreen::Timer1Timer);
    resize(620, 600);
    retranslate();
}

void CompanyScreen::retranslate()
{
    setWindowTitle(tr("Alteração dados da Empresa"));
    Label1->setText(tr("Nome da Empresa : "));
    Label_Aplica->setText(tr("Gestão de Sócios"));
    // The title is placed by move() and not by a layout, so it must be resized to its new text
    // here; Timer1Timer() relies on its width.
    Label_Aplica->adjustSize();
    Label2->setText(tr("País : "));
    Label3->setText(tr("C.Postal / Localid.: "));
    Label4->setText(tr("Nº Indent. Fiscal : "));
    Label5->setText(tr("Telefone : "));
    Label6->setText(tr("Fax : "));
    Label7->setText(tr("EMail : "));
    Label8->setText(tr("Web Page : "));
    Label9->setText(QStringLiteral("Morada :"));
    Label10->setText(tr("Comprimento : "));
    Label11->setText(tr("Altura : "));
    Label12->setText(QStringLiteral("Denominação Social : "));
    Label13->setText(QStringLiteral("Logo :"));
    BotGravar->setText(tr("&Gravar"));
    BotGravar->setToolTip(QStringLiteral("Gravar"));
    BitPrint->setText(tr("Im&primir"));
    BitPrint->setToolTip(QStringLiteral("Imprimir"));
    BitTerminar->setText(tr("&Terminar"));
    BitTerminar->setToolTip(QStringLiteral("Sair da Aplicação"));
    BitLocalizar->setToolTip(QStringLiteral("Localizar Logotipo"));
}

void CompanyScreen::changeEvent(QEvent *e)
{
    rz::ui::Screen::changeEvent(e);
    // retranslate() writes through the labels without checking them, hence the test for a change
    // that comes before they are made.
    if (e->type() == QEvent::LanguageChange && Label1)
        retranslate();
}

void CompanyScreen::setLanguage()
{
    retranslate();
    // The title starts again from the left. The direct call below adds one step, so it stands at 9
    // at once without waiting for the timer.
    posicao_ = 5;
    Timer1Timer();
}

void CompanyScreen::openDatasets()
{
    try {
        // A dataset already open that finds company 1 is used as it stands. Otherwise it is
        // reopened and searched, and the row is created only when that search fails too.
        if (!EMPRESAS->isOpen() || !EMPRESAS->locate({QStringLiteral("EMPNRO")}, {1})) {
            if (!company::reopenAndSeek(*EMPRESAS))
                company::createCompany1(*EMPRESAS);
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    // Runs after a database error as well, so the screen still opens. The boxes must be filled
    // before ShowLogotipo(), which takes the path from its box and not from the dataset.
    loadControls();
    ShowLogotipo();
    Timer1->start();
    Edit_Nome->setFocus();
}

void CompanyScreen::loadControls()
{
    auto text = [this](const char *col) { return EMPRESAS->value(QLatin1String(col)).toString(); };
    Edit_Nome->setText(text("NOME"));
    Edit_Morada1->setText(text("MORADA1"));
    Edit_Morada2->setText(text("MORADA2"));
    Edit_NomeSocial->setText(text("NOME_SOCIAL"));
    Edit_CodPostal->setText(text("CODPOSTAL"));
    Edit_Localidade->setText(text("LOCALIDADE"));
    Edit_Pais->setText(text("PAIS"));
    Edit_Nif->setText(text("NIF"));
    Edit_Telefone->setText(text("TELEFONE"));
    Edit_Fax->setText(text("TELFAX"));
    Edit_EMail->setText(text("EMAIL"));
    Edit_WebPage->setText(text("WEBPAGE"));
    Edit_PathFotosLogo->setText(text("PATHFOTOSLOGO"));
    // The spin boxes clamp what they are given: a null size reads as 0 and shows as 150 by 60, and
    // 400 by 200 shows as 340 by 145. The next save is handed the clamped numbers.
    Edit_LogoComprim->setValue(EMPRESAS->value(QStringLiteral("LOGOCOMPRIM")).toInt());
    Edit_LogoLargura->setValue(EMPRESAS->value(QStringLiteral("LOGOLARGURA")).toInt());
}

QVariantMap CompanyScreen::controlValues() const
{
    // The keys are column names and must pair with those in loadControls(). A field added there
    // but not here would be shown and never handed to the save.
    return {{QStringLiteral("NOME"), Edit_Nome->text()},
            {QStringLiteral("MORADA1"), Edit_Morada1->text()},
            {QStringLiteral("MORADA2"), Edit_Morada2->text()},
            {QStringLiteral("NOME_SOCIAL"), Edit_NomeSocial->text()},
            {QStringLiteral("CODPOSTAL"), Edit_CodPostal->text()},
            {QStringLiteral("LOCALIDADE"), Edit_Localidade->text()},
            {QStringLiteral("PAIS"), Edit_Pais->text()},
            {QStringLiteral("NIF"), Edit_Nif->text()},
            {QStringLiteral("TELEFONE"), Edit_Telefone->text()},
            {QStringLiteral("TELFAX"), Edit_Fax->text()},
            {QStringLiteral("EMAIL"), Edit_EMail->text()},
            {QStringLiteral("WEBPAGE"), Edit_WebPage->text()},
            {QStringLiteral("PATHFOTOSLOGO"), Edit_PathFotosLogo->text()},
            {QStringLiteral("LOGOCOMPRIM"), Edit_LogoComprim->value()},
            {QStringLiteral("LOGOLARGURA"), Edit_LogoLargura->value()}};
}

void CompanyScreen::BotGravarClick()
{
    if (!rz::ui::Messages::ask(this, tr("Gravação !!! Confirma ?"), rz::ui::Messages::Enter::Yes))
        return;
    try {
        company::saveCompany(*EMPRESAS, controlValues());
    } catch (const db::DbError &e) {
        // The screen stays open with the typed values still in the boxes, so the save can be tried
        // again.
        rz::ui::Messages::error(this, e.message);
    }
}

void CompanyScreen::BitPrintClick()
{
    printCompanyRecord(this, EMPRESAS);
}

void CompanyScreen::BitLocalizarClick()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QStringLiteral("Localizar Logotipo"),
                                                            rz::settings().folderRoot,
                                                            QStringLiteral("All Files (*.Jpg *.jpg *.JPG)"));
    // The dialog allows several files, but only the first is used. Cancelling gives an empty list
    // and leaves the logo as it was.
    if (!files.isEmpty())
        takeLogo(files.first());
    Edit_PathFotosLogo->setFocus();
}

bool CompanyScreen::takeLogo(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    // A path cut to the column's width would name no file: refused, the logo kept.
    if (path.size() > Edit_PathFotosLogo->maxLength()) {
        rz::ui::Messages::beep();
        rz::ui::Messages::error(this, tr("O caminho do logotipo tem mais de %1 caracteres: copie o ficheiro para "
                                         "uma pasta de caminho mais curto ...")
                                          .arg(Edit_PathFotosLogo->maxLength()));
        return false;
    }
    Edit_PathFotosLogo->setText(path);
    // With no current row only the box takes the path, and controlValues() still carries it to the
    // save.
    if (EMPRESAS->current() >= 0)
        EMPRESAS->setValue(QStringLiteral("PATHFOTOSLOGO"), path);
    ShowLogotipo();
    return true;
}

void CompanyScreen::ShowLogotipo()
{
    // Cleared first, so an empty path or a missing file leaves an empty frame and not the previous
    // logo.
    ImageEmpr->clear();
    const QString path = Edit_PathFotosLogo->text();
    if (!path.isEmpty() && QFileInfo(path).isFile())
        ImageEmpr->setPixmap(QPixmap(path));
    resizeLogo();
}

void CompanyScreen::resizeLogo()
{
    ImageEmpr->setFixedSize(Edit_LogoComprim->value(), Edit_LogoLargura->value());
}

void CompanyScreen::Timer1Timer()
{
    posicao_ += 4;
    const int l = session::LinguaActiva;
    // Counting from 5 in steps of 4, the last position before going back to 5 is 245 for language
    // 0, 221 for language 1 and 237 for language 2, where 241 is already past the limit.
    if ((l == 0 && posicao_ > 245) || (l == 1 && posicao_ > 221) || (l == 2 && posicao_ >= 240))
        posicao_ = 5;
    // Keeps the whole title inside the band: with a band of 300 and a title of 180 it rests at 120
    // while posicao_ counts on to its limit. A band narrower than the title gives 0, never a
    // negative position.
    Label_Aplica->move(qMin(posicao_, qMax(0, titleBand_->width() - Label_Aplica->width())), 2);
}

} // namespace rz::shell
