#pragma once
// "Gestão Comercial, Parâmetros Gerais": the working year's commercial parameters (PARGER) and,
// on the same screen, the document observations and letterhead lines (FACTURAOBS row 1).
#include "platform/core/dataset.h"
#include "shell/rules/form_codes.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"

#include <QHash>

namespace rz::ui {
class Binder;
}

namespace rz::commercial {

class CommercialParametersScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit CommercialParametersScreen(QWidget *parent = nullptr);
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::commercialParameters;

    QWidget *control(const QString &column) const { return controls_.value(column); }
    QPushButton *botCancelar() const { return botCancelar_; }
    // Saves what was typed (the close box and Gravar); false when a check or the write failed.
    bool save();
    // Leaves without writing.
    void cancel();

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;

private:
    void buildUi();
    QWidget *generalPage();
    QWidget *copiesPage();
    QWidget *observationsPage();
    QWidget *letterheadPage();
    QWidget *bind(const QString &column, QWidget *w, bool obs = false);

    Dataset *parger_ = nullptr;
    Dataset *obs_ = nullptr;
    rz::ui::Binder *pargerBinder_ = nullptr;
    rz::ui::Binder *obsBinder_ = nullptr;
    QHash<QString, QWidget *> controls_;
    QTabWidget *tabs_ = nullptr;
    QPushButton *botGravar_ = nullptr;
    QPushButton *botCancelar_ = nullptr;
    rights::Grant grant_;
    bool editable_ = false;
    bool cancelled_ = false;
    bool saved_ = false;
};

} // namespace rz::commercial
