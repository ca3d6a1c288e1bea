/*
 * Shows the notices of one type and series in an upper grid and the lines of the current one in a
 * lower grid. A change of type goes through setType to reload, which reads the notices again,
 * selects the last one and calls showLines; moving in the list calls showLines alone. Both buttons
 * start from current(), which turns the grid row back into a key through rows_, so grid and rows_
 * must stay in the same order. A notice taken for alteration is left in chosen_ before the dialog
 * is accepted, for the caller to read afterwards.
 */
#include "commercial/sales/screens/notice_picker.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/screens/notice_print.h"
#include "platform/core/db.h"
#include "platform/report/report.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

QTableWidget *grid(QWidget *parent, const QString &name)
{
    auto *t = new QTableWidget(parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    return t;
}

QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *i = new QTableWidgetItem(text);
    if (number)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

// The debit button is checked before the signals are connected, so building the screen does not
// run setType. The single reload at the end makes the first read, for the initial type "4".
TFACF104DOCUM::TFACF104DOCUM(Notices &notices, int serie, bool mayAlter, QWidget *parent)
    : ui::Screen(parent), notices_(notices), serie_(serie)
{
    setObjectName(QStringLiteral("TFACF104DOCUM"));
    auto *v = new QVBoxLayout(this);
    auto *types = new QHBoxLayout;
    debit_ = new QRadioButton(tr("N/Débito"), this);
    debit_->setObjectName(QStringLiteral("RadNdeb"));
    credit_ = new QRadioButton(tr("N/Crédito"), this);
    credit_->setObjectName(QStringLiteral("RadNcred"));
    debit_->setChecked(true);
    types->addWidget(debit_);
    types->addWidget(credit_);
    types->addStretch();
    v->addLayout(types);
    list_ = grid(this, QStringLiteral("DBGrid1"));
    v->addWidget(list_, 3);
    v->addWidget(new QLabel(tr("A r t i g o s  d o  D o c u m e n t o  . . . ."), this));
    lines_ = grid(this, QStringLiteral("DBGrid2"));
    v->addWidget(lines_, 2);
    auto *b = new QHBoxLayout;
    alter_ = new QPushButton(tr("&Alteração"), this);
    alter_->setObjectName(QStringLiteral("BotManut"));
    alter_->setToolTip(tr("Alterar Documento"));
    alter_->setVisible(mayAlter);
    print_ = new QPushButton(tr("&Imprimir"), this);
    print_->setObjectName(QStringLiteral("BotPrint"));
    leave_ = new QPushButton(tr("Sair"), this);
    leave_->setObjectName(QStringLiteral("BotCancelar"));
    leave_->setToolTip(tr("Écran Anterior"));
    b->addStretch();
    b->addWidget(alter_);
    b->addWidget(print_);
    b->addWidget(leave_);
    v->addLayout(b);
    // The two radio buttons share a parent and exclude each other, so each change of type toggles
    // debit_ too and one connection is enough: on gives "4", off gives "5".
    connect(debit_, &QRadioButton::toggled, this, [this](bool on) { setType(on ? QStringLiteral("4") : QStringLiteral("5")); });
    connect(list_, &QTableWidget::currentCellChanged, this, [this] { showLines(); });
    connect(alter_, &QPushButton::clicked, this, &TFACF104DOCUM::alter);
    connect(print_, &QPushButton::clicked, this, &TFACF104DOCUM::reprint);
    connect(leave_, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 520);
    reload();
}

void TFACF104DOCUM::setLanguage()
{
    setWindowTitle(tr("Avisos Lançamento S/ Vendas ( Mercado Interno )"));
}

// Takes "5" as credit and anything else as debit, so type_ holds one of the two codes whatever the
// caller passes.
void TFACF104DOCUM::setType(const QString &tipdoc)
{
    type_ = tipdoc == QLatin1String("5") ? QStringLiteral("5") : QStringLiteral("4");
    // Without the blockers setChecked would emit toggled and run setType again from inside itself.
    // For "5" it is the check of credit_ that clears debit_, as the checked button of an exclusive
    // pair cannot be unchecked directly.
    QSignalBlocker b1(debit_), b2(credit_);
    debit_->setChecked(type_ == QLatin1String("4"));
    credit_->setChecked(type_ == QLatin1String("5"));
    reload();
    list_->setFocus();
}

// A failed read empties rows_ and carries on, so the grid is rebuilt without rows and no notice of
// the previous type can still be picked.
void TFACF104DOCUM::reload()
{
    try {
        rows_ = notices_.list(type_, serie_);
    } catch (const db::DbError &e) {
        rows_.clear();
        ui::Messages::error(this, e.message);
    }
    // Filling the grid and setting its current cell would otherwise emit currentCellChanged and
    // read the lines too early or twice. With the signals held back, the explicit showLines at the
    // end does it once.
    QSignalBlocker block(list_);
    list_->clear();
    list_->setColumnCount(6);
    list_->setHorizontalHeaderLabels({tr("TD"), tr("Docum.Nº"), tr("Dat.Emis."), tr("Cli. Nº"), tr("Nome do Cliente"), tr("Valor Total")});
    // Grid row r stands for rows_[r]; current() and select() depend on this, so the grid must not
    // be sorted or filtered on its own.
    list_->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const NoticeHeader &h = rows_[r];
        list_->setItem(r, 0, cell(h.key.tipdoc));
        list_->setItem(r, 1, cell(QString::number(h.key.docnro), true));
        list_->setItem(r, 2, cell(report::formatValue(h.datemi, report::Format::Date)));
        list_->setItem(r, 3, cell(QString::number(h.customer.clinro), true));
        list_->setItem(r, 4, cell(h.customer.clinom));
        list_->setItem(r, 5, cell(report::formatValue(h.valtot, report::Format::Money), true));
    }
    // The list opens on its last notice (the highest number).
    if (!rows_.isEmpty())
        list_->setCurrentCell(int(rows_.size()) - 1, 0);
    ui::fitColumns(list_);
    showLines();
}

// With no current notice, or after a failed read, ls stays empty and the grid is left with its
// headings and no rows.
void TFACF104DOCUM::showLines()
{
    lines_->clear();
    lines_->setColumnCount(4);
    lines_->setHorizontalHeaderLabels({tr("Artigo Nº"), tr("Designação"), tr("Quantid."), tr("Und")});
    QList<NoticeLine> ls;
    if (const auto k = current()) {
        try {
            ls = notices_.lines(*k);
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
    }
    lines_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        lines_->setItem(r, 0, cell(ls[r].artigo));
        lines_->setItem(r, 1, cell(ls[r].designacao));
        // A record of type "O" shows no quantity; the others show a fixed 1, which is not read
        // from the line.
        lines_->setItem(r, 2, cell(ls[r].tiporeg == QLatin1String("O") ? QString() : QStringLiteral("1"), true));
        lines_->setItem(r, 3, cell(ls[r].unvend));
    }
    ui::fitColumns(lines_);
}

// Searches the rows already loaded, so the type must be set first. Setting the current cell emits
// currentCellChanged, which brings in the lines of the notice found.
bool TFACF104DOCUM::select(int docnro)
{
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].key.docnro == docnro) {
            list_->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

// Gives nothing when the grid has no current row (-1), when the row lies outside rows_, or when
// the notice number is below 1.
std::optional<NoticeKey> TFACF104DOCUM::current() const
{
    const int r = list_->currentRow();
    if (r < 0 || r >= rows_.size() || rows_[r].key.docnro < 1)
        return std::nullopt;
    return rows_[r].key;
}

// With no current notice the dialog closes as if left. A refusal or a database error keeps it
// open, so another notice can be tried.
void TFACF104DOCUM::alter()
{
    const auto k = current();
    if (!k) {
        reject();
        return;
    }
    QString refusal;
    try {
        refusal = notices_.alterationRefusal(*k);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    if (!refusal.isEmpty()) {
        ui::Messages::beep();
        ui::Messages::error(this, refusal);
        list_->setFocus();
        return;
    }
    // chosen_ is set here alone, after the checks have passed, so a refused notice is not handed
    // to the caller.
    chosen_ = k;
    accept();
}

void TFACF104DOCUM::reprint()
{
    const auto k = current();
    if (!k) {
        reject();
        return;
    }
    // The header is read again because the list may be older than the database; a notice that has
    // gone since is reported instead of printed.
    if (!notices_.header(*k)) {
        ui::Messages::beep();
        ui::Messages::error(this, tr("DOCUMENTO INVÁLIDO"));
        return;
    }
    printNotice(this, *k);
}

} // namespace rz::commercial::sales
