#pragma once
// Numbering of sales documents: per type and series, yearly numbers "year + 00001", then the
// highest of the year's range + 1 (yearly_numbers.h). A typed number is taken only while every
// lower number of its series is held (it is the lowest free one): checked in the transaction that
// writes the header, so that no number another workstation gave back meanwhile is left behind.
// Accepting a number writes the document's header and its VAT rows at once, with its running
// sequence (SEQ_SERIE) taken in the same transaction, one workstation after the other: two
// workstations never share a number or a sequence. The header's year (ANO) stays empty until
// its first line. The document date lies in the numbering year and keeps the order of numbers
// within the type and year, across every series.
//
// No gap in a series: a document abandoned before its first line gives its number back only
// while it is the series' last number; otherwise it is kept, closed as annulled.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include "commercial/sales/rules/documents/documents.h"

namespace rz::commercial::sales {

struct NumberProposal {
    int docnro = 0;
    int seqSerie = 0;
};

struct AcceptResult {
    // Refused: a type or series the screen never offers; OutOfSequence: a lower number is free.
    enum class Status { Accepted, Empty, OutOfRange, Taken, TakenCancelled, OutOfSequence, Refused } status = Status::Accepted;
    QString message;      // why the number was refused
    DocKey key;
    int seqSerie = 0;
    int proposal = 0;     // the lowest free number, after OutOfSequence
    bool ok() const { return status == Status::Accepted; }
};

// The user's sales series and default warehouse (UTILIZADORES of the general database).
struct UserSalesSetup {
    bool found = false;
    int serie = 0;
    int armazem = 1;
};
UserSalesSetup readUserSetup(const QSqlDatabase &general, const QString &util);

class SalesNumbering {
    Q_DECLARE_TR_FUNCTIONS(SalesNumbering)
public:
    SalesNumbering(const QSqlDatabase &db, const QString &ano);

    // The next number of the type in the series and year, with its sequence.
    NumberProposal propose(const QString &tipdoc, int serie) const;
    // Accepts a typed number: refused when the type is none of the three ("TIPO DE DOCUMENTO
    // INVÁLIDO") or the series is not a user's (noSeriesMessage), when empty (0), outside the
    // year's range, taken (a cancelled document's too) or above a free number of the series
    // (sequenceMessage); otherwise the header (provisional date, loading place 1,
    // ordinary sale, not cancelled, no year yet) and its VAT rows are written in one transaction.
    AcceptResult accept(const QString &tipdoc, int serie, qint64 docnro, const QDate &provisionalDate);
    // The date checks: the numbering year, then the date order. Empty when the date may be
    // taken, else the message.
    QString checkDate(const DocKey &key, const QDate &date) const;
    // Takes the date (DATEMI); with `stock` a stock document number is taken and stored with it.
    // One transaction. A date the checks refuse throws SalesError with their message.
    void setDate(const DocKey &key, const QDate &date, class StockEngine *stock);
    // Abandons a document being entered (`util` is the user abandoning it). A document with
    // lines, or one closed already, stays as it is (Kept). Without lines its number goes back
    // when it is the series' last (Removed: header and VAT rows deleted); otherwise the document
    // is kept closed as annulled by `util` (Annulled), so the series keeps no gap.
    enum class Abandoned { Kept, Removed, Annulled };
    Abandoned abandon(const DocKey &key, const QString &util);

    static QString noSeriesMessage();    // "Utilizador sem série de documentos definida !!!"
    static QString invalidTypeMessage(); // "TIPO DE DOCUMENTO INVÁLIDO"
    static QString dateOrderMessage();
    QString yearMessage() const;         // the date lies outside the numbering year

private:
    QSqlDatabase db_;
    QString ano_;
};

// The number of a sales document or notice (FACMOVIM) abandoned before its first line goes back
// under the no-gap rule above; one transaction (or the caller's). `year` is the numbering year.
SalesNumbering::Abandoned giveBackNumber(const QSqlDatabase &db, const DocKey &key, int year, const QString &util);
// The no-gap rule itself, for a header never closed whose lines are gone: Removed (header and VAT
// rows deleted) while it is the series' last number or lies outside the year's range, else
// Annulled (kept closed by `util` without value, marked annulled). Inside the caller's
// transaction, after the year's turn was taken.
SalesNumbering::Abandoned releaseNumber(const QSqlDatabase &db, const DocKey &key, int year, const QString &util);
// Refusal of a typed number outside the year's range of its series ("Nº de FACTURA fora da
// série do ano ..."); `typeName` as the type is shown.
QString outOfRangeMessage(const QString &typeName, int first, int last);
// Refusal of a typed number while a lower one of its series is free ("Nº de FACTURA 202600002
// fora de sequência: o nº 202600001 ainda não foi usado !!!").
QString sequenceMessage(const QString &typeName, int typed, int lowestFree);

} // namespace rz::commercial::sales
