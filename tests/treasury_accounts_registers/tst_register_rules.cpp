// The current-account registers: due dates, the automatic discount, duplicates, changes and
// deletes only while a document is unsettled (also against a second workstation), and the ageing
// row each write leaves, which must equal the entity's rebuild; documents another operation made
// keep the money their origin gave them.
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/registers/registers.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

// Fixed working date from which the tests derive their due dates, so days overdue and ageing
// buckets do not depend on the day the tests are run.
const QDate kToday(2026, 12, 14);

using rz::test::run;
using rz::test::val;

// Builds a plain document for the party that initTestCase() created on that side: customer 1 or
// supplier 2. The default issue date lies 60 days back, 15 October 2026, so a document due 45 days
// ago, on 30 October, still falls due after its issue. debcre is not set here, so the signs the
// tests check do not come from this helper.
RegisterDocument doc(Side side, int tipdoc, int docnro, double valdoc, const QDate &due, const QDate &issue = kToday.addDays(-60))
{
    RegisterDocument d;
    d.side = side;
    d.entity = side == Side::Customer ? 1 : 2;
    d.tipdoc = tipdoc;
    d.docnro = docnro;
    d.datemi = issue;
    d.datvenc = due;
    d.cndpgt = 1;
    d.valmer = Money8::fromDouble(valdoc);
    d.valdoc = Money8::fromDouble(valdoc);
    return d;
}

// An entity without an ageing row reads as a default AgeingAmounts, so callers can compare buckets
// without handling the missing row.
AgeingAmounts row(CurrentAccountRegister &r, int entity)
{
    const auto a = r.ageingRow(entity);
    return a ? *a : AgeingAmounts{};
}

// Checks that the ageing row kept up write by write equals one computed afresh. The stored row
// must be read before rebuildSide(), which replaces what is being checked. The rebuilt amounts
// stay in the database, so later steps start from them. A failing QCOMPARE returns from this
// helper only; the calling test carries on, though it is recorded as failed.
void compareWithRebuild(CurrentAccountRegister &r, int entity)
{
    const AgeingAmounts before = row(r, entity);
    rebuildSide(db::club(), r.side(), kToday);
    const AgeingAmounts after = row(r, entity);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(before.buckets[size_t(i)].toDouble(), after.buckets[size_t(i)].toDouble());
}

// Returns a copy of the open document as it stands now; alter() and remove() take that copy as the
// state the user last read. The match is on the number alone, so a test must not have two open
// documents with the same number for one entity. When none is open the result is a default
// document, which the tests recognise by docnro 0.
StoredDocument find(CurrentAccountRegister &r, int entity, int docnro)
{
    for (const StoredDocument &s : r.openDocuments(entity))
        if (s.doc.docnro == docnro)
            return s;
    return {};
}

} // namespace

// The tests share one database and Qt Test runs them in the order declared, so documents and
// ageing amounts from one test are still there in the next. Each test therefore uses its own
// document numbers, and checks made after earlier inserts compare with a rebuild or with a row
// read just before. documentsOfOtherOperations() instead empties the tables for each data row.
class TstRegisterRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::setDataTrabalho(kToday);
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (2, 'PADARIA LDA', 'PAD', 1)");
        // Condition 1 gives 30 days and a 3 percent discount; condition 2 is the cheque kind ('C')
        // that the post-dated checks need.
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 3), (2, 0, 'C', 'Cheque', 0)");
        // 1 invoice (discount), 2 credit note, 3 due on issue, 4 neither side.
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
            "(1, 'Factura', 'FT', 'D', 'S', 'S'), (2, 'Nota Credito', 'NC', 'C', 'S', 'N'), (3, 'Saldo Inic.', 'SI', 'D', 'N', 'N'), "
            "(4, 'Informativo', 'IN', 'X', 'S', 'N')");
        // The supplier types mirror the customer ones: an invoice is a credit and a debit note a
        // debit. Type 9 carries 'P', neither of the two, and is there to be refused.
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
            "(1, 'Factura', 'FT', 'C', 'S', 'N'), (2, 'Nota Debito', 'ND', 'D', 'S', 'N'), (9, 'Previsao', 'PR', 'P', 'S', 'N')");
    }

    void dueDateAndDiscount()
    {
        CurrentAccountRegister r(db::club(), Side::Customer, kToday);
        const auto cond = r.condition(1);
        QVERIFY(cond);
        const QDate issue(2026, 11, 20);
        // Type 1 has DATAVENC 'S', so the condition's 30 days are added: 20 November gives 20
        // December. Type 3 has 'N', so the same condition is ignored and the document falls due on
        // its issue date.
        QCOMPARE(CurrentAccountRegister::dueDate(issue, *r.documentType(1), cond), QDate(2026, 12, 20));
        QCOMPARE(CurrentAccountRegister::dueDate(issue, *r.documentType(3), cond), issue);
        QCOMPARE(r.conditionText(*cond), QStringLiteral("30 Trinta dias 3%"));
        // The two sides write the percentage differently, "3%" for customers and "3 %" for
        // suppliers, and both forms are kept.
        QCOMPARE(CurrentAccountRegister(db::club(), Side::Supplier, kToday).conditionText(*cond), QStringLiteral("30 Trinta dias 3 %"));

        const RegisterDocType discountType = *r.documentType(1);
        QCOMPARE(r.daysOverdue(kToday), 0);
        QCOMPARE(r.daysOverdue(kToday.addDays(-5)), 5);
        // A discount needs a type that allows it, a percentage above zero and a document not yet
        // overdue. Here 3 percent of 1234.56 is 37.0368, rounded to 37.04. The next three lines
        // each take away one condition: one day overdue, a type with DESCONTO 'N', and a
        // percentage of 0.
        QCOMPARE(CurrentAccountRegister::automaticDiscount(discountType, 3, Money8::fromDouble(1234.56), r.daysOverdue(kToday.addDays(10))).toDouble(), 37.04);
        QCOMPARE(CurrentAccountRegister::automaticDiscount(discountType, 3, Money8::fromDouble(1234.56), r.daysOverdue(kToday.addDays(-1))).toDouble(), 0.0);
        QCOMPARE(CurrentAccountRegister::automaticDiscount(*r.documentType(2), 3, Money8::fromDouble(1234.56), 0).toDouble(), 0.0);
        QCOMPARE(CurrentAccountRegister::automaticDiscount(discountType, 0, Money8::fromDouble(1234.56), 0).toDouble(), 0.0);

        // The post-dated flag: only a cheque condition, and not on the side paid the other way.
        QVERIFY(r.postDatedAllowed(*r.condition(2), "D"));
        QVERIFY(!r.postDatedAllowed(*r.condition(2), "C"));
        QVERIFY(!r.postDatedAllowed(*cond, "D"));
        CurrentAccountRegister s(db::club(), Side::Supplier, kToday);
        // For suppliers the allowed side is the opposite one: a credit may be post-dated and a
        // debit may not.
        QVERIFY(s.postDatedAllowed(*s.condition(2), "C"));
        QVERIFY(!s.postDatedAllowed(*s.condition(2), "D"));
    }

    void insertAgesAndRefusesDuplicates()
    {
        CurrentAccountRegister r(db::club(), Side::Customer, kToday);
        QVERIFY(r.insert(doc(Side::Customer, 1, 10, 500, kToday.addDays(10))).ok());   // not due: DEB0
        QVERIFY(r.insert(doc(Side::Customer, 1, 11, 80, kToday.addDays(-45))).ok());   // DEB3060
        QVERIFY(r.insert(doc(Side::Customer, 2, 12, 100, kToday.addDays(10))).ok());   // credit
        QVERIFY(r.insert(doc(Side::Customer, 4, 13, 70, kToday.addDays(10))).ok());    // ages nothing
        AgeingAmounts a = row(r, 1);
        // The invoice of 500 less the credit note of 100 leaves 400 in the first bucket. The 80
        // that is 45 days overdue stands apart in the third, and the 70 of type 4 appears in
        // neither.
        QCOMPARE(a.buckets[0].toDouble(), 400.0);
        QCOMPARE(a.buckets[2].toDouble(), 80.0);
        // NRDIAS counts days overdue, so a document due in 10 days holds -10. In the next check a
        // credit note of 100 is stored with its signed open amount as -100.
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE DOCNRO = 10").toInt(), -10);
        QCOMPARE(val("SELECT SVALAPAGAR_N FROM CLICOBMAS WHERE DOCNRO = 12").toDouble(), -100.0);
        QCOMPARE(val("SELECT OBSERV FROM CLICOBMAS WHERE DOCNRO = 10").toString(), QStringLiteral("Factura Nº : 10"));
        compareWithRebuild(r, 1);

        // The same type and number under another series is a duplicate too.
        run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, VALDOC, TOTPAG, DEBCRE, NROPAG) VALUES (1, 1, 2, 20, 5, 'N', 'D', 0)");
        QVERIFY(r.isDuplicate(1, 1, 20, {}));
        for (int docnro : {10, 20}) {
            const RegisterResult res = r.insert(doc(Side::Customer, 1, docnro, 9, kToday));
            QCOMPARE(res.status, RegisterResult::Status::Duplicate);
            QCOMPARE(res.message, CurrentAccountRegister::duplicateMessage(Side::Customer));
        }
        // This row bypassed insert(), so no ageing amount was added for it. Left in place, it
        // could upset later comparisons with the rebuild.
        run("DELETE FROM CLICOBMAS WHERE SERIE = 2");

        // Suppliers: the same number on another issue date is a new document; a forecast is never entered.
        CurrentAccountRegister s(db::club(), Side::Supplier, kToday);
        // The supplier key includes the issue date: number 7 is accepted for 1 and 2 December, and
        // only the repeat of 2 December is a duplicate.
        QVERIFY(s.insert(doc(Side::Supplier, 1, 7, 100, kToday, QDate(2026, 12, 1))).ok());
        QVERIFY(s.insert(doc(Side::Supplier, 1, 7, 40, kToday, QDate(2026, 12, 2))).ok());
        QCOMPARE(s.insert(doc(Side::Supplier, 1, 7, 40, kToday, QDate(2026, 12, 2))).status, RegisterResult::Status::Duplicate);
        QVERIFY(s.insert(doc(Side::Supplier, 2, 8, 30, kToday)).ok());
        QCOMPARE(s.insert(doc(Side::Supplier, 9, 9, 30, kToday)).status, RegisterResult::Status::Invalid);
        // 100 plus 40 from the two invoices, less the debit note of 30, gives 110. The refused
        // duplicate and the refused forecast must have added nothing.
        QCOMPARE(row(s, 2).buckets[0].toDouble(), 110.0);   // credits raise, debits lower
        compareWithRebuild(s, 2);
    }

    // Each row breaks one rule and leaves the other values acceptable, so the message identifies
    // the rule. Side 0 is customer and 1 supplier; dueShift counts days from the issue date, so -1
    // falls due the day before issue. The texts are compared exactly and differ by side, as the
    // two messages for missing merchandise show.
    void badInputWritesNothing_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<double>("valmer");
        QTest::addColumn<double>("valdesc");
        QTest::addColumn<int>("cndpgt");
        QTest::addColumn<int>("dueShift");
        QTest::addColumn<QString>("message");
        QTest::newRow("no merchandise") << 0 << 0.0 << 0.0 << 1 << 0 << "O Valor da Mercadoria não pode ser = 0";
        QTest::newRow("discount above") << 0 << 10.0 << 11.0 << 1 << 0 << "O Valor do Desconto não pode superior ao Valor da Mercadoria ...";
        QTest::newRow("due before issue") << 0 << 10.0 << 0.0 << 1 << -1 << "Data Inválida ...";
        QTest::newRow("amount too large") << 0 << 2e9 << 0.0 << 1 << 0 << valorRangeMessage();
        QTest::newRow("supplier no condition") << 1 << 10.0 << 0.0 << 0 << 0 << "TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO";
        QTest::newRow("supplier no merchandise") << 1 << 0.0 << 0.0 << 1 << 0 << "O Valor da Mercadoria não pode ser 0";
    }
    void badInputWritesNothing()
    {
        QFETCH(int, side);
        QFETCH(double, valmer);
        QFETCH(double, valdesc);
        QFETCH(int, cndpgt);
        QFETCH(int, dueShift);
        QFETCH(QString, message);
        const Side sd = side ? Side::Supplier : Side::Customer;
        CurrentAccountRegister r(db::club(), sd, kToday);
        // The due date passed here is empty because the next line derives it from the issue date.
        // Number 99 is not used by another test, so a count of 0 at the end shows that the refused
        // insert wrote no document.
        RegisterDocument d = doc(sd, 1, 99, 10, {});
        d.datvenc = d.datemi.addDays(dueShift);
        d.valmer = Money8::fromDouble(valmer);
        d.valdesc = Money8::fromDouble(valdesc);
        d.cndpgt = cndpgt;
        const RegisterResult res = r.insert(d);
        QCOMPARE(res.status, RegisterResult::Status::Invalid);
        QCOMPARE(res.message, message);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOCNRO = 99").arg(tables(sd).documents)).toInt(), 0);
    }

    void alterAndDeleteOnlyWhileUnsettled()
    {
        CurrentAccountRegister r(db::club(), Side::Customer, kToday);
        QVERIFY(r.insert(doc(Side::Customer, 1, 30, 200, kToday.addDays(-45))).ok());
        QVERIFY(r.insert(doc(Side::Customer, 1, 31, 60, kToday)).ok());

        // A change moves the amount and the bucket; the row equals the rebuild.
        StoredDocument read = find(r, 1, 30);
        QCOMPARE(read.doc.valdoc.toDouble(), 200.0);
        // Document 30 begins with 200 in the 30 to 60 day bucket. Changing it to 250 due in 5 days
        // must take the old 200 out of that bucket and put 250 in the first one; the comparison
        // with the rebuild would show either half missing.
        RegisterDocument changed = read.doc;
        changed.valdoc = Money8::fromDouble(250);
        changed.valmer = Money8::fromDouble(250);
        changed.datvenc = kToday.addDays(5);
        QVERIFY(r.alter(read, changed).ok());
        QCOMPARE(val("SELECT VALAPAGAR_N FROM CLICOBMAS WHERE DOCNRO = 30").toDouble(), 250.0);
        QCOMPARE(val("SELECT UTILALTER FROM CLICOBMAS WHERE DOCNRO = 30").toString(), QStringLiteral("ANA"));
        compareWithRebuild(r, 1);

        // Another workstation settles the document after this one read it: the change is refused
        // and the settlement stays whole.
        read = find(r, 1, 30);
        {
            // The inner block limits the life of the second connection and its transaction. The
            // settlement is committed before alter() runs, so this tests a stale read and not a
            // wait on a lock.
            const test::OtherConnection other(QStringLiteral("OTHER"));
            db::Transaction tx(other);
            db::exec(other, "INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, VALPAG, VALDESC, RECIBONRO) "
                            "VALUES (1, 1, 1, 30, 1, 100, 0, 7)");
            // A payment of 100 leaves 150 of the 250 open. The document, its payment line and the
            // ageing row are changed together, as a whole settlement, while `read` still describes
            // the document before any payment.
            db::exec(other, "UPDATE CLICOBMAS SET NROPAG = 1, VALAPAGAR_N = 150, SVALAPAGAR_N = 150 WHERE CLIENTE = 1 AND DOCNRO = 30");
            db::exec(other, "UPDATE CLIVALCOB SET DEB0 = DEB0 - 100 WHERE CODIGO = 1");
            tx.commit();
        }
        // Taken after the other workstation's commit, so it already includes the 100 paid. The
        // refused change must leave exactly this amount, neither restoring the 100 nor adding
        // anything for 999.
        const AgeingAmounts before = row(r, 1);
        changed = read.doc;
        changed.valdoc = Money8::fromDouble(999);
        changed.valmer = Money8::fromDouble(999);
        RegisterResult res = r.alter(read, changed);
        QCOMPARE(res.status, RegisterResult::Status::Settled);
        QCOMPARE(val("SELECT VALDOC FROM CLICOBMAS WHERE DOCNRO = 30").toDouble(), 250.0);
        QCOMPARE(val("SELECT VALAPAGAR_N FROM CLICOBMAS WHERE DOCNRO = 30").toDouble(), 150.0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBDET WHERE DOCNRO = 30").toInt(), 1);
        QCOMPARE(row(r, 1).buckets[0].toDouble(), before.buckets[0].toDouble());
        // The settled document has left the register and cannot be deleted either.
        QVERIFY(find(r, 1, 30).doc.docnro == 0);
        // The deletion is given the same stale copy, so the refusal has to come from the
        // database's present state and not from what was read.
        QCOMPARE(r.remove(read).status, RegisterResult::Status::Settled);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE DOCNRO = 30").toInt(), 1);

        // An unsettled one is deleted and its amount leaves the ageing row.
        QVERIFY(r.remove(find(r, 1, 31)).ok());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE DOCNRO = 31").toInt(), 0);
        compareWithRebuild(r, 1);

        // Suppliers: the same guard on a document settled by a payment advice line.
        CurrentAccountRegister s(db::club(), Side::Supplier, kToday);
        QVERIFY(s.insert(doc(Side::Supplier, 1, 40, 90, kToday)).ok());
        StoredDocument sr = find(s, 2, 40);
        // Only the payment line is added; FRNCOBMAS is left as it was. The refusal therefore shows
        // that a line in FRNCOBDET is enough to count as settled. The line carries the issue date
        // because that is part of a supplier document's key.
        run("INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, VALPAG) VALUES (2, 1, 40, :D, 1, 90)", {{":D", sr.doc.datemi}});
        QCOMPARE(s.remove(sr).status, RegisterResult::Status::Settled);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBMAS WHERE DOCNRO = 40").toInt(), 1);
    }

    // A document another operation made keeps what its origin gave it: a posted invoice or credit
    // note, a debit or credit notice, an advance's document, the money a receipt left over. The
    // register refuses its deletion and any change of its value or issue date, naming the origin,
    // and nothing changes; its due date may still change. A document of the same type entered
    // here is the register's own.
    void documentsOfOtherOperations_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("tipdoc");
        QTest::addColumn<QString>("origin");   // the origin's row, inserted for document 500
        QTest::addColumn<QString>("named");
        // The placeholder is the sales document's own type in FACMOVIM, not the register's type:
        // sales type 3, for example, goes with register type 6. The GTSPARGER row written in the
        // test body links the two.
        const QString sales = QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CLINRO) VALUES ('%1', 1, 500, 1)");
        QTest::newRow("invoice") << 0 << 5 << sales.arg(1) << "pela Factura nº 500 (Série 1)";
        QTest::newRow("credit note") << 0 << 6 << sales.arg(3) << "pela Nota de Crédito nº 500 (Série 1)";
        QTest::newRow("debit notice") << 0 << 7 << sales.arg(4) << "pelo Aviso de Débito nº 500 (Série 1)";
        QTest::newRow("credit notice") << 0 << 8 << sales.arg(5) << "pelo Aviso de Crédito nº 500 (Série 1)";
        QTest::newRow("customer advance")
            << 0 << 9 << "INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, TIPOREC, VALTOT, VALPAG, CONCILIADO) VALUES (500, 1, :D, 'A', 80, 80, 'N')"
            << "pelo Adiantamento nº 500";
        // Uses the same register type 9 as the advance above. The receipt row's TIPOREC, 'N' here
        // and 'A' there, decides which origin is named.
        QTest::newRow("receipt left over")
            << 0 << 9 << "INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, TIPOREC, VALTOT) VALUES (500, 1, :D, 'N', 80)" << "pelo Recibo nº 500";
        QTest::newRow("supplier advance")
            << 1 << 8 << "INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, TIPOAVISO, VALTOT, VALPAG, CONCILIADO) VALUES (500, 2, :D, 'A', 80, 80, 'N')"
            << "pelo Adiantamento nº 500";
        // In the last three rows `named` is empty, meaning that the register owns the document.
        // They show that the type alone does not make a document foreign: an origin row must exist
        // and belong to the same party.
        QTest::newRow("invoice type entered here") << 0 << 5 << QString() << QString();
        // The text "1)" occurs only at the end of the statement, so the replacement changes just
        // the customer, from 1 to 7. Type, series and number still match document 500.
        QTest::newRow("another customer's invoice") << 0 << 5 << sales.arg(1).replace(QStringLiteral("1)"), QStringLiteral("7)")) << QString();
        QTest::newRow("supplier advance type entered here") << 1 << 8 << QString() << QString();
    }
    void documentsOfOtherOperations()
    {
        QFETCH(int, side);
        QFETCH(int, tipdoc);
        QFETCH(QString, origin);
        QFETCH(QString, named);
        // Every data row uses number 500, and earlier tests left documents behind, so all the
        // tables involved are emptied first. Without this the insert could be refused as a
        // duplicate, or an earlier row's origin could be found.
        for (const char *t : {"CLICOBMAS", "CLICOBDET", "CLICOBREC", "CLIVALCOB", "FRNCOBMAS", "FRNCOBDET", "FRNAVISOPAG", "FRNVALCOB", "FACMOVIM",
                              "GTSPARGER", "GTSFRNPARGER"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Only the types this test adds are removed and written again; types 1 to 4 from
        // initTestCase() stay.
        run("DELETE FROM CCDOCPARAM WHERE CODIGO >= 5");
        run("DELETE FROM FCDOCPARAM WHERE CODIGO = 8");
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (5, 'Factura', 'FT', 'D', 'S', 'N'), "
            "(6, 'N/Credito', 'NC', 'C', 'S', 'N'), (7, 'Av.Debito', 'AVD', 'D', 'S', 'N'), (8, 'Av.Credito', 'AVC', 'C', 'S', 'N'), "
            "(9, 'Adiantamento', 'AD', 'C', 'N', 'N')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
        // The year's parameters say which register type each operation posts under: invoice 5,
        // credit note 6, debit notice 7, credit notice 8, advance 9. These are the values in the
        // tipdoc column of the data rows, so the two must be changed together.
        run("INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO, DESCAVDEBITO, DESCAVCREDITO, DESCADIANT) VALUES ('2026', 5, 6, 7, 8, 9)");
        run("INSERT INTO GTSFRNPARGER (ANO, DESCADIANT) VALUES ('2026', 8)");
        const Side sd = side ? Side::Supplier : Side::Customer;
        CurrentAccountRegister r(db::club(), sd, kToday);
        RegisterDocument d = doc(sd, tipdoc, 500, 80, kToday.addDays(10));
        // The document is entered through the register in every row and the origin's row is added
        // afterwards. Rows with and without an origin thus differ only in that record, and
        // originOf() has to find it from the document's key.
        QVERIFY(r.insert(d).ok());
        if (!origin.isEmpty())
            run(origin, {{":D", d.datemi}});
        const StoredDocument read = find(r, d.entity, 500);
        QCOMPARE(r.originOf(read.doc.key()), named);
        // Taken once the document and its origin are both in place. It covers the ageing tables
        // and the receipts as well as the documents, so a refused call that had already written
        // part of its work would show.
        const QString before = test::tableSnapshot({"CLICOBMAS", "CLIVALCOB", "FRNCOBMAS", "FRNVALCOB", "CLICOBREC", "FRNAVISOPAG"});

        // Three separate changes to the same read copy: a new value, an issue date one day later
        // and a due date 20 days later. Keeping them apart shows which fields an origin protects.
        RegisterDocument dearer = read.doc;
        dearer.valmer = dearer.valdoc = Money8::fromDouble(464.07);
        RegisterDocument reissued = read.doc;
        reissued.datemi = reissued.datemi.addDays(1);
        RegisterDocument later = read.doc;
        later.datvenc = later.datvenc.addDays(20);
        if (named.isEmpty()) {
            QVERIFY(r.alter(read, dearer).ok());
            QCOMPARE(val(QStringLiteral("SELECT VALDOC FROM %1 WHERE DOCNRO = 500").arg(tables(sd).documents)).toDouble(), 464.07);
            // The document is read again before deletion because `read` still holds the 80 that
            // alter() has just replaced with 464.07.
            QVERIFY(r.remove(find(r, d.entity, 500)).ok());
            return;
        }
        for (const RegisterDocument &changed : {dearer, reissued}) {
            if (sd == Side::Supplier && changed.datemi != read.doc.datemi)
                continue;   // a supplier document's issue date is part of its key
            const RegisterResult res = r.alter(read, changed);
            QCOMPARE(res.status, RegisterResult::Status::Invalid);
            QCOMPARE(res.message, CurrentAccountRegister::originAlterMessage(named));
            QVERIFY(res.message.contains(named));
        }
        const RegisterResult res = r.remove(read);
        QCOMPARE(res.status, RegisterResult::Status::Invalid);
        QCOMPARE(res.message, CurrentAccountRegister::originDeleteMessage(named));
        // Compared after all the refusals and before the permitted change of due date, which does
        // alter the document's row.
        QCOMPARE(test::tableSnapshot({"CLICOBMAS", "CLIVALCOB", "FRNCOBMAS", "FRNVALCOB", "CLICOBREC", "FRNAVISOPAG"}), before);
        // What does not touch the money stays the register's.
        QVERIFY(r.alter(read, later).ok());
        QCOMPARE(val(QStringLiteral("SELECT DATVENC FROM %1 WHERE DOCNRO = 500").arg(tables(sd).documents)).toDate(), later.datvenc);
        QCOMPARE(val(QStringLiteral("SELECT VALDOC FROM %1 WHERE DOCNRO = 500").arg(tables(sd).documents)).toDouble(), 80.0);
        // The new due date must leave the ageing row in agreement with a fresh rebuild, although
        // the amount is the same.
        compareWithRebuild(r, d.entity);
    }
};

RZ_TEST_MAIN(tst_register_rules, TstRegisterRules)
#include "tst_register_rules.moc"
