// The fees screen's pages: the fee and its buttons, instalments, penalties, reductions, history.
#include "fees_screen.h"

#include "history_page.h"
#include "fees_screen_parts.h"
#include "members/tables/rules/dues_schedule.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/i18n.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/report/report.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"
#include "platform/ui/fields.h"
#include "shell/rules/form_codes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>


namespace rz::members {

using namespace feeparts;

namespace {
// Enter in a field runs `action` instead of moving on (the field whose leaving saves a row).
class EnterRuns : public QObject {
public:
    // The filter is a QObject child of the field it watches, so a bare "new EnterRuns(...)" is
    // enough: Qt deletes it with the field. Whatever the action captures must live at least as
    // long as that field.
    EnterRuns(QWidget *w, std::function<void()> action) : QObject(w), action_(std::move(action)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Only key presses are looked at; other events go on to the field untouched.
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(e)->key();
            // Qt has two codes here: Key_Return for the main keyboard and Key_Enter for the
            // numeric pad. Both must be tested or one of the keys would go on moving the focus.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                action_();
                // True ends the event here, so neither the field nor its dialog sees the key. It
                // is swallowed even when the action decides to do nothing.
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> action_;
};

// What a field takes at typing: digits, and a decimal separator where the field has decimals.
QValidator *typingValidator(const QString &pattern, QObject *parent)
{
    // The parent owns the validator. The patterns passed in also match an empty text, so a field
    // can always be cleared while typing.
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}
} // namespace

// Builds all the widgets in one pass, with kind() choosing between the joining fee and the dues.
// The order matters: nb_ must exist before the three build...Page() calls, since each appends its
// tab to it, and the datasets handed to the grids must exist before this runs. The tab signals are
// connected only after the tabs are added, because QTabWidget already emits currentChanged when
// its first tab goes in.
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
        // Made for the dues only. On the joining-fee screen the pointer stays null, so code shared
        // by both kinds must test it or kind() first.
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
    // Going to Terminar must not run the check of the field being left, or a half-typed value
    // could keep the user from leaving the screen.
    Screen::skipChecksOnFocus(bitTerminar_);
    buttons->addWidget(botPrint_);
    buttons->addWidget(botGravar_);
    if (!joias) {
        // Like the grace days, this button exists for the dues only and is null on the joining-fee
        // screen.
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

    // Each call appends one tab, so this order fixes the indexes that enterPage receives: 0
    // Pagamento, 1 Penalidades, 2 Reduções/Isenções. Moving a call renumbers the pages.
    buildInstalmentsPage();
    buildPenaltiesPage();
    buildReductionsPage();
    // Connected after the pages are in, so that enterPage is not called for a screen still being
    // built.
    connect(nb_, &QTabWidget::currentChanged, this, &FeesScreen::enterPage);

    // ---- "Histórico de Alterações" ----
    history_ = new HistoryPage(feeHistory(kind()), 1, joias ? QLatin1String(forms::joiningFeeJustification) : QLatin1String(forms::duesJustification),
                               joias ? tr("Histórico de alterações de Jóias") : tr("Histórico de alterações de Quotas"));
    // The history becomes tab 1 of the outer tabs, after the main page at 0; the handler below
    // relies on these two numbers.
    nbMaster_->addTab(history_, tr("Histórico de Alterações"));
    connect(nbMaster_, &QTabWidget::currentChanged, this, [this](int i) {
        // The fee value sits above the tabs and stays visible on both, so it is locked while the
        // history is shown and opened again on the main page.
        editValor_->setEnabled(i == 0);
        if (i == 1)
            history_->enter();
        else
            history_->leave();
    });
    // After a print the user is taken back to the first page. Setting the outer index to 0 also
    // fires the handler above, which leaves the history and enables the fee value again.
    connect(history_, &HistoryPage::printed, this, [this] {
        nbMaster_->setCurrentIndex(0);
        nb_->setCurrentIndex(0);
    });
    resize(760, 520);
}

// "Pagamento": the instalments.
void FeesScreen::buildInstalmentsPage()
{
    // The page keeps three things in step: the grid's selected row, the current row of inst_ and
    // the three edit fields. A click in the grid moves inst_, inst_ announces its new row, and
    // that signal fills the fields. While editingNro_ is set, both links are cut so that the typed
    // text survives.
    const bool joias = kind() == FeeKind::Joias;
    auto *pag = new QWidget;
    auto *pagLay = new QGridLayout(pag);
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
        // With an instalment being typed, selecting another row must not move the dataset, as the
        // entry belongs to the row it was started on.
        if (c.isValid() && !editingNro_)
            inst_->setCurrent(c.row());
    });
    connect(inst_, &Dataset::currentChanged, this, [this](int row) {
        // The dataset may change its current row during an edit; refilling the fields then would
        // overwrite what the user has typed.
        if (editingNro_)
            return;
        // A negative row means there is no current instalment, for instance in an empty table; the
        // fields are then emptied instead of keeping the values of the last row.
        editPrestNro_->setText(row >= 0 ? wholeText(inst_->value(QStringLiteral("PREST_NRO"))) : QString());
        // instA and instB hold the column names for this kind, so the same two fields serve both
        // tables.
        const FeeTables &t = table_.tables();
        if (kind() == FeeKind::Joias) {
            // For the joining fee the first value is a percentage that may have decimals and the
            // second a whole number of days, hence the two formatters.
            editPrestA_->setText(row >= 0 ? numberText(inst_->value(t.instA)) : QString());
            editPrestB_->setText(row >= 0 ? wholeText(inst_->value(t.instB)) : QString());
        } else {
            // The dues keep day and month as DDMM text. It is shown as text and not formatted as a
            // number, so that a leading zero as in "0502" is kept.
            editPrestA_->setText(row >= 0 ? inst_->value(t.instA).toString().trimmed() : QString());
            editPrestB_->setText(row >= 0 ? inst_->value(t.instB).toString().trimmed() : QString());
        }
        // Brings the grid along when the dataset was moved from elsewhere. The comparison stops
        // the two connections from calling each other without end: if inst_ goes to row 2 while
        // the grid is on 0, the grid moves to 2 and calls setCurrent(2), and a further signal for
        // row 2 finds the grid already there.
        if (row >= 0 && grid_->currentIndex().row() != row)
            grid_->setCurrentIndex(grid_->model()->index(row, 0));
    });
    editPrestNro_ = new QLineEdit;
    editPrestNro_->setObjectName(QStringLiteral("Edit_Prest_Nro"));
    // The instalment number is shown, never typed, and the field is left out of the tab order.
    editPrestNro_->setReadOnly(true);
    editPrestNro_->setFocusPolicy(Qt::NoFocus);
    editPrestA_ = new QLineEdit;
    editPrestA_->setObjectName(QStringLiteral("Edit_Prest_Perc"));
    editPrestB_ = new QLineEdit;
    editPrestB_->setObjectName(QStringLiteral("Edit_Prest_Dias"));
    // Letters are refused as they are typed: a percentage, days, or a day and month (DDMM).
    editPrestA_->setValidator(joias ? typingValidator(QStringLiteral("^[0-9]{0,3}([.,][0-9]{0,2})?$"), editPrestA_)
                                    : typingValidator(QStringLiteral("^[0-9]{0,4}$"), editPrestA_));
    // Four digits serve both meanings of this field, a number of days or a DDMM date. The pattern
    // limits the characters only: "4599" can be typed although it is no date, so the value still
    // has to be judged when the field is checked.
    editPrestB_->setValidator(typingValidator(QStringLiteral("^[0-9]{0,4}$"), editPrestB_));
    // Enter on the last field saves the instalment (the next control, Cancelar, would skip the
    // check that writes it).
    new EnterRuns(editPrestB_, [this] {
        // Runs the same check as leaving the field, but only during an insert or a change. With no
        // edit under way Enter does nothing, so browsing cannot write a row.
        if (editingNro_)
            checkField(editPrestB_);
    });
    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(tr("Prest. Nº : ")), 0, 0);
    fields->addWidget(editPrestNro_, 0, 1);
    fields->addWidget(new QLabel(joias ? tr("% a Liquidar : ") : tr("Dia/Mes Emissão : ")), 1, 0);
    fields->addWidget(editPrestA_, 1, 1);
    fields->addWidget(new QLabel(joias ? tr("Nº Dias : ") : tr("Dia/Mês Vencim. : ")), 2, 0);
    fields->addWidget(editPrestB_, 2, 1);
    if (!joias) {
        // DDMM is exactly two digits for the day and two for the month: 5 February is "0502".
        editPrestA_->setMaxLength(4);
        editPrestB_->setMaxLength(4);
        fields->addWidget(new QLabel(tr("DDMM")), 1, 2);
        fields->addWidget(new QLabel(tr("DDMM")), 2, 2);
    } else {
        // This label exists for the joining fee only, whose instalments are percentages; for the
        // dues the pointer stays null.
        labelPercent_ = new QLabel;
        labelPercent_->setObjectName(QStringLiteral("Label_Percent"));
        // Lets a background colour set in the label's palette be painted behind its text.
        labelPercent_->setAutoFillBackground(true);
        labelPercent_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labelPercent_->setMinimumWidth(60);
        fields->addWidget(labelPercent_, 3, 1);
        fields->addWidget(new QLabel(QStringLiteral("%")), 3, 2);
    }
    pagLay->addLayout(fields, 0, 1);
    auto *instButtons = new QHBoxLayout;
    // Each entry holds the address of a member pointer, so the loop both creates the button and
    // stores it in its member. The connections further down use those members and must stay after
    // the loop.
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
    // Leaving the last field runs the check that writes the instalment. Without this exemption a
    // click on Cancelar would first save the very entry it is meant to drop.
    Screen::skipChecksOnFocus(botCancelar_);
    pagLay->addLayout(instButtons, 1, 1);
    pagLay->setColumnStretch(0, 1);
    // The grid spans rows 0 to 5 and only row 5 stretches, so the spare height goes below the
    // fields and buttons and they stay together at the top.
    pagLay->setRowStretch(5, 1);
    connect(botInserir_, &QPushButton::clicked, this, &FeesScreen::insertInstalment);
    connect(botAlterar_, &QPushButton::clicked, this, &FeesScreen::changeInstalment);
    connect(botCancelar_, &QPushButton::clicked, this, &FeesScreen::cancelInstalment);
    connect(botDelete_, &QPushButton::clicked, this, &FeesScreen::deleteInstalment);
    nb_->addTab(pag, tr("Pagamento"));
}

// "Penalidades": the penalty, the allowed delay and the periodicity.
void FeesScreen::buildPenaltiesPage()
{
    auto *pen = new QWidget;
    auto *penLay = new QGridLayout(pen);
    editPenValor_ = new QLineEdit;
    editPenValor_->setObjectName(QStringLiteral("Edit_Pen_Valor"));
    editPenPerc_ = new QLineEdit;
    // Up to three digits and four decimals, with a comma or a point: "2,5" and "0.1250" can be
    // typed, "1000" cannot. The instalment percentage takes two decimals only.
    editPenPerc_->setValidator(typingValidator(QStringLiteral("^[0-9]{0,3}([.,][0-9]{0,4})?$"), editPenPerc_));
    editPenPerc_->setObjectName(QStringLiteral("Edit_Pen_Perc"));
    // Negative figures can be typed here just as in the fee value, so refusing them is left to a
    // check.
    ui::setNumberEntry(editPenValor_, 2, true);
    ui::figureEntry(editPenPerc_);
    chkAtrs_ = new QCheckBox;
    chkAtrs_->setObjectName(QStringLiteral("Chk_Atrs_SN"));
    editAtrsDias_ = new QLineEdit;
    editAtrsDias_->setObjectName(QStringLiteral("Edit_Atrs_Dias"));
    for (QLineEdit *e : {editPenValor_, editPenPerc_, editAtrsDias_}) {
        e->setMaximumWidth(100);
        e->setAlignment(Qt::AlignRight);
    }
    penLay->addWidget(new QLabel(tr("Valor : ")), 0, 0);
    penLay->addWidget(editPenValor_, 0, 1);
    penLay->addWidget(new QLabel(tr("Percentagem : ")), 1, 0);
    penLay->addWidget(editPenPerc_, 1, 1);
    penLay->addWidget(new QLabel(tr("Atraso Permitido : ")), 2, 0);
    penLay->addWidget(chkAtrs_, 2, 1);
    penLay->addWidget(new QLabel(tr("Nº Dias : ")), 3, 0);
    penLay->addWidget(editAtrsDias_, 3, 1);
    auto *per = new QGroupBox(tr("P e r i o d i c i d a d e"));
    auto *perLay = new QGridLayout(per);
    // The group makes the eight buttons exclusive and gives each a number, which the handler below
    // receives as its id.
    periodicity_ = new QButtonGroup(this);
    periodicity_->setExclusive(true);
    // The position in this list is the button's id, from 0 for Única to 7 for Outra. The handler
    // below tests for 7, so adding or moving an entry means changing that test, and any other code
    // that uses these ids, as well.
    const struct {
        const char *name;
        QString caption;
    } radios[] = {{"ChkUnica", tr("Única : ")},           {"ChkMensal", tr("Mensal : ")},
                  {"ChkBiMensal", tr("Bimensal : ")},     {"ChkTrimestral", tr("Trimestral : ")},
                  {"ChkQuadrimestral", tr("Quadrimestral : ")}, {"ChkSemestral", tr("Semestral : ")},
                  {"ChkAnual", tr("Anual : ")},           {"ChkOutra", tr("Outra : ")}};
    int r = 0;
    for (const auto &rd : radios) {
        auto *b = new QRadioButton(rd.caption);
        b->setObjectName(QLatin1String(rd.name));
        // Right to left puts the round button after its caption, which is why the captions end in
        // a colon.
        b->setLayoutDirection(Qt::RightToLeft);
        periodicity_->addButton(b, r);
        // Appended in the same order, so radios_[id] is the button with that id.
        radios_ << b;
        // Fills two columns of four from top to bottom: id 5, Semestral, gets row 5 % 4 = 1 and
        // column 5 / 4 = 1.
        perLay->addWidget(b, r % 4, r / 4);
        ++r;
    }
    editOutrasDias_ = new QLineEdit;
    editOutrasDias_->setObjectName(QStringLiteral("Edit_Per_OutrasDias"));
    editOutrasDias_->setMaximumWidth(80);
    editOutrasDias_->setAlignment(Qt::AlignRight);
    // Row 4 is the first one free below the buttons, which puts the days right under Outra, the
    // last button of the second column.
    perLay->addWidget(new QLabel(tr("Nº Dias : ")), 4, 0, Qt::AlignRight);
    perLay->addWidget(editOutrasDias_, 4, 1);
    penLay->addWidget(per, 0, 2, 5, 1);
    penLay->setColumnStretch(3, 1);
    penLay->setRowStretch(5, 1);
    nb_->addTab(pen, tr("Penalidades"));

    // Choosing a periodicity clears the "other" days; "other" asks for them next.
    connect(periodicity_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // A change in an exclusive group is signalled twice, once for the button going off and
        // once for the one going on. Only the second counts.
        if (!on)
            return;
        // This happens for Outra too, and also when the choice is set by code. Whoever fills the
        // page from a row must therefore select the button first and write the days afterwards, or
        // they are lost.
        editOutrasDias_->setText(QStringLiteral("0"));
        editOutrasDias_->setEnabled(id == 7);
        // The focus moves only while the field checks are active, so a choice set by code with the
        // checks off does not pull the user to this field. It is moved later because the click is
        // still being handled.
        if (id == 7 && fieldChecksEnabled())
            focusLater(editOutrasDias_);
    });
    // The days of an allowed delay are typed only while the delay is allowed: unticking sets
    // them to 0 and Enter goes on to the periodicity.
    connect(chkAtrs_, &QCheckBox::toggled, this, [this](bool on) {
        // The old number of days is not kept: unticking and ticking again leaves 0. The signal
        // comes only when the state changes, so setting the box to the state it already has does
        // not touch the days field.
        if (!on)
            editAtrsDias_->setText(QStringLiteral("0"));
        editAtrsDias_->setEnabled(on);
    });
}

// "Reduções/Isenções": the admission modes and categories that reduce the fee.
void FeesScreen::buildReductionsPage()
{
    // Both kinds list the categories in row 1 with their button beside them; row 0 differs. The
    // joining fee has the admission modes there, the dues the reduction for suspended members. The
    // grids are read-only, and the buttons open the screens where those tables are kept.
    const bool joias = kind() == FeeKind::Joias;
    auto *red = new QWidget;
    auto *redLay = new QGridLayout(red);
    if (joias) {
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid10"), modos_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("REDUZJOIA_SN"), tr("Reduz Joia?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("REDUZJOIA_PERC"), tr("% Redução"), Qt::AlignRight | Qt::AlignVCenter, 2}},
                                               ui::GridCurrent::Own),
                          0, 0);
        botModos_ = new QPushButton(tr("Modos de Admissão"));
        botModos_->setObjectName(QStringLiteral("BotModosAdmissao"));
        botModos_->setToolTip(tr("Abertura de Modos de Admissão"));
        // The dataset behind the grid goes along with the form code, which ties the opened screen
        // to the list shown here.
        connect(botModos_, &QPushButton::clicked, this, [this] { openTableScreen(QString::fromLatin1(forms::admissionModes), modos_); });
        redLay->addWidget(botModos_, 0, 1, Qt::AlignTop);
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid11"), categorias_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("PAGAJOIA"), tr("Paga Jóia?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("PERCJOIA"), tr("% Jóia"), Qt::AlignRight | Qt::AlignVCenter}},
                                               ui::GridCurrent::Own),
                          1, 0);
    } else {
        // Same dataset as for the joining fee, but with the columns that say whether a category
        // pays the dues and at what percentage.
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid20"), categorias_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("PAGAQUOTA"), tr("Paga Quota?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("PERCQUOTA"), tr("% Quota"), Qt::AlignRight | Qt::AlignVCenter}},
                                               ui::GridCurrent::Own),
                          1, 0);
        auto *susp = new QHBoxLayout;
        susp->addWidget(new QLabel(tr("Redução em caso de suspensão : ")));
        editPercQuota_ = new QSpinBox;
        editPercQuota_->setObjectName(QStringLiteral("Edit_PercQuota"));
        // The spin box itself holds the percentage between 0 and 100: setValue(120) would end up
        // as 100, so no separate message for the range is needed.
        editPercQuota_->setRange(0, 100);
        susp->addWidget(editPercQuota_);
        susp->addWidget(new QLabel(tr("% ")));
        susp->addStretch();
        redLay->addLayout(susp, 0, 0);
    }
    botCategorias_ = new QPushButton(tr("Categorias"));
    botCategorias_->setObjectName(QStringLiteral("BotCategorias"));
    botCategorias_->setToolTip(tr("Abertura de Modos de Categorias"));
    connect(botCategorias_, &QPushButton::clicked, this,
            [this] { openTableScreen(QString::fromLatin1(forms::categories), categorias_); });
    // Shared by both kinds: the categories grid is in row 1 in either layout, so the button always
    // stands next to it.
    redLay->addWidget(botCategorias_, 1, 1, Qt::AlignTop);
    nb_->addTab(red, tr("Reduções/Isenções"));
}

} // namespace rz::members
