// Customer receipts and supplier payment advices issued in their copies (the queue, the forms
// read through their laid-out pages, the printed mark written only once pages went out, bad
// limits refused), long advices with their carried sums, and the receipts and payments journals.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/page_model.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/fields.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/advices/advice_print.h"
#include "treasury/accounts/rules/reports/journals.h"
#include "treasury/accounts/screens/advices/advice_issue.h"
#include "treasury/accounts/screens/advices/advice_print.h"
#include "treasury/accounts/screens/receipts/receipt_issue.h"
#include "treasury/accounts/screens/receipts/receipt_print.h"
#include "treasury/accounts/screens/reports/journal_print.h"
#include "treasury/accounts/screens/reports/payments_journal.h"
#include "treasury/accounts/screens/reports/receipts_journal.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

// The working date of the whole run: it goes to the test databases and the session, and the
// helpers date their receipts and advices with it. The settings rows made in init() carry the year
// '2026', so a change of year here has to be made there too.
const QDate kToday(2026, 12, 14);
// The session's user and the owner of the queue rows. The tests count and clear the print queues
// under this name, so rows of another user such as 'RUI' can be told apart.
const QString kUtil = QStringLiteral("ANA");

using rz::test::run;
using rz::test::val;

// Types a date into a date field as the user does (an invalid date: the field blanked).
ui::DateField *typeDate(QWidget *screen, const char *name, const QDate &d)
{
    auto *f = screen->findChild<ui::DateField *>(QLatin1String(name));
    // A missing field stops the program at once. QVERIFY cannot be used here, because it leaves
    // with a plain return and this function has to return a value.
    if (!f)
        qFatal("no date field %s", name);
    test::typeDate(f, d);
    return f;
}

QString printe(const char *table, const char *key, int n)
{
    // Table and column names cannot be bound as query parameters, so they are put into the text;
    // the number is bound.
    return val(QStringLiteral("SELECT PRINTE FROM %1 WHERE %2 = :N").arg(QLatin1String(table), QLatin1String(key)),
               {{QStringLiteral(":N"), n}})
        .toString();
}

// Writes the header row alone, not yet printed. The total is taken as given and is not worked out
// from receiptLine(), so a case that prints both keeps them in step. Settlement type 1 is the
// 'Cheque' set up in init(). Type "N" is an ordinary receipt; "A" is an advance, the kind for
// which the journal test passes a VAT code and amount.
void receipt(int recibo, int cliente, double valtot, const QString &tiporec = QStringLiteral("N"), double valdesc = 0,
             int codiva = 0, double valiva = 0)
{
    run(QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT, VALDESC, TIPDOCLIQ, PRINTE, NROCHQ, DATDOCLIQ, "
                       "DATVENCLIQ, TIPOREC, CODIVA, VALIVA) VALUES (:R, :C, :D, :V, :DS, 1, 'N', '00112233', :D, :D, :T, :CI, :VI)"),
        {{":R", recibo}, {":C", cliente}, {":D", kToday}, {":V", valtot}, {":DS", valdesc}, {":T", tiporec},
         {":CI", codiva}, {":VI", valiva}});
}

// Makes the customer's document and the line that settles it; RECIBONRO on the line ties it to the
// receipt. Series and line number are fixed at 1, so the callers give a new document number for
// every line of a customer.
void receiptLine(int recibo, int cliente, int tipdoc, int docnro, double valpag)
{
    run(QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATEMI, DATVENC, VALDOC) VALUES (:C, :T, 1, :N, :E, :E, :V)"),
        {{":C", cliente}, {":T", tipdoc}, {":N", docnro}, {":E", QDate(2026, 11, 2)}, {":V", valpag}});
    run(QStringLiteral("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, DATVENC, VALPAG, APAGAR, VALDESC, RECIBONRO) "
                       "VALUES (:C, :T, 1, :N, 1, :E, :V, 0, 0, :R)"),
        {{":C", cliente}, {":T", tipdoc}, {":N", docnro}, {":E", QDate(2026, 12, 2)}, {":V", valpag}, {":R", recibo}});
}

// The supplier's counterpart of receipt(), with settlement type 201 to match the 'Cheque Frn' row
// of init(). It sets no VAT code or amount, so an advance that needs them gets them by an UPDATE
// afterwards.
void advice(int aviso, int fornecedor, double valtot, const QString &tipo = QStringLiteral("N"), double irs = 0)
{
    run(QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, VALDESC, RETENSAO_IRS, TIPDOCLIQ, NROCHQ, "
                       "LIQDOCDAT, DATVENCLIQ, PRINTE, TIPOAVISO, OBSERV1) VALUES (:A, :F, :D, :V, 0, :I, 201, '7654321', :D, :D, 'N', :T, "
                       "'Pagamento de Dezembro')"),
        {{":A", aviso}, {":F", fornecedor}, {":D", kToday}, {":V", valtot}, {":I", irs}, {":T", tipo}});
}

// Writes the settlement line without a document row beside it, unlike receiptLine(). The document
// value and the amount paid are the same figure, so the line settles its document in full.
void adviceLine(int aviso, int fornecedor, int docnro, double valpag)
{
    run(QStringLiteral("INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, VALDOC, VALDESC, VALPAG, AVISOPAG) "
                       "VALUES (:F, 1, :N, :E, 1, :V, 0, :V, :A)"),
        {{":F", fornecedor}, {":N", docnro}, {":E", QDate(2026, 11, 2)}, {":V", valpag}, {":A", aviso}});
}

// The text of the element just right of a caption on the page (boxes: the value under it).
bool pageHas(const report::Document &d, int page, const QString &text) { return d.hasText(page, text); }

struct Ticks {
    QList<bool> boxes;
};

// Sets all eight boxes whatever they were before. QList::value() gives false past the end of the
// list, so {true, true} ticks boxes 1 and 2 and clears 3 to 8, and {} clears them all.
void tick(QWidget &screen, const QList<bool> &boxes)
{
    for (int n = 1; n <= 8; ++n)
        screen.findChild<QCheckBox *>(QStringLiteral("ChkVia%1").arg(n))->setChecked(boxes.value(n - 1));
}

} // namespace

// Tests the issue and journal screens by driving them as a user would and reading the pages they
// hand over. init() rebuilds the same rows before every case and installs an output hook that
// keeps each document in `outputs` and its destination in `kinds`. Screens must be created after a
// case has made its rows if their lists are to show them. Forms built straight from the rules and
// laid out in the test do not pass through the hook, so they leave `outputs` as it was.
class TstReceiptPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Stands in for the message boxes. The tests read the last entry of its script to see which
    // refusal was shown, and clear the script first where an earlier message could be mistaken for
    // the new one.
    std::unique_ptr<test::ScriptedMessages> msgs;
    QList<report::Document> outputs;
    QList<IssueOutput> kinds;
    // The answer the output hook gives to the screen: true when the pages went out, false when
    // they were merely looked at. The printed mark depends on it.
    bool deliver = true;

    // Optional: RZ_RECEIPT_PDF_DIR=<folder> writes each form as a PDF there, for looking at.
    void keepPdf(report::Report &r, const QString &name)
    {
        const QString dir = qEnvironmentVariable("RZ_RECEIPT_PDF_DIR");
        // A failed QVERIFY in a helper returns from the helper alone. The calling test is marked
        // as failed but runs on to its next line.
        if (!dir.isEmpty())
            QVERIFY(r.exportPdf(dir + QLatin1Char('/') + name + QStringLiteral(".pdf")));
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        // The tests read text from laid-out pages, so the report font is checked first. When
        // initTestCase() fails, Qt Test runs none of the test functions.
        QVERIFY(report::reportFontAvailable());
    }

    // Qt Test calls this before every test function and again before every data row, so no case
    // sees the printed marks or queue rows of the one before it.
    void init()
    {
        for (const char *t : {"CLICOBREC", "CLICOBDET", "CLICOBMAS", "FRNAVISOPAG", "FRNCOBDET", "RECIBOIMPR", "AVISOIMPR", "CLIENTES",
                              "FORNECEDORES", "CLB_CODPOSTAL", "LIQDOCPARAM", "FLIQDOCPARAM", "CCDOCPARAM", "FCDOCPARAM", "GTSPARGER",
                              "GTSFRNPARGER", "FACTURAOBS", "IVA", "CLB_PARAMTABLES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        session::setDataTrabalho(kToday);
        session::UtilActual = kUtil;
        session::EmpNomSessao = QStringLiteral("Clube de Velmorad");
        run("INSERT INTO FACTURAOBS (CODIGO, LOGODES1, LOGOB01) VALUES (1, 'Clube de Velmorad', 'S')");
        // The one postal code with a locality: customer 1 prints as "1000-001 LISBOA", while
        // customer 2's 9999-999 has no row here.
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, SIGLANIF, NIF, CNDPGT) VALUES "
            "(1, 'CAFE CENTRAL', 'CAFE', 'Rua Augusta, 10', '1000-001', 'PT', '501234567', 1), "
            "(2, 'LOJA NOVA', 'LOJA', 'Rua Nova, 2', '9999-999', 'PT', '509999999', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, SIGLANIF, NIF, CNDPGT) VALUES "
            "(5, 'PADARIA LDA', 'PAD', 'Largo do Forno', '1000-001', 'PT', '502222222', 1), "
            "(6, 'TALHO SA', 'TAL', 'Rua da Carne', '1000-001', 'PT', '503333333', 1)");
        run("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI) VALUES (1, 'Cheque')");
        run("INSERT INTO FLIQDOCPARAM (CODIGO, CNTDESCRI) VALUES (201, 'Cheque Frn')");
        // Document type 1 alone is set up for customers. Type 7, used by a line of receipt
        // 20260001, is left out so that the form has to print a line whose type has no name.
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI) VALUES (1, 'Factura')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI) VALUES (1, 'Fact.Forn')");
        // The third name repeats the first, which lets a case tick the same copy name twice, and
        // names 4 to 8 are not set. copies() holds the same list in its code, so the two must
        // change together.
        run("INSERT INTO GTSPARGER (ANO, VIARECIBO1, VIARECIBO2, VIARECIBO3) VALUES ('2026', 'Original', 'Duplicado', 'Original')");
        // Advices have two copy names, so ticking the third box chooses a copy without a name;
        // adviceNoCopy() relies on that.
        run("INSERT INTO GTSFRNPARGER (ANO, VIAAVISOPAG1, VIAAVISOPAG2) VALUES ('2026', 'Original', 'Fornecedor')");
        // Code 23 is the one VAT rate known; the receipts journal uses code 99 for an advance
        // whose rate cannot be found.
        run("INSERT INTO IVA (CODIGO, PRCIVA) VALUES (23, 23)");

        // Receipt 1: three documents, one of a type that is not set up; receipt 2: customer 2.
        receipt(20260001, 1, 300);
        // The three lines add up to the receipt's total: 100 + 150 + 50 = 300.
        receiptLine(20260001, 1, 1, 101, 100);
        receiptLine(20260001, 1, 1, 102, 150);
        receiptLine(20260001, 1, 7, 103, 50);
        receipt(20260002, 2, 80);
        receiptLine(20260002, 2, 1, 201, 80);

        msgs = std::make_unique<test::ScriptedMessages>();
        outputs.clear();
        kinds.clear();
        deliver = true;
        // Takes the place of the preview and the printer: it keeps a copy of the document and
        // returns `deliver` to the screen. It captures this object, so cleanup() takes it away
        // after every case.
        issueOutputAnswer = [this](const report::Document &d, IssueOutput o) {
            outputs << d;
            kinds << o;
            return deliver;
        };
    }

    void cleanup()
    {
        issueOutputAnswer = nullptr;
        msgs.reset();
    }

    // The copies chosen from the eight names and boxes, and the rows each document gets.
    void copies_data()
    {
        QTest::addColumn<QList<bool>>("boxes");
        QTest::addColumn<QStringList>("chosen");
        // The list of boxes may be shorter than eight; the places left out count as not ticked.
        QTest::newRow("names ticked once") << QList<bool>{true, true} << QStringList{"Original", "Duplicado"};
        // Boxes 1 and 3 both carry "Original", so one copy is expected and not two.
        QTest::newRow("same name twice") << QList<bool>{true, false, true} << QStringList{"Original"};
        // The fourth name is empty, so the tick chooses nothing and the run goes on as if no box
        // were ticked.
        QTest::newRow("ticked empty name") << QList<bool>{false, false, false, true} << QStringList{};
        QTest::newRow("all ticked") << QList<bool>{true, true, true, true, true, true, true, true}
                                    << QStringList{"Original", "Duplicado"};
    }
    void copies()
    {
        QFETCH(QList<bool>, boxes);
        QFETCH(QStringList, chosen);
        const QStringList names{"Original", "Duplicado", "Original", "", "", "", "", ""};
        // The rule is checked by itself first, so a failure here points to the choice of names and
        // not to the screen or the queue.
        QCOMPARE(PrintCopies::chosen(names, boxes), chosen);

        // Another user's queue and an earlier run's leftover of this user.
        run("INSERT INTO RECIBOIMPR (RECIBO, UTIL, VIA) VALUES (20260001, 'RUI', 'Original'), (7, :U, 'Velha')", {{":U", kUtil}});
        // The queue already holds receipt 7 with copy 'Velha' for this user. It must be dropped
        // before the new rows are printed, otherwise the page count below would not come out at
        // two per copy chosen.
        ReceiptIssueScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        tick(screen, boxes);
        ui::Batch::Watch watch;   // the run's gauge goes through the two receipts listed
        ui::Batch::setWatch(&watch);
        QVERIFY(screen.print());
        ui::Batch::setWatch(nullptr);
        // The gauge counts receipts, not pages: with two copies the document has 4 pages, yet done
        // and total are both 2.
        QCOMPARE(watch.last(QStringLiteral("TGTSF014")).done, 2);
        QCOMPARE(watch.last(QStringLiteral("TGTSF014")).total, 2);
        // All receipts and copies leave in a single document, so the hook is called once for the
        // whole run.
        QCOMPARE(outputs.size(), 1);
        // Receipts go to the preview even with copies ticked; for advices, longAdvice() expects
        // ticked copies to go straight to the printer.
        QCOMPARE(kinds.first(), IssueOutput::Preview);
        const report::Document &d = outputs.first();
        // One document per receipt and copy, each from page 1 and showing its copy name.
        QCOMPARE(d.pageCount(), chosen.isEmpty() ? 1 : 2 * int(chosen.size()));
        // With no copy chosen the run still gives one page, which has no copy name to look for.
        // The test also keeps the remainder below from dividing by zero.
        if (!chosen.isEmpty()) {
            // Each receipt's copies in the order of the settings: "Original" before "Duplicado".
            for (int p = 0; p < d.pageCount(); ++p) {
                QCOMPARE(d.pages[p].number, 1);
                // Each copy fits on one page, so the names repeat in step: with two copies, pages
                // 0 to 3 read Original, Duplicado, Original, Duplicado.
                QVERIFY(pageHas(d, p, chosen.at(p % chosen.size())));
            }
        }
        // The queue is emptied for this user only; documents queued are marked printed.
        QCOMPARE(val("SELECT COUNT(*) FROM RECIBOIMPR WHERE UTIL = :U", {{":U", kUtil}}).toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM RECIBOIMPR WHERE UTIL = 'RUI'").toInt(), 1);
        // With no copy chosen the receipt stays 'N' although print() returned true, because the
        // mark follows the queue and nothing was queued.
        QCOMPARE(printe("CLICOBREC", "RECIBO", 20260001), chosen.isEmpty() ? QStringLiteral("N") : QStringLiteral("S"));
    }

    // The receipt's copy through its pages; a customer deleted since prints an empty block.
    void receiptForm()
    {
        run("DELETE FROM CLIENTES WHERE CODIGO = 2");
        // The queue is filled by hand and the report is built from it, without the screen. Two
        // receipts in two copies make the four pages expected.
        PrintCopies::queue(db::club(), kUtil, {20260001, 20260002}, {"Original", "Duplicado"});
        auto r = receiptCopiesReport(ReceiptIssue::copies(db::club(), kUtil, {"Original", "Duplicado"}));
        const report::Document d = r->layout();
        keepPdf(*r, QStringLiteral("recibo"));
        QCOMPARE(d.pageCount(), 4);
        // Receipt by receipt, each one's copies in the order of the settings.
        QVERIFY(pageHas(d, 0, "Original"));
        QVERIFY(pageHas(d, 1, "Duplicado"));
        QVERIFY(pageHas(d, 2, "Original"));
        QVERIFY(pageHas(d, 3, "Duplicado"));
        for (int p : {0, 1}) {
            QVERIFY(pageHas(d, p, "CAFE CENTRAL"));
            QVERIFY(pageHas(d, p, "1000-001 LISBOA"));
            QVERIFY(pageHas(d, p, "PT 501234567"));
            QVERIFY(pageHas(d, p, "Cheque"));
            QVERIFY(pageHas(d, p, "Clube de Velmorad"));   // letterhead
            // Receipt 20260001 has two lines of type 1 and one of type 7, so the name appears
            // twice; document 103 must still be printed without it.
            QCOMPARE(d.findText(p, "Factura").size(), 2);    // the third line's type is unknown: empty
            QVERIFY(pageHas(d, p, "103"));
            QVERIFY(pageHas(d, p, "300,00"));
        }
        for (int p : {2, 3}) {
            // Customer 2 no longer exists, but the receipt keeps its number and its amount. Losing
            // the customer must empty the address block and not drop the page.
            QVERIFY(pageHas(d, p, "20260002"));
            QVERIFY(!pageHas(d, p, "CAFE CENTRAL"));
            QVERIFY(!pageHas(d, p, "PT 501234567"));
            QVERIFY(!pageHas(d, p, "1000-001 LISBOA"));
            QVERIFY(pageHas(d, p, "80,00"));
        }
        PrintCopies::clear(db::club(), kUtil);
    }

    // Printed only once the pages went to a printer or a PDF file; bad limits print nothing.
    void receiptPrintedMark()
    {
        ReceiptIssueScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The hook now answers false, so print() returns false and the mark stays 'N'. The queue
        // has to be emptied all the same, or the next run would find old rows.
        deliver = false;   // only looked at
        QVERIFY(!screen.print());
        QCOMPARE(outputs.size(), 1);
        QCOMPARE(printe("CLICOBREC", "RECIBO", 20260001), QStringLiteral("N"));
        QCOMPARE(val("SELECT COUNT(*) FROM RECIBOIMPR").toInt(), 0);
        deliver = true;
        // The same screen prints again, since the receipts left unmarked are still in its list. No
        // box is ticked by the test, so the marks that follow also show that the screen opens with
        // a copy already chosen.
        QVERIFY(screen.print());
        QCOMPARE(printe("CLICOBREC", "RECIBO", 20260001), QStringLiteral("S"));
        QCOMPARE(printe("CLICOBREC", "RECIBO", 20260002), QStringLiteral("S"));
        // Printed ones leave the list unless "Reimpressão ?" is ticked.
        QCOMPARE(screen.list()->rowCount(), 0);
        screen.findChild<QCheckBox *>("ChkImpress")->setChecked(true);
        QCOMPARE(screen.list()->rowCount(), 2);
        // One customer only.
        screen.findChild<QLineEdit *>("Edit_CliNro")->setText("2");
        QCOMPARE(screen.selection().entity, 2);
        // Receipt 20260002 is already printed at this point, so it is found because the reprint
        // box, still ticked, is part of the selection.
        QCOMPARE(ReceiptIssue::select(db::club(), screen.selection()), QList<int>{20260002});
    }

    // The number lookups write the number chosen and show its name; the list follows it.
    void lookups()
    {
        QStringList reads;
        // Answers the lookup in place of the user and records the query it would have run. It
        // refers to the local `reads`, so it is removed as soon as the key has been handled.
        tables::refLookupAnswer = [&reads](const QString &sql) -> std::optional<QVariantMap> {
            reads << sql;
            return QVariantMap{{QStringLiteral("CODIGO"), 2}, {QStringLiteral("NOME"), QStringLiteral("LOJA NOVA")}};
        };
        ReceiptIssueScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *cli = screen.findChild<QLineEdit *>("Edit_CliNro");
        screen.activateWindow();
        // Key presses and focus need an active window; being shown is not enough.
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        cli->setFocus();
        QTest::keyClick(cli, Qt::Key_Insert, Qt::ControlModifier);
        tables::refLookupAnswer = nullptr;
        // One key press must lead to one lookup; the query is then checked for its order by name.
        QCOMPARE(reads.size(), 1);
        QVERIFY(reads.first().contains("ORDER BY NOME"));
        QCOMPARE(cli->text(), QStringLiteral("2"));
        QCOMPARE(screen.findChild<QLabel *>("Label_CliNome")->text(), QStringLiteral("LOJA NOVA"));
        // Of the two receipts made in init(), one belongs to customer 2, so the list must have
        // followed the number written by the lookup.
        QCOMPARE(screen.list()->rowCount(), 1);
    }

    void badLimits_data()
    {
        // 0 opens the receipts screen and 1 the advices screen. The columns give the upper limit
        // before the lower one.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QDate>("date1");
        QTest::addColumn<QString>("message");
        const QDate d = kToday;
        QTest::newRow("receipts, upper empty") << 0 << "" << "1" << d << "Limite de Recibos inválido ...";
        QTest::newRow("receipts, upper below lower") << 0 << "5" << "9" << d << "Selecção inválida ...";
        // Just the first date is typed. Tomorrow lies after the second date as the screen opens
        // it, so the range is the wrong way round.
        QTest::newRow("receipts, dates inverted") << 0 << "999" << "1" << d.addDays(1) << "Limite de Datas Inválido ...";
        QTest::newRow("advices, upper empty") << 1 << "" << "1" << d << "Limite inválido inválida ...";
        QTest::newRow("advices, dates inverted") << 1 << "999" << "1" << d.addDays(3) << "Limite de Datas Inválido ...";
        // The year 202 makes a valid QDate, so the refusal has to come from the check of the range
        // allowed and not from an unreadable date.
        QTest::newRow("advices, date out of range") << 1 << "999" << "1" << QDate(202, 1, 1) << dateRangeMessage();
        QTest::newRow("receipts, no date") << 0 << "999" << "1" << QDate() << ui::DateField::invalidMessage();
    }
    void badLimits()
    {
        QFETCH(int, kind);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QFETCH(QDate, date1);
        QFETCH(QString, message);
        // Held as the common base, so the same steps serve both screens; the names of the limit
        // fields differ by the word chosen below.
        std::unique_ptr<IssueScreen> screen;
        if (kind == 0)
            screen = std::make_unique<ReceiptIssueScreen>();
        else
            screen = std::make_unique<AdviceIssueScreen>();
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        const QString n = kind == 0 ? "Recibo" : "AvisoPag";
        screen->findChild<QLineEdit *>("Edit_" + n + "1")->setText(lower);
        screen->findChild<QLineEdit *>("Edit_" + n + "2")->setText(upper);
        auto *d1 = typeDate(screen.get(), "Edit_Data1", date1);
        // The field keeps the faulty or blank date as typed, so it is print() that meets it and
        // has to refuse it.
        QCOMPARE(d1->date(), date1);
        // Typing the date may already have raised a message, so the script is emptied to be sure
        // the last one comes from print().
        msgs->script.clear();
        QVERIFY(!screen->print());
        QCOMPARE(msgs->script.last(), message);
        // Leaving the field that holds the fault says the same (the list is not read again).
        QWidget *field = date1 != kToday ? static_cast<QWidget *>(d1) : screen->findChild<QLineEdit *>("Edit_" + n + "2");
        // Both checks expect the same text, so without this the message from print() would pass
        // for the one from leaving the field.
        msgs->script.clear();
        screen->checkField(field);
        QCOMPARE(msgs->script.last(), message);
        QVERIFY(outputs.isEmpty());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBREC WHERE PRINTE = 'S'").toInt(), 0);
    }

    // A long advice: every page but the last carries the lines so far; page numbers per copy;
    // straight to the printer when a copy is ticked; a supplier deleted since prints an empty block.
    void longAdvice()
    {
        advice(20260001, 5, 3500);
        double expected = 0;
        // Seventy lines numbered 1001 to 1070 with amounts from 50.01 to 50.70. No two amounts are
        // equal, so a line left out or swapped for another at a page break changes the carried
        // sum.
        for (int i = 1; i <= 70; ++i)
            adviceLine(20260001, 5, 1000 + i, 50 + i * 0.01);
        advice(20260002, 6, 40);
        adviceLine(20260002, 6, 9001, 40);
        run("DELETE FROM FORNECEDORES WHERE CODIGO = 6");

        AdviceIssueScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        tick(screen, {true, true});
        ui::Batch::Watch watch;   // the run's gauge goes through the two advices listed
        ui::Batch::setWatch(&watch);
        QVERIFY(screen.print());
        ui::Batch::setWatch(nullptr);
        QCOMPARE(watch.last(QStringLiteral("TGTSF055")).done, 2);
        QCOMPARE(watch.last(QStringLiteral("TGTSF055")).total, 2);
        // One document, sent straight to the printer because copies are ticked.
        QCOMPARE(kinds, QList<IssueOutput>{IssueOutput::Printer});
        const report::Document d = outputs.first();
        QCOMPARE(printe("FRNAVISOPAG", "AVISOPAG", 20260001), QStringLiteral("S"));
        QCOMPARE(val("SELECT COUNT(*) FROM AVISOIMPR").toInt(), 0);

        // Copies of advice 1 ("Fornecedor", "Original") then of advice 2.
        const QVector<int> fornecedor = d.pagesWith("Fornecedor");
        QVERIFY(!fornecedor.isEmpty());
        const int first = 0;
        int last = first;
        // Finds the last page of the first copy: page numbers start again at 1 with every copy, so
        // the walk stops before the next 1. With page numbers 1, 2, 1, 2 `last` would be 1.
        while (last + 1 < d.pageCount() && d.pages[last + 1].number > 1)
            ++last;
        // Without a second page there would be no carried sum to look at, and the loop over the
        // pages before the last would pass without checking anything.
        QVERIFY2(last > first, "the advice runs over more than one page");
        for (int p = first; p <= last; ++p) {
            QCOMPARE(d.pages[p].number, p - first + 1);
            const auto pag = d.findText(p, QString::number(p - first + 1));
            QVERIFY(!pag.isEmpty());
            QVERIFY(pageHas(d, p, "PADARIA LDA"));
        }
        // The carried sum: the lines printed up to the end of each page, to the cent.
        for (int p = first; p < last; ++p) {
            QVERIFY(pageHas(d, p, "A Transportar ..."));
            double sum = 0;
            for (int i = 1; i <= 70; ++i)
                for (int q = first; q <= p; ++q)
                    if (pageHas(d, q, QString::number(1000 + i)))
                        sum += 50 + i * 0.01;
            // Adding doubles leaves tiny errors, so the sum is rounded to two decimals and then
            // formatted as the report formats money before the texts are compared.
            QVERIFY(pageHas(d, p, report::formatValue(roundDecimals(sum, 2), report::Format::Money)));
        }
        // The last page closes with the document total in place of a sum carried forward.
        QVERIFY(!pageHas(d, last, "A Transportar ..."));
        QVERIFY(pageHas(d, last, "Total Docum. : "));
        for (int i = 1; i <= 70; ++i)
            expected += 50 + i * 0.01;
        Q_UNUSED(expected);

        // The second copy starts again from page 1; advice 2's supplier block is empty.
        QCOMPARE(d.pages[last + 1].number, 1);
        const QVector<int> talho = d.pagesWith("20260002");
        QVERIFY(!talho.isEmpty());
        for (int p : talho) {
            QVERIFY(!pageHas(d, p, "PADARIA LDA"));
            QVERIFY(!pageHas(d, p, "PT 502222222"));
            QVERIFY(!pageHas(d, p, "A Transportar ..."));
        }
        // The last page belongs to advice 20260002, whose single line fits on one page.
        QCOMPARE(d.pages.last().number, 1);
        // Two copies of each advice.
        QCOMPARE(d.pagesWith("Original").size() + d.pagesWith("Fornecedor").size(), d.pageCount());

        // Written once for looking at.
        PrintCopies::queue(db::club(), kUtil, {20260001}, {"Original"}, CopyQueue::Advices);
        auto r = adviceCopiesReport(AdviceIssue::copies(db::club(), kUtil), AdviceIssue::LetterheadPositions{1, 22});
        keepPdf(*r, QStringLiteral("aviso"));
        // The queue has to be named here as well: the calls without it, as in receiptForm(), work
        // on the receipts.
        PrintCopies::clear(db::club(), kUtil, CopyQueue::Advices);
    }

    // No copy ticked: the preview, nothing queued or marked; the printer not offered.
    void adviceNoCopy()
    {
        advice(20260003, 5, 10);
        adviceLine(20260003, 5, 3001, 10);
        AdviceIssueScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        tick(screen, {});
        screen.print();
        QCOMPARE(kinds, QList<IssueOutput>{IssueOutput::Preview});
        // The hook answers true in this case, so the mark stays 'N' because nothing was queued and
        // not because the output failed.
        QCOMPARE(printe("FRNAVISOPAG", "AVISOPAG", 20260003), QStringLiteral("N"));
        // A ticked box without a name queues nothing either: still the preview.
        tick(screen, {false, false, true});
        screen.print();
        QCOMPARE(kinds.last(), IssueOutput::Preview);
        QCOMPARE(printe("FRNAVISOPAG", "AVISOPAG", 20260003), QStringLiteral("N"));
    }

    // The receipts journal: ordinary and advance receipts in their columns, per-kind totals.
    void receiptsJournal()
    {
        // Takes away the receipts made in init(), so the line count and the totals come from the
        // four below alone.
        run("DELETE FROM CLICOBREC");
        receipt(1, 1, 250, "N", 5);
        receipt(2, 1, 90, "N", 0);
        receipt(3, 2, 123, "A", 0, 23, 23);
        receipt(4, 2, 61.5, "A", 0, 99, 11.5);   // VAT code not set up
        // One printed receipt, so that "Só os não emitidos" has something to leave out: three of
        // the four remain.
        run("UPDATE CLICOBREC SET PRINTE = 'S' WHERE RECIBO = 1");
        JournalSelection sel;
        sel.from = sel.to = kToday;
        const QVector<JournalLine> lines = Journals::lines(db::club(), sel, JournalKind::Receipts);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1].desconto.toDouble(), 0.0);
        // An advance puts its money in the advance column and leaves the ordinary total at 0, so
        // it is not counted twice in the totals.
        QCOMPARE(lines[2].adiantamento.toDouble(), 123.0);
        QCOMPARE(lines[2].iva.toDouble(), 23.0);
        QCOMPARE(lines[2].taxa, QStringLiteral("23%"));
        QCOMPARE(lines[2].total.toDouble(), 0.0);
        // An unknown VAT code leaves the rate empty but keeps the VAT amount stored on the
        // receipt.
        QCOMPARE(lines[3].taxa, QString());
        QCOMPARE(lines[3].iva.toDouble(), 11.5);
        const JournalTotals t = Journals::totals(lines);
        // Ordinary receipts alone: 250 + 90. The advances make their own sum, 123 + 61.5 = 184.5,
        // and their VAT 23 + 11.5 = 34.5.
        QCOMPARE(t.total.toDouble(), 340.0);
        QCOMPARE(t.desconto.toDouble(), 5.0);
        QCOMPARE(t.adiantamentos.toDouble(), 184.5);
        QCOMPARE(t.iva.toDouble(), 34.5);

        auto r = journalReport(JournalKind::Receipts, sel, lines);
        const report::Document d = r->layout();
        keepPdf(*r, QStringLiteral("diario_recebimentos"));
        QCOMPARE(d.pageCount(), 1);
        QVERIFY(d.hasText(0, "23%"));
        QVERIFY(d.hasText(0, "123,00"));
        QVERIFY(d.hasText(0, "340,00"));
        QVERIFY(d.hasText(0, "184,50"));
        QVERIFY(d.hasText(0, "34,50"));
        QVERIFY(d.hasText(0, "Emitidos e não emitidos"));
        // The page does hold "340,00", which ends in the same characters, so this check relies on
        // hasText() comparing whole texts and not parts of them.
        QVERIFY(!d.hasText(0, "0,00"));   // zero amounts print empty

        // "Só os não emitidos" through the screen; two prints each start from zero.
        ReceiptsJournalScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.findChild<QRadioButton *>("RadioNaoEmitidos")->setChecked(true);
        QCOMPARE(screen.list()->rowCount(), 3);
        screen.print();
        // Printed twice on purpose: totals kept from the first run would show 369,00 for the
        // advances in the second, not 184,50.
        screen.print();
        QCOMPARE(outputs.size(), 2);
        for (const report::Document &o : outputs) {
            QVERIFY(o.hasText(0, "Só os não emitidos"));
            QVERIFY(o.hasText(0, "90,00"));
            QVERIFY(!o.hasText(0, "250,00"));
            QVERIFY(o.hasText(0, "184,50"));
        }
        // Bad limits: their message, nothing printed; an empty selection gives no pages.
        screen.findChild<QLineEdit *>("Edit_CliNro2")->setText("");
        QVERIFY(!screen.print());
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite de [1...99999999]"));
        screen.findChild<QLineEdit *>("Edit_CliNro1")->setText("9");
        screen.findChild<QLineEdit *>("Edit_CliNro2")->setText("3");
        QVERIFY(!screen.print());
        QCOMPARE(msgs->script.last(), QStringLiteral("Selecção Inválida"));
        // Customers 9 to 12 are a valid range again, so the next refusal has to come from the
        // dates. None of the receipts belongs to them, which gives the empty selection at the end.
        screen.findChild<QLineEdit *>("Edit_CliNro2")->setText("12");
        typeDate(&screen, "Edit_DatEmi1", kToday.addDays(1));
        QVERIFY(!screen.print());
        QCOMPARE(msgs->script.last(), QStringLiteral("Erro na Introdução de Datas ..."));
        QCOMPARE(outputs.size(), 2);
        // A date field left blank is refused where it is typed and by the print.
        typeDate(&screen, "Edit_DatEmi1", QDate());
        // The blank first date must be refused with the message for an invalid date, not treated
        // as a range without a beginning.
        QVERIFY(!screen.print());
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        typeDate(&screen, "Edit_DatEmi2", QDate());
        msgs->script.clear();
        static_cast<ui::Screen &>(screen).checkField(screen.findChild<ui::DateField *>("Edit_DatEmi2"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        typeDate(&screen, "Edit_DatEmi2", kToday);
        msgs->script.clear();
        static_cast<ui::Screen &>(screen).checkField(screen.findChild<ui::DateField *>("Edit_DatEmi2"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));   // the first end has none
        QCOMPARE(outputs.size(), 2);
        typeDate(&screen, "Edit_DatEmi1", kToday);
        // With every limit valid but no receipt for customers 9 to 12, the run still reaches the
        // output hook, with a document of no pages.
        screen.print();
        QCOMPARE(outputs.size(), 3);
        QCOMPARE(outputs.last().pageCount(), 0);
    }

    // The payments journal: IRS withholding with the ordinary advices, advances apart.
    void paymentsJournal()
    {
        advice(10, 5, 950, "N", 50);
        advice(11, 5, 246, "A");
        // The advance of 246 is 200 plus 46 of VAT at 23%.
        run("UPDATE FRNAVISOPAG SET CODIVA = 23, VALIVA = 46 WHERE AVISOPAG = 11");
        // Advice 12 lies outside the numbers 10 to 11 selected below; if it got through, the line
        // count and the total would both be wrong.
        advice(12, 6, 100, "N");
        JournalSelection sel;
        sel.from = sel.to = kToday;
        sel.number1 = 10;
        sel.number2 = 11;
        const QVector<JournalLine> lines = Journals::lines(db::club(), sel, JournalKind::Payments);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].irs.toDouble(), 50.0);
        QCOMPARE(lines[0].nome, QStringLiteral("PADARIA LDA"));
        QCOMPARE(lines[1].taxa, QStringLiteral("23%"));
        const JournalTotals t = Journals::totals(lines);
        // The total is the 950 of the advice as stored; the 50 withheld is summed apart and not
        // added to it.
        QCOMPARE(t.total.toDouble(), 950.0);
        QCOMPARE(t.irs.toDouble(), 50.0);
        QCOMPARE(t.adiantamentos.toDouble(), 246.0);
        QCOMPARE(t.iva.toDouble(), 46.0);
        auto r = journalReport(JournalKind::Payments, sel, lines);
        const report::Document d = r->layout();
        keepPdf(*r, QStringLiteral("diario_pagamentos"));
        QVERIFY(d.hasText(0, "Total de Pagamentos ..."));
        QVERIFY(d.hasText(0, "950,00"));
        QVERIFY(d.hasText(0, "246,00"));

        // The first number is still 10, so 10 to 9 is the wrong way round. The rule gives the
        // message as text without a screen; an attempt to print further down must show the same
        // one.
        sel.number2 = 9;
        QCOMPARE(Journals::check(sel, JournalKind::Payments), QStringLiteral("Limite de Nºs de Aviso Inválido ..."));
        PaymentsJournalScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The screen opens with limits that take in all three advices, number 12 included.
        QCOMPARE(screen.list()->rowCount(), 3);
        screen.findChild<QLineEdit *>("Edit_AvisoNro1")->setText("12");
        screen.findChild<QLineEdit *>("Edit_AvisoNro2")->setText("11");
        QVERIFY(!screen.print());
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Nºs de Aviso Inválido ..."));
        // The report above was laid out directly and the screen refused to print, so nothing has
        // reached the output hook.
        QVERIFY(outputs.isEmpty());
    }
};

// The .moc file has to be included below, after the class, because a class with Q_OBJECT is
// defined in this source file and not in a header.
RZ_TEST_MAIN(tst_receipt_print, TstReceiptPrint)
#include "tst_receipt_print.moc"
