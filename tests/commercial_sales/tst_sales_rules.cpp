// Sales documents: line values and rounding, cascaded discounts, the warehouse of a stock line, the
// entry look-ups, line saves with their totals and VAT rows, closing with the customer-account
// posting, delivery notes invoiced, and header text with control characters or too long. The
// numbering and the stock engine are the program's other classes.
#include <QTest>

#include "tests/commercial_sales/sales_rules_fixture.h"
#include "tests/support/test_classes.h"

using namespace sales_rules_fixture;

class TstSalesRules : public QObject, SalesRulesCase {
    Q_OBJECT

private slots:
    void initTestCase() { startCase(); }


    void cascadedDiscounts_data()
    {
        QTest::addColumn<QList<double>>("d");
        QTest::addColumn<double>("expected");
        QTest::newRow("10+5") << QList<double>{10, 5, 0, 0} << 14.5;
        QTest::newRow("10,10,10") << QList<double>{10, 10, 10, 0} << 27.1;
        QTest::newRow("12.5,0") << QList<double>{12.5, 0, 7, 0} << 12.5;
        QTest::newRow("first 0") << QList<double>{0, 10, 10, 0} << 0.0;
        QTest::newRow("four") << QList<double>{10, 10, 10, 10} << 34.39;
        // 99.79449999952 before its rounding: a single rounding to three decimals gives 99.794.
        QTest::newRow("just below a half") << QList<double>{45.458, 97.946, 36.484, 71.12} << 99.794;
    }
    void cascadedDiscounts()
    {
        QFETCH(QList<double>, d);
        QFETCH(double, expected);
        QCOMPARE(combinedDiscountOf(d[0], d[1], d[2], d[3]), expected);
    }

    void lineValuesAndRounding_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("gross");
        QTest::addColumn<double>("discount");
        QTest::addColumn<double>("net");
        QTest::newRow("two decimals") << 2 << 3.35 << 0.34 << 3.01;
        QTest::newRow("three decimals") << 3 << 3.345 << 0.335 << 3.01;
    }
    void lineValuesAndRounding()
    {
        QFETCH(int, decimals);
        QFETCH(double, gross);
        QFETCH(double, discount);
        QFETCH(double, net);
        const LineFigures v = figuresOf(article("A1", 3, 1.115, 10), decimals);
        QCOMPARE(v.gross.toDouble(), gross);
        QCOMPARE(v.discount.toDouble(), discount);
        QCOMPARE(v.net.toDouble(), net);
        QVERIFY(qAbs(v.vat.toDouble() - 0.6923) < 1e-9);
        QList<SalesLine> lines{article("A1", 3, 1.115, 10)};
        lines[0].tiporeg = "A";
        const DocumentTotals t = addLines(lines, {{1, 23.0}}, decimals, 20, false);
        QVERIFY(qAbs(t.valiva.toDouble() - 0.6923) < 1e-9);   // unrounded until the close
        QCOMPARE(t.valtot.toDouble(), 3.70);
        QCOMPARE(t.vat[1].valincid.toDouble(), 3.01);
    }

    // A new office's first parameters row keeps the cents of line values: one article at
    // 1.234,50 is 1.234,50, not the 1.235,00 of lines rounded to whole euros. A row that exists
    // keeps its own decimals.
    void newParametersKeepCents()
    {
        QVERIFY(commercial::ensureParGer("2011"));
        const SalesSettings fresh = readSalesSettings(db::club(), "2011");
        QVERIFY(fresh.found);
        QCOMPARE(fresh.prcDecimais, 2);
        const LineFigures v = figuresOf(article("A1", 1, 1234.50), fresh.prcDecimais);
        QCOMPARE(v.gross.toDouble(), 1234.50);
        QCOMPARE(v.net.toDouble(), 1234.50);
        QList<SalesLine> lines{article("A1", 1, 1234.50)};
        lines[0].tiporeg = "A";
        QCOMPARE(closedTotals(addLines(lines, {{1, 23.0}}, fresh.prcDecimais, 0, false)).valincid.toDouble(), 1234.50);
        run("UPDATE PARGER SET PRC_DECIMAIS = 0 WHERE ANO = '2011'");
        QVERIFY(!commercial::ensureParGer("2011"));
        QCOMPARE(readSalesSettings(db::club(), "2011").prcDecimais, 0);
        run("DELETE FROM PARGER WHERE ANO = '2011'");
    }

    // A closed document's figures agree with each other where rounding each sum to cents apart
    // would not: gross 2.755 and base 2.751 leave discounts of 0.01 (0.004 alone rounds to 0),
    // and the VAT is its rows' in cents, 0.58 + 0.02 (0.59023 alone rounds to 0.59).
    void closedTotalsAgree()
    {
        QList<SalesLine> lines{article("A1", 1, 1.005, 0.4), article("A1", 1, 0.25, 0, 2, 6), article("A1", 1, 1.5)};
        for (SalesLine &l : lines)
            l.tiporeg = "A";
        const DocumentTotals t = closedTotals(addLines(lines, {{1, 23.0}, {2, 6.0}}, 3, 20, false));
        QCOMPARE(t.valmerc.toDouble(), 2.76);
        QCOMPARE(t.valincid.toDouble(), 2.75);
        QCOMPARE(t.valdesc.toDouble(), 0.01);
        QCOMPARE(t.vat[1].valtotiva.toDouble(), 0.58);
        QCOMPARE(t.vat[2].valtotiva.toDouble(), 0.02);
        QCOMPARE(t.valiva.toDouble(), 0.60);
        QCOMPARE(t.valtot.toDouble(), 3.35);
    }

    // The line engine against integer arithmetic on generated documents whose line values run
    // over every order of magnitude up to kMaxValor: each line's gross, discount, net and VAT,
    // and the document's total, a cent at a time.
    void lineEngineMatchesDecimalRule()
    {
        using namespace rz::test;
        QRandomGenerator g(4403);
        const qint64 rates[] = {2300, 1300, 600, 0};
        const QMap<int, double> table{{1, 23.0}, {2, 13.0}, {3, 6.0}};
        for (int doc = 0; doc < 2000; ++doc) {
            QList<SalesLine> lines;
            qint64 merc = 0, desc = 0, vat = 0;   // cents, cents, millionths
            const int n = 1 + int(g.bounded(3));
            for (int i = 0; i < n; ++i) {
                const qint64 q1000 = 1 + qint64(g.bounded(20000));   // up to 20 units, three decimals
                const qint64 price = spread(g, kMaxCents / n * 1000 / q1000);
                const qint64 d1000 = g.bounded(2) ? 0 : qint64(g.bounded(100001));
                const int code = int(g.bounded(4));
                const qint64 gross = divRound(q1000 * price, 1000);
                const qint64 discount = divRound(gross * d1000, 100000);
                const qint64 net = gross - discount;
                merc += gross;
                desc += discount;
                vat += net * rates[code];
                SalesLine l = article("A1", decimalOf(q1000, 3), decimalOf(price, 2), decimalOf(d1000, 3), code == 3 ? 0 : code + 1,
                                      decimalOf(rates[code], 2));
                l.tiporeg = "A";
                const LineFigures v = figuresOf(l, 2);
                QCOMPARE(v.gross.toDouble(), decimalOf(gross, 2));
                QCOMPARE(v.discount.toDouble(), decimalOf(discount, 2));
                QCOMPARE(v.net.toDouble(), decimalOf(net, 2));
                QCOMPARE(v.vat.toDouble(), decimalOf(net * rates[code], 6));
                lines << l;
            }
            const DocumentTotals t = addLines(lines, table, 2, 20, false);
            QCOMPARE(t.valmerc.toDouble(), decimalOf(merc, 2));
            QCOMPARE(t.valiva.rounded(2).toDouble(), decimalOf(divRound(vat, 10000), 2));
            QCOMPARE(t.valtot.toDouble(), decimalOf(divRound((merc - desc) * 10000 + vat, 10000), 2));
        }
    }

    // What the sales screen refuses, the line save refuses with the same message: nothing written.
    void lineSaveRefusesWhatTheScreenRefuses_data()
    {
        QTest::addColumn<SalesLine>("line");
        QTest::addColumn<QString>("message");
        SalesLine l = article("A1", 1, 10);
        QTest::newRow("discount above 100") << [&] { SalesLine x = l; x.prcdesc = 150; return x; }() << "Percentagem inválida ...";
        QTest::newRow("negative discount") << [&] { SalesLine x = l; x.prcdesc = -10; return x; }() << "Percentagem inválida ...";
        QTest::newRow("VAT rate 1e6") << [&] { SalesLine x = l; x.prciva = 1e6; return x; }() << "Percentagem inválida ...";
        QTest::newRow("VAT code not in the table") << [&] { SalesLine x = l; x.codiva = 44; return x; }() << "Código de I.V.A. inexistente ...";
        QTest::newRow("quantity NaN") << [&] { SalesLine x = l; x.quantid = std::nan(""); return x; }() << "Quantidade inválida ...";
        QTest::newRow("quantity infinite") << [&] { SalesLine x = l; x.quantid = HUGE_VAL; return x; }() << "Quantidade inválida ...";
        QTest::newRow("price 1e15") << [&] { SalesLine x = l; x.precovenda = Money8::fromDouble(1e15); return x; }() << valorRangeMessage();
        QTest::newRow("value above the largest") << [&] { SalesLine x = l; x.quantid = 1000; x.precovenda = Money8::fromDouble(1e7); return x; }()
                                                 << valorRangeMessage();
        QTest::newRow("NUL in the designation") << [&] { SalesLine x = l; x.designacao = QString("CA") + QChar(0) + "FE"; return x; }()
                                                << text::controlCharacterMessage();
        QTest::newRow("control character on a text line")
            << [&] { SalesLine x = l; x.artigo.clear(); x.designacao = QString("NOTA") + QChar(1); return x; }()
            << text::controlCharacterMessage();
    }
    void lineSaveRefusesWhatTheScreenRefuses()
    {
        QFETCH(SalesLine, line);
        QFETCH(QString, message);
        const DocKey k = newDocument("1", kToday);
        const QString before = val("SELECT COALESCE(SUM(EXIQTD), 0) FROM ARTIGOSCLS").toString();
        try {
            saveLine(k, line);
            QFAIL("saved");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, message);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 0);
        QCOMPARE(val("SELECT COALESCE(SUM(EXIQTD), 0) FROM ARTIGOSCLS").toString(), before);
        run("DELETE FROM FACMOVIMIVADET" + keyWhere(k));
        run("DELETE FROM FACMOVIM" + keyWhere(k));
    }

    void serviceCostAndCreditSigns()
    {
        // A service of net 100 with IRS 20 %: IRS 20, total lowered by 20, no cost.
        QList<SalesLine> lines{article("S1", 1, 100)};
        lines[0].tiporeg = "A";
        lines[0].tipoartigo = "3";
        lines[0].prccusto = Money8();
        DocumentTotals t = addLines(lines, {{1, 23.0}}, 2, 20, false);
        QCOMPARE(t.irsValor.toDouble(), 20.0);
        QCOMPARE(t.irsPerc, 20.0);
        QCOMPARE(t.valtot.toDouble(), 103.0);   // 100 + 23 - 20
        QCOMPARE(lines[0].lucrobruto.toDouble(), 100.0);
        // Cost by TIPOCUSTO.
        QCOMPARE(unitCostOf("", "2", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 0.0);
        QCOMPARE(unitCostOf("1", "2", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 4.0);
        QCOMPARE(unitCostOf("1", "2", Money8::fromDouble(0), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 5.0);
        QCOMPARE(unitCostOf("2", "2", Money8::fromDouble(4), Money8::fromDouble(0), Money8::fromDouble(6)).toDouble(), 4.0);
        QCOMPARE(unitCostOf("3", "2", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 6.0);
        QCOMPARE(unitCostOf("3", "3", Money8::fromDouble(4), Money8::fromDouble(5), Money8::fromDouble(6)).toDouble(), 0.0);
        // A credit note: line values negative, totals positive.
        QList<SalesLine> credit{article("A1", 2, 10)};
        credit[0].tiporeg = "A";
        credit[0].prccusto = Money8::fromDouble(-8);   // stored as the credit note keeps it
        t = addLines(credit, {{1, 23.0}}, 2, 20, true);
        QCOMPARE(t.valmerc.toDouble(), 20.0);
        QCOMPARE(credit[0].valVenda.toDouble(), -20.0);
        QCOMPARE(credit[0].prccusto.toDouble(), -8.0);
        QCOMPARE(credit[0].lucrobruto.toDouble(), -12.0);
        QCOMPARE(t.lucrobruto.toDouble(), 12.0);
    }

    // A stock line is saved only in a warehouse granted to the user, existing and not blocked;
    // the refusal says where warehouses are granted. Nothing of a refused line is written.
    void warehouseOfAStockLine()
    {
        const DocKey k = newDocument("1", kToday);
        const struct {
            const char *util;
            int arm;
            const char *message;
        } refusals[] = {{"ANA", 3, "Não tem acesso a este armazém !!!\nArmazém nº 3: o supervisor concede armazéns aos utilizadores no "
                                   "programa de utilizadores (morvath), em \"E - Armazéns por Utilizador\"."},
                        {"RUI", 1, "Não tem acesso a este armazém !!!\nArmazém nº 1: "},
                        {"ANA", 2, "O Armazém nº 2 foi bloqueado"}};
        for (const auto &c : refusals) {
            try {
                SalesLines(db::club(), salesSettings(), QString::fromLatin1(c.util)).save(k, article("B1", 1, 2, 0, 1, 23, c.arm));
                QFAIL("saved");
            } catch (const SalesError &e) {
                QVERIFY2(e.message.startsWith(QString::fromUtf8(c.message)), qPrintable(e.message));
            }
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 0);
        QCOMPARE(UserWarehouses(db::club(), "ANA").check(0), WarehouseCheck::Empty);
        QCOMPARE(UserWarehouses(db::club(), "ANA").list().size(), 2);
        // A service moves no stock: no warehouse asked.
        QVERIFY(SalesLines(db::club(), salesSettings(), "RUI").save(k, article("S1", 1, 10, 0, 1, 23, 9)).detail > 0);
        QCOMPARE(SalesNumbering(db::club(), "2010").abandon(k, "ANA"), SalesNumbering::Abandoned::Kept);
        SalesClosing(db::club(), salesSettings(), kToday, "ANA").remove(k, *readStamp(db::club(), k), true);
    }

    // What the entry screen reads beside its codes and for a new line.
    void entryLookups()
    {
        QCOMPARE(conditionText(db::club(), 1).value_or("?"), QString("30 N 30 dias 2%"));
        QVERIFY(!conditionText(db::club(), 9));
        run("INSERT INTO LOCCARGA (CODIGO, NOME) VALUES (1, 'ARMAZEM SUL')");
        run("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO, MORADA1, MORADA2, CODPOSTAL) VALUES (1, 3, 'LOJA', 'R. A', 'R. B', '1000-001')");
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, IMPORTADO) VALUES ('1', 1, 201000011, :D, 'N'), ('2', 1, 201000012, :D, 'N')",
            {{":D", QDate(2010, 5, 2)}});
        QCOMPARE(loadingPlaceName(db::club(), 1).value_or("?"), QString("ARMAZEM SUL"));
        QVERIFY(!loadingPlaceName(db::club(), 2));
        QVERIFY(!bankName(db::club(), 77));
        QCOMPARE(deliveryPlace(db::club(), 1, 3)->codpostal, QString("1000-001"));
        QVERIFY(!deliveryPlace(db::club(), 2, 3));   // another customer's place
        QCOMPARE(deliveryNoteDate(db::club(), 201000011).value_or(QDate()), QDate(2010, 5, 2));
        QVERIFY(!deliveryNoteDate(db::club(), 201000012));   // a transport note is no delivery note
        const auto a = saleArticle(db::club(), " A1 ");
        QVERIFY(a);
        QCOMPARE(a->designacao, QString("CAFE"));
        QCOMPARE(a->price(1).toDouble(), 1.0);
        QCOMPARE(a->prciva, 23.0);
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA) VALUES ('Z6', 'ARQUIVO', '6', 'F', 1)");
        QVERIFY(!saleArticle(db::club(), "Z6"));
        QVERIFY(warehouseExists(db::club(), 2));
        QVERIFY(!warehouseExists(db::club(), 3));
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA) VALUES ('K1', 'CHA', '2', 'F', 1)");
        setArticle("K1", 7, 35, 5);
        const PanelStock st = articleStock(db::club(), "K1", "2010");
        QCOMPARE(st.byWarehouse.size(), 1);
        QCOMPARE(st.byWarehouse[0].second, 7.0);
        QCOMPARE(st.total, 7.0);
        const DocKey k = newDocument("1", kToday);
        saveLine(k, article("S1", 2, 10));
        QCOMPARE(shownTotals(db::club(), k)->valtot.toDouble(), dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)));
        QVERIFY(shownTotals(db::club(), k)->valtot > Money4());
        SalesClosing(db::club(), salesSettings(), kToday, "ANA").remove(k, *readStamp(db::club(), k), true);
        QVERIFY(!shownTotals(db::club(), k));
        // The picker lists the year's documents, and a header of the year's range left without
        // year by a workstation that stopped after numbering it, so that it can be taken up.
        SalesNumbering n(db::club(), "2010");
        const AcceptResult left = n.accept("2", 3, n.propose("2", 3).docnro, kToday);
        const DocKey closed = newDocument("2", kToday, 1, 3);
        saveLine(closed, article("S1", 1, 10));
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, ANO) VALUES ('2', 3, 200900007, '2009')");
        QList<DocKey> listed;
        for (const ListedDocument &d : documentsOfYear(db::club(), "2", 3, 2010))
            listed << d.key;
        QCOMPARE(listed, (QList<DocKey>{left.key, closed}));
        QCOMPARE(n.abandon(left.key, "ANA"), SalesNumbering::Abandoned::Annulled);
        run("DELETE FROM FACMOVDET WHERE SERIE = 3");
        run("DELETE FROM FACMOVIMIVADET WHERE SERIE = 3");
        run("DELETE FROM FACMOVIM WHERE SERIE = 3");
        run("DELETE FROM GUIMOVIM WHERE DOCNRO IN (201000011, 201000012)");
        run("DELETE FROM ARTIGOSCLS WHERE CODIGO = 'Z6'");
        setArticle("K1", 0, 0, 0);
    }

    void lineSavesAndTotals()
    {
        const DocKey k = newDocument("1", kToday);
        const SalesLine first = saveLine(k, article("S1", 3, 1.115, 10));
        QCOMPARE(first.detail, 1);
        QCOMPARE(first.valiliquido.toDouble(), 3.35);
        QCOMPARE(first.valliquido.toDouble(), 3.01);
        QCOMPARE(dval("SELECT VALMERC FROM FACMOVIM" + keyWhere(k)), 3.35);
        QCOMPARE(dval("SELECT VALDESC FROM FACMOVIM" + keyWhere(k)), 0.34);
        // The VAT (3,01 at 23% = 0,6923) in cents, as the close will store it.
        QCOMPARE(dval("SELECT VALIVA FROM FACMOVIM" + keyWhere(k)), 0.69);
        QCOMPARE(dval("SELECT VALTOTIVA FROM FACMOVIMIVADET" + keyWhere(k) + " AND CODIVA = 1"), 0.69);
        // Line numbers after deletions: 1, 2, 4 give 5.
        saveLine(k, article("S1", 1, 1));
        saveLine(k, article("S1", 1, 1));
        saveLine(k, article("S1", 1, 1));
        SalesLines lines(db::club(), salesSettings(), "ANA");
        QVERIFY(lines.remove(k, 3));
        QCOMPARE(saveLine(k, article("S1", 1, 1)).detail, 5);
        // An observation line adds nothing.
        const double total = dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k));
        SalesLine obs;
        obs.designacao = "Entregue na loja";
        QCOMPARE(saveLine(k, obs).tiporeg, QString("O"));
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), total);
        // Altering a line and putting it back gives the same totals; deleting every line gives 0.
        SalesLine altered = first;
        altered.quantid = 7;
        saveLine(k, altered);
        saveLine(k, first);
        QCOMPARE(dval("SELECT VALTOT FROM FACMOVIM" + keyWhere(k)), total);
        for (const SalesLine &l : readLines(db::club(), k))
            QVERIFY(lines.remove(k, l.detail));
        for (const char *c : {"VALMERC", "VALDESC", "VALIVA", "VALINCID", "VALISENTO", "VALTOT"})
            QCOMPARE(dval(QString("SELECT %1 FROM FACMOVIM").arg(c) + keyWhere(k)), 0.0);
        // An exempt customer: code 0 and rate 0, net into row 0 and both bases.
        run("UPDATE FACMOVIM SET ISEIVA = 'S'" + keyWhere(k));
        saveLine(k, article("S1", 2, 50));
        QCOMPARE(dval("SELECT VALISENTO FROM FACMOVIM" + keyWhere(k)), 100.0);
        QCOMPARE(dval("SELECT VALINCID FROM FACMOVIM" + keyWhere(k)), 100.0);
        QCOMPARE(dval("SELECT VALIVA FROM FACMOVIM" + keyWhere(k)), 0.0);
        // Recalculation keeps a line whose article was deleted meanwhile.
        run("DELETE FROM ARTIGOSCLS WHERE CODIGO = 'S1'");
        QCOMPARE(lines.recompute(k).valmerc.toDouble(), 100.0);
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1) VALUES ('S1', 'SERVICO', '3', 'F', 1, 100)");
    }

    void closingAndAccount()
    {
        const SalesSettings s = salesSettings();
        SalesClosing closing(db::club(), s, kToday, "ANA");
        // Issued on the working date with 30 days and 2 %: due 30 days later, discount on the base.
        DocKey k = newDocument("1", kToday);
        saveLine(k, article("S1", 1, 100));
        CloseResult r = closing.close({k});
        QVERIFY(r.posted);
        QCOMPARE(r.totals.valtot.toDouble(), 103.0);
        QSqlQuery q = db::exec(db::club(), "SELECT DATVENC, NRDIAS, VALDESC, VALMER, VALAPAGAR_N, SVALAPAGAR_N FROM CLICOBMAS "
                                           "WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = :D", {{":D", k.docnro}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toDate(), kToday.addDays(30));
        QCOMPARE(q.value(1).toInt(), -30);
        QCOMPARE(q.value(2).toDouble(), 2.0);
        QCOMPARE(q.value(3).toDouble(), 100.0);
        QCOMPARE(q.value(5).toDouble(), 103.0);
        QCOMPARE(dval("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1"), 103.0);
        QCOMPARE(val("SELECT ACTCOB FROM FACMOVIM" + keyWhere(k)).toString(), QString("S"));
        // Re-posting after an alteration keeps the discount base and rebuilds the ageing.
        saveLine(k, article("A1", 1, 50, 0, 2, 6));
        r = closing.close({k, false, HeaderValues{0, 0, 1}});
        QCOMPARE(dval("SELECT VALMER FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)), 150.0);
        QCOMPARE(dval("SELECT VALDESC FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)), 3.0);
        QCOMPARE(dval("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1"), r.totals.valtot.toDouble());
        // Altered to total 0: taken off the account.
        for (const SalesLine &l : readLines(db::club(), k))
            SalesLines(db::club(), s, "ANA").remove(k, l.detail);
        QCOMPARE(closing.close({k}).status, CloseResult::Status::NeedsZeroConfirmation);
        QCOMPARE(val("SELECT COALESCE(OBSERV1, '') FROM FACMOVIM" + keyWhere(k)).toString(), QString());   // nothing written
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)).toInt(), 1);
        r = closing.close({k, true});
        QVERIFY(r.annulled);
        QVERIFY(!r.posted);
        QCOMPARE(val("SELECT OBSERV1 FROM FACMOVIM" + keyWhere(k)).toString(), SalesClosing::annulledText());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE TIPDOC = 1 AND DOCNRO = " + QString::number(k.docnro)).toInt(), 0);
        QCOMPARE(dval("SELECT DEB0 FROM CLIVALCOB WHERE CODIGO = 1"), 0.0);

        // Closed 40 days after its issue: 10 days overdue, no discount, into the 1-30 bucket.
        SalesClosing later(db::club(), s, kToday.addDays(40), "ANA");
        k = newDocument("1", kToday, 2);
        saveLine(k, article("S1", 1, 10));
        QVERIFY(later.close({k}).posted);
        q = db::exec(db::club(), "SELECT NRDIAS, VALDESC FROM CLICOBMAS WHERE CLIENTE = 2 AND DOCNRO = :D", {{":D", k.docnro}});
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 10);
        QCOMPARE(q.value(1).toDouble(), 0.0);
        QCOMPARE(dval("SELECT DEB30 FROM CLIVALCOB WHERE CODIGO = 2"), 10.3);
        // Payments made: the deletion is refused, nothing changes.
        run("UPDATE CLICOBMAS SET NROPAG = 1 WHERE CLIENTE = 2 AND DOCNRO = :D", {{":D", k.docnro}});
        DeleteResult d = later.remove(k, *readStamp(db::club(), k), true);
        QCOMPARE(d.status, DeleteResult::Status::Refused);
        QCOMPARE(d.message, SalesClosing::paymentsMessage());
        run("UPDATE CLICOBMAS SET NROPAG = 0 WHERE CLIENTE = 2 AND DOCNRO = :D", {{":D", k.docnro}});
        QCOMPARE(later.remove(k, *readStamp(db::club(), k), false).status, DeleteResult::Status::NeedsPostedConfirmation);
        QVERIFY(later.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE CLIENTE = 2").toInt(), 0);
        QCOMPARE(dval("SELECT DEB30 FROM CLIVALCOB WHERE CODIGO = 2"), 0.0);
        // The same number deleted twice by one user: log rows 1 and 2.
        SalesNumbering n(db::club(), "2010");
        QVERIFY(n.accept(k.tipdoc, k.serie, k.docnro, kToday).ok());
        QVERIFY(closing.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT MAX(DETAIL) FROM FACTDELLOG WHERE UTIL = 'ANA' AND DOCNRO = " + QString::number(k.docnro)).toInt(), 2);

        // A cash sale never posts.
        k = newDocument("2", kToday);
        saveLine(k, article("S1", 1, 10));
        QVERIFY(!closing.close({k}).posted);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE DOCNRO = " + QString::number(k.docnro)).toInt(), 0);
        // A credit note subtracts from its bucket.
        k = newDocument("3", kToday);
        saveLine(k, article("S1", 1, 10));
        QVERIFY(closing.close({k}).posted);
        QCOMPARE(dval("SELECT SVALAPAGAR_N FROM CLICOBMAS WHERE TIPDOC = 2 AND DOCNRO = " + QString::number(k.docnro)), -10.3);
    }

    // A delivery note named by a closed sales line of its customer is invoiced; deleting the
    // sales document takes the mark off again. Another customer's note of that number is untouched.
    void deliveryNotesInvoiced()
    {
        const SalesSettings s = salesSettings();
        SalesClosing closing(db::club(), s, kToday, "ANA");
        run("DELETE FROM GUIMOVIM");
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, CLINRO, ACTFAC, IMPORTADO) VALUES ('1', 1, 201000077, 1, 'N', 'N'), "
            "('1', 1, 201000078, 1, 'N', 'N'), ('1', 2, 201000077, 2, 'N', 'N')");
        DocKey k = newDocument("1", kToday);
        SalesLine l = article("S1", 1, 10);
        l.guinro = 201000077;
        l.guidata = kToday;
        saveLine(k, l);
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000077").toString(), QString("N"));   // not closed yet
        QVERIFY(closing.close({k}).posted);
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000077").toString(), QString("S"));
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000078").toString(), QString("N"));
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 2").toString(), QString("N"));
        QVERIFY(closing.remove(k, *readStamp(db::club(), k), true).ok());
        QCOMPARE(val("SELECT ACTFAC FROM GUIMOVIM WHERE CLINRO = 1 AND DOCNRO = 201000077").toString(), QString("N"));
        run("DELETE FROM GUIMOVIM");
    }

    // The header and the notice's customer block written by the rules refuse control
    // characters as the screens do; nothing is written.
    void headerTextRefusesControlCharacters_data()
    {
        QTest::addColumn<QString>("field");
        for (const char *f : {"clinom", "morada1", "morada2", "codpostal", "nif", "observ1", "observ2", "descMorada1", "descLocalidade",
                              "metexpedicao", "viatura"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void headerTextRefusesControlCharacters()
    {
        QFETCH(QString, field);
        const DocKey k = newDocument("1", kToday);
        const HeaderFields before = *readHeaderFields(db::club(), k);
        HeaderFields f = before;
        const QString bad = QString("AB") + QChar(field.size() % 2 ? 0 : 0x1b) + "C";
        const QHash<QString, QString *> texts = {
            {"clinom", &f.clinom}, {"morada1", &f.morada1}, {"morada2", &f.morada2}, {"codpostal", &f.codpostal}, {"nif", &f.nif},
            {"observ1", &f.observ1}, {"observ2", &f.observ2}, {"descMorada1", &f.descMorada1}, {"descLocalidade", &f.descLocalidade},
            {"metexpedicao", &f.metexpedicao}, {"viatura", &f.viatura}};
        *texts.value(field) = bad;
        f.clinro = 2;   // a good change beside the bad one is not written either
        try {
            writeHeaderFields(db::club(), k, f);
            QFAIL("written");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, text::controlCharacterMessage());
        }
        QCOMPARE(readHeaderFields(db::club(), k)->clinro, before.clinro);

        // The notice's customer block, the same field where it has one.
        Notices notices(db::club(), kToday, "ANA");
        const int p = notices.propose("4", 2);
        const NoticeOpenResult r = notices.open("4", 2, p, p, kToday);
        QCOMPARE(r.status, NoticeOpenResult::Status::Opened);
        NoticeCustomer c = *notices.customer(1);
        const QHash<QString, QString *> block = {{"clinom", &c.clinom}, {"morada1", &c.morada1}, {"morada2", &c.morada2},
                                                 {"codpostal", &c.codpostal}, {"nif", &c.nif}, {"metexpedicao", &c.metexpedicao}};
        if (QString *t = block.value(field)) {
            *t = bad;
            QVERIFY_THROWS_EXCEPTION(SalesError, notices.setCustomer(r.key, c));
            QCOMPARE(val("SELECT COALESCE(CLINRO, 0) FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 2 AND DOCNRO = :D", {{":D", p}}).toInt(), 0);
        }
        run("DELETE FROM FACMOVIMIVADET WHERE TIPDOC = '4'");
        run("DELETE FROM FACMOVIM WHERE TIPDOC = '4'");
        run("DELETE FROM FACMOVIMIVADET" + keyWhere(k));
        run("DELETE FROM FACMOVIM" + keyWhere(k));
    }

    // A typed text longer than its column is refused with the screen's message, never cut:
    // the header's address, tax number and postal code, and a line's text; nothing is written.
    void typedTextLongerThanItsColumnRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("width");
        for (const auto &[f, w] : {std::pair{"morada1", 30}, std::pair{"morada2", 30}, std::pair{"nif", 12}, std::pair{"codpostal", 8},
                                   std::pair{"observ1", 90}, std::pair{"viatura", 10}, std::pair{"designacao", 60}})
            QTest::newRow(f) << QString::fromLatin1(f) << w;
    }
    void typedTextLongerThanItsColumnRefused()
    {
        QFETCH(QString, field);
        QFETCH(int, width);
        const DocKey k = newDocument("1", kToday);
        const HeaderFields before = *readHeaderFields(db::club(), k);
        const auto refused = [&](const std::function<void()> &write) {
            try {
                write();
                QFAIL("written");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, textTooLongMessage(width));
                QCOMPARE(e.message, QStringLiteral("O texto tem mais de %1 caracteres: encurte-o ...").arg(width));
            }
        };
        if (field == "designacao") {
            SalesLine l = article("A1", 1, 2);
            l.designacao = QString(width, 'D');
            QCOMPARE(saveLine(k, l).designacao, QString(width, 'D'));   // the whole column is kept
            l.detail = 0;
            l.designacao += 'X';
            refused([&] { saveLine(k, l); });
            l.artigo.clear();   // a text line alike
            refused([&] { saveLine(k, l); });
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET" + keyWhere(k)).toInt(), 1);
        } else {
            HeaderFields f = before;
            const QHash<QString, QString *> texts = {{"morada1", &f.morada1}, {"morada2", &f.morada2}, {"nif", &f.nif},
                                                     {"codpostal", &f.codpostal}, {"observ1", &f.observ1}, {"viatura", &f.viatura}};
            *texts.value(field) = QString(width, '9');
            f.clinro = 2;
            writeHeaderFields(db::club(), k, f);   // as wide as the column: kept whole
            QCOMPARE(val(QStringLiteral("SELECT %1 FROM FACMOVIM").arg(field == "observ1" ? "OBSERV1" : field.toUpper()) + keyWhere(k)).toString(),
                     QString(width, '9'));
            *texts.value(field) += '9';
            f.clinro = 1;
            refused([&] { writeHeaderFields(db::club(), k, f); });
            QCOMPARE(readHeaderFields(db::club(), k)->clinro, 2);
        }
        run("DELETE FROM FACMOVDET" + keyWhere(k));
        run("DELETE FROM FACMOVIMIVADET" + keyWhere(k));
        run("DELETE FROM FACMOVIM" + keyWhere(k));
    }
};

RZ_TEST_CLASS(tst_sales_rules, TstSalesRules)
#include "tst_sales_rules.moc"
