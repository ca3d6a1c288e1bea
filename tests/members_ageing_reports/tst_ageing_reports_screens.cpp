// The ageing, letter and value-movement screens offscreen and their print forms through the
// page model: what the user sees, what the previews hold, the messages of the range checks.
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "fixture.h"
#include "members/accounts/rules/ageing/ageing_map.h"
#include "members/accounts/rules/ageing/value_movements.h"
#include "members/accounts/screens/ageing/ageing_rebuild.h"
#include "members/accounts/screens/ageing/ageing_reports_common.h"
#include "members/accounts/screens/ageing/ageing_reports_print.h"
#include "members/accounts/screens/ageing/ageing_reports_screens.h"
#include "members/tables/screens/table_forms.h"
#include "platform/core/apart.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace agetest;

namespace {

const QString kQuota = QStringLiteral("Quota");
const QString kJoia = QStringLiteral("Joia");
const QString kPenalQuota = QStringLiteral("Penal. Quota");

void grant(const QString &chapter, const QString &program, const QString &flags = QStringLiteral("SSSSSSSSS"))
{
    test::grant(chapter, program, flags, QStringLiteral("ANA"));
}

// Leaves a field as the user does: types, then Enter moves on.
void typeAndLeave(QLineEdit *e, const QString &text)
{
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
}

} // namespace

class TestAgeingReportsScreens : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
    std::unique_ptr<test::ScriptedMessages> msgs;
    std::vector<rz::report::Document> previews;
    QTemporaryDir out;

    // Writes a print form to a PDF and its first page to a PNG (to look at).
    void keep(rz::report::Report &r, const QString &name)
    {
        const QString pdf = out.filePath(name + QStringLiteral("-") + test::backendName() + QStringLiteral(".pdf"));
        QVERIFY(r.exportPdf(pdf));
        if (qEnvironmentVariableIsSet("RZ_KEEP_PDF"))
            QFile::copy(pdf, QDir(qEnvironmentVariable("RZ_KEEP_PDF")).filePath(QFileInfo(pdf).fileName()));
    }

private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        msgs = std::make_unique<test::ScriptedMessages>();
        ageingPreviewAnswer = [this](rz::report::Report &r) { previews.push_back(r.layout()); };
    }
    void cleanupTestCase()
    {
        ageingPreviewAnswer = nullptr;
        msgs.reset();
        dbs.reset();
    }
    void init()
    {
        clearAll();
        db::exec(db::general(), QStringLiteral("DELETE FROM APLICACAODET"));
        db::exec(db::club(), QStringLiteral("DELETE FROM FACTURAOBS"));
        previews.clear();
        msgs->script.clear();
        rz::i18n::setLanguage(0);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::LinguaActiva = 0;
        session::setDataTrabalho(QDate(2024, 6, 15));
        rights::clearGrants();
    }

    // The rebuild of every member's ageing runs under a gauge with "Parar" and the event loop
    // turns while it works: pressed there, the run is rolled back, every row as it was, and the
    // screen says so; run again to its end, it writes the rows.
    void ageingRebuildStops()
    {
        grant(QStringLiteral("C/Correntes"), QStringLiteral("Actualizacao Saldos por Idades"));
        putStaleAccounts();
        const QStringList tables = {QStringLiteral("CLB_CLICOBMAS"), QStringLiteral("CLB_CLIVALCOB")};
        const QString before = test::tableSnapshot(tables);
        MemberAgeingRebuildScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(test::child<QPushButton>(&s, "BotBegin")->isEnabled());
        {
            test::GaugeUnderTest gauge;
            gauge.pressStopAtFirstTurn(QStringLiteral("TFACF1079"));
            QVERIFY(!s.start());
            QVERIFY(gauge.firedInRun);
            QVERIFY(gauge.pressed);
        }
        QCOMPARE(msgs->script.last(), QStringLiteral("Actualização interrompida: os saldos ficaram como estavam."));
        QCOMPARE(test::tableSnapshot(tables), before);
        test::GaugeUnderTest gauge;
        QVERIFY(s.start());
        QVERIFY(test::tableSnapshot(tables) != before);
        const ui::Batch::Step last = gauge.watch.last(QStringLiteral("TFACF1079"));
        QVERIFY(last.total > 0);
        QCOMPARE(last.done, last.total);
        QCOMPARE(val(QStringLiteral("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLB_CLIVALCOB "
                                     "WHERE CODIGO = 1")).toDouble(), 20.0);
    }

    // The map's year columns come from the working date, and so do its values: a due of
    // 31/12/2023 prints under 2023 on a working date in 2024.
    void ageingMapPrint()
    {
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putDocument(1, kQuota, 1, QDate(2023, 1, 1), 10.0, QDate(2023, 12, 31));
        putDocument(1, kQuota, 2, QDate(2019, 1, 1), 20.0, QDate(2020, 1, 1));
        putDocument(2, kJoia, 3, QDate(2024, 1, 1), 30.0, QDate(2024, 2, 1));
        putDocument(2, kPenalQuota, 4, QDate(2024, 1, 1), 5.0, QDate(2024, 2, 1));
        grant("C/Correntes", "Mapa de Saldos por Idades");
        MemberAgeingMapScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(s.printButton()->isVisible());
        QCOMPARE(s.members()->rowCount(), 2);
        s.print();
        // The read's gauge took the activation; the real preview, closing, gives it back.
        s.activateWindow();
        QApplication::processEvents();
        QCOMPARE(previews.size(), size_t(1));
        const auto &doc = previews[0];
        QVERIFY(doc.hasText(0, "MAPA DE SALDOS POR IDADES"));
        QVERIFY(doc.hasText(0, "Ano de 2024"));
        QVERIFY(doc.hasText(0, "Ordenação Numérica"));
        for (const char *y : {"2021", "2022", "2023", "2024"})
            QVERIFY2(doc.hasText(0, y), y);
        QVERIFY(!doc.hasText(0, "2025"));
        // Member 1: 10,00 under Y-1 (dues) and 20,00 under the older years; total 30,00.
        const QStringList t = doc.texts(0);
        const int at = t.indexOf("Ana Silva");
        QVERIFY(at > 0);
        QCOMPARE(t.mid(at + 1, 11), (QStringList{"0,00", "0,00", "0,00", "0,00", "20,00", "0,00", "0,00", "10,00", "0,00", "30,00", "0,00"}));
        QVERIFY(doc.hasText(0, "2 Sócios         Quantidades"));
        QVERIFY(doc.hasText(0, "65,00"));   // the grand total
        // Every total written as the screens write amounts, the penalties' too.
        const QStringList totals = t.mid(t.indexOf("TOTAIS") + 1, 11);
        QVERIFY(totals.contains("5,00"));
        for (const QString &v : totals)
            QVERIFY2(v.contains(',') && !v.contains('.'), qPrintable(totals.join('|')));
        const AgeingMap whole(1, 999999999, 2024, false);
        keep(*ageingMapReport(whole, whole.read(club()), false), "ageing-map");

        // The order by name, the range and the grant to print.
        test::child<QRadioButton>(&s, "RadAlfabetica")->click();
        QCOMPARE(s.members()->value(0, "NOMESOCIO").toString(), QStringLiteral("Ana Silva"));
        typeAndLeave(s.socio1(), "2");
        QCOMPARE(s.members()->rowCount(), 1);
        typeAndLeave(s.socio2(), "0");
        QCOMPARE(msgs->script.last(), QStringLiteral("Digite de [1...999999999]"));
    }

    // "Imprimir" reads on a worker the screen keeps while it is open (its connection stays between
    // runs); "Parar" gives the screen back with nothing shown and the next "Imprimir" prints the same
    // map, and closing the screen ends the worker and its connection.
    void ageingMapReaderEndsWithScreen()
    {
        putMember(1, "Ana Silva");
        putDocument(1, kQuota, 1, QDate(2023, 1, 1), 10.0, QDate(2023, 12, 31));
        grant("C/Correntes", "Mapa de Saldos por Idades");
        rz::waitLeftApart();   // the workers earlier cases let go have closed their connections
        const QStringList before = QSqlDatabase::connectionNames();
        MemberAgeingMapScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.print();
        QCOMPARE(previews.size(), size_t(1));
        const QStringList kept = QSqlDatabase::connectionNames();
        QCOMPARE(kept.size(), before.size() + 1);
        {
            test::GaugeUnderTest gauge;
            gauge.pressStopAtFirstTurn(s.objectName());
            s.print();
            QVERIFY(gauge.pressed);
            QCOMPARE(previews.size(), size_t(1));
            QVERIFY(!ui::Batch::running(s.objectName()));
        }
        s.print();
        QCOMPARE(previews.size(), size_t(2));
        QVERIFY(previews[1].hasText(0, "Ana Silva"));
        QCOMPARE(previews[1].texts(0), previews[0].texts(0));
        rz::waitLeftApart();   // the stopped run's worker, let go, has closed its connection
        QCOMPARE(QSqlDatabase::connectionNames().size(), kept.size());
        s.close();
        rz::waitLeftApart();
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    // The screen starts its worker and opens its connection as it opens, before any "Imprimir";
    // the server ending that idle session (PostgreSQL: a restart, an idle timeout, an
    // administrator) costs the next "Imprimir" nothing the user sees: the whole map, no message.
    // A screen closed as it opened leaves no worker nor connection behind.
    void ageingMapWorkerOpensWithScreen()
    {
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putDocument(1, kQuota, 1, QDate(2023, 1, 1), 10.0, QDate(2023, 12, 31));
        putDocument(2, kJoia, 2, QDate(2024, 1, 1), 30.0, QDate(2024, 2, 1));
        grant("C/Correntes", "Mapa de Saldos por Idades");
        rz::waitLeftApart();   // the workers earlier cases let go have closed their connections
        const QStringList before = QSqlDatabase::connectionNames();
        {
            MemberAgeingMapScreen s;
            s.show();
            QVERIFY(QTest::qWaitForWindowExposed(&s));
            QTRY_COMPARE(QSqlDatabase::connectionNames().size(), before.size() + 1);
            const QStringList opened = QSqlDatabase::connectionNames();
            // The server ends the worker's session once it has it, idle.
            int ended = 0;
            QTRY_VERIFY((ended += test::endOtherSessions(db::club())) > 0 || !dbs->isPostgres());
            QCOMPARE(ended, dbs->isPostgres() ? 1 : 0);
            s.print();
            QCOMPARE(msgs->script.last(), QString());
            QCOMPARE(previews.size(), size_t(1));
            QVERIFY(previews[0].hasText(0, "Ana Silva"));
            QVERIFY(previews[0].hasText(0, "Rui Costa"));
            QVERIFY(previews[0].hasText(0, "40,00"));
            QCOMPARE(QSqlDatabase::connectionNames(), opened);
            s.close();
        }
        rz::waitLeftApart();
        QCOMPARE(QSqlDatabase::connectionNames(), before);
        for (int i = 0; i < 3; ++i) {
            MemberAgeingMapScreen s;
            s.show();
            QApplication::processEvents();
            s.close();
        }
        rz::waitLeftApart();
        QCOMPARE(QSqlDatabase::connectionNames(), before);
    }

    void ageingMapWithoutPrintGrant()
    {
        grant("C/Correntes", "Mapa de Saldos por Idades", "SSSSSNSSS");
        MemberAgeingMapScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY(!s.printButton()->isVisible());
    }

    // The member chart of the ageing analysis is narrow: its eight captions are still written
    // whole (upright when they do not fit side by side), never cut to "...".
    void narrowChartWritesCaptionsWhole()
    {
        QChartView view;
        view.setMinimumSize(260, 170);
        view.resize(260, 170);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        fillAgeingChart(&view, ageingChartCaptions(), {10, 0, 5, 0, 0, 0, 120, 7}, {}, memberAgeingColours());
        view.grab();
        QStringList texts;
        for (QGraphicsItem *i : view.scene()->items())
            if (auto *t = qgraphicsitem_cast<QGraphicsTextItem *>(i); t && t->isVisible())
                texts << t->toPlainText();
        for (const QString &c : ageingChartCaptions())
            QVERIFY2(texts.contains(c), qPrintable(texts.join('|')));
        for (const QString &t : texts)
            QVERIFY2(!t.endsWith(QStringLiteral("...")) && !t.endsWith(QChar(0x2026)), qPrintable(texts.join('|')));
    }

    // The value movements map: one page whose cells are the computed figures.
    void valueMovementsPrint()
    {
        putDocument(1, kQuota, 1, QDate(2023, 2, 1), 10.0, {}, 0);
        putLine(1, kQuota, 1, 1, QDate(2023, 3, 1), 3.0);
        putLine(1, kQuota, 1, 2, QDate(2023, 12, 31), 2.0);
        putLine(1, kQuota, 1, 3, QDate(2024, 1, 10), 5.0);
        grant("Relatorios", "Movimentos com Socios");
        ValueMovementsScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.ano()->text(), QStringLiteral("2024"));
        s.ano()->clear();
        s.print();
        QCOMPARE(msgs->script.last(), QStringLiteral("Insira o Ano !!"));
        QVERIFY(previews.empty());
        s.ano()->setText("2024");
        // "Parar" on the gauge of the reads gives the screen back with nothing shown and no message.
        {
            test::GaugeUnderTest gauge;
            gauge.pressStopAtFirstTurn(s.objectName());
            const int shown = int(msgs->script.shown.size());
            s.print();
            QVERIFY(gauge.pressed);
            QVERIFY(previews.empty());
            QCOMPARE(int(msgs->script.shown.size()), shown);
            QVERIFY(!ui::Batch::running(s.objectName()));
        }
        s.print();
        QCOMPARE(previews.size(), size_t(1));
        const auto &doc = previews[0];
        QCOMPARE(doc.pageCount(), 1);
        QVERIFY(doc.hasText(0, "MAPA DE MOVIMENTAÇÃO COM SÓCIOS NO ANO 2024"));
        const QStringList t = doc.texts(0);
        // Block QUOTAS, row "Ano de 2023": opening 1 / 5,00, nothing launched, collected 1 / 5,00,
        // nothing cancelled, closing 0 / 0,00.
        const int quotas = t.indexOf("QUOTAS");
        const int row = t.indexOf("Ano de 2023", quotas);
        QVERIFY(row > quotas);
        QCOMPARE(t.mid(row + 1, 8), (QStringList{"1", "5,00", "1", "5,00", "0", "0,00", "0", "0,00"}));
        QVERIFY(doc.hasText(0, "  --- "));
        keep(*valueMovementsReport(computeValueMovements(db::club(), 2024, QDate(2024, 6, 15))), "value-movements");
    }

    // Dues letters: the list and both print forms take the same members; the letter carries the
    // Portuguese date form, the year's dues value and the fee table's penalty.
    void duesLetters()
    {
        session::setDataTrabalho(QDate(2010, 1, 9));
        putPostalCode("1000-001", "Lisboa");
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putMember(3, "Eva Lopes", "5555-555");   // postal code unknown
        putSchedule(1, "2010", 1, 75.0);
        putSchedule(1, "2010", 2, 75.0);
        putDocument(1, kQuota, 1, QDate(2010, 1, 2), 75.0, QDate(2010, 3, 31));
        putDocument(1, kQuota, 2, QDate(2009, 1, 2), 60.0, QDate(2009, 3, 31));
        putDocument(2, kQuota, 3, QDate(2009, 1, 2), 60.0, QDate(2009, 3, 31));   // no processed row of 2010
        putSchedule(3, "2010", 1, 75.0);
        putDocument(3, kQuota, 4, QDate(2010, 1, 2), 75.0);
        putPenaltyRule(false, 7.5, 0, "PER_MENSAL");    // dues: a value each month
        putPenaltyRule(true, 0, 10, "PER_TRIMESTRAL");  // joining fee: a percentage each quarter
        db::exec(db::club(), QStringLiteral("INSERT INTO FACTURAOBS (CODIGO, LOGODES1, LOGOB01) VALUES (1, 'Clube Desportivo', 'S')"));
        QTemporaryDir cfg;
        const QString ini = cfg.filePath("velmorad.ini");
        {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[Club]\nNome=Clube Desportivo de Teste\nLocalCarta=Lisboa\nNib=0001 0002\nEmail=geral@clube.pt\n");
        }
        qputenv("VELMORAD_SETTINGS", ini.toUtf8());
        grant("C/Correntes", "Notificacao, Lançamento Quotas");
        DuesNotificationScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.socio1()->text(), QStringLiteral("1"));
        QCOMPARE(s.socio2()->text(), QStringLiteral("999999"));
        QCOMPARE(s.members()->rowCount(), 1);
        QCOMPARE(s.members()->value(0, "VALOR").toDouble(), 135.0);
        s.print();
        qunsetenv("VELMORAD_SETTINGS");
        QCOMPARE(previews.size(), size_t(2));
        const auto &letters = previews[0];
        const auto &statements = previews[1];
        QCOMPARE(letters.pageCount(), 1);
        QCOMPARE(statements.pageCount(), 1);
        QVERIFY(letters.hasText(0, "Lisboa, 9 Janeiro 2010"));
        QVERIFY(letters.hasText(0, "ASSUNTO : Processamento da quota anual de 2010"));
        QVERIFY(letters.hasText(0, "ano de 2010 no valor de 75,00€, encontrando-se em pagamento durante o primeiro"));
        QVERIFY(letters.hasText(0, "penalização no montante de 7,50€ por cada mês de atraso no pagamento."));
        QVERIFY(letters.hasText(0, "Clube Desportivo"));   // the letterhead
        QVERIFY(letters.hasText(0, "SÓCIO Nº 1"));
        QVERIFY(letters.hasText(0, "NIB: 0001 0002"));
        QVERIFY(statements.hasText(0, "SÓCIO Nº 1"));
        QVERIFY(statements.hasText(0, "Quotas - 7,50€ por cada mês de atraso"));
        QVERIFY(statements.hasText(0, "Jóias - 10% do valor em dívida por cada trimestre de atraso"));
        QVERIFY(!statements.hasText(0, "atraso desde", true));
        QVERIFY(statements.hasText(0, "135,00"));
        QVERIFY(statements.hasText(0, "A Direcção do Clube Desportivo de Teste"));
        QVERIFY(!letters.hasText(0, "SÓCIO Nº 2"));

        // Range checks: the message, and the bound as typed.
        typeAndLeave(s.socio1(), "0");
        QCOMPARE(msgs->script.last(), QStringLiteral("Nº Inválido, Digite de (1...999999)"));
        typeAndLeave(s.socio1(), "5");
        typeAndLeave(s.socio2(), "4");
        QCOMPARE(msgs->script.last(), QStringLiteral("Limite de Sócios Inválido ..."));
        QCOMPARE(s.socio2()->text(), QStringLiteral("4"));
        typeAndLeave(s.socio2(), "1000000");
        QCOMPARE(msgs->script.last(), QStringLiteral("Nº Inválido, Digite de (1...999999)"));

        LetterContext ctx{ClubParticulars{}, readLetterPenalties(db::club()), QDate(2010, 1, 9)};
        keep(*duesLettersReport(duesLetterMembers(1, 999999, "2010"), ctx), "dues-letter");
        keep(*duesStatementsReport(duesLetterMembers(1, 999999, "2010"), ctx), "dues-statement");
    }

    // Collection letters: the overdue documents in the short date form, the letter's own date
    // form, one second page per letter, the address again on a further page.
    void collectionLetters()
    {
        session::setDataTrabalho(QDate(2010, 1, 9));
        putPostalCode("1000-001", "Lisboa");
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putMember(3, "Eva Lopes");
        putDocument(1, kQuota, 1, QDate(2009, 1, 2), 60.0, QDate(2009, 3, 31));
        putDocument(1, kQuota, 2, QDate(2010, 1, 2), 75.0, QDate(2010, 3, 31));   // not yet due
        for (int i = 0; i < 45; ++i)
            putDocument(2, kQuota, 100 + i, QDate(2008, 1, 1), 10.0, QDate(2008, 1, 31).addDays(i));
        putDocument(3, kQuota, 3, QDate(2010, 1, 2), 75.0, QDate(2010, 1, 9));     // due today
        putPenaltyRule(false, 0, 2.5, "PER_MENSAL");                 // dues: a percentage each month
        putPenaltyRule(true, 50.0, 0, "PER_OUTRA", 60);               // joining fee: a value once, after 60 days
        db::exec(db::club(), QStringLiteral("INSERT INTO FACTURAOBS (CODIGO) VALUES (1)"));
        grant("C/Correntes", "Cartas de Cobranca");
        MemberCollectionLettersScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.members()->rowCount(), 2);
        s.print();
        QCOMPARE(previews.size(), size_t(2));
        LetterContext ctx{ClubParticulars{}, readLetterPenalties(db::club()), QDate(2010, 1, 9)};
        keep(*collectionLettersReport(collectionLetterMembers(1, 999999, QDate(2010, 1, 9)), ctx), "collection-letter");
        keep(*collectionSecondPagesReport(collectionLetterMembers(1, 999999, QDate(2010, 1, 9)), ctx), "collection-second");
        const auto &first = previews[0];
        const auto &second = previews[1];
        QVERIFY(first.hasText(0, ", 9 de  Janeiro de 2010"));
        QVERIFY(first.hasText(0, "31 Mar 2009"));
        QVERIFY(!first.hasText(0, "31 Mar 2010"));
        QVERIFY(first.hasText(0, "60,00"));
        QVERIFY(first.hasText(0, "ASSUNTO: Valores por liquidar"));
        QCOMPARE(first.pagesWith("SÓCIO Nº 1"), QVector<int>{0});
        const QVector<int> member2 = first.pagesWith("SÓCIO Nº 2");
        QVERIFY(member2.size() >= 2);   // address and headings again on the next page
        QVERIFY(first.hasText(member2.last(), "Data de Vencimento"));
        QVERIFY(first.hasText(first.pageCount() - 1, "450,00"));
        QCOMPARE(second.pageCount(), 2);
        QVERIFY(first.hasText(0, "Quotas - 2,5% do valor em dívida por cada mês de atraso"));
        QVERIFY(first.hasText(0, "Jóias - 50,00€ por atraso superior a 60 dias"));
        QVERIFY(first.pagesWith("atraso desde", true).isEmpty());
        QVERIFY(second.hasText(1, "O pagamento após o vencimento implica uma penalização:"));
        QVERIFY(second.hasText(1, "- referente às quotas, de 2,5% do valor em dívida por cada mês de atraso;"));
        QVERIFY(second.hasText(1, "- referente à jóia, de 50,00€ por atraso superior a 60 dias."));
        QVERIFY(first.pagesWith("SÓCIO Nº 3").isEmpty());

        // Fee tables that charge no penalty: the letters state none.
        putPenaltyRule(false, 0, 0, "PER_MENSAL");
        run(QStringLiteral("DELETE FROM CLB_JOIAS"));
        previews.clear();
        s.print();
        QCOMPARE(previews.size(), size_t(2));
        QVERIFY(previews[0].pagesWith("Nota :").isEmpty());
        QVERIFY(previews[0].pagesWith("Quotas - ", true).isEmpty());
        QVERIFY(previews[1].pagesWith("penalização", true).isEmpty());

    }

    // Without the document-header texts the letters are not printed, and the user is told.
    void lettersWithoutHeaderTexts()
    {
        putPostalCode("1000-001", "Lisboa");
        putMember(1, "Ana Silva");
        putDocument(1, kQuota, 1, QDate(2024, 1, 2), 60.0, QDate(2024, 3, 31));
        grant("C/Correntes", "Cartas de Cobranca");
        MemberCollectionLettersScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        s.print();
        QVERIFY(previews.empty());
        QCOMPARE(msgs->script.shown.size(), 1);
    }

    // The analysis: counts and totals, a bucket's members, the account of the first one with
    // its running balance; nothing is written back to the documents.
    void analysisFlow()
    {
        putMember(1, "Ana Silva");
        putMember(2, "Rui Costa");
        putAgeing(1, {0, 10.0, 0, 0, 0, 0, 0, 5.0});
        putAgeing(2, {0, 25.0, 0, 0, 0, 0, 0, 0});
        putDocument(2, kQuota, 1, QDate(2024, 1, 1), 10.0, QDate(2024, 5, 31));
        putDocument(2, kQuota, 2, QDate(2024, 1, 1), 15.0, QDate(2024, 6, 1));
        grant("C/Correntes", "Analise de Saldos por Idades");
        MemberAgeingAnalysisScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const auto bucketButton = [&s](int i) { return test::child<QPushButton>(&s, qPrintable(QStringLiteral("BotBucket%1").arg(i + 1))); };
        auto *totalsChart = test::child<QChartView>(&s, "Chart1");
        QVERIFY(test::child<QPushButton>(&s, "BotBegin")->isVisible());
        QVERIFY(!test::child<QWidget>(&s, "NB")->isVisible());
        for (int i = 0; i < 8; ++i)
            QVERIFY(!bucketButton(i)->isEnabled());
        s.consult();
        QCOMPARE(s.nome()->text(), QStringLiteral("Todos os Sócios"));
        QCOMPARE(test::child<QLabel>(&s, "LabelCount2")->text(), QStringLiteral("2"));
        QCOMPARE(test::child<QLabel>(&s, "LabelSum2")->text(), QStringLiteral("35,00"));
        QCOMPARE(test::child<QLabel>(&s, "LabelTotal")->text(), QStringLiteral("35,00"));
        QCOMPARE(test::child<QLabel>(&s, "LabelRespTotal")->text(), QStringLiteral("40,00"));
        QVERIFY(bucketButton(1)->isEnabled());
        QVERIFY(bucketButton(7)->isEnabled());
        QVERIFY(!bucketButton(0)->isEnabled());
        QVERIFY(totalsChart->isVisible());
        // The charts' texts whole: every caption drawn, none cut to "...".
        const auto captionsFit = [](QChartView *v) {
            v->grab();
            QStringList texts;
            for (QGraphicsItem *i : v->scene()->items())
                if (auto *t = qgraphicsitem_cast<QGraphicsTextItem *>(i); t && t->isVisible())
                    texts << t->toPlainText();
            for (const QString &c : ageingChartCaptions())
                QVERIFY2(texts.contains(c), qPrintable(texts.join('|')));
            for (const QString &t : texts)
                QVERIFY2(!t.endsWith(QStringLiteral("...")) && !t.endsWith(QChar(0x2026)), qPrintable(texts.join('|')));
        };
        captionsFit(totalsChart);
        s.grab().save(QStringLiteral(RZ_BUILD_DIR "/ageing_analysis_%1.png").arg(test::backendName()));

        s.chooseBucket(1);
        s.grab().save(QStringLiteral(RZ_BUILD_DIR "/ageing_analysis_member_%1.png").arg(test::backendName()));
        QVERIFY(test::child<QWidget>(&s, "NB")->isVisible());
        QCOMPARE(s.list()->rowCount(), 2);
        QCOMPARE(s.list()->value(0, "CODIGO").toInt(), 2);   // 25,00 before 15,00
        QCOMPARE(s.findChild<QLabel *>(QStringLiteral("Label_Conta"))->text(), QStringLiteral("C/Corrente - Rui Costa"));
        QStandardItemModel *docs = s.documents();
        QCOMPARE(docs->rowCount(), 2);
        QCOMPARE(docs->item(0, 4)->text(), QStringLiteral("15"));      // days
        QCOMPARE(docs->item(1, 7)->text(), QStringLiteral("25,00"));   // running balance
        QCOMPARE(test::child<QLabel>(&s, "Label_Socio8")->text(), QStringLiteral("25,00"));
        QCOMPARE(val("SELECT SUM(SALDO) FROM CLB_CLICOBMAS").toDouble(), 0.0);

        // The next member of the list: no account to show.
        auto *listGrid = test::child<QTableView>(&s, "DBGrid7");
        listGrid->setCurrentIndex(listGrid->model()->index(1, 0));
        QCOMPARE(docs->rowCount(), 0);
        QCOMPARE(msgs->script.last(), QStringLiteral("Sócio não tem C/Corrente ..."));

        // One member typed: every figure restricted to him; an unknown one is reported.
        typeAndLeave(s.socio(), "1");
        s.consult();
        QCOMPARE(test::child<QLabel>(&s, "LabelCount2")->text(), QStringLiteral("1"));
        QCOMPARE(test::child<QLabel>(&s, "LabelRespTotal")->text(), QStringLiteral("15,00"));
        const int beeps = msgs->script.beeps;
        typeAndLeave(s.socio(), "77");
        QCOMPARE(s.nome()->text(), QStringLiteral("Sócio Inexistente"));
        QVERIFY(msgs->script.beeps > beeps);
    }

    // A user whose language is English sees the screen's texts in English.
    void englishCaptions()
    {
        rz::i18n::setLanguage(1);
        ValueMovementsScreen s;
        QVERIFY(s.windowTitle() != QStringLiteral("Movimentação de Valores com Sócios"));
        rz::i18n::setLanguage(0);
    }
};

RZ_TEST_MAIN(tst_ageing_reports_screens, TestAgeingReportsScreens)
#include "tst_ageing_reports_screens.moc"
