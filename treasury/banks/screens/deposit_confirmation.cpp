// "Confirme o Depósito": the bank, slip and date a held deposit movement is released onto. Each
// field says what Insert does on it and offers it in its pop-up menu: the bank's look-up, the
// look-up of the bank's slips, and on the date the confirmation itself; F7 cancels from any of
// them.
#include "held_movements.h"

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dates.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"
#include "shell/rules/form_codes.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/posting.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QPushButton>

namespace rz::treasury {

using ui::Messages;

namespace {

// The hint of each field, also the captions of its pop-up entries.
const QString kCancel = QStringLiteral("Cancelar Depósito");

// Builds the one-line hint from the Insert caption of a field and the common cancel caption; for
// "Procurar Banco" it names INS with that caption and then F7 with "Cancelar Depósito". Both
// values go in through one arg call, so a percent sign in a caption is not taken for a
// placeholder.
QString hintOf(const QString &insertCaption)
{
    return QStringLiteral("<INS> %1 __ <F7> %2").arg(insertCaption, kCancel);
}

} // namespace

// Runs the dialog modally, with `banco` as the starting bank, and returns the slip key as
// confirmed, or nullopt when the user backs out. Nothing is posted here: the caller releases the
// movement with the key it gets back.
std::optional<SlipKey> askDeposit(QWidget *parent, int banco)
{
    // An answer set by a test replaces the whole dialog, so neither `banco` nor the checks further
    // down play a part in what is returned.
    if (depositAnswer)
        return depositAnswer();
    QDialog d(parent);
    d.setObjectName(QLatin1String(forms::heldDeposit));
    d.setWindowTitle(QStringLiteral("Confirme o Depósito"));
    auto *lay = new QGridLayout(&d);
    lay->addWidget(new QLabel(QStringLiteral("Banco : "), &d), 0, 0);
    auto *bank = ui::makeField(&d, QStringLiteral("Edit_Banco"), 80, 6);
    // Digits up to 999999 here and up to 99999999 for the slip number both fit an int, so the
    // toInt calls below cannot overflow. An emptied field reads as 0, which the confirmation
    // refuses.
    bank->setValidator(new QIntValidator(0, 999999, bank));
    bank->setText(QString::number(banco));
    lay->addWidget(bank, 0, 1);
    auto *sigla = new QLabel(&d);
    sigla->setObjectName(QStringLiteral("Label_Sigla"));
    lay->addWidget(sigla, 0, 2);
    lay->addWidget(new QLabel(QStringLiteral("Depósito Nº : "), &d), 1, 0);
    auto *numero = ui::makeField(&d, QStringLiteral("Edit_DepNro"), 80, 8);
    numero->setValidator(new QIntValidator(0, 99999999, numero));
    lay->addWidget(numero, 1, 1);
    auto *ver = new QPushButton(QStringLiteral("Ver Depositos"), &d);
    ver->setObjectName(QStringLiteral("BotVerDepositos"));
    lay->addWidget(ver, 1, 2);
    lay->addWidget(new QLabel(QStringLiteral("Data Depósito  : "), &d), 2, 0);
    auto *date = ui::makeDateField(&d, QStringLiteral("Edit_DatDep"), QDate::currentDate());
    lay->addWidget(date, 2, 1);
    const QString findBank = QStringLiteral("Procurar Banco"), findSlips = QStringLiteral("Procurar Depósitos"),
                  save = QStringLiteral("Gravar Depósito");
    auto *hint = new QLabel(hintOf(findBank), &d);
    hint->setObjectName(QStringLiteral("Label_Hint"));
    lay->addWidget(hint, 3, 0, 1, 3);
    auto *box = new QDialogButtonBox(&d);
    auto *confirm = box->addButton(QStringLiteral("Confirmar"), QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("BotConfirmar"));
    auto *cancel = box->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("BotCancelar"));
    cancel->setShortcut(QKeySequence(Qt::Key_F7));
    lay->addWidget(box, 4, 0, 1, 3);
    // Looks the bank up again from the text of the field and empties the label when no such bank
    // is found. The lambdas hold the dialog's locals by reference, which works because exec
    // returns before those locals go out of scope.
    auto showSigla = [&] {
        const auto b = banktables::readBank(db::club(), bank->text().toInt());
        sigla->setText(b ? b->sigla : QString());
    };
    showSigla();
    QObject::connect(bank, &QLineEdit::editingFinished, &d, showSigla);
    // setText does not emit editingFinished, so the label has to be refreshed by hand after a
    // pick. Focus goes back to the bank field whether or not a bank was chosen.
    auto pickBank = [&] {
        if (const auto b = lookupBank(&d)) {
            bank->setText(QString::number(*b));
            showSigla();
        }
        bank->setFocus();
    };
    // The bank is read from the field at the moment of the search, so the slips listed are those
    // of the bank now typed. A chosen slip fills both number and date, since the two belong to the
    // same key; a cancelled search leaves both alone.
    auto pickSlip = [&] {
        const auto r = lookup(&d,
                              Deposits::slipsOfBankSql(),
                              {{QStringLiteral("DEPNRO"), QStringLiteral("Dep.Nº")}, {QStringLiteral("DATDEP"), QStringLiteral("Data Dep.")},
                               {QStringLiteral("BANCONOME"), QStringLiteral("Nome do Banco")}, {QStringLiteral("VALOR"), QStringLiteral("Valor")}},
                              {{QStringLiteral("WBANCO"), bank->text().toInt()}});
        if (r) {
            numero->setText(r->value(QStringLiteral("DEPNRO")).toString());
            date->setDate(r->value(QStringLiteral("DATDEP")).toDate());
        }
    };
    // Insert on each field, or its pop-up menu; the hint follows the field that has the focus.
    const ui::PopupEntry cancelEntry = ui::buttonEntry(cancel, kCancel, QKeySequence(Qt::Key_F7));
    ui::addSearches(bank, {{findBank, pickBank}, cancelEntry});
    ui::addSearches(numero, {{findSlips, [&] {
                                  pickSlip();
                                  numero->setFocus();
                              }},
                             cancelEntry});
    ui::addSearches(date, {ui::buttonEntry(confirm, save, QKeySequence(Qt::Key_Insert)), cancelEntry});
    for (const auto &[field, caption] : {std::pair<QWidget *, QString>{bank, findBank}, {numero, findSlips}, {date, save}})
        tables::refOnFocusIn(field, [hint, caption] { hint->setText(hintOf(caption)); });
    QObject::connect(ver, &QPushButton::clicked, &d, pickSlip);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    // The accept button leads to these checks instead of straight to accept, so the dialog stays
    // open until all of them pass. They run in the order bank, date, slip number, and the first
    // refusal ends the attempt.
    QObject::connect(box, &QDialogButtonBox::accepted, &d, [&] {
        // A missing bank, like a missing slip number below, also offers to give up the deposit
        // altogether; an unknown bank or a bad date just returns to the fields.
        if (bank->text().toInt() == 0) {
            Messages::fieldError(&d, QStringLiteral("Tem que Inserir o Banco para Depósito !!!"));
            if (Messages::ask(&d, QStringLiteral("Deseja cancelar o Depósito? "), Messages::Enter::No))
                d.reject();
            return;
        }
        if (!bankExists(db::club(), bank->text().toInt())) {
            Messages::fieldError(&d, QStringLiteral("Banco Inexistente ..."));
            return;
        }
        // The date has to be given before its range is judged.
        if (!ui::datesGiven(&d, {date}))
            return;
        if (!dateInRange(date->date())) {
            Messages::fieldError(&d, dateRangeMessage());
            return;
        }
        if (numero->text().toInt() == 0) {
            Messages::fieldError(&d, QStringLiteral("Este tipo de Movimento Afecta Depósito !!!"));
            if (Messages::ask(&d, QStringLiteral("Deseja cancelar o Depósito? "), Messages::Enter::No))
                d.reject();
            return;
        }
        d.accept();
    });
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    // The fields are children of `d`, so the key is put together while the dialog still exists. By
    // now the checks have made bank and slip number non-zero.
    return SlipKey{bank->text().toInt(), date->date(), numero->text().toInt()};
}

} // namespace rz::treasury
