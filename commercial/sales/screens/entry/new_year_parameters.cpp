/*
 * Shows the year to be opened and, on "&Iniciar", has NewYearParameters copy the working year's
 * parameters into it. The screen itself holds only the widgets: both the year shown and the copy
 * start from session::AnoTrabalho, and the rules class reports by a Status what stood in the way.
 * The start button follows the user's insert grant.
 */
#include "new_year_parameters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "commercial/sales/rules/entry/new_year_parameters.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"

namespace rz::commercial::sales {

NewYearParametersScreen::NewYearParametersScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QLatin1String(formCode));
    auto *v = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(tr("Abertura Ano : "), this);
    year_ = new QLabel(this);
    year_->setObjectName(QStringLiteral("LabelAno"));
    QFont f = year_->font();
    f.setBold(true);
    // Scaled from the label's own font, so a 10 point font gives 14 points.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    year_->setFont(f);
    caption->setFont(f);
    row->addStretch();
    row->addWidget(caption);
    row->addWidget(year_);
    row->addStretch();
    v->addLayout(row);
    v->addSpacing(20);
    auto *b = new QHBoxLayout;
    begin_ = new QPushButton(tr("&Iniciar"), this);
    begin_->setObjectName(QStringLiteral("BotBegin"));
    begin_->setToolTip(tr("Iniciar Processamento"));
    close_ = new QPushButton(tr("Terminar"), this);
    close_->setObjectName(QStringLiteral("BitTerminar"));
    b->addStretch();
    b->addWidget(begin_);
    b->addWidget(close_);
    v->addLayout(b);
    connect(begin_, &QPushButton::clicked, this, &NewYearParametersScreen::start);
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 150);
}

void NewYearParametersScreen::setLanguage()
{
    setWindowTitle(tr("Abertura Tabelas Novo Ano"));
}

void NewYearParametersScreen::readGrants()
{
    // The insert grant alone decides, even though the run may also replace an existing row.
    begin_->setEnabled(rights::ReadAcessosUtil(QStringLiteral("RerAre - Utilitarios"), QStringLiteral("Abertura novo ano, Facturacao")).inserir);
}

void NewYearParametersScreen::openDatasets()
{
    year_->setText(NewYearParameters::nextYear(session::AnoTrabalho));
}

bool NewYearParametersScreen::start()
{
    const QSqlDatabase db = db::club();
    try {
        // The first try passes false, so a row already there comes back as TargetExists and is not
        // replaced without asking.
        NewYearParameters::Status s = NewYearParameters::copy(db, session::AnoTrabalho, false);
        if (s == NewYearParameters::Status::TargetExists) {
            // Enter answers No here, so a key pressed in haste does not replace the row.
            if (!ui::Messages::ask(this, NewYearParameters::existsQuestion(), ui::Messages::Enter::No))
                return false;
            // The new status goes into the same variable, so the test for a missing source below
            // covers both tries.
            s = NewYearParameters::copy(db, session::AnoTrabalho, true);
        }
        if (s == NewYearParameters::Status::SourceMissing) {
            ui::Messages::error(this, NewYearParameters::sourceMissingMessage());
            return false;
        }
    } catch (const db::DbError &e) {
        ui::Messages::error(this, e.message);
        return false;
    }
    return true;
}

} // namespace rz::commercial::sales
