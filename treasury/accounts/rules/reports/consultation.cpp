/*
 * Builds the SQL, the reads and the write-back behind one customer's or supplier's current
 * account. The side picks the tables, the key columns and the sign of an amount, so one path of
 * code serves both. The statement that lists the documents and the run that computes their running
 * balance share one filter and one order, which lets the computed rows line up with the listed
 * ones. The run reads all its documents first and writes only when none of them stopped it. The
 * other functions are separate lookups and keep no state between calls.
 */
#include "treasury/accounts/rules/reports/consultation.h"

#include <QSqlQuery>
#include <QVariant>
#include <cmath>

#include "commercial/tables/rules/articles.h"
#include "common/accounts/rules/ageing_buckets.h"
#include "platform/core/sql_values.h"
#include "platform/core/statement_watch.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

namespace {

// The key columns of a side's documents, in order.
QString keyOrder(Side side)
{
    return side == Side::Customer ? QStringLiteral("D.CLIENTE, D.TIPDOC, D.SERIE, D.DOCNRO")
                                  : QStringLiteral("D.FORNECEDOR, D.TIPDOC, D.DOCNRO, D.DATEMI");
}

// Replaces whatever `params` held with the three values its text binds, so a caller adds its own
// only afterwards. The conditions expect the documents table under the alias D. A document with a
// null due date fails both comparisons and is not selected.
QString rangeWhere(Side side, const ConsultRange &range, db::Params &params)
{
    QString w = QStringLiteral("D.%1 = :WENTIDADE AND D.DATVENC >= :WDATVENC1 AND D.DATVENC <= :WDATVENC2").arg(tables(side).entity);
    params = {{QStringLiteral(":WENTIDADE"), range.entity},
              {QStringLiteral(":WDATVENC1"), range.first},
              {QStringLiteral(":WDATVENC2"), range.last}};
    if (!range.history)
        w += QStringLiteral(" AND D.TOTPAG = 'N'");
    return w;
}

} // namespace

// The comparison is exact: a null, blank or unknown DEBCRE counts as +1. "C" gives -1 for a
// customer but +1 for a supplier.
int balanceSign(Side side, const QString &debcre)
{
    const QString minus = side == Side::Customer ? QStringLiteral("C") : QStringLiteral("D");
    return debcre == minus ? -1 : 1;
}

Statement documentsStatement(Side side, const ConsultRange &range)
{
    Statement s;
    const QString where = rangeWhere(side, range, s.params);
    s.sql = QStringLiteral("SELECT D.* FROM %1 D WHERE %2 ORDER BY D.DATVENC, %3").arg(tables(side).documents, where, keyOrder(side));
    return s;
}

ConsultResult Consultation::run(const QSqlDatabase &db, Side side, const ConsultRange &range, const QDate &workingDate)
{
    const SideTables &t = tables(side);
    db::Params params;
    const QString where = rangeWhere(side, range, params);
    // A supplier's key has no series; the constant 1 keeps the column positions read below the
    // same for both sides.
    const QString serie = side == Side::Customer ? QStringLiteral("D.SERIE") : QStringLiteral("1");
    // One read: each document with whether its type and its payment condition still exist.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT D.TIPDOC, %1, D.DOCNRO, D.DATEMI, D.CNTSIGLA, D.DATVENC, D.VALAPAGAR_N, D.DEBCRE, "
                                          "D.SALDO_N, D.NRDIAS, T.CODIGO AS TIPO, C.CODIGO AS CONDICAO FROM %2 D "
                                          "LEFT JOIN %3 T ON T.CODIGO = D.TIPDOC LEFT JOIN CNDPGT C ON C.CODIGO = D.CNDPGT "
                                          "WHERE %4 ORDER BY D.DATVENC, %5")
                               .arg(serie, t.documents, t.documentTypes, where, keyOrder(side)),
                           params);
    ConsultResult r;
    Money4 sum;
    struct Stored {
        Money4 saldo;
        double days;
        bool nullSaldo, nullDays;
    };
    // One entry for each of r.rows, at the same index: the two are appended together, and the
    // write loop relies on it.
    QVector<Stored> stored;
    const QDate today = workingDate;
    const db::Columns c(q);
    while (q.next()) {
        ++r.listed;
        // After a stop the loop goes on only to count, so `listed` still covers the whole range
        // while the rows end before the stopping document.
        if (r.status != ConsultResult::Status::Done)
            continue;
        BalanceRow row;
        row.key.side = side;
        row.key.entity = range.entity;
        row.key.tipdoc = q.value(0).toInt();
        row.key.serie = q.value(1).toInt();
        row.key.docnro = q.value(2).toInt();
        row.key.datemi = q.value(3).toDate();
        row.cntsigla = q.value(4).toString().trimmed();
        // The left joins leave these null where the type or condition is gone; inner joins would
        // drop the document and the balance would pass over it unnoticed. With both gone, the type
        // is the one reported.
        if (c["TIPO"].isNull() || c["CONDICAO"].isNull()) {
            r.status = c["TIPO"].isNull() ? ConsultResult::Status::MissingType : ConsultResult::Status::MissingCondition;
            r.stoppedAt = row.cntsigla + QLatin1Char(' ') + QString::number(row.key.docnro);
            continue;
        }
        const QDate due = q.value(5).toDate();
        // Due five days before the working date gives 5, due three days after it gives -3.
        row.days = due.isValid() ? double(due.daysTo(today)) : 0.0;
        const Money4 open = db::money4(c["VALAPAGAR_N"]);
        sum = balanceSign(side, c["DEBCRE"].toString()) < 0 ? sum - open : sum + open;
        // Rounded at each step, not once at the end, so every stored balance follows from the one
        // above it. Two open amounts of 10.004 give 10.00 and then 20.00, where a single final
        // rounding would give 20.01.
        sum = sum.rounded(Rounding::cents());
        row.saldo = sum;
        r.rows << row;
        stored << Stored{db::money4(c["SALDO_N"]), c["NRDIAS"].toDouble(), c["SALDO_N"].isNull(), c["NRDIAS"].isNull()};
    }
    q.finish();
    // A stopped or empty run leaves before the transaction, so the refresh of the days overdue is
    // skipped as well.
    if (!r.complete() || r.rows.isEmpty())
        return r;

    db::JoinedTransaction tx(db);
    // The open documents' days move their amounts between the ageing buckets with them.
    refreshDaysOverdue(db, side, range.entity, workingDate);
    const QString update = QStringLiteral("UPDATE %1 SET SALDO_N = :WSALDO, NRDIAS = :WNRDIAS WHERE %2").arg(t.documents, documentWhere(side));
    for (int i = 0; i < r.rows.size(); ++i) {
        const BalanceRow &row = r.rows[i];
        const Stored &s = stored[i];
        const Money4 drift = s.saldo < row.saldo ? row.saldo - s.saldo : s.saldo - row.saldo;
        // A row is left alone only when both stored values exist, the balance is off by less than
        // 50 Money4 units and the days are equal. The null flags are needed because a null NRDIAS
        // reads as 0 and would pass for a document due on the working date.
        if (!s.nullSaldo && !s.nullDays && drift < Money4::fromUnits(50) && s.days == row.days)
            continue;
        db::Params p = documentParams(row.key);
        p.emplace_back(QStringLiteral(":WSALDO"), db::param(row.saldo));
        p.emplace_back(QStringLiteral(":WNRDIAS"), row.days);
        db::exec(db, update, p);
        ++r.written;
    }
    tx.commit();
    return r;
}

QString Consultation::stopMessage(const ConsultResult &r)
{
    switch (r.status) {
    case ConsultResult::Status::MissingType:
        return tr("TIPO DE DOCUMENTO ELIMINADO. Documento: ") + r.stoppedAt;
    case ConsultResult::Status::MissingCondition:
        return tr("REGISTO SEM COND.DE PAGAMENTO. Documento: ") + r.stoppedAt;
    case ConsultResult::Status::Done:
        break;
    }
    return {};
}

// The supplier's text has DATEMI between DOCNRO and DETAIL, so DETAIL is at position 10 for a
// customer and 11 for a supplier, counting from 0. The receipt or advice number is both the first
// column and the first sort key.
QString settlementLinesSql(Side side)
{
    const QString first = side == Side::Customer ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
    return QStringLiteral("SELECT %1, CNTLIQSIGLA, DOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG, %2, TIPDOC, DOCNRO, %3DETAIL FROM %4 "
                          "WHERE %5 ORDER BY %1, DETAIL")
        .arg(first, tables(side).entity, side == Side::Supplier ? QStringLiteral("DATEMI, ") : QString(), tables(side).lines,
             linesWhere(side));
}

QString salesTypeOf(int tipdoc, const CustomerParameters &p)
{
    // Without this, type 0 would match any parameter that is itself 0 and get a sales code.
    if (tipdoc == 0)
        return {};
    // In this order; a later match replaces an earlier one.
    QString code;
    if (tipdoc == p.descFactura)
        code = QStringLiteral("1");
    if (tipdoc == p.descNCredito)
        code = QStringLiteral("3");
    if (tipdoc == p.descAvDebito)
        code = QStringLiteral("4");
    if (tipdoc == p.descAvCredito)
        code = QStringLiteral("5");
    return code;
}

Statement articleLinesStatement(const DocumentKey &doc, const QString &salesType)
{
    Statement s;
    // Two type values are bound: :WTIPDOC is the sales code from salesTypeOf(), :PTIPDOC the
    // current account's own type number. EXISTS only tests for the customer's document, so it
    // can't repeat an article line as a join could.
    s.sql = QStringLiteral("SELECT F.ARTIGO, F.DESIGNACAO, F.QUANTID, F.PRECOVENDA, F.LUCROBRUTO, F.VAL_VENDA, F.DETAIL FROM FACMOVDET F "
                           "WHERE F.TIPDOC = :WTIPDOC AND F.SERIE = :WSERIE AND F.DOCNRO = :WDOCNRO AND EXISTS (SELECT 1 FROM CLICOBMAS C "
                           "WHERE C.CLIENTE = :WCLIENTE AND C.TIPDOC = :PTIPDOC AND C.SERIE = F.SERIE AND C.DOCNRO = F.DOCNRO) "
                           "ORDER BY F.DETAIL");
    s.params = {{QStringLiteral(":WTIPDOC"), salesType},
                {QStringLiteral(":WSERIE"), doc.serie},
                {QStringLiteral(":WDOCNRO"), doc.docnro},
                {QStringLiteral(":WCLIENTE"), doc.entity},
                {QStringLiteral(":PTIPDOC"), doc.tipdoc}};
    return s;
}

Money4 PartyAgeingRow::total() const
{
    Money4 t;
    for (const Money4 &b : buckets)
        t += b;
    return t;
}

// Starts at 1 because bucket 0 holds what is not yet due. Buckets are tested one by one, so a
// credit in one does not cancel a debt in another: -50 and 30 in two past-due buckets still count
// as overdue.
bool PartyAgeingRow::overdue() const
{
    for (int i = 1; i < int(buckets.size()); ++i)
        if (buckets[i] > Money4())
            return true;
    return false;
}

PartyAgeingRow ageingRow(const QSqlDatabase &db, Side side, int entity)
{
    PartyAgeingRow r;
    QStringList cols;
    for (int i = 0; i < rz::accounts::kBucketCount; ++i)
        cols << rz::accounts::bucketColumn(rz::accounts::bucketAt(i));
    // Through rows(): under a watch the wait for the server turns the loop.
    const QVector<QVariantList> read =
        db::rows(db, QStringLiteral("SELECT %1, PREDAT FROM %2 WHERE CODIGO = :WCODIGO").arg(cols.join(QStringLiteral(", ")), tables(side).ageing),
                 {{QStringLiteral(":WCODIGO"), entity}});
    if (read.isEmpty())
        return r;
    r.found = true;
    // The columns were selected in bucketAt() order with PREDAT after them, so position i belongs
    // to bucket i and PREDAT is at kBucketCount. `buckets` has room for seven; a larger
    // kBucketCount needs a larger array.
    for (int i = 0; i < rz::accounts::kBucketCount; ++i)
        r.buckets[i] = db::money4(read.first().at(i));
    r.predat = db::money4(read.first().at(rz::accounts::kBucketCount));
    return r;
}

// A party on file with a null name gives an empty string, not nullopt, so the caller can tell it
// from a number that does not exist.
std::optional<QString> partyName(const QSqlDatabase &db, Side side, int entity)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOME FROM %1 WHERE CODIGO = :WCODIGO").arg(tables(side).entities),
                           {{QStringLiteral(":WCODIGO"), entity}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString();
}

QString articlePicturePath(const QString &code)
{
    return rz::commercial::picturePath(code.left(16));
}

} // namespace rz::treasury::accounts
