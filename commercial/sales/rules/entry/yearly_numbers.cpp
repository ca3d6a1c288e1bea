/*
 * Finds the next number of a document type and series within a year, and keeps the documents'
 * sequence in step with number order. yearRows() decides which stored rows belong to the year and
 * yearParams() binds its placeholders; the proposal, the sequence and the year tests build on that
 * pair, while state() looks at the whole series. Proposing reserves nothing, so a caller that
 * saves should run takeTurn() first, in the same transaction.
 */
#include "yearly_numbers.h"

#include <QDate>
#include <QSqlQuery>

#include "common/accounts/rules/yearly_numbering.h"

namespace rz::commercial::sales {

namespace {
QString tableOf(NumberedFile f)
{
    return f == NumberedFile::Documents ? QStringLiteral("FACMOVIM") : QStringLiteral("GUIMOVIM");
}
} // namespace

YearlyNumbers::YearlyNumbers(const QSqlDatabase &db, NumberedFile file, const QString &tipdoc, int serie, int year)
    : db_(db), file_(file), tipdoc_(tipdoc), serie_(serie), year_(year)
{
}

int YearlyNumbers::first() const
{
    return accounts::firstDocumentNumber(year_);
}

int YearlyNumbers::last() const
{
    // Stops two below the next year's first, so the number just before that first lies in neither
    // range: were it 202500001, this year would end at 202499999.
    return accounts::firstDocumentNumber(year_ + 1) - 2;
}

// The outer parentheses let callers append further AND conditions. A nine-digit number outside
// first() to last() is not the year's, whatever its date. The date range is half open, so a time
// on 31 December still counts.
QString YearlyNumbers::yearRows() const
{
    // Notes keep no year stamp: their date says it.
    const QString stamped = file_ == NumberedFile::Documents
                                ? QStringLiteral("(ANO = :WANO OR (COALESCE(ANO, '') = '' AND DATEMI >= :WJAN1 AND DATEMI < :WNEXTJAN1))")
                                : QStringLiteral("(DATEMI >= :WJAN1 AND DATEMI < :WNEXTJAN1)");
    // Three ranges of the key: the year's, and the numbers under and over nine digits.
    return QStringLiteral("TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND ((DOCNRO >= :WFIRST AND DOCNRO <= :WLAST) OR (DOCNRO < 100000000 AND ")
           + stamped + QStringLiteral(") OR (DOCNRO > 999999999 AND ") + stamped + QStringLiteral("))");
}

db::Params YearlyNumbers::yearParams() const
{
    db::Params p = {{QStringLiteral(":WTIPDOC"), tipdoc_},          {QStringLiteral(":WSERIE"), serie_},
                    {QStringLiteral(":WFIRST"), first()},           {QStringLiteral(":WLAST"), last()},
                    {QStringLiteral(":WJAN1"), QDate(year_, 1, 1)}, {QStringLiteral(":WNEXTJAN1"), QDate(year_ + 1, 1, 1)}};
    // Only the documents' condition contains :WANO; this test must match the one in yearRows().
    if (file_ == NumberedFile::Documents)
        p.push_back({QStringLiteral(":WANO"), QString::number(year_)});
    return p;
}

YearlyNumbers::Next YearlyNumbers::propose() const
{
    const QVariant highest = db::scalar(db_, QStringLiteral("SELECT MAX(DOCNRO) FROM %1 WHERE ").arg(tableOf(file_)) + yearRows(), yearParams());
    // Counted in 64 bits so that passing the largest number cannot overflow; the cast to int comes
    // after the limit check.
    qint64 next = highest.isNull() || highest.toLongLong() <= 0 ? qint64(first()) : highest.toLongLong() + 1;
    // A number another year's row holds (a series carried over into the next year) is passed.
    bool passed = false;
    // Walks the taken numbers in blocks of 100 until a gap. From 58 with rows 58, 59 and 61,
    // `next` stops at 60. Only a block of 100 consecutive numbers leaves `passed` false and reads
    // another.
    while (!passed && next <= kLargestNumber) {
        QSqlQuery q = db::exec(db_,
                               QStringLiteral("SELECT DOCNRO FROM %1 WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO >= :WFROM "
                                              "ORDER BY DOCNRO LIMIT 100")
                                   .arg(tableOf(file_)),
                               {{QStringLiteral(":WTIPDOC"), tipdoc_}, {QStringLiteral(":WSERIE"), serie_}, {QStringLiteral(":WFROM"), next}});
        int read = 0;
        passed = true;
        while (q.next()) {
            ++read;
            if (q.value(0).toLongLong() != next)
                break;
            ++next;
            passed = read < 100;
        }
    }
    Next n;
    // No number is left: the default Next goes back unfilled.
    if (next > kLargestNumber)
        return n;
    n.docnro = int(next);
    if (file_ == NumberedFile::Documents) {
        db::Params p = yearParams();
        p.push_back({QStringLiteral(":WDOCNRO"), n.docnro});
        n.seq = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(SEQ_SERIE), 0) FROM FACMOVIM WHERE ") + yearRows()
                                    + QStringLiteral(" AND DOCNRO < :WDOCNRO"), p)
                    .toInt()
                + 1;
    }
    return n;
}

void YearlyNumbers::takeTurn() const
{
    // Writing ANO to itself changes nothing but locks the year's PARGER row until the transaction
    // ends, so a second caller waits here.
    db::exec(db_, QStringLiteral("UPDATE PARGER SET ANO = ANO WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), QString::number(year_)}});
}

// Makes room as well as answering: with numbers 10 and 12 at sequences 1 and 2, asking for 11
// returns 2 and moves 12 to 3. The row of `docnro` itself is not touched, so the caller stores the
// result, and each call shifts again.
int YearlyNumbers::sequenceFor(int docnro) const
{
    if (file_ != NumberedFile::Documents)
        return 0;
    db::Params p = yearParams();
    p.push_back({QStringLiteral(":WDOCNRO"), docnro});
    const int seq = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(SEQ_SERIE), 0) FROM FACMOVIM WHERE ") + yearRows()
                                        + QStringLiteral(" AND DOCNRO < :WDOCNRO"), p)
                        .toInt()
                    + 1;
    p.push_back({QStringLiteral(":WSEQ"), seq});
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET SEQ_SERIE = SEQ_SERIE + 1 WHERE ") + yearRows()
                      + QStringLiteral(" AND DOCNRO > :WDOCNRO AND SEQ_SERIE >= :WSEQ"), p);
    return seq;
}

YearlyNumbers::State YearlyNumbers::state(int docnro) const
{
    const db::Params p = {{QStringLiteral(":WTIPDOC"), tipdoc_}, {QStringLiteral(":WSERIE"), serie_}, {QStringLiteral(":WDOCNRO"), docnro}};
    if (file_ == NumberedFile::Notes)
        return db::scalar(db_, QStringLiteral("SELECT 1 FROM GUIMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO"), p)
                       .isValid()
                   ? State::Taken
                   : State::Free;
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT CANC, TIPFAC FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO"), p);
    if (!q.next())
        return State::Free;
    // Tested before TIPFAC, so a cancelled row of type "E" reports Cancelled.
    if (q.value(0).toString().trimmed() == QLatin1String("S"))
        return State::Cancelled;
    if (q.value(1).toString().trimmed() == QLatin1String("E"))
        return State::Foreign;
    return State::Taken;
}

// Needs a stored row: a free number gives false even inside the year's range.
bool YearlyNumbers::ofYear(int docnro) const
{
    db::Params p = yearParams();
    p.push_back({QStringLiteral(":WDOCNRO"), docnro});
    return db::scalar(db_, QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(tableOf(file_)) + yearRows() + QStringLiteral(" AND DOCNRO = :WDOCNRO"), p)
        .isValid();
}

// Looks only for a higher number among the year's rows, so it also holds for a number not stored
// yet.
bool YearlyNumbers::isLast(int docnro) const
{
    db::Params p = yearParams();
    p.push_back({QStringLiteral(":WDOCNRO"), docnro});
    return !db::scalar(db_, QStringLiteral("SELECT 1 FROM %1 WHERE ").arg(tableOf(file_)) + yearRows()
                                + QStringLiteral(" AND DOCNRO > :WDOCNRO LIMIT 1"), p)
                .isValid();
}

} // namespace rz::commercial::sales
