/*
 * Shows a list of notes of one type above the lines of the current note, and lets the user take
 * one for alteration. Choosing a type refills the list through reload, which puts the current row
 * on the last note and calls showLines; later row changes reach showLines by signal. rows_ and the
 * list share their row numbers, and current() relies on that to turn a row into a key. alter()
 * checks the key and ends the dialog accepted with chosen_ set, while leaving rejects it and
 * chosen_ stays empty.
 */
#include "commercial/sales/screens/note_picker.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "commercial/sales/rules/note_lines.h"
#include "platform/core/db.h"
#include "platform/report/report.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"

namespace rz::commercial::sales {

namespace {

// Both grids are read-only and select one whole row at a time, as the current row stands for a
// note and not for a cell.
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

TFACF103DOCUM::TFACF103DOCUM(DeliveryNotes &notes, int serie, bool mayAlter, QWidget *parent)
    : ui::Screen(parent), notes_(notes), serie_(serie)
{
    setObjectName(QStringLiteral("TFACF103DOCUM"));
    auto *v = new QVBoxLayout(this);
    auto *types = new QHBoxLayout;
    delivery_ = new QRadioButton(tr("Guias de Remessa"), this);
    delivery_->setObjectName(QStringLiteral("RadGuiRem"));
    transport_ = new QRadioButton(tr("Guias de Transporte"), this);
    transport_->setObjectName(QStringLiteral("RadGuiTrn"));
    // Checked before the signal is connected, so that setType does not run while list_ is still to
    // be created; it agrees with type_, which starts as "1".
    delivery_->setChecked(true);
    types->addWidget(delivery_);
    types->addWidget(transport_);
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
    leave_ = new QPushButton(tr("Sair"), this);
    leave_->setObjectName(QStringLiteral("BotCancelar"));
    leave_->setToolTip(tr("Écran Anterior"));
    b->addStretch();
    b->addWidget(alter_);
    b->addWidget(leave_);
    v->addLayout(b);
    // One connection serves both buttons: they share a parent and so exclude each other, which
    // makes delivery_ toggle whichever of the two is clicked.
    connect(delivery_, &QRadioButton::toggled, this, [this](bool on) { setType(on ? QStringLiteral("1") : QStringLiteral("2")); });
    connect(list_, &QTableWidget::currentCellChanged, this, [this] { showLines(); });
    connect(alter_, &QPushButton::clicked, this, &TFACF103DOCUM::alter);
    connect(leave_, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 520);
    reload();
}

void TFACF103DOCUM::setLanguage()
{
    setWindowTitle(tr("Guias de Remessa e de Transporte"));
}

void TFACF103DOCUM::setType(const QString &tipdoc)
{
    // Whatever is not "2" is taken as "1", so type_ holds one of these two values.
    type_ = tipdoc == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    // Without the blockers, setChecked would emit toggled and enter setType again, reading the
    // list twice.
    QSignalBlocker b1(delivery_), b2(transport_);
    delivery_->setChecked(type_ == QLatin1String("1"));
    transport_->setChecked(type_ == QLatin1String("2"));
    reload();
    list_->setFocus();
}

void TFACF103DOCUM::reload()
{
    try {
        rows_ = notes_.list(type_, serie_);
    } catch (const db::DbError &e) {
        // The rows of the type shown before are dropped, so a failed read leaves an empty list and
        // not notes that disagree with type_.
        rows_.clear();
        ui::Messages::error(this, e.message);
    }
    // Refilling moves the current cell; with the signal blocked the lines are not read in the
    // middle of it, which is why showLines is called by hand at the end.
    QSignalBlocker block(list_);
    // clear() removes the header texts too, so they are set again on each reload.
    list_->clear();
    list_->setColumnCount(6);
    list_->setHorizontalHeaderLabels({tr("TD"), tr("Docum.Nº"), tr("Data Emis."), tr("Cliente Nº"), tr("Nome do Cliente"), tr("Qtd. Total")});
    list_->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const NoteHeader &h = rows_[r];
        list_->setItem(r, 0, cell(h.key.tipdoc));
        list_->setItem(r, 1, cell(QString::number(h.key.docnro), true));
        list_->setItem(r, 2, cell(report::formatValue(h.datemi, report::Format::Date)));
        list_->setItem(r, 3, cell(QString::number(h.clinro), true));
        list_->setItem(r, 4, cell(h.clinom));
        list_->setItem(r, 5, cell(report::formatValue(h.ttotqtd, report::Format::Number, 2), true));
    }
    // The list opens on its last note (the highest number).
    if (!rows_.isEmpty())
        list_->setCurrentCell(int(rows_.size()) - 1, 0);
    ui::fitColumns(list_);
    showLines();
}

void TFACF103DOCUM::showLines()
{
    lines_->clear();
    lines_->setColumnCount(4);
    lines_->setHorizontalHeaderLabels({tr("Artigo Nº"), tr("Designação"), tr("Quantid."), tr("Und")});
    QList<NoteLine> ls;
    // With no current note the grid keeps its headings and ends with no rows; a failed read does
    // the same after its message.
    if (const auto k = current()) {
        try {
            ls = NoteLines(db::club(), notes_.settings(), QString()).lines(*k);
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
    }
    lines_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        lines_->setItem(r, 0, cell(ls[r].artigo));
        lines_->setItem(r, 1, cell(ls[r].designacao));
        // A line whose tiporeg is "O" shows a blank quantity instead of a number.
        lines_->setItem(r, 2, cell(ls[r].tiporeg == QLatin1String("O") ? QString() : noteNumberText(ls[r].quantid), true));
        lines_->setItem(r, 3, cell(ls[r].unvend));
    }
    ui::fitColumns(lines_);
}

bool TFACF103DOCUM::select(int docnro)
{
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].key.docnro == docnro) {
            // The list's signals are not blocked here, so moving to another row also refreshes the
            // lines below.
            list_->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

std::optional<NoteKey> TFACF103DOCUM::current() const
{
    const int r = list_->currentRow();
    // currentRow is -1 when nothing is current, and a row with a number below 1 does not count as
    // a note; both give no key.
    if (r < 0 || r >= rows_.size() || rows_[r].key.docnro < 1)
        return std::nullopt;
    return rows_[r].key;
}

void TFACF103DOCUM::alter()
{
    const auto k = current();
    // With nothing to take, the button acts like "Sair": the dialog is rejected and chosen_ stays
    // empty.
    if (!k) {
        reject();
        return;
    }
    // The note is taken in the user's own series: one of a higher series is refused.
    const NoteKey own{k->tipdoc, serie_, k->docnro};
    try {
        NotePick p = notes_.pickCheck(own);
        // An invoiced note needs the user's consent: "no" goes back to the list, "yes" repeats the
        // check with the consent passed as true. The second answer goes through the same test
        // below, so another reason can still refuse the note.
        if (p == NotePick::InvoicedAsk) {
            if (!ui::Messages::ask(this, DeliveryNotes::pickMessage(p)))
                return;
            p = notes_.pickCheck(own, true);
        }
        if (p != NotePick::Ok) {
            ui::Messages::beep();
            ui::Messages::error(this, DeliveryNotes::pickMessage(p));
            list_->setFocus();
            return;
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    // Set only after the checks have passed; the refusals and errors above return with the picker
    // still open and chosen_ untouched.
    chosen_ = own;
    accept();
}

} // namespace rz::commercial::sales
