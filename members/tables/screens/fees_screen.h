#pragma once
// The joining-fee screen TFACF1009 and the dues screen TFACF1010: the parameter row 1 (fee value,
// penalty, allowed delay, periodicity), the instalments, the reductions of categories and
// admission modes, the change history and the print; the dues screen also generates the yearly
// dues schedule.
#include <memory>

#include "members/tables/rules/fees_tables.h"
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"

class QButtonGroup;
class QSpinBox;

namespace rz::report {
class Report;
}

namespace rz::members {

class HistoryPage;

class FeesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit FeesScreen(FeeKind kind, QWidget *parent = nullptr);
    ~FeesScreen() override;
    FeeKind kind() const { return table_.tables().kind; }

    // Commands (the buttons call these).
    void insertInstalment();      // BotInserir
    void changeInstalment();      // BotAlterar
    void cancelInstalment();      // BotCancelar
    void deleteInstalment();      // BotDelete
    bool save();                  // BotGravar: asks, then writes; false when not written
    void generateSchedule();      // BotSocios (dues)
    void printTable();            // BotPrint
    std::unique_ptr<report::Report> buildReport();   // the table's print form

    HistoryPage *historyPage() const { return history_; }
    Dataset *instalments() const { return inst_; }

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
    void buildInstalmentsPage();
    void buildPenaltiesPage();
    void buildReductionsPage();
    void loadRow();
    // Writes the table row as typed, with its history row.
    void saveTable();
    QVariantMap rowValues() const;
    void reopenInstalments(int positionOn = 0);
    void recomputeTotal();
    void setInstalmentEditing(bool on);
    QString writeInstalmentFromFields();
    void enterPage(int page);
    void focusLater(QWidget *w);
    bool rowFieldsValid();   // the parameter row's fields hold what their checks accept
    void openTableScreen(const QString &form, Dataset *ds);

    FeeTable table_;
    bool mayChange_ = true;   // the user's grant allows saving (INSERIR)
    bool closeApproved_ = false;
    int editingNro_ = 0;
    bool newInstalment_ = false;   // the instalment being typed is a new one
    double total_ = 0;   // a percentage (100 when the instalments are complete), not an amount

    Dataset *inst_ = nullptr, *categorias_ = nullptr, *modos_ = nullptr;
    QLineEdit *editValor_ = nullptr, *editAdmi_ = nullptr;
    QTabWidget *nbMaster_ = nullptr, *nb_ = nullptr;
    QPushButton *botPrint_ = nullptr, *botGravar_ = nullptr, *bitTerminar_ = nullptr, *botSocios_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *editPrestNro_ = nullptr, *editPrestA_ = nullptr, *editPrestB_ = nullptr;
    QLabel *labelPercent_ = nullptr;
    QPushButton *botInserir_ = nullptr, *botAlterar_ = nullptr, *botCancelar_ = nullptr, *botDelete_ = nullptr;
    QLineEdit *editPenValor_ = nullptr, *editPenPerc_ = nullptr, *editAtrsDias_ = nullptr, *editOutrasDias_ = nullptr;
    QCheckBox *chkAtrs_ = nullptr;
    QButtonGroup *periodicity_ = nullptr;
    QList<QRadioButton *> radios_;
    QPushButton *botCategorias_ = nullptr, *botModos_ = nullptr;
    QSpinBox *editPercQuota_ = nullptr;
    HistoryPage *history_ = nullptr;
};

FeesScreen *createJoiningFeesScreen(QWidget *parent);
FeesScreen *createDuesScreen(QWidget *parent);

} // namespace rz::members
