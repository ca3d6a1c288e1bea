/*
 * Puts rows straight into the general and club databases with SQL, so that a menu test starts from
 * known contents. freshMenuSession drops the grants, empties the tables and resets the session;
 * grant, pargerRow, member, instalment and due then add one row per call, and count reads a number
 * back. Both databases must already have their tables when a helper runs.
 */
#pragma once
// Small helpers of the main-menu tests: grant rows, parameter rows, the dues schedule.
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"

#include <QDate>
#include <QVariant>

namespace rz::test {

inline void clearMenuTables()
{
    // Table names are joined into the text because placeholders bind values, not identifiers.
    // DELETE keeps the tables, so later inserts need no new schema.
    for (const char *t : {"APLICACAOCAP", "APLICACAOMST", "APLICACAODET", "PARAMTMP"})
        db::exec(db::general(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
    for (const char *t : {"CLB_PARAMTABLES", "PARGER", "CLB_SOCIOSQUOTAS", "CLB_SOCIOS", "CLB_QUOTASPRESTACOES"})
        db::exec(db::club(), QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

// Each case's start: no grants, no menu rows, a fresh session of user ANA in the main program.
inline void freshMenuSession()
{
    rights::clearGrants();
    clearMenuTables();
    // The reset comes before the two assignments, so that these are what the session holds
    // afterwards.
    session::reset();
    session::CodAplicacao = QStringLiteral("RUDEZO");
    session::UtilActual = QStringLiteral("ANA");
}

// One grant row; aceder may be a null QVariant (column left empty).
inline void grant(const QString &cap, const QString &prog, const QString &util, const QVariant &aceder = QStringLiteral("S"),
                  const QString &inserir = QStringLiteral("S"))
{
    // APLICACAO is fixed to the program that freshMenuSession sets. A null aceder is bound as a
    // null of type QString, so the column gets NULL rather than an empty text.
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, INSERIR, ALTERAR, "
                            "ELIMINAR, IMPORTAR, IMPRIMIR, ARQUIVAR, MAIL, SCANNER) "
                            "VALUES ('RUDEZO', :C, :P, :U, :A, :I, 'N', 'N', 'N', 'S', 'N', 'N', 'N')"),
             {{":C", cap}, {":P", prog}, {":U", util}, {":A", aceder.isNull() ? QVariant(QMetaType::fromType<QString>()) : aceder},
              {":I", inserir}});
}

inline int count(const QSqlDatabase &d, const QString &sql, const db::Params &p = {})
{
    return db::scalar(d, sql, p).toInt();
}

inline void pargerRow(const QString &ano, const QString &clasCli, const QString &bancos, const QString &extFoto = QStringLiteral(".jpg"))
{
    // PATHFOTO follows the year: ano "2026" gives "fotos/2026".
    db::exec(db::club(),
             QStringLiteral("INSERT INTO PARGER (ANO, CLASCLIDESIGN, CLASFRNDESIGN, CLASARTGDESIGN, PATHFOTO, EXTFOTO, "
                            "PATHINFCLIENTES, PATHINFFORNECEDORES, PATHINFARTIGOS, BANCOS) "
                            "VALUES (:A, :C, 'Zona', 'Gama', :PF, :E, 'anexos/cli', 'anexos/frn', 'anexos/art', :B)"),
             {{":A", ano}, {":C", clasCli}, {":PF", QStringLiteral("fotos/") + ano}, {":E", extFoto}, {":B", bancos}});
}

inline void member(int codigo, bool activo)
{
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, ACTIVO) VALUES (:C, :N, :A)"),
             {{":C", codigo}, {":N", QStringLiteral("Sócio %1").arg(codigo)}, {":A", activo ? "S" : "N"}});
}

inline void instalment(int nro, const QString &emisDiaMes)
{
    // The same day and month goes into both columns.
    db::exec(db::club(), QStringLiteral("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) "
                                        "VALUES (:N, :E, :E2)"),
             {{":N", nro}, {":E", emisDiaMes}, {":E2", emisDiaMes}});
}

inline void due(int socio, int prest, const QDate &data, const QString &processada)
{
    // ANO and DATA_VENCQUOTA are derived from data: 2026-12-14 gives ANO "2026" and 2027-01-13, 30
    // days later.
    db::exec(db::club(),
             QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, VALOR_QUOTA, "
                            "PROCESSADA) VALUES (:A, :S, :P, :D, :V, 10.5, :PR)"),
             {{":A", QString::number(data.year())}, {":S", socio}, {":P", prest}, {":D", data}, {":V", data.addDays(30)},
              {":PR", processada}});
}

} // namespace rz::test
