#pragma once
// Collection letters to customers: the days overdue of the open documents refreshed, the
// documents of the ticked ranges chosen per customer, one letter per customer with those
// documents and their total (credit documents count negative), and the stamp of the letter
// number and date on each chosen document once the letters went to a printer or a PDF.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <optional>

#include "platform/core/money.h"
#include "platform/core/progress.h"

namespace rz::treasury::accounts {

// The ranges of days overdue to chase (the screen's boxes).
struct LetterRanges {
    bool noPrazo = false;   // not yet due: days <= 0
    bool ate30 = true;      // 1..30
    bool ate60 = true;      // 31..60
    bool ate90 = true;      // 61..90
    bool ate120 = true;     // 91..120
    bool ate180 = true;     // 121..180
    bool mais180 = true;    // over 180
};

struct LetterRequest {
    int cliente = 0;        // 0: every customer
    QString carta;          // "01" .. "10"
    QDate data;             // the letter date
    LetterRanges ranges;
};

struct LetterDocument {
    int tipdoc = 0, serie = 0, docnro = 0;
    QString descricao;      // the document type's description; empty when the type is gone
    QDate datemi, datvenc;
    double nrdias = 0;
    Money4 valdoc, valapagar;
    bool credit = false;
};

// The address block a letter is sent to: the customer's name, address lines and postal code
// with its locality (empty when the code is not known).
struct LetterAddress {
    QString nome, morada1, morada2, postal;
};

struct CollectionLetter {
    int cliente = 0;
    QString carta;
    QDate data;
    Money4 total;           // open amounts, credit documents negative
    QVector<LetterDocument> documents;
};

class CollectionLetters {
    Q_DECLARE_TR_FUNCTIONS(CollectionLetters)
public:
    // Field checks: the message, empty when good.
    static QString checkLetterNumber(const QString &text);
    static QString checkDate(const QDate &d);
    // Whether a document this many days overdue falls in one of the ticked ranges.
    static bool chosen(double nrdias, const LetterRanges &r);
    // "Lisboa, 5 de Março de 2011".
    static QString dateLine(const QString &localidade, const QDate &d);
    static QString monthName(int month);

    // Refreshes the days overdue of the open documents (of one customer or all) as of the
    // working date, then gathers the letters of the request, in customer order; the user's work
    // rows (CLICOBIMPR) hold each letter's total until end(). Nothing is stamped yet.
    // `refreshing` follows the days refresh (a total of 0 while it runs, then the documents
    // refreshed), `collecting` the open documents listed, each tested against the ranges.
    static QVector<CollectionLetter> build(const QSqlDatabase &db, const QString &util, const LetterRequest &req,
                                           const QDate &workingDate, const Progress &refreshing = {},
                                           const Progress &collecting = {});
    // After the letters were shown: when delivered, each chosen document carries the letter
    // number and date; the user's work rows go either way.
    static void end(const QSqlDatabase &db, const QString &util, const QVector<CollectionLetter> &letters, bool delivered);

    // Whether the documents' letterhead row (FACTURAOBS 1) exists: every letter starts with it.
    static bool letterheadExists(const QSqlDatabase &db);
    // The address block of a customer, read now; nothing when the customer no longer exists.
    static std::optional<LetterAddress> address(const QSqlDatabase &db, int cliente);

};

} // namespace rz::treasury::accounts
