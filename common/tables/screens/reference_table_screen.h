#pragma once
// The reference-table screen: one grid of a small code table over an input area bound to the
// current row, with insert / cancel / delete / print / finish. Leaving the grid starts a change
// of the current row, entering it again saves (field checks, apply, re-read); Insert asks for the
// new code first. Each table gives a RefTableConfig; screens with more to do derive and use the hooks.
#include "platform/core/dataset.h"
#include "platform/ui/dataset_model.h"
#include "platform/ui/screen.h"
#include "shell/rules/rights.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QGridLayout;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;

namespace rz::ui {
class Binder;
}

namespace rz::tables {

class RefTableScreen;
class RefTableChecks;
class RefTableEditor;

// What a check says about a value: ok, or refused with a message (an empty message: beep only).
struct RefCheck {
    bool ok = true;
    QString message;
    static RefCheck pass() { return {}; }
    static RefCheck beep() { return {false, {}}; }
    static RefCheck fail(const QString &m) { return {false, m}; }
};

// One edit of the input area.
struct RefField {
    enum Kind { Text, Upper, Check, Spin, Combo };
    QString field;              // dataset field; empty for an unbound control
    const char *label = "";     // caption source text (translated in the screen's context)
    Kind kind = Text;
    QString name;               // control name, e.g. "Edit_Sigla"
    int maxLength = 0;
    QString on = QStringLiteral("S"), off = QStringLiteral("N");   // check boxes
    int spinMin = 0, spinMax = 100;
    QStringList items;          // drop-down items
    const char *hint = nullptr; // text beside the edit, e.g. "[D .. C]"
    bool required = false;      // empty refused
    const char *requiredMessage = nullptr;   // null: beep only
    QStringList allowed;        // when set: the only values accepted
    const char *allowedMessage = nullptr;    // null: beep only
    bool unique = false;        // the table's uniqueness check runs on leaving this field
    // Further check once the built-in ones pass; then `accepted` runs.
    std::function<RefCheck(RefTableScreen &, const QString &)> check;
    std::function<void(RefTableScreen &, const QString &)> accepted;
};

struct RefTableConfig {
    QString formName;           // forms::governingBodies
    const char *context = "RefTable";   // translation context of the table's own texts
    const char *caption = "";
    bool translated = true;     // captions and labels follow the session language
    bool messagesTranslated = true;     // messages follow it too (else Portuguese whatever the language)
    bool deleteQuestionTranslated = true;

    // Rights: chapter and program literal; an empty program reads no grant row (all buttons shown).
    QString chapter = QStringLiteral("Tabelas");
    QString program;
    bool cancelAlwaysVisible = false;
    bool finishOnlyBrowsing = false;    // "Terminar" is disabled while a row is changed or inserted
    bool highlightLabels = false;       // a field's caption turns light yellow while the field has the focus
    bool insertKeyOnList = true;        // the Insert key on the list inserts (false: the list's own look-up takes it)

    // Data.
    QString table;              // table written
    QString keyField = QStringLiteral("CODIGO");
    QString selectSql;          // the usual read, in code order
    bool updateErrorDialog = false;
    bool writeOnClose = false;  // closing writes the pending change (else it is discarded)
    bool cancelledState = true; // field checks stay quiet after Cancel

    // The key typed on insert. Integer keys: range, what the column can hold and the proposal.
    bool textKey = false;
    int textKeyLength = 3;
    int codeMin = 1, codeMax = 999999;
    int storableMax = 32767;    // smallint code columns
    enum class Proposal { LastRowPlusOne, TableMaxPlusOne, None } proposal = Proposal::LastRowPlusOne;
    std::function<int(RefTableScreen &)> propose;   // replaces the proposal when set
    // Text keys (or special integer keys): turns the typed text into the key, or refuses it.
    std::function<RefCheck(RefTableScreen &, const QString &, QVariant *key)> parseKey;
    // Whether a typed key is taken (default: a row of the table with that key value); tables
    // keyed within a parent (places of a customer) count within it.
    std::function<bool(RefTableScreen &, const QVariant &key)> keyExists;
    const char *emptyCodeMessage = nullptr;         // null: beep only
    const char *invalidCodeMessage = QT_TRANSLATE_NOOP("RefTable", "Codigo Inválido ... <Enter>");
    const char *existsMessage = QT_TRANSLATE_NOOP("RefTable", "Registo já existe ... <Enter>");
    const char *codeHint = nullptr;                 // range text beside the code, e.g. "( 1 a 200 )"
    const char *codeLabel = QT_TRANSLATE_NOOP("RefTable", "Código : ");

    // Uniqueness of the business key (sigla, postal code): counted excluding the row's own key.
    QString uniqueField;
    const char *uniqueMessage = QT_TRANSLATE_NOOP("RefTable", "Sigla já Existe ...");
    bool uniqueAbandons = false;    // a duplicate abandons the whole change instead of refusing the field
    std::function<int(RefTableScreen &, const QString &)> uniqueCount;   // replaces the plain count

    QList<RefField> fields;
    QString firstChangeField;   // focused when a change starts or a code is accepted (default: first field)
    QList<QPair<QString, QVariant>> defaults;   // values of a new row

    struct Column {
        QString field;
        const char *title;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    };
    QList<Column> columns;

    // Printing: with orders, a print-order dialog reloads the rows in the chosen order and shows
    // the print form; without, Print shows the print form at once over the rows as loaded.
    struct PrintOrder {
        const char *label;
        QString sql;
    };
    QList<PrintOrder> printOrders;
    const char *printDialogCaption = nullptr;
    std::function<void(RefTableScreen &, int order)> printPreview;
};

class RefTableScreen : public rz::ui::Screen {
    Q_OBJECT
public:
    enum class State { Browsing, Changing, Inserting };

    explicit RefTableScreen(RefTableConfig config, QWidget *parent = nullptr);
    ~RefTableScreen() override;

    const RefTableConfig &config() const { return cfg_; }
    // The description of one field, for hooks that need the screen's controls.
    RefField *fieldSpec(const QString &field);
    Dataset *dataset() const { return ds_; }
    QTableView *grid() const { return grid_; }
    QLineEdit *editCodigo() const { return editCodigo_; }
    QWidget *fieldWidget(const QString &field) const;   // by dataset field or control name
    QLineEdit *lineEdit(const QString &field) const;
    QCheckBox *checkBox(const QString &field) const;
    QToolButton *botCancelar() const { return botCancelar_; }
    QToolButton *botDelete() const { return botDelete_; }
    QToolButton *botPrint() const { return botPrint_; }
    QLabel *statusBar() const { return status_; }
    State state() const { return state_; }
    bool inserting() const { return state_ == State::Inserting; }
    bool cancelled() const { return cancelled_; }
    QVariant currentCode() const { return currentCode_; }
    void setPrintOrder(int order) { printOrder_ = order; }
    const rights::Grant &grant() const { return grant_; }

    // Texts: the table's own (its context) and the pattern's, following the session language
    // where the table says so.
    QString text(const char *source) const;
    QString common(const char *source) const;
    QString message(const char *source) const;

    // The commands of the buttons.
    void inserir();
    void cancelar();
    void eliminar();
    void imprimir();
    // Writes the pending rows; a deleted or changed value that other rows still keep is refused
    // (db::DbError naming what keeps it), inside the write's transaction.
    void applyChecked();
    // Reloads the rows with another read (print orders) or the usual one, keeping the row.
    void reload(const QString &sql = {});
    // Re-reads the rows and goes to the row of a key.
    void reopenAt(const QVariant &key);
    // Abandons an insert or change without writing (as Cancel), focus to the grid.
    void abandon();
    // Saves the pending change now (as entering the grid); false when a check or the write failed.
    bool save();

    // Hooks for the screens of tables with more to do.
    std::function<void(RefTableScreen &)> onRowShown;        // current row changed while browsing
    std::function<void(RefTableScreen &)> onInsertStarted;   // new row started, before the code
    std::function<void(RefTableScreen &)> onChangeStarted;   // the grid was left for a change
    std::function<bool(RefTableScreen &)> onBeforeSave;      // last word before the write; false stops
    std::function<void(RefTableScreen &)> onSaved;
    std::function<void(RefTableScreen &)> onOpen;            // after the datasets opened
    std::function<void(RefTableScreen &)> onClose;

    // Room for controls of a table's own: below the input rows, and beside the grid buttons.
    QGridLayout *inputLayout() const { return input_; }
    QVBoxLayout *extraArea() const { return extra_; }
    QHBoxLayout *buttonRow() const { return buttons_; }
    int inputRows() const;
    // Refuses from a hook with the focus going to another control (beep, message when given).
    void refuseAt(QWidget *w, const QString &message);
    // Puts the focus on a control now and once more after pending events.
    void focusLater(QWidget *w);

protected:
    void setLanguage() override;
    void readGrants() override;
    void openDatasets() override;
    void enableEvents() override;
    void disableEvents() override;
    void closeDatasets() override;
    bool canClose() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // The checks of the fields and the work on rows reach the screen's controls and state.
    friend class RefTableChecks;
    friend class RefTableEditor;

    void buildUi();
    void buildFields();
    void buildGrid();
    void buildButtons();
    QString textOf(QWidget *w) const;
    QWidget *firstChangeWidget() const;
    void focusNow(QWidget *w);

    RefTableConfig cfg_;
    Dataset *ds_ = nullptr;
    rz::ui::DatasetModel *model_ = nullptr;
    rz::ui::Binder *binder_ = nullptr;
    QTableView *grid_ = nullptr;
    QLineEdit *editCodigo_ = nullptr;
    QLabel *codeLabel_ = nullptr;
    QLabel *codeHint_ = nullptr;
    QList<QWidget *> widgets_;
    QList<QLabel *> labels_;
    QToolButton *navFirst_ = nullptr, *navPrior_ = nullptr, *navNext_ = nullptr, *navLast_ = nullptr;
    QToolButton *botInserir_ = nullptr, *botCancelar_ = nullptr, *botDelete_ = nullptr, *botPrint_ = nullptr;
    QPushButton *bitTerminar_ = nullptr;
    QLabel *status_ = nullptr;
    QGridLayout *input_ = nullptr;
    QVBoxLayout *extra_ = nullptr;
    QHBoxLayout *buttons_ = nullptr;

    State state_ = State::Browsing;
    bool cancelled_ = false;
    bool codeAccepted_ = false;
    bool lastCheckOk_ = true;
    bool checkFailedNow_ = false;
    bool saving_ = false;
    QVariant currentCode_;
    int printOrder_ = 0;
    rights::Grant grant_;
    std::unique_ptr<RefTableChecks> checks_;
    std::unique_ptr<RefTableEditor> editor_;
};

} // namespace rz::tables
