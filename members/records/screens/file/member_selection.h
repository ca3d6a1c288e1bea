#pragma once
// What the screens that list a selection of members share: their filtered line edits, the
// buttons of their button rows, reading their list again, and for the member listing
// (MemberListingScreen, AccessCodesScreen) and the suspended members report (SuspendedReportScreen) the base
// `MemberSelectionScreen`: the bounds "Do Sócio Nº" / "Ao Sócio Nº" with the numeric and
// alphabetical member lookups, the name pattern, the list with its grid and the print right
// that printing and the spreadsheet export both need.
#include "platform/core/db.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"

class QBoxLayout;
class QGridLayout;

namespace rz::members {

namespace selection {
// A line edit of `screen` named `name` holding `text`, its events going to the screen's filter.
QLineEdit *filteredLine(QWidget *screen, const QString &name, const QString &text = QString());
// A button added to a button row: out of the focus chain, `hint` as its tooltip.
QPushButton *rowButton(QWidget *screen, QBoxLayout *row, const QString &name, const QString &text, const QString &hint = QString());
// Reads a list again by its statement and parameters; a database failure is shown.
void reopen(QWidget *screen, Dataset &list, const QString &sql, const db::Params &params);
} // namespace selection

class MemberSelectionScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    Dataset *list() const { return list_; }
    QLineEdit *field(const QString &name) const;
    QPushButton *button(const QString &name) const;
    // The numeric or alphabetical lookup of a bound: the chosen member's number becomes the bound
    // (nothing changes when the user closed the lookup without choosing).
    void setBoundFromLookup(bool upper, int codigo);

    virtual void openList() = 0;   // OpenSocios
    virtual void print() = 0;      // BitPreviewClick
    QString exportList();          // BotExcelClick

protected:
    // `rowKey`: the columns that tell the list's rows apart.
    MemberSelectionScreen(QWidget *parent, const QString &formName, const QStringList &rowKey);

    void closeDatasets() override;
    // The selection's bound that the lower or upper number field sets.
    virtual int &bound(bool upper) = 0;
    // A field of the screen other than the bounds and the name has lost the focus.
    virtual void otherFieldLeft(QLineEdit *) {}

    // The captions and fields of the bounds and the name, the bounds on one line or one below
    // the other.
    QGridLayout *rangeFields(bool boundsOnOneLine);
    // "Imprimir" and "Exportar" added to the button row.
    void addPrintButtons(QBoxLayout *row);
    // The print right of the screen's program: without it neither button shows.
    void readPrintGrant(const QString &chapter, const QString &program);
    // A field check's refusal: the message, and the focus back to `f` without checking again.
    void refuse(QLineEdit *f, const QString &msg);
    bool eventFilter(QObject *o, QEvent *e) override;

    rights::Grant grant_;
    Dataset *list_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *from_ = nullptr, *to_ = nullptr, *name_ = nullptr;
    QPushButton *botPreview_ = nullptr, *botExcel_ = nullptr;
    bool busy_ = false;

private:
    void fieldLeft(QLineEdit *e);
    void lookup(bool upper, bool byName);
};

} // namespace rz::members
