/*
 * Brings the club and general databases up to the program's version one step at a time, with the
 * reached version kept in a row of ACTUAL_VERSAO in the general database. checkVersion makes sure
 * that row exists, reads it and tells the caller whether to refuse, upgrade or go on; runLadderTo
 * does the upgrade. Each pass of its loop locks and rereads the row, applies the one step that
 * starts there and commits both databases, so an interrupted run resumes from the last version
 * committed.
 */
#include "ladder.h"

#include "catalog.h"
#include "ddl.h"
#include "indexes.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "steps.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace rz::schema {

namespace {

const QString Programa = QStringLiteral("RUDEZO");

// Reads the stored version inside a step's transaction on the general database, holding the
// row: a second workstation upgrading at the same moment waits, then sees the version this one
// reached and goes on from there instead of running the same step again.
QString lockedVersion(const QSqlDatabase &g)
{
    // SQLite has no FOR UPDATE clause, so the row lock is asked for on PostgreSQL alone.
    const QString lock = db::isSqlite(g) ? QString() : QStringLiteral(" FOR UPDATE");
    return db::scalar(g, QStringLiteral("SELECT VERSAO FROM ACTUAL_VERSAO WHERE PROGRAMA = :P") + lock,
                      {{QStringLiteral(":P"), Programa}})
        .toString()
        .trimmed();
}

void writeVersion(const QSqlDatabase &g, const QString &version, const QDate &workingDate)
{
    db::exec(g, QStringLiteral("UPDATE ACTUAL_VERSAO SET VERSAO = :WBDVERSAO, DATULTACT = :WMENUDATA WHERE PROGRAMA = :P"),
             {{QStringLiteral(":WBDVERSAO"), version}, {QStringLiteral(":WMENUDATA"), workingDate},
              {QStringLiteral(":P"), Programa}});
}

// Must move together with VersaoPrograma: if it lags behind, versionNumber gives -1 for the
// program's own version and runLadder throws.
const int LastStep = 35;   // VersaoPrograma "01.035"

} // namespace

// Gives the step number, or -1 for text of another shape and for versions above LastStep: "01.035"
// gives 35, "01.000" gives 0, "01.036" and "02.001" give -1.
int versionNumber(const QString &version)
{
    static const QRegularExpression re(QStringLiteral("^01\\.(\\d{3})$"));
    const auto m = re.match(version.trimmed());
    if (!m.hasMatch())
        return -1;
    const int n = m.captured(1).toInt();
    return n <= LastStep ? n : -1;
}

QString versionText(int number)
{
    // Pads to three digits, the form versionNumber reads back: 7 becomes "01.007".
    return QStringLiteral("01.%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString refusedMessage(const QString &stored)
{
    // Matches again because versionNumber returns -1 both for a newer version and for unreadable
    // text, and the user needs a different message for each.
    static const QRegularExpression re(QStringLiteral("^01\\.(\\d{3})$"));
    const auto m = re.match(stored.trimmed());
    if (m.hasMatch() && m.captured(1).toInt() > LastStep)
        return QCoreApplication::translate("rz::schema::Ladder", "A base de dados está na versão %1, mais recente que a deste programa (%2).\n"
                  "Instale a versão actual do programa ... <Enter>")
            .arg(stored.trimmed(), VersaoPrograma);
    return QCoreApplication::translate("rz::schema::Ladder", "Versão da base de dados desconhecida: \"%1\".\nA actualização de versão não foi feita ... <Enter>")
        .arg(stored.trimmed());
}

void testActualVersao()
{
    const QSqlDatabase g = db::general();
    const Table *t = findTable("ACTUAL_VERSAO");
    try {
        createTableIfMissing(g, *t);
    } catch (const db::DbError &) {
        // Another workstation may have created it at the same moment.
        if (!db::dialect::tableExists(g, QStringLiteral("ACTUAL_VERSAO")))
            throw;
    }
    // An existing row keeps its version; a new one starts at "01.000", which sends runLadderTo
    // into its new installation branch.
    db::exec(g, QStringLiteral("INSERT INTO ACTUAL_VERSAO (PROGRAMA, VERSAO) VALUES (:P, :V) ON CONFLICT (PROGRAMA) DO NOTHING"),
             {{QStringLiteral(":P"), Programa}, {QStringLiteral(":V"), versionText(0)}});
}

QString storedVersion()
{
    return storedVersion(db::general());
}

QString storedVersion(const QSqlDatabase &general)
{
    return db::scalar(general, QStringLiteral("SELECT VERSAO FROM ACTUAL_VERSAO WHERE PROGRAMA = :P"),
                      {{QStringLiteral(":P"), Programa}})
        .toString()
        .trimmed();
}

VersionCheck checkVersion()
{
    testActualVersao();
    VersionCheck v;
    v.stored = storedVersion();
    session::VersaoPrograma = VersaoPrograma;
    session::VersaoBaseDados = v.stored.left(6);
    if (versionNumber(v.stored) < 0) {
        v.refused = true;
        v.message = refusedMessage(v.stored);
    } else {
        v.needsUpgrade = v.stored != VersaoPrograma;
        if (!v.needsUpgrade)
            ensureIndexes();   // indexes added to the list since the databases reached this version
    }
    return v;
}

void runLadderTo(const QString &target, const QDate &workingDate, const std::function<void(const QString &)> &progress)
{
    const int last = versionNumber(target);
    // "01.000" is no valid target either, since it stands for a database without tables yet.
    if (last < 1)
        throw db::DbError(db::DbError::Other, refusedMessage(target));
    testActualVersao();
    const QSqlDatabase club = db::club();
    const QSqlDatabase general = db::general();
    const auto &steps = ladderSteps();
    for (;;) {
        // Lock order: general (the version row) first, then the club database.
        db::Transaction tg(general);
        const QString stored = lockedVersion(general);
        const int n = versionNumber(stored);
        if (n < 0)
            throw db::DbError(db::DbError::Other, refusedMessage(stored));
        // Also ends the run when another workstation got there first, or when the stored version
        // is above the target; nothing has been written in this pass.
        if (n >= last)
            break;
        db::Transaction tc(club);
        int reached;
        if (n == 0) {
            // New installation: the tables of the first release, then the ladder from 01.001.
            for (const Table *t : firstReleaseTables())
                createTableIfMissing(t->db == Db::Club ? club : general, layoutAfter(t->name, -1, nullptr));
            // The next pass reads 1 from the row and climbs the ordinary steps, so new and old
            // installations share one path.
            reached = 1;
        } else {
            // Steps are found by their starting version, while runOp receives the position in the
            // list, not the version number.
            size_t si = 0;
            while (si < steps.size() && steps[si].from != n)
                ++si;
            if (si == steps.size())
                throw db::DbError(db::DbError::Other, refusedMessage(stored));
            const Step &step = steps[si];
            session::VersaoBaseDados = versionText(step.to);
            for (const Script &sc : step.scripts) {
                const QSqlDatabase &db = sc.db == Db::Club ? club : general;
                try {
                    for (const Op &op : sc.ops)
                        runOp(db, int(si), op);
                } catch (const db::DbError &e) {
                    // The step did not take effect, so the session goes back to the version still
                    // stored.
                    session::VersaoBaseDados = stored;
                    throw db::DbError(e.kind, QStringLiteral("%1: %2").arg(QString::fromLatin1(sc.name), e.message), e.nativeCode);
                }
            }
            reached = step.to;
        }
        writeVersion(general, versionText(reached), workingDate);
        // The club's changes first: the version is committed only after them.
        tc.commit();
        tg.commit();
        session::VersaoBaseDados = versionText(reached);
        if (progress)
            progress(versionText(reached));
    }
    // At the program's version the secondary indexes follow (new installations too).
    if (last == LastStep)
        ensureIndexes();
}

void runLadder(const QDate &workingDate, const std::function<void(const QString &)> &progress)
{
    runLadderTo(VersaoPrograma, workingDate, progress);
}

// Relies on the "01.000" row; a database already at a later version is not emptied, only upgraded
// from there.
void createFresh(const QDate &workingDate)
{
    runLadder(workingDate);
}

} // namespace rz::schema
