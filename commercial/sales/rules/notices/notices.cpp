/*
 * Keeps debit notices (type "4") and credit notices (type "5") as headers in FACMOVIM, with lines
 * in FACMOVDET and VAT per code in FACMOVIMIVADET. open takes a number and writes an empty header,
 * the setters and addLine fill it, and close recomputes the totals and posts the notice to the
 * customer's account in CLICOBMAS. Two header columns carry the state between calls: UTILIZADOR is
 * filled by the first close, and ACTCOB becomes 'S' once the notice is in the account. Writes run
 * in a db::Transaction, and leaving before commit undoes them.
 */
#include "commercial/sales/rules/entry/doc_key.h"
#include "notices.h"

#include <QDateTime>
#include <QMap>
#include <QSqlQuery>
#include <algorithm>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/customer_block.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/stored_text.h"
#include "commercial/sales/rules/entry/yearly_numbers.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/registers/registers.h"

namespace rz::commercial::sales {

using treasury::accounts::CurrentAccountRegister;
using treasury::accounts::Side;

namespace {

DocKey docKey(const NoticeKey &k) { return DocKey{k.tipdoc, k.serie, k.docnro}; }

// The customer-account document a notice is posted as.
treasury::accounts::DocumentKey accountKey(int customer, int type, const NoticeKey &k)
{
    // The account knows the notice by the document type set in the parameters, not by its own "4"
    // or "5", so the type is passed separately from the key.
    return {Side::Customer, customer, type, k.docnro, k.serie, QDate()};
}

} // namespace

// The year is fixed here from the working date. Parameters, numbering, the accepted issue dates
// and the list all use it, so a change of working year needs a new object.
Notices::Notices(const QSqlDatabase &club, const QDate &workingDate, const QString &util)
    : db_(club), working_(workingDate), util_(util), year_(workingDate.year())
{
}

// Gathers the year's settings from two tables. found tells whether the PARGER row exists and says
// nothing about GTSPARGER; without a row there, the two account types keep the struct's initial
// values.
NoticeParameters Notices::parameters() const
{
    NoticeParameters p;
    const QString ano = QString::number(year_);
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT TESOURARIA, DIASCOB, TIPOAVISLANC, PRC_DECIMAIS, FCOBSERVFIM1, FCOBSERVFIM2, AVVIA1, AVVIA2, "
                                          "AVVIA3, AVVIA4, AVVIA5, AVVIA6, AVVIA7, AVVIA8 FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (q.next()) {
        p.found = true;
        p.tesouraria = text(q.value(0));
        p.diascob = q.value(1).toInt();
        p.tipoavislanc = text(q.value(2));
        // A null number of decimals means 2, while a stored value is held between 0 and 6, so 9
        // becomes 6 and a stored 0 stays 0.
        p.prcDecimais = q.value(3).isNull() ? 2 : std::clamp(q.value(3).toInt(), 0, 6);
        p.closing1 = q.value(4).toString();
        p.closing2 = q.value(5).toString();
        // Result columns 6 to 13 are AVVIA1 to AVVIA8, appended in that order. Adding a column to
        // the SELECT ahead of them shifts these indexes.
        for (int i = 6; i < 14; ++i)
            p.copies << q.value(i).toString();
    }
    QSqlQuery g = db::exec(db_, QStringLiteral("SELECT DESCAVDEBITO, DESCAVCREDITO FROM GTSPARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (g.next()) {
        p.accountTypeDebit = g.value(0).toInt();
        p.accountTypeCredit = g.value(1).toInt();
    }
    return p;
}

// nullopt means there is no such user. A user whose SERIEFAC is null comes back as series 0, so
// the two cases can be told apart.
std::optional<int> Notices::userSeries(const QSqlDatabase &general, const QString &util)
{
    QSqlQuery q = db::exec(general, QStringLiteral("SELECT SERIEFAC FROM UTILIZADORES WHERE NRO = :WNRO"), {{QStringLiteral(":WNRO"), util}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toInt();
}

// Anything but "5" reads as a debit notice. open calls this before it has checked the type, and a
// wrong type leaves with its own message without using this text.
QString Notices::typeText(const QString &tipdoc)
{
    return tipdoc == QLatin1String("5") ? QStringLiteral("N/CREDITO") : QStringLiteral("N/DEBITO");
}

// Reads a number to show and reserves nothing. Another workstation can take it at once, which is
// why open reads the proposal again in its own transaction.
int Notices::propose(const QString &tipdoc, int serie) const
{
    return YearlyNumbers(db_, NumberedFile::Documents, tipdoc, serie, year_).propose().docnro;
}

void Notices::createVatRows(const NoticeKey &key)
{
    // A notice is a sales document of its own types: the same VAT rows.
    SalesLines::createVatRows(db_, DocKey{key.tipdoc, key.serie, key.docnro});
}

// Reserves a number by inserting the header. Refusals come back as a status and message in the
// result; database errors other than a duplicate key are thrown. The caller must pass the proposal
// it showed, because comparing it with the typed number decides whether open may move on to
// another number.
NoticeOpenResult Notices::open(const QString &tipdoc, int serie, int typed, int proposal, const QDate &typedIssue)
{
    // A date outside the numbering year, an invalid one included, is replaced by the working date.
    // The header's ANO therefore equals the numbering year on either path.
    const QDate issue = typedIssue.year() == year_ ? typedIssue : working_;
    NoticeOpenResult r;
    const QString type = typeText(tipdoc);
    if (tipdoc != QLatin1String("4") && tipdoc != QLatin1String("5")) {
        r.status = NoticeOpenResult::Status::Invalid;
        r.message = SalesNumbering::invalidTypeMessage();
        return r;
    }
    if (!seriesInRange(serie)) {
        r.status = NoticeOpenResult::Status::Invalid;
        r.message = noSeriesMessage();
        return r;
    }
    if (typed <= 0) {
        r.status = NoticeOpenResult::Status::Invalid;
        r.message = tr("Nº de %1 inválido !!!").arg(type);
        return r;
    }
    const YearlyNumbers numbers(db_, NumberedFile::Documents, tipdoc, serie, year_);
    // Leaving the shown number untouched means "give me the next one". With 202500007 proposed and
    // typed, a number taken meanwhile leads to 202500008; had the user typed 202500003 and found
    // it taken, open would answer Taken instead of choosing another.
    const bool followsProposal = typed == proposal;
    // Another round happens just for a number that follows the proposal. A number typed by hand
    // returns in the first round, either opened or refused. The limit keeps a busy series from
    // holding the caller in the loop.
    for (int attempt = 0; attempt < 20; ++attempt) {
        try {
            db::Transaction tx(db_);
            // The turn is taken inside the transaction and before the proposal is read, so that
            // reading, state check and insert all belong to the same turn.
            numbers.takeTurn();
            // The proposal follows the series as it is now (a number another workstation took or
            // gave back meanwhile); a number typed differently is taken as typed when free.
            const YearlyNumbers::Next next = numbers.propose();
            const int docnro = followsProposal ? next.docnro : typed;
            // Checked again here because the number may come from the fresh proposal and not from
            // what was typed.
            if (!numberFits(docnro)) {
                r.status = NoticeOpenResult::Status::Invalid;
                r.message = tr("Nº de %1 inválido !!!").arg(type);
                return r;
            }
            const YearlyNumbers::State held = numbers.state(docnro);
            if (held != YearlyNumbers::State::Free) {
                // Written by another workstation since the proposal was read: take the next one.
                if (followsProposal)
                    continue;
                // The result carries the current proposal along with the refusal, so the screen
                // can offer a free number. The message tells a cancelled document and a foreign
                // one apart from an ordinary one, since all of them hold numbers in the same file.
                r.status = NoticeOpenResult::Status::Taken;
                r.proposal = next.docnro;
                const QString prefix = type + QStringLiteral(" nº ") + QString::number(docnro);
                if (held == YearlyNumbers::State::Cancelled)
                    r.message = prefix + tr(" Já existe - CANCELADO!!!");
                else if (held == YearlyNumbers::State::Foreign)
                    r.message = prefix + tr(" Já existe - DOCUMENTO AO ESTRANGEIRO!!!");
                else
                    r.message = prefix + tr(" Já existe !!!");
                return r;
            }
            const NoticeKey key{tipdoc, serie, docnro};
            const int seq = numbers.sequenceFor(docnro);
            db::Params p = docKeyParams(key);
            p.emplace_back(QStringLiteral(":WDATEMI"), issue);
            p.emplace_back(QStringLiteral(":WHORA"), QDateTime::currentDateTime());
            p.emplace_back(QStringLiteral(":WSEQ"), seq);
            // ANO and MES repeat the issue date. list filters by ANO, so every change of DATEMI
            // has to carry both along, as setIssueDate does.
            p.emplace_back(QStringLiteral(":WANO"), QString::number(issue.year()));
            p.emplace_back(QStringLiteral(":WMES"), issue.month());
            // The header starts with zero totals, no customer and ACTCOB 'N'. UTILIZADOR is left
            // out of the insert on purpose of the later steps: remove reads an empty one as a
            // notice that was never closed.
            db::exec(db_,
                     QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, HORASAIDA, SEQ_SERIE, LOCALCARGA, TIPO_FACTURA, "
                                    "VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, ANO, MES, ACTCOB, TIPFAC, CANC, PRINTE, ISEIVA) "
                                    "VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, :WDATEMI, :WHORA, :WSEQ, 1, 'N', 0, 0, 0, 0, 0, 0, :WANO, :WMES, "
                                    "'N', 'N', 'N', 'N', 'N')"),
                     p);
            // The VAT rows belong to the same transaction as the header, so a failure here also
            // undoes the header and its number.
            createVatRows(key);
            tx.commit();
            r.key = key;
            r.seq = seq;
            return r;
        } catch (const db::DbError &e) {
            // Another workstation wrote the same number between the proposal and the insert.
            if (e.kind != db::DbError::UniqueViolation)
                throw;
            // The exception has already left the block of the transaction, so the proposal read
            // here sees the series without this attempt. A number that followed the proposal falls
            // through to the next round.
            if (!followsProposal) {
                r.status = NoticeOpenResult::Status::Taken;
                r.message = type + QStringLiteral(" nº ") + QString::number(typed) + tr(" Já existe !!!");
                r.proposal = propose(tipdoc, serie);
                return r;
            }
        }
    }
    // Reached when twenty rounds in a row found their number taken. It is raised as the same kind
    // of error as a duplicate key.
    throw db::DbError(db::DbError::UniqueViolation, tr("Não foi possível reservar um número livre."));
}

// nullopt means no such notice. The totals are those last written by recalculate, so code that
// changes lines must recalculate before it reads the header, as close does.
std::optional<NoticeHeader> Notices::header(const NoticeKey &key) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT DATEMI, ") + kCustomerColumns
                               + QStringLiteral(", ISEIVA, CNDPGT, TIPO_FACTURA, CODPRC, METEXPEDICAO, VALMERC, VALDESC, VALINCID, VALISENTO, "
                                                "VALIVA, VALTOT, ACTCOB, CANC, TIPFAC, ANO FROM FACMOVIM WHERE ")
                               + kDocKeyWhere,
                           docKeyParams(key));
    const db::Columns col(q);
    if (!q.next())
        return std::nullopt;
    NoticeHeader h;
    h.key = key;
    h.datemi = q.value(0).toDate();
    NoticeCustomer &c = h.customer;
    readCustomerColumns(col, c);
    c.iseiva = text(col["ISEIVA"]);
    c.cndpgt = col["CNDPGT"].toInt();
    c.tipoFactura = text(col["TIPO_FACTURA"]);
    c.codprc = text(col["CODPRC"]);
    c.metexpedicao = col["METEXPEDICAO"].toString();
    h.valmerc = db::money4(col["VALMERC"]);
    h.valdesc = db::money4(col["VALDESC"]);
    h.valincid = db::money4(col["VALINCID"]);
    h.valisento = db::money4(col["VALISENTO"]);
    h.valiva = db::money8(col["VALIVA"]);
    h.valtot = db::money4(col["VALTOT"]);
    h.actcob = text(col["ACTCOB"]);
    h.canc = text(col["CANC"]);
    h.tipfac = text(col["TIPFAC"]);
    h.ano = text(col["ANO"]);
    return h;
}

// Lines marked cancelled are left out, and a null CANC counts as not cancelled. recalculate
// applies the same condition, so the lines shown are the ones that count.
QList<NoticeLine> Notices::lines(const NoticeKey &key) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT DETAIL, TIPOREG, ARTIGO, DESIGNACAO, UNVEND, PRECOVENDA, CODIVA, PRCIVA FROM FACMOVDET WHERE ") +
                               kDocKeyWhere + QStringLiteral(" AND COALESCE(CANC, 'N') <> 'S' ORDER BY DETAIL"),
                           docKeyParams(key));
    QList<NoticeLine> out;
    const db::Columns c(q);
    while (q.next()) {
        NoticeLine l;
        l.detail = q.value(0).toInt();
        l.tiporeg = text(q.value(1));
        l.artigo = q.value(2).toString();
        l.designacao = q.value(3).toString();
        l.unvend = q.value(4).toString();
        l.valor = db::money8(q.value(5));
        l.codiva = c["CODIVA"].toInt();
        l.prciva = c["PRCIVA"].toDouble();
        out << l;
    }
    return out;
}

// Returns the reason to refuse the date, or an empty text when it is accepted. Validity is tested
// first because the later tests need a real date. The year must be the numbering year, since the
// notice's number starts with it.
QString Notices::issueDateRefusal(const QDate &issue) const
{
    if (!issue.isValid())
        return tr("Data Inválida ...");
    if (!dateInRange(issue))
        return dateRangeMessage();
    if (issue.year() != year_)
        return SalesNumbering(db_, QString::number(year_)).yearMessage();
    return {};
}

// Writes just the header. The row of a notice already in the customer's account gets the new date
// and due date when close runs again.
void Notices::setIssueDate(const NoticeKey &key, const QDate &issue)
{
    if (const QString refusal = issueDateRefusal(issue); !refusal.isEmpty())
        throw SalesError(refusal);
    db::Params p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WDATEMI"), issue);
    p.emplace_back(QStringLiteral(":WANO"), QString::number(issue.year()));
    p.emplace_back(QStringLiteral(":WMES"), issue.month());
    db::Transaction tx(db_);
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET DATEMI = :WDATEMI, ANO = :WANO, MES = :WMES WHERE ") + kDocKeyWhere, p);
    tx.commit();
}

// Validates the whole block before the transaction starts, so a refusal touches nothing. The
// totals and the account row are not changed here.
void Notices::setCustomer(const NoticeKey &key, const NoticeCustomer &c)
{
    refuseControlCharacters({&c.clinom, &c.morada1, &c.morada2, &c.codpostal, &c.sigla, &c.nif, &c.iseiva, &c.tipoFactura, &c.codprc,
                             &c.metexpedicao});
    refuseTooLong({{&c.clinom, 60}, {&c.morada1, 30}, {&c.morada2, 30}, {&c.codpostal, 8}, {&c.nif, 12}, {&c.metexpedicao, 20}});
    // Customer 0 is accepted and means none chosen yet. Such a notice can be filled and even
    // closed, but post refuses to put it in an account.
    if (c.clinro != 0 && !customerExists(db_, c.clinro))
        throw SalesError(unknownCustomerMessage());
    db::Params p = docKeyParams(key);
    addCustomerParams(p, c);
    // The two flags are stored as "S" or "N" whatever arrives, so an empty value becomes "N".
    // CODPRC is cut to its single character here because the length check above does not cover it.
    p.emplace_back(QStringLiteral(":WISEIVA"), c.iseiva == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    p.emplace_back(QStringLiteral(":WCNDPGT"), c.cndpgt);
    p.emplace_back(QStringLiteral(":WTIPOFACT"), c.tipoFactura == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N"));
    p.emplace_back(QStringLiteral(":WCODPRC"), c.codprc.left(1));
    p.emplace_back(QStringLiteral(":WMETEXP"), c.metexpedicao.left(20));
    db::Transaction tx(db_);
    db::exec(db_,
             QStringLiteral("UPDATE FACMOVIM SET ") + kCustomerAssignments
                 + QStringLiteral(", ISEIVA = :WISEIVA, CNDPGT = :WCNDPGT, TIPO_FACTURA = :WTIPOFACT, CODPRC = :WCODPRC, "
                                  "METEXPEDICAO = :WMETEXP WHERE ")
                 + kDocKeyWhere,
             p);
    tx.commit();
}

// Builds a customer block from the customer's own data and writes nothing; setCustomer stores it.
// The exemption flag is brought to "S" or "N" here too, so a blank in the customer file reads as
// not exempt.
std::optional<NoticeCustomer> Notices::customer(int codigo) const
{
    const std::optional<HeaderFields> f = customerDefaults(db_, codigo);
    if (!f)
        return std::nullopt;
    NoticeCustomer c;
    copyCustomerBlock(c, *f);
    c.iseiva = f->iseiva == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    c.codprc = f->codprc;
    return c;
}

// A code whose rate is null gives 0, while nullopt means the code is not in the table. checkLine
// relies on that difference to refuse unknown codes and still accept zero rates.
std::optional<double> Notices::vatRate(int codiva) const
{
    const QVariant v = db::scalar(db_, QStringLiteral("SELECT COALESCE(PRCIVA, 0) FROM IVA WHERE CODIGO = :WCODIGO"),
                                  {{QStringLiteral(":WCODIGO"), codiva}});
    if (!v.isValid())
        return std::nullopt;
    return v.toDouble();
}

// Reads the parameters from the database at each call, which matters if it is used in a loop. With
// two decimals, 12.341 becomes 12.34.
Money8 Notices::roundPrice(Money8 v) const
{
    return v.rounded(Rounding::toDecimals(parameters().prcDecimais));
}

std::optional<NoticeArticle> Notices::article(const QString &codigo, const QString &codprc, bool exempt) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT DESIGNACAO, UNVENDA, PRECO1, PRECO2, PRECO3, PRECO4, CODIVA FROM ARTIGOSCLS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    NoticeArticle a;
    a.designacao = q.value(0).toString();
    a.unvend = q.value(1).toString();
    const int column = codprc.toInt();
    // PRECO1 to PRECO4 are result columns 2 to 5, so price code "3" reads column 1 + 3 = 4,
    // PRECO3. A code outside 1 to 4, or one that is not a number, falls back to column 2, PRECO1.
    a.valor = db::money8(q.value(column >= 1 && column <= 4 ? 1 + column : 2));
    // For an exempt customer the code and rate are left as the struct starts them. Otherwise a
    // code missing from the VAT table gives rate 0 here, and checkLine refuses the line later if
    // that code is still on it.
    if (!exempt) {
        a.codiva = c["CODIVA"].toInt();
        a.prciva = vatRate(a.codiva).value_or(0);
    }
    return a;
}

// Rebuilds the VAT rows and header totals from the stored lines. Line changes call it with both
// flags false, and close with both true. It opens no transaction of its own, so it must run inside
// the caller's, after the lines have been written.
void Notices::recalculate(const NoticeKey &key, bool rebuildVatRows, bool finalRounding)
{
    const db::Params p = docKeyParams(key);
    if (rebuildVatRows) {
        db::exec(db_, QStringLiteral("DELETE FROM FACMOVIMIVADET WHERE ") + kDocKeyWhere, p);
        createVatRows(key);
    } else {
        // The rows are kept but emptied first. A code whose last line was deleted gets no update
        // in the loop below, and would otherwise keep its old amounts.
        db::exec(db_, QStringLiteral("UPDATE FACMOVIMIVADET SET VALINCID = 0, VALTOTIVA = 0 WHERE ") + kDocKeyWhere, p);
    }
    // Value lines; at closing only those whose article is still in the article file.
    QString sql = QStringLiteral("SELECT L.CODIVA, COALESCE(L.PRCIVA, 0), COALESCE(L.PRECOVENDA, 0) FROM FACMOVDET L WHERE L.TIPDOC = :WTIPDOC "
                                 "AND L.SERIE = :WSERIE AND L.DOCNRO = :WDOCNRO AND COALESCE(L.TIPOREG, 'A') <> 'O' "
                                 "AND COALESCE(L.CANC, 'N') <> 'S'");
    if (rebuildVatRows)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ARTIGOSCLS A WHERE A.CODIGO = L.ARTIGO)");
    QSqlQuery q = db::exec(db_, sql + QStringLiteral(" ORDER BY L.DETAIL"), p);
    struct Acc {
        double rate = 0;
        Money8 base, vat;
    };
    // Lines are grouped by VAT code, and the map's order makes the rows be written by ascending
    // code.
    QMap<int, Acc> byCode;
    Money8 merc;
    while (q.next()) {
        const int code = q.value(0).toInt();
        const double rate = q.value(1).toDouble();
        const Money8 valor = db::money8(q.value(2));
        // The tax keeps its full precision until the group is summed: 10.03 at 23% gives 2.3069. A
        // zero rate skips the calculation.
        const Money8 lineVat = rate > 0 ? percentOf(valor, rate, Rounding::unrounded()) : Money8();   // not rounded per line
        merc += valor;
        Acc &a = byCode[code];
        // The group's rate comes from its first line with an amount, as it is replaced while base
        // and tax are both still zero. It serves the VAT row only; each line's tax was worked out
        // with its own rate.
        if (a.base.isZero() && a.vat.isZero())
            a.rate = rate;
        a.base += valor;
        a.vat += lineVat;
    }
    // The notice's VAT is the sum of its rows; at closing each row's is in cents first, so that
    // the VAT analysis adds up to the notice's VAT.
    Money8 rowsVat;
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it) {
        // Continuing the example, 2.3069 becomes 2.31 at closing and stays 2.3069 while lines are
        // being entered.
        const Money8 rowVat = finalRounding ? it->vat.rounded(Rounding::cents()) : it->vat;
        rowsVat += rowVat;
        db::Params v = p;
        v.emplace_back(QStringLiteral(":WCODIVA"), it.key());
        v.emplace_back(QStringLiteral(":WTAXA"), it->rate);
        v.emplace_back(QStringLiteral(":WBASE"), db::param(it->base));   // at the values' decimals, as a sales document's
        v.emplace_back(QStringLiteral(":WIVA"), db::param(rowVat));
        QSqlQuery u = db::exec(db_,
                               QStringLiteral("UPDATE FACMOVIMIVADET SET VALINCID = :WBASE, VALTOTIVA = :WIVA WHERE ") + kDocKeyWhere +
                                   QStringLiteral(" AND CODIVA = :WCODIVA"),
                               v);
        // No row was updated, so the notice has none for this code yet and one is inserted. The
        // rate is written only in this case; the UPDATE leaves the TAXIVA of an existing row
        // alone.
        if (u.numRowsAffected() == 0)
            db::exec(db_,
                     QStringLiteral("INSERT INTO FACMOVIMIVADET (TIPDOC, SERIE, DOCNRO, CODIVA, TAXIVA, VALINCID, VALTOTIVA) "
                                    "VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, :WCODIVA, :WTAXA, :WBASE, :WIVA)"),
                     v);
    }
    // The base is the values' sum in cents, as the gross is: a notice has no discounts, and rows
    // rounded one by one would leave the base a cent away from its lines.
    const Money8 valmerc = merc.rounded(Rounding::cents());
    // Lines under code 0 make up the exempt amount. Without any, value(0) returns an empty group
    // and the amount is zero.
    const Money8 isento = byCode.value(0).base.rounded(Rounding::cents());
    db::Params h = p;
    h.emplace_back(QStringLiteral(":WMERC"), db::param(valmerc));
    // The same sum goes to VALMERC and VALINCID, the exempt part included. post reads one for a
    // first posting and the other for a correction, and gets the same base both times.
    h.emplace_back(QStringLiteral(":WINCID"), db::param(valmerc));
    h.emplace_back(QStringLiteral(":WISENTO"), db::param(isento));
    h.emplace_back(QStringLiteral(":WIVA"), db::param(rowsVat));
    // The total is rounded once more because the tax may still carry decimals: 10.03 + 2.3069 =
    // 12.3369 is stored as 12.34, the same as 10.03 + 2.31 at closing.
    h.emplace_back(QStringLiteral(":WTOT"), db::param((valmerc + rowsVat).rounded(Rounding::cents())));
    db::exec(db_,
             QStringLiteral("UPDATE FACMOVIM SET VALMERC = :WMERC, VALDESC = 0, VALINCID = :WINCID, VALISENTO = :WISENTO, VALIVA = :WIVA, "
                            "VALTOT = :WTOT WHERE ") +
                 kDocKeyWhere,
             h);
}

// Throws at the first value that does not fit and changes nothing. addLine calls it before opening
// its transaction.
void Notices::checkLine(const NoticeLine &line) const
{
    refuseControlCharacters({&line.artigo, &line.designacao, &line.unvend});
    // What the line's columns hold, as typed: nothing is cut without a word.
    refuseTooLong({{&line.artigo, 16}, {&line.designacao, 60}, {&line.unvend, 3}});
    // A text line, marked "O" or without an article, has no amounts to check, because addLine
    // stores zeros for them.
    if (line.tiporeg == QLatin1String("O") || line.artigo.trimmed().isEmpty())
        return;
    // A notice's value is typed without sign: a credit notice is a credit by its type.
    if (!valorInRange(line.valor))
        throw SalesError(valorRangeMessage());
    if (line.valor < Money8())
        throw SalesError(tr("Valor Inválido ..."));
    // Code 0 needs no entry in the VAT table. Any other code must exist there, but the line's rate
    // is not compared with the table's.
    if (!percentInRange(line.prciva) || (line.codiva != 0 && !vatRate(line.codiva)))
        throw SalesError(tr("Taxa de I.V.A., Inválida ..."));
}

// Returns the number of the new line. The insert and the new totals are committed together, so the
// header is not left out of step with its lines.
int Notices::addLine(const NoticeKey &key, const NoticeLine &line)
{
    checkLine(line);
    const bool text = line.tiporeg == QLatin1String("O") || line.artigo.trimmed().isEmpty();
    const Money8 valor = text ? Money8() : line.valor;
    db::Transaction tx(db_);
    db::Params p = docKeyParams(key);
    const int detail = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) FROM FACMOVDET WHERE ") + kDocKeyWhere, p).toInt() + 1;
    p.emplace_back(QStringLiteral(":WDETAIL"), detail);
    p.emplace_back(QStringLiteral(":WTIPOREG"), text ? QStringLiteral("O") : QStringLiteral("A"));
    p.emplace_back(QStringLiteral(":WARTIGO"), line.artigo.left(16));
    p.emplace_back(QStringLiteral(":WDESIGN"), line.designacao.left(60));
    p.emplace_back(QStringLiteral(":WUNVEND"), line.unvend.left(3));
    p.emplace_back(QStringLiteral(":WVALOR"), db::param(valor));
    // VAL_VENDA carries the sign of the type, so a credit notice of 50 stores -50 there. The price
    // and net columns keep 50, and the notice's totals are summed from the price.
    p.emplace_back(QStringLiteral(":WVENDA"), db::param(key.tipdoc == QLatin1String("5") ? -valor : valor));
    p.emplace_back(QStringLiteral(":WCODIVA"), text ? 0 : line.codiva);
    p.emplace_back(QStringLiteral(":WPRCIVA"), text ? 0.0 : line.prciva);
    db::exec(db_,
             QStringLiteral("INSERT INTO FACMOVDET (TIPDOC, SERIE, DOCNRO, DETAIL, TIPOREG, ARTIGO, DESIGNACAO, UNVEND, PRECOVENDA, QUANTID, "
                            "CODIVA, PRCIVA, VALLIQUIDO, VALILIQUIDO, VAL_VENDA, CANC) VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, :WDETAIL, "
                            ":WTIPOREG, :WARTIGO, :WDESIGN, :WUNVEND, :WVALOR, 1, :WCODIVA, :WPRCIVA, :WVALOR, :WVALOR, :WVENDA, 'N')"),
             p);
    // A text line adds nothing to any total, so the recalculation is skipped.
    if (!text)
        recalculate(key, false, false);
    tx.commit();
    return detail;
}

void Notices::deleteLine(const NoticeKey &key, int detail)
{
    db::Transaction tx(db_);
    db::Params p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WDETAIL"), detail);
    // A number that matches no line deletes nothing and raises no error. The totals are still
    // recomputed and the notice still goes back to not printed.
    db::exec(db_, QStringLiteral("DELETE FROM FACMOVDET WHERE ") + kDocKeyWhere + QStringLiteral(" AND DETAIL = :WDETAIL"), p);
    recalculate(key, false, false);
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET PRINTE = 'N' WHERE ") + kDocKeyWhere, docKeyParams(key));
    tx.commit();
}

// Counted from the issue date to the working date, not to today's: issued on 1 March and worked on
// 10 March gives 9. An issue date after the working date gives a negative number, and an invalid
// date gives 0.
int Notices::daysSinceIssue(const QDate &issue) const
{
    return issue.isValid() ? int(issue.daysTo(working_)) : 0;
}

// Writes the notice to the customer's account, inserting a row the first time and correcting it
// afterwards. The returned text is a message for the user, empty when there is none, and does not
// stop the close. posted is separate: it tells whether the notice counts as being in the account.
// A row belonging to another document ends in an exception instead, and that undoes the whole
// close.
QString Notices::post(const NoticeHeader &h, const NoticeParameters &par, bool first, bool *posted)
{
    *posted = false;
    CurrentAccountRegister reg(db_, Side::Customer, working_);
    const int t = par.accountType(h.key.tipdoc);
    // Account type 0 means none is set in the parameters, so it is not looked up and is treated
    // like an unknown type.
    const auto type = t ? reg.documentType(t) : std::nullopt;
    const auto cond = reg.condition(h.customer.cndpgt);
    db::Params k = {{QStringLiteral(":WCLIENTE"), h.customer.clinro},
                    {QStringLiteral(":WTIPDOC"), t},
                    {QStringLiteral(":WSERIE"), h.key.serie},
                    {QStringLiteral(":WDOCNRO"), h.key.docnro}};
    const QString rowWhere = QStringLiteral("CLIENTE = :WCLIENTE AND TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO");
    if (first) {
        // With no account type, payment condition or customer there is nothing to post to. posted
        // stays false, so close leaves ACTCOB alone and the next close tries a first posting
        // again.
        if (!type || !cond || h.customer.clinro == 0)
            return postingProblemMessage();
        const QDate due = CurrentAccountRegister::dueDate(h.datemi, *type, cond);
        // Days past the due date: due on 31 March and worked on 10 April gives 10. Before the due
        // date it is negative, and the row and the ageing take it so, while the discount below is
        // worked out with 0 at the least.
        const int days = int(due.daysTo(working_));
        const Money4 valdoc = h.valtot.rounded(Rounding::cents());
        const Money4 valmer = h.valincid.rounded(Rounding::cents());
        // Never over a row already under the key: another document's (an invoice of the number,
        // when the parameters give invoices the notices' account type), or one entered by hand.
        refuseHeldAccountKey(db_, QString::number(year_), h.customer.clinro, t, docKey(h.key));
        const Money4 valdesc = CurrentAccountRegister::automaticDiscount(*type, cond->prcdesc, valmer, std::max(0, days));
        // The open amount with the sign its debit or credit kind has in a customer account. The
        // same value goes to the account row and to the ageing, which keeps the two in step.
        const Money4 signedOpen = treasury::accounts::signedAmount(Side::Customer, type->debcre, valdoc);
        db::Params p = k;
        p.emplace_back(QStringLiteral(":WNOME"), h.customer.clinom.left(60));
        p.emplace_back(QStringLiteral(":WDATEMI"), h.datemi);
        p.emplace_back(QStringLiteral(":WSIGLA"), type->sigla.left(5));
        p.emplace_back(QStringLiteral(":WDATVENC"), due);
        p.emplace_back(QStringLiteral(":WCNDPGT"), h.customer.cndpgt);
        p.emplace_back(QStringLiteral(":WVALDOC"), db::param(valdoc));
        p.emplace_back(QStringLiteral(":WVALMER"), db::param(valmer));
        p.emplace_back(QStringLiteral(":WVALDESC"), db::param(valdesc));
        p.emplace_back(QStringLiteral(":WDEBCRE"), type->debcre.left(1));
        p.emplace_back(QStringLiteral(":WABERTURA"), working_);
        p.emplace_back(QStringLiteral(":WNRDIAS"), days);
        p.emplace_back(QStringLiteral(":WSVAL"), db::param(signedOpen));
        // The row starts wholly unpaid: the amount to pay is the full document, TOTPAG is 'N' and
        // NROPAG is 0. Corrections and deletion look for exactly that state and leave a row with
        // payments alone.
        db::exec(db_,
                 QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, DATPAG, "
                                "VALDOC, VALMER, VALDESC, VALAPAGAR_N, SVALAPAGAR_N, TOTPAG, DEBCRE, RECIBO, DATABERTURA, NROPAG, PREDAT, "
                                "NRDIAS) VALUES (:WCLIENTE, :WTIPDOC, :WSERIE, :WDOCNRO, :WNOME, :WDATEMI, :WSIGLA, :WDATVENC, :WCNDPGT, "
                                ":WDATEMI, :WVALDOC, :WVALMER, :WVALDESC, :WVALDOC, :WSVAL, 'N', :WDEBCRE, 0, :WABERTURA, 0, 'N', :WNRDIAS)"),
                 p);
        treasury::accounts::addToAgeing(db_, Side::Customer, h.customer.clinro, days, signedOpen);
        *posted = true;
        return {};
    }
    // A posted notice altered: its open, unsettled row is corrected within the posting window.
    *posted = true;
    // Past the window the row is left as it is, without a message. With 30 days set, a notice
    // issued 30 days ago is still corrected and one of 31 days is not.
    if (daysSinceIssue(h.datemi) > par.diascob)
        return {};
    if (!type)
        return typeMissingMessage();
    // The row under the key is another document's (the parameters gave its kind this account
    // type since): it is not corrected.
    if (const auto holder = accountRowHolder(db_, QString::number(year_), h.customer.clinro, t, docKey(h.key)))
        throw SalesError(SalesClosing::accountRowOfAnotherMessage(docKey(h.key), h.customer.clinro, t, *holder));
    // Looks for a row not yet settled. When there is none, there is nothing to correct and the
    // close goes on quietly. When payments have been counted on it, the row stays unchanged and
    // the user is told.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT COALESCE(NROPAG, 0) FROM CLICOBMAS WHERE ") + rowWhere + QStringLiteral(" AND TOTPAG = 'N'"), k);
    if (!q.next())
        return {};
    if (q.value(0).toInt() != 0)
        return paymentsMessage();
    const QDate due = CurrentAccountRegister::dueDate(h.datemi, *type, cond);
    const int days = int(due.daysTo(working_));
    const Money4 valdoc = h.valtot.rounded(Rounding::cents());
    const Money4 valmer = h.valmerc.rounded(Rounding::cents());
    // A correction accepts a missing payment condition, unlike a first posting, and then gives no
    // discount.
    const Money4 valdesc = cond ? CurrentAccountRegister::automaticDiscount(*type, cond->prcdesc, valmer, std::max(0, days)) : Money4();
    db::Params p = k;
    p.emplace_back(QStringLiteral(":WCNDPGT"), h.customer.cndpgt);
    p.emplace_back(QStringLiteral(":WDATEMI"), h.datemi);
    p.emplace_back(QStringLiteral(":WDATVENC"), due);
    p.emplace_back(QStringLiteral(":WVALDOC"), db::param(valdoc));
    p.emplace_back(QStringLiteral(":WVALMER"), db::param(valmer));
    p.emplace_back(QStringLiteral(":WVALDESC"), db::param(valdesc));
    p.emplace_back(QStringLiteral(":WNRDIAS"), days);
    p.emplace_back(QStringLiteral(":WSVAL"), db::param(treasury::accounts::signedAmount(Side::Customer, type->debcre, valdoc)));
    // Only this document moves in the customer's ageing row, by increments.
    treasury::accounts::changeDocument(db_, accountKey(h.customer.clinro, t, h.key), [&] {
        // The update runs inside changeDocument, so that the ageing follows the difference it
        // makes. Its WHERE repeats the unsettled and no payment conditions tested above, so a row
        // that has changed since is not overwritten.
        db::exec(db_,
                 QStringLiteral("UPDATE CLICOBMAS SET CNDPGT = :WCNDPGT, DATEMI = :WDATEMI, DATVENC = :WDATVENC, VALDOC = :WVALDOC, "
                                "VALMER = :WVALMER, VALDESC = :WVALDESC, VALAPAGAR_N = :WVALDOC, SVALAPAGAR_N = :WSVAL, NRDIAS = :WNRDIAS WHERE ") +
                     rowWhere + QStringLiteral(" AND TOTPAG = 'N' AND COALESCE(NROPAG, 0) = 0"),
                 p);
    });
    return {};
}

// Closes a new notice or closes an altered one again. Leaving with NotFound or ZeroTotal, or by an
// exception, undoes the recalculation too. A posting that merely returns a message is still
// committed as closed.
NoticeCloseResult Notices::close(const NoticeKey &key, const QString &authorisedBy)
{
    NoticeCloseResult r;
    const NoticeParameters par = parameters();
    db::Transaction tx(db_);
    // Must come before the header is read, because the zero test, the range test and the posting
    // all use the totals written here.
    recalculate(key, true, true);
    auto h = header(key);
    if (!h) {
        r.status = NoticeCloseResult::Status::NotFound;
        return r;
    }
    // Tested in cents, so an amount that would show as 0.00 counts as zero.
    if (h->valtot.rounded(Rounding::cents()).isZero()) {
        r.status = NoticeCloseResult::Status::ZeroTotal;
        r.message = zeroTotalMessage();
        return r;   // rolled back: the notice stays as it was
    }
    if (!valorInRange(h->valtot))
        throw SalesError(valorRangeMessage());
    // The notice is its customer's: one another workstation deleted since it was chosen is
    // neither closed nor posted, as a sales document's close refuses it.
    if (h->customer.clinro != 0 && !customerExists(db_, h->customer.clinro))
        throw SalesError(unknownCustomerMessage());
    db::Params p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WANO"), QString::number(h->datemi.year()));
    p.emplace_back(QStringLiteral(":WMES"), h->datemi.month());
    p.emplace_back(QStringLiteral(":WHOJE"), QDate::currentDate());
    p.emplace_back(QStringLiteral(":WAGORA"), QDateTime::currentDateTime());
    // UTILIZADOR, like the opening date and time, is filled only while it is null, so later
    // closings keep the first user. Its presence is what tells remove that the notice was closed.
    p.emplace_back(QStringLiteral(":WUTIL"), util_.left(20));
    // The first closing records when and by whom the notice was opened.
    db::exec(db_,
             QStringLiteral("UPDATE FACMOVIM SET ANO = :WANO, MES = :WMES, TIPFAC = 'N', CANC = 'N', ACTCOB = COALESCE(ACTCOB, 'N'), "
                            "DATAABERTURA = COALESCE(DATAABERTURA, :WHOJE), HORAABERTURA = COALESCE(HORAABERTURA, :WAGORA), "
                            "UTILIZADOR = COALESCE(UTILIZADOR, :WUTIL) WHERE ") +
                 kDocKeyWhere,
             p);
    // Records who authorised the alteration and when. An empty name leaves both columns as they
    // were.
    if (!authorisedBy.isEmpty()) {
        db::Params a = docKeyParams(key);
        a.emplace_back(QStringLiteral(":WUTIL"), authorisedBy.left(15));
        a.emplace_back(QStringLiteral(":WAGORA"), QDateTime::currentDateTime());
        db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET UTILALTER = :WUTIL, DTULTALTER = :WAGORA WHERE ") + kDocKeyWhere, a);
    }
    // Without a parameter row for the year the notice is still closed and committed, but not
    // posted. The status tells the caller why.
    if (!par.found) {
        r.status = NoticeCloseResult::Status::NoParameters;
        tx.commit();
        return r;
    }
    if (par.posts()) {
        // A notice not yet in the account (new, or whose first posting failed) is posted now.
        const bool first = h->actcob != QLatin1String("S");
        // h was read before the update above, and that update only turns a null ACTCOB into 'N',
        // so the choice between first posting and correction still holds.
        bool posted = false;
        r.message = post(*h, par, first, &posted);
        if (first && posted)
            db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET ACTCOB = 'S' WHERE ") + kDocKeyWhere, docKeyParams(key));
        r.posted = posted;
    } else {
        // Posting is switched off, but a notice posted earlier still counts as posted. The
        // explanation is given just for one that is not in the account.
        r.posted = h->actcob == QLatin1String("S");
        if (!r.posted)
            r.message = notPostedMessage(par);
    }
    tx.commit();
    return r;
}

bool Notices::abandon(const NoticeKey &key)
{
    // The notices number in the sales documents' file, under the same no-gap rule.
    return giveBackNumber(db_, DocKey{key.tipdoc, key.serie, key.docnro}, year_, util_) != SalesNumbering::Abandoned::Kept;
}

// Tells why a notice may not be altered, or returns an empty text when it may. It writes nothing.
// remove also calls it, inside its transaction, before taking a posted notice out of the account.
QString Notices::alterationRefusal(const NoticeKey &key) const
{
    const auto h = header(key);
    if (!h)
        return tr("DOCUMENTO INVÁLIDO");
    const NoticeParameters par = parameters();
    // With the accounts module off or the notice not posted, there is no account row to protect,
    // so the remaining tests are skipped.
    if (par.tesouraria != QLatin1String("S") || h->actcob != QLatin1String("S"))
        return {};
    // The same limit as in post, so an alteration is refused from the day on which its correction
    // would no longer reach the account.
    if (par.diascob < daysSinceIssue(h->datemi))
        return tooOldMessage();
    const int t = par.accountType(key.tipdoc);
    if (const auto holder = accountRowHolder(db_, QString::number(year_), h->customer.clinro, t, docKey(key)))
        return SalesClosing::accountRowOfAnotherMessage(docKey(key), h->customer.clinro, t, *holder);
    const QVariant pays = db::scalar(db_,
                                     QStringLiteral("SELECT COALESCE(NROPAG, 0) FROM CLICOBMAS WHERE CLIENTE = :WCLIENTE AND TIPDOC = :WT "
                                                    "AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                                     {{QStringLiteral(":WCLIENTE"), h->customer.clinro},
                                      {QStringLiteral(":WT"), t},
                                      {QStringLiteral(":WSERIE"), key.serie},
                                      {QStringLiteral(":WDOCNRO"), key.docnro}});
    // No row in the account means no payments, and the alteration is allowed. Settled rows are
    // looked at as well, since the query does not filter on TOTPAG.
    if (pays.isValid() && pays.toInt() != 0)
        return paymentsMessage();
    return {};
}

// Deletes a notice, or returns the reason why it may not be. An empty text covers three outcomes:
// deleted, kept in the series as annulled, and not found.
QString Notices::remove(const NoticeKey &key)
{
    const NoticeParameters par = parameters();
    db::Transaction tx(db_);
    const auto h = header(key);
    if (!h)
        return {};
    // A deleted notice leaves no gap, closed or never closed (a workstation stopped while entering
    // it): its lines go, and its number too only while it is the series' last, else it stays
    // annulled. The deletion of a closed notice is recorded.
    const bool unfinished =
        db::scalar(db_, QStringLiteral("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key))
            .toString()
            .trimmed()
            .isEmpty();
    // Taken before any number is released, because whether this notice is the last of its series
    // must not change between the test and the release.
    YearlyNumbers(db_, NumberedFile::Documents, key.tipdoc, key.serie, year_).takeTurn();
    if (unfinished) {
        db::exec(db_, QStringLiteral("DELETE FROM FACMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key));
        // The lines are deleted first, then the number is released. When it can only be annulled,
        // the work is committed here and the deletion log below is not reached.
        if (releaseNumber(db_, DocKey{key.tipdoc, key.serie, key.docnro}, year_, util_) == SalesNumbering::Abandoned::Annulled) {
            tx.commit();
            return {};   // kept in the series: nothing was deleted
        }
    } else if (par.posts() && h->actcob == QLatin1String("S")) {
        // A posted notice leaves the account with it, or not at all.
        const QString refusal = alterationRefusal(key);
        // Returning before commit leaves the notice, its lines and its account row untouched.
        if (!refusal.isEmpty())
            return refusal;
        const int t = par.accountType(key.tipdoc);
        // Only this document moves in the customer's ageing row, by increments.
        treasury::accounts::changeDocument(db_, accountKey(h->customer.clinro, t, key), [&] {
            // Deletes the row only while it is unsettled and without payments, the same conditions
            // post uses for a correction.
            db::exec(db_,
                     QStringLiteral("DELETE FROM CLICOBMAS WHERE CLIENTE = :WCLIENTE AND TIPDOC = :WT AND SERIE = :WSERIE "
                                    "AND DOCNRO = :WDOCNRO AND TOTPAG = 'N' AND COALESCE(NROPAG, 0) = 0"),
                     {{QStringLiteral(":WCLIENTE"), h->customer.clinro},
                      {QStringLiteral(":WT"), t},
                      {QStringLiteral(":WSERIE"), key.serie},
                      {QStringLiteral(":WDOCNRO"), key.docnro}});
        });
    }
    db::Params p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WUTIL"), util_.left(15));
    // Log entries are numbered per user and document, since a number that went back to the series
    // can be used and deleted again. With entries 1 and 2 there, this one is 3.
    const int detail = db::scalar(db_,
                                  QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) FROM FACTDELLOG WHERE UTIL = :WUTIL AND TIPDOC = :WTIPDOC "
                                                 "AND DOCNRO = :WDOCNRO AND SERIE = :WSERIE"),
                                  p)
                           .toInt() +
                       1;
    p.emplace_back(QStringLiteral(":WDETAIL"), detail);
    p.emplace_back(QStringLiteral(":WAGORA"), QDateTime::currentDateTime());
    db::exec(db_,
             QStringLiteral("INSERT INTO FACTDELLOG (UTIL, TIPDOC, SERIE, DOCNRO, DETAIL, DATAHORA) VALUES (:WUTIL, :WTIPDOC, :WSERIE, "
                            ":WDOCNRO, :WDETAIL, :WAGORA)"),
             p);
    // The lines go before the number is released, so a header that disappears leaves no lines
    // behind, and one kept as annulled stays without them.
    db::exec(db_, QStringLiteral("DELETE FROM FACMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key));
    releaseNumber(db_, DocKey{key.tipdoc, key.serie, key.docnro}, year_, util_);   // none left when its number went back
    tx.commit();
    return {};
}

// Lists the notices of the object's year in number order, leaving out cancelled ones and those
// with a TIPFAC other than 'N'. The numbers are read first and each header is then fetched by its
// key, so a long list costs one query per notice.
QList<NoticeHeader> Notices::list(const QString &tipdoc, int serie) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT DOCNRO FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND COALESCE(TIPFAC, 'N') = 'N' "
                                          "AND COALESCE(CANC, 'N') <> 'S' AND ANO = :WANO ORDER BY TIPDOC, SERIE, DOCNRO"),
                           {{QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WSERIE"), serie}, {QStringLiteral(":WANO"), QString::number(year_)}});
    QList<int> numbers;
    while (q.next())
        numbers << q.value(0).toInt();
    QList<NoticeHeader> out;
    for (int n : numbers)
        if (auto h = header({tipdoc, serie, n}))
            out << *h;
    return out;
}

QString Notices::zeroTotalMessage() { return tr("AINDA NÃO PODE FECHAR O DOCUMENTO (Valor = 0)"); }
QString Notices::notPostedMessage(const NoticeParameters &p)
{
    // Two causes are told apart: the accounts module being off comes first, and anything else is
    // explained as a posting window of 0 days.
    if (p.tesouraria != QLatin1String("S"))
        return tr("O documento foi fechado, mas não foi lançado na conta corrente do cliente: o \"Módulo de C/Correntes\" "
                  "não está activo nos Parâmetros Gerais da Gestão Comercial (\"T - Tabelas\", \"A - Parâmetros Gerais\").");
    return tr("O documento foi fechado, mas não foi lançado na conta corrente do cliente: os \"Dias p/ Lanç. Avisos em "
              "C/Corrente\" dos Parâmetros Gerais da Gestão Comercial (\"T - Tabelas\", \"A - Parâmetros Gerais\") são 0.\n"
              "Preencha-os e feche o documento de novo para o lançar.");
}
// Returned by a first posting that lacks the account type, the payment condition or the customer.
// A correction that lacks the account type returns the next message instead.
QString Notices::postingProblemMessage() { return tr("PROBLEMAS COM ACTUALIZAÇÃO DE C/CORRENTE !!!"); }
QString Notices::typeMissingMessage() { return tr("TIPO DE DOCUMENTO C/CORRENTE NÃO PARAMETRIZADO !!!"); }
QString Notices::tooOldMessage() { return tr("NÃO PODE ALTERAR ESTE DOCUMENTO!!! ACTUALIZADO NA TESOURARIA"); }
QString Notices::paymentsMessage() { return tr("JÁ FORAM EFECTUADOS PAGAMENTOS S/ ESTE DOCUMENTO !!!"); }
QString Notices::noSeriesMessage() { return tr("Utilizador sem série de documentos definida !!!"); }

} // namespace rz::commercial::sales
