#pragma once
// Manual upkeep of a member's account documents: inserting a joining fee, dues, penalty or credit
// note by hand, altering the dates, value and instalment of a document with no payment (not a
// credit note that settled documents: it is settled with them), deleting such a document. Every change rebuilds the member's ageing row; each is one transaction.
//
// A document typed here is numbered in the year of its emission date, in the family of every kind
// whose text contains its word ("Quota" spans "Quota" and "Penal. Quota"). A credit note typed here
// stays open (a credit on the account) and is due on its emission date. Deleting a credit note
// reopens the documents it cancelled.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include "documents.h"
#include "kinds.h"
#include "numbering.h"

namespace rz::members::accounts {

// The numbering family of a kind typed in the maintenance screen.
QStringList maintenanceFamily(Kind k);

struct ManualDocument {
    int socio = 0;
    Kind kind = Kind::Quota;
    QDate datemi;
    QDate datvenc;          // credit notes: the emission date
    Money4 valdoc;
    QString prest1, prest2;
    QString observ;
};

// What the document looked like when the user began altering it: the alteration is written only
// when it still looks so and has received no payment.
struct DocumentSeen {
    QDate datvenc;
    Money4 valdoc;
};

// A document of the member with no payment yet, as the maintenance list shows it.
struct UnpaidDocument {
    DocumentKey key;
    QDate datemi, datvenc;
    Money4 valdoc;
    QString prest1, prest2, observ;
    // A credit note that settled documents: settled with them, it may be deleted (which reopens
    // them) but not altered.
    bool settlesDocuments = false;
};
// The member's documents with no payment (NROPAG 0), by emission and due date, kind and number.
QList<UnpaidDocument> unpaidDocuments(const QSqlDatabase &db, int socio);

class Maintenance {
public:
    Maintenance(const QSqlDatabase &db, const QDate &workingDate);

    enum class MemberState { Active, Missing, Inactive };
    MemberState member(int socio, QString *name = nullptr) const;

    // The number a new document of the kind emitted in `year` would get now.
    int proposeNumber(Kind k, int year) const;

    // Writes a new document numbered inside the transaction; returns its number.
    // Throws AccountError (NoAmount; NumberTaken only after repeated clashes) or db::DbError.
    int insert(const ManualDocument &d);

    // Alters a document with no payment: due date, value, instalment and description. Its emission
    // date, kind and penalty mark stay. Throws AccountError (NoAmount; NotFound when it was deleted,
    // paid or changed meanwhile; Settled for a credit note that settled documents) or db::DbError.
    void alter(const DocumentKey &key, const DocumentSeen &seen, const ManualDocument &d);

    // Deletes a document with no payment; a credit note first reopens the documents it cancelled.
    // Throws AccountError (NotFound when it was deleted or paid meanwhile) or db::DbError.
    void remove(const DocumentKey &key);

private:
    QSqlDatabase db_;
    QDate working_;
};

} // namespace rz::members::accounts
