/*
 * Lays out the identification fields of a bank, bound to the record through the screen's binder,
 * and shows the place that belongs to its postal code. The place texts are not bound:
 * showPostalCode() looks them up and fills the labels. The screen must therefore call it when
 * another bank is shown, while the button here calls it after opening the postal code table.
 */
#include "bank_identification_page.h"

#include "banks_parts.h"
#include "shell/rules/form_codes.h"
#include "shell/screens/command_registry.h"
#include "treasury/banks/rules/bank_tables.h"

#include <QToolButton>

namespace rz::treasury {

BankIdentificationPage::BankIdentificationPage(QWidget *screen, rz::ui::Binder *binder, QWidget *parent)
    : QWidget(parent), screen_(screen)
{
    auto *ga = new QGridLayout(this);
    int r = 0;
    addBankField(this, ga, r++, QStringLiteral("Agência : "), QStringLiteral("Edit_Agencia"), QStringLiteral("AGENCIA"), binder, 30);
    addBankField(this, ga, r++, QStringLiteral("Morada 1 : "), QStringLiteral("Edit_Morada1"), QStringLiteral("MORADA1"), binder, 30);
    addBankField(this, ga, r++, QStringLiteral("Morada 2 : "), QStringLiteral("Edit_Morada2"), QStringLiteral("MORADA2"), binder, 30);
    // r is not advanced here, because the button placed in column 2 shares this row and moves on
    // to the next.
    QLineEdit *cp = addBankField(this, ga, r, QStringLiteral("Código Postal : "), QStringLiteral("Edit_CodPostal"), QStringLiteral("CODPOSTAL"),
                            binder, 8);
    cp->setToolTip(QStringLiteral("Tecla <Insert> - Procura Numérica, <Ctrl-Insert> - Procura Alfabética"));
    botCodPostal_ = new QToolButton(this);
    botCodPostal_->setObjectName(QStringLiteral("BotCodPostal"));
    botCodPostal_->setText(QStringLiteral("..."));
    botCodPostal_->setToolTip(QStringLiteral("Abertura Códigos Postais"));
    botCodPostal_->setFocusPolicy(Qt::NoFocus);
    ga->addWidget(botCodPostal_, r++, 2);
    connect(botCodPostal_, &QToolButton::clicked, this, [this, cp] {
        rz::shell::openScreen(QLatin1String(forms::postalCodes), screen_);
        // Looks the same code up again, since its place may have been edited in the table just
        // opened.
        showPostalCode(cp->text());
    });
    for (const QString &cap : {QStringLiteral("Localidade : "), QStringLiteral("Distrito : "), QStringLiteral("Área : "),
                               QStringLiteral("País : ")}) {
        ga->addWidget(new QLabel(cap, this), r, 0);
        auto *l = new QLabel(this);
        // The number is the size of the list before the label is added, giving Label_CP0 to
        // Label_CP3.
        l->setObjectName(QStringLiteral("Label_CP%1").arg(postalLabels_.size()));
        ga->addWidget(l, r++, 1, 1, 2);
        postalLabels_ << l;
    }
    addBankField(this, ga, r++, QStringLiteral("Telefone : "), QStringLiteral("Edit_Telefone1"), QStringLiteral("TELEFONE1"), binder, 20);
    addBankField(this, ga, r++, QString(), QStringLiteral("Edit_Telefone2"), QStringLiteral("TELEFONE2"), binder, 20);
    addBankField(this, ga, r++, QStringLiteral("Fax : "), QStringLiteral("Edit_Fax"), QStringLiteral("FAX"), binder, 20);
    addBankField(this, ga, r++, QStringLiteral("Saldo Reconciliado : "), QStringLiteral("Edit_SaldoRecon"), QStringLiteral("SALDO_RECON"),
            binder, 20);
}

void BankIdentificationPage::setPostalCodesAllowed(bool on)
{
    botCodPostal_->setVisible(on);
}

void BankIdentificationPage::showPostalCode(const QString &code)
{
    // Starts from four blanks, so an empty or unknown code, or a failed query, clears the place of
    // the previous bank.
    QStringList texts = {QString(), QString(), QString(), QString()};
    if (!code.trimmed().isEmpty()) {
        try {
            const QStringList place = banktables::postalCodePlace(code);
            if (!place.isEmpty())
                texts = place;
        } catch (const db::DbError &) {
        }
    }
    // The texts must come in the order of the labels: locality, district, area, country. value()
    // returns an empty string past the end, so a shorter list leaves the remaining labels blank.
    for (int i = 0; i < postalLabels_.size(); ++i)
        postalLabels_.at(i)->setText(texts.value(i));
}

} // namespace rz::treasury
