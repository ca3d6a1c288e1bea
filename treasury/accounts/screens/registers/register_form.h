#pragma once
// The current-account register form shared by the customer (CustomerRegisterScreen) and supplier (SupplierRegisterScreen)
// screens: one party at a time, its never-settled documents in a grid, the input fields of a new
// or changed document and the party's ageing panel beside. Nothing is written until the total
// is accepted; the rules (treasury/accounts/rules/registers/registers.h) write each document in one
// transaction with its ageing row.
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/registers/registers.h"
#include "shell/rules/form_codes.h"

class QHBoxLayout;
class QStandardItemModel;
class QVBoxLayout;
class QWidget;

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::accounts {

class RegisterForm : public rz::ui::Screen {
    Q_OBJECT
public:
    enum class Mode { Browse, Insert, Alter };

    // "Inserir", "Alterar", "Eliminar", "Cancelar", "Novo ..." as the buttons do them.
    void beginInsert();
    void beginAlter();
    void deleteCurrent();
    void cancelEntry();
    void newParty();
    // The total accepted: validates and writes the document; false when refused or failed.
    bool save();

    Mode mode() const { return mode_; }
    QTableView *grid() const { return grid_; }
    QPushButton *insertButton() const { return insert_; }
    QPushButton *deleteButton() const { return delete_; }
    rz::accounts::PainelIdades *ageingPanel() const { return panel_; }

protected:
    explicit RegisterForm(Side side, QWidget *parent);
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;
    bool eventFilter(QObject *o, QEvent *e) override;

    // Captions and the tables buttons that differ by side.
    virtual QString partyCaption() const = 0;
    virtual QString newPartyCaption() const = 0;
    virtual QString partyMissingMessage() const = 0;
    virtual QStringList gridCaptions() const = 0;
    virtual QString grantChapter() const = 0;
    virtual void addTableButtons(QWidget *row) = 0;

    void build();
    QHBoxLayout *buildPartyAndGrid(QVBoxLayout *left);
    void buildEntry(QVBoxLayout *left);
    void buildButtons(QVBoxLayout *left);
    void connectButtons();
    void addDocumentChecks();       // the party, the document type and number
    void addDateAndAmountChecks();  // the dates, the condition, the amounts
    void addLookups();              // the document type's and the condition's, the list's pop-up menu
    QPushButton *tableButton(QWidget *row, const QString &caption, const QString &hint, const QString &form, const QString &chapterProgram);
    bool checkParameters();
    void loadParty();
    void showAgeing();
    void clearEntry();
    void previewRow(int row);
    void setEntryEnabled(bool on);
    void recomputeDue();
    void refreshPostDated();
    RegisterDocument entered() const;
    int partyCode() const { return party_ ? party_->codigo : 0; }   // 0 without a party

    Side side_;
    CurrentAccountRegister rules_;
    Mode mode_ = Mode::Browse;
    bool refused_ = false;
    bool mayInsert_ = false, mayAlterRows_ = false, mayDelete_ = false, panelAllowed_ = true;
    std::optional<RegisterParty> party_;
    std::optional<RegisterDocType> docType_;
    std::optional<PaymentCondition> condition_;
    QList<StoredDocument> docs_;
    StoredDocument editing_;

    QLineEdit *entity_ = nullptr, *type_ = nullptr, *number_ = nullptr, *issue_ = nullptr, *due_ = nullptr, *cond_ = nullptr,
              *predat_ = nullptr, *merch_ = nullptr, *disc_ = nullptr, *total_ = nullptr;
    QLabel *entityName_ = nullptr, *typeName_ = nullptr, *condName_ = nullptr;
    QTableView *grid_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    rz::accounts::PainelIdades *panel_ = nullptr;
    QWidget *entry_ = nullptr;
    QPushButton *newEntity_ = nullptr, *insert_ = nullptr, *cancel_ = nullptr, *alter_ = nullptr, *delete_ = nullptr, *close_ = nullptr;
    QList<QPair<QPushButton *, QString>> tableButtons_;   // button, "chapter|program" of its grant
};

// CustomerRegisterScreen "Registo de C/Corrente": customers.
class CustomerRegisterScreen : public RegisterForm {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerRegister;
    explicit CustomerRegisterScreen(QWidget *parent = nullptr);
protected:
    void setLanguage() override;
    QString partyCaption() const override;
    QString newPartyCaption() const override;
    QString partyMissingMessage() const override;
    QStringList gridCaptions() const override;
    QString grantChapter() const override;
    void addTableButtons(QWidget *row) override;
};

// SupplierRegisterScreen "Registo de C/Corrente": suppliers (treasury forecasts are never entered here).
class SupplierRegisterScreen : public RegisterForm {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierRegister;
    explicit SupplierRegisterScreen(QWidget *parent = nullptr);
protected:
    void setLanguage() override;
    QString partyCaption() const override;
    QString newPartyCaption() const override;
    QString partyMissingMessage() const override;
    QStringList gridCaptions() const override;
    QString grantChapter() const override;
    void addTableButtons(QWidget *row) override;
};

} // namespace rz::treasury::accounts
