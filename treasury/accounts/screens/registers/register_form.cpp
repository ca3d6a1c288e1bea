/*
 * Runs the entry of a party's open current-account documents, for customers or suppliers according
 * to side_. A party code that passes its check fills party_, docs_ and the grid; beginInsert or
 * beginAlter then sets mode_ and opens the entry fields, whose checks fill docType_ and condition_
 * and derive the due date, post-dating and discount. save() repeats the checks, gathers the fields
 * into one document, hands it to rules_ and reloads the party. The checks depend on mode_, and a
 * grid row number is used as an index into docs_, so the two must be filled in the same order.
 */
#include "treasury/accounts/screens/registers/register_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/reference_table_forms.h"
#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

using ui::Messages;

namespace {

QString amountText(Money8 v)
{
    return formatValor(v);
}

// A typed amount for the rules; one beyond any amount stays beyond it (the rules refuse it), at
// twice the largest amount, where four-decimal sums still hold it.
Money8 typedAmount(const QLineEdit *field)
{
    static const Money8 beyond = *parseMoney(QStringLiteral("1999999999,98"));
    // Text that does not parse counts as zero. A parsed amount out of range is replaced and keeps
    // its sign: -5000000000,00 becomes -1999999999,98.
    const Money8 v = parseMoney(field->text()).value_or(Money8());
    return valorInRange(v) ? v : v < Money8() ? -beyond : beyond;
}

} // namespace

// Sets up only the rules; the widgets do not exist until the derived constructor calls build().
RegisterForm::RegisterForm(Side side, QWidget *parent)
    : ui::Screen(parent), side_(side), rules_(db::club(), side, session::DataTrabalho)
{
}

// The order matters: the connections, checks and lookups take the widgets' pointers, so the
// widgets are built first. clearEntry() near the end puts the finished form into Browse mode with
// the entry locked.
void RegisterForm::build()
{
    // The documents and the ageing panel (with its chart) side by side, the entry below them:
    // the window keeps to an office monitor's width.
    auto *left = new QVBoxLayout(this);
    QHBoxLayout *docs = buildPartyAndGrid(left);
    buildEntry(left);
    buildButtons(left);
    panel_ = new rz::accounts::PainelIdades(this, side_ == Side::Supplier ? rz::accounts::PanelLook::Supplier
                                                                           : rz::accounts::PanelLook::Customer);
    // Stretch 2 beside the grid's 3, so the panel gets about two fifths of the shared width.
    docs->addWidget(panel_, 2);
    connectButtons();
    addDocumentChecks();
    addDateAndAmountChecks();
    addLookups();

    grid_->installEventFilter(this);
    // Customers: the caption of the field being entered is lit while it has the focus.
    if (side_ == Side::Customer)
        ui::lightCaptions(this);
    // Suppliers: moving through the grid shows the current document in the entry fields.
    if (side_ == Side::Supplier)
        connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
            // A row change made by code while the focus is elsewhere, such as the selectRow in
            // loadParty, is ignored; eventFilter shows the current row once the grid receives the
            // focus.
            if (grid_->hasFocus())
                previewRow(current.row());
        });
    clearEntry();
    resize(1000, 560);
}

// Returns the row holding the grid so that build() can put the ageing panel beside it later.
QHBoxLayout *RegisterForm::buildPartyAndGrid(QVBoxLayout *left)
{
    auto *partyRow = new QHBoxLayout;
    auto *partyLabel = new QLabel(partyCaption(), this);
    partyRow->addWidget(partyLabel);
    entity_ = new QLineEdit(this);
    entity_->setObjectName(QStringLiteral("EdtEntidade"));
    // Nine digits at most, so the code always fits an int: 999999999 is below 2147483647.
    entity_->setMaxLength(9);
    partyLabel->setBuddy(entity_);
    // The chosen code goes into the field and the field is left at once, which runs its check.
    commercial::addPartySearches(entity_, side_ == Side::Supplier ? commercial::PartyKind::Supplier : commercial::PartyKind::Customer,
                                 [this](commercial::PartySearch, int) {
                                     // Moves on only while this field still has the focus;
                                     // otherwise the step would start from some other widget.
                                     if (mode_ == Mode::Browse && entity_->hasFocus())
                                         focusNextChild();
                                 });
    partyRow->addWidget(entity_);
    entityName_ = new QLabel(this);
    entityName_->setObjectName(QStringLiteral("LblEntidade"));
    partyRow->addWidget(entityName_, 1);
    left->addLayout(partyRow);

    model_ = new QStandardItemModel(0, gridCaptions().size(), this);
    model_->setHorizontalHeaderLabels(gridCaptions());
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setToolTip(tr("Click c/ o Botão do lado direito do Rato"));
    grid_->verticalHeader()->hide();
    auto *docs = new QHBoxLayout;
    docs->addWidget(grid_, 3);
    left->addLayout(docs, 1);
    return docs;
}

void RegisterForm::buildEntry(QVBoxLayout *left)
{
    // The entry fields share a parent widget, so setEntryEnabled can lock them all in one call.
    entry_ = new QWidget(this);
    auto *g = new QGridLayout(entry_);
    g->setContentsMargins(0, 0, 0, 0);
    // Puts the caption in `col` and the edit in the column after it. Issue date and due date share
    // row 2 this way, in columns 0-1 and 2-3, and the name labels span columns 2-3.
    auto field = [&](int row, int col, const QString &caption, const QString &name) {
        auto *label = new QLabel(caption, entry_);
        g->addWidget(label, row, col);
        auto *e = new QLineEdit(entry_);
        e->setObjectName(name);
        label->setBuddy(e);
        g->addWidget(e, row, col + 1);
        return e;
    };
    type_ = field(0, 0, tr("Tipo Docum. : "), QStringLiteral("EdtTipDoc"));
    type_->setToolTip(tr("Tecla <Ins> Procurar Tabela"));
    typeName_ = new QLabel(entry_);
    g->addWidget(typeName_, 0, 2, 1, 2);
    number_ = field(1, 0, side_ == Side::Supplier ? tr("Docum. Nrº : ") : tr("Doc. Nrº : "), QStringLiteral("EdtDocNro"));
    issue_ = field(2, 0, tr("Data Emissão : "), QStringLiteral("EdtDatEmi"));
    due_ = field(2, 2, tr("Vencimento : "), QStringLiteral("EdtDatVenc"));
    // With this mask an empty date still reads as its separators, not as an empty string, so the
    // checks judge a date by parsing it and not by isEmpty().
    for (QLineEdit *d : {issue_, due_})
        d->setInputMask(QStringLiteral("99/99/9999;_"));
    cond_ = field(3, 0, side_ == Side::Supplier ? tr("Cond.Pagam. : ") : tr("Pagamento : "), QStringLiteral("EdtCndPgt"));
    cond_->setToolTip(tr("Tecla <Insert> Procurar Tabela"));
    condName_ = new QLabel(entry_);
    g->addWidget(condName_, 3, 2, 1, 2);
    predat_ = field(4, 0, side_ == Side::Supplier ? tr("Pré-Datado ? ") : tr("Pré-Datado ? : "), QStringLiteral("EdtPreDat"));
    predat_->setMaxLength(1);
    merch_ = field(5, 0, tr("Mercadoria"), QStringLiteral("EdtValMer"));
    disc_ = field(5, 2, tr("Desconto"), QStringLiteral("EdtValDesc"));
    total_ = field(6, 0, tr("Total"), QStringLiteral("EdtValDoc"));
    left->addWidget(entry_);
}

void RegisterForm::buildButtons(QVBoxLayout *left)
{
    auto *buttons = new QHBoxLayout;
    auto button = [&](const QString &caption, const QString &name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    newEntity_ = button(newPartyCaption(), QStringLiteral("BitNovo"));
    insert_ = button(tr("Inserir"), QStringLiteral("BitInserir"));
    cancel_ = button(tr("Cancelar"), QStringLiteral("BitCancelar"));
    alter_ = button(tr("Alterar"), QStringLiteral("BitAlterar"));
    delete_ = button(tr("Eliminar"), QStringLiteral("BitEliminar"));
    close_ = button(tr("Terminar"), QStringLiteral("BitTerminar"));
    // These three buttons abandon what was typed, so a bad value in the field being left need not
    // be put right first.
    skipChecksOnFocus(cancel_);
    skipChecksOnFocus(close_);
    skipChecksOnFocus(newEntity_);
    left->addLayout(buttons);
    auto *tablesRow = new QWidget(this);
    // tableButton adds its buttons through row->layout(), so the layout must exist before
    // addTableButtons runs.
    new QHBoxLayout(tablesRow);
    addTableButtons(tablesRow);
    left->addWidget(tablesRow);
}

void RegisterForm::connectButtons()
{
    connect(insert_, &QPushButton::clicked, this, &RegisterForm::beginInsert);
    connect(alter_, &QPushButton::clicked, this, &RegisterForm::beginAlter);
    connect(delete_, &QPushButton::clicked, this, &RegisterForm::deleteCurrent);
    connect(cancel_, &QPushButton::clicked, this, &RegisterForm::cancelEntry);
    connect(newEntity_, &QPushButton::clicked, this, &RegisterForm::newParty);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(total_, &QLineEdit::returnPressed, this, [this] { save(); });
    // Enter on the total saves the document; an empty total keeps the focus there, never going on
    // to "Cancelar".
    endsOnEnter({type_, number_, issue_, due_, cond_, predat_, merch_, disc_, total_});
}

void RegisterForm::addDocumentChecks()
{
    // Field checks: each returns the message that refuses the value.
    addFieldCheck(entity_, [this]() -> QString {
        // The party cannot change while a document is being entered.
        if (mode_ != Mode::Browse)
            return {};
        // An empty code is accepted without a message, so the field can be left with no party
        // chosen.
        if (entity_->text().trimmed().isEmpty()) {
            party_.reset();
            return {};
        }
        // An unknown code leaves party_ empty, and without a party beginInsert, beginAlter and
        // deleteCurrent return at once.
        party_ = rules_.party(entity_->text().trimmed().toInt());
        if (!party_) {
            model_->removeRows(0, model_->rowCount());
            return partyMissingMessage();
        }
        loadParty();
        return {};
    });
    addFieldCheck(type_, [this]() -> QString {
        // Only an insert chooses the type; beginAlter loads the stored one and locks the field.
        if (mode_ != Mode::Insert)
            return {};
        bool ok = false;
        const int code = type_->text().trimmed().toInt(&ok);
        const bool supplier = side_ == Side::Supplier;
        // Refuses text that is not a whole number as well as numbers outside the range: 0, 1000
        // and 12a all fail before the database is asked.
        if (!ok || code < 1 || code > 999)
            return supplier ? tr("DIGITE DE [1] a [999]") : tr("Digite de (1..999)");
        docType_ = rules_.documentType(code);
        if (!docType_)
            return supplier ? tr("Tipo de Documento Inexistente ... <ENTER>") : tr("Código de Movimento Inexistente ... <Enter>");
        // Forecast types exist but may not be registered here. docType_ is emptied again so that
        // later steps do not work with the refused type.
        if (isForecast(side_, docType_->debcre)) {
            docType_.reset();
            return tr("NÃO PODE REGISTAR PREVISÕES DE TESOURARIA ... <ENTER>");
        }
        typeName_->setText(docType_->descri);
        recomputeDue();
        // beginInsert opened this field by the user's right alone, the type being unknown then.
        // Now the type has its say too: both conditions must hold.
        due_->setEnabled(docType_->dueFromCondition() && rules_.mayAlterDueDate());
        // entered() reads the discount field even when it is disabled, so a value typed under an
        // earlier type must be cleared, not just locked.
        disc_->setEnabled(docType_->takesDiscount());
        if (!docType_->takesDiscount())
            disc_->clear();
        refreshPostDated();
        return {};
    });
    addFieldCheck(number_, [this]() -> QString {
        if (mode_ != Mode::Insert)
            return {};
        bool ok = false;
        const int n = number_->text().trimmed().toInt(&ok);
        // For suppliers only the number itself is judged here. Their duplicate test also takes the
        // issue date, so it waits for that field's check.
        if (side_ == Side::Supplier) {
            if (number_->text().trimmed().isEmpty())
                return tr("Digite 1º o Nº do Documento ...");
            if (!ok || n < 1)
                return tr("Digite o Nº do Documento ...");
            return {};
        }
        if (!ok || n < 1)
            return tr("Digite o Nº do Documento");
        // Customer duplicates are tested without a date, as soon as the number is known. With no
        // accepted type there is nothing to compare yet, and the test is skipped.
        if (docType_ && rules_.isDuplicate(partyCode(), docType_->codigo, n, {}))
            return CurrentAccountRegister::duplicateMessage(side_);
        return {};
    });
}

void RegisterForm::addDateAndAmountChecks()
{
    addFieldCheck(issue_, [this]() -> QString {
        if (mode_ == Mode::Browse)
            return {};
        const QDate d = parseData(issue_->text());
        if (!d.isValid())
            return tr("Data Inválida ...");
        if (!dateInRange(d))
            return dateRangeMessage();
        // Type, number and date are all known at this point, so the supplier duplicate test can
        // run. It is limited to inserts; an altered document would otherwise meet its own stored
        // copy.
        if (side_ == Side::Supplier && mode_ == Mode::Insert && docType_
            && rules_.isDuplicate(partyCode(), docType_->codigo, number_->text().trimmed().toInt(), d))
            return CurrentAccountRegister::duplicateMessage(side_);
        recomputeDue();
        return {};
    });
    addFieldCheck(due_, [this]() -> QString {
        if (mode_ == Mode::Browse)
            return {};
        const QDate d = parseData(due_->text());
        const QDate issue = parseData(issue_->text());
        // The due date may equal the issue date but not precede it. If the issue date is itself
        // unreadable the comparison is skipped, as that field has its own check.
        if (!d.isValid() || (issue.isValid() && d < issue))
            return side_ == Side::Supplier ? tr("DATA INVÁLIDA") : tr("Data Inválida ...");
        if (!dateInRange(d))
            return dateRangeMessage();
        return {};
    });
    addFieldCheck(cond_, [this]() -> QString {
        // An empty condition passes here; save() handles the rules' refusal about missing payment
        // conditions by returning the focus to this field.
        if (mode_ == Mode::Browse || cond_->text().trimmed().isEmpty())
            return {};
        condition_ = rules_.condition(cond_->text().trimmed().toInt());
        if (!condition_) {
            // An unknown code is only beeped at: the field is cleared.
            Messages::beep();
            // The empty result below counts as accepted, so the focus can move on with the field
            // blank.
            cond_->clear();
            condName_->clear();
            return {};
        }
        condName_->setText(rules_.conditionText(*condition_));
        // Both the due date and the right to post-date depend on the condition, so both are worked
        // out again.
        recomputeDue();
        refreshPostDated();
        return {};
    });
    addFieldCheck(predat_, [this]() -> QString {
        // While the field is disabled refreshPostDated has already put N in it, and there is
        // nothing to check.
        if (mode_ == Mode::Browse || !predat_->isEnabled())
            return {};
        if (predat_->text().trimmed().isEmpty())
            return side_ == Side::Supplier ? tr("Digite (S...N) ...") : tr("Digite (S..N) ...");
        return {};
    });
    addFieldCheck(merch_, [this]() -> QString {
        if (mode_ == Mode::Browse)
            return {};
        const std::optional<Money8> v = parseMoney(merch_->text());
        if (!v)
            return tr("Valor inválido ...");
        if (!valorInRange(*v))
            return valorRangeMessage();
        // For customers the discount is proposed from the type, the condition's percentage, the
        // merchandise value and the days overdue at the due date, so those fields must be filled
        // first. A result of zero leaves the discount field as it was typed.
        if (side_ == Side::Customer && docType_ && condition_) {
            const Money4 d = CurrentAccountRegister::automaticDiscount(*docType_, condition_->prcdesc, *v,
                                                                       rules_.daysOverdue(parseData(due_->text())));
            if (d > Money4())
                disc_->setText(amountText(d));
        }
        return {};
    });
    // Discount and total share one check, which covers only readability and range. A total of zero
    // or less passes here and is stopped in save().
    for (QLineEdit *amount : {disc_, total_})
        addFieldCheck(amount, [this, amount]() -> QString {
            if (mode_ == Mode::Browse)
                return {};
            const std::optional<Money8> v = parseMoney(amount->text());
            if (!v)
                return tr("Valor inválido ...");
            if (!valorInRange(*v))
                return valorRangeMessage();
            return {};
        });
}

// "Procurar" (Insert, or the field's pop-up menu) on the document type and the payment condition
// while a document is entered: the code chosen goes into the field, whose check runs at once. The
// list's pop-up menu does what the buttons of the same name do, while they may.
void RegisterForm::addLookups()
{
    // Builds a "Procurar" entry for a field. The inner functions run long after addLookups has
    // returned, so they capture the field, the query and the columns by value.
    const auto find = [this](QLineEdit *field, const QString &sql, const QList<tables::RefLookupColumn> &columns) {
        return ui::PopupEntry{tr("Procurar"),
                              [this, field, sql, columns] {
                                  // Stays empty both when the list is closed without a choice and
                                  // when the query fails; either way the field gets the focus back
                                  // with its text unchanged.
                                  std::optional<QVariantMap> row;
                                  try {
                                      row = tables::refLookup(this, tr("Localizar"), sql, columns);
                                  } catch (const db::DbError &e) {
                                      Messages::error(this, e.message);
                                  }
                                  field->setFocus();
                                  if (!row)
                                      return;
                                  // The query must return a column named CODIGO. Setting the text
                                  // alone would not load docType_ or condition_; the check called
                                  // next does that.
                                  field->setText(row->value(QStringLiteral("CODIGO")).toString().trimmed());
                                  checkField(field);
                              },
                              {}, {}, [this, field] { return mode_ != Mode::Browse && field->isEnabled(); }};
    };
    ui::addSearches(type_, {find(type_, rules_.documentTypesLookupSql(),
                                 {{QStringLiteral("CODIGO"), tr("Nrº")}, {QStringLiteral("CNTDESCRI"), tr("DESIGNAÇÃO")}})});
    ui::addSearches(cond_, {find(cond_, CurrentAccountRegister::conditionsLookupSql(),
                                 {{QStringLiteral("CODIGO"), tr("Código")},
                                  {QStringLiteral("TIPDOC"), tr("T.Doc.")},
                                  {QStringLiteral("NRDIAS"), tr("Nº de Dias")},
                                  {QStringLiteral("DESCRI"), tr("Descrição")},
                                  {QStringLiteral("PRCDESC"), tr("% Descto")}})});
    ui::addPopupMenu(grid_, {ui::buttonEntry(insert_, tr("Inserir")), ui::buttonEntry(alter_, tr("Alterar")),
                             ui::buttonEntry(delete_, tr("Eliminar"))});
}

QPushButton *RegisterForm::tableButton(QWidget *row, const QString &caption, const QString &hint, const QString &form,
                                       const QString &chapterProgram)
{
    auto *b = new QPushButton(caption, row);
    b->setToolTip(hint);
    row->layout()->addWidget(b);
    // `form` is captured by value because the click comes after this method has returned. Coming
    // back from the suppliers form, the parameters are tested again; if they are missing the
    // screen closes through a zero timer, once the click has been dealt with.
    connect(b, &QPushButton::clicked, this, [this, form] {
        shell::openScreen(form, this);
        if (form == QLatin1String(forms::suppliers) && !checkParameters())
            QTimer::singleShot(0, this, &QDialog::reject);
    });
    // Remembered with its chapter and program so that readGrants can enable or disable the button
    // each time the rights are read.
    tableButtons_.append({b, chapterProgram});
    return b;
}

void RegisterForm::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(grantChapter(), QStringLiteral("Manutencao de C/Correntes"));
    // The null in second place leaves "Alterar" out of the common handling, because its rule here
    // differs.
    rights::DisableAcessosBotoes(g, insert_, nullptr, delete_, nullptr);
    mayInsert_ = g.inserir;
    // Altering needs the insert right as well: a user with alterar but not inserir does not see
    // the button at all.
    mayAlterRows_ = g.inserir && g.alterar;
    mayDelete_ = g.eliminar;
    alter_->setVisible(mayAlterRows_);
    cancel_->setVisible(true);
    // Customers may always use the entry fields; for suppliers a grant must have been found.
    // setEntryEnabled applies this.
    panelAllowed_ = side_ == Side::Customer || g.found;
    for (const auto &[b, cp] : tableButtons_) {
        // value() gives an empty string for a part that is absent, so a text without the bar does
        // not fail here.
        const QStringList parts = cp.split(QLatin1Char('|'));
        b->setEnabled(rights::ReadAcessosUtil(parts.value(0), parts.value(1)).acederNotN);
    }
}

// Two things must exist: the current-account parameters of this side for the working year, and the
// commercial parameters. The first one missing is reported and ends the test.
bool RegisterForm::checkParameters()
{
    const QString ano = session::AnoTrabalho;
    const bool own = side_ == Side::Customer ? CurrentAccountParameters::customer(db::club(), ano).has_value()
                                             : CurrentAccountParameters::supplier(db::club(), ano).has_value();
    if (!own) {
        Messages::fieldError(this, CurrentAccountParameters::missingMessage());
        return false;
    }
    if (!rules_.commercialParametersExist()) {
        Messages::fieldError(this, CurrentAccountRegister::commercialMissingMessage());
        return false;
    }
    return true;
}

void RegisterForm::openDatasets()
{
    // A database error during the test counts as a refusal, just like missing parameters.
    try {
        refused_ = !checkParameters();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        refused_ = true;
    }
    if (refused_) {
        // The dialog is still being opened at this point, so the close waits until control is back
        // in the event loop.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    entity_->setFocus();
}

void RegisterForm::reactivated()
{
    // Back from a table screen: the rights again, the entry cleared, the party kept.
    readGrants();
    if (mode_ != Mode::Browse)
        cancelEntry();
}

// Fills the supplier's entry fields for display only: mode_, docType_ and condition_ stay
// untouched, and the amounts are not shown. The row is -1 when the grid has no current row, which
// the first test turns away.
void RegisterForm::previewRow(int row)
{
    if (side_ != Side::Supplier || mode_ != Mode::Browse || row < 0 || row >= docs_.size())
        return;
    const RegisterDocument &d = docs_.at(row).doc;
    // A document without a positive number is not shown, and the fields keep what they had.
    if (d.docnro <= 0)
        return;
    // Either lookup can come back empty; the code is then still shown, with a blank name beside
    // it. A condition code of 0 is shown as an empty field.
    const auto type = rules_.documentType(d.tipdoc);
    const auto cond = rules_.condition(d.cndpgt);
    type_->setText(QString::number(d.tipdoc));
    typeName_->setText(type ? type->descri : QString());
    number_->setText(QString::number(d.docnro));
    cond_->setText(d.cndpgt ? QString::number(d.cndpgt) : QString());
    condName_->setText(cond ? rules_.conditionText(*cond) : QString());
    issue_->setText(formatData(d.datemi));
    due_->setText(formatData(d.datvenc));
}

bool RegisterForm::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid_ && e->type() == QEvent::FocusIn && mode_ == Mode::Browse && side_ == Side::Supplier)
        previewRow(grid_->currentIndex().row());
    // This is where the row buttons are enabled, so every return to Browse mode relies on the grid
    // receiving the focus. Inserting needs a party and the right; altering and deleting also need
    // at least one document. The party code stays locked while a party is loaded, until newParty
    // frees it.
    if (o == grid_ && e->type() == QEvent::FocusIn && mode_ == Mode::Browse) {
        const bool hasParty = party_.has_value();
        insert_->setEnabled(hasParty && mayInsert_);
        alter_->setEnabled(hasParty && mayAlterRows_ && !docs_.isEmpty());
        delete_->setEnabled(hasParty && mayDelete_ && !docs_.isEmpty());
        entity_->setReadOnly(hasParty);
    }
    return ui::Screen::eventFilter(o, e);
}

// Needs party_ to be set. Called when a code is accepted and again after a save or a deletion, so
// the grid, docs_ and the ageing panel are always read anew together.
void RegisterForm::loadParty()
{
    entityName_->setText(side_ == Side::Supplier ? party_->sigla : party_->nome);
    model_->removeRows(0, model_->rowCount());
    docs_ = rules_.openDocuments(party_->codigo);
    for (const StoredDocument &s : docs_) {
        const RegisterDocument &d = s.doc;
        // Filled in the order of docs_, one grid row per document, because altering and deleting
        // look the document up by row number. The model takes ownership of the items in appendRow.
        QList<QStandardItem *> row;
        row << new QStandardItem(d.cntsigla);
        if (side_ == Side::Customer)
            row << new QStandardItem(QString::number(d.serie));
        row << new QStandardItem(QString::number(d.docnro)) << new QStandardItem(formatData(d.datemi))
            << new QStandardItem(formatData(d.datvenc)) << new QStandardItem(amountText(d.valdoc));
        // The amount is the last cell on both sides, whether or not the series cell was added.
        row.last()->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow(row);
    }
    ui::fitColumns(grid_);
    // Makes the first document current, so that altering and deleting have a row to work on.
    if (model_->rowCount() > 0)
        grid_->selectRow(0);
    showAgeing();
    entity_->setReadOnly(true);
    // This can run inside the party field's check, while the focus is already on its way
    // elsewhere. Setting it after that event lets the grid keep it, and its FocusIn then enables
    // the buttons.
    rz::ui::afterCurrentEvent(grid_, [this] { grid_->setFocus(); });
}

void RegisterForm::showAgeing()
{
    // Without a party or without an ageing row the panel is emptied and hidden, so no earlier
    // party's amounts stay in view.
    const auto row = party_ ? rules_.ageingRow(party_->codigo) : std::nullopt;
    if (row)
        panel_->showAmounts(row->buckets, row->predat);
    else
        panel_->clear();
    panel_->setVisible(row.has_value());
}

// Returns to Browse mode with nothing entered. beginInsert and beginAlter call it first and set
// their own mode afterwards, since it would overwrite one set earlier. party_ and docs_ are kept.
void RegisterForm::clearEntry()
{
    for (QLineEdit *e : {type_, number_, issue_, due_, cond_, predat_, merch_, disc_, total_})
        e->clear();
    typeName_->clear();
    condName_->clear();
    docType_.reset();
    condition_.reset();
    mode_ = Mode::Browse;
    setEntryEnabled(false);
}

void RegisterForm::setEntryEnabled(bool on)
{
    // panelAllowed_ can keep the fields locked even when an entry is opened. The buttons below
    // swap: closing and choosing a new party are possible only outside an entry, cancelling only
    // during one.
    entry_->setEnabled(on && panelAllowed_);
    newEntity_->setEnabled(!on);
    close_->setEnabled(!on);
    cancel_->setEnabled(on);
    if (on) {
        // Every field open again: a change before may have locked the key fields.
        for (QLineEdit *e : {type_, number_, issue_, due_, cond_, predat_, merch_, disc_, total_})
            e->setEnabled(true);
        // Not switched back on when `on` is false; eventFilter does that, as it knows the rights
        // and whether there are documents.
        insert_->setEnabled(false);
        alter_->setEnabled(false);
        delete_->setEnabled(false);
    }
}

// Needs an accepted type and a readable issue date, and otherwise leaves the field alone. The
// condition may still be empty and is passed on that way.
void RegisterForm::recomputeDue()
{
    if (!docType_)
        return;
    const QDate issue = parseData(issue_->text());
    if (issue.isValid())
        due_->setText(formatData(CurrentAccountRegister::dueDate(issue, *docType_, condition_)));
}

// Post-dating needs a condition that allows it for the type's debcre. When it is not allowed the
// field is locked at N; when it is, the letter already there stays.
void RegisterForm::refreshPostDated()
{
    const QString debcre = docType_ ? docType_->debcre : QString();
    const bool allowed = condition_ && rules_.postDatedAllowed(*condition_, debcre);
    predat_->setEnabled(allowed);
    if (!allowed)
        predat_->setText(QStringLiteral("N"));
}

// The guard repeats what the button's state says. Mode and locks come after clearEntry, which
// resets both, and the finer locks come after setEntryEnabled, which opens every field.
void RegisterForm::beginInsert()
{
    if (!party_ || !mayInsert_)
        return;
    clearEntry();
    mode_ = Mode::Insert;
    setEntryEnabled(true);
    // The party's own payment condition is proposed. The due date stays empty for now, since
    // recomputeDue does nothing until a type has been accepted.
    condition_ = rules_.condition(party_->cndpgt);
    if (condition_) {
        cond_->setText(QString::number(condition_->codigo));
        condName_->setText(rules_.conditionText(*condition_));
    }
    issue_->setText(formatData(session::DataTrabalho));
    predat_->setText(QStringLiteral("N"));
    // One right governs both fields, because changing the condition changes the due date as well.
    const bool alterDue = rules_.mayAlterDueDate();
    cond_->setEnabled(alterDue);
    due_->setEnabled(alterDue);
    type_->setFocus();
}

void RegisterForm::beginAlter()
{
    const int row = grid_->currentIndex().row();
    if (!party_ || !mayAlterRows_ || row < 0 || row >= docs_.size())
        return;
    clearEntry();
    // A copy of the document as it was loaded. save() passes it to the rules together with the new
    // values, and entered() starts from it.
    editing_ = docs_.at(row);
    const RegisterDocument &d = editing_.doc;
    mode_ = Mode::Alter;
    setEntryEnabled(true);
    docType_ = rules_.documentType(d.tipdoc);
    condition_ = rules_.condition(d.cndpgt);
    type_->setText(QString::number(d.tipdoc));
    typeName_->setText(docType_ ? docType_->descri : QString());
    number_->setText(QString::number(d.docnro));
    issue_->setText(formatData(d.datemi));
    due_->setText(formatData(d.datvenc));
    cond_->setText(d.cndpgt ? QString::number(d.cndpgt) : QString());
    condName_->setText(condition_ ? rules_.conditionText(*condition_) : QString());
    predat_->setText(d.predat.isEmpty() ? QStringLiteral("N") : d.predat);
    merch_->setText(amountText(d.valmer));
    disc_->setText(amountText(d.valdesc));
    total_->setText(amountText(d.valdoc));
    // Type and number cannot change on a stored document. For suppliers the issue date is fixed
    // too, as it is part of their duplicate test.
    type_->setEnabled(false);
    number_->setEnabled(false);
    issue_->setEnabled(side_ == Side::Customer);
    const bool alterDue = rules_.mayAlterDueDate();
    // If the type can no longer be found, the right alone decides.
    due_->setEnabled(alterDue && (!docType_ || docType_->dueFromCondition()));
    cond_->setEnabled(alterDue);
    if (docType_ && !docType_->takesDiscount()) {
        disc_->setEnabled(false);
        disc_->clear();
    }
    // Runs after the stored letter was put in, so a letter no longer allowed by the condition
    // becomes N.
    refreshPostDated();
    // The focus goes to the first field that is open: the condition if it may change, else the
    // issue date for customers, else post-dating or, when that is locked, the merchandise value.
    if (alterDue)
        cond_->setFocus();
    else if (side_ == Side::Customer)
        issue_->setFocus();
    else
        (predat_->isEnabled() ? predat_ : merch_)->setFocus();
}

// An alteration starts from the stored document, so members that have no field on the form, such
// as the series, keep their values. Type and number are read from the fields only for an insert.
// An empty condition reads as 0, meaning none.
RegisterDocument RegisterForm::entered() const
{
    RegisterDocument d = mode_ == Mode::Alter ? editing_.doc : RegisterDocument{};
    d.side = side_;
    d.entity = partyCode();
    if (mode_ == Mode::Insert) {
        d.tipdoc = type_->text().trimmed().toInt();
        d.docnro = number_->text().trimmed().toInt();
    }
    d.datemi = parseData(issue_->text());
    d.datvenc = parseData(due_->text());
    d.cndpgt = cond_->text().trimmed().toInt();
    d.predat = predat_->text().trimmed().isEmpty() ? QStringLiteral("N") : predat_->text().trimmed();
    // Amounts out of range stay out of range here, so that the rules refuse them instead of
    // receiving a zero.
    d.valmer = typedAmount(merch_);
    d.valdesc = typedAmount(disc_);
    d.valdoc = typedAmount(total_);
    if (docType_)
        d.debcre = docType_->debcre;
    return d;
}

bool RegisterForm::save()
{
    if (mode_ == Mode::Browse || !party_)
        return false;
    // Every field's check once more: a value typed and never left is checked too.
    for (QLineEdit *f : {type_, number_, issue_, due_, cond_, predat_, merch_, disc_, total_})
        if (f->isEnabled() && !checkField(f))
            return false;
    // The loop above skips disabled fields, so an insert could arrive here without an accepted
    // type; it is stopped before the document is put together.
    if (mode_ == Mode::Insert && !docType_) {
        Messages::fieldError(this, side_ == Side::Supplier ? tr("DIGITE DE [1] a [999]") : tr("Digite de (1..999)"));
        type_->setFocus();
        return false;
    }
    const RegisterDocument d = entered();
    if (d.valdoc <= Money8())
        return false;   // a total of 0 or less does nothing
    const QString refusal = rules_.validate(d);
    if (!refusal.isEmpty()) {
        Messages::fieldError(this, refusal);
        // The refusal is recognised by its text, so the wording here must stay equal to the one
        // the rules return, or the focus goes to another field. For a customer with merchandise
        // 100 and discount 120 the focus goes to the discount; otherwise it goes to the
        // merchandise value.
        if (refusal == tr("TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO"))
            cond_->setFocus();
        else if (side_ == Side::Customer && d.valmer > Money8() && d.valmer < d.valdesc)
            disc_->setFocus();
        else
            merch_->setFocus();
        return false;
    }
    RegisterResult r;
    // A database error leaves the entry open with everything typed still in place.
    try {
        r = mode_ == Mode::Insert ? rules_.insert(d) : rules_.alter(editing_, d);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return false;
    }
    // These two results keep the entry open for correction. An insert goes back to the number; an
    // alteration cannot, because its number is locked, and goes to the merchandise value.
    if (r.status == RegisterResult::Status::Duplicate || r.status == RegisterResult::Status::Invalid) {
        Messages::fieldError(this, r.message);
        (mode_ == Mode::Insert ? number_ : merch_)->setFocus();
        return false;
    }
    if (r.status == RegisterResult::Status::Settled)
        Messages::warning(this, r.message);
    // The entry is cleared first because eventFilter enables the buttons only in Browse mode, and
    // loadParty ends by giving the grid the focus. A Settled result passes through here too, so
    // the list is read again after its warning.
    clearEntry();
    loadParty();
    return r.ok();
}

void RegisterForm::deleteCurrent()
{
    const int row = grid_->currentIndex().row();
    if (!party_ || !mayDelete_ || row < 0 || row >= docs_.size())
        return;
    // Enter answers No, so a stray key press does not delete the document.
    if (!Messages::ask(this, tr("Eliminação !!! Confirma ?"), Messages::Enter::No))
        return;
    RegisterResult r;
    try {
        r = rules_.remove(docs_.at(row));
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    // A refused removal is explained, and the list is read again whether or not the document went.
    // After a database error the list stays as it was.
    if (!r.ok())
        Messages::warning(this, r.message);
    loadParty();
}

void RegisterForm::cancelEntry()
{
    clearEntry();
    // The grid's FocusIn enables the row buttons again, which setEntryEnabled had switched off.
    if (party_) {
        grid_->setFocus();
    }
}

// Forgets the party and everything loaded for it, emptying docs_ and the grid together so that no
// row points at a missing document. The party code is unlocked and ready for typing.
void RegisterForm::newParty()
{
    clearEntry();
    party_.reset();
    docs_.clear();
    model_->removeRows(0, model_->rowCount());
    entity_->setReadOnly(false);
    entity_->clear();
    entityName_->clear();
    panel_->clear();
    // Switched off by hand, because the focus goes to the party field and not to the grid, where
    // the buttons' state is otherwise decided.
    insert_->setEnabled(false);
    alter_->setEnabled(false);
    delete_->setEnabled(false);
    entity_->setFocus();
}

} // namespace rz::treasury::accounts
