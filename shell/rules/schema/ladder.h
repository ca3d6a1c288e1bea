#pragma once
// Schema version of the two databases and the upgrade ladder that raises it.
//
// The version lives in ACTUAL_VERSAO (general database, row "RUDEZO"): "01." and three digits.
// "01.000" (written when the version table is first created) means a new installation: the
// first-release tables are created and the ladder runs from "01.001". Each step runs in one
// transaction per database and records the version it reached in the same transaction, so a
// failure leaves the databases at the last finished step and the next run resumes there.
#include <QDate>
#include <QString>
#include <functional>

class QSqlDatabase;

namespace rz::schema {

// Version this program needs.
inline const QString VersaoPrograma = QStringLiteral("01.035");

// The version check of the main menu's first activation: makes sure the version table and the
// program's row exist, reads the stored version and sets the session's VersaoPrograma and
// VersaoBaseDados. A stored version with no step (not "01." and three digits, or above the
// program's) is refused with a message in the session language; nothing is run then.
struct VersionCheck {
    QString stored;
    bool needsUpgrade = false;
    bool refused = false;
    QString message;
};
VersionCheck checkVersion();

// Raises the databases from the stored version to VersaoPrograma, step by step; `progress` is
// called with each version reached. Throws db::DbError when a step fails (the version stays at
// the last finished step) or when the stored version is refused. Once at the program's version
// (also when the databases were there already) the missing secondary indexes are created
// (indexes.h); checkVersion does the same when no upgrade is needed.
void runLadder(const QDate &workingDate, const std::function<void(const QString &version)> &progress = {});
// The same, stopping once `target` is reached.
void runLadderTo(const QString &target, const QDate &workingDate,
                 const std::function<void(const QString &version)> &progress = {});

// TESTACTUAL_VERSAO: creates ACTUAL_VERSAO when missing and the row ("RUDEZO", "01.000") when absent.
void testActualVersao();
// The stored version of the row "RUDEZO" (empty when there is none), trimmed.
QString storedVersion();
// The same, read on a connection of the caller's own to the general database.
QString storedVersion(const QSqlDatabase &general);

// Step number of a version ("01.017" -> 17); -1 when it is not "01." and three digits or lies
// above the program's version.
int versionNumber(const QString &version);
QString versionText(int number);   // 17 -> "01.017"

// Message for a stored version the ladder cannot start from.
QString refusedMessage(const QString &stored);

// Brings empty (new) databases to the program's version through the whole ladder.
void createFresh(const QDate &workingDate);

} // namespace rz::schema
