#pragma once
// A case of the commercial tables' screens: the program started once a test; each case signed in
// with no grants, on emptied tables; a customer world of two customers where a case asks for it.
#include "commercial/tables/rules/params.h"
#include "ctest.h"
#include "platform/core/db.h"
#include "tests/support/ref_table_screens.h"

namespace ctest {

class CommercialScreensCase : public rz::test::RefTableScreens {
protected:
    void startCommercialCase()
    {
        startCase();
        signIn();
        for (const char *t : {"PARGER", "FACTURAOBS", "CLIENTES", "FORNECEDORES", "ENTIDADES", "MIRROR_CLI", "MIRROR_FRN",
                              "ALTCLIFRN", "CLIENTESDOCS", "CLB_CODPOSTAL", "CLB_DIST_PROV_EST", "CLB_ZONGEO", "CLB_PAISES",
                              "CNDPGT", "CLASCLI", "CLASFRN", "CLASARTG", "IVA", "METEXPEDICAO", "TESMOVIM", "FRNCOBMAS"})
            exec(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        rz::db::exec(rz::db::general(), "DELETE FROM APLICACAODET");
    }

    void seedCustomerWorld()
    {
        rz::commercial::ensureParGer("2026");
        seedPostal();
        exec("INSERT INTO CNDPGT (CODIGO, NRDIAS, TIPDOC, DESCRI) VALUES (1, 30, 'C', 'A 30 dias')");
        exec("INSERT INTO CLASCLI (CODIGO, DESIGNACAO, SIGLA) VALUES (1, 'Retalho', 'RET')");
        seedCustomer(1, "Alfa Lda", "501234567");
        seedCustomer(2, "Beta Lda", "502345678");
        exec("UPDATE CLIENTES SET CODPOSTAL = '4700-001', SIGLAPAIS = 'PT', SIGLANIF = 'PT', CODIGOAREA = 3");
        grant("Clientes");
    }
};

} // namespace ctest
