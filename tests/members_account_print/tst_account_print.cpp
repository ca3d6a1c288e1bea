// Member receipts and credit notes printed through the copy queue, and the two journals: the
// figures of each print read from the page model, the documents marked printed only once the
// pages went to a printer or a file, the selection checks of the screens.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "members/accounts/rules/receipts/print_settings.h"
#include "members/accounts/rules/receipts/receipt_print.h"
#include "members/accounts/rules/reports/journals.h"
#include "members/accounts/screens/receipts/credit_note_print.h"
#include "members/accounts/screens/receipts/receipt_print.h"
#include "members/accounts/screens/reports/account_print_common.h"
#include "members/accounts/screens/reports/billing_journal.h"
#include "members/accounts/screens/reports/receipts_journal.h"
#include "platform/core/dataset.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "platform/ui/batch.h"
#include "platform/ui/fields.h"
#include "shell/rules/rights.h"
#include "shell/rules/schema/indexes.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using test::child;
using test::settle;
using test::type;

namespace {

// Builds a small club in the test databases, prints from it through the real rules and screens,
// and reads the outcome from captured page models and from the PRINTE columns. init() puts the
// same members, documents and receipts in place before each test, and the helpers below add what a
// single test needs on top. Nothing reaches a real preview: a hook stores each document in
// previews and answers with deliver, which decides whether the print counts as delivered. Rows,
// session and typed limits all hang on the fixed date below, so expected counts hold whatever day
// the tests run.
const QDate kToday(2026, 12, 14);
const QString kUtil = QStringLiteral("TESTE");

using rz::test::run;
using rz::test::val;

// Types a date as the user does (an invalid date types a blank field).
void typeDate(ui::DateField *w, const QDate &d)
{
    // The old content is selected and deleted first, so the digits replace it instead of mixing
    // with it. 14 December 2026 is typed as 14122026, without separators. An invalid date types no
    // digits, yet Return is still pressed, so the blank field goes through the same acceptance as
    // a full one.
    w->setFocus();
    settle();
    w->selectAll();
    QTest::keyClick(w, Qt::Key_Delete);
    QTest::keyClicks(w, d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString());
    QTest::keyClick(w, Qt::Key_Return);
    settle();
}

// Adds one rights row for the test user: access is given, print follows the argument, the other
// rights are refused. Call it before the screen is constructed, as the tests here do. The
// application and user written must match the session values set in init().
void grant(const QString &program, bool imprimir)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, "
                            "IMPORTAR, IMPRIMIR, ARQUIVAR, MAIL, SCANNER) VALUES ('RUDEZO', 'C/Correntes', :P, :U, 'S', 'N', "
                            "'N', 'N', 'N', :I, 'N', 'N', 'N')"),
             {{":P", program}, {":U", kUtil}, {":I", imprimir ? "S" : "N"}});
}

// A member takes two rows, the main one and a detail row with country and tax number. The postal
// code is fixed to the one init() gives a locality, and pais is compared with SIGLA_NIF of the
// countries, so "PT" prints Portugal and "XX" finds nothing.
void member(int codigo, const QString &nome, const QString &pais, const QString &nif)
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, MORADA, MORADA1, CODPOSTAL, ACTIVO) "
                       "VALUES (:C, :N, 'Rua Direita, 10', '2º Esq.', '4700-001', 'S')"),
        {{":C", codigo}, {":N", nome}});
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, PAIS, NIF) VALUES (:C, 'S', 1, 1, :N, :P, :F)"),
        {{":C", codigo}, {":N", nome}, {":P", pais}, {":F", nif}});
}

// Inserts a document already paid in full and not yet printed, due 30 days after issue. A reversed
// document carries the number of its credit note in notacred; the credit note itself is also a row
// here, with its own type and debcre "C".
void document(int socio, const QString &tipdoc, int docnro, double valor, const QString &observ, const QDate &datemi = kToday,
              const QString &debcre = QStringLiteral("D"), int notacred = 0)
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, "
                       "NROPAG, OBSERV, NOTACRED, PRINTE) VALUES (:S, :T, :N, :E, :V, :X, 0, 'S', :D, 1, :O, :NC, 'N')"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":E", datemi}, {":V", datemi.addDays(30)}, {":X", valor},
         {":D", debcre}, {":O", observ}, {":NC", notacred}});
}

// Writes the receipt's header only; the lines come from payment(). The total is stored as given
// and not added up, so the caller keeps it equal to the lines. Settlement type 1 points to the
// LIQDOCPARAM row "Cheque" of init().
void receipt(int recibo, int socio, double total, const QDate &datemi = kToday, const QString &printe = QStringLiteral("N"))
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPDOCLIQ, NROCHQ, DATDOCLIQ, DATVENCLIQ, PRINTE) "
                       "VALUES (:R, :S, :E, :V, 1, 'CHQ 4711', :E2, :E3, :P)"),
        {{":R", recibo}, {":S", socio}, {":E", datemi}, {":V", total}, {":E2", datemi}, {":E3", datemi}, {":P", printe}});
}

// One line of a receipt, paying one document. A second payment of the same document needs another
// detail number, as receiptsJournal() does with 2. The payment date is kToday even where the
// receipt is dated otherwise.
void payment(int recibo, int socio, const QString &tipdoc, int docnro, double valpag, double apagar = 0, int detail = 1)
{
    run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, TIPDOCLIQ, DATPAG, DATVENC, VALPAG, APAGAR, "
                       "RECIBONRO) VALUES (:S, :T, :N, :L, 1, :D, :V, :P, :A, :R)"),
        {{":S", socio}, {":T", tipdoc}, {":N", docnro}, {":L", detail}, {":D", kToday}, {":V", kToday.addDays(30)},
         {":P", valpag}, {":A", apagar}, {":R", recibo}});
}

// Gives the printed flag as text, "N" or "S", for the row the query picks.
QString printe(const QString &sql, const db::Params &p) { return val(sql, p).toString(); }
QString receiptPrinte(int recibo)
{
    return printe(QStringLiteral("SELECT PRINTE FROM CLB_CLICOBREC WHERE RECIBO = :R"), {{":R", recibo}});
}

// Counts the rows of every user, so a test can tell an emptied queue (0) from one that still holds
// somebody else's copy (1).
int queueRows() { return val(QStringLiteral("SELECT COUNT(*) FROM RECIBOIMPR")).toInt(); }

// Texts of a page, joined, for readable failures.
QString pageText(const report::Document &doc, int page) { return doc.texts(page).join(QLatin1Char('|')); }

} // namespace

// The fixture. The databases are opened once and live through the whole run, while rows, messages,
// captured previews and the delivery answer start afresh for each test and each data row. Tests
// may therefore change or delete any row that init() writes, but a change to the schema itself
// outlasts the test and has to be put back by it.
class TstAccountPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    // Stands in for the message boxes: it records the texts shown and the beeps. Being rebuilt in
    // init(), it starts without messages from an earlier test.
    std::unique_ptr<test::ScriptedMessages> msgs;
    // Grows with each print inside a test, so last() is the newest. A reference into the list is
    // good only until the next print, because appending may move the elements; tests that print
    // again go back to last().
    QList<report::Document> previews;
    // The answer the preview hook returns: true as if the pages went to a printer or a file, false
    // as if the preview was just closed.
    bool deliver = false;

private slots:
    // A failure here makes Qt Test skip the test functions. The font is checked this early because
    // the tests below lay out and export reports.
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        QVERIFY(report::reportFontAvailable());
    }

    // Runs before each test function and again for each data row. The order matters: tables are
    // emptied, the session is set, then the parameters and the club's rows go in.
    void init()
    {
        // RECIBOIMPR is in the list too, so the queue starts empty and queueRows() counts only
        // what the test itself caused.
        for (const char *t : {"CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "RECIBOIMPR", "CLB_SOCIOS", "CLB_SOCIOSDET",
                              "CLB_PAISES", "CLB_CODPOSTAL", "LIQDOCPARAM", "CLB_SOCIOS_DEM", "CLB_PARAMTABLES", "FACTURAOBS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        db::exec(db::general(), QStringLiteral("DELETE FROM EMPRESAS"));
        db::exec(db::general(), QStringLiteral("INSERT INTO EMPRESAS (EMPNRO, NOME) VALUES (1, 'Clube de Velmorad')"));
        // The working date is what the screens open on, which is why rows dated kToday show up
        // without any limits typed. User and application repeat the values grant() writes.
        session::setDataTrabalho(kToday);
        session::UtilActual = kUtil;
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::EmpNomSessao = QStringLiteral("Clube de Velmorad");
        // Goes with the emptying of APLICACAODET above: rights established by an earlier test must
        // not decide what this one may do.
        rights::clearGrants();

        // Two copy names, so a print that takes its names from the settings gives two copies, and
        // the receipt screen opens with its first two copies ticked and the third not.
        run(QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO, RECIBO_VIA1, RECIBO_VIA2, LEFT_LOGO, LEFT_DESCRIEMPR) "
                           "VALUES (1, 'Original', 'Duplicado', 1, 22)"));
        // The letterhead name equals the company name in EMPRESAS, so it does not show which of
        // the two was printed; letterheadFromTheCompany() renames the company to tell them apart.
        run(QStringLiteral("INSERT INTO FACTURAOBS (CODIGO, LOGODES1, LOGOB01, LOGODES2, LOGOB02) "
                           "VALUES (1, 'Clube de Velmorad', 'S', 'Rua do Clube, 1 - Braga', 'N')"));
        run(QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, DESIGNACAO) VALUES (1, 'PT', 'Portugal')"));
        run(QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '4700-001', 'Braga')"));
        run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, CNTDESCRI) VALUES (1, 'Cheque')"));
        member(1001, QStringLiteral("Ana Silva"), QStringLiteral("PT"), QStringLiteral("123456789"));
        member(1002, QStringLiteral("Bruno Costa"), QStringLiteral("XX"), QStringLiteral("987654321"));   // country unknown

        // Receipt 1: three dues paid; receipt 2: a joining fee and a dues penalty; receipt 3: no lines.
        document(1001, QStringLiteral("Quota"), 202600001, 10, QStringLiteral("Quota 2026 - 1/4"));
        document(1001, QStringLiteral("Quota"), 202600002, 10, QStringLiteral("Quota 2026 - 2/4"));
        document(1001, QStringLiteral("Quota"), 202600003, 12.5, QStringLiteral("Quota 2026 - 3/4"));
        // The fee and the penalty carry the number of the first dues document, 202600001. Member
        // and type belong to a document's identity, and a lookup by number alone would mix their
        // lines.
        document(1002, QStringLiteral("Joia"), 202600001, 50, QStringLiteral("Joia 1/1"));
        document(1002, QStringLiteral("Penal. Quota"), 202600001, 1.25, QStringLiteral("Penalidade Quota"));
        // The total is the sum of its three lines: 10 + 10 + 12.50 = 32.50.
        receipt(20260001, 1001, 32.5);
        payment(20260001, 1001, QStringLiteral("Quota"), 202600001, 10);
        payment(20260001, 1001, QStringLiteral("Quota"), 202600002, 10);
        payment(20260001, 1001, QStringLiteral("Quota"), 202600003, 12.5);
        // 50 + 1.25 = 51.25, split over two kinds so that the journals must put one receipt's
        // lines in different columns.
        receipt(20260002, 1002, 51.25);
        payment(20260002, 1002, QStringLiteral("Joia"), 202600001, 50);
        payment(20260002, 1002, QStringLiteral("Penal. Quota"), 202600001, 1.25);
        // Without lines this receipt still appears in the lists of receipts and can be printed,
        // but it gives the receipts journal no row.
        receipt(20260003, 1001, 0);

        msgs = std::make_unique<test::ScriptedMessages>();
        previews.clear();
        deliver = false;
        // Takes the place of the preview window: the page model is copied into previews, and
        // deliver is read at the moment of the print, so a test can change it between two prints.
        accountPreviewAnswer = [this](const report::Document &doc) {
            previews << doc;
            return deliver;
        };
    }

    void cleanup()
    {
        // The hook captures this fixture, so it is taken away after each test, also after a failed
        // one, since Qt Test runs cleanup() then too.
        accountPreviewAnswer = nullptr;
        msgs.reset();
    }

    // The copy names chosen from the settings and ticks, and the user's queue: replaced at each
    // run, one row per document and name, other users' rows untouched.
    void copyQueue()
    {
        const QStringList vias{QStringLiteral("Original"), QString(), QStringLiteral("Duplicado"), QStringLiteral("Original")};
        // With all four ticked, the nameless second entry is dropped and the repeated "Original"
        // counts once, at its first place.
        QCOMPARE(PrintCopies::chosen(vias, {true, true, true, true}), (QStringList{"Original", "Duplicado"}));
        // Ticks go by position: the second entry is ticked but has no name, the third is
        // "Duplicado", and both entries named "Original" are unticked.
        QCOMPARE(PrintCopies::chosen(vias, {false, true, true, false}), (QStringList{"Duplicado"}));
        QCOMPARE(PrintCopies::chosen(vias, {}), QStringList());

        // Two rows from before: one of another user, which must survive, and an old one of this
        // user for receipt 7, which the next queue() call must replace.
        run(QStringLiteral("INSERT INTO RECIBOIMPR (RECIBO, UTIL, VIA) VALUES (1, 'OUTRO', 'Original'), (7, :U, 'Velha')"),
            {{":U", kUtil}});
        const QStringList order{QStringLiteral("Original"), QStringLiteral("Duplicado")};
        // Numbers are given out of order and 20260002 twice. Two different receipts times two
        // names make the 4 rows expected below; a fifth would mean a kept duplicate or the old
        // "Velha" row.
        PrintCopies::queue(db::club(), kUtil, {20260002, 20260001, 20260002}, order);
        const QList<QueuedCopy> q = PrintCopies::queued(db::club(), kUtil, rz::accounts::CopyQueue::Receipts, order);
        QCOMPARE(q.size(), 4);
        // Receipts by number, each one's copies in the order of the settings.
        QCOMPARE(q.at(0).numero, 20260001);
        QCOMPARE(q.at(0).via, QStringLiteral("Original"));
        QCOMPARE(q.at(1).via, QStringLiteral("Duplicado"));
        QCOMPARE(q.at(2).numero, 20260002);
        QCOMPARE(q.at(2).via, QStringLiteral("Original"));
        QCOMPARE(q.last().via, QStringLiteral("Duplicado"));
        PrintCopies::clear(db::club(), kUtil);
        QCOMPARE(queueRows(), 1);   // the other user's row

        // A copy without a name is a copy all the same.
        PrintCopies::queue(db::club(), kUtil, {20260001}, {QString()});
        // An empty name has to come back as a row of its own. Were it dropped, as chosen() drops
        // it, a club without copy names could not print at all.
        const QList<QueuedCopy> unnamed = PrintCopies::queued(db::club(), kUtil);
        QCOMPARE(unnamed.size(), 1);
        QCOMPARE(unnamed.first().via, QString());
        PrintCopies::clear(db::club(), kUtil);
    }

    // No copy names in the member parameters (a new installation): the receipt just closed
    // prints in one copy without a name, and nothing is said.
    void unnamedCopyPrints_data()
    {
        // The column holds the SQL that undoes the parameters of init(). One row leaves a null and
        // an empty name side by side, the other no parameter row; the outcome must be the same.
        QTest::addColumn<QString>("settings");
        QTest::newRow("names empty") << QStringLiteral("UPDATE CLB_PARAMTABLES SET RECIBO_VIA1 = NULL, RECIBO_VIA2 = ''");
        QTest::newRow("no parameters") << QStringLiteral("DELETE FROM CLB_PARAMTABLES");
    }
    void unnamedCopyPrints()
    {
        QFETCH(QString, settings);
        run(settings);
        deliver = true;
        QVERIFY(printReceipt(nullptr, 20260001));
        QVERIFY2(msgs->script.shown.isEmpty(), qPrintable(msgs->script.last()));
        QCOMPARE(previews.size(), 1);
        // Found once, for a single copy; with the two names of init() the same call finds it
        // twice, as receiptsMarkedPrintedOnlyWhenDelivered() checks.
        QCOMPARE(previews.first().findText(0, QStringLiteral("Recibo Nº : 20260001 / A")).size(), 1);
        QCOMPARE(receiptPrinte(20260001), QStringLiteral("S"));
        QCOMPARE(queueRows(), 0);
    }

    // Two receipts in two copies: four complete copies, two side by side on each landscape page,
    // each with its header, its own lines and its total.
    void receiptCopiesOnThePage()
    {
        // The result is false because deliver is still false: the document was laid out and shown
        // but not delivered. Its pages are in previews all the same.
        QVERIFY(!printReceipts(nullptr, {20260001, 20260002}, {QStringLiteral("Original"), QStringLiteral("Duplicado")}));
        QCOMPARE(previews.size(), 1);
        const report::Document &doc = previews.first();
        QCOMPARE(doc.orientation, QPageLayout::Landscape);
        // Two receipts times two copies are four copies, at two a page. The copies of one receipt
        // stay together, so page 0 is receipt 20260001 and page 1 is 20260002, which the loop
        // relies on.
        QCOMPARE(doc.pageCount(), 2);
        for (int p = 0; p < 2; ++p) {
            const auto numbers = doc.findText(p, p == 0 ? QStringLiteral("Recibo Nº : 20260001 / A") : QStringLiteral("Recibo Nº : 20260002 / A"));
            QCOMPARE(numbers.size(), 2);
            // The number is found once in each half of the page. 148 is the dividing position,
            // used again for the credit notes below.
            QVERIFY(numbers[0].rect.left() < 100 && numbers[1].rect.left() > 148);   // the two columns
            QVERIFY2(doc.hasText(p, QStringLiteral("Duplicado")) && doc.hasText(p, QStringLiteral("Original")), qPrintable(pageText(doc, p)));
            QCOMPARE(doc.findText(p, QStringLiteral("Clube de Velmorad")).size(), 2);   // the letterhead of each copy
            QCOMPARE(doc.findText(p, QStringLiteral("A Direcção")).size(), 2);
        }
        // Receipt 1: the member with his tax number and locality, the settlement sentence, three lines.
        QVERIFY(doc.hasText(0, QStringLiteral("Nº Ident. Fiscal : PT 123456789")));
        // The locality is not on the member's row: it comes from CLB_CODPOSTAL by postal code, as
        // the country name does from CLB_PAISES by the member's country code.
        QVERIFY(doc.hasText(0, QStringLiteral("4700-001 Braga")));
        QVERIFY(doc.hasText(0, QStringLiteral("Portugal")));
        QVERIFY(doc.hasText(0, QStringLiteral("Acusamos a recepção de  : Cheque com o nº : CHQ 4711"), true));
        QCOMPARE(doc.findText(0, QStringLiteral("Quota 2026 - 3/4")).size(), 2);
        QCOMPARE(doc.findText(0, QStringLiteral("12,50")).size(), 4);   // value and amount paid, two copies
        QCOMPARE(doc.findText(0, QStringLiteral("Total €uros : 32,50")).size(), 2);
        // The copies are laid out in one document, so each page is also checked for lines
        // belonging to the other receipt.
        QVERIFY(!doc.hasText(0, QStringLiteral("Joia 1/1")));
        // Receipt 2: a member whose country is unknown keeps the rest of his header.
        QVERIFY(doc.hasText(1, QStringLiteral("Nº Ident. Fiscal : 987654321")));
        QVERIFY(doc.hasText(1, QStringLiteral("Bruno Costa")));
        // Country "XX" matches no row, so the country name is missing and the tax number above
        // stands without a prefix, where receipt 1 prints "PT 123456789".
        QVERIFY(!doc.hasText(1, QStringLiteral("Portugal")));
        QCOMPARE(doc.findText(1, QStringLiteral("Total €uros : 51,25")).size(), 2);
        QVERIFY(!doc.hasText(1, QStringLiteral("Quota 2026 - 1/4")));

        // A settlement type that no longer exists leaves the description empty.
        run(QStringLiteral("DELETE FROM LIQDOCPARAM"));
        // One receipt in one copy fills half a page, hence the single page below. The settlement
        // sentence keeps its place for the description, which shows as two spaces before "com".
        printReceipts(nullptr, {20260001}, {QStringLiteral("Original")});
        QVERIFY(previews.last().hasText(0, QStringLiteral("Acusamos a recepção de  :  com o nº : CHQ 4711"), true));
        QCOMPARE(previews.last().pageCount(), 1);

        // Builds the report straight from the rules, past queue and preview, to put it through the
        // PDF export too. The backend's name is part of the file name, so runs on different
        // databases do not overwrite each other's output.
        auto r = documentCopiesReport(CopyKind::Receipt,
                                      ReceiptPrint::copies(db::club(), {{20260001, QStringLiteral("Original")}, {20260002, QStringLiteral("Original")}}),
                                      PrintSettings::read(db::club()));
        QVERIFY(r->exportPdf(QStringLiteral(RZ_BUILD_DIR "/member_receipts_%1.pdf").arg(test::backendName())));
    }

    // A receipt names the club that issues it: with no letterhead texts set up, its name,
    // address and tax number come from the company record; texts set up take their place.
    void letterheadFromTheCompany_data()
    {
        // The SQL that changes the letterhead texts; an empty string leaves the row of init() as
        // it is. The second column says whether the company's data is then expected on the
        // receipt.
        QTest::addColumn<QString>("texts");
        QTest::addColumn<bool>("company");
        QTest::newRow("no texts row") << QStringLiteral("DELETE FROM FACTURAOBS") << true;
        // Blanks count as no text: two spaces in one field and null in the other must lead to the
        // company record just as a missing row does.
        QTest::newRow("texts empty") << QStringLiteral("UPDATE FACTURAOBS SET LOGODES1 = '  ', LOGODES2 = NULL") << true;
        QTest::newRow("texts set up") << QString() << false;
    }
    void letterheadFromTheCompany()
    {
        QFETCH(QString, texts);
        QFETCH(bool, company);
        // Name, postal code and tax number differ from the letterhead text and from the member's
        // own data (4700-001, 123456789), so finding one of them in the print can only mean it
        // came from the company record.
        db::exec(db::general(), QStringLiteral("UPDATE EMPRESAS SET NOME = 'Grupo Desportivo Velmorad', MORADA1 = 'Largo da Feira, 3', "
                                               "CODPOSTAL = '4700-123', LOCALIDADE = 'Braga', NIF = '501234567' WHERE EMPNRO = 1"));
        if (!texts.isEmpty())
            run(texts);
        auto r = documentCopiesReport(CopyKind::Receipt, ReceiptPrint::copies(db::club(), {{20260001, QStringLiteral("Original")}}),
                                      PrintSettings::read(db::club()));
        // The data tag goes into the file name with its spaces replaced, for instance
        // "no_texts_row", so each data row keeps its own PDF.
        const QString pdf = QStringLiteral(RZ_BUILD_DIR "/member_receipt_letterhead_%1_%2.pdf")
                                .arg(test::backendName(), QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(r->exportPdf(pdf));
        // Here the text is read back from the exported PDF rather than from the page model. This
        // needs the pdftotext program on the machine; if it cannot be started, the wait below
        // returns false and the test fails.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // Comparing with company checks both directions: the four lines must all be there when the
        // company record is used, and none of them when letterhead texts are set up.
        for (const char *line : {"Grupo Desportivo Velmorad", "Largo da Feira, 3", "4700-123 Braga", "Nº Ident. Fiscal : 501234567"})
            QVERIFY2(text.contains(QString::fromUtf8(line)) == company, line);
        QCOMPARE(text.contains(QStringLiteral("Clube de Velmorad")), !company);
        QVERIFY(text.contains(QStringLiteral("Recibo Nº : 20260001 / A")));
    }

    // The receipts are marked printed once the copies went to a printer or a file, never by the
    // preview alone; the queue is empty after the run either way.
    void receiptsMarkedPrintedOnlyWhenDelivered_data()
    {
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("preview closed") << false << QStringLiteral("N");
        QTest::newRow("printed or PDF") << true << QStringLiteral("S");
    }
    void receiptsMarkedPrintedOnlyWhenDelivered()
    {
        QFETCH(bool, delivered);
        QFETCH(QString, expected);
        deliver = delivered;
        // The caller learns of the delivery through the return value, which must agree with the
        // flag written on the receipt.
        QCOMPARE(printReceipt(nullptr, 20260001), delivered);
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first().findText(0, QStringLiteral("Recibo Nº : 20260001 / A")).size(), 2);   // both copies named
        QCOMPARE(receiptPrinte(20260001), expected);
        // The receipt that was not asked for keeps its flag, so marking is limited to the
        // documents in the run.
        QCOMPARE(receiptPrinte(20260002), QStringLiteral("N"));
        QCOMPARE(queueRows(), 0);
    }

    // The screen: opens on the unprinted receipts of the working date, prints the ticked copies,
    // lists printed receipts again only with "Reimpressão ?"; the number and date checks.
    void receiptScreen()
    {
        grant(QStringLiteral("Emissao de Recibos"), true);
        // Dated one year back, it must stay out of the opening list: 3 rows are expected below,
        // not 4.
        receipt(20250100, 1001, 5, kToday.addYears(-1));
        MemberReceiptPrintScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QVERIFY(child<QPushButton>(&s, "BotPrint")->isVisible());
        QCOMPARE(child<QCheckBox>(&s, "ChkVia1")->text(), QStringLiteral("Original"));
        // Follows the settings: the two named copies open ticked, the third has no name and opens
        // unticked.
        QVERIFY(child<QCheckBox>(&s, "ChkVia2")->isChecked());
        QVERIFY(!child<QCheckBox>(&s, "ChkVia3")->isChecked());
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 3);

        // The lower limit is typed first and is acceptable at that point; the check fires when the
        // upper one, 20260001, turns out to be below it.
        type(child<QLineEdit>(&s, "Edit_Recibo1"), QStringLiteral("20260002"));
        type(child<QLineEdit>(&s, "Edit_Recibo2"), QStringLiteral("20260001"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Recibos inválido ..."));
        typeDate(child<ui::DateField>(&s, "Edit_Data1"), kToday.addDays(1));
        typeDate(child<ui::DateField>(&s, "Edit_Data2"), kToday);
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de datas inválido"));
        // A blank date is refused where it is typed; the list keeps the dates it had.
        typeDate(child<ui::DateField>(&s, "Edit_Data1"), QDate());
        QCOMPARE(msgs->script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(QApplication::focusWidget(), child<ui::DateField>(&s, "Edit_Data1"));
        // A usable date goes back in before the receipt limits are typed, so the next count
        // depends on the numbers alone: 20260002 to 20260003, two rows.
        typeDate(child<ui::DateField>(&s, "Edit_Data1"), kToday);
        type(child<QLineEdit>(&s, "Edit_Recibo1"), QStringLiteral("20260002"));
        type(child<QLineEdit>(&s, "Edit_Recibo2"), QStringLiteral("20260003"));
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 2);

        // Only the first copy ticked; the copies go to the printer. While a run of the screen is
        // going, another start is refused and prints nothing; the run's gauge goes through the
        // two receipts listed.
        child<QCheckBox>(&s, "ChkVia2")->setChecked(false);
        deliver = true;
        // Records what the screen's runs report, including refused starts. It has to be installed
        // before the first run begins.
        ui::Batch::Watch watch;
        ui::Batch::setWatch(&watch);
        {
            // Holds the screen's run open under the same name print() uses. The block matters:
            // when it ends, this run ends with it, and the second print() below is accepted.
            ui::Batch running(&s, QStringLiteral("TFACF1063"));
            s.print();
            QCOMPARE(watch.refused, 1);
            QVERIFY(previews.isEmpty());
        }
        s.print();
        // The watch is a local variable, so it is unregistered before it goes out of scope. What
        // it recorded can still be read.
        ui::Batch::setWatch(nullptr);
        QCOMPARE(watch.last(QStringLiteral("TFACF1063")).done, 2);
        QCOMPARE(watch.last(QStringLiteral("TFACF1063")).total, 2);
        QCOMPARE(watch.last(QStringLiteral("TFACF1063")).label, QStringLiteral("Emissão de Recibos"));
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first().findText(0, QStringLiteral("Original")).size(), 2);   // receipts 2 and 3, one copy each
        QVERIFY(!previews.first().hasText(0, QStringLiteral("Duplicado")));
        QCOMPARE(receiptPrinte(20260002), QStringLiteral("S"));
        QCOMPARE(receiptPrinte(20260003), QStringLiteral("S"));
        QCOMPARE(receiptPrinte(20260001), QStringLiteral("N"));
        // Both receipts within the limits are now marked printed, so the list empties; ticking the
        // reprint box brings the same two back.
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 0);
        child<QCheckBox>(&s, "ChkImpress")->setChecked(true);
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 2);

        // A member typed: only his receipts.
        type(child<QLineEdit>(&s, "Edit_Recibo1"), QStringLiteral("1"));
        type(child<QLineEdit>(&s, "Edit_Recibo2"), QStringLiteral("999999999"));
        // The number limits were opened wide just before, so only the member narrows the list. His
        // receipt 20260002 is already printed and shows because the reprint box is still ticked.
        type(child<QLineEdit>(&s, "Edit_SocioNro"), QStringLiteral("1002"));
        QCOMPARE(child<QLabel>(&s, "Label_SocioNome")->text(), QStringLiteral("Bruno Costa"));
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 1);
        // Keeps a picture of the screen to look at; nothing is checked against it.
        s.grab().save(QStringLiteral(RZ_BUILD_DIR "/member_receipt_printing_%1.png").arg(test::backendName()));
        s.close();
    }

    // A credit note is found by its member as well as its number: two members' notes that share
    // a number (older data) each print their own member, documents and reasons, and only the
    // note printed is marked.
    void creditNoteByMemberAndNumber()
    {
        // Older data repeats note numbers across members: the unique number index is not there.
        QSqlQuery drop(db::club());
        // With the index in place the second of the two inserts sharing a number would be refused.
        // It is created again at the end of the test, because the databases are shared with the
        // tests that follow.
        QVERIFY(drop.exec(QStringLiteral("DROP INDEX IX_CLB_CLICOBMAS_NUMERO")));
        const int nota = 202600007;
        // Each note's value is the sum of the documents it reverses: 10 + 12.50 = 22.50 for member
        // 1001, and 50 for member 1002. The reversed documents below point to their note by number
        // only, the same for both members.
        document(1001, CreditNotePrint::kTipDoc, nota, 22.5, QStringLiteral("Estorno-Demitido"), kToday, QStringLiteral("C"));
        document(1002, CreditNotePrint::kTipDoc, nota, 50, QStringLiteral("Estorno-Excluído"), kToday, QStringLiteral("C"));
        document(1001, QStringLiteral("Quota"), 202600011, 10, QStringLiteral("Quota 2026 - 4/4"), kToday, QStringLiteral("D"), nota);
        document(1001, QStringLiteral("Joia"), 202600011, 12.5, QStringLiteral("Joia 2/2"), kToday, QStringLiteral("D"), nota);
        document(1002, QStringLiteral("Quota"), 202600012, 50, QStringLiteral("Quota 2026 - Excluído"), kToday, QStringLiteral("D"), nota);
        // Only member 1001 has a resignation row; the other note is an exclusion, whose reason
        // comes from its observation.
        run(QStringLiteral("INSERT INTO CLB_SOCIOS_DEM (SOCIONRO, DATA_PEDIDO, NOTACRED, FORMA, JUSTIF1, JUSTIF2, JUSTIF3, JUSTIF4) "
                           "VALUES (1001, :D, :N, 'carta', 'Mudança', 'de residência', 'para o', 'estrangeiro')"),
            {{":D", QDate(2026, 11, 30)}, {":N", nota}});

        PrintSelection sel;
        sel.data1 = sel.data2 = kToday;
        // The number cannot tell the notes apart, so the member is the limit here, and the keys
        // returned carry it on into the print.
        sel.socio = 1002;
        const QList<NoteKey> notes = CreditNotePrint::select(db::club(), sel);
        QCOMPARE(notes.size(), 1);
        deliver = true;
        QVERIFY(printCreditNotes(nullptr, notes, {QStringLiteral("Original")}));
        const report::Document &one = previews.last();
        QCOMPARE(one.pageCount(), 1);
        QVERIFY(one.hasText(0, QStringLiteral("Nota de Crédito Nº : 202600007")));
        QVERIFY(one.hasText(0, QStringLiteral("Bruno Costa")));
        QVERIFY(one.hasText(0, QStringLiteral("Quota 2026 - Excluído")));
        QVERIFY(!one.hasText(0, QStringLiteral("Joia 2/2")));
        QVERIFY(one.hasText(0, QStringLiteral("exclusão de sócio.")));
        QVERIFY(one.hasText(0, QStringLiteral("Total €uros : 50,00")));
        // Reads the flag by member and type, since a query by note number would hit both notes.
        auto notePrinte = [](int socio) {
            return val(QStringLiteral("SELECT PRINTE FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = 'N/Crédito'"), {{":S", socio}})
                .toString();
        };
        QCOMPARE(notePrinte(1002), QStringLiteral("S"));
        QCOMPARE(notePrinte(1001), QStringLiteral("N"));

        // Both notes, reprinted: one copy each, each with its own member, lines and reasons.
        sel.socio = 0;
        // Member 1002's note has just been marked printed, so without the reprint choice it would
        // be left out and the selection would give 1 instead of 2.
        sel.reprint = true;
        QCOMPARE(CreditNotePrint::select(db::club(), sel).size(), 2);
        ui::Batch::Watch watch;
        ui::Batch::setWatch(&watch);
        printCreditNotes(nullptr, CreditNotePrint::select(db::club(), sel), {QStringLiteral("Original")});
        ui::Batch::setWatch(nullptr);
        QCOMPARE(watch.last(QStringLiteral("TFACF1081")).done, 2);
        QCOMPARE(watch.last(QStringLiteral("TFACF1081")).total, 2);
        const report::Document &both = previews.last();
        QCOMPARE(both.pageCount(), 1);
        QCOMPARE(both.findText(0, QStringLiteral("Nota de Crédito Nº : 202600007")).size(), 2);
        const auto ana = both.findText(0, QStringLiteral("Ana Silva"));
        const auto joia = both.findText(0, QStringLiteral("Joia 2/2"));
        const auto excl = both.findText(0, QStringLiteral("Quota 2026 - Excluído"));
        QCOMPARE(ana.size(), 1);
        QCOMPARE(joia.size(), 1);
        QCOMPARE(excl.size(), 1);
        // Which note lies on the left is not laid down here. The check is that Ana's document is
        // on the same side as her name, and the next one that the other member's document is on
        // the opposite side.
        QCOMPARE(joia[0].rect.left() < 148, ana[0].rect.left() < 148);   // Ana's documents in Ana's copy
        QVERIFY((excl[0].rect.left() < 148) != (ana[0].rect.left() < 148));
        QVERIFY(both.hasText(0, QStringLiteral("demissão de sócio ,  comunicado por  carta em 30/11/2026.")));
        // The four reason fields are joined in pairs: the first two make one line, the last two
        // the next.
        QVERIFY(both.hasText(0, QStringLiteral("Mudança de residência")));
        QVERIFY(both.hasText(0, QStringLiteral("para o estrangeiro")));
        QVERIFY(both.hasText(0, QStringLiteral("Total €uros : 22,50")));
        QCOMPARE(notePrinte(1001), QStringLiteral("S"));

        // A queued copy holds a number and a copy name but no member. The selected notes are
        // therefore handed over as well, so that the shared number can be resolved to its members.
        auto r = documentCopiesReport(CopyKind::CreditNote,
                                      CreditNotePrint::copies(db::club(), {{nota, QStringLiteral("Original")}, {nota, QStringLiteral("Duplicado")}},
                                                              CreditNotePrint::select(db::club(), sel)),
                                      PrintSettings::read(db::club()));
        QVERIFY(r->exportPdf(QStringLiteral(RZ_BUILD_DIR "/member_credit_notes_%1.pdf").arg(test::backendName())));
        // The notes sharing a number must go first: the unique index cannot be built while they
        // are in the table.
        run(QStringLiteral("DELETE FROM CLB_CLICOBMAS"));
        schema::ensureIndexes();
    }

    // Reason lines by the note's observation and the resignation row.
    void creditNoteReasons_data()
    {
        // The observation picks the wording, and the resignation row adds to it only for a
        // resigned member. The result always has five entries, with empty strings holding the
        // places of unused lines, so the position of a text is part of what is compared.
        QTest::addColumn<QString>("observ");
        QTest::addColumn<bool>("resignation");
        QTest::addColumn<QStringList>("lines");
        const QString first = QStringLiteral("A presente Nota de Crédito foi gerada  para  efeitos de estorno  de C/Corrente  pelo motivo de");
        // Without a resignation row the sentence ends with a full stop right after the reason, and
        // no justification follows.
        QTest::newRow("resigned, no resignation row") << QStringLiteral("Estorno-Demitido") << false
                                                      << QStringList{first, QStringLiteral("demissão de sócio."), {}, {}, {}};
        QTest::newRow("resigned") << QStringLiteral("Estorno-Demitido") << true
                                  << QStringList{first, QStringLiteral("demissão de sócio ,  comunicado por  carta em 30/11/2026."),
                                                 QStringLiteral("Pedido de demissão justificado por : "), QStringLiteral("a b"),
                                                 QStringLiteral("c d")};
        // An exclusion puts its text in the third and fourth lines, leaving the first two blank,
        // unlike a resignation, which starts at the top.
        QTest::newRow("excluded") << QStringLiteral("Estorno-Excluído") << false
                                  << QStringList{{}, {}, first, QStringLiteral("exclusão de sócio."), {}};
        // The resignation row exists in this case, yet the observation names neither reason, so
        // all five lines stay empty.
        QTest::newRow("other") << QStringLiteral("Estorno") << true << QStringList{{}, {}, {}, {}, {}};
    }
    void creditNoteReasons()
    {
        QFETCH(QString, observ);
        QFETCH(bool, resignation);
        QFETCH(QStringList, lines);
        if (resignation)
            run(QStringLiteral("INSERT INTO CLB_SOCIOS_DEM (SOCIONRO, DATA_PEDIDO, NOTACRED, FORMA, JUSTIF1, JUSTIF2, JUSTIF3, JUSTIF4) "
                               "VALUES (1001, :D, 5, 'carta', 'a', 'b', 'c', 'd')"),
                {{":D", QDate(2026, 11, 30)}});
        // Looked up by member and note number together, the same pair the resignation row above
        // was written with.
        QCOMPARE(CreditNotePrint::reasons(db::club(), {1001, 5}, observ), lines);
    }

    // The receipts journal: each receipt's lines summed by kind, receipts without lines only in
    // the list, other dates and members nowhere; the printed totals are the column sums.
    void receiptsJournal()
    {
        // Dated the day before, so it must be absent from the first counts and be the only row
        // once the dates are moved back.
        receipt(20260004, 1001, 7, kToday.addDays(-1));
        // Detail 2, because detail 1 of this dues document is already the line of receipt
        // 20260001.
        payment(20260004, 1001, QStringLiteral("Quota"), 202600001, 7, 0, 2);
        grant(QStringLiteral("Diario de Recebimentos"), true);
        MemberReceiptsJournalScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        s.receipts()->fetchAll();
        s.journal()->fetchAll();
        // The list has all three receipts of the day, the journal two: 20260003 has no lines to
        // add up.
        QCOMPARE(s.receipts()->rowCount(), 3);
        QCOMPARE(s.journal()->rowCount(), 2);
        Dataset *j = s.journal();
        QCOMPARE(j->value(0, QStringLiteral("RECIBO")).toInt(), 20260001);
        // Three payment lines of one receipt fold into one row: 10 + 10 + 12.50.
        QCOMPARE(j->value(0, QStringLiteral("VALQUOTA")).toDouble(), 32.5);
        QVERIFY(j->value(0, QStringLiteral("VALJOIA")).isNull());
        QCOMPARE(j->value(1, QStringLiteral("VALJOIA")).toDouble(), 50.0);
        // The type "Penal. Quota" contains the word for dues but has its own column, and the dues
        // column of this receipt stays at zero.
        QCOMPARE(j->value(1, QStringLiteral("VALPENAL_QUOTA")).toDouble(), 1.25);
        QCOMPARE(j->value(1, QStringLiteral("VALQUOTA")).toDouble(), 0.0);
        QCOMPARE(j->value(1, QStringLiteral("SERIE")).toString(), QStringLiteral("A"));

        auto r = s.makeReport();
        report::Document doc = r->layout();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.hasText(0, QStringLiteral("Diário de Recebimentos de Sócios")));
        const QString text = pageText(doc, 0);
        // The cells are joined with bars, so the match also proves they follow one another in this
        // order. The last is the sum across: 50 + 32.50 + 1.25 = 83.75, which is also the two
        // receipt totals, 32.50 + 51.25.
        QVERIFY2(text.contains(QStringLiteral("Totais ... : |50,00|32,50|0,00|1,25|83,75")), qPrintable(text));
        QVERIFY(!doc.hasText(0, QStringLiteral("20260003")));
        QVERIFY(r->exportPdf(QStringLiteral(RZ_BUILD_DIR "/member_receipts_journal_%1.pdf").arg(test::backendName())));

        // One member, then the day before: only receipt 4.
        type(child<QLineEdit>(&s, "Edit_SocioNro2"), QStringLiteral("1001"));
        // With 1001 as the upper member limit, receipts 20260001 and 20260003 remain.
        s.receipts()->fetchAll();
        QCOMPARE(s.receipts()->rowCount(), 2);
        // The lower date is moved first. Moving the upper one first would put it below the lower
        // for a moment, which the limit check refuses.
        typeDate(child<ui::DateField>(&s, "Edit_DatEmi1"), kToday.addDays(-1));
        typeDate(child<ui::DateField>(&s, "Edit_DatEmi2"), kToday.addDays(-1));
        // The receipt is found by its own date: its payment line is dated kToday, outside the
        // limits just typed.
        s.journal()->fetchAll();
        QCOMPARE(s.journal()->rowCount(), 1);
        QCOMPARE(s.journal()->value(0, QStringLiteral("VALQUOTA")).toDouble(), 7.0);
        s.close();
    }

    // The limit checks of the journal screens, and the print grant over print and export.
    void journalLimitsAndGrants()
    {
        // Access without the print right: the screen opens, but both ways of getting the journal
        // out of it are hidden.
        grant(QStringLiteral("Diario de Facturacao"), false);
        BillingJournalScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QVERIFY(!child<QPushButton>(&s, "BotPrint")->isVisible());
        QVERIFY(!child<QPushButton>(&s, "BotExcel")->isVisible());
        type(child<QLineEdit>(&s, "Edit_SocioNro1"), QStringLiteral("1002"));
        QCOMPARE(s.limits().socio1, 1002);
        // The count so far is kept, so the check below looks at the one beep of the blank field,
        // whatever sounded earlier.
        const int beeps = msgs->script.beeps;
        type(child<QLineEdit>(&s, "Edit_SocioNro2"), QString());
        QCOMPARE(msgs->script.beeps, beeps + 1);
        QVERIFY(msgs->script.shown.isEmpty());
        type(child<QLineEdit>(&s, "Edit_SocioNro2"), QStringLiteral("1001"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Sócios Inválido ..."));
        // The refused 1001 does not stay as a limit: the upper one falls back to 999999999, which
        // leaves the range open above 1002.
        QCOMPARE(s.limits().socio2, 999999999);
        // Puts the lower limit back to an ordinary value, so that the message checked next can
        // only come from the dates.
        type(child<QLineEdit>(&s, "Edit_SocioNro1"), QStringLiteral("1"));
        typeDate(child<ui::DateField>(&s, "Edit_DatEmi1"), kToday.addDays(1));
        typeDate(child<ui::DateField>(&s, "Edit_DatEmi2"), kToday);
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de datas inválido ..."));
        // Called directly, past the hidden button: hiding the button is not enough, and print()
        // itself must produce nothing.
        s.print();
        QVERIFY(previews.isEmpty());   // no print grant
        s.close();
    }

    // The billing journal: joining fees, dues and penalties each in its column (a "Penal. Quota"
    // under penalties), credit notes left out; the summary's gross, discounts and net.
    void billingJournal()
    {
        // A discount is a credit that belongs in the journal; the credit note on the next line is
        // a credit that does not. The third document is dated the day before and falls outside the
        // opening dates.
        document(1001, QStringLiteral("Desconto"), 202600001, 2, QStringLiteral("Desconto"), kToday, QStringLiteral("C"));
        document(1001, CreditNotePrint::kTipDoc, 202600001, 5, QStringLiteral("Estorno"), kToday, QStringLiteral("C"));
        document(1001, QStringLiteral("Quota"), 202500009, 99, QStringLiteral("Quota 2025"), kToday.addDays(-1));
        grant(QStringLiteral("Diario de Facturacao"), true);
        BillingJournalScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        Dataset *j = s.journal();
        j->fetchAll();
        // The five documents of init() plus the discount.
        QCOMPARE(j->rowCount(), 6);
        for (int i = 0; i < j->rowCount(); ++i) {
            const QString tipdoc = j->value(i, QStringLiteral("TIPDOC")).toString();
            const double valdoc = j->value(i, QStringLiteral("VALDOC")).toDouble();
            // The type is compared whole, so "Penal. Quota" is not taken for dues; it and
            // "Desconto" both fall to the penalties column.
            const QString column = tipdoc == QLatin1String("Joia") ? QStringLiteral("VALJOIA")
                                   : tipdoc == QLatin1String("Quota") ? QStringLiteral("VALQUOTA")
                                                                      : QStringLiteral("VALPEN");
            QCOMPARE(j->value(i, column).toDouble(), valdoc);
        }
        auto r = s.makeReport();
        const report::Document doc = r->layout();
        QCOMPARE(doc.pageCount(), 1);
        const QString text = pageText(doc, 0);
        // Joining fees 50, dues 32.50, penalties: 1.25 debit, 2.00 credit.
        QVERIFY2(text.contains(QStringLiteral("JOIAS|50,00|50,00")), qPrintable(text));
        // The dues documents of the day, 10 + 10 + 12.50; the 99 of the day before would show here
        // if the date limit failed.
        QVERIFY2(text.contains(QStringLiteral("QUOTAS|32,50|32,50")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("PENALIDADES|1,25|2,00|3,25")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("TOTAIS|83,75|2,00|85,75")), qPrintable(text));
        // "Estorno" is the observation of the credit note, so its absence shows that the note is
        // left out of the printed list as well as of the rows counted above.
        QVERIFY(!doc.hasText(0, QStringLiteral("Estorno")));
        QVERIFY(r->exportPdf(QStringLiteral(RZ_BUILD_DIR "/member_billing_journal_%1.pdf").arg(test::backendName())));
        s.close();
    }
};

// The screens here are real widgets, which need a QApplication, unlike a test that can run without
// a GUI. The moc output is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
RZ_TEST_MAIN(tst_account_print, TstAccountPrint)
#include "tst_account_print.moc"
