// The report layer's output: the PDF and its failures, the printer's page range, an unreadable spool, the
// layout in steps with its progress and stop, packed pages, and the preview.
#include "report_fixture.h"
#include "tests/support/test_classes.h"

using namespace report_fixture;

class TstReportOutput : public QObject {
    Q_OBJECT
private slots:
    // Printed forms are the same whatever the machine's locale (this program also runs under
    // LANG=C.UTF-8 and en_US.UTF-8).
    void initTestCase() { test::verifyMachineLocale(); }
    void init() { startTest(); }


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
        QTRY_VERIFY(pageShown(dlg.view(), 1));   // page 1 painted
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

RZ_TEST_CLASS(tst_report, TstReportOutput)
#include "tst_report_output.moc"
