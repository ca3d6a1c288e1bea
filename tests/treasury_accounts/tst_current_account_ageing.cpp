// Customer and supplier ageing rows: the set-based rebuild (buckets, signs, post-dated cheques,
// open amounts from the lines), the one-entity rebuilds of every screen against it, and the
// increments; on the backend of the run.
#include <QMap>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

const QDate kAgeingToday(2026, 12, 14);

using rz::test::club;
using rz::test::run;
using rz::test::val;

// A document due `dueInDays` from the working date; NRDIAS 777 and a wrong open amount show
// whether a rebuild rewrote them.
struct AgeingDoc {
    Side side;
    int entity;
    int tipdoc;
    int docnro;
    const char *debcre;
    double valdoc;
    int dueInDays;
    QDate datemi = kAgeingToday.addDays(-200);
    int serie = 1;
};

void put(const AgeingDoc &d)
{
    if (d.side == Side::Customer)
        run(QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATEMI, CNTSIGLA, DATVENC, VALDOC, VALAPAGAR_N, TOTPAG, "
                           "DEBCRE, NROPAG, NRDIAS, PREDAT) VALUES (:E, :T, :S, :N, :DE, 'DOC', :V, :X, :X2, 'N', :D, 0, 777, 'N')"),
            {{":E", d.entity}, {":T", d.tipdoc}, {":S", d.serie}, {":N", d.docnro}, {":DE", d.datemi}, {":V", kAgeingToday.addDays(d.dueInDays)},
             {":X", d.valdoc}, {":X2", d.valdoc}, {":D", QString::fromLatin1(d.debcre)}});
    else
        run(QStringLiteral("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNTSIGLA, DATVENC, VALDOC, VALAPAGAR_N, TOTPAG, "
                           "DEBCRE, NROPAG, NRDIAS, PREDAT) VALUES (:E, :T, :N, :DE, 'DOC', :V, :X, :X2, 'N', :D, 0, 777, 'N')"),
            {{":E", d.entity}, {":T", d.tipdoc}, {":N", d.docnro}, {":DE", d.datemi}, {":V", kAgeingToday.addDays(d.dueInDays)},
             {":X", d.valdoc}, {":X2", d.valdoc}, {":D", QString::fromLatin1(d.debcre)}});
}

// A settlement line; an invalid `valpag` or `valdesc` for NULL.
void line(const AgeingDoc &d, int detail, const QVariant &valpag, const QVariant &valdesc)
{
    const QVariant pag = valpag.isValid() ? valpag : QVariant(QMetaType::fromType<double>());
    const QVariant desc = valdesc.isValid() ? valdesc : QVariant(QMetaType::fromType<double>());
    if (d.side == Side::Customer)
        run(QStringLiteral("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, VALPAG, VALDESC) VALUES (:E, :T, 1, :N, :D, :P, :DS)"),
            {{":E", d.entity}, {":T", d.tipdoc}, {":N", d.docnro}, {":D", detail}, {":P", pag}, {":DS", desc}});
    else
        run(QStringLiteral("INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, VALPAG, VALDESC) "
                           "VALUES (:E, :T, :N, :DE, :D, :P, :DS)"),
            {{":E", d.entity}, {":T", d.tipdoc}, {":N", d.docnro}, {":DE", d.datemi}, {":D", detail}, {":P", pag}, {":DS", desc}});
}

// A customer receipt or supplier advice with its form of payment and maturity.
void receipt(Side side, int number, int entity, const char *tipopag, int maturesInDays, double valtot)
{
    const db::Params p = {{":R", number}, {":E", entity}, {":T", QString::fromLatin1(tipopag)}, {":V", kAgeingToday.addDays(maturesInDays)},
                          {":X", valtot}};
    if (side == Side::Customer)
        run(QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, TIPOPAG, DATVENCLIQ, VALTOT, TIPOREC) VALUES (:R, :E, :V, :T, :V, :X, 'N')"), p);
    else
        run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, TIPOPAG, DATVENCLIQ, VALTOT, TIPOAVISO) "
                           "VALUES (:R, :E, :V, :T, :V, :X, 'N')"),
            p);
}

// The row's amounts that are not 0, "DEB30=25 PREDAT=5"; "none" without a row, "NULL" for an
// empty column.
QString ageingText(Side side, int entity)
{
    QSqlQuery q = db::exec(club(),
                           QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT, TITULOS FROM %1 "
                                          "WHERE CODIGO = :C").arg(tables(side).ageing),
                           {{":C", entity}});
    if (!q.next())
        return QStringLiteral("none");
    static const char *names[] = {"DEB0", "DEB30", "DEB3060", "DEB6090", "DEB90120", "DEB120180", "DEB180", "PREDAT", "TITULOS"};
    QStringList out;
    for (int i = 0; i < 9; ++i) {
        if (q.value(i).isNull())
            out << QStringLiteral("%1=NULL").arg(QLatin1String(names[i]));
        else if (q.value(i).toDouble() != 0)
            out << QStringLiteral("%1=%2").arg(QLatin1String(names[i])).arg(q.value(i).toDouble());
    }
    return out.isEmpty() ? QStringLiteral("zero") : out.join(QLatin1Char(' '));
}

double openAmount(Side side, int entity, int docnro)
{
    return val(QStringLiteral("SELECT VALAPAGAR_N FROM %1 WHERE %2 = :E AND DOCNRO = :N").arg(tables(side).documents, tables(side).entity),
               {{":E", entity}, {":N", docnro}})
        .toDouble();
}

// Rows of the documents and ageing rows of both sides that `work` wrote, run in one transaction.
template <typename F>
int rowsWritten(F work)
{
    const bool sqlite = db::isSqlite(club());
    db::Transaction tx(club());
    const int before = sqlite ? val(QStringLiteral("SELECT total_changes()")).toInt() : 0;
    work();
    int written = 0;
    if (sqlite) {
        written = val(QStringLiteral("SELECT total_changes()")).toInt() - before;
    } else {
        for (const char *t : {"CLICOBMAS", "FRNCOBMAS", "CLIVALCOB", "FRNVALCOB"})
            written += val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CAST(xmin AS TEXT) = CAST(txid_current() % 4294967296 AS TEXT)")
                               .arg(QLatin1String(t)))
                           .toInt();
    }
    tx.commit();
    return written;
}

} // namespace

class TstCurrentAccountAgeing : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kAgeingToday);
    }
    void init()
    {
        for (const char *t : {"CLICOBMAS", "CLICOBDET", "CLICOBREC", "CLIVALCOB", "FRNCOBMAS", "FRNCOBDET", "FRNAVISOPAG", "FRNVALCOB",
                              "CCDOCPARAM", "FCDOCPARAM", "CNDPGT", "CLIENTES", "FORNECEDORES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        session::setDataTrabalho(kAgeingToday);
    }

    // Every limit of the buckets through the set-based rebuild, one customer per day count: the
    // document lands in its bucket, NRDIAS is the day count on the working date, and every other
    // bucket is 0, not NULL.
    void bucketLimits_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("bucket");
        const QList<QPair<int, const char *>> cases = {{-5, "DEB0"},     {0, "DEB0"},      {1, "DEB30"},       {30, "DEB30"},
                                                       {31, "DEB3060"},  {60, "DEB3060"},  {61, "DEB6090"},    {90, "DEB6090"},
                                                       {91, "DEB90120"}, {120, "DEB90120"}, {121, "DEB120180"}, {180, "DEB120180"},
                                                       {181, "DEB180"}};
        for (const auto &c : cases)
            QTest::newRow(qPrintable(QStringLiteral("d=%1").arg(c.first))) << c.first << QString::fromLatin1(c.second);
    }
    void bucketLimits()
    {
        QFETCH(int, days);
        QFETCH(QString, bucket);
        put({Side::Customer, 1, 10, 1, "D", 100, -days});
        put({Side::Supplier, 1, 10, 1, "C", 100, -days});
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(ageingText(Side::Customer, 1), bucket + QStringLiteral("=100"));
        QCOMPARE(ageingText(Side::Supplier, 1), bucket + QStringLiteral("=100"));
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS").toInt(), days);
        QCOMPARE(bucketOf(daysOverdue(kAgeingToday.addDays(-days), kAgeingToday)), bucketOf(days));
    }

    // Signs by side: a customer's credit lowers his bucket, a supplier's credit raises it, a
    // supplier's debit lowers it, a forecast is never aged; an entity of the file without
    // documents gets a row of zeros; documents found settled are closed.
    void signsAndForecasts()
    {
        put({Side::Customer, 1, 10, 1, "D", 250, -10});
        put({Side::Customer, 1, 11, 2, "C", 100, -10});
        put({Side::Customer, 2, 11, 3, "C", 100, 5});
        put({Side::Supplier, 1, 20, 1, "C", 100, -40});
        put({Side::Supplier, 1, 21, 2, "D", 30, -40});
        put({Side::Supplier, 1, 22, 3, "P", 500, -40});
        put({Side::Supplier, 2, 20, 4, "C", 80, -1});
        line({Side::Supplier, 2, 20, 4, "C", 80, -1}, 1, 80, QVariant());
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (9, 'Sem movimentos', 'SM', 1)");
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(ageingText(Side::Customer, 1), QStringLiteral("DEB30=150"));
        QCOMPARE(ageingText(Side::Customer, 2), QStringLiteral("DEB0=-100"));
        QCOMPARE(ageingText(Side::Customer, 9), QStringLiteral("zero"));
        QCOMPARE(ageingText(Side::Supplier, 1), QStringLiteral("DEB3060=70"));
        QCOMPARE(ageingText(Side::Supplier, 2), QStringLiteral("zero"));
        QCOMPARE(val("SELECT TOTPAG FROM FRNCOBMAS WHERE DOCNRO = 4").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT SVALAPAGAR_N FROM CLICOBMAS WHERE DOCNRO = 2").toDouble(), -100.0);
        QCOMPARE(val("SELECT SVALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 2").toDouble(), -30.0);
    }

    // Open amounts from the lines: a NULL discount counts as 0, a line with both amounts NULL
    // counts as a payment of nothing, a discount comes off on both sides (the supplier set-based
    // rebuild included), customer lines ignore the series, a supplier number repeated on another
    // issue date keeps its own lines, and a document without lines counts none and stays open
    // for its whole value.
    void openAmountsFromLines()
    {
        const AgeingDoc c1{Side::Customer, 1, 10, 1, "D", 100, -3};
        const AgeingDoc c2{Side::Customer, 1, 10, 2, "D", 100, -3};
        const AgeingDoc c2b{Side::Customer, 1, 10, 2, "D", 100, -3, kAgeingToday.addDays(-200), 2};
        const AgeingDoc s1{Side::Supplier, 1, 20, 7, "C", 100, -3, kAgeingToday.addDays(-10)};
        const AgeingDoc s1b{Side::Supplier, 1, 20, 7, "C", 100, -3, kAgeingToday.addDays(-20)};
        const AgeingDoc c3{Side::Customer, 2, 10, 3, "D", 70, -3};   // no lines
        for (const AgeingDoc &d : {c1, c2, c2b, s1, s1b, c3})
            put(d);
        line(c1, 1, 40, QVariant());       // NULL discount
        line(c2, 1, 30, 10.0);             // payment and discount
        line(c2, 2, QVariant(), QVariant());   // both amounts NULL
        line(s1, 1, 50, 10.0);             // supplier discount
        line(s1, 2, 5.5, QVariant());

        QCOMPARE(actAPagar(club(), {Side::Customer, 1, 10, 1})->toDouble(), 60.0);
        QCOMPARE(actAPagar(club(), {Side::Customer, 1, 10, 2, 2})->toDouble(), 60.0);   // series 2 shares the lines
        QCOMPARE(actAPagar(club(), {Side::Supplier, 1, 20, 7, 1, kAgeingToday.addDays(-10)})->toDouble(), 34.5);
        QCOMPARE(actAPagar(club(), {Side::Supplier, 1, 20, 7, 1, kAgeingToday.addDays(-20)})->toDouble(), 100.0);
        QVERIFY(!actAPagar(club(), {Side::Supplier, 1, 20, 7, 1, kAgeingToday}));
        QCOMPARE(val("SELECT SVALAPAGAR_N FROM FRNCOBMAS WHERE DATEMI = :D", {{":D", kAgeingToday.addDays(-10)}}).toDouble(), 34.5);

        run("UPDATE CLICOBMAS SET VALAPAGAR_N = 1, NROPAG = 5");
        run("UPDATE FRNCOBMAS SET VALAPAGAR_N = 1, NROPAG = 3");   // counts of lines since taken off
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(openAmount(Side::Customer, 1, 1), 60.0);
        QCOMPARE(openAmount(Side::Customer, 1, 2), 60.0);
        QCOMPARE(val("SELECT NROPAG FROM CLICOBMAS WHERE DOCNRO = 2 AND SERIE = 2").toInt(), 2);
        QCOMPARE(openAmount(Side::Customer, 2, 3), 70.0);
        QCOMPARE(val("SELECT NROPAG FROM CLICOBMAS WHERE DOCNRO = 3").toInt(), 0);
        QCOMPARE(val("SELECT NROPAG FROM FRNCOBMAS WHERE DATEMI = :D", {{":D", kAgeingToday.addDays(-10)}}).toInt(), 2);
        QCOMPARE(val("SELECT NROPAG FROM FRNCOBMAS WHERE DATEMI = :D", {{":D", kAgeingToday.addDays(-20)}}).toInt(), 0);
        QCOMPARE(ageingText(Side::Customer, 1), QStringLiteral("DEB30=180"));
        QCOMPARE(ageingText(Side::Customer, 2), QStringLiteral("DEB30=70"));
        QCOMPARE(ageingText(Side::Supplier, 1), QStringLiteral("DEB30=134.5"));
    }

    // Post-dated cheques count while they mature on or after the working date (today included,
    // whatever the server's clock says); the rebuild keeps the bills as they are, other forms of
    // payment never count.
    void postDatedAndBills()
    {
        for (Side side : {Side::Customer, Side::Supplier}) {
            receipt(side, 1, 1, "P", 0, 10);     // matures today
            receipt(side, 2, 1, "P", 1, 20);     // tomorrow
            receipt(side, 3, 1, "P", -1, 40);    // matured yesterday
            receipt(side, 4, 1, "L", 3, 80);     // a bill not yet due
            receipt(side, 5, 1, "M", 3, 160);    // Multibanco
        }
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(ageingText(Side::Customer, 1), QStringLiteral("none"));   // no document, not in the file
        ensureAgeingRow(club(), Side::Customer, 1);
        ensureAgeingRow(club(), Side::Supplier, 1);
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(ageingText(Side::Customer, 1), QStringLiteral("PREDAT=30"));
        QCOMPARE(ageingText(Side::Supplier, 1), QStringLiteral("PREDAT=30"));
        rebuildAll(club(), kAgeingToday.addDays(1));
        QCOMPARE(ageingText(Side::Customer, 1), QStringLiteral("PREDAT=20"));
        run("UPDATE CLIVALCOB SET TITULOS = 80");
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(ageingText(Side::Customer, 1), QStringLiteral("PREDAT=30 TITULOS=80"));
    }

    // One fixture rebuilt: partly paid documents, a NULL discount, an advance document (a credit,
    // counted once although its advance receipt is on file), documents not yet due and a
    // post-dated cheque.
    void mixedFixtureRebuilt()
    {
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTSIGLA, DEBCRE) VALUES (10, 'FT', 'D'), (11, 'NC', 'C'), (12, 'ADT', 'C')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTSIGLA, DEBCRE) VALUES (20, 'FT', 'C'), (21, 'ND', 'D'), (22, 'ADT', 'D'), (23, 'PRV', 'P')");
        const QList<AgeingDoc> docs = {
            {Side::Customer, 1, 10, 1, "D", 120.40, 5},   {Side::Customer, 1, 10, 2, "D", 75.10, -45},
            {Side::Customer, 1, 11, 3, "C", 20, -100},    {Side::Customer, 1, 12, 4, "C", 50, -2},
            {Side::Customer, 1, 10, 5, "D", 300, -400},   {Side::Supplier, 1, 20, 1, "C", 99.99, -15},
            {Side::Supplier, 1, 21, 2, "D", 10, -70},     {Side::Supplier, 1, 22, 3, "C", 0, 0},
            {Side::Supplier, 1, 22, 4, "D", 45, -150},    {Side::Supplier, 1, 20, 5, "C", 500, 20},
            {Side::Supplier, 1, 23, 6, "P", 1000, -1},
        };
        for (const AgeingDoc &d : docs)
            put(d);
        line(docs[1], 1, 25.10, QVariant());
        line(docs[4], 1, 100, 5.0);
        line(docs[4], 2, 50, QVariant());
        line(docs[5], 1, 40, 0.99);
        line(docs[9], 1, 100, 25.0);
        receipt(Side::Customer, 7, 1, "P", 9, 33.30);
        receipt(Side::Supplier, 7, 1, "P", 9, 12.50);
        run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, TIPOPAG, VALTOT, VALPAG, TIPOREC) VALUES (8, 1, :D, 'D', 50, 50, 'A')",
            {{":D", kAgeingToday.addDays(-2)}});
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, TIPOPAG, VALTOT, VALPAG, TIPOAVISO) VALUES (8, 1, :D, 'D', 45, 45, 'A')",
            {{":D", kAgeingToday.addDays(-150)}});

        rebuildAll(club(), kAgeingToday);
        const QString customer = ageingText(Side::Customer, 1);
        const QString supplier = ageingText(Side::Supplier, 1);
        QCOMPARE(customer, QStringLiteral("DEB0=120.4 DEB30=-50 DEB3060=50 DEB90120=-20 DEB180=145 PREDAT=33.3"));
        QCOMPARE(supplier, QStringLiteral("DEB0=375 DEB30=59 DEB6090=-10 DEB120180=-45 PREDAT=12.5"));
        // Rows and day counts spoilt: found again.
        run("UPDATE CLIVALCOB SET DEB0 = NULL, DEB30 = 999, PREDAT = 1");
        run("UPDATE FRNVALCOB SET DEB0 = 1, DEB30 = NULL, PREDAT = NULL");
        run("UPDATE CLICOBMAS SET NRDIAS = 777");
        rebuildAll(club(), kAgeingToday);
        QCOMPARE(ageingText(Side::Customer, 1), customer);
        QCOMPARE(ageingText(Side::Supplier, 1), supplier);
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE DOCNRO = 1").toInt(), -5);
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE DOCNRO = 5").toInt(), 400);
    }

    // A repeated rebuild finds every document and row right and writes none of them; a new
    // working date rewrites only the open documents' day counts and the rows they move.
    void repeatedRebuildWritesNothing()
    {
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (2, 'Sem movimentos', 'SM', 1)");
        const QList<AgeingDoc> docs = {
            {Side::Customer, 1, 10, 1, "D", 100, -40}, {Side::Customer, 1, 10, 2, "D", 80, -10},
            {Side::Customer, 1, 11, 3, "C", 20, 5},    {Side::Supplier, 1, 20, 1, "C", 60, -30},
            {Side::Supplier, 1, 20, 2, "C", 30, -90},  {Side::Supplier, 1, 23, 3, "P", 10, 1},
        };
        for (const AgeingDoc &d : docs)
            put(d);
        line(docs[0], 1, 100, QVariant());   // settled
        line(docs[1], 1, 30, 5.0);
        line(docs[4], 1, 30, QVariant());    // settled
        run("UPDATE CLICOBMAS SET NROPAG = NULL, SVALAPAGAR_N = NULL");
        receipt(Side::Customer, 1, 1, "P", 3, 12.5);

        QVERIFY(rowsWritten([] { rebuildAll(club(), kAgeingToday); }) > 0);
        const QString customer = ageingText(Side::Customer, 1);
        const QString supplier = ageingText(Side::Supplier, 1);
        QCOMPARE(customer, QStringLiteral("DEB0=-20 DEB30=45 PREDAT=12.5"));
        QCOMPARE(supplier, QStringLiteral("DEB30=60"));
        QCOMPARE(rowsWritten([] { rebuildAll(club(), kAgeingToday); }), 0);
        QCOMPARE(ageingText(Side::Customer, 1), customer);
        QCOMPARE(ageingText(Side::Supplier, 1), supplier);
        QCOMPARE(ageingText(Side::Customer, 2), QStringLiteral("zero"));
        // A row whose only fault is an empty TITULOS gets 0 there and nothing else.
        run("UPDATE CLIVALCOB SET TITULOS = NULL WHERE CODIGO = 2");
        QCOMPARE(rowsWritten([] { rebuildAll(club(), kAgeingToday); }), 1);
        QCOMPARE(ageingText(Side::Customer, 2), QStringLiteral("zero"));

        // The four open documents (the forecast's day count included) and the supplier's row,
        // whose document moves to the next bucket; the customer's buckets stay as they were.
        QCOMPARE(rowsWritten([] { rebuildAll(club(), kAgeingToday.addDays(1)); }), 5);
        QCOMPARE(ageingText(Side::Customer, 1), customer);
        QCOMPARE(ageingText(Side::Supplier, 1), QStringLiteral("DEB3060=60"));
    }

    // Generated documents, lines and cheques of both sides (documents without lines, lines with
    // NULL amounts, supplier numbers repeated under another issue date), stored with stale figures
    // (counts, open amounts, days, signed amounts, empty columns, documents open although paid and
    // the reverse) beside rows of no entity: every figure the set-based rebuild writes equals its
    // recomputation here, and a second run writes nothing.
    void rebuildEqualsRecomputation()
    {
        QRandomGenerator rnd(20261214);
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'A', 'A', 1), (2, 'B', 'B', 1), (3, 'C', 'C', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'A', 'A', 1), (2, 'B', 'B', 1)");
        ensureAgeingRow(club(), Side::Customer, 9);   // of no entity and no document
        run("UPDATE CLIVALCOB SET DEB30 = 5, PREDAT = NULL, TITULOS = NULL");
        struct Expected {
            Side side;
            int entity, docnro;
            QDate datemi;
            int nropag;
            Money4 open;
            QString totpag;
            int days;   // -1: kept as stored (a document already closed)
        };
        QList<Expected> docs;
        QMap<QPair<int, int>, std::array<Money4, 8>> rows;   // (side, entity): buckets and PREDAT
        const auto m = [](qint64 cents) { return Money4::fromDouble(double(cents) / 100); };
        for (Side side : {Side::Customer, Side::Supplier}) {
            const int s = int(side);
            for (int e : side == Side::Customer ? QList<int>{1, 2, 3, 9} : QList<int>{1, 2})
                rows[{s, e}] = {};
            for (int n = 0; n < 60; ++n) {
                const bool supplier = side == Side::Supplier;
                // Supplier numbers come in pairs told apart by their issue date.
                AgeingDoc d{side, 1 + int(rnd.bounded(5)), 10, supplier ? 1 + n / 2 : 1 + n, "D", 0, int(rnd.bounded(-250, 30)),
                      kAgeingToday.addDays(-300 - (supplier ? n % 2 : 0))};
                const char *sides[] = {"D", "C", "P"};
                d.debcre = sides[rnd.bounded(supplier ? 3 : 2)];
                const qint64 valdoc = rnd.bounded(100, 50000);
                d.valdoc = double(valdoc) / 100;
                put(d);
                const QString totpag = rnd.bounded(5) == 0 ? QStringLiteral("S") : QStringLiteral("N");
                run(QStringLiteral("UPDATE %1 SET TOTPAG = :T, NROPAG = :N, VALAPAGAR_N = :V, SVALAPAGAR_N = :SV, NRDIAS = :D WHERE %2 = :E "
                                   "AND DOCNRO = :NR AND DATEMI = :DE")
                        .arg(tables(side).documents, tables(side).entity),
                    {{":T", totpag}, {":N", rnd.bounded(3) == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(int(rnd.bounded(4)))},
                     {":V", double(rnd.bounded(0, 50000)) / 100}, {":SV", rnd.bounded(2) ? QVariant(QMetaType::fromType<double>()) : QVariant(1.5)},
                     {":D", rnd.bounded(3) == 0 ? QVariant(QMetaType::fromType<double>()) : QVariant(int(rnd.bounded(-9, 400)))},
                     {":E", d.entity}, {":NR", d.docnro}, {":DE", d.datemi}});
                Money4 paid;
                const int nlines = rnd.bounded(6) == 0 ? -1 : int(rnd.bounded(4));
                for (int l = 1; l <= qMax(nlines, 1) && nlines != 0; ++l) {
                    const qint64 valpag = nlines < 0 ? valdoc : rnd.bounded(0, valdoc / 2 + 1);
                    const qint64 valdesc = rnd.bounded(3) == 0 ? -1 : rnd.bounded(0, 300);
                    const bool noPayment = nlines > 0 && rnd.bounded(5) == 0;   // VALPAG NULL
                    line(d, l, noPayment ? QVariant() : QVariant(double(valpag) / 100), valdesc < 0 ? QVariant() : QVariant(double(valdesc) / 100));
                    paid += (noPayment ? Money4() : m(valpag)) + (valdesc < 0 ? Money4() : m(valdesc));
                }
                Expected x{side, d.entity, d.docnro, d.datemi, nlines < 0 ? 1 : nlines, m(valdoc) - paid, totpag, -1};
                if (totpag == QLatin1String("N")) {
                    x.days = -d.dueInDays;
                    if (x.open <= Money4())
                        x.totpag = QStringLiteral("S");
                }
                docs << x;
                auto &row = rows[{s, d.entity}];
                if (x.totpag == QLatin1String("N") && !isForecast(side, QString::fromLatin1(d.debcre)))
                    row[size_t(bucketOf(x.days))] += signedAmount(side, QString::fromLatin1(d.debcre), x.open);
            }
            for (int r = 1; r <= 12; ++r) {
                const char *forms[] = {"P", "L", "C"};
                const char *form = forms[rnd.bounded(3)];
                const int entity = 1 + int(rnd.bounded(6)), matures = int(rnd.bounded(-3, 4));
                const qint64 valtot = rnd.bounded(100, 9000);
                receipt(side, r, entity, form, matures, double(valtot) / 100);
                if (rows.contains({s, entity}) && form == QLatin1String("P") && matures >= 0)
                    rows[{s, entity}][7] += m(valtot);
            }
        }

        rebuildAll(club(), kAgeingToday);
        for (const Expected &x : docs) {
            QSqlQuery q = db::exec(club(),
                                   QStringLiteral("SELECT NROPAG, VALAPAGAR_N, TOTPAG, NRDIAS, SVALAPAGAR_N, DEBCRE FROM %1 WHERE %2 = :E "
                                                  "AND DOCNRO = :N AND DATEMI = :D")
                                       .arg(tables(x.side).documents, tables(x.side).entity),
                                   {{":E", x.entity}, {":N", x.docnro}, {":D", x.datemi}});
            QVERIFY(q.next());
            const QString what = QStringLiteral("side %1 document %2").arg(int(x.side)).arg(x.docnro);
            QVERIFY2(q.value(0).toInt() == x.nropag, qPrintable(what));
            QVERIFY2(Money4::fromDouble(q.value(1).toDouble()) == x.open, qPrintable(what));
            QVERIFY2(q.value(2).toString() == x.totpag, qPrintable(what));
            if (x.days != -1)
                QVERIFY2(q.value(3).toInt() == x.days, qPrintable(what));
            QVERIFY2(Money4::fromDouble(q.value(4).toDouble()) == signedAmount(x.side, q.value(5).toString(), x.open), qPrintable(what));
        }
        for (Side side : {Side::Customer, Side::Supplier}) {
            QSqlQuery q = db::exec(club(), QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT, "
                                                          "TITULOS FROM %1").arg(tables(side).ageing));
            int n = 0;
            while (q.next()) {
                ++n;
                const QPair<int, int> key{int(side), q.value(0).toInt()};
                QVERIFY2(rows.contains(key), qPrintable(QStringLiteral("row %1").arg(key.second)));
                for (int i = 0; i < 8; ++i)
                    QVERIFY2(!q.value(i + 1).isNull() && Money4::fromDouble(q.value(i + 1).toDouble()) == rows[key][size_t(i)],
                             qPrintable(QStringLiteral("side %1 row %2 column %3").arg(int(side)).arg(key.second).arg(i + 1)));
                QVERIFY(!q.value(9).isNull() && q.value(9).toDouble() == 0);
            }
            QCOMPARE(n, int(std::count_if(rows.keyBegin(), rows.keyEnd(), [side](const QPair<int, int> &k) { return k.first == int(side); })));
        }
        QCOMPARE(rowsWritten([] { rebuildAll(club(), kAgeingToday); }), 0);
    }

    // Increments: the row is created when missing, a NULL bucket counts as 0, every increment and
    // the settle store two decimals, and everything happens inside the caller's transaction.
    void increments()
    {
        addToAgeing(club(), Side::Customer, 4, 31, Money4::fromDouble(10.005));
        QCOMPARE(ageingText(Side::Customer, 4), QStringLiteral("DEB3060=10.01"));
        run("UPDATE CLIVALCOB SET DEB0 = NULL, PREDAT = NULL, TITULOS = NULL");
        addToAgeing(club(), Side::Customer, 4, -2, Money4::fromDouble(-7));
        QCOMPARE(ageingText(Side::Customer, 4), QStringLiteral("DEB0=-7 DEB3060=10.01 PREDAT=NULL TITULOS=NULL"));
        settleInAgeing(club(), Side::Customer, 4, 31, Money4::fromDouble(4));
        addPostDated(club(), Side::Customer, 4, Money4::fromDouble(4));
        QCOMPARE(ageingText(Side::Customer, 4), QStringLiteral("DEB0=-7 DEB3060=6.01 PREDAT=4"));
        addPostDated(club(), Side::Customer, 4, Money4::fromDouble(3), Money4::fromDouble(2));
        QCOMPARE(ageingText(Side::Customer, 4), QStringLiteral("DEB0=-7 DEB3060=6.01 PREDAT=7 TITULOS=2"));
        addPostDated(club(), Side::Supplier, 5, Money4::fromDouble(12.5));
        QCOMPARE(ageingText(Side::Supplier, 5), QStringLiteral("PREDAT=12.5"));
        settleInAgeing(club(), Side::Supplier, 6, 200, Money4::fromDouble(-8));
        QCOMPARE(ageingText(Side::Supplier, 6), QStringLiteral("DEB180=8"));
        {
            db::Transaction tx(club());
            addToAgeing(club(), Side::Supplier, 7, 0, Money4::fromDouble(1));
            rebuildSide(club(), Side::Supplier, kAgeingToday);
            tx.rollback();
        }
        QCOMPARE(ageingText(Side::Supplier, 7), QStringLiteral("none"));
        QCOMPARE(ageingText(Side::Supplier, 5), QStringLiteral("PREDAT=12.5"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_current_account_ageing, TstCurrentAccountAgeing)
#include "tst_current_account_ageing.moc"
