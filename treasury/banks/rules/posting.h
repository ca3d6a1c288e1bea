#pragma once
// Treasury movement posting: the movements of TESMOVIM with the running balance of each bank
// account (bank + account class), the account's current balance and plafond, the mirror
// movements of a movement type, held versus effective movements, and the undoing of all of this
// when a movement is altered, deleted, reversed or released.
//
// Every operation is one transaction: it opens its own, or runs inside the caller's when one is
// already open on the connection (a receipt being closed posts inside the receipt's transaction).
// Operations first take the treasury lock (row 1 of TESPARGER), so postings of two workstations
// run one after the other and each sees the movements the other has committed. Movement numbers
// come from the counter TESCONTADOR, raised by a relative update inside the posting's
// transaction: a number once given is never given again, even when its movement is deleted, so
// a number a document or a slip keeps never comes to name another movement. The movements a
// posting writes (the movement and its mirrors) share CADEIA, the first one's number, and are
// reversed together. Balances are rebuilt by set-based statements (a running sum over the
// account's effective movements from the changed one on).
//
// Amounts above rz::kMaxValor and dates outside rz::dateInRange are refused with their messages.
//
// Messages the user must read come back in PostResult::messages (already in the session
// language); database failures throw rz::db::DbError.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::treasury {

// A movement's signed amount in SQL over TESMOVIM: VALDEB below 0 when DEBCRE is 'P', else VALCRE.
inline const QString kSignedAmountSql = QStringLiteral("CASE WHEN DEBCRE = 'P' THEN -COALESCE(VALDEB, 0) ELSE COALESCE(VALCRE, 0) END");
// The banks' amounts (balances, movements, deposit slips) are stored at two decimals: a sum or an
// increment is rounded to them in the statement that writes it.
constexpr int kAmountScale = 2;

struct MovementType {
    QString codigo, designacao, tipmov, fieldDescri, classif, sigla, descactivarAuto, reflex, afectaPlafond,
        afectaDeposito;
    bool payment() const { return tipmov == QLatin1String("P"); }
    bool plafond() const { return afectaPlafond == QLatin1String("S"); }
};
std::optional<MovementType> readMovementType(const QSqlDatabase &db, const QString &code);

// True when giving type `code` the counter-movement `reflex` makes a chain of mirror types that
// comes back to a type already in it (A -> B -> A). An empty reflex never does.
bool mirrorCycle(const QSqlDatabase &db, const QString &code, const QString &reflex);

struct Account {
    int banco = 0;
    QString classif;
    QString descricao;
    Money4 saldoInicial, saldoActual, saldoPlafond;
};
std::optional<Account> readAccount(const QSqlDatabase &db, int banco, const QString &classif);
bool bankExists(const QSqlDatabase &db, int banco);

// One movement as entered in the register (or an instalment of a series).
struct MovementInput {
    QString tipomov;            // movement type code
    int banco = 0;
    QDate datdoc;               // movement date ("Data Sistema")
    QString tipoent;            // party kind: B, C, F, E (anything else: no party)
    int entidade = 0;
    QString entnome;
    QString docaux;             // document number, up to 15
    QDate dataux, vencaux;      // document date, due date
    Money8 valor;               // amount as typed (> 0 in cents), goes to VALDEB or VALCRE by the type
    // Series values (instalments); 0 / empty for single movements.
    int cativonro = 0, detCativo = 0, nroCat = 0;
    QString period;
};

// A closed receipt or payment posted automatically.
struct DocumentInput {
    int banco = 0;
    QString tipomov;            // the movement type of the document's settlement type
    QString debcre;             // "R" receipt, "P" payment
    QDate datdoc;               // issue date
    QString tipoent;            // "S" member, "C" customer, "F" supplier
    int entidade = 0;
    QString entnome;            // party name; empty: looked up in the party's table
    QString docaux;             // cheque number
    QDate dataux, vencaux;      // settlement document date and due date
    Money8 valor;               // document total
};

struct PostResult {
    int first = 0;              // number of the first movement written; 0 when nothing was written
    QList<int> numbers;         // every movement written, the first and then its mirrors
    QStringList messages;       // what the user must read
    bool ok() const { return first > 0; }
};

// A closed document's posting as the document remembers it: the number it keeps (TESDOCNRO) and
// what was posted for it. The reversal acts only when the movement of that number is still the
// document's (automatic, of the settlement type's movement type, bank, party, document number
// and amount); another movement under that number is left alone and refused.
struct PostedDocument {
    int docnro = 0;             // the document's TESDOCNRO: the first movement of its posting
    QString debcre = QStringLiteral("R");   // "R" receipt (types of LIQDOCPARAM), "P" payment (FLIQDOCPARAM)
    int tipdocliq = 0;          // the document's settlement document type
    int banco = 0;              // the document's bank
    QString tipoent;            // party kind it was posted with: "S", "C", "F"
    int entidade = 0;           // party code
    QString docaux;             // cheque number
    Money8 valor;               // document total
};

// Name of a party by kind (B bank, C customer, F supplier, E treasury entity, S member), or an
// empty optional when it is not in its table. Kinds outside those have no name.
std::optional<QString> partyName(const QSqlDatabase &db, const QString &kind, int code);

class Posting {
    Q_DECLARE_TR_FUNCTIONS(Posting)
public:
    explicit Posting(const QSqlDatabase &db);

    // Register: a manual movement with its mirror chain (the manual movement's insert).
    PostResult insert(const MovementInput &m);
    // Register: rewrites manual movement `docnro` (keeps its number, DATDOC, held mark, mirrors).
    PostResult alter(int docnro, const MovementInput &m);
    // Register: deletes one movement (balances rebuilt without it, plafond effect removed).
    // Its mirror movements stay. Returns the messages (empty when done).
    QStringList remove(int docnro);

    // Automatic posting of a closed document; result.first is the document's TESDOCNRO.
    PostResult postDocument(const DocumentInput &d);
    // Reversal of a document's whole posting: the movement named by d.docnro and every mirror
    // movement written with it are deleted as if never posted (balances rebuilt, plafond given
    // back). Runs inside the caller's transaction when one is open (a document being deleted);
    // returns the messages that stopped it (nothing is changed then), empty when done.
    QStringList reversePosting(const PostedDocument &d);
    // The movements of the posting movement `docnro` belongs to, first to last (empty when the
    // movement does not exist).
    QList<int> postingOf(int docnro);

    // A held movement becomes effective (balance, plafond); its type must not go to a deposit
    // slip (those are released through Deposits::releaseHeld).
    QStringList release(int docnro);

    // Whole-account rebuild of the running balances and SALDO_ACTUAL (statement, repair).
    void rebuildAccount(int banco, const QString &classif);
    // Every account of a bank: SALDO_ACTUAL = SALDO_INICIAL + its effective movements.
    void recomputeBank(int banco);

    // Building blocks for the other treasury rules, inside a transaction holding the lock.
    static bool lockTreasury(const QSqlDatabase &db);   // false when row 1 of TESPARGER is missing
    // SQL over a BANCOSSALDOS row: its opening balance and its effective movements, at two decimals.
    static QString bookBalanceSql(const QSqlDatabase &db);
    // Takes the next movement number from the counter (never one given before).
    int nextNumber();
    // The number the next movement will take, for showing only: nothing is taken.
    int peekNextNumber();
    // Deletes one movement: balances rebuilt without it, its plafond effect removed. Empty
    // messages when done.
    QStringList removeMovement(int docnro);
    void rebuildFrom(int banco, const QString &classif, const QDate &datdoc, int docnro);
    void plafond(int banco, const QString &classif, Money4 valdeb, Money4 valcre, bool removing);

    QSqlDatabase database() const { return db_; }

private:
    friend class Deposits;
    struct Row {
        int docnro = 0;
        QString klass;
        QDate datdoc;
        QString tipomov, sigla, debcre, tipoent;
        int entidade = 0;
        QString entnome, operacao, docaux;
        QDate dataux, vencaux;
        Money4 valor;
        int banco = 0;
        QString cativAuto, reflex;
        bool held = false;
        bool automatic = false;
        bool deposit = false;   // a slip's deposit movement: CATIV_AUTO "N" on its first link
        int cadeia = 0;
        int cativonro = 0, detCativo = 0, nroCat = 0;
        QString period;
    };
    PostResult writeChain(Row first, const MovementType &type, bool automatic);
    // The checks a movement typed by hand passes, new or altered: its type (read into `type`),
    // amount, document number and dates (`newMovement`: its own date too). The message that
    // refuses it, empty when sound.
    QString checkInput(const MovementInput &m, bool newMovement, std::optional<MovementType> &type) const;
    void insertRow(const Row &r);
    QSqlDatabase db_;
};

// One treasury operation: opens a transaction unless the caller has one open on the
// connection, and takes the treasury lock. commit() commits only a transaction it opened.
class TreasuryScope {
public:
    explicit TreasuryScope(const QSqlDatabase &db);
    ~TreasuryScope();
    bool paramsExist() const { return params_; }
    void commit();
    TreasuryScope(const TreasuryScope &) = delete;
    TreasuryScope &operator=(const TreasuryScope &) = delete;

private:
    std::unique_ptr<db::Transaction> tx_;
    bool params_ = false;
};

// Money as stored: rounded to cents.
Money4 amount(Money8 v);

} // namespace rz::treasury

