/*
 * Lists the instalments of one fee table and lets a single one be typed at a time. Selecting a
 * grid row moves the dataset, and the dataset's currentChanged signal copies that row into the
 * fields. A non-zero editingNro_ marks typing: it suspends both links and switches the field
 * checks on. Inserting or changing opens the fields, and leaving the last one writes the row,
 * closes the fields and reads the list again. FeeKind::Joias works with percentages, days and a
 * running total, the other kinds with day and month pairs.
 */
#include "fee_instalments_page.h"

#include "fees_screen.h"
#include "fees_screen_parts.h"
#include "platform/core/formats.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "platform/ui/type_ahead.h"
#include "shell/rules/rights.h"
#include "shell/screens/rights_ui.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace rz::members {

using namespace feeparts;

namespace {
// Enter in a field runs `action` instead of moving on (the field whose leaving saves a row).
class EnterWritesInstalment : public QObject {
public:
    // The filter is a child of the widget it watches, so it is deleted with it and the caller need
    // not keep the pointer.
    EnterWritesInstalment(QWidget *w, std::function<void()> action) : QObject(w), action_(std::move(action))
    {
        w->installEventFilter(this);
    }

protected:
    // Returning true consumes the key, so the field and any later handler do not also act on
    // Enter. Other events pass through unchanged.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                action_();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> action_;
};
} // namespace

// The table is held by reference and must outlive the page. The dataset gets its SQL before
// build(), which hands it to the grid, but it is not opened until reopen() is called.
FeeInstalmentsPage::FeeInstalmentsPage(FeesScreen *screen, FeeTable &table, QWidget *parent)
    : QWidget(parent), screen_(screen), table_(table)
{
    inst_ = new Dataset(db::Club, this);
    inst_->setSql(table_.instalmentsSql());
    build();
}

// The kind is read once here and settles the grid columns, validators and captions, so a page
// cannot switch kind after it is built.
void FeeInstalmentsPage::build()
{
    const bool joias = table_.tables().kind == FeeKind::Joias;
    auto *pagLay = new QGridLayout(this);
    // The instalments' grid and dataset are linked by the screen: a row being typed stays put.
    grid_ = joias ? ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid1"), inst_,
                                         {{QStringLiteral("PREST_NRO"), tr("Prestação Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                          {QStringLiteral("PREST_PERC"), tr("% a liquidar"), Qt::AlignRight | Qt::AlignVCenter, 2},
                                          {QStringLiteral("PREST_DIAS"), tr("Nº Dias"), Qt::AlignRight | Qt::AlignVCenter}},
                                         ui::GridCurrent::Own)
                  : ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid1"), inst_,
                                         {{QStringLiteral("PREST_NRO"), tr("Prestação Nº"), Qt::AlignRight | Qt::AlignVCenter},
                                          {QStringLiteral("PREST_EMIS_DIAMES"), tr("Dia/Mês (Emissão)"), Qt::AlignHCenter | Qt::AlignVCenter},
                                          {QStringLiteral("PREST_VENC_DIAMES"), tr("Dia/Mês (Vencim)"), Qt::AlignHCenter | Qt::AlignVCenter}},
                                         ui::GridCurrent::Own);
    pagLay->addWidget(grid_, 0, 0, 6, 1);
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &c) {
        if (c.isValid() && !editingNro_)
            inst_->setCurrent(c.row());
    });
    // While an instalment is typed, reopening the dataset must not overwrite the fields. Callers
    // that want the fields refilled therefore set editingNro_ to 0 before they reopen.
    connect(inst_, &Dataset::currentChanged, this, [this](int row) {
        if (editingNro_)
            return;
        editPrestNro_->setText(row >= 0 ? wholeText(inst_->value(QStringLiteral("PREST_NRO"))) : QString());
        const FeeTables &t = table_.tables();
        if (t.kind == FeeKind::Joias) {
            editPrestA_->setText(row >= 0 ? numberText(inst_->value(t.instA)) : QString());
            editPrestB_->setText(row >= 0 ? wholeText(inst_->value(t.instB)) : QString());
        } else {
            editPrestA_->setText(row >= 0 ? inst_->value(t.instA).toString().trimmed() : QString());
            editPrestB_->setText(row >= 0 ? inst_->value(t.instB).toString().trimmed() : QString());
        }
        // Selecting a grid row sets the dataset's row, which leads back here. Comparing the rows
        // first stops the two handlers from calling each other again.
        if (row >= 0 && grid_->currentIndex().row() != row)
            grid_->setCurrentIndex(grid_->model()->index(row, 0));
    });
    editPrestNro_ = new QLineEdit;
    editPrestNro_->setObjectName(QStringLiteral("Edit_Prest_Nro"));
    editPrestNro_->setReadOnly(true);
    editPrestNro_->setFocusPolicy(Qt::NoFocus);
    editPrestA_ = new QLineEdit;
    editPrestA_->setObjectName(QStringLiteral("Edit_Prest_Perc"));
    editPrestB_ = new QLineEdit;
    editPrestB_->setObjectName(QStringLiteral("Edit_Prest_Dias"));
    // Letters are refused as they are typed: a percentage, days, or a day and month (DDMM).
    editPrestA_->setValidator(joias ? typingValidator(QStringLiteral("^[0-9]{0,3}([.,][0-9]{0,2})?$"), editPrestA_)
                                    : typingValidator(QStringLiteral("^[0-9]{0,4}$"), editPrestA_));
    // The pattern only limits typing to four digits, so 9999 can be entered. Whether the text is a
    // usable number of days or day and month is left to the feecheck calls.
    editPrestB_->setValidator(typingValidator(QStringLiteral("^[0-9]{0,4}$"), editPrestB_));
    // Enter on the last field saves the instalment (the next control, Cancelar, would skip the
    // check that writes it).
    new EnterWritesInstalment(editPrestB_, [this] {
        // checkField runs the check registered in addChecks(), which writes the row, so Enter and
        // leaving the field take the same path.
        if (editingNro_)
            screen_->checkField(editPrestB_);
    });
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Prest. Nº : ")), 0, 0);
    fields->addWidget(editPrestNro_, 0, 1);
    fields->addWidget(new QLabel(joias ? tr("% a Liquidar : ") : tr("Dia/Mes Emissão : ")), 1, 0);
    fields->addWidget(editPrestA_, 1, 1);
    fields->addWidget(new QLabel(joias ? tr("Nº Dias : ") : tr("Dia/Mês Vencim. : ")), 2, 0);
    fields->addWidget(editPrestB_, 2, 1);
    if (!joias) {
        editPrestA_->setMaxLength(4);
        editPrestB_->setMaxLength(4);
        fields->addWidget(new QLabel(tr("DDMM")), 1, 2);
        fields->addWidget(new QLabel(tr("DDMM")), 2, 2);
    } else {
        // The label exists only for Joias. For other kinds the pointer stays null, which
        // recomputeTotal() and clearTotal() test. Its background must be filled for the red or
        // white set there to show.
        labelPercent_ = new QLabel;
        labelPercent_->setObjectName(QStringLiteral("Label_Percent"));
        labelPercent_->setAutoFillBackground(true);
        labelPercent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labelPercent_->setMinimumWidth(60);
        fields->addWidget(labelPercent_, 3, 1);
        fields->addWidget(new QLabel(QStringLiteral("%")), 3, 2);
    }
    pagLay->addLayout(fields, 0, 1);
    auto *instButtons = new QHBoxLayout;
    // Each entry holds the address of a member pointer, so the loop can create the button and
    // store it in the member in one pass.
    const struct {
        QPushButton **b;
        const char *name;
        QString text, hint;
    } ib[] = {{&botInserir_, "BotInserir", tr("Inserir"), tr("Inserir")},
              {&botAlterar_, "BotAlterar", tr("Alterar"), tr("Alterar")},
              {&botCancelar_, "BotCancelar", tr("Cancelar"), tr("Cancelar")},
              {&botDelete_, "BotDelete", tr("Eliminar"), tr("Eliminar")}};
    for (const auto &b : ib) {
        *b.b = new QPushButton(b.text);
        (*b.b)->setObjectName(QLatin1String(b.name));
        (*b.b)->setToolTip(b.hint);
        instButtons->addWidget(*b.b);
    }
    // Going to Cancelar must not run the check of the field being left, since the check of the
    // last field would write the row the user is giving up.
    ui::Screen::skipChecksOnFocus(botCancelar_);
    pagLay->addLayout(instButtons, 1, 1);
    pagLay->setColumnStretch(0, 1);
    pagLay->setRowStretch(5, 1);
    // The Insert key on the list inserts, as on every list.
    ui::keyButton(botInserir_, QKeySequence(Qt::Key_Insert), grid_);
    connect(botInserir_, &QPushButton::clicked, this, &FeeInstalmentsPage::insertInstalment);
    connect(botAlterar_, &QPushButton::clicked, this, &FeeInstalmentsPage::changeInstalment);
    connect(botCancelar_, &QPushButton::clicked, this, &FeeInstalmentsPage::cancelInstalment);
    connect(botDelete_, &QPushButton::clicked, this, &FeeInstalmentsPage::deleteInstalment);
}

// Changing follows the right to insert: Alterar is not passed to the shared call but shown or
// hidden by g.inserir. The buttons must already exist, so build() comes first.
void FeeInstalmentsPage::applyGrant(const rights::Grant &g)
{
    rights::DisableAcessosBotoes(g, botInserir_, botCancelar_, botDelete_, nullptr);
    botAlterar_->setVisible(g.inserir);
}

// An empty string lets the user leave the field and a text refuses it. Both checks pass at once
// when nothing is being typed, so moving through an idle page writes nothing.
void FeeInstalmentsPage::addChecks()
{
    const bool joias = table_.tables().kind == FeeKind::Joias;
    // The first field may not be empty or 0; leaving the second writes the row.
    screen_->addFieldCheck(editPrestA_, [this, joias]() -> QString {
        if (!editingNro_)
            return {};
        const QString t = editPrestA_->text();
        if (joias) {
            if (!feecheck::percentage(t))
                return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
        } else if (isZeroOrEmpty(t) || !feecheck::dayMonth(t)) {
            return tr("Dia/Mês inválido (DDMM) ... <Enter>");
        }
        return {};
    });
    screen_->addFieldCheck(editPrestB_, [this]() -> QString {
        // After a successful write editingNro_ is 0, so a further check of this field does not
        // write the same row twice.
        if (!editingNro_)
            return {};
        return writeFromFields();
    });
}

void FeeInstalmentsPage::close()
{
    inst_->close();
}

// Database errors are left to the caller to catch. All rows are fetched before the position is
// looked for. With 0, or a number no longer there, the first row becomes current, and on an empty
// list -1, for which the fields are shown blank.
void FeeInstalmentsPage::reopen(int positionOn)
{
    inst_->close();
    inst_->open();
    inst_->fetchAll();
    if (positionOn && inst_->locate({QStringLiteral("PREST_NRO")}, {positionOn}))
        return;
    inst_->setCurrent(inst_->rowCount() ? 0 : -1);
}

void FeeInstalmentsPage::recomputeTotal()
{
    if (!labelPercent_)
        return;
    // If the query fails, total_ and the label keep their previous values.
    try {
        total_ = table_.totalPercent(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(screen_, e.message);
        return;
    }
    labelPercent_->setText(formatValor(total_, 2));
    QPalette p = labelPercent_->palette();
    // Exactly 100 stays white, and so does an incomplete total such as 80; 100.5 turns red.
    p.setColor(QPalette::Window, total_ > 100.0 ? QColor(Qt::red) : QColor(Qt::white));
    labelPercent_->setPalette(p);
}

void FeeInstalmentsPage::clearTotal()
{
    if (labelPercent_)
        labelPercent_->clear();
}

// Closing resets editingNro_, but opening does not set it: the caller assigns the number after
// setEditing(true). Cancelar is not touched here.
void FeeInstalmentsPage::setEditing(bool on)
{
    editPrestA_->setEnabled(on);
    editPrestB_->setEnabled(on);
    botInserir_->setEnabled(!on);
    botAlterar_->setEnabled(!on);
    botDelete_->setEnabled(!on);
    grid_->setEnabled(!on);
    if (!on)
        editingNro_ = 0;
}

// The list is read again while editingNro_ is still 0, and only then is the next number taken. If
// either step fails, editingNro_ stays 0 and the fields are not opened.
void FeeInstalmentsPage::insertInstalment()
{
    try {
        reopen();
        editingNro_ = table_.nextInstalmentNumber(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(screen_, e.message);
        return;
    }
    const int nro = editingNro_;
    setEditing(true);
    editingNro_ = nro;
    // This flag later makes the write an insert rather than an update, and allows a new number to
    // be taken if this one is already in use.
    newInstalment_ = true;
    editPrestNro_->setText(QString::number(nro));
    editPrestA_->clear();
    editPrestB_->clear();
    screen_->focusLater(editPrestA_);
}

// The fields already hold the current row's texts from the currentChanged handler, so they are
// opened as they are. Without a current row nothing happens.
void FeeInstalmentsPage::changeInstalment()
{
    if (inst_->current() < 0)
        return;
    const int nro = inst_->value(QStringLiteral("PREST_NRO")).toInt();
    setEditing(true);
    editingNro_ = nro;
    newInstalment_ = false;
    screen_->focusLater(editPrestA_);
}

void FeeInstalmentsPage::cancelInstalment()
{
    // The number is read before reopen() closes the dataset. After a cancelled insert it is that
    // of the first row, where insertInstalment() left the list.
    const int keep = inst_->current() >= 0 ? inst_->value(QStringLiteral("PREST_NRO")).toInt() : 0;
    // Editing ends before the list is read again, so that the handler puts the stored values back
    // over what was typed.
    setEditing(false);
    try {
        reopen(keep);
    } catch (const db::DbError &e) {
        ui::Messages::error(screen_, e.message);
    }
    screen_->focusLater(grid_);
}

// Checks both fields, writes the row, then closes the fields and refreshes the list and total. A
// returned text refuses the field; an empty one means either that the row was written or that the
// error was already shown here.
QString FeeInstalmentsPage::writeFromFields()
{
    const bool joias = table_.tables().kind == FeeKind::Joias;
    const QString a = editPrestA_->text().trimmed(), b = editPrestB_->text().trimmed();
    // Both fields are checked here too: the row is written from this field.
    if (joias ? !feecheck::percentage(a) : (isZeroOrEmpty(a) || !feecheck::dayMonth(a))) {
        // The first field is the one to correct: the focus goes there, not back to this one.
        ui::Messages::fieldError(screen_, joias ? tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>")
                                                : tr("Dia/Mês inválido (DDMM) ... <Enter>"));
        screen_->focusLater(editPrestA_);
        // Returning a message would hold the focus on the second field. The row is not written,
        // and editingNro_ stays set, so typing goes on.
        return {};
    }
    if (joias && !feecheck::days(b))
        return tr("Número de dias inválido ... <Enter>");
    // Outside Joias the due day and month may be left empty, while the issue day and month may
    // not.
    if (!joias && !b.isEmpty() && !feecheck::dayMonth(b))
        return tr("Dia/Mês inválido (DDMM) ... <Enter>");
    const int nro = editingNro_;
    try {
        // The last argument is true for a changed instalment and false for a new one.
        table_.writeInstalment(db::club(), {nro, a, b}, !newInstalment_);
    } catch (const db::DbError &e) {
        if (newInstalment_ && e.kind == db::DbError::UniqueViolation) {
            // Another workstation wrote this number meanwhile: the next free one is proposed.
            try {
                // If 3 was proposed but has been written elsewhere, the field may now show 4 and
                // the message names both. The typed values survive reopen() because editingNro_ is
                // not 0, and the next Enter tries again with the new number.
                editingNro_ = table_.nextInstalmentNumber(db::club());
                editPrestNro_->setText(QString::number(editingNro_));
                reopen();
            } catch (const db::DbError &) {
            }
            return tr("A prestação %1 foi entretanto gravada noutro posto de trabalho: fica com o número %2 ... <Enter>")
                .arg(nro)
                .arg(editingNro_);
        }
        return e.message;
    } catch (const std::invalid_argument &e) {
        return QString::fromStdString(e.what());
    }
    // Written from its own fields (Enter on the last one): the list takes the focus back, wherever
    // closing the fields sent it meanwhile.
    const QWidget *at = QApplication::focusWidget();
    // This has to be found out before setEditing(false), because disabling the focused field moves
    // the focus.
    const bool fromItsFields = at == editPrestA_ || at == editPrestB_;
    setEditing(false);
    try {
        reopen(nro);
    } catch (const db::DbError &e) {
        // The row is already written at this point, so a failed read is shown but does not refuse
        // the field.
        ui::Messages::error(screen_, e.message);
    }
    recomputeTotal();
    // Back to the list, unless the user has gone on to another field (what is typed there stays).
    rz::ui::afterCurrentEvent(grid_, [this, fromItsFields] {
        QWidget *f = QApplication::focusWidget();
        if (fromItsFields || !f || f == editPrestA_ || f == editPrestB_ || !f->isEnabled() || f->property("rzSkipChecks").toBool())
            grid_->setFocus();
    });
    return {};
}

// Enter answers No to the question, so a stray key does not delete. Afterwards the list returns to
// its first row, and the total is read again even if the deletion failed.
void FeeInstalmentsPage::deleteInstalment()
{
    if (inst_->current() < 0)
        return;
    const int l = session::LinguaActiva;
    if (!ui::Messages::ask(screen_, i18n::pick(l, QStringLiteral("Eliminação !!! Confirma ?"), QStringLiteral("Delete !!! Ok ?"),
                                               QStringLiteral("Apagar !!! Confirma ?")), ui::Messages::Enter::No))
        return;
    try {
        table_.deleteInstalment(db::club(), inst_->value(QStringLiteral("PREST_NRO")).toInt());
        reopen();
    } catch (const db::DbError &e) {
        ui::Messages::error(screen_, e.message);
    }
    recomputeTotal();
}

} // namespace rz::members
