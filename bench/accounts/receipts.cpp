// Receipts: a receipt that pays 12 documents, from its number reserved to its close (lines,
// documents, ageing, the receipt row and its treasury movement in one transaction) and reading what the receipts screen shows for a
// member with 200 open documents, each beside the plain SQL that does the same.
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>

#include "bench/figures.h"
#include "club.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/documents/numbering.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "platform/core/db.h"
#include "platform/core/session.h"

namespace bench::accounts {

using namespace rz;
using namespace rz::members::accounts;

namespace {

// Rests on db::scalar giving an invalid QVariant when no row comes back. The callers select the
// constant 1, so a row that is found yields a valid value whatever its columns hold.
bool exists(const QSqlDatabase &db, const QString &sql, const db::Params &p = {})
{
    return db::scalar(db, sql, p).isValid();
}

// The parameters a receipt needs: the year's commercial parameters with banks in use, a cheque
// settlement type, bank 1 with its account, the treasury parameters and the receipt movement type.
void ensureParameters(const QSqlDatabase &db, const Club &club)
{
    // The year is bound as text, "2026" for the club's working date, in each PARGER statement
    // below.
    const QString ano = QString::number(club.today.year());
    db::Transaction tx(db);
    // Each block inserts its row only when the key is missing, so a second run on a kept club adds
    // nothing and leaves the rows already there as they stand.
    if (!exists(db, QStringLiteral("SELECT 1 FROM PARGER WHERE ANO = :A"), {{QStringLiteral(":A"), ano}}))
        db::exec(db, QStringLiteral("INSERT INTO PARGER (ANO, BANCOS) VALUES (:A, 'S')"), {{QStringLiteral(":A"), ano}});
    // Runs whether or not the row was just inserted: a PARGER row that was already there may hold
    // another BANCOS value, and the insert above would have skipped it.
    db::exec(db, QStringLiteral("UPDATE PARGER SET BANCOS = 'S' WHERE ANO = :A"), {{QStringLiteral(":A"), ano}});
    // Code 1 is the settlement type receiptFor reads and rawCloseMs writes as TIPDOCLIQ 1 with
    // TIPOPAG 'C'; both sides must settle the same way to be comparable.
    if (!exists(db, QStringLiteral("SELECT 1 FROM LIQDOCPARAM WHERE CODIGO = 1")))
        db::exec(db, QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, RECIBO, TIPOPAG, TIPOMOV) "
                                    "VALUES (1, 'CHQ', 'Cheque', 'C', 'S', 'C', 'REC')"));
    if (!exists(db, QStringLiteral("SELECT 1 FROM TESPARGER WHERE CODIGO = 1")))
        db::exec(db, QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)"));
    // These are the movement types named by the two rows above: 'REC' by the settlement type,
    // 'DEP' by the treasury parameters.
    for (const char *code : {"REC", "DEP"})
        if (!exists(db, QStringLiteral("SELECT 1 FROM TESTIPOMOV WHERE CODIGO = :C"), {{QStringLiteral(":C"), QLatin1String(code)}}))
            db::exec(db, QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, "
                                        "AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES (:C, :C2, 'R', '0', :C3, 'S', 'N', 'N')"),
                     {{QStringLiteral(":C"), QLatin1String(code)}, {QStringLiteral(":C2"), QLatin1String(code)},
                      {QStringLiteral(":C3"), QLatin1String(code)}});
    if (!exists(db, QStringLiteral("SELECT 1 FROM BANCOS WHERE CODIGO = 1")))
        db::exec(db, QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (1, 'Banco Um', 'BUM', 0)"));
    // rawCloseMs adds to this balance row with a plain UPDATE, which would match nothing and raise
    // no error if the row were absent.
    if (!exists(db, QStringLiteral("SELECT 1 FROM BANCOSSALDOS WHERE CODIGO = 1 AND CLASSIF = '0'")))
        db::exec(db, QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                                    "VALUES (1, '0', 'Conta', 0, 0, 0)"));
    tx.commit();
}

// `n` open dues documents of 12.00 for the member, due over the last months.
QList<DocumentKey> addDocuments(const QSqlDatabase &db, const Club &club, int socio, int n)
{
    QList<DocumentKey> keys;
    Accounts accounts(db, club.today);
    db::Transaction tx(db);
    // With `n` zero or negative the loop is skipped and the list comes back empty; the top-up to
    // 200 documents in benchReceipts relies on it.
    for (int i = 0; i < n; ++i) {
        NewDocument d;
        d.socio = socio;
        d.kind = Kind::Quota;
        // One day further back per document: 12 of them run from 14 December 2026 back to 3
        // December, 200 would reach back to 29 May.
        d.datemi = club.today.addDays(-i);
        d.datvenc = club.today.addDays(-i);
        d.valdoc = Money4::fromDouble(12);
        d.observ = QStringLiteral("Quota extra %1").arg(i + 1);
        // Keeps the number addDocument returned, since the close and the plain statements find the
        // documents again by member, type and number.
        keys << DocumentKey{socio, QStringLiteral("Quota"), accounts.addDocument(d)};
    }
    tx.commit();
    return keys;
}

// Builds the receipt that Receipts::close takes, paying every document in `docs` in full. The
// 12.00 per line must stay equal to the value addDocuments gives each document, otherwise the
// payments would no longer settle them.
Receipt receiptFor(const QSqlDatabase &db, const Club &club, int recibo, int socio, const QList<DocumentKey> &docs)
{
    Receipt r;
    r.recibo = recibo;
    r.socio = socio;
    r.datemi = club.today;
    // Dereferenced without a test, so settlement type 1 must exist: ensureParameters has to run
    // first.
    r.tipo = *readSettlementType(db, 1);
    r.nrochq = QStringLiteral("CHQ");
    r.datdocliq = r.datvencliq = club.today;
    r.banco = 1;
    for (const DocumentKey &k : docs)
        r.payments << ReceiptPayment{k, Money4::fromDouble(12)};
    // Equals the sum of the payment lines, 144.00 for 12 documents, and the total benchReceipts
    // passes to Receipts::start.
    r.valtot = Money4::fromDouble(12).times(docs.size());
    return r;
}

// The same rows written plainly: the payment lines, the documents settled, the ageing row
// lowered, the receipt row completed and one treasury movement; one transaction.
double rawCloseMs(const QSqlDatabase &db, const Club &club, int year, int socio, const QList<DocumentKey> &docs)
{
    // The clock starts before the number is looked for, as it does for the timed receipt in
    // benchReceipts.
    QElapsedTimer t;
    t.start();
    // The year is a half-open range of dates, for 2026 from 1 January 2026 up to but not including
    // 1 January 2027. A year with no receipts gives 0 + 1 = 1, which the next statement raises to
    // the year's first number.
    int recibo = db::scalar(db, QStringLiteral("SELECT COALESCE(MAX(RECIBO), 0) + 1 FROM CLB_CLICOBREC WHERE DATEMI >= :A AND DATEMI < :B"),
                                  {{QStringLiteral(":A"), QDate(year, 1, 1)}, {QStringLiteral(":B"), QDate(year + 1, 1, 1)}})
                           .toInt();
    recibo = std::max(recibo, firstReceiptNumber(year));
    db::Transaction tx(db);
    // Only number, member, date and total go in here; the settlement columns and TESDOCNRO are
    // filled at the end, once the treasury movement has its number.
    db::exec(db, QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT) VALUES (:R, :S, :D, :V)"),
             {{QStringLiteral(":R"), recibo}, {QStringLiteral(":S"), socio}, {QStringLiteral(":D"), club.today},
              {QStringLiteral(":V"), 12.0 * docs.size()}});
    for (const DocumentKey &k : docs) {
        const db::Params key{{QStringLiteral(":S"), k.socio}, {QStringLiteral(":T"), k.tipdoc}, {QStringLiteral(":N"), k.docnro}};
        db::Params line = key;
        line.insert(line.end(), {{QStringLiteral(":R"), recibo}, {QStringLiteral(":D"), club.today}});
        // DETAIL is fixed at 1 because the documents come fresh from addDocuments and have no
        // earlier payment line.
        db::exec(db, QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, DOCLIQ, TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, "
                                    "VALPAG, APAGAR, RECIBONRO) VALUES (:S, :T, :N, 1, 'CHQ', 1, 'C', :D, :D, 12, 0, :R)"),
                 line);
        db::exec(db, QStringLiteral("UPDATE CLB_CLICOBMAS SET VALAPAGAR = 0, SVALAPAGAR = 0, NROPAG = 1, TOTPAG = 'S' "
                                    "WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N"),
                 key);
    }
    // The whole sum can come off the one DEB30 column because the 12 documents fell due 0 to 11
    // days before the working date.
    db::exec(db, QStringLiteral("UPDATE CLB_CLIVALCOB SET DEB30 = DEB30 - :V WHERE CODIGO = :S"),
             {{QStringLiteral(":V"), 12.0 * docs.size()}, {QStringLiteral(":S"), socio}});
    const int mov = db::scalar(db, QStringLiteral("SELECT COALESCE(MAX(DOCNRO), 0) + 1 FROM TESMOVIM")).toInt();
    db::exec(db, QStringLiteral("INSERT INTO TESMOVIM (DOCNRO, CLASS, DATDOC, TIPOMOV, DEBCRE, TIPOENT, ENTIDADE, VALDEB, VALCRE, BANCO) "
                                "VALUES (:M, '0', :D, 'REC', 'R', 'S', :S, 0, :V, 1)"),
             {{QStringLiteral(":M"), mov}, {QStringLiteral(":D"), club.today}, {QStringLiteral(":S"), socio},
              {QStringLiteral(":V"), 12.0 * docs.size()}});
    db::exec(db, QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = SALDO_ACTUAL + :V WHERE CODIGO = 1 AND CLASSIF = '0'"),
             {{QStringLiteral(":V"), 12.0 * docs.size()}});
    db::exec(db, QStringLiteral("UPDATE CLB_CLICOBREC SET NROCHQ = 'CHQ', TIPDOCLIQ = 1, TIPOPAG = 'C', BANCO = 1, TESDOCNRO = :M "
                                "WHERE RECIBO = :R"),
             {{QStringLiteral(":M"), mov}, {QStringLiteral(":R"), recibo}});
    tx.commit();
    // Read after the commit, so the cost of making the transaction durable is part of the figure.
    return t.nsecsElapsed() / 1e6;
}

} // namespace

// Times two things against plain SQL: closing a receipt, keeping the best of five runs, then the
// reads behind the receipts screen. The working date and the parameter rows are set up first,
// outside the clocks, because the close depends on them.
void benchReceipts(const Club &club)
{
    const QSqlDatabase db = db::club();
    session::setDataTrabalho(club.today);
    ensureParameters(db, club);
    const int runs = 5;
    const int year = club.today.year();

    // Closing: each run on a member of its own with 12 new documents.
    double best = -1, raw = -1;
    // The timed receipts use members 1, 8, 15, 22 and 29, the plain statements 2, 9, 16, 23 and
    // 30. No member is used twice, so neither side settles documents or changes an ageing row that
    // the other works on.
    for (int i = 0; i < runs; ++i) {
        const int socio = 1 + i * 7;
        // Added before the clock starts: creating the documents is preparation and not part of the
        // wait measured.
        const QList<DocumentKey> docs = addDocuments(db, club, socio, 12);
        // What the user waits for: the number proposed and reserved when the receipt starts, then the close.
        QElapsedTimer t;
        t.start();
        const int recibo = nextReceiptNumber(db, year);
        Receipts rs(db, club.today, true);
        rs.start(recibo, socio, club.today, Money4::fromDouble(12).times(docs.size()));
        const Receipt r = receiptFor(db, club, recibo, socio, docs);
        rs.close(r);
        const double ms = t.nsecsElapsed() / 1e6;
        // -1 marks that no run has been timed yet; without that test std::min would keep -1 for
        // good.
        best = best < 0 ? ms : std::min(best, ms);

        const int other = 2 + i * 7;
        const QList<DocumentKey> rawDocs = addDocuments(db, club, other, 12);
        const double r2 = rawCloseMs(db, club, year, other, rawDocs);
        raw = raw < 0 ? r2 : std::min(raw, r2);
    }
    atMost(QStringLiteral("receipt reserved and closed, paying 12 documents"), best, "ms", 50, raw);

    // Opening a member's receipt screen: his open documents, his ageing row, the next number.
    const int socio = 3;
    // Tops the member up to 200: with 180 already open it adds 20, with 200 or more the count is
    // zero or negative and nothing is added. Member 3 is in neither series above, so the closings
    // left his documents alone.
    addDocuments(db, club, socio, 200 - int(openDocuments(db, socio).size()));
    int shown = 0;
    const double open = bestMs(runs, [&] {
        shown = openDocuments(db, socio).size();
        readAgeingRow(db, socio);
        nextReceiptNumber(db, year);
    });
    const double rawOpen = bestMs(runs, [&] {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TOTPAG = 'N' ORDER BY DATVENC"),
                               {{QStringLiteral(":S"), socio}});
        // The rows are walked to the end so that fetching them is timed too, not just the
        // execution of the query.
        while (q.next()) {
        }
        db::scalar(db, QStringLiteral("SELECT * FROM CLB_CLIVALCOB WHERE CODIGO = :S"), {{QStringLiteral(":S"), socio}});
    });
    // The label carries the count actually read, which is above 200 if the member already had more
    // open documents.
    atMost(QStringLiteral("receipt screen data of a member (%1 open documents)").arg(shown), open, "ms", 100, rawOpen);
}

} // namespace bench::accounts
