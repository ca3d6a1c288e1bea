/*
 * Ties each document kind to its TIPDOC text and its debit or credit letter through one table,
 * which the lookups in both directions scan, so a kind is added there once. The SQL helpers work
 * as a pair: settlingNoteSql builds the condition and creditNotePattern gives the value its caller
 * binds.
 */
#include "kinds.h"

namespace rz::members::accounts {

namespace {
struct KindRow {
    Kind kind;
    const char *text;   // UTF-8
    const char *debcre;
};
constexpr KindRow kKindRows[] = {
    {Kind::Quota, "Quota", "D"},
    {Kind::Joia, "Joia", "D"},
    {Kind::PenalQuota, "Penal. Quota", "D"},
    {Kind::PenalJoia, "Penal. Joia", "D"},
    {Kind::NotaCredito, "N/Crédito", "C"},
};
} // namespace

QString kindText(Kind k)
{
    for (const KindRow &r : kKindRows)
        if (r.kind == k)
            return QString::fromUtf8(r.text);
    return {};
}

QString debCre(Kind k)
{
    for (const KindRow &r : kKindRows)
        if (r.kind == k)
            return QString::fromLatin1(r.debcre);
    return {};
}

// Case and accents must match the table's text; anything else gives nullopt, not a default kind.
std::optional<Kind> kindFromText(const QString &text)
{
    for (const KindRow &r : kKindRows)
        if (text == QString::fromUtf8(r.text))
            return r.kind;
    return std::nullopt;
}

QStringList familyOf(Kind k)
{
    return {kindText(k)};
}

// Case counts here too: "Joia" yields "Joia" and "Penal. Joia", "joia" yields an empty list.
QStringList familyContaining(const QString &word)
{
    QStringList out;
    for (const KindRow &r : kKindRows)
        if (QString::fromUtf8(r.text).contains(word))
            out << QString::fromUtf8(r.text);
    return out;
}

QString settlingNoteSql(const QString &doc, const QString &patternParam)
{
    // Upper case on both sides: SQLite changes the ASCII letters alone, PostgreSQL every letter.
    return QStringLiteral("(UPPER(%1.TIPDOC) LIKE UPPER(%2) AND EXISTS (SELECT 1 FROM CLB_CLICOBMAS C WHERE C.SOCIONRO = %1.SOCIONRO "
                          "AND C.NOTACRED = %1.DOCNRO))")
        .arg(doc, patternParam);
}

QString creditNotePattern()
{
    return QStringLiteral("%N/Crédito%");
}

} // namespace rz::members::accounts
