#pragma once
// One export's run, shared by its parts: the header and the master files (saft_masters.cpp), the
// sales documents (saft_documents.cpp) and the run's frame (saft_export.cpp).
#include <QDate>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/progress.h"
#include "saft_export.h"

class QSqlQuery;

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

class Run {
public:
    // `db`: the club database's connection of the thread the run is made on.
    Run(const QSqlDatabase &db, const Company &c, const Period &p, const QDate &today,
        const std::function<void()> &afterTotals, const Progress &progress, const StopAsked &stop)
        : db_(db), company_(c), period_(p), today_(today), afterTotals_(afterTotals), progress_(progress),
          stop_(stop)
    {
    }

    // Returns the message that stopped the run, empty when the file was written.
    QString write(Writer &w);
    QStringList warnings;
    qint64 documents = 0, lines = 0;

private:
    rz::db::Params periodParams() const
    {
        return {{QStringLiteral(":D1"), period_.start}, {QStringLiteral(":D2"), period_.end.addDays(1)}};
    }
    // The master files (saft_masters.cpp).
    void header(Writer &w);
    void address(Writer &w, int indent, const QString &detail, const QString &city, const QString &postal,
                 const QString &region, const QString &country, bool withRegion = true);
    void parties(Writer &w, bool suppliers);
    void party(Writer &w, bool supplier, const QVariantList &q);
    // The products: the article file's, then (once the lines are known) the articles the
    // period's lines sold that left the file, and the product of lines without an article.
    QString product(Writer &w, const QString &type, const QString &rawCode, const QString &group, const QString &design,
                    const QString &barcode);
    QString products(Writer &w);
    QString moreProducts(Writer &w);
    QString taxTable(Writer &w);
    // The VAT codes as the tax table gives them to the lines, before the lines are known (no
    // document is exempt by its header's code: no line takes a code's rate from the table).
    void vatOfCodes();
    QVector<QVariantList> vatCodes();
    // The sales documents (saft_documents.cpp). The period's documents are read a span of dates
    // at a time, in the file's order: each span's bounds as :D1 and :D2.
    std::vector<rz::db::Params> spans() const;
    // Hands every row of a period's read to `each` (bool(row): false ends it early), in the
    // statement's order; false when `each` ended it. SQLite reads a span of dates a statement;
    // PostgreSQL reads the period in one statement whose rows it sends as they come.
    template <typename Each>
    bool forEachRow(const QString &sql, Each &&each);
    // The same for a read of a master file (no period), each row as its first `columns` values.
    // On PostgreSQL both are streamed reads under the statement watch.
    bool forEachMasterRow(const QString &sql, int columns, const std::function<bool(const QVariantList &)> &each);
    template <typename Each>
    bool forEachCursorRow(const QString &sql, const rz::db::Params &params, Each &&each);
    QString unfinishedDocuments();
    void linePass();
    QString invoices(Writer &w);
    // The one read: the documents written aside, their lines' totals, rates and articles gathered.
    QString documentsAside(Writer &w);
    QString invoice(Writer &w, const Doc &d, const std::vector<Line> &docLines);
    void invoiceHead(Writer &w, const Doc &d, const QString &number, bool credit);
    QString invoiceLine(Writer &w, const Doc &d, const Line &l, qint64 amount, bool subCent, bool credit,
                        const QString &number);
    void lineTax(Writer &w, const Doc &d, const Line &l);

    // A row written: the gauge moves and a stop is heard (throws Stopped). Both calls are cheap
    // (the screen's side turns the event loop at most every few tens of milliseconds).
    void rowWritten(qint64 done, qint64 total)
    {
        reportProgress(progress_, int(done), int(total));
        if (stopAsked(stop_))
            throw Stopped{};
    }

    QSqlDatabase db_;
    Company company_;
    Period period_;
    QDate today_;
    std::function<void()> afterTotals_;
    Progress progress_;
    StopAsked stop_;
    qint64 masterRows_ = 0;
    // The period's count, and what the pass over its lines found: the control totals, and
    // whether a line names an article no longer in the article file.
    qint64 entries_ = 0;   // the period's documents
    // The documents are read once, written aside while the pass over their lines gathers what
    // the master files and totals need, and placed behind them once those are written. A period
    // with documents exempt by their header's code reads its lines first (their tax takes the
    // table's rate of all the period's lines).
    bool oneRead_ = false;
    QVector<QVariantList> exempt_;   // the exemption codes of the period's exempt documents
    // Article codes of lines that the article file lacks, in the order first met, with the
    // message that names them if the products do not carry them either.
    QSet<QString> missingSeen_;
    std::vector<std::pair<QString, QString>> missing_;
    qint64 totalDebit_ = 0, totalCredit_ = 0;
    bool articlesGone_ = false;
    // The pairs of VAT code and rate the period's lines carry (a rate may be missing), for the
    // tax table.
    struct LineRate {
        int code = 0;
        bool noRate = false;
        double rate = 0;
        bool operator<(const LineRate &o) const
        {
            return std::tie(code, noRate, rate) < std::tie(o.code, o.noRate, o.rate);
        }
    };
    std::set<LineRate> lineRates_;
    LineRate lastRate_;
    QSet<QString> productCodes_;
    QSet<qint64> customers_;
    QHash<int, VatRow> vat_;
};

} // namespace detail
} // namespace rz::commercial::saft
