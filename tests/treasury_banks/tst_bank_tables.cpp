// Saving a bank with its accounts: one transaction that leaves the posted balances alone.
#include <QTest>

#include "fixture.h"
#include "tests/support/test_db.h"
#include "treasury/banks/rules/bank_tables.h"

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
};

QTEST_MAIN(TstBankTables)
#include "tst_bank_tables.moc"
