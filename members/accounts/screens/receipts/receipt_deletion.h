#pragma once
// "Eliminação de Recibos" (MemberReceiptDeletionScreen): the member receipts between two member numbers and two
// dates; the selected one is deleted, undoing what its closing did (the documents it paid open
// again, its deposit-slip line or treasury movement undone, the member's ageing rebuilt).
#include <QDate>

#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members::accounts {

class MemberReceiptDeletionScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberReceiptDeletion;
    explicit MemberReceiptDeletionScreen(QWidget *parent = nullptr);

    Dataset *receipts() const { return list_; }
    void openReceipts();        // OpenRecibos
    void deleteCurrent();       // "Eliminar": asks, then deletes the selected receipt
    QPushButton *deleteButton() const { return delete_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;

private:
    void showPhoto();
    QString checkSocio1();
    QString checkSocio2();
    QString checkDate1();
    QString checkDate2();

    bool banks_ = false;
    bool closeNow_ = false;
    int socio1_ = 1, socio2_ = 999999999;
    QDate date1_, date2_;
    Dataset *list_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *edSocio1_, *edSocio2_, *edDate1_, *edDate2_;
    QLabel *photo_;
    QPushButton *delete_, *terminar_;
};

} // namespace rz::members::accounts
