/*
 * Registers the benchmark's user in the session, then writes one APLICACAODET row for each listed
 * program with every right column set to "S".
 */
#include "screens.h"

#include <QStringList>

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/rights.h"

namespace bench::accounts {

void allowScreens()
{
    // Lasts for the whole process, so a second call neither inserts the rows again nor resets the
    // session.
    static bool done = false;
    if (done)
        return;
    done = true;
    // Both session values must be set before the loop, which binds them as :A and :U.
    rz::session::CodAplicacao = QStringLiteral("RUDEZO");
    rz::session::UtilActual = QStringLiteral("BENCH");
    const struct {
        const char *chapter, *program;
    } programs[] = {{"C/Correntes", "Mapa de Saldos por Idades"},
                    {"C/Correntes", "Consulta C/Correntes, todos os Socios"},
                    {"C/Correntes", "Actualizacao Saldos por Idades"},
                    {"Relatorios", "Movimentos com Socios"}};
    const QStringList cols = {"ACEDER", "INSERIR", "ALTERAR", "ELIMINAR", "IMPORTAR", "IMPRIMIR", "ARQUIVAR", "MAIL", "SCANNER"};
    for (const auto &p : programs) {
        rz::db::Params params{{QStringLiteral(":A"), rz::session::CodAplicacao},
                              {QStringLiteral(":C"), QString::fromUtf8(p.chapter)},
                              {QStringLiteral(":P"), QString::fromUtf8(p.program)},
                              {QStringLiteral(":U"), rz::session::UtilActual}};
        // Column names, placeholders and bound values all come from cols, so they stay in step:
        // ACEDER gives :ACEDER bound to "S", and nine columns plus the four keys make 13
        // parameters a row.
        QStringList values;
        for (const QString &c : cols) {
            values << QLatin1Char(':') + c;
            params.push_back({QLatin1Char(':') + c, QStringLiteral("S")});
        }
        rz::db::exec(rz::db::general(),
                     QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, %1) VALUES (:A, :C, :P, :U, %2)")
                         .arg(cols.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
                     params);
    }
    // Runs after the loop, when all four rows have been inserted.
    rz::rights::clearGrants();
}

} // namespace bench::accounts
