#pragma once
// The receipt screen of a current account: a payment taken at the office. The header (date,
// receipt number, party, settlement document, value, bank or deposit slip) across the top, the
// party's open documents in a grid that takes the payments one by one (Insert or "Efectuar
// Pagamento"), the ageing panel and the buttons. The member and the customer receipts are its two
// variants: each brings its party field and lookup, the grid's columns, its ageing panel, the
// rules that reserve and close the receipt and the texts it words its own way.
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "platform/core/money.h"
#include "platform/ui/screen.h"

class QBoxLayout;
class QGridLayout;

namespace rz::accounts {

class ReceiptScreen : public rz::ui::Screen {
    Q_OBJECT
public:

    // The grid's current document takes a payment (Insert on the grid, "Efectuar Pagamento").
    virtual void payCurrent() = 0;
    virtual void cancelLevel() = 0;     // "Cancelar": back one level

    // Tests answer the lookups here: given the lookup's title and the rows it shows (their cells as
    // shown), the chosen row's first cell.
    static inline std::function<std::optional<QString>(const QString &title, const QList<QStringList> &rows)> lookupAnswer;

protected:
    // How the focused field's caption stands out: in bold, or on a lighter ground.
    enum class Captions { Bold, Coloured };
    // The widths that differ between the variants: the number's length, the amount fields'.
    struct Widths {
        int numberLength = 9;
        int amountWidth = 100;
        int amountLength = 14;
    };
    ReceiptScreen(QWidget *parent, const char *formName, Captions captions, Widths widths);

    // Idle: no receipt; Open: its number reserved, payments being entered; Paying: one document's
    // payment being typed.
    enum class Stage { Idle, Open, Paying };

    // The texts each variant words its own way.
    enum class Text { DateMissing, DepositQuestion, AdvanceQuestion, PaymentsAnnulled };
    virtual QString text(Text t) const = 0;

    // The field checks in the variant's order, then the screen's own first receipt.
    virtual void addChecks() = 0;
    virtual void nextReceipt() = 0;
    virtual void startingNew() = 0;          // the focus entered the date: the variant's part
    virtual int nextNumber() const = 0;      // the receipt number proposed for the working year
    virtual void clearPartyFields() = 0;     // the party, its documents and the panel
    virtual Money4 left() const = 0;         // what is left of the value to spread
    virtual void closeReceipt(bool advance) = 0;
    virtual void annul() = 0;                // every payment entered dropped with the receipt
    // The variant's own reactions to the focus entering a field.
    virtual void focusEntered(QObject *) {}
    virtual void enteringGrid() {}
    // Insert on the party field: its lookups.
    virtual QWidget *partyField() const = 0;
    // The header's checks after the party pass while this is true (no receipt to check).
    virtual bool headerChecksOff() const { return false; }
    // The deposit slip typed: its number (0: none).
    virtual void setDeposit(int depnro) = 0;

    void setLanguage() override;
    void enableEvents() override;
    bool eventFilter(QObject *o, QEvent *e) override;

    // Building: a caption before a field (and a label beside it), the captions of the fields both
    // variants place alike, the documents grid, the buttons along the bottom, the tab order.
    void addCaptioned(QGridLayout *g, int row, int col, const QString &caption, QWidget *field, QWidget *extra = nullptr);
    void addSharedCaptions(QGridLayout *g);
    QTableWidget *makeGrid(const char *name, const QStringList &captions);
    void placeButtons(QBoxLayout *top, const QList<QPushButton *> &buttons);
    void chainFields(const QList<QWidget *> &order);

    void setHeaderInputs(bool on);
    void clearFields();
    // The focus entered the date with no receipt started: the party, value and documents clear
    // and the next number is proposed.
    void startNew();
    void showProposedNumber();
    void showRemainder();
    // The grid refilled from `count` documents: `row(i)` gives a document's cells, or nothing when
    // it leaves the grid; columns `rightFrom`..`rightTo` are right-aligned. The current document
    // stays current when it is still shown.
    void fillGrid(int count, const std::function<std::optional<QStringList>(int)> &row, int rightFrom, int rightTo, bool fit);
    // After a payment: close when nothing is left, back to the grid while documents are open,
    // else the value left may become an advance or the whole receipt is dropped.
    void endOfPayment();

    // The receipt's date typed: refused when blank, invalid or out of range; the settlement
    // document's and the deposit's dates take it.
    QString readDate(QDate *date);
    QString checkDepNro();
    void insertLookup(QWidget *field);
    // A look-up over a named read of the rules: the columns shown (field, caption), the read's
    // named parameters; the chosen row's first column as shown.
    std::optional<QString> chooseRow(const QString &title, const QString &sql, const QList<QPair<QString, QString>> &columns,
                                     const QVariantMap &params = {});

    bool banks_ = false;
    bool closeNow_ = false;
    Stage stage_ = Stage::Idle;
    int proposed_ = 0;
    int paying_ = -1;                 // index into the variant's documents of the one being paid
    QList<int> shown_;                // grid row -> index into the variant's documents

    QLineEdit *datRec_, *recNro_, *tipDoc_, *docLiq_, *datDocLiq_, *datVencLiq_, *valLiq_, *banco_, *depNro_, *datDep_, *valDoc_;
    QLabel *tipDocDesc_, *nomeBanco_, *porLiquidar_;
    QTableWidget *grid_ = nullptr;
    QPushButton *terminar_, *cancelar_;
    QPushButton *drop_ = nullptr;     // "Eliminar" / "Anular Recebimento": set by the variant

private:
    Captions captionStyle_;
    QHash<QWidget *, QLabel *> captions_;
};

} // namespace rz::accounts
