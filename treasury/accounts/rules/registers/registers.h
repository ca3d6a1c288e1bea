#pragma once
// The current-account registers: customer and supplier documents entered, changed and deleted by
// hand while they have never been settled. The due date follows the payment condition unless the
// document type says otherwise; customer discount types propose the condition's discount while
// the document is not overdue. Every write is one transaction that keeps the entity's ageing row
// current by relative increments of what the document itself adds (an insert adds to its bucket; a
// change or a delete moves the document's own amount) and touches no other document. A change or a delete matches the document as it was read and
// still unsettled: a settlement made meanwhile on another workstation is never overwritten. A
// document made by another operation (a sales document, a notice, an advance) keeps the money its
// origin gave it.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

#include "platform/core/money.h"
#include "treasury/accounts/rules/ageing/ageing.h"
#include "treasury/accounts/rules/settlement/documents.h"

namespace rz::treasury::accounts {

struct RegisterDocType {
    int codigo = 0;
    QString descri, sigla, debcre, datavenc, desconto;
    // The due date follows the payment condition (DATAVENC other than "N").
    bool dueFromCondition() const { return datavenc != QLatin1String("N"); }
    bool takesDiscount() const { return desconto != QLatin1String("N"); }
};

struct PaymentCondition {
    int codigo = 0;
    double nrdias = 0;
    QString tipdoc, descri;
    double prcdesc = 0;
};

struct RegisterParty {
    int codigo = 0;
    QString nome, sigla;
    int cndpgt = 0;
};

// A document as the register writes it.
struct RegisterDocument {
    Side side = Side::Customer;
    int entity = 0;
    int tipdoc = 0;
    int serie = 1;
    int docnro = 0;
    QDate datemi, datvenc;
    int cndpgt = 0;
    QString predat = QStringLiteral("N");
    Money8 valmer, valdesc, valdoc;   // as typed, stored as they are
    QString debcre, cntsigla;
    DocumentKey key() const { return {side, entity, tipdoc, docnro, serie, datemi}; }
};

// A document as read for the grid: what a change or a delete must still find.
struct StoredDocument {
    RegisterDocument doc;
    Money8 valapagar;
};

struct AgeingAmounts {
    std::array<Money4, 7> buckets{};
    Money4 predat;
};

struct RegisterResult {
    enum class Status { Done, Duplicate, Settled, Invalid } status = Status::Done;
    QString message;          // why it was refused (nothing written)
    bool ok() const { return status == Status::Done; }
};

class CurrentAccountRegister {
    Q_DECLARE_TR_FUNCTIONS(CurrentAccountRegister)
public:
    CurrentAccountRegister(const QSqlDatabase &db, Side side, const QDate &workingDate);

    Side side() const { return side_; }
    std::optional<RegisterParty> party(int codigo) const;
    std::optional<RegisterDocType> documentType(int codigo) const;
    std::optional<PaymentCondition> condition(int codigo) const;
    // The look-ups of the entry: the side's document types (CODIGO, CNTDESCRI) and the payment
    // conditions (CODIGO, TIPDOC, NRDIAS, DESCRI, PRCDESC), by code.
    QString documentTypesLookupSql() const;
    static QString conditionsLookupSql();
    // Whether the working year's commercial parameters exist, and their ALTER_DATVENC is not "N".
    bool commercialParametersExist() const;
    bool mayAlterDueDate() const;

    // "30 Pronto pagamento 3%" (suppliers: "3 %").
    QString conditionText(const PaymentCondition &c) const;
    // The issue date plus the condition's days when the type follows the condition, else the issue date.
    static QDate dueDate(const QDate &issue, const RegisterDocType &type, const std::optional<PaymentCondition> &cond);
    // Days overdue on the working date, 0 when not yet due.
    int daysOverdue(const QDate &due) const;
    // The customer discount proposed: the condition's percentage of the merchandise, rounded to
    // two decimals, on a discount type, for a document not overdue; 0 otherwise.
    static Money4 automaticDiscount(const RegisterDocType &type, double prcdesc, Money8 merchandise, int daysOverdue);
    // Whether the post-dated flag may be typed: a cheque condition and a document on the side
    // that is paid by cheque (customers: not a credit; suppliers: not a debit).
    bool postDatedAllowed(const PaymentCondition &c, const QString &debcre) const;

    // Customers: the type and number already used (any series). Suppliers: type, number and issue date.
    bool isDuplicate(int entity, int tipdoc, int docnro, const QDate &datemi) const;
    // Never-settled documents of the entity by issue date (suppliers: forecasts aside).
    QList<StoredDocument> openDocuments(int entity) const;
    std::optional<AgeingAmounts> ageingRow(int entity) const;

    // The checks made when the total is typed; empty when the document may be saved.
    QString validate(const RegisterDocument &doc) const;

    RegisterResult insert(const RegisterDocument &doc);
    // The original as read for the grid; the change keeps its key. A document another operation
    // made (originOf) keeps the value, sign and issue date its origin gave it: only its due date,
    // condition and post-dated flag change here (Invalid, with the origin named, otherwise).
    RegisterResult alter(const StoredDocument &original, const RegisterDocument &changed);
    // A document another operation made is never deleted here (Invalid, with the origin named):
    // its deletion or annulment goes through that operation.
    RegisterResult remove(const StoredDocument &doc);

    // The operation that made the document, as the messages name it ("pela Factura nº 20260005
    // (Série 1)", "pelo Adiantamento nº 20260003"): a sales document or notice posted to the customer's
    // account, an advance receipt or advance advice, or the money an ordinary receipt left over.
    // Empty for a document entered by hand.
    QString originOf(const DocumentKey &key) const;
    static QString originDeleteMessage(const QString &origin);
    static QString originAlterMessage(const QString &origin);

    static QString duplicateMessage(Side side);
    static QString settledMessage();
    static QString deleteRefusedMessage();
    static QString commercialMissingMessage();

private:
    QSqlDatabase db_;
    Side side_;
    QDate working_;
};

} // namespace rz::treasury::accounts
