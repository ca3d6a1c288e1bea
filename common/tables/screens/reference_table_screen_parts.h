// What the reference-table screen's files share.
#pragma once

#include <QLineEdit>
#include <QString>

namespace rz::tables::refscreen {

// The translation context of the pattern's own texts.
inline constexpr const char *RefTableCtx = "RefTable";

// Upper-cases a field's text where it changed, keeping the cursor.
inline QString asUpper(QLineEdit *e)
{
    const int pos = e->cursorPosition();
    const QString up = e->text().toUpper();
    if (up != e->text()) {
        e->setText(up);
        e->setCursorPosition(pos);
    }
    return up;
}

} // namespace rz::tables::refscreen
