/*
 * Reads, checks and writes customer or supplier account documents that are entered by hand. The
 * side given at construction picks the tables through tables(side), and the working date supplies
 * the parameter year and the day counts. A document normally comes out of openDocuments as a
 * StoredDocument and goes back unchanged to alter or remove, whose WHERE clause matches its
 * amounts again so that a row changed meanwhile is not touched. insert, alter and remove each open
 * their own transaction, move the ageing row inside it, and commit only after the last check.
 * Refusals come back as a RegisterResult status, while database errors other than a duplicate key
 * are thrown.
 */
#include "treasury/accounts/rules/registers/registers.h"

#include <QSqlQuery>
#include <QVariant>

#include "common/accounts/rules/ageing_buckets.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"

namespace rz::treasury::accounts {

namespace {

// Written to DATPAG by insert for a document not yet paid, together with TOTPAG 'N' and NROPAG 0,
// so the column holds a fixed date rather than NULL.
const QDate kZeroDate(1899, 12, 30);

bool isSupplier(Side side)
{
    return side == Side::Supplier;
}

// The condition that the document is still as read and has never been settled. The amounts read
// are matched within a ten-thousandth: what was read comes back through the exact type.
QString unsettledWhere(Side side)
{
    // L is the settlement lines table, and the subquery refers to the outer row by the documents
    // table's own name. The UPDATE or DELETE that uses this text must therefore name that table
    // without an alias. Suppliers also match on DATEMI, because the same number may exist there
    // under another issue date.
    const SideTables &t = tables(side);
    QString match = QStringLiteral("L.%1 = %2.%1 AND L.TIPDOC = %2.TIPDOC AND L.DOCNRO = %2.DOCNRO").arg(t.entity, t.documents);
    if (isSupplier(side))
        match += QStringLiteral(" AND L.DATEMI = %1.DATEMI").arg(t.documents);
    // The text starts with AND, so it has to follow another condition, here documentWhere. Both
    // bounds are exclusive: a total read as 100.0000 matches only above 99.9999 and below
    // 100.0001. A NULL NROPAG counts as 0, that is, as not settled.
    return QStringLiteral(" AND COALESCE(NROPAG, 0) = 0 AND COALESCE(VALDOC, 0) > :WOLDVALDOCLO AND COALESCE(VALDOC, 0) < :WOLDVALDOCHI "
                          "AND COALESCE(VALAPAGAR_N, 0) > :WOLDOPENLO AND COALESCE(VALAPAGAR_N, 0) < :WOLDOPENHI "
                          "AND NOT EXISTS (SELECT 1 FROM %1 L WHERE %2)")
        .arg(t.lines, match);
}

// Binds the four limits named in unsettledWhere, so the two must change together. The limits come
// from the document as it was read, never from the new values, otherwise alter would look for
// amounts that are not stored yet.
void addUnsettledParams(db::Params &p, const StoredDocument &d)
{
    // One unit of Money4 is 0.0001, the tolerance placed on each side of the amounts.
    const Money8 unit = Money4::fromUnits(1);
    p.emplace_back(QStringLiteral(":WOLDVALDOCLO"), db::param(d.doc.valdoc - unit));
    p.emplace_back(QStringLiteral(":WOLDVALDOCHI"), db::param(d.doc.valdoc + unit));
    p.emplace_back(QStringLiteral(":WOLDOPENLO"), db::param(d.valapagar - unit));
    p.emplace_back(QStringLiteral(":WOLDOPENHI"), db::param(d.valapagar + unit));
}

} // namespace

// The side is fixed for the life of the object. Years and day counts are taken from workingDate
// and not from the computer's clock, which serves only for the opening date and the alteration
// stamp.
CurrentAccountRegister::CurrentAccountRegister(const QSqlDatabase &db, Side side, const QDate &workingDate)
    : db_(db), side_(side), working_(workingDate)
{
}

// Gives nothing when the code does not exist. insert relies on this to refuse an unknown entity,
// and copies the name found here into the new row.
std::optional<RegisterParty> CurrentAccountRegister::party(int codigo) const
{
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT CODIGO, NOME, SIGLA, CNDPGT FROM %1 WHERE CODIGO = :WCODIGO").arg(tables(side_).entities),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    return RegisterParty{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt()};
}

std::optional<RegisterDocType> CurrentAccountRegister::documentType(int codigo) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT CODIGO, CNTDESCRI, CNTSIGLA, DEBCRE, DATAVENC, DESCONTO FROM %1 WHERE CODIGO = :WCODIGO")
                               .arg(tables(side_).documentTypes),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    // The three flags are trimmed because they are compared with single letters elsewhere; a
    // padded "N " would otherwise not equal "N". The descriptions keep their spaces and are
    // trimmed where they are put into text.
    return RegisterDocType{q.value(0).toInt(),           q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString().trimmed(), q.value(4).toString().trimmed(), q.value(5).toString().trimmed()};
}

std::optional<PaymentCondition> CurrentAccountRegister::condition(int codigo) const
{
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC FROM CNDPGT WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return std::nullopt;
    // TIPDOC is trimmed because postDatedAllowed compares it with "C". The days are kept as a
    // double, and dueDate drops any fraction.
    return PaymentCondition{q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toString().trimmed(), q.value(3).toString(),
                            q.value(4).toDouble()};
}

QString CurrentAccountRegister::documentTypesLookupSql() const
{
    return QStringLiteral("SELECT CODIGO, CNTDESCRI FROM %1 ORDER BY CODIGO").arg(tables(side_).documentTypes);
}

QString CurrentAccountRegister::conditionsLookupSql()
{
    return QStringLiteral("SELECT CODIGO, TIPDOC, NRDIAS, DESCRI, PRCDESC FROM CNDPGT ORDER BY CODIGO");
}

bool CurrentAccountRegister::commercialParametersExist() const
{
    // COUNT gives a row even when the year has no parameters, so a missing year reads as 0 and the
    // answer is false.
    return db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), anoDe(working_)}}).toInt() > 0;
}

// Only an explicit "N" forbids the change. A NULL or blank flag reads as empty text and so permits
// it.
bool CurrentAccountRegister::mayAlterDueDate() const
{
    return db::scalar(db_, QStringLiteral("SELECT ALTER_DATVENC FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), anoDe(working_)}})
               .toString()
               .trimmed()
        != QLatin1String("N");
}

QString CurrentAccountRegister::conditionText(const PaymentCondition &c) const
{
    QString s = formatNumber(c.nrdias) + QLatin1Char(' ') + c.descri.trimmed();
    // A condition without a discount ends at its description, so no "0%" is shown.
    if (c.prcdesc != 0)
        s += QLatin1Char(' ') + formatNumber(c.prcdesc) + (isSupplier(side_) ? QStringLiteral(" %") : QStringLiteral("%"));
    return s;
}

QDate CurrentAccountRegister::dueDate(const QDate &issue, const RegisterDocType &type, const std::optional<PaymentCondition> &cond)
{
    if (!issue.isValid() || !type.dueFromCondition() || !cond)
        return issue;
    // The cast drops a fraction of a day: 30.5 days count as 30. An issue date of 15 January with
    // 30 days falls due on 14 February.
    return issue.addDays(qint64(cond->nrdias));
}

int CurrentAccountRegister::daysOverdue(const QDate &due) const
{
    // A document due on the working date itself is not overdue. With a working date of 15 March, a
    // due date of 10 March gives 5, while 15 March, 20 March or an invalid date gives 0.
    if (!due.isValid() || due >= working_)
        return 0;
    return int(due.daysTo(working_));
}

Money4 CurrentAccountRegister::automaticDiscount(const RegisterDocType &type, double prcdesc, Money8 merchandise, int daysOverdue)
{
    // The type must hold exactly "S" here, so a blank flag gives no discount. Even one day overdue
    // removes the whole discount, and zero or negative merchandise gets none. For 130.00 at 2.5
    // percent on a document not overdue, the result is 3.25.
    if (type.desconto != QLatin1String("S") || prcdesc <= 0 || daysOverdue != 0 || merchandise <= Money8())
        return Money4();
    return toMoney4(percentOf(merchandise, prcdesc, Rounding::cents()), Rounding::cents());
}

bool CurrentAccountRegister::postDatedAllowed(const PaymentCondition &c, const QString &debcre) const
{
    if (c.tipdoc != QLatin1String("C"))
        return false;
    // The refused sign is opposite on the two sides: "D" for suppliers and "C" for customers. Any
    // other sign, an empty one included, is accepted once the condition is a cheque one.
    return isSupplier(side_) ? debcre != QLatin1String("D") : debcre != QLatin1String("C");
}

bool CurrentAccountRegister::isDuplicate(int entity, int tipdoc, int docnro, const QDate &datemi) const
{
    const SideTables &t = tables(side_);
    db::Params p = {{QStringLiteral(":WENTIDADE"), entity}, {QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WDOCNRO"), docnro}};
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :WENTIDADE AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO").arg(t.documents, t.entity);
    // The issue date is part of a supplier document's key, so the same number on another date is a
    // different document. For customers the date is ignored, and a second document with that type
    // and number is refused whatever its date.
    if (isSupplier(side_)) {
        sql += QStringLiteral(" AND DATEMI = :WDATEMI");
        p.emplace_back(QStringLiteral(":WDATEMI"), datemi);
    }
    return db::scalar(db_, sql, p).toInt() > 0;
}

QList<StoredDocument> CurrentAccountRegister::openDocuments(int entity) const
{
    const SideTables &t = tables(side_);
    const bool supplier = isSupplier(side_);
    // Suppliers select a constant 0 in place of SERIE, which keeps the numbered columns in the
    // same positions for both sides. The COALESCE on DEBCRE keeps supplier rows whose sign is
    // NULL, since NULL <> 'P' would not be true and would drop them. Only NROPAG is tested here,
    // not the settlement lines, so a listed document can still be refused by alter or remove.
    QSqlQuery q = db::exec(
        db_,
        QStringLiteral("SELECT TIPDOC, %1, DOCNRO, DATEMI, DATVENC, CNDPGT, PREDAT, VALMER, VALDESC, VALDOC, DEBCRE, CNTSIGLA, VALAPAGAR_N "
                       "FROM %2 WHERE %3 = :WENTIDADE AND COALESCE(NROPAG, 0) = 0%4 ORDER BY DATEMI, TIPDOC, DOCNRO")
            .arg(supplier ? QStringLiteral("0") : QStringLiteral("SERIE"), t.documents, t.entity,
                 supplier ? QStringLiteral(" AND COALESCE(DEBCRE, '') <> 'P'") : QString()),
        {{QStringLiteral(":WENTIDADE"), entity}});
    QList<StoredDocument> out;
    const db::Columns c(q);
    while (q.next()) {
        StoredDocument s;
        RegisterDocument &d = s.doc;
        d.side = side_;
        d.entity = entity;
        d.tipdoc = q.value(0).toInt();
        // The selected 0 is only a placeholder; supplier documents carry series 1 in memory, the
        // default of RegisterDocument.
        d.serie = supplier ? 1 : q.value(1).toInt();
        d.docnro = q.value(2).toInt();
        d.datemi = q.value(3).toDate();
        d.datvenc = q.value(4).toDate();
        d.cndpgt = q.value(5).toInt();
        d.predat = c["PREDAT"].toString();
        d.valmer = db::money8(c["VALMER"]);
        d.valdesc = db::money8(c["VALDESC"]);
        d.valdoc = db::money8(c["VALDOC"]);
        d.debcre = c["DEBCRE"].toString().trimmed();
        d.cntsigla = c["CNTSIGLA"].toString();
        // The open amount is kept beside the document because alter and remove must find it
        // unchanged, not just the total.
        s.valapagar = db::money8(c["VALAPAGAR_N"]);
        out << s;
    }
    return out;
}

std::optional<AgeingAmounts> CurrentAccountRegister::ageingRow(int entity) const
{
    QStringList cols;
    // The columns are selected in bucketAt order and read back by the same index, so both loops
    // must run over the same range. AgeingAmounts holds 7 buckets, and kBucketCount must not
    // exceed that.
    for (int i = 0; i < rz::accounts::kBucketCount; ++i)
        cols << QStringLiteral("COALESCE(%1, 0)").arg(rz::accounts::bucketColumn(rz::accounts::bucketAt(i)));
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT %1, COALESCE(PREDAT, 0) FROM %2 WHERE CODIGO = :WCODIGO").arg(cols.join(QStringLiteral(", ")), tables(side_).ageing),
                           {{QStringLiteral(":WCODIGO"), entity}});
    if (!q.next())
        return std::nullopt;
    AgeingAmounts a;
    for (int i = 0; i < rz::accounts::kBucketCount; ++i)
        a.buckets[size_t(i)] = db::money4(q.value(i));
    // PREDAT is selected after the buckets, so its index equals the number of buckets.
    a.predat = db::money4(q.value(rz::accounts::kBucketCount));
    return a;
}

// The first check that fails gives the message. The date range is tested before the two dates are
// compared, and a due date equal to the issue date is accepted. Nothing is read from the database,
// so the document type and entity are left to insert.
QString CurrentAccountRegister::validate(const RegisterDocument &doc) const
{
    if (!dateInRange(doc.datemi) || !dateInRange(doc.datvenc))
        return dateRangeMessage();
    if (doc.datvenc < doc.datemi)
        return isSupplier(side_) ? tr("DATA INVÁLIDA") : tr("Data Inválida ...");
    if (!valorInRange(doc.valmer) || !valorInRange(doc.valdesc) || !valorInRange(doc.valdoc))
        return valorRangeMessage();
    if (isSupplier(side_)) {
        if (doc.cndpgt == 0)
            return tr("TEM QUE INDICAR AS CONDIÇÕES DE PAGAMENTO");
        if (doc.valmer.isZero())
            return tr("O Valor da Mercadoria não pode ser 0");
        return {};
    }
    if (doc.valmer.isZero())
        return tr("O Valor da Mercadoria não pode ser = 0");
    // Applies to customers with positive merchandise: 100.00 with a discount of 120.00 is refused,
    // while 100.00 with 100.00 passes here. Negative merchandise skips the comparison.
    if (doc.valmer > Money8() && doc.valmer < doc.valdesc)
        return tr("O Valor do Desconto não pode superior ao Valor da Mercadoria ...");
    return {};
}

RegisterResult CurrentAccountRegister::insert(const RegisterDocument &doc)
{
    RegisterResult r;
    // A total of zero or less stops the test before validate runs, so the message stays empty in
    // that case. Callers must go by the status and not by whether there is a message.
    if (doc.valdoc <= Money8() || !(r.message = validate(doc)).isEmpty()) {
        r.status = RegisterResult::Status::Invalid;
        return r;
    }
    const bool supplier = isSupplier(side_);
    const auto type = documentType(doc.tipdoc);
    const auto who = party(doc.entity);
    // Type and entity are read again here because the row copies the name, abbreviation and sign
    // from them. Forecasts are refused because this register does not enter them.
    if (!type || !who || isForecast(side_, type->debcre)) {
        r.status = RegisterResult::Status::Invalid;
        r.message = supplier ? tr("Tipo de Documento Inexistente ... <ENTER>") : tr("Código de Movimento Inexistente ... <Enter>");
        return r;
    }
    const QString debcre = type->debcre;
    // Unlike daysOverdue this count keeps its sign: with a working date of 15 March, a due date of
    // 10 March gives 5 and 20 March gives -5. It is stored in NRDIAS and also passed to
    // addToAgeing.
    const int days = int(doc.datvenc.daysTo(working_));
    const Money4 amount = toMoney4(doc.valdoc, Rounding::fourDecimals());
    // The same signed amount goes into SVALAPAGAR_N and into the ageing row, so the two start out
    // equal for this document.
    const Money4 signedOpen = signedAmount(side_, debcre, amount);
    try {
        // Leaving the block without commit rolls everything back, which is what the duplicate
        // return below relies on.
        db::Transaction tx(db_);
        // Forecasts share the key: the test sees every document of the entity.
        if (isDuplicate(doc.entity, doc.tipdoc, doc.docnro, doc.datemi)) {
            r.status = RegisterResult::Status::Duplicate;
            r.message = duplicateMessage(side_);
            return r;
        }
        db::Params p = {{QStringLiteral(":WENTIDADE"), doc.entity},
                        {QStringLiteral(":WTIPDOC"), doc.tipdoc},
                        {QStringLiteral(":WDOCNRO"), doc.docnro},
                        {QStringLiteral(":WNOME"), who->nome},
                        {QStringLiteral(":WDATEMI"), doc.datemi},
                        {QStringLiteral(":WSIGLA"), type->sigla},
                        {QStringLiteral(":WDATVENC"), doc.datvenc},
                        {QStringLiteral(":WCNDPGT"), doc.cndpgt},
                        {QStringLiteral(":WDATPAG"), kZeroDate},
                        {QStringLiteral(":WVALDOC"), db::param(doc.valdoc)},
                        {QStringLiteral(":WVALMER"), db::param(doc.valmer)},
                        {QStringLiteral(":WVALDESC"), db::param(doc.valdesc)},
                        {QStringLiteral(":WDEBCRE"), debcre},
                        {QStringLiteral(":WABERTURA"), QDate::currentDate()},
                        {QStringLiteral(":WPREDAT"), doc.predat.isEmpty() ? QStringLiteral("N") : doc.predat.left(1)},
                        {QStringLiteral(":WNRDIAS"), days},
                        {QStringLiteral(":WSVALAPAGAR"), db::param(signedOpen)}};
        // A new document is wholly open, so VALAPAGAR_N starts equal to VALDOC; the value is bound
        // a second time under its own name.
        p.emplace_back(QStringLiteral(":WVALDOC2"), db::param(doc.valdoc));
        if (supplier) {
            db::exec(db_,
                     QStringLiteral("INSERT INTO FRNCOBMAS (FORNECEDOR, TIPDOC, DOCNRO, DATEMI, FRNNOME, CNTSIGLA, DATVENC, CNDPGT, DATPAG, "
                                    "VALDOC, VALMER, VALDESC, VALAPAGAR_N, TOTPAG, DEBCRE, AVISOPAG, DATABERTURA, NROPAG, PREDAT, NRDIAS, "
                                    "SVALAPAGAR_N) VALUES (:WENTIDADE, :WTIPDOC, :WDOCNRO, :WDATEMI, :WNOME, :WSIGLA, :WDATVENC, :WCNDPGT, "
                                    ":WDATPAG, :WVALDOC, :WVALMER, :WVALDESC, :WVALDOC2, 'N', :WDEBCRE, 0, :WABERTURA, 0, :WPREDAT, :WNRDIAS, "
                                    ":WSVALAPAGAR)"),
                     p);
        } else {
            // Only the customer table receives this text. It joins the type's description and the
            // number, as in "Factura Nº : 123", and is cut to 25 characters, so a long description
            // can push the number out.
            p.emplace_back(QStringLiteral(":WOBSERV"), (type->descri.trimmed() + QStringLiteral(" Nº : ") + QString::number(doc.docnro)).left(25));
            db::exec(db_,
                     QStringLiteral("INSERT INTO CLICOBMAS (CLIENTE, TIPDOC, SERIE, DOCNRO, CLINOME, DATEMI, CNTSIGLA, DATVENC, CNDPGT, DATPAG, "
                                    "VALDOC, VALMER, VALDESC, VALAPAGAR_N, TOTPAG, DEBCRE, DATABERTURA, RECIBO, NROPAG, PREDAT, NRDIAS, "
                                    "SVALAPAGAR_N, OBSERV) VALUES (:WENTIDADE, :WTIPDOC, 1, :WDOCNRO, :WNOME, :WDATEMI, :WSIGLA, :WDATVENC, "
                                    ":WCNDPGT, :WDATPAG, :WVALDOC, :WVALMER, :WVALDESC, :WVALDOC2, 'N', :WDEBCRE, :WABERTURA, 0, 0, :WPREDAT, "
                                    ":WNRDIAS, :WSVALAPAGAR, :WOBSERV)"),
                     p);
        }
        // Runs in the same transaction as the INSERT, so the document and its share of the ageing
        // row are saved together or not at all.
        addToAgeing(db_, side_, doc.entity, days, signedOpen);
        tx.commit();
    } catch (const db::DbError &e) {
        // Another workstation can insert the same key after isDuplicate has looked. The database
        // then rejects this INSERT, and the user gets the same answer as for a duplicate found
        // beforehand. The transaction has already been rolled back when this handler runs. Other
        // errors go on to the caller.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.status = RegisterResult::Status::Duplicate;
        r.message = duplicateMessage(side_);
    }
    return r;
}

// The sources are tried in order: an advance on either side, then for customers an ordinary
// receipt, then a sales document or notice. An empty result lets alter and remove go ahead, so an
// operation that starts creating documents here must be added to this search.
QString CurrentAccountRegister::originOf(const DocumentKey &key) const
{
    const auto a = advanceOrigin(db_, key);
    if (a && a->advance)
        return tr("pelo Adiantamento nº %1").arg(a->number);
    if (isSupplier(side_))
        return {};   // an ordinary advice leaves no document of its own
    if (a)
        return tr("pelo Recibo nº %1").arg(a->number);
    // A sales document or notice of the customer, of the number and series, whose kind posts to
    // this account type in a year's parameters.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT F.TIPDOC FROM FACMOVIM F WHERE F.SERIE = :WSERIE AND F.DOCNRO = :WDOCNRO AND F.CLINRO = :WCLIENTE "
                                          "AND EXISTS (SELECT 1 FROM GTSPARGER G WHERE (F.TIPDOC = '1' AND G.DESCFACTURA = :WT1) OR "
                                          "(F.TIPDOC = '3' AND G.DESCNCREDITO = :WT3) OR (F.TIPDOC = '4' AND G.DESCAVDEBITO = :WT4) OR "
                                          "(F.TIPDOC = '5' AND G.DESCAVCREDITO = :WT5)) ORDER BY F.TIPDOC"),
                           {{QStringLiteral(":WSERIE"), key.serie},
                            {QStringLiteral(":WDOCNRO"), key.docnro},
                            {QStringLiteral(":WCLIENTE"), key.entity},
                            {QStringLiteral(":WT1"), key.tipdoc},
                            {QStringLiteral(":WT3"), key.tipdoc},
                            {QStringLiteral(":WT4"), key.tipdoc},
                            {QStringLiteral(":WT5"), key.tipdoc}});
    if (!q.next())
        return {};
    // Several kinds may match the same number and series; the ordering makes the lowest one name
    // the origin, so '1' wins over '3'.
    const QString kind = q.value(0).toString().trimmed();
    db::drain(q);
    if (kind == QLatin1String("1"))
        return tr("pela Factura nº %1 (Série %2)").arg(key.docnro).arg(key.serie);
    if (kind == QLatin1String("3"))
        return tr("pela Nota de Crédito nº %1 (Série %2)").arg(key.docnro).arg(key.serie);
    if (kind == QLatin1String("4"))
        return tr("pelo Aviso de Débito nº %1 (Série %2)").arg(key.docnro).arg(key.serie);
    // The query admits only kinds 1, 3, 4 and 5, so what remains here is 5. A kind added to the
    // query needs its own branch above, or it would be reported as a credit notice.
    return tr("pelo Aviso de Crédito nº %1 (Série %2)").arg(key.docnro).arg(key.serie);
}

QString CurrentAccountRegister::originDeleteMessage(const QString &origin)
{
    // The origin is the phrase built by originOf and fits in mid-sentence, as in "lançado pelo
    // Recibo nº 12".
    return tr("Este documento foi lançado %1: não se elimina aqui, elimina-se ou anula-se nessa operação ... <Enter>").arg(origin);
}

QString CurrentAccountRegister::originAlterMessage(const QString &origin)
{
    return tr("Este documento foi lançado %1: o valor, o sinal e a data de emissão não se alteram aqui (só o vencimento, a condição "
              "e o pré-datado) ... <Enter>")
        .arg(origin);
}

// The key and the expected amounts come from original, the new values from changed. Entity, type
// and number are therefore never rewritten, even if changed holds others.
RegisterResult CurrentAccountRegister::alter(const StoredDocument &original, const RegisterDocument &changed)
{
    RegisterResult r;
    if (changed.valdoc <= Money8() || !(r.message = validate(changed)).isEmpty()) {
        r.status = RegisterResult::Status::Invalid;
        return r;
    }
    const SideTables &t = tables(side_);
    const bool supplier = isSupplier(side_);
    const DocumentKey key = original.doc.key();
    // One list serves both the SET and the WHERE parts. The old amounts use names starting with
    // :WOLD so that they do not collide with the new :WVALDOC and :WVALAPAGAR.
    db::Params p = documentParams(key);
    addUnsettledParams(p, original);
    p.emplace_back(QStringLiteral(":WDATVENC"), changed.datvenc);
    p.emplace_back(QStringLiteral(":WCNDPGT"), changed.cndpgt);
    p.emplace_back(QStringLiteral(":WPREDAT"), changed.predat.isEmpty() ? QStringLiteral("N") : changed.predat.left(1));
    p.emplace_back(QStringLiteral(":WVALMER"), db::param(changed.valmer));
    p.emplace_back(QStringLiteral(":WVALDESC"), db::param(changed.valdesc));
    p.emplace_back(QStringLiteral(":WVALDOC"), db::param(changed.valdoc));
    // Nothing has been paid on an unsettled document, so its open amount becomes the whole new
    // total.
    p.emplace_back(QStringLiteral(":WVALAPAGAR"), db::param(changed.valdoc));
    p.emplace_back(QStringLiteral(":WNRDIAS"), int(changed.datvenc.daysTo(working_)));
    // The sign is taken from the original because DEBCRE is not among the columns updated; using
    // the sign in changed could make the signed amount disagree with the stored row.
    p.emplace_back(QStringLiteral(":WSVALAPAGAR"), db::param(signedAmount(side_, original.doc.debcre, toMoney4(changed.valdoc, Rounding::fourDecimals()))));
    p.emplace_back(QStringLiteral(":WDTULTALTER"), QDateTime::currentDateTime());
    p.emplace_back(QStringLiteral(":WUTIL"), session::UtilActual.left(15));
    QString set = QStringLiteral("DATVENC = :WDATVENC, CNDPGT = :WCNDPGT, PREDAT = :WPREDAT, VALMER = :WVALMER, VALDESC = :WVALDESC, "
                                 "VALDOC = :WVALDOC, VALAPAGAR_N = :WVALAPAGAR, NRDIAS = :WNRDIAS, SVALAPAGAR_N = :WSVALAPAGAR, "
                                 "DTULTALTER = :WDTULTALTER, UTILALTER = :WUTIL");
    if (!supplier) {
        // The issue date of a customer document is not part of its key.
        set += QStringLiteral(", DATEMI = :WNEWDATEMI");
        p.emplace_back(QStringLiteral(":WNEWDATEMI"), changed.datemi);
    }
    db::Transaction tx(db_);
    // A document another operation made keeps what its origin gave it.
    const auto money = [](Money8 v) { return toMoney4(v, Rounding::fourDecimals()); };
    // Amounts are compared at four decimals, so 100.00004 against 100.00000 is no change. An empty
    // sign in changed means none was given and is not a difference. Due date, condition and
    // post-dated flag are left out on purpose: they may change whatever the origin.
    const bool touchesMoney = money(changed.valdoc) != money(original.doc.valdoc) || money(changed.valmer) != money(original.doc.valmer)
                              || money(changed.valdesc) != money(original.doc.valdesc) || changed.datemi != original.doc.datemi
                              || (!changed.debcre.isEmpty() && changed.debcre != original.doc.debcre);
    if (touchesMoney) {
        if (const QString origin = originOf(key); !origin.isEmpty()) {
            r.status = RegisterResult::Status::Invalid;
            r.message = originAlterMessage(origin);
            return r;   // rolled back: nothing written
        }
    }
    // Only this document moves in the entity's ageing row.
    int changedRows = 0;
    // The UPDATE runs as a callback of changeDocument, which looks after the ageing row. Run on
    // its own, it would change the document and leave the ageing amounts as they were.
    changeDocument(db_, key, [&] {
        changedRows = db::exec(db_, QStringLiteral("UPDATE %1 SET %2 WHERE %3%4").arg(t.documents, set, documentWhere(side_), unsettledWhere(side_)), p)
                          .numRowsAffected();
    });
    // No row matches when the document was settled, deleted or given other amounts since it was
    // read. The return skips the commit, which also undoes anything changeDocument did to the
    // ageing row.
    if (changedRows != 1) {
        r.status = RegisterResult::Status::Settled;
        r.message = settledMessage();
        return r;   // rolled back
    }
    tx.commit();
    return r;
}

RegisterResult CurrentAccountRegister::remove(const StoredDocument &doc)
{
    RegisterResult r;
    const SideTables &t = tables(side_);
    db::Params p = documentParams(doc.doc.key());
    addUnsettledParams(p, doc);
    db::Transaction tx(db_);
    // alter asks for the origin only when money, sign or issue date change; a deletion removes all
    // of them, so here the question is always asked.
    if (const QString origin = originOf(doc.doc.key()); !origin.isEmpty()) {
        r.status = RegisterResult::Status::Invalid;
        r.message = originDeleteMessage(origin);
        return r;   // rolled back: nothing deleted
    }
    int deleted = 0;
    // As in alter, the statement goes through changeDocument so that the document's amount leaves
    // the ageing row with it. The row count is kept outside the callback for the check that
    // follows.
    changeDocument(db_, doc.doc.key(), [&] {
        deleted = db::exec(db_, QStringLiteral("DELETE FROM %1 WHERE %2%3").arg(t.documents, documentWhere(side_), unsettledWhere(side_)), p)
                      .numRowsAffected();
    });
    // Anything but exactly one deleted row is refused, and returning before commit restores both
    // the document and the ageing row.
    if (deleted != 1) {
        r.status = RegisterResult::Status::Settled;
        r.message = deleteRefusedMessage();
        return r;   // rolled back
    }
    tx.commit();
    return r;
}

QString CurrentAccountRegister::duplicateMessage(Side side)
{
    // insert uses this text both for a duplicate it finds itself and for one the database rejects,
    // so the user sees no difference between them.
    return side == Side::Supplier ? tr("Este Documento já Existe ... <ENTER> ...") : tr("Este movimento já foi Registado ... <Enter> ...");
}

QString CurrentAccountRegister::settledMessage()
{
    // The wording names both causes because a count of zero rows does not tell a settlement from
    // another change.
    return tr("O documento foi liquidado ou alterado noutro posto entretanto: a alteração não foi gravada.");
}

QString CurrentAccountRegister::deleteRefusedMessage()
{
    return tr("O documento foi liquidado ou alterado noutro posto entretanto: não foi eliminado.");
}

QString CurrentAccountRegister::commercialMissingMessage()
{
    return tr("PARAMETROS GERAIS (GESTÃO COMERCIAL), NÃO ESTÃO DEFINIDOS !!!");
}

} // namespace rz::treasury::accounts
