// Deleting supplier advance payment advices: the advice, its advance document, its payment
// movement with every mirror and the balances after it, and the supplier's ageing row undone at
// once; conciliated or used advances and ordinary advices refused; a failure part-way leaves
// everything as it was.
#include <QTest>

#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/treasury_advices/fixture.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/supplier_advances.h"
#include "treasury/advances/rules/supplier_conciliation.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace fx;

namespace {

// An advance of supplier 3 paid by cheque from bank 1, saved with banks in use.
int saveAdvance(int avisopag, double valor, const QDate &datemi = kToday)
{
    SupplierAdvances as(club(), kToday, true);
    SupplierAdvance a;
    a.avisopag = avisopag;
    a.datemi = datemi;
    a.fornecedor = 3;
    if (!as.checkSettlementType(QStringLiteral("1"), &a.tipo).isEmpty())
        qFatal("settlement type");
    a.nrochq = QStringLiteral("CH%1").arg(avisopag % 1000);
    a.liqdocdat = a.datvencliq = datemi;
    a.valtot = Money8::fromDouble(valor);
    a.banco = 1;
    a.codiva = 2;
    a.rate = 23;
    if (datemi < kToday)   // a back-dated advance: its number held as a workstation reserves it
        run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TESDOCNRO) VALUES (:A, 3, :D, 0, 0)"),
            {{":A", avisopag}, {":D", datemi}});
    else
        SettlementNumbering(club(), NumberSeries::Advices).reserve(avisopag, datemi, 2024);
    return as.save(a).tesdocnro;
}

// The advice as the deletion list shows it (the number alone when it is not on file).
AdviceListRow picked(int n) { return AdviceDeletion::find(rz::db::club(), n).value_or(AdviceListRow{n}); }

AdviceDeletionResult removeAdvance(int avisopag) { return AdviceDeletion(club(), kToday).remove(picked(avisopag), true); }

} // namespace

class TstAdvanceDeletion : public QObject {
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

    // A back-dated advance posted with a mirror movement: its deletion takes both movements,
    // lifts the balance of the later movement and the account, removes its advance document and
    // rebuilds the ageing row: everything is as before it was registered.
    void postedAdvanceUndoneWithMirrors()
    {
        run("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, AFECTA_DEPOSITO) "
            "VALUES ('ESP', 'Espelho', 'R', '1', 'ESP', 'N', NULL, 'N', 'N')");
        run("UPDATE TESTIPOMOV SET REFLEX = 'ESP' WHERE CODIGO = 'PAG'");
        run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) VALUES (1, '1', 'Outra', 0, 0, 0)");
        const int later = saveAdvance(20240001, 100);
        const QString before = snapshot();
        QCOMPARE(val("SELECT SALDO FROM TESMOVIM WHERE DOCNRO = :D", {{":D", later}}).toDouble(), 400.0);

        saveAdvance(20240002, 1230, kToday.addDays(-10));
        QCOMPARE(count("TESMOVIM"), 4);
        QCOMPARE(val("SELECT SALDO FROM TESMOVIM WHERE DOCNRO = :D", {{":D", later}}).toDouble(), 500.0 - 1230 - 100);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBMAS WHERE DOCNRO = 20240002 AND TIPDOC = 8").toInt(), 1);

        QList<int> listed;
        for (const AdviceListRow &r : AdviceDeletion::list(club(), true))
            listed << r.avisopag;
        QCOMPARE(listed, (QList<int>{20240001, 20240002}));
        QCOMPARE(AdviceDeletion::list(club(), true).first().sigla, QStringLiteral("F3"));

        const AdviceDeletionResult r = removeAdvance(20240002);
        QVERIFY2(r.deleted, qPrintable(r.messages.join('\n')));
        QCOMPARE(snapshot(), before);
        QCOMPARE(count("TESMOVIM"), 2);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), -100.0);
    }

    // Refused, nothing changed: an ordinary advice, a conciliated advance, an advance whose
    // document something has settled, an advance through the ordinary deletion.
    void refusals_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("advanceMode");
        QTest::addColumn<QString>("message");
        QTest::newRow("ordinary advice") << "UPDATE FRNAVISOPAG SET TIPOAVISO = 'N'" << true
                                         << "O Aviso de Pagamento nº 20240001 não é um Adiantamento ...";
        QTest::newRow("document used by another advice")
            << "INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, VALPAG, VALDESC, AVISOPAG) "
               "SELECT FORNECEDOR, TIPDOC, DOCNRO, DATEMI, 1, 10, 0, 20240099 FROM FRNCOBMAS WHERE TIPDOC = 8"
            << true << "O Adiantamento deste Aviso já foi utilizado noutro Pagamento, não pode eliminá-lo ...";
        QTest::newRow("ordinary deletion") << "" << false << "Os Avisos de Adiantamento eliminam-se nos Adiantamentos ...";
    }
    void refusals()
    {
        QFETCH(QString, setup);
        QFETCH(bool, advanceMode);
        QFETCH(QString, message);
        saveAdvance(20240001, 300);
        if (!setup.isEmpty())
            run(setup);
        const QString before = snapshot();
        const AdviceDeletionResult r = AdviceDeletion(club(), kToday).remove(picked(20240001), advanceMode);
        QVERIFY(!r.deleted);
        QCOMPARE(r.messages, QStringList{message});
        QCOMPARE(snapshot(), before);
    }

    // A conciliated advance, partly or wholly used (then with IRS withheld), is listed and
    // deleted: the documents it settled open again, its movement is reversed, and everything is
    // as before it was registered. A wholly used advance can also be chosen again in the
    // conciliation, whose undo gives its whole value back.
    void conciliatedAdvanceDeleted_data()
    {
        QTest::addColumn<double>("paid");
        QTest::newRow("partly used") << 120.0;
        QTest::newRow("wholly used, with IRS") << 300.0;
    }
    void conciliatedAdvanceDeleted()
    {
        QFETCH(double, paid);
        const DocumentKey invoice = document(3, 1, 50, 400);
        const QString before = snapshot();
        saveAdvance(20240001, 300);
        SupplierConciliation c(club(), kToday);
        QVERIFY(c.readParameters(2024).isEmpty());
        QVERIFY(c.choose(3, QStringLiteral("20240001")).isEmpty());
        const OpenDocument *d = nullptr;
        for (const OpenDocument &o : c.documents())
            if (o.key.docnro == 50)
                d = &o;
        QVERIFY(d);
        QVERIFY(c.accept(*d, Money8::fromDouble(paid), Money8()).ok);
        if (paid == 300.0) {
            QCOMPARE(c.close(Money8::fromDouble(15)), QString());
            // Wholly used: chosen again, its conciliation can be undone.
            SupplierConciliation again(club(), kToday);
            QVERIFY(again.readParameters(2024).isEmpty());
            QCOMPARE(again.choose(3, QStringLiteral("20240001")), QString());
            QVERIFY(again.free().isZero());
        }
        QCOMPARE(advice(20240001, QStringLiteral("CONCILIADO")), QStringLiteral("S"));
        QCOMPARE(doc(invoice, QStringLiteral("VALAPAGAR_N")).toDouble(), 400.0 - paid);

        QList<int> listed;
        for (const AdviceListRow &r : AdviceDeletion::list(club(), true))
            listed << r.avisopag;
        QCOMPARE(listed, QList<int>{20240001});
        const AdviceDeletionResult r = removeAdvance(20240001);
        QVERIFY2(r.deleted, qPrintable(r.messages.join('\n')));
        QCOMPARE(snapshot(), before);
        QCOMPARE(doc(invoice, QStringLiteral("TOTPAG")), QStringLiteral("N"));
    }

    // The advance document is the one of the type it was written with, even when the working
    // year's advance type has changed since; a supplier invoice of the same number and date stays.
    void advanceDocumentOfAnEarlierType()
    {
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (9, 'Adiant.Velho', 'AA', 'D', 'N', 'N')");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 9");
        saveAdvance(20240001, 300);
        run("INSERT INTO GTSFRNPARGER (ANO, TIPOAVISO, LINHAS_AVISOPAG, DESCADIANT) VALUES ('2023', 'N', 0, 9)");
        run("UPDATE GTSFRNPARGER SET DESCADIANT = 8 WHERE ANO = '2024'");
        run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE, NROPAG, CNTSIGLA) "
            "VALUES (3, 1, 20240001, :D, :D, 1, 50, 50, 'N', 'C', 0, 'FT')",
            {{":D", kToday}});
        run("UPDATE FRNVALCOB SET DEB0 = DEB0 + 50 WHERE CODIGO = 3");   // as the register adds it
        const AdviceDeletionResult r = removeAdvance(20240001);
        QVERIFY2(r.deleted, qPrintable(r.messages.join('\n')));
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBMAS WHERE TIPDOC = 9").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM FRNCOBMAS WHERE TIPDOC = 1").toInt(), 1);
        QCOMPARE(val("SELECT DEB0 FROM FRNVALCOB WHERE CODIGO = 3").toDouble(), 50.0);
    }

    // A failure part-way (the advance document refuses its delete after the movements were
    // reversed) or a refused reversal leaves everything as it was.
    void failurePartWayLeavesNothing()
    {
        saveAdvance(20240001, 300);
        const QString before = snapshot();
        {
            const test::RefusedRows refused(QStringLiteral("FRNCOBMAS"), test::RefusedRows::Deletes);
            QVERIFY_THROWS_EXCEPTION(db::DbError, removeAdvance(20240001));
        }
        QCOMPARE(snapshot(), before);

        run("UPDATE TESMOVIM SET VALDEB = 11");   // no longer the advice's movement
        const QString changed = snapshot();
        const AdviceDeletionResult r = removeAdvance(20240001);
        QVERIFY(!r.deleted);
        QVERIFY(!r.messages.isEmpty());
        QCOMPARE(snapshot(), changed);
    }
};

RZ_TEST_MAIN(tst_advance_deletion, TstAdvanceDeletion)
#include "tst_advance_deletion.moc"
