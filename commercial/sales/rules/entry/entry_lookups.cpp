/*
 * Answers the entry screen's questions with reads only: each function runs its statement on the
 * connection it is given and keeps nothing between calls. The single-row lookups return an empty
 * optional when no row matches, while the stock panel and the document list come back with empty
 * lists instead. Code descriptions go through one shared helper; articles are offered and accepted
 * under the same kind filter. The document list relies on the yearly numbering for which unstamped
 * headers belong to a year.
 */
#include "entry_lookups.h"

#include <QSqlQuery>

#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "yearly_numbers.h"

namespace rz::commercial::sales {

namespace {
// Statements that bind this must spell the placeholder exactly as :WCODIGO.
const QString kCode = QStringLiteral(":WCODIGO");

// Runs a one-column statement whose only parameter is :WCODIGO; an invalid variant means no
// description was found.
std::optional<QString> nameOf(const QSqlDatabase &db, const QString &sql, int code)
{
    const QVariant v = db::scalar(db, sql, {{kCode, code}});
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}
} // namespace

std::optional<QString> conditionText(const QSqlDatabase &db, int code)
{
    const std::optional<PaymentCondition> c = paymentCondition(db, code);
    if (!c)
        return std::nullopt;
    // All four texts go in with a single arg call, so a "%1" typed inside the description is not
    // taken for a place marker. The last % is printed as it stands.
    return QStringLiteral("%1 %2 %3 %4%").arg(shortNumber(c->nrdias), c->tipdoc, c->descri, shortNumber(c->prcdesc));
}

std::optional<QString> bankName(const QSqlDatabase &db, int code)
{
    return nameOf(db, QStringLiteral("SELECT NOME FROM BANCOS WHERE CODIGO = :WCODIGO"), code);
}

std::optional<QString> loadingPlaceName(const QSqlDatabase &db, int code)
{
    return nameOf(db, QStringLiteral("SELECT NOME FROM LOCCARGA WHERE CODIGO = :WCODIGO"), code);
}

std::optional<DeliveryPlace> deliveryPlace(const QSqlDatabase &db, int clinro, int codigo)
{
    // A place code counts only within its customer, so both values are needed to find the row.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT IDENTIFICACAO, MORADA1, MORADA2, CODPOSTAL FROM LOCDESCARGA WHERE CLINRO = :WCLINRO AND "
                                          "CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCLINRO"), clinro}, {kCode, codigo}});
    if (!q.next())
        return std::nullopt;
    return DeliveryPlace{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
}

std::optional<QDate> deliveryNoteDate(const QSqlDatabase &db, int guinro)
{
    const QVariant d = db::scalar(db, QStringLiteral("SELECT DATEMI FROM GUIMOVIM WHERE TIPDOC = '1' AND DOCNRO = :WCODIGO"), {{kCode, guinro}});
    if (!d.isValid())
        return std::nullopt;
    return d.toDate();
}

std::optional<SaleArticle> saleArticle(const QSqlDatabase &db, const QString &codigo)
{
    // The VAT rate comes from a subquery rather than a join, so an article whose VAT code is gone
    // is still found; its rate is then NULL and reads as 0. TIPOARTIGO is compared as text, and an
    // article of kind "6" or above is reported as not found.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT A.DESIGNACAO, A.UNVENDA, A.PRECO1, A.PRECO2, A.PRECO3, A.PRECO4, A.CODIVA, A.TIPOARTIGO, "
                                          "(SELECT I.PRCIVA FROM IVA I WHERE I.CODIGO = A.CODIVA) AS PRCIVA FROM ARTIGOSCLS A "
                                          "WHERE A.CODIGO = :WARTIGO AND A.TIPOARTIGO < '6'"),
                           {{QStringLiteral(":WARTIGO"), codigo.trimmed()}});
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    SaleArticle a;
    a.designacao = q.value(0).toString();
    a.unvenda = q.value(1).toString();
    // Prices are read by position: columns 2 to 5 of the select are PRECO1 to PRECO4, so i = 3
    // reads column 5. A column added before them in the statement would shift the prices.
    for (int i = 0; i < 4; ++i)
        a.precos[i] = db::money8(q.value(2 + i));
    a.codiva = c["CODIVA"].toInt();
    a.tipoartigo = c["TIPOARTIGO"].toString().trimmed();
    a.prciva = c["PRCIVA"].toDouble();
    return a;
}

// Keeps the same kind filter as saleArticle, so that an article picked from the list is not
// refused afterwards; change both together. Ordering by designation falls back on the code, which
// gives equal designations a stable order.
QString saleArticlesLookup(ArticleListOrder order)
{
    return QStringLiteral("SELECT CODIGO, DESIGNACAO FROM ARTIGOSCLS WHERE TIPOARTIGO < '6' ORDER BY ")
           + (order == ArticleListOrder::Designation ? QStringLiteral("DESIGNACAO, CODIGO") : QStringLiteral("CODIGO"));
}

bool warehouseExists(const QSqlDatabase &db, int armazem)
{
    return db::scalar(db, QStringLiteral("SELECT 1 FROM STKARMAZEM WHERE CODIGO = :WCODIGO"), {{kCode, armazem}}).isValid();
}

// The total is the article's own EXIQTD, not the sum of the warehouse rows, and it is not limited
// to `ano`: a year without rows gives an empty list beside a total that may not be 0. An unknown
// article gives 0.
PanelStock articleStock(const QSqlDatabase &db, const QString &artigo, const QString &ano)
{
    PanelStock s;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CODIGO, EXIQTD FROM STKARTGARMZ WHERE ARTIGO = :WARTIGO AND ANO = :WANO ORDER BY CODIGO"),
                           {{QStringLiteral(":WARTIGO"), artigo}, {QStringLiteral(":WANO"), ano}});
    while (q.next())
        s.byWarehouse.append({q.value(0).toInt(), q.value(1).toDouble()});
    s.total = db::scalar(db, QStringLiteral("SELECT EXIQTD FROM ARTIGOSCLS WHERE CODIGO = :WARTIGO"), {{QStringLiteral(":WARTIGO"), artigo}}).toDouble();
    return s;
}

std::optional<ShownTotals> shownTotals(const QSqlDatabase &db, const DocKey &key)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT VALMERC, VALDESC, VALIVA, IRS_VALOR, VALTOT FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND "
                                          "SERIE = :WSERIE AND DOCNRO = :WDOCNRO"),
                           {{QStringLiteral(":WTIPDOC"), key.tipdoc}, {QStringLiteral(":WSERIE"), key.serie}, {QStringLiteral(":WDOCNRO"), key.docnro}});
    if (!q.next())
        return std::nullopt;
    return ShownTotals{db::money8(q.value(0)), db::money8(q.value(1)), db::money8(q.value(2)), db::money4(q.value(3)), db::money4(q.value(4))};
}

QList<ListedDocument> documentsOfYear(const QSqlDatabase &db, const QString &tipdoc, int serie, int year)
{
    // Stamped with the year, or not stamped yet (a header before its first line) and one of the year's.
    const YearlyNumbers numbers(db, NumberedFile::Documents, tipdoc, serie, year);
    // yearParams has to supply every placeholder here, :WTIPDOC, :WSERIE and :WANO as well as
    // those inside yearRows. The inner brackets keep the yearRows condition tied to headers with
    // an empty ANO; a stamped row is matched by its year alone. A NULL CANC counts as not
    // cancelled.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DOCNRO, DATEMI, CLINRO, CLINOM, VALTOT, COALESCE(UTILIZADOR, '') FROM FACMOVIM WHERE TIPDOC = :WTIPDOC "
                                          "AND SERIE = :WSERIE AND TIPFAC = 'N' AND COALESCE(CANC, 'N') <> 'S' AND (ANO = :WANO OR "
                                          "(COALESCE(ANO, '') = '' AND ")
                               + numbers.yearRows() + QStringLiteral(")) ORDER BY TIPDOC, SERIE, DOCNRO"),
                           numbers.yearParams());
    QList<ListedDocument> out;
    // Type and series are fixed by the statement, so the key needs only the number from the row. A
    // blank closing user marks the document as unfinished.
    while (q.next())
        out.append({DocKey{tipdoc, serie, q.value(0).toInt()}, q.value(1).toDate(), q.value(2).toInt(), q.value(3).toString(), db::money4(q.value(4)),
                    q.value(5).toString().trimmed().isEmpty()});
    return out;
}

} // namespace rz::commercial::sales
