// The sales journal's figures: one filter for the summary and the sections (ranges; cancelled
// documents listed, marked, and out of every total), "Líquido" as the taxable base with the
// exempt base counted once, credit documents subtracted in the signed totals, the VAT and
// article-kind analyses.
#include <QSqlQuery>
#include <QTest>

#include "commercial/sales/rules/prints/invoice_print.h"
#include "commercial/sales/rules/prints/sales_journal.h"
#include "platform/core/db.h"
#include "tests/support/test_db.h"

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
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, "
            "UTILIZADOR) VALUES "
            "('1', 1, 202600001, '2026-12-02', 1, 'A', 'N', 100, 0, 100, 40, 13.8, 113.8, 'ANA'), "
            "('2', 1, 202600001, '2026-12-03', 2, 'B', 'N', 50, 0, 50, 0, 11.5, 61.5, 'ANA'), "
            "('3', 1, 202600001, '2026-12-04', 1, 'A', 'N', 20, 0, 20, 0, 4.6, 24.6, 'ANA'), "
            "('1', 2, 202600001, '2026-12-05', 1, 'A', 'S', 999, 0, 999, 0, 0, 999, 'ANA'), "      // cancelled
            "('1', 1, 202600002, '2026-11-30', 1, 'A', 'N', 777, 0, 777, 0, 0, 777, 'ANA'), "      // before the range
            "('1', 1, 202600003, '2026-12-06', 11, 'C', 'N', 555, 0, 555, 0, 0, 555, 'ANA'), "     // customer out of range
            "('1', 1, 202600004, '2026-12-07', 1, 'A', 'N', 10, 0, 10, 0, 2.3, 12.3, NULL), "      // still being entered
            "('5', 1, 202600001, '2026-12-31', NULL, '', 'N', 5, 0, 5, 0, 0.3, 5.3, 'ANA')");      // a notice without customer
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
        const QList<JournalDocument> listed = SalesJournal::documents(db, s);
        QCOMPARE(listed.size(), 4);
        for (const JournalDocument &d : listed)
            QCOMPARE(d.annulled, d.serie == 2);   // the cancelled one, listed with its values
        QCOMPARE(SalesJournal::documents(db, s, "1").size(), 2);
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

    // An exempt code of the VAT table (rate 0, the table keeps no code 0) is "Isento" in the
    // journal's analysis as on the printed invoice, and adds up with code 0 in that one row.
    void exemptCodeIsIsentoAsOnTheInvoice()
    {
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, "
            "UTILIZADOR) VALUES ('1', 1, 202700001, '2027-01-05', 1, 'A', 'N', 45, 0, 45, 35, 2.3, 47.3, 'ANA')");
        run("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
            "('1', 1, 202700001, 0, 0, 5, 0), ('1', 1, 202700001, 1, 23, 10, 2.3), ('1', 1, 202700001, 2, 0, 30, 0)");
        JournalSelection s = december();
        s.firstDate = s.lastDate = QDate(2027, 1, 5);
        const QList<JournalVatRow> vat = SalesJournal::vatAnalysis(db::club(), s);
        QCOMPARE(vat.size(), 2);
        QVERIFY(vat[0].exempt);
        QCOMPARE(vat[0].caption, QStringLiteral("Isento"));
        QCOMPARE(vat[0].base.toDouble(), 35.0);
        QVERIFY(!vat[1].exempt);
        QCOMPARE(vat[1].caption, QStringLiteral("23%"));
        const QList<PrintedVatRow> printed = SalesDocumentPrintData::vatRows(db::club(), {QStringLiteral("1"), 1, 202700001});
        QCOMPARE(printed.size(), 3);
        for (const PrintedVatRow &r : printed)
            QCOMPARE(r.caption == QStringLiteral("Isento"), r.codiva != 1);
        run("DELETE FROM FACMOVIMIVADET WHERE DOCNRO = 202700001");
        run("DELETE FROM FACMOVIM WHERE DOCNRO = 202700001");
    }

    // The printed journal's figures, read once each, are the figures the parts give one by one:
    // every type present and the whole selection (both selections of the fixture).
    void contentsAreTheSumsOfTheParts()
    {
        const QSqlDatabase db = db::club();
        JournalSelection wide;
        wide.firstDate = QDate(2026, 11, 1);
        wide.lastDate = QDate(2026, 12, 31);
        for (const JournalSelection &s : {december(), wide}) {
            const JournalContents c = SalesJournal::contents(db, s);
            QCOMPARE(c.types, SalesJournal::typesPresent(db, s));
            QStringList order, byType;
            for (const JournalDocument &d : c.documents)
                order << QStringLiteral("%1/%2/%3").arg(d.tipdoc).arg(d.serie).arg(d.docnro);
            for (const QString &t : c.types)
                for (const JournalDocument &d : SalesJournal::documents(db, s, t))
                    byType << QStringLiteral("%1/%2/%3").arg(d.tipdoc).arg(d.serie).arg(d.docnro);
            QCOMPARE(order, byType);   // the sections' order: by series and number within a type
            const auto same = [](const JournalValues &a, const JournalValues &b) {
                return a.bruto == b.bruto && a.descontos == b.descontos && a.liquido == b.liquido && a.iva == b.iva && a.total == b.total;
            };
            const auto sameVat = [](const QList<JournalVatRow> &a, const QList<JournalVatRow> &b) {
                if (a.size() != b.size())
                    return false;
                for (int i = 0; i < a.size(); ++i)
                    if (a[i].codiva != b[i].codiva || a[i].caption != b[i].caption || a[i].base != b[i].base || a[i].vat != b[i].vat)
                        return false;
                return true;
            };
            QVERIFY(same(c.signedTotals(), SalesJournal::signedTotals(db, s)));
            QVERIFY(sameVat(c.vatAnalysis(), SalesJournal::vatAnalysis(db, s)));
            for (int k = 0; k < 4; ++k)
                QVERIFY(same(c.kindAnalysis()[k], SalesJournal::kindAnalysis(db, s)[k]));
            for (const QString &t : SalesJournal::types()) {
                QVERIFY(same(c.typeTotals(t), SalesJournal::typeTotals(db, s, t)));
                QVERIFY(sameVat(c.vatAnalysis(t), SalesJournal::vatAnalysis(db, s, t)));
                for (int k = 0; k < 4; ++k)
                    QVERIFY(same(c.kindAnalysis(t)[k], SalesJournal::kindAnalysis(db, s, t)[k]));
            }
        }
        // Asked to stop, the read ends without figures.
        QVERIFY_THROWS_EXCEPTION(SalesJournal::Stopped, SalesJournal::contents(db, december(), [] { return true; }));
    }

    // The default selection takes every closed document of the dates: the notice without
    // customer too, never a document still being entered (the SAF-T file's documents).
    void defaultSelection()
    {
        JournalSelection s;
        QCOMPARE(s.firstCustomer, 0);
        s.firstDate = QDate(2026, 12, 1);
        s.lastDate = QDate(2026, 12, 31);
        QStringList listed;
        for (const JournalDocument &d : SalesJournal::documents(db::club(), s))
            listed << QStringLiteral("%1/%2/%3").arg(d.tipdoc).arg(d.serie).arg(d.docnro);
        QCOMPARE(listed, QStringList({"1/1/202600001", "1/2/202600001", "1/1/202600003", "2/1/202600001", "3/1/202600001", "5/1/202600001"}));
        QCOMPARE(SalesJournal::signedTotals(db::club(), s).total.toDouble(), 113.8 + 555 + 61.5 - 24.6 - 5.3);
        // The screen's list reads the same documents, the cancelled one marked.
        QSqlQuery q = db::exec(db::club(), SalesJournal::listSql(), SalesJournal::listParams(s));
        QStringList marks;
        while (q.next())
            marks << q.value(QStringLiteral("ANULADO")).toString();
        QCOMPARE(marks, QStringList({"N", "S", "N", "N", "N", "N"}));
    }
};

QTEST_GUILESS_MAIN(TstSalesJournal)
#include "tst_sales_journal.moc"
