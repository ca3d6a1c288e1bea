// The stock engine of sales documents: posting, a failed posting rolled back, the value per unit and
// exact stock values, back-dated movements against a full replay, and the activity-log gates.
#include <QTest>

#include "tests/commercial_sales/sales_rules_fixture.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/test_classes.h"

using namespace sales_rules_fixture;

class TstSalesStock : public QObject, SalesRulesCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }

    void stockPosting()
    {
        setArticle("A1", 10, 50, 5);
        const DocKey k = newDocument("1", QDate(2010, 5, 10));
        // Selling 4 of 10 at an average cost of 5.
        SalesLine l1 = saveLine(k, article("A1", 4, 9));
        QVERIFY(l1.stkdocnro > 0);
        QSqlQuery m = db::exec(db::club(), "SELECT PRECO, VALOR, SEQNRO, TRSTIP FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E",
                               {{":D", l1.stkdocnro}, {":E", l1.stkdetail}});
        QVERIFY(m.next());
        QCOMPARE(m.value(0).toDouble(), 5.0);
        QCOMPARE(m.value(1).toDouble(), 20.0);
        QCOMPARE(m.value(2).toInt(), 1);
        QCOMPARE(m.value(3).toString(), QString("SAI"));
        Snapshot a = article("A1");
        QCOMPARE(a.q, 6.0);
        QCOMPARE(a.v, 30.0);
        QCOMPARE(a.p, 5.0);
        QCOMPARE(dval("SELECT EXIQTD FROM STKARTGARMZ WHERE ARTIGO = 'A1' AND ANO = '2010' AND CODIGO = 1"), 6.0);
        QCOMPARE(dval("SELECT PRCCUSTO FROM FACMOVDET" + keyWhere(k) + " AND DETAIL = 1"), 20.0);
        // Same date: sequence 2; deleting the first and adding it again gives 3.
        SalesLine l2 = saveLine(k, article("A1", 1, 9));
        QCOMPARE(val("SELECT SEQNRO FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E", {{":D", l2.stkdocnro}, {":E", l2.stkdetail}}).toInt(), 2);
        SalesLines lines(db::club(), salesSettings(), "ANA");
        QVERIFY(lines.remove(k, l1.detail));
        SalesLine l3 = saveLine(k, article("A1", 4, 9));
        QCOMPARE(val("SELECT SEQNRO FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E", {{":D", l3.stkdocnro}, {":E", l3.stkdetail}}).toInt(), 3);
        // Only the month's last movement carries the marker.
        QCOMPARE(val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'A1' AND ARTIGOSMES = 1").toInt(), 1);
        QCOMPARE(val("SELECT ARTIGOSMES FROM STKMOV WHERE DOCNRO = :D AND DETAIL = :E", {{":D", l3.stkdocnro}, {":E", l3.stkdetail}}).toInt(), 1);
        // Selling the last units keeps the average cost.
        saveLine(k, article("A1", 5, 9));
        a = article("A1");
        QCOMPARE(a.q, 0.0);
        QCOMPARE(a.p, 5.0);
        // A service and a product (products move no stock here) get no movement.
        QCOMPARE(saveLine(k, article("S1", 1, 9)).stkdocnro, 0);
        QCOMPARE(saveLine(k, article("P1", 1, 9)).stkdocnro, 0);
        // A credit note brings the quantity back.
        const DocKey nc = newDocument("3", QDate(2010, 5, 12));
        saveLine(nc, article("A1", 2, 9));
        QCOMPARE(article("A1").q, 2.0);

        // A back-dated line re-values the year: every later movement re-stamped; the result equals
        // a full re-valuation.
        const DocKey early = newDocument("1", QDate(2010, 2, 1));
        saveLine(early, article("A1", 1, 9));
        QCOMPARE(dval("SELECT EXIQTD FROM STKMOV WHERE DOCNRO = " + QString::number(l3.stkdocnro) + " AND DETAIL = "
                      + QString::number(l3.stkdetail)),
                 10.0 - 1 - 1 - 4);
        const Snapshot after = article("A1");
        StockEngine(db::club(), "1", "N").revalueYear("A1", 2010);
        const Snapshot again = article("A1");
        QCOMPARE(after.q, again.q);
        QCOMPARE(after.v, again.v);
        QCOMPARE(after.p, again.p);
        QCOMPARE(after.q, 1.0);
        QCOMPARE(dval("SELECT SUM(EXIQTD) FROM STKARTGARMZ WHERE ARTIGO = 'A1' AND ANO = '2010'"), 1.0);
        QCOMPARE(val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'A1' AND ARTIGOSMES = 1").toInt(), 2);   // February and May
    }

    // Fractional exits from a warehouse: 0,3 less 0,1 and 0,2 leaves its quantity and value at 0,
    // not at the doubles' remainder (-2.8e-17).
    void fractionalExitsEmptyTheWarehouse()
    {
        setArticle("B1", 0.3, 3, 10);
        StockEngine stock(db::club(), "1", "N");
        for (const double q : {0.1, 0.2}) {
            StockMovement m;
            m.docnro = stock.allocateDocument("2010");
            m.detail = 1;
            m.date = kToday;
            m.artigo = "B1";
            m.armazem = 1;
            m.trscod = 51;
            m.quantidade = q;
            QVERIFY(stock.post(m));
        }
        QCOMPARE(val("SELECT COUNT(*) FROM STKARTGARMZ WHERE ARTIGO = 'B1' AND ANO = '2010' AND CODIGO = 1 AND EXIQTD = 0 "
                     "AND EXIVAL = 0").toInt(), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM ARTIGOSCLS WHERE CODIGO = 'B1' AND EXIQTD = 0 AND EXIVAL = 0").toInt(), 1);
        const QStringList off = rz::test::amountsOffScale();
        QVERIFY2(off.isEmpty(), rz::test::offScaleReport(off).constData());
        run("DELETE FROM STKMOV WHERE ARTNRO = 'B1'");
    }

    void failedStockPostingRollsBack()
    {
        setArticle("B1", 10, 10, 1);
        const DocKey k = newDocument("1", kToday);
        const int linesBefore = readLines(db::club(), k).size();
        // A blocked warehouse, then a transaction with an invalid valuation rule.
        try {
            saveLine(k, article("B1", 1, 2, 0, 1, 23, 2));
            QFAIL("a blocked warehouse must refuse the line");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, UserWarehouses::blockedMessage(2));
        }
        run("UPDATE PARGER SET TRSCODFACTURA = 54 WHERE ANO = '2010'");
        try {
            saveLine(k, article("B1", 1, 2));
            QFAIL("an invalid valuation rule must refuse the line");
        } catch (const SalesError &e) {
            QVERIFY(e.message.contains("TIPO DE CÁLCULO INVÁLIDO : 9"));
        }
        run("UPDATE PARGER SET TRSCODFACTURA = 51 WHERE ANO = '2010'");
        QCOMPARE(readLines(db::club(), k).size(), linesBefore);
        QCOMPARE(article("B1").q, 10.0);
        QCOMPARE(val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'B1'").toInt(), 0);
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), 0.0);
    }

    // A value per unit of a quantity (the average cost, the price of a value-typed movement):
    // exact, half away from zero at eight decimals, against integer arithmetic; and the value 10
    // over 3 units, whose average 3.33333333 leaves 0.00000001 once three units are sold: the last
    // exit takes it, so an empty stock is worth exactly 0.
    void stockValuePerUnit()
    {
        using namespace rz::test;
        QCOMPARE(perUnit(Money8::fromDouble(10), 3), Money8::fromDouble(3.33333333));
        QCOMPARE(perUnit(Money8::fromDouble(20), 3), Money8::fromDouble(6.66666667));
        QCOMPARE(perUnit(Money8::fromDouble(-20), 3), Money8::fromDouble(-6.66666667));
        QCOMPARE(perUnit(Money8::fromDouble(10), -4), Money8::fromDouble(-2.5));
        QCOMPARE(perUnit(Money8::fromUnits(1), 2), Money8::fromUnits(1));      // half a unit rounds away from zero
        QCOMPARE(perUnit(Money8::fromUnits(-1), 2), Money8::fromUnits(-1));
        QCOMPARE(perUnit(Money8::fromDouble(1), 0.1 + 0.2), Money8::fromDouble(3.33333333));   // the quantity's decimal, 0.3
        QCOMPARE(perUnit(Money8::fromDouble(5), 0), Money8());
        QRandomGenerator g(5511);
        for (int i = 0; i < 20000; ++i) {
            const qint64 units = spread(g, kMaxCents * 1000000) * (g.bounded(2) ? 1 : -1);   // up to kMaxValor, eight decimals
            const int decimals = int(g.bounded(4));
            const qint64 qty = 1 + spread(g, 99999999);
            qint64 scale = 1;
            for (int d = 0; d < decimals; ++d)
                scale *= 10;
            // units x 10^-8 / (qty x 10^-decimals), in units of 10^-8, half away from zero.
            const __int128 num = __int128(units) * scale, mag = ((num < 0 ? -num : num) * 2 + qty) / (2 * __int128(qty));
            QCOMPARE(perUnit(Money8::fromUnits(units), decimalOf(qty, decimals)), Money8::fromUnits(num < 0 ? -mag : mag));
        }

        StockTransaction in, out;
        in.trscalc = "2";
        in.trstip = "E";
        in.pmcust = "S";
        out.trscalc = "3";
        out.trstip = "S";
        out.pmcust = "S";
        for (const char *rule : {"1", "2"}) {
            ArticleStock a;
            Money8 price, value = Money8::fromDouble(10);
            valueMovement(in.trscalc, 3, price, value);
            QCOMPARE(price, Money8::fromDouble(3.33333333));
            QCOMPARE(applyMovement(a, in, 3, value, price, rule), Money8::fromDouble(10));
            QCOMPARE(a.pmcusto, Money8::fromDouble(3.33333333));
            // Sold one at a time at the average (the weighted one moves by a unit of 10^-8 as the
            // value left is spread over fewer units): the three exits add up to the 10 that came in.
            Money8 taken;
            for (int i = 0; i < 3; ++i) {
                Money8 p = movementPrice(out.trscalc, a, Money8()), v;
                valueMovement(out.trscalc, 1, p, v);
                const Money8 exit = applyMovement(a, out, 1, v, p, rule);
                QVERIFY(qAbs((exit - Money8::fromDouble(3.33333333)).units()) <= 1);
                taken += exit;
            }
            QCOMPARE(taken, Money8::fromDouble(10));
            QCOMPARE(a.exiqtd, 0.0);
            QVERIFY(a.exival.isZero());
            QVERIFY(qAbs((a.pmcusto - Money8::fromDouble(3.33333333)).units()) <= 1);   // the cost stays
        }
    }

    // Generated purchases (fractional quantities, prices with up to four decimals), sales and
    // returns of one article under both averaging rules: after every step the article's and the
    // warehouse's values are the exact sum of the movements' signed values, exactly 0 whenever the
    // quantity is 0 under the weighted average (never a speck under the running mean), and a re-valuation of the year gives back what the postings stamped.
    // Purchases are written as the stock documents write them and valued by a re-valuation; sales
    // and returns are postings of the engine.
    void stockValuesStayExact()
    {
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, EXIQTD, "
            "EXIVAL) VALUES ('R1', 'REVENDA', '2', 'F', 1, 1, 0, 0, 0, 0, 0)");
        const QDate day(2010, 3, 1);
        auto signedSum = [] {
            QSqlQuery q = db::exec(db::club(), "SELECT TRSTIP, VALOR FROM STKMOV WHERE ARTNRO = 'R1'");
            Money8 sum;
            while (q.next())
                sum += q.value(0).toString() == "ENT" ? db::money8(q.value(1)) : -db::money8(q.value(1));
            return sum;
        };
        struct Stamp {
            double qty, exiqtd;
            Money8 price, value, exival, pmc, pue;
            bool operator==(const Stamp &o) const
            {
                return qAbs(qty - o.qty) < 1e-9 && qAbs(exiqtd - o.exiqtd) < 1e-9 && price == o.price && value == o.value
                       && exival == o.exival && pmc == o.pmc && pue == o.pue;
            }
        };
        auto stamps = [] {
            QList<Stamp> out;
            QSqlQuery q = db::exec(db::club(), "SELECT QUANTIDADE, EXIQTD, PRECO, VALOR, EXIVAL, PMC, PUE FROM STKMOV WHERE ARTNRO = 'R1' "
                                               "ORDER BY DATMOV, SEQNRO, DOCNRO, DETAIL");
            while (q.next())
                out << Stamp{q.value(0).toDouble(), q.value(1).toDouble(), db::money8(q.value(2)), db::money8(q.value(3)),
                             db::money8(q.value(4)), db::money8(q.value(5)), db::money8(q.value(6))};
            return out;
        };
        auto articleStamp = [] {
            QSqlQuery q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL, PMCUSTO, PULENTRA FROM ARTIGOSCLS WHERE CODIGO = 'R1'");
            q.next();
            return Stamp{0, q.value(0).toDouble(), Money8(), Money8(), db::money8(q.value(1)), db::money8(q.value(2)), db::money8(q.value(3))};
        };
        QRandomGenerator g(7321);
        for (const char *rule : {"1", "2"}) {
            setArticle("R1", 0, 0, 0);
            StockEngine stock(db::club(), rule, "N");
            int seq = 0, purchases = 0, emptied = 0;
            for (int step = 0; step < 80; ++step) {
                const Stamp before = articleStamp();
                const int pick = int(g.bounded(10));
                const double quarters[] = {1, 2, 4, 8, 10};
                if (before.exiqtd <= 0 || pick < 4) {
                    // A purchase: 0.1 to 40 units, a price of 0.0001 to 99.9999.
                    const double qty = double(1 + g.bounded(400)) / quarters[g.bounded(5)];
                    const double price = double(1 + g.bounded(999999)) / 10000;
                    run("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, "
                        "QUANTIDADE, PRECO, VALOR, ARMNRO_1) VALUES (:D, :DT, 'E', 1, 'R1', :S, 0, '2010', '03', 53, 'ENT', :Q, :P, 0, 1)",
                        {{":D", 990000 + step}, {":DT", day}, {":S", ++seq}, {":Q", qty}, {":P", price}});
                    stock.revalueYear("R1", 2010);
                    ++purchases;
                } else {
                    StockMovement m;
                    m.docnro = stock.allocateDocument("2010");
                    m.detail = 1;
                    m.date = day;
                    m.artigo = "R1";
                    m.armazem = 1;
                    m.trscod = 51;
                    // Everything left, or part of it; now and then a return.
                    m.quantidade = pick < 6 ? before.exiqtd : std::floor(before.exiqtd * g.bounded(1.0) * 8) / 8;
                    if (pick == 9) {
                        m.trscod = 52;
                        m.quantidade = double(1 + g.bounded(20)) / 4;
                    }
                    QVERIFY(stock.post(m));
                    ++seq;
                }
                const Stamp after = articleStamp();
                QCOMPARE(after.exival, signedSum());
                QCOMPARE(db::money8(val("SELECT EXIVAL FROM STKARTGARMZ WHERE ARTIGO = 'R1' AND ANO = '2010' AND CODIGO = 1")), after.exival);
                const QStringList off = rz::test::amountsOffScale();
                QVERIFY2(off.isEmpty(), rz::test::offScaleReport(off).constData());
                if (qAbs(after.exiqtd) < 1e-9) {
                    // The weighted average leaves nothing but its rounding, which the last units
                    // take; the running mean may leave a real value, never a speck.
                    if (QByteArray(rule) == "1") {
                        QVERIFY2(after.exival.isZero(), qPrintable(after.exival.toString(8)));
                        QCOMPARE(val("SELECT EXIVAL FROM ARTIGOSCLS WHERE CODIGO = 'R1'").toDouble(), 0.0);   // not a speck
                    } else {
                        QVERIFY2(after.exival.isZero() || after.exival >= Money8::fromUnits(500000) || -after.exival >= Money8::fromUnits(500000),
                                 qPrintable(after.exival.toString(8)));
                    }
                    ++emptied;
                }
            }
            QVERIFY(purchases > 20 && emptied > 5);
            const QList<Stamp> posted = stamps();
            const Stamp article = articleStamp();
            QCOMPARE(posted.size(), 80);
            stock.revalueYear("R1", 2010);
            QVERIFY(stamps() == posted);
            QVERIFY(articleStamp() == article);
            QCOMPARE(article.exival, posted.last().exival);
        }
        run("DELETE FROM STKMOV WHERE ARTNRO = 'R1'");
    }

    // Generated purchases, sales, returns and deletions of one article dated anywhere in the year,
    // most of them before movements already posted, under both averaging rules: the movements'
    // stamps, the warehouse's and the article's balances equal a re-valuation of the year from
    // nothing (every stamp cleared first).
    void backDatedMovementsEqualAFullReplay()
    {
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, EXIQTD, "
            "EXIVAL) VALUES ('R3', 'ATRASADO', '2', 'F', 1, 1, 0, 0, 0, 0, 0)");
        // Every derived value in the year's order, with the balances.
        auto derived = [] {
            QStringList out;
            QSqlQuery q = db::exec(db::club(), "SELECT DOCNRO, DETAIL, EXIQTD, PRECO, VALOR, EXIVAL, PMC, PUE, ARTIGOSMES FROM STKMOV "
                                               "WHERE ARTNRO = 'R3' ORDER BY DATMOV, SEQNRO, DOCNRO, DETAIL");
            while (q.next())
                out << QStringLiteral("%1/%2 q %3 p %4 v %5 ev %6 pmc %7 pue %8 m %9")
                           .arg(q.value(0).toString(), q.value(1).toString(), QString::number(q.value(2).toDouble(), 'f', 6),
                                db::money8(q.value(3)).toString(8), db::money8(q.value(4)).toString(8), db::money8(q.value(5)).toString(8),
                                db::money8(q.value(6)).toString(8), db::money8(q.value(7)).toString(8), q.value(8).toString());
            q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL, PMCUSTO, PULENTRA FROM ARTIGOSCLS WHERE CODIGO = 'R3'");
            q.next();
            out << QStringLiteral("article q %1 v %2 pmc %3 pue %4")
                       .arg(QString::number(q.value(0).toDouble(), 'f', 6), db::money8(q.value(1)).toString(8),
                            db::money8(q.value(2)).toString(8), db::money8(q.value(3)).toString(8));
            q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL FROM STKARTGARMZ WHERE ARTIGO = 'R3' AND ANO = '2010' AND CODIGO = 1");
            q.next();
            out << QStringLiteral("warehouse q %1 v %2").arg(QString::number(q.value(0).toDouble(), 'f', 6), db::money8(q.value(1)).toString(8));
            return out;
        };
        // The stamps cleared (a purchase keeps the price it was bought at), then the year replayed.
        auto replayedFromNothing = [](StockEngine &stock) {
            run("UPDATE STKMOV SET EXIQTD = 0, EXIVAL = 0, PMC = 0, PUE = 0, ARTIGOSMES = 0 WHERE ARTNRO = 'R3'");
            run("UPDATE STKMOV SET PRECO = 0, VALOR = 0 WHERE ARTNRO = 'R3' AND TRSCOD <> 53");
            run("UPDATE STKARTGARMZ SET EXIQTD = 0, EXIVAL = 0 WHERE ARTIGO = 'R3'");
            run("UPDATE ARTIGOSCLS SET EXIQTD = 0, EXIVAL = 0, PMCUSTO = 0, PULENTRA = 0 WHERE CODIGO = 'R3'");
            stock.revalueYear("R3", 2010);
        };
        QRandomGenerator g(9127);
        for (const char *rule : {"1", "2"}) {
            setArticle("R3", 400, 2000, 5);
            StockEngine stock(db::club(), rule, "N");
            int backDated = 0, removed = 0;
            QDate latest(2010, 1, 1);
            for (int step = 1; step <= 60; ++step) {
                const QDate day = QDate(2010, 1, 1).addDays(int(g.bounded(365)));
                backDated += day < latest ? 1 : 0;
                latest = std::max(latest, day);
                const int pick = int(g.bounded(20));
                if (pick < 6) {
                    // A purchase as the stock documents write it, valued by a re-valuation.
                    const double qty = double(1 + g.bounded(80)) / 4;
                    const double price = double(1 + g.bounded(99999)) / 10000;
                    run("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, "
                        "QUANTIDADE, PRECO, VALOR, ARMNRO_1) SELECT :D, :DT, 'E', 1, 'R3', COALESCE(MAX(SEQNRO), 0) + 1, 0, '2010', "
                        ":M, 53, 'ENT', :Q, :P, 0, 1 FROM STKMOV WHERE ARTNRO = 'R3' AND ANO = '2010' AND DATMOV = :DT2",
                        {{":D", 970000 + step}, {":DT", day}, {":M", day.toString("MM")}, {":Q", qty}, {":P", price}, {":DT2", day}});
                    stock.revalueYear("R3", 2010);
                } else if (pick < 8 && val("SELECT COUNT(*) FROM STKMOV WHERE ARTNRO = 'R3' AND TRSCOD = 51").toInt() > 0) {
                    // A sale deleted, its year re-valued.
                    QSqlQuery q = db::exec(db::club(), "SELECT DOCNRO, DETAIL FROM STKMOV WHERE ARTNRO = 'R3' AND TRSCOD = 51 "
                                                       "ORDER BY DATMOV DESC, DOCNRO");
                    QVERIFY(q.next());
                    QVERIFY(stock.remove(q.value(0).toInt(), q.value(1).toInt()));
                    ++removed;
                } else {
                    StockMovement m;
                    m.docnro = stock.allocateDocument("2010");
                    m.detail = 1;
                    m.date = day;
                    m.artigo = "R3";
                    m.armazem = 1;
                    m.trscod = pick < 17 ? 51 : 52;
                    m.quantidade = double(1 + g.bounded(12)) / 4;
                    QVERIFY(stock.post(m));
                }
                if (step % 20 == 0) {
                    const QStringList off = rz::test::amountsOffScale();
                    QVERIFY2(off.isEmpty(), rz::test::offScaleReport(off).constData());
                    const QStringList posted = derived();
                    replayedFromNothing(stock);
                    const QStringList replayed = derived();
                    for (qsizetype i = 0; i < posted.size(); ++i)
                        QCOMPARE(posted.at(i), replayed.value(i));
                    QCOMPARE(posted.size(), replayed.size());
                }
            }
            QVERIFY(backDated > 20 && removed > 2);
        }
        run("DELETE FROM STKMOV WHERE ARTNRO = 'R3'");
    }

    void logGates()
    {
        const LoggedDocument d{"1", 201000001, 1};
        // Texts.
        QCOMPARE(fixedDiscountChanged(d, 5, 7.5).event.assunto, QString("Passou do Desc.Fixo : 5 Para o Desc.Fixo : 7,5"));
        QCOMPARE(lineDeleted(d, "A1", 2, Money8::fromDouble(12.5)).event.assunto, QString("Artigo : A1, foi Eliminado, Qtd : 2 Valor : 12,5€"));
        QCOMPARE(priceChanged(d, "A1", Money8::fromDouble(1), Money8::fromDouble(1.25)).event.assunto, QString("No Artigo : A1, passou o Preço de : 1 para o Preço : 1,25"));
        QCOMPARE(documentDeleted(d, Money4::fromDouble(103)).event.assunto, QString("Documento Eliminado no Valor de : 103€"));
        QVERIFY(headerChanges(d, {1, 5, 2}, {1, 5, 2}).isEmpty());
        const QList<SalesLogEvent> all = headerChanges(d, {1, 5, 2}, {3, 6, 4});
        QCOMPARE(all.size(), 3);
        QCOMPARE(all[0].event.assuntoSigla, QString("Cód.Desconto"));
        QCOMPARE(all[2].event.assunto, QString("Passou a Cond.Pagamento : 2 Para a Cond.Pagamento : 4"));
        // Gates: the session switch, then each option.
        db::exec(db::general(), "DELETE FROM LOGGERAL");
        rz::commercial::LogOptions o;
        session::CriarLogs = "N";
        QCOMPARE(writeSalesLog(all, o), 0);
        session::CriarLogs = "S";
        o.descto = false;
        QCOMPARE(writeSalesLog(all, o), 1);
        QCOMPARE(db::scalar(db::general(), "SELECT DETAIL FROM LOGGERAL WHERE UTIL = 'ANA'").toInt(), 1);
        QCOMPARE(db::scalar(db::general(), "SELECT ASSUNTO_SIGLA FROM LOGGERAL WHERE UTIL = 'ANA'").toString(), QString("Cond.Pagamento"));
        session::CriarLogs.clear();
    }
};

RZ_TEST_CLASS(tst_sales_rules, TstSalesStock)
#include "tst_sales_stock.moc"
