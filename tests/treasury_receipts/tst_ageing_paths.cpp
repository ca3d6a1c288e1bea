// The customer and supplier ageing rows on every path that changes the documents: after each step of a generated
// sequence the rows equal the full rebuild of the working date; two workstations on one customer
// never overwrite each other's figures nor deadlock; a deletion acts only on the receipt the user
// picked; days refreshed by the consultation and the letters carry the amounts with them; one rule
// for post-dated amounts; the payment count after a deletion.
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <memory>

#include "fixture.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/cheques_letters/collection_letters.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "treasury/advances/rules/conciliation.h"
#include "treasury/advances/rules/customer_advances.h"
#include "treasury/advances/rules/supplier_advances.h"
#include "treasury/advances/rules/supplier_conciliation.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace rfx;

namespace {

// Settlement types of the fixture.
constexpr int kCheque = 1, kCash = 2, kPostDated = 5;

CustomerReceipt receipt(int recibo, int cliente, int tipo, double valtot, const QDate &date, const QSqlDatabase &db = club())
{
    CustomerReceipts rs(db, date, true);
    CustomerReceipt r;
    r.recibo = recibo;
    r.datemi = date;
    r.cliente = cliente;
    const QString refused = rs.checkSettlementType(QString::number(tipo), &r.tipo);
    Q_ASSERT(refused.isEmpty());
    r.nrochq = QStringLiteral("CH%1").arg(recibo % 1000);
    r.datdocliq = date;
    // Post-dated cheques mature long after every date of the tests.
    r.datvencliq = tipo == kPostDated ? date.addDays(400) : date;
    r.valtot = Money8::fromDouble(valtot);
    r.banco = tipo == kCash ? 900 : 3;
    return r;
}

// Money a receipt brings beyond what it pays, left as an advance, the receipt dated `daysBack`
// days before the working date.
struct LeftAsAdvance {
    double value = 0;
    int daysBack = 0;
};

// Closes a receipt paying `amounts` of the documents named (the whole open amount when 0); a
// credit named (an advance's document) is netted: it comes first and lowers the money received.
void closeReceipt(int recibo, int cliente, int tipo, const QList<QPair<int, double>> &amounts, const QDate &date,
                  const QSqlDatabase &db = club(), bool reserve = true, const LeftAsAdvance &rest = {})
{
    const QDate dated = date.addDays(-rest.daysBack);
    Liquidacao l = CustomerReceipts::newSettlement(receipt(recibo, cliente, tipo, 0, dated, db));
    double total = 0;
    // First the value of the receipt: the sum of what it pays less what it nets.
    const QList<OpenDocument> open = readOpenDocuments(db, l.policy(), cliente);
    for (const auto &a : amounts)
        for (const OpenDocument &d : open)
            if (d.key.docnro == a.first)
                total += (d.debcre == QLatin1String("C") ? -1 : 1) * (a.second > 0 ? a.second : d.valapagar.toDouble());
    CustomerReceipt r = receipt(recibo, cliente, tipo, roundDecimals(total + rest.value, 2), dated, db);
    l = CustomerReceipts::newSettlement(r);
    for (const bool credits : {true, false})
        for (const auto &a : amounts)
            for (const OpenDocument &d : open)
                if (d.key.docnro == a.first && (d.debcre == QLatin1String("C")) == credits) {
                    const auto o = l.apply(d, a.second > 0 ? Money8::fromDouble(a.second) : Money8(l.openOf(d)), Money8());
                    if (!o.ok)
                        qFatal("%s", qPrintable(o.message));
                }
    if (reserve)
        SettlementNumbering(db, NumberSeries::Receipts).reserve(recibo, dated, dated.year());
    CustomerReceipts(db, date, true).close(r, l, rest.value > 0);
}

// Two suppliers for the generated sequences, their document types (invoice, credit note, the
// advance type 8), the year's supplier parameters, settlement types (cheque, transfer, post-dated
// cheque) and the payment movement type.
void setUpSuppliers()
{
    for (const char *t : {"FORNECEDORES", "FCDOCPARAM", "FRNCOBMAS", "FRNCOBDET", "FRNVALCOB", "FRNAVISOPAG", "GTSFRNPARGER", "FLIQDOCPARAM"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, CNDPGT) VALUES (1, 'MOAGEM SUL', 'MS', '501', 2), (2, 'OVOS NORTE', 'ON', '502', 2)");
    run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'C', 'S', 'N'), "
        "(2, 'Nota Credito', 'NC', 'D', 'S', 'N'), (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
    run("INSERT INTO GTSFRNPARGER (ANO, TIPOAVISO, LINHAS_AVISOPAG, DESCADIANT) VALUES ('2026', 'N', 0, 8)");
    run("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, TIPOPAG, TIPOMOV) VALUES (1, 'CH', 'Cheque', 'D', 'C', 'PAG'), "
        "(2, 'TR', 'Transfer.', 'D', 'T', 'PAG'), (3, 'CP', 'Cheque Pred.', 'D', 'P', 'PAG')");
    run("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES "
        "('PAG', 'Pagamentos', 'P', '0', 'PAG', 'N', NULL, 'N', 'N')");
}

RegisterDocument invoice(int cliente, int docnro, double valor, const QDate &datvenc)
{
    RegisterDocument d;
    d.side = Side::Customer;
    d.entity = cliente;
    d.tipdoc = 1;
    d.docnro = docnro;
    d.datemi = datvenc.addDays(-30);
    d.datvenc = datvenc;
    d.cndpgt = 2;
    d.valmer = d.valdoc = Money8::fromDouble(valor);
    return d;
}

// The ageing rows of one side (amounts not 0) and its documents as the accounts hold them.
QString state(Side side)
{
    const SideTables &t = tables(side);
    QStringList out;
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM %1 "
                                                  "ORDER BY CODIGO").arg(t.ageing));
    static const char *names[] = {"DEB0", "DEB30", "DEB3060", "DEB6090", "DEB90120", "DEB120180", "DEB180", "PREDAT"};
    while (q.next()) {
        QStringList cols;
        for (int i = 0; i < 8; ++i) {
            const double v = roundDecimals(q.value(i + 1).toDouble(), 2);
            if (v != 0)
                cols << QStringLiteral("%1=%2").arg(QLatin1String(names[i])).arg(v);
        }
        if (!cols.isEmpty())
            out << QStringLiteral("%1: %2").arg(q.value(0).toInt()).arg(cols.join(QLatin1Char(' ')));
    }
    QSqlQuery d = db::exec(club(), QStringLiteral("SELECT %1, TIPDOC, DOCNRO, TOTPAG, NROPAG, VALAPAGAR_N FROM %2 ORDER BY %1, TIPDOC, DOCNRO, DATEMI")
                                       .arg(t.entity, t.documents));
    while (d.next())
        out << QStringLiteral("doc %1/%2/%3 %4 n=%5 open=%6")
                   .arg(d.value(0).toInt())
                   .arg(d.value(1).toInt())
                   .arg(d.value(2).toInt())
                   .arg(d.value(3).toString().trimmed())
                   .arg(d.value(4).toInt())
                   .arg(roundDecimals(d.value(5).toDouble(), 2));
    return out.join(QLatin1Char('\n'));
}

// The rows of both sides as written (their days brought to `date` by the move the consultation
// makes) and what the full rebuild writes for that date; nothing of either is kept.
QPair<QString, QString> writtenAndRebuilt(const QDate &date)
{
    db::Transaction tx(club());
    QString written, rebuilt;
    for (Side side : {Side::Customer, Side::Supplier}) {
        refreshDaysOverdue(club(), side, 0, date);
        written += state(side) + QLatin1Char('\n');
    }
    rebuildAll(club(), date);
    for (Side side : {Side::Customer, Side::Supplier})
        rebuilt += state(side) + QLatin1Char('\n');
    tx.rollback();
    return {written, rebuilt};
}

// The lines of `written` and `rebuilt` that differ, side by side.
QString differences(const QString &written, const QString &rebuilt)
{
    const QStringList w = written.split(QLatin1Char('\n')), r = rebuilt.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < std::max(w.size(), r.size()); ++i) {
        const QString a = w.value(i), b = r.value(i);
        if (a != b)
            out << QStringLiteral("written: %1 / rebuilt: %2").arg(a, b);
    }
    return out.join(QLatin1Char('\n'));
}

#define AGEING_MATCHES_REBUILD(date, step)                                                                               \
    do {                                                                                                                 \
        const auto wr = writtenAndRebuilt(date);                                                                         \
        QVERIFY2(wr.first == wr.second, qPrintable(QStringLiteral("%1\n%2").arg(step, differences(wr.first, wr.second)))); \
    } while (0)

// Every advance's free amount is what its document has open, recomputed from the document's lines
// (0 once settled), and the advance is marked used exactly while a settlement line touches its
// document or carries its number. The advances that differ, described.
QStringList advancesOffTheirDocuments()
{
    QStringList out;
    for (Side side : {Side::Customer, Side::Supplier}) {
        const SideTables &t = tables(side);
        const bool customer = side == Side::Customer;
        const QString number = customer ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
        const QString lineNumber = customer ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
        QString match = QStringLiteral("L.%1 = M.%1 AND L.TIPDOC = M.TIPDOC AND L.DOCNRO = M.DOCNRO").arg(t.entity);
        if (!customer)
            match += QStringLiteral(" AND L.DATEMI = M.DATEMI");
        QSqlQuery q = db::exec(club(),
                               QStringLiteral("SELECT A.%1, A.VALPAG, A.CONCILIADO, M.VALDOC, M.TOTPAG, (SELECT SUM(COALESCE(L.VALPAG, 0) + "
                                              "COALESCE(L.VALDESC, 0)) FROM %2 L WHERE %3), (SELECT COUNT(*) FROM %2 L WHERE (%3) OR "
                                              "(L.%4 = A.%4 AND L.%5 = A.%1)) FROM %6 A JOIN %7 M ON M.%4 = A.%4 AND M.DOCNRO = A.%1 AND "
                                              "M.DATEMI = A.DATEMI AND M.TIPDOC = :WTIPO WHERE A.%8 = 'A' ORDER BY A.%1")
                                   .arg(number, t.lines, match, t.entity, lineNumber, t.receipts, t.documents,
                                        customer ? QStringLiteral("TIPOREC") : QStringLiteral("TIPOAVISO")),
                               {{":WTIPO", customer ? 9 : 8}});
        while (q.next()) {
            const double open = q.value(4).toString().trimmed() == QLatin1String("S") ? 0 : roundDecimals(q.value(3).toDouble() - q.value(5).toDouble(), 2);
            const QString used = q.value(6).toInt() > 0 ? QStringLiteral("S") : QStringLiteral("N");
            if (roundDecimals(q.value(1).toDouble(), 2) != open || q.value(2).toString().trimmed() != used)
                out << QStringLiteral("advance %1: free %2 used %3, its document open %4 used %5")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toDouble())
                           .arg(q.value(2).toString(), QString::number(open), used);
        }
    }
    return out;
}

// The documents of both sides (`open`: the open ones) by key, with their stored days overdue and
// their due dates.
QMap<QString, QPair<QVariant, QDate>> documentDays(bool open)
{
    QMap<QString, QPair<QVariant, QDate>> out;
    for (Side side : {Side::Customer, Side::Supplier}) {
        const SideTables &t = tables(side);
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT %1, TIPDOC, DOCNRO, DATEMI, NRDIAS, DATVENC FROM %2 WHERE TOTPAG = 'N' OR :WALL = 1").arg(t.entity, t.documents),
                               {{":WALL", open ? 0 : 1}});
        while (q.next())
            out.insert(QStringLiteral("%1 %2/%3/%4 of %5")
                           .arg(side == Side::Customer ? QStringLiteral("customer") : QStringLiteral("supplier"))
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toInt())
                           .arg(q.value(2).toInt())
                           .arg(q.value(3).toDate().toString(Qt::ISODate)),
                       {q.value(4), q.value(5).toDate()});
    }
    return out;
}

// The documents an operation on `date` wrote (open now, not there before it) whose days overdue are
// not those of `date`: whatever writes a document ages it at its own working date, as the rebuild
// would (a refresh of the days would hide it).
QStringList newDocumentsNotAgedAt(const QMap<QString, QPair<QVariant, QDate>> &before, const QDate &date)
{
    QStringList out;
    const auto now = documentDays(true);
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!before.contains(it.key()) && (it->first.isNull() || it->first.toInt() != daysOverdue(it->second, date)))
            out << QStringLiteral("%1: %2 days, due %3").arg(it.key(), it->first.toString(), it->second.toString(Qt::ISODate));
    return out;
}

double bucket(int cliente, const char *column)
{
    return val(QStringLiteral("SELECT COALESCE(%1, 0) FROM CLIVALCOB WHERE CODIGO = :C").arg(QLatin1String(column)), {{":C", cliente}}).toDouble();
}

} // namespace

class TstAgeingPaths : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init() { setUp(); }

    // A receipt settling half of a document while another workstation deletes another document
    // of the customer: the deletion touches only its own document, so the payment stays (the
    // document was shown whole again and paid a second time). SQLite runs writers one at a time.
    void deletionBesideAReceipt()
    {
        CurrentAccountRegister reg(club(), Side::Customer, kToday);
        QVERIFY(reg.insert(invoice(1, 10, 99.23, kToday)).ok());
        QVERIFY(reg.insert(invoice(1, 11, 40, kToday.addDays(-3))).ok());
        StoredDocument other;
        for (const StoredDocument &s : reg.openDocuments(1))
            if (s.doc.docnro == 11)
                other = s;

        const test::OtherConnection w2(QStringLiteral("W2"));
        SettlementNumbering(w2, NumberSeries::Receipts).reserve(20260001, kToday, kYear);
        db::Transaction tx(w2);
        closeReceipt(20260001, 1, kCheque, {{10, 49.62}}, kToday, w2, false);

        RegisterResult result;
        test::Beside deleter(QStringLiteral("W1"), [&](test::Workstation &w) {
            result = CurrentAccountRegister(w.conn, Side::Customer, kToday).remove(other);
        });
        // The deletion waits for the receipt's locks (PostgreSQL) or the file (SQLite).
        test::untilAnotherWaits(w2);
        tx.commit();
        const QStringList errors = deleter.finish();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
        QVERIFY(result.ok());
        QCOMPARE(open(10), 49.61);
        QCOMPARE(count("CLICOBMAS", "DOCNRO = 11"), 0);
        QCOMPARE(bucket(1, "DEB0"), 49.61);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the race"));
    }

    // Receipts deleted on one workstation while another takes receipts of the same customer,
    // paying its documents in descending order, both posting to the same bank: every operation
    // finishes (no deadlock, nothing refused) and the row equals the rebuild.
    void deletionsWhileReceiptsAreTaken()
    {
        for (int d = 100; d < 160; ++d)
            addDocument(1, 1, d, 10, kToday.addDays(d % 7 - 3), 0, 2);
        rebuildAll(club(), kToday);
        // Receipts already closed, each of two documents, for the deleting workstation.
        for (int i = 0; i < 12; ++i)
            closeReceipt(20260001 + i, 1, kCheque, {{100 + 2 * i, 0}, {101 + 2 * i, 0}}, kToday);

        std::atomic<int> done{0};
        const test::AtOnce both = test::atOnce(2, QStringLiteral("CLERK"), [&](test::Workstation &w) {
            const bool deleting = w.n == 1;
            for (int i = 0; i < 12; ++i) {
                w.attempt([&] {
                    if (deleting) {
                        ReceiptDeletion del(w.conn, kToday, true);
                        const QStringList m = del.remove(*del.find(20260001 + i));
                        if (!m.isEmpty()) {
                            w.errors << m;
                            return;
                        }
                    } else {
                        const int a = 159 - 2 * i, b = 158 - 2 * i;
                        closeReceipt(20260101 + i, 1, kCheque, {{a, 0}, {b, 0}}, kToday, w.conn);
                    }
                    ++done;
                });
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join(QLatin1Char('\n'))));
        QCOMPARE(done.load(), 24);
        QCOMPARE(count("CLICOBREC"), 12);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after both workstations"));
    }

    // Workstation 1 lists receipt 20260002; workstation 2 deletes it; workstation 3 closes a new
    // receipt that is given the freed number; workstation 1 confirms: refused, the new receipt and
    // its bank movement stay.
    void deletionActsOnThePickedReceiptOnly()
    {
        addDocument(1, 1, 1, 30, kToday, 0, 2);
        addDocument(2, 1, 2, 50, kToday, 0, 2);
        addDocument(2, 1, 3, 70, kToday, 0, 2);
        rebuildAll(club(), kToday);
        closeReceipt(20260001, 1, kCheque, {{1, 0}}, kToday);
        closeReceipt(20260002, 2, kCheque, {{2, 0}}, kToday);
        const DeletableReceipt picked = *ReceiptDeletion(club(), kToday, true).find(20260002);
        {
            const test::OtherConnection w2(QStringLiteral("W2"));
            ReceiptDeletion del(w2, kToday, true);
            QCOMPARE(del.remove(*del.find(20260002)), QStringList());
            QCOMPARE(SettlementNumbering(w2, NumberSeries::Receipts).propose(kYear), 20260002);
            closeReceipt(20260002, 2, kCheque, {{3, 0}}, kToday, w2);
        }
        const int movements = count("TESMOVIM");
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(picked), QStringList{ReceiptDeletion::changedMessage(20260002)});
        QCOMPARE(count("CLICOBREC", "RECIBO = 20260002 AND VALTOT = 70"), 1);
        QCOMPARE(paid(3), QStringLiteral("S"));
        QCOMPARE(count("TESMOVIM"), movements);
        // The row as listed now is deleted.
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260002)), QStringList());
        QCOMPARE(paid(3), QStringLiteral("N"));
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the deletions"));
    }

    // A 100,00 document entered 20 days overdue, its days refreshed 20 days later by the
    // consultation or by the collection letters, then paid in full: every bucket back at 0.
    void refreshedDaysCarryTheAmount_data()
    {
        QTest::addColumn<bool>("letters");
        QTest::newRow("consultation") << false;
        QTest::newRow("collection letters") << true;
    }
    void refreshedDaysCarryTheAmount()
    {
        QFETCH(bool, letters);
        const QDate entered = kToday.addDays(-20);
        QVERIFY(CurrentAccountRegister(club(), Side::Customer, entered).insert(invoice(1, 5, 100, entered.addDays(-20))).ok());
        QCOMPARE(bucket(1, "DEB30"), 100.0);
        if (letters) {
            LetterRequest req;
            req.cliente = 1;
            req.carta = QStringLiteral("01");
            req.data = kToday;
            CollectionLetters::build(club(), QStringLiteral("ANA"), req, kToday);
        } else {
            ConsultRange range;
            range.entity = 1;
            range.first = QDate(2000, 1, 1);
            range.last = QDate(2100, 1, 1);
            QVERIFY(Consultation::run(club(), Side::Customer, range, kToday).complete());
        }
        QCOMPARE(bucket(1, "DEB30"), 0.0);
        QCOMPARE(bucket(1, "DEB3060"), 100.0);
        closeReceipt(20260001, 1, kCash, {{5, 0}}, kToday);
        for (const char *c : {"DEB0", "DEB30", "DEB3060", "DEB6090", "PREDAT"})
            QCOMPARE(bucket(1, c), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the payment"));
    }

    // One rule for post-dated amounts: PREDAT holds the receipts paid by post-dated cheque not yet
    // matured; a document's own post-dated flag moves nothing, on any path.
    void postDatedAmounts()
    {
        addDocument(1, 1, 1, 100, kToday, 0, 2);
        addDocument(1, 1, 2, 60, kToday, 0, 2);
        addDocument(1, 1, 3, 80, kToday, 0, 2);
        run("UPDATE CLICOBMAS SET PREDAT = 'S' WHERE DOCNRO IN (1, 3)");
        rebuildAll(club(), kToday);
        // A flagged document paid by an ordinary cheque.
        closeReceipt(20260001, 1, kCheque, {{1, 0}}, kToday);
        QCOMPARE(bucket(1, "PREDAT"), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("flagged paid by cheque"));
        // A receipt deleted while a flagged document is open.
        closeReceipt(20260002, 1, kCheque, {{2, 0}}, kToday);
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260002)), QStringList());
        QCOMPARE(bucket(1, "PREDAT"), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("receipt deleted"));
        // Paid by post-dated cheque: the receipt's total, until its deletion.
        closeReceipt(20260003, 1, kPostDated, {{3, 50}, {2, 0}}, kToday);
        QCOMPARE(bucket(1, "PREDAT"), 110.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("post-dated cheque"));
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260003)), QStringList());
        QCOMPARE(bucket(1, "PREDAT"), 0.0);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("post-dated cheque deleted"));
    }

    // Deleting the first of two receipts on one document leaves the count of its payments, and
    // the next payment numbers its line after the highest one.
    void paymentCountAfterADeletion()
    {
        addDocument(1, 1, 1, 100, kToday, 0, 2);
        rebuildAll(club(), kToday);
        closeReceipt(20260001, 1, kCash, {{1, 40}}, kToday);
        closeReceipt(20260002, 1, kCash, {{1, 30}}, kToday);
        QCOMPARE(nropag(1), 2);
        QCOMPARE(ReceiptDeletion(club(), kToday, true).remove(*ReceiptDeletion(club(), kToday, true).find(20260001)), QStringList());
        QCOMPARE(nropag(1), 1);
        QCOMPARE(open(1), 70.0);
        closeReceipt(20260003, 1, kCash, {{1, 0}}, kToday);
        QCOMPARE(nropag(1), 2);
        QCOMPARE(paid(1), QStringLiteral("S"));
        QCOMPARE(val("SELECT MAX(DETAIL) FROM CLICOBDET WHERE DOCNRO = 1").toInt(), 3);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the third payment"));
    }

    // On 14/12 a receipt dated 12/12 pays a document of 40,00 with 50,00: the 10,00 left as an
    // advance is two days overdue at once, in the row as in the rebuild (not in the bucket of
    // documents not yet due until the next rebuild).
    void advanceOfABackDatedReceipt()
    {
        addDocument(2, 1, 1, 200, kToday.addDays(17), 0, 2);
        addDocument(2, 1, 2, 40, kToday.addDays(-4), 0, 2);
        addDocument(2, 2, 3, 30, kToday.addDays(-13), 0, 2);
        rebuildAll(club(), kToday);
        QCOMPARE(bucket(2, "DEB30"), 10.0);
        closeReceipt(20260001, 2, kCash, {{2, 0}}, kToday, club(), true, {10, 2});
        QCOMPARE(bucket(2, "DEB0"), 200.0);
        QCOMPARE(bucket(2, "DEB30"), -40.0);
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE TIPDOC = 9 AND VALAPAGAR_N = 10").toInt(), 2);
        AGEING_MATCHES_REBUILD(kToday, QStringLiteral("after the receipt"));
    }

    // A generated sequence (fixed seed) of customer and supplier register inserts, changes and
    // deletions, receipts by cash, cheque and post-dated cheque (whole and partial payments),
    // receipt deletions, consultations of both sides and letters over two customers and two
    // suppliers, with the working date moving on: after every step the rows equal the full
    // rebuild of that date.
    void generatedSequenceMatchesRebuild()
    {
        setUpSuppliers();
        QRandomGenerator rng(20261214);
        QDate date = kToday.addDays(-120);
        int docnro = 1000, recibo = 20260001;
        for (int step = 0; step < 200; ++step) {
            const int entity = 1 + int(rng.bounded(2));
            const Side side = rng.bounded(3) == 0 ? Side::Supplier : Side::Customer;
            CurrentAccountRegister reg(club(), side, date);
            const QList<StoredDocument> unsettled = reg.openDocuments(entity);
            QString what;
            switch (rng.bounded(9)) {
            case 0:
            case 1: {
                const double v = roundDecimals(1 + rng.bounded(50000) / 100.0, 2);
                RegisterDocument d = invoice(entity, ++docnro, v, date.addDays(int(rng.bounded(120)) - 80));
                d.side = side;
                if (side == Side::Supplier)
                    d.tipdoc = 1 + int(rng.bounded(2));
                what = QStringLiteral("insert %1").arg(v);
                QVERIFY(reg.insert(d).ok());
                break;
            }
            case 2:
                if (!unsettled.isEmpty()) {
                    const StoredDocument s = unsettled[int(rng.bounded(unsettled.size()))];
                    RegisterDocument c = s.doc;
                    c.valmer = c.valdoc = Money8::fromDouble(roundDecimals(1 + rng.bounded(30000) / 100.0, 2));
                    c.datvenc = c.datvenc.addDays(int(rng.bounded(61)) - 30);
                    if (c.datvenc < c.datemi)
                        c.datvenc = c.datemi;
                    what = QStringLiteral("alter %1").arg(s.doc.docnro);
                    QVERIFY(reg.alter(s, c).ok());
                }
                break;
            case 3:
                if (!unsettled.isEmpty()) {
                    const StoredDocument s = unsettled[int(rng.bounded(unsettled.size()))];
                    what = QStringLiteral("delete %1").arg(s.doc.docnro);
                    QVERIFY(reg.remove(s).ok());
                }
                break;
            case 4:
            case 5: {
                Liquidacao probe = CustomerReceipts::newSettlement(receipt(0, entity, kCash, 0, date));
                const QList<OpenDocument> open = readOpenDocuments(club(), probe.policy(), entity);
                if (open.isEmpty())
                    break;
                QList<QPair<int, double>> pay;
                for (const OpenDocument &d : open)
                    if (d.key.tipdoc == 1 && rng.bounded(3) == 0)
                        pay.append({d.key.docnro, rng.bounded(2) ? 0.0 : roundDecimals(std::max(0.01, d.valapagar.toDouble() / 2), 2)});
                if (pay.isEmpty())
                    pay.append({open.first().key.docnro, 0.0});
                const int tipo = QList<int>{kCash, kCheque, kPostDated}[int(rng.bounded(3))];
                what = QStringLiteral("receipt %1 of %2 documents by %3").arg(recibo).arg(pay.size()).arg(tipo);
                closeReceipt(recibo++, entity, tipo, pay, date);
                break;
            }
            case 6: {
                const QList<DeletableReceipt> listed = ReceiptDeletion(club(), date, true).list();
                if (!listed.isEmpty()) {
                    const DeletableReceipt r = listed[int(rng.bounded(listed.size()))];
                    what = QStringLiteral("delete receipt %1").arg(r.recibo);
                    QCOMPARE(ReceiptDeletion(club(), date, true).remove(r), QStringList());
                }
                break;
            }
            case 7: {
                ConsultRange range;
                range.entity = entity;
                range.first = QDate(2000, 1, 1);
                range.last = QDate(2100, 1, 1);
                what = QStringLiteral("consultation");
                Consultation::run(club(), side, range, date);
                break;
            }
            case 8: {
                LetterRequest req;
                req.cliente = rng.bounded(2) ? entity : 0;
                req.carta = QStringLiteral("01");
                req.data = date;
                what = QStringLiteral("letters");
                CollectionLetters::build(club(), QStringLiteral("ANA"), req, date);
                break;
            }
            }
            AGEING_MATCHES_REBUILD(date, QStringLiteral("step %1 on %2: %3").arg(step).arg(date.toString(Qt::ISODate), what));
            // The office moves on: some days later, the next day or the same day.
            date = date.addDays(QList<int>{0, 0, 1, 7, 23}[int(rng.bounded(5))]);
            if (date > kToday)
                date = kToday;
        }
    }
    // A generated sequence (fixed seed) over the same parties of what settles documents besides the
    // receipts: supplier advices by cheque, transfer and post-dated cheque (whole and partial
    // payments, some with IRS withheld, some netting an advance's document) and their deletion,
    // customer advance receipts and supplier advance advices, their conciliation against open
    // documents, its undo and the advances' deletion, between register inserts (some posted as
    // sales invoices), receipts (some netting an advance's document), register changes and
    // deletions of every kind of document and consultations: after every step the rows equal the
    // full rebuild, every advance's free amount is what its document has open, and a change the
    // register refuses leaves everything as it was.
    void generatedAdvicesAndAdvancesMatchRebuild()
    {
        setUpSuppliers();
        run("UPDATE GTSPARGER SET DESCFACTURA = 1");
        run("DELETE FROM FACMOVIM");
        const QStringList everyTable = {"CLICOBMAS", "CLICOBDET", "CLICOBREC", "CLIVALCOB", "FRNCOBMAS", "FRNCOBDET", "FRNAVISOPAG", "FRNVALCOB"};
        QRandomGenerator rng(20261215);
        QDate date = kToday.addDays(-120);
        int docnro = 1000, recibo = 20260001, avisopag = 20260001;
        // Receipts and advices are dated in the order of their numbers: one dated back goes no
        // further back than the last one of its series.
        QDate receiptsUpTo = date, advicesUpTo = date;
        const auto back = [&](const QDate &upTo) { return std::max(upTo, date.addDays(-int(rng.bounded(4)))); };
        for (int step = 0; step < 240; ++step) {
            const int entity = 1 + int(rng.bounded(2));
            const Side side = rng.bounded(2) == 0 ? Side::Supplier : Side::Customer;
            const auto documentsBefore = documentDays(false);
            QString what;
            switch (rng.bounded(14)) {
            case 0:
            case 1: {
                const double v = roundDecimals(1 + rng.bounded(50000) / 100.0, 2);
                RegisterDocument d = invoice(entity, ++docnro, v, date.addDays(int(rng.bounded(120)) - 80));
                d.side = side;
                what = QStringLiteral("insert %1").arg(v);
                QVERIFY(CurrentAccountRegister(club(), side, date).insert(d).ok());
                // Some customer invoices are a sales document's.
                if (side == Side::Customer && rng.bounded(2)) {
                    run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CLINRO) VALUES ('1', 1, :N, :C)", {{":N", docnro}, {":C", entity}});
                    what += QStringLiteral(" posted by a sales invoice");
                }
                break;
            }
            case 2: {
                Liquidacao probe = CustomerReceipts::newSettlement(receipt(0, entity, kCash, 0, date));
                const QList<OpenDocument> open = readOpenDocuments(club(), probe.policy(), entity);
                QList<QPair<int, double>> pay;
                double paying = 0;
                QList<OpenDocument> advances;
                for (const OpenDocument &d : open) {
                    if (d.key.tipdoc == 9)
                        advances << d;
                    if (d.key.tipdoc == 1 && rng.bounded(2) == 0) {
                        const double v = rng.bounded(2) ? 0.0 : roundDecimals(std::max(0.01, d.valapagar.toDouble() / 2), 2);
                        pay.append({d.key.docnro, v});
                        paying += v > 0 ? v : d.valapagar.toDouble();
                    }
                }
                if (pay.isEmpty())
                    break;
                what = QStringLiteral("receipt %1 of %2 documents").arg(recibo).arg(pay.size());
                // Some net an advance's document, wholly or in part, never above what they pay.
                if (!advances.isEmpty() && paying >= 0.04 && rng.bounded(2)) {
                    const OpenDocument a = advances[int(rng.bounded(advances.size()))];
                    const double net = roundDecimals(std::min(a.valapagar.toDouble(), paying / 2), 2);
                    pay.append({a.key.docnro, net >= a.valapagar.toDouble() ? 0.0 : net});
                    what += QStringLiteral(" netting %1 of advance %2").arg(net).arg(a.key.docnro);
                }
                const int tipo = QList<int>{kCash, kCheque, kPostDated}[int(rng.bounded(3))];
                what += QStringLiteral(" by %1").arg(tipo);
                // Some bring more than they pay, left as an advance, some dated a few days back.
                LeftAsAdvance rest;
                if (rng.bounded(3) == 0) {
                    rest.value = roundDecimals(1 + rng.bounded(10000) / 100.0, 2);
                    rest.daysBack = int(back(receiptsUpTo).daysTo(date));
                    what += QStringLiteral(" leaving %1 as an advance, dated %2 days back").arg(rest.value).arg(rest.daysBack);
                }
                closeReceipt(recibo++, entity, tipo, pay, date, club(), true, rest);
                receiptsUpTo = date.addDays(-rest.daysBack);
                break;
            }
            case 3:
            case 12: {
                // An advice paying some of the supplier's invoices, whole or half.
                Liquidacao liq(Advices::policy(Advices::readParameters(club(), QStringLiteral("2026"))));
                liq.begin();
                const int tipo = 1 + int(rng.bounded(3));
                AdviceHeader h;
                h.avisopag = avisopag;
                h.datemi = date;
                h.fornecedor = entity;
                h.tipo = *readSupplierSettlementType(club(), tipo);
                h.nrochq = QStringLiteral("AV%1").arg(avisopag % 1000);
                h.liqdocdat = date;
                h.datvencliq = tipo == 3 ? date.addDays(400) : date;
                h.banco = 3;
                int lines = 0;
                double total = 0;
                QList<OpenDocument> advances;
                for (const OpenDocument &d : readOpenDocuments(club(), liq.policy(), entity)) {
                    if (d.key.tipdoc == 8)
                        advances << d;
                    if (d.key.tipdoc == 1 && rng.bounded(2) == 0) {
                        const double full = liq.proposedPayment(d, date).toDouble();
                        const double v = rng.bounded(2) ? full : roundDecimals(std::max(0.01, full / 2), 2);
                        QVERIFY(liq.apply(d, Money8::fromDouble(v), Money8()).ok);
                        total += v;
                        ++lines;
                    }
                }
                if (!lines)
                    break;
                what = QStringLiteral("advice %1 of %2 documents by %3").arg(avisopag).arg(lines).arg(h.tipo.tipopag);
                // Some net an advance's document, wholly or in part, never above what they pay.
                if (!advances.isEmpty() && total >= 0.04 && rng.bounded(2)) {
                    const OpenDocument a = advances[int(rng.bounded(advances.size()))];
                    const double net = roundDecimals(std::min(a.valapagar.toDouble(), total / 2), 2);
                    QVERIFY(liq.apply(a, Money8::fromDouble(net), Money8()).ok);
                    total = roundDecimals(total - net, 2);
                    what += QStringLiteral(" netting %1 of advance %2").arg(net).arg(a.key.docnro);
                }
                // Some with IRS withheld.
                h.irs = Money8::fromDouble(rng.bounded(3) == 0 ? roundDecimals(total / 4, 2) : 0);
                SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag++, date, kYear);
                Advices(club(), date).close(h, liq, true);
                advicesUpTo = date;
                break;
            }
            case 4: {
                QList<AdviceListRow> listed;
                for (const AdviceListRow &r : AdviceDeletion::list(club()))
                    if (!r.unfinished)
                        listed << r;
                if (listed.isEmpty())
                    break;
                const AdviceListRow r = listed[int(rng.bounded(listed.size()))];
                what = QStringLiteral("delete advice %1").arg(r.avisopag);
                const AdviceDeletionResult res = AdviceDeletion(club(), date).remove(r);
                QVERIFY2(res.deleted, qPrintable(res.messages.join(QLatin1Char('\n'))));
                break;
            }
            case 5: {
                const double v = roundDecimals(1 + rng.bounded(40000) / 100.0, 2);
                // Some dated a few days before the working date.
                const QDate dated = back(side == Side::Customer ? receiptsUpTo : advicesUpTo);
                (side == Side::Customer ? receiptsUpTo : advicesUpTo) = dated;
                if (side == Side::Customer) {
                    CustomerAdvances as(club(), date, true);
                    CustomerAdvance a;
                    a.receipt = receipt(recibo, entity, kCash, v, dated);
                    what = QStringLiteral("customer advance %1 of %2 dated %3").arg(recibo).arg(v).arg(dated.toString(Qt::ISODate));
                    SettlementNumbering(club(), NumberSeries::Receipts).reserve(recibo++, date, kYear);
                    as.save(a);
                } else {
                    SupplierAdvances as(club(), date, true);
                    SupplierAdvance a;
                    a.avisopag = avisopag;
                    a.datemi = dated;
                    a.fornecedor = entity;
                    QVERIFY(as.checkSettlementType(QStringLiteral("1"), &a.tipo).isEmpty());
                    a.nrochq = QStringLiteral("AD%1").arg(avisopag % 1000);
                    a.liqdocdat = a.datvencliq = dated;
                    a.valtot = Money8::fromDouble(v);
                    a.banco = 3;
                    what = QStringLiteral("supplier advance %1 of %2 dated %3").arg(avisopag).arg(v).arg(dated.toString(Qt::ISODate));
                    SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag++, date, kYear);
                    as.save(a);
                }
                break;
            }
            case 6:
            case 7: {
                // Conciliation lines of a free advance against the open debits, whole or half.
                std::unique_ptr<Conciliation> c;
                if (side == Side::Customer)
                    c = std::make_unique<CustomerConciliation>(club(), date);
                else
                    c = std::make_unique<SupplierConciliation>(club(), date);
                QVERIFY(c->readParameters(kYear).isEmpty());
                const QList<FreeAdvance> free = c->freeAdvances(entity);
                if (free.isEmpty())
                    break;
                const FreeAdvance a = free[int(rng.bounded(free.size()))];
                QVERIFY(c->choose(entity, QString::number(a.number)).isEmpty());
                int lines = 0;
                for (int tries = 0; tries < 3 && c->free().toDouble() > 0; ++tries) {
                    QList<OpenDocument> debits;
                    for (const OpenDocument &d : c->documents())
                        if (d.key.tipdoc == 1)
                            debits << d;
                    if (debits.isEmpty())
                        break;
                    const OpenDocument d = debits[int(rng.bounded(debits.size()))];
                    const double full = std::min(c->proposedPayment(d).toDouble(), c->free().toDouble());
                    if (full <= 0)
                        break;
                    const double v = rng.bounded(2) ? full : roundDecimals(std::max(0.01, full / 2), 2);
                    const Conciliation::LineResult r = c->accept(d, Money8::fromDouble(v), Money8());
                    QVERIFY2(r.ok, qPrintable(r.message));
                    ++lines;
                }
                if (!lines)
                    break;
                if (side == Side::Supplier)
                    QVERIFY(static_cast<SupplierConciliation *>(c.get())->close(rng.bounded(2) ? quotientOf(c->used(), 4, Rounding::cents()) : Money8()).isEmpty());
                what = QStringLiteral("conciliation of %1 with %2 lines").arg(a.number).arg(lines);
                break;
            }
            case 8: {
                std::unique_ptr<Conciliation> c;
                if (side == Side::Customer)
                    c = std::make_unique<CustomerConciliation>(club(), date);
                else
                    c = std::make_unique<SupplierConciliation>(club(), date);
                QVERIFY(c->readParameters(kYear).isEmpty());
                const SideTables &t = tables(side);
                const QString sql = side == Side::Customer
                                        ? QStringLiteral("SELECT RECIBO FROM %1 WHERE CLIENTE = :E AND TIPOREC = 'A' AND CONCILIADO = 'S'")
                                        : QStringLiteral("SELECT AVISOPAG FROM %1 WHERE FORNECEDOR = :E AND TIPOAVISO = 'A' AND CONCILIADO = 'S'");
                QList<int> conciliated;
                QSqlQuery q = db::exec(club(), sql.arg(t.receipts), {{":E", entity}});
                while (q.next())
                    conciliated << q.value(0).toInt();
                if (conciliated.isEmpty())
                    break;
                const int n = conciliated[int(rng.bounded(conciliated.size()))];
                QVERIFY(c->choose(entity, QString::number(n)).isEmpty());
                what = QStringLiteral("undo the conciliation of %1").arg(n);
                QCOMPARE(c->undo(), QString());
                break;
            }
            case 9: {
                if (side == Side::Customer) {
                    const QList<DeletableReceipt> listed = ReceiptDeletion(club(), date, true).list(true);
                    if (listed.isEmpty())
                        break;
                    const DeletableReceipt r = listed[int(rng.bounded(listed.size()))];
                    what = QStringLiteral("delete customer advance %1").arg(r.recibo);
                    QCOMPARE(ReceiptDeletion(club(), date, true).remove(r, true), QStringList());
                } else {
                    QList<AdviceListRow> listed;
                    for (const AdviceListRow &r : AdviceDeletion::list(club(), true))
                        if (!r.unfinished)
                            listed << r;
                    if (listed.isEmpty())
                        break;
                    const AdviceListRow r = listed[int(rng.bounded(listed.size()))];
                    what = QStringLiteral("delete supplier advance %1").arg(r.avisopag);
                    const AdviceDeletionResult res = AdviceDeletion(club(), date).remove(r, true);
                    if (!res.deleted)
                        what += QStringLiteral(" refused: ") + res.messages.join(QLatin1Char(' '));
                }
                break;
            }
            case 10: {
                const QList<DeletableReceipt> listed = ReceiptDeletion(club(), date, true).list();
                if (listed.isEmpty())
                    break;
                const DeletableReceipt r = listed[int(rng.bounded(listed.size()))];
                what = QStringLiteral("delete receipt %1").arg(r.recibo);
                QCOMPARE(ReceiptDeletion(club(), date, true).remove(r), QStringList());
                break;
            }
            case 11: {
                ConsultRange range;
                range.entity = entity;
                range.first = QDate(2000, 1, 1);
                range.last = QDate(2100, 1, 1);
                what = QStringLiteral("consultation");
                Consultation::run(club(), side, range, date);
                break;
            }
            case 13: {
                // The register on any unsettled document: an invoice entered here, one a sales
                // invoice posted, an advance's document. A change of value or a deletion of what
                // another operation made is refused and changes nothing; a new due date is not.
                CurrentAccountRegister reg(club(), side, date);
                const QList<StoredDocument> unsettled = reg.openDocuments(entity);
                if (unsettled.isEmpty())
                    break;
                const StoredDocument s = unsettled[int(rng.bounded(unsettled.size()))];
                const QString origin = reg.originOf(s.doc.key());
                const int change = int(rng.bounded(3));
                RegisterDocument c = s.doc;
                if (change == 0)
                    c.valmer = c.valdoc = Money8::fromDouble(roundDecimals(s.doc.valdoc.toDouble() + 1 + rng.bounded(30000) / 100.0, 2));
                else
                    c.datvenc = std::max(c.datemi, c.datvenc.addDays(int(rng.bounded(61)) - 30));
                what = QStringLiteral("register %1 of %2 %3").arg(QList<QString>{"value", "due date", "deletion"}[change]).arg(s.doc.docnro).arg(origin);
                const QString before = test::tableSnapshot(everyTable);
                const RegisterResult res = change == 2 ? reg.remove(s) : reg.alter(s, c);
                if (!origin.isEmpty() && change != 1) {
                    QCOMPARE(res.status, RegisterResult::Status::Invalid);
                    QVERIFY(res.message.contains(origin));
                    QCOMPARE(test::tableSnapshot(everyTable), before);
                } else {
                    QVERIFY2(res.ok(), qPrintable(what + QLatin1Char(' ') + res.message));
                }
                break;
            }
            }
            AGEING_MATCHES_REBUILD(date, QStringLiteral("step %1 on %2: %3").arg(step).arg(date.toString(Qt::ISODate), what));
            const QStringList unaged = newDocumentsNotAgedAt(documentsBefore, date);
            QVERIFY2(unaged.isEmpty(), qPrintable(QStringLiteral("step %1: %2\n%3").arg(step).arg(what, unaged.join(QLatin1Char('\n')))));
            const QStringList off = advancesOffTheirDocuments();
            QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("step %1: %2\n%3").arg(step).arg(what, off.join(QLatin1Char('\n')))));
            date = date.addDays(QList<int>{0, 0, 1, 7, 23}[int(rng.bounded(5))]);
            if (date > kToday)
                date = kToday;
        }
    }
};

QTEST_GUILESS_MAIN(TstAgeingPaths)
#include "tst_ageing_paths.moc"
