#pragma once
// The member file screen (MemberFileScreen "Abertura de Fichas de Sócios"): the member list and record,
// the family rows, the document archive, the change history and the account page. Leaving a
// grid starts editing its current record, returning to it saves (the rules write each save in
// one transaction with its history rows). One class over several files beside this one, by what
// each part does: member_file.cpp (construction, life cycle, pages, focus), the identification,
// family, documents and history pages (member_*_page.cpp) and the field checks
// (member_file_checks.cpp); what it reads comes from members/records/rules/file/member_file_reads.h.
#include <QDate>
#include <QHash>
#include <QSet>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "members/records/rules/file/member_file.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"
#include "shell/rules/form_codes.h"

class QComboBox;
class QTextEdit;

namespace rz::members {

class MemberFileScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberFile;
    enum EditState { Editing = 0, Cancelled = 1, Idle = 9 };
    explicit MemberFileScreen(QWidget *parent = nullptr, bool readOnly = false);
    ~MemberFileScreen() override;

    // Tests choose files and answer the subject dialog without showing a dialog.
    static inline std::function<QString(const QString &filter)> chooseFile;
    static inline std::function<std::optional<QString>(const QStringList &offered, const QString &current)> subjectAnswer;
    static inline std::function<std::optional<QString>(const QStringList &offered)> justifyAnswer;
    // Tests look at the one-field history's rows instead of the dialog.
    static inline std::function<void(Dataset &rows)> fieldHistoryShown;

    // Commands (buttons) for the tests and the menu.
    void insertMember();          // BotInserir
    void cancelMember();          // BotCancelar
    void deleteMember();          // BotDelete
    void startEdit();             // focus leaves the member list
    bool save();                  // focus returns to the member list; false when refused
    bool goToMember(int codigo);
    int currentMember() const;

    void insertFamilyRow();       // BotSitInserir
    void cancelFamilyRow();
    void deleteFamilyRow();
    void startRowEdit();          // focus leaves the family grid
    bool saveRow();               // focus returns to it
    void locatePhoto();           // BotLocalizar
    void deletePhoto();           // BotDeleteFoto

    void addSubject();            // BotAddDoc
    void alterSubject();          // BotAlteraDoc
    void deleteSubject();         // BotDelDoc
    void attachDocument();        // BotAnexoDocs
    void deleteDocument();        // BotDelAnexo
    void consultDocument();       // BotConsultaDoc

    void reopenHistory();
    void justifyChange();
    void cancelJustification();
    void markError();
    void clearError();
    void exportHistory();

    void findMember(bool byName); // "Busca por Nº de Sócio" (Insert) / "Busca por Nome de Sócio" (Ctrl+Insert)
    void lookupField(QWidget *w, bool byName);   // "Localizar ..." on a code field (Insert)
    void fieldHistory();          // BotHistorico: the history of the last numbered field
    int historyField() const { return histField_; }
    void printSheet();            // BotPrintFicha
    void openConsultation();      // BotProcurar
    void exportMembers();         // BotExcel

    EditState editState() const { return state_; }
    bool inserting() const { return inserting_; }
    Dataset *members() const { return socios_; }
    Dataset *family() const { return det_; }
    Dataset *subjects() const { return docs_; }
    Dataset *pages() const { return pages_; }
    Dataset *history() const { return hist_; }
    QLineEdit *field(const QString &name) const;   // by object name ("Edit_NomeSocio")
    QTabWidget *notebook() const { return nb_; }
    QTableView *memberGrid() const { return grid1_; }
    QTableView *familyGrid() const { return grid2_; }
    int rowAge() const { return age_; }
    bool isRequired(QWidget *w) const;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void buildIdentification(QWidget *page);
    void buildFamily(QWidget *page);
    void buildDocuments(QWidget *page);
    void buildHistory(QWidget *page);
    void paintRequired();
    void paintAgeFields();
    void showMember();
    void showRow();
    void showPhoto();
    // What showLookups found of the codes typed on the identification page (nothing for a code
    // empty or unknown).
    struct ShownCodes {
        bool postalCode = false;
        std::optional<MemberFile::Code> category, admissionMode;
    };
    ShownCodes showLookups();
    void pageChanged(int index);
    // The identification shown without its page opening (a save under way), the header enabled.
    void showIdentification();
    void setHeaderEnabled(bool on);
    void addMemberChecks();
    void addFamilyChecks();
    bool testFields();
    bool testRowFields();
    QVariantMap memberValues() const;
    QVariantMap rowValues() const;
    void setMemberFieldsEnabled(bool on);
    void setRowFieldsEnabled(bool on);
    void refreshMembers(int codigo);
    void refreshFamily(const QString &tipo = {}, int detail = 0);
    QString rowTipo() const;
    int rowDetail() const;
    void joiningFee(int codigo);   // the joining-fee processing of a new member
    QLineEdit *edit(const QString &name, int maxLength = 0);
    bool runCheck(QWidget *w);
    void addCheck(const QString &name, std::function<QString()> fn);
    QString textOf(const QString &name) const;

    bool readOnly_ = false;
    rz::rights::Grant grant_;
    EditState state_ = Idle;
    bool inserting_ = false;
    bool rowInserting_ = false;
    bool error_ = false;
    int working_ = 0;
    int age_ = 0;
    QVariantMap before_, rowBefore_;
    QHash<QString, QString> required_;   // flag column -> "S"/"N"
    int binifAge_ = 0;
    int histField_ = 0;
    QHash<QWidget *, std::function<QString()>> checks_;
    QSet<QWidget *> failing_;
    bool inCheck_ = false;

    Dataset *socios_ = nullptr, *det_ = nullptr, *docs_ = nullptr, *pages_ = nullptr, *hist_ = nullptr;
    QTabWidget *nb_ = nullptr;
    QTableView *grid1_ = nullptr, *grid2_ = nullptr, *grid4_ = nullptr, *grid5_ = nullptr, *grid3_ = nullptr;
    QHash<QString, QLineEdit *> edits_;
    QTextEdit *observ_ = nullptr;
    QComboBox *sitTipo_ = nullptr;
    QLabel *labelActivo_ = nullptr, *labelSuspenso_ = nullptr, *labelIdade_ = nullptr, *photo_ = nullptr;
    QHash<QString, QLabel *> labels_;
    QPushButton *botInserir_ = nullptr, *botCancelar_ = nullptr, *botDelete_ = nullptr, *botPrint_ = nullptr;
    QPushButton *botSitInserir_ = nullptr, *botSitCancelar_ = nullptr, *botSitDelete_ = nullptr;
    ui::DateField *dataDoc_ = nullptr, *dataHist_ = nullptr;
    QCheckBox *chkErros_ = nullptr;
    QLineEdit *justif_ = nullptr, *justifData_ = nullptr, *justifUtil_ = nullptr;
};

} // namespace rz::members
