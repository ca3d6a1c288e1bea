#include "treasury/advances/screens/supplier_advances.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "shell/screens/commandregistry.h"
#include "treasury/accounts/rules/settlement.h"

namespace rz::treasury::advances {

using accounts::NumberRefusal;
using accounts::NumberSeries;
using accounts::SettlementError;
using accounts::SettlementNumbering;
using ui::Messages;

TGTSF060::TGTSF060(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TGTSF060"));
    setWindowTitle(tr("Registo de Adiantamentos"));
    build();
}

void TGTSF060::build()
{
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);

    datAviso_ = ui::makeDateField(this, "Edit_DatAviso");
    avisoPag_ = ui::makeField(this, "Edit_AvisoPag", 90, 10);
    fornecedor_ = ui::makeField(this, "Edit_FrnNro", 90, 9);
    nome_ = ui::makeLabel(this, "Label_Fornecedor", 260);
    tipDoc_ = ui::makeField(this, "Edit_TipDoc", 50, 3);
    tipDoc_->setToolTip(tr("Tecla <Ins> Seleccionar Tipo de Documento"));
    tipDocDesc_ = ui::makeLabel(this, "Label_TipDoc", 160);
    liquidacao_ = new QPushButton(QStringLiteral("..."), this);
    liquidacao_->setObjectName(QStringLiteral("BotLiquidacao"));
    liquidacao_->setToolTip(tr("Documentos Liquidação"));
    liquidacao_->setAutoDefault(false);
    liquidacao_->setFocusPolicy(Qt::ClickFocus);
    skipChecksOnFocus(liquidacao_);
    docLiq_ = ui::makeField(this, "Edit_DocLiq", 140, 15);
    datDocLiq_ = ui::makeDateField(this, "Edit_DatDocLiq");
    datVencLiq_ = ui::makeDateField(this, "Edit_DatVencLiq");
    valLiq_ = ui::makeField(this, "Edit_ValLiq", 120, 16);
    codIva_ = ui::makeField(this, "Edit_CodIva", 50, 4);
    codIva_->setToolTip(tr("Tecla <Ins> Procurar"));
    iva_ = ui::makeLabel(this, "Label_Iva", 160);
    banco_ = ui::makeField(this, "Edit_BncNro", 50, 4);
    banco_->setToolTip(tr("Tecla <Ins> Procurar"));
    nomeBanco_ = ui::makeLabel(this, "Label_Banco", 220);
    obs1_ = ui::makeField(this, "Edit_Observ1", 520, 80);
    obs2_ = ui::makeField(this, "Edit_Observ2", 520, 80);
    count1_ = ui::makeLabel(this, "Label_Count1", 30);
    count2_ = ui::makeLabel(this, "Label_Count2", 30);

    int row = 0;
    auto add = [&](const QString &caption, QWidget *field, QWidget *extra = nullptr, QWidget *more = nullptr) {
        g->addWidget(new QLabel(caption, this), row, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(field);
        if (extra)
            h->addWidget(extra);
        if (more)
            h->addWidget(more);
        h->addStretch(1);
        g->addLayout(h, row, 1);
        ++row;
    };
    add(tr("Data : "), datAviso_);
    add(tr("Aviso Pagamento Nº : "), avisoPag_);
    add(tr("Fornecedor Nrº : "), fornecedor_, nome_);
    add(tr("Doc.Liquid. : "), tipDoc_, liquidacao_, tipDocDesc_);
    add(tr("Nº Documento : "), docLiq_);
    add(tr("Data Emissão : "), datDocLiq_);
    add(tr("Data Venc. : "), datVencLiq_);
    add(tr("Valor : "), valLiq_);
    add(tr("Taxa Iva : "), codIva_, iva_);
    add(tr("Banco/Caixa  : "), banco_, nomeBanco_);
    add(tr("Observações : "), obs1_, count1_);
    add(QString(), obs2_, count2_);

    // "Procura Simples" copies the code (checked on leaving the field), "Procura Alfabética"
    // copies it and checks it at once.
    commercial::addPartySearches(fornecedor_, commercial::PartyKind::Supplier, [this](commercial::PartySearch how, int) {
        if (how == commercial::PartySearch::Alphabetical)
            checkField(fornecedor_);
    });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancelar_ = new QPushButton(tr("Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("BotCancelar"));
    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    for (QPushButton *b : {cancelar_, terminar_}) {
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::ClickFocus);
        skipChecksOnFocus(b);
        buttons->addWidget(b);
    }
    top->addLayout(buttons);
    connect(cancelar_, &QPushButton::clicked, this, &TGTSF060::cancel);
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(liquidacao_, &QPushButton::clicked, this, [this] { shell::openScreen(QStringLiteral("TFACF1012A"), this); });

    const QList<QWidget *> order = {datAviso_, avisoPag_, fornecedor_, tipDoc_, docLiq_, datDocLiq_,
                                    datVencLiq_, valLiq_, codIva_, banco_, obs1_, obs2_};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget *w : order)
        w->installEventFilter(this);
    resize(760, 480);
}

void TGTSF060::setLanguage()
{
    // The screen speaks Portuguese only.
}

void TGTSF060::readGrants()
{
    liquidacao_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("Tabelas"), QStringLiteral("Tipos de Pagamentos")).acederNotN);
    rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Frn.adiantamentos"), QStringLiteral("Registo de Adiantamentos"));
}

void TGTSF060::openDatasets()
{
    QString refusal;
    const auto p = SupplierAdvances::parameters(db::club(), session::AnoTrabalho, &refusal);
    if (!p) {
        Messages::fieldError(this, refusal);
        closeNow_ = true;
        return;
    }
    params_ = *p;
    session::IntegraBancos = params_.banks ? QStringLiteral("S") : QStringLiteral("N");
}

void TGTSF060::enableEvents()
{
    if (closeNow_) {
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    addFieldCheck(datAviso_, [this] { return checkDate(); });
    addFieldCheck(avisoPag_, [this] { return checkNumber(); });
    addFieldCheck(fornecedor_, [this] { return checkSupplier(); });
    addFieldCheck(tipDoc_, [this] { return checkType(); });
    addFieldCheck(valLiq_, [this] { return checkValue(); });
    addFieldCheck(codIva_, [this] { return checkVat(); });
    addFieldCheck(banco_, [this] { return checkBank(); });
    addFieldCheck(obs1_, [this] { return checkObservation(obs1_); });
    addFieldCheck(obs2_, [this] { return checkObservation(obs2_); });
    ui::Screen::enableEvents();
    next();
}

void TGTSF060::next()
{
    advance_ = SupplierAdvance();
    advance_.datemi = session::DataTrabalho;
    const QString today = formatData(session::DataTrabalho);
    for (QLineEdit *e : {fornecedor_, tipDoc_, docLiq_, valLiq_, codIva_, banco_, obs1_, obs2_})
        e->clear();
    for (QLabel *l : {nome_, tipDocDesc_, iva_, nomeBanco_, count1_, count2_})
        l->clear();
    for (QLineEdit *e : {datAviso_, datDocLiq_, datVencLiq_})
        e->setText(today);
    datAviso_->setEnabled(true);
    avisoPag_->setEnabled(true);
    for (QLineEdit *e : {fornecedor_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_, obs1_, obs2_})
        e->setEnabled(false);
    terminar_->setEnabled(true);
    proposed_ = SettlementNumbering(db::club(), NumberSeries::Advices).propose(session::DataTrabalho.year());
    avisoPag_->setText(QString::number(proposed_));
    ui::focusLater(datAviso_);
}

void TGTSF060::release()
{
    if (advance_.avisopag == 0)
        return;
    try {
        SettlementNumbering(db::club(), NumberSeries::Advices).release(advance_.avisopag);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    advance_.avisopag = 0;
}

void TGTSF060::cancel()
{
    cancelling_ = true;
    release();
    next();
}

bool TGTSF060::canClose()
{
    cancelling_ = true;
    release();   // an advance never saved gives its number back
    return true;
}

bool TGTSF060::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && o == datAviso_ && !open()) {
        cancelling_ = false;
        terminar_->setEnabled(true);
        proposed_ = SettlementNumbering(db::club(), NumberSeries::Advices).propose(session::DataTrabalho.year());
        avisoPag_->setText(QString::number(proposed_));
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert && o != fornecedor_) {
        lookup(qobject_cast<QWidget *>(o));
        return true;
    }
    return ui::Screen::eventFilter(o, e);
}

QString TGTSF060::checkDate()
{
    if (cancelling_ || open())
        return {};
    terminar_->setEnabled(false);
    const QDate d = parseData(datAviso_->text());
    if (ui::blankDate(datAviso_) || !d.isValid() || !dateInRange(d))
        return dateRangeMessage();
    advance_.datemi = d;
    return {};
}

QString TGTSF060::checkNumber()
{
    if (cancelling_ || open())
        return {};
    SettlementNumbering numbering(db::club(), NumberSeries::Advices);
    const int year = session::DataTrabalho.year();
    NumberRefusal kind = NumberRefusal::None;
    const QString typed = avisoPag_->text().trimmed();
    const QString refused = numbering.check(typed, advance_.datemi, year, &kind);
    switch (kind) {
    case NumberRefusal::None:
        break;
    case NumberRefusal::Empty:
    case NumberRefusal::NotANumber:
        return tr("Nº de Aviso de Pagamento inválido !!!");
    case NumberRefusal::Exists:
        avisoPag_->setText(QString::number(proposed_));
        return tr("O Aviso de Pagamento nº %1 Já existe !!!").arg(typed);
    case NumberRefusal::DateOrder:
        Messages::fieldError(this, tr("Já existe um Documento c/ Data Superior à data que introduziu ..."));
        ui::focusLater(datAviso_);
        return {};
    }
    if (!refused.isEmpty())
        return refused;
    const int number = typed.toInt();
    try {
        numbering.reserve(number, advance_.datemi, year);
    } catch (const SettlementError &e) {
        proposed_ = numbering.propose(year);
        avisoPag_->setText(QString::number(proposed_));
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    advance_.avisopag = number;
    datAviso_->setEnabled(false);
    for (QLineEdit *f : {fornecedor_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_, obs1_, obs2_})
        f->setEnabled(true);
    // The number is taken: the focus goes on now and the field shuts at once, so that nothing
    // typed after the Enter lands in it.
    fornecedor_->setFocus();
    avisoPag_->setEnabled(false);
    return {};
}

QString TGTSF060::checkSupplier()
{
    if (cancelling_ || !open())
        return {};
    nome_->clear();
    QString nome;
    const QString refused =
        SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).checkSupplier(fornecedor_->text(), &advance_.fornecedor, &nome);
    if (!refused.isEmpty())
        return refused;
    nome_->setText(nome);
    return {};
}

QString TGTSF060::checkType()
{
    if (cancelling_ || !open())
        return {};
    tipDocDesc_->clear();
    const QString refused = SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).checkSettlementType(tipDoc_->text(), &advance_.tipo);
    if (!refused.isEmpty())
        return refused;
    tipDocDesc_->setText(advance_.tipo.cntdescri);
    return {};
}

QString TGTSF060::checkValue()
{
    if (!open())
        return {};
    double v = 0;
    const QString refused = CustomerAdvances::checkValue(valLiq_->text(), &v);
    if (!refused.isEmpty())
        return refused;
    advance_.valtot = v;
    valLiq_->setText(formatValor(v));
    showVat();
    return {};
}

QString TGTSF060::checkVat()
{
    if (cancelling_ || !open())
        return {};
    iva_->clear();
    const QString refused =
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).checkVat(codIva_->text(), &advance_.codiva, &advance_.rate);
    if (!refused.isEmpty())
        return refused;
    showVat();
    return {};
}

void TGTSF060::showVat()
{
    if (advance_.codiva == 0) {
        iva_->clear();
        return;
    }
    const VatSplit s = splitVat(advance_.valtot, advance_.rate);
    iva_->setText(QStringLiteral("%1 %   %2").arg(formatValor(advance_.rate, advance_.rate == std::floor(advance_.rate) ? 0 : 2), formatValor(s.vat)));
}

QString TGTSF060::checkBank()
{
    if (cancelling_ || !open())
        return {};
    advance_.banco = 0;
    nomeBanco_->clear();
    QString nome;
    const QString refused =
        SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).checkBank(advance_.tipo.tipopag, banco_->text(), &advance_.banco, &nome);
    if (!refused.isEmpty())
        return refused;
    nomeBanco_->setText(nome);
    return {};
}

QString TGTSF060::checkObservation(QLineEdit *e)
{
    if (cancelling_ || !open())
        return {};
    (e == obs1_ ? count1_ : count2_)->setText(QString::number(e->text().size()));
    if (!CustomerAdvances::observationFits(e->text()))
        return tr("As Observações têm no máximo 80 caracteres ...");
    if (e == obs2_) {
        if (Messages::ask(this, tr("Deseja Gravar ? "))) {
            QTimer::singleShot(0, this, [this] { save(); });
        } else {
            // Not saved: the advance stays as typed, on its last line (the next Enter asks again),
            // rather than back at the supplier as if a new one had started.
            obs2_->setFocus();
            ui::focusLater(obs2_);
        }
    }
    return {};
}

void TGTSF060::save()
{
    if (!open())
        return;
    for (QLineEdit *f : {fornecedor_, tipDoc_, valLiq_, codIva_, banco_})
        if (!checkField(f))
            return;
    advance_.nrochq = docLiq_->text().trimmed();
    advance_.liqdocdat = parseData(datDocLiq_->text());
    advance_.datvencliq = parseData(datVencLiq_->text());
    advance_.observ1 = obs1_->text();
    advance_.observ2 = obs2_->text();
    try {
        SupplierAdvances(db::club(), session::DataTrabalho, params_.banks).save(advance_);
    } catch (const SettlementError &e) {
        // Nothing written: the advance stays open to be corrected or cancelled.
        Messages::fieldError(this, e.message);
        ui::focusLater(banco_);
        return;
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    advance_.avisopag = 0;   // saved: the number is used
    Messages::info(this, tr("Liquidação Efectuada !!"));
    next();
}

void TGTSF060::lookup(QWidget *field)
{
    if (!field || !field->isEnabled())
        return;
    if (field == tipDoc_) {
        if (const auto row = tables::refLookup(this, tr("Seleccionar Tipo de Documento"),
                                               QStringLiteral("SELECT CODIGO, CNTDESCRI FROM FLIQDOCPARAM ORDER BY CODIGO"),
                                               {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("CNTDESCRI"), tr("Descrição Documento")}})) {
            tipDoc_->setText(row->value(QStringLiteral("CODIGO")).toString());
            checkField(tipDoc_);
        }
    } else if (field == codIva_) {
        if (const auto row = tables::refLookup(this, tr("Procurar"), QStringLiteral("SELECT CODIGO, PRCIVA FROM IVA ORDER BY CODIGO"),
                                               {{QStringLiteral("CODIGO"), tr("Cód.Iva")}, {QStringLiteral("PRCIVA"), tr("Taxa")}})) {
            codIva_->setText(row->value(QStringLiteral("CODIGO")).toString());
            checkField(codIva_);
        }
    } else if (field == banco_) {
        if (const auto row = tables::refLookup(this, tr("Procurar"), QStringLiteral("SELECT CODIGO, NOME FROM BANCOS ORDER BY CODIGO"),
                                               {{QStringLiteral("CODIGO"), tr("Código")}, {QStringLiteral("NOME"), tr("Instituição Bancária")}})) {
            banco_->setText(row->value(QStringLiteral("CODIGO")).toString());
            checkField(banco_);
        }
    }
}

} // namespace rz::treasury::advances
