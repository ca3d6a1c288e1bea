#pragma once
// AdviceDeletionScreen "Eliminação de Pagamentos": the payment advices (advances aside), and the deletion of
// the current one with everything it did undone.
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/advices/advice_deletion.h"
#include "shell/rules/form_codes.h"

class QStandardItemModel;

namespace rz::treasury::accounts {

class AdviceDeletionScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::adviceDeletion;
    explicit AdviceDeletionScreen(QWidget *parent = nullptr);
    QTableView *grid() const { return grid_; }
    QPushButton *deleteButton() const { return delete_; }
    // The advice under the cursor; 0 when the list is empty.
    int current() const;
    bool select(int avisopag);
    // "&Eliminar" on the current advice: asks, deletes, shows what came back; true when deleted.
    bool deleteCurrent();
    void reload();

protected:
    // The supplier advances' deletion (SupplierAdvanceDeletionScreen) is this screen over the free advance advices.
    AdviceDeletionScreen(QWidget *parent, bool advances);
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    QTableView *grid_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    QPushButton *first_ = nullptr, *prior_ = nullptr, *next_ = nullptr, *last_ = nullptr;
    QPushButton *delete_ = nullptr, *close_ = nullptr;
    QList<AdviceListRow> rows_;
    bool advances_ = false;
};

} // namespace rz::treasury::accounts
