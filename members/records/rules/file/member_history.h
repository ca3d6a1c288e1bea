#pragma once
// Change history of the member file (CLB_SOCIOSALTER): one row per changed field of a member
// record ("FC", fields 1 to 15) or of a family row (the row's type and ordinal, "S1", "F3";
// fields 21 to 33), with the error mark of the member file on top of the shared history design.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "members/tables/rules/history.h"

namespace rz::members {

class MemberHistory {
    Q_DECLARE_TR_FUNCTIONS(MemberHistory)
public:
    enum class Outcome { Done, Unchanged, NotFound };

    // The audited fields: the member record (1 to 15) and the family row (21 to 33).
    static const ChangeHistory &memberFields();
    static const ChangeHistory &familyFields();
    // The field of either table by its number; null when unknown.
    static const HistoryField *field(int campo);
    // TIPO of a family row's history rows ("F" and 3 give "F3"); "FC" for the member record.
    static QString rowTipo(const QString &tipo, int detail);
    static QString memberTipo() { return QStringLiteral("FC"); }

    // The changed fields between two value maps (by column). Dates compare by value and are
    // written "dd/mm/yyyy", numbers by value.
    static QVector<HistoryChange> compareMember(const QVariantMap &before, const QVariantMap &after);
    static QVector<HistoryChange> compareFamily(const QVariantMap &before, const QVariantMap &after);

    // Writes one row per change inside the caller's transaction (the save of the record).
    static void write(const QSqlDatabase &db, int codigo, const QString &tipo, const QVector<HistoryChange> &changes,
                      const QString &user, const QDate &workingDate, const QDateTime &now);

    // Error mark (own transaction): only rows neither justified nor marked can be marked, only
    // marked rows that are not justified can be unmarked.
    static Outcome markError(const QSqlDatabase &db, const HistoryRow &row);
    static Outcome clearError(const QSqlDatabase &db, const HistoryRow &row);
    // Justification: a row marked as an error cannot be justified; cancelling clears the mark too.
    static Outcome justify(const QSqlDatabase &db, const HistoryRow &row, const QString &text, const QString &user,
                           const QDateTime &now);
    static Outcome cancelJustification(const QSqlDatabase &db, const HistoryRow &row);

    // The history page's window: :WCODIGO, :WDATAHIST ("YYYY-MM-DD"), without the rows marked as
    // errors when `hideErrors`.
    static QString windowSql(bool hideErrors);
    // The one-field dialog's window: also :WTIPO and :WCAMPO.
    static QString fieldWindowSql();
    // The type filter of the one-field dialog: "FC" for member fields, else the family row's.
    static QString fieldTipo(int campo, const QString &rowTipo, int rowDetail);
    // Normalises a value to what the history writes (dates "dd/mm/yyyy").
    static QString dateText(const QVariant &v);
};

} // namespace rz::members
