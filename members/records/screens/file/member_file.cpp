#include "member_file.h"

#include "account_page.h"
#include "member_consultation.h"
#include "members/tables/screens/member_photo.h"
#include "member_sheet.h"
#include "members/tables/rules/archive.h"
#include "members/records/rules/file/member_history.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/tables/rules/params.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/desktop.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/spreadsheet_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/ui/readonly_grid.h"

namespace rz::members {

namespace {
const QColor RequiredColour(0xFF, 0xFF, 0xC4);   // pale yellow
const QString BeepOnly = QStringLiteral("\x01");
const QString StayQuiet = QStringLiteral("\x02");   // the focus stays, without beep or message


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

// The designation of a typed code (empty when the code is empty or unknown).
QString codeName(MemberFile::CodeTable table, const QString &sigla)
{
    const auto c = MemberFile::readCode(db::club(), table, sigla);
    return c ? c->designacao : QString();
}

bool categoryLimited(const QString &sigla)
{
    const auto c = MemberFile::readCode(db::club(), MemberFile::CodeTable::Category, sigla);
    return c && c->limited;
}

bool situationLimited(const QString &sigla)
{
    const auto c = MemberFile::readCode(db::club(), MemberFile::CodeTable::Situation, sigla);
    return c && c->limited;
}
} // namespace

TFACF1050::TFACF1050(QWidget *parent, bool readOnly) : ui::Screen(parent), readOnly_(readOnly)
{
    setObjectName(readOnly ? QStringLiteral("TFACFSOCIOS") : QStringLiteral("TFACF1050"));
    resize(1100, 680);
    socios_ = new Dataset(db::Club, this);
    socios_->setSql(MemberFile::listSql());
    socios_->setRowKey({QStringLiteral("CODIGO")});
    det_ = new Dataset(db::Club, this);
    det_->setSql(MemberFile::familySql());
    det_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});
    docs_ = new Dataset(db::Club, this);
    docs_->setSql(MemberFile::subjectsSql());
    docs_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("ASSUNTO")});
    pages_ = new Dataset(db::Club, this);
    pages_->setSql(MemberFile::pagesSql());
    pages_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("ASSUNTO"), QStringLiteral("DATA"), QStringLiteral("PAGINA")});
    hist_ = new Dataset(db::Club, this);
    hist_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("DATA"), QStringLiteral("DETAIL"), QStringLiteral("TIPO")});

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
    connect(botHistorico, &QPushButton::clicked, this, &TFACF1050::fieldHistory);
    auto *botProcurar = button(this, QStringLiteral("BotProcurar"), tr("Consultar Sócios"));
    auto *botTerminar = button(this, QStringLiteral("BitTerminar"), tr("Terminar"));
    botTerminar->setToolTip(tr("Écran Inicial"));
    if (!readOnly_)
        bottom->addWidget(botProcurar);
    else
        botProcurar->hide();
    bottom->addWidget(botTerminar);
    top->addLayout(bottom);
    connect(botProcurar, &QPushButton::clicked, this, &TFACF1050::openConsultation);
    connect(botTerminar, &QPushButton::clicked, this, &QDialog::reject);
    connect(nb_, &QTabWidget::currentChanged, this, &TFACF1050::pageChanged);
    connect(socios_, &Dataset::currentChanged, this, [this] { if (!inserting_) showMember(); });
    connect(det_, &Dataset::currentChanged, this, [this] { if (!rowInserting_) showRow(); });
    connect(docs_, &Dataset::currentChanged, this, [this] {
        pages_->close();
        pages_->setParam(QStringLiteral(":WCODIGO"), currentMember());
        pages_->setParam(QStringLiteral(":WASSUNTO"), docs_->current() >= 0 ? docs_->value(QStringLiteral("ASSUNTO")) : QVariant(QString()));
        pages_->open();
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

TFACF1050::~TFACF1050() = default;

QLineEdit *TFACF1050::edit(const QString &name, int maxLength)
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

QLineEdit *TFACF1050::field(const QString &name) const
{
    return edits_.value(name);
}

void TFACF1050::buildIdentification(QWidget *page)
{
    auto *h = new QHBoxLayout(page);
    grid1_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid1"), socios_,
                      {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                       {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                       {QStringLiteral("DATAADMISSAO"), tr("Admissão")},
                       {QStringLiteral("ACTIVO"), tr("Act.")}});
    grid1_->setToolTip(tr("<Ins> Busca por nº de sócio ; <Ctrl+Ins> Busca por nome de sócio"));
    grid1_->installEventFilter(this);
    if (readOnly_)
        grid1_->hide();
    else
        h->addWidget(grid1_, 2);

    auto *form = new QGridLayout;
    h->addLayout(form, 3);
    int r = 0;
    const auto row = [&](const QString &caption, QWidget *w, QWidget *extra = nullptr) {
        form->addWidget(new QLabel(caption, page), r, 0);
        if (extra) {
            form->addWidget(w, r, 1);
            form->addWidget(extra, r, 2, 1, 2);
        } else {
            form->addWidget(w, r, 1, 1, 3);
        }
        ++r;
    };
    const auto label = [&](const QString &name) {
        auto *l = new QLabel(page);
        l->setObjectName(name);
        labels_.insert(name, l);
        return l;
    };
    row(tr("Morada : "), edit(QStringLiteral("Edit_Morada"), 40));
    row(QString(), edit(QStringLiteral("Edit_Morada1"), 40));
    auto *cp = edit(QStringLiteral("Edit_CodPostal"), 8);
    cp->setToolTip(tr("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    row(tr("Código Postal : "), cp, label(QStringLiteral("Label_Localidade")));
    row(tr("Distrito : "), label(QStringLiteral("Label_Distrito")));
    row(tr("País : "), label(QStringLiteral("Label_Pais")));
    row(tr("Telefone : "), edit(QStringLiteral("Edit_Telefone"), 20));
    row(tr("Telemóvel : "), edit(QStringLiteral("Edit_Telemovel"), 20));
    row(tr("Fax : "), edit(QStringLiteral("Edit_Fax"), 20));
    row(tr("Email : "), edit(QStringLiteral("Edit_EMail"), 70));
    for (const char *d : {"Edit_DataAdmissao", "Edit_Cat_DtLimite"})
        edit(QString::fromLatin1(d))->setInputMask(QStringLiteral("99/99/9999;_"));
    row(tr("Dat.Admis. : "), edits_.value(QStringLiteral("Edit_DataAdmissao")));
    row(tr("Modo Admis.: "), edit(QStringLiteral("Edit_ModoAdmissao"), 2), label(QStringLiteral("Label_ModoAdmissao")));
    row(tr("Admitido por : "), edit(QStringLiteral("Edit_AdmitidoPor"), 7), label(QStringLiteral("Label_AdmitidoPor")));
    row(tr("Categoria : "), edit(QStringLiteral("Edit_Categoria"), 2), label(QStringLiteral("Label_Categoria")));
    row(tr("Data Limite : "), edits_.value(QStringLiteral("Edit_Cat_DtLimite")));
    row(tr("Nº  Antigo : "), edit(QStringLiteral("DBEdit4"), 7));
    for (const char *n : {"Edit_CodPostal", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor", "Edit_Categoria",
                          "Edit_Cat_DtLimite", "DBEdit4"})
        edits_.value(QString::fromLatin1(n))->setMaximumWidth(110);
    form->setColumnStretch(2, 1);
    observ_ = new QTextEdit(page);
    observ_->setObjectName(QStringLiteral("Edit_Observ"));
    observ_->setAcceptRichText(false);
    observ_->setTabChangesFocus(true);
    observ_->setReadOnly(readOnly_);
    observ_->setMaximumHeight(90);
    row(tr("Notas : "), observ_);

    auto *buttons = new QHBoxLayout;
    botInserir_ = button(page, QStringLiteral("BotInserir"), tr("Inserir"));
    botCancelar_ = button(page, QStringLiteral("BotCancelar"), tr("Cancelar"));
    botDelete_ = button(page, QStringLiteral("BotDelete"), tr("Eliminar"));
    auto *botExcel = button(page, QStringLiteral("BotExcel"), tr("Exportar para Excel"));
    botPrint_ = button(page, QStringLiteral("BotPrintFicha"), tr("Ficha"));
    for (QPushButton *b : {botInserir_, botCancelar_, botDelete_, botExcel, botPrint_})
        buttons->addWidget(b);
    auto *tables = new QHBoxLayout;
    const struct {
        const char *name, *form;
        QString text;
    } tableButtons[] = {{"BotCodPostal", "TFACF1007", tr("Abertura Códigos Postais")},
                        {"BotCategorias", "TFACF1001", tr("Abertura de Categorias")},
                        {"BotModosAdmissao", "TFACF1002", tr("Abertura de Modos de Admissão")},
                        {"BotSuspensao", "TFACF1050S", tr("Suspensão")},
                        {"BotDemissao", "TFACF1050T", tr("Demissão")}};
    for (const auto &t : tableButtons) {
        auto *b = button(page, QString::fromLatin1(t.name), t.text);
        tables->addWidget(b);
        const QString form = QString::fromLatin1(t.form);
        const bool status = form.startsWith(QLatin1String("TFACF1050"));
        connect(b, &QPushButton::clicked, this, [this, form, status] {
            if (inserting_ || currentMember() == 0)
                return;
            if (status && MemberFile::load(db::club(), currentMember()).value(QStringLiteral("ACTIVO")).toString().trimmed()
                              == QLatin1String("N")) {
                ui::Messages::error(this, tr("´Função Inválida para Sócios Inactivos ..."));
                return;
            }
            session::SocioConsulta = currentMember();
            if (!shell::openScreen(form, this))
                ui::Messages::info(this, tr("Não disponível"));
            const int codigo = currentMember();
            refreshMembers(codigo);
        });
        if (readOnly_)
            b->hide();
    }
    form->addLayout(tables, r++, 0, 1, 4);
    if (readOnly_)
        for (QPushButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
            b->hide();
    form->addLayout(buttons, r++, 0, 1, 4);
    form->setRowStretch(r, 1);
    connect(botInserir_, &QPushButton::clicked, this, &TFACF1050::insertMember);
    connect(botCancelar_, &QPushButton::clicked, this, &TFACF1050::cancelMember);
    connect(botDelete_, &QPushButton::clicked, this, &TFACF1050::deleteMember);
    connect(botExcel, &QPushButton::clicked, this, &TFACF1050::exportMembers);
    connect(botPrint_, &QPushButton::clicked, this, &TFACF1050::printSheet);
}

void TFACF1050::buildFamily(QWidget *page)
{
    auto *v = new QVBoxLayout(page);
    grid2_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid2"), det_,
                      {{QStringLiteral("TIPO"), tr("TP")},
                       {QStringLiteral("DETAIL"), tr("S"), Qt::AlignRight | Qt::AlignVCenter},
                       {QStringLiteral("NOME"), tr("Nome")},
                       {QStringLiteral("SEXO"), tr("Sexo")},
                       {QStringLiteral("DATANASC"), tr("Data.Nasc.")},
                       {QStringLiteral("SITUACAO"), tr("Sit.")},
                       {QStringLiteral("EMAIL"), tr("EMail")},
                       {QStringLiteral("TELEMOVEL"), tr("Telemóvel")},
                       {QStringLiteral("ACTIVO"), tr("Activo")}});
    grid2_->installEventFilter(this);
    grid2_->setMaximumHeight(170);
    v->addWidget(grid2_);

    auto *h = new QHBoxLayout;
    v->addLayout(h, 1);
    auto *form = new QGridLayout;
    h->addLayout(form, 3);
    int r = 0;
    const auto label = [&](const QString &name) {
        auto *l = new QLabel(page);
        l->setObjectName(name);
        labels_.insert(name, l);
        return l;
    };
    const auto row = [&](const QString &c1, QWidget *w1, const QString &c2 = {}, QWidget *w2 = nullptr) {
        form->addWidget(new QLabel(c1, page), r, 0);
        form->addWidget(w1, r, 1);
        if (w2) {
            form->addWidget(new QLabel(c2, page), r, 2);
            form->addWidget(w2, r, 3);
        }
        ++r;
    };
    sitTipo_ = new QComboBox(page);
    sitTipo_->setObjectName(QStringLiteral("Edit_SitTipo"));
    sitTipo_->addItems({QStringLiteral("S"), QStringLiteral("C"), QStringLiteral("F")});
    sitTipo_->setEditable(true);
    sitTipo_->setEnabled(false);
    sitTipo_->installEventFilter(this);
    auto *ord = edit(QStringLiteral("Edit_SitTipo2"));
    ord->setReadOnly(true);
    ord->setFocusPolicy(Qt::NoFocus);
    row(tr("Tipo : "), sitTipo_, QString(), ord);
    row(tr("Nome : "), edit(QStringLiteral("Edit_SitNome"), 70));
    for (const char *d : {"Edit_SitDataNasc", "Edit_SitDataSit", "Edit_Sit_DtLimite", "Edit_DtAdm"})
        edit(QString::fromLatin1(d))->setInputMask(QStringLiteral("99/99/9999;_"));
    labelIdade_ = label(QStringLiteral("Label_Idade"));
    row(tr("Data Nascim. : "), edits_.value(QStringLiteral("Edit_SitDataNasc")), QString(), labelIdade_);
    row(tr("Profissão : "), edit(QStringLiteral("Edit_SitProfissao"), 30), tr("Telemóvel : "), edit(QStringLiteral("Edit_SitTelemovel"), 20));
    row(tr("Email : "), edit(QStringLiteral("Edit_SitEMail"), 70), tr("Sexo : "), edit(QStringLiteral("Edit_SitSexo"), 1));
    row(tr("Natural de  : "), edit(QStringLiteral("Edit_SitNaturalDe"), 25), tr("Nacionalidade : "), edit(QStringLiteral("Edit_SitPais"), 2));
    row(QString(), new QLabel(page), QString(), label(QStringLiteral("Label_SitPais")));
    row(tr("BI Nº : "), edit(QStringLiteral("Edit_SitBI"), 15), tr("N.I.F. : "), edit(QStringLiteral("Edit_SitNif"), 12));
    row(tr("Situação : "), edit(QStringLiteral("Edit_SitSituacao"), 2), QString(), label(QStringLiteral("Label_SitSituacao")));
    row(tr("Data Sit. : "), edits_.value(QStringLiteral("Edit_SitDataSit")), tr("Data Limite : "), edits_.value(QStringLiteral("Edit_Sit_DtLimite")));
    row(tr("Data Admissão : "), edits_.value(QStringLiteral("Edit_DtAdm")), QString(), label(QStringLiteral("Label_SitOrgaosSociais")));
    row(tr("Notas : "), edit(QStringLiteral("Edit_SitObserv1"), 50));
    row(QString(), edit(QStringLiteral("Edit_SitObserv2"), 50));
    row(QString(), edit(QStringLiteral("Edit_SitObserv3"), 50));
    form->setRowStretch(r, 1);

    auto *side = new QVBoxLayout;
    h->addLayout(side, 1);
    photo_ = new QLabel(page);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(150, 180);
    photo_->setFrameShape(QFrame::Box);
    photo_->setAlignment(Qt::AlignCenter);
    side->addWidget(photo_, 0, Qt::AlignHCenter);
    side->addWidget(new QLabel(tr("(Se >= 6 anos)"), page), 0, Qt::AlignHCenter);
    auto *botLocalizar = button(page, QStringLiteral("BotLocalizar"), tr("Localizar"));
    auto *botDeleteFoto = button(page, QStringLiteral("BotDeleteFoto"), tr("Eliminar Foto"));
    side->addWidget(botLocalizar);
    side->addWidget(botDeleteFoto);
    side->addStretch();
    auto *buttons = new QHBoxLayout;
    botSitInserir_ = button(page, QStringLiteral("BotSitInserir"), tr("Inserir"));
    botSitCancelar_ = button(page, QStringLiteral("BotSitCancelar"), tr("Cancelar"));
    botSitDelete_ = button(page, QStringLiteral("BotSitDelete"), tr("Eliminar"));
    auto *botExcel1 = button(page, QStringLiteral("BotExcel1"), tr("Exportar para Excel"));
    for (QPushButton *b : {botSitInserir_, botSitCancelar_, botSitDelete_, botExcel1})
        buttons->addWidget(b);
    buttons->addStretch();
    // The dialogs of the current row (situation change, mandates, cards) and the two tables.
    const struct {
        const char *name, *form;
        QString text;
    } rowButtons[] = {{"BotAltSit", "TFACF1050F", tr("&Alt. Situação")},
                      {"Bot_OS", "TFACF1050G", tr("&Orgãos Sociais")},
                      {"BotCartoes", "TFACF1050H", tr("&Cartões")},
                      {"BotSituacao", "TFACF1003", tr("Abertura de Situações")},
                      {"BotPaises", "TFACF1004", tr("Abertura de Países")}};
    for (const auto &t : rowButtons) {
        auto *b = button(page, QString::fromLatin1(t.name), t.text);
        buttons->addWidget(b);
        if (readOnly_)
            b->hide();
        const QString form = QString::fromLatin1(t.form);
        connect(b, &QPushButton::clicked, this, [this, form] {
            const int codigo = currentMember();
            if (rowInserting_ || codigo == 0)
                return;
            if (form == QLatin1String("TFACF1050G") && det_->value(QStringLiteral("ACTIVO")).toString().trimmed() != QLatin1String("S")) {
                ui::Messages::error(this, tr("Esta opção é válida apenas para sócios que estejam activos."));
                return;
            }
            if (form == QLatin1String("TFACF1050H")
                && MemberFile::load(db::club(), codigo).value(QStringLiteral("ACTIVO")).toString().trimmed() == QLatin1String("N")) {
                ui::Messages::fieldError(this, tr("Só pode imprimir cartões para sócios activos ..."));
                return;
            }
            const QString tipo = rowTipo();
            const int detail = rowDetail();
            session::SocioConsulta = codigo;
            if (!shell::openScreen(form, this))
                ui::Messages::info(this, tr("Não disponível"));
            refreshMembers(codigo);
            refreshFamily(tipo, detail);
        });
    }
    v->addLayout(buttons);
    if (readOnly_)
        for (QPushButton *b : {botSitInserir_, botSitCancelar_, botSitDelete_, botLocalizar, botDeleteFoto})
            b->hide();
    connect(botSitInserir_, &QPushButton::clicked, this, &TFACF1050::insertFamilyRow);
    connect(botSitCancelar_, &QPushButton::clicked, this, &TFACF1050::cancelFamilyRow);
    connect(botSitDelete_, &QPushButton::clicked, this, &TFACF1050::deleteFamilyRow);
    connect(botLocalizar, &QPushButton::clicked, this, &TFACF1050::locatePhoto);
    connect(botDeleteFoto, &QPushButton::clicked, this, &TFACF1050::deletePhoto);
    connect(botExcel1, &QPushButton::clicked, this, [this] {
        shell::ExportGridToSpreadsheet(grid2_, session::NomeEmpresa,
                                       tr("Sócio : ") + edits_.value(QStringLiteral("Edit_NomeSocio"))->text(),
                                       tr("Agregado Familiar"));
    });
}

void TFACF1050::buildDocuments(QWidget *page)
{
    auto *h = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    h->addLayout(left, 1);
    left->addWidget(new QLabel(tr("Assuntos de Arquivo"), page));
    grid4_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid4"), docs_, {{QStringLiteral("ASSUNTO"), tr("Assunto")}});
    left->addWidget(grid4_);
    auto *sb = new QHBoxLayout;
    auto *botAdd = button(page, QStringLiteral("BotAddDoc"), tr("Adicionar Arquivo"));
    auto *botAlt = button(page, QStringLiteral("BotAlteraDoc"), tr("Alterar Arquivo"));
    auto *botDel = button(page, QStringLiteral("BotDelDoc"), tr("Eliminar Documento"));
    for (QPushButton *b : {botAdd, botAlt, botDel})
        sb->addWidget(b);
    left->addLayout(sb);
    auto *right = new QVBoxLayout;
    h->addLayout(right, 2);
    right->addWidget(new QLabel(tr("Documentos Arquivados"), page));
    grid5_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid5"), pages_,
                      {{QStringLiteral("DATA"), tr("Data")},
                       {QStringLiteral("PAGINA"), tr("Página"), Qt::AlignRight | Qt::AlignVCenter},
                       {QStringLiteral("PATH"), tr("Caminho de Arquivo")}});
    right->addWidget(grid5_);
    connect(grid5_, &QTableView::doubleClicked, this, &TFACF1050::consultDocument);
    auto *pb = new QHBoxLayout;
    pb->addWidget(new QLabel(tr("Data : "), page));
    dataDoc_ = ui::makeDateField(page, "Edit_DataDoc");
    pb->addWidget(dataDoc_);
    auto *botAnexo = button(page, QStringLiteral("BotAnexoDocs"), tr("Anexar Documento"));
    auto *botDelAnexo = button(page, QStringLiteral("BotDelAnexo"), tr("Eliminar Documento"));
    auto *botConsulta = button(page, QStringLiteral("BotConsultaDoc"), tr("Consultar Documento"));
    for (QPushButton *b : {botAnexo, botDelAnexo, botConsulta})
        pb->addWidget(b);
    right->addLayout(pb);
    if (readOnly_)
        for (QPushButton *b : {botAdd, botAlt, botDel, botAnexo, botDelAnexo})
            b->hide();
    connect(botAdd, &QPushButton::clicked, this, &TFACF1050::addSubject);
    connect(botAlt, &QPushButton::clicked, this, &TFACF1050::alterSubject);
    connect(botDel, &QPushButton::clicked, this, &TFACF1050::deleteSubject);
    connect(botAnexo, &QPushButton::clicked, this, &TFACF1050::attachDocument);
    connect(botDelAnexo, &QPushButton::clicked, this, &TFACF1050::deleteDocument);
    connect(botConsulta, &QPushButton::clicked, this, &TFACF1050::consultDocument);
}

void TFACF1050::buildHistory(QWidget *page)
{
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("A partir de : "), page));
    dataHist_ = ui::makeDateField(page, "Edit_DataHist");
    top->addWidget(dataHist_);
    chkErros_ = new QCheckBox(tr("Filtrar erros?"), page);
    chkErros_->setObjectName(QStringLiteral("ChkErros"));
    chkErros_->setChecked(true);
    top->addWidget(chkErros_);
    top->addStretch();
    top->addWidget(new QLabel(tr("Tecla <F1>, Considerar erro"), page));
    v->addLayout(top);
    const int lang = qBound(0, session::LinguaActiva, 2);
    const QString descri = QStringLiteral("CAMPO_DESCRI_L%1").arg(lang);
    grid3_ = ui::makeReadOnlyGrid(page, QStringLiteral("DBGrid3"), hist_,
                      {{QStringLiteral("DATAHORA"), tr("Data/Hora")},
                       {QStringLiteral("UTILIZADOR"), tr("Utilizador")},
                       {QStringLiteral("TIPO"), tr("Tipo")},
                       {descri, tr("Alteração")},
                       {QStringLiteral("OLDVALOR"), tr("Antes")},
                       {QStringLiteral("NEWVALOR"), tr("Depois")},
                       {QStringLiteral("JUSTIFICADO"), tr("Justif?")},
                       {QStringLiteral("JUSTERRO"), tr("J.Erro")}});
    grid3_->installEventFilter(this);
    v->addWidget(grid3_, 1);
    auto *j = new QHBoxLayout;
    j->addWidget(new QLabel(tr("Justificação : "), page));
    justif_ = new QLineEdit(page);
    justifData_ = new QLineEdit(page);
    justifUtil_ = new QLineEdit(page);
    for (QLineEdit *e : {justif_, justifData_, justifUtil_}) {
        e->setReadOnly(true);
        j->addWidget(e);
    }
    v->addLayout(j);
    auto *b = new QHBoxLayout;
    auto *botJust = button(page, QStringLiteral("BotJustifica"), tr("Justificar Alteração"));
    auto *botAnular = button(page, QStringLiteral("BotAnularJustif"), tr("Anular Justificação"));
    auto *botExcel2 = button(page, QStringLiteral("BotExcel2"), tr("Exportar para Excel"));
    for (QPushButton *x : {botJust, botAnular, botExcel2})
        b->addWidget(x);
    b->addStretch();
    v->addLayout(b);
    if (readOnly_) {
        botJust->hide();
        botAnular->hide();
    }
    connect(botJust, &QPushButton::clicked, this, &TFACF1050::justifyChange);
    connect(botAnular, &QPushButton::clicked, this, &TFACF1050::cancelJustification);
    connect(botExcel2, &QPushButton::clicked, this, &TFACF1050::exportHistory);
    connect(chkErros_, &QCheckBox::toggled, this, &TFACF1050::reopenHistory);
    // The history follows the date as it is typed; a field left without a date is refused.
    connect(dataHist_, &ui::DateField::dateChanged, this, [this](const QDate &d) {
        if (d.isValid())
            reopenHistory();
    });
    ui::refuseBlankWhenLeft(dataHist_);
}

// ---- life cycle ---------------------------------------------------------------------------

void TFACF1050::setLanguage()
{
    setWindowTitle(readOnly_ ? tr("Consulta Ficha de Sócios") : tr("Abertura de Fichas de Sócios"));
}

void TFACF1050::readGrants()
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

void TFACF1050::openDatasets()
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

void TFACF1050::enableEvents()
{
    // The screen's own field checks run from eventFilter; the base's stay off.
    setFieldChecksEnabled(false);
}

void TFACF1050::closeDatasets()
{
    for (Dataset *d : {hist_, pages_, docs_, det_, socios_})
        d->close();
}

bool TFACF1050::isRequired(QWidget *w) const
{
    return w->property("rzRequired").toBool();
}

void TFACF1050::paintRequired()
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

void TFACF1050::paintAgeFields()
{
    // The "#" fields are asked only from FILHOS_BINIF_ANOS up to FilhosIdadeDados.
    WorkContext c;
    c.binifAge = binifAge_;
    c.childDataAge = session::FilhosIdadeDados;
    const bool asked = FamilyRules::hashFieldsAsked(age_, c);
    for (const char *n : {"Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitBI", "Edit_SitNif"}) {
        QLineEdit *e = edits_.value(QString::fromLatin1(n));
        const bool req = e->property("rzFlagRequired").toBool() && asked;
        e->setProperty("rzRequired", req);
        QPalette p = e->palette();
        p.setColor(QPalette::Base, req ? RequiredColour : QColor(Qt::white));
        e->setPalette(p);
    }
}

// ---- showing -------------------------------------------------------------------------------

int TFACF1050::currentMember() const
{
    if (inserting_)
        return working_;
    return socios_->current() >= 0 ? socios_->value(QStringLiteral("CODIGO")).toInt() : 0;
}

TFACF1050::ShownCodes TFACF1050::showLookups()
{
    ShownCodes shown;
    const auto place = MemberFile::postalPlace(db::club(), edits_.value(QStringLiteral("Edit_CodPostal"))->text());
    shown.postalCode = place.has_value();
    labels_.value(QStringLiteral("Label_Localidade"))->setText(place ? place->localidade : QString());
    labels_.value(QStringLiteral("Label_Distrito"))->setText(place ? place->distrito : QString());
    labels_.value(QStringLiteral("Label_Pais"))->setText(place ? place->area : QString());
    shown.category = MemberFile::readCode(db::club(), MemberFile::CodeTable::Category,
                                          edits_.value(QStringLiteral("Edit_Categoria"))->text());
    labels_.value(QStringLiteral("Label_Categoria"))->setText(shown.category ? shown.category->designacao : QString());
    shown.admissionMode = MemberFile::readCode(db::club(), MemberFile::CodeTable::AdmissionMode,
                                               edits_.value(QStringLiteral("Edit_ModoAdmissao"))->text());
    labels_.value(QStringLiteral("Label_ModoAdmissao"))->setText(shown.admissionMode ? shown.admissionMode->designacao : QString());
    // A proposer typed as anything but a member number names nobody.
    bool isNumber = false;
    const int por = edits_.value(QStringLiteral("Edit_AdmitidoPor"))->text().trimmed().toInt(&isNumber);
    labels_.value(QStringLiteral("Label_AdmitidoPor"))
        ->setText(isNumber && por != 0 ? accounts::memberName(db::club(), por).value_or(QString()) : QString());
    return shown;
}

void TFACF1050::showMember()
{
    const int codigo = socios_->current() >= 0 ? socios_->value(QStringLiteral("CODIGO")).toInt() : 0;
    const QVariantMap m = codigo ? MemberFile::load(db::club(), codigo) : QVariantMap();
    const auto set = [&](const char *name, const char *col) {
        edits_.value(QString::fromLatin1(name))->setText(text(m.value(QString::fromLatin1(col))).trimmed());
    };
    edits_.value(QStringLiteral("Edit_Codigo"))->setText(codigo ? QString::number(codigo) : QString());
    set("Edit_NomeSocio", "NOMESOCIO");
    set("Edit_ApelidoFamiliar", "APELIDOFAMILIAR");
    set("Edit_Morada", "MORADA");
    set("Edit_Morada1", "MORADA1");
    set("Edit_CodPostal", "CODPOSTAL");
    set("Edit_Telefone", "TELEFONE");
    set("Edit_Telemovel", "TELEMOVEL");
    set("Edit_Fax", "FAX");
    set("Edit_EMail", "EMAIL");
    set("Edit_DataAdmissao", "DATAADMISSAO");
    set("Edit_ModoAdmissao", "MODOADMISSAO");
    set("Edit_AdmitidoPor", "ADMITIDOPOR");
    set("Edit_Categoria", "CATEGORIA");
    set("Edit_Cat_DtLimite", "CAT_DTLIMITE");
    set("DBEdit4", "CODIGO_ANTIGO");
    observ_->setPlainText(m.value(QStringLiteral("OBSERVACOES")).toString());
    showLookups();
    if (m.isEmpty()) {
        labelActivo_->hide();
        labelSuspenso_->hide();
        return;
    }
    const bool activo = m.value(QStringLiteral("ACTIVO")).toString().trimmed() == QLatin1String("S");
    labelActivo_->setText(activo ? tr("Activo") : tr("Inactivo"));
    labelActivo_->setStyleSheet(activo ? QStringLiteral("color: green") : QStringLiteral("color: red"));
    labelActivo_->show();
    const std::optional<QDate> ate = MemberFile::suspendedUntil(db::club(), codigo);
    labelSuspenso_->setVisible(ate.has_value());
    labelSuspenso_->setText(tr("Suspenso até ") + (ate && ate->isValid() ? formatData(*ate) : QString()));
}

QString TFACF1050::rowTipo() const
{
    return rowInserting_ ? sitTipo_->currentText().trimmed().toUpper()
                         : (det_->current() >= 0 ? det_->value(QStringLiteral("TIPO")).toString().trimmed() : QString());
}

int TFACF1050::rowDetail() const
{
    return rowInserting_ ? edits_.value(QStringLiteral("Edit_SitTipo2"))->text().toInt()
                         : (det_->current() >= 0 ? det_->value(QStringLiteral("DETAIL")).toInt() : 0);
}

void TFACF1050::showRow()
{
    const bool has = det_->current() >= 0;
    const auto v = [&](const char *c) { return has ? det_->value(QString::fromLatin1(c)) : QVariant(); };
    const auto set = [&](const char *name, const char *col) {
        edits_.value(QString::fromLatin1(name))->setText(text(v(col)).trimmed());
    };
    sitTipo_->setCurrentText(v("TIPO").toString().trimmed());
    set("Edit_SitTipo2", "DETAIL");
    set("Edit_SitNome", "NOME");
    set("Edit_SitDataNasc", "DATANASC");
    set("Edit_SitProfissao", "PROFISSAO");
    set("Edit_SitTelemovel", "TELEMOVEL");
    set("Edit_SitEMail", "EMAIL");
    set("Edit_SitSexo", "SEXO");
    set("Edit_SitNaturalDe", "NATURALDE");
    set("Edit_SitPais", "PAIS");
    set("Edit_SitBI", "BI_NRO");
    set("Edit_SitNif", "NIF");
    set("Edit_SitSituacao", "SITUACAO");
    set("Edit_SitDataSit", "DATASIT");
    set("Edit_Sit_DtLimite", "SIT_DTLIMITE");
    set("Edit_DtAdm", "DATA_ADMISSAO");
    set("Edit_SitObserv1", "OBSERV1");
    set("Edit_SitObserv2", "OBSERV2");
    set("Edit_SitObserv3", "OBSERV3");
    labels_.value(QStringLiteral("Label_SitPais"))
        ->setText(codeName(MemberFile::CodeTable::Country, v("PAIS").toString()));
    labels_.value(QStringLiteral("Label_SitSituacao"))
        ->setText(codeName(MemberFile::CodeTable::Situation, v("SITUACAO").toString()));
    labels_.value(QStringLiteral("Label_SitOrgaosSociais"))
        ->setText(codeName(MemberFile::CodeTable::SocialBody, v("ORGAOSSOCIAIS").toString()));
    const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    age_ = calendarAge(asDate(v("DATANASC")), working);
    labelIdade_->setText(has && asDate(v("DATANASC")).isValid() ? tr("%1 anos").arg(age_) : QString());
    paintAgeFields();
    showPhoto();
}

void TFACF1050::showPhoto()
{
    photo_->clear();
    if (det_->current() >= 0 && !rowInserting_)
        showMemberPhoto(photo_, det_->value(QStringLiteral("FOTO")).toString());
}

void TFACF1050::setMemberFieldsEnabled(bool on)
{
    for (const char *n : {"Edit_Morada", "Edit_Morada1", "Edit_CodPostal", "Edit_Telefone", "Edit_Telemovel",
                          "Edit_Fax", "Edit_EMail", "Edit_DataAdmissao", "Edit_ModoAdmissao", "Edit_AdmitidoPor",
                          "Edit_Categoria", "Edit_Cat_DtLimite", "DBEdit4", "Edit_NomeSocio", "Edit_ApelidoFamiliar"})
        edits_.value(QString::fromLatin1(n))->setReadOnly(readOnly_ || !on);
    observ_->setReadOnly(readOnly_ || !on);
    edits_.value(QStringLiteral("Edit_Codigo"))->setReadOnly(true);
}

void TFACF1050::setRowFieldsEnabled(bool on)
{
    for (auto it = edits_.constBegin(); it != edits_.constEnd(); ++it)
        if (it.key().startsWith(QLatin1String("Edit_Sit")) || it.key() == QLatin1String("Edit_DtAdm"))
            it.value()->setReadOnly(readOnly_ || !on || it.key() == QLatin1String("Edit_SitTipo2"));
}

// ---- focus: leaving a grid edits, returning saves ------------------------------------------

bool TFACF1050::eventFilter(QObject *o, QEvent *e)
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

void TFACF1050::keyPressEvent(QKeyEvent *e)
{
    ui::Screen::keyPressEvent(e);
}

// Field checks: beep, the message where there is one, the focus back, the error flag set.
bool TFACF1050::runCheck(QWidget *w)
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
    QTimer::singleShot(0, this, [this, f] {
        if (f) {
            inCheck_ = true;
            f->setFocus();
        }
        inCheck_ = false;
    });
    return false;
}

void TFACF1050::addCheck(const QString &name, std::function<QString()> fn)
{
    checks_.insert(edits_.contains(name) ? static_cast<QWidget *>(edits_.value(name)) : static_cast<QWidget *>(sitTipo_),
                   std::move(fn));
}


QString TFACF1050::textOf(const QString &name) const
{
    QLineEdit *e = edits_.value(name);
    if (!e)
        return {};
    // A date mask left blank reads as "  /  /    ".
    const QString t = e->text().trimmed();
    return t == QLatin1String("//") ? QString() : t;
}

// ---- field checks --------------------------------------------------------------------------

void TFACF1050::addMemberChecks()
{
    const auto requiredEmpty = [this](const QString &name, const QString &msg) {
        addCheck(name, [this, name, msg] {
            return isRequired(edits_.value(name)) && textOf(name).isEmpty() ? msg : QString();
        });
    };
    requiredEmpty(QStringLiteral("Edit_NomeSocio"), tr("Nome de Sócio Inválido ... <Enter>"));
    requiredEmpty(QStringLiteral("Edit_ApelidoFamiliar"), tr("Apelido Familar Inválido ... <Enter>"));
    requiredEmpty(QStringLiteral("Edit_Morada"), tr("Morada Inválida ... <Enter>"));
    for (const char *n : {"Edit_Morada1", "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail"})
        requiredEmpty(QString::fromLatin1(n), BeepOnly);
    addCheck(QStringLiteral("Edit_CodPostal"), [this] {
        const QString cp = textOf(QStringLiteral("Edit_CodPostal"));
        if (!showLookups().postalCode && (isRequired(edits_.value(QStringLiteral("Edit_CodPostal"))) || !cp.isEmpty()))
            return tr("Código Postal Inexistente ... <Enter>");
        return QString();
    });
    addCheck(QStringLiteral("Edit_Categoria"), [this] {
        const bool known = showLookups().category.has_value();
        const QString c = textOf(QStringLiteral("Edit_Categoria"));
        // A code typed must exist, asked for or not (a number typed for a code is not one).
        if (!known && (isRequired(edits_.value(QStringLiteral("Edit_Categoria"))) || !c.isEmpty()))
            return tr("Categoria Inexistente ... <Enter>") + QLatin1Char('\n')
                   + tr("Escreva a sigla da categoria (a tecla <Insert> lista as categorias).");
        return QString();
    });
    addCheck(QStringLiteral("Edit_ModoAdmissao"), [this] {
        const bool known = showLookups().admissionMode.has_value();
        const QString c = textOf(QStringLiteral("Edit_ModoAdmissao"));
        // A code typed must exist, asked for or not (a number typed for a code is not one).
        if (!known && (isRequired(edits_.value(QStringLiteral("Edit_ModoAdmissao"))) || !c.isEmpty()))
            return tr("Modo de Admissão Inexistente ... <Enter>") + QLatin1Char('\n')
                   + tr("Escreva a sigla do modo de admissão (a tecla <Insert> lista os modos de admissão).");
        return QString();
    });
    for (const char *n : {"Edit_DataAdmissao", "Edit_Cat_DtLimite"})
        addCheck(QString::fromLatin1(n), [this, n] {
            const QString t = textOf(QString::fromLatin1(n));
            if (t.isEmpty()) {
                if (QLatin1String(n) == QLatin1String("Edit_DataAdmissao") && isRequired(edits_.value(QString::fromLatin1(n))))
                    return QString(BeepOnly);
                // A category with a temporary limit needs its limit date.
                if (QLatin1String(n) == QLatin1String("Edit_Cat_DtLimite")
                    && isRequired(edits_.value(QStringLiteral("Edit_Categoria")))
                    && categoryLimited(textOf(QStringLiteral("Edit_Categoria"))))
                    return tr("Insira a data limite para a categoria seleccionada ou altere a categoria!!!");
                return QString();
            }
            const QDate d = parseData(t);
            return d.isValid() && d.year() >= 1900 ? QString() : tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        });
    addCheck(QStringLiteral("DBEdit4"), [this] {
        const QString t = textOf(QStringLiteral("DBEdit4"));
        bool ok = true;
        if (!t.isEmpty())
            t.toInt(&ok);
        return ok ? QString() : tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    });
    addCheck(QStringLiteral("Edit_AdmitidoPor"), [this] {
        const QString t = textOf(QStringLiteral("Edit_AdmitidoPor"));
        const bool req = isRequired(edits_.value(QStringLiteral("Edit_AdmitidoPor")));
        if (!req && t.isEmpty())
            return QString();
        if (t.isEmpty())
            return QString(BeepOnly);
        bool ok = false;
        const int n = t.toInt(&ok);
        if (!ok)
            return tr("Sócio Inexistente ... <Enter>");
        if (n == 0) {
            const auto mode = MemberFile::readCode(db::club(), MemberFile::CodeTable::AdmissionMode,
                                                   textOf(QStringLiteral("Edit_ModoAdmissao")));
            return mode && mode->proposerRequired ? QString(BeepOnly) : QString();
        }
        if (n == currentMember())
            return tr("Sócio Inválido ... <Enter>");
        if (!MemberFile::exists(db::club(), n))
            return tr("Sócio Inexistente ... <Enter>");
        showLookups();
        return QString();
    });
}

void TFACF1050::addFamilyChecks()
{
    addCheck(QStringLiteral("Edit_SitNome"), [this] {
        return isRequired(edits_.value(QStringLiteral("Edit_SitNome"))) && textOf(QStringLiteral("Edit_SitNome")).isEmpty()
                   ? tr("Nome Inválido ... <Enter>")
                   : QString();
    });
    for (const char *n : {"Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail", "Edit_SitBI", "Edit_SitNif",
                          "Edit_SitNaturalDe"})
        addCheck(QString::fromLatin1(n), [this, n] {
            return isRequired(edits_.value(QString::fromLatin1(n))) && textOf(QString::fromLatin1(n)).isEmpty() ? BeepOnly
                                                                                                                 : QString();
        });
    addCheck(QStringLiteral("Edit_SitSexo"), [this] {
        const QString t = textOf(QStringLiteral("Edit_SitSexo")).toUpper();
        if (!t.isEmpty())
            edits_.value(QStringLiteral("Edit_SitSexo"))->setText(t);
        return isRequired(edits_.value(QStringLiteral("Edit_SitSexo"))) && t != QLatin1String("F") && t != QLatin1String("M")
                   ? tr("Digite [F..M] ... <Enter>")
                   : QString();
    });
    addCheck(QStringLiteral("Edit_SitPais"), [this] {
        const auto country = MemberFile::readCode(db::club(), MemberFile::CodeTable::Country, textOf(QStringLiteral("Edit_SitPais")));
        labels_.value(QStringLiteral("Label_SitPais"))->setText(country ? country->designacao : QString());
        const bool exists = country.has_value();
        return isRequired(edits_.value(QStringLiteral("Edit_SitPais"))) && !exists ? tr("País Inexistente ... <Enter>") + QLatin1Char('\n')
                                                                                  + tr("Escreva a sigla do país (a tecla <Insert> lista os países).")
                                                                            : QString();
    });
    addCheck(QStringLiteral("Edit_SitSituacao"), [this] {
        const auto situation = MemberFile::readCode(db::club(), MemberFile::CodeTable::Situation, textOf(QStringLiteral("Edit_SitSituacao")));
        labels_.value(QStringLiteral("Label_SitSituacao"))->setText(situation ? situation->designacao : QString());
        const bool exists = situation.has_value();
        return isRequired(edits_.value(QStringLiteral("Edit_SitSituacao"))) && !exists ? tr("Situação Inexistente ... <Enter>") + QLatin1Char('\n')
                                                                                      + tr("Escreva a sigla da situação (a tecla <Insert> lista as situações).")
                                                                                : QString();
    });
    for (const char *n : {"Edit_SitDataNasc", "Edit_SitDataSit", "Edit_Sit_DtLimite", "Edit_DtAdm"})
        addCheck(QString::fromLatin1(n), [this, n] {
            const QString t = textOf(QString::fromLatin1(n));
            if (t.isEmpty())
                return isRequired(edits_.value(QString::fromLatin1(n))) ? QString(BeepOnly) : QString();
            const QDate d = parseData(t);
            if (!d.isValid() || d.year() < 1900)
                return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
            if (QLatin1String(n) == QLatin1String("Edit_SitDataNasc")) {
                const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
                age_ = calendarAge(d, working);
                labelIdade_->setText(tr("%1 anos").arg(age_));
                paintAgeFields();
                if (rowInserting_) {
                    // Situation and admission dates of a new row from its type and birth date.
                    const QDate adm = parseData(textOf(QStringLiteral("Edit_DataAdmissao")));
                    QDate sit = adm;
                    if (rowTipo() == QLatin1String("F") && adm.isValid() && d >= adm)
                        sit = d;
                    else if (rowTipo() == QLatin1String("C"))
                        sit = working;
                    if (sit.isValid()) {
                        edits_.value(QStringLiteral("Edit_SitDataSit"))->setText(formatData(sit));
                        edits_.value(QStringLiteral("Edit_DtAdm"))->setText(formatData(sit));
                    }
                }
            }
            if (QLatin1String(n) == QLatin1String("Edit_DtAdm")
                && !ui::Messages::ask(this, tr("Confirma Data de Admissão ?"), true))
                return StayQuiet;
            if (QLatin1String(n) == QLatin1String("Edit_SitDataSit") && rowTipo() == QLatin1String("F")
                && situationLimited(textOf(QStringLiteral("Edit_SitSituacao")))) {
                const QDate birth = parseData(textOf(QStringLiteral("Edit_SitDataNasc")));
                if (birth.isValid())
                    edits_.value(QStringLiteral("Edit_Sit_DtLimite"))
                        ->setText(formatData(FamilyRules::childLimitDate(birth, session::FilhosIdadeLimite)));
            }
            return QString();
        });
}

bool TFACF1050::testFields()
{
    for (const char *n : {"Edit_NomeSocio", "Edit_ApelidoFamiliar", "Edit_Morada", "Edit_Morada1", "Edit_CodPostal",
                          "Edit_Telefone", "Edit_Telemovel", "Edit_Fax", "Edit_EMail", "Edit_Categoria",
                          "Edit_ModoAdmissao", "Edit_DataAdmissao"}) {
        QLineEdit *e = edits_.value(QString::fromLatin1(n));
        if (isRequired(e) && !runCheck(e))
            return false;
    }
    return true;
}

bool TFACF1050::testRowFields()
{
    for (const char *n : {"Edit_SitNome", "Edit_SitDataNasc", "Edit_SitProfissao", "Edit_SitTelemovel", "Edit_SitEMail",
                          "Edit_SitSexo", "Edit_SitNaturalDe", "Edit_SitPais", "Edit_SitBI", "Edit_SitNif",
                          "Edit_SitSituacao"}) {
        QLineEdit *e = edits_.value(QString::fromLatin1(n));
        if (isRequired(e) && !runCheck(e))
            return false;
    }
    return true;
}

QVariantMap TFACF1050::memberValues() const
{
    QVariantMap v;
    const auto put = [&](const char *col, const char *name) {
        v.insert(QString::fromLatin1(col), textOf(QString::fromLatin1(name)));
    };
    put("NOMESOCIO", "Edit_NomeSocio");
    put("APELIDOFAMILIAR", "Edit_ApelidoFamiliar");
    put("MORADA", "Edit_Morada");
    put("MORADA1", "Edit_Morada1");
    put("CODPOSTAL", "Edit_CodPostal");
    put("TELEFONE", "Edit_Telefone");
    put("TELEMOVEL", "Edit_Telemovel");
    put("FAX", "Edit_Fax");
    put("EMAIL", "Edit_EMail");
    put("CATEGORIA", "Edit_Categoria");
    put("MODOADMISSAO", "Edit_ModoAdmissao");
    put("DATAADMISSAO", "Edit_DataAdmissao");
    put("ADMITIDOPOR", "Edit_AdmitidoPor");
    put("CAT_DTLIMITE", "Edit_Cat_DtLimite");
    put("CODIGO_ANTIGO", "DBEdit4");
    v.insert(QStringLiteral("OBSERVACOES"), observ_->toPlainText());
    return v;
}

QVariantMap TFACF1050::rowValues() const
{
    QVariantMap v;
    const auto put = [&](const char *col, const char *name) {
        v.insert(QString::fromLatin1(col), textOf(QString::fromLatin1(name)));
    };
    put("NOME", "Edit_SitNome");
    put("DATANASC", "Edit_SitDataNasc");
    put("PROFISSAO", "Edit_SitProfissao");
    put("TELEMOVEL", "Edit_SitTelemovel");
    put("EMAIL", "Edit_SitEMail");
    put("SEXO", "Edit_SitSexo");
    put("NATURALDE", "Edit_SitNaturalDe");
    put("PAIS", "Edit_SitPais");
    put("BI_NRO", "Edit_SitBI");
    put("NIF", "Edit_SitNif");
    put("SITUACAO", "Edit_SitSituacao");
    put("DATASIT", "Edit_SitDataSit");
    put("SIT_DTLIMITE", "Edit_Sit_DtLimite");
    put("DATA_ADMISSAO", "Edit_DtAdm");
    put("OBSERV1", "Edit_SitObserv1");
    put("OBSERV2", "Edit_SitObserv2");
    put("OBSERV3", "Edit_SitObserv3");
    return v;
}

// ---- member ---------------------------------------------------------------------------------

void TFACF1050::refreshMembers(int codigo)
{
    socios_->close();
    socios_->open();
    if (codigo > 0)
        socios_->locate({QStringLiteral("CODIGO")}, {codigo});
    showMember();
}

bool TFACF1050::goToMember(int codigo)
{
    const bool found = socios_->locate({QStringLiteral("CODIGO")}, {codigo});
    showMember();
    return found;
}

void TFACF1050::startEdit()
{
    if (readOnly_ || inserting_)
        return;
    botInserir_->setEnabled(false);
    botDelete_->setEnabled(false);
    working_ = currentMember();
    before_ = working_ ? MemberFile::load(db::club(), working_) : QVariantMap();
    failing_.clear();
    error_ = false;
    setMemberFieldsEnabled(working_ != 0);
    if (working_ && focusWidget() == grid1_)
        edits_.value(QStringLiteral("Edit_NomeSocio"))->setFocus();
}

bool TFACF1050::save()
{
    if (readOnly_)
        return false;
    const int kept = currentMember();
    if (inserting_) {
        showIdentification();
        const QList<QWidget *> refused = failing_.values();
        for (QWidget *w : refused)
            if (!runCheck(w))
                return false;
        if (!testFields())
            return false;
    } else if (!failing_.isEmpty()) {
        return false;
    }
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    int target = kept;
    if (state_ == Editing) {
        try {
            const WorkContext ctx = WorkContext::fromSession(db::club());
            if (inserting_) {
                QVariantMap v = memberValues();
                v.insert(QStringLiteral("CODIGO"), working_);
                const MemberFile::Result r = MemberFile::admit(db::club(), v, ctx);
                if (!r.ok) {
                    ui::Messages::error(this, r.message);
                    if (r.numberTaken) {
                        working_ = r.proposal;
                        edits_.value(QStringLiteral("Edit_Codigo"))->setText(QString::number(r.proposal));
                    }
                    return false;
                }
                if (!r.warning.isEmpty()) {
                    ui::Messages::beep();
                    ui::Messages::warning(this, r.warning);
                }
                target = r.codigo;
                inserting_ = false;
                refreshMembers(target);
                if (v.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty())
                    ui::Messages::warning(this, tr("O sócio foi gravado sem Categoria: a Jóia será lançada quando a "
                                                   "Categoria for preenchida."));
                joiningFee(target);
            } else if (working_ && !before_.isEmpty()) {
                // Only an edit that was started (its values read when the list was left) is
                // written: it is what the update compares with the stored row.
                const QVariantMap after = memberValues();
                const MemberFile::Result r = MemberFile::update(db::club(), working_, before_, after, ctx);
                if (!r.ok) {
                    ui::Messages::error(this, r.message);
                    refreshMembers(working_);
                    return false;
                }
                target = working_;
                refreshMembers(target);
                // A member saved without a category gets the joining fee once it is given.
                if (before_.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty()
                    && !after.value(QStringLiteral("CATEGORIA")).toString().trimmed().isEmpty())
                    joiningFee(target);
            }
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
            return false;
        }
    }
    inserting_ = false;
    edits_.value(QStringLiteral("Edit_Codigo"))->setReadOnly(true);
    setMemberFieldsEnabled(false);
    state_ = Editing;
    before_.clear();
    Q_UNUSED(target);
    return true;
}

void TFACF1050::joiningFee(int codigo)
{
    // The joining-fee processing dialog opens here for a category that pays one, when the member
    // has no joining-fee document yet.
    try {
        if (!MemberFile::joiningFeeDue(db::club(), codigo))
            return;
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    session::SocioConsulta = codigo;
    shell::openScreen(QStringLiteral("TFACF1050E"), this);
}

void TFACF1050::insertMember()
{
    if (readOnly_)
        return;
    nb_->setCurrentIndex(0);
    labelActivo_->hide();
    labelSuspenso_->hide();
    inserting_ = true;
    state_ = Editing;
    failing_.clear();
    working_ = 0;
    int proposal = 1;
    try {
        proposal = MemberFile::proposeNumber(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (!it.key().startsWith(QLatin1String("Edit_Sit")) && it.key() != QLatin1String("Edit_DtAdm"))
            it.value()->clear();
    observ_->clear();
    for (QLabel *l : labels_)
        l->clear();
    setHeaderEnabled(true);
    QLineEdit *code = edits_.value(QStringLiteral("Edit_Codigo"));
    code->setText(QString::number(proposal));
    code->setReadOnly(false);
    setMemberFieldsEnabled(true);
    code->setReadOnly(false);
    code->setFocus();
    code->selectAll();
    if (!checks_.contains(code))
        checks_.insert(code, [this] {
            if (!inserting_)
                return QString();
            const QString t = textOf(QStringLiteral("Edit_Codigo"));
            if (t.isEmpty())
                return QString(BeepOnly);
            int n = 0;
            const QString e = MemberFile::checkNumber(t, &n);
            if (!e.isEmpty())
                return e;
            if (MemberFile::exists(db::club(), n)) {
                // The number is taken: the insertion ends and the list takes the focus.
                QTimer::singleShot(0, this, [this] {
                    ui::Messages::fieldError(this, tr("Registo já existe ... <Enter>"));
                    cancelMember();
                });
                return QString();
            }
            working_ = n;
            return QString();
        });
}

void TFACF1050::cancelMember()
{
    inserting_ = false;
    state_ = Cancelled;
    failing_.clear();
    before_.clear();
    edits_.value(QStringLiteral("Edit_Codigo"))->setReadOnly(true);
    setMemberFieldsEnabled(false);
    botInserir_->setEnabled(true);
    botDelete_->setEnabled(true);
    showIdentification();
    showMember();
    grid1_->setFocus();
}

void TFACF1050::deleteMember()
{
    const int codigo = currentMember();
    if (readOnly_ || inserting_ || codigo == 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
        return;
    try {
        const MemberFile::Result r = MemberFile::deleteMember(db::club(), codigo, session::PathFotosSocios);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        session::SocioConsulta = 0;
        refreshMembers(0);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::exportMembers()
{
    // Every column of the member file, not only the list's four.
    Dataset all(db::Club);
    all.setSql(MemberFile::exportSql(readOnly_));
    all.setRowKey({QStringLiteral("CODIGO")});
    if (readOnly_)
        all.setParam(QStringLiteral(":WCODIGO"), currentMember());
    try {
        all.open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    QList<shell::SheetColumn> cols;
    for (const QString &f : all.fieldNames())
        cols.append({f, f, f == QLatin1String("OBSERVACOES") ? 40.0 : 14.0});
    shell::ExportGridToSpreadsheet(all, cols, session::NomeEmpresa, QString(), tr("Sócios"), this);
}

void TFACF1050::printSheet()
{
    const int codigo = currentMember();
    if (codigo == 0 || inserting_)
        return;
    TFACFPR1050_FICHA sheet;
    sheet.preview(this, codigo);
}

void TFACF1050::openConsultation()
{
    TFACF1050C c(this);
    c.exec();
}

// ---- pages ----------------------------------------------------------------------------------

bool TFACF1050::canClose()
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

void TFACF1050::showIdentification()
{
    if (nb_->currentIndex() != 0) {
        QSignalBlocker b(nb_);
        nb_->setCurrentIndex(0);
    }
    setHeaderEnabled(true);
}

void TFACF1050::setHeaderEnabled(bool on)
{
    for (const char *n : {"Edit_Codigo", "Edit_NomeSocio", "Edit_ApelidoFamiliar"})
        edits_.value(QString::fromLatin1(n))->setEnabled(on);
}

void TFACF1050::pageChanged(int index)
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
            docs_->close();
            docs_->setParam(QStringLiteral(":WCODIGO"), codigo);
            docs_->open();
            if (docs_->current() < 0) {
                pages_->close();
                pages_->setParam(QStringLiteral(":WCODIGO"), codigo);
                pages_->setParam(QStringLiteral(":WASSUNTO"), QString());
                pages_->open();
            }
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

void TFACF1050::refreshFamily(const QString &tipo, int detail)
{
    det_->close();
    det_->setParam(QStringLiteral(":WCODIGO"), currentMember());
    det_->open();
    if (!tipo.isEmpty())
        det_->locate({QStringLiteral("TIPO"), QStringLiteral("DETAIL")}, {tipo, detail});
    showRow();
}

// ---- family rows ------------------------------------------------------------------------------

void TFACF1050::insertFamilyRow()
{
    if (readOnly_ || currentMember() == 0)
        return;
    nb_->setCurrentIndex(1);
    rowInserting_ = true;
    state_ = Editing;
    failing_.clear();
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (it.key().startsWith(QLatin1String("Edit_Sit")) || it.key() == QLatin1String("Edit_DtAdm"))
            it.value()->clear();
    for (const char *l : {"Label_SitPais", "Label_SitSituacao", "Label_SitOrgaosSociais"})
        labels_.value(QString::fromLatin1(l))->clear();
    labelIdade_->clear();
    photo_->clear();
    sitTipo_->setEnabled(true);
    sitTipo_->setCurrentText(QString());
    setRowFieldsEnabled(true);
    sitTipo_->setFocus();
    if (!checks_.contains(sitTipo_))
        checks_.insert(sitTipo_, [this] {
            if (!rowInserting_)
                return QString();
            const QString t = sitTipo_->currentText().trimmed().toUpper();
            if (t.isEmpty())
                return QString(BeepOnly);
            const FamilyRules::Proposal p = FamilyRules::proposeRow(db::club(), currentMember(), t);
            if (!p.error.isEmpty())
                return p.error;
            sitTipo_->setCurrentText(t);
            edits_.value(QStringLiteral("Edit_SitTipo2"))->setText(QString::number(p.detail));
            const QVariantMap m = MemberFile::load(db::club(), currentMember());
            if (t == QLatin1String("S")) {
                const QString adm = text(m.value(QStringLiteral("DATAADMISSAO")));
                edits_.value(QStringLiteral("Edit_SitDataSit"))->setText(adm);
                edits_.value(QStringLiteral("Edit_DtAdm"))->setText(adm);
                if (p.detail == 1) {
                    edits_.value(QStringLiteral("Edit_SitNome"))->setText(m.value(QStringLiteral("NOMESOCIO")).toString().trimmed());
                    edits_.value(QStringLiteral("Edit_SitTelemovel"))->setText(m.value(QStringLiteral("TELEMOVEL")).toString().trimmed());
                    edits_.value(QStringLiteral("Edit_SitEMail"))->setText(m.value(QStringLiteral("EMAIL")).toString().trimmed());
                }
            }
            return QString();
        });
}

void TFACF1050::cancelFamilyRow()
{
    rowInserting_ = false;
    state_ = Cancelled;
    failing_.clear();
    rowBefore_.clear();
    sitTipo_->setEnabled(false);
    setRowFieldsEnabled(false);
    showRow();
    grid2_->setFocus();
}

void TFACF1050::startRowEdit()
{
    if (readOnly_ || rowInserting_ || state_ == Idle)
        return;
    botSitInserir_->setEnabled(false);
    botSitDelete_->setEnabled(false);
    if (det_->current() < 0)
        return;
    rowBefore_ = MemberFile::loadFamilyRow(db::club(), currentMember(), rowTipo(), rowDetail());
    failing_.clear();
    setRowFieldsEnabled(true);
}

bool TFACF1050::saveRow()
{
    if (readOnly_)
        return false;
    if (rowInserting_) {
        if (!failing_.isEmpty() || !testRowFields())
            return false;
        if (edits_.value(QStringLiteral("Edit_SitTipo2"))->text().isEmpty() && !runCheck(sitTipo_))
            return false;
    } else if (!failing_.isEmpty()) {
        return false;
    }
    botSitInserir_->setEnabled(true);
    botSitDelete_->setEnabled(true);
    sitTipo_->setEnabled(false);
    const QString tipo = rowTipo();
    const int detail = rowDetail();
    if (state_ == Editing && (rowInserting_ || !rowBefore_.isEmpty())) {
        try {
            const MemberFile::Result r = MemberFile::saveFamilyRow(db::club(), currentMember(), tipo, detail,
                                                                   rowInserting_ ? QVariantMap() : rowBefore_, rowValues(),
                                                                   WorkContext::fromSession(db::club()));
            if (!r.ok) {
                ui::Messages::beep();
                ui::Messages::error(this, r.message);
                if (rowInserting_)
                    return false;
            }
            rowInserting_ = false;
            const int codigo = currentMember();
            refreshMembers(codigo);
            refreshFamily(tipo, detail);
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
            return false;
        }
    }
    rowInserting_ = false;
    rowBefore_.clear();
    setRowFieldsEnabled(false);
    state_ = Editing;
    return true;
}

void TFACF1050::deleteFamilyRow()
{
    if (readOnly_ || rowInserting_ || det_->current() < 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
        return;
    try {
        MemberFile::deleteFamilyRow(db::club(), currentMember(), rowTipo(), rowDetail(), session::PathFotosSocios);
        refreshFamily();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::locatePhoto()
{
    if (readOnly_ || rowInserting_ || det_->current() < 0)
        return;
    const QString refusal = MemberArchive::photoRefusal(age_, session::PathFotosSocios);
    if (!refusal.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, refusal);
        return;
    }
    const QString foto = det_->value(QStringLiteral("FOTO")).toString().trimmed();
    const QString current = MemberArchive::photoPath(session::PathFotosSocios, foto);
    if (!current.isEmpty() && QFileInfo::exists(current)) {
        if (!ui::Messages::ask(this, tr("Esta fotografia já existe !!! Deseja Continuar ?")))
            return;
        photo_->clear();
        if (!ui::Messages::ask(this, tr("A fotografia vai ser eliminada !!! Confirma Eliminação ?")))
            return;
        MemberArchive::removePhoto(session::PathFotosSocios, foto);
    }
    const QString source = chooseFile ? chooseFile(QStringLiteral("*.Jpg"))
                                      : QFileDialog::getOpenFileName(this, tr("Localizar"), settings().folderRoot,
                                                                     tr("Fotografias (*.jpg *.Jpg *.jpeg)"));
    if (source.isEmpty())
        return;
    try {
        const QString tipo = rowTipo();
        const int detail = rowDetail();
        const MemberArchive::Result r = MemberArchive::setPhoto(db::club(), currentMember(), tipo, detail, source,
                                                                session::PathFotosSocios);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        refreshFamily(tipo, detail);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::deletePhoto()
{
    if (readOnly_ || det_->current() < 0)
        return;
    MemberArchive::removePhoto(session::PathFotosSocios, det_->value(QStringLiteral("FOTO")).toString());
    photo_->clear();
}

// ---- documents --------------------------------------------------------------------------------

namespace {
std::optional<QString> askSubject(QWidget *parent, const QStringList &offered, const QString &current)
{
    if (TFACF1050::subjectAnswer)
        return TFACF1050::subjectAnswer(offered, current);
    bool ok = false;
    QStringList items = offered;
    if (!current.isEmpty() && !items.contains(current))
        items.prepend(current);
    const int at = current.isEmpty() ? qMax(0, int(items.size()) - 1) : int(items.indexOf(current));
    const QString t = QInputDialog::getItem(parent, QCoreApplication::translate("rz::members::TFACF1050", "Arquivo de Documentos"),
                                            QCoreApplication::translate("rz::members::TFACF1050", "Assunto : "), items, at, true, &ok);
    if (!ok)
        return std::nullopt;
    return t;
}
} // namespace

void TFACF1050::addSubject()
{
    const int codigo = currentMember();
    if (readOnly_ || codigo == 0)
        return;
    try {
        const auto s = askSubject(this, MemberArchive::knownSubjects(db::club()), QString());
        if (!s)
            return;
        const MemberArchive::Result r = MemberArchive::addSubject(db::club(), codigo, *s);
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            return;
        }
        docs_->close();
        docs_->open();
        docs_->locate({QStringLiteral("ASSUNTO")}, {s->trimmed().left(15)});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::alterSubject()
{
    if (readOnly_ || docs_->current() < 0)
        return;
    const QString from = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        const auto s = askSubject(this, MemberArchive::knownSubjects(db::club()), from.trimmed());
        if (!s)
            return;
        const MemberArchive::Result r = MemberArchive::renameSubject(db::club(), currentMember(), from, *s);
        if (!r.ok) {
            ui::Messages::fieldError(this, r.message);
            return;
        }
        docs_->close();
        docs_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::deleteSubject()
{
    if (readOnly_ || docs_->current() < 0)
        return;
    const QString s = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        if (MemberFile::pageCount(db::club(), currentMember(), s) > 0) {
            ui::Messages::error(this, tr("Tem de eliminar os anexos primeiro"));
            return;
        }
        if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
            return;
        const MemberArchive::Result r = MemberArchive::deleteSubject(db::club(), currentMember(), s);
        if (!r.ok)
            ui::Messages::error(this, r.message);
        docs_->close();
        docs_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::attachDocument()
{
    if (readOnly_ || docs_->current() < 0)
        return;
    const QString source = chooseFile ? chooseFile(QStringLiteral("*.*"))
                                      : QFileDialog::getOpenFileName(this, tr("Anexar Documento"), QString(), tr("Todos os ficheiros (*)"));
    if (source.isEmpty())
        return;
    if (!ui::datesGiven(this, {dataDoc_}))
        return;
    const QString assunto = docs_->value(QStringLiteral("ASSUNTO")).toString();
    try {
        const MemberArchive::Result r = MemberArchive::attachPage(db::club(), currentMember(), assunto, dataDoc_->date(),
                                                                  source, session::PathAnexosClientes);
        if (!r.ok) {
            ui::Messages::beep();
            ui::Messages::error(this, r.message);
            return;
        }
        pages_->close();
        pages_->open();
        pages_->locate({QStringLiteral("PAGINA")}, {r.page});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::deleteDocument()
{
    if (readOnly_ || pages_->current() < 0)
        return;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?")))
        return;
    try {
        const MemberArchive::Result r = MemberArchive::deletePage(
            db::club(), currentMember(), pages_->value(QStringLiteral("ASSUNTO")).toString(),
            asDate(pages_->value(QStringLiteral("DATA"))), pages_->value(QStringLiteral("PAGINA")).toInt());
        if (!r.message.isEmpty())
            ui::Messages::info(this, r.message);
        pages_->close();
        pages_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::consultDocument()
{
    const QString path = pages_->current() >= 0 ? pages_->value(QStringLiteral("PATH")).toString().trimmed() : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ui::Messages::info(this, tr("Seleccione 1º o Ficheiro que Deseja ..."));
        return;
    }
    ui::Desktop::openFile(path);
}

// ---- history -----------------------------------------------------------------------------------

void TFACF1050::reopenHistory()
{
    hist_->close();
    hist_->setSql(MemberHistory::windowSql(chkErros_->isChecked()));
    hist_->setParam(QStringLiteral(":WCODIGO"), readOnly_ && session::SocioConsulta ? session::SocioConsulta : currentMember());
    hist_->setParam(QStringLiteral(":WDATAHIST"), ChangeHistory::dateText(dataHist_->date()));
    try {
        hist_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

namespace {
HistoryRow historyRow(Dataset *h)
{
    return {h->value(QStringLiteral("CODIGO")).toInt(), h->value(QStringLiteral("DATA")).toString(),
            h->value(QStringLiteral("DETAIL")).toInt(), h->value(QStringLiteral("TIPO")).toString()};
}
} // namespace

void TFACF1050::justifyChange()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    const HistoryRow row = historyRow(hist_);
    try {
        const QStringList offered = MemberHistory::memberFields().justificationTexts(db::club());
        std::optional<QString> t;
        if (justifyAnswer) {
            t = justifyAnswer(offered);
        } else {
            bool ok = false;
            const QString s = QInputDialog::getItem(this, tr("Justificação"), tr("Justificação"), offered,
                                                    qMax(0, int(offered.size()) - 1), true, &ok);
            if (ok)
                t = s;
        }
        if (!t)
            return;
        if (MemberHistory::justify(db::club(), row, *t, session::UtilActual, QDateTime::currentDateTime())
            == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::cancelJustification()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::cancelJustification(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::markError()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::markError(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::clearError()
{
    if (readOnly_ || hist_->current() < 0)
        return;
    try {
        if (MemberHistory::clearError(db::club(), historyRow(hist_)) == MemberHistory::Outcome::NotFound)
            ui::Messages::beep();
        hist_->refresh();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void TFACF1050::exportHistory()
{
    shell::ExportGridToSpreadsheet(grid3_, session::NomeEmpresa,
                                   tr("Sócio : ") + edits_.value(QStringLiteral("Edit_NomeSocio"))->text(),
                                   tr("Histórico de Alterações"));
}


// ---- finds and lookups ---------------------------------------------------------------------

void TFACF1050::findMember(bool byName)
{
    if (inserting_)
        return;
    const auto chosen = refLookup(this, byName ? tr("Busca por Nome de Sócio") : tr("Busca por Nº de Sócio"),
                                  MemberFile::findSql(byName),
                                  {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}});
    if (!chosen)
        return;
    // The list keeps the order of the find until a new member is inserted.
    socios_->close();
    socios_->setSql(MemberFile::listSql(byName));
    socios_->open();
    goToMember(chosen->value(QStringLiteral("CODIGO")).toInt());
}

void TFACF1050::lookupField(QWidget *w, bool byName)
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
    const auto codes = [this](const QString &title, MemberFile::CodeTable t, const QString &key) {
        return L{title, MemberFile::codeLookupSql(t), key, {{key, tr("Sigla")}, {QStringLiteral("DESIGNACAO"), tr("Designação")}}, {}};
    };
    if (name == QLatin1String("Edit_CodPostal"))
        l = {tr("Localizar Código Postal"), MemberFile::postalCodeLookupSql(byName), QStringLiteral("CODPOSTAL"),
             {{QStringLiteral("CODPOSTAL"), tr("Código Postal")}, {QStringLiteral("LOCALIDADE"), tr("Localidade")}}, {}};
    else if (name == QLatin1String("Edit_Categoria"))
        l = codes(tr("Localizar Categoria"), MemberFile::CodeTable::Category, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_ModoAdmissao"))
        l = codes(tr("Localizar Modo de Admissão"), MemberFile::CodeTable::AdmissionMode, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_SitSituacao"))
        l = codes(tr("Localizar Situação"), MemberFile::CodeTable::Situation, QStringLiteral("SIGLA"));
    else if (name == QLatin1String("Edit_SitPais"))
        l = codes(tr("Localizar País"), MemberFile::CodeTable::Country, QStringLiteral("SIGLA_NIF"));
    else if (name == QLatin1String("Edit_AdmitidoPor")) {
        // Every member but the one being edited.
        l = {byName ? tr("Localizar por Nome") : tr("Localizar Sócio"), MemberFile::proposerLookupSql(byName),
             QStringLiteral("CODIGO"), {{QStringLiteral("CODIGO"), tr("Sócio Nº")}, {QStringLiteral("NOMESOCIO"), tr("Nome")}},
             {{QStringLiteral(":WCODIGO"), currentMember()}}};
    } else {
        return;
    }
    const auto chosen = refLookup(this, l.title, l.sql, l.cols, l.params);
    if (!chosen)
        return;
    e->setText(chosen->value(l.key).toString().trimmed());
    showLookups();
}

// ---- the history of one field (TFACF1050A) -------------------------------------------------

void TFACF1050::fieldHistory()
{
    const int page = nb_->currentIndex();
    if ((page != 0 && page != 1) || histField_ < 1 || histField_ > 33 || currentMember() == 0)
        return;
    const QString tipo = MemberHistory::fieldTipo(histField_, rowTipo(), rowDetail());
    ui::Screen dlg(this);
    dlg.setObjectName(QStringLiteral("TFACF1050A"));
    dlg.setWindowTitle(tr("Registo histórico de alterações"));
    dlg.resize(900, 420);
    auto *v = new QVBoxLayout(&dlg);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("A partir de : "), &dlg));
    const QDate working = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    ui::DateField *from = ui::makeDateField(&dlg, QStringLiteral("Edit_DataHist"), working.addDays(-365));
    top->addWidget(from);
    top->addStretch();
    v->addLayout(top);
    Dataset rows(db::Club);
    rows.setSql(MemberHistory::fieldWindowSql());
    rows.setRowKey({QStringLiteral("CODIGO"), QStringLiteral("DATA"), QStringLiteral("DETAIL"), QStringLiteral("TIPO")});
    rows.setParam(QStringLiteral(":WCODIGO"), currentMember());
    rows.setParam(QStringLiteral(":WTIPO"), tipo);
    rows.setParam(QStringLiteral(":WCAMPO"), histField_);
    const int lang = qBound(0, session::LinguaActiva, 2);
    QTableView *grid = ui::makeReadOnlyGrid(&dlg, QStringLiteral("DBGrid3"), &rows,
                                {{QStringLiteral("DATAHORA"), tr("Data/Hora")},
                                 {QStringLiteral("UTILIZADOR"), tr("Utilizador")},
                                 {QStringLiteral("TIPO"), tr("Tipo")},
                                 {QStringLiteral("CAMPO_DESCRI_L%1").arg(lang), tr("Alteração")},
                                 {QStringLiteral("OLDVALOR"), tr("Antes")},
                                 {QStringLiteral("NEWVALOR"), tr("Depois")},
                                 {QStringLiteral("JUSTIFICADO"), tr("Justif?")},
                                 {QStringLiteral("JUSTIFICACAO"), tr("Justificação : ")}});
    v->addWidget(grid, 1);
    const auto reopen = [&] {
        rows.close();
        rows.setParam(QStringLiteral(":WDATAHIST"), ChangeHistory::dateText(from->date()));
        try {
            rows.open();
        } catch (const db::DbError &e) {
            ui::Messages::error(&dlg, e.message);
        }
    };
    QObject::connect(from, &ui::DateField::dateChanged, &dlg, [&](const QDate &d) {
        if (d.isValid())
            reopen();
    });
    dlg.addFieldCheck(from, [from] { return from->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
    reopen();
    auto *b = new QHBoxLayout;
    auto *excel = button(&dlg, QStringLiteral("BotExcel"), tr("Exportar para Excel"));
    auto *close = button(&dlg, QStringLiteral("BitTerminar"), tr("&Terminar"));
    b->addStretch();
    b->addWidget(excel);
    b->addWidget(close);
    v->addLayout(b);
    const QString apelido = edits_.value(QStringLiteral("Edit_ApelidoFamiliar"))->text();
    QObject::connect(excel, &QPushButton::clicked, &dlg, [&] {
        shell::ExportGridToSpreadsheet(grid, session::NomeEmpresa, tr("Sócio : ") + apelido, tr("Histórico de Alterações"));
    });
    QObject::connect(close, &QPushButton::clicked, &dlg, &QDialog::accept);
    if (fieldHistoryShown)
        fieldHistoryShown(rows);
    else
        dlg.exec();
}

} // namespace rz::members
