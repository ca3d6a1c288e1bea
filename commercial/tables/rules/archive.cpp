/*
 * Keeps each archived document as a file in its kind's folder plus a row in its kind's table.
 * ArchiveKind picks the table, the name prefix, the folder and whether there is a CONTACTO column,
 * so one set of functions serves the three kinds. File and row cannot change in one step, so the
 * order matters: archiveDocument puts the file in place before it commits the row, and
 * deleteDocument commits before it removes the file. A stored PATH counts only for its file name,
 * which documentFile joins to the current folder.
 */
#include "archive.h"

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/owner_files.h"
#include "platform/core/session.h"
#include "platform/core/settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace rz::commercial {

QString archiveTable(ArchiveKind k)
{
    switch (k) {
    case ArchiveKind::Customer: return QStringLiteral("CLIENTESDOCS");
    case ArchiveKind::Supplier: return QStringLiteral("FORNECEDORESDOCS");
    case ArchiveKind::Article: return QStringLiteral("ARTIGOSDOCS");
    }
    return {};
}

QString archivePrefix(ArchiveKind k)
{
    switch (k) {
    case ArchiveKind::Customer: return QStringLiteral("Cli");
    case ArchiveKind::Supplier: return QStringLiteral("Frn");
    case ArchiveKind::Article: return QStringLiteral("Artg");
    }
    return {};
}

QString archiveFolder(ArchiveKind k)
{
    QString setting;
    QString fallback;
    switch (k) {
    case ArchiveKind::Customer:
        setting = session::PathAnexosClientes;
        fallback = QStringLiteral("Anexos\\Clientes");
        break;
    case ArchiveKind::Supplier:
        setting = session::PathAnexosFornecedores;
        fallback = QStringLiteral("Anexos\\Fornecedores");
        break;
    case ArchiveKind::Article:
        setting = session::PathAnexosArtigos;
        fallback = QStringLiteral("Anexos\\Artigos");
        break;
    }
    QString p = rz::folderPath(setting.trimmed().isEmpty() ? fallback : setting.trimmed());
    // Callers add their own "/", so trailing ones go: "X/Docs//" becomes "X/Docs". The size test
    // keeps a bare "/" from ending up as an empty string.
    while (p.endsWith(QLatin1Char('/')) && p.size() > 1)
        p.chop(1);
    return p;
}

QString archiveFileName(ArchiveKind k, int detail, const QString &code, const QString &sourcePath)
{
    const QString suffix = QFileInfo(sourcePath).suffix();
    QString safeCode;
    // Anything but a letter, a digit or "-" becomes "_", so a code cannot bring a path separator
    // or a dot into the name: article "A/12.5" with number 7 and scan.PDF gives
    // "Artg7_A_12_5.PDF".
    for (const QChar ch : code.trimmed())
        safeCode += ch.isLetterOrNumber() || ch == QLatin1Char('-') ? ch : QLatin1Char('_');
    return archivePrefix(k) + QString::number(detail) + QLatin1Char('_') + safeCode
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

namespace {
// Binds the fields that insert and update share, cutting the texts to 15 and 30 characters; an
// invalid date is stored as NULL. The contact is left to the callers, because the statements for
// articles have no CONTACTO column.
db::Params infoParams(const DocumentInfo &info)
{
    return {{QStringLiteral(":DATA"), info.data.isValid() ? QVariant(info.data) : QVariant()},
            {QStringLiteral(":HORA"), info.hora},
            {QStringLiteral(":ASSUNTO"), info.assunto.left(15)},
            {QStringLiteral(":OBSERV"), info.observ.left(30)}};
}
} // namespace

ArchiveResult archiveDocument(ArchiveKind k, const QVariant &code, const QString &sourcePath, const DocumentInfo &info)
{
    ArchiveResult r;
    if (!QFileInfo(sourcePath).isFile()) {
        r.error = QCoreApplication::translate("CommercialArchive", "Ficheiro : %1 ,não foi encontrado").arg(sourcePath);
        return r;
    }
    const QString folder = archiveFolder(k);
    if (!QDir().mkpath(folder)) {
        r.error = QCoreApplication::translate("CommercialArchive", "Não foi possível criar a pasta %1").arg(folder);
        return r;
    }
    // The copy is made first, under a name of its own, with no transaction open (a large file
    // takes its time); the write then only renames it to the document's name.
    const QString suffix = QFileInfo(sourcePath).suffix();
    // Process id and time in milliseconds keep copies apart. The copy already lies in the
    // destination folder, so giving it the final name later is a plain rename.
    const QString pending = folder + QStringLiteral("/.rz-%1-%2%3")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(QDateTime::currentMSecsSinceEpoch())
                                         .arg(suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    if (!files::copyOwnerOnly(sourcePath, pending)) {
        QFile::remove(pending);
        r.error = QCoreApplication::translate("CommercialArchive", "Não foi possível copiar %1 para %2: o documento não foi arquivado")
                      .arg(sourcePath, folder);
        return r;
    }
    const QSqlDatabase c = db::club();
    const QString table = archiveTable(k);
    for (int attempt = 0;; ++attempt) {
        // Declared outside the try so that the handler still knows which name this attempt gave
        // the file.
        QString target;
        try {
            db::Transaction tx(c);
            // The number runs over the whole table, not per record: with 22 as the highest, the
            // next document gets 23 whatever its code.
            const int detail = db::scalar(c, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM %1").arg(table)).toInt();
            target = folder + QLatin1Char('/') + archiveFileName(k, detail, code.toString(), sourcePath);
            if (QFileInfo::exists(target)) {
                QFile::remove(pending);
                r.error = QCoreApplication::translate("CommercialArchive", "Já existe o ficheiro %1: o documento não foi arquivado")
                              .arg(target);
                return r;
            }
            // QFile::rename does not overwrite, so a name taken since the check above also ends
            // here, before any row is written.
            if (!QFile::rename(pending, target)) {
                QFile::remove(pending);
                r.error = QCoreApplication::translate("CommercialArchive", "Não foi possível copiar %1 para %2: o documento não foi arquivado")
                              .arg(sourcePath, target);
                return r;
            }
            db::Params p = infoParams(info);
            p.push_back({QStringLiteral(":CODIGO"), code});
            p.push_back({QStringLiteral(":DETAIL"), detail});
            p.push_back({QStringLiteral(":PATH"), target});
            // The same flag chooses the parameter and the statement, so :CONTACTO is bound only
            // when the SQL names it.
            const bool withContact = k != ArchiveKind::Article;
            if (withContact)
                p.push_back({QStringLiteral(":CONTACTO"), info.contacto.left(30)});
            db::exec(c,
                     withContact ? QStringLiteral("INSERT INTO %1 (CODIGO, DETAIL, DATA, HORA, ASSUNTO, CONTACTO, OBSERV, PATH) "
                                                  "VALUES (:CODIGO, :DETAIL, :DATA, :HORA, :ASSUNTO, :CONTACTO, :OBSERV, :PATH)").arg(table)
                                 : QStringLiteral("INSERT INTO %1 (CODIGO, DETAIL, DATA, HORA, ASSUNTO, OBSERV, PATH) "
                                                  "VALUES (:CODIGO, :DETAIL, :DATA, :HORA, :ASSUNTO, :OBSERV, :PATH)").arg(table),
                     p);
            tx.commit();
            r.ok = true;
            r.detail = detail;
            r.path = target;
            return r;
        } catch (const db::DbError &e) {
            // The row was not written: the copy goes back to its own name, or away.
            if (!target.isEmpty() && QFileInfo::exists(target) && !QFileInfo::exists(pending))
                QFile::rename(target, pending);
            // The next attempt needs the file under its pending name again, which is why the
            // rename back comes first. After six attempts, or on an error of another kind, the
            // copy is deleted and the message returned.
            if (e.kind == db::DbError::UniqueViolation && attempt < 5)
                continue;   // another workstation took the number meanwhile
            QFile::remove(pending);
            r.error = e.message;
            return r;
        }
    }
}

void updateDocument(ArchiveKind k, const QVariant &code, int detail, const DocumentInfo &info)
{
    const QSqlDatabase c = db::club();
    db::Params p = infoParams(info);
    p.push_back({QStringLiteral(":CODIGO"), code});
    p.push_back({QStringLiteral(":DETAIL"), detail});
    const bool withContact = k != ArchiveKind::Article;
    if (withContact)
        p.push_back({QStringLiteral(":CONTACTO"), info.contacto.left(30)});
    db::Transaction tx(c);
    // PATH and the file itself stay as they are. Database errors are not turned into a result, as
    // archiveDocument does, but reach the caller.
    db::exec(c,
             QStringLiteral("UPDATE %1 SET DATA = :DATA, HORA = :HORA, ASSUNTO = :ASSUNTO, %2OBSERV = :OBSERV "
                            "WHERE CODIGO = :CODIGO AND DETAIL = :DETAIL")
                 .arg(archiveTable(k), withContact ? QStringLiteral("CONTACTO = :CONTACTO, ") : QString()),
             p);
    tx.commit();
}

QString documentFile(ArchiveKind k, const QString &storedPath)
{
    // The stored folder is dropped: "D:\Old\Cli23_1.pdf" becomes the current folder plus
    // "/Cli23_1.pdf", so rows stay usable when the folder setting changes and the files move
    // along. Backslashes are converted first because QFileInfo does not split on them on every
    // platform. A blank path, or one ending in a slash, gives an empty result.
    QString p = storedPath.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = QFileInfo(p).fileName();
    if (name.isEmpty())
        return {};
    return archiveFolder(k) + QLatin1Char('/') + name;
}

DeleteResult deleteDocument(ArchiveKind k, const QVariant &code, int detail)
{
    DeleteResult r;
    const QSqlDatabase c = db::club();
    const QString table = archiveTable(k);
    db::Transaction tx(c);
    const QString stored = db::scalar(c, QStringLiteral("SELECT PATH FROM %1 WHERE CODIGO = :CODIGO AND DETAIL = :DETAIL").arg(table),
                                      {{QStringLiteral(":CODIGO"), code}, {QStringLiteral(":DETAIL"), detail}})
                               .toString();
    r.file = documentFile(k, stored);
    db::exec(c, QStringLiteral("DELETE FROM %1 WHERE CODIGO = :CODIGO AND DETAIL = :DETAIL").arg(table),
             {{QStringLiteral(":CODIGO"), code}, {QStringLiteral(":DETAIL"), detail}});
    // Older rows may share one file name: the file stays while another row names it.
    bool shared = false;
    if (!r.file.isEmpty()) {
        // The document's own row is already deleted in this transaction, so a match can only be
        // another row. Comparing names is enough, since documentFile places the files of one kind
        // in one folder.
        QSqlQuery q = db::exec(c, QStringLiteral("SELECT PATH FROM %1").arg(table));
        const QString mine = QFileInfo(r.file).fileName();
        while (q.next() && !shared) {
            QString other = q.value(0).toString().trimmed();
            other.replace(QLatin1Char('\\'), QLatin1Char('/'));
            shared = QFileInfo(other).fileName() == mine;
        }
    }
    tx.commit();
    // Files are touched only after the commit, so a failed delete leaves row and file together.
    // fileFound is also true when the file is kept for another row.
    r.fileFound = !r.file.isEmpty() && QFileInfo::exists(r.file);
    if (r.fileFound && !shared)
        QFile::remove(r.file);
    return r;
}

QStringList usedSubjects(ArchiveKind k)
{
    QStringList out;
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT DISTINCT ASSUNTO FROM %1 WHERE ASSUNTO IS NOT NULL AND ASSUNTO <> '' "
                                                      "ORDER BY ASSUNTO").arg(archiveTable(k)));
    while (q.next())
        out << q.value(0).toString().trimmed();
    return out;
}

void selectDocuments(Dataset &ds, ArchiveKind k, const QVariant &code)
{
    // Sets only the statement and its parameter; opening the dataset is left to the caller.
    ds.setSql(QStringLiteral("SELECT CODIGO, DETAIL, ASSUNTO, DATA, HORA, %1OBSERV, PATH FROM %2 WHERE CODIGO = :WCODIGO "
                             "ORDER BY DETAIL")
                  .arg(k == ArchiveKind::Article ? QString() : QStringLiteral("CONTACTO, "), archiveTable(k)));
    ds.setParam(QStringLiteral(":WCODIGO"), code);
}

} // namespace rz::commercial
