// Collection letters: the ranges of days overdue, the totals of a letter (documents not yet due,
// credit against debit), the date line, the stamps written only once printed, a second run of
// the same letter number showing only its own documents, a deleted customer's empty block, and
// the letter bodies with their bold pieces inside the body box.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "platform/report/report.h"
#include "tests/support/club_sql.h"
#include "tests/support/keys.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "treasury/accounts/rules/cheques_letters/collection_letters.h"
#include "treasury/accounts/screens/cheques_letters/collection_letter_print.h"
#include "treasury/accounts/screens/cheques_letters/collection_letters.h"

using namespace rz;
using namespace rz::treasury::accounts;

namespace {
const QDate kLettersToday(2026, 12, 14);
using rz::test::club;
using rz::test::run;
using rz::test::val;

// An open document of a customer, `overdue` days past its due date (negative: not yet due).
void doc(int cliente, int docnro, double open, int overdue, const QString &debcre = QStringLiteral("D"))
{
    run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE) "
        "VALUES (:C, :T, 1, :N, :E, :V, :A, :A, 'N', :D)",
        {{":C", cliente}, {":T", debcre == "C" ? 2 : 1}, {":N", docnro}, {":E", kLettersToday.addDays(-overdue - 30)},
         {":V", kLettersToday.addDays(-overdue)}, {":A", open}, {":D", debcre}});
}

LetterRanges only(bool LetterRanges::*which)
{
    LetterRanges r{false, false, false, false, false, false, false};
    r.*which = true;
    return r;
}

LetterRequest request(const LetterRanges &r, const QString &carta = QStringLiteral("01"), int cliente = 0)
{
    LetterRequest q;
    q.cliente = cliente;
    q.carta = carta;
    q.data = kLettersToday;
    q.ranges = r;
    return q;
}

QString stamp(int cliente, int docnro)
{
    return val("SELECT CARTACOB FROM CLICOBMAS WHERE CLIENTE = :C AND DOCNRO = :N", {{":C", cliente}, {":N", docnro}}).toString();
}
} // namespace

class TstCollectionLetters : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kLettersToday);
        session::UtilActual = QStringLiteral("ANA");
        session::setDataTrabalho(kLettersToday);
        session::LocalidadeEmpresa = QStringLiteral("Lisboa");
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE) VALUES (1, 'Factura', 'FT', 'D'), (2, 'Nota Crédito', 'NC', 'C')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, MORADA1, CODPOSTAL) VALUES "
            "(1, 'Loja Azul', 'AZUL', 1, 'Rua Direita 1', '1000-001'), (2, 'Casa Verde', 'VERDE', 1, 'Largo 2', '9999-999')");
        run("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE) VALUES (1, '1000-001', 'LISBOA')");
    }
    void init()
    {
        lettersPreviewAnswer = nullptr;
        run("DELETE FROM CLICOBMAS");
        run("DELETE FROM CLICOBIMPR");
    }

    void ranges_data()
    {
        QTest::addColumn<double>("days");
        QTest::addColumn<QString>("box");
        QTest::newRow("not due") << -5.0 << "prazo";
        QTest::newRow("due today") << 0.0 << "prazo";
        QTest::newRow("1 day") << 1.0 << "30";
        QTest::newRow("30 days") << 30.0 << "30";
        QTest::newRow("31 days") << 31.0 << "60";
        QTest::newRow("90 days") << 90.0 << "90";
        QTest::newRow("91 days") << 91.0 << "120";
        QTest::newRow("180 days") << 180.0 << "180";
        QTest::newRow("181 days") << 181.0 << "999";
    }
    // Each number of days falls in exactly one box.
    void ranges()
    {
        QFETCH(double, days);
        QFETCH(QString, box);
        using R = LetterRanges;
        const QList<std::pair<QString, bool R::*>> boxes = {{"prazo", &R::noPrazo}, {"30", &R::ate30},   {"60", &R::ate60},
                                                             {"90", &R::ate90},     {"120", &R::ate120}, {"180", &R::ate180},
                                                             {"999", &R::mais180}};
        for (const auto &[name, member] : boxes)
            QCOMPARE(CollectionLetters::chosen(days, only(member)), name == box);
    }

    // Not yet due: one letter with both documents; the days overdue are refreshed from the
    // working date; the stamps wait for the letters to be printed.
    void notDueTotal()
    {
        doc(1, 10, 100, -10);
        doc(1, 11, 50, -3);
        doc(1, 12, 70, 40);   // overdue: another box
        run("UPDATE CLICOBMAS SET NRDIAS = 999");
        // The gauge's two stages: the days refresh (busy, then the documents refreshed) and the
        // open documents worked through to the list's length.
        QList<QPair<int, int>> refreshing, collecting;
        const auto letters = CollectionLetters::build(
            club(), QStringLiteral("ANA"), request(only(&LetterRanges::noPrazo)), kLettersToday,
            [&refreshing](int done, int total) { refreshing << qMakePair(done, total); },
            [&collecting](int done, int total) { collecting << qMakePair(done, total); });
        QCOMPARE(refreshing, (QList<QPair<int, int>>{{0, 0}, {3, 3}}));
        QCOMPARE(collecting, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
        QCOMPARE(letters.size(), 1);
        QCOMPARE(letters.at(0).documents.size(), 2);
        QCOMPARE(letters.at(0).total.toDouble(), 150.0);
        QCOMPARE(val("SELECT NRDIAS FROM CLICOBMAS WHERE DOCNRO = 12").toInt(), 40);
        QCOMPARE(val("SELECT VALTOT FROM CLICOBIMPR WHERE UTIL = 'ANA' AND CLIENTE = 1").toDouble(), 150.0);
        QCOMPARE(stamp(1, 10), QString());
        CollectionLetters::end(club(), QStringLiteral("ANA"), letters, false);
        QCOMPARE(stamp(1, 10), QString());
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBIMPR").toInt(), 0);
    }

    // A credit of 30 against a debit of 100: total 70, both lines unsigned; the date line and
    // the customer's block on the page; the stamps once printed.
    void creditAndDebitLetter()
    {
        doc(1, 20, 100, 40);
        doc(1, 21, 30, 40, QStringLiteral("C"));
        const auto letters = CollectionLetters::build(club(), QStringLiteral("ANA"), request(only(&LetterRanges::ate60)), kLettersToday);
        QCOMPARE(letters.size(), 1);
        QCOMPARE(letters.at(0).total.toDouble(), 70.0);
        const report::Document d = collectionLettersForm(letters, QStringLiteral("Lisboa"))->layout();
        QCOMPARE(d.pageCount(), 1);
        QVERIFY(d.hasText(0, QStringLiteral("Lisboa, 14 de Dezembro de 2026")));
        QVERIFY(d.hasText(0, QStringLiteral("Loja Azul")));
        QVERIFY(d.hasText(0, QStringLiteral("1000-001 LISBOA")));
        QVERIFY(d.hasText(0, QStringLiteral("100,00")));
        QVERIFY(d.hasText(0, QStringLiteral("30,00")));
        QVERIFY(!d.hasText(0, QStringLiteral("-30,00")));
        QVERIFY(d.hasText(0, QStringLiteral("70,00")));
        QVERIFY(d.hasText(0, QStringLiteral("Nota Crédito")));

        lettersPreviewAnswer = [](const report::Document &) { return true; };
        QVERIFY(printCollectionLetters(nullptr, QStringLiteral("ANA"), letters));
        QCOMPARE(stamp(1, 20), QStringLiteral("01"));
        QCOMPARE(val("SELECT DATACOB FROM CLICOBMAS WHERE DOCNRO = 21").toDate(), kLettersToday);
    }

    // Letter 01 twice on one day, first for over 180 days then for up to 30: the second
    // letter lists and totals only its own documents.
    void rerunSameLetter()
    {
        doc(1, 30, 500, 200);
        doc(1, 31, 20, 10);
        lettersPreviewAnswer = [](const report::Document &) { return true; };
        auto first = CollectionLetters::build(club(), QStringLiteral("ANA"), request(only(&LetterRanges::mais180)), kLettersToday);
        QVERIFY(printCollectionLetters(nullptr, QStringLiteral("ANA"), first));
        auto second = CollectionLetters::build(club(), QStringLiteral("ANA"), request(only(&LetterRanges::ate30)), kLettersToday);
        QCOMPARE(second.at(0).documents.size(), 1);
        QCOMPARE(second.at(0).total.toDouble(), 20.0);
        const report::Document d = collectionLettersForm(second, QStringLiteral("Lisboa"))->layout();
        QVERIFY(d.hasText(0, QStringLiteral("20,00")));
        QVERIFY(!d.hasText(0, QStringLiteral("500,00")));
        CollectionLetters::end(club(), QStringLiteral("ANA"), second, false);
    }

    // One letter per customer, each on its page; a customer deleted since gets no letterhead,
    // address or body, and never the previous letter's.
    void deletedCustomer()
    {
        doc(1, 40, 10, 5);
        doc(7, 41, 20, 5);
        const auto letters = CollectionLetters::build(club(), QStringLiteral("ANA"), request(LetterRanges{}), kLettersToday);
        QCOMPARE(letters.size(), 2);
        const report::Document d = collectionLettersForm(letters, QStringLiteral("Lisboa"))->layout();
        QCOMPARE(d.pageCount(), 2);
        QVERIFY(d.hasText(0, QStringLiteral("Exmo(s) Sr(s).")));
        QVERIFY(!d.hasText(1, QStringLiteral("Exmo(s) Sr(s).")));
        QVERIFY(!d.hasText(1, QStringLiteral("Loja Azul")));
        QVERIFY(!d.hasText(1, QStringLiteral("Exmos. Senhores,"), true));
        QVERIFY(d.hasText(1, QStringLiteral("20,00")));
        CollectionLetters::end(club(), QStringLiteral("ANA"), letters, false);
    }

    void dateLines()
    {
        QCOMPARE(CollectionLetters::dateLine(QStringLiteral("Lisboa"), QDate(2011, 3, 5)), QStringLiteral("Lisboa, 5 de Março de 2011"));
        QCOMPARE(CollectionLetters::dateLine(QStringLiteral("Porto "), QDate(2012, 1, 5)), QStringLiteral("Porto, 5 de Janeiro de 2012"));
        QCOMPARE(CollectionLetters::dateLine(QStringLiteral("Faro"), QDate(2026, 12, 31)), QStringLiteral("Faro, 31 de Dezembro de 2026"));
    }

    // The body: bold pieces kept, inside its box; a club's own file replaces the built-in one.
    void bodies()
    {
        for (int n = 1; n <= 10; ++n) {
            const QString b = collectionLetterBody(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
            QVERIFY2(report::hasBoldPieces(b), qPrintable(QString::number(n)));
            QVERIFY(!b.contains(QLatin1Char('<')));
        }
        QVERIFY(collectionLetterBody(QStringLiteral("11")).isEmpty());
        QVERIFY(collectionLetterBody(QStringLiteral("../01")).isEmpty());
        QCOMPARE(letterBodyFromHtml(QStringLiteral("<p>Caro &amp; amigo,</p>\n<p>Pague <b>já</b>.<br>Obrigado</p>")),
                 QStringLiteral("Caro & amigo,\n\nPague ") + report::boldPiece(QStringLiteral("já")) + QStringLiteral(".\nObrigado"));

        const QString folder = folderPath(QStringLiteral("C:\\Velmorad\\cartascob\\"));
        QVERIFY(QDir().mkpath(folder));
        QFile f(folder + QStringLiteral("/02.html"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<p>Texto do <b>clube</b></p>");
        f.close();
        QCOMPARE(collectionLetterBody(QStringLiteral("02")), QStringLiteral("Texto do ") + report::boldPiece(QStringLiteral("clube")));
        f.remove();

        doc(1, 50, 10, 5);
        const auto letters = CollectionLetters::build(club(), QStringLiteral("ANA"), request(LetterRanges{}), kLettersToday);
        const report::Document d = collectionLettersForm(letters, QStringLiteral("Lisboa"))->layout();
        const auto body = d.findText(0, QStringLiteral("Exmos. Senhores,"), true);
        QCOMPARE(body.size(), 1);
        QVERIFY(!body.at(0).marked.isEmpty());
        QCOMPARE(body.at(0).rect.height(), 40.48);
        CollectionLetters::end(club(), QStringLiteral("ANA"), letters, false);
    }

    void fieldChecks()
    {
        for (const char *bad : {"", "1", "00", "11", "1a"})
            QCOMPARE(CollectionLetters::checkLetterNumber(QString::fromLatin1(bad)), QStringLiteral("Insira o Nrº da Carta de 01 a 10"));
        QVERIFY(CollectionLetters::checkLetterNumber(QStringLiteral("10")).isEmpty());
        QCOMPARE(CollectionLetters::checkDate(QDate()), QStringLiteral("DATA DE EMISSÃO DE CARTA INVÁLIDA !!!"));
    }

    // The screen: letter 01 by default, the customer's documents printed and stamped.
    void screenFlow()
    {
        test::ScriptedMessages msgs;
        run("INSERT INTO FACTURAOBS (CODIGO) VALUES (1)");
        doc(1, 60, 10, 5);
        doc(2, 61, 10, 5);
        CollectionLettersScreen s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.Edit_Carta->text(), QStringLiteral("01"));
        s.Edit_CliNro->setText(QStringLiteral("1"));
        int pages = 0;
        lettersPreviewAnswer = [&pages](const report::Document &d) { pages = d.pageCount(); return true; };
        // No letter without an emission date.
        test::typeDate(s.Edit_DatEmi, QDate());
        QVERIFY(!s.print());
        QCOMPARE(msgs.script.last(), QStringLiteral("Data inválida ... <Enter>"));
        QCOMPARE(pages, 0);
        QCOMPARE(stamp(1, 60), QString());
        test::typeDate(s.Edit_DatEmi, kLettersToday);
        QVERIFY(s.print());
        QCOMPARE(pages, 1);
        QCOMPARE(stamp(1, 60), QStringLiteral("01"));
        QCOMPARE(stamp(2, 61), QString());

        // A refused letter number prints nothing.
        s.Edit_Carta->setText(QStringLiteral("12"));
        msgs.script.clear();
        QVERIFY(!s.print());
        QCOMPARE(msgs.script.last(), QStringLiteral("Insira o Nrº da Carta de 01 a 10"));
        s.close();
    }
};

RZ_TEST_MAIN(tst_collection_letters, TstCollectionLetters)
#include "tst_collection_letters.moc"
