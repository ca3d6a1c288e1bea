/*
 * Describes the commercial tables of the club database as data: each Table holds a name, the
 * database, its columns in order and its primary key. Four functions build the tables by subject,
 * and tablesCommercial, the one function visible outside, joins their lists. Small helpers supply
 * the column runs that customers, suppliers and their mirrors share, so that a record and its
 * snapshot keep the same names and widths. The SQL of the party rules relies on these names,
 * widths and keys, so a change here has to be matched there.
 */
#include "shell/rules/schema/catalog.h"

namespace rz::schema {

namespace {

// What the customers, the suppliers and their audit mirrors hold alike, in this order: the
// address, the classification (`classColumn`), the contact and the first telephones ...
std::vector<Column> partyAddress(const char *classColumn)
{
    // Four tables are built with this run: CLIENTES, MIRROR_CLI, FORNECEDORES and MIRROR_FRN.
    // Changing a width here changes it in the record and its snapshot at once, which takeSnapshot
    // needs, since it copies values straight from one to the other. The class column is a
    // parameter because customers call it CLASCLI and suppliers CLASFRN. ENTIDADES spells out its
    // own address columns, as it has no class column and a different order, so a change meant for
    // all parties must be repeated there.
    return {VC("MORADA1", 30), VC("MORADA2", 30), VC("CODPOSTAL", 8), VC("SIGLAPAIS", 2), SI("CODIGOAREA"), SI(classColumn),
            VC("CONTACTO", 30), VC("TELEFONE", 20), VC("TELEFONE2", 20)};
}

// ... the mail address, the tax number and the bank account number ...
std::vector<Column> partyTaxIds()
{
    // SIGLANIF, NIF and NIB are audited and fit the 60 characters that ALTCLIFRN keeps of a value.
    // EMAIL is copied to the snapshot but not audited; at 80 characters, its longest values would
    // be cut if it were added to the audit. The NIF width also bounds what the duplicate search in
    // nifOwner can match.
    return {VC("EMAIL", 80), VC("SIGLANIF", 3), VC("NIF", 12), VC("NIB", 21)};
}

// ... and who opened and last changed the record, when.
std::vector<Column> recordStamps()
{
    // The opening date and user are what the lists of opened and changed parties show, and the
    // date is also their filter or sort key. CLIENTES, FORNECEDORES and MIRROR_FRN carry these
    // columns, MIRROR_CLI does not. In MIRROR_FRN they stay NULL after takeSnapshot, because its
    // column list does not name them, so they cannot be used to tell when the supplier was last
    // changed.
    return {DT("DATAABERTURA"), VC("UTIL_ABERTURA", 15), DT("DTULTALTER"), VC("UTILALTER", 15), SI("ALTERADO")};
}

// The documents archived for a customer or a supplier (files copied into the party's folder).
Table partyDocuments(const char *name)
{
    // The key is the pair CODIGO and DETAIL, so a DETAIL value need only be unique within its
    // party: party 5 may have documents 1 and 2 while party 6 also has a 1. A statement meant for
    // one document must therefore give both. The row holds a path of up to 100 characters, not the
    // file's content. ARTIGOSDOCS cannot use this helper: its CODIGO is text and it has no
    // CONTACTO.
    return Table{name, Db::Club, {
        I("CODIGO", NN),
        I("DETAIL", NN),
        DT("DATA"),
        SI("HORA"),
        VC("ASSUNTO", 15),
        VC("CONTACTO", 30),
        VC("OBSERV", 30),
        VC("PATH", 100),
    }, {"CODIGO", "DETAIL"}, {{"DETAIL"}}};
}

// Customers and suppliers with their archives, audit copies and classifications, and the
// treasury's other parties.
std::vector<Table> partyTables()
{
    // Outside their keys the mirrors allow NULL even where the record does not, as with CNDPGT and
    // SIGLA. Their key of UTIL and CODIGO lets two users edit the same record with a snapshot
    // each, but gives one user a single snapshot per record. In ALTCLIFRN the 25 characters of
    // DATA_ACT hold the 23 that auditMomentText produces, and CAMPO and the two value columns have
    // the widths writeAudit cuts to. ENTIDADES has no CNDPGT or BANCO, which is why findParty
    // selects zeros for entities.
    return {
        // Customers.
        Table{"CLIENTES", Db::Club, joined<Column>({
            {I("CODIGO", NN), VC("NOME", 60, NN), VC("SIGLA", 15, NN)},
            partyAddress("CLASCLI"),
            {VC("FAX", 20), VC("TELEMOVEL", 20)},
            partyTaxIds(),
            {VC("ISEIVA", 1, false, "'N'"), VC("CODPRC", 1), VC("METEXPEDICAO", 20), VC("IMPPRC", 1, false, "'N'"), I("BANCO"),
             I("CNDPGT", NN)},
            recordStamps(),
        }), {"CODIGO"}},

        // Archived documents of customers.
        partyDocuments("CLIENTESDOCS"),

        // Per-user copy of the customer row being edited, for the change audit.
        Table{"MIRROR_CLI", Db::Club, joined<Column>({
            {VC("UTIL", 15, NN), I("CODIGO", NN), VC("NOME", 60)},
            partyAddress("CLASCLI"),
            {VC("TELEMOVEL", 20), VC("FAX", 20)},
            partyTaxIds(),
            {VC("ISEIVA", 1), VC("CODPRC", 1), VC("IMPPRC", 1), VC("METEXPEDICAO", 20), I("BANCO"), I("CNDPGT"), VC("SIGLA", 15)},
        }), {"UTIL", "CODIGO"}},

        // Change audit of customers and suppliers: one row per changed field and save.
        Table{"ALTCLIFRN", Db::Club, {
            VC("TIPO", 1, NN),
            I("CODIGO", NN),
            VC("DATA_ACT", 25, NN),
            VC("CAMPO", 20, NN),
            VC("OLD_VALOR", 60),
            DT("DATAHORA", NN),
            VC("NEW_VALOR", 60),
            VC("UTIL", 15),
            VC("ENVIADO", 1),
            DT("DATA_ENVIO"),
        }, {"TIPO", "CODIGO", "DATA_ACT", "CAMPO"}},

        // Customer classification codes.
        Table{"CLASCLI", Db::Club, {
            SI("CODIGO", NN),
            VC("DESIGNACAO", 30),
            VC("SIGLA", 3),
        }, {"CODIGO"}},

        // Suppliers.
        Table{"FORNECEDORES", Db::Club, joined<Column>({
            {I("CODIGO", NN), VC("NOME", 60, NN), VC("SIGLA", 15, NN)},
            partyAddress("CLASFRN"),
            {VC("FAX", 20), VC("TELEMOVEL", 20)},
            partyTaxIds(),
            {VC("SWIFT", 25), VC("IBAN", 40), VC("ISEIVA", 1, false, "'N'"), I("BANCO"), I("CNDPGT", NN)},
            recordStamps(),
        }), {"CODIGO"}},

        // Archived documents of suppliers.
        partyDocuments("FORNECEDORESDOCS"),

        // Per-user copy of the supplier row being edited, for the change audit.
        Table{"MIRROR_FRN", Db::Club, joined<Column>({
            {VC("UTIL", 15, NN), I("CODIGO", NN), VC("NOME", 60), VC("SIGLA", 15)},
            partyAddress("CLASFRN"),
            {VC("FAX", 20), VC("TELEMOVEL", 20)},
            partyTaxIds(),
            {VC("SWIFT", 25), VC("IBAN", 40), VC("ISEIVA", 1, false, "'N'"), I("BANCO"), I("CNDPGT")},
            recordStamps(),
        }), {"UTIL", "CODIGO"}},

        // Supplier classification codes.
        Table{"CLASFRN", Db::Club, {
            SI("CODIGO", NN),
            VC("DESIGNACAO", 30),
            VC("SIGLA", 3),
        }, {"CODIGO"}},

        // Treasury entities (other parties of bank movements).
        Table{"ENTIDADES", Db::Club, {
            I("CODIGO", NN),
            VC("NOME", 40),
            VC("SIGLA", 15),
            VC("MORADA1", 30),
            VC("MORADA2", 30),
            VC("CODPOSTAL", 8),
            VC("SIGLAPAIS", 2),
            SI("CODIGOAREA"),
            VC("TELEFONE", 20),
            VC("TELEFONE2", 20),
            VC("TELEMOVEL", 20),
            VC("FAX", 20),
            VC("EMAIL", 80),
            VC("CONTACTO", 30),
            VC("SIGLANIF", 3),
            VC("NIF", 12),
            DT("DATAABERTURA"),
        }, {"CODIGO"}},
    };
}

// The commercial parameters.
std::vector<Table> commercialParameterTables()
{
    // ANO is text and the whole key, so a year has one row at most. Just four columns carry a
    // database default, GUIAS_TXT and ALTER_DATVENC 'N', POS_PRZVALID and BLOQUEIO_GUIAS 'S'; the
    // inner quotes belong to the SQL text. Values set for a new year's row by parGerDefaults have
    // to agree with them. The LOG columns have no default and may be NULL, which counts as on,
    // since an option is off only at "N". EXTFOTO takes 4 characters: ".Jpg" fills it and a
    // five-character extension would not fit.
    return {
        // Commercial parameters, one row per working year.
        Table{"PARGER", Db::Club, {
            VC("ANO", 4, NN),
            VC("STOCKS", 1),
            VC("CALCULOPMC", 1),
            VC("TESOURARIA", 1),
            VC("PATHFOTO", 50),
            I("FCNRO1"), I("FCNRO2"), I("FCNRO3"), I("FCNRO4"), I("FCNRO5"), DT("FCDATA"),
            I("VDNRO1"), I("VDNRO2"), I("VDNRO3"), I("VDNRO4"), I("VDNRO5"), DT("VDDATA"),
            I("NCNRO1"), I("NCNRO2"), I("NCNRO3"), I("NCNRO4"), I("NCNRO5"), DT("NCDATA"),
            I("GRNRO1"), I("GRNRO2"), I("GRNRO3"), I("GRNRO4"), I("GRNRO5"), DT("GRDATA"), VC("GRVIA1", 15),
            VC("GRVIA2", 15), VC("GRVIA3", 15), VC("GRVIA4", 15), VC("GRVIA5", 15), VC("GRVIA6", 15), VC("GRVIA7", 15),
            VC("GRVIA8", 15),
            I("GTNRO1"), I("GTNRO2"), I("GTNRO3"), I("GTNRO4"), I("GTNRO5"), DT("GTDATA"), VC("GTVIA1", 15),
            VC("GTVIA2", 15), VC("GTVIA3", 15), VC("GTVIA4", 15), VC("GTVIA5", 15), VC("GTVIA6", 15), VC("GTVIA7", 15),
            VC("GTVIA8", 15),
            VC("FCVIA1", 15), VC("FCVIA2", 15), VC("FCVIA3", 15), VC("FCVIA4", 15), VC("FCVIA5", 15), VC("FCVIA6", 15),
            VC("FCVIA7", 15), VC("FCVIA8", 15),
            VC("VDVIA1", 15), VC("VDVIA2", 15), VC("VDVIA3", 15), VC("VDVIA4", 15), VC("VDVIA5", 15), VC("VDVIA6", 15),
            VC("VDVIA7", 15), VC("VDVIA8", 15),
            VC("NCVIA1", 15), VC("NCVIA2", 15), VC("NCVIA3", 15), VC("NCVIA4", 15), VC("NCVIA5", 15), VC("NCVIA6", 15),
            VC("NCVIA7", 15), VC("NCVIA8", 15),
            I("TRSCODFACTURA"), I("TRSCODNCREDITO"), I("TRSCODVDINHEIRO"), I("TRSCODVNDCAIXA"), I("TRSCODDEVCAIXA"),
            I("TRSCODGUIREM"),
            SI("DECIMAISQTD"),
            VC("PATHINFCLIENTES", 60), VC("PATHINFFORNECEDORES", 60), VC("PATHINFARTIGOS", 60),
            VC("TIPOFACTURA", 1),
            VC("TIPOGUITRANSP", 1),
            I("AVNRO1"), I("AVNRO2"), I("AVNRO3"), I("AVNRO4"), I("AVNRO5"), VC("AVVIA1", 15), VC("AVVIA2", 15),
            VC("AVVIA3", 15), VC("AVVIA4", 15), VC("AVVIA5", 15), VC("AVVIA6", 15), VC("AVVIA7", 15), VC("AVVIA8", 15),
            DT("AVDATA"),
            VC("TIPOAVISLANC", 1),
            VC("VIAVALNAC", 15),
            DT("DATAINICIO"),
            I("NTLANNRO"), VC("NTLANVIA1", 15), VC("NTLANVIA2", 15), VC("NTLANVIA3", 15), VC("NTLANVIA4", 15),
            VC("NTLANVIA5", 15), VC("NTLANVIA6", 15), VC("NTLANVIA7", 15), VC("NTLANVIA8", 15),
            I("DIASCOB"),
            I("LINHASFAC"),
            VC("AGRUPAGR", 1),
            VC("VIAPRCGRM", 15),
            VC("LIMCRE", 1),
            DT("DATADESCTO"),
            VC("TIPOCUSTO", 1),
            VC("BANCOS", 1),
            SI("PRC_DECIMAIS"),
            F("IRS_PERC"),
            I("AVFRNNRO"), VC("AVFRNVIA1", 15), VC("AVFRNVIA2", 15), VC("AVFRNVIA3", 15), VC("AVFRNVIA4", 15),
            VC("AVFRNVIA5", 15), VC("AVFRNVIA6", 15), VC("AVFRNVIA7", 15), VC("AVFRNVIA8", 15), I("AVFRNNRO2"),
            I("AVFRNNRO3"),
            VC("TIPOFACPRO", 1),
            VC("TIPOFACCONS", 1),
            VC("FCOBSERVFIM1", 80), VC("FCOBSERVFIM2", 77),
            VC("GROBSERVFIM1", 80), VC("GROBSERVFIM2", 77),
            VC("GTOBSERVFIM1", 80), VC("GTOBSERVFIM2", 77),
            VC("STK_PRODUTOS", 1),
            VC("CAMINHOARQUIVO", 50),
            VC("EXTFOTO", 4),
            VC("LOG_VENDEDOR", 1), VC("LOG_PLAFOND", 1), VC("LOG_DESCTO", 1), VC("LOG_CNDPGT", 1), VC("LOG_PRECO", 1),
            VC("LOG_DELDOC", 1), VC("LOG_DELARTG", 1), VC("LOG_CLIELIMINADO", 1),
            I("COPIAS_TALAO"),
            I("CLIENTE_FACT"),
            VC("GAVETA_AUTO", 1),
            VC("LOGUTIL", 1),
            VC("PROMOCAO", 16),
            VC("GUIAS_TXT", 1, false, "'N'"),
            VC("ALTER_DATVENC", 1, false, "'N'"),
            VC("POS_PRZVALID", 1, false, "'S'"),
            VC("BLOQUEIO_GUIAS", 1, false, "'S'"),
            VC("CLASCLIDESIGN", 15), VC("CLASFRNDESIGN", 15), VC("CLASARTGDESIGN", 15),
        }, {"ANO"}},
    };
}

// Articles, their archives, classifications, families, supply conditions and warehouses.
std::vector<Table> articleTables()
{
    // Columns that hold the same code in different tables must keep one type and width: the
    // article code is 16 characters in ARTIGOSCLS, ARTIGOSDOCS and STKARTGFORN, and the family 20
    // in the three tables that name it. An article must have a family but may lack a sub-family.
    // The SUBFAMILIAS key is the pair, so two families may each have a sub-family of the same
    // name. STKARTGFORN has one row per article and supplier, with its six quantity and two value
    // steps as numbered columns, so a further step means new columns, not rows.
    return {
        // Articles.
        Table{"ARTIGOSCLS", Db::Club, {
            VC("CODIGO", 16, NN),
            VC("DESIGNACAO", 60),
            VC("TIPOARTIGO", 2, NN),
            VC("FAMILIA", 20, NN),
            VC("SUBFAMILIA", 20),
            VC("UNVENDA", 3),
            VC("UNCOMPRA", 3),
            VC("VOSREF", 15),
            F("PRECO1"),
            F("PRECO2"),
            F("PRECO3"),
            F("PRECO4"),
            I("CODIVA"),
            VC("FICTEC", 1),
            F("FACTCONV"),
            VC("UNCONV", 3),
            F("PTOENC"),
            F("STKMIN"),
            F("STKMAX"),
            VC("ROTURA", 1),
            DT("DTABERTURA"),
            DT("DTULTENT"),
            DT("DTULTSAI"),
            DT("DTULTDEV"),
            DT("DTULTINV"),
            FS("PMCUSTO", 8),
            FS("PULENTRA", 8),
            F("CUSTOPADRAO"),
            FS("EXIQTD", 6),
            FS("EXIVAL", 8),
            SI("CLASARTG"),
            DT("DATAACTPRECOS"),
            DT("DTULTALTER"),
            VC("UTILALTER", 15),
            VC("CODBARRAS", 20),
            F("PRECOIVA1"),
            F("PRECOIVA2"),
            F("PRECOIVA3"),
            F("PRECOIVA4"),
            VC("UTIL_ABERTURA", 15),
        }, {"CODIGO"}},

        // Archived documents of articles.
        Table{"ARTIGOSDOCS", Db::Club, {
            VC("CODIGO", 16, NN),
            I("DETAIL", NN),
            DT("DATA"),
            SI("HORA"),
            VC("ASSUNTO", 15),
            VC("OBSERV", 30),
            VC("PATH", 100),
        }, {"CODIGO", "DETAIL"}, {{"DETAIL"}}},

        // Article classification codes.
        Table{"CLASARTG", Db::Club, {
            SI("CODIGO", NN),
            VC("DESIGNACAO", 30),
            VC("SIGLA", 3),
        }, {"CODIGO"}},

        // Article families.
        Table{"FAMILIAS", Db::Club, {
            VC("FAMILIA", 20, NN),
            F("MARGEMCOM"),
        }, {"FAMILIA"}},

        // Article sub-families within a family.
        Table{"SUBFAMILIAS", Db::Club, {
            VC("FAMILIA", 20, NN),
            VC("SUBFAMILIA", 20, NN),
        }, {"FAMILIA", "SUBFAMILIA"}},

        // Supply conditions of an article per supplier, with quantity and value discounts.
        Table{"STKARTGFORN", Db::Club, {
            VC("CODARTG", 16, NN),
            I("CODFORN", NN),
            VC("NOME", 60),
            VC("DESIGNACAO", 60),
            VC("VOSREF", 20),
            F("PRECO"),
            SI("PRAZO"),
            F("PRCDESC"),
            F("DESCQTD1"),
            F("DESCQTD2"),
            F("DESCQTD3"),
            F("DESCQTD4"),
            F("DESCQTD5"),
            F("DESCQTD6"),
            F("DESCPRCDESC1"),
            F("DESCPRCDESC2"),
            F("DESCPRCDESC3"),
            F("DESCPRCDESC4"),
            F("DESCPRCDESC5"),
            F("DESCPRCDESC6"),
            F("QTDSUP1"),
            F("QTDSUP2"),
            F("QTDSUP3"),
            F("QTDSUP4"),
            F("QTDSUP5"),
            F("QTDSUP6"),
            F("LIMVALOR1"),
            F("LIMVALOR2"),
            F("PERCDESC1"),
            F("PERCDESC2"),
            F("VALORDESC1"),
            F("VALORDESC2"),
        }, {"CODARTG", "CODFORN"}},

        // Warehouses of stock posting.
        Table{"STKARMAZEM", Db::Club, {
            I("CODIGO", NN),
            VC("NOME", 40),
            VC("MORADA1", 30),
            VC("MORADA2", 30),
            VC("CODPOSTAL", 8),
            VC("TELCODPAIS", 6),
            VC("TELCODZONA", 5),
            VC("TELEFONE", 20),
            VC("TELEFONE2", 20),
            VC("REDEMOVEL", 4),
            VC("TELEMOVEL", 8),
            VC("FAX", 20),
            VC("EMAIL", 30),
            VC("CONTACTO", 30),
            TX("OBSERV"),
            DT("DATAABERTURA"),
            VC("BLOQUEADO", 1),
        }, {"CODIGO"}},
    };
}

// The codes the sales documents look up: VAT, payment conditions, discounts, shipping, vehicles
// and loading and delivery places.
std::vector<Table> salesCodeTables()
{
    // Two of these tables are keyed by text rather than a number: METEXPEDICAO by its 20-character
    // name, the width CLIENTES.METEXPEDICAO also has, and VIATURAS by the plate. Renaming such a
    // key would leave the old text in rows that copied it. LOCDESCARGA is keyed by customer and
    // number, so CODIGO alone does not identify a delivery place. LOCCARGA names its first
    // telephone TELEFONE1 where LOCDESCARGA has TELEFONE, so a query written for one cannot be
    // reused for the other unchanged.
    return {
        // VAT codes and rates.
        Table{"IVA", Db::Club, {
            I("CODIGO", NN),
            F("PRCIVA"),
            VC("PAIS", 20),
            VC("TIPO", 3),
            DT("DATA_FIM"),
            VC("MERCADO", 1),
            VC("PRECEITO", 60),
        }, {"CODIGO"}},

        // Payment conditions.
        Table{"CNDPGT", Db::Club, {
            I("CODIGO", NN),
            F("NRDIAS"),
            VC("TIPDOC", 1),
            VC("VENCDOC", 1),
            VC("DESCRI", 25),
            F("PRCDESC"),
            F("PERCCOM"),
        }, {"CODIGO"}},

        // Merchandise discounts: up to four cascading percentages.
        Table{"DESCMERC", Db::Club, {
            I("CODIGO", NN),
            F("DESC01"),
            F("DESC02"),
            F("DESC03"),
            F("DESC04"),
            VC("DESCRI", 15),
        }, {"CODIGO"}},

        // Shipping methods.
        Table{"METEXPEDICAO", Db::Club, {
            VC("METEXPEDICAO", 20, NN),
            VC("TIPO", 1),
            F("PERCUSTO"),
        }, {"METEXPEDICAO"}},

        // Vehicles, by registration plate.
        Table{"VIATURAS", Db::Club, {
            VC("VIATURA", 10, NN),
            VC("MARCA", 20),
            VC("MODELO", 20),
            VC("CONDUTOR1", 30),
            VC("CONDUTOR2", 30),
            VC("CONDUTOR3", 30),
            F("TARA"),
            F("PESOBRUTO"),
        }, {"VIATURA"}},

        // Loading places.
        Table{"LOCCARGA", Db::Club, {
            I("CODIGO", NN),
            VC("NOME", 40),
            VC("MORADA1", 30),
            VC("MORADA2", 30),
            VC("CODPOSTAL", 8),
            VC("TELCODZONA", 5),
            VC("TELEFONE1", 20),
            VC("TELEFONE2", 20),
            VC("FAX", 20),
            VC("EMAIL", 30),
        }, {"CODIGO"}},

        // Delivery places of a customer.
        Table{"LOCDESCARGA", Db::Club, {
            I("CLINRO", NN),
            I("CODIGO", NN),
            VC("IDENTIFICACAO", 35),
            VC("CONTACTO", 30),
            VC("MORADA1", 30),
            VC("MORADA2", 30),
            VC("CODPOSTAL", 8),
            VC("TELCODZONA", 5),
            VC("TELEFONE", 20),
            VC("TELEFONE2", 20),
            VC("FAX", 20),
            VC("EMAIL", 30),
        }, {"CLINRO", "CODIGO"}},
    };
}

} // namespace

// A table added to one of the four groups is included without a change here, but a new group
// function has to be added to this list. No table name occurs twice across the groups, and that
// must stay so. The entries declare no references between tables: that CLIENTES.CNDPGT holds a
// CODIGO of CNDPGT, for example, is not stated anywhere in them, so code that deletes or renumbers
// such a row has to look for its users itself.
std::vector<Table> tablesCommercial()
{
    return joined<Table>({partyTables(), commercialParameterTables(), articleTables(), salesCodeTables()});
}

} // namespace rz::schema
