#pragma once
// CustomerConsultationScreen "Consulta de C/ Correntes, Clientes" and SupplierConsultationScreen "Consulta de C/ Correntes,
// Fornecedores": one party's documents due in a range of dates with the running balance and days
// past due, the settlement lines of the current document, for customers the article lines of a
// sales document with the article's picture, the party's ageing panel, and the documents exported
// to a spreadsheet.
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/settlement/documents.h"
#include "shell/rules/form_codes.h"

namespace rz::accounts {
class PainelIdades;
}

namespace rz::treasury::accounts {

class AccountConsultation : public rz::ui::Screen {
    Q_OBJECT
public:
    AccountConsultation(Side side, QWidget *parent);

    void consult();        // "&Consultar" (and a click on "Histórico ? ")
    void newParty();       // "&Novo Cliente" / "&Novo Forn."
    QString exportDocuments();

    Side side() const { return side_; }
    int party() const { return party_; }
    QLineEdit *firstDate() const { return venc1_; }
    QLineEdit *lastDate() const { return venc2_; }
    QCheckBox *historyBox() const { return history_; }
    QPushButton *beginButton() const { return begin_; }
    QLabel *picture() const { return picture_; }
    QTableView *documentsGrid() const { return docsGrid_; }
    QTableView *linesGrid() const { return linesGrid_; }
    Dataset *documents() const { return docs_; }
    Dataset *lines() const { return lines_; }
    Dataset *articles() const { return arts_; }
    rz::accounts::PainelIdades *panel() const { return panel_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    QString checkParty();
    void showPanel();
    void cleanPanel();
    void setEntryEnabled(bool on);
    void documentChanged();
    void showPicture();

    Side side_;
    int party_ = 0;
    bool consulting_ = false;
    QLineEdit *partyEdit_ = nullptr, *venc1_ = nullptr, *venc2_ = nullptr;
    QLabel *name_ = nullptr, *mark_ = nullptr, *carta_ = nullptr, *dataCob_ = nullptr, *picture_ = nullptr;
    QCheckBox *history_ = nullptr;
    QPushButton *begin_ = nullptr, *new_ = nullptr;
    QTableView *docsGrid_ = nullptr, *linesGrid_ = nullptr, *artsGrid_ = nullptr;
    Dataset *docs_ = nullptr, *lines_ = nullptr, *arts_ = nullptr;
    rz::accounts::PainelIdades *panel_ = nullptr;
};

class CustomerConsultationScreen : public AccountConsultation {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerConsultation;
    explicit CustomerConsultationScreen(QWidget *parent = nullptr) : AccountConsultation(Side::Customer, parent) {}
};

class SupplierConsultationScreen : public AccountConsultation {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::supplierConsultation;
    explicit SupplierConsultationScreen(QWidget *parent = nullptr) : AccountConsultation(Side::Supplier, parent) {}
};

} // namespace rz::treasury::accounts
