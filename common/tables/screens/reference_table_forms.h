#pragma once
// Helpers of the reference-table screens: flag fields, print orders and the column print form,
// the lookup pop-up, focus and Insert-key hooks, and the grant check before a screen opens.
#include "common/tables/screens/reference_table_screen.h"
#include "platform/core/db.h"
#include "common/tables/rules/reference_tables.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>

#include <QVariantMap>
#include <memory>
#include <optional>

namespace rz::report {
class Report;
}

namespace rz::tables {

// A one-character upper-case field that takes only the `allowed` letters (flags "S"/"N", "D"/"C").
RefField refFlagField(const QString &field, const char *label, const QString &name, const QStringList &allowed,
                      const char *message, const char *hint);

// A required text field: `length` characters at most; empty, it is refused with `requiredMessage`.
RefField refTextField(const QString &field, const char *label, const QString &name, int length, const char *requiredMessage);

// The print orders by code and by designation of a table read with `selectBase` (no ORDER BY).
QList<RefTableConfig::PrintOrder> refCodeAndNameOrders(const QString &selectBase, const QString &codeCol,
                                                        const QString &nameCol);

// The print form of a screen's rows in a print order (its page model via layout()), and its preview.
std::unique_ptr<rz::report::Report> refTableReport(RefTableScreen &screen, int order);
void refShowPrintForm(RefTableScreen &screen, int order);
// Tests take the print form here instead of the modal preview.
inline std::function<void(rz::report::Report &)> refPreviewAnswer;

// The "Localizar" lookup: a grid over a read; the chosen row's values, or nothing.
struct RefLookupColumn {
    QString field;
    QString title;
};
// Tests answer the lookup without a dialog: given the read, the chosen row.
inline std::function<std::optional<QVariantMap>(const QString &sql)> refLookupAnswer;
// `params` are the read's named parameters (":WFAMILIA").
std::optional<QVariantMap> refLookup(QWidget *parent, const QString &title, const QString &sql,
                                     const QList<RefLookupColumn> &columns, const db::Params &params = {});

// The usual sigla (upper case, required, unique) and designation (required) edits.
RefField refSiglaField(const QString &field, int length);
RefField refDesignacaoField(int length = 30);
// Runs `action` when `w` takes the focus (any reason but popups and window switches).
void refOnFocusIn(QWidget *w, std::function<void()> action);
// A look-up of `w`: Insert runs `action`, and `w`'s pop-up menu offers it as `caption` (the table's
// "Procurar" unless the field names its own). A second look-up of the field (Ctrl+Insert) and other
// entries go through rz::ui::addSearches / addPopupMenu (platform/ui/popup_menu.h).
void refOnInsertKey(QWidget *w, std::function<void()> action, const QString &caption = {});
// Runs `action` on `key` (a Qt::Key, with no modifier) in `w`; the key goes no further.
void refOnKey(QWidget *w, int key, std::function<void()> action);
// A grant row that lets the user open a table's screen (chapter "Tabelas").
bool refMayOpen(const QString &program);

} // namespace rz::tables
