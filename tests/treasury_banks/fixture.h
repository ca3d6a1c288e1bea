/*
 * Seeds the treasury tables through SQL and reads single values back for the cases to compare. The
 * state lives in the database and in the session's work date and user, so a case starts with
 * reset(), which empties the tables before it fills them again through the add helpers. The
 * readers query the tables afresh at every call and keep nothing, so they see what a screen or a
 * posting has just written.
 */
#pragma once
// A small treasury: bank 1 with its current account (class "0", opening balance 1,000.00) and a
// credit line (class "1", plafond 500.00), bank 2 with its current account, the movement types
// the cases use and the treasury parameters.
#include <QSqlQuery>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "tests/support/club_sql.h"

namespace fx {

using rz::test::club;
using rz::test::run;
using rz::test::val;

// The name and the sigla are built from the code, so CHQ becomes "Tipo CHQ" and "SGCHQ", and the
// cases compare screens with those texts. Changing the prefixes breaks them.
inline void addType(const QString &code, const QString &tipmov, const QString &classif, const QString &reflex = {},
                    const QString &plafond = QStringLiteral("N"), const QString &deposito = QStringLiteral("N"))
{
    run(QStringLiteral("INSERT INTO TESTIPOMOV (CODIGO, DESIGNACAO, TIPMOV, CLASSIF, SIGLA, DESCACTIVAR_AUTO, REFLEX, "
                       "AFECTA_PLAFOND, AFECTA_DEPOSITO) VALUES (:C, :D, :T, :K, :S, 'S', :R, :P, :DP)"),
        {{":C", code}, {":D", QStringLiteral("Tipo ") + code}, {":T", tipmov}, {":K", classif}, {":S", QStringLiteral("SG") + code},
         {":R", reflex}, {":P", plafond}, {":DP", deposito}});
}

inline void addAccount(int bank, const QString &classif, double inicial, double plafond = 0)
{
    run(QStringLiteral("INSERT INTO BANCOSSALDOS (CODIGO, CLASSIF, SALDO_DESCRI, SALDO_INICIAL, SALDO_ACTUAL, SALDO_PLAFOND) "
                       "VALUES (:B, :K, :D, :I, :I, :P)"),
        {{":B", bank}, {":K", classif}, {":D", QStringLiteral("Conta ") + classif}, {":I", inicial}, {":P", plafond}});
}

inline void addBank(int bank, const QString &sigla)
{
    run(QStringLiteral("INSERT INTO BANCOS (CODIGO, NOME, SIGLA, SALDO_RECON) VALUES (:B, :N, :S, 0)"),
        {{":B", bank}, {":N", QStringLiteral("Banco ") + sigla}, {":S", sigla}});
}

inline void reset()
{
    for (const char *t : {"TESMOVIM", "TESPARGER", "TESTIPOMOV", "BANCOS", "BANCOSSALDOS", "TESDEPOSITOSMAS", "TESDEPOSITOSDET",
                          "CLICOBREC", "CLB_CLICOBREC", "TESWORKGRAF", "TESWORKSALDOS", "CLIENTES", "ENTIDADES", "TESCONTADOR", "LIQDOCPARAM", "FLIQDOCPARAM"})
        run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    // The fixed work date makes due dates and date ranges come out the same on any day the tests
    // run.
    rz::session::setDataTrabalho(QDate(2024, 3, 15));
    rz::session::UtilActual = QStringLiteral("TESTE");
    // The deposit type starts as DEP, so a case that picks another type can see the parameter
    // change.
    run(QStringLiteral("INSERT INTO TESPARGER (CODIGO, NDIAS, TIPOMOV, CATIVONRO) VALUES (1, 15, 'DEP', 0)"));
    addBank(1, QStringLiteral("BUM"));
    addBank(2, QStringLiteral("BDOIS"));
    addAccount(1, QStringLiteral("0"), 1000);
    addAccount(1, QStringLiteral("1"), 0, 500);
    addAccount(2, QStringLiteral("0"), 0);
    addType(QStringLiteral("REC"), QStringLiteral("R"), QStringLiteral("0"));
    addType(QStringLiteral("PAG"), QStringLiteral("P"), QStringLiteral("0"));
    // The fourth argument is the counter-movement: A points to B, and TRF to XYZ.
    addType(QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("B"));
    addType(QStringLiteral("B"), QStringLiteral("P"), QStringLiteral("1"));
    addType(QStringLiteral("RC1"), QStringLiteral("R"), QStringLiteral("1"));
    addType(QStringLiteral("PLF"), QStringLiteral("R"), QStringLiteral("1"), {}, QStringLiteral("S"));
    addType(QStringLiteral("PLP"), QStringLiteral("P"), QStringLiteral("1"), {}, QStringLiteral("S"));
    addType(QStringLiteral("TRF"), QStringLiteral("P"), QStringLiteral("0"), QStringLiteral("XYZ"));
    addType(QStringLiteral("XYZ"), QStringLiteral("R"), QStringLiteral("1"));
    addType(QStringLiteral("DEP"), QStringLiteral("R"), QStringLiteral("0"));
    // CHQ is the one type here with AFECTA_DEPOSITO set to "S".
    addType(QStringLiteral("CHQ"), QStringLiteral("R"), QStringLiteral("0"), {}, QStringLiteral("N"), QStringLiteral("S"));
}

inline double saldo(int docnro)
{
    return val(QStringLiteral("SELECT SALDO FROM TESMOVIM WHERE DOCNRO = :N"), {{":N", docnro}}).toDouble();
}
inline double actual(int bank, const QString &k = QStringLiteral("0"))
{
    return val(QStringLiteral("SELECT SALDO_ACTUAL FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = :K"), {{":B", bank}, {":K", k}}).toDouble();
}
inline double plafond(int bank, const QString &k = QStringLiteral("1"))
{
    return val(QStringLiteral("SELECT SALDO_PLAFOND FROM BANCOSSALDOS WHERE CODIGO = :B AND CLASSIF = :K"), {{":B", bank}, {":K", k}}).toDouble();
}
inline QString col(int docnro, const QString &c)
{
    // A column name cannot be bound, so it is put into the text while the number stays a
    // parameter. Trimming drops any padding, so callers can compare with the bare value.
    return val(QStringLiteral("SELECT %1 FROM TESMOVIM WHERE DOCNRO = :N").arg(c), {{":N", docnro}}).toString().trimmed();
}
inline int movements() { return val(QStringLiteral("SELECT COUNT(*) FROM TESMOVIM")).toInt(); }

} // namespace fx
