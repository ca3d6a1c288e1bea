/*
 * Keeps files private to their owner, whether they are opened here, written by someone else by
 * name, or copied. New files get their permissions in the call that creates them, so there is no
 * moment when others could open them; files already there are narrowed afterwards.
 * prepareOwnerOnly picks between these two ways by whether the path exists.
 */
#include "owner_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace rz::files {

bool restrictToOwner(const QString &path)
{
    // A missing file counts as success, since there is nothing to narrow.
    const QFileInfo fi(path);
    if (!fi.exists())
        return true;
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions now = fi.permissions();
    // QFileInfo reports the user's permissions beside the owner's; only the three classes count.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    if (!(now & others))
        return true;
    // The mask only takes permissions away: 0755 becomes 0700, and a read-only 0444 becomes 0400.
    return QFile::setPermissions(path, now & owner);
}

bool openOwnerOnly(QFileDevice &file, QIODevice::OpenMode mode)
{
    bool opened = false;
    // QSaveFile derives from QFileDevice and not from QFile, so it takes the other branch, where
    // no permissions can be passed to open.
    if (auto *plain = qobject_cast<QFile *>(&file))
        opened = plain->open(mode, kOwnerOnly);   // a file it creates is born its owner's
    else
        opened = file.open(mode);
    if (!opened)
        return false;
    // A file overwritten in place, or the temporary file of a QSaveFile (which takes the
    // permissions of the file it replaces, or everyone's reading).
    if (!file.setPermissions(kOwnerOnly)) {
        if (auto *save = qobject_cast<QSaveFile *>(&file))
            save->cancelWriting();
        file.close();
        return false;
    }
    return true;
}

bool createOwnerOnly(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    f.close();
    return true;
}

bool prepareOwnerOnly(const QString &path, QString *error)
{
    if (!QFileInfo::exists(path))
        return createOwnerOnly(path, error);
    if (restrictToOwner(path))
        return true;
    if (error)
        *error = QFile(path).errorString();
    return false;
}

bool copyOwnerOnly(const QString &from, const QString &to, QString *error)
{
    QFile source(from);
    QFile target(to);
    // `written` tells whether this call created the target. Without it, a refusal because `to`
    // already exists would delete that file.
    auto fail = [&](const QFileDevice &f, bool written) {
        if (error)
            *error = f.errorString();
        if (written) {
            target.close();
            QFile::remove(to);
        }
        return false;
    };
    if (!source.open(QIODevice::ReadOnly))
        return fail(source, false);
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return fail(target, false);
    char buffer[1 << 16];
    // read gives 0 at the end of the file and a negative number on an error, so a failed read is
    // not taken for the end.
    for (qint64 n; (n = source.read(buffer, sizeof buffer)) != 0;) {
        if (n < 0)
            return fail(source, true);
        if (target.write(buffer, n) != n)
            return fail(target, true);
    }
    // Buffered data may fail to reach the file only here, so success is not reported before the
    // flush.
    if (!target.flush())
        return fail(target, true);
    target.close();
    return true;
}

} // namespace rz::files
