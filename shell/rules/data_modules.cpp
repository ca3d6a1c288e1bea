/*
 * Builds the shared datasets, grouped into modules, and controls the order in which the modules
 * come and go. Each constructor hands names, tables and options to DataModule::add, which derives
 * the SQL and the row key from the schema catalogue and registers the dataset for lookup by name.
 * The connections module has to come first because its constructor prepares the databases, and
 * UsersData opens some datasets at once. CreateDataModules runs this chain and loads the grants
 * last; DestroyDataModules undoes it and also cleans up after a failure half way. The schema
 * version module has a create and destroy pair of its own.
 */
#include "data_modules.h"

#include "shell/rules/rights.h"
#include "shell/rules/schema/catalog.h"
#include "shell/rules/startup.h"

#include <QByteArray>

namespace rz::shell {

namespace {
// Set only after every module and the grants are in place, so a failed attempt can be repeated.
bool modulesCreated = false;

// Gives an empty list for a table the schema does not know; add() then writes no ORDER BY unless
// the options name one. With neither a primary key nor a unique index the empty primary key is
// returned, so front() is not called on an empty list.
QStringList keyOf(const QString &table)
{
    QStringList keys;
    const QByteArray name = table.toLatin1();
    if (const schema::Table *t = schema::findTable(name.constData())) {
        // A table without a primary key is keyed on its first unique index (TESMOVIM: DOCNRO).
        const auto &cols = !t->primaryKey.empty() || t->uniques.empty() ? t->primaryKey : t->uniques.front();
        for (const char *k : cols)
            keys << QString::fromLatin1(k);
    }
    return keys;
}

// "COL = :WCOL AND ..." over the given columns.
QString paramsOn(const QStringList &cols)
{
    QStringList parts;
    // One arg() call fills both places of %1: CODIGO and ASSUNTO give "CODIGO = :WCODIGO AND
    // ASSUNTO = :WASSUNTO".
    for (const QString &c : cols)
        parts << QStringLiteral("%1 = :W%1").arg(c);
    return parts.join(QStringLiteral(" AND "));
}
} // namespace

DataModule::DataModule(const QString &name, QObject *parent) : QObject(parent)
{
    setObjectName(name);
}

Dataset *DataModule::dataset(const QString &name) const
{
    return sets_.value(name.toUpper(), nullptr);
}

QString districtsJoinedSelect()
{
    // The country is reached through the area (AREA.SIGLA), not from the district itself. The
    // three tables share the column names CODIGO and DESIGNACAO, so the area's and country's are
    // renamed to keep the district's own names free.
    return QStringLiteral(
        "SELECT DIST.CODIGO, DIST.DESIGNACAO, DIST.SIGLA, DIST.CODIGOAREA, AREA.DESIGNACAO AS AREAZONDESIGN, "
        "PAIS.SIGLA_NIF AS SIGLAPAIS, PAIS.DESIGNACAO AS PAISDESIGN, PAIS.CODIGO AS CODPAIS "
        "FROM CLB_DIST_PROV_EST DIST "
        "JOIN CLB_ZONGEO AREA ON AREA.CODIGO = DIST.CODIGOAREA "
        "JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = AREA.SIGLA");
}

QString postalCodesJoinedSelect()
{
    // The district is found by its SIGLA, and the area has to agree with both the district and the
    // postal code: a postal code with CODIGOAREA 5 whose district lies in area 7 is not listed.
    // The country is checked twice too, by the area's SIGLA and by CODPAIS.
    return QStringLiteral(
        "SELECT CPOS.CODIGO, CPOS.CODPOSTAL, CPOS.LOCALIDADE, CPOS.DIST_PROV_ESTADO, CPOS.CODIGOAREA, CPOS.CODPAIS, "
        "PAIS.SIGLA_NIF AS SIGLAPAIS, PAIS.DESIGNACAO AS PAISDESIGN, AREA.DESIGNACAO AS AREADESIGN, "
        "DIST.DESIGNACAO AS DISTDESIGN "
        "FROM CLB_CODPOSTAL CPOS "
        "JOIN CLB_DIST_PROV_EST DIST ON DIST.SIGLA = CPOS.DIST_PROV_ESTADO "
        "JOIN CLB_ZONGEO AREA ON AREA.CODIGO = DIST.CODIGOAREA AND AREA.CODIGO = CPOS.CODIGOAREA "
        "JOIN CLB_PAISES PAIS ON PAIS.SIGLA_NIF = AREA.SIGLA AND PAIS.CODIGO = CPOS.CODPAIS");
}

Dataset *DataModule::add(const QString &name, const QString &table, const Options &o)
{
    // The module is passed as Qt parent, and DestroyDataModules deletes the modules only, not
    // single datasets.
    auto *ds = new Dataset(o.alias, this);
    ds->setObjectName(name);
    const QStringList keys = keyOf(table);
    const QStringList order = o.orderBy.isEmpty() ? keys : o.orderBy;
    // A select given in the options must end before WHERE and ORDER BY, since both are appended
    // below. With byMember, CLB_SOCIOSDET becomes "SELECT * FROM CLB_SOCIOSDET WHERE CODIGO =
    // :WCODIGO ORDER BY" and its key columns.
    QString sql = o.select.isEmpty() ? QStringLiteral("SELECT * FROM %1").arg(table) : o.select;
    if (!o.where.isEmpty())
        sql += QStringLiteral(" WHERE ") + o.where;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    ds->setSql(sql);
    // Writes go to the one table named here by its schema key, even when the select joins several.
    if (!o.readOnly)
        ds->setUpdateTable(table, keys);
    ds->setRowKey(keys);
    ds->setCachedUpdates(o.buffered);
    if (o.handler)
        ds->setUpdateErrorHandler(o.handler);
    // Stored in upper case to match the lookup in dataset(). A name used twice in one module would
    // replace the first entry, which could then no longer be found.
    sets_.insert(name.toUpper(), ds);
    return ds;
}

// ---------------------------------------------------------------------------------------------

DatabaseConnections::DatabaseConnections(QObject *parent) : DataModule(QStringLiteral("databaseConnections"), parent)
{
    // General database first, then the club database; an empty installation gets its tables.
    startup::prepareNewDatabases();
}

DatabaseConnections::~DatabaseConnections()
{
    // The connection may not be registered, so this is tested first; the false argument fetches it
    // without opening it. The general connection is not closed here.
    if (QSqlDatabase::contains(db::Club))
        QSqlDatabase::database(db::Club, false).close();
}

UsersData::UsersData(QObject *parent) : DataModule(QStringLiteral("usersData"), parent)
{
    Options gen;
    gen.alias = db::General;
    add(QStringLiteral("UTIL"), QStringLiteral("UTILIZADORES"), gen);
    Options ro = gen;
    ro.buffered = false;
    ro.readOnly = true;
    add(QStringLiteral("APLICACAOCAP"), QStringLiteral("APLICACAOCAP"), ro);
    add(QStringLiteral("APLICACAOMST"), QStringLiteral("APLICACAOMST"), ro);
    add(QStringLiteral("APLICACAODET"), QStringLiteral("APLICACAODET"), ro);
    add(QStringLiteral("PARAMTMP"), QStringLiteral("PARAMTMP"), gen);
    Options log = gen;
    // Written by hand, so the parameters are WEmpNro and WUtil and not the upper-case form that
    // paramsOn gives. The dataset gets starting values below but stays closed.
    log.where = QStringLiteral("EMPNRO = :WEmpNro AND UTIL = :WUtil");
    log.orderBy = QStringList{QStringLiteral("UTIL"), QStringLiteral("DETAIL")};
    Dataset *l = add(QStringLiteral("LOGGERAL"), QStringLiteral("LOGGERAL"), log);
    l->setParam(QStringLiteral("WEmpNro"), 0);
    l->setParam(QStringLiteral("WUtil"), QString());

    // The result of dataset() is used unchecked, so a name in this list must have been added
    // above.
    for (const char *n : {"APLICACAOCAP", "APLICACAOMST", "APLICACAODET", "PARAMTMP"})
        dataset(QLatin1String(n))->open();
}

UsersData::~UsersData()
{
    for (const char *n : {"APLICACAOCAP", "APLICACAOMST", "APLICACAODET", "PARAMTMP"})
        if (Dataset *d = dataset(QLatin1String(n)))
            d->close();
}

MemberData::MemberData(QObject *parent) : DataModule(QStringLiteral("memberData"), parent)
{
    for (const char *t : {"CLB_CATEGORIAS", "CLB_MODOSADMISSAO", "CLB_SITUACAO", "CLB_PAISES", "CLB_ZONGEO",
                          "CLB_ORGAOSSOCIAIS", "CLB_JOIAS", "CLB_JOIASPRESTACOES", "CLB_JOIASALTER", "CLB_QUOTAS",
                          "CLB_QUOTASPRESTACOES", "CLB_QUOTASALTER", "CLB_SOCIOSQUOTAS"})
        add(QLatin1String(t), QLatin1String(t));
    Options unordered;
    // In spite of the variable's name the rows are sorted, by this column instead of the key from
    // the schema.
    unordered.orderBy = QStringList{QStringLiteral("CODIGO")};
    add(QStringLiteral("CLB_PARAMTABLES"), QStringLiteral("CLB_PARAMTABLES"), unordered);
    Options districts;
    districts.select = districtsJoinedSelect();
    // Qualified because the joined area and country tables have a CODIGO column as well.
    districts.orderBy = QStringList{QStringLiteral("DIST.CODIGO")};
    add(QStringLiteral("CLB_DIST_PROV_EST"), QStringLiteral("CLB_DIST_PROV_EST"), districts);
    Options postalCodes;
    postalCodes.select = postalCodesJoinedSelect();
    postalCodes.orderBy = QStringList{QStringLiteral("PAIS.SIGLA_NIF"), QStringLiteral("CPOS.CODPOSTAL")};
    add(QStringLiteral("CLB_CODPOSTAL"), QStringLiteral("CLB_CODPOSTAL"), postalCodes);

    // Member file.
    add(QStringLiteral("CLB_SOCIOS"), QStringLiteral("CLB_SOCIOS"));
    Options byMember;
    // No value is bound here; a screen has to set WCODIGO before it opens one of these datasets.
    byMember.where = paramsOn({QStringLiteral("CODIGO")});
    add(QStringLiteral("CLB_SOCIOSDET"), QStringLiteral("CLB_SOCIOSDET"), byMember);
    add(QStringLiteral("CLB_SOCIOSDOCS"), QStringLiteral("CLB_SOCIOSDOCS"), byMember);
    add(QStringLiteral("CLB_SOCIOSALTER"), QStringLiteral("CLB_SOCIOSALTER"), byMember);
    Options bySubject;
    bySubject.where = paramsOn({QStringLiteral("CODIGO"), QStringLiteral("ASSUNTO")});
    add(QStringLiteral("CLB_SOCIOSDOCSDET"), QStringLiteral("CLB_SOCIOSDOCSDET"), bySubject);
    for (const char *t : {"CLB_SOCIOS_OS", "CLB_SOCIOS_SIT", "CLB_SOCIOS_SUSP"})
        add(QLatin1String(t), QLatin1String(t));

    // Member accounts.
    add(QStringLiteral("CLICOBMAS"), QStringLiteral("CLB_CLICOBMAS"));
    add(QStringLiteral("CLICOBREC"), QStringLiteral("CLB_CLICOBREC"));
    add(QStringLiteral("CLICOBDET"), QStringLiteral("CLB_CLICOBDET"));
    add(QStringLiteral("CLIVALCOB"), QStringLiteral("CLB_CLIVALCOB"));
}

CommercialData::CommercialData(QObject *parent) : DataModule(QStringLiteral("commercialData"), parent)
{
    add(QStringLiteral("BANCOSTABSALDOS"), QStringLiteral("BANCOSTABSALDOS"));
    add(QStringLiteral("BANCOS"), QStringLiteral("BANCOS"));
    Options byBank;
    byBank.where = paramsOn({QStringLiteral("CODIGO")});
    add(QStringLiteral("BANCOSSALDOS"), QStringLiteral("BANCOSSALDOS"), byBank);
    Options unordered;
    unordered.orderBy = QStringList{QStringLiteral("ANO")};
    // Screens look this dataset up as FACPARGER, while its reads and writes go to the table
    // PARGER.
    add(QStringLiteral("FACPARGER"), QStringLiteral("PARGER"), unordered);
    for (const char *t : {"CNDPGT", "METEXPEDICAO", "VIATURAS", "DESCMERC", "IVA", "FAMILIAS", "SUBFAMILIAS",
                          "CLIENTES", "CLIENTESDOCS", "ALTCLIFRN", "CLASCLI", "FORNECEDORES", "FORNECEDORESDOCS",
                          "CLASFRN", "ARTIGOSCLS", "CLASARTG"})
        add(QLatin1String(t), QLatin1String(t));
    Options byArticle;
    byArticle.where = paramsOn({QStringLiteral("CODARTG")});
    add(QStringLiteral("STKARTGFORN"), QStringLiteral("STKARTGFORN"), byArticle);
    add(QStringLiteral("ENTIDADES"), QStringLiteral("ENTIDADES"));
    add(QStringLiteral("LOCDESCARGA"), QStringLiteral("LOCDESCARGA"));
    add(QStringLiteral("LOCCARGA"), QStringLiteral("LOCCARGA"));
    add(QStringLiteral("FACTURAOBS"), QStringLiteral("FACTURAOBS"));
}

StockData::StockData(Dataset::UpdateErrorHandler handler, QObject *parent)
    : DataModule(QStringLiteral("stockData"), parent)
{
    Options h;
    // Only datasets added with h get the handler; STKPARGER and STKARTGARMZ are added without it.
    h.handler = handler;
    add(QStringLiteral("STKARMZ"), QStringLiteral("STKARMAZEM"), h);
    add(QStringLiteral("STKPARGER"), QStringLiteral("STKPARGER"));
    add(QStringLiteral("STKTRS"), QStringLiteral("STKTRS"), h);
    Options year;
    year.where = QStringLiteral("ANO = :WAno");
    year.buffered = false;
    Dataset *s = add(QStringLiteral("STKARTGARMZ"), QStringLiteral("STKARTGARMZ"), year);
    // Replaces the SELECT * that add() has just built, while the update table and row key from
    // add() remain. The year condition is repeated in this text, so a change to year.where alone
    // would have no effect.
    s->setSql(QStringLiteral("SELECT ARTIGO, ANO, CODIGO, EXIQTD00, EXIVAL00, EXIQTD, EXIVAL FROM STKARTGARMZ "
                             "WHERE ANO = :WAno ORDER BY ARTIGO, ANO, CODIGO"));
    s->setParam(QStringLiteral("WAno"), QString());
}

AccountsTreasuryData::AccountsTreasuryData(Dataset::UpdateErrorHandler handler, QObject *parent) : DataModule(QStringLiteral("accountsTreasuryData"), parent)
{
    Options h;
    h.handler = handler;
    for (const char *t : {"CCDOCPARAM", "LIQDOCPARAM", "FLIQDOCPARAM"})
        add(QLatin1String(t), QLatin1String(t), h);
    add(QStringLiteral("TESTIPOMOV"), QStringLiteral("TESTIPOMOV"));
    // memberData uses the names CLICOBMAS, CLICOBREC, CLICOBDET and CLIVALCOB too, but for the
    // CLB_ tables. The module a screen asks therefore decides which accounts it reads and writes.
    for (const char *t : {"CLICOBMAS", "CLICOBREC", "CLICOBDET", "CLIVALCOB", "GTSPARGER", "GTSFRNPARGER",
                          "FCDOCPARAM", "FRNCOBMAS", "FRNVALCOB", "FRNCOBDET", "FRNAVISOPAG", "AVISOOBS",
                          "RECCOBMAS", "RECCOBDET", "TESPARGER"})
        add(QLatin1String(t), QLatin1String(t), h);
    Options mov = h;
    // Changes the display order only; updates still find the row by the key from keyOf.
    mov.orderBy = QStringList{QStringLiteral("CLASS"), QStringLiteral("DATDOC"), QStringLiteral("DOCNRO")};
    add(QStringLiteral("TESMOVIM"), QStringLiteral("TESMOVIM"), mov);
    // Starts from fresh options, so these two datasets have no update-error handler. Both filter
    // on WBANCO, WDATDEP and WDEPNRO, which must be set alike on each to show the same deposit.
    Options slip;
    slip.buffered = false;
    slip.where = paramsOn({QStringLiteral("BANCO"), QStringLiteral("DATDEP"), QStringLiteral("DEPNRO")});
    add(QStringLiteral("TESDEPOSITOSMAS"), QStringLiteral("TESDEPOSITOSMAS"), slip);
    add(QStringLiteral("TESDEPOSITOSDET"), QStringLiteral("TESDEPOSITOSDET"), slip);
}

SchemaVersionData::SchemaVersionData(QObject *parent) : DataModule(QStringLiteral("schemaVersionData"), parent)
{
    Options gen;
    gen.alias = db::General;
    add(QStringLiteral("ACTUAL_VERSAO"), QStringLiteral("ACTUAL_VERSAO"), gen);
}

// ---------------------------------------------------------------------------------------------

void CreateDataModules(const Dataset::UpdateErrorHandler &handler)
{
    if (modulesCreated)
        return;
    try {
        // Each pointer is assigned only once its constructor has finished. If UsersData throws,
        // usersData is still null and the cleanup below frees databaseConnections alone before the
        // error goes on to the caller.
        databaseConnections = new DatabaseConnections;
        usersData = new UsersData;
        memberData = new MemberData;
        commercialData = new CommercialData;
        stockData = new StockData(handler);
        accountsTreasuryData = new AccountsTreasuryData(handler);
        rights::loadGrants(QStringLiteral("RUDEZO"));
    } catch (...) {
        DestroyDataModules();
        throw;
    }
    modulesCreated = true;
}

void DestroyDataModules()
{
    // Deleting a null pointer does nothing, so this works after a partial creation and when called
    // twice. databaseConnections goes last because its destructor closes the club connection,
    // which the other modules' datasets use.
    delete accountsTreasuryData;
    accountsTreasuryData = nullptr;
    delete stockData;
    stockData = nullptr;
    delete commercialData;
    commercialData = nullptr;
    delete memberData;
    memberData = nullptr;
    delete usersData;
    usersData = nullptr;
    delete databaseConnections;
    databaseConnections = nullptr;
    rights::clearGrants();
    modulesCreated = false;
}

void createSchemaVersionData()
{
    // Independent of modulesCreated: CreateDataModules and DestroyDataModules leave this module
    // alone, and a second call keeps the existing one.
    if (!schemaVersionData)
        schemaVersionData = new SchemaVersionData;
}

void destroySchemaVersionData()
{
    delete schemaVersionData;
    schemaVersionData = nullptr;
}

} // namespace rz::shell
