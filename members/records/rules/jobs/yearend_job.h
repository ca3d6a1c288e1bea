#pragma once
// The year-end member jobs share one shape: the candidates are copied into a work table of the
// user's own (one row each, ticked), the user unticks whom not to process, and the confirmation
// applies the job to the ticked rows in one transaction. A job may have an anomaly list that
// blocks it until the member file is corrected. A row that no longer qualifies when the job is
// confirmed (processed by an earlier run, changed at another workstation) is passed over, so a
// second run never does anything twice.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::members {

struct JobContext {
    QString user;          // work rows are kept per user
    QDate workingDate;
    static JobContext fromSession();
};

// A column of a job's list: the field and its caption.
struct JobColumn {
    QString field;
    QString caption;
    int decimals = -1;
};

class YearEndJob {
    Q_DECLARE_TR_FUNCTIONS(YearEndJob)
public:
    YearEndJob(const QSqlDatabase &db, const JobContext &ctx);
    virtual ~YearEndJob() = default;

    // A missing parameter that stops the job (the message), or empty.
    virtual QString checkParameters() = 0;
    // Warnings shown before the job is listed, after which the user is asked whether to go on
    // (empty: none).
    virtual QStringList cautions() { return {}; }

    // The anomaly list: a query over the member file that must return nothing for the job to
    // run (empty SQL: the job has none). Its parameters come from anomalyParams.
    virtual QString anomalySql() const { return {}; }
    virtual db::Params anomalyParams() const { return {}; }
    virtual QStringList anomalyKey() const { return {}; }
    bool hasAnomalies() const;

    virtual int countCandidates() = 0;
    virtual QString nothingToProcess() const = 0;

    // The work table: UTIL plus the job's key.
    virtual QString workTable() const = 0;
    virtual QStringList workKey() const = 0;
    // The user's work rows, ordered by the key (parameter :WUTIL).
    QString workSql() const;
    // Deletes the user's work rows and writes one ticked row per candidate, in one transaction.
    void rebuildWork();
    int tickedCount() const;

    struct Outcome {
        int processed = 0;          // ticked rows the job applied to
        QList<int> members;         // members whose account was posted
        QList<int> creditNotes;     // credit notes written, in order
    };
    // Applies the job to the ticked rows in one transaction: all or nothing. Throws
    // db::DbError or accounts::AccountError (nothing written).
    Outcome confirm();

    // Progress of the confirmation for the screen ("Criação de N/Crédito nº ...").
    std::function<void(const QString &)> progress;

    const JobContext &context() const { return ctx_; }
    QSqlDatabase database() const { return db_; }

protected:
    virtual void fillWork() = 0;
    virtual Outcome apply() = 0;
    void report(const QString &text) const
    {
        if (progress)
            progress(text);
    }

    QSqlDatabase db_;
    JobContext ctx_;
};

// The member parameters row 1 (CLB_PARAMTABLES) as the jobs read it; `found` false when missing.
struct JobParams {
    bool found = false;
    int maxDiasAtraso = 0;
    int sitInactivo = 0;
    int sitEventuais = 0;
    int filhosFimSocioAnos = 0;
    QString excObserv1, excObserv2;
    static JobParams read(const QSqlDatabase &db);
};

// The situation letters (SIGLA) of a situation code, empty when unknown; and the code of letters.
QString situationSigla(const QSqlDatabase &db, int codigo);
int situationCode(const QSqlDatabase &db, const QString &sigla);

// A note added to a text that may hold earlier notes (member OBSERVACOES): on a line of its own.
QString appendNote(const QString &existing, const QString &note);
// A note of several lines added to the observation lines of a family row (OBSERV1..3, `width`
// characters each): the earlier lines stay, the note takes the free lines after them; when
// fewer lines are free, the note's lines share the free ones (cut to the width).
QStringList appendNoteLines(const QStringList &existing, const QStringList &note, int width = 50);

// The member credit note: every open document of the member (or those due on or before
// `dueBy`, when valid) settled by one credit note of their signed open amount, computed here
// from the documents themselves inside the caller's transaction. Returns the note's number, 0
// when no note was written: the documents owe nothing, or they are owed (a credit stays open);
// documents that net to exactly zero are closed against each other (closeIfNetZero). *amount
// the note's amount.
int settleWithCreditNote(const QSqlDatabase &db, int socio, const QDate &workingDate, const QString &observ,
                         const QDate &dueBy = {}, Money4 *amount = nullptr);

// When the member's open documents (due on or before `dueBy`, when valid) net to zero, they are
// closed against each other without a new note: the earliest open credit note among them settles
// the others (NOTACRED) and is closed with them, so that deleting it reopens them. Returns that
// note's number, 0 when nothing was closed. In the caller's transaction.
int closeIfNetZero(const QSqlDatabase &db, int socio, const QDate &workingDate, const QDate &dueBy = {});

// The ageing balances brought up to date on the working date after a job posted to `members`:
// each of them rebuilt by the one-member batch (ageing row created when missing); the other
// members are left alone.
void refreshAgeing(const QSqlDatabase &db, const QDate &workingDate, const QList<int> &members);

} // namespace rz::members
