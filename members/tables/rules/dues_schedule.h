#pragma once
// Yearly dues schedule (CLB_SOCIOSQUOTAS): for the working year, what each paying member owes
// in each dues instalment, with its emission date, due date and amount.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include "fees_tables.h"
#include "platform/core/money.h"

namespace rz::members {

// The dues parameters the generation uses (row 1 of CLB_QUOTAS, or the values on the screen).
struct DuesParams {
    Money4 quotaValor;
    int diasPagAposVenc = 0;   // grace days after a due date for a member admitted later
    int percSuspensao = 0;     // reduction for suspended members, 0..100
    static DuesParams read(const QSqlDatabase &db);
};

// One instalment with its dates in the year.
struct DuesInstalment {
    int nro = 0;
    QDate emission, due;
};

class DuesSchedule {
    Q_DECLARE_TR_FUNCTIONS(DuesSchedule)
public:
    // An active member who was given no dues, and why (in the session language).
    struct Skipped {
        int socio = 0;
        QString nome;
        QString reason;
    };
    struct Result {
        bool ok = true;
        QString error;      // the message to show when !ok (nothing was changed)
        int inserted = 0;
        int deleted = 0;
        bool noInstalments = false;   // the dues table has no instalments: nothing to generate
        // Active members left out for a fault of their record (no category, a category that
        // does not exist, no active row of their own in the family), by number. Members of a
        // category that pays no dues are not listed: they owe none.
        QList<Skipped> skipped;
    };

    // Dates of every instalment in `year`: the emission "DDMM" in the year; the due "DDMM" in
    // the year when it comes after the emission in the calendar, in the next year otherwise
    // (equal day-month included). Every day-month is checked first: an invalid one gives the
    // message in *error and an empty list.
    static QVector<DuesInstalment> instalmentDates(const QVector<Instalment> &rows, int year, QString *error);

    // Each instalment's share of a member's yearly amount (taken to cents), rounded to cents with
    // the remainder on the last instalment so that the shares add up to the yearly amount.
    static QVector<Money4> shares(Money4 yearly, int instalments);

    // A member's yearly amount: the dues value times the category's percentage, less the
    // suspension reduction for a suspended member ("SP"), rounded to cents.
    static Money4 yearlyAmount(const DuesParams &p, double percQuota, const QString &situacao);

    // Rebuilds the unprocessed rows of `year` for every paying member (member 0) or one member,
    // in one transaction: the rows still "N" are deleted and written again from the parameters;
    // rows already launched ("S") stay as they are and are never written twice.
    static Result generate(const QSqlDatabase &db, const QString &year, const DuesParams &params, int member = 0);
    // The same inside a transaction the caller holds (the member admission's save). Returns
    // !ok without changing anything when an instalment's day-month is invalid.
    static Result generateIn(const QSqlDatabase &db, const QString &year, const DuesParams &params, int member = 0);
};

} // namespace rz::members
