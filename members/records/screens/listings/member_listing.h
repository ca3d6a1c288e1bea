#pragma once
// The member listing (MemberListingScreen "Listagem de Sócios"): the selection of members or family rows
// shown in a grid while it changes, printed in one of six layouts (labels, simple, complete,
// complete with the family, member sheets, attendance list) and exported to a spreadsheet.
// The access-code screen (AccessCodesScreen) is the same selection with its own differences.
#include <functional>
#include <memory>

#include "members/records/screens/file/member_selection.h"
#include "members/records/rules/listings/listing_query.h"
#include "platform/report/report.h"
#include "shell/rules/form_codes.h"

class QCheckBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace rz::members {

// Tests and benchmarks answer the listing's preview here (the report laid out while it shows)
// instead of the modal preview.
inline std::function<void(report::Report &)> listingPreview;

class MemberListingScreen : public MemberSelectionScreen {
    Q_OBJECT
public:
    // Its key in the menu and the rights.
    static constexpr const char *formCode = forms::memberListing;
    enum Layout { Labels = 0, Simple = 1, Complete = 2, CompleteFamily = 3, Sheet = 4, Attendance = 5 };

    explicit MemberListingScreen(QWidget *parent = nullptr, bool accessCodes = false);
    ~MemberListingScreen() override;

    const ListingSelection &selection() const { return sel_; }
    int layout() const { return layout_; }
    int firstLabel() const;
    QCheckBox *check(const QString &name) const;

    void openList() override;
    void restoreDefaults();    // BotDefaultClick
    // The chosen layout's print form over the current selection.
    virtual std::unique_ptr<report::Report> buildReport();
    void print() override;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    int &bound(bool upper) override { return upper ? sel_.to : sel_.from; }
    void otherFieldLeft(QLineEdit *e) override;

    bool accessCodes_ = false;
    ListingSelection sel_;

private:
    void buildListChoices(QHBoxLayout *top, bool accessCodes);
    void buildSituationBoxes(QVBoxLayout *left, bool accessCodes);
    void readControls();
    void situationClicked(int box);
    void layoutClicked(int index);
    void modeClicked();

    int layout_ = Labels;
    QLineEdit *years_[4] = {}, *dates_[4] = {};
    QRadioButton *kind_[3] = {};
    QCheckBox *sits_[ListingSelection::SituationCount] = {};
    QRadioButton *catAll_ = nullptr;
    QCheckBox *cats_[ListingSelection::CategoryCount] = {};
    QRadioButton *members_[4] = {}, *mode_[3] = {}, *group_[8] = {}, *order_[2] = {}, *layouts_[6] = {}, *email_[3] = {};
    QSpinBox *firstLabel_ = nullptr;
};

} // namespace rz::members
