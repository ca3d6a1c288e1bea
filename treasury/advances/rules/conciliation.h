#pragma once
// Conciliation of advances: the free amount of an advance (a customer advance receipt or a
// supplier advance advice) settles the entity's open documents one at a time, through the
// settlement engine.
//
// Every accepted line is one transaction: the settlement line carrying the advance's number, the
// document's open amount, the ageing row, and the advance's own side: the advance is marked
// conciliated, its free amount is stored in VALPAG and its advance document consumed by a line of
// the amount used, so that the document stays open at exactly the free amount (and closes when
// nothing is left). Leaving the screen therefore never strands the free amount: an advance with
// money left stays offered and counts in the ageing through its document, whichever rebuild runs.
// Documents and the advance are updated only where they are still as they were read, so two
// workstations can never spend the same free amount twice.
//
// The advance's free amount is its document's open amount: a receipt or an advice may net the same
// document, and whatever uses it moves both together (accounts::followAdvance); a line never uses
// more than the document still has open.
//
// Undoing the conciliation removes every line of the advance, reopens its documents, gives the
// advance back what its document has open again (its whole value unless a receipt or an advice
// netted part of it) and moves the entity's ageing row by the reopened documents; one transaction.
//
// Lock order: the advance's row first (a line and the undo both take it before anything else),
// then the documents in key order, the ageing row last. The undo reads the advance's lines under
// that lock and deletes exactly those, so a line another workstation was writing is either undone
// with its document reopened or written after the undo, never deleted without its document.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

#include "platform/core/money.h"
#include "treasury/accounts/rules/settlement/settlement.h"

namespace rz::treasury::advances {

// An advance offered for conciliation.
struct FreeAdvance {
    int number = 0;          // RECIBO / AVISOPAG
    QDate datemi;
    Money4 valtot;
    Money4 free;             // stored free amount (VALPAG)
    int tipdocliq = 0;
    QString nrochq, observ1, observ2;
};

// A line already written for the advance (the "Documentos Conciliados" grid).
struct ConciliatedLine {
    QString cntccsigla;
    int docnro = 0;
    Money4 valpag, valdesc;
};

// A settlement line of one document, whatever settled it (the "Recebimentos" grid).
struct DocumentLine {
    int number = 0;          // RECIBONRO / AVISOPAG
    QString cntliqsigla, docliq, tipopag;
    QDate datpag, datvenc;
    Money4 valpag;
};

class Conciliation {
    Q_DECLARE_TR_FUNCTIONS(Conciliation)
public:
    Conciliation(const QSqlDatabase &db, accounts::Side side, const QDate &workingDate);
    virtual ~Conciliation() = default;

    // The year's advance type (GTSPARGER / GTSFRNPARGER DESCADIANT), or the message that keeps
    // the screen from opening.
    QString readParameters(int year);

    // The entity's advances with money still to conciliate, by number.
    QList<FreeAdvance> freeAdvances(int entity) const;
    // Chooses an advance, with money left or wholly used (its conciliation can then be undone);
    // returns the message that refuses it, empty when accepted.
    QString choose(int entity, const QString &numberText);
    bool chosen() const { return chosen_; }
    const FreeAdvance &advance() const { return advance_; }
    int entity() const { return entity_; }
    Money4 free() const { return advance_.free; }
    Money4 used() const { return rounded(advance_.valtot - free()); }

    // The open documents the advance may settle (its own advance document and, for customers,
    // every advance document left out), credits before debits, then by due date.
    const QList<accounts::OpenDocument> &documents() const { return documents_; }
    QList<ConciliatedLine> lines() const;
    Money4 proposedDiscount(const accounts::OpenDocument &d) const;
    Money4 proposedPayment(const accounts::OpenDocument &d) const;
    // Every settlement line of the document, by line number.
    QList<DocumentLine> documentLines(const accounts::OpenDocument &d) const;
    // The document grants a discount but is past due on the working date.
    bool discountPastDue(const accounts::OpenDocument &d) const;

    struct LineResult {
        bool ok = false;
        QString message;              // refusal, or what follows a written line
        QString notice;               // written, but not as typed: a value above what the document had open was cut to it
        enum class After { Continue, Settled, NothingLeft } after = After::Continue;
    };
    // Settles `value` and `discount` on the document in one transaction (see the top). Refused
    // with the message and nothing written: a value of 0, a line above the free amount, a
    // document or advance changed meanwhile. After a written line `after` says whether the
    // free amount reached 0 ("Liquidação Efectuada !!") or no document is left.
    LineResult accept(const accounts::OpenDocument &d, Money8 value, Money8 discount);

    // Removes the whole conciliation of the chosen advance. Returns the message that stopped it,
    // empty when done.
    QString undo();

    // Runs inside every conciliation transaction just before it commits (tests inject failures).
    void setBeforeCommit(std::function<void()> f) { beforeCommit_ = std::move(f); }

    static QString settledMessage();
    QString nothingLeftMessage() const;

protected:
    // The entity's advances by number: those with money still to conciliate, or all of them.
    QList<FreeAdvance> advancesOf(int entity, bool freeOnly) const;
    void reload();
    static Money4 rounded(Money4 v) { return v.rounded(Rounding::cents()); }
    void runBeforeCommit() const
    {
        if (beforeCommit_)
            beforeCommit_();
    }
    QString numberColumn() const;
    QString kindColumn() const;
    // Locks the chosen advance's row until the transaction ends; refused when it is gone.
    void lockAdvance() const;
    void undoOnce();

    QSqlDatabase db_;
    accounts::Side side_;
    QDate working_;
    accounts::SettlementPolicy policy_;
    int advanceType_ = 0;
    int entity_ = 0;
    bool chosen_ = false;
    FreeAdvance advance_;
    QString cntliqsigla_, tipopag_;
    accounts::OpenDocument advanceDocument_;
    bool hasAdvanceDocument_ = false;
    bool advanceDocumentClosed_ = false;   // its document exists but is settled: nothing left to use
    QList<accounts::OpenDocument> documents_;
    std::function<void()> beforeCommit_;
};

class CustomerConciliation : public Conciliation {
public:
    CustomerConciliation(const QSqlDatabase &db, const QDate &workingDate)
        : Conciliation(db, accounts::Side::Customer, workingDate)
    {
    }
};

} // namespace rz::treasury::advances
