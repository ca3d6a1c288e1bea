#pragma once
// The joining-fee screen TFACF1009 and the dues screen TFACF1010: the parameter row 1 (fee value,
// penalty, allowed delay, periodicity), the instalments, the reductions of categories and
// admission modes, the change history and the print; the dues screen also generates the yearly
// dues schedule. The screen holds the fee value and the buttons; its pages are classes of their
// own (FeeInstalmentsPage, FeePenaltiesPage, FeeReductionsPage, HistoryPage).
#include <memory>

#include "members/tables/rules/fees_tables.h"
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"

namespace rz::report {
class Report;
}

namespace rz::members {

class FeeInstalmentsPage;
class FeePenaltiesPage;
class FeeReductionsPage;
class HistoryPage;

class FeesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit FeesScreen(FeeKind kind, QWidget *parent = nullptr);
    ~FeesScreen() override;
    FeeKind kind() const { return table_.tables().kind; }

    // Commands (the buttons call these).
    bool save();                  // BotGravar: asks, then writes; false when not written
    void generateSchedule();      // BotSocios (dues)
    void printTable();            // BotPrint
    std::unique_ptr<report::Report> buildReport();   // the table's print form

    FeeInstalmentsPage *instalmentsPage() const { return instalments_; }

    // Gives the focus to a field once the current event is done (the pages' checks move on).
    void focusLater(QWidget *w);

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    void reactivated() override;

private:
    void buildUi();
    void loadRow();
    // Writes the table row as typed, with its history row.
    void saveTable();
    QVariantMap rowValues() const;
    void enterPage(int page);
    bool rowFieldsValid();   // the parameter row's fields hold what their checks accept

    FeeTable table_;
    bool mayChange_ = true;   // the user's grant allows saving (INSERIR)
    bool closeApproved_ = false;

    QLineEdit *editValor_ = nullptr, *editAdmi_ = nullptr;
    QTabWidget *nbMaster_ = nullptr, *nb_ = nullptr;
    QPushButton *botPrint_ = nullptr, *botGravar_ = nullptr, *bitTerminar_ = nullptr, *botSocios_ = nullptr;
    FeeInstalmentsPage *instalments_ = nullptr;
    FeePenaltiesPage *penalties_ = nullptr;
    FeeReductionsPage *reductions_ = nullptr;
    HistoryPage *history_ = nullptr;
};

FeesScreen *createJoiningFeesScreen(QWidget *parent);
FeesScreen *createDuesScreen(QWidget *parent);

} // namespace rz::members
