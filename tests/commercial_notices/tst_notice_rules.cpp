// Debit and credit notices: numbers (per type, series and year; two workstations at once), lines
// and totals, closing with its posting to the customer account (window, discount, the row of the
// notice's own series, a first posting that failed), alteration refusals and deletion; the
// new-year copy of the invoicing parameters.
#include <QSqlError>
#include <QTest>
#include <cmath>
#include <tuple>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/new_year_parameters.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/notices/notices.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/session.h"
#include "platform/core/typed_text.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::commercial::sales;

namespace {

const QDate kToday(2026, 12, 14);

using test::sales::run;
using test::sales::val;
QVariant account(const char *col, int docnro, int serie = 1)
{
    return val(QStringLiteral("SELECT %1 FROM CLICOBMAS WHERE CLIENTE = 1 AND DOCNRO = :N AND SERIE = :S").arg(QLatin1String(col)),
               {{":N", docnro}, {":S", serie}});
}
double bucket(const char *col)
{
    return val(QStringLiteral("SELECT COALESCE(%1, 0) FROM CLIVALCOB WHERE CODIGO = 1").arg(QLatin1String(col))).toDouble();
}

// A notice for customer 1 with the lines given (value, VAT code), issued on `issue`.
NoticeKey notice(Notices &n, const QString &tipdoc, int serie, const QDate &issue, const QList<QPair<double, int>> &values)
{
    const int p = n.propose(tipdoc, serie);
    const NoticeOpenResult r = n.open(tipdoc, serie, p, p, issue);
    if (r.status != NoticeOpenResult::Status::Opened)
        return {};
    n.setCustomer(r.key, *n.customer(1));
    for (const auto &v : values) {
        NoticeLine l;
        l.artigo = QStringLiteral("SERV");
        l.designacao = QStringLiteral("Serviço");
        l.valor = Money8::fromDouble(v.first);
        l.codiva = v.second;
        l.prciva = *n.vatRate(v.second);
        n.addLine(r.key, l);
    }
    return r.key;
}

} // namespace

class TstNoticeRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::setDataTrabalho(kToday);
        run("INSERT INTO PARGER (ANO, TESOURARIA, DIASCOB, TIPOAVISLANC, PRC_DECIMAIS, AVVIA1) VALUES ('2026', 'S', 10, '1', 2, 'ORIGINAL')");
        run("INSERT INTO GTSPARGER (ANO, DESCAVDEBITO, DESCAVCREDITO) VALUES ('2026', 11, 12)");
        run("INSERT INTO CCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES "
            "(11, 'Av. Debito', 'AD', 'D', 'S', 'S'), (12, 'Av. Credito', 'AC', 'C', 'S', 'N')");
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'N', 'Trinta dias', 5)");
        run("INSERT INTO IVA (CODIGO, PRCIVA, TIPO) VALUES (1, 23, 'NOR'), (2, 6, 'RED')");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC, NIF, SIGLANIF) VALUES (1, 'CAFE CENTRAL', 'CAFE', 1, 'N', '1', '501234567', 'PT')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, UNVENDA, PRECO1, PRECO2, CODIVA, TIPOARTIGO, FAMILIA) VALUES ('SERV', 'Serviço', 'UN', 100, 80, 1, '3', 'F1')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC) VALUES ('ANA', 'Ana', 1), ('RUI', 'Rui', 0)");
    }

    void userSeries()
    {
        QCOMPARE(Notices::userSeries(db::general(), "ANA"), std::optional<int>(1));
        QCOMPARE(Notices::userSeries(db::general(), "RUI"), std::optional<int>(0));
        QVERIFY(!Notices::userSeries(db::general(), "NINGUEM"));
    }

    // First of the year is the year followed by 00001 with sequence 1, per type and per series,
    // then the highest + 1; any free number typed is taken; a typed number already used is
    // refused with the message of its kind.
    void numbering()
    {
        Notices n(db::club(), kToday, "ANA");
        QCOMPARE(n.propose("4", 3), 202600001);
        const NoticeOpenResult d = n.open("4", 3, 202600001, 202600001, kToday);
        QCOMPARE(d.status, NoticeOpenResult::Status::Opened);
        QCOMPARE(d.seq, 1);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIMIVADET WHERE TIPDOC = '4' AND SERIE = 3 AND DOCNRO = 202600001").toInt(), 3);   // codes 0, 1, 2
        QCOMPARE(n.propose("4", 3), 202600002);
        QCOMPARE(n.propose("5", 3), 202600001);
        QCOMPARE(n.propose("4", 4), 202600001);
        // A number of last year does not move this year's proposal.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, CANC) VALUES ('4', 3, 202500007, 7, 'N')");
        QCOMPARE(n.propose("4", 3), 202600002);

        // A free number typed ahead is taken as typed, and the proposal follows it; one typed in a
        // hole below the highest is taken too, and the hole is never proposed.
        const NoticeOpenResult ahead = n.open("4", 3, 202600040, 202600002, kToday);
        QCOMPARE(ahead.status, NoticeOpenResult::Status::Opened);
        QCOMPARE(ahead.key.docnro, 202600040);
        QCOMPARE(ahead.seq, 2);
        QCOMPARE(n.propose("4", 3), 202600041);
        const NoticeOpenResult hole = n.open("4", 3, 202600002, 202600041, kToday);
        QCOMPARE(hole.status, NoticeOpenResult::Status::Opened);
        QCOMPARE(hole.seq, 2);   // in the sequence at its place: the higher number's moved up
        QCOMPARE(val("SELECT SEQ_SERIE FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 3 AND DOCNRO = 202600040").toInt(), 3);
        QCOMPARE(n.propose("4", 3), 202600041);

        // Older data: a cancelled notice and one of foreign invoicing.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CANC, TIPFAC) VALUES ('4', 3, 202600050, 'S', 'N'), ('4', 3, 202600060, 'N', 'E')");
        const struct {
            int typed;
            const char *message;
        } cases[] = {{202600001, "N/DEBITO nº 202600001 Já existe !!!"},
                     {202600050, "N/DEBITO nº 202600050 Já existe - CANCELADO!!!"},
                     {202600060, "N/DEBITO nº 202600060 Já existe - DOCUMENTO AO ESTRANGEIRO!!!"}};
        for (const auto &c : cases) {
            const NoticeOpenResult r = n.open("4", 3, c.typed, 202600061, kToday);
            QCOMPARE(r.status, NoticeOpenResult::Status::Taken);
            QCOMPARE(r.message, QString::fromUtf8(c.message));
            QCOMPARE(r.proposal, 202600061);   // the highest + 1
        }
        QCOMPARE(n.open("4", 3, 0, 202600061, kToday).message, QStringLiteral("Nº de N/DEBITO inválido !!!"));
        // The proposal taken meanwhile: the next number, silently.
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE) VALUES ('4', 3, 202600061, 9)");
        const NoticeOpenResult again = n.open("4", 3, 202600061, 202600061, kToday);
        QCOMPARE(again.status, NoticeOpenResult::Status::Opened);
        QCOMPARE(again.key.docnro, 202600062);
        QCOMPARE(again.seq, 10);
        // The proposal shown before a number was given back meanwhile: that number, silently.
        QVERIFY(n.abandon(again.key));
        const NoticeOpenResult back = n.open("4", 3, 202600063, 202600063, kToday);
        QCOMPARE(back.status, NoticeOpenResult::Status::Opened);
        QCOMPARE(back.key.docnro, 202600062);
        // Numbers of other years' ranges are taken as typed and move no proposal of this year; nor
        // does a number without the year that no year stamps.
        for (const int typed : {202700001, 202599999}) {
            QCOMPARE(n.open("4", 3, typed, 202600063, kToday).status, NoticeOpenResult::Status::Opened);
            QCOMPARE(n.propose("4", 3), 202600063);
        }
        const int notices = val("SELECT COUNT(*) FROM FACMOVIM").toInt();
        run("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, CANC) VALUES ('4', 3, 2147483647, 'N')");
        QCOMPARE(n.propose("4", 3), 202600063);
        // A type or series the screen never offers writes nothing.
        for (const auto &[tipdoc, serie, message] : {std::tuple{"9", 3, SalesNumbering::invalidTypeMessage()},
                                                     std::tuple{"4", 0, Notices::noSeriesMessage()},
                                                     std::tuple{"5", -1, Notices::noSeriesMessage()},
                                                     std::tuple{"4", 40000, Notices::noSeriesMessage()}}) {
            const NoticeOpenResult r = n.open(QString::fromLatin1(tipdoc), serie, 202600001, 202600001, kToday);
            QCOMPARE(r.status, NoticeOpenResult::Status::Invalid);
            QCOMPARE(r.message, message);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVIM").toInt(), notices + 1);
        run("DELETE FROM FACMOVIM WHERE DOCNRO = 2147483647");
    }

    // Abandoned notices leave no gap: the last number goes back, an earlier one stays annulled
    // (closed without value) by the user who abandoned it; taken on two workstations.
    void abandonedNumbersLeaveNoGap()
    {
        {
            const test::OtherConnection other(QStringLiteral("NOTICES_WS2"));
            Notices mine(db::club(), kToday, "ANA"), theirs(other, kToday, "RUI");
            const int p = mine.propose("5", 7);
            const NoticeOpenResult a = mine.open("5", 7, p, p, kToday);
            const NoticeOpenResult b = theirs.open("5", 7, p, p, kToday);   // the same proposal: the next number
            QCOMPARE(b.key.docnro, a.key.docnro + 1);
            QVERIFY(mine.abandon(a.key));
            const auto h = mine.header(a.key);
            QVERIFY(h);
            QVERIFY(h->valtot.isZero());
            QCOMPARE(val("SELECT UTILIZADOR FROM FACMOVIM WHERE TIPDOC = '5' AND SERIE = 7 AND DOCNRO = :D", {{":D", a.key.docnro}}).toString(),
                     QStringLiteral("ANA"));
            QVERIFY(theirs.abandon(b.key));
            QVERIFY(!theirs.header(b.key));
            QCOMPARE(mine.propose("5", 7), b.key.docnro);
        }
        run("DELETE FROM FACMOVIMIVADET WHERE SERIE = 7");
        run("DELETE FROM FACMOVIM WHERE SERIE = 7");
    }

    // Notices a stopped workstation left open with lines: deleted by the office, one in the
    // middle of the series stays annulled without lines, the series' last goes.
    void unfinishedNoticesDeletedLeaveNoGap()
    {
        QList<NoticeKey> left;
        {
            const test::OtherConnection stopped(QStringLiteral("NOTICES_STOPPED"));
            Notices theirs(stopped, kToday, "RUI");
            left << notice(theirs, "4", 8, kToday, {{10, 1}}) << notice(theirs, "4", 8, kToday, {{20, 1}});
        }
        Notices office(db::club(), kToday, "ANA");
        QCOMPARE(office.remove(left[0]), QString());
        const auto kept = office.header(left[0]);
        QVERIFY(kept);
        QVERIFY(kept->valtot.isZero());
        QCOMPARE(val("SELECT UTILIZADOR FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 8 AND DOCNRO = :D", {{":D", left[0].docnro}}).toString(),
                 QStringLiteral("ANA"));
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '4' AND SERIE = 8").toInt(), 1);
        QCOMPARE(office.remove(left[1]), QString());
        QVERIFY(!office.header(left[1]));
        QCOMPARE(office.propose("4", 8), left[1].docnro);
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '4' AND SERIE = 8").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM FACTDELLOG WHERE SERIE = 8").toInt(), 1);   // the one deleted
        run("DELETE FROM FACMOVIMIVADET WHERE SERIE = 8");
        run("DELETE FROM FACMOVIM WHERE SERIE = 8");
    }

    // Two workstations taking notice numbers at the same time never keep the same number.
    void twoConnectionsNumberAtOnce()
    {
        const test::AtOnce r = test::atOnce(2, QStringLiteral("POSTO"), [](test::Workstation &w) {
            Notices mine(w.conn, kToday, w.name);
            for (int i = 0; i < 8; ++i)
                w.take([&] {
                    const int p = mine.propose("5", 7);
                    const NoticeOpenResult opened = mine.open("5", 7, p, p, kToday);
                    if (opened.status == NoticeOpenResult::Status::Opened)
                        return opened.key.docnro;
                    w.errors << opened.message;
                    return 0;
                });
        });
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.taken, test::consecutive(202600001, 16));
        QCOMPARE(val("SELECT MAX(SEQ_SERIE) FROM FACMOVIM WHERE TIPDOC = '5' AND SERIE = 7").toInt(), 16);
    }

    // Line values add into the VAT rows of their codes; VAT is rounded only at closing; a text
    // line counts in nothing; closing posts to the customer account in the notice's series with
    // the condition's 5 % while the notice is not overdue.
    void linesCloseAndPost()
    {
        Notices n(db::club(), kToday, "ANA");
        const NoticeKey k = notice(n, "4", 1, kToday, {{100.05, 1}, {10.02, 1}, {50, 2}});
        NoticeLine text;
        text.designacao = QStringLiteral("Referente a Dezembro");
        n.addLine(k, text);
        auto h = n.header(k);
        QCOMPARE(h->valmerc.toDouble(), 160.07);
        QCOMPARE(h->valiva.toString(8), QStringLiteral("28.31610000"));   // not rounded yet
        QCOMPARE(val("SELECT VAL_VENDA FROM FACMOVDET WHERE TIPDOC = '4' AND SERIE = 1 AND DETAIL = 1 AND DOCNRO = :N", {{":N", k.docnro}}).toDouble(), 100.05);
        QCOMPARE(val("SELECT TIPOREG FROM FACMOVDET WHERE TIPDOC = '4' AND SERIE = 1 AND DETAIL = 4 AND DOCNRO = :N", {{":N", k.docnro}}).toString(), QStringLiteral("O"));

        // Another series holds the same number in the account: it is not this notice's row.
        run("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, VALDOC, VALAPAGAR_N, TOTPAG, DEBCRE, NROPAG) VALUES (1, 11, 2, :N, 1, 1, 'N', 'D', 0)",
            {{":N", k.docnro}});
        const NoticeCloseResult c = n.close(k);
        QVERIFY(c.ok());
        QVERIFY(c.posted);
        QVERIFY(c.message.isEmpty());
        h = n.header(k);
        QCOMPARE(h->valiva.toDouble(), 28.32);    // 25.3161 + 3.00
        QCOMPARE(h->valtot.toDouble(), 188.39);
        QCOMPARE(h->valincid.toDouble(), 160.07);
        QCOMPARE(h->actcob, QStringLiteral("S"));
        QCOMPARE(account("VALDOC", k.docnro).toDouble(), 188.39);
        QCOMPARE(account("VALDESC", k.docnro).toDouble(), 8.0);   // 5 % of 160.07
        QCOMPARE(account("CNTSIGLA", k.docnro).toString(), QStringLiteral("AD"));
        QCOMPARE(account("DATVENC", k.docnro).toDate(), kToday.addDays(30));
        QCOMPARE(bucket("DEB0"), 188.39);

        // Closed again after a change: the row is corrected, never added twice.
        n.deleteLine(k, 2);
        QVERIFY(n.close(k).ok());
        QCOMPARE(account("VALDOC", k.docnro).toDouble(), 176.06);   // 150.05 + 23.0115 + 3.00
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE DOCNRO = :N", {{":N", k.docnro}}).toInt(), 2);
        QCOMPARE(bucket("DEB0"), 176.06);   // only this notice's row moved: the other series' row is not touched

        // A credit notice lowers what the customer owes; its lines' sale value is negative.
        const NoticeKey cr = notice(n, "5", 1, kToday, {{20, 1}});
        QVERIFY(n.close(cr).ok());
        QCOMPARE(val("SELECT VAL_VENDA FROM FACMOVDET WHERE TIPDOC = '5' AND SERIE = 1 AND DOCNRO = :N", {{":N", cr.docnro}}).toDouble(), -20.0);
        QCOMPARE(bucket("DEB0"), 176.06 - 24.6);

        // A zero total is refused and nothing changes.
        const NoticeKey zero = notice(n, "4", 1, kToday, {});
        QCOMPARE(n.close(zero).status, NoticeCloseResult::Status::ZeroTotal);
        QCOMPARE(n.header(zero)->actcob, QStringLiteral("N"));
        QVERIFY(n.abandon(zero));
        QVERIFY(!n.header(zero));
        QVERIFY(!n.abandon(k));   // a notice with lines stays
    }

    // The number carries the year: the issue date lies in the working year, as a sales
    // document's does. A header opened with another year's date is dated on the working date
    // until its date is taken.
    void issueDateInTheWorkingYear()
    {
        Notices n(db::club(), kToday, "ANA");
        const int p = n.propose("5", 1);
        const NoticeOpenResult r = n.open("5", 1, p, p, QDate(2027, 1, 2));
        QCOMPARE(r.status, NoticeOpenResult::Status::Opened);
        QCOMPARE(n.header(r.key)->datemi, kToday);
        QCOMPARE(n.header(r.key)->ano, QStringLiteral("2026"));
        const QString year = QStringLiteral("A data do documento tem de ser do ano de trabalho (2026) ...");
        const QList<QPair<QDate, QString>> cases = {{QDate(2025, 12, 31), year},   {QDate(2027, 1, 1), year},
                                                    {QDate(2026, 1, 1), QString()}, {QDate(2026, 12, 31), QString()},
                                                    {QDate(), QStringLiteral("Data Inválida ...")}};
        for (const auto &[d, refusal] : cases) {
            QCOMPARE(n.issueDateRefusal(d), refusal);
            try {
                n.setIssueDate(r.key, d);
                QVERIFY2(refusal.isEmpty(), qPrintable(d.toString()));
                QCOMPARE(n.header(r.key)->datemi, d);
            } catch (const SalesError &e) {
                QCOMPARE(e.message, refusal);
            }
        }
        QCOMPARE(n.header(r.key)->datemi, QDate(2026, 12, 31));
        QCOMPARE(n.header(r.key)->ano, QStringLiteral("2026"));
        QCOMPARE(n.propose("5", 1), r.key.docnro + 1);
        QVERIFY(n.abandon(r.key));
    }

    // What the notice screen refuses, the rules refuse with the same message; nothing is written.
    void refusesWhatTheScreenRefuses_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("codiva");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("designacao");
        QTest::addColumn<QString>("message");
        QTest::newRow("value 1e15") << 1e15 << 1 << 23.0 << "X" << valorRangeMessage();
        QTest::newRow("negative value") << -10.0 << 1 << 23.0 << "X" << "Valor Inválido ...";
        QTest::newRow("VAT code not in the table") << 10.0 << 44 << 23.0 << "X" << "Taxa de I.V.A., Inválida ...";
        QTest::newRow("VAT rate -100") << 10.0 << 1 << -100.0 << "X" << "Taxa de I.V.A., Inválida ...";
        QTest::newRow("VAT rate 1e6") << 10.0 << 1 << 1e6 << "X" << "Taxa de I.V.A., Inválida ...";
        QTest::newRow("NUL in the designation") << 10.0 << 1 << 23.0 << QString("A") + QChar(0) << text::controlCharacterMessage();
        QTest::newRow("designation of 61 characters") << 10.0 << 1 << 23.0 << QString(61, 'X')
                                                      << "O texto tem mais de 60 caracteres: encurte-o ...";
    }
    void refusesWhatTheScreenRefuses()
    {
        QFETCH(double, valor);
        QFETCH(int, codiva);
        QFETCH(double, rate);
        QFETCH(QString, designacao);
        QFETCH(QString, message);
        Notices n(db::club(), kToday, "ANA");
        const NoticeKey k = notice(n, "4", 1, kToday, {});
        NoticeLine l;
        l.artigo = QStringLiteral("SERV");
        l.designacao = designacao;
        l.valor = Money8::fromDouble(valor);
        l.codiva = codiva;
        l.prciva = rate;
        try {
            n.addLine(k, l);
            QFAIL("saved");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, message);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", k.docnro}}).toInt(), 0);
        for (const QDate &d : {QDate(1899, 12, 31), QDate(2100, 1, 1)}) {
            try {
                n.setIssueDate(k, d);
                QFAIL("dated");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, dateRangeMessage());
            }
        }
        QCOMPARE(n.header(k)->datemi, kToday);
        // A customer not in the file is refused as the screen refuses it.
        NoticeCustomer c = *n.customer(1);
        c.clinro = 99999;
        try {
            n.setCustomer(k, c);
            QFAIL("written");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, unknownCustomerMessage());
        }
        QCOMPARE(n.header(k)->customer.clinro, 1);
        QVERIFY(n.abandon(k));
    }

    // A customer another workstation deleted after the notice was given it: the close refuses
    // it as a sales document's close does, and nothing is closed nor posted.
    void customerDeletedMeanwhileRefused()
    {
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT, ISEIVA, CODPRC) VALUES (7, 'BAR FECHADO', 'BAR', 1, 'N', '1')");
        Notices n(db::club(), kToday, "ANA");
        const NoticeKey k = notice(n, "4", 1, kToday, {{40, 1}});
        n.setCustomer(k, *n.customer(7));
        db::exec(test::OtherConnection(QStringLiteral("NOTICES_DELETER")), "DELETE FROM CLIENTES WHERE CODIGO = 7");
        try {
            n.close(k);
            QFAIL("closed");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, unknownCustomerMessage());
        }
        QCOMPARE(val("SELECT COUNT(*) FROM CLICOBMAS WHERE CLIENTE = 7").toInt(), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLIVALCOB WHERE CODIGO = 7").toInt(), 0);
        const auto h = n.header(k);
        QCOMPARE(h->actcob, QStringLiteral("N"));
        QCOMPARE(val("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", k.docnro}}).toString(),
                 QString());
        QCOMPARE(n.remove(k), QString());
    }

    // A notice whose first posting failed is posted when it is closed again; an overdue notice
    // gets no discount.
    void failedPostingRetried()
    {
        Notices n(db::club(), kToday, "ANA");
        const NoticeKey k = notice(n, "4", 1, kToday.addDays(-40), {{100, 1}});
        run("UPDATE FACMOVIM SET CNDPGT = 99 WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", k.docnro}});
        NoticeCloseResult c = n.close(k);
        QVERIFY(c.ok());
        QCOMPARE(c.message, Notices::postingProblemMessage());
        QCOMPARE(n.header(k)->actcob, QStringLiteral("N"));
        QVERIFY(!account("VALDOC", k.docnro).isValid());

        run("UPDATE FACMOVIM SET CNDPGT = 1 WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", k.docnro}});
        c = n.close(k);
        QVERIFY(c.message.isEmpty());
        QCOMPARE(n.header(k)->actcob, QStringLiteral("S"));
        QCOMPARE(account("VALDOC", k.docnro).toDouble(), 123.0);
        QCOMPARE(account("VALDESC", k.docnro).toDouble(), 0.0);   // due 10 days ago
        QCOMPARE(account("NRDIAS", k.docnro).toInt(), 10);
    }

    // Parameters that do not post (posting days 0, or the current-account module off): the notice
    // is closed and the user is told why it is not in the account; once the days are filled in,
    // closing it again posts it.
    void closedWithoutPostingSaysWhy()
    {
        Notices n(db::club(), kToday, "ANA");
        const struct {
            const char *update;
            const char *why;
        } cases[] = {{"UPDATE PARGER SET DIASCOB = 0 WHERE ANO = '2026'", "Dias p/ Lanç. Avisos em C/Corrente"},
                     {"UPDATE PARGER SET TESOURARIA = 'N' WHERE ANO = '2026'", "Módulo de C/Correntes"}};
        for (const auto &c : cases) {
            run(QString::fromUtf8(c.update));
            const NoticeKey k = notice(n, "4", 1, kToday, {{10, 1}});
            const NoticeCloseResult r = n.close(k);
            run("UPDATE PARGER SET DIASCOB = 10, TESOURARIA = 'S' WHERE ANO = '2026'");
            QVERIFY(r.ok());
            QVERIFY(!r.posted);
            QVERIFY2(r.message.contains(QString::fromUtf8(c.why)) && r.message.contains(QStringLiteral("Parâmetros Gerais")),
                     qPrintable(r.message));
            QCOMPARE(n.header(k)->actcob, QStringLiteral("N"));
            QVERIFY(!account("VALDOC", k.docnro).isValid());
            const NoticeCloseResult again = n.close(k);
            QVERIFY(again.posted);
            QVERIFY(again.message.isEmpty());
            QCOMPARE(account("VALDOC", k.docnro).toDouble(), 12.3);
        }
    }

    // A posted notice exactly DIASCOB days old may be altered and deleted; one day more is
    // refused; one with payments is refused; never-posted notices always may be.
    void postingWindow()
    {
        Notices n(db::club(), kToday, "ANA");
        const NoticeKey edge = notice(n, "4", 1, kToday.addDays(-10), {{10, 1}});
        const NoticeKey old = notice(n, "4", 1, kToday.addDays(-11), {{10, 1}});
        QVERIFY(n.close(edge).posted);
        QVERIFY(n.close(old).posted);
        QCOMPARE(n.alterationRefusal(edge), QString());
        QCOMPARE(n.alterationRefusal(old), Notices::tooOldMessage());
        QCOMPARE(n.remove(old), Notices::tooOldMessage());
        QVERIFY(n.header(old));
        QVERIFY(account("VALDOC", old.docnro).isValid());

        run("UPDATE CLICOBMAS SET NROPAG = 1 WHERE TIPDOC = 11 AND SERIE = 1 AND DOCNRO = :N", {{":N", edge.docnro}});
        QCOMPARE(n.alterationRefusal(edge), Notices::paymentsMessage());
        run("UPDATE CLICOBMAS SET NROPAG = 0 WHERE TIPDOC = 11 AND SERIE = 1 AND DOCNRO = :N", {{":N", edge.docnro}});

        // Deleting removes the account row and logs each deletion of the number; a later number
        // exists, so the notice stays in its series annulled, without value (no gap).
        QCOMPARE(n.remove(edge), QString());
        QVERIFY(!account("VALDOC", edge.docnro).isValid());
        QCOMPARE(val("SELECT COUNT(*) FROM FACMOVDET WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", edge.docnro}}).toInt(), 0);
        QCOMPARE(val("SELECT VALTOT FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", edge.docnro}}).toDouble(), 0.0);
        QCOMPARE(val("SELECT OBSERV1 FROM FACMOVIM WHERE TIPDOC = '4' AND SERIE = 1 AND DOCNRO = :N", {{":N", edge.docnro}}).toString(),
                 SalesClosing::annulledText());
        QCOMPARE(n.remove(edge), QString());
        QCOMPARE(val("SELECT MAX(DETAIL) FROM FACTDELLOG WHERE UTIL = 'ANA' AND DOCNRO = :N", {{":N", edge.docnro}}).toInt(), 2);

        // Without the treasury flag every notice may be altered.
        run("UPDATE PARGER SET TESOURARIA = 'N' WHERE ANO = '2026'");
        QCOMPARE(n.alterationRefusal(old), QString());
        run("UPDATE PARGER SET TESOURARIA = 'S' WHERE ANO = '2026'");
    }

    // The next year's parameters: a copy of every setting with the counters empty; the source is
    // checked before an existing row is replaced; the replacement is all or nothing.
    void newYearCopy()
    {
        const QSqlDatabase db = db::club();
        run("INSERT INTO PARGER (ANO, STOCKS, TESOURARIA, FCVIA1, FCVIA2, AVVIA1, FCNRO1, AVNRO3, IRS_PERC, DIASCOB, FCDATA, "
            "PATHINFARTIGOS, BLOQUEIO_GUIAS, CLASARTGDESIGN) VALUES ('2011', 'S', 'S', 'ORIGINAL', 'DUPLICADO', 'AVISO', 201100045, 7, 11.5, 30, "
            "'2011-01-01', '/arquivo', 'N', 'Famílias')");
        QCOMPARE(NewYearParameters::nextYear("2011"), QStringLiteral("2012"));
        QCOMPARE(NewYearParameters::copy(db, "2011", false), NewYearParameters::Status::Done);
        const auto col = [](const char *c, const char *ano) {
            return val(QStringLiteral("SELECT %1 FROM PARGER WHERE ANO = :A").arg(QLatin1String(c)), {{":A", QString::fromLatin1(ano)}});
        };
        QCOMPARE(col("FCVIA2", "2012").toString(), QStringLiteral("DUPLICADO"));
        QCOMPARE(col("AVVIA1", "2012").toString(), QStringLiteral("AVISO"));
        QCOMPARE(col("IRS_PERC", "2012").toDouble(), 11.5);
        QCOMPARE(col("DIASCOB", "2012").toInt(), 30);
        QCOMPARE(col("FCDATA", "2012").toDate(), QDate(2011, 1, 1));
        QCOMPARE(col("BLOQUEIO_GUIAS", "2012").toString(), QStringLiteral("N"));
        QCOMPARE(col("CLASARTGDESIGN", "2012").toString(), QStringLiteral("Famílias"));
        QVERIFY(col("FCNRO1", "2012").isNull());
        QVERIFY(col("AVNRO3", "2012").isNull());
        QVERIFY(col("PATHINFARTIGOS", "2012").isNull());

        // Again: kept unless replacing is asked; replacing takes the source as it is now.
        run("UPDATE PARGER SET FCVIA1 = 'ORIGINAL 2' WHERE ANO = '2011'");
        QCOMPARE(NewYearParameters::copy(db, "2011", false), NewYearParameters::Status::TargetExists);
        QCOMPARE(col("FCVIA1", "2012").toString(), QStringLiteral("ORIGINAL"));
        QCOMPARE(NewYearParameters::copy(db, "2011", true), NewYearParameters::Status::Done);
        QCOMPARE(col("FCVIA1", "2012").toString(), QStringLiteral("ORIGINAL 2"));
        QCOMPARE(val("SELECT COUNT(*) FROM PARGER WHERE ANO = '2012'").toInt(), 1);

        // A working year without parameters deletes nothing of the next year's row.
        run("INSERT INTO PARGER (ANO, FCVIA1) VALUES ('2031', 'MANTIDO')");
        QCOMPARE(NewYearParameters::copy(db, "2030", true), NewYearParameters::Status::SourceMissing);
        QCOMPARE(col("FCVIA1", "2031").toString(), QStringLiteral("MANTIDO"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_notice_rules, TstNoticeRules)
#include "tst_notice_rules.moc"
