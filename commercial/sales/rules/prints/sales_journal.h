#pragma once
// The sales journal: the sales documents and notices of a range of customers and issue dates,
// their totals per document type, the VAT analysis and the analysis by article kind, for the
// whole selection (credit notes and credit notices subtracted) and for each type.
//
// One filter serves every part: the closed documents of the SAF-T file (period_documents.h) with
// customer and issue date inside the ranges; a document without customer counts as customer 0.
// An annulled document (cancelled, or closed without values) is listed, marked, as the SAF-T
// file carries it with status "A", and like there it counts in no total or analysis. "Líquido" is the document's taxable base (VALINCID, which already holds the exempt
// base), never the exempt base counted a second time.
//
// Every table adds up to the same figures: the VAT analysis and the analysis by article kind share
// out each document's own figures (gross, discounts, base, VAT, total) among its VAT rows and the
// article kinds of its lines, each share in cents and the remainder on the largest, so that their
// "Somas" are the documents' totals to the cent. Discounts are the gross less the base (positive
// for a discount given) in every table.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QMap>
#include <functional>
#include <memory>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz {
class Spool;
}

namespace rz::commercial::sales {

struct JournalSelection {
    int firstCustomer = 0;   // 0: documents without customer (notices) included
    int lastCustomer = 99999999;
    QDate firstDate, lastDate;
    bool operator==(const JournalSelection &) const = default;
};

struct JournalValues {
    Money4 bruto, descontos, liquido, iva, total;   // "Extras" is always 0
    JournalValues &operator+=(const JournalValues &o);
    JournalValues &operator-=(const JournalValues &o);
};

struct JournalDocument {
    QString tipdoc;
    int serie = 0, docnro = 0, clinro = 0;
    QDate datemi;
    QString clinom;
    Money4 valmerc, valdesc, liquido, valiva, valtot;
    bool annulled = false;   // listed, counted in no total
};

struct JournalVatRow {
    int codiva = 0;
    double taxa = 0;
    QString caption;   // "Isento" for the exempt row, else the rate's digits and "%"
    bool exempt = false;   // `isExemptVat`: every exempt code adds up in this one row
    Money4 base, vat;
};

// The documents of a printed journal in the order listed, kept out of memory (a spool): a busy
// month holds tens of thousands. Copies share them.
class JournalDocuments {
public:
    int size() const;
    bool isEmpty() const { return size() == 0; }
    // Document i; the last one read is kept, as its cells are asked one by one. A document the
    // spool cannot read back throws db::DbError with Spool::readFailedMessage (the print stops).
    const JournalDocument &at(int i) const;
    void append(const JournalDocument &d);

private:
    std::shared_ptr<Spool> spool_;
    mutable int last_ = -1;
    mutable JournalDocument lastRead_;
};

// The analysis by article kind: Mercadorias, Produtos, Serviços, Outros.
enum class ArticleKind { Mercadorias = 0, Produtos, Servicos, Outros };

// The printed journal's figures (SalesJournal::contents).
struct JournalContents {
    QStringList types;                               // the types present, in type order
    JournalDocuments documents;                      // by type, series and number
    QMap<QString, int> counts;                       // documents listed per type
    QMap<QString, JournalValues> totals;             // per type, unsigned
    QMap<QString, QList<JournalVatRow>> vat;         // per type, unsigned
    QMap<QString, QList<JournalValues>> kinds;       // per type, unsigned
    // Totals of one type, unsigned, annulled documents left out.
    JournalValues typeTotals(const QString &tipdoc) const { return totals.value(tipdoc); }
    // The "TOTAIS" row: types 1, 2 and 4 added, 3 and 5 subtracted.
    JournalValues signedTotals() const;
    // VAT analysis by code and rate, in code order; signed over every type, or unsigned for one.
    QList<JournalVatRow> vatAnalysis(const QString &tipdoc = QString()) const;
    // The analysis by article kind (four rows in the order of ArticleKind); signed over every
    // type, or unsigned for one.
    QList<JournalValues> kindAnalysis(const QString &tipdoc = QString()) const;
};

class SalesJournal {
    Q_DECLARE_TR_FUNCTIONS(SalesJournal)
public:
    static const QStringList &types();              // "1".."5"
    static QString sectionCaption(const QString &tipdoc);   // "FACTURAÇÃO", ...
    static QString summaryCaption(const QString &tipdoc);   // "Facturas", ...
    static QStringList summaryOrder();                      // "2", "1", "4", "3", "5"
    static QString kindCaption(ArticleKind k);
    static int sign(const QString &tipdoc);                 // +1, or -1 for "3" and "5"

    // Empty when the selection is sound, else the message.
    static QString check(const JournalSelection &s);

    // Everything the printed journal shows: the documents once (by type, series and number) with
    // their lines' sums per article kind, and their VAT rows once, each document's figures shared
    // out as said above, each part kept per type and the whole selection's figures derived from
    // those. PostgreSQL reads the month in one statement each; SQLite each series by number in
    // blocks, so that what it sorts stays a block's rows. `stop` is asked while reading: true ends
    // the read (Stopped).
    static JournalContents contents(const QSqlDatabase &db, const JournalSelection &s, const std::function<bool()> &stop = {});
    struct Stopped {};
    // The document list of the screen: the same filter, bound with listParams; the column ANULADO
    // marks the annulled documents ("S").
    static QString listSql();
    static db::Params listParams(const JournalSelection &s);
};

} // namespace rz::commercial::sales

// A month's tens of thousands of documents grow their list without copying them one by one.
Q_DECLARE_TYPEINFO(rz::commercial::sales::JournalDocument, Q_RELOCATABLE_TYPE);
