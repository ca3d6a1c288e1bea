// Bank position: every bank below 900 with its book and reconciled balances, its accounts, the
// totals per account class, the grand totals and a bar chart of the banks' book balances.
#include "common.h"
#include "screens.h"

#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/consultations.h"
#include "shell/rules/form_codes.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::treasury {

using ui::Messages;

// The constructor creates the datasets and widgets but reads nothing; the three overrides called
// through ui::Screen do the rest. openDatasets computes the totals, opens the lists and draws the
// chart, readGrants settles the print button, and closeDatasets releases the data. The widgets
// must exist before any override runs, because the overrides use their pointers without a test.
// The account grid follows the bank grid through the master link set in the constructor.
class BankPositionScreen : public ui::Screen {
public:
    static constexpr const char *formCode = forms::bankPosition;
    explicit BankPositionScreen(QWidget *parent) : ui::Screen(parent)
    {
        setObjectName(QLatin1String(formCode));
        setWindowTitle(QStringLiteral("Posição Bancária"));
        bancos_ = banktables::realBanksDataset(this);
        bancos_->setRowKey({QStringLiteral("CODIGO")});
        contas_ = banktables::accountsDataset(this);
        contas_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("CLASSIF")});
        // A starting value, so that the parameter is bound before any bank is current;
        // openDatasets replaces it with the first bank's code.
        contas_->setParam(QStringLiteral("WCODIGO"), 0);
        // Ties the accounts to the current bank: CODIGO of bancos_ feeds the WCODIGO parameter of
        // contas_.
        contas_->setMaster(bancos_, {QStringLiteral("CODIGO")}, {QStringLiteral("WCODIGO")});
        work_ = BankPosition::classTotalsDataset(this);
        // UTIL is part of the key because the class totals are kept per user; openDatasets asks
        // for the session user's rows through WUTIL.
        work_->setRowKey({QStringLiteral("UTIL"), QStringLiteral("CLASSIF")});
        auto *lay = new QVBoxLayout(this);
        auto *top = new QHBoxLayout;
        auto *left = new QVBoxLayout;
        bancosGrid_ = makeGrid(this, bancos_,
                               {{QStringLiteral("CODIGO"), QStringLiteral("Banco Nº")}, {QStringLiteral("SIGLA"), QStringLiteral("Nome do Banco")},
                                {QStringLiteral("SALDO_DISPONIVEL"), QStringLiteral("Sld Contabil."), 2},
                                {QStringLiteral("SALDO_RECON"), QStringLiteral("Sld Reconciliado"), 2}},
                               QStringLiteral("DBGridBancos"));
        left->addWidget(bancosGrid_, 2);
        left->addWidget(makeGrid(this, contas_,
                                 {{QStringLiteral("SALDO_DESCRI"), QStringLiteral("Descrição")},
                                  {QStringLiteral("SALDO_ACTUAL"), QStringLiteral("Sld Contabil."), 2},
                                  {QStringLiteral("SALDO_PLAFOND"), QStringLiteral("Plafond"), 2}},
                                 QStringLiteral("DBGridContas")),
                        1);
        top->addLayout(left, 1);
        chartView_ = new QChartView(this);
        chartView_->setObjectName(QStringLiteral("Chart"));
        chartView_->setMinimumSize(420, 300);
        top->addWidget(chartView_, 1);
        lay->addLayout(top, 2);
        auto *bottom = new QHBoxLayout;
        bottom->addWidget(makeGrid(this, work_,
                                   {{QStringLiteral("SALDO_DESCRI"), QStringLiteral("Descrição")},
                                    {QStringLiteral("SALDO_ACTUAL"), QStringLiteral("Sld. Actual"), 2},
                                    {QStringLiteral("SALDO_PLAFOND"), QStringLiteral("Plafond"), 2}},
                                   QStringLiteral("DBGridClasses")),
                          2);
        auto *tot = new QGridLayout;
        tot->addWidget(new QLabel(QStringLiteral("Saldos ..."), this), 0, 0);
        saldo_ = new QLabel(this);
        saldo_->setObjectName(QStringLiteral("Label_TotalSaldos"));
        plafond_ = new QLabel(this);
        plafond_->setObjectName(QStringLiteral("Label_TotalPlafonds"));
        tot->addWidget(saldo_, 0, 1);
        tot->addWidget(plafond_, 0, 2);
        print_ = new QPushButton(QStringLiteral("Imprimir"), this);
        print_->setObjectName(QStringLiteral("BotPrint"));
        print_->setToolTip(QStringLiteral("Imprimir"));
        auto *fim = new QPushButton(QStringLiteral("Terminar"), this);
        fim->setObjectName(QStringLiteral("BotTerminar"));
        tot->addWidget(print_, 1, 1);
        tot->addWidget(fim, 1, 2);
        bottom->addLayout(tot, 1);
        lay->addLayout(bottom, 1);
        connect(fim, &QPushButton::clicked, this, &QDialog::accept);
        connect(print_, &QPushButton::clicked, this, [this] { print(); });
        resize(980, 620);
    }

    // Filled by openDatasets and read again by print for its summary, so the printed grand totals
    // are the ones shown on the screen. It keeps its default contents if compute throws.
    BankPositionTotals totals;

protected:
    void readGrants() override
    {
        // Only the imprimir right matters here, as the screen changes no data. The two strings are
        // the keys under which the right is looked up, so they must stay exactly as spelled.
        print_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Consulta Posicao Bancaria")).imprimir);
        bancosGrid_->setFocus();
    }
    void openDatasets() override
    {
        try {
            // Comes before the three opens, so an error here leaves the datasets unopened and goes
            // straight to the message. It works for the same user as the WUTIL parameter below.
            totals = BankPosition::compute(db::club(), session::UtilActual);
            bancos_->open();
            // Loads every row before they are counted, so that the chart drawn below covers all
            // the banks and not just a first portion.
            bancos_->fetchAll();
            // With no bank there is nothing to select, and contas_ stays closed.
            if (bancos_->rowCount() > 0) {
                bancos_->setCurrent(0);
                // Set by hand before opening, so that the first read already belongs to the bank
                // in row 0.
                contas_->setParam(QStringLiteral("WCODIGO"), bancos_->value(0, QStringLiteral("CODIGO")));
                contas_->open();
            }
            work_->setParam(QStringLiteral("WUTIL"), session::UtilActual);
            work_->open();
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
        // Outside the try on purpose of order: after an error the labels and the chart are still
        // filled, from whatever totals and rows there are.
        saldo_->setText(formatValor(totals.saldo));
        plafond_->setText(formatValor(totals.plafond));
        buildChart();
    }
    void closeDatasets() override
    {
        // The detail is closed before its master, so it has no bank to follow while bancos_
        // closes.
        contas_->close();
        bancos_->close();
        work_->close();
    }

private:
    void buildChart()
    {
        // One series, the book balance of each bank, with SIGLA as the bar's name. "@value" is the
        // placeholder Qt Charts replaces with the bar's number.
        QChart *chart = barChart(bancos_, {{QString(), QStringLiteral("SALDO_DISPONIVEL")}}, QStringLiteral("SIGLA"), QStringLiteral("@value €"));
        // The single series has no name, so a legend would tell nothing.
        chart->legend()->hide();
        chartView_->setChart(chart);
    }

    // Reads its account rows afresh from the database and groups them by bank: header, one line
    // per account, footer. The summary after the last bank comes from totals, not from these rows,
    // which is why it also lists what printRows leaves out.
    void print()
    {
        using namespace report;
        // One row per account of the banks below 900 (banks without accounts do not appear).
        const QVector<QVariantMap> rows = BankPosition::printRows(db::club());
        Report r(QStringLiteral("Posição Bancária"));
        r.setPaper(QPageSize::A4, QPageLayout::Portrait);
        r.setMargins(10, 10, 10, 10);
        // Without account rows nothing is printed, not even the summary.
        r.setPrintIfEmpty(false);
        r.setSource(RowsSource::fromMaps(rows));
        // A4 is 210 mm wide and the side margins take 10 each, which leaves the 190 used as full
        // width. The three amount columns end at 115, 153 and 190; header, detail, footer and
        // summary repeat the same positions, so move them together.
        r.pageHeader(10).label({0, 0, 190, 7}, QStringLiteral("Posição Bancária")).size(13).bold().center();
        Group &g = r.addGroup(QStringLiteral("CODIGO"));
        Band &h = g.header(7);
        h.field({0, 1, 60, 5}, QStringLiteral("SIGLA")).bold();
        h.label({80, 1, 35, 5}, QStringLiteral("Saldo Contabil.")).bold().right();
        h.label({118, 1, 35, 5}, QStringLiteral("Plafond")).bold().right();
        h.label({155, 1, 35, 5}, QStringLiteral("Saldo Reconciliado")).bold().right();
        Band &d = r.detail(5);
        d.field({5, 0, 70, 5}, QStringLiteral("SALDO_DESCRI"));
        // An account line has no reconciled amount: that balance is printed once per bank, in the
        // footer.
        d.money({80, 0, 35, 5}, QStringLiteral("SALDO_ACTUAL"));
        d.money({118, 0, 35, 5}, QStringLiteral("SALDO_PLAFOND"));
        // The bank's footer: its book balance, the sum of its accounts' plafonds, its reconciled balance.
        r.addSum(QStringLiteral("PLAFBANCO"), QStringLiteral("SALDO_PLAFOND"), Reset::Group, 0);
        Band &f = g.footer(8);
        f.label({5, 1, 40, 5}, QStringLiteral("Totais ...")).bold();
        // Taken from the row and not summed, because it is the bank's own balance repeated on each
        // of its account rows. Summed, a bank with 100 and three accounts would show 300.
        f.money({80, 1, 35, 5}, QStringLiteral("SALDO_DISPONIVEL")).bold();
        // The plafond does belong to the account, so here the group's sum is right; PLAFBANCO
        // restarts with each bank.
        f.money({118, 1, 35, 5}, [](const Context &c) { return c.sum(QStringLiteral("PLAFBANCO")); }).bold();
        f.money({155, 1, 35, 5}, QStringLiteral("SALDO_RECON")).bold();
        // Every class, however many.
        const int n = int(totals.classes.size());
        // The class lines start at 15 and take 5 each, and the totals line sits 1 below them with
        // a height of 5. Two classes end at 25, the totals line runs from 26 to 31, and the band
        // is 22 + 10 = 32 high.
        Band &s = r.summary(22 + 5 * n);
        s.label({0, 2, 190, 6}, QStringLiteral("------ Posição Total ------")).bold().center();
        s.label({0, 9, 70, 5}, QStringLiteral("Descrição da Conta")).bold();
        s.label({80, 9, 35, 5}, QStringLiteral("Saldo Contabil.")).bold().right();
        s.label({118, 9, 35, 5}, QStringLiteral("Plafond")).bold().right();
        s.label({155, 9, 35, 5}, QStringLiteral("Saldo Reconciliado")).bold().right();
        double y = 15;
        // The classes fill the first two amount columns only; the reconciled column gets its
        // figure in the totals line.
        for (const ClassTotal &c : totals.classes) {
            s.label({0, y, 70, 5}, c.descricao);
            s.label({80, y, 35, 5}, formatValor(c.saldo)).right();
            s.label({118, y, 35, 5}, formatValor(c.plafond)).right();
            y += 5;
        }
        s.label({0, y + 1, 70, 5}, QStringLiteral("Saldos ...")).bold();
        s.label({80, y + 1, 35, 5}, formatValor(totals.saldo)).bold().right();
        s.label({118, y + 1, 35, 5}, formatValor(totals.plafond)).bold().right();
        s.label({155, y + 1, 35, 5}, formatValor(totals.recon)).bold().right();
        addStandardFooter(r);
        showReport(r, this);
    }

    Dataset *bancos_, *contas_, *work_;
    QTableView *bancosGrid_;
    QChartView *chartView_;
    QLabel *saldo_, *plafond_;
    QPushButton *print_;
};

QWidget *createBankPositionScreen(QWidget *parent)
{
    return new BankPositionScreen(parent);
}

} // namespace rz::treasury
