#pragma once
// One party's account as the overview and the analysis screens show it: its documents with the
// running balance and days overdue computed on the working date (nothing written), the
// settlement lines of the current document, a customer's sales-document article lines, and the
// party's ageing panel.
#include <QWidget>

#include "treasury/accounts/rules/ageing/ageing_analysis.h"

class QLabel;
class QStandardItemModel;
class QTableView;

namespace rz {
class Dataset;
}
namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::accounts {

class AccountDetail : public QWidget {
    Q_OBJECT
public:
    AccountDetail(Side side, QWidget *parent);
    // Shows the party's account; the view it computed (lines up to a document that stopped it,
    // whose message was already shown).
    AccountView show(int entity, bool history, const QDate &firstDue = {}, const QDate &lastDue = {});
    // The same, for an account read already (readPartyAccount, under the screen's gauge).
    AccountView show(int entity, const PartyAccount &read);
    void clear();

    int entity() const { return entity_; }
    const AccountView &view() const { return view_; }
    QTableView *documentsGrid() const { return docsGrid_; }
    void setCurrentDocument(int row);
    Dataset *lines() const { return lines_; }
    Dataset *articles() const { return arts_; }
    rz::accounts::PainelIdades *panel() const { return panel_; }
    QLabel *picture() const { return picture_; }

private:
    // The documents of view_ into the grid, after the message of a view that stopped early.
    void fillDocuments();
    void documentChanged(int row);
    void showPicture();

    Side side_;
    int entity_ = 0;
    AccountView view_;
    QStandardItemModel *model_;
    QTableView *docsGrid_, *linesGrid_, *artsGrid_ = nullptr;
    Dataset *lines_, *arts_;
    rz::accounts::PainelIdades *panel_;
    QLabel *picture_ = nullptr;
};

} // namespace rz::treasury::accounts
