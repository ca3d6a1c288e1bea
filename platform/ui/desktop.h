#pragma once
// Opening documents and links with the programs the desktop associates with them (a PDF with
// the PDF reader, a spreadsheet with the spreadsheet program, "mailto:" with the mail client).
// Tests install a Recorder: nothing is opened, every request is written down.
#include <QList>
#include <QString>
#include <QUrl>

namespace rz::ui {

class Desktop {
public:
    struct Recorder {
        QList<QUrl> opened;      // every request, in order (files as file: URLs)
        bool result = true;      // what the open calls answer while the recorder is installed
        QUrl last() const { return opened.isEmpty() ? QUrl() : opened.last(); }
    };
    static void setRecorder(Recorder *recorder);
    static Recorder *recorder();

    // Opens a local file with its associated program. False when the file does not exist or
    // the desktop has no program for it (openUrl(QUrl::fromLocalFile(path)) skips the check).
    static bool openFile(const QString &path);
    // Opens a link (mailto:, http:, file:) with the desktop's handler. False when it cannot.
    static bool openUrl(const QUrl &url);
};

} // namespace rz::ui
