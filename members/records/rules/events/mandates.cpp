/*
 * Records, redates and deletes the governing-body mandates held by the persons of a member's
 * family, and supplies the queries their screens use. The check methods return an empty string for
 * acceptable input and the message to show otherwise. Both add and changeDates test the date range
 * again, and add looks the body up again, so neither depends on the dialog having run the checks.
 * Refusals come back in the Result, while database errors are thrown to the caller.
 */
#include "mandates.h"

#include "events.h"
#include "platform/core/db.h"

namespace rz::members {

int Mandates::nextDetail(const QSqlDatabase &db, int codigo)
{
    // With no mandates MAX is null, which reads as 0 and gives 1. Numbers 1, 2 and 5 give 6: gaps
    // are not filled. Two workstations can read the same maximum, which add deals with by trying
    // again.
    return db::scalar(db, QStringLiteral("SELECT MAX(DETAIL) FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), codigo}})
               .toInt()
        + 1;
}

QString Mandates::checkBody(const QSqlDatabase &db, const QString &sigla, QString *designacao)
{
    // Codes are compared trimmed and in capitals, so " dir " looks up "DIR". An empty code is
    // refused without a query.
    const QString s = sigla.trimmed().toUpper();
    const QVariant d = s.isEmpty() ? QVariant()
                                   : db::scalar(db, QStringLiteral("SELECT DESIGNACAO FROM CLB_ORGAOSSOCIAIS WHERE SIGLA = :WSIGLA"),
                                                {{QStringLiteral(":WSIGLA"), s}});
    if (!d.isValid())
        return tr("Orgão Social Inexistente ... <Enter>");
    // The output is optional and is left untouched when the code is refused.
    if (designacao)
        *designacao = d.toString().trimmed();
    return {};
}

QString Mandates::checkStart(const QString &text, QDate *start)
{
    // Tested before the parse so that an empty field gets its own message instead of the one for
    // invalid data.
    if (blankDate(text))
        return tr("Insira a Data de Início de Mandato  ....");
    const QDate d = typedDate(text);
    if (!d.isValid())
        return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    if (start)
        *start = d;
    return {};
}

QString Mandates::checkEnd(const QString &text, const QDate &start, QDate *end, bool *empty)
{
    if (empty)
        *empty = blankDate(text);
    // A blank end gives no message and leaves the end date unset. The caller has to look at the
    // empty flag before saving, because add and changeDates refuse an invalid end.
    if (blankDate(text))
        return {};
    const QDate d = typedDate(text);
    if (!d.isValid())
        return tr("FOI INSERIDO UM DADO INVÁLIDO NESTE CAMPO  ....");
    // An end on the same day as the start is accepted; without a valid start there is nothing to
    // compare with.
    if (start.isValid() && d < start)
        return tr("Limite de Datas Inválido ... <Enter>");
    if (end)
        *end = d;
    return {};
}

Mandates::Result Mandates::add(const QSqlDatabase &db, int codigo, const QString &tipo, int socDetail, const QString &sigla,
                               const QDate &start, const QDate &end)
{
    Result r;
    QString designacao;
    r.message = checkBody(db, sigla, &designacao);
    if (r.message.isEmpty() && (!start.isValid() || !end.isValid() || end < start))
        r.message = tr("Limite de Datas Inválido ... <Enter>");
    if (!r.message.isEmpty()) {
        r.ok = false;
        return r;
    }
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tx(db);
            // Read again on each attempt and inside its transaction, so a retry sees the number
            // that the other workstation has just saved.
            r.detail = nextDetail(db, codigo);
            db::exec(db,
                     QStringLiteral("INSERT INTO CLB_SOCIOS_OS (CODIGO, TIPO, SOC_DETAIL, DETAIL, ORGAOSSOCIAIS, DESIGNACAO, OS_INICIOMANDATO, "
                                    "OS_FIMMANDATO) VALUES (:WCODIGO, :WTIPO, :WSOCDETAIL, :WDETAIL, :WSIGLA, :WDESIGNACAO, :WINICIO, :WFIM)"),
                     {{QStringLiteral(":WCODIGO"), codigo},
                      {QStringLiteral(":WTIPO"), tipo.trimmed().left(1)},
                      {QStringLiteral(":WSOCDETAIL"), socDetail},
                      {QStringLiteral(":WDETAIL"), r.detail},
                      {QStringLiteral(":WSIGLA"), sigla.trimmed().toUpper().left(3)},
                      {QStringLiteral(":WDESIGNACAO"), designacao.left(30)},
                      {QStringLiteral(":WINICIO"), start},
                      {QStringLiteral(":WFIM"), end}});
            tx.commit();
            return r;
        } catch (const db::DbError &e) {
            // Only a duplicate key is worth another try, up to four attempts in all; other errors,
            // and a fourth duplicate, go to the caller.
            if (e.kind == db::DbError::UniqueViolation && attempt < 3)
                continue;
            throw;
        }
    }
}

Mandates::Result Mandates::changeDates(const QSqlDatabase &db, const Key &k, const QVariant &oldStart, const QVariant &oldEnd,
                                       const QDate &start, const QDate &end)
{
    Result r;
    r.detail = k.detail;
    if (!start.isValid() || !end.isValid() || end < start) {
        r.ok = false;
        r.message = tr("Limite de Datas Inválido ... <Enter>");
        return r;
    }
    // A missing old date is bound as a null of date type, so that IS NOT DISTINCT FROM matches a
    // row whose date is null; a plain equals would match none.
    auto dateOrNull = [](const QVariant &v) { return v.isNull() || !v.toDate().isValid() ? QVariant(QMetaType::fromType<QDate>()) : QVariant(v.toDate()); };
    db::Transaction tx(db);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("UPDATE CLB_SOCIOS_OS SET OS_INICIOMANDATO = :WINICIO, OS_FIMMANDATO = :WFIM WHERE CODIGO = :WCODIGO "
                                          "AND TIPO = :WTIPO AND SOC_DETAIL = :WSOCDETAIL AND DETAIL = :WDETAIL "
                                          "AND OS_INICIOMANDATO IS NOT DISTINCT FROM :WOLDINICIO AND OS_FIMMANDATO IS NOT DISTINCT FROM :WOLDFIM"),
                           {{QStringLiteral(":WINICIO"), start},
                            {QStringLiteral(":WFIM"), end},
                            {QStringLiteral(":WCODIGO"), k.codigo},
                            {QStringLiteral(":WTIPO"), k.tipo},
                            {QStringLiteral(":WSOCDETAIL"), k.socDetail},
                            {QStringLiteral(":WDETAIL"), k.detail},
                            {QStringLiteral(":WOLDINICIO"), dateOrNull(oldStart)},
                            {QStringLiteral(":WOLDFIM"), dateOrNull(oldEnd)}});
    // No row matches when the mandate is gone or when either stored date differs from the one read
    // earlier. The return comes before the commit, so the refusal changes nothing.
    if (q.numRowsAffected() != 1) {
        r.ok = false;
        r.message = tr("O mandato foi alterado ou eliminado noutro posto. Consulte-o de novo ... <Enter>");
        return r;
    }
    tx.commit();
    return r;
}

void Mandates::remove(const QSqlDatabase &db, const Key &k)
{
    db::Transaction tx(db);
    // Unlike changeDates this matches on the key alone, so dates changed meanwhile do not stop it
    // and a mandate already gone raises no message.
    db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND SOC_DETAIL = :WSOCDETAIL AND DETAIL = :WDETAIL"),
             {{QStringLiteral(":WCODIGO"), k.codigo},
              {QStringLiteral(":WTIPO"), k.tipo},
              {QStringLiteral(":WSOCDETAIL"), k.socDetail},
              {QStringLiteral(":WDETAIL"), k.detail}});
    tx.commit();
}

QString Mandates::familyRowSql()
{
    // The :WDETAIL here is the ordinal of the family row, which the mandates hold as SOC_DETAIL;
    // it is not the mandate number.
    return QStringLiteral("SELECT CODIGO, TIPO, DETAIL, NOME, EMAIL, TELEMOVEL FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO "
                          "AND TIPO = :WTIPO AND DETAIL = :WDETAIL ORDER BY CODIGO, TIPO, DETAIL");
}

QString Mandates::bodyLookupSql(bool byName)
{
    return byName ? QStringLiteral("SELECT CODIGO, DESIGNACAO, SIGLA FROM CLB_ORGAOSSOCIAIS ORDER BY DESIGNACAO, CODIGO")
                  : QStringLiteral("SELECT CODIGO, DESIGNACAO, SIGLA FROM CLB_ORGAOSSOCIAIS ORDER BY CODIGO");
}

QString Mandates::listSql()
{
    // DETAIL settles the order of mandates that start on the same day. The columns include the
    // full key and both dates, which changeDates needs to recognise the row.
    return QStringLiteral("SELECT CODIGO, TIPO, SOC_DETAIL, DETAIL, ORGAOSSOCIAIS, DESIGNACAO, OS_INICIOMANDATO, OS_FIMMANDATO "
                          "FROM CLB_SOCIOS_OS WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND SOC_DETAIL = :WSOCDETAIL "
                          "ORDER BY OS_INICIOMANDATO, DETAIL");
}

} // namespace rz::members
