/*
 * Values the lines of a sales document and keeps each line, its stock movement and the document's
 * totals in step. Saving or removing a line changes its FACMOVDET row and its movement, then
 * recalculates the document: the lines are read back, addLines works out their values,
 * closedTotals brings the sums to cents, and the line values, VAT rows and header totals are
 * written. The line's cost is the one amount that goes round this loop: the save stores it,
 * signed, and the recalculation reads it as input. Failures are thrown before the commit, so a
 * refused line leaves no partial change.
 */
#include "commercial/sales/rules/entry/doc_key.h"
#include "lines.h"

#include <cmath>

#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"
#include "commercial/sales/rules/entry/line_block.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"

namespace rz::commercial::sales {

namespace {
using P = db::Params;

} // namespace

// A code other than 0 counts as exempt too when its rate is 0. The exempt total in addLines is
// narrower: it takes the row of code 0 alone, so a line with code 4 at 0% is exempt here but has
// its net in row 4.
bool isExemptVat(int codiva, double rate)
{
    return codiva == 0 || rate == 0;
}

// Chooses the unit cost by the costing code, with a fallback when the preferred figure is zero.
// With "2", a pmcusto of 0 and a custopadrao of 4.50 give 4.50; "3" also falls back to
// custopadrao, not to pmcusto. Kind "3" articles, which addLines treats as services, cost nothing
// whatever the code, and an unknown code gives zero, so the whole net then shows as profit.
Money8 unitCostOf(const QString &tipoCusto, const QString &tipoartigo, Money8 custopadrao, Money8 pmcusto, Money8 pulentra)
{
    if (tipoartigo.trimmed() == QLatin1String("3"))
        return {};
    const QString t = tipoCusto.trimmed();
    if (t == QLatin1String("1"))
        return !custopadrao.isZero() ? custopadrao : pmcusto;
    if (t == QLatin1String("2"))
        return !pmcusto.isZero() ? pmcusto : custopadrao;
    if (t == QLatin1String("3"))
        return !pulentra.isZero() ? pulentra : custopadrao;
    return {};
}

namespace {
// Values of one line, exact: gross, discount, net and profit at the line's decimals, VAT and IRS
// unrounded. The cost is the costing's own figure (quantity x unit cost, unrounded).
struct LineValues {
    // None of these carries the credit note's sign: addLines takes it off the stored cost before
    // the calculation and puts it back on the results.
    Money8 gross, discount, net, vat, irs, profit, cost;
};

// The values of a line whose cost is known (a service's is 0).
LineValues valuesAtCost(double quantid, Money8 preco, double prcdesc, double prciva, bool service, double irsPerc, Money8 cost,
                        int decimals)
{
    // Gross, discount and net are rounded step by step, each from the one before. For 3 x 9.99
    // with 10% discount, 23% VAT and two decimals: gross 29.97, discount 2.997 rounded to 3.00,
    // net 26.97, VAT 6.2031 kept as it is. VAT stays unrounded here because it is rounded once per
    // rate, in closedTotals.
    const Rounding line = Rounding::toDecimals(decimals);
    LineValues v;
    v.gross = productOf(quantid, preco, line);
    // A percentage of zero or less gives no discount; the VAT below follows the same rule.
    if (prcdesc > 0)
        v.discount = percentOf(v.gross, prcdesc, line);
    v.net = (v.gross - v.discount).rounded(decimals);
    // IRS is withheld on services only, and on the net, before VAT.
    if (service && irsPerc != 0)
        v.irs = percentOf(v.net, irsPerc, Rounding::unrounded());
    if (prciva > 0)
        v.vat = percentOf(v.net, prciva, Rounding::unrounded());
    v.cost = service ? Money8() : cost;
    v.profit = v.net - v.cost;
    return v;
}
} // namespace

// Fills in the calculated fields of each line and returns the sums, still at the line's decimals
// and with the VAT unrounded; closedTotals has to follow before they are stored. Every rate in
// vatRates gets a row, used or not. On entry prccusto must hold the signed cost of the whole line,
// not a unit cost.
DocumentTotals addLines(QList<SalesLine> &lines, const QMap<int, double> &vatRates, int decimals, double irsPerc,
                        bool creditNote)
{
    DocumentTotals t;
    for (auto it = vatRates.cbegin(); it != vatRates.cend(); ++it)
        t.vat[it.key()] = VatRow{it.value(), {}, {}};
    // The code 0 row must exist even without exempt lines: recompute leaves code 0 out of the
    // rates it passes, and the stored VAT rows are written from this map.
    if (!t.vat.contains(0))
        t.vat[0] = VatRow{};
    for (SalesLine &l : lines) {
        // Lines without an article carry text only: they add nothing and their value fields are
        // left as they were.
        if (l.tiporeg == QLatin1String("O"))
            continue;
        const bool service = l.tipoartigo.trimmed() == QLatin1String("3");
        // The cost as the save stored it (quantity x unit cost), unsigned; none without a quantity.
        const Money8 cost = l.quantid == 0 ? Money8() : creditNote ? -l.prccusto : l.prccusto;
        const LineValues v = valuesAtCost(l.quantid, l.precovenda, l.prcdesc, l.prciva, service, irsPerc, cost, decimals);
        t.valmerc = (t.valmerc + v.gross).rounded(decimals);
        t.valdesc += v.discount;
        // The percentage is reported only when some line really had IRS withheld, so a document
        // without services shows 0 even if the year has a rate.
        if (!v.irs.isZero()) {
            t.irsValor = (t.irsValor + v.irs).rounded(2);
            t.irsPerc = irsPerc;
        }
        t.valiva += v.vat;
        VatRow &row = t.vat[l.codiva];
        // A code missing from the given rates takes the rate of the first of its lines that has
        // one. Later lines with the same code do not change it, though their VAT is still
        // calculated at their own rate.
        if (!vatRates.contains(l.codiva) && l.codiva != 0 && row.taxiva == 0)
            row.taxiva = l.prciva;
        row.valincid = (row.valincid + v.net).rounded(decimals);
        row.valtotiva += v.vat;
        t.lucrobruto = (t.lucrobruto + v.profit).rounded(decimals);
        const Money8 profit = v.profit.rounded(decimals);
        // Mind the names: valiliquido receives the gross and valliquido the net after discount.
        l.valiliquido = v.gross;
        l.valliquido = v.net;
        // On a credit note cost, profit and valVenda are stored negative, while gross and net stay
        // positive. With a net of 100 and a stored cost of -60, the calculation uses 60 and finds
        // a profit of 40; the line gets -60, -40 and -100. The document's own lucrobruto adds the
        // 40 unsigned.
        l.prccusto = creditNote ? -v.cost : v.cost;
        l.lucrobruto = creditNote ? -profit : profit;
        l.valVenda = creditNote ? -v.net : v.net;
    }
    // The taxable base covers all rows, code 0 included, so valisento is a part of valincid and
    // not an amount beside it.
    Money8 incid;
    for (const VatRow &r : std::as_const(t.vat))
        incid += r.valincid;
    t.valincid = incid.rounded(decimals);
    t.valisento = t.vat.value(0).valincid.rounded(decimals);
    t.valtot = (t.valmerc - t.valdesc + t.valiva - t.irsValor).rounded(2);
    return t;
}

// Rounds each sum to cents and derives discount, VAT and total from the rounded figures, so the
// printed amounts add up. A gross of 10.004 and a net of 9.006 become 10.00 and 9.01, and the
// discount 0.99; rounded alone, 0.998 would give 1.00 and miss by a cent. Closing totals already
// closed changes nothing, which lets save close recompute's result again.
DocumentTotals closedTotals(DocumentTotals t)
{
    const Rounding cents = Rounding::cents();
    t.valmerc = t.valmerc.rounded(cents);
    t.valincid = t.valincid.rounded(cents);
    t.valisento = t.valisento.rounded(cents);
    t.irsValor = t.irsValor.rounded(cents);
    // The lines' discounts are exactly their gross less their net: rounding the two sums apart
    // could leave a cent between "Bruto" - "Descontos" and "Líquido".
    t.valdesc = t.valmerc - t.valincid;
    t.valiva = Money8();
    // Each rate is rounded before the sum: 1.234 and 2.344 give 1.23 + 2.34 = 3.57, where the
    // unrounded sum would give 3.58. The rows' taxable amounts keep the line's decimals.
    for (VatRow &row : t.vat) {
        row.valtotiva = row.valtotiva.rounded(cents);
        t.valiva += row.valtotiva;
    }
    t.valtot = t.valmerc - t.valdesc + t.valiva - t.irsValor;
    return t;
}

// Returns nothing when the document does not exist; the callers here turn that into a refusal.
std::optional<SalesHeader> readHeader(const QSqlDatabase &db, const DocKey &key)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DATEMI, CLINRO, ISEIVA, STKDOCNRO, CNDPGT, CODDES, DESFIX, ACTCOB, UTILIZADOR, "
                                          "VALTOT FROM FACMOVIM WHERE ")
                               + kDocKeyWhere,
                           docKeyParams(key));
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    SalesHeader h;
    h.key = key;
    // The first six values are read by position, so they must follow the order of the SELECT; the
    // rest go by column name.
    h.datemi = q.value(0).toDate();
    h.clinro = q.value(1).toInt();
    h.iseiva = q.value(2).toString().trimmed();
    h.stkdocnro = q.value(3).toInt();
    h.cndpgt = q.value(4).toInt();
    h.coddes = q.value(5).toInt();
    h.desfix = c["DESFIX"].toDouble();
    h.actcob = c["ACTCOB"].toString().trimmed();
    h.utilizador = c["UTILIZADOR"].toString().trimmed();
    h.valtot = db::money4(c["VALTOT"]);
    return h;
}

// Returns the lines in DETAIL order without the cancelled ones; a NULL in CANC counts as not
// cancelled. Since the totals, save and remove all read through here, a cancelled line adds
// nothing and can be neither altered nor removed.
QList<SalesLine> readLines(const QSqlDatabase &db, const DocKey &key)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT ") + kLineBlockColumns
                               + QStringLiteral(", GUINRO, GUIDATA, TIPOREG, TIPOARTIGO, CODIVA, PRCIVA, VALILIQUIDO, VALLIQUIDO, "
                                                "PRCCUSTO, LUCROBRUTO, VAL_VENDA FROM FACMOVDET WHERE ")
                               + kDocKeyWhere + QStringLiteral(" AND COALESCE(CANC, 'N') <> 'S' ORDER BY DETAIL"),
                           docKeyParams(key));
    const db::Columns c(q);
    QList<SalesLine> out;
    while (q.next()) {
        SalesLine l;
        readLineBlock(c, l);
        l.guinro = c["GUINRO"].toInt();
        l.guidata = c["GUIDATA"].toDate();
        l.tiporeg = c["TIPOREG"].toString().trimmed();
        l.tipoartigo = c["TIPOARTIGO"].toString().trimmed();
        l.codiva = c["CODIVA"].toInt();
        l.prciva = c["PRCIVA"].toDouble();
        l.valiliquido = db::money8(c["VALILIQUIDO"]);
        l.valliquido = db::money8(c["VALLIQUIDO"]);
        l.prccusto = db::money8(c["PRCCUSTO"]);
        l.lucrobruto = db::money8(c["LUCROBRUTO"]);
        l.valVenda = db::money8(c["VAL_VENDA"]);
        out << l;
    }
    return out;
}

// Refuses a line by throwing and changes nothing in it. The caller must have set tiporeg already,
// because a text line ("O") has only its texts checked. For an exempt customer the VAT code and
// rate are not looked at: save sets both to 0 afterwards.
void SalesLines::checkLine(const QSqlDatabase &db, bool exempt, const SalesLine &line)
{
    refuseControlCharacters({&line.designacao, &line.unvend, &line.prcdescri});
    refuseTooLong({{&line.designacao, 60}, {&line.unvend, 3}});
    if (line.tiporeg == QLatin1String("O"))
        return;
    if (!valorInRange(line.quantid))
        throw SalesError(tr("Quantidade inválida ..."));
    // The product is checked as well as the price, since a quantity and a price that are each in
    // range can multiply to a value that is not.
    if (!valorInRange(line.quantid * line.precovenda.toDouble()) || !valorInRange(line.precovenda))
        throw SalesError(valorRangeMessage());
    if (!percentInRange(line.prcdesc) || (!exempt && !percentInRange(line.prciva)))
        throw SalesError(tr("Percentagem inválida ..."));
    // Code 0 needs no row in the IVA table; any other code must be there.
    if (!exempt && line.codiva != 0
        && !db::scalar(db, QStringLiteral("SELECT 1 FROM IVA WHERE CODIGO = :WCOD"), {{QStringLiteral(":WCOD"), line.codiva}}).isValid())
        throw SalesError(tr("Código de I.V.A. inexistente ..."));
}

SalesLines::SalesLines(const QSqlDatabase &db, const SalesSettings &settings, const QString &util)
    : db_(db), settings_(settings), util_(util)
{
}

db::Params totalsParams(const DocKey &key, const DocumentTotals &t)
{
    P p = docKeyParams(key);
    p.insert(p.end(), {{QStringLiteral(":VALMERC"), db::param(t.valmerc)},
                       {QStringLiteral(":VALDESC"), db::param(t.valdesc)},
                       {QStringLiteral(":VALINCID"), db::param(t.valincid)},
                       {QStringLiteral(":VALISENTO"), db::param(t.valisento)},
                       {QStringLiteral(":VALIVA"), db::param(t.valiva)},
                       {QStringLiteral(":VALTOT"), db::param(t.valtot)},
                       {QStringLiteral(":IRS_VALOR"), db::param(t.irsValor)}});
    return p;
}

// Gives the document a zero row for each VAT code and one for code 0, which the first statement
// leaves out. Rows already there are kept with their amounts, so calling it again does no harm.
void SalesLines::createVatRows(const QSqlDatabase &db, const DocKey &key)
{
    db::exec(db,
             QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) "
                            "SELECT :WTIPDOC, :WSERIE, :WDOCNRO, CODIGO, COALESCE(PRCIVA, 0), 0, 0 FROM IVA WHERE CODIGO <> 0 "
                            "ON CONFLICT (TIPDOC, SERIE, DOCNRO, CODIVA) DO NOTHING"),
             docKeyParams(key));
    db::exec(db,
             QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) "
                            "VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, 0, 0, 0, 0) ON CONFLICT (TIPDOC, SERIE, DOCNRO, CODIVA) DO NOTHING"),
             docKeyParams(key));
}

// Rebuilds every derived amount of the document from its stored lines, so the result does not
// depend on what was stored in the totals before. Quantity, price, discount, VAT rate and cost are
// taken from the lines as saved; current article prices and costs are not consulted. Throws when
// the document does not exist.
DocumentTotals SalesLines::recompute(const DocKey &key)
{
    db::JoinedTransaction tx(db_);
    const std::optional<SalesHeader> h = readHeader(db_, key);
    if (!h)
        throw SalesError(tr("Documento Inválido ..."));
    QList<SalesLine> lines = readLines(db_, key);
    // Lines saved before the article's kind was kept on the line take it from the article.
    for (SalesLine &l : lines)
        if (l.tiporeg != QLatin1String("O") && l.tipoartigo.isEmpty() && !l.artigo.isEmpty())
            l.tipoartigo = db::scalar(db_, QStringLiteral("SELECT TIPOARTIGO FROM ARTIGOSCLS WHERE CODIGO = :WART"),
                                      {{QStringLiteral(":WART"), l.artigo}})
                               .toString()
                               .trimmed();
    QMap<int, double> rates;
    {
        QSqlQuery q = db::exec(db_, QStringLiteral("SELECT CODIGO, PRCIVA FROM IVA WHERE CODIGO <> 0"));
        while (q.next())
            rates.insert(q.value(0).toInt(), q.value(1).toDouble());
    }
    // A row of a code no longer in the VAT table keeps its rate.
    {
        // These rates must be read before the document's VAT rows are deleted further down, or the
        // rate of a withdrawn code would be lost. A code still in the IVA table takes the table's
        // present rate.
        QSqlQuery q = db::exec(db_, QStringLiteral("SELECT CODIVA, TAXIVA FROM FACMOVIMIVADET WHERE ") + kDocKeyWhere, docKeyParams(key));
        while (q.next())
            if (!rates.contains(q.value(0).toInt()) && q.value(0).toInt() != 0)
                rates.insert(q.value(0).toInt(), q.value(1).toDouble());
    }
    // The totals shown while the document is entered are the ones its close stores: in cents,
    // the VAT rounded per rate.
    const DocumentTotals t = closedTotals(addLines(lines, rates, settings_.prcDecimais, settings_.irsPerc, key.tipdoc == TipNotaCredito));
    for (const SalesLine &l : std::as_const(lines)) {
        if (l.tiporeg == QLatin1String("O"))
            continue;
        P p = docKeyParams(key);
        p.insert(p.end(), {{QStringLiteral(":WDETAIL"), l.detail},
                           {QStringLiteral(":VALILIQUIDO"), db::param(l.valiliquido)},
                           {QStringLiteral(":VALLIQUIDO"), db::param(l.valliquido)},
                           {QStringLiteral(":PRCCUSTO"), db::param(l.prccusto)},
                           {QStringLiteral(":LUCROBRUTO"), db::param(l.lucrobruto)},
                           {QStringLiteral(":VAL_VENDA"), db::param(l.valVenda)},
                           {QStringLiteral(":TIPOARTIGO"), l.tipoartigo}});
        // Only rows whose values differ are written. The IS NULL tests are needed because in SQL a
        // comparison with NULL is never true, so a line not yet valued would otherwise be passed
        // over.
        db::exec(db_,
                 QStringLiteral("UPDATE FACMOVDET SET VALILIQUIDO = :VALILIQUIDO, VALLIQUIDO = :VALLIQUIDO, PRCCUSTO = :PRCCUSTO, "
                                "LUCROBRUTO = :LUCROBRUTO, VAL_VENDA = :VAL_VENDA, TIPOARTIGO = :TIPOARTIGO WHERE ")
                     + kDocKeyWhere + QStringLiteral(" AND DETAIL = :WDETAIL AND (VALILIQUIDO IS NULL OR VALILIQUIDO <> :VALILIQUIDO "
                                                  "OR VALLIQUIDO IS NULL OR VALLIQUIDO <> :VALLIQUIDO OR PRCCUSTO IS NULL OR "
                                                  "PRCCUSTO <> :PRCCUSTO OR LUCROBRUTO IS NULL OR LUCROBRUTO <> :LUCROBRUTO OR "
                                                  "VAL_VENDA IS NULL OR VAL_VENDA <> :VAL_VENDA OR TIPOARTIGO IS NULL)"),
                 p);
    }
    // The VAT rows are replaced as a whole, so none is left over from a previous state of the
    // document.
    db::exec(db_, QStringLiteral("DELETE FROM FACMOVIMIVADET WHERE ") + kDocKeyWhere, docKeyParams(key));
    for (auto it = t.vat.cbegin(); it != t.vat.cend(); ++it) {
        P p = docKeyParams(key);
        p.insert(p.end(), {{QStringLiteral(":CODIVA"), it.key()},
                           {QStringLiteral(":TAXIVA"), it->taxiva},
                           {QStringLiteral(":VALINCID"), db::param(it->valincid)},
                           {QStringLiteral(":VALTOTIVA"), db::param(it->valtotiva)}});
        db::exec(db_,
                 QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) "
                                "VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, :CODIVA, :TAXIVA, :VALINCID, :VALTOTIVA)"),
                 p);
    }
    P p = totalsParams(key, t);
    // Year and month follow the issue date; without a valid date the year comes from the settings
    // and the month is 0.
    p.insert(p.end(), {{QStringLiteral(":LUCROBRUTO"), db::param(t.lucrobruto)},
                       {QStringLiteral(":IRS_PERC"), t.irsPerc},
                       {QStringLiteral(":ANO"), h->datemi.isValid() ? QString::number(h->datemi.year()) : settings_.ano},
                       {QStringLiteral(":MES"), h->datemi.isValid() ? h->datemi.month() : 0}});
    db::exec(db_,
             QStringLiteral("UPDATE FACMOVIM SET VALMERC = :VALMERC, VALDESC = :VALDESC, VALINCID = :VALINCID, "
                            "VALISENTO = :VALISENTO, VALIVA = :VALIVA, VALTOT = :VALTOT, LUCROBRUTO = :LUCROBRUTO, "
                            "IRS_PERC = :IRS_PERC, IRS_VALOR = :IRS_VALOR, ANO = :ANO, MES = :MES, TIPFAC = 'N', "
                            "ACTCOB = COALESCE(ACTCOB, 'N') WHERE ")
                 + kDocKeyWhere,
             p);
    tx.commit();
    return t;
}

// Stores a new line (detail 0 or less) or replaces an existing one, and returns it as read back
// after the recalculation. The order matters: checks first, then the stock, because the row keeps
// the movement's numbers, then the row itself, then the totals, which read the row's cost. A throw
// at any step leaves before the commit.
SalesLine SalesLines::save(const DocKey &key, SalesLine line)
{
    db::Transaction tx(db_);
    const std::optional<SalesHeader> h = readHeader(db_, key);
    if (!h)
        throw SalesError(tr("Documento Inválido ..."));
    std::optional<SalesLine> original;
    if (line.detail > 0) {
        for (const SalesLine &l : readLines(db_, key))
            if (l.detail == line.detail)
                original = l;
        if (!original)
            throw SalesError(tr("A linha %1 do documento já não existe ...").arg(line.detail));
    } else {
        // Cancelled lines count here too, so the number of one is not given out again. With
        // details 1, 2 and 5 the new line is 6; gaps are not filled.
        line.detail = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM FACMOVDET WHERE ") + kDocKeyWhere,
                                 docKeyParams(key))
                          .toInt();
    }
    line.artigo = line.artigo.trimmed();
    // The kind of line depends only on whether there is an article; what the caller put in tiporeg
    // is overwritten.
    line.tiporeg = line.artigo.isEmpty() ? QStringLiteral("O") : QStringLiteral("A");
    line.unvend = line.unvend.toUpper();
    if (line.prcdesc == 0)
        line.prcdescri.clear();
    checkLine(db_, h->iseiva == QLatin1String("S"), line);
    Money8 unitCost;
    if (line.tiporeg == QLatin1String("A")) {
        // The cost comes from the article as it is now, so altering an old line also values it
        // again at today's cost.
        QSqlQuery a = db::exec(db_, QStringLiteral("SELECT TIPOARTIGO, CUSTOPADRAO, PMCUSTO, PULENTRA FROM ARTIGOSCLS WHERE CODIGO = :WART"),
                               {{QStringLiteral(":WART"), line.artigo}});
        if (!a.next())
            throw SalesError(tr("Artigo inexistente : %1").arg(line.artigo));
        line.tipoartigo = a.value(0).toString().trimmed();
        unitCost = unitCostOf(settings_.tipoCusto, line.tipoartigo, db::money8(a.value(1)), db::money8(a.value(2)), db::money8(a.value(3)));
    } else {
        line.tipoartigo.clear();
        line.quantid = line.prcdesc = 0;
        line.precovenda = Money8();
    }
    // With code 0 the net of every line goes to the exempt row of the totals.
    if (h->iseiva == QLatin1String("S")) {
        line.codiva = 0;
        line.prciva = 0;
    }
    // The cost as the totals read it back: quantity x unit cost, signed as the line is stored.
    const Money8 cost = productOf(line.quantid, unitCost, Rounding::unrounded());
    // This sign must match the one addLines removes: 3 units at 2.50 are stored as 7.50, or as
    // -7.50 on a credit note.
    line.prccusto = key.tipdoc == TipNotaCredito ? -cost : cost;

    // Stock moves only in a warehouse granted to the user, existing and not blocked.
    if (settings_.postsStock(key.tipdoc) && line.tiporeg == QLatin1String("A")
        && StockEngine(db_, settings_.calculoPmc, settings_.stkProdutos).articleMoves(line.tipoartigo)) {
        const WarehouseCheck c = UserWarehouses(db_, util_).check(line.armazem);
        if (c != WarehouseCheck::Ok)
            throw SalesError(UserWarehouses::refusal(c, line.armazem));
    }
    // Both numbers stay 0 unless a movement is posted below, so a line that moves no stock points
    // to none.
    line.stkdocnro = 0;
    line.stkdetail = 0;
    try {
        StockEngine stock(db_, settings_.calculoPmc, settings_.stkProdutos);
        // The old movement is taken out whatever the line has become, since the new version may
        // have no article or one that moves no stock.
        if (original && original->stkdocnro > 0 && original->stkdetail > 0)
            stock.remove(original->stkdocnro, original->stkdetail, true);
        if (settings_.postsStock(key.tipdoc) && line.tiporeg == QLatin1String("A") && stock.articleMoves(line.tipoartigo)) {
            int stkdoc = h->stkdocnro;
            // The first line that moves stock opens the stock document and records its number in
            // the header; the lines saved after it find the number there and share it.
            if (stkdoc <= 0) {
                stkdoc = stock.allocateDocument(settings_.ano);
                P p = docKeyParams(key);
                p.push_back({QStringLiteral(":WSTK"), stkdoc});
                db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET STKDOCNRO = :WSTK WHERE ") + kDocKeyWhere, p);
            }
            StockMovement m;
            m.docnro = stkdoc;
            // An altered line keeps its movement number when it stays in the same stock document;
            // otherwise it takes the next free one.
            m.detail = original && original->stkdocnro == stkdoc && original->stkdetail > 0 ? original->stkdetail : stock.nextDetail(stkdoc);
            m.date = h->datemi;
            m.artigo = line.artigo;
            m.armazem = line.armazem;
            m.trscod = settings_.trsOf(key.tipdoc);
            m.quantidade = line.quantid;
            m.docAuxTipdoc = key.tipdoc;
            m.docAuxDocnro = key.docnro;
            m.docAuxData = h->datemi;
            m.clinro = h->clinro;
            m.util = util_;
            // When post returns false the line is still saved, with no movement attached.
            if (stock.post(m)) {
                line.stkdocnro = m.docnro;
                line.stkdetail = m.detail;
                // An altered line's movement comes back in place: the year is valued again.
                if (original)
                    stock.revalueYear(m.artigo, m.date.year());
            }
        }
    } catch (const SalesError &e) {
        // Puts the general stock failure message above the particular reason. The warehouse
        // refusal is thrown before this block and so reaches the user without that heading.
        throw SalesError(StockEngine::failureMessage() + QLatin1Char('\n') + e.message);
    }

    P p = docKeyParams(key);
    // DETAIL must remain the first entry added after the three key parameters: the DELETE below
    // picks its parameters by position, p[0] to p[3].
    p.insert(p.end(), {{QStringLiteral(":DETAIL"), line.detail},
                       {QStringLiteral(":GUINRO"), line.guinro},
                       {QStringLiteral(":GUIDATA"), line.guinro != 0 && line.guidata.isValid() ? QVariant(line.guidata) : QVariant()},
                       {QStringLiteral(":TIPOREG"), line.tiporeg},
                       {QStringLiteral(":ARTIGO"), line.artigo},
                       {QStringLiteral(":TIPOARTIGO"), line.tipoartigo},
                       {QStringLiteral(":DESIGNACAO"), line.designacao},
                       {QStringLiteral(":ARMAZEM"), line.armazem},
                       {QStringLiteral(":PRECOVENDA"), db::param(line.precovenda)},
                       {QStringLiteral(":QUANTID"), line.quantid},
                       {QStringLiteral(":UNVEND"), line.unvend},
                       {QStringLiteral(":CODDES"), line.coddes},
                       {QStringLiteral(":PRCDESC"), line.prcdesc},
                       {QStringLiteral(":PRCDESCRI"), line.prcdescri.left(15)},
                       {QStringLiteral(":CODIVA"), line.codiva},
                       {QStringLiteral(":PRCIVA"), line.prciva},
                       {QStringLiteral(":PRCCUSTO"), db::param(line.prccusto)},
                       {QStringLiteral(":STKDOCNRO"), line.stkdocnro},
                       {QStringLiteral(":STKDETAIL"), line.stkdetail}});
    // An altered line is deleted and inserted again under the same number, so a column missing
    // from the INSERT list would lose its old value.
    if (original)
        db::exec(db_, QStringLiteral("DELETE FROM FACMOVDET WHERE ") + kDocKeyWhere + QStringLiteral(" AND DETAIL = :DETAIL"),
                 {p[0], p[1], p[2], p[3]});
    db::exec(db_,
             QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, GUINRO, GUIDATA, TIPOREG, ARTIGO, TIPOARTIGO, "
                            "DESIGNACAO, ARMAZEM, PRECOVENDA, QUANTID, UNVEND, CODDES, PRCDESC, PRCDESCRI, CODIVA, PRCIVA, "
                            "VALLIQUIDO, VALILIQUIDO, STKDOCNRO, STKDETAIL, CANC, PRCCUSTO, LUCROBRUTO, VAL_VENDA) VALUES "
                            "(:WTIPDOC, :WSERIE, :WDOCNRO, :DETAIL, :GUINRO, :GUIDATA, :TIPOREG, :ARTIGO, :TIPOARTIGO, "
                            ":DESIGNACAO, :ARMAZEM, :PRECOVENDA, :QUANTID, :UNVEND, :CODDES, :PRCDESC, :PRCDESCRI, :CODIVA, "
                            ":PRCIVA, 0, 0, :STKDOCNRO, :STKDETAIL, 'N', :PRCCUSTO, 0, 0)"),
             p);
    // The document's total stays an amount the system takes: the line that would pass it is
    // refused like a line of too large a value.
    if (!valorInRange(closedTotals(recompute(key)).valtot.toDouble()))
        throw SalesError(valorRangeMessage());
    // Read back so that the caller gets the values recompute has just stored; the INSERT wrote
    // net, gross and profit as 0.
    for (const SalesLine &l : readLines(db_, key))
        if (l.detail == line.detail)
            line = l;
    tx.commit();
    return line;
}

// Deletes the line with its stock movement and recalculates the document. Returns false, with
// nothing changed, when the line is not there or is cancelled. The other lines keep their numbers.
bool SalesLines::remove(const DocKey &key, int detail, SalesLine *removed)
{
    db::Transaction tx(db_);
    std::optional<SalesLine> line;
    for (const SalesLine &l : readLines(db_, key))
        if (l.detail == detail)
            line = l;
    if (!line)
        return false;
    // Lines without a movement hold 0 in these fields and skip the stock step.
    if (line->stkdocnro > 0 && line->stkdetail > 0) {
        try {
            StockEngine(db_, settings_.calculoPmc, settings_.stkProdutos).remove(line->stkdocnro, line->stkdetail, true);
        } catch (const SalesError &e) {
            throw SalesError(StockEngine::failureMessage() + QLatin1Char('\n') + e.message);
        }
    }
    P p = docKeyParams(key);
    p.push_back({QStringLiteral(":WDETAIL"), detail});
    db::exec(db_, QStringLiteral("DELETE FROM FACMOVDET WHERE ") + kDocKeyWhere + QStringLiteral(" AND DETAIL = :WDETAIL"), p);
    recompute(key);
    tx.commit();
    // Filled in only after the commit, so the caller does not receive a line whose removal failed.
    if (removed)
        *removed = *line;
    return true;
}

} // namespace rz::commercial::sales
