// A member receipt's deletion reverses its whole treasury posting, and only its own: mirror
// movements go with it, and a movement that is no longer the receipt's is never touched.
#include <QTest>

#include "members/accounts/rules/receipts/receipts.h"
#include "tests/members_receipts/fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/posting.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace fx;

namespace {

// Closes receipt `recibo` of member 1 by cheque, paying a dues document of `value`.
CloseResult closeReceipt(int recibo, double value)
{
    const DocumentKey k = dues(1, value, kToday);
    Receipt r;
    r.recibo = recibo;
    r.socio = 1;
    r.datemi = kToday;
    r.tipo = *readSettlementType(club(), 1);
    r.nrochq = QStringLiteral("CHQ%1").arg(recibo % 1000);
    r.datdocliq = r.datvencliq = kToday;
    r.valtot = Money4::fromDouble(value);
    r.banco = 1;
    r.payments = {{k, Money4::fromDouble(value)}};
    Receipts rs(club(), kToday, true);
    rs.start(r.recibo, r.socio, r.datemi, r.valtot);
    return rs.close(r);
}

double balance(int bank, const char *klass)
{
    return val(QStringLiteral("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = :K"), {{":B", bank}, {":K", QLatin1String(klass)}})
        .toDouble();
}

// A manual payment of `value` from bank 1 through the register.
int payment(double value)
{
    treasury::MovementInput m;
    m.tipomov = QStringLiteral("PAG");
    m.banco = 1;
    m.datdoc = m.dataux = m.vencaux = kToday;
    m.tipoent = QStringLiteral("X");
    m.valor = Money8::fromDouble(value);
    return treasury::Posting(club()).insert(m).first;
}

} // namespace

class TstTreasuryMemberReversal : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void init()
    {
        reset();
        run(QStringLiteral("DELETE FROM TESCONTADOR"));
        run(QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, AFECTA_PLAFOND, "
                           "AFECTA_DEPOSITO) VALUES ('PAG', 'PAG', 'P', '0', 'PAG', 'N', 'N', 'N'), "
                           "('MIR', 'MIR', 'P', '1', 'MIR', 'N', 'N', 'N')"));
        run(QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                           "VALUES (1, '1', 'Conta 1', 0, 0, 0)"));
    }

    // A receipt posted with a type that has a mirror: deleting it takes both movements away.
    void mirrorMovementsGoWithTheReceipt()
    {
        run(QStringLiteral("UPDATE TESTIPOMOV SET REFLEX = 'MIR' WHERE CODIGO = 'REC'"));
        const CloseResult closed = closeReceipt(20240001, 25);
        QVERIFY(closed.tesdocnro > 0);
        QCOMPARE(count(QStringLiteral("TESMOVIM")), 2);
        QCOMPARE(balance(1, "0"), 25.0);
        QCOMPARE(balance(1, "1"), -25.0);
        QVERIFY(Receipts(club(), kToday, true).remove(20240001).isEmpty());
        QCOMPARE(count(QStringLiteral("TESMOVIM")), 0);
        QCOMPARE(balance(1, "0"), 0.0);
        QCOMPARE(balance(1, "1"), 0.0);
    }

    // The receipt's movement was deleted in the register and a payment posted after it: the
    // payment has a number of its own and survives the receipt's deletion.
    void anotherMovementIsNeverReversed()
    {
        const int mov = closeReceipt(20240001, 40).tesdocnro;
        QVERIFY(treasury::Posting(club()).remove(mov).isEmpty());
        const int paid = payment(70);
        QVERIFY(paid != mov);
        QVERIFY(Receipts(club(), kToday, true).remove(20240001).isEmpty());
        QCOMPARE(val(QStringLiteral("SELECT VALDEB FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", paid}}).toDouble(), 70.0);
        QCOMPARE(balance(1, "0"), -70.0);

        // A database where the number was given again before: the receipt names the payment.
        closeReceipt(20240002, 30);
        const int other = payment(15);
        run(QStringLiteral("UPDATE CLB_CLICOBREC SET TESDOCNRO = :N WHERE RECIBO = 20240002"), {{":N", other}});
        const QString before = snapshot();
        QCOMPARE(Receipts(club(), kToday, true).remove(20240002),
                 QStringList{QStringLiteral("O Movimento nº %1 da Tesouraria não é o deste documento: não foi estornado ...").arg(other)});
        QCOMPARE(snapshot(), before);
    }
};

RZ_TEST_MAIN(tst_treasury_member_reversal, TstTreasuryMemberReversal)
#include "tst_treasury_member_reversal.moc"
