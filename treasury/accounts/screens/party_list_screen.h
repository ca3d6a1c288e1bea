#pragma once
// What the customer and supplier report screens over a range of parties share (the ageing maps
// and the statements): the two party number fields, the box
// "Clientes Seleccionados" / "Fornecedores Seleccionados" listing the parties the report will
// hold, with its navigator, the Print button, and the refusal to open without the parameters.
#include "platform/core/db.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/settlement/documents.h"

class QGroupBox;

namespace rz::treasury::accounts {

class PartyListScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    QPushButton *printButton() const { return print_; }
    Dataset *parties() const { return list_; }

protected:
    // `form` names the screen; the party fields are Edit_CliNro1/2 or Edit_FrnNro1/2.
    PartyListScreen(Side side, const QString &form, QWidget *parent);

    // The selected parties' box (a read-only grid of number and name over the list, with its
    // navigator), for the screen's layout.
    QGroupBox *selectedPartiesBox();
    // The list read again with the report's selection; a database error is shown.
    void readParties(const QString &sql, const db::Params &params);
    // `missing` (the parameters the report needs) shown with a beep and the screen closed.
    void refuseToOpen(const QString &missing);

    Side side_;
    QLineEdit *first_, *last_;
    QPushButton *print_ = nullptr;
    QTableView *grid_ = nullptr;
    Dataset *list_;
};

} // namespace rz::treasury::accounts
