#pragma once
// Grants screen "Privilégios por Utilizador": users, chapters and the grants of the chosen user
// in the chosen chapter, with the flags Aceder / Inserir / Eliminar / Imprimir as check boxes.
// Choosing a user first gives it every grant of the catalogue it is missing.
#include "platform/ui/dataset_model.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

#include <memory>

namespace rz::users {

// Grid model of the grant rows: the flag columns are check boxes ("S" ticked, "N" clear).
class GrantsModel : public rz::ui::DatasetModel {
    Q_OBJECT
public:
    using DatasetModel::DatasetModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
private:
    bool isFlagColumn(int column) const;
};

class GrantsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::grants;
    explicit GrantsScreen(QWidget *parent = nullptr);
    ~GrantsScreen() override;

    // Makes a user / chapter current (as clicking it in its list does).
    void chooseUser(int row);
    void chooseChapter(int row);
    // Writes the pending grant changes; false (after the update-error dialog or a message) when not.
    bool writeBack();

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void userSwitch();
    void chapterSwitch();

    std::unique_ptr<Dataset> util_, cap_, workDet_;
    rz::ui::DatasetModel *utilModel_ = nullptr, *capModel_ = nullptr;
    GrantsModel *detModel_ = nullptr;
    QTableView *gridUtil_ = nullptr, *gridCap_ = nullptr, *gridDet_ = nullptr;
    QPushButton *terminar_ = nullptr;
    bool watching_ = false;
    QString shownUser_, shownChapter_;   // whose grants, of which chapter, the grants list shows
};

} // namespace rz::users
