#pragma once
// The small commercial tables on the reference-table screen: VAT codes, payment conditions,
// shipping methods and the three classification tables, each with its print form. Deleting a
// row that other records still use is refused, naming what uses it.
#include "commercial/tables/rules/small_tables.h"
#include "commercial/tables/rules/usage.h"
#include "common/tables/screens/reference_table_screen.h"
#include "platform/report/columns.h"

#include <functional>
#include <memory>

namespace rz::report {
class Report;
class Context;
}

namespace rz::commercial {

using rz::tables::RefTableScreen;

RefTableScreen *createVatRatesScreen(QWidget *parent);    // VAT
RefTableScreen *createPaymentConditionsScreen(QWidget *parent);   // payment conditions
RefTableScreen *createShippingMethodsScreen(QWidget *parent);    // shipping methods
RefTableScreen *createClassification(ClassTable table, QWidget *parent);   // TFACF013, TFACF014, TFACF015

// The print form of a small table's screen in a print order.
std::unique_ptr<rz::report::Report> smallTableReport(RefTableScreen &screen, int order);
// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> smallTablePreviewAnswer;

// The pieces the small commercial tables share.
namespace smalltable {
using rz::tables::RefField;
using rz::tables::RefTableConfig;
RefField textField(const QString &field, const char *label, int width, bool upper = false);
// A key typed as text and kept exactly as typed (letter case included), at most `length`
// characters: empty, a beep; longer, "Texto com mais de N caracteres ...". No key is proposed.
void typedTextKey(RefTableConfig &c, int length);
// A number typed in a text box: empty, or a number in the program's format (read as rz::parseMoney reads it).
RefField numberField(const QString &field, const char *label, bool required, const char *requiredMessage);
// Number columns typed in text boxes go back to the row as numbers (an empty box: no value).
void storeNumbers(RefTableScreen &s, const QStringList &fields);
// Delete: refused while other records use the row (named by the message); otherwise asked,
// deleted and applied. Without the grant to alter, existing rows are only looked at.
void guard(RefTableScreen *s, QList<Use> uses, const char *question);
void guard(RefTableScreen *s, std::function<QString(const QVariant &key)> usedByKey, const char *question);
// A table of chapter "RerAre - Tabelas" read in key order, printed by smallTableReport.
RefTableConfig base(const char *form, const char *caption, const QString &program, const QString &table, const QString &key);
// A print form of the rows as listed: a title and the columns side by side (their widths and
// headings: rz::report::fieldColumn / textColumn). In a line taller than 5 mm the texts made from
// the row start at its top.
std::unique_ptr<rz::report::Report> columnReport(RefTableScreen &screen, const QString &title, QList<rz::report::Column> cols,
                                                 double detailHeight = 5);
// Splits the input area in two columns: the fields from `firstRight` on go to the right.
void twoColumns(RefTableScreen *s, const QString &firstRight);
// The preview (or the tests' answer).
void showReport(RefTableScreen &screen, rz::report::Report &r);
} // namespace smalltable

} // namespace rz::commercial
