// Treasury posting, instalment series and deposit slips on the backend of the run.
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "fixture.h"
#include "platform/core/dates.h"
#include "platform/core/money.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/banks/rules/deposits.h"
#include "treasury/banks/rules/params.h"
#include "treasury/banks/rules/posting.h"
#include "treasury/banks/rules/series.h"

using namespace rz;
using namespace rz::treasury;
using namespace fx;

namespace {
// Builds a valid register movement without posting it, so a test can change a field before it goes
// to Posting or Series. Without a due date it is due on its own date, which keeps it effective; a
// later due date makes it held.
MovementInput mov(const QString &type, double v, const QDate &date, const QDate &due = {}, int bank = 1)
{
    MovementInput m;
    m.tipomov = type;
    m.banco = bank;
    m.datdoc = date;
    m.dataux = date;
    m.vencaux = due.isValid() ? due : date;
    m.tipoent = QStringLiteral("X");
    m.valor = Money8::fromDouble(v);
    m.docaux = QStringLiteral("D1");
    return m;
}

// Posts what mov builds and returns the number of the first movement. Mirrors written with it are
// not reported, so tests that need their numbers call insert themselves. A refusal is logged and
// gives 0, as the refusal tests below confirm.
int postMovement(const QString &type, double v, const QDate &date, const QDate &due = {}, int bank = 1)
{
    const PostResult r = Posting(club()).insert(mov(type, v, date, due, bank));
    if (!r.ok())
        qWarning() << r.messages;
    return r.first;
}

// Every effective movement of the account carries the running balance from the opening
// balance, and the account's current balance is the last one.
void checkInvariant(int bank, const QString &k)
{
    // Starts from the opening balance, so an account without effective movements must have a
    // current balance equal to it: the loop does not run and the last check compares the two
    // directly.
    double running = val(QStringLiteral("SELECT SALDO_INICIAL FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = :K"),
                         {{":B", bank}, {":K", k}}).toDouble();
    // Movements of one day are ordered by number, and the stored balances have to follow that same
    // order. Held movements are left out because they carry no balance.
    QSqlQuery q = db::exec(club(),
                           QStringLiteral("SELECT DEBCRE, VALDEB, VALCRE, SALDO, DOCNRO FROM TESMOVIM WHERE BANCO = :B AND CLASS = :K "
                                          "AND CATIVADO = 'N' ORDER BY DATDOC, DOCNRO"),
                           {{":B", bank}, {":K", k}});
    while (q.next()) {
        // A payment takes its VALDEB off and anything else adds its VALCRE. The sum is kept in
        // doubles, hence the tolerance of 0.001, well under a cent.
        running += q.value(0).toString() == QLatin1String("P") ? -q.value(1).toDouble() : q.value(2).toDouble();
        QVERIFY2(qAbs(q.value(3).toDouble() - running) < 0.001, qPrintable(QStringLiteral("movement %1").arg(q.value(4).toInt())));
    }
    // A failed check returns from this helper alone; the calling test goes on to its next line,
    // although it is already marked as failed.
    QVERIFY(qAbs(actual(bank, k) - running) < 0.001);
}

// One receipt on a slip of bank 1. The slip is identified by bank, date and number, so lines built
// with the same date and the default number 7 fall on one slip. Kind and receipt number tell the
// lines apart.
DepositLine line(int recibo, double v, const QDate &datdep, int depnro = 7, ReceiptKind kind = ReceiptKind::Customer,
                 const QString &cheque = {})
{
    DepositLine l;
    l.slip = SlipKey{1, datdep, depnro};
    l.kind = kind;
    l.recibo = recibo;
    l.tipdocliq = 1;
    l.chequenro = cheque;
    l.clinro = 5;
    l.valor = Money8::fromDouble(v);
    return l;
}

// Gives the customer's receipt a row of its own, which the deposit engine then marks with the
// movement and slip numbers. It is needed where a test reads those marks back.
void addReceipt(int recibo)
{
    run(QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, TIPDOCLIQ) VALUES (:R, 5, 1)"), {{":R", recibo}});
}
} // namespace

// The tests follow a movement through Posting and then through the rules built on it: Series
// writes held instalments, and Deposits keeps one movement per slip. They share the movement
// table, its number counter and the account balances, so most tests check amounts and balances
// together. After reset, bank 1 opens with 1000 in class 0 and 0 in class 1, with a plafond of
// 500; the expected figures below start from there.
class TstTreasuryPosting : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    // Runs before each data row as well as each test, so every row starts from the same balances
    // and the numbering begins again at 1.
    void init() { reset(); }

    void balances_data()
    {
        QTest::addColumn<QString>("kase");
        QTest::newRow("first movement") << "first";
        QTest::newRow("back-dated movement rewrites later balances") << "backdated";
        QTest::newRow("delete of the only movement") << "only";
        QTest::newRow("delete in the middle") << "middle";
    }
    void balances()
    {
        QFETCH(QString, kase);
        const QDate d(2024, 3, 10);
        if (kase == QLatin1String("first")) {
            const int n = postMovement(QStringLiteral("REC"), 200, d);
            QCOMPARE(n, 1);
            // The opening 1000 plus 200.
            QCOMPARE(saldo(n), 1200.0);
            QCOMPARE(actual(1), 1200.0);
            QCOMPARE(col(n, QStringLiteral("AUTOMANUAL")), QStringLiteral("M"));
            QCOMPARE(col(n, QStringLiteral("ACTCNT")), QStringLiteral("N"));
            QCOMPARE(col(n, QStringLiteral("VALDEB")).toDouble(), 0.0);
        } else if (kase == QLatin1String("backdated")) {
            const int a = postMovement(QStringLiteral("REC"), 200, d);
            const int b = postMovement(QStringLiteral("PAG"), 50, d.addDays(2));
            // Posted last but dated first, so it takes the opening balance: 1000 - 30 = 970. The
            // two movements already stored have to be rewritten after it, to 1170 and 1120.
            const int c = postMovement(QStringLiteral("PAG"), 30, d.addDays(-5));   // before both
            QCOMPARE(saldo(c), 970.0);
            QCOMPARE(saldo(a), 1170.0);
            QCOMPARE(saldo(b), 1120.0);
            QCOMPARE(actual(1), 1120.0);
        } else if (kase == QLatin1String("only")) {
            const int n = postMovement(QStringLiteral("REC"), 200, d);
            // With no movement left to take a balance from, the account has to fall back on its
            // opening balance.
            QVERIFY(Posting(club()).remove(n).isEmpty());
            QCOMPARE(movements(), 0);
            QCOMPARE(actual(1), 1000.0);
        } else {
            postMovement(QStringLiteral("REC"), 200, d);
            const int b = postMovement(QStringLiteral("PAG"), 50, d.addDays(1));
            const int c = postMovement(QStringLiteral("REC"), 10, d.addDays(2));
            QVERIFY(Posting(club()).remove(b).isEmpty());
            // The receipt after the deleted payment is rewritten without it: 1000 + 200 + 10 =
            // 1210.
            QCOMPARE(saldo(c), 1210.0);
            QCOMPARE(actual(1), 1210.0);
        }
        checkInvariant(1, QStringLiteral("0"));
    }

    void heldVersusEffective()
    {
        const QDate d(2024, 3, 10);
        // Register: due after the date is held in any class.
        const int h0 = postMovement(QStringLiteral("REC"), 300, d, d.addDays(30));
        const int h1 = postMovement(QStringLiteral("RC1"), 300, d, d.addDays(30));
        QCOMPARE(col(h0, QStringLiteral("CATIVADO")), QStringLiteral("S"));
        QCOMPARE(col(h1, QStringLiteral("CATIVADO")), QStringLiteral("S"));
        // A held movement stores a balance of 0 and changes neither account: class 0 keeps 1000
        // and class 1 keeps 0.
        QCOMPARE(saldo(h0), 0.0);
        QCOMPARE(actual(1), 1000.0);
        QCOMPARE(actual(1, QStringLiteral("1")), 0.0);
        // Automatic: held only in the current account.
        DocumentInput doc;
        doc.banco = 1;
        doc.debcre = QStringLiteral("R");
        doc.datdoc = doc.dataux = d;
        doc.vencaux = d.addDays(30);
        doc.tipoent = QStringLiteral("C");
        doc.entidade = 5;
        doc.entnome = QStringLiteral("Cliente Cinco");
        doc.valor = Money8::fromDouble(80);
        // The same due date, thirty days ahead, that held the register's RC1 above. Through
        // postDocument the movement is effective at once, since RC1 belongs to class 1, and that
        // account goes to 80.
        doc.tipomov = QStringLiteral("RC1");
        const PostResult a1 = Posting(club()).postDocument(doc);
        QVERIFY(a1.ok());
        QCOMPARE(col(a1.first, QStringLiteral("CATIVADO")), QStringLiteral("N"));
        QCOMPARE(col(a1.first, QStringLiteral("AUTOMANUAL")), QStringLiteral("A"));
        QVERIFY(val(QStringLiteral("SELECT OPERACAO FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", a1.first}}).isNull());
        // An automatic movement leaves these columns NULL, whereas the register writes N in
        // ACTCNT.
        QVERIFY(val(QStringLiteral("SELECT ACTCNT FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", a1.first}}).isNull());
        QCOMPARE(actual(1, QStringLiteral("1")), 80.0);
        // Nothing but the type changes. REC belongs to class 0, so this time the movement is held
        // and the balance stays at 1000.
        doc.tipomov = QStringLiteral("REC");
        const PostResult a0 = Posting(club()).postDocument(doc);
        QCOMPARE(col(a0.first, QStringLiteral("CATIVADO")), QStringLiteral("S"));
        QCOMPARE(actual(1), 1000.0);
        // Release: effective, balance rebuilt from it.
        QVERIFY(Posting(club()).release(h0).isEmpty());
        QCOMPARE(col(h0, QStringLiteral("CATIVADO")), QStringLiteral("N"));
        // The released 300 count from now on. The automatic 80 in the same class are still held
        // and stay out.
        QCOMPARE(actual(1), 1300.0);
        // Releasing twice is refused, so the amount cannot enter the balance a second time.
        QCOMPARE(Posting(club()).release(h0), QStringList{QStringLiteral("ESTE MOVIMENTO NÃO É UMA CATIVAÇÃO !!!")});
        checkInvariant(1, QStringLiteral("0"));
    }

    void mirrors()
    {
        const QDate d(2024, 3, 10);
        const PostResult r = Posting(club()).insert(mov(QStringLiteral("A"), 40, d));
        QCOMPARE(r.numbers, (QList<int>{1, 2}));
        QCOMPARE(col(2, QStringLiteral("TIPOMOV")), QStringLiteral("B"));
        QCOMPARE(col(2, QStringLiteral("CLASS")), QStringLiteral("1"));
        QCOMPARE(col(2, QStringLiteral("VALDEB")).toDouble(), 40.0);
        // Type A and its mirror B are both payments of class 1, so one posting of 40 takes 80 from
        // that account.
        QCOMPARE(actual(1, QStringLiteral("1")), -80.0);
        // A three-character mirror code is looked up whole; the mirror posts in its own class.
        const PostResult t = Posting(club()).insert(mov(QStringLiteral("TRF"), 25, d));
        QCOMPARE(t.numbers.size(), 2);
        // The mirror has the opposite direction here: 25 leave class 0, giving 975, and enter
        // class 1, giving -80 + 25 = -55.
        QCOMPARE(col(t.numbers[1], QStringLiteral("TIPOMOV")), QStringLiteral("XYZ"));
        QCOMPARE(col(t.numbers[1], QStringLiteral("VALCRE")).toDouble(), 25.0);
        QCOMPARE(actual(1), 975.0);
        QCOMPARE(actual(1, QStringLiteral("1")), -55.0);
        // A cycle is refused when a type is saved, and a chain that has one never loops.
        QVERIFY(mirrorCycle(club(), QStringLiteral("B"), QStringLiteral("A")));
        QVERIFY(!mirrorCycle(club(), QStringLiteral("B"), QStringLiteral("REC")));
        QVERIFY(mirrorCycle(club(), QStringLiteral("C"), QStringLiteral("C")));
        // Written straight to the table, past the check above, to get the circle A, B, A that
        // posting must survive.
        run(QStringLiteral("UPDATE TESTIPOMOV SET REFLEX = 'A' WHERE CODIGO = 'B'"));
        const PostResult c = Posting(club()).insert(mov(QStringLiteral("A"), 1, d));
        // A and B are posted once each and the chain stops on meeting A again. The message reports
        // the broken mirror, but the two movements remain, so a message here does not mean that
        // nothing was written.
        QCOMPARE(c.numbers.size(), 2);
        QCOMPARE(c.messages, QStringList{QStringLiteral("Movimento de Reflexão Inválido ...")});
        // A missing mirror type ends the chain; the first movement stays.
        run(QStringLiteral("UPDATE TESTIPOMOV SET REFLEX = 'ZZ' WHERE CODIGO = 'B'"));
        run(QStringLiteral("UPDATE TESTIPOMOV SET REFLEX = '' WHERE CODIGO = 'A'"));
        // REC now points to a type that does not exist. The earlier updates take A and B out of
        // the circle first.
        run(QStringLiteral("UPDATE TESTIPOMOV SET REFLEX = 'ZZ' WHERE CODIGO = 'REC'"));
        const PostResult z = Posting(club()).insert(mov(QStringLiteral("REC"), 1, d));
        QCOMPARE(z.numbers.size(), 1);
        QCOMPARE(z.messages, QStringList{QStringLiteral("Movimento de Reflexão Inválido ...")});
        checkInvariant(1, QStringLiteral("0"));
        checkInvariant(1, QStringLiteral("1"));
    }

    void plafondAfterPostAndDelete()
    {
        const QDate d(2024, 3, 10);
        const int r = postMovement(QStringLiteral("PLF"), 120, d);
        // A PLF movement uses up the plafond, 500 - 120 = 380, and a PLP one gives it back, 380 +
        // 20 = 400. Deleting each must undo its own effect, which brings it to 500 again.
        QCOMPARE(plafond(1), 380.0);
        const int p = postMovement(QStringLiteral("PLP"), 20, d);
        QCOMPARE(plafond(1), 400.0);
        QVERIFY(Posting(club()).remove(p).isEmpty());
        QVERIFY(Posting(club()).remove(r).isEmpty());
        QCOMPARE(plafond(1), 500.0);
        // Held plafond movements leave it alone until released.
        const int h = postMovement(QStringLiteral("PLF"), 70, d, d.addDays(3));
        QCOMPARE(plafond(1), 500.0);
        QVERIFY(Posting(club()).release(h).isEmpty());
        // The 70 are taken off at release and not at posting: 500 - 70 = 430.
        QCOMPARE(plafond(1), 430.0);
        // Alteration: old amount off, new amount on.
        MovementInput m = mov(QStringLiteral("PLF"), 100, d);
        QVERIFY(Posting(club()).alter(h, m).ok());
        // The old 70 go back and the new 100 come off: 430 + 70 - 100 = 400.
        QCOMPARE(plafond(1), 400.0);
    }

    // Cents that sum to nothing in decimals leave nothing stored: the running balances and the
    // current balance after 0,10 + 0,20 - 0,30, and the plafond after 0,10 and 0,20 taken off 0,30,
    // read 0, not the doubles' 5.6e-17.
    void centsLeaveNoBinaryRemainder()
    {
        // Bank 2 starts from zero so that its balance should end at exactly zero; any remainder
        // would then show.
        run(QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_INICIAL = 0, SALDO_ACTUAL = 0 WHERE CODIGO = 2"));
        run(QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_PLAFOND = 0.3 WHERE CODIGO = 1 AND CLASSIF = '1'"));
        const QDate d(2024, 3, 10);
        postMovement(QStringLiteral("REC"), 0.1, d, {}, 2);
        postMovement(QStringLiteral("REC"), 0.2, d, {}, 2);
        // Dated a day later, so that it is the last in the running order and its stored balance is
        // the one that must be 0.
        const int last = postMovement(QStringLiteral("PAG"), 0.3, d.addDays(1), {}, 2);
        postMovement(QStringLiteral("PLF"), 0.1, d);
        postMovement(QStringLiteral("PLF"), 0.2, d);
        // The comparison with 0 is made in the SQL, on the stored value itself, so a tiny
        // remainder would make the count 0 instead of 1.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :N AND SALDO = 0"), {{":N", last}}).toInt(), 1);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = 2 AND SALDO_ACTUAL = 0")).toInt(), 1);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = 1 AND CLASSIF = '1' AND SALDO_PLAFOND = 0")).toInt(), 1);
        // A recompute reaches the balance by another path than posting, and must not bring the
        // remainder back.
        Posting(club()).recomputeBank(2);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = 2 AND SALDO_ACTUAL = 0")).toInt(), 1);
        // Looks beyond the three values above for stored amounts that are off scale; the list it
        // returns has to be empty, and the report names what was found if it is not.
        const QStringList off = test::amountsOffScale();
        QVERIFY2(off.isEmpty(), test::offScaleReport(off).constData());
    }

    void alteration()
    {
        const QDate d(2024, 3, 10);
        const int a = postMovement(QStringLiteral("REC"), 200, d);
        const int b = postMovement(QStringLiteral("PAG"), 50, d.addDays(1));
        // Changes bank, amount and date in one alteration, so two accounts have to be put right:
        // the one the movement leaves and the one it enters.
        MovementInput m = mov(QStringLiteral("REC"), 300, d.addDays(20), {}, 2);   // another bank
        // Only datdoc remains twenty days ahead. The check below shows that the movement ignores
        // it and keeps 10 March.
        m.dataux = m.vencaux = d;
        const PostResult r = Posting(club()).alter(a, m);
        QVERIFY(r.ok());
        QCOMPARE(col(a, QStringLiteral("DATDOC")).left(10), d.toString(Qt::ISODate));   // keeps its date
        // Bank 1 is rebuilt as if the receipt had never been there, 1000 - 50 = 950, while bank 2
        // receives the new amount of 300.
        QCOMPARE(saldo(b), 950.0);
        QCOMPARE(actual(1), 950.0);
        QCOMPARE(actual(2), 300.0);
        checkInvariant(1, QStringLiteral("0"));
        checkInvariant(2, QStringLiteral("0"));
        // Automatic movements are not altered in the register.
        run(QStringLiteral("UPDATE TESMOVIM SET AUTOMANUAL = 'A' WHERE DOCNRO = :N"), {{":N", b}});
        // The register refuses by the AUTOMANUAL mark alone: this is the same movement that was
        // posted by hand above.
        QCOMPARE(Posting(club()).alter(b, m).messages, QStringList{QStringLiteral("Não pode alterar Registos Automáticos... ")});
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kase");
        QTest::addColumn<QString>("message");
        // Each row names one defect and the exact message it must give. The last two go through
        // the automatic posting, which has its own wording for an unknown type.
        QTest::newRow("zero amount") << "zero" << "Valorize o Movimento ...";
        QTest::newRow("due before date") << "due" << "Data de Vencimento Inválida";
        QTest::newRow("document number too long") << "long" << "Nº de Documento com mais de 15 caracteres";
        QTest::newRow("unknown type") << "type" << "Tipo de Movimento Inexistente : QQ";
        QTest::newRow("unknown bank") << "bank" << "Código do Banco Inexistente";
        QTest::newRow("missing account") << "account" << "O Movimento não vai ser executado, Conta Inexistente";
        QTest::newRow("no parameters") << "params" << "Parâmetros gerais de tesouraria Inexistente";
        QTest::newRow("automatic without bank") << "auto0" << "Não Digitou o Banco, o movimento não vai ser executado .. Banco/Caixa = 0";
        QTest::newRow("automatic unknown type") << "autotype" << "Tipo de Movimento de Tesouraria Inexistente : QQ";
    }
    void refusals()
    {
        QFETCH(QString, kase);
        QFETCH(QString, message);
        const QDate d(2024, 3, 10);
        // Both inputs start out valid and each case spoils one thing, so the message can be traced
        // to it. For example, the account case uses bank 2, which exists but has no class 1
        // account for RC1, and the long document number has 16 characters against a limit of 15.
        MovementInput m = mov(QStringLiteral("REC"), 10, d);
        DocumentInput doc;
        doc.banco = 1;
        doc.tipomov = QStringLiteral("REC");
        doc.debcre = QStringLiteral("R");
        doc.datdoc = doc.dataux = doc.vencaux = d;
        doc.tipoent = QStringLiteral("C");
        doc.entnome = QStringLiteral("X");
        doc.valor = Money8::fromDouble(10);
        bool automatic = false;
        if (kase == QLatin1String("zero"))
            m.valor = Money8::fromDouble(0);
        else if (kase == QLatin1String("due"))
            m.vencaux = d.addDays(-1);
        else if (kase == QLatin1String("long"))
            m.docaux = QStringLiteral("1234567890123456");
        else if (kase == QLatin1String("type"))
            m.tipomov = QStringLiteral("QQ");
        else if (kase == QLatin1String("bank"))
            m.banco = 9;
        else if (kase == QLatin1String("account"))
            m.banco = 2, m.tipomov = QStringLiteral("RC1");
        else if (kase == QLatin1String("params"))
            run(QStringLiteral("DELETE FROM TESPARGER"));
        else if (kase == QLatin1String("auto0"))
            automatic = true, doc.banco = 0;
        else if (kase == QLatin1String("autotype"))
            automatic = true, doc.tipomov = QStringLiteral("QQ");
        const PostResult r = automatic ? Posting(club()).postDocument(doc) : Posting(club()).insert(m);
        QCOMPARE(r.first, 0);
        // Exactly one message is expected, the number is 0, and neither a movement nor a changed
        // balance is left behind.
        QCOMPARE(r.messages, QStringList{message});
        QCOMPARE(movements(), 0);
        QCOMPARE(actual(1), 1000.0);
    }

    // A document's whole posting is reversed: its movement and the mirrors written with it,
    // balances of both accounts rebuilt as if never posted.
    void reversals()
    {
        // The reversal finds the movement type through the settlement type of the document.
        // Receipts look in LIQDOCPARAM and payments in FLIQDOCPARAM, which is why the payment
        // further down needs a row of its own there.
        run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, TIPOMOV) VALUES (1, 'REC'), (2, 'TRF')"));
        const QDate d(2024, 3, 10);
        DocumentInput doc;
        doc.banco = 1;
        doc.tipomov = QStringLiteral("REC");
        doc.debcre = QStringLiteral("R");
        doc.datdoc = doc.dataux = doc.vencaux = d;
        doc.tipoent = QStringLiteral("S");
        doc.entidade = 7;
        doc.entnome = QStringLiteral("Socio");
        doc.docaux = QStringLiteral("CHQ1");
        doc.valor = Money8::fromDouble(100);
        // The values go in by position: movement number, direction, settlement type, bank, party
        // kind, party, document and amount. The two numbers after the direction are both 1 here,
        // so swapping them would go unnoticed until the second document, which has 2 and 1.
        PostedDocument posted{Posting(club()).postDocument(doc).first, QStringLiteral("R"), 1, 1, QStringLiteral("S"), 7,
                              QStringLiteral("CHQ1"), Money8::fromDouble(100)};
        const int later = postMovement(QStringLiteral("PAG"), 10, d.addDays(1));
        QVERIFY(Posting(club()).reversePosting(posted).isEmpty());
        // The later payment had 1000 + 100 - 10 = 1090 and is rewritten to 990 once the receipt is
        // gone.
        QCOMPARE(saldo(later), 990.0);
        // A second reversal finds no movement under that number and is refused, so a document
        // cannot be reversed twice.
        QCOMPARE(Posting(club()).reversePosting(posted),
                 QStringList{QStringLiteral("Documento Inválido na Tesouraria : %1").arg(posted.docnro)});
        // A type with a mirror in the other class: both movements go.
        doc.tipomov = QStringLiteral("TRF");
        doc.debcre = QStringLiteral("P");
        // TRF takes 100 from class 0 and its mirror puts 100 into class 1. The reversal receives
        // just the first number and still has to find both.
        const PostResult mirrored = Posting(club()).postDocument(doc);
        QCOMPARE(mirrored.numbers.size(), 2);
        QCOMPARE(actual(1, QStringLiteral("1")), 100.0);
        run(QStringLiteral("INSERT INTO FLIQDOCPARAM (CODIGO, TIPOMOV) VALUES (2, 'TRF')"));
        posted = {mirrored.first, QStringLiteral("P"), 2, 1, QStringLiteral("S"), 7, QStringLiteral("CHQ1"), Money8::fromDouble(100)};
        QVERIFY(Posting(club()).reversePosting(posted).isEmpty());
        // What remains is the payment posted in between, which belongs to no document.
        QCOMPARE(movements(), 1);
        QCOMPARE(actual(1), 990.0);
        QCOMPARE(actual(1, QStringLiteral("1")), 0.0);
        checkInvariant(1, QStringLiteral("0"));
        checkInvariant(1, QStringLiteral("1"));
    }

    // Reversal refusals, in the order the reversal checks; each leaves the treasury as it was.
    void reversalRefusals_data()
    {
        QTest::addColumn<QString>("kase");
        QTest::addColumn<QString>("message");
        QTest::newRow("settlement type missing") << "type" << "Código do Movimento Inex ... : 9";
        QTest::newRow("receipt without bank") << "bank" << "Este Recibo não tem Banco, o movimento não vai ser executado ..";
        QTest::newRow("payment without bank") << "pbank" << "Este Pagamento não tem Banco, o movimento não Vai ser executado ..";
        QTest::newRow("movement type missing") << "tipomov" << "Tipo de Movimento de Tesouraria Inexistente : QQ";
        QTest::newRow("another amount") << "amount" << "O Movimento nº 1 da Tesouraria não é o deste documento: não foi estornado ...";
        QTest::newRow("another party") << "party" << "O Movimento nº 1 da Tesouraria não é o deste documento: não foi estornado ...";
        QTest::newRow("a register movement") << "manual" << "O Movimento nº 1 da Tesouraria não é o deste documento: não foi estornado ...";
    }
    void reversalRefusals()
    {
        QFETCH(QString, kase);
        QFETCH(QString, message);
        // Settlement type 3 exists but points to a movement type that does not, while type 9 is
        // absent altogether. The two cases give different messages.
        run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, TIPOMOV) VALUES (1, 'REC'), (3, 'QQ')"));
        run(QStringLiteral("INSERT INTO FLIQDOCPARAM (CODIGO, TIPOMOV) VALUES (1, 'REC')"));
        DocumentInput doc;
        doc.banco = 1;
        doc.tipomov = QStringLiteral("REC");
        doc.debcre = QStringLiteral("R");
        doc.datdoc = doc.dataux = doc.vencaux = QDate(2024, 3, 10);
        doc.tipoent = QStringLiteral("S");
        doc.entidade = 7;
        doc.entnome = QStringLiteral("Socio");
        doc.valor = Money8::fromDouble(40);
        PostedDocument p{Posting(club()).postDocument(doc).first, QStringLiteral("R"), 1, 1, QStringLiteral("S"), 7, {}, Money8::fromDouble(40)};
        // The expected messages name movement 1, so the number is pinned before any case is tried.
        QCOMPARE(p.docnro, 1);
        // The posting itself is correct; each case then alters one thing in the description of it,
        // or in the stored movement, so that the two no longer agree. The last case turns the
        // stored movement into a register one, which a document may not reverse even if amount and
        // party match.
        if (kase == QLatin1String("type"))
            p.tipdocliq = 9;
        else if (kase == QLatin1String("bank"))
            p.banco = 0;
        else if (kase == QLatin1String("pbank"))
            p.banco = 0, p.debcre = QStringLiteral("P");
        else if (kase == QLatin1String("tipomov"))
            p.tipdocliq = 3;
        else if (kase == QLatin1String("amount"))
            p.valor = Money8::fromDouble(41);
        else if (kase == QLatin1String("party"))
            p.entidade = 8;
        else
            run(QStringLiteral("UPDATE TESMOVIM SET AUTOMANUAL = 'M'"));
        QCOMPARE(Posting(club()).reversePosting(p), QStringList{message});
        QCOMPARE(movements(), 1);
        // The 40 of the document are still in the balance, 1000 + 40, so a refused reversal has
        // taken nothing back.
        QCOMPARE(actual(1), 1040.0);
    }

    // A movement number once given is never given again: deleting the highest movement does
    // not hand its number to the next posting, so a number kept by a document or a slip never
    // comes to name another movement.
    void numbersNeverReused()
    {
        const QDate d(2024, 3, 10);
        const int a = postMovement(QStringLiteral("REC"), 10, d);
        const int b = postMovement(QStringLiteral("A"), 10, d);   // with its mirror
        // The second posting takes number 2 and its mirror takes 3, so the next free number is 4
        // even after both are deleted.
        QCOMPARE((QList<int>{a, b}), (QList<int>{1, 2}));
        QVERIFY(Posting(club()).remove(3).isEmpty());
        QVERIFY(Posting(club()).remove(2).isEmpty());
        // Peeking does not use the number up: the posting that follows still receives 4.
        QCOMPARE(Posting(club()).peekNextNumber(), 4);
        QCOMPARE(postMovement(QStringLiteral("REC"), 10, d), 4);
        QVERIFY(Posting(club()).remove(4).isEmpty());
        QVERIFY(Posting(club()).remove(1).isEmpty());
        QCOMPARE(movements(), 0);
        // The table is empty at this point, so the 5 can only come from the counter and not from
        // the highest movement stored.
        QCOMPARE(postMovement(QStringLiteral("REC"), 10, d), 5);
        // A counter behind the table (movements written before it) jumps past the highest.
        run(QStringLiteral("UPDATE TESCONTADOR SET ULTDOCNRO = 2"));
        // The counter says 2 but movement 5 exists. The posting takes the higher of the two plus
        // one, 6, and stores that in the counter.
        QCOMPARE(postMovement(QStringLiteral("REC"), 10, d), 6);
        QCOMPARE(val(QStringLiteral("SELECT ULTDOCNRO FROM TESCONTADOR")).toInt(), 6);
    }

    // A slip posted as movement 1 whose movement was deleted in the register: an unrelated
    // payment does not take number 1, and the slip's next receipt posts the slip again instead
    // of rewriting that payment.
    void slipMovementDeletedInTheRegister()
    {
        const QDate day(2024, 3, 15);
        Deposits dep(club());
        const PostResult first = dep.add(line(101, 100, day));
        QCOMPARE(first.first, 1);
        // Deleting the movement in the register leaves the slip in place, still holding number 1,
        // which now names nothing.
        QVERIFY(Posting(club()).remove(1).isEmpty());
        const int payment = postMovement(QStringLiteral("PAG"), 70, day);
        QVERIFY(payment != 1);
        const PostResult second = dep.add(line(102, 40, day));
        QVERIFY2(second.ok(), qPrintable(second.messages.join('\n')));
        QVERIFY(second.first != payment);
        QCOMPARE(col(payment, QStringLiteral("VALDEB")).toDouble(), 70.0);
        // The new movement carries the whole slip, 100 + 40 = 140, and not just the receipt being
        // added. With the payment of 70 the account ends at 1000 - 70 + 140 = 1070.
        QCOMPARE(col(second.first, QStringLiteral("VALCRE")).toDouble(), 140.0);
        QCOMPARE(actual(1), 1070.0);
        // The slip has to take over the new number, or its next receipt would post it yet again.
        QCOMPARE(val(QStringLiteral("SELECT TESDOCNRO FROM TESDEPOSITOSMAS")).toInt(), second.first);
        checkInvariant(1, QStringLiteral("0"));
        // A slip whose number names another movement (a database where numbers were reused
        // before) is refused and that movement left alone.
        run(QStringLiteral("UPDATE TESDEPOSITOSMAS SET TESDOCNRO = :N"), {{":N", payment}});
        const QString refused = QStringLiteral("O Movimento nº %1 da Tesouraria não é o deste Depósito: o Depósito não foi actualizado ...").arg(payment);
        QCOMPARE(dep.add(line(103, 5, day)).messages, QStringList{refused});
        QCOMPARE(dep.removeReceipt(ReceiptKind::Customer, 101, SlipKey{1, day, 7}), QStringList{refused});
        QCOMPARE(col(payment, QStringLiteral("VALDEB")).toDouble(), 70.0);
        // The slip keeps its total of 140 and its two lines: the receipt that was refused left no
        // line, and the one to be removed is still there.
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSMAS")).toDouble(), 140.0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET")).toInt(), 2);
    }

    // A slip's deposit movement with a mirror: raised and emptied together.
    void slipMirrorsFollowTheSlip()
    {
        // Gives the deposit type a mirror in class 1, so each slip has two movements whose amounts
        // must stay equal.
        run(QStringLiteral("UPDATE TESTIPOMOV SET REFLEX = 'RC1' WHERE CODIGO = 'DEP'"));
        const QDate day(2024, 3, 15);
        Deposits dep(club());
        const PostResult a = dep.add(line(101, 100, day));
        QCOMPARE(a.numbers.size(), 2);
        const int unrelated = postMovement(QStringLiteral("RC1"), 5, day);   // the number right after the chain
        QCOMPARE(dep.add(line(102, 20, day)).first, a.first);
        // The second receipt raises the mirror as well, 100 + 20 = 120, while the RC1 movement
        // with the next number keeps its 5.
        QCOMPARE(col(a.numbers[1], QStringLiteral("VALCRE")).toDouble(), 120.0);
        QCOMPARE(col(unrelated, QStringLiteral("VALCRE")).toDouble(), 5.0);
        // The deposit movement is never "automatic release": CATIV_AUTO "N"; its mirror keeps its type's.
        QCOMPARE(col(a.first, QStringLiteral("CATIV_AUTO")), QStringLiteral("N"));
        QCOMPARE(col(a.numbers[1], QStringLiteral("CATIV_AUTO")), QStringLiteral("S"));
        dep.removeReceipt(ReceiptKind::Customer, 101, SlipKey{1, day, 7});
        dep.removeReceipt(ReceiptKind::Customer, 102, SlipKey{1, day, 7});
        // With the last receipt gone both slip movements are deleted. The unrelated receipt is all
        // that remains, and its 5 are the whole balance of class 1.
        QCOMPARE(movements(), 1);
        QCOMPARE(actual(1), 1000.0);
        QCOMPARE(actual(1, QStringLiteral("1")), 5.0);
    }

    // Amounts beyond the ceiling and dates outside the accepted range are refused by every
    // treasury entry, with nothing written.
    void rangeRefusals_data()
    {
        QTest::addColumn<QString>("kase");
        // Tells which of the two messages the row expects, the one for amounts or the one for
        // dates.
        QTest::addColumn<bool>("amountCase");
        QTest::newRow("register amount") << "insert" << true;
        QTest::newRow("register due date") << "insertDate" << false;
        QTest::newRow("alteration amount") << "alter" << true;
        QTest::newRow("series amount") << "series" << true;
        QTest::newRow("series past the last accepted year") << "seriesDate" << false;
        QTest::newRow("series revaluation") << "revalue" << true;
        QTest::newRow("slip amount") << "slip" << true;
        QTest::newRow("slip date") << "slipDate" << false;
        QTest::newRow("automatic posting") << "document" << true;
    }
    void rangeRefusals()
    {
        QFETCH(QString, kase);
        QFETCH(bool, amountCase);
        const QDate d(2024, 3, 10);
        const double huge = 1e12;
        int series = 0;
        // A valid series and a valid movement are written first, so that the alteration and the
        // revaluation have something to work on and are refused for their value alone.
        QVERIFY(Series::write(club(), mov(QStringLiteral("REC"), 10, d), QStringLiteral("M"), 2, &series).ok());
        const int existing = postMovement(QStringLiteral("REC"), 10, d);
        // Sum and count together in one text: a changed amount shows in the first part and a
        // movement added or lost in the second.
        const QString before = val(QStringLiteral("SELECT SUM(VALCRE) || '/' || COUNT(*) FROM TESMOVIM")).toString();
        QStringList messages;
        if (kase == QLatin1String("insert")) {
            messages = Posting(club()).insert(mov(QStringLiteral("REC"), huge, d)).messages;
        } else if (kase == QLatin1String("insertDate")) {
            messages = Posting(club()).insert(mov(QStringLiteral("REC"), 10, d, QDate(2200, 1, 1))).messages;
        } else if (kase == QLatin1String("alter")) {
            messages = Posting(club()).alter(existing, mov(QStringLiteral("REC"), huge, d)).messages;
        } else if (kase == QLatin1String("series")) {
            messages = Series::write(club(), mov(QStringLiteral("REC"), huge, d), QStringLiteral("M"), 2).messages;
        } else if (kase == QLatin1String("seriesDate")) {
            // Twelve yearly instalments from 2090 run to 1 January 2102. The refusal concerns the
            // later ones, yet none of the earlier instalments may be left written.
            messages = Series::write(club(), mov(QStringLiteral("REC"), 10, QDate(2090, 1, 1)), QStringLiteral("A"), 12).messages;
        } else if (kase == QLatin1String("revalue")) {
            // The date is the due date of the first instalment, one month after 10 March, so the
            // date is accepted and the amount is what gets refused. The call returns a single
            // text, wrapped here in a list to compare like the others.
            messages = {Series::revalueFrom(club(), series, QDate(2024, 4, 10), Money8::fromDouble(huge))};
        } else if (kase == QLatin1String("slip")) {
            messages = Deposits(club()).add(line(101, huge, d)).messages;
        } else if (kase == QLatin1String("slipDate")) {
            messages = Deposits(club()).add(line(101, 10, QDate(1850, 1, 1))).messages;
        } else {
            DocumentInput doc;
            doc.banco = 1;
            doc.tipomov = QStringLiteral("REC");
            doc.datdoc = doc.dataux = doc.vencaux = d;
            doc.tipoent = QStringLiteral("S");
            doc.entnome = QStringLiteral("Socio");
            doc.valor = Money8::fromDouble(huge);
            messages = Posting(club()).postDocument(doc).messages;
        }
        QCOMPARE(messages, QStringList{amountCase ? valorRangeMessage() : dateRangeMessage()});
        QCOMPARE(val(QStringLiteral("SELECT SUM(VALCRE) || '/' || COUNT(*) FROM TESMOVIM")).toString(), before);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSMAS")).toInt(), 0);
        // A refused series must not use up a series number: the parameters still hold that of the
        // valid one.
        QCOMPARE(TreasuryParameters::read(club()).cativonro, series);
    }

    // Cash boxes (900 and up) take no deposit slip, whoever asks the deposit engine.
    void cashBoxTakesNoSlip()
    {
        addBank(900, QStringLiteral("CAIXA"));
        addAccount(900, QStringLiteral("0"), 0);
        DepositLine l = line(101, 10, QDate(2024, 3, 15));
        // The line is valid for bank 1; the bank of the slip is all that makes it a cash box case.
        l.slip.banco = 900;
        const QString refused = QStringLiteral("O 900 é uma Caixa: as Caixas (código 900 ou superior) não levam Depósitos ...");
        QCOMPARE(Deposits(club()).add(l).messages, QStringList{refused});
        const int held = postMovement(QStringLiteral("CHQ"), 90, QDate(2024, 3, 10), QDate(2024, 3, 30));
        // The held movement belongs to bank 1, but the slip it would go to belongs to the box. It
        // must stay as it was, which is why one movement is still counted below.
        QCOMPARE(Deposits(club()).releaseHeld(held, l.slip).messages, QStringList{refused});
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSMAS")).toInt(), 0);
        QCOMPARE(movements(), 1);
    }

    void recomputeIncludesAccountsWithoutMovements()
    {
        postMovement(QStringLiteral("REC"), 200, QDate(2024, 3, 10));
        postMovement(QStringLiteral("RC1"), 30, QDate(2024, 3, 10), QDate(2024, 4, 1));   // held: does not count
        // Spoils the balance of every account, so that the ones put right can be told from the
        // ones left alone.
        run(QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = 77"));
        Posting(club()).recomputeBank(1);
        QCOMPARE(actual(1), 1200.0);
        // Class 1 has just a held movement, so nothing effective leads to it; it must still be
        // reset to its opening balance of 0 instead of keeping 77.
        QCOMPARE(actual(1, QStringLiteral("1")), 0.0);
        QCOMPARE(actual(2), 77.0);   // another bank is left alone
    }

    // Two workstations posting to one account at once end as the same postings one after the other.
    void concurrentPostings()
    {
        // Runs the same work on two workstations, each with its own connection. Errors are
        // gathered per workstation and examined after both have finished.
        const test::AtOnce done = test::atOnce(2, QStringLiteral("POSTER"), [](test::Workstation &w) {
            const int offset = (w.n - 1) * 3;
            Posting p(w.conn);
            for (int i = 0; i < 15; ++i) {
                // Dates go back and forth so that postings rebuild each other's balances.
                const QDate d = QDate(2024, 3, 1).addDays((i * 7 + offset) % 20);
                // With the remainder by 20 the first workstation posts on days 0, 7, 14, 1, 8 and
                // so on from 1 March, the second three days further on. Every third movement,
                // beginning with the first, is a payment, and the offset makes the amounts of the
                // two differ.
                MovementInput m = mov(i % 3 ? QStringLiteral("REC") : QStringLiteral("PAG"), 10.25 * (i + 1) + offset, d);
                const PostResult r = p.insert(m);
                if (!r.ok())
                    w.errors << r.messages;
            }
        });
        QVERIFY2(done.errors.isEmpty(), qPrintable(done.errors.join(QLatin1Char('\n'))));
        QCOMPARE(movements(), 30);
        // Two workstations reading the counter at the same moment could take the same number; 30
        // different numbers for 30 movements show that they did not.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(DISTINCT DOCNRO) FROM TESMOVIM")).toInt(), 30);
        checkInvariant(1, QStringLiteral("0"));
        // The same balances as a full rebuild from the opening balance.
        const double before = actual(1);
        // Rebuilds the whole account from its opening balance. A balance lost between the two
        // workstations would make the result differ from the value read before.
        Posting(club()).rebuildAccount(1, QStringLiteral("0"));
        QCOMPARE(actual(1), before);
    }

    // An automatic posting names its party from the party's table; an unknown party posts nothing.
    void automaticPostingNamesTheParty()
    {
        run(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (5, 'Papelaria Central de Lisboa e Arredores Lda', 'PAPC', 0)"));
        DocumentInput doc;
        doc.banco = 1;
        doc.tipomov = QStringLiteral("REC");
        doc.debcre = QStringLiteral("R");
        doc.datdoc = doc.dataux = doc.vencaux = QDate(2024, 3, 10);
        doc.tipoent = QStringLiteral("C");
        doc.entidade = 5;
        doc.docaux = QStringLiteral("CHQ77");
        doc.valor = Money8::fromDouble(12.5);
        // No name was put in the document, so the one stored has to come from the customer's row,
        // cut to the width of the column.
        const PostResult r = Posting(club()).postDocument(doc);
        QVERIFY(r.ok());
        QCOMPARE(col(r.first, QStringLiteral("ENTNOME")), QStringLiteral("Papelaria Central de Lisboa e Arred"));   // 35 characters
        QCOMPARE(col(r.first, QStringLiteral("DOCAUX")), QStringLiteral("CHQ77"));
        doc.entidade = 6;
        // There is no customer 6, so the posting gives 0 and the movement of customer 5 stays the
        // only one.
        QCOMPARE(Posting(club()).postDocument(doc).first, 0);
        QCOMPARE(movements(), 1);
    }

    // A receipt being closed posts inside its own transaction: all of it goes, or none.
    void postsInsideTheCallersTransaction()
    {
        DocumentInput doc;
        doc.banco = 1;
        doc.tipomov = QStringLiteral("REC");
        doc.debcre = QStringLiteral("R");
        doc.datdoc = doc.dataux = doc.vencaux = QDate(2024, 3, 10);
        doc.tipoent = QStringLiteral("S");
        doc.entnome = QStringLiteral("Socio");
        doc.valor = Money8::fromDouble(40);
        {
            // Posting and Deposits must join the transaction that is already open and not commit
            // it themselves. If either did, the rollback would leave its rows behind.
            db::Transaction tx(club());
            QVERIFY(Posting(club()).postDocument(doc).ok());
            QVERIFY(Deposits(club()).add(line(401, 25, doc.datdoc)).ok());
            QVERIFY(db::inTransaction(club()));   // still the caller's
            tx.rollback();
        }
        QCOMPARE(movements(), 0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET")).toInt(), 0);
        QCOMPARE(actual(1), 1000.0);
        {
            db::Transaction tx(club());
            // After the rollback the posting receives number 1 again: the counter was rolled back
            // with the movements, as a number never committed names nothing.
            const int n = Posting(club()).postDocument(doc).first;
            tx.commit();
            QCOMPARE(n, 1);
        }
        QCOMPARE(actual(1), 1040.0);
    }

    void seriesDates_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QList<QDate>>("dates");
        // Q adds fifteen days each time, counted in days and not by the month: 10 January, 25
        // January, 9 February, 24 February.
        QTest::newRow("Q") << QDate(2024, 1, 10) << "Q" << QList<QDate>{QDate(2024, 1, 25), QDate(2024, 2, 9), QDate(2024, 2, 24)};
        // Each date is worked out from the day of the start and not from the date before it, so
        // March returns to 31 after the shorter February. February gives 28 even in 2024, a leap
        // year.
        QTest::newRow("M month ends") << QDate(2024, 1, 31) << "M"
                                      << QList<QDate>{QDate(2024, 2, 28), QDate(2024, 3, 31), QDate(2024, 4, 30), QDate(2024, 5, 31)};
        QTest::newRow("B year carry") << QDate(2024, 11, 15) << "B" << QList<QDate>{QDate(2025, 1, 15), QDate(2025, 3, 15)};
        QTest::newRow("T") << QDate(2024, 11, 30) << "T" << QList<QDate>{QDate(2025, 2, 28), QDate(2025, 5, 30)};
        // Half a year from 31 August falls in February and is cut to 28; the next one is back on
        // 31 August.
        QTest::newRow("S") << QDate(2024, 8, 31) << "S" << QList<QDate>{QDate(2025, 2, 28), QDate(2025, 8, 31)};
        QTest::newRow("A leap day") << QDate(2024, 2, 29) << "A" << QList<QDate>{QDate(2025, 2, 28), QDate(2026, 2, 28)};
    }
    void seriesDates()
    {
        QFETCH(QDate, start);
        QFETCH(QString, letter);
        QFETCH(QList<QDate>, dates);
        // The number of instalments asked for is the length of the expected list. The start date
        // itself is not one of them: the first due date lies one period later.
        QCOMPARE(Series::dueDates(start, letter, int(dates.size())), dates);
    }

    void seriesWriteReviseDelete()
    {
        const QDate d(2024, 1, 31);
        MovementInput m = mov(QStringLiteral("REC"), 60, d);
        int s1 = 0, s2 = 0;
        // The refusals come first: an unknown period letter, then a count below 1 and one above
        // 300.
        QCOMPARE(Series::write(club(), m, QStringLiteral("X"), 3).messages, QStringList{QStringLiteral("Opção Inválida, Leia o Rodapé")});
        QCOMPARE(Series::write(club(), m, QStringLiteral("M"), 0).messages,
                 QStringList{QStringLiteral("Digite o Nº de Prestações a Registar")});
        QCOMPARE(Series::write(club(), m, QStringLiteral("M"), 301).messages,
                 QStringList{QStringLiteral("Digite o Nº de Prestações a Registar")});
        // Five monthly instalments from 31 January fall due on 28 February, 31 March, 30 April, 31
        // May and 30 June. The rest of the test picks instalments by these dates.
        QVERIFY(Series::write(club(), m, QStringLiteral("M"), 5, &s1).ok());
        QVERIFY(Series::write(club(), m, QStringLiteral("Q"), 2, &s2).ok());
        QCOMPARE(s2, s1 + 1);
        QCOMPARE(TreasuryParameters::read(club()).cativonro, s2);
        // Each instalment is held and carries the length of the series in NRO_CAT, so the balance
        // stays at 1000 until one is released.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVONRO = :S AND CATIVADO = 'S' AND NRO_CAT = 5"), {{":S", s1}}).toInt(), 5);
        QCOMPARE(actual(1), 1000.0);
        // A single movement after a series carries series number 0.
        QCOMPARE(col(postMovement(QStringLiteral("REC"), 1, d), QStringLiteral("CATIVONRO")).toInt(), 0);
        // Revalue from instalment 2 (due 31-03-2024); instalment 4 was released meanwhile and stays.
        const int fourth = val(QStringLiteral("SELECT DOCNRO FROM TESMOVIM WHERE CATIVONRO = :S AND DET_CATIVO = 4"), {{":S", s1}}).toInt();
        QVERIFY(Posting(club()).release(fourth).isEmpty());
        // 1 March is not the due date of any instalment of this series, so there is no place to
        // start from and nothing is changed.
        QCOMPARE(Series::revalueFrom(club(), s1, QDate(2024, 3, 1), Money8::fromDouble(80)), QStringLiteral("Data de Vencimento Inválida"));
        // Starts at instalment 2 and reaches 2, 3 and 5. Instalment 1 lies before the date, and 4
        // is no longer held; both keep 60.
        QVERIFY(Series::revalueFrom(club(), s1, QDate(2024, 3, 31), Money8::fromDouble(80)).isEmpty());
        auto value = [&](int det) {
            return val(QStringLiteral("SELECT VALCRE FROM TESMOVIM WHERE CATIVONRO = :S AND DET_CATIVO = :D"), {{":S", s1}, {":D", det}}).toDouble();
        };
        QCOMPARE(value(1), 60.0);
        QCOMPARE(value(2), 80.0);
        QCOMPARE(value(4), 60.0);
        QCOMPARE(value(5), 80.0);
        // Delete from instalment 3: the held ones from 3 on go, the released one stays.
        QVERIFY(Series::deleteFrom(club(), s1, QDate(2024, 4, 30)).isEmpty());
        // Instalments 3 and 5 are deleted, leaving 1, 2 and 4. The rows that stay have their
        // series length rewritten from 5 to 3.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVONRO = :S AND NRO_CAT = 3"), {{":S", s1}}).toInt(), 3);
        QCOMPARE(value(4), 60.0);
        checkInvariant(1, QStringLiteral("0"));
        // A series of a type with a mirror: the instalments are counted, not their rows.
        int s3 = 0;
        QVERIFY(Series::write(club(), mov(QStringLiteral("A"), 10, d), QStringLiteral("M"), 5, &s3).ok());
        // Five instalments, each with its mirror, make ten rows.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVONRO = :S"), {{":S", s3}}).toInt(), 10);
        QVERIFY(Series::deleteFrom(club(), s3, QDate(2024, 4, 30)).isEmpty());
        // Instalments 3, 4 and 5 go together with their mirrors, leaving two instalments in four
        // rows. The length stored is 2 on all of them, not 4.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVONRO = :S"), {{":S", s3}}).toInt(), 4);
        QCOMPARE(val(QStringLiteral("SELECT MIN(NRO_CAT) || '-' || MAX(NRO_CAT) FROM TESMOVIM WHERE CATIVONRO = :S"), {{":S", s3}}).toString(),
                 QStringLiteral("2-2"));
    }

    void depositSlips()
    {
        const QDate day1(2024, 3, 15);
        for (int r : {101, 102, 103})
            addReceipt(r);
        Deposits dep(club());
        PostResult a = dep.add(line(101, 100, day1));
        QVERIFY(a.ok());
        PostResult b = dep.add(line(102, 50, day1));
        QCOMPARE(b.first, a.first);   // one deposit movement for the slip
        // From here to the end of the test this number hides the helper function of the same name.
        const int mov = a.first;
        QCOMPARE(col(mov, QStringLiteral("VALCRE")).toDouble(), 150.0);
        QCOMPARE(col(mov, QStringLiteral("DOCAUX")), QStringLiteral("7"));
        QCOMPARE(col(mov, QStringLiteral("DEBCRE")), QStringLiteral("R"));
        QCOMPARE(col(mov, QStringLiteral("ENTNOME")), QStringLiteral("Clientes Diversos"));
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSMAS")).toDouble(), 150.0);
        QCOMPARE(val(QStringLiteral("SELECT TESOURARIA FROM TESDEPOSITOSMAS")).toString(), QStringLiteral("S"));
        // Both receipts are marked with the movement and the slip they went to, which ties a
        // receipt to its deposit.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM CLICOBREC WHERE TESDOCNRO = :N AND NRODEPOSITO = 7"), {{":N", mov}}).toInt(), 2);
        QCOMPARE(actual(1), 1150.0);
        // The next working day, a third receipt raises the same movement; a later movement moves with it.
        const int later = postMovement(QStringLiteral("PAG"), 10, day1.addDays(5));
        // Moves the working date one day past the slip. The slip is found by its own date, so the
        // receipt added next still goes to it.
        session::setDataTrabalho(day1.addDays(1));
        QCOMPARE(dep.add(line(103, 25, day1)).first, mov);
        QCOMPARE(col(mov, QStringLiteral("VALCRE")).toDouble(), 175.0);
        // The payment is dated after the slip, so raising the slip rewrites its balance: 1000 +
        // 175 - 10 = 1165.
        QCOMPARE(saldo(later), 1165.0);
        // The same receipt twice accumulates one line; a member receipt of the same number is its own line.
        dep.add(line(103, 5, day1));
        dep.add(line(103, 20, day1, 7, ReceiptKind::Member));
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET")).toInt(), 4);
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSDET WHERE RECIBO = 103 AND ORIGEM = 'C'")).toDouble(), 30.0);
        // The lines are 100, 50, 25 + 5 = 30 for the customer and 20 for the member, 200 in all.
        QCOMPARE(col(mov, QStringLiteral("VALCRE")).toDouble(), 200.0);
        // Deleting the receipt of 50 lowers slip and movement; deleting all removes both.
        QVERIFY(dep.removeReceipt(ReceiptKind::Customer, 102, SlipKey{1, day1, 7}).isEmpty());
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSMAS")).toDouble(), 150.0);
        QCOMPARE(col(mov, QStringLiteral("VALCRE")).toDouble(), 150.0);
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSDET WHERE RECIBO = 103 AND ORIGEM = 'S'")).toDouble(), 20.0);
        // Receipt 103 exists for a member and for a customer. The kind is part of the key, so
        // removing the member's leaves the customer's 30 in place.
        dep.removeReceipt(ReceiptKind::Member, 103, SlipKey{1, day1, 7});
        QCOMPARE(val(QStringLiteral("SELECT VALOR FROM TESDEPOSITOSDET WHERE RECIBO = 103 AND ORIGEM = 'C'")).toDouble(), 30.0);
        dep.removeReceipt(ReceiptKind::Customer, 103, SlipKey{1, day1, 7});
        // Removes the last line. The slip and its movement must disappear with it, and the balance
        // keeps nothing but the payment: 1000 - 10 = 990.
        dep.removeReceipt(ReceiptKind::Customer, 101, SlipKey{1, day1, 7});
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSMAS")).toInt(), 0);
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", mov}}).toInt(), 0);
        QCOMPARE(actual(1), 990.0);
        checkInvariant(1, QStringLiteral("0"));
    }

    void depositLinesWithoutChequeNumber()
    {
        const QDate d(2024, 3, 15);
        Deposits dep(club());
        QVERIFY(dep.add(line(201, 10, d, 8, ReceiptKind::Member)).ok());
        QVERIFY(dep.add(line(202, 15, d, 8, ReceiptKind::Member)).ok());
        // Both lines have an empty cheque number and are stored as two: the missing number does
        // not make them one line, as the receipts differ.
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE CHEQUENRO = ''")).toInt(), 2);
        const int mov = val(QStringLiteral("SELECT TESDOCNRO FROM TESDEPOSITOSMAS")).toInt();
        QCOMPARE(col(mov, QStringLiteral("TIPOENT")), QStringLiteral("S"));
        // The party on the movement follows the kind of the receipts: a slip of member receipts
        // gets kind S and a collective name of its own.
        QCOMPARE(col(mov, QStringLiteral("ENTNOME")), QStringLiteral("Socios Diversos"));
        // A slip is never posted for nothing; a deposit type missing from the parameters refuses.
        QVERIFY(!dep.add(line(203, 0, d, 9)).ok());
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSMAS WHERE DEPNRO = 9")).toInt(), 0);
        // This column holds the movement type used for deposits; without it the slip could not be
        // posted, so the line is refused before anything is written.
        run(QStringLiteral("UPDATE TESPARGER SET TIPOMOV = ''"));
        QCOMPARE(dep.add(line(204, 5, d, 9)).messages, QStringList{QStringLiteral("Parâmetros gerais Inválidos ...")});
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESDEPOSITOSMAS WHERE DEPNRO = 9")).toInt(), 0);
    }

    void heldReleasedOntoSlip()
    {
        const QDate d(2024, 3, 10);
        const int held = postMovement(QStringLiteral("CHQ"), 90, d, d.addDays(20));
        const int receiptHeld = postMovement(QStringLiteral("CHQ"), 60, d, d.addDays(20));
        addReceipt(301);
        // Ties receipt 301 to the second held movement. On release this link has to lead to the
        // receipt, which the first movement does not have.
        run(QStringLiteral("UPDATE CLICOBREC SET TESDOCNRO = :N WHERE RECIBO = 301"), {{":N", receiptHeld}});
        Deposits dep(club());
        // A CHQ movement has to go to a slip, and number 0 names none, so it is refused and stays
        // held for the next call.
        QCOMPARE(dep.releaseHeld(held, SlipKey{1, d, 0}).messages, QStringList{QStringLiteral("Este tipo de Movimento Afecta Depósito !!!")});
        PostResult r = dep.releaseHeld(held, SlipKey{1, d.addDays(1), 12});
        QVERIFY(r.ok());
        QVERIFY(dep.releaseHeld(receiptHeld, SlipKey{1, d.addDays(1), 12}).ok());
        QCOMPARE(val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM WHERE CATIVADO = 'S'")).toInt(), 0);
        // Both held movements end on slip 12, whose single movement carries 90 + 60 = 150.
        QCOMPARE(col(r.first, QStringLiteral("VALCRE")).toDouble(), 150.0);
        QCOMPARE(val(QStringLiteral("SELECT ORIGEM FROM TESDEPOSITOSDET WHERE RECIBO = 301")).toString(), QStringLiteral("C"));
        // The receipt pointed to the held movement and must now point to that of the slip, which
        // took its place.
        QCOMPARE(val(QStringLiteral("SELECT TESDOCNRO FROM CLICOBREC WHERE RECIBO = 301")).toInt(), r.first);
        QCOMPARE(actual(1), 1150.0);
        // Plain held movements do not go to a slip.
        const int plain = postMovement(QStringLiteral("REC"), 5, d, d.addDays(3));
        // A movement that went to a slip cannot be released again in the plain way and gives one
        // message, while the REC movement is released without any slip.
        QCOMPARE(Posting(club()).release(held).size(), 1);
        QVERIFY(Posting(club()).release(plain).isEmpty());
    }
};

RZ_TEST_MAIN(tst_treasury_posting, TstTreasuryPosting)
#include "tst_treasury_posting.moc"
