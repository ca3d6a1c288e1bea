#pragma once
// The member file's identification page (" Identificação "): the member list and the member's
// record (with the number and names in the screen's header), the edit that starts when the list is
// left and its save when the list takes the focus back, the new member, cancel and delete, the
// finds, the code descriptions and the record's buttons.
#include <QHash>
#include <QVariantMap>
#include <QWidget>
#include <optional>

#include "members/records/rules/file/member_file.h"
#include "members/records/rules/file/member_codes.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextEdit;

namespace rz {
class Dataset;
}
namespace rz::shell {
class TMailit;
}
namespace rz::rights {
struct Grant;
}

namespace rz::members {

class MemberFileFrame;
namespace memberfile {
class FieldChecks;
class Fields;
}

class MemberIdentificationPage : public QWidget {
    Q_OBJECT
public:
    // The page makes its fields in `fields` (the number and names into `header`, above the
    // notebook) and their checks in `checks`.
    MemberIdentificationPage(MemberFileFrame &frame, memberfile::Fields &fields, memberfile::FieldChecks &checks,
                             QBoxLayout *header, QWidget *parent);

    // What showLookups found of the codes typed (nothing for a code empty or unknown).
    struct ShownCodes {
        bool postalCode = false;
        std::optional<MemberCodes::Code> category, admissionMode;
    };
    ShownCodes showLookups();
    void showMember();
    void refreshMembers(int codigo);
    bool goToMember(int codigo);
    int currentMember() const;
    bool inserting() const { return inserting_; }
    // A new member or a change under way.
    bool editing() const { return inserting_ || !before_.isEmpty(); }
    // A change of a member read when the list was left (not a new one).
    bool changing() const { return !inserting_ && !before_.isEmpty(); }

    void insertMember();          // BotInserir
    void cancelMember();          // BotCancelar
    void deleteMember();          // BotDelete
    void startEdit();             // focus leaves the member list
    bool save();                  // focus returns to the member list; false when refused
    void findMember(bool byName); // "Busca por Nº de Sócio" (Insert) / "Busca por Nome de Sócio" (Ctrl+Insert)
    void printSheet();            // BotPrintFicha
    void exportMembers();         // BotExcel

    void setFieldsEnabled(bool on);
    void setHeaderEnabled(bool on);
    void setGrants(const rights::Grant &grant);
    QTableView *grid() const { return grid1_; }
    Dataset *members() const { return socios_; }

private:
    void buildHeader(QBoxLayout *header);
    void buildRecord(QWidget *page, QGridLayout *form, int &r);
    void buildButtons(QWidget *page, QGridLayout *form, int &r);
    void addChecks();
    bool testFields();
    QVariantMap memberValues() const;
    void joiningFee(int codigo);   // the joining-fee processing of a new member
    // The notice that a new member was saved under `saved`, not `asked` (none when they are equal).
    void setNumberNotice(int asked, int saved);
    QLineEdit *edit(const QString &name, int maxLength = 0);
    QLabel *label(const QString &name);

    MemberFileFrame &frame_;
    memberfile::Fields &fields_;
    memberfile::FieldChecks &checks_;
    Dataset *socios_ = nullptr;
    bool inserting_ = false;
    int working_ = 0;
    int proposed_ = 0;   // the number the new member was proposed (moved on when another workstation took it)
    int taken_ = 0;      // the proposed number another workstation took meanwhile (0: none)
    int movedTo_ = 0;    // the member saved under another number than the one asked (0: none)
    bool reopening_ = false;
    QVariantMap before_;
    QTableView *grid1_ = nullptr;
    QTextEdit *observ_ = nullptr;
    QLabel *labelActivo_ = nullptr, *labelSuspenso_ = nullptr, *numberNotice_ = nullptr;
    QHash<QString, QLabel *> labels_;
    shell::TMailit *mailSocio_ = nullptr;
    QPushButton *botInserir_ = nullptr, *botCancelar_ = nullptr, *botDelete_ = nullptr, *botPrint_ = nullptr;
};

} // namespace rz::members
