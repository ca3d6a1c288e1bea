#pragma once
// AccountMaintenanceScreen "Alteração de C/Correntes": a member's account documents with no payment, kept by
// hand. Choose a member (active only), then insert a document, alter the current one's dates,
// value and instalment, or delete it; each save rebuilds the member's ageing row, shown in the
// ageing panel. Entry runs field by field with Enter, ending with "Confirma ?" (S/N).
#include <QDate>
#include <QList>
#include <QPoint>

#include "members/accounts/rules/documents/documents.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QComboBox;

namespace rz::members::accounts {

class MemberAgeingPanel;

class AccountMaintenanceScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberAccountMaintenance;
    explicit AccountMaintenanceScreen(QWidget *parent = nullptr);

    void insertDocument();   // "Inserir"
    void alterDocument();    // "Alterar"
    void deleteDocument();   // "Eliminar"
    void cancelEntry();      // "Cancelar"
    void newMember();        // "Novo Sócio"

protected:
    void setLanguage() override;
    void readGrants() override;
    void enableEvents() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    enum class Mode { None, Insert, Alter };
    struct Row {
        DocumentKey key;
        QDate datemi, datvenc;
        Money4 valdoc;
        QString prest1, prest2, observ;
        bool settlesDocuments = false;   // a credit note that settled documents: deleted, never altered
    };
    QString leaveMember();
    QString leaveKind();
    QString leaveEmission();
    QString leaveDue();
    QString leaveValue();
    QString leavePrest2();
    QString leaveConfirm();
    void save();
    void showListMenu(const QPoint &at);
    void loadList();
    void enterList();
    void offerAlteration();
    void setEntryEnabled(bool on);
    void stay(QWidget *field);
    bool checking() const;
    const Row *current() const;

    QLineEdit *socio_ = nullptr;
    QLabel *nome_ = nullptr;
    QLabel *photo_ = nullptr;
    MemberAgeingPanel *panel_ = nullptr;
    QTableWidget *list_ = nullptr;
    QLabel *docNro_ = nullptr;
    QLabel *docObs_ = nullptr;
    QComboBox *tipDoc_ = nullptr;
    QLineEdit *datEmi_ = nullptr;
    QLineEdit *datVenc_ = nullptr;
    QLineEdit *valDoc_ = nullptr;
    QLineEdit *prest1_ = nullptr;
    QLineEdit *prest2_ = nullptr;
    QLineEdit *confirma_ = nullptr;
    QPushButton *inserir_ = nullptr;
    QPushButton *alterar_ = nullptr;
    QPushButton *eliminar_ = nullptr;
    QPushButton *cancelar_ = nullptr;
    QPushButton *novo_ = nullptr;
    QPushButton *terminar_ = nullptr;

    int member_ = 0;
    Mode mode_ = Mode::None;
    bool cancelling_ = false;
    bool mayInsert_ = false, mayAlterRows_ = false, mayDelete_ = false;
    QList<Row> rows_;
    Row entry_;             // the document being entered
    Money4 value_;
};

} // namespace rz::members::accounts
