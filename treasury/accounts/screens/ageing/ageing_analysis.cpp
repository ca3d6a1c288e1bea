/*
 * Shows how the balances of customers or suppliers spread over age bands, with one screen class
 * serving both sides through side_. checkParty() turns the party field into the range first_ to
 * last_, begin() reads the totals for that range into the first tab and the chart, and
 * listBucket() lists the parties of one band on the second tab. The current row of that list
 * drives the account detail pane through showCurrent(). The flag following_ links the list to the
 * pane, and is off whenever the list is being emptied or reloaded. Opening checks the year's
 * parameters first and then resets the range and the figures.
 */
#include "treasury/accounts/screens/ageing/ageing_analysis.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "commercial/tables/rules/params.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "treasury/accounts/screens/reports/account_detail.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

using ui::Messages;

namespace {

// Position in this array is the column index shared with kButtons, the three widget lists and the
// totals. The texts are only marked here and are translated when a row is built, so their context
// must match the one passed to translate().
const char *kCaptions[] = {QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "No Prazo"),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "0 a 30 "),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "30 a 60"),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "60 a 90"),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "90 a 120"),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "120 a 180"),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "(+) 180"),
                           QT_TRANSLATE_NOOP("AgeingAnalysisScreen", "Chq.Pré-Dat.")};
// Object names in the same order as kCaptions: index 4 is "90 a 120" and Bot90120. Reordering one
// array without the other would put a caption beside the wrong band.
const char *kButtons[] = {"Bot0", "Bot30", "Bot3060", "Bot6090", "Bot90120", "Bot120180", "Bot180", "BotPreDat"};

// The range chart: one line with each bucket's value as its mark; customers yellow, 4 pixels,
// suppliers dark blue, 3 pixels.
void drawChart(QChartView *view, Side side, const AnalysisTotals &t)
{
    rz::accounts::fillAgeingChart(view, analysisChartLabels(side), analysisChartValues(side, t));
    // The styling needs the line series just filled in; value(0) gives null when the chart has
    // none, and the chart is then left as it is.
    auto *s = qobject_cast<QLineSeries *>(view->chart()->series().value(0));
    if (!s)
        return;
    const QColor colour = side == Side::Customer ? QColor(255, 255, 0) : QColor(0, 0, 128);
    s->setPen(QPen(colour, side == Side::Customer ? 4 : 3));
    s->setColor(colour);
    QFont f(side == Side::Customer ? QStringLiteral("Arial") : QStringLiteral("Arial Narrow"));
    f.setPointSizeF(7.5);
    s->setPointLabelsFont(f);
    s->setPointLabelsColor(QColor(0, 64, 128));
    // Without this, labels of points near the edge would be cut off at the plot area.
    s->setPointLabelsClipping(false);
    s->setPointLabelsFormat(QStringLiteral("@yPoint"));
    s->setPointLabelsVisible(true);
}

} // namespace

// Builds the widgets and connects them, but reads no data: the figures wait for begin() and the
// list for listBucket(). The side picks captions, object names and the form code.
AgeingAnalysisScreen::AgeingAnalysisScreen(Side side, QWidget *parent) : ui::Screen(parent), side_(side)
{
    const bool cust = side == Side::Customer;
    setObjectName(QLatin1String(cust ? CustomerAgeingAnalysisScreen::formCode : SupplierAgeingAnalysisScreen::formCode));
    resize(1150, 700);
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("CODIGO")});

    auto *v = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    party_ = partyField(this, cust ? QStringLiteral("Edit_CliNro") : QStringLiteral("Edit_FrnNro"), side, [this](int) {
        checkParty();
    });
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("Label_Nome"));
    name_->setMinimumWidth(260);
    history_ = new QCheckBox(cust ? tr("Deseja Visualizar Histórico ? ") : tr("Visualizar Histórico ? "), this);
    history_->setObjectName(QStringLiteral("RadHistor"));
    history_->setToolTip(tr("Historico de Documentos?"));
    begin_ = reportButton(this, QStringLiteral("BotBegin"), tr("&Iniciar"), tr("Iniciar Consulta"));
    auto *fim = reportButton(this, QStringLiteral("BotTerminar"), tr("Terminar"));
    skipChecksOnFocus(fim);
    top->addWidget(new QLabel(cust ? tr("Cliente Nº : ") : tr("Forn. Nº : "), this));
    top->addWidget(party_);
    top->addWidget(name_, 1);
    top->addWidget(history_);
    top->addWidget(begin_);
    top->addWidget(fim);
    v->addLayout(top);

    auto *body = new QHBoxLayout;
    v->addLayout(body, 1);
    auto *left = new QVBoxLayout;
    body->addLayout(left, 2);
    nb_ = new QTabWidget(this);
    nb_->setObjectName(QStringLiteral("NB1"));
    auto *page1 = new QWidget(nb_);
    auto *g = new QGridLayout(page1);
    auto *head = new QLabel(tr("Idade dos Saldos"), page1);
    head->setStyleSheet(QStringLiteral("font-weight: bold;"));
    g->addWidget(head, 0, 0, 1, 4);
    // Appends to buttons_, counts_ and sums_, so calls must come in rising index order for a list
    // position to equal its column index. The grid row is passed separately because the total sits
    // between two bands.
    auto addRow = [&](int row, int index) {
        g->addWidget(new QLabel(QCoreApplication::translate("AgeingAnalysisScreen", kCaptions[index]), page1), row, 0);
        auto *b = new QPushButton(QStringLiteral("..."), page1);
        b->setObjectName(QString::fromLatin1(kButtons[index]));
        b->setToolTip(tr("Clientes neste Prazo"));
        b->setMaximumWidth(40);
        b->setEnabled(false);
        // The index is captured by value since the click comes long after this call has ended.
        // bucketNumber() turns it into the side's own number, which listBucket() turns back into
        // an index.
        connect(b, &QPushButton::clicked, this, [this, index] { listBucket(bucketNumber(side_, index)); });
        buttons_ << b;
        auto *c = new QLabel(page1);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *s = new QLabel(page1);
        s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counts_ << c;
        sums_ << s;
        g->addWidget(b, row, 1);
        g->addWidget(c, row, 2);
        g->addWidget(s, row, 3);
    };
    // Indexes 0 to 6 take rows 1 to 7, so "(+) 180" (index 6) lands in row 7. Row 8 holds the
    // total, index 7 follows in row 9 and the overall responsibility in row 10.
    for (int i = 0; i < 7; ++i)
        addRow(i + 1, i);
    total_ = new QLabel(page1);
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(new QLabel(tr("Total"), page1), 8, 0);
    g->addWidget(total_, 8, 3);
    addRow(9, 7);
    respTotal_ = new QLabel(page1);
    respTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(new QLabel(tr("Resp. Total"), page1), 10, 0);
    g->addWidget(respTotal_, 10, 3);
    g->setRowStretch(11, 1);
    nb_->addTab(page1, tr(" Idade do Saldos "));
    auto *page2 = new QWidget(nb_);
    auto *p2 = new QVBoxLayout(page2);
    listGrid_ = ui::makeReadOnlyGrid(page2, QStringLiteral("DBGridLista"), list_,
                           {{QStringLiteral("CODIGO"), cust ? tr("Cliente Nº") : tr("Forn. Nº"), Qt::AlignRight | Qt::AlignVCenter},
                            {QStringLiteral("SIGLA"), cust ? tr("Nome do Cliente") : tr("Fornecedor")},
                            {QStringLiteral("RESPTOT"), cust ? tr("Respons.Total") : tr("Resp. Total"), Qt::AlignRight | Qt::AlignVCenter}});
    p2->addWidget(listGrid_, 1);
    auto *foot = new QHBoxLayout;
    if (cust)
        foot->addWidget(new QLabel(tr("Total Clientes na Idade"), page2));
    foot->addStretch();
    listCount_ = new QLabel(page2);
    listSum_ = new QLabel(page2);
    foot->addWidget(listCount_);
    foot->addWidget(listSum_);
    p2->addLayout(foot);
    nb_->addTab(page2, cust ? tr(" Clientes ") : tr(" Fornecedores "));
    left->addWidget(nb_, 1);
    chart_ = new QChartView(this);
    chart_->setObjectName(QStringLiteral("Chart1"));
    chart_->setMinimumHeight(220);
    chart_->setMinimumWidth(480);
    left->addWidget(chart_, 1);
    detail_ = new AccountDetail(side, this);
    body->addWidget(detail_, 3);

    connect(begin_, &QPushButton::clicked, this, [this] { begin(); });
    // This signal comes from a click on the tab bar, not from setCurrentIndex(), so the page
    // change made inside listBucket() does not run it again. Clicking the list tab reloads the
    // band last chosen.
    connect(nb_, &QTabWidget::tabBarClicked, this, [this](int page) {
        if (page == 1) {
            listBucket(selected_);
        } else {
            following_ = false;
            if (side_ == Side::Supplier)
                detail_->clear();
        }
    });
    // Suppliers get their totals read again, while customers reload the list only when it is in
    // front. On the customers' totals tab the new setting is simply picked up by the next
    // showCurrent().
    connect(history_, &QCheckBox::clicked, this, [this] {
        if (side_ == Side::Supplier)
            begin();
        else if (nb_->currentIndex() == 1)
            listBucket(selected_);
    });
    // Reloading the list can move its current row; the flag keeps those moves from loading an
    // account each time.
    connect(list_, &Dataset::currentChanged, this, [this](int) {
        if (following_)
            showCurrent();
    });
    addFieldCheck(party_, [this] { return checkParty(); });
}

void AgeingAnalysisScreen::setLanguage()
{
    setWindowTitle(side_ == Side::Customer ? tr("Análise de Saldos por Idades ( Clientes )") : tr("Análise de Saldos por Idades ( Fornecedores )"));
}

// The grant only decides whether the start button is shown, under a separate access entry for each
// side.
void AgeingAnalysisScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(side_ == Side::Customer ? QStringLiteral("RerAre C/C - Clientes") : QStringLiteral("RerAre C/C - Fornecedores"),
                                           QStringLiteral("Analise de Saldos por Idades"));
    begin_->setVisible(g.aceder);
}

// Suppliers need their own account parameters, then the general ones; both sides need the
// customers' parameters. The first one lacking gives the message, and a database error is reported
// the same way.
void AgeingAnalysisScreen::openDatasets()
{
    QString missing;
    try {
        const QSqlDatabase db = db::club();
        if (side_ == Side::Supplier) {
            if (!CurrentAccountParameters::exists(db, ParamSide::Suppliers, session::AnoTrabalho))
                missing = tr("Parâmetros Teesouraia Inex. ...");
            else if (!commercial::parGerExists(session::AnoTrabalho))
                missing = tr("Parâmetros Gerais Comercial Facturação Inexistentes ...");
        }
        if (missing.isEmpty() && !CurrentAccountParameters::exists(db, ParamSide::Customers, session::AnoTrabalho))
            missing = tr("Parâmetros Teesouraia Inex. ...");
    } catch (const db::DbError &e) {
        missing = e.message;
    }
    if (!missing.isEmpty()) {
        Messages::beep();
        Messages::error(this, missing);
        // Closing is put off until control is back in the event loop, so the opening in progress
        // can finish first.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    party_->clear();
    name_->clear();
    // Starts with the range of all parties, the same one an empty party field gives.
    first_ = kAllPartiesFirst;
    last_ = kAllPartiesLast;
    clearFigures();
    party_->setFocus();
}

void AgeingAnalysisScreen::closeDatasets()
{
    list_->close();
    detail_->clear();
}

// Returns the screen to its state before a query. Following is switched off first, so that closing
// the list cannot ask for an account detail.
void AgeingAnalysisScreen::clearFigures()
{
    following_ = false;
    nb_->setCurrentIndex(0);
    chart_->hide();
    // begin() disables this button for suppliers, so a fresh opening has to enable it again.
    begin_->setEnabled(true);
    // Relies on the constructor having added one button, count and sum for each analysis column.
    for (int i = 0; i < kAnalysisColumns; ++i) {
        buttons_[i]->setEnabled(false);
        counts_[i]->clear();
        sums_[i]->clear();
    }
    total_->clear();
    respTotal_->clear();
    totals_ = AnalysisTotals();
    list_->close();
    detail_->clear();
}

// Sets the name label and the range the queries use: an empty field means everyone, and a known
// code such as 120 gives 120 to 120. The returned text is empty unless the database fails, when it
// carries the error.
QString AgeingAnalysisScreen::checkParty()
{
    const bool cust = side_ == Side::Customer;
    const QString text = party_->text().trimmed();
    if (text.isEmpty()) {
        name_->setText(cust ? tr("Todos os Clientes") : tr("Todos os Fornecedores"));
        first_ = kAllPartiesFirst;
        last_ = kAllPartiesLast;
        return {};
    }
    const int code = text.toInt();
    try {
        const auto name = partyName(db::club(), side_, code);
        if (!name) {
            name_->setText(cust ? tr("Cliente Inexistente") : tr("Fornecedor Inexistente ..."));
            Messages::beep();
            // Focus may already be moving to another widget, so it is taken back only after the
            // current event; set at once, it could be lost again.
            rz::ui::afterCurrentEvent(party_, [this] { party_->setFocus(); });
            return {};
        }
        name_->setText(*name);
        first_ = last_ = code;
    } catch (const db::DbError &e) {
        return e.message;
    }
    return {};
}

// Checks the party again first, so the name and range follow the text now in the field, then fills
// every band from a single read of the totals.
void AgeingAnalysisScreen::begin()
{
    checkParty();
    // Customers go back to the totals tab; suppliers stay on the tab they are on.
    if (side_ == Side::Customer)
        nb_->setCurrentIndex(0);
    try {
        // If the read throws, the assignment never happens, so the earlier totals and labels stay
        // on screen together.
        totals_ = analysisTotals(db::club(), side_, first_, last_);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    for (int i = 0; i < kAnalysisColumns; ++i) {
        counts_[i]->setText(QString::number(totals_.counts[i]));
        sums_[i]->setText(formatValor(totals_.sums[i]));
        buttons_[i]->setEnabled(totals_.enabled(i));
    }
    total_->setText(formatValor(totals_.total()));
    respTotal_->setText(formatValor(totals_.respTotal()));
    // The chart stays hidden after a reset until there are figures to draw.
    chart_->show();
    drawChart(chart_, side_, totals_);
    if (side_ == Side::Supplier)
        begin_->setEnabled(false);
}

// Takes the side's band number, not the column index. The number is kept before anything else, so
// the tab and the history box can list the same band again.
void AgeingAnalysisScreen::listBucket(int number)
{
    selected_ = number;
    const int index = bucketIndex(side_, number);
    nb_->setCurrentIndex(1);
    // Stays off until the new rows are in, and remains off if the query fails.
    following_ = false;
    try {
        list_->close();
        list_->setSql(bucketListSql(side_, index));
        list_->setParam(QStringLiteral(":WPRIMEIRO"), first_);
        list_->setParam(QStringLiteral(":WULTIMO"), last_);
        list_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    // The footer copies the band's count and sum from the totals tab instead of adding up the
    // rows, so it shows the figures of the last begin().
    listCount_->setText(counts_[index]->text());
    listSum_->setText(sums_[index]->text());
    following_ = true;
    // Called directly because row changes during loading were ignored; otherwise the first row
    // would show no detail until the user moved.
    showCurrent();
}

void AgeingAnalysisScreen::showCurrent()
{
    // An empty list or no current row clears the pane, so the account of an earlier band does not
    // linger.
    if (list_->rowCount() == 0 || list_->current() < 0) {
        detail_->clear();
        return;
    }
    const int code = list_->value(QStringLiteral("CODIGO")).toInt();
    const AccountView v = detail_->show(code, history_->isChecked());
    // The notice is for customers only, and only for a complete view without lines; an incomplete
    // one passes without it.
    if (side_ == Side::Customer && v.complete() && v.lines.isEmpty())
        Messages::info(this, tr("Cliente s/ C/Corrente ..."));
}

} // namespace rz::treasury::accounts
