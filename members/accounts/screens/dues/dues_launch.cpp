#include "dues_launch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "members/accounts/rules/dues/launch.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "platform/ui/grids.h"
#include "platform/ui/list_under_gauge.h"
#include "platform/ui/readonly_grid.h"

namespace rz::members::accounts {

using ui::Messages;

DuesLaunchScreen::DuesLaunchScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    h->addWidget(new QLabel(tr("Data Processamento :"), this));
    date_ = new QLineEdit(this);
    date_->setObjectName(QStringLiteral("Edit_DataProc"));
    date_->setInputMask(QStringLiteral("99/99/9999;_"));
    date_->setFixedWidth(100);
    date_->setEnabled(false);
    // The launch always takes the earliest pending date: the field shows it and takes no typing,
    // and looks so (no cursor, the window's background). Enter or Tab on it launches.
    date_->setReadOnly(true);
    QPalette shown = date_->palette();
    shown.setColor(QPalette::Base, shown.color(QPalette::Window));
    date_->setPalette(shown);
    date_->setToolTip(tr("A data das quotas pendentes mais antigas: Enter lança"));
    h->addWidget(date_);
    h->addStretch();
    v->addLayout(h);
    // The members to charge, read in pages as the grid scrolls: a long list costs its first page.
    list_ = new Dataset(db::Club, this);
    list_->setRowKey({QStringLiteral("SOCIONRO"), QStringLiteral("PREST_QUOTA")});
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    grid_ = ui::makeReadOnlyGrid(this, QStringLiteral("Grid_Socios"), list_,
                                 {{QStringLiteral("SOCIONRO"), tr("Sócio Nº"), right, 0},
                                  {QStringLiteral("NOMESOCIO"), tr("Nome")},
                                  {QStringLiteral("APELIDOFAMILIAR"), tr("Apelido Familiar")},
                                  {QStringLiteral("PREST_QUOTA"), tr("Nr.Prest."), right, 0}});
    ui::fitColumns(grid_, {.stretchColumn = 1});
    v->addWidget(grid_);
    auto *b = new QHBoxLayout;
    b->addStretch();
    terminar_ = new QPushButton(tr("Terminar"), this);
    terminar_->setObjectName(QStringLiteral("BotTerminar"));
    skipChecksOnFocus(terminar_);
    b->addWidget(terminar_);
    v->addLayout(b);
    connect(terminar_, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 420);
}

void DuesLaunchScreen::setLanguage()
{
    setWindowTitle(tr("Lançamento Automático de Quotas"));
}

void DuesLaunchScreen::openDatasets()
{
    try {
        d_ = DuesLaunch(db::club(), session::DataTrabalho).processingDate();
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    if (!d_.isValid()) {
        // Nothing pending: a beep, the message with its reason and what to do, and the screen closes.
        Messages::beep();
        QString why;
        try {
            why = DuesLaunch(db::club(), session::DataTrabalho).nothingPendingReason();
        } catch (const db::DbError &e) {
            why = e.message;
        }
        Messages::warning(this, tr("Não existem Quotas a Processar ... <Enter>") + QLatin1Char('\n') + why);
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    date_->setEnabled(true);
    date_->setText(formatData(d_));
}

void DuesLaunchScreen::enableEvents()
{
    addFieldCheck(date_, [this] { return leaveDate(); });
    ui::Screen::enableEvents();
    if (d_.isValid())
        date_->setFocus();
}

void DuesLaunchScreen::fillGrid()
{
    const DuesLaunch::List l = DuesLaunch(db::club(), session::DataTrabalho).rowsToLaunchList(d_);
    if (ui::reopenList(this, list_, l.sql, l.params))
        ui::fitColumns(grid_, {.stretchColumn = 1});
}

// Leaving the date: list the rows, confirm, launch. The launch always uses the date found on opening.
QString DuesLaunchScreen::leaveDate()
{
    QString digits = date_->text();
    digits.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (digits.isEmpty())
        return tr("Data Inválida ... <Enter>");
    if (!d_.isValid())
        return {};
    date_->setText(formatData(d_));   // the date found is the one launched
    try {
        fillGrid();
        if (!list_->isOpen() || list_->isEmpty())
            return {};
        if (!Messages::ask(this, tr("Confirma ?"), Messages::Enter::Yes)) {
            QTimer::singleShot(0, this, &QDialog::reject);
            return {};
        }
        DuesLaunch launch(db::club(), session::DataTrabalho);
        LaunchResult r;
        QString listError;
        {
            ui::Batch batch(this, objectName());
            if (!batch.started())
                return {};
            batch.allowStop();
            r = launch.launch(d_, batch.gauge(tr("A lançar as quotas ...")), batch.stopQuestion());
            // The members left to charge, read while the gauge is still up: the first read after
            // the launch may wait for the server to write the launch out.
            if (r.stopped) {
                try {
                    const DuesLaunch::List l = launch.rowsToLaunchList(d_);
                    ui::reopenListUnder(batch, list_, l.sql, l.params);
                } catch (const db::DbError &e) {
                    listError = e.message;
                }
            }
        }
        if (r.stopped) {
            // Whole members only: those launched keep their documents, the others stay pending.
            if (listError.isEmpty())
                ui::fitColumns(grid_, {.stretchColumn = 1});
            Messages::info(this, tr("Lançamento interrompido: %1 quotas lançadas; as restantes ficam por lançar.").arg(r.launched));
            if (!listError.isEmpty())
                Messages::error(this, listError);
        }
    } catch (const db::DbError &e) {
        Messages::error(this, e.message);
    } catch (const AccountError &e) {
        Messages::error(this, e.message);
    }
    return {};
}

} // namespace rz::members::accounts
