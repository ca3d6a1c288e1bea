#pragma once
// "Eliminação de Recibos" (ReceiptDeletionScreen): the customer receipts, the last one current; "Eliminar" on
// the current one deletes it and undoes what its close did, all at once or not at all.
#include <QList>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/receipts/receipt_deletion.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class ReceiptDeletionScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerReceiptDeletion;
    explicit ReceiptDeletionScreen(QWidget *parent = nullptr);

    QTableWidget *grid() const { return grid_; }
    QPushButton *deleteButton() const { return delete_; }
    void openReceipts();
    void deleteCurrent();       // "Eliminar": asks, then deletes the current receipt

protected:
    // The advance receipts' deletion (CustomerAdvanceDeletionScreen) is this screen over the free advance receipts.
    ReceiptDeletionScreen(QWidget *parent, bool advances);
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    bool advances_ = false;
    bool banks_ = false;
    bool closeNow_ = false;
    QList<DeletableReceipt> rows_;
    QTableWidget *grid_ = nullptr;
    QPushButton *delete_, *terminar_;
};

} // namespace rz::treasury::accounts
