#pragma once
// "Vendas Mercado Interno": invoices, cash sales and credit notes entered line by line. The document is identified by type, number and date (the number writes the header at
// once and is then locked), the header is filled on three tabs with their checks and lookups,
// the lines are saved one by one (each save with its stock movement and totals), and the
// document is closed ("&Fechar"), deleted ("&E"), abandoned ("&C") or an existing one opened for
// alteration through the picker ("&A").
#include <functional>
#include <optional>
#include <utility>

#include <QList>

#include "commercial/sales/rules/entry/sales_log.h"
#include "commercial/sales/rules/documents/closing.h"
#include "commercial/sales/rules/documents/documents.h"
#include "commercial/sales/rules/documents/lines.h"
#include "commercial/sales/rules/entry/numbering.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QComboBox;
class QStandardItemModel;
class QVBoxLayout;
class QWidget;

namespace rz::commercial::sales {

class TableButtons;

class SalesDocumentsScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    explicit SalesDocumentsScreen(QWidget *parent = nullptr);
    // The key of the menu and of the rights.
    static constexpr const char *formCode = forms::salesDocuments;

    enum class State { Idle, Header, Lines };
    State state() const { return state_; }
    std::optional<DocKey> document() const { return doc_; }

    // Tests: the picker's answer instead of the modal picker (nothing = "Sair").
    static inline std::function<std::optional<DocKey>(const QString &tipdoc, int serie)> pickerAnswer;

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    bool canClose() override;

private:
    // The screen's widgets (sales_documents_layout.cpp).
    void build();
    void buildIdentification(QVBoxLayout *top);
    void buildHeaderPages(QVBoxLayout *top);
    void buildLineArea(QVBoxLayout *top);
    void connectActions();
    // The fields' checks, a group of fields each, and the look-ups (sales_documents_checks.cpp).
    void addChecks();
    void addDocumentChecks();
    void addCustomerChecks();
    void addConditionChecks();
    void addDeliveryChecks();
    void addLineChecks();
    std::function<QString()> percentCheck(QLineEdit *field);
    void addLookups();
    void toIdle();
    void toHeader();
    void toLines();
    void proposeNumber();
    void openExisting();
    void abandon();
    void closeDocument();
    void deleteDocument();
    void showHeader();
    bool storeHeader();   // false when the header was refused (message shown)
    // The header's fields that hold a text of the header as it is, and those that hold a code
    // (shown empty for 0): both ways through one list.
    QList<std::pair<QLineEdit *, QString HeaderFields::*>> headerTexts() const;
    QList<std::pair<QLineEdit *, int HeaderFields::*>> headerCodes() const;
    // Runs a step's work (false from it: the step stops there): a sales refusal is warned of, after
    // a beep when `beep`, a database failure shown. False when the step did not go through.
    bool attempt(const std::function<bool()> &work, bool beep);
    SalesClosing closing() const;
    LoggedDocument loggedDocument() const;   // the open document as the log rows name it
    // The lines (sales_documents_lines.cpp).
    void refreshLines();
    void refreshTotals();
    void beginLine(bool alter);
    void saveCurrentLine();
    // The line's save, asked once however many ways the line was left (price, Enter on its end).
    void queueSave();
    void deleteLine();
    void cancelLine();
    void clearLineFields();
    void setLineFieldsEnabled(bool on);
    QList<QLineEdit *> lineFields() const;
    void takeArticle();
    void showStock(const QString &artigo);
    void showPicture(const QString &artigo);
    void refreshDescriptions();   // the second header page's descriptions from the header's codes
    QString currentTipdoc() const;
    QLineEdit *edit(QWidget *page, const QString &name, int maxLength = 0);

    static double number(const QLineEdit *e, bool *ok = nullptr);
    // The payment condition typed, as shown beside its code; nothing when empty or unknown.
    static std::optional<QString> conditionOf(const QString &typed);
    // Width of a line's designation (FACMOVDET.DESIGNACAO).
    static constexpr int kDesignacaoMax = 60;

    SalesSettings settings_;
    UserSalesSetup user_;
    rz::commercial::LogOptions logOptions_;
    State state_ = State::Idle;
    std::optional<DocKey> doc_;
    std::optional<DocumentStamp> picked_;   // the document opened for alteration, as the user has it
    bool altered_ = false;
    HeaderValues opened_;
    int openedCustomer_ = 0;
    QDate provisional_;
    int proposed_ = 0;   // the number last proposed in the number field
    bool mayInsert_ = true, mayDelete_ = true;
    bool lineOpen_ = false, lineAltered_ = false, saveQueued_ = false;
    bool deliveryFromCustomer_ = false;   // "Morada do Cliente" on the delivery place of this document
    std::optional<SalesLine> lineBefore_;
    int proposedWarehouse_ = 0;
    QList<SalesLine> lines_;

    QComboBox *type_ = nullptr;
    QLineEdit *number_ = nullptr, *date_ = nullptr;
    QLineEdit *valmerc_ = nullptr, *valdesc_ = nullptr, *valiva_ = nullptr, *valirs_ = nullptr, *valtot_ = nullptr;
    QPushButton *alterDoc_ = nullptr, *cancelDoc_ = nullptr, *deleteDoc_ = nullptr, *quit_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    TableButtons *panel_ = nullptr;
    QLineEdit *cliNro_ = nullptr, *cliNom_ = nullptr, *morada1_ = nullptr, *morada2_ = nullptr, *codPostal_ = nullptr,
              *sigla_ = nullptr, *nif_ = nullptr;
    QLabel *localidade_ = nullptr;
    QLineEdit *iseIva_ = nullptr, *codPrc_ = nullptr, *codDes_ = nullptr, *desFix_ = nullptr, *cndPgt_ = nullptr, *banco_ = nullptr,
              *observ1_ = nullptr, *observ2_ = nullptr, *tipoFactura_ = nullptr;
    QLabel *codDesName_ = nullptr, *cndPgtName_ = nullptr, *bancoName_ = nullptr;
    QLineEdit *locCarga_ = nullptr, *locDescarga_ = nullptr, *ldMorada1_ = nullptr, *ldMorada2_ = nullptr, *ldCodPostal_ = nullptr,
              *metExpedicao_ = nullptr, *viatura_ = nullptr, *horaSaida_ = nullptr;
    QLabel *locCargaName_ = nullptr, *locDescargaName_ = nullptr, *ldLocalidade_ = nullptr;
    QWidget *lineArea_ = nullptr;
    QTableView *grid_ = nullptr;
    QStandardItemModel *model_ = nullptr;
    QLineEdit *guiNro_ = nullptr, *guiData_ = nullptr, *artigo_ = nullptr, *armazem_ = nullptr, *designacao_ = nullptr,
              *quantid_ = nullptr, *unvend_ = nullptr, *lineCodDes_ = nullptr, *prcDesc_ = nullptr, *preco_ = nullptr,
              *codIva_ = nullptr;
    QLabel *prcIva_ = nullptr, *designLength_ = nullptr, *stockPanel_ = nullptr, *picture_ = nullptr;
    QString lastGuia_;   // the last delivery-note number typed (F1 puts it back)
    QPushButton *cancelLine_ = nullptr, *deleteLine_ = nullptr, *closeDoc_ = nullptr, *insertLine_ = nullptr, *alterLine_ = nullptr;
};

} // namespace rz::commercial::sales
