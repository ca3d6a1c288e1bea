/*
 * Works out what a member owes on admission, divides it into instalments and replaces the matching
 * 'Joia' documents of his account. The figures from terms are passed to process, which loads the
 * instalment rules, has split turn them into amounts and due dates, and writes the documents
 * inside one transaction. Both process and removeUnpaid go through deleteUnpaid and rebuild the
 * account before they commit. Nothing is remembered between calls: what a step needs comes in as a
 * parameter or is read from the database.
 */
#include "joining_fee.h"

#include <QSqlQuery>

#include "events.h"
#include "members/accounts/rules/documents/documents.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::members {

namespace acc = rz::members::accounts;

std::optional<JoiningFee::Terms> JoiningFee::terms(const QSqlDatabase &db, int codigo)
{
    const QVariant valor = db::scalar(db, QStringLiteral("SELECT JOIA_VALOR FROM CLB_JOIAS WHERE CODIGO = 1"));
    if (!valor.isValid())
        return std::nullopt;
    Terms t;
    t.codigo = codigo;
    // The left joins keep the member's row when his category or admission mode is not found; the
    // null percentage then reads as 0, which gives a zero fee or no reduction. When the member
    // himself is missing, the percentages stay 0 and the emission date stays invalid.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT S.DATAADMISSAO, C.PERCJOIA, M.REDUZJOIA_PERC FROM CLB_SOCIOS S "
                                          "LEFT JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                                          "LEFT JOIN CLB_MODOSADMISSAO M ON M.SIGLA = S.MODOADMISSAO WHERE S.CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (q.next()) {
        t.datemi = q.value(0).toDate();
        t.percJoia = q.value(1).toDouble();
        t.percReducao = q.value(2).toDouble();
    }
    q.finish();
    // A base value of 200.00 with 50 percent gives a fee of 100.00; a reduction of 25 percent
    // takes 25.00 and leaves 75.00 net. Each figure is rounded to cents before the next uses it,
    // so fee, reduction and net agree to the cent.
    t.fee = toMoney4(percentOf(db::money8(valor), t.percJoia, Rounding::cents()), Rounding::cents());
    t.reduction = t.percReducao != 0 ? toMoney4(percentOf(t.fee, t.percReducao, Rounding::cents()), Rounding::cents()) : Money4();
    t.net = (t.fee - t.reduction).rounded(Rounding::cents());
    return t;
}

QList<JoiningFee::InstalmentRule> JoiningFee::instalmentRules(const QSqlDatabase &db)
{
    QList<InstalmentRule> out;
    // The order matters to split, which gives the rounding remainder to the last rule of the list.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT PREST_NRO, PREST_PERC, PREST_DIAS FROM CLB_JOIASPRESTACOES ORDER BY PREST_NRO"));
    while (q.next())
        out << InstalmentRule{q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toInt()};
    return out;
}

QList<JoiningFee::Instalment> JoiningFee::split(Money4 net, const QList<InstalmentRule> &rules, const QDate &datemi,
                                                const QString &workingYear)
{
    QList<Instalment> out;
    double percTotal = 0;
    for (const InstalmentRule &r : rules)
        percTotal += r.perc;
    // The total follows the sum of the percentages, so rules adding up to 90 bill 90 percent of
    // the net fee. For 10.10 split 33/33/34 the first two instalments are 3.33 each and the last
    // is 10.10 - 6.66 = 3.44, where its own percentage would give 3.43.
    const Money4 total = toMoney4(percentOf(net, percTotal, Rounding::cents()), Rounding::cents());
    Money4 given;
    const int n = int(rules.size());
    for (int i = 0; i < n; ++i) {
        Instalment in;
        // The ordinal is the position in the list and not PREST_NRO, so gaps in the rule numbers
        // do not show in "1/3".
        in.ordinal = i + 1;
        in.count = n;
        in.datvenc = datemi.addDays(rules[i].days);
        if (i + 1 < n) {
            in.amount = toMoney4(percentOf(net, rules[i].perc, Rounding::cents()), Rounding::cents());
            given += in.amount;
        } else {
            in.amount = (total - given).rounded(Rounding::cents());
        }
        in.observ = QStringLiteral("Jóia %1 - %2/%3").arg(workingYear).arg(in.ordinal).arg(n);
        out << in;
    }
    return out;
}

int JoiningFee::openDocuments(const QSqlDatabase &db, int codigo)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = :WCODIGO AND TIPDOC = 'Joia' AND TOTPAG = 'N'"),
                      {{QStringLiteral(":WCODIGO"), codigo}})
        .toInt();
}

QString JoiningFee::openDocumentsSql()
{
    // The filter is the one openDocuments counts with; the two must change together or the count
    // and the grid disagree.
    return QStringLiteral("SELECT SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, NRDIAS, VALDOC FROM CLB_CLICOBMAS "
                          "WHERE SOCIONRO = :WCODIGO AND TIPDOC = 'Joia' AND TOTPAG = 'N' ORDER BY SOCIONRO, TIPDOC, DOCNRO");
}

std::optional<JoiningFee::Member> JoiningFee::member(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, APELIDOFAMILIAR, NOMESOCIO FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    return Member{q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()};
}

// Opens no transaction itself: it must run inside the caller's, followed by a rebuild of the
// account.
void JoiningFee::deleteUnpaid(const QSqlDatabase &db, int codigo)
{
    // Only documents with no payment of any kind: no payment line, no payment count, not
    // settled by a credit note.
    db::exec(db,
             QStringLiteral("DELETE FROM CLB_CLICOBMAS WHERE SOCIONRO = :WCODIGO AND TIPDOC = 'Joia' AND COALESCE(NROPAG, 0) = 0 "
                            "AND COALESCE(NOTACRED, 0) = 0 AND COALESCE(TOTPAG, 'N') = 'N' AND NOT EXISTS (SELECT 1 FROM CLB_CLICOBDET D "
                            "WHERE D.SOCIONRO = CLB_CLICOBMAS.SOCIONRO AND D.TIPDOC = CLB_CLICOBMAS.TIPDOC "
                            "AND D.DOCNRO = CLB_CLICOBMAS.DOCNRO)"),
             {{QStringLiteral(":WCODIGO"), codigo}});
}

JoiningFee::Result JoiningFee::process(const QSqlDatabase &db, const Terms &t, const QDate &workingDate)
{
    Result r;
    const QList<InstalmentRule> rules = instalmentRules(db);
    const QString year = QString::number(workingDate.year());
    // A number taken meanwhile by another workstation: the whole set is written again with new numbers.
    for (int attempt = 0;; ++attempt) {
        // Split again on each attempt, so that no document number from a failed attempt stays in
        // the result.
        r.written = split(t.net, rules, t.datemi, year);
        try {
            db::Transaction tx(db);
            deleteUnpaid(db, t.codigo);
            acc::Accounts accounts(db, workingDate);
            accounts.rebuild(t.codigo);
            eventStep(QStringLiteral("joia:rebuilt"));
            for (Instalment &in : r.written) {
                // An instalment of zero keeps docnro 0 and is dropped from the result after the
                // commit. A fully reduced fee therefore removes the old documents and still ends
                // as ok with an empty list.
                if (in.amount <= Money4())
                    continue;
                acc::NewDocument d;
                d.socio = t.codigo;
                d.kind = acc::Kind::Joia;
                d.datemi = t.datemi;
                d.datvenc = in.datvenc;
                d.valdoc = in.amount;
                d.observ = in.observ;
                d.prest1 = QString::number(in.ordinal);
                d.prest2 = QString::number(in.count);
                // The numbering year is that of the admission date, while the label carries the
                // year of the working date; the two differ when a December admission is processed
                // in January.
                d.year = t.datemi.year();
                in.docnro = accounts.addDocument(d);
                eventStep(QStringLiteral("joia:instalment"));
            }
            tx.commit();
            r.written.removeIf([](const Instalment &in) { return in.docnro == 0; });
            return r;
        } catch (const acc::AccountError &e) {
            // Attempts run from 0 to 3, so a taken number is tried four times in all. After that,
            // or on another account error, the message goes back in the result; database errors
            // are not caught here.
            if (e.kind == acc::AccountError::NumberTaken && attempt < 3)
                continue;
            r.ok = false;
            r.message = e.message;
            r.written.clear();
            return r;
        }
    }
}

JoiningFee::Result JoiningFee::removeUnpaid(const QSqlDatabase &db, int codigo, const QDate &workingDate)
{
    Result r;
    db::Transaction tx(db);
    deleteUnpaid(db, codigo);
    acc::Accounts(db, workingDate).rebuild(codigo);
    tx.commit();
    return r;
}

} // namespace rz::members
