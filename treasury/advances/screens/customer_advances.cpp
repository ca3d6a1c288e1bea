#include "treasury/advances/screens/customer_advances.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "commercial/tables/screens/party_search.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/ui/fields.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/settlement/settlement.h"

namespace rz::treasury::advances {

using accounts::NumberRefusal;
using accounts::NumberSeries;
using accounts::ReceiptError;
using accounts::SettlementError;
using accounts::SettlementNumbering;
using ui::Messages;

TGTSF024::TGTSF024(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QStringLiteral("TGTSF024"));
    setWindowTitle(tr("Registo de Adiantamentos"));
    build();
}

void TGTSF024::build()
{
    auto *top = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    top->addLayout(g);

    datRec_ = ui::makeDateField(this, "Edit_DatRec");
    recNro_ = ui::makeField(this, "Edit_RecNro", 90, 10);
    cliente_ = ui::makeField(this, "Edit_CliNro", 90, 9);
    nome_ = ui::makeLabel(this, "Label_Cliente", 260);
    tipDoc_ = ui::makeField(this, "Edit_TipDoc", 50, 3);
    tipDoc_->setToolTip(tr("Tecla <Ins> Seleccionar Tipo de Documento"));
    tipDocDesc_ = ui::makeLabel(this, "Label_TipDoc", 160);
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
    depNro_ = ui::makeField(this, "Edit_DepNro", 80, 9);
    depNro_->setToolTip(tr("Tecla <Ins> Seleccione o Depósito"));
    datDep_ = ui::makeDateField(this, "Edit_DatDeposito");
    obs1_ = ui::makeField(this, "Edit_Observ1", 520, 80);
    obs2_ = ui::makeField(this, "Edit_Observ2", 520, 80);
    count1_ = ui::makeLabel(this, "Label_Count1", 30);
    count2_ = ui::makeLabel(this, "Label_Count2", 30);

    int row = 0;
    auto add = [&](const QString &caption, QWidget *field, QWidget *extra = nullptr) {
        auto *c = new QLabel(caption, this);
        g->addWidget(c, row, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(field);
        if (extra)
            h->addWidget(extra);
        h->addStretch(1);
        g->addLayout(h, row, 1);
        captions_.insert(field, c);
        ++row;
    };
    add(tr("Data : "), datRec_);
    add(tr("Recibo Nº : "), recNro_);
    add(tr("Cliente Nrº : "), cliente_, nome_);
    add(tr("Doc.Liquid. : "), tipDoc_, tipDocDesc_);
    add(tr("Nº Documento : "), docLiq_);
    add(tr("Data Emissão : "), datDocLiq_);
    add(tr("Data Venc. : "), datVencLiq_);
    add(tr("Valor : "), valLiq_);
    add(tr("Taxa Iva : "), codIva_, iva_);
    add(tr("Banco/Caixa  : "), banco_, nomeBanco_);
    add(tr("Depósito : "), depNro_);
    add(tr("Data Depósito : "), datDep_);
    add(tr("Observações : "), obs1_, count1_);
    add(QString(), obs2_, count2_);
    connect(obs1_, &QLineEdit::textChanged, this, [this](const QString &t) { count1_->setText(QString::number(t.size())); });
    connect(obs2_, &QLineEdit::textChanged, this, [this](const QString &t) { count2_->setText(QString::number(t.size())); });

    // The customer: "Procura Simples" copies the code (checked on leaving the field), "Procura
    // Alfabética" copies it and checks it at once.
    commercial::addPartySearches(cliente_, commercial::PartyKind::Customer, [this](commercial::PartySearch how, int) {
        if (how == commercial::PartySearch::Alphabetical)
            checkField(cliente_);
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
    connect(cancelar_, &QPushButton::clicked, this, &TGTSF024::cancel);
    connect(terminar_, &QPushButton::clicked, this, [this] { done(Accepted); });

    const QList<QWidget *> order = {datRec_, recNro_, cliente_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_,
                                    valLiq_, codIva_, banco_,   depNro_, datDep_, obs1_,      obs2_};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    for (QWidget *w : order)
        w->installEventFilter(this);
    resize(760, 520);
}

void TGTSF024::setLanguage()
{
    // The screen speaks Portuguese only.
}

void TGTSF024::openDatasets()
{
    QString refusal;
    const auto p = CustomerAdvances::parameters(db::club(), session::AnoTrabalho, &refusal);
    if (!p) {
        Messages::fieldError(this, refusal);
        closeNow_ = true;
        return;
    }
    params_ = *p;
    session::IntegraBancos = params_.banks ? QStringLiteral("S") : QStringLiteral("N");
}

void TGTSF024::enableEvents()
{
    if (closeNow_) {
        QTimer::singleShot(0, this, [this] { done(Rejected); });
        return;
    }
    addFieldCheck(datRec_, [this] { return checkDate(); });
    addFieldCheck(recNro_, [this] { return checkNumber(); });
    addFieldCheck(cliente_, [this] { return checkCustomer(); });
    addFieldCheck(tipDoc_, [this] { return checkType(); });
    addFieldCheck(valLiq_, [this] { return checkValue(); });
    addFieldCheck(codIva_, [this] { return checkVat(); });
    addFieldCheck(banco_, [this] { return checkBank(); });
    addFieldCheck(depNro_, [this] { return checkDepNro(); });
    addFieldCheck(datDep_, [this] { return checkDatDeposito(); });
    addFieldCheck(obs1_, [this] { return checkObservation(obs1_); });
    addFieldCheck(obs2_, [this] { return checkObservation(obs2_); });
    ui::Screen::enableEvents();
    next();
}

void TGTSF024::next()
{
    advance_ = CustomerAdvance();
    advance_.receipt.datemi = session::DataTrabalho;
    const QString today = formatData(session::DataTrabalho);
    for (QLineEdit *e : {cliente_, tipDoc_, docLiq_, valLiq_, codIva_, banco_, depNro_, obs1_, obs2_})
        e->clear();
    for (QLabel *l : {nome_, tipDocDesc_, iva_, nomeBanco_, count1_, count2_})
        l->clear();
    for (QLineEdit *e : {datRec_, datDocLiq_, datVencLiq_, datDep_})
        e->setText(today);
    datRec_->setEnabled(true);
    recNro_->setEnabled(true);
    for (QLineEdit *e : {cliente_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_, depNro_, datDep_, obs1_, obs2_})
        e->setEnabled(false);
    terminar_->setEnabled(true);
    proposed_ = SettlementNumbering(db::club(), NumberSeries::Receipts).propose(session::DataTrabalho.year());
    recNro_->setText(QString::number(proposed_));
    ui::focusLater(datRec_);
}

void TGTSF024::release()
{
    if (advance_.receipt.recibo == 0)
        return;
    try {
        SettlementNumbering(db::club(), NumberSeries::Receipts).release(advance_.receipt.recibo);
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    }
    advance_.receipt.recibo = 0;
}

void TGTSF024::cancel()
{
    cancelling_ = true;
    release();
    next();
}

bool TGTSF024::canClose()
{
    cancelling_ = true;
    // An advance never saved gives its number back.
    release();
    return true;
}

bool TGTSF024::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusIn && o == datRec_ && !open()) {
        // Entering the date starts a new advance: the number is proposed again.
        cancelling_ = false;
        terminar_->setEnabled(true);
        proposed_ = SettlementNumbering(db::club(), NumberSeries::Receipts).propose(session::DataTrabalho.year());
        recNro_->setText(QString::number(proposed_));
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Insert && o != cliente_) {
        lookup(qobject_cast<QWidget *>(o));
        return true;
    }
    return ui::Screen::eventFilter(o, e);
}

QString TGTSF024::checkDate()
{
    if (cancelling_ || open())
        return {};
    const QDate d = parseData(datRec_->text());
    if (ui::blankDate(datRec_))
        return tr("DIGITE A DATA DO RECIBO !!!");
    if (!d.isValid() || !dateInRange(d))
        return dateRangeMessage();
    advance_.receipt.datemi = d;
    return {};
}

QString TGTSF024::checkNumber()
{
    if (cancelling_ || open())
        return {};
    SettlementNumbering numbering(db::club(), NumberSeries::Receipts);
    const int year = session::DataTrabalho.year();
    NumberRefusal kind = NumberRefusal::None;
    const QString typed = recNro_->text().trimmed();
    const QString refused = numbering.check(typed, advance_.receipt.datemi, year, &kind);
    switch (kind) {
    case NumberRefusal::None:
        break;
    case NumberRefusal::Empty:
    case NumberRefusal::NotANumber:
        return tr("Nº de Recibo inválido !!!");
    case NumberRefusal::Exists:
        recNro_->setText(QString::number(proposed_));
        return tr("O Recibo nº %1 Já existe !!!").arg(typed);
    case NumberRefusal::DateOrder:
        Messages::fieldError(this, tr("Já existe um Documento c/ Data Superior à data que introduziu ..."));
        ui::focusLater(datRec_);
        return {};
    }
    if (!refused.isEmpty())
        return refused;
    const int number = typed.toInt();
    try {
        numbering.reserve(number, advance_.receipt.datemi, year);
    } catch (const SettlementError &e) {
        proposed_ = numbering.propose(year);
        recNro_->setText(QString::number(proposed_));
        return e.message;
    } catch (const db::DbError &e) {
        return e.message;
    }
    advance_.receipt.recibo = number;
    datRec_->setEnabled(false);
    for (QLineEdit *f : {cliente_, tipDoc_, docLiq_, datDocLiq_, datVencLiq_, valLiq_, codIva_, banco_, depNro_, datDep_, obs1_, obs2_})
        f->setEnabled(true);
    ui::focusLater(cliente_);
    QTimer::singleShot(0, this, [this] { recNro_->setEnabled(false); });
    return {};
}

QString TGTSF024::checkCustomer()
{
    if (cancelling_ || !open())
        return {};
    nome_->clear();
    QString nome;
    const QString refused =
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).checkCustomer(cliente_->text(), &advance_.receipt.cliente, &nome);
    if (!refused.isEmpty()) {
        return refused;
    }
    nome_->setText(nome);
    datDep_->setText(formatData(session::DataTrabalho));
    return {};
}

QString TGTSF024::checkType()
{
    if (cancelling_ || !open())
        return {};
    tipDocDesc_->clear();
    const QString refused =
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).checkSettlementType(tipDoc_->text(), &advance_.receipt.tipo);
    if (!refused.isEmpty()) {
        return refused;
    }
    tipDocDesc_->setText(advance_.receipt.tipo.descricao);
    return {};
}

QString TGTSF024::checkValue()
{
    if (cancelling_ || !open())
        return {};
    double v = 0;
    const QString refused = CustomerAdvances::checkValue(valLiq_->text(), &v);
    if (!refused.isEmpty()) {
        return refused;
    }
    advance_.receipt.valtot = v;
    valLiq_->setText(formatValor(v));
    showVat();
    return {};
}

QString TGTSF024::checkVat()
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

void TGTSF024::showVat()
{
    if (advance_.codiva == 0) {
        iva_->clear();
        return;
    }
    const VatSplit s = splitVat(advance_.receipt.valtot, advance_.rate);
    iva_->setText(QStringLiteral("%1 %   %2").arg(formatValor(advance_.rate, advance_.rate == std::floor(advance_.rate) ? 0 : 2),
                                                 formatValor(s.vat)));
}

QString TGTSF024::checkBank()
{
    if (cancelling_ || !open())
        return {};
    accounts::CustomerReceipt &r = advance_.receipt;
    r.banco = 0;
    r.datdeposito = QDate();
    nomeBanco_->clear();
    CustomerAdvances rules(db::club(), session::DataTrabalho, params_.banks);
    int banco = 0;
    QString nome;
    r.datdocliq = parseData(datDocLiq_->text());
    r.datvencliq = parseData(datVencLiq_->text());
    const QString refused = rules.checkBank(r, banco_->text(), &banco, &nome);
    if (!refused.isEmpty()) {
        return refused;
    }
    r.banco = banco;
    nomeBanco_->setText(nome);
    if (!rules.slipAllowed(r)) {
        // Cash, transfers, post-dated cheques and bills go without a deposit slip.
        r.nrodeposito = 0;
        depNro_->clear();
        depNro_->setEnabled(false);
        datDep_->setEnabled(false);
        ui::focusLater(obs1_);
    } else {
        depNro_->setEnabled(true);
        datDep_->setEnabled(true);
    }
    return {};
}

QString TGTSF024::checkDepNro()
{
    if (cancelling_ || !open())
        return {};
    const int n = depNro_->text().trimmed().toInt();
    if (n > 0) {
        advance_.receipt.nrodeposito = n;
        return {};
    }
    if (Messages::ask(this, tr("Se desejar Adicionar a um talão de Depósito, Digite um Nº "))) {
        ui::focusLater(depNro_);
        return {};
    }
    advance_.receipt.nrodeposito = 0;
    depNro_->clear();
    datDep_->setEnabled(false);
    ui::focusLater(obs1_);
    return {};
}

QString TGTSF024::checkDatDeposito()
{
    if (cancelling_ || !open() || advance_.receipt.nrodeposito == 0)
        return {};
    const QDate d = parseData(datDep_->text());
    if (!d.isValid() || !dateInRange(d))
        return dateRangeMessage();
    advance_.receipt.datdeposito = d;
    return {};
}

QString TGTSF024::checkObservation(QLineEdit *e)
{
    if (cancelling_ || !open())
        return {};
    if (!CustomerAdvances::observationFits(e->text())) {
        return tr("As Observações têm no máximo 80 caracteres ...");
    }
    if (e == obs2_ && Messages::ask(this, tr("Deseja Gravar ? ")))
        QTimer::singleShot(0, this, [this] { save(); });
    return {};
}

void TGTSF024::save()
{
    if (!open())
        return;
    accounts::CustomerReceipt &r = advance_.receipt;
    // Every field once more: a value typed and never left is checked too.
    for (QLineEdit *f : {cliente_, tipDoc_, valLiq_, codIva_, banco_})
        if (!checkField(f))
            return;
    if (r.cliente == 0 || r.tipo.codigo == 0 || r.valtot <= 0) {
        Messages::fieldError(this, tr("Indique o Valor do Adiantamento ..."));
        ui::focusLater(valLiq_);
        return;
    }
    r.nrochq = docLiq_->text().trimmed();
    r.datdocliq = parseData(datDocLiq_->text());
    r.datvencliq = parseData(datVencLiq_->text());
    if (r.nrodeposito != 0 && !r.datdeposito.isValid())
        r.datdeposito = parseData(datDep_->text());
    advance_.observ1 = obs1_->text();
    advance_.observ2 = obs2_->text();
    try {
        CustomerAdvances(db::club(), session::DataTrabalho, params_.banks).save(advance_);
    } catch (const ReceiptError &e) {
        // Nothing written: the advance stays open to be corrected or cancelled.
        Messages::fieldError(this, e.message);
        ui::focusLater(banco_);
        return;
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        return;
    }
    advance_.receipt.recibo = 0;   // saved: the number is used
    next();
}

void TGTSF024::lookup(QWidget *field)
{
    if (!field || !field->isEnabled())
        return;
    if (field == tipDoc_) {
        if (const auto row = tables::refLookup(this, tr("Seleccionar Tipo de Documento"),
                                               QStringLiteral("SELECT CODIGO, CNTDESCRI FROM LIQDOCPARAM ORDER BY CODIGO"),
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
    } else if (field == depNro_) {
        if (const auto row = tables::refLookup(
                this, tr("Seleccione o Depósito"),
                QStringLiteral("SELECT DATDEP, DEPNRO, BANCONOME, VALOR FROM TESDEPOSITOSMAS WHERE BANCO = :WBANCO ORDER BY DATDEP, DEPNRO"),
                {{QStringLiteral("DATDEP"), tr("Data Depósito")},
                 {QStringLiteral("DEPNRO"), tr("Dep.Nº")},
                 {QStringLiteral("BANCONOME"), tr("Nome do Banco")},
                 {QStringLiteral("VALOR"), tr("Valor")}},
                {{QStringLiteral(":WBANCO"), banco_->text().trimmed().toInt()}})) {
            depNro_->setText(row->value(QStringLiteral("DEPNRO")).toString());
            datDep_->setText(formatData(row->value(QStringLiteral("DATDEP")).toDate()));
            advance_.receipt.nrodeposito = depNro_->text().toInt();
            advance_.receipt.datdeposito = row->value(QStringLiteral("DATDEP")).toDate();
            depNro_->setFocus();
        }
    }
}

} // namespace rz::treasury::advances
