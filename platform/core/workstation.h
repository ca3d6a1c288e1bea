#pragma once
#include <QString>

namespace rz {

// One of the workstation's one-line files ("Computador.txt", "TipoComputador.txt", "Traducao.txt").
// The file is read line by line; each line is cut to maxChars; the value kept is the last line
// read. A missing file is passed over (exists = false, empty value).
struct WorkstationValue {
    bool exists = false;
    bool emptyLine = false;   // some line (also a blank line after the last value) was empty
    QString value;
};
// Only a regular file is read, and of it at most its first WorkstationMaxLines lines and
// WorkstationReadCap bytes; anything else of that name is passed over like a missing file.
WorkstationValue readWorkstationFile(const QString &path, int maxChars);
inline constexpr int WorkstationMaxLines = 16;
inline constexpr qint64 WorkstationReadCap = 4096;

// "0", "1" or "2" exactly give that language; anything else (also missing) gives 0.
int languageFromText(const QString &value);

// The workstation folder under the folder root: <root>/programas/Computador/
QString workstationFolder();

} // namespace rz
