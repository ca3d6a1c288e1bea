#pragma once
// The fees screen's "Pagamento" page: the instalments of the table in their grid, typed into their
// fields (inserted, changed, cancelled), written when the last field is left, and deleted; on the
// joining-fee screen, the total percentage they make.
#include <QWidget>

#include "members/tables/rules/fees_tables.h"
#include "platform/core/dataset.h"
#include "platform/ui/screen.h"

namespace rz::rights {
struct Grant;
}

namespace rz::members {

class FeesScreen;

class FeeInstalmentsPage : public QWidget {
    Q_OBJECT
public:
    FeeInstalmentsPage(FeesScreen *screen, FeeTable &table, QWidget *parent = nullptr);

    // Commands (the buttons call these).
    void insertInstalment();      // BotInserir
    void changeInstalment();      // BotAlterar
    void cancelInstalment();      // BotCancelar
    void deleteInstalment();      // BotDelete

    Dataset *instalments() const { return inst_; }
    // An instalment is being typed.
    bool editing() const { return editingNro_ != 0; }
    // The instalments read again, on the given number when it is there, else on the first.
    void reopen(int positionOn = 0);
    void setEditing(bool on);
    void close();
    // The buttons shown by the user's grant.
    void applyGrant(const rights::Grant &g);
    // The field checks of the instalment being typed (the screen's enableEvents).
    void addChecks();
    // The joining fee's total percentage, read again and shown (red over 100); cleared.
    void recomputeTotal();
    void clearTotal();
    double total() const { return total_; }   // a percentage (100 when complete), not an amount

private:
    void build();
    QString writeFromFields();

    FeesScreen *screen_;
    FeeTable &table_;
    int editingNro_ = 0;
    bool newInstalment_ = false;   // the instalment being typed is a new one
    double total_ = 0;

    Dataset *inst_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *editPrestNro_ = nullptr, *editPrestA_ = nullptr, *editPrestB_ = nullptr;
    QLabel *labelPercent_ = nullptr;
    QPushButton *botInserir_ = nullptr, *botAlterar_ = nullptr, *botCancelar_ = nullptr, *botDelete_ = nullptr;
};

} // namespace rz::members
