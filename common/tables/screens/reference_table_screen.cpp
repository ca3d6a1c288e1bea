/*
 * A table-maintenance window driven by a RefTableConfig: it shows the rows of one table in a grid
 * and the current row in entry fields above it. The constructor sets up the dataset and builds the
 * widgets; openDatasets() later loads the rows, and canClose() and closeDatasets() settle what
 * happens to unsaved changes. Grid, fields and dataset stay in step through the dataset's current
 * row. Inserting, deleting, saving and printing are passed on to editor_, while state_,
 * codeAccepted_ and saving_ decide what closing and focus moves may do.
 */
#include "common/tables/screens/reference_table_screen.h"
#include "common/tables/screens/reference_table_screen_parts.h"
#include "common/tables/screens/reference_table_checks.h"
#include "common/tables/screens/reference_table_editor.h"
#include "platform/ui/grid_focus.h"

#include "common/tables/screens/reference_table_print_order.h"
#include "common/tables/rules/reference_tables.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/button_keys.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/update_error_form.h"
#include "platform/ui/type_ahead.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeySequence>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::tables {

using namespace refscreen;

namespace {
// The pattern's own texts.
const char *const TxtInserir = QT_TRANSLATE_NOOP("RefTable", "Inserir");
const char *const TxtCancelar = QT_TRANSLATE_NOOP("RefTable", "Cancelar");
const char *const TxtEliminar = QT_TRANSLATE_NOOP("RefTable", "Eliminar");
const char *const kPrintCaption = QT_TRANSLATE_NOOP("RefTable", "Imprimir");
const char *const kCloseCaption = QT_TRANSLATE_NOOP("RefTable", "Terminar");
const char *const TxtPrimeiro = QT_TRANSLATE_NOOP("RefTable", "Primeiro Registo");
const char *const TxtAnterior = QT_TRANSLATE_NOOP("RefTable", "Registo Anterior");
const char *const TxtProximo = QT_TRANSLATE_NOOP("RefTable", "Próximo Registo");
const char *const TxtUltimo = QT_TRANSLATE_NOOP("RefTable", "Último Registo");
const char *const TxtAbandon = QT_TRANSLATE_NOOP("RefTable", "As alterações não foram gravadas. Abandonar as alterações ?");

// Paints a caption while its field has the focus.
class LabelHighlight : public QObject {
public:
    // The field is the parent, so the filter goes away with the field it watches and nobody needs
    // to keep the pointer.
    LabelHighlight(QWidget *field, QLabel *label) : QObject(field), label_(label) { field->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            label_->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
        else if (e->type() == QEvent::FocusOut)
            label_->setStyleSheet(QString());
        return false;
    }

private:
    QPointer<QLabel> label_;
};
} // namespace

// checks_ and editor_ are handed this screen before its dataset and widgets exist, so their
// constructors may keep the reference but not use what buildUi() makes.
RefTableScreen::RefTableScreen(RefTableConfig config, QWidget *parent) : rz::ui::Screen(parent), cfg_(std::move(config)),
      checks_(std::make_unique<RefTableChecks>(*this)), editor_(std::make_unique<RefTableEditor>(*this))
{
    setObjectName(cfg_.formName);
    ds_ = new Dataset(db::Club, this);
    ds_->setSql(cfg_.selectSql);
    ds_->setUpdateTable(cfg_.table, {cfg_.keyField});
    if (cfg_.updateErrorDialog)
        ds_->setUpdateErrorHandler(rz::shell::updateErrorHandler(this));
    buildUi();
}

// Defaulted here because unique_ptr can delete RefTableChecks and RefTableEditor only where their
// full definitions are included.
RefTableScreen::~RefTableScreen() = default;

QString RefTableScreen::text(const char *source) const
{
    if (!source)
        return {};
    return cfg_.translated ? QCoreApplication::translate(cfg_.context, source) : QString::fromUtf8(source);
}

QString RefTableScreen::common(const char *source) const
{
    if (!source)
        return {};
    return cfg_.translated ? QCoreApplication::translate(RefTableCtx, source) : QString::fromUtf8(source);
}

// Messages have their own switch, messagesTranslated, so they may be translated while captions
// stay Portuguese, or the reverse. An unchanged result is taken to mean that the table's context
// has no wording, and the shared context is tried.
QString RefTableScreen::message(const char *source) const
{
    if (!source)
        return {};
    if (!cfg_.messagesTranslated)
        return QString::fromUtf8(source);
    const QString own = QCoreApplication::translate(cfg_.context, source);
    return own != QString::fromUtf8(source) ? own : QCoreApplication::translate(RefTableCtx, source);
}

void RefTableScreen::buildUi()
{
    setSizeGripEnabled(false);
    auto *outer = new QVBoxLayout(this);

    buildFields();
    outer->addLayout(input_);
    extra_ = new QVBoxLayout;
    outer->addLayout(extra_);

    buildGrid();
    outer->addWidget(grid_, 1);

    buildButtons();
    outer->addLayout(buttons_);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar"));
    status_->setAlignment(Qt::AlignCenter);
    status_->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(status_);

    // Enter walks grid -> code -> fields -> grid.
    QWidget *prev = grid_;
    setTabOrder(prev, editCodigo_);
    prev = editCodigo_;
    for (QWidget *w : widgets_) {
        setTabOrder(prev, w);
        prev = w;
    }
    setLanguage();
    resize(680, 560);
}

// The code and the fields the configuration names, each with its caption, bound to the dataset.
void RefTableScreen::buildFields()
{
    input_ = new QGridLayout;
    codeLabel_ = new QLabel(this);
    editCodigo_ = new QLineEdit(this);
    editCodigo_->setObjectName(QStringLiteral("Edit_Codigo"));
    editCodigo_->setReadOnly(true);
    editCodigo_->setMaximumWidth(110);
    if (cfg_.highlightLabels)
        new LabelHighlight(editCodigo_, codeLabel_);
    input_->addWidget(codeLabel_, 0, 0);
    input_->addWidget(editCodigo_, 0, 1, Qt::AlignLeft);
    if (cfg_.codeHint) {
        codeHint_ = new QLabel(this);
        input_->addWidget(codeHint_, 0, 2);
    }

    binder_ = new rz::ui::Binder(ds_, this);
    int row = 1;
    // Each pass adds one entry to labels_ and one to widgets_, so entry i of both belongs to
    // cfg_.fields[i]. fieldWidget() and setLanguage() rely on that; skipping a field here would
    // shift the later ones.
    for (const RefField &f : cfg_.fields) {
        auto *label = new QLabel(this);
        QWidget *w = nullptr;
        switch (f.kind) {
        case RefField::Text:
        case RefField::Upper: {
            auto *e = new QLineEdit(this);
            if (f.maxLength > 0) {
                e->setMaxLength(f.maxLength);
                // Short fields get a width to match their length: 4 characters give 80 pixels and
                // 12 give 160. Longer ones, and those with maxLength 0, which sets no limit here,
                // get no maximum width.
                if (f.maxLength <= 12)
                    e->setMaximumWidth(40 + 10 * f.maxLength);
            }
            // textEdited comes from typing and not from setText(), so values loaded into the field
            // that way do not pass through asUpper().
            if (f.kind == RefField::Upper)
                connect(e, &QLineEdit::textEdited, e, [e] { asUpper(e); });
            w = e;
            break;
        }
        case RefField::Check:
            w = new QCheckBox(this);
            break;
        case RefField::Spin: {
            auto *s = new QSpinBox(this);
            s->setRange(f.spinMin, f.spinMax);
            s->setMaximumWidth(90);
            w = s;
            break;
        }
        case RefField::Combo: {
            auto *c = new QComboBox(this);
            c->setEditable(true);
            c->setInsertPolicy(QComboBox::NoInsert);
            c->addItems(f.items);
            // setEditText() raises this signal again, and the comparison ends the round: typing ab
            // sets AB, then the second call finds nothing to change and stops.
            connect(c, &QComboBox::editTextChanged, c, [c](const QString &t) {
                if (t != t.toUpper())
                    c->setEditText(t.toUpper());
            });
            w = c;
            break;
        }
        }
        // fieldWidget() finds the default name as well: a SIGLA field without a name of its own
        // becomes Edit_SIGLA.
        w->setObjectName(f.name.isEmpty() ? QStringLiteral("Edit_") + f.field : f.name);
        if (!f.field.isEmpty() && f.kind != RefField::Spin)
            binder_->bind(w, f.field, f.on, f.off);
        label->setBuddy(w);
        if (cfg_.highlightLabels)
            new LabelHighlight(w, label);
        input_->addWidget(label, row, 0);
        if (f.hint) {
            input_->addWidget(w, row, 1);
            auto *h = new QLabel(this);
            h->setObjectName(w->objectName() + QStringLiteral("_Hint"));
            h->setText(QString::fromUtf8(f.hint));
            input_->addWidget(h, row, 2);
        } else if (f.kind == RefField::Check || f.kind == RefField::Spin) {
            // A tick box or a small number keeps its own width instead of running across the form.
            input_->addWidget(w, row, 1, 1, 2, Qt::AlignLeft);
        } else {
            input_->addWidget(w, row, 1, 1, 2);
        }
        labels_ << label;
        widgets_ << w;
        ++row;
    }
    input_->setColumnStretch(2, 1);
}

// The grid of the table's rows, following the dataset's current row both ways.
void RefTableScreen::buildGrid()
{
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    enterLeaves(grid_);
    model_ = new rz::ui::DatasetModel(ds_, this);
    QList<rz::ui::DatasetModel::Column> cols;
    for (const auto &c : cfg_.columns)
        cols.append({c.field, QString::fromUtf8(c.title), c.align});
    model_->setColumns(cols);
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    // Columns as wide as their titles and the rows read, so that neither is cut off.
    rz::ui::fitColumns(grid_);
    grid_->setMinimumHeight(220);
    grid_->installEventFilter(this);
    // Must follow setModel(), which gives the view a new selection model. The row comparison here
    // and in the handler below stops the two from calling each other in circles: choosing row 5
    // sets the dataset to 5, whose signal finds the grid already there.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (cur.isValid() && cur.row() != ds_->current())
            ds_->setCurrent(cur.row());
    });
    connect(ds_, &Dataset::currentChanged, this, [this](int r) {
        if (r >= 0 && grid_->currentIndex().row() != r)
            grid_->setCurrentIndex(model_->index(r, 0));
        editor_->showCurrent();
    });
    connect(ds_, &Dataset::reset, this, [this] { editor_->showCurrent(); });
}

// The navigator, the row buttons and Terminar.
void RefTableScreen::buildButtons()
{
    buttons_ = new QHBoxLayout;
    auto tool = [this](const QString &name, const QString &caption) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
        // Without focus on click, pressing a button does not take the focus out of the field being
        // edited, so no focus-out handling runs ahead of the button's own action.
        b->setFocusPolicy(Qt::NoFocus);
        buttons_->addWidget(b);
        return b;
    };
    navFirst_ = tool(QStringLiteral("BotNavigFirst"), QStringLiteral("|<"));
    navPrior_ = tool(QStringLiteral("BotNavigPrior"), QStringLiteral("<"));
    navNext_ = tool(QStringLiteral("BotNavigNext"), QStringLiteral(">"));
    navLast_ = tool(QStringLiteral("BotNavigLast"), QStringLiteral(">|"));
    connect(navFirst_, &QToolButton::clicked, this, [this] { ds_->setCurrent(0); });
    connect(navPrior_, &QToolButton::clicked, this, [this] { ds_->setCurrent(qMax(0, ds_->current() - 1)); });
    connect(navNext_, &QToolButton::clicked, this, [this] {
        // The dataset may have loaded just part of the rows. With 50 loaded and the current one at
        // 49, the last, 50 >= 50 asks for more before moving to row 50.
        if (ds_->current() + 1 >= ds_->rowCount() && ds_->canFetchMore())
            ds_->fetchMore();
        ds_->setCurrent(ds_->current() + 1);
    });
    connect(navLast_, &QToolButton::clicked, this, [this] {
        // rowCount() covers just the loaded rows, so without fetching the rest this would stop at
        // the end of the loaded part.
        ds_->fetchAll();
        ds_->setCurrent(ds_->rowCount() - 1);
    });
    buttons_->addSpacing(12);
    botInserir_ = tool(QStringLiteral("BotInserir"), QString());
    botCancelar_ = tool(QStringLiteral("BotCancelar"), QString());
    botDelete_ = tool(QStringLiteral("BotDelete"), QString());
    botPrint_ = tool(QStringLiteral("BotPrint"), QString());
    // Hidden at first, so that no action shows before readGrants() has read the user's rights and
    // applied them to these four.
    for (QToolButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
        b->setVisible(false);
    connect(botInserir_, &QToolButton::clicked, this, &RefTableScreen::inserir);
    // The Insert key on the list inserts, as the button does (Alt and its letter anywhere), unless
    // the list looks its rows up with it.
    if (cfg_.insertKeyOnList)
        rz::ui::keyButton(botInserir_, QKeySequence(Qt::Key_Insert), grid_);
    connect(botCancelar_, &QToolButton::clicked, this, &RefTableScreen::cancelar);
    connect(botDelete_, &QToolButton::clicked, this, &RefTableScreen::eliminar);
    connect(botPrint_, &QToolButton::clicked, this, &RefTableScreen::imprimir);
    buttons_->addStretch(1);
    bitTerminar_ = new QPushButton(this);
    bitTerminar_->setObjectName(QStringLiteral("BitTerminar"));
    bitTerminar_->setFocusPolicy(Qt::NoFocus);
    // A push button in a dialog is auto-default, so Enter in a field could otherwise press it and
    // close the screen.
    bitTerminar_->setAutoDefault(false);
    connect(bitTerminar_, &QPushButton::clicked, this, [this] { accept(); });
    buttons_->addWidget(bitTerminar_);
}

// Also the next free row for controls added below the fields: the code takes row 0, so three
// fields give 4.
int RefTableScreen::inputRows() const
{
    return input_->rowCount();
}

// Accepts a column name in any case or an exact object name, and returns the first match in
// configuration order; null if there is none, which callers must allow for.
QWidget *RefTableScreen::fieldWidget(const QString &field) const
{
    for (int i = 0; i < cfg_.fields.size(); ++i)
        if (cfg_.fields.at(i).field.compare(field, Qt::CaseInsensitive) == 0
            || widgets_.at(i)->objectName() == field)
            return widgets_.at(i);
    return nullptr;
}

// Differs from fieldWidget() in that it compares the configured name, not the widget's, so a
// default name such as Edit_SIGLA is not found here. The pointer leads into cfg_.fields, and
// changing the entry does not by itself alter the widget already built.
RefField *RefTableScreen::fieldSpec(const QString &field)
{
    for (RefField &f : cfg_.fields)
        if (f.field.compare(field, Qt::CaseInsensitive) == 0 || f.name == field)
            return &f;
    return nullptr;
}

QLineEdit *RefTableScreen::lineEdit(const QString &field) const
{
    return qobject_cast<QLineEdit *>(fieldWidget(field));
}

QCheckBox *RefTableScreen::checkBox(const QString &field) const
{
    return qobject_cast<QCheckBox *>(fieldWidget(field));
}

QWidget *RefTableScreen::firstChangeWidget() const
{
    if (!cfg_.firstChangeField.isEmpty())
        if (QWidget *w = fieldWidget(cfg_.firstChangeField))
            return w;
    for (QWidget *w : widgets_)
        if (w->isEnabled())
            return w;
    return nullptr;
}

bool RefTableScreen::eventFilter(QObject *o, QEvent *e)
{
    // The grid's focus events drive the editor: entering and leaving the list lead to
    // gridEntered() and gridLeft(). The event is still passed to the base class, whose answer
    // decides whether the grid gets it.
    if (o == grid_ && fieldChecksEnabled())
        rz::ui::onGridFocusMove(e, [this] { editor_->gridEntered(); }, [this](Qt::FocusReason reason) { editor_->gridLeft(reason); });
    return rz::ui::Screen::eventFilter(o, e);
}

void RefTableScreen::setLanguage()
{
    setWindowTitle(text(cfg_.caption));
    codeLabel_->setText(text(cfg_.codeLabel) == QString::fromUtf8(cfg_.codeLabel) ? common(cfg_.codeLabel) : text(cfg_.codeLabel));
    if (codeHint_)
        codeHint_->setText(text(cfg_.codeHint));
    for (int i = 0; i < cfg_.fields.size(); ++i) {
        const QString own = text(cfg_.fields.at(i).label);
        labels_.at(i)->setText(own == QString::fromUtf8(cfg_.fields.at(i).label) ? common(cfg_.fields.at(i).label) : own);
    }
    QList<rz::ui::DatasetModel::Column> cols;
    for (const auto &c : cfg_.columns) {
        const QString own = text(c.title);
        cols.append({c.field, own == QString::fromUtf8(c.title) ? common(c.title) : own, c.align});
    }
    model_->setColumns(cols);
    botInserir_->setToolTip(common(TxtInserir));
    botInserir_->setText(common(TxtInserir));
    botCancelar_->setToolTip(common(TxtCancelar));
    botCancelar_->setText(common(TxtCancelar));
    botDelete_->setToolTip(common(TxtEliminar));
    botDelete_->setText(common(TxtEliminar));
    botPrint_->setToolTip(common(kPrintCaption));
    botPrint_->setText(common(kPrintCaption));
    bitTerminar_->setText(common(kCloseCaption));
    bitTerminar_->setToolTip(common(kCloseCaption));
    navFirst_->setToolTip(common(TxtPrimeiro));
    navPrior_->setToolTip(common(TxtAnterior));
    navNext_->setToolTip(common(TxtProximo));
    navLast_->setToolTip(common(TxtUltimo));
}

void RefTableScreen::readGrants()
{
    // A table tied to no program has no rights to read, so each action is granted.
    if (cfg_.program.isEmpty()) {
        grant_ = rights::Grant{};
        grant_.found = grant_.aceder = grant_.inserir = grant_.eliminar = grant_.imprimir = true;
    } else {
        grant_ = rights::ReadAcessosUtil(cfg_.chapter, cfg_.program);
    }
    rights::DisableAcessosBotoes(grant_, botInserir_, botCancelar_, botDelete_, botPrint_);
    // Comes after the rights, so that it overrides them if they have hidden the cancel button.
    if (cfg_.cancelAlwaysVisible)
        botCancelar_->setVisible(true);
}

void RefTableScreen::openDatasets()
{
    state_ = State::Browsing;
    cancelled_ = false;
    // A failed open is shown to the user and does not stop the rest: the hook, the field display
    // and the focus still follow.
    try {
        ds_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    const QWidget *before = focusWidget();
    if (onOpen)
        onOpen(*this);
    editor_->showCurrent();
    editor_->setBrowsingControls(true);
    // The screen opens on its list, unless the hook gave the focus to a control of its own (the
    // list a row is chosen from first).
    if (focusWidget() == before || !focusWidget())
        grid_->setFocus();
}

void RefTableScreen::enableEvents()
{
    checks_->attach();
    rz::ui::Screen::enableEvents();
}

void RefTableScreen::disableEvents()
{
    rz::ui::Screen::disableEvents();
}

bool RefTableScreen::canClose()
{
    // Nothing to lose: either no change is under way, or the new row has no accepted code yet and
    // closeDatasets() drops it.
    if (state_ == State::Browsing || (state_ == State::Inserting && !codeAccepted_))
        return true;
    // A screen that writes on closing checks first what it writes, as entering the grid does:
    // a refused value keeps the screen open on its field instead of being written or lost.
    if (cfg_.writeOnClose)
        return editor_->save();
    // Otherwise closing (Escape, the close box) drops the change: typed values are not dropped
    // without asking.
    binder_->store();
    // The typed values have just been stored in the dataset; without that, updatesPending() could
    // miss an edit still sitting in a field.
    if (!ds_->updatesPending())
        return true;
    return rz::ui::Messages::ask(this, common(TxtAbandon), rz::ui::Messages::Enter::No);
}

void RefTableScreen::closeDatasets()
{
    if (cfg_.writeOnClose && state_ == State::Inserting && !codeAccepted_)
        ds_->cancelUpdates();   // a new row without its code is not written
    // The hook runs after the typed values are stored and before updatesPending() is tested, so it
    // can see them and its own changes are written along with them.
    if (cfg_.writeOnClose && state_ != State::Browsing) {
        binder_->store();
        if (onBeforeSave)
            onBeforeSave(*this);
    }
    if (cfg_.writeOnClose && ds_->updatesPending()) {
        try {
            editor_->applyChecked();
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(this, e.message);
        }
    }
    // Drops whatever is still unwritten: the pending changes of a screen that does not write on
    // closing, and also those a failed write has left behind, since the error above does not keep
    // the screen open.
    ds_->cancelUpdates();
    if (onClose)
        onClose(*this);
    ds_->close();
    state_ = State::Browsing;
}

// A check box reads as S or N here, whatever on and off values its field is configured with. A
// spin box gives its digits; other widgets and null give an empty text.
QString RefTableScreen::textOf(QWidget *w) const
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *s = qobject_cast<QSpinBox *>(w))
        return QString::number(s->value());
    if (auto *b = qobject_cast<QCheckBox *>(w))
        return b->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    return {};
}

void RefTableScreen::focusLater(QWidget *w)
{
    // Hooks move the focus as the user goes along; not while a save re-checks the fields or once
    // the change is saved or abandoned, nor,
    // when the value left is taken, away from the field the user clicked into or from the list
    // that Enter on the last field goes to (entering it saves the row).
    if (saving_ || state_ == State::Browsing)
        return;
    if (keepsClick(w) || (leavingFor() == grid_ && state_ != State::Browsing && nothingRefused()))
        return;
    focusNow(w);
}

void RefTableScreen::focusNow(QWidget *w)
{
    if (!w)
        return;
    QPointer<QWidget> p(w);
    w->setFocus();
    // Once more after pending events, unless the change was saved or abandoned meanwhile: the
    // focus on a field would start a new change of a row that has nothing to change.
    const bool editing = state_ != State::Browsing;
    // The second attempt outlasts focus moves by events already under way. If a change was open at
    // the first call and has ended since, a field is left alone but the grid still gets the focus;
    // a call made while browsing is repeated in any case.
    rz::ui::afterCurrentEvent(this, [this, p, editing] {
        if (p && !(editing && state_ == State::Browsing && p != grid_))
            p->setFocus();
    });
}

// Refuses a value: the failure is recorded before the user is told, then the focus goes to w.
// checkFailedNow_ holds just until the event loop runs the timer, while lastCheckOk_ stays false
// until other code sets it. An empty text gives a beep in place of a message.
void RefTableScreen::refuseAt(QWidget *w, const QString &text)
{
    lastCheckOk_ = false;
    checkFailedNow_ = true;
    QTimer::singleShot(0, this, [this] { checkFailedNow_ = false; });
    if (text.isEmpty())
        rz::ui::Messages::beep();
    else
        rz::ui::Messages::fieldError(this, text);
    focusNow(w);
}

// This and the methods below just forward to editor_, so the buttons and the print dialog share
// its one way of handling rows.
void RefTableScreen::inserir()
{
    editor_->inserir();
}

void RefTableScreen::cancelar()
{
    editor_->cancelar();
}

void RefTableScreen::eliminar()
{
    editor_->eliminar();
}

void RefTableScreen::imprimir()
{
    editor_->imprimir();
}

void RefTableScreen::applyChecked()
{
    editor_->applyChecked();
}

void RefTableScreen::reload(const QString &sql)
{
    editor_->reload(sql);
}

void RefTableScreen::reopenAt(const QVariant &key)
{
    editor_->reopenAt(key);
}

void RefTableScreen::abandon()
{
    editor_->abandon();
}

bool RefTableScreen::save()
{
    return editor_->save();
}

} // namespace rz::tables
