/*
 * Settles one advance of a customer or supplier against that party's open documents, line by line.
 * checkEntity takes the party, checkNumber has rule_ choose the advance, startLine copies the
 * current document into current_, and checkValue and checkDiscount take the amounts; leaving the
 * discount field is what posts the line through rule_->accept. The rule holds the advance, its
 * documents and totals. The grids only mirror it, so row r of docs_ must stay document r of the
 * rule, and fillGrids runs after each change. entering_ marks a line being typed; the amount
 * checks, undo and cancel all turn on it.
 */
#include "treasury/advances/screens/conciliation_form.h"
#include "treasury/advances/screens/click_buttons.h"

#include <QDialog>
#include <QGridLayout>
#include <QShortcut>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/screens/party_search.h"
#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/rights.h"
#include "treasury/advances/screens/conciliation_panel.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::advances {

using ui::Messages;

// Builds both sides' form from one set of widgets. No field check is added here: that waits for
// enableEvents, because openDatasets may first refuse the year and close the screen.
ConciliationForm::ConciliationForm(accounts::Side side, std::unique_ptr<Conciliation> rule, QWidget *parent)
    : ui::Screen(parent), side_(side), rule_(std::move(rule))
{
    const bool customer = side == accounts::Side::Customer;
    setWindowTitle(tr("Conciliação de Adiantamentos"));
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);
    entity_ = ui::makeField(this, customer ? "Edit_CliNro" : "Edit_FrnNro", 90, 9);
    entity_->setToolTip(customer ? tr("Cliente Nrº : ") : tr("Fornec. Nrº : "));
    // By number the code is copied and checked when the field is left; by name it is checked at once.
    commercial::addPartySearches(entity_, customer ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier,
                                 [this](commercial::PartySearch how, int) {
                                     // checkNumber disables the party field once there are
                                     // documents to settle; from then on a pick by name runs no
                                     // check, which would reset the party shown beside a chosen
                                     // advance.
                                     if (how == commercial::PartySearch::Alphabetical && entity_->isEnabled())
                                         checkField(entity_);
                                 });
    nome_ = ui::makeLabel(this, customer ? "Label_CliNom" : "Label_FrnNom", 260);
    number_ = ui::makeField(this, customer ? "Edit_RecNro" : "Edit_AvisoNro", 90, 10);
    datRec_ = ui::makeLabel(this, "Label_DatRec", 90);
    valTot_ = ui::makeLabel(this, "Edit_ValTot", 100);
    livre_ = ui::makeLabel(this, "Edit_Liquidado", 100);
    used_ = ui::makeLabel(this, "Label_TotPag", 100);
    observ1_ = ui::makeLabel(this, "Label_Observ1", 400);
    observ2_ = ui::makeLabel(this, "Label_Observ2", 400);
    valDoc_ = ui::makeField(this, "Edit_ValDoc", 110, 16);
    valDesc_ = ui::makeField(this, "Edit_ValDesc", 110, 16);
    // Stays null on the customer side, so each later use tests it first; the add() call below
    // passes it on as an optional second widget.
    if (!customer)
        descto_ = ConciliationPanel::invalidDiscount(this);

    int row = 0;
    // Puts a caption in column 0 and one or two widgets in column 1, then moves to the next row;
    // the calls below therefore fix the order of the form from top to bottom.
    auto add = [&](const QString &caption, QWidget *a, QWidget *b = nullptr) {
        g->addWidget(new QLabel(caption, this), row, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(a);
        if (b)
            h->addWidget(b);
        h->addStretch(1);
        g->addLayout(h, row, 1);
        ++row;
    };
    add(customer ? tr("Cliente Nrº : ") : tr("Fornec. Nrº : "), entity_, nome_);
    add(customer ? tr("Recibo Nrº : ") : tr("Aviso Pag. Nº : "), number_, datRec_);
    add(tr("Adiantamento"), valTot_);
    add(tr("Por Conciliar"), livre_);
    add(tr("Total ..."), used_);
    add(tr("Observações : "), observ1_);
    add(QString(), observ2_);
    add(tr(" Valor  : "), valDoc_);
    add(tr(" Desconto  : "), valDesc_, descto_);
    number_->setToolTip(tr("Tecla <Insert>, Procurar"));

    docs_ = ConciliationPanel::grid(
        this, QStringLiteral("DBGrid1"),
        customer ? QStringList{tr("TD"), tr("Doc.Nº"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Valor"), tr("Saldo")}
                 : QStringList{tr("Doc."), tr("Nº Doc."), tr("Dat.Emi."), tr("Dat.Venc."), tr("Valor Doc."), tr("Saldo Doc.")});
    docs_->setToolTip(tr("Tecla <Insert>, efectuar pagamento"));
    lines_ = ConciliationPanel::grid(this, QStringLiteral("DBGrid3"), {tr("Doc."), tr("NºDoc."), tr("Valor Pago")});
    lines_->setToolTip(tr("Tecla <Delete>, Eliminar Conciliação"));
    settle_ = ConciliationPanel::settlementGrid(this, side);
    // tabs_ and panel_ exist only on the customer side. showAgeing and undo test them for null,
    // which is how the supplier side does without an ageing row.
    if (customer) {
        // The customer's documents, every settlement of the current one, and the ageing row.
        tabs_ = new QTabWidget(this);
        tabs_->setObjectName(QStringLiteral("NB"));
        auto *account = new QWidget(tabs_);
        auto *av = new QVBoxLayout(account);
        av->addWidget(docs_, 3);
        av->addWidget(new QLabel(tr("Documentos Conciliados"), account));
        av->addWidget(lines_, 2);
        tabs_->addTab(account, ConciliationPanel::accountTab());
        tabs_->addTab(settle_, ConciliationPanel::settlementsTab());
        panel_ = ConciliationPanel::ageingPanel(tabs_);
        tabs_->addTab(panel_, ConciliationPanel::ageingTab());
        // Keeps the tab bar out of the keyboard path, so typing goes from the number to the
        // documents without stopping on it.
        tabs_->setFocusPolicy(Qt::NoFocus);
        top->addWidget(tabs_, 5);
    } else {
        top->addWidget(docs_, 3);
        top->addWidget(settle_, 1);
        top->addWidget(new QLabel(tr("Documentos Conciliados"), this));
        top->addWidget(lines_, 2);
    }
    // Moving through the documents reloads the settlements shown for the current one. fillGrids
    // relies on this too: selecting its first row is enough to fill settle_.
    connect(docs_, &QTableWidget::currentCellChanged, this, [this] { showDocumentLines(); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    fechar_ = new QPushButton(tr("Fechar"), this);
    fechar_->setObjectName(customer ? QStringLiteral("BotNovoRec") : QStringLiteral("BotNovoAviso"));
    fechar_->setToolTip(tr("Fechar Pagamento"));
    eliminar_ = new QPushButton(tr("Eliminar Conciliação"), this);
    eliminar_->setObjectName(QStringLiteral("BotEliminar"));
    cancelar_ = new QPushButton(tr("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BotCancelar"));
    cancelar_->setToolTip(tr("Cancelar Pagamento"));
    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    addClickButtons(buttons, {fechar_, eliminar_, cancelar_, terminar_});
    top->addLayout(buttons);
    connect(fechar_, &QPushButton::clicked, this, &ConciliationForm::closeAdvance);
    connect(eliminar_, &QPushButton::clicked, this, &ConciliationForm::undo);
    connect(cancelar_, &QPushButton::clicked, this, &ConciliationForm::cancel);
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(docs_, &QTableWidget::cellDoubleClicked, this, [this] { startLine(); });

    // Links neighbours in pairs, so five widgets take four calls; a widget added to the list falls
    // into place by its position.
    const QList<QWidget *> order = {entity_, number_, docs_, valDoc_, valDesc_};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Only docs_ gets a key of its own in eventFilter; events of the other three go straight on to
    // the base class.
    for (QWidget *w : QList<QWidget *>{entity_, number_, docs_, lines_})
        w->installEventFilter(this);
    // The keys of the advance, the documents and the lines, each also in its pop-up menu.
    ui::addSearches(number_, {{tr("&Procurar"), [this] { lookupAdvance(); }}});
    ui::addPopupMenu(docs_, {{tr("Efectuar Pagamento"), [this] { startLine(); }, QKeySequence(Qt::Key_Insert)}});
    ui::addPopupMenu(lines_, {ui::buttonEntry(eliminar_, tr("Eliminar Conciliação"), QKeySequence(Qt::Key_Delete))});
    // Nothing can be typed or deleted before an advance is chosen. checkNumber and showAdvance
    // open the grids, startLine the two amounts.
    for (QWidget *w : QList<QWidget *>{valDoc_, valDesc_, docs_, lines_})
        w->setEnabled(false);
    fechar_->setEnabled(false);
    eliminar_->setEnabled(false);
    resize(760, 600);
}

// The chapter comes from grantChapter(), while the entry inside it has the same name for both
// sides.
void ConciliationForm::readGrants()
{
    rights::ReadAcessosUtil(grantChapter(), QStringLiteral("Conciliacao de Documentos"));
}

// Reads the parameters for the year of the working date. A refusal is shown here but only noted in
// closeNow_, and enableEvents does the closing.
void ConciliationForm::openDatasets()
{
    const QString refusal = rule_->readParameters(session::DataTrabalho.year());
    if (!refusal.isEmpty()) {
        Messages::fieldError(this, refusal);
        closeNow_ = true;
    }
}

void ConciliationForm::enableEvents()
{
    if (closeNow_) {
        // Closes from the event loop, after the opening steps under way have returned. Returning
        // at once also leaves the fields without checks, so none runs against parameters that were
        // refused.
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    addFieldCheck(entity_, [this] { return checkEntity(); });
    addFieldCheck(number_, [this] { return checkNumber(); });
    addFieldCheck(valDoc_, [this] { return checkValue(); });
    addFieldCheck(valDesc_, [this] { return checkDiscount(); });
    ui::Screen::enableEvents();
    ui::focusLater(entity_);
}

// Takes the party. The name, shownEntity_ and the ageing are cleared before anything is tested, so
// a blank or unknown code can't leave the former party's figures on screen. A blank code is no
// error: the focus simply comes back.
QString ConciliationForm::checkEntity()
{
    const bool customer = side_ == accounts::Side::Customer;
    nome_->clear();
    shownEntity_ = 0;
    showAgeing();
    const QString t = entity_->text().trimmed();
    if (t.isEmpty()) {
        ui::focusLater(entity_);
        return {};
    }
    const std::optional<QString> nome = tables::PartyNumberField::of(entity_)->typedName();
    if (!nome)
        return customer ? tr("CLIENTE INEXISTENTE !!") : tr("Fornecedor Inexistente !!! ");
    const int n = t.toInt();
    nome_->setText(*nome);
    shownEntity_ = n;
    showAgeing();
    number_->setEnabled(true);
    const QList<FreeAdvance> free = rule_->freeAdvances(n);
    // Proposes the number when there is no choice to make: with one free advance, say 120, the
    // field gets 120; with none or several it stays blank. A number already typed is kept.
    if (number_->text().trimmed().isEmpty() && free.size() == 1)
        number_->setText(QString::number(free.first().number));
    return {};
}

// Has the rule choose the advance, then decides where work goes on. With 250.00 free and open
// documents, the documents open. With 250.00 free, no documents and nothing used, a message shows
// and the number is asked again. With 0.00 free, or part used and no documents left, the focus
// goes to the lines, where the conciliation can be undone.
QString ConciliationForm::checkNumber()
{
    const QString refused = rule_->choose(entity_->text().trimmed().toInt(), number_->text());
    if (!refused.isEmpty())
        return refused;
    showAdvance();
    const Money4 free = rule_->free();
    if (!free.isZero() && !rule_->documents().isEmpty()) {
        docs_->setEnabled(true);
        entity_->setEnabled(false);
        // The check runs while this field is still being left. Disabling a widget that has the
        // focus makes Qt move the focus on, so this waits until the event is over.
        rz::ui::afterCurrentEvent(this, [this] { number_->setEnabled(false); });
        ui::focusLater(docs_);
    } else if (!free.isZero() && rule_->used().isZero()) {
        Messages::info(this, tr("Não existem Documentos a conciliar !!!"));
        ui::focusLater(number_);
    } else {
        docs_->setEnabled(false);
        lines_->setEnabled(true);
        ui::focusLater(lines_);
    }
    return {};
}

// Shows the chosen advance as the rule now has it. Call it only after a successful choose, accept
// or undo, since it reads rule_->advance() without testing chosen().
void ConciliationForm::showAdvance()
{
    const FreeAdvance &a = rule_->advance();
    datRec_->setText(formatData(a.datemi));
    valTot_->setText(formatValor(a.valtot));
    livre_->setText(formatValor(rule_->free()));
    used_->setText(formatValor(rule_->used()));
    observ1_->setText(a.observ1);
    observ2_->setText(a.observ2);
    fechar_->setEnabled(true);
    eliminar_->setEnabled(true);
    lines_->setEnabled(true);
    fillGrids();
    showAgeing();
}

void ConciliationForm::showDocumentLines()
{
    const int r = docs_->currentRow();
    // The current row is -1 when the grid is empty, and the rule may have no advance chosen;
    // either way the settlements are emptied.
    if (!rule_->chosen() || r < 0 || r >= rule_->documents().size()) {
        settle_->setRowCount(0);
        return;
    }
    try {
        ConciliationPanel::showSettlements(settle_, side_, rule_->documentLines(rule_->documents()[r]));
    } catch (const db::DbError &e) {
        // Emptied on failure, so the settlements of the document shown before don't appear to
        // belong to this one.
        settle_->setRowCount(0);
        Messages::error(this, e.message);
    }
}

// Follows shownEntity_, not the text of the party field: 0 means no accepted party and clears the
// panel.
void ConciliationForm::showAgeing()
{
    if (!panel_)
        return;
    if (shownEntity_ == 0) {
        panel_->clear();
        return;
    }
    try {
        ConciliationPanel::showAgeing(panel_, shownEntity_);
    } catch (const db::DbError &e) {
        panel_->clear();
        Messages::error(this, e.message);
    }
}

// Refills both grids from the rule, or leaves them empty when no advance is chosen. Rows keep the
// order of rule_->documents(), because startLine and showDocumentLines use the row as an index
// into it.
void ConciliationForm::fillGrids()
{
    docs_->setRowCount(0);
    lines_->setRowCount(0);
    if (rule_->chosen()) {
        const QList<accounts::OpenDocument> &docs = rule_->documents();
        docs_->setRowCount(int(docs.size()));
        for (int r = 0; r < docs.size(); ++r) {
            const accounts::OpenDocument &d = docs[r];
            docs_->setItem(r, 0, ConciliationPanel::cell(d.cntsigla));
            docs_->setItem(r, 1, ConciliationPanel::cell(QString::number(d.key.docnro), true));
            docs_->setItem(r, 2, ConciliationPanel::cell(formatData(d.datemi)));
            docs_->setItem(r, 3, ConciliationPanel::cell(formatData(d.datvenc)));
            docs_->setItem(r, 4, ConciliationPanel::cell(formatValor(d.valdoc), true));
            docs_->setItem(r, 5, ConciliationPanel::cell(formatValor(d.valapagar), true));
        }
        const QList<ConciliatedLine> lines = rule_->lines();
        lines_->setRowCount(int(lines.size()));
        for (int r = 0; r < lines.size(); ++r) {
            lines_->setItem(r, 0, ConciliationPanel::cell(lines[r].cntccsigla));
            lines_->setItem(r, 1, ConciliationPanel::cell(QString::number(lines[r].docnro), true));
            lines_->setItem(r, 2, ConciliationPanel::cell(formatValor(lines[r].valpag), true));
        }
        // A current row lets Enter or Insert start a line at once, and it brings up that
        // document's settlements.
        if (!docs.isEmpty())
            docs_->setCurrentCell(0, 0);
    }
    ui::fitColumns(docs_);
    ui::fitColumns(lines_);
}

// Opens a line for the current document; Enter, Insert and a double click all come here.
void ConciliationForm::startLine()
{
    const int r = docs_->currentRow();
    if (!rule_->chosen() || r < 0 || r >= rule_->documents().size())
        return;
    // A copy, so the line being typed keeps its document even when fillGrids puts the selection
    // back on the first row.
    current_ = rule_->documents()[r];
    // Refused before entering_ is set, so no line is open and the amount fields stay as they were.
    if (!current_.conditionFound) {
        Messages::fieldError(this, tr("Condição de Pagamento Eliminada : %1 Actualize a Tabela !!").arg(current_.cndpgt));
        ui::focusLater(docs_);
        return;
    }
    // Kept for the whole line: checkValue puts it in the discount field and checkDiscount measures
    // the typed discount against it.
    proposedDiscount_ = rule_->proposedDiscount(current_);
    if (descto_)
        descto_->setVisible(rule_->discountPastDue(current_));
    value_ = Money8();
    entering_ = true;
    valDoc_->setEnabled(true);
    valDesc_->setEnabled(true);
    valDoc_->setText(formatValor(rule_->proposedPayment(current_)));
    valDesc_->clear();
    cancelar_->setEnabled(true);
    ui::focusLater(valDoc_);
}

// Reads the payment into value_ and proposes the discount. Each time the value is left, the
// discount field is written again, so a discount typed earlier gives way to the proposed one. A
// blank value passes here as zero, and checkDiscount then refuses it.
QString ConciliationForm::checkValue()
{
    if (!entering_)
        return {};
    value_ = Money8();
    if (!proposedDiscount_.isZero())
        valDesc_->setText(formatValor(proposedDiscount_));
    else
        valDesc_->clear();
    if (valDoc_->text().trimmed().isEmpty())
        return {};
    const std::optional<Money8> v = ui::moneyOf(valDoc_->text());
    if (!v)
        return tr("'%1' não é um valor válido").arg(valDoc_->text());
    value_ = *v;
    return {};
}

// Last step of a line: checks both amounts together and posts them. Most refusals show their own
// message and return an empty string, because the focus must go to the value field and not stay on
// the discount.
QString ConciliationForm::checkDiscount()
{
    if (!entering_)
        return {};
    // An empty discount reads as 0.
    const std::optional<Money8> typedDiscount =
        valDesc_->text().trimmed().isEmpty() ? std::optional<Money8>(Money8()) : ui::moneyOf(valDesc_->text());
    if (!typedDiscount)
        return tr("'%1' não é um valor válido").arg(valDesc_->text());
    if (!valorInRange(value_) || !valorInRange(*typedDiscount)) {
        Messages::fieldError(this, valorRangeMessage());
        ui::focusLater(valDoc_);
        return {};
    }
    const Money8 discount = *typedDiscount;
    Money8 value = value_;
    // Compared in cents, so a difference below a cent raises no question: 2.004 against a proposed
    // 2.00 counts as equal.
    if (discount.rounded(Rounding::cents()) > Money8(proposedDiscount_).rounded(Rounding::cents())) {
        if (!Messages::ask(this, tr("Desconto Inválido !! Deseja Continuar ?"), Messages::Enter::No)) {
            ui::focusLater(valDesc_);
            return {};
        }
        value = (value - discount).rounded(Rounding::cents());
    }
    // Tested after the subtraction above, since a confirmed discount can itself use up the
    // payment: 10.00 less 10.00 ends here. A value such as 0.004 also counts as zero.
    if (value.rounded(Rounding::cents()).isZero()) {
        Messages::fieldError(this, tr("O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!"));
        ui::focusLater(valDoc_);
        return {};
    }
    Conciliation::LineResult r;
    try {
        r = rule_->accept(current_, value, discount);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        ui::focusLater(valDoc_);
        return {};
    }
    // The line stays open after a refusal: entering_ is still true and both amounts can be
    // corrected. The grids are read again from the rule in the meantime.
    if (!r.ok) {
        Messages::fieldError(this, r.message);
        fillGrids();
        ui::focusLater(valDoc_);
        return {};
    }
    if (!r.notice.isEmpty())
        Messages::info(this, r.notice);
    // The line is closed before the new totals and grids are shown, so entering_ is already false
    // when the focus returns to the documents and undo is available again.
    endLine();
    showAdvance();
    if (r.after == Conciliation::LineResult::After::Continue) {
        ui::focusLater(docs_);
        return {};
    }
    // Shown only now: the line, its document and the advance are committed.
    Messages::info(this, r.message);
    finishAdvance();
    return {};
}

// Drops the chosen advance but keeps the party, its name and its ageing, ready for another advance
// of the same party. entering_ goes first, so an amount check that runs while the fields are being
// disabled does nothing.
void ConciliationForm::closeAdvance()
{
    entering_ = false;
    for (QLineEdit *e : {number_, valDoc_, valDesc_})
        e->clear();
    for (QLabel *l : {datRec_, valTot_, livre_, used_, observ1_, observ2_})
        l->clear();
    for (QWidget *w : QList<QWidget *>{valDoc_, valDesc_, docs_})
        w->setEnabled(false);
    fechar_->setEnabled(false);
    eliminar_->setEnabled(false);
    if (descto_)
        descto_->hide();
    // Choosing number 0 with no text leaves the rule without an advance. It must come before
    // fillGrids, which asks the rule what to show.
    rule_->choose(0, QString());
    fillGrids();
    showAgeing();
    entity_->setEnabled(true);
    number_->setEnabled(true);
    ui::focusLater(entity_);
}

// Closes the line only; the advance and its grids stay. Both posting a line and cancelling one end
// here.
void ConciliationForm::endLine()
{
    entering_ = false;
    valDoc_->clear();
    valDesc_->clear();
    valDoc_->setEnabled(false);
    valDesc_->setEnabled(false);
    if (descto_)
        descto_->hide();
}

// Runs a step that can fail in two ways, by a database error or by a refusal text, and shows
// either. True means the step went through, so the caller refreshes the screen only then.
bool ConciliationForm::ran(const std::function<QString()> &step)
{
    QString refused;
    try {
        refused = step();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return false;
    }
    if (!refused.isEmpty()) {
        Messages::fieldError(this, refused);
        return false;
    }
    return true;
}

// Undoes through the rule, and not while a line is being typed. The call takes no argument: the
// row selected in lines_ is not passed on.
void ConciliationForm::undo()
{
    if (!rule_->chosen() || entering_)
        return;
    if (!ran([this] { return rule_->undo(); }))
        return;
    showAdvance();
    // On the customer side the documents are on the first tab, and a grid on a hidden tab could
    // not take the focus.
    if (tabs_)
        tabs_->setCurrentIndex(0);
    // checkNumber disables the documents when the advance has nothing left; undoing can free an
    // amount, so they are opened again.
    docs_->setEnabled(true);
    ui::focusLater(docs_);
}

// Lists the party's free advances and copies the chosen number into the field. It only fills the
// field: the advance itself is chosen by checkNumber when the field is left.
void ConciliationForm::lookupAdvance()
{
    const bool customer = side_ == accounts::Side::Customer;
    const QList<FreeAdvance> free = rule_->freeAdvances(entity_->text().trimmed().toInt());
    QDialog d(this);
    d.setObjectName(QStringLiteral("ProcurarAdiantamento"));
    // Reuses the menu entry's translation; the ampersand marks a shortcut letter there and would
    // show as a plain character in a title.
    d.setWindowTitle(tr("&Procurar").remove(QLatin1Char('&')));
    auto *v = new QVBoxLayout(&d);
    QTableWidget *g = ConciliationPanel::grid(&d, QStringLiteral("GridAdiantamentos"),
                                              {customer ? tr("Recibo Nº") : tr("Aviso Pag. nº"), tr("Data"), tr("Valor (€)")});
    g->setRowCount(int(free.size()));
    for (int r = 0; r < free.size(); ++r) {
        g->setItem(r, 0, ConciliationPanel::cell(QString::number(free[r].number), true));
        g->setItem(r, 1, ConciliationPanel::cell(formatData(free[r].datemi)));
        g->setItem(r, 2, ConciliationPanel::cell(formatValor(free[r].free), true));
    }
    if (!free.isEmpty())
        g->setCurrentCell(0, 0);
    v->addWidget(g);
    ui::fitColumns(g);
    connect(g, &QTableWidget::cellDoubleClicked, &d, &QDialog::accept);
    // Enter on the list chooses the row.
    auto *choose = new QShortcut(QKeySequence(Qt::Key_Return), g);
    connect(choose, &QShortcut::activated, &d, &QDialog::accept);
    // With an empty list the current row is -1, so accepting changes nothing. Otherwise the row
    // indexes the same list that filled the grid.
    if (d.exec() == QDialog::Accepted && g->currentRow() >= 0 && g->currentRow() < free.size())
        number_->setText(QString::number(free[g->currentRow()].number));
    activateWindow();
    number_->setFocus();
}

// Works in two steps: with a line open it drops only that line and goes back to the documents;
// pressed again, it clears the advance and the party.
void ConciliationForm::cancel()
{
    if (entering_) {
        endLine();
        ui::focusLater(docs_);
        return;
    }
    entity_->clear();
    nome_->clear();
    // Set before closeAdvance, whose call to showAgeing clears the panel only when this is 0.
    shownEntity_ = 0;
    closeAdvance();
}

bool ConciliationForm::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Both keys are tested because Qt reports the keypad's Enter apart from Return. Returning
        // true ends the event here, so neither the grid nor the base class acts on it as well.
        if (o == docs_ && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            startLine();
            return true;
        }
    }
    return ui::Screen::eventFilter(o, e);
}

} // namespace rz::treasury::advances
