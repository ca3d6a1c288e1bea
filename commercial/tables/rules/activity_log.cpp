/*
 * Appends rows to LOGGERAL and decides whether an event may be logged at all. logPartyDeletion
 * asks logAllowed first, fills a LogEvent and hands it to writeLogGeral, which checks no switch
 * itself, so a direct caller has to ask logAllowed beforehand. User, company and the CriarLogs
 * switch come from the session, while the per-event options are passed in as LogOptions.
 */
#include "activity_log.h"

#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::commercial {

bool logAllowed(LogSwitch sw, const LogOptions &o)
{
    // The session switch outranks the options: LogSwitch::None is tied to no option, yet it too is
    // refused unless CriarLogs is exactly "S".
    if (session::CriarLogs != QLatin1String("S"))
        return false;
    switch (sw) {
    case LogSwitch::None: return true;
    case LogSwitch::CliEliminado: return o.cliEliminado;
    case LogSwitch::Plafond: return o.plafond;
    case LogSwitch::Descto: return o.descto;
    case LogSwitch::CndPgt: return o.cndPgt;
    case LogSwitch::Preco: return o.preco;
    case LogSwitch::DelDoc: return o.delDoc;
    case LogSwitch::DelArtg: return o.delArtg;
    }
    return false;
}

int writeLogGeral(const LogEvent &e)
{
    const QSqlDatabase g = db::general();
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tx(g);
            // The user's row is locked first: two workstations of one user take their numbers
            // one after the other (SQLite's write transaction already does so).
            db::exec(g, QStringLiteral("UPDATE UTILIZADORES SET LOGGERAL = LOGGERAL WHERE NRO = :WUTIL"),
                     {{QStringLiteral(":WUTIL"), session::UtilActual}});
            // MAX over no rows is NULL, which COALESCE turns into 0, so a user's first row in a
            // company gets 1; with 41 as the highest, the new row gets 42.
            const int detail = db::scalar(g, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM LOGGERAL "
                                                            "WHERE EMPNRO = :WEMP AND UTIL = :WUTIL"),
                                          {{QStringLiteral(":WEMP"), session::NroEmpresa}, {QStringLiteral(":WUTIL"), session::UtilActual}})
                                   .toInt();
            db::exec(g,
                     QStringLiteral("INSERT INTO LOGGERAL (EMPNRO, UTIL, APLICACAO, PROGRAMA, DATAHORA, DETAIL, TIPODC, DOCNRO, "
                                    "ENTIDADE, ASSUNTO_SIGLA, ASSUNTO, VISTO_UTIL, HISTORICO) VALUES (:EMPNRO, :UTIL, :APLICACAO, "
                                    ":PROGRAMA, :DATAHORA, :DETAIL, :TIPODC, :DOCNRO, :ENTIDADE, :SIGLA, :ASSUNTO, '', 'N')"),
                     {{QStringLiteral(":EMPNRO"), session::NroEmpresa},
                      {QStringLiteral(":UTIL"), session::UtilActual},
                      {QStringLiteral(":APLICACAO"), e.aplicacao.left(20)},
                      {QStringLiteral(":PROGRAMA"), e.programa.left(25)},
                      {QStringLiteral(":DATAHORA"), e.dataHora},
                      {QStringLiteral(":DETAIL"), detail},
                      {QStringLiteral(":TIPODC"), e.tipoDc.left(1)},
                      {QStringLiteral(":DOCNRO"), e.docNro},
                      {QStringLiteral(":ENTIDADE"), e.entidade},
                      {QStringLiteral(":SIGLA"), e.assuntoSigla.left(15)},
                      {QStringLiteral(":ASSUNTO"), e.assunto.left(105)}});
            tx.commit();
            return detail;
        } catch (const db::DbError &err) {
            // attempt starts at 0, so a taken number is tried six times in all, with DETAIL read
            // afresh each time; the sixth failure, or at once an error of another kind, goes to
            // the caller.
            if (err.kind != db::DbError::UniqueViolation || attempt >= 5)
                throw;
        }
    }
}

bool logPartyDeletion(PartyKind k, int number, const QString &name, const LogOptions &options)
{
    if (k == PartyKind::Entity || !logAllowed(LogSwitch::CliEliminado, options))
        return false;
    LogEvent e;
    e.entidade = number;
    if (k == PartyKind::Customer) {
        e.programa = QStringLiteral("Clientes");
        e.assuntoSigla = QStringLiteral("Cli..Eliminado");
        // writeLogGeral cuts ASSUNTO at 105 characters and this text takes 23, which leaves 82 for
        // the name.
        e.assunto = QStringLiteral("Cliente Eliminado ..., ") + name;
    } else {
        e.programa = QStringLiteral("Fornecedores");
        e.assuntoSigla = QStringLiteral("Frn..Eliminado");
        e.assunto = QStringLiteral("Fornecedor Eliminado ..., ") + name;
    }
    writeLogGeral(e);
    return true;
}

} // namespace rz::commercial
