#pragma once
// The header and the master files of one export's run: the company, the customers and
// suppliers, the products and the tax table.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include "saft_export.h"

namespace rz::commercial::saft {

class Writer;

namespace detail {

class PeriodFacts;
class PeriodReads;

class MasterFiles {
public:
    // `db`: the club database's connection of the thread the run is made on; `reads` and `facts`
    // the run's, which outlive this.
    MasterFiles(const QSqlDatabase &db, const Company &c, const Period &p, const QDate &today, PeriodReads &reads,
                PeriodFacts &facts);

    void header(Writer &w);
    // The customers (with those the period's documents name that the file lacks), or the suppliers.
    void parties(Writer &w, bool suppliers);
    // The products: the article file's, then (once the lines are known) the articles the
    // period's lines sold that left the file, and the product of lines without an article.
    QString products(Writer &w);
    QString moreProducts(Writer &w);
    QString taxTable(Writer &w);
    // The VAT codes as the tax table gives them to the lines, before the lines are known (no
    // document is exempt by its header's code: no line takes a code's rate from the table).
    void vatOfCodes();

private:
    void party(Writer &w, bool supplier, const QVariantList &q);
    QString product(Writer &w, const QString &type, const QString &rawCode, const QString &group, const QString &design,
                    const QString &barcode);
    QVector<QVariantList> vatCodes();

    QSqlDatabase db_;
    Company company_;
    Period period_;
    QDate today_;
    PeriodReads &reads_;
    PeriodFacts &facts_;
    qint64 masterRows_ = 0;
};

} // namespace detail
} // namespace rz::commercial::saft
