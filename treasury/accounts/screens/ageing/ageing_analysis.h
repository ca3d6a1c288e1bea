#pragma once
// CustomerAgeingAnalysisScreen "Análise de Saldos por Idades ( Clientes )" and SupplierAgeingAnalysisScreen "... ( Fornecedores )": per
// ageing bucket how many parties of the range have an amount and its sum, the range's chart, the
// parties of a bucket, and the account of the party chosen in that list.
#include <QList>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/ageing/ageing_analysis.h"
#include "shell/rules/form_codes.h"

class QChartView;

namespace rz::treasury::accounts {

class AccountDetail;

class AgeingAnalysisScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    AgeingAnalysisScreen(Side side, QWidget *parent);
    void begin();                 // "&Iniciar"
    void listBucket(int number);  // a bucket button: 1 .. 8 (supplier 9 for post-dated cheques)

    QCheckBox *historyBox() const { return history_; }
    QPushButton *beginButton() const { return begin_; }
    QChartView *chart() const { return chart_; }
    AccountDetail *detail() const { return detail_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void closeDatasets() override;

private:
    QString checkParty();
    void clearFigures();
    void showCurrent();

    Side side_;
    int first_ = kAllPartiesFirst, last_ = kAllPartiesLast;
    int selected_ = 1;
    bool following_ = false;
    AnalysisTotals totals_;
    QLineEdit *party_;
    QLabel *name_, *total_, *respTotal_, *listCount_, *listSum_;
    QCheckBox *history_;
    QPushButton *begin_;
    QList<QPushButton *> buttons_;
    QList<QLabel *> counts_, sums_;
    QChartView *chart_;
    QTabWidget *nb_;
    QTableView *listGrid_;
    Dataset *list_;
    AccountDetail *detail_;
};

class CustomerAgeingAnalysisScreen : public AgeingAnalysisScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerAgeingAnalysis;
    explicit CustomerAgeingAnalysisScreen(QWidget *parent = nullptr) : AgeingAnalysisScreen(Side::Customer, parent) {}
};

class SupplierAgeingAnalysisScreen : public AgeingAnalysisScreen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierAgeingAnalysis;
    explicit SupplierAgeingAnalysisScreen(QWidget *parent = nullptr) : AgeingAnalysisScreen(Side::Supplier, parent) {}
};

} // namespace rz::treasury::accounts
