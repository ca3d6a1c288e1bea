// The member file screen: the frame around its pages. It builds them, shows one, saves the edit
// under way when another page opens or the screen closes, starts an edit when a list is left and
// saves it when the list takes the focus back, and runs the fields' checks and look-ups.
#include "member_file.h"
#include "account_page.h"
#include "member_consultation.h"
#include "member_documents_page.h"
#include "member_family_page.h"
#include "member_history_page.h"
#include "member_identification_page.h"

#include "members/records/rules/file/member_file_reads.h"
#include "members/records/rules/file/member_history.h"
#include "members/tables/rules/params.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/form_codes.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::members {

using namespace memberfile;

MemberFileScreen::MemberFileScreen(QWidget *parent, bool readOnly)
    : ui::Screen(parent), readOnly_(readOnly), fields_(this, readOnly), checks_(this)
{
    setObjectName(readOnly ? QLatin1String(forms::memberFileView) : QString::fromLatin1(MemberFileScreen::formCode));
    resize(1100, 680);
    auto *top = new QVBoxLayout(this);
    head_ = new QHBoxLayout;
    top->addLayout(head_);
    nb_ = new QTabWidget(this);
    nb_->setObjectName(QStringLiteral("NB"));
    nb_->setFocusPolicy(Qt::NoFocus);
    top->addWidget(nb_, 1);
    buildPages();
    buildBottom(top);
    connect(nb_, &QTabWidget::currentChanged, this, &MemberFileScreen::pageChanged);
    addLookups();
    numberFields();
}

MemberFileScreen::~MemberFileScreen() = default;

// The look-ups of the code fields and of the member list: the first by Insert, the second by
// Ctrl+Insert, every one in the control's pop-up menu (right button, Menu key, Shift+F10). A
// field offers its look-ups while it can be typed in; the list, while no new member is typed.
void MemberFileScreen::addLookups()
{
    if (readOnly_)
        return;
    const auto searches = [this](const char *name, const QStringList &captions) {
        QLineEdit *e = fields_[QString::fromLatin1(name)];
        QList<ui::PopupEntry> entries;
        for (int i = 0; i < captions.size(); ++i) {
            ui::PopupEntry entry;
            entry.caption = captions.at(i);
            entry.run = [this, e, byName = i == 1] { lookupField(e, byName); };
            entry.offered = [e] { return e->isEnabled() && !e->isReadOnly(); };
            entries.append(entry);
        }
        ui::addSearches(e, entries);
    };
    searches("Edit_CodPostal", {tr("Localizar Código Postal"), tr("Procura Alfabética")});
    searches("Edit_Categoria", {tr("Localizar Categoria")});
    searches("Edit_ModoAdmissao", {tr("Localizar Modo de Admissão")});
    searches("Edit_AdmitidoPor", {tr("Localizar Sócio"), tr("Localizar por Nome")});
    searches("Edit_SitSituacao", {tr("Localizar Situação")});
    searches("Edit_SitPais", {tr("Localizar País")});
    QList<ui::PopupEntry> finds;
    for (const bool byName : {false, true}) {
        ui::PopupEntry entry;
        entry.caption = byName ? tr("Busca por Nome de Sócio") : tr("Busca por Nº de Sócio");
        entry.run = [this, byName] { identification_->findMember(byName); };
        entry.offered = [this] { return !identification_->inserting(); };
        finds.append(entry);
    }
    ui::addSearches(memberGrid(), finds);
}

void MemberFileScreen::buildPages()
{
    identification_ = new MemberIdentificationPage(*this, fields_, checks_, head_, this);
    nb_->addTab(identification_, tr(" Identificação "));
    // Tab and Enter go from the header's names on to the address: the member list, which saves
    // a new member when it takes the focus, comes before the number, never after the names.
    QWidget::setTabOrder(memberGrid(), fields_[QStringLiteral("Edit_Codigo")]);
    QWidget::setTabOrder(fields_[QStringLiteral("Edit_Codigo")], fields_[QStringLiteral("Edit_NomeSocio")]);
    QWidget::setTabOrder(fields_[QStringLiteral("Edit_NomeSocio")], fields_[QStringLiteral("Edit_ApelidoFamiliar")]);
    QWidget::setTabOrder(fields_[QStringLiteral("Edit_ApelidoFamiliar")], fields_[QStringLiteral("Edit_Morada")]);
    family_ = new MemberFamilyPage(*this, fields_, checks_, this);
    nb_->addTab(family_, tr("Agregado Familiar"));
    family_->grid()->installEventFilter(this);
    setFieldOrders();
    documents_ = new MemberDocumentsPage(*this, this);
    nb_->addTab(documents_, tr("Arquivo Documental"));
    history_ = new MemberHistoryPage(*this, fields_, this);
    nb_->addTab(history_, tr("Histórico de Alterações"));
    if (!readOnly_)
        nb_->addTab(new MemberAccountPage(this), tr("C/Corrente"));
}

void MemberFileScreen::setFieldOrders()
{
    // Enter goes through each page's fields in the order the form shows them (the date fields are
    // made ahead of their rows).
    const auto order = [this](std::initializer_list<const char *> names, QWidget *first, QWidget *last) {
        QList<QWidget *> fields;
        if (first)
            fields << first;
        for (const char *n : names)
            fields << fields_[QString::fromLatin1(n)];
        if (last)
            fields << last;
        setFieldOrder(fields);
    };
    order({"Edit_Morada", "Edit_Morada1", "Edit_CodPostal", "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail",
           "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4"},
          nullptr, identification_->findChild<QWidget *>(QStringLiteral("Edit_Observ")));
    order({"Edit_SitNome", "Edit_SitDataNasc", "Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitSexo",
           "Edit_SitNaturalDe", "Edit_SitPais", "Edit_SitBI", "Edit_SitNif", "Edit_SitSituacao", "Edit_SitDataSit", "Edit_Sit_DtLimite",
           "Edit_DtAdm", "Edit_SitObserv1", "Edit_SitObserv2", "Edit_SitObserv3"},
          family_->findChild<QWidget *>(QStringLiteral("Edit_SitTipo")), nullptr);
    if (!readOnly_) {
        // Enter on the last field of the identification ("Nº Antigo") saves the member as the
        // list does when it takes the focus back (Tab goes on to the notes, and from them to the
        // list); on the family page Enter on the last note saves the row as its grid does.
        endsOnEnter({fields_[QStringLiteral("DBEdit4")]}, [this] { memberGrid()->setFocus(Qt::TabFocusReason); });
        endsOnEnter({fields_[QStringLiteral("Edit_SitObserv3")]}, [this] { familyGrid()->setFocus(Qt::TabFocusReason); });
    }
}

void MemberFileScreen::buildBottom(QBoxLayout *into)
{
    auto *bottom = new QHBoxLayout;
    auto *legend = new QLabel(tr("Campos Obrigatórios"), this);
    legend->setAutoFillBackground(true);
    QPalette lp = legend->palette();
    lp.setColor(QPalette::Window, RequiredColour);
    legend->setPalette(lp);
    if (!readOnly_)
        bottom->addWidget(legend);
    bottom->addStretch();
    auto *botHistorico = button(this, QStringLiteral("BotHistorico"), tr("Histórico de Alterações"));
    bottom->addWidget(botHistorico);
    connect(botHistorico, &QPushButton::clicked, this, &MemberFileScreen::fieldHistory);
    auto *botProcurar = button(this, QStringLiteral("BotProcurar"), tr("Consultar Sócios"));
    auto *botTerminar = button(this, QStringLiteral("BitTerminar"), tr("Terminar"));
    botTerminar->setToolTip(tr("Écran Inicial"));
    if (!readOnly_)
        bottom->addWidget(botProcurar);
    else
        botProcurar->hide();
    bottom->addWidget(botTerminar);
    into->addLayout(bottom);
    connect(botProcurar, &QPushButton::clicked, this, &MemberFileScreen::openConsultation);
    connect(botTerminar, &QPushButton::clicked, this, &QDialog::reject);
}

void MemberFileScreen::numberFields()
{
    // Each numbered field names itself for the one-field history when it takes the focus.
    static const QList<QPair<const char *, int>> numbers{
        {"Edit_NomeSocio", 1}, {"Edit_ApelidoFamiliar", 2}, {"Edit_Morada", 3}, {"Edit_Morada1", 4},
        {"Edit_CodPostal", 5}, {"Edit_Telefone", 6}, {"Edit_Telemovel", 7}, {"Edit_Fax", 8}, {"Edit_EMail", 9},
        {"Edit_Categoria", 10}, {"Edit_ModoAdmissao", 11}, {"Edit_DataAdmissao", 12}, {"Edit_AdmitidoPor", 13},
        {"Edit_Cat_DtLimite", 14}, {"DBEdit4", 15}, {"Edit_SitNome", 21}, {"Edit_SitDataNasc", 22},
        {"Edit_SitProfissao", 23}, {"Edit_SitTelemovel", 24}, {"Edit_SitEMail", 25}, {"Edit_SitSexo", 26},
        {"Edit_SitNaturalDe", 27}, {"Edit_SitPais", 28}, {"Edit_SitBI", 29}, {"Edit_SitNif", 30},
        {"Edit_SitSituacao", 31}, {"Edit_SitDataSit", 32}, {"Edit_Sit_DtLimite", 33}};
    for (const auto &n : numbers)
        fields_[QString::fromLatin1(n.first)]->setProperty("rzHistField", n.second);
}

int MemberFileScreen::currentMember() const
{
    return identification_->currentMember();
}

void MemberFileScreen::showPage(int index)
{
    nb_->setCurrentIndex(index);
}

void MemberFileScreen::showIdentification()
{
    if (nb_->currentIndex() != 0) {
        QSignalBlocker b(nb_);
        nb_->setCurrentIndex(0);
    }
    identification_->setHeaderEnabled(true);
}

void MemberFileScreen::refreshMembers(int codigo)
{
    identification_->refreshMembers(codigo);
}

void MemberFileScreen::insertMember() { identification_->insertMember(); }
void MemberFileScreen::cancelMember() { identification_->cancelMember(); }
void MemberFileScreen::deleteMember() { identification_->deleteMember(); }
bool MemberFileScreen::goToMember(int codigo) { return identification_->goToMember(codigo); }
bool MemberFileScreen::inserting() const { return identification_->inserting(); }
void MemberFileScreen::insertFamilyRow() { family_->insertFamilyRow(); }
void MemberFileScreen::cancelFamilyRow() { family_->cancelFamilyRow(); }
void MemberFileScreen::locatePhoto() { family_->locatePhoto(); }
void MemberFileScreen::addSubject() { documents_->addSubject(); }
void MemberFileScreen::attachDocument() { documents_->attachDocument(); }
void MemberFileScreen::deleteSubject() { documents_->deleteSubject(); }
void MemberFileScreen::consultDocument() { documents_->consultDocument(); }
Dataset *MemberFileScreen::members() const { return identification_->members(); }
Dataset *MemberFileScreen::family() const { return family_->family(); }
Dataset *MemberFileScreen::subjects() const { return documents_->subjects(); }
Dataset *MemberFileScreen::pages() const { return documents_->pages(); }
Dataset *MemberFileScreen::history() const { return history_->history(); }
QTableView *MemberFileScreen::memberGrid() const { return identification_->grid(); }
QTableView *MemberFileScreen::familyGrid() const { return family_->grid(); }

void MemberFileScreen::setLanguage()
{
    setWindowTitle(readOnly_ ? tr("Consulta Ficha de Sócios") : tr("Abertura de Fichas de Sócios"));
}

void MemberFileScreen::readGrants()
{
    if (readOnly_)
        return;
    // The table buttons show for the users who may open those tables.
    const struct {
        const char *button, *program;
    } tables[] = {{"BotCategorias", "Categorias"}, {"BotModosAdmissao", "Modos de Admissao"}, {"BotCodPostal", "Codigos Postais"},
                  {"BotSituacao", "Situacao"}, {"BotPaises", "Paises"}};
    for (const auto &t : tables)
        findChild<QPushButton *>(QLatin1String(t.button))->setVisible(refMayOpen(QString::fromLatin1(t.program)));
    grant_ = rights::ReadAcessosUtil(QStringLiteral("Fichas de Socios"), QStringLiteral("Ficha de Socio"));
    identification_->setGrants(grant_);
    family_->setButtonsVisible(grant_.inserir, grant_.eliminar);
}

void MemberFileScreen::openDatasets()
{
    try {
        const QVariantMap params = MemberParams::params().load(db::club());
        if (!params.isEmpty()) {
            for (auto i = params.constBegin(); i != params.constEnd(); ++i)
                required_.insert(i.key(), i.value().toString().trimmed());
            family_->setBinifAge(required_.value(QStringLiteral("FILHOS_BINIF_ANOS")).toInt());
        }
        members()->open();
        if (readOnly_ && session::SocioConsulta > 0)
            members()->locate({QStringLiteral("CODIGO")}, {session::SocioConsulta});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    paintRequired();
    documents_->resetDate();
    identification_->setFieldsEnabled(false);
    family_->setRowFieldsEnabled(false);
    nb_->setCurrentIndex(0);
    identification_->showMember();
    memberGrid()->setFocus();
}

void MemberFileScreen::enableEvents()
{
    // The screen's own field checks run from eventFilter; the base's stay off.
    setFieldChecksEnabled(false);
}

void MemberFileScreen::closeDatasets()
{
    history_->close();
    documents_->close();
    family_->close();
    members()->close();
}

bool MemberFileScreen::canClose()
{
    // An edit under way is saved as returning to the list would; a refused save keeps the screen.
    if (readOnly_ || state_ != Editing)
        return true;
    if (identification_->editing())
        return identification_->save();
    if (family_->editing())
        return family_->saveRow();
    return true;
}

// A new member is saved before another page opens, as the list taking the focus back would save
// him, and the screen stays on the identification with him current; a refused check keeps what
// was typed, with its message, the field in the focus. The page opens at the next choice. The
// edits of the member or of a family row are saved before another page opens. False: the page
// stays as it was.
bool MemberFileScreen::saveBeforeLeaving(int index)
{
    if (readOnly_)
        return true;
    if (identification_->inserting() && index != 0) {
        QWidget *f = focusWidget();
        if (f && checks_.has(f) && !checks_.run(f)) {
            showIdentification();
            return false;
        }
        if (identification_->save())
            memberGrid()->setFocus();
        return false;
    }
    if (state_ == Editing && identification_->changing() && index != 0 && !identification_->save()) {
        QSignalBlocker b(nb_);
        nb_->setCurrentIndex(0);
        return false;
    }
    if (state_ == Editing && family_->editing() && index != 1 && !family_->saveRow()) {
        QSignalBlocker b(nb_);
        nb_->setCurrentIndex(1);
        return false;
    }
    return true;
}

void MemberFileScreen::pageChanged(int index)
{
    history_->close();
    if (!saveBeforeLeaving(index))
        return;
    // The number and names above the notebook are the identification's fields only.
    identification_->setHeaderEnabled(index == 0);
    try {
        if (index == 0) {
            state_ = Idle;
            identification_->showMember();
            // The list may hold the focus already (the tab hands it over): entering it counts.
            if (focusWidget() == memberGrid())
                identification_->save();
            else
                memberGrid()->setFocus();
        } else if (index == 1) {
            family_->open();
            if (focusWidget() == familyGrid())
                family_->saveRow();
            else
                familyGrid()->setFocus();
        } else if (index == 2) {
            documents_->open();
        } else if (index == 3) {
            history_->open();
        } else if (index == 4) {
            if (auto *account = findChild<MemberAccountPage *>())
                account->open(currentMember());
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Leaving a list starts the edit of its record, the list taking the focus back saves it, and a
// field left while editing runs its check.
void MemberFileScreen::focusMoved(QObject *o, QEvent *e)
{
    const auto reason = static_cast<QFocusEvent *>(e)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (o == memberGrid() && nb_->currentIndex() == 0) {
        if (e->type() == QEvent::FocusOut && !identification_->inserting())
            identification_->startEdit();
        else if (e->type() == QEvent::FocusIn)
            identification_->save();
    } else if (o == familyGrid() && nb_->currentIndex() == 1) {
        if (e->type() == QEvent::FocusOut)
            family_->startRowEdit();
        else
            family_->saveRow();
    } else if (e->type() == QEvent::FocusOut && state_ == Editing && !checks_.busy()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && checks_.has(w))
            checks_.runOnLeaving(w);
    }
}

bool MemberFileScreen::eventFilter(QObject *o, QEvent *e)
{
    static bool busy = false;
    if (!busy && !readOnly_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        busy = true;
        focusMoved(o, e);
        busy = false;
    }
    if (e->type() == QEvent::FocusIn) {
        // Each numbered field names itself for the one-field history.
        const int n = qobject_cast<QWidget *>(o) ? o->property("rzHistField").toInt() : 0;
        if (n > 0)
            histField_ = n;
    }
    if (e->type() == QEvent::KeyPress && !readOnly_ && (o == memberGrid() || o == familyGrid())) {
        // Enter on a list goes on to its record's first field: leaving the list starts the edit.
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            fields_[o == memberGrid() ? QStringLiteral("Edit_NomeSocio") : QStringLiteral("Edit_SitNome")]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

void MemberFileScreen::paintRequired()
{
    static const QList<QPair<const char *, const char *>> flags{
        {"SOC_NOMESOCIO", "Edit_NomeSocio"}, {"SOC_APELIDOFAMILIAR", "Edit_ApelidoFamiliar"},
        {"SOC_MORADA", "Edit_Morada"}, {"SOC_MORADA1", "Edit_Morada1"}, {"SOC_CODPOSTAL", "Edit_CodPostal"},
        {"SOC_TELEFONE", "Edit_Telefone"}, {"SOC_TELEMOVEL", "Edit_Telemovel"}, {"SOC_FAX", "Edit_Fax"},
        {"SOC_EMAIL", "Edit_EMail"}, {"SOC_CATEGORIA", "Edit_Categoria"}, {"SOC_MODOADMISSAO", "Edit_ModoAdmissao"},
        {"SOC_DATAADMISSAO", "Edit_DataAdmissao"}, {"SOC_ADMITIDOPOR", "Edit_AdmitidoPor"},
        {"SOCD_SITUACAO", "Edit_SitSituacao"}, {"SOCD_DATASIT", "Edit_SitDataSit"}, {"SOCD_NOME", "Edit_SitNome"},
        {"SOCD_DATANASC", "Edit_SitDataNasc"}, {"SOCD_PROFISSAO", "Edit_SitProfissao"},
        {"SOCD_TELEMOVEL", "Edit_SitTelemovel"}, {"SOCD_EMAIL", "Edit_SitEMail"}, {"SOCD_SEXO", "Edit_SitSexo"},
        {"SOCD_NATURALDE", "Edit_SitNaturalDe"}, {"SOCD_PAIS", "Edit_SitPais"}, {"SOCD_BINRO", "Edit_SitBI"},
        {"SOCD_NIF", "Edit_SitNif"}};
    for (const auto &f : flags) {
        QLineEdit *e = fields_[QString::fromLatin1(f.second)];
        const bool req = !readOnly_ && required_.value(QString::fromLatin1(f.first)) == QLatin1String("S");
        e->setProperty("rzFlagRequired", req);
        setRequired(e, req);
    }
}

void MemberFileScreen::openConsultation()
{
    MemberConsultationScreen c(this);
    c.exec();
}

// The history of the last numbered field that had the focus, on the identification or the family.
void MemberFileScreen::fieldHistory()
{
    const int page = nb_->currentIndex();
    if ((page != 0 && page != 1) || histField_ < 1 || histField_ > 33 || currentMember() == 0)
        return;
    MemberHistoryPage::showFieldHistory(this, currentMember(), MemberHistory::fieldTipo(histField_, family_->rowTipo(), family_->rowDetail()),
                                        histField_, fields_[QStringLiteral("Edit_ApelidoFamiliar")]->text());
}

void MemberFileScreen::lookupField(QWidget *w, bool byName)
{
    auto *e = qobject_cast<QLineEdit *>(w);
    if (!e || e->isReadOnly())
        return;
    const QString name = e->objectName();
    struct L {
        QString title, sql, key;
        QList<RefLookupColumn> cols;
        db::Params params;
    } l;
    const auto codes = [this](const QString &title, MemberCodes::Table t, const QString &key) {
        return L{title, MemberCodes::lookupSql(t), key, {{key, tr("Sigla")}, {QStringLiteral("DESIGNACAO"), tr("Designação")}}, {}};
    };
    if (name == QLatin1String("Edit_CodPostal"))
        l = {tr("Localizar Código Postal"), MemberCodes::postalLookupSql(byName), QStringLiteral("CODPOSTAL"),
             {{QStringLiteral("CODPOSTAL"), tr("Código Postal")}, {QStringLiteral("LOCALIDADE"), tr("Localidade")}}, {}};
    else if (name == QLatin1String("Edit_Categoria"))
        l = codes(tr("Localizar Categoria"), MemberCodes::Table::Category, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_ModoAdmissao"))
        l = codes(tr("Localizar Modo de Admissão"), MemberCodes::Table::AdmissionMode, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_SitSituacao"))
        l = codes(tr("Localizar Situação"), MemberCodes::Table::Situation, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_SitPais"))
        l = codes(tr("Localizar País"), MemberCodes::Table::Country, QStringLiteral("SIGLA_NIF"));
    else if (name == QLatin1String("Edit_AdmitidoPor")) {
        // Every member but the one being edited.
        l = {byName ? tr("Localizar por Nome") : tr("Localizar Sócio"), filereads::proposerLookupSql(byName),
             QStringLiteral("CODIGO"), {{QStringLiteral("CODIGO"), tr("Sócio Nº")}, {QStringLiteral("NOMESOCIO"), tr("Nome")}},
             {{QStringLiteral(":WCODIGO"), currentMember()}}};
    } else {
        return;
    }
    const auto chosen = refLookup(this, l.title, l.sql, l.cols, l.params);
    if (!chosen)
        return;
    e->setText(chosen->value(l.key).toString().trimmed());
    identification_->showLookups();
}


} // namespace rz::members
