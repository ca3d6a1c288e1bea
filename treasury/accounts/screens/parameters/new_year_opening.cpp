// New-year opening of the current-account parameters: the customer and supplier rows
// of the working year are copied to the next year. The questions come first; then both copies
// are written in one transaction.
#include "parameter_commands.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "treasury/accounts/rules/parameters/parameters.h"
#include "shell/rules/form_codes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::treasury::accounts {

namespace {

// Two hooks settle whether begin_ can be pressed, and start() does the whole run: it collects one
// decision per side and passes both to NewYearOpening::run. Q_OBJECT in a source file needs the
// .moc include at the end, or the build fails.
class NewYearScreen : public ui::Screen {
    Q_OBJECT
public:
    explicit NewYearScreen(QWidget *parent) : ui::Screen(parent)
    {
        setObjectName(QLatin1String(forms::newYearOpening));
        setWindowTitle(tr("Abertura Tabelas Novo Ano"));
        auto *lay = new QVBoxLayout(this);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(tr("Abertura Ano : "), this));
        year_ = new QLabel(this);
        year_->setObjectName(QStringLiteral("LabelAno"));
        row->addWidget(year_);
        row->addStretch();
        lay->addLayout(row);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        begin_ = new QPushButton(tr("&Iniciar"), this);
        begin_->setObjectName(QStringLiteral("BotBegin"));
        begin_->setToolTip(tr("Iniciar Processamento"));
        auto *fim = new QPushButton(tr("Terminar"), this);
        fim->setObjectName(QStringLiteral("BitTerminar"));
        buttons->addWidget(begin_);
        buttons->addWidget(fim);
        lay->addLayout(buttons);
        connect(begin_, &QPushButton::clicked, this, &NewYearScreen::start);
        connect(fim, &QPushButton::clicked, this, &QDialog::accept);
    }

protected:
    void readGrants() override
    {
        // The insert right alone decides here. openDatasets only ever switches the button off, so
        // a missing year wins over the right as long as this hook runs first.
        const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("RerAre - Utilitarios"),
                                                        QStringLiteral("Abertura novo ano, C/Correntes"));
        begin_->setEnabled(g.inserir);
    }
    void openDatasets() override
    {
        // Kept in target_ so that the label, the tests for existing rows and the write all use the
        // same year. An empty result means there is no year to open, and the button goes off.
        target_ = CurrentAccountParameters::nextYear(session::AnoTrabalho);
        year_->setText(target_);
        if (target_.isEmpty())
            begin_->setEnabled(false);
    }

private:
    void start()
    {
        // The year is tested as well as the button, so no run starts without a target even if the
        // button was enabled again by the grant.
        if (!begin_->isEnabled() || target_.isEmpty())
            return;
        const QString from = session::AnoTrabalho;
        const QSqlDatabase db = db::club();
        try {
            // Customers first: an existing target row is replaced only on "yes".
            YearCopy cli = YearCopy::Create;
            // With no target row the value stays Create and nothing is asked. With a row, yes
            // gives Replace and no gives Skip.
            if (CurrentAccountParameters::exists(db, ParamSide::Customers, target_))
                cli = ui::Messages::ask(this, NewYearOpening::existsQuestion(ParamSide::Customers),
                                        ui::Messages::Enter::No) ? YearCopy::Replace : YearCopy::Skip;
            // Suppliers: "no" ends the run (the customer decision stands).
            YearCopy frn = YearCopy::Create;
            if (CurrentAccountParameters::exists(db, ParamSide::Suppliers, target_))
                frn = ui::Messages::ask(this, NewYearOpening::existsQuestion(ParamSide::Suppliers),
                                        ui::Messages::Enter::No) ? YearCopy::Replace : YearCopy::Skip;
            // Both decisions are final before this call, so no question is open while the
            // transaction runs.
            const NewYearResult r = NewYearOpening::run(db, from, target_, cli, frn);
            for (const QString &m : r.messages)
                ui::Messages::warning(this, m);
        } catch (const db::DbError &e) {
            // An error from either exists test or from the run ends here; the screen stays open
            // and the run can be started again.
            ui::Messages::error(this, e.message);
        }
    }

    QLabel *year_ = nullptr;
    QPushButton *begin_ = nullptr;
    QString target_;
};

} // namespace

rz::ui::Screen *createNewYearOpeningScreen(QWidget *parent)
{
    // The caller owns the screen; the registered command deletes it after its modal run.
    return new NewYearScreen(parent);
}

} // namespace rz::treasury::accounts

#include "new_year_opening.moc"
