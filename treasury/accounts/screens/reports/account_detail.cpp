/*
 * Shows one party's account in a single widget: a documents grid filled from a computed view, the
 * settlement lines and, for a customer, the article lines of the current document, and the ageing
 * panel. Both forms of show() end in the same path: clear everything, store the view, fill the
 * grid, select the first row. After that the row number drives documentChanged(), which reloads
 * the two datasets. Grid rows and view_.lines stand in the same order, so one index serves both;
 * sorting the grid would break that.
 */
#include "treasury/accounts/screens/reports/account_detail.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/account_party_fields.h"

namespace rz::treasury::accounts {

using ui::Messages;

AccountDetail::AccountDetail(Side side, QWidget *parent) : QWidget(parent), side_(side)
{
    const bool cust = side == Side::Customer;
    lines_ = new Dataset(db::Club, this);
    // This query depends only on the side, so its text is set once and documentChanged() supplies
    // just the parameters. The article query also depends on the sales type of the document and
    // gets its text there.
    lines_->setSql(settlementLinesSql(side));
    lines_->setRowKey({tables(side).entity, QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO"), QStringLiteral("DETAIL")});
    arts_ = new Dataset(db::Club, this);
    arts_->setRowKey({QStringLiteral("DETAIL")});

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *docsBox = new QGroupBox(tr("Conta Corrente"), this);
    auto *dl = new QVBoxLayout(docsBox);
    model_ = new QStandardItemModel(0, 8, this);
    model_->setHorizontalHeaderLabels({tr("TD"), tr("Doc.Nº"), tr("Dat.Emi."), tr("Dat.Venc."), tr("Dias"), tr("Valor"), tr("Saldo Doc."), tr("Saldo C/C")});
    docsGrid_ = new QTableView(docsBox);
    docsGrid_->setObjectName(QStringLiteral("DBGridDocs"));
    docsGrid_->setModel(model_);
    ui::setReadOnlyLook(docsGrid_);
    ui::fitColumns(docsGrid_);
    // setModel() gives the view a new selection model, so this connection must come after it;
    // setting another model later would lose the connection.
    connect(docsGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) { documentChanged(cur.row()); });
    dl->addWidget(docsGrid_);
    v->addWidget(docsBox, 2);

    auto *linesBox = new QGroupBox(cust ? tr("Recebimentos") : tr("Pagamentos"), this);
    auto *ll = new QVBoxLayout(linesBox);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    linesGrid_ = ui::makeReadOnlyGrid(linesBox, QStringLiteral("DBGridLiq"), lines_,
                            {{cust ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG"), cust ? tr("Recibo Nº") : tr("Aviso Pag. Nº"), right},
                             {QStringLiteral("CNTLIQSIGLA"), tr("Doc.Liq.")},
                             {QStringLiteral("DOCLIQ"), tr("Doc.Liq.Nº")},
                             {QStringLiteral("TIPOPAG"), tr("TP")},
                             {QStringLiteral("DATPAG"), tr("Data Pag.")},
                             {QStringLiteral("DATVENC"), tr("Data Venc.")},
                             {QStringLiteral("VALPAG"), tr("Valor Liq."), right}});
    ll->addWidget(linesGrid_);
    v->addWidget(linesBox, 1);
    if (cust) {
        auto *artsBox = new QGroupBox(tr("Artigos por Documento"), this);
        auto *al = new QVBoxLayout(artsBox);
        artsGrid_ = ui::makeReadOnlyGrid(artsBox, QStringLiteral("DBGridArtigos"), arts_,
                               {{QStringLiteral("ARTIGO"), tr("Artigo Nº")},
                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                {QStringLiteral("QUANTID"), tr("Quantid."), right},
                                {QStringLiteral("PRECOVENDA"), tr("Preço"), right},
                                {QStringLiteral("VAL_VENDA"), tr("Valor"), right}});
        auto *row = new QHBoxLayout;
        row->addWidget(artsGrid_, 1);
        // Made for customers only. On the supplier side picture_ and artsGrid_ stay null and arts_
        // is never opened, but showPicture() is still called there.
        picture_ = new QLabel(artsBox);
        picture_->setObjectName(QStringLiteral("ImageArtigo"));
        picture_->setFixedSize(110, 90);
        picture_->setAlignment(Qt::AlignCenter);
        row->addWidget(picture_);
        al->addLayout(row);
        v->addWidget(artsBox, 1);
        connect(arts_, &Dataset::currentChanged, this, [this](int) { showPicture(); });
    }
    panel_ = new rz::accounts::PainelIdades(this);
    panel_->setTitle(QString());
    v->addWidget(panel_, 1);
    panel_->clear();
}

void AccountDetail::clear()
{
    entity_ = 0;
    // Emptied before the rows go: removing them can move the current index and so call
    // documentChanged(), which must then find no line to read.
    view_ = AccountView();
    model_->removeRows(0, model_->rowCount());
    lines_->close();
    arts_->close();
    panel_->clear();
    showPicture();
}

// The view and the ageing row are read in separate steps because they fail differently: without
// the view nothing can be shown, while without the ageing row only the panel stays empty. The
// returned view is the empty one after a failed read.
AccountView AccountDetail::show(int entity, bool history, const QDate &firstDue, const QDate &lastDue)
{
    PartyAccount read;
    try {
        read.view = AccountViews::read(db::club(), side_, entity, history, session::DataTrabalho, firstDue, lastDue);
    } catch (const db::DbError &e) {
        clear();
        // clear() has just set entity_ to 0, so the number is stored again after it; entity() then
        // still gives the party asked for.
        entity_ = entity;
        Messages::error(this, e.message);
        return view_;
    }
    try {
        read.ageing = ageingRow(db::club(), side_, entity);
    } catch (const db::DbError &e) {
        // Not fatal: read.ageing keeps its default value and the documents are shown all the same.
        Messages::error(this, e.message);
    }
    return show(entity, read);
}

AccountView AccountDetail::show(int entity, const PartyAccount &read)
{
    // Must come before view_ is assigned, since it empties view_. fillDocuments() and
    // setCurrentDocument() both read view_, so they follow the assignment.
    clear();
    entity_ = entity;
    view_ = read.view;
    fillDocuments();
    if (read.ageing.found)
        panel_->showAmounts(read.ageing.buckets, read.ageing.predat);
    if (!view_.lines.isEmpty())
        setCurrentDocument(0);
    return view_;
}

void AccountDetail::fillDocuments()
{
    // An incomplete view beeps on both sides, with the message for suppliers. The lines computed
    // before the stop still go into the grid below.
    if (!view_.complete()) {
        Messages::beep();
        Messages::beep();
        if (side_ == Side::Supplier)
            Messages::error(this, AccountViews::stopMessage(view_));
    }
    for (const AccountViewLine &l : view_.lines) {
        QList<QStandardItem *> row;
        auto item = [](const QString &text, bool right = false) {
            auto *i = new QStandardItem(text);
            if (right)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return i;
        };
        // The eight cells follow the order of the header labels set in the constructor; a new
        // column has to be added in both places.
        row << item(l.cntsigla) << item(QString::number(l.key.docnro), true) << item(formatData(l.datemi)) << item(formatData(l.datvenc))
            << item(QString::number(l.nrdias), true) << item(formatValor(l.valdoc), true) << item(formatValor(l.open), true)
            << item(formatValor(l.saldo), true);
        // The model takes ownership of the items here, and removeRows() in clear() deletes them.
        model_->appendRow(row);
    }
    ui::fitColumns(docsGrid_);
}

// Loads the row explicitly as well, because the grid sends no signal when that row is already
// current. If the row does change, the signal has loaded it first and this call only repeats the
// reading.
void AccountDetail::setCurrentDocument(int row)
{
    docsGrid_->setCurrentIndex(model_->index(row, 0));
    documentChanged(row);
}

void AccountDetail::showPicture()
{
    showArticlePicture(picture_, arts_);
}

void AccountDetail::documentChanged(int row)
{
    // Closed before any test, so that no way out of this method leaves the previous document's
    // lines on screen. A row of -1, sent when the grid has no current row, ends at the range
    // check.
    lines_->close();
    arts_->close();
    showPicture();
    if (row < 0 || row >= view_.lines.size())
        return;
    const AccountViewLine &l = view_.lines[row];
    try {
        for (const auto &p : linesParams(l.key))
            lines_->setParam(p.first, p.second);
        lines_->open();
        if (side_ != Side::Customer)
            return;
        // Article lines only for a sales document of the working year's types.
        const auto params = CurrentAccountParameters::customer(db::club(), session::AnoTrabalho);
        // Without parameters for the working year the type stays empty, so no articles are read
        // and no message appears; the settlement lines opened above remain.
        const QString salesType = params ? salesTypeOf(l.key.tipdoc, *params) : QString();
        if (salesType.isEmpty())
            return;
        // Tested after the type, so a zero number is refused only for a customer's sales document.
        if (l.key.docnro == 0) {
            Messages::beep();
            Messages::error(this, tr("Documento = 0, Inválido"));
            return;
        }
        const Statement s = articleLinesStatement(l.key, salesType);
        arts_->setSql(s.sql);
        for (const auto &p : s.params)
            arts_->setParam(p.first, p.second);
        arts_->open();
        showPicture();
    } catch (const db::DbError &e) {
        // If it was the article query that failed, the settlement lines already opened stay
        // visible.
        Messages::error(this, e.message);
    }
}

} // namespace rz::treasury::accounts
