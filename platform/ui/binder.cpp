#include "binder.h"

#include "dataset_model.h"
#include "fields.h"
#include "messages.h"
#include "type_ahead.h"

#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/typed_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTimer>


namespace rz::ui {

namespace {

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort:
        return !v.isNull();
    default:
        return false;
    }
}

// A box that already shows the value keeps its text ("10,00" as typed, "1.234,50" as a screen
// formats a price) when the row's values are shown again.
bool showsNumber(const QLineEdit *e, const QVariant &v)
{
    if (!isNumber(v) || e->text().trimmed().isEmpty())
        return false;
    const std::optional<Money8> m = parseMoney(e->text());
    return m && db::param(*m).toDouble() == v.toDouble();
}

// A row's value as a date: a date, a date and time, or ISO text (SQLite); invalid when none.
QDate dateOf(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// What is typed over a number goes back as a number when it reads as one: the decimal its text
// says (rz::parseMoney; the rows' fractional numbers are amounts, or rates and quantities that a
// figure field takes with fewer decimals than money keeps), met as a double only at the column
// edge; a whole-number column takes it whole. Anything else goes back as typed, for the screen's
// checks to refuse.
QVariant typedOver(const QVariant &old, const QString &typed)
{
    if (!isNumber(old) || typed.trimmed().isEmpty())
        return typed;
    const std::optional<Money8> m = parseMoney(typed);
    if (!m)
        return typed;
    const bool whole = old.typeId() != QMetaType::Double && old.typeId() != QMetaType::Float;
    constexpr Money8::Rep unit = Money8::pow10(8), largestWhole = Money8::Rep(9000000000000000LL) * unit;
    if (whole && m->units() % unit == 0 && m->units() < largestWhole && m->units() > -largestWhole)
        return QVariant(qlonglong(m->units() / unit));
    return db::param(*m);
}

} // namespace

Binder::Binder(Dataset *ds, QObject *parent) : QObject(parent), ds_(ds)
{
    connect(ds, &Dataset::currentChanged, this, &Binder::load);
    connect(ds, &Dataset::reset, this, &Binder::load);
    connect(ds, &Dataset::valueChanged, this, [this](int row, int) {
        if (!loading_ && ds_ && row == ds_->current())
            load();
    });
}

void Binder::bind(QWidget *w, const QString &field, const QString &on, const QString &off)
{
    bindings_.append({w, field, on, off});
    if (qobject_cast<DateField *>(w))
        w->installEventFilter(this);   // a field blanked is left without editingFinished (its mask is not filled)
    if (auto *e = qobject_cast<QLineEdit *>(w))
        connect(e, &QLineEdit::editingFinished, this, [this, w] { storeOne(w); });
    else if (auto *c = qobject_cast<QComboBox *>(w))
        connect(c, &QComboBox::currentTextChanged, this, [this, w] { storeOne(w); });
    else if (auto *s = qobject_cast<QSpinBox *>(w))
        connect(s, &QSpinBox::editingFinished, this, [this, w] { storeOne(w); });
    else if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
        connect(s, &QDoubleSpinBox::editingFinished, this, [this, w] { storeOne(w); });
    else if (auto *b = qobject_cast<QCheckBox *>(w))
        connect(b, &QCheckBox::toggled, this, [this, w] { storeOne(w); });
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        connect(p, &QPlainTextEdit::textChanged, this, [this, w] { storeOne(w); });
}

void Binder::load()
{
    if (!ds_)
        return;
    loading_ = true;
    const int row = ds_->current();
    for (const Binding &b : bindings_) {
        if (!b.w)
            continue;
        const QVariant v = row >= 0 ? ds_->value(row, b.field) : QVariant();
        const QSignalBlocker block(b.w);
        if (auto *d = qobject_cast<DateField *>(b.w)) {
            d->setDate(dateOf(v));
        } else if (auto *e = qobject_cast<QLineEdit *>(b.w)) {
            if (!showsNumber(e, v))
                e->setText(DatasetModel::displayText(v));
        }
        else if (auto *c = qobject_cast<QComboBox *>(b.w)) {
            const int i = c->findText(v.toString());
            if (i >= 0)
                c->setCurrentIndex(i);
            else if (c->isEditable())
                c->setEditText(v.toString());
            else
                c->setCurrentIndex(-1);
        } else if (auto *s = qobject_cast<QSpinBox *>(b.w))
            s->setValue(v.toInt());
        else if (auto *s = qobject_cast<QDoubleSpinBox *>(b.w))
            s->setValue(v.toDouble());
        else if (auto *cb = qobject_cast<QCheckBox *>(b.w))
            cb->setChecked(v.toString() == b.on);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(b.w))
            p->setPlainText(v.toString());
        else if (auto *l = qobject_cast<QLabel *>(b.w))
            l->setText(DatasetModel::displayText(v));
    }
    loading_ = false;
}

bool Binder::refuseControlCharacters(QWidget *w, QVariant &v)
{
    const QString typed = v.toString();
    auto *memo = qobject_cast<QPlainTextEdit *>(w);
    const text::Lines lines = memo ? text::Lines::Several : text::Lines::One;
    if (!text::hasControlCharacter(typed, lines))
        return true;
    Messages::fieldError(w->window(), text::controlCharacterMessage());
    if (memo) {
        // A memo stores as it is typed: the characters go from the box, the rest is kept.
        const QString clean = text::withoutControlCharacters(typed, lines);
        {
            const QSignalBlocker block(memo);
            QTextCursor c = memo->textCursor();
            const int at = qMin(c.position(), int(clean.size()));
            memo->setPlainText(clean);
            c = memo->textCursor();
            c.setPosition(at);
            memo->setTextCursor(c);
        }
        v = clean;
        return true;
    }
    // The value stays as it was; the box keeps what was typed and the focus, to be corrected.
    QPointer<QWidget> back(w);
    afterCurrentEvent(w, [back] {
        if (back)
            back->setFocus();
    });
    return false;
}

void Binder::storeOne(QWidget *w)
{
    if (loading_ || !ds_ || ds_->current() < 0)
        return;
    for (const Binding &b : bindings_) {
        if (b.w != w)
            continue;
        QVariant v;
        if (auto *d = qobject_cast<DateField *>(w)) {
            if (!d->date().isValid() && !d->isBlank())
                return;
            v = d->date().isValid() ? QVariant(d->date()) : QVariant();
        } else if (auto *e = qobject_cast<QLineEdit *>(w))
            v = typedOver(ds_->value(b.field), e->text());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            v = c->currentText();
        else if (auto *s = qobject_cast<QSpinBox *>(w))
            v = s->value();
        else if (auto *s = qobject_cast<QDoubleSpinBox *>(w))
            v = s->value();
        else if (auto *cb = qobject_cast<QCheckBox *>(w))
            v = cb->isChecked() ? b.on : b.off;
        else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
            v = p->toPlainText();
        else
            return;
        // A stored row's control that still shows what its value showed changes nothing: the row
        // is not made a pending change by being looked at (an empty box over no value, a box
        // unticked over no value, a date as shown).
        const int row = ds_->current();
        if (ds_->rowState(row) != Dataset::RowState::Inserted && showsStored(b, ds_->value(row, b.field)))
            return;
        if (v.typeId() == QMetaType::QString && !refuseControlCharacters(w, v))
            return;
        loading_ = true;
        ds_->setValue(b.field, v);
        loading_ = false;
    }
}

bool Binder::showsStored(const Binding &b, const QVariant &stored) const
{
    if (auto *d = qobject_cast<DateField *>(b.w))
        return d->date() == dateOf(stored);
    if (auto *e = qobject_cast<QLineEdit *>(b.w))
        return e->text() == DatasetModel::displayText(stored);
    if (auto *p = qobject_cast<QPlainTextEdit *>(b.w))
        return p->toPlainText() == stored.toString();
    if (auto *c = qobject_cast<QComboBox *>(b.w))
        return c->currentText() == stored.toString();
    if (auto *cb = qobject_cast<QCheckBox *>(b.w))
        return stored.isNull() ? !cb->isChecked() : stored.toString() == (cb->isChecked() ? b.on : b.off);
    return false;
}

bool Binder::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::FocusOut)
        if (auto *d = qobject_cast<DateField *>(o))
            storeOne(d);
    return QObject::eventFilter(o, e);
}

void Binder::store()
{
    for (const Binding &b : bindings_)
        if (b.w)
            storeOne(b.w);
}

QList<QWidget *> Binder::widgets() const
{
    QList<QWidget *> out;
    for (const Binding &b : bindings_)
        if (b.w)
            out << b.w;
    return out;
}

void Binder::setReadOnly(bool ro)
{
    for (const Binding &b : bindings_) {
        if (!b.w)
            continue;
        if (auto *e = qobject_cast<QLineEdit *>(b.w))
            e->setReadOnly(ro);
        else if (auto *p = qobject_cast<QPlainTextEdit *>(b.w))
            p->setReadOnly(ro);
        else
            b.w->setEnabled(!ro);
    }
}

} // namespace rz::ui
