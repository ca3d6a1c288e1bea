#pragma once
// The family rows of a member (CLB_SOCIOSDET): read, saved with their history rows and the
// member's ACTIVO recomputed, the member's own row "S" 1 made when missing, deleted with their
// history. Each operation is one transaction.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "members/records/rules/file/member_file.h"

namespace rz::members {

class FamilyRows {
    Q_DECLARE_TR_FUNCTIONS(FamilyRows)
public:
    using Result = MemberFile::Result;

    // Saves a family row (new when `before` is empty) in one transaction: ORDENA, ACTIVO and
    // PRINTE set, the situation limit date cleared when the situation has none, the history rows
    // of a changed row, and the member's ACTIVO recomputed.
    static Result save(const QSqlDatabase &db, int codigo, const QString &tipo, int detail, const QVariantMap &before,
                       const QVariantMap &after, const WorkContext &ctx);
    // Creates the member's own row "S" 1 when it is missing (name, mobile and e-mail copied,
    // situation date = admission date). True when it was created.
    static bool ensureOwnRow(const QSqlDatabase &db, int codigo, const WorkContext &ctx);
    // Deletes a family row with its history rows; its photo file is removed after the commit.
    static Result remove(const QSqlDatabase &db, int codigo, const QString &tipo, int detail, const QString &photoFolder);

    // The family row as a map by column (empty when missing).
    static QVariantMap load(const QSqlDatabase &db, int codigo, const QString &tipo, int detail);
    // Columns a family row edit writes (the screen's fields).
    static const QStringList &columns();

private:
    static void recomputeActive(const QSqlDatabase &db, int codigo);
};

} // namespace rz::members
