// ValueMovementsScreen "Movimentação de Valores com Sócios": asks for the year and previews the member value
// movements map of that year.
#include "ageing_reports_common.h"
#include "ageing_reports_print.h"
#include "ageing_reports_screens.h"

#include <optional>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>

#include "members/accounts/rules/ageing/value_movements.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/messages.h"
#include "shell/rules/rights.h"

namespace rz::members::accounts {

using ui::Messages;

ValueMovementsScreen::ValueMovementsScreen(QWidget *parent) : ui::Screen(parent)
{
    setObjectName(QString::fromLatin1(formCode));
    setWindowTitle(tr("Movimentação de Valores com Sócios"));
    auto *lay = new QVBoxLayout(this);
    auto *heading = new QLabel(tr("Movimentação de Valores com Sócios"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    heading->setFont(f);
    lay->addWidget(heading);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Movimentos até ao ano :"), this));
    ano_ = new QLineEdit(this);
    ano_->setObjectName(QStringLiteral("Edit_Ano"));
    ano_->setMaxLength(4);
    // The lower limit is 1 so that a year can be typed digit by digit; print() is what insists on
    // four digits.
    ano_->setValidator(new QIntValidator(1, 9999, ano_));
    row->addWidget(ano_);
    row->addStretch();
    lay->addLayout(row);
    print_ = addPrintRow(this, lay, tr("Imprimir"), tr("Terminar"), [this] { print(); }).print;
    resize(420, 150);
}

void ValueMovementsScreen::readGrants()
{
    const auto g = rights::ReadAcessosUtil(QStringLiteral("Relatorios"), QStringLiteral("Movimentos com Socios"));
    print_->setVisible(g.imprimir);
}

// Starts from the working year, which stays in year_ until a print accepts another.
void ValueMovementsScreen::openDatasets()
{
    year_ = session::AnoTrabalho;
    ano_->setText(year_);
    ano_->setFocus();
}

void ValueMovementsScreen::reactivated()
{
    readGrants();
    // Puts back the last accepted year, so a year typed but not printed is dropped when the screen
    // is activated again.
    ano_->setText(year_);
    ano_->setFocus();
}

// Checks the year, computes the movements under the gauge, then builds and previews the report.
// The result stays empty after a stop or a database error, and the preview is then skipped.
void ValueMovementsScreen::print()
{
    const QString text = ano_->text().trimmed();
    if (text.isEmpty()) {
        Messages::warning(this, tr("Insira o Ano !!"));
        ano_->setFocus();
        return;
    }
    bool ok = false;
    const int y = text.toInt(&ok);
    // The validator lets 999 through, but it is refused here; 1000 is the first year accepted.
    if (!ok || y < 1000) {
        Messages::fieldError(this, tr("Ano inválido ..."));
        ano_->setFocus();
        return;
    }
    // Kept before the read starts, so the year survives a read that is stopped or fails.
    year_ = text;
    // The reads under the gauge with "Parar" (a stop gives the screen back with nothing shown).
    std::optional<ValueMovements> m;
    // Holds the message until the batch's block has ended, so the error box opens after the gauge
    // is gone.
    db::ErrorText error;
    {
        ui::Batch batch(this, objectName());
        if (!batch.started())
            return;
        batch.allowStop();
        batch.status(tr("A calcular os movimentos de valores ..."));
        try {
            // The stop question is handed to the computation, which ends by throwing Stopped; that
            // is caught without a message because the user asked for it.
            m = computeValueMovements(db::club(), y, session::DataTrabalho, batch.stopQuestion());
        } catch (const db::DbError &e) {
            error = e.message;
        } catch (const Stopped &) {
        }
    }
    if (!error.isEmpty())
        Messages::error(this, error);
    if (m) {
        // Building this report reads from the database as well, outside the batch, so a failure
        // here needs its own handler.
        try {
            auto r = valueMovementsReport(*m);
            showReport(*r, this);
        } catch (const db::DbError &e) {
            Messages::error(this, e.message);
        }
    }
    ano_->setFocus();
}

} // namespace rz::members::accounts
