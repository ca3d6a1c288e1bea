#pragma once
// Control characters in typed text. A NUL or another invisible control character pasted into a
// field is refused: PostgreSQL cannot store a NUL at all and SQLite would keep it inside the
// value, where nobody sees it. Memo fields of several lines keep their tabs and line breaks.
#include <QString>

namespace rz::text {

enum class Lines { One, Several };

// Position of the first control character the text may not hold, -1 when there is none.
int controlCharacterAt(const QString &text, Lines lines = Lines::One);
inline bool hasControlCharacter(const QString &text, Lines lines = Lines::One)
{
    return controlCharacterAt(text, lines) >= 0;
}
// The text without them.
QString withoutControlCharacters(const QString &text, Lines lines = Lines::One);

// The message of a refusal, in the session language.
QString controlCharacterMessage();
// The same, naming the field (a dataset's column) that holds them.
QString controlCharacterMessage(const QString &field);

} // namespace rz::text
