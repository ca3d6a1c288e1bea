#include "shell/rules/schema/catalog.h"

namespace rz::schema {

namespace {

// Banks and their accounts, settlement document types, movement types and the parameters.
std::vector<Table> bankTables()
{
    return {
        // Banks and cash boxes (codes 900 and above are cash), their accounts per account kind, and
        // the account kinds "0".."9" ("0" the demand-deposit account every bank has).
        Table{"BANCOS", Db::Club,
            {I("CODIGO", NN), VC("NOME", 40), VC("SIGLA", 12), VC("AGENCIA", 30), VC("MORADA1", 30),
             VC("MORADA2", 30), VC("CODPOSTAL", 8), VC("TELCODZONA", 5), VC("TELEFONE1", 20),
             VC("TELEFONE2", 20), VC("FAX", 20), SI("PAIS"), M("SALDO_RECON"), M("SALDO_DISPONIVEL"),
             M("SALDO_PLAFOND")},
            {"CODIGO"},
            {}},
        Table{"BANCOSSALDOS", Db::Club,
            {I("CODIGO", NN), VC("CLASSIF", 1, NN), VC("SALDO_DESCRI", 15), VC("GESTORCONTA", 30),
             VC("CARGO", 20), VC("TELEMOVEL", 15), VC("EMAIL", 30), VC("NIB", 25), VC("SWIFT", 15),
             M("SALDO_INICIAL"), M("SALDO_ACTUAL"), M("SALDO_PLAFOND"), DT("DATABE")},
            {"CODIGO", "CLASSIF"},
            {}},
        Table{"BANCOSTABSALDOS", Db::Club,
            {VC("CLASSIF", 1, NN), VC("SALDO_DESCRI", 15)},
            {"CLASSIF"},
            {}},

        // Settlement document types: receipts (codes 1..200) and supplier payments (201..400).
        Table{"LIQDOCPARAM", Db::Club,
            {I("CODIGO", NN), VC("SIGLA", 8), VC("CNTDESCRI", 15), VC("DEBCRE", 1), VC("RECIBO", 1),
             VC("LETRA", 1), VC("TIPOPAG", 1), VC("TIPOMOV", 3)},
            {"CODIGO"},
            {}},
        Table{"FLIQDOCPARAM", Db::Club,
            {I("CODIGO", NN), VC("SIGLA", 5), VC("CNTDESCRI", 12), VC("DEBCRE", 1), VC("TIPOPAG", 1),
             VC("DATVENC", 1), VC("TIPOMOV", 3)},
            {"CODIGO"},
            {}},
        // Treasury movement types; REFLEX names the counter-movement type, empty for none.
        Table{"TESTIPOMOV", Db::Club,
            {VC("CODIGO", 3, NN), VC("DESIGNACAO", 30), VC("TIPMOV", 1), VC("FIELD_DESCRI", 15),
             VC("CLASSIF", 1), VC("SIGLA", 12), VC("DESCACTIVAR_AUTO", 1), VC("REFLEX", 3),
             VC("AFECTA_PLAFOND", 1), I("DIAS_DATAVALOR"), VC("AFECTA_DEPOSITO", 1)},
            {"CODIGO"},
            {}},

        // Treasury parameters: a single row (CODIGO = 1).
        Table{"TESPARGER", Db::Club, {
            SI("CODIGO", NN),
            I("NDIAS"),
            VC("TIPOMOV", 3),
            VC("OPERACAO", 20),
            VC("OPERTESOUR", 1),
            I("CATIVONRO"),
        }, {"CODIGO"}},
    };
}

// Movements, their counter, deposit slips and the per-user work tables of the consultations.
std::vector<Table> bankMovementTables()
{
    return {
        // Treasury and bank movements with their running balances. No primary key;
        // the movement number is one sequence over every bank and class, kept unique and never
        // given twice (TESCONTADOR). CADEIA is the number of the first movement of the posting
        // the row belongs to: a movement and the mirror movements written with it share it.
        Table{"TESMOVIM", Db::Club, {
            VC("CLASS", 1, NN),
            I("DOCNRO", NN),
            DT("DATDOC"),
            VC("ANO", 4),
            I("MES"),
            VC("TIPOMOV", 3),
            VC("TIPOMOVSIGLA", 12),
            VC("DEBCRE", 1),
            VC("TIPOENT", 1),
            I("ENTIDADE"),
            VC("ENTNOME", 35),
            VC("OPERACAO", 20),
            VC("DOCAUX", 15),
            DT("DATAUX"),
            DT("VENCAUX"),
            M("VALDEB"),
            M("VALCRE"),
            M("SALDO"),
            VC("RECONCILIADO", 1),
            DT("DATAVALOR"),
            I("BANCO"),
            VC("AUTOMANUAL", 1),
            VC("CATIV_AUTO", 1),
            VC("CATIVADO", 1),
            VC("REFLEX", 3),
            I("NRDIAS"),
            I("CATIVONRO"),
            DT("DATACATIVO"),
            VC("PERIOD", 1),
            SI("DET_CATIVO"),
            SI("NRO_CAT"),
            I("CNTDOCNRO"),
            DT("CNTDATDOC"),
            VC("ACTCNT", 1),
            I("CADEIA"),
        }, {}, {{"DOCNRO"}}},

        // Counter of the treasury movement numbers: a single row (CODIGO = 1) holding the last
        // number given. It only grows, so a deleted movement's number is never given again.
        Table{"TESCONTADOR", Db::Club, {
            SI("CODIGO", NN),
            I("ULTDOCNRO", NN, "0"),
        }, {"CODIGO"}},

        // Bank deposit slips (bank, deposit date, slip number).
        Table{"TESDEPOSITOSMAS", Db::Club, {
            I("BANCO", NN),
            DT("DATDEP", NN),
            I("DEPNRO", NN),
            VC("BANCONOME", 30),
            M("VALOR"),
            VC("TESOURARIA", 1),
            VC("UTIL", 15),
            I("TESDOCNRO"),
            DT("DATAALTERA"),
            VC("ACTCNT", 1),
        }, {"BANCO", "DATDEP", "DEPNRO"}},

        // Lines of a deposit slip: one per receipt or released held movement, numbered within
        // the slip (LINHA); ORIGEM tells the receipt's kind: "S" member receipt, "C" customer
        // receipt, "M" released held movement without a receipt.
        Table{"TESDEPOSITOSDET", Db::Club, {
            I("BANCO", NN),
            DT("DATDEP", NN),
            I("DEPNRO", NN),
            I("TIPDOCLIQ", NN),
            VC("CHEQUENRO", 15, NN),
            VC("OPERACAO", 20),
            I("RECIBO"),
            M("VALOR"),
            VC("TIPDOCLIQDESC", 12),
            I("CLINRO"),
            VC("ORIGEM", 1, NN),
            I("LINHA", NN),
        }, {"BANCO", "DATDEP", "DEPNRO", "LINHA"}},

        // Per-user forecast of held movements by month and week.
        Table{"TESWORKGRAF", Db::Club, {
            VC("UTIL", 15, NN),
            VC("ANO", 4, NN),
            SI("MES", NN),
            VC("LEGENDA", 12),
            F("VALPAGSEM1"),
            F("VALPAGSEM2"),
            F("VALPAGSEM3"),
            F("VALPAGSEM4"),
            F("VALPAGTOT"),
            F("VALRECSEM1"),
            F("VALRECSEM2"),
            F("VALRECSEM3"),
            F("VALRECSEM4"),
            F("VALRECTOT"),
        }, {"UTIL", "ANO", "MES"}},

        // Per-user totals of the bank accounts by account class (bank position).
        Table{"TESWORKSALDOS", Db::Club, {
            VC("UTIL", 15, NN),
            VC("CLASSIF", 1, NN),
            VC("SALDO_DESCRI", 15),
            F("SALDO_ACTUAL"),
            F("SALDO_PLAFOND"),
        }, {"UTIL", "CLASSIF"}},
    };
}

} // namespace

std::vector<Table> tablesTreasuryBanks()
{
    return joined<Table>({bankTables(), bankMovementTables()});
}

} // namespace rz::schema
