/*
 * Computes totals per member for the current user, lists them in one of six orders and shows the
 * account of the member under the cursor beside the list. openDatasets runs the calculation and
 * fills the two total labels, then calls reorder to query the rows; reorder and later cursor moves
 * both lead to showCurrentMember, which loads the AccountView. readGrants has to run before
 * openDatasets, because without aceder_ nothing is calculated or listed. A change of order repeats
 * only the query, not the calculation.
 */
#include "account_totals.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "members/accounts/screens/reports/account_print_common.h"
#include "members/accounts/screens/reports/account_view.h"
#include "members/accounts/rules/reports/consultation.h"
#include "platform/ui/cells.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/dataset.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/spreadsheet_export.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

MemberAccountTotalsScreen::MemberAccountTotalsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    resize(1280, 720);
    list_ = new Dataset(db::Club, this);
    // Rows are identified by user and member together; reorder asks for those of
    // session::UtilActual.
    list_->setRowKey({QStringLiteral("UTIL"), QStringLiteral("SOCIONRO")});

    auto *h = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    h->addLayout(left, 1);
    auto *ordBox = new QGroupBox(tr("Ordenação"), this);
    // The six orders in two rows of three: the list and the member's account side by side keep
    // to an office monitor's width.
    auto *ol = new QGridLayout(ordBox);
    // The position in these arrays is the TotalsOrder value: reorder casts the index of the
    // checked button straight to the enum, so names, texts and enum must keep the same order.
    const char *names[6] = {"RadNome", "RadRespTot", "RadValAtraso", "Rad12M", "Rad6M", "Rad3M"};
    const QString texts[6] = {tr("Nome"), tr("Resp.Total"), tr("Val.Atrazo"), tr("12 Meses"), tr("6 Meses"), tr("3 Meses")};
    for (int i = 0; i < 6; ++i) {
        order_[i] = new QRadioButton(texts[i], ordBox);
        order_[i]->setObjectName(QString::fromLatin1(names[i]));
        // Three per row: button 4 goes to row 4 / 3 = 1, column 4 % 3 = 1.
        ol->addWidget(order_[i], i / 3, i % 3);
        // Changing the order toggles two buttons, one off and one on; testing on makes that a
        // single reorder. Until openDatasets has opened the list there is nothing to sort, so
        // earlier toggles are ignored.
        connect(order_[i], &QRadioButton::toggled, this, [this](bool on) { if (on && list_->isOpen()) reorder(); });
    }
    left->addWidget(ordBox);
    left->addWidget(new QLabel(tr("Atraso em Dias"), this), 0, Qt::AlignRight);
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid7"), list_,
                           {{QStringLiteral("ATRASO"), tr("AT")},
                            {QStringLiteral("NOMESOCIO"), tr("Nome do Sócio")},
                            {QStringLiteral("VALTOT"), tr("Resp. total"), ui::kAlignRight, 2},
                            {QStringLiteral("VALOR_ATRASO"), tr("Val. Atrz."), ui::kAlignRight, 2},
                            {QStringLiteral("ATZ12"), tr("12"), ui::kAlignRight, 0},
                            {QStringLiteral("ATZ6"), tr("6"), ui::kAlignRight, 0},
                            {QStringLiteral("ATZ3"), tr("3"), ui::kAlignRight, 0}});
    grid_->setToolTip(tr("Méd.Úl.Meses"));
    // Long names are cut short of the amounts, which stay in sight beside the member's account.
    ui::fitColumns(grid_, {.maxChars = 32});
    left->addWidget(grid_, 1);
    auto *tl = new QHBoxLayout;
    tl->addWidget(new QLabel(tr("Total ... : "), this));
    for (int i = 0; i < 2; ++i) {
        totals_[i] = new QLabel(this);
        totals_[i]->setObjectName(i == 0 ? QStringLiteral("LabelTotValTot") : QStringLiteral("LabelTotValAtraso"));
        totals_[i]->setAlignment(ui::kAlignRight);
        totals_[i]->setMinimumWidth(100);
        tl->addWidget(totals_[i]);
    }
    tl->addStretch();
    left->addLayout(tl);

    auto *right = new QVBoxLayout;
    h->addLayout(right, 1);
    auto *rt = new QHBoxLayout;
    history_ = new QCheckBox(tr(" Histórico ? "), this);
    history_->setObjectName(QStringLiteral("RadHistor"));
    rt->addWidget(new QLabel(tr("Conta Corrente"), this));
    rt->addStretch();
    rt->addWidget(history_);
    right->addLayout(rt);
    view_ = new AccountView(this);
    right->addWidget(view_, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    auto *more = makeButton(this, QStringLiteral("BotProcurar"), tr("Sócio"), tr("Mais informações do Sócio"));
    auto *excel = makeButton(this, QStringLiteral("BotExcel"), tr("Excel"), tr("Exportar para Excel"));
    auto *close = makeButton(this, QStringLiteral("BitTerminar"), tr("Terminar"), tr("Terminar"));
    b->addWidget(more);
    b->addWidget(excel);
    b->addWidget(close);
    right->addLayout(b);

    connect(history_, &QCheckBox::clicked, this, &MemberAccountTotalsScreen::showCurrentMember);
    connect(more, &QPushButton::clicked, this, &MemberAccountTotalsScreen::moreInformation);
    connect(excel, &QPushButton::clicked, this, &MemberAccountTotalsScreen::exportDocuments);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Closing and reopening the list inside reorder can move the current row; the flag keeps those
    // moves from loading an account each time, as reorder loads the right one at the end.
    connect(list_, &Dataset::currentChanged, this, [this] {
        if (!reordering_)
            showCurrentMember();
    });
}

void MemberAccountTotalsScreen::setLanguage()
{
    setWindowTitle(tr("Consulta de C/ Correntes , com totais por Sócio"));
}

void MemberAccountTotalsScreen::readGrants()
{
    aceder_ = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Consulta C/Correntes, todos os Socios")).aceder;
}

void MemberAccountTotalsScreen::openDatasets()
{
    if (!aceder_)
        return;
    const bool read = ui::Batch::run(this, objectName(), tr("A calcular os totais por sócio ..."), [this] {
        // Worked out on a worker thread while the gauge's loop turns.
        const MemberTotalsSum sum = fillMemberTotals(db::club(), session::UtilActual, [] { return false; });
        totals_[0]->setText(formatValor(sum.valtot));
        totals_[1]->setText(formatValor(sum.valorAtraso));
    });
    // If the batch did not succeed, the list stays as it was rather than being queried for totals
    // that may be incomplete.
    if (!read)
        return;
    {
        // Checking the button emits toggled, which would call reorder if the list were still open;
        // with the signal blocked, the query runs once, through the call below.
        QSignalBlocker block(order_[int(TotalsOrder::Overdue)]);
        order_[int(TotalsOrder::Overdue)]->setChecked(true);
    }
    reorder();
    grid_->setFocus();
}

void MemberAccountTotalsScreen::closeDatasets()
{
    list_->close();
    view_->clear();
}

// Reopens the list in the order of the checked button, Overdue if none is checked, and starts
// again from the first row.
void MemberAccountTotalsScreen::reorder()
{
    TotalsOrder o = TotalsOrder::Overdue;
    for (int i = 0; i < 6; ++i)
        if (order_[i]->isChecked())
            o = TotalsOrder(i);
    try {
        reordering_ = true;
        list_->close();
        list_->setSql(memberTotalsSql(o));
        list_->setParam(QStringLiteral(":WUTIL"), session::UtilActual);
        list_->open();
        if (list_->rowCount() > 0)
            list_->setCurrent(0);
        reordering_ = false;
    } catch (const db::DbError &e) {
        // The flag must drop on failure too, otherwise later cursor moves would no longer refresh
        // the account.
        reordering_ = false;
        ui::Messages::error(this, e.message);
        return;
    }
    if (list_->rowCount() > 0)
        grid_->setCurrentIndex(grid_->model()->index(0, 0));
    showCurrentMember();
}

// Works from the list's current row, so the cursor, reorder and the history box can all call it. A
// closed or empty list clears the account; a row with member 0 leaves it as it is.
void MemberAccountTotalsScreen::showCurrentMember()
{
    if (!list_->isOpen() || list_->current() < 0) {
        view_->clear();
        return;
    }
    const int socio = list_->value(QStringLiteral("SOCIONRO")).toInt();
    if (socio == 0)
        return;
    try {
        if (!memberExists(db::club(), socio)) {
            view_->clear();
            ui::Messages::fieldError(this, tr("Sócio Inexistente !!"));
            return;
        }
        if (view_->showMember(socio, history_->isChecked()) == 0)
            ui::Messages::info(this, tr("Não tem C/Corrente ..."));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void MemberAccountTotalsScreen::moreInformation()
{
    // Takes the member from the account view rather than from the list row. The number is put in
    // the session variable before the member file screen opens; with 0 no screen opens.
    session::SocioConsulta = view_->socio();
    if (session::SocioConsulta != 0)
        shell::openScreen(QLatin1String(forms::memberFileView), this);
}

QString MemberAccountTotalsScreen::exportDocuments()
{
    // Nothing can be exported until an account is open: an empty string is returned and the export
    // is not started.
    if (!view_->documents()->isOpen())
        return {};
    return shell::ExportGridToSpreadsheet(view_->documentsGrid(), session::NomeEmpresa, QString(),
                                          tr("Extracto de C/ Corrente Sócio Nº : ") + QString::number(view_->socio()));
}

} // namespace rz::members::accounts
