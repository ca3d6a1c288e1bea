#pragma once
// Debit and credit notices to customers: sales documents of types "4" and "5" whose lines are an
// amount with a designation and a VAT rate (no quantity, discount, warehouse or stock). A notice
// lives in the sales tables (FACMOVIM, FACMOVDET, FACMOVIMIVADET) and, when the working year's
// invoicing parameters ask for it, as an open document of the customer's current account.
//
// Every operation is one transaction: taking a number writes the header and its VAT rows; a
// line's save or delete writes the line and the totals; closing recalculates, rounds, marks and
// posts; deleting removes the account row, logs the deletion and removes the notice. Amounts are
// stored positive; the customer-account document type decides whether the notice raises or
// lowers what the customer owes.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/core/money.h"

namespace rz::commercial::sales {

struct NoticeKey {
    QString tipdoc;   // "4" debit, "5" credit
    int serie = 0;
    int docnro = 0;
    bool operator==(const NoticeKey &o) const { return tipdoc == o.tipdoc && serie == o.serie && docnro == o.docnro; }
};

// The working year's invoicing and customer-account parameters a notice reads.
struct NoticeParameters {
    bool found = false;          // the PARGER row of the year exists
    QString tesouraria;          // "S": notices post to the customer account
    int diascob = 0;             // posting window in days; 0 = notices never post
    QString tipoavislanc;        // print type; must not be empty
    QStringList copies;          // AVVIA1..AVVIA8 as stored
    int prcDecimais = 2;
    QString closing1, closing2;  // FCOBSERVFIM1, FCOBSERVFIM2
    int accountTypeDebit = 0;    // GTSPARGER.DESCAVDEBITO
    int accountTypeCredit = 0;   // GTSPARGER.DESCAVCREDITO
    bool posts() const { return found && tesouraria == QLatin1String("S") && diascob != 0; }
    int accountType(const QString &tipdoc) const { return tipdoc == QLatin1String("5") ? accountTypeCredit : accountTypeDebit; }
};

// The customer block of a notice's header.
struct NoticeCustomer {
    int clinro = 0;
    QString clinom, morada1, morada2, codpostal, sigla, nif;
    QString iseiva = QStringLiteral("N");
    int cndpgt = 0;
    QString tipoFactura = QStringLiteral("N");
    QString codprc, metexpedicao;
};

struct NoticeHeader {
    NoticeKey key;
    QDate datemi;
    NoticeCustomer customer;
    // Sums in cents; the VAT unrounded until the notice is closed, then its rows' in cents.
    Money4 valmerc, valdesc, valincid, valisento, valtot;
    Money8 valiva;
    QString actcob, canc, tipfac, ano;
};

struct NoticeLine {
    int detail = 0;
    QString tiporeg = QStringLiteral("A");   // "A" a value line, "O" a text line
    QString artigo, designacao, unvend;
    Money8 valor;         // PRECOVENDA
    int codiva = 0;
    double prciva = 0;
};

// What an article gives a new line for a customer (price column, VAT-exempt flag).
struct NoticeArticle {
    QString designacao, unvend;
    Money8 valor;
    int codiva = 0;
    double prciva = 0;
};

// The result of taking a number.
struct NoticeOpenResult {
    enum class Status { Opened, Taken, Invalid } status = Status::Opened;
    NoticeKey key;        // the notice written (Opened)
    int seq = 0;
    QString message;      // why the number was refused (empty: a silent new proposal)
    int proposal = 0;     // the new proposal after a refusal
};

struct NoticeCloseResult {
    enum class Status { Closed, ZeroTotal, NoParameters, NotFound } status = Status::Closed;
    bool posted = false;      // the notice is in the customer account (now or before)
    QString message;          // a posting problem, or why it was not posted (the notice is closed all the same)
    bool ok() const { return status == Status::Closed; }
};

class Notices {
    Q_DECLARE_TR_FUNCTIONS(Notices)
public:
    Notices(const QSqlDatabase &club, const QDate &workingDate, const QString &util);

    // Parameters of the numbering year (AnoTrabalho).
    NoticeParameters parameters() const;
    // The user's series of sales documents (UTILIZADORES.SERIEFAC, general database); nothing when
    // the user has no row; 0 when the user has no series.
    static std::optional<int> userSeries(const QSqlDatabase &general, const QString &util);

    static QString typeText(const QString &tipdoc);   // "N/DEBITO", "N/CREDITO"
    int propose(const QString &tipdoc, int serie) const;
    // Takes the number typed (proposal: what the screen proposed). The proposal is taken as the
    // series' next number when the notice is written: one another workstation took or gave back
    // meanwhile moves it silently, so no number given back is skipped. Any other free number of the
    // year's range is taken as typed; one that exists is refused with its message. A type other
    // than "4" and "5" or a series no user has is refused (Invalid), nothing written. The header
    // and its VAT rows are written at once, dated `issue` (the working date when `issue` lies
    // outside the numbering year) until the issue date is taken.
    NoticeOpenResult open(const QString &tipdoc, int serie, int typed, int proposal, const QDate &issue);

    std::optional<NoticeHeader> header(const NoticeKey &key) const;
    QList<NoticeLine> lines(const NoticeKey &key) const;
    // The issue date's checks: a valid date, within the dates the system takes, in the numbering
    // year (the number carries the year, and the year's lists and exports go by the date).
    // Empty when it may be taken.
    QString issueDateRefusal(const QDate &issue) const;
    // A date the checks refuse throws SalesError with their message (nothing written).
    void setIssueDate(const NoticeKey &key, const QDate &issue);
    // Text with a control character or longer than its column (refuseTooLong), or a customer
    // number (other than 0) not in the customer file, is refused (SalesError), nothing written.
    void setCustomer(const NoticeKey &key, const NoticeCustomer &c);
    // The customer file's block for a new notice; nothing when the customer does not exist.
    std::optional<NoticeCustomer> customer(int codigo) const;
    // The line an article proposes; nothing when the article does not exist.
    std::optional<NoticeArticle> article(const QString &codigo, const QString &codprc, bool exempt) const;
    // VAT rate of a code; nothing when the code does not exist.
    std::optional<double> vatRate(int codiva) const;
    // A typed value at the values' decimals (the invoicing parameter's).
    Money8 roundPrice(Money8 v) const;

    // Saves a line (a new DETAIL) and the notice's totals; returns the line's DETAIL.
    int addLine(const NoticeKey &key, const NoticeLine &line);
    // The checks of addLine, refused with the notice screen's message (SalesError): text without
    // control characters and no longer than its column (article 16, designation 60, unit 3:
    // refuseTooLong), a value from 0 to kMaxValor, a VAT code that exists and a rate 0-100.
    void checkLine(const NoticeLine &line) const;
    void deleteLine(const NoticeKey &key, int detail);

    // "&Fechar": recalculation from the lines, rounding, state and the customer-account posting.
    // A notice taken for alteration records the supervisor who authorised it (UTILALTER) and when.
    // A customer (other than 0) no longer in the customer file is refused (SalesError with
    // unknownCustomerMessage), checked inside the close's transaction: nothing written. So is a
    // first posting under a key the customer's account already holds a row under, and a posting
    // again whose row is another document's (refuseHeldAccountKey, accountRowHolder).
    NoticeCloseResult close(const NoticeKey &key, const QString &authorisedBy = QString());
    // "&C": removes a notice without lines (header and VAT rows); one with lines stays. True when removed.
    bool abandon(const NoticeKey &key);
    // "&E": removes the account row while the posting window allows, logs the deletion and removes
    // the notice. A message when refused (nothing written). A notice never closed loses its lines
    // and keeps its number as a sales document does (releaseNumber: annulled unless the last).
    QString remove(const NoticeKey &key);
    // The picker's checks before a notice is taken for alteration; empty when it may be.
    QString alterationRefusal(const NoticeKey &key) const;

    // The notices of a type and series of the numbering year, not cancelled.
    QList<NoticeHeader> list(const QString &tipdoc, int serie) const;

    static QString zeroTotalMessage();
    static QString postingProblemMessage();
    // Why a closed notice is not in the customer's account (parameters that do not post).
    static QString notPostedMessage(const NoticeParameters &p);
    static QString typeMissingMessage();
    static QString tooOldMessage();
    static QString paymentsMessage();
    static QString noSeriesMessage();

private:
    void recalculate(const NoticeKey &key, bool rebuildVatRows, bool finalRounding);
    void createVatRows(const NoticeKey &key);
    QString post(const NoticeHeader &h, const NoticeParameters &p, bool first, bool *posted);
    int daysSinceIssue(const QDate &issue) const;

    QSqlDatabase db_;
    QDate working_;
    QString util_;
    int year_ = 0;
};

} // namespace rz::commercial::sales
