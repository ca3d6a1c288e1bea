// Two clerks at two workstations type an invoice each in one burst of keys, in real windows: this
// test's sales screen and a second program's (clerk_process.h) on its own connections, each burst
// typed through the X server into its clerk's active window. Both are proposed the same number; the
// one who accepts it second goes on into the series' next number, for the customer he typed, and
// every invoice typed is stored once as typed.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "tests/commercial_sales/sales_screen_fixture.h"
#include "tests/real_windows/clerk_process.h"
#include "tests/real_windows/x_activate.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/x_keys.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kRaceDay(2010, 6, 30);

// After the type and its number: the number accepted, the working day, customer 2 and Enter
// through his particulars, one line of `quantity` of article A1, the close and no print.
QString invoiceKeys(int quantity)
{
    return QStringLiteral("\r\r2") + QString(24, QLatin1Char('\r'))
        + QStringLiteral("{Ins}\rA1\r\r\r%1\r\r\r\r\r\r").arg(quantity) + QStringLiteral("{Alt+F}n");
}

int invoices(const QString &where, const db::Params &p = {})
{
    return test::sales::val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 2 AND " + where, p).toInt();
}

} // namespace

class TstXSalesRace : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kRaceDay);
        test::sales::setUpSalesScreen(kRaceDay);
        test::sales::run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
        test::sales::run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC, CODPOSTAL) VALUES (2, 'BAR DO LARGO', 'BAR', 1, 'N', '1', '1000-001')");
        test::sales::run("UPDATE ARTGSTKANT SET EXIQTD = 1000, EXIVAL = 5000");
        test::sales::run("UPDATE STKARTGARMZ SET EXIQTD00 = 1000, EXIVAL00 = 5000, EXIQTD = 1000, EXIVAL = 5000");
        test::sales::run("UPDATE ARTIGOSCLS SET EXIQTD = 1000, EXIVAL = 5000");
    }
    void cleanupTestCase() { dbs.reset(); }

    // Rounds in turn: each clerk chooses the invoice type and is proposed the series' next number;
    // the other then types his whole invoice and closes it on that number; the first types his
    // invoice in one burst. Each round the first clerk's invoice goes to the next number, with
    // the quantity he typed, and his screen says so beside the number without stopping him.
    void invoicesTypedAtOnceAreAllStored()
    {
        auto s = test::sales::openActiveSalesScreen();
        test::ClerkProcess other(QStringLiteral("sales"), *dbs);
        QVERIFY2(other.ok(), qPrintable(other.error()));
        rz::test::XBoxes boxes;
        // One clerk's burst: his window put in front, his keys typed into it, every one taken.
        QStringList theirBoxes;
        const auto burst = [&](bool mine, const QString &keys) {
            if (!mine) {
                QStringList shown;
                const bool taken = other.type(keys, &shown);
                theirBoxes += shown;
                return taken;
            }
            if (!test::clerkActivates(s.get()))
                return false;
            rz::test::xType(keys);
            return rz::test::xSettle();
        };
        struct Typed {
            int number;
            int quantity;
        };
        QList<Typed> typed;
        for (int round = 0; round < 4; ++round) {
            const bool iLose = round % 2 == 0;   // this clerk is proposed the number first
            const int loserQuantity = 1 + round, winnerQuantity = 5 + round;
            theirBoxes.clear();
            // The loser chooses the type: its number proposed.
            QVERIFY2(burst(iLose, QStringLiteral("\r")), qPrintable(other.error()));
            // The series' next number (the first one as the screen proposes it).
            const int proposed = test::child<QLineEdit>(s.get(), "Edit_DocNro")->text().toInt();
            const int shown = round == 0 ? proposed : typed.last().number + 1;
            QVERIFY(shown > 0);
            if (iLose)
                QCOMPARE(proposed, shown);
            // The winner types his whole invoice on the same number and closes it.
            QVERIFY2(burst(!iLose, QStringLiteral("\r") + invoiceKeys(winnerQuantity)), qPrintable(other.error()));
            typed << Typed{shown, winnerQuantity};
            // The loser types his, typed ahead through the number taken meanwhile.
            QVERIFY2(burst(iLose, invoiceKeys(loserQuantity)), qPrintable(other.error()));
            typed << Typed{shown + 1, loserQuantity};
            // Each clerk met his line's and his close's questions, nothing on the number.
            const QStringList asked{QStringLiteral("GRAVAÇÃO !!! Confirma ?"), QStringLiteral("Emissão do Documento !!! Confirma ?")};
            QCOMPARE(boxes.shown, asked);
            QCOMPARE(theirBoxes, asked);
            QCOMPARE(boxes.stuck, 0);
            boxes.shown.clear();
            if (iLose)
                QCOMPARE(test::child<QLabel>(s.get(), "Lbl_AvisoNumero")->text(),
                         QStringLiteral("Nº de FACTURA %1 já não era o seguinte da série (tomado noutro posto de trabalho): o documento fica com o nº %2.")
                             .arg(shown)
                             .arg(shown + 1));
            QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        }
        // Every invoice typed stored once, on its number, for the customer typed, with its line.
        QCOMPARE(invoices("COALESCE(UTILIZADOR, '') <> ''"), int(typed.size()));
        QCOMPARE(invoices("CLINRO <> 2"), 0);
        for (const Typed &t : typed) {
            const db::Params p{{":N", t.number}, {":Q", t.quantity}};
            QVERIFY2(invoices("DOCNRO = :N AND CLINRO = 2 AND UTILIZADOR = 'ANA'", p) == 1, qPrintable(QString::number(t.number)));
            QCOMPARE(test::sales::val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N", p).toInt(), 1);
            QCOMPARE(test::sales::val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N AND QUANTID = :Q", p).toInt(), 1);
        }
        QCOMPARE(test::sales::val("SELECT MAX(DOCNRO) FROM FACMOVIM WHERE TIPDOC = '1' AND SERIE = 2").toInt(),
                 typed.first().number + int(typed.size()) - 1);
    }

    // Both clerks are proposed the same number; the other clerk types his invoice in one burst and,
    // while his program still works through it, this clerk puts his own window in front and types
    // his: both programs accept the number at once (the other's keys wait while this window has the
    // keyboard, until he comes back to his). One invoice takes it, the other the next, each stored
    // once with what its clerk typed, and each clerk's keys stay in his own window.
    void invoicesTypedOverlappingAreBothStored()
    {
        const int before = invoices("COALESCE(UTILIZADOR, '') <> ''");
        auto s = test::sales::openActiveSalesScreen();
        test::ClerkProcess other(QStringLiteral("sales"), *dbs);
        QVERIFY2(other.ok(), qPrintable(other.error()));
        rz::test::XBoxes boxes;
        rz::test::XKeyTrail trail;
        QVERIFY2(other.type(QStringLiteral("\r")), qPrintable(other.error()));
        QVERIFY(test::clerkActivates(s.get()));
        rz::test::xType(QStringLiteral("\r"));
        QVERIFY(rz::test::xSettle());
        const int shown = test::child<QLineEdit>(s.get(), "Edit_DocNro")->text().toInt();
        QVERIFY(shown > 0);
        int stillTheirs = 0;
        QVERIFY2(other.typeAhead(invoiceKeys(7), &stillTheirs), qPrintable(other.error()));
        QVERIFY2(stillTheirs > 0, "the other clerk's program had taken his keys before this clerk typed");
        QVERIFY(test::clerkActivates(s.get()));
        rz::test::xType(invoiceKeys(3));
        QVERIFY(rz::test::xSettle());
        // His keys waited while this window had the keyboard; he comes back to his window.
        QVERIFY2(other.comesBack(), qPrintable(other.error()));
        QStringList theirBoxes;
        QVERIFY2(other.taken(&theirBoxes), qPrintable(other.error()));
        const QStringList asked{QStringLiteral("GRAVAÇÃO !!! Confirma ?"), QStringLiteral("Emissão do Documento !!! Confirma ?")};
        QVERIFY2(boxes.shown == asked, qPrintable(boxes.shown.join(QLatin1Char('|')) + QLatin1Char('\n') + trail.text()));
        QCOMPARE(theirBoxes, asked);
        QCOMPARE(boxes.stuck, 0);
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(invoices("COALESCE(UTILIZADOR, '') <> ''"), before + 2);
        const db::Params both{{":A", shown}, {":B", shown + 1}};
        QCOMPARE(invoices("DOCNRO IN (:A, :B) AND CLINRO = 2 AND UTILIZADOR = 'ANA'", both), 2);
        QCOMPARE(test::sales::val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO IN (:A, :B)", both).toInt(), 2);
        QCOMPARE(test::sales::val("SELECT SUM(QUANTID) FROM FACMOVDET WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO IN (:A, :B)", both).toInt(), 10);
        QCOMPARE(test::sales::val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO IN (:A, :B) AND QUANTID IN (3, 7)", both).toInt(), 2);
    }
};

RZ_TEST_MAIN(tst_x_sales_race, TstXSalesRace)
#include "tst_x_sales_race.moc"
