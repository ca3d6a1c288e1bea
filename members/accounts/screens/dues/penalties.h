#pragma once
// PenaltiesScreen "Penalidades": the late-payment penalties proposed for the member of the receipt in
// entry; the user ticks the ones to charge ("S/N") and may change their amount ("A Debitar").
// "&Confirmar" charges them and marks their documents; "&Cancelar" charges and marks nothing.
#include <QList>

#include "members/accounts/rules/dues/penalties.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class PenaltiesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::penalties;
    PenaltiesScreen(int socio, QWidget *parent = nullptr);
    bool confirm();   // "&Confirmar"; false when refused (the message is shown)

protected:
    void setLanguage() override;
    void openDatasets() override;

private:
    int socio_;
    QList<PenaltyRow> rows_;
    QTableWidget *grid_ = nullptr;
    QLabel *header_ = nullptr;
};

// The receipts screen's penalty step for a member entered on a receipt dated `receipt`: works the
// penalties out and, when any is due, says so and opens PenaltiesScreen.
void checkPenalties(QWidget *parent, int socio, const QDate &receipt);

} // namespace rz::members::accounts
