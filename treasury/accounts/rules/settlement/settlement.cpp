/*
 * Reads an entity's open documents, settles them line by line in memory and then writes the lines
 * to the database. Each OpenDocument is a snapshot: the first line on it starts from the stored
 * figures, and later lines on the same document start from what the previous one left in lines_.
 * The writing step repeats those expectations in its UPDATE conditions, so stale snapshots are
 * caught there and not while the user works. The policy object decides signs, discounts and tables
 * for the customer or supplier side throughout. Receipt and advice numbers are handled apart, with
 * a header row standing for a reserved number.
 */
#include "treasury/accounts/rules/settlement/settlement.h"

#include <QHash>
#include <QMap>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <tuple>

#include "common/accounts/rules/yearly_numbering.h"
#include "platform/core/sql_values.h"
#include "platform/core/amounts.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "treasury/accounts/rules/ageing/ageing.h"

namespace rz::treasury::accounts {

using rz::accounts::rounded;

namespace {

// The discount a supplier document grants by its condition's percentage, proposed in cents: the
// figure shown is the figure held, so the proposal accepted as shown is always allowed.
bool grantsPercentage(const SettlementPolicy &policy, const OpenDocument &d)
{
    // All four conditions must hold. When one fails, for example with a VALMER of zero or below,
    // the callers use the document's stored VALDESC instead.
    return policy.discountFromPercentage && d.typeGrantsDiscount && d.prcdesc > 0 && d.valmer > Money4();
}

// VALMER 333.33 at 2 percent gives 6.67. The proposal, the discount chain in apply() and the
// VALDESC stored by writeLines() all take the figure from here, so they agree to the cent.
Money4 percentageDiscount(const OpenDocument &d)
{
    return toMoney4(percentOf(d.valmer, d.prcdesc, Rounding::cents()), Rounding::cents());
}

// The issue date is compared for suppliers only. readOpenDocuments() fills either the series
// (customer) or the issue date (supplier) in the key, and a customer document is already told
// apart by its series.
bool sameDocument(const DocumentKey &a, const DocumentKey &b)
{
    return a.side == b.side && a.entity == b.entity && a.tipdoc == b.tipdoc && a.docnro == b.docnro && a.serie == b.serie
           && (a.side == Side::Customer || a.datemi == b.datemi);
}

} // namespace

// The member defaults of the struct are the customer policy, so changing a default in the header
// changes how receipts behave.
SettlementPolicy SettlementPolicy::customer()
{
    return {};
}

SettlementPolicy SettlementPolicy::supplier(int lineLimit)
{
    SettlementPolicy p;
    p.side = Side::Supplier;
    p.money = Money::AccumulatedTotal;
    p.advanceOnRemainder = false;
    // A negative limit is stored as 0, which lineLimitReached() reads as no limit.
    p.lineLimit = lineLimit > 0 ? lineLimit : 0;
    p.debcreFromType = true;
    p.discountWhenOverdue = true;
    p.discountFromPercentage = true;
    return p;
}

bool SettlementPolicy::listed(const QString &debcre) const
{
    return side == Side::Customer || debcre != QLatin1String("P");
}

Money4 SettlementPolicy::moneyDelta(const QString &debcre, Money4 paid, Money4 discount) const
{
    if (money == Money::UpFrontValue)
        return debcre == QLatin1String("D") ? -paid : paid - discount;
    return debcre == QLatin1String("C") ? paid : -paid;
}

Money4 SettlementPolicy::ageingAmount(const QString &debcre, Money4 paid, Money4 discount) const
{
    const Money4 a = rounded(paid + discount);
    const bool negate = side == Side::Customer ? debcre == QLatin1String("C") : debcre == QLatin1String("D");
    return negate ? -a : a;
}

// Works in two reads: the documents first, then their settlement lines, matched in memory through
// a hash of list positions. This avoids one query per document.
QList<OpenDocument> readOpenDocuments(const QSqlDatabase &db, const SettlementPolicy &policy, int entity)
{
    const SideTables &t = tables(policy.side);
    const bool supplier = policy.side == Side::Supplier;
    const QString debcre = policy.debcreFromType ? QStringLiteral("COALESCE(T.DEBCRE, D.DEBCRE)") : QStringLiteral("D.DEBCRE");
    // The first six columns are read by position and the others by name, so the order of the
    // leading columns must stay in step with the loop below. The third is the issue date for
    // suppliers and the series for customers.
    QString sql = QStringLiteral("SELECT D.TIPDOC, D.DOCNRO, %1, D.CNTSIGLA, %2, D.PREDAT, D.DATVENC, D.CNDPGT, D.VALDOC, D.VALMER, "
                                 "D.VALDESC, D.VALAPAGAR_N, D.NRDIAS, D.SALDO_N, D.NROPAG, C.CODIGO AS CONDICAO, C.PRCDESC, T.DESCONTO, "
                                 "D.DATEMI AS DOC_DATEMI "
                                 "FROM %3 D LEFT JOIN CNDPGT C ON C.CODIGO = D.CNDPGT LEFT JOIN %4 T ON T.CODIGO = D.TIPDOC "
                                 "WHERE D.%5 = :WENTIDADE AND D.TOTPAG = 'N'")
                      .arg(supplier ? QStringLiteral("D.DATEMI") : QStringLiteral("D.SERIE"), debcre, t.documents, t.documentTypes, t.entity);
    // This tests the DEBCRE stored on the document, while the loop tests the one that may come
    // from the document type. A document stored as "D" whose type says "P" passes here and is
    // dropped by listed().
    if (supplier)
        sql += QStringLiteral(" AND D.DEBCRE <> 'P'");
    sql += QStringLiteral(" ORDER BY D.DEBCRE, D.DATVENC, D.TIPDOC, D.DOCNRO");
    QList<OpenDocument> out;
    QHash<QString, int> at;
    auto keyText = [supplier](int tipdoc, int docnro, const QDate &datemi) {
        return QStringLiteral("%1/%2/%3").arg(tipdoc).arg(docnro).arg(supplier ? datemi.toString(Qt::ISODate) : QString());
    };
    QSqlQuery q = db::exec(db, sql, {{QStringLiteral(":WENTIDADE"), entity}});
    const db::Columns c(q);
    while (q.next()) {
        OpenDocument d;
        d.key.side = policy.side;
        d.key.entity = entity;
        d.key.tipdoc = q.value(0).toInt();
        d.key.docnro = q.value(1).toInt();
        if (supplier)
            d.key.datemi = q.value(2).toDate();
        else
            d.key.serie = q.value(2).toInt();
        d.cntsigla = q.value(3).toString().trimmed();
        d.debcre = q.value(4).toString().trimmed();
        d.predat = q.value(5).toString().trimmed();
        d.datvenc = c["DATVENC"].toDate();
        d.cndpgt = c["CNDPGT"].toInt();
        d.valdoc = db::money4(c["VALDOC"]);
        d.valmer = db::money4(c["VALMER"]);
        d.valdesc = db::money4(c["VALDESC"]);
        d.valapagar = db::money4(c["VALAPAGAR_N"]);
        d.nrdias = c["NRDIAS"].toDouble();
        d.saldo = db::money4(c["SALDO_N"]);
        d.nropag = c["NROPAG"].toInt();
        // The condition comes from a LEFT JOIN, so a NULL code means that no condition matched;
        // allowedDiscountHeld() then grants nothing.
        d.conditionFound = !c["CONDICAO"].isNull();
        d.prcdesc = c["PRCDESC"].toDouble();
        d.typeGrantsDiscount = c["DESCONTO"].toString().trimmed() == QLatin1String("S");
        d.datemi = c["DOC_DATEMI"].toDate();
        if (!policy.listed(d.debcre))
            continue;
        // The position is taken before the append, when the current size is the index the document
        // is about to get.
        at.insert(keyText(d.key.tipdoc, d.key.docnro, d.key.datemi), int(out.size()));
        out << d;
    }
    if (out.isEmpty())
        return out;
    // The last line of each document that has lines, in one read (lines in DETAIL order).
    QSqlQuery l = db::exec(db,
                           QStringLiteral("SELECT L.TIPDOC, L.DOCNRO, %1, L.DETAIL, L.APAGAR, L.ADESCONTAR FROM %2 L WHERE L.%3 = :WENTIDADE "
                                          "AND EXISTS (SELECT 1 FROM %4 D WHERE D.%3 = L.%3 AND D.TIPDOC = L.TIPDOC AND D.DOCNRO = L.DOCNRO%5 "
                                          "AND D.TOTPAG = 'N') ORDER BY L.TIPDOC, L.DOCNRO, L.DETAIL")
                               .arg(supplier ? QStringLiteral("L.DATEMI") : QStringLiteral("NULL"), t.lines, t.entity, t.documents,
                                    supplier ? QStringLiteral(" AND D.DATEMI = L.DATEMI") : QString()),
                           {{QStringLiteral(":WENTIDADE"), entity}});
    while (l.next()) {
        const auto it = at.constFind(keyText(l.value(0).toInt(), l.value(1).toInt(), supplier ? l.value(2).toDate() : QDate()));
        // The second query knows nothing of policy.listed(), so it can return lines of documents
        // the loop above left out.
        if (it == at.constEnd())
            continue;
        OpenDocument &d = out[*it];
        const int detail = l.value(3).toInt();
        // Rows arrive in ascending DETAIL, so the last one to pass gives the amounts. The
        // comparison includes equality because lastDetail starts at 0.
        if (detail >= d.lastDetail) {
            d.lastDetail = detail;
            d.lastApagar = db::money4(l.value(4));
            d.lastAdescontar = db::money4(l.value(5));
        }
    }
    return out;
}

int daysPastDue(const QDate &date, const QDate &datvenc)
{
    // A missing date counts as not overdue, so a document without a due date keeps its discount.
    // Due on the 10th and paid on the 15th gives 5; paid on the 10th gives 0.
    if (!date.isValid() || !datvenc.isValid() || date <= datvenc)
        return 0;
    return int(datvenc.daysTo(date));
}

Liquidacao::Liquidacao(SettlementPolicy policy) : policy_(policy) {}

void Liquidacao::begin(Money4 value)
{
    lines_.clear();
    // An accumulated settlement ignores the value passed in and starts from 0, because its total
    // grows only from the lines applied.
    value_ = policy_.money == SettlementPolicy::Money::UpFrontValue ? rounded(value) : Money4();
    remainder_ = value_;
    total_ = Money4();
    discount_ = Money4();
    documents_ = Money4();
}

bool Liquidacao::lineLimitReached() const
{
    // apply() does not test the limit, so the caller has to ask here before another document is
    // picked.
    return policy_.lineLimit > 0 && lines_.size() >= policy_.lineLimit;
}

QString Liquidacao::lineLimitMessage() const
{
    return tr("Não pode fazer mais pagamentos, excedeu o nº de documentos por Av.Pagamento ...");
}

// The loop runs to the end on purpose: lines_ is in the order of application, so the last match
// holds the current open amount. With no match the amount read from the database stands.
Money4 Liquidacao::openOf(const OpenDocument &d) const
{
    Money4 open = d.valapagar;
    for (const SettlementLine &l : lines_)
        if (sameDocument(l.doc.key, d.key))
            open = l.apagar;
    return open;
}

// Follows the same last-match rule as openOf(). apply() adds 1 to the result, so new lines
// continue the DETAIL sequence already stored for the document.
int Liquidacao::lastDetailOf(const OpenDocument &d) const
{
    int last = d.lastDetail;
    for (const SettlementLine &l : lines_)
        if (sameDocument(l.doc.key, d.key))
            last = l.detail;
    return last;
}

Money4 Liquidacao::allowedDiscount(const OpenDocument &d, const QDate &date) const
{
    // Held in cents, as shown: the screens compare a typed discount with it.
    return rounded(allowedDiscountHeld(d, date));
}

// The sources are tried from the most recent to the oldest: a line of this settlement, the last
// stored line, the percentage, then VALDESC. The overdue and condition tests come before all of
// them, so they also cancel a discount that an earlier line left over.
Money4 Liquidacao::allowedDiscountHeld(const OpenDocument &d, const QDate &date) const
{
    if (!policy_.discountWhenOverdue && daysPastDue(date, d.datvenc) > 0)
        return Money4();
    if (!d.conditionFound || d.prcdesc == 0)
        return Money4();
    // A line of this settlement on the document: what it left allowed.
    for (auto it = lines_.crbegin(); it != lines_.crend(); ++it)
        if (sameDocument(it->doc.key, d.key))
            return it->adescontar;
    // A stored line counts only when the document also has a payment count other than 0. If not,
    // the discount is worked out as for a document without payments.
    if (d.nropag != 0 && d.lastDetail > 0)
        return d.lastAdescontar;
    if (grantsPercentage(policy_, d))
        return percentageDiscount(d);
    return d.valdesc;
}

Money4 Liquidacao::proposedPayment(const OpenDocument &d, const QDate &date) const
{
    // With 100.00 open and 5.00 allowed the proposal is 95.00, so accepting both figures closes
    // the document exactly.
    return rounded(openOf(d) - allowedDiscount(d, date));
}

// The refusals all come before the first change to a member, which is the update of remainder_ or
// total_. Any new test that can refuse a line belongs above that point, or a refused line would
// leave the money moved with no line to show for it.
Liquidacao::Outcome Liquidacao::apply(const OpenDocument &d, Money8 payment, Money8 discount)
{
    Outcome o;
    // The range is tested on the amounts as passed, before they are converted to Money4. The
    // document's own open amount is tested too, since the cut below and the chained figures are
    // computed from it.
    if (!valorInRange(payment) || !valorInRange(discount) || !valorInRange(d.valapagar)) {
        o.message = valorRangeMessage();
        return o;
    }
    Money4 paid = toMoney4(payment, Rounding::cents());
    Money4 disc = toMoney4(discount, Rounding::cents());
    // Signs and zero are tested after rounding to cents, so a payment of 0.004 is refused as 0. A
    // line that carries only a discount is refused in the same way.
    if (paid < Money4() || disc < Money4()) {
        o.message = tr("O valor não pode ser negativo ... <Enter>");
        return o;
    }
    if (paid.isZero()) {
        o.message = policy_.side == Side::Customer ? tr("O Valor do Pagamento não pode ser =(0) ...") : tr("O Valor do Pagamento não pode ser = 0 ");
        return o;
    }
    const Money4 openBefore = openOf(d);
    // More than is open on the document: the line takes what is open, the rest stays unallocated.
    if (paid + disc > openBefore) {
        // The discount is kept as far as it fits and the payment gives way: with 100.00 open,
        // typing 98.00 and 5.00 applies 95.00 and 5.00. A discount of 120.00 is cut to 100.00,
        // which leaves nothing to pay, and the line is refused. A document with nothing open ends
        // in the same refusal.
        if (disc > openBefore)
            disc = openBefore;
        paid = rounded(openBefore - disc);
        if (paid <= Money4()) {
            o.message = tr("O Documento já não tem valor em aberto ... <Enter>");
            return o;
        }
        o.notice = tr("O Pagamento foi reduzido ao valor em aberto do Documento: %1").arg(formatValor(paid));
    }
    const Money4 delta = policy_.moneyDelta(d.debcre, paid, disc);
    if (policy_.money == SettlementPolicy::Money::UpFrontValue) {
        // With 50.00 left, paying 80.00 on a "D" document gives -30.00 and is refused, and the
        // message shows that figure. A "C" document raises the remainder, so applying it first can
        // make room for the same payment.
        const Money4 after = rounded(remainder_ + delta);
        if (after < Money4()) {
            o.message = tr("Não pode ultrapassar o Valor da Liquidação ... <ENTER> ") + formatValor(after);
            return o;
        }
        remainder_ = after;
    } else {
        total_ = rounded(total_ + delta);
    }

    SettlementLine l;
    l.doc = d;
    l.detail = lastDetailOf(d) + 1;
    l.nropagBefore = d.nropag;
    l.openBefore = openBefore;
    l.valpag = paid;
    l.valdesc = disc;
    // The discount allowed before the line: the previous line's ADESCONTAR (of this settlement or
    // stored), else the document's discount.
    Money4 allowedBefore = d.valdesc;
    if (d.lastDetail > 0)
        allowedBefore = d.lastAdescontar;
    else if (grantsPercentage(policy_, d))
        allowedBefore = percentageDiscount(d);
    // An earlier line of this settlement overrides the stored figures chosen above. As in
    // openOf(), the last match wins.
    for (const SettlementLine &x : lines_)
        if (sameDocument(x.doc.key, d.key)) {
            allowedBefore = x.adescontar;
            l.nropagBefore = x.detail;
        }
    // Both starting figures are what the previous line left, so several part payments on one
    // document form an unbroken chain of open amount and discount.
    const rz::accounts::ChainedLine chained = rz::accounts::chainLine(openBefore, allowedBefore, paid, disc);
    l.apagar = chained.apagar;
    l.adescontar = chained.adescontar;
    if (l.apagar.isZero())
        l.adescontar = Money4();   // a closed document keeps no discount to take
    l.ageing = policy_.ageingAmount(d.debcre, paid, disc);
    discount_ = rounded(discount_ + disc);
    // The ageing amount is signed, so documents of opposite sign offset each other in this total,
    // whereas discount_ adds up plain discounts.
    documents_ = rounded(documents_ + l.ageing);
    lines_ << l;
    o.ok = true;
    o.line = l;
    return o;
}

void Liquidacao::annul()
{
    // value_ survives the reset because begin() receives it by value before clearing the members.
    begin(value_);
}

// Runs three passes over the sorted lines: documents with their new settlement rows, then
// advances, then ageing. Only the last statement commits, so an exception in any pass leaves the
// scope uncommitted.
void writeLines(const QSqlDatabase &db, const SettlementPolicy &policy, const QList<SettlementLine> &lines, const LineHeader &header)
{
    const SideTables &t = tables(policy.side);
    const bool supplier = policy.side == Side::Supplier;
    db::JoinedTransaction scope(db);
    // Documents are written in key order and the ageing rows last, the order every operation on
    // the accounts takes its locks in; each amount comes off the bucket of the days the document
    // holds when it is written (another workstation may have refreshed them since it was read).
    QList<const SettlementLine *> ordered;
    for (const SettlementLine &l : lines)
        ordered << &l;
    // The sort must be stable. Two lines on one document compare equal and have to keep the order
    // they were applied in, because the second expects the open amount that the first one writes.
    // The side is not compared, as one policy covers all the lines.
    std::stable_sort(ordered.begin(), ordered.end(), [](const SettlementLine *a, const SettlementLine *b) {
        const DocumentKey &x = a->doc.key, &y = b->doc.key;
        return std::tie(x.entity, x.tipdoc, x.serie, x.docnro, x.datemi) < std::tie(y.entity, y.tipdoc, y.serie, y.docnro, y.datemi);
    });
    // Changes are gathered per entity, and the map is walked in ascending key order, which gives
    // the ageing rows a fixed order as well.
    QMap<int, AgeingChange> ageing;
    // NROPAG counts the document's payments: each line adds one to what the first line of the
    // document found.
    const SettlementLine *first = nullptr;
    int before = 0;
    for (const SettlementLine *line : std::as_const(ordered)) {
        const SettlementLine &l = *line;
        const DocumentKey &k = l.doc.key;
        // A document read with 2 payments and settled by two lines is updated from 2 to 3 and then
        // from 3 to 4. Only the nropagBefore of the first line is used; the following ones are
        // counted from it, which relies on the sort keeping a document's lines together.
        if (first && sameDocument(first->doc.key, k)) {
            ++before;
        } else {
            first = line;
            before = l.nropagBefore;
        }
        const bool settled = l.apagar <= Money4();
        // The document must still be open at what the line was computed from.
        db::Params dp = documentParams(k);
        // The open amount is matched by a range that excludes its ends, one Money4 unit to each
        // side, and not by equality. A stored value that differs by less than one unit is still
        // accepted.
        dp.insert(dp.end(), {{QStringLiteral(":WAPAGAR"), db::param(l.apagar)},
                             {QStringLiteral(":WSAPAGAR"), db::param(signedAmount(policy.side, l.doc.debcre, l.apagar))},
                             {QStringLiteral(":WNROPAG"), before + 1},
                             {QStringLiteral(":WTOTPAG"), settled ? QStringLiteral("S") : QStringLiteral("N")},
                             {QStringLiteral(":WOLDNROPAG"), before},
                             {QStringLiteral(":WLO"), db::param(l.openBefore - Money4::fromUnits(1))},
                             {QStringLiteral(":WHI"), db::param(l.openBefore + Money4::fromUnits(1))}});
        QString set = QStringLiteral("VALAPAGAR_N = :WAPAGAR, SVALAPAGAR_N = :WSAPAGAR, NROPAG = :WNROPAG, TOTPAG = :WTOTPAG");
        // The first settlement line of a supplier document also stores the percentage discount as
        // its VALDESC, so the stored discount matches the one the line was computed from.
        if (supplier && l.detail == 1 && grantsPercentage(policy, l.doc)) {
            set += QStringLiteral(", VALDESC = :WVALDESC");
            dp.emplace_back(QStringLiteral(":WVALDESC"), db::param(percentageDiscount(l.doc)));
        }
        QSqlQuery u = db::exec(db,
                               QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND TOTPAG = 'N' AND COALESCE(NROPAG, 0) = :WOLDNROPAG "
                                              "AND VALAPAGAR_N > :WLO AND VALAPAGAR_N < :WHI")
                                   .arg(t.documents, set, documentWhere(policy.side)),
                               dp);
        // The check and the change are one statement. If another workstation altered the flag, the
        // payment count or the open amount, no row matches and the whole close is given up.
        if (u.numRowsAffected() != 1)
            throw SettlementError(SettlementError::DocumentChanged,
                                  QCoreApplication::translate("Liquidacao",
                                                              "O Documento %1 %2 foi alterado ou liquidado noutro posto. Nada foi gravado ... <Enter>")
                                      .arg(l.doc.cntsigla)
                                      .arg(k.docnro));
        db::Params lp = linesParams(k);
        lp.insert(lp.end(), {{QStringLiteral(":WDETAIL"), l.detail},
                             {QStringLiteral(":WDOCLIQ"), db::textOrNull(header.docliq.left(10))},
                             {QStringLiteral(":WCNTCCSIGLA"), db::textOrNull(l.doc.cntsigla.left(5))},
                             {QStringLiteral(":WCNTLIQSIGLA"), db::textOrNull(header.cntliqsigla.left(5))},
                             {QStringLiteral(":WTIPDOCLIQ"), header.tipdocliq},
                             {QStringLiteral(":WTIPOPAG"), db::textOrNull(header.tipopag)},
                             {QStringLiteral(":WDATPAG"), header.datpag},
                             {QStringLiteral(":WDATVENC"), l.doc.datvenc.isValid() ? QVariant(l.doc.datvenc) : QVariant(QMetaType::fromType<QDate>())},
                             {QStringLiteral(":WVALPAG"), db::param(l.valpag)},
                             {QStringLiteral(":WVALDESC"), db::param(l.valdesc)},
                             {QStringLiteral(":WAPAGAR"), db::param(l.apagar)},
                             {QStringLiteral(":WADESCONTAR"), db::param(l.adescontar)},
                             {QStringLiteral(":WNUMERO"), header.number}});
        try {
            if (supplier) {
                // Supplier lines also record the amount that was open before the payment, as
                // VALDOC; the customer insert has no such column.
                lp.emplace_back(QStringLiteral(":WVALDOC"), db::param(l.openBefore));
                db::exec(db,
                         QStringLiteral("INSERT INTO FRNCOBDET (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, DETAIL, DOCLIQ, CNTCCSIGLA, CNTLIQSIGLA, "
                                        "TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, VALDOC, VALPAG, VALDESC, APAGAR, ADESCONTAR, AVISOPAG) VALUES "
                                        "(:WENTIDADE, :WTIPDOC, :WDOCNRO, :WDATEMI, :WDETAIL, :WDOCLIQ, :WCNTCCSIGLA, :WCNTLIQSIGLA, "
                                        ":WTIPDOCLIQ, :WTIPOPAG, :WDATPAG, :WDATVENC, :WVALDOC, :WVALPAG, :WVALDESC, :WAPAGAR, :WADESCONTAR, "
                                        ":WNUMERO)"),
                         lp);
            } else {
                lp.emplace_back(QStringLiteral(":WSERIE"), k.serie);
                db::exec(db,
                         QStringLiteral("INSERT INTO CLICOBDET (CLIENTE, TIPDOC, SERIE, DOCNRO, DETAIL, DOCLIQ, CNTCCSIGLA, CNTLIQSIGLA, "
                                        "TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG, VALDESC, APAGAR, ADESCONTAR, RECIBONRO, AVISLANC) VALUES "
                                        "(:WENTIDADE, :WTIPDOC, :WSERIE, :WDOCNRO, :WDETAIL, :WDOCLIQ, :WCNTCCSIGLA, :WCNTLIQSIGLA, "
                                        ":WTIPDOCLIQ, :WTIPOPAG, :WDATPAG, :WDATVENC, :WVALPAG, :WVALDESC, :WAPAGAR, :WADESCONTAR, :WNUMERO, 0)"),
                         lp);
            }
        } catch (const db::DbError &e) {
            // A duplicate key here means that the row already exists, which is reported like any
            // other change made to the document meanwhile. Other database errors pass through
            // untouched.
            if (e.kind != db::DbError::UniqueViolation)
                throw;
            throw SettlementError(SettlementError::DocumentChanged,
                                  QCoreApplication::translate("Liquidacao",
                                                              "O Documento %1 %2 foi alterado ou liquidado noutro posto. Nada foi gravado ... <Enter>")
                                      .arg(l.doc.cntsigla)
                                      .arg(k.docnro));
        }
        const QVariant days = db::scalar(db, QStringLiteral("SELECT NRDIAS FROM %1 WHERE %2").arg(t.documents, documentWhere(policy.side)),
                                         documentParams(k));
        // Without a stored number of days there is no bucket to choose, so the line leaves the
        // ageing alone. Otherwise a customer "D" line that settles 100.00 adds -100.00 to its
        // bucket.
        if (!days.isNull())
            ageing[k.entity].add(bucketOf(days.toDouble()), -l.ageing);
    }
    // An advance whose document a line settled keeps its free amount with the document (after the
    // documents, before the ageing rows).
    const SettlementLine *previous = nullptr;
    for (const SettlementLine *line : std::as_const(ordered)) {
        // Lines on one document are neighbours after the sort, so comparing with the previous line
        // is enough to make this call once per document.
        if (!previous || !sameDocument(previous->doc.key, line->doc.key))
            followAdvance(db, line->doc.key);
        previous = line;
    }
    for (auto it = ageing.cbegin(); it != ageing.cend(); ++it)
        it.value().apply(db, policy.side, it.key());
    scope.commit();
}

SettlementNumbering::SettlementNumbering(const QSqlDatabase &db, NumberSeries series) : db_(db), series_(series) {}

// This name and the one from column() are placed directly into SQL text, so they must remain fixed
// literals and must switch on the same series.
QString SettlementNumbering::table() const
{
    return series_ == NumberSeries::Receipts ? QStringLiteral("CLICOBREC") : QStringLiteral("FRNAVISOPAG");
}

QString SettlementNumbering::column() const
{
    return series_ == NumberSeries::Receipts ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
}

// The first number of the next year is the exclusive upper bound, which keeps other years out of
// the search. Nothing is reserved here: two workstations can be offered the same number, and
// reserve() decides who gets it.
int SettlementNumbering::propose(int year) const
{
    const int first = rz::accounts::firstReceiptNumber(year);
    const int highest = rz::accounts::highestInRange(
        db_, QStringLiteral("SELECT %2 FROM %1 WHERE %2 >= :WFIRST AND %2 < :WNEXTFIRST ORDER BY %2 DESC LIMIT 1").arg(table(), column()), {},
        first, rz::accounts::firstReceiptNumber(year + 1));
    return rz::accounts::nextInRange(highest, first);
}

QString SettlementNumbering::check(const QString &text, const QDate &date, int year, NumberRefusal *kind) const
{
    NumberRefusal k = NumberRefusal::None;
    // The lambda lets each refusal set its kind and return its text at once, while the optional
    // output is still written in a single place, with None when the number is accepted.
    const QString msg = [&]() -> QString {
        const bool receipts = series_ == NumberSeries::Receipts;
        const QString t = text.trimmed();
        if (t.isEmpty()) {
            k = NumberRefusal::Empty;
            return receipts ? tr("Nº de Recibo inválido !!!") : tr("Nº de Aviso de Pagamento inválido !!!");
        }
        bool ok = false;
        const int n = t.toInt(&ok);
        // toInt() also fails when the number does not fit an int, so an overlong entry is refused
        // as not a number.
        if (!ok || n < 0) {
            k = NumberRefusal::NotANumber;
            return tr("'%1' não é um número válido ... <Enter>").arg(t);
        }
        if (!dateInRange(date)) {
            k = NumberRefusal::DateOrder;
            return dateRangeMessage();
        }
        // Only a later-dated number below or at this one breaks the order; that test comes first.
        const rz::accounts::YearlyNumberCheck c =
            rz::accounts::checkYearlyNumber(db_, table(), column(), n, date, year, rz::accounts::NumberOrder::LaterOnly);
        if (c.result == rz::accounts::YearlyNumberCheck::LaterBelow) {
            k = NumberRefusal::DateOrder;
            return tr("Já existe um Documento c/ Data Superior à data que introduziu ...");
        }
        // Zero gets past the negative test above and is refused here with the same kind as a
        // number in use. reserve() separates the two cases by testing number > 0.
        if (n == 0 || c.result == rz::accounts::YearlyNumberCheck::Exists) {
            k = NumberRefusal::Exists;
            return receipts ? tr("O Recibo nº %1 Já existe !!!").arg(t) : tr("O Aviso de Pagamento nº %1 Já existe !!!").arg(t);
        }
        return {};
    }();
    if (kind)
        *kind = k;
    return msg;
}

void SettlementNumbering::reserve(int number, const QDate &date, int year)
{
    db::Transaction tx(db_);
    const QString taken = series_ == NumberSeries::Receipts ? tr("O Recibo nº %1 Já existe !!!").arg(number)
                                                            : tr("O Aviso de Pagamento nº %1 Já existe !!!").arg(number);
    // The number is looked up before check() runs, because check() tests the date order first. A
    // number just taken with a later date would otherwise be reported as a date problem and not as
    // taken.
    if (number > 0 && db::scalar(db_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :WNUMERO").arg(table(), column()), {{QStringLiteral(":WNUMERO"), number}})
                          .isValid())
        throw SettlementError(SettlementError::NumberTaken, taken);
    NumberRefusal kind = NumberRefusal::None;
    const QString refused = check(QString::number(number), date, year, &kind);
    if (!refused.isEmpty())
        throw SettlementError(number > 0 && kind == NumberRefusal::Exists ? SettlementError::NumberTaken : SettlementError::Refused, refused);
    // Another workstation can still insert the number after the checks, and the duplicate key
    // error then decides. The commit is inside the try block so that an error raised there is
    // translated too. Both inserts leave TIPDOCLIQ out; release() and reserved() recognise an
    // unfinished number by a NULL in that column.
    try {
        if (series_ == NumberSeries::Receipts)
            db::exec(db_, QStringLiteral("INSERT INTO CLICOBREC (RECIBO, CLIENTE, DATEMI, VALTOT, NRODEPOSITO, TESDOCNRO) "
                                         "VALUES (:WNUMERO, 0, :WDATEMI, 0, 0, 0)"),
                     {{QStringLiteral(":WNUMERO"), number}, {QStringLiteral(":WDATEMI"), date}});
        else
            db::exec(db_, QStringLiteral("INSERT INTO FRNAVISOPAG (AVISOPAG, FORNECEDOR, DATEMI, VALTOT, TESDOCNRO) "
                                         "VALUES (:WNUMERO, 0, :WDATEMI, 0, 0)"),
                     {{QStringLiteral(":WNUMERO"), number}, {QStringLiteral(":WDATEMI"), date}});
        tx.commit();
    } catch (const db::DbError &e) {
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        throw SettlementError(SettlementError::NumberTaken, taken);
    }
}

bool SettlementNumbering::release(int number)
{
    db::Transaction tx(db_);
    const bool receipts = series_ == NumberSeries::Receipts;
    const QVariant written = db::scalar(db_,
                                        receipts ? QStringLiteral("SELECT 1 FROM CLICOBDET WHERE RECIBONRO = :WNUMERO")
                                                 : QStringLiteral("SELECT 1 FROM FRNCOBDET WHERE AVISOPAG = :WNUMERO"),
                                        {{QStringLiteral(":WNUMERO"), number}});
    // Returning without a commit loses nothing, since only a read has happened so far.
    if (written.isValid())
        return false;
    // The NULL condition protects a header that has been closed. In that case, or when the number
    // does not exist, no row is deleted and the result is false.
    QSqlQuery q = db::exec(db_, QStringLiteral("DELETE FROM %1 WHERE %2 = :WNUMERO AND TIPDOCLIQ IS NULL").arg(table(), column()),
                           {{QStringLiteral(":WNUMERO"), number}});
    const bool removed = q.numRowsAffected() > 0;
    tx.commit();
    return removed;
}

bool SettlementNumbering::reserved(int number) const
{
    // The query selects a constant, so a valid result means only that a matching row exists.
    return db::scalar(db_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :WNUMERO AND TIPDOCLIQ IS NULL").arg(table(), column()),
                      {{QStringLiteral(":WNUMERO"), number}})
        .isValid();
}

} // namespace rz::treasury::accounts
