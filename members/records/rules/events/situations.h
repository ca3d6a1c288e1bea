#pragma once
// Situation changes of a member's family: the death of the base member (with or without an
// active spouse who carries the membership on), a child becoming a member in his own right,
// and the readmission of a suspended member. Each event is one transaction with its history
// rows (CLB_SOCIOSALTER, fields 31 to 33).
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "members/records/rules/file/member_file.h"

namespace rz::members {

class SituationChanges {
    Q_DECLARE_TR_FUNCTIONS(SituationChanges)
public:
    struct Result {
        bool ok = true;
        QString message;               // the refusal (nothing written)
        bool needsJustification = false;
        int newMember = 0;             // child to member: the new member's number
    };

    // The reads of the dialog's grids for the member bound as :WSOCIONRO: the member's row, and
    // his family in family order with situation and its justifications.
    static QString memberSql();
    static QString familySql();

    // The situation date typed in the dialog: the message when it is blank or not a date.
    static QString checkDate(const QString &text, QDate *date);

    // Refusals that come before the question (the family row the grid stands on).
    static QString refuseDeath(const QString &tipo);
    static QString refuseReadmission(const QString &tipo, const QString &situacao);

    // Death of the base member on `date`. With an active spouse, the spouse becomes the base row
    // "S" 1 under the same member number, the deceased's row takes the next free ordinal of the
    // "S" rows and the spouse row becomes "CJ"; without one, every row and the member go inactive.
    static Result death(const QSqlDatabase &db, int codigo, const QString &tipo, const QDate &date, const WorkContext &ctx);

    // Child row (tipo "F", `detail`) becomes a new member numbered highest + 1. An inactive child
    // needs the four justification lines (needsJustification when they are empty).
    static Result childToMember(const QSqlDatabase &db, int codigo, const QString &tipo, int detail, const QDate &date,
                                const QStringList &justification, const WorkContext &ctx);

    // Every suspended row ("SP") of the member back to "SC" and active, its limit date cleared.
    static Result readmit(const QSqlDatabase &db, int codigo, const QString &tipo, const QString &situacao,
                          const QDate &date, const WorkContext &ctx);
};

} // namespace rz::members
