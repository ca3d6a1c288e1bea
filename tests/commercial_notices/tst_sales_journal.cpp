// The sales journal's figures: one filter for the summary and the sections (ranges; cancelled
// documents listed, marked, and out of every total), "Líquido" as the taxable base with the
// exempt base counted once, credit documents subtracted in the signed totals, the VAT and
// article-kind analyses.
#include <QRandomGenerator>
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
        const auto whole = [](const JournalDocument &d) {
            return QStringList{d.tipdoc, QString::number(d.serie), QString::number(d.docnro), d.datemi.toString(Qt::ISODate), QString::number(d.clinro),
                               d.clinom, d.valmerc.toString(4), d.valdesc.toString(4), d.liquido.toString(4), d.valiva.toString(4), d.valtot.toString(4),
                               d.annulled ? QStringLiteral("A") : QString()}
                .join(QLatin1Char('|'));
        };
        for (const JournalSelection &s : {december(), wide}) {
            const JournalContents c = SalesJournal::contents(db, s);
            QCOMPARE(c.types, SalesJournal::typesPresent(db, s));
            QStringList order, byType;
            QMap<QString, int> counted;
            for (int i = 0; i < c.documents.size(); ++i) {
                const JournalDocument &d = c.documents.at(i);
                order << whole(d);
                ++counted[d.tipdoc];
            }
            for (const QString &t : c.types)
                for (const JournalDocument &d : SalesJournal::documents(db, s, t))
                    byType << whole(d);
            // The sections' order (by series and number within a type), every field kept as read.
            QCOMPARE(order, byType);
            QCOMPARE(c.counts, counted);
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

    // The VAT and article-kind analyses are the rows added one by one, as the database adds them
    // or row by row: a generated month of amounts with four decimals, negative lines, rates with
    // decimals and VATs half-way at the fourth decimal; and the same month once a row holds an
    // amount of five decimals or a rate of three (every row then read one by one).
    void analysesAreTheRowsAddedOneByOne_data()
    {
        QTest::addColumn<QString>("odd");
        QTest::newRow("whole units") << QString();
        QTest::newRow("a line of five decimals") << QStringLiteral("UPDATE FACMOVDET SET VALLIQUIDO = 12.34565 WHERE DOCNRO = 202800001 AND DETAIL = 1");
        QTest::newRow("a net a float's width off its four decimals") << QStringLiteral("UPDATE FACMOVDET SET VALLIQUIDO = 10.1000003814697 WHERE DOCNRO = 202800004 AND DETAIL = 1");
        QTest::newRow("a rate of three decimals") << QStringLiteral("UPDATE FACMOVDET SET PRCIVA = 13.125 WHERE DOCNRO = 202800002 AND DETAIL = 1");
        QTest::newRow("a VAT row of five decimals") << QStringLiteral("UPDATE FACMOVIMIVADET SET VALTOTIVA = 0.00005 WHERE DOCNRO = 202800003");
    }
    void analysesAreTheRowsAddedOneByOne()
    {
        QFETCH(QString, odd);
        const QSqlDatabase db = db::club();
        const QString kinds[] = {QStringLiteral("MERC"), QStringLiteral("SERV"), QStringLiteral("NONE")};
        const double rates[] = {23, 13.5, 6, 0, 50, 0.25};
        QRandomGenerator rng(20280301);
        for (const char *table : {"FACMOVIMIVADET", "FACMOVDET", "FACMOVIM"})
            run(QStringLiteral("DELETE FROM %1 WHERE DOCNRO > 202800000").arg(QLatin1String(table)));
        for (int d = 1; d <= 60; ++d) {
            const QString type = QString::number(1 + d % 5);
            db::exec(db, QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, UTILIZADOR, VALTOT) "
                                        "VALUES (:T, 1, :D, '2028-03-10', 1, 'A', 'N', 'ANA', 1)"),
                     {{QStringLiteral(":T"), type}, {QStringLiteral(":D"), 202800000 + d}});
            for (int l = 1; l <= 1 + d % 4; ++l) {
                // Small amounts make VATs half-way at the fourth decimal (0.0001 at 50%).
                const qint64 net = l == 1 ? qint64(rng.bounded(-3, 12)) : qint64(rng.bounded(-500000, 50000000));
                const qint64 gross = net + qint64(rng.bounded(0, 20000));
                db::exec(db, QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, VALILIQUIDO, VALLIQUIDO, PRCIVA) "
                                            "VALUES (:T, 1, :D, :L, :A, :G, :N, :R)"),
                         {{QStringLiteral(":T"), type}, {QStringLiteral(":D"), 202800000 + d}, {QStringLiteral(":L"), l},
                          {QStringLiteral(":A"), kinds[rng.bounded(3)]}, {QStringLiteral(":G"), gross / 10000.0},
                          {QStringLiteral(":N"), net / 10000.0}, {QStringLiteral(":R"), rates[rng.bounded(6)]}});
            }
            db::exec(db, QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
                                        "(:T, 1, :D, :C, :R, :B, :V)"),
                     {{QStringLiteral(":T"), type}, {QStringLiteral(":D"), 202800000 + d}, {QStringLiteral(":C"), 1 + d % 3},
                      {QStringLiteral(":R"), rates[d % 3]}, {QStringLiteral(":B"), rng.bounded(0, 90000000) / 10000.0},
                      {QStringLiteral(":V"), rng.bounded(0, 9000000) / 10000.0}});
        }
        if (!odd.isEmpty())
            run(odd);
        JournalSelection s;
        s.firstDate = s.lastDate = QDate(2028, 3, 10);
        // The rows read plainly and added here, one by one.
        QMap<QString, QList<JournalValues>> byKind;
        QSqlQuery lines = db::exec(db, QStringLiteral("SELECT L.TIPDOC, L.ARTIGO, L.VALILIQUIDO, L.VALLIQUIDO, L.PRCIVA FROM FACMOVDET L "
                                                  "WHERE L.DOCNRO > 202800000"));
        while (lines.next()) {
            QList<JournalValues> &v = byKind[lines.value(0).toString()];
            if (v.isEmpty())
                v.resize(4);
            const QString a = lines.value(1).toString();
            JournalValues &k = v[a == QLatin1String("MERC") ? 0 : a == QLatin1String("SERV") ? 2 : 3];
            const Money4 gross = Money4::fromDouble(lines.value(2).toDouble()), net = Money4::fromDouble(lines.value(3).toDouble());
            const Money4 vat = percentOf(Money8::fromDouble(lines.value(3).toDouble()), lines.value(4).toDouble(), Rounding::fourDecimals()).to<4>();
            k.bruto += gross;
            k.descontos += net - gross;
            k.liquido += net;
            k.iva += vat;
            k.total += net + vat;
        }
        QMap<QString, QMap<int, QPair<Money4, Money4>>> byCode;
        QSqlQuery vatRows = db::exec(db, QStringLiteral("SELECT TIPDOC, CODIVA, VALINCID, VALTOTIVA FROM FACMOVIMIVADET WHERE DOCNRO > 202800000"));
        while (vatRows.next()) {
            QPair<Money4, Money4> &r = byCode[vatRows.value(0).toString()][vatRows.value(1).toInt()];
            r.first += Money4::fromDouble(vatRows.value(2).toDouble());
            r.second += Money4::fromDouble(vatRows.value(3).toDouble());
        }
        const JournalContents c = SalesJournal::contents(db, s);
        for (const QString &t : SalesJournal::types()) {
            for (int k = 0; k < 4; ++k) {
                const JournalValues a = c.kindAnalysis(t)[k], b = byKind.value(t, QList<JournalValues>(4))[k];
                QCOMPARE(a.bruto, b.bruto);
                QCOMPARE(a.descontos, b.descontos);
                QCOMPARE(a.liquido, b.liquido);
                QCOMPARE(a.iva, b.iva);
                QCOMPARE(a.total, b.total);
            }
            const QList<JournalVatRow> vat = c.vatAnalysis(t);
            QCOMPARE(vat.size(), byCode.value(t).size());
            for (const JournalVatRow &r : vat) {
                QCOMPARE(r.base, byCode.value(t).value(r.codiva).first);
                QCOMPARE(r.vat, byCode.value(t).value(r.codiva).second);
            }
        }
        run("DELETE FROM FACMOVIMIVADET WHERE DOCNRO > 202800000");
        run("DELETE FROM FACMOVDET WHERE DOCNRO > 202800000");
        run("DELETE FROM FACMOVIM WHERE DOCNRO > 202800000");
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
