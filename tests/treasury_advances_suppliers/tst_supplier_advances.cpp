// Supplier advance payment advices: the numbering shared with the ordinary advices, the advice
// row, the free advance document, the ageing row and the payment movement written together, the
// bank messages by payment kind, and a failing posting that leaves nothing written.
#include <QTest>

#include "tests/support/testdb.h"
#include "tests/treasury_advices/fixture.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/supplier_advances.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace fx;

namespace {

SupplierAdvance advance(int avisopag, int tipo, double valor, int banco, int codiva = 0)
{
    SupplierAdvances as(club(), kToday, true);
    SupplierAdvance a;
    a.avisopag = avisopag;
    a.datemi = kToday;
    a.fornecedor = 3;
    const QString refused = as.checkSettlementType(QString::number(tipo), &a.tipo);
    Q_ASSERT(refused.isEmpty());
    a.nrochq = QStringLiteral("CH%1").arg(avisopag % 1000);
    a.liqdocdat = a.datvencliq = kToday;
    a.valtot = valor;
    a.banco = banco;
    if (codiva) {
        a.codiva = codiva;
        a.rate = val("SELECT PRCIVA FROM IVA WHERE CODIGO = :C", {{":C", codiva}}).toDouble();
    }
    return a;
}

SupplierAdvanceSaved save(const SupplierAdvance &a, bool banks = true)
{
    SettlementNumbering(club(), NumberSeries::Advices).reserve(a.avisopag, a.datemi, 2024);
    return SupplierAdvances(club(), kToday, banks).save(a);
}

} // namespace

class TstSupplierAdvances : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, kToday); }
    void init()
    {
        reset();
        run("DELETE FROM IVA");
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (2, 23)");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
    }

    void parametersAndChecks()
    {
        QString why;
        QVERIFY(SupplierAdvances::parameters(club(), "2024", &why));
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 0");
        QVERIFY(!SupplierAdvances::parameters(club(), "2024", &why));
        QCOMPARE(why, QStringLiteral("Parâmetros Gerais (Adiantamentos) não estão definidos !!!"));
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 44");
        QVERIFY(!SupplierAdvances::parameters(club(), "2024", &why));
        QCOMPARE(why, QStringLiteral("Parametrização de Adiantamentos Inexistente !!!"));
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8");
        run("DELETE FROM PARGER");
        QVERIFY(!SupplierAdvances::parameters(club(), "2024", &why));
        QCOMPARE(why, QStringLiteral("Parâmetros Gerais (Facturação) não estão definidos !!!"));

        SupplierAdvances as(club(), kToday, true);
        int code = 0;
        QCOMPARE(as.checkSupplier("0", &code), QStringLiteral("Fornecedor Inválido ..."));
        QCOMPARE(as.checkSupplier("9", &code), QStringLiteral("Fornecedor Inexistente ..."));
        QVERIFY(as.checkSupplier("3", &code).isEmpty());
        SupplierSettlementType t;
        QCOMPARE(as.checkSettlementType("0", &t), QStringLiteral("DIGITE DE [1] a [999]"));
        QCOMPARE(as.checkSettlementType("77", &t), QStringLiteral("CÓDIGO DE MOVIMENTO INEXISTENTE ... <ENTER>"));
        int banco = 0;
        QCOMPARE(as.checkBank("T", "", &banco), QStringLiteral("Tem de inserir o Banco de onde vai fazer a transferência ..."));
        QCOMPARE(as.checkBank("F", "", &banco), QStringLiteral("Tem de inserir o Banco para Factoring ..."));
        QCOMPARE(as.checkBank("C", "", &banco), QStringLiteral("Código do Banco Inválido ..."));
        QCOMPARE(as.checkBank("C", "4", &banco), QStringLiteral("Banco Inexistente ..."));
        QVERIFY(as.checkBank("C", "1", &banco).isEmpty());
    }

    void savedWithVatAndPosted()
    {
        SettlementNumbering n(club(), NumberSeries::Advices);
        QCOMPARE(n.propose(2024), 20240001);
        const SupplierAdvanceSaved r = save(advance(20240001, 1, 1230, 1, 2));
        QVERIFY(r.tesdocnro > 0);
        QCOMPARE(n.propose(2024), 20240002);   // one series with the ordinary advices
        QCOMPARE(advice(20240001, "TIPOAVISO"), QStringLiteral("A"));
        QCOMPARE(advice(20240001, "CONCILIADO"), QStringLiteral("N"));
        for (const char *c : {"VALTOT", "VALMER", "VALPAG"})
            QCOMPARE(advice(20240001, QLatin1String(c)).toDouble(), 1230.0);
        QVERIFY(qAbs(advice(20240001, "VALIVA").toDouble() - 230) < 1e-9);
        QCOMPARE(advice(20240001, "TESDOCNRO").toInt(), r.tesdocnro);
        QCOMPARE(val("SELECT VALDEB FROM TESMOVIM WHERE DOCNRO = :D", {{":D", r.tesdocnro}}).toDouble(), 1230.0);
        QCOMPARE(val("SELECT TIPOENT FROM TESMOVIM WHERE DOCNRO = :D", {{":D", r.tesdocnro}}).toString(), QStringLiteral("F"));
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1").toDouble(), 500.0 - 1230);
        QVERIFY(qAbs(val("SELECT VALMER FROM FRNCOBMAS WHERE DOCNRO = 20240001").toDouble() - 1000) < 1e-9);
        QCOMPARE(val("SELECT VALAPAGAR_N FROM FRNCOBMAS WHERE DOCNRO = 20240001").toDouble(), 1230.0);
        QCOMPARE(val("SELECT TIPDOC FROM FRNCOBMAS WHERE DOCNRO = 20240001").toInt(), 8);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), -1230.0);

        // Banks not in use: no movement, TESDOCNRO 0.
        const int movements = count("TESMOVIM");
        QCOMPARE(save(advance(20240002, 2, 100, 1), false).tesdocnro, 0);
        QCOMPARE(count("TESMOVIM"), movements);
        QCOMPARE(advice(20240002, "TESDOCNRO").toInt(), 0);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), -1330.0);
    }

    void failingPostingWritesNothing()
    {
        SettlementNumbering(club(), NumberSeries::Advices).reserve(20240001, kToday, 2024);
        run("DELETE FROM BANCOSSALDOS");   // the bank's account is gone: the posting is refused
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(SettlementError, SupplierAdvances(club(), kToday, true).save(advance(20240001, 1, 50, 1)));
        QCOMPARE(snapshot(), before);
        QCOMPARE(count("FRNCOBMAS"), 0);
        QVERIFY(SettlementNumbering(club(), NumberSeries::Advices).reserved(20240001));
    }
};

QTEST_MAIN(TstSupplierAdvances)
#include "tst_supplier_advances.moc"
