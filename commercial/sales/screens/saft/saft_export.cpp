/*
 * Asks for a period and writes the SAF-T file for it. openDatasets loads the company and proposes
 * a whole year; until that load succeeds companyOk_ stays false, which blocks both the run and the
 * check made on leaving the end date. Edit_Data2Exit moves the typed dates into period_, and
 * BotFacturaClick calls it again before handing company_ and period_ to saft::Export::run. The
 * outcome comes back as a Result, whose stop, failure or warnings are shown once the batch is
 * over.
 */
#include "saft_export.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"

namespace rz::commercial {

using rz::ui::Messages;

SaftExportScreen::SaftExportScreen(QWidget *parent) : rz::ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *form = new QFormLayout;
    Edit_Data1 = new QLineEdit(this);
    Edit_Data1->setObjectName(QStringLiteral("Edit_Data1"));
    Edit_Data2 = new QLineEdit(this);
    Edit_Data2->setObjectName(QStringLiteral("Edit_Data2"));
    for (QLineEdit *e : {Edit_Data1, Edit_Data2}) {
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        e->setMaximumWidth(110);
    }
    ChkParcial = new QCheckBox(this);
    ChkParcial->setObjectName(QStringLiteral("ChkParcial"));
    form->addRow(new QLabel(tr("Data Início  :"), this), Edit_Data1);
    form->addRow(new QLabel(tr("Data Fim  :"), this), Edit_Data2);
    form->addRow(QString(), ChkParcial);
    BotFactura = new QPushButton(this);
    BotFactura->setObjectName(QStringLiteral("BotFactura"));
    BitTerminar = new QPushButton(this);
    BitTerminar->setObjectName(QStringLiteral("BitTerminar"));
    skipChecksOnFocus(BitTerminar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BotFactura);
    buttons->addWidget(BitTerminar);
    auto *main = new QVBoxLayout(this);
    main->addLayout(form);
    main->addLayout(buttons);
    Edit_Data2->installEventFilter(this);
    connect(BotFactura, &QPushButton::clicked, this, [this] { BotFacturaClick(); });
    connect(BitTerminar, &QPushButton::clicked, this, &QDialog::reject);
}

void SaftExportScreen::setLanguage()
{
    setWindowTitle(tr("Exportação de dados SAF-T PT"));
    ChkParcial->setText(tr("Extracção parcial ?"));
    BotFactura->setText(tr("Iniciar"));
    BitTerminar->setText(tr("Terminar"));
}

// Both failure paths, a database error and a refusal message, close the screen through a zero
// timer, so reject() runs from the event loop after this method has returned.
void SaftExportScreen::openDatasets()
{
    QString message;
    try {
        message = saft::Export::loadCompany(rz::session::NroEmpresa, &company_);
    } catch (const rz::db::DbError &e) {
        Messages::error(this, e.message);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    if (!message.isEmpty()) {
        Messages::error(this, message);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    companyOk_ = true;
    // A run interrupted earlier: its pair is finished before anything else.
    const QString unfinished = saft::Export::finishInterrupted(saft::Export::folder());
    // A message from the recovery is shown but does not close the screen, so a new export can
    // still be started.
    if (!unfinished.isEmpty())
        Messages::error(this, unfinished);
    // The working date decides the year and the system date stands in when it is not valid: a
    // working date of 15/03/2024 proposes 01/01/2024 to 31/12/2024.
    const int year = (rz::session::DataTrabalho.isValid() ? rz::session::DataTrabalho : QDate::currentDate()).year();
    period_.start = QDate(year, 1, 1);
    period_.end = QDate(year, 12, 31);
    Edit_Data1->setText(formatData(period_.start));
    Edit_Data2->setText(formatData(period_.end));
    Edit_Data1->setFocus();
}

QDate SaftExportScreen::dateOf(const QLineEdit *e)
{
    // An incomplete box or an impossible day such as 31/02/2024 gives an invalid QDate, which the
    // caller detects with isValid().
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

bool SaftExportScreen::Edit_Data2Exit()
{
    const QDate start = dateOf(Edit_Data1);
    const QDate end = dateOf(Edit_Data2);
    const saft::PeriodCheck check = saft::Export::checkPeriod(start, end);
    // The dates are taken as the period once both are there, even when a later check fails.
    if (start.isValid() && end.isValid()) {
        period_.start = start;
        period_.end = end;
    }
    if (check.ok())
        return true;
    Messages::fieldError(this, check.message);
    // The cursor goes to the end date when the check blames that field, and to the start date in
    // any other case.
    QLineEdit *back = check.field == saft::PeriodField::End ? Edit_Data2 : Edit_Data1;
    rz::ui::afterCurrentEvent(back, [back] { back->setFocus(); });
    return false;
}

bool SaftExportScreen::eventFilter(QObject *o, QEvent *e)
{
    // The screen must be visible and its company loaded, so a focus change while it is closing
    // raises no message.
    if (o == Edit_Data2 && e->type() == QEvent::FocusOut && companyOk_ && isVisible()) {
        // Checked once the focus has landed: leaving for "Terminar" closes without a check.
        rz::ui::afterCurrentEvent(this, [this] {
            QWidget *now = QApplication::focusWidget();
            // "Iniciar" checks the period itself.
            if (now == BitTerminar || now == BotFactura || now == Edit_Data2 || !isVisible())
                return;
            Edit_Data2Exit();
        });
    }
    // The event is passed on in every case, because the line edit still needs its own focus-out
    // handling.
    return rz::ui::Screen::eventFilter(o, e);
}

bool SaftExportScreen::BotFacturaClick()
{
    if (!companyOk_)
        return false;
    // The period is checked again: a refused period is never exported.
    if (!Edit_Data2Exit())
        return false;
    period_.partial = ChkParcial->isChecked();
    // Declared outside the block so that the result outlives the batch, which ends before the
    // messages below appear.
    saft::Export::Result r;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return false;
        batch.allowStop();
        r = saft::Export::run(company_, period_, saft::Export::folder(), QDate::currentDate(), {},
                              batch.gauge(tr("A gerar o ficheiro SAF-T ...")), batch.stopQuestion());
    }
    // Tested before ok, so that a run the user stopped is reported as information and not as an
    // error.
    if (r.stopped) {
        Messages::info(this, r.message);
        return false;
    }
    if (!r.ok) {
        Messages::error(this, r.message);
        return false;
    }
    // A VAT code not found leaves that line without its tax: each such line is reported.
    constexpr int kShown = 20;
    // At most 20 warnings are shown one by one; with 25, the message after the loop reports the
    // remaining 5.
    for (int i = 0; i < r.warnings.size() && i < kShown; ++i) {
        Messages::beep();
        Messages::warning(this, r.warnings.at(i));
    }
    if (r.warnings.size() > kShown)
        Messages::warning(this, tr("... e mais %1 linhas com código de IVA inválido").arg(r.warnings.size() - kShown));
    Messages::info(this, tr("Ficheiro -> ") + QDir::toNativeSeparators(r.xmlPath) + tr(" : Gerado com sucesso ..."));
    return true;
}

} // namespace rz::commercial
