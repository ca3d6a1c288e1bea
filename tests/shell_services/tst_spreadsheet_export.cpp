/*
 * Exports a grid or a column list to an .xlsx workbook, then reads the file back with xlsx::read
 * and compares cells, styles, widths and page setup. The tests share table T_EXP, filled once in
 * initTestCase(), and a recorder that catches requests to open a file. init() clears the recorder
 * and deletes the export folder beforehand, so a test sees just the files and requests it caused.
 * Data-driven tests further down check file names and column widths.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "platform/core/dataset.h"
#include "platform/core/settings.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/desktop.h"
#include "shell/screens/spreadsheet_export.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "xlsx_reader.h"

using namespace rz;
using rz::shell::SheetColumn;
using rz::ui::DatasetModel;
using rz::ui::Desktop;

class TstSpreadsheetExport : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Desktop works on this recorder through a pointer, so it has to stay alive while it is
    // registered; init() registers it and cleanup() takes it out again.
    Desktop::Recorder rec;

    QString exportFolder() const { return QDir(dbs->folderRoot()).filePath(QStringLiteral("Exportacoes")); }

    // A grid over T_EXP: captions, widths and order differ from the dataset's own.
    struct Grid {
        // Declaration order matters: the model points at the dataset and the view at the model.
        // Members are destroyed in reverse, so the view goes first and the dataset last.
        Dataset ds{db::Club};
        DatasetModel model{&ds};
        QTableView view;
        // The condition is pasted into the SQL as it stands. The default 1=1 lets the three test
        // records through; CODIGO < 0 gives an open but empty dataset.
        explicit Grid(const QString &where = QStringLiteral("1=1"))
        {
            ds.setSql(QStringLiteral("SELECT CODIGO, NOME, VALOR, DATA, NOTA FROM T_EXP WHERE ") + where
                      + QStringLiteral(" ORDER BY CODIGO"));
            ds.open();
            // These positions are the column numbers used below: 0 VALOR, 1 NOME, 2 NOTA, 3
            // CODIGO, 4 DATA. VALOR's trailing 2 shows up in the sheet as number format 0.00.
            model.setColumns({{QStringLiteral("VALOR"), QStringLiteral("Valor"), Qt::AlignRight, 2},
                              {QStringLiteral("NOME"), QStringLiteral("Nome")},
                              {QStringLiteral("NOTA"), QStringLiteral("Nota")},
                              {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                              {QStringLiteral("DATA"), QStringLiteral("Data")}});
            view.setModel(&model);
            view.setColumnWidth(0, 2000);   // far wider than a sheet column may be
            view.setColumnWidth(1, 10 * view.fontMetrics().horizontalAdvance(QLatin1Char('W')));
            view.setColumnHidden(2, true);
            // moveSection() counts visual positions, which still equal the column numbers here.
            // Afterwards the order is CODIGO, VALOR, NOME, NOTA (hidden), DATA, so sheet columns A
            // to D are Código, Valor, Nome and Data.
            view.horizontalHeader()->moveSection(3, 0);   // "Código" shown first
        }
    };

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(false);
        db::execScript(db::club(), {QStringLiteral("CREATE TABLE T_EXP (CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                                   "NOME VARCHAR(40), VALOR DOUBLE PRECISION, DATA DATE, NOTA VARCHAR(10))")});
        const db::Params rows[] = {
            {{":C", 1}, {":N", QStringLiteral("Ana & Filhos <Lda>")}, {":V", 10.5}, {":D", QDate(2026, 1, 2)}, {":T", "x"}},
            {{":C", 2}, {":N", QStringLiteral("=SUM(A1:A3)")}, {":V", 3.0}, {":D", QVariant()}, {":T", "y"}},
            {{":C", 3}, {":N", QVariant()}, {":V", QVariant()}, {":D", QDate(2026, 12, 31)}, {":T", QVariant()}},
        };
        for (const auto &p : rows)
            db::exec(db::club(), QStringLiteral("INSERT INTO T_EXP VALUES (:C, :N, :V, :D, :T)"), p);
    }
    void cleanupTestCase() { dbs.reset(); }
    // Runs before each test function and data row. Resetting the recorder also undoes a rec.result
    // that a test has changed.
    void init()
    {
        rec = {};
        Desktop::setRecorder(&rec);
        QDir(exportFolder()).removeRecursively();
    }
    void cleanup() { Desktop::setRecorder(nullptr); }

    // Follows one export from start to finish. Rows 1 to 3 hold the titles, 4 the captions, 5 to 7
    // the three records and 8 the closing row.
    void gridExportedUnderTitles()
    {
        test::ScriptedMessages msgs;
        Grid g;
        test::usualFileMask();
        const QString path = shell::ExportGridToSpreadsheet(&g.view, QStringLiteral("Clube Desportivo"), QString(),
                                                            QStringLiteral("Sócios"));
        QVERIFY(msgs.script.shown.isEmpty());
        QVERIFY(!path.isEmpty());
        QCOMPARE(test::filesOthersMayRead(path), QStringList());   // the owner's only, as the databases
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(exportFolder()).absoluteFilePath());
        QVERIFY(QFileInfo(path).fileName().startsWith(QLatin1String("Socios_")));
        QVERIFY(path.endsWith(QLatin1String(".xlsx")));
        QCOMPARE(rec.opened.size(), 1);
        QCOMPARE(rec.last(), QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));

        const xlsx::Sheet s = xlsx::read(path);
        QVERIFY(s.ok);
        // Titles, left aligned; the empty second title leaves its row blank.
        QCOMPARE(s.text("A1"), QStringLiteral("Clube Desportivo"));
        QCOMPARE(s.cells.value("A1").style.hAlign, QStringLiteral("left"));
        QVERIFY(s.text("A2").isEmpty());
        QCOMPARE(s.text("A3"), QStringLiteral("Sócios"));
        // Captions in the grid's on-screen order, hidden column left out: bold, grey, centred.
        QCOMPARE(QStringList({s.text("A4"), s.text("B4"), s.text("C4"), s.text("D4")}),
                 QStringList({"Código", "Valor", "Nome", "Data"}));
        QVERIFY(!s.cells.contains("E4"));
        for (const char *ref : {"A4", "B4", "C4", "D4"}) {
            const xlsx::Style st = s.cells.value(ref).style;
            QVERIFY(st.bold);
            QCOMPARE(st.fill, QStringLiteral("FFC0C0C0"));
            QCOMPARE(st.hAlign, QStringLiteral("center"));
            QCOMPARE(st.vAlign, QStringLiteral("center"));
        }
        QVERIFY(s.rowStyles.value(4).bold);
        // One row per record, then the grey closing row.
        QCOMPARE(s.rows, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(s.cells.value("A5").number, 1.0);
        QCOMPARE(s.cells.value("A5").style.hAlign, QStringLiteral("right"));
        QCOMPARE(s.cells.value("B5").number, 10.5);
        QCOMPARE(s.cells.value("B5").style.numFmt, QStringLiteral("0.00"));
        QCOMPARE(s.cells.value("B5").style.hAlign, QStringLiteral("right"));
        QCOMPARE(s.cells.value("B6").number, 3.0);
        QCOMPARE(s.cells.value("B6").style.numFmt, QStringLiteral("0.00"));
        QCOMPARE(s.text("C5"), QStringLiteral("Ana & Filhos <Lda>"));
        QVERIFY(s.cells.value("C6").isText);   // a formula-like text stays text
        QVERIFY(!s.cells.value("C6").isFormula);
        QCOMPARE(s.text("C6"), QStringLiteral("=SUM(A1:A3)"));
        // Row 7 is the third record. Its null name and value must leave no cell at all, since an
        // empty text or a 0 would read as data.
        QVERIFY(!s.cells.contains("C7") && !s.cells.contains("B7"));   // nulls stay empty
        // Sheet dates are day counts in which 1 January 2026 is 46023, so the 2nd is 46024. The
        // cell holds a number and the format makes it a date.
        QCOMPARE(s.cells.value("D5").number, 46024.0);                  // 2 Jan 2026 as a sheet date
        QCOMPARE(s.cells.value("D5").style.numFmt, QStringLiteral("dd/mm/yyyy"));
        QCOMPARE(s.cells.value("D7").number, 46387.0);
        QCOMPARE(s.cells.value("A8").style.fill, QStringLiteral("FFC0C0C0"));
        // Widths: "Código" by its grid width, the 2000-pixel column held at 100, "Nome" 10 W's wide.
        // (the file adds the cell padding to the width in characters)
        QCOMPARE(std::floor(s.widths.value(2)), 100.0);
        // Sheet columns count from 1, so 3 is Nome. floor() drops the added padding, which is less
        // than one character.
        QCOMPARE(std::floor(s.widths.value(3)), 20.0);
        // One page wide, any number of pages tall.
        QVERIFY(s.fitToPage);
        // The attribute may be left out because the format takes a missing fitToWidth as 1.
        QVERIFY(s.fitToWidth.isEmpty() || s.fitToWidth == QLatin1String("1"));
        QCOMPARE(s.fitToHeight, QStringLiteral("0"));
        // The grid saw every row read.
        QCOMPARE(g.model.rowCount(), 3);
    }

    // With no records the sheet ends at the captions in row 4: neither data rows nor a grey
    // closing row follow.
    void emptyDatasetGivesTitlesAndCaptions()
    {
        Grid g(QStringLiteral("CODIGO < 0"));
        const QString path = shell::ExportGridToSpreadsheet(&g.view, QStringLiteral("Clube"), QStringLiteral("x"),
                                                            QStringLiteral("y"));
        const xlsx::Sheet s = xlsx::read(path);
        QCOMPARE(s.rows, QList<int>({1, 2, 3, 4}));
        QCOMPARE(s.text("D4"), QStringLiteral("Data"));
    }

    // Uses the overload that takes a dataset and a column list, with no grid involved. Two exports
    // in a row with the same titles must get two names, and both files must exist afterwards.
    void columnListExportAndNeverOverwrites()
    {
        Dataset ds(db::Club);
        ds.setSql(QStringLiteral("SELECT CODIGO, NOME FROM T_EXP ORDER BY CODIGO"));
        ds.open();
        const QList<SheetColumn> cols{{QStringLiteral("NOME"), QStringLiteral("Nome"), 30},
                                      {QStringLiteral("CODIGO"), QStringLiteral("Nº"), 8}};
        const QString a = shell::ExportGridToSpreadsheet(ds, cols, QStringLiteral("C"), QString(), QStringLiteral("Lista"));
        const QString b = shell::ExportGridToSpreadsheet(ds, cols, QStringLiteral("C"), QString(), QStringLiteral("Lista"));
        QVERIFY(!a.isEmpty() && !b.isEmpty() && a != b);
        QVERIFY(QFile::exists(a) && QFile::exists(b));
        const xlsx::Sheet s = xlsx::read(b);
        QCOMPARE(s.text("A4"), QStringLiteral("Nome"));
        QCOMPARE(s.text("B5"), QStringLiteral("1"));
        // The 30 given in the column list is already a width in characters, so it is not converted
        // from pixels as a grid column's is.
        QCOMPARE(std::floor(s.widths.value(1)), 30.0);
    }

    // Failures: a clear message and nothing lost.
    void folderCannotBeCreated()
    {
        test::ScriptedMessages msgs;
        QFile blocker(exportFolder());   // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Grid g;
        QVERIFY(shell::ExportGridToSpreadsheet(&g.view, QStringLiteral("C"), QString(), QStringLiteral("T")).isEmpty());
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(msgs.script.shown.first().kind, ui::Messages::Kind::Error);
        QVERIFY(msgs.script.last().contains(QLatin1String("Exportacoes")));
        QVERIFY(rec.opened.isEmpty());
        // init() removes a directory but not a plain file, so a blocker left here would make the
        // later exports fail.
        QFile::remove(exportFolder());
    }

    void noSpreadsheetProgramKeepsTheFile()
    {
        test::ScriptedMessages msgs;
        // Makes the recorder answer that the desktop could not open the file. The export still
        // returns the path, and the warning names it in the platform's own notation.
        rec.result = false;
        Grid g;
        const QString path = shell::ExportGridToSpreadsheet(&g.view, QStringLiteral("C"), QString(), QStringLiteral("T"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(msgs.script.shown.first().kind, ui::Messages::Kind::Warning);
        QVERIFY(msgs.script.last().contains(QDir::toNativeSeparators(path)));
    }

    // The desktop's helper answers only when it has run: a helper that finds no program for
    // the workbook is reported with where the file went; one that opens it says nothing.
    void desktopHelperAnswerIsReported_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("kind");
        QTest::newRow("opened") << 0 << -1;
        QTest::newRow("no program for it") << 3 << int(ui::Messages::Kind::Warning);
    }
    // Puts a script called xdg-open first on PATH, so a helper is really started. The script notes
    // the argument it was given and ends with the data row's exit code.
    void desktopHelperAnswerIsReported()
    {
        QFETCH(int, exitCode);
        QFETCH(int, kind);
        QTemporaryDir bin;
        const QString asked = bin.filePath(QStringLiteral("asked"));
        QFile helper(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(helper.open(QIODevice::WriteOnly));
        // arg() fills the lowest marker left, so %1 becomes the note file and %2 the exit code;
        // the %s belongs to the shell's printf and is not touched.
        helper.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(asked).arg(exitCode).toUtf8());
        helper.close();
        helper.setPermissions(helper.permissions() | QFileDevice::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
        // With a recorder in place the request would be caught and no helper would run. init()
        // sets it again for the next test.
        Desktop::setRecorder(nullptr);
        test::ScriptedMessages msgs;
        Grid g;
        const QString file = shell::ExportGridToSpreadsheet(&g.view, QStringLiteral("C"), QString(), QStringLiteral("T"));
        // Restored before the checks, because a failing one returns from the function at once.
        qputenv("PATH", path);
        QVERIFY(QFile::exists(file));
        QFile a(asked);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(a.readAll()), QFileInfo(file).absoluteFilePath());
        if (kind < 0) {
            QVERIFY(msgs.script.shown.isEmpty());
            return;
        }
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(int(msgs.script.shown.first().kind), kind);
        QVERIFY(msgs.script.last().contains(QDir::toNativeSeparators(file)));
    }

    void gridWithoutDataset()
    {
        test::ScriptedMessages msgs;
        QTableView view;
        QVERIFY(shell::ExportGridToSpreadsheet(&view, QStringLiteral("C"), QString(), QStringLiteral("T")).isEmpty());
        QCOMPARE(msgs.script.shown.size(), 1);
        QVERIFY(rec.opened.isEmpty());
    }

    void fileNameFromTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("accents") << "Histórico de Alterações" << "Historico_de_Alteracoes";
        // Runs of dots and slashes shrink to one underscore, and one at the start is dropped, so
        // no path part survives: ../../etc/passwd gives etc_passwd.
        QTest::newRow("climbing out") << "../../etc/passwd" << "etc_passwd";
        QTest::newRow("separators and drive") << "C:\\a/b:c*?\"<>|" << "C_a_b_c";
        QTest::newRow("nothing usable") << " ../ " << "Exportacao";
        QTest::newRow("empty") << "" << "Exportacao";
        QTest::newRow("long") << QString(60, QLatin1Char('a')) << QString(40, QLatin1Char('a'));
    }
    void fileNameFromTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(shell::safeFileName(title), name);
        const QString path = shell::exportFilePath(title);
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(exportFolder()).absoluteFilePath());
    }

    // The file tells which list it holds: report title and subtitle, else the first title.
    void fileNamedAfterTheTitles_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("start");
        QTest::newRow("title and condition") << QStringList{"Clube", "Quotas em Atraso", "Ano 2026"}
                                             << "Quotas_em_Atraso_Ano_2026_";
        QTest::newRow("title only") << QStringList{"Clube", "Listagem de Sócios", ""} << "Listagem_de_Socios_";
        QTest::newRow("third title only") << QStringList{"Clube", "", "Sócios"} << "Socios_";
        QTest::newRow("company only") << QStringList{"Clube Náutico", "", " "} << "Clube_Nautico_";
        QTest::newRow("nothing") << QStringList{"", "", ""} << "Exportacao_";
    }
    void fileNamedAfterTheTitles()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, start);
        Grid g;
        const QString path = shell::ExportGridToSpreadsheet(&g.view, titles[0], titles[1], titles[2]);
        // Just the start is compared, as the rest of the name differs between exports with the
        // same titles.
        QVERIFY2(QFileInfo(path).fileName().startsWith(start), qPrintable(path));
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(exportFolder()).absoluteFilePath());
    }

    void columnWidth_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("w");
        QTest::addColumn<double>("width");
        QTest::newRow("held at 100") << 2000 << 7 << 100.0;
        // The cases fit twice the pixels divided by the second number, rounded and held at 100:
        // 150 / 7 = 21.4 gives 21, and 4000 / 7 = 571 gives 100.
        QTest::newRow("rounded") << 75 << 7 << 21.0;
        QTest::newRow("hidden") << 0 << 7 << 0.0;
    }
    void columnWidth()
    {
        QFETCH(int, pixels);
        QFETCH(int, w);
        QFETCH(double, width);
        QCOMPARE(shell::sheetColumnWidth(pixels, w), width);
    }
};

RZ_TEST_MAIN(tst_spreadsheet_export, TstSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
