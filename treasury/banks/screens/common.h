#pragma once
// Pieces the bank screens share: grids over datasets, amounts as labels, the bank lookup and
// the bank-and-accounts panel of the reconciliation and the statement.
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <optional>

#include "platform/core/dataset.h"
#include "platform/core/money.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/fields.h"

class QBarSet;
class QChart;
class QDialog;
class QHBoxLayout;
class QPushButton;

namespace rz::report {
class Band;
class Context;
class Report;
}

namespace rz::ui {
class Screen;
}

namespace rz::treasury {

// Tests take a print form here instead of the modal preview.
inline std::function<void(report::Report &)> previewAnswer;
void showReport(report::Report &r, QWidget *parent);

// A read-only grid over a dataset with the given columns (field, caption, decimals).
struct GridColumn {
    QString field;
    QString caption;
    int decimals = -1;
};
QTableView *makeGrid(QWidget *parent, Dataset *ds, const QList<GridColumn> &cols, const QString &name);
// Space and Enter on `grid` do what its double click does (`act`, named `caption` in its tooltip):
// the keyboard alone reaches it.
void actOnKeys(QTableView *grid, const QString &caption, const std::function<void()> &act);

// "Localizar": banks by name; the chosen code.
std::optional<int> lookupBank(QWidget *parent);
// "Localizar": the movement types (of one direction, "P" or "R", or all); the chosen code.
std::optional<QString> lookupMovementType(QWidget *parent, const QString &direction = {});
// "Localizar": the parties of a kind ("B", "C", "F", "E"); the chosen row (CODIGO, NOME), nothing
// for another kind.
std::optional<QVariantMap> lookupParty(QWidget *parent, const QString &kind);
// "Localizar" over a read (with its bound parameters, named without the colon); the chosen row.
// It is the tables' look-up (tables::refLookup): tests answer it through tables::refLookupAnswer.
std::optional<QVariantMap> lookup(QWidget *parent, const QString &sql, const QList<QPair<QString, QString>> &cols,
                                  const QVariantMap &params = {});

// "Doc.Nº : " and the number of the current movement (Label_DocNro).
QLabel *docNumberLabel(QWidget *parent, Dataset *movements);
// "Imprimir" (returned) and "Terminar" (closes the screen) at the end of `row`, after `before`;
// none of them runs the field checks on taking the focus.
QPushButton *addPrintAndFinish(QDialog *screen, QHBoxLayout *row, const QList<QPushButton *> &before = {});
// A bar chart of the sets over the labels along the bottom, each bar marked with its value
// (`labelsFormat`, e.g. "@value €") and whole amounts up the side.
QChart *barChart(const QList<QBarSet *> &sets, const QStringList &labels, const QString &labelsFormat);
// The same over the rows of `rows`: one set for each pair of `sets` (its name, the column of its
// amounts), each row a group of bars captioned by its `labelColumn`.
QChart *barChart(const Dataset *rows, const QList<QPair<QString, QString>> &sets, const QString &labelColumn, const QString &labelsFormat);
// A movement's party on a print: its kind and name.
QString printedParty(const report::Context &c);

// The bank field with the bank's name and reconciled balance, the accounts grid and the
// current account's particulars (reconciliation and statement). The bank field's flow is the
// panel's: the focus coming back to it clears the panel (then `cleared`), "Procurar" (Insert or its
// pop-up menu) looks a bank up, and its check on leaving (addBankCheck) refuses an empty or unknown code;
// `chosen` follows a bank read by either.
class BankPanel : public QObject {
    Q_OBJECT
public:
    BankPanel(ui::Screen *screen, bool showRecon);
    QWidget *widget() const { return box_; }
    QLineEdit *edit() const { return edit_; }
    QTableView *grid() const { return grid_; }
    int bank() const { return bank_; }
    QString classif() const;   // class of the current account, "0" when none
    // Reads the bank (recomputing its accounts' balances); false when it does not exist.
    bool read(int code);
    void clear();
    Money4 reconBalance() const;
    QString bankName() const;
    QString phone() const;
    // The bank field's check; called from the screen's enableEvents.
    void addBankCheck();
    // The period of the lists: an end that holds no date is refused (DateField::invalidMessage())
    // with the focus back on it, an end before the start ("Limite de Datas Inválido") with the focus
    // back on the bank. True when the period holds.
    bool periodHolds(ui::DateField *from, ui::DateField *to);
    // Sets up an A4 print and fills its page header: the report's title, the bank, the period,
    // the current account's particulars and the balances. Free room: x 100 to 190 beside the period.
    report::Band &printHeader(report::Report &r, const QDate &from, const QDate &to) const;
signals:
    void accountChanged();
    void chosen();
    void cleared();
protected:
    bool eventFilter(QObject *o, QEvent *e) override;
private:
    void showAccount();
    ui::Screen *screen_;
    QWidget *box_;
    QLineEdit *edit_;
    QLabel *nome_, *recon_, *conta_, *gestor_, *tel_, *telemovel_;
    Dataset *contas_;
    QTableView *grid_;
    int bank_ = 0;
    bool loading_ = false;
};

} // namespace rz::treasury
