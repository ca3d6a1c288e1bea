#pragma once
// Joining-fee (CLB_JOIAS) and dues (CLB_QUOTAS) tables: the parameter row 1 with its audited
// fields, the instalment rows, and the checks of the fee screens.
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "history.h"

namespace rz::members {

enum class FeeKind { Joias, Quotas };

// The tables of one kind.
struct FeeTables {
    FeeKind kind;
    QString params;        // CLB_JOIAS / CLB_QUOTAS
    QString instalments;   // CLB_JOIASPRESTACOES / CLB_QUOTASPRESTACOES
    QString history;       // CLB_JOIASALTER / CLB_QUOTASALTER
    QString valueColumn;   // JOIA_VALOR / QUOTA_VALOR
    QString instA, instB;  // PREST_PERC, PREST_DIAS / PREST_EMIS_DIAMES, PREST_VENC_DIAMES
};
const FeeTables &feeTables(FeeKind kind);

// The audited fields of each parameter row, in comparison order.
const QVector<HistoryField> &feeHistoryFields(FeeKind kind);
ChangeHistory feeHistory(FeeKind kind);

// The eight periodicity flags, in screen order.
const QStringList &periodicityColumns();

struct Instalment {
    int nro = 0;
    QVariant a, b;   // percentage and days (joining fee) or emission and due "DDMM" (dues)
};

class FeeTable {
    Q_DECLARE_TR_FUNCTIONS(FeeTable)
public:
    explicit FeeTable(FeeKind kind) : t_(feeTables(kind)) {}
    const FeeTables &tables() const { return t_; }

    // Row 1, created with its starting values when missing (one transaction).
    QVariantMap loadOrCreate(const QSqlDatabase &db) const;

    // Writes row 1 from `values` and records every audited field that differs from the stored
    // row in the history, all in one transaction. Returns the number of history rows written.
    int save(const QSqlDatabase &db, const QVariantMap &values, const QString &user, const QDate &workingDate,
             const QDateTime &now) const;

    // True when saving `values` would change row 1 (compared as save compares them).
    bool differs(const QSqlDatabase &db, const QVariantMap &values) const;

    QVector<Instalment> instalments(const QSqlDatabase &db) const;
    // The instalment rows by number: their read (the screen's grid) and every column of each
    // (the print form).
    QString instalmentsSql() const;
    QVector<QVariantMap> instalmentRows(const QSqlDatabase &db) const;
    // The categories with their joining-fee and dues flags and percentages, and the admission
    // modes with their joining-fee reduction, by code (the fee screens' side grids).
    static QString categoriesSql();
    static QString admissionModesSql();
    int nextInstalmentNumber(const QSqlDatabase &db) const;   // highest + 1, 1 when none
    // Inserts or replaces one instalment (one transaction). replace false: a new instalment,
    // refused (DbError::UniqueViolation) when its number was written meanwhile.
    void writeInstalment(const QSqlDatabase &db, const Instalment &i, bool replace = true) const;
    void deleteInstalment(const QSqlDatabase &db, int nro) const;

    // Sum of the joining-fee instalment percentages, kept to four decimals so that 33.33 + 33.33
    // + 33.34 makes exactly 100.
    double totalPercent(const QSqlDatabase &db) const;
    static bool totalIsComplete(double total);

private:
    FeeTables t_;
};

// Field checks of the fee screens, free of widgets. Each returns true when the value passes.
namespace feecheck {
// Instalment percentage: a number above 0 and at most 100.
bool percentage(const QString &text);
// Days: empty is refused; a whole number of 0 or more.
bool days(const QString &text);
// A day and month "DDMM" that forms a date in some year (29 February included).
bool dayMonth(const QString &text);
// The date of a "DDMM" in a year; invalid when it forms no date that year.
QDate dateOf(const QString &ddmm, int year);
} // namespace feecheck

} // namespace rz::members
