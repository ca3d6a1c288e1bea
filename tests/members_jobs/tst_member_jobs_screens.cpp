// The year-end job screen offscreen (ticks, anomalies that block, Cancelar, Confirmar, nothing
// to process) and the resignation dialog with its account panel and credit note.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "members/accounts/rules/documents/documents.h"
#include "members/records/screens/events/resignation.h"
#include "members/records/screens/jobs/yearend_job_screen.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/ui/dataset_model.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;
namespace acc = rz::members::accounts;

namespace {
// Days overdue are counted back from this fixed date, which goes alike to the test databases, the
// session and the account rules, so no result depends on the day of the run. For example, 40 days
// before it is 4 November 2026.
const QDate kScreenWd(2026, 12, 14);

using rz::test::club;
using rz::test::run;
// Reads the first value of the query as a whole number, so it also serves for a stored number such
// as NOTACRED. A null value reads as 0.
int countOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
// Trimmed, so that a value a fixed width column pads with blanks still compares equal.
QString textOf(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

using rz::test::child;

// ANA's grant on the member file: ACEDER and ALTERAR as given.
void grantMemberFile(const QString &alterar)
{
    // Grants live in the general database, not the club's. Emptying the table first leaves a
    // single row, so the 'S' given by init() and a later 'N' never stand side by side.
    db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
    // Only ALTERAR varies and the other rights stay 'S', so a refusal can be laid to ALTERAR
    // alone. 'RUDEZO' and 'ANA' must match the application and user that initTestCase() puts in
    // the session.
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, "
                            "IMPRIMIR) VALUES ('RUDEZO', 'Fichas de Socios', 'Ficha de Socio', 'ANA', 'S', 'S', :A, 'S', 'S')"),
             {{QStringLiteral(":A"), alterar}});
    // Comes after the rows are replaced, so that grants read earlier do not stand in for the new
    // ones.
    rights::clearGrants();
}

// Adds an active member with its own detail row and, when value is above 0, one document due on
// the given day. With 0 the member has no document at all, which suits the tests that are not
// about debts. Each call inserts the member, so a code can be used once per test.
void addScreenMember(int code, const QDate &due, double value)
{
    run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO, CODPOSTAL, EMAIL) "
        "VALUES (:C, :N, :D, 'EF', 'S', '4000-001', 'socio@clube.pt')",
        {{":C", code}, {":N", QStringLiteral("SOCIO %1").arg(code)}, {":D", QDate(2000, 1, 1)}});
    run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, SITUACAO, DATANASC, PRINTE) VALUES (:C, 'S', 1, 'X', 'S', 'SC', :B, 'N')",
        {{":C", code}, {":B", QDate(1970, 1, 1)}});
    if (value > 0) {
        acc::NewDocument d;
        d.socio = code;
        // The issue date is set 30 days before the due date and the document's year follows the
        // issue date: due 15 September 2026 means issued 16 August, year 2026.
        d.datemi = due.addDays(-30);
        d.datvenc = due;
        d.valdoc = Money4::fromDouble(value);
        d.year = d.datemi.year();
        // The document goes in through the account rules rather than by plain SQL, so the account
        // is written the way the rules themselves write it.
        acc::Accounts(club(), kScreenWd).addDocument(d);
    }
}

// RZ_GRAB_DIR set: the screen is written there as a picture to look at.
void grab(QWidget *w, const QString &name)
{
    // An unset variable reads as an empty string and then nothing is written. The outcome of the
    // save is not looked at, so a picture that cannot be written does not fail a test.
    const QString dir = qEnvironmentVariable("RZ_GRAB_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// Builds a screen without a parent, passing on any further constructor arguments, and returns it
// once it is exposed. The caller owns it through the returned pointer.
template <class S, class... A>
std::unique_ptr<S> open(A... args)
{
    auto s = std::make_unique<S>(nullptr, args...);
    s->show();
    // QVERIFY returns without a value and so cannot be used in a function that returns one; qFatal
    // ends the whole run instead.
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("screen not exposed");
    // Runs what the show left queued before a test looks at the screen or its focus.
    QCoreApplication::processEvents();
    return s;
}

// Clicks the middle of the last column's cell, which holds the tick. The click goes to the
// viewport because a table view receives its mouse events there and visualRect() is given in the
// viewport's coordinates.
void clickTick(YearEndJobScreen *s, int row)
{
    QTableView *g = s->findChild<QTableView *>(QStringLiteral("DbGridWork"));
    const QModelIndex i = g->model()->index(row, g->model()->columnCount() - 1);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
}
} // namespace

// Each test starts from the tables as init() leaves them and adds its own members, then drives a
// real screen by clicks, keys and field texts. Results are checked both on the screen and in the
// database, while ScriptedMessages records the messages and supplies the answers.
class TstMemberJobScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kScreenWd);
        // The user set here is also the UTIL under which the job's work rows are counted below.
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(kScreenWd);
        // The tests compare whole Portuguese texts, so the language is fixed before any screen is
        // built.
        session::LinguaActiva = 0;
        i18n::setLanguage(0);
    }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // The tests count over whole tables, such as deactivated members, credit notes and
        // resignations, so rows left by an earlier test would upset them.
        for (const char *t : {"CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_SOCIOSALTER", "CLB_SITUACAO", "CLB_CLICOBMAS", "CLB_CLICOBDET",
                              "CLB_CLIVALCOB", "CLB_PARAMTABLES", "CLB_SOCIOS_DEM", "CLB_SOCIOSEXCLUIDOS", "CLB_IDADELIMITE",
                              "WORK_SOCIOSATRASOS", "WORK_IDADELIMITE"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // SIT_INACTIVO in the parameters below points at this situation by its code, 4.
        run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO) VALUES (4, 'EX', 'Excluído', 'N')");
        // The limit of 30 days is the one that the arrears screen's texts quote, and 18 is the age
        // limit for children.
        run("INSERT INTO CLB_PARAMTABLES (CODIGO, MAXDIASATRASO, SIT_INACTIVO, FILHOS_FIMSOCIO_ANOS, EXC_OBSERV1) "
            "VALUES (1, 30, 4, 18, 'Excluído')");
        // Given again before each test, since one of them takes ALTERAR away.
        grantMemberFile(QStringLiteral("S"));
    }

    void ticksCancelAndConfirm()
    {
        // The three debts are 40, 90 and 60 days overdue, all beyond the limit of 30, so all three
        // members are listed.
        addScreenMember(1, kScreenWd.addDays(-40), 25.00);
        addScreenMember(2, kScreenWd.addDays(-90), 35.00);
        addScreenMember(3, kScreenWd.addDays(-60), 45.00);
        // Set up before the screen, so that a message shown while it opens is recorded too.
        test::ScriptedMessages msgs;
        auto s = open<ArrearsDeactivationScreen>();
        QCOMPARE(child<QLabel>(s.get(), "Label_Obs")->text(), QStringLiteral("Desactivação de sócios com c/corrente em atraso há mais de 30 dias"));
        QCOMPARE(child<QLabel>(s.get(), "Label_Data")->text(), QStringLiteral("Data de Processamento : 14/12/2026"));
        QCOMPARE(s->work()->rowCount(), 3);
        QVERIFY(child<QPushButton>(s.get(), "BotOk")->isEnabled());
        grab(s.get(), QStringLiteral("arrears_job"));

        // Unticking, then Cancelar: the list comes back from the member file, all ticked.
        clickTick(s.get(), 0);
        QCOMPARE(s->work()->value(0, "PROCESSA").toString(), QStringLiteral("N"));
        child<QPushButton>(s.get(), "BotCancelar")->click();
        QCOMPARE(s->work()->rowCount(), 3);
        // Counted in the work table itself, which shows that Cancelar renewed the stored ticks and
        // not just the grid.
        QCOMPARE(countOf("SELECT COUNT(*) FROM WORK_SOCIOSATRASOS WHERE UTIL = 'ANA' AND PROCESSA = 'S'"), 3);

        // Everything unticked: nothing to confirm.
        for (int r = 0; r < 3; ++r)
            clickTick(s.get(), r);
        // With no row ticked the job stops at a message and the screen stays open for another try.
        child<QPushButton>(s.get(), "BotOk")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Não há registos seleccionados para processar ... <Enter>"));
        QVERIFY(s->isVisible());

        // Member 2 ticked again with the space bar; No to the question writes nothing.
        s->findChild<QTableView *>(QStringLiteral("DbGridWork"))->setFocus();
        // The space bar acts on the current row. Row 1 is member 2, as the check on CODIGO = 2
        // below bears out, and the current column is the first one, not the tick's.
        s->findChild<QTableView *>(QStringLiteral("DbGridWork"))->setCurrentIndex(s->findChild<QTableView *>(QStringLiteral("DbGridWork"))->model()->index(1, 0));
        QTest::keyClick(s->findChild<QTableView *>(QStringLiteral("DbGridWork")), Qt::Key_Space);
        msgs.script.answers = {false};
        child<QPushButton>(s.get(), "BotOk")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Confirma a desactivação dos sócios seleccionados ?"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS WHERE ACTIVO = 'N'"), 0);

        msgs.script.answers = {true};
        child<QPushButton>(s.get(), "BotOk")->click();
        QVERIFY(!s->isVisible());
        // Only the ticked member is deactivated: of three members two stay active, and a single
        // credit note is written.
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 2"), QStringLiteral("N"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS WHERE ACTIVO = 'S'"), 2);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'"), 1);
    }

    void anomaliesBlockTheJob()
    {
        addScreenMember(5, kScreenWd, 0);
        // This child has no birth date, so its age cannot be worked out: this is the anomaly.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, SITUACAO, PRINTE) VALUES (5, 'F', 1, 'SEM DATA', 'S', 'SC', 'N')");
        // Born in 2000, this child is 26 on the working date, past the limit of 18. There is thus
        // a row to process, and it is the other child's anomaly that holds the job back.
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, SITUACAO, DATANASC, PRINTE) "
            "VALUES (5, 'F', 2, 'MAIOR', 'S', 'SC', :B, 'N')", {{":B", QDate(2000, 1, 1)}});
        test::ScriptedMessages msgs;
        auto s = open<ChildrenAgeLimitScreen>();
        // The anomalies as their grid shows them.
        const Dataset *anomalies = qobject_cast<ui::DatasetModel *>(child<QTableView>(s.get(), "DBGrid1")->model())->dataset();
        QCOMPARE(anomalies->rowCount(), 1);
        QCOMPARE(anomalies->value(0, "NOME").toString(), QStringLiteral("SEM DATA"));
        QVERIFY(!child<QPushButton>(s.get(), "BotOk")->isEnabled());
        QVERIFY(!child<QPushButton>(s.get(), "BotCancelar")->isEnabled());
        QVERIFY(!s->findChild<QTableView *>(QStringLiteral("DbGridWork"))->isEnabled());
        // The export stays open to the user while the job itself is blocked.
        QVERIFY(child<QPushButton>(s.get(), "BotExcel")->isEnabled());
        grab(s.get(), QStringLiteral("children_job_anomalies"));
        // A disabled button ignores click(), so confirm() is called directly to show that it
        // refuses by itself.
        s->confirm();
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE ACTIVO = 'N'"), 0);
        // Nothing was shown from opening to confirm(), neither a question nor a refusal.
        QVERIFY(msgs.script.shown.isEmpty());
    }

    void nothingToProcessCloses()
    {
        // Exactly 30 days overdue is not more than 30, so this member stays out and the list is
        // empty.
        addScreenMember(6, kScreenWd.addDays(-30), 10.00);
        test::ScriptedMessages msgs;
        // Not built with open(), because this screen closes by itself and the wait for exposure
        // could end the run.
        auto s = std::make_unique<ArrearsDeactivationScreen>();
        s->show();
        // Keeps running events until the screen has closed, as this may happen after show()
        // returns.
        QTRY_VERIFY(!s->isVisible());
        QCOMPARE(msgs.script.last(), QStringLiteral("Não existem Sócios com Valores em Atraso há mais de 30 dias ... <Enter>"));
        QCOMPARE(msgs.script.beeps, 1);
    }

    void resignationWithPanelAndCreditNote()
    {
        addScreenMember(10, kScreenWd.addDays(10), 30.00);
        // The second document is added directly, since addScreenMember() would insert the member
        // again. It is 45 days overdue and belongs in the 30 to 60 day column, while the 30,00 is
        // due only in 10 days.
        acc::NewDocument d;
        d.socio = 10;
        d.datemi = kScreenWd.addDays(-75);
        d.datvenc = kScreenWd.addDays(-45);
        d.valdoc = Money4::fromDouble(20.00);
        d.year = 2026;
        acc::Accounts(club(), kScreenWd).addDocument(d);

        test::ScriptedMessages msgs;
        auto s = open<ResignationScreen>(10);
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("LabelCli_Prazo"))->text(), QStringLiteral("30,00"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("LabelCli_3060"))->text(), QStringLiteral("20,00"));
        // A column with no debt shows 0,00 rather than a blank.
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("LabelCli_180"))->text(), QStringLiteral("0,00"));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("LabelCli_RespTotal"))->text(), QStringLiteral("50,00"));
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_DataPedido"));

        // Leaving an empty date is refused; Enter then moves on.
        QTest::keyClick(s->field("Edit_DataPedido"), Qt::Key_Return);
        QCOMPARE(msgs.script.last(), QStringLiteral("Indique a data de demissão ..."));
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_DataPedido"));
        QCoreApplication::processEvents();   // the focus given back once the refusal is done
        s->field("Edit_DataPedido")->setText(QStringLiteral("01/12/2026"));
        QTest::keyClick(s->field("Edit_DataPedido"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), s->field("Edit_Forma"));
        grab(s.get(), QStringLiteral("resignation"));

        child<QPushButton>(s.get(), "BotGravar")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("Não pode gravar sem inserir a forma comunicada!!!"));
        s->field("Edit_Forma")->setText(QStringLiteral("Carta"));
        // Only the second line of the reason is filled here, and only the first in the later
        // dialog; both saves get as far as the credit note.
        s->field("Edit_Justif2")->setText(QStringLiteral("Mudança de residência"));

        // No to the credit note writes nothing at all.
        msgs.script.answers = {true, false};
        child<QPushButton>(s.get(), "BotGravar")->click();
        QCOMPARE(msgs.script.last(), QStringLiteral("CONFIRMA DEMISSÃO DE SÓCIO E GERAÇÃO DE NOTA DE CRÉDITO?"));
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS_DEM"), 0);
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 10"), QStringLiteral("S"));

        // A new dialog starts afresh, so date, form and reason are entered again.
        auto again = open<ResignationScreen>(10);
        again->field("Edit_DataPedido")->setText(QStringLiteral("01/12/2026"));
        again->field("Edit_Forma")->setText(QStringLiteral("Carta"));
        again->field("Edit_Justif1")->setText(QStringLiteral("Motivo"));
        msgs.script.answers = {true, true};
        child<QPushButton>(again.get(), "BotGravar")->click();
        QVERIFY(!again->isVisible());
        // The number reads as the year 2026 followed by 00001.
        QCOMPARE(countOf("SELECT NOTACRED FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 10"), 202600001);
        // The credit covers the whole account, due or not: 30,00 + 20,00 = 50,00.
        QCOMPARE(db::scalar(club(), "SELECT VALDOC FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'").toDouble(), 50.00);
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 10"), QStringLiteral("N"));
    }

    // Recording a resignation changes the member's file: without its ALTERAR the screen only shows.
    void resignationNeedsTheGrantToAlter()
    {
        addScreenMember(11, kScreenWd.addDays(10), 0);
        // Changed before the dialog opens, as its fields and button are checked right after.
        grantMemberFile(QStringLiteral("N"));
        test::ScriptedMessages msgs;
        auto s = open<ResignationScreen>(11);
        QCOMPARE(s->field("Edit_Forma")->isReadOnly(), true);
        QVERIFY(!child<QPushButton>(s.get(), "BotGravar")->isEnabled());
        // Read-only stops typing but not setText(), so the dialog can be filled completely and no
        // missing field can be what stops the save.
        s->field("Edit_DataPedido")->setText(QStringLiteral("01/12/2026"));
        s->field("Edit_Forma")->setText(QStringLiteral("Carta"));
        s->field("Edit_Justif1")->setText(QStringLiteral("Motivo"));
        // Yes stands ready for both questions, and save() is called directly because its button is
        // disabled; only the grant is left to refuse.
        msgs.script.answers = {true, true};
        s->save();
        QCOMPARE(msgs.script.last(), QStringLiteral("Não tem autorização para alterar fichas de sócios: a demissão não foi gravada ..."));
        // One message in all: the refusal comes before any question is asked.
        QCOMPARE(msgs.script.shown.size(), 1);
        QCOMPARE(countOf("SELECT COUNT(*) FROM CLB_SOCIOS_DEM"), 0);
        QCOMPARE(textOf("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 11"), QStringLiteral("S"));
    }
};

RZ_TEST_MAIN(tst_member_jobs_screens, TstMemberJobScreens)
#include "tst_member_jobs_screens.moc"
