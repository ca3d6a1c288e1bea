#pragma once
// Rules of the small commercial tables: VAT codes, payment conditions, shipping methods and the
// three classification tables.
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace rz::commercial {

// ---- VAT ------------------------------------------------------------------------------------
inline constexpr int VatCodeMax = 999;
QStringList vatKinds();                      // ISE RED INT NOR OUT
QStringList vatMarkets();                    // N E O
// A rate of 0 makes the kind "ISE"; otherwise the kind typed stays.
QString vatKindForRate(double rate, const QString &typedKind);
// An exempt code ("ISE") needs its legal clause.
bool vatClauseRequired(const QString &kind);
// The country must be the designation of a country (exact).
bool vatCountryExists(const QString &designation);
// The designation of the country a typed text names: its designation in any case, or its sigla
// or tax-number prefix; empty when no country (or more than one) answers to it.
QString vatCountryDesignation(const QString &typed);
// NULL and the zero date 30/12/1899 both mean no end.
bool vatEndIsOpen(const QDate &end);

// ---- payment conditions -----------------------------------------------------------------------
inline constexpr int PaymentConditionMax = 9999;
QStringList settlementKinds();               // C L T D V M

// A payment condition (CNDPGT): days to the due date, type, description, cash-discount percentage.
struct PaymentCondition {
    double nrdias = 0;
    QString tipdoc, descri;
    double prcdesc = 0;
};
std::optional<PaymentCondition> paymentCondition(const QSqlDatabase &db, int code);
// ---- banks ----------------------------------------------------------------------------------
struct BankInfo {
    QString nome, agencia;   // trimmed
};
std::optional<BankInfo> findBank(int code);
// ---- shipping methods -------------------------------------------------------------------------
QStringList transportModes();                // 1 2 3 4 5 7 8 9
QString transportModeText(const QString &code);   // empty for any other code

// ---- classifications --------------------------------------------------------------------------
// The codes a classification table takes: 1 to what its smallint column holds.
inline constexpr int ClassificationMax = 32767;
enum class ClassTable { Customers, Suppliers, Articles };
QString classTable(ClassTable t);            // CLASCLI, CLASFRN, CLASARTG
QString classProgram(ClassTable t);          // rights program
// The caption of the table: the session's caption ("... ..."), or the table's usual name.
QString classCaption(ClassTable t);
// The designation of a classification code of `classTable` (a table classTable gives), trimmed;
// empty when the table has no such code.
QString classificationDesignation(const QString &classTable, int code);
// ---- any code table ---------------------------------------------------------------------------
// The code table (a fixed name) holds a code other than 0: it has been filled.
bool hasCodes(const QString &table);

} // namespace rz::commercial
