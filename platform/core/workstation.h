#pragma once
#include <QString>

namespace rz {

// One of the workstation's one-line files ("Computador.txt", "TipoComputador.txt", "Traducao.txt").
// The file is read line by line to its end; each line is cut to maxChars; the value kept is the
// last line's. A missing file is passed over (exists = false, empty value).
struct WorkstationValue {
    bool exists = false;
    bool emptyLine = false;   // some line (also a blank line after the last value) was empty
    QString value;
};
WorkstationValue readWorkstationFile(const QString &path, int maxChars);

// "0", "1" or "2" exactly give that language; anything else (also missing) gives 0.
int languageFromText(const QString &value);

// The workstation folder under the folder root: <root>/programas/Computador/
QString workstationFolder();

} // namespace rz
