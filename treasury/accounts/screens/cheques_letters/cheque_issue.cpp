/*
 * Issues cheques for the payment advices of a supplier or of all suppliers, within a range of
 * advice numbers and dates. The fields are the only store of the choice: selection() reads them,
 * and both the list and the print run are built from its result, so they must be filled before
 * openList() is called. Printing checks the fields again, has Cheques::start() prepare a run,
 * reports what was left out, and passes the run to printChequeRun(). The margins are loaded from
 * the supplier parameters of the working year and can be saved back there.
 */
#include "cheque_issue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/money.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/cheques_letters/cheque_print.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

namespace {

// Two decimals, matching the number entry set on both margin fields.
QString marginText(double v)
{
    return formatNumber(v, 2);
}

} // namespace

ChequeIssueScreen::ChequeIssueScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    // Created before the grid and the navigator, which are both bound to it; the screen is its
    // parent and deletes it.
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("AVISOPAG")});

    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    auto *f = new QGridLayout;
    int row = 0;
    // Places a caption, a field and an optional third widget, then moves to the next row. The row
    // counter is shared with the lines that place the ranges by hand, and those must advance it
    // themselves.
    auto add = [&](const QString &caption, QWidget *w, QWidget *extra = nullptr) {
        f->addWidget(new QLabel(caption, this), row, 0);
        f->addWidget(w, row, 1);
        if (extra)
            f->addWidget(extra, row, 2);
        ++row;
    };
    Edit_FrnNro = partyField(
        this, QStringLiteral("Edit_FrnNro"), Side::Supplier, [this](int) { checkField(Edit_FrnNro); }, tr("Procura Completa"));
    Label_FrnNome = new QLabel(this);
    Label_FrnNome->setObjectName(QStringLiteral("Label_FrnNome"));
    add(tr("Fornecedor Nº : "), Edit_FrnNro, Label_FrnNome);
    Edit_AvisoPag1 = ui::makeDigitsField(this, QStringLiteral("Edit_AvisoPag1"));
    Edit_AvisoPag2 = ui::makeDigitsField(this, QStringLiteral("Edit_AvisoPag2"));
    auto *range = new QHBoxLayout;
    range->addWidget(Edit_AvisoPag1);
    range->addWidget(Edit_AvisoPag2);
    // The caption uses the current row and the layout below advances it, so both land on the same
    // line; the two fields span the columns that a field and its side text take elsewhere.
    f->addWidget(new QLabel(tr("Do aviso Nº : "), this), row, 0);
    f->addLayout(range, row++, 1, 1, 2);
    Edit_Data1 = ui::makeDateField(this, QStringLiteral("Edit_Data1"));
    Edit_Data2 = ui::makeDateField(this, QStringLiteral("Edit_Data2"));
    auto *dates = new QHBoxLayout;
    dates->addWidget(Edit_Data1);
    dates->addWidget(Edit_Data2);
    f->addWidget(new QLabel(tr("Limite Datas : "), this), row, 0);
    f->addLayout(dates, row++, 1, 1, 2);
    Edit_Cheque = ui::makeDigitsField(this, QStringLiteral("Edit_Cheque"), Cheques::kNumberDigits, 140);
    add(tr("Próximo Cheque :  "), Edit_Cheque);
    Edit_SeqImpr = ui::makeDigitsField(this, QStringLiteral("Edit_SeqImpr"), 1, 40);
    add(tr("Sequência Impr : "), Edit_SeqImpr, new QLabel(tr("(1..2..3)"), this));
    Edit_Left = ui::makeField(this, "Edit_Left", 70);
    ui::setNumberEntry(Edit_Left, 2);
    add(tr("Marg. Esquerda : "), Edit_Left, new QLabel(tr("(mm)"), this));
    Edit_Top = ui::makeField(this, "Edit_Top", 70);
    ui::setNumberEntry(Edit_Top, 2);
    add(tr("Marg. de Topo  : "), Edit_Top, new QLabel(tr("(mm)"), this));
    ChkImpress = new QCheckBox(tr("Reimpressão ?"), this);
    ChkImpress->setObjectName(QStringLiteral("ChkImpress"));
    f->addWidget(ChkImpress, row++, 1);
    // The counter now points past the last used row; giving that empty row the stretch keeps the
    // fields together at the top.
    f->setRowStretch(row, 1);
    h->addLayout(f);

    auto *right = new QVBoxLayout;
    grid = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), list_,
                        {{QStringLiteral("AVISOPAG"), tr("Av.Nrº"), Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("FORNECEDOR"), tr("Fornecedor"), Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("VALTOT"), tr("Valor"), Qt::AlignRight | Qt::AlignVCenter, 2},
                         {QStringLiteral("CHQPRINT"), tr("Imp.")}});
    right->addWidget(grid);
    right->addLayout(rz::accounts::makeListNavigator(this, list_));
    h->addLayout(right, 1);
    v->addLayout(h);

    auto *b = new QHBoxLayout;
    BotPrint = new QPushButton(tr("Imprimir"), this);
    BotPrint->setObjectName(QStringLiteral("BotPrint"));
    BotGravar = new QPushButton(tr("Gravar novo Parâmetro"), this);
    BotGravar->setObjectName(QStringLiteral("BotGravar"));
    BotTerminar = new QPushButton(tr("Terminar"), this);
    BotTerminar->setObjectName(QStringLiteral("BotTerminar"));
    // Leaving must remain possible while a field holds a value its check would refuse.
    ui::Screen::skipChecksOnFocus(BotTerminar);
    b->addStretch();
    b->addWidget(BotPrint);
    b->addWidget(BotGravar);
    b->addWidget(BotTerminar);
    v->addLayout(b);

    connect(BotPrint, &QPushButton::clicked, this, &ChequeIssueScreen::print);
    connect(BotGravar, &QPushButton::clicked, this, &ChequeIssueScreen::saveMargins);
    connect(BotTerminar, &QPushButton::clicked, this, &QDialog::reject);
    // clicked, not toggled: print() clears the box with setChecked(false) and then reopens the
    // list itself, so toggled would read it twice.
    connect(ChkImpress, &QCheckBox::clicked, this, &ChequeIssueScreen::openList);

    addFieldCheck(Edit_FrnNro, [this] { return checkSupplier(); });
    // Only the upper number has a check, and it tests the pair; a wrong lower number is therefore
    // noticed when the upper field is checked or at printing.
    addFieldCheck(Edit_AvisoPag2, [this] { return checkAdviceTo(); });
    addFieldCheck(Edit_Data1, [this] { return checkDates(Edit_Data1); });
    addFieldCheck(Edit_Data2, [this] { return checkDates(Edit_Data2); });
    addFieldCheck(Edit_Cheque, [this] { return Cheques::checkNextCheque(Edit_Cheque->text()); });
    addFieldCheck(Edit_SeqImpr, [this] { return Cheques::checkStartPosition(Edit_SeqImpr->text()); });
    addFieldCheck(Edit_Left, [this] { return Cheques::checkMargin(Edit_Left->text(), true); });
    addFieldCheck(Edit_Top, [this] { return Cheques::checkMargin(Edit_Top->text(), false); });
    resize(900, 420);
}

void ChequeIssueScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Cheques "));
}

void ChequeIssueScreen::readGrants()
{
    BotPrint->setVisible(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Emissao de Cheques")).imprimir);
}

// Fills the fields with a range that takes in advices 1 to 999999999 of the working date, then
// reads the list from them. Missing parameters or a database error leave the margins unfilled and
// show a message, but the list is still opened.
void ChequeIssueScreen::openDatasets()
{
    Edit_Data1->setDate(session::DataTrabalho);
    Edit_Data2->setDate(session::DataTrabalho);
    Edit_AvisoPag1->setText(QStringLiteral("1"));
    Edit_AvisoPag2->setText(QStringLiteral("999999999"));
    Edit_SeqImpr->setText(QStringLiteral("1"));
    try {
        const auto p = CurrentAccountParameters::supplier(db::club(), session::AnoTrabalho);
        if (!p) {
            ui::Messages::error(this, tr("ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO"));
        } else {
            Edit_Left->setText(marginText(p->leftMarg));
            Edit_Top->setText(marginText(p->topMarg));
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    openList();
    Edit_FrnNro->setFocus();
}

// Empty text gives 0 for the numbers. A supplier of 0 stands for no restriction, as openList()
// then binds no supplier. The dates are passed as they are, so callers that need valid ones must
// check them first.
ChequeSelection ChequeIssueScreen::selection() const
{
    ChequeSelection s;
    s.fornecedor = Edit_FrnNro->text().trimmed().toInt();
    s.avisoDe = Edit_AvisoPag1->text().trimmed().toInt();
    s.avisoAte = Edit_AvisoPag2->text().trimmed().isEmpty() ? 0 : Edit_AvisoPag2->text().trimmed().toInt();
    s.dataDe = Edit_Data1->date();
    s.dataAte = Edit_Data2->date();
    s.reimpressao = ChkImpress->isChecked();
    return s;
}

// Closes the dataset before giving it a new statement, as the text depends on the selection. If
// opening fails, the message is shown and the list stays closed.
void ChequeIssueScreen::openList()
{
    const ChequeSelection s = selection();
    list_->close();
    list_->setSql(Cheques::listSql(s));
    list_->setParam(QStringLiteral(":WAV1"), s.avisoDe);
    list_->setParam(QStringLiteral(":WAV2"), s.avisoAte);
    list_->setParam(QStringLiteral(":WDT1"), s.dataDe);
    list_->setParam(QStringLiteral(":WDT2"), s.dataAte);
    // The supplier parameter is bound only when one was chosen, so this condition has to agree
    // with the statement that Cheques::listSql() builds.
    if (s.fornecedor != 0)
        list_->setParam(QStringLiteral(":WFRN"), s.fornecedor);
    try {
        list_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// The old name is cleared before the lookup, so a failed read cannot leave the name of one
// supplier beside the number of another.
QString ChequeIssueScreen::checkSupplier()
{
    Label_FrnNome->clear();
    const int code = Edit_FrnNro->text().trimmed().toInt();
    try {
        Label_FrnNome->setText(partyName(Side::Supplier, code));
    } catch (const db::DbError &e) {
        return e.message;
    }
    return {};
}

// The flag tells which end is wrong. An error in the upper number is returned as the message for
// the field being checked; one in the lower number is shown here and the focus sent there, with an
// empty result so that it is not reported twice.
QString ChequeIssueScreen::checkAdviceTo()
{
    bool first = false;
    const QString msg = Cheques::checkAdviceRange(Edit_AvisoPag1->text(), Edit_AvisoPag2->text(), &first);
    if (!msg.isEmpty() && first) {
        // The lower number is the one to correct.
        ui::Messages::fieldError(this, msg);
        rz::ui::afterCurrentEvent(Edit_AvisoPag1, [this] { Edit_AvisoPag1->setFocus(); });
        return {};
    }
    return msg;
}

// Serves both date fields in three steps: the field being left must hold a valid date, the pair is
// compared only once both are valid, and an accepted pair reopens the list. A refused pair sends
// the user to the first date, whichever field was left.
QString ChequeIssueScreen::checkDates(ui::DateField *field)
{
    if (!field->date().isValid())
        return ui::DateField::invalidMessage();
    if (!Edit_Data1->date().isValid() || !Edit_Data2->date().isValid())
        return {};   // the other end is checked when its field is left
    const QString msg = Cheques::checkDates(Edit_Data1->date(), Edit_Data2->date());
    if (!msg.isEmpty()) {
        ui::Messages::fieldError(this, msg);
        // Deferred, because the focus change that led to this check is still under way and would
        // otherwise win over the one requested here.
        rz::ui::afterCurrentEvent(Edit_Data1, [this] { Edit_Data1->setFocus(); });
        return {};
    }
    openList();
    return {};
}

// Returns true only when printChequeRun() does; a refused field, a database error and an empty run
// give false. The checks come before Cheques::start(), because from there on a run exists that has
// to be closed or printed.
bool ChequeIssueScreen::print()
{
    // Every value is checked again: nothing is queued from a refused field.
    for (QWidget *w : QList<QWidget *>{Edit_FrnNro, Edit_Cheque, Edit_SeqImpr, Edit_Left, Edit_Top})
        if (!checkField(w))
            return false;
    if (!ui::datesGiven(this, {Edit_Data1, Edit_Data2}))
        return false;
    // The lower advice number has no field check of its own, so the range is tested here again.
    // The dates are compared only if the advices pass, which keeps it to one message.
    bool first = false;
    QString msg = Cheques::checkAdviceRange(Edit_AvisoPag1->text(), Edit_AvisoPag2->text(), &first);
    if (msg.isEmpty())
        msg = Cheques::checkDates(Edit_Data1->date(), Edit_Data2->date());
    if (!msg.isEmpty()) {
        ui::Messages::fieldError(this, msg);
        return false;
    }
    // Both margins passed their checks in the loop above, so the returned messages are ignored;
    // the calls are repeated to obtain the converted numbers.
    double left = 0, top = 0;
    Cheques::checkMargin(Edit_Left->text(), true, &left);
    Cheques::checkMargin(Edit_Top->text(), false, &top);

    ChequeRun run;
    try {
        run = Cheques::start(db::club(), session::UtilActual, selection(), Edit_Cheque->text(), Edit_SeqImpr->text().toInt());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        // The attempt may have met data changed since the list was read, so the list is refreshed
        // before giving up.
        openList();
        return false;
    }
    // Advices held by another workstation do not stop the run; the user is told how many were left
    // out, and the remaining ones go on.
    if (run.busy > 0)
        ui::Messages::info(this, tr("%n aviso(s) em impressão noutro posto de trabalho: ficam de fora.", nullptr, run.busy));
    if (!run.skipped.isEmpty())
        ui::Messages::info(this, tr("Números de cheque já emitidos nesta conta bancária, passados à frente: %1")
                                     .arg(run.skipped.join(QStringLiteral(", "))));
    bool printed = false;
    // An empty run still has to be finished, with false for not printed, to clear what start()
    // queued. A failure there is not shown, and the user just learns that there is nothing to
    // issue.
    if (run.isEmpty()) {
        try {
            Cheques::finish(db::club(), run, false);
        } catch (const db::DbError &) {
            // The queue is emptied again by the next run.
        }
        ui::Messages::info(this, tr("Não há avisos para emitir cheque ..."));
    } else {
        printed = printChequeRun(this, run, left, top);
        // The number is cleared whatever the outcome of printing, so the next run needs a number
        // entered anew. The reprint box must be reset before openList(), which reads it through
        // selection() and would otherwise list for a reprint.
        Edit_Cheque->clear();
        ChkImpress->setChecked(false);
    }
    openList();
    Edit_FrnNro->setFocus();
    return printed;
}

// Writes the two margins to the parameters of the working year, and only when both are accepted;
// the top margin is not tested if the left one is refused. Success shows no message, so the caller
// has just the result to go by.
bool ChequeIssueScreen::saveMargins()
{
    double left = 0, top = 0;
    QString msg = Cheques::checkMargin(Edit_Left->text(), true, &left);
    if (msg.isEmpty())
        msg = Cheques::checkMargin(Edit_Top->text(), false, &top);
    if (!msg.isEmpty()) {
        ui::Messages::fieldError(this, msg);
        return false;
    }
    try {
        // A false result is reported with the same message as missing parameters at opening, and
        // is kept apart from a database error, which shows its own text.
        if (!Cheques::saveMargins(db::club(), session::AnoTrabalho, left, top)) {
            ui::Messages::error(this, tr("ERRO NA PARAMETRIZAÇÃO DA VIAS DO DOCUMENTO"));
            return false;
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    }
    return true;
}

} // namespace rz::treasury::accounts
