#pragma once
// The member file's members (CLB_SOCIOS): numbers, admission with the dues schedule, saving with
// the change history, and deleting; each business operation is one transaction. The family rows
// are FamilyRows' (their rules FamilyRules'), the code tables MemberCodes', the screen's lists
// filereads'.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "members/records/rules/file/work_context.h"

namespace rz::members {

class MemberFile {
    Q_DECLARE_TR_FUNCTIONS(MemberFile)
public:
    struct Result {
        bool ok = true;
        QString message;     // shown when !ok (nothing written)
        QString warning;     // shown when ok but something was left out (dues parameters missing)
        int codigo = 0;
        int proposal = 0;    // after a number clash: the next free number
        bool numberTaken = false;
    };

    static constexpr int MaxNumber = 999999;

    // Highest member number + 1 (1 for an empty file).
    static int proposeNumber(const QSqlDatabase &db);
    // A typed member number: empty message and *number set when it is a whole number from 1 to
    // 999999; else "Codigo Inválido ... <Enter>".
    static QString checkNumber(const QString &text, int *number);
    static bool exists(const QSqlDatabase &db, int codigo);

    // Admits a new member in one transaction: the member row (number as given, the proposal when
    // 0), its own family row "S" 1, and the working year's dues schedule. A number taken
    // meanwhile gives numberTaken with the message and a new proposal; a failing schedule leaves
    // nothing written.
    static Result admit(const QSqlDatabase &db, const QVariantMap &values, const WorkContext &ctx);
    // Whether the joining-fee step applies after an admission: the category pays a joining fee
    // and the member has no 'Joia' document yet.
    static bool joiningFeeDue(const QSqlDatabase &db, int codigo);

    // Saves an edited member in one transaction: the changed columns (matched on their old
    // values: a change made meanwhile at another workstation is refused), the category limit
    // date cleared when the category has none, the history rows, and the family situation dates
    // brought in line with the admission date.
    static Result update(const QSqlDatabase &db, int codigo, const QVariantMap &before, const QVariantMap &after,
                         const WorkContext &ctx);

    // Deletes a member with its family rows, history, dues schedule, mandates and empty
    // document subjects in one transaction, the photo files after the commit. Refused while the
    // member has account documents or archived document pages.
    static Result deleteMember(const QSqlDatabase &db, int codigo, const QString &photoFolder);

    // The member row as a map by column (empty when missing).
    static QVariantMap load(const QSqlDatabase &db, int codigo);
    // Columns a member edit writes (the screen's fields).
    static const QStringList &memberColumns();

    // The limit date of the member's own row last suspended (situation "SP"): nothing when none
    // is, an invalid date when that row has no limit date.
    static std::optional<QDate> suspendedUntil(const QSqlDatabase &db, int codigo);

private:
    static void alignSituationDates(const QSqlDatabase &db, int codigo);
};

} // namespace rz::members
