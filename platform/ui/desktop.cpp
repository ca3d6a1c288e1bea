#include "desktop.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace rz::ui {

namespace {
Desktop::Recorder *active = nullptr;
} // namespace

void Desktop::setRecorder(Recorder *recorder) { active = recorder; }
Desktop::Recorder *Desktop::recorder() { return active; }

bool Desktop::openFile(const QString &path)
{
    const QFileInfo fi(path);
    if (path.isEmpty() || !fi.isFile())
        return false;
    return openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

bool Desktop::openUrl(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    if (active) {
        active->opened.append(url);
        return active->result;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace rz::ui
