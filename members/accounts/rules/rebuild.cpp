#include "rebuild.h"

#include <QStringList>
#include <memory>

#include "ageing.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

namespace {

// Builds the statements of the batch, for every member or for one. A bound value may appear in a
// statement only once, so every use of a value gets a parameter of its own.
class Batch {
public:
    Batch(const QSqlDatabase &db, const QDate &date, int socio) : db_(db), date_(date), socio_(socio) {}

    QString bind(const QVariant &value)
    {
        const QString name = QStringLiteral(":WB%1").arg(++n_);
        params_.emplace_back(name, value);
        return name;
    }
    QString days() { return db::dialect::daysBetween(db_, QStringLiteral("DATVENC"), bind(date_)); }

    // "<column> = :member AND " when the batch runs for one member, else nothing.
    QString member(const QString &column)
    {
        return socio_ ? QStringLiteral("%1 = %2 AND ").arg(column, bind(socio_)) : QString();
    }
    // " WHERE <column> = :member" when the batch runs for one member, else nothing.
    QString memberWhere(const QString &column)
    {
        return socio_ ? QStringLiteral(" WHERE %1 = %2").arg(column, bind(socio_)) : QString();
    }

    // A credit note (its kind contains "N/Crédito", compared without regard to case) that settled
    // documents of its member: those documents name it in NOTACRED.
    QString closingNote()
    {
        return QStringLiteral("(UPPER(CLB_CLICOBMAS.TIPDOC) LIKE UPPER(%1) AND EXISTS (SELECT 1 FROM CLB_CLICOBMAS C "
                              "WHERE C.NOTACRED = CLB_CLICOBMAS.DOCNRO AND C.SOCIONRO = CLB_CLICOBMAS.SOCIONRO))")
            .arg(bind(QStringLiteral("%N/Crédito%")));
    }
    // The documents that a credit note settled, and the notes that settled them.
    QString closed() { return QStringLiteral("(COALESCE(CLB_CLICOBMAS.NOTACRED, 0) <> 0 OR %1)").arg(closingNote()); }

    // The payment lines of the document being updated.
    static QString lineCount()
    {
        return QStringLiteral("(SELECT COUNT(*) FROM CLB_CLICOBDET D WHERE D.SOCIONRO = CLB_CLICOBMAS.SOCIONRO "
                              "AND D.TIPDOC = CLB_CLICOBMAS.TIPDOC AND D.DOCNRO = CLB_CLICOBMAS.DOCNRO)");
    }

    void run(const QString &sql)
    {
        db::exec(db_, sql, params_);
        params_.clear();
    }

private:
    QSqlDatabase db_;
    QDate date_;
    int socio_;
    db::Params params_;
    int n_ = 0;
};

// The new values of an open document (neither settled by a credit note nor a note that settled
// any) from its open amount before it is signed (`open`, NULL when its value is NULL) and its
// line count.
struct Values {
    QString nropag, valapagar, svalapagar, totpag, nrdias;
};

Values openValues(Batch &b, const QString &open, const QString &count, bool withLines)
{
    Values v;
    v.nropag = count;
    v.valapagar = open;
    v.svalapagar = QStringLiteral("CASE WHEN DEBCRE = 'D' THEN %1 WHEN DEBCRE = 'C' THEN -(%1) ELSE SVALAPAGAR END").arg(open);
    v.totpag = QStringLiteral("CASE WHEN %1 <= 0 THEN 'S' ELSE 'N' END").arg(open);
    // Days move while the document is open by its payments (a document without lines always is).
    v.nrdias = withLines ? QStringLiteral("CASE WHEN DATVENC IS NOT NULL AND %1 <> 0 THEN %2 ELSE NRDIAS END").arg(open, b.days())
                         : QStringLiteral("CASE WHEN DATVENC IS NOT NULL THEN %1 ELSE NRDIAS END").arg(b.days());
    return v;
}

QString setList(const Values &v)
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

// The document statements of the batch; `socio` 0 for every member.
void rebuildDocuments(const QSqlDatabase &db, const QDate &workingDate, int socio)
{
    Batch b(db, workingDate, socio);

    // Documents a credit note settled: nothing open, settled, and their payment count kept (the
    // note settled them without a payment line). Their days stay as they were when settled.
    b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, TOTPAG = 'S', NROPAG = CASE WHEN NROPAG > %1 "
                         "THEN NROPAG ELSE %2 END WHERE %3COALESCE(NOTACRED, 0) <> 0 AND (VALAPAGAR IS DISTINCT FROM 0 "
                         "OR SVALAPAGAR IS DISTINCT FROM 0 OR TOTPAG IS DISTINCT FROM 'S' OR NROPAG IS NULL OR NROPAG < %4)")
              .arg(Batch::lineCount(), Batch::lineCount(), b.member(QStringLiteral("SOCIONRO")), Batch::lineCount()));

    // Credit notes that settled documents: closed too; their payment count is their own lines'.
    b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, TOTPAG = 'S', NROPAG = %1 WHERE %2"
                         "COALESCE(NOTACRED, 0) = 0 AND %3 AND (VALAPAGAR IS DISTINCT FROM 0 OR SVALAPAGAR IS DISTINCT FROM 0 "
                         "OR TOTPAG IS DISTINCT FROM 'S' OR NROPAG IS DISTINCT FROM %4)")
              .arg(Batch::lineCount(), b.member(QStringLiteral("SOCIONRO")), b.closingNote(), Batch::lineCount()));

    // Every other document without payment lines: open at its value, no payments. A credit note
    // that settled nothing (typed in the account maintenance) stays open as a credit.
    {
        const Values set = openValues(b, QStringLiteral("VALDOC"), QStringLiteral("0"), false);
        const Values test = openValues(b, QStringLiteral("VALDOC"), QStringLiteral("0"), false);
        b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 WHERE %2COALESCE(NOTACRED, 0) = 0 AND NOT EXISTS (SELECT 1 FROM CLB_CLICOBDET D "
                             "WHERE D.SOCIONRO = CLB_CLICOBMAS.SOCIONRO AND D.TIPDOC = CLB_CLICOBMAS.TIPDOC AND D.DOCNRO = CLB_CLICOBMAS.DOCNRO) "
                             "AND %3 AND NOT %4")
                  .arg(setList(set), b.member(QStringLiteral("SOCIONRO")), changed(test), b.closingNote()));
    }
    // Every other document with payment lines: its value less what the lines paid (four decimals,
    // so that a document paid in full is exactly 0; overpaid documents go below 0 and count as settled).
    {
        const QString open = QStringLiteral("ROUND(CAST(VALDOC - L.PAGO AS NUMERIC), 4)");
        const Values set = openValues(b, open, QStringLiteral("L.LINHAS"), true);
        const Values test = openValues(b, open, QStringLiteral("L.LINHAS"), true);
        b.run(QStringLiteral("UPDATE CLB_CLICOBMAS SET %1 FROM (SELECT SOCIONRO AS L_SOCIONRO, TIPDOC AS L_TIPDOC, DOCNRO AS L_DOCNRO, "
                             "COUNT(*) AS LINHAS, SUM(COALESCE(VALPAG, 0)) AS PAGO FROM CLB_CLICOBDET%2 GROUP BY SOCIONRO, TIPDOC, DOCNRO) L "
                             "WHERE %3CLB_CLICOBMAS.SOCIONRO = L.L_SOCIONRO AND CLB_CLICOBMAS.TIPDOC = L.L_TIPDOC "
                             "AND CLB_CLICOBMAS.DOCNRO = L.L_DOCNRO AND COALESCE(CLB_CLICOBMAS.NOTACRED, 0) = 0 AND %4 AND NOT %5")
                  .arg(setList(set), b.memberWhere(QStringLiteral("SOCIONRO")),
                       b.member(QStringLiteral("CLB_CLICOBMAS.SOCIONRO")), changed(test), b.closingNote()));
    }
}

} // namespace

void actualSaldos(const QSqlDatabase &db, const QDate &workingDate)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    rebuildDocuments(db, workingDate, 0);
    // The ageing rows from the open documents by their days, and the post-dated receipts.
    rebuildAgeingRows(db, workingDate);
    if (tx)
        tx->commit();
}

void actualSaldosMember(const QSqlDatabase &db, const QDate &workingDate, int socio)
{
    std::unique_ptr<db::Transaction> tx;
    if (!db::inTransaction(db))
        tx = std::make_unique<db::Transaction>(db);
    rebuildDocuments(db, workingDate, socio);
    rebuildAgeingRow(db, workingDate, socio);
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
