/*
 * Declares a screen built on two datasets, a grid, a chart and tabs, and the free function that
 * asks for a deposit slip. The base Screen reaches it through the readGrants, openDatasets and
 * enableEvents overrides, while the public slots are the actions open to outside callers. The
 * inline hooks are single objects shared by every source file that includes them, so an answer set
 * in one is seen in the others.
 */
#pragma once
// HeldMovementsScreen "Consulta de Movimentos Cativos" and its deposit dialog.
#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <optional>

#include "common.h"
#include "screens.h"
#include "platform/ui/screen.h"
#include "treasury/banks/rules/consultations.h"
#include "treasury/banks/rules/deposits.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury {

// Tests answer the deposit dialog here (nothing: cancelled) and look at the slips view.
inline std::function<std::optional<SlipKey>()> depositAnswer;
inline std::function<void(QDialog &)> depositsViewAnswer;
// An empty result means no slip, so test it before using the key.
std::optional<SlipKey> askDeposit(QWidget *parent, int banco);

class HeldMovementsScreen : public ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::heldMovements;
    explicit HeldMovementsScreen(QWidget *parent = nullptr);
public slots:
    void reread();
    void releaseCurrent();
    void printList();
    void showDeposits();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    HeldFilter filter() const;
    void addLookups();
    void buildChart();
    QLineEdit *banco1_, *banco2_, *kind_, *ent1_, *ent2_, *tipo1_, *tipo2_;
    ui::DateField *venc1_, *venc2_;
    QLabel *legend_, *total_, *totals2_;
    QTabWidget *tabs_;
    Dataset *movs_, *work_;
    QTableView *grid_;
    QChartView *chart_;
    QPushButton *print_;
    HeldFilter filter_;
};

} // namespace rz::treasury
