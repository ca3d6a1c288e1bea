#pragma once
// "Diário de Vendas": the sales documents and notices of a range of customers and issue
// dates, printed with the summary per document type, the VAT and article-kind analyses and one
// section per type; the list exports to a spreadsheet.
#include <functional>
#include <memory>
#include <optional>

#include "commercial/sales/rules/prints/sales_journal.h"
#include "platform/report/report.h"
#include "platform/ui/screen.h"
#include "shell/rules/form_codes.h"

namespace rz::commercial::sales {

// The journal laid out: the summary, then each type present on pages of its own.
// The printed journal; `stop` is asked while its rows are read (SalesJournal::Stopped).
std::unique_ptr<report::Report> salesJournalReport(const QSqlDatabase &db, const JournalSelection &s,
                                                   const std::function<bool()> &stop = {});

// The journal's text of an amount, formatValor's ("1.234,50"), written from its cents: a month's
// journal prints a few hundred thousand.
QString journalAmount(Money4 v);

// Tests answer the journal's preview here (the report laid out while it shows) instead of the
// modal preview; the answer is what print() returns.
inline std::function<bool(report::Report &)> journalPreview;

class SalesJournalScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    static constexpr const char *formCode = forms::salesJournal;   // its menu and rights key
    explicit SalesJournalScreen(QWidget *parent = nullptr);
    ~SalesJournalScreen() override;

    // The selection typed; false with the message when it is not sound.
    bool readSelection(JournalSelection &s);
    void rebuildList();
    bool print();      // "Imprimir"
    QString exportList();   // "Exportar para Excel"

    QTableView *grid() const { return grid_; }
    Dataset *documents() const { return docs_; }
    QPushButton *printButton() const { return print_; }

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;

private:
    void showName(QLineEdit *box, QLabel *label);

    QLineEdit *cli1_, *cli2_, *data1_, *data2_;
    QLabel *nome1_, *nome2_;
    QTableView *grid_;
    Dataset *docs_ = nullptr;
    std::optional<JournalSelection> listed_;   // the selection the list shows
    QPushButton *print_, *export_, *close_;
};

} // namespace rz::commercial::sales
