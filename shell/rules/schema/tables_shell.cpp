// Catalogue entries of the application shell (general database): users, companies, rights,
// sessions, version, log.
#include "catalog.h"

namespace rz::schema {

std::vector<Table> tablesShell()
{
    std::vector<Table> t;

    // Users. PASSWOR holds a libsodium password-hash string (up to 127 characters), or a plain
    // password of up to 15 characters left by an older installation until its owner next signs in.
    t.push_back({"UTILIZADORES", Db::General,
                 {VC("NRO", 15, NN), VC("PASSWOR", 128), VC("NOM", 30), VC("TITULO", 10), VC("MORADA", 30),
                  VC("MORADA1", 30), VC("LOCALIDADE", 30), VC("SUPUTIL", 1), DT("DATABERT"), VC("LOGGERAL", 1),
                  VC("CONSULTALOG", 1), VC("QUADROTOTAIS", 1), SI("ACTIVELANGUAGE"), VC("EMAIL1", 50),
                  VC("SMTPSERVER", 30), SI("TIPO_EMAIL"),
                  // per-user document series and warehouses (added by an upgrade step)
                  SI("SERIEFAC"), SI("SERIEFRN"), SI("SERIEGUI"), SI("SERIEGRM"), I("ARMZ_FAC"), I("ARMZ_GRM")},
                 {"NRO"},
                 {}});

    // Company record; the system uses row 1 only.
    t.push_back({"EMPRESAS", Db::General,
                 {I("EMPNRO", NN), VC("NOME", 50), VC("MORADA1", 35), VC("MORADA2", 35), VC("CODPOSTAL", 8),
                  VC("LOCALIDADE", 30), VC("PAIS", 20), VC("NIF", 9), VC("TELEFONE", 18), VC("TELFAX", 18),
                  VC("EMAIL", 70), VC("WEBPAGE", 70), VC("PATHFOTOSLOGO", 80), I("LOGOCOMPRIM"),
                  I("LOGOLARGURA"), VC("NOME_SOCIAL", 40)},
                 {"EMPNRO"},
                 {}});

    // Rights catalogue (chapters, programs) and per-user grants; literals match case-sensitively.
    t.push_back({"APLICACAOCAP", Db::General,
                 {VC("APLICACAO", 20, NN), VC("CAPITULO", 30, NN)},
                 {"APLICACAO", "CAPITULO"},
                 {}});
    t.push_back({"APLICACAOMST", Db::General,
                 {VC("APLICACAO", 20, NN), VC("CAPITULO", 30, NN), VC("PROGRAMA", 40, NN)},
                 {"APLICACAO", "CAPITULO", "PROGRAMA"},
                 {}});
    {
        Table det{"APLICACAODET", Db::General,
                  {VC("APLICACAO", 20, NN), VC("CAPITULO", 30, NN), VC("PROGRAMA", 40, NN), VC("UTIL", 15, NN)},
                  {"APLICACAO", "CAPITULO", "PROGRAMA", "UTIL"},
                  {}};
        addFlags(det.columns, {"ACEDER", "INSERIR", "ALTERAR", "ELIMINAR", "IMPORTAR", "IMPRIMIR", "ARQUIVAR",
                               "MAIL", "SCANNER"});
        t.push_back(std::move(det));
    }

    // Open-session row per user and application. HORA to TABNRO are kept for compatibility and
    // never filled.
    t.push_back({"PARAMTMP", Db::General,
                 {VC("UTIL", 15, NN), VC("APLICACAO", 30, NN), I("EMPNRO"), VC("EMPNOM", 40), DT("DATA"), DT("HORA"),
                  VC("ANO", 4), VC("MES", 2), VC("DIA", 2), VC("WORKANO", 4), VC("ARTNRO", 15), SI("TABNRO")},
                 {"UTIL", "APLICACAO"},
                 {}});

    // Schema version, one row per program. Keyed on PROGRAMA so that two workstations creating
    // the row at the same moment cannot leave two rows behind.
    t.push_back({"ACTUAL_VERSAO", Db::General,
                 {VC("PROGRAMA", 10, NN), VC("VERSAO", 6), DT("DATULTACT")},
                 {"PROGRAMA"},
                 {}});

    // Activity log of the commercial screens; it lives in the general database.
    t.push_back({"LOGGERAL", Db::General,
                 {I("EMPNRO", NN), VC("UTIL", 15, NN), VC("APLICACAO", 20, NN), VC("PROGRAMA", 25, NN),
                  DT("DATAHORA", NN), I("DETAIL", NN), VC("TIPODC", 1), I("DOCNRO"), I("ENTIDADE"),
                  VC("ASSUNTO_SIGLA", 15), VC("ASSUNTO", 105), VC("VISTO_UTIL", 15), DT("VISTO_DATAHORA"),
                  VC("HISTORICO", 1)},
                 {"EMPNRO", "UTIL", "APLICACAO", "PROGRAMA", "DATAHORA", "DETAIL"},
                 // The running number is the user's own within the company: never taken twice.
                 {{"EMPNRO", "UTIL", "DETAIL"}}});

    return t;
}

} // namespace rz::schema
