#include "platform/ui/fields.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QLineEdit>

#include "platform/core/dates.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/type_ahead.h"

namespace rz::ui {

QLineEdit *makeField(QWidget *parent, const char *name, int width, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (width)
        e->setFixedWidth(width);
    if (maxLength)
        e->setMaxLength(maxLength);
    selectOnFocus(e);
    return e;
}

QLineEdit *makeField(QWidget *parent, const QString &name, int width, int maxLength)
{
    return makeField(parent, name.toLatin1().constData(), width, maxLength);
}

QLineEdit *makeDigitsField(QWidget *parent, const QString &name, int digits, int maxWidth)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(digits);
    e->setMaximumWidth(maxWidth);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), e));
    return e;
}

DateField::DateField(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999;_"));
    connect(this, &QLineEdit::textChanged, this, [this] {
        const QDate d = date();
        if (d != shown_) {
            shown_ = d;
            emit dateChanged(d);
        }
    });
}

QDate DateField::date() const
{
    return parseData(text());
}

void DateField::setDate(const QDate &d)
{
    setText(d.isValid() ? formatData(d) : QString());
    shown_ = date();   // also when the screen set it with the signals blocked
}

QString DateField::invalidMessage()
{
    return QCoreApplication::translate("rz::ui::Fields", "Data inválida ... <Enter>");
}

bool DateField::isBlank() const
{
    return blankDate(this);
}

bool datesGiven(QWidget *screen, const QList<DateField *> &fields)
{
    for (DateField *f : fields)
        if (!f->date().isValid()) {
            Messages::fieldError(screen, DateField::invalidMessage());
            focusLater(f);
            return false;
        }
    return true;
}

namespace {
// Installs the field's filter of that kind once, however often it is asked for (the property
// marks it).
template <typename Filter>
void filterOnce(QWidget *field, const char *mark)
{
    if (field->property(mark).toBool())
        return;
    field->setProperty(mark, true);
    field->installEventFilter(new Filter(field));
}

class BlankDateOnLeave : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *f = static_cast<DateField *>(o);
        if (e->type() == QEvent::FocusOut && f->isVisible()) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                datesGiven(f->window(), {f});
        }
        return false;
    }
};
} // namespace

void refuseBlankWhenLeft(DateField *field)
{
    field->installEventFilter(new BlankDateOnLeave(field));
}

DateField *makeDateField(QWidget *parent, const char *name)
{
    auto *e = new DateField(parent);
    e->setObjectName(QLatin1String(name));
    e->setFixedWidth(90);
    return e;
}

DateField *makeDateField(QWidget *parent, const QString &name)
{
    return makeDateField(parent, name.toLatin1().constData());
}

DateField *makeDateField(QWidget *parent, const QString &name, const QDate &d)
{
    DateField *e = makeDateField(parent, name);
    e->setDate(d);
    return e;
}

QLabel *makeLabel(QWidget *parent, const char *name, int minWidth)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (minWidth)
        l->setMinimumWidth(minWidth);
    return l;
}

bool blankDate(const QLineEdit *e)
{
    QString t = e->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

namespace {

QLabel *captionOf(QWidget *screen, QWidget *field)
{
    for (QLabel *l : screen->findChildren<QLabel *>())
        if (l->buddy() == field)
            return l;
    QWidget *parent = field ? field->parentWidget() : nullptr;
    auto *grid = parent ? qobject_cast<QGridLayout *>(parent->layout()) : nullptr;
    if (!grid)
        return nullptr;
    const int i = grid->indexOf(field);
    if (i < 0)
        return nullptr;
    int row = 0, col = 0, rows = 0, cols = 0;
    grid->getItemPosition(i, &row, &col, &rows, &cols);
    QLayoutItem *left = col > 0 ? grid->itemAtPosition(row, col - 1) : nullptr;
    return left ? qobject_cast<QLabel *>(left->widget()) : nullptr;
}

} // namespace

void lightCaptions(QWidget *screen)
{
    QPointer<QWidget> guard(screen);
    QObject::connect(qApp, &QApplication::focusChanged, screen, [guard](QWidget *was, QWidget *now) {
        if (!guard)
            return;
        for (QWidget *w : {was, now}) {
            if (!w || !guard->isAncestorOf(w)
                || !(qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w)))
                continue;
            if (QLabel *caption = captionOf(guard, w))
                caption->setStyleSheet(w == now ? QStringLiteral("background-color: rgb(255, 255, 128);") : QString());
        }
    });
}

namespace {

const char *const EnteredAt = "rzEnteredAt";

// The line a field's value is typed in: a line edit itself, the one of an editable list box or of
// a spin box; none for a field that takes no typing.
QLineEdit *typedLine(QWidget *field)
{
    if (auto *le = qobject_cast<QLineEdit *>(field))
        return le;
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->isEditable() ? box->lineEdit() : nullptr;
    if (qobject_cast<QAbstractSpinBox *>(field))
        return field->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

bool readOnly(const QWidget *field)
{
    if (auto *le = qobject_cast<const QLineEdit *>(field))
        return le->isReadOnly();
    if (auto *spin = qobject_cast<const QAbstractSpinBox *>(field))
        return spin->isReadOnly();
    return !field->isEnabled();
}

// The whole value of a field selected, so that what is typed next replaces it (a spin box's
// without its prefix and suffix).
void selectValue(QWidget *field)
{
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(field))
        spin->selectAll();
    else if (QLineEdit *le = typedLine(field))
        le->selectAll();
}

// The field errors raised when the user last moved the focus himself (Tab, a click) into a field.
int refusalsAtUserMove = 0;

// True when a field error was raised since `field` last took the focus and since the user last
// moved on by himself: its value was refused (or another's, which sent the focus here), and the
// focus comes back to it. A field that never had the focus is not coming back.
bool refusedSinceEntered(const QWidget *field)
{
    const QVariant entered = field->property(EnteredAt);
    return entered.isValid() && Messages::refusals() > entered.toInt() && Messages::refusals() > refusalsAtUserMove;
}

// A key that types a character (no Ctrl or Alt with it).
bool typesCharacter(const QKeyEvent *key)
{
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString t = key->text();
    return !t.isEmpty() && t.at(0).isPrint();
}

// What a key adds to a field beyond its width: a character typed into a full field, a paste that
// is cut. The field drops it; the typist hears it.
bool overflows(const QLineEdit *field, const QKeyEvent *key)
{
    if (field->isReadOnly() || !field->inputMask().isEmpty() || field->maxLength() >= 32767)
        return false;
    const qsizetype room = field->maxLength() - (field->text().size() - field->selectedText().size());
    if (key->matches(QKeySequence::Paste)) {
        const QClipboard *clip = QGuiApplication::clipboard();
        return clip && clip->text().size() > room;
    }
    return typesCharacter(key) && room <= 0;
}

// Selects the whole value now and again once the event that brought the focus is done: the
// focus often comes back while the field is still being left (a check run as it loses the focus),
// and the rest of that leaving takes the selection away. Keys typed meanwhile wait for it.
void selectWhenArrived(QWidget *field)
{
    QLineEdit *le = typedLine(field);
    if (!le)
        return;
    selectValue(field);
    QPointer<QWidget> p(field);
    QPointer<QLineEdit> line(le);
    const QString value = le->text();
    afterCurrentEvent(field, [p, line, value] {
        if (p && line && p->hasFocus() && line->text() == value)
            selectValue(p);
    });
}

// On a line edit, or on an editable list box or a spin box (which take the focus for the line
// inside them).
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *field = qobject_cast<QWidget *>(o);
        QLineEdit *le = field ? typedLine(field) : nullptr;
        if (!le)
            return false;
        if (e->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            // A refused value comes back selected whatever brings the focus back (masked fields
            // too), so that what is typed next replaces it; a click places the cursor as usual.
            if (!readOnly(field) && reason != Qt::MouseFocusReason && refusedSinceEntered(field))
                selectWhenArrived(field);
            else if (field == le && reason == Qt::OtherFocusReason && le->inputMask().isEmpty() && !le->isReadOnly())
                le->selectAll();
            field->setProperty(EnteredAt, Messages::refusals());
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
                || reason == Qt::ShortcutFocusReason)
                refusalsAtUserMove = Messages::refusals();
        } else if (e->type() == QEvent::KeyPress && field == le && overflows(le, static_cast<QKeyEvent *>(e))) {
            Messages::beep();
        }
        return false;
    }
};

} // namespace

void selectOnFocus(QWidget *field)
{
    filterOnce<SelectOnFocus>(field, "rzSelectOnFocus");
}

void selectRefused(QWidget *field)
{
    if (!field || !typedLine(field) || !field->hasFocus() || readOnly(field) || !field->property("rzSelectOnFocus").toBool()
        || !refusedSinceEntered(field))
        return;
    selectWhenArrived(field);
    field->setProperty(EnteredAt, Messages::refusals());
}

QString nameInvalidData(QWidget *field, const QString &message)
{
    static const QStringList generic = {QStringLiteral("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO"),
                                        QStringLiteral("AN INVALID VALUE WAS ENTERED IN THIS FIELD"),
                                        QStringLiteral("SE HA INTRODUCIDO UN DATO"), QStringLiteral("SE INTRODUJO UN DATO")};
    bool isGeneric = false;
    for (const QString &g : generic)
        isGeneric = isGeneric || message.startsWith(g);
    if (!isGeneric || !field)
        return message;
    QString caption;
    if (QWidget *w = field->window())
        if (QLabel *l = captionOf(w, field))
            caption = l->text();
    caption.remove(QLatin1Char('&'));
    while (caption.endsWith(QLatin1Char(' ')) || caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char('?')))
        caption.chop(1);
    caption = caption.trimmed();
    QString format;
    if (auto *e = qobject_cast<QLineEdit *>(field)) {
        const QString mask = e->inputMask();
        if (mask.contains(QLatin1String("99/99/9999")) || mask.contains(QLatin1String("99/99/0000")))
            format = QCoreApplication::translate("rz::ui::Fields", "uma data válida, dd/mm/aaaa (por exemplo 31/01/2026)");
        else if (mask.contains(QLatin1String("99:99:99")) || mask.contains(QLatin1String("90:00:00")))
            format = QCoreApplication::translate("rz::ui::Fields", "uma hora válida, hh:mm:ss");
        else if (qobject_cast<const QIntValidator *>(e->validator()))
            format = QCoreApplication::translate("rz::ui::Fields", "um número inteiro");
        else if (qobject_cast<const NumberValidator *>(e->validator()))
            format = QCoreApplication::translate("rz::ui::Fields", "um número");
    }
    QString detail;
    if (!caption.isEmpty() && !format.isEmpty())
        detail = QCoreApplication::translate("rz::ui::Fields", "Campo \"%1\": escreva %2.").arg(caption, format);
    else if (!caption.isEmpty())
        detail = QCoreApplication::translate("rz::ui::Fields", "Campo \"%1\".").arg(caption);
    else if (!format.isEmpty())
        detail = QCoreApplication::translate("rz::ui::Fields", "Escreva %1.").arg(format);
    return detail.isEmpty() ? message : message + QLatin1Char('\n') + detail;
}

std::optional<Money8> moneyOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return parseMoney(text);
}

NumberValidator::NumberValidator(int decimals, bool negative, QObject *parent)
    : QValidator(parent), decimals_(decimals), negative_(negative)
{
    if (auto *field = qobject_cast<QLineEdit *>(parent))
        figureEntry(field);
}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    const TypedNumber n = readNumber(input);
    if (n.empty)
        return Intermediate;
    if (n.negative && !negative_)
        return Invalid;
    if (n.signOnly || n.partial)
        return Intermediate;
    if (!n.ok)
        return Invalid;
    return n.decimals > decimals_ ? Invalid : Acceptable;
}

void setNumberEntry(QLineEdit *e, int decimals, bool negative)
{
    e->setValidator(new NumberValidator(decimals, negative, e));
}

namespace {

class FigureEntry : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *field = static_cast<QLineEdit *>(o);
        switch (e->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            // A click selects once the button is up: the press places the cursor first.
            clicked_ = reason == Qt::MouseFocusReason;
            if (!clicked_ && reason != Qt::PopupFocusReason && proposed(field))
                field->selectAll();
            break;
        }
        case QEvent::MouseButtonRelease:
            if (clicked_ && proposed(field) && !field->hasSelectedText())
                field->selectAll();
            clicked_ = false;
            break;
        case QEvent::FocusOut:
            clicked_ = false;
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(e);
            if ((key->modifiers() & Qt::KeypadModifier) && (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma)) {
                QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers() & ~Qt::KeypadModifier, QStringLiteral(","),
                                key->isAutoRepeat(), key->count());
                QCoreApplication::sendEvent(field, &comma);
                e->setAccepted(comma.isAccepted());
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    // A value the program put in the field and nobody typed over since.
    static bool proposed(const QLineEdit *field)
    {
        return !field->isReadOnly() && field->inputMask().isEmpty() && !field->isModified() && !field->text().isEmpty();
    }
    bool clicked_ = false;
};

} // namespace

void figureEntry(QLineEdit *field)
{
    filterOnce<FigureEntry>(field, "rzFigureEntry");
}

void focusLater(QWidget *w)
{
    // A check moving on from a field that a click left: the focus stays where the user clicked.
    if (auto *screen = qobject_cast<Screen *>(w->window()); screen && screen->keepsClick(w))
        return;
    QPointer<QWidget> p(w);
    afterCurrentEvent(w, [p] {
        if (p && p->isEnabled())
            p->setFocus();
        if (p)
            selectRefused(p);
    });
}

} // namespace rz::ui
