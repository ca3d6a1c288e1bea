#pragma once
// Deleting a closed customer receipt: the documents it settled are open again, its settlement
// lines, its advance document (while nothing has settled it) and its row are removed, the bank
// side is undone (its line leaves its deposit slip, the slip's movement lowered or deleted, or
// its own movement and every mirror of its posting are reversed) and the customer's ageing row
// changes by what the reopened documents, the advance document and a post-dated cheque add. All of it is one transaction: when any part cannot be undone nothing is deleted
// and the messages come back.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/money.h"

namespace rz::treasury::accounts {

// One receipt of the deletion list (advance receipts are never listed).
struct DeletableReceipt {
    int recibo = 0;
    QDate datemi;
    int cliente = 0;
    QString sigla;               // customer's short name (empty when the customer is gone)
    Money4 valtot;
    QDate datdeposito;
    int nrodeposito = 0;
    int banco = 0;
    QString bancoSigla;          // empty for bank 0 or a bank no longer in the table
    int tesdocnro = 0;
    bool unfinished = false;     // a reserved number left by an interrupted receipt
};

class ReceiptDeletion {
    Q_DECLARE_TR_FUNCTIONS(ReceiptDeletion)
public:
    ReceiptDeletion(const QSqlDatabase &db, const QDate &workingDate, bool banks);

    // The list's statement (receipt number order), with left joins so that receipts of bank 0,
    // of a deleted bank or of a deleted customer are listed too.
    // `advances`: the advance receipts still free (never conciliated) instead of the ordinary ones.
    static QString listSql(bool advances = false);
    QList<DeletableReceipt> list(bool advances = false) const;

    // One receipt as the list shows it (advance receipts too); none when the number is free.
    std::optional<DeletableReceipt> find(int recibo) const;

    // Deletes the receipt the user picked in one transaction; returns the messages that stopped
    // it (nothing changed then), empty when done. Inside the transaction the receipt must still
    // be the one picked (customer, date, total, finished or not): a receipt deleted and its number
    // given to another one meanwhile is refused. `advance`: the receipt must be a free advance
    // receipt (its advance document goes with it); otherwise it must be an ordinary one.
    QStringList remove(const DeletableReceipt &picked, bool advance = false);
    static QString changedMessage(int recibo);

private:
    QStringList removeOnce(const DeletableReceipt &picked, bool advance);
    QSqlDatabase db_;
    QDate working_;
    bool banks_;
};

} // namespace rz::treasury::accounts
