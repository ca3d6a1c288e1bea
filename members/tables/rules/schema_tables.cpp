// Catalogue entries of the member reference tables and the current-account document types (club database).
#include "shell/rules/schema/catalog.h"

namespace rz::schema {

namespace {

// Late-payment penalty, allowed delay and penalty periodicity: the same columns in the
// joining-fee row and in the dues row.
void addPenaltyColumns(std::vector<Column> &cols)
{
    cols.push_back(M("PEN_VALOR"));
    cols.push_back(F("PEN_PERC"));
    cols.push_back(VC("ATRS_SN", 1));
    cols.push_back(SI("ATRS_DIAS"));
    addFlags(cols, {"PER_UNICA", "PER_MENSAL", "PER_BIMENSAL", "PER_TRIMESTRAL", "PER_QUADRIMESTRAL",
                    "PER_SEMESTRAL", "PER_ANUAL", "PER_OUTRA"});
    cols.push_back(SI("PER_OUTRADIAS"));
}

// Change history of a fee table: one row per changed field. DETAIL is a running number over the
// whole table, assigned by the writer (highest + 1); DATA is the working date as text.
Table feeHistoryTable(const char *name)
{
    return {name, Db::Club,
            {SI("CODIGO", NN), VC("DATA", 25, NN), SI("DETAIL", NN), VC("TIPO", 1, NN), SI("CAMPO"),
             VC("OLDVALOR", 30), VC("NEWVALOR", 30), DT("DATAHORA"), VC("UTILIZADOR", 15),
             VC("CAMPO_DESCRI_L0", 20), VC("CAMPO_DESCRI_L1", 20), VC("CAMPO_DESCRI_L2", 20),
             VC("JUSTIFICACAO", 20), VC("DATAJUSTIFICACAO", 25), VC("UTILJUSTIFICACAO", 15),
             VC("JUSTIFICADO", 1)},
            {"CODIGO", "DATA", "DETAIL", "TIPO"},
            {}};
}

} // namespace

std::vector<Table> tablesMemberTables()
{
    std::vector<Table> t;

    // Member parameters, single row CODIGO 1. Columns added by upgrade steps come last, in the
    // order of the steps, so that a database built by the ladder has the catalogue's column order.
    {
        Table p{"CLB_PARAMTABLES", Db::Club, {SI("CODIGO", NN)}, {"CODIGO"}, {}};
        // "S" makes the member-file field mandatory
        addFlags(p.columns, {"SOC_NOMESOCIO", "SOC_APELIDOFAMILIAR", "SOC_MORADA", "SOC_MORADA1", "SOC_CODPOSTAL",
                             "SOC_TELEFONE", "SOC_TELEMOVEL", "SOC_FAX", "SOC_EMAIL", "SOC_CATEGORIA",
                             "SOC_MODOADMISSAO", "SOC_DATAADMISSAO", "SOC_ADMITIDOPOR"});
        // "S" makes the family-row field mandatory
        addFlags(p.columns, {"SOCD_SITUACAO", "SOCD_DATASIT", "SOCD_NOME", "SOCD_DATANASC", "SOCD_PROFISSAO",
                             "SOCD_TELEMOVEL", "SOCD_EMAIL", "SOCD_SEXO", "SOCD_NATURALDE", "SOCD_PAIS",
                             "SOCD_BINRO", "SOCD_NIF"});
        p.columns.insert(p.columns.end(),
                         {SI("FILHOS_FIMSOCIO_ANOS"), SI("FILHOS_BINIF_ANOS"), VC("NUMERAGREGMEMBRO", 1),
                          VC("ALTERASOCIO", 1), SI("JOIAMESES"), SI("QUOTAMESES"), VC("PATHFOTOS", 100)});
        addVarchars(p.columns, 15, {"RECIBO_VIA1", "RECIBO_VIA2", "RECIBO_VIA3", "RECIBO_VIA4"});
        p.columns.insert(p.columns.end(),
                         {SI("LEFT_LOGO", NN, "1"), SI("LEFT_DESCRIEMPR", NN, "22"), VC("FILHOS_CATEGORIA", 2),
                          I("MAXDIASATRASO"), I("SIT_INACTIVO"), VC("EXC_OBSERV1", 120), VC("EXC_OBSERV2", 120),
                          I("SIT_EVENTUAIS"), SI("CC_ANOSINI"), SI("CC_ANOSFIM")});
        t.push_back(std::move(p));
    }

    // Code tables. Codes of the smallint-keyed tables stay within 1..32767. The sigla (postal
    // codes: CODPOSTAL) is the business key other tables store, hence unique where it must be.
    t.push_back({"CLB_CATEGORIAS", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA", 2), VC("DESIGNACAO", 30), VC("PAGAJOIA", 1), I("PERCJOIA"),
                  VC("PAGAQUOTA", 1), I("PERCQUOTA"), VC("CONJUGUE", 1), VC("FILHO", 1), VC("LIMITE", 1)},
                 {"CODIGO"},
                 {{"SIGLA"}}});
    t.push_back({"CLB_MODOSADMISSAO", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA", 2), VC("DESIGNACAO", 30), VC("OBRIGA_SOCIO", 1),
                  VC("REDUZJOIA_SN", 1), F("REDUZJOIA_PERC")},
                 {"CODIGO"},
                 {{"SIGLA"}}});
    t.push_back({"CLB_SITUACAO", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA", 2), VC("DESIGNACAO", 30), VC("ACTIVO", 1), VC("LIMITE", 1),
                  VC("GERAL", 1), VC("PESSOAL", 1)},
                 {"CODIGO"},
                 {{"SIGLA"}}});
    t.push_back({"CLB_PAISES", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA_NIF", 2), VC("SIGLA", 1), VC("DESIGNACAO", 30),
                  VC("INDICATIVOPAIS", 8)},
                 {"CODIGO"},
                 {{"SIGLA_NIF"}}});
    // Areas: SIGLA is the SIGLA_NIF of the area's country, shared by the country's areas.
    t.push_back({"CLB_ZONGEO", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA", 2), VC("DESIGNACAO", 30), SI("CODPAIS")},
                 {"CODIGO"},
                 {}});
    // Districts: the sigla is unique within a country, which spans several areas; the screen checks it.
    t.push_back({"CLB_DIST_PROV_EST", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA", 2), VC("DESIGNACAO", 30), SI("CODIGOAREA")},
                 {"CODIGO"},
                 {}});
    t.push_back({"CLB_CODPOSTAL", Db::Club,
                 {I("CODIGO", NN), VC("CODPOSTAL", 12), VC("LOCALIDADE", 30), VC("DIST_PROV_ESTADO", 2),
                  SI("CODPAIS"), SI("CODIGOAREA")},
                 {"CODIGO"},
                 {{"CODPOSTAL"}}});
    t.push_back({"CLB_ORGAOSSOCIAIS", Db::Club,
                 {SI("CODIGO", NN), VC("SIGLA", 3), VC("DESIGNACAO", 30)},
                 {"CODIGO"},
                 {{"SIGLA"}}});

    // Joining fee: parameter row 1, instalments, change history.
    {
        Table j{"CLB_JOIAS", Db::Club, {SI("CODIGO", NN), M("JOIA_VALOR")}, {"CODIGO"}, {}};
        addPenaltyColumns(j.columns);
        t.push_back(std::move(j));
    }
    t.push_back({"CLB_JOIASPRESTACOES", Db::Club,
                 {SI("PREST_NRO", NN), F("PREST_PERC"), SI("PREST_DIAS")},
                 {"PREST_NRO"},
                 {}});
    t.push_back(feeHistoryTable("CLB_JOIASALTER"));

    // Dues: parameter row 1, the year's instalments ("DDMM" day-months), change history, and the
    // yearly schedule per member and instalment.
    {
        Table q{"CLB_QUOTAS", Db::Club, {SI("CODIGO", NN), M("QUOTA_VALOR"), SI("QUOTA_DIASPAG_APOSVENC")}, {"CODIGO"}, {}};
        addPenaltyColumns(q.columns);
        q.columns.push_back(I("PERC_SUSPENSAO"));
        t.push_back(std::move(q));
    }
    t.push_back({"CLB_QUOTASPRESTACOES", Db::Club,
                 {SI("PREST_NRO", NN), VC("PREST_EMIS_DIAMES", 4), VC("PREST_VENC_DIAMES", 4)},
                 {"PREST_NRO"},
                 {}});
    t.push_back(feeHistoryTable("CLB_QUOTASALTER"));
    t.push_back({"CLB_SOCIOSQUOTAS", Db::Club,
                 {VC("ANO", 4, NN), I("SOCIONRO", NN), I("PREST_QUOTA", NN), DT("DATA_QUOTA"), DT("DATA_VENCQUOTA"),
                  VC("NOMESOCIO", 70), F("VALOR_QUOTA"), VC("PROCESSADA", 1),
                  I("SUSP_DETAIL")},   // the suspension grant that reduced the instalment (0: none)
                 {"ANO", "SOCIONRO", "PREST_QUOTA"},
                 {}});

    // Letterhead lines (text, font, size, colour, bold, italic) and document observations, row 1.
    {
        Table o{"FACTURAOBS", Db::Club, {I("CODIGO", NN)}, {"CODIGO"}, {}};
        addVarchars(o.columns, 60, {"LOGODES1", "LOGODES2", "LOGODES3", "LOGODES4", "LOGODES5", "LOGODES6",
                                    "LOGODES7", "LOGODES8"});
        addVarchars(o.columns, 15, {"LOGOFONT1", "LOGOFONT2", "LOGOFONT3", "LOGOFONT4", "LOGOFONT5", "LOGOFONT6",
                                    "LOGOFONT7", "LOGOFONT8"});
        for (const char *n : {"LOGOTAM1", "LOGOTAM2", "LOGOTAM3", "LOGOTAM4", "LOGOTAM5", "LOGOTAM6", "LOGOTAM7",
                              "LOGOTAM8"})
            o.columns.push_back(I(n));
        addVarchars(o.columns, 15, {"LOGOCOR1", "LOGOCOR2", "LOGOCOR3", "LOGOCOR4", "LOGOCOR5", "LOGOCOR6",
                                    "LOGOCOR7", "LOGOCOR8"});
        addFlags(o.columns, {"LOGOB01", "LOGOB02", "LOGOB03", "LOGOB04", "LOGOB05", "LOGOB06", "LOGOB07", "LOGOB08"});
        addFlags(o.columns, {"LOGOS01", "LOGOS02", "LOGOS03", "LOGOS04", "LOGOS05", "LOGOS06", "LOGOS07", "LOGOS08"});
        addVarchars(o.columns, 200, {"OBSNAC01", "OBSNAC02", "OBSNAC03", "OBSNAC04", "OBSNAC05", "OBSNAC06"});
        addVarchars(o.columns, 200, {"OBSEST01", "OBSEST02", "OBSEST03", "OBSEST04", "OBSEST05", "OBSEST06"});
        t.push_back(std::move(o));
    }

    // Customer current-account document types, codes 1..999.
    t.push_back({"CCDOCPARAM", Db::Club,
                 {I("CODIGO", NN), VC("CNTDESCRI", 12), VC("CNTSIGLA", 5), VC("DEBCRE", 1), VC("DATAVENC", 1),
                  VC("DESCONTO", 1)},
                 {"CODIGO"},
                 {}});

    return t;
}

} // namespace rz::schema
