// The receipt deletion's member limits search as every member range does: Insert runs "Procura
// Simples" (members by number), Ctrl+Insert "Procura Alfabética" (by name); the member chosen goes
// into the limit, which keeps the focus, and the list follows when the limit is left.
#include <QLineEdit>
#include <QTest>

#include "common/tables/screens/reference_table_forms.h"
#include "fixture.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/accounts/screens/receipts/receipt_deletion.h"
#include "platform/core/dataset.h"
#include "platform/core/money.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace rz::test;
using namespace fx;

namespace {

// A receipt of `socio` that paid a due of 10,00.
void paidReceipt(int recibo, int socio)
{
    // The receipt settles this due in full: the key returned here is what the payment line below
    // names, and the amounts match at 10.
    const DocumentKey due = dues(socio, 10, kToday);
    Receipts rs(club(), kToday, true);
    // The number has to be reserved before the close, which refuses a receipt whose number was
    // never started.
    rs.start(recibo, socio, kToday, Money4::fromDouble(10));
    Receipt r;
    r.recibo = recibo;
    r.socio = socio;
    r.datemi = kToday;
    // The result is dereferenced unchecked, so settlement type 1 must be present in the test data.
    r.tipo = *readSettlementType(club(), 1);
    r.datdocliq = r.datvencliq = kToday;
    // The total has to cover the payments, since a close whose payments pass the total is refused.
    r.valtot = Money4::fromDouble(10);
    r.banco = 1;
    r.payments = {{due, Money4::fromDouble(10)}};
    rs.close(r);
}

} // namespace

class TstReceiptDeletionSearches : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase() { dbs = test::indexedDatabases(kToday); }
    // Runs before each test, so the rows, the grants and the scripted messages of one test never
    // reach the next; the databases themselves are made once, in initTestCase.
    void init()
    {
        reset();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        grant(QStringLiteral("C/Correntes"), QStringLiteral("Eliminacao de Recibos"), QStringLiteral("SSSSSSSSS"));
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup()
    {
        // The answer set by the test captures that test's local variables by reference. It is
        // dropped here, which also runs after a failed check, so that no later lookup calls it
        // once those variables are gone.
        tables::refLookupAnswer = nullptr;
        msgs.reset();
    }

    void memberLimitsSearch()
    {
        paidReceipt(20240001, 1);
        paidReceipt(20240002, 2);
        paidReceipt(20240003, 3);
        QStringList asked;
        int answer = 0;
        // Answers the lookup in place of a user: it keeps the SQL asked for and returns a row
        // whose CODIGO is the current value of answer, read at the time of the call, so the test
        // sets answer before each key.
        tables::refLookupAnswer = [&](const QString &sql) -> std::optional<QVariantMap> {
            asked << sql;
            return QVariantMap{{QStringLiteral("CODIGO"), answer}};
        };
        MemberReceiptDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QCOMPARE(s.receipts()->rowCount(), 3);
        auto *lower = child<QLineEdit>(&s, "Edit_SocioNro1");
        auto *upper = child<QLineEdit>(&s, "Edit_SocioNro2");
        lower->setFocus();
        settle();
        answer = 2;
        QTest::keyClick(lower, Qt::Key_Insert);
        settle();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.last().contains(QStringLiteral("ORDER BY CODIGO")), qPrintable(asked.last()));
        QCOMPARE(lower->text(), QStringLiteral("2"));
        QCOMPARE(focused(), lower);
        QCOMPARE(s.receipts()->rowCount(), 3);   // the list follows when the limit is left
        // Return leaves the lower limit, now 2, and the list is read again: of members 1, 2 and 3,
        // the last two remain.
        QTest::keyClick(lower, Qt::Key_Return);
        settle();
        QCOMPARE(focused(), upper);
        QCOMPARE(s.receipts()->rowCount(), 2);
        answer = 2;
        QTest::keyClick(upper, Qt::Key_Insert, Qt::ControlModifier);
        settle();
        QCOMPARE(asked.size(), 2);
        QVERIFY2(asked.last().contains(QStringLiteral("ORDER BY NOMESOCIO")), qPrintable(asked.last()));
        QCOMPARE(upper->text(), QStringLiteral("2"));
        QCOMPARE(focused(), upper);
        // With both limits at 2, only the receipt of member 2 is left.
        QTest::keyClick(upper, Qt::Key_Return);
        settle();
        QCOMPARE(s.receipts()->rowCount(), 1);
        QCOMPARE(s.receipts()->value(0, QStringLiteral("SOCIONRO")).toInt(), 2);
        // Neither the searches nor the limit changes may have raised a message.
        QVERIFY(msgs->script.shown.isEmpty());
        s.close();
    }
};

RZ_TEST_MAIN(tst_receipt_deletion_searches, TstReceiptDeletionSearches)
#include "tst_receipt_deletion_searches.moc"
