/*
 * Turns the menu's rows into three lookups: grant pairs with the controls they govern, control
 * name to action, and control name to enabled or not. The first two are built once from
 * menuEntries() and kept; grantStates() works out the third on every call, for the current session
 * user. The PDF helpers below find a document on disk whatever the case of its name.
 */
#include "menu_commands.h"

#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"
#include "shell/rules/backup.h"
#include "shell/rules/rights.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

namespace rz::shell::menu {

namespace {

// Row texts are UTF-8 and hold accents; a null pointer gives an empty string.
QString u(const char *s) { return QString::fromUtf8(s); }

// The readers in the order the menu checks them.
const char *const kReaderOrder[] = {"ReadTabelas", "ReadSocios", "ReadSociosCCorrentes", "ReadSociosRelatorios", "ReadSociosFechoAno",
                                    "ReadRerAreTabelas", "ReadRerAreVendas", "ReadRerAreUtilitarios", "ReadGtsTabelas",
                                    "ReadGtsClientesAdiantamentos", "ReadGtsFornecedoresAdiantamentos", "ReadGtsFrnTabelas",
                                    "ReadBancos", "ReadUtilitarios"};

// Position in kReaderOrder, 0 to 13; a reader not listed gets 14 and sorts after the rest.
int readerRank(const QString &reader)
{
    int i = 0;
    for (const char *r : kReaderOrder) {
        if (reader == QLatin1String(r))
            return i;
        ++i;
    }
    return i;
}

} // namespace

const QList<GrantPair> &grantPairs()
{
    static const QList<GrantPair> pairs = [] {
        QList<GrantPair> l;
        for (const MenuEntry &e : menuEntries()) {
            if (!e.grant.reader)
                continue;
            // Rows naming the same grant share one pair: "Tabelas" / "Bancos" gathers TAB011 and
            // GesTab012 with BotTab011 and BotGes012.
            const GrantPair key{u(e.grant.reader), u(e.grant.capitulo), u(e.grant.programa), {}, {}};
            auto it = std::find_if(l.begin(), l.end(), [&](const GrantPair &p) {
                return p.reader == key.reader && p.capitulo == key.capitulo && p.programa == key.programa;
            });
            if (it == l.end())
                it = l.insert(l.end(), key);
            it->items << u(e.key);
            if (e.button)
                it->buttons << u(e.button);
        }
        // The sort must be stable to keep the rows' order within a reader. The backup row comes
        // first in the table, but its reader ranks 13, so its pair ends last.
        std::stable_sort(l.begin(), l.end(), [](const GrantPair &a, const GrantPair &b) { return readerRank(a.reader) < readerRank(b.reader); });
        return l;
    }();
    return pairs;
}

const QHash<QString, ControlAction> &actions()
{
    static const QHash<QString, ControlAction> map = [] {
        QHash<QString, ControlAction> m;
        for (const MenuEntry &e : menuEntries()) {
            if (e.command.action == Action::None)
                continue;
            const ControlAction a{e.command.action, u(e.command.target), e.command.duesRecheck};
            if (!e.command.buttonOnly)
                m.insert(u(e.key), a);
            // The button is entered even for a button-only row: "BOTFAC005" has an action while
            // "TABFAC005" has none.
            if (e.button)
                m.insert(u(e.button), a);
        }
        return m;
    }();
    return map;
}

ControlAction actionOf(const QString &control)
{
    return actions().value(control);
}

QHash<QString, bool> grantStates()
{
    // Grants read once per run are looked up pair by pair; without them the user's rows are
    // read in one statement rather than one per pair.
    QHash<QString, bool> userRows;   // CAPITULO|PROGRAMA -> ACEDER is not "N"
    const bool cached = rights::grantsLoaded();
    if (!cached) {
        QSqlQuery q = db::exec(db::general(),
                               QStringLiteral("SELECT CAPITULO, PROGRAMA, ACEDER FROM APLICACAODET "
                                              "WHERE APLICACAO = :A AND UTIL = :U"),
                               {{QStringLiteral(":A"), session::CodAplicacao}, {QStringLiteral(":U"), session::UtilActual}});
        // Any value other than N, a NULL included, counts as granted; when two rows have the same
        // key, the last one read wins.
        while (q.next())
            userRows.insert(q.value(0).toString().trimmed() + QLatin1Char('|') + q.value(1).toString().trimmed(),
                            q.value(2).toString().trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) != 0);
    }
    QHash<QString, bool> states;
    for (const GrantPair &p : grantPairs()) {
        bool on;
        if (cached) {
            on = rights::menuAccess(p.capitulo, p.programa);
        } else {
            // Left set after the loop, so the order of the pairs decides which chapter the session
            // ends with.
            session::CapituloActual = p.capitulo;
            // No row means no access. The key is matched exactly, accents and case included.
            on = userRows.value(p.capitulo + QLatin1Char('|') + p.programa, false);
        }
        for (const QString &c : p.items)
            states.insert(c, on);
        for (const QString &c : p.buttons)
            states.insert(c, on);
    }
    return states;
}

namespace {
// The file of that name in the folder, its name compared without regard to case; empty when
// there is none.
QString findNoCase(const QString &folder, const QString &file)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    // The exact name is tried first, which saves listing the folder in the usual case.
    const QFileInfo exact(dir.filePath(file));
    if (exact.isFile())
        return exact.absoluteFilePath();
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Files))
        if (fi.fileName().compare(file, Qt::CaseInsensitive) == 0)
            return fi.absoluteFilePath();
    return {};
}

// Only a plain file name ("N01.pdf") is looked up; anything with a folder in it is refused.
bool plainName(const QString &file)
{
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\'))
           && file != QLatin1String("..") && file != QLatin1String(".");
}

QString pdfIn(const char *mainFolder, const char *spareFolder, const QString &file)
{
    if (!plainName(file))
        return {};
    const QString found = findNoCase(folderPath(QString::fromLatin1(mainFolder)), file);
    if (!found.isEmpty())
        return found;
    // Built without looking at the disk, so the path returned may name a file that is not there.
    return folderPath(QString::fromLatin1(spareFolder)) + file;
}
} // namespace

QString memberPdfPath(const QString &file)
{
    return pdfIn("C:\\Velmorad\\Programas\\Socios\\Pdf\\", "X:\\Programas\\Socios\\Pdf\\", file);
}

QString releaseNotesPath()
{
    return pdfIn("C:\\Velmorad\\Programas\\Pdf\\", "X:\\Programas\\Pdf\\", QStringLiteral("Rudezo.pdf"));
}

} // namespace rz::shell::menu
