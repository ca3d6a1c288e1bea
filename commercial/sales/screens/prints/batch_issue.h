#pragma once
// "Emissão de Facturação ( Mercado Interno )": the invoices, cash sales or credit notes
// of a selection printed in one run in the copies ticked.
#include "commercial/sales/rules/prints/batch_issue.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

class ArticlePicture;

class BatchIssueScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::batchIssue;   // its menu and rights key
    explicit BatchIssueScreen(QWidget *parent = nullptr);
    ~BatchIssueScreen() override;

    void setType(const QString &tipdoc);
    // The selection typed; false with the message when it is not sound.
    bool readSelection(BatchSelection &s);
    void rebuildList();
    // "Imprimir": true when pages were delivered (the documents are then marked printed).
    bool print();

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    // The selection as typed on the screen.
    BatchSelection typedSelection() const;
    // The lines of the listed document on `row` (none: no lines), the first one current.
    void showLines(int row);
    // The name of the customer typed beside its number (none for 0 or an unknown number).
    void showCustomerName();

    QString tipdoc_ = QStringLiteral("1");
    QList<BatchDocument> docs_;
    QStringList names_;
    QRadioButton *fact_, *vd_, *nc_;
    QLabel *cliNome_ = nullptr;
    QLineEdit *cli_, *serie1_, *serie2_, *doc1_, *doc2_, *data1_, *data2_;
    QCheckBox *reprint_;
    QLineEdit *vias_[8];
    QCheckBox *ticks_[8];
    QTableWidget *list_, *lines_;
    ArticlePicture *picture_;
    QPushButton *print_, *close_;
};

} // namespace rz::commercial::sales
