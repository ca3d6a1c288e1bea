// The customer and supplier consultations offscreen: a customer chosen, its panel equal to its
// ageing row, the documents listed with their balances, the article lines and the picture of the
// current sales document, a look at the screen; the supplier screen refusing to open without its
// parameters, and its flow with history ticked.
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QtCharts/QLineSeries>

#include "commercial/tables/rules/articles.h"
#include "common/accounts/screens/ageing_panel.h"
#include "common/tables/screens/reference_table_forms.h"
#include "platform/core/dataset.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/screens/reports/account_consultation.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {

// Due dates, the working date and the consulted range are all offsets from this date, so day
// counts such as the 45 of customerFlow hold whatever the clock says.
const QDate kToday(2026, 12, 14);

using rz::test::run;
using rz::test::val;

// Gives access alone ('S' for ACEDER, 'N' for the other four) to the consultation program under
// one chapter. The application 'RUDEZO' and user 'ANA' must stay equal to session::CodAplicacao
// and session::UtilActual set in initTestCase. The row goes to the general database, not to the
// club's as the rest of the fixture does.
void grant(const QString &chapter)
{
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPRIMIR) "
                            "VALUES ('RUDEZO', :C, 'Consulta C/Correntes', 'ANA', 'S', 'N', 'N', 'N', 'N')"),
             {{":C", chapter}});
    rights::clearGrants();
}

// Shows a screen and hands its ownership to the caller, so it is destroyed at the end of the
// caller's scope. Only for screens expected to stay open: one that is never exposed ends the whole
// run.
template <class S>
std::unique_ptr<S> open()
{
    auto s = std::make_unique<S>();
    s->show();
    // QVERIFY returns without a value, so it cannot be used in a function that returns a pointer;
    // hence qFatal.
    if (!QTest::qWaitForWindowExposed(s.get()))
        qFatal("screen not exposed");
    QCoreApplication::processEvents();
    return s;
}

// The party's number and name as the screen shows them (a customer's or a supplier's).
QLineEdit *partyNumber(AccountConsultation &s)
{
    // Tries the customer's field first, then the supplier's, so the helpers below serve both
    // screens. Null if the screen has neither.
    auto *e = s.findChild<QLineEdit *>(QStringLiteral("Edit_CliNro"));
    return e ? e : s.findChild<QLineEdit *>(QStringLiteral("Edit_FrnNro"));
}
QString partyName(AccountConsultation &s)
{
    return s.findChild<QLabel *>(QStringLiteral("Label_Nome"))->text();
}

// Chooses a party that must be accepted. Setting the text from code does not emit editingFinished,
// so the check that typing and leaving the field would bring is called explicitly. For a number
// that must be refused, call checkField directly, as customerFlow does with 99.
void choose(AccountConsultation &s, int party)
{
    partyNumber(s)->setText(QString::number(party));
    QVERIFY(s.checkField(partyNumber(s)));
}

} // namespace

// Both flows work on the databases filled once by initTestCase. Nothing is deleted between them,
// so rows added by one flow are still there for the next.
class TstAccountConsultationScreen : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::CodAplicacao = QStringLiteral("RUDEZO");
        session::setDataTrabalho(kToday);
        grant(QStringLiteral("RerAre C/C - Clientes"));
        grant(QStringLiteral("RerAre C/C - Fornecedores"));
        // The signs are mirrored by side: type 1 is a debit for customers and a credit for
        // suppliers, and type 2 the reverse. The documents of both flows repeat these codes and
        // signs.
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTSIGLA, DEBCRE) VALUES (1, 'FT', 'D'), (2, 'NC', 'C')");
        run("INSERT INTO FCDOCPARAM (CODIGO, CNTSIGLA, DEBCRE) VALUES (1, 'FF', 'C'), (2, 'ND', 'D')");
        run("INSERT INTO CNDPGT (CODIGO, DESCRI) VALUES (1, 'Pronto')");
        // Customer 2 gets no documents in any test; he serves the cases without an ageing row and
        // without results.
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (1, 'Loja Azul', 'AZUL', 1), (2, 'Sem Conta', 'SC', 1)");
        run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (5, 'Armazém Norte', 'NORTE', 1)");
        // No PARGER row is added here: supplierFlow first needs it absent to see its screen close.
        run("INSERT INTO GTSPARGER (ANO, DESCFACTURA, DESCNCREDITO) VALUES ('2026', 1, 2)");
    }

    void customerFlow()
    {
        test::ScriptedMessages msgs;
        // Gives FT 100 due 45 days ago, NC 200 due 25 days ago and FT 300 due 5 days ago. Only the
        // second is a credit.
        for (int i = 1; i <= 3; ++i)
            run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CNTSIGLA, DATEMI, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
                "VALUES (1, :T, 1, :N, :S, :E, :V, 1, :A, :A, 'N', :D)",
                {{":T", i == 2 ? 2 : 1}, {":N", i}, {":S", i == 2 ? "NC" : "FT"}, {":E", kToday.addDays(-70 + i)},
                 {":V", kToday.addDays(-65 + 20 * i)}, {":A", 100.0 * i}, {":D", i == 2 ? "C" : "D"}});
        // VALDESC stays NULL and counts as 0, so the rebuild below leaves document 3 open for 300
        // - 25 = 275.
        run("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, RECIBONRO, VALPAG) VALUES (1, 1, 1, 3, 1, 44, 25)");
        run("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, ARTIGO, DESIGNACAO, QUANTID, PRECOVENDA, VAL_VENDA) VALUES "
            "('1', 1, 3, 1, '../A/1', 'Taça', 3, 100, 300)");
        // Must follow the documents and the line, and precede the two changes below. It leaves
        // customer 1 with DEB3060 = 100 and DEB30 = 275 - 200 = 75.
        rebuildSide(db::club(), Side::Customer, kToday);
        // No receipt backs these 55, so another rebuild would put PREDAT back to 0.
        run("UPDATE CLIVALCOB SET PREDAT = 55 WHERE CODIGO = 1");
        // The rebuild writes a row of zeros for a customer on file without documents; it is
        // removed to test the panel with no row at all.
        run("DELETE FROM CLIVALCOB WHERE CODIGO = 2");
        // The article's picture, under its safe name inside the pictures folder.
        session::PathFotosArtigos = QStringLiteral("Fotos");
        session::ExtFotoArtigos = QStringLiteral(".png");
        // QImage::save does not create folders, so the folder has to exist first.
        QDir().mkpath(commercial::pictureFolder());
        // One plain colour, so the centre pixel checked later is red at whatever size the picture
        // is shown.
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(articlePicturePath(QStringLiteral("../A/1"))));

        auto s = open<CustomerConsultationScreen>();
        QVERIFY(s->beginButton()->isVisible());
        QVERIFY(!s->findChild<QPushButton *>(QStringLiteral("BotNewCliente"))->isEnabled());
        QCOMPARE(s->panel()->title(), QStringLiteral("Idade dos Saldos"));

        // No ageing row: every amount zero, chart hidden, no mark.
        choose(*s, 2);
        QCOMPARE(partyName(*s), QStringLiteral("Sem Conta"));
        // Eight amounts: the seven buckets and the total.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(s->panel()->amountText(i), formatValor(0));
        QVERIFY(!s->panel()->chartShown());
        QVERIFY(s->findChild<QLabel *>(QStringLiteral("Label_Atraso"))->text().isEmpty());

        partyNumber(*s)->setText(QStringLiteral("99"));
        QVERIFY(!s->checkField(partyNumber(*s)));
        QVERIFY(msgs.script.shown.last().text.contains(QStringLiteral("Cliente Inexistente ...")));

        choose(*s, 1);
        const PartyAgeingRow row = ageingRow(db::club(), Side::Customer, 1);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(s->panel()->amountText(i), formatValor(row.buckets[i].toDouble()));
        QCOMPARE(s->panel()->amountText(7), formatValor(row.total().toDouble()));
        // The chart also has eight points, but index 7 differs: the post-dated cheques here, the
        // total among the panel's amounts.
        QLineSeries *series = s->panel()->chartSeries();
        QCOMPARE(series->count(), 8);
        QCOMPARE(series->at(7).y(), 55.0);   // post-dated cheques: the last point only
        QCOMPARE(series->pen().color(), QColor(255, 255, 0));
        QCOMPARE(series->pen().width(), 4);
        // Each point marked with its value in whole units.
        const QStringList marks = s->panel()->valueMarks();
        QCOMPARE(marks.size(), 8);
        QCOMPARE(marks.last(), QStringLiteral("55"));
        for (int i = 0; i < 7; ++i)
            QCOMPARE(marks[i], formatValor(row.buckets[i].toDouble(), 0));
        QCOMPARE(s->findChild<QLabel *>(QStringLiteral("Label_Atraso"))->text(), QStringLiteral("C/Corrente em Atraso"));

        // "Procura Alfabética" (Ctrl+Insert) writes the chosen code and checks it at once; a
        // cancelled search leaves the field as it was.
        {
            QString asked;
            int answer = 2;
            // Answers in place of the search window and keeps the SQL it was asked with. An answer
            // of 0 plays the cancelled search.
            rz::tables::refLookupAnswer = [&](const QString &sql) -> std::optional<QVariantMap> {
                asked = sql;
                if (answer == 0)
                    return std::nullopt;
                return QVariantMap{{QStringLiteral("CODIGO"), answer}};
            };
            partyNumber(*s)->setFocus();
            QCoreApplication::processEvents();   // what the screen left for later runs first
            QTest::keyClick(partyNumber(*s), Qt::Key_Insert, Qt::ControlModifier);
            QVERIFY(asked.contains(QStringLiteral("ORDER BY NOME")));
            QCOMPARE(partyNumber(*s)->text(), QStringLiteral("2"));
            QCOMPARE(partyName(*s), QStringLiteral("Sem Conta"));
            answer = 0;
            // Insert alone searches by code, where Ctrl+Insert searched by name. The cancelled
            // search must leave the 2 written by the first one.
            QTest::keyClick(partyNumber(*s), Qt::Key_Insert);
            QVERIFY(asked.contains(QStringLiteral("ORDER BY CODIGO")));
            QCOMPARE(partyNumber(*s)->text(), QStringLiteral("2"));
            // The lambda refers to `asked` and `answer`, which end with this block, so it must not
            // outlive them.
            rz::tables::refLookupAnswer = nullptr;
            // The search left customer 2 chosen; the consultation below needs customer 1.
            choose(*s, 1);
        }

        // Dates the wrong way round.
        s->firstDate()->setText(formatData(kToday));
        s->lastDate()->setText(formatData(kToday.addDays(-1)));
        // Refused dates leave the customer's field enabled; only a consultation that goes through
        // locks it.
        s->consult();
        QVERIFY(msgs.script.shown.last().text.contains(QStringLiteral("Erro na introdução de Datas ...")));
        QVERIFY(partyNumber(*s)->isEnabled());

        // A year on either side takes in all three documents, by issue date as well as by due
        // date.
        s->firstDate()->setText(formatData(kToday.addDays(-365)));
        s->lastDate()->setText(formatData(kToday.addDays(365)));
        QTest::mouseClick(s->beginButton(), Qt::LeftButton);
        QCOMPARE(s->documents()->rowCount(), 3);
        QCOMPARE(s->documentsGrid()->model()->rowCount(), 3);
        // SALDO_N accumulates down the rows: 100, then 100 - 200 = -100, then -100 + 275 = 175.
        QCOMPARE(s->documents()->value(1, QStringLiteral("SALDO_N")).toDouble(), -100.0);
        QCOMPARE(s->documents()->value(2, QStringLiteral("SALDO_N")).toDouble(), 175.0);   // 300 less the 25 paid
        QCOMPARE(s->documents()->value(0, QStringLiteral("NRDIAS")).toDouble(), 45.0);
        QCOMPARE(s->documentsGrid()->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Saldo C/C"));
        // The last document becomes current, so the settlement line, the article and the picture
        // checked below are those of document 3.
        QCOMPARE(s->documents()->current(), 2);
        QVERIFY(!partyNumber(*s)->isEnabled());
        QVERIFY(s->findChild<QPushButton *>(QStringLiteral("BotNewCliente"))->isEnabled());
        QVERIFY(!s->beginButton()->isEnabled());
        QCOMPARE(s->lines()->rowCount(), 1);
        QCOMPARE(s->lines()->value(0, QStringLiteral("RECIBONRO")).toInt(), 44);
        QCOMPARE(s->articles()->rowCount(), 1);
        QVERIFY(!s->picture()->pixmap().isNull());
        QCOMPARE(s->picture()->pixmap().toImage().pixelColor(s->picture()->pixmap().width() / 2, s->picture()->pixmap().height() / 2),
                 QColor(Qt::red));

        // The credit note (sales type "3") has no article lines of its own: the invoice's go.
        s->documents()->setCurrent(1);
        QCOMPARE(s->articles()->rowCount(), 0);

        // The screen as the user sees it.
        QCoreApplication::processEvents();
        const QImage shot = s->grab().toImage();
        // The backend is part of the name, so runs on different backends do not overwrite each
        // other's picture.
        const QString png = QDir::temp().filePath(QStringLiteral("tgtsf031-%1.png").arg(QString::fromLatin1(qgetenv("RZ_TEST_BACKEND"))));
        QVERIFY(shot.save(png));
        QVERIFY(shot.width() > 600 && shot.height() > 400);

        s->findChild<QPushButton *>(QStringLiteral("BotNewCliente"))->click();
        // A party of 0 means none is chosen.
        QCOMPARE(s->party(), 0);
        QVERIFY(!s->documents()->isOpen());
        QVERIFY(partyNumber(*s)->isEnabled());
        QVERIFY(partyNumber(*s)->text().isEmpty());
        QVERIFY(!s->panel()->chartShown());

        // Nothing in range: back to the choice of a customer, without a message.
        const int shown = msgs.script.shown.size();
        // The message count was taken just before, so any message from the choice or the
        // consultation would show in the last check.
        choose(*s, 2);
        s->consult();
        QCOMPARE(s->party(), 0);
        QVERIFY(partyNumber(*s)->isEnabled());
        QCOMPARE(msgs.script.shown.size(), shown);
    }

    void supplierFlow()
    {
        test::ScriptedMessages msgs;
        // Without the commercial parameters of the year the screen closes.
        run("INSERT INTO GTSFRNPARGER (ANO) VALUES ('2026')");
        {
            // Not through open(), which would abort the run if the window closed before being
            // exposed.
            auto s = std::make_unique<SupplierConsultationScreen>();
            s->show();
            // Keeps processing events until the screen is hidden, since it may close only after
            // show() has returned.
            QTRY_VERIFY(!s->isVisible());
            QVERIFY(msgs.script.shown.last().text.contains(QStringLiteral("Parâmetros Gerais Comercial Inexistentes ...")));
        }
        run("INSERT INTO PARGER (ANO) VALUES ('2026')");
        // An invoice of 80 due ten days ago, a debit note of 20 not yet due and a settled invoice
        // of 50 stored with nothing open.
        run("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, CNTSIGLA, DATVENC, CNDPGT, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
            "VALUES (5, 1, 1, :E, 'FF', :E, 1, 80, 80, 'N', 'C'), (5, 2, 2, :E, 'ND', :V, 1, 20, 20, 'N', 'D'), "
            "(5, 1, 3, :E, 'FF', :V, 1, 50, 0, 'S', 'C')",
            {{":E", kToday.addDays(-10)}, {":V", kToday.addDays(5)}});
        // The settled invoice has no lines, so its open amount goes from the stored 0 to its full
        // 50, while TOTPAG stays 'S' and keeps it out of the ageing row.
        rebuildSide(db::club(), Side::Supplier, kToday);
        auto s = open<SupplierConsultationScreen>();
        QVERIFY(s->isVisible());
        choose(*s, 5);
        QCOMPARE(partyName(*s), QStringLiteral("Armazém Norte"));
        // Empty although the invoice of 80 is ten days past due, unlike the customer's mark in
        // customerFlow.
        QVERIFY(s->findChild<QLabel *>(QStringLiteral("Label_Atraso"))->text().isEmpty());
        auto *total = s->panel()->findChild<QLabel *>(QStringLiteral("LabelFrn_RespTotal"));
        QVERIFY(total);
        // 80 - 20 = 60, without the settled 50.
        QCOMPARE(total->text(), formatValor(60));
        s->consult();
        QCOMPARE(s->documents()->rowCount(), 2);
        QCOMPARE(s->documents()->value(1, QStringLiteral("SALDO_N")).toDouble(), 60.0);
        // Ticking history consults again with the settled documents.
        QVERIFY(s->historyBox()->isEnabled());
        QTest::mouseClick(s->historyBox(), Qt::LeftButton);
        QCOMPARE(s->documents()->rowCount(), 3);
        // The settled invoice's open amount (recomputed by the ageing rebuild) comes before the debit note.
        QCOMPARE(val("SELECT SALDO_N FROM FRNCOBMAS WHERE DOCNRO = 2").toDouble(), 110.0);
    }
};

// Widgets need a QApplication, so a main without a GUI would not do here.
RZ_TEST_MAIN(tst_account_consultation_screen, TstAccountConsultationScreen)
#include "tst_account_consultation_screen.moc"
