#pragma once
// MemberParametersScreen "Parâmetros Gerais": the member parameters row (CLB_PARAMTABLES) and the letterhead
// lines (FACTURAOBS) on four tabs; both rows are written together when the screen closes.
#include <QHash>
#include <QVariantMap>

#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QComboBox;

namespace rz::members {

class MemberParametersScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberParameters;
    explicit MemberParametersScreen(QWidget *parent = nullptr);

    // The control bound to a column of either row (tests, lookups).
    QWidget *control(const QString &column) const;

    // Lookups opened by the Insert key and the field's pop-up menu: the chosen category's sigla /
    // situation's code goes into the edit.
    void lookupCategoria();
    void lookupSituacao(QLineEdit *target);

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;
    bool canClose() override;
    void reactivated() override { closeApproved_ = false; }

private:
    void buildUi();
    QWidget *buildMembersPage();
    QWidget *buildGeneralPage();
    QWidget *buildReceiptsPage();
    QWidget *buildLetterheadPage();
    // A control bound to a column of the parameters row, made and registered.
    QCheckBox *check(const QString &column, const QString &caption);
    QLineEdit *numberEdit(const QString &column, const QString &name = QString());
    QLineEdit *textEdit(const QString &column, const QString &name, int maxLen);
    void load(const QVariantMap &params, const QVariantMap &letterhead);
    QVariantMap collect(bool letterhead) const;

    QTabWidget *nb_ = nullptr;
    QHash<QString, QWidget *> controls_;         // CLB_PARAMTABLES columns
    QHash<QString, QWidget *> letterControls_;   // FACTURAOBS columns
    QLineEdit *editFilhosCat_ = nullptr, *editSitInactivo_ = nullptr, *editSitEventuais_ = nullptr;
    QLabel *labelSitInactivo_ = nullptr, *labelSitEventuais_ = nullptr;
    QList<QWidget *> numericFields_;
    bool closeApproved_ = false;
};

} // namespace rz::members
