#pragma once
// What the sales rules' tests share: the club they run on (a year's parameters and document types, the
// payment conditions, VAT rates, customers, warehouses, stock transactions and articles) and the
// helpers that number, date, fill and read back documents and articles.
#include <QRandomGenerator>
#include <functional>
#include <cmath>
#include <QSqlError>
#include <QTest>

#include "commercial/sales/rules/entry/sales_log.h"
#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/entry/discounts.h"
#include "commercial/sales/rules/entry/entry_lookups.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/notices/notices.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/warehouses.h"
#include "commercial/tables/rules/params.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"
#include "tests/support/decimal_reference.h"
#include "tests/support/sales_fixture.h"
#include "tests/support/test_db.h"
#include "tests/support/workstations.h"

using namespace rz;
using namespace rz::commercial::sales;

Q_DECLARE_METATYPE(rz::commercial::sales::SalesLine)

namespace sales_rules_fixture {

inline const QDate kToday(2010, 6, 30);

using test::sales::run;
using test::sales::val;
inline double dval(const QString &sql) { return val(sql).toDouble(); }

inline SalesSettings salesSettings() { return readSalesSettings(db::club(), QStringLiteral("2010")); }

inline DocKey newDocument(const QString &tipdoc, const QDate &date, int clinro = 1, int serie = 2)
{
    SalesNumbering n(db::club(), QStringLiteral("2010"));
    const NumberProposal p = n.propose(tipdoc, serie);
    const AcceptResult r = n.accept(tipdoc, serie, p.docnro, kToday);
    if (!r.ok())
        qFatal("accept failed");
    const SalesSettings s = salesSettings();
    StockEngine stock(db::club(), s.calculoPmc, s.stkProdutos);
    // Fixtures date documents freely: the date order is the date checks' own test.
    n.setDate(r.key, QDate(2010, 12, 31), s.postsStock(tipdoc) ? &stock : nullptr);
    run("UPDATE FACMOVIM SET DATEMI = :DT, CLINRO = :C, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' WHERE TIPDOC = :T AND "
        "SERIE = :S AND DOCNRO = :D",
        {{":DT", date}, {":C", clinro}, {":T", r.key.tipdoc}, {":S", r.key.serie}, {":D", r.key.docnro}});
    return r.key;
}

inline SalesLine article(const QString &code, double qty, double price, double desc = 0, int codiva = 1, double rate = 23, int arm = 1)
{
    SalesLine l;
    l.artigo = code;
    l.quantid = qty;
    l.precovenda = Money8::fromDouble(price);
    l.prcdesc = desc;
    l.codiva = codiva;
    l.prciva = rate;
    l.armazem = arm;
    l.designacao = code;
    return l;
}

// One line's values as the sum of a document of that line alone sets them: the line's gross
// (VALILIQUIDO) and net (VALLIQUIDO), the document's discount and unrounded VAT.
struct LineFigures {
    Money8 gross, discount, net, vat;
};
inline LineFigures figuresOf(SalesLine l, int decimals)
{
    l.tiporeg = "A";
    QList<SalesLine> one{l};
    const DocumentTotals t = addLines(one, {{l.codiva, l.prciva}}, decimals, 0, false);
    return {one[0].valiliquido, t.valdesc, one[0].valliquido, t.valiva};
}

inline SalesLine saveLine(const DocKey &k, const SalesLine &l)
{
    return SalesLines(db::club(), salesSettings(), QStringLiteral("ANA")).save(k, l);
}

// Removes what tests left in a series: headers, lines and VAT rows.
inline void dropSeries(int serie)
{
    for (const char *table : {"FACMOVDET", "FACMOVIMIVADET", "FACMOVIM"})
        run(QStringLiteral("DELETE FROM %1 WHERE SERIE = :S").arg(QLatin1String(table)), {{":S", serie}});
}

inline QString keyWhere(const DocKey &k)
{
    return QStringLiteral(" WHERE TIPDOC = '%1' AND SERIE = %2 AND DOCNRO = %3").arg(k.tipdoc).arg(k.serie).arg(k.docnro);
}

inline void setArticle(const QString &code, double qty, double value, double pmc)
{
    run("UPDATE ARTIGOSCLS SET EXIQTD = :Q, EXIVAL = :V, PMCUSTO = :P, PULENTRA = 0 WHERE CODIGO = :C",
        {{":Q", qty}, {":V", value}, {":P", pmc}, {":C", code}});
    run("DELETE FROM STKMOV WHERE ARTNRO = :C", {{":C", code}});
    run("DELETE FROM STKARTGARMZ WHERE ARTIGO = :C", {{":C", code}});
    run("DELETE FROM ARTGSTKANT WHERE ARTIGO = :C", {{":C", code}});
    run("INSERT INTO ARTGSTKANT (ARTIGO, ANO, EXIQTD, EXIVAL, PMC, PUE) VALUES (:C, '2010', :Q, :V, :P, 0)",
        {{":Q", qty}, {":V", value}, {":P", pmc}, {":C", code}});
    run("INSERT INTO STKARTGARMZ (ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL) VALUES (:C, '2010', 1, :Q, :V, :Q, :V)",
        {{":Q", qty}, {":V", value}, {":C", code}});
}

// Numbering in 2011 on a workstation's connection: a document numbered as the screen does (the
// proposal accepted as shown, again while another workstation moved the series), provisionally
// dated `provisional`; then dated and given its first line, which stamps its year.
inline DocKey numbered2011(const QSqlDatabase &conn, int serie, const QDate &provisional)
{
    SalesNumbering n(conn, QStringLiteral("2011"));
    AcceptResult r;
    r.status = AcceptResult::Status::Refused;
    for (int attempt = 0; attempt < 50 && !r.ok(); ++attempt) {
        const int shown = n.propose("1", serie).docnro;
        r = n.accept("1", serie, shown, provisional, shown);
    }
    if (!r.ok())
        throw SalesError(r.message);
    return r.key;
}
inline void datedWithALine(const QSqlDatabase &conn, const DocKey &k, const QDate &date)
{
    SalesNumbering(conn, QStringLiteral("2011")).setDate(k, date, nullptr);
    db::exec(conn, "UPDATE FACMOVIM SET CLINRO = 1, CLINOM = 'CAFE CENTRAL', CNDPGT = 1, ISEIVA = 'N', CODPRC = '1' WHERE TIPDOC = :T AND "
                   "SERIE = :S AND DOCNRO = :D",
             {{":T", k.tipdoc}, {":S", k.serie}, {":D", k.docnro}});
    SalesLines(conn, readSalesSettings(conn, QStringLiteral("2010")), QStringLiteral("ANA")).save(k, article("S1", 1, 10));
}
// The dates of the year's invoices in the order of their numbers (every series, as the date
// checks see them).
inline QList<QDate> datesInNumberOrder2011()
{
    QList<QDate> out;
    QSqlQuery q = db::exec(db::club(), "SELECT DATEMI FROM FACMOVIM WHERE TIPDOC = '1' AND ANO = '2011' ORDER BY DOCNRO, SERIE");
    while (q.next())
        out << q.value(0).toDate();
    return out;
}

struct Snapshot {
    double q, v, p;
};
inline Snapshot article(const QString &code)
{
    QSqlQuery q = db::exec(db::club(), "SELECT EXIQTD, EXIVAL, PMCUSTO FROM ARTIGOSCLS WHERE CODIGO = :C", {{":C", code}});
    q.next();
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
}

// The club every class of the sales rules' tests starts from, on databases just created.
inline void setUpSalesClub()
{
        test::sales::startSession(kToday);
        test::sales::insertParameters("2010", {.stocks = true, .trsInvoice = 51, .trsCashSale = 51, .trsCreditNote = 52, .irs = 20});
        test::sales::insertDocumentTypes(true);
        test::sales::insertPaymentCondition(2);
        run("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (2, 0, 'N', 'Pronto', 0)");
        test::sales::insertVatRates(3);
        test::sales::insertCustomer(false);
        run("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, CNDPGT) VALUES (2, 'BAR NOVO', 'BAR', 1)");
        run("INSERT INTO STKARMAZEM (CODIGO, NOME, BLOQUEADO) VALUES (1, 'CENTRAL', 'N'), (2, 'FECHADO', 'S')");
        run("INSERT INTO UTIL_ARMAZEM (UTIL, ARMAZEM) VALUES ('ANA', 1), ('ANA', 2)");
        run("INSERT INTO STKTRS (TRSCOD, TRSNOM, REDNOM, TRSCALC, TRSTIP, PMCUST, PULENT, DEVOLUCAO) VALUES "
            "(51, 'Venda', 'VENDA', '3', 'S', 'S', 'N', 'N'), (52, 'Devolucao', 'DEVOL', '3', 'E', 'S', 'N', 'N'), "
            "(53, 'Compra', 'COMPRA', '1', 'E', 'S', 'S', 'N'), (54, 'Errada', 'ERR', '9', 'S', 'S', 'N', 'N')");
        run("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODIVA, PRECO1, PMCUSTO, CUSTOPADRAO, PULENTRA, "
            "EXIQTD, EXIVAL) VALUES ('A1', 'CAFE', '2', 'F', 1, 1, 5, 4, 0, 10, 50), ('S1', 'SERVICO', '3', 'F', 1, 100, 0, 0, 0, 0, 0), "
            "('P1', 'PRODUTO', '1', 'F', 1, 2, 1, 1, 0, 0, 0), ('B1', 'BOLO', '2', 'F', 1, 2, 1, 1, 0, 0, 0)");
        db::exec(db::general(), "INSERT INTO UTILIZADORES (NRO, NOM, SERIEFAC, ARMZ_FAC, LOGGERAL) VALUES ('ANA', 'ANA', 2, 0, 'S'), "
                                "('RUI', 'RUI', 0, 3, 'S')");
}

// A class of the sales rules' cases: its own databases, with the club set up.
class SalesRulesCase {
protected:
    std::unique_ptr<test::TestDatabases> dbs;
    void startCase()
    {
        dbs = std::make_unique<test::TestDatabases>(true, kToday);
        setUpSalesClub();
    }
};

} // namespace sales_rules_fixture
