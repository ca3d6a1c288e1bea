#pragma once
// The selection screen the member journals share: member range with its searches, issue-date
// range with its checks, the lists read again with the limits, the member photo of the current
// line, print and spreadsheet export (both under the print grant).
#include <QList>
#include <QString>
#include <memory>

#include "members/accounts/rules/reports/journals.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"

class QVBoxLayout;

namespace rz::report {
class Report;
}

namespace rz::members::accounts {

class JournalScreen : public ui::Screen {
    Q_OBJECT
public:
    JournalScreen(const QString &form, const QString &program, QWidget *parent);
    JournalLimits limits() const { return limits_; }
    // The print form over the journal as it stands (tests read its pages).
    virtual std::unique_ptr<report::Report> makeReport() = 0;
    void print();
    void exportJournal();
    // The journal's lines: the first grid shows them, the second one holds the export's columns.
    Dataset *journal() const { return journal_; }

protected:
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void reactivated() override;
    void closeDatasets() override;
    // The title line of the export under the company's name.
    virtual QString exportTitle() const = 0;

    QVBoxLayout *body() const { return body_; }
    // The lists the limits select, read in this order; the photo shows the member of the first
    // one's current line.
    void setLists(const QList<Dataset *> &lists);
    // A portrait A4 print of `source` (read to its end first) with the side margins given.
    std::unique_ptr<report::Report> journalReport(const QString &title, Dataset *source, double sideMargin) const;
    // The journal's first grid follows the last date field (Enter there checks the dates).
    void followLimits(QWidget *first);
    void showPhoto(int socio);
    // The page header lines every journal prints: limits as "Do Sócio Nº : ..." and dates.
    QString memberLimitsText() const;
    QString dateLimitsText() const;

    Dataset *journal_ = nullptr;
    QTableView *grid1_ = nullptr, *grid2_ = nullptr;

private:
    // Reads the lists again with the limits.
    void openLists();
    QString checkFirstMember();
    QString checkLastMember();
    QString checkLastDate();
    QString program_;
    QList<Dataset *> lists_;
    QLineEdit *soc1_, *soc2_;
    rz::ui::DateField *dat1_, *dat2_;
    QLabel *photo_;
    QPushButton *print_, *excel_;
    QVBoxLayout *body_;
    bool mayPrint_ = false;
    JournalLimits limits_;
};

} // namespace rz::members::accounts
