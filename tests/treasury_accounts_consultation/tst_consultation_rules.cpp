// The single-account consultation: signs of the running balance per side, days past due, the
// balances stored only when they change and only when the computation ran to the end, the
// settlement and article lines of a document, and the article picture kept inside its folder.
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>

#include "commercial/tables/rules/articles.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/reports/consultation.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

const QDate kRulesToday(2026, 12, 14);

using rz::test::run;
using rz::test::val;

void customerDoc(int docnro, int tipdoc, const QString &debcre, double open, int dueIn, const QString &totpag = QStringLiteral("N"))
{
    run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CNTSIGLA, DATEMI, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
        "VALUES (1, :T, 1, :N, 'FT', :E, :V, 1, :A, :A, :P, :D)",
        {{":T", tipdoc}, {":N", docnro}, {":E", kRulesToday.addDays(-60)}, {":V", kRulesToday.addDays(dueIn)}, {":A", open}, {":P", totpag}, {":D", debcre}});
}

void supplierDoc(int docnro, const QString &debcre, double open, int dueIn)
{
    run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
        "VALUES (5, 1, :N, :E, 'FF', :V, 1, :A, :A, 'N', :D)",
        {{":N", docnro}, {":E", kRulesToday.addDays(-30)}, {":V", kRulesToday.addDays(dueIn)}, {":A", open}, {":D", debcre}});
}

ConsultRange range(int entity, bool history = false, int back = 365, int ahead = 365)
{
    return {entity, kRulesToday.addDays(-back), kRulesToday.addDays(ahead), history};
}

} // namespace

class TstConsultationRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void init()
    {
        if (!dbs)
            dbs = std::make_unique<test::TestDatabases>(true, kRulesToday);
        else
            dbs->recreate();
        session::setDataTrabalho(kRulesToday);
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTSIGLA, DEBCRE) VALUES (1, 'FT', 'D'), (2, 'NC', 'C')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTSIGLA, DEBCRE) VALUES (1, 'FF', 'C')");
        run("INSERT INTO CNDPGT (CODIGO, DESCRI) VALUES (1, 'Pronto')");
    }

    // Customers: "D" adds, "C" takes off; days are the working date less the due date; settled
    // documents only with history; a second run with the same values writes nothing.
    void customerBalanceAndDays()
    {
        customerDoc(1, 1, "D", 100, -10);
        customerDoc(2, 2, "C", 130, 0);
        customerDoc(3, 1, "D", 50.255, 1);
        customerDoc(4, 1, "D", 0, -5, "S");
        const ConsultResult r = Consultation::run(db::club(), Side::Customer, range(1), kRulesToday);
        QVERIFY(r.complete());
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows[0].saldo.toDouble(), 100.0);
        QCOMPARE(r.rows[1].saldo.toDouble(), -30.0);   // a credit can take the balance below zero
        QCOMPARE(r.rows[2].saldo.toDouble(), 20.26);   // rounded half-up after each document
        QCOMPARE(r.rows[0].days, 10.0);
        QCOMPARE(r.rows[1].days, 0.0);
        QCOMPARE(r.rows[2].days, -1.0);
        QCOMPARE(r.written, 3);
        QCOMPARE(val("SELECT SALDO_N FROM CLICOBMAS WHERE DOCNRO = 2").toDouble(), -30.0);
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE DOCNRO = 3").toDouble(), -1.0);
        QVERIFY(val("SELECT SALDO_N FROM CLICOBMAS WHERE DOCNRO = 4").isNull());
        QCOMPARE(Consultation::run(db::club(), Side::Customer, range(1), kRulesToday).written, 0);

        const ConsultResult h = Consultation::run(db::club(), Side::Customer, range(1, true), kRulesToday);
        QCOMPARE(h.rows.size(), 4);
        QCOMPARE(h.rows[0].key.docnro, 1);
        QCOMPARE(h.rows[1].key.docnro, 4);
        QCOMPARE(h.rows[1].saldo.toDouble(), 100.0);

        // Another range starts again from zero at its first document.
        const ConsultResult narrow = Consultation::run(db::club(), Side::Customer, range(1, false, 0, 5), kRulesToday);
        QCOMPARE(narrow.rows.size(), 2);
        QCOMPARE(narrow.rows[0].saldo.toDouble(), -130.0);
        QCOMPARE(val("SELECT SALDO_N FROM CLICOBMAS WHERE DOCNRO = 3").toDouble(), -79.75);
        // The statement the screen reads lists the same rows in the same order.
        const Statement s = documentsStatement(Side::Customer, range(1, false, 0, 5));
        QSqlQuery q = db::exec(db::club(), s.sql, s.params);
        QVERIFY(q.next());
        QCOMPARE(q.value("DOCNRO").toInt(), 2);
        QVERIFY(q.next());
        QCOMPARE(q.value("SALDO_N").toDouble(), -79.75);
        QVERIFY(!q.next());
    }

    // Suppliers: "C" and forecasts "P" add, "D" takes off; the ageing row leaves the forecast out.
    void supplierSignsAndForecasts()
    {
        supplierDoc(1, "C", 100, -40);
        supplierDoc(2, "P", 40, -20);
        supplierDoc(3, "D", 30, 3);
        const ConsultResult r = Consultation::run(db::club(), Side::Supplier, range(5), kRulesToday);
        QVERIFY(r.complete());
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows[0].saldo.toDouble(), 100.0);
        QCOMPARE(r.rows[1].saldo.toDouble(), 140.0);
        QCOMPARE(r.rows[2].saldo.toDouble(), 110.0);
        rebuildSide(db::club(), Side::Supplier, kRulesToday);
        const PartyAgeingRow a = ageingRow(db::club(), Side::Supplier, 5);
        QVERIFY(a.found);
        QCOMPARE(a.total().toDouble(), 70.0);
        QCOMPARE(a.buckets[2].toDouble(), 100.0);   // 40 days: 30 to 60
        QCOMPARE(a.buckets[0].toDouble(), -30.0);
        QVERIFY(a.overdue());
        QVERIFY(!ageingRow(db::club(), Side::Supplier, 6).found);
    }

    // A document whose type or payment condition is gone stops the computation: the rows before
    // it come back, nothing is stored, and the message names the document.
    void missingTypeOrConditionStops()
    {
        customerDoc(1, 1, "D", 100, -10);
        customerDoc(2, 9, "D", 10, -5);
        customerDoc(3, 1, "D", 10, 0);
        ConsultResult r = Consultation::run(db::club(), Side::Customer, range(1), kRulesToday);
        QCOMPARE(r.status, ConsultResult::Status::MissingType);
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.listed, 3);
        QCOMPARE(Consultation::stopMessage(r), QStringLiteral("TIPO DE DOCUMENTO ELIMINADO. Documento: FT 2"));
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE SALDO_N IS NOT NULL").toInt(), 0);

        supplierDoc(1, "C", 100, -10);
        run("UPDATE FRNCOBMAS SET CNDPGT = 7");
        r = Consultation::run(db::club(), Side::Supplier, range(5), kRulesToday);
        QCOMPARE(r.status, ConsultResult::Status::MissingCondition);
        QVERIFY(r.rows.isEmpty());
        QCOMPARE(Consultation::stopMessage(r), QStringLiteral("REGISTO SEM COND.DE PAGAMENTO. Documento: FF 1"));
    }

    // Settlement lines follow the document (suppliers by issue date too); article lines come
    // from the sales document of the same series and number.
    void settlementAndArticleLines()
    {
        customerDoc(7, 1, "D", 60, 0);
        run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, RECIBONRO, VALPAG) VALUES (1, 1, 1, 7, 1, 20, 10), "
            "(1, 1, 1, 7, 2, 12, 30), (1, 1, 1, 8, 1, 13, 99)");
        DocumentKey doc{Side::Customer, 1, 1, 7, 1, {}};
        QSqlQuery q = db::exec(db::club(), settlementLinesSql(Side::Customer), linesParams(doc));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 12);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 20);
        QVERIFY(!q.next());
        q.finish();

        supplierDoc(7, "C", 60, 0);
        run("INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, AVISOPAG, VALPAG) VALUES (5, 1, 7, :E, 1, 3, 10), "
            "(5, 1, 7, :O, 1, 4, 10)",
            {{":E", kRulesToday.addDays(-30)}, {":O", kRulesToday.addDays(-400)}});
        DocumentKey sdoc{Side::Supplier, 5, 1, 7, 1, kRulesToday.addDays(-30)};
        QSqlQuery sq = db::exec(db::club(), settlementLinesSql(Side::Supplier), linesParams(sdoc));
        QVERIFY(sq.next());
        QCOMPARE(sq.value(0).toInt(), 3);
        QVERIFY(!sq.next());
        sq.finish();

        CustomerParameters p;
        p.descFactura = 1;
        p.descNCredito = 2;
        p.descAvDebito = 2;   // a later match replaces an earlier one
        p.descAvCredito = 0;
        QCOMPARE(salesTypeOf(1, p), QStringLiteral("1"));
        QCOMPARE(salesTypeOf(2, p), QStringLiteral("4"));
        QCOMPARE(salesTypeOf(3, p), QString());
        QCOMPARE(salesTypeOf(0, p), QString());

        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, DESIGNACAO, QUANTID, VAL_VENDA) VALUES "
            "('1', 1, 7, 2, 'B', 'Bola', 1, 5), ('1', 1, 7, 1, 'A', 'Apito', 2, 4), ('1', 2, 7, 1, 'X', 'Outra série', 1, 1), "
            "('3', 1, 7, 1, 'Y', 'Outro tipo', 1, 1)");
        const Statement a = articleLinesStatement(doc, salesTypeOf(1, p));
        QSqlQuery aq = db::exec(db::club(), a.sql, a.params);
        QStringList codes;
        while (aq.next())
            codes << aq.value(0).toString();
        QCOMPARE(codes.join(","), QStringLiteral("A,B"));
        doc.entity = 2;   // not this customer's document
        const Statement none = articleLinesStatement(doc, QStringLiteral("1"));
        QVERIFY(!db::exec(db::club(), none.sql, none.params).next());
    }

    // Whatever the article code holds, its picture file stays directly inside the pictures folder.
    void picturePathStaysInFolder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("parent") << "../../etc/passwd";
        QTest::newRow("dots") << "..";
        QTest::newRow("slash") << "A/B";
        QTest::newRow("absolute") << "/tmp/x";
        QTest::newRow("backslash") << "..\\x";
        QTest::newRow("plain") << "ART-01";
    }
    void picturePathStaysInFolder()
    {
        QFETCH(QString, code);
        session::PathFotosArtigos = QStringLiteral("Fotos");
        session::ExtFotoArtigos = QStringLiteral(".png");
        const QString folder = commercial::pictureFolder();
        QVERIFY(!folder.isEmpty());
        const QString path = articlePicturePath(code);
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        QCOMPARE(QDir::cleanPath(path), path);
        QVERIFY(!QFileInfo(path).fileName().startsWith(QLatin1Char('.')));
        QVERIFY(articlePicturePath(QString()).isEmpty());
        // Codes are at most 16 characters.
        QCOMPARE(articlePicturePath(QStringLiteral("ABCDEFGHIJKLMNOPQRS")), articlePicturePath(QStringLiteral("ABCDEFGHIJKLMNOP")));
        session::PathFotosArtigos.clear();
        QVERIFY(articlePicturePath(code).isEmpty());
    }
};

RZ_TEST_MAIN(tst_consultation_rules, TstConsultationRules)
#include "tst_consultation_rules.moc"
