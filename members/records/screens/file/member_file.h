#pragma once
// The member file screen (MemberFileScreen "Abertura de Fichas de Sócios"): the frame around its
// pages (the identification, the family rows, the document archive, the change history and the
// account), each a class of its own beside this one. The screen keeps what is common to them:
// the page shown and the saves a change of page or the closing asks for, the state of the edit
// under way, the grants, the fields' checks and look-ups from the keyboard, and the focus moves
// that start an edit when a list is left and save it when the list takes the focus back (the
// rules write each save in one transaction with its history rows).
#include <QHash>
#include <functional>
#include <optional>

#include "member_file_checks.h"
#include "member_file_frame.h"
#include "member_file_parts.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/rules/form_codes.h"

class QBoxLayout;

namespace rz::members {

class MemberDocumentsPage;
class MemberFamilyPage;
class MemberHistoryPage;
class MemberIdentificationPage;

class MemberFileScreen : public rz::ui::Screen, public MemberFileFrame {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberFile;
    explicit MemberFileScreen(QWidget *parent = nullptr, bool readOnly = false);
    ~MemberFileScreen() override;

    // Tests choose files and answer the subject dialog without showing a dialog.
    static inline std::function<QString(const QString &filter)> chooseFile;
    static inline std::function<std::optional<QString>(const QStringList &offered, const QString &current)> subjectAnswer;
    static inline std::function<std::optional<QString>(const QStringList &offered)> justifyAnswer;
    // Tests look at the one-field history's rows instead of the dialog.
    static inline std::function<void(Dataset &rows)> fieldHistoryShown;

    // The frame the pages are given.
    bool readOnly() const override { return readOnly_; }
    int currentMember() const override;
    EditState editState() const override { return state_; }
    void setEditState(EditState state) override { state_ = state; }
    void showPage(int index) override;
    void showIdentification() override;
    void refreshMembers(int codigo) override;

    MemberDocumentsPage *documents() const { return documents_; }

    // The commands of the pages' buttons, for the tests and the menu.
    void insertMember();          // BotInserir
    void cancelMember();          // BotCancelar
    void deleteMember();          // BotDelete
    bool goToMember(int codigo);
    bool inserting() const;
    void insertFamilyRow();       // BotSitInserir
    void cancelFamilyRow();       // BotSitCancelar
    void locatePhoto();           // BotLocalizar
    void addSubject();            // BotAddDoc
    void attachDocument();        // BotAnexoDocs
    void deleteSubject();         // BotDelDoc
    void consultDocument();       // BotConsultaDoc

    // "Localizar ..." on a code field (Insert; the alphabetical one, `byName`, by Ctrl+Insert).
    void lookupField(QWidget *w, bool byName);
    void fieldHistory();          // BotHistorico: the history of the last numbered field
    void openConsultation();      // BotProcurar

    Dataset *members() const;
    Dataset *family() const;
    Dataset *subjects() const;
    Dataset *pages() const;
    Dataset *history() const;
    QLineEdit *field(const QString &name) const { return fields_[name]; }   // by object name ("Edit_NomeSocio")
    QTableView *memberGrid() const;
    QTableView *familyGrid() const;
    bool isRequired(QWidget *w) const { return memberfile::isRequired(w); }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildPages();
    void addLookups();
    void buildBottom(QBoxLayout *into);
    void setFieldOrders();
    void numberFields();
    void paintRequired();
    void pageChanged(int index);
    bool saveBeforeLeaving(int index);
    void focusMoved(QObject *o, QEvent *e);

    bool readOnly_ = false;
    rz::rights::Grant grant_;
    EditState state_ = Idle;
    int histField_ = 0;
    QHash<QString, QString> required_;   // flag column -> "S"/"N"
    memberfile::Fields fields_;
    memberfile::FieldChecks checks_;

    QBoxLayout *head_ = nullptr;
    QTabWidget *nb_ = nullptr;
    MemberIdentificationPage *identification_ = nullptr;
    MemberFamilyPage *family_ = nullptr;
    MemberDocumentsPage *documents_ = nullptr;
    MemberHistoryPage *history_ = nullptr;
};

} // namespace rz::members
