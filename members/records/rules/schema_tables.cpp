#include "shell/rules/schema/catalog.h"

namespace rz::schema {

namespace {

// The member file: members, their families, change history and archive.
std::vector<Table> memberFileTables()
{
    return {
        // Member master: one row per member, keyed by the member number.
        Table{"CLB_SOCIOS", Db::Club, {
            I("CODIGO", NN),
            VC("NOMESOCIO", 70),
            VC("APELIDOFAMILIAR", 25),
            VC("MORADA", 40),
            VC("MORADA1", 40),
            VC("CODPOSTAL", 8),
            VC("TELEFONE", 20),
            VC("FAX", 20),
            VC("TELEMOVEL", 20),
            VC("EMAIL", 70),
            DT("DATAADMISSAO"),
            VC("MODOADMISSAO", 2),
            I("ADMITIDOPOR"),
            VC("CATEGORIA", 2),
            DT("CAT_DTLIMITE"),
            TX("OBSERVACOES"),
            DT("DATAABERTURA"),
            VC("UTILABERTURA", 15),
            VC("SIGLAPAIS", 2),
            SI("CODIGOAREA"),
            VC("ACTIVO", 1),
            I("CODIGO_ANTIGO"),
        }, {"CODIGO"}},

        // Family rows of a member: the member himself ("S"), spouses ("C") and children ("F").
        // ORDENA is a number so that the tenth and later children sort after the first ones.
        Table{"CLB_SOCIOSDET", Db::Club, {
            I("CODIGO", NN),
            VC("TIPO", 2, NN),
            SI("DETAIL", NN),
            SI("ORDENA"),
            VC("SITUACAO", 2),
            DT("DATASIT"),
            DT("SIT_DTLIMITE"),
            VC("NOME", 70),
            DT("DATANASC"),
            VC("PROFISSAO", 30),
            VC("TELEMOVEL", 20),
            VC("EMAIL", 70),
            VC("SEXO", 1),
            VC("NATURALDE", 25),
            VC("PAIS", 2),
            VC("BI_NRO", 15),
            VC("NIF", 12),
            VC("FOTO", 100),
            VC("OBSERV1", 50),
            VC("OBSERV2", 50),
            VC("OBSERV3", 50),
            DT("DATAABERTURA"),
            VC("UTILABERTURA", 15),
            VC("ORGAOSSOCIAIS", 3),
            DT("OS_INICIOMANDATO"),
            DT("OS_FIMMANDATO"),
            VC("ACTIVO", 1),
            VC("SIT_JUSTIF1", 50),
            VC("SIT_JUSTIF2", 50),
            VC("SIT_JUSTIF3", 50),
            VC("SIT_JUSTIF4", 50),
            VC("PRINTE", 1, NN, "'N'"),
            DT("DATA_ADMISSAO"),
        }, {"CODIGO", "TIPO", "DETAIL"}},

        // Change history of member records and family rows, one row per changed field.
        // DETAIL is the row identity, numbered on insert.
        Table{"CLB_SOCIOSALTER", Db::Club, {
            I("CODIGO", NN),
            VC("DATA", 25, NN),
            I("DETAIL", NN),
            VC("TIPO", 3, NN),
            SI("CAMPO"),
            VC("OLDVALOR", 70),
            VC("NEWVALOR", 70),
            DT("DATAHORA"),
            VC("UTILIZADOR", 15),
            VC("CAMPO_DESCRI_L0", 20),
            VC("CAMPO_DESCRI_L1", 20),
            VC("CAMPO_DESCRI_L2", 20),
            VC("JUSTIFICACAO", 20),
            VC("DATAJUSTIFICACAO", 25),
            VC("UTILJUSTIFICACAO", 15),
            VC("JUSTIFICADO", 1),
            VC("JUSTERRO", 1),
        }, {"CODIGO", "DATA", "DETAIL", "TIPO"}},

        // Subjects of a member's document archive.
        Table{"CLB_SOCIOSDOCS", Db::Club, {
            I("CODIGO", NN),
            VC("ASSUNTO", 15, NN),
        }, {"CODIGO", "ASSUNTO"}},

        // Archived document pages of a member, each a copied file.
        Table{"CLB_SOCIOSDOCSDET", Db::Club, {
            I("CODIGO", NN),
            VC("ASSUNTO", 15, NN),
            DT("DATA", NN),
            SI("PAGINA", NN),
            VC("PATH", 100),
        }, {"CODIGO", "ASSUNTO", "DATA", "PAGINA"}},
    };
}

// A member's events: mandates, situations, suspensions, resignation, access codes.
std::vector<Table> memberEventTables()
{
    return {
        // Governing-body mandates held by a person of a member's family.
        Table{"CLB_SOCIOS_OS", Db::Club, {
            I("CODIGO", NN),
            VC("TIPO", 1, NN),
            I("SOC_DETAIL", NN),
            I("DETAIL", NN),
            VC("ORGAOSSOCIAIS", 3),
            VC("DESIGNACAO", 30),
            DT("OS_INICIOMANDATO"),
            DT("OS_FIMMANDATO"),
        }, {"CODIGO", "TIPO", "SOC_DETAIL", "DETAIL"}},

        // Situation records of the persons of a member's family (situation, its dates and reasons).
        Table{"CLB_SOCIOS_SIT", Db::Club, {
            I("CODIGO", NN),
            VC("TIPO", 1, NN),
            I("SOC_DETAIL", NN),
            I("DETAIL", NN),
            VC("SITUACAO", 2),
            DT("DATASIT"),
            DT("SIT_DTLIMITE"),
            VC("JUSTIF1", 50),
            VC("JUSTIF2", 50),
            VC("JUSTIF3", 50),
            VC("JUSTIF4", 50),
            DT("DATAABERTURA"),
            VC("UTILABERTURA", 15),
        }, {"CODIGO", "TIPO", "SOC_DETAIL", "DETAIL"}},

        // Suspension requests of a member and their decisions.
        Table{"CLB_SOCIOS_SUSP", Db::Club, {
            I("SOCIONRO", NN),
            I("DETAIL", NN),
            DT("DATA_PEDIDO"),
            DT("DATA_DEFER"),
            DT("DATA_INICIO"),
            DT("DATA_FIM"),
            VC("ANO_INICIO", 4),
            VC("ANO_FIM", 4),
            VC("DIFERE_TIPO", 1),
            I("DIFERE_DETAIL"),
            VC("JUSTIF1", 50),
            VC("JUSTIF2", 50),
            VC("JUSTIF3", 50),
            VC("JUSTIF4", 50),
            VC("VENCIDO", 1),
            VC("IMP_CARTA", 1),
        }, {"SOCIONRO", "DETAIL"}},

        // Member resignations, one row per member.
        Table{"CLB_SOCIOS_DEM", Db::Club, {
            I("SOCIONRO", NN),
            DT("DATA_PEDIDO"),
            I("NOTACRED"),
            VC("FORMA", 50),
            VC("JUSTIF1", 50),
            VC("JUSTIF2", 50),
            VC("JUSTIF3", 50),
            VC("JUSTIF4", 50),
        }, {"SOCIONRO"}},

        // Access codes issued to members (e-mail address at issue time and the code).
        Table{"CLB_SOCIOSPASSWORD", Db::Club, {
            I("SOCIONRO", NN),
            VC("EMAIL", 70, NN),
            VC("COD_ACESSO", 20, NN),
        }, {"SOCIONRO", "EMAIL", "COD_ACESSO"}},
    };
}

// The logs and per-user work tables of the yearly and periodic jobs.
std::vector<Table> memberJobTables()
{
    return {
        // Log of members deactivated for arrears, one row per member and run.
        Table{"CLB_SOCIOSEXCLUIDOS", Db::Club, {
            I("SOCIONRO", NN),
            DT("DATAPROC", NN),
            VC("NOME", 70),
            F("VALOR_ATRASO"),
            I("NRDIAS"),
            I("SITUAC"),
            VC("OBSERV1", 120),
            VC("OBSERV2", 120),
        }, {"SOCIONRO", "DATAPROC"}},

        // Log of children deactivated at the age limit.
        Table{"CLB_IDADELIMITE", Db::Club, {
            I("SOCIONRO", NN),
            I("DETAIL", NN),
            DT("DATAPROC", NN),
            VC("NOME", 70),
            DT("DATANASC"),
            I("IDADE"),
            I("SITUAC"),
            VC("OBSERV1", 50),
            VC("OBSERV2", 50),
            VC("OBSERV3", 50),
        }, {"SOCIONRO", "DETAIL", "DATAPROC"}},

        // Log of the limit-date jobs: occasional members deactivated ("C") and suspensions ended ("S").
        Table{"CLB_DTLIMITE", Db::Club, {
            I("SOCIONRO", NN),
            VC("TIPOACT", 1, NN),
            DT("DATAPROC", NN),
            VC("NOME", 70),
            DT("DT_LIMITE"),
            VC("CATEGORIA", 2),
            I("OLD_SITUAC"),
            I("NEW_SITUAC"),
            F("VALOR_ATRASO"),
            VC("OBSERV1", 120),
            VC("OBSERV2", 120),
        }, {"SOCIONRO", "TIPOACT", "DATAPROC"}},

        // Work table, per user: candidates of the deactivation for arrears.
        Table{"WORK_SOCIOSATRASOS", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            VC("NOME", 70),
            F("VALOR_ATRASO"),
            I("NRDIAS"),
            VC("PROCESSA", 1),
        }, {"UTIL", "SOCIONRO"}},

        // Work table, per user: children past the age limit.
        Table{"WORK_IDADELIMITE", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            I("DETAIL", NN),
            VC("NOME", 70),
            DT("DATANASC"),
            I("IDADE"),
            VC("PROCESSA", 1),
        }, {"UTIL", "SOCIONRO", "DETAIL"}},

        // Work table, per user: candidates of the occasional-member and suspension-end jobs.
        Table{"WORK_DTLIMITE", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            VC("NOME", 70),
            DT("DT_LIMITE"),
            VC("CATEGORIA", 2),
            I("SITUAC"),
            VC("PROCESSA", 1),
            F("VALOR_ATRASO"),
        }, {"UTIL", "SOCIONRO"}},
    };
}

} // namespace

std::vector<Table> tablesMemberRecords()
{
    return joined<Table>({memberFileTables(), memberEventTables(), memberJobTables()});
}

} // namespace rz::schema
