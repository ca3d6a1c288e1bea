/*
 * Takes member receipts one after another: date, member and number start a receipt, the settlement
 * fields say how it is paid, and the grid spreads its total over the member's open documents. The
 * field checks copy what was typed into receipt_, while mode_ decides what is allowed: None before
 * the start, Started while documents are picked, Paying while an amount is typed. Receipts is
 * called to start the receipt when its number is accepted, then to close it or abandon it;
 * payments wait in receipt_ until the close. Either ending leads to readyNext, which brings the
 * screen back to None.
 */
#include "member_receipts.h"
#include "shell/rules/setup_paths.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/screens/member_ageing_panel.h"
#include "members/accounts/screens/member_number_field.h"
#include "members/accounts/rules/numbering.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "receipt_hooks.h"
#include "shell/rules/rights.h"
#include "shell/screens/commandregistry.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/params.h"
#include "treasury/banks/rules/posting.h"

namespace rz::members::accounts {

using ui::Messages;

namespace {

QString plain(double v)
{
    return formatValor(v);
}

// The ageing panel as the member's account will stand once the payments entered are written.
void showAccountAfter(PainelIdades *panel, const Receipt &receipt, const QList<OpenDocument> &docs)
{
    // Each payment takes its age in days from the open document with the same type and number. A
    // payment without such a document is left out of the list.
    QList<PainelIdades::Paid> paid;
    for (const ReceiptPayment &p : receipt.payments)
        for (const OpenDocument &d : docs)
            if (d.key.tipdoc == p.doc.tipdoc && d.key.docnro == p.doc.docnro) {
                paid.append({d.nrdias, p.valpag});
                break;
            }
    panel->showMember(receipt.socio, paid, receipt.tipo.tipopag == QLatin1String("P"));
}

} // namespace

// Only the widgets are made here. The parameters are read in openDatasets, and the field checks
// and the first blank receipt come with enableEvents.
TFACF1062::TFACF1062(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TFACF1062"));
    setWindowTitle(tr("Recebimentos"));
    build();
}

// The caption is remembered under its field so that eventFilter can turn it bold while the field
// has the focus. With an extra widget, both share one grid cell and the extra one takes the spare
// width.
void TFACF1062::addCaptioned(QGridLayout *g, int row, int col, const QString &caption, QWidget *field, QWidget *extra)
{
    auto *c = new QLabel(caption, this);
    g->addWidget(c, row, col);
    if (extra) {
        auto *h = new QHBoxLayout;
        h->addWidget(field);
        h->addWidget(extra, 1);
        g->addLayout(h, row, col + 1);
    } else {
        g->addWidget(field, row, col + 1, Qt::AlignLeft);
    }
    captions_.insert(field, c);
}

void TFACF1062::build()
{
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);

    datRec_ = ui::makeDateField(this, "Edit_DatRec");
    socio_ = ui::makeField(this, "Edit_SocioNro", 90, 9);
    nomeSocio_ = ui::makeLabel(this, "Label_NomeSocio", 250);
    recNro_ = ui::makeField(this, "Edit_RecNro", 90, 9);
    tipDoc_ = ui::makeField(this, "Edit_TipDoc", 50, 3);
    tipDocDesc_ = ui::makeLabel(this, "Label_TipDoc", 150);
    docLiq_ = ui::makeField(this, "Edit_DocLiq", 120, 15);
    datDocLiq_ = ui::makeDateField(this, "Edit_DatDocLiq");
    datVencLiq_ = ui::makeDateField(this, "Edit_DatVencLiq");
    valLiq_ = ui::makeField(this, "Edit_ValLiq", 100, 14);
    banco_ = ui::makeField(this, "Edit_BncNro", 50, 4);
    nomeBanco_ = ui::makeLabel(this, "Label_Banco", 200);
    depNro_ = ui::makeField(this, "Edit_DepNro", 80, 9);
    datDep_ = ui::makeDateField(this, "Edit_DatDeposito");
    valDoc_ = ui::makeField(this, "Edit_ValDoc", 100, 14);

    addCaptioned(g, 0, 0, tr("Data : "), datRec_);
    addCaptioned(g, 1, 0, tr("Sócio Nrº : "), socio_, nomeSocio_);
    addCaptioned(g, 2, 0, tr("Recibo Nº : "), recNro_);
    addCaptioned(g, 3, 0, tr("Doc.Liquid. : "), tipDoc_, tipDocDesc_);
    addCaptioned(g, 4, 0, tr("Nº Documento : "), docLiq_);
    addCaptioned(g, 5, 0, tr("Data Emissão : "), datDocLiq_);
    addCaptioned(g, 6, 0, tr("Data Venc. : "), datVencLiq_);
    addCaptioned(g, 0, 2, tr("Val.Liquidação : "), valLiq_);
    addCaptioned(g, 1, 2, tr("Banco/Caixa  : "), banco_, nomeBanco_);
    addCaptioned(g, 2, 2, tr("Depósito Nº : "), depNro_);
    addCaptioned(g, 3, 2, tr("Data Depósito : "), datDep_);
    addCaptioned(g, 4, 2, tr(" Valor"), valDoc_);
    g->addWidget(new QLabel(tr("Por Liquidar"), this), 5, 2);
    porLiquidar_ = ui::makeLabel(this, "Label_PorLiquidar", 100);
    porLiquidar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(porLiquidar_, 5, 3, Qt::AlignLeft);

    grid_ = new QTableWidget(0, 7, this);
    grid_->setObjectName(QStringLiteral("Grid_Documentos"));
    grid_->setHorizontalHeaderLabels({tr("Documento"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Valor"), tr("Saldo"), tr("Nr.Dias"), tr("A Pagar")});
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    ui::fitColumns(grid_);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu menu(this);
        QAction *pay = menu.addAction(tr("Efectuar Pagamento"));
        // A document can be paid only between the start of the receipt and its closing, and not
        // while another amount is being typed. payCurrent tests the mode again, because the Insert
        // key reaches it without this menu.
        pay->setEnabled(mode_ == Mode::Started && grid_->currentRow() >= 0);
        if (menu.exec(grid_->viewport()->mapToGlobal(pos)) == pay)
            payCurrent();
    });
    top->addWidget(grid_, 1);

    panel_ = new PainelIdades(this);
    top->addWidget(panel_);

    auto *buttons = new QHBoxLayout;
    maisInfo_ = new QPushButton(tr("Mais informações do Sócio"), this);
    maisInfo_->setObjectName(QStringLiteral("BotMaisInfo"));
    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    cancelar_ = new QPushButton(tr("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BotCancelar"));
    eliminar_ = new QPushButton(tr("Eliminar"), this);
    eliminar_->setObjectName(QStringLiteral("BotDelete"));
    for (QPushButton *b : {maisInfo_, terminar_, cancelar_, eliminar_}) {
        b->setAutoDefault(false);
        // Click focus keeps the buttons out of the Tab chain, so Tab runs through the fields and
        // ends at the grid. Without auto-default, Enter in a field does not press one of them.
        b->setFocusPolicy(Qt::ClickFocus);
        skipChecksOnFocus(b);
        buttons->addWidget(b);
    }
    // Position 1 is just after the member information button, so the stretch pushes the other
    // three to the right edge.
    buttons->insertStretch(1);
    top->addLayout(buttons);

    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(cancelar_, &QPushButton::clicked, this, &TFACF1062::cancelLevel);
    connect(eliminar_, &QPushButton::clicked, this, &TFACF1062::dropReceipt);
    connect(maisInfo_, &QPushButton::clicked, this, [this] {
        // A member already accepted by checkMember wins over the text in the field. With neither,
        // the number is 0 and no screen opens.
        session::SocioConsulta = receipt_.socio ? receipt_.socio : socio_->text().toInt();
        if (session::SocioConsulta != 0)
            shell::openScreen(QStringLiteral("TFACFSOCIOS"), this);
    });

    // Tab order: the fields in their order, then the grid.
    QList<QWidget *> order = {datRec_, socio_, recNro_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, banco_, depNro_, datDep_, valDoc_, grid_};
    // The list has 13 widgets, which gives 12 links, from datRec_ to socio_ up to valDoc_ to
    // grid_; i + 1 keeps the last step inside the list.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The filter drives the bold captions, the resets done when a field is entered, and the Insert
    // key. A widget left out of the list would get none of these.
    for (QWidget *w : order)
        w->installEventFilter(this);
    // The member's searches (Insert, Ctrl+Insert and the pop-up menu): by number the code is
    // checked when the field is left, by name at once.
    tables::NumberFieldPolicy members = memberNumberPolicy();
    const QList<tables::RefLookupColumn> columns = {{QStringLiteral("CODIGO"), tr("Sócio Nº")}, {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")}};
    members.simple.title = tr("Procura Simples");
    members.simple.sql = QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY CODIGO");
    members.simple.columns = columns;
    members.alphabetical.title = tr("Procura Alfabética");
    members.alphabetical.sql = QStringLiteral("SELECT CODIGO, NOMESOCIO FROM CLB_SOCIOS ORDER BY NOMESOCIO");
    members.alphabetical.columns = columns;
    tables::PartyNumberField::attach(socio_, std::move(members), [this](tables::PartyNumberField::Search how, int) {
        if (how == tables::PartyNumberField::Search::Alphabetical)
            checkField(socio_);
    });
    resize(900, 640);
}

void TFACF1062::setLanguage()
{
    // The screen speaks Portuguese only.
}

void TFACF1062::readGrants()
{
    rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Recebimentos"));
}

// Two things must exist before work can start: the general parameters of the working year and, if
// banks are in use, the treasury parameters. When one is missing the message names it, and
// closeNow_ merely records that the screen has to go; enableEvents does the closing.
void TFACF1062::openDatasets()
{
    const QSqlDatabase db = db::club();
    const auto flag = accounts::banksInUse(db, session::AnoTrabalho);
    if (!flag) {
        Messages::fieldError(this, tr("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!") + QLatin1Char('\n')
                                       + shell::setup::commercialParameters(session::AnoTrabalho));
        closeNow_ = true;
        return;
    }
    banks_ = *flag;
    if (banks_ && !treasury::TreasuryParameters::read(db).found) {
        Messages::fieldError(this, treasury::TreasuryParameters::missingMessage() + QLatin1Char('\n') + shell::setup::treasuryParameters());
        closeNow_ = true;
    }
}

void TFACF1062::enableEvents()
{
    if (closeNow_) {
        // The closing waits for the event loop, so this method has returned by then. No check is
        // registered and no receipt number is asked for on this path, and canClose lets the screen
        // go because closeNow_ is set.
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    // Each check returns an empty string to let the field pass, or the message that refuses it.
    // Checks also store the accepted value in receipt_, so a value written into a widget by code
    // counts only once it has been read from there.
    addFieldCheck(datRec_, [this] { return checkDate(); });
    addFieldCheck(socio_, [this] { return checkMember(); });
    addFieldCheck(recNro_, [this] { return checkNumber(); });
    addFieldCheck(tipDoc_, [this] { return checkType(); });
    addFieldCheck(docLiq_, [this] { return checkDocLiq(); });
    addFieldCheck(datDocLiq_, [this] { return checkDatDocLiq(); });
    addFieldCheck(datVencLiq_, [this] { return checkDatVencLiq(); });
    addFieldCheck(valLiq_, [this] { return checkTotal(); });
    addFieldCheck(banco_, [this] { return checkBank(); });
    addFieldCheck(depNro_, [this] { return checkDepNro(); });
    addFieldCheck(datDep_, [this] { return checkDatDeposito(); });
    addFieldCheck(valDoc_, [this] { return checkAmount(); });
    ui::Screen::enableEvents();
    readyNext();
}

// The receipt's own fields (settlement type to deposit date) open while a receipt is started.
void TFACF1062::setInputs(bool on)
{
    // valDoc_ is not in this list because payCurrent opens it for one document at a time.
    for (QWidget *w : {tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, banco_, depNro_, datDep_})
        w->setEnabled(on);
}

void TFACF1062::clearFields()
{
    // The dates start from the session's working date and not from the system clock.
    const QString today = formatData(session::DataTrabalho);
    for (QLineEdit *e : {socio_, tipDoc_, docLiq_, valLiq_, banco_, depNro_, valDoc_})
        e->clear();
    for (QLabel *l : {nomeSocio_, tipDocDesc_, nomeBanco_, porLiquidar_})
        l->clear();
    for (QLineEdit *e : {datRec_, datDocLiq_, datVencLiq_, datDep_})
        e->setText(today);
    grid_->setRowCount(0);
    docs_.clear();
    shown_.clear();
    panel_->clear();
}

// Common end of a receipt that was closed, given up or refused for good, and also the first state
// of the screen. It forgets receipt_ entirely, so whatever is still needed from it must be used
// before this call.
void TFACF1062::readyNext()
{
    mode_ = Mode::None;
    paying_ = -1;
    receipt_ = Receipt();
    clearFields();
    for (QWidget *w : {datRec_, socio_, recNro_})
        w->setEnabled(true);
    setInputs(false);
    valDoc_->setEnabled(false);
    grid_->setEnabled(false);
    terminar_->setEnabled(true);
    eliminar_->setEnabled(false);
    // This number is a proposal and reserves nothing here. checkNumber tests whatever stands in
    // the field before the receipt is started.
    proposed_ = nextReceiptNumber(db::club(), session::DataTrabalho.year());
    recNro_->setText(QString::number(proposed_));
    // When the date field takes the focus, eventFilter calls startNew, which asks for the next
    // number once more.
    ui::focusLater(datRec_);
}

// Runs whenever the date field is entered with no receipt started. Going back to the date
// therefore drops the member already chosen and proposes a fresh number, while the dates typed so
// far stay in their fields.
void TFACF1062::startNew()
{
    if (mode_ != Mode::None)
        return;
    panel_->clear();
    receipt_ = Receipt();
    porLiquidar_->clear();
    socio_->clear();
    nomeSocio_->clear();
    valLiq_->clear();
    grid_->setRowCount(0);
    docs_.clear();
    terminar_->setEnabled(true);
    eliminar_->setEnabled(false);
    proposed_ = nextReceiptNumber(db::club(), session::DataTrabalho.year());
    recNro_->setText(QString::number(proposed_));
}

bool TFACF1062::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        // All captions are visited each time, because the one that was bold before has to become
        // plain again. The grid has no caption, so entering it leaves none bold.
        for (auto it = captions_.begin(); it != captions_.end(); ++it) {
            QFont f = it.value()->font();
            f.setBold(it.key() == o);
            it.value()->setFont(f);
        }
        if (o == datRec_) {
            startNew();
        } else if (o == socio_ && mode_ == Mode::None) {
            // Going back to the member field before the start removes the previous member's name,
            // ageing and documents. It also arms the penalty hook for the next member accepted by
            // checkMember.
            nomeSocio_->clear();
            panel_->clear();
            grid_->setRowCount(0);
            docs_.clear();
            penaltyArmed_ = true;
        } else if (o == banco_) {
            // Deposit slips are looked up under their bank, so a slip number entered earlier is
            // dropped as soon as the bank may change.
            receipt_.nrodeposito = 0;
            depNro_->clear();
        } else if (o == grid_ && mode_ != Mode::None) {
            // From the grid on, the receipt's own fields are closed. Deleting becomes possible
            // here, except while an amount is open, where cancelling leads back to the grid first.
            setInputs(false);
            terminar_->setEnabled(false);
            if (mode_ != Mode::Paying) {
                eliminar_->setEnabled(true);
                showRemainder();
            }
        }
    } else if (e->type() == QEvent::KeyPress && o == grid_) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Insert) {
            // Insert on the grid pays the current document, the same as the pop-up menu does.
            payCurrent();
            return true;
        }
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert && o != socio_) {
        // socio_ is excluded above because its Insert searches were attached in build. On the
        // other watched fields the key is consumed even if insertLookup has no list for them.
        insertLookup(qobject_cast<QWidget *>(o));
        return true;
    }
    return ui::Screen::eventFilter(o, e);
}

QString TFACF1062::checkDate()
{
    const QDate d = parseData(datRec_->text());
    if (ui::blankDate(datRec_) || !d.isValid())
        return tr("Digite a data do Recibo ...");
    if (!dateInRange(d))
        return dateRangeMessage();
    receipt_.datemi = d;
    // The other three dates start out equal to the receipt date, replacing what they held. Only
    // the widgets change here; receipt_ gets these dates from later steps.
    for (QLineEdit *e : {datDocLiq_, datVencLiq_, datDep_})
        e->setText(datRec_->text());
    return {};
}

QString TFACF1062::checkMember()
{
    const QString text = socio_->text().trimmed();
    if (text.isEmpty()) {
        // An empty member gives no message; the focus is just sent back to the field.
        ui::focusLater(socio_);
        return {};
    }
    const int socio = text.toInt();
    const auto name = memberName(db::club(), socio);
    // Text that is not a number converts to 0 and is refused in the same way as an unknown member.
    if (socio <= 0 || !name) {
        nomeSocio_->clear();
        return tr("SOCIO INEXISTENTE !!");
    }
    nomeSocio_->setText(*name);
    receipt_.socio = socio;
    if (penaltyArmed_) {
        // The flag falls before the hook is called, so the hook runs once for each arming, even if
        // this check is repeated in between. The hook itself is optional.
        penaltyArmed_ = false;
        if (penaltyCheck())
            penaltyCheck()(this, socio);
    }
    // The proposal has to come before the load: docs_ is a copy read from the database, and
    // checkNumber later builds the total from its proposed flags.
    proposeOverdue(db::club(), socio);
    loadDocuments();
    if (docs_.isEmpty()) {
        Messages::fieldError(this, tr("Sócio não tem C/Corrente ..."));
        // With nothing open there is nothing to settle, so the member is taken back. A
        // receipt_.socio of 0 is what stops checkNumber from starting a receipt.
        receipt_.socio = 0;
        socio_->clear();
        nomeSocio_->clear();
        penaltyArmed_ = true;   // the next member typed here is offered his penalties, even when the focus never left
        ui::focusLater(socio_);
        return {};
    }
    panel_->showMember(socio);
    return {};
}

QString TFACF1062::checkNumber()
{
    // Without an accepted member the number passes unchecked, no receipt is started and the mode
    // stays None.
    if (receipt_.socio == 0)
        return {};
    const QString text = recNro_->text().trimmed();
    if (text.isEmpty())
        return tr("Nº de Recibo inválido !!!");
    const int number = text.toInt();
    const QSqlDatabase db = db::club();
    const ReceiptNumberCheck c = checkReceiptNumber(db, number, receipt_.datemi, session::DataTrabalho.year());
    if (c.result == ReceiptNumberCheck::Invalid || c.result == ReceiptNumberCheck::Exists) {
        // An invalid or already used number is a typing matter: the proposal is put back and the
        // message keeps the user on this field.
        recNro_->setText(QString::number(proposed_));
        return c.message;
    }
    // Any other refusal ends the entry. The message is shown here and an empty string returned,
    // because readyNext has already cleared the screen and the field needs no second refusal.
    if (!c.ok()) {
        Messages::fieldError(this, c.message);
        readyNext();
        return {};
    }
    // The total proposed: what is open on the documents proposed for payment.
    Money4 total;
    // Documents proposed with 120 and 30 open, beside an unmarked one with 40, give a total of
    // 150. The user may still change it in valLiq_, where checkTotal takes it over.
    for (const OpenDocument &d : std::as_const(docs_))
        if (d.proposed)
            total += Money4::fromDouble(d.valapagar);
    try {
        // start comes before the mode or any widget changes, so each of the three errors leaves
        // the screen in None, with the member still chosen. After an AccountError a newly fetched
        // number is proposed as well.
        Receipts(db, session::DataTrabalho, banks_).start(number, receipt_.socio, receipt_.datemi, total.toDouble());
    } catch (const AccountError &e) {
        proposed_ = nextReceiptNumber(db, session::DataTrabalho.year());
        recNro_->setText(QString::number(proposed_));
        return e.message;
    } catch (const ReceiptError &e) {
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    receipt_.recibo = number;
    receipt_.valtot = RoundValor(total.toDouble());
    mode_ = Mode::Started;
    terminar_->setEnabled(false);
    cancelar_->setEnabled(true);
    for (QWidget *w : {datRec_, socio_})
        w->setEnabled(false);
    setInputs(true);
    grid_->setEnabled(true);
    valLiq_->setText(plain(receipt_.valtot));
    ui::focusLater(tipDoc_);
    // recNro_ is the field whose check is running now. Disabling a widget that has the focus makes
    // Qt move the focus at once, so this waits until the check has returned.
    QTimer::singleShot(0, this, [this] { recNro_->setEnabled(false); });
    return {};
}

QString TFACF1062::checkType()
{
    bool ok = false;
    const int code = tipDoc_->text().trimmed().toInt(&ok);
    // Empty text and letters fail the conversion and are refused with the same message as 0 or
    // 201.
    if (!ok || code < 1 || code > 200)
        return tr("DIGITE DE [1] a [200]");
    const auto t = readSettlementType(db::club(), code);
    if (!t)
        return tr("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>");
    if (t->recibo == QLatin1String("N"))
        return tr("TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... <ENTER>");
    tipDocDesc_->setText(t->descricao);
    // The type's treasury movement matters only when banks are in use, so a club without them can
    // settle with types whose movement is not defined.
    if (banks_ && !treasury::readMovementType(db::club(), t->tipomov))
        return tr("Tipo de Movimento de Tesouraria Inexistente : %1 Veja a Parametrização de Documentos de Liquidação !!").arg(t->tipomov)
               + QLatin1Char('\n') + shell::setup::settlementTypes();
    // The type is stored only after all tests have passed. payCurrent takes a tipo.codigo of 0 as
    // a sign that the type is still missing.
    receipt_.tipo = *t;
    return {};
}

QString TFACF1062::checkDocLiq()
{
    // The length is taken before trimming, so eight characters followed by three spaces count as
    // 11 and are refused.
    if (docLiq_->text().size() > 10)
        return tr("Insira até 10 Caracteres ...");
    receipt_.nrochq = docLiq_->text().trimmed();
    return {};
}

QString TFACF1062::checkDatDocLiq()
{
    const QDate d = parseData(datDocLiq_->text());
    if (!d.isValid())
        return tr("Data inválida ...");
    receipt_.datdocliq = d;
    // The due date follows the document date each time this check passes, replacing a due date
    // typed before.
    datVencLiq_->setText(datDocLiq_->text());
    return {};
}

QString TFACF1062::checkDatVencLiq()
{
    const QDate d = parseData(datVencLiq_->text());
    if (!d.isValid())
        return tr("Data inválida ...");
    receipt_.datvencliq = d;
    return {};
}

QString TFACF1062::checkTotal()
{
    const auto typed = ui::amountOf(valLiq_->text());
    if (typed && !valorInRange(*typed))
        return valorRangeMessage();
    // Rounding comes before the comparison with zero, so an amount that rounds to nothing is
    // refused just like an empty one.
    const std::optional<double> v = typed ? std::optional<double>(RoundValor(*typed)) : std::nullopt;
    if (!v || *v <= 0)
        return tr("O Valor da Liquidação não pode ser =(0) ...");
    receipt_.valtot = *v;
    valLiq_->setText(plain(*v));
    if (receipt_.tipo.tipopag == QLatin1String("D")) {
        // For this kind of payment the first cash box is proposed and no slip applies. Only the
        // text is set; receipt_.banco stays as it was until checkBank accepts the code.
        banco_->setText(QString::number(kFirstCashBox));
        receipt_.nrodeposito = 0;
        depNro_->clear();
    }
    return {};
}

QString TFACF1062::checkBank()
{
    const QString text = banco_->text().trimmed();
    if (text.isEmpty())
        return tr("Indique o Banco da Operação ...");
    const int code = text.toInt();
    const auto name = bankName(db::club(), code);
    if (code <= 0 || !name) {
        nomeBanco_->clear();
        return tr("BANCO INEXISTENTE !!! ... <ENTER> ");
    }
    nomeBanco_->setText(*name);
    receipt_.banco = code;
    // checkDate fills these two fields by code, without their own checks storing anything, so the
    // dates are read from the widgets again. closeReceipt does the same.
    receipt_.datdocliq = parseData(datDocLiq_->text());
    receipt_.datvencliq = parseData(datVencLiq_->text());
    // When no slip is allowed, the deposit number and date are skipped and the focus goes straight
    // to the documents.
    if (!receipt_.slipAllowed(banks_)) {
        receipt_.nrodeposito = 0;
        ui::focusLater(grid_);
    }
    return {};
}

QString TFACF1062::checkDepNro()
{
    // Empty text and text that is not a number both become 0 and lead to the question below.
    const int n = depNro_->text().trimmed().toInt();
    if (n > 0) {
        receipt_.nrodeposito = n;
        datDep_->setText(formatData(session::DataTrabalho));
        return {};
    }
    // Yes returns to the field for a number. No leaves the receipt without a slip and goes to the
    // grid, past the deposit date.
    if (Messages::ask(this, tr("Se desejar Adicionar a um talão de Depósito, Digite um Nº "))) {
        ui::focusLater(depNro_);
        return {};
    }
    receipt_.nrodeposito = 0;
    depNro_->clear();
    ui::focusLater(grid_);
    return {};
}

QString TFACF1062::checkDatDeposito()
{
    const QDate d = parseData(datDep_->text());
    if (!d.isValid())
        return tr("Data inválida ...");
    receipt_.datdeposito = d;
    ui::focusLater(grid_);
    return {};
}

void TFACF1062::loadDocuments()
{
    docs_ = openDocuments(db::club(), receipt_.socio);
    showDocuments();
}

void TFACF1062::showDocuments()
{
    // Each document less what this receipt has spread on it; a document paid in full leaves.
    const int current = grid_->currentRow() >= 0 && grid_->currentRow() < shown_.size() ? shown_[grid_->currentRow()] : -1;
    // The current document was remembered above as an index into docs_ and not as a row, because
    // rows move up when a document paid in full leaves the list.
    grid_->setRowCount(0);
    shown_.clear();
    for (int i = 0; i < docs_.size(); ++i) {
        const OpenDocument &d = docs_[i];
        Money4 open = Money4::fromDouble(d.valapagar);
        bool paidHere = false;
        for (const ReceiptPayment &p : std::as_const(receipt_.payments))
            if (p.doc.tipdoc == d.key.tipdoc && p.doc.docnro == d.key.docnro) {
                open -= Money4::fromDouble(p.valpag);
                paidHere = true;
            }
        // paidHere limits the removal to documents this receipt has paid. One that came from the
        // database with nothing open stays in the list.
        if (paidHere && open <= Money4())
            continue;
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        // svalapagar supplies only the sign. With 50 open, 20 paid here and a negative svalapagar,
        // the cell shows minus 30.
        const double saldo = d.svalapagar < 0 ? -open.toDouble() : open.toDouble();
        const QStringList cells = {d.observ, formatData(d.datemi), formatData(d.datvenc), formatValor(d.valdoc, 2), formatValor(saldo, 2),
                                   QString::number(qRound(d.nrdias)), d.proposed ? QStringLiteral("*") : QString()};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            if (c >= 3 && c <= 5)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid_->setItem(row, c, item);
        }
        // Row n of the grid stands for docs_[shown_[n]]. payCurrent depends on this, so a row must
        // never be added without its entry here.
        shown_ << i;
    }
    // If documents 0, 1 and 2 were listed with the cursor on 2 and document 0 leaves, the cursor
    // goes to row 1. If the current document itself has left, indexOf gives -1 and the first row
    // is taken.
    const int again = shown_.indexOf(current);
    if (grid_->rowCount() > 0)
        grid_->setCurrentCell(again >= 0 ? again : 0, 0);
}

void TFACF1062::showRemainder()
{
    porLiquidar_->setText(formatValor(remainder(), 2));
}

void TFACF1062::payCurrent()
{
    // This also refuses a second document while an amount is being typed, which would otherwise
    // redirect that amount to another document.
    if (mode_ != Mode::Started)
        return;
    const int row = grid_->currentRow();
    if (row < 0 || row >= shown_.size())
        return;
    // The grid may be reached by the mouse before the receipt's own fields were filled in.
    QLineEdit *missing = receipt_.tipo.codigo == 0 ? tipDoc_ : receipt_.banco == 0 ? banco_ : nullptr;
    if (missing) {
        Messages::fieldError(this, missing == tipDoc_ ? tr("DIGITE DE [1] a [200]") : tr("Indique o Banco da Operação ..."));
        // Entering the grid closed these fields, and a disabled widget cannot take the focus, so
        // they are opened again before the focus is sent to the missing one.
        setInputs(true);
        terminar_->setEnabled(false);
        missing->setFocus();
        return;
    }
    // paying_ is an index into docs_, so it stays right when the grid is filled again, but not
    // when docs_ itself is reloaded.
    paying_ = shown_[row];
    const OpenDocument &d = docs_[paying_];
    Money4 open = Money4::fromDouble(d.valapagar);
    // The amount proposed is what the document has left: with 100 open and earlier payments of 30
    // and 20 in this receipt, it is 50.
    for (const ReceiptPayment &p : std::as_const(receipt_.payments))
        if (p.doc.tipdoc == d.key.tipdoc && p.doc.docnro == d.key.docnro)
            open -= Money4::fromDouble(p.valpag);
    // The mode must be Paying before the amount is checked, since checkAmount ignores the field in
    // the other modes.
    mode_ = Mode::Paying;
    eliminar_->setEnabled(false);
    valDoc_->setEnabled(true);
    valDoc_->setText(plain(open.toDouble()));
    valDoc_->setFocus();
    valDoc_->selectAll();
}

QString TFACF1062::checkAmount()
{
    // cancelLevel and dropReceipt raise cancelling_, so that leaving the amount field while they
    // tidy up does not enter its content as a payment.
    if (cancelling_ || mode_ != Mode::Paying || paying_ < 0)
        return {};
    const auto v = ui::amountOf(valDoc_->text());
    // Without an amount nothing is entered and no message appears. The mode stays Paying until an
    // amount is accepted or the user cancels.
    if (!v)
        return {};
    // Not above the remainder, nor above what the document still has open less this receipt's
    // other payments on it.
    const QString refused = Receipts::checkPayment(receipt_, docs_[paying_], *v);
    if (!refused.isEmpty())
        return refused;
    acceptPayment(RoundValor(*v));
    return {};
}

void TFACF1062::acceptPayment(double valpag)
{
    // The payment is only added to receipt_ here; Receipts sees it when closeReceipt runs. The
    // document key has to be taken before paying_ is reset on the next line.
    receipt_.payments << ReceiptPayment{docs_[paying_].key, valpag};
    paying_ = -1;
    mode_ = Mode::Started;
    valDoc_->clear();
    // As with the receipt number, the field being left is disabled only after its check has
    // returned.
    QTimer::singleShot(0, this, [this] { valDoc_->setEnabled(false); });
    eliminar_->setEnabled(true);
    // These three calls work from receipt_.payments, so they must follow the append above to show
    // the new payment.
    showRemainder();
    showDocuments();
    showAccountAfter(panel_, receipt_, docs_);
    // What follows may close the receipt and clear the screen: after the focus has settled.
    QTimer::singleShot(0, this, [this] {
        // With a total of 150, payments of 100 and 50 leave nothing and the receipt closes. With a
        // total of 200 on the same two documents the grid becomes empty with 50 left, and the user
        // decides about the advance.
        if (receipt_.remainder().isZero()) {
            closeReceipt();
            return;
        }
        if (grid_->rowCount() > 0) {
            grid_->setFocus();
            return;
        }
        // Everything the member owed is paid and part of the total is left.
        if (Messages::ask(this, tr("C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?"))) {
            // The receipt closes for its whole total; the part not spread stays on it.
            closeReceipt();
            return;
        }
        // Refusing the advance gives up the whole receipt, including the payments already entered,
        // and not just the part that was left.
        Messages::info(this, tr("Todos os Pagamentos Registados serão anulados"));
        dropReceipt();
    });
}

void TFACF1062::closeReceipt()
{
    const QSqlDatabase db = db::club();
    receipt_.datdocliq = parseData(datDocLiq_->text());
    receipt_.datvencliq = parseData(datVencLiq_->text());
    // Declared outside the try so that it keeps its initial values when close throws. All three
    // errors only show their message and go on to the test below.
    CloseResult res;
    try {
        res = Receipts(db, session::DataTrabalho, banks_).close(receipt_);
    } catch (const ReceiptError &e) {
        Messages::fieldError(this, e.message);
    } catch (const AccountError &e) {
        Messages::fieldError(this, e.message);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    // A treasury number of 0 without messages does not by itself prove failure, so the database
    // decides: the receipt counts as closed when its row in CLB_CLICOBREC has TIPDOCLIQ filled in.
    if (res.tesdocnro == 0 && res.messages.isEmpty()
        && !db::scalar(db, QStringLiteral("SELECT 1 FROM CLB_CLICOBREC WHERE RECIBO = :WRECIBO AND TIPDOCLIQ IS NOT NULL"),
                       {{QStringLiteral(":WRECIBO"), receipt_.recibo}})
                .isValid()) {
        // Not closed: nothing of it was written. The payments start again from the documents as
        // they are now.
        receipt_.payments.clear();
        loadDocuments();
        showRemainder();
        panel_->showMember(receipt_.socio);
        // The mode is still Started and receipt_ keeps its number, total and settlement data, so
        // the user can spread the payments again or cancel.
        ui::focusLater(grid_);
        return;
    }
    panel_->showMember(receipt_.socio);   // the account as written
    // Messages that come with a finished close are shown one by one, but they do not undo it or
    // stop the printing.
    for (const QString &m : std::as_const(res.messages))
        Messages::fieldError(this, m);
    const int recibo = receipt_.recibo;
    terminar_->setEnabled(true);
    Messages::info(this, tr("Liquidação Efectuada !!"));
    // The print hook is optional. It receives the number copied above and runs while the closed
    // receipt is still on the screen.
    if (receiptPrint())
        receiptPrint()(this, recibo);
    // This has to be last, because it empties receipt_ and proposes the number of the next
    // receipt.
    readyNext();
}

// Goes back one level at a time. From Paying it returns to the grid and keeps the payments entered
// so far, from Started it abandons the receipt, and from None it only clears the screen.
void TFACF1062::cancelLevel()
{
    cancelling_ = true;
    switch (mode_) {
    case Mode::Paying:
        paying_ = -1;
        mode_ = Mode::Started;
        valDoc_->clear();
        valDoc_->setEnabled(false);
        showDocuments();
        // The flag can fall before the focus moves, because the mode is no longer Paying and
        // checkAmount ignores the amount field anyway. Every way out of this method has to lower
        // it, or later amounts would pass without being entered.
        cancelling_ = false;
        // Entering the grid also makes eventFilter enable deletion again, which payCurrent had
        // switched off.
        grid_->setFocus();
        return;
    case Mode::Started:
        try {
            Receipts(db::club(), session::DataTrabalho, banks_).abandon(receipt_.recibo);
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
        break;
    case Mode::None:
        break;
    }
    readyNext();
    cancelling_ = false;
}

// Unlike cancelLevel this gives up the whole receipt in one step, whether an amount is open or
// not. It also serves acceptPayment when the user refuses an advance.
void TFACF1062::dropReceipt()
{
    if (mode_ == Mode::None)
        return;
    cancelling_ = true;
    try {
        Receipts(db::club(), session::DataTrabalho, banks_).abandon(receipt_.recibo);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    readyNext();
    cancelling_ = false;
}

bool TFACF1062::canClose()
{
    if (closeNow_)
        return true;
    const Money4 r = receipt_.remainder();
    const Money4 t = Money4::fromDouble(RoundValor(receipt_.valtot));
    // A started receipt never lets the screen close; the two tests only choose the message. With a
    // total of 100 and 40 spread, the remainder of 60 is neither zero nor the total, so the first
    // message shows 60 and 100. With nothing or everything spread, the second one appears.
    if (mode_ != Mode::None && !r.isZero() && r != t) {
        Messages::fieldError(this, tr("NÃO PODE TERMINAR SEM EFECTUAR TODOS OS PAGAMENTOS") + formatValor(r.toDouble()) + QLatin1Char(' ') + formatValor(t.toDouble()));
        ui::focusLater(grid_);
        return false;
    }
    if (mode_ != Mode::None) {
        Messages::warning(this, tr("SAÍDA DE DOCUMENTO INVÁLIDA!! FAÇA <TERMINAR>, <CANCELAR>, OU <ANULAR>"));
        return false;
    }
    // Leaving the screen is also the moment when changed deposits are posted. Messages and
    // database errors from this are shown but do not keep the screen open.
    if (banks_) {
        try {
            for (const QString &m : treasury::Deposits(db::club()).postChanged(session::DataTrabalho))
                Messages::fieldError(this, m);
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
    }
    return true;
}

// Returns the text in the first column of the chosen row, so each SELECT must name the wanted code
// first. No value means that nothing was chosen. When lookupAnswer is set it replies in place of
// the dialog, and the query is not run.
std::optional<QString> TFACF1062::chooseRow(const QString &title, const QString &sql, const QStringList &captions)
{
    if (lookupAnswer)
        return lookupAnswer(title);
    QDialog dlg(this);
    dlg.setWindowTitle(title);
    auto *lay = new QVBoxLayout(&dlg);
    auto *table = new QTableWidget(0, captions.size(), &dlg);
    table->setHorizontalHeaderLabels(captions);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    db::Params params;
    // The bank is bound only for queries that contain its placeholder; the other lists have no
    // such parameter to fill.
    if (sql.contains(QStringLiteral(":WBANCO")))
        params.push_back({QStringLiteral(":WBANCO"), banco_->text().toInt()});
    QSqlQuery q = db::exec(db::club(), sql, params);
    while (q.next()) {
        const int row = table->rowCount();
        table->insertRow(row);
        // Captions and query fields are matched by position, so both lists need the same order and
        // the query at least as many fields as there are captions.
        for (int c = 0; c < captions.size(); ++c) {
            const QVariant v = q.value(c);
            table->setItem(row, c, new QTableWidgetItem(v.typeId() == QMetaType::Double ? formatValor(v.toDouble(), 2) : v.toString().trimmed()));
        }
    }
    // The cursor starts on the last row, which by the sort orders used here is the highest code
    // or, among a bank's slips, the one with the latest date.
    if (table->rowCount() > 0)
        table->setCurrentCell(table->rowCount() - 1, 0);
    ui::fitColumns(table);
    lay->addWidget(table);
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    lay->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    connect(table, &QTableWidget::cellDoubleClicked, &dlg, &QDialog::accept);
    dlg.resize(520, 400);
    // Confirming with no current row, as in an empty list, counts as no choice.
    if (dlg.exec() != QDialog::Accepted || table->currentRow() < 0)
        return std::nullopt;
    return table->item(table->currentRow(), 0)->text();
}

void TFACF1062::insertLookup(QWidget *field)
{
    if (field == tipDoc_) {
        if (const auto code = chooseRow(tr("Seleccionar Tipo de Documento"),
                                        QStringLiteral("SELECT CODIGO, CNTDESCRI FROM LIQDOCPARAM ORDER BY CODIGO"),
                                        {tr("Código"), tr("Descrição Documento")})) {
            tipDoc_->setText(*code);
            // The check is run at once, so the description and receipt_ are filled without waiting
            // for the user to leave the field. The bank below is handled the same way.
            checkField(tipDoc_);
        }
    } else if (field == banco_) {
        if (const auto code = chooseRow(tr("Procurar"), QStringLiteral("SELECT CODIGO, NOME FROM BANCOS ORDER BY CODIGO"),
                                        {tr("Código"), tr("Instituição Bancária")})) {
            banco_->setText(*code);
            checkField(banco_);
        }
    } else if (field == depNro_) {
        const QString sql = QStringLiteral("SELECT DEPNRO, DATDEP, BANCONOME, VALOR FROM TESDEPOSITOSMAS WHERE BANCO = :WBANCO "
                                           "ORDER BY BANCO, DATDEP, DEPNRO");
        if (const auto n = chooseRow(tr("Localizar Depósito"), sql, {tr("Dep.Nº"), tr("Data Depósito"), tr("Nome do Banco"), tr("Valor")})) {
            depNro_->setText(*n);
            // Should the slip number occur more than once under this bank, the latest date is
            // taken.
            const QVariant d = db::scalar(db::club(),
                                          QStringLiteral("SELECT DATDEP FROM TESDEPOSITOSMAS WHERE BANCO = :WBANCO AND DEPNRO = :WDEPNRO "
                                                         "ORDER BY DATDEP DESC LIMIT 1"),
                                          {{QStringLiteral(":WBANCO"), banco_->text().toInt()}, {QStringLiteral(":WDEPNRO"), n->toInt()}});
            if (d.isValid())
                datDep_->setText(formatData(d.toDate()));
        }
    }
}

} // namespace rz::members::accounts
