/*
 * Plans and stores a run of held treasury movements, and later revalues or cuts it from a chosen
 * due date on. Writing computes all the due dates first, then takes one series number and passes
 * each instalment to Posting::insert under a single TreasuryScope. CATIVONRO and DET_CATIVO tie
 * the rows together. Revaluing and deleting turn a due date into an instalment number, then act on
 * the rows from that number up that still have CATIVADO 'S'.
 */
#include "series.h"

#include "params.h"
#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

#include <QSqlQuery>

namespace rz::treasury {

bool Series::validPeriod(const QString &letter)
{
    // contains() looks for a substring, so without the length test an empty text or "MB" would
    // pass.
    return letter.size() == 1 && QStringLiteral("QMBTSA").contains(letter);
}

QString Series::periodWord(const QString &letter)
{
    if (letter == QLatin1String("Q"))
        return tr("Quinzenal");
    if (letter == QLatin1String("M"))
        return tr("Mensal");
    if (letter == QLatin1String("B"))
        return tr("Bimensal");
    if (letter == QLatin1String("T"))
        return tr("Trimestral");
    if (letter == QLatin1String("S"))
        return tr("Semestral");
    if (letter == QLatin1String("A"))
        return tr("Anual");
    return QString();
}

namespace {
QDate clamped(int year, int month, int day)
{
    // QDate is invalid for 31 April, so the day is cut first; February gets 28 in leap years too.
    if (month == 2 && day > 28)
        day = 28;
    else if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30)
        day = 30;
    return QDate(year, month, day);
}
} // namespace

// "Q" adds 15 calendar days and ignores `day`. An unknown letter gives an invalid date, which ends
// the loop in dueDates.
QDate Series::step(const QDate &previous, int day, const QString &letter)
{
    int months = 0;
    if (letter == QLatin1String("Q"))
        return previous.addDays(15);
    if (letter == QLatin1String("M"))
        months = 1;
    else if (letter == QLatin1String("B"))
        months = 2;
    else if (letter == QLatin1String("T"))
        months = 3;
    else if (letter == QLatin1String("S"))
        months = 6;
    else if (letter == QLatin1String("A"))
        return clamped(previous.year() + 1, previous.month(), day);
    else
        return QDate();
    int m = previous.month() + months;
    int y = previous.year();
    // Carries months past December into the next year: November plus 6 is 17, which becomes May.
    while (m > 12) {
        m -= 12;
        ++y;
    }
    return clamped(y, m, day);
}

QList<QDate> Series::dueDates(const QDate &start, const QString &letter, int count)
{
    QList<QDate> out;
    QDate d = start;
    for (int k = 0; k < count && d.isValid(); ++k) {
        // The day comes from the start date, not the previous one, so a cut day is restored:
        // monthly from 31 January gives 28 February, 31 March, 30 April. The start itself is not
        // in the list.
        d = step(d, start.day(), letter);
        out << d;
    }
    return out;
}

PostResult Series::write(const QSqlDatabase &db, MovementInput m, const QString &letter, int count, int *seriesNumber)
{
    PostResult res;
    if (!validPeriod(letter)) {
        res.messages << tr("Opção Inválida, Leia o Rodapé");
        return res;
    }
    if (count < 1 || count > MaxInstalments) {
        res.messages << tr("Digite o Nº de Prestações a Registar");
        return res;
    }
    if (!valorInRange(m.valor)) {
        res.messages << valorRangeMessage();
        return res;
    }
    // Steps run from DATAUX, not DATDOC. The size test below must come before last(), because an
    // invalid start date gives an empty list.
    const QList<QDate> dates = dueDates(m.dataux, letter, count);
    // Every instalment's due date, the last one too, must be a date the treasury takes.
    if (!dateInRange(m.datdoc) || !dateInRange(m.dataux) || dates.size() != count || !dateInRange(dates.last())) {
        res.messages << dateRangeMessage();
        return res;
    }
    TreasuryScope scope(db);
    if (!scope.paramsExist()) {
        res.messages << tr("PARÂMETROS GERAIS DE TESOURARIA INEXISTENTES !!!");
        return res;
    }
    const int number = TreasuryParameters::takeSeriesNumber(db);
    Posting posting(db);
    for (int k = 0; k < dates.size(); ++k) {
        m.vencaux = dates[k];
        m.cativonro = number;
        // Counted from 1, which leaves 0 free to mean "none" in instalmentDueOn.
        m.detCativo = k + 1;
        m.nroCat = count;
        m.period = letter;
        const PostResult one = posting.insert(m);
        res.messages << one.messages;
        if (!one.ok())
            return PostResult{0, {}, res.messages};   // nothing of the series is kept
        if (!res.first)
            res.first = one.first;
        res.numbers << one.numbers;
    }
    scope.commit();
    if (seriesNumber)
        *seriesNumber = number;
    return res;
}

int Series::instalmentDueOn(const QSqlDatabase &db, int series, const QDate &due)
{
    // MIN over no rows is NULL, which toInt() turns into 0.
    return db::scalar(db,
                      QStringLiteral("SELECT MIN(DET_CATIVO) FROM TESMOVIM WHERE CATIVONRO = :WCATIVONRO AND VENCAUX = :WVENC "
                                     "AND CATIVADO = 'S'"),
                      {{QStringLiteral(":WCATIVONRO"), series}, {QStringLiteral(":WVENC"), due}})
        .toInt();
}

// Each row keeps its side: the amount goes to VALDEB when DEBCRE is 'P' and to VALCRE otherwise,
// and the other column is set to 0.
QString Series::revalueFrom(const QSqlDatabase &db, int series, const QDate &due, Money8 value)
{
    if (amount(value) <= Money4())
        return tr("Valorize o Movimento ...");
    if (!valorInRange(value))
        return valorRangeMessage();
    TreasuryScope scope(db);
    // Single movements carry series number 0, so 0 must not reach the query.
    const int n = series > 0 ? instalmentDueOn(db, series, due) : 0;
    if (n < 1)
        return tr("Data de Vencimento Inválida");
    // Held instalments carry no balance and no plafond: nothing to rebuild.
    db::exec(db,
             QStringLiteral("UPDATE TESMOVIM SET VALCRE = CASE WHEN DEBCRE = 'P' THEN 0 ELSE :WVALOR END, "
                            "VALDEB = CASE WHEN DEBCRE = 'P' THEN :WVALOR ELSE 0 END "
                            "WHERE CATIVONRO = :WCATIVONRO AND DET_CATIVO >= :WDET AND CATIVADO = 'S'"),
             {{QStringLiteral(":WVALOR"), db::param(amount(value))}, {QStringLiteral(":WCATIVONRO"), series}, {QStringLiteral(":WDET"), n}});
    scope.commit();
    return QString();
}

// The remaining rows keep their DET_CATIVO, and NRO_CAT is recounted with released instalments
// included: cutting a fully held series of 12 from instalment 5 leaves 1 to 4 with NRO_CAT 4.
QString Series::deleteFrom(const QSqlDatabase &db, int series, const QDate &due)
{
    TreasuryScope scope(db);
    const int n = series > 0 ? instalmentDueOn(db, series, due) : 0;
    if (n < 1)
        return tr("Data de Vencimento Inválida");
    db::exec(db, QStringLiteral("DELETE FROM TESMOVIM WHERE CATIVONRO = :WCATIVONRO AND DET_CATIVO >= :WDET AND CATIVADO = 'S'"),
             {{QStringLiteral(":WCATIVONRO"), series}, {QStringLiteral(":WDET"), n}});
    // Instalments, not rows: an instalment's mirror movements carry its series values too.
    db::exec(db,
             QStringLiteral("UPDATE TESMOVIM SET NRO_CAT = (SELECT COUNT(DISTINCT T.DET_CATIVO) FROM TESMOVIM T "
                            "WHERE T.CATIVONRO = :WCATIVONRO) WHERE CATIVONRO = :WCATIVONRO"),
             {{QStringLiteral(":WCATIVONRO"), series}});
    scope.commit();
    return QString();
}

} // namespace rz::treasury
