#pragma once
// Deleting a supplier payment advice with everything it did undone, in one transaction: the
// documents it settled open again, its settlement lines go, the whole posting of its payment
// (the movement and every mirror movement written with it) is reversed with the bank balances,
// the advice row goes and the supplier's ageing row changes by what the reopened documents, the
// advance document and a post-dated cheque add. When the reversal is refused
// nothing is deleted and its message comes back.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/money.h"

namespace rz::treasury::accounts {

// One advice of the deletion list: every advice that is not an advance (or, for the advances'
// deletion, every advance still free), with the supplier's name and short name and the bank's
// short name when they still exist.
struct AdviceListRow {
    int avisopag = 0;
    QDate datemi;
    int fornecedor = 0;
    QString nome;
    QString sigla;
    Money4 valdesc, retensaoIrs, valtot;
    int tesdocnro = 0;
    int banco = 0;
    QString bancoSigla;
    bool unfinished = false;    // a reserved number whose advice was never closed
};

struct AdviceDeletionResult {
    bool deleted = false;
    QStringList messages;       // why it was not deleted, or what the user should know after it
};

class AdviceDeletion {
    Q_DECLARE_TR_FUNCTIONS(AdviceDeletion)
public:
    AdviceDeletion(const QSqlDatabase &db, const QDate &workingDate);

    static QList<AdviceListRow> list(const QSqlDatabase &db, bool advances = false);
    static QString confirmQuestion();

    // Deletes the advice (see above). Refused: gone meanwhile, passed to the accounts (ACTCNT
    // "S"), the reversal refused. A movement no longer in the treasury is reported and the
    // deletion goes on. Database failures throw db::DbError with nothing deleted.
    // `advance`: the advice must be an advance whose advance document no other advice has
    // settled; conciliated or not, its conciliation lines go with it (the documents they settled
    // open again), and so does that document (of whichever year's advance type it was written
    // with). Otherwise the advice must be an ordinary one. In list(), `advances` lists every
    // advance, conciliated or not.
    // Inside the transaction the advice must still be the one picked (supplier, date, total,
    // finished or not): an advice deleted and its number given to another one meanwhile is refused.
    AdviceDeletionResult remove(const AdviceListRow &picked, bool advance = false);
    // One advice as the list shows it; none when the number is free.
    static std::optional<AdviceListRow> find(const QSqlDatabase &db, int avisopag);
    static QString changedMessage(int avisopag);

private:
    AdviceDeletionResult removeOnce(const AdviceListRow &picked, bool advance);
    QSqlDatabase db_;
    QDate working_;
};

} // namespace rz::treasury::accounts
