// Suspension requests screen offscreen: a new request refused at once on an open balance, a
// refusal granted later, the notice by e-mail or by letter; the letters and the suspended
// members report laid out and written to PDF; on the backend of the run.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

#include "members/records/screens/events/suspension_letters.h"
#include "members/records/screens/events/suspensions.h"
#include "members/records/screens/listings/suspended_report.h"
#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/desktop.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::run;
using rz::test::val;

void grantAll(const QString &capitulo, const QString &programa)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', :C, :P, 'ANA', 'S', 'S', 'S', 'S', 'S')"),
             {{":C", capitulo}, {":P", programa}});
}

void type(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->setText(text);
}
} // namespace

class TstSuspensionScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    ui::Desktop::Recorder desktop;
    report::Document letter;

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(QDate(2026, 3, 5));
        session::EmpNomSessao = QStringLiteral("PELMORA CLUBE");
        grantAll(QStringLiteral("Fichas de Socios"), QStringLiteral("Ficha de Socio"));
        grantAll(QStringLiteral("Relatorios"), QStringLiteral("Socios Suspensos"));
        rights::clearGrants();
        ui::Desktop::setRecorder(&desktop);
        SuspensionLetters::previewAnswer = [this](report::Report &r) { letter = r.layout(); };
    }
    void cleanupTestCase()
    {
        ui::Desktop::setRecorder(nullptr);
        dbs.reset();
    }
    void init()
    {
        for (const char *t : {"CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_SOCIOS_SUSP", "CLB_SOCIOSALTER", "CLB_CLIVALCOB", "CLB_CLICOBMAS",
                              "CLB_QUOTAS", "CLB_SOCIOSQUOTAS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, PERC_SUSPENSAO) VALUES (1, 40, 80)");
        run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, MORADA, EMAIL, ACTIVO) VALUES (7, 'MARIA SILVA', 'RUA A', '', 'S')");
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, ACTIVO, SEXO) VALUES (7, 'S', 1, 1, 'MARIA SILVA', 'SC', 'S', 'F')");
    }

    void openBalanceRefusesAtTheEndYear()
    {
        run("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180) VALUES (7, 12.5, 0, 0, 0, 0, 0, 0)");
        test::ScriptedMessages msgs;
        msgs.script.answers = {false};   // no notice letter
        SuspensionsScreen s(nullptr, 7);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.balance(), Money4::fromDouble(12.5));
        s.insertRequest();
        QCOMPARE(s.state(), SuspensionFlow::State::New);
        QVERIFY(!s.button("BitTerminar")->isEnabled());
        type(s.field("Edit_DataPedido"), "01/02/2026");
        type(s.field("Edit_AnoIni"), "2026");
        type(s.field("Edit_AnoFim"), "2025");
        s.field("Edit_Tipo")->setFocus();   // leaving the end year: the range is refused
        QCOMPARE(msgs.script.last(), QStringLiteral("Limite de Anos Inválido ..."));
        QTRY_VERIFY(s.field("Edit_AnoIni")->hasFocus());
        type(s.field("Edit_AnoFim"), "2027");
        s.field("Edit_Tipo")->setFocus();
        QTRY_COMPARE(s.state(), SuspensionFlow::State::Browsing);
        QVERIFY(msgs.script.shown.size() >= 2);
        QCOMPARE(val("SELECT DIFERE_TIPO FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 7").toString(), QStringLiteral("I"));
        QCOMPARE(val("SELECT JUSTIF1 FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 7").toString(), QStringLiteral("INDEFERIDO - Motivo : Valores vencidos "));
        QCOMPARE(val("SELECT IMP_CARTA FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 7").toString(), QStringLiteral("N"));
        QVERIFY(val("SELECT DATA_DEFER FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 7").isNull());
        // Balance still open: "Deferir Pedido" stays off.
        QVERIFY(!s.button("BotSuspensao")->isEnabled());
    }

    void refusalGrantedOnceSettled()
    {
        run("INSERT INTO CLB_SOCIOS_SUSP (SOCIONRO, DETAIL, DATA_PEDIDO, DATA_INICIO, DATA_FIM, ANO_INICIO, ANO_FIM, DIFERE_TIPO, "
            "DIFERE_DETAIL, JUSTIF1, VENCIDO, IMP_CARTA) VALUES (7, 1, '2026-02-01', '2026-01-01', '2027-12-31', '2026', '2027', 'I', 0, 'X', 'N', 'N')");
        run("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_VENCQUOTA, VALOR_QUOTA, PROCESSADA) VALUES ('2026', 7, 1, '2026-03-31', 40, 'N')");
        test::ScriptedMessages msgs;
        SuspensionsScreen s(nullptr, 7);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(s.button("BotSuspensao")->isEnabled());
        msgs.script.answers = {true};
        s.grantRequest();
        QCOMPARE(s.state(), SuspensionFlow::State::Grant);
        QVERIFY(!s.field("Edit_AnoIni")->isEnabled());
        QVERIFY(s.field("Edit_DataDefer")->isEnabled());
        // Without a reason nothing is saved.
        s.saveRequest();
        QCOMPARE(msgs.script.last(), QStringLiteral("Não pode gravar sem inserir o motivo do deferimento!!!"));
        type(s.field("Edit_Justif1"), "CONTA REGULARIZADA");
        // A decision date before the request is refused.
        type(s.field("Edit_DataDefer"), "15/01/2026");
        s.saveRequest();
        QCOMPARE(msgs.script.last(), QStringLiteral("A data de deferimento não pode ser anterior à data do pedido ...."));
        type(s.field("Edit_DataDefer"), "10/02/2026");
        msgs.script.answers = {true, true};   // confirm, issue the notice
        desktop.opened.clear();
        s.saveRequest();
        QCOMPARE(s.state(), SuspensionFlow::State::Browsing);
        QCOMPARE(val("SELECT DIFERE_DETAIL FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 7 AND DETAIL = 1").toInt(), 2);
        QCOMPARE(val("SELECT DIFERE_DETAIL FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 7 AND DETAIL = 2").toInt(), 1);
        QCOMPARE(val("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 7").toString(), QStringLiteral("SP"));
        QCOMPARE(val("SELECT VALOR_QUOTA FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = 7").toDouble(), 8.0);
        // The member has no e-mail: the grant letter was shown, no mail prepared.
        QVERIFY(desktop.opened.isEmpty());
        QVERIFY(letter.hasText(0, QStringLiteral("para o(s) ano(s) de 2026 e 2027."), true));
        QVERIFY(letter.hasText(0, QStringLiteral("Exma. Senhora,")));
        // The refused row cannot be granted twice.
        s.requests()->locate({QStringLiteral("DETAIL")}, {1});
        QVERIFY(!s.button("BotSuspensao")->isEnabled());
    }

    void noticeByMailWhenTheMemberHasAnAddress()
    {
        run("UPDATE CLB_SOCIOS SET EMAIL = 'maria@example.org' WHERE CODIGO = 7");
        run("INSERT INTO CLB_SOCIOS_SUSP (SOCIONRO, DETAIL, DATA_PEDIDO, DATA_DEFER, DATA_INICIO, DATA_FIM, ANO_INICIO, ANO_FIM, DIFERE_TIPO, "
            "DIFERE_DETAIL, JUSTIF1, VENCIDO, IMP_CARTA) VALUES (7, 1, '2026-02-01', '2026-02-03', '2026-01-01', '2028-12-31', '2026', '2028', 'D', 0, 'X', 'N', 'N')");
        test::ScriptedMessages msgs;
        SuspensionsScreen s(nullptr, 7);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        desktop.opened.clear();
        s.issueNotice();
        QCOMPARE(desktop.opened.size(), 1);
        const QUrl opened = desktop.last();
        QString text = opened.scheme() == QLatin1String("mailto") ? QUrl::fromPercentEncoding(opened.toEncoded()) : QString();
        const QString mail = opened.toLocalFile();
        if (text.isEmpty()) {
            QVERIFY(!mail.isEmpty());
            QFile f(mail);
            QVERIFY(f.open(QIODevice::ReadOnly));
            text = QString::fromUtf8(f.readAll());
            QVERIFY(text.contains("To: maria@example.org"));
            f.close();
            QFile::remove(mail);
        } else {
            QVERIFY(text.contains(QStringLiteral("três anos, nomeadamente para o(s) ano(s) de 2026, 2027 e 2028.")));
        }
    }

    void lettersLayOut()
    {
        SuspensionNoticeData d;
        d.socio = 7;
        d.sexo = "F";
        d.tipo = "I";
        d.anoInicio = 2026;
        d.anoFim = 2026;
        d.percentage = 80;
        d.balance = Money4::fromDouble(55);
        const auto m = [](double v) { return Money4::fromDouble(v); };
        d.docs = {{"Quota 2026 - 1/4", QDate(2026, 1, 1), QDate(2026, 3, 5), m(40), m(40), 0, m(40)},
                  {"Quota 2026 - 2/4", QDate(2026, 2, 1), QDate(2026, 3, 15), m(40), m(15), -10, m(55)}};
        auto refusal = SuspensionLetters::build(d, QDate(2026, 3, 5));
        const report::Document doc = refusal->layout();
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.hasText(0, QStringLiteral("Exma. Senhora,")));
        QVERIFY(doc.hasText(0, QStringLiteral(", 5 de Março de 2026"), true));
        QVERIFY(doc.hasText(0, QStringLiteral("Saldo C/C")));
        QVERIFY(doc.hasText(0, QStringLiteral("-10")));
        QVERIFY(doc.hasText(0, QStringLiteral("55,00")));
        QVERIFY(doc.hasText(0, QStringLiteral("A Direcção do Pelmora Clube")));
        d.tipo = "D";
        d.anoFim = 2028;
        d.percentage = 50;
        const report::Document grant = SuspensionLetters::build(d, QDate(2026, 3, 5))->layout();
        QVERIFY(grant.hasText(0, QStringLiteral("para o(s) ano(s) de 2026, 2027 e 2028."), true));
        QVERIFY(grant.hasText(0, QStringLiteral("reduzida em 50%, ou seja, pagará apenas 50%"), true));
        // The letters' bold words stay bold inside their paragraphs.
        const auto refusedItems = doc.findText(0, QStringLiteral("pedido foi INDEFERIDO."), true);
        QCOMPARE(refusedItems.size(), 1);
        QVERIFY(refusedItems.first().marked.contains(report::boldPiece(QStringLiteral("INDEFERIDO."))));
        const auto grantItems = grant.findText(0, QStringLiteral("implicará automaticamente a Anulação deste pedido."), true);
        QCOMPARE(grantItems.size(), 1);
        QVERIFY(grantItems.first().marked.contains(report::boldPiece(QStringLiteral("Anulação"))));
        const QString dir = qEnvironmentVariable("RZ_PDF_DIR");
        if (!dir.isEmpty()) {
            QVERIFY(refusal->exportPdf(QDir(dir).filePath("carta_indeferimento.pdf")));
            QVERIFY(SuspensionLetters::build(d, QDate(2026, 3, 5))->exportPdf(QDir(dir).filePath("carta_deferimento.pdf")));
        }
    }

    void suspendedReportPrintsGroups()
    {
        run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, CATEGORIA, ACTIVO) VALUES (8, 'RUI', 'EF', 'S')");
        run("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, DATASIT, SIT_DTLIMITE, ACTIVO) "
            "VALUES (8, 'S', 1, 1, 'RUI', 'SP', '2026-01-01', '2026-12-31', 'S')");
        run("UPDATE CLB_SOCIOSDET SET SITUACAO = 'SP', DATASIT = '2025-01-01', SIT_DTLIMITE = '2027-12-31' WHERE CODIGO = 7");
        test::ScriptedMessages msgs;
        SuspendedReportScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 2);
        // A year that is not a number is refused before any query.
        test::child<QRadioButton>(&s, "RadNoAno")->click();
        QCOMPARE(test::child<QRadioButton>(&s, "RadData")->isChecked(), true);
        type(s.field("Edit_Ano1"), "20x6");
        s.field("Edit_Nome")->setFocus();
        QCOMPARE(msgs.script.last(), QStringLiteral("Insira um Ano Válido"));
        type(s.field("Edit_Ano1"), "2027");
        s.field("Edit_Nome")->setFocus();
        s.list()->fetchAll();
        QCOMPARE(s.list()->rowCount(), 1);
        test::child<QRadioButton>(&s, "RadGrup_Cat")->click();
        const auto r = s.buildReport();
        const report::Document doc = r->layout();
        QVERIFY(doc.hasText(0, QStringLiteral("Relatório de Sócios Suspensos  - No Ano de 2027")));
        QVERIFY(doc.hasText(0, QStringLiteral("MARIA SILVA")));
        const QString dir = qEnvironmentVariable("RZ_PDF_DIR");
        if (!dir.isEmpty())
            QVERIFY(r->exportPdf(QDir(dir).filePath("suspensos.pdf")));
    }
};

RZ_TEST_MAIN(tst_suspension_screens, TstSuspensionScreens)
#include "tst_suspension_screens.moc"
