#pragma once
// "Vendas Mercado Interno": invoices, cash sales and credit notes entered line by line. The document is identified by type, number and date (the number writes the header at
// once and is then locked), the header is filled on three tabs with their checks and lookups,
// the lines are saved one by one (each save with its stock movement and totals), and the
// document is closed ("&Fechar"), deleted ("&E"), abandoned ("&C") or an existing one opened for
// alteration through the picker ("&A").
//
// The screen is the frame: the document's type, number and date, its buttons, the grants, and the
// focus handed from the header (SalesHeaderPages) to the lines (SalesLineEditor); the totals
// (SalesTotalsBar) follow the lines.
#include <functional>
#include <optional>

#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "commercial/sales/rules/entry/sales_log.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QComboBox;
class QVBoxLayout;
class QWidget;

namespace rz::commercial::sales {

class TableButtons;
class SalesHeaderPages;
class SalesLineEditor;
class SalesTotalsBar;

class SalesDocumentsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit SalesDocumentsScreen(QWidget *parent = nullptr);
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::salesDocuments;

    enum class State { Idle, Header, Lines };
    State state() const { return state_; }
    std::optional<DocKey> document() const { return doc_; }

    // Tests: the picker's answer instead of the modal picker (nothing = "Sair").
    static inline std::function<std::optional<DocKey>(const QString &tipdoc, int serie)> pickerAnswer;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    bool canClose() override;

private:
    void build();
    void buildIdentification(QVBoxLayout *top);
    void buildParts(QVBoxLayout *top);
    void connectActions();
    // The type proposes the series' next number, the number writes the document's header (then it
    // is locked), the date is checked against the type's order of dates and opens the header.
    void addDocumentChecks();
    void toIdle();
    void toHeader();
    void toLines();
    void proposeNumber();
    // Accepts the number typed (the header written); empty when taken, else the refusal.
    QString acceptNumber(const QString &tipdoc, qint64 typed);
    static QString numberMovedNotice(const QString &tipdoc, qint64 shown, int taken);
    void openExisting();
    void abandon();
    void closeDocument();
    void deleteDocument();
    void showHeader();
    bool storeHeader();   // false when the header was refused (message shown)
    void refreshTotals();
    // Runs a step's work (false from it: the step stops there): a sales refusal is warned of, after
    // a beep when `beep`, a database failure shown. False when the step did not go through.
    bool attempt(const std::function<bool()> &work, bool beep);
    SalesClosing closing() const;
    LoggedDocument loggedDocument() const;   // the open document as the log rows name it
    QString currentTipdoc() const;

    SalesSettings settings_;
    UserSalesSetup user_;
    rz::commercial::LogOptions logOptions_;
    State state_ = State::Idle;
    std::optional<DocKey> doc_;
    std::optional<DocumentStamp> picked_;   // the document opened for alteration, as the user has it
    bool altered_ = false;
    HeaderValues opened_;
    int openedCustomer_ = 0;
    QDate provisional_;
    int proposed_ = 0;   // the number last proposed in the number field
    bool mayInsert_ = true, mayDelete_ = true;

    QComboBox *type_ = nullptr;
    QLineEdit *number_ = nullptr, *date_ = nullptr;
    QLabel *numberNotice_ = nullptr;
    QPushButton *alterDoc_ = nullptr, *cancelDoc_ = nullptr, *deleteDoc_ = nullptr, *quit_ = nullptr;
    SalesTotalsBar *totals_ = nullptr;
    TableButtons *panel_ = nullptr;
    SalesHeaderPages *pages_ = nullptr;
    SalesLineEditor *editor_ = nullptr;
};

} // namespace rz::commercial::sales
