#pragma once
// Bank deposit slips: the cheques and other payments of receipts (and released held movements)
// taken to the bank together, posted to the treasury as one deposit movement of the deposit
// type of the treasury parameters.
//
// A slip is (bank, deposit date, slip number). Adding a line and posting or raising the slip's
// deposit movement happen in one transaction (the caller's when one is open), and so do taking a
// receipt's line off, re-totalling, lowering the movement and deleting an emptied slip: a slip's
// movement always carries the slip's total. A posted slip acts on its movement (and the mirrors
// posted with it) only while that movement is still the slip's; a slip whose movement was
// deleted in the register is posted again. Cash boxes (bank 900 and up) take no slip.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "posting.h"

namespace rz::treasury {

// Kind of the receipt behind a slip line (TESDEPOSITOSDET.ORIGEM).
enum class ReceiptKind { Member, Customer, Held };
QString receiptKindCode(ReceiptKind k);   // "S", "C", "M"

struct SlipKey {
    int banco = 0;
    QDate datdep;
    int depnro = 0;
};

struct DepositLine {
    SlipKey slip;
    ReceiptKind kind = ReceiptKind::Member;
    int recibo = 0;             // receipt number (0: none)
    int tipdocliq = 0;          // settlement document type
    QString chequenro;          // cheque number (up to 15)
    QString tipdocliqdesc;      // settlement type's short description
    int clinro = 0;             // payer: member or customer number
    Money8 valor;               // rounded to cents on the slip
    QString operacao;           // operation text (released held movements)
};

class Deposits {
    Q_DECLARE_TR_FUNCTIONS(Deposits)
public:
    // Bank codes from here up are cash boxes: they never take a deposit slip.
    static constexpr int CashBoxes = 900;

    explicit Deposits(const QSqlDatabase &db);

    // Adds the value to the slip (created when missing) and to the receipt's line (created when
    // missing; the same receipt twice accumulates), then posts or raises the slip's deposit
    // movement. result.first is the deposit movement (the receipt's TESDOCNRO); nothing is
    // written when a message comes back without it.
    PostResult add(const DepositLine &line);
    // A receipt is deleted: its line leaves the slip, the slip is re-totalled, the deposit
    // movement lowered to the new total (deleted with the slip when nothing is left).
    QStringList removeReceipt(ReceiptKind kind, int recibo, const SlipKey &slip);
    // Release of a held movement of a deposit type onto a slip: its customer receipt (found by
    // TESDOCNRO) or the movement itself becomes a line, the held movement is deleted and the
    // slip's movement raised.
    PostResult releaseHeld(int docnro, const SlipKey &slip);
    // Posts every slip changed on `workingDate` whose movement does not carry its total
    // (repair; additions post at once).
    QStringList postChanged(const QDate &workingDate);

    // The bank's slips for the lookup: BANCO, DATDEP, DEPNRO, BANCONOME, VALOR.
    static QString slipsOfBankSql();

private:
    QStringList checkPostable(const SlipKey &slip);
    QStringList checkSlipMovement(const SlipKey &slip);
    void addLine(const DepositLine &line);
    void setChainAmount(int docnro, Money4 value);
    QStringList sync(const SlipKey &slip, PostResult *posted);
    QSqlDatabase db_;
    Posting posting_;
};

} // namespace rz::treasury
