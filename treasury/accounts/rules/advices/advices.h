#pragma once
// Supplier payment advices: the year's parameters the advice screen needs, the supplier
// settlement types, and closing an advice.
//
// An advice is built in memory: its number is reserved (the row written at once, unfinished)
// when the user accepts it, the documents the user pays are lines of a Liquidacao with the
// supplier policy, and nothing else is written until the close. Closing writes the lines, the
// documents and the ageing row, completes the advice row and posts the payment to the bank, all
// in one transaction: a failure anywhere leaves nothing written, the reserved row aside.
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

#include "treasury/accounts/rules/advices/irs.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/banks/rules/bank_tables.h"

namespace rz::treasury::accounts {

// A supplier settlement document type (FLIQDOCPARAM).
using SupplierSettlementType = banktables::SettlementType;
inline std::optional<SupplierSettlementType> readSupplierSettlementType(const QSqlDatabase &db, int codigo)
{
    return banktables::readSettlementType(db, true, codigo);
}

// The working year's rows the advice screen needs: the supplier parameters (line limit, advice
// kind) and the commercial parameters (banks in use).
struct AdviceParameters {
    QString message;     // why the screen cannot open; empty when both rows exist
    int lineLimit = 0;   // LINHAS_AVISOPAG; 0 or less: no limit
    QString tipoaviso;
    bool banks = false;
    bool ok() const { return message.isEmpty(); }
};

// What the header of the advice holds when it closes.
struct AdviceHeader {
    int avisopag = 0;
    QDate datemi;
    int fornecedor = 0;
    SupplierSettlementType tipo;
    QString nrochq;               // cheque or transfer number, up to 10 characters (15 on an advance)
    QDate liqdocdat, datvencliq;
    int banco = 0;
    int cndpgt = 0;               // condition of the document under the grid's cursor; 0 when none is left
    Money8 irs;                   // RETENSAO_IRS as typed (rounded to cents by the close)
    QString observ1, observ2;     // at most 50 characters each (80 on an advance)
};

// An advance advice: money paid to the supplier before any document exists. It pays no document:
// the close books its value as a document of the year's supplier advance type, numbered like the
// advice and free until a conciliation uses it, counts it in the ageing row, and keeps the advice
// row as an advance ("A", not yet conciliated).
struct AdviceAdvance {
    int tipdoc = 0;               // the year's supplier advance type (GTSFRNPARGER.DESCADIANT)
    Money8 value;                 // VAT included (rounded to cents by the close)
};

struct AdviceCloseResult {
    Money4 valtot;                // the net amount paid (total less the IRS)
    int tesdocnro = 0;            // first movement of the posting; 0 when nothing was posted
    QList<int> movements;         // every movement of the posting (the movement and its mirrors)
};

class Advices {
    Q_DECLARE_TR_FUNCTIONS(Advices)
public:
    Advices(const QSqlDatabase &db, const QDate &workingDate);

    static AdviceParameters readParameters(const QSqlDatabase &db, const QString &ano);
    static SettlementPolicy policy(const AdviceParameters &p) { return SettlementPolicy::supplier(p.lineLimit); }

    // The bank side of a closing that will post: bank typed and known, the settlement type's
    // movement type known, the account of the bank and that type's class open, the treasury
    // parameters present. Returns the message, empty when it may post.
    QString checkBankSide(const AdviceHeader &h) const;

    // Whether the close posts to the bank: banks in use and a net amount above 0.
    static bool posts(bool banks, Money4 total, Money8 irs);

    // Closes the advice in one transaction (see above). An advice total below 0 is refused; a
    // total of 0 closes the lines with the advice row and posts nothing. Throws SettlementError
    // (the reserved row gone or closed, a document changed meanwhile, the bank side refused, the
    // IRS out of bounds) or db::DbError; nothing is written then. With `advance` the advice is an
    // advance (see AdviceAdvance) and `liq` holds no line. Joins the caller's transaction.
    AdviceCloseResult close(const AdviceHeader &h, const Liquidacao &liq, bool banks, const std::optional<AdviceAdvance> &advance = std::nullopt);

private:
    AdviceCloseResult closeOnce(const AdviceHeader &h, const Liquidacao &liq, bool banks, const std::optional<AdviceAdvance> &advance);
    // The advance document and its part of the ageing row, inside the close.
    void writeAdvance(const AdviceHeader &h, const AdviceAdvance &a, const QString &nome);

    QSqlDatabase db_;
    QDate working_;
};

// The payment advice screen's reads: suppliers by name (with their telephone) for the supplier's
// search, and whether an advice number is already taken.
QString suppliersByNameLookupSql();   // NOME, TELEFONE, CODIGO
bool adviceNumberTaken(const QSqlDatabase &db, int number);

} // namespace rz::treasury::accounts
