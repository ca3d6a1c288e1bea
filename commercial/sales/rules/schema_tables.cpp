// Tables of the sales side: sales documents and notices, delivery and transport notes,
// their print queues and deletion log, and the stock tables they post to.
#include "shell/rules/schema/catalog.h"

namespace rz::schema {

namespace {

// Sales documents and delivery notes with their lines, VAT rows, print queues and deletion log.
std::vector<Table> salesDocumentTables()
{
    return {
        // Sales document header: invoices, cash sales, credit notes, debit and credit notices.
        // UTILALTER holds a user code (up to 15 characters), so it is 15 wide like every user column.
        Table{"FACMOVIM", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN),
            DT("DATEMI"), I("CLINRO"), VC("CLINOM", 60),
            VC("MORADA1", 30), VC("MORADA2", 30), VC("CODPOSTAL", 8),
            I("CNDPGT"), VC("SIGLA", 3), VC("NIF", 12), VC("METEXPEDICAO", 20),
            VC("CODPRC", 1), I("CODDES"), F("DESFIX"), VC("ISEIVA", 1),
            VC("VIATURA", 10), I("LOCALCARGA"), I("LOCALDESCARGA"),
            VC("DESC_MORADA1", 30), VC("DESC_MORADA2", 30),
            VC("DESC_CODPOSTAL", 8), VC("DESC_LOCALIDADE", 30),
            DT("DATASAIDA"), DT("HORASAIDA"), VC("ACTCREDITO", 1),
            VC("UTILIZADOR", 20), DT("DATAABERTURA"), DT("HORAABERTURA"),
            M("VALMERC"), M("VALDESC"), M("VALINCID"), M("VALISENTO"),
            M("VALIVA"), M("VALTOT"), F("CUSTTOT"),
            VC("OBSERV1", 90), VC("OBSERV2", 90),
            I("MES"), VC("ANO", 4), I("STKDOCNRO"), VC("ACTCOB", 1),
            VC("UTILALTER", 15), VC("TIPFAC", 1), I("BANCO"), VC("PRINTE", 1),
            VC("CANC", 1), F("LUCROBRUTO"), F("IRS_PERC"), M("IRS_VALOR"),
            DT("DTULTALTER"), I("TALAO_NRO"), DT("TALAO_DATA"), SI("ESTABEL"),
            VC("TIPO_FACTURA", 1), I("SEQ_SERIE"), I("CODIVA"),
        }, {"TIPDOC", "SERIE", "DOCNRO"}},

        // Sales document lines (article and observation lines).
        Table{"FACMOVDET", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN), SI("DETAIL", NN),
            I("GUINRO"), DT("GUIDATA"), VC("TIPOREG", 1), VC("ARTIGO", 16),
            VC("TIPOARTIGO", 2), VC("DESIGNACAO", 60), I("ARMAZEM"),
            F("PRECOVENDA"), F("PRECOCUSTO"), F("QUANTID"), VC("UNVEND", 3),
            I("CODDES"), F("PRCDESC"), VC("PRCDESCRI", 15), I("CODIVA"), F("PRCIVA"),
            F("VALLIQUIDO"), F("VALILIQUIDO"), VC("DESCRI", 60),
            I("STKDOCNRO"), I("STKDETAIL"), VC("STKENTSAI", 1), VC("CANC", 1),
            F("PRCCUSTO"), F("LUCROBRUTO"), F("VAL_VENDA"), VC("CODBARRAS", 20),
        }, {"TIPDOC", "SERIE", "DOCNRO", "DETAIL"}},

        // VAT analysis of a sales document: one row per VAT code plus the exempt row (code 0).
        Table{"FACMOVIMIVADET", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN), I("CODIVA", NN),
            F("TAXIVA"), F("VALINCID"), M("VALTOTIVA"),
        }, {"TIPDOC", "SERIE", "DOCNRO", "CODIVA"}},

        // Per-user print queue of sales documents and notices: one row per copy.
        Table{"FACMOVIMIMPR", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN),
            VC("UTIL", 15, NN), VC("VIA", 15, NN),
        }, {"TIPDOC", "SERIE", "DOCNRO", "UTIL", "VIA"}},

        // Log of deleted sales documents and notices.
        Table{"FACTDELLOG", Db::Club, {
            VC("UTIL", 15, NN), VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN),
            I("DETAIL", NN), DT("DATAHORA", NN),
        }, {"UTIL", "TIPDOC", "SERIE", "DOCNRO", "DETAIL", "DATAHORA"}},

        // Delivery and transport note header.
        Table{"GUIMOVIM", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN),
            DT("DATEMI"), I("CLINRO"), VC("CLINOM", 60),
            VC("MORADA1", 30), VC("MORADA2", 30), VC("CODPOSTAL", 8),
            VC("SIGLA", 3), VC("NIF", 12), VC("METEXPEDICAO", 20), VC("VIATURA", 10),
            I("LOCALCARGA"), I("LOCALDESCARGA"),
            VC("DESC_MORADA1", 30), VC("DESC_MORADA2", 30),
            VC("DESC_CODPOSTAL", 8), VC("DESC_LOCALIDADE", 30),
            DT("DATASAIDA"), DT("HORASAIDA"), VC("ACTCREDITO", 1),
            VC("UTILIZADOR", 20), DT("DATAABERTURA"), DT("HORAABERTURA"),
            VC("OBSERV1", 90), VC("OBSERV2", 90), F("TTOTQTD"), I("STKDOCNRO"),
            VC("ACTFAC", 1), I("CNDPGT"), I("CODDES"), F("DESFIX"),
            VC("IMPORTADO", 1, NN, "'N'"),
        }, {"TIPDOC", "SERIE", "DOCNRO"}},

        // Delivery and transport note lines.
        Table{"GUIMOVDET", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN), SI("DETAIL", NN),
            VC("TIPOREG", 1), VC("ARTIGO", 16), VC("DESIGNACAO", 60), I("ARMAZEM"),
            F("PRECOVENDA"), F("QUANTID"), VC("UNVEND", 3),
            I("STKDOCNRO"), I("STKDETAIL"), VC("STKENTSAI", 1),
            I("CODDES"), F("PRCDESC"), VC("PRCDESCRI", 15),
        }, {"TIPDOC", "SERIE", "DOCNRO", "DETAIL"}},

        // Per-user print queue of delivery and transport notes: one row per copy (no key).
        Table{"GUIMOVIMIMPR", Db::Club, {
            VC("TIPDOC", 1, NN), SI("SERIE", NN), I("DOCNRO", NN),
            VC("UTIL", 15, NN), VC("VIA", 15, NN),
        }, {}},
    };
}

// Stock movements, balances, transaction and document types, parameters and users' grants.
std::vector<Table> stockTables()
{
    return {
        // Stock movements.
        Table{"STKMOV", Db::Club, {
            I("DOCNRO", NN), DT("DATMOV", NN), VC("STKENTSAI", 1, NN), I("DETAIL", NN),
            VC("ARTNRO", 16, NN), I("SEQNRO"), SI("ARTIGOSMES"),
            VC("ANO", 4), VC("MES", 2), I("TRSCOD"), VC("TRSTIP", 3), I("FORNEC"),
            FS("QUANTIDADE", 6), F("PRECO"), FS("VALOR", 8), FS("EXIQTD", 6), FS("EXIVAL", 8),
            FS("PMC", 8), FS("PUE", 8), I("ARMNRO_1"), I("ARMNRO_2"), VC("TRSDESCRI", 15),
            VC("DOCAUXTIPDOC", 2), I("DOCAUXDOCNRO"), VC("DOCAUXREDNOM", 8),
            DT("DOCAUXDATA"), VC("CONSUMO", 1), F("QTD_CONSUMO"), F("VAL_CONSUMO"),
            I("ENCFFRNNRO"), SI("ENCFRNDETAIL"), VC("ENCFRNANO", 4), VC("ENCFRNSEMANA", 2),
            I("ORDFAB"), I("CLINRO"), I("PREVISAO"), I("FRNFACNRO"), DT("FRNFACDATA"),
            VC("CONFER", 1), VC("UTIL", 15), VC("UTIL_ALTER", 15), DT("DTULTALTER"),
            DT("DATA_ABERTURA"), VC("UTIL_ABERTURA", 15), I("MAT_DETAIL"), F("DESPERD"),
        }, {"DOCNRO", "DATMOV", "STKENTSAI", "DETAIL"}},

        // Stock per article, year and warehouse: opening and current quantity and value.
        Table{"STKARTGARMZ", Db::Club, {
            VC("ARTIGO", 16, NN), VC("ANO", 4, NN), I("CODIGO", NN),
            FS("EXIQTD00", 6), FS("EXIVAL00", 8), FS("EXIQTD", 6), FS("EXIVAL", 8),
        }, {"ARTIGO", "ANO", "CODIGO"}},

        // Opening stock balance and costs of an article for a year.
        Table{"ARTGSTKANT", Db::Club, {
            VC("ARTIGO", 16, NN), VC("ANO", 4, NN),
            FS("EXIQTD", 6), FS("EXIVAL", 8), FS("PMC", 8), FS("PUE", 8),
        }, {"ARTIGO", "ANO"}},

        // Stock transaction types.
        Table{"STKTRS", Db::Club, {
            I("TRSCOD", NN), VC("TRSNOM", 30), VC("REDNOM", 15), VC("TRSCALC", 1),
            VC("TRSTIP", 1), VC("PMCUST", 1), VC("PULENT", 1), VC("DATA_ULTMOV", 1),
            VC("FORNEC", 1), VC("ENCFORN", 1), VC("ETIQUETA", 1), VC("DEVOLUCAO", 1),
            VC("CONSUMO", 1), VC("ORDFAB", 1), VC("TIPDOCAUX", 1), VC("TIPOMOV", 3),
        }, {"TRSCOD"}},

        // Stock parameters, one row per year.
        Table{"STKPARGER", Db::Club, {
            VC("ANO", 4, NN), VC("CALCULOPMC", 1),
            I("GTNRO1"), I("GTNRO2"), I("GTNRO3"), I("GTNRO4"), I("GTNRO5"),
            I("EFNRO1"), I("EFNRO2"), I("EFNRO3"), I("EFNRO4"), I("EFNRO5"),
            I("GDNRO1"), I("GDNRO2"), I("GDNRO3"), I("GDNRO4"), I("GDNRO5"),
            VC("GTVIA1", 15), VC("GTVIA2", 15), VC("GTVIA3", 15), VC("GTVIA4", 15),
            VC("GTVIA5", 15), VC("GTVIA6", 15), VC("GTVIA7", 15), VC("GTVIA8", 15),
            VC("EFVIA1", 15), VC("EFVIA2", 15), VC("EFVIA3", 15), VC("EFVIA4", 15),
            VC("EFVIA5", 15), VC("EFVIA6", 15), VC("EFVIA7", 15), VC("EFVIA8", 15),
            VC("GDVIA1", 15), VC("GDVIA2", 15), VC("GDVIA3", 15), VC("GDVIA4", 15),
            VC("GDVIA5", 15), VC("GDVIA6", 15), VC("GDVIA7", 15), VC("GDVIA8", 15),
            SI("DECIMAISQTD"), SI("PRC_DECIMAIS"),
            VC("GTOBSERVFIM1", 80), VC("GTOBSERVFIM2", 80),
            VC("NENCOBSERV1", 80), VC("NENCOBSERV2", 80),
            VC("TIPOGUITRANSP", 1), VC("TIPONENC", 1),
            I("TRSCODGUITRANSP"), I("TRSCODGUITDEVOL"),
            F("SATISFENC"), F("ACEITA_ENC_DEF"), F("ACEITA_ENC_EXT"),
        }, {"ANO"}},

        // Stock document types (source documents of stock movements).
        Table{"STKTIPDOC", Db::Club, {
            VC("TIPDOC", 2, NN), VC("DESCRI", 30), VC("REDNOM", 8),
        }, {"TIPDOC"}},

        // Warehouses each user may move stock from.
        Table{"UTIL_ARMAZEM", Db::Club, {
            VC("UTIL", 15, NN), I("ARMAZEM", NN),
        }, {"UTIL", "ARMAZEM"}},

        // Stock transaction types each user may use.
        Table{"UTIL_STKTRS", Db::Club, {
            VC("UTIL", 15, NN), I("TRSCOD", NN),
        }, {"UTIL", "TRSCOD"}},
    };
}

} // namespace

std::vector<Table> tablesSales()
{
    return joined<Table>({salesDocumentTables(), stockTables()});
}

} // namespace rz::schema
