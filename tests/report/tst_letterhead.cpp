/*
 * Checks how the eight text lines, the logo and the company record reach a letterhead and, through
 * it, the laid-out page. Before each case init() writes the same rows into FACTURAOBS and
 * EMPRESAS, so a case may change them freely; Letterhead::refresh() or a report's layout then
 * reads them, and the results are compared with what fixture() holds. The letterhead source is set
 * for the whole program, so the case that replaces it has to put shell::readLetterhead back. The
 * case that drops FACTURAOBS must stay last, because init() writes to that table.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/letterhead.h"
#include "platform/report/report.h"
#include "shell/rules/letterhead_texts.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::report;

namespace {

// One letterhead line as its columns store it. The size is a QVariant so that a NULL size can be
// told from a size of 0; both occur in the fixture.
struct LineRow {
    QString des, font;
    QVariant size;
    QString cor, b, s;
};

// FACTURAOBS row 1 with the eight lines given.
void writeTexts(const QList<LineRow> &lines)
{
    // Clearing the table first lets a case call this again with changed rows without leaving two
    // rows for CODIGO 1.
    db::exec(db::club(), QStringLiteral("DELETE FROM FACTURAOBS"));
    QStringList cols{QStringLiteral("CODIGO")}, params{QStringLiteral(":CODIGO")};
    db::Params p{{QStringLiteral(":CODIGO"), 1}};
    for (int n = 1; n <= 8; ++n) {
        // A list shorter than eight is allowed: value() gives an empty LineRow past its end, which
        // writes null texts and no size.
        const LineRow l = lines.value(n - 1);
        const QString i = QString::number(n);
        const std::pair<QString, QVariant> vals[] = {{QStringLiteral("LOGODES") + i, l.des},
                                                     {QStringLiteral("LOGOFONT") + i, l.font},
                                                     {QStringLiteral("LOGOTAM") + i, l.size},
                                                     {QStringLiteral("LOGOCOR") + i, l.cor},
                                                     {QStringLiteral("LOGOB0") + i, l.b},
                                                     {QStringLiteral("LOGOS0") + i, l.s}};
        // Columns, placeholders and values grow together, one of each per turn, so they match in
        // the INSERT: CODIGO and 8 times 6 columns, 49 in all.
        for (const auto &[c, v] : vals) {
            cols << c;
            params << QLatin1Char(':') + c;
            p.push_back({QLatin1Char(':') + c, v});
        }
    }
    db::exec(db::club(), QStringLiteral("INSERT INTO FACTURAOBS (%1) VALUES (%2)").arg(cols.join(','), params.join(',')), p);
}

// Leaves a single company whose logo is at `logo`. The 120 in LOGOCOMPRIM is read back as the
// logo's width and the 60 in LOGOLARGURA as its height. The address columns stay unset until a
// case fills them.
void writeCompany(const QString &logo)
{
    db::exec(db::general(), QStringLiteral("DELETE FROM EMPRESAS"));
    db::exec(db::general(),
             QStringLiteral("INSERT INTO EMPRESAS (EMPNRO, NOME, PATHFOTOSLOGO, LOGOCOMPRIM, LOGOLARGURA) VALUES (1, :N, :P, 120, 60)"),
             {{QStringLiteral(":N"), QStringLiteral("Clube de Velmorad")}, {QStringLiteral(":P"), logo}});
}

const QColor black(0, 0, 0);

} // namespace

class TstLetterhead : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Holds the logo and the target of the PDF export; the directory is removed together with this
    // object.
    QTemporaryDir dir;
    QString logo;

    // The letter-form fixture of the cases above, line by line.
    QList<LineRow> fixture() const
    {
        return {
            {QStringLiteral("Clube de Velmorad"), QStringLiteral("DejaVu Serif"), 16, QStringLiteral("Azul Escuro"), QStringLiteral("N"), QStringLiteral("S")},
            {QStringLiteral("Rua Direita, 10"), QStringLiteral("DejaVu Sans"), 10, QStringLiteral("Preto"), QStringLiteral("S"), QStringLiteral("N")},
            {QStringLiteral("4700-001 Braga"), QString(), 9, QStringLiteral("Verde Limão"), QStringLiteral("S"), QStringLiteral("S")},
            {QStringLiteral("NIF 500000000"), QString(), 9, QStringLiteral("verde limão"), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("Tel. 253000000"), QString(), 0, QStringLiteral("Castanho   "), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("geral@velmorad.pt"), QString(), QVariant(), QString(), QStringLiteral("X"), QString()},
            {QString(), QString(), 8, QStringLiteral("Laranja"), QStringLiteral("N"), QStringLiteral("N")},
            {QStringLiteral("www.velmorad.pt"), QString(), 8, QStringLiteral("Bordeaux"), QStringLiteral("S"), QStringLiteral("N")},
        };
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        logo = dir.filePath(QStringLiteral("logo.png"));
        // Twice as wide as high; the sizes expected of the logo on the page rest on this
        // proportion.
        QImage img(240, 120, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        QVERIFY(img.save(logo));
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // refresh() stores the logo's path in the session, so without the reset one case would see
        // the path left by another.
        session::reset();
        writeTexts(fixture());
        writeCompany(logo);
    }

    void readCorNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        const QColor grey(1, 2, 3);   // the colour the label had
        QTest::newRow("Amarelo") << "Amarelo" << QColor(255, 255, 0);
        QTest::newRow("Vermelho") << "Vermelho" << QColor(255, 0, 0);
        QTest::newRow("Azul") << "Azul" << QColor(0, 0, 255);
        QTest::newRow("Bordeaux") << "Bordeaux" << QColor(128, 0, 0);
        QTest::newRow("Azul Escuro") << "Azul Escuro" << QColor(0, 0, 128);
        QTest::newRow("Verde Limão") << QStringLiteral("Verde Limão") << QColor(0, 255, 0);
        QTest::newRow("Verde") << "Verde" << QColor(0, 128, 0);
        QTest::newRow("Teal") << "Teal" << QColor(0, 128, 128);
        QTest::newRow("Cinza Escuro") << "Cinza Escuro" << QColor(128, 128, 128);
        QTest::newRow("Cinza Claro") << "Cinza Claro" << QColor(192, 192, 192);
        QTest::newRow("Laranja") << "Laranja" << QColor(255, 128, 0);
        QTest::newRow("Verde Azeitona") << "Verde Azeitona" << QColor(128, 128, 0);
        QTest::newRow("Castanho") << "Castanho" << QColor(128, 64, 0);
        QTest::newRow("Fuchsia") << "Fuchsia" << QColor(255, 0, 255);
        QTest::newRow("Preto") << "Preto" << QColor(0, 0, 0);
        QTest::newRow("Branco") << "Branco" << QColor(255, 255, 255);
        QTest::newRow("trailing blanks") << "Azul   " << QColor(0, 0, 255);
        // Blanks at the end are forgiven, but letter case, accents and blanks in front are not:
        // this row and the three after it expect the colour to stay as it was.
        QTest::newRow("lower case") << QStringLiteral("verde limão") << grey;
        QTest::newRow("without accent") << "Verde Limao" << grey;
        QTest::newRow("leading blank") << " Azul" << grey;
        QTest::newRow("empty") << "" << grey;
    }
    void readCorNames()
    {
        QFETCH(QString, name);
        QFETCH(QColor, expected);
        QColor c(1, 2, 3);
        // One column serves both checks: a row that expects the starting colour (1, 2, 3) also
        // expects false, any other row true. "Azul" gives true and blue, while " Azul" gives false
        // and leaves `c` alone. This works as long as no known name stands for (1, 2, 3).
        QCOMPARE(ReadCor(name, c), expected != QColor(1, 2, 3));
        QCOMPARE(c, expected);
    }

    void linesFollowTheirOwnFlags_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QList<int>>("bold");     // lines 1..8
        QTest::addColumn<QList<int>>("italic");
        QTest::newRow("letters: bold and italic") << int(LetterheadRule::Full) << QList<int>{0, 1, 1, 0, 0, 0, 0, 1}
                                                  << QList<int>{1, 0, 1, 0, 0, 0, 0, 0};
        QTest::newRow("receipts: bold only") << int(LetterheadRule::BoldOnly) << QList<int>{0, 1, 1, 0, 0, 0, 0, 1}
                                             << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void linesFollowTheirOwnFlags()
    {
        QFETCH(int, rule);
        QFETCH(QList<int>, bold);
        QFETCH(QList<int>, italic);
        // A new object, so "unchanged" in the checks below means its starting values: black, 9
        // points, DejaVu Sans, neither bold nor italic.
        Letterhead lh;
        lh.refresh(LetterheadRule(rule));
        QVERIFY(lh.hasTexts());
        for (int n = 1; n <= 8; ++n) {
            // Lines are numbered from 1 and the lists from 0, hence n - 1.
            QVERIFY2(lh.line(n).style.bold == bool(bold[n - 1]), qPrintable(QString::number(n)));
            QVERIFY2(lh.line(n).style.italic == bool(italic[n - 1]), qPrintable(QString::number(n)));
        }
        // Text, face, size and colour.
        QCOMPARE(lh.line(1).text, QStringLiteral("Clube de Velmorad"));
        QCOMPARE(lh.line(1).style.family, QStringLiteral("DejaVu Serif"));
        QCOMPARE(lh.line(1).style.size, 16.0);
        QCOMPARE(lh.line(1).style.color, QColor(0, 0, 128));
        QCOMPARE(lh.line(3).style.color, QColor(0, 255, 0));
        QCOMPARE(lh.line(4).style.color, black);                 // "verde limão": unchanged
        QCOMPARE(lh.line(5).style.color, QColor(128, 64, 0));    // trailing blanks dropped
        QCOMPARE(lh.line(5).style.size, 9.0);                    // size 0: unchanged
        QCOMPARE(lh.line(6).style.size, 9.0);                    // no size: unchanged
        QCOMPARE(lh.line(3).style.family, QStringLiteral("DejaVu Sans"));   // no face: the layout's
        QCOMPARE(lh.line(7).text, QString());                    // empty line prints empty
        QCOMPARE(lh.line(8).style.color, QColor(128, 0, 0));
    }

    void valuesOutsideTheRulesKeepWhatTheLineHad()
    {
        Letterhead lh;
        lh.refresh();
        QVERIFY(lh.line(3).style.bold && lh.line(3).style.italic);
        auto rows = fixture();
        // "Roxo" is not among the known colour names, so the lime green of the first reading
        // stays.
        rows[2].cor = QStringLiteral("Roxo");
        // Neither S nor N, so the line stays bold from the first reading. LOGOS0 still holds S, so
        // the italics are simply set again.
        rows[2].b = QStringLiteral("X");
        rows[2].font.clear();
        rows[2].size = QVariant();
        writeTexts(rows);
        lh.refresh();
        QCOMPARE(lh.line(3).style.color, QColor(0, 255, 0));
        QVERIFY(lh.line(3).style.bold && lh.line(3).style.italic);
        QCOMPARE(lh.line(3).style.size, 9.0);
    }

    void logoFromTheCompanyRecord()
    {
        Letterhead lh;
        lh.refresh();
        QCOMPARE(lh.logoPath(), logo);
        QCOMPARE(session::PathLogoEmpresa, logo);
        QCOMPARE(lh.logoWidth(), 120);
        QCOMPARE(lh.logoHeight(), 60);

        const QString missing = dir.filePath(QStringLiteral("nao_existe.jpg"));
        writeCompany(missing);
        // The record now names a file that does not exist. The letterhead gives an empty path, so
        // nothing is drawn, while the session keeps the path as the record has it.
        lh.refresh();
        QCOMPARE(lh.logoPath(), QString());                 // no picture, no message
        QCOMPARE(session::PathLogoEmpresa, missing);
        QCOMPARE(lh.line(2).text, QStringLiteral("Rua Direita, 10"));   // the rest still there

        db::exec(db::general(), QStringLiteral("DELETE FROM EMPRESAS"));
        // With no company row, the same object must also forget the company it read before, unlike
        // a line's style, which outlives a refresh.
        lh.refresh();
        QVERIFY(!lh.hasCompany());
        QCOMPARE(lh.logoPath(), QString());
    }

    // Follows one report through three layouts: as placed, with the letterhead moved, and after
    // its text has changed in the database.
    void letterheadInAHeaderBandOnEveryPage()
    {
        Report r(QStringLiteral("Emissão Recibos"));
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("N")});
        // 80 rows of 5 mm make 400 mm of body, enough to need a second page and so a second
        // letterhead.
        for (int i = 0; i < 80; ++i)
            src->addRow({i});
        r.setSource(src);
        Band &ph = r.pageHeader(70);
        LetterheadPlacement place;
        place.logo = QRectF(0, 0, 40, 40);
        place.lines = QPointF(0, 42);
        auto lh = addLetterhead(r, ph, place, LetterheadRule::BoldOnly);
        r.detail(5).field({0, 0, 20, 5}, QStringLiteral("N"));
        Document doc = r.layout();
        QVERIFY(doc.pageCount() >= 2);
        for (int p = 0; p < doc.pageCount(); ++p) {
            // Found exactly once on each page: the header band repeats the line but does not print
            // it twice.
            const auto l3 = doc.findText(p, QStringLiteral("4700-001 Braga"));
            QCOMPARE(l3.size(), 1);
            QCOMPARE(doc.styles[l3[0].style].color, QColor(0, 255, 0));
            QVERIFY(doc.styles[l3[0].style].bold);
            QVERIFY(!doc.styles[l3[0].style].italic);   // bold-only rule
            // Line 1 (16 pt) needs more than its 4.5 mm: lines 2 and 3 follow below it.
            const auto l2 = doc.findText(p, QStringLiteral("Rua Direita, 10"));
            QVERIFY(l3[0].rect.top() > 10 + 42 + 2 * 4.5);
            QCOMPARE(l3[0].rect.top(), l2[0].rect.bottom());
            const auto l1 = doc.findText(p, QStringLiteral("Clube de Velmorad"));
            QCOMPARE(doc.styles[l1[0].style].size, 16.0);
            QCOMPARE(doc.count(PageItem::Image, p), 1);
        }
        QCOMPARE(doc.images.size(), 1);   // one picture, shared by the pages
        // Logo kept in its box with its proportions (240 x 120 into 40 x 40).
        for (const auto &it : doc.itemsOf(0))
            if (it.kind == PageItem::Image)
                QCOMPARE(it.rect, QRectF(10, 10, 40, 20));

        // Positioned variant: the logo from 40 px, the lines from 300 px.
        positionLetterhead(ph, 40, 300, 120, 60);
        // The document already made keeps its old positions, so the move is seen only in a new
        // layout.
        doc = r.layout();
        // The offset in pixels is converted to millimetres and counted from the 10 mm margin. The
        // logo's box of 120 by 60 has the picture's own proportion of 2 to 1, so here the picture
        // fills it completely, unlike the square box before.
        QCOMPARE(doc.findText(0, QStringLiteral("4700-001 Braga"))[0].rect.left(), 10 + pixelsToMm(300));
        for (const auto &it : doc.itemsOf(0))
            if (it.kind == PageItem::Image)
                QCOMPARE(it.rect, QRectF(10 + pixelsToMm(40), 10, pixelsToMm(120), pixelsToMm(60)));

        // A later run reads the rows again.
        auto rows = fixture();
        // Only the database row changes, not the report. The new text must appear all the same, so
        // the texts are read at each layout and not once in addLetterhead().
        rows[2].des = QStringLiteral("4710-002 Braga");
        writeTexts(rows);
        QVERIFY(r.layout().hasText(0, QStringLiteral("4710-002 Braga")));
    }

    // A line keeps its place unless its text needs more room: then its box grows to the text
    // (never past the printable area), the lines below move down just enough, the band grows.
    void linesGrowToTheirText_data()
    {
        QTest::addColumn<int>("line");      // the line changed from the small fixture
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asLaidOut");
        QTest::newRow("small fonts keep the layout") << 0 << 0 << QString() << true;
        QTest::newRow("large company name") << 1 << 22 << QStringLiteral("Clube de Velmorad") << false;
        QTest::newRow("large middle line") << 4 << 18 << QStringLiteral("NIF 500000000") << false;
        QTest::newRow("long address") << 2 << 12
                                       << QStringLiteral("Rua Direita, 10 - Apartado 123 - Edifício Central, Bloco B")
                                       << false;
        // Sixty wide letters at 30 points need far more than the width of a page, so this row
        // reaches the limit at the right edge of the printable area.
        QTest::newRow("longer than the page") << 2 << 30 << QString(60, QLatin1Char('W')) << false;
    }
    void linesGrowToTheirText()
    {
        QFETCH(int, line);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(bool, asLaidOut);
        QList<LineRow> rows;
        // The texts differ from line to line because each box is looked up by its text and must be
        // found once.
        for (int n = 1; n <= 8; ++n)
            rows << LineRow{QStringLiteral("Linha %1").arg(n), QStringLiteral("DejaVu Sans"), 8, QStringLiteral("Preto"),
                            QStringLiteral("N"), QStringLiteral("N")};
        if (line > 0) {
            rows[line - 1].size = size;
            rows[line - 1].des = text;
        }
        writeTexts(rows);
        Report r(QStringLiteral("Carta"));
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("N")});
        src->addRow({QStringLiteral("primeira linha")});
        r.setSource(src);
        Band &ph = r.pageHeader(40);
        LetterheadPlacement place;
        // The logo's box ends 3 mm down and the lines start at 4 mm, so the logo has no part in
        // where they lie.
        place.logo = QRectF(0, 0, 20, 3);
        place.lines = QPointF(5, 4);
        auto lh = addLetterhead(r, ph, place);
        r.detail(5).field({0, 0, 60, 5}, QStringLiteral("N"));
        const Document doc = r.layout();
        const double left = r.marginLeft() + 5, top = r.marginTop() + 4;
        double previousBottom = 0;
        for (int n = 1; n <= 8; ++n) {
            const auto found = doc.findText(0, lh->line(n).text);
            QCOMPARE(found.size(), 1);
            const QRectF box = found[0].rect;
            const QRectF laidOut(left, top + (n - 1) * place.lineHeight, place.lineWidth, place.lineHeight);
            if (asLaidOut) {
                // Compared exactly, since small texts must not move anything; the tolerances
                // further down are for boxes that have grown.
                QCOMPARE(box, laidOut);
                continue;
            }
            // The room the text needs in its own face, size and weight, measured apart from the
            // layout under test.
            const QSizeF need = letterheadTextSize(lh->line(n).style, lh->line(n).text);
            QVERIFY(box.height() >= need.height() - 1e-6 && box.height() >= place.lineHeight - 1e-6);
            // A box may stop short of the width its text needs only at the printable area, which
            // is the content width less the 5 mm the lines are set in. The 1e-6 absorbs rounding
            // in the sums.
            QVERIFY(box.width() >= qMin(need.width(), r.contentWidth() - 5) - 1e-6);
            QVERIFY(box.width() >= place.lineWidth - 1e-6);
            QVERIFY(box.right() <= r.marginLeft() + r.contentWidth() + 1e-6);
            QCOMPARE(box.left(), left);
            QCOMPARE(box.top(), qMax(laidOut.top(), previousBottom));   // below the line above, no lower
            previousBottom = box.bottom();
        }
        // The first row of the body starts below the letterhead.
        const auto body = doc.findText(0, QStringLiteral("primeira linha"));
        QCOMPARE(body.size(), 1);
        // For the small fonts `previousBottom` is still 0, because the loop leaves before setting
        // it, and the 40 mm of the header decide. With grown lines the lower of the two counts, so
        // the body is not printed over the letterhead.
        QVERIFY(body[0].rect.top() >= qMax(previousBottom, r.marginTop() + 40) - 1e-6);
    }

    // Puts the same stored rows through each way of feeding a report: a dataset wrapped as a
    // source, a query copied into rows, and a dataset handed to the report directly.
    void sourcesOverDatasetsAndQueries()
    {
        Dataset ds(db::General);
        ds.setSql(QStringLiteral("SELECT EMPNRO, NOME, PATHFOTOSLOGO FROM EMPRESAS ORDER BY EMPNRO"));
        ds.open();
        DatasetSource a(ds);
        QCOMPARE(a.rowCount(), 1);
        // Field names are found whatever their case: "nome" here and "LogoDes1" below reach
        // columns written in capitals.
        QCOMPARE(a.value(0, QStringLiteral("nome")).toString(), QStringLiteral("Clube de Velmorad"));
        QCOMPARE(a.value(0, QStringLiteral("EMPNRO")).toInt(), 1);
        // An unknown field gives an invalid value rather than a failure.
        QVERIFY(!a.value(0, QStringLiteral("NO_SUCH")).isValid());

        QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT CODIGO, LOGODES1, LOGOTAM1 FROM FACTURAOBS WHERE CODIGO = :C"),
                               {{QStringLiteral(":C"), 1}});
        auto b = RowsSource::fromQuery(q);
        QCOMPARE(b->rowCount(), 1);
        QCOMPARE(b->value(0, QStringLiteral("LogoDes1")).toString(), QStringLiteral("Clube de Velmorad"));
        QCOMPARE(b->value(0, QStringLiteral("LOGOTAM1")).toInt(), 16);

        Report r(QStringLiteral("Empresas"));
        r.setSource(ds);
        r.detail(5).field({0, 0, 80, 5}, QStringLiteral("NOME"));
        QVERIFY(r.layout().hasText(0, QStringLiteral("Clube de Velmorad")));

        // A dataset larger than what it fetches at once: the report still gets every row.
        db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_REPORT_ROWS"),
                                    QStringLiteral("CREATE TABLE T_REPORT_ROWS (N INTEGER NOT NULL PRIMARY KEY)")});
        {
            // One transaction for the 700 inserts, instead of a commit for each.
            db::Transaction t(db::club());
            for (int i = 1; i <= 700; ++i)
                db::exec(db::club(), QStringLiteral("INSERT INTO T_REPORT_ROWS (N) VALUES (:N)"), {{QStringLiteral(":N"), i}});
            t.commit();
        }
        Dataset many(db::Club);
        many.setSql(QStringLiteral("SELECT N FROM T_REPORT_ROWS ORDER BY N"));
        many.open();
        Report all(QStringLiteral("Todas"));
        all.setSource(many);
        all.detail(5).field({0, 0, 20, 5}, QStringLiteral("N"), Format::Integer);
        const Document doc = all.layout();
        // Only the last row prints 700, so finding it on one page shows that the report read to
        // the end.
        QCOMPARE(doc.pagesWith(QStringLiteral("700")).size(), 1);
        int rows = 0;
        // The report has a single band with a single field, so each text on a page is one row and
        // the total has to be 700. Rows lost or repeated between two fetches would change it.
        for (int p = 0; p < doc.pageCount(); ++p)
            rows += doc.texts(p).size();
        QCOMPARE(rows, 700);
    }



    // Texts left empty: every letterhead, with the placement a form gives by default, names the
    // issuer from the company record (name in bold, address, postal code and locality, tax
    // number); texts filled in are printed as they are.
    void emptyTextsNameTheIssuerFromTheCompany()
    {
        // Empties all eight texts, some as NULL and one as an empty string, since both have to
        // count as empty. Sizes, colours and flags keep the fixture's values.
        db::exec(db::club(), QStringLiteral("UPDATE FACTURAOBS SET LOGODES1 = NULL, LOGODES2 = '', LOGODES3 = NULL, LOGODES4 = NULL, "
                                            "LOGODES5 = NULL, LOGODES6 = NULL, LOGODES7 = NULL, LOGODES8 = NULL"));
        // writeCompany() leaves these columns unset, so the address and tax number are added here;
        // the next init() replaces the row.
        db::exec(db::general(), QStringLiteral("UPDATE EMPRESAS SET MORADA1 = 'Largo da Feira, 3', CODPOSTAL = '4700-123', "
                                               "LOCALIDADE = 'Braga', NIF = '501234567'"));
        Report r(QStringLiteral("Factura"));
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("N")});
        src->addRow({1});
        r.setSource(src);
        addLetterhead(r, r.pageHeader(60), LetterheadPlacement{}, LetterheadRule::BoldOnly);
        r.detail(5).field({0, 0, 20, 5}, QStringLiteral("N"));
        const Document doc = r.layout();
        // Postal code and locality come from two columns but are printed as one text.
        for (const char *t : {"Clube de Velmorad", "Largo da Feira, 3", "4700-123 Braga", "Nº Ident. Fiscal : 501234567"})
            QVERIFY2(doc.hasText(0, QString::fromUtf8(t)), t);
        Letterhead lh;
        lh.refresh();
        QVERIFY(lh.line(1).style.bold);
        db::exec(db::club(), QStringLiteral("DELETE FROM FACTURAOBS"));
        // Without any row in FACTURAOBS the company must still be named, just as with a row of
        // empty texts.
        lh.refresh();
        QCOMPARE(lh.line(1).text, QStringLiteral("Clube de Velmorad"));
    }

    // The layer lays out the data it is given, whatever gives it: a source of the program's own.
    void printsTheDataItsSourceGives()
    {
        LetterheadData given;
        given.hasTexts = true;
        // `lines` counts from 0, so this is what line(1) gives. The flags and the colour name go
        // through the same rules as those read from the database.
        given.lines[0] = {QStringLiteral("Loja do Clube"), QStringLiteral("DejaVu Sans"), 12, QStringLiteral("Azul"),
                          QStringLiteral("S"), QStringLiteral("N")};
        // The lambda holds its own copy of the data, so it does not depend on `given`.
        setLetterheadSource([given] { return given; });
        Report r(QStringLiteral("Carta"));
        auto src = std::make_shared<RowsSource>();
        src->setFields({QStringLiteral("N")});
        src->addRow({1});
        r.setSource(src);
        addLetterhead(r, r.pageHeader(60), LetterheadPlacement{}, LetterheadRule::BoldOnly);
        r.detail(5).field({0, 0, 20, 5}, QStringLiteral("N"));
        const Document doc = r.layout();
        // Put back before the checks, because a QCOMPARE that fails leaves the function at once,
        // and the cases after this one would then be laid out from the wrong source.
        setLetterheadSource(shell::readLetterhead);
        const auto line = doc.findText(0, QStringLiteral("Loja do Clube"));
        QCOMPARE(line.size(), 1);
        QCOMPARE(doc.styles[line[0].style].color, QColor(0, 0, 255));
        // That name is still in both tables, so it would appear if the database were read as well.
        QVERIFY(!doc.hasText(0, QStringLiteral("Clube de Velmorad")));   // nothing read beside it
        // No source: an empty letterhead.
        setLetterheadSource({});
        Letterhead none;
        none.refresh();
        // Restored ahead of the checks for the same reason as above.
        setLetterheadSource(shell::readLetterhead);
        QVERIFY(!none.hasTexts() && !none.hasCompany());
        QCOMPARE(none.line(1).text, QString());
    }

    // Last: it drops a table.
    void databaseFailureWhileLayingOutIsReported()
    {
        // Records the messages shown while it exists, so the one from the preview can be counted
        // below.
        test::ScriptedMessages msgs;
        Report r(QStringLiteral("Emissão Recibos"));
        addLetterhead(r, r.pageHeader(60));
        // Dropped after the letterhead was added, so the failure comes when the layout reads the
        // texts.
        db::execScript(db::club(), {QStringLiteral("DROP TABLE FACTURAOBS")});
        QString error;
        // The export must report failure by its result and by a text in `error`, and must leave no
        // PDF behind.
        QVERIFY(!r.exportPdf(dir.filePath(QStringLiteral("x.pdf")), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("x.pdf"))));
        r.preview();   // shows the failure instead of an empty preview
        // Exactly one message, the preview's: the export before it tells its caller through
        // `error` and shows nothing itself.
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(msgs.script.shown.first().kind, ui::Messages::Kind::Error);
    }
};

RZ_TEST_MAIN(tst_letterhead, TstLetterhead)
#include "tst_letterhead.moc"
