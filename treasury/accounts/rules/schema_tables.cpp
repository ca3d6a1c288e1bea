// Customer and supplier current accounts: documents, settlement lines, receipts, payment
// advices, ageing rows, yearly parameters, supplier document types, print queues and the
// per-user work tables of the consultations. All of them live in the club database.
#include "shell/rules/schema/catalog.h"

namespace rz::schema {

namespace {

// What a customer's and a supplier's documents hold alike, in this order: the document type's
// short name, the due date, the payment condition, the date paid, the amounts, whether it is paid
// and its sign.
std::vector<Column> documentAmounts()
{
    return {VC("CNTSIGLA", 5), DT("DATVENC"), I("CNDPGT"), DT("DATPAG"), M("VALDOC"), M("VALMER"), M("VALDESC"),
            FS("VALAPAGAR_N", 4), VC("TOTPAG", 1), VC("DEBCRE", 1)};
}

// What a settlement line of either side holds after its document's key: the line, the settling
// document, the account's and the settlement's short names, the settlement type, how it was paid,
// its dates and its amounts paid and to pay, discounted and to discount.
std::vector<Column> settlementLine()
{
    return {I("DETAIL", NN), VC("DOCLIQ", 15), VC("CNTCCSIGLA", 5), VC("CNTLIQSIGLA", 5), I("TIPDOCLIQ"), VC("TIPOPAG", 1),
            DT("DATPAG"), DT("DATVENC"), M("VALPAG"), FS("APAGAR", 4), M("VALDESC"), FS("ADESCONTAR", 4)};
}

// The ageing row of a customer or a supplier: signed open amounts by days overdue, then the
// post-dated amounts (PREDAT, TITULOS).
Table ageingRow(const char *name)
{
    return Table{name, Db::Club,
                 {I("CODIGO", NN), M("DEB0"), M("DEB30"), M("DEB3060"), M("DEB6090"), M("DEB90120"), M("DEB120180"), M("DEB180"),
                  M("PREDAT"), M("TITULOS")},
                 {"CODIGO"}};
}

// The customer side: documents, settlement lines, receipts and ageing rows.
std::vector<Table> customerAccountTables()
{
    return {
        // Customer current-account documents (open and paid).
        Table{"CLICOBMAS", Db::Club,
              joined<Column>({
                  {I("CLIENTE", NN), I("TIPDOC", NN), SI("SERIE", NN), I("DOCNRO", NN), VC("CLINOME", 60), DT("DATEMI")},
                  documentAmounts(),
                  {DT("DATABERTURA"), I("RECIBO"), I("NROPAG"), VC("PREDAT", 1), F("NRDIAS"), FS("SALDO_N", 4), VC("CARTACOB", 2),
                   DT("DATACOB"), FS("SVALAPAGAR_N", 4), DT("DATVENC_ORIGEM"), DT("DTULTALTER"), VC("UTILALTER", 15), VC("OBSERV", 25)},
              }),
              {"CLIENTE", "TIPDOC", "SERIE", "DOCNRO"}},

        // Settlement lines of customer documents, one per payment (or part payment).
        Table{"CLICOBDET", Db::Club,
              joined<Column>({
                  {I("CLIENTE", NN), I("TIPDOC", NN), SI("SERIE", NN), I("DOCNRO", NN)},
                  settlementLine(),
                  {I("RECIBONRO"), I("AVISLANC")},
              }),
              {"CLIENTE", "TIPDOC", "SERIE", "DOCNRO", "DETAIL"}},

        // Customer receipts, advance receipts included.
        Table{"CLICOBREC", Db::Club,
              {
                  I("RECIBO", NN),
                  I("CLIENTE", NN),
                  DT("DATEMI"),
                  I("CNDPGT"),
                  I("BANCO"),
                  DT("DATDEPOSITO"),
                  I("NRODEPOSITO"),
                  M("VALTOT"),
                  M("VALMER"),
                  M("VALDESC"),
                  I("TIPDOCLIQ"),
                  VC("PRINTE", 1),
                  DT("DATDOCLIQ"),
                  VC("NROCHQ", 15),
                  DT("DATVENCLIQ"),
                  VC("TIPOPAG", 1),
                  I("OPERACAO"),
                  I("TESDOCNRO"),
                  VC("PLANOOPER", 20),
                  VC("TIPOREC", 1),
                  VC("OBSERV1", 80),
                  VC("OBSERV2", 80),
                  VC("OBSERV3", 80),
                  VC("OBSERV4", 80),
                  M("VALPAG"),
                  VC("CONCILIADO", 1),
                  I("CODIVA"),
                  M("VALIVA"),
              },
              {"RECIBO"}},

        // Ageing row of a customer.
        ageingRow("CLIVALCOB"),
    };
}

// The supplier side: documents, settlement lines, payment advices, ageing rows and advances.
std::vector<Table> supplierAccountTables()
{
    return {
        // Supplier current-account documents (a number may repeat on another issue date).
        Table{"FRNCOBMAS", Db::Club,
              joined<Column>({
                  {I("FORNECEDOR", NN), I("TIPDOC", NN), I("DOCNRO", NN), DT("DATEMI", NN), VC("FRNNOME", 60)},
                  documentAmounts(),
                  {I("AVISOPAG"), DT("DATABERTURA"), I("NROPAG"), VC("PREDAT", 1), F("NRDIAS"), FS("SALDO_N", 4), FS("SVALAPAGAR_N", 4),
                   DT("DTULTALTER"), VC("UTILALTER", 15), VC("OBSERV", 25)},
              }),
              {"FORNECEDOR", "TIPDOC", "DOCNRO", "DATEMI"}},

        // Settlement lines of supplier documents, one per payment (or part payment).
        Table{"FRNCOBDET", Db::Club,
              joined<Column>({
                  {I("FORNECEDOR", NN), I("TIPDOC", NN), I("DOCNRO", NN), DT("DATEMI", NN)},
                  settlementLine(),
                  {F("VALDIFCAMB"), I("AVISOPAG"), M("VALDOC"), F("VALDOC_EST"), M("RETENSAO_IRS"), DT("DTULTALTER"), VC("UTILALTER", 15)},
              }),
              {"FORNECEDOR", "TIPDOC", "DOCNRO", "DATEMI", "DETAIL"}},

        // Supplier payment advices, advance advices included.
        Table{"FRNAVISOPAG", Db::Club,
              {
                  I("AVISOPAG", NN),
                  I("FORNECEDOR"),
                  DT("DATEMI"),
                  I("CNDPGT"),
                  VC("NROCHQ", 15),
                  M("VALTOT"),
                  M("VALDESC"),
                  I("BANCO"),
                  I("TIPDOCLIQ"),
                  M("VALMER"),
                  DT("LIQDOCDAT"),
                  DT("DATVENCLIQ"),
                  VC("ACTCNT", 1),
                  VC("TIPOPAG", 1),
                  VC("CHQPRINT", 1),
                  I("OPERACAO"),
                  I("TESDOCNRO"),
                  M("RETENSAO_IRS"),
                  VC("OBSERV1", 80),
                  VC("OBSERV2", 80),
                  VC("TIPOAVISO", 1),
                  M("VALPAG"),
                  DT("DTULTALTER"),
                  VC("UTILALTER", 15),
                  VC("PRINTE", 1),
                  VC("CONCILIADO", 1),
                  I("CODIVA"),
                  M("VALIVA"),
              },
              {"AVISOPAG"}},

        // Ageing row of a supplier.
        ageingRow("FRNVALCOB"),

        // Supplier advances awaiting regularisation: one row per advance advice.
        Table{"FRNCOBADIANT", Db::Club,
              {
                  I("FORNECEDOR", NN),
                  I("AVISOPAG", NN),
                  DT("DATEMI"),
                  I("TIPDOC"),
                  I("DOCNRO"),
                  M("VALDOC"),
                  M("VALPAG"),
                  VC("CONCILIADO", 1),
                  DT("DTULTALTER"),
                  VC("UTILALTER", 15),
              },
              {"FORNECEDOR", "AVISOPAG"}},
    };
}

// Both sides' yearly parameters, the supplier document types and the advices' observations.
std::vector<Table> accountParameterTables()
{
    return {
        // Customer current-account parameters, one row per working year.
        Table{"GTSPARGER", Db::Club,
              {
                  VC("ANO", 4, NN),
                  VC("INTEGRAFACTURACAO", 1),
                  I("DESCFACTURA"),
                  I("DESCNCREDITO"),
                  I("DESCAVDEBITO"),
                  I("DESCAVCREDITO"),
                  I("DESCNOTLAN"),
                  I("DESCADIANT"),
                  VC("VIARECIBO1", 15),
                  VC("VIARECIBO2", 15),
                  VC("VIARECIBO3", 15),
                  VC("VIARECIBO4", 15),
                  VC("VIARECIBO5", 15),
                  VC("VIARECIBO6", 15),
                  VC("VIARECIBO7", 15),
                  VC("VIARECIBO8", 15),
                  VC("VIARECCOBRAN1", 15),
                  VC("VIARECCOBRAN2", 15),
                  VC("VIARECCOBRAN3", 15),
                  VC("VIARECCOBRAN4", 15),
                  VC("VIARECCOBRAN5", 15),
                  VC("VIARECCOBRAN6", 15),
                  VC("VIARECCOBRAN7", 15),
                  VC("VIARECCOBRAN8", 15),
                  VC("TIPORECIBO", 1),
                  DT("DATULTACT"),
                  I("DIASACT"),
              },
              {"ANO"}},

        // Supplier current-account parameters, one row per working year.
        Table{"GTSFRNPARGER", Db::Club,
              {
                  VC("ANO", 4, NN),
                  I("DESCADIANT"),
                  VC("VIAAVISOPAG1", 15),
                  VC("VIAAVISOPAG2", 15),
                  VC("VIAAVISOPAG3", 15),
                  VC("VIAAVISOPAG4", 15),
                  VC("VIAAVISOPAG5", 15),
                  VC("VIAAVISOPAG6", 15),
                  VC("VIAAVISOPAG7", 15),
                  VC("VIAAVISOPAG8", 15),
                  VC("DESCOBTIDOS", 20),
                  VC("TIPOAVISO", 1),
                  I("DESCNOTLAN"),
                  DT("DATULTACT"),
                  I("DIASACT"),
                  I("DESCPREVISAO"),
                  I("DESCFACTURA"),
                  F("LEFTMARG"),
                  F("TOPMARG"),
                  I("DESCAVDEBITO"),
                  I("DESCAVCREDITO"),
                  I("LINHAS_AVISOPAG"),
              },
              {"ANO"}},

        // Supplier current-account document types.
        Table{"FCDOCPARAM", Db::Club,
              {
                  I("CODIGO", NN),
                  VC("CNTDESCRI", 12),
                  VC("CNTSIGLA", 5),
                  VC("DEBCRE", 1),
                  VC("DATAVENC", 1),
                  VC("DESCONTO", 1),
              },
              {"CODIGO"}},

        // Observation lines printed on payment advices (single row, code 1).
        Table{"AVISOOBS", Db::Club,
              {
                  I("CODIGO", NN),
                  VC("OBSERV1", 80),
                  VC("OBSERV2", 80),
                  VC("OBSERV3", 80),
                  VC("OBSERV4", 80),
              },
              {"CODIGO"}},
    };
}

// Receipts sent out for collection and the documents they cover.
std::vector<Table> collectionTables()
{
    return {
        // Receipts for collection: one row per receipt sent out to be collected.
        Table{"RECCOBMAS", Db::Club,
              {
                  I("RECIBO", NN),
                  I("CLIENTE", NN),
                  DT("DATEMI"),
                  DT("DATVENC"),
                  F("VALTOT"),
                  F("VALDESC"),
                  VC("PRINTE", 1),
                  VC("TOTPAG", 1),
                  I("RECIBONRO"),
                  DT("DTULTALTER"),
                  VC("UTILALTER", 15),
              },
              {"RECIBO"}},

        // Documents covered by a receipt for collection.
        Table{"RECCOBDET", Db::Club,
              {
                  I("RECIBO", NN),
                  I("DETAIL", NN),
                  I("CLIENTE"),
                  I("TIPDOC"),
                  SI("SERIE"),
                  I("DOCNRO"),
                  VC("CNTSIGLA", 5),
                  DT("DATEMI"),
                  DT("DATVENC"),
                  F("VALDOC"),
                  F("VALPAG"),
                  F("VALDESC"),
              },
              {"RECIBO", "DETAIL"}},
    };
}

// The per-user print queues of advices, cheques and collection letters, and the cheque history.
std::vector<Table> accountPrintQueueTables()
{
    return {
        // Per-user print queue of payment advices, one row per copy.
        Table{"AVISOIMPR", Db::Club,
              {
                  I("AVISO", NN),
                  VC("UTIL", 15, NN),
                  VC("VIA", 15, NN),
              },
              {"AVISO", "UTIL", "VIA"}},

        // Per-user queue of cheque pages: three advices per page.
        // UTIL is 15 wide like every per-user queue: user codes are up to 15 characters.
        Table{"CHEQIMPR", Db::Club,
              {
                  VC("UTIL", 15, NN),
                  VC("CHQNRO", 15, NN),
                  SI("PAGNRO", NN),
                  I("AVISO1"),
                  I("AVISO2"),
                  I("AVISO3"),
              },
              {"UTIL", "CHQNRO", "PAGNRO"}},

        // Every cheque number an advice has carried: the printed ones with the moment and user of
        // the printing, a number typed on the advice before its cheque was printed without them.
        Table{"CHEQHIST", Db::Club,
              {
                  I("AVISOPAG", NN),
                  VC("NROCHQ", 15, NN),
                  DT("DATIMPR"),
                  VC("UTIL", 15),
              },
              {"AVISOPAG", "NROCHQ"}},

        // Per-user collection letters: one row per customer and letter number.
        Table{"CLICOBIMPR", Db::Club,
              {
                  VC("UTIL", 15, NN),
                  I("CLIENTE", NN),
                  VC("CARTACOB", 2, NN),
                  F("VALTOT"),
                  DT("DATACOB"),
              },
              {"UTIL", "CLIENTE", "CARTACOB"}},
    };
}

// The per-user work tables of the all-customers consultation.
std::vector<Table> accountWorkTables()
{
    return {
        // Per-user copy of the open customer documents for the all-customers consultation.
        Table{"WORKGTSCLICOBMAS", Db::Club,
              {
                  VC("UTIL", 15, NN),
                  I("CLIENTE", NN),
                  I("TIPDOC", NN),
                  I("DOCNRO", NN),
                  DT("DATEMI", NN),
                  DT("DATVENC"),
                  DT("DATVENC_PROJ"),
                  F("SVALAPAGAR_N"),
              },
              {"UTIL", "CLIENTE", "TIPDOC", "DOCNRO", "DATEMI"}},

        // Per-user rows of the all-customers consultation: balances and payment delays.
        Table{"WORKCLIGTS", Db::Club,
              {
                  VC("UTIL", 15, NN),
                  I("CLIENTE", NN),
                  VC("SIGLA", 15, NN),
                  F("VALTOT"),
                  F("VALOR_ATRASO"),
                  F("ATZ12"),
                  F("ATZ6"),
                  F("ATZ3"),
                  VC("ATRASO", 2),
              },
              {"UTIL", "CLIENTE", "SIGLA"}},

        // Per-user first and last payment date of each entity.
        Table{"WORKGTSDATPAG", Db::Club,
              {
                  VC("UTIL", 15, NN),
                  VC("TIPOENT", 1, NN),
                  I("ENTIDADE", NN),
                  DT("INIDATPAG"),
                  DT("ULTDATPAG"),
              },
              {"UTIL", "TIPOENT", "ENTIDADE"}},
    };
}

} // namespace

std::vector<Table> tablesCurrentAccounts()
{
    return joined<Table>({customerAccountTables(), supplierAccountTables(), accountParameterTables(), collectionTables(),
                          accountPrintQueueTables(), accountWorkTables()});
}

} // namespace rz::schema
