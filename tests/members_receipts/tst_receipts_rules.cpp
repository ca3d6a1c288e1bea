// Member receipts on the backend of the run: closing (payment lines, documents, ageing, the
// receipt row and its bank side in one transaction), refusals that write nothing, abandoning,
// deletion reopening what was paid and undoing the slip line or movement, two workstations
// closing receipts at once, and a receipt still being entered that no reader of the receipts sees.
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>
#include <functional>
#include <limits>

#include "fixture.h"
#include "members/accounts/rules/ageing/ageing_analysis.h"
#include "members/accounts/rules/ageing/ageing_map.h"
#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/rules/ageing/totals.h"
#include "members/accounts/rules/ageing/value_movements.h"
#include "members/accounts/rules/documents/numbering.h"
#include "members/accounts/rules/receipts/receipt_print.h"
#include "members/accounts/rules/receipts/receipts.h"
#include "members/accounts/rules/reports/consultation.h"
#include "members/accounts/rules/reports/journals.h"
#include "members/accounts/rules/reports/statements.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::members::accounts;
using namespace fx;

namespace {

Money4 money(double v) { return Money4::fromDouble(v); }
Money8 money8(double v) { return Money8::fromDouble(v); }

Receipt receipt(int recibo, int socio, int tipo, double total, int banco)
{
    Receipt r;
    r.recibo = recibo;
    r.socio = socio;
    r.datemi = kToday;
    r.tipo = *readSettlementType(club(), tipo);
    r.nrochq = QStringLiteral("CHQ%1").arg(recibo % 1000);
    r.datdocliq = r.datvencliq = kToday;
    r.valtot = money(total);
    r.banco = banco;
    return r;
}

// Reserves the receipt's number and closes it.
CloseResult closeNew(Receipt r, bool banks = true)
{
    Receipts rs(club(), kToday, banks);
    rs.start(r.recibo, r.socio, r.datemi, r.valtot);
    return rs.close(r);
}

// Rows as text, each "FIELD=value" in field order, for comparing what a reader shows.
QString rowsText(const QVector<QVariantMap> &rows)
{
    QStringList out;
    for (const QVariantMap &r : rows) {
        QStringList fields;
        for (auto f = r.constBegin(); f != r.constEnd(); ++f)
            fields << f.key() + QLatin1Char('=') + f.value().toString();
        out << fields.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char('\n'));
}

QString queryText(const QString &sql, const db::Params &p = {})
{
    QSqlQuery q = db::exec(club(), sql, p);
    return rowsText(db::rowMaps(q));
}

QString amounts(const std::array<Money4, kMapColumns> &values)
{
    QStringList out;
    for (Money4 v : values)
        out << QString::number(v.toDouble());
    return out.join(QLatin1Char(' '));
}

// What every reader of the member receipts and balances shows, by reader.
QList<std::pair<QString, QString>> whatReadersShow()
{
    QList<std::pair<QString, QString>> out;
    auto add = [&out](const char *name, const QString &text) { out.append({QString::fromLatin1(name), text}); };

    const QString balances = QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT "
                                            "FROM CLB_CLIVALCOB ORDER BY CODIGO");
    // The balances first: the rebuilds write what the other readers read.
    add("ageing rows", queryText(balances));
    Accounts(club(), kToday).rebuild(1);
    add("member's rebuilt balances", queryText(balances));
    rebuildAllAgeing(club(), kToday);
    add("every member's rebuilt balances", queryText(balances));

    PrintSelection toPrint;
    toPrint.data1 = kToday.addYears(-1);
    toPrint.data2 = kToday;
    PrintSelection reprint = toPrint;
    reprint.reprint = true;
    auto numbers = [](const QList<int> &l) {
        QStringList t;
        for (int n : l)
            t << QString::number(n);
        return t.join(QLatin1Char(' '));
    };
    add("print list", numbers(ReceiptPrint::select(club(), toPrint)));
    add("reprint list", numbers(ReceiptPrint::select(club(), reprint)));
    add("print copies", rowsText(ReceiptPrint::copies(club(), {{20240001, QStringLiteral("Original")}, {20240002, QStringLiteral("Original")},
                                                                {20240003, QStringLiteral("Original")}})));

    JournalLimits limits;
    limits.data1 = kToday.addYears(-1);
    limits.data2 = kToday;
    add("receipts journal list", queryText(ReceiptsJournal::listSql(), limits.params()));
    add("receipts journal", queryText(ReceiptsJournal::journalSql(), limits.params()));

    const StatementSelection sel = statementDefaults(club(), kToday);
    add("accounting statement", rowsText(accountingStatementRows(club(), sel, kToday)));
    StatementSelection memberFile;
    memberFile.socioFrom = memberFile.socioTo = 1;
    memberFile.vencFirst = kToday.addYears(-1);
    memberFile.vencLast = kToday.addYears(1);
    add("member file statement", rowsText(accountingStatementRows(club(), memberFile, kToday, true)));
    StatementSelection history = sel;
    history.history = true;
    QVector<QVariantMap> documentLines;
    documentStatementInto(club(), history, kToday, [&documentLines](QVariantMap &&row) { documentLines.append(std::move(row)); });
    add("document statement", rowsText(documentLines));

    const Statement consultation = documentsStatement(club(), 1, true, kToday, accountWindow(club(), kToday));
    add("consultation", queryText(consultation.sql, consultation.params));

    const AgeingTotals totals = ageingTotals(club(), kAllMembersFirst, kAllMembersLast);
    QStringList analysis;
    for (int i = 0; i < kAnalysisBuckets; ++i)
        analysis << QStringLiteral("%1:%2").arg(totals.counts[i]).arg(totals.sums[i].toDouble());
    for (const AccountLine &l : memberAccount(club(), 1, true, kToday))
        analysis << QStringLiteral("%1/%2:%3").arg(l.docnro).arg(l.valapagar.toDouble()).arg(l.saldo.toDouble());
    add("ageing analysis", analysis.join(QLatin1Char(' ')));
    const MapData map = AgeingMap(1, 999999999, kToday.year(), false).read(club());
    QStringList mapText{amounts(map.totals.values)};
    for (const MapLine &l : map.lines)
        mapText << QString::number(l.codigo) + QLatin1Char(':') + amounts(l.values);
    add("ageing map", mapText.join(QLatin1Char('\n')));

    const ValueMovements vm = computeValueMovements(club(), kToday.year(), kToday);
    QStringList movements;
    for (const MovementBlock *b : {&vm.joias, &vm.quotas, &vm.total})
        for (const auto &row : b->cells)
            for (const MovementCell &c : row)
                movements << QStringLiteral("%1/%2").arg(c.qtd).arg(c.valor.toDouble());
    add("value movements", movements.join(QLatin1Char(' ')));
    fillMemberTotals(club(), QStringLiteral("TESTE"));
    add("totals per member", queryText(memberTotalsSql(TotalsOrder::Name), {{QStringLiteral(":WUTIL"), QStringLiteral("TESTE")}}));
    return out;
}

// Each reader whose text differs between two readings.
QStringList readersThatDiffer(const QList<std::pair<QString, QString>> &a, const QList<std::pair<QString, QString>> &b)
{
    QStringList out;
    for (qsizetype i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].second != b[i].second)
            out << QStringLiteral("%1:\n  %2\n  %3").arg(a[i].first, a[i].second, b[i].second);
    return out;
}

QString readerText(const QList<std::pair<QString, QString>> &readers, const char *name)
{
    for (const auto &[n, text] : readers)
        if (n == QLatin1String(name))
            return text;
    return {};
}

} // namespace

class TstReceiptsRules : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;
private slots:
    void initTestCase()
    {
        dbs = test::indexedDatabases(kToday);
    }
    void init() { reset(); }

    // A cheque on no slip: lines, documents, ageing and the receipt's own movement together.
    void closePostsOwnMovement()
    {
        const DocumentKey a = dues(1, 10, kToday.addDays(-40));
        const DocumentKey b = dues(1, 15, kToday.addDays(-5));
        Receipt r = receipt(20240001, 1, 1, 20, 1);
        r.payments = {{a, money(10)}, {b, money(10)}};
        const CloseResult res = closeNew(r);
        QVERIFY2(res.messages.isEmpty(), qPrintable(res.messages.join('\n')));
        QVERIFY(res.tesdocnro > 0);
        QCOMPARE(doc(a, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(doc(b, "VALAPAGAR").toDouble(), 5.0);
        QCOMPARE(doc(b, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(ageing(1, "DEB3060"), 0.0);
        QCOMPARE(ageing(1, "DEB30"), 5.0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBDET WHERE RECIBONRO = 20240001").toInt(), 2);
        QCOMPARE(receiptCol(20240001, "TESDOCNRO").toInt(), res.tesdocnro);
        QCOMPARE(receiptCol(20240001, "TIPOPAG"), QStringLiteral("C"));
        QCOMPARE(receiptCol(20240001, "NRODEPOSITO").toInt(), 0);
        QVERIFY(val("SELECT DATDEPOSITO FROM CLB_CLICOBREC WHERE RECIBO = 20240001").isNull());
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toDouble(), 20.0);
        QCOMPARE(val("SELECT TIPOENT FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toString().trimmed(), QStringLiteral("S"));
        QCOMPARE(val("SELECT ENTIDADE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", res.tesdocnro}}).toInt(), 1);

        // Banks not in use: the bank is kept, nothing reaches the treasury.
        const DocumentKey c = dues(2, 8, kToday);
        Receipt n = receipt(20240002, 2, 1, 8, 1);
        n.nrodeposito = 5;
        n.datdeposito = kToday;
        n.payments = {{c, money(8)}};
        const int movements = count("TESMOVIM");
        QCOMPARE(closeNew(n, false).tesdocnro, 0);
        QCOMPARE(count("TESMOVIM"), movements);
        QCOMPARE(count("TESDEPOSITOSDET"), 0);
        QCOMPARE(receiptCol(20240002, "BANCO").toInt(), 1);
    }

    // Refusals: each leaves the database exactly as it was.
    void refusalsWriteNothing()
    {
        const DocumentKey a = dues(1, 10, kToday);
        Receipts rs(club(), kToday, true);
        rs.start(20240001, 1, kToday, money(10));
        const QString before = snapshot();
        struct Case {
            const char *name;
            std::function<void(Receipt &)> change;
            QString message;
        };
        const QList<Case> cases = {
            {"payments above the total", [&](Receipt &r) { r.payments = {{a, money(10)}, {a, money(0.01)}}; }, QString()},
            {"bank missing", [](Receipt &r) { r.banco = 7; }, QStringLiteral("BANCO INEXISTENTE !!! ... <ENTER> ")},
            {"no bank", [](Receipt &r) { r.banco = 0; }, QStringLiteral("Indique o Banco da Operação ...")},
            {"another member", [](Receipt &r) { r.socio = 2; }, QStringLiteral("O Recibo nº 20240001 Já existe !!!")},
            {"number not reserved", [](Receipt &r) { r.recibo = 20240009; }, QString()},
            {"zero payment", [&](Receipt &r) { r.payments = {{a, money(0)}}; }, QString()},
        };
        for (const Case &c : cases) {
            Receipt r = receipt(20240001, 1, 1, 10, 1);
            r.payments = {{a, money(10)}};
            c.change(r);
            try {
                rs.close(r);
                QFAIL(c.name);
            } catch (const ReceiptError &e) {
                if (!c.message.isEmpty())
                    QCOMPARE(e.message, c.message);
            }
            QCOMPARE(snapshot(), before);
        }
        // A member not in the file.
        run("DELETE FROM CLB_SOCIOS WHERE CODIGO = 1");
        Receipt r = receipt(20240001, 1, 1, 10, 1);
        r.payments = {{a, money(10)}};
        try {
            rs.close(r);
            QFAIL("member missing");
        } catch (const ReceiptError &e) {
            QCOMPARE(e.message, QStringLiteral("SOCIO INEXISTENTE !!"));
        }
        QCOMPARE(snapshot(), before);

        // An amount above what is left to spread.
        Receipt part = receipt(20240001, 1, 1, 10, 1);
        part.payments = {{a, money(6)}};
        QCOMPARE(Receipts::checkPayment(part, money8(4.01)), QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -0,01"));
        QVERIFY(Receipts::checkPayment(part, money8(4)).isEmpty());
        QVERIFY(!Receipts::checkPayment(part, money8(0)).isEmpty());
    }

    // A failure in the middle of the close (a document settled at another workstation after
    // the first payment was written) leaves nothing of the receipt's close written.
    void failureMidCloseWritesNothing()
    {
        const DocumentKey a = dues(1, 10, kToday.addDays(-40));
        const DocumentKey b = dues(1, 15, kToday.addDays(-5));
        Receipts rs(club(), kToday, true);
        rs.start(20240001, 1, kToday, money(25));
        run("UPDATE CLB_CLICOBMAS SET TOTPAG = 'S' WHERE SOCIONRO = :S AND DOCNRO = :N", {{":S", 1}, {":N", b.docnro}});
        const QString before = snapshot();
        Receipt r = receipt(20240001, 1, 1, 25, 1);
        r.payments = {{a, money(10)}, {b, money(15)}};
        QVERIFY_THROWS_EXCEPTION(AccountError, rs.close(r));
        QCOMPARE(snapshot(), before);
        QVERIFY(val("SELECT TIPDOCLIQ FROM CLB_CLICOBREC WHERE RECIBO = 20240001").isNull());

        // The same with the treasury refusing the movement at the database, after the payments
        // and the receipt row were written in the transaction.
        run("UPDATE CLB_CLICOBMAS SET TOTPAG = 'N' WHERE SOCIONRO = :S AND DOCNRO = :N", {{":S", 1}, {":N", b.docnro}});
        const QString before2 = snapshot();
        {
            const test::RefusedRows refused(QStringLiteral("TESMOVIM"), test::RefusedRows::Inserts);
            QVERIFY_THROWS_EXCEPTION(db::DbError, rs.close(r));
        }
        QCOMPARE(snapshot(), before2);
        QVERIFY(val("SELECT TIPDOCLIQ FROM CLB_CLICOBREC WHERE RECIBO = 20240001").isNull());
    }

    // A receipt still being entered is no receipt: from its number accepted until it closes (or
    // for good when its workstation stopped), every list, print, statement, journal and balance
    // shows what it showed before, while the number stays taken. Once closed it is in them; the
    // open row a stopped workstation left is listed for deletion and removed there.
    void openReceiptIsReadByNoReader()
    {
        const DocumentKey paid = dues(2, 10, kToday.addDays(-5));
        Receipt earlier = receipt(20240001, 2, 1, 10, 1);
        earlier.payments = {{paid, money(10)}};
        closeNew(earlier);
        const DocumentKey a = dues(1, 20, kToday.addDays(-40));
        const DocumentKey b = dues(1, 25, kToday.addDays(-10));
        proposeOverdue(club(), 1);
        rebuildAllAgeing(club(), kToday);   // every member gets his ageing row, as after a first rebuild
        const auto before = whatReadersShow();
        QVERIFY(readerText(before, "reprint list").contains(QStringLiteral("20240001")));

        Receipts rs(club(), kToday, true);
        rs.start(20240002, 1, kToday, money(45));
        const QStringList open = readersThatDiffer(before, whatReadersShow());
        QVERIFY2(open.isEmpty(), qPrintable(open.join(QLatin1Char('\n'))));
        QCOMPARE(nextReceiptNumber(club(), 2024), 20240003);
        QCOMPARE(checkReceiptNumber(club(), 20240002, kToday, 2024).result, ReceiptNumberCheck::Exists);

        Receipt r = receipt(20240002, 1, 1, 45, 1);
        r.payments = {{a, money(20)}, {b, money(25)}};
        QVERIFY(rs.close(r).messages.isEmpty());
        const auto closed = whatReadersShow();
        for (const char *reader : {"print list", "reprint list", "print copies", "receipts journal list", "receipts journal",
                                   "accounting statement", "member file statement"})
            QVERIFY2(readerText(closed, reader).contains(QStringLiteral("20240002")), reader);

        // A workstation stops with a receipt of member 1 started: nothing shows it but its number.
        Receipts(club(), kToday, true).start(20240003, 1, kToday, money(0));
        const QStringList stopped = readersThatDiffer(closed, whatReadersShow());
        QVERIFY2(stopped.isEmpty(), qPrintable(stopped.join(QLatin1Char('\n'))));
        QCOMPARE(nextReceiptNumber(club(), 2024), 20240004);
        const QString listed = queryText(receiptsForDeletionSql(), {{QStringLiteral(":WSOCIO1"), 1}, {QStringLiteral(":WSOCIO2"), 1},
                                                                    {QStringLiteral(":WDATA1"), kToday}, {QStringLiteral(":WDATA2"), kToday}});
        QVERIFY2(listed.contains(QStringLiteral("RECIBO=20240003")), qPrintable(listed));
        QVERIFY(Receipts(club(), kToday, true).remove(20240003).isEmpty());
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBREC WHERE RECIBO = 20240003").toInt(), 0);
        const QStringList removed = readersThatDiffer(closed, whatReadersShow());
        QVERIFY2(removed.isEmpty(), qPrintable(removed.join(QLatin1Char('\n'))));
    }

    // A receipt another workstation is still entering is not removed: the deletion is refused
    // with a message and nothing changes (from any connection, this workstation's too). Closed, it
    // is removed as ever, even while its screen still holds it. Once its workstation stopped (its
    // session ended, or its process gone leaving its lock behind) an unfinished one is removed.
    void receiptInEntryOnAnotherWorkstation()
    {
        const DocumentKey a = dues(1, 30, kToday);
        {
            const test::OtherConnection ws1(QStringLiteral("WS1")), ws2(QStringLiteral("WS2"));
            db::EntryClaim entering = Receipts(ws1, kToday, true).start(20240001, 1, kToday, money(10));
            QVERIFY(entering.held());
            const QString before = snapshot();
            for (const QSqlDatabase &conn : {ws2.db(), club()})
                QCOMPARE(Receipts(conn, kToday, true).remove(20240001), QStringList{Receipts::inEntryMessage(20240001)});
            QCOMPARE(snapshot(), before);
            Receipt r = receipt(20240001, 1, 1, 10, 1);
            r.payments = {{a, money(10)}};
            QVERIFY(Receipts(ws1, kToday, true).close(r).messages.isEmpty());
            QVERIFY(Receipts(ws2, kToday, true).remove(20240001).isEmpty());
            QCOMPARE(doc(a, "VALAPAGAR").toDouble(), 30.0);

            entering = Receipts(ws1, kToday, true).start(20240002, 1, kToday, money(10));
            QCOMPARE(Receipts(ws2, kToday, true).remove(20240002), QStringList{Receipts::inEntryMessage(20240002)});
            if (db::isSqlite(club())) {
                // A process killed while entering it leaves its lock, naming a process that is gone.
                const QString lock = club().databaseName() + QStringLiteral(".claims/RECIBO_SOCIO-20240002.lock");
                QVERIFY(QFile::exists(lock));
                entering.release();
                QFile f(lock);
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("2147480000\nrudezo\n\n");
                f.close();
            } else {
                ws1.db().close();   // the session ends, and its lock with it
            }
            // The server lets the lock go as the session ends: a moment at most.
            QStringList refused = Receipts(ws2, kToday, true).remove(20240002);
            for (QDeadlineTimer wait(10000); !refused.isEmpty() && !wait.hasExpired(); refused = Receipts(ws2, kToday, true).remove(20240002))
                QTest::qWait(50);
            QVERIFY2(refused.isEmpty(), qPrintable(refused.join(QLatin1Char(' '))));
            QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBREC").toInt(), 0);
            entering.release();
        }
    }

    // Abandoning removes the reserved row (and any payment under its number); a closed receipt stays.
    void abandon()
    {
        const DocumentKey a = dues(1, 10, kToday);
        Receipts rs(club(), kToday, true);
        rs.start(20240001, 1, kToday, money(10));
        QVERIFY(!receiptClosed(club(), 20240001));   // started only: the screen starts again
        rs.abandon(20240001);
        QCOMPARE(count("CLB_CLICOBREC"), 0);
        Receipt r = receipt(20240002, 1, 1, 10, 1);
        r.payments = {{a, money(4)}};
        r.valtot = money(4);
        closeNew(r);
        QVERIFY(receiptClosed(club(), 20240002));
        rs.abandon(20240002);
        QCOMPARE(count("CLB_CLICOBREC"), 1);
        QCOMPARE(doc(a, "VALAPAGAR").toDouble(), 6.0);
    }

    // Deleting a receipt that paid 10.00 of a 25.00 document, 5.00 of which an earlier receipt
    // paid: open again at 20.00, one payment fewer, the ageing back; the movement reversed.
    void deletionReopensPartlyPaid()
    {
        const DocumentKey a = dues(1, 25, kToday.addDays(-40));
        const DocumentKey b = dues(1, 7, kToday.addDays(10));
        Receipt first = receipt(20240001, 1, 1, 5, 1);
        first.payments = {{a, money(5)}};
        closeNew(first);
        Receipt second = receipt(20240002, 1, 1, 17, 1);
        second.payments = {{a, money(10)}, {b, money(7)}};
        const int mov = closeNew(second).tesdocnro;
        QCOMPARE(doc(a, "VALAPAGAR").toDouble(), 10.0);
        QCOMPARE(doc(b, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1").toDouble(), 22.0);

        QVERIFY(Receipts(club(), kToday, true).remove(20240002).isEmpty());
        QCOMPARE(doc(a, "VALAPAGAR").toDouble(), 20.0);
        QCOMPARE(doc(a, "NROPAG").toInt(), 1);
        QCOMPARE(doc(a, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(doc(b, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(doc(b, "VALAPAGAR").toDouble(), 7.0);
        QCOMPARE(ageing(1, "DEB3060"), 20.0);
        QCOMPARE(ageing(1, "DEB0"), 7.0);
        QCOMPARE(receiptCol(20240002, "RECIBO"), QString());
        QCOMPARE(val("SELECT COUNT(*) FROM TESMOVIM WHERE DOCNRO = :N", {{":N", mov}}).toInt(), 0);
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1").toDouble(), 5.0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBDET").toInt(), 1);
    }

    // Receipts closed on one deposit slip: one slip, one movement for their sum; deleting one
    // lowers both, deleting the last removes both. With banks not in use the line still leaves.
    void slipThenDeletion()
    {
        const DocumentKey a = dues(1, 10, kToday);
        const DocumentKey b = dues(2, 30, kToday);
        for (const auto &[recibo, socio, key, value] : {std::tuple{20240001, 1, a, 10.0}, std::tuple{20240002, 2, b, 30.0}}) {
            Receipt r = receipt(recibo, socio, 1, value, 1);
            r.nrodeposito = 5;
            r.datdeposito = kToday;
            r.payments = {{key, money(value)}};
            if (socio == 2)
                r.nrochq.clear();   // cash paid in at the bank: no document number
            const CloseResult res = closeNew(r);
            QVERIFY2(res.messages.isEmpty(), qPrintable(res.messages.join('\n')));
            QCOMPARE(res.nrodeposito, 5);
        }
        QCOMPARE(count("TESDEPOSITOSMAS"), 1);
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS").toDouble(), 40.0);
        QCOMPARE(count("TESMOVIM"), 1);
        const int mov = val("SELECT DOCNRO FROM TESMOVIM").toInt();
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM").toDouble(), 40.0);
        QCOMPARE(receiptCol(20240001, "TESDOCNRO").toInt(), mov);
        QCOMPARE(receiptCol(20240002, "TESDOCNRO").toInt(), mov);

        QVERIFY(Receipts(club(), kToday, true).remove(20240001).isEmpty());
        QCOMPARE(val("SELECT VALOR FROM TESDEPOSITOSMAS").toDouble(), 30.0);
        QCOMPARE(val("SELECT VALCRE FROM TESMOVIM WHERE DOCNRO = :N", {{":N", mov}}).toDouble(), 30.0);
        QCOMPARE(doc(a, "TOTPAG"), QStringLiteral("N"));
        QCOMPARE(ageing(1, "DEB0"), 10.0);

        QVERIFY(Receipts(club(), kToday, true).remove(20240002).isEmpty());
        QCOMPARE(count("TESDEPOSITOSMAS"), 0);
        QCOMPARE(count("TESDEPOSITOSDET"), 0);
        QCOMPARE(count("TESMOVIM"), 0);
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1").toDouble(), 0.0);

        // Banks not in use: the receipt still leaves its slip.
        setBanks(false);
        Receipt r = receipt(20240003, 1, 1, 10, 1);
        r.payments = {{a, money(10)}};
        closeNew(r, true);
        run("UPDATE CLB_CLICOBREC SET NRODEPOSITO = 6, DATDEPOSITO = :D WHERE RECIBO = 20240003", {{":D", kToday}});
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, VALOR, TESOURARIA) VALUES (1, :D, 6, 10, 'N')", {{":D", kToday}});
        run("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, LINHA, ORIGEM, RECIBO, VALOR, TIPDOCLIQ, CHEQUENRO) VALUES (1, :D, 6, 1, 'S', 20240003, 10, 1, 'CHQ')",
            {{":D", kToday}});
        QVERIFY(Receipts(club(), kToday, false).remove(20240003).isEmpty());
        QCOMPARE(count("TESDEPOSITOSDET"), 0);
        QCOMPARE(count("TESDEPOSITOSMAS"), 0);
    }

    // The bank side of a deletion cannot be undone (the slip's remaining receipts cannot be
    // posted: the deposit type is gone): nothing of the receipt is deleted.
    void deletionRolledBackWhenBankSideFails()
    {
        const DocumentKey a = dues(1, 10, kToday);
        const DocumentKey b = dues(2, 30, kToday);
        setBanks(false);
        for (const auto &[recibo, socio, key, value] : {std::tuple{20240001, 1, a, 10.0}, std::tuple{20240002, 2, b, 30.0}}) {
            Receipt r = receipt(recibo, socio, 1, value, 1);
            r.payments = {{key, money(value)}};
            closeNew(r, false);
            run("UPDATE CLB_CLICOBREC SET NRODEPOSITO = 5, DATDEPOSITO = :D WHERE RECIBO = :R", {{":D", kToday}, {":R", recibo}});
            run("INSERT INTO TESDEPOSITOSDET (BANCO, DATDEP, DEPNRO, LINHA, ORIGEM, RECIBO, VALOR, TIPDOCLIQ, CHEQUENRO) VALUES (1, :D, 5, :L, 'S', :R, :V, 1, 'CHQ')",
                {{":D", kToday}, {":L", recibo % 10}, {":R", recibo}, {":V", value}});
        }
        run("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, VALOR, TESOURARIA) VALUES (1, :D, 5, 40, 'N')", {{":D", kToday}});
        setBanks(true);
        run("DELETE FROM BANCOSSALDOS WHERE CODIGO = 1");
        const QString before = snapshot();
        const QStringList refused = Receipts(club(), kToday, true).remove(20240001);
        QVERIFY(!refused.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // A receipt that pays a document above what is open on it is refused at the close: nothing
    // of it is written, the bank side neither. Also when the screen saw more open than there is
    // now (another receipt paid part of it meanwhile).
    void overpaymentRefusedAtClose()
    {
        const DocumentKey a = dues(1, 15, kToday.addDays(-40));
        Receipts rs(club(), kToday, true);
        rs.start(20240001, 1, kToday, money(45));
        const QString before = snapshot();
        Receipt r = receipt(20240001, 1, 1, 45, 1);
        r.payments = {{a, money(45)}};
        try {
            rs.close(r);
            QFAIL("accepted");
        } catch (const AccountError &e) {
            QCOMPARE(e.kind, AccountError::AboveOpen);
            QCOMPARE(e.message, QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -30,00"));
        }
        QCOMPARE(snapshot(), before);

        // Two payments on one receipt that together pass the open amount.
        r.valtot = money(20);
        r.payments = {{a, money(10)}, {a, money(10)}};
        QVERIFY_THROWS_EXCEPTION(AccountError, rs.close(r));
        QCOMPARE(snapshot(), before);

        // Another receipt paid 10 of it after this one was started for the 15 shown.
        Receipt other = receipt(20240002, 1, 1, 10, 1);
        other.payments = {{a, money(10)}};
        closeNew(other);
        const QString afterOther = snapshot();
        r.valtot = money(15);
        r.payments = {{a, money(15)}};
        QVERIFY_THROWS_EXCEPTION(AccountError, rs.close(r));
        QCOMPARE(snapshot(), afterOther);
        r.valtot = money(5);
        r.payments = {{a, money(5)}};
        rs.close(r);
        QCOMPARE(doc(a, "TOTPAG"), QStringLiteral("S"));
        QCOMPARE(val("SELECT SUM(VALPAG) FROM CLB_CLICOBDET").toDouble(), 15.0);
        QCOMPARE(val("SELECT SUM(VALCRE) FROM TESMOVIM").toDouble(), 15.0);
        QCOMPARE(ageing(1, "DEB3060"), 0.0);

        // What the screen checks before the close: the document's open amount less what the
        // receipt already spread on it, after the remainder.
        const DocumentKey b = dues(2, 10, kToday);
        OpenDocument shown;
        shown.key = b;
        shown.valapagar = money(10);
        Receipt s = receipt(20240003, 2, 1, 25, 1);
        QCOMPARE(Receipts::checkPayment(s, shown, money8(12)), QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -2,00"));
        QCOMPARE(Receipts::checkPayment(s, shown, money8(30)), QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -5,00"));
        QVERIFY(Receipts::checkPayment(s, shown, money8(10)).isEmpty());
        s.payments = {{b, money(6)}};
        QCOMPARE(Receipts::checkPayment(s, shown, money8(4.01)), QStringLiteral("Não pode ultrapassar o Valor da Liquidação ... <ENTER> -0,01"));
        QVERIFY(Receipts::checkPayment(s, shown, money8(4)).isEmpty());
    }

    // Amounts beyond the ceiling: the range message from every entry (never the zero message),
    // nothing reserved or written. The amounts come as the exact type, which holds them at its
    // ceiling (a typed number is never infinite: the field reads no "inf").
    void amountsOutOfRange()
    {
        const DocumentKey a = dues(1, 10, kToday);
        Receipts rs(club(), kToday, true);
        for (double huge : {1e15, 1e300, -1e15, -1e300}) {
            try {
                rs.start(20240001, 1, kToday, money(huge));
                QFAIL("start accepted");
            } catch (const ReceiptError &e) {
                QCOMPARE(e.message, valorRangeMessage());
            }
            QCOMPARE(count("CLB_CLICOBREC"), 0);
            Receipt r = receipt(20240001, 1, 1, 10, 1);
            QCOMPARE(Receipts::checkPayment(r, money8(huge)), valorRangeMessage());
            OpenDocument shown;
            shown.key = a;
            shown.valapagar = money(10);
            QCOMPARE(Receipts::checkPayment(r, shown, money8(huge)), valorRangeMessage());
        }
        rs.start(20240001, 1, kToday, money(10));
        const QString before = snapshot();
        for (const auto &change : std::vector<std::function<void(Receipt &)>>{[&](Receipt &r) { r.payments = {{a, money(1e15)}}; },
                                                                             [&](Receipt &r) { r.valtot = money(1e15); }}) {
            Receipt r = receipt(20240001, 1, 1, 10, 1);
            r.payments = {{a, money(10)}};
            change(r);
            try {
                rs.close(r);
                QFAIL("close accepted");
            } catch (const ReceiptError &e) {
                QCOMPARE(e.message, valorRangeMessage());
            }
            QCOMPARE(snapshot(), before);
        }
    }

    // Two workstations taking receipts at once: each proposal, reservation and close on its own
    // connection; no number is shared and every payment carries its own receipt.
    void concurrentCloses()
    {
        for (int s = 10; s < 30; ++s) {
            run("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO) VALUES (:C, 'X')", {{":C", s}});
            dues(s, 12, kToday.addDays(-3));
        }
        const test::AtOnce both = test::atOnce(2, QStringLiteral("CLERK"), [](test::Workstation &w) {
            const int first = 10 * w.n;
            Receipts rs(w.conn, kToday, true);
            for (int socio = first; socio < first + 10; ++socio) {
                int number = 0;
                for (int attempt = 0;; ++attempt) {
                    try {
                        number = nextReceiptNumber(w.conn, 2024);
                        rs.start(number, socio, kToday, money(12));
                        break;
                    } catch (const AccountError &e) {
                        if (e.kind != AccountError::NumberTaken || attempt >= 30)
                            throw;
                    }
                }
                Receipt r;
                r.recibo = number;
                r.socio = socio;
                r.datemi = kToday;
                r.tipo = *readSettlementType(w.conn, 1);
                r.datdocliq = r.datvencliq = kToday;
                r.valtot = money(12);
                r.banco = 1;
                const QList<OpenDocument> docs = openDocuments(w.conn, socio);
                r.payments = {{docs.first().key, money(12)}};
                rs.close(r);
            }
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join('\n')));
        QCOMPARE(count("CLB_CLICOBREC"), 20);
        QCOMPARE(val("SELECT COUNT(DISTINCT RECIBO) FROM CLB_CLICOBREC WHERE TIPDOCLIQ = 1").toInt(), 20);
        QCOMPARE(val("SELECT MAX(RECIBO) FROM CLB_CLICOBREC").toInt(), 20240020);
        // Every line is under the receipt of its own member.
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBDET D JOIN CLB_CLICOBREC R ON R.RECIBO = D.RECIBONRO AND R.SOCIONRO = D.SOCIONRO").toInt(), 20);
        QCOMPARE(val("SELECT COUNT(DISTINCT DOCNRO) FROM TESMOVIM").toInt(), 20);
        QCOMPARE(val("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = 1").toDouble(), 240.0);
    }

    // Two workstations closing receipts on the same document at once, each for 10 of its 15: one
    // is taken, the other refused whole (its payment, its movement); the document is never paid
    // above its value.
    void concurrentClosesOnOneDocument()
    {
        const DocumentKey a = dues(1, 15, kToday.addDays(-3));
        for (int recibo : {20240001, 20240002})
            Receipts(club(), kToday, true).start(recibo, 1, kToday, money(10));
        Receipt r1 = receipt(20240001, 1, 1, 10, 1), r2 = receipt(20240002, 1, 1, 10, 1);
        r1.payments = {{a, money(10)}};
        r2.payments = {{a, money(10)}};
        const test::AtOnce both = test::atOnce(2, QStringLiteral("CLERK"), [&](test::Workstation &w) {
            const Receipt &r = w.n == 1 ? r1 : r2;
            w.take([&] {
                try {
                    Receipts(w.conn, kToday, true).close(r);
                    return r.recibo;
                } catch (const AccountError &e) {
                    if (e.kind != AccountError::AboveOpen)
                        throw;
                    return 0;
                }
            });
        });
        QVERIFY2(both.errors.isEmpty(), qPrintable(both.errors.join('\n')));
        QCOMPARE(both.taken.size(), 1);
        QCOMPARE(val("SELECT SUM(VALPAG) FROM CLB_CLICOBDET").toDouble(), 10.0);
        QCOMPARE(doc(a, "VALAPAGAR").toDouble(), 5.0);
        QCOMPARE(ageing(1, "DEB30"), 5.0);
        QCOMPARE(val("SELECT SUM(VALCRE) FROM TESMOVIM").toDouble(), 10.0);
        QCOMPARE(val("SELECT COUNT(*) FROM CLB_CLICOBREC WHERE TIPDOCLIQ IS NOT NULL").toInt(), 1);
    }
};

RZ_TEST_MAIN(tst_receipts_rules, TstReceiptsRules)
#include "tst_receipts_rules.moc"
