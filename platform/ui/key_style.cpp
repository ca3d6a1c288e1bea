#include "platform/ui/key_style.h"

#include "platform/ui/button_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QPen>
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>

#include <algorithm>

namespace rz::ui {

namespace {

// The letter or digit an Alt key types, else none.
QChar altLetter(const QKeySequence &k)
{
    if (k.count() != 1 || k[0].keyboardModifiers() != Qt::AltModifier)
        return {};
    const int key = k[0].key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key);
    return {};
}

// Whether `text` already underlines a letter of its own ("&Sim"; "&&" is a plain ampersand).
bool hasMnemonic(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return true;
        ++i;
    }
    return false;
}

// Only what a caption shows differs from the base style's: the buttons the keys were given to.
const QAbstractButton *keyedButton(const QWidget *w)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && !buttonKey(b).isEmpty() ? b : nullptr;
}

// The caption drawn, and what it writes after the button's text (the key, when the caption has
// no letter for it).
struct Drawn {
    QString caption;
    QString suffix;
};

Drawn drawnCaption(const QAbstractButton *button)
{
    QString text = button->text();
    const QKeySequence key = buttonKey(button);
    if (key.isEmpty() || (hasMnemonic(text) && QKeySequence::mnemonic(text) == key))
        return {text, {}};
    if (hasMnemonic(text)) {
        // A mnemonic that is not the button's key (another control took its letter) is not shown.
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1String("&&"));
    }
    if (const QChar letter = altLetter(key); !letter.isNull()) {
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('&')) {
                ++i;   // "&&": an ampersand shown
                continue;
            }
            if (c.unicode() < 0x80 && c.toUpper() == letter)
                return {text.left(i) + QLatin1Char('&') + text.mid(i), {}};
        }
    }
    QString k = key.toString(QKeySequence::NativeText);
    k.replace(QLatin1Char('&'), QLatin1String("&&"));
    const QString suffix = text.isEmpty() ? k : QLatin1Char(' ') + k;
    return {text + suffix, suffix};
}

} // namespace

QString keyCaption(const QAbstractButton *button)
{
    return drawnCaption(button).caption;
}

void widenForKeys(QWidget *window)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->text().isEmpty() || b->property("rzWidenedForKey").toBool())
            continue;
        const QString suffix = drawnCaption(b).suffix;
        if (suffix.isEmpty())
            continue;
        b->setProperty("rzWidenedForKey", true);
        if (b->minimumWidth() == b->maximumWidth())
            b->setFixedWidth(b->maximumWidth() + b->fontMetrics().horizontalAdvance(suffix));
        else {
            // The size it asks for was kept when it was first laid out: asked again.
            const QString text = b->text();
            b->setText(QString());
            b->setText(text);
        }
    }
}

void KeyStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // A list's frame shows its focus: it is painted again when the focus comes or goes.
    if (qobject_cast<QAbstractItemView *>(widget))
        widget->installEventFilter(this);
}

bool KeyStyle::eventFilter(QObject *watched, QEvent *event)
{
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && watched->isWidgetType())
        static_cast<QWidget *>(watched)->update();
    return QProxyStyle::eventFilter(watched, event);
}

int KeyStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget, QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

namespace {

// The font that writes `caption` within `width` (a button of a fixed size that has no room for
// the key written beside its caption): the button's, smaller as far as needed.
QFont fitted(QFont font, const QString &caption, int width)
{
    QString plain = caption;
    plain.replace(QLatin1String("&&"), QLatin1String("\x01"));
    plain.remove(QLatin1Char('&'));
    for (int i = 0; i < 3 && QFontMetrics(font).horizontalAdvance(plain) > width; ++i) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * 0.85);
        else
            font.setPixelSize(std::max(6, int(font.pixelSize() * 0.85)));
    }
    return font;
}

} // namespace

void KeyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect && (option->state & State_HasFocus || (widget && widget->hasFocus()))) {
        // Drawn whether or not the focus came by Tab (the base style shows it only then).
        QStyleOptionFocusRect copy;
        if (const auto *o = qstyleoption_cast<const QStyleOptionFocusRect *>(option))
            copy = *o;
        else
            copy.QStyleOption::operator=(*option);
        copy.state |= State_KeyboardFocusChange | State_HasFocus;
        QProxyStyle::drawPrimitive(element, &copy, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void KeyStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const QAbstractButton *b = keyedButton(widget);
    if (b && element == CE_PushButtonLabel) {
        if (const auto *o = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            QStyleOptionButton copy(*o);
            const Drawn d = drawnCaption(b);
            copy.text = d.caption;
            const QFont before = painter->font();
            if (!d.suffix.isEmpty())
                painter->setFont(fitted(before, d.caption, o->rect.width() - 4));
            QProxyStyle::drawControl(element, &copy, painter, widget);
            painter->setFont(before);
            return;
        }
    }
    if (b && element == CE_ToolButtonLabel) {
        if (const auto *o = qstyleoption_cast<const QStyleOptionToolButton *>(option); o && !o->text.isEmpty()) {
            QStyleOptionToolButton copy(*o);
            const Drawn d = drawnCaption(b);
            copy.text = d.caption;
            if (!d.suffix.isEmpty())
                copy.font = fitted(o->font, d.caption, o->rect.width() - 4);
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // A list or grid with the focus: a frame in the highlight colour round it.
    if (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView *>(widget) && widget->hasFocus()) {
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
}

QSize KeyStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_PushButton && type != CT_ToolButton)
        return s;
    if (const QAbstractButton *b = keyedButton(widget); b && !b->text().isEmpty()) {
        const QString suffix = drawnCaption(b).suffix;
        if (!suffix.isEmpty())
            s.rwidth() += b->fontMetrics().horizontalAdvance(suffix);
    }
    return s;
}

void useKeyStyle()
{
    if (!qApp || qobject_cast<KeyStyle *>(QApplication::style()))
        return;
    // Over the style the platform chose (its name, so that the proxy owns a style of its own).
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(new KeyStyle(base));
}

} // namespace rz::ui
