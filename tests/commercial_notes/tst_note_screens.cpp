// The notes screen offscreen: refused to a user without a note series; a note from its date to its
// closing and printed copies, with a line found by bar code posting stock and the customer's
// address as delivery address; the screen kept open while a note is; alteration after a
// supervisor's authorisation (recorded), a line alteration abandoned with the stock as it was,
// and the picker's refusal of an invoiced note; a long customer name kept whole.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/sales/screens/notes/delivery_notes.h"
#include "commercial/sales/screens/notes/note_picker.h"
#include "commercial/sales/screens/notes/note_print.h"
#include "commercial/tables/rules/articles.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/report/pdf.h"
#include "platform/ui/button_keys.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/support/keys.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kScreenToday(2026, 12, 14);
using test::sales::run;
using test::sales::val;
double stockA1() { return val("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = 'A1'").toDouble(); }

// A note is open while "Cancelar Documento" is offered.
bool noteOpen(const QWidget *s)
{
    return s->findChild<QPushButton *>(QStringLiteral("BotCancelar"))->isEnabled();
}
QString noteNumber(const QWidget *s)
{
    return s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro"))->text();
}

std::unique_ptr<DeliveryNotesScreen> openScreen()
{
    return test::sales::shownScreen<DeliveryNotesScreen>();
}

} // namespace

class TstNoteScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    int pages = 0;
    QStringList printedTexts;   // the texts of the pages last printed, and their PDF
    const QString printedPdf = QStringLiteral(RZ_BUILD_DIR "/delivery_note_%1.pdf").arg(test::runName());
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::CriarLogs = QStringLiteral("N");
        session::setDataTrabalho(kScreenToday);
        run("INSERT INTO PARGER (ANO, STOCKS, TRSCODGUIREM, BLOQUEIO_GUIAS, GRVIA1, GRVIA2, VIAPRCGRM) VALUES ('2026', 'S', 61, 'S', "
            "'ORIGINAL', 'DUPLICADO', 'DUPLICADO')");
        run("INSERT INTO STKPARGER (ANO) VALUES ('2026')");
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N')");
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES (61, 'Guia', 'GUIA', '3', 'S', 'S', 'N', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, EXIQTD, EXIVAL, CODBARRAS, UNVENDA) "
            "VALUES ('A1', 'CAFE', '2', 'F', 1, 3, 5, 10, 50, '560001', 'KG')");
        run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES ('A1', '2026', 10, 50, 5, 0)");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 0)");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, MORADA1, CODPOSTAL, CNDPGT, CODPRC) VALUES (1, 'CAFE CENTRAL', 'CAFE', 'RUA DIREITA 1', "
            "'1200-001', 1, '1')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEGRM, ARMZ_GRM, SUPUTIL) VALUES ('ANA', 'Ana', 0, 1, 'N')");
        db::exec(db::general(),
                 "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                 "VALUES ('RUDEZO', 'RerAre - Vendas', 'Guias de Remessa e Transp', 'ANA', 'S', 'S', 'S', 'S', 'S')");
        rights::clearGrants();
        msgs = std::make_unique<test::ScriptedMessages>();
        notePreviewAnswer = [this](const report::Document &d) {
            pages = int(d.pages.size());
            printedTexts.clear();
            for (int p = 0; p < pages; ++p)
                printedTexts << d.texts(p);
            report::writePdf(d, printedPdf);   // read back below
            return true;
        };
    }

    void userWithoutSeriesRefused()
    {
        msgs->script.clear();
        auto s = openScreen();
        QTRY_VERIFY(!s->isVisible());
        QCOMPARE(msgs->script.last(), QStringLiteral("Não tem série de documentos definida ..."));
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVIM").toInt(), 0);
        db::exec(db::general(), "UPDATE UTILIZADORES SET SERIEGRM = 1 WHERE NRO = 'ANA'");
    }

    void noteTypedClosedAndPrinted()
    {
        msgs->script.clear();
        auto s = openScreen();
        QVERIFY(s->isVisible());
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro"))->text(), QStringLiteral("202600001"));
        QVERIFY(s->acceptDate());
        s->field("Edit_CliNro")->setText("1");
        QVERIFY(s->acceptCustomer());
        QCOMPARE(s->field("Edit_CliNom")->text(), QStringLiteral("CAFE CENTRAL"));
        // An emptied name is told with two beeps; the focus moves on.
        s->field("Edit_CliNom")->clear();
        msgs->script.beeps = 0;
        emit s->field("Edit_CliNom")->editingFinished();
        QCOMPARE(msgs->script.last(), QStringLiteral("O NOME DO CLIENTE DEVERÁ SER PREENCHIDO"));
        QCOMPARE(msgs->script.beeps, 2);
        s->field("Edit_CliNom")->setText("CAFE CENTRAL");
        s->useCustomerAddress();
        QCOMPARE(s->field("Edit_DescMorada1")->text(), QStringLiteral("RUA DIREITA 1"));

        s->newLine();
        // "Busca por Designação": the chosen article and its bar code go into the fields.
        tables::refLookupAnswer = [](const QString &sql) -> std::optional<QVariantMap> {
            if (!sql.contains("ORDER BY DESIGNACAO"))
                return std::nullopt;
            return QVariantMap{{"CODIGO", "A1"}, {"DESIGNACAO", "CAFE"}, {"CODBARRAS", "560001"}};
        };
        s->searchArticle(2);
        tables::refLookupAnswer = nullptr;
        QCOMPARE(s->field("Edit_Artigo")->text(), QStringLiteral("A1"));
        QCOMPARE(s->field("Edit_CodBarras")->text(), QStringLiteral("560001"));
        s->field("Edit_Artigo")->clear();
        s->field("Edit_CodBarras")->setText("560001");
        QVERIFY(s->acceptBarcode());
        QCOMPARE(s->field("Edit_Artigo")->text(), QStringLiteral("A1"));
        QCOMPARE(s->field("Edit_Preco")->text(), QStringLiteral("3"));
        QVERIFY(s->acceptWarehouse());
        s->field("Edit_Quantid")->setText("2");
        msgs->script.answers = {true};
        QVERIFY(s->saveLine());
        QCOMPARE(stockA1(), 8.0);
        QCOMPARE(s->linesGrid()->rowCount(), 1);

        // The note is open: the screen stays.
        s->reject();
        QVERIFY(s->isVisible());
        QCOMPARE(msgs->script.last(), QStringLiteral("FECHE PRIMEIRO O DOCUMENTO"));
        QVERIFY(!s->cancelNote());   // an article line is saved: only closing is left

        msgs->script.answers = {true};
        pages = 0;
        QVERIFY(s->closeNote());
        QCOMPARE(pages, 2);   // ORIGINAL and DUPLICADO, a page each
        // Each copy names itself, the customer, the delivery address and the line; the PDF's text
        // is kept beside the build.
        for (const char *text : {"ORIGINAL", "DUPLICADO", "CAFE CENTRAL", "RUA DIREITA 1", "A1", "CAFE"})
            QVERIFY2(printedTexts.contains(QString::fromUtf8(text)), text);
        QProcess pdfText;
        pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), printedPdf, QStringLiteral("-")});
        QVERIFY(pdfText.waitForFinished(20000) && pdfText.exitCode() == 0);
        const QByteArray text = pdfText.readAllStandardOutput();
        QVERIFY(text.contains("CAFE CENTRAL"));
        QFile kept(QString(printedPdf).replace(QStringLiteral(".pdf"), QStringLiteral(".txt")));
        QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kept.write(text);
        // Prices only on the copy the parameters name, unless the customer asks for them on all.
        DeliveryNotes notes(db::club(), "2026", "ANA");
        const NoteKey printed{"1", 1, 202600001};
        const auto priced = [&] {
            notes.queueCopies(printed);
            QStringList out;
            for (const QVariantMap &c : noteCopies(notes, printed))
                out << c.value("VIA").toString() + (c.value("PRICES").toBool() ? "+" : "-");
            notes.clearQueue();
            return out;
        };
        QCOMPARE(priced(), QStringList({"ORIGINAL-", "DUPLICADO+"}));
        run("UPDATE CLIENTES SET IMPPRC = 'S' WHERE CODIGO = 1");
        QCOMPARE(priced(), QStringList({"ORIGINAL+", "DUPLICADO+"}));
        run("UPDATE CLIENTES SET IMPPRC = 'N' WHERE CODIGO = 1");
        QCOMPARE(val("SELECT UTILIZADOR FROM GUIMOVIM WHERE DOCNRO = 202600001").toString(), QStringLiteral("ANA"));
        QCOMPARE(val("SELECT TTOTQTD FROM GUIMOVIM WHERE DOCNRO = 202600001").toDouble(), 2.0);
        QCOMPARE(val("SELECT DESC_MORADA1 FROM GUIMOVIM WHERE DOCNRO = 202600001").toString(), QStringLiteral("RUA DIREITA 1"));
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVIMIMPR").toInt(), 0);
        QVERIFY(!noteOpen(s.get()));
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro"))->text(), QStringLiteral("202600002"));
        s->reject();
        QVERIFY(!s->isVisible());
    }

    // "&A" by a user who is not a supervisor: a supervisor signs in and is recorded; a line
    // alteration abandoned leaves line and stock as they were.
    void alterationAuthorisedAndRecorded()
    {
        msgs->script.clear();
        DeliveryNotesScreen::authorise = [](QWidget *) { return std::optional<QString>(QStringLiteral("CHEFE")); };
        DeliveryNotesScreen::pick = [](DeliveryNotePicker &p) -> std::optional<NoteKey> {
            if (!p.select(202600001))
                return std::nullopt;
            p.alter();
            return p.chosen();
        };
        auto s = openScreen();
        QVERIFY(s->alterNote());
        QVERIFY(noteOpen(s.get()));
        QCOMPARE(noteNumber(s.get()), QStringLiteral("202600001"));
        QCOMPARE(db::scalar(db::general(), "SELECT COUNT(*) FROM LOGGERAL WHERE ASSUNTO_SIGLA = 'Altera Doc' AND ASSUNTO LIKE '%CHEFE%'").toInt(), 1);

        s->linesGrid()->setCurrentCell(0, 0);
        QVERIFY(s->alterLine());
        s->field("Edit_Quantid")->setText("7");
        s->cancelLine();
        QCOMPARE(stockA1(), 8.0);
        // The note abandoned after the line alteration: line and stock as they were.
        QVERIFY(s->cancelNote());
        QVERIFY(!noteOpen(s.get()));
        QCOMPARE(stockA1(), 8.0);
        QCOMPARE(val("SELECT QUANTID FROM GUIMOVDET WHERE DOCNRO = 202600001").toDouble(), 2.0);

        // An invoiced note while the parameters block them: refused, and the screen ends.
        run("UPDATE GUIMOVIM SET ACTFAC = 'S' WHERE DOCNRO = 202600001");
        msgs->script.clear();
        QVERIFY(!s->alterNote());
        QVERIFY(msgs->script.last().startsWith(QStringLiteral("DOCUMENTO FACTURADO")));
        QTRY_VERIFY(!s->isVisible());
        DeliveryNotesScreen::authorise = nullptr;
        DeliveryNotesScreen::pick = nullptr;
    }

    // Enter through the header: each step's own focus move is where Enter lands; the second
    // observation line leads to the delivery conditions, the departure time to the lines.
    void enterThroughTheHeader()
    {
        using test::enter;
        using test::focused;
        msgs->script.clear();
        auto s = openScreen();
        s->activateWindow();
        s->findChild<QLineEdit *>(QStringLiteral("Edit_DatDoc"))->setFocus();
        test::settle();
        enter();
        QVERIFY(noteOpen(s.get()));
        QCOMPARE(focused(), s->field("Edit_CliNro"));
        enter("1");
        QCOMPARE(focused(), s->field("Edit_CliNom"));   // not one further
        enter();
        QCOMPARE(focused(), s->field("Edit_CliMorada1"));
        s->field("Edit_Observ2")->setFocus();
        test::settle();
        enter();
        auto *pages = s->findChild<QTabWidget *>();
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(focused(), s->field("Edit_LocalCarga"));
        enter();
        QCOMPARE(focused(), s->field("Edit_LocalDescarga"));
        enter();
        QCOMPARE(focused(), s->field("Edit_DescMorada1"));   // the "Morada do Cliente" button is passed by
        s->field("Edit_HoraSaida")->setFocus();
        test::settle();
        enter("25:99:00");
        QCOMPARE(msgs->script.last(), QStringLiteral("Hora Inválida ..."));
        QCOMPARE(focused(), s->field("Edit_HoraSaida"));
        QVERIFY(pages->isEnabled());
        enter("10:15:00");
        QCOMPARE(focused(), static_cast<QWidget *>(s->linesGrid()));
        QVERIFY(!pages->isEnabled());
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(s->cancelNote());
        s->reject();
    }

    // The table buttons follow the user's grant rows and open their screen with the note screen
    // as owner, only while a note is open; the focused field's caption is lit, in the header and
    // in the line fields alike.
    void tableButtonsAndCaptions()
    {
        db::exec(db::general(), "INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER) VALUES "
                                "('RUDEZO', 'RerAre - Tabelas', 'Artigos', 'ANA', 'S'), ('RUDEZO', 'RerAre - Tabelas', 'Viaturas', 'ANA', 'N'), "
                                "('RUDEZO', 'Tabelas', 'Codigos Postais', 'ANA', 'S')");
        rights::clearGrants();
        QWidget *owner = nullptr;
        shell::registerScreen("TFACF035", [&owner](QWidget *parent) { owner = parent; });
        msgs->script.clear();
        auto s = openScreen();
        const auto button = [&](const char *name) { return s->findChild<QPushButton *>(name); };
        QVERIFY(button("BotArt")->isVisibleTo(s.get()));
        QVERIFY(button("BotCps")->isVisibleTo(s.get()));
        QVERIFY(!button("BotVia")->isVisibleTo(s.get()));   // ACEDER "N"
        QVERIFY(!button("BotCli")->isVisibleTo(s.get()));   // no row
        QVERIFY(!button("BotPag")); QVERIFY(!button("BotIva"));   // not a note's tables
        QVERIFY(!s->findChild<QWidget *>("PanelTabelas")->isEnabled());
        QVERIFY(s->acceptDate());
        QVERIFY(s->findChild<QWidget *>("PanelTabelas")->isEnabled());
        button("BotArt")->click();
        QCOMPARE(owner, static_cast<QWidget *>(s.get()));
        QVERIFY(s->isVisible());

        const auto captionOf = [&](const QString &text) -> QLabel * {
            for (QLabel *l : s->findChildren<QLabel *>())
                if (l->text() == text)
                    return l;
            return nullptr;
        };
        const auto lit = [](QLabel *l) { return l && l->styleSheet().contains(QStringLiteral("255, 255, 128")); };
        s->activateWindow();
        s->field("Edit_CliNro")->setFocus();
        QTRY_VERIFY(lit(captionOf(QStringLiteral("Cliente Nº : "))));
        s->newLine();
        s->field("Edit_Artigo")->setFocus();
        QTRY_VERIFY(lit(captionOf(QStringLiteral("Artigo"))));
        QVERIFY(!lit(captionOf(QStringLiteral("Cliente Nº : "))));
        QVERIFY(!lit(captionOf(QStringLiteral("Cód.Barras"))));
        s->cancelLine();

        // The article's picture from the pictures folder; its stock beside it, the total red
        // when negative, no stock at all for an article that moves none.
        session::PathFotosArtigos = QStringLiteral("Fotos");
        session::ExtFotoArtigos = QStringLiteral(".png");
        const QString pic = commercial::picturePath("A1");
        QVERIFY(QDir().mkpath(QFileInfo(pic).absolutePath()));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(pic));
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, UNVENDA) VALUES ('S3', 'SERVICO', '3', 'F', 1, 9, 'UN')");
        auto *stock = s->findChild<QWidget *>("PanelExistencias");
        auto *total = s->findChild<QLabel *>("PanelStockTotal");
        auto *picture = s->findChild<QLabel *>("ImageFoto");
        const struct {
            const char *artigo;
            double exiqtd;
            bool shown, red, pictured;
        } cases[] = {{"A1", -3, true, true, true}, {"A1", 8, true, false, true}, {"S3", -1, false, false, false}};
        for (const auto &c : cases) {
            run("UPDATE ARTIGOSCLS SET EXIQTD = :Q WHERE CODIGO = :A", {{":Q", c.exiqtd}, {":A", c.artigo}});
            s->newLine();
            s->field("Edit_Artigo")->setText(c.artigo);
            QVERIFY(s->acceptArticle());
            QCOMPARE(stock->isVisibleTo(s.get()), c.shown);
            QCOMPARE(total->palette().color(QPalette::Window) == QColor(Qt::red), c.red);
            QCOMPARE(!picture->pixmap().isNull(), c.pictured);
            s->cancelLine();
        }
        run("UPDATE ARTIGOSCLS SET EXIQTD = 8 WHERE CODIGO = 'A1'");
        session::PathFotosArtigos.clear();
        QVERIFY(s->cancelNote());
        s->reject();
        db::exec(db::general(), "DELETE FROM APLICACAODET WHERE CAPITULO <> 'RerAre - Vendas'");
        rights::clearGrants();
    }

    // "Terminar" answers Alt+T, as on every screen, whatever the line buttons ("Alt") would take.
    void terminarAnswersAltT()
    {
        db::exec(db::general(), "UPDATE UTILIZADORES SET SERIEGRM = 1 WHERE NRO = 'ANA'");
        msgs->script.clear();
        auto s = openScreen();
        QVERIFY(s->isVisible());
        QCOMPARE(ui::buttonKey(s->findChild<QPushButton *>(QStringLiteral("BitTerminar"))), QKeySequence(Qt::ALT | Qt::Key_T));
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.get()));
        test::settle();
        test::typeAhead(QStringLiteral("{Alt+T}"));
        test::settle();
        QTRY_VERIFY(!s->isVisible());
    }

    // A customer's name goes whole into a note, as into a notice: the name field is as wide as
    // the customer file's name and the note's column.
    void longCustomerNameKeptWhole()
    {
        QString name = QStringLiteral("ASSOCIACAO DE MORADORES E COMERCIANTES DA RUA DIREITA ");
        name += QString(60 - name.size(), QLatin1Char('X'));
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, CODPRC) VALUES (2, :N, 'ASSOC', 1, '1')", {{":N", name}});
        msgs->script.clear();
        auto s = openScreen();
        QVERIFY(s->acceptDate());
        const QString docnro = noteNumber(s.get());
        s->field("Edit_CliNro")->setText("2");
        QVERIFY(s->acceptCustomer());
        QCOMPARE(s->field("Edit_CliNom")->text(), name);
        msgs->script.answers = {true};
        QVERIFY(s->closeNote());
        QCOMPARE(val("SELECT CLINOM FROM GUIMOVIM WHERE DOCNRO = :D", {{":D", docnro.toInt()}}).toString(), name);
        s->reject();
    }

    // A line typed at the keyboard alone: "Não" to its save keeps it, says it was not saved and
    // leaves the focus on its last field, where Enter asks again; no Enter reaches the line's "Can".
    void lineKeptAtTheKeyboard()
    {
        msgs->script.clear();
        auto s = openScreen();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        s->activateWindow();
        QVERIFY(s->acceptDate());
        s->field("Edit_CliNro")->setText("1");
        QVERIFY(s->acceptCustomer());
        // "Ins" by the Insert key on the lines grid, as its hint says.
        s->linesGrid()->setFocus(Qt::TabFocusReason);
        test::settle();
        QTest::keyClick(s->linesGrid(), Qt::Key_Insert);
        test::settle();
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->field("Edit_CodBarras")));
        QVERIFY(ui::keyHint(s->findChild<QPushButton *>("BotInserirLinha")).contains(QKeySequence(Qt::Key_Insert).toString(QKeySequence::NativeText)));
        test::enter();
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->field("Edit_Artigo")));
        test::enter("A1");
        const QString question = QStringLiteral("GRAVAÇÃO !!! Confirma ?");
        msgs->script.clear();
        for (int i = 0; i < 12; ++i) {
            auto *e = qobject_cast<QLineEdit *>(test::focused());
            QVERIFY(e);
            QVERIFY2(QStringList({"Edit_CodBarras", "Edit_Artigo", "Edit_Armazem", "Edit_Design", "Edit_Quantid", "Edit_UnVend", "Edit_Preco",
                                  "Edit_Desconto", "Edit_DescFixo"})
                         .contains(e->objectName()),
                     qPrintable(e->objectName()));
            test::enter(e->objectName() == QLatin1String("Edit_Quantid") ? QStringLiteral("1") : QString());
            QCOMPARE(s->field("Edit_Artigo")->text(), QStringLiteral("A1"));
        }
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->field("Edit_DescFixo")));
        const auto shown = [&](const QString &text) {
            return std::count_if(msgs->script.shown.begin(), msgs->script.shown.end(), [&](const ui::Messages::Shown &m) { return m.text == text; });
        };
        QVERIFY(shown(question) >= 3);
        // Each line not saved says so.
        QCOMPARE(shown(LineSaveQuestion::notSaved()), shown(question));
        QCOMPARE(s->linesGrid()->rowCount(), 0);
        msgs->script.answers = {true};
        test::enter();
        QCOMPARE(s->linesGrid()->rowCount(), 1);
        msgs->script.answers = {true};
        QVERIFY(s->closeNote());
        s->reject();
    }

    // A new line takes what the header says: the fixed discount typed on the identification page,
    // and the article's price in the customer's price column.
    void lineTakesTheHeaderTerms()
    {
        run("UPDATE CLIENTES SET CODPRC = '2' WHERE CODIGO = 1");
        run("UPDATE ARTIGOSCLS SET PRECO2 = 4 WHERE CODIGO = 'A1'");
        msgs->script.clear();
        auto s = openScreen();
        QVERIFY(s->acceptDate());
        s->field("Edit_CliNro")->setText("1");
        QVERIFY(s->acceptCustomer());
        s->field("Edit_DesFix")->setText("5");
        s->newLine();
        QCOMPARE(s->field("Edit_DescFixo")->text(), QStringLiteral("5"));
        s->field("Edit_Artigo")->setText("A1");
        QVERIFY(s->acceptArticle());
        QCOMPARE(s->field("Edit_Preco")->text(), QStringLiteral("4"));
        s->cancelLine();
        QVERIFY(s->cancelNote());
        QVERIFY(!noteOpen(s.get()));
        run("UPDATE CLIENTES SET CODPRC = '1' WHERE CODIGO = 1");
        run("UPDATE ARTIGOSCLS SET PRECO2 = NULL WHERE CODIGO = 'A1'");
    }
};

RZ_TEST_MAIN(tst_note_screens, TstNoteScreens)
#include "tst_note_screens.moc"
