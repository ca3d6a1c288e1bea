#pragma once
// A text column as the sales rules read it: without the padding of its fixed-width column.
#include <QString>
#include <QVariant>

namespace rz::commercial::sales {

inline QString text(const QVariant &v)
{
    return v.toString().trimmed();
}

} // namespace rz::commercial::sales
