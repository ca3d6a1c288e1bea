/*
 * Charges a member's joining fee from a dialog that shows his open fee documents. openDatasets
 * reads the terms and the documents, then puts the focus on the emission date; leaving that field,
 * or pressing BotOk first, leads to confirmDate, which has JoiningFee write the documents.
 * cancelFee removes the unpaid ones instead. The flags cancelling_, closing_ and confirmed_ keep
 * the focus events, the buttons and the delayed closing from acting on top of one another.
 */
#include "joining_fee.h"

#include <QApplication>
#include <cmath>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/money.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/readonly_grid.h"
#include "platform/ui/type_ahead.h"

namespace rz::members {

namespace {
// Whole percentages lose their decimals: 50 is formatted with none, 12.5 with two.
QString percent(double v)
{
    return formatValor(v, v == std::floor(v) ? 0 : 2) + QLatin1Char('%');
}
} // namespace

JoiningFeeScreen::JoiningFeeScreen(int codigo, QWidget *parent) : rz::ui::Screen(parent), codigo_(codigo)
{
    setObjectName(QString::fromLatin1(formCode));
    docs_ = new Dataset(db::Club, this);
    // The query's :WCODIGO is bound in reopen, so the list has no member until openDatasets runs.
    docs_->setSql(JoiningFee::openDocumentsSql());
    docs_->setRowKey({QStringLiteral("SOCIONRO"), QStringLiteral("TIPDOC"), QStringLiteral("DOCNRO")});

    auto *top = new QVBoxLayout(this);
    auto *form = new QGridLayout;
    auto value = [this](const QString &name) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        l->setFrameShape(QFrame::StyledPanel);
        l->setMinimumWidth(80);
        return l;
    };
    codigo_l = value(QStringLiteral("DBText1"));
    apelido_ = value(QStringLiteral("DBText2"));
    nome_ = value(QStringLiteral("DBText3"));
    perc_ = value(QStringLiteral("Label_Perc"));
    reduz_ = value(QStringLiteral("Label_Reduz"));
    form->addWidget(new QLabel(tr("Sócio Nº : "), this), 0, 0);
    form->addWidget(codigo_l, 0, 1);
    form->addWidget(new QLabel(tr("Apelido Familiar : "), this), 0, 2);
    form->addWidget(apelido_, 0, 3);
    form->addWidget(new QLabel(tr("Nome : "), this), 1, 0);
    form->addWidget(nome_, 1, 1, 1, 3);
    form->addWidget(new QLabel(tr("% Joia :  "), this), 2, 0);
    form->addWidget(perc_, 2, 1);
    form->addWidget(new QLabel(tr("% Redução :  "), this), 2, 2);
    form->addWidget(reduz_, 2, 3);
    form->addWidget(new QLabel(tr("Data Emissão :  "), this), 3, 0);
    datEmi_ = new QLineEdit(this);
    datEmi_->setObjectName(QStringLiteral("Edit_DatEmi"));
    datEmi_->setInputMask(QStringLiteral("99/99/9999;_"));
    datEmi_->setMaximumWidth(110);
    // The filter is what starts the charge: it sees the focus leave the date.
    datEmi_->installEventFilter(this);
    form->addWidget(datEmi_, 3, 1);
    top->addLayout(form);
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("DBGrid1"), docs_,
                           {{QStringLiteral("TIPDOC"), tr("Documento")},
                            {QStringLiteral("DATEMI"), tr(" Emissão")},
                            {QStringLiteral("DATVENC"), tr(" Vencimento")},
                            {QStringLiteral("NRDIAS"), tr("Nr.Dias"), Qt::AlignRight | Qt::AlignVCenter, 0},
                            {QStringLiteral("VALDOC"), tr("Valor"), Qt::AlignRight | Qt::AlignVCenter, 2}});
    top->addWidget(grid_, 1);
    auto *buttons = new QHBoxLayout;
    ok_ = new QPushButton(tr("&Confirmar"), this);
    ok_->setObjectName(QStringLiteral("BotOk"));
    ok_->setToolTip(tr("Confirmar Lançamento da Jóia"));
    // Each button a key of its own: "Confirmar" keeps Alt+C.
    cancel_ = new QPushButton(tr("C&ancelar"), this);
    cancel_->setObjectName(QStringLiteral("BotCancelar"));
    cancel_->setToolTip(tr("Cancelar lançamento da Jóia"));
    Screen::skipChecksOnFocus(cancel_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &JoiningFeeScreen::confirmFee);
    connect(cancel_, &QPushButton::clicked, this, &JoiningFeeScreen::cancelFee);
    resize(620, 360);
}

JoiningFeeScreen::~JoiningFeeScreen() = default;

void JoiningFeeScreen::setLanguage()
{
    setWindowTitle(tr("Processamento de Joia"));
}

// The reject waits for the event loop, so the calling method can finish first. closing_ is set at
// once, which stops confirmDate and confirmFee from doing anything in between.
void JoiningFeeScreen::closeLater()
{
    closing_ = true;
    QTimer::singleShot(0, this, &QDialog::reject);
}

void JoiningFeeScreen::openDatasets()
{
    cancelling_ = false;
    try {
        terms_ = JoiningFee::terms(db::club(), codigo_);
        // Without terms there is nothing to compute the fee from, and confirmDate also refuses to
        // run while terms_ is empty.
        if (!terms_) {
            ui::Messages::fieldError(this, JoiningFee::missingParametersMessage());
            closeLater();
            return;
        }
        if (const auto m = JoiningFee::member(db::club(), codigo_)) {
            codigo_l->setText(m->codigo);
            apelido_->setText(m->apelido);
            nome_->setText(m->nome);
        }
        perc_->setText(percent(terms_->percJoia));
        reduz_->setText(percent(terms_->percReducao));
        reopen();
        // Open fee documents already exist, so a further charge must be agreed to. Enter answers
        // No, which closes the dialog with nothing written.
        if (docs_->rowCount() > 0) {
            ui::Messages::beep();
            if (!ui::Messages::ask(this, JoiningFee::existingQuestion(), ui::Messages::Enter::No)) {
                closeLater();
                return;
            }
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        closeLater();
        return;
    }
    datEmi_->setText(formatData(terms_->datemi));
    datEmi_->setFocus();
}

// Closing first makes the open run the query again, so the grid shows what the table holds after a
// charge.
void JoiningFeeScreen::reopen()
{
    docs_->close();
    docs_->setParam(QStringLiteral(":WCODIGO"), codigo_);
    docs_->open();
}

void JoiningFeeScreen::confirmDate()
{
    // A focus event can still arrive while the cancel question is up or the dialog is about to
    // close; neither may charge the fee.
    if (cancelling_ || closing_ || !terms_)
        return;
    // The input mask keeps its slashes in text(), so an untouched field reads "//" and not an
    // empty string. With separators removed, 15/03/2024 becomes 15032024 and the untouched field
    // becomes empty.
    QString digits = datEmi_->text();
    digits.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    if (digits.trimmed().isEmpty()) {
        ui::Messages::fieldError(this, tr("Data Inválida ... <Enter>"));
        datEmi_->setFocus();
        return;
    }
    if (!ui::Messages::ask(this, tr("Confirma ?"), ui::Messages::Enter::Yes)) {
        closeLater();
        return;
    }
    // Set before the write, so a later BotOk closes the dialog without calling confirmDate again,
    // even if process refused or threw.
    confirmed_ = true;
    // The documents take the admission date read when the dialog opened.
    try {
        // The session's working date is used, or today's date when none is valid.
        const JoiningFee::Result r = JoiningFee::process(db::club(), *terms_, session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
        if (!r.ok)
            ui::Messages::error(this, r.message);
        reopen();
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    ok_->setFocus();
}

void JoiningFeeScreen::confirmFee()
{
    // "Confirmar" before the date was left (its key typed from the date): the date is confirmed
    // first, so that the fee is charged, or nothing written when the answer is No.
    if (!confirmed_ && !closing_)
        confirmDate();
    // A No inside confirmDate has already set closing_ and queued the reject; accepting here as
    // well would report success to the caller.
    if (!closing_) {
        closing_ = true;
        accept();
    }
}

void JoiningFeeScreen::cancelFee()
{
    // Raised before the question, so a focus change meanwhile cannot start confirmDate; a No
    // lowers it again and the dialog goes on.
    cancelling_ = true;
    if (!ui::Messages::ask(this, tr("Eliminação !!! Confirma ?"), ui::Messages::Enter::No)) {
        cancelling_ = false;
        return;
    }
    try {
        JoiningFee::removeUnpaid(db::club(), codigo_, session::DataTrabalho.isValid() ? session::DataTrabalho : QDate::currentDate());
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
    }
    // Reached after a database error too: the message is shown and the dialog closes.
    closing_ = true;
    reject();
}

bool JoiningFeeScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == datEmi_ && e->type() == QEvent::FocusOut && isVisible()) {
        // Qt has already set the new focus widget when FocusOut arrives. A null widget or one in
        // another window means the user has not moved on within the dialog, and cancel_ must not
        // charge the fee.
        QWidget *next = QApplication::focusWidget();
        if (next != cancel_ && next && next->window() == this)
            rz::ui::afterCurrentEvent(this, [this] {
                // Checked again after the event, since the focus may have returned to the date or
                // the dialog may have been closed by then.
                if (!datEmi_->hasFocus() && isVisible())
                    confirmDate();
            });
    }
    return rz::ui::Screen::eventFilter(o, e);
}

} // namespace rz::members
