#pragma once
// What the member receipts and credit notes print: the documents a selection lists, the header
// of each copy (member, address, tax number, settlement or reason lines), the lines of each
// document, and the mark "printed" (PRINTE "S"), set once the copies went to a printer or a file.
#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "print_settings.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

// The limits of a printing screen. An inverted range selects nothing.
struct PrintSelection {
    int numero1 = 1;
    int numero2 = 999999999;
    QDate data1, data2;
    int socio = 0;          // 0: every member
    bool reprint = false;   // false: only documents not printed yet (PRINTE "N")
};

// A credit note is known by its member and its number.
struct NoteKey {
    int socio = 0;
    int docnro = 0;
    bool operator==(const NoteKey &o) const { return socio == o.socio && docnro == o.docnro; }
};

// The member lines of a printed document's header: name, the two address lines, the locality
// line (postal code and its locality), the tax prefix and number, the country's name. Blank
// when the member no longer exists.
struct MemberHeader {
    bool found = false;
    QString nome, morada, morada1, localidade, siglaNif, nif, pais;
    QString taxLine() const;   // "PT 123456789" (prefix, a blank, number; either may be empty)
    static MemberHeader read(const QSqlDatabase &db, int socio);
    void fill(QVariantMap &row) const;   // NOMESOCIO, MORADA, MORADA1, LOCALIDADE, NIF, PAIS
};

class ReceiptPrint {
public:
    // The list of the printing screen: RECIBO, DATEMI, SOCIONRO, VALTOT, PRINTE by RECIBO.
    static QString listSql(const PrintSelection &s);
    static db::Params listParams(const PrintSelection &s);
    static QList<int> select(const QSqlDatabase &db, const PrintSelection &s);

    // One row per queued copy, in the queue's order: RECIBO, VIA, DATEMI, SOCIONRO, VALTOT,
    // CNTDESCRI (settlement type, empty when it no longer exists), NROCHQ, DATDOCLIQ, DATVENCLIQ
    // and the member header. A queued number that is no receipt gives no copy.
    static QVector<QVariantMap> copies(const QSqlDatabase &db, const QList<QueuedCopy> &queue);
    // Payment lines of a receipt with their documents: OBSERV, DATEMI (the document's), DATVENC,
    // VALDOC, VALPAG, APAGAR; by due date.
    static QVector<QVariantMap> lines(const QSqlDatabase &db, int recibo);

    // PRINTE "S" on each receipt, one transaction.
    static void markPrinted(const QSqlDatabase &db, const QList<int> &recibos);
};

class CreditNotePrint {
public:
    static const QString kTipDoc;   // "N/Crédito"

    // The list: SOCIONRO, TIPDOC, DOCNRO, DATEMI, VALDOC, PRINTE by DOCNRO, SOCIONRO.
    static QString listSql(const PrintSelection &s);
    static db::Params listParams(const PrintSelection &s);
    static QList<NoteKey> select(const QSqlDatabase &db, const PrintSelection &s);

    // One row per queued copy of each listed note with the queued number (the queue keeps the
    // number; the member comes from the list): DOCNRO, VIA, SOCIONRO, DATEMI, VALDOC, OBSERV,
    // RAZAO1..RAZAO5 (the reason lines) and the member header.
    static QVector<QVariantMap> copies(const QSqlDatabase &db, const QList<QueuedCopy> &queue, const QList<NoteKey> &notes);
    // The documents the note cancelled (same member, NOTACRED = the note's number): OBSERV,
    // DATEMI, DATVENC, VALDOC; by due date.
    static QVector<QVariantMap> lines(const QSqlDatabase &db, const NoteKey &note);
    // The five reason lines of a note by its OBSERV and the member's resignation row.
    static QStringList reasons(const QSqlDatabase &db, const NoteKey &note, const QString &observ);

    static void markPrinted(const QSqlDatabase &db, const QList<NoteKey> &notes);
};

} // namespace rz::members::accounts
