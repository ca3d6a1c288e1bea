#pragma once
// Archived documents of customers, suppliers and articles: a chosen file is copied into the
// kind's archive folder under a name of its own, and a row of the kind's documents table
// records it. The copy comes first; a row is written only when the copy is made.
#include <QDate>
#include <QString>
#include <QVariant>

namespace rz {
class Dataset;
}

namespace rz::commercial {

enum class ArchiveKind { Customer, Supplier, Article };

QString archiveTable(ArchiveKind k);     // CLIENTESDOCS, FORNECEDORESDOCS, ARTIGOSDOCS
QString archivePrefix(ArchiveKind k);    // "Cli", "Frn", "Artg"
// The kind's folder: the working year's setting (session), below the folder root; a default
// folder below the root when the setting is empty.
QString archiveFolder(ArchiveKind k);

// Name of the copy: prefix + document number + "_" + record code + the chosen file's extension
// (with its dot), e.g. "Cli23_1.pdf". Never shared by two documents or two kinds.
QString archiveFileName(ArchiveKind k, int detail, const QString &code, const QString &sourcePath);

struct DocumentInfo {
    QDate data;
    int hora = 9;
    QString assunto, contacto, observ;
};

struct ArchiveResult {
    bool ok = false;
    int detail = 0;
    QString path;       // the copy
    QString error;      // what went wrong (nothing written)
};

// Copies `sourcePath` into the folder and writes the row, in one transaction: the copy is made
// before the row is written; a failed copy writes nothing, a failed write removes the copy.
ArchiveResult archiveDocument(ArchiveKind k, const QVariant &code, const QString &sourcePath, const DocumentInfo &info);

// Changes the description of a document.
void updateDocument(ArchiveKind k, const QVariant &code, int detail, const DocumentInfo &info);

// The file of a document: the kind's folder and the file-name part of its PATH.
QString documentFile(ArchiveKind k, const QString &storedPath);

struct DeleteResult {
    bool fileFound = false;   // the file existed (and was removed unless another row names it)
    QString file;
};
// Deletes the row, and its file unless another row of the table still names the same file.
DeleteResult deleteDocument(ArchiveKind k, const QVariant &code, int detail);

// Sets `ds` (closed) to the documents of record `code`, in their order: CODIGO, DETAIL, ASSUNTO,
// DATA, HORA, CONTACTO (not for articles), OBSERV, PATH.
void selectDocuments(Dataset &ds, ArchiveKind k, const QVariant &code);
// The distinct non-empty subjects already used in the kind's documents, in order.
QStringList usedSubjects(ArchiveKind k);

} // namespace rz::commercial
