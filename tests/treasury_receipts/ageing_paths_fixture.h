#pragma once
// What the ageing paths' tests share: receipts, register documents and suppliers as the cases make
// them, and the rows written beside the full rebuild of a date, with their differences.
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <memory>

#include "fixture.h"
#include "tests/support/amounts_off_scale.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/cheques_letters/collection_letters.h"
#include "treasury/accounts/rules/reports/consultation.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "treasury/accounts/rules/receipts/receipts.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "treasury/advances/rules/conciliation.h"
#include "treasury/advances/rules/customer_advances.h"
#include "treasury/advances/rules/supplier_advances.h"
#include "treasury/advances/rules/supplier_conciliation.h"

using namespace rz;
using namespace rz::treasury::accounts;
using namespace rz::treasury::advances;
using namespace rfx;

namespace ageing_paths {


// Settlement types of the fixture.
constexpr int kCheque = 1, kCash = 2, kPostDated = 5;

inline CustomerReceipt receipt(int recibo, int cliente, int tipo, double valtot, const QDate &date, const QSqlDatabase &db = club())
{
    CustomerReceipts rs(db, date, true);
    CustomerReceipt r;
    r.recibo = recibo;
    r.datemi = date;
    r.cliente = cliente;
    const QString refused = rs.checkSettlementType(QString::number(tipo), &r.tipo);
    Q_ASSERT(refused.isEmpty());
    r.nrochq = QStringLiteral("CH%1").arg(recibo % 1000);
    r.datdocliq = date;
    // Post-dated cheques mature long after every date of the tests.
    r.datvencliq = tipo == kPostDated ? date.addDays(400) : date;
    r.valtot = Money8::fromDouble(valtot);
    r.banco = tipo == kCash ? 900 : 3;
    return r;
}

// Money a receipt brings beyond what it pays, left as an advance, the receipt dated `daysBack`
// days before the working date.
struct LeftAsAdvance {
    double value = 0;
    int daysBack = 0;
};

// Closes a receipt paying `amounts` of the documents named (the whole open amount when 0); a
// credit named (an advance's document) is netted: it comes first and lowers the money received.
inline void closeReceipt(int recibo, int cliente, int tipo, const QList<QPair<int, double>> &amounts, const QDate &date,
                  const QSqlDatabase &db = club(), bool reserve = true, const LeftAsAdvance &rest = {})
{
    const QDate dated = date.addDays(-rest.daysBack);
    Liquidacao l = CustomerReceipts::newSettlement(receipt(recibo, cliente, tipo, 0, dated, db));
    double total = 0;
    // First the value of the receipt: the sum of what it pays less what it nets.
    const QList<OpenDocument> open = readOpenDocuments(db, l.policy(), cliente);
    for (const auto &a : amounts)
        for (const OpenDocument &d : open)
            if (d.key.docnro == a.first)
                total += (d.debcre == QLatin1String("C") ? -1 : 1) * (a.second > 0 ? a.second : d.valapagar.toDouble());
    CustomerReceipt r = receipt(recibo, cliente, tipo, roundDecimals(total + rest.value, 2), dated, db);
    l = CustomerReceipts::newSettlement(r);
    for (const bool credits : {true, false})
        for (const auto &a : amounts)
            for (const OpenDocument &d : open)
                if (d.key.docnro == a.first && (d.debcre == QLatin1String("C")) == credits) {
                    const auto o = l.apply(d, a.second > 0 ? Money8::fromDouble(a.second) : Money8(l.openOf(d)), Money8());
                    if (!o.ok)
                        qFatal("%s", qPrintable(o.message));
                }
    if (reserve)
        SettlementNumbering(db, NumberSeries::Receipts).reserve(recibo, dated, dated.year());
    CustomerReceipts(db, date, true).close(r, l, rest.value > 0);
}

// Two suppliers for the generated sequences, their document types (invoice, credit note, the
// advance type 8), the year's supplier parameters, settlement types (cheque, transfer, post-dated
// cheque) and the payment movement type.
inline void setUpSuppliers()
{
    for (const char *t : {"FORNECEDORES", "FCDOCPARAM", "FRNCOBMAS", "FRNCOBDET", "FRNVALCOB", "FRNAVISOPAG", "GTSFRNPARGER", "FLIQDOCPARAM"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    run("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, CNDPGT) VALUES (1, 'MOAGEM SUL', 'MS', '501', 2), (2, 'OVOS NORTE', 'ON', '502', 2)");
    run("INSERT INTO FCDOCPARAM (CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO) VALUES (1, 'Factura', 'FT', 'C', 'S', 'N'), "
        "(2, 'Nota Credito', 'NC', 'D', 'S', 'N'), (8, 'Adiantamento', 'AD', 'D', 'N', 'N')");
    run("INSERT INTO GTSFRNPARGER (ANO, TIPOAVISO, LINHAS_AVISOPAG, DESCADIANT) VALUES ('2026', 'N', 0, 8)");
    run("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, TIPOPAG, TIPOMOV) VALUES (1, 'CH', 'Cheque', 'D', 'C', 'PAG'), "
        "(2, 'TR', 'Transfer.', 'D', 'T', 'PAG'), (3, 'CP', 'Cheque Pred.', 'D', 'P', 'PAG')");
    run("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES "
        "('PAG', 'Pagamentos', 'P', '0', 'PAG', 'N', NULL, 'N', 'N')");
}

inline RegisterDocument invoice(int cliente, int docnro, double valor, const QDate &datvenc)
{
    RegisterDocument d;
    d.side = Side::Customer;
    d.entity = cliente;
    d.tipdoc = 1;
    d.docnro = docnro;
    d.datemi = datvenc.addDays(-30);
    d.datvenc = datvenc;
    d.cndpgt = 2;
    d.valmer = d.valdoc = Money8::fromDouble(valor);
    return d;
}

// The ageing rows of one side (amounts not 0) and its documents as the accounts hold them.
inline QString state(Side side)
{
    const SideTables &t = rz::treasury::accounts::tables(side);
    QStringList out;
    QSqlQuery q = db::exec(club(), QStringLiteral("SELECT CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM %1 "
                                                  "ORDER BY CODIGO").arg(t.ageing));
    static const char *names[] = {"DEB0", "DEB30", "DEB3060", "DEB6090", "DEB90120", "DEB120180", "DEB180", "PREDAT"};
    while (q.next()) {
        QStringList cols;
        for (int i = 0; i < 8; ++i) {
            const double v = roundDecimals(q.value(i + 1).toDouble(), 2);
            if (v != 0)
                cols << QStringLiteral("%1=%2").arg(QLatin1String(names[i])).arg(v);
        }
        if (!cols.isEmpty())
            out << QStringLiteral("%1: %2").arg(q.value(0).toInt()).arg(cols.join(QLatin1Char(' ')));
    }
    QSqlQuery d = db::exec(club(), QStringLiteral("SELECT %1, TIPDOC, DOCNRO, TOTPAG, NROPAG, VALAPAGAR_N FROM %2 ORDER BY %1, TIPDOC, DOCNRO, DATEMI")
                                       .arg(t.entity, t.documents));
    while (d.next())
        out << QStringLiteral("doc %1/%2/%3 %4 n=%5 open=%6")
                   .arg(d.value(0).toInt())
                   .arg(d.value(1).toInt())
                   .arg(d.value(2).toInt())
                   .arg(d.value(3).toString().trimmed())
                   .arg(d.value(4).toInt())
                   .arg(roundDecimals(d.value(5).toDouble(), 2));
    return out.join(QLatin1Char('\n'));
}

// The rows of both sides as written (their days brought to `date` by the move the consultation
// makes) and what the full rebuild writes for that date; nothing of either is kept.
inline QPair<QString, QString> writtenAndRebuilt(const QDate &date)
{
    db::Transaction tx(club());
    QString written, rebuilt;
    for (Side side : {Side::Customer, Side::Supplier}) {
        refreshDaysOverdue(club(), side, 0, date);
        written += state(side) + QLatin1Char('\n');
    }
    rebuildAll(club(), date);
    for (Side side : {Side::Customer, Side::Supplier})
        rebuilt += state(side) + QLatin1Char('\n');
    tx.rollback();
    return {written, rebuilt};
}

// The lines of `written` and `rebuilt` that differ, side by side.
inline QString differences(const QString &written, const QString &rebuilt)
{
    const QStringList w = written.split(QLatin1Char('\n')), r = rebuilt.split(QLatin1Char('\n'));
    QStringList out;
    for (qsizetype i = 0; i < std::max(w.size(), r.size()); ++i) {
        const QString a = w.value(i), b = r.value(i);
        if (a != b)
            out << QStringLiteral("written: %1 / rebuilt: %2").arg(a, b);
    }
    return out.join(QLatin1Char('\n'));
}

#define AGEING_MATCHES_REBUILD(date, step)                                                                               \
    do {                                                                                                                 \
        const auto wr = writtenAndRebuilt(date);                                                                         \
        QVERIFY2(wr.first == wr.second, qPrintable(QStringLiteral("%1\n%2").arg(step, differences(wr.first, wr.second)))); \
        const QStringList offScale = rz::test::amountsOffScale();                                                        \
        QVERIFY2(offScale.isEmpty(), qPrintable(QStringLiteral("%1\n%2").arg(step, offScale.join(QLatin1Char('\n')))));   \
    } while (0)

// Every advance's free amount is what its document has open, recomputed from the document's lines
// (0 once settled), and the advance is marked used exactly while a settlement line touches its
// document or carries its number. The advances that differ, described.
inline QStringList advancesOffTheirDocuments()
{
    QStringList out;
    for (Side side : {Side::Customer, Side::Supplier}) {
        const SideTables &t = rz::treasury::accounts::tables(side);
        const bool customer = side == Side::Customer;
        const QString number = customer ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
        const QString lineNumber = customer ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
        QString match = QStringLiteral("L.%1 = M.%1 AND L.TIPDOC = M.TIPDOC AND L.DOCNRO = M.DOCNRO").arg(t.entity);
        if (!customer)
            match += QStringLiteral(" AND L.DATEMI = M.DATEMI");
        QSqlQuery q = db::exec(club(),
                               QStringLiteral("SELECT A.%1, A.VALPAG, A.CONCILIADO, M.VALDOC, M.TOTPAG, (SELECT SUM(COALESCE(L.VALPAG, 0) + "
                                              "COALESCE(L.VALDESC, 0)) FROM %2 L WHERE %3), (SELECT COUNT(*) FROM %2 L WHERE (%3) OR "
                                              "(L.%4 = A.%4 AND L.%5 = A.%1)) FROM %6 A JOIN %7 M ON M.%4 = A.%4 AND M.DOCNRO = A.%1 AND "
                                              "M.DATEMI = A.DATEMI AND M.TIPDOC = :WTIPO WHERE A.%8 = 'A' ORDER BY A.%1")
                                   .arg(number, t.lines, match, t.entity, lineNumber, t.receipts, t.documents,
                                        customer ? QStringLiteral("TIPOREC") : QStringLiteral("TIPOAVISO")),
                               {{":WTIPO", customer ? 9 : 8}});
        while (q.next()) {
            const double open = q.value(4).toString().trimmed() == QLatin1String("S") ? 0 : roundDecimals(q.value(3).toDouble() - q.value(5).toDouble(), 2);
            const QString used = q.value(6).toInt() > 0 ? QStringLiteral("S") : QStringLiteral("N");
            if (roundDecimals(q.value(1).toDouble(), 2) != open || q.value(2).toString().trimmed() != used)
                out << QStringLiteral("advance %1: free %2 used %3, its document open %4 used %5")
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toDouble())
                           .arg(q.value(2).toString(), QString::number(open), used);
        }
    }
    return out;
}

// The documents of both sides (`open`: the open ones) by key, with their stored days overdue and
// their due dates.
inline QMap<QString, QPair<QVariant, QDate>> documentDays(bool open)
{
    QMap<QString, QPair<QVariant, QDate>> out;
    for (Side side : {Side::Customer, Side::Supplier}) {
        const SideTables &t = rz::treasury::accounts::tables(side);
        QSqlQuery q = db::exec(club(), QStringLiteral("SELECT %1, TIPDOC, DOCNRO, DATEMI, NRDIAS, DATVENC FROM %2 WHERE TOTPAG = 'N' OR :WALL = 1").arg(t.entity, t.documents),
                               {{":WALL", open ? 0 : 1}});
        while (q.next())
            out.insert(QStringLiteral("%1 %2/%3/%4 of %5")
                           .arg(side == Side::Customer ? QStringLiteral("customer") : QStringLiteral("supplier"))
                           .arg(q.value(0).toInt())
                           .arg(q.value(1).toInt())
                           .arg(q.value(2).toInt())
                           .arg(q.value(3).toDate().toString(Qt::ISODate)),
                       {q.value(4), q.value(5).toDate()});
    }
    return out;
}

// The documents an operation on `date` wrote (open now, not there before it) whose days overdue are
// not those of `date`: whatever writes a document ages it at its own working date, as the rebuild
// would (a refresh of the days would hide it).
inline QStringList newDocumentsNotAgedAt(const QMap<QString, QPair<QVariant, QDate>> &before, const QDate &date)
{
    QStringList out;
    const auto now = documentDays(true);
    for (auto it = now.begin(); it != now.end(); ++it)
        if (!before.contains(it.key()) && (it->first.isNull() || it->first.toInt() != daysOverdue(it->second, date)))
            out << QStringLiteral("%1: %2 days, due %3").arg(it.key(), it->first.toString(), it->second.toString(Qt::ISODate));
    return out;
}

inline double bucket(int cliente, const char *column)
{
    return val(QStringLiteral("SELECT COALESCE(%1, 0) FROM CLIVALCOB WHERE CODIGO = :C").arg(QLatin1String(column)), {{":C", cliente}}).toDouble();
}

} // namespace ageing_paths
