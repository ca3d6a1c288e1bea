// The reference-table screen, on the governing-bodies table (the pattern with nothing added),
// and what the other code tables do differently.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QPushButton>
#include <memory>

#include "common/tables/screens/reference_table_print_order.h"
#include "members/tables/screens/commands.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/i18n.h"
#include "platform/report/report.h"
#include "ref_test.h"
#include "shell/screens/command_registry.h"
#include "tests/support/real_boxes.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/banks/screens/screens.h"

using namespace rz;
using namespace rz::members;
using reftest::count;
using reftest::enter;
using reftest::settle;
using reftest::typeEnter;

// Drives the reference-table screen with simulated clicks and keys, then checks the outcome in the
// widgets, in the scripted messages and in rows read back by SQL. The databases and the message
// script live for the whole run, while init() empties the tables and renews the grants before each
// test, so a test seeds its rows before it opens a screen. open() replaces the screen the fixture
// owns, which ends the life of any pointer from an earlier open(). Moving the focus to the grid is
// the save point, so that is how a test commits a row.
class TstRefTables : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Messages are answered from a script: a test queues `answers` before the click that asks,
    // then reads `shown`, `last()` and `beeps`.
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::unique_ptr<RefTableScreen> screen;
    rz::report::Document printed;   // the last print form previewed
    // Counts over the whole run, since init() does not reset it. The printing test expects exactly
    // 1, so a test that previews before it would change that number.
    int previews = 0;

    rz::ui::Messages::Script &script() { return msgs->script; }

    // Takes the factory rather than a finished screen, and builds with no parent because the
    // unique_ptr is the owner. The window must become active before the keys are sent: the tests
    // compare QApplication::focusWidget(), which is null while no window of the application has
    // the focus.
    RefTableScreen *open(RefTableScreen *(*make)(QWidget *))
    {
        screen.reset(make(nullptr));
        screen->show();
        if (!QTest::qWaitForWindowActive(screen.get()))
            qWarning("screen not active");
        settle();
        return screen.get();
    }

    static void seedBodies()
    {
        // The three rows are chosen so that the two print orders differ: by code they read AG,
        // DIR, CF, by designation AG, CF, DIR. The highest code is 3, so the screen proposes 4 for
        // a new row.
        for (const auto &r : QList<QStringList>{{"1", "AG", "Assembleia Geral"}, {"2", "DIR", "Direcção"}, {"3", "CF", "Conselho Fiscal"}})
            db::exec(db::club(), "INSERT INTO CLB_ORGAOSSOCIAIS (CODIGO, SIGLA, DESIGNACAO) VALUES (:C, :S, :D)",
                     {{":C", r[0].toInt()}, {":S", r[1]}, {":D", r[2]}});
    }

    QString designacao(int code)
    {
        // Trimmed so that blanks padding the stored text do not decide a comparison.
        return reftest::value("SELECT DESIGNACAO FROM CLB_ORGAOSSOCIAIS WHERE CODIGO = :C", {{":C", code}}).toString().trimmed();
    }

    // Leaves the grid on row `row` (Enter), as the user starts a change.
    void startChange(int row)
    {
        // Enter must reach the grid, so the grid gets the focus before the row is made current.
        screen->grid()->setFocus();
        settle();
        screen->grid()->setCurrentIndex(screen->grid()->model()->index(row, 0));
        enter();
        // A failed QCOMPARE returns from this helper only; the calling test is marked as failed
        // but runs on.
        QCOMPARE(screen->state(), RefTableScreen::State::Changing);
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        // Lays the report out in place of a preview and keeps the pages, so the print form can be
        // checked as text. The lambda captures `this`, so it may run only while the test object
        // lives.
        refPreviewAnswer = [this](rz::report::Report &r) {
            printed = r.layout();
            ++previews;
        };
    }
    void cleanupTestCase()
    {
        // The screen goes first because its dataset works on the databases, which are released
        // last.
        screen.reset();
        msgs.reset();
        dbs.reset();
    }
    void init()
    {
        // Drops the previous test's screen before its tables are emptied under it.
        screen.reset();
        msgs->script.clear();
        // The language is shared by the whole process and a test may end with another one set, so
        // each test starts again from 0.
        rz::i18n::setLanguage(0);
        reftest::signIn();
        for (const char *t : {"CLB_ORGAOSSOCIAIS", "CLB_CATEGORIAS", "CLB_SITUACAO", "CLB_PAISES", "CLB_ZONGEO",
                              "CLB_DIST_PROV_EST", "CLB_CODPOSTAL", "CLB_MODOSADMISSAO"})
            db::exec(db::club(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // Grants are removed and given afresh, so rights narrowed by one test do not reach the
        // next.
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        for (const char *p : {"Orgaos Sociais", "Categorias", "Situacao", "Paises", "Areas - Zonas Geograficas",
                              "Distritos-Provinc-Estado", "Codigos Postais", "Modos de Admissao"})
            reftest::grant(QString::fromLatin1(p));
    }

    // ---- the pattern ------------------------------------------------------------------------

    void insertProposesAndChecksTheCode_data()
    {
        QTest::addColumn<bool>("seeded");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");   // empty: accepted
        QTest::addColumn<int>("beeps");
        // An empty `typed` means that plain Enter accepts the proposed code, except in the
        // "emptied" row, where the field is really cleared first.
        QTest::newRow("empty table proposes 1, accepted") << false << QString() << QString() << 0;
        QTest::newRow("zero") << false << "0" << "Codigo Inválido ... <Enter>" << 1;
        QTest::newRow("negative") << false << "-1" << "Codigo Inválido ... <Enter>" << 1;
        QTest::newRow("above the range") << false << "1000000" << "Codigo Inválido ... <Enter>" << 1;
        // 32768 is one more than a signed 16-bit column can hold; the row below takes the limit
        // itself, 32767, and must be accepted.
        QTest::newRow("above what the column holds") << false << "32768" << "Codigo Inválido ... <Enter>" << 1;
        QTest::newRow("largest the column holds") << false << "32767" << QString() << 0;
        QTest::newRow("not a number") << false << "1a" << "\"1a\" não é um número inteiro válido ... <Enter>" << 1;
        QTest::newRow("emptied: beep only") << false << "" << QString() << 1;
        QTest::newRow("last code + 1 proposed") << true << QString() << QString() << 0;
    }
    void insertProposesAndChecksTheCode()
    {
        QFETCH(bool, seeded);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        if (seeded)
            seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        QVERIFY(s->findChild<QToolButton *>(QStringLiteral("BotInserir"))->isVisible());
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Inserting);
        QCOMPARE(QApplication::focusWidget(), s->editCodigo());
        QCOMPARE(s->editCodigo()->text(), seeded ? QStringLiteral("4") : QStringLiteral("1"));
        // QString() and "" are both isEmpty(), so the row that clears the field can be told from
        // the rows that accept the proposal only by its tag. Renaming that row without changing
        // this line would turn it into a plain Enter.
        if (QTest::currentDataTag() == QLatin1String("emptied: beep only") || !typed.isEmpty())
            typeEnter(nullptr, typed);
        else
            enter();
        QCOMPARE(script().beeps, beeps);
        if (!message.isEmpty()) {
            QCOMPARE(script().last(), message);
        } else {
            QVERIFY(script().shown.isEmpty());
        }
        // A refused code keeps the focus on the code field and the insert open, so there is no row
        // to look for.
        if (beeps > 0) {
            QCOMPARE(QApplication::focusWidget(), s->editCodigo());
            QCOMPARE(s->state(), RefTableScreen::State::Inserting);
            return;
        }
        // Accepted: the sigla is next; a full row is written when the grid is entered again.
        QCOMPARE(QApplication::focusWidget(), s->lineEdit("SIGLA"));
        // Typed in lower case and looked for as 'NG' below, which also checks that the sigla is
        // stored in upper case.
        typeEnter(nullptr, "ng");
        typeEnter(nullptr, "Nova");
        QCOMPARE(QApplication::focusWidget(), s->grid());
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        // The code the row must have: "32767" typed gives 32767; nothing typed gives the proposal,
        // 4 after the three seeded rows or 1 in an empty table.
        const int code = typed.isEmpty() ? (seeded ? 4 : 1) : typed.toInt();
        QCOMPARE(count("CLB_ORGAOSSOCIAIS", "CODIGO = :C AND SIGLA = 'NG'", {{":C", code}}), 1);
        QCOMPARE(s->dataset()->value("CODIGO").toInt(), code);
    }

    // A code in use ends the insert altogether, unlike an invalid one, which leaves the user in
    // the field to correct it. Code 2 is taken by DIR, so the screen must be browsing again with
    // three rows and nothing pending.
    void existingCodeAbandonsTheInsert()
    {
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "2");
        QCOMPARE(script().last(), QStringLiteral("Registo já existe ... <Enter>"));
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(QApplication::focusWidget(), s->grid());
        QCOMPARE(s->dataset()->rowCount(), 3);
        QVERIFY(!s->dataset()->updatesPending());
        QCOMPARE(count("CLB_ORGAOSSOCIAIS"), 3);
        // The screen is given back: navigator, Inserir, Eliminar and Imprimir; Cancelar keeps it so.
        QVERIFY(reftest::browsingButtonsEnabled(s));
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        QVERIFY(reftest::browsingButtonsEnabled(s));
        // A second insert proposes 4 again: the abandoned one used up no code.
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        QCOMPARE(s->state(), RefTableScreen::State::Inserting);
        QCOMPARE(s->editCodigo()->text(), QStringLiteral("4"));
    }

    void siglaIsUniqueExceptForTheRowItself_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<bool>("refused");
        // The changed row is the second, DIR, so typing DIR again finds only the row itself and
        // must not count as a duplicate.
        QTest::newRow("change keeps its own sigla") << false << "DIR" << false;
        QTest::newRow("change to another row's sigla") << false << "AG" << true;
        QTest::newRow("insert with a used sigla") << true << "CF" << true;
        QTest::newRow("insert typed lower case, stored upper") << true << "tp" << false;
    }
    void siglaIsUniqueExceptForTheRowItself()
    {
        QFETCH(bool, insert);
        QFETCH(QString, sigla);
        QFETCH(bool, refused);
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        if (insert) {
            QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
            settle();
            enter();   // proposed 4
        } else {
            // Row 1 is code 2, DIR: the grid is in code order and its rows count from 0.
            startChange(1);
        }
        QCOMPARE(QApplication::focusWidget(), s->lineEdit("SIGLA"));
        typeEnter(nullptr, sigla);
        if (refused) {
            QCOMPARE(script().last(), QStringLiteral("Sigla já Existe ..."));
            QCOMPARE(script().beeps, 1);
            QCOMPARE(QApplication::focusWidget(), s->lineEdit("SIGLA"));
            // Clicking the grid does not write the refused row either.
            s->grid()->setFocus();
            settle();
            // Compared with "not Browsing" because the refused rows of the data cover both a
            // change and an insert.
            QVERIFY(s->state() != RefTableScreen::State::Browsing);
            // One match is the row that already had the sigla; two would mean that the refused row
            // had been written.
            QCOMPARE(count("CLB_ORGAOSSOCIAIS", "SIGLA = :S", {{":S", sigla}}), 1);
            QVERIFY(!reftest::browsingButtonsEnabled(s));
            // Cancelar gives the screen back.
            QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
            settle();
            QCOMPARE(s->state(), RefTableScreen::State::Browsing);
            QVERIFY(reftest::browsingButtonsEnabled(s));
            return;
        }
        QVERIFY(script().shown.isEmpty());
        typeEnter(nullptr, "Outra");
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QVERIFY(reftest::browsingButtonsEnabled(s));
        QCOMPARE(count("CLB_ORGAOSSOCIAIS", "SIGLA = :S AND DESIGNACAO = 'Outra'", {{":S", sigla.toUpper()}}), 1);
    }

    void cancelAndCloseWriteNothing_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<bool>("close");
        QTest::newRow("cancel a change with empty fields") << false << false;
        QTest::newRow("cancel an insert") << true << false;
        QTest::newRow("close during a change") << false << true;
        QTest::newRow("close during an insert") << true << true;
    }
    void cancelAndCloseWriteNothing()
    {
        QFETCH(bool, insert);
        QFETCH(bool, close);
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        if (insert) {
            QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
            settle();
            // Accepts the proposed code 4, so the next text typed goes into the sigla.
            enter();
            typeEnter(nullptr, "ZZ");
        } else {
            startChange(0);
            typeEnter(nullptr, "");   // empty sigla: beep, focus stays
            QCOMPARE(script().beeps, 1);
            // The empty sigla holds the Enter chain back, so the designation is filled and focused
            // directly. This leaves a row with one invalid and one changed field, which Cancelar
            // must drop without complaint.
            s->lineEdit("DESIGNACAO")->setText("Mudada");
            s->lineEdit("DESIGNACAO")->setFocus();
            settle();
        }
        // Forgets the beep of the empty sigla, so the zero expected further down speaks for the
        // cancel or close alone.
        script().clear();
        if (close) {
            // Typed values are not dropped without asking: No keeps the screen and the change.
            script().answers = {false};
            QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("BitTerminar")), Qt::LeftButton);
            settle();
            QVERIFY(s->isVisible());
            QVERIFY(s->state() != RefTableScreen::State::Browsing);
            QCOMPARE(script().last(), QStringLiteral("As alterações não foram gravadas. Abandonar as alterações ?"));
            // Clears the first question too, so that after the second click `shown` holds one
            // message and not two.
            script().clear();
            script().answers = {true};
            QTest::mouseClick(s->findChild<QPushButton *>(QStringLiteral("BitTerminar")), Qt::LeftButton);
        } else {
            QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        }
        settle();
        QCOMPARE(script().beeps, 0);
        QCOMPARE(script().shown.size(), close ? 1 : 0);
        QCOMPARE(count("CLB_ORGAOSSOCIAIS"), 3);
        QCOMPARE(designacao(1), QStringLiteral("Assembleia Geral"));
        QCOMPARE(count("CLB_ORGAOSSOCIAIS", "SIGLA = 'AG'"), 1);
        if (!close) {
            QCOMPARE(s->state(), RefTableScreen::State::Browsing);
            QCOMPARE(QApplication::focusWidget(), s->grid());
            QCOMPARE(s->dataset()->rowCount(), 3);
            // A cancelled insert leaves the last of the three rows current, CF; a cancelled change
            // stays on row 0, AG.
            QCOMPARE(s->lineEdit("SIGLA")->text(), insert ? QStringLiteral("CF") : QStringLiteral("AG"));
        } else {
            QVERIFY(!s->isVisible());
        }
    }

    void deleteAsksFirst()
    {
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        // Row 1 is code 2, the one that must be gone after the confirmed delete.
        s->dataset()->setCurrent(1);
        // The answer is queued before the click because the question is asked while the click is
        // handled.
        script().answers = {false};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(script().last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(count("CLB_ORGAOSSOCIAIS"), 3);
        script().answers = {true};
        QTest::mouseClick(s->botDelete(), Qt::LeftButton);
        QCOMPARE(count("CLB_ORGAOSSOCIAIS"), 2);
        QCOMPARE(count("CLB_ORGAOSSOCIAIS", "CODIGO = 2"), 0);
        QCOMPARE(s->dataset()->rowCount(), 2);
    }

    void printOrderIsRestoredAfterPrinting()
    {
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        QStringList previewed;
        bool sawDialog = false;
        // Set up before the click on Imprimir, which does not return until the dialog is closed.
        // The lambda uses locals by reference, so it must run within this method; `sawDialog`
        // proves that it ran and met the right dialog.
        test::whenModal([&](QWidget *m) {
            auto *d = qobject_cast<RefTablePrintOrder *>(m);
            if (!d)
                return;
            sawDialog = true;
            QCOMPARE(d->orders().size(), 2);
            QVERIFY(d->orders().at(0)->isChecked());
            d->orders().at(1)->setChecked(true);
            QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("BitPreview")), Qt::LeftButton);
            // Read while the dialog is still open, since the order chosen for printing is undone
            // when it closes.
            for (int r = 0; r < s->dataset()->rowCount(); ++r)
                previewed << s->dataset()->value(r, "SIGLA").toString();
            QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("BitTerminar")), Qt::LeftButton);
        });
        QTest::mouseClick(s->botPrint(), Qt::LeftButton);
        QVERIFY(sawDialog);
        QCOMPARE(previewed, QStringList({"AG", "CF", "DIR"}));   // by designation
        // The print form, as laid out: title, order, the rows in that order, the footer.
        QCOMPARE(previews, 1);
        QCOMPARE(printed.pageCount(), 1);
        QVERIFY(printed.hasText(0, "Tabela de Orgãos Sociais"));
        QVERIFY(printed.hasText(0, "Ord.Alfabética"));
        QVERIFY(printed.hasText(0, "Página :", true));
        const QStringList texts = printed.texts(0);
        QVERIFY(texts.indexOf("Assembleia Geral") < texts.indexOf("Conselho Fiscal"));
        QVERIFY(texts.indexOf("Conselho Fiscal") < texts.indexOf("Direcção"));
        QStringList after;
        for (int r = 0; r < s->dataset()->rowCount(); ++r)
            after << s->dataset()->value(r, "SIGLA").toString();
        // The grid's own order is back: DIR (2) before CF (3), although the form listed CF first.
        QCOMPARE(after, QStringList({"AG", "DIR", "CF"}));   // by code again
    }

    void rightsShowTheButtons_data()
    {
        QTest::addColumn<QString>("flags");   // ACEDER INSERIR ALTERAR ELIMINAR IMPORTAR IMPRIMIR ...
        QTest::addColumn<QString>("visible"); // insert cancel delete print
        QTest::newRow("no grant row") << QString() << "NNNN";
        QTest::newRow("insert only") << "SSNNNNNNN" << "SSNN";
        QTest::newRow("delete and print") << "SNNSNSNNN" << "NNSS";
    }
    void rightsShowTheButtons()
    {
        QFETCH(QString, flags);
        QFETCH(QString, visible);
        // Removes what init() granted; with empty flags no row is put back, which is a different
        // case from a row of N's.
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        if (!flags.isEmpty())
            reftest::grant("Orgaos Sociais", flags);
        auto *s = open(createGoverningBodiesScreen);
        // Builds one letter per button to compare with `visible`. For "SNNSNSNNN" the fourth flag
        // (ELIMINAR) and the sixth (IMPRIMIR) are S, which gives "NNSS"; Cancelar stays hidden
        // because neither INSERIR nor ALTERAR is granted.
        const QString shown = QString(s->findChild<QToolButton *>(QStringLiteral("BotInserir"))->isVisible() ? "S" : "N") + (s->botCancelar()->isVisible() ? "S" : "N")
            + (s->botDelete()->isVisible() ? "S" : "N") + (s->botPrint()->isVisible() ? "S" : "N");
        QCOMPARE(shown, visible);
    }

    // Without ALTERAR the rows that exist are read-only (fields, and the dataset itself); a new
    // row is still typed in and saved with INSERIR.
    void withoutAlterExistingRowsAreReadOnly()
    {
        db::exec(db::general(), "DELETE FROM APLICACAODET");
        // The third flag, ALTERAR, is the only N.
        reftest::grant("Orgaos Sociais", "SSNSSSSSS");
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        // Enter still leads to the Changing state without the right, as startChange() checks; the
        // protection is in the fields and the dataset, not in the state.
        startChange(1);
        QVERIFY(s->lineEdit("SIGLA")->isReadOnly());
        QVERIFY(s->lineEdit("DESIGNACAO")->isReadOnly());
        QTest::keyClicks(s->lineEdit("DESIGNACAO"), "Mudada");
        s->dataset()->setValue("DESIGNACAO", "Por Código");   // nor by code
        QVERIFY(!s->dataset()->updatesPending());
        // Entering the grid would save a pending change, so the old designation read next shows
        // that there was none.
        s->grid()->setFocus();
        settle();
        QCOMPARE(designacao(2), QStringLiteral("Direcção"));
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        enter();   // proposed 4
        QVERIFY(!s->lineEdit("SIGLA")->isReadOnly());
        typeEnter(nullptr, "TP");
        typeEnter(nullptr, "Nova");
        QCOMPARE(s->state(), RefTableScreen::State::Browsing);
        QCOMPARE(designacao(4), QStringLiteral("Nova"));
        QVERIFY(s->lineEdit("DESIGNACAO")->isReadOnly());   // saved: it is a row that exists now
    }

    void everyScreenIsOnTheMenu()
    {
        // The banks and the treasury's tables are on the same menus, registered by the treasury.
        registerRefTableCommands();
        rz::treasury::registerTreasuryBanksCommands();
        // Looks each form up by its identifier in the registry the two calls above have filled. No
        // screen is opened, and QVERIFY2 prints the identifier that is missing.
        for (const char *f : {"TFACF1001", "TFACF1002", "TFACF1003", "TFACF1004", "TFACF1005", "TFACF1006", "TFACF1007",
                              "TFACF1008", "TFACF1011", "TFACF1011A", "TFACF1012", "TFACF1012A", "TFACF1013", "TFACF1014"})
            QVERIFY2(rz::shell::hasScreen(QString::fromLatin1(f)), f);
    }

    void screenshot()
    {
        seedBodies();
        auto *s = open(createGoverningBodiesScreen);
        // A fixed size keeps the pictures of different runs comparable.
        s->resize(620, 520);
        settle();
        const QImage img = s->grab().toImage();
        QVERIFY(!img.isNull());
        // The backend's name is part of the file name, so runs on different databases do not
        // overwrite each other's picture.
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../governing_bodies_%1.png").arg(test::backendName()));
        QVERIFY(img.save(path));
    }

    void messagesFollowTheSessionLanguage()
    {
        // Set before the screen is built, so that its captions are made in this language.
        rz::i18n::setLanguage(1);
        auto *s = open(createGoverningBodiesScreen);
        QCOMPARE(s->findChild<QPushButton *>(QStringLiteral("BitTerminar"))->text(), QStringLiteral("End"));
        QTest::mouseClick(s->findChild<QToolButton *>(QStringLiteral("BotInserir")), Qt::LeftButton);
        settle();
        typeEnter(nullptr, "0");
        QCOMPARE(script().last(), QStringLiteral("Invalid Code ... <Enter>"));
        // The same open screen now answers in Portuguese: the message text is looked up when it is
        // shown, not when the screen is built.
        rz::i18n::setLanguage(2);
        typeEnter(nullptr, "0");
        QCOMPARE(script().last(), QStringLiteral("Codigo Inválido ... <Enter>"));
        // The print form speaks the session language too.
        QTest::mouseClick(s->botCancelar(), Qt::LeftButton);
        settle();
        rz::i18n::setLanguage(1);
        // Order 0 is by code, hence "Order By Number" below. The report is laid out directly,
        // without going through the order dialog.
        auto r = refTableReport(*s, 0);
        const auto doc = r->layout();
        QVERIFY(doc.hasText(0, "Table in Social Organs"));
        QVERIFY(doc.hasText(0, "Order By Number"));
        QVERIFY(doc.hasText(0, "Designation"));
    }
};

// The class has Q_OBJECT and is defined in a .cpp, so the generated .moc must be included after
// it.
RZ_TEST_MAIN(tst_reftables, TstRefTables)
#include "tst_reftables.moc"
