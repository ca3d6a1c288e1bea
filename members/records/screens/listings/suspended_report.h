#pragma once
// The suspended members report (SuspendedReportScreen "Relatório de Sócios Suspensos"): members whose own
// row is suspended, by number range, name pattern and years of the suspension, grouped and
// ordered; shown in a grid, printed (TFACFPR1053) and exported.
#include <memory>

#include "members/records/screens/file/member_selection.h"
#include "members/records/rules/listings/suspended_report.h"
#include "platform/report/report.h"
#include "shell/rules/form_codes.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace rz::members {

class SuspendedReportScreen : public MemberSelectionScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::suspendedReport;
    explicit SuspendedReportScreen(QWidget *parent = nullptr);
    ~SuspendedReportScreen() override;

    SuspendedFilter filter() const { return filter_; }

    void openList() override;
    std::unique_ptr<report::Report> buildReport();   // TFACFPR1053
    void print() override;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    int &bound(bool upper) override { return upper ? filter_.to : filter_.from; }
    void otherFieldLeft(QLineEdit *e) override;

private:
    void yearsClicked();

    SuspendedFilter filter_;
    QLineEdit *ano1_ = nullptr, *ano2_ = nullptr;
    QLabel *labelAno_ = nullptr;
    QRadioButton *years_[4] = {}, *group_[7] = {}, *order_[3] = {};
};

} // namespace rz::members
