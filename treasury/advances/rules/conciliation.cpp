/*
 * Settles a party's open documents with the money of one of its advances, line by line, and can
 * take those lines back. readParameters supplies the advance type, choose picks the advance, and
 * reload rebuilds the documents on offer and the free amount; accept and undo each write in one
 * transaction and then reload. The side, customer or supplier, decides tables, columns and
 * messages throughout. The free amount follows the advance's own document where one exists and
 * otherwise lives in the advance row alone, which is why several statements come in two forms.
 */
#include "treasury/advances/rules/conciliation.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/retry.h"
#include "platform/core/sql_values.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::advances {

using accounts::OpenDocument;
using accounts::SettlementError;
using accounts::SettlementLine;
using accounts::Side;

namespace {

bool customerSide(Side s)
{
    return s == Side::Customer;
}

// A free function has no tr() of its own, so the translation context is named by hand.
QString changedMessage(int number)
{
    return QCoreApplication::translate("Conciliation", "O Adiantamento nº %1 foi alterado noutro posto. Nada foi gravado ... <Enter>")
        .arg(number);
}

} // namespace

Conciliation::Conciliation(const QSqlDatabase &db, Side side, const QDate &workingDate)
    : db_(db), side_(side), working_(workingDate),
      policy_(customerSide(side) ? accounts::SettlementPolicy::customer() : accounts::SettlementPolicy::supplier(0))
{
}

QString Conciliation::numberColumn() const
{
    return customerSide(side_) ? QStringLiteral("RECIBO") : QStringLiteral("AVISOPAG");
}

QString Conciliation::kindColumn() const
{
    return customerSide(side_) ? QStringLiteral("TIPOREC") : QStringLiteral("TIPOAVISO");
}

QString Conciliation::settledMessage()
{
    return tr("Liquidação Efectuada !!");
}

QString Conciliation::nothingLeftMessage() const
{
    return customerSide(side_) ? tr("C/Corrente Totalmente Liquidada !! ") : tr("C/Corrente Totalmente Liquidada !!");
}

// Call this before choose: for customers, reload uses the type read here to leave advance
// documents out of the list. A supplier type of 0 is refused, while a customer type of 0 passes.
QString Conciliation::readParameters(int year)
{
    const QString table = customerSide(side_) ? QStringLiteral("GTSPARGER") : QStringLiteral("GTSFRNPARGER");
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT DESCADIANT FROM %1 WHERE ANO = :WANO").arg(table), {{QStringLiteral(":WANO"), QString::number(year)}});
    if (!q.next())
        return tr("PARAMETROS GERAIS (TESOURARIA) NÃO ESTÃO DEFINIDOS !!!");
    advanceType_ = q.value(0).toInt();
    if (!customerSide(side_) && advanceType_ == 0)
        return tr("Parâmetros Gerais  (Adiantamentos) não estão definidos ...");
    if (!db::scalar(db_, QStringLiteral("SELECT 1 FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), QString::number(year)}}).isValid())
        return tr("PARAMETROS GERAIS (FACTURAÇÃO) NÃO ESTÃO DEFINIDOS !!!");
    return {};
}

QList<FreeAdvance> Conciliation::freeAdvances(int entity) const
{
    return advancesOf(entity, true);
}

// Reads the party's advances (kind 'A') in number order. With freeOnly, a row drops out only when
// it is marked 'S' and has nothing left: one marked 'S' with 40.00 free stays, one marked 'S' with
// 0 goes. A null CONCILIADO counts as 'N', so such a row is still offered.
QList<FreeAdvance> Conciliation::advancesOf(int entity, bool freeOnly) const
{
    const accounts::SideTables &t = accounts::tables(side_);
    // An advance with money left stays offered after its first lines.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT %1, DATEMI, VALTOT, VALPAG, TIPDOCLIQ, NROCHQ, OBSERV1, OBSERV2 FROM %2 WHERE %3 = :WENTIDADE "
                                          "AND %4 = 'A'%5 ORDER BY %1")
                               .arg(numberColumn(), t.receipts, t.entity, kindColumn(),
                                    freeOnly ? QStringLiteral(" AND (COALESCE(CONCILIADO, 'N') <> 'S' OR VALPAG > 0)") : QString()),
                           {{QStringLiteral(":WENTIDADE"), entity}});
    QList<FreeAdvance> out;
    const db::Columns c(q);
    while (q.next()) {
        FreeAdvance a;
        a.number = q.value(0).toInt();
        a.datemi = q.value(1).toDate();
        a.valtot = db::money4(q.value(2));
        a.free = db::money4(q.value(3));
        a.tipdocliq = q.value(4).toInt();
        a.nrochq = q.value(5).toString().trimmed();
        a.observ1 = c["OBSERV1"].toString();
        a.observ2 = c["OBSERV2"].toString();
        out << a;
    }
    return out;
}

QString Conciliation::choose(int entity, const QString &numberText)
{
    const bool customer = customerSide(side_);
    // The old choice is dropped before anything is checked, so a refused number leaves no advance
    // chosen and accept, undo and lines do nothing.
    chosen_ = false;
    entity_ = entity;
    bool ok = false;
    const int number = numberText.trimmed().toInt(&ok);
    if (!ok || number == 0)
        return customer ? tr("Insira um recibo !!!") : tr("Insira um Aviso de Pagamento !!!");
    // Fully used advances are included as well, because they must still be selectable to be looked
    // at or undone.
    const QList<FreeAdvance> advances = advancesOf(entity, false);
    auto it = std::find_if(advances.cbegin(), advances.cend(), [number](const FreeAdvance &a) { return a.number == number; });
    if (it == advances.cend()) {
        // This query ignores party and kind, to tell a number that does not exist from one that
        // exists but is not an advance of this party.
        const bool exists = db::scalar(db_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :WNUMERO").arg(accounts::tables(side_).receipts, numberColumn()),
                                       {{QStringLiteral(":WNUMERO"), number}})
                                .isValid();
        if (!exists && !customer)
            return tr("AVISOPAG Inexistente !!!");
        if (!exists)
            return tr("Recibo Inexistente !!!");
        return customer ? tr("Recibo s/ Adiantamento Inexistente !!!") : tr("AVISOPAG s/ Adiantamento Inexistente !!!");
    }
    QSqlQuery s = db::exec(db_,
                           QStringLiteral("SELECT CNTDESCRI, TIPOPAG FROM %1 WHERE CODIGO = :WCODIGO")
                               .arg(customer ? QStringLiteral("LIQDOCPARAM") : QStringLiteral("FLIQDOCPARAM")),
                           {{QStringLiteral(":WCODIGO"), it->tipdocliq}});
    if (!s.next())
        return tr("Documento de Liqiudação : %1 Inexistente !!").arg(it->tipdocliq);
    // This short name, cut to 5 characters, and the payment type are kept for the header of the
    // lines accept writes later.
    cntliqsigla_ = s.value(0).toString().trimmed().left(5);
    tipopag_ = s.value(1).toString().trimmed();
    advance_ = *it;
    chosen_ = true;
    reload();
    return {};
}

// Sorts the party's open documents into those that can be settled and the advance's own, and
// leaves one of three states. With the own document open, the free amount is what it has open.
// With the document on file but no longer open, the free amount is zero. With no such document,
// advance_.free stays as the caller left it, so callers set it before calling.
void Conciliation::reload()
{
    documents_.clear();
    hasAdvanceDocument_ = false;
    advanceDocumentClosed_ = false;
    if (!chosen_)
        return;
    // The advance document carries the type of its own year, whatever the working year is.
    const QString parameters = customerSide(side_) ? QStringLiteral("GTSPARGER") : QStringLiteral("GTSFRNPARGER");
    // For an advance dated in 2023 and used while working in 2024, this reads the 2023 parameters.
    // A year without parameters gives type 0.
    const int ownType = db::scalar(db_, QStringLiteral("SELECT DESCADIANT FROM %1 WHERE ANO = :WANO").arg(parameters),
                                   {{QStringLiteral(":WANO"), QString::number(advance_.datemi.year())}})
                            .toInt();
    const QList<OpenDocument> all = accounts::readOpenDocuments(db_, policy_, entity_);
    for (const OpenDocument &d : all) {
        // Number, type and date must all agree, since another document may carry the same number.
        const bool own = d.key.docnro == advance_.number && d.key.tipdoc == ownType && d.datemi == advance_.datemi;
        if (own) {
            advanceDocument_ = d;
            hasAdvanceDocument_ = true;
            continue;
        }
        // Customers never settle an advance document here; suppliers may settle other advances.
        if (customerSide(side_) && (d.key.tipdoc == advanceType_ || d.key.tipdoc == ownType))
            continue;
        documents_ << d;
    }
    // The advance's money is its document's: its free amount is what the document has open, and
    // a document settled elsewhere leaves nothing to use.
    if (hasAdvanceDocument_)
        advance_.free = std::max(Money4(), advanceDocument_.valapagar);
    else
        advanceDocumentClosed_ =
            db::scalar(db_,
                       QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :WENTIDADE AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO AND DATEMI = :WDATEMI")
                           .arg(accounts::tables(side_).documents, accounts::tables(side_).entity),
                       {{QStringLiteral(":WENTIDADE"), entity_},
                        {QStringLiteral(":WTIPDOC"), ownType},
                        {QStringLiteral(":WDOCNRO"), advance_.number},
                        {QStringLiteral(":WDATEMI"), advance_.datemi}})
                .isValid();
    // This flag is what separates a document settled elsewhere from an advance that never had one;
    // accept refuses lines in the first case and works from the advance row in the second.
    if (advanceDocumentClosed_)
        advance_.free = Money4();
}

QList<ConciliatedLine> Conciliation::lines() const
{
    QList<ConciliatedLine> out;
    if (!chosen_)
        return out;
    // Without an own document the extra condition becomes 1 = 0, so the NOT is true for every line
    // and none is hidden. The type parameter is bound only when the statement contains it.
    const accounts::SideTables &t = accounts::tables(side_);
    const bool customer = customerSide(side_);
    // The advance document's own consumption lines are not shown.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CNTCCSIGLA, DOCNRO, VALPAG, VALDESC FROM %1 WHERE %2 = :WENTIDADE AND %3 = :WNUMERO "
                                          "AND NOT (DOCNRO = :WNUMERO2 AND %4) ORDER BY TIPDOC, DOCNRO, DETAIL")
                               .arg(t.lines, t.entity, customer ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG"),
                                    hasAdvanceDocument_ ? QStringLiteral("TIPDOC = :WTIPDOC") : QStringLiteral("1 = 0")),
                           hasAdvanceDocument_ ? db::Params{{QStringLiteral(":WENTIDADE"), entity_},
                                                            {QStringLiteral(":WNUMERO"), advance_.number},
                                                            {QStringLiteral(":WNUMERO2"), advance_.number},
                                                            {QStringLiteral(":WTIPDOC"), advanceDocument_.key.tipdoc}}
                                               : db::Params{{QStringLiteral(":WENTIDADE"), entity_},
                                                            {QStringLiteral(":WNUMERO"), advance_.number},
                                                            {QStringLiteral(":WNUMERO2"), advance_.number}});
    while (q.next())
        out << ConciliatedLine{q.value(0).toString().trimmed(), q.value(1).toInt(), db::money4(q.value(2)), db::money4(q.value(3))};
    return out;
}

Money4 Conciliation::proposedDiscount(const OpenDocument &d) const
{
    // A fresh engine is used without begin(), so the proposal depends on the document, the policy
    // and the working date, not on what the advance has left.
    accounts::Liquidacao liq(policy_);
    return liq.allowedDiscount(d, working_);
}

Money4 Conciliation::proposedPayment(const OpenDocument &d) const
{
    accounts::Liquidacao liq(policy_);
    return liq.proposedPayment(d, working_);
}

QList<DocumentLine> Conciliation::documentLines(const OpenDocument &d) const
{
    // Lists the settlement lines found by the document's key, whichever receipt or advice made
    // them, not just those of the chosen advance.
    QList<DocumentLine> out;
    const accounts::SideTables &t = accounts::tables(side_);
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT %1, CNTLIQSIGLA, DOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG FROM %2 WHERE %3 ORDER BY DETAIL")
                               .arg(customerSide(side_) ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG"), t.lines,
                                    accounts::linesWhere(side_)),
                           accounts::linesParams(d.key));
    const db::Columns c(q);
    while (q.next())
        out << DocumentLine{q.value(0).toInt(),           q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                            q.value(3).toString().trimmed(), q.value(4).toDate(),           q.value(5).toDate(),
                            db::money4(c["VALPAG"])};
    return out;
}

bool Conciliation::discountPastDue(const OpenDocument &d) const
{
    // At least one day past due is needed; zero days does not count.
    return d.conditionFound && d.prcdesc != 0 && accounts::daysPastDue(working_, d.datvenc) > 0;
}

// Works in three stages: a preview that refuses a line the advance cannot pay for, the settlement
// engine that computes the real line, and one transaction that writes it. Nothing is written until
// both have accepted. On success the members are updated and the result says whether the advance
// is used up or no documents remain.
Conciliation::LineResult Conciliation::accept(const OpenDocument &d, Money8 value, Money8 discount)
{
    LineResult r;
    if (!chosen_)
        return r;
    if (!valorInRange(value) || !valorInRange(discount)) {
        r.message = valorRangeMessage();
        return r;
    }
    // Zero is tested after rounding to cents, so 0.004 is refused as a zero payment.
    Money4 paid = toMoney4(value, Rounding::cents());
    Money4 disc = toMoney4(discount, Rounding::cents());
    if (paid.isZero()) {
        r.message = tr("O VALOR DO PAGAMENTO NÃO PODE SER ZERO !!!");
        return r;
    }
    // The engine cuts a payment above what is open on the document to it; the free amount moves
    // by what is really settled.
    const Money4 open = d.valapagar;
    // The discount is kept and the payment gives way: with 100 open, a payment of 98 and a
    // discount of 5 become 95 and 5. A discount of 120 is first cut to 100, which leaves a payment
    // of 0. Negative amounts skip this cut.
    if (paid > Money4() && disc >= Money4() && paid + disc > open) {
        if (disc > open)
            disc = open;
        paid = rounded(open - disc);
    }
    const Money4 before = free();
    // The supplier's sign is turned round so that on both sides a negative delta uses up the
    // advance. With 50 free and a delta of -60 the projection is -10, which is refused and shown
    // in the message.
    const Money4 delta = customerSide(side_) ? policy_.moneyDelta(d.debcre, paid, disc) : -policy_.moneyDelta(d.debcre, paid, disc);
    const Money4 projected = rounded(before + delta);
    if (projected < Money4()) {
        r.message = tr("NÃO PODE ULTRAPASSAR O VALOR DE LIQUIDAÇÃO !!! <ENTER> ") + formatValor(projected);
        return r;
    }
    // The engine receives the amounts as entered, not the cut ones above, which serve the preview
    // only. What it settles decides the figures from here on.
    accounts::Liquidacao liq(policy_);
    liq.begin(before);
    const accounts::Liquidacao::Outcome o = liq.apply(d, value, discount);
    if (!o.ok) {
        r.message = o.message;
        return r;
    }
    // The customer engine reports what remains, while for a supplier the total is subtracted from
    // the starting amount: 200 free and a total of 80 leave 120, so usedNow is 80.
    const Money4 after = customerSide(side_) ? liq.remainder() : rounded(before - liq.total());
    const Money4 usedNow = rounded(before - after);
    // Never past what the advance's document still has open; a document settled elsewhere takes
    // no line at all (there is nothing to carry it).
    if (hasAdvanceDocument_ || advanceDocumentClosed_) {
        // The message shows the shortfall as a negative figure: with 30 left and 50 used it reads
        // -20.
        const Money4 left = hasAdvanceDocument_ ? advanceDocument_.valapagar : Money4();
        if (advanceDocumentClosed_ || usedNow > left) {
            r.message = tr("NÃO PODE ULTRAPASSAR O VALOR DE LIQUIDAÇÃO !!! <ENTER> ") + formatValor(rounded(left - usedNow));
            return r;
        }
    }
    // A line that moves no money of the advance adds no consumption line to its document.
    const bool consumesDocument = hasAdvanceDocument_ && !usedNow.isZero();
    const accounts::LineHeader header{advance_.number, advance_.nrochq, advance_.tipdocliq, cntliqsigla_, tipopag_, advance_.datemi};
    try {
        // One transaction, run again whole when it crosses another workstation's (a deadlock).
        db::retryOnConflict(db_, [&] {
            // A retry runs this whole block again, so the line list is built inside it and the
            // members are changed only after it has ended. Anything kept from a failed attempt
            // would be counted twice.
            db::Transaction tx(db_);
            // The advance before its documents, as its undo takes them.
            lockAdvance();
            QList<SettlementLine> lines{o.line};
            // The advance document is consumed by what the line used, so that it stays open at the
            // free amount.
            if (consumesDocument) {
                // This second line books the use of the advance against its own document, numbered
                // after the last line that document had when read. With 200 open and 80 used, it
                // settles 80 and leaves 120. It is written together with the first line, so
                // neither can exist without the other.
                SettlementLine a;
                a.doc = advanceDocument_;
                a.detail = advanceDocument_.lastDetail + 1;
                a.nropagBefore = advanceDocument_.nropag;
                a.openBefore = advanceDocument_.valapagar;
                a.valpag = usedNow;
                a.apagar = rounded(a.openBefore - usedNow);
                a.ageing = policy_.ageingAmount(advanceDocument_.debcre, usedNow, Money4());
                lines << a;
            }
            // The advance's free amount follows its document there (followAdvance), which the line
            // found as it was read; without a document it is the advance row alone, still at what it
            // was read with.
            accounts::writeLines(db_, policy_, lines, header);
            const bool followsDocument = hasAdvanceDocument_ || advanceDocumentClosed_;
            const accounts::SideTables &t = accounts::tables(side_);
            // When there is no document, VALPAG must lie strictly within one Money4 unit of the
            // amount read earlier, or no row matches. That is how a change made meanwhile
            // elsewhere is noticed instead of overwritten. When there is one, the statement only
            // sets the mark, because writeLines has already dealt with the amount.
            QSqlQuery u = db::exec(db_,
                                   followsDocument ? QStringLiteral("UPDATE %1 SET CONCILIADO = 'S' WHERE %2 = :WNUMERO AND %3 = :WENTIDADE")
                                                         .arg(t.receipts, numberColumn(), t.entity)
                                                   : QStringLiteral("UPDATE %1 SET CONCILIADO = 'S', VALPAG = :WFREE WHERE %2 = :WNUMERO AND "
                                                                    "%3 = :WENTIDADE AND VALPAG > :WLO AND VALPAG < :WHI")
                                                         .arg(t.receipts, numberColumn(), t.entity),
                                   followsDocument ? db::Params{{QStringLiteral(":WNUMERO"), advance_.number}, {QStringLiteral(":WENTIDADE"), entity_}}
                                                   : db::Params{{QStringLiteral(":WFREE"), db::param(after)},
                                                                {QStringLiteral(":WNUMERO"), advance_.number},
                                                                {QStringLiteral(":WENTIDADE"), entity_},
                                                                {QStringLiteral(":WLO"), db::param(before - Money4::fromUnits(1))},
                                                                {QStringLiteral(":WHI"), db::param(before + Money4::fromUnits(1))}});
            // Any count but one means the advance is gone or no longer holds what was read. The
            // throw leaves before the commit and ends in the handler below.
            if (u.numRowsAffected() != 1)
                throw SettlementError(SettlementError::DocumentChanged, changedMessage(advance_.number));
            runBeforeCommit();
            tx.commit();
        });
    } catch (const SettlementError &e) {
        r.message = e.message;
        // The lists are read again so that the next attempt starts from the current documents.
        reload();
        return r;
    }
    // Set before reload, which replaces it when the advance has a document and keeps it when it
    // has none.
    advance_.free = after;
    reload();
    r.ok = true;
    r.notice = o.notice;
    // Being used up is tested first, so an advance that reaches zero on the party's last document
    // reports Settled, not NothingLeft.
    if (after.isZero()) {
        r.after = LineResult::After::Settled;
        r.message = settledMessage();
    } else if (documents_.isEmpty()) {
        r.after = LineResult::After::NothingLeft;
        r.message = nothingLeftMessage();
    }
    return r;
}

QString Conciliation::undo()
{
    if (!chosen_)
        return {};
    const accounts::SideTables &t = accounts::tables(side_);
    try {
        // One transaction, run again whole when it crosses another workstation's (a deadlock).
        db::retryOnConflict(db_, [&] { undoOnce(); });
    } catch (const SettlementError &e) {
        reload();
        return e.message;
    }
    // The amount is read back because the undo may restore less than the full value, when part of
    // the advance's document was settled by other means.
    advance_.free = db::money4(db::scalar(db_, QStringLiteral("SELECT VALPAG FROM %1 WHERE %2 = :WNUMERO").arg(t.receipts, numberColumn()),
                                          {{QStringLiteral(":WNUMERO"), advance_.number}}));
    reload();
    return {};
}

// The order matters: lock the advance, read its lines, collect and lock the documents they touch,
// delete the lines, reopen the documents, reset the advance row, and last let the advances follow
// their documents and apply the ageing change. Reading before the lock could miss a line, and
// deleting before collecting would lose track of which documents to reopen. It throws
// SettlementError when the advance has changed.
void Conciliation::undoOnce()
{
    const accounts::SideTables &t = accounts::tables(side_);
    const bool customer = customerSide(side_);
    const QString lineNumber = customer ? QStringLiteral("RECIBONRO") : QStringLiteral("AVISOPAG");
    db::Transaction tx(db_);
    // The advance first: a line of it is written only under this lock, so the lines read below
    // are all the advance has, and no other workstation adds one until the undo ends.
    lockAdvance();
    // The lines of the advance as they are now, each by its key: exactly these are deleted.
    struct Line {
        accounts::DocumentKey doc;
        int detail = 0;
    };
    QList<Line> lines;
    {
        QSqlQuery l = db::exec(db_,
                               QStringLiteral("SELECT TIPDOC, DOCNRO, DETAIL, %1 FROM %2 WHERE %3 = :WENTIDADE AND %4 = :WNUMERO")
                                   .arg(customer ? QStringLiteral("SERIE") : QStringLiteral("DATEMI"), t.lines, t.entity, lineNumber),
                               {{QStringLiteral(":WENTIDADE"), entity_}, {QStringLiteral(":WNUMERO"), advance_.number}});
        while (l.next()) {
            Line line;
            // The fourth column is the series for a customer and the issue date for a supplier.
            // The key part a side does not have gets a fixed filler: an empty date or series 1.
            line.doc = accounts::DocumentKey{side_, entity_, l.value(0).toInt(), l.value(1).toInt(), customer ? l.value(3).toInt() : 1,
                                             customer ? QDate() : l.value(3).toDate()};
            line.detail = l.value(2).toInt();
            lines << line;
        }
    }
    // The documents those lines settled (a customer line names no series: every document of its
    // type and number) and the advance's own document, reopened from the lines they keep; only
    // they move in the ageing row. They are locked in key order before anything is written.
    const QString parameters = customer ? QStringLiteral("GTSPARGER") : QStringLiteral("GTSFRNPARGER");
    // The columns come in locking order, series before number, whereas DocumentKey takes the
    // number before the series. That is why the reads below use index 3 ahead of index 2.
    const QString keyCols = QStringLiteral("M.%1, M.TIPDOC, %2, M.DOCNRO, M.DATEMI").arg(t.entity, customer ? QStringLiteral("M.SERIE") : QStringLiteral("1"));
    QList<accounts::DocumentKey> reopened;
    {
        // Finds the advance's own document directly, so that it is reopened even if no line names
        // it. It may match nothing, and then only the settled documents are reopened.
        QSqlQuery k = db::exec(db_,
                               QStringLiteral("SELECT %1 FROM %2 M WHERE M.%3 = :WENTIDADE AND M.DOCNRO = :WDOCNRO AND M.DATEMI = :WDATEMI AND "
                                              "M.TIPDOC = (SELECT DESCADIANT FROM %4 WHERE ANO = :WANO)")
                                   .arg(keyCols, t.documents, t.entity, parameters),
                               {{QStringLiteral(":WENTIDADE"), entity_},
                                {QStringLiteral(":WDOCNRO"), advance_.number},
                                {QStringLiteral(":WDATEMI"), advance_.datemi},
                                {QStringLiteral(":WANO"), QString::number(advance_.datemi.year())}});
        while (k.next())
            reopened << accounts::DocumentKey{side_, k.value(0).toInt(), k.value(1).toInt(), k.value(3).toInt(), k.value(2).toInt(), k.value(4).toDate()};
    }
    for (const Line &line : std::as_const(lines)) {
        // Two lines on the same document return it twice, and one customer line can return several
        // documents of different series; the duplicates are removed below.
        QSqlQuery k = db::exec(db_,
                               QStringLiteral("SELECT %1 FROM %2 M WHERE M.%3 = :WENTIDADE AND M.TIPDOC = :WTIPDOC AND M.DOCNRO = :WDOCNRO%4")
                                   .arg(keyCols, t.documents, t.entity, customer ? QString() : QStringLiteral(" AND M.DATEMI = :WDATEMI")),
                               customer ? db::Params{{QStringLiteral(":WENTIDADE"), entity_},
                                                     {QStringLiteral(":WTIPDOC"), line.doc.tipdoc},
                                                     {QStringLiteral(":WDOCNRO"), line.doc.docnro}}
                                        : db::Params{{QStringLiteral(":WENTIDADE"), entity_},
                                                     {QStringLiteral(":WTIPDOC"), line.doc.tipdoc},
                                                     {QStringLiteral(":WDOCNRO"), line.doc.docnro},
                                                     {QStringLiteral(":WDATEMI"), line.doc.datemi}});
        while (k.next())
            reopened << accounts::DocumentKey{side_, k.value(0).toInt(), k.value(1).toInt(), k.value(3).toInt(), k.value(2).toInt(), k.value(4).toDate()};
    }
    // The side is left out because it is the same for every key here. The fields are compared in
    // the order of the query's columns, so two undos that share documents lock them in the same
    // sequence and do not wait on each other in a circle.
    const auto keyOrder = [](const accounts::DocumentKey &x, const accounts::DocumentKey &y) {
        return std::tie(x.entity, x.tipdoc, x.serie, x.docnro, x.datemi) < std::tie(y.entity, y.tipdoc, y.serie, y.docnro, y.datemi);
    };
    std::sort(reopened.begin(), reopened.end(), keyOrder);
    // Two keys are equal when neither sorts before the other. std::unique drops only neighbouring
    // duplicates, so the sort must come first. Without this step a document would be reopened
    // twice.
    reopened.erase(std::unique(reopened.begin(), reopened.end(),
                               [&](const accounts::DocumentKey &x, const accounts::DocumentKey &y) { return !keyOrder(x, y) && !keyOrder(y, x); }),
                   reopened.end());
    // before[i] belongs to reopened[i], so neither list may be reordered from here on. The shares
    // have to be taken while the lines still exist, since the deletion below changes what the
    // documents have open.
    QList<accounts::AgeingShare> before;
    for (const accounts::DocumentKey &d : std::as_const(reopened))
        before << accounts::lockDocumentShare(db_, d);
    for (const Line &line : std::as_const(lines)) {
        db::Params p{{QStringLiteral(":WENTIDADE"), entity_},
                     {QStringLiteral(":WTIPDOC"), line.doc.tipdoc},
                     {QStringLiteral(":WDOCNRO"), line.doc.docnro},
                     {QStringLiteral(":WDETAIL"), line.detail},
                     {QStringLiteral(":WNUMERO"), advance_.number}};
        // The last key part differs by side and has to match the condition chosen in the statement
        // below. The advance number is part of that condition too, so a line of another receipt or
        // advice is never deleted.
        p.emplace_back(customer ? QStringLiteral(":WSERIE") : QStringLiteral(":WDATEMI"),
                       customer ? QVariant(line.doc.serie) : QVariant(line.doc.datemi));
        db::exec(db_,
                 QStringLiteral("DELETE FROM %1 WHERE %2 = :WENTIDADE AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO AND %3 AND DETAIL = :WDETAIL "
                                "AND %4 = :WNUMERO")
                     .arg(t.lines, t.entity, customer ? QStringLiteral("SERIE = :WSERIE") : QStringLiteral("DATEMI = :WDATEMI"), lineNumber),
                 p);
    }
    // Collects the changes of all reopened documents, so the party's ageing is updated once, at
    // the end.
    accounts::AgeingChange ageing;
    for (int i = 0; i < reopened.size(); ++i)
        accounts::reopenDocument(db_, reopened[i], working_, before[i], ageing);
    // Without a document the advance row alone holds the free amount: it must still be what
    // was read. With one, the documents locked above are what the undo found.
    const bool followsDocument = hasAdvanceDocument_ || advanceDocumentClosed_;
    db::Params up = {{QStringLiteral(":WNUMERO"), advance_.number}, {QStringLiteral(":WENTIDADE"), entity_}};
    // The two limits are bound only when the statement below contains them, under the same
    // followsDocument test.
    if (!followsDocument)
        up.insert(up.end(), {{QStringLiteral(":WLO"), db::param(free() - Money4::fromUnits(1))},
                             {QStringLiteral(":WHI"), db::param(free() + Money4::fromUnits(1))}});
    // The full value is restored first and followAdvance corrects it afterwards; the other way
    // round, this statement would overwrite the corrected amount. For suppliers it also sets
    // RETENSAO_IRS back to 0.
    QSqlQuery u = db::exec(db_,
                           QStringLiteral("UPDATE %1 SET VALPAG = VALTOT, CONCILIADO = 'N'%4 WHERE %2 = :WNUMERO AND %3 = :WENTIDADE%5")
                               .arg(t.receipts, numberColumn(), t.entity, customer ? QString() : QStringLiteral(", RETENSAO_IRS = 0"),
                                    followsDocument ? QString() : QStringLiteral(" AND VALPAG > :WLO AND VALPAG < :WHI")),
                           up);
    if (u.numRowsAffected() != 1)
        throw SettlementError(SettlementError::DocumentChanged, changedMessage(advance_.number));
    // The advance (and any other whose document it settled) gets back what its document has
    // open again: all of it, unless a receipt or an advice netted part of it.
    for (const accounts::DocumentKey &d : std::as_const(reopened))
        accounts::followAdvance(db_, d);
    ageing.apply(db_, side_, entity_);
    runBeforeCommit();
    tx.commit();
}

// Must run inside an open transaction, as the lock would not outlast the statement otherwise.
// accept and undoOnce both call it before any other statement, so two workstations working on one
// advance take turns, and a missing row stops them before anything is written.
void Conciliation::lockAdvance() const
{
    const accounts::SideTables &t = accounts::tables(side_);
    QSqlQuery a = db::exec(db_,
                           QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :WNUMERO AND %3 = :WENTIDADE").arg(t.receipts, numberColumn(), t.entity)
                               + db::dialect::forUpdate(db_),
                           {{QStringLiteral(":WNUMERO"), advance_.number}, {QStringLiteral(":WENTIDADE"), entity_}});
    // The result is read and drained before the test, so the query is finished with whether or not
    // the function throws.
    const bool found = a.next();
    db::drain(a);
    if (!found)
        throw SettlementError(SettlementError::DocumentChanged, changedMessage(advance_.number));
}

} // namespace rz::treasury::advances
