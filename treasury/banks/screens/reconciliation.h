/*
 * Keeps the list's filter and sort order as members of the screen, starting with unreconciled
 * movements in date order, and overrides the base screen's steps for grants, datasets and enabling
 * events. The value date is asked through a free function that tests can answer through a global
 * hook. The hook is inline, so the files that include this header share one instance of it.
 */
#pragma once
// ReconciliationScreen "Reconciliação de Movimentos".
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "common.h"
#include "screens.h"
#include "platform/ui/screen.h"
#include "treasury/banks/rules/consultations.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury {

// Tests answer the value-date dialog here (nothing: "Cancelar").
inline std::function<std::optional<QDate>()> valueDateAnswer;
std::optional<QDate> askValueDate(QWidget *parent);

class ReconciliationScreen : public ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::reconciliation;
    explicit ReconciliationScreen(QWidget *parent = nullptr);
    BankPanel *panel() const { return panel_; }
public slots:
    void toggleCurrent();
    void search(int order);   // 0 date, 1 party, 2 type, 3 payment, 4 receipt
    void printList();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    void openList(int docnro = 0);
    BankPanel *panel_;
    ui::DateField *data1_, *data2_;
    Dataset *movs_;
    QTableView *grid_;
    QLabel *count_;
    QPushButton *print_;
    ReconFilter filter_ = ReconFilter::Unreconciled;
    int order_ = 0;
};

} // namespace rz::treasury
