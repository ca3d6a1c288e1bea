#pragma once
// MemberStatementsScreen "Extractos C/Corrente de Sócios": prints the statements of a range of members, the
// document statement ("Normal", open documents or the whole history) or the accounting one
// ("Contabilidade"), for documents issued and due inside two windows of dates. The grid lists
// the members the document statement will print.
#include <memory>

#include "members/accounts/rules/reports/statements.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::report {
class Report;
}

namespace rz::members::accounts {

class MemberStatementsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberStatements;
    explicit MemberStatementsScreen(QWidget *parent = nullptr);

    StatementSelection selection() const { return sel_; }
    // The print form of the current selection, its rows read under a gauge with "Parar", or
    // nothing (the windows are inverted: the beep and the focus on the first issue date have been
    // given; or "Parar" was pressed).
    std::unique_ptr<report::Report> buildForm();
    void print();   // "Imprimir"
    Dataset *members() const { return list_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void reactivated() override;

private:
    void openMembers();   // OpenClientes
    bool readDates();
    QString checkMember(QLineEdit *e, bool last);

    StatementSelection sel_;
    StatementSelection listed_;   // the selection the list shows
    Dataset *list_ = nullptr;
    QLineEdit *socio1_ = nullptr, *socio2_ = nullptr;
    QLineEdit *emi1_ = nullptr, *emi2_ = nullptr, *venc1_ = nullptr, *venc2_ = nullptr;
    QCheckBox *history_ = nullptr;
    QRadioButton *normal_ = nullptr, *contab_ = nullptr;
    QPushButton *print_ = nullptr;
    QTableView *grid_ = nullptr;
};

} // namespace rz::members::accounts
