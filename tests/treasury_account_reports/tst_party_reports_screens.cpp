// The account report screens and their print forms, figures read from the laid-out pages: the
// statements, the accounting statement, the ageing map and its spreadsheet mode, the ageing
// analysis buttons and chart, the all-customers list and the deposit list.
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include "commercial/tables/rules/articles.h"
#include "common/accounts/screens/account_report_helpers.h"
#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/screens/ageing/ageing_analysis.h"
#include "treasury/accounts/screens/ageing/ageing_maps.h"
#include "treasury/accounts/screens/reports/account_detail.h"
#include "treasury/accounts/screens/reports/account_statements.h"
#include "treasury/accounts/screens/reports/all_customers.h"
#include "treasury/accounts/screens/reports/deposit_lists.h"

using namespace rz;
using namespace rz::treasury::accounts;
using rz::report::Document;

namespace {

// Runs the account screens against freshly recreated databases: a test inserts its rows, opens a
// screen, enters values through the same field checks the user meets, and compares models, labels
// or captured pages with sums worked out by hand. Printed reports reach the tests through a global
// preview hook that keeps the laid-out pages. Rows must be in place before the screen opens, and
// the session's user, application and date must match the grants and year rows. This fixed working
// day dates nearly all rows, so expected day counts stay the same whenever the tests run.
const QDate kScreenToday(2026, 12, 14);

using rz::test::run;

// Gives the user access and print rights on one program, with insert, change and delete refused.
// 'ANA' and 'RUDEZO' have to equal the session values set in initTestCase(), or the row belongs to
// someone else and the screens' buttons stay hidden or disabled.
void grant(const QString &chapter, const QString &program)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', :C, :P, 'ANA', 'S', 'N', 'N', 'N', 'S')"),
             {{":C", chapter}, {":P", program}});
    // Must follow the insert, so that a right looked up earlier is not used in place of the new
    // row.
    rights::clearGrants();
}

// Shows a screen and hands it to the test, which owns it and destroys it at the end of its scope.
// It suits only screens that stay open; one that closes itself while loading has to be shown by
// hand, as allCustomersListStopped() does.
template <class S>
std::unique_ptr<S> open()
{
    auto s = std::make_unique<S>();
    s->show();
    // Focus and visibility checks need a window that is really on display. QVERIFY returns without
    // a value, which does not fit a function returning a pointer, so a failure here ends the whole
    // run.
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("screen not exposed");
    // Lets work queued by showing the screen run before the test reads its first figure.
    QCoreApplication::processEvents();
    return s;
}

// Writes one customer document: "D" gives type 1 with FT, anything else type 2 with NC, matching
// the types init() inserts. The amount, the open amount and the settled flag are stored as passed
// and not derived from each other, so a settled document needs both open 0 and totpag "S", as with
// 40, 0, "S".
void screenDoc(int cli, int docnro, const QString &debcre, double valdoc, double open, const QDate &emi, const QDate &venc,
          const QString &totpag = QStringLiteral("N"))
{
    run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CNTSIGLA, DATEMI, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
        "VALUES (:C, :T, 1, :N, :S, :E, :V, 1, :VD, :A, :P, :D)",
        {{":C", cli}, {":T", debcre == "D" ? 1 : 2}, {":N", docnro}, {":S", debcre == "D" ? "FT" : "NC"}, {":E", emi}, {":V", venc},
         {":VD", valdoc}, {":A", open}, {":P", totpag}, {":D", debcre}});
}

// Writes one customer's stored ageing row. The vector needs eight amounts in column order: index 0
// is not yet due, 1 to 5 are the rising day ranges, 6 is over 180 days and 7 goes to PREDAT. The
// tests reuse these positions when they read chart points and panel amounts.
void screenAgeing(int codigo, const QVector<double> &eight)
{
    run("INSERT INTO CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
        "VALUES (:C, :A0, :A1, :A2, :A3, :A4, :A5, :A6, :A7)",
        {{":C", codigo}, {":A0", eight[0]}, {":A1", eight[1]}, {":A2", eight[2]}, {":A3", eight[3]}, {":A4", eight[4]}, {":A5", eight[5]},
         {":A6", eight[6]}, {":A7", eight[7]}});
}

// The pages of the next preview; with RZ_REPORT_PDF_DIR set each form is also written there.
struct Previews {
    // Captured documents in print order, so last() is the newest. A reference taken from the list
    // holds only until the next print appends to it.
    QList<Document> docs;
    Previews()
    {
        // The hook is one global, so only one Previews can be active at a time. The lambda keeps
        // this object's address, which means the object must stay where it is while screens print.
        rz::accounts::ageingPreviewAnswer = [this](rz::report::Report &r) {
            docs << r.layout();
            const QString dir = qEnvironmentVariable("RZ_REPORT_PDF_DIR");
            // A slash in a title would be taken for a folder, hence the dash. The number is the
            // list size after the append, so the first form ends in _1 and a second print with the
            // same title does not overwrite it.
            if (!dir.isEmpty())
                r.exportPdf(QDir(dir).filePath(QStringLiteral("%1_%2.pdf").arg(QString(r.title()).replace(QLatin1Char('/'), QLatin1Char('-'))).arg(docs.size())));
        };
    }
    // Without this the hook would go on pointing at a destroyed object when a later test prints.
    ~Previews() { rz::accounts::ageingPreviewAnswer = nullptr; }
    // Searches every page of every preview so far, not just the newest. A check that a text is
    // absent therefore has to come before a later print that may contain it; after that, ask
    // docs.last().
    bool anywhere(const QString &text) const
    {
        for (const Document &d : docs)
            for (int p = 0; p < d.pageCount(); ++p)
                if (d.hasText(p, text))
                    return true;
        return false;
    }
    // Adds up the hits over all pages of all previews, which lets a test prove that something is
    // printed once and not merely present.
    int count(const QString &text) const
    {
        int n = 0;
        for (const Document &d : docs)
            for (int p = 0; p < d.pageCount(); ++p)
                n += d.findText(p, text).size();
        return n;
    }
};

} // namespace

// Qt Test calls initTestCase() once and init() before each test slot, so the database object lives
// as long as the class while its contents start afresh for each test.
class TstPartyReportsScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(kScreenToday);
    }

    // Rebuilds the common starting data, so no test depends on what another left behind. The
    // grants table is emptied first, leaving exactly the rights listed here.
    void init()
    {
        dbs->recreate();
        session::setDataTrabalho(kScreenToday);
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        for (const char *p : {"Extracto de C/Corrente", "Mapa de Saldos p/Idades", "Analise de Saldos por Idades", "Relacao de Depositos",
                              "Consulta C/Corrente, todos Clientes"})
            grant(QStringLiteral("RerAre C/C - Clientes"), QString::fromUtf8(p));
        // Needed by the second half of ageingAnalysisFigures(), which opens the supplier screen.
        grant(QStringLiteral("RerAre C/C - Fornecedores"), QStringLiteral("Analise de Saldos por Idades"));
        // The parameter rows carry the year of kScreenToday; moving that date to another year
        // means changing these too.
        run("INSERT INTO PARGER (ANO) VALUES ('2026')");
        run("INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO) VALUES ('2026', 1, 2)");
        run("INSERT INTO GTSFRNPARGER (ANO) VALUES ('2026')");
        // The third type is a debit like the invoice but a different document type;
        // allCustomersList() uses it for a document without article lines.
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTSIGLA, CNTDESCRI, DEBCRE) VALUES (1, 'FT', 'Factura', 'D'), (2, 'NC', 'Nota Crédito', 'C'), "
            "(3, 'ND', 'Nota Débito', 'D')");
        run("INSERT INTO CNDPGT (CODIGO, DESCRI, NRDIAS) VALUES (1, 'Pronto', 30)");
        // Customer 3 gets no documents and no ageing row in any test, so it shows whether a list
        // includes parties without amounts.
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'Loja Azul', 'AZUL', 1), (2, 'Loja Verde', 'VERDE', 1), "
            "(3, 'Loja Rosa', 'ROSA', 1)");
    }

    // The document statement prints the days from the printing day (a document due in three
    // days: -3) and, with history, a settled document at 0 with its receipt; a refused date
    // range prints nothing.
    void documentStatementPrint()
    {
        test::ScriptedMessages msgs;
        Previews previews;
        // The printed days count from the real date and not from the working date, so the due
        // dates here follow the system clock: due today + 3 prints -3.
        const QDate today = QDate::currentDate();
        screenDoc(1, 1, "D", 100, 100, kScreenToday, today.addDays(3));
        screenDoc(1, 2, "D", 40, 0, kScreenToday, today.addDays(-1), "S");
        run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, CNTLIQSIGLA, DOCLIQ, DATPAG, VALPAG, RECIBONRO) "
            "VALUES (1, 1, 1, 2, 1, 'CHQ', '777', :P, 40, 31)", {{":P", kScreenToday}});
        auto s = open<CustomerStatementsScreen>();
        QVERIFY(s->printButton()->isVisible());
        // The range runs from 2000 to 2040 because the due dates move with the real clock.
        test::child<QLineEdit>(s.get(), "Edit_DatVenc1")->setText(QStringLiteral("01/01/2000"));
        auto *lastDue = test::child<QLineEdit>(s.get(), "Edit_DatVenc2");
        lastDue->setText(QStringLiteral("01/01/2040"));
        // setText() does not raise editingFinished, so the field's check is called directly; it
        // accepts the date and the party list then holds just customer 1.
        QVERIFY(s->checkField(lastDue));
        QCOMPARE(s->parties()->rowCount(), 1);
        QVERIFY(s->print());
        QCOMPARE(previews.docs.size(), 1);
        QVERIFY(previews.anywhere(QStringLiteral("-3")));
        QVERIFY(previews.anywhere(QStringLiteral("100,00")));
        QVERIFY(!previews.anywhere(QStringLiteral("777")));   // open items only

        // With history on, document 2 appears too: 40 paid in full by cheque 777 on receipt 31,
        // leaving 0,00 open.
        s->historyBox()->setChecked(true);
        QVERIFY(s->print());
        QCOMPARE(previews.docs.size(), 2);
        const Document &h = previews.docs.last();
        QVERIFY(h.hasText(0, QStringLiteral("CHQ 777")));
        QVERIFY(h.hasText(0, QStringLiteral("31")));
        QCOMPARE(h.findText(0, QStringLiteral("0,00")).size() >= 1, true);   // the settled document's open amount

        // A first issue date one day past the working date makes the range invalid. print() must
        // return false and the preview count must stay at 2.
        test::child<QLineEdit>(s.get(), "Edit_DatEmi1")->setText(formatData(kScreenToday.addDays(1)));
        QVERIFY(!s->print());
        QCOMPARE(previews.docs.size(), 2);
        QCOMPARE(msgs.script.last(), QStringLiteral("Erro na introdução de Datas ..."));
    }

    // The accounting statement: a document on the first issue date is a line; a receipt
    // settling two documents prints once.
    void accountingStatementPrint()
    {
        test::ScriptedMessages msgs;
        Previews previews;
        // Documents 5 and 6 fall on the working day and become lines of their own. Document 4,
        // issued 20 days earlier, must instead go into the opening balance as 70,00.
        screenDoc(1, 5, "D", 100, 0, kScreenToday, kScreenToday.addDays(30), "S");
        screenDoc(1, 6, "D", 50, 0, kScreenToday, kScreenToday.addDays(30), "S");
        screenDoc(1, 4, "D", 70, 70, kScreenToday.addDays(-20), kScreenToday.addDays(30));
        // Both payment lines name receipt 12, 100 for document 5 and 50 for document 6. A
        // statement printing one line per payment would show the receipt twice; the expected
        // result is a single line for 100 + 50 = 150,00.
        for (int n : {5, 6})
            run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, DATPAG, VALPAG, VALDESC, RECIBONRO) VALUES (1, 1, 1, :N, 1, :P, :V, 0, 12)",
                {{":N", n}, {":P", kScreenToday}, {":V", n == 5 ? 100 : 50}});
        run("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT) VALUES (12, 1, :E, 150)", {{":E", kScreenToday}});
        auto s = open<CustomerStatementsScreen>();
        s->findChild<QRadioButton *>(QStringLiteral("RadContabilidade"))->setChecked(true);
        auto *lastDue = test::child<QLineEdit>(s.get(), "Edit_DatVenc2");
        // The documents fall due 30 days ahead, so the due-date limit is moved to 60 days to take
        // them in.
        lastDue->setText(formatData(kScreenToday.addDays(60)));
        QVERIFY(s->checkField(lastDue));
        QVERIFY(s->print());
        QCOMPARE(previews.docs.size(), 1);
        QVERIFY(previews.anywhere(QStringLiteral("Factura Nº : 5")));
        QVERIFY(previews.anywhere(QStringLiteral("Saldo anterior ....")));
        QVERIFY(previews.anywhere(QStringLiteral("70,00")));   // the earlier document
        QCOMPARE(previews.count(QStringLiteral("Recibo nº 12")), 1);
        QVERIFY(previews.anywhere(QStringLiteral("150,00")));
    }

    // The map hides a party whose buckets cancel out but keeps its amounts in the totals; the
    // spreadsheet layout has no title or totals; a refused range keeps the last one.
    void ageingMapPrint()
    {
        test::ScriptedMessages msgs;
        Previews previews;
        // Customer 1 adds up to 50 - 50 = 0 and is left out, yet its amounts still count: the
        // first column totals 50 + 10 = 60,00 and the over-180 column -50,00. Customer 2 shows 10
        // + 20 + 5 = 35,00, so its responsibility includes the PREDAT amount.
        screenAgeing(1, {50, 0, 0, 0, 0, 0, -50, 0});
        screenAgeing(2, {10, 20, 0, 0, 0, 0, 0, 5});
        auto s = open<CustomerAgeingMapScreen>();
        QVERIFY(s->printButton()->isVisible());
        QCOMPARE(s->parties()->rowCount(), 3);
        // The foot row: the responsibility box at the left, then Tab through export, print, close.
        auto *excel = s->findChild<QPushButton *>(QStringLiteral("BotExcel"));
        auto *close = s->findChild<QPushButton *>(QStringLiteral("BotTerminar"));
        auto *withoutResponsibility = test::child<QCheckBox>(s.get(), "ChkResp");
        QVERIFY(excel && close);
        QCOMPARE(withoutResponsibility->nextInFocusChain(), excel);
        QCOMPARE(excel->nextInFocusChain(), s->printButton());
        QCOMPARE(s->printButton()->nextInFocusChain(), close);
        QVERIFY(withoutResponsibility->x() < excel->x());
        s->print();
        QCOMPARE(previews.docs.size(), 1);
        const Document &d = previews.docs[0];
        QVERIFY(!d.hasText(0, QStringLiteral("AZUL")));
        QVERIFY(d.hasText(0, QStringLiteral("VERDE")));
        QVERIFY(d.hasText(0, QStringLiteral("35,00")));    // its responsibility
        QVERIFY(d.hasText(0, QStringLiteral("60,00")));    // the "No Prazo" column total
        QVERIFY(d.hasText(0, QStringLiteral("-50,00")));   // the "+ de 180" column total
        // With the box ticked the map also lists parties at zero, both the one whose amounts
        // cancel out and customer 3, which has no ageing row at all.
        withoutResponsibility->setChecked(true);
        s->print();
        QVERIFY(previews.docs.last().hasText(0, QStringLiteral("AZUL")));
        QVERIFY(previews.docs.last().hasText(0, QStringLiteral("ROSA")));

        auto *firstParty = test::child<QLineEdit>(s.get(), "Edit_CliNro1");
        auto *lastParty = test::child<QLineEdit>(s.get(), "Edit_CliNro2");
        // The first number 3 is accepted, then 2 as the last number would reverse the range. The
        // refusal must leave the stored upper limit as it was, not take over the typed 2.
        firstParty->setText(QStringLiteral("3"));
        QVERIFY(s->checkField(firstParty));
        lastParty->setText(QStringLiteral("2"));
        s->checkField(lastParty);
        QCOMPARE(msgs.script.last(), QStringLiteral("Selecção Inválida"));
        QCOMPARE(s->selection().last, 99999999);
    }

    // +100 and -100 in one bucket: count 2, sum 0, the button disabled; the chart has one
    // point per bucket; a bucket's list shows the party's account, computed and not written.
    void ageingAnalysisFigures()
    {
        test::ScriptedMessages msgs;
        // The two customers meet in the first bucket as 100 - 100, which separates the count (2)
        // from the sum (0,00). The 30 over 180 days matches the document below, due 200 days ago.
        screenAgeing(1, {100, 0, 0, 0, 0, 0, 30, 0});
        screenAgeing(2, {-100, 0, 0, 0, 0, 0, 0, 0});
        screenDoc(1, 1, "D", 30, 30, kScreenToday.addDays(-300), kScreenToday.addDays(-200));
        auto s = open<CustomerAgeingAnalysisScreen>();
        QVERIFY(s->beginButton()->isVisible());
        s->begin();
        // A bucket's row: its button, then the count and the sum beside it.
        const auto beside = [&](QPushButton *b, int column) {
            auto *grid = qobject_cast<QGridLayout *>(b->parentWidget()->layout());
            int row = 0, col = 0, rows = 0, cols = 0;
            // The labels are found by their place in the grid relative to the button, so this
            // relies on the button and its labels sharing a QGridLayout row, count one column to
            // the right and sum two.
            grid->getItemPosition(grid->indexOf(b), &row, &col, &rows, &cols);
            return qobject_cast<QLabel *>(grid->itemAtPosition(row, col + column)->widget())->text();
        };
        auto *first = test::child<QPushButton>(s.get(), "Bot0");
        QCOMPARE(beside(first, 1), QStringLiteral("2"));
        QCOMPARE(beside(first, 2), QStringLiteral("0,00"));
        QVERIFY(!first->isEnabled());
        QVERIFY(test::child<QPushButton>(s.get(), "Bot180")->isEnabled());
        // value(0) gives null instead of failing when the chart has no series, so the next check
        // can report it.
        auto *series = qobject_cast<QLineSeries *>(s->chart()->chart()->series().value(0));
        QVERIFY(series);
        QCOMPARE(series->count(), 8);
        QCOMPARE(series->at(6).y(), 30.0);
        // Bucket 7 lists the one customer with an amount over 180 days, while the chart holds that
        // same bucket at index 6; the two numberings differ by one.
        s->listBucket(7);
        QCOMPARE(s->findChild<QTableView *>(QStringLiteral("DBGridLista"))->model()->rowCount(), 1);
        QCOMPARE(s->detail()->view().lines.size(), 1);
        QCOMPARE(s->detail()->view().lines[0].nrdias, 200);
        // screenDoc() leaves NRDIAS empty, so a null here shows that the 200 days on screen were
        // worked out for display and not saved.
        QVERIFY(db::scalar(db::club(), "SELECT NRDIAS FROM CLICOBMAS WHERE DOCNRO = 1").isNull());

        // The supplier chart has nine points against eight for customers. The test adds no
        // supplier rows, so only the number of points is checked.
        auto f = open<SupplierAgeingAnalysisScreen>();
        f->begin();
        series = qobject_cast<QLineSeries *>(f->chart()->chart()->series().value(0));
        QCOMPARE(series->count(), 9);
    }

    // The overview lists customers with open amounts and the company totals; a document that is
    // not a sales document shows no article lines.
    void allCustomersList()
    {
        test::ScriptedMessages msgs;
        // Only this document is past due, which gives 80,00 overdue out of a total of 80 + 20 + 20
        // = 120,00 and puts customer 1 first.
        screenDoc(1, 1, "D", 80, 80, kScreenToday.addDays(-40), kScreenToday.addDays(-10));
        screenDoc(2, 2, "D", 20, 20, kScreenToday, kScreenToday.addDays(10));
        screenDoc(2, 3, "D", 20, 20, kScreenToday, kScreenToday.addDays(10));
        // screenDoc() writes only types 1 and 2, so document 3 is turned into a debit note
        // afterwards.
        run("UPDATE CLICOBMAS SET TIPDOC = 3, CNTSIGLA = 'ND' WHERE DOCNRO = 3");
        // The first line has number 3 but type 1, so it is not the debit note's. A lookup by
        // number alone would wrongly show it for document 3. The second belongs to invoice 1: 4 x
        // 20 = 80.
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, DESIGNACAO, QUANTID, PRECOVENDA, VAL_VENDA) VALUES "
            "('1', 1, 3, 1, 'A1', 'Taça', 1, 20, 20), ('1', 1, 1, 1, 'A2', 'Copo', 4, 20, 80)");
        // Both session values have to be set before the folder is created and the picture saved,
        // since the paths used for them should be the ones the screen later reads.
        session::PathFotosArtigos = QStringLiteral("Fotos");
        session::ExtFotoArtigos = QStringLiteral(".png");
        QDir().mkpath(commercial::pictureFolder());
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(articlePicturePath(QStringLiteral("A2"))));
        screenAgeing(1, {0, 80, 0, 0, 0, 0, 0, 5});
        auto s = open<AllCustomersScreen>();
        QCOMPARE(s->rows().size(), 2);
        QCOMPARE(s->rows()[0].sigla, QStringLiteral("AZUL"));   // by overdue amount
        QCOMPARE(test::child<QLabel>(s.get(), "Label_Total")->text(), QStringLiteral("120,00"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("Label_Atraso"))->text(), QStringLiteral("80,00"));
        QVERIFY(s->findChild<QCheckBox *>(QStringLiteral("RadTempoReal"))->isChecked());
        // The first customer's account, read with the list, as the list's choice shows it.
        const auto firstShown = [&s] {
            // Flattens what the detail shows into one list, document cells row by row and then the
            // eight ageing amounts, so two moments can be compared in a single check.
            QStringList cells;
            const QAbstractItemModel *m = s->detail()->documentsGrid()->model();
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    cells << m->index(r, c).data().toString();
            for (int i = 0; i < 8; ++i)
                cells << s->detail()->panel()->amountText(i);
            return cells;
        };
        QCOMPARE(s->detail()->entity(), 1);
        const QStringList atOpen = firstShown();
        // The first eight entries are the invoice's only row. Its 10 days run from the due date to
        // the working date.
        QCOMPARE(atOpen.mid(0, 8), QStringList({"FT", "1", formatData(kScreenToday.addDays(-40)), formatData(kScreenToday.addDays(-10)), "10",
                                                "80,00", "80,00", "80,00"}));
        QCOMPARE(s->detail()->panel()->amountText(1), QStringLiteral("80,00"));
        auto *list = test::child<QTableView>(s.get(), "DBGridClientes");
        // Selecting the row that is already current raises no change, so the test moves to the
        // second customer and back. The account read on that choice must equal the one read
        // together with the list.
        list->setCurrentIndex(list->model()->index(1, 0));
        list->setCurrentIndex(list->model()->index(0, 0));
        QCOMPARE(firstShown(), atOpen);
        QCOMPARE(s->detail()->entity(), 1);
        QCOMPARE(s->detail()->articles()->rowCount(), 1);   // an invoice: its article line and picture
        QVERIFY(!s->detail()->picture()->pixmap().isNull());
        list->setCurrentIndex(list->model()->index(1, 0));
        QCOMPARE(s->detail()->entity(), 2);
        // Index 1 is the second document of customer 2, the one changed to type 3.
        s->detail()->setCurrentDocument(1);
        QVERIFY(!s->detail()->articles()->isOpen());   // a debit notice of another type: none
        QVERIFY(s->detail()->picture()->pixmap().isNull());
    }

    // The overview is read under a gauge with "Parar" and the event loop turns while it reads:
    // pressed there, no list is shown, neither half nor whole, and the screen closes.
    void allCustomersListStopped()
    {
        test::ScriptedMessages msgs;
        screenDoc(1, 1, "D", 80, 80, kScreenToday.addDays(-40), kScreenToday.addDays(-10));
        test::GaugeUnderTest gauge;
        // Set up before the screen is shown, because the reading to be stopped starts with it.
        gauge.pressStopAtFirstTurn(QStringLiteral("TGTSF032"));
        // Created directly instead of through open(), which would end the run if the screen closed
        // before it was exposed.
        AllCustomersScreen s;
        s.show();
        QTRY_VERIFY(!s.isVisible());
        // These two checks prove that the stop was pressed during the reading; without them, a
        // screen that closed for another reason would pass as well.
        QVERIFY(gauge.firedInRun);
        QVERIFY(gauge.pressed);
        QVERIFY(s.rows().isEmpty());
        QCOMPARE(test::child<QTableView>(&s, "DBGridClientes")->model()->rowCount(), 0);
        QVERIFY(msgs.script.shown.isEmpty());
    }

    // The deposit list prints each bank's total from its slips and the grand total.
    void depositListPrint()
    {
        test::ScriptedMessages msgs;
        Previews previews;
        run("INSERT INTO BANCOS (CODIGO, NOME) VALUES (1, 'Banco Um'), (2, 'Banco Dois'), (3, 'Banco Sem Depositos')");
        run("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, NIB) VALUES (1, '0', '003500001234')");
        // Bank 1 has two slips, 120,50 + 10 = 130,50, and bank 2 one of 44, so the grand total on
        // the last page is 174,50.
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (1, :D, 1, 'Um', 120.5), (1, :D, 2, 'Um', 10), "
            "(2, :D, 1, 'Dois', 44)", {{":D", kScreenToday}});
        // Only the first slip has a detail line. The expected 130,50 still includes the second, so
        // the totals must come from the slips and not from their lines.
        run("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, TIPDOCLIQ, CHEQUENRO, RECIBO, VALOR, TIPDOCLIQDESC, CLINRO, ORIGEM, LINHA) "
            "VALUES (1, :D, 1, 1, 'CH-991', 7, 120.5, 'Cheque', 1, 'C', 1)", {{":D", kScreenToday}});
        auto s = open<DepositListsScreen>();
        QVERIFY(s->findChild<QPushButton *>(QStringLiteral("BotRelDep"))->isVisible());
        auto *lastBank = test::child<QLineEdit>(s.get(), "Edit_Banco2");
        lastBank->setText(QStringLiteral("999999"));
        QVERIFY(s->checkField(lastBank));
        // The bank grid lists all three banks, including the one without deposits, which only the
        // printed list leaves out.
        QCOMPARE(s->findChild<QTableView *>(QStringLiteral("DBGrid1"))->model()->rowCount(), 3);
        s->printList();
        QCOMPARE(previews.docs.size(), 1);
        const Document &d = previews.docs[0];
        QCOMPARE(d.pageCount(), 2);   // one bank a page; the bank without slips has none
        QVERIFY(d.hasText(0, QStringLiteral("130,50")));
        QVERIFY(d.hasText(0, QStringLiteral("CH-991")));
        QVERIFY(d.hasText(1, QStringLiteral("44,00")));
        QVERIFY(d.hasText(1, QStringLiteral("174,50")));
        QVERIFY(!previews.anywhere(QStringLiteral("Banco Sem Depositos")));
        s->printSlips();
        QVERIFY(previews.docs.last().hasText(0, QStringLiteral("003500001234")));

        auto *lastDate = test::child<QLineEdit>(s.get(), "Edit_DatDep2");
        // A last date one day before the working day is refused, and the selection must keep the
        // date it had.
        lastDate->setText(formatData(kScreenToday.addDays(-1)));
        s->checkField(lastDate);
        QCOMPARE(msgs.script.last(), QStringLiteral("Limite de Datas Inválido"));
        QCOMPARE(s->selection().date2, kScreenToday);
    }
};

RZ_TEST_MAIN(tst_party_reports_screens, TstPartyReportsScreens)
#include "tst_party_reports_screens.moc"
