#pragma once
// Instalment series of held movements ("cativos"): a run of held movements of one type, bank,
// party, document and amount due at regular intervals, written once and revalued or cut from a
// given instalment on.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>

#include "posting.h"

namespace rz::treasury {

class Series {
    Q_DECLARE_TR_FUNCTIONS(Series)
public:
    static constexpr int MaxInstalments = 300;
    // Q, M, B, T, S, A (upper case); false for anything else.
    static bool validPeriod(const QString &letter);
    static QString periodWord(const QString &letter);   // "Mensal", ...
    // Due date one step after `previous`; month steps keep the day `day` of the first date, cut
    // to 30 in April, June, September and November and to 28 in February.
    static QDate step(const QDate &previous, int day, const QString &letter);
    static QList<QDate> dueDates(const QDate &start, const QString &letter, int count);

    // Writes the series (one transaction): series number from the parameters' counter, every
    // instalment held and posted with its mirrors. `m.vencaux` is ignored (computed).
    // result.first is the first movement; seriesNumber gets the series number.
    static PostResult write(const QSqlDatabase &db, MovementInput m, const QString &letter, int count, int *seriesNumber = nullptr);
    // From the first instalment still held due on `due`: the new amount (alter) or deletion of
    // that instalment and the held ones after it. Released instalments are never touched.
    // Returns the message to show (empty when done).
    static QString revalueFrom(const QSqlDatabase &db, int series, const QDate &due, Money8 value);
    static QString deleteFrom(const QSqlDatabase &db, int series, const QDate &due);
    // The first held instalment of the series due on `due` (0 when none).
    static int instalmentDueOn(const QSqlDatabase &db, int series, const QDate &due);
};

} // namespace rz::treasury
