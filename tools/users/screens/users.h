#pragma once
// Users screen "Abertura e Manutenção de Utilizadores": the users list, the boxes of the current
// user, insert / cancel / delete. Changes are written when the list is entered again and when
// the screen closes.
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

#include <QHash>
#include <QList>
#include <memory>

namespace rz {
class Dataset;
namespace ui {
class DatasetModel;
}
} // namespace rz

namespace rz::users {

class UsersScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::users;
    explicit UsersScreen(QWidget *parent = nullptr);
    ~UsersScreen() override;

    // Actions of the buttons and of the list (public for the tests).
    void BotInserirClick();
    void BotCancelarClick();
    void BotDeleteClick();
    void DBGrid1Enter();
    void DBGrid1Exit();
    // Writes the pending changes; false (after a message) when they could not be written.
    bool writeBack();

protected:
    void setLanguage() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    enum class Kind { Text, Upper, Flag, Number };
    struct Box {
        QLineEdit *edit;
        QLabel *caption;
        QString field;
        Kind kind;
    };
    void load();
    void store(const Box &b);
    void codeBoxExit();
    bool passwordConfirmExit();
    QString checkSeries(QLineEdit *e) const;
    void setButtons(bool browsing);
    bool newRowWithoutPassword();

    std::unique_ptr<Dataset> util_;
    rz::ui::DatasetModel *model_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *code_ = nullptr;
    QLabel *codeCaption_ = nullptr;
    QLineEdit *pw1_ = nullptr, *pw2_ = nullptr;
    QLabel *pw1Caption_ = nullptr, *pw2Caption_ = nullptr;
    QList<Box> boxes_;
    QHash<QLineEdit *, FieldCheck> checks_;
    QList<QLabel *> hints_;
    QPushButton *inserir_ = nullptr, *cancelar_ = nullptr, *eliminar_ = nullptr, *terminar_ = nullptr;
    bool insertMode_ = false;
    bool inCodeCheck_ = false;
};

} // namespace rz::users
