#pragma once
// What the parts of one export share: the period's filters, the rows of a document and its
// lines, the document's numbers and net total, and what the parts learn of the period and hand
// on to each other (PeriodFacts).
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVector>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/money.h"

namespace rz::commercial::saft {

class Writer;

namespace detail {

extern const QString kUnknown;
// The product of lines that name no article: longer than any article code, so it never meets one.
extern const QString kNoArticle;
// The one line written for a document that has none left (annulled by deleting its lines): the
// file needs a line per document.
extern const QString kAnnulledLine;
// The customer of documents that name none, with the tax authority's number for final consumers.
extern const QString kFinalConsumer;
extern const QString kFinalConsumerNif;

// The documents of the period that the file carries: closed documents of the five sales types.
// A header still being entered (never closed: no closing user) is left out. On SQLite the type
// is tested through COALESCE so that the date index, not the key, drives the reads; PostgreSQL
// tests the columns themselves, whose statistics tell it how many documents a span holds.
const QString &docFilter();
// The documents M with their lines D, the documents driving the join (through their date index),
// so that the lines of a range of dates are found by key.
const QString &docLineJoin();
// The lines the file carries: article and extra lines that are not cancelled, joined to their
// document M.
const QString &lineFilter();
// District of a postal code row P.
const QString &district();
// A statement's column list: the columns' expressions in the order of their positions (the
// positions its reader reads them by).
QString columnList(const QStringList &columns);

// A date column that may hold the zero date of old rows (30/12/1899) or nothing.
QDate realDate(const QVariant &v);
QTime timeOf(const QVariant &v);

struct Doc {
    QString tipdoc;
    int serie = 0;
    qint64 docnro = 0;
    QDate datemi;
    QTime timeEmi;
    qint64 clinro = 0;
    Money4 valiva;
    bool annulled = false, fixedAssets = false, exempt = false;
    int codiva = 0;
    QDate opened;
    QTime openedAt;
    QString shipDetail, shipPostal, shipCity, shipRegion, shipCountry;
    bool shipFromFound = false;
    QString fromDetail, fromPostal, fromCity, fromRegion, fromCountry;
};

struct Line {
    int detail = 0;
    bool article = false;   // an article line (else an extra line)
    QString artigo, designacao, unvend;
    double quantid = 0, preco = 0, prciva = 0;   // the quantity, unit price and rate as the file writes them
    Money4 gross;
    qint64 units = 0;   // the net value after the line's discount, in four-decimal units
    qint64 guinro = 0;
    QDate guidata;
    int codiva = 0;
    bool noCode = true, noRate = true;   // no VAT code, no rate stored
};

struct VatRow {
    int code = 0;
    double rate = 0;
    QString region, type, precept;
    QDate end;
};

// The document's number in the file: "FT 1/201000001", a credit notice "NC AV1/201000001".
QString invoiceNo(const Doc &d);
// The code of a document type in document numbers.
QString docCode(const QString &tipdoc);
// Credit notes and credit notices: their amounts are debits in the file.
bool creditType(const QString &tipdoc);
// A document's net total: the exact sum of its lines' net values (four-decimal units) rounded
// to cents, the closing's base. The file writes it as the document's net total and its lines
// add up to it; the control totals are the sums of these.
Money4 netTotal(qint64 exactUnits);

// An address block's elements (the party's, a document's delivery address or loading place).
void address(Writer &w, int indent, const QString &detail, const QString &city, const QString &postal,
             const QString &region, const QString &country, bool withRegion = true);

// What the parts of a run learn of the period and hand on: the period's count, the control
// totals, the products, customers and VAT codes the master files wrote (which the documents must
// name), and what the pass over the lines found for the master files (articles that left the
// article file, the pairs of VAT code and rate of the tax table).
class PeriodFacts {
public:
    // A pair of VAT code and rate that lines carry (a rate may be missing), for the tax table.
    struct LineRate {
        int code = 0;
        bool noRate = false;
        double rate = 0;
        bool operator<(const LineRate &o) const
        {
            return std::tie(code, noRate, rate) < std::tie(o.code, o.noRate, o.rate);
        }
    };

    // A document counted in the control totals (one not annulled): its net total, a debit for a
    // credit document, else a credit. The one place the totals are added up, whichever read
    // meets the document.
    void countDocument(bool credit, const Money4 &net);
    // A line's pair of VAT code and rate: most lines carry the pair the last one carried.
    void noteRate(const LineRate &pair);

    qint64 entries = 0;   // the period's documents
    // The documents are read once, written aside while the pass over their lines gathers what
    // the master files and totals need, and placed behind them once those are written. A period
    // with documents exempt by their header's code reads its lines first (their tax takes the
    // table's rate of all the period's lines).
    bool oneRead = false;
    QVector<QVariantList> exempt;   // the exemption codes of the period's exempt documents
    // The control totals, in four-decimal units of whole cents.
    qint64 totalDebit = 0, totalCredit = 0;
    // Article codes of lines that the article file lacks, in the order first met, with the
    // message that names them if the products do not carry them either.
    QSet<QString> missingSeen;
    std::vector<std::pair<QString, QString>> missing;
    // Whether a line names an article no longer in the article file.
    bool articlesGone = false;
    std::set<LineRate> lineRates;
    QSet<QString> productCodes;
    QSet<qint64> customers;
    QHash<int, VatRow> vat;

private:
    LineRate lastRate_;
};

} // namespace detail
} // namespace rz::commercial::saft
