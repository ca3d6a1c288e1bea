// Member event dialogs offscreen: the joining fee, situation changes, mandates, the cards and their
// print, and the member file's account page.
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "members/records/screens/commands.h"
#include "members/records/screens/events/joining_fee.h"
#include "members/records/screens/events/mandates.h"
#include "members/records/screens/events/member_cards.h"
#include "members/records/screens/events/situation_changes.h"
#include "members/records/screens/file/account_page.h"
#include "members/records/screens/file/member_file.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "shell/screens/command_registry.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
// An empty or null result turns into 0 here, so a test that expects 0 should aim at a COUNT rather
// than at a column value.
int countOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
// Trimmed at both ends, so blanks that pad a stored text do not make a comparison fail.
QString textOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

using rz::test::child;

// Brings a screen up ready for focus checks. The window is activated as well as shown, because
// hasFocus() depends on the application's focus widget. A screen that never appears ends the whole
// run through qFatal, since a QVERIFY in a helper would return from the helper alone and let the
// test go on.
template <class S>
void show(S &s)
{
    s.show();
    s.activateWindow();
    if (!QTest::qWaitForWindowExposed(&s))
        qFatal("screen not exposed");
    // Runs what the screen queued while opening, so the first check after show() sees its settled
    // state.
    QCoreApplication::processEvents();
}

// RZ_GRAB_DIR set: the screen is written there as a picture to look at.
void grab(QWidget *w, const QString &name)
{
    // The folder is taken as it is and is not created here. Names are passed without an extension,
    // and ".png" also picks the format that save() writes.
    const QString dir = qEnvironmentVariable("RZ_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Category 'EF' and admission mode 'PR' must match the rows that init() seeds, as the joining fee
// gets its percentages through them. The admission date 2024-03-10 is the one the fee dialog later
// proposes.
void addScreenMember(int code, const QString &activo = QStringLiteral("S"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, DATAADMISSAO, CATEGORIA, MODOADMISSAO, ACTIVO) "
                       "VALUES (:C, :N, 'SILVA', '2024-03-10', 'EF', 'PR', :A)"),
        {{":C", code}, {":N", QStringLiteral("SOCIO %1").arg(code)}, {":A", activo}});
}

// The fixed dates are what the card tests look for: born 1990-02-03 prints as "Fev 1990", admitted
// 1986-08-15 as "Ago 1986". PRINTE starts at 'N', so no card is ticked at first.
void addScreenRow(int code, const QString &tipo, int detail, const QString &nome, const QString &activo = QStringLiteral("S"),
            const QString &situacao = QStringLiteral("SC"))
{
    // ORDENA puts the member first, the spouse second and the children after them by DETAIL: 'S'
    // gives 1, 'C' gives 2, and 'F' with DETAIL 2 gives 2 + 2 = 4.
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, DATANASC, DATA_ADMISSAO, PRINTE) "
                       "VALUES (:C, :T, :D, :O, :N, :A, :S, '1990-02-03', '1986-08-15', 'N')"),
        {{":C", code}, {":T", tipo}, {":D", detail}, {":O", tipo == "S" ? 1 : tipo == "C" ? 2 : detail + 2}, {":N", nome},
         {":A", activo}, {":S", situacao}});
}

// Moves the focus from a field to another control, as Tab does, and lets the deferred exit run.
void leave(QWidget *from, QWidget *to)
{
    // The field must really hold the focus first, otherwise moving on to the next control would
    // not be an exit from it and its check would not run.
    from->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    to->setFocus(Qt::TabFocusReason);
    // The first pass delivers the focus change. The second runs what the exit itself queued, such
    // as a check that sends the focus back.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}
} // namespace

// Each test opens a real screen on the test databases, drives it by keys, clicks or its public
// methods, then compares the messages, the widgets and the stored rows. The databases live from
// initTestCase() to cleanupTestCase(), while init() empties the tables and seeds them again, so a
// test may leave rows behind. ScriptedMessages takes the place of the message boxes: answers are
// queued before the action that asks, and what was shown is read afterwards.
class TstEventsScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, QDate(2024, 6, 15));
        // User and application must match UTIL and APLICACAO in the APLICACAODET rows that the
        // tests insert, or those grants would not apply.
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        // The same day as the one given to the test databases. Several expected values hang on it:
        // the situation date 15/06/2024, the account period from 15/06/2023 to 15/06/2025 and the
        // 45 days overdue.
        session::setDataTrabalho(QDate(2024, 6, 15));
        // The commands have to be registered once before menuKnowsTheEventDialogs() can find the
        // screen codes.
        registerMemberRecordsCommands();
    }
    void cleanupTestCase() { dbs.reset(); }
    // Qt Test calls this before each test function and again before each data row.
    void init()
    {
        for (const char *t : {"CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_SOCIOSALTER", "CLB_SOCIOS_OS", "CLB_CLICOBMAS", "CLB_CLICOBDET",
                              "CLB_CLIVALCOB", "CLB_CATEGORIAS", "CLB_MODOSADMISSAO", "CLB_JOIAS", "CLB_JOIASPRESTACOES",
                              "CLB_ORGAOSSOCIAIS", "CLB_PARAMTABLES"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Figures for the joining fee: the category pays 50% of the 250 in CLB_JOIAS, which is
        // 125, and the admission mode below takes 20% off that, which leaves 100.
        run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAJOIA, PERCJOIA) VALUES (1, 'EF', 'Efectivo', 'S', 50)"));
        run(QStringLiteral("INSERT INTO CLB_MODOSADMISSAO (CODIGO, SIGLA, DESIGNACAO, REDUZJOIA_PERC) VALUES (1, 'PR', 'Proposta', 20)"));
        run(QStringLiteral("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR) VALUES (1, 250)"));
        // Three instalments, due after 0, 30 and 60 days. Their percentages add up to 100, so the
        // documents made from them add up to the whole fee.
        for (const auto &[n, p, d] : {std::tuple{1, 50, 0}, std::tuple{2, 30, 30}, std::tuple{3, 20, 60}})
            run(QStringLiteral("INSERT INTO CLB_JOIASPRESTACOES (PREST_NRO, PREST_PERC, PREST_DIAS) VALUES (:N, :P, :D)"), {{":N", n}, {":P", p}, {":D", d}});
        run(QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO, FILHOS_CATEGORIA) VALUES (1, 'EF')"));
        // 'DIR' is the one governing body that exists, which is what makes 'XYZ' an unknown one in
        // the mandates test.
        run(QStringLiteral("INSERT INTO CLB_ORGAOSSOCIAIS (CODIGO, SIGLA, DESIGNACAO) VALUES (1, 'DIR', 'Direcção')"));
        // Starts without grants. A test that needs one inserts the row and then calls
        // clearGrants(), in that order.
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        rights::clearGrants();
        // The expected messages are in Portuguese, language 0. The session variable and the
        // translation layer are set separately and have to agree.
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
    }

    void menuKnowsTheEventDialogs()
    {
        // The code is also the failure text, so a missing registration is named in the output.
        for (const char *f : {"TFACF1050E", "TFACF1050F", "TFACF1050G", "TFACF1050H"})
            QVERIFY2(shell::hasScreen(QString::fromLatin1(f)), f);
    }

    // ---- joining fee ----

    void joiningFeeConfirmedWithEnterThenCancelled()
    {
        addScreenMember(10);
        test::ScriptedMessages msgs;
        JoiningFeeScreen s(10);
        show(s);
        // The labels show the two percentages apart, as stored: what the category pays and what
        // the admission mode takes off.
        QCOMPARE(child<QLabel>(&s, "Label_Perc")->text(), QStringLiteral("50%"));
        QCOMPARE(child<QLabel>(&s, "Label_Reduz")->text(), QStringLiteral("20%"));
        // The proposed date is the member's admission date, not the working date of 15/06/2024.
        QCOMPARE(child<QLineEdit>(&s, "Edit_DatEmi")->text(), QStringLiteral("10/03/2024"));
        QVERIFY(child<QLineEdit>(&s, "Edit_DatEmi")->hasFocus());
        // Queued before the key press, because the question is asked while the key is being
        // handled.
        msgs.script.answers = {true};
        QTest::keyClick(child<QLineEdit>(&s, "Edit_DatEmi"), Qt::Key_Return);
        // Polled rather than compared once, since the documents need not be there as soon as the
        // key event returns. One document is expected for each instalment row.
        QTRY_COMPARE(s.documents()->rowCount(), 3);
        QCOMPARE(msgs.script.shown.last().text, QStringLiteral("Confirma ?"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 10 AND TIPDOC = 'Joia'"), 3);
        // 250 x 50% = 125, less 20% of 125 = 100. The reduction applies to the category's share;
        // taking 20 points off the 50% would give 75 instead.
        QCOMPARE(db::scalar(club(), "SELECT SUM(VALDOC) FROM CLB_CLICOBMAS WHERE SOCIONRO = 10").toDouble(), 100.0);
        grab(&s, QStringLiteral("joining_fee"));
        // Cancelar, answered No: stays open with the documents; Yes: deleted, closed.
        msgs.script.answers = {false};
        child<QPushButton>(&s, "BotCancelar")->click();
        QVERIFY(s.isVisible());
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS"), 3);
        msgs.script.answers = {true};
        child<QPushButton>(&s, "BotCancelar")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QVERIFY(!s.isVisible());
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS"), 0);
    }

    // Three ways for the dialog to end without making documents. Each block has its own screen,
    // but the rows carry over: the document inserted in the second block is still there in the
    // third.
    void joiningFeeRefusals()
    {
        addScreenMember(11);
        test::ScriptedMessages msgs;
        {
            // A blank date is refused and nothing is asked or written.
            JoiningFeeScreen s(11);
            show(s);
            child<QLineEdit>(&s, "Edit_DatEmi")->clear();
            // Calls the confirmation directly, so the result does not depend on focus or on a key
            // press.
            s.confirmDate();
            QCOMPARE(msgs.script.last(), QStringLiteral("Data Inválida ... <Enter>"));
            QCOMPARE(msgs.script.beeps, 1);
            // "Confirma ?" answered No closes with nothing written.
            child<QLineEdit>(&s, "Edit_DatEmi")->setText(QStringLiteral("10/03/2024"));
            msgs.script.answers = {false};
            s.confirmDate();
            // Waits, because the close may come after confirmDate() has returned.
            QTRY_VERIFY(!s.isVisible());
            QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS"), 0);
        }
        {
            // Documents already there: the question; No closes.
            run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, NROPAG) "
                               "VALUES (11, 'Joia', 202400001, '2024-03-10', '2024-03-10', 40, 40, 'N', 'D', 0)"));
            // Forgets the earlier messages, so that last() below can only come from the new
            // screen.
            msgs.script.clear();
            // No answer is queued for this question, and the screen is expected to close just as
            // it does on No.
            JoiningFeeScreen s(11);
            // Shown without the show() helper: this screen closes itself while opening, and the
            // helper ends the run if a window is not exposed.
            s.show();
            QCoreApplication::processEvents();
            QCOMPARE(msgs.script.last(), QStringLiteral("Já existe Registo de Joia para este Sócio.Deseja Continuar ?"));
            QTRY_VERIFY(!s.isVisible());
        }
        {
            // init() puts this row back before the next test.
            run(QStringLiteral("DELETE FROM CLB_JOIAS"));
            msgs.script.clear();
            JoiningFeeScreen s(11);
            s.show();
            QCoreApplication::processEvents();
            QCOMPARE(msgs.script.last(), QStringLiteral("Parametrização de Joias Inexistente ... <Enter>"));
            QTRY_VERIFY(!s.isVisible());
            // The one row left is the document inserted above, so the refused opening added
            // nothing.
            QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS"), 1);
        }
    }

    // ---- situation changes ----

    void deathFromTheDialog()
    {
        // A member with a spouse and no children: the case in which the spouse takes over the
        // membership.
        addScreenMember(20);
        addScreenRow(20, "S", 1, "ANTONIO");
        addScreenRow(20, "C", 1, "BEATRIZ");
        test::ScriptedMessages msgs;
        // The dialog works on the current row of family(), so the test places that row with
        // locate() before each action.
        SituationChangesScreen s(20);
        show(s);
        QCOMPARE(child<QLineEdit>(&s, "Edit_DatSit")->text(), QStringLiteral("15/06/2024"));
        // On the spouse's row: refused before any question.
        s.family()->locate({QStringLiteral("TIPO")}, {QStringLiteral("C")});
        s.death();
        QCOMPARE(msgs.script.last(), QStringLiteral("Este procedimento apenas se aplica ao sócio base ..."));
        QCOMPARE(msgs.script.beeps, 1);
        // A date that is not one: message, field emptied, nothing written.
        s.family()->locate({QStringLiteral("TIPO")}, {QStringLiteral("S")});
        // February has no 31st. The text has the shape of a date, so it takes a calendar check to
        // refuse it.
        child<QLineEdit>(&s, "Edit_DatSit")->setText(QStringLiteral("31/02/2024"));
        msgs.script.answers = {true};
        s.death();
        QCOMPARE(msgs.script.last(), QStringLiteral("Data de Situação Inválida  ...."));
        // An emptied date field still reads "//", since its separators stay in the text.
        QCOMPARE(child<QLineEdit>(&s, "Edit_DatSit")->text(), QStringLiteral("//"));
        // CLB_SOCIOSALTER was emptied by init(), so 0 shows that the refused date left no trace of
        // a change.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSALTER"), 0);
        child<QLineEdit>(&s, "Edit_DatSit")->setText(QStringLiteral("01/06/2024"));
        msgs.script.answers = {true};
        s.death();
        // The member number stays 20 and passes to the spouse: CLB_SOCIOS now carries her name
        // under it.
        QCOMPARE(textOf("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 20"), QStringLiteral("BEATRIZ"));
        // Two rows went in and three come out, so the change adds a row to the family instead of
        // just renaming one.
        QCOMPARE(s.family()->rowCount(), 3);
        // After the change the dialog also stands on the new holder's row.
        QCOMPARE(s.family()->value(QStringLiteral("NOME")).toString().trimmed(), QStringLiteral("BEATRIZ"));
        grab(&s, QStringLiteral("situation_changes"));
    }

    // Making a child a member takes two steps: the button asks for a justification and opens the
    // field, and only Gravar writes the new member.
    void childNeedsJustificationThenGravar()
    {
        addScreenMember(30);
        addScreenRow(30, "S", 1, "PAI");
        // The child starts inactive, with situation 'SC'.
        addScreenRow(30, "F", 1, "FILHA", "N", "SC");
        test::ScriptedMessages msgs;
        SituationChangesScreen s(30);
        show(s);
        auto *gravar = child<QPushButton>(&s, "BotJustif");
        // Gravar stays disabled until a change is waiting for its justification.
        QVERIFY(!gravar->isEnabled());
        s.family()->locate({QStringLiteral("TIPO")}, {QStringLiteral("F")});
        msgs.script.answers = {true};
        child<QPushButton>(&s, "BotFilhos")->click();
        QVERIFY(msgs.script.last().contains(QStringLiteral("JUSTIFIQUE")));
        auto *justif1 = child<QLineEdit>(&s, "Edit_Justif1");
        QVERIFY(gravar->isEnabled());
        QVERIFY(justif1->isEnabled());
        // Still the parent alone: nothing has been created between the question and Gravar.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS"), 1);
        QTest::keyClicks(justif1, QStringLiteral("Emancipada"));
        gravar->click();
        // Member 30 is the only one in the table, so the new member gets the next number, 31.
        QCOMPARE(msgs.script.last(), QStringLiteral("Novo sócio nº 31"));
        // The justification is kept on the child's row in the old family, under member 30, not
        // with the new member 31.
        QCOMPARE(textOf("SELECT SIT_JUSTIF1 FROM CLB_SOCIOSDET WHERE CODIGO = 30 AND TIPO = 'F'"), QStringLiteral("Emancipada"));
        QCOMPARE(textOf("SELECT NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = 31"), QStringLiteral("FILHA"));
        // The row now shows its stored justification, in red, not editable.
        QCOMPARE(justif1->text(), QStringLiteral("Emancipada"));
        QVERIFY(!justif1->isEnabled());
    }

    // ---- mandates ----

    void mandateEnteredFieldByField()
    {
        // The mandate hangs on one person of the family, given to the screen as member number,
        // TIPO and DETAIL.
        addScreenMember(60);
        addScreenRow(60, "S", 1, "BASE");
        test::ScriptedMessages msgs;
        MandatesScreen s(60, QStringLiteral("S"), 1);
        show(s);
        // init() left no grants, so the button to the governing bodies table is hidden.
        // governingBodiesButtonFollowsTheGrant() covers the other case.
        QVERIFY(!child<QPushButton>(&s, "BotOrgaosSociais")->isVisible());
        QVERIFY(!s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais"))->isEnabled());
        // Opens the entry fields and puts the focus on the first one. From here, leaving a field
        // is what checks it.
        s.insertMandate();
        QVERIFY(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais"))->hasFocus());
        s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais"))->setText(QStringLiteral("XYZ"));
        leave(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais")), s.findChild<QLineEdit *>(QStringLiteral("Edit_SitInicioMandato")));
        QCOMPARE(msgs.script.last(), QStringLiteral("Orgão Social Inexistente ... <Enter>"));
        // The refused field takes the focus back, so the user cannot go on with an unknown body.
        QVERIFY(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais"))->hasFocus());
        s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais"))->setText(QStringLiteral("DIR"));
        leave(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais")), s.findChild<QLineEdit *>(QStringLiteral("Edit_SitInicioMandato")));
        // Leaving the field with a known code also fills in the description beside it.
        QCOMPARE(child<QLabel>(&s, "Label_Designacao")->text(), QStringLiteral("Direcção"));
        s.findChild<QLineEdit *>(QStringLiteral("Edit_SitInicioMandato"))->setText(QStringLiteral("01/01/2024"));
        leave(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitInicioMandato")), s.findChild<QLineEdit *>(QStringLiteral("Edit_SitFimMandato")));
        // One day before the start of 01/01/2024, which makes the period run backwards.
        s.findChild<QLineEdit *>(QStringLiteral("Edit_SitFimMandato"))->setText(QStringLiteral("31/12/2023"));
        leave(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitFimMandato")), s.grid());
        QCOMPARE(msgs.script.last(), QStringLiteral("Limite de Datas Inválido ... <Enter>"));
        // The focus goes to the start date, not to the end date just left, so both limits can be
        // entered again.
        QVERIFY(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitInicioMandato"))->hasFocus());
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS_OS"), 0);
        // Equal to the start date: a mandate of a single day is accepted, only an end before the
        // start is refused.
        s.findChild<QLineEdit *>(QStringLiteral("Edit_SitFimMandato"))->setText(QStringLiteral("01/01/2024"));
        // Leaving the last field with valid dates is what saves the mandate; no button is pressed.
        leave(s.findChild<QLineEdit *>(QStringLiteral("Edit_SitFimMandato")), s.grid());
        QTRY_COMPARE(s.mandates()->rowCount(), 1);
        QVERIFY(!s.entering());
        // The body's description is stored in the mandate row next to its code.
        QCOMPARE(textOf("SELECT ORGAOSSOCIAIS || ' ' || DESIGNACAO || ' ' || DETAIL FROM CLB_SOCIOS_OS WHERE CODIGO = 60"),
                 QStringLiteral("DIR Direcção 1"));
        grab(&s, QStringLiteral("mandates"));
        // Cancel during a new mandate leaves no row.
        s.insertMandate();
        s.findChild<QLineEdit *>(QStringLiteral("Edit_SitOrgaosSociais"))->setText(QStringLiteral("DIR"));
        // The row saved before must survive, so the count below is 1 and not 0.
        child<QPushButton>(&s, "BotSitCancelar")->click();
        QVERIFY(!s.entering());
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS_OS"), 1);
        // Delete asks first.
        msgs.script.answers = {true};
        s.deleteMandate();
        QCOMPARE(msgs.script.last(), QStringLiteral("Eliminação !!! Confirma ?"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS_OS"), 0);
    }

    void governingBodiesButtonFollowsTheGrant()
    {
        addScreenMember(61);
        addScreenRow(61, "S", 1, "BASE");
        // The row has to match the session set in initTestCase(), user 'ANA' and application
        // 'RUDEZO'. This alone makes the difference from the mandates test, where the button is
        // hidden.
        db::exec(db::general(), QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, IMPRIMIR) "
                                               "VALUES ('RUDEZO', 'Tabelas', 'Orgaos Sociais', 'ANA', 'S', 'S', 'S', 'S')"));
        rights::clearGrants();
        MandatesScreen s(61, QStringLiteral("S"), 1);
        show(s);
        QVERIFY(child<QPushButton>(&s, "BotOrgaosSociais")->isVisible());
    }

    // ---- cards ----

    void cardsPrintTwoAcrossAndClearTheTicks()
    {
        addScreenMember(70);
        addScreenRow(70, "S", 1, "PAI");
        addScreenRow(70, "C", 1, "MAE DA SILVA");
        addScreenRow(70, "F", 1, "FILHO UM");
        addScreenRow(70, "F", 2, "FILHO DOIS");
        test::ScriptedMessages msgs;
        std::unique_ptr<report::Report> printed;
        report::Document doc;
        // Takes the place of the print preview and keeps the laid-out pages for the checks. The
        // hook belongs to the class, not to one screen, and refers to the local doc, so it must be
        // taken out again before this function ends.
        MemberCardsScreen::previewAnswer = [&doc](report::Report &r) { doc = r.layout(); };
        MemberCardsScreen s(70);
        show(s);
        child<QPushButton>(&s, "BotImprimir")->click();
        // All four rows start with PRINTE 'N', so there is nothing to print. The page count of 0
        // shows that the hook was not called either.
        QCOMPARE(msgs.script.last(), QStringLiteral("Seleccione pelo menos um elemento do agregado familiar ..."));
        QCOMPARE(doc.pageCount(), 0);
        // Space on the grid ticks the row and stores it at once.
        s.grid()->setFocus();
        s.family()->locate({QStringLiteral("TIPO")}, {QStringLiteral("C")});
        QTest::keyClick(s.grid(), Qt::Key_Space);
        QCOMPARE(textOf("SELECT PRINTE FROM CLB_SOCIOSDET WHERE CODIGO = 70 AND TIPO = 'C'"), QStringLiteral("S"));
        // TIPO alone would match both children, so DETAIL is needed to reach the second one.
        s.family()->locate({QStringLiteral("TIPO"), QStringLiteral("DETAIL")}, {QStringLiteral("F"), 2});
        QTest::keyClick(s.grid(), Qt::Key_Space);
        grab(&s, QStringLiteral("member_cards"));
        child<QPushButton>(&s, "BotImprimir")->click();
        // Removed as soon as the print is done, since a later print would write into a doc that no
        // longer exists.
        MemberCardsScreen::previewAnswer = nullptr;
        QCOMPARE(doc.pageCount(), 1);
        // The number's caption appears once per card, so two hits mean two cards: the spouse and
        // the second child.
        QCOMPARE(doc.findText(0, QStringLiteral("Nº ")).size(), 2);
        QVERIFY(doc.hasText(0, QStringLiteral("Cônjuge")));
        QVERIFY(doc.hasText(0, QStringLiteral("Filho")));
        // The member himself was not ticked, so his type must not appear anywhere on the page.
        QVERIFY(!doc.hasText(0, QStringLiteral("Sócio")));
        QCOMPARE(doc.findText(0, QStringLiteral("Ago 1986")).size(), 2);
        QCOMPARE(doc.findText(0, QStringLiteral("Fev 1990")).size(), 2);
        QCOMPARE(doc.findText(0, QStringLiteral("Efectivo")).size(), 2);
        QCOMPARE(doc.findText(0, QStringLiteral("70")).size(), 2);
        // Printing puts PRINTE back, so the next print starts from an empty selection.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 70 AND PRINTE = 'S'"), 0);
        // Only the ticks go; the four family rows stay in the list.
        QCOMPARE(s.family()->rowCount(), 4);
    }

    // Expected place of each text on the first card. The constants 8 and 20 are the left and top
    // margins, and the rest is the offset within the card: "Nº " starts at 8 + 52.39 = 60.39 mm
    // across and 20 + 25.93 = 45.93 mm down.
    void cardGeometry_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QRectF>("first");   // mm on the page, first card (tenths of mm in the drawing plus the margins);
                                             // dates, category and type reach as far as the card has room
        QTest::newRow("Nº") << "Nº " << QRectF(8 + 52.39, 20 + 25.93, 6.35, 5.29);
        QTest::newRow("number") << "123" << QRectF(8 + 60.06, 20 + 25.93, 21.17, 5.29);
        QTest::newRow("name") << "MARIA" << QRectF(8 + 2.12, 20 + 33.07, 80.70, 5.82);
        // The caption ends where its value begins: 2.12 + 6.88 = 9.00, the left edge of the
        // admission date.
        QTest::newRow("AD:") << "AD:" << QRectF(8 + 2.12, 20 + 40.48, 6.88, 4.5);
        // The width runs up to the "ID:" caption at 58.47, which gives 58.47 - 9.00 = 49.47 mm.
        QTest::newRow("admission") << "Ago 1986" << QRectF(8 + 9.00, 20 + 40.48, 58.47 - 9.00, 4.5);
        QTest::newRow("ID:") << "ID:" << QRectF(8 + 58.47, 20 + 40.48, 5.56, 4.5);
        // The last text on the line goes on to the card's right edge at 84.931, which leaves
        // 84.931 - 64.03 = 20.901 mm.
        QTest::newRow("birth") << "Jan 1970" << QRectF(8 + 64.03, 20 + 40.48, 84.931 - 64.03, 4.5);
        QTest::newRow("category") << "Efectivo" << QRectF(8 + 2.12, 20 + 46.30, 58.47 - 2.12, 4.5);
        QTest::newRow("type") << "Sócio" << QRectF(8 + 58.47, 20 + 46.30, 84.931 - 58.47, 4.5);
    }
    void cardGeometry()
    {
        QFETCH(QString, element);
        QFETCH(QRectF, first);
        // Every text on the card differs, so a search for one of them finds it once per card.
        MemberCards::Card c{123, "S", 1, "MARIA", "Ago 1986", "Jan 1970", "Efectivo", "Sócio", QString()};
        QList<MemberCards::Card> cards;
        // Five cards fill two rows and start a third, which tests both the step across and the
        // step down. An odd number also leaves the last row half filled.
        for (int i = 0; i < 5; ++i)
            cards << c;
        auto r = memberCardsReport(cards, QString());
        const report::Document doc = r->layout();
        QCOMPARE(doc.pageCount(), 1);
        // The loop below pairs the hits with the cards by position, so it relies on them coming in
        // the order of the cards.
        const auto items = doc.findText(0, element);
        QCOMPARE(items.size(), 5);
        // Two across with no space between them, then the next row of cards 55.033 mm lower.
        const QPointF steps[] = {{0, 0}, {84.931, 0}, {0, 55.033}, {84.931, 55.033}, {0, 2 * 55.033}};
        for (int i = 0; i < 5; ++i) {
            const QRectF got = items[i].rect;
            // Card 3, for example, is the second one in the second row: its name is expected at
            // 10.12 + 84.931 = 95.051 mm across and 53.07 + 55.033 = 108.103 mm down.
            const QRectF want = first.translated(steps[i]);
            QVERIFY2(qAbs(got.left() - want.left()) < 0.01 && qAbs(got.top() - want.top()) < 0.01 && qAbs(got.width() - want.width()) < 0.01
                         && qAbs(got.height() - want.height()) < 0.01,
                     qPrintable(QStringLiteral("card %1: %2,%3 %4x%5").arg(i).arg(got.left()).arg(got.top()).arg(got.width()).arg(got.height())));
        }
    }

    void cardsToPdf()
    {
        // Removed with its contents when the test ends, so the PDF outlives the run only when
        // RZ_GRAB_DIR is set.
        QTemporaryDir dir;
        // A plain picture made on the spot, so the test needs no image file of its own.
        QImage logo(400, 240, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        const QString logoFile = dir.filePath(QStringLiteral("logo.png"));
        QVERIFY(logo.save(logoFile));
        QList<MemberCards::Card> cards{{70, "C", 1, "MARIA DA CONCEIÇÃO SILVA", "Ago 1986", "Fev 1990", "Efectivo", "Cônjuge", QString()},
                                       {70, "F", 2, "JOÃO SILVA", "Mai 2012", "Jan 2005", "Efectivo", "Filho", QString()}};
        auto r = memberCardsReport(cards, logoFile);
        const QString out = qEnvironmentVariable("RZ_GRAB_DIR").isEmpty() ? dir.filePath(QStringLiteral("cards.pdf"))
                                                                           : QDir(qEnvironmentVariable("RZ_GRAB_DIR")).filePath(QStringLiteral("cards.pdf"));
        QString err;
        QVERIFY2(r->exportPdf(out, &err), qPrintable(err));
        QProcess p;
        // Reads the text back with the pdftotext program, which must be on the path; "-" sends the
        // result to standard output. If it cannot be started, waitForFinished() returns false and
        // the test fails there.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString pdfText = QString::fromUtf8(p.readAllStandardOutput());
        // Accented words are among the texts on purpose: they show that the letters survive the
        // export as text and not just as shapes.
        for (const char *t : {"MARIA DA CONCEIÇÃO SILVA", "Ago 1986", "Cônjuge", "Filho", "AD:", "ID:"})
            QVERIFY2(pdfText.contains(QString::fromUtf8(t)), t);
    }

    // ---- account page ----

    void accountPageOfTheMemberFile()
    {
        addScreenMember(80);
        addScreenRow(80, "S", 1, "SOCIO 80");
        // Three dues: one overdue, one not yet due on 15/06/2024, and one settled. The odd
        // thousandths in 10.004 and 20.003 are there for the running balance checked below.
        run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, DEBCRE, "
                           "NROPAG, NRDIAS, SALDO, OBSERV) VALUES (80, 'Quota', 1, '2024-05-01', '2024-05-01', 10.004, 10.004, 10.004, 'N', 'D', 0, 0, 0, "
                           "'Quota 2024 - 1/4'), (80, 'Quota', 2, '2024-05-01', '2024-07-01', 20.003, 20.003, 20.003, 'N', 'D', 0, 0, 0, 'Quota 2024 - 2/4'), "
                           "(80, 'Quota', 3, '2024-01-01', '2024-02-01', 5, 0, 0, 'S', 'D', 1, 0, 0, 'Quota 2023')"));
        // The settled document's payment, whose receipt number 20240007 is looked for in the
        // payments list.
        run(QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, VALPAG, APAGAR, RECIBONRO, DATPAG) VALUES "
                           "(80, 'Quota', 3, 1, 5, 0, 20240007, '2024-02-03')"));
        // The member's debt by age. It agrees with the documents: 20 not yet due, and 10 in the
        // band from 30 to 60 days, as the first one is 45 days late.
        run(QStringLiteral("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
                           "VALUES (80, 20, 0, 10, 0, 0, 0, 0, 0)"));
        // A member with neither documents nor payments, for the last part of the test.
        addScreenMember(81);
        db::exec(db::general(), QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ELIMINAR, IMPRIMIR) "
                                               "VALUES ('RUDEZO', 'Fichas de Socios', 'Ficha de Socio', 'ANA', 'S', 'S', 'S', 'S')"));
        rights::clearGrants();
        test::ScriptedMessages msgs;
        MemberFileScreen file;
        show(file);
        QVERIFY(file.goToMember(80));
        child<QTabWidget>(&file, "NB")->setCurrentIndex(4);
        auto *page = file.findChild<MemberAccountPage *>();
        QVERIFY(page);
        // The period offered runs from one year before the working date to one year after it.
        QCOMPARE(page->firstDate()->text(), QStringLiteral("15/06/2023"));
        QCOMPARE(page->lastDate()->text(), QStringLiteral("15/06/2025"));
        child<QPushButton>(page, "BotBegin")->click();
        // The settled document also falls inside the period, so it is left out for being paid and
        // not for its date.
        QCOMPARE(page->documents()->rowCount(), 2);
        QCOMPARE(page->documents()->item(0, 6)->text(), QStringLiteral("10,00"));
        // The balance runs on 10,00 + 20,00 = 30,00. Adding the unrounded amounts would give
        // 30.007, shown as 30,01.
        QCOMPARE(page->documents()->item(1, 6)->text(), QStringLiteral("30,00"));
        // Days overdue on the working date: from 01/05/2024 to 15/06/2024 is 45.
        QCOMPARE(page->documents()->item(0, 3)->text(), QStringLiteral("45"));
        QCOMPARE(child<QLabel>(page, "LabelCli_Prazo")->text(), QStringLiteral("20,00"));
        QCOMPARE(child<QLabel>(page, "LabelCli_RespTotal")->text(), QStringLiteral("30,00"));
        // "Histórico ? " runs the consultation with the settled documents too, and their payments.
        page->history()->click();
        // The settled document joins the two open ones.
        QCOMPARE(page->documents()->rowCount(), 3);
        // The settled document is the oldest and comes first. Making its row current is what fills
        // the payments list.
        page->documents()->setCurrentCell(0, 0);
        QCOMPARE(page->payments()->rowCount(), 1);
        QCOMPARE(page->payments()->item(0, 0)->text(), QStringLiteral("20240007"));
        grab(&file, QStringLiteral("account_page"));
        // The running balance is the screen's: the documents keep what they held.
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SALDO = 0 AND NRDIAS = 0"), 3);
        // A period the wrong way round: a beep, nothing else.
        page->firstDate()->setText(QStringLiteral("01/01/2025"));
        page->lastDate()->setText(QStringLiteral("01/01/2024"));
        // The counter runs through the whole test, so the check is on the increase and not on a
        // fixed number.
        const int beeps = msgs.script.beeps;
        page->consult();
        QCOMPARE(msgs.script.beeps, beeps + 1);
        // The list keeps the earlier result instead of being emptied by the refused period.
        QCOMPARE(page->documents()->rowCount(), 3);
        // A member without documents.
        child<QTabWidget>(&file, "NB")->setCurrentIndex(0);
        QVERIFY(file.goToMember(81));
        child<QTabWidget>(&file, "NB")->setCurrentIndex(4);
        page->consult();
        QCOMPARE(msgs.script.last(), QStringLiteral("Não tem C/Corrente ..."));
        // The documents of member 80 must not stay on the page once another member is consulted.
        QCOMPARE(page->documents()->rowCount(), 0);
    }
};

RZ_TEST_MAIN(tst_events_screens, TstEventsScreens)
#include "tst_events_screens.moc"
