#pragma once
// The ageing panel "Saldos por Idades" (common/accounts/screens/ageing_panel.h) of the member
// screens: they call showMember whenever their member changes.
#include "common/accounts/screens/ageing_panel.h"
#include "platform/core/money.h"

namespace rz::members::accounts {

class MemberAgeingPanel : public rz::accounts::PainelIdades {
    Q_OBJECT
public:
    explicit MemberAgeingPanel(QWidget *parent = nullptr) : rz::accounts::PainelIdades(parent) {}
    // A payment entered and not yet written: its amount and the stored days of its document.
    struct Paid {
        double storedDays = 0;
        Money4 amount;
    };
    // ShowSocioValores: every amount "0,00" first, then the member's row; without a row the
    // chart is hidden. With payments entered (a receipt in entry), the row as it will stand once
    // they are written: each amount off its document's bucket, onto the post-dated cheques when
    // the receipt is post-dated.
    void showMember(int socio, const QList<Paid> &entered = {}, bool postDated = false);
};

} // namespace rz::members::accounts
