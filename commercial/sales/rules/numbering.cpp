/*
 * Takes a sales document from a suggested number to a dated header row in FACMOVIM, or back to
 * nothing. propose reads the next number without reserving it; accept reserves one by inserting
 * the header and works out the sequence afresh; checkDate and setDate then replace the provisional
 * date, and abandon removes a header that got no lines. The three that write open their own
 * transaction on db_. The object holds just that connection and the year ano_, so what passes from
 * one call to the next lives in the database.
 */
#include "numbering.h"

#include "lines.h"
#include "platform/core/db.h"
#include "stock.h"

namespace rz::commercial::sales {

namespace {
using P = db::Params;
P keyParams(const DocKey &k)
{
    // The placeholder names must match those in kKeyWhere below, since the two are used together.
    // Callers append their own parameters to this list when a statement needs more.
    return {{QStringLiteral(":WTIPDOC"), k.tipdoc}, {QStringLiteral(":WSERIE"), k.serie}, {QStringLiteral(":WDOCNRO"), k.docnro}};
}
const QString kKeyWhere = QStringLiteral("TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO");
} // namespace

UserSalesSetup readUserSetup(const QSqlDatabase &general, const QString &util)
{
    UserSalesSetup u;
    QSqlQuery q = db::exec(general, QStringLiteral("SELECT SERIEFAC, ARMZ_FAC FROM UTILIZADORES WHERE NRO = :WUTIL"),
                           {{QStringLiteral(":WUTIL"), util}});
    if (q.next()) {
        u.found = true;
        u.serie = q.value(0).toInt();
        // A warehouse of 0, which a NULL column also gives through toInt, becomes 1. With no
        // matching user, found stays false and the defaults stand.
        u.armazem = q.value(1).toInt() == 0 ? 1 : q.value(1).toInt();
    }
    return u;
}

SalesNumbering::SalesNumbering(const QSqlDatabase &db, const QString &ano) : db_(db), ano_(ano) {}

QString SalesNumbering::noSeriesMessage() { return tr("Utilizador sem série de documentos definida !!!"); }
QString SalesNumbering::invalidTypeMessage() { return tr("TIPO DE DOCUMENTO INVÁLIDO"); }
QString SalesNumbering::dateOrderMessage() { return tr("Já existe um Documento c/ Data Superior à data que introduziu ..."); }

NumberProposal SalesNumbering::propose(const QString &tipdoc, int serie) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT MAX(DOCNRO), MAX(SEQ_SERIE) FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND "
                                          "SERIE = :WSERIE AND ANO = :WANO"),
                           {{QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WSERIE"), serie}, {QStringLiteral(":WANO"), ano_}});
    NumberProposal p;
    // MAX without GROUP BY returns one row even when nothing matches, so the test on the value,
    // not next(), detects a year with no documents. With none in 2024 the number is "2024"
    // followed by "00001", that is 202400001.
    if (q.next() && q.value(0).toInt() != 0) {
        // The two maxima are independent: after a typed 202400050 that took sequence 13, the
        // proposal is 202400051 with sequence 14.
        p.docnro = q.value(0).toInt() + 1;
        p.seqSerie = q.value(1).toInt() + 1;
    } else {
        p.docnro = (ano_ + QStringLiteral("00001")).toInt();
        p.seqSerie = 1;
    }
    return p;
}

AcceptResult SalesNumbering::accept(const QString &tipdoc, int serie, int docnro, const QDate &provisionalDate)
{
    AcceptResult r;
    const QString name = documentTypeName(tipdoc);
    // Refused before the database is touched, with r.key left at its default.
    if (docnro <= 0) {
        r.status = AcceptResult::Status::Empty;
        r.message = tr("Nº de %1 inválido !!!").arg(name);
        return r;
    }
    r.key = DocKey{tipdoc, serie, docnro};
    try {
        db::Transaction tx(db_);
        // Numbers of the year are accepted one workstation after the other.
        db::exec(db_, QStringLiteral("UPDATE PARGER SET ANO = ANO WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano_}});
        // The key has no year in it, so a number stored under another year also counts as taken.
        QSqlQuery t = db::exec(db_, QStringLiteral("SELECT CANC FROM FACMOVIM WHERE ") + kKeyWhere, keyParams(r.key));
        if (t.next()) {
            const bool cancelled = t.value(0).toString().trimmed() == QLatin1String("S");
            r.status = cancelled ? AcceptResult::Status::TakenCancelled : AcceptResult::Status::Taken;
            r.message = cancelled ? tr("%1 nº %2 Já existe - CANCELADO!!!").arg(name).arg(docnro)
                                  : tr("%1 nº %2 Já existe !!!").arg(name).arg(docnro);
            return r;
        }
        // The sequence follows the order of acceptance, not the number: if 202400007 took the
        // highest sequence, 4, a 202400003 typed after it takes 5.
        r.seqSerie = db::scalar(db_, QStringLiteral("SELECT COALESCE(MAX(SEQ_SERIE), 0) + 1 FROM FACMOVIM WHERE TIPDOC = :WTIPDOC "
                                                    "AND SERIE = :WSERIE AND ANO = :WANO"),
                                {{QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WSERIE"), serie}, {QStringLiteral(":WANO"), ano_}})
                         .toInt();
        P p = keyParams(r.key);
        p.insert(p.end(), {{QStringLiteral(":SEQ"), r.seqSerie},
                           {QStringLiteral(":DATEMI"), provisionalDate},
                           {QStringLiteral(":HORA"), QDateTime::currentDateTime()},
                           {QStringLiteral(":ANO"), ano_},
                           {QStringLiteral(":MES"), provisionalDate.month()}});
        // The year is written at once, so that the next proposal sees this number.
        db::exec(db_,
                 QStringLiteral("INSERT INTO FACMOVIM (TIPDOC, SERIE, DOCNRO, SEQ_SERIE, LOCALCARGA, TIPO_FACTURA, CANC, TIPFAC, "
                                "DATEMI, HORASAIDA, ANO, MES, ACTCOB, VALMERC, VALDESC, VALINCID, VALISENTO, VALIVA, VALTOT, "
                                "LUCROBRUTO, IRS_PERC, IRS_VALOR, STKDOCNRO, CODDES, DESFIX, LOCALDESCARGA, BANCO) VALUES "
                                "(:WTIPDOC, :WSERIE, :WDOCNRO, :SEQ, 1, 'N', 'N', 'N', :DATEMI, :HORA, :ANO, :MES, 'N', "
                                "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
                 p);
        SalesLines::createVatRows(db_, r.key);
        tx.commit();
    } catch (const db::DbError &e) {
        // A unique key clash, from a row the check above did not see, is answered like an ordinary
        // taken number; other database errors go on to the caller. seqSerie may already be filled
        // in here, so callers must go by ok().
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.status = AcceptResult::Status::Taken;
        r.message = tr("%1 nº %2 Já existe !!!").arg(name).arg(docnro);
    }
    return r;
}

QString SalesNumbering::checkDate(const DocKey &key, const QDate &date) const
{
    if (!date.isValid())
        return tr("Data inválida ...");
    // Counts documents with a number up to this one but a later date, leaving out the document
    // itself, whose stored date is about to be replaced. If 202400003 is dated 12 March, 202400005
    // is refused 10 March but may take 12 March, as the comparison is strict.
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
    // The date is stored as given, without the order check, so checkDate has to be called first.
    db::Transaction tx(db_);
    P p = keyParams(key);
    p.insert(p.end(), {{QStringLiteral(":DATEMI"), date}, {QStringLiteral(":ANO"), QString::number(date.year())},
                       {QStringLiteral(":MES"), date.month()}});
    db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET DATEMI = :DATEMI, ANO = :ANO, MES = :MES WHERE ") + kKeyWhere, p);
    if (stock) {
        // Read back so that a second call changes the date but keeps the stock document number
        // taken the first time; NULL and 0 both mean none yet.
        const int current = db::scalar(db_, QStringLiteral("SELECT COALESCE(STKDOCNRO, 0) FROM FACMOVIM WHERE ") + kKeyWhere,
                                       keyParams(key))
                                .toInt();
        if (current <= 0) {
            P s = keyParams(key);
            s.push_back({QStringLiteral(":WSTK"), stock->allocateDocument(ano_)});
            db::exec(db_, QStringLiteral("UPDATE FACMOVIM SET STKDOCNRO = :WSTK WHERE ") + kKeyWhere, s);
        }
    }
    tx.commit();
}

bool SalesNumbering::abandon(const DocKey &key)
{
    db::Transaction tx(db_);
    // CANC is not looked at, so cancelled lines count too and keep the document from being
    // abandoned.
    const int lines = db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM FACMOVDET WHERE ") + kKeyWhere, keyParams(key)).toInt();
    if (lines > 0)
        return false;
    db::exec(db_, QStringLiteral("DELETE FROM FACMOVIMIVADET WHERE ") + kKeyWhere, keyParams(key));
    db::exec(db_, QStringLiteral("DELETE FROM FACMOVIM WHERE ") + kKeyWhere + QStringLiteral(" AND (UTILIZADOR IS NULL OR UTILIZADOR = '')"),
             keyParams(key));
    tx.commit();
    return true;
}

} // namespace rz::commercial::sales
