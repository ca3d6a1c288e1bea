#include "shell/rules/schema/catalog.h"

namespace rz::schema {

std::vector<Table> tablesMemberAccounts()
{
    return {
        // Member account documents: joining fees, dues, penalties and credit notes.
        Table{"CLB_CLICOBMAS", Db::Club, {
            I("SOCIONRO", NN),
            VC("TIPDOC", 12, NN),
            I("DOCNRO", NN),
            DT("DATEMI"),
            DT("DATVENC"),
            M("VALDOC"),
            FS("VALAPAGAR", 4),
            VC("TOTPAG", 1),
            VC("DEBCRE", 1),
            DT("DATABERTURA"),
            I("NROPAG"),
            F("NRDIAS"),
            F("SALDO"),
            FS("SVALAPAGAR", 4),
            DT("DTULTALTER"),
            VC("UTILALTER", 15),
            VC("OBSERV", 25),
            VC("PENALIDADE", 1, NN, "'N'"),
            VC("PREST1", 2),
            VC("PREST2", 2),
            VC("FLAG_PAGMTO", 1),
            I("NOTACRED", NN, "0"),
            VC("PRINTE", 1),
        }, {"SOCIONRO", "TIPDOC", "DOCNRO"}},

        // Payment lines of member account documents.
        Table{"CLB_CLICOBDET", Db::Club, {
            I("SOCIONRO", NN),
            VC("TIPDOC", 12, NN),
            I("DOCNRO", NN),
            I("DETAIL", NN),
            VC("DOCLIQ", 15),
            I("TIPDOCLIQ"),
            VC("TIPOPAG", 1),
            DT("DATPAG"),
            DT("DATVENC"),
            M("VALPAG"),
            FS("APAGAR", 4),
            I("RECIBONRO"),
        }, {"SOCIONRO", "TIPDOC", "DOCNRO", "DETAIL"}},

        // Member receipts.
        Table{"CLB_CLICOBREC", Db::Club, {
            I("RECIBO", NN),
            I("SOCIONRO", NN),
            DT("DATEMI"),
            I("BANCO"),
            DT("DATDEPOSITO"),
            I("NRODEPOSITO"),
            M("VALTOT"),
            I("TIPDOCLIQ"),
            VC("PRINTE", 1),
            DT("DATDOCLIQ"),
            VC("NROCHQ", 15),
            DT("DATVENCLIQ"),
            VC("TIPOPAG", 1),
            I("TESDOCNRO"),
            VC("OBSERV1", 80),
            VC("OBSERV2", 80),
            VC("OBSERV3", 80),
            VC("OBSERV4", 80),
            M("VALPAG"),
        }, {"RECIBO"}},

        // Member ageing balances: open amounts by days overdue, plus post-dated receipts.
        Table{"CLB_CLIVALCOB", Db::Club, {
            I("CODIGO", NN),
            M("DEB0"),
            M("DEB30"),
            M("DEB3060"),
            M("DEB6090"),
            M("DEB90120"),
            M("DEB120180"),
            M("DEB180"),
            M("PREDAT"),
        }, {"CODIGO"}},

        // Per-user print queue of member receipts and credit notes, one row per copy.
        Table{"RECIBOIMPR", Db::Club, {
            I("RECIBO", NN),
            VC("UTIL", 15, NN),
            VC("VIA", 15, NN),
        }, {"RECIBO", "UTIL", "VIA"}},

        // Late-payment penalties proposed for one user's receipt in entry.
        Table{"WORK_PENALIDADES", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            VC("TIPDOC", 12, NN),
            I("DOCNRO", NN),
            DT("DATEMI", NN),
            DT("DATVENC"),
            I("NRDIAS"),
            F("VALOR"),
            F("VALOR_PENALIDADE"),
            F("VALOR_FINAL"),
            VC("OBSERV", 25),
            VC("PROCESSA", 1),
        }, {"UTIL", "SOCIONRO", "TIPDOC", "DOCNRO", "DATEMI"}},

        // Per-user copy of the open member documents (accounts with totals per member).
        Table{"CLB_WORKGTSCLICOBMAS", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            VC("TIPDOC", 12, NN),
            I("DOCNRO", NN),
            DT("DATEMI", NN),
            DT("DATVENC"),
            DT("DATVENC_PROJ"),
            F("SVALAPAGAR"),
        }, {"UTIL", "SOCIONRO", "TIPDOC", "DOCNRO", "DATEMI"}},

        // Per-user first and last payment date of each member.
        Table{"CLB_WORKGTSDATPAG", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            DT("INIDATPAG"),
            DT("ULTDATPAG"),
        }, {"UTIL", "SOCIONRO"}},

        // Per-user list of members with an open balance, overdue part and mean delays.
        Table{"CLB_WORKCLIGTS", Db::Club, {
            VC("UTIL", 15, NN),
            I("SOCIONRO", NN),
            VC("NOMESOCIO", 70, NN),
            F("VALTOT"),
            F("VALOR_ATRASO"),
            F("ATZ12"),
            F("ATZ6"),
            F("ATZ3"),
            VC("ATRASO", 2),
        }, {"UTIL", "SOCIONRO"}},
    };
}

} // namespace rz::schema
