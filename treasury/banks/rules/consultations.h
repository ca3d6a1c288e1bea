#pragma once
// The treasury's consultations and their writes: reconciliation of movements against the bank's
// statement, the bank position over every bank, the account statement with its held movements,
// the held-movement list with its weekly forecast, and the movement and deposit-slip lists the
// bank screens show (their reads and the rows of their print forms).
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::treasury {

// ---- Reconciliation ------------------------------------------------------------------------

enum class ReconFilter { Reconciled = 1, Unreconciled = 2, Both = 3 };

class Reconciliation {
    Q_DECLARE_TR_FUNCTIONS(Reconciliation)
public:
    // The movement list: effective movements of one account in a period, by filter and order
    // (0 date, 1 party, 2 type, 3 payment, 4 receipt), every column of TESMOVIM.
    static QString listSql(ReconFilter filter, int order);
    // Marks (with the value date) or unmarks movement `docnro` and moves the bank's reconciled
    // balance by its amount, in one transaction, by relative updates. Returns the message
    // (empty when done).
    static QString reconcile(const QSqlDatabase &db, int docnro, const QDate &valueDate);
    static QString undo(const QSqlDatabase &db, int docnro);
};

// ---- Bank position -------------------------------------------------------------------------

struct ClassTotal {
    QString classif, descricao;
    Money4 saldo, plafond;
};

struct BankPositionTotals {
    Money4 saldo, plafond, recon;
    QList<ClassTotal> classes;
};

class BankPosition {
    Q_DECLARE_TR_FUNCTIONS(BankPosition)
public:
    // Recomputes every account of the banks below 900 from its movements, stores each bank's
    // book balance (SALDO_DISPONIVEL) and the user's class totals (TESWORKSALDOS), one
    // transaction. Returns the grand totals and the class totals.
    static BankPositionTotals compute(const QSqlDatabase &db, const QString &util);
    // The user's class totals (bound :WUTIL), by class; read only.
    static Dataset *classTotalsDataset(QObject *parent);
    // The printed position: one row per account of the banks below 900 that has a description
    // (banks without accounts do not appear), by bank and class.
    static QVector<QVariantMap> printRows(const QSqlDatabase &db);
};

// ---- Account statement ---------------------------------------------------------------------

struct HeldSummary {
    int count = 0;
    Money4 cativo;     // "Saldo Cativo"
    Money4 final;      // "Saldo Final"
};

class Statement {
    Q_DECLARE_TR_FUNCTIONS(Statement)
public:
    // Rebuilds the running balances of the account (only rows that differ are written).
    static void rebuild(const QSqlDatabase &db, int banco, const QString &classif);
    // The statement: effective movements of the period whose sigla matches :WTIPO, the search the
    // user typed (typePattern; "%" any text, "_" any one character, empty: every movement).
    static QString listSql();
    static QString typePattern(const QString &typed);
    // Held movements of the account due up to `limit`, ordered by due date.
    static QString heldSql();
    // Writes NRDIAS of those held movements (days from the working date, both ways) and sums
    // them onto the account's current balance.
    static HeldSummary held(const QSqlDatabase &db, int banco, const QString &classif, const QDate &limit,
                            const QDate &workingDate);
    // The held-movement limit: working date + NDIAS when NDIAS > 0.
    static QDate heldLimit(const QSqlDatabase &db, const QDate &workingDate);
    // The printed statement: every effective movement of the account in the period, whatever
    // its type, by date and number.
    static QVector<QVariantMap> printRows(const QSqlDatabase &db, int banco, const QString &classif, const QDate &from,
                                          const QDate &to);
};

// ---- Held movements and forecast -----------------------------------------------------------

struct HeldFilter {
    int bancoDe = 0, bancoAte = 999999;
    QString kind = QStringLiteral("0");   // "0" all, "1".."4" banks, customers, suppliers, entities
    int entDe = 0, entAte = 99999999;
    QDate vencDe, vencAte;
    QString tipoDe = QStringLiteral("0"), tipoAte = QStringLiteral("ZZZ");   // letter codes too
    QString direction;                    // "" both, "R", "P"
};

struct HeldTotals {
    int count = 0;
    Money4 pagamentos, recebimentos;
};

class HeldMovements {
    Q_DECLARE_TR_FUNCTIONS(HeldMovements)
public:
    static QString partyKindCode(const QString &kind);   // "1" -> "B", ... ; "" for "0"
    // The list: held movements chosen by the filter, by bank, due date and number.
    static QString listSql(const HeldFilter &f);
    static db::Params listParams(const HeldFilter &f);
    // Writes NRDIAS of the listed movements and rebuilds the user's forecast rows (TESWORKGRAF),
    // one transaction. Returns the totals.
    static HeldTotals forecast(const QSqlDatabase &db, const HeldFilter &f, const QString &util, const QDate &workingDate);
    static QString monthLabel(int year, int month);   // "Jan/24"
    // The rows of the list, for its print form.
    static QVector<QVariantMap> rows(const QSqlDatabase &db, const HeldFilter &f);
    // The user's forecast rows (bound :WUTIL), by year and month; read only.
    static Dataset *forecastDataset(QObject *parent);
    // Forgets the user's forecast rows (the screen starts with none).
    static void clearForecast(const QSqlDatabase &db, const QString &util);
};

// ---- Movements and deposit slips as the screens list them --------------------------------------
class MovementLists {
public:
    // Every movement, by class, date and number (the register's list), and how many there are.
    static Dataset *registerDataset(QObject *parent);
    static int count(const QSqlDatabase &db);
    // The movements of a held series, by instalment and number.
    static Dataset *seriesDataset(QObject *parent, int series);
    // Every deposit slip, by bank, date and number; the lines of the current slip follow it
    // (bound :BANCO, :DATDEP, :DEPNRO, set as its master's).
    static Dataset *slipsDataset(QObject *parent);
    static Dataset *slipLinesDataset(QObject *parent);
    // One slip and its lines (by receipt and line).
    static Dataset *slipDataset(QObject *parent, int banco, const QDate &datdep, int depnro);
    static Dataset *slipLinesDataset(QObject *parent, int banco, const QDate &datdep, int depnro);
    // The printed slip: one row per line with the slip's bank, date, number and total (VALORDEP).
    static QVector<QVariantMap> slipPrintRows(const QSqlDatabase &db, int banco, const QDate &datdep, int depnro);
};

} // namespace rz::treasury
