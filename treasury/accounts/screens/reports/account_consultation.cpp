/*
 * Shows one party's current-account documents for a due-date range, with balances, the settlements
 * of the current document and, for customers, its article lines and picture. One class serves both
 * sides: side_ chooses the SQL, keys, captions and widgets. checkParty() turns the typed number
 * into party_; consult() runs the calculation, opens docs_ and locks the entry fields;
 * documentChanged() then follows the current row. lines_ follows docs_ through a master link,
 * while arts_ is reloaded by hand. consulting_ marks this state until newParty() closes the
 * documents and unlocks the fields.
 */
#include "treasury/accounts/screens/reports/account_consultation.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QLineSeries>

#include "commercial/tables/rules/params.h"
#include "commercial/tables/screens/party_search.h"
#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/session.h"
#include "platform/ui/cells.h"
#include "platform/ui/readonly_grid.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheet_export.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "treasury/accounts/screens/reports/account_detail.h"
#include "treasury/accounts/screens/account_party_fields.h"
#include "platform/ui/fields.h"

namespace rz::treasury::accounts {

namespace {

// With Qt::NoFocus a click leaves the keyboard focus in the field being edited, so clicking does
// not count as leaving that field. This is why consult() asks for the party check itself.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QString &hint = {})
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}


} // namespace

AccountConsultation::AccountConsultation(Side side, QWidget *parent) : ui::Screen(parent), side_(side)
{
    const bool cust = side == Side::Customer;
    setObjectName(QLatin1String(cust ? CustomerConsultationScreen::formCode : SupplierConsultationScreen::formCode));
    resize(1100, 760);
    const SideTables &t = tables(side);

    docs_ = new Dataset(db::Club, this);
    // Customer documents are told apart by series, supplier documents by issue date. The supplier
    // key needs DATEMI because the same type and number may occur again under another date.
    docs_->setRowKey(cust ? QStringList{QStringLiteral("CLIENTE"), QStringLiteral("TIPDOC"), QStringLiteral("SERIE"), QStringLiteral("DOCNRO")}
                          : QStringList{QStringLiteral("FORNECEDOR"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO"), QStringLiteral("DATEMI")});
    lines_ = new Dataset(db::Club, this);
    lines_->setSql(settlementLinesSql(side));
    // lineKey and lineParams are parallel lists: the field at each position feeds the parameter at
    // the same position, so an addition to one needs its partner in the other.
    QStringList lineKey = {t.entity, QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO")};
    QStringList lineParams = {QStringLiteral(":WENTIDADE"), QStringLiteral(":WTIPDOC"), QStringLiteral(":WDOCNRO")};
    if (!cust) {
        lineKey << QStringLiteral("DATEMI");
        lineParams << QStringLiteral(":WDATEMI");
    }
    // DETAIL is added only to the row key, not to the link: it separates the settlement lines of
    // one document and has no counterpart among the fields passed from docs_.
    lines_->setRowKey(lineKey + QStringList{QStringLiteral("DETAIL")});
    lines_->setMaster(docs_, lineKey, lineParams);
    // arts_ has no master. documentChanged() gives it new SQL and parameters for each sales
    // document, so changing its contents means changing that method.
    arts_ = new Dataset(db::Club, this);
    arts_->setRowKey({QStringLiteral("DETAIL")});

    auto *v = new QVBoxLayout(this);
    auto *top = new QGridLayout;
    v->addLayout(top);
    partyEdit_ = new QLineEdit(this);
    partyEdit_->setObjectName(cust ? QStringLiteral("Edit_CliNro") : QStringLiteral("Edit_FrnNro"));
    partyEdit_->setMaximumWidth(110);
    // By number the code is copied and checked on leaving the field; by name it is checked at once.
    commercial::addPartySearches(partyEdit_, cust ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier,
                                 [this](commercial::PartySearch how, int) {
                                     if (how == commercial::PartySearch::Alphabetical)
                                         checkField(partyEdit_);
                                 });
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("Label_Nome"));
    name_->setMinimumWidth(280);
    mark_ = new QLabel(this);
    mark_->setObjectName(QStringLiteral("Label_Atraso"));
    mark_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    // Room for the overdue text is reserved from the start, since the label is empty until
    // showPanel() fills it. Measuring the translated string keeps the width right in other
    // languages; showPanel() must use the same text.
    mark_->setMinimumWidth(mark_->fontMetrics().horizontalAdvance(tr("C/Corrente em Atraso")) + 12);
    venc1_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc1"));
    venc2_ = ui::makeDateField(this, QStringLiteral("Edit_DatVenc2"));
    history_ = new QCheckBox(tr("Histórico ? "), this);
    history_->setObjectName(QStringLiteral("RadHistor"));
    begin_ = button(this, QStringLiteral("BotBegin"), tr("&Consultar"), tr("Iniciar Consulta"));
    new_ = button(this, QStringLiteral("BotNewCliente"), cust ? tr("&Novo Cliente") : tr("&Novo Forn."));
    top->addWidget(new QLabel(cust ? tr("Cliente Nº : ") : tr("Forn. Nº : "), this), 0, 0);
    top->addWidget(partyEdit_, 0, 1);
    top->addWidget(name_, 0, 2, 1, 3);
    top->addWidget(mark_, 0, 5);
    top->addWidget(new QLabel(tr("C/Vencim. : "), this), 1, 0);
    top->addWidget(venc1_, 1, 1);
    top->addWidget(venc2_, 1, 2);
    top->addWidget(history_, 1, 3);
    top->addWidget(begin_, 1, 4);
    top->addWidget(new_, 1, 5);
    top->setColumnStretch(6, 1);

    auto *middle = new QHBoxLayout;
    v->addLayout(middle, 3);
    auto *left = new QVBoxLayout;
    middle->addLayout(left, 3);
    left->addWidget(new QLabel(tr("Conta Corrente"), this));
    docsGrid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), docs_,
                     {{QStringLiteral("CNTSIGLA"), tr("TD")},
                      {QStringLiteral("DOCNRO"), tr("Doc.Nº"), ui::kAlignRight},
                      {QStringLiteral("DATEMI"), tr("Dat.Emi.")},
                      {QStringLiteral("DATVENC"), tr("Dat.Venc.")},
                      {QStringLiteral("NRDIAS"), tr("Dias"), ui::kAlignRight, 0},
                      {QStringLiteral("VALDOC"), tr("Valor"), ui::kAlignRight, 2},
                      {QStringLiteral("VALAPAGAR_N"), tr("Saldo Doc."), ui::kAlignRight, 2},
                      {QStringLiteral("SALDO_N"), tr("Saldo C/C"), ui::kAlignRight, 2}});
    left->addWidget(docsGrid_, 1);
    auto *letter = new QHBoxLayout;
    // Both labels are created for either side because documentChanged() and newParty() write to
    // them without testing the side or the pointer.
    carta_ = new QLabel(this);
    carta_->setObjectName(QStringLiteral("Label_CartaCob"));
    dataCob_ = new QLabel(this);
    dataCob_->setObjectName(QStringLiteral("Label_DataCob"));
    if (cust) {
        letter->addWidget(new QLabel(tr("Carta Nº : "), this));
        letter->addWidget(carta_);
        letter->addWidget(new QLabel(tr("Data Env.: "), this));
        letter->addWidget(dataCob_);
    }
    letter->addStretch();
    left->addLayout(letter);
    left->addWidget(new QLabel(cust ? tr("Recebimentos") : tr("Pagamentos"), this));
    linesGrid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid2"), lines_,
                      {{cust ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG"), cust ? tr("Recibo Nº") : tr("Aviso Pag. Nº"), ui::kAlignRight},
                       {QStringLiteral("CNTLIQSIGLA"), tr("Doc.Liq.")},
                       {QStringLiteral("DOCLIQ"), tr("Doc.Liq.Nº")},
                       {QStringLiteral("TIPOPAG"), tr("TP")},
                       {QStringLiteral("DATPAG"), tr("Data Pag.")},
                       {QStringLiteral("DATVENC"), tr("Data Venc.")},
                       {QStringLiteral("VALPAG"), tr("Valor Liq."), ui::kAlignRight, 2}});
    left->addWidget(linesGrid_, 1);

    auto *right = new QVBoxLayout;
    middle->addLayout(right, 2);
    // The article grid and the picture are created for customers only, so code shared by the two
    // sides has to test artsGrid_ and picture_ before using them.
    if (cust) {
        right->addWidget(new QLabel(tr("Artigos por Documento"), this));
        artsGrid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid3"), arts_,
                         {{QStringLiteral("ARTIGO"), tr("Artigo Nº")},
                          {QStringLiteral("DESIGNACAO"), tr("Designação")},
                          {QStringLiteral("QUANTID"), tr("Quantid."), ui::kAlignRight, 2},
                          {QStringLiteral("PRECOVENDA"), tr("Preço"), ui::kAlignRight, 2},
                          {QStringLiteral("VAL_VENDA"), tr("Valor"), ui::kAlignRight, 2}});
        right->addWidget(artsGrid_, 1);
        picture_ = new QLabel(this);
        picture_->setObjectName(QStringLiteral("ImageFoto"));
        picture_->setFixedSize(180, 150);
        picture_->setAlignment(Qt::AlignCenter);
        picture_->setFrameShape(QFrame::StyledPanel);
        right->addWidget(picture_, 0, Qt::AlignHCenter);
    }
    right->addStretch();

    panel_ = new rz::accounts::PainelIdades(this, cust ? rz::accounts::PanelLook::Customer : rz::accounts::PanelLook::Supplier);
    panel_->setTitle(tr("Idade dos Saldos"));
    v->addWidget(panel_, 2);

    auto *b = new QHBoxLayout;
    b->addStretch();
    auto *excel = button(this, QStringLiteral("BotExcel"), tr("Excel"), tr("Exportar para Excel"));
    auto *close = button(this, QStringLiteral("BotTerminar"), tr("Terminar"));
    // Closing is exempt from the field checks, so that an unknown party number does not keep the
    // user in the screen.
    ui::Screen::skipChecksOnFocus(close);
    b->addWidget(excel);
    b->addWidget(close);
    v->addLayout(b);

    connect(begin_, &QPushButton::clicked, this, &AccountConsultation::consult);
    // clicked() is emitted for the user's action but not for setChecked(). With toggled() instead,
    // the reset of this box in newParty() would start a consultation.
    connect(history_, &QCheckBox::clicked, this, &AccountConsultation::consult);
    connect(new_, &QPushButton::clicked, this, &AccountConsultation::newParty);
    connect(excel, &QPushButton::clicked, this, &AccountConsultation::exportDocuments);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(docs_, &Dataset::currentChanged, this, &AccountConsultation::documentChanged);
    connect(arts_, &Dataset::currentChanged, this, &AccountConsultation::showPicture);
    addFieldCheck(partyEdit_, [this] { return checkParty(); });
    new_->setEnabled(false);
}

void AccountConsultation::setLanguage()
{
    setWindowTitle(side_ == Side::Customer ? tr("Consulta de C/ Correntes, Clientes") : tr("Consulta de C/ Correntes, Fornecedores"));
}

void AccountConsultation::readGrants()
{
    const auto g = rights::ReadAcessosUtil(side_ == Side::Customer ? QStringLiteral("RerAre C/C - Clientes") : QStringLiteral("RerAre C/C - Fornecedores"),
                                           QStringLiteral("Consulta C/Correntes"));
    begin_->setVisible(g.aceder);
}

void AccountConsultation::openDatasets()
{
    // The default window counts days, not calendar years: 365 each way from the working date, 730
    // days from end to end. Across a leap day the limit is therefore one day off the anniversary.
    venc1_->setText(formatData(session::DataTrabalho.addDays(-365)));
    venc2_->setText(formatData(session::DataTrabalho.addDays(365)));
    mark_->clear();
    QString missing;
    try {
        const QSqlDatabase db = db::club();
        if (side_ == Side::Customer) {
            if (!CurrentAccountParameters::exists(db, ParamSide::Customers, session::AnoTrabalho))
                missing = tr("Parâmetros Teesouraia Inexistentes ...");
        } else if (!CurrentAccountParameters::exists(db, ParamSide::Suppliers, session::AnoTrabalho)) {
            missing = tr("Parâmetros Teesouraia Inexistentes ...");
        } else if (!commercial::parGerExists(session::AnoTrabalho)) {
            missing = tr("Parâmetros Gerais Comercial Inexistentes ...");
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        // The zero timer delays reject() until control is back in the event loop, so the dialog is
        // not closed from inside its own opening step.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    if (!missing.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, missing);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    partyEdit_->setFocus();
}

// The returned text is the error to show, and an empty one means accepted. name_ and party_ are
// reset first, so a refused number cannot leave the previous party in force. A blank field is
// accepted with party_ at 0, which consult() tests for.
QString AccountConsultation::checkParty()
{
    name_->clear();
    party_ = 0;
    const QString text = partyEdit_->text().trimmed();
    if (text.isEmpty())
        return {};
    const QString missing = side_ == Side::Customer ? tr("Cliente Inexistente ...") : tr("Fornecedor Inexistente !!");
    bool ok = false;
    // toInt() reports failure for text such as "12a" and for numbers too large for an int. These
    // get the same message as 0, negative numbers and numbers without a party.
    const int n = text.toInt(&ok);
    if (!ok || n <= 0)
        return missing;
    try {
        const auto name = partyName(db::club(), side_, n);
        if (!name)
            return missing;
        // party_ has to be set before showPanel(), which takes the party from the field and not
        // from an argument.
        party_ = n;
        name_->setText(*name);
        showPanel();
    } catch (const db::DbError &e) {
        return e.message;
    }
    return {};
}

// Has no error handling of its own: a DbError goes up to checkParty(), which returns it as the
// field's message. A party without an ageing row gets an empty panel and no overdue mark.
void AccountConsultation::showPanel()
{
    const PartyAgeingRow row = ageingRow(db::club(), side_, party_);
    mark_->clear();
    if (!row.found) {
        panel_->clear();
        return;
    }
    panel_->showAmounts(row.buckets, row.predat);
    if (side_ == Side::Customer && row.overdue())
        mark_->setText(tr("C/Corrente em Atraso"));
}

void AccountConsultation::cleanPanel()
{
    panel_->clear();
    arts_->close();
    if (picture_)
        picture_->clear();
}

void AccountConsultation::setEntryEnabled(bool on)
{
    partyEdit_->setEnabled(on);
    venc1_->setEnabled(on);
    venc2_->setEnabled(on);
    // The supplier screen keeps "Histórico ? " to consult again with or without history.
    history_->setEnabled(on || side_ == Side::Supplier);
}

void AccountConsultation::consult()
{
    // During a consultation the party field is locked and party_ already holds a checked number,
    // so a repeat through the history box skips the check.
    if (!consulting_ && !checkField(partyEdit_))
        return;
    // Reached with 0 when the field is blank, because checkParty() accepts that; the consultation
    // then ends without a message.
    if (party_ == 0)
        return;
    const QDate first = parseData(venc1_->text()), last = parseData(venc2_->text());
    // Equal dates are allowed and give a range of one day; only a first date later than the last
    // is refused.
    if (!first.isValid() || !last.isValid() || first > last) {
        ui::Messages::fieldError(this, tr("Erro na introdução de Datas ..."));
        venc1_->setFocus();
        return;
    }
    const ConsultRange range{party_, first, last, history_->isChecked()};
    ConsultResult r;
    // Override cursors are stacked in Qt, so each set needs one restore. The catch branch has its
    // own because it returns early, and both restore before a message can appear.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The calculation comes before the documents are read. After a complete run the grid shows
        // SALDO_N and NRDIAS as the query delivers them; only an incomplete run has its values
        // written over the rows further down.
        r = Consultation::run(db::club(), side_, range, session::DataTrabalho);
        const Statement s = documentsStatement(side_, range);
        // All three are closed before docs_ gets its new SQL, so no settlement or article lines of
        // the earlier result remain. lines_ is opened again after docs_, whose current row
        // supplies its parameters; arts_ waits for documentChanged().
        docs_->close();
        lines_->close();
        arts_->close();
        docs_->setSql(s.sql);
        for (const auto &[name, value] : s.params)
            docs_->setParam(name, value);
        docs_->open();
        // All rows are loaded now because the code below works by position, both when filling in
        // computed values and when going to the last row.
        docs_->fetchAll();
        lines_->open();
    } catch (const db::DbError &e) {
        QApplication::restoreOverrideCursor();
        ui::Messages::error(this, e.message);
        return;
    }
    QApplication::restoreOverrideCursor();
    if (!r.complete()) {
        ui::Messages::beep();
        ui::Messages::beep();
        if (side_ == Side::Supplier)
            ui::Messages::error(this, Consultation::stopMessage(r));
        // What was computed is shown, not stored.
        for (int i = 0; i < r.rows.size() && i < docs_->rowCount(); ++i) {
            // Results and grid rows are matched by index alone, so documentsStatement() must give
            // the documents in the order in which run() computed them. The loop ends at the
            // shorter of the two.
            docs_->setValue(i, QStringLiteral("SALDO_N"), r.rows[i].saldo.toDouble());
            docs_->setValue(i, QStringLiteral("NRDIAS"), r.rows[i].days);
        }
    }
    consulting_ = true;
    setEntryEnabled(false);
    new_->setEnabled(true);
    begin_->setEnabled(false);
    // Without documents the customer screen goes straight back to entry. The supplier screen stays
    // in the consultation, where the history box can still be used to look again for the same
    // party.
    if (r.rows.isEmpty()) {
        if (side_ == Side::Customer)
            newParty();
        return;
    }
    // Starts on the last document: with 12 rows the index is 11. The direct call that follows
    // fills the details without relying on setCurrent() to signal a change, for instance when a
    // single row is already current.
    docs_->setCurrent(int(r.rows.size()) - 1);
    documentChanged();
    docsGrid_->setFocus();
}

// Returns to the entry state, from the button or from consult() when a customer has no documents.
// Clearing consulting_ makes the next consultation check the party again. The two dates are kept,
// so several parties can be consulted over one range.
void AccountConsultation::newParty()
{
    consulting_ = false;
    party_ = 0;
    docs_->close();
    lines_->close();
    cleanPanel();
    history_->setChecked(false);
    setEntryEnabled(true);
    partyEdit_->clear();
    name_->clear();
    mark_->clear();
    carta_->clear();
    dataCob_->clear();
    new_->setEnabled(false);
    begin_->setEnabled(true);
    partyEdit_->setFocus();
}

void AccountConsultation::documentChanged()
{
    // Also covers signals that arrive while docs_ is closed or has no current row, so nothing is
    // read from a missing record.
    if (!docs_->isOpen() || docs_->current() < 0)
        return;
    carta_->setText(docs_->value(QStringLiteral("CARTACOB")).toString());
    dataCob_->setText(formatData(docs_->value(QStringLiteral("DATACOB")).toDate()));
    if (side_ != Side::Customer)
        return;
    DocumentKey doc;
    doc.side = side_;
    doc.entity = party_;
    doc.tipdoc = docs_->value(QStringLiteral("TIPDOC")).toInt();
    doc.serie = docs_->value(QStringLiteral("SERIE")).toInt();
    doc.docnro = docs_->value(QStringLiteral("DOCNRO")).toInt();
    try {
        // The parameters of the working year decide which document types count as sales. Without
        // them the article lines stay unchanged and no message is given.
        const auto p = CurrentAccountParameters::customer(db::club(), session::AnoTrabalho);
        if (!p)
            return;
        const QString salesType = salesTypeOf(doc.tipdoc, *p);
        // A document of another type leaves the article lines as they are.
        if (salesType.isEmpty())
            return;
        // Tested after the sales type, so a zero number gives the warning only for documents that
        // would have article lines.
        if (doc.docnro == 0) {
            ui::Messages::beep();
            ui::Messages::warning(this, tr("DOCUMENTO = 0, Inválido"));
            return;
        }
        const Statement s = articleLinesStatement(doc, salesType);
        arts_->close();
        arts_->setSql(s.sql);
        for (const auto &[name, value] : s.params)
            arts_->setParam(name, value);
        arts_->open();
        arts_->fetchAll();
        // Columns are fitted after fetchAll(), when the contents that determine their widths are
        // present.
        if (artsGrid_)
            ui::fitColumns(artsGrid_);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    showPicture();
}

void AccountConsultation::showPicture()
{
    showArticlePicture(picture_, arts_);
}

// Returns an empty string when no consultation is open. The title takes party_, not the text of
// the field, so for party 125 it ends in "Cliente Nº : 125" on the customer side.
QString AccountConsultation::exportDocuments()
{
    if (!docs_->isOpen())
        return {};
    const QString title = side_ == Side::Customer ? QStringLiteral("Extracto de C/ Corrente Cliente Nº : ")
                                                  : QStringLiteral("Extracto de C/ Corrente Fornecedor Nº : ");
    return shell::ExportGridToSpreadsheet(docsGrid_, session::NomeEmpresa, QString(), title + QString::number(party_));
}

} // namespace rz::treasury::accounts
