#pragma once
// "Diário de Recebimentos": the member receipts of a period and member range, each split by what
// it paid (joining fees, dues, their penalties), with its print and spreadsheet export.
#include "journal_screen.h"

namespace rz {
class Dataset;
}

namespace rz::members::accounts {

class TFACF1064 : public JournalScreen {
    Q_OBJECT
public:
    explicit TFACF1064(QWidget *parent = nullptr);
    Dataset *receipts() const { return list_; }
    Dataset *journal() const { return journal_; }
    std::unique_ptr<report::Report> makeReport() override;

protected:
    void setLanguage() override;
    QTableView *exportGrid() const override { return grid2_; }
    QString exportTitle() const override;

private:
    Dataset *list_, *journal_;
    QTableView *grid1_, *grid2_;
};

} // namespace rz::members::accounts
