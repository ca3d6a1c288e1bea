#pragma once
// "Exportação de dados SAF-T PT": the period (same year, 2010 or later), partial or whole year,
// and the run that writes the audit file under the folder root's "Xml".
#include "commercial/sales/rules/saft/saft_export.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial {

class SaftExportScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::saftExport;

    explicit SaftExportScreen(QWidget *parent = nullptr);

    // The period check of leaving the end date: message, cursor back; true when the period is good.
    bool Edit_Data2Exit();
    // "Iniciar": writes the file of the period shown; true when it was written.
    bool BotFacturaClick();

    QLineEdit *Edit_Data1 = nullptr;
    QLineEdit *Edit_Data2 = nullptr;
    QCheckBox *ChkParcial = nullptr;
    QPushButton *BotFactura = nullptr;
    QPushButton *BitTerminar = nullptr;

protected:
    void setLanguage() override;
    void openDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    static QDate dateOf(const QLineEdit *e);
    saft::Company company_;
    saft::Period period_;
    bool companyOk_ = false;
};

} // namespace rz::commercial
