#pragma once
// Member value movements of one year: for joining fees and for dues, the amounts open at the
// start of the year, launched, collected and cancelled by credit notes during it and what
// remains, by the year the documents were issued, with the penalties of each family and the
// sums; a third block adds the two. Everything is computed by aggregate queries; nothing is written.
//
// Years: Y is the year asked for; the first row's opening balance takes the documents issued in
// Z = Y + 1 with their payments up to 31 December of Z, or, when the working date is a
// 31 December, those issued in Y itself (Z = Y). Documents belong to the year of their
// emission date, payment lines to the year of their payment date, credit notes to the year of
// their own emission date.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <array>

#include "platform/core/money.h"
#include "platform/core/progress.h"

namespace rz::members::accounts {

struct MovementCell {
    enum Show { Blank, Dashes, Value };
    double qtd = 0;
    Money8 valor;   // unrounded: cancellations are credit notes shared in proportion
    Show qtdShow = Value;
    Show valorShow = Value;
};

// Rows: the four years Y .. Y-3, "Anos anteriores", "PENALIDADES", "Soma".
// Columns: "Saldos Iniciais", "Processadas", "Cobradas", "Excluidas", "Saldo Final".
inline constexpr int kMovementRows = 7;
inline constexpr int kMovementCols = 5;
inline constexpr int kRowPenalties = 5;
inline constexpr int kRowSum = 6;
enum MovementCol { Opening = 0, Launched = 1, Collected = 2, Cancelled = 3, Closing = 4 };

struct MovementBlock {
    std::array<std::array<MovementCell, kMovementCols>, kMovementRows> cells{};
    const MovementCell &at(int row, int col) const { return cells[row][col]; }
};

struct ValueMovements {
    int year = 0;
    int openingYear = 0;   // Z
    MovementBlock joias, quotas, total;
};

// The year's map on the working date given. Throws db::DbError. `stop` is asked while its
// statements run (each is broken off on a stop): a stop throws Stopped.
ValueMovements computeValueMovements(const QSqlDatabase &db, int year, const QDate &workingDate, const StopAsked &stop = {});

} // namespace rz::members::accounts
