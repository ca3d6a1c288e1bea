/*
 * Builds ready-made field descriptions and print orders for table screens, runs the modal lookup
 * over a query, and hooks actions to focus and key events. The builders fill plain values that the
 * screen interprets later, while the lookup opens its own dataset, shows it in a grid and returns
 * a copy of the chosen row. Hooks are objects owned by the widget they watch, so callers have
 * nothing to keep or free. The grant check reads the user's rights for one program.
 */
#include "common/tables/screens/reference_table_forms.h"

#include "common/tables/rules/reference_tables.h"
#include "platform/core/dataset.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/popup_menu.h"

#include "shell/rules/rights.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace rz::tables {

// The field is not marked required, so whether empty passes depends on how the screen applies the
// allowed list.
RefField refFlagField(const QString &field, const char *label, const QString &name, const QStringList &allowed,
                      const char *message, const char *hint)
{
    RefField f;
    f.field = field;
    f.label = label;
    f.kind = RefField::Upper;
    f.name = name;
    f.maxLength = 1;
    f.allowed = allowed;
    f.allowedMessage = message;
    f.hint = hint;
    return f;
}

RefField refTextField(const QString &field, const char *label, const QString &name, int length, const char *requiredMessage)
{
    RefField f;
    f.field = field;
    f.label = label;
    f.name = name;
    f.maxLength = length;
    f.required = true;
    f.requiredMessage = requiredMessage;
    return f;
}

// The labels are marked for extraction under the context "RefTablePrintOrder" and stored
// untranslated, so whoever shows them must translate them in that same context.
QList<RefTableConfig::PrintOrder> refCodeAndNameOrders(const QString &selectBase, const QString &codeCol,
                                                        const QString &nameCol)
{
    return {{QT_TRANSLATE_NOOP("RefTablePrintOrder", "Numérica"), reftables::orderedBy(selectBase, codeCol)},
            {QT_TRANSLATE_NOOP("RefTablePrintOrder", "Alfabética"), reftables::orderedBy(selectBase, nameCol)}};
}

// Nothing is returned for a failed read, a cancelled dialog or an empty result alike; a failed
// read has already shown its message.
std::optional<QVariantMap> refLookup(QWidget *parent, const QString &title, const QString &sql,
                                     const QList<RefLookupColumn> &columns, const db::Params &params)
{
    if (refLookupAnswer)
        return refLookupAnswer(sql);
    QDialog dlg(parent);
    dlg.setObjectName(QStringLiteral("Localizar"));
    dlg.setWindowTitle(title);
    auto *lay = new QVBoxLayout(&dlg);
    Dataset ds(db::Club);
    ds.setSql(sql);
    for (const auto &p : params)
        ds.setParam(p.first, p.second);
    try {
        ds.open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(parent, e.message);
        return std::nullopt;
    }
    // Declared after ds, which it reads through a pointer, so it is destroyed first.
    rz::ui::DatasetModel model(&ds);
    QList<rz::ui::DatasetModel::Column> cols;
    for (const auto &c : columns)
        cols.append({c.field, c.title});
    model.setColumns(cols);
    auto *view = new QTableView(&dlg);
    view->setModel(&model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Has to follow setModel(), and comes before the dialog's width is computed from these column
    // widths.
    rz::ui::fitColumns(view);
    lay->addWidget(view);
    // OK takes the current row, Cancel (or Escape) takes none.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("RefTable", "Cancelar"));
    lay->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    QObject::connect(view, &QTableView::activated, &dlg, &QDialog::accept);
    // Whether a double click also raises activated depends on the platform's style, so it is
    // connected separately.
    QObject::connect(view, &QTableView::doubleClicked, &dlg, &QDialog::accept);
    // With a row already current, OK or Enter works at once; an empty result leaves no valid
    // index, and OK then returns nothing.
    if (ds.rowCount() > 0)
        view->setCurrentIndex(model.index(0, 0));
    // Wide enough for the fitted columns where the screen allows.
    int wanted = view->verticalHeader()->width() + 2 * view->frameWidth() + 40;
    for (int c = 0; c < model.columnCount(); ++c)
        wanted += view->columnWidth(c);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
    // Nine tenths of the screen is the limit: on 1920 pixels, 1728. The inner max keeps the upper
    // bound from falling below 520, which std::clamp does not allow: a 500-pixel screen gives room
    // 450, and the dialog gets 520.
    dlg.resize(std::clamp(wanted, 520, std::max(520, room)), 360);
    if (dlg.exec() != QDialog::Accepted || !view->currentIndex().isValid())
        return std::nullopt;
    QVariantMap out;
    // The view's row is used directly as the dataset's row. That holds while no sorting or
    // filtering proxy stands between them.
    const int r = view->currentIndex().row();
    // Copies every field of the read, not just the columns shown, so a caller can query a key
    // without displaying it.
    for (const QString &f : ds.fieldNames())
        out.insert(f, ds.value(r, f));
    return out;
}

RefField refSiglaField(const QString &field, int length)
{
    RefField f;
    f.field = field;
    f.label = QT_TRANSLATE_NOOP("RefTable", "Sigla : ");
    f.kind = RefField::Upper;
    f.name = QStringLiteral("Edit_Sigla");
    f.maxLength = length;
    f.required = true;
    f.unique = true;
    return f;
}

RefField refDesignacaoField(int length)
{
    RefField f;
    f.field = QStringLiteral("DESIGNACAO");
    f.label = QT_TRANSLATE_NOOP("RefTable", "Designação : ");
    f.name = QStringLiteral("Edit_Designacao");
    f.maxLength = length;
    f.required = true;
    return f;
}

namespace {
// One filter for two uses: with FocusIn the key is ignored and the event passes on; otherwise the
// type must be KeyPress, since the event is then cast to a key event.
class EventHook : public QObject {
public:
    // Being a child of the widget, the hook is deleted with it, and so is whatever the action has
    // captured.
    EventHook(QWidget *w, QEvent::Type type, int key, std::function<void()> action)
        : QObject(w), type_(type), key_(key), action_(std::move(action))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != type_)
            return false;
        if (type_ == QEvent::FocusIn) {
            const auto r = static_cast<QFocusEvent *>(e)->reason();
            // A closing menu or a return to the window gives the focus back without the user
            // having moved to the field, so the action is not repeated.
            if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason)
                return false;
            action_();
            return false;
        }
        const auto *k = static_cast<QKeyEvent *>(e);
        // The keypad flag is masked out, so Insert on the keypad matches as the main key does,
        // while Shift or Ctrl with the key does not.
        if (k->key() == key_ && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            action_();
            // Consumes the key, so the widget does not act on it as well.
            return true;
        }
        return false;
    }

private:
    QEvent::Type type_;
    int key_;
    std::function<void()> action_;
};
} // namespace

void refOnFocusIn(QWidget *w, std::function<void()> action)
{
    new EventHook(w, QEvent::FocusIn, 0, std::move(action));
}

void refOnInsertKey(QWidget *w, std::function<void()> action, const QString &caption)
{
    ui::addSearches(w, {{caption.isEmpty() ? QCoreApplication::translate("RefTable", "Procurar") : caption, std::move(action)}});
}

// Qt calls the newest filter first, so a second hook for the same key on the same widget takes the
// key before the earlier one sees it.
void refOnKey(QWidget *w, int key, std::function<void()> action)
{
    new EventHook(w, QEvent::KeyPress, key, std::move(action));
}

bool refMayOpen(const QString &program)
{
    // Both conditions are needed: without a grant row access is refused, and a row that exists can
    // still withhold it.
    const rights::Grant g = rights::ReadAcessosUtil(QStringLiteral("Tabelas"), program);
    return g.found && g.aceder;
}

} // namespace rz::tables
