/*
 * Shows a list of notes with the lines of the current one below, and keeps the key of the note the
 * user takes. A change of type goes through setType to reload, which fills rows_ and the list in
 * the same order, so a row number in the list is also an index into rows_. Moving in the list runs
 * showLines, and alter passes the current key through checkAlteration before storing it in
 * picked_. The derived kind supplies the reads and the check, and has to call reload itself once
 * it is constructed.
 */
#include "document_list_picker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/core/db.h"
#include "platform/report/report.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"

namespace rz::commercial::sales {

namespace {

QTableWidgetItem *cell(const QString &text, bool number = false)
{
    auto *i = new QTableWidgetItem(text);
    if (number)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

DocumentListPicker::DocumentListPicker(const Form &form, bool mayAlter, QWidget *parent)
    : ui::Screen(parent), form_(form), type_(form.types[0])
{
    setObjectName(form.name);
    auto *v = new QVBoxLayout(this);
    auto *types = new QHBoxLayout;
    first_ = new QRadioButton(form.captions[0], this);
    first_->setObjectName(form.buttons[0]);
    second_ = new QRadioButton(form.captions[1], this);
    second_->setObjectName(form.buttons[1]);
    // Checked before the signals are connected, so the constructor does not reach setType, which
    // would call the derived kind's readRows while that part does not exist yet.
    first_->setChecked(true);
    types->addWidget(first_);
    types->addWidget(second_);
    types->addStretch();
    v->addLayout(types);
    list_ = ui::makeReadOnlyTable(this, QStringLiteral("DBGrid1"));
    v->addWidget(list_, 3);
    v->addWidget(new QLabel(tr("A r t i g o s  d o  D o c u m e n t o  . . . ."), this));
    lines_ = ui::makeReadOnlyTable(this, QStringLiteral("DBGrid2"));
    v->addWidget(lines_, 2);
    buttons_ = new QHBoxLayout;
    alter_ = new QPushButton(tr("&Alteração"), this);
    alter_->setObjectName(QStringLiteral("BotManut"));
    alter_->setToolTip(tr("Alterar Documento"));
    alter_->setVisible(mayAlter);
    leave_ = new QPushButton(tr("Sair"), this);
    leave_->setObjectName(QStringLiteral("BotCancelar"));
    leave_->setToolTip(tr("Écran Anterior"));
    buttons_->addStretch();
    buttons_->addWidget(alter_);
    buttons_->addWidget(leave_);
    v->addLayout(buttons_);
    // One button is enough to listen to: the two exclude each other, so choosing the second turns
    // the first off and this runs once with false, giving types[1].
    connect(first_, &QRadioButton::toggled, this, [this](bool on) { setType(form_.types[on ? 0 : 1]); });
    connect(list_, &QTableWidget::currentCellChanged, this, [this] { showLines(); });
    connect(alter_, &QPushButton::clicked, this, &DocumentListPicker::alter);
    connect(leave_, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 520);
}

void DocumentListPicker::setLanguage()
{
    setWindowTitle(form_.title);
}

void DocumentListPicker::addButton(QPushButton *button)
{
    // Inserted at the place of "Sair", which moves one to the right; with several calls the
    // buttons stand in the order they were added.
    buttons_->insertWidget(buttons_->indexOf(leave_), button);
    setTabOrder(alter_, button);
    setTabOrder(button, leave_);
}

void DocumentListPicker::setType(const QString &tipdoc)
{
    // A code that is neither of the two types falls back to the first.
    type_ = tipdoc == form_.types[1] ? form_.types[1] : form_.types[0];
    // Without the blockers, checking a button here would emit toggled and come back into setType.
    QSignalBlocker b1(first_), b2(second_);
    first_->setChecked(type_ == form_.types[0]);
    second_->setChecked(type_ == form_.types[1]);
    reload();
    list_->setFocus();
}

void DocumentListPicker::reload()
{
    try {
        rows_ = readRows(type_);
    } catch (const db::DbError &e) {
        // After a failed read the list is shown empty, so no row of the former type can be taken
        // by mistake.
        rows_.clear();
        ui::Messages::error(this, e.message);
    }
    // Blocked to the end of the method: filling the list and setting its current cell would
    // otherwise read the lines on the way. The call to showLines at the end reads them once.
    QSignalBlocker block(list_);
    list_->clear();
    const QStringList &captions = form_.listCaptions;
    list_->setColumnCount(int(captions.size()));
    list_->setHorizontalHeaderLabels(captions);
    list_->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        // The six columns are fixed here, so the form's listCaptions has to give six captions in
        // this order.
        const PickerRow &h = rows_[r];
        list_->setItem(r, 0, cell(h.key.tipdoc));
        list_->setItem(r, 1, cell(QString::number(h.key.docnro), true));
        list_->setItem(r, 2, cell(report::formatValue(h.datemi, report::Format::Date)));
        list_->setItem(r, 3, cell(QString::number(h.clinro), true));
        list_->setItem(r, 4, cell(h.clinom));
        list_->setItem(r, 5, cell(h.total, true));
    }
    // The list opens on its last note (the highest number).
    if (!rows_.isEmpty())
        list_->setCurrentCell(int(rows_.size()) - 1, 0);
    ui::fitColumns(list_);
    showLines();
}

void DocumentListPicker::showLines()
{
    lines_->clear();
    lines_->setColumnCount(4);
    lines_->setHorizontalHeaderLabels({tr("Artigo Nº"), tr("Designação"), tr("Quantid."), tr("Und")});
    QList<PickerLine> ls;
    // With no current note, or when the read fails, ls stays empty and the grid is left with its
    // headings only.
    if (const auto k = current()) {
        try {
            ls = readLines(*k);
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
    }
    lines_->setRowCount(int(ls.size()));
    for (int r = 0; r < ls.size(); ++r) {
        lines_->setItem(r, 0, cell(ls[r].artigo));
        lines_->setItem(r, 1, cell(ls[r].designacao));
        lines_->setItem(r, 2, cell(ls[r].quantity, true));
        lines_->setItem(r, 3, cell(ls[r].unvend));
    }
    ui::fitColumns(lines_);
}

bool DocumentListPicker::select(int docnro)
{
    for (int r = 0; r < rows_.size(); ++r)
        if (rows_[r].key.docnro == docnro) {
            // Moving the current cell emits currentCellChanged, which brings in the lines of that
            // note.
            list_->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

std::optional<PickedKey> DocumentListPicker::current() const
{
    const int r = list_->currentRow();
    // A row without a real number (below 1) counts as no note, so it has no lines and cannot be
    // altered.
    if (r < 0 || r >= rows_.size() || rows_[r].key.docnro < 1)
        return std::nullopt;
    return rows_[r].key;
}

void DocumentListPicker::alter()
{
    const auto k = current();
    // With nothing to alter the button closes the picker just as "Sair" does.
    if (!k) {
        reject();
        return;
    }
    // The check works on a copy and may change it; picked_ gets the changed key, and only when the
    // answer is Yes.
    PickedKey key = *k;
    QString refusal;
    Take take;
    try {
        take = checkAlteration(key, refusal);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    if (take == Take::Stay)
        return;
    if (take == Take::Refused) {
        ui::Messages::beep();
        ui::Messages::error(this, refusal);
        list_->setFocus();
        return;
    }
    picked_ = key;
    accept();
}

} // namespace rz::commercial::sales
