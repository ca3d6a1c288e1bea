// Treasury parameters: days ahead for held movements and the movement type of deposits.
#include "common.h"
#include "screens.h"

#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/params.h"
#include "treasury/banks/rules/posting.h"
#include "shell/rules/form_codes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QPushButton>
#include <QVBoxLayout>

namespace rz::treasury {

// Edits two treasury settings, a number of days and a movement type code, held as one parameter
// record in the club database. Opening loads the record, or the defaults when none is found, into
// two text fields. Each change to the code, whether typed, picked from the lookup or loaded, is
// followed by showType, which refreshes the description beside it. There is no separate save
// button: canClose writes both fields and refuses to close if the database reports an error.
class TreasuryParametersScreen : public ui::Screen {
public:
    static constexpr const char *formCode = forms::treasuryParameters;
    explicit TreasuryParametersScreen(QWidget *parent) : ui::Screen(parent)
    {
        setObjectName(QLatin1String(formCode));
        setWindowTitle(QStringLiteral("Parâmetros Gerais (Tesouraria)"));
        auto *lay = new QVBoxLayout(this);
        auto *g = new QGridLayout;
        g->addWidget(new QLabel(QStringLiteral("Nº Dias de Aviso p/ Cativações"), this), 0, 0);
        dias_ = ui::makeField(this, QStringLiteral("Edit_NrDias"), 80, 6);
        // The validator still lets an empty field or a lone minus sign stand while typing; toInt
        // in canClose turns either into 0. The field owns the validator.
        dias_->setValidator(new QIntValidator(-99999, 99999, dias_));
        g->addWidget(dias_, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Tipo Movim.Depósito"), this), 1, 0);
        tipo_ = ui::makeField(this, QStringLiteral("Edit_TipoMov"), 80, 3);
        g->addWidget(tipo_, 1, 1);
        designacao_ = new QLabel(this);
        designacao_->setObjectName(QStringLiteral("Label_TipoMov"));
        designacao_->setMinimumWidth(220);
        g->addWidget(designacao_, 1, 2);
        lay->addLayout(g);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        auto *fim = new QPushButton(QStringLiteral("Terminar"), this);
        fim->setObjectName(QStringLiteral("BotTerminar"));
        buttons->addWidget(fim);
        lay->addLayout(buttons);
        connect(fim, &QPushButton::clicked, this, &QDialog::accept);
        // textEdited fires only for user typing, so the setText below does not re-enter this
        // handler. For the same reason, code that sets the field itself must call showType
        // afterwards.
        connect(tipo_, &QLineEdit::textEdited, this, [this](const QString &t) {
            if (t != t.toUpper())
                tipo_->setText(t.toUpper());
            showType();
        });
        // "Procurar" (Insert, or the field's pop-up menu): the movement types.
        ui::addSearches(tipo_, {{QStringLiteral("Procurar"), [this] {
                                     const auto r = lookup(this, banktables::movementTypeLookupSql(),
                                                           {{QStringLiteral("DESIGNACAO"), QStringLiteral("Designação")},
                                                            {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                                            {QStringLiteral("TIPMOV"), QStringLiteral("Pag/Rec")}});
                                     // An empty result leaves the current code and description
                                     // untouched; focus returns to the field either way.
                                     if (r) {
                                         tipo_->setText(r->value(QStringLiteral("CODIGO")).toString().trimmed());
                                         showType();
                                     }
                                     tipo_->setFocus();
                                 }}});
    }

protected:
    void readGrants() override { rights::ReadAcessosUtil(QStringLiteral("RerAre C/C - Bancos"), QStringLiteral("Parametros Gerais")); }
    void openDatasets() override
    {
        const TreasuryParams p = TreasuryParameters::read(db::club());
        // The found flag decides, not the value: a stored 0 is shown as 0, not replaced by the
        // default.
        dias_->setText(QString::number(p.found ? p.ndias : TreasuryParameters::DefaultNDias));
        tipo_->setText(p.found ? p.tipomov : TreasuryParameters::defaultTipoMov());
        showType();
        dias_->setFocus();
    }
    bool canClose() override
    {
        // Closing writes the row (created with its defaults the first time).
        try {
            TreasuryParameters::save(db::club(), dias_->text().toInt(), tipo_->text());
        } catch (const db::DbError &e) {
            // The message and the false result keep the screen open with the typed values still in
            // the fields, so the user can try again.
            ui::Messages::error(this, e.message);
            return false;
        }
        return true;
    }

private:
    void showType()
    {
        const auto t = readMovementType(db::club(), tipo_->text());
        // A code with no matching movement type clears the label, so a description from the
        // previous code never lingers.
        designacao_->setText(t ? t->designacao : QString());
    }
    QLineEdit *dias_, *tipo_;
    QLabel *designacao_;
};

QWidget *createTreasuryParametersScreen(QWidget *parent)
{
    return new TreasuryParametersScreen(parent);
}

} // namespace rz::treasury
