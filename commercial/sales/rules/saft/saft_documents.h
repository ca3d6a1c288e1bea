#pragma once
// The sales documents of one export's run: the period's checks, the pass over its lines (the
// control totals, the articles and VAT rates the master files need), and every document with its
// lines, read in the file's order and written as they come.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <vector>

namespace rz::commercial::saft {

class Writer;

namespace detail {

class PeriodFacts;
class PeriodReads;
struct Doc;
struct Line;

class SalesDocuments {
public:
    // `db`: the club database's connection of the thread the run is made on; `reads` and `facts`
    // the run's, which outlive this.
    SalesDocuments(const QSqlDatabase &db, PeriodReads &reads, PeriodFacts &facts);

    // The message that names the period's documents numbered and never closed; empty when none.
    QString unfinishedDocuments();
    // The pass over the period's lines: the control totals, the articles that left the article
    // file, the pairs of VAT code and rate.
    void linePass();
    // The one read: the documents written aside, their lines' totals, rates and articles gathered.
    QString documentsAside(Writer &w);
    // Every document and line in the file's order. Returns the message that stopped the run.
    QString invoices(Writer &w);

    QStringList warnings;
    qint64 documents = 0, lines = 0;

private:
    QString invoice(Writer &w, const Doc &d, const std::vector<Line> &docLines);
    void invoiceHead(Writer &w, const Doc &d, const QString &number, bool credit);
    QString invoiceLine(Writer &w, const Doc &d, const Line &l, qint64 amount, bool subCent, bool credit,
                        const QString &number);
    void lineTax(Writer &w, const Doc &d, const Line &l);

    QSqlDatabase db_;
    PeriodReads &reads_;
    PeriodFacts &facts_;
};

} // namespace detail
} // namespace rz::commercial::saft
