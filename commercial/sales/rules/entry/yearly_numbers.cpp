#include "yearly_numbers.h"

#include <QSqlQuery>

#include "common/accounts/rules/yearly_numbering.h"
#include "platform/core/db.h"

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
    return accounts::firstDocumentNumber(year_ + 1) - 2;
}

bool YearlyNumbers::Next::full() const
{
    return docnro % 100000 == 0;
}

YearlyNumbers::Next YearlyNumbers::propose() const
{
    const db::Params p = {{QStringLiteral(":WTIPDOC"), tipdoc_}, {QStringLiteral(":WSERIE"), serie_},
                          {QStringLiteral(":WFIRST"), first()}, {QStringLiteral(":WLAST"), last()}};
    const QString range = QStringLiteral(" FROM %1 WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO >= :WFIRST AND DOCNRO <= :WLAST")
                              .arg(tableOf(file_));
    Next n;
    // The highest number by the key's index; the sequence only where the file keeps one.
    const QVariant highest = db::scalar(db_, QStringLiteral("SELECT DOCNRO") + range + QStringLiteral(" ORDER BY DOCNRO DESC LIMIT 1"), p);
    n.docnro = accounts::nextInRange(highest.isValid() ? highest.toInt() : 0, first());
    if (file_ == NumberedFile::Documents)
        n.seq = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(SEQ_SERIE), 0)") + range, p).toInt() + 1;
    return n;
}

void YearlyNumbers::takeTurn() const
{
    db::exec(db_, QStringLiteral("UPDATE PARGER SET ANO = ANO WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), QString::number(year_)}});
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
    if (q.value(0).toString().trimmed() == QLatin1String("S"))
        return State::Cancelled;
    if (q.value(1).toString().trimmed() == QLatin1String("E"))
        return State::Foreign;
    return State::Taken;
}

bool YearlyNumbers::isLast(int docnro) const
{
    return !db::scalar(db_,
                       QStringLiteral("SELECT 1 FROM %1 WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO > :WDOCNRO AND DOCNRO <= :WLAST LIMIT 1")
                           .arg(tableOf(file_)),
                       {{QStringLiteral(":WTIPDOC"), tipdoc_}, {QStringLiteral(":WSERIE"), serie_}, {QStringLiteral(":WDOCNRO"), docnro},
                        {QStringLiteral(":WLAST"), last()}})
                .isValid();
}

} // namespace rz::commercial::sales
