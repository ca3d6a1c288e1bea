#pragma once
// Grants listing: the print form "Acessos por Utilizador" (one user per page, the programs the
// user may open with the insert / delete / print flags) and its selection dialog.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

#include <QCoreApplication>
#include <memory>

namespace rz {
class Dataset;
namespace report {
class Report;
}
} // namespace rz

namespace rz::users {

class GrantsListingPrint {
    Q_DECLARE_TR_FUNCTIONS(GrantsListingPrint)
public:
    GrantsListingPrint();
    ~GrantsListingPrint();
    // Builds the report for one user (or every user when `util` is empty).
    rz::report::Report &build(const QString &util);
    rz::report::Report *report() const { return report_.get(); }

private:
    std::unique_ptr<rz::report::Report> report_;
};

class GrantsListingScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::grantsListing;
    explicit GrantsListingScreen(GrantsListingPrint *printForm, QWidget *parent = nullptr);
    ~GrantsListingScreen() override;

    // Exit check of the box; false (after the message) for an unknown code.
    bool checkBox();
    // "&Imprimir": builds the listing; shows the preview unless `show` is false (tests).
    void print(bool show = true);
    // "&Procurar": the lookup list of users.
    void lookup();

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;

private:
    GrantsListingPrint *form_;
    std::unique_ptr<Dataset> util_;
    QLineEdit *box_;
    QLabel *caption_, *name_;
    QPushButton *imprimir_, *terminar_;
    QString selected_;
};

} // namespace rz::users
