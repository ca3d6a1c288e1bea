// MemberAgeingAnalysisScreen "Analise de Saldos por Idades": for one member or all, how many members have an
// amount in each ageing bucket and the bucket totals, with a chart; the members of a bucket,
// largest responsibility first; the chosen member's account with its running balance, days
// overdue, payments, photo and ageing panel.
#include "ageing_reports_common.h"
#include "ageing_reports_screens.h"

#include <QChartView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/rules/ageing/ageing_analysis.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/tables/screens/member_photo.h"
#include "platform/ui/readonly_grid.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

using ui::Messages;

namespace {

// Indexed by bucket number, from 0 for "No Prazo" to 7 for "Chq.Pré-Dat."; the same index selects
// the button, the count, the sum and the list query, so the order is fixed. The macro only marks
// the text for translation: buildBucketsPage passes it to tr(), and the lookup works only if the
// context here is the class's full name.
const char *const kButtonCaptions[kAnalysisBuckets] = {QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "No Prazo"),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "0 a 30 "),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "30 a 60"),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "60 a 90"),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "90 a 120"),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "120 a 180"),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "(+) 180"),
                                                       QT_TRANSLATE_NOOP("rz::members::accounts::MemberAgeingAnalysisScreen", "Chq.Pré-Dat.")};

// The view does not take ownership of the model, which the caller creates with the screen as
// parent.
QTableView *plainGrid(QWidget *parent, const QString &name, QStandardItemModel *model)
{
    auto *g = new QTableView(parent);
    g->setObjectName(name);
    g->setModel(model);
    ui::setReadOnlyLook(g);
    ui::fitColumns(g);
    return g;
}

// Amounts are passed with a number of decimals and whole numbers as Int; both are aligned right.
// Other values use decimals = -1 and keep the default alignment: item(12.5, 2) is right-aligned,
// item("FT") is not.
QStandardItem *item(const QVariant &v, int decimals = -1)
{
    auto *it = new QStandardItem(ui::DatasetModel::displayText(v, decimals));
    if (decimals >= 0 || v.typeId() == QMetaType::Int)
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return it;
}

} // namespace

MemberAgeingAnalysisScreen::MemberAgeingAnalysisScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    setWindowTitle(tr("Analise de Saldos por Idades"));
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("CODIGO")});

    auto *lay = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Sócio Nº : "), this));
    socio_ = ui::makeDigitsField(this, QStringLiteral("Edit_SocioNro"));
    top->addWidget(socio_);
    nome_ = new QLabel(this);
    nome_->setObjectName(QStringLiteral("Label_NomeSocio"));
    nome_->setMinimumWidth(260);
    top->addWidget(nome_, 1);
    consultar_ = new QPushButton(tr("&Consultar"), this);
    consultar_->setObjectName(QStringLiteral("BotBegin"));
    top->addWidget(consultar_);
    history_ = new QCheckBox(tr("Deseja Visualizar Histórico ? "), this);
    history_->setObjectName(QStringLiteral("RadHistor"));
    history_->setToolTip(tr("Historico de Documentos?"));
    top->addWidget(history_);
    lay->addLayout(top);

    auto *body = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    nb1_ = new QTabWidget(this);
    nb1_->setObjectName(QStringLiteral("NB1"));
    nb1_->addTab(buildBucketsPage(), tr(" Idade do Saldos "));
    nb1_->addTab(buildSelectionPage(), tr(" Selecção dos Sócios "));
    left->addWidget(nb1_, 1);
    chart1_ = new QChartView(this);
    chart1_->setObjectName(QStringLiteral("Chart1"));
    chart1_->setMinimumSize(340, 220);
    chart1_->setRenderHint(QPainter::Antialiasing);
    left->addWidget(chart1_, 1);
    body->addLayout(left, 2);

    auto *nb = new QTabWidget(this);
    nb->setObjectName(QStringLiteral("NB"));
    nb_ = nb;
    nb->addTab(buildAccountPage(), tr("C/Corrente"));
    body->addWidget(nb_, 3);
    lay->addLayout(body, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *fim = new QPushButton(tr("Terminar"), this);
    fim->setObjectName(QStringLiteral("BotTerminar"));
    bottom->addWidget(fim);
    lay->addLayout(bottom);

    connect(fim, &QPushButton::clicked, this, &QDialog::accept);
    // Comes after the pages are built, because it connects to their widgets and to the selection
    // models of both grids, which exist only once the grids have their models.
    connectControls();
    resize(1180, 700);
}

// The left book's first page: the members and the amounts of each ageing bucket.
QWidget *MemberAgeingAnalysisScreen::buildBucketsPage()
{
    auto *page0 = new QWidget;
    auto *g0 = new QGridLayout(page0);
    auto *caption = new QLabel(tr("Idade dos Saldos"), page0);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    g0->addWidget(caption, 0, 0, 1, 3);
    for (int i = 0; i < kAnalysisBuckets; ++i) {
        buckets_[i] = new QPushButton(tr(kButtonCaptions[i]), page0);
        buckets_[i]->setObjectName(QStringLiteral("BotBucket%1").arg(i + 1));
        buckets_[i]->setToolTip(tr("Clientes neste Prazo"));
        counts_[i] = new QLabel(page0);
        counts_[i]->setObjectName(QStringLiteral("LabelCount%1").arg(i + 1));
        counts_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sums_[i] = new QLabel(page0);
        sums_[i]->setObjectName(QStringLiteral("LabelSum%1").arg(i + 1));
        sums_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 0 holds the caption, so bucket i sits on row i + 1; the two totals follow on rows
        // kAnalysisBuckets + 1 and + 2, which is 9 and 10 for eight buckets.
        g0->addWidget(buckets_[i], i + 1, 0);
        g0->addWidget(counts_[i], i + 1, 1);
        g0->addWidget(sums_[i], i + 1, 2);
        connect(buckets_[i], &QPushButton::clicked, this, [this, i] { chooseBucket(i); });
    }
    total_ = new QLabel(page0);
    total_->setObjectName(QStringLiteral("LabelTotal"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resp_ = new QLabel(page0);
    resp_->setObjectName(QStringLiteral("LabelRespTotal"));
    resp_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g0->addWidget(new QLabel(tr("Total ..."), page0), kAnalysisBuckets + 1, 0);
    g0->addWidget(total_, kAnalysisBuckets + 1, 2);
    g0->addWidget(new QLabel(tr("Resp. Total"), page0), kAnalysisBuckets + 2, 0);
    g0->addWidget(resp_, kAnalysisBuckets + 2, 2);
    g0->setRowStretch(kAnalysisBuckets + 3, 1);
    return page0;
}

// The left book's second page: the members of the bucket chosen.
QWidget *MemberAgeingAnalysisScreen::buildSelectionPage()
{
    auto *page1 = new QWidget;
    auto *g1 = new QVBoxLayout(page1);
    listGrid_ = ui::makeReadOnlyGrid(page1, QStringLiteral("DBGrid7"), list_,
                               {{QStringLiteral("CODIGO"), tr("Sócio Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                {QStringLiteral("APELIDOFAMILIAR"), tr("Apelido Familiar")},
                                {QStringLiteral("RESPTOT"), tr("Resp. Total"), Qt::AlignRight | Qt::AlignVCenter, 2}});
    g1->addWidget(listGrid_, 1);
    auto *lc = new QHBoxLayout;
    listCount_ = new QLabel(page1);
    listSum_ = new QLabel(page1);
    listSum_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lc->addWidget(listCount_);
    lc->addWidget(listSum_, 1);
    g1->addLayout(lc);
    return page1;
}

// The chosen member's account: documents, payments, ageing panel and chart, photo.
QWidget *MemberAgeingAnalysisScreen::buildAccountPage()
{
    auto *cc = new QWidget;
    auto *ccl = new QVBoxLayout(cc);
    title_ = new QLabel(cc);
    title_->setObjectName(QStringLiteral("Label_Conta"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    ccl->addWidget(title_);
    docs_ = new QStandardItemModel(this);
    docs_->setHorizontalHeaderLabels({tr("Documento"), tr("Doc.Nº"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Dias"), tr("Valor"),
                                      tr("Saldo Doc."), tr("Saldo C/C")});
    docsGrid_ = plainGrid(cc, QStringLiteral("DBGrid1"), docs_);
    ccl->addWidget(docsGrid_, 2);
    ccl->addWidget(new QLabel(tr("Recebimentos"), cc));
    pays_ = new QStandardItemModel(this);
    pays_->setHorizontalHeaderLabels({tr("Recibo Nº"), tr("Documento"), tr("Doc.Liq."), tr("TP"), tr("Data Pag."), tr("Data Venc."),
                                      tr("Valor Liq.")});
    paysGrid_ = plainGrid(cc, QStringLiteral("DBGrid2"), pays_);
    ccl->addWidget(paysGrid_, 1);
    auto *panel = new QHBoxLayout;
    auto *pl = new QGridLayout;
    // Only the last caption differs in meaning from the left book: the eighth slot here is the
    // responsibility total, where the left book has "Chq.Pré-Dat.". showPanel fills the labels in
    // that sense.
    const char *const panelCaptions[kAnalysisBuckets] = {QT_TR_NOOP("No Prazo"),  QT_TR_NOOP("0 a 30 "),  QT_TR_NOOP("30 a 60"),
                                                         QT_TR_NOOP("60 a 90"),   QT_TR_NOOP("90 a 120"), QT_TR_NOOP("120 a 180"),
                                                         QT_TR_NOOP("(+) 180"),   QT_TR_NOOP("Respons.Total : ")};
    for (int i = 0; i < kAnalysisBuckets; ++i) {
        pl->addWidget(new QLabel(tr(panelCaptions[i]), cc), i, 0);
        panel_[i] = new QLabel(cc);
        panel_[i]->setObjectName(QStringLiteral("Label_Socio%1").arg(i + 1));
        panel_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pl->addWidget(panel_[i], i, 1);
    }
    panel->addLayout(pl);
    chart6_ = new QChartView(cc);
    chart6_->setObjectName(QStringLiteral("Chart6"));
    chart6_->setMinimumSize(260, 170);   // room for the eight captions side by side
    chart6_->setRenderHint(QPainter::Antialiasing);
    panel->addWidget(chart6_, 1);
    auto *photoCol = new QVBoxLayout;
    auto *photo = new QLabel(cc);
    photo->setObjectName(QStringLiteral("Foto"));
    photo->setFixedSize(110, 130);
    photo->setFrameShape(QFrame::Box);
    photoCol->addWidget(photo);
    procurar_ = new QPushButton(tr("Sócio"), cc);
    procurar_->setObjectName(QStringLiteral("BotProcurar"));
    procurar_->setToolTip(tr("Mais informações do Sócio"));
    photoCol->addWidget(procurar_);
    panel->addLayout(photoCol);
    ccl->addLayout(panel, 1);
    photo_ = photo;
    return cc;
}

void MemberAgeingAnalysisScreen::connectControls()
{
    connect(consultar_, &QPushButton::clicked, this, [this] { consult(); });
    // editingFinished comes on Enter and on loss of focus. The check is skipped when the screen is
    // not visible, and a rejected number sends the focus back only after the current event, since
    // a focus change may still be in progress at this point.
    connect(socio_, &QLineEdit::editingFinished, this, [this] {
        if (isVisible() && !leaveMember())
            rz::ui::afterCurrentEvent(socio_, [this] { socio_->setFocus(); });
    });
    // Returning to the number field drops the results on screen, so that old figures do not stand
    // beside a new number being typed.
    refOnFocusIn(socio_, [this] { enterMember(); });
    attachMemberLookups(socio_, [this](int, bool byName) {
        if (byName)
            leaveMember();
    });
    // tabBarClicked can arrive before the book changes page, so the page is set first; openList
    // decides by the current index. As it answers only to clicks, it is not raised by the
    // setCurrentIndex calls in enterMember, consult and chooseBucket.
    connect(nb1_, &QTabWidget::tabBarClicked, this, [this](int index) {
        nb1_->setCurrentIndex(index);
        openList();
    });
    connect(history_, &QCheckBox::clicked, this, [this] { openList(); });
    // listing_ is false while openList rebuilds the list; row changes in that time are ignored, as
    // they could read a list that is closed or half loaded.
    connect(listGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (!listing_ || !cur.isValid())
            return;
        const int socio = list_->value(cur.row(), QStringLiteral("CODIGO")).toInt();
        listGrid_->setToolTip(list_->value(cur.row(), QStringLiteral("NOMESOCIO")).toString());
        showMember(socio);
    });
    connect(docsGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &cur) { showPayments(cur.isValid() ? cur.row() : -1); });
    connect(procurar_, &QPushButton::clicked, this, [this] {
        const QModelIndex cur = docsGrid_->currentIndex();
        const int socio = cur.isValid() ? docs_->item(cur.row(), 0)->data(Qt::UserRole + 1).toInt() : shown_;
        session::SocioConsulta = socio;
        if (socio != 0)
            rz::shell::openScreen(QLatin1String(forms::memberFileView), this);
    });
}

void MemberAgeingAnalysisScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(QStringLiteral("C/Correntes"), QStringLiteral("Analise de Saldos por Idades"));
    consultar_->setVisible(g.aceder);
}

// Runs no query: it puts the screen in its starting state, for all members and with the bucket
// buttons disabled until computeTotals finds an amount for them.
void MemberAgeingAnalysisScreen::openDatasets()
{
    nb_->hide();
    for (auto *b : buckets_)
        b->setEnabled(false);
    socio_->clear();
    first_ = kAllMembersFirst;
    last_ = kAllMembersLast;
    // Bucket 0 is also what the second page lists if its tab is clicked before any bucket has been
    // chosen.
    bucket_ = 0;
    nome_->clear();
    enterMember();
    socio_->setFocus();
}

// Turns the field's text into the member range used by the totals and list queries: empty gives
// kAllMembersFirst to kAllMembersLast, "125" gives 125 to 125. The result is false for an unknown
// member or a failed read; the field's handler then takes the focus back, whereas consult goes on
// with the range already set.
bool MemberAgeingAnalysisScreen::leaveMember()
{
    const QString t = socio_->text().trimmed();
    if (t.isEmpty()) {
        nome_->setText(tr("Todos os Sócios"));
        first_ = kAllMembersFirst;
        last_ = kAllMembersLast;
        return true;
    }
    const int n = t.toInt();
    first_ = last_ = n;
    try {
        const std::optional<QString> nome = memberName(db::club(), n);
        if (nome) {
            nome_->setText(*nome);
            return true;
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return false;
    }
    Messages::beep();
    nome_->setText(tr("Sócio Inexistente"));
    return false;
}

// Returns the screen to its look before a consultation. The member range is left alone; setting it
// is leaveMember's task.
void MemberAgeingAnalysisScreen::enterMember()
{
    listing_ = false;
    nb1_->setCurrentIndex(0);
    chart1_->hide();
    nb_->hide();
    for (int i = 0; i < kAnalysisBuckets; ++i) {
        counts_[i]->clear();
        sums_[i]->clear();
    }
    total_->clear();
    resp_->clear();
    // removeRows keeps the column headings; clear() on the model would drop them too.
    docs_->removeRows(0, docs_->rowCount());
    pays_->removeRows(0, pays_->rowCount());
}

// leaveMember comes first because computeTotals queries the range it sets. The account book stays
// hidden until openList shows it for a list.
void MemberAgeingAnalysisScreen::consult()
{
    leaveMember();
    listing_ = false;
    nb1_->setCurrentIndex(0);
    nb_->hide();
    computeTotals();
    chart1_->show();
}

// Refreshes the bucket figures, the left chart and the line under the list from a single
// ageingTotals call. Both consult and showMember use it; on a database error the figures on screen
// stay as they were.
void MemberAgeingAnalysisScreen::computeTotals()
{
    AgeingTotals t;
    try {
        t = ageingTotals(db::club(), first_, last_);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    QVector<double> values;
    for (int i = 0; i < kAnalysisBuckets; ++i) {
        counts_[i]->setText(QString::number(t.counts[i]));
        sums_[i]->setText(moneyText(t.sums[i].toDouble()));
        if (!t.sums[i].isZero())
            buckets_[i]->setEnabled(true);
        values << t.sums[i].toDouble();
    }
    total_->setText(moneyText(t.total().toDouble()));
    resp_->setText(moneyText(t.respTotal().toDouble()));
    listCount_->setText(counts_[bucket_]->text());
    listSum_->setText(sums_[bucket_]->text());
    fillAgeingChart(chart1_, ageingChartCaptions(), values);
}

// bucket_ and the page must both be set before openList, which builds its query from the one and
// returns without a list if the book is still on the first page.
void MemberAgeingAnalysisScreen::chooseBucket(int index)
{
    bucket_ = index;
    nb1_->setCurrentIndex(1);
    openList();
}

// Behaves by the page in view: the first page hides the account book and stops the list's row
// handler, the second queries the members of bucket_ within the range and shows the first one's
// account.
void MemberAgeingAnalysisScreen::openList()
{
    if (nb1_->currentIndex() == 0) {
        listing_ = false;
        nb_->hide();
        return;
    }
    nb_->show();
    listing_ = false;
    try {
        list_->close();
        list_->setSql(bucketListSql(bucket_));
        list_->setParam(QStringLiteral("WSOCIONRO1"), first_);
        list_->setParam(QStringLiteral("WSOCIONRO2"), last_);
        list_->open();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    // These texts are copied from the labels on the first page, so they show what computeTotals
    // last wrote there.
    listCount_->setText(counts_[bucket_]->text());
    listSum_->setText(sums_[bucket_]->text());
    listing_ = true;
    if (list_->rowCount() > 0) {
        listGrid_->setCurrentIndex(listGrid_->model()->index(0, 0));
        const int socio = list_->value(0, QStringLiteral("CODIGO")).toInt();
        listGrid_->setToolTip(list_->value(0, QStringLiteral("NOMESOCIO")).toString());
        showMember(socio);
    } else {
        // No member in the bucket: the previous member's documents and payments must not remain.
        docs_->removeRows(0, docs_->rowCount());
        pays_->removeRows(0, pays_->rowCount());
    }
}

// Fills the account page for one member. The account is read before the grids are emptied, so a
// failed read leaves the previous lines in place; the documents come first, then name, photo,
// first document and panel.
void MemberAgeingAnalysisScreen::showMember(int socio)
{
    shown_ = socio;
    QVector<AccountLine> lines;
    try {
        lines = memberAccount(db::club(), socio, history_->isChecked(), session::DataTrabalho);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    // Rereads the bucket totals; the range is still the one set by leaveMember, not this member
    // alone.
    computeTotals();
    docs_->removeRows(0, docs_->rowCount());
    pays_->removeRows(0, pays_->rowCount());
    for (const AccountLine &l : lines) {
        QList<QStandardItem *> row{item(l.observ),       item(l.docnro),     item(l.datemi),     item(l.datvenc),
                                   item(l.nrdias),       item(l.valdoc.toDouble(), 2),  item(l.valapagar.toDouble(), 2), item(l.saldo.toDouble(), 2)};
        // The first cell carries the member number and the document type as hidden data, because
        // the grid has no column for either; showPayments needs both to find the document's
        // payments, and the member button uses the number.
        row[0]->setData(l.socio, Qt::UserRole + 1);
        row[0]->setData(l.tipdoc, Qt::UserRole + 2);
        docs_->appendRow(row);
    }
    if (lines.isEmpty()) {
        Messages::info(this, tr("Sócio não tem C/Corrente ..."));
        return;
    }
    QString nome;
    try {
        nome = memberName(db::club(), socio).value_or(QString());
    } catch (const db::DbError &e) {
        // Only the title suffers from a failed name read: it is shown without a name and the rest
        // of the account follows.
        Messages::error(this, e.message);
    }
    showMemberPhoto(photo_, socio);
    title_->setText(tr("C/Corrente - ") + nome);
    // Moving to the first document makes the selection handler call showPayments(0), which fills
    // the payments grid.
    docsGrid_->setCurrentIndex(docs_->index(0, 0));
    showPanel(socio);
}

// Lists the payments of the document on this row. The grid is emptied first, so a row outside the
// table, -1 included, or a failed read leaves it blank.
void MemberAgeingAnalysisScreen::showPayments(int row)
{
    pays_->removeRows(0, pays_->rowCount());
    if (row < 0 || row >= docs_->rowCount())
        return;
    const int socio = docs_->item(row, 0)->data(Qt::UserRole + 1).toInt();
    const QString tipdoc = docs_->item(row, 0)->data(Qt::UserRole + 2).toString();
    // Read back from the displayed text, so the number must be shown as bare digits: toInt() turns
    // "1.234" into 0.
    const int docnro = docs_->item(row, 1)->text().toInt();
    try {
        for (const DocumentPaymentLine &l : documentPaymentLines(db::club(), socio, tipdoc, docnro))
            pays_->appendRow({item(l.recibonro), item(l.cntdescri), item(l.docliq), item(l.tipopag), item(l.datpag), item(l.datvenc),
                              item(l.valpag.toDouble(), 2)});
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
}

// Shows the member's ageing row in the labels and the second chart. An empty list here stands for
// both a member without an ageing row and a failed read; in either case the labels are set to zero
// and the chart is hidden.
void MemberAgeingAnalysisScreen::showPanel(int socio)
{
    QVariantList row;
    try {
        if (const std::optional<MemberAgeingRow> a = readAgeingRow(db::club(), socio)) {
            for (int i = 0; i < kBucketCount; ++i)
                row << a->buckets[i].toDouble();
            row << a->predat.toDouble();
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    if (row.isEmpty()) {
        for (auto *l : panel_)
            l->setText(moneyText(0));
        chart6_->hide();
        return;
    }
    Money4 total;
    QVector<double> values;
    for (int i = 0; i < kBucketCount; ++i) {
        // Back to Money4 so that the total is added in that type rather than in double, where an
        // amount such as 0.10 has no exact form.
        const Money4 v = db::money4(row[i]);
        panel_[i]->setText(moneyText(v.toDouble()));
        total += v;
        values << v.toDouble();
    }
    // This last amount goes to the chart but not into the total. With 100 and 50 in two buckets,
    // zero in the others and 30 here, the label shows 150 and the chart's last value is 30.
    values << row[kBucketCount].toDouble();
    // The slot after the buckets holds the total, so kAnalysisBuckets must stay at least
    // kBucketCount + 1.
    panel_[kBucketCount]->setText(moneyText(total.toDouble()));
    fillAgeingChart(chart6_, ageingChartCaptions(), values, {}, memberAgeingColours());
    chart6_->show();
}

} // namespace rz::members::accounts
