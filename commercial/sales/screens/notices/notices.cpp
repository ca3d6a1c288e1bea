/*
 * Runs the entry, alteration, closing and deletion of debit and credit notices, one at a time.
 * openDatasets reads the series and parameters and leaves the screen idle with a proposed number;
 * acceptNumber then opens the notice, and the date, customer and payment condition steps unlock
 * the next part in turn until lines can be entered. An alteration skips those steps: alterNotice
 * picks the notice and loadNotice unlocks everything together. key_ tells whether a notice is
 * open, isNew_ whether it was opened here or picked for alteration, and lineOpen_ whether a line
 * is being typed. Closing, abandoning or deleting normally ends in setIdle, which prepares the
 * next notice.
 */
#include "notices.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/rules/notes/delivery_notes.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/screens/entry/article_picture.h"
#include "commercial/sales/screens/entry/code_lookups.h"
#include "commercial/sales/screens/entry/line_grid_menu.h"
#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/sales/screens/entry/table_buttons.h"
#include "commercial/tables/screens/party_search.h"
#include "notice_picker.h"
#include "notice_print.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/formats.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

QString moneyText(double v) { return report::formatValue(v, report::Format::Money); }

// "30 N Trinta dias 5%": days, type and description, the cash discount only when there is one.
QString conditionDescription(const PaymentCondition &c)
{
    QString d = shortNumber(c.nrdias) + QLatin1Char(' ') + c.tipdoc + QLatin1Char(' ') + c.descri;
    if (c.prcdesc > 0)
        d += QLatin1Char(' ') + shortNumber(c.prcdesc) + QLatin1Char('%');
    return d;
}

// Whether the signed-in user is a supervisor (UTILIZADORES.SUPUTIL "S").
bool signedInSupervisor()
{
    return readNoteUser(db::general(), session::UtilActual).supervisor;
}

} // namespace

NoticesScreen::NoticesScreen(QWidget *parent) : KeyedNoteScreen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);

    auto *head = new QHBoxLayout;
    createHead(QStringLiteral("N/DEBITO"), QStringLiteral("4"), QStringLiteral("N/CREDITO"), QStringLiteral("5"));
    date_->setInputMask(QStringLiteral("99/99/9999;_"));
    // Each caption lit while its field has the focus: the type the screen opens on too.
    for (const auto &[caption, field] : {std::pair{tr("Tipo : "), static_cast<QWidget *>(type_)}, std::pair{tr("Doc.Nº : "), static_cast<QWidget *>(number_)},
                                        std::pair{tr("Data : "), static_cast<QWidget *>(date_)}}) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        head->addWidget(label);
        head->addWidget(field);
    }
    head->addStretch();
    v->addLayout(head);
    // The buttons that open the maintenance screens of the tables a notice names; the articles'
    // whatever the grants (its screen asks its own).
    tables_ = new TableButtons({QStringLiteral("Cli"), QStringLiteral("Cps"), QStringLiteral("Pag"), QStringLiteral("Art"), QStringLiteral("Iva")},
                               this);
    tables_->showAlways(QStringLiteral("Art"));
    tables_->afterScreen = [this](const QString &form) { tableScreenClosed(form); };
    v->addWidget(tables_);

    customerPanel_ = new QGroupBox(tr("Cliente"), this);
    auto *g = new QGridLayout(customerPanel_);
    createCustomerFields(customerPanel_);
    iseIva_ = box(customerPanel_, "Edit_IseIva", 1, 30);
    iseIva_->setToolTip(tr("Digite [S] ou [N]"));
    tipoFactura_ = box(customerPanel_, "Edit_TipoFactura", 1, 30);
    createConditionFields(customerPanel_);
    int r = 0;
    addCustomerRows(g, customerPanel_, r);
    g->addWidget(new QLabel(tr("Isento de IVA : "), customerPanel_), r, 0);
    g->addWidget(iseIva_, r, 1);
    g->addWidget(new QLabel(tr("Alienação de Activos ?  : "), customerPanel_), r, 2);
    g->addWidget(tipoFactura_, r, 3);
    // The exemption and the asset question share one grid row, so r moves on only with the last
    // label, before the condition row is added.
    g->addWidget(new QLabel(tr("(S..N)"), customerPanel_), r++, 4);
    addConditionRow(g, customerPanel_, r);
    v->addWidget(customerPanel_);

    createLinesGrid();
    lines_->setToolTip(tr("Tecla <Insert> Inserir Linha"));
    picture_ = new ArticlePicture(QStringLiteral("ImageFoto"), QSize(120, 90), this);
    auto *linesRow = new QHBoxLayout;
    linesRow->addWidget(lines_, 1);
    linesRow->addWidget(picture_, 0, Qt::AlignTop);
    v->addLayout(linesRow, 1);

    linePanel_ = new QWidget(this);
    auto *lp = new QHBoxLayout(linePanel_);
    lp->setContentsMargins(0, 0, 0, 0);
    artigo_ = box(linePanel_, "Edit_Artigo", 16, 140);
    design_ = box(linePanel_, "Edit_Design", 60);
    valor_ = box(linePanel_, "Edit_Preco", 14, 110);
    ui::setNumberEntry(valor_, 8, true);   // rounded to the invoicing decimals when the line is saved
    iva_ = box(linePanel_, "Edit_Iva", 4, 50);
    rate_ = new QLabel(linePanel_);
    rate_->setObjectName(QStringLiteral("Edit_PrcIva"));
    lp->addWidget(new QLabel(tr("Artigo :"), linePanel_));
    lp->addWidget(artigo_);
    lp->addWidget(design_, 1);
    lp->addWidget(new QLabel(tr("Valor"), linePanel_));
    lp->addWidget(valor_);
    lp->addWidget(new QLabel(tr("Iva"), linePanel_));
    lp->addWidget(iva_);
    lp->addWidget(rate_);
    insertLine_ = new QPushButton(tr("Inserir Artigo"), linePanel_);
    insertLine_->setObjectName(QStringLiteral("BotInserirLinha"));
    deleteLine_ = new QPushButton(tr("Eliminar Artigo"), linePanel_);
    deleteLine_->setObjectName(QStringLiteral("BotDeleteLinha"));
    cancelLine_ = new QPushButton(tr("Cancelar"), linePanel_);
    cancelLine_->setObjectName(QStringLiteral("BotCancLinha"));
    lp->addWidget(insertLine_);
    lp->addWidget(deleteLine_);
    lp->addWidget(cancelLine_);
    v->addWidget(linePanel_);

    auto *b = new QHBoxLayout;
    addDocumentButtons(b, tr("&Fechar"), {[this] { closeNotice(); }, [this] { alterNotice(); }, [this] { deleteNotice(); }, [this] { abandonNotice(); }});
    v->addLayout(b);

    connect(insertLine_, &QPushButton::clicked, this, &NoticesScreen::newLine);
    connect(deleteLine_, &QPushButton::clicked, this, &NoticesScreen::deleteLine);
    connect(cancelLine_, &QPushButton::clicked, this, &NoticesScreen::cancelLine);
    skipChecksOnFocus(cancelLine_);
    // The field steps run as the fields are left.
    addFieldCheck(number_, [this] {
        if (!key_)
            acceptNumber();   // shows its own refusals
        return QString();
    });
    // Enter, Tab or a click elsewhere leaves the date: a date refused keeps the focus there.
    addFieldCheck(date_, [this] {
        // The date is taken once, for a new notice whose customer panel is still locked. takeDate
        // unlocks that panel, so leaving the field afterwards does not store the date again.
        return key_ && isNew_ && !customerPanel_->isEnabled() ? takeDate() : QString();
    });
    // editingFinished also fires when a search window or message box takes the focus.
    // leftForAnotherWindow keeps the steps from running on a half-typed field then.
    connect(cliNro_, &QLineEdit::editingFinished, this, [this] { if (!leftForAnotherWindow()) acceptCustomer(); });
    connect(codPostal_, &QLineEdit::editingFinished, this, [this] { if (key_ && !leftForAnotherWindow()) acceptPostalCode(); });
    connect(cndpgt_, &QLineEdit::editingFinished, this, [this] { if (!leftForAnotherWindow()) acceptCondition(); });
    connect(artigo_, &QLineEdit::editingFinished, this, [this] { if (lineOpen_ && !leftForAnotherWindow()) acceptArticle(); });
    // The VAT code is the last field of a taxed line, so leaving it with a valid code goes
    // straight on to the save. lineOpen_ keeps it from running again once the line is saved or
    // cancelled.
    connect(iva_, &QLineEdit::editingFinished, this, [this] { if (lineOpen_ && !leftForAnotherWindow() && acceptVat()) saveLine(); });
    // The picture follows the current line while the lines have the focus.
    lines_->installEventFilter(this);
    connect(lines_, &QTableWidget::currentCellChanged, this, [this] { if (lines_->hasFocus()) showLinePicture(true); });
    // On an exempt notice the VAT field is disabled, so the value is the last field and Enter
    // there saves.
    connect(valor_, &QLineEdit::returnPressed, this, [this] { if (lineOpen_ && iseIva_->text() == QLatin1String("S")) saveLine(); });
    // A line without an article is plain text and ends at its designation, with no value or VAT to
    // ask for.
    connect(design_, &QLineEdit::returnPressed, this, [this] { if (lineOpen_ && artigo_->text().trimmed().isEmpty()) saveLine(); });
    // Insert or Enter in the lines begins a new line ("Tecla <Insert> Inserir Linha"); Enter on the
    // line's last field asks for its save again and never goes on to "Cancelar".
    for (int key : {int(Qt::Key_Insert), int(Qt::Key_Return), int(Qt::Key_Enter)})
        tables::refOnKey(lines_, key, [this] { newLine(); });
    // The lines' pop-up menu: "Inserir" and "Eliminar", each offered while its button is.
    LineGridMenu::add(lines_, {insertLine_, deleteLine_, nullptr, {}, {}, {}});
    endsOnEnter({artigo_, design_, valor_, iva_});
    addLookups();
    watchEnter();
    ui::lightCaptions(this);
    resize(860, 640);
}

NoticesScreen::~NoticesScreen() = default;

// Enter counts as handled when a step has placed the focus itself or the focus is no longer on the
// field it came from; moving on again would skip a field.
bool NoticesScreen::enterHandled(QWidget *from)
{
    return focusPlaced() || QApplication::focusWidget() != from;
}

// True while another window of this application is active, such as the message box a step has just
// opened. activeWindow() is null when the user has switched to another program, and that does not
// count as leaving.
bool NoticesScreen::leftForAnotherWindow() const
{
    const QWidget *active = QApplication::activeWindow();
    return active && active != window();
}

bool NoticesScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == lines_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        // A pop-up menu or a change of window takes the focus only for a moment, so the picture
        // stays as it is. The event itself still goes on to the base class.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            showLinePicture(e->type() == QEvent::FocusIn);
    }
    return NoteScreen::eventFilter(o, e);
}

// The article code is in column 1. Without the focus, without a current row or on a text line, the
// picture is given an empty code.
void NoticesScreen::showLinePicture(bool linesFocused)
{
    const int r = lines_->currentRow();
    const QTableWidgetItem *item = linesFocused && r >= 0 ? lines_->item(r, 1) : nullptr;
    picture_->showArticle(item ? item->text().trimmed() : QString());
}

void NoticesScreen::addLookups()
{
    // The customer: "Procura Simples" (Insert) and "Procura Alfabética" (Ctrl+Insert); the number
    // chosen is checked as the field is left.
    commercial::addPartySearches(cliNro_, commercial::PartyKind::Customer, {});
    const CodeLookups lookups(this, [this](QWidget *field) { focusTo(field); });
    lookups.postalCode(codPostal_);
    lookups.paymentCondition(cndpgt_);
    lookups.article(artigo_);
    lookups.vatCode(iva_);
}

// The parameters are read again after the customers or articles screen closes; the other table
// screens change nothing here.
void NoticesScreen::tableScreenClosed(const QString &form)
{
    if (form != QLatin1String(forms::customers) && form != QLatin1String(forms::articles))
        return;
    // Read into a local first, so a failed read or missing parameters leave params_ as it was for
    // the notice still open.
    NoticeParameters read;
    if (!attempt([&] { read = notices_->parameters(); }))
        return;
    if (!read.found) {
        ui::Messages::error(this, tr("<PARAMETROS GERAIS> INEXISTENTES"));
        // An open notice is closed first; the screen ends at once only when none is.
        if (!key_)
            closeSoon();
        return;
    }
    params_ = read;   // the invoicing decimals as the year's parameters have them now
}

void NoticesScreen::setLanguage()
{
    setWindowTitle(tr("Avisos de Lançamento S/ Vendas (Mercado Nacional)"));
}

void NoticesScreen::readGrants()
{
    tables_->readGrants();
    readNoteGrants("Avisos de Lancamento", insertLine_, cancelLine_, deleteLine_);
}

// Each missing requirement closes the screen: the user's series, the general parameters and the
// print type of the notices. A series of zero or less gets past this point and is refused by
// acceptNumber.
void NoticesScreen::openDatasets()
{
    try {
        notices_ = std::make_unique<Notices>(db::club(), session::DataTrabalho, session::UtilActual);
        const auto series = Notices::userSeries(db::general(), session::UtilActual);
        if (!series) {
            closeSoon();
            return;
        }
        serie_ = *series;
        params_ = notices_->parameters();
    } catch (const db::DbError &e) {
        failed(e.message);
        closeSoon();
        return;
    }
    if (!params_.found) {
        ui::Messages::error(this, tr("<PARAMETROS GERAIS> INEXISTENTES"));
        closeSoon();
        return;
    }
    if (params_.tipoavislanc.isEmpty()) {
        ui::Messages::error(this, tr("AINDA NAO PARAMETRIZOU O TIPO DE IMPRESSAO !!!"));
        closeSoon();
        return;
    }
    // The type comes before setIdle because the number proposed there is for tipdoc_ and serie_.
    chooseType(QStringLiteral("4"));
    setIdle();
}

// Locks everything behind the number and clears the fields. tipdoc_ is kept, so the next notice is
// proposed in the type last used.
void NoticesScreen::setIdle()
{
    forgetNote();
    lineOpen_ = false;
    number_->setEnabled(true);
    // loadNotice disables the exemption field for an alteration, so it has to be enabled again for
    // the next notice.
    iseIva_->setEnabled(true);
    customerPanel_->setEnabled(false);
    tables_->setEnabled(false);
    lines_->setEnabled(false);
    linePanel_->setEnabled(false);
    fechar_->setEnabled(false);
    for (QLineEdit *e : {cliNro_, cliNom_, morada1_, morada2_, codPostal_, sigla_, nif_, iseIva_, tipoFactura_, cndpgt_, artigo_, design_, valor_, iva_})
        e->clear();
    rate_->clear();
    picture_->clear();
    if (notices_)
        propose();
    type_->setFocus();
}

// Takes "5" as credit and anything else as debit, puts the date back to the working date and
// proposes a number of the new type. There is nothing to propose from until openDatasets has
// created notices_.
void NoticesScreen::chooseType(const QString &tipdoc)
{
    tipdoc_ = tipdoc == QLatin1String("5") ? QStringLiteral("5") : QStringLiteral("4");
    showType(tipdoc_ == QLatin1String("5"));
    date_->setText(formatData(session::DataTrabalho));
    if (notices_)
        propose();
}

// The proposal is kept beside the field because acceptNumber passes both to open, the number as
// typed and the one proposed. If the read fails, both keep their previous value.
void NoticesScreen::propose()
{
    attempt([&] {
        proposal_ = notices_->propose(tipdoc_, serie_);
        number_->setText(QString::number(proposal_));
    });
}

// Opens a new notice under the number in the field. It does nothing while a notice is already
// open, so leaving the field again has no effect.
bool NoticesScreen::acceptNumber()
{
    if (!notices_ || key_)
        return false;
    if (serie_ <= 0) {
        ui::Messages::error(this, Notices::noSeriesMessage());
        closeSoon();
        return false;
    }
    bool ok = false;
    const int typed = number_->text().trimmed().toInt(&ok);
    // A blank or incomplete date falls back to the working date. The date is provisional at this
    // point, as takeDate checks and stores the final one.
    QDate issue = QDate::fromString(date_->text(), QStringLiteral("dd/MM/yyyy"));
    if (!issue.isValid())
        issue = session::DataTrabalho;
    try {
        // A number that cannot be read goes in as 0.
        const NoticeOpenResult r = notices_->open(tipdoc_, serie_, ok ? typed : 0, proposal_, issue);
        if (r.status != NoticeOpenResult::Status::Opened) {
            ui::Messages::beep();
            if (!r.message.isEmpty())
                ui::Messages::error(this, r.message);
            // The number has been taken, so a fresh one is proposed before the focus returns to
            // the field; after other refusals the typed number stays for correction.
            if (r.status == NoticeOpenResult::Status::Taken)
                propose();
            number_->setFocus();
            return false;
        }
        key_ = r.key;
        isNew_ = true;
        // The field shows the number the notice was really opened under, taken from the returned
        // key and not from what was typed.
        number_->setText(QString::number(r.key.docnro));
    } catch (const db::DbError &e) {
        failed(e.message);
        return false;
    }
    type_->setEnabled(false);
    number_->setEnabled(false);
    date_->setFocus();
    return true;
}

// Does the same as leaving the date field, but shows the refusal itself; takeDate returns the text
// and shows nothing.
bool NoticesScreen::acceptDate()
{
    if (!key_)
        return false;
    const QString refusal = takeDate();
    if (!refusal.isEmpty()) {
        ui::Messages::fieldError(this, refusal);
        date_->setFocus();
        return false;
    }
    return true;
}

// Returns an empty text when the date was accepted. The order matters: the date is checked, then
// stored, and only then is the customer panel unlocked, so a database error, returned like a
// refusal, leaves the notice at the date step.
QString NoticesScreen::takeDate()
{
    const QDate issue = QDate::fromString(date_->text(), QStringLiteral("dd/MM/yyyy"));
    if (const QString refusal = notices_->issueDateRefusal(issue); !refusal.isEmpty())
        return refusal;
    try {
        notices_->setIssueDate(*key_, issue);
    } catch (const db::DbError &e) {
        return e.message;
    }
    date_->setEnabled(false);
    customerPanel_->setEnabled(true);
    tables_->setEnabled(true);
    showDocumentButtons(true);
    cliNro_->setFocus();
    return {};
}

void NoticesScreen::showCustomer(const NoticeCustomer &c)
{
    showCustomerFields(c);
    iseIva_->setText(c.iseiva);
    tipoFactura_->setText(c.tipoFactura.isEmpty() ? QStringLiteral("N") : c.tipoFactura);
    // These two codes have no field on the screen, so they travel as properties of the customer
    // number. customerFromFields reads them back and acceptArticle uses codprc when it looks up an
    // article.
    cliNro_->setProperty("codprc", c.codprc);
    cliNro_->setProperty("metexpedicao", c.metexpedicao);
}

// Both flags are reduced to "S" or "N" whatever was typed: " s " becomes "S", while "x" or an
// empty field becomes "N".
NoticeCustomer NoticesScreen::customerFromFields() const
{
    NoticeCustomer c;
    readCustomerFields(c);
    c.iseiva = iseIva_->text().trimmed().toUpper() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    c.tipoFactura = tipoFactura_->text().trimmed().toUpper() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    c.codprc = cliNro_->property("codprc").toString();
    c.metexpedicao = cliNro_->property("metexpedicao").toString();
    return c;
}

bool NoticesScreen::acceptCustomer()
{
    // An altered notice keeps the customer details stored with it; reading the customer again
    // would overwrite them on the screen.
    if (!key_ || !isNew_)
        return true;
    const QString typed = cliNro_->text().trimmed();
    // A customer may be typed in without a number, so an empty field goes on to the name.
    if (typed.isEmpty()) {
        cliNom_->setFocus();
        return true;
    }
    std::optional<NoticeCustomer> c;
    if (!attempt([&] { c = notices_->customer(typed.toInt()); }))
        return false;
    if (!c) {
        ui::Messages::error(this, tr("CLIENTE INEXISTENTE : ") + typed);
        cliNro_->setFocus();
        return false;
    }
    showCustomer(*c);
    cliNom_->setFocus();
    return true;
}

// An unknown code beeps and is typed again; a known one shows its locality, and a code changed
// to another locality drops the tax number's country prefix, typed again for it.
bool NoticesScreen::acceptPostalCode()
{
    // An empty code counts as unknown too, because it leaves loc null. The test is for null and
    // not for empty, so a known code whose locality is blank still passes.
    const QString cp = codPostal_->text().trimmed();
    const QString loc = cp.isEmpty() ? QString() : locality(cp);
    if (loc.isNull()) {
        ui::Messages::beep();
        codPostal_->clear();
        focusTo(codPostal_);
        return false;
    }
    if (localidade_->text() != loc)
        sigla_->clear();
    localidade_->setText(loc);
    if (cliNro_->text().trimmed().isEmpty())
        return true;   // on to the tax number's prefix
    showConditionText();
    if (isNew_)
        focusTo(iseIva_);
    return true;
}

// Only shows the description and clears it when the code is unreadable or unknown; refusing a code
// is left to acceptCondition.
void NoticesScreen::showConditionText()
{
    bool ok = false;
    const int code = cndpgt_->text().trimmed().toInt(&ok);
    std::optional<PaymentCondition> c;
    if (ok)
        attempt([&] { c = paymentCondition(db::club(), code); });
    cndpgtDesc_->setText(c ? conditionDescription(*c) : QString());
}

// Database errors are not caught here. The callers run it inside attempt, so a failed write also
// stops the step that follows it.
void NoticesScreen::writeCustomer()
{
    if (key_)
        notices_->setCustomer(*key_, customerFromFields());
}

// The gate to the lines: the asset flag and the payment condition must be valid and the customer
// stored before the lines and the close button are enabled.
bool NoticesScreen::acceptCondition()
{
    if (!key_)
        return false;
    // Insists on an explicit S or N, because customerFromFields would otherwise quietly store
    // anything else as "N".
    const QString t = tipoFactura_->text().trimmed().toUpper();
    if (t != QLatin1String("S") && t != QLatin1String("N")) {
        ui::Messages::error(this, tr("Indique se o documento se refere a Venda ou Devolução de Activos do Imobilizado ..."));
        tipoFactura_->setFocus();
        return false;
    }
    bool ok = false;
    const int code = cndpgt_->text().trimmed().toInt(&ok);
    std::optional<PaymentCondition> c;
    // A code that is not a number is treated like an unknown one: a beep, and the field is cleared
    // to be typed again.
    if (!attempt([&] { c = ok ? paymentCondition(db::club(), code) : std::nullopt; }))
        return false;
    if (!c) {
        ui::Messages::beep();
        cndpgt_->clear();
        cndpgt_->setFocus();
        return false;
    }
    cndpgtDesc_->setText(conditionDescription(*c));
    if (!attempt([&] { writeCustomer(); }))
        return false;
    lines_->setEnabled(true);
    linePanel_->setEnabled(true);
    fechar_->setEnabled(true);
    showLines();
    lines_->setFocus();
    return true;
}

void NoticesScreen::showLines()
{
    lines_->clear();
    lines_->setColumnCount(5);
    lines_->setHorizontalHeaderLabels({tr("Lin"), tr("Artigo Nº"), tr("Designação"), tr("Valor"), tr("%Iva")});
    QList<NoticeLine> ls;
    if (key_) {
        attempt([&] { ls = notices_->lines(*key_); });
    }
    lines_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        const NoticeLine &l = ls[r];
        // Records of type "O" are text lines, so value and VAT rate are left blank instead of
        // showing zeros.
        const bool text = l.tiporeg == QLatin1String("O");
        lines_->setItem(r, 0, new QTableWidgetItem(QString::number(l.detail)));
        lines_->setItem(r, 1, new QTableWidgetItem(l.artigo));
        lines_->setItem(r, 2, new QTableWidgetItem(l.designacao));
        lines_->setItem(r, 3, new QTableWidgetItem(text ? QString() : moneyText(l.valor.toDouble())));
        lines_->setItem(r, 4, new QTableWidgetItem(text ? QString() : formatNumber(l.prciva)));
        // The stored line number stays with the row for deleteLine, which must not rely on the
        // row's position.
        lines_->item(r, 0)->setData(Qt::UserRole, l.detail);
    }
    // The last line becomes the current one, so a line just added at the end is in view.
    if (!ls.isEmpty())
        lines_->setCurrentCell(int(ls.size()) - 1, 0);
    ui::fitColumns(lines_);
}

void NoticesScreen::newLine()
{
    if (!key_ || !mayInsert_)
        return;
    if (lineOpen_) {   // a line being typed is never cleared for a new one
        artigo_->setFocus();
        return;
    }
    lineOpen_ = true;
    for (QLineEdit *e : {artigo_, design_, valor_, iva_})
        e->clear();
    rate_->clear();
    // An exempt notice has no VAT on its lines. With the field disabled, the value becomes the
    // last field of the line.
    iva_->setEnabled(iseIva_->text() != QLatin1String("S"));
    artigo_->setFocus();
}

bool NoticesScreen::acceptArticle()
{
    const QString code = artigo_->text().trimmed();
    // No article means a text line, so the focus goes to the designation without any lookup.
    if (code.isEmpty()) {
        design_->setFocus();
        return true;
    }
    const bool exempt = iseIva_->text().trimmed().toUpper() == QLatin1String("S");
    std::optional<NoticeArticle> a;
    // The customer's codprc and the exemption go into the lookup, so the customer must be on the
    // screen before articles are entered.
    if (!attempt([&] { a = notices_->article(code, cliNro_->property("codprc").toString(), exempt); }))
        return false;
    if (!a) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("ARTIGO INEXISTENTE ..."));
        artigo_->setFocus();
        return false;
    }
    design_->setText(a->designacao);
    // The unit has no field in the line panel, so it is kept as a property of the designation
    // until saveLine reads it.
    design_->setProperty("unvend", a->unvend);
    picture_->showArticle(code);
    valor_->setText(formatValor(a->valor, params_.prcDecimais));
    iva_->setText(exempt ? QString() : QString::number(a->codiva));
    rate_->setText(exempt ? QString() : formatNumber(a->prciva));
    iva_->setEnabled(!exempt);
    design_->setFocus();
    return true;
}

// Besides checking the code, this refreshes rate_, and saveLine takes the rate of the line from
// that label.
bool NoticesScreen::acceptVat()
{
    bool ok = false;
    const int code = iva_->text().trimmed().toInt(&ok);
    std::optional<double> rate;
    if (!attempt([&] { rate = ok ? notices_->vatRate(code) : std::nullopt; }))
        return false;
    if (!rate) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("Taxa de I.V.A., Inválida ..."));
        iva_->setFocus();
        return false;
    }
    rate_->setText(formatNumber(*rate));
    return true;
}

// Checks the typed line, asks for confirmation and stores it. Any refusal leaves lineOpen_ set and
// the fields as typed, so the line can be corrected and saved again.
bool NoticesScreen::saveLine()
{
    if (!key_ || !lineOpen_)
        return false;
    NoticeLine l;
    l.artigo = artigo_->text().trimmed();
    l.designacao = design_->text();
    l.unvend = design_->property("unvend").toString();
    // A line without an article is saved as text, so value and VAT are neither checked nor filled
    // in.
    const bool text = l.artigo.isEmpty();
    if (!text) {
        // An empty price reads as 0.
        const std::optional<Money8> value = valor_->text().trimmed().isEmpty() ? std::optional<Money8>(Money8()) : ui::moneyOf(valor_->text());
        // Two refusals share this branch: a value that cannot be read has no content and gets the
        // general message, while a readable one outside the limits gets the range message.
        if (!value || !valorInRange(*value)) {
            ui::Messages::error(this, value ? valorRangeMessage() : tr("Valor Inválido ..."));
            valor_->setFocus();
            return false;
        }
        l.valor = notices_->roundPrice(*value);
        const bool exempt = iseIva_->text().trimmed().toUpper() == QLatin1String("S");
        // Enter can ask for the save without the VAT step having run on the present code, so it is
        // checked again here. That also brings rate_ up to date before it is parsed below.
        if (!exempt && !acceptVat())
            return false;
        l.codiva = exempt ? 0 : iva_->text().trimmed().toInt();
        l.prciva = exempt ? 0 : parseNumber(rate_->text(), nullptr);
    }
    if (!LineSaveQuestion::confirm(this)) {
        // The line stays as typed, the focus on its last field, where Enter asks again.
        (iva_->isEnabled() ? iva_ : valor_)->setFocus();
        return false;
    }
    // The customer fields are written together with the line, so changes made since the condition
    // step are not lost. If that write fails, the line is not added.
    if (!attempt([&] {
            writeCustomer();
            notices_->addLine(*key_, l);
        }))
        return false;
    // Cleared before the focus moves to the grid, so the field handlers that test lineOpen_ do not
    // run on a line already saved.
    lineOpen_ = false;
    // Once a line has been added the notice can no longer be abandoned or deleted directly.
    // deleteLine enables deletion again when the total is back to zero.
    cancel_->setEnabled(false);
    delete_->setEnabled(false);
    showLines();
    lines_->setFocus();
    return true;
}

void NoticesScreen::cancelLine()
{
    // Cleared first, so moving the focus away does not check or save the fields being emptied.
    lineOpen_ = false;
    for (QLineEdit *e : {artigo_, design_, valor_, iva_})
        e->clear();
    rate_->clear();
    lines_->setFocus();
}

bool NoticesScreen::deleteLine()
{
    if (!key_ || lines_->currentRow() < 0 || !mayDelete_)
        return false;
    // The line is deleted by its stored number, which need not match its row in the grid.
    const int detail = lines_->item(lines_->currentRow(), 0)->data(Qt::UserRole).toInt();
    if (!ui::Messages::ask(this, tr("ELIMINAR LINHA DO DOCUMENTO !!! Confirma ?"), ui::Messages::Enter::No))
        return false;
    if (!attempt([&] {
            notices_->deleteLine(*key_, detail);
            const auto h = notices_->header(*key_);
            // Back to a zero total, the notice may be deleted again.
            delete_->setEnabled(mayDelete_ && h && h->valtot.rounded(Rounding::cents()).isZero());
        }))
        return false;
    showLines();
    return true;
}

bool NoticesScreen::closeNotice()
{
    if (!key_)
        return false;
    NoticeCloseResult r;
    if (!attempt([&] {
            // The customer is written first, so the notice is closed with the details now on the
            // screen.
            writeCustomer();
            // The authorising user belongs to an alteration; a new notice passes an empty text.
            r = notices_->close(*key_, isNew_ ? QString() : authorisedBy_);
        }))
        return false;
    // A notice with a zero total is not closed. key_ stays set and the focus goes to the lines, so
    // lines can still be added.
    if (r.status == NoticeCloseResult::Status::ZeroTotal) {
        ui::Messages::beep();
        ui::Messages::beep();
        ui::Messages::error(this, r.message);
        lines_->setFocus();
        return false;
    }
    // The key is copied because key_ is emptied before printing, which still needs to know the
    // notice.
    const NoticeKey closed = *key_;
    key_.reset();
    if (r.status == NoticeCloseResult::Status::NoParameters)
        return true;
    // A message that comes with a completed close is only shown; the notice is still printed
    // afterwards.
    if (!r.message.isEmpty())
        ui::Messages::error(this, r.message);
    printNotice(this, closed);
    setIdle();
    return true;
}

void NoticesScreen::abandonNotice()
{
    if (!key_)
        return;
    if (!attempt([&] {
            writeCustomer();
            notices_->abandon(*key_);
        }))
        return;
    setIdle();
}

// Asks before deleting, with No as the answer to Enter. A refusal from remove leaves the notice
// open on the screen.
bool NoticesScreen::deleteNotice()
{
    if (!key_)
        return false;
    if (!ui::Messages::ask(this, tr("ELIMINAR DOCUMENTO !!! Confirma ?"), ui::Messages::Enter::No))
        return false;
    std::optional<NoticeHeader> h;
    if (!attempt([&] { h = notices_->header(*key_); }))
        return false;
    // An altered notice marked "S" in actcob needs a second confirmation, because the question
    // tells the user it has already been posted to the treasury. New notices skip it.
    if (!isNew_ && h && h->actcob == QLatin1String("S") &&
        !ui::Messages::ask(this, tr("ESTE DOCUMENTO JÁ FOI ACTUALIZADO NA TESOURARIA !!! Confirma Eliminação ?"), ui::Messages::Enter::No))
        return false;
    QString refusal;
    if (!attempt([&] { refusal = notices_->remove(*key_); }))
        return false;
    if (!refusal.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, refusal);
        return false;
    }
    setIdle();
    return true;
}

bool NoticesScreen::alterNotice()
{
    // A notice already open has to be closed, abandoned or deleted before another can be picked.
    if (key_ || !notices_)
        return false;
    const auto a = pickForAlteration(*notices_, serie_, tipdoc_, signedInSupervisor);
    if (!a.key) {
        // "Sair" leaves the picker only: back to a new notice.
        if (a.pickerLeft)
            setIdle();
        return false;
    }
    key_ = a.key;
    isNew_ = false;
    // Kept until the close, where it is passed on as the authorisation of the alteration.
    authorisedBy_ = a.authorisedBy;
    loadNotice();
    return true;
}

// Fills the screen from the stored notice and unlocks customer and lines together, as its number,
// date and condition are already recorded. If the header is no longer there, the screen goes back
// to idle.
void NoticesScreen::loadNotice()
{
    const auto h = notices_->header(*key_);
    if (!h) {
        setIdle();
        return;
    }
    // The user may have switched between debit and credit in the picker, so the type comes from
    // the picked key.
    tipdoc_ = key_->tipdoc;
    showAlteredHead(tipdoc_ == QLatin1String("5"), key_->docnro, h->datemi);
    showCustomer(h->customer);
    number_->setEnabled(false);
    customerPanel_->setEnabled(true);
    tables_->setEnabled(true);
    // The exemption cannot be changed in an alteration, so new lines follow the same VAT treatment
    // as the stored notice.
    iseIva_->setEnabled(false);
    lines_->setEnabled(true);
    linePanel_->setEnabled(true);
    fechar_->setEnabled(true);
    showLines();
    morada1_->setFocus();
}

} // namespace rz::commercial::sales
