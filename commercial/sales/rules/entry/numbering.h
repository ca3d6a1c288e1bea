#pragma once
// Numbering of sales documents: per type and series, yearly numbers "year + 00001", then the
// highest number of the year + 1 (yearly_numbers.h). Any free number the column holds may be typed
// instead. The proposal itself is checked again in the transaction that writes the header: when
// another workstation took it or gave a number back meanwhile, it is no longer the next one and a
// new proposal is shown, so that a number given back is not left behind as a gap. Accepting a
// number writes the document's header and its VAT rows at once, with its running sequence
// (SEQ_SERIE) taken in the same transaction, one workstation after the other: two workstations
// never share a number or a sequence. The header's year (ANO) stays empty until its first line.
// The document date lies in the numbering year and keeps the order of numbers: within the series
// on both sides, against every dated number of the year whatever its state (a header dated before
// its first line too: taking the date sets its month, MES), and against the lower numbers of the
// other series stamped with the year.
//
// A document abandoned before its first line gives its number back only while it is the series'
// last number; otherwise it is kept, closed as annulled, dated within the dates of its neighbours.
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
    // Refused: a type or series the screen never offers; ProposalMoved: the proposal accepted as
    // shown is no longer the series' next number (another workstation took or gave back one).
    enum class Status { Accepted, Empty, OutOfRange, Taken, TakenCancelled, ProposalMoved, Refused } status = Status::Accepted;
    QString message;      // why the number was refused
    DocKey key;
    int seqSerie = 0;
    int proposal = 0;     // the series' next number, after ProposalMoved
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
    // Accepts the number in the number field; `proposed` is the number the screen proposed (0:
    // none). Refused when the type is none of the three ("TIPO DE DOCUMENTO INVÁLIDO") or the
    // series is not a user's (noSeriesMessage), when empty (0), beyond the column, taken (a
    // cancelled document's too), or when it is the proposal and no longer the series' next number
    // (sequenceMessage); a number typed differently is taken as typed. Otherwise the header
    // (provisional date, loading place 1, ordinary sale, not cancelled, no year yet) and its VAT
    // rows are written in one transaction.
    AcceptResult accept(const QString &tipdoc, int serie, qint64 docnro, const QDate &provisionalDate, int proposed = 0);
    // The date checks: the numbering year, then the date order. Empty when the date may be
    // taken, else the message.
    QString checkDate(const DocKey &key, const QDate &date) const;
    // The date order alone, among the numbers of the numbering year: empty, or dateOrderMessage().
    QString checkDateOrder(const DocKey &key, const QDate &date) const;
    // Takes the date (DATEMI, and its month MES: the date is the document's own from then on); with
    // `stock` a stock document number is taken and stored with it.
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
// rows deleted) while it is the series' last number of the year or is none of the year's, else
// Annulled (kept closed by `util` without value, marked annulled, in the numbering year). An
// annulled number keeps the date order of its type and year: its date is its own, brought up to
// the latest date of the lower numbers and not past the earliest date of the higher ones. Inside
// the caller's transaction, after the year's turn was taken.
SalesNumbering::Abandoned releaseNumber(const QSqlDatabase &db, const DocKey &key, int year, const QString &util);
// Refusal of the proposal accepted as shown once another workstation moved the series ("Nº de
// FACTURA 202600002 já não é o seguinte da série: o seguinte é o nº 202600001 !!!").
QString sequenceMessage(const QString &typeName, int proposed, int next);

} // namespace rz::commercial::sales
