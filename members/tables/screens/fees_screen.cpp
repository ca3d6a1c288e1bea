#include "fees_screen.h"

#include "history_page.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/dates.h"
#include "platform/core/i18n.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "shell/screens/rights_ui.h"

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

namespace {
QString numberText(const QVariant &v)
{
    return ChangeHistory::valueText(v, HistoryField::Float);
}
// An amount in its field: two decimals after a comma ("25,00"), as it is typed.
QString amountText(const QVariant &v)
{
    const QString t = numberText(v);
    bool ok = false;
    const double d = v.toDouble(&ok);
    return t.isEmpty() || !ok ? t : formatValor(d);
}
QString wholeText(const QVariant &v)
{
    return ChangeHistory::valueText(v, HistoryField::Whole);
}
bool isZeroOrEmpty(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() || s == QLatin1String("0");
}
} // namespace

FeesScreen::FeesScreen(FeeKind kind, QWidget *parent) : Screen(parent), table_(kind)
{
    setObjectName(kind == FeeKind::Joias ? QStringLiteral("TFACF1009") : QStringLiteral("TFACF1010"));
    inst_ = new Dataset(db::Club, this);
    inst_->setSql(table_.instalmentsSql());
    categorias_ = new Dataset(db::Club, this);
    categorias_->setSql(FeeTable::categoriesSql());
    if (kind == FeeKind::Joias) {
        modos_ = new Dataset(db::Club, this);
        modos_->setSql(FeeTable::admissionModesSql());
    }
    buildUi();
}

FeesScreen::~FeesScreen() = default;

namespace {
// Enter in a field runs `action` instead of moving on (the field whose leaving saves a row).
class EnterRuns : public QObject {
public:
    EnterRuns(QWidget *w, std::function<void()> action) : QObject(w), action_(std::move(action)) { w->installEventFilter(this); }

protected:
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

// What a field takes at typing: digits, and a decimal separator where the field has decimals.
QValidator *typingValidator(const QString &pattern, QObject *parent)
{
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}
} // namespace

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

    // ---- "Pagamento": the instalments ----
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
        if (c.isValid() && !editingNro_)
            inst_->setCurrent(c.row());
    });
    connect(inst_, &Dataset::currentChanged, this, [this](int row) {
        if (editingNro_)
            return;
        editPrestNro_->setText(row >= 0 ? wholeText(inst_->value(QStringLiteral("PREST_NRO"))) : QString());
        const FeeTables &t = table_.tables();
        if (kind() == FeeKind::Joias) {
            editPrestA_->setText(row >= 0 ? numberText(inst_->value(t.instA)) : QString());
            editPrestB_->setText(row >= 0 ? wholeText(inst_->value(t.instB)) : QString());
        } else {
            editPrestA_->setText(row >= 0 ? inst_->value(t.instA).toString().trimmed() : QString());
            editPrestB_->setText(row >= 0 ? inst_->value(t.instB).toString().trimmed() : QString());
        }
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
    editPrestB_->setValidator(typingValidator(QStringLiteral("^[0-9]{0,4}$"), editPrestB_));
    // Enter on the last field saves the instalment (the next control, Cancelar, would skip the
    // check that writes it).
    new EnterRuns(editPrestB_, [this] {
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
        editPrestA_->setMaxLength(4);
        editPrestB_->setMaxLength(4);
        fields->addWidget(new QLabel(tr("DDMM")), 1, 2);
        fields->addWidget(new QLabel(tr("DDMM")), 2, 2);
    } else {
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
    Screen::skipChecksOnFocus(botCancelar_);
    pagLay->addLayout(instButtons, 1, 1);
    pagLay->setColumnStretch(0, 1);
    pagLay->setRowStretch(5, 1);
    connect(botInserir_, &QPushButton::clicked, this, &FeesScreen::insertInstalment);
    connect(botAlterar_, &QPushButton::clicked, this, &FeesScreen::changeInstalment);
    connect(botCancelar_, &QPushButton::clicked, this, &FeesScreen::cancelInstalment);
    connect(botDelete_, &QPushButton::clicked, this, &FeesScreen::deleteInstalment);
    nb_->addTab(pag, tr("Pagamento"));

    // ---- "Penalidades" ----
    auto *pen = new QWidget;
    auto *penLay = new QGridLayout(pen);
    editPenValor_ = new QLineEdit;
    editPenValor_->setObjectName(QStringLiteral("Edit_Pen_Valor"));
    editPenPerc_ = new QLineEdit;
    editPenPerc_->setValidator(typingValidator(QStringLiteral("^[0-9]{0,3}([.,][0-9]{0,4})?$"), editPenPerc_));
    editPenPerc_->setObjectName(QStringLiteral("Edit_Pen_Perc"));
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
    periodicity_ = new QButtonGroup(this);
    periodicity_->setExclusive(true);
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
        b->setLayoutDirection(Qt::RightToLeft);
        periodicity_->addButton(b, r);
        radios_ << b;
        perLay->addWidget(b, r % 4, r / 4);
        ++r;
    }
    editOutrasDias_ = new QLineEdit;
    editOutrasDias_->setObjectName(QStringLiteral("Edit_Per_OutrasDias"));
    editOutrasDias_->setMaximumWidth(80);
    editOutrasDias_->setAlignment(Qt::AlignRight);
    perLay->addWidget(new QLabel(tr("Nº Dias : ")), 4, 0, Qt::AlignRight);
    perLay->addWidget(editOutrasDias_, 4, 1);
    penLay->addWidget(per, 0, 2, 5, 1);
    penLay->setColumnStretch(3, 1);
    penLay->setRowStretch(5, 1);
    nb_->addTab(pen, tr("Penalidades"));

    // Choosing a periodicity clears the "other" days; "other" asks for them next.
    connect(periodicity_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        editOutrasDias_->setText(QStringLiteral("0"));
        editOutrasDias_->setEnabled(id == 7);
        if (id == 7 && fieldChecksEnabled())
            focusLater(editOutrasDias_);
    });
    // The days of an allowed delay are typed only while the delay is allowed: unticking sets
    // them to 0 and Enter goes on to the periodicity.
    connect(chkAtrs_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            editAtrsDias_->setText(QStringLiteral("0"));
        editAtrsDias_->setEnabled(on);
    });

    // ---- "Reduções/Isenções" ----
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
        connect(botModos_, &QPushButton::clicked, this, [this] { openTableScreen(QStringLiteral("TFACF1002"), modos_); });
        redLay->addWidget(botModos_, 0, 1, Qt::AlignTop);
        redLay->addWidget(ui::makeReadOnlyGrid(nullptr, QStringLiteral("DBGrid11"), categorias_,
                                               {{QStringLiteral("CODIGO"), tr("Código"), Qt::AlignRight | Qt::AlignVCenter},
                                                {QStringLiteral("DESIGNACAO"), tr("Designação")},
                                                {QStringLiteral("PAGAJOIA"), tr("Paga Jóia?"), Qt::AlignHCenter | Qt::AlignVCenter},
                                                {QStringLiteral("PERCJOIA"), tr("% Jóia"), Qt::AlignRight | Qt::AlignVCenter}},
                                               ui::GridCurrent::Own),
                          1, 0);
    } else {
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
            [this] { openTableScreen(QStringLiteral("TFACF1001"), categorias_); });
    redLay->addWidget(botCategorias_, 1, 1, Qt::AlignTop);
    nb_->addTab(red, tr("Reduções/Isenções"));
    connect(nb_, &QTabWidget::currentChanged, this, &FeesScreen::enterPage);

    // ---- "Histórico de Alterações" ----
    history_ = new HistoryPage(feeHistory(kind()), 1, joias ? QStringLiteral("TFACF1009D") : QStringLiteral("TFACF1010D"),
                               joias ? tr("Histórico de alterações de Jóias") : tr("Histórico de alterações de Quotas"));
    nbMaster_->addTab(history_, tr("Histórico de Alterações"));
    connect(nbMaster_, &QTabWidget::currentChanged, this, [this](int i) {
        editValor_->setEnabled(i == 0);
        if (i == 1)
            history_->enter();
        else
            history_->leave();
    });
    connect(history_, &HistoryPage::printed, this, [this] {
        nbMaster_->setCurrentIndex(0);
        nb_->setCurrentIndex(0);
    });
    resize(760, 520);
}

void FeesScreen::setLanguage()
{
    setWindowTitle(kind() == FeeKind::Joias ? tr("Jóias") : tr("Quotas"));
}

void FeesScreen::readGrants()
{
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("Tabelas"),
                                                   kind() == FeeKind::Joias ? QStringLiteral("Joias") : QStringLiteral("Quotas"));
    rights::DisableAcessosBotoes(g, botInserir_, botCancelar_, botDelete_, botPrint_);
    botGravar_->setVisible(g.inserir);
    botAlterar_->setVisible(g.inserir);
    // Without the right to save, the row is shown read-only and closing offers no save.
    mayChange_ = g.inserir;
    for (QLineEdit *e : {editValor_, editAdmi_, editPenValor_, editPenPerc_, editAtrsDias_, editOutrasDias_})
        if (e)
            e->setReadOnly(!mayChange_);
    chkAtrs_->setEnabled(mayChange_);
    for (QRadioButton *b : radios_)
        b->setEnabled(mayChange_);
    if (editPercQuota_)
        editPercQuota_->setReadOnly(!mayChange_);
    if (botSocios_)
        botSocios_->setVisible(g.inserir);
    history_->setPrintAllowed(g.imprimir);
    const rights::Grant cat = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Categorias"));
    botCategorias_->setVisible(cat.found && cat.aceder);
    if (botModos_) {
        const rights::Grant modos = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Modos de Admissao"));
        botModos_->setVisible(modos.found && modos.aceder);
    }
}

void FeesScreen::openDatasets()
{
    closeApproved_ = false;
    nbMaster_->setCurrentIndex(0);
    try {
        loadRow();
        reopenInstalments();
        categorias_->open();
        if (modos_)
            modos_->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    setInstalmentEditing(false);
    nb_->setCurrentIndex(0);
    enterPage(0);
    focusLater(editValor_);
}

void FeesScreen::enableEvents()
{
    Screen::enableEvents();
    const bool joias = kind() == FeeKind::Joias;

    // Instalments: the first field may not be empty or 0; leaving the second writes the row.
    addFieldCheck(editPrestA_, [this, joias]() -> QString {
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
    addFieldCheck(editPrestB_, [this]() -> QString {
        if (!editingNro_)
            return {};
        return writeInstalmentFromFields();
    });

    // Penalty: a value or a percentage, not both.
    addFieldCheck(editPenValor_, [this]() -> QString {
        bool ok = false;
        const double v = feecheck::number(editPenValor_->text(), &ok);
        if (!ok || v < 0)
            return tr("Valor inválido ... <Enter>");
        if (v > 0) {
            editPenPerc_->setText(QStringLiteral("0"));
            focusLater(chkAtrs_);
        } else {
            focusLater(editPenPerc_);
        }
        return {};
    });
    addFieldCheck(editPenPerc_, [this]() -> QString {
        bool ok = false;
        const double p = feecheck::number(editPenPerc_->text(), &ok);
        if (!ok || p < 0)
            return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
        if (p > 100)
            return tr("Percentagem superior a 100 ... <Enter>");
        if (p > 0)
            editPenValor_->setText(QStringLiteral("0"));
        const double v = feecheck::number(editPenValor_->text(), &ok);
        if (p == 0 && (!ok || v == 0)) {
            // A penalty is required: the value is asked for first.
            ui::Messages::fieldError(this, tr("Indique a penalização, por valor ou por percentagem ... <Enter>"));
            focusLater(editPenValor_);
        }
        return {};
    });
    addFieldCheck(editAtrsDias_, [this]() -> QString {
        if (!chkAtrs_->isChecked()) {
            editAtrsDias_->setText(QStringLiteral("0"));
            return {};
        }
        if (isZeroOrEmpty(editAtrsDias_->text()) || !feecheck::days(editAtrsDias_->text())) {
            // Days are needed while the delay is allowed: back to the box, which may be unticked.
            ui::Messages::fieldError(this, tr("Indique o número de dias ... <Enter>"));
            focusLater(chkAtrs_);
        }
        return {};
    });
    addFieldCheck(editOutrasDias_, [this]() -> QString {
        if (!radios_.at(7)->isChecked()) {
            editOutrasDias_->setText(QStringLiteral("0"));
            return {};
        }
        if (isZeroOrEmpty(editOutrasDias_->text()) || !feecheck::days(editOutrasDias_->text()))
            return tr("Indique o número de dias ... <Enter>");
        return {};
    });
    auto wholeCheck = [this](QLineEdit *e) {
        addFieldCheck(e, [e]() -> QString {
            if (!e->text().trimmed().isEmpty() && !feecheck::days(e->text()))
                return tr("Número inválido ... <Enter>");
            return {};
        });
    };
    if (editAdmi_)
        wholeCheck(editAdmi_);
    addFieldCheck(editValor_, [this]() -> QString {
        bool ok = false;
        const double v = feecheck::number(editValor_->text(), &ok);
        if (!ok || v < 0)
            return tr("Valor inválido ... <Enter>");
        return {};
    });
}

void FeesScreen::closeDatasets()
{
    history_->leave();
    inst_->close();
    categorias_->close();
    if (modos_)
        modos_->close();
}

void FeesScreen::reactivated()
{
    closeApproved_ = false;
}

void FeesScreen::focusLater(QWidget *w)
{
    if (keepsClick(w))
        return;
    QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

void FeesScreen::loadRow()
{
    const QVariantMap row = table_.loadOrCreate(db::club());
    const FeeTables &t = table_.tables();
    editValor_->setText(amountText(row.value(t.valueColumn)));
    if (editAdmi_)
        editAdmi_->setText(wholeText(row.value(QStringLiteral("QUOTA_DIASPAG_APOSVENC"))));
    editPenValor_->setText(amountText(row.value(QStringLiteral("PEN_VALOR"))));
    editPenPerc_->setText(numberText(row.value(QStringLiteral("PEN_PERC"))));
    {
        const QSignalBlocker b(chkAtrs_);
        chkAtrs_->setChecked(row.value(QStringLiteral("ATRS_SN")).toString() == QLatin1String("S"));
    }
    editAtrsDias_->setEnabled(chkAtrs_->isChecked());
    editAtrsDias_->setText(wholeText(row.value(QStringLiteral("ATRS_DIAS"))));
    {
        const QSignalBlocker b(periodicity_);
        periodicity_->setExclusive(false);
        for (int i = 0; i < radios_.size(); ++i)
            radios_.at(i)->setChecked(row.value(periodicityColumns().at(i)).toString() == QLatin1String("S"));
        periodicity_->setExclusive(true);
    }
    editOutrasDias_->setText(wholeText(row.value(QStringLiteral("PER_OUTRADIAS"))));
    // The days of "other" are typed only while "other" is chosen.
    editOutrasDias_->setEnabled(radios_.at(7)->isChecked());
    if (editPercQuota_)
        editPercQuota_->setValue(row.value(QStringLiteral("PERC_SUSPENSAO")).toInt());
}

QVariantMap FeesScreen::rowValues() const
{
    const FeeTables &t = table_.tables();
    QVariantMap m{{t.valueColumn, editValor_->text()},
                  {QStringLiteral("PEN_VALOR"), editPenValor_->text()},
                  {QStringLiteral("PEN_PERC"), editPenPerc_->text()},
                  {QStringLiteral("ATRS_SN"), chkAtrs_->isChecked() ? QStringLiteral("S") : QStringLiteral("N")},
                  {QStringLiteral("ATRS_DIAS"), editAtrsDias_->text()},
                  {QStringLiteral("PER_OUTRADIAS"), editOutrasDias_->text()}};
    for (int i = 0; i < radios_.size(); ++i)
        m.insert(periodicityColumns().at(i), radios_.at(i)->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    if (editAdmi_)
        m.insert(QStringLiteral("QUOTA_DIASPAG_APOSVENC"), editAdmi_->text());
    if (editPercQuota_)
        m.insert(QStringLiteral("PERC_SUSPENSAO"), editPercQuota_->value());
    return m;
}

void FeesScreen::reopenInstalments(int positionOn)
{
    inst_->close();
    inst_->open();
    inst_->fetchAll();
    if (positionOn && inst_->locate({QStringLiteral("PREST_NRO")}, {positionOn}))
        return;
    inst_->setCurrent(inst_->rowCount() ? 0 : -1);
}

void FeesScreen::recomputeTotal()
{
    if (!labelPercent_)
        return;
    try {
        total_ = table_.totalPercent(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    labelPercent_->setText(formatValor(total_, 2));
    QPalette p = labelPercent_->palette();
    p.setColor(QPalette::Window, total_ > 100.0 ? QColor(Qt::red) : QColor(Qt::white));
    labelPercent_->setPalette(p);
}

void FeesScreen::setInstalmentEditing(bool on)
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

void FeesScreen::enterPage(int page)
{
    if (labelPercent_)
        labelPercent_->clear();
    if (page == 0) {
        recomputeTotal();
    } else if (page == 2) {
        try {
            categorias_->refresh();
            if (modos_)
                modos_->refresh();
        } catch (const db::DbError &e) {
            ui::Messages::error(this, e.message);
        }
        if (editPercQuota_)
            focusLater(editPercQuota_);
    }
}

void FeesScreen::insertInstalment()
{
    try {
        reopenInstalments();
        editingNro_ = table_.nextInstalmentNumber(db::club());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return;
    }
    const int nro = editingNro_;
    setInstalmentEditing(true);
    editingNro_ = nro;
    newInstalment_ = true;
    editPrestNro_->setText(QString::number(nro));
    editPrestA_->clear();
    editPrestB_->clear();
    focusLater(editPrestA_);
}

void FeesScreen::changeInstalment()
{
    if (inst_->current() < 0)
        return;
    const int nro = inst_->value(QStringLiteral("PREST_NRO")).toInt();
    setInstalmentEditing(true);
    editingNro_ = nro;
    newInstalment_ = false;
    focusLater(editPrestA_);
}

void FeesScreen::cancelInstalment()
{
    const int keep = inst_->current() >= 0 ? inst_->value(QStringLiteral("PREST_NRO")).toInt() : 0;
    setInstalmentEditing(false);
    try {
        reopenInstalments(keep);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    focusLater(grid_);
}

QString FeesScreen::writeInstalmentFromFields()
{
    const bool joias = kind() == FeeKind::Joias;
    const QString a = editPrestA_->text().trimmed(), b = editPrestB_->text().trimmed();
    // Both fields are checked here too: the row is written from this field.
    if (joias ? !feecheck::percentage(a) : (isZeroOrEmpty(a) || !feecheck::dayMonth(a))) {
        // The first field is the one to correct: the focus goes there, not back to this one.
        ui::Messages::fieldError(this, joias ? tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>")
                                             : tr("Dia/Mês inválido (DDMM) ... <Enter>"));
        focusLater(editPrestA_);
        return {};
    }
    if (joias && !feecheck::days(b))
        return tr("Número de dias inválido ... <Enter>");
    if (!joias && !b.isEmpty() && !feecheck::dayMonth(b))
        return tr("Dia/Mês inválido (DDMM) ... <Enter>");
    const int nro = editingNro_;
    try {
        table_.writeInstalment(db::club(), {nro, a, b}, !newInstalment_);
    } catch (const db::DbError &e) {
        if (newInstalment_ && e.kind == db::DbError::UniqueViolation) {
            // Another workstation wrote this number meanwhile: the next free one is proposed.
            try {
                editingNro_ = table_.nextInstalmentNumber(db::club());
                editPrestNro_->setText(QString::number(editingNro_));
                reopenInstalments();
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
    setInstalmentEditing(false);
    try {
        reopenInstalments(nro);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    recomputeTotal();
    // Back to the list, unless the user has gone on to another field (what is typed there stays).
    QTimer::singleShot(0, grid_, [this] {
        QWidget *f = QApplication::focusWidget();
        if (!f || f == editPrestA_ || f == editPrestB_ || !f->isEnabled() || f->property("rzSkipChecks").toBool())
            grid_->setFocus();
    });
    return {};
}

void FeesScreen::deleteInstalment()
{
    if (inst_->current() < 0)
        return;
    const int l = session::LinguaActiva;
    if (!ui::Messages::ask(this, i18n::pick(l, QStringLiteral("Eliminação !!! Confirma ?"), QStringLiteral("Delete !!! Ok ?"),
                                            QStringLiteral("Apagar !!! Confirma ?"))))
        return;
    try {
        table_.deleteInstalment(db::club(), inst_->value(QStringLiteral("PREST_NRO")).toInt());
        reopenInstalments();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    recomputeTotal();
}

bool FeesScreen::rowFieldsValid()
{
    // What the field checks refuse is not saved either (a value typed and then saved with the
    // mouse, or by closing, has not always been through its check).
    bool ok = false;
    const struct {
        QLineEdit *edit;
        int page;
        QString message;
    } bad[] = {
        {editValor_, -1, (feecheck::number(editValor_->text(), &ok) >= 0 && ok) ? QString() : tr("Valor inválido ... <Enter>")},
        {editAdmi_, -1,
         (!editAdmi_ || editAdmi_->text().trimmed().isEmpty() || feecheck::days(editAdmi_->text()))
             ? QString() : tr("Número inválido ... <Enter>")},
        {editPenValor_, 1,
         (feecheck::number(editPenValor_->text(), &ok) >= 0 && ok) ? QString() : tr("Valor inválido ... <Enter>")},
        {editPenPerc_, 1, [this] {
             bool good = false;
             const double p = feecheck::number(editPenPerc_->text(), &good);
             if (!good || p < 0)
                 return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
             return p > 100 ? tr("Percentagem superior a 100 ... <Enter>") : QString();
         }()},
        {editAtrsDias_, 1,
         (editAtrsDias_->text().trimmed().isEmpty() || feecheck::days(editAtrsDias_->text())) ? QString()
                                                                                               : tr("Número inválido ... <Enter>")},
        {editOutrasDias_, 1,
         (editOutrasDias_->text().trimmed().isEmpty() || feecheck::days(editOutrasDias_->text()))
             ? QString() : tr("Número inválido ... <Enter>")},
    };
    // What leaving the fields asks for as well: a penalty by value or by percentage, not both,
    // and the days of an allowed delay and of an "other" periodicity.
    bool okValor = false, okPerc = false;
    const double penValor = feecheck::number(editPenValor_->text(), &okValor);
    const double penPerc = feecheck::number(editPenPerc_->text(), &okPerc);
    const struct {
        QWidget *edit;
        QString message;
    } rules[] = {
        {editPenValor_, okValor && okPerc && penValor > 0 && penPerc > 0
                            ? tr("Indique a penalização, por valor ou por percentagem ... <Enter>") : QString()},
        {editAtrsDias_, chkAtrs_->isChecked() && isZeroOrEmpty(editAtrsDias_->text()) ? tr("Indique o número de dias ... <Enter>")
                                                                                     : QString()},
        {editOutrasDias_, radios_.at(7)->isChecked() && isZeroOrEmpty(editOutrasDias_->text())
                              ? tr("Indique o número de dias ... <Enter>") : QString()},
    };
    for (const auto &b : bad) {
        if (b.message.isEmpty())
            continue;
        nbMaster_->setCurrentIndex(0);
        if (b.page >= 0)
            nb_->setCurrentIndex(b.page);
        ui::Messages::fieldError(this, b.message);
        focusLater(b.edit);
        return false;
    }
    for (const auto &r : rules) {
        if (r.message.isEmpty())
            continue;
        nbMaster_->setCurrentIndex(0);
        nb_->setCurrentIndex(1);
        ui::Messages::fieldError(this, r.message);
        focusLater(r.edit);
        return false;
    }
    return true;
}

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
    try {
        table_.save(db::club(), rowValues(), session::UtilActual, session::DataTrabalho, QDateTime::currentDateTime());
        loadRow();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    } catch (const std::invalid_argument &e) {
        ui::Messages::error(this, QString::fromStdString(e.what()));
        return false;
    }
    if (nbMaster_->currentIndex() == 1)
        history_->reopen();
    return true;
}

bool FeesScreen::canClose()
{
    if (closeApproved_)
        return true;
    if (editingNro_)
        cancelInstalment();
    // Only a user who may enter instalments can be held to make them 100%: anyone else could
    // never leave the screen.
    if (kind() == FeeKind::Joias && mayChange_) {
        recomputeTotal();
        if (!FeeTable::totalIsComplete(total_)) {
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
        changed = mayChange_ && table_.differs(db::club(), rowValues());
    } catch (const db::DbError &) {
        changed = mayChange_;   // asked, and the save shows what failed
    }
    if (changed
        && ui::Messages::ask(this, i18n::pick(l, QStringLiteral("Gravação !!! Confirma ?"), QStringLiteral("Record !!! Ok ?"),
                                              QStringLiteral("Grava !!! Confirma ?")))) {
        try {
            table_.save(db::club(), rowValues(), session::UtilActual, session::DataTrabalho, QDateTime::currentDateTime());
        } catch (const db::DbError &e) {
            // Nothing typed is lost: the screen stays open.
            ui::Messages::error(this, e.message);
            return false;
        } catch (const std::invalid_argument &e) {
            ui::Messages::error(this, QString::fromStdString(e.what()));
            return false;
        }
    }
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
        if (table_.differs(db::club(), rowValues()) && !save())
            return;
        const QVariantMap row = table_.loadOrCreate(db::club());
        DuesParams p;
        p.quotaValor = db::money4(row.value(QStringLiteral("QUOTA_VALOR")));
        p.diasPagAposVenc = row.value(QStringLiteral("QUOTA_DIASPAG_APOSVENC")).toInt();
        p.percSuspensao = row.value(QStringLiteral("PERC_SUSPENSAO")).toInt();
        const DuesSchedule::Result r = DuesSchedule::generate(db::club(), session::AnoTrabalho, p);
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
            text += QStringLiteral("\n\n") + tr("Sócios sem quotas geradas:");
            for (int i = 0; i < r.skipped.size() && i < kListed; ++i) {
                const DuesSchedule::Skipped &m = r.skipped.at(i);
                text += QStringLiteral("\n%1 %2: %3").arg(m.socio).arg(m.nome, m.reason);
            }
            if (r.skipped.size() > kListed)
                text += QStringLiteral("\n") + tr("... e mais %1 sócios.").arg(r.skipped.size() - kListed);
        }
        if (r.noInstalments || !r.skipped.isEmpty())
            ui::Messages::warning(this, text);
        else
            ui::Messages::info(this, text);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

void FeesScreen::openTableScreen(const QString &form, Dataset *ds)
{
    ds->close();
    shell::openScreen(form, this);
    try {
        ds->open();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

std::unique_ptr<report::Report> FeesScreen::buildReport()
{
    using namespace report;
    const bool joias = kind() == FeeKind::Joias;
    const QString title = joias ? tr("Tabela de Jóias") : tr("Tabela de Quotas");
    auto r = std::make_unique<Report>(title);
    r->setPaper(QPageSize::A4, QPageLayout::Portrait);
    r->setMargins(15, 10, 15, 10);
    const QVariantMap row = table_.loadOrCreate(db::club());
    r->setSource(RowsSource::fromMaps(table_.instalmentRows(db::club())));

    Band &ph = r->pageHeader(10);
    ph.label({0, 0, 180, 8}, title).size(13).bold().center();

    auto flag = [&row](const char *c) { return row.value(QLatin1String(c)).toString(); };
    auto num = [&row](const char *c) { return formatValor(row.value(QLatin1String(c)).toDouble()); };
    Band &tb = r->titleBand(joias ? 68 : 74);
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
        buildReport()->preview(this);
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
}

FeesScreen *createTFACF1009(QWidget *parent)
{
    return new FeesScreen(FeeKind::Joias, parent);
}

FeesScreen *createTFACF1010(QWidget *parent)
{
    return new FeesScreen(FeeKind::Quotas, parent);
}

} // namespace rz::members
