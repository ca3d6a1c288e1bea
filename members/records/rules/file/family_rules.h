#pragma once
// The family-row rules of the member file: which row a type gets next, its display order, the
// age band of the "#" fields and a child's limit date.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "members/records/rules/file/work_context.h"

namespace rz::members {

class FamilyRules {
    Q_DECLARE_TR_FUNCTIONS(FamilyRules)
public:
    struct Proposal {
        int detail = 0;        // the ordinal the new row gets
        QString error;         // the message when the type is refused (empty: accepted)
    };
    // The next ordinal of a new row of `tipo` for the member, or the refusal with its message.
    static Proposal proposeRow(const QSqlDatabase &db, int codigo, const QString &tipo);
    // Display order from type and ordinal: "S1" 1, "C1".."C4" 2, "Fn" n + 2 (n <= 20); null outside.
    static QVariant ordena(const QString &tipo, int detail);
    // The "#" fields (profession, mobile, e-mail, identity card, tax number) are asked from the
    // age FILHOS_BINIF_ANOS up to FilhosIdadeDados.
    static bool hashFieldsAsked(int age, const WorkContext &ctx);
    // 31 December of the year in which a child born on `birth` reaches the age limit.
    static QDate childLimitDate(const QDate &birth, int limitAge);
};

} // namespace rz::members
