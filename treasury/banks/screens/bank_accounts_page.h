#pragma once
// The bank screen's page B, "Contas e Plafonds": a button per account kind ("&0".."&9", the kinds
// that exist) and the fields of the bank's account shown (manager, contacts, NIB, initial
// balance; the balances kept by the treasury postings shown only). It reads, creates, writes and
// deletes the accounts of the bank the screen gives it.
#include <QList>
#include <QVariant>
#include <QWidget>

#include "platform/core/dataset.h"

class QLineEdit;
class QToolButton;

namespace rz::ui {
class Binder;
}

namespace rz::treasury {

class BankAccountsPage : public QWidget {
    Q_OBJECT
public:
    // contas: the bank's accounts; binder: the screen's binder of their fields.
    BankAccountsPage(QWidget *screen, Dataset *contas, rz::ui::Binder *binder, QWidget *parent = nullptr);

    // The account fields that are typed, in their order.
    const QList<QLineEdit *> &fields() const { return accountEdits_; }
    // The buttons of the account kinds that exist (read again); usable or not.
    void showKinds();
    void setButtonsEnabled(bool on);
    bool buttonUsable(int kind) const;
    // The fields take typing only over an account of the bank.
    void setFieldsEnabled(bool on);

    // The accounts of `bank`, on the one of that kind (else the first).
    void open(const QVariant &bank, const QString &kind);
    // The bank's account of that kind created when missing, then open on it.
    void ensure(const QVariant &bank, const QString &kind);
    // The account details typed: amounts checked and converted; false (message shown) when not.
    bool ready();
    bool write();
    // Deletes the account shown (not the demand-deposit account "0"), when the user says so.
    void deleteCurrent(const QVariant &bank);

signals:
    void accountChosen(int kind);   // button "&N"
    void kindsEdited();             // the account kinds' table was opened from here

private:
    QWidget *screen_;
    Dataset *contas_;
    rz::ui::Binder *binder_;
    QList<QLineEdit *> accountEdits_;
    QList<QToolButton *> accountButtons_;
    QToolButton *botSaldosBanc_ = nullptr;
    QString currentKind_ = QStringLiteral("0");
};

} // namespace rz::treasury
