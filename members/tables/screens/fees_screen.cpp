#include "fees_screen.h"

#include "history_page.h"
#include "write_or_show.h"
#include "fees_screen_parts.h"
#include "members/tables/rules/dues_schedule.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/formats.h"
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
#include "platform/ui/type_ahead.h"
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

FeesScreen::FeesScreen(FeeKind kind, QWidget *parent) : Screen(parent), table_(kind)
{
    setObjectName(QString::fromLatin1(kind == FeeKind::Joias ? forms::joiningFees : forms::dues));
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
        const std::optional<Money8> v = parseMoney(editPenValor_->text());
        if (!v || *v < Money8())
            return tr("Valor inválido ... <Enter>");
        if (*v > Money8()) {
            editPenPerc_->setText(QStringLiteral("0"));
            focusLater(chkAtrs_);
        } else {
            focusLater(editPenPerc_);
        }
        return {};
    });
    addFieldCheck(editPenPerc_, [this]() -> QString {
        bool ok = false;
        const double p = parseNumber(editPenPerc_->text(), &ok);
        if (!ok || p < 0)
            return tr("Percentagem inválida (maior que 0 e até 100) ... <Enter>");
        if (p > 100)
            return tr("Percentagem superior a 100 ... <Enter>");
        if (p > 0)
            editPenValor_->setText(QStringLiteral("0"));
        const std::optional<Money8> v = parseMoney(editPenValor_->text());
        if (p == 0 && (!v || v->isZero())) {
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
        const std::optional<Money8> v = parseMoney(editValor_->text());
        if (!v || *v < Money8())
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
    rz::ui::afterCurrentEvent(w, [w] { w->setFocus(); });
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

bool FeesScreen::save()
{
    if (!mayChange_)
        return false;
    if (!rowFieldsValid())
        return false;
    const int l = session::LinguaActiva;
    if (!ui::Messages::ask(this, i18n::pick(l, QStringLiteral("Gravação !!! Confirma ?"), QStringLiteral("Record !!! Ok ?"),
                                            QStringLiteral("Grava !!! Confirma ?")), ui::Messages::Enter::Yes))
        return false;
    if (!writeOrShow(this, [this] {
            saveTable();
            loadRow();
        }))
        return false;
    if (nbMaster_->currentIndex() == 1)
        history_->reopen();
    return true;
}

void FeesScreen::saveTable()
{
    table_.save(db::club(), rowValues(), session::UtilActual, session::DataTrabalho, QDateTime::currentDateTime());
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
                                              QStringLiteral("Grava !!! Confirma ?")), ui::Messages::Enter::Yes)) {
        // Nothing typed is lost: the screen stays open.
        if (!writeOrShow(this, [this] { saveTable(); }))
            return false;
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

FeesScreen *createJoiningFeesScreen(QWidget *parent)
{
    return new FeesScreen(FeeKind::Joias, parent);
}

FeesScreen *createDuesScreen(QWidget *parent)
{
    return new FeesScreen(FeeKind::Quotas, parent);
}

} // namespace rz::members
