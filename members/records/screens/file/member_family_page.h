#pragma once
// The member file's family page ("Agregado Familiar"): the member's family rows, the row's
// record with its age-dependent fields and its photo, the new row, its save (when the list takes
// the focus back), cancel and delete, and the row's dialogs (situation, mandates, cards).
#include <QHash>
#include <QVariantMap>
#include <QWidget>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace rz {
class Dataset;
}
namespace rz::shell {
class TMailit;
}

namespace rz::members {

class MemberFileFrame;
namespace memberfile {
class FieldChecks;
class Fields;
}

class MemberFamilyPage : public QWidget {
    Q_OBJECT
public:
    // The page makes its fields in `fields` and their checks in `checks`; it reads the member's
    // admission date typed on the identification from `fields`.
    MemberFamilyPage(MemberFileFrame &frame, memberfile::Fields &fields, memberfile::FieldChecks &checks, QWidget *parent);

    // The page opened for the member shown: his own row made where he has none, the rows read.
    void open();
    void close();
    // The age from which the "#" fields are asked (FILHOS_BINIF_ANOS).
    void setBinifAge(int years) { binifAge_ = years; }

    void insertFamilyRow();       // BotSitInserir
    void cancelFamilyRow();       // BotSitCancelar
    void deleteFamilyRow();       // BotSitDelete
    void startRowEdit();          // focus leaves the family grid
    bool saveRow();               // focus returns to it; false when refused
    void locatePhoto();           // BotLocalizar
    void deletePhoto();           // BotDeleteFoto
    // A new row or a change under way.
    bool editing() const { return rowInserting_ || !rowBefore_.isEmpty(); }
    void setRowFieldsEnabled(bool on);
    void setButtonsVisible(bool insert, bool remove);
    // The rows read again, `tipo`/`detail` current when given.
    void refreshFamily(const QString &tipo = {}, int detail = 0);

    QString rowTipo() const;
    int rowDetail() const;
    Dataset *family() const { return det_; }
    QTableView *grid() const { return grid2_; }

private:
    void buildRecord(QWidget *page, QBoxLayout *into);
    void buildButtons(QWidget *page, QBoxLayout *into);
    void addChecks();
    void addDateChecks();
    void paintAgeFields();
    void showRow();
    void showPhoto();
    bool testRowFields();
    // Asks to confirm the admission date typed once the move to the next field is done; No
    // takes the focus back to it.
    void confirmAdmissionLater(const QString &typed);
    QVariantMap rowValues() const;
    QLineEdit *edit(const QString &name, int maxLength = 0);
    QLabel *label(const QString &name);

    MemberFileFrame &frame_;
    memberfile::Fields &fields_;
    memberfile::FieldChecks &checks_;
    Dataset *det_ = nullptr;
    bool rowInserting_ = false;
    QVariantMap rowBefore_;
    int age_ = 0;
    int binifAge_ = 0;
    QTableView *grid2_ = nullptr;
    QComboBox *sitTipo_ = nullptr;
    QLabel *labelIdade_ = nullptr, *photo_ = nullptr;
    QHash<QString, QLabel *> labels_;
    shell::TMailit *mailAgregado_ = nullptr;
    QPushButton *botSitInserir_ = nullptr, *botSitCancelar_ = nullptr, *botSitDelete_ = nullptr;
};

} // namespace rz::members
