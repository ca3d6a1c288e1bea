#pragma once
// Files the programs write hold the office's data (members' and customers' names, tax numbers,
// addresses, accounts): like the databases and their backups they are readable and writable by
// their owner only. Every file a program writes (exports, spreadsheets, PDFs, mail messages,
// backups and their notes, archived copies) is opened, created or copied through these.
#include <QFileDevice>
#include <QString>

namespace rz::files {

inline constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Group and others lose every permission on an existing file; its owner keeps his own (a file
// made read-only stays so). False when the file is there and its permissions could not change.
bool restrictToOwner(const QString &path);

// Opens a QFile or a QSaveFile for writing; the file it writes (created or overwritten) is its
// owner's only before anything goes into it. False, the file closed, when it cannot.
bool openOwnerOnly(QFileDevice &file, QIODevice::OpenMode mode = QIODevice::WriteOnly);

// Creates `path` new and empty, its owner's only, for a writer that opens the file by its name
// (a library, a database dump): the file keeps those permissions while it is written. False, with
// the reason in `error`, when it cannot (a file of that name is already there included).
bool createOwnerOnly(const QString &path, QString *error = nullptr);

// For a writer that opens the file by its name and keeps the permissions of a file it finds
// there (a library, a printer printing to a file): the file is made its owner's only, created
// empty when missing. False, with the reason in `error`, when it cannot.
bool prepareOwnerOnly(const QString &path, QString *error = nullptr);

// Copies a file to `to` (which must not exist); the copy is its owner's only. False, with the
// reason in `error` and no copy left, when it cannot.
bool copyOwnerOnly(const QString &from, const QString &to, QString *error = nullptr);

} // namespace rz::files
