#pragma once
// "Diário de Recebimentos" (ReceiptsJournalScreen): the customer receipts of a date range and customer range,
// all, the unprinted or the printed ones, in a grid with a print form and a spreadsheet export.
//
// JournalScreen is the screen both journals share (the payments journal PaymentsJournalScreen in
// payments_journal.h): the limit fields, the grid, print and export.
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"
#include "treasury/accounts/rules/reports/journals.h"
#include "shell/rules/form_codes.h"

namespace rz::treasury::accounts {

class CurrentAccountJournal : public ui::Screen {
    Q_OBJECT
public:
    CurrentAccountJournal(JournalKind kind, QWidget *parent);
    JournalKind kind() const { return kind_; }
    Dataset *list() const { return list_; }
    QTableView *grid() const { return grid_; }
    JournalSelection selection() const;
    // Print: refuses bad limits with their message (nothing printed), else the preview.
    bool print();
    // The spreadsheet of the grid; the file written, empty when none.
    QString exportSheet();

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    virtual QString chapter() const = 0;
    virtual QString program() const = 0;
    virtual QStringList sheetTitles() const = 0;
    QLineEdit *entity1_, *entity2_, *number1_ = nullptr, *number2_ = nullptr;
    ui::DateField *data1_, *data2_;
    QRadioButton *all_ = nullptr, *notPrinted_ = nullptr, *printed_ = nullptr;

private:
    void openList();
    QString checkField(QWidget *field);
    JournalKind kind_;
    QPushButton *print_, *excel_;
    QTableView *grid_;
    Dataset *list_;
};

class ReceiptsJournalScreen : public CurrentAccountJournal {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::customerReceiptsJournal;
    explicit ReceiptsJournalScreen(QWidget *parent = nullptr);

protected:
    void setLanguage() override;
    QString chapter() const override { return QStringLiteral("RerAre C/C - Clientes"); }
    QString program() const override { return QStringLiteral("Diario Recebimentos"); }
    QStringList sheetTitles() const override;
};

} // namespace rz::treasury::accounts
