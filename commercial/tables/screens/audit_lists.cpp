/*
 * Lets the user list the customers or suppliers opened or altered within a number range and a date
 * range, and export the list to a spreadsheet. The constructor builds the widgets, three datasets
 * and their grids, and openDatasets() fills in the starting limits and runs the first query. After
 * that, the radio buttons, the checkbox and the field checks that pass lead to rerun(), which
 * reads the widgets afresh and reopens the dataset of the chosen consultation. In the alteration
 * consultation the current row also drives a third dataset, which holds the single field changes
 * of that party.
 */
#include "audit_lists.h"

#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/readonly_grid.h"
#include "shell/screens/spreadsheet_export.h"
#include "shell/rules/form_codes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace rz::commercial {

// Only builds and connects; no dataset is opened and no radio button is checked here. The kind
// picks the captions, the object name and the searches, and is kept in kind_ for the queries made
// later.
AuditListScreen::AuditListScreen(PartyKind kind, QWidget *parent) : rz::ui::Screen(parent), kind_(kind)
{
    const bool cust = kind == PartyKind::Customer;
    setObjectName(cust ? QLatin1String(forms::customerAuditList) : QLatin1String(forms::supplierAuditList));
    opened_ = new Dataset(db::Club, this);
    opened_->setRowKey({QStringLiteral("CODIGO")});
    altered_ = new Dataset(db::Club, this);
    // The key pairs the number with the change time, so two rows for one party with different
    // times stay distinct.
    altered_->setRowKey({QStringLiteral("CODIGO"), QStringLiteral("DATA_ACT")});
    detail_ = new Dataset(db::Club, this);
    // Number 0 only gives the dataset its first selection. The row handler below selects again
    // with the number of the picked party before it opens the dataset.
    selectAuditRows(*detail_, kind, 0);
    detail_->setRowKey({QStringLiteral("DATA_ACT"), QStringLiteral("CAMPO")});

    auto *outer = new QVBoxLayout(this);
    auto *sel = new QGridLayout;
    // One validator serves both number fields. Its upper bound has nine digits, which matches the
    // maximum length set below.
    auto *validator = new QIntValidator(0, 999999999, this);
    from_ = new QLineEdit(this);
    from_->setObjectName(QStringLiteral("Edit_DoNumero"));
    to_ = new QLineEdit(this);
    to_->setObjectName(QStringLiteral("Edit_AoNumero"));
    for (QLineEdit *e : {from_, to_}) {
        e->setValidator(validator);
        e->setMaxLength(9);
        e->setMaximumWidth(110);
        e->setStyleSheet(QStringLiteral("QLineEdit:focus { background: yellow; }"));
    }
    openFrom_ = ui::makeDateField(this, QStringLiteral("Edit_AberturaDe"));
    openTo_ = ui::makeDateField(this, QStringLiteral("Edit_AberturaAte"));
    altFrom_ = ui::makeDateField(this, QStringLiteral("Edit_AlteracaoDe"));
    altTo_ = ui::makeDateField(this, QStringLiteral("Edit_AlteracaoAte"));
    sel->addWidget(new QLabel(cust ? tr("do Cliente Nº : ") : tr("do Fornecedor Nº : "), this), 0, 0);
    sel->addWidget(from_, 0, 1);
    sel->addWidget(new QLabel(tr("ao Nº : "), this), 0, 2);
    sel->addWidget(to_, 0, 3);
    sel->addWidget(new QLabel(tr("Data Abertura de : "), this), 1, 0);
    sel->addWidget(openFrom_, 1, 1);
    sel->addWidget(new QLabel(tr("até : "), this), 1, 2);
    sel->addWidget(openTo_, 1, 3);
    sel->addWidget(new QLabel(tr("Data Ult.Alter. de : "), this), 2, 0);
    sel->addWidget(altFrom_, 2, 1);
    sel->addWidget(new QLabel(tr("até : "), this), 2, 2);
    sel->addWidget(altTo_, 2, 3);

    auto *consult = new QGroupBox(tr("Consulta"), this);
    auto *cl = new QVBoxLayout(consult);
    // Radio buttons exclude each other among siblings of one parent. The two group boxes therefore
    // keep the consultation and the ordering as independent choices; moving the buttons to a
    // common parent would leave only one of the five checked.
    byOpening_ = new QRadioButton(tr("Data Abertura"), consult);
    byAlteration_ = new QRadioButton(tr("Data Ult.Alter."), consult);
    byAlteration_->setObjectName(QStringLiteral("RadAlteracao"));
    cl->addWidget(byOpening_);
    cl->addWidget(byAlteration_);
    sel->addWidget(consult, 0, 4, 3, 1);
    auto *order = new QGroupBox(tr("Ordenação"), this);
    auto *ol = new QVBoxLayout(order);
    ordNumber_ = new QRadioButton(tr("Numérica"), order);
    ordName_ = new QRadioButton(tr("Alfabética"), order);
    ordDate_ = new QRadioButton(tr("Data Abertura"), order);
    ol->addWidget(ordNumber_);
    ol->addWidget(ordName_);
    ol->addWidget(ordDate_);
    sel->addWidget(order, 0, 5, 3, 1);
    detailed_ = new QCheckBox(tr("Detalhar Alterações (Sim ?)"), this);
    sel->addWidget(detailed_, 3, 0, 1, 4);
    // Column 6 holds no widget and takes the spare width, so the fields and groups stay together
    // on the left when the window widens.
    sel->setColumnStretch(6, 1);
    outer->addLayout(sel);

    // rerun() picks a page by index, so the order of the addWidget calls matters: 0 is the opening
    // list, 1 the alteration list with its details.
    pages_ = new QStackedWidget(this);
    auto *openPage = new QWidget;
    auto *opl = new QVBoxLayout(openPage);
    opl->addWidget(new QLabel(cust ? tr("Abertura de Clientes") : tr("Abertura de Fornecedores"), openPage));
    // The screen moves the datasets itself: the detail follows the altered record picked.
    openedGrid_ = rz::ui::makeReadOnlyGrid(openPage, QStringLiteral("DBGridAbertura"), opened_,
                                           {{QStringLiteral("CODIGO"), tr("Número")}, {QStringLiteral("NOME"), tr("Nome")},
                                            {QStringLiteral("SIGLA"), tr("Sigla")}, {QStringLiteral("DATAABERTURA"), tr("Data Abertura")},
                                            {QStringLiteral("UTIL_ABERTURA"), tr("Utilizador")}},
                                           rz::ui::GridCurrent::Own);
    opl->addWidget(openedGrid_);
    auto *exportOpen = new QPushButton(tr("Excel"), openPage);
    exportOpen->setObjectName(QStringLiteral("BotExcelAbertura"));
    connect(exportOpen, &QPushButton::clicked, this, [this] { exportOpened(); });
    opl->addWidget(exportOpen, 0, Qt::AlignLeft);
    pages_->addWidget(openPage);

    auto *altPage = new QWidget;
    auto *apl = new QVBoxLayout(altPage);
    apl->addWidget(new QLabel(cust ? tr("Alteração de Clientes") : tr("Alteração de Fornecedores"), altPage));
    alteredGrid_ = rz::ui::makeReadOnlyGrid(altPage, QStringLiteral("DBGridAlteracao"), altered_,
                                            {{QStringLiteral("CODIGO"), tr("Número")}, {QStringLiteral("NOME"), tr("Nome")},
                                             {QStringLiteral("SIGLA"), tr("Sigla")}, {QStringLiteral("DATAABERTURA"), tr("Data Abertura")},
                                             {QStringLiteral("UTIL_ABERTURA"), tr("Utilizador")}, {QStringLiteral("DATA_ACT"), tr("Alteração")},
                                             {QStringLiteral("UTIL"), tr("Utilizador")}},
                                            rz::ui::GridCurrent::Own);
    detailGrid_ = rz::ui::makeReadOnlyGrid(altPage, QStringLiteral("DBGridDetalhe"), detail_,
                                           {{QStringLiteral("DATA_ACT"), tr("Data/Hora")}, {QStringLiteral("CAMPO"), tr("Campo")},
                                            {QStringLiteral("OLD_VALOR"), tr("Valor Anterior")}, {QStringLiteral("NEW_VALOR"), tr("Novo Valor")}},
                                           rz::ui::GridCurrent::Own);
    apl->addWidget(alteredGrid_, 2);
    apl->addWidget(detailGrid_, 1);
    auto *exportAlt = new QPushButton(tr("Excel"), altPage);
    exportAlt->setObjectName(QStringLiteral("BotExcelAlteracao"));
    connect(exportAlt, &QPushButton::clicked, this, [this] { exportAltered(); });
    apl->addWidget(exportAlt, 0, Qt::AlignLeft);
    pages_->addWidget(altPage);
    outer->addWidget(pages_, 1);

    auto *finish = new QPushButton(tr("Terminar"), this);
    finish->setObjectName(QStringLiteral("BitTerminar"));
    // Inside a dialog an auto-default button can be pressed by Enter, which here would close the
    // screen while the user is typing limits.
    finish->setAutoDefault(false);
    connect(finish, &QPushButton::clicked, this, &QDialog::accept);
    outer->addWidget(finish, 0, Qt::AlignRight);

    // Insert: the records by number; Ctrl+Insert: by name. The chosen number goes into the field.
    for (QLineEdit *e : {from_, to_}) {
        // Captures the field by value, so each of the two fields gets its own search. When the
        // lookup returns no row the old number stays. Filling in the number does not rerun the
        // list by itself; focus goes back to the field.
        auto search = [this, e](bool byName) {
            const auto row = rz::tables::refLookup(
                this, byName ? tr("Busca Alfabética") : tr("Busca Numérica"),
                byName ? lookups::partiesByName(kind_) : lookups::partiesByNumber(kind_),
                byName ? QList<rz::tables::RefLookupColumn>{{QStringLiteral("NOME"), tr("Nome")}, {QStringLiteral("CODIGO"), tr("Número")}}
                       : QList<rz::tables::RefLookupColumn>{{QStringLiteral("CODIGO"), tr("Número")}, {QStringLiteral("NOME"), tr("Nome")}});
            if (row)
                e->setText(row->value(QStringLiteral("CODIGO")).toString());
            e->setFocus();
        };
        rz::ui::addSearches(e, {{tr("Busca Numérica"), [search] { search(false); }, {}, QStringLiteral("BuscaNumerica")},
                                {tr("Busca Alfabética"), [search] { search(true); }, {}, QStringLiteral("BuscaAlfabetica")}});
    }
    // The connection is to the selection model the view has at this moment. Giving the grid
    // another model later would replace that object, and the details would stop following the
    // rows.
    connect(alteredGrid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        // The current index turns invalid when there is no current row, and then there is no
        // number to read.
        if (!cur.isValid())
            return;
        altered_->setCurrent(cur.row());
        detail_->close();
        // Only the number is passed on, not the change time of the picked row. The dataset is
        // closed first because its selection is about to change.
        selectAuditRows(*detail_, kind_, altered_->value(cur.row(), QStringLiteral("CODIGO")));
        // Caught here because an exception must not leave a slot and travel through Qt's event
        // loop.
        try {
            detail_->open();
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(this, e.message);
        }
    });
    // One click raises toggled twice, off for the old button and on for the new one. Reacting only
    // to "on" gives one query per change instead of two.
    for (QRadioButton *b : {byOpening_, byAlteration_, ordNumber_, ordName_, ordDate_})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rerun();
        });
    connect(detailed_, &QCheckBox::toggled, this, [this] { rerun(); });
    resize(900, 640);
}

void AuditListScreen::setLanguage()
{
    setWindowTitle(tr("Seleccione a sua listagem"));
}

// Sets the limits before calling rerun(), which takes its parameters straight from the fields.
void AuditListScreen::openDatasets()
{
    // First activation: the whole number range, the dates back from the working date.
    const QDate today = session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate();
    // The span is in days, not calendar years: 5475 is 15 times 365. For a supplier and a working
    // date of 1 March 2024, going back 365 days gives 2 March 2023, because 29 February lies in
    // between.
    const int back = kind_ == PartyKind::Customer ? 5475 : 365;
    from_->setText(QStringLiteral("1"));
    to_->setText(QStringLiteral("999999999"));
    for (ui::DateField *d : {openFrom_, altFrom_})
        d->setDate(today.addDays(-back));
    for (ui::DateField *d : {openTo_, altTo_})
        d->setDate(today);
    // Checking the buttons would fire toggled and run the query for each of them. With both
    // blocked, the explicit rerun() below is the only one. The blockers last until the function
    // returns.
    const QSignalBlocker b1(byOpening_), b2(ordNumber_);
    byOpening_->setChecked(true);
    ordNumber_->setChecked(true);
    rerun();
}

// Returns the message to show, or an empty string when the limits are good, in which case the list
// has already been refreshed. Only the given field is tested for being empty.
QString AuditListScreen::checkNumber(QLineEdit *e)
{
    if (e->text().trimmed().isEmpty())
        return kind_ == PartyKind::Customer ? tr("Cliente Inválido ...") : tr("Fornecedor Inválido ...");
    // An empty field converts to 0, so with 1 in the first field and nothing in the second, 0 < 1
    // reports an invalid range. Equal limits pass and list a single number. Focus goes to the
    // first field whichever one was being checked.
    if (to_->text().trimmed().toLongLong() < from_->text().trimmed().toLongLong()) {
        from_->setFocus();
        return kind_ == PartyKind::Customer ? tr("Limite de Clientes Inválido ...") : tr("Limite de FORNECEDORES Inválido ...");
    }
    rerun();
    return {};
}

void AuditListScreen::enableEvents()
{
    addFieldCheck(from_, [this] { return checkNumber(from_); });
    addFieldCheck(to_, [this] { return checkNumber(to_); });
    // Builds the check for one date field out of the field itself and the two ends of its range.
    // The message travels as an untranslated literal marked by QT_TR_NOOP and is translated by
    // tr(msg) only when the check fails.
    auto dates = [this](ui::DateField *d, ui::DateField *lo, ui::DateField *hi, const char *msg) {
        return [this, d, lo, hi, msg]() -> QString {
            if (!d->date().isValid())
                return ui::DateField::invalidMessage();
            if (!lo->date().isValid() || !hi->date().isValid())
                return {};   // the other end is checked when its field is left
            // The same day at both ends is accepted. A reversed range moves focus to the first
            // date and leaves the list as it was.
            if (hi->date() < lo->date()) {
                lo->setFocus();
                return tr(msg);
            }
            rerun();
            return {};
        };
    };
    for (ui::DateField *d : {openFrom_, openTo_})
        addFieldCheck(d, dates(d, openFrom_, openTo_, QT_TR_NOOP("Limite de Datas de Abertura Inválidas ...")));
    for (ui::DateField *d : {altFrom_, altTo_})
        addFieldCheck(d, dates(d, altFrom_, altTo_, QT_TR_NOOP("Limite de Datas de Última Alteração Inválidas ...")));
    rz::ui::Screen::enableEvents();
}

// Number is the fallback: it is returned whenever neither of the other two buttons is checked.
AuditListOrder AuditListScreen::order() const
{
    return ordName_->isChecked() ? AuditListOrder::Name : ordDate_->isChecked() ? AuditListOrder::OpeningDate : AuditListOrder::Number;
}

// Refreshes the visible page from the current state of the widgets. It does not validate: an empty
// number field counts as 0 and the dates are passed on as they stand.
void AuditListScreen::rerun()
{
    const bool opening = byOpening_->isChecked();
    pages_->setCurrentIndex(opening ? 0 : 1);
    // The dates of the other consultation are out of the way.
    for (ui::DateField *d : {altFrom_, altTo_}) {
        // A disabled field keeps its date, so going back to the other consultation uses the same
        // range again.
        d->setEnabled(!opening);
        d->setFocusPolicy(opening ? Qt::NoFocus : Qt::StrongFocus);
    }
    for (ui::DateField *d : {openFrom_, openTo_}) {
        d->setEnabled(opening);
        d->setFocusPolicy(opening ? Qt::StrongFocus : Qt::NoFocus);
    }
    Dataset *ds = opening ? opened_ : altered_;
    // Only the dataset of the chosen consultation is closed and reopened; the other one is left as
    // it was.
    ds->close();
    const qint64 from = from_->text().trimmed().toLongLong(), to = to_->text().trimmed().toLongLong();
    if (opening)
        selectOpenedParties(*ds, kind_, from, to, openFrom_->date(), openTo_->date(), order());
    else
        selectChangedParties(*ds, kind_, from, to, altFrom_->date(), altTo_->date(), order());
    try {
        ds->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    if (!opening) {
        // Clears the details of the previously picked party. If the new list has rows, making the
        // first one current triggers the row handler, which loads its details; with an empty list
        // the details stay closed.
        detail_->close();
        if (altered_->rowCount() > 0)
            alteredGrid_->setCurrentIndex(alteredGrid_->model()->index(0, 0));
    }
}

QString AuditListScreen::exportOpened()
{
    return rz::shell::ExportGridToSpreadsheet(openedGrid_, session::NomeEmpresa, QStringLiteral("BDE Alias: "),
                                              kind_ == PartyKind::Customer ? tr("Análise de Abertura de Clientes")
                                                                           : tr("Análise de Abertura de Fornecedores"));
}

// Exports the grid of altered records only; the detail grid below it is not passed on. The button
// that calls this ignores the returned string.
QString AuditListScreen::exportAltered()
{
    return rz::shell::ExportGridToSpreadsheet(alteredGrid_, session::NomeEmpresa, QStringLiteral("BDE Alias: "),
                                              kind_ == PartyKind::Customer ? tr("Análise de Alteração de Clientes")
                                                                           : tr("Análise de Alteração de Fornecedores"));
}

} // namespace rz::commercial
