/*
 * Reads, writes and deletes rows of CLB_SOCIOSDET, each addressed by CODIGO, TIPO and DETAIL.
 * load() returns a row in the form that save() takes as its earlier state, and an empty map there
 * means a new row. save() converts the entered values, derives ACTIVO, ORDENA and the limit date,
 * and then inserts or updates. Both save() and ensureOwnRow() call recomputeActive() before they
 * commit, so the member's flag changes together with the row it depends on.
 */
#include "family_rows.h"
#include "member_file_parts.h"

#include "family_rules.h"
#include "member_history.h"
#include "member_row_writer.h"
#include "members/tables/rules/archive.h"
#include "platform/core/db.h"

#include <QFile>
#include <QSqlQuery>

namespace rz::members {

using namespace fileparts;

// ORDENA, ACTIVO and PRINTE are absent because save() sets them itself. The list is built on the
// first call, and the returned reference stays valid afterwards.
const QStringList &FamilyRows::columns()
{
    static const QStringList c{
        QStringLiteral("NOME"), QStringLiteral("DATANASC"), QStringLiteral("PROFISSAO"),
        QStringLiteral("TELEMOVEL"), QStringLiteral("EMAIL"), QStringLiteral("SEXO"),
        QStringLiteral("NATURALDE"), QStringLiteral("PAIS"), QStringLiteral("BI_NRO"),
        QStringLiteral("NIF"), QStringLiteral("SITUACAO"), QStringLiteral("DATASIT"),
        QStringLiteral("SIT_DTLIMITE"), QStringLiteral("DATA_ADMISSAO"), QStringLiteral("OBSERV1"),
        QStringLiteral("OBSERV2"), QStringLiteral("OBSERV3")};
    return c;
}

// TIPO is compared as passed, without trimming or a change of case, so callers give it in the
// stored form; save() stores it trimmed and in upper case.
QVariantMap FamilyRows::load(const QSqlDatabase &db, int codigo, const QString &tipo, int detail)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO "
                                          "AND DETAIL = :WDETAIL"),
                           {{QStringLiteral(":WCODIGO"), codigo},
                            {QStringLiteral(":WTIPO"), tipo},
                            {QStringLiteral(":WDETAIL"), detail}});
    return q.next() ? db::rowMap(q) : QVariantMap();
}

// A value that cannot be converted, a row changed meanwhile and a duplicate key come back as ok =
// false with a message. Other database errors are thrown on to the caller.
FamilyRows::Result FamilyRows::save(const QSqlDatabase &db, int codigo, const QString &tipoText, int detail,
                                    const QVariantMap &before, const QVariantMap &after, const WorkContext &ctx)
{
    Result r;
    r.codigo = codigo;
    const QString tipo = tipoText.trimmed().toUpper();
    const bool inserting = before.isEmpty();
    QVariantMap v;
    // Runs before the transaction opens, so a refused value leaves the database untouched.
    if (!MemberRowWriter::typedValues(QStringLiteral("CLB_SOCIOSDET"), columns(), after, &v, &r.message)) {
        r.ok = false;
        return r;
    }
    // The value as it will stand after the save: an entered one wins, even when it is null, and
    // otherwise the earlier row supplies it. The rules below therefore also work when only some
    // columns were passed.
    const auto current = [&](const QString &c) {
        return v.contains(c) ? v.value(c) : MemberRowWriter::columnValue(before, c);
    };
    const QDate birth = current(QStringLiteral("DATANASC")).toDate().isValid()
                            ? current(QStringLiteral("DATANASC")).toDate()
                            : asDate(current(QStringLiteral("DATANASC")));
    // Age is counted at the working date of the context, not at the computer's clock.
    const int age = calendarAge(birth, ctx.workingDate);
    const QString situacao = current(QStringLiteral("SITUACAO")).toString().trimmed();

    // Active: a child past the age limit is not, nor a row whose situation is not an active one.
    QString activo = QStringLiteral("S");
    // The limit age itself still counts as active: with a limit of 18, a child of 18 keeps S and
    // one of 19 gets N. A limit of 0 or an invalid birth date switches the rule off.
    if (tipo == QLatin1String("F") && birth.isValid() && ctx.childLimitAge > 0 && age > ctx.childLimitAge)
        activo = QStringLiteral("N");
    QString sitActivo, sitLimite;
    bool sitFound = false;
    // With an empty or unknown situation sitFound stays false, and neither the active flag nor the
    // limit date is touched below.
    if (!situacao.isEmpty()) {
        QSqlQuery q = db::exec(db, QStringLiteral("SELECT ACTIVO, LIMITE FROM CLB_SITUACAO WHERE SIGLA = :WSIGLA"),
                               {{QStringLiteral(":WSIGLA"), situacao}});
        if (q.next()) {
            sitFound = true;
            sitActivo = q.value(0).toString().trimmed();
            sitLimite = q.value(1).toString().trimmed();
        }
    }
    // The situation can only lower the flag: a child already set to N by age stays N whatever the
    // situation.
    if (sitFound && sitActivo.isEmpty())
        activo = QStringLiteral("N");
    // A typed null replaces any date the user entered, so a limit date does not survive a change
    // to a situation without one.
    if (sitFound && sitLimite != QLatin1String("S"))
        v.insert(QStringLiteral("SIT_DTLIMITE"), QVariant(QMetaType(QMetaType::QDate)));

    const QVariant ordena = FamilyRules::ordena(tipo, detail);
    try {
        db::Transaction tx(db);
        if (inserting) {
            // These are the key and the derived columns; the entered values travel separately in
            // v. UTILABERTURA takes at most 15 characters of the user name.
            QStringList cols{QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL"),
                             QStringLiteral("ORDENA"), QStringLiteral("ACTIVO"), QStringLiteral("PRINTE"),
                             QStringLiteral("DATAABERTURA"), QStringLiteral("UTILABERTURA")};
            db::Params p{{QStringLiteral(":CODIGO"), codigo},
                         {QStringLiteral(":TIPO"), tipo},
                         {QStringLiteral(":DETAIL"), detail},
                         {QStringLiteral(":ORDENA"), ordena},
                         {QStringLiteral(":ACTIVO"), activo},
                         {QStringLiteral(":PRINTE"), QStringLiteral("N")},
                         {QStringLiteral(":DATAABERTURA"), ctx.now},
                         {QStringLiteral(":UTILABERTURA"), ctx.user.left(15)}};
            MemberRowWriter::insert(db, QStringLiteral("CLB_SOCIOSDET"), cols, p, v);
        } else {
            QStringList sets{QStringLiteral("ACTIVO = :WACTIVO"), QStringLiteral("PRINTE = 'N'")};
            QStringList conds;
            db::Params p{{QStringLiteral(":WCODIGO"), codigo},
                         {QStringLiteral(":WTIPO"), tipo},
                         {QStringLiteral(":WDETAIL"), detail},
                         {QStringLiteral(":WACTIVO"), activo}};
            // A type and ordinal outside the known ranges has no display order. The update then
            // leaves the stored ORDENA alone, while the insert above writes null.
            if (!ordena.isNull()) {
                sets << QStringLiteral("ORDENA = :WORDENA");
                p.push_back({QStringLiteral(":WORDENA"), ordena});
            }
            MemberRowWriter::changedColumns(QStringLiteral("CLB_SOCIOSDET"), before, v, sets, conds, p);
            // False is treated as a row that changed since it was read: everything is rolled back
            // before any history is written, and the user gets the stale-data message.
            if (!MemberRowWriter::updateIfUnchanged(db, QStringLiteral("CLB_SOCIOSDET"), QStringLiteral("CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"),
                                   sets, conds, p)) {
                tx.rollback();
                r.ok = false;
                r.message = MemberRowWriter::staleMessage();
                return r;
            }
            // Lays the new values over the earlier row, so columns that were not passed compare as
            // equal and cause no history entry.
            QVariantMap merged = before;
            for (auto i = v.constBegin(); i != v.constEnd(); ++i)
                merged.insert(i.key(), i.value());
            // Shares the transaction with the update, so a change and its history are kept or lost
            // together. New rows write no history here.
            MemberHistory::write(db, codigo, MemberHistory::rowTipo(tipo, detail),
                                 MemberHistory::compareFamily(before, merged), ctx.user, ctx.workingDate, ctx.now);
        }
        // Has to follow the insert or update, because it reads the ACTIVO just stored.
        recomputeActive(db, codigo);
        tx.commit();
    } catch (const db::DbError &e) {
        // Covers two users who were both offered the same ordinal, say F 3: the second insert hits
        // the key and gets a message instead of an exception.
        if (e.kind != db::DbError::UniqueViolation)
            throw;
        r.ok = false;
        r.message = tr("Registo já existe ... <Enter>");
    }
    return r;
}

// False means that nothing was created, either because the row is already there or because the
// member does not exist.
bool FamilyRows::ensureOwnRow(const QSqlDatabase &db, int codigo, const WorkContext &ctx)
{
    db::Transaction tx(db);
    if (db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND DETAIL = 1"),
                   {{QStringLiteral(":WCODIGO"), codigo}})
                .toInt()
            > 0
        || !MemberFile::exists(db, codigo))
        return false;
    // INSERT from SELECT copies straight from CLB_SOCIOS. The fixed DETAIL 1 and ORDENA 1 agree
    // with what FamilyRules::ordena() gives for S 1.
    db::exec(db,
             QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, TELEMOVEL, EMAIL, ACTIVO, "
                            "DATASIT, DATA_ADMISSAO, DATAABERTURA, UTILABERTURA, PRINTE) "
                            "SELECT CODIGO, 'S', 1, 1, NOMESOCIO, TELEMOVEL, EMAIL, 'S', DATAADMISSAO, DATAADMISSAO, "
                            ":WAGORA, :WUTIL, 'N' FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
             {{QStringLiteral(":WAGORA"), ctx.now}, {QStringLiteral(":WUTIL"), ctx.user.left(15)},
              {QStringLiteral(":WCODIGO"), codigo}});
    // The new row is of type S with ACTIVO S, so this leaves the member active.
    recomputeActive(db, codigo);
    tx.commit();
    return true;
}

FamilyRows::Result FamilyRows::remove(const QSqlDatabase &db, int codigo, const QString &tipo, int detail,
                                      const QString &photoFolder)
{
    Result r;
    r.codigo = codigo;
    const db::Params key{{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WTIPO"), tipo}, {QStringLiteral(":WDETAIL"), detail}};
    QString photo;
    {
        db::Transaction tx(db);
        // The photo's name must be read now, as it is gone once the row is deleted.
        photo = db::scalar(db, QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"), key)
                    .toString();
        // The history keeps type and ordinal together in its TIPO, as made by
        // MemberHistory::rowTipo(), so this delete cannot use the shared key.
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSALTER WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO"),
                 {{QStringLiteral(":WCODIGO"), codigo}, {QStringLiteral(":WTIPO"), MemberHistory::rowTipo(tipo, detail)}});
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND SOC_DETAIL = :WDETAIL"), key);
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"), key);
        tx.commit();
    }
    // A deleted file cannot be rolled back. Waiting for the commit means that a failed delete
    // leaves the row and its photo together.
    const QString path = MemberArchive::photoPath(photoFolder, photo);
    if (!path.isEmpty() && QFile::exists(path))
        QFile::remove(path);
    return r;
}

// Looks only at rows of type S, so C and F rows never affect the member. One active S row is
// enough: with S 1 at N and S 2 at S the member is active. It opens no transaction and relies on
// the caller's.
void FamilyRows::recomputeActive(const QSqlDatabase &db, int codigo)
{
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOS SET ACTIVO = CASE WHEN EXISTS (SELECT 1 FROM CLB_SOCIOSDET D WHERE "
                            "D.CODIGO = CLB_SOCIOS.CODIGO AND D.TIPO = 'S' AND D.ACTIVO = 'S') THEN 'S' ELSE 'N' END "
                            "WHERE CODIGO = :WCODIGO"),
             {{QStringLiteral(":WCODIGO"), codigo}});
}

} // namespace rz::members
