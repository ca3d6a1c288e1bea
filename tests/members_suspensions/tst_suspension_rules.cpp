// Suspension requests: year checks, the screen's states, saving (numbers, links, the suspension
// with its history and the dues reduction, each instalment once), deleting, and the notices'
// texts (date line, years in words and lists, the e-mail's period sentence, open documents with
// their days and running balance); on the backend of the run.
#include <QSqlQuery>
#include <QTest>

#include "members/records/rules/events/suspension_letters.h"
#include "members/records/rules/events/suspensions.h"
#include "members/records/rules/listings/suspended_report.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
using rz::test::club;
using rz::test::run;
using rz::test::val;

Suspensions::Context ctx()
{
    return {QStringLiteral("ANA"), QDate(2026, 3, 5), QDateTime(QDate(2026, 3, 5), QTime(9, 0))};
}

void addMember(int code, const QString &email = QString())
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, EMAIL, CATEGORIA, ACTIVO) VALUES (:C, :N, :E, 'EF', 'S')"),
        {{":C", code}, {":N", QStringLiteral("SOCIO %1").arg(code)}, {":E", email}});
}
void addRow(int code, const QString &tipo, int detail, const QString &sit, const QString &activo = QStringLiteral("S"),
            const QString &sexo = QStringLiteral("M"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, SITUACAO, DATASIT, ACTIVO, SEXO) "
                       "VALUES (:C, :T, :D, :O, :N, :S, :DS, :A, :X)"),
        {{":C", code}, {":T", tipo}, {":D", detail}, {":O", detail + (tipo == "S" ? 0 : 1)}, {":N", tipo + QString::number(detail)},
         {":S", sit}, {":DS", QDate(2020, 1, 1)}, {":A", activo}, {":X", sexo}});
}
void addDue(int code, const QString &ano, int prest, const QDate &venc, double valor, const QString &processada = QStringLiteral("N"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_VENCQUOTA, VALOR_QUOTA, PROCESSADA) "
                       "VALUES (:A, :S, :P, :V, :Q, :PR)"),
        {{":A", ano}, {":S", code}, {":P", prest}, {":V", venc}, {":Q", valor}, {":PR", processada}});
}
SuspensionRequest request(int socio, const QString &tipo, int a1, int a2)
{
    SuspensionRequest r;
    r.socio = socio;
    r.tipo = tipo;
    r.anoInicio = a1;
    r.anoFim = a2;
    r.dataPedido = QDate(2026, 2, 1);
    r.dataDefer = QDate(2026, 2, 10);
    r.justif = {QStringLiteral("MOTIVO")};
    return r;
}
double due(int code, const QString &ano, int prest)
{
    return val(QStringLiteral("SELECT VALOR_QUOTA FROM CLB_SOCIOSQUOTAS WHERE SOCIONRO = :S AND ANO = :A AND PREST_QUOTA = :P"),
               {{":S", code}, {":A", ano}, {":P", prest}})
        .toDouble();
}
} // namespace

class TstSuspensionRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(); }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        for (const char *t : {"CLB_SOCIOS", "CLB_SOCIOSDET", "CLB_SOCIOS_SUSP", "CLB_SOCIOSALTER", "CLB_SOCIOSQUOTAS", "CLB_QUOTAS",
                              "CLB_CLIVALCOB", "CLB_CLICOBMAS"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run(QStringLiteral("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, PERC_SUSPENSAO) VALUES (1, 40, 80)"));
    }

    // ---- period checks ----

    void yearChecks_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("backToStart");
        QTest::newRow("one year") << "2026" << "2026" << "" << false;
        QTest::newRow("three years") << "2026" << "2028" << "" << false;
        QTest::newRow("end before start") << "2026" << "2025" << "Limite de Anos Inválido ..." << true;
        QTest::newRow("empty end") << "2026" << " " << "Insira o ano de fim de suspensão ..." << false;
        QTest::newRow("letters in end") << "2026" << "20x7" << "Ano de Fim de Suspensão Inválido  ...." << false;
        QTest::newRow("five digits") << "2026" << "20270" << "Ano de Fim de Suspensão Inválido  ...." << false;
    }
    void yearChecks()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(bool, backToStart);
        int a = 0, b = 0;
        QVERIFY(Suspensions::checkStartYear(start, &a).isEmpty());
        bool back = false;
        QCOMPARE(Suspensions::checkEndYear(end, a, &b, &back), message);
        QCOMPARE(back, backToStart);
        QCOMPARE(Suspensions::checkStartYear(QString(), &a), QStringLiteral("Insira o ano de início de suspensão ..."));
        QCOMPARE(Suspensions::checkStartYear(QStringLiteral("abcd"), &a), QStringLiteral("Ano de Início de Suspensão Inválido  ...."));
        SuspensionRequest r = request(1, "D", 2026, 2026);
        QCOMPARE(r.periodStart(), QDate(2026, 1, 1));
        QCOMPARE(r.periodEnd(), QDate(2026, 12, 31));
    }

    void reducedValueByPercentage()
    {
        QCOMPARE(Suspensions::reducedValue(Money4::fromDouble(40), 80).toDouble(), 8.0);
        QCOMPARE(Suspensions::reducedValue(Money4::fromDouble(40), 0).toDouble(), 40.0);
        QCOMPARE(Suspensions::reducedValue(Money4::fromDouble(33.33), 80).toDouble(), 6.67);
    }

    // ---- the screen's states ----

    void stateTable_data()
    {
        using S = SuspensionFlow::State;
        using E = SuspensionFlow::Event;
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("to");
        QTest::newRow("browse + insert") << int(S::Browsing) << int(E::Insert) << int(S::New);
        QTest::newRow("browse + alter") << int(S::Browsing) << int(E::Alter) << int(S::Change);
        QTest::newRow("browse + grant") << int(S::Browsing) << int(E::GrantAsked) << int(S::Grant);
        QTest::newRow("browse + save ignored") << int(S::Browsing) << int(E::Saved) << int(S::Browsing);
        QTest::newRow("new + auto refusal") << int(S::New) << int(E::AutoRefused) << int(S::Browsing);
        QTest::newRow("new + cancel") << int(S::New) << int(E::Cancel) << int(S::Browsing);
        QTest::newRow("new + saved") << int(S::New) << int(E::Saved) << int(S::Browsing);
        QTest::newRow("new + insert ignored") << int(S::New) << int(E::Insert) << int(S::New);
        QTest::newRow("change + auto refusal") << int(S::Change) << int(E::AutoRefused) << int(S::Browsing);
        QTest::newRow("grant + cancel") << int(S::Grant) << int(E::Cancel) << int(S::Browsing);
        QTest::newRow("grant + saved") << int(S::Grant) << int(E::Saved) << int(S::Browsing);
        QTest::newRow("grant + auto refusal ignored") << int(S::Grant) << int(E::AutoRefused) << int(S::Grant);
    }
    void stateTable()
    {
        QFETCH(int, from);
        QFETCH(int, event);
        QFETCH(int, to);
        QCOMPARE(int(SuspensionFlow::next(SuspensionFlow::State(from), SuspensionFlow::Event(event))), to);
    }

    void controlsByState()
    {
        using S = SuspensionFlow::State;
        const auto b = SuspensionFlow::controls(S::Browsing);
        QVERIFY(b.grid && b.insert && b.alter && b.remove && b.close && !b.cancel && !b.save && !b.requestFields && !b.reasons);
        for (S s : {S::New, S::Change}) {
            const auto c = SuspensionFlow::controls(s);
            QVERIFY(!c.grid && !c.insert && !c.close && c.cancel && c.save && c.requestFields && c.reasons);
        }
        const auto g = SuspensionFlow::controls(S::Grant);
        QVERIFY(!g.grid && g.cancel && g.save && !g.requestFields && g.reasons);
        // "Deferir Pedido": a refusal not yet granted, with the account settled.
        QVERIFY(SuspensionFlow::mayGrant("I", 0, Money4()));
        QVERIFY(!SuspensionFlow::mayGrant("I", 3, Money4()));
        QVERIFY(!SuspensionFlow::mayGrant("I", 0, Money4::fromDouble(-0.01)));
        QVERIFY(!SuspensionFlow::mayGrant("D", 0, Money4()));
    }

    // ---- saving ----

    void numbersAreHighestPlusOne()
    {
        addMember(5);
        addRow(5, "S", 1, "SC");
        auto r = request(5, "I", 2026, 2026);
        QCOMPARE(Suspensions::save(club(), r, ctx()).detail, 1);
        // A later request dated before the first still gets a new number.
        r.dataPedido = QDate(2025, 12, 1);
        QCOMPARE(Suspensions::save(club(), r, ctx()).detail, 2);
        run("UPDATE CLB_SOCIOS_SUSP SET DETAIL = 7 WHERE DETAIL = 1");
        QCOMPARE(Suspensions::save(club(), r, ctx()).detail, 8);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOS_SUSP").toInt(), 3);
        QCOMPARE(val("SELECT VENCIDO FROM CLB_SOCIOS_SUSP WHERE DETAIL = 8").toString(), QStringLiteral("N"));
        QVERIFY(val("SELECT DATA_DEFER FROM CLB_SOCIOS_SUSP WHERE DETAIL = 8").isNull());
    }

    void balanceAddsTheSevenBuckets()
    {
        QVERIFY(Suspensions::totalBalance(club(), 5).isZero());
        run("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180) VALUES (5, 10, 0, 0, 0, 0, 0, -2.5)");
        QCOMPARE(Suspensions::totalBalance(club(), 5), Money4::fromDouble(7.5));
    }

    void grantSuspendsFamilyAndReducesDuesOnce()
    {
        addMember(9);
        addRow(9, "S", 1, "SC");
        addRow(9, "C", 1, "RD");
        addRow(9, "F", 1, "XX");          // active, other situation: suspended without history
        addRow(9, "F", 2, "FL", "N");     // inactive: untouched
        // Listed out of due-date order on purpose.
        addDue(9, "2026", 2, QDate(2026, 6, 30), 40);
        addDue(9, "2026", 1, QDate(2026, 3, 31), 40);
        addDue(9, "2025", 4, QDate(2025, 12, 31), 40);            // before the period
        addDue(9, "2027", 1, QDate(2027, 3, 31), 40);             // after the period
        addDue(9, "2026", 3, QDate(2026, 9, 30), 40, "S");        // processed
        const auto res = Suspensions::save(club(), request(9, "D", 2026, 2026), ctx());
        QVERIFY2(res.ok, qPrintable(res.message));
        QCOMPARE(res.historyRows, 6);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 9").toInt(), 6);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 9 AND CAMPO = 31 AND NEWVALOR = 'SP'").toInt(), 2);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND SITUACAO = 'SP'").toInt(), 3);
        QCOMPARE(val("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'F' AND DETAIL = 2").toString(), QStringLiteral("FL"));
        QCOMPARE(val("SELECT SIT_DTLIMITE FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'S'").toDate(), QDate(2026, 12, 31));
        QCOMPARE(val("SELECT DATASIT FROM CLB_SOCIOSDET WHERE CODIGO = 9 AND TIPO = 'C'").toDate(), QDate(2026, 1, 1));
        QCOMPARE(res.reducedRows, 2);
        QCOMPARE(due(9, "2026", 1), 8.0);
        QCOMPARE(due(9, "2026", 2), 8.0);
        QCOMPARE(due(9, "2025", 4), 40.0);
        QCOMPARE(due(9, "2027", 1), 40.0);
        QCOMPARE(due(9, "2026", 3), 40.0);
        // Saving the grant again reduces nothing twice.
        SuspensionRequest again = request(9, "D", 2026, 2026);
        again.detail = res.detail;
        const auto res2 = Suspensions::save(club(), again, ctx());
        QVERIFY(res2.ok);
        QCOMPARE(res2.reducedRows, 0);
        QCOMPARE(due(9, "2026", 1), 8.0);
    }

    void noPercentageLeavesDues()
    {
        run("UPDATE CLB_QUOTAS SET PERC_SUSPENSAO = 0");
        addMember(3);
        addRow(3, "S", 1, "SC");
        addDue(3, "2026", 1, QDate(2026, 3, 31), 40);
        QCOMPARE(Suspensions::save(club(), request(3, "D", 2026, 2026), ctx()).reducedRows, 0);
        QCOMPARE(due(3, "2026", 1), 40.0);
        run("DELETE FROM CLB_QUOTAS");
        QCOMPARE(Suspensions::percentage(club()), 0);
    }

    void grantOfARefusalLinksBothRowsOnce()
    {
        addMember(4);
        addRow(4, "S", 1, "SC");
        const auto refused = Suspensions::save(club(), request(4, "I", 2026, 2027), ctx());
        SuspensionRequest g = request(4, "D", 2026, 2027);
        g.refusedDetail = refused.detail;
        const auto granted = Suspensions::save(club(), g, ctx());
        QVERIFY(granted.ok);
        QCOMPARE(val("SELECT DIFERE_DETAIL FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 4 AND DETAIL = :D", {{":D", refused.detail}}).toInt(),
                 granted.detail);
        QCOMPARE(val("SELECT DIFERE_DETAIL FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 4 AND DETAIL = :D", {{":D", granted.detail}}).toInt(),
                 refused.detail);
        // A second grant of the same refusal (another workstation) is refused with nothing written.
        const auto twice = Suspensions::save(club(), g, ctx());
        QVERIFY(!twice.ok);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 4").toInt(), 2);
    }

    void deleteRefusedWhileSuspended()
    {
        addMember(6);
        addRow(6, "S", 1, "SC");
        const auto r = Suspensions::save(club(), request(6, "I", 2026, 2026), ctx());
        QVERIFY(Suspensions::remove(club(), 6, r.detail).ok);
        const auto g = Suspensions::save(club(), request(6, "D", 2026, 2026), ctx());
        const auto del = Suspensions::remove(club(), 6, g.detail);
        QVERIFY(!del.ok);
        QVERIFY(del.message.startsWith(QStringLiteral("O Sócio encontra-se SUSPENSO !!!")));
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = 6").toInt(), 1);
    }

    // ---- notices ----

    void letterTexts()
    {
        QCOMPARE(SuspensionNotice::dateLine(QStringLiteral("Cascais"), QDate(2026, 3, 5)), QStringLiteral("Cascais, 5 de Março de 2026"));
        QCOMPARE(SuspensionNotice::dateLine(QStringLiteral("T"), QDate(2026, 12, 14)), QStringLiteral("T, 14 de Dezembro de 2026"));
        const char *words[] = {"  um  ", " dois ", " três ", "quatro", " cinco", " seis "};
        for (int n = 1; n <= 6; ++n)
            QCOMPARE(SuspensionNotice::yearCountWord(n), QString::fromUtf8(words[n - 1]));
        QCOMPARE(SuspensionNotice::yearCountWord(7), QStringLiteral("7"));
        QCOMPARE(SuspensionNotice::yearsLabel(2026, 2026), QStringLiteral(" para o ano de 2026."));
        QCOMPARE(SuspensionNotice::yearsLabel(2026, 2027), QStringLiteral(" para o(s) ano(s) de 2026 e 2027."));
        QCOMPARE(SuspensionNotice::yearsLabel(2026, 2031), QStringLiteral(" para o(s) ano(s) de 2026, 2027, 2028, 2029, 2030 e 2031."));
        QCOMPARE(SuspensionNotice::salutation("F"), QStringLiteral("Exma. Senhora,"));
        QCOMPARE(SuspensionNotice::salutation("M"), QStringLiteral("Exmo. Senhor,"));
        QVERIFY(SuspensionNotice::salutation("").isEmpty());
    }

    void mailPeriodSentence_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("1") << 2027 << "foi DEFERIDO, pelo período de um ano, nomeadamente para o ano de 2027.";
        QTest::newRow("2") << 2028 << "foi DEFERIDO, pelo período de dois anos, nomeadamente para o(s) ano(s) de 2027 e 2028.";
        QTest::newRow("3") << 2029 << "foi DEFERIDO, pelo período de três anos, nomeadamente para o(s) ano(s) de 2027, 2028 e 2029.";
        QTest::newRow("4") << 2030 << "foi DEFERIDO, pelo período de quatro anos, nomeadamente para o(s) ano(s) de 2027, 2028, 2029 e 2030.";
        QTest::newRow("5") << 2031 << "foi DEFERIDO, pelo período de cinco anos, nomeadamente para o(s) ano(s) de 2027, 2028, 2029, 2030 e 2031.";
        QTest::newRow("6") << 2032
                           << "foi DEFERIDO, pelo período de seis anos, nomeadamente para o(s) ano(s) de 2027, 2028, 2029, 2030, 2031 e 2032.";
        QTest::newRow("7") << 2033 << "";
        QTest::newRow("12") << 2038 << "";
    }
    void mailPeriodSentence()
    {
        QFETCH(int, end);
        QFETCH(QString, sentence);
        QCOMPARE(SuspensionNotice::periodSentence(2027, end), sentence);
    }

    void mailStatesTheConfiguredPercentage()
    {
        SuspensionNoticeData d;
        d.socio = 12;
        d.nome = QStringLiteral("ANA");
        d.sexo = QStringLiteral("F");
        d.tipo = QStringLiteral("D");
        d.anoInicio = d.anoFim = 2027;
        d.percentage = 60;
        const QString body = SuspensionNotice::mailBody(d);
        QVERIFY(body.contains(QStringLiteral("reduzida em 60%, ou seja, pagará apenas 40%")));
        QVERIFY(body.contains(QStringLiteral("Exma. Senhora,")));
        QVERIFY(body.contains(QStringLiteral("nomeadamente para o ano de 2027.")));
        // Grants beyond six years still name the years.
        d.anoFim = 2035;
        QVERIFY(SuspensionNotice::mailBody(d).contains(QStringLiteral("2027, 2028")));
        QCOMPARE(SuspensionNotice::mailSubject("I"),
                 QStringLiteral("INDEFERIMENTO do seu pedido de Suspensão parcial temporária de direitos e deveres de Sócio"));
        // The message file carries the address, the encoded subject and is marked not sent.
        const QByteArray eml = SuspensionNotice::emlMessage(QStringLiteral("ana@example.org\r\nBcc: x@y"), QStringLiteral("Á"), body);
        QVERIFY(eml.startsWith("To: ana@example.orgBcc: x@y\r\n"));
        QVERIFY(eml.contains("X-Unsent: 1\r\n"));
        QVERIFY(eml.contains("Subject: =?UTF-8?B?"));
        // A short body goes as a link; a long one does not fit.
        QVERIFY(SuspensionNotice::mailtoLink("a@b.pt", "S", "curto").startsWith(QStringLiteral("mailto:a@b.pt?subject=S&body=curto")));
        QVERIFY(SuspensionNotice::mailtoLink("a@b.pt", "S", QString(3000, QLatin1Char('x'))).isEmpty());
    }

    void openDocumentsRunFromSignedAmounts()
    {
        addMember(20, QStringLiteral("x@y.pt"));
        addRow(20, "S", 1, "SC", "S", "F");
        const auto doc = [](int nro, const QDate &venc, double valdoc, double open, double signedOpen) {
            run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, OBSERV) "
                               "VALUES (20, 'Quota', :N, :E, :V, :D, :O, :S, 'N', :OB)"),
                {{":N", nro}, {":E", venc.addDays(-30)}, {":V", venc}, {":D", valdoc}, {":O", open}, {":S", signedOpen},
                 {":OB", QStringLiteral("Quota %1").arg(nro)}});
        };
        doc(2, QDate(2026, 3, 15), 40, 15, 15);     // due in ten days
        doc(1, QDate(2026, 3, 5), 40, 40, 40);      // due on the working date
        doc(3, QDate(2026, 1, 4), 10, 10, -10);     // a credit
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG) "
            "VALUES (20, 'Quota', 4, '2026-01-01', 5, 0, 0, 'S')");
        const auto docs = SuspensionNotice::openDocuments(club(), 20, QDate(2026, 3, 5));
        QCOMPARE(docs.size(), 3);
        QCOMPARE(docs[0].days, 60);
        QCOMPARE(docs[0].running.toDouble(), -10.0);
        QCOMPARE(docs[1].days, 0);
        QCOMPARE(docs[1].running.toDouble(), 30.0);
        QCOMPARE(docs[2].days, -10);
        QCOMPARE(docs[2].running.toDouble(), 45.0);
        // Two notices one after the other each start from nothing.
        QCOMPARE(SuspensionNotice::openDocuments(club(), 20, QDate(2026, 3, 5)).first().running.toDouble(), -10.0);
        const SuspensionNoticeData d = SuspensionNotice::load(club(), 20, "I", 2026, 2026, QDate(2026, 3, 5));
        QCOMPARE(d.sexo, QStringLiteral("F"));
        QCOMPARE(d.email, QStringLiteral("x@y.pt"));
        QCOMPARE(d.percentage, 80);
        QCOMPARE(d.docs.size(), 3);
        QVERIFY(SuspensionNotice::mailBody(d).contains(QStringLiteral("INDEFERIDO")));
    }

    // The letters' running balance is the account lists' one: rounded to cents after each
    // document, so it adds up as the printed lines do (and equals a rounded recomputation).
    void openDocumentsRunInCents()
    {
        addMember(21);
        addRow(21, "S", 1, "SC");
        const double open[] = {10.006, 10.006, 10.006, -4.004};
        for (int n = 0; n < 4; ++n)
            run(QStringLiteral("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG) "
                               "VALUES (21, 'Quota', :N, :E, :V, :D, :D, :S, 'N')"),
                {{":N", n + 1}, {":E", QDate(2026, 1, 1)}, {":V", QDate(2026, 1, 10 + n)}, {":D", qAbs(open[n])}, {":S", open[n]}});
        const auto docs = SuspensionNotice::openDocuments(club(), 21, QDate(2026, 3, 5));
        QCOMPARE(docs.size(), 4);
        const char *const expected[] = {"10.01", "20.02", "30.03", "26.03"};
        Money4 recomputed;
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(docs[n].running.toString(4), QString::fromLatin1(expected[n]) + QStringLiteral("00"));
            recomputed = (recomputed + docs[n].svalapagar).rounded(2);
            QCOMPARE(docs[n].running.units(), recomputed.units());
        }
    }

    // ---- suspended members report ----

    void suspendedReportPeriods_data()
    {
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("y1");
        QTest::addColumn<int>("y2");
        QTest::addColumn<QString>("listed");
        // Members: 1 2025-2027, 2 2027-2028, 3 2026-2026, 4 2020-2022; 5 not suspended.
        QTest::newRow("current year 2026") << int(SuspendedFilter::Years::Current) << 0 << 0 << "1,3";
        QTest::newRow("in 2027") << int(SuspendedFilter::Years::InYear) << 2027 << 0 << "1,2";
        QTest::newRow("ending 2026 to 2027") << int(SuspendedFilter::Years::Between) << 2026 << 2027 << "1,3";
        QTest::newRow("all years") << int(SuspendedFilter::Years::All) << 0 << 0 << "1,2,3,4";
    }
    void suspendedReportPeriods()
    {
        QFETCH(int, years);
        QFETCH(int, y1);
        QFETCH(int, y2);
        QFETCH(QString, listed);
        const int periods[][2] = {{2025, 2027}, {2027, 2028}, {2026, 2026}, {2020, 2022}};
        for (int i = 0; i < 4; ++i) {
            addMember(i + 1);
            addRow(i + 1, "S", 1, "SP");
            run("UPDATE CLB_SOCIOSDET SET DATASIT = :A, SIT_DTLIMITE = :B WHERE CODIGO = :C",
                {{":A", QDate(periods[i][0], 1, 1)}, {":B", QDate(periods[i][1], 12, 31)}, {":C", i + 1}});
        }
        addMember(5);
        addRow(5, "S", 1, "SC");
        SuspendedFilter f;
        f.years = SuspendedFilter::Years(years);
        f.year1 = y1;
        f.year2 = y2;
        f.workingYear = 2026;
        QSqlQuery q = db::exec(club(), SuspendedReport::sql(f), SuspendedReport::params(f));
        QStringList got;
        while (q.next())
            got << q.value(0).toString();
        QCOMPARE(got.join(','), listed);
        int y = 0;
        QCOMPARE(SuspendedReport::checkYear(QStringLiteral("2O26"), &y), QStringLiteral("Insira um Ano Válido"));
        QCOMPARE(SuspendedReport::checkYear(QStringLiteral("1899"), &y), QStringLiteral("Insira um Ano Válido"));
        QCOMPARE(SuspendedReport::checkYear(QString(), &y), QStringLiteral("Insira o Ano"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_suspension_rules, TstSuspensionRules)
#include "tst_suspension_rules.moc"
