/*
 * Keeps members' accounts in step across three tables: the documents in CLB_CLICOBMAS, their
 * payment lines in CLB_CLICOBDET and one ageing row per member in CLB_CLIVALCOB. New documents,
 * payments and cancellations by credit note change the ageing row by the amount concerned, while
 * undoing a receipt or deleting a credit note first reopens the documents and then recomputes the
 * member through rebuild(). A payment run is checked, locked and worked out in memory before its
 * first write, so a refusal comes before any line is stored. insertDocument() and reopen() open no
 * transaction and rely on the one their caller holds.
 */
#include "documents.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <memory>

#include "members/accounts/rules/ageing/ageing.h"
#include "common/accounts/rules/settlement_line.h"
#include "document_key.h"
#include "numbering.h"
#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::members::accounts {

namespace {

AccountError noAmount()
{
    return AccountError(AccountError::NoAmount, QCoreApplication::translate("MemberAccounts", "O valor tem de ser superior a zero ... <Enter>"));
}

AccountError outOfRange()
{
    return AccountError(AccountError::OutOfRange, valorRangeMessage());
}

// An amount as typed or passed in: above the ceiling it is refused before any fixed-point sum.
Money4 checkedAmount(Money4 value)
{
    if (!valorInRange(value))
        throw outOfRange();
    // Rounding comes before the test for zero, so a positive amount too small to make a cent is
    // refused as no amount. Callers must go on with the returned value, not with the one they
    // passed in.
    const Money4 v = value.rounded(Rounding::cents());
    if (v <= Money4())
        throw noAmount();
    return v;
}

// The same words as a receipt's payment above what is left to spread, with the (negative) excess.
AccountError aboveOpen(Money4 open, Money4 paid)
{
    // With 50.00 open and 60.00 paid the message ends in -10.00.
    return AccountError(AccountError::AboveOpen,
                        QCoreApplication::translate("MemberAccounts", "Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") +
                            formatValor((open - paid).toDouble()));
}

AccountError notFound(const DocumentKey &k)
{
    return AccountError(AccountError::NotFound, QCoreApplication::translate("MemberAccounts", "Documento %1 nº %2 inexistente ... <Enter>").arg(k.tipdoc).arg(k.docnro));
}

AccountError settled(const DocumentKey &k)
{
    return AccountError(AccountError::Settled, QCoreApplication::translate("MemberAccounts", "Documento %1 nº %2 já está liquidado ... <Enter>").arg(k.tipdoc).arg(k.docnro));
}

// The document row locked for the rest of the transaction (PostgreSQL; SQLite writers run one at a time).
QSqlQuery lockDocument(const QSqlDatabase &db, const DocumentKey &k, const QString &columns)
{
    // The column list goes into the SQL text as it stands, and callers read the values by
    // position, so the order of their list matters. The query comes back already on its row, with
    // no further next() needed.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT %1 FROM CLB_CLICOBMAS WHERE %2%3").arg(columns, kDocumentKeyWhere, db::dialect::forUpdate(db)),
                           documentKeyParams(k));
    if (!q.next())
        throw notFound(k);
    return q;
}

} // namespace

// Days overdue and the post-dated test are measured against the working date, here the session's,
// not against the computer's clock.
Accounts::Accounts(const QSqlDatabase &db) : Accounts(db, session::DataTrabalho) {}

Accounts::Accounts(const QSqlDatabase &db, const QDate &workingDate) : db_(db), working_(workingDate) {}

// Stores a document and, unless it is a closing note, adds its signed amount to the member's
// ageing row. The insert and the ageing change belong together, so it must run inside the caller's
// transaction, as addDocument() and addCreditNote() do. Returns the number used.
int Accounts::insertDocument(const NewDocument &d, Entry entry)
{
    const Money4 v = checkedAmount(d.valdoc);
    // Zero stands for "not given" in both fields: the year then comes from the working date and
    // the number from the numbering of the family, itself taken from the kind when left empty.
    const int year = d.year ? d.year : working_.year();
    const int nro = d.docnro ? d.docnro : nextDocumentNumber(db_, d.family.isEmpty() ? familyOf(d.kind) : d.family, year);
    const bool credit = debCre(d.kind) == QLatin1String("C");
    // A credit falls due on its emission date whatever due date was passed, and so does any other
    // document without a valid one. The days overdue, and with them the ageing bucket, follow from
    // this date.
    const QDate datvenc = credit || !d.datvenc.isValid() ? d.datemi : d.datvenc;
    const int days = daysOverdue(datvenc, working_);
    // A note that settles documents is closed at once with nothing open, as the rebuild leaves it;
    // any other document is open at its value, signed by its side.
    const bool closing = entry == Entry::ClosingNote;
    const Money4 open = closing ? Money4() : v;
    // VALAPAGAR holds the amount without its side, SVALAPAGAR with it: an open credit of 30.00 is
    // stored as 30.00 and -30.00. SALDO starts as the document's own signed amount, and rebuild()
    // later replaces it with a running balance.
    const Money4 signedOpen = credit ? -open : open;
    try {
        db::exec(db_,
                 QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, "
                                "DEBCRE, DATABERTURA, NROPAG, NRDIAS, SALDO, SVALAPAGAR, OBSERV, PENALIDADE, PREST1, PREST2, "
                                "FLAG_PAGMTO, NOTACRED, PRINTE) VALUES (:WSOCIONRO, :WTIPDOC, :WDOCNRO, :WDATEMI, :WDATVENC, "
                                ":WVALDOC, :WVALAPAGAR, :WTOTPAG, :WDEBCRE, %1, 0, :WNRDIAS, :WSALDO, :WSVALAPAGAR, :WOBSERV, "
                                "'N', :WPREST1, :WPREST2, :WFLAG, 0, :WPRINTE)")
                     .arg(db::dialect::serverNow(db_)),
                 {{QStringLiteral(":WSOCIONRO"), d.socio},
                  {QStringLiteral(":WTIPDOC"), kindText(d.kind)},
                  {QStringLiteral(":WDOCNRO"), nro},
                  {QStringLiteral(":WDATEMI"), d.datemi},
                  {QStringLiteral(":WDATVENC"), datvenc},
                  {QStringLiteral(":WVALDOC"), db::param(v)},
                  {QStringLiteral(":WVALAPAGAR"), db::param(open)},
                  {QStringLiteral(":WTOTPAG"), closing ? QStringLiteral("S") : QStringLiteral("N")},
                  {QStringLiteral(":WDEBCRE"), debCre(d.kind)},
                  {QStringLiteral(":WNRDIAS"), days},
                  {QStringLiteral(":WSALDO"), db::param(signedOpen)},
                  {QStringLiteral(":WSVALAPAGAR"), db::param(signedOpen)},
                  {QStringLiteral(":WOBSERV"), db::textOrNull(d.observ.left(25))},
                  {QStringLiteral(":WPREST1"), db::textOrNull(d.prest1)},
                  {QStringLiteral(":WPREST2"), db::textOrNull(d.prest2)},
                  {QStringLiteral(":WFLAG"), db::textOrNull(d.proposeForPayment ? QStringLiteral("*") : QString())},
                  {QStringLiteral(":WPRINTE"), db::textOrNull(d.printe)}});
    } catch (const db::DbError &e) {
        // Only a clash of keys is turned into an account error, with the number that was taken so
        // that the caller can ask for another. Other database errors pass through unchanged.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        throw AccountError(AccountError::NumberTaken,
                           QCoreApplication::translate("MemberAccounts", "O documento nº %1 acabou de ser gravado noutro posto. Repita para obter novo número ... <Enter>").arg(nro),
                           nro);
    }
    // A closing note has nothing open, so it has no place in a bucket. The days passed here are
    // the ones just stored in NRDIAS, which a later payment uses to find the same bucket again.
    if (!closing)
        addToAgeing(db_, d.socio, days, signedOpen);
    return nro;
}

int Accounts::addDocument(const NewDocument &d)
{
    db::JoinedTransaction scope(db_);
    const int nro = insertDocument(d, Entry::Open);
    scope.commit();
    return nro;
}

PaymentLine Accounts::pay(const DocumentKey &doc, const Payment &p)
{
    // One payment in gives exactly one line out, so front() has a line to return whenever the list
    // version does not throw.
    return pay(QList<DocumentPayment>{{doc, p}}).front();
}

namespace {

// Documents a statement names by key, at most this many at a time (SQLite's limit on bound
// parameters is 999 in older versions).
constexpr int kKeysPerStatement = 60;

// "(SOCIONRO = :WS0 AND TIPDOC = :WT0 AND DOCNRO = :WN0) OR ..." for the keys, their parameters added to `p`.
QString keysWhere(const QList<DocumentKey> &keys, db::Params &p)
{
    QStringList terms;
    for (int i = 0; i < keys.size(); ++i) {
        const QString n = QString::number(i);
        terms << QStringLiteral("(SOCIONRO = :WS%1 AND TIPDOC = :WT%1 AND DOCNRO = :WN%1)").arg(n);
        // The names carry the position within this statement, so each key has its own three
        // parameters. An empty list would give an empty condition; the loops that call this do not
        // run for one.
        p.insert(p.end(), {{QStringLiteral(":WS") + n, keys[i].socio}, {QStringLiteral(":WT") + n, keys[i].tipdoc}, {QStringLiteral(":WN") + n, keys[i].docnro}});
    }
    return terms.join(QStringLiteral(" OR "));
}

QString keyText(const DocumentKey &k)
{
    // The same text must come from a key passed in and from a row read back, since
    // lockPaidDocuments() matches the two through it.
    return QStringLiteral("%1|%2|%3").arg(k.socio).arg(k.tipdoc).arg(k.docnro);
}

// A document paid by a receipt, as locked and as its lines leave it.
struct Paying {
    DocumentKey key;
    // Starts as the stored VALAPAGAR and is lowered by chainLines() with each payment, so that
    // writeDocuments() finds the final amount here. The signed amount below keeps the value read
    // under the lock.
    Money4 open;
    Money4 signedOpen;             // SVALAPAGAR in cents
    // The stored NRDIAS, not days counted afresh: the amount sits in the bucket of the days last
    // written, and must be taken out of that same one even if the working date has moved on.
    double days = 0;
    QDate datvenc;
    bool settled = false;
    int lastDetail = 0;            // the highest line number: the next line takes the one after
    int lines = 0;                 // how many lines it has (NROPAG)
};

// The documents a receipt pays, each once in key order, with where each payment's document is.
struct PaidDocuments {
    // Keys, docs and found run in parallel: position i is the same document in all three.
    QList<DocumentKey> keys;
    QHash<QString, int> index;     // keyText -> position in keys and docs
    std::vector<Paying> docs;
    std::vector<bool> found;

    // An unknown key would give position 0, another document's entry, so ask only for keys of the
    // list that was locked.
    Paying &of(const DocumentKey &k) { return docs[index.value(keyText(k))]; }
};

// Each document once, locked in key order (two receipts on the same documents wait for one
// another instead of locking each other out); what is open is read under the lock: another
// workstation paying the same document waits here and then sees this payment. Then the
// documents' last lines, read after the lock.
PaidDocuments lockPaidDocuments(const QSqlDatabase &db, const QList<DocumentPayment> &payments)
{
    PaidDocuments run;
    // Payments on A, B and A again give the keys A and B at positions 0 and 1, and both payments
    // on A then share one entry and one open amount.
    for (const DocumentPayment &dp : payments)
        if (!run.index.contains(keyText(dp.doc))) {
            run.index.insert(keyText(dp.doc), int(run.keys.size()));
            run.keys << dp.doc;
        }
    run.docs.resize(run.keys.size());
    // Documents start as not found and are marked by the rows that come back. The function itself
    // does not throw for a missing one; its callers check the flags.
    run.found.assign(run.keys.size(), false);
    for (qsizetype from = 0; from < run.keys.size(); from += kKeysPerStatement) {
        const QList<DocumentKey> part = run.keys.mid(from, kKeysPerStatement);
        db::Params p;
        const QString where = keysWhere(part, p);
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, VALAPAGAR, NRDIAS, DATVENC, TOTPAG, SVALAPAGAR FROM CLB_CLICOBMAS WHERE %1 "
                                              "ORDER BY SOCIONRO, TIPDOC, DOCNRO%2")
                                   .arg(where, db::dialect::forUpdate(db)),
                               p);
        const db::Columns c(q);
        while (q.next()) {
            const int i = run.index.value(keyText({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()}), -1);
            if (i < 0)
                continue;
            run.found[i] = true;
            Paying &d = run.docs[i];
            // Filled in only for a row that exists, so an error about a missing document must take
            // its key from the caller's list or from keys, not from here.
            d.key = run.keys[i];
            d.open = db::money4(q.value(3));
            d.days = q.value(4).toDouble();
            d.datvenc = q.value(5).toDate();
            d.settled = c["TOTPAG"].toString() == QLatin1String("S");
            d.signedOpen = toMoney4(db::money8(c["SVALAPAGAR"]), Rounding::cents());
        }
        // Ends the reading before the next statement on the connection. The row locks stay until
        // the transaction ends.
        q.finish();
        db::Params pl;
        QSqlQuery last = db::exec(db,
                                  QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, MAX(DETAIL), COUNT(*) FROM CLB_CLICOBDET WHERE %1 "
                                                 "GROUP BY SOCIONRO, TIPDOC, DOCNRO")
                                      .arg(keysWhere(part, pl)),
                                  pl);
        while (last.next()) {
            const int i = run.index.value(keyText({last.value(0).toInt(), last.value(1).toString(), last.value(2).toInt()}), -1);
            if (i >= 0) {
                run.docs[i].lastDetail = last.value(3).toInt();
                run.docs[i].lines = last.value(4).toInt();
            }
        }
    }
    return run;
}

// The lines in order, each on what the one before left open on its document; the first payment
// refused throws.
QList<PaymentLine> chainLines(PaidDocuments &run, const QList<DocumentPayment> &payments, const QList<Money4> &paid)
{
    QList<PaymentLine> lines;
    for (qsizetype n = 0; n < payments.size(); ++n) {
        const int i = run.index.value(keyText(payments[n].doc));
        // The order of the checks decides the message: a missing document first, then a settled
        // one, then an amount above what is open. All of them run before anything is written.
        if (!run.found[i])
            throw notFound(payments[n].doc);
        Paying &d = run.docs[i];
        if (d.settled)
            throw settled(d.key);
        // Paying exactly what is open is allowed and settles the document.
        if (paid[n] > d.open)
            throw aboveOpen(d.open, paid[n]);
        PaymentLine line;
        line.detail = ++d.lastDetail;
        ++d.lines;
        line.apagar = rz::accounts::chainLine(d.open, Money4(), paid[n], Money4()).apagar;
        line.settled = line.apagar.isZero();
        // The entry is updated at once so that a later payment on the same document in this run
        // sees it. With 100.00 open, payments of 60.00 and 40.00 leave 40.00 and then 0.00; a
        // third would be refused as settled.
        d.open = line.apagar;
        d.settled = line.settled;
        lines << line;
    }
    return lines;
}

// The payment lines written, a part of them per statement.
void insertLines(const QSqlDatabase &db, PaidDocuments &run, const QList<DocumentPayment> &payments, const QList<Money4> &paid,
                 const QList<PaymentLine> &lines)
{
    // Payments, amounts and lines are matched by position, so the three lists must have the same
    // length and order. Each row binds 12 parameters, which makes 720 for a full statement of 60
    // rows, below the limit of 999; a new column adds 60 more.
    for (qsizetype from = 0; from < payments.size(); from += kKeysPerStatement) {
        QStringList rows;
        db::Params lp;
        for (qsizetype n = from; n < std::min(payments.size(), from + kKeysPerStatement); ++n) {
            const DocumentPayment &dp = payments[n];
            // Counted from the start of the part, so the names begin at 0 again in each statement.
            const QString x = QString::number(n - from);
            rows << QStringLiteral("(:WS%1, :WT%1, :WN%1, :WDETAIL%1, :WDOCLIQ%1, :WTIPDOCLIQ%1, :WTIPOPAG%1, :WDATPAG%1, :WDATVENC%1, "
                                   ":WVALPAG%1, :WAPAGAR%1, :WRECIBO%1)")
                        .arg(x);
            lp.insert(lp.end(), {{QStringLiteral(":WS") + x, dp.doc.socio},
                                 {QStringLiteral(":WT") + x, dp.doc.tipdoc},
                                 {QStringLiteral(":WN") + x, dp.doc.docnro},
                                 {QStringLiteral(":WDETAIL") + x, lines[n].detail},
                                 {QStringLiteral(":WDOCLIQ") + x, db::textOrNull(dp.payment.docliq.left(15))},
                                 {QStringLiteral(":WTIPDOCLIQ") + x, dp.payment.tipdocliq},
                                 {QStringLiteral(":WTIPOPAG") + x, db::textOrNull(dp.payment.tipopag)},
                                 {QStringLiteral(":WDATPAG") + x, dp.payment.datpag},
                                 {QStringLiteral(":WDATVENC") + x, run.of(dp.doc).datvenc},
                                 {QStringLiteral(":WVALPAG") + x, db::param(paid[n])},
                                 {QStringLiteral(":WAPAGAR") + x, db::param(lines[n].apagar)},
                                 {QStringLiteral(":WRECIBO") + x, dp.payment.recibo}});
        }
        db::exec(db,
                 QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, DOCLIQ, TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, "
                                "VALPAG, APAGAR, RECIBONRO) VALUES ") +
                     rows.join(QStringLiteral(", ")),
                 lp);
    }
}

// Each document as its last line leaves it, the documents of a part in one statement.
void writeDocuments(const QSqlDatabase &db, const PaidDocuments &run)
{
    for (qsizetype from = 0; from < run.keys.size(); from += kKeysPerStatement) {
        QStringList rows;
        db::Params up;
        for (qsizetype i = from; i < std::min(run.keys.size(), from + kKeysPerStatement); ++i) {
            const Paying &d = run.docs[i];
            const QString x = QString::number(i - from);
            // The casts give the parameters a type: in a bare SELECT list PostgreSQL would take
            // them as text, and the comparison with the integer columns would fail.
            rows << QStringLiteral("SELECT CAST(:WS%1 AS INTEGER) AS S, CAST(:WT%1 AS VARCHAR(12)) AS T, CAST(:WN%1 AS INTEGER) AS N, "
                                   "CAST(:WA%1 AS DOUBLE PRECISION) AS A, CAST(:WP%1 AS INTEGER) AS P, CAST(:WF%1 AS VARCHAR(1)) AS F")
                        .arg(x);
            up.insert(up.end(), {{QStringLiteral(":WS") + x, d.key.socio},
                                 {QStringLiteral(":WT") + x, d.key.tipdoc},
                                 {QStringLiteral(":WN") + x, d.key.docnro},
                                 {QStringLiteral(":WA") + x, db::param(d.open)},
                                 {QStringLiteral(":WP") + x, d.lines},
                                 {QStringLiteral(":WF") + x, d.settled ? QStringLiteral("S") : QStringLiteral("N")}});
        }
        // The update joins on the key, so each document may appear only once in V. The keys made
        // unique by lockPaidDocuments() see to that, however many payments a document received.
        db::exec(db,
                 QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = V.A, SVALAPAGAR = V.A, NROPAG = V.P, TOTPAG = V.F FROM (%1) V "
                                "WHERE CLB_CLICOBMAS.SOCIONRO = V.S AND CLB_CLICOBMAS.TIPDOC = V.T AND CLB_CLICOBMAS.DOCNRO = V.N")
                     .arg(rows.join(QStringLiteral(" UNION ALL "))),
                 up);
    }
}

// The ageing rows: what was paid leaves the bucket of each document's stored days, once per
// member, bucket and kind of payment. A post-dated cheque's payment goes into PREDAT while it
// falls due on or after the working date.
void settlePaidFromAgeing(const QSqlDatabase &db, PaidDocuments &run, const QList<DocumentPayment> &payments, const QList<Money4> &paid,
                          const QDate &working)
{
    struct Settled {
        int socio;
        double days;
        bool postDated;
        Money4 amount;
    };
    std::vector<Settled> settledAmounts;
    for (qsizetype n = 0; n < payments.size(); ++n) {
        const DocumentPayment &dp = payments[n];
        const double days = run.of(dp.doc).days;
        // A cheque without a maturity counts as post-dated, one with an invalid date does not.
        // With a working date of 10 March, a cheque maturing on 10 March goes into PREDAT and one
        // of 9 March does not, the same boundary that rebuild() uses on the receipts.
        const bool postDated = dp.payment.tipopag == QLatin1String("P")
                               && (!dp.payment.matures || (dp.payment.matures->isValid() && *dp.payment.matures >= working));
        // Amounts are grouped by bucket and not by exact days. The group keeps the days of its
        // first payment, which is enough because days of the same bucket lead to the same column.
        const auto same = std::find_if(settledAmounts.begin(), settledAmounts.end(), [&](const Settled &s) {
            return s.socio == dp.doc.socio && bucketOf(s.days) == bucketOf(days) && s.postDated == postDated;
        });
        if (same == settledAmounts.end())
            settledAmounts.push_back({dp.doc.socio, days, postDated, paid[n].rounded(Rounding::cents())});
        else
            same->amount += paid[n].rounded(Rounding::cents());
    }
    for (const Settled &s : settledAmounts)
        settleFromAgeing(db, s.socio, s.days, s.amount, s.postDated);
}

} // namespace

// Pays the documents of the list as one unit and returns one line per payment, in the order given.
// The same document may appear more than once.
QList<PaymentLine> Accounts::pay(const QList<DocumentPayment> &payments)
{
    // The amounts are checked before the transaction opens, so a wrong one refuses the whole list
    // before a document is locked. From here on the rounded amounts are used, not those in the
    // payments.
    QList<Money4> paid;
    for (const DocumentPayment &dp : payments)
        paid << checkedAmount(dp.payment.valpag);
    db::JoinedTransaction scope(db_);
    PaidDocuments run = lockPaidDocuments(db_, payments);
    const QList<PaymentLine> lines = chainLines(run, payments, paid);
    insertLines(db_, run, payments, paid, lines);
    writeDocuments(db_, run);
    settlePaidFromAgeing(db_, run, payments, paid, working_);
    scope.commit();
    return lines;
}

// With documents to cancel, the note is stored closed and those documents are settled in full.
// With an empty list it stays open as a credit on the account and the loops below do nothing. The
// kind passed in is overridden.
int Accounts::addCreditNote(const NewDocument &note, const QList<DocumentKey> &cancels)
{
    db::JoinedTransaction scope(db_);
    NewDocument n = note;
    n.kind = Kind::NotaCredito;
    const int nro = insertDocument(n, cancels.isEmpty() ? Entry::Open : Entry::ClosingNote);
    // The documents locked together in key order, as a receipt locks those it pays, before any
    // ageing row: a receipt or the rebuild of every member holding one of them is waited for,
    // never crossed.
    QList<DocumentPayment> named;
    // Only the key matters to the locking, so the payment is left empty. A document named twice is
    // cancelled once, because the lock keeps each key a single time.
    for (const DocumentKey &k : cancels)
        named << DocumentPayment{k, {}};
    const PaidDocuments run = lockPaidDocuments(db_, named);
    // The documents are all checked before the first one is changed.
    for (qsizetype i = 0; i < run.keys.size(); ++i) {
        if (!run.found[i])
            throw notFound(run.keys[i]);
        if (run.docs[i].settled)
            throw settled(run.keys[i]);
    }
    for (const Paying &d : run.docs) {
        // Settled with nothing open; it counts at least one payment (the note), its days stay.
        db::Params p = documentKeyParams(d.key);
        // NOTACRED is the link back to the note: deleteCreditNote() finds the documents by it, and
        // reopen() and rebuild() keep a document closed while it is not zero.
        p.emplace_back(QStringLiteral(":WNOTA"), nro);
        db::exec(db_,
                 QStringLiteral("UPDATE CLB_CLICOBMAS SET TOTPAG = 'S', VALAPAGAR = 0, SVALAPAGAR = 0, NOTACRED = :WNOTA, "
                                "NROPAG = CASE WHEN NROPAG > 1 THEN NROPAG ELSE 1 END WHERE ") +
                     kDocumentKeyWhere,
                 p);
        // The signed amount is taken out, since that is what went into the bucket: a cancelled
        // credit removes a negative amount and so raises the bucket again. False because no
        // post-dated cheque is involved.
        settleFromAgeing(db_, d.key.socio, d.days, d.signedOpen, false);
    }
    scope.commit();
    return nro;
}

// Works out the open amount again as the value less the payment lines, stores it and returns it:
// 120.00 with lines of 50.00 and 30.00 gives 40.00, or -40.00 in SVALAPAGAR for a credit. The paid
// flag, the payment count and the ageing row are left as they are.
Money4 Accounts::actAPagar(const DocumentKey &doc)
{
    db::JoinedTransaction scope(db_);
    QSqlQuery q = lockDocument(db_, doc, QStringLiteral("VALDOC, DEBCRE"));
    Money4 open = db::money4(q.value(0));
    const bool credit = q.value(1).toString() == QLatin1String("C");
    QSqlQuery lines = db::exec(db_, QStringLiteral("SELECT VALPAG FROM CLB_CLICOBDET WHERE ") + kDocumentKeyWhere, documentKeyParams(doc));
    while (lines.next())
        open -= db::money4(lines.value(0));
    db::Params p = documentKeyParams(doc);
    p.emplace_back(QStringLiteral(":WVALAPAGAR"), db::param(open));
    p.emplace_back(QStringLiteral(":WSVALAPAGAR"), db::param(credit ? -open : open));
    db::exec(db_, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = :WVALAPAGAR, SVALAPAGAR = :WSVALAPAGAR WHERE ") + kDocumentKeyWhere, p);
    scope.commit();
    return open;
}

// Open amount, payment count and paid flag of a document from its remaining payment lines. A
// document a credit note settled stays settled with nothing open and keeps its payment count.
void Accounts::reopen(const DocumentKey &doc)
{
    // The lock must outlive this method, so the caller holds the transaction. The caller must also
    // have removed the payment lines or cleared NOTACRED beforehand, as the result is drawn from
    // what the tables hold now.
    QSqlQuery q = lockDocument(db_, doc, QStringLiteral("VALDOC, DEBCRE, NOTACRED"));
    Money4 open = db::money4(q.value(0));
    const bool credit = q.value(1).toString() == QLatin1String("C");
    const bool cancelled = q.value(2).toInt() != 0;
    q.finish();
    int count = 0;
    QSqlQuery lines = db::exec(db_, QStringLiteral("SELECT VALPAG FROM CLB_CLICOBDET WHERE ") + kDocumentKeyWhere, documentKeyParams(doc));
    while (lines.next()) {
        ++count;
        open -= db::money4(lines.value(0));
    }
    // Lets go of the finished query before the same connection updates the document.
    lines = QSqlQuery();
    if (cancelled) {
        db::exec(db_, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, TOTPAG = 'S' WHERE ") + kDocumentKeyWhere, documentKeyParams(doc));
        return;
    }
    db::Params p = documentKeyParams(doc);
    // An open amount of zero or less marks the document as paid. The ageing row is not touched
    // here, which is why both callers finish with rebuild().
    p.insert(p.end(), {{QStringLiteral(":WVALAPAGAR"), db::param(open)},
                       {QStringLiteral(":WSVALAPAGAR"), db::param(credit ? -open : open)},
                       {QStringLiteral(":WNROPAG"), count},
                       {QStringLiteral(":WTOTPAG"), open <= Money4() ? QStringLiteral("S") : QStringLiteral("N")}});
    db::exec(db_,
             QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = :WVALAPAGAR, SVALAPAGAR = :WSVALAPAGAR, NROPAG = :WNROPAG, "
                            "TOTPAG = :WTOTPAG WHERE ") +
                 kDocumentKeyWhere,
             p);
}

void Accounts::undoReceiptPayments(int recibo)
{
    db::JoinedTransaction scope(db_);
    const db::Params r = {{QStringLiteral(":WRECIBO"), recibo}};
    QList<DocumentKey> docs;
    QList<int> members;
    // The lines are the only link used from the receipt to its documents, so the keys must be
    // collected before the lines are deleted. A receipt without lines leaves nothing to do.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT DISTINCT SOCIONRO, TIPDOC, DOCNRO FROM CLB_CLICOBDET WHERE RECIBONRO = :WRECIBO"), r);
    while (q.next()) {
        docs << DocumentKey{q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt()};
        if (!members.contains(docs.last().socio))
            members << docs.last().socio;
    }
    db::exec(db_, QStringLiteral("DELETE FROM CLB_CLICOBDET WHERE RECIBONRO = :WRECIBO"), r);
    for (const DocumentKey &k : docs)
        reopen(k);
    // The rebuild reads only documents marked as not paid, so it has to wait until every one has
    // been reopened. It runs once per member, however many documents the receipt paid.
    for (int socio : members)
        rebuild(socio);
    scope.commit();
}

void Accounts::deleteCreditNote(int socio, int docnro)
{
    db::JoinedTransaction scope(db_);
    const DocumentKey note{socio, kindText(Kind::NotaCredito), docnro};
    // A number without a note throws here, before anything is changed. This matters for zero,
    // which in NOTACRED means no note and would match every document of the member that none has
    // settled.
    lockDocument(db_, note, QStringLiteral("DOCNRO"));
    const db::Params p = {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WNOTA"), docnro}};
    QList<DocumentKey> docs;
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT TIPDOC, DOCNRO FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO AND NOTACRED = :WNOTA"), p);
    while (q.next())
        docs << DocumentKey{socio, q.value(0).toString(), q.value(1).toInt()};
    // The link is cleared after the list is read, or the documents could no longer be found, and
    // before reopen(), which would otherwise close them again as cancelled.
    db::exec(db_, QStringLiteral("UPDATE CLB_CLICOBMAS SET NOTACRED = 0 WHERE SOCIONRO = :WSOCIONRO AND NOTACRED = :WNOTA"), p);
    for (const DocumentKey &k : docs)
        reopen(k);
    db::exec(db_, QStringLiteral("DELETE FROM CLB_CLICOBMAS WHERE ") + kDocumentKeyWhere, documentKeyParams(note));
    rebuild(socio);
    scope.commit();
}

// Recomputes a member's unpaid documents and replaces the ageing row, without relying on the open
// amounts stored before. NRDIAS and the buckets are written together from the same working date,
// and payments depend on that agreement when they look for the bucket to reduce.
void Accounts::rebuild(int socio, RebuildOrder order)
{
    db::JoinedTransaction scope(db_);
    const db::Params who = {{QStringLiteral(":WSOCIONRO"), socio}};
    // Payments per document, in fixed point, and their lines.
    QHash<QPair<QString, int>, Money4> paid;
    QHash<QPair<QString, int>, int> lineCount;
    QSqlQuery lines = db::exec(db_, QStringLiteral("SELECT TIPDOC, DOCNRO, VALPAG FROM CLB_CLICOBDET WHERE SOCIONRO = :WSOCIONRO"), who);
    while (lines.next()) {
        const QPair<QString, int> k{lines.value(0).toString(), lines.value(1).toInt()};
        // A key not seen before starts from zero, and a document without lines reads as zero
        // further down.
        paid[k] += db::money4(lines.value(2));
        ++lineCount[k];
    }

    db::Params read = who;
    read.emplace_back(QStringLiteral(":WNOTAS"), creditNotePattern());
    // The order sets the running balance in SALDO, not the totals. Documents already marked as
    // paid are left out and keep their values.
    QSqlQuery docs = db::exec(
        db_,
        QStringLiteral("SELECT TIPDOC, DOCNRO, VALDOC, DEBCRE, DATVENC, NOTACRED, NROPAG, CASE WHEN %3 THEN 1 ELSE 0 END AS NOTA_LIQUIDOU FROM CLB_CLICOBMAS "
                       "WHERE SOCIONRO = :WSOCIONRO AND TOTPAG = 'N' ORDER BY %1DATVENC, TIPDOC, DOCNRO%2")
            .arg(order == RebuildOrder::SideThenDueDate ? QStringLiteral("DEBCRE, ") : QString(), db::dialect::forUpdate(db_),
                 settlingNoteSql(QStringLiteral("CLB_CLICOBMAS"), QStringLiteral(":WNOTAS"))),
        read);
    const db::Columns c(docs);
    struct Row {
        DocumentKey key;
        Money4 open, signedOpen, saldo;
        int days;
    };
    QList<Row> rows;
    // Found open, a document settled by a credit note or a note that settled documents is closed
    // as the rebuild of every member closes it, and holds nothing on the account: the payment
    // count of a settled document kept (at least its lines'), a note's its own lines'.
    QList<QPair<DocumentKey, int>> closed;
    BucketAmounts buckets{};
    Money4 running;
    while (docs.next()) {
        Row r;
        r.key = {socio, docs.value(0).toString(), docs.value(1).toInt()};
        const int count = lineCount.value({r.key.tipdoc, r.key.docnro});
        // NOTACRED is tested before the settling note, and a closed document skips the sums below,
        // so it reaches neither the running balance nor a bucket.
        if (docs.value(5).toInt() != 0) {
            closed.append({r.key, std::max(c["NROPAG"].toInt(), count)});
            continue;
        }
        if (c["NOTA_LIQUIDOU"].toInt() != 0) {
            closed.append({r.key, count});
            continue;
        }
        const Money4 open = db::money4(docs.value(2)) - paid.value({r.key.tipdoc, r.key.docnro});
        const Money4 s = docs.value(3).toString() == QLatin1String("C") ? -open : open;
        r.days = daysOverdue(docs.value(4).toDate(), working_);
        // A debit of 100.00 with 40.00 paid adds 60.00 and a credit of 25.00 after it takes 25.00
        // away, so SALDO reads 60.00 and then 35.00. The buckets take the same signed amounts,
        // each in that of its own days.
        running += s;
        r.open = open;
        r.signedOpen = s;
        r.saldo = running;
        buckets[int(bucketOf(r.days))] += s;
        rows << r;
    }
    for (const auto &[key, count] : std::as_const(closed)) {
        db::Params p = documentKeyParams(key);
        p.emplace_back(QStringLiteral(":WNROPAG"), count);
        db::exec(db_, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, TOTPAG = 'S', NROPAG = :WNROPAG WHERE ") + kDocumentKeyWhere,
                 p);
    }
    for (const Row &r : rows) {
        db::Params p = documentKeyParams(r.key);
        p.insert(p.end(), {{QStringLiteral(":WVALAPAGAR"), db::param(r.open)},
                           {QStringLiteral(":WSVALAPAGAR"), db::param(r.signedOpen)},
                           {QStringLiteral(":WNRDIAS"), r.days},
                           {QStringLiteral(":WSALDO"), db::param(r.saldo)}});
        db::exec(db_,
                 QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = :WVALAPAGAR, SVALAPAGAR = :WSVALAPAGAR, NRDIAS = :WNRDIAS, "
                                "SALDO = :WSALDO WHERE ") +
                     kDocumentKeyWhere,
                 p);
    }
    // PREDAT comes from the receipts and not from the documents, as they stand when the rebuild
    // runs. A member without such receipts gets zero through COALESCE.
    const Money8 predat = db::money8(
        db::scalar(db_,
                   QStringLiteral("SELECT COALESCE(SUM(VALTOT), 0) FROM CLB_CLICOBREC WHERE SOCIONRO = :WSOCIONRO AND TIPOPAG = 'P' "
                                  "AND DATVENCLIQ >= :WDATA AND ") +
                       closedReceipt(),
                   {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WDATA"), working_}}));
    // The row is replaced whole, so a member with nothing open still ends up with one, filled with
    // zeros.
    db::exec(db_, QStringLiteral("DELETE FROM CLB_CLIVALCOB WHERE CODIGO = :WSOCIONRO"), who);
    db::Params row = who;
    // The parameter names are built from the bucket columns and must match those written out in
    // the INSERT below. A new bucket needs its column added there as well.
    for (int i = 0; i < kBucketCount; ++i)
        row.emplace_back(QStringLiteral(":W") + bucketColumn(bucketAt(i)), db::param(buckets[i].rounded(Rounding::cents())));
    row.emplace_back(QStringLiteral(":WPREDAT"), db::param(predat.rounded(Rounding::cents())));
    db::exec(db_,
             QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                            "VALUES (:WSOCIONRO, :WDEB0, :WDEB30, :WDEB3060, :WDEB6090, :WDEB90120, :WDEB120180, :WDEB180, :WPREDAT)"),
             row);
    scope.commit();
}

} // namespace rz::members::accounts
