#pragma once
// "Abertura Tabelas Novo Ano": the invoicing parameters of the year after the working
// year, copied from the working year's row.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

class NewYearParametersScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::salesNewYear;   // its menu and rights key
    explicit NewYearParametersScreen(QWidget *parent = nullptr);
    // "&Iniciar": asks before replacing the new year's row; true when the row was written.
    bool start();
    QPushButton *beginButton() const { return begin_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    QLabel *year_ = nullptr;
    QPushButton *begin_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace rz::commercial::sales
