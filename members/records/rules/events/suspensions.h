#pragma once
// Suspension requests of a member (CLB_SOCIOS_SUSP): whole calendar years asked for, granted
// ("D") or refused ("I"). A grant suspends every active family row ("SP" for the period, with
// the change history) and reduces the member's unprocessed dues instalments of the period by
// the dues table's suspension percentage, each instalment once. Every save is one transaction.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>

#include "platform/core/money.h"
#include <QString>
#include <QStringList>

#include "platform/core/money.h"

namespace rz::members {

// The requests screen's states and what each allows.
class SuspensionFlow {
public:
    enum class State { Browsing, New, Change, Grant };
    enum class Event {
        Insert,        // "Inserir"
        Alter,         // "Alterar"
        GrantAsked,    // "Deferir Pedido", confirmed
        Cancel,        // "Cancelar", or No to the saving question
        AutoRefused,   // the end year found an open balance: refused and written
        Saved,
    };
    struct Controls {
        bool grid = false;
        bool insert = false, alter = false, remove = false, close = false;   // browsing buttons
        bool cancel = false, save = false;
        bool requestFields = false;   // request date, years, kind
        bool reasons = false;
    };

    State state() const { return state_; }
    // The next state; an event a state does not take leaves it as it is (false).
    bool apply(Event e);
    static State next(State s, Event e, bool *taken = nullptr);
    static Controls controls(State s);
    // "Deferir Pedido" on the shown row: a refusal not yet granted, the account settled.
    static bool mayGrant(const QString &differeTipo, int differeDetail, Money4 balance);

private:
    State state_ = State::Browsing;
};

struct SuspensionRequest {
    int socio = 0;
    int detail = 0;           // the row being changed; 0 for a new request or a grant
    int refusedDetail = 0;    // grant of a refused request: that row's DETAIL
    QDate dataPedido;
    QDate dataDefer;          // grants only
    int anoInicio = 0, anoFim = 0;
    QString tipo;             // "D" or "I"
    QStringList justif;       // up to four reason lines
    bool carta = false;       // IMP_CARTA "S"
    QDate periodStart() const { return QDate(anoInicio, 1, 1); }
    QDate periodEnd() const { return QDate(anoFim, 12, 31); }
};

class Suspensions {
    Q_DECLARE_TR_FUNCTIONS(Suspensions)
public:
    struct Context {
        QString user;
        QDate workingDate;
        QDateTime now;
        static Context fromSession();
    };
    struct Result {
        bool ok = true;
        QString message;       // shown when !ok (nothing written)
        int detail = 0;        // the row written
        int historyRows = 0;   // member change history rows written by a grant
        int reducedRows = 0;   // dues instalments reduced by a grant
    };

    // Field checks of the period. Empty when good; *year set. The end year also answers where
    // the focus goes back (the start year when the range is reversed).
    static QString checkStartYear(const QString &text, int *year);
    static QString checkEndYear(const QString &text, int startYear, int *year, bool *backToStart = nullptr);

    // The reduced value of a dues instalment: v - v x perc / 100, rounded to cents.
    static Money4 reducedValue(Money4 value, int percent);
    // PERC_SUSPENSAO of the dues table's row 1 (0 when there is none).
    static int percentage(const QSqlDatabase &db);
    // The member's total balance: the seven ageing buckets (0 without an ageing row).
    // The member's requests not yet expired (:WSOCIONRO), by request date: the dialog's grid.
    static QString openRequestsSql();
    static Money4 totalBalance(const QSqlDatabase &db, int socio);
    // The member's own row is suspended ("SP").
    static bool ownRowSuspended(const QSqlDatabase &db, int socio);

    // The reason lines of an automatic refusal.
    static QStringList refusalReasons();

    // Saves a request in one transaction: a new row (DETAIL the member's highest + 1, taken
    // inside the transaction), a changed row, or the grant of a refused one (both rows linked).
    // A grant ("D") also suspends the member and reduces the period's dues.
    static Result save(const QSqlDatabase &db, const SuspensionRequest &r, const Context &ctx);
    // Deletes a request (refused while the member's own row is "SP"; linked rows keep their link).
    static Result remove(const QSqlDatabase &db, int socio, int detail);
};

} // namespace rz::members
