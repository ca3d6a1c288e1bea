#pragma once
// SupplierAdvicesScreen "Pagamentos a Fornecedores": a payment to one supplier settling its open documents one
// by one. The number is reserved when accepted; the documents paid are kept in memory and the
// whole advice (lines, documents, ageing, advice row, bank movement) is written when it closes:
// by "Fechar", or at once when the supplier has no open document left.
#include <QList>
#include <functional>
#include <optional>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/advices/advices.h"
#include "shell/rules/form_codes.h"

class QStandardItemModel;
class QVBoxLayout;
class QWidget;

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::accounts {

class SupplierAdvicesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierAdvices;
    enum class Mode { Idle, Header, Paying };
    explicit SupplierAdvicesScreen(QWidget *parent = nullptr);
    ~SupplierAdvicesScreen() override;

    // Tests answer the IRS and observation dialogs here instead of running them modally.
    static inline std::function<void(QDialog &)> dialogAnswer;

    Mode mode() const { return mode_; }

    // The steps the keys and buttons run.
    void startAdvice();             // entering "Data : "
    bool pickDocument(int row);     // "Efectuar Pagamento" on a grid row
    bool applyLine();               // leaving "Val.Desconto"
    bool closeAdvice();             // "Fechar"
    void annulAdvice();             // "Anular"
    void cancel();                  // "Cancelar"

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void closeDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildHeader(QVBoxLayout *v);      // date, number, supplier, settlement document, bank
    void buildDocuments(QVBoxLayout *v);   // the open documents and the ageing panel
    void buildAmounts(QVBoxLayout *v);     // the line's amounts and the advice's totals
    void buildButtons(QVBoxLayout *v);
    void addLookupsAndChecks();
    QString checkDate();
    QString checkNumber();
    QString checkSupplier();
    QString checkType();
    QString checkBank();
    void loadDocuments();
    void showTotals();
    void clearFields();
    void resetForNext();
    bool finishAdvice(bool automatic);
    int currentCondition() const;

    QLineEdit *date_ = nullptr, *number_ = nullptr, *supplier_ = nullptr, *tipdoc_ = nullptr, *docliq_ = nullptr, *datdocliq_ = nullptr,
              *datvencliq_ = nullptr, *bank_ = nullptr, *valdoc_ = nullptr, *valdesc_ = nullptr;
    QLabel *supplierName_ = nullptr, *typeName_ = nullptr, *bankName_ = nullptr, *invalidDiscount_ = nullptr;
    QLabel *totDocs_ = nullptr, *totDesc_ = nullptr, *total_ = nullptr;
    QWidget *amounts_ = nullptr;
    QTableView *grid_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    rz::accounts::PainelIdades *panel_ = nullptr;
    QPushButton *annul_ = nullptr, *close_ = nullptr, *cancel_ = nullptr, *end_ = nullptr, *types_ = nullptr;

    AdviceParameters params_;
    bool refused_ = false;
    Mode mode_ = Mode::Idle;
    int avisopag_ = 0;
    QDate datemi_;
    std::optional<SupplierInfo> supplierInfo_;
    std::optional<SupplierSettlementType> type_;
    QString lastDocNumber_;
    Liquidacao liq_;
    QList<OpenDocument> docs_;   // the supplier's open documents as read, less those this advice paid
    int picked_ = -1;            // the row being paid
    Money4 allowed_;             // the discount proposal of the document being paid
};

} // namespace rz::treasury::accounts
