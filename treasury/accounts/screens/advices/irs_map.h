#pragma once
// IrsMapScreen "Mapa Retenção de IRS": the advices that withheld IRS in a range of issue dates and
// suppliers, shown in a grid and printed with TGTSFPR057A. A refused selection never prints.
#include <optional>

#include "platform/ui/screen.h"
#include "treasury/accounts/rules/advices/irs.h"
#include "shell/rules/form_codes.h"

class QStandardItemModel;

namespace rz::treasury::accounts {

class IrsMapScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::irsMap;
    explicit IrsMapScreen(QWidget *parent = nullptr);

    QPushButton *printButton() const { return print_; }
    QTableView *grid() const { return grid_; }
    // The selection as typed; nothing when a field is not a date or a number.
    std::optional<IrsMapSelection> selection(QString *message = nullptr) const;
    // "Imprimir": the selection checked, then the preview; false when refused (nothing printed).
    bool printMap();
    // Reads the grid again from the selection; false (grid emptied) when it is refused.
    bool reload();

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;

private:
    QLineEdit *date1_ = nullptr, *date2_ = nullptr, *frn1_ = nullptr, *frn2_ = nullptr;
    QPushButton *print_ = nullptr, *close_ = nullptr;
    QTableView *grid_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    QList<IrsMapRow> rows_;
};

} // namespace rz::treasury::accounts
