#pragma once
// Ageing map of a range of customers or suppliers: one line per party with its responsibility
// (the seven buckets and PREDAT) and its eight amounts, and the column totals. Parties whose
// amounts add up to zero are printed only when asked for, yet their amounts are always in the
// column totals. Read from the ageing rows as they stand; nothing is written.
#include <QSqlDatabase>
#include <QString>
#include <QVector>
#include <array>

#include "platform/core/db.h"
#include "platform/core/money.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

inline constexpr int kMapAmounts = 8;   // DEB0 .. DEB180, PREDAT

struct AgeingMapLine {
    int codigo = 0;
    QString sigla, nome;
    bool hasRow = false;                         // no ageing row: empty cells, total 0
    std::array<Money4, kMapAmounts> amounts{};   // NULL as 0
    Money4 total() const;                        // the seven buckets and PREDAT
};

struct AgeingMapData {
    QVector<AgeingMapLine> lines;                     // every party of the range, in the map's order
    std::array<Money4, kMapAmounts> columnTotals{};   // every party's amounts, printed or not
    Money4 grandTotal() const;
    // The lines the map prints: those with a total, or all of them.
    QVector<AgeingMapLine> printed(bool withoutResponsibility) const;
};

struct AgeingMapSelection {
    Side side = Side::Customer;
    int first = 1, last = 99999999;
    bool byName = false;   // by NOME, else by CODIGO
};

// The parties of the range in the map's order (CODIGO, SIGLA, NOME): the screen's list.
QString ageingMapPartiesSql(const AgeingMapSelection &s);
db::Params ageingMapParams(const AgeingMapSelection &s);
// The lines as the spreadsheet takes them: CODIGO, SIGLA, RESPTOT and the eight amounts, in the
// map's order, only those with a total unless asked for every one. Parameters ageingMapParams.
QString ageingMapSheetSql(const AgeingMapSelection &s, bool withoutResponsibility);
AgeingMapData readAgeingMap(const QSqlDatabase &db, const AgeingMapSelection &s);

} // namespace rz::treasury::accounts
