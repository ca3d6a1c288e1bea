#pragma once
// "Diário de Facturação": the member documents issued in a period for a member range (joining
// fees, dues, penalties and discount documents, each amount in its column), with its print
// (summary of gross, discounts and net) and spreadsheet export.
#include "journal_screen.h"

namespace rz {
class Dataset;
}

namespace rz::members::accounts {

class TFACF1067 : public JournalScreen {
    Q_OBJECT
public:
    explicit TFACF1067(QWidget *parent = nullptr);
    Dataset *journal() const { return journal_; }
    std::unique_ptr<report::Report> makeReport() override;

protected:
    void setLanguage() override;
    QTableView *exportGrid() const override { return grid2_; }
    QString exportTitle() const override;

private:
    Dataset *journal_;
    QTableView *grid1_, *grid2_;
};

} // namespace rz::members::accounts
