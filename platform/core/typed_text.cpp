/*
 * Finds, strips and reports control characters in text, the finding and the stripping sharing one
 * test so that they agree on what is refused for the same `lines`.
 */
#include "typed_text.h"

#include <QCoreApplication>

namespace rz::text {

namespace {
bool refused(QChar c, Lines lines)
{
    // Only Unicode category Cc counts (NUL, DEL and U+0080 to U+009F among them); a zero-width
    // space, of another category, passes.
    if (c.category() != QChar::Other_Control)
        return false;
    return lines == Lines::One || (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'));
}
} // namespace

// Stops at the first hit: "a\tb" gives 1 with Lines::One and -1 with Lines::Several.
int controlCharacterAt(const QString &text, Lines lines)
{
    for (int i = 0; i < text.size(); ++i)
        if (refused(text.at(i), lines))
            return i;
    return -1;
}

QString withoutControlCharacters(const QString &text, Lines lines)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!refused(c, lines))
            out += c;
    return out;
}

QString controlCharacterMessage()
{
    return QCoreApplication::translate("rz::text", "O texto tem caracteres de controlo (invisíveis) que não podem ser gravados: "
                                                   "apague-os ou escreva o texto de novo ...");
}

QString controlCharacterMessage(const QString &field)
{
    return QCoreApplication::translate("rz::text", "O campo %1 tem caracteres de controlo (invisíveis) que não podem ser "
                                                   "gravados: apague-os ou escreva o texto de novo ...")
        .arg(field);
}

} // namespace rz::text
