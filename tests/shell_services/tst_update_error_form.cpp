/*
 * Drives the dialog that comes up when writing a dataset's changes to the database fails. A test
 * edits rows from openRows(), creates a Driver with the answers to give, then calls
 * applyUpdates(), which does not return while the dialog is up. The Driver's timer keeps running
 * meanwhile; it records what the dialog shows in Seen and runs the next step on it. Afterwards the
 * test compares the recorded contents, the dataset and table T_UPD, which init() rebuilds
 * beforehand. The last test calls textToValue() directly, without a dialog.
 */
#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QScopeGuard>
#include <functional>

#include "platform/core/dataset.h"
#include "platform/core/i18n.h"
#include "shell/screens/update_error_form.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using rz::shell::TUpdateErrorForm;

namespace {

// Asks the database itself, so a test sees what was really written and not what the dataset still
// holds. The condition is pasted into the SQL; values that need binding go in the parameters.
int count(const QString &where, const db::Params &p = {})
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_UPD WHERE ") + where, p).toInt();
}

// What one dialog showed.
struct Seen {
    QString kind, error;
    QStringList newValues, oldValues;
    QStringList captions;
};

// Answers the update-error dialogs as they come up, one step per dialog shown (a step that
// leaves the dialog open is followed by the next step on the same dialog). When the steps run
// out the dialog is aborted, so a test never hangs.
class Driver : public QObject {
public:
    using Step = std::function<void(TUpdateErrorForm *)>;
    QList<Step> steps;
    QList<Seen> seen;
    // Counts dialogs that came up after the steps had run out. A test checks it for 0 to be sure
    // that its own step, not the fallback, ended the dialog.
    int extra = 0;

    // Has to exist before applyUpdates() is called, because that call blocks in the dialog; the
    // timer then fires from the dialog's own event loop every 20 ms.
    explicit Driver(QList<Step> s) : steps(std::move(s))
    {
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
    }

private:
    void tick()
    {
        auto *f = qobject_cast<TUpdateErrorForm *>(QApplication::activeModalWidget());
        // Other modal windows make the cast give null and are left alone. A dialog that has been
        // closed but not yet destroyed is skipped by the visibility check.
        if (busy || !f || !f->isVisible())
            return;
        busy = true;
        run(f);
        busy = false;
    }
    void run(TUpdateErrorForm *f)
    {
        // The contents are copied before the step acts, so Seen holds what the user would find and
        // not the step's own edits.
        Seen s{f->findChild<QLabel *>(QStringLiteral("UpdateType"))->text(), f->findChild<QLabel *>(QStringLiteral("ErrorText"))->text(), {}, {}, {}};
        for (int c = 0; c < 2; ++c)
            s.captions << f->findChild<QTableWidget *>(QStringLiteral("UpdateData"))->horizontalHeaderItem(c)->text();
        for (int r = 0; r < f->findChild<QTableWidget *>(QStringLiteral("UpdateData"))->rowCount(); ++r) {
            s.newValues << f->findChild<QTableWidget *>(QStringLiteral("UpdateData"))->item(r, 0)->text();
            s.oldValues << f->findChild<QTableWidget *>(QStringLiteral("UpdateData"))->item(r, 1)->text();
        }
        seen << s;
        if (steps.isEmpty()) {
            ++extra;
            // Aborting makes applyUpdates() throw, so an unexpected dialog ends the test instead
            // of leaving it waiting.
            f->findChild<QPushButton *>(QStringLiteral("BotAbortar"))->click();
            return;
        }
        steps.takeFirst()(f);
    }
    QTimer timer;
    bool busy = false;   // a step that waits must not be overtaken by the next tick
};

// The grid's row of a field, as the user finds it: the field's name shows when the mouse rests on
// the row. -1 when absent.
int rowOf(TUpdateErrorForm *f, const QString &field)
{
    const QTableWidget *g = f->findChild<QTableWidget *>(QStringLiteral("UpdateData"));
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->toolTip().compare(field, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

// Changes the New Value cell, column 0, as a finished edit. QVERIFY returns from this helper
// alone, so after an unknown field the test counts as failed but the calling step still goes on,
// up to its button.
void edit(TUpdateErrorForm *f, const QString &field, const QString &text)
{
    const int r = rowOf(f, field);
    QVERIFY(r >= 0);
    f->findChild<QTableWidget *>(QStringLiteral("UpdateData"))->item(r, 0)->setText(text);
}

} // namespace

class TstUpdateErrorForm : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    // Sorted by CODIGO, so dataset row 0 is CODIGO 1, row 1 is CODIGO 2 and row 2 is CODIGO 3. The
    // update table and its key tell where changes are written back, and the error handler is what
    // brings up the dialog under test.
    std::unique_ptr<Dataset> openRows()
    {
        auto ds = std::make_unique<Dataset>(db::Club);
        ds->setSql(QStringLiteral("SELECT CODIGO, NOME, VALOR, DATA FROM T_UPD ORDER BY CODIGO"));
        ds->setUpdateTable(QStringLiteral("T_UPD"), {QStringLiteral("CODIGO")});
        ds->setUpdateErrorHandler(shell::updateErrorHandler(nullptr));
        ds->open();
        return ds;
    }

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(false); }
    void cleanupTestCase() { dbs.reset(); }
    // Builds the table anew, as tests change and delete its rows. Record 3, for example, is Row 3
    // with VALOR 4.5 and DATA 3 January 2026, which the dialog later shows as 4,5 and 03/01/2026.
    void init()
    {
        db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_UPD"),
                                    QStringLiteral("CREATE TABLE T_UPD (CODIGO INTEGER NOT NULL PRIMARY KEY, "
                                                   "NOME VARCHAR(30) NOT NULL, VALOR DOUBLE PRECISION, DATA DATE)")});
        for (int i = 1; i <= 3; ++i)
            db::exec(db::club(), QStringLiteral("INSERT INTO T_UPD VALUES (:C, :N, :V, :D)"),
                     {{":C", i}, {":N", QStringLiteral("Row %1").arg(i)}, {":V", i * 1.5}, {":D", QDate(2026, 1, i)}});
    }

    // A new row with a taken key: the dialog shows it, the user corrects the key and other
    // values as typed on a Portuguese desk, and the retry writes them.
    void insertRetriedWithCorrectedValues()
    {
        auto ds = openRows();
        // An ordinary change beside the failing insert; it must reach the table in the same call.
        ds->setValue(0, QStringLiteral("NOME"), QStringLiteral("Changed"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 2);
        ds->setValue(r, QStringLiteral("NOME"), QStringLiteral("Novo"));
        Driver d({[](TUpdateErrorForm *f) {
            edit(f, QStringLiteral("CODIGO"), QStringLiteral("7"));
            edit(f, QStringLiteral("VALOR"), QStringLiteral("1.234,50"));
            edit(f, QStringLiteral("DATA"), QStringLiteral("01/02/2026"));
            // Marks stand in field order. NOME was not edited and has none; the other three carry
            // a star.
            QCOMPARE(f->marks(), QStringList({"*", "", "*", "*"}));
            f->findChild<QPushButton *>(QStringLiteral("BotRepetir"))->click();
        }});
        ds->applyUpdates();
        QCOMPARE(d.seen.size(), 1);
        const Seen &s = d.seen.first();
        QCOMPARE(s.kind, QStringLiteral("Inserted"));
        QVERIFY(!s.error.isEmpty());
        QCOMPARE(s.captions, QStringList({"New Value", "Old Value"}));
        QCOMPARE(s.newValues, QStringList({"2", "Novo", "", ""}));
        QCOMPARE(s.oldValues, QStringList({"", "", "", ""}));   // a new row has no old values
        QVERIFY(!ds->updatesPending());
        // The typed text went through as values: 1.234,50 is 1234.5 and 01/02/2026 is 1 February,
        // day first.
        QCOMPARE(count(QStringLiteral("CODIGO = 7 AND NOME = 'Novo' AND VALOR = 1234.5 AND DATA = :D"),
                       {{":D", db::bindable(QDate(2026, 2, 1), db::club())}}),
                 1);
        QCOMPARE(count(QStringLiteral("NOME = 'Changed'")), 1);
        QCOMPARE(ds->value(r, QStringLiteral("CODIGO")).toInt(), 7);
    }

    // Retry without edits fails again and shows the dialog again; an edit followed by
    // "&Ignorar" writes nothing back and the row stays pending, the rest is applied.
    void retryUnchangedThenSkipKeepsEdit()
    {
        // Done before openRows(), so the dataset reads the nulls. Row 0 is then updated with nulls
        // among its old values, and the update must still find the record.
        db::exec(db::club(), QStringLiteral("UPDATE T_UPD SET VALOR = NULL, DATA = NULL WHERE CODIGO = 1"));
        auto ds = openRows();
        ds->setValue(0, QStringLiteral("NOME"), QStringLiteral("Changed"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 3);
        ds->setValue(r, QStringLiteral("NOME"), QStringLiteral("Novo"));
        Driver d({[](TUpdateErrorForm *f) { f->findChild<QPushButton *>(QStringLiteral("BotRepetir"))->click(); },
                  [](TUpdateErrorForm *f) {
                      QVERIFY(f->marks().join(QString()).isEmpty());   // no mark survives a call
                      edit(f, QStringLiteral("NOME"), QStringLiteral("Outro"));
                      f->findChild<QPushButton *>(QStringLiteral("BotIgnorar"))->click();
                  }});
        ds->applyUpdates();
        QCOMPARE(d.seen.size(), 2);
        QCOMPARE(d.seen.at(1).newValues.value(0), QStringLiteral("3"));
        // The dataset still has Novo: Outro was typed in a dialog that ended with Ignorar.
        QCOMPARE(ds->value(r, QStringLiteral("NOME")).toString(), QStringLiteral("Novo"));
        // Just the insert is left; the change to row 0 went in although the insert was skipped.
        QCOMPARE(ds->pendingCount(), 1);
        QCOMPARE(count(QStringLiteral("NOME = 'Changed' AND VALOR IS NULL AND DATA IS NULL")), 1);   // nulls stay null
        QCOMPARE(count(QStringLiteral("1=1")), 3);
    }

    // "&Abortar" (and Escape / closing the window) stops the apply: nothing written, all kept.
    void abortRollsBackAndKeepsChanges_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("button") << 0;
        QTest::newRow("escape") << 1;
        QTest::newRow("window closed") << 2;
    }
    void abortRollsBackAndKeepsChanges()
    {
        // 0 presses the button, 1 sends Escape and 2 closes the window; the checks after it are
        // the same, so all three must count as an abort.
        QFETCH(int, how);
        auto ds = openRows();
        ds->setValue(0, QStringLiteral("NOME"), QStringLiteral("Changed"));
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 1);
        ds->setValue(r, QStringLiteral("NOME"), QStringLiteral("Novo"));
        Driver d({[how](TUpdateErrorForm *f) {
            edit(f, QStringLiteral("CODIGO"), QStringLiteral("9"));   // edits do not count on abort
            if (how == 0)
                f->findChild<QPushButton *>(QStringLiteral("BotAbortar"))->click();
            else if (how == 1)
                QTest::keyClick(f, Qt::Key_Escape);
            else
                f->close();
        }});
        // Aborting surfaces as DbError, unlike skipping, after which applyUpdates() returns
        // normally.
        QVERIFY_THROWS_EXCEPTION(db::DbError, ds->applyUpdates());
        QCOMPARE(d.seen.size(), 1);
        QCOMPARE(d.extra, 0);
        // The change to row 0 would have been valid by itself, but an abort takes the whole apply
        // back: it is missing from the table and counted as pending below, next to the insert.
        QCOMPARE(count(QStringLiteral("NOME = 'Changed'")), 0);
        QCOMPARE(count(QStringLiteral("1=1")), 3);
        QCOMPARE(ds->pendingCount(), 2);
        QCOMPARE(ds->value(r, QStringLiteral("CODIGO")).toInt(), 1);
    }

    // A value that does not fit its field is refused with a message; the dialog stays open,
    // nothing is written back until every edited value is good.
    void badValueKeepsDialogOpen()
    {
        test::ScriptedMessages msgs;
        auto ds = openRows();
        const int r = ds->append();
        ds->setValue(r, QStringLiteral("CODIGO"), 2);
        ds->setValue(r, QStringLiteral("NOME"), QStringLiteral("Novo"));
        Driver d({[](TUpdateErrorForm *f) {
                      edit(f, QStringLiteral("CODIGO"), QStringLiteral("abc"));
                      // A good value next to a bad one. It is not written back on this try, but
                      // stays in the grid and goes in with the second, as the count at the end
                      // shows.
                      edit(f, QStringLiteral("NOME"), QStringLiteral("Nome Bom"));
                      f->findChild<QPushButton *>(QStringLiteral("BotRepetir"))->click();
                      QVERIFY(f->isVisible());
                  },
                  [](TUpdateErrorForm *f) {
                      // Typed into the cell's editor, which is still open when "&Repetir" is pressed.
                      QTableWidget *g = f->findChild<QTableWidget *>(QStringLiteral("UpdateData"));
                      g->editItem(g->item(rowOf(f, QStringLiteral("CODIGO")), 0));
                      auto *editor = g->viewport()->findChild<QLineEdit *>();
                      QVERIFY(editor);
                      editor->selectAll();
                      QTest::keyClicks(editor, QStringLiteral("8"));
                      QTest::keyClick(f, Qt::Key_R, Qt::AltModifier);   // clicks ~100 ms later
                      // Keeps the events running until the delayed click has come through.
                      // Returning earlier would end the step with the dialog still open, and the
                      // next tick would abort it.
                      QTRY_VERIFY(!f->isVisible());
                  }});
        ds->applyUpdates();
        QCOMPARE(msgs.script.shown.size(), 1);
        QVERIFY(msgs.script.last().contains(QStringLiteral("abc")));
        QCOMPARE(msgs.script.beeps, 1);
        QCOMPARE(count(QStringLiteral("CODIGO = 8 AND NOME = 'Nome Bom'")), 1);
    }

    // Rows changed or deleted meanwhile by another workstation: the dialog tells the kind and
    // shows the row's new and old values; deleted rows show their values too.
    void modifiedAndDeletedRowsShowTheirValues()
    {
        auto ds = openRows();
        ds->setValue(0, QStringLiteral("NOME"), QStringLiteral("Mine"));
        ds->remove(2);
        // Goes straight to the database, past the dataset. The pending update of record 1 and the
        // deletion of record 3 then find no row to work on, and each brings up a dialog.
        db::exec(db::club(), QStringLiteral("DELETE FROM T_UPD WHERE CODIGO IN (1, 3)"));
        Driver d({[](TUpdateErrorForm *f) { f->findChild<QPushButton *>(QStringLiteral("BotIgnorar"))->click(); },
                  [](TUpdateErrorForm *f) { f->findChild<QPushButton *>(QStringLiteral("BotIgnorar"))->click(); }});
        ds->applyUpdates();
        QCOMPARE(d.seen.size(), 2);
        // Deletions are applied first.
        QCOMPARE(d.seen.at(0).kind, QStringLiteral("Deleted"));
        QCOMPARE(d.seen.at(0).newValues, QStringList({"3", "Row 3", "4,5", "03/01/2026"}));
        QCOMPARE(d.seen.at(0).oldValues, d.seen.at(0).newValues);
        QCOMPARE(d.seen.at(1).kind, QStringLiteral("Modified"));
        QCOMPARE(d.seen.at(1).newValues, QStringList({"1", "Mine", "1,5", "01/01/2026"}));
        // Row 1 comes from what the dataset had read, as the record is no longer in the table.
        // Just NOME differs between the two columns.
        QCOMPARE(d.seen.at(1).oldValues, QStringList({"1", "Row 1", "1,5", "01/01/2026"}));
        QVERIFY(!d.seen.at(1).error.isEmpty());
        // Skipping gives up neither change: the update and the deletion both stay pending.
        QCOMPARE(ds->pendingCount(), 2);
        QCOMPARE(ds->deletedCount(), 1);
    }


    // What the office sees: the fixed layout, centred, the same Portuguese captions and English
    // kind names whatever the session language, and each row's field named on its tool tip.
    void dialogLayoutInAnyLanguage_data()
    {
        QTest::addColumn<int>("lingua");
        QTest::newRow("Portuguese") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Spanish") << 2;
    }
    void dialogLayoutInAnyLanguage()
    {
        QFETCH(int, lingua);
        i18n::setLanguage(lingua);
        auto ds = openRows();
        ds->setValue(1, QStringLiteral("NOME"), QStringLiteral("Mine"));
        db::exec(db::club(), QStringLiteral("DELETE FROM T_UPD WHERE CODIGO = 2"));
        // A failing check inside the step returns from the lambda alone. This flag is set on its
        // last line, so the test can tell that the step ran through.
        bool checked = false;
        Driver d({[&checked](TUpdateErrorForm *f) {
            // Presses Ignorar however the step ends. A failed check would otherwise leave the
            // dialog open for the next tick, which would abort it and make applyUpdates() throw.
            const auto done = qScopeGuard([f] { f->findChild<QPushButton *>(QStringLiteral("BotIgnorar"))->click(); });
            QCOMPARE(f->windowTitle(), QStringLiteral("Erro de actualização no Servidor"));
            QCOMPARE(f->findChild<QLabel *>(QStringLiteral("UpdateType"))->text(), QStringLiteral("Modified"));
            QVERIFY(f->findChild<QLabel *>(QStringLiteral("UpdateType"))->font().bold());
            // 387 x 381, wider only as far as the captions' font needs.
            QVERIFY(f->width() >= 387 && f->width() <= 420);
            QCOMPARE(f->height(), 381);
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // (the window frame is known only once shown: a few pixels either way)
            QVERIFY((f->frameGeometry().center() - screen.center()).manhattanLength() <= 8);
            // Captions right-aligned, left of what they name; the grid below them.
            const auto labels = f->findChildren<QLabel *>();
            // Finds a caption by its text and gives null when no label has it, which is checked
            // below before use.
            auto caption = [&labels](const QString &text) -> QLabel * {
                for (QLabel *l : labels)
                    if (l->text() == text)
                        return l;
                return nullptr;
            };
            QLabel *typeCaption = caption(QStringLiteral("Tipo Actualização :"));
            QLabel *errorCaption = caption(QStringLiteral("Mensagem Erro :"));
            QVERIFY(typeCaption && errorCaption);
            for (auto [cap, value] : {std::pair{typeCaption, f->findChild<QLabel *>(QStringLiteral("UpdateType"))}, std::pair{errorCaption, f->findChild<QLabel *>(QStringLiteral("ErrorText"))}}) {
                QVERIFY(cap->alignment() & Qt::AlignRight);
                QVERIFY(cap->geometry().right() < value->geometry().left());
                QVERIFY(qAbs(cap->geometry().top() - value->geometry().top()) < value->geometry().height());
            }
            QVERIFY(typeCaption->geometry().bottom() <= errorCaption->geometry().top());
            QCOMPARE(f->findChild<QLabel *>(QStringLiteral("ErrorText"))->width(), 265);
            QVERIFY(f->findChild<QLabel *>(QStringLiteral("ErrorText"))->wordWrap());
            QTableWidget *g = f->findChild<QTableWidget *>(QStringLiteral("UpdateData"));
            QCOMPARE(g->size(), QSize(354, 213));
            QVERIFY(f->findChild<QLabel *>(QStringLiteral("ErrorText"))->geometry().bottom() < g->geometry().top());
            QCOMPARE(g->columnCount(), 2);
            QCOMPARE(g->columnWidth(0), 166);
            QVERIFY(!g->verticalHeader()->isVisible());
            QVERIFY(!g->horizontalScrollBar()->isVisible());
            QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("New Value"));
            QCOMPARE(g->horizontalHeaderItem(1)->text(), QStringLiteral("Old Value"));
            QVERIFY(!(g->item(0, 1)->flags() & Qt::ItemIsEditable));
            const QStringList names{"CODIGO", "NOME", "VALOR", "DATA"};
            // Both cells of a row carry the field's name, which is also how rowOf() finds a row.
            for (int r = 0; r < names.size(); ++r)
                for (int c = 0; c < 2; ++c)
                    QCOMPARE(g->item(r, c)->toolTip(), names.at(r));
            // "&Repetir", "&Ignorar", "&Abortar" from left to right at the bottom, in this tab order.
            const QList<QPushButton *> buttons{f->findChild<QPushButton *>(QStringLiteral("BotRepetir")), f->findChild<QPushButton *>(QStringLiteral("BotIgnorar")), f->findChild<QPushButton *>(QStringLiteral("BotAbortar"))};
            QCOMPARE(QStringList({buttons[0]->text(), buttons[1]->text(), buttons[2]->text()}),
                     QStringList({"&Repetir", "&Ignorar", "&Abortar"}));
            for (int i = 0; i < 3; ++i) {
                QVERIFY(buttons[i]->geometry().top() > g->geometry().bottom());
                if (i > 0) {
                    QVERIFY(buttons[i - 1]->geometry().right() < buttons[i]->geometry().left());
                    QCOMPARE(buttons[i - 1]->nextInFocusChain(), buttons[i]);
                }
            }
            checked = true;
        }});
        // The language set above would carry over into later tests, so Portuguese is put back even
        // when a check below fails.
        const auto restore = qScopeGuard([] { i18n::setLanguage(0); });
        ds->applyUpdates();
        QVERIFY(checked);
        QCOMPARE(d.seen.size(), 1);
    }

    // Typed text back into the field's type.
    void textToValue_data()
    {
        // An example value whose type decides how the text is read; for a text its content counts
        // too, as the ISO date row shows.
        QTest::addColumn<QVariant>("like");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("integer") << QVariant(5) << " 12 " << true << QVariant(qlonglong(12));
        QTest::newRow("integer refused") << QVariant(5) << "1,5" << false << QVariant();
        // With a comma present the point groups thousands: 1.234,56 is 1234.56. Without one, as in
        // the next row, the point is the decimal sign: -0.25.
        QTest::newRow("decimal comma") << QVariant(1.5) << "1.234,56" << true << QVariant(1234.56);
        QTest::newRow("decimal point") << QVariant(1.5) << "-0.25" << true << QVariant(-0.25);
        // Empty input clears a number to null, which counts as success, while an empty text below
        // stays a text that is not null.
        QTest::newRow("empty number is null") << QVariant(1.5) << "" << true << QVariant();
        QTest::newRow("empty text stays text") << QVariant(QStringLiteral("a")) << "" << true << QVariant(QString(""));
        QTest::newRow("date") << QVariant(QDate(2026, 1, 1)) << "31/12/2025" << true << QVariant(QDate(2025, 12, 31));
        QTest::newRow("bad date") << QVariant(QDate(2026, 1, 1)) << "31/02/2025" << false << QVariant();
        // A text that looks like an ISO date makes the input a date as well: 02/03/2026 is read
        // day first and comes back as the date 2 March.
        QTest::newRow("ISO date text") << QVariant(QStringLiteral("2026-01-01")) << "02/03/2026" << true
                                       << QVariant(QDate(2026, 3, 2));
        QTest::newRow("text as typed") << QVariant(QStringLiteral("x")) << "O'Neil; DROP" << true
                                       << QVariant(QStringLiteral("O'Neil; DROP"));
    }
    void textToValue()
    {
        QFETCH(QVariant, like);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QVariant, value);
        QVariant out;
        QCOMPARE(TUpdateErrorForm::textToValue(text, like, &out), ok);
        if (!ok)
            return;
        // Null is compared by itself first, since a null result has no content to compare.
        QCOMPARE(out.isNull(), value.isNull());
        if (!value.isNull())
            QCOMPARE(out, value);
    }
};

RZ_TEST_MAIN(tst_update_error_form, TstUpdateErrorForm)
#include "tst_update_error_form.moc"
