#include "platform/ui/fields.h"

#include <QLabel>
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
