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

// The date a number kept annulled takes: its own date (the provisional one of a header never
// dated), within the numbering year, not past the earliest date of the higher numbers of its type
// and year, and not before the latest date of the lower ones (the date order the date checks keep,
// across every series).
QDate annulledDate(const QSqlDatabase &db, const DocKey &key, int year)
{
    const QDate firstDay(year, 1, 1), lastDay(year, 12, 31);
    QDate date = db::scalar(db, QStringLiteral("SELECT DATEMI FROM FACMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key)).toDate();
    if (!date.isValid() || date < firstDay)
        date = firstDay;
    else if (date > lastDay)
        date = lastDay;
    P p = docKeyParams(key);
    p.push_back({QStringLiteral(":WANO"), QString::number(year)});
    const QString dated = QStringLiteral(" FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND ANO = :WANO AND DATEMI IS NOT NULL AND ");
    const QDate higher = db::scalar(db, QStringLiteral("SELECT MIN(DATEMI)") + dated + QStringLiteral("DOCNRO > :WDOCNRO"), p).toDate();
    if (higher.isValid() && higher < date)
        date = higher;
    const QDate lower = db::scalar(db,
                                   QStringLiteral("SELECT MAX(DATEMI)") + dated +
                                       QStringLiteral("DOCNRO <= :WDOCNRO AND NOT (SERIE = :WSERIE AND DOCNRO = :WDOCNRO)"),
                                   p)
                            .toDate();
    if (lower.isValid() && lower > date)
        date = lower;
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

QString outOfRangeMessage(const QString &typeName, int first, int last)
{
    return SalesNumbering::tr("Nº de %1 fora da série do ano (%2 a %3) !!!").arg(typeName).arg(first).arg(last);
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
    const YearlyNumbers numbers(db_, NumberedFile::Documents, tipdoc, serie, ano_.toInt());
    if (!numbers.inRange(docnro)) {
        r.status = AcceptResult::Status::OutOfRange;
        r.message = outOfRangeMessage(name, numbers.first(), numbers.last());
        return r;
    }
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
        r.seqSerie = next.seq;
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
    const int n = db::scalar(db_,
                             QStringLiteral("SELECT COUNT(*) FROM FACMOVIM WHERE ANO = :WANO AND TIPDOC = :WTIPDOC AND "
                                            "DATEMI > :WDATA AND DOCNRO <= :WDOCNRO AND NOT (SERIE = :WSERIE AND DOCNRO = :WDOCNRO)"),
                             {{QStringLiteral(":WANO"), ano_},
                              {QStringLiteral(":WTIPDOC"), key.tipdoc},
                              {QStringLiteral(":WDATA"), date},
                              {QStringLiteral(":WDOCNRO"), key.docnro},
                              {QStringLiteral(":WSERIE"), key.serie}})
                      .toInt();
    return n > 0 ? dateOrderMessage() : QString();
}

void SalesNumbering::setDate(const DocKey &key, const QDate &date, StockEngine *stock)
{
    db::Transaction tx(db_);
    const QString refusal = checkDate(key, date);
    if (!refusal.isEmpty())
        throw SalesError(refusal);
    P p = docKeyParams(key);
    p.push_back({QStringLiteral(":DATEMI"), date});
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET DATEMI = :DATEMI WHERE ") + kDocKeyWhere, p);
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
    if (!numbers.inRange(key.docnro) || numbers.isLast(key.docnro)) {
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
