// The receipt screens offscreen: the receipts screen's keyboard flow (date, member, number,
// settlement type, document, total, bank, slip question, paying in the grid), its refusals,
// Cancelar one level back, Eliminar dropping the receipt, a receipt closed by spreading its
// total; the ageing panel; the deletion screen's grant, question and deletion.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtCharts/QChartView>

#include "common/tables/screens/reference_table_forms.h"
#include "fixture.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/accounts/screens/ageing/member_ageing_panel.h"
#include "members/accounts/screens/receipts/member_receipts.h"
#include "members/accounts/screens/receipts/receipt_deletion.h"
#include "members/accounts/screens/receipts/receipt_hooks.h"
#include "members/accounts/screens/receipts/receipt_print.h"
#include "members/accounts/screens/reports/account_print_common.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/money.h"
#include "platform/report/page_model.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace rz::test;
using namespace fx;

namespace {

const QString kAccounts = QStringLiteral("C/Correntes");   // the member accounts' chapter of rights

// From the date to the documents' grid: member, number proposed, a cheque on bank 1, no slip.
void enterReceiptUpToTheGrid(int socio)
{
    enter(QStringLiteral("15/06/2024"));
    enter(QString::number(socio));
    enter();
    enter(QStringLiteral("1"));
    enter(QStringLiteral("CHQ1"));
    enter();
    enter();
    enter();
    enter(QStringLiteral("1"));
    rz::ui::Messages::script()->answers = {false};
    enter();
}

// The texts a chart shows: captions and amounts as drawn.
QStringList chartTexts(QChartView *view)
{
    view->grab();   // laid out and drawn
    QStringList out;
    for (QGraphicsItem *i : view->scene()->items())
        if (auto *t = qgraphicsitem_cast<QGraphicsTextItem *>(i); t && t->isVisible())
            out << t->toPlainText();
    return out;
}

// The ageing panel's chart as the panel shows it: the view, its line and its captions.
QChartView *ageingChart(QWidget *panel)
{
    return child<QChartView>(panel, "Chart_Idades");
}
const QLineSeries *ageingLine(QWidget *panel)
{
    return qobject_cast<QLineSeries *>(ageingChart(panel)->chart()->series().value(0));
}
QStringList ageingCaptions(QWidget *panel)
{
    auto *x = qobject_cast<QCategoryAxis *>(ageingChart(panel)->chart()->axes(Qt::Horizontal).value(0));
    return x ? x->categoriesLabels() : QStringList();
}

} // namespace

class TstReceiptsScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kToday);
    }
    void init()
    {
        reset();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        session::CodAplicacao = QStringLiteral("RUDEZO");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
    }
    void cleanup()
    {
        msgs.reset();
        setPenaltyCheck(nullptr);
        setReceiptPrint(nullptr);
    }

    void receiptKeyboardFlow()
    {
        const DocumentKey a = dues(1, 10, kToday.addDays(-40));
        const DocumentKey b = dues(1, 15, kToday.addDays(-5));
        dues(1, 7, kToday.addDays(20));
        QList<int> penalties, printed;
        setPenaltyCheck([&](QWidget *, int socio) { penalties << socio; });
        setReceiptPrint([&](QWidget *, int recibo) { printed << recibo; });

        MemberReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *date = child<QLineEdit>(&s, "Edit_DatRec");
        auto *number = child<QLineEdit>(&s, "Edit_RecNro");
        auto *grid = child<QTableWidget>(&s, "Grid_Documentos");
        QCOMPARE(focused(), date);
        QCOMPARE(number->text(), QStringLiteral("20240001"));

        // Date, then a member who does not exist, then one without an account, then member 1.
        enter(QStringLiteral("  /  /    "), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite a data do Recibo ..."));
        QCOMPARE(focused(), date);
        enter(QStringLiteral("15/06/2024"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_SocioNro"));
        enter(QStringLiteral("99"));
        QCOMPARE(msgs->script.last(), QStringLiteral("SOCIO INEXISTENTE !!"));
        enter(QStringLiteral("3"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Sócio não tem C/Corrente ..."));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_SocioNro"));
        // The searches: by number (Insert) the member is only copied, by name (Ctrl+Insert) he is
        // checked at once.
        tables::refLookupAnswer = [](const QString &sql) {
            return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("CODIGO"), sql.contains(QLatin1String("ORDER BY NOMESOCIO")) ? 3 : 99}});
        };
        const int shown = int(msgs->script.shown.size());
        QTest::keyClick(focused(), Qt::Key_Insert);
        settle();
        QCOMPARE(child<QLineEdit>(&s, "Edit_SocioNro")->text(), QStringLiteral("99"));
        QCOMPARE(int(msgs->script.shown.size()), shown);
        QTest::keyClick(focused(), Qt::Key_Insert, Qt::ControlModifier);
        settle();
        tables::refLookupAnswer = nullptr;
        QCOMPARE(int(msgs->script.shown.size()), shown + 1);
        QCOMPARE(msgs->script.last(), QStringLiteral("Sócio não tem C/Corrente ..."));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_SocioNro"));
        enter(QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_NomeSocio")->text(), QStringLiteral("Sócio 1"));
        QCOMPARE(penalties, QList<int>({3, 3, 1}));   // member 3 typed, then chosen by name
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 6)->text(), QStringLiteral("*"));   // overdue: proposed
        QCOMPARE(grid->item(2, 6)->text(), QString());
        QCOMPARE(s.panel()->amountText(2), QStringLiteral("10,00"));   // 31-60 days
        QCOMPARE(s.panel()->amountText(7), QStringLiteral("32,00"));
        QVERIFY(!ageingChart(s.panel())->isHidden());
        QVERIFY2(test::columnsOutOfSight(grid).isEmpty(), qPrintable(test::columnsOutOfSight(grid).join(QStringLiteral(", "))));
        {
            // A line of eight points: the buckets, then the post-dated cheques, each in its colour.
            const QLineSeries *line = ageingLine(s.panel());
            QCOMPARE(line->count(), 8);
            QCOMPARE(line->at(2).y(), 10.0);
            QCOMPARE(line->at(7).y(), 0.0);
            QCOMPARE(line->pointConfiguration(1).value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(Qt::yellow));
            QCOMPARE(line->pointConfiguration(6).value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(192, 192, 192));
        }
        QCOMPARE(focused(), number);

        // A number already used is refused and the proposal comes back.
        run("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPDOCLIQ) VALUES (20240007, 2, :D, 1, 1)", {{":D", kToday.addDays(-1)}});
        enter(QStringLiteral("20240007"));
        QCOMPARE(msgs->script.last(), QStringLiteral("O Recibo nº 20240007 Já existe !!!"));
        QCOMPARE(number->text(), QStringLiteral("20240001"));
        // Numbered above a receipt dated later: refused, back to the date with nothing reserved.
        run("UPDATE CLB_CLICOBREC SET DATEMI = :D WHERE RECIBO = 20240007", {{":D", kToday.addDays(2)}});
        enter(QStringLiteral("20240008"));
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("Existem recibos com numeração anterior e com data posterior --> 17/06/2024")));
        settle();
        QCOMPARE(focused(), date);
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::None);
        run("DELETE FROM CLB_CLICOBREC");
        // Entering the date again proposes the number again.
        child<QLineEdit>(&s, "Edit_SocioNro")->setFocus();
        settle();
        date->setFocus();
        settle();

        // Again, to the number: accepted and reserved at once; the total proposed is what is overdue.
        enter(QStringLiteral("15/06/2024"));
        enter(QStringLiteral("1"));
        QCOMPARE(number->text(), QStringLiteral("20240001"));
        enter();
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::Started);
        QCOMPARE(receiptCol(20240001, "SOCIONRO").toInt(), 1);
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_TipDoc"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_ValLiq")->text(), QStringLiteral("25,00"));
        QCOMPARE(receiptCol(20240001, "VALTOT").toDouble(), 0.0);   // the stored row stays open until the close

        // The grid reached before the settlement type: no payment yet, back to the type.
        grid->setFocus();
        settle();
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("DIGITE DE [1] a [200]"));
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::Started);
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_TipDoc"));
        enter(QStringLiteral("5"));
        QCOMPARE(msgs->script.last(), QStringLiteral("TIPO DE DOCUMENTO DE LIQUIDAÇÃO MAL PARAMETRIZADO... <ENTER>"));
        enter(QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_TipDoc")->text(), QStringLiteral("Cheque"));
        enter(QStringLiteral("CHQ12345678"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Insira até 10 Caracteres ..."));
        enter(QStringLiteral("CHQ1"));
        enter();   // issue date
        enter();   // due date
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_ValLiq"));
        enter();
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_BncNro"));
        enter(QStringLiteral("7"));
        QCOMPARE(msgs->script.last(), QStringLiteral("BANCO INEXISTENTE !!! ... <ENTER> "));
        enter(QStringLiteral("1"));
        QCOMPARE(child<QLabel>(&s, "Label_Banco")->text(), QStringLiteral("Banco Um"));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DepNro"));
        msgs->script.answers = {false};
        enter();
        QCOMPARE(msgs->script.last(), QStringLiteral("Se desejar Adicionar a um talão de Depósito, Digite um Nº "));
        QCOMPARE(focused(), grid);
        QVERIFY(child<QPushButton>(&s, "BotDelete")->isEnabled());
        QCOMPARE(child<QLabel>(&s, "Label_PorLiquidar")->text(), QStringLiteral("25,00"));

        // Paying: more than is left is refused; 4.00 on the first document stays in memory.
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        auto *amount = child<QLineEdit>(&s, "Edit_ValDoc");
        QCOMPARE(focused(), amount);
        QCOMPARE(amount->text(), QStringLiteral("10,00"));
        enter(QStringLiteral("30"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -5,00"));
        QCOMPARE(focused(), amount);
        enter(QStringLiteral("4"));
        QCOMPARE(s.remainder().toDouble(), 21.0);
        QCOMPARE(focused(), grid);
        QCOMPARE(grid->item(0, 4)->text(), QStringLiteral("6,00"));
        QCOMPARE(count("CLB_CLICOBDET"), 0);

        // Cancelar on a payment in entry goes back to the grid; the screen will not close half spread.
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::Paying);
        child<QPushButton>(&s, "BotCancelar")->click();
        settle();
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::Started);
        QCOMPARE(focused(), grid);
        s.close();
        settle();
        QVERIFY(s.isVisible());
        QCOMPARE(msgs->script.last(), QStringLiteral("NÃO PODE TERMINAR SEM EFECTUAR TODOS OS PAGAMENTOS21,00 25,00"));

        // Eliminar drops the receipt: its number is free again and nothing was paid.
        child<QPushButton>(&s, "BotDelete")->click();
        settle();
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::None);
        QCOMPARE(count("CLB_CLICOBREC"), 0);
        QCOMPARE(doc(a, "VALAPAGAR").toDouble(), 10.0);
        QCOMPARE(focused(), date);

        // Cancelar on a started receipt drops the reserved number too.
        enter(QStringLiteral("15/06/2024"));
        enter(QStringLiteral("1"));
        enter();
        QCOMPARE(count("CLB_CLICOBREC"), 1);
        child<QPushButton>(&s, "BotCancelar")->click();
        settle();
        QCOMPARE(count("CLB_CLICOBREC"), 0);
        QCOMPARE(focused(), date);

        // A whole receipt: 10.00 and 15.00 spread, closed and posted, printed, ready for the next.
        enter(QStringLiteral("15/06/2024"));
        enter(QStringLiteral("1"));
        enter();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("CHQ1"));
        enter();
        enter();
        enter();
        enter(QStringLiteral("1"));
        msgs->script.answers = {false};
        enter();
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        enter();
        QCOMPARE(s.remainder().toDouble(), 15.0);
        QCOMPARE(grid->rowCount(), 2);
        grab(&s, QStringLiteral("receipts"));
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        enter();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(printed, QList<int>({20240001}));
        QCOMPARE(doc(a, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(doc(b, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(receiptCol(20240001, "VALTOT").toDouble(), 25.0);
        QVERIFY(receiptCol(20240001, "TESDOCNRO").toInt() > 0);
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::None);
        QCOMPARE(focused(), date);
        QCOMPARE(number->text(), QStringLiteral("20240002"));
        s.close();
        settle();
        QVERIFY(!s.isVisible());
    }

    // A total above what the member owes: once his account is settled he is asked about an
    // advance; No drops every payment of the receipt.
    void settledAccountQuestion()
    {
        dues(2, 10, kToday.addDays(-3));
        MemberReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("15/06/2024"));
        enter(QStringLiteral("2"));
        enter();
        enter(QStringLiteral("3"));   // cash
        enter();
        enter();
        enter();
        enter(QStringLiteral("30"));
        QCOMPARE(child<QLineEdit>(&s, "Edit_BncNro")->text(), QStringLiteral("900"));
        enter();   // cash box: straight to the grid
        auto *grid = child<QTableWidget>(&s, "Grid_Documentos");
        QCOMPARE(focused(), grid);
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        msgs->script.answers = {false};
        enter();
        settle();
        QCOMPARE(msgs->script.shown.at(msgs->script.shown.size() - 2).text,
                 QStringLiteral("C/Corrente Totalmente Liquidada !! Deseja Registar Adiantamento ?"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Todos os Pagamentos Registados serão anulados"));
        QCOMPARE(count("CLB_CLICOBREC"), 0);
        QCOMPARE(count("CLB_CLICOBDET"), 0);
        s.close();
    }

    // A cash receipt typed in one burst, as a fast clerk types it: the cash box's check sends the
    // focus past the deposit slip to the grid, and the Insert and Enter typed after the bank's
    // Enter pay the document there, never asking about a slip.
    void cashReceiptTypedAhead()
    {
        dues(1, 10, kToday.addDays(-3));
        QStringList lookups;
        rz::accounts::ReceiptScreen::lookupAnswer = [&lookups](const QString &title, const QList<QStringList> &) {
            lookups << title;
            return std::optional<QString>();
        };
        MemberReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        // Date, member 1, the number proposed, cash (3), no document, its dates, the total, the
        // cash box proposed; then Insert on the grid and Enter on the amount proposed.
        typeAhead(QStringLiteral("\r1\r\r3\r\r\r\r10,00\r\r{Ins}\r"));
        settle();
        rz::accounts::ReceiptScreen::lookupAnswer = nullptr;
        QCOMPARE(lookups, QStringList());
        QStringList shown;
        for (const auto &m : std::as_const(msgs->script.shown))
            shown << m.text;
        QVERIFY2(shown == QStringList{QStringLiteral("Liquidação Efectuada !!")}, qPrintable(shown.join(QStringLiteral(" | "))));
        QCOMPARE(receiptCol(20240001, "BANCO"), QStringLiteral("900"));
        QCOMPARE(receiptCol(20240001, "VALTOT").toDouble(), 10.0);
        QCOMPARE(receiptCol(20240001, "NRODEPOSITO").toInt(), 0);
        QCOMPARE(count("CLB_CLICOBDET"), 1);
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DatRec"));
        s.close();
    }

    // A cheque on bank 1, the slip's number left blank: "Sim" to the slip question keeps the
    // focus on the slip's number (the deposit date Enter had reached is not checked on the way
    // back, nor does its check send the focus on to the grid).
    void slipQuestionAnsweredYesStaysOnTheSlip()
    {
        dues(1, 10, kToday.addDays(-3));
        MemberReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        msgs->script.answers = {true};
        typeAhead(QStringLiteral("\r1\r\r1\rCHQ1\r\r\r\r1\r\r"));
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Se desejar Adicionar a um talão de Depósito, Digite um Nº "));
        QCOMPARE(focused(), child<QLineEdit>(&s, "Edit_DepNro"));
        child<QPushButton>(&s, "BotDelete")->click();
        settle();
        s.close();
    }

    // Refusals that keep what was typed and the focus: a date out of range, totals and amounts
    // beyond the ceiling, a payment above what the document has open. The proposal counts a
    // receipt of this year's series dated in another year.
    void amountsDatesAndNumberProposal()
    {
        dues(1, 10, kToday.addDays(-3));
        dues(1, 25, kToday.addDays(5));
        run("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, VALTOT, TIPDOCLIQ) VALUES (20240001, 2, :D, 5, 1)",
            {{":D", QDate(2023, 12, 30)}});
        MemberReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        auto *date = child<QLineEdit>(&s, "Edit_DatRec");
        QCOMPARE(child<QLineEdit>(&s, "Edit_RecNro")->text(), QStringLiteral("20240002"));

        enter(QStringLiteral("15/06/2100"), true);
        QCOMPARE(msgs->script.last(), dateRangeMessage());
        QCOMPARE(focused(), date);
        enter(QStringLiteral("15/06/2024"), true);
        enter(QStringLiteral("1"));
        enter();   // number
        QCOMPARE(s.mode(), MemberReceiptsScreen::Mode::Started);
        enter(QStringLiteral("1"));
        enter(QStringLiteral("CHQ1"));
        enter();
        enter();
        auto *total = child<QLineEdit>(&s, "Edit_ValLiq");
        QCOMPARE(focused(), total);
        for (const QString &huge : {QStringLiteral("99999999999999"), QStringLiteral("1.000.000.000"), QStringLiteral("1000000000")}) {
            enter(huge, true);
            QCOMPARE(msgs->script.last(), valorRangeMessage());
            QCOMPARE(focused(), total);
            QCOMPARE(total->text(), huge);
        }
        enter(QStringLiteral("30"), true);
        enter(QStringLiteral("1"));
        msgs->script.answers = {false};
        enter();   // no slip
        auto *grid = child<QTableWidget>(&s, "Grid_Documentos");
        QCOMPARE(focused(), grid);
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        auto *amount = child<QLineEdit>(&s, "Edit_ValDoc");
        QCOMPARE(focused(), amount);
        enter(QStringLiteral("12"), true);
        QCOMPARE(msgs->script.last(), QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -2,00"));
        QCOMPARE(focused(), amount);
        QCOMPARE(amount->text(), QStringLiteral("12"));
        enter(QStringLiteral("99999999999999"), true);
        QCOMPARE(msgs->script.last(), valorRangeMessage());
        QCOMPARE(focused(), amount);
        QCOMPARE(s.remainder().toDouble(), 30.0);
        enter(QStringLiteral("10"), true);
        QCOMPARE(s.remainder().toDouble(), 20.0);
        QCOMPARE(focused(), grid);
        child<QPushButton>(&s, "BotDelete")->click();
        settle();
        QCOMPARE(count("CLB_CLICOBDET"), 0);
        s.close();
    }

    // The ageing panel follows the receipt: each payment entered comes off its document's
    // bucket at once, and once the receipt is closed the panel shows the account as written.
    void panelFollowsThePayments()
    {
        dues(1, 10, kToday.addDays(-40));
        dues(1, 15, kToday.addDays(-5));
        dues(1, 7, kToday.addDays(20));
        QStringList atPrint;
        MemberReceiptsScreen s;
        setReceiptPrint([&](QWidget *, int) { atPrint << s.panel()->amountText(2) << s.panel()->amountText(7); });
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enter(QStringLiteral("15/06/2024"));
        enter(QStringLiteral("1"));
        QCOMPARE(s.panel()->amountText(7), QStringLiteral("32,00"));
        settle();
        {
            // Every text of the chart whole (nothing cut to "..."), the amounts written as the
            // screen writes them.
            QCOMPARE(ageingCaptions(s.panel()),
                     (QStringList{"Prazo", "0-30", "30-60", "60-90", "90-120", "120-180", "+180", "Pré-Dat."}));
            const QStringList texts = chartTexts(child<QChartView>(&s, "Chart_Idades"));
            for (const QString &c : ageingCaptions(s.panel()))
                QVERIFY2(texts.contains(c), qPrintable(texts.join('|')));
            QVERIFY2(texts.contains(QStringLiteral("10,00")) && !texts.contains(QStringLiteral("10.00")), qPrintable(texts.join('|')));
            for (const QString &t : texts)
                QVERIFY2(!t.endsWith(QStringLiteral("...")) && !t.endsWith(QChar(0x2026)), qPrintable(texts.join('|')));
            grab(&s, QStringLiteral("receipts_panel"));
        }
        enter();
        enter(QStringLiteral("1"));
        enter(QStringLiteral("CHQ1"));
        enter();
        enter();
        enter();
        enter(QStringLiteral("1"));
        msgs->script.answers = {false};
        enter();
        auto *grid = child<QTableWidget>(&s, "Grid_Documentos");
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        enter();   // the 10,00 of 31-60 days
        QCOMPARE(s.panel()->amountText(2), QStringLiteral("0,00"));
        QCOMPARE(s.panel()->amountText(7), QStringLiteral("22,00"));
        QCOMPARE(ageingLine(s.panel())->at(2).y(), 0.0);
        QTest::keyClick(grid, Qt::Key_Insert);
        settle();
        enter();   // the 15,00: the receipt closes
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(atPrint, (QStringList{QStringLiteral("0,00"), QStringLiteral("7,00")}));
        QCOMPARE(s.panel()->amountText(7), QStringLiteral("0,00"));   // ready for the next member
        s.close();
    }

    // A new installation names no copies in the member parameters: the receipt just closed
    // prints in one copy without a name, and nothing but "Liquidação Efectuada !!" is said.
    void closedReceiptPrintsWithoutCopyNames()
    {
        dues(1, 10, kToday.addDays(-40));
        run("DELETE FROM CLB_PARAMTABLES");
        QList<report::Document> previews;
        accountPreviewAnswer = [&](const report::Document &d) {
            previews << d;
            return true;
        };
        setReceiptPrint([](QWidget *parent, int recibo) { printReceipt(parent, recibo); });
        MemberReceiptsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        enterReceiptUpToTheGrid(1);
        msgs->script.clear();
        QTest::keyClick(child<QTableWidget>(&s, "Grid_Documentos"), Qt::Key_Insert);
        settle();
        enter();
        settle();
        accountPreviewAnswer = nullptr;
        QCOMPARE(msgs->script.shown.size(), 1);
        QCOMPARE(msgs->script.last(), QStringLiteral("Liquidação Efectuada !!"));
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first().findText(0, QStringLiteral("Recibo Nº : 20240001 / A")).size(), 1);
        QCOMPARE(receiptCol(20240001, "PRINTE"), QStringLiteral("S"));
        s.close();
    }

    void missingParameters()
    {
        run("DELETE FROM PARGER");
        MemberReceiptsScreen s;
        s.show();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!" "\nCrie os parâmetros do ano %1 em Gest.Comercial: Tabelas > Parâmetros Gerais.").arg(session::AnoTrabalho));
        QVERIFY(!s.isVisible());
    }

    // With banks in use and no treasury parameters the screen closes and says where they are made.
    void missingTreasuryParameters()
    {
        run("UPDATE PARGER SET BANCOS = 'S'");
        run("DELETE FROM TESPARGER");
        MemberReceiptsScreen s;
        s.show();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Parâmetros gerais de tesouraria Inexistente\n"
                                                     "Crie os parâmetros de tesouraria em Gest.Comercial: Bancos > Parâmetros Gerais."));
        QTRY_VERIFY(!s.isVisible());
    }

    // The deletion screen checks the same parameters as it opens, with its own words for the
    // commercial ones, and closes.
    void deletionMissingParameters_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("message");
        QTest::newRow("commercial") << QStringList{QStringLiteral("DELETE FROM PARGER")}
                                    << QStringLiteral("Parâmetros gerais de Gestão Comercial Inexistentes ...\nCrie os parâmetros do ano "
                                                      "%1 em Gest.Comercial: Tabelas > Parâmetros Gerais.").arg(session::AnoTrabalho);
        QTest::newRow("treasury") << QStringList{QStringLiteral("UPDATE PARGER SET BANCOS = 'S'"), QStringLiteral("DELETE FROM TESPARGER")}
                                  << QStringLiteral("Parâmetros gerais de tesouraria Inexistente\n"
                                                    "Crie os parâmetros de tesouraria em Gest.Comercial: Bancos > Parâmetros Gerais.");
    }
    void deletionMissingParameters()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, message);
        for (const QString &sql : statements)
            run(sql);
        grant(QStringLiteral("Eliminacao de Recibos"), QStringLiteral("SSSSSSSSS"));
        MemberReceiptDeletionScreen s;
        s.show();
        settle();
        QCOMPARE(msgs->script.last(), message);
        QTRY_VERIFY(!s.isVisible());
    }

    void ageingPanelWithoutRow()
    {
        MemberAgeingPanel p;
        p.showMember(3);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(p.amountText(i), QStringLiteral("0,00"));
        QVERIFY(ageingChart(&p)->isHidden());
    }

    // Deletion: the button follows the grant; No keeps the receipt, Yes deletes it.
    void deletionScreen()
    {
        const DocumentKey a = dues(1, 10, kToday);
        Receipts rs(club(), kToday, true);
        rs.start(20240001, 1, kToday, Money4::fromDouble(10));
        Receipt r;
        r.recibo = 20240001;
        r.socio = 1;
        r.datemi = kToday;
        r.tipo = *readSettlementType(club(), 1);
        r.datdocliq = r.datvencliq = kToday;
        r.valtot = Money4::fromDouble(10);
        r.banco = 1;
        r.payments = {{a, Money4::fromDouble(10)}};
        rs.close(r);
        {
            grant(kAccounts, QStringLiteral("Eliminacao de Recibos"), QStringLiteral("SSSNSSSSS"));
            MemberReceiptDeletionScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            settle();
            QVERIFY(!s.deleteButton()->isVisible());
            s.close();
        }
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        rights::clearGrants();
        grant(kAccounts, QStringLiteral("Eliminacao de Recibos"), QStringLiteral("SSSSSSSSS"));
        MemberReceiptDeletionScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        settle();
        QVERIFY(s.deleteButton()->isVisible());
        QCOMPARE(s.receipts()->rowCount(), 1);
        grab(&s, QStringLiteral("receipt_deletion"));
        msgs->script.answers = {false};
        s.deleteButton()->click();
        settle();
        QCOMPARE(msgs->script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(count("CLB_CLICOBREC"), 1);
        msgs->script.answers = {true};
        s.deleteButton()->click();
        settle();
        QCOMPARE(count("CLB_CLICOBREC"), 0);
        QCOMPARE(count("TESMOVIM"), 0);
        QCOMPARE(doc(a, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(s.receipts()->rowCount(), 0);

        // The upper member below the lower one is refused.
        auto *upper = child<QLineEdit>(&s, "Edit_SocioNro2");
        upper->setFocus();
        settle();
        enter(QStringLiteral("0"));
        QVERIFY(msgs->script.beeps > 0);
        QCOMPARE(focused(), upper);
        enter(QStringLiteral("999"));
        child<QLineEdit>(&s, "Edit_SocioNro1")->setFocus();
        settle();
        enter(QStringLiteral("5"));
        QCOMPARE(focused(), upper);
        enter(QStringLiteral("3"));
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Sócios Inválido ..."));
        s.close();
    }
};

RZ_TEST_MAIN(tst_receipts_screens, TstReceiptsScreens)
#include "tst_receipts_screens.moc"
