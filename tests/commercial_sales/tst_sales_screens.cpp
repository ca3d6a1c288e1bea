// The sales entry screen as a user drives it: type, number and date, the customer, a line saved
// with its totals, the number field locked once the header exists, a cancelled lookup, closing
// with the account posting, abandoning a numbered document, opening one through the picker and
// deleting it, a document left open by a stopped workstation taken up and annulled, and a user
// without a series.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTest>

#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/screens/documents/document_picker.h"
#include "commercial/sales/screens/documents/sales_documents.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/commercial_sales/sales_screen_fixture.h"
#include "tests/support/keys.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kScreenToday(2010, 6, 30);
using test::child;
using test::sales::run;
using test::sales::focusHeaderField;
using test::sales::type;
using test::sales::val;

} // namespace

class TstSalesScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;

    std::unique_ptr<SalesDocumentsScreen> open() { return test::sales::openSalesScreen(); }
    void startDocument(SalesDocumentsScreen *s, const QString &typeName) { test::sales::startDocument(s, typeName); }
    void startHeader(SalesDocumentsScreen *s, const QString &typeName) { test::sales::startHeader(s, typeName); }
    void chooseType(SalesDocumentsScreen *s, const QString &typeName) { test::sales::chooseType(s, typeName); }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        msgs = std::make_unique<test::ScriptedMessages>();
        test::sales::setUpSalesScreen(kScreenToday);
    }

    void newInvoiceLineAndClose()
    {
        auto s = open();
        startDocument(s.get(), "FACTURA");
        const DocKey k = *s->document();
        QCOMPARE(k.docnro, 201000001);

        // The number field is locked: leaving it again makes no second header.
        auto *number = child<QLineEdit>(s.get(), "Edit_DocNro");
        number->setText("201000009");
        s->checkField(number);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM").toInt(), 1);

        child<QPushButton>(s.get(), "BotInserirLinha")->click();
        type(s.get(), "Edit_Artigo", "A1");
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Designacao")->text(), QString("CAFE EM GRAO"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Preco")->text(), QString("12,5"));
        // A cancelled lookup leaves the field as it was.
        tables::refLookupAnswer = [](const QString &) { return std::optional<QVariantMap>(); };
        auto *artigo = child<QLineEdit>(s.get(), "Edit_Artigo");
        artigo->setFocus();
        QTest::keyClick(artigo, Qt::Key_Insert);
        QCOMPARE(artigo->text(), QString("A1"));
        tables::refLookupAnswer = nullptr;
        type(s.get(), "Edit_Quantid", "2");
        msgs->script.answers = {true};
        type(s.get(), "Edit_Preco", "12.5");
        QTRY_COMPARE_WITH_TIMEOUT(val("SELECT COUNT(*) FROM FACMOVDET").toInt(), 1, 5000);   // the line is saved once its last field is left
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_ValTot")->text(), QString("30,75"));
        QCOMPARE(val("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = 'A1'").toDouble(), 8.0);

        child<QPushButton>(s.get(), "BotGravar")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(val("SELECT VALAPAGAR_N FROM CLICOBMAS WHERE CLIENTE = 1 AND DOCNRO = 201000001").toDouble(), 30.75);
        QCOMPARE(val("SELECT UTILIZADOR FROM FACMOVIM WHERE DOCNRO = 201000001").toString(), QString("ANA"));
        s->close();
    }

    // The table buttons follow the user's grants; the departure time of a new document proposes
    // the time of day; the focused field's caption is lit.
    void headerPanelTimeAndCaptions()
    {
        db::exec(db::general(), "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER) "
                                "VALUES ('RUDEZO', 'RerAre - Tabelas', 'Clientes', 'ANA', 'S')");
        rights::clearGrants();
        auto s = open();
        QVERIFY(child<QPushButton>(s.get(), "BotCli")->isVisibleTo(s.get()));
        QVERIFY(!child<QPushButton>(s.get(), "BotArt")->isVisibleTo(s.get()));
        startHeader(s.get(), "FACTURA");
        QVERIFY(child<QWidget>(s.get(), "PanelTabelas")->isEnabled());
        auto *cli = child<QLineEdit>(s.get(), "Edit_CliNro");
        cli->setFocus();
        test::settle();
        QLabel *caption = nullptr;
        for (QLabel *l : s->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Cliente Nº : "))
                caption = l;
        QVERIFY(caption);
        QVERIFY(caption->styleSheet().contains(QStringLiteral("255, 255, 128")));
        type(s.get(), "Edit_CliNro", "1");
        // The second page shows the condition's description from the header's code.
        for (QLabel *l : s->findChildren<QLabel *>())
            if (l->text().contains(QStringLiteral("30 dias")))
                l->clear();
        child<QTabWidget>(s.get(), "tbtopo")->setCurrentIndex(1);
        bool described = false;
        for (QLabel *l : s->findChildren<QLabel *>())
            described = described || l->text().contains(QStringLiteral("30 dias"));
        QVERIFY(described);
        auto *hora = child<QLineEdit>(s.get(), "Edit_HorSai");
        child<QTabWidget>(s.get(), "tbtopo")->setCurrentIndex(2);
        hora->setFocus();
        test::settle();
        QVERIFY(QTime::fromString(hora->text(), QStringLiteral("HH:mm:ss")).isValid());
        QVERIFY(caption->styleSheet().isEmpty());
        msgs->script.answers = {true, true};
        const int before = val("SELECT COUNT(*) FROM FACMOVIM").toInt();
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QTRY_COMPARE_WITH_TIMEOUT(val("SELECT COUNT(*) FROM FACMOVIM").toInt(), before - 1, 5000);   // abandoned: its header goes
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE CAPITULO = 'RerAre - Tabelas'");
        rights::clearGrants();
    }

    // A number is refused when it is none and the date outside the working year; a designation
    // typed beyond its column is said and cut.
    void yearNumberAndDesignationChecks()
    {
        auto s = open();
        chooseType(s.get(), "FACTURA");
        const QString proposal = child<QLineEdit>(s.get(), "Edit_DocNro")->text();
        auto *number = child<QLineEdit>(s.get(), "Edit_DocNro");
        number->setText("0");
        msgs->script.clear();
        QVERIFY(!s->checkField(number));
        QCOMPARE(msgs->script.last(), QString("Nº de FACTURA inválido !!!"));
        number->setText(proposal);
        QVERIFY(s->checkField(number));
        auto *date = child<QLineEdit>(s.get(), "Edit_DatDoc");
        date->setText("05/01/2011");
        QVERIFY(!s->checkField(date));
        QCOMPARE(msgs->script.last(), QString("A data do documento tem de ser do ano de trabalho (2010) ..."));
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        type(s.get(), "Edit_DatDoc", "30/06/2010");
        type(s.get(), "Edit_CliNro", "1");
        type(s.get(), "Edit_HorSai", "10:00:00");
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Lines);
        child<QPushButton>(s.get(), "BotInserirLinha")->click();
        auto *design = child<QLineEdit>(s.get(), "Edit_Designacao");
        design->setText(QString(59, QLatin1Char('X')));
        msgs->script.clear();
        design->setFocus();
        design->end(false);   // typing on after the text (the focus given by a step selects it)
        QTest::keyClicks(design, "YZ");
        QCOMPARE(design->text(), QString(59, QLatin1Char('X')) + "Y");
        QCOMPARE(msgs->script.last(), QString("Excedeu o tamanho de Designação ..."));
        QCOMPARE(msgs->script.beeps, 1);
        child<QPushButton>(s.get(), "BotCancLinha")->click();
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE DOCNRO = :N", {{":N", proposal.toInt()}}).toInt(), 0);
        s->close();
    }

    // At the keyboard: Enter goes from the type through the number and the date into the header
    // (a bad date is refused on the date), along the three pages to the departure time and into
    // the lines; "Sair" of the picker goes back to a new document, the screen stays open.
    void headerAtTheKeyboard()
    {
        using test::focused;
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
        run("UPDATE CLIENTES SET CODPOSTAL = '1000-001' WHERE CODIGO = 1");
        auto s = open();
        s->activateWindow();
        child<QComboBox>(s.get(), "Edit_TipDoc")->setFocus();
        test::settle();
        test::enter();
        QCOMPARE(focused(), child<QLineEdit>(s.get(), "Edit_DocNro"));
        QVERIFY(!focused()->property("text").toString().isEmpty());   // the proposal
        test::enter();
        auto *date = child<QLineEdit>(s.get(), "Edit_DatDoc");
        QCOMPARE(focused(), date);
        QVERIFY(s->document());
        msgs->script.clear();
        test::enter("31/02/2010");
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(focused(), date);
        QVERIFY(!msgs->script.shown.isEmpty());
        date->setCursorPosition(0);
        test::enter("30/06/2010");
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Header);
        QCOMPARE(focused(), child<QLineEdit>(s.get(), "Edit_CliNro"));
        test::enter("1");
        QCOMPARE(focused(), child<QLineEdit>(s.get(), "Edit_CliNom"));
        auto *tabs = child<QTabWidget>(s.get(), "tbtopo");
        QSet<int> pages;
        for (int i = 0; i < 30 && s->state() == SalesDocumentsScreen::State::Header; ++i) {
            pages.insert(tabs->currentIndex());
            if (focused() == child<QLineEdit>(s.get(), "Edit_HorSai"))
                QCOMPARE(tabs->currentIndex(), 2);
            auto *e = qobject_cast<QLineEdit *>(focused());
            const bool yesNo = e && e->objectName() == QLatin1String("Edit_TipoFactura") && e->text().trimmed().isEmpty();
            test::enter(yesNo ? QStringLiteral("N") : QString());
        }
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Lines);
        QCOMPARE(pages, QSet<int>({0, 1, 2}));
        QCOMPARE(focused(), child<QWidget>(s.get(), "DBGrid1"));
        msgs->script.answers = {true};
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);

        SalesDocumentsScreen::pickerAnswer = [](const QString &, int) { return std::optional<DocKey>(); };
        child<QPushButton>(s.get(), "BotManut")->click();
        SalesDocumentsScreen::pickerAnswer = nullptr;
        test::settle();
        QVERIFY(s->isVisible());
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(focused(), child<QWidget>(s.get(), "Edit_TipDoc"));
        s->close();
    }

    void abandonFreesTheNumber()
    {
        auto s = open();
        startDocument(s.get(), "VENDA A DINHEIRO");
        QCOMPARE(s->document()->docnro, 201000001);
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '2'").toInt(), 0);
        s->close();
    }

    void pickerOpensAndDeleteRemoves()
    {
        // The picker lists the year's invoices of the series; a paid document is refused.
        SalesDocumentPicker picker(2, true);
        QCOMPARE(picker.rowCount(), 1);
        run("UPDATE CLICOBMAS SET NROPAG = 1 WHERE DOCNRO = 201000001");
        msgs->script.clear();
        picker.pick();
        QVERIFY(!picker.picked());
        QCOMPARE(msgs->script.last(), QString("JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!"));
        run("UPDATE CLICOBMAS SET NROPAG = 0 WHERE DOCNRO = 201000001");
        picker.listType(TipNotaCredito);
        QCOMPARE(picker.rowCount(), 0);

        SalesDocumentsScreen::pickerAnswer = [](const QString &, int) { return std::optional<DocKey>(DocKey{"1", 2, 201000001}); };
        auto s = open();
        child<QPushButton>(s.get(), "BotManut")->click();
        SalesDocumentsScreen::pickerAnswer = nullptr;
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Header);
        QVERIFY(!child<QLineEdit>(s.get(), "Edit_CliNro")->isEnabled());
        msgs->script.answers = {true, true};
        child<QPushButton>(s.get(), "BotDelete")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1'").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM FACTDELLOG").toInt(), 1);
        QCOMPARE(val("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = 'A1'").toDouble(), 10.0);
        s->close();
    }

    // Another workstation gives back the number it took after the screen proposed the next one:
    // accepting what the screen shows takes the number given back instead, and the screen says so
    // beside the number without stopping the clerk. A number typed ahead is taken as typed.
    void numberGivenBackMeanwhileIsProposedAgain()
    {
        {
            const test::OtherConnection other(QStringLiteral("SALES_SCREEN_WS2"));
            SalesNumbering theirs(other, "2010");
            const AcceptResult taken = theirs.accept("1", 2, theirs.propose("1", 2).docnro, kScreenToday);
            QVERIFY(taken.ok());
            auto s = open();
            chooseType(s.get(), "FACTURA");
            auto *number = child<QLineEdit>(s.get(), "Edit_DocNro");
            QCOMPARE(number->text(), QString::number(taken.key.docnro + 1));
            QCOMPARE(theirs.abandon(taken.key, "RUI"), SalesNumbering::Abandoned::Removed);
            msgs->script.clear();
            QVERIFY(s->checkField(number));
            QCOMPARE(msgs->script.shown.size(), 0);
            QCOMPARE(s->document(), std::optional<DocKey>(taken.key));
            QCOMPARE(number->text(), QString::number(taken.key.docnro));
            QCOMPARE(child<QLabel>(s.get(), "Lbl_AvisoNumero")->text(),
                     QString("Nº de FACTURA %1 já não era o seguinte da série (tomado noutro posto de trabalho): o documento fica com o nº %2.")
                         .arg(taken.key.docnro + 1)
                         .arg(taken.key.docnro));
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE DOCNRO > :D AND SERIE = 2 AND TIPDOC = '1'", {{":D", taken.key.docnro}}).toInt(), 0);
            type(s.get(), "Edit_DatDoc", "30/06/2010");
            child<QPushButton>(s.get(), "BotCancelar")->click();
            QTRY_COMPARE_WITH_TIMEOUT(val("SELECT COUNT(*) FROM FACMOVIM WHERE SERIE = 2 AND TIPDOC = '1'").toInt(), 0, 5000);
            // Typed ahead instead: taken as typed, and given back when abandoned (the series' last).
            chooseType(s.get(), "FACTURA");
            const DocKey ahead{"1", 2, taken.key.docnro + 49};
            type(s.get(), "Edit_DocNro", QString::number(ahead.docnro));
            QCOMPARE(s->document(), std::optional<DocKey>(ahead));
            QCOMPARE(child<QLabel>(s.get(), "Lbl_AvisoNumero")->text(), QString());
            type(s.get(), "Edit_DatDoc", "30/06/2010");
            QCOMPARE(s->state(), SalesDocumentsScreen::State::Header);
            msgs->script.answers = {true, true};
            child<QPushButton>(s.get(), "BotCancelar")->click();
            QTRY_COMPARE_WITH_TIMEOUT(val("SELECT COUNT(*) FROM FACMOVIM WHERE SERIE = 2 AND TIPDOC = '1'").toInt(), 0, 5000);
            s->close();
        }
    }

    // A document a stopped workstation left open with a line: the picker shows it "Por fechar"
    // and takes it up only once the user confirms; deleted, it stays annulled in the series
    // (a later number exists) and its stock comes back.
    void unfinishedDocumentTakenUpAndAnnulled()
    {
        const SalesSettings settings = readSalesSettings(db::club(), "2010");
        SalesNumbering n(db::club(), "2010");
        StockEngine stock(db::club(), settings.calculoPmc, settings.stkProdutos);
        QList<DocKey> keys;
        for (int i = 0; i < 2; ++i) {
            const AcceptResult r = n.accept("1", 2, n.propose("1", 2).docnro, kScreenToday);
            QVERIFY(r.ok());
            n.setDate(r.key, kScreenToday, &stock);
            run("UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' WHERE DOCNRO = :D",
                {{":D", r.key.docnro}});
            keys << r.key;
        }
        SalesLine l;
        l.artigo = "A1";
        l.designacao = "CAFE EM GRAO";
        l.quantid = 2;
        l.precovenda = Money8::fromDouble(12.5);
        l.codiva = 1;
        l.prciva = 23;
        l.armazem = 1;
        SalesLines(db::club(), settings, "ANA").save(keys[0], l);
        QCOMPARE(val("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = 'A1'").toDouble(), 8.0);

        SalesDocumentPicker picker(2, true);
        QCOMPARE(picker.rowCount(), 2);
        const QAbstractItemModel *listed = child<QTableView>(&picker, "DBGrid1")->model();
        QCOMPARE(listed->headerData(6, Qt::Horizontal).toString(), QString("Situação"));
        QCOMPARE(listed->index(0, 6).data().toString(), SalesDocumentPicker::unfinishedText());
        picker.selectRow(0);
        msgs->script.clear();
        msgs->script.answers = {false};
        picker.pick();
        QVERIFY(!picker.picked());
        QCOMPARE(msgs->script.last(), SalesDocumentPicker::takeUpQuestion(keys[0].docnro));
        msgs->script.answers = {true};
        picker.pick();
        QCOMPARE(picker.picked(), std::optional<DocKey>(keys[0]));

        SalesDocumentsScreen::pickerAnswer = [k = keys[0]](const QString &, int) { return std::optional<DocKey>(k); };
        auto s = open();
        child<QPushButton>(s.get(), "BotManut")->click();
        SalesDocumentsScreen::pickerAnswer = nullptr;
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Header);
        msgs->script.answers = {true};
        child<QPushButton>(s.get(), "BotDelete")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        QCOMPARE(msgs->script.last(), SalesClosing::keptAnnulledMessage());
        QCOMPARE(val("SELECT OBSERV1 FROM FACMOVIM WHERE TIPDOC = '1' AND DOCNRO = :D", {{":D", keys[0].docnro}}).toString(),
                 SalesClosing::annulledText());
        QCOMPARE(val("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = 'A1'").toDouble(), 10.0);
        s->close();
        run("DELETE FROM FACMOVIMIVADET WHERE TIPDOC = '1'");
        run("DELETE FROM FACMOVIM WHERE TIPDOC = '1'");
    }

    void userWithoutSeries()
    {
        session::UtilActual = QStringLiteral("RUI");
        auto s = open();
        auto *t = child<QComboBox>(s.get(), "Edit_TipDoc");
        msgs->script.clear();
        s->checkField(t);
        QTRY_COMPARE_WITH_TIMEOUT(msgs->script.last(), QString("Utilizador sem série de documentos definida !!!"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!s->isVisible(), 5000);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM").toInt(), 0);
        session::UtilActual = QStringLiteral("ANA");
    }

    // A line typed at the keyboard alone is never dropped without a question: "Não" to its save
    // keeps it and the focus in it, Enter on its last field asks again (with or without the VAT
    // field), and no Enter reaches the line's "Cancelar".
    void lineKeptAtTheKeyboard()
    {
        using test::focused;
        const QString question = QStringLiteral("GRAVAÇÃO !!! Confirma ?");
        for (const bool exempt : {false, true}) {
            run("UPDATE CLIENTES SET ISEIVA = :I WHERE CODIGO = 1", {{":I", exempt ? "S" : "N"}});
            auto s = open();
            s->activateWindow();
            startDocument(s.get(), "FACTURA");
            const int lines = val("SELECT COUNT(*) FROM FACMOVDET").toInt();
            auto *grid = child<QWidget>(s.get(), "DBGrid1");
            grid->setFocus();
            test::settle();
            QTest::keyClick(grid, Qt::Key_Insert);
            test::settle();
            QCOMPARE(focused(), child<QWidget>(s.get(), "Edit_GuiNro"));
            const QSet<QString> lineFields{"Edit_GuiNro", "Edit_GuiData", "Edit_Artigo", "Edit_Armazem", "Edit_Designacao", "Edit_Quantid",
                                           "Edit_UnVend", "Edit_LinCodDes", "Edit_PrcDesc", "Edit_Preco", "Edit_CodIva"};
            msgs->script.clear();
            int asked = 0;
            bool typed = false;
            for (int i = 0; i < 16; ++i) {
                QVERIFY2(lineFields.contains(focused()->objectName()), qPrintable(focused()->objectName()));
                const QString name = focused()->objectName();
                test::enter(name == "Edit_Artigo" ? "A1" : name == "Edit_Quantid" ? "1" : QString());
                asked = int(std::count_if(msgs->script.shown.begin(), msgs->script.shown.end(),
                                          [&](const ui::Messages::Shown &m) { return m.text == question; }));
                typed = typed || name == "Edit_Quantid";
                if (typed) {
                    QCOMPARE(child<QLineEdit>(s.get(), "Edit_Artigo")->text(), QString("A1"));
                    QCOMPARE(child<QLineEdit>(s.get(), "Edit_Quantid")->text(), QString("1"));
                }
            }
            QVERIFY(asked >= 3);
            QCOMPARE(focused(), child<QWidget>(s.get(), exempt ? "Edit_Preco" : "Edit_CodIva"));
            QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET").toInt(), lines);
            msgs->script.answers = {true};
            test::enter();
            QTRY_COMPARE(val("SELECT COUNT(*) FROM FACMOVDET").toInt(), lines + 1);
            QCOMPARE(focused(), grid);
            msgs->script.answers = {true, true};
            child<QPushButton>(s.get(), "BotGravar")->click();
            QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
            s->close();
        }
        run("UPDATE CLIENTES SET ISEIVA = 'N' WHERE CODIGO = 1");
    }

    // A new line takes what the header pages say: the price column and the fixed discount typed on
    // the conditions page give the article's price and the line's discount.
    void lineTakesTheHeaderTerms()
    {
        run("UPDATE ARTIGOSCLS SET PRECO2 = 14 WHERE CODIGO = 'A1'");
        auto s = test::sales::openActiveSalesScreen();
        startHeader(s.get(), "FACTURA");
        // Each field typed where the clerk finds it; Enter on the departure time goes on to the lines.
        const test::sales::HeaderField header[] = {{"Edit_CliNro", 0, "1"}, {"Edit_CodPrc", 1, "2"}, {"Edit_DesFix", 1, "5"}, {"Edit_HorSai", 2, "10:00:00"}};
        for (const auto &f : header) {
            focusHeaderField(s.get(), f);
            test::enter(f.text, true);
        }
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Lines);
        child<QPushButton>(s.get(), "BotInserirLinha")->click();
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_PrcDesc")->text(), QString());
        type(s.get(), "Edit_Artigo", "A1");
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_Preco")->text(), QString("14"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_PrcDesc")->text(), QString("5"));
        child<QPushButton>(s.get(), "BotCancLinha")->click();
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        s->close();
        run("UPDATE ARTIGOSCLS SET PRECO2 = NULL WHERE CODIGO = 'A1'");
    }

    // The clerk moves about the header by clicking (another page, back to the customer's page, and
    // from the departure time to another field): the header keeps what was typed over the
    // customer's particulars, and the document goes on to its lines.
    void leavingTheDepartureTimeByClickKeepsTheHeader()
    {
        auto s = test::sales::openActiveSalesScreen();
        startHeader(s.get(), "FACTURA");
        const test::sales::HeaderField header[] = {
            {"Edit_CliNro", 0, "1"}, {"Edit_CodPrc", 1, "2"}, {"Edit_DesFix", 1, "5"}, {"Edit_CliNom", 0, "Outro Nome"}, {"Edit_HorSai", 2, "10:00:00"}};
        for (const auto &f : header) {
            QLineEdit *e = focusHeaderField(s.get(), f);
            e->selectAll();
            QTest::keyClicks(e, f.text);
        }
        child<QLineEdit>(s.get(), "Edit_Viatura")->setFocus();
        test::settle();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Lines);
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_CodPrc")->text(), QString("2"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_DesFix")->text(), QString("5"));
        QCOMPARE(child<QLineEdit>(s.get(), "Edit_CliNom")->text(), QString("Outro Nome"));
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QCOMPARE(s->state(), SalesDocumentsScreen::State::Idle);
        s->close();
    }
};

RZ_TEST_MAIN(tst_sales_screens, TstSalesScreens)
#include "tst_sales_screens.moc"
