#pragma once
// The advance screen of both sides: customer advance receipts (CustomerAdvancesScreen) and supplier advance
// payment advices (SupplierAdvancesScreen) share its fields and flow. The date, the number (reserved as soon as
// it is accepted, in the side's series), the party, the settlement document, the value with its
// VAT split, the bank and two observation lines; leaving the second line asks whether to save,
// and the save writes the whole advance at once. "Cancelar" drops the advance in progress and
// gives its number back. A side names its fields, checks its party, type and bank, adds its own
// rows and writes the advance through its rules.
#include <QDate>
#include <QList>
#include <QPair>
#include <QSize>
#include <optional>

#include "commercial/tables/screens/party_search.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/settlement/settlement.h"
#include "treasury/advances/rules/customer_advances.h"

namespace rz::ui {
class DateField;
}

namespace rz::treasury::advances {

// What sets a side's screen apart at construction.
struct AdvanceScreenSide {
    accounts::NumberSeries series = accounts::NumberSeries::Receipts;
    const char *dateName = "";        // object names of the date, number, party and name
    const char *numberName = "";
    const char *partyName = "";
    const char *partyLabelName = "";
    QString numberCaption, partyCaption;
    commercial::PartyKind partyKind = commercial::PartyKind::Customer;
    QString settlementTypes;          // SELECT CODIGO, CNTDESCRI of the side's settlement types
    QWidget *typeButton = nullptr;    // beside the settlement type, when the side has one
    QList<QPair<QString, QLineEdit *>> bankRows;   // rows after the bank
    QList<QPair<QLineEdit *, QString>> searches;   // the side's own look-ups (sideLookup) and their captions
    QSize size;
};

class AdvanceScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    bool open() const { return number() != 0; }
    void cancel();   // "Cancelar"

protected:
    explicit AdvanceScreen(QWidget *parent);
    // Builds the form; the side's constructor calls it once with its own widgets made.
    void build(const AdvanceScreenSide &side);

    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

    // The advance being entered, as the side keeps it.
    virtual int number() const = 0;
    virtual void setNumber(int n) = 0;
    virtual void setDate(const QDate &d) = 0;
    virtual QDate date() const = 0;
    virtual Money8 value() const = 0;
    virtual void setValue(Money4 v) = 0;
    virtual int &vatCode() = 0;
    virtual double &vatRate() = 0;
    // Starts a new advance (the side's fields cleared to their defaults).
    virtual void resetAdvance() = 0;

    // The side's year parameters, or the message that keeps the screen from opening.
    virtual std::optional<AdvanceParameters> readParameters(QString *refusal) const = 0;
    // Field checks of the side, run only while an advance is being entered (see entering()); each
    // returns the message that refuses the value.
    virtual void checkingDate() {}
    virtual QString blankDateMessage() const = 0;
    virtual QString numberRefusal(accounts::NumberRefusal kind, const QString &typed) const = 0;   // Empty, NotANumber, Exists
    virtual QString checkParty() = 0;
    virtual QString checkType() = 0;
    virtual QString checkBank() = 0;
    // The side's own field checks and lookups.
    virtual void addSideChecks() {}
    virtual bool sideLookup(QWidget *) { return false; }
    // The side's rows after a new advance is started.
    virtual void clearSide() {}
    // Whether the advance may be written; the side says why not and where to go.
    virtual bool readyToSave() { return true; }
    // Writes the advance; returns the rules' refusal, empty when saved. Throws db::DbError.
    virtual QString writeAdvance() = 0;
    // After a save, before the next advance.
    virtual void saved() {}

    // An advance is open and not being cancelled: its fields are checked.
    bool entering() const { return !cancelling_ && open(); }

    AdvanceParameters params_;
    bool cancelling_ = false;

    ui::DateField *date_, *datDocLiq_, *datVencLiq_;
    QLineEdit *number_, *party_, *tipDoc_, *docLiq_, *valLiq_, *codIva_, *banco_, *obs1_, *obs2_;
    QLabel *nome_, *tipDocDesc_, *iva_, *nomeBanco_, *count1_, *count2_;
    QPushButton *cancelar_, *terminar_;

private:
    void next();          // cleared for the next advance
    void release();       // gives an unsaved number back
    void save();
    void lookup(QWidget *field);
    void showVat();
    void proposeNumber();
    QList<QLineEdit *> advanceFields() const;   // the fields of an advance after its number

    QString checkDate();
    QString checkNumber();
    QString checkDocumentDate();
    QString checkDueDate();
    QString checkValue();
    QString checkVat();
    QString checkObservation(QLineEdit *e);

    AdvanceScreenSide side_;
    bool closeNow_ = false;
    int proposed_ = 0;
    QDate documentDate_;   // the document date last taken: a new one is proposed as the due date
};

} // namespace rz::treasury::advances
