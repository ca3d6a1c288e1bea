/*
 * Runs the window for one fee table, joining fees or dues, with the kind fixed at construction.
 * loadRow() spreads the stored row over the header fields and the pages, and rowValues() gathers
 * it back into one map. Saving, closing and generating the schedule all pass rowFieldsValid()
 * before anything is written. mayChange_, set by readGrants(), decides whether the fields can be
 * edited and saved, and closeApproved_ remembers that closing was already agreed. Pages keep their
 * own fields and datasets, while this class decides when they open, load and close.
 */
#include "fees_screen.h"

#include "fee_instalments_page.h"
#include "fee_penalties_page.h"
#include "fee_reductions_page.h"
#include "history_page.h"
#include "write_or_show.h"
#include "fees_screen_parts.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/amounts.h"
#include "platform/core/formats.h"
#include "platform/core/i18n.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/fields.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/form_codes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>


namespace rz::members {

using namespace feeparts;

FeesScreen::FeesScreen(FeeKind kind, QWidget *parent) : Screen(parent), table_(kind)
{
    setObjectName(QString::fromLatin1(kind == FeeKind::Joias ? forms::joiningFees : forms::dues));
    buildUi();
}

FeesScreen::~FeesScreen() = default;

void FeesScreen::setLanguage()
{
    setWindowTitle(kind() == FeeKind::Joias ? tr("Jóias") : tr("Quotas"));
}

// Reads one grant and spreads it over the whole window: printing, saving and the pages' own
// controls. It runs on widgets that buildUi() has already created.
void FeesScreen::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("Tabelas"),
                                                   kind() == FeeKind::Joias ? QStringLiteral("Joias") : QStringLiteral("Quotas"));
    instalments_->applyGrant(g);
    botPrint_->setVisible(g.imprimir);
    botGravar_->setVisible(g.inserir);
    // Without the right to save, the row is shown read-only and closing offers no save.
    mayChange_ = g.inserir;
    // The grace days field exists only for dues, so the list may contain a null pointer.
    for (QLineEdit *e : {editValor_, editAdmi_})
        if (e)
            e->setReadOnly(!mayChange_);
    penalties_->setMayChange(mayChange_);
    if (botSocios_)
        botSocios_->setVisible(g.inserir);
    history_->setPrintAllowed(g.imprimir);
    reductions_->applyGrants(mayChange_);
}

void FeesScreen::openDatasets()
{
    // An approval left from an earlier closing would let canClose() return at once, without checks
    // or a question.
    closeApproved_ = false;
    nbMaster_->setCurrentIndex(0);
    // The three steps share one handler: the first failure is shown and the rest are skipped, but
    // the window still goes to its starting page below.
    try {
        loadRow();
        instalments_->reopen();
        reductions_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    instalments_->setEditing(false);
    nb_->setCurrentIndex(0);
    // Called directly because QTabWidget emits currentChanged only when the index changes; if page
    // 0 was already current, the total would not be worked out.
    enterPage(0);
    focusLater(editValor_);
}

void FeesScreen::enableEvents()
{
    Screen::enableEvents();
    instalments_->addChecks();
    penalties_->addChecks();
    auto wholeCheck = [this](QLineEdit *e) {
        // An empty field is accepted here, since only a typed number has to be valid.
        addFieldCheck(e, [e]() -> QString {
            if (!e->text().trimmed().isEmpty() && !feecheck::days(e->text()))
                return tr("Número inválido ... <Enter>");
            return {};
        });
    };
    if (editAdmi_)
        wholeCheck(editAdmi_);
    addFieldCheck(editValor_, [this]() -> QString {
        const std::optional<Money8> v = parseMoney(editValor_->text());
        // Text that is not an amount and an amount below zero get the same message, as in
        // rowFieldsValid().
        if (!v || *v < Money8())
            return tr("Valor inválido ... <Enter>");
        return {};
    });
}

void FeesScreen::closeDatasets()
{
    history_->leave();
    instalments_->close();
    reductions_->close();
}

void FeesScreen::reactivated()
{
    // A window used again must go through the closing checks afresh.
    closeApproved_ = false;
}

// Sets the focus once the current event has been handled, so that the event itself does not move
// it away again. Nothing is scheduled when keepsClick() holds for the widget.
void FeesScreen::focusLater(QWidget *w)
{
    if (keepsClick(w))
        return;
    rz::ui::afterCurrentEvent(w, [w] { w->setFocus(); });
}

// Builds the header, the two outer tabs and the three inner pages. Widgets for dues only remain
// null for joining fees, which is why other methods test editAdmi_ and botSocios_ before using
// them.
void FeesScreen::buildUi()
{
    const bool joias = kind() == FeeKind::Joias;
    auto *lay = new QVBoxLayout(this);

    // Header: the fee value (and, for dues, the grace days after a due date).
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(joias ? tr("Valor Jóia : ") : tr("Valor Quota : ")));
    editValor_ = new QLineEdit;
    editValor_->setObjectName(joias ? QStringLiteral("Edit_JoiaValor") : QStringLiteral("Edit_QuotaValor"));
    editValor_->setMaximumWidth(120);
    editValor_->setAlignment(Qt::AlignRight);
    ui::setNumberEntry(editValor_, 2, true);   // a negative one is refused by its check, with a message
    head->addWidget(editValor_);
    if (!joias) {
        head->addSpacing(20);
        head->addWidget(new QLabel(tr("Admissão, fora de Período de Vencimento : ")));
        editAdmi_ = new QLineEdit;
        editAdmi_->setObjectName(QStringLiteral("Edit_AdmiAfterVenc"));
        editAdmi_->setMaximumWidth(60);
        editAdmi_->setAlignment(Qt::AlignRight);
        head->addWidget(editAdmi_);
        head->addWidget(new QLabel(tr("Nº de Dias")));
    }
    head->addStretch();
    lay->addLayout(head);

    nbMaster_ = new QTabWidget;
    nbMaster_->setObjectName(QStringLiteral("NBMaster"));
    lay->addWidget(nbMaster_, 1);

    auto *main = new QWidget;
    auto *mainLay = new QVBoxLayout(main);
    auto *buttons = new QHBoxLayout;
    botPrint_ = new QPushButton(tr("&Imprimir"));
    botPrint_->setObjectName(QStringLiteral("BotPrint"));
    botGravar_ = new QPushButton(tr("&Gravar"));
    botGravar_->setObjectName(QStringLiteral("BotGravar"));
    bitTerminar_ = new QPushButton(tr("Terminar"));
    bitTerminar_->setObjectName(QStringLiteral("BitTerminar"));
    // Leaving needs no field check on the way to this button, because canClose() checks the fields
    // again itself.
    Screen::skipChecksOnFocus(bitTerminar_);
    buttons->addWidget(botPrint_);
    buttons->addWidget(botGravar_);
    if (!joias) {
        botSocios_ = new QPushButton(tr("&Sócios"));
        botSocios_->setObjectName(QStringLiteral("BotSocios"));
        botSocios_->setToolTip(tr("Atribuir Quota a Sócios"));
        buttons->addWidget(botSocios_);
        connect(botSocios_, &QPushButton::clicked, this, &FeesScreen::generateSchedule);
    }
    buttons->addStretch();
    buttons->addWidget(bitTerminar_);
    mainLay->addLayout(buttons);
    connect(botPrint_, &QPushButton::clicked, this, &FeesScreen::printTable);
    connect(botGravar_, &QPushButton::clicked, this, [this] { save(); });
    connect(bitTerminar_, &QPushButton::clicked, this, &QDialog::reject);

    nb_ = new QTabWidget;
    nb_->setObjectName(QStringLiteral("NB"));
    mainLay->addWidget(nb_, 1);
    nbMaster_->addTab(main, joias ? tr("Joias") : tr("Quotas"));

    // "Pagamento": the instalments; "Penalidades": the penalty, the allowed delay and the
    // periodicity; "Reduções/Isenções": the admission modes and categories that reduce the fee.
    instalments_ = new FeeInstalmentsPage(this, table_);
    // The order of these tabs is relied on elsewhere: enterPage() takes 0 as the instalments and 2
    // as the reductions, and rowFieldsValid() selects 1 for the penalties.
    nb_->addTab(instalments_, tr("Pagamento"));
    penalties_ = new FeePenaltiesPage(this);
    nb_->addTab(penalties_, tr("Penalidades"));
    reductions_ = new FeeReductionsPage(this, kind());
    nb_->addTab(reductions_, tr("Reduções/Isenções"));
    // Connected only after the tabs are added: the first tab added becomes current and emits this
    // signal, which would otherwise call enterPage() during construction.
    connect(nb_, &QTabWidget::currentChanged, this, &FeesScreen::enterPage);

    // ---- "Histórico de Alterações" ----
    history_ = new HistoryPage(feeHistory(kind()), 1, joias ? QLatin1String(forms::joiningFeeJustification) : QLatin1String(forms::duesJustification),
                               joias ? tr("Histórico de alterações de Jóias") : tr("Histórico de alterações de Quotas"));
    nbMaster_->addTab(history_, tr("Histórico de Alterações"));
    connect(nbMaster_, &QTabWidget::currentChanged, this, [this](int i) {
        // The fee value sits above the outer tabs and stays visible beside the history, so it is
        // disabled there and enabled again on the main tab.
        editValor_->setEnabled(i == 0);
        if (i == 1)
            history_->enter();
        else
            history_->leave();
    });
    // After the history has been printed, the window returns to the instalments page.
    connect(history_, &HistoryPage::printed, this, [this] {
        nbMaster_->setCurrentIndex(0);
        nb_->setCurrentIndex(0);
    });
    resize(760, 520);
}

void FeesScreen::enterPage(int page)
{
    // The total is cleared on every page change, and only page 0 works it out again.
    instalments_->clearTotal();
    if (page == 0)
        instalments_->recomputeTotal();
    else if (page == 2)
        reductions_->enter();
}

void FeesScreen::loadRow()
{
    // Database errors are left to the caller: openDatasets() shows them, and save() runs this
    // inside writeOrShow().
    const QVariantMap row = table_.loadOrCreate(db::club());
    const FeeTables &t = table_.tables();
    // The value's column name comes from the table description, because it differs between joining
    // fees and dues.
    editValor_->setText(amountText(row.value(t.valueColumn)));
    if (editAdmi_)
        editAdmi_->setText(wholeText(row.value(QStringLiteral("QUOTA_DIASPAG_APOSVENC"))));
    penalties_->load(row);
    reductions_->load(row);
}

// Collects the typed values under their column names. The same map is compared by differs() and
// written by saveTable(), so a column added here takes part in both. Columns for dues only are
// left out for joining fees.
QVariantMap FeesScreen::rowValues() const
{
    const FeeTables &t = table_.tables();
    QVariantMap m{{t.valueColumn, editValor_->text()}};
    penalties_->fill(m);
    if (editAdmi_)
        m.insert(QStringLiteral("QUOTA_DIASPAG_APOSVENC"), editAdmi_->text());
    reductions_->fill(m);
    return m;
}

// Stops at the first refused field, brings its page to the front, shows the message and sends the
// focus there. It returns true only when the header fields and the penalties page are all
// accepted.
bool FeesScreen::rowFieldsValid()
{
    // What the field checks refuse is not saved either (a value typed and then saved with the
    // mouse, or by closing, has not always been through its check): the fee's fields first, then
    // the penalties' page.
    const struct {
        QLineEdit *edit;
        QString message;
    } bad[] = {
        {editValor_, notNegative(editValor_->text()) ? QString() : tr("Valor inválido ... <Enter>")},
        {editAdmi_,
         (!editAdmi_ || editAdmi_->text().trimmed().isEmpty() || feecheck::days(editAdmi_->text()))
             ? QString() : tr("Número inválido ... <Enter>")},
    };
    for (const auto &b : bad) {
        if (b.message.isEmpty())
            continue;
        // The main tab must be selected first: the fee value is disabled while the history is
        // shown, and a disabled field cannot take the focus.
        nbMaster_->setCurrentIndex(0);
        ui::Messages::fieldError(this, b.message);
        focusLater(b.edit);
        return false;
    }
    QString message;
    // The page supplies the field and the message but not the navigation, since the tabs belong to
    // this window.
    if (QWidget *refused = penalties_->refusedField(&message)) {
        nbMaster_->setCurrentIndex(0);
        nb_->setCurrentIndex(1);
        ui::Messages::fieldError(this, message);
        focusLater(refused);
        return false;
    }
    return true;
}

// Returns true only when the row was written and read back. A missing right, a refused field, a
// declined question and a failed write all give false, which generateSchedule() takes as a reason
// to stop.
bool FeesScreen::save()
{
    if (!mayChange_)
        return false;
    if (!rowFieldsValid())
        return false;
    const int l = session::LinguaActiva;
    if (!ui::Messages::ask(this, i18n::pick(l, QStringLiteral("Gravação !!! Confirma ?"), QStringLiteral("Record !!! Ok ?"),
                                            QStringLiteral("Grava !!! Confirma ?"))))
        return false;
    if (!writeOrShow(this, [this] {
            saveTable();
            // Reading the row back makes the fields show what is stored, not merely what was
            // typed.
            loadRow();
        }))
        return false;
    // The history is read again only while it is on show; otherwise selecting its tab calls
    // enter().
    if (nbMaster_->currentIndex() == 1)
        history_->reopen();
    return true;
}

// Writes the gathered values together with the user, the working date and the clock time. It
// neither asks nor checks, so callers must do both first; errors pass through to their
// writeOrShow().
void FeesScreen::saveTable()
{
    table_.save(db::club(), rowValues(), session::UtilActual, session::DataTrabalho, QDateTime::currentDateTime());
}

// Decides whether the window may close, in a fixed order: drop an unfinished instalment, check the
// total, check the fields, then offer to save. Returning false keeps the window open.
bool FeesScreen::canClose()
{
    if (closeApproved_)
        return true;
    // An instalment still being typed is abandoned before the total is taken, so only written
    // instalments count.
    if (instalments_->editing())
        instalments_->cancelInstalment();
    // Only a user who may enter instalments can be held to make them 100%: anyone else could
    // never leave the screen.
    if (kind() == FeeKind::Joias && mayChange_) {
        // The total is worked out again here because it is cleared whenever another page is shown.
        instalments_->recomputeTotal();
        if (!FeeTable::totalIsComplete(instalments_->total())) {
            // The same Portuguese text in every language.
            ui::Messages::beep();
            ui::Messages::error(this, QStringLiteral("Prestações têm de ser 100% ..."));
            nbMaster_->setCurrentIndex(0);
            nb_->setCurrentIndex(0);
            return false;
        }
    }
    if (mayChange_ && !rowFieldsValid())
        return false;
    const int l = session::LinguaActiva;
    // Nothing is asked when the fields hold what is stored.
    bool changed = true;
    try {
        // Without the right to save, the comparison is not even run, and changed becomes false.
        changed = mayChange_ && table_.differs(db::club(), rowValues());
    } catch (const db::DbError &) {
        changed = mayChange_;   // asked, and the save shows what failed
    }
    // Answering no discards the changes and still lets the window close; only a failed write keeps
    // it open.
    if (changed
        && ui::Messages::ask(this, i18n::pick(l, QStringLiteral("Gravação !!! Confirma ?"), QStringLiteral("Record !!! Ok ?"),
                                              QStringLiteral("Grava !!! Confirma ?")))) {
        // Nothing typed is lost: the screen stays open.
        if (!writeOrShow(this, [this] { saveTable(); }))
            return false;
    }
    // Further calls during the same closing return at once, so the question is not repeated, until
    // openDatasets() or reactivated() clears the flag.
    closeApproved_ = true;
    return true;
}

void FeesScreen::generateSchedule()
{
    // The schedule is made from the table as saved and checked: values typed and not yet saved
    // are checked and saved first (the save is asked), and a refused value never reaches it.
    if (!rowFieldsValid())
        return;
    try {
        // The order matters: save() and its question are reached only when something differs.
        // Declining the save or failing to write stops the generation.
        if (table_.differs(db::club(), rowValues()) && !save())
            return;
        // The parameters are taken from the stored row, not from the fields, so the schedule
        // matches what was saved.
        const QVariantMap row = table_.loadOrCreate(db::club());
        DuesParams p;
        p.quotaValor = db::money4(row.value(QStringLiteral("QUOTA_VALOR")));
        p.diasPagAposVenc = row.value(QStringLiteral("QUOTA_DIASPAG_APOSVENC")).toInt();
        p.percSuspensao = row.value(QStringLiteral("PERC_SUSPENSAO")).toInt();
        const DuesSchedule::Result r = DuesSchedule::generate(db::club(), session::AnoTrabalho, p);
        // A refusal by the generator arrives as a result with its own text, while database
        // failures arrive as exceptions and are caught below.
        if (!r.ok) {
            ui::Messages::error(this, r.error);
            return;
        }
        QString text = tr("Quotas de %1 atribuídas aos sócios: %2 prestações geradas (%3 pendentes substituídas).")
                           .arg(session::AnoTrabalho)
                           .arg(r.inserted)
                           .arg(r.deleted);
        if (r.noInstalments)
            text += QStringLiteral("\n\n") + tr("A tabela de quotas não tem prestações.");
        if (!r.skipped.isEmpty()) {
            // The members left without dues, by name and cause, so that their records can be put right.
            constexpr int kListed = 15;
            // Keeps the message box to a readable size: with 20 members skipped, 15 are named and
            // the last line says 5 more; with exactly 15 there is no such line.
            text += QStringLiteral("\n\n") + tr("Sócios sem quotas geradas:");
            for (int i = 0; i < r.skipped.size() && i < kListed; ++i) {
                const DuesSchedule::Skipped &m = r.skipped.at(i);
                // The name and the reason are passed in one arg() call, so that a percent sign and
                // digit inside a name are not taken as the place for the reason.
                text += QStringLiteral("\n%1 %2: %3").arg(m.socio).arg(m.nome, m.reason);
            }
            if (r.skipped.size() > kListed)
                text += QStringLiteral("\n") + tr("... e mais %1 sócios.").arg(r.skipped.size() - kListed);
        }
        // A warning is used whenever something was left out, even if other instalments were
        // generated.
        if (r.noInstalments || !r.skipped.isEmpty())
            ui::Messages::warning(this, text);
        else
            ui::Messages::info(this, text);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// Lays out the printed table: the header values and flags at the top, then one line for each
// instalment. It throws on database errors, which printTable() shows.
std::unique_ptr<report::Report> FeesScreen::buildReport()
{
    using namespace report;
    const bool joias = kind() == FeeKind::Joias;
    const QString title = joias ? tr("Tabela de Jóias") : tr("Tabela de Quotas");
    auto r = std::make_unique<Report>(title);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(15, 10, 15, 10);
    // The report prints the stored row and instalments, so values typed but not yet saved do not
    // appear in it.
    const QVariantMap row = table_.loadOrCreate(db::club());
    r->setSource(RowsSource::fromMaps(table_.instalmentRows(db::club())));

    Band &ph = r->pageHeader(10);
    ph.label({0, 0, 180, 8}, title).size(13).bold().center();

    auto flag = [&row](const char *c) { return row.value(QLatin1String(c)).toString(); };
    // An empty column converts to 0 and is printed as a formatted zero, not as a blank.
    auto num = [&row](const char *c) { return formatValor(row.value(QLatin1String(c)).toDouble()); };
    Band &tb = r->titleBand(joias ? 68 : 74);
    // y runs down the left column and py, further on, down the right one; both are offsets within
    // this band.
    double y = 2;
    tb.label({0, y, 50, 5}, joias ? tr("Valor da Jóia : ") : tr("Valor da Quota : ")).bold();
    tb.label({50, y, 30, 5}, formatValor(row.value(table_.tables().valueColumn).toDouble())).right();
    y += 8;
    tb.label({0, y, 80, 5}, tr("Penalidades")).bold();
    y += 6;
    const struct {
        QString caption, value;
    } pens[] = {{tr("Valor : "), num("PEN_VALOR")},
                {tr("% : "), num("PEN_PERC")},
                {tr("Atraso permitido : "), flag("ATRS_SN")},
                {tr("Nº dias atraso : "), wholeText(row.value(QStringLiteral("ATRS_DIAS")))}};
    for (const auto &p : pens) {
        tb.label({5, y, 45, 5}, p.caption);
        tb.label({50, y, 30, 5}, p.value).right();
        y += 5;
    }
    // The periodicity starts level with the penalties heading, at 10, and fills the right half of
    // the page.
    double py = 10;
    tb.label({100, py, 80, 5}, tr("Periodicidade")).bold();
    py += 6;
    const struct {
        QString caption;
        const char *col;
    } pers[] = {{tr("Única : "), "PER_UNICA"},         {tr("mensal : "), "PER_MENSAL"},
                {tr("BiMensal : "), "PER_BIMENSAL"},   {tr("Quadrimestral : "), "PER_QUADRIMESTRAL"},
                {tr("Semestral : "), "PER_SEMESTRAL"}, {tr("Anual : "), "PER_ANUAL"},
                {tr("Outra : "), "PER_OUTRA"}};
    for (const auto &p : pers) {
        tb.label({105, py, 40, 5}, p.caption);
        tb.label({145, py, 10, 5}, flag(p.col)).center();
        py += 5;
    }
    tb.label({105, py, 40, 5}, tr("Dias : "));
    tb.label({145, py, 10, 5}, wholeText(row.value(QStringLiteral("PER_OUTRADIAS")))).center();
    // Continues below the longer column. The left one ends at 36 and the right one at 51 + 5 = 56,
    // so the next line starts at 59. Adding a line to either list moves everything after it.
    y = qMax(y, py + 5) + 3;
    if (!joias) {
        tb.label({0, y, 80, 5}, tr("Admissão, nº dias após Vencimento : ")).bold();
        tb.label({80, y, 20, 5}, wholeText(row.value(QStringLiteral("QUOTA_DIASPAG_APOSVENC")))).right();
        y += 7;
    }
    tb.label({0, y, 80, 5}, tr("Forma de Pagamento")).bold();
    y += 6;
    tb.label({5, y, 30, 5}, tr("Prestação Nº")).bold();
    tb.label({40, y, 35, 5}, joias ? tr("% a liquidar") : tr("Emissão")).bold().right();
    tb.label({80, y, 35, 5}, joias ? tr("Nº de Dias") : tr("Vencimento")).bold().right();
    tb.hline(y + 5.5, 0, 120);

    // The fields repeat the left edges and widths of the headings above (5, 40 and 80), so a
    // column has to be moved in both places.
    Band &d = r->detail(5);
    d.field({5, 0, 30, 5}, QStringLiteral("PREST_NRO"), Format::Integer);
    if (joias) {
        d.field({40, 0, 35, 5}, QStringLiteral("PREST_PERC"), Format::Money).right();
        d.field({80, 0, 35, 5}, QStringLiteral("PREST_DIAS"), Format::Integer).right();
    } else {
        d.field({40, 0, 35, 5}, QStringLiteral("PREST_EMIS_DIAMES")).right();
        d.field({80, 0, 35, 5}, QStringLiteral("PREST_VENC_DIAMES")).right();
    }
    addStandardFooter(*r);
    return r;
}

void FeesScreen::printTable()
{
    try {
        // The report is a temporary that is destroyed at the end of this statement, so nothing may
        // go on using it after preview() returns.
        buildReport()->preview(this);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

// A parent given here owns the window, as usual in Qt; without one, the caller must delete it.
FeesScreen *createJoiningFeesScreen(QWidget *parent)
{
    return new FeesScreen(FeeKind::Joias, parent);
}

FeesScreen *createDuesScreen(QWidget *parent)
{
    return new FeesScreen(FeeKind::Quotas, parent);
}

} // namespace rz::members
