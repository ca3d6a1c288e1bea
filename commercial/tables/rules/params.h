#pragma once
// Commercial parameters: one PARGER row per working year, the document observations and
// letterhead lines of FACTURAOBS row 1, and the activity-log switch of the session.
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace rz {
class Dataset;
}

namespace rz::commercial {

// The decimals of line values a new year's row proposes: the currency's cents.
inline constexpr int kPriceDecimals = 2;

// Values a new year's PARGER row takes besides ANO (a row that exists keeps its own). The database defaults of GUIAS_TXT,
// ALTER_DATVENC, POS_PRZVALID and BLOQUEIO_GUIAS are set here too, so that a row created by
// the screen carries them.
QList<QPair<QString, QVariant>> parGerDefaults();

bool parGerExists(const QString &ano);

// Creates the year's PARGER row (with its defaults) and FACTURAOBS row 1 when missing, in one
// transaction; another workstation creating them at the same moment is no error. Returns true
// when the year's row was created now. Throws db::DbError.
bool ensureParGer(const QString &ano);

// Sets `ds` (closed) to the year's PARGER row, every column, written back to PARGER by ANO.
void selectParGer(Dataset &ds, const QString &ano);
// Sets `ds` (closed) to FACTURAOBS row 1, every column, written back by CODIGO.
void selectDocumentTexts(Dataset &ds);
// "Lucro Bruto :": empty, "1", "2" or "3".
bool tipoCustoValid(const QString &value);

// The picture extension as stored when the screen closes: ".Jpg" when empty, else upper case.
QString extFotoToStore(const QString &typed);

// The log options of a year's parameters (an option is on unless it is "N"; a missing row has
// every option on, as the options are read).
struct LogOptions {
    bool found = false;
    bool logUtil = true;
    bool cliEliminado = true, plafond = true, descto = true, cndPgt = true, preco = true, delDoc = true,
         delArtg = true;
};
LogOptions logOptions(const QString &ano);

// The activity-log switch: "S" when the user's own log option (UTILIZADORES.LOGGERAL) is "S"
// and the year's parameters exist with LOGUTIL other than "N"; "N" otherwise.
QString deriveCriarLogs(const QString &util, const QString &ano);
// Sets session CriarLogs for the signed-in user and the working year (no change on a failed read).
void refreshCriarLogs();

} // namespace rz::commercial
