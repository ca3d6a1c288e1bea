// Delivery and transport notes: numbers (per type and series, the year of issue; two
// workstations at once), lines posting stock in the line's transaction (alteration, refusal,
// deletion), cancelling, closing with its copies, deletion, the picker's refusals and the
// customer's address as delivery address.
#include <QSqlError>
#include <QTest>
#include <cmath>
#include <tuple>

#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/sales/rules/notes/delivery_notes.h"
#include "commercial/sales/rules/notes/note_lines.h"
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

const QDate kToday(2024, 3, 5);
const QString kAno = QStringLiteral("2024");

using test::sales::run;
using test::sales::val;
double stockOf(const char *artigo) { return val("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = :A", {{":A", artigo}}).toDouble(); }
double storeOf(const char *artigo, int arm)
{
    return val("SELECT COALESCE(EXIQTD, 0) FROM STKARTGARMZ WHERE ARTIGO = :A AND ANO = '2024' AND CODIGO = :C", {{":A", artigo}, {":C", arm}})
        .toDouble();
}
int movements(const NoteKey &k)
{
    return val("SELECT COUNT(*) FROM STKMOV WHERE DOCAUXTIPDOC = :T AND DOCAUXDOCNRO = :N", {{":T", k.tipdoc}, {":N", k.docnro}}).toInt();
}
NoteLine articleLine(const char *artigo, double qty, int arm = 1)
{
    NoteLine l;
    l.artigo = QString::fromLatin1(artigo);
    l.designacao = l.artigo;
    l.quantid = qty;
    l.armazem = arm;
    l.precovenda = Money8::fromDouble(2);
    return l;
}

} // namespace

class TstNoteRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        session::UtilActual = QStringLiteral("ANA");
        session::setDataTrabalho(kToday);
        run("INSERT INTO PARGER (ANO, STOCKS, STK_PRODUTOS, CALCULOPMC, TRSCODGUIREM, BLOQUEIO_GUIAS, GRVIA1, GRVIA2, GRVIA3, GRVIA4, "
            "GTVIA1) VALUES ('2024', 'S', 'N', '2', 61, 'S', 'ORIGINAL', '', 'DUPLICADO', 'ORIGINAL', 'TRANSPORTE')");
        run("INSERT INTO STKPARGER (ANO) VALUES ('2024')");
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N'), (2, 'FECHADO', 'S'), (3, 'LOJA', 'N')");
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1), ('ANA', 2)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
            "(61, 'Guia', 'GUIA', '3', 'S', 'S', 'N', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PRECO2, PMCUSTO, PULENTRA, EXIQTD, EXIVAL, "
            "CODBARRAS, UNVENDA) VALUES ('A1', 'CAFE', '2', 'F', 1, 1, 1.5, 5, 0, 10, 50, '560001', 'KG'), "
            "('S1', 'SERVICO', '3', 'F', 1, 100, 100, 0, 0, 0, 0, NULL, 'UN'), ('P1', 'PRODUTO', '1', 'F', 1, 2, 2, 1, 0, 4, 4, '560001', 'UN')");
        // Opening balances of the year: a re-valuation starts from them.
        run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES ('A1', '2024', 10, 50, 5, 0), ('P1', '2024', 4, 4, 1, 0)");
        run("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) VALUES ('A1', '2024', 1, 10, 50, 10, 50), "
            "('P1', '2024', 1, 4, 4, 4, 4)");
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, MORADA1, MORADA2, CODPOSTAL, SIGLANIF, NIF, CNDPGT, CODPRC) VALUES "
            "(1, 'CAFE CENTRAL', 'CAFE', 'RUA DIREITA 1', 'BAIRRO ALTO', '1200-001', 'PT', '501234567', 1, '2')");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEGRM, ARMZ_GRM, SUPUTIL) VALUES ('ANA', 'Ana', 1, 3, 'N'), "
                                "('RUI', 'Rui', 0, 0, 'S')");
    }

    void userSeriesAndWarehouse()
    {
        const NoteUser ana = readNoteUser(db::general(), "ANA");
        QVERIFY(ana.found && ana.hasSeries());
        QCOMPARE(ana.armazem, 3);
        const NoteUser rui = readNoteUser(db::general(), "RUI");
        QVERIFY(rui.found && !rui.hasSeries() && rui.supervisor);
        QCOMPARE(rui.armazem, 1);
        QVERIFY(!readNoteUser(db::general(), "NINGUEM").found);
    }

    // First of the year is the year followed by 00001; delivery and transport notes and each
    // series count apart; a note issued in another year that holds a number of the year's range
    // is passed over by the proposal itself.
    void numbering()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        QCOMPARE(n.propose("1", 5), 202400001);
        const NoteKey a = n.open("1", 5, kToday);
        QCOMPARE(a.docnro, 202400001);
        QCOMPARE(n.propose("1", 5), 202400002);
        QCOMPARE(n.propose("2", 5), 202400001);
        QCOMPARE(n.propose("1", 6), 202400001);
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, IMPORTADO) VALUES ('1', 5, 202400002, '2023-12-30', 'N')");
        QCOMPARE(n.propose("1", 5), 202400003);
        QCOMPARE(n.open("1", 5, kToday).docnro, 202400003);
        const auto h = n.header(a);
        QVERIFY(h);
        QCOMPARE(h->datemi, kToday);
        QVERIFY(h->stkdocnro > 0);   // stock posting is on
        QCOMPARE(h->actfac, QStringLiteral("N"));
        QCOMPARE(h->importado, QStringLiteral("N"));
    }

    void twoConnectionsNumberAtOnce()
    {
        const test::AtOnce r = test::atOnce(2, QStringLiteral("POSTO"), [](test::Workstation &w) {
            DeliveryNotes mine(w.conn, kAno, w.name);
            for (int i = 0; i < 8; ++i)
                w.take([&] { return mine.open("2", 7, kToday).docnro; });
        });
        QVERIFY2(r.errors.isEmpty(), qPrintable(r.errors.join('\n')));
        QCOMPARE(r.taken, test::consecutive(202400001, 16));
        // Each note has its own stock document.
        QCOMPARE(val("SELECT COUNT(DISTINCT STKDOCNRO) FROM GUIMOVIM WHERE TIPDOC = '2' AND SERIE = 7").toInt(), 16);
    }

    // A line posts one movement out of its warehouse with the line; altering it replaces the
    // movement; a refused alteration leaves line and stock as they were; deleting gives the stock
    // back. Services move nothing; products move although sales documents leave them alone.
    void linesPostStock()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        NoteLines lines(db::club(), n.settings(), "ANA");
        const NoteKey k = n.open("1", 1, kToday);

        const NoteLineResult first = lines.save(k, articleLine("A1", 3));
        QCOMPARE(first.detail, 1);
        QVERIFY(first.posted);
        QCOMPARE(stockOf("A1"), 7.0);
        QCOMPARE(storeOf("A1", 1), 7.0);
        QCOMPARE(val("SELECT TRSTIP FROM STKMOV WHERE ARTNRO = 'A1'").toString(), QStringLiteral("SAI"));
        const NoteLine saved = *lines.line(k, 1);
        QCOMPARE(saved.stkdetail, 1);
        QCOMPARE(saved.stkdocnro, n.header(k)->stkdocnro);

        NoteLine service = articleLine("S1", 2, 0);
        QCOMPARE(lines.save(k, service).detail, 2);
        QCOMPARE(lines.line(k, 2)->armazem, 1);
        QCOMPARE(lines.line(k, 2)->stkdocnro, 0);
        QVERIFY(lines.save(k, articleLine("P1", 1)).posted);
        QCOMPARE(stockOf("P1"), 3.0);
        NoteLine text;
        text.designacao = QStringLiteral("Entregar de manhã");
        QCOMPARE(lines.save(k, text).detail, 4);
        QCOMPARE(lines.line(k, 4)->tiporeg, QStringLiteral("O"));
        QCOMPARE(n.header(k)->ttotqtd, 6.0);
        QCOMPARE(movements(k), 2);

        // Alteration: 3 -> 5 keeps one movement, with its stock line.
        NoteLine altered = saved;
        altered.quantid = 5;
        QVERIFY(lines.save(k, altered).posted);
        QCOMPARE(stockOf("A1"), 5.0);
        QCOMPARE(movements(k), 2);
        QCOMPARE(lines.line(k, 1)->stkdetail, 1);
        QCOMPARE(n.header(k)->ttotqtd, 8.0);

        // Refused: a blocked warehouse, one not granted, an unknown article. Nothing moves.
        const struct {
            const char *artigo;
            int arm;
            const char *message;
        } refusals[] = {{"A1", 2, "O Armazém nº 2 foi bloqueado"}, {"A1", 3, "Não tem acesso a este armazém !!!\nArmazém nº 3: o supervisor concede armazéns aos utilizadores no programa de utilizadores (morvath)"},
                        {"A1", 0, "DIGITE O ARMAZÉM ..."}, {"XX", 1, "ARTIGO INEXISTENTE ..."}};
        for (const auto &c : refusals) {
            NoteLine bad = *lines.line(k, 1);
            bad.artigo = QString::fromLatin1(c.artigo);
            bad.armazem = c.arm;
            bad.quantid = 9;
            try {
                lines.save(k, bad);
                QFAIL("saved");
            } catch (const SalesError &e) {
                QVERIFY2(e.message.contains(QString::fromUtf8(c.message)), qPrintable(e.message));
            }
            QCOMPARE(lines.line(k, 1)->quantid, 5.0);
            QCOMPARE(stockOf("A1"), 5.0);
            QCOMPARE(movements(k), 2);
        }
        // A movement that cannot be written keeps the line out too.
        run("UPDATE STKTRS SET TRSCALC = '9' WHERE TRSCOD = 61");
        try {
            lines.save(k, articleLine("A1", 1));
            QFAIL("saved");
        } catch (const SalesError &e) {
            QVERIFY(e.message.startsWith(QStringLiteral("PROBLEMA C/ LANÇAMENTO EM STOCKS, ERRO GRAVE")));
        }
        run("UPDATE STKTRS SET TRSCALC = '3' WHERE TRSCOD = 61");
        QCOMPARE(lines.lines(k).size(), 4);

        // Deleting the line gives the stock back; a new line takes the highest number + 1.
        QVERIFY(!lines.remove(k, 1).movementMissing);
        QCOMPARE(stockOf("A1"), 10.0);
        QCOMPARE(n.header(k)->ttotqtd, 3.0);
        QCOMPARE(lines.save(k, articleLine("A1", 1)).detail, 5);
        QCOMPARE(stockOf("A1"), 9.0);

        // Deleting the note removes every movement, the lines and the header.
        QCOMPARE(n.remove(k), 0);
        QCOMPARE(stockOf("A1"), 10.0);
        QCOMPARE(stockOf("P1"), 4.0);
        QCOMPARE(movements(k), 0);
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVDET WHERE TIPDOC = '1' AND SERIE = 1 AND DOCNRO = :N", {{":N", k.docnro}}).toInt(), 0);
        QVERIFY(!n.header(k));
    }

    // Cancelling a new note removes it with its text lines; once an article line is saved it
    // stays. Closing writes the total and the first closing's user; closing it again after an
    // alteration keeps that user and an invoiced mark.
    // What the notes screen refuses, the rules refuse with the same message: no line, no stock
    // movement, the article's stock as it was.
    void refusesWhatTheScreenRefuses_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("discount");
        QTest::addColumn<QString>("designacao");
        QTest::addColumn<QString>("message");
        QTest::newRow("quantity NaN") << std::nan("") << 2.0 << 0.0 << "A1" << valorRangeMessage();
        QTest::newRow("quantity infinite") << HUGE_VAL << 2.0 << 0.0 << "A1" << valorRangeMessage();
        QTest::newRow("quantity 1e15") << 1e15 << 2.0 << 0.0 << "A1" << valorRangeMessage();
        QTest::newRow("price -1e12") << 1.0 << -1e12 << 0.0 << "A1" << valorRangeMessage();
        QTest::newRow("value above the largest") << 1000.0 << 1e7 << 0.0 << "A1" << valorRangeMessage();
        QTest::newRow("discount 150") << 1.0 << 2.0 << 150.0 << "A1" << "Percentagem inválida ...";
        QTest::newRow("discount -10") << 1.0 << 2.0 << -10.0 << "A1" << "Percentagem inválida ...";
        QTest::newRow("NUL in the designation") << 1.0 << 2.0 << 0.0 << QString("A") + QChar(0) << text::controlCharacterMessage();
        QTest::newRow("designation of 61 characters") << 1.0 << 2.0 << 0.0 << QString(61, 'X')
                                                      << "O texto tem mais de 60 caracteres: encurte-o ...";
    }
    void refusesWhatTheScreenRefuses()
    {
        QFETCH(double, qty);
        QFETCH(double, price);
        QFETCH(double, discount);
        QFETCH(QString, designacao);
        QFETCH(QString, message);
        DeliveryNotes n(db::club(), kAno, "ANA");
        NoteLines lines(db::club(), n.settings(), "ANA");
        const NoteKey k = n.open("1", 6, kToday);
        const double stock = stockOf("A1");
        NoteLine l = articleLine("A1", qty);
        l.precovenda = Money8::fromDouble(price);
        l.prcdesc = discount;
        l.designacao = designacao;
        try {
            lines.save(k, l);
            QFAIL("saved");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, message);
        }
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVDET WHERE SERIE = 6").toInt(), 0);
        QCOMPARE(movements(k), 0);
        QCOMPARE(stockOf("A1"), stock);
        // Dates outside the years the program accepts, on a new note and on the departure date.
        for (const QDate &d : {QDate(1899, 12, 31), QDate(2100, 1, 1)}) {
            try {
                n.open("1", 6, d);
                QFAIL("opened");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, dateRangeMessage());
            }
            NoteHeader h = *n.header(k);
            h.datasaida = d;
            try {
                n.saveHeader(h);
                QFAIL("dated");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, dateRangeMessage());
            }
        }
        QVERIFY(!n.header(k)->datasaida.isValid() || dateInRange(n.header(k)->datasaida));
        QVERIFY(n.cancel(k));
    }

    // The header's typed texts longer than their columns (observations 90, address 30, vehicle
    // 10, ...) are refused with the screen's message, never cut; nothing is written.
    void headerTextLongerThanItsColumnRefused()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        const NoteKey k = n.open("1", 6, kToday);
        const NoteHeader before = *n.header(k);
        const struct {
            QString NoteHeader::*field;
            int width;
            const char *column;
        } cases[] = {{&NoteHeader::observ1, 90, "OBSERV1"}, {&NoteHeader::observ2, 90, "OBSERV2"}, {&NoteHeader::morada1, 30, "MORADA1"},
                     {&NoteHeader::morada2, 30, "MORADA2"}, {&NoteHeader::viatura, 10, "VIATURA"}, {&NoteHeader::codpostal, 8, "CODPOSTAL"},
                     {&NoteHeader::nif, 12, "NIF"}, {&NoteHeader::descLocalidade, 30, "DESC_LOCALIDADE"}};
        for (const auto &c : cases) {
            NoteHeader h = before;
            h.*c.field = QString(c.width, 'W');
            n.saveHeader(h);   // as wide as its column: kept whole
            QCOMPARE(val(QStringLiteral("SELECT %1 FROM GUIMOVIM WHERE TIPDOC = '1' AND SERIE = 6 AND DOCNRO = :N").arg(QLatin1String(c.column)),
                         {{":N", k.docnro}}).toString(), QString(c.width, 'W'));
            h.*c.field += 'W';
            h.viatura = c.field == &NoteHeader::viatura ? h.viatura : QStringLiteral("AA-00-BB");
            try {
                n.saveHeader(h);
                QFAIL(c.column);
            } catch (const SalesError &e) {
                QCOMPARE(e.message, textTooLongMessage(c.width));
            }
            QCOMPARE(n.header(k)->viatura, c.field == &NoteHeader::viatura ? QString(10, 'W') : before.viatura);
            n.saveHeader(before);
        }
        QVERIFY(n.cancel(k));
    }

    // The note's total quantity stays within the largest amount: the line that would pass it is
    // refused with the amount message and not written. A type or series the screen never offers
    // opens no note.
    void totalAboveTheLargestAndUnofferedNumbersRefused()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        NoteLines lines(db::club(), n.settings(), "ANA");
        const NoteKey k = n.open("1", 8, kToday);
        NoteLine big = articleLine("S1", 600000000);
        big.precovenda = Money8::fromDouble(1);
        lines.save(k, big);
        try {
            lines.save(k, big);
            QFAIL("saved");
        } catch (const SalesError &e) {
            QCOMPARE(e.message, valorRangeMessage());
        }
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVDET WHERE SERIE = 8").toInt(), 1);
        QCOMPARE(n.header(k)->ttotqtd, 600000000.0);
        const int notes = val("SELECT COUNT(*) FROM GUIMOVIM").toInt();
        for (const auto &[tipdoc, serie, message] : {std::tuple{"9", 8, DeliveryNotes::invalidTypeMessage()},
                                                     std::tuple{"1", 0, DeliveryNotes::noSeriesMessage()},
                                                     std::tuple{"2", -1, DeliveryNotes::noSeriesMessage()},
                                                     std::tuple{"1", 40000, DeliveryNotes::noSeriesMessage()}}) {
            try {
                n.open(QString::fromLatin1(tipdoc), serie, kToday);
                QFAIL("opened");
            } catch (const SalesError &e) {
                QCOMPARE(e.message, message);
            }
        }
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVIM").toInt(), notes);
        run("DELETE FROM GUIMOVDET WHERE SERIE = 8");
        run("DELETE FROM GUIMOVIM WHERE SERIE = 8");
    }

    void cancelAndClose()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        NoteLines lines(db::club(), n.settings(), "ANA");
        const NoteKey k = n.open("1", 2, kToday);
        NoteLine text;
        text.designacao = QStringLiteral("Só texto");
        lines.save(k, text);
        QVERIFY(n.cancel(k));
        QVERIFY(!n.header(k));
        QCOMPARE(val("SELECT COUNT(*) FROM GUIMOVDET WHERE SERIE = 2").toInt(), 0);

        const NoteKey m = n.open("1", 2, kToday);
        QCOMPARE(m.docnro, k.docnro);   // the cancelled number was never used
        lines.save(m, articleLine("S1", 4));
        QVERIFY(!n.cancel(m));
        n.close(m, true);
        auto h = n.header(m);
        QCOMPARE(h->ttotqtd, 4.0);
        QCOMPARE(h->utilizador, QStringLiteral("ANA"));
        QVERIFY(h->dataabertura.isValid());
        QVERIFY(!n.cancel(m));   // a closed note is never cancelled away

        run("UPDATE GUIMOVIM SET ACTFAC = 'S' WHERE TIPDOC = '1' AND SERIE = 2 AND DOCNRO = :N", {{":N", m.docnro}});
        DeliveryNotes other(db::club(), kAno, "RUI");
        other.close(m, false, &*h);
        h = n.header(m);
        QCOMPARE(h->utilizador, QStringLiteral("ANA"));
        QCOMPARE(h->actfac, QStringLiteral("S"));
    }

    // Copies of the note's type in the year's order, empty names and repeats left out.
    void copies()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        const NoteKey d{"1", 1, 202400099}, t{"2", 1, 202400099};
        QVERIFY(n.queueCopies(d));
        QCOMPARE(n.queuedCopies(d), QStringList({"ORIGINAL", "DUPLICADO"}));
        QVERIFY(n.queueCopies(t));
        QCOMPARE(n.queuedCopies(t), QStringList({"TRANSPORTE"}));
        QCOMPARE(n.queuedCopies(d), QStringList());   // the user's queue holds one note
        DeliveryNotes rui(db::club(), kAno, "RUI");
        QCOMPARE(rui.queuedCopies(t), QStringList());
        DeliveryNotes noYear(db::club(), "2030", "ANA");
        QVERIFY(!noYear.queueCopies(d));
        QCOMPARE(noYear.queuedCopies(t), QStringList());
        n.clearQueue();
    }

    // Invoiced and sent notes, with and without the parameter that blocks invoiced notes.
    void pickRefusals_data()
    {
        QTest::addColumn<QString>("actfac");
        QTest::addColumn<QString>("importado");
        QTest::addColumn<QString>("bloqueio");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("confirmed");
        QTest::newRow("free") << "N" << "N" << "S" << int(NotePick::Ok) << int(NotePick::Ok);
        QTest::newRow("invoiced, blocked") << "S" << "N" << "S" << int(NotePick::InvoicedBlocked) << int(NotePick::InvoicedBlocked);
        QTest::newRow("invoiced, asked") << "S" << "N" << "N" << int(NotePick::InvoicedAsk) << int(NotePick::Ok);
        QTest::newRow("invoiced and sent, asked") << "S" << "S" << "N" << int(NotePick::InvoicedAsk) << int(NotePick::Sent);
        QTest::newRow("invoiced and sent, blocked") << "S" << "S" << "S" << int(NotePick::InvoicedBlocked) << int(NotePick::InvoicedBlocked);
        QTest::newRow("sent") << "N" << "S" << "S" << int(NotePick::Sent) << int(NotePick::Sent);
    }
    void pickRefusals()
    {
        QFETCH(QString, actfac);
        QFETCH(QString, importado);
        QFETCH(QString, bloqueio);
        QFETCH(int, first);
        QFETCH(int, confirmed);
        run("UPDATE PARGER SET BLOQUEIO_GUIAS = :B WHERE ANO = '2024'", {{":B", bloqueio}});
        run("DELETE FROM GUIMOVIM WHERE SERIE = 9");
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, ACTFAC, IMPORTADO) VALUES ('1', 9, 202400001, '2024-02-01', :A, :I)",
            {{":A", actfac}, {":I", importado}});
        DeliveryNotes n(db::club(), kAno, "ANA");
        const NoteKey k{"1", 9, 202400001};
        QCOMPARE(int(n.pickCheck(k)), first);
        QCOMPARE(int(n.pickCheck(k, true)), confirmed);
        QCOMPARE(n.pickCheck({"1", 8, 202400001}), NotePick::Invalid);
        run("UPDATE PARGER SET BLOQUEIO_GUIAS = 'S' WHERE ANO = '2024'");
    }

    // The list holds the year's notes of the user's series and above.
    void listBySeries()
    {
        run("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, IMPORTADO) VALUES ('2', 3, 202400001, '2024-01-02', 'N'), "
            "('2', 4, 202400001, '2024-01-02', 'N'), ('2', 4, 202300009, '2023-05-02', 'N')");
        DeliveryNotes n(db::club(), kAno, "ANA");
        QList<NoteKey> keys;
        for (const NoteHeader &h : n.list("2", 4))
            keys << h.key;
        QVERIFY(!keys.isEmpty());
        QCOMPARE(keys.first().serie, 4);
        QCOMPARE(keys.first().docnro, 202400001);   // the note of 2023 is not listed
        for (int i = 0; i < keys.size(); ++i) {
            QVERIFY(keys[i].serie >= 4);
            if (i > 0)
                QVERIFY(keys[i - 1].serie < keys[i].serie || keys[i - 1].docnro < keys[i].docnro);
        }
    }

    // "Morada do Cliente" takes the customer's address as delivery address of this note only.
    // A printed note: the copy with prices, the decimals (2 when not set, 0 to 6) and the closing
    // remarks of its type; a customer who wants prices has them on every copy.
    void printSettingsOfTheType()
    {
        run("UPDATE PARGER SET VIAPRCGRM = 'ORIGINAL ', PRC_DECIMAIS = NULL, GROBSERVFIM1 = ' Mercadoria ', GROBSERVFIM2 = 'conferida', "
            "GTOBSERVFIM1 = '', GTOBSERVFIM2 = 'Transporte' WHERE ANO = '2024'");
        const NotePrintSettings delivery = readNotePrintSettings(db::club(), kAno, "1");
        QCOMPARE(delivery.priceCopy, QStringLiteral("ORIGINAL"));
        QCOMPARE(delivery.decimals, 2);
        QCOMPARE(delivery.closing, QStringLiteral("Mercadoria conferida"));
        run("UPDATE PARGER SET PRC_DECIMAIS = 8 WHERE ANO = '2024'");
        const NotePrintSettings transport = readNotePrintSettings(db::club(), kAno, "2");
        QCOMPARE(transport.decimals, 6);
        QCOMPARE(transport.closing, QStringLiteral("Transporte"));
        const NotePrintSettings none = readNotePrintSettings(db::club(), "2030", "1");
        QVERIFY(none.priceCopy.isEmpty());
        QCOMPARE(none.decimals, 2);
        QVERIFY(none.closing.isEmpty());
        run("UPDATE PARGER SET VIAPRCGRM = NULL, PRC_DECIMAIS = NULL, GROBSERVFIM1 = NULL, GROBSERVFIM2 = NULL, GTOBSERVFIM1 = NULL, "
            "GTOBSERVFIM2 = NULL WHERE ANO = '2024'");

        QVERIFY(!customerWantsPrices(db::club(), 1));
        run("UPDATE CLIENTES SET IMPPRC = 'S' WHERE CODIGO = 1");
        QVERIFY(customerWantsPrices(db::club(), 1));
        run("UPDATE CLIENTES SET IMPPRC = NULL WHERE CODIGO = 1");
        QVERIFY(!customerWantsPrices(db::club(), 99));
    }

    void customerAddressForThisNote()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        const NoteKey a = n.open("1", 4, kToday), b = n.open("1", 4, kToday);
        NoteHeader h = *n.withCustomer(*n.header(a), 1);
        QCOMPARE(h.clinom, QStringLiteral("CAFE CENTRAL"));
        h.localdescarga = 3;
        h = DeliveryNotes::withCustomerAddress(h, QStringLiteral("LISBOA"));
        n.saveHeader(h);
        const NoteHeader stored = *n.header(a);
        QCOMPARE(stored.descMorada1, QStringLiteral("RUA DIREITA 1"));
        QCOMPARE(stored.descMorada2, QStringLiteral("BAIRRO ALTO"));
        QCOMPARE(stored.descCodpostal, QStringLiteral("1200-001"));
        QCOMPARE(stored.descLocalidade, QStringLiteral("LISBOA"));
        QCOMPARE(stored.localdescarga, 0);
        QVERIFY(n.header(b)->descMorada1.isEmpty());
        QVERIFY(!n.withCustomer(*n.header(b), 99));
    }

    // A re-valuation run for the notes keeps the stored price of a value-typed entry and leaves the
    // last entry price alone; the sales documents' re-derives both.
    void noteValuationOfTheEngine()
    {
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
            "(62, 'Compra', 'COMPRA', '2', 'E', 'S', 'S', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PMCUSTO, PULENTRA, EXIQTD, EXIVAL) VALUES "
            "('N1', 'NOVO', '2', 'F', 1, 0, 0, 0, 0)");
        run("INSERT INTO STKMOV (DOCNRO, DATMOV, STKENTSAI, DETAIL, ARTNRO, SEQNRO, ARTIGOSMES, ANO, MES, TRSCOD, TRSTIP, QUANTIDADE, "
            "PRECO, VALOR, ARMNRO_1) VALUES (9000, '2024-01-10', 'E', 1, 'N1', 1, 1, '2024', '01', 62, 'ENT', 2, 9, 20, 1)");
        StockEngine(db::club(), "1", "S", noteValuation()).revalueYear("N1", 2024);
        QCOMPARE(val("SELECT PRECO FROM STKMOV WHERE DOCNRO = 9000").toDouble(), 9.0);
        QCOMPARE(val("SELECT PULENTRA FROM ARTIGOSCLS WHERE CODIGO = 'N1'").toDouble(), 0.0);
        QCOMPARE(stockOf("N1"), 2.0);
        StockEngine(db::club(), "1", "S").revalueYear("N1", 2024);
        QCOMPARE(val("SELECT PRECO FROM STKMOV WHERE DOCNRO = 9000").toDouble(), 10.0);
        QCOMPARE(val("SELECT PULENTRA FROM ARTIGOSCLS WHERE CODIGO = 'N1'").toDouble(), 10.0);
    }

    void barcodeAndPrices()
    {
        DeliveryNotes n(db::club(), kAno, "ANA");
        NoteLines lines(db::club(), n.settings(), "ANA");
        const QList<NoteArticle> hits = lines.byBarcode("560001");
        QCOMPARE(hits.size(), 2);
        QCOMPARE(hits[0].codigo, QStringLiteral("A1"));   // by designation: CAFE, PRODUTO
        QVERIFY(lines.byBarcode("999").isEmpty());
        QCOMPARE(lines.article("A1", "2")->preco.toDouble(), 1.5);
        QCOMPARE(lines.article("A1", "")->preco.toDouble(), 1.0);
        QCOMPARE(NoteLines::discountText(10), QStringLiteral("10,00%"));
        QCOMPARE(UserWarehouses(db::club(), "ANA").list().size(), 2);
    }
};

RZ_TEST_GUILESS_MAIN(tst_note_rules, TstNoteRules)
#include "tst_note_rules.moc"
