#pragma once
// The yearly parameter rows of the current accounts: GTSPARGER (customers) and GTSFRNPARGER
// (suppliers), one row per working year (ANO, four characters). Other screens read the row of
// the working year with customerParameters / supplierParameters and refuse to open when it is
// missing; the parameter screens create it; the new-year opening copies both rows to the next year.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace rz::treasury::accounts {

enum class ParamSide { Customers, Suppliers };

// A document-type code of 0 or none means "not configured": test it before use.
struct CustomerParameters {
    QString ano;
    QString integraFacturacao;
    int descFactura = 0, descNCredito = 0, descAvDebito = 0, descAvCredito = 0, descNotLan = 0, descAdiant = 0;
    QStringList viaRecibo;      // 8 copy names of a receipt, empty = no such copy
    QStringList viaRecCobran;   // 8 copy names of a receipt for collection
    QString tipoRecibo;
    QDate datUltAct;
    int diasAct = 0;
};

struct SupplierParameters {
    QString ano;
    int descAdiant = 0;
    QStringList viaAvisoPag;    // 8 copy names of a payment advice, empty = no such copy
    QString descObtidos, tipoAviso;
    int descNotLan = 0;
    QDate datUltAct;
    int diasAct = 0;
    int descPrevisao = 0, descFactura = 0;
    double leftMarg = 0, topMarg = 0;
    int descAvDebito = 0, descAvCredito = 0;
    int linhasAvisoPag = 0;     // documents one payment advice may settle; 0 = no limit
};

class CurrentAccountParameters {
    Q_DECLARE_TR_FUNCTIONS(CurrentAccountParameters)
public:
    static QString table(ParamSide side);
    // The row of a year, or nothing when the year has none.
    static std::optional<CustomerParameters> customer(const QSqlDatabase &db, const QString &ano);
    static std::optional<SupplierParameters> supplier(const QSqlDatabase &db, const QString &ano);
    static bool exists(const QSqlDatabase &db, ParamSide side, const QString &ano);
    // What a screen that cannot work without the working year's row says before it closes.
    static QString missingMessage();
    // The year after `ano`, as four characters ("2024" -> "2025"); empty when `ano` is not a year.
    static QString nextYear(const QString &ano);
    // The screen's read of one year's row, every column (the year bound as :WANO).
    static QString rowSql(ParamSide side);
    // The current-account document types the parameters name: CCDOCPARAM (customers),
    // FCDOCPARAM (suppliers). A type's designation, nothing when the type does not exist
    // (throws db::DbError); the lookup of the types (CODIGO, CNTDESCRI) in code order.
    static QString documentTypeTable(ParamSide side);
    static std::optional<QString> documentTypeName(const QSqlDatabase &db, ParamSide side, int code);
    static QString documentTypesLookupSql(ParamSide side);
};

// The new-year opening: per table, what the user decided after seeing whether the target row exists.
enum class YearCopy { Create, Replace, Skip };

struct NewYearResult {
    bool customerWritten = false;
    bool supplierWritten = false;
    QStringList messages;   // a missing source row, named by table and year
};

class NewYearOpening {
    Q_DECLARE_TR_FUNCTIONS(NewYearOpening)
public:
    // Copies the rows of year `from` to year `to`, customers then suppliers, in one transaction.
    // Create writes the target row (an existing one is a DbError); Replace deletes the target row
    // first; a source row that is missing leaves that table's target row untouched and adds the
    // message naming the year. Throws db::DbError (nothing written) when the database refuses.
    static NewYearResult run(const QSqlDatabase &db, const QString &from, const QString &to, YearCopy customers,
                             YearCopy suppliers);
    static QString missingSourceMessage(ParamSide side, const QString &ano);
    static QString existsQuestion(ParamSide side);
};

} // namespace rz::treasury::accounts
