/*
 * Lets the user enter, change, grant, refuse and delete a member's suspension requests, and issue
 * the notice of the decision. flow_ holds the state (Browsing, New, Change, Grant); handlers pass
 * it an event, and applyState then sets grid, buttons and fields from the state and the user's
 * grants. While browsing, showRow copies the current row into the fields; during an entry the row
 * no longer touches them. balance_, read by showMember, weighs on the outcome: when it isn't zero,
 * a new or changed request can't be saved as granted and refuseAutomatically saves it as refused.
 */
#include "suspensions.h"

#include "members/tables/screens/member_photo.h"
#include "members/records/screens/file/member_selection.h"
#include "members/records/rules/events/events.h"
#include "members/records/rules/events/suspension_letters.h"
#include "members/records/rules/file/account_page.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/session.h"
#include "platform/ui/desktop.h"
#include "platform/ui/messages.h"
#include "suspension_letters.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/ui/readonly_grid.h"
#include "platform/ui/type_ahead.h"

namespace rz::members {

namespace {
const QString kDateMask = QStringLiteral("99/99/9999;_");

// True for an untouched masked field: "__/__/____" or "//" comes down to nothing once separators
// and blanks are removed, while "1_/__/____" leaves "1" and counts as filled. The two date checks
// use it to tell a missing date from a wrong one.
bool blankMaskedDate(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}
} // namespace

SuspensionsScreen::SuspensionsScreen(QWidget *parent, int socio) : ui::Screen(parent), socio_(socio ? socio : session::SocioConsulta)
{
    setObjectName(QString::fromLatin1(formCode));
    resize(1000, 700);
    requests_ = new Dataset(db::Club, this);
    requests_->setSql(Suspensions::openRequestsSql());
    requests_->setRowKey({QStringLiteral("SOCIONRO"), QStringLiteral("DETAIL")});

    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    v->addLayout(top);
    auto *idBox = new QGroupBox(tr("Identificação de Sócio"), this);
    auto *ig = new QGridLayout(idBox);
    const QString idCaptions[] = {tr("Sócio Nº : "), tr("Nome  : "), QString(), tr("Código Postal : "), tr("Telefone : "),
                                  tr("Telemóvel : "), tr("Email : ")};
    for (int i = 0; i < 7; ++i) {
        member_[i] = new QLabel(idBox);
        member_[i]->setObjectName(QStringLiteral("DBText%1").arg(i + 1));
        ig->addWidget(new QLabel(idCaptions[i], idBox), i, 0);
        ig->addWidget(member_[i], i, 1);
    }
    photo_ = new QLabel(idBox);
    photo_->setObjectName(QStringLiteral("ImageSocio"));
    photo_->setFixedSize(100, 120);
    ig->addWidget(photo_, 0, 2, 7, 1);
    top->addWidget(idBox, 2);
    auto *ccBox = new QGroupBox(tr("Conta Corrente"), this);
    auto *cg = new QGridLayout(ccBox);
    // Eight places: seven ageing bands and, last, the total. showMember fills them by index, so
    // this order must match its column list.
    const QString ccCaptions[] = {tr("No Prazo : "),      tr("0 a 30 Dias : "),   tr("30 a 60 Dias : "), tr("60 a 90 Dias : "),
                                  tr("90 a 120 Dias : "), tr("120 a 180 Dias : "), tr("+ 180 Dias : "),   tr("Respons.Total : ")};
    const char *ccNames[] = {"LabelCli_Prazo", "LabelCli_030",    "LabelCli_3060", "LabelCli_6090",
                             "LabelCli_90120", "LabelCli_120180", "LabelCli_180",  "LabelCli_RespTotal"};
    for (int i = 0; i < 8; ++i) {
        buckets_[i] = new QLabel(QStringLiteral("0,00"), ccBox);
        buckets_[i]->setObjectName(QString::fromLatin1(ccNames[i]));
        buckets_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cg->addWidget(new QLabel(ccCaptions[i], ccBox), i, 0);
        cg->addWidget(buckets_[i], i, 1);
    }
    top->addWidget(ccBox, 1);

    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), requests_,
                           {{QStringLiteral("DATA_PEDIDO"), tr("Data Pedido")},
                            {QStringLiteral("ANO_INICIO"), tr("Do Ano")},
                            {QStringLiteral("ANO_FIM"), tr("Ao Ano")},
                            {QStringLiteral("DATA_DEFER"), tr("Data Deferimento")},
                            {QStringLiteral("DIFERE_TIPO"), tr("Sit.")}});
    v->addWidget(grid_, 1);

    auto *entry = new QGroupBox(tr("D e f e r i m e n t o   /   I n d e f e r i m e n t o"), this);
    auto *eg = new QGridLayout(entry);
    const auto edit = [this, entry](const QString &name, int maxLen) {
        auto *e = new QLineEdit(entry);
        e->setObjectName(name);
        e->setMaxLength(maxLen);
        return e;
    };
    dataPedido_ = edit(QStringLiteral("Edit_DataPedido"), 10);
    dataPedido_->setInputMask(kDateMask);
    anoIni_ = edit(QStringLiteral("Edit_AnoIni"), 4);
    anoFim_ = edit(QStringLiteral("Edit_AnoFim"), 4);
    tipo_ = edit(QStringLiteral("Edit_Tipo"), 1);
    dataDefer_ = edit(QStringLiteral("Edit_DataDefer"), 10);
    dataDefer_->setInputMask(kDateMask);
    // textEdited reports typing but not setText, so changing the text here doesn't call this
    // again.
    connect(tipo_, &QLineEdit::textEdited, tipo_, [this](const QString &t) { tipo_->setText(t.toUpper()); });
    eg->addWidget(new QLabel(tr("Data de Pedido  : "), entry), 0, 0);
    eg->addWidget(dataPedido_, 0, 1);
    eg->addWidget(new QLabel(tr("P e r í o d o"), entry), 0, 2);
    eg->addWidget(new QLabel(tr("Do Ano  : "), entry), 0, 3);
    eg->addWidget(anoIni_, 0, 4);
    eg->addWidget(new QLabel(tr("Ao Ano  : "), entry), 0, 5);
    eg->addWidget(anoFim_, 0, 6);
    eg->addWidget(new QLabel(tr("Pedido de Suspensão  : "), entry), 1, 0);
    eg->addWidget(tipo_, 1, 1);
    eg->addWidget(new QLabel(tr("( D - Deferido ..  I - Indeferido )"), entry), 1, 2, 1, 2);
    eg->addWidget(new QLabel(tr("Data Deferimento : "), entry), 1, 4);
    eg->addWidget(dataDefer_, 1, 5, 1, 2);
    for (int i = 0; i < 4; ++i) {
        justif_[i] = edit(QStringLiteral("Edit_Justif%1").arg(i + 1), 50);
        eg->addWidget(new QLabel(i == 0 ? tr("Motivo : ") : QString(), entry), 2 + i, 0);
        eg->addWidget(justif_[i], 2 + i, 1, 1, 6);
    }
    v->addWidget(entry);

    auto *b = new QHBoxLayout;
    const auto btn = [this, b](const QString &name, const QString &text, const QString &hint = QString()) {
        return selection::rowButton(this, b, name, text, hint);
    };
    botInserir_ = btn(QStringLiteral("BotInserir"), tr("Inserir"));
    botAlterar_ = btn(QStringLiteral("BotAlterar"), tr("Alterar"));
    botDelete_ = btn(QStringLiteral("BotDelete"), tr("Eliminar"));
    botCancelar_ = btn(QStringLiteral("BotCancelar"), tr("Cancelar"));
    botGravar_ = btn(QStringLiteral("BotGravar"), tr("Gravar"));
    botSuspensao_ = btn(QStringLiteral("BotSuspensao"), tr("Deferir Pedido"));
    botPrint_ = btn(QStringLiteral("BotPrint"), tr("Emite Carta ?"), tr("Imprimir"));
    b->addStretch();
    botTerminar_ = btn(QStringLiteral("BitTerminar"), tr("Terminar"), tr("Écran Inicial"));
    v->addLayout(b);
    // Without this, leaving a wrong field for "Cancelar" would raise its message, though the entry
    // is about to be thrown away.
    skipChecksOnFocus(botCancelar_);
    connect(botInserir_, &QPushButton::clicked, this, &SuspensionsScreen::insertRequest);
    connect(botAlterar_, &QPushButton::clicked, this, &SuspensionsScreen::alterRequest);
    connect(botDelete_, &QPushButton::clicked, this, &SuspensionsScreen::deleteRequest);
    connect(botCancelar_, &QPushButton::clicked, this, &SuspensionsScreen::cancelRequest);
    connect(botGravar_, &QPushButton::clicked, this, &SuspensionsScreen::saveRequest);
    connect(botSuspensao_, &QPushButton::clicked, this, &SuspensionsScreen::grantRequest);
    connect(botPrint_, &QPushButton::clicked, this, &SuspensionsScreen::issueNotice);
    connect(botTerminar_, &QPushButton::clicked, this, &QDialog::reject);
    // During an entry the fields belong to the user: a change of current row must not overwrite
    // them.
    connect(requests_, &Dataset::currentChanged, this, [this] {
        if (flow_.state() == SuspensionFlow::State::Browsing)
            showRow();
    });

    addFieldCheck(dataPedido_, [this] { return checkRequestDate(); });
    addFieldCheck(anoIni_, [this] {
        int y = 0;
        return Suspensions::checkStartYear(anoIni_->text(), &y);
    });
    // This check can also send the user back or start the automatic refusal. When `back` is set
    // the start year is the one to correct: the message is shown here and an empty text returned,
    // so the focus can go to anoIni_ instead of being held on this field.
    addFieldCheck(anoFim_, [this] {
        int start = 0, end = 0;
        if (!Suspensions::checkStartYear(anoIni_->text(), &start).isEmpty())
            return QString();   // the start year is checked on its own
        bool back = false;
        const QString msg = Suspensions::checkEndYear(anoFim_->text(), start, &end, &back);
        if (back) {
            ui::Messages::fieldError(this, msg);
            rz::ui::afterCurrentEvent(anoIni_, [this] {
                focusQuietly(anoIni_);
                anoIni_->selectAll();
            });
            return QString();
        }
        // The period is complete and the account isn't settled, so the refusal starts at once,
        // without waiting for "Gravar". It opens dialogs and saves, hence the delay until the
        // current event is over; refusing_ keeps focus changes caused by those dialogs from
        // queuing a second one.
        if (msg.isEmpty() && !balance_.isZero() && !refusing_)
            rz::ui::afterCurrentEvent(this, [this] { refuseAutomatically(); });
        return msg;
    });
    addFieldCheck(tipo_, [this] { return checkKind(); });
    addFieldCheck(dataDefer_, [this] { return checkDecisionDate(); });
    connect(tipo_, &QLineEdit::editingFinished, this, [this] {
        if (flow_.state() == SuspensionFlow::State::Browsing)
            return;
        const bool grant = tipo_->text().trimmed() == QLatin1String("D");
        dataDefer_->setEnabled(grant);
    });
}

SuspensionsScreen::~SuspensionsScreen() = default;

// Moves the focus after a message without checking the field it leaves (one message at a time).
void SuspensionsScreen::focusQuietly(QWidget *w)
{
    // The earlier setting is put back, not simply true: checks are off while browsing and must
    // stay off.
    const bool on = fieldChecksEnabled();
    setFieldChecksEnabled(false);
    w->setFocus();
    setFieldChecksEnabled(on);
}

// Finds an entry field by its object name, such as "Edit_AnoIni"; an unknown name gives null.
// Renaming an object in the constructor breaks these lookups without a compile error.
QLineEdit *SuspensionsScreen::field(const QString &name) const
{
    return findChild<QLineEdit *>(name);
}

QPushButton *SuspensionsScreen::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void SuspensionsScreen::setLanguage()
{
    setWindowTitle(tr("Pedidos de Suspensão de Sócios"));
}

// The rights are those of the member file, not of a key of this screen's own: inserting, altering,
// deleting and printing here follow the grant given there.
void SuspensionsScreen::readGrants()
{
    grant_ = rights::ReadAcessosUtil(QStringLiteral("Fichas de Socios"), QStringLiteral("Ficha de Socio"));
}

void SuspensionsScreen::openDatasets()
{
    // Has to come first: it reads balance_, which showRow hands to mayGrant when openRequests ends
    // by setting the controls.
    showMember();
    openRequests();
    grid_->setFocus();
}

// Labels are emptied first, so a member who isn't found leaves no earlier text behind. The bands
// start at zero and keep it when there is no ageing row. The total isn't added up from the bands:
// it is balance_, the figure that the grant rules use.
void SuspensionsScreen::showMember()
{
    const QSqlDatabase club = db::club();
    for (QLabel *l : member_)
        l->clear();
    photo_->clear();
    try {
        const EventMember m = EventMember::read(club, socio_);
        if (m.found) {
            const QString values[] = {m.codigo, m.nome, m.apelido, m.codPostal, m.telefone, m.telemovel, m.email};
            for (int i = 0; i < 7; ++i)
                member_[i]->setText(values[i].trimmed());
        }
        showMemberPhoto(photo_, m.foto);
        for (QLabel *l : buckets_)
            l->setText(formatValor(0));
        balance_ = Suspensions::totalBalance(club, socio_);
        const QVariantMap ageing = AccountPage::ageing(club, socio_);
        if (!ageing.isEmpty()) {
            const char *columns[] = {"DEB0", "DEB30", "DEB3060", "DEB6090", "DEB90120", "DEB120180", "DEB180"};
            for (int i = 0; i < 7; ++i)
                buckets_[i]->setText(formatValor(ageing.value(QLatin1String(columns[i])).toDouble()));
        }
        buckets_[7]->setText(formatValor(balance_.toDouble()));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Reloads the requests and, given a `detail`, stands on that one; 0 means no particular row.
// applyState runs even after an error and sets the controls from the state it finds, so callers
// must have moved flow_ on before calling.
void SuspensionsScreen::openRequests(int detail)
{
    requests_->close();
    requests_->setParam(QStringLiteral(":WSOCIONRO"), socio_);
    try {
        requests_->open();
        requests_->fetchAll();
        if (detail)
            requests_->locate({QStringLiteral("DETAIL")}, {detail});
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    applyState();
}

// Turns the state into enabled controls. Inserting, altering and deleting need both the state's
// permission and the user's grant; "Gravar" looks at the state alone, because the buttons that
// start an entry have already required a grant.
void SuspensionsScreen::applyState()
{
    const SuspensionFlow::State s = flow_.state();
    const SuspensionFlow::Controls c = SuspensionFlow::controls(s);
    grid_->setEnabled(c.grid);
    botInserir_->setEnabled(c.insert && grant_.inserir);
    botAlterar_->setEnabled(c.alter && grant_.alterar);
    botDelete_->setEnabled(c.remove && grant_.eliminar);
    botTerminar_->setEnabled(c.close);
    botCancelar_->setEnabled(c.cancel);
    botGravar_->setEnabled(c.save);
    for (QLineEdit *e : {dataPedido_, anoIni_, anoFim_, tipo_})
        e->setEnabled(c.requestFields);
    for (QLineEdit *e : justif_)
        e->setEnabled(c.reasons);
    // Open when granting a stored request, whatever the other request fields do, or when entering
    // one with kind D. checkKind and the editingFinished handler keep this in step as the kind is
    // typed.
    dataDefer_->setEnabled(s == SuspensionFlow::State::Grant
                           || (c.requestFields && tipo_->text().trimmed() == QLatin1String("D")));
    setFieldChecksEnabled(s != SuspensionFlow::State::Browsing);
    if (s == SuspensionFlow::State::Browsing)
        showRow();
    else {
        botSuspensao_->setEnabled(false);
        botPrint_->setEnabled(false);
    }
}

void SuspensionsScreen::showRow()
{
    // Off first, so that the early return for an empty list leaves both closed.
    botSuspensao_->setEnabled(false);
    botPrint_->setEnabled(false);
    const int row = requests_->current();
    const bool has = row >= 0 && requests_->value(QStringLiteral("SOCIONRO")).toInt() != 0;
    const auto set = [](QLineEdit *e, const QString &t) {
        QSignalBlocker b(e);
        e->setText(t);
    };
    if (!has) {
        for (QLineEdit *e : {dataPedido_, dataDefer_, anoIni_, anoFim_, tipo_})
            set(e, QString());
        for (QLineEdit *e : justif_)
            set(e, QString());
        return;
    }
    set(dataPedido_, formatData(requests_->value(QStringLiteral("DATA_PEDIDO")).toDate()));
    set(dataDefer_, formatData(requests_->value(QStringLiteral("DATA_DEFER")).toDate()));
    set(anoIni_, requests_->value(QStringLiteral("ANO_INICIO")).toString().trimmed());
    set(anoFim_, requests_->value(QStringLiteral("ANO_FIM")).toString().trimmed());
    const QString tipo = requests_->value(QStringLiteral("DIFERE_TIPO")).toString().trimmed();
    set(tipo_, tipo);
    for (int i = 0; i < 4; ++i)
        set(justif_[i], requests_->value(QStringLiteral("JUSTIF%1").arg(i + 1)).toString());
    if (!tipo.isEmpty())
        botPrint_->setEnabled(grant_.imprimir);
    // Granting asks for the right to insert, not to alter: grantRequest leaves editDetail_ at 0
    // and names the earlier request through refusedDetail_, so no row is marked as being changed.
    botSuspensao_->setEnabled(grant_.inserir
                              && SuspensionFlow::mayGrant(tipo, requests_->value(QStringLiteral("DIFERE_DETAIL")).toInt(), balance_));
}

// Besides testing, wipes a date that can't be read, such as 31/02/2024; a blank field gets its own
// message.
QString SuspensionsScreen::checkRequestDate()
{
    if (blankMaskedDate(dataPedido_->text()))
        return tr("Indique a data do Pedido de Suspensão ...");
    if (!parseData(dataPedido_->text()).isValid()) {
        dataPedido_->clear();
        return tr("Data Pedido Inválida  ....");
    }
    return {};
}

QString SuspensionsScreen::checkKind()
{
    const QString t = tipo_->text().trimmed().toUpper();
    if (t != QLatin1String("D") && t != QLatin1String("I"))
        return tr("Digite <D> para deferir o pedido ... <I> para Indeferir");
    dataDefer_->setEnabled(t == QLatin1String("D"));
    if (t == QLatin1String("I"))
        dataDefer_->clear();
    return {};
}

// The same day is allowed: for a request of 10/03/2024, 10/03/2024 passes while 09/03/2024 is
// refused and wiped. If the request date can't be read the comparison is skipped, as
// checkRequestDate reports that one. In a grant the request date is the one showRow left in the
// field.
QString SuspensionsScreen::checkDecisionDate()
{
    if (blankMaskedDate(dataDefer_->text())) {
        dataDefer_->clear();
        return tr("Indique a data de deferimento ...");
    }
    const QDate d = parseData(dataDefer_->text());
    if (!d.isValid()) {
        dataDefer_->clear();
        return tr("Data de Deferimento Inválida  ....");
    }
    const QDate pedido = parseData(dataPedido_->text());
    if (pedido.isValid() && d < pedido) {
        dataDefer_->clear();
        return tr("A data de deferimento não pode ser anterior à data do pedido ....");
    }
    return {};
}

// Starts an empty entry. editDetail_ and refusedDetail_ at 0 mark a request that neither changes a
// row nor follows an earlier one. The focus comes after applyState, since a field still disabled
// couldn't take it.
void SuspensionsScreen::insertRequest()
{
    if (!flow_.apply(SuspensionFlow::Event::Insert))
        return;
    editDetail_ = refusedDetail_ = 0;
    for (QLineEdit *e : {dataPedido_, dataDefer_, anoIni_, anoFim_, tipo_})
        e->clear();
    for (QLineEdit *e : justif_)
        e->clear();
    applyState();
    dataPedido_->setFocus();
}

// The fields aren't loaded here: showRow has filled them from this row while browsing. editDetail_
// remembers which row is being changed, so saving doesn't depend on where the grid stands.
void SuspensionsScreen::alterRequest()
{
    if (requests_->current() < 0)
        return;
    if (!flow_.apply(SuspensionFlow::Event::Alter))
        return;
    editDetail_ = requests_->value(QStringLiteral("DETAIL")).toInt();
    refusedDetail_ = 0;
    applyState();
    dataPedido_->setFocus();
}

// The rule is tested again even though the button was enabled by it, and flow_ changes after the
// user agrees, so a "no" leaves the screen as it was. The reasons on screen are wiped because they
// belong to the earlier decision; saveRequest then insists on a new one.
void SuspensionsScreen::grantRequest()
{
    if (requests_->current() < 0
        || !SuspensionFlow::mayGrant(requests_->value(QStringLiteral("DIFERE_TIPO")).toString(),
                                     requests_->value(QStringLiteral("DIFERE_DETAIL")).toInt(), balance_))
        return;
    ui::Messages::beep();
    if (!ui::Messages::ask(this, tr("CONFIRMA DEFERIMENTO DE PEDIDO ?"), ui::Messages::Enter::Yes))
        return;
    refusedDetail_ = requests_->value(QStringLiteral("DETAIL")).toInt();
    editDetail_ = 0;
    flow_.apply(SuspensionFlow::Event::GrantAsked);
    tipo_->setText(QStringLiteral("D"));
    dataDefer_->clear();
    for (QLineEdit *e : justif_)
        e->clear();
    applyState();
    dataDefer_->setFocus();
}

// Checks the entry and copies it into `r`, stopping at the first wrong field, which gets the
// message and the focus; `r` is then half filled and must be dropped. Reasons are appended, so `r`
// has to come in new.
bool SuspensionsScreen::readRequestFields(SuspensionRequest *r)
{
    // Every field is checked again: a button clicked with the mouse leaves no field.
    const auto fail = [this](QLineEdit *e, const QString &msg) {
        ui::Messages::fieldError(this, msg);
        focusQuietly(e);
        return false;
    };
    QString msg;
    if (flow_.state() != SuspensionFlow::State::Grant) {
        if (!(msg = checkRequestDate()).isEmpty())
            return fail(dataPedido_, msg);
        if (!(msg = Suspensions::checkStartYear(anoIni_->text(), &r->anoInicio)).isEmpty())
            return fail(anoIni_, msg);
        bool back = false;
        if (!(msg = Suspensions::checkEndYear(anoFim_->text(), r->anoInicio, &r->anoFim, &back)).isEmpty())
            return fail(back ? anoIni_ : anoFim_, msg);
        if (!(msg = checkKind()).isEmpty())
            return fail(tipo_, msg);
        r->dataPedido = parseData(dataPedido_->text());
    } else {
        // For a grant, date and period are those stored, read from the current row; what the user
        // adds is the decision date and the reason.
        r->dataPedido = requests_->value(QStringLiteral("DATA_PEDIDO")).toDate();
        r->anoInicio = requests_->value(QStringLiteral("ANO_INICIO")).toString().trimmed().toInt();
        r->anoFim = requests_->value(QStringLiteral("ANO_FIM")).toString().trimmed().toInt();
    }
    r->tipo = flow_.state() == SuspensionFlow::State::Grant ? QStringLiteral("D") : tipo_->text().trimmed().toUpper();
    if (r->tipo == QLatin1String("D")) {
        if (!(msg = checkDecisionDate()).isEmpty())
            return fail(dataDefer_, msg);
        r->dataDefer = parseData(dataDefer_->text());
    }
    r->socio = socio_;
    // Row numbers for save: editDetail_ is set for a change, refusedDetail_ for a grant, and both
    // are 0 for a new request.
    r->detail = editDetail_;
    r->refusedDetail = refusedDetail_;
    for (QLineEdit *e : justif_)
        r->justif << e->text();
    return true;
}

// "Gravar" asks in turn for a reason, valid fields, a settled balance if granting, a confirmation
// and the choice of a letter, then saves. The state moves on once save reports success, so after a
// failure the entry stays open with its text.
void SuspensionsScreen::saveRequest()
{
    if (flow_.state() == SuspensionFlow::State::Browsing)
        return;
    bool anyReason = false;
    for (QLineEdit *e : justif_)
        anyReason = anyReason || !e->text().trimmed().isEmpty();
    if (!anyReason) {
        ui::Messages::error(this, tipo_->text().trimmed() != QLatin1String("D")
                                      ? tr("Não pode gravar sem inserir o motivo do indeferimento!!!")
                                      : tr("Não pode gravar sem inserir o motivo do deferimento!!!"));
        focusQuietly(justif_[0]);
        return;
    }
    SuspensionRequest r;
    if (!readRequestFields(&r))
        return;
    // A changed request whose balance is open cannot become a grant.
    if (r.tipo == QLatin1String("D") && flow_.state() != SuspensionFlow::State::Grant && !balance_.isZero()) {
        refuseAutomatically();
        return;
    }
    ui::Messages::beep();
    if (!ui::Messages::ask(this, flow_.state() == SuspensionFlow::State::Grant ? tr("CONFIRMA DEFERIMENTO DE PEDIDO ?")
                                                                              : tr("CONFIRMA GRAVAÇÃO DE PEDIDO ?"), ui::Messages::Enter::Yes)) {
        // Answering no throws the entry away; it doesn't return to the fields.
        cancelRequest();
        return;
    }
    // Asked before saving because the answer is passed to save with the request; the notice itself
    // waits until the row is stored.
    r.carta = ui::Messages::ask(this, tr("Emite Carta Aviso ?"), ui::Messages::Enter::Yes);
    const Suspensions::Result res = Suspensions::save(db::club(), r, Suspensions::Context::fromSession());
    if (!res.ok) {
        ui::Messages::error(this, res.message);
        return;   // still entering: Cancelar discards the entry
    }
    flow_.apply(SuspensionFlow::Event::Saved);
    openRequests(res.detail);
    grid_->setFocus();
    if (r.carta)
        notice(r.tipo, r.anoInicio, r.anoFim);
}

// Saves the entry as refused because the account isn't settled. Reached from the end-year check,
// through a delayed call, and from saveRequest. The state may have changed during the delay, so it
// is tested again here; a late call that finds the screen browsing does nothing.
void SuspensionsScreen::refuseAutomatically()
{
    const SuspensionFlow::State s = flow_.state();
    if (s != SuspensionFlow::State::New && s != SuspensionFlow::State::Change)
        return;
    SuspensionRequest r;
    refusing_ = true;
    // Stops without a message when date or period isn't right yet. refusing_ must be released on
    // this way out too, or the end-year check would not start a refusal again.
    if (!(checkRequestDate().isEmpty() && Suspensions::checkStartYear(anoIni_->text(), &r.anoInicio).isEmpty()
          && Suspensions::checkEndYear(anoFim_->text(), r.anoInicio, &r.anoFim).isEmpty())) {
        refusing_ = false;
        return;
    }
    r.socio = socio_;
    r.detail = editDetail_;
    r.dataPedido = parseData(dataPedido_->text());
    r.tipo = QStringLiteral("I");
    r.justif = Suspensions::refusalReasons();
    tipo_->setText(r.tipo);
    // The first two reasons are shown, so refusalReasons must supply at least two; the whole list
    // goes to save.
    justif_[0]->setText(r.justif.at(0));
    justif_[1]->setText(r.justif.at(1));
    ui::Messages::beep();
    ui::Messages::warning(this, tr("O Sócio tem valores de conta corrente em atraso !!! O pedido vai ser INDEFERIDO ..."));
    r.carta = ui::Messages::ask(this, tr("Emite Carta Aviso ?"), ui::Messages::Enter::Yes);
    const Suspensions::Result res = Suspensions::save(db::club(), r, Suspensions::Context::fromSession());
    refusing_ = false;
    if (!res.ok) {
        ui::Messages::error(this, res.message);
        return;
    }
    flow_.apply(SuspensionFlow::Event::AutoRefused);
    openRequests(res.detail);
    grid_->setFocus();
    if (r.carta)
        notice(r.tipo, r.anoInicio, r.anoFim);
}

// Undoing needs no query: with the state back to browsing, applyState calls showRow, which writes
// the current row over the typed text.
void SuspensionsScreen::cancelRequest()
{
    if (!flow_.apply(SuspensionFlow::Event::Cancel))
        return;
    editDetail_ = refusedDetail_ = 0;
    applyState();
    grid_->setFocus();
}

void SuspensionsScreen::deleteRequest()
{
    if (requests_->current() < 0 || flow_.state() != SuspensionFlow::State::Browsing)
        return;
    ui::Messages::beep();
    ui::Messages::info(this, tr("ESTE PROCEDIMENTO APLICA-SE APENAS PARA OS CASOS EM QUE EXISTA ENGANO NO PEDIDO DE SUSPENSÃO "
                                "(EX: NO SÓCIO) E SE DESEJE ELIMINAR O REGISTO"));
    // A member whose own row is suspended must be readmitted first, so deleting a request can't
    // stand in for ending the suspension. A database error while finding out stops the deletion as
    // well.
    try {
        if (Suspensions::ownRowSuspended(db::club(), socio_)) {
            ui::Messages::beep();
            ui::Messages::error(this, tr("O Sócio encontra-se SUSPENSO !!! PARA ALTERAR A SITUAÇÃO DEVERÁ PROCEDER À SUA READMISSÃO "
                                         "EM OPÇÃO PRÓPRIA NA SEPARATA DO AGREGADO FAMILIAR"));
            return;
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    // A refusal already told to the member by letter gets an extra warning, which doesn't stop the
    // deletion; the question below decides.
    if (requests_->value(QStringLiteral("DIFERE_TIPO")).toString().trimmed() == QLatin1String("I")
        && requests_->value(QStringLiteral("IMP_CARTA")).toString().trimmed() == QLatin1String("S"))
        ui::Messages::warning(this, tr("Já foi emitida carta a sócio a informar o Indeferimento !!! TEM A CERTEZA QUE DESEJA ANULAR "
                                       "O O PEDIDO ??"));
    ui::Messages::beep();
    // Enter stands on No here, where the other questions of this screen put it on Yes, since
    // "Cancelar" can't bring a deleted request back.
    if (!ui::Messages::ask(this, tr("CONFIRMA ANULAÇÃO DE PEDIDO ?"), ui::Messages::Enter::No))
        return;
    const Suspensions::Result res = Suspensions::remove(db::club(), socio_, requests_->value(QStringLiteral("DETAIL")).toInt());
    if (!res.ok)
        ui::Messages::error(this, res.message);
    openRequests();
}

// Works from the stored row, so the kind and years are those saved. A request without a decision
// has nothing to tell the member.
void SuspensionsScreen::issueNotice()
{
    if (requests_->current() < 0 || !grant_.imprimir)
        return;
    const QString tipo = requests_->value(QStringLiteral("DIFERE_TIPO")).toString().trimmed();
    if (tipo.isEmpty())
        return;
    notice(tipo, requests_->value(QStringLiteral("ANO_INICIO")).toString().trimmed().toInt(),
           requests_->value(QStringLiteral("ANO_FIM")).toString().trimmed().toInt());
}

// Three ways out. Without an e-mail address the letter is previewed. With one, the desktop opens
// the link from mailtoLink; if that link is empty, the message is written to an .eml file and the
// file is opened instead. The request is already stored, so a failure here shows a message and
// leaves it untouched.
void SuspensionsScreen::notice(const QString &tipo, int anoInicio, int anoFim)
{
    SuspensionNoticeData d;
    try {
        d = SuspensionNotice::load(db::club(), socio_, tipo, anoInicio, anoFim, session::DataTrabalho);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    if (d.email.isEmpty()) {
        SuspensionLetters::preview(this, d, session::DataTrabalho);
        grid_->setFocus();
        return;
    }
    // The message is put before the user in the desktop's mail program; it is never sent here.
    const QString subject = SuspensionNotice::mailSubject(d.tipo);
    const QString body = SuspensionNotice::mailBody(d);
    const QString link = SuspensionNotice::mailtoLink(d.email, subject, body);
    bool opened = false;
    if (!link.isEmpty()) {
        opened = ui::Desktop::openUrl(QUrl(link, QUrl::StrictMode));
    } else {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        // The time to the second is part of the name: member 125 on 5 March 2024 at 09:07:02 gives
        // suspensao_125_20240305090702.eml, so a later message doesn't write over an earlier one
        // still open.
        const QString path = QDir(folder).filePath(
            QStringLiteral("suspensao_%1_%2.eml").arg(socio_).arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"))));
        QFile f(path);
        // The message carries the member's address and the decision, and a temporary folder may be
        // shared, so keep openOwnerOnly here instead of a plain open.
        if (!files::openOwnerOnly(f, QIODevice::WriteOnly | QIODevice::Truncate)) {
            ui::Messages::error(this, tr("Não foi possível preparar a mensagem: %1").arg(f.errorString()));
            return;
        }
        f.write(SuspensionNotice::emlMessage(d.email, subject, body));
        // Closed before the file is opened, so that buffered text has been written out when the
        // mail program reads it.
        f.close();
        opened = ui::Desktop::openFile(path);
    }
    if (!opened)
        ui::Messages::error(this, tr("O programa de correio do ambiente de trabalho não abriu a mensagem ..."));
    grid_->setFocus();
}

} // namespace rz::members
