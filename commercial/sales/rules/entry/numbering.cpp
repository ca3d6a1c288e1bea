#include "doc_key.h"
#include "numbering.h"

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/lines.h"
#include "platform/core/db.h"
#include "stock.h"
#include "yearly_numbers.h"

namespace rz::commercial::sales {

namespace {
using P = db::Params;

// The dates around a number of the type in the year: the latest date of the lower numbers and the
// earliest of the higher ones. Within its series every dated row of the year counts, whatever its
// state: stamped with the year (lines, closed, annulled), or a header whose date was accepted before
// its first line (its month set then); a header only numbered holds a provisional date, not one of
// its own. Across the series, the rows stamped with the year. `higherAcross`: the higher numbers of
// the other series bound it too.
struct NeighbourDates {
    QDate lowerLatest, higherEarliest;
};
NeighbourDates neighbourDates(const QSqlDatabase &db, const DocKey &key, int year, bool higherAcross)
{
    const YearlyNumbers numbers(db, NumberedFile::Documents, key.tipdoc, key.serie, year);
    P own = numbers.yearParams();
    own.push_back({QStringLiteral(":WDOCNRO"), key.docnro});
    const QString series = QStringLiteral(" FROM FACMOVIM WHERE ") + numbers.yearRows()
                           + QStringLiteral(" AND (COALESCE(ANO, '') <> '' OR COALESCE(MES, 0) > 0) AND DOCNRO ");
    P across = docKeyParams(key);
    across.push_back({QStringLiteral(":WANO"), QString::number(year)});
    const QString stamped = QStringLiteral(" FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND ANO = :WANO AND SERIE <> :WSERIE AND DOCNRO ");
    const auto later = [](const QDate &a, const QDate &b) { return !a.isValid() || (b.isValid() && b > a) ? b : a; };
    const auto earlier = [](const QDate &a, const QDate &b) { return !a.isValid() || (b.isValid() && b < a) ? b : a; };
    NeighbourDates d;
    d.lowerLatest = later(db::scalar(db, QStringLiteral("SELECT MAX(DATEMI)") + series + QStringLiteral("< :WDOCNRO"), own).toDate(),
                          db::scalar(db, QStringLiteral("SELECT MAX(DATEMI)") + stamped + QStringLiteral("<= :WDOCNRO"), across).toDate());
    d.higherEarliest = db::scalar(db, QStringLiteral("SELECT MIN(DATEMI)") + series + QStringLiteral("> :WDOCNRO"), own).toDate();
    if (higherAcross)
        d.higherEarliest =
            earlier(d.higherEarliest, db::scalar(db, QStringLiteral("SELECT MIN(DATEMI)") + stamped + QStringLiteral("> :WDOCNRO"), across).toDate());
    return d;
}

// The date a number kept annulled takes: its own date (the provisional one of a header never
// dated), within the numbering year, not past the earliest date of the higher numbers of its type
// and year, and not before the latest date of the lower ones (the date order the date checks keep).
QDate annulledDate(const QSqlDatabase &db, const DocKey &key, int year)
{
    const QDate firstDay(year, 1, 1), lastDay(year, 12, 31);
    QDate date = db::scalar(db, QStringLiteral("SELECT DATEMI FROM FACMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key)).toDate();
    if (!date.isValid() || date < firstDay)
        date = firstDay;
    else if (date > lastDay)
        date = lastDay;
    const NeighbourDates around = neighbourDates(db, key, year, true);
    if (around.higherEarliest.isValid() && around.higherEarliest < date)
        date = around.higherEarliest;
    if (around.lowerLatest.isValid() && around.lowerLatest > date)
        date = around.lowerLatest;
    return date;
}
} // namespace

UserSalesSetup readUserSetup(const QSqlDatabase &general, const QString &util)
{
    UserSalesSetup u;
    QSqlQuery q = db::exec(general, QStringLiteral("SELECT SERIEFAC, ARMZ_FAC FROM UTILIZADORES WHERE NRO = :WUTIL"),
                           {{QStringLiteral(":WUTIL"), util}});
    if (q.next()) {
        u.found = true;
        u.serie = q.value(0).toInt();
        u.armazem = q.value(1).toInt() == 0 ? 1 : q.value(1).toInt();
    }
    return u;
}

SalesNumbering::SalesNumbering(const QSqlDatabase &db, const QString &ano) : db_(db), ano_(ano) {}

QString SalesNumbering::noSeriesMessage() { return tr("Utilizador sem série de documentos definida !!!"); }
QString SalesNumbering::invalidTypeMessage() { return tr("TIPO DE DOCUMENTO INVÁLIDO"); }
QString SalesNumbering::dateOrderMessage() { return tr("Já existe um Documento c/ Data Superior à data que introduziu ..."); }
QString SalesNumbering::yearMessage() const
{
    return tr("A data do documento tem de ser do ano de trabalho (%1) ...").arg(ano_);
}

QString sequenceMessage(const QString &typeName, int proposed, int next)
{
    return SalesNumbering::tr("Nº de %1 %2 já não é o seguinte da série: o seguinte é o nº %3 !!!").arg(typeName).arg(proposed).arg(next);
}

NumberProposal SalesNumbering::propose(const QString &tipdoc, int serie) const
{
    const YearlyNumbers::Next n = YearlyNumbers(db_, NumberedFile::Documents, tipdoc, serie, ano_.toInt()).propose();
    return {n.docnro, n.seq};
}

AcceptResult SalesNumbering::accept(const QString &tipdoc, int serie, qint64 docnro, const QDate &provisionalDate, int proposed)
{
    AcceptResult r;
    const QString name = documentTypeName(tipdoc);
    if (name.isEmpty() || !seriesInRange(serie)) {
        r.status = AcceptResult::Status::Refused;
        r.message = name.isEmpty() ? invalidTypeMessage() : noSeriesMessage();
        return r;
    }
    if (docnro <= 0) {
        r.status = AcceptResult::Status::Empty;
        r.message = tr("Nº de %1 inválido !!!").arg(name);
        return r;
    }
    // Any free number the column holds: a series carried over without the year in front too.
    if (!numberFits(docnro)) {
        r.status = AcceptResult::Status::OutOfRange;
        r.message = tr("Nº de %1 inválido !!!").arg(name);
        return r;
    }
    const YearlyNumbers numbers(db_, NumberedFile::Documents, tipdoc, serie, ano_.toInt());
    r.key = DocKey{tipdoc, serie, int(docnro)};
    const bool followsProposal = proposed > 0 && docnro == proposed;
    const auto moved = [&](int next) {
        r.status = AcceptResult::Status::ProposalMoved;
        r.proposal = next;
        r.message = sequenceMessage(name, r.key.docnro, next);
    };
    try {
        db::Transaction tx(db_);
        numbers.takeTurn();
        const YearlyNumbers::Next next = numbers.propose();
        // The proposal accepted as shown is taken only while it is still the series' next number:
        // one another workstation gave back meanwhile is proposed again rather than skipped.
        if (followsProposal && next.docnro != r.key.docnro) {
            moved(next.docnro);
            return r;
        }
        const YearlyNumbers::State held = numbers.state(r.key.docnro);
        if (held != YearlyNumbers::State::Free) {
            const bool cancelled = held == YearlyNumbers::State::Cancelled;
            r.status = cancelled ? AcceptResult::Status::TakenCancelled : AcceptResult::Status::Taken;
            r.message = cancelled ? tr("%1 nº %2 Já existe - CANCELADO!!!").arg(name).arg(docnro)
                                  : tr("%1 nº %2 Já existe !!!").arg(name).arg(docnro);
            return r;
        }
        r.seqSerie = numbers.sequenceFor(r.key.docnro);
        P p = docKeyParams(r.key);
        p.insert(p.end(), {{QStringLiteral(":SEQ"), r.seqSerie},
                           {QStringLiteral(":DATEMI"), provisionalDate},
                           {QStringLiteral(":HORA"), QDateTime::currentDateTime()}});
        // The year, the month and the posting state come with the first line.
        db::exec(db_,
                 QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, LOCALCARGA, TIPO_FACTURA, CANC, TIPFAC, "
                                "DATEMI, HORASAIDA, VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, "
                                "LUCROBRUTO, IRS_PERC, IRS_VALOR, STKDOCNRO, CODDES, DESFIX, LOCALDESCARGA, BANCO) VALUES "
                                "(:WTIPDOC, :WSERIE, :WDOCNRO, :SEQ, 1, 'N', 'N', 'N', :DATEMI, :HORA, "
                                "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
                 p);
        SalesLines::createVatRows(db_, r.key);
        tx.commit();
    } catch (const db::DbError &e) {
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        // Written by another workstation between the check and the insert.
        if (followsProposal) {
            moved(numbers.propose().docnro);
            return r;
        }
        r.status = AcceptResult::Status::Taken;
        r.message = tr("%1 nº %2 Já existe !!!").arg(name).arg(docnro);
    }
    return r;
}

QString SalesNumbering::checkDate(const DocKey &key, const QDate &date) const
{
    if (!date.isValid())
        return tr("Data inválida ...");
    // The number carries the year: the date lies in it, so that the year's proposals and the
    // document's own year (stamped from its date) never part.
    if (date.year() != ano_.toInt())
        return yearMessage();
    return checkDateOrder(key, date);
}

QString SalesNumbering::checkDateOrder(const DocKey &key, const QDate &date) const
{
    // No lower number of the type dated later (the series' own, whatever their state, and the other
    // series' stamped with the year), no higher number of the series dated earlier.
    const NeighbourDates around = neighbourDates(db_, key, ano_.toInt(), false);
    const bool ordered = (!around.lowerLatest.isValid() || around.lowerLatest <= date)
                         && (!around.higherEarliest.isValid() || around.higherEarliest >= date);
    return ordered ? QString() : dateOrderMessage();
}

void SalesNumbering::setDate(const DocKey &key, const QDate &date, StockEngine *stock)
{
    db::Transaction tx(db_);
    // One workstation after the other: two documents dated at once see each other's date.
    YearlyNumbers(db_, NumberedFile::Documents, key.tipdoc, key.serie, ano_.toInt()).takeTurn();
    const QString refusal = checkDate(key, date);
    if (!refusal.isEmpty())
        throw SalesError(refusal);
    P p = docKeyParams(key);
    p.push_back({QStringLiteral(":DATEMI"), date});
    p.push_back({QStringLiteral(":MES"), date.month()});
    // The month marks the date as the document's own (the numbering's was provisional).
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET DATEMI = :DATEMI, MES = :MES WHERE ") + kDocKeyWhere, p);
    if (stock) {
        const int current = db::scalar(db_, QStringLiteral("SELECT COALESCE(STKDOCNRO, 0) FROM FACMOVIM WHERE ") + kDocKeyWhere,
                                       docKeyParams(key))
                                .toInt();
        if (current <= 0) {
            P s = docKeyParams(key);
            s.push_back({QStringLiteral(":WSTK"), stock->allocateDocument(ano_)});
            db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET STKDOCNRO = :WSTK WHERE ") + kDocKeyWhere, s);
        }
    }
    tx.commit();
}

SalesNumbering::Abandoned SalesNumbering::abandon(const DocKey &key, const QString &util)
{
    return giveBackNumber(db_, key, ano_.toInt(), util);
}

SalesNumbering::Abandoned giveBackNumber(const QSqlDatabase &db, const DocKey &key, int year, const QString &util)
{
    using A = SalesNumbering::Abandoned;
    db::JoinedTransaction tx(db);
    YearlyNumbers(db, NumberedFile::Documents, key.tipdoc, key.serie, year).takeTurn();
    QSqlQuery h = db::exec(db, QStringLiteral("SELECT COALESCE(UTILIZADOR, '') FROM FACMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key));
    if (!h.next())
        return A::Kept;   // gone already
    const bool closed = !h.value(0).toString().trimmed().isEmpty();
    h.finish();
    if (closed || db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM FACMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key)).toInt() > 0)
        return A::Kept;
    const A done = releaseNumber(db, key, year, util);
    tx.commit();
    return done;
}

SalesNumbering::Abandoned releaseNumber(const QSqlDatabase &db, const DocKey &key, int year, const QString &util)
{
    using A = SalesNumbering::Abandoned;
    const YearlyNumbers numbers(db, NumberedFile::Documents, key.tipdoc, key.serie, year);
    if (!numbers.ofYear(key.docnro) || numbers.isLast(key.docnro)) {
        db::exec(db, QStringLiteral("DELETE FROM FACMOVIMIVADET WHERE ") + kDocKeyWhere, docKeyParams(key));
        db::exec(db, QStringLiteral("DELETE FROM FACMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key));
        return A::Removed;
    }
    // A later number exists: the document stays in the series, closed without value and marked
    // annulled as a document closed at 0 is, dated in the order of its numbers.
    const QDate datemi = annulledDate(db, key, year);
    const QDateTime now = QDateTime::currentDateTime();
    P p = docKeyParams(key);
    p.insert(p.end(), {{QStringLiteral(":ANO"), QString::number(year)},
                       {QStringLiteral(":DATEMI"), datemi},
                       {QStringLiteral(":MES"), datemi.month()},
                       {QStringLiteral(":OBS"), SalesClosing::annulledText()},
                       {QStringLiteral(":TODAY"), now.date()},
                       {QStringLiteral(":NOW"), now},
                       {QStringLiteral(":UTIL"), util.left(20)}});
    db::exec(db,
             QStringLiteral("UPDATE FACMOVIM SET VALMERC = 0, VALDESC = 0, VALINCID = 0, VALISENTO = 0, VALIVA = 0, VALTOT = 0, "
                            "IRS_VALOR = 0, LUCROBRUTO = 0, CANC = 'N', TIPFAC = 'N', ANO = :ANO, DATEMI = :DATEMI, MES = :MES, OBSERV1 = :OBS, "
                            "OBSERV2 = '', DATAABERTURA = :TODAY, HORAABERTURA = :NOW, UTILIZADOR = :UTIL, UTILALTER = '', "
                            "ACTCOB = 'N', PRINTE = 'N' WHERE ") + kDocKeyWhere,
             p);
    db::exec(db, QStringLiteral("UPDATE FACMOVIMIVADET SET VALINCID = 0, VALTOTIVA = 0 WHERE ") + kDocKeyWhere, docKeyParams(key));
    return A::Annulled;
}

} // namespace rz::commercial::sales
