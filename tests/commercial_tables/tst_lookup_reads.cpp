// Every read the code look-ups open, run on the database: the commercial look-up lists, the
// article and supplier searches and the shared code-table look-ups. Two rows or more of each
// table, written out of order and sharing column names across the joined tables, so that a read
// that fails on one backend (an ambiguous column of a join) or comes back in the wrong order shows.
#include <QTest>
#include <functional>

#include "commercial/tables/rules/articles.h"
#include "commercial/tables/rules/lookup_lists.h"
#include "common/tables/rules/reference_tables.h"
#include "ctest.h"
#include "platform/core/dataset.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::commercial;
using ctest::exec;

namespace {

// One read: how the dataset is set, the column that tells its rows apart and what it gives, in order.
struct LookupRead {
    // Starts the message when the read fails, so it tells which read broke. It points at a string
    // literal and owns nothing.
    const char *name;
    // Called on a new, unopened dataset to give it its SQL and any parameters. The test opens the
    // dataset itself afterwards, so an error of the statement is caught there.
    std::function<void(Dataset &)> set;
    QString column;
    // The values of that column as trimmed text, one for each row. The lists are compared whole,
    // so a missing row, an extra one or two swapped rows all count as a failure.
    QStringList expected;
};

// The lambda keeps its own copy of the SQL, because it runs long after the string passed in is
// gone.
std::function<void(Dataset &)> plain(const QString &sql)
{
    return [sql](Dataset &ds) { ds.setSql(sql); };
}

// For reads that come with their own parameter values. The whole read is captured by copy, since
// the callers pass temporaries.
std::function<void(Dataset &)> withParams(const lookups::Read &read)
{
    return [read](Dataset &ds) {
        ds.setSql(read.sql);
        for (const auto &p : read.params)
            ds.setParam(p.first, p.second);
    };
}

// Rows that others refer to go in first: countries and areas before postal codes, payment
// conditions and classes before customers and suppliers, families before articles. The expected
// lists of everyLookupRead() are worked out from these rows, so a row added or changed here must
// be followed there.
void seedLookedUpTables()
{
    // Postal codes in two countries, the first code of the list in the second country.
    exec("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')");
    exec("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (2, 'ES', 'E', 'Espanha')");
    exec("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (3, 'NO', 'Norte', 1)");
    exec("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'BR', 'Braga', 3)");
    exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
         "VALUES (1, '4700-001', 'Braga', 'BR', 1, 3)");
    // Goes in second but has the lower postal code, so the list by code reads Espanha, Portugal
    // while the insertion order would read Portugal, Espanha.
    exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
         "VALUES (2, '1000-001', 'Vigo', 'BR', 2, 3)");
    for (const char *t : {"CLASCLI", "CLASFRN", "CLASARTG"}) {
        // Code 2 has the name that sorts first and is also inserted first. Order by code gives
        // Zeta, Alfa; order by name or no order at all gives Alfa, Zeta.
        exec(QStringLiteral("INSERT INTO %1 (CODIGO, DESIGNACAO, SIGLA) VALUES (2, 'Alfa', 'A')").arg(QLatin1String(t)));
        exec(QStringLiteral("INSERT INTO %1 (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Zeta', 'Z')").arg(QLatin1String(t)));
    }
    exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (2, 60, 'C', 'A 60 dias', 0)");
    exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI, PRCDESC) VALUES (1, 30, 'C', 'A 30 dias', 2)");
    exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, AGENCIA) VALUES (2, 'Banco Alfa', 'BA', 'Sede')");
    exec("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, AGENCIA) VALUES (1, 'Banco Zeta', 'BZ', 'Sede')");
    // The method with the lower TIPO goes in first, so the expected AEREO, RODOVIARIO can come
    // from neither TIPO nor the insertion order.
    exec("INSERT INTO METEXPEDICAO (METEXPEDICAO, TIPO, PERCUSTO) VALUES ('RODOVIARIO', '1', 0)");
    exec("INSERT INTO METEXPEDICAO (METEXPEDICAO, TIPO, PERCUSTO) VALUES ('AEREO', '2', 0)");
    // Code 2 has the smaller discount, so the expected Dez, Cinco follows the code and not the
    // value or the name.
    exec("INSERT INTO DESCMERC (CODIGO, DESC01, DESCRI) VALUES (2, 5, 'Cinco')");
    exec("INSERT INTO DESCMERC (CODIGO, DESC01, DESCRI) VALUES (1, 10, 'Dez')");
    exec("INSERT INTO LOCCARGA (CODIGO, NOME) VALUES (2, 'Armazém Norte')");
    exec("INSERT INTO LOCCARGA (CODIGO, NOME) VALUES (1, 'Armazém Sul')");
    exec("INSERT INTO VIATURAS (VIATURA, MARCA, MODELO) VALUES ('ZZ-11-11', 'Volvo', 'FH')");
    exec("INSERT INTO VIATURAS (VIATURA, MARCA, MODELO) VALUES ('AA-00-00', 'Iveco', 'Daily')");
    // The codes 23 and 6 also tell a numeric order from a text one: as numbers 6 comes first, as
    // text "23" would.
    exec("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO) VALUES (23, 23, 'Portugal', 'NOR', 'N')");
    exec("INSERT INTO IVA (CODIGO, PRCIVA, PAIS, TIPO, MERCADO) VALUES (6, 6, 'Portugal', 'RED', 'N')");
    exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('VINHOS')");
    exec("INSERT INTO FAMILIAS (FAMILIA) VALUES ('AGUAS')");
    exec("INSERT INTO SUBFAMILIAS (FAMILIA, SUBFAMILIA) VALUES ('VINHOS', 'TINTO')");
    exec("INSERT INTO SUBFAMILIAS (FAMILIA, SUBFAMILIA) VALUES ('VINHOS', 'BRANCO')");
    // A subfamily of another family. It sorts before BRANCO and TINTO, so the read for VINHOS
    // would start with ALCALINA if its family filter were lost.
    exec("INSERT INTO SUBFAMILIAS (FAMILIA, SUBFAMILIA) VALUES ('AGUAS', 'ALCALINA')");
    // Customers, suppliers and entities: number order and name order differ.
    for (const char *t : {"CLIENTES", "FORNECEDORES", "ENTIDADES"}) {
        // Customers and suppliers also get a payment condition and a class, each with code 1, and
        // the class column differs between them. Entities get neither, so both additions stay
        // empty. For CLIENTES the statement becomes (CODIGO, NOME, SIGLA, NIF, CNDPGT, CLASCLI)
        // with the values (2, 'Alfa Lda', 'A', '.', 1, 1).
        const QString cols = QLatin1String(t) == QLatin1String("CLIENTES")       ? QStringLiteral(", CNDPGT, CLASCLI")
                             : QLatin1String(t) == QLatin1String("FORNECEDORES") ? QStringLiteral(", CNDPGT, CLASFRN")
                                                                                 : QString();
        const QString vals = cols.isEmpty() ? QString() : QStringLiteral(", 1, 1");
        exec(QStringLiteral("INSERT INTO %1 (CODIGO, NOME, SIGLA, NIF%2) VALUES (2, 'Alfa Lda', 'A', '.'%3)").arg(QLatin1String(t), cols, vals));
        exec(QStringLiteral("INSERT INTO %1 (CODIGO, NOME, SIGLA, NIF%2) VALUES (1, 'Zeta Lda', 'Z', '.'%3)").arg(QLatin1String(t), cols, vals));
    }
    // Customer 1 and entity 1 keep the SIGLA 'Z', so the FZ expected from selectArticleSuppliers
    // can only come from the suppliers table.
    exec("UPDATE FORNECEDORES SET SIGLA = 'FZ' WHERE CODIGO = 1");
    exec("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO) VALUES (1, 2, 'Loja')");
    exec("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO) VALUES (1, 1, 'Sede')");
    // A place of another customer that reuses code 1. Without the customer filter the reads for
    // customer 1 would return three rows instead of two.
    exec("INSERT INTO LOCDESCARGA (CLINRO, CODIGO, IDENTIFICACAO) VALUES (2, 1, 'Outro')");
    // Articles: code, bar code and designation orders all differ.
    exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS, FICTEC, CUSTOPADRAO, PRECOIVA1) "
         "VALUES ('B01', 'Agua do Luso', '2', 'AGUAS', '9', 'N', 0.2, 0.5)");
    exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS, FICTEC, CUSTOPADRAO, PRECOIVA1) "
         "VALUES ('A01', 'Vinho Tinto', '2', 'VINHOS', '1', 'S', 3, 6)");
    // With this third article the orders are A01, B01, C01 by code, A01, C01, B01 by bar code and
    // B01, C01, A01 by designation, while the insertion order is B01, A01, C01. No two are alike,
    // so a read sorted by the wrong column cannot pass.
    exec("INSERT INTO ARTIGOSCLS (CODIGO, DESIGNACAO, TIPOARTIGO, FAMILIA, CODBARRAS, FICTEC, CUSTOPADRAO, PRECOIVA1) "
         "VALUES ('C01', 'Sumo', '2', 'AGUAS', '5', 'N', 1, 2)");
    // Supply conditions: supplier 1 sells both waters and wines, supplier 2 the wine only; the
    // names the conditions keep sort the other way from the numbers.
    exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME, DESIGNACAO, PRECO) VALUES ('B01', 1, 'Zeta Lda', 'Luso', 0.2)");
    exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME, DESIGNACAO, PRECO) VALUES ('A01', 2, 'Alfa Lda', 'Tinto', 3)");
    // Gives A01 two suppliers and supplier 1 two articles. Sorted by article and then supplier
    // number, CODFORN reads 1, 2, 1; by supplier number alone it would read 1, 1, 2, and by the
    // stored name 2, 1, 1.
    exec("INSERT INTO STKARTGFORN (CODARTG, CODFORN, NOME, DESIGNACAO, PRECO) VALUES ('A01', 1, 'Zeta Lda', 'Tinto', 3.1)");
    // The settlement types of receipts and payments, and two deposit slips of bank 1 out of date order.
    exec("INSERT INTO LIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI) VALUES (2, 'TRF', 'Transferência')");
    exec("INSERT INTO LIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI) VALUES (1, 'CHQ', 'Cheque')");
    // The codes differ from those of the receipts table, so a look-up that reads the wrong one of
    // the two tables gives 1, 2 instead of 201, 202.
    exec("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI) VALUES (202, 'TRF', 'Transfer.')");
    exec("INSERT INTO FLIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI) VALUES (201, 'CHQ', 'Cheque')");
    // The date is bound as a parameter, so the statement depends on no backend's way of writing
    // dates.
    exec("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (1, :D, 7, 'Banco Zeta', 10)",
         {{":D", QDate(2026, 3, 2)}});
    exec("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (1, :D, 5, 'Banco Zeta', 20)",
         {{":D", QDate(2026, 3, 1)}});
    // A slip of another bank on the same day as slip 5. It must stay out of the look-up for bank
    // 1, and it gives bank 2 a slip whose date can be asked for.
    exec("INSERT INTO TESDEPOSITOSMAS (BANCO, DATDEP, DEPNRO, BANCONOME, VALOR) VALUES (2, :D, 1, 'Banco Alfa', 30)",
         {{":D", QDate(2026, 3, 1)}});
}

// Only pairs each read with its expected rows; the datasets are filled and opened later by the
// test. A new look-up is covered by adding one entry here.
QList<LookupRead> everyLookupRead()
{
    using lookups::ArticleOrder;
    // Alfa Lda has number 2 and Zeta Lda number 1, so name order gives 2, 1. The first list also
    // serves other tables whose codes are 1 and 2.
    const QStringList parties{"1", "2"}, byName{"2", "1"};
    QList<LookupRead> reads = {
        {"postalCodes", plain(lookups::postalCodes()), "CODPOSTAL", {"1000-001", "4700-001"}},
        {"postalCodesWithCountry", plain(lookups::postalCodesWithCountry()), "PAIS", {"Espanha", "Portugal"}},
        {"countriesByName", plain(lookups::countriesByName()), "CODIGO", {"2", "1"}},
        {"classifications CLASCLI", plain(lookups::classifications("CLASCLI")), "CODIGO", parties},
        {"classifications CLASFRN", plain(lookups::classifications("CLASFRN")), "CODIGO", parties},
        {"classifications CLASARTG", plain(lookups::classifications("CLASARTG")), "DESIGNACAO", {"Zeta", "Alfa"}},
        {"paymentConditions", plain(lookups::paymentConditions()), "NRDIAS", {"30", "60"}},
        {"banks", plain(lookups::banks()), "NOME", {"Banco Zeta", "Banco Alfa"}},
        {"shippingMethods", plain(lookups::shippingMethods()), "METEXPEDICAO", {"AEREO", "RODOVIARIO"}},
        {"merchandiseDiscounts", plain(lookups::merchandiseDiscounts()), "DESCRI", {"Dez", "Cinco"}},
        {"loadingPlaces", plain(lookups::loadingPlaces()), "NOME", {"Armazém Sul", "Armazém Norte"}},
        {"vehicles", plain(lookups::vehicles()), "VIATURA", {"AA-00-00", "ZZ-11-11"}},
        {"vatCodes", plain(lookups::vatCodes()), "CODIGO", {"6", "23"}},
        {"families", plain(lookups::families()), "FAMILIA", {"AGUAS", "VINHOS"}},
        {"subFamiliesOf", withParams(lookups::subFamiliesOf("VINHOS")), "SUBFAMILIA", {"BRANCO", "TINTO"}},
        {"deliveryPlacesOf", withParams(lookups::deliveryPlacesOf(1)), "IDENTIFICACAO", {"Sede", "Loja"}},
        {"articles by code", plain(lookups::articles(ArticleOrder::Code)), "CODIGO", {"A01", "B01", "C01"}},
        {"articles by bar code", plain(lookups::articles(ArticleOrder::BarCode)), "CODIGO", {"A01", "C01", "B01"}},
        {"articles by designation", plain(lookups::articles(ArticleOrder::Designation)), "CODIGO", {"B01", "C01", "A01"}},
        {"articleList by code", plain(lookups::articleList(false)), "FICTEC", {"S", "N", "N"}},
        {"articleList by name", plain(lookups::articleList(true)), "CODIGO", {"B01", "C01", "A01"}},
        {"articlesOfSupplier by code", withParams(lookups::articlesOfSupplier(1, false)), "CODARTG", {"A01", "B01"}},
        {"articlesOfSupplier by name", withParams(lookups::articlesOfSupplier(1, true)), "CODARTG", {"B01", "A01"}},
        {"articlesOfSupplier of supplier 2", withParams(lookups::articlesOfSupplier(2, true)), "CODARTG", {"A01"}},
        {"articlesBySupplier", plain(lookups::articlesBySupplier()), "CODFORN", {"1", "2", "1"}},
        {"allRows", plain(lookups::allRows("CLIENTES", "CODIGO")), "NOME", {"Zeta Lda", "Alfa Lda"}},
        {"deliveryPlacesRows", [](Dataset &ds) {
             ds.setSql(lookups::deliveryPlacesRows());
             // Bound through the look-up's own helper, so the test runs that helper too and need
             // not know the parameter's name.
             lookups::setDeliveryPlacesCustomer(ds, 1);
         },
         "CODIGO", parties},
        {"customersForPlaces", plain(lookups::customersForPlaces()), "CODIGO", parties},
        {"supplyConditionsRows", [](Dataset &ds) {
             ds.setSql(lookups::supplyConditionsRows());
             // A01 is the article with two suppliers; B01 has one and could not show an order.
             lookups::setSupplyConditionsArticle(ds, "A01");
         },
         "CODFORN", parties},
        {"selectArticleSuppliers", [](Dataset &ds) { selectArticleSuppliers(ds, "A01"); }, "SIGLA", {"FZ", "A"}},
        {"settlementTypeLookupSql receipts", plain(tables::reftables::settlementTypeLookupSql(false)), "CODIGO", parties},
        {"settlementTypeLookupSql payments", plain(tables::reftables::settlementTypeLookupSql(true)), "CODIGO", {"201", "202"}},
        {"bankLookupSql", plain(tables::reftables::bankLookupSql()), "CODIGO", parties},
        {"depositSlipLookupSql", [](Dataset &ds) {
             ds.setSql(tables::reftables::depositSlipLookupSql());
             ds.setParam(QStringLiteral(":WBANCO"), 1);
         },
         "DEPNRO", {"5", "7"}},
    };
    // The three tables hold the same numbers and names, so one pair of expected lists serves every
    // kind.
    for (PartyKind k : {PartyKind::Customer, PartyKind::Supplier, PartyKind::Entity}) {
        reads.append({"partiesByNumber", plain(lookups::partiesByNumber(k)), "CODIGO", parties});
        reads.append({"partiesByName", plain(lookups::partiesByName(k)), "CODIGO", byName});
    }
    return reads;
}

} // namespace

// Both tests share the rows seeded once at the start and only read them. A test that wrote to
// these tables could change what the other one finds.
class TstLookupReads : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    // Qt Test runs this once before the tests. The databases are created first, because the
    // seeding inserts into them.
    void initTestCase()
    {
        dbs = std::make_unique<test::TestDatabases>();
        ctest::signIn();
        seedLookedUpTables();
    }
    // Runs after the last test and releases the databases here, without waiting for the test
    // object to be destroyed.
    void cleanupTestCase() { dbs.reset(); }

    // Each read runs as the look-up dialog runs it and gives its rows in its order.
    void everyLookupReadRunsInOrder()
    {
        const QList<LookupRead> reads = everyLookupRead();
        // Failures are collected and reported together at the end, so one run shows every broken
        // read; a check inside the loop would stop at the first.
        QStringList faults;
        for (const LookupRead &r : reads) {
            // A new dataset for each read, so no SQL or parameter carries over from the one
            // before.
            Dataset ds(db::Club);
            r.set(ds);
            try {
                ds.open();
            } catch (const db::DbError &e) {
                // A read the database refuses is noted with the backend's message and skipped, and
                // the loop goes on with the next one.
                faults << QStringLiteral("%1: %2").arg(QLatin1String(r.name), e.message);
                continue;
            }
            ds.fetchAll();
            QStringList got;
            // Values are compared as text, so one expected list type serves numbers and strings
            // alike, and trimming keeps the padding of fixed-width columns from counting as a
            // difference.
            for (int i = 0; i < ds.rowCount(); ++i)
                got << ds.value(i, r.column).toString().trimmed();
            // If the VAT codes came back in text order, the line would read "vatCodes: 23,6
            // instead of 6,23".
            if (got != r.expected)
                faults << QStringLiteral("%1: %2 instead of %3").arg(QLatin1String(r.name), got.join(QLatin1Char(',')), r.expected.join(QLatin1Char(',')));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The deposit slip a number names: the latest of its bank with that number.
    void depositSlipDateOfItsBank()
    {
        QCOMPARE(tables::reftables::depositSlipDate(1, 5), QDate(2026, 3, 1));
        QCOMPARE(tables::reftables::depositSlipDate(2, 1), QDate(2026, 3, 1));
        // Slip 5 exists, but in bank 1. Asked for in bank 2 it must give an invalid date, which
        // shows that the number alone does not find a slip.
        QVERIFY(!tables::reftables::depositSlipDate(2, 5).isValid());
    }
};

// The test class is declared in this source file, so the .moc include after this line must stay:
// it brings in the meta-object code that Q_OBJECT needs.
RZ_TEST_GUILESS_MAIN(tst_lookup_reads, TstLookupReads)
#include "tst_lookup_reads.moc"
