#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTest>

#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/columns.h"
#include "platform/core/spool.h"
#include "platform/report/page_view.h"
#include "platform/report/pdf.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "tests/support/locales.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::report;

namespace {

// Members in three categories; VALOR 1.115 each so that the sums need the decimal rounding.
std::shared_ptr<RowsSource> members(int count)
{
    auto src = std::make_shared<RowsSource>();
    src->setFields({QStringLiteral("CATEGORIA"), QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    for (int i = 1; i <= count; ++i) {
        const QString cat = i <= count / 3 ? QStringLiteral("Efectivo") : i <= 2 * count / 3 ? QStringLiteral("Honorário")
                                                                                             : QStringLiteral("Juvenil");
        src->addRow({cat, i, QStringLiteral("Sócio %1").arg(i), 1.115});
    }
    return src;
}

// A listing by category: header, column header, group header/footer with its total, detail, summary.
void declareListing(Report &r, int rows)
{
    r.setSource(members(rows));
    Band &ph = r.pageHeader(10);
    ph.label({0, 0, 190, 6}, QStringLiteral("Listagem de Sócios")).size(12).bold().center();
    Band &ch = r.columnHeader(6);
    ch.label({0, 0, 20, 5}, QStringLiteral("Nº")).bold();
    ch.label({22, 0, 100, 5}, QStringLiteral("Nome")).bold();
    Group &g = r.addGroup(QStringLiteral("CATEGORIA"));
    g.header(7).expr({0, 1, 120, 5}, [](const Context &c) { return QStringLiteral("Categoria: ") + c.value("CATEGORIA").toString(); });
    g.footer(7).expr({0, 1, 120, 5}, [](const Context &c) {
        return QStringLiteral("Total ") + c.value("CATEGORIA").toString() + QStringLiteral(": ") + formatValor(c.sum("TOTCAT"));
    });
    Band &d = r.detail(5);
    d.field({0, 0, 20, 5}, QStringLiteral("CODIGO"), Format::Integer);
    d.field({22, 0, 100, 5}, QStringLiteral("NOME"));
    d.money({150, 0, 40, 5}, QStringLiteral("VALOR"));
    r.addSum(QStringLiteral("TOTCAT"), QStringLiteral("VALOR"), Reset::Group, 0);
    r.addSum(QStringLiteral("TOTAL"), QStringLiteral("VALOR"));
    r.summary(8).expr({0, 2, 120, 5}, [](const Context &c) { return QStringLiteral("Total geral: ") + formatValor(c.sum("TOTAL")); });
    addStandardFooter(r);
}

// Two layouts item for item: where, what, how (empty when alike, else the first difference).
QString differenceOf(const Document &a, const Document &b)
{
    if (a.pageCount() != b.pageCount())
        return QStringLiteral("%1 pages against %2").arg(a.pageCount()).arg(b.pageCount());
    if (a.styles.size() != b.styles.size())
        return QStringLiteral("styles");
    for (int p = 0; p < a.pageCount(); ++p) {
        const QVector<PageItem> x = a.itemsOf(p), y = b.itemsOf(p);
        if (a.pages.at(p).number != b.pages.at(p).number || x.size() != y.size())
            return QStringLiteral("page %1").arg(p + 1);
        for (int i = 0; i < x.size(); ++i) {
            const PageItem &u = x.at(i), &v = y.at(i);
            if (u.kind != v.kind || u.rect != v.rect || u.text != v.text || u.marked != v.marked || u.style != v.style || u.align != v.align ||
                u.wrap != v.wrap || u.image != v.image || u.pen != v.pen || u.color != v.color || u.fill != v.fill)
                return QStringLiteral("page %1 item %2: %3 / %4").arg(p + 1).arg(i).arg(u.text, v.text);
        }
    }
    return {};
}

// A listing by category, each category on pages of its own numbered from 1, "Página n de N".
void declareSections(Report &r, int rows)
{
    declareListing(r, rows);
    r.group(0).newPage = true;
    r.group(0).restartPageNumbers = true;
    r.group(0).reprintHeader = true;
    r.pageHeader(10).expr({150, 0, 40, 5}, [](const Context &c) {
        return QStringLiteral("Página %1 de %2").arg(c.physicalPage()).arg(c.pageCountText());
    }).named(QStringLiteral("of"));
}

QRectF rectOf(const Document &doc, int page, const QString &text)
{
    const auto found = doc.findText(page, text);
    return found.isEmpty() ? QRectF() : found.first().rect;
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TstReport : public QObject {
    Q_OBJECT
private slots:
    // Printed forms are the same whatever the machine's locale (this program also runs under
    // LANG=C.UTF-8 and en_US.UTF-8).
    void initTestCase() { test::verifyMachineLocale(); }
    void init()
    {
        session::reset();
        session::EmpNomSessao = QStringLiteral("Clube Recreativo e Cultural de Velmorad do Norte e Arredores");
        session::TextoRodape = QStringLiteral("Processado por computador");
        i18n::setLanguage(0);
    }

    void fontIsInstalled() { QVERIFY2(reportFontAvailable(), "DejaVu Sans is missing: PDFs would carry no text"); }

    void formats_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("money grouping") << QVariant(1234.5) << int(Format::Money) << QStringLiteral("1.234,50");
        QTest::newRow("money half-up") << QVariant(3 * 1.115) << int(Format::Money) << QStringLiteral("3,35");
        QTest::newRow("negative money") << QVariant(-1234567.891) << int(Format::Money) << QStringLiteral("-1.234.567,89");
        QTest::newRow("money from text") << QVariant(QStringLiteral("10.5")) << int(Format::Money) << QStringLiteral("10,50");
        QTest::newRow("null money") << QVariant(QMetaType(QMetaType::Double)) << int(Format::Money) << QString();
        QTest::newRow("date") << QVariant(QDate(2026, 12, 14)) << int(Format::Date) << QStringLiteral("14/12/2026");
        QTest::newRow("date from SQLite text") << QVariant(QStringLiteral("2026-01-05")) << int(Format::Date) << QStringLiteral("05/01/2026");
        QTest::newRow("date text with spaces") << QVariant(QStringLiteral(" 2026-01-05 ")) << int(Format::Date) << QStringLiteral("05/01/2026");
        QTest::newRow("impossible date text kept") << QVariant(QStringLiteral("2026-02-30")) << int(Format::Date) << QStringLiteral("2026-02-30");
        QTest::newRow("date text as date-time") << QVariant(QStringLiteral("2026-01-05")) << int(Format::DateTime) << QStringLiteral("05/01/2026 00:00");
        QTest::newRow("moment text as date") << QVariant(QStringLiteral("2026-01-05T10:20:00")) << int(Format::Date) << QStringLiteral("05/01/2026");
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2026, 1, 5), QTime(9, 7))) << int(Format::DateTime) << QStringLiteral("05/01/2026 09:07");
        QTest::newRow("null date") << QVariant(QMetaType(QMetaType::QDate)) << int(Format::Date) << QString();
        QTest::newRow("integer from double") << QVariant(42.0) << int(Format::Integer) << QStringLiteral("42");
        QTest::newRow("number as text") << QVariant(1234.5) << int(Format::Text) << QStringLiteral("1234,5");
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
        declareListing(r, 150);
        r.setPrintMoment(QDateTime(QDate(2026, 12, 14), QTime(10, 31)));
        const Document doc = r.layout();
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
        QCOMPARE(doc.pagesWith(QStringLiteral("Total geral: 167,25")), QVector<int>{doc.pageCount() - 1});
        // The footer of a group comes before the header of the next.
        const int p = doc.pagesWith(QStringLiteral("Categoria: Juvenil")).first();
        if (doc.hasText(p, QStringLiteral("Total Honorário: 55,75")))
            QVERIFY(rectOf(doc, p, QStringLiteral("Total Honorário: 55,75")).top() < rectOf(doc, p, QStringLiteral("Categoria: Juvenil")).top());
    }

    void newPagePerGroupRestartsNumbers()
    {
        Report r(QStringLiteral("Fichas"));
        declareListing(r, 30);
        Group &g = r.group(0);
        g.newPage = true;
        g.restartPageNumbers = true;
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
        const QVector<int> starts = doc.pagesWith(QStringLiteral("Categoria: Honorário"));
        QVERIFY(!starts.isEmpty());
        QCOMPARE(doc.pages[starts.first()].number, 1);
        QCOMPARE(doc.pages[starts.first() - 1].number, starts.first());   // pages of the first group: 1, 2, ...
        QVERIFY(doc.hasText(starts.first() - 1, QStringLiteral("Categoria: Efectivo")));   // header shown again
        QVERIFY(!doc.hasText(starts.first(), QStringLiteral("Categoria: Efectivo")));
    }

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
        QCOMPARE(doc.pagesWith(QStringLiteral("25")), QVector<int>{0});

        Report loose(QStringLiteral("x"));
        build(loose);
        loose.group(0).keepWithNext = false;
        doc = loose.layout();
        QCOMPARE(doc.pagesWith(QStringLiteral("Grupo B")), QVector<int>{0});
        QCOMPARE(doc.pagesWith(QStringLiteral("26")), QVector<int>{1});
    }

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
        SubDetail &sd = r.addSubDetail([lines](const Row &m) {
            QVector<QVariantMap> mine;
            for (const auto &l : lines)
                if (l.value("RECIBO") == m.value("RECIBO"))
                    mine << l;
            return RowsSource::fromMaps(mine);
        });
        sd.header(5).label({0, 0, 50, 5}, QStringLiteral("DOCUMENTO"));
        sd.detail(5).expr({0, 0, 100, 5}, [](const Context &c) {
            return QStringLiteral("Doc %1 de %2").arg(c.value("DOCNRO").toInt()).arg(c.master().value("CLIENTE").toString());
        });
        sd.detail(5).field({100, 0, 30, 5}, QStringLiteral("RECIBO"), Format::Integer).fromMaster();
        sd.addSum(QStringLiteral("LINHAS"), QStringLiteral("VALPAG"));
        sd.footer(5).money({0, 0, 50, 5}, [](const Context &c) { return c.sum("LINHAS"); });
        const Document doc = r.layout();
        QCOMPARE(doc.pageCount(), 1);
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
        r.addSum(QStringLiteral("PAGINA"), QStringLiteral("VALOR"), Reset::Page);
        Band &ph = r.pageHeader(8);
        ph.expr({0, 0, 100, 5}, [](const Context &c) { return QStringLiteral("Transporte %1").arg(formatValor(c.sum("CORRIDO"))); })
            .named(QStringLiteral("transporte"));
        ph.onBeforePrint([](Context &c) { c.setVisible(QStringLiteral("transporte"), c.physicalPage() > 1); });
        Band &d = r.detail(6);
        d.field({0, 0, 20, 5}, QStringLiteral("DOC"), Format::Integer).named(QStringLiteral("doc"));
        Band &pf = r.pageFooter(8);
        pf.expr({0, 0, 100, 5}, [](const Context &c) {
            return QStringLiteral("A Transportar ... %1 (página %2)").arg(formatValor(c.sum("CORRIDO")), formatValor(c.sum("PAGINA")));
        });
        const Document doc = r.layout();
        QVERIFY(doc.pageCount() >= 3);
        int printed = 0;
        for (int p = 0; p < doc.pageCount(); ++p) {
            int onPage = 0;
            for (const auto &it : doc.itemsOf(p))
                if (it.kind == PageItem::Text && it.rect.height() == 5 && it.rect.width() == 20)
                    ++onPage;
            printed += onPage;
            const QString soFar = formatValor(roundDecimals(printed * 1.115, 2));
            QVERIFY2(doc.hasText(p, QStringLiteral("A Transportar ... %1 (página %2)").arg(soFar, formatValor(roundDecimals(onPage * 1.115, 2)))),
                     qPrintable(doc.texts(p).join('|')));
            if (p + 1 < doc.pageCount())
                QVERIFY(doc.hasText(p + 1, QStringLiteral("Transporte ") + soFar));
        }
        QCOMPARE(printed, 120);
        QVERIFY(!doc.hasText(0, QStringLiteral("Transporte 0,00")));
        QVERIFY(doc.hasText(doc.pageCount() - 1, QStringLiteral("A Transportar ... 133,80"), true));
    }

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
        QTest::newRow("position 20: first sheet blank") << 2 << 20 << int(ColumnOrder::Down) << 2 << QList<int>{1, 0, 3} << QList<int>{1, 0, 4};
        QTest::newRow("seventeen labels") << 17 << 1 << int(ColumnOrder::Down) << 2 << QList<int>{0, 0, 0} << QList<int>{1, 0, 0};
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
        r.setMargins(0, 0, 0, 0);
        r.setColumns(2, 1, ColumnOrder(order));
        r.setStartPosition(start);
        QCOMPARE(r.columnWidth(), 104.5);
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("CODIGO")});
        for (int i = 1; i <= rows; ++i)
            src->addRow({i});
        r.setSource(src);
        Band &d = r.detail(36.8);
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
        cols[0].format = Format::Integer;
        cols[1].bold = true;
        QCOMPARE(placeSideBySide(cols), 105.0);
        QCOMPARE(cols[3].x, 83.0);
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
        QCOMPARE(afterCount, 2);
        // The band itself is untouched: the next run starts from the layout again.
        QCOMPARE(d.find(QStringLiteral("tipo"))->text, QString());
        r.layout();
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
        d.field({0, 0, 60, 5}, QStringLiteral("OBS")).wrapped(true);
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
        const QString para = QStringLiteral("O seu pedido foi ") + boldPiece(QStringLiteral("DEFERIDO")) +
                             QStringLiteral(" pelo período pedido. ").repeated(8);
        r.setSource(RowsSource::fromMaps({{{"NOME", "<b>Ana</b> & Filhos"}}}));
        Band &d = r.detail(6);
        d.label({0, 0, 60, 5}, para).wrapped(true);
        d.field({0, 6, 60, 5}, QStringLiteral("NOME"));
        const Document doc = r.layout();
        const auto items = doc.findText(0, QStringLiteral("O seu pedido foi DEFERIDO pelo período"), true);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().marked, para);
        QVERIFY(items.first().rect.height() > 10);
        const auto name = doc.findText(0, QStringLiteral("<b>Ana</b> & Filhos"));
        QCOMPARE(name.size(), 1);
        QVERIFY(name.first().marked.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("carta.pdf"));
        test::usualFileMask();
        QVERIFY(r.exportPdf(path));
        QCOMPARE(test::filesOthersMayRead(path), QStringList());   // the owner's only
        const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).simplified();
        QVERIFY2(text.contains(QStringLiteral("O seu pedido foi DEFERIDO pelo")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("<b>Ana</b> & Filhos")));
        QVERIFY(run(QStringLiteral("pdffonts"), {path}).contains(QStringLiteral("DejaVuSans-Bold")));
    }

    void childAndBottomAlignedBands()
    {
        Report r(QStringLiteral("Recibo"));
        r.setSource(RowsSource::fromMaps({{{"RECIBO", 7}}}));
        Band &d = r.detail(10);
        d.field({0, 0, 20, 5}, QStringLiteral("RECIBO"), Format::Integer);
        d.child(6).label({0, 0, 50, 5}, QStringLiteral("Exmos. Senhores,"));
        Band &s = r.summary(20);
        s.alignBottom = true;
        s.label({0, 0, 80, 5}, QStringLiteral("Processado por Computador"));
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
        Band &f = g.footer(15);
        f.alignBottom = true;
        f.expr({0, 0, 60, 5}, [](const Context &c) { return QStringLiteral("Total ") + c.value("VIA").toString(); });
        const Document doc = r.layout();
        QCOMPARE(doc.pageCount(), 2);
        const double colX = 10 + (277.0 - 10) / 2 + 10;
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Original")).topLeft(), QPointF(10, 10));
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Original linha 2")).top(), 10 + 20 + 6.0);
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Total Original")).topLeft(), QPointF(10, 210 - 10 - 15));
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Duplicado")).topLeft(), QPointF(colX, 10));
        QCOMPARE(rectOf(doc, 0, QStringLiteral("Total Duplicado")).topLeft(), QPointF(colX, 210 - 10 - 15));
        QCOMPARE(rectOf(doc, 1, QStringLiteral("Triplicado")).topLeft(), QPointF(10, 10));
    }

    void pdfCarriesTextOnA4()
    {
        QTemporaryDir dir;
        Report r(QStringLiteral("Listagem de Sócios"));
        declareListing(r, 150);
        const QString path = dir.filePath(QStringLiteral("socios.pdf"));
        QString error;
        QVERIFY2(r.exportPdf(path, &error), qPrintable(error));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.contains(QStringLiteral("Listagem de Sócios")));
        QVERIFY(text.contains(QStringLiteral("Categoria: Honorário")));
        QVERIFY(text.contains(QStringLiteral("Total geral: 167,25")));
        QVERIFY(text.contains(QStringLiteral("Empresa : Clube Recreativo e Cultural de Velmorad")));
        QVERIFY(text.contains(QStringLiteral("Página : 3")));
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        QVERIFY(info.simplified().contains(QStringLiteral("Title: Listagem de Sócios")));
        QVERIFY(info.simplified().contains(QStringLiteral("Pages: %1").arg(r.layout().pageCount())));
        QVERIFY(run(QStringLiteral("pdffonts"), {path}).contains(QStringLiteral("DejaVuSans")));

        Report land(QStringLiteral("Diário"));
        land.setPaper(QPageSize::Letter, QPageLayout::Landscape);
        land.pageHeader(10).label({0, 0, 100, 5}, QStringLiteral("Diário de Recebimentos"));
        QCOMPARE(land.contentWidth(), 279.4 - 20);
        QVERIFY(land.exportPdf(path));
        QVERIFY(run(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("792 x 612 pts")));
    }

    void pdfFailureIsReportedAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        Report r(QStringLiteral("Listagem"));
        r.pageHeader(10).label({0, 0, 100, 5}, QStringLiteral("X"));
        QString error;
        QVERIFY(!r.exportPdf(dir.filePath(QStringLiteral("no/such/folder/x.pdf")), &error));
        QVERIFY(error.startsWith(QStringLiteral("Não foi possível gravar o ficheiro PDF")));
        QVERIFY(!r.exportPdf(dir.path(), &error));   // a folder, not a file
        i18n::setLanguage(1);
        QVERIFY(!r.exportPdf(QString(), &error));
        QVERIFY2(error.startsWith(QStringLiteral("Could not")), qPrintable(error));
        i18n::setLanguage(0);

        const QString kept = dir.filePath(QStringLiteral("kept.pdf"));
        QFile f(kept);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const bool wrote = r.exportPdf(kept, &error);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!wrote) {   // (root may write anyway)
            QFile again(kept);
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), QByteArray("old"));
        }
    }

    void printerGetsThePagesOfItsRange()
    {
        QTemporaryDir dir;
        Report r(QStringLiteral("Listagem de Sócios"));
        declareListing(r, 150);
        const Document doc = r.layout();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("impresso.pdf")));
        printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF()));
        printer.setFullPage(true);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        test::usualFileMask();
        QVERIFY(printOn(doc, printer));
        QCOMPARE(test::filesOthersMayRead(printer.outputFileName()), QStringList());   // the owner's only
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printer.outputFileName(), QStringLiteral("-")});
        QVERIFY(!text.contains(QStringLiteral("Página : 1")));
        QVERIFY(text.contains(QStringLiteral("Página : 2")) && text.contains(QStringLiteral("Página : 3")));
        QVERIFY(run(QStringLiteral("pdfinfo"), {printer.outputFileName()}).simplified().contains(QStringLiteral("Pages: 2")));
    }

    // Pages the spool cannot give back stop a PDF and a print with the message why: no file,
    // no job, never a blank page delivered as if it were the page laid out.
    void unreadableSpoolStopsThePrint()
    {
        QTemporaryDir dir;
        Report r(QStringLiteral("Listagem de Sócios"));
        declareListing(r, 150);
        const Document doc = r.layout();
        QVERIFY(doc.pageCount() > 2 && doc.pages.at(1).isPacked());
        const QString path = dir.filePath(QStringLiteral("socios.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("impresso.pdf")));
        printer.setPageLayout(QPageLayout(doc.pageSize, doc.orientation, QMarginsF()));
        printer.setFullPage(true);
        Spool::failReadsForTesting(true);
        QString error, why;
        const bool wrote = writePdf(doc, path, &error);
        const bool printed = printOn(doc, printer, &why);
        bool read = true;
        const bool noItems = doc.itemsOf(1, &read).isEmpty();
        Spool::failReadsForTesting(false);
        QVERIFY(!wrote);
        QCOMPARE(error, Spool::readFailedMessage());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!printed);
        QCOMPARE(why, Spool::readFailedMessage());
        QVERIFY(noItems && !read);
        // Readable again, the same pages print whole.
        read = true;
        QVERIFY(!doc.itemsOf(1, &read).isEmpty() && read);
        QVERIFY2(writePdf(doc, path, &error), qPrintable(error));
        QVERIFY(run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).contains(QStringLiteral("Página : 2")));
    }

    // The layout reports its rows as it goes and stops when asked: nothing laid out comes back.
    void layoutReportsProgressAndStops()
    {
        Report r(QStringLiteral("Listagem"));
        declareListing(r, 1000);
        QList<QPair<int, int>> steps;
        r.setProgress([&steps](int done, int total) { steps.append({done, total}); });
        const Document whole = r.layout();
        QVERIFY(steps.size() > 2);
        QCOMPARE(steps.first(), qMakePair(0, 1000));
        for (int i = 1; i < steps.size(); ++i) {
            QVERIFY(steps.at(i).first > steps.at(i - 1).first);
            QCOMPARE(steps.at(i).second, 1000);
        }
        steps.clear();
        r.setProgress([&steps](int done, int total) { steps.append({done, total}); }, [&steps] { return steps.size() >= 3; });
        QVERIFY_THROWS_EXCEPTION(Report::Stopped, r.layout());
        QVERIFY(steps.last().first < 1000);
        // Set no more, the next layout is whole again.
        r.setProgress({});
        QCOMPARE(r.layout().pageCount(), whole.pageCount());
    }

    // A packed page reads back every item as it was: marked texts, Latin-1 pages and others,
    // lines and boxes; a page with a text too long for a record stays as it is.
    void packedPagesReadBackTheirItems()
    {
        Document d;
        auto text = [](const QRectF &r, const QString &t, int style = 0) {
            PageItem it;
            it.rect = r;
            it.text = t;
            it.style = style;
            it.align = Qt::AlignRight;
            return it;
        };
        PageItem marked = text({10, 20, 90, 30}, QStringLiteral("Recebemos de Ana a quantia"));
        marked.marked = QStringLiteral("Recebemos de ") + boldPiece(QStringLiteral("Ana")) + QStringLiteral(" a quantia");
        marked.wrap = true;
        PageItem line;
        line.kind = PageItem::Line;
        line.rect = QRectF(QPointF(10, 50.25), QPointF(200, 50.25));
        line.pen = 0.3;
        line.color = Qt::red;
        PageItem box;
        box.kind = PageItem::Rect;
        box.rect = {5, 5, 20, 10};
        box.fill = QColor(200, 200, 200);
        d.pages = {Page{{text({10, 10, 30, 5}, QStringLiteral("Sócio nº 1")), marked, line, box, text({10, 10, 30, 5}, QStringLiteral("1.234,50"), 1)}, 1},
                   Page{{text({10, 10, 30, 5}, QStringLiteral("Ωmega €")), text({40, 10.1, 30, 5}, QString()), marked}, 2},
                   Page{{text({10, 10, 30, 5}, QString(70000, QLatin1Char('x')))}, 3}};
        const Document plain = d;
        for (int p = 0; p < 3; ++p)
            d.pack(p);
        QVERIFY(d.pages.at(0).isPacked() && d.pages.at(0).latin1);
        QVERIFY(d.pages.at(1).isPacked() && !d.pages.at(1).latin1);
        QVERIFY(!d.pages.at(2).isPacked());
        QVERIFY2(differenceOf(d, plain).isEmpty(), qPrintable(differenceOf(d, plain)));
        QCOMPARE(d.itemsOf(0).at(1).marked, marked.marked);
        QCOMPARE(d.texts(1), plain.texts(1));
    }

    // Laid out in steps of any size, the pages are those of one layout: page numbers restarted
    // per group, headers shown again, "of N" filled in at the end.
    void layoutInStepsGivesTheSamePages_data()
    {
        QTest::addColumn<bool>("sections");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("stepRows");
        QTest::newRow("listing, a row a step") << false << 700 << 1;
        QTest::newRow("listing, 7 rows a step") << false << 700 << 7;
        QTest::newRow("sections, 13 rows a step") << true << 700 << 13;
        QTest::newRow("sections, all at once") << true << 700 << 1000000;
        QTest::newRow("no rows") << true << 0 << 5;
    }
    void layoutInStepsGivesTheSamePages()
    {
        QFETCH(bool, sections);
        QFETCH(int, rows);
        QFETCH(int, stepRows);
        Report r(QStringLiteral("Listagem"));
        sections ? declareSections(r, rows) : declareListing(r, rows);
        r.setPrintMoment(QDateTime(QDate(2026, 12, 14), QTime(10, 31)));
        const Document whole = r.layout();
        LayoutRun run(r);
        int steps = 0, ready = 0;
        while (!run.step(stepRows)) {
            ++steps;
            QVERIFY(run.pagesReady() >= ready);   // pages only come, never go
            ready = run.pagesReady();
            QVERIFY(ready <= run.document().pageCount());
        }
        QVERIFY(run.finished());
        QCOMPARE(run.rowsDone(), rows);
        QCOMPARE(run.pagesReady(), whole.pageCount());
        const Document stepped = run.take();
        QVERIFY2(differenceOf(stepped, whole).isEmpty(), qPrintable(differenceOf(stepped, whole)));
        if (sections && rows > 0)
            QVERIFY(stepped.hasText(0, QStringLiteral("Página 1 de %1").arg(whole.pageCount())));
        QVERIFY(stepRows > rows || steps > 0);
    }

    // The preview of a report shows its first page while the rest are still being laid out,
    // under its gauge; the pages keep coming while the user reads; "Parar" ends the layout and
    // leaves the pages laid out to be read, with printing off.
    void previewShowsTheFirstPageWhileLayingOut()
    {
        test::ScriptedMessages msgs;
        Report r(QStringLiteral("Listagem"));
        declareSections(r, 30000);
        // Rows that take their time (a few seconds in all), whatever the machine.
        r.detail(5).onBeforePrint([](Context &) { QThread::usleep(100); });
        PreviewDialog dlg(r);
        QVERIFY(dlg.start());
        QVERIFY(dlg.layingOut());
        QVERIFY(dlg.view()->pageCount() >= 1);
        QVERIFY(dlg.document().pageCount() < 50);   // a first page, not the report's hundreds
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTRY_VERIFY(dlg.view()->pagesRendered() >= 1);   // page 1 painted
        QVERIFY(dlg.layingOut());
        QVERIFY(dlg.view()->isVisible());
        auto *gauge = dlg.findChild<QWidget *>(QStringLiteral("PreviewGauge"));
        QVERIFY(gauge && gauge->isVisible());
        // Its "of N" waits for the last page.
        QVERIFY(dlg.document().hasText(0, QStringLiteral("Página 1 de "), true));
        QVERIFY(!dlg.document().hasText(0, QStringLiteral("Página 1 de ...")));
        const int first = dlg.view()->pageCount();
        QTRY_VERIFY(dlg.view()->pageCount() > first);   // more pages come while it shows
        QTest::keyClick(&dlg, Qt::Key_PageDown);
        QCOMPARE(dlg.currentPage(), 2);

        // "Parar": no more pages; those laid out stay; printing is off.
        auto *stop = gauge->findChild<QPushButton *>();
        QVERIFY(stop);
        QCOMPARE(stop->text(), QStringLiteral("Parar"));
        QTest::mouseClick(stop, Qt::LeftButton);
        QVERIFY(dlg.stopped());
        QVERIFY(!dlg.layingOut());
        QVERIFY(!gauge->isVisible());
        const int shown = dlg.view()->pageCount();
        const int laid = dlg.document().pageCount();
        QTest::qWait(200);
        QCOMPARE(dlg.view()->pageCount(), shown);
        QCOMPARE(dlg.document().pageCount(), laid);
        QVERIFY(laid - shown <= 1);   // the page being filled is not shown
        QTemporaryDir dir;
        QVERIFY(!dlg.exportTo(dir.filePath(QStringLiteral("p.pdf"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("p.pdf"))));
        for (QAction *a : dlg.findChildren<QAction *>())
            if (a->text() == QStringLiteral("Imprimir") || a->text() == QStringLiteral("Exportar PDF"))
                QVERIFY(!a->isEnabled());
        QVERIFY(msgs.script.shown.isEmpty());
        dlg.reject();

        // Closed while laying out: the layout ends with it.
        PreviewDialog closed(r);
        closed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&closed));
        QVERIFY(closed.layingOut());
        closed.reject();
        const int atClose = closed.document().pageCount();
        QTest::qWait(200);
        QCOMPARE(closed.document().pageCount(), atClose);
    }

    // The pages the preview prints and writes are those of Report::layout and Report::exportPdf,
    // whether it had laid them all out (the run to its end) or not yet ("Exportar PDF" at once).
    void previewPrintsTheSamePages()
    {
        Report r(QStringLiteral("Listagem"));
        declareSections(r, 3000);
        r.setPrintMoment(QDateTime(QDate(2026, 12, 14), QTime(10, 31)));
        const Document whole = r.layout();
        QTemporaryDir dir;
        const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
        QVERIFY(r.exportPdf(plain));
        const QString plainText = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plain, QStringLiteral("-")});
        QVERIFY(plainText.contains(QStringLiteral("Página 1 de %1").arg(whole.pageCount())));

        PreviewDialog ran(r);
        QSignalSpy laidOut(&ran, &PreviewDialog::laidOut);
        ran.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ran));
        QTRY_COMPARE_WITH_TIMEOUT(laidOut.size(), 1, 30000);
        QVERIFY(!ran.layingOut() && !ran.stopped());
        QCOMPARE(ran.view()->pageCount(), whole.pageCount());
        QVERIFY2(differenceOf(ran.document(), whole).isEmpty(), qPrintable(differenceOf(ran.document(), whole)));
        const QString fromRun = dir.filePath(QStringLiteral("run.pdf"));
        QVERIFY(ran.exportTo(fromRun));
        QCOMPARE(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fromRun, QStringLiteral("-")}), plainText);

        PreviewDialog early(r);
        QVERIFY(early.start());
        QVERIFY(early.layingOut());
        QSignalSpy delivered(&early, &PreviewDialog::delivered);
        const QString fromEarly = dir.filePath(QStringLiteral("early.pdf"));
        QVERIFY(early.exportTo(fromEarly));   // the rest laid out first
        QCOMPARE(delivered.size(), 1);
        QVERIFY(!early.layingOut());
        QVERIFY2(differenceOf(early.document(), whole).isEmpty(), qPrintable(differenceOf(early.document(), whole)));
        QCOMPARE(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fromEarly, QStringLiteral("-")}), plainText);
    }

    void previewShowsTheReport()
    {
        test::ScriptedMessages msgs;
        Report r(QStringLiteral("Tabela de Orgãos Sociais"));
        declareListing(r, 150);
        PreviewDialog dlg(r.layout());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Tabela de Orgãos Sociais"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QTRY_COMPARE(dlg.view()->pageCount(), dlg.document().pageCount());
        QTemporaryDir dir;
        QVERIFY(dlg.exportTo(dir.filePath(QStringLiteral("p.pdf"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("p.pdf"))));
        QVERIFY(msgs.script.shown.isEmpty());
        QVERIFY(!dlg.exportTo(dir.filePath(QStringLiteral("none/p.pdf"))));
        QCOMPARE(msgs.script.shown.size(), 1);
        QVERIFY(msgs.script.last().startsWith(QStringLiteral("Não foi possível gravar o ficheiro PDF")));

        // It opens at the top of the first page; the last and the first page open at their tops too.
        auto pageTop = [&dlg](int page) { return dlg.view()->pageRect(page).top(); };
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QVERIFY(dlg.document().pageCount() > 2);
        QTRY_COMPARE(pageTop(1), 0);
        QCOMPARE(dlg.currentPage(), 1);
        QTest::keyClick(&dlg, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(dlg.currentPage(), dlg.document().pageCount());
        QCOMPARE(pageTop(dlg.document().pageCount()), 0);
        QTest::keyClick(&dlg, Qt::Key_PageUp);
        QCOMPARE(dlg.currentPage(), dlg.document().pageCount() - 1);
        QCOMPARE(pageTop(dlg.document().pageCount() - 1), 0);
        QTest::keyClick(&dlg, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(dlg.currentPage(), 1);
        QCOMPARE(pageTop(1), 0);

        // "Exportar PDF" from the keyboard: its key, shown in its tooltip, asks for the file.
        QAction *pdf = nullptr;
        for (QAction *a : dlg.findChildren<QAction *>())
            if (a->text() == QStringLiteral("Exportar PDF"))
                pdf = a;
        QVERIFY(pdf && !pdf->shortcut().isEmpty());
        QVERIFY(pdf->toolTip().contains(pdf->shortcut().toString(QKeySequence::NativeText)));
        const QString typed = dir.filePath(QStringLiteral("teclado"));
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!files || !files->isVisible())
                return;
            answer.stop();
            files->selectFile(typed);
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QTest::keyClick(name ? static_cast<QWidget *>(name) : files, Qt::Key_Return);
        });
        answer.start();
        QTest::keySequence(&dlg, pdf->shortcut());
        answer.stop();
        QVERIFY(QFile::exists(typed + QStringLiteral(".pdf")));

        // The preview and the footer speak the session language.
        i18n::setLanguage(2);
        PreviewDialog es(r.layout());
        QStringList actions;
        for (QAction *a : es.findChildren<QAction *>())
            actions << a->text();
        QVERIFY2(actions.contains(QStringLiteral("Imprimir")) && actions.contains(QStringLiteral("Cerrar")), qPrintable(actions.join('|')));
        QVERIFY(es.document().hasText(0, QStringLiteral("Compañía : Clube Recreativo e Cultural de Velmorad")));
        i18n::setLanguage(0);
    }
};

QTEST_MAIN(TstReport)
#include "tst_report.moc"
