// Saving a bank with its accounts: one transaction that leaves the posted balances alone. What
// another workstation does meanwhile runs on a second connection to the same database.
#include <QTest>

#include "fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/banks/rules/bank_tables.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/posting.h"

#include <functional>
#include <memory>

using namespace rz;
using namespace rz::treasury;
using namespace fx;

namespace {
QString account(int bank, const QString &k, const char *column)
{
    return val(QStringLiteral("SELECT %1 FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = :K").arg(QLatin1String(column)),
               {{":B", bank}, {":K", k}})
        .toString()
        .trimmed();
}
int accounts(int bank)
{
    return val(QStringLiteral("SELECT COUNT(*) FROM BANCOSSALDOS WHERE CODIGO = :B"), {{":B", bank}}).toInt();
}

// Another workstation: `work` on a connection of its own to the club database, done and
// committed before this one goes on.
void otherWorkstation(const std::function<void(const QSqlDatabase &)> &work)
{
    const test::OtherConnection other(QStringLiteral("BANKS_WS2"));
    work(other);
}

// The other workstation posts a receipt of `value` to bank 1's demand-deposit account and
// recomputes the bank position (the banks' book balances).
void postAtOtherWorkstation(double value)
{
    otherWorkstation([value](const QSqlDatabase &other) {
        MovementInput m;
        m.tipomov = QStringLiteral("REC");
        m.banco = 1;
        m.datdoc = m.dataux = m.vencaux = QDate(2024, 3, 15);
        m.tipoent = QStringLiteral("X");
        m.valor = Money8::fromDouble(value);
        m.docaux = QStringLiteral("D1");
        const PostResult r = Posting(other).insert(m);
        QVERIFY2(r.ok(), qPrintable(r.messages.join(QLatin1Char('\n'))));
        BankPosition::compute(other, QStringLiteral("OUTRO"));
    });
}

void runAtOtherWorkstation(const QString &sql)
{
    otherWorkstation([&sql](const QSqlDatabase &other) {
        db::Transaction tx(other);
        db::exec(other, sql);
        tx.commit();
    });
}

QString bankColumn(int bank, const char *column)
{
    return val(QStringLiteral("SELECT %1 FROM BANCOS WHERE CODIGO = :B").arg(QLatin1String(column)), {{":B", bank}})
        .toString()
        .trimmed();
}
} // namespace

class TstBankTables : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    const QDateTime now{QDate(2024, 3, 15), QTime(10, 20, 30, 400)};

    std::unique_ptr<Dataset> banks()
    {
        std::unique_ptr<Dataset> ds(banktables::banksDataset(nullptr));
        ds->open();
        return ds;
    }
    std::unique_ptr<Dataset> accountsOf(int bank)
    {
        std::unique_ptr<Dataset> ds(banktables::editableAccountsDataset(nullptr));
        ds->setParam(QStringLiteral("WCODIGO"), bank);
        ds->open();
        return ds;
    }

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void init()
    {
        reset();
        run(QStringLiteral("DELETE FROM BANCOSTABSALDOS"));
        run(QStringLiteral("INSERT INTO BANCOSTABSALDOS (CLASSIF, SALDO_DESCRI) VALUES ('0', 'D. Ordem'), ('1', 'Caucionada')"));
    }

    void newBankComesWithItsDemandDepositAccount()
    {
        auto b = banks();
        b->append();
        b->setValue(QStringLiteral("CODIGO"), 7);
        b->setValue(QStringLiteral("NOME"), QStringLiteral("Banco Sete"));
        b->setValue(QStringLiteral("SIGLA"), QStringLiteral("BS"));
        b->setValue(QStringLiteral("SALDO_RECON"), 0.0);
        Dataset closed(db::Club);
        banktables::saveBank(*b, closed, now);
        QCOMPARE(val(QStringLiteral("SELECT NOME FROM BANCOS WHERE CODIGO = 7")).toString().trimmed(), QStringLiteral("Banco Sete"));
        QCOMPARE(accounts(7), 1);
        QCOMPARE(account(7, QStringLiteral("0"), "SALDO_DESCRI"), QStringLiteral("D. Ordem"));
        QCOMPARE(val(QStringLiteral("SELECT DATABE FROM BANCOSSALDOS WHERE CODIGO = 7")).toDateTime(),
                 QDateTime(now.date(), QTime(10, 20, 30)));
    }

    // The screen's values were read before a posting moved the balances: the save writes the
    // bank's and the accounts' particulars and keeps the balances the posting left.
    void changedBankKeepsThePostedBalances()
    {
        auto b = banks();
        QVERIFY(b->locate({QStringLiteral("CODIGO")}, {1}));
        auto a = accountsOf(1);
        QCOMPARE(a->rowCount(), 2);
        b->setValue(QStringLiteral("NOME"), QStringLiteral("Banco Um Novo"));
        a->setValue(0, QStringLiteral("GESTORCONTA"), QStringLiteral("Ana"));
        a->setValue(0, QStringLiteral("SALDO_INICIAL"), 900.0);
        run(QStringLiteral("UPDATE BANCOS SET SALDO_DISPONIVEL = 123 WHERE CODIGO = 1"));
        run(QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = 456 WHERE CODIGO = 1 AND CLASSIF = '0'"));

        banktables::saveBank(*b, *a, now);
        QCOMPARE(val(QStringLiteral("SELECT NOME FROM BANCOS WHERE CODIGO = 1")).toString().trimmed(), QStringLiteral("Banco Um Novo"));
        QCOMPARE(val(QStringLiteral("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 1")).toDouble(), 123.0);
        QCOMPARE(account(1, QStringLiteral("0"), "GESTORCONTA"), QStringLiteral("Ana"));
        QCOMPARE(account(1, QStringLiteral("0"), "SALDO_INICIAL").toDouble(), 900.0);
        QCOMPARE(account(1, QStringLiteral("0"), "SALDO_ACTUAL").toDouble(), 456.0);
        QCOMPARE(accounts(1), 2);   // no account added to a bank that exists
    }

    // A bank whose write fails (its code taken meanwhile at another workstation) writes nothing:
    // neither its demand-deposit account nor the account particulars typed with it.
    void failedBankWritesNothing()
    {
        auto b = banks();
        b->append();
        b->setValue(QStringLiteral("CODIGO"), 8);
        b->setValue(QStringLiteral("NOME"), QStringLiteral("Banco Oito"));
        b->setValue(QStringLiteral("SIGLA"), QStringLiteral("B8"));
        auto a = accountsOf(1);
        a->setValue(0, QStringLiteral("GESTORCONTA"), QStringLiteral("Rui"));
        addBank(8, QStringLiteral("OUTRO"));

        bool failed = false;
        try {
            banktables::saveBank(*b, *a, now);
        } catch (const db::DbError &) {
            failed = true;
        }
        QVERIFY(failed);
        QCOMPARE(accounts(8), 0);
        QCOMPARE(account(1, QStringLiteral("0"), "GESTORCONTA"), QString());
        QCOMPARE(val(QStringLiteral("SELECT SIGLA FROM BANCOS WHERE CODIGO = 8")).toString().trimmed(), QStringLiteral("OUTRO"));
    }

    // Two workstations. This one reads the bank and its accounts and types; meanwhile the other
    // posts a receipt to the bank (its balances move) and changes particulars this one leaves
    // alone. The save writes what was typed and keeps everything the other wrote; no
    // transaction stays open on this connection while the values are on the screen.
    void otherWorkstationsChangesStay()
    {
        auto b = banks();
        QVERIFY(b->locate({QStringLiteral("CODIGO")}, {1}));
        auto a = accountsOf(1);
        QVERIFY(!db::inTransaction(club()));
        b->setValue(QStringLiteral("NOME"), QStringLiteral("Banco Um Novo"));
        a->setValue(0, QStringLiteral("GESTORCONTA"), QStringLiteral("Ana"));
        a->setValue(0, QStringLiteral("SALDO_INICIAL"), 900.0);

        postAtOtherWorkstation(50);
        runAtOtherWorkstation(QStringLiteral("UPDATE BANCOS SET TELEFONE1 = '210000000' WHERE CODIGO = 1"));
        runAtOtherWorkstation(QStringLiteral("UPDATE BANCOSSALDOS SET EMAIL = 'ordem@banco.pt' WHERE CODIGO = 1 AND CLASSIF = '0'"));
        QCOMPARE(actual(1), 1050.0);

        banktables::saveBank(*b, *a, now);
        QVERIFY(!db::inTransaction(club()));
        QCOMPARE(bankColumn(1, "NOME"), QStringLiteral("Banco Um Novo"));
        QCOMPARE(bankColumn(1, "TELEFONE1"), QStringLiteral("210000000"));
        QCOMPARE(bankColumn(1, "SALDO_DISPONIVEL").toDouble(), 1050.0);
        QCOMPARE(account(1, QStringLiteral("0"), "GESTORCONTA"), QStringLiteral("Ana"));
        QCOMPARE(account(1, QStringLiteral("0"), "EMAIL"), QStringLiteral("ordem@banco.pt"));
        QCOMPARE(account(1, QStringLiteral("0"), "SALDO_INICIAL").toDouble(), 900.0);
        QCOMPARE(actual(1), 1050.0);
        QCOMPARE(movements(), 1);
    }

    // Account particulars saved alone (the bank unchanged) are written the same way: the other
    // workstation's posting and particulars stay.
    void accountsSavedAloneKeepTheOthersChanges()
    {
        auto a = accountsOf(1);
        a->setValue(0, QStringLiteral("GESTORCONTA"), QStringLiteral("Ana"));
        postAtOtherWorkstation(50);
        runAtOtherWorkstation(QStringLiteral("UPDATE BANCOSSALDOS SET EMAIL = 'ordem@banco.pt' WHERE CODIGO = 1 AND CLASSIF = '0'"));
        a->applyUpdates();
        QCOMPARE(account(1, QStringLiteral("0"), "GESTORCONTA"), QStringLiteral("Ana"));
        QCOMPARE(account(1, QStringLiteral("0"), "EMAIL"), QStringLiteral("ordem@banco.pt"));
        QCOMPARE(actual(1), 1050.0);
    }

    // The other workstation changed a particular this one typed too (the bank's name, or an
    // account's manager): the save is refused with the usual words and writes nothing, neither
    // the bank nor its accounts; the other's value stays.
    void sameParticularChangedMeanwhileIsRefused_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("bank") << QStringLiteral("UPDATE BANCOS SET NOME = 'Banco Outro' WHERE CODIGO = 1");
        QTest::newRow("account") << QStringLiteral("UPDATE BANCOSSALDOS SET GESTORCONTA = 'Rui' WHERE CODIGO = 1 AND CLASSIF = '1'");
    }
    void sameParticularChangedMeanwhileIsRefused()
    {
        QFETCH(QString, meanwhile);
        auto b = banks();
        QVERIFY(b->locate({QStringLiteral("CODIGO")}, {1}));
        auto a = accountsOf(1);
        b->setValue(QStringLiteral("NOME"), QStringLiteral("Banco Um Novo"));
        b->setValue(QStringLiteral("SIGLA"), QStringLiteral("B1"));
        a->setValue(0, QStringLiteral("CARGO"), QStringLiteral("Gerente"));
        a->setValue(1, QStringLiteral("GESTORCONTA"), QStringLiteral("Ana"));
        runAtOtherWorkstation(meanwhile);
        const QString before = test::tableSnapshot({QStringLiteral("BANCOS"), QStringLiteral("BANCOSSALDOS")});

        QString refused;
        try {
            banktables::saveBank(*b, *a, now);
        } catch (const db::DbError &e) {
            QCOMPARE(e.kind, db::DbError::Changed);
            refused = e.message;
        }
        QVERIFY(refused.contains(QStringLiteral("noutro posto de trabalho")));
        QVERIFY(!db::inTransaction(club()));
        QCOMPARE(test::tableSnapshot({QStringLiteral("BANCOS"), QStringLiteral("BANCOSSALDOS")}), before);
    }

    // A new bank whose code the other workstation took meanwhile writes nothing of its own: the
    // other's bank stays as it wrote it, with no demand-deposit account added.
    void codeTakenAtOtherWorkstationWritesNothing()
    {
        auto b = banks();
        b->append();
        b->setValue(QStringLiteral("CODIGO"), 8);
        b->setValue(QStringLiteral("NOME"), QStringLiteral("Banco Oito"));
        b->setValue(QStringLiteral("SIGLA"), QStringLiteral("B8"));
        b->setValue(QStringLiteral("SALDO_RECON"), 0.0);
        auto a = accountsOf(1);
        a->setValue(0, QStringLiteral("GESTORCONTA"), QStringLiteral("Rui"));
        runAtOtherWorkstation(QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (8, 'Banco Outro', 'OUTRO', 0)"));

        bool failed = false;
        try {
            banktables::saveBank(*b, *a, now);
        } catch (const db::DbError &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!db::inTransaction(club()));
        QCOMPARE(bankColumn(8, "SIGLA"), QStringLiteral("OUTRO"));
        QCOMPARE(accounts(8), 0);
        QCOMPARE(account(1, QStringLiteral("0"), "GESTORCONTA"), QString());

        // Once the user gives it a free code it goes in, balances at zero, with its account.
        b->setValue(QStringLiteral("CODIGO"), 9);
        Dataset closed(db::Club);
        banktables::saveBank(*b, closed, now);
        QCOMPARE(bankColumn(9, "NOME"), QStringLiteral("Banco Oito"));
        QCOMPARE(bankColumn(9, "SALDO_DISPONIVEL").toDouble(), 0.0);
        QVERIFY(!val(QStringLiteral("SELECT SALDO_DISPONIVEL FROM BANCOS WHERE CODIGO = 9")).isNull());
        QVERIFY(!val(QStringLiteral("SELECT SALDO_PLAFOND FROM BANCOS WHERE CODIGO = 9")).isNull());
        QCOMPARE(accounts(9), 1);
    }
};

RZ_TEST_MAIN(tst_bank_tables, TstBankTables)
#include "tst_bank_tables.moc"
