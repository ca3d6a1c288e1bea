// Supplier payment advices on the backend of the run: the IRS question and bounds, the IRS map,
// closing (lines, documents, ageing, advice row and bank movement in one transaction), refusals
// and failures that write nothing, deletion undoing everything, two workstations at once.
#include <QTest>
#include <functional>

#include "fixture.h"
#include "platform/core/typed_text.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/rules/advices/irs.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace fx;

namespace {

void closedAdvice(int avisopag, int fornecedor, const QDate &datemi, double valtot, double irs)
{
    run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, VALDESC, RETENSAO_IRS, TIPOAVISO, ACTCNT, TESDOCNRO) "
                       "VALUES (:A, :F, :D, :V, 0, :I, 'N', 'N', 0)"),
        {{":A", avisopag}, {":F", fornecedor}, {":D", datemi}, {":V", valtot}, {":I", irs}});
}


// The header of an advice of supplier `f` paid by cheque from bank 1.
AdviceHeader header(int avisopag, int f, double irs = 0, const QSqlDatabase &db = club())
{
    AdviceHeader h;
    h.avisopag = avisopag;
    h.datemi = kToday;
    h.fornecedor = f;
    h.tipo = *readSupplierSettlementType(db, 1);
    h.nrochq = QStringLiteral("CH%1").arg(avisopag % 1000);
    h.liqdocdat = h.datvencliq = kToday;
    h.banco = 1;
    h.irs = Money8::fromDouble(irs);
    return h;
}

// The supplier's open documents paid in full, in grid order, on a new settlement.
Liquidacao payAll(int f, const QSqlDatabase &db = club(), int lineLimit = 0)
{
    Liquidacao liq(SettlementPolicy::supplier(lineLimit));
    liq.begin();
    for (const OpenDocument &d : readOpenDocuments(db, liq.policy(), f)) {
        const auto o = liq.apply(d, liq.proposedPayment(d, kToday), liq.allowedDiscount(d, kToday));
        if (!o.ok)
            qFatal("apply: %s", qPrintable(o.message));
    }
    return liq;
}

AdviceCloseResult closeNew(const AdviceHeader &h, const Liquidacao &liq, bool banks = true)
{
    SettlementNumbering(club(), NumberSeries::Advices).reserve(h.avisopag, h.datemi, 2024);
    return Advices(club(), kToday).close(h, liq, banks);
}

double balance() { return val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1 AND CLASSIF = '0'").toDouble(); }

} // namespace

// The advice as the deletion list shows it (the number alone when it is not on file).
AdviceListRow picked(int n) { return AdviceDeletion::find(rz::db::club(), n).value_or(AdviceListRow{n}); }

class TstAdvicesRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kToday);
    }
    void init() { reset(); }

    void irsQuestionByTaxNumber_data()
    {
        QTest::addColumn<QString>("nif");
        QTest::addColumn<bool>("asked");
        QTest::newRow("123") << "123456789" << true;
        QTest::newRow("299") << "299000000" << true;
        QTest::newRow("single 2") << "2" << true;
        QTest::newRow("blanks around") << "  123 " << true;
        QTest::newRow("300") << "300000000" << false;
        QTest::newRow("501") << "501234567" << false;
        QTest::newRow("letter") << "A12345678" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
    }
    void irsQuestionByTaxNumber()
    {
        QFETCH(QString, nif);
        QFETCH(bool, asked);
        QCOMPARE(asksIrs(nif), asked);
    }

    // The IRS amount lies between 0 and the advice total.
    void irsBounds()
    {
        QVERIFY(AdviceIrs::check(Money8(), Money8::fromDouble(100)).isEmpty());
        QVERIFY(AdviceIrs::check(Money8::fromDouble(25), Money8::fromDouble(100)).isEmpty());
        QVERIFY(AdviceIrs::check(Money8::fromDouble(100), Money8::fromDouble(100)).isEmpty());
        QVERIFY(!AdviceIrs::check(Money8::fromDouble(100.01), Money8::fromDouble(100)).isEmpty());
        QVERIFY(!AdviceIrs::check(Money8::fromDouble(-0.01), Money8::fromDouble(100)).isEmpty());
        QVERIFY(!AdviceIrs::check(Money8::fromDouble(1e12), Money8::fromDouble(1e12)).isEmpty());
    }

    // The map lists the advices of the range that withheld IRS; the totals leave out advices of
    // suppliers no longer in the file; a refused selection reads nothing.
    void irsMapSelectionAndTotals()
    {
        closedAdvice(20240001, 1, kToday, 75, 25);
        closedAdvice(20240002, 2, kToday.addDays(1), 150, 50);
        closedAdvice(20240003, 1, kToday, 80, 0);               // no IRS: never listed
        closedAdvice(20240004, 3, kToday.addDays(-40), 10, 5);  // before the range
        closedAdvice(20240005, 7, kToday, 20, 2);               // supplier gone
        IrsMapSelection s{kToday.addDays(-1), kToday.addDays(1), 1, 999999999};
        QVERIFY(IrsMap::check(s).isEmpty());
        const QList<IrsMapRow> rows = IrsMap::rows(club(), s);
        QList<int> numbers;
        for (const IrsMapRow &r : rows)
            numbers << r.avisopag;
        QCOMPARE(numbers, (QList<int>{20240001, 20240005, 20240002}));
        QCOMPARE(rows[0].nome, QStringLiteral("Fornecedor 1"));
        QCOMPARE(rows[0].nif, QStringLiteral("123456789"));
        QVERIFY(!rows[1].supplierFound);
        QVERIFY(rows[1].nome.isEmpty());
        const IrsMapTotals t = IrsMap::totals(rows);
        QCOMPARE(t.paid.toDouble(), 225.0);
        QCOMPARE(t.withheld.toDouble(), 75.0);

        s.supplierFrom = 2;
        s.supplierTo = 2;
        QCOMPARE(IrsMap::rows(club(), s).size(), 1);

        struct Refused {
            const char *name;
            IrsMapSelection s;
        } refused[] = {
            {"dates reversed", {kToday.addDays(1), kToday, 1, 9}},
            {"suppliers reversed", {kToday, kToday, 9, 1}},
            {"date missing", {QDate(), kToday, 1, 9}},
            {"date out of range", {QDate(1700, 1, 1), kToday, 1, 9}},
        };
        for (const Refused &r : refused) {
            QVERIFY2(!IrsMap::check(r.s).isEmpty(), r.name);
            QVERIFY2(IrsMap::rows(club(), r.s).isEmpty(), r.name);
        }
    }

    // The line limit counts the documents of the advice; 0 means none.
    void lineLimit()
    {
        for (int n = 1; n <= 4; ++n)
            document(1, 1, n, 10);
        Liquidacao limited(SettlementPolicy::supplier(3));
        limited.begin();
        const QList<OpenDocument> docs = readOpenDocuments(club(), limited.policy(), 1);
        QCOMPARE(docs.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!limited.lineLimitReached());
            QVERIFY(limited.apply(docs[i], Money8::fromDouble(10), Money8()).ok);
        }
        QVERIFY(limited.lineLimitReached());
        QVERIFY(!limited.lineLimitMessage().isEmpty());
        QVERIFY(!payAll(1, club(), 0).lineLimitReached());
        QCOMPARE(payAll(1, club(), 0).lines().size(), 4);
    }

    // An invoice ("C") of 100 and a credit note ("D") of 30 paid in full: 70 paid, documents 70;
    // closing writes both lines, settles both documents, empties the ageing row and posts 70.
    void creditAndDebitCloseAtSeventy()
    {
        const DocumentKey ft = document(1, 1, 1, 100);
        const DocumentKey nc = document(1, 2, 1, 30);
        const double before = balance();
        const Liquidacao liq = payAll(1);
        QCOMPARE(liq.total().toDouble(), 70.0);
        QCOMPARE(liq.totalDocuments().toDouble(), 70.0);
        const AdviceCloseResult res = closeNew(header(20240001, 1), liq);
        QVERIFY(res.tesdocnro > 0);
        QCOMPARE(res.valtot.toDouble(), 70.0);
        QCOMPARE(doc(ft, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(doc(nc, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(doc(ft, "NROPAG").toInt(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBDET WHERE AVISOPAG = 20240001").toInt(), 2);
        QCOMPARE(advice(20240001, "VALTOT").toDouble(), 70.0);
        QCOMPARE(advice(20240001, "VALMER").toDouble(), 70.0);
        QCOMPARE(advice(20240001, "FORNECEDOR").toInt(), 1);
        QCOMPARE(advice(20240001, "TIPOAVISO"), QStringLiteral("N"));
        QCOMPARE(advice(20240001, "PRINTE"), QStringLiteral("N"));
        QCOMPARE(advice(20240001, "TESDOCNRO").toInt(), res.tesdocnro);
        QCOMPARE(val("SELECT VALDEB FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toDouble(), 70.0);
        QCOMPARE(val("SELECT TIPOENT FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toString().trimmed(), QStringLiteral("F"));
        QCOMPARE(balance(), before - 70);
        for (const char *c : {"DEB0", "DEB30", "DEB3060", "DEB180"})
            QCOMPARE(val(QStringLiteral("SELECT %1 FROM FRNVALCOB WHERE CODIGO = 1").arg(QLatin1String(c))).toDouble(), 0.0);
    }

    // A condition's 3 % of 33,33 is proposed as 1,00, the figure shown: accepted as proposed it
    // settles the document in full, 32,33 paid and 1,00 discounted, nothing left open.
    void percentageDiscountProposedInCents()
    {
        run("UPDATE FCDOCPARAM SET DESCONTO = 'S' WHERE CODIGO = 1");
        run("UPDATE CNDPGT SET PRCDESC = 3 WHERE CODIGO = 1");
        const DocumentKey ft = document(1, 1, 7, 33.33);
        Liquidacao probe(SettlementPolicy::supplier(0));
        const OpenDocument d = readOpenDocuments(club(), probe.policy(), 1).value(0);
        QCOMPARE(probe.allowedDiscount(d, kToday).toDouble(), 1.0);
        QCOMPARE(probe.proposedPayment(d, kToday).toDouble(), 32.33);
        const AdviceCloseResult res = closeNew(header(20240001, 1), payAll(1));
        QCOMPARE(res.valtot.toDouble(), 32.33);
        QCOMPARE(doc(ft, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(doc(ft, "VALAPAGAR_N").toDouble(), 0.0);
        QCOMPARE(doc(ft, "VALDESC").toDouble(), 1.0);
        QCOMPARE(advice(20240001, "VALDESC").toDouble(), 1.0);
        QCOMPARE(val("SELECT ADESCONTAR FROM FRNCOBDET WHERE AVISOPAG = 20240001").toDouble(), 0.0);
    }

    // Total 100 with IRS 25: the advice keeps 25 withheld and 75 paid, the bank pays 75.
    void irsLowersWhatIsPaid()
    {
        document(1, 1, 1, 100);
        const double before = balance();
        const AdviceCloseResult res = closeNew(header(20240001, 1, 25), payAll(1));
        QCOMPARE(advice(20240001, "RETENSAO_IRS").toDouble(), 25.0);
        QCOMPARE(advice(20240001, "VALTOT").toDouble(), 75.0);
        QCOMPARE(val("SELECT VALDEB FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toDouble(), 75.0);
        QCOMPARE(balance(), before - 75);
    }

    // Banks not in use, or a total of 0: the advice and its lines are written, nothing posted.
    void closesWithoutPosting()
    {
        document(1, 1, 1, 40);
        const AdviceCloseResult a = closeNew(header(20240001, 1), payAll(1), false);
        QCOMPARE(a.tesdocnro, 0);
        QCOMPARE(advice(20240001, "TESDOCNRO").toInt(), 0);
        QCOMPARE(count("TESMOVIM"), 0);

        const DocumentKey ft = document(2, 1, 2, 30);
        document(2, 2, 2, 30);
        const Liquidacao zero = payAll(2);
        QCOMPARE(zero.total().toDouble(), 0.0);
        QCOMPARE(closeNew(header(20240002, 2), zero).tesdocnro, 0);
        QCOMPARE(count("TESMOVIM"), 0);
        QCOMPARE(doc(ft, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(advice(20240002, "VALTOT").toDouble(), 0.0);
    }

    // Refusals before anything is written: total below 0, IRS above the total, bank missing or
    // unknown, movement type or account missing, supplier unknown, a number not reserved.
    void refusalsWriteNothing()
    {
        document(1, 1, 1, 50);
        document(2, 2, 1, 20);
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240001, kToday, 2024);
        const QString before = snapshot();
        struct Case {
            const char *name;
            std::function<void(AdviceHeader &)> change;
            int supplier;
        } cases[] = {
            {"negative total", [](AdviceHeader &) {}, 2},
            {"irs above total", [](AdviceHeader &h) { h.irs = Money8::fromDouble(50.01); }, 1},
            {"irs negative", [](AdviceHeader &h) { h.irs = Money8::fromDouble(-1); }, 1},
            {"no bank", [](AdviceHeader &h) { h.banco = 0; }, 1},
            {"unknown bank", [](AdviceHeader &h) { h.banco = 7; }, 1},
            {"movement type missing", [](AdviceHeader &h) { h.tipo.tipomov = QStringLiteral("XXX"); }, 1},
            {"not reserved", [](AdviceHeader &h) { h.avisopag = 20240009; }, 1},
            {"supplier unknown", [](AdviceHeader &h) { h.fornecedor = 99; }, 1},
        };
        for (const Case &c : cases) {
            AdviceHeader h = header(20240001, c.supplier);
            c.change(h);
            bool refused = false;
            try {
                Advices(club(), kToday).close(h, payAll(c.supplier), true);
            } catch (const SettlementError &e) {
                refused = !e.message.isEmpty();
            }
            QVERIFY2(refused, c.name);
            QCOMPARE(snapshot(), before);
        }
        // The account of the bank missing: refused the same way.
        run("DELETE FROM BANCOSSALDOS");
        QVERIFY_THROWS_EXCEPTION(SettlementError, Advices(club(), kToday).close(header(20240001, 1), payAll(1), true));
        QCOMPARE(count("FRNCOBDET"), 0);
    }

    // What the advice screen refuses as typed the close refuses too, with the screen's message,
    // writing nothing: a control character (a NUL is not even storable on PostgreSQL), an
    // observation longer than its line and a cheque number longer than its column.
    void typedTextRefusals()
    {
        document(1, 1, 1, 50);
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240001, kToday, 2024);
        const QString before = snapshot();
        const QString longer = QStringLiteral("As Observações têm no máximo 50 caracteres ...");
        struct Case {
            const char *name;
            std::function<void(AdviceHeader &)> change;
            QString message;
        } cases[] = {
            {"control character in an observation", [](AdviceHeader &h) { h.observ1 = QStringLiteral("PAGO\x07"); }, text::controlCharacterMessage()},
            {"NUL in an observation", [](AdviceHeader &h) { h.observ2 = QString(QChar(0)); }, text::controlCharacterMessage()},
            {"NUL in the cheque number", [](AdviceHeader &h) { h.nrochq = QStringLiteral("12") + QChar(0); }, text::controlCharacterMessage()},
            {"observation past its line", [](AdviceHeader &h) { h.observ1 = QString(51, QLatin1Char('X')); }, longer},
            {"observation of ten thousand", [](AdviceHeader &h) { h.observ2 = QString(10000, QLatin1Char('X')); }, longer},
            {"cheque number of eleven", [](AdviceHeader &h) { h.nrochq = QStringLiteral("12345678901"); },
             QStringLiteral("Insira até 10 Caracteres ...")},
        };
        for (const Case &c : cases) {
            AdviceHeader h = header(20240001, 1);
            c.change(h);
            QString message;
            try {
                Advices(club(), kToday).close(h, payAll(1), true);
            } catch (const SettlementError &e) {
                message = e.message;
            }
            QVERIFY2(message == c.message, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), message)));
            QCOMPARE(snapshot(), before);
        }
        // A whole line of 50 is kept as it is.
        AdviceHeader h = header(20240001, 1);
        h.observ1 = QString(50, QLatin1Char('X'));
        h.nrochq = QStringLiteral("1234567890");
        Advices(club(), kToday).close(h, payAll(1), true);
        QCOMPARE(val("SELECT OBSERV1 FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toString(), h.observ1);
        QCOMPARE(val("SELECT NROCHQ FROM FRNAVISOPAG WHERE AVISOPAG = 20240001").toString(), h.nrochq);
    }

    // A failure inside the close (the movement refused by the database, a mirror type missing)
    // leaves nothing of the advice but its reserved number.
    void failureMidCloseLeavesNothing()
    {
        document(1, 1, 1, 50);
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240001, kToday, 2024);
        const QString before = snapshot();
        bool failed = false;
        {
            const test::RefusedRows refused(QStringLiteral("TESMOVIM"), test::RefusedRows::Inserts | test::RefusedRows::Deletes);
            try {
                Advices(club(), kToday).close(header(20240001, 1), payAll(1), true);
            } catch (const db::DbError &) {
                failed = true;
            } catch (const SettlementError &) {
                failed = true;
            }
        }
        QVERIFY(failed);
        QCOMPARE(snapshot(), before);
        QVERIFY(SettlementNumbering(club(), NumberSeries::Advices).reserved(20240001));

        run("UPDATE TESTIPOMOV SET REFLEX = 'ZZZ' WHERE CODIGO = 'PAG'");
        QVERIFY_THROWS_EXCEPTION(SettlementError, Advices(club(), kToday).close(header(20240001, 1), payAll(1), true));
        QCOMPARE(snapshot(), before);
    }

    // A mirror type: both movements are the advice's; deleting the advice reverses both and
    // gives the balance back; the documents open again and the lines and the row are gone.
    void deletionUndoesEverything()
    {
        run("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, AFECTA_DEPOSITO) "
            "VALUES ('ESP', 'Espelho', 'R', '1', 'ESP', 'N', NULL, 'N', 'N')");
        run("UPDATE TESTIPOMOV SET REFLEX = 'ESP' WHERE CODIGO = 'PAG'");
        run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) VALUES (1, '1', 'Outra', 0, 0, 0)");
        const DocumentKey a = document(1, 1, 1, 60, kToday.addDays(-45));
        const DocumentKey b = document(1, 1, 2, 40);
        const DocumentKey c = document(1, 1, 3, 25);
        const QString before = snapshot();
        const double ageingBefore = val("SELECT DEB3060 FROM FRNVALCOB WHERE CODIGO = 1").toDouble();
        const AdviceCloseResult res = closeNew(header(20240001, 1, 10), payAll(1));
        QCOMPARE(res.movements.size(), 2);
        QCOMPARE(val("SELECT COUNT(*) FROM TESMOVIM").toInt(), 2);
        QCOMPARE(doc(c, "TOTPAG"), QStringLiteral("S"));

        const AdviceDeletionResult del = AdviceDeletion(club(), kToday).remove(picked(20240001));
        QVERIFY2(del.deleted, qPrintable(del.messages.join('\n')));
        QCOMPARE(count("TESMOVIM"), 0);
        QCOMPARE(count("FRNCOBDET"), 0);
        QCOMPARE(count("FRNAVISOPAG"), 0);
        for (const DocumentKey &k : {a, b, c}) {
            QCOMPARE(doc(k, "TOTPAG"), QStringLiteral("N"));
            QCOMPARE(doc(k, "NROPAG").toInt(), 0);
        }
        QCOMPARE(doc(a, "VALAPAGAR_N").toDouble(), 60.0);
        QCOMPARE(val("SELECT DEB3060 FROM FRNVALCOB WHERE CODIGO = 1").toDouble(), ageingBefore);
        QCOMPARE(snapshot(), before);
    }

    // Deletion refusals and edge cases: passed to the accounts, advances left to their screen, a
    // movement changed under the advice's number refuses and keeps everything, a movement gone
    // is reported and the deletion goes on; the list keeps advices of bank 0 and of a deleted bank.
    void deletionCases()
    {
        document(1, 1, 1, 10);
        document(2, 1, 2, 20);
        document(3, 1, 3, 30);
        closeNew(header(20240001, 1), payAll(1));
        closeNew(header(20240002, 2), payAll(2));
        closeNew(header(20240003, 3), payAll(3), false);
        run("UPDATE FRNAVISOPAG SET BANCO = 0 WHERE AVISOPAG = 20240003");
        run("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TIPOAVISO, TIPDOCLIQ) VALUES (20240009, 1, :D, 5, 'A', 1)", {{":D", kToday}});

        run("UPDATE FRNAVISOPAG SET ACTCNT = 'S' WHERE AVISOPAG = 20240001");
        QString before = snapshot();
        AdviceDeletionResult r = AdviceDeletion(club(), kToday).remove(picked(20240001));
        QVERIFY(!r.deleted);
        QVERIFY(!r.messages.isEmpty());
        QVERIFY(!AdviceDeletion(club(), kToday).remove(picked(20240009)).deleted);
        QCOMPARE(snapshot(), before);
        run("UPDATE FRNAVISOPAG SET ACTCNT = 'N' WHERE AVISOPAG = 20240001");

        // Another movement under the number: refused whole.
        const int mov = advice(20240001, "TESDOCNRO").toInt();
        run("UPDATE TESMOVIM SET VALDEB = 11 WHERE DOCNRO = :N", {{":N", mov}});
        before = snapshot();
        r = AdviceDeletion(club(), kToday).remove(picked(20240001));
        QVERIFY(!r.deleted);
        QCOMPARE(snapshot(), before);

        // The movement deleted meanwhile: reported, the advice still goes.
        run("DELETE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", advice(20240002, "TESDOCNRO").toInt()}});
        r = AdviceDeletion(club(), kToday).remove(picked(20240002));
        QVERIFY(r.deleted);
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNAVISOPAG WHERE AVISOPAG = 20240002").toInt(), 0);

        run("UPDATE FRNAVISOPAG SET BANCO = 77 WHERE AVISOPAG = 20240001");
        QList<int> listed;
        for (const AdviceListRow &x : AdviceDeletion::list(club()))
            listed << x.avisopag;
        QCOMPARE(listed, (QList<int>{20240001, 20240003}));
        QVERIFY(AdviceDeletion(club(), kToday).remove(picked(20240003)).deleted);
    }

    // Workstation 1 lists advice 20240002; workstation 2 deletes it and closes a new advice that is
    // given the freed number; workstation 1 confirms: refused, the new advice and its movement stay.
    void deletionActsOnThePickedAdviceOnly()
    {
        document(1, 1, 1, 10);
        document(2, 1, 2, 20);
        closeNew(header(20240001, 1), payAll(1));
        closeNew(header(20240002, 2), payAll(2));
        const AdviceListRow listed = picked(20240002);
        {
            const test::OtherConnection w2(QStringLiteral("W2"));
            QVERIFY(AdviceDeletion(w2, kToday).remove(*AdviceDeletion::find(w2, 20240002)).deleted);
            document(1, 1, 3, 45);
            QCOMPARE(SettlementNumbering(w2, NumberSeries::Advices).propose(2024), 20240002);
            SettlementNumbering(w2, NumberSeries::Advices).reserve(20240002, kToday, 2024);
            Advices(w2, kToday).close(header(20240002, 1, 0, w2), payAll(1, w2), true);
        }
        const QString before = snapshot();
        const AdviceDeletionResult r = AdviceDeletion(club(), kToday).remove(listed);
        QVERIFY(!r.deleted);
        QCOMPARE(r.messages, QStringList{AdviceDeletion::changedMessage(20240002)});
        QCOMPARE(snapshot(), before);
        QCOMPARE(advice(20240002, "FORNECEDOR").toInt(), 1);
    }

    // A failure inside the deletion (the row refused its delete) leaves everything as it was.
    void failureMidDeletionLeavesNothing()
    {
        document(1, 1, 1, 80);
        closeNew(header(20240001, 1), payAll(1));
        const QString before = snapshot();
        {
            const test::RefusedRows refused(QStringLiteral("FRNAVISOPAG"), test::RefusedRows::Inserts | test::RefusedRows::Deletes);
            QVERIFY_THROWS_EXCEPTION(db::DbError, AdviceDeletion(club(), kToday).remove(picked(20240001)));
        }
        QCOMPARE(snapshot(), before);
    }

    // Two workstations closing advices at once, each on its own connection: unique numbers, and
    // a document both try to pay is settled by one only.
    void concurrentCloses()
    {
        for (int f = 10; f < 30; ++f) {
            run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, CNDPGT) VALUES (:C, 'X', 'X', '501', 1)", {{":C", f}});
            document(f, 1, f, 12);
        }
        document(1, 1, 1, 15);
        const test::AtOnce both = test::atOnce(2, QStringLiteral("CLERK"), [](test::Workstation &w) {
            const int first = 10 * w.n;
            SettlementNumbering numbering(w.conn, NumberSeries::Advices);
            for (int f = first; f < first + 11; ++f) {
                const int supplier = f == first + 10 ? 1 : f;   // both clerks end on supplier 1
                int number = 0;
                for (int attempt = 0;; ++attempt) {
                    try {
                        number = numbering.propose(2024);
                        numbering.reserve(number, kToday, 2024);
                        break;
                    } catch (const SettlementError &e) {
                        if ((e.kind != SettlementError::NumberTaken && e.kind != SettlementError::Refused) || attempt >= 30)
                            throw;
                    }
                }
                const AdviceHeader h = header(number, supplier, 0, w.conn);
                const Liquidacao liq = payAll(supplier, w.conn);
                if (liq.empty() && supplier == 1) {   // the other clerk paid it first
                    numbering.release(number);
                    continue;
                }
                try {
                    Advices(w.conn, kToday).close(h, liq, true);
                } catch (const SettlementError &e) {
                    if (e.kind != SettlementError::DocumentChanged || supplier != 1)
                        throw;
                    numbering.release(number);
                }
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join('\n')));
        const int closed = val("SELECT COUNT(*) FROM FRNAVISOPAG WHERE TIPOAVISO = 'N'").toInt();
        QVERIFY(closed == 21 || closed == 22);
        QCOMPARE(val("SELECT COUNT(DISTINCT AVISOPAG) FROM FRNAVISOPAG").toInt(), count("FRNAVISOPAG"));
        // Supplier 1's document paid once, never twice.
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBDET WHERE FORNECEDOR = 1").toInt(), 1);
        QCOMPARE(val("SELECT SUM(VALPAG) FROM FRNCOBDET").toDouble(), 20 * 12 + 15.0);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBDET D JOIN FRNAVISOPAG A ON A.AVISOPAG = D.AVISOPAG AND A.FORNECEDOR = D.FORNECEDOR").toInt(), 21);
        QCOMPARE(val("SELECT SUM(VALDEB) FROM TESMOVIM").toDouble(), 20 * 12 + 15.0);
        QCOMPARE(balance(), 500 - (20 * 12 + 15.0));
    }
};

RZ_TEST_MAIN(tst_advices_rules, TstAdvicesRules)
#include "tst_advices_rules.moc"
