#pragma once
// The suspended members report (TFACF1053 "Relatório de Sócios Suspensos"): members whose own
// row is suspended, by number range, name pattern and years of the suspension, grouped and
// ordered; shown in a grid, printed (TFACFPR1053) and exported.
#include <memory>

#include "members/records/rules/suspended_report.h"
#include "platform/report/report.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace rz {
class Dataset;
}

namespace rz::members {

class TFACF1053 : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit TFACF1053(QWidget *parent = nullptr);
    ~TFACF1053() override;

    SuspendedFilter filter() const { return filter_; }
    Dataset *list() const { return list_; }
    QLineEdit *field(const QString &name) const;
    QRadioButton *radio(const QString &name) const;
    QPushButton *button(const QString &name) const;
    // The numeric or alphabetical lookup of a bound: the chosen member's number becomes the bound
    // (nothing changes when the user closed the lookup without choosing).
    void setBoundFromLookup(bool upper, int codigo);

    void openList();   // OpenSocios
    std::unique_ptr<report::Report> buildReport();   // TFACFPR1053
    void print();
    QString exportList();

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void closeDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void fieldLeft(QLineEdit *e);
    void yearsClicked();
    void lookup(bool upper, bool byName);

    SuspendedFilter filter_;
    rights::Grant grant_;
    Dataset *list_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *from_ = nullptr, *to_ = nullptr, *name_ = nullptr, *ano1_ = nullptr, *ano2_ = nullptr;
    QLabel *labelAno_ = nullptr;
    QRadioButton *years_[4] = {}, *group_[7] = {}, *order_[3] = {};
    QPushButton *botPreview_ = nullptr, *botExcel_ = nullptr;
    bool busy_ = false;
};

} // namespace rz::members
