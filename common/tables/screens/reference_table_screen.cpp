#include "common/tables/screens/reference_table_screen.h"

#include "common/tables/screens/reference_table_print_order.h"
#include "common/tables/rules/reference_tables.h"
#include "platform/core/session.h"
#include "platform/ui/binder.h"
#include "platform/ui/grids.h"
#include "platform/ui/messages.h"
#include "platform/ui/type_ahead.h"
#include "shell/screens/rights_ui.h"
#include "shell/screens/update_error_form.h"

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
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace rz::tables {

namespace {
const char *const Ctx = "RefTable";

// The pattern's own texts.
const char *const TxtInserir = QT_TRANSLATE_NOOP("RefTable", "Inserir");
const char *const TxtCancelar = QT_TRANSLATE_NOOP("RefTable", "Cancelar");
const char *const TxtEliminar = QT_TRANSLATE_NOOP("RefTable", "Eliminar");
const char *const TxtImprimir = QT_TRANSLATE_NOOP("RefTable", "Imprimir");
const char *const TxtTerminar = QT_TRANSLATE_NOOP("RefTable", "Terminar");
const char *const TxtPrimeiro = QT_TRANSLATE_NOOP("RefTable", "Primeiro Registo");
const char *const TxtAnterior = QT_TRANSLATE_NOOP("RefTable", "Registo Anterior");
const char *const TxtProximo = QT_TRANSLATE_NOOP("RefTable", "Próximo Registo");
const char *const TxtUltimo = QT_TRANSLATE_NOOP("RefTable", "Último Registo");
const char *const TxtDeleteAsk = QT_TRANSLATE_NOOP("RefTable", "Eliminação !!! Confirma ?");
const char *const TxtAbandon = QT_TRANSLATE_NOOP("RefTable", "As alterações não foram gravadas. Abandonar as alterações ?");
const char *const TxtNotNumber = QT_TRANSLATE_NOOP("RefTable", "\"%1\" não é um número inteiro válido ... <Enter>");

// Paints a caption while its field has the focus.
class LabelHighlight : public QObject {
public:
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

QString asUpper(QLineEdit *e)
{
    const int pos = e->cursorPosition();
    const QString up = e->text().toUpper();
    if (up != e->text()) {
        e->setText(up);
        e->setCursorPosition(pos);
    }
    return up;
}
} // namespace

RefTableScreen::RefTableScreen(RefTableConfig config, QWidget *parent) : rz::ui::Screen(parent), cfg_(std::move(config))
{
    setObjectName(cfg_.formName);
    ds_ = new Dataset(db::Club, this);
    ds_->setSql(cfg_.selectSql);
    ds_->setUpdateTable(cfg_.table, {cfg_.keyField});
    if (cfg_.updateErrorDialog)
        ds_->setUpdateErrorHandler(rz::shell::updateErrorHandler(this));
    buildUi();
}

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
    return cfg_.translated ? QCoreApplication::translate(Ctx, source) : QString::fromUtf8(source);
}

QString RefTableScreen::message(const char *source) const
{
    if (!source)
        return {};
    if (!cfg_.messagesTranslated)
        return QString::fromUtf8(source);
    const QString own = QCoreApplication::translate(cfg_.context, source);
    return own != QString::fromUtf8(source) ? own : QCoreApplication::translate(Ctx, source);
}

void RefTableScreen::buildUi()
{
    setSizeGripEnabled(false);
    auto *outer = new QVBoxLayout(this);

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
    for (const RefField &f : cfg_.fields) {
        auto *label = new QLabel(this);
        QWidget *w = nullptr;
        switch (f.kind) {
        case RefField::Text:
        case RefField::Upper: {
            auto *e = new QLineEdit(this);
            if (f.maxLength > 0) {
                e->setMaxLength(f.maxLength);
                if (f.maxLength <= 12)
                    e->setMaximumWidth(40 + 10 * f.maxLength);
            }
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
            connect(c, &QComboBox::editTextChanged, c, [c](const QString &t) {
                if (t != t.toUpper())
                    c->setEditText(t.toUpper());
            });
            w = c;
            break;
        }
        }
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
    outer->addLayout(input_);
    extra_ = new QVBoxLayout;
    outer->addLayout(extra_);

    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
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
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &cur) {
        if (cur.isValid() && cur.row() != ds_->current())
            ds_->setCurrent(cur.row());
    });
    connect(ds_, &Dataset::currentChanged, this, [this](int r) {
        if (r >= 0 && grid_->currentIndex().row() != r)
            grid_->setCurrentIndex(model_->index(r, 0));
        showCurrent();
    });
    connect(ds_, &Dataset::reset, this, [this] { showCurrent(); });
    outer->addWidget(grid_, 1);

    buttons_ = new QHBoxLayout;
    auto tool = [this](const QString &name, const QString &caption) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(caption);
        b->setAutoRaise(true);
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
        if (ds_->current() + 1 >= ds_->rowCount() && ds_->canFetchMore())
            ds_->fetchMore();
        ds_->setCurrent(ds_->current() + 1);
    });
    connect(navLast_, &QToolButton::clicked, this, [this] {
        ds_->fetchAll();
        ds_->setCurrent(ds_->rowCount() - 1);
    });
    buttons_->addSpacing(12);
    botInserir_ = tool(QStringLiteral("BotInserir"), QString());
    botCancelar_ = tool(QStringLiteral("BotCancelar"), QString());
    botDelete_ = tool(QStringLiteral("BotDelete"), QString());
    botPrint_ = tool(QStringLiteral("BotPrint"), QString());
    for (QToolButton *b : {botInserir_, botCancelar_, botDelete_, botPrint_})
        b->setVisible(false);
    connect(botInserir_, &QToolButton::clicked, this, &RefTableScreen::inserir);
    connect(botCancelar_, &QToolButton::clicked, this, &RefTableScreen::cancelar);
    connect(botDelete_, &QToolButton::clicked, this, &RefTableScreen::eliminar);
    connect(botPrint_, &QToolButton::clicked, this, &RefTableScreen::imprimir);
    buttons_->addStretch(1);
    bitTerminar_ = new QPushButton(this);
    bitTerminar_->setObjectName(QStringLiteral("BitTerminar"));
    bitTerminar_->setFocusPolicy(Qt::NoFocus);
    bitTerminar_->setAutoDefault(false);
    connect(bitTerminar_, &QPushButton::clicked, this, [this] { accept(); });
    buttons_->addWidget(bitTerminar_);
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

int RefTableScreen::inputRows() const
{
    return input_->rowCount();
}

QWidget *RefTableScreen::fieldWidget(const QString &field) const
{
    for (int i = 0; i < cfg_.fields.size(); ++i)
        if (cfg_.fields.at(i).field.compare(field, Qt::CaseInsensitive) == 0
            || widgets_.at(i)->objectName() == field)
            return widgets_.at(i);
    return nullptr;
}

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
    botPrint_->setToolTip(common(TxtImprimir));
    botPrint_->setText(common(TxtImprimir));
    bitTerminar_->setText(common(TxtTerminar));
    bitTerminar_->setToolTip(common(TxtTerminar));
    navFirst_->setToolTip(common(TxtPrimeiro));
    navPrior_->setToolTip(common(TxtAnterior));
    navNext_->setToolTip(common(TxtProximo));
    navLast_->setToolTip(common(TxtUltimo));
}

void RefTableScreen::readGrants()
{
    if (cfg_.program.isEmpty()) {
        grant_ = rights::Grant{};
        grant_.found = grant_.aceder = grant_.inserir = grant_.eliminar = grant_.imprimir = true;
    } else {
        grant_ = rights::ReadAcessosUtil(cfg_.chapter, cfg_.program);
    }
    rights::DisableAcessosBotoes(grant_, botInserir_, botCancelar_, botDelete_, botPrint_);
    if (cfg_.cancelAlwaysVisible)
        botCancelar_->setVisible(true);
}

void RefTableScreen::openDatasets()
{
    state_ = State::Browsing;
    cancelled_ = false;
    try {
        ds_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
    }
    if (onOpen)
        onOpen(*this);
    showCurrent();
    setBrowsingControls(true);
    grid_->setFocus();
}

void RefTableScreen::enableEvents()
{
    attachChecks();
    rz::ui::Screen::enableEvents();
}

void RefTableScreen::disableEvents()
{
    rz::ui::Screen::disableEvents();
}

bool RefTableScreen::canClose()
{
    if (state_ == State::Browsing || (state_ == State::Inserting && !codeAccepted_))
        return true;
    // A screen that writes on closing checks first what it writes, as entering the grid does:
    // a refused value keeps the screen open on its field instead of being written or lost.
    if (cfg_.writeOnClose)
        return save();
    // Otherwise closing (Escape, the close box) drops the change: typed values are not dropped
    // without asking.
    binder_->store();
    if (!ds_->updatesPending())
        return true;
    return rz::ui::Messages::ask(this, common(TxtAbandon));
}

void RefTableScreen::closeDatasets()
{
    if (cfg_.writeOnClose && state_ == State::Inserting && !codeAccepted_)
        ds_->cancelUpdates();   // a new row without its code is not written
    if (cfg_.writeOnClose && state_ != State::Browsing) {
        binder_->store();
        if (onBeforeSave)
            onBeforeSave(*this);
    }
    if (cfg_.writeOnClose && ds_->updatesPending()) {
        try {
            applyChecked();
        } catch (const db::DbError &e) {
            rz::ui::Messages::error(this, e.message);
        }
    }
    ds_->cancelUpdates();
    if (onClose)
        onClose(*this);
    ds_->close();
    state_ = State::Browsing;
}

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
    rz::ui::afterCurrentEvent(this, [this, p, editing] {
        if (p && !(editing && state_ == State::Browsing && p != grid_))
            p->setFocus();
    });
}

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

QString RefTableScreen::refuse(QWidget *w, const RefCheck &c)
{
    lastCheckOk_ = false;
    checkFailedNow_ = true;
    QTimer::singleShot(0, this, [this] { checkFailedNow_ = false; });
    if (!c.message.isEmpty())
        return c.message;   // the screen base beeps, shows it and puts the focus back
    rz::ui::Messages::beep();
    focusNow(w);
    return {};
}

void RefTableScreen::attachChecks()
{
    addFieldCheck(editCodigo_, [this] { return runCodeCheck(); });
    for (int i = 0; i < cfg_.fields.size(); ++i) {
        const RefField &f = cfg_.fields.at(i);
        if (f.required || !f.allowed.isEmpty() || f.unique || f.check || f.accepted)
            addFieldCheck(widgets_.at(i), [this, i] { return runFieldCheck(i); });
    }
}

QString RefTableScreen::runFieldCheck(int index)
{
    status_->clear();
    // Quiet while browsing, after Cancel, and while a refused field takes the focus back.
    if (state_ == State::Browsing || (cfg_.cancelledState && cancelled_) || checkFailedNow_)
        return {};
    const RefField &f = cfg_.fields.at(index);
    QWidget *w = widgets_.at(index);
    if (auto *e = qobject_cast<QLineEdit *>(w); e && f.kind == RefField::Upper)
        asUpper(e);
    binder_->storeOne(w);
    const QString value = textOf(w).trimmed();
    if (f.required && value.isEmpty())
        return refuse(w, f.requiredMessage ? RefCheck::fail(message(f.requiredMessage)) : RefCheck::beep());
    if (!f.allowed.isEmpty() && !f.allowed.contains(value))
        return refuse(w, f.allowedMessage ? RefCheck::fail(message(f.allowedMessage)) : RefCheck::beep());
    if (f.unique && !value.isEmpty()) {
        int n = 0;
        try {
            n = cfg_.uniqueCount ? cfg_.uniqueCount(*this, value)
                                 : reftables::countOthers(cfg_.table, cfg_.uniqueField, value, cfg_.keyField,
                                                          state_ == State::Inserting && !codeAccepted_ ? QVariant() : currentCode_);
        } catch (const db::DbError &e) {
            return refuse(w, RefCheck::fail(e.message));
        }
        if (n > 0) {
            if (cfg_.uniqueAbandons) {
                rz::ui::Messages::fieldError(this, message(cfg_.uniqueMessage));
                lastCheckOk_ = false;
                abandon();
                return {};
            }
            return refuse(w, RefCheck::fail(message(cfg_.uniqueMessage)));
        }
    }
    if (f.check) {
        lastCheckOk_ = true;
        const RefCheck c = f.check(*this, value);
        if (!c.ok)
            return refuse(w, c);
        if (!lastCheckOk_)
            return {};
    }
    if (f.accepted)
        f.accepted(*this, value);
    return {};
}

QString RefTableScreen::runCodeCheck()
{
    status_->clear();
    if (state_ != State::Inserting || (cfg_.cancelledState && cancelled_) || checkFailedNow_)
        return {};
    const QString textValue = editCodigo_->text().trimmed();
    if (textValue.isEmpty())
        return refuse(editCodigo_, cfg_.emptyCodeMessage ? RefCheck::fail(message(cfg_.emptyCodeMessage)) : RefCheck::beep());
    QVariant key;
    if (cfg_.parseKey) {
        const RefCheck c = cfg_.parseKey(*this, editCodigo_->text(), &key);
        if (!c.ok)
            return refuse(editCodigo_, c);
    } else {
        int code = 0;
        // The screen's range, and never more than the code column holds.
        const int max = qMin(cfg_.codeMax, cfg_.storableMax);
        switch (reftables::parseCode(textValue, cfg_.codeMin, max, &code)) {
        case reftables::CodeStatus::Empty:
            return refuse(editCodigo_, RefCheck::beep());
        case reftables::CodeStatus::NotNumber:
            return refuse(editCodigo_, RefCheck::fail(common(TxtNotNumber).arg(textValue)));
        case reftables::CodeStatus::OutOfRange:
            return refuse(editCodigo_, RefCheck::fail(message(cfg_.invalidCodeMessage)));
        case reftables::CodeStatus::Ok:
            break;
        }
        key = code;
    }
    bool exists = false;
    try {
        exists = cfg_.keyExists ? cfg_.keyExists(*this, key) : reftables::keyExists(cfg_.table, cfg_.keyField, key);
    } catch (const db::DbError &e) {
        return refuse(editCodigo_, RefCheck::fail(e.message));
    }
    if (exists) {
        rz::ui::Messages::fieldError(this, message(cfg_.existsMessage));
        lastCheckOk_ = false;
        checkFailedNow_ = true;
        QTimer::singleShot(0, this, [this] { checkFailedNow_ = false; });
        abandon();
        return {};
    }
    if (cfg_.textKey)
        editCodigo_->setText(key.toString());
    ds_->setValue(cfg_.keyField, key);
    currentCode_ = key;
    codeAccepted_ = true;
    QWidget *next = firstChangeWidget();
    // Unless the user clicked into a field: the typing goes there.
    if (next && QApplication::focusWidget() != grid_ && !clickTarget())
        rz::ui::afterCurrentEvent(this, [this, next] {
            if (state_ == State::Inserting && QApplication::focusWidget() != next
                && !qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                next->setFocus();
        });
    return {};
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

void RefTableScreen::setBrowsingControls(bool browsing)
{
    for (QToolButton *b : {navFirst_, navPrior_, navNext_, navLast_, botInserir_, botDelete_, botPrint_})
        b->setEnabled(browsing);
    if (cfg_.finishOnlyBrowsing)
        bitTerminar_->setEnabled(browsing);
    editCodigo_->setReadOnly(state_ != State::Inserting);
}

void RefTableScreen::showCurrent()
{
    if (state_ == State::Inserting)
        return;
    const int r = ds_->current();
    editCodigo_->setText(r >= 0 ? ds_->value(r, cfg_.keyField).toString().trimmed() : QString());
    if (onRowShown)
        onRowShown(*this);
}

bool RefTableScreen::eventFilter(QObject *o, QEvent *e)
{
    if (o == grid_ && fieldChecksEnabled()) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                if (e->type() == QEvent::FocusIn)
                    gridEntered();
                else
                    gridLeft(reason);
            }
        }
    }
    return rz::ui::Screen::eventFilter(o, e);
}

void RefTableScreen::gridLeft(Qt::FocusReason reason)
{
    setBrowsingControls(false);
    if (state_ != State::Browsing)
        return;
    if (ds_->current() < 0)
        return;
    state_ = State::Changing;
    cancelled_ = false;
    currentCode_ = ds_->value(ds_->current(), cfg_.keyField);
    editCodigo_->setReadOnly(true);
    if (onChangeStarted)
        onChangeStarted(*this);
    editFrom(firstChangeWidget(), reason);
}

void RefTableScreen::gridEntered()
{
    if (checkFailedNow_)
        return;   // a field refused its value and takes the focus back
    if (state_ == State::Browsing) {
        cancelled_ = false;
        setBrowsingControls(true);
        return;
    }
    save();
}

bool RefTableScreen::save()
{
    if (state_ == State::Browsing)
        return true;
    if (saving_)
        return false;
    saving_ = true;
    struct Guard {
        bool &b;
        ~Guard() { b = false; }
    } guard{saving_};
    binder_->store();
    // What leaving each field would have checked: a click on the grid may have skipped fields.
    if (state_ == State::Inserting && !codeAccepted_) {
        lastCheckOk_ = true;
        if (!checkField(editCodigo_) || !lastCheckOk_) {
            if (state_ != State::Browsing)
                focusNow(editCodigo_);
            return false;
        }
    }
    for (int i = 0; i < widgets_.size(); ++i) {
        if (state_ == State::Browsing)
            return false;   // a check abandoned the change
        if (!widgets_.at(i)->isEnabled())
            continue;
        lastCheckOk_ = true;
        if (!checkField(widgets_.at(i)) || !lastCheckOk_) {
            focusNow(widgets_.at(i));
            return false;
        }
    }
    if (state_ == State::Browsing)
        return false;
    if (onBeforeSave && !onBeforeSave(*this))
        return false;
    try {
        applyChecked();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        focusNow(firstChangeWidget());
        return false;
    }
    const QVariant key = currentCode_;
    state_ = State::Browsing;
    cancelled_ = false;
    codeAccepted_ = false;
    reopenAt(key);
    setBrowsingControls(true);
    if (onSaved)
        onSaved(*this);
    return true;
}

void RefTableScreen::applyChecked()
{
    // A value that other rows keep (a sigla, a code) may be neither deleted nor changed while
    // they keep it: checked inside the write's own transaction, after its statements.
    struct Check {
        QString column;
        QVariant value;
        QVariantMap row;
        bool deleting;
    };
    QList<Check> checks;
    const QStringList cols = reftables::referencedColumns(cfg_.table);
    auto rowOf = [this](int r) {
        QVariantMap m;
        for (int f = 0; f < ds_->fieldCount(); ++f)
            m.insert(ds_->fieldName(f).toUpper(), ds_->changeOldValue(r, f));
        return m;
    };
    if (!cols.isEmpty()) {
        for (int i = 0; i < ds_->deletedCount(); ++i) {
            const QVariantMap m = rowOf(-1 - i);
            for (const QString &c : cols)
                checks.push_back({c, m.value(c), m, true});
        }
        for (int r = 0; r < ds_->rowCount(); ++r) {
            if (ds_->rowState(r) != Dataset::RowState::Modified)
                continue;
            for (const QString &c : cols) {
                const QVariant old = ds_->oldValue(r, c);
                if (old.toString().trimmed() != ds_->value(r, c).toString().trimmed())
                    checks.push_back({c, old, rowOf(r), false});
            }
        }
    }
    const QString table = cfg_.table;
    ds_->setBeforeCommit([checks, table](const QSqlDatabase &db) {
        for (const Check &c : checks) {
            const QString used = reftables::usedBy(db, table, c.column, c.value, c.row, c.deleting);
            if (!used.isEmpty())
                throw db::DbError(db::DbError::Other, used);
        }
    });
    ds_->applyUpdates();
}

void RefTableScreen::reload(const QString &sql)
{
    const QVariant key = ds_->current() >= 0 ? ds_->value(ds_->current(), cfg_.keyField) : QVariant();
    ds_->close();
    ds_->setSql(sql.isEmpty() ? cfg_.selectSql : sql);
    try {
        ds_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return;
    }
    if (key.isValid() && !ds_->locate({cfg_.keyField}, {key}) && ds_->rowCount() > 0)
        ds_->setCurrent(0);
}

void RefTableScreen::reopenAt(const QVariant &key)
{
    ds_->close();
    ds_->setSql(cfg_.selectSql);
    try {
        ds_->open();
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return;
    }
    if (key.isValid() && !ds_->locate({cfg_.keyField}, {key}) && ds_->rowCount() > 0)
        ds_->setCurrent(0);
    showCurrent();
}

void RefTableScreen::inserir()
{
    if (state_ != State::Browsing || !ds_->isOpen())
        return;
    int proposal = 0;
    bool hasProposal = !cfg_.textKey && cfg_.proposal != RefTableConfig::Proposal::None;
    try {
        if (cfg_.propose)
            proposal = cfg_.propose(*this), hasProposal = true;
        else if (cfg_.proposal == RefTableConfig::Proposal::TableMaxPlusOne)
            proposal = reftables::nextCode(cfg_.table, cfg_.keyField);
        else if (cfg_.proposal == RefTableConfig::Proposal::LastRowPlusOne) {
            ds_->fetchAll();
            proposal = ds_->rowCount() > 0 ? ds_->value(ds_->rowCount() - 1, cfg_.keyField).toInt() + 1 : 1;
        }
    } catch (const db::DbError &e) {
        rz::ui::Messages::error(this, e.message);
        return;
    }
    state_ = State::Inserting;
    cancelled_ = false;
    codeAccepted_ = false;
    currentCode_ = QVariant();
    ds_->append();
    for (const auto &d : cfg_.defaults)
        ds_->setValue(d.first, d.second);
    editCodigo_->setReadOnly(false);
    editCodigo_->setText(hasProposal ? QString::number(proposal) : QString());
    if (onInsertStarted)
        onInsertStarted(*this);
    setBrowsingControls(false);
    editCodigo_->setFocus();
    editCodigo_->selectAll();
}

void RefTableScreen::abandon()
{
    if (state_ != State::Browsing) {
        const int r = ds_->current();
        if (r >= 0)
            ds_->cancelRow(r);
        ds_->cancelUpdates();
    }
    state_ = State::Browsing;
    codeAccepted_ = false;
    cancelled_ = true;
    showCurrent();
    // The screen is given back here: the grid may already hold the focus, or take it while a
    // refused field still keeps its checks quiet, and then entering it does not do so.
    setBrowsingControls(true);
    grid_->setFocus();
    rz::ui::afterCurrentEvent(this, [this] {
        if (state_ == State::Browsing && isVisible())
            grid_->setFocus();
    });
}

void RefTableScreen::cancelar()
{
    abandon();
}

void RefTableScreen::eliminar()
{
    if (state_ != State::Browsing || ds_->current() < 0)
        return;
    const QString ask = cfg_.deleteQuestionTranslated ? QCoreApplication::translate(Ctx, TxtDeleteAsk)
                                                      : QString::fromUtf8(TxtDeleteAsk);
    if (!rz::ui::Messages::ask(this, ask))
        return;
    const int r = ds_->current();
    try {
        ds_->remove(r);
        applyChecked();
    } catch (const db::DbError &e) {
        ds_->cancelUpdates();
        rz::ui::Messages::error(this, e.message);
    }
    const QVariant next = ds_->current() >= 0 ? ds_->value(ds_->current(), cfg_.keyField) : QVariant();
    reopenAt(next);
}

void RefTableScreen::imprimir()
{
    if (state_ != State::Browsing)
        return;
    if (cfg_.printOrders.isEmpty()) {
        printOrder_ = 0;
        if (cfg_.printPreview)
            cfg_.printPreview(*this, 0);
        return;
    }
    {
        RefTablePrintOrder dialog(*this, this);
        dialog.exec();
    }
    // Back to the usual order.
    reload();
}

void RefTableScreen::keyPressEvent(QKeyEvent *e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && QApplication::focusWidget() == grid_) {
        e->accept();
        focusNextChild();
        return;
    }
    rz::ui::Screen::keyPressEvent(e);
}

} // namespace rz::tables
