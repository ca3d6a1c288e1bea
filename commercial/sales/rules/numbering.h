#pragma once
// Numbering of sales documents: per type and series, yearly numbers "year + 00001", then the
// year's highest + 1; any free number may be typed. Accepting a number writes the document's
// header and its VAT rows at once, with its running sequence (SEQ_SERIE) taken in the same
// transaction, one workstation after the other: two workstations never share a number or a
// sequence. The document date must keep the order of numbers within the type and year, across
// every series.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include "documents.h"

namespace rz::commercial::sales {

struct NumberProposal {
    int docnro = 0;
    int seqSerie = 0;
};

struct AcceptResult {
    enum class Status { Accepted, Empty, Taken, TakenCancelled } status = Status::Accepted;
    QString message;      // why the number was refused
    DocKey key;
    int seqSerie = 0;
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
    // Accepts a typed number: refused when empty (0) or taken (a cancelled document's too);
    // otherwise the header (provisional date, loading place 1, ordinary sale, not cancelled) and
    // its VAT rows are written in one transaction.
    AcceptResult accept(const QString &tipdoc, int serie, int docnro, const QDate &provisionalDate);
    // The date-order check: empty when the date may be taken, else the message.
    QString checkDate(const DocKey &key, const QDate &date) const;
    // Takes the date: DATEMI, ANO and MES; with `stock` a stock document number is taken and
    // stored with it. One transaction.
    void setDate(const DocKey &key, const QDate &date, class StockEngine *stock);
    // Abandons a document being entered: with no line its header and VAT rows are deleted and
    // the number is free again (true); a document with lines stays as it is (false).
    bool abandon(const DocKey &key);

    static QString noSeriesMessage();    // "Utilizador sem série de documentos definida !!!"
    static QString invalidTypeMessage(); // "TIPO DE DOCUMENTO INVÁLIDO"
    static QString dateOrderMessage();

private:
    QSqlDatabase db_;
    QString ano_;
};

} // namespace rz::commercial::sales
