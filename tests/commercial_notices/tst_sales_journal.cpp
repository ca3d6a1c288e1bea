// The sales journal's figures: one filter for the summary and the sections (ranges; cancelled
// documents listed, marked, and out of every total), "Líquido" as the taxable base with the
// exempt base counted once, credit documents subtracted in the signed totals, the VAT and
// article-kind analyses.
#include <algorithm>

#include <QRandomGenerator>
#include <tuple>
#include <QSqlQuery>
#include <array>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "commercial/sales/rules/prints/invoice_print.h"
#include "commercial/sales/rules/prints/sales_journal.h"
#include "commercial/sales/screens/prints/sales_journal.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/spool.h"
#include "platform/report/pdf.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

using rz::test::run;

// A journal row's five figures, to compare two rows at once.
QList<Money4> values(const JournalValues &v) { return {v.bruto, v.descontos, v.liquido, v.iva, v.total}; }

// The rows summed.
JournalValues added(const QList<JournalValues> &rows)
{
    JournalValues sum;
    for (const JournalValues &r : rows)
        sum += r;
    return sum;
}

JournalSelection december()
{
    JournalSelection s;
    s.firstCustomer = 1;
    s.lastCustomer = 10;
    s.firstDate = QDate(2026, 12, 1);
    s.lastDate = QDate(2026, 12, 31);
    return s;
}

// Each generated document's lines' own figures per article kind: gross, net, VAT unrounded.
using OwnFigures = std::array<std::array<Money8, 3>, 4>;

// `documents` closed documents on 10/03/2029 (customers 1001 on), as a close writes them: the
// header in cents, its VAT its rows' in cents. Several kinds and VAT codes, lines of four decimals,
// IRS withheld on services, every third document of one kind, the last one without lines.
QMap<int, OwnFigures> generatedMonth(const QSqlDatabase &db, int documents)
{
    const QString kinds[] = {QStringLiteral("MERC"), QStringLiteral("SERV"), QStringLiteral("NONE")};
    const int kindIndex[] = {int(ArticleKind::Mercadorias), int(ArticleKind::Servicos), int(ArticleKind::Outros)};
    const double rates[] = {23, 13, 6, 0};
    QRandomGenerator rng(20290301);
    for (const char *table : {"FACMOVIMIVADET", "FACMOVDET", "FACMOVIM"})
        run(QStringLiteral("DELETE FROM %1 WHERE DOCNRO > 202900000").arg(QLatin1String(table)));
    QMap<int, OwnFigures> own;
    for (int d = 1; d <= documents; ++d) {
        const QString type = QString::number(1 + d % 5);
        Money8 gross, net, irs;
        QMap<int, QPair<Money8, Money8>> rows;   // code: base, VAT unrounded
        OwnFigures mine{};
        const int lines = d == documents ? 0 : 1 + d % 4;
        for (int l = 1; l <= lines; ++l) {
            const int kind = d % 3 == 0 ? 0 : int(rng.bounded(3));   // every third document of one kind
            const int code = int(rng.bounded(4));
            const Money8 n = Money8::fromUnits(qint64(rng.bounded(1, 2000000)) * 10000);   // up to 200 with four decimals
            const Money8 g = n + Money8::fromUnits(qint64(rng.bounded(0, 50000)) * 10000);
            const Money8 v = percentOf(n, rates[code], Rounding::unrounded());
            gross += g;
            net += n;
            rows[code].first += n;
            rows[code].second += v;
            if (kind == 1 && d % 4 == 1)
                irs += percentOf(n, 20, Rounding::unrounded());
            std::array<Money8, 3> &k = mine[size_t(kindIndex[kind])];
            k[0] += g;
            k[1] += n;
            k[2] += v;
            db::exec(db, QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, VALILIQUIDO, VALLIQUIDO, PRCIVA) "
                                        "VALUES (:T, 1, :D, :L, :A, :G, :N, :R)"),
                     {{QStringLiteral(":T"), type}, {QStringLiteral(":D"), 202900000 + d}, {QStringLiteral(":L"), l},
                      {QStringLiteral(":A"), kinds[kind]}, {QStringLiteral(":G"), g.toDouble()}, {QStringLiteral(":N"), n.toDouble()},
                      {QStringLiteral(":R"), rates[code]}});
        }
        own.insert(d, mine);
        // The header as a close writes it: in cents, the VAT its rows' in cents.
        Money8 vat;
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const Money8 rowVat = it->second.rounded(Rounding::cents());
            vat += rowVat;
            db::exec(db, QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
                                        "(:T, 1, :D, :C, :R, :B, :V)"),
                     {{QStringLiteral(":T"), type}, {QStringLiteral(":D"), 202900000 + d}, {QStringLiteral(":C"), it.key()},
                      {QStringLiteral(":R"), rates[it.key()]}, {QStringLiteral(":B"), it->first.toDouble()}, {QStringLiteral(":V"), rowVat.toDouble()}});
        }
        const Money8 g = gross.rounded(Rounding::cents()), b = lines ? net.rounded(Rounding::cents()) : Money8::fromUnits(500000000);
        const Money8 total = b + vat - irs.rounded(Rounding::cents());
        db::exec(db, QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, UTILIZADOR, VALMERC, VALDESC, "
                                    "VALINCID, VALIVA, VALTOT) VALUES (:T, 1, :D, '2029-03-10', :C, 'A', 'N', 'ANA', :G, :DS, :B, :V, :TT)"),
                 {{QStringLiteral(":T"), type}, {QStringLiteral(":D"), 202900000 + d}, {QStringLiteral(":C"), 1000 + d},
                  {QStringLiteral(":G"), (lines ? g : b).toDouble()}, {QStringLiteral(":DS"), (lines ? g - b : Money8()).toDouble()},
                  {QStringLiteral(":B"), b.toDouble()}, {QStringLiteral(":V"), vat.toDouble()}, {QStringLiteral(":TT"), total.toDouble()}});
    }
    return own;
}

// The journal recomputed from the stored headers: the closed documents (a sales type, a closing
// user) of the customer and issue-date ranges (a notice's customer is 0) by type, series and
// number, the cancelled ones and those without values annulled; per type the figures of the
// others, and the base and VAT of those of them that carry VAT rows.
struct StoredJournal {
    QList<JournalDocument> documents;
    QStringList types;
    QMap<QString, int> counts;
    QMap<QString, JournalValues> totals;
    QMap<QString, std::pair<Money4, Money4>> vat;
};

StoredJournal storedJournal(const JournalSelection &s)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral(
        "SELECT M.TIPDOC, M.SERIE, M.DOCNRO, M.DATEMI, M.CLINRO, M.CLINOM, M.CANC, M.UTILIZADOR, M.VALMERC, M.VALDESC, M.VALINCID, "
        "M.VALIVA, M.VALTOT, (SELECT COUNT(*) FROM FACMOVIMIVADET V WHERE V.TIPDOC = M.TIPDOC AND V.SERIE = M.SERIE AND V.DOCNRO = M.DOCNRO "
        "AND (V.VALINCID <> 0 OR V.VALTOTIVA <> 0)) FROM FACMOVIM M"));
    StoredJournal out;
    QList<std::pair<JournalDocument, bool>> read;   // with whether it carries VAT rows
    while (q.next()) {
        JournalDocument d;
        d.tipdoc = q.value(0).toString().trimmed();
        d.serie = q.value(1).toInt();
        d.docnro = q.value(2).toInt();
        d.datemi = q.value(3).toDate();
        d.clinro = q.value(4).toInt();
        const bool closed = SalesJournal::types().contains(d.tipdoc) && !q.value(7).toString().isEmpty();
        if (!closed || d.clinro < s.firstCustomer || d.clinro > s.lastCustomer || d.datemi < s.firstDate || d.datemi > s.lastDate)
            continue;
        d.clinom = q.value(5).toString();
        d.valmerc = db::money4(q.value(8));
        d.valdesc = db::money4(q.value(9));
        d.liquido = db::money4(q.value(10));
        d.valiva = db::money4(q.value(11));
        d.valtot = db::money4(q.value(12));
        d.annulled = q.value(6).toString() == QLatin1String("S") || d.valtot.isZero();
        read.append({d, q.value(13).toInt() > 0});
    }
    std::sort(read.begin(), read.end(), [](const auto &a, const auto &b) {
        return std::tie(a.first.tipdoc, a.first.serie, a.first.docnro) < std::tie(b.first.tipdoc, b.first.serie, b.first.docnro);
    });
    for (const auto &[d, withVat] : read) {
        out.documents << d;
        if (!out.types.contains(d.tipdoc))
            out.types << d.tipdoc;
        ++out.counts[d.tipdoc];
        if (d.annulled)
            continue;
        JournalValues &v = out.totals[d.tipdoc];
        v.bruto += d.valmerc;
        v.descontos += d.valdesc;
        v.liquido += d.liquido;
        v.iva += d.valiva;
        v.total += d.valtot;
        if (withVat) {
            out.vat[d.tipdoc].first += d.liquido;
            out.vat[d.tipdoc].second += d.valiva;
        }
    }
    return out;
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
            "('1', 1, 202600001, '2026-12-02', 1, 'A', 'N', 106, 6, 100, 40, 13.8, 113.8, 'ANA'), "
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
        const JournalContents c = SalesJournal::contents(db, s);
        QCOMPARE(c.documents.size(), 4);
        for (int i = 0; i < c.documents.size(); ++i)
            QCOMPARE(c.documents.at(i).annulled, c.documents.at(i).serie == 2);   // the cancelled one, listed with its values
        QCOMPARE(c.counts.value("1"), 2);
        QCOMPARE(c.types, QStringList({"1", "2", "3"}));
        const JournalValues inv = c.typeTotals("1");
        QCOMPARE(inv.bruto.toDouble(), 106.0);
        QCOMPARE(inv.descontos.toDouble(), 6.0);
        QCOMPARE(inv.liquido.toDouble(), 100.0);   // the exempt 40 is inside the base already
        QCOMPARE(inv.total.toDouble(), 113.8);
        QCOMPARE(c.typeTotals("4").total.toDouble(), 0.0);
        const JournalValues all = c.signedTotals();
        QCOMPARE(all.liquido.toDouble(), 130.0);   // 100 + 50 - 20
        QCOMPARE(all.iva.toDouble(), 20.7);
        QCOMPARE(all.total.toDouble(), 150.7);

        const QList<JournalVatRow> vat = c.vatAnalysis();
        QCOMPARE(vat.size(), 2);
        QCOMPARE(vat[0].caption, QStringLiteral("Isento"));
        QCOMPARE(vat[0].base.toDouble(), 40.0);
        QCOMPARE(vat[1].caption, QStringLiteral("23%"));
        QCOMPARE(vat[1].base.toDouble(), 90.0);
        QCOMPARE(vat[1].vat.toDouble(), 20.7);
        QCOMPARE(c.vatAnalysis("3")[0].base.toDouble(), 20.0);   // unsigned in its section

        const QList<JournalValues> kinds = c.kindAnalysis();
        const JournalValues &merc = kinds[int(ArticleKind::Mercadorias)];
        QCOMPARE(merc.bruto.toDouble(), 96.0);       // 66 + 50 - 20
        QCOMPARE(merc.liquido.toDouble(), 90.0);
        QCOMPARE(merc.descontos.toDouble(), 6.0);   // a discount given, as in the documents' table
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
        const QList<JournalVatRow> vat = SalesJournal::contents(db::club(), s).vatAnalysis();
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

    // The printed journal's figures are the stored documents' recomputed: the documents listed,
    // in the sections' order (by series and number within a type) with every field as stored, the
    // types present and the counts; each type's totals and the signed "TOTAIS"; the VAT analysis
    // adding up to the base and VAT of the documents with VAT rows, and the analysis by article
    // kind to the documents' figures (both selections of the fixture).
    void contentsAgreeWithTheStoredDocuments()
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
        const auto vatAdded = [](const QList<JournalVatRow> &rows) {
            std::pair<Money4, Money4> sum;
            for (const JournalVatRow &r : rows) {
                sum.first += r.base;
                sum.second += r.vat;
            }
            return sum;
        };
        for (const JournalSelection &s : {december(), wide}) {
            const JournalContents c = SalesJournal::contents(db, s);
            const StoredJournal stored = storedJournal(s);
            QStringList listed, expected;
            for (int i = 0; i < c.documents.size(); ++i)
                listed << whole(c.documents.at(i));
            for (const JournalDocument &d : stored.documents)
                expected << whole(d);
            QCOMPARE(listed, expected);
            QCOMPARE(c.types, stored.types);
            QCOMPARE(c.counts, stored.counts);
            JournalValues signedTotals;
            std::pair<Money4, Money4> signedVat;
            for (const QString &t : SalesJournal::types()) {
                const JournalValues own = stored.totals.value(t);
                const std::pair<Money4, Money4> vat = stored.vat.value(t);
                QCOMPARE(values(c.typeTotals(t)), values(own));
                QCOMPARE(vatAdded(c.vatAnalysis(t)), vat);
                QCOMPARE(values(added(c.kindAnalysis(t))), values(own));
                if (SalesJournal::sign(t) < 0) {
                    signedTotals -= own;
                    signedVat = {signedVat.first - vat.first, signedVat.second - vat.second};
                } else {
                    signedTotals += own;
                    signedVat = {signedVat.first + vat.first, signedVat.second + vat.second};
                }
            }
            QCOMPARE(values(c.signedTotals()), values(signedTotals));
            QCOMPARE(vatAdded(c.vatAnalysis()), signedVat);
            QCOMPARE(values(added(c.kindAnalysis())), values(signedTotals));
        }
        // Asked to stop, before its reads or between them (PostgreSQL: the second read's rows
        // coming), the read ends without figures, and the connection reads the same figures next.
        const JournalContents before = SalesJournal::contents(db, december());
        for (int at : {1, 2}) {
            int asked = 0;
            QVERIFY_THROWS_EXCEPTION(SalesJournal::Stopped, SalesJournal::contents(db, december(), [&asked, at] { return ++asked >= at; }));
            QVERIFY(!db::inTransaction(db));
            const JournalContents again = SalesJournal::contents(db, december());
            QCOMPARE(again.documents.size(), before.documents.size());
            QVERIFY(again.signedTotals().total == before.signedTotals().total);
        }
    }

    // Every table of the journal adds up to the documents' own figures, as each document's
    // figures are shared out among its VAT rows and article kinds: a generated month of closed
    // documents (several kinds and VAT codes, lines of four decimals whose VAT rounds differently
    // line by line than per document, IRS withheld on services, credit documents, a document
    // without lines). The month's tables are the sums of each document's own tables (each read
    // alone), every share within a cent a kind of its lines' own figure, and a document of one
    // kind is whole in its kind.
    void analysesAddUpToTheDocuments()
    {
        const QSqlDatabase db = db::club();
        const int documents = 40;
        const QMap<int, OwnFigures> own = generatedMonth(db, documents);
        JournalSelection s;
        s.firstCustomer = 1001;
        s.lastCustomer = 1000 + documents;
        s.firstDate = s.lastDate = QDate(2029, 3, 10);
        const JournalContents month = SalesJournal::contents(db, s);
        QMap<QString, QList<JournalValues>> sumOfDocuments;
        QMap<QString, Money4> vatBases, vats;
        for (int d = 1; d <= documents; ++d) {
            JournalSelection one = s;
            one.firstCustomer = one.lastCustomer = 1000 + d;
            const JournalContents c = SalesJournal::contents(db, one);
            QCOMPARE(c.types.size(), 1);
            const QString t = c.types.first();
            const JournalValues doc = c.typeTotals(t);
            const QList<JournalValues> kindRows = c.kindAnalysis(t);
            // The document's tables add up to its figures, to the unit.
            QCOMPARE(values(added(kindRows)), values(doc));
            Money4 base, vat;
            for (const JournalVatRow &r : c.vatAnalysis(t)) {
                base += r.base;
                vat += r.vat;
            }
            if (d < documents) {
                QCOMPARE(base, doc.liquido);
                QCOMPARE(vat, doc.iva);
            }
            // Each kind's share within a cent of its lines' own figures (per kind, of the rounding
            // of each of the others).
            const OwnFigures &mine = own.value(d);
            const Money4 slack = Money4::fromUnits(100 * 4);
            for (int k = 0; k < 4 && d < documents; ++k) {
                const auto near = [&](Money4 a, Money8 b) {
                    const Money8 diff = Money8(a) - b;
                    return (diff < Money8() ? -diff : diff) <= Money8(slack);
                };
                QVERIFY2(near(kindRows[k].bruto, mine[size_t(k)][0]), qPrintable(QStringLiteral("document %1 kind %2 gross").arg(d).arg(k)));
                QVERIFY2(near(kindRows[k].liquido, mine[size_t(k)][1]), qPrintable(QStringLiteral("document %1 kind %2 net").arg(d).arg(k)));
                const bool withIrs = k == int(ArticleKind::Servicos) && d % 4 == 1;
                if (!withIrs)
                    QVERIFY2(near(kindRows[k].iva, mine[size_t(k)][2]), qPrintable(QStringLiteral("document %1 kind %2 VAT").arg(d).arg(k)));
            }
            // A document of one kind is whole in its kind; one without lines is "Outros".
            if (d % 3 == 0 || d == documents) {
                const int k = d == documents ? int(ArticleKind::Outros) : int(ArticleKind::Mercadorias);
                QCOMPARE(values(kindRows[k]), values(doc));
            }
            QList<JournalValues> &sum = sumOfDocuments[t];
            if (sum.isEmpty())
                sum.resize(4);
            for (int k = 0; k < 4; ++k)
                sum[k] += kindRows[k];
            vatBases[t] += base;
            vats[t] += vat;
        }
        // The month's tables are the sums of its documents' tables.
        for (const QString &t : month.types) {
            for (int k = 0; k < 4; ++k)
                QCOMPARE(values(month.kindAnalysis(t)[k]), values(sumOfDocuments.value(t)[k]));
            Money4 base, vat;
            for (const JournalVatRow &r : month.vatAnalysis(t)) {
                base += r.base;
                vat += r.vat;
            }
            QCOMPARE(base, vatBases.value(t));
            QCOMPARE(vat, vats.value(t));
            QCOMPARE(values(added(month.kindAnalysis(t))), values(month.typeTotals(t)));
        }
        QCOMPARE(values(added(month.kindAnalysis())), values(month.signedTotals()));
        run("DELETE FROM FACMOVIMIVADET WHERE DOCNRO > 202900000");
        run("DELETE FROM FACMOVDET WHERE DOCNRO > 202900000");
        run("DELETE FROM FACMOVIM WHERE DOCNRO > 202900000");
    }

    // The journal printed to a PDF: every caption whole, and its tables agree to the cent on a
    // month whose VAT rounds differently line by line than document by document (ten invoices of
    // a line of 1,15 at 23%: 0,2645 each, 0,26 on each invoice) and that gives discounts.
    void printedJournalAgreesWithItself()
    {
        const QSqlDatabase db = db::club();
        for (int d = 1; d <= 10; ++d) {
            db::exec(db, QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, UTILIZADOR, VALMERC, VALDESC, "
                                        "VALINCID, VALIVA, VALTOT) VALUES ('1', 3, :D, '2029-05-10', 1, 'CAFE CENTRAL', 'N', 'ANA', 1.75, 0.6, "
                                        "1.15, 0.26, 1.41)"),
                     {{QStringLiteral(":D"), 202900100 + d}});
            db::exec(db, QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, VALILIQUIDO, VALLIQUIDO, PRCIVA) VALUES "
                                        "('1', 3, :D, 1, 'MERC', 1.75, 1.15, 23)"),
                     {{QStringLiteral(":D"), 202900100 + d}});
            db::exec(db, QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES "
                                        "('1', 3, :D, 1, 23, 1.15, 0.26)"),
                     {{QStringLiteral(":D"), 202900100 + d}});
        }
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, UTILIZADOR, VALMERC, VALDESC, VALINCID, VALIVA, VALTOT) "
            "VALUES ('5', 3, 202900101, '2029-05-11', 2, 'BAR NOVO', 'N', 'ANA', 2, 0, 2, 0.46, 2.46)");
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, VALILIQUIDO, VALLIQUIDO, PRCIVA) VALUES ('5', 3, 202900101, 1, 'SERV', 2, 2, 23)");
        run("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) VALUES ('5', 3, 202900101, 1, 23, 2, 0.46)");
        JournalSelection s;
        s.firstCustomer = 0;
        s.lastCustomer = 99999999;
        s.firstDate = QDate(2029, 5, 1);
        s.lastDate = QDate(2029, 5, 31);
        // Every text fits the place it is printed in: a text wider than its box is cut there.
        const report::Document laidOut = salesJournalReport(db, s)->layout();
        for (int page = 0; page < laidOut.pageCount(); ++page)
            for (const report::PageItem &it : laidOut.itemsOf(page)) {
                if (it.kind != report::PageItem::Text)
                    continue;
                QFont f = report::qfontFor(laidOut.styles.value(it.style));
                f.setPixelSize(qRound(laidOut.styles.value(it.style).size * 20));   // a point drawn as 20 pixels
                f.setHintingPreference(QFont::PreferNoHinting);
                const double mm = QFontMetricsF(f).horizontalAdvance(it.text) / 20 * 25.4 / 72;
                QVERIFY2(mm <= it.rect.width() + 0.2, qPrintable(QStringLiteral("page %1: \"%2\" takes %3 mm in %4 mm")
                                                                      .arg(page + 1).arg(it.text).arg(mm).arg(it.rect.width())));
            }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("diario.pdf"));
        QString error;
        QVERIFY2(salesJournalReport(db, s)->exportPdf(path, &error), qPrintable(error));
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(30000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char *caption : {"Do Cliente Nº : 0", "ao Cliente Nº : 99999999", "Da Data de : 01/05/2029", "à Data de : 31/05/2029",
                                    "Vendas a Dinheiro", "Notas de Crédito", "Notas de Débito", "Avisos Lanc. Crédito", "Documentos",
                                    "Valor do IVA", "Valor TOTAL", "Incidência", "Mercadorias", "Serviços", "Documento Nº", "Cliente Nº",
                                    "CAFE CENTRAL", "3 - 202900101"})
            QVERIFY2(text.contains(QString::fromUtf8(caption)), caption);
        // The amounts of the first line that starts with the caption, in the page's order.
        const QStringList lines = text.split(QLatin1Char('\n'));
        const auto amountsOf = [&lines](const QString &caption, int which) {
            static const QRegularExpression amount(QStringLiteral("-?\\d{1,3}(?:\\.\\d{3})*,\\d\\d"));
            int seen = 0;
            for (const QString &l : lines) {
                if (!l.trimmed().startsWith(caption))
                    continue;
                if (seen++ < which)
                    continue;
                QStringList out;
                for (auto m = amount.globalMatch(l); m.hasNext();)
                    out << m.next().captured();
                return out;
            }
            return QStringList();
        };
        // The summary: its totals, its VAT analysis and its classification agree.
        const QStringList totals = amountsOf(QStringLiteral("TOTAIS"), 0);
        const QStringList vatSums = amountsOf(QStringLiteral("Somas"), 0);
        const QStringList kindSums = amountsOf(QStringLiteral("Somas"), 1);
        QCOMPARE(totals, QStringList({"15,50", "6,00", "0,00", "9,50", "2,14", "11,64"}));   // 17,50 - 2, ... 2,60 - 0,46
        QCOMPARE(kindSums, totals);
        QCOMPARE(vatSums, QStringList({totals[3], totals[4]}));
        // The invoices' section alike.
        const QStringList invoices = amountsOf(QStringLiteral("TOTAIS"), 1);
        QCOMPARE(invoices, QStringList({"17,50", "6,00", "0,00", "11,50", "2,60", "14,10"}));
        QCOMPARE(amountsOf(QStringLiteral("Somas"), 3), invoices);
        QCOMPARE(amountsOf(QStringLiteral("Somas"), 2), QStringList({invoices[3], invoices[4]}));
        QCOMPARE(amountsOf(QStringLiteral("Mercadorias"), 1), invoices);
        for (const char *table : {"FACMOVIMIVADET", "FACMOVDET", "FACMOVIM"})
            run(QStringLiteral("DELETE FROM %1 WHERE SERIE = 3 AND DOCNRO > 202900000").arg(QLatin1String(table)));
    }

    // A journal whose spool cannot be read back stops its print with the message: no line of
    // zeros under totals that count the document.
    void unreadableSpoolStopsTheJournal()
    {
        JournalSelection s = december();
        const JournalContents c = SalesJournal::contents(db::club(), s);
        QVERIFY(c.documents.size() > 1);
        Spool::failReadsForTesting(true);
        QString message;
        try {
            c.documents.at(1);
        } catch (const db::DbError &e) {
            message = e.message;
        }
        QString error;
        QTemporaryDir dir;
        const bool printed = salesJournalReport(db::club(), s)->exportPdf(dir.filePath(QStringLiteral("d.pdf")), &error);
        Spool::failReadsForTesting(false);
        QCOMPARE(message, Spool::readFailedMessage());
        QVERIFY(!printed);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("d.pdf"))));
        QCOMPARE(c.documents.at(1).docnro, storedJournal(s).documents.at(1).docnro);   // read again once readable
    }

    // The default selection takes every closed document of the dates: the notice without
    // customer too, never a document still being entered (the SAF-T file's documents).
    void defaultSelection()
    {
        JournalSelection s;
        QCOMPARE(s.firstCustomer, 0);
        s.firstDate = QDate(2026, 12, 1);
        s.lastDate = QDate(2026, 12, 31);
        const JournalContents c = SalesJournal::contents(db::club(), s);
        QStringList listed;
        for (int i = 0; i < c.documents.size(); ++i)
            listed << QStringLiteral("%1/%2/%3").arg(c.documents.at(i).tipdoc).arg(c.documents.at(i).serie).arg(c.documents.at(i).docnro);
        QCOMPARE(listed, QStringList({"1/1/202600001", "1/1/202600003", "1/2/202600001", "2/1/202600001", "3/1/202600001", "5/1/202600001"}));
        QCOMPARE(c.signedTotals().total.toDouble(), 113.8 + 555 + 61.5 - 24.6 - 5.3);
        // The screen's list reads the same documents (by type and number), the cancelled one marked.
        QSqlQuery q = db::exec(db::club(), SalesJournal::listSql(), SalesJournal::listParams(s));
        QStringList onScreen, marks;
        while (q.next()) {
            onScreen << QStringLiteral("%1/%2/%3").arg(q.value(QStringLiteral("TIPDOC")).toString().trimmed(), q.value(QStringLiteral("SERIE")).toString(),
                                                      q.value(QStringLiteral("DOCNRO")).toString());
            marks << q.value(QStringLiteral("ANULADO")).toString();
        }
        QCOMPARE(onScreen, QStringList({"1/1/202600001", "1/2/202600001", "1/1/202600003", "2/1/202600001", "3/1/202600001", "5/1/202600001"}));
        QCOMPARE(marks, QStringList({"N", "S", "N", "N", "N", "N"}));
    }

    // A series of thousands of documents in the month, numbered far apart (typed ahead, carried
    // over), is read whole and in number order, its documents of other dates between them left out.
    void seriesOfThousandsNumberedApart()
    {
        const QSqlDatabase db = db::club();
        {
            db::Transaction tx(db);
            QSqlQuery q(db);
            q.prepare("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, "
                      "VALTOT, UTILIZADOR) VALUES ('2', 7, :N, :D, 1, 'A', 'N', 1, 0, 1, 0, 0, 1, 'ANA')");
            for (int i = 0; i < 5000; ++i) {
                q.bindValue(":N", 202600000 + (4999 - i) * 17);   // entered backwards
                q.bindValue(":D", i == 2500 ? QDate(2026, 11, 30) : QDate(2026, 12, 1 + i % 28));
                QVERIFY(q.exec());
            }
            tx.commit();
        }
        const JournalContents c = SalesJournal::contents(db, december());
        QList<int> numbers;
        for (int i = 0; i < c.documents.size(); ++i)
            if (c.documents.at(i).serie == 7)
                numbers << c.documents.at(i).docnro;
        QCOMPARE(numbers.size(), 4999);
        QVERIFY(std::is_sorted(numbers.cbegin(), numbers.cend()));
        QVERIFY(std::adjacent_find(numbers.cbegin(), numbers.cend()) == numbers.cend());
        QVERIFY(!numbers.contains(202600000 + 2499 * 17));   // the one of November
        QCOMPARE(c.typeTotals("2").total, storedJournal(december()).totals.value("2").total);
        QCOMPARE(c.typeTotals("2").total.toDouble(), 61.5 + 4999);
        run("DELETE FROM FACMOVIM WHERE SERIE = 7");
    }
};

RZ_TEST_MAIN(tst_sales_journal, TstSalesJournal)
#include "tst_sales_journal.moc"
