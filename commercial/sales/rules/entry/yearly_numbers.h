#pragma once
// Yearly numbers of the sales side, one allocator for the three numbered files: sales documents
// and notices (FACMOVIM) and delivery and transport notes (GUIMOVIM). Each type and series
// numbers within its year: the next number is the highest number of the type, series and year
// + 1, and the year's first number, its four digits followed by "00001" (2026: 202600001), while
// the year has none. Any free number the column holds may be typed (a series carried over from
// other software without the year in front, a number typed ahead); a hole below the highest
// number is never proposed, so the proposals keep the order of the dates.
//
// The rows of a year: every number of the year's range (year + 00001 .. year + 99999), whatever
// its stamp, so a header not yet dated, or dated in another year, still holds its number; and the
// numbers that carry no year (fewer or more than nine digits) stamped with the year (ANO) or, not
// stamped yet (a header before its first line), dated in it. A nine-digit number of another
// year's range never moves this year's proposal.
//
// A number is taken inside the transaction that writes its row, after the year's turn was taken
// (`takeTurn`: the year's parameter row is locked), so two workstations number one after the
// other; the key is unique besides, and a clash is a unique violation the caller answers with a
// new proposal. The sequence within the series (SEQ_SERIE of the sales documents and notices)
// follows the numbers' order with no gap: a number taken below higher ones takes the sequence
// after the lower ones' and moves the higher ones' up by one (`sequenceFor`), and a number goes
// back only while it is the year's last of its series.
#include <QSqlDatabase>
#include <QString>

#include "platform/core/db.h"

namespace rz::commercial::sales {

enum class NumberedFile { Documents, Notes };   // FACMOVIM, GUIMOVIM

// The series a user may number in: the users' file keeps four digits (1 to 9999).
inline constexpr int kLargestSeries = 9999;
inline bool seriesInRange(int serie) { return serie >= 1 && serie <= kLargestSeries; }
// What the number column holds.
inline constexpr qint64 kLargestNumber = 2147483647;
inline bool numberFits(qint64 docnro) { return docnro >= 1 && docnro <= kLargestNumber; }

class YearlyNumbers {
public:
    YearlyNumbers(const QSqlDatabase &db, NumberedFile file, const QString &tipdoc, int serie, int year);

    int first() const;
    int last() const;

    // The condition picking the rows of the type, series and year, and its parameters (:WTIPDOC,
    // :WSERIE, :WANO and the year's bounds), for a statement over the numbered file.
    QString yearRows() const;
    db::Params yearParams() const;

    struct Next {
        int docnro = 0;   // 0: no free number above the year's highest fits the column
        int seq = 0;      // SEQ_SERIE (sales documents and notices)
    };
    // The highest number of the year + 1 (the year's first when none; the next free one when a
    // row of another year holds it), with its sequence.
    Next propose() const;

    // Inside the caller's transaction: waits for any other workstation numbering in the year.
    void takeTurn() const;
    // Inside the caller's transaction, after its turn, for a new row numbered `docnro`: its
    // sequence (after the year's lower numbers), the higher numbers' moved up by one.
    int sequenceFor(int docnro) const;

    enum class State { Free, Taken, Cancelled, Foreign };
    // What holds a number of the type and series (a cancelled document, one of the foreign
    // invoicing) — any number, of the year or not.
    State state(int docnro) const;
    // Whether the row numbered `docnro` is one of the year's.
    bool ofYear(int docnro) const;
    // True when no number of the year above `docnro` is held: given back, it is proposed again.
    bool isLast(int docnro) const;

private:
    QSqlDatabase db_;
    NumberedFile file_;
    QString tipdoc_;
    int serie_ = 0;
    int year_ = 0;
};

} // namespace rz::commercial::sales
