// The shared batch piece: busy cursor and guard while a batch runs, the gauge following the
// callback the rules call, stages relabelling the one gauge; what a run lets go apart beside it.
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <memory>

#include "platform/core/apart.h"
#include "platform/ui/batch.h"
#include "tests/support/test_classes.h"

using namespace rz;

class TstBatch : public QObject {
    Q_OBJECT
private slots:
    // The gauge goes to the list's length; a second start of the same batch while it runs is
    // refused (also from inside the run, as a click reaching the screen while the gauge repaints
    // would try), another batch may run beside it, and the batch starts again once it ended.
    void gaugeAndGuard()
    {
        ui::Batch::Watch watch;
        ui::Batch::setWatch(&watch);
        QWidget screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const int listed = 7;
        {
            ui::Batch batch(&screen, QStringLiteral("TEST print"));
            QVERIFY(batch.started());
            QVERIFY(ui::Batch::running(QStringLiteral("TEST print")));
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            const Progress gauge = batch.gauge(QStringLiteral("Emissão de Recibos"));
            reportProgress(gauge, 0, listed);
            for (int done = 1; done <= listed; ++done) {
                if (done == 3) {
                    ui::Batch again(&screen, QStringLiteral("TEST print"));
                    QVERIFY(!again.started());
                    reportProgress(again.gauge(QStringLiteral("x")), 1, 1);   // a refused batch shows nothing
                    ui::Batch other(&screen, QStringLiteral("TEST rebuild"));
                    QVERIFY(other.started());
                }
                reportProgress(gauge, done, listed);
            }
            auto *dialog = screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge"));
            QVERIFY(dialog);
            QCOMPARE(dialog->maximum(), listed);
            QCOMPARE(dialog->value(), listed);
            // The gauge shows once the run has lasted its least time (half a second), whatever
            // the steps reported meanwhile.
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);
            QCOMPARE(dialog->labelText(), QStringLiteral("Emissão de Recibos"));

            // A second stage relabels the one gauge and starts it again.
            const Progress second = batch.gauge(QStringLiteral("Impressão"));
            reportProgress(second, 0, 0);   // length not known yet: busy
            QCOMPARE(dialog->labelText(), QStringLiteral("Impressão"));
            QCOMPARE(dialog->maximum(), 0);
            reportProgress(second, 2, 4);
            QCOMPARE(dialog->maximum(), 4);
            QCOMPARE(dialog->value(), 2);
        }
        QVERIFY(!ui::Batch::running(QStringLiteral("TEST print")));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge")));
        QCOMPARE(watch.refused, 1);
        QCOMPARE(watch.last(QStringLiteral("TEST print")).label, QStringLiteral("Impressão"));
        QCOMPARE(watch.steps.at(listed).done, listed);
        QCOMPARE(watch.steps.at(listed).total, listed);
        {
            ui::Batch later(&screen, QStringLiteral("TEST print"));
            QVERIFY(later.started());
        }
        QVERIFY(!QApplication::overrideCursor());
        ui::Batch::setWatch(nullptr);
    }

    // A run of unknown length shows its text at once; a batch that may stop carries "Parar",
    // and pressing it is what stopped() then tells.
    void statusAtOnceAndStop()
    {
        QWidget screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        {
            ui::Batch batch(&screen, QStringLiteral("TEST export"));
            QVERIFY(batch.started());
            batch.status(QStringLiteral("A gerar o ficheiro ..."));
            auto *dialog = screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge"));
            QVERIFY(dialog && dialog->isVisible());
            QCOMPARE(dialog->labelText(), QStringLiteral("A gerar o ficheiro ..."));
            QCOMPARE(dialog->maximum(), 0);
            QVERIFY(!dialog->findChild<QPushButton *>());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QVERIFY(!screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge")));
        {
            ui::Batch batch(&screen, QStringLiteral("TEST journal"));
            batch.allowStop();
            const Progress gauge = batch.gauge(QStringLiteral("Páginas"));
            const auto stop = batch.stopQuestion();
            reportProgress(gauge, 0, 10);
            QVERIFY(!stop());
            auto *dialog = screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge"));
            QVERIFY(dialog);
            dialog->show();
            auto *button = dialog->findChild<QPushButton *>();
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("Parar"));
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(batch.stopped());
            QVERIFY(stop());
        }
        ui::Batch again(&screen, QStringLiteral("TEST journal"));
        QVERIFY(again.started() && !again.stopped());
    }

    // Keys a clerk typed ahead for what comes after the run (an Enter for its closing message,
    // a Space) reach the gauge once it shows: they never stop the run. Escape, "Parar"'s key,
    // does.
    void keysTypedAheadDoNotStop()
    {
        QWidget screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        ui::Batch batch(&screen, QStringLiteral("TEST backup"));
        batch.allowStop();
        const Progress gauge = batch.gauge(QStringLiteral("Cópia"));
        reportProgress(gauge, 0, 10);
        auto *dialog = screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge"));
        QVERIFY(dialog);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QTest::keyClick(to, key);
            QCoreApplication::processEvents();
            QVERIFY2(!batch.stopped(), qPrintable(QKeySequence(key).toString()));
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        QVERIFY(batch.stopped());
    }

    // Every turn of the loop shows the last step reported, a step that came within a tick of
    // the turn before it too: a rule whose statements turn the loop up to the moment its step
    // comes (a commit waited for, then the rows done) still moves the gauge.
    void everyTurnShowsTheLastStep()
    {
        ui::Batch::Watch watch;
        watch.gaugeAtOnce = true;
        ui::Batch::setWatch(&watch);
        QWidget screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        const QString name = QStringLiteral("TEST launch");
        {
            ui::Batch batch(&screen, name);
            batch.allowStop();
            const Progress gauge = batch.gauge(QStringLiteral("A lançar"));
            const auto tick = batch.tick();
            const int listed = 6;
            reportProgress(gauge, 0, listed);
            auto *dialog = screen.findChild<QProgressDialog *>(QStringLiteral("BatchGauge"));
            QVERIFY(dialog);
            // At every turn: what the gauge shows against the last step reported.
            QStringList behind;
            int looked = 0;
            QTimer look;
            look.setInterval(0);
            connect(&look, &QTimer::timeout, &look, [&] {
                ++looked;
                if (dialog->value() != watch.last(name).done)
                    behind << QStringLiteral("%1 shown, %2 done").arg(dialog->value()).arg(watch.last(name).done);
            });
            look.start();
            const auto statementTurns = [&] {
                for (const int turns = watch.turns; watch.turns == turns;)
                    QVERIFY(!tick());
            };
            for (int done = 1; done < listed; ++done) {
                statementTurns();
                reportProgress(gauge, done, listed);
            }
            statementTurns();
            look.stop();
            QVERIFY(looked >= listed);
            QVERIFY2(behind.isEmpty(), qPrintable(behind.join(QStringLiteral("; "))));
            QCOMPARE(dialog->value(), listed - 1);
            // The end shows at once.
            reportProgress(gauge, listed, listed);
            QCOMPARE(dialog->value(), listed);
        }
        ui::Batch::setWatch(nullptr);
    }

    // What a screen lets go apart never takes the threads of Qt's global pool, which the screen's
    // painting shares its large fills out to and waits for: with more frees held than that pool
    // has threads, a job started there still runs at once.
    void lettingGoLeavesQtsPoolFree()
    {
        QSemaphore gate;   // each held free waits for it
        struct Held {
            QSemaphore &gate;
            ~Held() { gate.acquire(); }
        };
        const int frees = QThreadPool::globalInstance()->maxThreadCount() + 2;
        for (int i = 0; i < frees; ++i) {
            QVector<std::shared_ptr<Held>> rows{std::make_shared<Held>(gate)};
            letGoApart(rows);
            QVERIFY(rows.isEmpty());
        }
        QSemaphore ran;
        QThreadPool::globalInstance()->start([&ran] { ran.release(); });
        const bool atOnce = ran.tryAcquire(1, 5000);
        gate.release(frees);
        letGoPool().waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        QVERIFY(atOnce);
    }
};

RZ_TEST_MAIN(tst_batch, TstBatch)
#include "tst_batch.moc"
