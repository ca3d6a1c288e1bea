#pragma once
// Kinds of member account documents, their debit/credit side and the families that share one
// yearly numbering; the errors that the account rules give their callers.
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

namespace rz::members::accounts {

enum class Kind { Quota, Joia, PenalQuota, PenalJoia, NotaCredito };

QString kindText(Kind k);                              // "Quota", "Joia", "Penal. Quota", "Penal. Joia", "N/Crédito"
QString debCre(Kind k);                                // "D" for charges, "C" for credit notes
std::optional<Kind> kindFromText(const QString &text); // exact comparison

// The kinds numbered together. The dues launch, admission, penalty confirmation and credit
// notes number each kind on its own; the maintenance screen numbers every kind whose text
// contains its word ("Quota" spans "Quota" and "Penal. Quota").
QStringList familyOf(Kind k);
QStringList familyContaining(const QString &word);

// A condition in SQL: the document of the table or alias `doc` is a credit note that settled
// documents (they name it in NOTACRED, as the rebuild of every member reads it): closed with
// them, never open on the account. `patternParam` is bound to creditNotePattern().
QString settlingNoteSql(const QString &doc, const QString &patternParam);
QString creditNotePattern();                           // the credit notes' kinds, a pattern of LIKE

// A refusal or a clash that the caller shows to the user. Database failures come as db::DbError.
class AccountError : public std::runtime_error {
public:
    enum Kind {
        NumberTaken,   // another workstation saved the same number first: roll back, propose the next
        NoAmount,      // a zero or negative amount
        NotFound,      // the document does not exist
        Settled,       // the document is already settled
        AboveOpen,     // a payment above what is open on the document
        OutOfRange,    // an amount above the largest any entry accepts (rz::kMaxValor)
    };
    AccountError(Kind k, const QString &msg, int number = 0)
        : std::runtime_error(msg.toStdString()), kind(k), message(msg), number(number) {}
    Kind kind;
    QString message;
    int number;   // NumberTaken: the number that was taken
};

} // namespace rz::members::accounts
