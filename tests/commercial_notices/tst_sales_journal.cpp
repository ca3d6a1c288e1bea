// The sales journal's figures: one filter for the summary and the sections (ranges, cancelled
// documents out), "Líquido" as the taxable base with the exempt base counted once, credit
// documents subtracted in the signed totals, the VAT and article-kind analyses.
#include <QTest>

#include "commercial/sales/rules/sales_journal.h"
#include "platform/core/db.h"
#include "tests/support/testdb.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

void run(const QString &sql) { db::exec(db::club(), sql); }

JournalSelection december()
{
    JournalSelection s;
    s.firstCustomer = 1;
    s.lastCustomer = 10;
    s.firstDate = QDate(2026, 12, 1);
    s.lastDate = QDate(2026, 12, 31);
    return s;
}

} // namespace

class TstSalesJournal : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, QDate(2026, 12, 14));
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA) VALUES ('MERC', 'Mercadoria', '2', 'F'), ('SERV', 'Serviço', '3', 'F')");
        // Invoice with an exempt line: base 100 of which 40 exempt.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT) VALUES "
            "('1', 1, 202600001, '2026-12-02', 1, 'A', 'N', 100, 0, 100, 40, 13.8, 113.8), "
            "('2', 1, 202600001, '2026-12-03', 2, 'B', 'N', 50, 0, 50, 0, 11.5, 61.5), "
            "('3', 1, 202600001, '2026-12-04', 1, 'A', 'N', 20, 0, 20, 0, 4.6, 24.6), "
            "('1', 2, 202600001, '2026-12-05', 1, 'A', 'S', 999, 0, 999, 0, 0, 999), "      // cancelled
            "('1', 1, 202600002, '2026-11-30', 1, 'A', 'N', 777, 0, 777, 0, 0, 777), "      // before the range
            "('1', 1, 202600003, '2026-12-06', 11, 'C', 'N', 555, 0, 555, 0, 0, 555)");     // customer out of range
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, VALILIQUIDO, VALLIQUIDO, PRCIVA) VALUES "
            "('1', 1, 202600001, 1, 'MERC', 66, 60, 23), ('1', 1, 202600001, 2, 'SERV', 40, 40, 0), "
            "('2', 1, 202600001, 1, 'MERC', 50, 50, 23), ('3', 1, 202600001, 1, 'MERC', 20, 20, 23), "
            "('1', 2, 202600001, 1, 'MERC', 999, 999, 0)");
        run("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
            "('1', 1, 202600001, 0, 0, 40, 0), ('1', 1, 202600001, 1, 23, 60, 13.8), ('2', 1, 202600001, 1, 23, 50, 11.5), "
            "('3', 1, 202600001, 1, 23, 20, 4.6), ('1', 2, 202600001, 1, 23, 999, 0)");
    }

    void selectionChecks()
    {
        JournalSelection s = december();
        QCOMPARE(SalesJournal::check(s), QString());
        s.lastCustomer = 0;
        QCOMPARE(SalesJournal::check(s), QStringLiteral("Limite de Clientes Inválido ..."));
        s = december();
        s.lastDate = QDate(2026, 11, 1);
        QCOMPARE(SalesJournal::check(s), QStringLiteral("Limite de Datas Inválido ..."));
    }

    void totalsWithAnExemptLine()
    {
        const QSqlDatabase db = db::club();
        const JournalSelection s = december();
        QCOMPARE(SalesJournal::documents(db, s).size(), 3);
        QCOMPARE(SalesJournal::typesPresent(db, s), QStringList({"1", "2", "3"}));
        const JournalValues inv = SalesJournal::typeTotals(db, s, "1");
        QCOMPARE(inv.bruto.toDouble(), 100.0);
        QCOMPARE(inv.liquido.toDouble(), 100.0);   // the exempt 40 is inside the base already
        QCOMPARE(inv.total.toDouble(), 113.8);
        QCOMPARE(SalesJournal::typeTotals(db, s, "4").total.toDouble(), 0.0);
        const JournalValues all = SalesJournal::signedTotals(db, s);
        QCOMPARE(all.liquido.toDouble(), 130.0);   // 100 + 50 - 20
        QCOMPARE(all.iva.toDouble(), 20.7);
        QCOMPARE(all.total.toDouble(), 150.7);

        const QList<JournalVatRow> vat = SalesJournal::vatAnalysis(db, s);
        QCOMPARE(vat.size(), 2);
        QCOMPARE(vat[0].caption, QStringLiteral("Isento"));
        QCOMPARE(vat[0].base.toDouble(), 40.0);
        QCOMPARE(vat[1].caption, QStringLiteral("23%"));
        QCOMPARE(vat[1].base.toDouble(), 90.0);
        QCOMPARE(vat[1].vat.toDouble(), 20.7);
        QCOMPARE(SalesJournal::vatAnalysis(db, s, "3")[0].base.toDouble(), 20.0);   // unsigned in its section

        const QList<JournalValues> kinds = SalesJournal::kindAnalysis(db, s);
        const JournalValues &merc = kinds[int(ArticleKind::Mercadorias)];
        QCOMPARE(merc.bruto.toDouble(), 96.0);       // 66 + 50 - 20
        QCOMPARE(merc.liquido.toDouble(), 90.0);
        QCOMPARE(merc.descontos.toDouble(), -6.0);
        QCOMPARE(merc.iva.toDouble(), 20.7);
        QCOMPARE(kinds[int(ArticleKind::Servicos)].total.toDouble(), 40.0);
        QCOMPARE(kinds[int(ArticleKind::Produtos)].total.toDouble(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TstSalesJournal)
#include "tst_sales_journal.moc"
