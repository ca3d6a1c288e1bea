// The notices screen offscreen: refused without parameters or a series; a notice typed from its
// number to its closing and printing; the screen kept open while a notice is; alteration with a
// supervisor's authorisation recorded, and the picker's refusal of a notice past the posting
// window. The new-year screen and the sales journal's screen and print form.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include "commercial/sales/screens/entry/line_save_question.h"
#include "commercial/sales/screens/entry/new_year_parameters.h"
#include "commercial/sales/screens/notices/notice_picker.h"
#include "commercial/sales/screens/notices/notices.h"
#include "commercial/sales/screens/prints/batch_issue.h"
#include "commercial/sales/screens/prints/invoice_print.h"
#include "commercial/sales/screens/prints/sales_journal.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/preview.h"
#include "platform/ui/batch.h"
#include "platform/ui/button_keys.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/locales.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kScreenToday(2026, 12, 14);
using test::sales::run;
using test::sales::val;

void grant(const char *chapter, const char *program, const char *flags = "S")
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', :C, :P, 'ANA', 'S', :F, :F, :F, :F)"),
             {{":C", QString::fromUtf8(chapter)}, {":P", QString::fromUtf8(program)}, {":F", QString::fromLatin1(flags)}});
    rights::clearGrants();
}

// A notice is open while its type is fixed.
bool noticeOpen(const QWidget *s)
{
    return !s->findChild<QComboBox *>(QStringLiteral("Edit_TipDoc"))->isEnabled();
}

template <class S> std::unique_ptr<S> open()
{
    return test::sales::shownScreen<S>();
}

} // namespace

class TstNoticeScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
private slots:
    void initTestCase()
    {
        test::verifyMachineLocale();
        dbs = std::make_unique<test::TestDatabases>(true, kScreenToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(kScreenToday);
        run("INSERT INTO GTSPARGER (ANO, DESCAVDEBITO, DESCAVCREDITO) VALUES ('2026', 11, 12)");
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (11, 'Av. Debito', 'AD', 'D', 'S', 'S')");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 5)");
        run("INSERT INTO IVA (CODIGO, PRCIVA, TIPO) VALUES (1, 23, 'NOR')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC, NIF, SIGLANIF) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1, 'N', '1', '501234567', 'PT')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, UNVENDA, PRECO1, CODIVA, TIPOARTIGO, FAMILIA) VALUES ('SERV', 'Serviço', 'UN', 100, 1, '3', 'F')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, SUPUTIL) VALUES ('ANA', 'Ana', 1, 'N')");
        grant("RerAre - Vendas", "Avisos de Lancamento");
        grant("RerAre - Vendas", "Diario de Vendas");
        grant("RerAre - Utilitarios", "Abertura novo ano, Facturacao");
        grant("RerAre - Vendas", "Emissao de Facturacao");
        msgs = std::make_unique<test::ScriptedMessages>();
        salesPreviewAnswer = [](const report::Document &) { return true; };
    }

    void refusedWithoutParameters()
    {
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QTRY_VERIFY(!s->isVisible());
        QCOMPARE(msgs->script.last(), QStringLiteral("<PARAMETROS GERAIS> INEXISTENTES"));
        run("INSERT INTO PARGER (ANO, TESOURARIA, DIASCOB, TIPOAVISLANC, PRC_DECIMAIS, AVVIA1, AVVIA2) VALUES ('2026', 'S', 10, '', 2, 'ORIGINAL', 'CÓPIA')");
        msgs->script.clear();
        s = open<NoticesScreen>();
        QTRY_VERIFY(!s->isVisible());
        QCOMPARE(msgs->script.last(), QStringLiteral("AINDA NAO PARAMETRIZOU O TIPO DE IMPRESSAO !!!"));
        run("UPDATE PARGER SET TIPOAVISLANC = '1'");
    }

    void userWithoutSeriesRefused()
    {
        db::exec(db::general(), "UPDATE UTILIZADORES SET SERIEFAC = 0 WHERE NRO = 'ANA'");
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QVERIFY(!s->acceptNumber());
        QCOMPARE(msgs->script.last(), QStringLiteral("Utilizador sem série de documentos definida !!!"));
        QTRY_VERIFY(!s->isVisible());
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM").toInt(), 0);
        db::exec(db::general(), "UPDATE UTILIZADORES SET SERIEFAC = 1 WHERE NRO = 'ANA'");
    }

    // From the number to the printed copies; the screen stays while the notice is open.
    void noticeTypedClosedAndPrinted()
    {
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QVERIFY(s->isVisible());
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro"))->text(), QStringLiteral("202600001"));
        QVERIFY(s->acceptNumber());
        QVERIFY(s->acceptDate());
        s->findChild<QLineEdit *>(QStringLiteral("Edit_CliNro"))->setText("1");
        QVERIFY(s->acceptCustomer());
        QVERIFY(s->acceptCondition());
        s->newLine();
        s->findChild<QLineEdit *>(QStringLiteral("Edit_Artigo"))->setText("SERV");
        QVERIFY(s->acceptArticle());
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_Preco"))->text(), QStringLiteral("100,00"));
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_Iva"))->text(), QStringLiteral("1"));
        msgs->script.answers = {true};
        QVERIFY(s->saveLine());
        QCOMPARE(s->linesGrid()->rowCount(), 1);

        s->reject();
        QVERIFY(s->isVisible());
        QCOMPARE(msgs->script.last(), QStringLiteral("FECHE PRIMEIRO O DOCUMENTO"));

        msgs->script.answers = {true};   // "EMISSÃO DO DOCUMENTO !!! Confirma ?"
        QVERIFY(s->closeNotice());
        QVERIFY(!noticeOpen(s.get()));
        QCOMPARE(val("SELECT VALTOT FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = 202600001").toDouble(), 123.0);
        QCOMPARE(val("SELECT ACTCOB FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = 202600001").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT PRINTE FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = 202600001").toString(), QStringLiteral("S"));
        QCOMPARE(val("SELECT VALDESC FROM CLICOBMAS WHERE TIPDOC = 11 AND DOCNRO = 202600001").toDouble(), 5.0);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIMPR").toInt(), 0);
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro"))->text(), QStringLiteral("202600002"));
        s->reject();
        QVERIFY(!s->isVisible());
    }

    // At the keyboard: Enter goes from the type to the number, the number to the date and the
    // date to the customer; a bad date, or one of another year, is refused on the date with a message.
    void headerAtTheKeyboard()
    {
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        s->activateWindow();
        s->findChild<QComboBox *>(QStringLiteral("Edit_TipDoc"))->setFocus();
        auto *customer = s->findChild<QLineEdit *>(QStringLiteral("Edit_CliNro"));
        test::settle();
        test::enter();
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro")));
        test::enter();
        QVERIFY(noticeOpen(s.get()));
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_DatDoc")));
        test::enter("31/02/2026");
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_DatDoc")));
        QCOMPARE(msgs->script.last(), QStringLiteral("Data Inválida ..."));
        QVERIFY(!customer->isEnabled());
        test::enter("14/12/2025");   // the number is of 2026
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_DatDoc")));
        QCOMPARE(msgs->script.last(), QStringLiteral("A data do documento tem de ser do ano de trabalho (2026) ..."));
        QVERIFY(!customer->isEnabled());
        test::enter("14/12/2026");
        QCOMPARE(test::focused(), customer);
        QVERIFY(customer->isEnabled());
        msgs->script.answers = {true};
        s->abandonNotice();
        QVERIFY(!noticeOpen(s.get()));
        s->reject();
    }

    // "&A": a supervisor's sign-in (recorded at closing) and the picker.
    void alterationAuthorisedAndRecorded()
    {
        run("UPDATE FACMOVIM SET DATEMI = :D WHERE DOCNRO = 202600001", {{":D", kScreenToday.addDays(-3)}});
        NoticesScreen::authorise = [](QWidget *) { return std::optional<QString>(QStringLiteral("CHEFE")); };
        NoticesScreen::pick = [](NoticePicker &p) -> std::optional<NoticeKey> {
            if (!p.select(202600001))
                return std::nullopt;
            p.alter();
            return p.chosen();
        };
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QVERIFY(s->alterNotice());
        QVERIFY(noticeOpen(s.get()));
        QCOMPARE(s->linesGrid()->rowCount(), 1);
        msgs->script.answers = {false};   // not printed this time
        QVERIFY(s->closeNotice());
        QCOMPARE(val("SELECT UTILALTER FROM FACMOVIM WHERE TIPDOC = '4' AND DOCNRO = 202600001").toString(), QStringLiteral("CHEFE"));

        // Past the posting window: the picker refuses; left with nothing chosen, the screen is
        // back at a new notice, still open.
        run("UPDATE FACMOVIM SET DATEMI = :D WHERE DOCNRO = 202600001", {{":D", kScreenToday.addDays(-11)}});
        msgs->script.clear();
        s = open<NoticesScreen>();
        QVERIFY(!s->alterNotice());
        QCOMPARE(msgs->script.last(), QStringLiteral("NÃO PODE ALTERAR ESTE DOCUMENTO!!! ACTUALIZADO NA TESOURARIA"));
        test::settle();   // nothing it queued closes it
        QVERIFY(s->isVisible());
        QVERIFY(!noticeOpen(s.get()));
        QVERIFY(s->findChild<QComboBox *>(QStringLiteral("Edit_TipDoc"))->isEnabled());

        // Without a supervisor's authorisation nothing opens.
        NoticesScreen::authorise = [](QWidget *) { return std::optional<QString>(); };
        s = open<NoticesScreen>();
        QVERIFY(!s->alterNotice());
        QVERIFY(s->isVisible());
        NoticesScreen::authorise = nullptr;
        NoticesScreen::pick = nullptr;
    }

    void newYearScreen()
    {
        msgs->script.clear();
        auto s = open<NewYearParametersScreen>();
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("LabelAno"))->text(), QStringLiteral("2027"));
        QVERIFY(s->beginButton()->isEnabled());
        QVERIFY(s->start());
        QCOMPARE(val("SELECT AVVIA2 FROM PARGER WHERE ANO = '2027'").toString(), QStringLiteral("CÓPIA"));
        msgs->script.answers = {false};
        QVERIFY(!s->start());
        QCOMPARE(msgs->script.last(), QStringLiteral("Parâmetros Gerais já Existem !!! Deseja Reescrever ?"));
    }

    // The journal writes its amounts from their cents: the text formatValor gives, for every
    // amount (halves, signs, thousands, amounts under half a cent).
    void journalAmountsAreFormatValors()
    {
        QList<qint64> units = {0, 1, 49, 50, 51, 99, 100, 4999, 5000, 5001, 9999999, 10000000, 123456785, 99999999995, 1000000000000000};
        QRandomGenerator rng(14);
        for (int i = 0; i < 2000; ++i)
            units << qint64(rng.bounded(1000000000)) * (i % 7 + 1) + i;
        for (qint64 u : std::as_const(units))
            for (qint64 v : {u, -u}) {
                const Money4 m = Money4::fromUnits(v);
                QCOMPARE(journalAmount(m), formatValor(m));
            }
    }

    void salesJournalScreenAndForm()
    {
        msgs->script.clear();
        auto s = open<SalesJournalScreen>();
        auto *firstCustomer = s->findChild<QLineEdit *>(QStringLiteral("Edit_Cli1"));
        auto *lastCustomer = s->findChild<QLineEdit *>(QStringLiteral("Edit_Cli2"));
        QCOMPARE(firstCustomer->text(), QStringLiteral("0"));   // documents without customer included
        s->findChild<QLineEdit *>(QStringLiteral("Edit_Data1"))->setText("01/12/2026");
        s->rebuildList();
        QCOMPARE(s->grid()->model()->rowCount(), 1);
        // The keyboard reaches "Imprimir": Tab leaves the list of documents for it, and it has its key.
        s->grid()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s->grid(), Qt::Key_Tab);
        test::settle();
        auto *print = s->findChild<QPushButton *>(QStringLiteral("BotPrint"));
        QCOMPARE(test::focused(), static_cast<QWidget *>(print));
        QVERIFY(!ui::buttonKey(print).isEmpty());
        firstCustomer->setText("1");
        lastCustomer->setText("0");
        JournalSelection sel;
        QVERIFY(!s->readSelection(sel));
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Clientes Inválido ..."));
        firstCustomer->setText("0");
        lastCustomer->setText("99");
        QVERIFY(s->readSelection(sel));
        const report::Document doc = salesJournalReport(db::club(), sel)->layout();
        QCOMPARE(doc.pageCount(), 2);   // the summary, then the debit notices
        QVERIFY(doc.hasText(0, QStringLiteral("Notas de Débito")));
        QVERIFY(doc.hasText(1, QStringLiteral("DIÁRIO DE VENDAS - AV.DÉBITO")));
        QVERIFY(doc.hasText(1, QStringLiteral("1 - 202600001")));

        // A notice older data carries as cancelled: listed and printed with the mark, its values
        // in no total.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, UTILIZADOR, VALMERC, VALDESC, VALINCID, "
            "VALIVA, VALTOT) VALUES ('4', 1, 202600099, :D, 1, 'CAFE CENTRAL', 'S', 'ANA', 777, 0, 777, 0, 777)", {{":D", kScreenToday}});
        s->rebuildList();
        QCOMPARE(s->grid()->model()->rowCount(), 2);
        const report::Document marked = salesJournalReport(db::club(), sel)->layout();
        QVERIFY(marked.hasText(1, QStringLiteral("1 - 202600099")));
        QVERIFY(marked.hasText(1, QStringLiteral("ANULADO CAFE CENTRAL")));
        QVERIFY(!marked.texts(0).join(QLatin1Char('|')).contains(QStringLiteral("777")));
        QCOMPARE(marked.texts(1).filter(QStringLiteral("777")).size(), 3);   // the notice's own cells only

        // "Imprimir": the rows read, the report goes to the preview, which lays out the same pages.
        report::Document previewed;
        journalPreview = [&previewed](report::Report &r) {
            report::PreviewDialog dlg(r);
            if (!dlg.start() || !dlg.finishLayout())
                return false;
            previewed = dlg.document();
            return true;
        };
        QVERIFY(s->print());
        journalPreview = nullptr;
        QCOMPARE(previewed.pageCount(), 2);
        // "Parar" on the gauge of the reads gives the screen back with nothing previewed or said.
        {
            bool shown = false;
            journalPreview = [&shown](report::Report &) { return shown = true; };
            const qsizetype said = msgs->script.shown.size();
            test::GaugeUnderTest gauge;
            gauge.pressStopAtFirstTurn(s->objectName());
            QVERIFY(!s->print());
            QVERIFY(gauge.firedInRun);
            QVERIFY(gauge.pressed);
            QVERIFY(!shown);
            QCOMPARE(msgs->script.shown.size(), said);
            QVERIFY(!ui::Batch::running(s->objectName()));
            journalPreview = nullptr;
        }
        auto undated = [](QStringList texts) {   // the footer's moment is each run's own
            texts.removeIf([](const QString &t) { return t.startsWith(QStringLiteral("Data :")); });
            return texts;
        };
        for (int p = 0; p < 2; ++p)
            QCOMPARE(undated(previewed.texts(p)), undated(marked.texts(p)));

        // In each language, the PDF the preview writes (its pages laid out in steps and kept
        // packed) is the one Report::exportPdf writes; its text is kept beside the build.
        for (int lingua : {0, 1}) {
            i18n::setLanguage(lingua);
            const std::unique_ptr<report::Report> r = salesJournalReport(db::club(), sel);
            r->setPrintMoment(QDateTime(kScreenToday, QTime(10, 31)));
            const QString base = QStringLiteral(RZ_BUILD_DIR "/sales_journal_%1_%2").arg(test::runName()).arg(lingua);
            QVERIFY(r->exportPdf(base + QStringLiteral(".pdf")));
            report::PreviewDialog dlg(*r);
            QVERIFY(dlg.start());
            QVERIFY(dlg.exportTo(base + QStringLiteral("_preview.pdf")));
            const auto pdfText = [](const QString &pdf) {
                QProcess p;
                p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
                return p.waitForFinished(20000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
            };
            const QString text = pdfText(base + QStringLiteral(".pdf"));
            QVERIFY(text.contains(QStringLiteral("1 - 202600099")));
            QCOMPARE(pdfText(base + QStringLiteral("_preview.pdf")), text);
            QFile kept(base + QStringLiteral(".txt"));
            QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
            kept.write(text.toUtf8());
        }
        i18n::setLanguage(0);
        run("DELETE FROM FACMOVIM WHERE DOCNRO = 202600099");
    }

    // The batch issue: the day's unprinted invoices, printed in the ticked copy and then gone
    // from the list; nothing marked while the pages were not delivered.
    void batchIssueScreen()
    {
        run("UPDATE PARGER SET FCVIA1 = 'ORIGINAL', FCVIA2 = 'DUPLICADO'");
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, CLINRO, CLINOM, CANC, TIPFAC, PRINTE, VALTOT) VALUES "
            "('1', 1, 202600001, :D, 1, 'CAFE CENTRAL', 'N', 'N', 'N', 10), ('1', 1, 202600002, :D, 1, 'CAFE CENTRAL', 'N', 'N', 'N', 20)",
            {{":D", kScreenToday}});
        auto s = open<BatchIssueScreen>();
        QCOMPARE(s->findChild<QTableWidget *>(QStringLiteral("DBGrid1"))->rowCount(), 2);
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_Via2"))->text(), QStringLiteral("DUPLICADO"));
        QVERIFY(s->findChild<QCheckBox *>(QStringLiteral("ChkVia1"))->isChecked() && s->findChild<QCheckBox *>(QStringLiteral("ChkVia2"))->isChecked() && !s->findChild<QCheckBox *>(QStringLiteral("ChkVia3"))->isChecked());
        s->findChild<QCheckBox *>(QStringLiteral("ChkVia2"))->setChecked(false);
        int pages = 0;
        salesPreviewAnswer = [&pages](const report::Document &d) {
            pages = d.pageCount();
            return false;
        };
        QVERIFY(!s->print());
        QCOMPARE(pages, 2);   // one copy of each invoice
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND PRINTE = 'S'").toInt(), 0);
        salesPreviewAnswer = [](const report::Document &) { return true; };
        ui::Batch::Watch watch;   // the run's gauge goes through the two invoices listed
        ui::Batch::setWatch(&watch);
        QVERIFY(s->print());
        ui::Batch::setWatch(nullptr);
        QCOMPARE(watch.last(QLatin1String(BatchIssueScreen::formCode)).done, 2);
        QCOMPARE(watch.last(QLatin1String(BatchIssueScreen::formCode)).total, 2);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM WHERE TIPDOC = '1' AND PRINTE = 'S'").toInt(), 2);
        QCOMPARE(s->findChild<QTableWidget *>(QStringLiteral("DBGrid1"))->rowCount(), 0);
        s->findChild<QCheckBox *>(QStringLiteral("ChkImpress"))->setChecked(true);
        QCOMPARE(s->findChild<QTableWidget *>(QStringLiteral("DBGrid1"))->rowCount(), 2);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIMPR").toInt(), 0);
    }

    // The lines at the keyboard: Enter or Insert in the lines begins one; "Não" to its save keeps
    // it, says it was not saved and leaves the focus on its last field, where Enter asks again; no Enter reaches "Cancelar".
    void linesAtTheKeyboard()
    {
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QVERIFY(QTest::qWaitForWindowExposed(s.get()));
        s->activateWindow();
        QVERIFY(s->acceptNumber());
        QVERIFY(s->acceptDate());
        s->findChild<QLineEdit *>(QStringLiteral("Edit_CliNro"))->setText("1");
        QVERIFY(s->acceptCustomer());
        QVERIFY(s->acceptCondition());
        test::settle();
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->linesGrid()));
        test::enter();
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_Artigo")));
        test::enter("SERV");
        test::enter();   // the designation
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_Preco")));
        test::enter();
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_Iva")));
        const QString question = QStringLiteral("GRAVAÇÃO !!! Confirma ?");
        msgs->script.clear();
        for (int i = 0; i < 4; ++i) {
            test::enter();
            QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_Iva")));
            QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_Artigo"))->text(), QStringLiteral("SERV"));
        }
        const auto shown = [&](const QString &text) {
            return int(std::count_if(msgs->script.shown.begin(), msgs->script.shown.end(), [&](const ui::Messages::Shown &m) { return m.text == text; }));
        };
        QCOMPARE(shown(question), 4);
        QCOMPARE(shown(LineSaveQuestion::notSaved()), 4);   // each line not saved says so
        QCOMPARE(s->linesGrid()->rowCount(), 0);
        msgs->script.answers = {true};
        test::enter();
        QCOMPARE(s->linesGrid()->rowCount(), 1);
        QCOMPARE(test::focused(), static_cast<QWidget *>(s->linesGrid()));
        QTest::keyClick(s->linesGrid(), Qt::Key_Insert);
        test::settle();
        QCOMPARE(test::focused(), s->findChild<QLineEdit *>(QStringLiteral("Edit_Artigo")));
        // Insert or Enter again on the grid never clears the line being typed.
        test::enter("SERV");
        s->linesGrid()->setEnabled(true);
        s->linesGrid()->setFocus();
        QTest::keyClick(s->linesGrid(), Qt::Key_Insert);
        test::settle();
        QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_Artigo"))->text(), QStringLiteral("SERV"));
        msgs->script.answers = {false};   // not printed
        s->cancelLine();
        QVERIFY(s->closeNotice());
    }

    // Whatever the machine's locale: the value typed in the program's format is the value stored,
    // and the printed notice writes its amounts and dates in the program's format.
    void valuesTypedAndPrintedInTheProgramFormat()
    {
        msgs->script.clear();
        auto s = open<NoticesScreen>();
        QVERIFY(s->acceptNumber());
        const qlonglong number = s->findChild<QLineEdit *>(QStringLiteral("Edit_DocNro"))->text().toLongLong();
        QVERIFY(s->acceptDate());
        s->findChild<QLineEdit *>(QStringLiteral("Edit_CliNro"))->setText("1");
        QVERIFY(s->acceptCustomer());
        QVERIFY(s->acceptCondition());
        for (const auto &[typed, value] : {std::pair{QStringLiteral("10,00"), 10.0}, std::pair{QStringLiteral("1.234,50"), 1234.5},
                                           std::pair{QStringLiteral("0,5"), 0.5}}) {
            s->newLine();
            s->findChild<QLineEdit *>(QStringLiteral("Edit_Artigo"))->setText("SERV");
            QVERIFY(s->acceptArticle());
            s->findChild<QLineEdit *>(QStringLiteral("Edit_Preco"))->setFocus();
            s->findChild<QLineEdit *>(QStringLiteral("Edit_Preco"))->selectAll();
            QTest::keyClicks(s->findChild<QLineEdit *>(QStringLiteral("Edit_Preco")), typed);
            QCOMPARE(s->findChild<QLineEdit *>(QStringLiteral("Edit_Preco"))->text(), typed);
            msgs->script.answers = {true};
            QVERIFY(s->saveLine());
            QCOMPARE(val("SELECT PRECOVENDA FROM FACMOVDET WHERE TIPDOC = '4' AND DOCNRO = :N AND ARTIGO = 'SERV' ORDER BY DETAIL DESC LIMIT 1",
                         {{":N", number}}).toDouble(), value);
        }
        QStringList printed;
        salesPreviewAnswer = [&printed](const report::Document &d) {
            for (int p = 0; p < d.pageCount(); ++p)
                printed += d.texts(p);
            return true;
        };
        msgs->script.answers = {true};
        QVERIFY(s->closeNotice());
        salesPreviewAnswer = [](const report::Document &) { return true; };
        const QString text = printed.join(QLatin1Char('|'));
        for (const char *shown : {"1.234,50", "0,50", "10,00", "14/12/2026"})
            QVERIFY2(text.contains(QString::fromLatin1(shown)), shown);
        // No number with a decimal point, with a comma grouping or with an exponent anywhere on it.
        static const QRegularExpression foreign(QStringLiteral("(?<![\\d.,])\\d+\\.\\d{1,2}(?!\\d)|\\d,\\d{3}\\.|\\de[+-]\\d"));
        QVERIFY2(!foreign.match(text).hasMatch(), qPrintable(foreign.match(text).captured()));
    }
};

RZ_TEST_MAIN(tst_notice_screens, TstNoticeScreens)
#include "tst_notice_screens.moc"
