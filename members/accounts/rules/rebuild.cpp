#include "rebuild.h"

#include <QStringList>
#include <memory>

#include "ageing.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

namespace {

// Builds the statements of the batch. A bound value may appear in a statement only once, so
// every use of the working date and of the credit-note pattern gets a parameter of its own.
class Batch {
public:
    Batch(const QSqlDatabase &db, const QDate &date) : db_(db), date_(date) {}

    QString date()
    {
        const QString name = QStringLiteral(":WDATA%1").arg(++n_);
        params_.emplace_back(name, date_);
        return name;
    }
    // Documents cancelled by a credit note, and the credit notes themselves (their kind contains
    // "N/Crédito"; the kind texts compare without regard to case).
    QString cancelled()
    {
        const QString name = QStringLiteral(":WNOTACRED%1").arg(++n_);
        params_.emplace_back(name, QStringLiteral("%N/Crédito%"));
        return QStringLiteral("(COALESCE(NOTACRED, 0) <> 0 OR UPPER(TIPDOC) LIKE UPPER(%1))").arg(name);
    }
    QString days() { return db::dialect::daysBetween(db_, QStringLiteral("DATVENC"), date()); }

    // The new values of one document from its open amount before reversals (`open`, NULL when
    // its value is NULL), its line count and whether that open amount may move its days.
    struct Values {
        QString nropag, valapagar, svalapagar, totpag, nrdias;
    };
    Values values(const QString &open, const QString &count, bool withLines)
    {
        Values v;
        // A document settled by a credit note (and the note itself) keeps its payment count: the
        // note settled it without a payment line.
        v.nropag = QStringLiteral("CASE WHEN %1 AND COALESCE(NROPAG, 0) > %2 THEN NROPAG ELSE %2 END").arg(cancelled(), count);
        v.valapagar = QStringLiteral("CASE WHEN %1 THEN 0 ELSE %2 END").arg(cancelled(), open);
        v.svalapagar = QStringLiteral("CASE WHEN %1 THEN 0 WHEN DEBCRE = 'D' THEN %2 WHEN DEBCRE = 'C' THEN -(%2) ELSE SVALAPAGAR END")
                           .arg(cancelled(), open);
        v.totpag = QStringLiteral("CASE WHEN %1 OR %2 <= 0 THEN 'S' ELSE 'N' END").arg(cancelled(), open);
        // Days move while the document is open by its payments (a document without lines always is).
        v.nrdias = withLines ? QStringLiteral("CASE WHEN DATVENC IS NOT NULL AND %1 <> 0 THEN %2 ELSE NRDIAS END").arg(open, days())
                             : QStringLiteral("CASE WHEN DATVENC IS NOT NULL THEN %1 ELSE NRDIAS END").arg(days());
        return v;
    }
    QString set(const Values &v)
    {
        return QStringLiteral("NROPAG = %1, VALAPAGAR = %2, SVALAPAGAR = %3, TOTPAG = %4, NRDIAS = %5")
            .arg(v.nropag, v.valapagar, v.svalapagar, v.totpag, v.nrdias);
    }
    // Only the rows whose values change are written.
    QString changed(const Values &v)
    {
        return QStringLiteral("(NROPAG IS DISTINCT FROM %1 OR VALAPAGAR IS DISTINCT FROM %2 OR SVALAPAGAR IS DISTINCT FROM %3 "
                              "OR TOTPAG IS DISTINCT FROM %4 OR NRDIAS IS DISTINCT FROM %5)")
            .arg(v.nropag, v.valapagar, v.svalapagar, v.totpag, v.nrdias);
    }

    void run(const QString &sql)
    {
        db::exec(db_, sql, params_);
        params_.clear();
    }

private:
    QSqlDatabase db_;
    QDate date_;
    db::Params params_;
    int n_ = 0;
};

} // namespace

void actualSaldos(const QSqlDatabase &db, const QDate &workingDate)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    Batch b(db, workingDate);

    // Documents without payment lines: open at their value, no payments.
    {
        const QString open = QStringLiteral("VALDOC");
        const Batch::Values set = b.values(open, QStringLiteral("0"), false);
        const Batch::Values test = b.values(open, QStringLiteral("0"), false);
        b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 WHERE NOT EXISTS (SELECT 1 FROM CLB_CLICOBDET D WHERE D.SOCIONRO = "
                             "CLB_CLICOBMAS.SOCIONRO AND D.TIPDOC = CLB_CLICOBMAS.TIPDOC AND D.DOCNRO = CLB_CLICOBMAS.DOCNRO) AND %2")
                  .arg(b.set(set), b.changed(test)));
    }
    // Documents with payment lines: their value less what the lines paid (four decimals, so that a
    // document paid in full is exactly 0; overpaid documents go below 0 and count as settled).
    {
        const QString open = QStringLiteral("ROUND(CAST(VALDOC - L.PAGO AS NUMERIC), 4)");
        const Batch::Values set = b.values(open, QStringLiteral("L.LINHAS"), true);
        const Batch::Values test = b.values(open, QStringLiteral("L.LINHAS"), true);
        b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 FROM (SELECT SOCIONRO AS L_SOCIONRO, TIPDOC AS L_TIPDOC, DOCNRO AS L_DOCNRO, "
                             "COUNT(*) AS LINHAS, SUM(COALESCE(VALPAG, 0)) AS PAGO FROM CLB_CLICOBDET GROUP BY SOCIONRO, TIPDOC, DOCNRO) L "
                             "WHERE CLB_CLICOBMAS.SOCIONRO = L.L_SOCIONRO AND CLB_CLICOBMAS.TIPDOC = L.L_TIPDOC "
                             "AND CLB_CLICOBMAS.DOCNRO = L.L_DOCNRO AND %2")
                  .arg(b.set(set), b.changed(test)));
    }
    // The ageing rows from the open documents by their days, and the post-dated receipts.
    rebuildAgeingRows(db, workingDate);
    if (tx)
        tx->commit();
}

void rebuildAllAgeing(const QSqlDatabase &db, const QDate &workingDate)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    db::exec(db, QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                                "SELECT CODIGO, 0, 0, 0, 0, 0, 0, 0, 0 FROM CLB_SOCIOS WHERE TRUE ON CONFLICT (CODIGO) DO NOTHING"));
    actualSaldos(db, workingDate);
    if (tx)
        tx->commit();
}

} // namespace rz::members::accounts
