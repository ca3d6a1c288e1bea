#include "platform/ui/fields.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>

#include "platform/core/money.h"

namespace rz::ui {

QLineEdit *makeField(QWidget *parent, const char *name, int width, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    if (width)
        e->setFixedWidth(width);
    if (maxLength)
        e->setMaxLength(maxLength);
    return e;
}

QLineEdit *makeDateField(QWidget *parent, const char *name)
{
    QLineEdit *e = makeField(parent, name, 90);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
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
            if (!w || !guard->isAncestorOf(w) || !qobject_cast<QLineEdit *>(w))
                continue;
            if (QLabel *caption = captionOf(guard, w))
                caption->setStyleSheet(w == now ? QStringLiteral("background-color: rgb(255, 255, 128);") : QString());
        }
    });
}

std::optional<double> amountOf(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = parseValor(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace rz::ui
