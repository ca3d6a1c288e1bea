// The report layer's layout: formats, groups with their totals and footers, new pages per group, sub-detail
// lines, carried sums, label sheets, columns, hooks, stretched and bold text, child and bottom-aligned bands,
// copies side by side. The PDF, the printer, the spool and the preview are the program's other class.
#include "report_fixture.h"
#include "tests/support/test_classes.h"

using namespace report_fixture;

// Each test describes a Report in code, runs layout() and checks the returned Document: which
// texts stand on which page, and at what rectangle. Nothing needs a printer or a database, as the
// rows come from RowsSource objects filled in memory. Positions are millimetres from the corner of
// the sheet, margins included, and page indices start at 0 while printed page numbers start at 1.
// Each test builds its own reports, so they can run in any order.
class TstReport : public QObject {
    Q_OBJECT
private slots:
    // Printed forms are the same whatever the machine's locale (this program also runs under
    // LANG=C.UTF-8 and en_US.UTF-8).
    void initTestCase() { test::verifyMachineLocale(); }
    // Qt Test calls init() before each test function, and again before each data row of formats()
    // and labelSheet().
    void init() { startTest(); }


    void fontIsInstalled() { QVERIFY2(reportFontAvailable(), "DejaVu Sans is missing: PDFs would carry no text"); }

    // Qt Test runs formats() once for each row added here. The rows cover the usual forms and the
    // inputs where a plain conversion would go wrong: nulls, dates held as text, half cents and
    // large amounts.
    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        // The enum travels through the table as an int and is cast back to Format in formats().
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money grouping") << QVariant(1234.5) << int(Format::Money) << QStringLiteral("1.234,50");
        // 3 × 1.115 is 3.345, exactly half a cent, which a binary double can only hold
        // approximately. The expected 3,35 pins rounding by the decimal value, where cutting or
        // rounding the raw double could give 3,34.
        QTest::newRow("money half-up") << QVariant(3 * 1.115) << int(Format::Money) << QStringLiteral("3,35");
        QTest::newRow("negative money") << QVariant(-1234567.891) << int(Format::Money) << QStringLiteral("-1.234.567,89");
        QTest::newRow("money from text") << QVariant(QStringLiteral("10.5")) << int(Format::Money) << QStringLiteral("10,50");
        // A typed but null variant converts to 0.0 if asked for its number, so the null has to be
        // noticed first: an absent amount prints as nothing, not as 0,00.
        QTest::newRow("null money") << QVariant(QMetaType(QMetaType::Double)) << int(Format::Money) << QString();
        QTest::newRow("date") << QVariant(QDate(2026, 12, 14)) << int(Format::Date) << QStringLiteral("14/12/2026");
        QTest::newRow("date from SQLite text") << QVariant(QStringLiteral("2026-01-05")) << int(Format::Date) << QStringLiteral("05/01/2026");
        QTest::newRow("date text with spaces") << QVariant(QStringLiteral(" 2026-01-05 ")) << int(Format::Date) << QStringLiteral("05/01/2026");
        // February has no 30th, so the text can't become a date. It is printed unchanged, so the
        // reader sees the bad value instead of a blank or a shifted day.
        QTest::newRow("impossible date text kept") << QVariant(QStringLiteral("2026-02-30")) << int(Format::Date) << QStringLiteral("2026-02-30");
        // Text with only a day gets midnight as its time; the next row is the reverse case, where
        // the time is dropped.
        QTest::newRow("date text as date-time") << QVariant(QStringLiteral("2026-01-05")) << int(Format::DateTime) << QStringLiteral("05/01/2026 00:00");
        QTest::newRow("moment text as date") << QVariant(QStringLiteral("2026-01-05T10:20:00")) << int(Format::Date) << QStringLiteral("05/01/2026");
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2026, 1, 5), QTime(9, 7))) << int(Format::DateTime) << QStringLiteral("05/01/2026 09:07");
        QTest::newRow("null date") << QVariant(QMetaType(QMetaType::QDate)) << int(Format::Date) << QString();
        QTest::newRow("integer from double") << QVariant(42.0) << int(Format::Integer) << QStringLiteral("42");
        // Text format uses the decimal comma but neither groups thousands nor pads to two
        // decimals: 1234,5 here against 1.234,50 as Money.
        QTest::newRow("number as text") << QVariant(1234.5) << int(Format::Text) << QStringLiteral("1234,5");
        // Default number-to-text conversion keeps six significant digits and would turn this into
        // 1e+09; Money must keep all eleven.
        QTest::newRow("large money, no exponent") << QVariant(999999999.99) << int(Format::Money) << QStringLiteral("999.999.999,99");
    }
    void formats()
    {
        QFETCH(QVariant, value);
        QFETCH(int, format);
        QFETCH(QString, expected);
        QCOMPARE(formatValue(value, Format(format)), expected);
    }

    void groupsTotalsAndFooterOnEveryPage()
    {
        Report r(QStringLiteral("Listagem de Sócios"));
        // The 150 rows fall into three categories of 50. With 1.115 a row, each category adds up
        // to 55.75 and the whole listing to 167.25, the figures checked below.
        declareListing(r, 150);
        // A fixed moment makes the printed date predictable; the clock would give another text at
        // each run.
        r.setPrintMoment(QDateTime(QDate(2026, 12, 14), QTime(10, 31)));
        const Document doc = r.layout();
        // Three pages give a first, a middle and a last one, so the loop below also meets a page
        // that neither opens nor closes the report.
        QVERIFY(doc.pageCount() >= 3);
        for (int p = 0; p < doc.pageCount(); ++p) {
            QVERIFY2(doc.hasText(p, QStringLiteral("Página : %1").arg(p + 1)), qPrintable(QString::number(p)));
            QVERIFY(doc.hasText(p, QStringLiteral("Empresa : Clube Recreativo e Cultural de Velmorad")));   // 40 characters
            QVERIFY(doc.hasText(p, QStringLiteral("Processado por computador")));
            QVERIFY(doc.hasText(p, QStringLiteral("Data : 14/12/2026 10:31")));
            QVERIFY(doc.hasText(p, QStringLiteral("Nome")));   // column header on every page
            // Nothing of the flow runs into the footer.
            const double footerTop = rectOf(doc, p, QStringLiteral("Página : %1").arg(p + 1)).top();
            for (const auto &it : doc.itemsOf(p))
                if (it.kind == PageItem::Text && it.text.startsWith(QStringLiteral("Sócio ")))
                    QVERIFY(it.rect.bottom() <= footerTop);
        }
        // Every row once, in order; each category with its header and its own total.
        QStringList names;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const auto &t : doc.texts(p))
                if (t.startsWith(QStringLiteral("Sócio ")))
                    names << t;
        QCOMPARE(names.size(), 150);
        QCOMPARE(names.first(), QStringLiteral("Sócio 1"));
        QCOMPARE(names.last(), QStringLiteral("Sócio 150"));
        QCOMPARE(doc.pagesWith(QStringLiteral("Categoria: Honorário")).size(), 1);
        QCOMPARE(doc.pagesWith(QStringLiteral("Total Efectivo: 55,75")).size(), 1);   // 50 x 1.115
        QCOMPARE(doc.pagesWith(QStringLiteral("Total Juvenil: 55,75")).size(), 1);
        // pagesWith() gives zero-based indices, so this says that the grand total appears on the
        // last page and nowhere else.
        QCOMPARE(doc.pagesWith(QStringLiteral("Total geral: 167,25")), QVector<int>{doc.pageCount() - 1});
        // The footer of a group comes before the header of the next.
        const int p = doc.pagesWith(QStringLiteral("Categoria: Juvenil")).first();
        // The total may have fallen on an earlier page, where the order is already right. Only
        // when both share a page do their heights need comparing.
        if (doc.hasText(p, QStringLiteral("Total Honorário: 55,75")))
            QVERIFY(rectOf(doc, p, QStringLiteral("Total Honorário: 55,75")).top() < rectOf(doc, p, QStringLiteral("Categoria: Juvenil")).top());
    }

    void newPagePerGroupRestartsNumbers()
    {
        Report r(QStringLiteral("Fichas"));
        // Thirty rows make ten per category, few enough for each group to fit on one page; hence
        // exactly three pages.
        declareListing(r, 30);
        Group &g = r.group(0);
        g.newPage = true;
        // Only the logical number starts again at each group. The physical page goes on counting,
        // which the header below shows by printing both.
        g.restartPageNumbers = true;
        // The function runs again for each page. The second page must read "Folha 1 (2/3)": page()
        // is back at 1, physicalPage() is 2, and the count is that of the whole document, even on
        // the first page.
        r.pageHeader(10).expr({100, 0, 90, 5}, [](const Context &c) {
            return QStringLiteral("Folha %1 (%2/%3)").arg(c.page()).arg(c.physicalPage()).arg(c.pageCountText());
        });
        const Document doc = r.layout();
        QCOMPARE(doc.pageCount(), 3);
        const QStringList cats{QStringLiteral("Efectivo"), QStringLiteral("Honorário"), QStringLiteral("Juvenil")};
        for (int p = 0; p < 3; ++p) {
            QVERIFY(doc.hasText(p, QStringLiteral("Categoria: ") + cats[p]));
            QVERIFY(doc.hasText(p, QStringLiteral("Página : 1")));
            QVERIFY(doc.hasText(p, QStringLiteral("Folha 1 (%1/3)").arg(p + 1)));
            QCOMPARE(doc.pages[p].number, 1);
        }
        // Neither the page break nor the restarted numbers touch the report's sums: 30 × 1.115 =
        // 33.45.
        QVERIFY(doc.hasText(2, QStringLiteral("Total geral: 33,45")));
    }

    void newPagePerGroupWhenAGroupSpansPages()
    {
        // A long first group: the second still starts on a fresh page numbered 1 and page 2 of
        // the first group keeps its number.
        Report r(QStringLiteral("Fichas"));
        declareListing(r, 180);
        Group &g = r.group(0);
        g.newPage = true;
        g.restartPageNumbers = true;
        g.reprintHeader = true;
        const Document doc = r.layout();
        // With reprintHeader set, a group's header can show on several pages, so the first entry
        // is the page where the second group begins.
        const QVector<int> starts = doc.pagesWith(QStringLiteral("Categoria: Honorário"));
        QVERIFY(!starts.isEmpty());
        QCOMPARE(doc.pages[starts.first()].number, 1);
        // The zero-based index of the second group's first page equals the number of pages before
        // it. If the first group takes indices 0 and 1, the second starts at index 2, and the page
        // before it must carry number 2.
        QCOMPARE(doc.pages[starts.first() - 1].number, starts.first());   // pages of the first group: 1, 2, ...
        QVERIFY(doc.hasText(starts.first() - 1, QStringLiteral("Categoria: Efectivo")));   // header shown again
        // The header shown again has to belong to the current group; the finished one must not
        // follow onto the new page.
        QVERIFY(!doc.hasText(starts.first(), QStringLiteral("Categoria: Efectivo")));
    }

    // Page arithmetic: 10 mm of margin, A's header of 10 and 25 rows of 10 end at 270. B's header
    // would take 270 to 280, but row 26 would end at 290, past the limit of 287.
    void groupHeaderDoesNotStayAloneAtTheFoot()
    {
        // 25 rows of A fill the page down to 270 mm of 287: B's header would fit, its first row not.
        auto build = [](Report &r) {
            auto src = std::make_shared<RowsSource>();
            src->setFields({QStringLiteral("G"), QStringLiteral("N")});
            for (int i = 1; i <= 27; ++i)
                src->addRow({i <= 25 ? QStringLiteral("A") : QStringLiteral("B"), i});
            r.setSource(src);
            r.addGroup(QStringLiteral("G")).header(10).expr({0, 0, 50, 10}, [](const Context &c) { return QStringLiteral("Grupo ") + c.value("G").toString(); });
            r.detail(10).field({0, 0, 20, 10}, QStringLiteral("N"));
        };
        Report kept(QStringLiteral("x"));
        build(kept);
        Document doc = kept.layout();
        QCOMPARE(doc.pagesWith(QStringLiteral("Grupo B")), QVector<int>{1});
        QCOMPARE(doc.pagesWith(QStringLiteral("26")), QVector<int>{1});
        // Row 25 staying on the first page shows that only B's header moved, and that the break
        // didn't come earlier than needed.
        QCOMPARE(doc.pagesWith(QStringLiteral("25")), QVector<int>{0});

        Report loose(QStringLiteral("x"));
        build(loose);
        // Keeping a header with its first row is the default, as the first report sets nothing.
        // The flag can only be changed after build(), which creates the group.
        loose.group(0).keepWithNext = false;
        doc = loose.layout();
        QCOMPARE(doc.pagesWith(QStringLiteral("Grupo B")), QVector<int>{0});
        QCOMPARE(doc.pagesWith(QStringLiteral("26")), QVector<int>{1});
    }

    // The sub-detail is a function from a master row to a new source of its lines. The layout
    // calls it for each receipt and prints header, lines and footer after that receipt's own band.
    void subDetailLinesOfEachMaster()
    {
        // Receipts and their settlement lines; receipt 2 has none.
        auto receipts = RowsSource::fromMaps({{{"RECIBO", 1}, {"CLIENTE", "Alfa"}},
                                              {{"RECIBO", 2}, {"CLIENTE", "Beta"}},
                                              {{"RECIBO", 3}, {"CLIENTE", "Gama"}}});
        QVector<QVariantMap> lines{{{"RECIBO", 1}, {"DOCNRO", 101}, {"VALPAG", 10.0}},
                                   {{"RECIBO", 1}, {"DOCNRO", 102}, {"VALPAG", 5.5}},
                                   {{"RECIBO", 3}, {"DOCNRO", 301}, {"VALPAG", 7.25}}};
        Report r(QStringLiteral("Recibos"));
        r.setSource(receipts);
        r.detail(8).expr({0, 0, 100, 6}, [](const Context &c) { return QStringLiteral("Recibo %1 %2").arg(c.value("RECIBO").toInt()).arg(c.value("CLIENTE").toString()); });
        // The lines are captured by value, so the function keeps its own copy and doesn't depend
        // on the local variable when layout() calls it. For receipt 2 it returns a source without
        // rows.
        SubDetail &sd = r.addSubDetail([lines](const Row &m) {
            QVector<QVariantMap> mine;
            for (const auto &l : lines)
                if (l.value("RECIBO") == m.value("RECIBO"))
                    mine << l;
            return RowsSource::fromMaps(mine);
        });
        sd.header(5).label({0, 0, 50, 5}, QStringLiteral("DOCUMENTO"));
        // Within a sub-detail band value() reads the current line and master() the receipt above
        // it. CLIENTE exists only in the receipt, so it has to come through master().
        sd.detail(5).expr({0, 0, 100, 5}, [](const Context &c) {
            return QStringLiteral("Doc %1 de %2").arg(c.value("DOCNRO").toInt()).arg(c.master().value("CLIENTE").toString());
        });
        // RECIBO is a column of both the line and the receipt; fromMaster() says which of the two
        // rows to read.
        sd.detail(5).field({100, 0, 30, 5}, QStringLiteral("RECIBO"), Format::Integer).fromMaster();
        sd.addSum(QStringLiteral("LINHAS"), QStringLiteral("VALPAG"));
        sd.footer(5).money({0, 0, 50, 5}, [](const Context &c) { return c.sum("LINHAS"); });
        const Document doc = r.layout();
        QCOMPARE(doc.pageCount(), 1);
        // The list fixes the printing order too. Receipt 2 has no lines, so neither its heading
        // nor a zero total appears and "Recibo 3 Gama" follows directly. Receipt 3 ends with 7,25,
        // not 22,75.
        const QStringList expected{QStringLiteral("Recibo 1 Alfa"), QStringLiteral("DOCUMENTO"), QStringLiteral("Doc 101 de Alfa"),
                                   QStringLiteral("1"), QStringLiteral("Doc 102 de Alfa"), QStringLiteral("1"), QStringLiteral("15,50"),
                                   QStringLiteral("Recibo 2 Beta"), QStringLiteral("Recibo 3 Gama"), QStringLiteral("DOCUMENTO"),
                                   QStringLiteral("Doc 301 de Gama"), QStringLiteral("3"), QStringLiteral("7,25")};
        QCOMPARE(doc.texts(0), expected);   // the sum starts again for every receipt
    }

    void carriedSumAcrossPages()
    {
        // "A Transportar" at the foot of each page with the sum of the lines so far, and the same
        // figure at the head of the next page.
        Report r(QStringLiteral("Extracto"));
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("DOC"), QStringLiteral("VALOR")});
        for (int i = 1; i <= 120; ++i)
            src->addRow({i, 1.115});
        r.setSource(src);
        r.addSum(QStringLiteral("CORRIDO"), QStringLiteral("VALOR"));
        // Without a reset argument the first sum runs through the whole report; this one returns
        // to zero at each new page. The footer prints both.
        r.addSum(QStringLiteral("PAGINA"), QStringLiteral("VALOR"), Reset::Page);
        Band &ph = r.pageHeader(8);
        // The page header is printed before any row of its page is added, so the running sum is
        // still the one shown at the foot of the page before.
        ph.expr({0, 0, 100, 5}, [](const Context &c) { return QStringLiteral("Transporte %1").arg(formatValor(c.sum("CORRIDO"))); })
            .named(QStringLiteral("transporte"));
        // The first page has nothing to carry over, so the element is switched off by its name
        // there. The hook runs for every page, so the choice is made afresh each time.
        ph.onBeforePrint([](Context &c) { c.setVisible(QStringLiteral("transporte"), c.physicalPage() > 1); });
        Band &d = r.detail(6);
        d.field({0, 0, 20, 5}, QStringLiteral("DOC"), Format::Integer).named(QStringLiteral("doc"));
        Band &pf = r.pageFooter(8);
        // The row that no longer fits must not be counted before this footer is printed, or its
        // amount would appear on the page before the one it is printed on.
        pf.expr({0, 0, 100, 5}, [](const Context &c) {
            return QStringLiteral("A Transportar ... %1 (página %2)").arg(formatValor(c.sum("CORRIDO")), formatValor(c.sum("PAGINA")));
        });
        const Document doc = r.layout();
        QVERIFY(doc.pageCount() >= 3);
        int printed = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            int onPage = 0;
            // Rows are recognised by the size of their field, 20 by 5 mm; the header and footer
            // texts are 100 mm wide and so aren't counted.
            for (const auto &it : doc.itemsOf(p))
                if (it.kind == PageItem::Text && it.rect.height() == 5 && it.rect.width() == 20)
                    ++onPage;
            printed += onPage;
            // The expected sum is rounded once, from the row count. With 43 rows on each of the
            // first two pages, the first foot reads 47,95 (47.945) and the second 95,89, while its
            // page sum is again 47,95.
            const QString soFar = formatValor(roundDecimals(printed * 1.115, 2));
            QVERIFY2(doc.hasText(p, QStringLiteral("A Transportar ... %1 (página %2)").arg(soFar, formatValor(roundDecimals(onPage * 1.115, 2)))),
                     qPrintable(doc.texts(p).join('|')));
            if (p + 1 < doc.pageCount())
                QVERIFY(doc.hasText(p + 1, QStringLiteral("Transporte ") + soFar));
        }
        QCOMPARE(printed, 120);
        QVERIFY(!doc.hasText(0, QStringLiteral("Transporte 0,00")));
        // The final true accepts a match on part of the text, since the page's own sum follows.
        // The full sum is 120 × 1.115 = 133.80.
        QVERIFY(doc.hasText(doc.pageCount() - 1, QStringLiteral("A Transportar ... 133,80"), true));
    }

    // Eight labels of 36.8 mm take 294.4 of the sheet's 297 mm, so two columns make 16 per sheet.
    // Going down, place n (counted from 0) is page n / 16, then column and row from the rest
    // divided by 8.
    void labelSheet_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("pages");
        // label number -> (page, column, row) of the first and last label
        QTest::addColumn<QList<int>>("first");
        QTest::addColumn<QList<int>>("last");
        QTest::newRow("position 1") << 1 << 1 << int(ColumnOrder::Down) << 1 << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
        QTest::newRow("position 3, two rows") << 2 << 3 << int(ColumnOrder::Down) << 1 << QList<int>{0, 0, 2} << QList<int>{0, 0, 3};
        QTest::newRow("left column, then right") << 10 << 1 << int(ColumnOrder::Down) << 1 << QList<int>{0, 0, 0} << QList<int>{0, 1, 1};
        // Position 20 is place 19: past the 16 of the first sheet, and the fourth row of the next
        // one. The first sheet still counts as a page, so two are expected.
        QTest::newRow("position 20: first sheet blank") << 2 << 20 << int(ColumnOrder::Down) << 2 << QList<int>{1, 0, 3} << QList<int>{1, 0, 4};
        QTest::newRow("seventeen labels") << 17 << 1 << int(ColumnOrder::Down) << 2 << QList<int>{0, 0, 0} << QList<int>{1, 0, 0};
        // Going across, the column changes first. Position 2 is the right label of the top row,
        // the second label opens the next row, and the third stands to its right at column 1, row
        // 1.
        QTest::newRow("row-wise from position 2") << 3 << 2 << int(ColumnOrder::Across) << 1 << QList<int>{0, 1, 0} << QList<int>{0, 1, 1};
    }
    void labelSheet()
    {
        QFETCH(int, rows);
        QFETCH(int, start);
        QFETCH(int, order);
        QFETCH(int, pages);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, last);
        Report r(QStringLiteral("Listagem de etiquetas"));
        // With the usual margins of 10 mm only seven labels would fit in a column, and every
        // expected position would shift.
        r.setMargins(0, 0, 0, 0);
        r.setColumns(2, 1, ColumnOrder(order));
        r.setStartPosition(start);
        // The 210 mm sheet less the 1 mm gap, halved. One column therefore starts 105.5 mm after
        // the other, the step that check() uses.
        QCOMPARE(r.columnWidth(), 104.5);
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("CODIGO")});
        for (int i = 1; i <= rows; ++i)
            src->addRow({i});
        r.setSource(src);
        Band &d = r.detail(36.8);
        // The line starts 2 mm inside the label and has no stated end, so its length comes from
        // the column: 104.5 - 2, checked at the end of the test.
        d.hline(36, 2);   // to the right edge of the label, not of the sheet
        d.label({3, 3, 40, 5}, QStringLiteral("Exmos.Senhores"));
        d.expr({60, 3, 40, 5}, [](const Context &c) { return QStringLiteral("Sócio Nº : %1").arg(c.value("CODIGO").toInt()); });
        const Document doc = r.layout();
        QCOMPARE(doc.pageCount(), pages);
        auto check = [&](int label, const QList<int> &where) {
            const QString text = QStringLiteral("Sócio Nº : %1").arg(label);
            const QRectF rc = rectOf(doc, where[0], text);
            QVERIFY2(rc.isValid(), qPrintable(text));
            QCOMPARE(rc.left(), 60 + where[1] * 105.5);
            // Label tops are sums of 36.8, which a double can't hold exactly, so they are compared
            // with a tolerance.
            QVERIFY(qAbs(rc.top() - (3 + where[2] * 36.8)) < 1e-6);
        };
        check(1, first);
        check(rows, last);
        int count = 0;
        for (int p = 0; p < doc.pageCount(); ++p)
            count += doc.findText(p, QStringLiteral("Exmos.Senhores")).size();
        QCOMPARE(count, rows);   // blank positions stay blank
        for (const auto &it : doc.itemsOf(doc.pageCount() - 1))
            if (it.kind == PageItem::Line)
                QCOMPARE(it.rect.right() - it.rect.left(), 104.5 - 2);
    }

    // One description gives heading and value the same place; numbers stand at the right (and
    // any column asked to), texts at the left; side by side the columns are 2 mm apart.
    void columnsPutHeadingAndValueAlike()
    {
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR"), QStringLiteral("TAXA")});
        src->addRow({7, QStringLiteral("Ana"), 12.5, QStringLiteral("23%")});
        QList<Column> cols = {fieldColumn(QStringLiteral("CODIGO"), QStringLiteral("Nº"), 15),
                              fieldColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 50),
                              fieldColumn(QStringLiteral("TAXA"), QStringLiteral("Taxa"), 12, true),
                              textColumn([](const Context &c) { return c.value(QStringLiteral("NOME")).toString() + QStringLiteral("!"); },
                                         QStringLiteral("Grito"), 20)};
        // Nothing asks for this column to stand at the right; the Integer format alone brings
        // that, for its heading as well. TAXA holds text and needs the explicit true.
        cols[0].format = Format::Integer;
        cols[1].bold = true;
        // Each column is followed by its 2 mm gap, the last one too: 15 + 50 + 12 + 20 = 97, plus
        // four gaps, is 105. The starts are 0, 17, 69 and 83.
        QCOMPARE(placeSideBySide(cols), 105.0);
        QCOMPARE(cols[3].x, 83.0);
        // This column is placed by hand at 120 mm. It is added after placeSideBySide(), which sets
        // the positions of the columns it is given.
        cols.append({120, 30, QStringLiteral("Valor"), QStringLiteral("VALOR"), Format::Money});
        Report r;
        r.setSource(src);
        addColumnHeadings(r.pageHeader(12), cols, 6, 5, 8);
        addColumnFields(r.detail(5), cols, 5, 8);
        const Document doc = r.layout();
        const struct {
            const char *heading, *value;
            bool right, bold;
        } expected[] = {{"Nº", "7", true, false}, {"Nome", "Ana", false, true}, {"Taxa", "23%", true, false},
                        {"Grito", "Ana!", false, false}, {"Valor", "12,50", true, false}};
        // Each text must be found exactly once, so "Ana" must not also match "Ana!". Headings are
        // bold in every column, values only where the column asks for it.
        for (const auto &e : expected) {
            const auto h = doc.findText(0, QString::fromUtf8(e.heading));
            const auto v = doc.findText(0, QString::fromUtf8(e.value));
            QCOMPARE(h.size(), 1);
            QCOMPARE(v.size(), 1);
            QCOMPARE(h[0].rect.left(), v[0].rect.left());
            QCOMPARE(h[0].rect.width(), v[0].rect.width());
            QCOMPARE(bool(h[0].align & Qt::AlignRight), e.right);
            QCOMPARE(bool(v[0].align & Qt::AlignRight), e.right);
            QVERIFY(doc.styles[h[0].style].bold);
            QCOMPARE(doc.styles[v[0].style].bold, e.bold);
            QCOMPARE(doc.styles[v[0].style].size, 8.0);
        }
    }

    void emptyReport()
    {
        Report r(QStringLiteral("Cartões"));
        r.setSource(std::make_shared<RowsSource>());
        r.pageHeader(10).label({0, 0, 50, 5}, QStringLiteral("Cabeçalho"));
        r.detail(5).field({0, 0, 50, 5}, QStringLiteral("X"));
        // An empty source still gives one page with its header. The same report is then laid out
        // again with the setting changed, so one run must leave nothing behind for the next.
        QCOMPARE(r.layout().pageCount(), 1);   // prints when empty
        QVERIFY(r.layout().hasText(0, QStringLiteral("Cabeçalho")));
        r.setPrintIfEmpty(false);
        QCOMPARE(r.layout().pageCount(), 0);
        Report none(QStringLiteral("Sem fonte"));   // no source at all: an empty page, no crash
        none.detail(5).field({0, 0, 50, 5}, QStringLiteral("X"));
        QCOMPARE(none.layout().pageCount(), 1);
    }

    void hooksHideChangeAndRepeatPerRun()
    {
        Report r(QStringLiteral("Cartões"));
        r.setSource(RowsSource::fromMaps({{{"NOME", "Ana"}, {"PRINTE", "S"}, {"TIPO", "C"}},
                                          {{"NOME", "Rui"}, {"PRINTE", "N"}, {"TIPO", "F"}},
                                          {{"NOME", "Eva"}, {"PRINTE", "S"}, {"TIPO", "F"}}}));
        int reportStarts = 0;
        r.onBeforeReport([&] { ++reportStarts; });
        Band &d = r.detail(10);
        d.field({0, 0, 50, 5}, QStringLiteral("NOME"));
        d.label({60, 0, 30, 5}, QString()).named(QStringLiteral("tipo"));
        d.label({0, 5, 30, 5}, QStringLiteral("nunca")).named(QStringLiteral("fora"));
        int afterCount = 0;
        // The hook runs for each row before the band is placed. Hiding the band drops the whole
        // row, while setText() and setVisible() reach single elements by name, and a name that
        // doesn't exist is passed over.
        d.onBeforePrint([](Context &c) {
            if (c.value("PRINTE").toString() == QStringLiteral("N"))
                return c.hide();
            c.setText(QStringLiteral("tipo"), c.value("TIPO").toString() == QStringLiteral("C") ? QStringLiteral("Cônjuge") : QStringLiteral("Filho"));
            c.setVisible(QStringLiteral("fora"), false);
            c.setText(QStringLiteral("no such element"), QStringLiteral("ignored"));
        });
        d.onAfterPrint([&](const Context &) { ++afterCount; });
        const Document doc = r.layout();
        QCOMPARE(doc.texts(0), (QStringList{QStringLiteral("Ana"), QStringLiteral("Cônjuge"), QStringLiteral("Eva"), QStringLiteral("Filho")}));
        // Three rows, but Rui's was hidden, and a hidden band doesn't call the after-print hook.
        // The count is checked before the second layout(), which would add to it.
        QCOMPARE(afterCount, 2);
        // The band itself is untouched: the next run starts from the layout again.
        QCOMPARE(d.find(QStringLiteral("tipo"))->text, QString());
        r.layout();
        // The before-report hook runs once for each layout(), not once for each Report.
        QCOMPARE(reportStarts, 2);
        // Hidden rows leave no gap: Eva stands right under Ana.
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Eva")).top() - rectOf(doc, 0, QStringLiteral("Ana")).top(), 10.0);
    }

    void stretchedTextGrowsItsBand()
    {
        Report r(QStringLiteral("Observações"));
        const QString longText = QStringLiteral("Uma observação comprida ").repeated(12);
        r.setSource(RowsSource::fromMaps({{{"OBS", longText}, {"N", 1}}, {{"OBS", "curta"}, {"N", 2}}}));
        Band &d = r.detail(6);
        // wrapped(true) lets the field grow past its declared 5 mm. The text is close to 300
        // characters in a width of 60 mm, so it takes many lines.
        d.field({0, 0, 60, 5}, QStringLiteral("OBS")).wrapped(true);
        // This field lies just below the text in the layout, so it would be printed over unless
        // the growth pushes it down.
        d.field({0, 5, 20, 1}, QStringLiteral("N")).named(QStringLiteral("n"));
        const Document doc = r.layout();
        const QRectF obs = rectOf(doc, 0, longText);
        QVERIFY(obs.height() > 10);
        // The number under it moved down, and the next row starts under the grown band.
        QVERIFY(rectOf(doc, 0, QStringLiteral("1")).top() >= obs.bottom() - 0.01);
        QVERIFY(rectOf(doc, 0, QStringLiteral("curta")).top() >= rectOf(doc, 0, QStringLiteral("1")).bottom() - 0.01);
    }

    // A paragraph with bold pieces: the page carries its plain text and the marked one, grows to
    // show it, and prints it in the PDF; markup-looking text in the data is printed as it is.
    void boldPiecesInsideAParagraph()
    {
        Report r(QStringLiteral("Carta"));
        // repeated(8) applies to the last piece only, so DEFERIDO appears once, followed by a long
        // tail that forces several lines.
        const QString para = QStringLiteral("O seu pedido foi ") + boldPiece(QStringLiteral("DEFERIDO")) +
                             QStringLiteral(" pelo período pedido. ").repeated(8);
        r.setSource(RowsSource::fromMaps({{{"NOME", "<b>Ana</b> & Filhos"}}}));
        Band &d = r.detail(6);
        d.label({0, 0, 60, 5}, para).wrapped(true);
        d.field({0, 6, 60, 5}, QStringLiteral("NOME"));
        const Document doc = r.layout();
        const auto items = doc.findText(0, QStringLiteral("O seu pedido foi DEFERIDO pelo período"), true);
        QCOMPARE(items.size(), 1);
        // The item holds two forms of the paragraph: the plain text, which searches see, and the
        // marked one, which keeps the bold pieces.
        QCOMPARE(items.first().marked, para);
        QVERIFY(items.first().rect.height() > 10);
        const auto name = doc.findText(0, QStringLiteral("<b>Ana</b> & Filhos"));
        QCOMPARE(name.size(), 1);
        // An empty marked form means that the text is drawn literally. Data that merely looks like
        // markup must never reach the marked form, or the tags would vanish from the page.
        QVERIFY(name.first().marked.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("carta.pdf"));
        // A file mask acts when a file is created, so this has to come before exportPdf().
        test::usualFileMask();
        QVERIFY(r.exportPdf(path));
        QCOMPARE(test::filesOthersMayRead(path), QStringList());   // the owner's only
        // pdftotext writes to standard output when given "-". Its line breaks follow the wrapped
        // paragraph, so simplified() turns them into single spaces; otherwise the phrase could be
        // split across lines and missed.
        const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(QStringLiteral("O seu pedido foi DEFERIDO pelo")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<b>Ana</b> & Filhos")));
        // Finding the words doesn't show how they look; the bold face in the PDF's font list shows
        // that the piece was really drawn in bold.
        QVERIFY(run(QStringLiteral("pdffonts"), {path}).contains(QStringLiteral("DejaVuSans-Bold")));
    }

    void childAndBottomAlignedBands()
    {
        Report r(QStringLiteral("Recibo"));
        r.setSource(RowsSource::fromMaps({{{"RECIBO", 7}}}));
        Band &d = r.detail(10);
        d.field({0, 0, 20, 5}, QStringLiteral("RECIBO"), Format::Integer);
        // The child band follows its parent directly: 10 mm of margin plus the 10 mm detail puts
        // it at 20.
        d.child(6).label({0, 0, 50, 5}, QStringLiteral("Exmos. Senhores,"));
        Band &s = r.summary(20);
        s.alignBottom = true;
        s.label({0, 0, 80, 5}, QStringLiteral("Processado por Computador"));
        // The footer is declared after the summary, yet its 9 mm are kept free below it: space is
        // worked out at layout time, not in the order of declaration.
        addStandardFooter(r);
        const Document doc = r.layout();
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Exmos. Senhores,")).top(), 20.0);
        // Bottom of the page less the margin, the footer (9) and the band (20).
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Processado por Computador")).top(), 297.0 - 10 - 9 - 20);
    }

    void copiesSideBySideWithFooterAtTheFootOfTheColumn()
    {
        // Landscape in two columns: each copy's footer at the foot of its column, so the next
        // copy starts at the top of the next column, the third on a new page.
        Report r(QStringLiteral("Emissão Recibos"));
        r.setPaper(QPageSize::A4, QPageLayout::Landscape);
        r.setColumns(2, 10, ColumnOrder::Down);
        r.setSource(RowsSource::fromMaps({{{"VIA", "Original"}, {"L", 1}}, {{"VIA", "Original"}, {"L", 2}},
                                          {{"VIA", "Duplicado"}, {"L", 1}}, {{"VIA", "Triplicado"}, {"L", 1}}}));
        Group &g = r.addGroup(QStringLiteral("VIA"));
        g.header(20).field({0, 0, 60, 6}, QStringLiteral("VIA"));
        r.detail(6).expr({0, 0, 60, 5}, [](const Context &c) { return c.value("VIA").toString() + QStringLiteral(" linha ") + c.value("L").toString(); });
        // The group closes when the next row brings another VIA, but its footer must still read
        // the row that ends the group: "Total Original", although "Duplicado" comes next.
        Band &f = g.footer(15);
        // Pushed to the foot, the footer uses up the rest of the column. That alone sends the next
        // group to a new column or page; newPage isn't set.
        f.alignBottom = true;
        f.expr({0, 0, 60, 5}, [](const Context &c) { return QStringLiteral("Total ") + c.value("VIA").toString(); });
        const Document doc = r.layout();
        QCOMPARE(doc.pageCount(), 2);
        // Landscape leaves 277 mm between the margins. Less the gap of 10 and halved, a column is
        // 133.5 wide, so the second starts at 10 + 133.5 + 10 = 153.5.
        const double colX = 10 + (277.0 - 10) / 2 + 10;
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Original")).topLeft(), QPointF(10, 10));
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Original linha 2")).top(), 10 + 20 + 6.0);
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Total Original")).topLeft(), QPointF(10, 210 - 10 - 15));
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Duplicado")).topLeft(), QPointF(colX, 10));
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Total Duplicado")).topLeft(), QPointF(colX, 210 - 10 - 15));
        QCOMPARE(rectOf(doc, 1, QStringLiteral("Triplicado")).topLeft(), QPointF(10, 10));
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
RZ_TEST_CLASS(tst_report, TstReport)
#include "tst_report.moc"
