#pragma once
// The conciliation form shared by the customer (CustomerConciliationScreen) and supplier (SupplierConciliationScreen) screens: the
// entity, one of its advances with money left, its open documents and the lines already
// conciliated. Insert (or Enter) on a document starts a line: the value and discount are proposed
// and, once the discount field is left, the line is written at once with the advance's free
// amount (one transaction each). Delete on the conciliated lines ("Eliminar Conciliação") undoes
// the advance's whole conciliation. Nothing is kept open while the user looks at the screen.
#include <functional>
#include <memory>

#include "platform/ui/screen.h"
#include "treasury/advances/rules/conciliation.h"

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::advances {

class ConciliationForm : public rz::ui::Screen {
    Q_OBJECT
public:
    ConciliationForm(accounts::Side side, std::unique_ptr<Conciliation> rule, QWidget *parent = nullptr);

    Conciliation &rule() { return *rule_; }
    QTableWidget *documentsGrid() const { return docs_; }
    QTableWidget *linesGrid() const { return lines_; }
    // Every settlement line of the current document ("DBGrid2").
    // The customer's "Idade dos Saldos" (none on the supplier screen).
    rz::accounts::PainelIdades *ageingPanel() const { return panel_; }
    // "Efectuar Pagamento" on the current document.
    void startLine();
    // "Eliminar Conciliação".
    void undo();
    // "Fechar": the advance is left (its free amount is already stored with its lines).
    void closeAdvance();
    void cancel();
    // Insert on the advance field: the entity's advances with money left; the one chosen is
    // copied into the field.
    void lookupAdvance();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    // What follows a line that used the advance up or left no document: the supplier asks for
    // the IRS; then the advance is closed.
    virtual void finishAdvance() { closeAdvance(); }
    virtual QString grantChapter() const = 0;

    // Runs a step of the rule that may refuse: a database error or the refusal is shown; true
    // when the step went through.
    bool ran(const std::function<QString()> &step);
    // The line being entered is left: its amounts cleared and closed.
    void endLine();
    void showAdvance();
    void fillGrids();
    void showDocumentLines();
    void showAgeing();

    accounts::Side side_;
    std::unique_ptr<Conciliation> rule_;
    bool closeNow_ = false;
    bool entering_ = false;   // a line is being entered
    accounts::OpenDocument current_;
    Money4 proposedDiscount_;
    Money8 value_;   // as typed

    QLineEdit *entity_, *number_, *valDoc_, *valDesc_;
    QLabel *nome_, *datRec_, *valTot_, *livre_, *used_, *observ1_, *observ2_;
    QTableWidget *docs_, *lines_, *settle_;
    QTabWidget *tabs_ = nullptr;
    rz::accounts::PainelIdades *panel_ = nullptr;
    QLabel *descto_ = nullptr;
    int shownEntity_ = 0;     // the entity whose ageing row is shown
    QPushButton *fechar_, *cancelar_, *eliminar_, *terminar_;

private:
    QString checkEntity();
    QString checkNumber();
    QString checkValue();
    QString checkDiscount();
};

} // namespace rz::treasury::advances
