#pragma once
// Print forms of the ageing map, the value movements map and the member letters. Each builder
// but the map's reads what it prints when called and returns the report ready for preview or
// layout().
#include <QDate>
#include <QString>
#include <memory>

#include "members/accounts/rules/dues/letters.h"

namespace rz::report {
class Report;
}

namespace rz::members::accounts {

class AgeingMap;
struct MapData;
struct ValueMovements;

// "MAPA DE SALDOS POR IDADES": members of the range with their columns, totals and counts, as
// `map` read them (AgeingMap::read).
std::unique_ptr<rz::report::Report> ageingMapReport(const AgeingMap &map, const MapData &data, bool byName);

// "MAPA DE MOVIMENTAÇÃO COM SÓCIOS NO ANO " + year: one landscape page.
std::unique_ptr<rz::report::Report> valueMovementsReport(const ValueMovements &m);

// What the letters print besides the members' rows.
struct LetterContext {
    ClubParticulars club;
    LetterPenalties penalties;
    QDate workingDate;
};

// Dues notification: the letter (letterhead, one page per member) and the statement of his open
// documents (logo, a new page per member), for the members of `members`.
std::unique_ptr<rz::report::Report> duesLettersReport(const LetterSelection &members, const LetterContext &ctx);
std::unique_ptr<rz::report::Report> duesStatementsReport(const LetterSelection &members, const LetterContext &ctx);

// Collection letters: the first pages (overdue documents) and the second pages (one per member).
std::unique_ptr<rz::report::Report> collectionLettersReport(const LetterSelection &members, const LetterContext &ctx);
std::unique_ptr<rz::report::Report> collectionSecondPagesReport(const LetterSelection &members, const LetterContext &ctx);

} // namespace rz::members::accounts
