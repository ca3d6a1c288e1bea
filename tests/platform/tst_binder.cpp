// The field binder: typed text goes into the dataset's current row when a box is left, and text
// holding control characters is refused there; a bound date field shows and stores a date.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/core/dataset.h"
#include "platform/ui/binder.h"
#include "platform/ui/fields.h"
#include "tests/support/locales.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;

class TstBinder : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    QString text(const QString &sql) { return db::scalar(db::club(), sql).toString(); }

private slots:
    void initTestCase()
    {
        test::verifyMachineLocale();
        dbs = std::make_unique<test::TestDatabases>(false);
        db::execScript(db::club(), {QStringLiteral("CREATE TABLE T_CODES (CODIGO SMALLINT NOT NULL PRIMARY KEY, "
                                                   "SIGLA VARCHAR(2), DESIGNACAO VARCHAR(30))"),
                                    QStringLiteral("INSERT INTO T_CODES VALUES (1, 'S1', 'Row 1')"),
                                    QStringLiteral("CREATE TABLE T_AMOUNTS (CODIGO SMALLINT NOT NULL PRIMARY KEY, VALOR DOUBLE PRECISION, "
                                                   "TAXA DOUBLE PRECISION, DATA DATE)"),
                                    QStringLiteral("INSERT INTO T_AMOUNTS VALUES (1, 1000, 0.5, '2026-01-31')")});
    }
    void cleanupTestCase() { dbs.reset(); }

    // Typed text with control characters: a one-line box is refused with a message and keeps
    // what was typed; a memo loses only those characters and keeps its tabs and lines.
    void boundBoxesRefuseControlCharacters()
    {
        test::ScriptedMessages msgs;
        Dataset codes(db::Club);
        codes.setSql(QStringLiteral("SELECT * FROM T_CODES ORDER BY CODIGO"));
        codes.setUpdateTable(QStringLiteral("T_CODES"), {QStringLiteral("CODIGO")});
        codes.open();
        Dataset *ds = &codes;
        QWidget form;
        auto *sigla = new QLineEdit(&form);
        auto *memo = new QPlainTextEdit(&form);
        ui::Binder binder(ds);
        binder.bind(sigla, QStringLiteral("SIGLA"));
        binder.bind(memo, QStringLiteral("DESIGNACAO"));
        binder.load();
        const QString nul = QString(QChar(0));
        struct Case {
            QString typed;
            bool refused;
        };
        for (const Case &c : {Case{QStringLiteral("A") + nul, true}, Case{QStringLiteral("A\t"), true},
                              Case{QStringLiteral("B") + QChar(0x7f), true}, Case{QStringLiteral("Z9"), false}}) {
            msgs.script.clear();
            sigla->setText(c.typed);
            binder.storeOne(sigla);
            QCOMPARE(ds->value(QStringLiteral("SIGLA")).toString(), c.refused ? QStringLiteral("S1") : c.typed);
            QCOMPARE(msgs.script.shown.size(), c.refused ? 1 : 0);
            QCOMPARE(sigla->text(), c.typed);
        }
        QVERIFY(msgs.script.shown.isEmpty());
        memo->setPlainText(QStringLiteral("um\tdois\ntr") + nul + QStringLiteral("ês"));
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(memo->toPlainText(), QStringLiteral("um\tdois\ntrês"));
        QCOMPARE(ds->value(QStringLiteral("DESIGNACAO")).toString(), QStringLiteral("um\tdois\ntrês"));
        ds->applyUpdates();
        QCOMPARE(text(QStringLiteral("SELECT SIGLA FROM T_CODES WHERE CODIGO = 1")), QStringLiteral("Z9"));
    }

    // Numbers in bound boxes show and read in the program's format whatever the machine's locale:
    // what is typed is what is stored, and Enter on a box that shows a value leaves it as it is.
    void boundNumbersInTheProgramFormat()
    {
        Dataset amounts(db::Club);
        amounts.setSql(QStringLiteral("SELECT * FROM T_AMOUNTS ORDER BY CODIGO"));
        amounts.setUpdateTable(QStringLiteral("T_AMOUNTS"), {QStringLiteral("CODIGO")});
        amounts.open();
        QWidget form;
        auto *valor = new QLineEdit(&form);
        ui::setNumberEntry(valor, 4);
        auto *taxa = new QDoubleSpinBox(&form);
        ui::DateField *data = ui::makeDateField(&form, "Edit_Data");
        ui::Binder binder(&amounts);
        binder.bind(valor, QStringLiteral("VALOR"));
        binder.bind(taxa, QStringLiteral("TAXA"));
        binder.bind(data, QStringLiteral("DATA"));
        binder.load();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(valor->text(), QStringLiteral("1000"));
        QCOMPARE(taxa->text(), QStringLiteral("0,50"));
        QCOMPARE(data->text(), QStringLiteral("31/01/2026"));

        auto enter = [valor](const QString &typed) {
            valor->setFocus();
            valor->selectAll();
            if (!typed.isEmpty())
                QTest::keyClicks(valor, typed);
            QTest::keyClick(valor, Qt::Key_Return);
        };
        enter(QString());   // through the box as it is
        QCOMPARE(amounts.value(QStringLiteral("VALOR")).toDouble(), 1000.0);
        QCOMPARE(amounts.rowState(0), Dataset::RowState::Unchanged);
        for (const auto &[typed, value] : {std::pair{QStringLiteral("10,00"), 10.0}, std::pair{QStringLiteral("1.234,50"), 1234.5},
                                           std::pair{QStringLiteral("0,5"), 0.5}}) {
            enter(typed);
            QCOMPARE(amounts.value(QStringLiteral("VALOR")).toDouble(), value);
            binder.load();
            enter(QString());
            QCOMPARE(amounts.value(QStringLiteral("VALOR")).toDouble(), value);
        }
        amounts.applyUpdates();
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT VALOR FROM T_AMOUNTS WHERE CODIGO = 1")).toDouble(), 0.5);

        // The date: through the field as it is changes nothing; a date typed is stored as a date
        // (never as the text shown), a field blanked as no value, one holding no date not at all.
        auto typeDate = [&](const QString &digits, QWidget *next) {
            data->setFocus();
            data->selectAll();
            QTest::keyClick(data, Qt::Key_Delete);
            QTest::keyClicks(data, digits);
            next->setFocus();
        };
        typeDate(QStringLiteral("31012026"), valor);
        QCOMPARE(amounts.rowState(0), Dataset::RowState::Unchanged);
        typeDate(QStringLiteral("15022026"), valor);
        QCOMPARE(amounts.value(QStringLiteral("DATA")), QVariant(QDate(2026, 2, 15)));
        typeDate(QStringLiteral("3102"), valor);
        QCOMPARE(amounts.value(QStringLiteral("DATA")), QVariant(QDate(2026, 2, 15)));
        typeDate(QString(), valor);
        QVERIFY(amounts.value(QStringLiteral("DATA")).isNull());
        amounts.applyUpdates();
        QVERIFY(db::scalar(db::club(), QStringLiteral("SELECT DATA FROM T_AMOUNTS WHERE CODIGO = 1")).isNull());
        typeDate(QStringLiteral("15022026"), valor);
        amounts.applyUpdates();
        QCOMPARE(db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_AMOUNTS WHERE DATA = :D"), {{QStringLiteral(":D"), QDate(2026, 2, 15)}}).toInt(), 1);
        amounts.close();
        amounts.open();
        binder.load();
        QCOMPARE(data->text(), QStringLiteral("15/02/2026"));
        QCOMPARE(data->date(), QDate(2026, 2, 15));
    }
};

RZ_TEST_MAIN(tst_binder, TstBinder)
#include "tst_binder.moc"
