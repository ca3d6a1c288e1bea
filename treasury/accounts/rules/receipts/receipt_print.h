#pragma once
// Issuing customer receipts in their copies: which receipts an issue run selects, the checks of
// its limits, the copy names of the working year, the copies with what each prints, and marking
// the receipts printed once the copies went out. The supplier payment advices follow the same
// design (advice_print.h); both queue their copies through rz::accounts::PrintCopies.
//
// A run (the issue screen):
//     IssueSelection sel; ...                        // limits from the screen
//     if (const QString m = checkIssueSelection(sel, IssueKind::Receipts); !m.isEmpty()) refuse(m);
//     const QList<int> recibos = ReceiptIssue::select(db, sel);
//     PrintCopies::queue(db, util, recibos, PrintCopies::chosen(names, ticks));
//     const auto copies = ReceiptIssue::copies(db, util);   // the print form's rows
//     ... output; once delivered: ReceiptIssue::markPrinted(db, PrintCopies::numbers(queue));
//     PrintCopies::clear(db, util);
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <optional>

#include "common/accounts/rules/print_copies.h"
#include "platform/core/db.h"

namespace rz::treasury::accounts {

using rz::accounts::CopyQueue;
using rz::accounts::PrintCopies;
using rz::accounts::QueuedCopy;

enum class IssueKind { Receipts, Advices };

// The limits of an issue run.
struct IssueSelection {
    int entity = 0;             // customer or supplier; 0 = all
    int first = 1;              // document numbers from / to
    int last = 999999999;
    bool lastEmpty = false;     // the upper number field was left empty
    QDate from, to;             // issue dates
    bool reprint = false;       // documents already printed too
    bool advances = false;      // advance receipts or advices only (their own issue screens)
};

// The message that refuses the limits, empty when they are sound: the upper number empty, the
// upper number below the lower one, dates out of order or out of the accepted range.
QString checkIssueSelection(const IssueSelection &sel, IssueKind kind);
// LOCALIDADE of each copy: "postal code + locality" of a party whose postal code is in the
// postal-code table (CODPOSTAL_CP, LOCALIDADE_CP), else empty.
void fillIssueLocality(QVector<QVariantMap> &rows);

// Up to eight copy names of the working year (empty names kept in their place); nothing when
// the year has no parameter row.
std::optional<QStringList> issueCopyNames(const QSqlDatabase &db, IssueKind kind, const QString &ano);
// The message shown when the year has no parameter row.
QString missingCopyNamesMessage(IssueKind kind);

class ReceiptIssue {
    Q_DECLARE_TR_FUNCTIONS(ReceiptIssue)
public:
    // The selection of the issue screen, ordered by number (RECIBO, DATEMI, CLIENTE, VALTOT, PRINTE).
    static QString listSql(const IssueSelection &sel);
    static db::Params listParams(const IssueSelection &sel);
    static QList<int> select(const QSqlDatabase &db, const IssueSelection &sel);
    // One row per queued copy of the user, in queue order: the queue's VIA, every receipt column,
    // the customer's block (NOME, MORADA1, MORADA2, LOCALIDADE as "postal code + locality" when
    // the postal code is known, SIGLANIF, NIF: all empty when the customer no longer exists)
    // and the payment designation LIQDESCRI.
    static QVector<QVariantMap> copies(const QSqlDatabase &db, const QString &util, const QStringList &order = {});
    // The settlement lines of a receipt with the settled document's issue date and value and the
    // document type's designation (TIPODESCRI, empty when the type is unknown).
    static QVector<QVariantMap> lines(const QSqlDatabase &db, int recibo);
    // PRINTE = "S" on each receipt; one transaction.
    static void markPrinted(const QSqlDatabase &db, const QList<int> &recibos);
};

} // namespace rz::treasury::accounts
