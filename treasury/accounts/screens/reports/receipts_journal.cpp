/*
 * Runs the journal screen shared by receipts and payments: limit fields, a grid that follows them,
 * a printed report and a spreadsheet export. The kind given to the constructor decides which
 * widgets exist; the number fields or radio buttons of the other kind stay null, and the shared
 * code has to allow for that. A field check that passes, or a change of radio button, leads to
 * openList, which reads the limits through selection and reopens the dataset if Journals::check
 * accepts them. Printing reads the limits again and fetches its own lines, so it does not rely on
 * what the grid shows.
 */
#include "treasury/accounts/screens/reports/receipts_journal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "common/accounts/screens/account_report_helpers.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/fields.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "shell/screens/spreadsheet_export.h"
#include "treasury/accounts/screens/reports/journal_print.h"
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"
#include "platform/ui/type_ahead.h"

namespace rz::treasury::accounts {

// Only builds the widgets and their connections. Limits are filled in and the list is first opened
// by openDatasets, and the right to print is read by readGrants; both need the finished object.
CurrentAccountJournal::CurrentAccountJournal(JournalKind kind, QWidget *parent) : ui::Screen(parent), kind_(kind)
{
    const bool pay = kind == JournalKind::Payments;
    auto *lay = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    entity1_ = ui::makeDigitsField(this, pay ? QStringLiteral("Edit_FrnNro1") : QStringLiteral("Edit_CliNro1"));
    entity2_ = ui::makeDigitsField(this, pay ? QStringLiteral("Edit_FrnNro2") : QStringLiteral("Edit_CliNro2"));
    data1_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi1"), session::DataTrabalho);
    data2_ = ui::makeDateField(this, QStringLiteral("Edit_DatEmi2"), session::DataTrabalho);
    int row = 0;
    grid->addWidget(new QLabel(pay ? tr("Do Fornecedor Nº : ") : tr("Do Cliente : "), this), row, 0);
    grid->addWidget(entity1_, row, 1);
    grid->addWidget(new QLabel(pay ? tr("ao : ") : tr("ao Cliente : "), this), row, 2);
    grid->addWidget(entity2_, row, 3);
    if (pay) {
        number1_ = ui::makeDigitsField(this, QStringLiteral("Edit_AvisoNro1"));
        number2_ = ui::makeDigitsField(this, QStringLiteral("Edit_AvisoNro2"));
        ++row;
        grid->addWidget(new QLabel(tr("Do Aviso Nº : "), this), row, 0);
        grid->addWidget(number1_, row, 1);
        grid->addWidget(new QLabel(tr("ao : "), this), row, 2);
        grid->addWidget(number2_, row, 3);
    }
    ++row;
    grid->addWidget(new QLabel(pay ? tr("Doc(s) c/ Emissão de : ") : tr("Da Data : "), this), row, 0);
    grid->addWidget(data1_, row, 1);
    grid->addWidget(new QLabel(pay ? tr("a : ") : tr("à Data : "), this), row, 2);
    grid->addWidget(data2_, row, 3);
    if (!pay) {
        all_ = new QRadioButton(tr("Todos os Recibos"), this);
        all_->setObjectName(QStringLiteral("RadioTodos"));
        notPrinted_ = new QRadioButton(tr("Só os não emitidos"), this);
        notPrinted_->setObjectName(QStringLiteral("RadioNaoEmitidos"));
        printed_ = new QRadioButton(tr("Só os emitidos"), this);
        printed_->setObjectName(QStringLiteral("RadioEmitidos"));
        // Set before the connections are made: a toggled signal here would call openList while
        // list_ and grid_ do not exist yet.
        all_->setChecked(true);
        auto *radios = new QVBoxLayout;
        for (QRadioButton *b : {all_, notPrinted_, printed_}) {
            radios->addWidget(b);
            // A change of choice emits toggled twice, once from the button going off and once from
            // the one going on. Testing for on reloads the list once. The buttons exclude one
            // another because they share the same parent widget.
            connect(b, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    openList();
            });
        }
        // The radio column spans all field rows used so far; for receipts row is 1 here, so it
        // covers two rows.
        grid->addLayout(radios, 0, 4, row + 1, 1);
    }
    // A party picked through a lookup gets the same check as a typed one. The result can be
    // dropped, since for these fields checkField shows its messages itself and returns an empty
    // string.
    for (QLineEdit *e : {entity1_, entity2_})
        addPartyLookups(e, pay, [this, e](int) { checkField(e); });
    grid->setColumnStretch(5, 1);
    lay->addLayout(grid);

    list_ = new Dataset(db::Club, this);
    // The row key is the document number of the kind, which is also a column of the grid.
    list_->setRowKey({pay ? QStringLiteral("AVISOPAG") : QStringLiteral("RECIBO")});
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    auto *model = new ui::DatasetModel(list_, grid_);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    if (pay)
        model->setColumns({{QStringLiteral("AVISOPAG"), tr("Aviso Nº")},
                           {QStringLiteral("DATEMI"), tr("Dat.Emiss.")},
                           {QStringLiteral("LIQDOCDAT"), tr("Data.Liq")},
                           {QStringLiteral("DATVENCLIQ"), tr("Dat.Venc.")},
                           {QStringLiteral("FORNECEDOR"), tr("Forn. Nº")},
                           {QStringLiteral("NOME"), tr("Nome")},
                           {QStringLiteral("VALDESC"), tr("Valor Descto"), right, 2},
                           {QStringLiteral("RETENSAO_IRS"), tr("Retenção IRS"), right, 2},
                           {QStringLiteral("VALTOT"), tr("Valor Total"), right, 2}});
    else
        model->setColumns({{QStringLiteral("TIPOREC"), tr("T.Recibo")},
                           {QStringLiteral("RECIBO"), tr("Recibo Nº")},
                           {QStringLiteral("DATEMI"), tr("Dt. Emiss.")},
                           {QStringLiteral("CLIENTE"), tr("Cliente Nº")},
                           {QStringLiteral("VALDESC"), tr("Val.Desconto"), right, 2},
                           {QStringLiteral("VALTOT"), tr("Total do Recibo"), right, 2},
                           {QStringLiteral("CODIVA"), tr("C.Iva")},
                           {QStringLiteral("VALIVA"), tr("Valor IVA"), right, 2},
                           {QStringLiteral("PRINTE"), tr("Impr.")}});
    grid_->setModel(model);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->setMinimumSize(640, 260);
    ui::fitColumns(grid_);
    lay->addWidget(grid_, 1);

    const rz::accounts::PrintRow buttons = rz::accounts::addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); });
    print_ = buttons.print;
    excel_ = rz::accounts::addExportButton(buttons, tr("Excel"), tr("Exportar para Excel"), [this] { exportSheet(); });
    for (QPushButton *b : {excel_, print_})
        ui::Screen::skipChecksOnFocus(b);
}

// Turns the current state of the widgets into a selection without judging it; Journals::check and
// checkField do that. Fields that do not exist for the kind leave the defaults of JournalSelection
// untouched.
JournalSelection CurrentAccountJournal::selection() const
{
    JournalSelection s;
    auto read = [](QLineEdit *e, int &value, bool &empty) {
        if (!e)
            return;
        // Text that toInt cannot convert gives 0 and so counts as empty too. For example " 25 "
        // gives 25 and not empty, while "" and "0" both give 0 and empty.
        const QString t = e->text().trimmed();
        // "0" is no limit either: the ranges start at 1.
        empty = t.isEmpty() || t.toInt() == 0;
        value = t.toInt();
    };
    read(entity1_, s.entity1, s.entity1Empty);
    read(entity2_, s.entity2, s.entity2Empty);
    read(number1_, s.number1, s.number1Empty);
    read(number2_, s.number2, s.number2Empty);
    s.from = data1_->date();
    s.to = data2_->date();
    // The button for all receipts has no branch: it leaves the filter at its default, as does the
    // payments journal, where these buttons are null.
    if (printed_ && printed_->isChecked())
        s.printed = PrintedFilter::Printed;
    else if (notPrinted_ && notPrinted_->isChecked())
        s.printed = PrintedFilter::NotPrinted;
    return s;
}

// Hides the print button when the user lacks the print right for this chapter and program; the
// export is shown to everyone. It calls pure virtual methods, so it must not be moved into the
// constructor.
void CurrentAccountJournal::readGrants()
{
    print_->setVisible(rights::ReadAcessosUtil(chapter(), program()).imprimir);
    excel_->setVisible(true);
}

// Starts with the widest party and number ranges but a single day, the working date, at both ends.
// The upper party limit has nine digits for suppliers and eight for customers. All fields are set
// before the one call of openList, which reads them together.
void CurrentAccountJournal::openDatasets()
{
    const bool pay = kind_ == JournalKind::Payments;
    entity1_->setText(QStringLiteral("1"));
    entity2_->setText(pay ? QStringLiteral("999999999") : QStringLiteral("99999999"));
    if (number1_) {
        number1_->setText(QStringLiteral("1"));
        number2_->setText(QStringLiteral("999999999"));
    }
    data1_->setDate(session::DataTrabalho);
    data2_->setDate(session::DataTrabalho);
    openList();
    entity1_->setFocus();
}

// Attaches the checks to the limit fields. The number fields are null for receipts and are
// skipped, so checkField is not called with a null field from here.
void CurrentAccountJournal::enableEvents()
{
    ui::Screen::enableEvents();
    for (QWidget *w : QList<QWidget *>{entity1_, entity2_, number1_, number2_, data2_})
        if (w)
            addFieldCheck(w, [this, w] { return checkField(w); });
    // The start date is only tested for being a date. It is not compared with the end date and the
    // list is not reloaded; both happen when data2_ is checked, so a new range can be typed from
    // left to right.
    addFieldCheck(data1_, [this] { return data1_->date().isValid() ? QString() : ui::DateField::invalidMessage(); });
}

// Checks one limit and reloads the list when it passes. Only an invalid end date is returned as a
// message; the other refusals are shown here, move the focus and return an empty string. The focus
// may go to the other end of the range: with parties 50 to 20, checking entity2_ sends the user
// back to entity1_. An empty result therefore does not mean that the field was accepted.
QString CurrentAccountJournal::checkField(QWidget *field)
{
    const JournalSelection s = selection();
    QWidget *focus = nullptr;
    QString m;
    // For receipts number1_ and number2_ are null, and as field is a real widget those comparisons
    // cannot match.
    if ((field == entity1_ && s.entity1Empty) || (field == entity2_ && s.entity2Empty) || (field == number1_ && s.number1Empty) ||
        (field == number2_ && s.number2Empty)) {
        m = Journals::tr("Digite de [1...99999999]");
        focus = field;
    } else if (field == entity2_ && s.entity2 < s.entity1) {
        m = Journals::tr("Selecção Inválida");
        focus = entity1_;
    } else if (field == number2_ && s.number2 < s.number1) {
        m = Journals::tr("Limite de Nºs de Aviso Inválido ...");
        focus = number1_;
    } else if (field == data2_ && !data2_->date().isValid()) {
        return ui::DateField::invalidMessage();
    } else if (field == data2_ && !data1_->date().isValid()) {
        m = ui::DateField::invalidMessage();
        focus = data1_;
    } else if (field == data2_) {
        // Only the dates are copied into an otherwise default selection, so what stands in the
        // party and number fields cannot influence the message shown for the dates.
        JournalSelection d = JournalSelection();
        d.from = s.from;
        d.to = s.to;
        m = Journals::check(d, kind_);
        focus = data1_;
    }
    if (!m.isEmpty()) {
        ui::Messages::fieldError(this, m);
        // The check can run while the focus is already moving to another widget, and a direct
        // setFocus could be undone by that move. Each branch that sets a message also sets focus,
        // so the pointer is not null here.
        rz::ui::afterCurrentEvent(focus, [focus] { focus->setFocus(); });
        return {};
    }
    openList();
    return {};
}

// Closes the dataset before checking the limits, so that refused limits leave an empty grid and
// not the rows of the earlier selection. No message is shown here; that is left to checkField and
// print.
void CurrentAccountJournal::openList()
{
    const JournalSelection s = selection();
    list_->close();
    if (!Journals::check(s, kind_).isEmpty())
        return;   // limits refused: nothing listed
    // Statement and parameters come from the same snapshot of the limits and the same kind, so
    // they stay in step. The columns are fitted again afterwards because the rows have changed.
    ui::reopenList(this, list_, Journals::listSql(s, kind_), Journals::listParams(s, kind_));
    ui::fitColumns(grid_);
}

// Returns what deliverReport answers, and false when a date is missing, the limits are refused or
// the database fails. The first two leave before anything is read; after that the focus returns to
// the start date, even when an error was shown.
bool CurrentAccountJournal::print()
{
    if (!ui::datesGiven(this, {data1_, data2_}))
        return false;
    const JournalSelection s = selection();
    if (const QString m = Journals::check(s, kind_); !m.isEmpty()) {
        ui::Messages::fieldError(this, m);
        return false;
    }
    bool delivered = false;
    try {
        // The lines are queried anew for the selection just checked, not taken from list_, whose
        // columns differ from those of the print form.
        auto r = journalReport(kind_, s, Journals::lines(db::club(), s, kind_));
        delivered = deliverReport(*r, IssueOutput::Preview, this);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    data1_->setFocus();
    return delivered;
}

// Exports the grid as it stands, without checking the limits or reloading. QStringList::value
// gives an empty string for a missing entry, so a shorter title list does no harm.
QString CurrentAccountJournal::exportSheet()
{
    const QStringList t = sheetTitles();
    return shell::ExportGridToSpreadsheet(grid_, t.value(0), t.value(1), t.value(2));
}

// ---- "Diário de Recebimentos" ---------------------------------------------------------------

ReceiptsJournalScreen::ReceiptsJournalScreen(QWidget *parent) : CurrentAccountJournal(JournalKind::Receipts, parent)
{
    setObjectName(QLatin1String(formCode));
}

void ReceiptsJournalScreen::setLanguage()
{
    setWindowTitle(tr("Diário de Recebimentos"));
}

QStringList ReceiptsJournalScreen::sheetTitles() const
{
    // The empty second entry keeps the journal title in third place, where exportSheet reads it.
    return {session::NomeEmpresa, QString(), tr("Diário de Recebimentos de Clientes")};
}

} // namespace rz::treasury::accounts
