#pragma once
// The activity log (LOGGERAL, general database): one row per sensitive event of the commercial
// screens, written only when the session switch CriarLogs is "S" and the event's option of the
// working year's parameters is on.
#include <QDateTime>
#include <QList>
#include <QString>

#include "params.h"
#include "parties.h"

namespace rz::commercial {

// Which parameter option governs an event.
enum class LogSwitch { None, CliEliminado, Plafond, Descto, CndPgt, Preco, DelDoc, DelArtg };

struct LogEvent {
    QString aplicacao = QStringLiteral("Facturação");
    QString programa;
    QString tipoDc;
    int docNro = 0;
    int entidade = 0;
    QString assuntoSigla;
    QString assunto;
    QDateTime dataHora = QDateTime::currentDateTime();
};

// The switches: CriarLogs "S" and the event's option on.
bool logAllowed(LogSwitch sw, const LogOptions &options);

// Appends the row for the signed-in user and company: DETAIL is the user's highest in the
// company plus 1, taken inside the writing transaction (a number taken meanwhile by another
// workstation of the same user moves on to the next). Throws db::DbError.
int writeLogGeral(const LogEvent &e);

// The deletion of a customer or supplier, when the switches allow: true when a row was written.
bool logPartyDeletion(PartyKind k, int number, const QString &name, const LogOptions &options);

} // namespace rz::commercial
