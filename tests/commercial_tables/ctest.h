/*
 * Sets the session globals and writes rows to the club database for the tests that include it. A
 * test calls signIn first, since grant gives its rights to whoever the session names at that
 * moment. The seed functions then insert rows through exec, and count and value read back what the
 * code under test left in the same database.
 */
#pragma once
// Helpers of the commercial tables' tests: a signed-in user with grants and rows put straight in.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"
#include "tests/support/keys.h"
#include "tests/support/screens.h"

namespace ctest {

inline void signIn(const QString &user = QStringLiteral("ANA"))
{
    rz::session::UtilActual = user;
    rz::session::CodAplicacao = QStringLiteral("RUDEZO");
    rz::session::NroEmpresa = 1;
    rz::session::LinguaActiva = 0;
    // A fixed working date keeps results independent of the day the tests run.
    rz::session::setDataTrabalho(QDate(2026, 12, 14));
    rz::rights::clearGrants();
}

inline void grant(const QString &program, const QString &flags = QStringLiteral("SSSSSSSSS"),
                  const QString &chapter = QStringLiteral("RerAre - Tabelas"))
{
    rz::test::grant(chapter, program, flags, rz::session::UtilActual);
    // Cleared after the grant is written, so that rights looked up earlier do not hide it.
    rz::rights::clearGrants();
}

inline int count(const QString &table, const QString &where = QStringLiteral("1=1"), const rz::db::Params &p = {})
{
    // Table and condition become part of the SQL text, so values belong in p. The two-argument arg
    // fills both places in one pass, leaving a LIKE '%1' inside the condition untouched.
    return rz::db::scalar(rz::db::club(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toInt();
}

inline QVariant value(const QString &sql, const rz::db::Params &p = {})
{
    return rz::db::scalar(rz::db::club(), sql, p);
}

inline void exec(const QString &sql, const rz::db::Params &p = {})
{
    rz::db::exec(rz::db::club(), sql, p);
}

// A postal code with its area, country and district.
inline void seedPostal()
{
    // The rows link by value: the postal code 4700-001 names its district by SIGLA 'BR', not by
    // CODIGO, but its area and country by the numbers 3 and 1.
    exec("INSERT INTO CLB_PAISES (CODIGO, SIGLA_NIF, SIGLA, DESIGNACAO) VALUES (1, 'PT', 'P', 'Portugal')");
    exec("INSERT INTO CLB_ZONGEO (CODIGO, SIGLA, DESIGNACAO, CODPAIS) VALUES (3, 'NO', 'Norte', 1)");
    exec("INSERT INTO CLB_DIST_PROV_EST (CODIGO, SIGLA, DESIGNACAO, CODIGOAREA) VALUES (1, 'BR', 'Braga', 3)");
    exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
         "VALUES (1, '4700-001', 'Braga', 'BR', 1, 3)");
    // A code whose district is missing.
    exec("INSERT INTO CLB_CODPOSTAL (CODIGO, CODPOSTAL, LOCALIDADE, DIST_PROV_ESTADO, CODPAIS, CODIGOAREA) "
         "VALUES (2, '4800-001', 'Guimarães', 'XX', 1, 3)");
}

inline void seedCustomer(int code, const QString &name, const QString &nif = QStringLiteral("."))
{
    // CNDPGT and CLASCLI are fixed at 1, and no rows for those codes are inserted here.
    exec("INSERT INTO CLIENTES (CODIGO, NOME, SIGLA, NIF, CNDPGT, CLASCLI, ISEIVA, IMPPRC, CODPRC) "
         "VALUES (:C, :N, 'SG', :F, 1, 1, 'N', 'N', '1')",
         {{":C", code}, {":N", name}, {":F", nif}});
}

inline void seedSupplier(int code, const QString &name, const QString &nif = QStringLiteral("."))
{
    exec("INSERT INTO FORNECEDORES (CODIGO, NOME, SIGLA, NIF, CNDPGT, CLASFRN, ISEIVA) VALUES (:C, :N, 'SG', :F, 1, 1, 'N')",
         {{":C", code}, {":N", name}, {":F", nif}});
}

using rz::test::settle;

} // namespace ctest
