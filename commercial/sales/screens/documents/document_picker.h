#pragma once
// "Vendas Mercado Interno" picker: the working year's invoices, cash sales or
// credit notes of the user's series with their lines; "Alterar" picks the current one unless it
// is gone or was paid on the customer's account, "Sair" cancels. A document numbered and never
// closed (a workstation stopped while entering it) is shown "Por fechar" and picked only once the
// user confirms taking it up: the entry screen then closes it, or deletes it (annulled when its
// number may not go back).
#include <optional>

#include "commercial/sales/rules/documents/documents.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

class QStandardItemModel;

namespace rz::commercial::sales {

class ArticlePicture;

class SalesDocumentPicker : public rz::ui::Screen {
    Q_OBJECT
public:
    SalesDocumentPicker(int serie, bool mayAlter, QWidget *parent = nullptr);
    static constexpr const char *formCode = forms::salesDocumentPicker;
    std::optional<DocKey> picked() const { return picked_; }
    // Lists the documents of a type ("1", "2", "3") and stands on the last one.
    void listType(const QString &tipdoc);
    int rowCount() const;
    void selectRow(int row);
    // "Alterar": picks the current document (or acts as "Sair" when there is none).
    void pick();

    static QString unfinishedText();            // "Por fechar"
    static QString takeUpQuestion(int docnro);  // confirms taking up a document never closed

private:
    void showLines();
    int serie_;
    QString tipdoc_ = TipFactura;
    std::optional<DocKey> picked_;
    QList<DocKey> keys_;
    QList<bool> unfinished_;
    QRadioButton *facturas_ = nullptr, *vendas_ = nullptr, *creditos_ = nullptr;
    QTableView *docs_ = nullptr, *lines_ = nullptr;
    QStandardItemModel *docModel_ = nullptr, *lineModel_ = nullptr;
    QPushButton *alterar_ = nullptr, *sair_ = nullptr;
    ArticlePicture *picture_ = nullptr;
};

} // namespace rz::commercial::sales
