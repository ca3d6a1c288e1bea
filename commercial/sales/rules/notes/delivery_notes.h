#pragma once
// Delivery notes ("1" GUIA DE REMESSA) and transport notes ("2" GUIA DE TRANSPORTE): header,
// numbering, closing with its print copies, cancelling and deletion (GUIMOVIM, GUIMOVIMIMPR).
// Lines and their stock movements are in note_lines.h.
//
// A number is taken when the note is opened: the header is written at once, in a transaction
// that reads the highest number of the year's range of the type and series after the year's
// turn was taken (yearly_numbers.h), so two workstations never take the same number and a
// number once written is never proposed again. Every other operation is one transaction as well; a cancelled new note goes
// with its text lines (an article line, once saved, can no longer be cancelled, only closed).
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace rz::commercial::sales {

struct NoteKey {
    QString tipdoc;   // "1" delivery note, "2" transport note
    int serie = 0;
    int docnro = 0;
    bool operator==(const NoteKey &o) const { return tipdoc == o.tipdoc && serie == o.serie && docnro == o.docnro; }
};

// The working year's parameters the notes read.
struct NoteSettings {
    bool found = false;              // PARGER row of the year
    bool stockParamsFound = false;   // STKPARGER row of the year
    QString stocks;
    int trscod = 0;                  // TRSCODGUIREM, for both note types
    bool bloqueioGuias = true;       // an invoiced note may not be altered
    QStringList grvia, gtvia;        // copy names as stored
    bool postsStock() const { return stocks == QLatin1String("S") && trscod != 0; }
};
NoteSettings readNoteSettings(const QSqlDatabase &db, const QString &ano);

// What the year's parameters give a printed note of type `tipdoc`: the copy that shows prices, the
// decimals of the prices (2 when not set, at most 6) and the closing remarks of the type (the
// two lines of a transport note for "2", of a delivery note otherwise, joined by a space).
struct NotePrintSettings {
    QString priceCopy;
    int decimals = 2;
    QString closing;
};
NotePrintSettings readNotePrintSettings(const QSqlDatabase &db, const QString &ano, const QString &tipdoc);
// The customer wants prices on every copy of his notes (CLIENTES.IMPPRC "S").
bool customerWantsPrices(const QSqlDatabase &db, int clinro);

// The user's note series and default warehouse (UTILIZADORES, general database).
struct NoteUser {
    bool found = false;
    int serie = 0;        // SERIEGRM as stored; 0 or less: the user has no note series
    int armazem = 1;      // ARMZ_GRM, 1 when none
    bool supervisor = false;
    bool hasSeries() const { return serie > 0; }
};
NoteUser readNoteUser(const QSqlDatabase &general, const QString &util);

struct NoteHeader {
    NoteKey key;
    QDate datemi;
    int clinro = 0;
    QString clinom, morada1, morada2, codpostal, sigla, nif, metexpedicao, viatura;
    int localcarga = 0, localdescarga = 0;
    QString descMorada1, descMorada2, descCodpostal, descLocalidade;
    QDate datasaida;
    QDateTime horasaida;
    QString observ1, observ2;
    int cndpgt = 0, coddes = 0;
    double desfix = 0;
    // Kept by the system:
    QString utilizador, actfac = QStringLiteral("N"), importado = QStringLiteral("N");
    QDate dataabertura;
    QDateTime horaabertura;
    double ttotqtd = 0;
    int stkdocnro = 0;
};

// Why a note may not be taken for alteration, in the order they are checked.
enum class NotePick { Ok, Invalid, InvoicedBlocked, InvoicedAsk, Sent };

class DeliveryNotes {
    Q_DECLARE_TR_FUNCTIONS(DeliveryNotes)
public:
    DeliveryNotes(const QSqlDatabase &club, const QString &ano, const QString &util);

    const NoteSettings &settings() const { return settings_; }

    static QString typeName(const QString &tipdoc);   // "GUIA DE REMESSA", "GUIA DE TRANSPORTE"
    static QString programName(const QString &tipdoc); // "Guias de Remessa", "Guias de Transporte"

    // The next number of the type in the series: the highest of the year's range + 1, else the
    // year's four digits followed by "00001".
    int propose(const QString &tipdoc, int serie) const;
    // Opens a new note issued on `datemi`: takes the next free number and writes the header (with
    // its stock document when stock posting is on) in one transaction. A type other than "1" and
    // "2", or a series no user has, throws SalesError with the screen's message (nothing written).
    NoteKey open(const QString &tipdoc, int serie, const QDate &datemi);
    // The log rows of a note opened, and of a note abandoned (a new one by cancel(), an altered one
    // left as it was stored).
    void logOpened(const NoteKey &key) const;
    void logCancelled(const NoteKey &key, int clinro) const;

    std::optional<NoteHeader> header(const NoteKey &key) const;
    // Writes the fields the user edits (customer, delivery conditions, observations, payment
    // condition and discounts), cut to their columns' widths.
    void saveHeader(const NoteHeader &h);
    // A new note's customer block from the customer file; nothing when the customer does not exist.
    std::optional<NoteHeader> withCustomer(const NoteHeader &h, int clinro) const;
    // "Morada do Cliente": the delivery address becomes the note's customer address (lines,
    // postal code and its locality), for this note only.
    static NoteHeader withCustomerAddress(const NoteHeader &h, const QString &locality);

    // Closes the note: total quantity from the lines, the first closing's user, date and time, the
    // change rows of an altered note. One transaction; the log rows follow.
    void close(const NoteKey &key, bool isNew, const NoteHeader *opened = nullptr);
    // Abandons a new note: removed with its text lines when it has no article line (true); a note
    // with an article line stays (false).
    bool cancel(const NoteKey &key);
    // Deletes the note: every line's stock movement, the lines and the header, in one transaction.
    // Returns the stock movements that were missing (the deletion goes on without them).
    int remove(const NoteKey &key);

    // Print copies: replaces the user's queue rows with one per copy name of the note's type
    // (empty names and repeats left out). False when the year has no parameter row (nothing queued).
    bool queueCopies(const NoteKey &key) const;
    QStringList queuedCopies(const NoteKey &key) const;
    void clearQueue() const;

    // The picker's checks; `invoicedConfirmed` once the user said yes to the invoiced question.
    NotePick pickCheck(const NoteKey &key, bool invoicedConfirmed = false) const;
    static QString pickMessage(NotePick p);
    // Notes of a type of the year with a series from `serie` up, in key order.
    QList<NoteHeader> list(const QString &tipdoc, int serie) const;

    // An alteration authorised by a supervisor other than the signed-in user is recorded in the
    // activity log, whatever the log switch says.
    void recordAlteration(const NoteKey &key, const QString &authorisedBy) const;

    static QString noSeriesMessage();          // "Não tem série de documentos definida ..."
    static QString invalidTypeMessage();       // "TIPO  DE DOCUMENTO INVÁLIDO"
    static QString noStockParamsMessage();     // "Parametrização de Stocks inexistente ..."

    // One row of the activity log of notes (written only while the log switch is on, unless forced).
    void log(const NoteKey &key, int clinro, const QString &sigla, const QString &assunto, bool force = false) const;

private:
    QSqlDatabase db_;
    QString ano_, util_;
    NoteSettings settings_;
};

} // namespace rz::commercial::sales
