#pragma once
// Yearly numbers of the sales side, one allocator for the three numbered files: sales documents
// and notices (FACMOVIM) and delivery and transport notes (GUIMOVIM). Each type and series
// numbers within the year's range, the year's four digits followed by "00001" up to "99999"
// (2026: 202600001 .. 202699999). The next number is the highest of the range + 1, else the
// range's first: the range, not ANO nor the date, so a header not yet dated, or dated in another
// year, still holds its number, and nothing outside the range moves the proposal. Any free number
// of the range may be typed (a series carried over from other software, a number typed ahead); a
// hole below the highest number is never proposed, so the proposals keep the order of the dates.
//
// A number is taken inside the transaction that writes its row, after the year's turn was taken
// (`takeTurn`: the year's parameter row is locked), so two workstations number one after the
// other; the key is unique besides, and a clash is a unique violation the caller answers with a
// new proposal. The sequence within the series (SEQ_SERIE of the sales documents) follows the
// same range.
#include <QSqlDatabase>
#include <QString>

namespace rz::commercial::sales {

enum class NumberedFile { Documents, Notes };   // FACMOVIM, GUIMOVIM

// The series a user may number in: the users' file keeps four digits (1 to 9999).
inline constexpr int kLargestSeries = 9999;
inline bool seriesInRange(int serie) { return serie >= 1 && serie <= kLargestSeries; }

class YearlyNumbers {
public:
    YearlyNumbers(const QSqlDatabase &db, NumberedFile file, const QString &tipdoc, int serie, int year);

    int first() const;
    int last() const;
    bool inRange(qint64 docnro) const { return docnro >= first() && docnro <= last(); }

    struct Next {
        int docnro = 0;
        int seq = 0;   // SEQ_SERIE (sales documents and notices)
        bool full() const;
    };
    // The highest number of the range + 1 (the range's first when none), with the sequence.
    Next propose() const;

    // Inside the caller's transaction: waits for any other workstation numbering in the year.
    void takeTurn() const;

    enum class State { Free, Taken, Cancelled, Foreign };
    // What holds a number of the type and series (a cancelled document, one of the foreign
    // invoicing) — any number, in the range or not.
    State state(int docnro) const;
    // True when no number of the range above `docnro` is held: given back, it is proposed again.
    bool isLast(int docnro) const;

private:
    QSqlDatabase db_;
    NumberedFile file_;
    QString tipdoc_;
    int serie_ = 0;
    int year_ = 0;
};

} // namespace rz::commercial::sales
