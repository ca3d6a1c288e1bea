#pragma once
// The club every screen of this folder's tests opens on: each registered screen, a user with every
// grant, and a few rows with long names and long localities (members with a family row and a
// mandate, a bank with its account, the year's parameters, open documents of the long-named
// member), so that grids have rows to show and screens that need a table find it.
#include <QDate>
#include <QString>

#include "members/accounts/rules/documents/documents.h"
#include "platform/core/db.h"
#include "platform/core/i18n.h"
#include "platform/core/session.h"
#include "shell/rules/data_modules.h"
#include "shell/rules/rights.h"
#include "tests/support/club_sql.h"
#include "tests/support/program_screens.h"

namespace rz::test {

inline const QString LongName = QStringLiteral("Maria da Conceição Albuquerque Vasconcelos Sobral");
inline const QString LongLocality = QStringLiteral("Lisboa e Vale do Tejo");

// The rows of the club, on fresh databases.
inline void seedScreenClub()
{
    run(QStringLiteral("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')"));
    run(QStringLiteral("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (3, 'PT', :D, 1)"),
        {{":D", LongLocality}});
    run(QStringLiteral("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'LX', 'Lisboa', 3)"));
    for (int i = 1; i <= 3; ++i)
        run(QStringLiteral("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
                           "VALUES (:C, :P, :L, 'LX', 1, 3)"),
            {{":C", i}, {":P", QStringLiteral("1%100-001").arg(i)}, {":L", i == 2 ? LongLocality : QStringLiteral("Lisboa")}});
    run(QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PERCQUOTA) VALUES (1, 'EF', 'Efectivo', 100)"));
    run(QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO) VALUES (1, 'SP', 'Sócio Pagante', 'S')"));
    for (int c = 1; c <= 3; ++c) {
        const QString name = c == 2 ? LongName : QStringLiteral("Sócio %1").arg(c);
        run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, DATAADMISSAO, CATEGORIA, MODOADMISSAO, "
                           "ACTIVO, CODPOSTAL, SIGLAPAIS, CODIGOAREA, EMAIL) "
                           "VALUES (:C, :N, 'Vasconcelos', '2024-03-10', 'EF', 'PR', 'S', '1200-001', 'PT', 3, :E)"),
            {{":C", c}, {":N", name}, {":E", QStringLiteral("socio%1@clube-recreativo.pt").arg(c)}});
        run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, DATANASC, "
                           "DATA_ADMISSAO, PRINTE) VALUES (:C, 'S', 1, 1, :N, 'S', 'SP', '1990-02-03', '2024-03-10', 'N')"),
            {{":C", c}, {":N", name}});
    }
    run(QStringLiteral("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, ORGAOSSOCIAIS, DESIGNACAO, "
                       "OS_INICIOMANDATO, OS_FIMMANDATO) VALUES (2, 'S', 1, 1, 'AG', :D, '2024-01-15', '2027-12-31')"),
        {{":D", QStringLiteral("Mesa da Assembleia Geral")}});
    run(QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (1, :N, 'CGD', 0)"),
        {{":N", QStringLiteral("Caixa Geral de Depósitos, Agência Sede")}});
    run(QStringLiteral("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, CNDPGT, CLASCLI, ISEIVA, IMPPRC, CODPRC, CODPOSTAL) "
                       "VALUES (1, :N, 'SG', '501234567', 1, 1, 'N', 'N', '1', '1200-001')"),
        {{":N", QStringLiteral("Sociedade Comercial de Vinhos do Vale do Tejo, Lda")}});
    run(QStringLiteral("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, CNDPGT, CLASFRN, ISEIVA) "
                       "VALUES (1, :N, 'SG', '502345678', 1, 1, 'N')"),
        {{":N", QStringLiteral("Distribuidora Alimentar do Ribatejo e Oeste, S.A.")}});
    // The member parameters the year-end jobs ask for.
    run(QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO, MAXDIASATRASO, SIT_INACTIVO, SIT_EVENTUAIS, FILHOS_FIMSOCIO_ANOS) "
                       "VALUES (1, 90, 1, 1, 18)"));
    run(QStringLiteral("INSERT INTO CLB_QUOTAS (CODIGO, PERC_SUSPENSAO) VALUES (1, 50)"));
    // The treasury and billing parameters of the year, a bank with its account and open
    // documents of the long-named member, so that the account and receipt grids have rows.
    run(QStringLiteral("INSERT INTO PARGER (ANO, BANCOS) VALUES ('2026', 'S')"));
    run(QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)"));
    // The current-account screens open only with the year's parameter rows.
    run(QStringLiteral("INSERT INTO GTSPARGER (ANO) VALUES ('2026')"));
    run(QStringLiteral("INSERT INTO GTSFRNPARGER (ANO) VALUES ('2026')"));
    for (const char *code : {"REC", "DEP"})
        run(QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, "
                           "AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES (:C, :D, 'R', '0', :C, 'S', NULL, 'N', 'N')"),
            {{":C", QLatin1String(code)}, {":D", QStringLiteral("Recebimentos de Quotas e Jóias")}});
    // A payments' type, which the supplier settlement types name.
    run(QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, "
                       "AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES ('PAG', 'Pagamentos a Fornecedores', 'P', '0', 'PAG', 'S', NULL, 'N', 'N')"));
    run(QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                       "VALUES (1, '0', 'Conta à Ordem', 0, 0, 0)"));
    run(QStringLiteral("INSERT INTO LIQDOCPARAM (CODIGO, SIGLA, CNTDESCRI, DEBCRE, RECIBO, TIPOPAG, TIPOMOV) "
                       "VALUES (1, 'CHQ', 'Cheque', 'C', 'S', 'C', 'REC')"));
    for (int i = 1; i <= 2; ++i) {
        members::accounts::NewDocument d;
        d.socio = 2;
        d.kind = members::accounts::Kind::Quota;
        d.datemi = d.datvenc = QDate(2026, 3 * i, 1);
        d.valdoc = Money4::fromDouble(1234.5);
        d.observ = QStringLiteral("Quota 2026 - %1/4 (Sócio Efectivo com Cônjuge)").arg(i);
        d.printe = QStringLiteral("N");
        members::accounts::Accounts(db::club(), QDate(2026, 12, 14)).addDocument(d);
    }
    db::exec(db::general(),
             QStringLiteral("INSERT INTO UTILIZADORES (NRO, PASSWOR, NOM, SUPUTIL, LOGGERAL, CONSULTALOG, QUADROTOTAIS, "
                            "ACTIVELANGUAGE, SERIEFAC, SERIEGRM, SERIEFRN, SERIEGUI, ARMZ_FAC, ARMZ_GRM) "
                            "VALUES ('ANA', 'X', :N, 'S', 'S', 'N', 'N', 0, 1, 1, 1, 1, 1, 1)"),
             {{":N", QStringLiteral("Ana Margarida Fonseca Sobral")}});
    rights::seedCatalogue();
    rights::seedUserGrants(QStringLiteral("ANA"), true);
}

// Every screen registered, user "ANA" signed in to the club on 14/12/2026 in Portuguese, the club
// seeded, the user's grants read and the data modules made (shell::DestroyDataModules when done).
inline void openScreenClub()
{
    registerProgramScreens();
    session::UtilActual = QStringLiteral("ANA");
    session::CodAplicacao = QStringLiteral("RUDEZO");
    session::NroEmpresa = 1;
    session::NomeEmpresa = QStringLiteral("Clube Recreativo");
    session::LinguaActiva = 0;
    session::setDataTrabalho(QDate(2026, 12, 14));
    i18n::setLanguage(0);
    seedScreenClub();
    rights::loadGrants(QStringLiteral("RUDEZO"));
    shell::CreateDataModules({});
}

} // namespace rz::test
