#pragma once
// Situation changes (SituationChangesScreen "Alteração de Situação"): the death of the base member, a child
// becoming a member, the readmission of a suspended member, for the family row the grid stands on.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class SituationChangesScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::situationChanges;
    explicit SituationChangesScreen(int codigo, QWidget *parent = nullptr);
    ~SituationChangesScreen() override;

    void death();          // BotFalecimento
    void childToMember();  // BotFilhos and BotJustif ("Gravar")
    void readmission();    // BotReadmissao
    Dataset *family() const { return det_; }

protected:
    void setLanguage() override;
    void openDatasets() override;

private:
    void openSocios(const QString &tipo = {}, int detail = 0);
    void showRow();
    void clearJustification();
    bool readDate(QDate *date);
    int codigo_;
    bool pending_ = false;
    Dataset *socio_ = nullptr, *det_ = nullptr;
    QTableView *grid1_ = nullptr, *grid2_ = nullptr;
    QLabel *photo_ = nullptr;
    QLineEdit *datSit_ = nullptr;
    QLineEdit *justif_[4] = {};
    QPushButton *botJustif_ = nullptr;
};

} // namespace rz::members
