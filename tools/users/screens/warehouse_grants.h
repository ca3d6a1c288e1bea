#pragma once
// "Armazéns por Utilizador": the supervisor grants users the warehouses their stock lines may
// use. The users on the left; every warehouse on the right, ticked where granted to the chosen
// user. A tick is written at once.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QListWidget;
class QListWidgetItem;

namespace rz::users {

class WarehouseGrantsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::warehouseGrants;
    explicit WarehouseGrantsScreen(QWidget *parent = nullptr);

    // Makes a user current (as clicking it does).
    void chooseUser(int row);

protected:
    void setLanguage() override;
    void openDatasets() override;

private:
    void toggled(QListWidgetItem *item);

    QListWidget *users_ = nullptr, *warehouses_ = nullptr;
    QPushButton *terminar_ = nullptr;
    QString shownUser_;
    bool filling_ = false;
};

} // namespace rz::users
