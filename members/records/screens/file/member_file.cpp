// The member file screen: its construction, life cycle, pages, and the focus moves that start an
// edit when a grid is left and save it when the grid takes the focus back; the field checks'
// plumbing. Each page's own work is in its file beside this one.
#include "member_file.h"
#include "account_page.h"
#include "member_file_parts.h"

#include "members/records/rules/file/member_file_reads.h"
#include "members/tables/rules/params.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace rz::members {

namespace memberfile {

QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);   // a button never takes the focus from the record it acts on
    return b;
}

QString text(const QVariant &v)
{
    return ui::DatasetModel::displayText(v);
}

QDate asDate(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace memberfile

using namespace memberfile;

MemberFileScreen::MemberFileScreen(QWidget *parent, bool readOnly) : ui::Screen(parent), readOnly_(readOnly)
{
    setObjectName(readOnly ? QLatin1String(forms::memberFileView) : QString::fromLatin1(MemberFileScreen::formCode));
    resize(1100, 680);
    socios_ = filereads::membersDataset(this);
    det_ = filereads::familyDataset(this);
    docs_ = filereads::subjectsDataset(this);
    pages_ = filereads::pagesDataset(this);
    hist_ = filereads::historyDataset(this);

    auto *top = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(tr("Sócio Nº"), this));
    head->addWidget(edit(QStringLiteral("Edit_Codigo"), 7));
    edits_.value(QStringLiteral("Edit_Codigo"))->setMaximumWidth(90);
    head->addWidget(edit(QStringLiteral("Edit_NomeSocio"), 70), 3);
    head->addWidget(new QLabel(tr("Nome Família"), this));
    head->addWidget(edit(QStringLiteral("Edit_ApelidoFamiliar"), 25), 1);
    labelActivo_ = new QLabel(this);
    labelActivo_->setObjectName(QStringLiteral("label_activo"));
    labelSuspenso_ = new QLabel(this);
    labelSuspenso_->setObjectName(QStringLiteral("Label_Suspenso"));
    labelSuspenso_->setStyleSheet(QStringLiteral("color: red"));
    head->addWidget(labelActivo_);
    head->addWidget(labelSuspenso_);
    top->addLayout(head);

    nb_ = new QTabWidget(this);
    nb_->setObjectName(QStringLiteral("NB"));
    nb_->setFocusPolicy(Qt::NoFocus);
    top->addWidget(nb_, 1);
    auto *p0 = new QWidget;
    auto *p1 = new QWidget;
    auto *p2 = new QWidget;
    auto *p3 = new QWidget;
    auto *p4 = new QWidget;
    nb_->addTab(p0, tr(" Identificação "));
    nb_->addTab(p1, tr("Agregado Familiar"));
    nb_->addTab(p2, tr("Arquivo Documental"));
    nb_->addTab(p3, tr("Histórico de Alterações"));
    if (!readOnly_)
        nb_->addTab(p4, tr("C/Corrente"));
    else
        delete p4;
    buildIdentification(p0);
    // Tab and Enter go from the header's names on to the address: the member list, which saves
    // a new member when it takes the focus, comes before the number, never after the names.
    QWidget::setTabOrder(grid1_, edits_.value(QStringLiteral("Edit_Codigo")));
    QWidget::setTabOrder(edits_.value(QStringLiteral("Edit_Codigo")), edits_.value(QStringLiteral("Edit_NomeSocio")));
    QWidget::setTabOrder(edits_.value(QStringLiteral("Edit_NomeSocio")), edits_.value(QStringLiteral("Edit_ApelidoFamiliar")));
    QWidget::setTabOrder(edits_.value(QStringLiteral("Edit_ApelidoFamiliar")), edits_.value(QStringLiteral("Edit_Morada")));
    buildFamily(p1);
    // Enter goes through each page's fields in the order the form shows them (the date fields are
    // made ahead of their rows).
    const auto order = [this](std::initializer_list<const char *> names, QWidget *first, QWidget *last) {
        QList<QWidget *> fields;
        if (first)
            fields << first;
        for (const char *n : names)
            fields << edits_.value(QString::fromLatin1(n));
        if (last)
            fields << last;
        setFieldOrder(fields);
    };
    order({"Edit_Morada", "Edit_Morada1", "Edit_CodPostal", "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail",
           "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4"},
          nullptr, observ_);
    order({"Edit_SitNome", "Edit_SitDataNasc", "Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitSexo",
           "Edit_SitNaturalDe", "Edit_SitPais", "Edit_SitBI", "Edit_SitNif", "Edit_SitSituacao", "Edit_SitDataSit", "Edit_Sit_DtLimite",
           "Edit_DtAdm", "Edit_SitObserv1", "Edit_SitObserv2", "Edit_SitObserv3"},
          sitTipo_, nullptr);
    if (!readOnly_) {
        // Enter on the last field of the identification ("Nº Antigo") saves the member as the
        // list does when it takes the focus back (Tab goes on to the notes, and from them to the
        // list); on the family page Enter on the last note saves the row as its grid does.
        endsOnEnter({edits_.value(QStringLiteral("DBEdit4"))}, [this] { grid1_->setFocus(Qt::TabFocusReason); });
        endsOnEnter({edits_.value(QStringLiteral("Edit_SitObserv3"))}, [this] { grid2_->setFocus(Qt::TabFocusReason); });
    }
    buildDocuments(p2);
    buildHistory(p3);
    if (!readOnly_) {
        auto *l = new QVBoxLayout(p4);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new MemberAccountPage(p4));
    }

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
    top->addLayout(bottom);
    connect(botProcurar, &QPushButton::clicked, this, &MemberFileScreen::openConsultation);
    connect(botTerminar, &QPushButton::clicked, this, &QDialog::reject);
    connect(nb_, &QTabWidget::currentChanged, this, &MemberFileScreen::pageChanged);
    connect(socios_, &Dataset::currentChanged, this, [this] { if (!inserting_) showMember(); });
    connect(det_, &Dataset::currentChanged, this, [this] { if (!rowInserting_) showRow(); });
    connect(docs_, &Dataset::currentChanged, this, [this] {
        filereads::openPages(*pages_, currentMember(),
                             docs_->current() >= 0 ? docs_->value(QStringLiteral("ASSUNTO")).toString() : QString());
    });
    connect(hist_, &Dataset::currentChanged, this, [this] {
        const bool has = hist_->current() >= 0;
        justif_->setText(has ? hist_->value(QStringLiteral("JUSTIFICACAO")).toString() : QString());
        justifData_->setText(has ? hist_->value(QStringLiteral("DATAJUSTIFICACAO")).toString() : QString());
        justifUtil_->setText(has ? hist_->value(QStringLiteral("UTILJUSTIFICACAO")).toString() : QString());
    });
    addMemberChecks();
    addFamilyChecks();
    for (const char *n : {"Edit_CodPostal", "Edit_Categoria", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_SitSituacao",
                          "Edit_SitPais"})
        edits_.value(QString::fromLatin1(n))->setProperty("rzLookup", true);
    static const QList<QPair<const char *, int>> numbers{
        {"Edit_NomeSocio", 1}, {"Edit_ApelidoFamiliar", 2}, {"Edit_Morada", 3}, {"Edit_Morada1", 4},
        {"Edit_CodPostal", 5}, {"Edit_Telefone", 6}, {"Edit_Telemovel", 7}, {"Edit_Fax", 8}, {"Edit_EMail", 9},
        {"Edit_Categoria", 10}, {"Edit_ModoAdmissao", 11}, {"Edit_DataAdmissao", 12}, {"Edit_AdmitidoPor", 13},
        {"Edit_Cat_DtLimite", 14}, {"DBEdit4", 15}, {"Edit_SitNome", 21}, {"Edit_SitDataNasc", 22},
        {"Edit_SitProfissao", 23}, {"Edit_SitTelemovel", 24}, {"Edit_SitEMail", 25}, {"Edit_SitSexo", 26},
        {"Edit_SitNaturalDe", 27}, {"Edit_SitPais", 28}, {"Edit_SitBI", 29}, {"Edit_SitNif", 30},
        {"Edit_SitSituacao", 31}, {"Edit_SitDataSit", 32}, {"Edit_Sit_DtLimite", 33}};
    for (const auto &n : numbers)
        edits_.value(QString::fromLatin1(n.first))->setProperty("rzHistField", n.second);
}

MemberFileScreen::~MemberFileScreen() = default;

QLineEdit *MemberFileScreen::edit(const QString &name, int maxLength)
{
    auto *e = new QLineEdit(this);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->installEventFilter(this);
    edits_.insert(name, e);
    if (readOnly_)
        e->setReadOnly(true);
    return e;
}

QLineEdit *MemberFileScreen::field(const QString &name) const
{
    return edits_.value(name);
}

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
    for (QPushButton *b : {botInserir_, botCancelar_, botSitInserir_, botSitCancelar_})
        b->setVisible(grant_.inserir);
    for (QPushButton *b : {botDelete_, botSitDelete_})
        b->setVisible(grant_.eliminar);
    botPrint_->setVisible(grant_.imprimir);
}

void MemberFileScreen::openDatasets()
{
    try {
        const QVariantMap params = MemberParams::params().load(db::club());
        if (!params.isEmpty()) {
            for (auto i = params.constBegin(); i != params.constEnd(); ++i)
                required_.insert(i.key(), i.value().toString().trimmed());
            binifAge_ = required_.value(QStringLiteral("FILHOS_BINIF_ANOS")).toInt();
        }
        socios_->open();
        if (readOnly_ && session::SocioConsulta > 0)
            socios_->locate({QStringLiteral("CODIGO")}, {session::SocioConsulta});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    paintRequired();
    dataDoc_->setDate(session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
    setMemberFieldsEnabled(false);
    setRowFieldsEnabled(false);
    nb_->setCurrentIndex(0);
    showMember();
    grid1_->setFocus();
}

void MemberFileScreen::enableEvents()
{
    // The screen's own field checks run from eventFilter; the base's stay off.
    setFieldChecksEnabled(false);
}

void MemberFileScreen::closeDatasets()
{
    for (Dataset *d : {hist_, pages_, docs_, det_, socios_})
        d->close();
}

bool MemberFileScreen::canClose()
{
    // An edit under way is saved as returning to the list would; a refused save keeps the screen.
    if (readOnly_ || state_ != Editing)
        return true;
    if (inserting_ || !before_.isEmpty())
        return save();
    if (rowInserting_ || !rowBefore_.isEmpty())
        return saveRow();
    return true;
}

void MemberFileScreen::showIdentification()
{
    if (nb_->currentIndex() != 0) {
        QSignalBlocker b(nb_);
        nb_->setCurrentIndex(0);
    }
    setHeaderEnabled(true);
}

void MemberFileScreen::setHeaderEnabled(bool on)
{
    for (const char *n : {"Edit_Codigo", "Edit_NomeSocio", "Edit_ApelidoFamiliar"})
        edits_.value(QString::fromLatin1(n))->setEnabled(on);
}

void MemberFileScreen::pageChanged(int index)
{
    hist_->close();
    if (!readOnly_ && inserting_ && index != 0) {
        // A new member is saved, as the list taking the focus back would save him, and the
        // screen stays on the identification with him current; a refused check keeps what was
        // typed, with its message, the field in the focus. The page opens at the next choice.
        QWidget *f = focusWidget();
        if (f && checks_.contains(f) && !runCheck(f)) {
            showIdentification();
            return;
        }
        if (save())
            grid1_->setFocus();
        return;
    }
    // Edits of the member or of a family row are saved before another page opens.
    if (!readOnly_ && state_ == Editing && !inserting_ && !before_.isEmpty() && index != 0) {
        if (!save()) {
            QSignalBlocker b(nb_);
            nb_->setCurrentIndex(0);
            return;
        }
    }
    if (!readOnly_ && state_ == Editing && (rowInserting_ || !rowBefore_.isEmpty()) && index != 1) {
        if (!saveRow()) {
            QSignalBlocker b(nb_);
            nb_->setCurrentIndex(1);
            return;
        }
    }
    // The number and names above the notebook are the identification's fields only.
    setHeaderEnabled(index == 0);
    const int codigo = currentMember();
    try {
        if (index == 0) {
            state_ = Idle;
            showMember();
            // The list may hold the focus already (the tab hands it over): entering it counts.
            if (focusWidget() == grid1_)
                save();
            else
                grid1_->setFocus();
        } else if (index == 1) {
            state_ = Idle;
            if (codigo && !readOnly_ && MemberFile::ensureOwnRow(db::club(), codigo, WorkContext::fromSession(db::club())))
                refreshMembers(codigo);
            refreshFamily();
            setRowFieldsEnabled(false);
            if (focusWidget() == grid2_)
                saveRow();
            else
                grid2_->setFocus();
        } else if (index == 2) {
            filereads::openSubjects(*docs_, codigo);
            if (docs_->current() < 0)
                filereads::openPages(*pages_, codigo, QString());
            dataDoc_->setDate(session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
        } else if (index == 3) {
            const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
            QSignalBlocker b(dataHist_);
            dataHist_->setDate(working.addDays(-365));
            reopenHistory();
        } else if (index == 4) {
            if (auto *account = findChild<MemberAccountPage *>())
                account->open(codigo);
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

bool MemberFileScreen::eventFilter(QObject *o, QEvent *e)
{
    static bool busy = false;
    if (!busy && !readOnly_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const auto reason = static_cast<QFocusEvent *>(e)->reason();
        const bool real = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        busy = true;
        if (real && o == grid1_ && nb_->currentIndex() == 0) {
            if (e->type() == QEvent::FocusOut && !inserting_)
                startEdit();
            else if (e->type() == QEvent::FocusIn)
                save();
        } else if (real && o == grid2_ && nb_->currentIndex() == 1) {
            if (e->type() == QEvent::FocusOut)
                startRowEdit();
            else
                saveRow();
        } else if (real && e->type() == QEvent::FocusOut && state_ == Editing && !inCheck_) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && checks_.contains(w))
                runCheck(w);
        }
        busy = false;
    }
    if (e->type() == QEvent::FocusIn) {
        // Each numbered field names itself for the one-field history.
        const int n = qobject_cast<QWidget *>(o) ? o->property("rzHistField").toInt() : 0;
        if (n > 0)
            histField_ = n;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert && !readOnly_) {
        const bool ctrl = static_cast<QKeyEvent *>(e)->modifiers() & Qt::ControlModifier;
        if (o == grid1_) {
            findMember(ctrl);
            return true;
        }
        if (auto *w = qobject_cast<QWidget *>(o); w && w->property("rzLookup").toBool()) {
            lookupField(w, ctrl);
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && !readOnly_ && (o == grid1_ || o == grid2_)) {
        // Enter on a list goes on to its record's first field: leaving the list starts the edit.
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edits_.value(o == grid1_ ? QStringLiteral("Edit_NomeSocio") : QStringLiteral("Edit_SitNome"))->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && o == grid3_) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_F1) {
            markError();
            return true;
        }
        if (k->key() == Qt::Key_Delete) {
            clearError();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

void MemberFileScreen::keyPressEvent(QKeyEvent *e)
{
    ui::Screen::keyPressEvent(e);
}

// Field checks: beep, the message where there is one, the focus back, the error flag set.
bool MemberFileScreen::runCheck(QWidget *w)
{
    const QString msg = checks_.value(w)();
    if (msg.isEmpty()) {
        failing_.remove(w);
        return true;
    }
    failing_.insert(w);
    error_ = true;
    inCheck_ = true;
    if (msg == BeepOnly)
        ui::Messages::beep();
    else if (msg != StayQuiet)
        ui::Messages::fieldError(this, ui::nameInvalidData(w, msg));
    QPointer<QWidget> f(w);
    w->setFocus();
    rz::ui::afterCurrentEvent(this, [this, f] {
        if (f) {
            inCheck_ = true;
            f->setFocus();
        }
        inCheck_ = false;
    });
    return false;
}

void MemberFileScreen::addCheck(const QString &name, std::function<QString()> fn)
{
    checks_.insert(edits_.contains(name) ? static_cast<QWidget *>(edits_.value(name)) : static_cast<QWidget *>(sitTipo_),
                   std::move(fn));
}

QString MemberFileScreen::textOf(const QString &name) const
{
    QLineEdit *e = edits_.value(name);
    if (!e)
        return {};
    // A date mask left blank reads as "  /  /    ".
    const QString t = e->text().trimmed();
    return t == QLatin1String("//") ? QString() : t;
}

bool MemberFileScreen::isRequired(QWidget *w) const
{
    return w->property("rzRequired").toBool();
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
        QLineEdit *e = edits_.value(QString::fromLatin1(f.second));
        const bool req = !readOnly_ && required_.value(QString::fromLatin1(f.first)) == QLatin1String("S");
        e->setProperty("rzRequired", req);
        e->setProperty("rzFlagRequired", req);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, req ? RequiredColour : QColor(Qt::white));
        e->setPalette(p);
    }
}

} // namespace rz::members
