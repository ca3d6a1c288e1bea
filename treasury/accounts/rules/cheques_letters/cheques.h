#pragma once
// Supplier cheques printed on pre-printed sheets of three: the advices whose cheques are still
// to print, their numbering from the next cheque number typed, the pages of three cheques
// (CHEQIMPR, per user) and what each cheque shows.
//
// A run: start() claims the selected advices for this user (a conditional update, so that two
// workstations never print the same advice) and queues the pages; the caller shows the pages and
// then calls finish(): only when they went to a printer or a PDF are the cheque numbers and the
// printed flag written (the number an advice carried before stays in CHEQHIST); otherwise the
// advices and their numbers are given back as they were.
//
// A cheque number is given once per bank account: start() skips every number the account already
// gave (on an advice, in the history, or held by a run in progress: a run holds its numbers in
// CHEQHIST without a print date from start() to finish()). Runs number one at a time.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <array>
#include <utility>
#include <vector>
#include <QVariant>

#include "platform/core/money.h"

namespace rz::treasury::accounts {

// Values of the advice's cheque flag CHQPRINT.
namespace chqprint {
inline const QString NotPrinted = QStringLiteral("N");
inline const QString Printed = QStringLiteral("S");
inline const QString Claimed = QStringLiteral("P");     // being printed, first time
inline const QString Reclaimed = QStringLiteral("R");   // being printed again
}

struct ChequeSelection {
    int fornecedor = 0;             // 0: every supplier
    int avisoDe = 1, avisoAte = 999999999;
    QDate dataDe, dataAte;          // advice dates, both ends included
    bool reimpressao = false;       // also the advices whose cheque was printed
};

struct ChequeAdvice {
    int aviso = 0;
    int fornecedor = 0;
    QDate datemi;
    Money4 valtot;
    QString nrochq;
    QString chqprint;               // "N" when never printed (an empty flag counts as "N")
};

// One page of three cheques: the advice of the top, middle and bottom cheque (0: blank).
using ChequePage = std::array<int, 3>;

// One cheque as printed: eight integer boxes, two cents boxes, place, eight date boxes (year,
// month, day), payee and amount in words. A blank cheque has every text empty.
struct ChequeFace {
    std::array<QString, 8> digits;
    std::array<QString, 2> cents;
    QString place;
    std::array<QString, 8> date;
    QString payee;
    QString words;
};

struct ClaimedCheque {
    int aviso = 0;
    QString numero;       // the cheque number this run gives it
    QString wasFlag;      // CHQPRINT before the claim
    QString wasUser;      // UTILALTER before the claim
};

struct ChequeRun {
    QString util;
    QString chqnro;                  // the next cheque number as typed: the key of the run's pages
    QVector<ClaimedCheque> cheques;  // in advice order
    QVector<ChequePage> pages;
    int busy = 0;                    // selected advices another workstation was printing
    QStringList skipped;             // numbers passed over: their account had already given them
    bool isEmpty() const { return cheques.isEmpty(); }
};

class Cheques {
    Q_DECLARE_TR_FUNCTIONS(Cheques)
public:
    // The selection query of the screen's list (parameters :WFRN, :WAV1, :WAV2, :WDT1, :WDT2),
    // ordered by advice number. Only advices paid by cheque or post-dated cheque (the cheque shows
    // the payment's due date); unless reprinting, only those whose
    // cheque was never printed. Advices another workstation is printing are left out.
    static QString listSql(const ChequeSelection &sel);
    static QVector<ChequeAdvice> list(const QSqlDatabase &db, const ChequeSelection &sel);

    // Field checks: the message to show, empty when good.
    static QString checkNextCheque(const QString &text);
    static QString checkStartPosition(const QString &text);
    // A margin in millimetres, decimals with a point or a comma; left = true for the left one.
    static QString checkMargin(const QString &text, bool left, double *value = nullptr);
    static QString checkAdviceRange(const QString &from, const QString &to, bool *focusFirst = nullptr);
    static QString checkDates(const QDate &from, const QDate &to);

    // The pages of a run: the first holds 4 - start cheques from the top, every later one three.
    static QVector<ChequePage> paginate(const QVector<int> &avisos, int start);

    // What a cheque shows. found: the advice exists; payee: the supplier's name, null when the
    // supplier no longer exists (the payee, amount boxes and words then stay blank).
    static ChequeFace face(bool found, Money4 valtot, const QDate &datvencliq, const QVariant &payee, const QString &place);

    // Claims the selected advices for the user and queues their pages, in one transaction. The
    // user's earlier queue and any claim a run of theirs left behind are dropped first.
    static ChequeRun start(const QSqlDatabase &db, const QString &util, const ChequeSelection &sel,
                           const QString &nextCheque, int startPosition);
    // delivered: the cheque numbers and the printed flag written, each number kept in the
    // history; otherwise the advices are given back. The user's queue is emptied either way.
    static void finish(const QSqlDatabase &db, const ChequeRun &run, bool delivered);

    // The rows of the print form, one per queued page of the run (fields T1_0..T1_7 integer
    // boxes, C1_0/C1_1 cents, L1 place, D1_0..D1_7 date, P1 payee, W1 words; 2 and 3 likewise).
    static QVector<QVariantMap> printRows(const QSqlDatabase &db, const QString &util, const QString &chqnro,
                                          const QString &place);

    // Stores the margins into the year's supplier parameters; false when the year has no row.
    static bool saveMargins(const QSqlDatabase &db, const QString &ano, double left, double top);

    static constexpr int kNumberDigits = 12;
    static constexpr double kMaxMargin = 50.0;
};

// The cheques issued to suppliers: advices paid with a cheque-type settlement document (cheque or
// post-dated cheque, the kinds a run prints) that carry a cheque number, by supplier number range,
// supplier name pattern and advice date range.
struct IssuedChequeSelection {
    int frnDe = 1, frnAte = 999999999;
    QString nome = QStringLiteral("%");   // a LIKE pattern on the supplier name, upper and lower case alike
    QDate dataDe, dataAte;
};

class IssuedCheques {
    Q_DECLARE_TR_FUNCTIONS(IssuedCheques)
public:
    // Columns FORNECEDOR, DATEMI, NOME, NROCHQ, VALTOT, TIPOPAG, CNTDESCRI, AVISOPAG; parameters of params().
    static QString sql();
    static std::vector<std::pair<QString, QVariant>> params(const IssuedChequeSelection &sel);
    static QString checkSupplierNumber(const QString &text);
    static QString checkSupplierRange(int from, int to);
    static QString checkDates(const QDate &from, const QDate &to);
};

} // namespace rz::treasury::accounts
