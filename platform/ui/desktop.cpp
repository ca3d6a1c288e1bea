#include "desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace rz::ui {

namespace {
Desktop::Recorder *active = nullptr;

// How long the desktop's helper is given to say that it could not open the document. Helpers
// that hand the document over return at once; one that runs the program itself is still
// running then, and has opened it.
constexpr int HelperAnswerMs = 3000;

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Qt answers true as soon as it has started xdg-open, even when xdg-open then finds no program
// for the document: wait for its answer instead.
bool openWithHelper(const QString &helper, const QUrl &url)
{
    auto *p = new QProcess;
    p->setProgram(helper);
    p->setArguments({url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyEncoded)});
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());
    p->start();
    if (!p->waitForStarted()) {
        delete p;
        return false;
    }
    if (!p->waitForFinished(HelperAnswerMs)) {
        // Still running the program: left to finish on its own.
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        return true;
    }
    const bool ok = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    delete p;
    return ok;
}
#endif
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
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString helper = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!helper.isEmpty())
        return openWithHelper(helper, url);
#endif
    return QDesktopServices::openUrl(url);
}

} // namespace rz::ui
