#pragma once
// The member consultation list (MemberConsultationScreen "Consulta de Sócios"): members by number range,
// patterns and active state in one of four orders, the family rows and photo of the current
// member, the print "Tabela de Sócios" (optionally with the family rows) and both exports.
#include <memory>

#include "members/records/rules/file/consultation.h"
#include "platform/report/report.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::members {

class MemberConsultationScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberConsultation;
    explicit MemberConsultationScreen(QWidget *parent = nullptr);
    ~MemberConsultationScreen() override;

    ConsultationFilter filter() const { return filter_; }
    void openList();                      // OpenSocios
    std::unique_ptr<report::Report> buildReport();
    void print();
    QString exportMembers();
    QString exportFamily();
    Dataset *members() const { return list_; }
    Dataset *family() const { return det_; }
    QTableView *memberGrid() const { return grid1_; }

protected:
    void setLanguage() override;
    void openDatasets() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void fieldLeft(QLineEdit *e);
    void showFamily();
    void showPhoto();

    ConsultationFilter filter_;
    Dataset *list_ = nullptr, *det_ = nullptr;
    QTableView *grid1_ = nullptr, *grid2_ = nullptr;
    QLineEdit *from_ = nullptr, *to_ = nullptr, *surname_ = nullptr, *name_ = nullptr, *family_ = nullptr;
    QRadioButton *sit_[3] = {}, *ord_[4] = {};
    QCheckBox *printFamily_ = nullptr;
    QLabel *photo_ = nullptr;
};

} // namespace rz::members
