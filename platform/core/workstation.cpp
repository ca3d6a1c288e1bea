#include "workstation.h"

#include "settings.h"

#include <QFile>
#include <QFileInfo>

namespace rz {

WorkstationValue readWorkstationFile(const QString &path, int maxChars)
{
    WorkstationValue out;
    // Only a regular file is read (a folder, a device or a pipe of that name is passed over),
    // and only its first lines: a one-line file never needs more.
    if (!QFileInfo(path).isFile())
        return out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    out.exists = true;
    QByteArray all = f.read(WorkstationReadCap);
    if (all.size() == WorkstationReadCap) {
        const int cut = all.lastIndexOf('\n');
        all = cut >= 0 ? all.left(cut + 1) : all;
    }
    QList<QByteArray> firstLines = all.split('\n');
    if (firstLines.size() > WorkstationMaxLines + 1)
        all = firstLines.mid(0, WorkstationMaxLines).join('\n') + '\n';
    if (all.isEmpty())
        return out;   // an empty file has no line at all
    QList<QByteArray> lines = all.split('\n');
    // A final newline ends the last line; it does not start a new one.
    if (all.endsWith('\n'))
        lines.removeLast();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        const QString text = QString::fromUtf8(line).left(maxChars);
        if (text.isEmpty()) {
            out.emptyLine = true;
            return out;
        }
        out.value = text;
    }
    return out;
}

int languageFromText(const QString &value)
{
    if (value == QLatin1String("0"))
        return 0;
    if (value == QLatin1String("1"))
        return 1;
    if (value == QLatin1String("2"))
        return 2;
    return 0;
}

QString workstationFolder()
{
    return folderPath(QStringLiteral("C:\\Velmorad\\programas\\Computador\\"));
}

} // namespace rz
