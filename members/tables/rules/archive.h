#pragma once
// Documents and photos of the member file: document subjects (CLB_SOCIOSDOCS) with their
// numbered pages (CLB_SOCIOSDOCSDET), each page a file copied into the documents folder, and
// the photo of each family row copied into the members' photo folder.
//
// File names are made of numbers and fixed parts only, never of typed text: a page is
// "Socios_<member>_<yyyyMMdd>_<page>[_<n>].<ext>" (n the first number that makes the name free),
// a photo "<member><type><ordinal>.Jpg" (the type letter separates the two numbers). A copy
// never overwrites a file; when the copy fails nothing is written to the database, and when the
// database write fails the copy is removed again.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace rz::members {

class MemberArchive {
    Q_DECLARE_TR_FUNCTIONS(MemberArchive)
public:
    struct Result {
        bool ok = true;
        QString message;
        QString path;     // the file written (pages) or its name (photos)
        int page = 0;
    };

    // Subjects. Adding an existing subject or renaming onto one is refused ("Registo já existe").
    static Result addSubject(const QSqlDatabase &db, int codigo, const QString &assunto);
    static Result renameSubject(const QSqlDatabase &db, int codigo, const QString &from, const QString &to);
    // Refused while the subject has pages.
    static Result deleteSubject(const QSqlDatabase &db, int codigo, const QString &assunto);
    // Subjects used by any member, for the dialog's list.
    static QStringList knownSubjects(const QSqlDatabase &db);

    // Highest page of the member, subject and date + 1.
    static int nextPage(const QSqlDatabase &db, int codigo, const QString &assunto, const QDate &date);
    // The file name of a page inside the documents folder (without a number suffix).
    static QString pageFileName(int codigo, const QDate &date, int page, const QString &extension, int suffix = 0);
    // Copies `source` into `folder` as the next page of the subject on `date` and records it.
    static Result attachPage(const QSqlDatabase &db, int codigo, const QString &assunto, const QDate &date,
                             const QString &source, const QString &folder);
    // Deletes the page row; its file is removed after the commit. message tells a missing file
    // (the row is deleted all the same).
    static Result deletePage(const QSqlDatabase &db, int codigo, const QString &assunto, const QDate &date, int page);

    // Photos. The name stored in FOTO.
    static QString photoFileName(int codigo, const QString &tipo, int detail);
    // The photo file of a family row (empty when there is none or the stored name is not a plain
    // file name).
    static QString photoPath(const QString &folder, const QString &foto);
    // Refusals before choosing a file: a person under 6, no photo folder set.
    static QString photoRefusal(int age, const QString &folder);
    // Copies a JPEG picture as the row's photo and records its name. An existing photo file must
    // have been removed first (removePhoto); it is never overwritten.
    static Result setPhoto(const QSqlDatabase &db, int codigo, const QString &tipo, int detail, const QString &source,
                           const QString &folder);
    // Removes the row's photo file; FOTO keeps its value.
    static bool removePhoto(const QString &folder, const QString &foto);
};

} // namespace rz::members
