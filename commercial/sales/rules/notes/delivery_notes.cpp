/*
 * Keeps delivery and transport notes in GUIMOVIM from opening to deletion, together with their
 * print queue and activity log rows. open() writes the header row at once, saveHeader() overwrites
 * the user's fields on it, and close() works out the total and stamps a new note; cancel() and
 * remove() delete the row with its lines. Most methods go back to the database through header() by
 * key, so they act on what is stored, not on what a caller still has in memory. Log rows of a
 * close, cancel or deletion are written after the commit, so work that was not committed leaves
 * none.
 */
#include "commercial/sales/rules/entry/doc_key.h"
#include "delivery_notes.h"

#include "commercial/sales/rules/entry/customer_block.h"

#include <QSqlQuery>
#include <algorithm>

#include "commercial/tables/rules/activity_log.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/stored_text.h"
#include "platform/core/sql_values.h"
#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/typed_text.h"
#include "note_lines.h"
#include "commercial/sales/rules/entry/stock.h"
#include "commercial/sales/rules/entry/yearly_numbers.h"

namespace rz::commercial::sales {

namespace {
using P = db::Params;
// An invalid moment is bound as a NULL that still has the date-time type, so saving a header
// without a departure time clears the column.
QVariant momentOrNull(const QDateTime &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime)); }
} // namespace

// A year without a PARGER row keeps the struct's defaults: no stock posting, no copy names, and
// bloqueioGuias true, so pickCheck() refuses invoiced notes in that case.
NoteSettings readNoteSettings(const QSqlDatabase &db, const QString &ano)
{
    NoteSettings s;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT STOCKS, TRSCODGUIREM, BLOQUEIO_GUIAS, GRVIA1, GRVIA2, GRVIA3, GRVIA4, GRVIA5, GRVIA6, "
                                          "GRVIA7, GRVIA8, GTVIA1, GTVIA2, GTVIA3, GTVIA4, GTVIA5, GTVIA6, GTVIA7, GTVIA8 "
                                          "FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (q.next()) {
        s.found = true;
        s.stocks = text(q.value(0));
        s.trscod = q.value(1).toInt();
        // Once the row exists the default no longer counts: anything but "S" lets an invoiced note
        // be altered after a confirmation.
        s.bloqueioGuias = text(q.value(2)) == QLatin1String("S");
        // Values are read by position: 3 to 10 are GRVIA1 to GRVIA8 and 11 to 18 are GTVIA1 to
        // GTVIA8. A column added earlier in the SELECT shifts both loops. Empty names stay in the
        // lists; queueCopies() skips them.
        for (int i = 3; i < 11; ++i)
            s.grvia << q.value(i).toString().trimmed();
        for (int i = 11; i < 19; ++i)
            s.gtvia << q.value(i).toString().trimmed();
    }
    // Checked apart from the PARGER row, so either flag can be true without the other.
    s.stockParamsFound = db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM STKPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}})
                             .toInt() > 0;
    return s;
}

NotePrintSettings readNotePrintSettings(const QSqlDatabase &db, const QString &ano, const QString &tipdoc)
{
    NotePrintSettings s;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT VIAPRCGRM, PRC_DECIMAIS, GROBSERVFIM1, GROBSERVFIM2, GTOBSERVFIM1, GTOBSERVFIM2 FROM PARGER "
                                          "WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (q.next()) {
        s.priceCopy = q.value(0).toString().trimmed();
        // NULL gives 2 decimals; a stored number is held between 0 and 6, so 9 becomes 6 and -1
        // becomes 0.
        s.decimals = q.value(1).isNull() ? 2 : std::clamp(q.value(1).toInt(), 0, 6);
        // Position of the first of the two remark columns in the SELECT: 4 for GTOBSERVFIM1, 2 for
        // GROBSERVFIM1. The second is the next one along.
        const int first = tipdoc == QLatin1String("2") ? 4 : 2;
        // The outer trim drops the joining space when a remark is empty: "" and "Obrigado" give
        // "Obrigado", and two empty ones give an empty text.
        s.closing = (q.value(first).toString().trimmed() + QLatin1Char(' ') + q.value(first + 1).toString().trimmed()).trimmed();
    }
    return s;
}

bool customerWantsPrices(const QSqlDatabase &db, int clinro)
{
    return text(db::scalar(db, QStringLiteral("SELECT IMPPRC FROM CLIENTES WHERE CODIGO = :WCLI"), {{QStringLiteral(":WCLI"), clinro}}))
        == QLatin1String("S");
}

// Takes the general database, not the club's connection that DeliveryNotes holds. An unknown user
// comes back with found false, series 0 and warehouse 1.
NoteUser readNoteUser(const QSqlDatabase &general, const QString &util)
{
    NoteUser u;
    QSqlQuery q = db::exec(general, QStringLiteral("SELECT SERIEGRM, ARMZ_GRM, SUPUTIL FROM UTILIZADORES WHERE NRO = :WUTIL"),
                           {{QStringLiteral(":WUTIL"), util}});
    if (q.next()) {
        u.found = true;
        u.serie = q.value(0).toInt();
        // NULL reads as 0, so an unset, zero or negative warehouse becomes 1.
        u.armazem = q.value(1).toInt() > 0 ? q.value(1).toInt() : 1;
        u.supervisor = text(q.value(2)) == QLatin1String("S");
    }
    return u;
}

// settings_ is read once here and decides in open() whether stock is posted. pickCheck() and the
// copy queue read the parameters again, so they see a change made while this object lives.
DeliveryNotes::DeliveryNotes(const QSqlDatabase &club, const QString &ano, const QString &util)
    : db_(club), ano_(ano), util_(util), settings_(readNoteSettings(club, ano))
{
}

// Also serves as the validity test of a type: open() refuses a type whose name is empty.
QString DeliveryNotes::typeName(const QString &tipdoc)
{
    if (tipdoc == QLatin1String("1"))
        return QStringLiteral("GUIA DE REMESSA");
    if (tipdoc == QLatin1String("2"))
        return QStringLiteral("GUIA DE TRANSPORTE");
    return {};
}

// Unlike typeName(), gives a name for any type: whatever is not "2" counts as a delivery note, so
// log rows always carry a program name.
QString DeliveryNotes::programName(const QString &tipdoc)
{
    return tipdoc == QLatin1String("2") ? QStringLiteral("Guias de Transporte") : QStringLiteral("Guias de Remessa");
}

QString DeliveryNotes::noSeriesMessage() { return tr("Não tem série de documentos definida ..."); }
QString DeliveryNotes::invalidTypeMessage() { return tr("TIPO  DE DOCUMENTO INVÁLIDO"); }
QString DeliveryNotes::noStockParamsMessage() { return tr("Parametrização de Stocks inexistente ..."); }

// Only a preview: nothing is reserved, and open() works out the number again in its own
// transaction, so the note may get a higher one than was shown.
int DeliveryNotes::propose(const QString &tipdoc, int serie) const
{
    return YearlyNumbers(db_, NumberedFile::Notes, tipdoc, serie, ano_.toInt()).propose().docnro;
}

// The type, series and date are checked before anything is written. Each of the up to 20 attempts
// then has its own transaction; only a unique violation leads to another attempt, and any other
// database error goes straight to the caller.
NoteKey DeliveryNotes::open(const QString &tipdoc, int serie, const QDate &datemi)
{
    if (typeName(tipdoc).isEmpty())
        throw SalesError(invalidTypeMessage());
    if (!seriesInRange(serie))
        throw SalesError(noSeriesMessage());
    if (!dateInRange(datemi))
        throw SalesError(dateRangeMessage());
    const YearlyNumbers numbers(db_, NumberedFile::Notes, tipdoc, serie, ano_.toInt());
    for (int attempt = 0; attempt < 20; ++attempt) {
        try {
            db::Transaction tx(db_);
            // Must come before propose(): the turn is held until the transaction ends, so the
            // highest number read next is still the highest when the row is inserted.
            numbers.takeTurn();
            const NoteKey key{tipdoc, serie, numbers.propose().docnro};
            // propose() gives 0 when no free number above the year's highest fits the column.
            // Thrown as a unique violation, it goes through the same catch as a clash and reaches
            // the caller on the twentieth attempt.
            if (key.docnro <= 0)
                throw db::DbError(db::DbError::UniqueViolation, tr("Não foi possível reservar um número livre."));
            // Stays 0 when the year does not post stock. Otherwise the stock document is allocated
            // before the insert, because its number goes into the header's STKDOCNRO.
            int stkdoc = 0;
            if (settings_.postsStock())
                stkdoc = StockEngine(db_, QStringLiteral("1"), QStringLiteral("S"), noteValuation()).allocateDocument(ano_);
            P p = docKeyParams(key);
            p.insert(p.end(), {{QStringLiteral(":WDATEMI"), datemi},
                               {QStringLiteral(":WHORA"), QDateTime::currentDateTime()},
                               {QStringLiteral(":WSTK"), stkdoc}});
            // UTILIZADOR is not written here; close() fills it in for a new note, and cancel()
            // takes an empty one as the sign that the note was never closed. The departure time
            // starts as the current moment, while the departure date is left unset.
            db::exec(db_,
                     QStringLiteral("INSERT INTO GUIMOVIM (TIPDOC, SERIE, DOCNRO, DATEMI, HORASAIDA, TTOTQTD, STKDOCNRO, ACTFAC, IMPORTADO, "
                                    "CLINRO, LOCALCARGA, LOCALDESCARGA, CNDPGT, CODDES, DESFIX) VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, "
                                    ":WDATEMI, :WHORA, 0, :WSTK, 'N', 'N', 0, 0, 0, 0, 0, 0)"),
                     p);
            tx.commit();
            return key;
        } catch (const db::DbError &e) {
            // Another workstation wrote the same number between the read and the insert.
            if (e.kind != db::DbError::UniqueViolation || attempt == 19)
                throw;
        }
    }
    throw db::DbError(db::DbError::UniqueViolation, tr("Não foi possível reservar um número livre."));
}

// The one reader of a stored header, used by the other methods for their checks and log rows;
// nothing is returned when the key has no row.
std::optional<NoteHeader> DeliveryNotes::header(const NoteKey &key) const
{
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT DATEMI, ") + kCustomerColumns
                               + QStringLiteral(", METEXPEDICAO, VIATURA, LOCALCARGA, LOCALDESCARGA, DESC_MORADA1, DESC_MORADA2, "
                                                "DESC_CODPOSTAL, DESC_LOCALIDADE, DATASAIDA, HORASAIDA, OBSERV1, OBSERV2, CNDPGT, CODDES, "
                                                "DESFIX, UTILIZADOR, ACTFAC, IMPORTADO, DATAABERTURA, HORAABERTURA, TTOTQTD, STKDOCNRO "
                                                "FROM GUIMOVIM WHERE ")
                               + kDocKeyWhere,
                           docKeyParams(key));
    // Apart from DATEMI, fixed in first place, the columns are found by name, so the shared
    // customer column list can change length without shifting the fields after it.
    const db::Columns c(q);
    if (!q.next())
        return std::nullopt;
    NoteHeader h;
    h.key = key;
    h.datemi = q.value(0).toDate();
    readCustomerColumns(c, h);
    h.metexpedicao = c["METEXPEDICAO"].toString();
    h.viatura = c["VIATURA"].toString();
    h.localcarga = c["LOCALCARGA"].toInt();
    h.localdescarga = c["LOCALDESCARGA"].toInt();
    h.descMorada1 = c["DESC_MORADA1"].toString();
    h.descMorada2 = c["DESC_MORADA2"].toString();
    h.descCodpostal = c["DESC_CODPOSTAL"].toString();
    h.descLocalidade = c["DESC_LOCALIDADE"].toString();
    h.datasaida = c["DATASAIDA"].toDate();
    h.horasaida = c["HORASAIDA"].toDateTime();
    h.observ1 = c["OBSERV1"].toString();
    h.observ2 = c["OBSERV2"].toString();
    h.cndpgt = c["CNDPGT"].toInt();
    h.coddes = c["CODDES"].toInt();
    h.desfix = c["DESFIX"].toDouble();
    h.utilizador = text(c["UTILIZADOR"]);
    // NULL or any other value becomes "N", so callers need only compare with "S". The same holds
    // for importado below.
    h.actfac = text(c["ACTFAC"]) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    h.importado = text(c["IMPORTADO"]) == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    h.dataabertura = c["DATAABERTURA"].toDate();
    h.horaabertura = c["HORAABERTURA"].toDateTime();
    h.ttotqtd = c["TTOTQTD"].toDouble();
    h.stkdocnro = c["STKDOCNRO"].toInt();
    return h;
}

// Writes only what the user edits: the issue date, invoiced and sent flags, user, opening stamp,
// total and stock document in `h` are ignored. The row must already exist, written by open(),
// since this is an UPDATE.
void DeliveryNotes::saveHeader(const NoteHeader &h)
{
    // A missing departure date is accepted and stored as NULL; only a date that is present must be
    // in range.
    if (h.datasaida.isValid() && !dateInRange(h.datasaida))
        throw SalesError(dateRangeMessage());
    refuseControlCharacters({&h.clinom, &h.morada1, &h.morada2, &h.codpostal, &h.sigla, &h.nif, &h.metexpedicao, &h.viatura,
                             &h.descMorada1, &h.descMorada2, &h.descCodpostal, &h.descLocalidade, &h.observ1, &h.observ2});
    // These widths appear again in the cuts of the parameters below, so a column made wider has to
    // be changed in both places.
    refuseTooLong({{&h.clinom, 60}, {&h.morada1, 30}, {&h.morada2, 30}, {&h.codpostal, 8}, {&h.nif, 12}, {&h.metexpedicao, 20},
                   {&h.viatura, 10}, {&h.descMorada1, 30}, {&h.descMorada2, 30}, {&h.descCodpostal, 8}, {&h.descLocalidade, 30},
                   {&h.observ1, 90}, {&h.observ2, 90}});
    P p = docKeyParams(h.key);
    addCustomerParams(p, h);
    p.insert(p.end(), {{QStringLiteral(":METEXP"), h.metexpedicao.left(20)},
                       {QStringLiteral(":VIATURA"), h.viatura.left(10)},
                       {QStringLiteral(":LCARGA"), h.localcarga},
                       {QStringLiteral(":LDESCARGA"), h.localdescarga},
                       {QStringLiteral(":DM1"), h.descMorada1.left(30)},
                       {QStringLiteral(":DM2"), h.descMorada2.left(30)},
                       {QStringLiteral(":DCP"), h.descCodpostal.left(8)},
                       {QStringLiteral(":DLOC"), h.descLocalidade.left(30)},
                       {QStringLiteral(":DSAIDA"), db::dateOrNull(h.datasaida)},
                       {QStringLiteral(":HSAIDA"), momentOrNull(h.horasaida)},
                       {QStringLiteral(":OBS1"), h.observ1.left(90)},
                       {QStringLiteral(":OBS2"), h.observ2.left(90)},
                       {QStringLiteral(":CNDPGT"), h.cndpgt},
                       {QStringLiteral(":CODDES"), h.coddes},
                       {QStringLiteral(":DESFIX"), h.desfix}});
    db::exec(db_,
             QStringLiteral("UPDATE GUIMOVIM SET ") + kCustomerAssignments
                 + QStringLiteral(", METEXPEDICAO = :METEXP, VIATURA = :VIATURA, LOCALCARGA = :LCARGA, LOCALDESCARGA = :LDESCARGA, "
                                  "DESC_MORADA1 = :DM1, DESC_MORADA2 = :DM2, DESC_CODPOSTAL = :DCP, DESC_LOCALIDADE = :DLOC, "
                                  "DATASAIDA = :DSAIDA, HORASAIDA = :HSAIDA, OBSERV1 = :OBS1, OBSERV2 = :OBS2, CNDPGT = :CNDPGT, "
                                  "CODDES = :CODDES, DESFIX = :DESFIX WHERE ")
                 + kDocKeyWhere,
             p);
}

// Works on a copy and stores nothing: the result reaches the row only through saveHeader().
std::optional<NoteHeader> DeliveryNotes::withCustomer(const NoteHeader &h, int clinro) const
{
    const std::optional<HeaderFields> f = customerDefaults(db_, clinro);
    if (!f)
        return std::nullopt;
    NoteHeader n = h;
    copyCustomerBlock(n, *f);
    return n;
}

// The locality is a parameter because the header has no field for the customer's own.
// localdescarga goes back to 0, the value open() writes, so the address stands in the text fields
// alone.
NoteHeader DeliveryNotes::withCustomerAddress(const NoteHeader &h, const QString &locality)
{
    NoteHeader n = h;
    n.localdescarga = 0;
    n.descMorada1 = h.morada1;
    n.descMorada2 = h.morada2;
    n.descCodpostal = h.codpostal;
    n.descLocalidade = locality;
    return n;
}

void DeliveryNotes::close(const NoteKey &key, bool isNew, const NoteHeader *opened)
{
    db::Transaction tx(db_);
    // Read before the updates, so its ttotqtd is the old total; only the customer, discounts and
    // payment condition are used from it below.
    const auto h = header(key);
    if (!h)
        return;
    P p = docKeyParams(key);
    // The sum takes the lines of every TIPOREG, and COALESCE makes it 0 for a note without lines.
    // ACTFAC keeps an "S" and turns anything else, NULL included, into "N", so closing an altered
    // note does not lose its invoiced mark.
    db::exec(db_,
             QStringLiteral("UPDATE GUIMOVIM SET TTOTQTD = (SELECT COALESCE(SUM(QUANTID), 0) FROM GUIMOVDET D WHERE D.TIPDOC = :WTIPDOC "
                            "AND D.SERIE = :WSERIE AND D.DOCNRO = :WDOCNRO), ACTFAC = CASE WHEN ACTFAC = 'S' THEN 'S' ELSE 'N' END WHERE ")
                 + kDocKeyWhere,
             p);
    // Only the first closing stamps the user, date and time. From then on UTILIZADOR is filled in
    // and cancel() refuses the note.
    if (isNew) {
        p.insert(p.end(), {{QStringLiteral(":WDATA"), QDate::currentDate()},
                           {QStringLiteral(":WHORA"), QDateTime::currentDateTime()},
                           {QStringLiteral(":WUTIL"), util_.left(20)}});
        db::exec(db_,
                 QStringLiteral("UPDATE GUIMOVIM SET DATAABERTURA = :WDATA, HORAABERTURA = :WHORA, UTILIZADOR = :WUTIL, ACTFAC = 'N' "
                                "WHERE ")
                     + kDocKeyWhere,
                 p);
    }
    tx.commit();
    log(key, h->clinro, QStringLiteral("Fecho  "), QStringLiteral("Fecho de Documento "));
    // `opened` is the header as it was before the alteration, and `h` is what is stored now, so
    // saveHeader() must run before close() for a change to show. With discount 2 before and 3
    // stored, the row reads "Passou do Descto Nº : 2 Para o Descto Nº : 3"; equal values write no
    // row.
    if (opened) {
        if (opened->coddes != h->coddes)
            log(key, h->clinro, QStringLiteral("Cód.Desconto"),
                QStringLiteral("Passou do Descto Nº : %1 Para o Descto Nº : %2").arg(opened->coddes).arg(h->coddes));
        if (opened->desfix != h->desfix)
            log(key, h->clinro, QStringLiteral("Desconto Fixo"),
                QStringLiteral("Passou do Desc.Fixo : %1 Para o Desc.Fixo : %2").arg(shortNumber(opened->desfix), shortNumber(h->desfix)));
        if (opened->cndpgt != h->cndpgt)
            log(key, h->clinro, QStringLiteral("Cond.Pagamento"),
                QStringLiteral("Passou a Cond.Pagamento : %1 Para a Cond.Pagamento : %2").arg(opened->cndpgt).arg(h->cndpgt));
    }
}

// The customer is logged as 0, as open() writes it: none has been chosen yet.
void DeliveryNotes::logOpened(const NoteKey &key) const
{
    log(key, 0, QStringLiteral("Criação "), QStringLiteral("Abertura/Criação de Documento nº ") + QString::number(key.docnro));
}

void DeliveryNotes::logCancelled(const NoteKey &key, int clinro) const
{
    log(key, clinro, QStringLiteral("Cancelamento  "), QStringLiteral("Cancelamento de Documento  nº ") + QString::number(key.docnro));
}

bool DeliveryNotes::cancel(const NoteKey &key)
{
    db::Transaction tx(db_);
    // Counts article lines only (TIPOREG 'A'); text lines do not stop a cancellation and are
    // deleted with the note.
    const int articles = db::scalar(db_, QStringLiteral("SELECT COUNT(*) FROM GUIMOVDET WHERE ") + kDocKeyWhere
                                             + QStringLiteral(" AND TIPOREG = 'A'"),
                                    docKeyParams(key))
                             .toInt();
    const auto h = header(key);
    // Three cases refuse: an article line, no such note, or a user already stamped by close(),
    // which means the note was closed before. Each leaves before the deletes and the commit.
    if (articles > 0 || !h || !h->utilizador.isEmpty())
        return false;
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key));
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key));
    tx.commit();
    logCancelled(key, h->clinro);
    return true;
}

// Returns 0 both when every movement was found and when the note does not exist, so 0 alone does
// not prove that something was deleted.
int DeliveryNotes::remove(const NoteKey &key)
{
    int missing = 0;
    db::Transaction tx(db_);
    const auto h = header(key);
    if (!h)
        return 0;
    StockEngine stock(db_, QStringLiteral("1"), QStringLiteral("S"), noteValuation());
    // Must run before the lines are deleted, since they hold the keys of their stock movements.
    // Article lines whose STKDOCNRO is NULL or 0 never had a movement and are not counted as
    // missing.
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT STKDOCNRO, STKDETAIL FROM GUIMOVDET WHERE ") + kDocKeyWhere
                                    + QStringLiteral(" AND TIPOREG = 'A' AND COALESCE(STKDOCNRO, 0) <> 0 ORDER BY DETAIL"),
                           docKeyParams(key));
    // The keys are collected first, so the query has been read to its end before the stock engine
    // works on the same connection.
    QList<QPair<int, int>> moves;
    while (q.next())
        moves.append({q.value(0).toInt(), q.value(1).toInt()});
    // A movement that is not found is counted and passed over: with three movements and one gone,
    // the other two are removed, the note is deleted and the result is 1.
    for (const auto &m : moves)
        if (!stock.remove(m.first, m.second, true))
            ++missing;
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVDET WHERE ") + kDocKeyWhere, docKeyParams(key));
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVIM WHERE ") + kDocKeyWhere, docKeyParams(key));
    tx.commit();
    // The header read at the start supplies the customer and quantity, as the row no longer exists
    // here.
    log(key, h->clinro, QStringLiteral("Docum.Eliminado"), QStringLiteral("Documento Eliminado Quantidade = ") + shortNumber(h->ttotqtd));
    return missing;
}

bool DeliveryNotes::queueCopies(const NoteKey &key) const
{
    db::Transaction tx(db_);
    // Deletes by user, not by note, so a user's queue holds the copies of one note at a time.
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVIMIMPR WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util_}});
    const NoteSettings s = readNoteSettings(db_, ano_);
    if (!s.found) {
        // Committed although nothing is queued, so the copies of the previous note do not stay
        // behind for this user.
        tx.commit();
        return false;
    }
    // Names already queued. With "Original", "", "Duplicado", "Original" the queue gets two rows,
    // "Original" and "Duplicado"; the comparison is case-sensitive.
    QStringList done;
    for (const QString &via : key.tipdoc == QLatin1String("2") ? s.gtvia : s.grvia) {
        if (via.isEmpty() || done.contains(via))
            continue;
        done << via;
        P p = docKeyParams(key);
        p.insert(p.end(), {{QStringLiteral(":WUTIL"), util_}, {QStringLiteral(":WVIA"), via}});
        db::exec(db_, QStringLiteral("INSERT INTO GUIMOVIMIMPR (TIPDOC, SERIE, DOCNRO, UTIL, VIA) VALUES (:WTIPDOC, :WSERIE, :WDOCNRO, "
                                     ":WUTIL, :WVIA)"),
                 p);
    }
    tx.commit();
    return true;
}

QStringList DeliveryNotes::queuedCopies(const NoteKey &key) const
{
    // Queue rows come back in the order of the year's copy names.
    const NoteSettings s = readNoteSettings(db_, ano_);
    const QStringList order = key.tipdoc == QLatin1String("2") ? s.gtvia : s.grvia;
    P p = docKeyParams(key);
    p.emplace_back(QStringLiteral(":WUTIL"), util_);
    QSqlQuery q = db::exec(db_, QStringLiteral("SELECT VIA FROM GUIMOVIMIMPR WHERE UTIL = :WUTIL AND ") + kDocKeyWhere, p);
    QStringList vias;
    while (q.next())
        vias << q.value(0).toString().trimmed();
    // The query has no ORDER BY, so the order is made here. Known names rank by their first
    // position, 0 to 7; a name no longer among the parameters ranks 99 and goes last, and the
    // stable sort keeps such names in the order they were read.
    std::stable_sort(vias.begin(), vias.end(), [&](const QString &a, const QString &b) {
        const int ia = order.indexOf(a), ib = order.indexOf(b);
        return (ia < 0 ? 99 : ia) < (ib < 0 ? 99 : ib);
    });
    return vias;
}

void DeliveryNotes::clearQueue() const
{
    db::exec(db_, QStringLiteral("DELETE FROM GUIMOVIMIMPR WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util_}});
}

// Meant to be called twice for an invoiced note: the first call gives InvoicedAsk, and after the
// user's yes the second, with `invoicedConfirmed`, goes on to the sent check. It can therefore
// still end in Sent.
NotePick DeliveryNotes::pickCheck(const NoteKey &key, bool invoicedConfirmed) const
{
    const auto h = header(key);
    if (!h)
        return NotePick::Invalid;
    if (h->actfac == QLatin1String("S")) {
        // Comes before the question, so a confirmation never gets past the year's block.
        if (readNoteSettings(db_, ano_).bloqueioGuias)
            return NotePick::InvoicedBlocked;
        if (!invoicedConfirmed)
            return NotePick::InvoicedAsk;
    }
    // Has no confirmation: a note marked as sent is refused whether invoiced or not.
    if (h->importado == QLatin1String("S"))
        return NotePick::Sent;
    return NotePick::Ok;
}

QString DeliveryNotes::pickMessage(NotePick p)
{
    // With no default branch, compilers can warn when a new NotePick value has no message. Ok
    // gives an empty text.
    switch (p) {
    case NotePick::Invalid: return tr("DOCUMENTO INVÁLIDO");
    case NotePick::InvoicedBlocked: return tr("DOCUMENTO FACTURADO !!! Não Pode Alterar ...");
    case NotePick::InvoicedAsk: return tr("ATENÇÃO !!! ESTA GUIA JÁ FOI FACTURADA !!! Confirma Alteração ?");
    case NotePick::Sent: return tr("DOCUMENTO JÁ FOI ENVIADO PARA O CLIENTE !!! Não Pode Alterar ...");
    case NotePick::Ok: break;
    }
    return {};
}

QList<NoteHeader> DeliveryNotes::list(const QString &tipdoc, int serie) const
{
    const int year = ano_.toInt();
    // The year is that of the issue date, not of the number. The upper bound is excluded: for 2026
    // the dates run from 1 January 2026 to before 1 January 2027, so a time stored on 31 December
    // is still inside.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT SERIE, DOCNRO FROM GUIMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE >= :WSERIE AND DATEMI >= :WFROM "
                                          "AND DATEMI < :WTO ORDER BY TIPDOC, SERIE, DOCNRO"),
                           {{QStringLiteral(":WTIPDOC"), tipdoc},
                            {QStringLiteral(":WSERIE"), serie},
                            {QStringLiteral(":WFROM"), QDate(year, 1, 1)},
                            {QStringLiteral(":WTO"), QDate(year + 1, 1, 1)}});
    // The keys are read first and each header is then fetched with its own query, so a long list
    // costs one query per note. A note deleted in between is left out.
    QList<NoteKey> keys;
    while (q.next())
        keys.append({tipdoc, q.value(0).toInt(), q.value(1).toInt()});
    QList<NoteHeader> out;
    for (const NoteKey &k : keys)
        if (auto h = header(k))
            out.append(*h);
    return out;
}

// A note that no longer exists is still logged, with customer 0 and an empty date.
void DeliveryNotes::recordAlteration(const NoteKey &key, const QString &authorisedBy) const
{
    const auto h = header(key);
    const QString assunto = QStringLiteral("Alteração de Documento nº %1 Data %2")
                                .arg(key.docnro)
                                .arg(h ? h->datemi.toString(QStringLiteral("dd-MM-yyyy")) : QString());
    // Decides both the wording and the forcing of the row. With no authoriser, or the signed-in
    // user as his own, the plain text is logged and the log switch applies.
    const bool other = !authorisedBy.isEmpty() && authorisedBy != util_;
    log(key, h ? h->clinro : 0, QStringLiteral("Altera Doc"),
        other ? assunto + QStringLiteral(" Autorizado por ") + authorisedBy : assunto, other);
}

void DeliveryNotes::log(const NoteKey &key, int clinro, const QString &sigla, const QString &assunto, bool force) const
{
    if (!force && !logAllowed(LogSwitch::None, LogOptions{}))
        return;
    LogEvent e;
    e.programa = programName(key.tipdoc);
    e.tipoDc = key.tipdoc;
    e.docNro = key.docnro;
    e.entidade = clinro;
    e.assuntoSigla = sigla;
    // Whatever passes 105 characters is lost from the end. A forced alteration row for number
    // 202600001 uses 67 before the authoriser's name, which leaves 38 for it.
    e.assunto = assunto.left(105);
    writeLogGeral(e);
}

} // namespace rz::commercial::sales
