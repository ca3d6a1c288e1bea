/*
 * Builds two kinds of account statement for a range of customers or suppliers: open or historical
 * documents with a running balance, and a ledger of debits and credits that starts from a previous
 * balance. Both first read the parties that have documents in the selection, note each party's
 * position in the result by its code, and then attach the rows of later queries through that
 * position. The side chooses tables, columns and signs throughout. The party and document queries
 * share one condition and one parameter list, which must change together. The selection check
 * stands apart and is not called by the builders.
 */
#include "treasury/accounts/rules/reports/statements.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <map>

#include "common/accounts/rules/ageing_buckets.h"
#include "platform/core/money.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"

namespace rz::treasury::accounts {

namespace {

// The text expects the documents table under the alias D and uses the six placeholders that
// statementParams() binds. The limits are inclusive, and a document without a due date fails the
// comparison and is left out.
QString documentsWhere(const StatementSelection &s, bool openOnly)
{
    QString w = QStringLiteral("D.%1 >= :WPRIMEIRO AND D.%1 <= :WULTIMO AND D.DATEMI >= :WDATEMI1 AND D.DATEMI <= :WDATEMI2 "
                               "AND D.DATVENC >= :WDATVENC1 AND D.DATVENC <= :WDATVENC2")
                    .arg(tables(s.side).entity);
    if (openOnly)
        w += QStringLiteral(" AND D.TOTPAG = 'N'");
    return w;
}

// History and the accounting statement need settled documents as well. The party queries and the
// document query of documentStatements() take the same answer from here, so they choose among the
// same documents.
bool openOnly(const StatementSelection &s) { return !s.accounting && !s.history; }

// The separators keep entity 1, type 23 apart from entity 12, type 3. A supplier's key ends with
// the issue date; a customer's ends empty, as in "12|3|45|".
QString docKey(int entity, int tipdoc, int docnro, const QDate &datemi, Side side)
{
    return QStringLiteral("%1|%2|%3|%4").arg(entity).arg(tipdoc).arg(docnro).arg(side == Side::Supplier ? datemi.toString(Qt::ISODate) : QString());
}

// EXISTS asks whether the party has a selected document without repeating the party for each one.
// The LEFT JOINs keep parties with no payment condition or no ageing row, and MIN yields a single
// locality when a postal code has several.
QVector<StatementParty> readParties(const QSqlDatabase &db, const StatementSelection &s)
{
    const SideTables &t = tables(s.side);
    QStringList ageCols;
    for (int i = 0; i < kAnalysisColumns; ++i)
        ageCols << QStringLiteral("V.%1").arg(analysisColumn(i));
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT E.CODIGO, E.NOME, E.MORADA1, E.MORADA2, E.CODPOSTAL, E.CONTACTO, E.TELEMOVEL, E.EMAIL, "
                                          "P.CODIGO AS CONDICAO, P.NRDIAS, P.TIPDOC, P.VENCDOC, P.DESCRI, P.PRCDESC, "
                                          "(SELECT MIN(Z.LOCALIDADE) FROM CLB_CODPOSTAL Z WHERE Z.CODPOSTAL = E.CODPOSTAL) AS LOCALIDADE, "
                                          "V.CODIGO AS ANALISE, %1 "
                                          "FROM %2 E LEFT JOIN CNDPGT P ON P.CODIGO = E.CNDPGT LEFT JOIN %3 V ON V.CODIGO = E.CODIGO "
                                          "WHERE E.CODIGO >= :WPRIMEIRO AND E.CODIGO <= :WULTIMO AND EXISTS (SELECT 1 FROM %4 D WHERE D.%5 = E.CODIGO AND %6) "
                                          "ORDER BY E.CODIGO")
                               .arg(ageCols.join(QStringLiteral(", ")), t.entities, t.ageing, t.documents, t.entity,
                                    documentsWhere(s, openOnly(s))),
                           statementParams(s));
    const db::Columns c(q);
    // The positions of the ageing columns are looked up once, before the rows. The last analysis
    // column goes to predat and those before it to the buckets, so the order given by
    // analysisColumn() matters.
    int bucketAt[kAnalysisColumns];
    for (int i = 0; i < kAnalysisColumns; ++i)
        bucketAt[i] = c.index(analysisColumn(i));
    QVector<StatementParty> out;
    while (q.next()) {
        StatementParty p;
        p.codigo = q.value(0).toInt();
        p.nome = q.value(1).toString();
        p.morada1 = q.value(2).toString();
        p.morada2 = q.value(3).toString();
        p.codpostal = q.value(4).toString();
        p.contacto = q.value(5).toString();
        p.telemovel = c["TELEMOVEL"].toString();
        p.email = c["EMAIL"].toString();
        // Blank parts are skipped so that no double spaces appear: 30, an empty type, "dias" and a
        // discount of 2 give "30 dias 2%". A discount of zero is still written, since just NULL
        // leaves it out.
        if (!c["CONDICAO"].isNull()) {
            QStringList parts;
            for (const char *part : {"NRDIAS", "TIPDOC", "VENCDOC", "DESCRI"})
                if (!c[part].toString().trimmed().isEmpty())
                    parts << c[part].toString().trimmed();
            if (!c["PRCDESC"].isNull())
                parts << c["PRCDESC"].toString() + QLatin1Char('%');
            p.condicao = parts.join(QLatin1Char(' '));
        }
        p.localidade = c["LOCALIDADE"].toString();
        // Tells a party without an ageing row from one whose amounts are all zero; both have empty
        // buckets.
        p.ageing.found = !c["ANALISE"].isNull();
        for (int i = 0; i < kAnalysisColumns - 1; ++i)
            p.ageing.buckets[i] = db::money4(q.value(bucketAt[i]));
        p.ageing.predat = db::money4(q.value(bucketAt[kAnalysisColumns - 1]));
        out << p;
    }
    return out;
}

} // namespace

// The same limits stand as text in emptyMessage(), so a change here needs one there.
int Statements::lastParty(Side side)
{
    return side == Side::Customer ? 99999999 : 999999999;
}

QString Statements::emptyMessage(Side side)
{
    return side == Side::Customer ? tr("Digite de (1...99999999)") : tr("Digite de (1...999999999)");
}

QString Statements::rangeMessage(Side side)
{
    return side == Side::Customer ? tr("Selecção Inválida") : tr("Selecção Inválida ...");
}

QString Statements::datesMessage(Side side)
{
    return side == Side::Customer ? tr("Erro na introdução de Datas ...") : tr("Erro na introdução de datas ...");
}

// Zero and negative limits get the message for an empty field. Dates are tested for validity as
// well as order because an invalid QDate sorts before a valid one, so an empty first date would
// pass the order test alone.
QString Statements::check(const StatementSelection &s)
{
    if (s.first < 1 || s.last < 1)
        return emptyMessage(s.side);
    if (s.last < s.first)
        return rangeMessage(s.side);
    if (!s.emi1.isValid() || !s.emi2.isValid() || !s.venc1.isValid() || !s.venc2.isValid() || s.emi1 > s.emi2 || s.venc1 > s.venc2)
        return datesMessage(s.side);
    return {};
}

// Uses the same range, EXISTS and document condition as readParties(); they must stay alike for
// the screen to list the parties that are printed.
QString statementPartiesSql(const StatementSelection &s)
{
    const SideTables &t = tables(s.side);
    return QStringLiteral("SELECT E.CODIGO, E.NOME FROM %1 E WHERE E.CODIGO >= :WPRIMEIRO AND E.CODIGO <= :WULTIMO "
                          "AND EXISTS (SELECT 1 FROM %2 D WHERE D.%3 = E.CODIGO AND %4) ORDER BY E.CODIGO")
        .arg(t.entities, t.documents, t.entity, documentsWhere(s, openOnly(s)));
}

// Fits queries that contain the six placeholders of the party range and documentsWhere(). Queries
// with fewer of them bind their own shorter lists.
db::Params statementParams(const StatementSelection &s)
{
    return {{QStringLiteral(":WPRIMEIRO"), s.first},   {QStringLiteral(":WULTIMO"), s.last},
            {QStringLiteral(":WDATEMI1"), s.emi1},     {QStringLiteral(":WDATEMI2"), s.emi2},
            {QStringLiteral(":WDATVENC1"), s.venc1},   {QStringLiteral(":WDATVENC2"), s.venc2}};
}

// Reads the parties, then their documents with the running balance, then, for history, the
// settlements of those documents. Parties left without lines are dropped at the end.
QVector<DocumentStatement> documentStatements(const QSqlDatabase &db, const StatementSelection &s, const QDate &today)
{
    const SideTables &t = tables(s.side);
    const bool cust = s.side == Side::Customer;
    QVector<DocumentStatement> out;
    QHash<int, int> at;
    for (const StatementParty &p : readParties(db, s)) {
        at.insert(p.codigo, int(out.size()));
        out.push_back({p, {}});
    }
    if (out.isEmpty())
        return out;
    // The running balance follows this order: by due date within the party, with the remaining
    // columns settling ties.
    const QString order = cust ? QStringLiteral("D.CLIENTE, D.DATVENC, D.TIPDOC, D.DOCNRO, D.SERIE")
                               : QStringLiteral("D.FORNECEDOR, D.DATVENC, D.TIPDOC, D.DOCNRO, D.DATEMI");
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT D.%1, D.TIPDOC, D.DOCNRO, D.DATEMI, D.CNTSIGLA, D.DATVENC, D.VALDOC, D.VALAPAGAR_N, "
                                          "D.DEBCRE, D.TOTPAG FROM %2 D WHERE %3 ORDER BY %4")
                               .arg(t.entity, t.documents, documentsWhere(s, openOnly(s)), order),
                           statementParams(s));
    QHash<QString, QPair<int, int>> lineAt;   // document -> (statement, line)
    QHash<int, Money4> running;
    const db::Columns c(q);
    while (q.next()) {
        const auto it = at.constFind(q.value(0).toInt());
        // The document query does not join the party file, so it can return documents of a code
        // that has no party record; they have no statement to go to.
        if (it == at.constEnd())
            continue;
        StatementLine l;
        l.cntsigla = q.value(4).toString().trimmed();
        l.docnro = q.value(2).toInt();
        l.datemi = q.value(3).toDate();
        l.datvenc = q.value(5).toDate();
        l.days = rz::accounts::daysOverdue(l.datvenc, today);
        l.valdoc = db::money4(c["VALDOC"]);
        // A settled document counts as zero whatever amount is stored. Otherwise the amount is
        // rounded to cents before it is added, so the balance is the sum of the open amounts
        // shown.
        l.open = c["TOTPAG"].toString() == QLatin1String("S") ? Money4() : toMoney4(db::money8(c["VALAPAGAR_N"]), Rounding::cents());
        // One sum per statement position, starting at zero. An open amount of 100 with a positive
        // sign and then one of 30 with a negative sign give balances of 100 and 70.
        Money4 &sum = running[*it];
        sum = balanceSign(s.side, c["DEBCRE"].toString()) < 0 ? sum - l.open : sum + l.open;
        l.saldo = sum;
        // Must come before the line is appended: the present size is the index the line is about
        // to get.
        lineAt.insert(docKey(q.value(0).toInt(), q.value(1).toInt(), l.docnro, l.datemi, s.side), {*it, int(out[*it].lines.size())});
        out[*it].lines << l;
    }
    // Releases the finished result before another query runs on the same connection.
    q.finish();
    if (s.history) {
        const QString number = cust ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
        // No date limit is set, so payments of any date appear under a listed document. Rows
        // without a receipt or advice number are excluded. The customer query returns NULL in the
        // date column to keep the positions equal for both sides; docKey() ignores it there.
        QSqlQuery l = db::exec(db,
                               QStringLiteral("SELECT %1, TIPDOC, DOCNRO, %2, CNTLIQSIGLA, DOCLIQ, DATPAG, %3 AS NUMERO, VALPAG FROM %4 "
                                              "WHERE %1 >= :WPRIMEIRO AND %1 <= :WULTIMO AND %3 > 0 ORDER BY %1, TIPDOC, DOCNRO, DETAIL")
                                   .arg(t.entity, cust ? QStringLiteral("NULL") : QStringLiteral("DATEMI"), number, t.lines),
                               {{QStringLiteral(":WPRIMEIRO"), s.first}, {QStringLiteral(":WULTIMO"), s.last}});
        const db::Columns c(l);
        while (l.next()) {
            const auto it = lineAt.constFind(docKey(l.value(0).toInt(), l.value(1).toInt(), l.value(2).toInt(), l.value(3).toDate(), s.side));
            // The query covers the whole party range, so it also returns settlements of documents
            // the statement does not hold.
            if (it == lineAt.constEnd())
                continue;
            StatementSettlement st;
            st.cntliqsigla = l.value(4).toString().trimmed();
            st.docliq = l.value(5).toString().trimmed();
            st.datpag = c["DATPAG"].toDate();
            st.numero = c["NUMERO"].toInt();
            st.valpag = db::money4(c["VALPAG"]);
            // The stored positions are valid until the erase below moves the statements, so
            // settlements have to be attached before it.
            out[it->first].lines[it->second].settlements << st;
        }
    }
    // A party whose documents were all left out by the filters has nothing to print.
    out.erase(std::remove_if(out.begin(), out.end(), [](const DocumentStatement &d) { return d.lines.isEmpty(); }), out.end());
    return out;
}

// Gathers the previous debits and credits, then documents and settlements as pending lines, sorts
// these, and finally runs the balance over them. The balance can't be computed while reading,
// because the two sources mix by date.
QVector<AccountingStatement> accountingStatements(const QSqlDatabase &db, const StatementSelection &sel, const QDate &today)
{
    StatementSelection s = sel;
    // Set on a copy, so that parties with nothing but settled documents are read even if the
    // caller left the flag off.
    s.accounting = true;
    const SideTables &t = tables(s.side);
    const bool cust = s.side == Side::Customer;
    QVector<AccountingStatement> out;
    QHash<int, int> at;
    for (const StatementParty &p : readParties(db, s)) {
        at.insert(p.codigo, int(out.size()));
        AccountingStatement a;
        a.party = p;
        out << a;
    }
    if (out.isEmpty())
        return out;
    const db::Params range = {{QStringLiteral(":WPRIMEIRO"), s.first}, {QStringLiteral(":WULTIMO"), s.last}, {QStringLiteral(":WDATEMI1"), s.emi1}};
    // Keyed by party code, unlike the pending lines, which carry the position in the result.
    QHash<int, Money4> prevDeb, prevCre;
    // Documents issued before the range.
    {
        // Grouping gives a sum for each side of a party's account. Due dates are not looked at, so
        // an earlier document counts whatever its due date.
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT D.%1, D.DEBCRE, SUM(COALESCE(D.VALDOC, 0)) FROM %2 D WHERE D.%1 >= :WPRIMEIRO AND D.%1 <= :WULTIMO "
                                              "AND D.DATEMI < :WDATEMI1 AND D.DEBCRE IN ('D', 'C') GROUP BY D.%1, D.DEBCRE")
                                   .arg(t.entity, t.documents),
                               range);
        while (q.next()) {
            const Money4 v = db::money4(q.value(2));
            (q.value(1).toString() == QLatin1String("D") ? prevDeb : prevCre)[q.value(0).toInt()] += v;
        }
    }
    // The lines: documents in both ranges.
    struct Pending {
        int party;
        LedgerLine line;
        // 0 for a document, 1 for a settlement: on the same day the document is listed before the
        // receipt or advice.
        int order;
    };
    QVector<Pending> pending;
    {
        const QString serie = cust ? QStringLiteral(", D.SERIE") : QString();
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT D.%1, D.DEBCRE, D.DOCNRO, D.DATEMI, D.DATVENC, D.VALDOC, T.CNTDESCRI FROM %2 D "
                                              "LEFT JOIN %3 T ON T.CODIGO = D.TIPDOC WHERE %4 AND D.DEBCRE IN ('D', 'C') "
                                              "ORDER BY D.%1, D.DATEMI, D.TIPDOC, D.DOCNRO%5")
                                   .arg(t.entity, t.documents, t.documentTypes, documentsWhere(s, false), serie),
                               statementParams(s));
        const db::Columns c(q);
        while (q.next()) {
            const auto it = at.constFind(q.value(0).toInt());
            if (it == at.constEnd())
                continue;
            LedgerLine l;
            l.kind = q.value(1).toString();
            l.numero = q.value(2).toInt();
            l.datemi = q.value(3).toDate();
            l.datvenc = q.value(4).toDate();
            l.days = rz::accounts::daysOverdue(l.datvenc, today);
            const Money4 v = toMoney4(db::money8(q.value(5)), Rounding::cents());
            (l.kind == QLatin1String("D") ? l.debito : l.credito) = v;
            const QString descri = c["CNTDESCRI"].toString().trimmed();
            // "Factura" and number 123 give "Factura Nº : 123". The whole text is cut at 25
            // characters, so a long description can push digits out; numero keeps the full number.
            l.observ = (descri + QStringLiteral(" Nº : ") + QString::number(l.numero)).left(25);
            pending.push_back({*it, l, 0});
        }
    }
    // Settlements: what each receipt or advice settled on the party's documents, signed by the
    // settled document's side; before the range into the previous balance, in it as one line.
    {
        const QString number = cust ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
        const QString keyNumber = cust ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
        const QString join = cust ? QStringLiteral("D.CLIENTE = L.CLIENTE AND D.TIPDOC = L.TIPDOC AND D.SERIE = L.SERIE AND D.DOCNRO = L.DOCNRO")
                                  : QStringLiteral("D.FORNECEDOR = L.FORNECEDOR AND D.TIPDOC = L.TIPDOC AND D.DOCNRO = L.DOCNRO AND D.DATEMI = L.DATEMI");
        // The inner joins leave out a settlement whose document or receipt is not found. There is
        // no lower date limit because earlier settlements are needed for the previous balance.
        QSqlQuery q = db::exec(db,
                               QStringLiteral("SELECT L.%1, L.%2, R.DATEMI, D.DEBCRE, D.DATVENC, COALESCE(L.VALPAG, 0) + COALESCE(L.VALDESC, 0) "
                                              "FROM %3 L JOIN %4 D ON %5 JOIN %6 R ON R.%7 = L.%2 "
                                              "WHERE L.%1 >= :WPRIMEIRO AND L.%1 <= :WULTIMO AND L.%2 > 0 AND R.DATEMI <= :WDATEMI2 "
                                              "ORDER BY L.%1, L.%2")
                                   .arg(t.entity, number, t.lines, t.documents, join, t.receipts, keyNumber),
                               {{QStringLiteral(":WPRIMEIRO"), s.first}, {QStringLiteral(":WULTIMO"), s.last}, {QStringLiteral(":WDATEMI2"), s.emi2}});
        // Gathers the rows of one receipt or advice under party and number. A customer receipt
        // that settles a debit of 100 and a credit of 30 becomes one credit of 70.
        std::map<std::pair<int, int>, std::pair<QDate, Money4>> inRange;
        while (q.next()) {
            const int party = q.value(0).toInt();
            if (!at.contains(party))
                continue;
            const QDate when = q.value(2).toDate();
            // Settling a customer's debit (a supplier's credit) is a credit (a debit) on the account.
            const Money4 settled = signedAmount(s.side, q.value(3).toString(), db::money4(q.value(5)));
            // The date compared is that of the receipt or advice, not of the document it settled.
            // The amount goes to the same side as the lines below: credit for a customer, debit
            // for a supplier.
            if (when < s.emi1) {
                if (cust)
                    prevCre[party] += settled;
                else
                    prevDeb[party] += settled;
                continue;
            }
            // In the range whatever the settled document's due date: the previous balance counts
            // the earlier settlements of every document, so the lines count the later ones alike.
            auto &e = inRange[{party, q.value(1).toInt()}];
            e.first = when;
            e.second += settled;
        }
        for (const auto &[k, e] : inRange) {
            LedgerLine l;
            l.kind = cust ? QStringLiteral("R") : QStringLiteral("P");
            l.numero = k.second;
            l.datemi = e.first;
            // A free function has no tr() of its own, so the context is named; it must stay equal
            // to the one the Statements class declares for its translations.
            l.observ = (cust ? QCoreApplication::translate("Statements", "Recibo nº ") : QCoreApplication::translate("Statements", "Av.Pagamento nº "))
                       + QString::number(l.numero);
            (cust ? l.credito : l.debito) = e.second;
            pending.push_back({at.value(k.first), l, 1});
        }
    }
    // Positions rise with the party code, so the parties keep their order. Lines that tie on date,
    // source and number stay as they were read, which for documents is by type.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending &a, const Pending &b) {
        if (a.party != b.party)
            return a.party < b.party;
        if (a.line.datemi != b.line.datemi)
            return a.line.datemi < b.line.datemi;
        if (a.order != b.order)
            return a.order < b.order;
        return a.line.numero < b.line.numero;
    });
    for (AccountingStatement &a : out) {
        // A party with nothing before the range has no entry, and value() then gives zero.
        a.prevDebits = prevDeb.value(a.party.codigo);
        a.prevCredits = prevCre.value(a.party.codigo);
    }
    // The totals start from the previous amounts, so debits less credits equal the last balance.
    // With 500 and 200 before the range the balance opens at 300; a debit of 100 and a credit of
    // 50 take it to 400 and 350, and the totals are 600 and 250.
    QVector<Money4> bal(out.size()), deb(out.size()), cre(out.size());
    for (int i = 0; i < out.size(); ++i) {
        deb[i] = out[i].prevDebits;
        cre[i] = out[i].prevCredits;
        bal[i] = deb[i] - cre[i];
        out[i].previous = bal[i];
    }
    for (Pending &p : pending) {
        const Money4 d = p.line.debito, c = p.line.credito;
        bal[p.party] += d - c;
        deb[p.party] += d;
        cre[p.party] += c;
        // Set before the line is copied into its statement; the sorted order makes it the balance
        // after this line.
        p.line.saldo = bal[p.party];
        out[p.party].lines << p.line;
    }
    for (int i = 0; i < out.size(); ++i) {
        out[i].totalDebits = deb[i];
        out[i].totalCredits = cre[i];
    }
    return out;
}

} // namespace rz::treasury::accounts
