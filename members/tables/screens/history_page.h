#pragma once
// The history page of an audited record: its change rows from a chosen date, in three grids (one
// per language, only the session language's shown), the justification of the current row and
// its withdrawal, export to a spreadsheet and the history print.
//
// Used by the joining-fee and dues screens; the member file puts one on its own history tab.
#include <QWidget>
#include <memory>

#include "members/tables/rules/history.h"
#include "platform/core/dataset.h"
#include "platform/ui/fields.h"
#include "platform/ui/screen.h"

class QComboBox;
class QToolButton;

namespace rz::report {
class Report;
}

namespace rz::members {

class HistoryPage : public QWidget {
    Q_OBJECT
public:
    // justifyForm: object name of the justification dialog (forms::joiningFeeJustification); printTitle: caption
    // and title of the history print ("Histórico de alterações de Jóias").
    HistoryPage(ChangeHistory history, int owner, const QString &justifyForm, const QString &printTitle,
                QWidget *parent = nullptr);
    ~HistoryPage() override;

    // The page was selected: the window opens one year back from the working date.
    void enter();
    void leave();   // the window is closed
    // Reopens the window from the picker's date (as closing the calendar does).
    void reopen();

    // Buttons shown by the user's grant (IMPRIMIR).
    void setPrintAllowed(bool on);

    // Commands of the page, on the current row of the window.
    void justifyCurrent();
    void cancelJustification();
    QString exportGrid();   // the file written, empty after a message
    void print();
    // The history print over the window's rows (for the preview and the tests).
    std::unique_ptr<report::Report> buildReport();

    Dataset *window() const { return window_; }
    QTableView *visibleGrid() const;
    const ChangeHistory &history() const { return history_; }

    // Tests answer the justification dialog without showing it: the text, or nothing to cancel.
    static inline std::function<std::optional<QString>(const QStringList &offered)> justifyAnswer;

signals:
    void printed();   // the screen goes back to its first tab

private:
    HistoryRow currentRow() const;
    void locate(const HistoryRow &r);
    void showJustification();

    ChangeHistory history_;
    int owner_;
    QString justifyForm_, printTitle_;
    Dataset *window_ = nullptr;
    rz::ui::DateField *editDataHist_ = nullptr;
    QTableView *grids_[3] = {nullptr, nullptr, nullptr};
    QLineEdit *editJust_ = nullptr, *editJustData_ = nullptr, *editJustUtil_ = nullptr;
    QPushButton *botJustifica_ = nullptr, *botAnular_ = nullptr, *botExcel_ = nullptr, *botPrint_ = nullptr;
};

// The justification dialog: an editable list of the justifications used so far.
class HistoryJustifyDialog : public rz::ui::Screen {
    Q_OBJECT
public:
    HistoryJustifyDialog(const QString &formName, const QStringList &offered, QWidget *parent = nullptr);
    QString text() const;
    bool cancelled() const { return cancelled_; }
    QComboBox *combo() const { return combo_; }

protected:
    void setLanguage() override;

private:
    QComboBox *combo_ = nullptr;
    bool cancelled_ = false;
};

} // namespace rz::members
