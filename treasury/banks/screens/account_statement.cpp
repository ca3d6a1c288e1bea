// Account statement: the effective movements of one bank account over a period with their
// running balances, the held movements due up to a date, the deposit slip behind a deposit
// movement, the print and the spreadsheet export.
#include "account_statement.h"
#include "shell/rules/setup_paths.h"

#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "screens.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheet_export.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/params.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace rz::treasury {

using ui::Messages;

// Builds the window and wires it, but runs no query of its own on either list: movs_ and held_
// receive only their SQL and row key here. Their parameters are set, and the datasets opened, in
// openStatement() and openHeld(), which the signals connected at the end and the field checks in
// enableEvents() call.
AccountStatementScreen::AccountStatementScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    setWindowTitle(QStringLiteral("Extracto de Conta"));
    auto *lay = new QVBoxLayout(this);
    panel_ = new BankPanel(this, true);
    lay->addWidget(panel_->widget());
    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Lim.Datas : "), this));
    data1_ = ui::makeDateField(this, QStringLiteral("Edit_DatDoc1"), session::DataTrabalho);
    data2_ = ui::makeDateField(this, QStringLiteral("Edit_DatDoc2"), session::DataTrabalho);
    filters->addWidget(data1_);
    filters->addWidget(data2_);
    filters->addWidget(new QLabel(QStringLiteral("Movimento : "), this));
    tipo_ = ui::makeField(this, QStringLiteral("Edit_TipoMov"), 100, 12);
    // "%" is the SQL wildcard, so the list starts with no restriction on the movement type. The
    // field check puts it back when the user empties the field.
    tipo_->setText(QStringLiteral("%"));
    filters->addWidget(tipo_);
    cativos_ = new QCheckBox(QStringLiteral("Cativos?"), this);
    cativos_->setObjectName(QStringLiteral("CheckCativos"));
    filters->addWidget(cativos_);
    filters->addWidget(new QLabel(QStringLiteral("Até à Data : "), this));
    limite_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc"), session::DataTrabalho);
    filters->addWidget(limite_);
    filters->addStretch();
    lay->addLayout(filters);

    movs_ = new Dataset(db::Club, this);
    movs_->setSql(Statement::listSql());
    // The grid shows DOCAUX as the document number, but rows are identified by DOCNRO, which is
    // not among the grid's columns.
    movs_->setRowKey({QStringLiteral("DOCNRO")});
    grid_ = makeGrid(this, movs_,
                     {{QStringLiteral("RECONCILIADO"), QStringLiteral("R")}, {QStringLiteral("DATAVALOR"), QStringLiteral("Data Valor")},
                      {QStringLiteral("DATAUX"), QStringLiteral("Data Doc.")}, {QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Tipo Mov.")},
                      {QStringLiteral("DOCAUX"), QStringLiteral("Doc.Nº")}, {QStringLiteral("TIPOENT"), QStringLiteral("T")},
                      {QStringLiteral("ENTNOME"), QStringLiteral("Nome da Entidade")}, {QStringLiteral("VALDEB"), QStringLiteral("Pagamento"), 2},
                      {QStringLiteral("VALCRE"), QStringLiteral("Recebimento"), 2}, {QStringLiteral("SALDO"), QStringLiteral("Saldo"), 2}},
                     QStringLiteral("DBGrid1"));
    grid_->setToolTip(QStringLiteral("Click 2 Vezes para Visualizar Depósito"));
    grid_->setMinimumSize(880, 200);
    lay->addWidget(grid_, 2);
    auto *line = new QHBoxLayout;
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("Label_Movimentos"));
    line->addWidget(count_);
    line->addWidget(docNumberLabel(this, movs_));
    line->addStretch();
    lay->addLayout(line);

    // The held movements have a dataset of their own, with a due-date limit in place of the period
    // and type filters. They can therefore be reopened without touching the statement above.
    held_ = new Dataset(db::Club, this);
    held_->setSql(Statement::heldSql());
    held_->setRowKey({QStringLiteral("DOCNRO")});
    heldGrid_ = makeGrid(this, held_,
                         {{QStringLiteral("DATAVALOR"), QStringLiteral("Data Valor")}, {QStringLiteral("DATAUX"), QStringLiteral("Dat.Doc.")},
                          {QStringLiteral("TIPOMOVSIGLA"), QStringLiteral("Tipo Mov.")}, {QStringLiteral("DOCAUX"), QStringLiteral("Nº Doc.")},
                          {QStringLiteral("TIPOENT"), QStringLiteral("T")}, {QStringLiteral("ENTNOME"), QStringLiteral("Entidade")},
                          {QStringLiteral("VENCAUX"), QStringLiteral("Dat.Venc.")}, {QStringLiteral("NRDIAS"), QStringLiteral("Dias")},
                          {QStringLiteral("VALDEB"), QStringLiteral("Pagamento"), 2}, {QStringLiteral("VALCRE"), QStringLiteral("Recebimento"), 2}},
                         QStringLiteral("DBGridCativos"));
    heldGrid_->setMaximumHeight(140);
    lay->addWidget(heldGrid_, 1);
    auto *bottom = new QHBoxLayout;
    heldCount_ = new QLabel(this);
    heldCount_->setObjectName(QStringLiteral("Label_MovimentosCativos"));
    bottom->addWidget(heldCount_);
    bottom->addWidget(new QLabel(QStringLiteral("Saldo Cativo"), this));
    saldoCativo_ = new QLabel(QStringLiteral("0.00"), this);
    saldoCativo_->setObjectName(QStringLiteral("Label_SaldoCativo"));
    bottom->addWidget(saldoCativo_);
    bottom->addWidget(new QLabel(QStringLiteral("Saldo Final"), this));
    saldoFinal_ = new QLabel(QStringLiteral("0.00"), this);
    saldoFinal_->setObjectName(QStringLiteral("Label_SaldoFinal"));
    bottom->addWidget(saldoFinal_);
    bottom->addStretch();
    excel_ = new QPushButton(QStringLiteral("Excel"), this);
    excel_->setObjectName(QStringLiteral("BotExcel"));
    excel_->setToolTip(QStringLiteral("Exportar para Excel"));
    print_ = addPrintAndFinish(this, bottom, {excel_});
    lay->addLayout(bottom);
    connect(print_, &QPushButton::clicked, this, &AccountStatementScreen::printStatement);
    connect(excel_, &QPushButton::clicked, this, &AccountStatementScreen::exportStatement);
    // The action is bound to the grid as a whole, whatever row is current; openDeposit() itself
    // decides whether that row is a deposit.
    actOnKeys(grid_, QStringLiteral("Talão de Depósito"), [this] { openDeposit(); });
    // Ticking or unticking affects the lower list and its totals only, so the statement and its
    // balances are not rebuilt.
    connect(cativos_, &QCheckBox::toggled, this, [this] { openHeld(); });
    connect(panel_, &BankPanel::accountChanged, this, &AccountStatementScreen::reload);
    connect(panel_, &BankPanel::chosen, this, &AccountStatementScreen::reload);
    // With no bank left in the panel, both lists are closed so that the movements of the previous
    // account do not stay on screen.
    connect(panel_, &BankPanel::cleared, this, [this] {
        movs_->close();
        held_->close();
    });
}

void AccountStatementScreen::readGrants()
{
    // The print button follows the "imprimir" right of this screen. It is hidden rather than
    // disabled, so a user without the right does not see it.
    print_->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Extracto de Conta")).imprimir);
}

void AccountStatementScreen::openDatasets()
{
    // Missing treasury parameters are reported together with the place where they are set up, but
    // the screen still opens. openDeposit() reads the same parameters again when it needs the
    // deposit type.
    if (!TreasuryParameters::read(db::club()).found)
        Messages::fieldError(this, QStringLiteral("Parâmetros gerais de Tesouraria Inexistentes ...") + QLatin1Char('\n')
                                       + shell::setup::treasuryParameters());
    // Replaces the work date the constructor gave this field with the limit worked out by the
    // rules for that date. The user can still type another one.
    limite_->setDate(Statement::heldLimit(db::club(), session::DataTrabalho));
    panel_->edit()->setFocus();
}

// Adds the checks that run on the fields. Each returns a message to refuse the value or an empty
// string to accept it, and an accepted value refreshes the lists that depend on it.
void AccountStatementScreen::enableEvents()
{
    ui::Screen::enableEvents();
    panel_->addBankCheck();
    // A valid start date reloads at once, without comparing it with the end date; that comparison
    // belongs to the check on the second field.
    addFieldCheck(data1_, [this]() -> QString {
        if (!data1_->date().isValid())
            return ui::DateField::invalidMessage();
        reload();
        return {};
    });
    addFieldCheck(data2_, [this]() -> QString {
        if (!data2_->date().isValid())
            return ui::DateField::invalidMessage();
        // Here the two dates are also checked as a period by the panel, and the lists are reloaded
        // only if it holds. The empty string is returned either way, so the field itself is not
        // refused.
        if (panel_->periodHolds(data1_, data2_))
            reload();
        return {};
    });
    addFieldCheck(tipo_, [this]() -> QString {
        // An emptied field means every type. The wildcard is written back before the reload,
        // because openStatement() builds its pattern from the text in the field.
        if (tipo_->text().trimmed().isEmpty())
            tipo_->setText(QStringLiteral("%"));
        reload();
        return {};
    });
    addFieldCheck(limite_, [this]() -> QString {
        if (!limite_->date().isValid())
            return ui::DateField::invalidMessage();
        // The limit date is a filter of the held list alone, so openHeld() is enough and the
        // statement stays open on its current row.
        openHeld();
        return {};
    });
}

// Common path for a change of bank, account, period or type. Each half tests its own conditions,
// so an incomplete period stops the statement but still lets the held movements refresh.
void AccountStatementScreen::reload()
{
    openStatement();
    openHeld();
}

// Rebuilds the running balances of the account, then opens the list on the filters typed and moves
// to its last row. printStatement() calls it too, for the sake of the rebuild.
void AccountStatementScreen::openStatement()
{
    if (!data1_->date().isValid() || !data2_->date().isValid())
        return;   // the list stays as it was until both ends hold dates
    // Closed before the bank is tested, so that without a bank the grid ends up empty instead of
    // showing the former account.
    movs_->close();
    if (!panel_->bank())
        return;
    try {
        // Must come before the query, which reads the balances this call writes. It receives the
        // bank and the account kind but no dates or type: narrowing the filters changes which rows
        // are listed, not what the balances are computed from.
        Statement::rebuild(db::club(), panel_->bank(), panel_->classif());
        movs_->setParam(QStringLiteral("WBANCO"), panel_->bank());
        movs_->setParam(QStringLiteral("WCLASS"), panel_->classif());
        movs_->setParam(QStringLiteral("WDATA1"), data1_->date());
        movs_->setParam(QStringLiteral("WDATA2"), data2_->date());
        movs_->setParam(QStringLiteral("WTIPO"), Statement::typePattern(tipo_->text()));
        movs_->open();
        // All rows are fetched now because the count and the jump to the end below both depend on
        // the full number of rows.
        movs_->fetchAll();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    count_->setText(QStringLiteral("Movimentos : %1").arg(movs_->rowCount()));
    // Rows count from 0, so with 12 movements the current row becomes 11. An empty list is
    // skipped, as the index would be -1.
    if (movs_->rowCount() > 0)
        movs_->setCurrent(movs_->rowCount() - 1);
}

// Shows the held movements up to the limit date and their totals. It works only with the box
// ticked and a bank chosen; otherwise the list stays closed and the figures return to zero.
void AccountStatementScreen::openHeld()
{
    // Closing comes first, so unticking the box empties the grid through the same path that fills
    // it.
    held_->close();
    if (!limite_->date().isValid())
        return;
    if (!cativos_->isChecked() || !panel_->bank()) {
        heldCount_->clear();
        saldoCativo_->setText(QStringLiteral("0.00"));
        saldoFinal_->setText(QStringLiteral("0.00"));
        return;
    }
    try {
        // The count and both totals come from this summary and not from adding up the grid's rows.
        // It gets the same bank, account kind and limit as the query below, so the labels and the
        // list describe the same set; a change to one filter must reach both.
        const HeldSummary s = Statement::held(db::club(), panel_->bank(), panel_->classif(), limite_->date(), session::DataTrabalho);
        held_->setParam(QStringLiteral("WBANCO"), panel_->bank());
        held_->setParam(QStringLiteral("WCLASS"), panel_->classif());
        held_->setParam(QStringLiteral("WLIMITE"), limite_->date());
        held_->open();
        held_->fetchAll();
        heldCount_->setText(QStringLiteral("Movimentos Cativos : %1").arg(s.count));
        saldoCativo_->setText(formatValor(s.cativo));
        saldoFinal_->setText(formatValor(s.final));
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

// Opens the slip behind the current movement. The row must be of the deposit type set in the
// parameters, and its document number must be numeric, since the slip is found by bank, date and
// number.
void AccountStatementScreen::openDeposit()
{
    // A closed list or one without a current row has nothing to open, and the values read below
    // need a row.
    if (!movs_->isOpen() || movs_->current() < 0)
        return;
    // Read at each call rather than kept, so a change in the treasury parameters takes effect
    // without reopening this screen.
    const QString deposit = TreasuryParameters::read(db::club()).tipomov;
    // The empty test matters: with no deposit type configured, a movement whose type is blank
    // would compare equal and pass for a deposit.
    if (movs_->value(QStringLiteral("TIPOMOV")).toString().trimmed() != deposit || deposit.isEmpty()) {
        Messages::fieldError(this, QStringLiteral("Este movimento não um Depósito ..."));
        return;
    }
    bool ok = false;
    // DOCAUX is text, while the slip is keyed by an integer. "125 " gives 125; "A125" leaves ok
    // false and the message below quotes the text as it was found.
    const int depnro = movs_->value(QStringLiteral("DOCAUX")).toString().trimmed().toInt(&ok);
    if (!ok) {
        Messages::fieldError(this, QStringLiteral("'%1' não é um número válido").arg(movs_->value(QStringLiteral("DOCAUX")).toString().trimmed()));
        return;
    }
    // The unique_ptr destroys the dialog when this method ends; without it the parent would keep
    // each slip opened until the statement itself closed. exec() blocks, so the view lives as long
    // as it is on screen.
    std::unique_ptr<QWidget> view(createDepositSlipScreen(this, panel_->bank(), movs_->value(QStringLiteral("DATAUX")).toDate(), depnro));
    // The factory returns a plain QWidget, which has no exec(). The cast relies on the slip screen
    // being a QDialog, as its use of QDialog::accept shows.
    static_cast<QDialog *>(view.get())->exec();
}

void AccountStatementScreen::exportStatement()
{
    // The export works from the grid, so the spreadsheet follows the filters of the list, unlike
    // the printed statement. An empty result means success; any other text is the error to show.
    const QString err = shell::ExportGridToSpreadsheet(grid_, session::NomeEmpresa, QString(), QStringLiteral("Extracto Bancário"));
    if (!err.isEmpty())
        Messages::error(this, err);
}

void AccountStatementScreen::printStatement()
{
    // The bank is tested first, so the check on the dates runs only once there is an account to
    // print.
    if (!panel_->bank() || !ui::datesGiven(this, {data1_, data2_}))
        return;
    openStatement();   // balances rewritten first
    using namespace report;
    // The printed statement holds every movement type.
    Report r(QStringLiteral("Extracto Bancário"));
    // The rows come from a separate query with the same bank, account kind and dates, not from
    // movs_, which is filtered by type.
    r.setSource(RowsSource::fromMaps(Statement::printRows(db::club(), panel_->bank(), panel_->classif(), data1_->date(),
                                                          data2_->date())));
    panel_->printHeader(r, data1_->date(), data2_->date());
    // The first and third numbers are the left edge and the width of a column. Header and detail
    // repeat them, so a column moved here must move in the detail band too. For example, Pagamento
    // starts at 72 and is 20 wide, which puts Recebimento at 92.
    Band &ch = r.columnHeader(6);
    ch.label({0, 0, 20, 5}, QStringLiteral("Tipo Movim.")).bold().size(8);
    ch.label({20, 0, 17, 5}, QStringLiteral("Data Mov.")).bold().size(8);
    ch.label({37, 0, 35, 5}, QStringLiteral("Entidade")).bold().size(8);
    ch.label({72, 0, 20, 5}, QStringLiteral("Pagamento")).bold().right().size(8);
    ch.label({92, 0, 21, 5}, QStringLiteral("Recebimento")).bold().right().size(8);
    ch.label({113, 0, 20, 5}, QStringLiteral("Saldo")).bold().right().size(8);
    ch.label({135, 0, 5, 5}, QStringLiteral("X")).bold().size(8);
    ch.label({139, 0, 18, 5}, QStringLiteral("Data Valor")).bold().size(8);
    ch.label({158, 0, 16, 5}, QStringLiteral("Número")).bold().size(8);
    ch.label({174, 0, 17, 5}, QStringLiteral("Data Venc.")).bold().size(8);
    Band &d = r.detail(5);
    d.field({0, 0, 20, 5}, QStringLiteral("TIPOMOVSIGLA")).size(8);
    d.date({20, 0, 17, 5}, QStringLiteral("DATDOC")).size(8);
    // The party is worked out for each row by printedParty instead of being read from one column.
    d.expr({37, 0, 35, 5}, printedParty).size(8);
    d.money({72, 0, 20, 5}, QStringLiteral("VALDEB")).size(8);
    d.money({92, 0, 21, 5}, QStringLiteral("VALCRE")).size(8);
    d.money({113, 0, 20, 5}, QStringLiteral("SALDO")).size(8);
    d.field({135, 0, 5, 5}, QStringLiteral("RECONCILIADO")).size(8);
    d.date({139, 0, 18, 5}, QStringLiteral("DATAVALOR")).size(8);
    d.field({158, 0, 16, 5}, QStringLiteral("DOCAUX")).size(8);
    d.date({174, 0, 17, 5}, QStringLiteral("VENCAUX")).size(8);
    addStandardFooter(r);
    showReport(r, this);
}

// ---- Deposit slip view ----------------------------------------------------------------------

class DepositSlipScreen : public ui::Screen {
public:
    static constexpr const char *formCode = forms::depositSlip;
    // The three values identify one deposit. They go to both datasets here, for the slip and its
    // receipts, and are also kept in the members because printSlip() runs a query of its own
    // later. Nothing is opened until openDatasets().
    DepositSlipScreen(QWidget *parent, int banco, const QDate &datdep, int depnro) : ui::Screen(parent), banco_(banco), datdep_(datdep), depnro_(depnro)
    {
        setObjectName(QLatin1String(formCode));
        setWindowTitle(QStringLiteral("Depósito Bancário"));
        auto *lay = new QVBoxLayout(this);
        slip_ = MovementLists::slipDataset(this, banco, datdep, depnro);
        lines_ = MovementLists::slipLinesDataset(this, banco, datdep, depnro);
        // Bank, date and number are the same on every line of a slip; LINHA is what tells the
        // receipts apart.
        lines_->setRowKey({QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO"), QStringLiteral("LINHA")});
        lay->addWidget(new QLabel(QStringLiteral("Depósitos Bancários"), this));
        auto *g1 = makeGrid(this, slip_,
                            {{QStringLiteral("BANCONOME"), QStringLiteral("Nome do Banco")}, {QStringLiteral("DATDEP"), QStringLiteral("Data Dep.")},
                             {QStringLiteral("DEPNRO"), QStringLiteral("Dep.Nº")}, {QStringLiteral("VALOR"), QStringLiteral("Valor Dep."), 2},
                             {QStringLiteral("TESOURARIA"), QStringLiteral("Tes?")}},
                            QStringLiteral("DBGridDeposito"));
        // The upper grid holds the slip itself, so its height is capped and the receipts get the
        // rest of the window.
        g1->setMaximumHeight(70);
        lay->addWidget(g1);
        lay->addWidget(new QLabel(QStringLiteral("Recebimentos"), this));
        lay->addWidget(makeGrid(this, lines_,
                                {{QStringLiteral("RECIBO"), QStringLiteral("Recibo Nº")}, {QStringLiteral("CLINRO"), QStringLiteral("Cli.Nº")},
                                 {QStringLiteral("TIPDOCLIQDESC"), QStringLiteral("Tipo Doc.")}, {QStringLiteral("CHEQUENRO"), QStringLiteral("Nº Doc.")},
                                 {QStringLiteral("VALOR"), QStringLiteral("Valor Recibo"), 2}},
                                QStringLiteral("DBGridRecebimentos")));
        auto *b = new QHBoxLayout;
        b->addStretch();
        auto *print = new QPushButton(QStringLiteral("Imprimir Depósito"), this);
        print->setObjectName(QStringLiteral("BotPrintDep"));
        auto *fim = new QPushButton(QStringLiteral("Terminar"), this);
        fim->setObjectName(QStringLiteral("BotTerminar"));
        b->addWidget(print);
        b->addWidget(fim);
        lay->addLayout(b);
        connect(fim, &QPushButton::clicked, this, &QDialog::accept);
        connect(print, &QPushButton::clicked, this, [this] { printSlip(); });
        resize(620, 380);
    }

protected:
    // Both queries already have their parameters from the constructor, so opening them is all that
    // is left.
    void openDatasets() override
    {
        slip_->open();
        lines_->open();
    }
    void closeDatasets() override
    {
        slip_->close();
        lines_->close();
    }

private:
    // Prints the slip from flat rows that carry the deposit's data and one receipt each. The group
    // header prints the former once and the detail band prints the latter for each row.
    void printSlip()
    {
        using namespace report;
        const QVector<QVariantMap> rows = MovementLists::slipPrintRows(db::club(), banco_, datdep_, depnro_);
        Report r(QStringLiteral("Relacao de Depósitos Bancários"));
        r.setPaper(QPageSize::A4, QPageLayout::Portrait);
        r.setMargins(10, 10, 10, 10);
        // A deposit without rows produces no page, rather than a sheet with headings only.
        r.setPrintIfEmpty(false);
        r.setSource(RowsSource::fromMaps(rows));
        // A4 portrait is 210 mm wide; the margins of 10 on each side leave 190, the width over
        // which the title is centred.
        r.pageHeader(10).label({0, 0, 190, 7}, QStringLiteral("Emissão Depósito")).size(13).bold().center();
        // A new header starts when DEPNRO changes. The query is for one deposit number, so its
        // rows form a single group.
        Group &g = r.addGroup(QStringLiteral("DEPNRO"));
        Band &h = g.header(14);
        h.label({0, 0, 12, 5}, QStringLiteral("Cód.")).bold();
        h.label({12, 0, 80, 5}, QStringLiteral("Instituição Bancária")).bold();
        h.label({95, 0, 25, 5}, QStringLiteral("Data Dep.")).bold();
        h.label({122, 0, 25, 5}, QStringLiteral("Número")).bold();
        h.label({150, 0, 40, 5}, QStringLiteral("Valor")).bold().right();
        h.field({0, 6, 12, 5}, QStringLiteral("BANCO"), Format::Integer);
        h.field({12, 6, 80, 5}, QStringLiteral("BANCONOME"));
        h.date({95, 6, 25, 5}, QStringLiteral("DATDEP"));
        h.field({122, 6, 25, 5}, QStringLiteral("DEPNRO"), Format::Integer);
        // VALORDEP is the total of the deposit, while VALOR in the detail band is the amount of
        // one receipt. Both print at the same position so that the amounts line up.
        h.money({150, 6, 40, 5}, QStringLiteral("VALORDEP"));
        Band &d = r.detail(5);
        d.field({12, 0, 40, 5}, QStringLiteral("TIPDOCLIQDESC"));
        d.field({55, 0, 40, 5}, QStringLiteral("CHEQUENRO"));
        d.money({150, 0, 40, 5}, QStringLiteral("VALOR"));
        r.columnHeader(6).label({12, 0, 40, 5}, QStringLiteral("Doc.Liquidação")).bold();
        addStandardFooter(r);
        showReport(r, this);
    }
    // Kept from the constructor for printSlip(), which must ask for the same deposit as the two
    // grids.
    int banco_;
    QDate datdep_;
    int depnro_;
    Dataset *slip_, *lines_;
};

// Lets callers open the screen through a QWidget pointer without knowing its class. The parent,
// when given, owns it.
QWidget *createAccountStatementScreen(QWidget *parent)
{
    return new AccountStatementScreen(parent);
}

// Same arrangement for the slip, whose class is visible only in this source file. A caller may
// also take the result over and destroy it sooner, as openDeposit() does.
QWidget *createDepositSlipScreen(QWidget *parent, int banco, const QDate &datdep, int depnro)
{
    return new DepositSlipScreen(parent, banco, datdep, depnro);
}

} // namespace rz::treasury
