/*
 * Lets the user pick receipts or payment advices by party, number range and dates, lists the
 * matches, and prints the chosen copies of them. The base screen holds what both kinds share, and
 * a derived screen supplies the query and the print run. The fields are gathered into one
 * selection value, which the list and the print run both take, after the same rule has accepted
 * it. Printing goes through a queue kept per user and kind: fill it, build the copies from it,
 * deliver them, mark the documents printed, then empty it. The copy names read on opening, the
 * tick boxes and their labels are matched by position.
 */
#include "treasury/accounts/screens/receipts/receipt_issue.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/rules/parties.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "common/accounts/screens/issue_limits.h"
#include "commercial/tables/screens/party_search.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/advices/advice_print.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

// Attaches the simple and alphabetical searches to a party number field. The standard policy for
// customers or suppliers is taken and only its captions, columns and tooltip are replaced; the two
// searches show the same columns in opposite order. The callback is copied into the handler
// because it must outlive this call, and an empty one is allowed.
void addPartyLookups(QLineEdit *field, bool suppliers, std::function<void(int)> chosen)
{
    // The shared searches, under this screen's own titles and captions.
    tables::NumberFieldPolicy p = commercial::partyNumberPolicy(suppliers ? commercial::PartyKind::Supplier : commercial::PartyKind::Customer);
    const QString number = suppliers ? IssueScreen::tr("Nº Fornecedor") : IssueScreen::tr("Cliente Nº");
    const QString name = suppliers ? IssueScreen::tr("Nome do Fornecedor") : IssueScreen::tr("Nome do Cliente");
    p.simple.caption = p.simple.title = IssueScreen::tr("Procura Simples");
    p.simple.columns = {{QStringLiteral("CODIGO"), number}, {QStringLiteral("NOME"), name}};
    p.alphabetical.caption = p.alphabetical.title = IssueScreen::tr("Procura Alfabética");
    p.alphabetical.columns = {{QStringLiteral("NOME"), name}, {QStringLiteral("CODIGO"), number}};
    p.toolTip = IssueScreen::tr("Tecla <Insert> - Procura Simples, <Ctrl-Insert> - Procura Alfabética");
    tables::PartyNumberField::attach(field, std::move(p), [chosen](tables::PartyNumberField::Search, int code) {
        if (chosen)
            chosen(code);
    });
}

// Builds the whole screen from the kind and its texts but reads no data; openDatasets fills the
// limits and the list later. The object names differ by kind, so both variants keep their own
// field names.
IssueScreen::IssueScreen(IssueKind kind, const Texts &t, QWidget *parent) : ui::Screen(parent), kind_(kind), texts_(t)
{
    setObjectName(t.form);
    auto *lay = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    entity_ = ui::makeDigitsField(this, kind == IssueKind::Receipts ? QStringLiteral("Edit_CliNro") : QStringLiteral("Edit_FrnNro"));
    entityName_ = new QLabel(this);
    entityName_->setObjectName(kind == IssueKind::Receipts ? QStringLiteral("Label_CliNome") : QStringLiteral("Label_FrnNome"));
    entityName_->setMinimumWidth(240);
    const rz::accounts::IssueLimitFields limits = rz::accounts::makeIssueLimitFields(
        this, entity_, entityName_, t.entityLabel, t.numberLabel,
        kind == IssueKind::Receipts ? QStringLiteral("Edit_Recibo1") : QStringLiteral("Edit_AvisoPag1"),
        kind == IssueKind::Receipts ? QStringLiteral("Edit_Recibo2") : QStringLiteral("Edit_AvisoPag2"));
    num1_ = limits.first;
    num2_ = limits.last;
    data1_ = limits.from;
    data2_ = limits.to;
    reprint_ = limits.reprint;
    top->addLayout(limits.grid);
    auto *viasBox = new QGridLayout;
    viasBox->addWidget(new QLabel(tr("Seleccione as Vias do Documento"), this), 0, 0, 1, 2);
    // Names count from 1 but the lists from 0: ChkVia1 is vias_[0] and belongs to the first copy
    // name.
    for (int n = 1; n <= 8; ++n) {
        auto *c = new QCheckBox(this);
        c->setObjectName(QStringLiteral("ChkVia%1").arg(n));
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label_Via%1").arg(n));
        l->setMinimumWidth(120);
        vias_ << c;
        viaLabels_ << l;
        viasBox->addWidget(c, n, 0);
        viasBox->addWidget(l, n, 1);
    }
    top->addLayout(viasBox);
    lay->addLayout(top);

    list_ = new Dataset(db::Club, this);
    // The first column given is the row key, RECIBO or AVISOPAG, so kindTexts has to keep the
    // document number in front.
    list_->setRowKey({t.columns.value(0).first});
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    auto *model = new ui::DatasetModel(list_, grid_);
    QList<ui::DatasetModel::Column> cols;
    for (const auto &[field, caption] : t.columns) {
        ui::DatasetModel::Column c{field, caption};
        // Amounts are recognised by field name: VALTOT matches the prefix and RETENSAO_IRS is
        // named outright. A new amount column outside these two tests would show without the two
        // decimals and right alignment.
        if (field.startsWith(QLatin1String("VAL")) || field == QLatin1String("RETENSAO_IRS")) {
            c.align = Qt::AlignRight | Qt::AlignVCenter;
            c.decimals = 2;
        }
        cols << c;
    }
    model->setColumns(cols);
    grid_->setModel(model);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->setMinimumSize(560, 220);
    ui::fitColumns(grid_);
    lay->addWidget(grid_, 1);
    // Changing the reprint box changes the selection, so the list is read again at once.
    connect(reprint_, &QCheckBox::toggled, this, [this] { openList(); });
    // Picking a party from a search runs the same step as leaving the field, so the name and list
    // follow the pick. Its result can be dropped because checkEntity returns an empty string on
    // each path.
    addPartyLookups(entity_, kind == IssueKind::Advices, [this](int) { checkEntity(); });

    const rz::accounts::PrintRow buttons = rz::accounts::addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    print_ = buttons.print;
    ui::Screen::skipChecksOnFocus(print_);   // Print checks every limit itself
}

// Gives the captions and columns for one kind, with the form, chapter and program passed through
// unchanged. The chapter and program are the pair that readGrants later looks up, and the column
// names must be fields that the kind's query returns.
IssueScreen::Texts IssueScreen::kindTexts(IssueKind kind, const QString &form, const QString &chapter, const QString &program)
{
    if (kind == IssueKind::Receipts)
        return {form,
                chapter,
                program,
                tr("Cliente Nº : "),
                tr("Do Recibo Nº : "),
                {{QStringLiteral("RECIBO"), tr("Recibo Nº")},
                 {QStringLiteral("DATEMI"), tr("Data Emis.")},
                 {QStringLiteral("CLIENTE"), tr("Cliente")},
                 {QStringLiteral("VALTOT"), tr("Total Recibo")},
                 {QStringLiteral("PRINTE"), tr("Prt")}}};
    return {form,
            chapter,
            program,
            tr("Fornecedor Nº : "),
            tr("Do aviso Nº : "),
            {{QStringLiteral("AVISOPAG"), tr("Av.Nrº")},
             {QStringLiteral("FORNECEDOR"), tr("Fornecedor")},
             {QStringLiteral("RETENSAO_IRS"), tr("Retensão IRS")},
             {QStringLiteral("VALTOT"), tr("Valor")},
             {QStringLiteral("PRINTE"), tr("Imp.")}}};
}

// Reads the fields as they stand, without judging them. Empty text converts to 0, so lastEmpty is
// kept apart to tell a blank upper number from a typed 0; an empty party number likewise arrives
// as 0.
IssueSelection IssueScreen::selection() const
{
    IssueSelection s;
    s.entity = entity_->text().trimmed().toInt();
    s.first = num1_->text().trimmed().toInt();
    s.lastEmpty = num2_->text().trimmed().isEmpty();
    s.last = s.lastEmpty ? 0 : num2_->text().trimmed().toInt();
    s.from = data1_->date();
    s.to = data2_->date();
    s.reprint = reprint_->isChecked();
    return s;
}

void IssueScreen::readGrants()
{
    // Only printing depends on the grant; the limits and the list remain usable without it.
    print_->setVisible(rights::ReadAcessosUtil(texts_.chapter, texts_.program).imprimir);
}

void IssueScreen::openDatasets()
{
    // The copy boxes: ticked where the year names a copy; none offered without the year's row.
    viaNames_.clear();
    // Missing names or a database error are reported but do not stop the opening: viaNames_ stays
    // empty and the boxes below come up unticked and unlabelled.
    try {
        if (const auto names = issueCopyNames(db::club(), kind_, session::AnoTrabalho))
            viaNames_ = *names;
        else
            ui::Messages::fieldError(this, missingCopyNamesMessage(kind_));
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    for (int n = 0; n < 8; ++n) {
        // value() gives an empty string past the end, so a list of three names ticks boxes 1 to 3
        // and clears 4 to 8.
        const QString name = viaNames_.value(n);
        vias_[n]->setChecked(!name.isEmpty());
        viaLabels_[n]->setText(name);
    }
    // Starts with a wide number range and both dates on the working date, so the first list shows
    // that day's documents. The limits must be in place before openList reads them.
    num1_->setText(QStringLiteral("1"));
    num2_->setText(QStringLiteral("999999999"));
    data1_->setDate(session::DataTrabalho);
    data2_->setDate(session::DataTrabalho);
    if (untickReprintOnOpen()) {
        // Signals are held back because the toggled handler would otherwise run openList here,
        // ahead of the one reading made below.
        reprint_->blockSignals(true);
        reprint_->setChecked(false);
        reprint_->blockSignals(false);
    }
    if (kind_ == IssueKind::Advices) {
        entity_->clear();
        entityName_->clear();
    }
    openList();
    entity_->setFocus();
}

// Checks are attached only now, after openDatasets has its values to work with. The lower number
// has no check of its own; the range is judged when the upper number is left.
void IssueScreen::enableEvents()
{
    ui::Screen::enableEvents();
    addFieldCheck(entity_, [this] { return checkEntity(); });
    addFieldCheck(num2_, [this] { return checkUpperNumber(); });
    addFieldCheck(data1_, [this] { return checkDates(data1_); });
    addFieldCheck(data2_, [this] { return checkDates(data2_); });
}

void IssueScreen::reactivated()
{
    openList();
}

// Refreshes the name and the list for the typed party. It never refuses the field: the returned
// string is empty even when no party is found.
QString IssueScreen::checkEntity()
{
    entityName_->clear();
    const int code = entity_->text().trimmed().toInt();
    if (entity_->text().trimmed().isEmpty())
        return {};
    // An unknown number is accepted: no name, and the list finds nothing.
    entityName_->setText(entityName(code));
    openList();
    return {};
}

// Shows its own message and returns an empty string, so the refusal is made by moving the focus
// and not through the field check's result. A blank upper number sends the user back to that
// field; a range such as 10 to 5 sends them to the lower one.
QString IssueScreen::checkUpperNumber()
{
    const IssueSelection s = selection();
    const QString m = checkIssueSelection(s, kind_);
    if (s.lastEmpty) {
        ui::Messages::fieldError(this, m);
        // The focus is moved after the current event, because this check runs while the focus is
        // already changing and that change would otherwise have the last word.
        rz::ui::afterCurrentEvent(num2_, [this] { num2_->setFocus(); });
        return {};
    }
    if (s.last < s.first) {
        ui::Messages::fieldError(this, m);
        rz::ui::afterCurrentEvent(num1_, [this] { num1_->setFocus(); });
        return {};
    }
    openList();
    return {};
}

// Serves both date fields. An invalid date in the field being left is refused through the returned
// message, while a wrong pair of valid dates is shown here and sends the focus to the first date.
QString IssueScreen::checkDates(ui::DateField *field)
{
    if (!field->date().isValid())
        return ui::DateField::invalidMessage();
    if (!data1_->date().isValid() || !data2_->date().isValid())
        return {};   // the other end is checked when its field is left
    // The number limits are replaced by a fixed valid pair, 0 to 1, so that a half-typed range
    // such as 10 to 5 does not get in the way of judging the dates.
    IssueSelection s = selection();
    s.lastEmpty = false;
    s.first = 0;
    s.last = 1;
    if (const QString m = checkIssueSelection(s, kind_); !m.isEmpty()) {
        ui::Messages::fieldError(this, m);
        rz::ui::afterCurrentEvent(data1_, [this] { data1_->setFocus(); });
        return {};
    }
    openList();
    return {};
}

// Reads the list again for the current limits; each change of a limit ends up here.
void IssueScreen::openList()
{
    const IssueSelection s = selection();
    // Closed before the limits are judged, so refused limits leave an empty list and not the rows
    // of an earlier selection.
    list_->close();
    if (!checkIssueSelection(s, kind_).isEmpty())
        return;   // limits refused: nothing listed
    // The query text and its parameters come from the same selection value, so they cannot
    // disagree.
    ui::reopenList(this, list_, listSql(s), listParams(s));
    ui::fitColumns(grid_);
}

// Repeats the checks on all limits because the Print button takes the focus without running the
// field checks. Returns true only when the run reports its copies as delivered.
bool IssueScreen::print()
{
    if (!ui::datesGiven(this, {data1_, data2_}))
        return false;
    const IssueSelection s = selection();
    if (const QString m = checkIssueSelection(s, kind_); !m.isEmpty()) {
        ui::Messages::fieldError(this, m);
        return false;
    }
    // Ticks are gathered in box order, the order of viaNames_, so position alone pairs a tick with
    // its copy name. The tick count is passed separately from the chosen names.
    QList<bool> ticks;
    for (QCheckBox *c : vias_)
        ticks << c->isChecked();
    const bool delivered = printRun(s, PrintCopies::chosen(viaNames_, ticks), PrintCopies::tickedCount(ticks));
    // Read again whether or not anything was delivered, since the run may have marked documents as
    // printed.
    openList();
    entity_->setFocus();
    return delivered;
}

// Returns an empty name both for an unknown party and for a database error, the latter after a
// message. The const_cast is there because the message needs a non-const parent widget while this
// lookup changes nothing in the screen.
QString IssueScreen::entityName(int code) const
{
    try {
        const auto party =
            commercial::findParty(kind_ == IssueKind::Receipts ? commercial::PartyKind::Customer : commercial::PartyKind::Supplier, code);
        if (party)
            return party->nome;
    } catch (const db::DbError &e) {
        ui::Messages::error(const_cast<IssueScreen *>(this), e.message);
    }
    return {};
}

// Runs one print job for either kind; the caller supplies how documents are selected and how the
// copies are sent. The queue belongs to the current user and the kind's table. The result is what
// send returned, or false when the batch did not start or the database failed.
bool IssueScreen::issueCopies(const QString &gaugeText, const std::function<QList<int>()> &select, const QStringList &vias,
                              const std::function<bool(const QVector<QVariantMap> &, bool)> &send)
{
    const QSqlDatabase db = db::club();
    const QString util = session::UtilActual;
    const CopyQueue table = kind_ == IssueKind::Receipts ? CopyQueue::Receipts : CopyQueue::Advices;
    bool delivered = false;
    try {
        {
            // The inner block ends the batch and its gauge before the copies are sent, so neither
            // is still open while a preview is showing. select() is called inside it, after the
            // batch is known to have started.
            ui::Batch batch(this, objectName());
            if (!batch.started())
                return false;
            PrintCopies::queue(db, util, select(), vias, table, batch.gauge(gaugeText));
        }
        // Read back because the queue tells two things: whether there is anything to send, and
        // which document numbers to mark afterwards.
        const QList<QueuedCopy> queue = PrintCopies::queued(db, util, table);
        delivered = send(kind_ == IssueKind::Receipts ? ReceiptIssue::copies(db, util, vias) : AdviceIssue::copies(db, util, vias),
                         !queue.isEmpty());
        // Printed only once the copies went to a printer or a PDF file.
        if (delivered && !queue.isEmpty()) {
            if (kind_ == IssueKind::Receipts)
                ReceiptIssue::markPrinted(db, PrintCopies::numbers(queue));
            else
                AdviceIssue::markPrinted(db, PrintCopies::numbers(queue));
        }
        // Also reached when the copies were not delivered: the queue is emptied but the documents
        // stay unmarked, so they can be printed later as a first issue.
        PrintCopies::clear(db, util, table);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        // Clearing may fail for the same cause as the run, so it has its own try; an exception
        // from here would otherwise leave the method.
        try {
            PrintCopies::clear(db, util, table);
        } catch (const db::DbError &) {
            // Left for the user's next run, which empties the queue first.
        }
        return false;
    }
    return delivered;
}

// ---- "Emissão de Recibos" -------------------------------------------------------------------

ReceiptIssueScreen::ReceiptIssueScreen(QWidget *parent)
    : IssueScreen(IssueKind::Receipts,
                  kindTexts(IssueKind::Receipts, QLatin1String(formCode), QStringLiteral("RerAre C/C - Clientes"),
                            QStringLiteral("Emissao Recibos")),
                  parent)
{
}

void ReceiptIssueScreen::setLanguage()
{
    setWindowTitle(tr("Emissão de Recibos"));
}

// Supplies the receipts' part of the shared job. The lambdas may capture locals by reference
// because issueCopies calls them before it returns. The tick count and the flag for a filled queue
// are not needed here.
bool ReceiptIssueScreen::printRun(const IssueSelection &sel, const QStringList &vias, int)
{
    const QSqlDatabase db = db::club();
    return issueCopies(
        tr("Emissão de Recibos"), [&] { return ReceiptIssue::select(db, sel); }, vias,
        [&](const QVector<QVariantMap> &copies, bool) {
            auto report = receiptCopiesReport(copies);
            // The preview's answer is what issueCopies takes as delivered, so it decides whether
            // the receipts are marked as printed.
            return deliverReport(*report, IssueOutput::Preview, this);
        });
}

} // namespace rz::treasury::accounts
