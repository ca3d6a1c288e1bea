#pragma once
// The dues launch: the members' pending dues instalments become "Quota" documents of their
// accounts.
//
// The processing date is the earliest pending instalment date of the working year, up to the
// working date, of an active member, whose date is its instalment's emission day and month. The
// launch then charges every pending instalment dated up to it, of active members who have no dues
// document emitted on it, all with that emission date and consecutive numbers in member order.
//
// The rows go in batches of members, one transaction each. A batch first claims its schedule rows
// by a conditional update (only rows still pending are taken), then writes their documents, their
// ageing amounts and the launched mark in the same transaction: two workstations launching at once
// never charge an instalment twice, and an interruption leaves every row launched and marked or
// pending with no document. The selection is checked again by the claim: a row launched, a member
// made inactive or charged on that date meanwhile is passed over.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "members/accounts/rules/documents/kinds.h"
#include "platform/core/db.h"
#include "platform/core/progress.h"

namespace rz::members::accounts {

struct LaunchResult {
    int launched = 0;       // documents written
    int taken = 0;          // rows another workstation launched meanwhile, or no longer pending
    int zero = 0;           // rows of no amount: marked launched, no document
    int firstNumber = 0;    // numbers given, 0 when none
    int lastNumber = 0;
    bool stopped = false;   // stopped on request: the batches before the stop launched, the rest pending
};

class DuesLaunch {
public:
    DuesLaunch(const QSqlDatabase &db, const QDate &workingDate);

    // The processing date, invalid when nothing is pending.
    QDate processingDate() const;
    // Why nothing is pending on the working date, with what to do (no instalments defined, no
    // dues schedule made for the year, the next instalment after the working date, only inactive
    // members left, or everything launched), in the session language.
    QString nothingPendingReason() const;
    // The number of instalments of the year (rows of the instalments table).
    int instalmentCount() const;
    // The statement of the rows that a launch on `d` charges, by member and instalment, for a list
    // read in pages: SOCIONRO, PREST_QUOTA, NOMESOCIO, APELIDOFAMILIAR, in member and instalment
    // order (its row key SOCIONRO, PREST_QUOTA).
    struct List {
        QString sql;
        db::Params params;
    };
    List rowsToLaunchList(const QDate &d) const;

    // Charges the rows that rowsToLaunchList gives now with emission date `d`, read by member under
    // the progress and the stop (the list is not kept: a screen shows it in pages). Throws
    // db::DbError; the batches written before a failure stay launched, the failing batch leaves
    // nothing. `progress` follows the rows done; `stop` is asked while the rows are read and between
    // the batches (and, on SQLite, while a batch's statements run): a stop leaves the batches done
    // launched and the batch under way pending, so whole members only.
    LaunchResult launch(const QDate &d, const Progress &progress = {}, const StopAsked &stop = {});

    // Called in each batch's transaction after its documents are written, before the ageing rows
    // and the marks (tests inject failures there).
    void setAfterDocuments(std::function<void()> f) { afterDocuments_ = std::move(f); }
    // Rows per batch (a member's instalments stay in one batch).
    void setBatchSize(int n) { batch_ = n > 0 ? n : 1; }

private:
    // Each member's rows to launch (member, rows), in member order.
    using MemberRows = QList<std::pair<int, int>>;
    LaunchResult launchMembers(const QDate &d, const MemberRows &members, const Progress &progress, const StopAsked &stop);
    QSqlDatabase db_;
    QDate working_;
    int batch_ = 1000;
    std::function<void()> afterDocuments_;
};

} // namespace rz::members::accounts
