// The sales entry screen driven as a clerk types, each document one burst of keys through the real
// boxes: a number another workstation took before it was accepted is replaced by the series' next
// one and said beside it, the invoice typed going on into that document; a close re-checks the
// header fields it stores, and a document abandoned after such a refusal refuses nothing more; a close runs the print step of the document just closed; a posting
// over a row typed by hand in the customer's register names that row.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/screens/documents/sales_documents.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/commercial_sales/sales_screen_fixture.h"
#include "tests/support/key_burst.h"
#include "tests/support/keys.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kClosingToday(2010, 6, 30);
using test::child;
using test::sales::run;
using test::sales::val;

// From the document type to the lines: the type and the number proposed, the working day, the
// customer `customer` and Enter through his particulars, the conditions and the delivery.
QString headerKeys(int customer, const QString &typeLetter = {})
{
    return typeLetter + QStringLiteral("\r\r\r%1").arg(customer) + QString(24, QLatin1Char('\r'));
}

// Insert begins a line: `quantity` of article A1 at its price, saved by Enter on its last field
// ("Gravação" answered Sim by Enter).
QString lineKeys(int quantity) { return QStringLiteral("{Ins}\rA1\r\r\r%1\r\r\r\r\r\r").arg(quantity); }

// The boxes a burst met, in order.
QStringList boxesMet(const test::KeyBurst &burst)
{
    QStringList shown;
    for (const QString &t : burst.trail)
        if (t.startsWith(QLatin1String("box: ")))
            shown << t.mid(5);
    return shown;
}

int documents(const QString &where, const db::Params &p = {})
{
    return val("SELECT COUNT(*) FROM FACMOVIM WHERE " + where, p).toInt();
}

const QString kIssueQuestion = QStringLiteral("Emissão do Documento !!! Confirma ?");

} // namespace

class TstSalesClosingKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

    std::unique_ptr<SalesDocumentsScreen> open() { return test::sales::openActiveSalesScreen(); }

    // The last document of type `tipdoc` in series 2.
    static int lastNumber(const QString &tipdoc)
    {
        return val("SELECT COALESCE(MAX(DOCNRO), 0) FROM FACMOVIM WHERE SERIE = 2 AND TIPDOC = :T", {{":T", tipdoc}}).toInt();
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kClosingToday);
        test::sales::setUpSalesScreen(kClosingToday);
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (2, 'Nota Credito', 'NC', 'C', 'S', 'N')");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
        run("UPDATE CLIENTES SET CODPOSTAL = '1000-001' WHERE CODIGO = 1");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC, CODPOSTAL) VALUES (2, 'BAR DO LARGO', 'BAR', 1, 'N', '1', '1000-001')");
        run("UPDATE ARTGSTKANT SET EXIQTD = 1000, EXIVAL = 5000");
        run("UPDATE STKARTGARMZ SET EXIQTD00 = 1000, EXIVAL00 = 5000, EXIQTD = 1000, EXIVAL = 5000");
        run("UPDATE ARTIGOSCLS SET EXIQTD = 1000, EXIVAL = 5000");
        // Each document prints in one copy.
        run("UPDATE PARGER SET FCVIA1 = 'Original', VDVIA1 = 'Original', NCVIA1 = 'Original' WHERE ANO = '2010'");
    }

    // Another workstation takes the number the screen shows before the clerk accepts it: the
    // invoice typed in one burst goes on into the series' next number, for the customer typed, the
    // screen saying beside the number that it took it and asking nothing on the way.
    void numberTakenMeanwhileGoesOnToTheNext()
    {
        auto s = open();
        test::KeyBurst burst;
        QVERIFY2(burst.type(QStringLiteral("\r")), qPrintable(burst.trailText()));   // the type: its number proposed
        const int shown = child<QLineEdit>(s.get(), "Edit_DocNro")->text().toInt();
        QVERIFY(shown > 0);
        {
            const test::OtherConnection other(QStringLiteral("SALES_CLOSING_WS2"));
            QVERIFY(SalesNumbering(other, "2010").accept("1", 2, shown, kClosingToday, shown).ok());
        }
        QVERIFY2(burst.type(QStringLiteral("\r\r2") + QString(24, QLatin1Char('\r')) + lineKeys(3) + QStringLiteral("{Alt+F}n")),
                 qPrintable(burst.trailText()));
        test::settle();
        QVERIFY2(burst.stuck == 0 && burst.missed == 0, qPrintable(burst.trailText()));
        QCOMPARE(boxesMet(burst), QStringList{kIssueQuestion});
        const db::Params next{{":N", shown + 1}};
        QCOMPARE(documents("TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N AND CLINRO = 2 AND UTILIZADOR = 'ANA' AND VALTOT = 46.13", next), 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N AND QUANTID = 3", next).toInt(), 1);
        QCOMPARE(documents("TIPDOC = '1' AND SERIE = 2 AND COALESCE(UTILIZADOR, '') <> ''"), 1);   // stored once
        QCOMPARE(documents("CLINRO = 1"), 0);
        QCOMPARE(child<QLabel>(s.get(), "Lbl_AvisoNumero")->text(),
                 QStringLiteral("Nº de FACTURA %1 já não era o seguinte da série (tomado noutro posto de trabalho): o documento fica com o nº %2.")
                     .arg(shown)
                     .arg(shown + 1));
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        s->close();
    }

    // A close pressed from a header field whose check never ran stores nothing the check refuses:
    // the field's own message, the focus back on it, the document still open; corrected, it closes.
    void closeRechecksTheHeader_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("enters");     // Enter from the customer's number to the field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("good");
        QTest::newRow("VAT exemption") << "Edit_IseIva" << 7 << "3" << "Digite S ou N ..." << "N";
        QTest::newRow("price column") << "Edit_CodPrc" << 8 << "7" << "Digite de 1 a 4 ..." << "1";
        QTest::newRow("payment condition") << "Edit_CndPgt" << 11 << "9" << "Condição de Pagamento inexistente ..." << "1";
    }
    void closeRechecksTheHeader()
    {
        QFETCH(QString, field);
        QFETCH(int, enters);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, good);
        auto s = open();
        test::KeyBurst burst;
        QVERIFY2(burst.type(QStringLiteral("\r\r\r2") + QString(enters, QLatin1Char('\r'))), qPrintable(burst.trailText()));
        test::settle();
        auto *e = child<QLineEdit>(s.get(), qPrintable(field));
        QCOMPARE(test::focused(), e);
        QVERIFY2(burst.type(QStringLiteral("{Ctrl+A}%1{Alt+F}\r").arg(typed)), qPrintable(burst.trailText()));
        test::settle();
        QCOMPARE(boxesMet(burst).size(), 1);
        QVERIFY2(boxesMet(burst).constFirst().contains(message), qPrintable(boxesMet(burst).constFirst()));
        QCOMPARE(test::focused(), e);
        const DocKey k = *s->document();
        const db::Params key{{":N", k.docnro}, {":T", k.tipdoc}};
        QCOMPARE(documents("TIPDOC = :T AND SERIE = 2 AND DOCNRO = :N AND COALESCE(UTILIZADOR, '') = ''", key), 1);
        QCOMPARE(documents("TIPDOC = :T AND SERIE = 2 AND DOCNRO = :N AND (ISEIVA = '3' OR CODPRC = '7' OR CNDPGT = 9)", key), 0);
        // Corrected and left: the header goes on to the lines, a line, the close, no print.
        QVERIFY2(burst.type(QStringLiteral("{Ctrl+A}%1").arg(good) + QString(24 - enters, QLatin1Char('\r')) + lineKeys(1) + QStringLiteral("{Alt+F}n")),
                 qPrintable(burst.trailText()));
        test::settle();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(documents("TIPDOC = :T AND SERIE = 2 AND DOCNRO = :N AND UTILIZADOR = 'ANA' AND ISEIVA = 'N' AND CODPRC = '1' AND CNDPGT = 1", key), 1);
        s->close();
    }

    // A header value the close refused and the clerk leaves as it is: "C" abandons the document
    // and the screen goes back to a new one without refusing that value again over the emptied
    // screen (one box in all), the number given back.
    void cancelAfterARefusedCloseRefusesNothingMore_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("enters");     // Enter from the customer's number to the field
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("bank") << "Edit_Banco" << 12 << "99" << "Banco inexistente ...";
        QTest::newRow("VAT exemption") << "Edit_IseIva" << 7 << "X" << "Digite S ou N ...";
    }
    void cancelAfterARefusedCloseRefusesNothingMore()
    {
        QFETCH(QString, field);
        QFETCH(int, enters);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto s = open();
        const int before = documents("SERIE = 2");
        test::KeyBurst burst;
        QVERIFY2(burst.type(QStringLiteral("\r\r\r2") + QString(enters, QLatin1Char('\r')) + QStringLiteral("{Ctrl+A}%1{Alt+F}\r{Alt+C}").arg(typed)),
                 qPrintable(burst.trailText()));
        test::settle();
        QVERIFY2(burst.stuck == 0 && burst.missed == 0, qPrintable(burst.trailText()));
        const QStringList boxes = boxesMet(burst);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.constFirst().contains(message), qPrintable(boxes.constFirst()));
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QVERIFY(!s->document());
        QCOMPARE(test::focused(), child<QWidget>(s.get(), "Edit_TipDoc"));
        QVERIFY(child<QLineEdit>(s.get(), qPrintable(field))->text().isEmpty());
        QCOMPARE(documents("SERIE = 2"), before);   // no line: the number given back
        s->close();
    }

    // Closing a document by "&Fechar" asks for its issue; Enter answers Sim: the preview of its
    // copies, exported by Ctrl+E, marks it printed; "n" leaves it unprinted. Each of the three
    // types.
    void closeRunsThePrintStep_data()
    {
        QTest::addColumn<QString>("typeLetter");   // the type chosen by its letter (none: FACTURA)
        QTest::addColumn<QString>("tipdoc");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("printe");
        QTest::newRow("invoice exported") << "" << "1" << "\r{Wait}{Ctrl+E}{Wait}\r{Esc}" << "S";
        QTest::newRow("invoice not issued") << "" << "1" << "n" << "N";
        QTest::newRow("cash sale exported") << "V" << "2" << "\r{Wait}{Ctrl+E}{Wait}\r{Esc}" << "S";
        QTest::newRow("credit note not issued") << "N" << "3" << "n" << "N";
    }
    void closeRunsThePrintStep()
    {
        QFETCH(QString, typeLetter);
        QFETCH(QString, tipdoc);
        QFETCH(QString, answer);
        QFETCH(QString, printe);
        auto s = open();
        test::KeyBurst burst;
        QVERIFY2(burst.type(headerKeys(1, typeLetter) + lineKeys(1) + QStringLiteral("{Alt+F}") + answer), qPrintable(burst.trailText()));
        test::settle();
        QVERIFY2(burst.stuck == 0 && burst.missed == 0, qPrintable(burst.trailText()));
        QCOMPARE(boxesMet(burst), QStringList{kIssueQuestion});
        const int number = lastNumber(tipdoc);
        QCOMPARE(documents("TIPDOC = :T AND SERIE = 2 AND DOCNRO = :N AND UTILIZADOR = 'ANA' AND PRINTE = :P",
                           {{":T", tipdoc}, {":N", number}, {":P", printe}}),
                 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIMPR").toInt(), 0);   // the queue emptied
        // The copies went to the PDF the preview proposed under the folder root.
        const QStringList pdfs = QDir(dbs->folderRoot()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(pdfs.size(), printe == QLatin1String("S") ? 1 : 0);
        for (const QString &pdf : pdfs)
            QVERIFY(QFile::remove(QDir(dbs->folderRoot()).filePath(pdf)));
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(test::focused(), child<QWidget>(s.get(), "Edit_TipDoc"));
        s->close();
    }

    // The invoice's account key already holds a row typed by hand in the customer's register: the
    // close is refused naming that row and where to delete it, nothing written; once deleted there,
    // the invoice closes and posts.
    void postingOverAHandTypedRow()
    {
        const int number = lastNumber("1") + 1;
        run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, DATPAG, VALDOC, VALMER, "
            "VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, RECIBO, NROPAG, PREDAT, NRDIAS) VALUES (1, 1, 2, :N, 'CAFE CENTRAL', "
            ":D, 'FT', :D, 1, :D, 80, 80, 0, 80, 80, 'N', 'D', 0, 0, 'N', 0)",
            {{":N", number}, {":D", QDate(2010, 6, 1)}});
        auto s = open();
        test::KeyBurst burst;
        QVERIFY2(burst.type(headerKeys(1) + lineKeys(1) + QStringLiteral("{Alt+F}\r")), qPrintable(burst.trailText()));
        test::settle();
        QCOMPARE(*s->document(), (DocKey{"1", 2, number}));
        const QStringList boxes = boxesMet(burst);
        QCOMPARE(boxes.size(), 1);
        const QString expected = SalesClosing::handTypedRowMessage(DocKey{"1", 2, number},
                                                                   HandTypedRow{1, 1, 2, number, "FT", QDate(2010, 6, 1), Money4::fromDouble(80)});
        QCOMPARE(boxes.constFirst(), expected);
        for (const QString &part : {QStringLiteral("FT nº %1 (Série 2) de 01/06/2010").arg(number), QStringLiteral("80,00"),
                                    QStringLiteral("\"B - Manutenção de C/Correntes\""), QStringLiteral("elimine-o")})
            QVERIFY2(expected.contains(part), qPrintable(expected));
        QVERIFY(!expected.contains(QStringLiteral("\"Parâmetros Gerais\"")));
        QCOMPARE(documents("TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N AND COALESCE(UTILIZADOR, '') = ''", {{":N", number}}), 1);
        QCOMPARE(val("SELECT VALDOC FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND SERIE = 2 AND DOCNRO = :N", {{":N", number}}).toDouble(), 80.0);

        run("DELETE FROM CLICOBMAS WHERE CLIENTE = 1 AND TIPDOC = 1 AND SERIE = 2 AND DOCNRO = :N", {{":N", number}});
        QVERIFY2(burst.type(QStringLiteral("{Alt+F}n")), qPrintable(burst.trailText()));
        test::settle();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(documents("TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N AND UTILIZADOR = 'ANA' AND ACTCOB = 'S'", {{":N", number}}), 1);
        s->close();
    }
};

RZ_TEST_CLASS(tst_sales_screens, TstSalesClosingKeys)
#include "tst_sales_closing_keys.moc"
