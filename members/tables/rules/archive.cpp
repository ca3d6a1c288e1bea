/*
 * Keeps the rows for document subjects, their pages and family photos in step with the files on
 * disk. Adding and renaming a subject go through one helper that turns a duplicate into a refusal.
 * Attaching a page or setting a photo checks the input, copies the file and then writes the row,
 * taking the copy away again if that write fails. Deleting a page goes the other way round: the
 * row is committed first and the file removed afterwards. Expected refusals come back in Result
 * with ok false, while other database errors are thrown to the caller.
 */
#include "archive.h"

#include "platform/core/db.h"
#include "platform/core/owner_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

namespace rz::members {

namespace {
// Trims first and then cuts to 15 characters, so input of blanks alone becomes empty and the
// callers refuse it.
QString cleanSubject(const QString &s)
{
    return s.trimmed().left(15);
}

// The extension of a chosen file when it is letters and digits only (at most 10), else none.
QString safeExtension(const QString &source)
{
    // Only the part after the last dot is tested: "scan.tar.gz" gives "gz", while "scan.p_f" gives
    // no extension at all.
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9]{1,10}$"));
    const QString ext = QFileInfo(source).suffix();
    return ok.match(ext).hasMatch() ? ext : QString();
}

// Looks at the first three bytes, not at the file name, and doesn't decode the picture. A file
// that can't be opened or is shorter than three bytes is not a JPEG. The uchar casts matter
// because char may be signed, and 0xFF would then never compare equal.
bool isJpeg(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(3);
    return head.size() == 3 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8 && uchar(head[2]) == 0xFF;
}

// One write of a subject row in its own transaction; a subject the member has already is refused.
MemberArchive::Result writeSubject(const QSqlDatabase &db, const QString &sql, const db::Params &params)
{
    MemberArchive::Result r;
    try {
        db::Transaction tx(db);
        db::exec(db, sql, params);
        tx.commit();
    } catch (const db::DbError &e) {
        // Only a unique violation becomes a message for the user; any other database error goes on
        // to the caller.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.ok = false;
        r.message = MemberArchive::tr("Registo já existe ... <Enter>");
    }
    return r;
}
} // namespace

MemberArchive::Result MemberArchive::addSubject(const QSqlDatabase &db, int codigo, const QString &assunto)
{
    Result r;
    const QString s = cleanSubject(assunto);
    if (s.isEmpty() || codigo <= 0) {
        r.ok = false;
        r.message = tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        return r;
    }
    return writeSubject(db, QStringLiteral("INSERT INTO CLB_SOCIOSDOCS (CODIGO, ASSUNTO) VALUES (:WCODIGO, :WASSUNTO)"),
                        {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WASSUNTO"), s}});
}

MemberArchive::Result MemberArchive::renameSubject(const QSqlDatabase &db, int codigo, const QString &from,
                                                   const QString &to)
{
    Result r;
    const QString s = cleanSubject(to);
    if (s.isEmpty()) {
        r.ok = false;
        r.message = tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
        return r;
    }
    // Compared after trimming and cutting, so a new name that differs only beyond 15 characters
    // counts as unchanged and no statement is run.
    if (s == from)
        return r;
    return writeSubject(db, QStringLiteral("UPDATE CLB_SOCIOSDOCS SET ASSUNTO = :WNOVO WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO"),
                        {{QStringLiteral(":WNOVO"), s}, {QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WASSUNTO"), from}});
}

MemberArchive::Result MemberArchive::deleteSubject(const QSqlDatabase &db, int codigo, const QString &assunto)
{
    Result r;
    const db::Params key{{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WASSUNTO"), assunto}};
    // The count and the delete share one transaction, and the refusal returns before anything has
    // been written or committed.
    db::Transaction tx(db);
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO"), key)
            .toInt()
        > 0) {
        r.ok = false;
        r.message = tr("Tem de eliminar os anexos primeiro");
        return r;
    }
    db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSDOCS WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO"), key);
    tx.commit();
    return r;
}

QStringList MemberArchive::knownSubjects(const QSqlDatabase &db)
{
    QStringList out;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT ASSUNTO FROM CLB_SOCIOSDOCS GROUP BY ASSUNTO ORDER BY ASSUNTO"));
    while (q.next()) {
        const QString s = q.value(0).toString().trimmed();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

// MAX over no rows is NULL, which toInt reads as 0, so the first page is 1. Pages 1, 2 and 5 give
// 6: gaps are not refilled, but deleting the highest page frees its number.
int MemberArchive::nextPage(const QSqlDatabase &db, int codigo, const QString &assunto, const QDate &date)
{
    return db::scalar(db,
                      QStringLiteral("SELECT MAX(PAGINA) FROM CLB_SOCIOSDOCSDET WHERE CODIGO = :WCODIGO AND ASSUNTO = "
                                     ":WASSUNTO AND DATA = :WDATA"),
                      {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WASSUNTO"), assunto}, {QStringLiteral(":WDATA"), date}})
               .toInt()
           + 1;
}

// Member 123 on 5 March 2024, page 2, extension pdf gives "Socios_123_20240305_2.pdf", and suffix
// 1 gives "Socios_123_20240305_2_1.pdf". The subject is not part of the name, so two subjects of a
// member can arrive at the same name for the same date and page; the suffix tells them apart.
QString MemberArchive::pageFileName(int codigo, const QDate &date, int page, const QString &extension, int suffix)
{
    QString name = QStringLiteral("Socios_%1_%2_%3").arg(codigo).arg(date.toString(QStringLiteral("yyyyMMdd"))).arg(page);
    if (suffix > 0)
        name += QStringLiteral("_%1").arg(suffix);
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

MemberArchive::Result MemberArchive::attachPage(const QSqlDatabase &db, int codigo, const QString &assunto,
                                                const QDate &date, const QString &source, const QString &folder)
{
    Result r;
    const auto fail = [&r](const QString &m) {
        r.ok = false;
        r.message = m;
        return r;
    };
    if (!date.isValid())
        return fail(tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ...."));
    if (folder.trimmed().isEmpty() || !QDir(folder).exists())
        return fail(tr("A pasta dos documentos não existe: %1").arg(folder));
    QFile src(source);
    // Opened only to prove that the source can be read, before a name is chosen or anything is
    // copied.
    if (!QFileInfo(source).isFile() || !src.open(QIODevice::ReadOnly))
        return fail(tr("O ficheiro não pode ser lido: %1").arg(source));
    src.close();

    const QString ext = safeExtension(source);
    r.page = nextPage(db, codigo, assunto, date);
    QString target;
    // Tries the plain name and then suffixes 1 to 999. If all are taken the loop ends with a
    // target that exists, which the check before the copy refuses.
    for (int n = 0; n < 1000; ++n) {
        target = QDir(folder).filePath(pageFileName(codigo, date, r.page, ext, n));
        if (!QFileInfo::exists(target))
            break;
    }
    // The limit applies to the full path, folder included, because that is what is stored in PATH.
    // Testing it before the copy means there is no file to take back.
    if (target.size() > 100)
        return fail(tr("O caminho do arquivo é demasiado longo: %1").arg(target));
    if (QFileInfo::exists(target) || !files::copyOwnerOnly(source, target))
        return fail(tr("Não foi possível copiar o ficheiro para %1").arg(target));
    try {
        db::Transaction tx(db);
        // The number is read again inside the transaction, since another page may have been added
        // during the copy. The row's PAGINA can therefore differ from the number in the file name;
        // PATH is what links the two.
        r.page = nextPage(db, codigo, assunto, date);
        db::exec(db,
                 QStringLiteral("INSERT INTO CLB_SOCIOSDOCSDET (CODIGO, ASSUNTO, DATA, PAGINA, PATH) "
                                "VALUES (:WCODIGO, :WASSUNTO, :WDATA, :WPAGINA, :WPATH)"),
                 {{QStringLiteral(":WCODIGO"), codigo},
                  {QStringLiteral(":WASSUNTO"), assunto},
                  {QStringLiteral(":WDATA"), date},
                  {QStringLiteral(":WPAGINA"), r.page},
                  {QStringLiteral(":WPATH"), target}});
        tx.commit();
    } catch (...) {
        // Without its row the copy would be left in the folder with nothing pointing to it, so it
        // goes before the error is passed on.
        QFile::remove(target);
        throw;
    }
    r.path = target;
    return r;
}

MemberArchive::Result MemberArchive::deletePage(const QSqlDatabase &db, int codigo, const QString &assunto,
                                                const QDate &date, int page)
{
    Result r;
    const db::Params key{{QStringLiteral(":WCODIGO"), codigo},
                         {QStringLiteral(":WASSUNTO"), assunto},
                         {QStringLiteral(":WDATA"), date},
                         {QStringLiteral(":WPAGINA"), page}};
    const QString where = QStringLiteral(" WHERE CODIGO = :WCODIGO AND ASSUNTO = :WASSUNTO AND DATA = :WDATA AND PAGINA = :WPAGINA");
    {
        db::Transaction tx(db);
        // The path has to be read before the delete, as the row is what holds it. The enclosing
        // block ends the transaction before the file is touched, so a failed commit leaves both
        // row and file in place.
        r.path = db::scalar(db, QStringLiteral("SELECT PATH FROM CLB_SOCIOSDOCSDET") + where, key).toString().trimmed();
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSDOCSDET") + where, key);
        tx.commit();
    }
    if (!r.path.isEmpty() && QFileInfo(r.path).isFile())
        QFile::remove(r.path);
    else
        r.message = tr("Ficheiro : ") + r.path + QStringLiteral(" ") + tr(",não foi encontrado");
    return r;
}

// Member 12, type "s" and detail 3 give "12S3.Jpg". The same row yields the same name each time,
// which is why an old photo must be gone before a new one is set.
QString MemberArchive::photoFileName(int codigo, const QString &tipo, int detail)
{
    return QStringLiteral("%1%2%3.Jpg").arg(codigo).arg(tipo.trimmed().toUpper()).arg(detail);
}

QString MemberArchive::photoPath(const QString &folder, const QString &foto)
{
    const QString name = foto.trimmed();
    // A blank folder must be caught here because QDir takes an empty path as the current
    // directory. Names with a slash or backslash, and the names "." and "..", are refused so that
    // a stored value can't point to another directory. Whether the file exists is left to the
    // caller.
    if (folder.trimmed().isEmpty() || name.isEmpty() || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return QDir(folder).filePath(name);
}

QString MemberArchive::photoRefusal(int age, const QString &folder)
{
    // Age is tested before the folder: 5 is refused and 6 passes. An empty result means there is
    // no objection.
    if (age < 6)
        return tr("Tem de ter mais de 6 anos");
    if (folder.trimmed().isEmpty())
        return tr("Ainda não indicou a localização do Arquivo ...");
    if (!QDir(folder).exists())
        return tr("A pasta das fotografias não existe: %1").arg(folder);
    return {};
}

MemberArchive::Result MemberArchive::setPhoto(const QSqlDatabase &db, int codigo, const QString &tipo, int detail,
                                              const QString &source, const QString &folder)
{
    Result r;
    const auto fail = [&r](const QString &m) {
        r.ok = false;
        r.message = m;
        return r;
    };
    if (folder.trimmed().isEmpty())
        return fail(tr("Ainda não indicou a localização do Arquivo ..."));
    if (!QDir(folder).exists())
        return fail(tr("A pasta das fotografias não existe: %1").arg(folder));
    if (!isJpeg(source))
        return fail(tr("O ficheiro não é uma fotografia JPEG legível: %1").arg(source));
    const QString name = photoFileName(codigo, tipo, detail);
    const QString target = QDir(folder).filePath(name);
    if (QFileInfo::exists(target) || !files::copyOwnerOnly(source, target))
        return fail(tr("Não foi possível copiar o ficheiro para %1").arg(target));
    try {
        db::Transaction tx(db);
        // TIPO is trimmed and put in upper case as in the file name, so that row and file agree on
        // the type.
        const int rows = db::exec(db,
                                  QStringLiteral("UPDATE CLB_SOCIOSDET SET FOTO = :WFOTO WHERE CODIGO = :WCODIGO AND "
                                                 "TIPO = :WTIPO AND DETAIL = :WDETAIL"),
                                  {{QStringLiteral(":WFOTO"), name},
                                   {QStringLiteral(":WCODIGO"), codigo},
                                   {QStringLiteral(":WTIPO"), tipo.trimmed().toUpper()},
                                   {QStringLiteral(":WDETAIL"), detail}})
                             .numRowsAffected();
        // The update must hit exactly one row. If the family row has gone meanwhile, the change is
        // rolled back and the copy removed, so no photo remains without an owner.
        if (rows != 1) {
            tx.rollback();
            QFile::remove(target);
            return fail(QCoreApplication::translate("rz::Dataset",
                                                    "O registo foi alterado ou eliminado noutro posto de trabalho."));
        }
        tx.commit();
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    // Here path carries the bare name as stored in FOTO, without the folder, unlike the full path
    // returned for a page.
    r.path = name;
    return r;
}

bool MemberArchive::removePhoto(const QString &folder, const QString &foto)
{
    // Going through photoPath means a stored name it refuses deletes nothing. The result is true
    // only when a file was really removed.
    const QString path = photoPath(folder, foto);
    return !path.isEmpty() && QFileInfo(path).isFile() && QFile::remove(path);
}

} // namespace rz::members
