/*
 * Reads dates typed by hand and fetches a member's name, contacts and photo name from two tables.
 */
#include "events.h"

#include <QSqlQuery>

#include "platform/core/db.h"
#include "platform/core/sql_values.h"

namespace rz::members {

// Only digits count, so an empty date mask such as "  /  /    " is blank, and so is an empty text.
bool blankDate(const QString &text)
{
    for (const QChar c : text)
        if (c.isDigit())
            return false;
    return true;
}

QDate typedDate(const QString &text)
{
    const QString t = text.trimmed();
    // "05/03/2024" fits the first pattern; "5/3/2024" fails it and is taken by the second. A date
    // before 1900 comes back invalid, like a text that is no date.
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    if (d.isValid() && d.year() < 1900)
        return {};
    return d;
}

EventMember EventMember::read(const QSqlDatabase &db, int socio)
{
    EventMember r;
    const db::Params who = {{QStringLiteral(":WSOCIONRO"), socio}};
    QSqlQuery m = db::exec(db,
                           QStringLiteral("SELECT CODIGO, NOMESOCIO, APELIDOFAMILIAR, CODPOSTAL, TELEFONE, TELEMOVEL, EMAIL FROM CLB_SOCIOS "
                                          "WHERE CODIGO = :WSOCIONRO"),
                           who);
    const db::Columns c(m);
    // Without a row found stays false and the texts stay empty.
    if (m.next()) {
        r.found = true;
        r.codigo = m.value(0).toString();
        r.nome = m.value(1).toString();
        r.apelido = m.value(2).toString();
        r.codPostal = m.value(3).toString();
        r.telefone = m.value(4).toString();
        r.telemovel = m.value(5).toString();
        r.email = c["EMAIL"].toString();
    }
    // Ends the first query before the next one runs on the same connection.
    m.finish();
    r.foto = db::scalar(db, QStringLiteral("SELECT FOTO FROM CLB_SOCIOSDET WHERE CODIGO = :WSOCIONRO AND TIPO = 'S' AND DETAIL = 1"), who)
                 .toString();
    return r;
}

} // namespace rz::members
