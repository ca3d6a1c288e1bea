#pragma once
// One member's current account as the consultation screens show it: the documents with their
// days and running balance, the payment lines of the document under the cursor, the member's
// name, telephones, e-mail and photo, and his ageing balances. Reads only.
#include <QWidget>

#include "members/accounts/rules/reports/consultation.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace rz {
class Dataset;
}

namespace rz::members::accounts {

class MemberAgeingPanel;

class AccountView : public QWidget {
    Q_OBJECT
public:
    explicit AccountView(QWidget *parent = nullptr);

    // Lists the member's documents (open ones unless `history`; due dates inside `window` when it
    // is valid) and fills the rest. Returns the number of documents listed. Throws db::DbError.
    int showMember(int socio, bool history, const AccountWindow &window = {});
    void clear();

    int socio() const { return socio_; }
    Dataset *documents() const { return docs_; }
    Dataset *payments() const { return lines_; }
    QTableView *documentsGrid() const { return docsGrid_; }
    MemberAgeingPanel *ageingPanel() const { return panel_; }

private:
    void showContacts();
    void showPhoto();

    int socio_ = 0;
    Dataset *docs_ = nullptr, *lines_ = nullptr;
    QTableView *docsGrid_ = nullptr, *linesGrid_ = nullptr;
    QLineEdit *nome_ = nullptr, *telefone_ = nullptr, *telemovel_ = nullptr, *fax_ = nullptr, *email_ = nullptr;
    QLabel *photo_ = nullptr;
    MemberAgeingPanel *panel_ = nullptr;
};

} // namespace rz::members::accounts
