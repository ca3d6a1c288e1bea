/*
 * Keeps the ticks that choose which persons of a family get a card, and gathers what those cards
 * show. A tick is the PRINTE column of the person's row, so it lives in the database and not in
 * the dialog. The expected order is setTicked for each choice, tickedCount to see that there is
 * one, ticked for the cards, and clearTicks once they are printed.
 */
#include "cards.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

#include "members/tables/rules/archive.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"

namespace rz::members {

QString MemberCards::monthYear(const QDate &d)
{
    // A fixed table keeps the months Portuguese whatever the system's language. August is month 8,
    // index 7, "Ago ", whose blank already separates it from the year.
    static const char *const months[] = {"Jan ", "Fev ", "Mar ", "Abr ", "Mai ", "Jun ", "Jul ", "Ago ", "Set ", "Out ", "Nov ", "Dez "};
    if (!d.isValid())
        return {};
    return QString::fromLatin1(months[d.month() - 1]) + QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}

QString MemberCards::familySql()
{
    // A PRINTE that is null or holds anything else comes out as 'N', so the grid has just two
    // states to show.
    return QStringLiteral("SELECT CODIGO, TIPO, DETAIL, ORDENA, NOME, SEXO, DATANASC, SITUACAO, EMAIL, TELEMOVEL, FOTO, "
                          "CASE WHEN PRINTE = 'S' THEN 'S' ELSE 'N' END AS PRINTE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO "
                          "ORDER BY CODIGO, ORDENA, TIPO, DETAIL");
}

QString MemberCards::typeCaption(const QString &tipo)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("S"))
        return QStringLiteral("Sócio");
    if (t == QLatin1String("C"))
        return QStringLiteral("Cônjuge");
    if (t == QLatin1String("F"))
        return QStringLiteral("Filho");
    // An unknown type gives an empty caption, and the card is still made.
    return {};
}

void MemberCards::setTicked(const QSqlDatabase &db, int codigo, const QString &tipo, int detail, bool on)
{
    db::Transaction tx(db);
    // The three columns together pick out one person; CODIGO alone would tick the whole family. A
    // failed update throws before the commit is reached.
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET PRINTE = :WPRINTE WHERE CODIGO = :WCODIGO AND TIPO = :WTIPO AND DETAIL = :WDETAIL"),
             {{QStringLiteral(":WPRINTE"), on ? QStringLiteral("S") : QStringLiteral("N")},
              {QStringLiteral(":WCODIGO"), codigo},
              {QStringLiteral(":WTIPO"), tipo},
              {QStringLiteral(":WDETAIL"), detail}});
    tx.commit();
}

int MemberCards::tickedCount(const QSqlDatabase &db, int codigo)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND PRINTE = 'S'"),
                      {{QStringLiteral(":WCODIGO"), codigo}})
        .toInt();
}

QList<MemberCards::Card> MemberCards::ticked(const QSqlDatabase &db, int codigo, const QString &photoFolder)
{
    QList<Card> out;
    // The category belongs to the member, so the whole family shows the same one. The LEFT JOIN
    // keeps persons whose member has no known category: their card has an empty categoria.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT D.CODIGO, D.TIPO, D.DETAIL, D.NOME, D.DATA_ADMISSAO, D.DATANASC, D.FOTO, C.DESIGNACAO "
                                          "FROM CLB_SOCIOSDET D JOIN CLB_SOCIOS S ON S.CODIGO = D.CODIGO "
                                          "LEFT JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                                          "WHERE D.CODIGO = :WCODIGO AND D.PRINTE = 'S' ORDER BY D.ORDENA, D.TIPO, D.DETAIL"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    // The first six columns are read by position and the last two by name, so a new column in the
    // SELECT has to go after DATANASC.
    const db::Columns col(q);
    while (q.next()) {
        Card c;
        c.codigo = q.value(0).toInt();
        c.tipo = q.value(1).toString().trimmed();
        c.detail = q.value(2).toInt();
        c.nome = q.value(3).toString().trimmed();
        c.admissao = monthYear(q.value(4).toDate());
        c.nascimento = monthYear(q.value(5).toDate());
        const QString path = MemberArchive::photoPath(photoFolder, col["FOTO"].toString());
        // The path is kept only if the file is there, so an empty photo covers both no name and a
        // missing file.
        if (!path.isEmpty() && QFileInfo(path).isFile())
            c.photo = path;
        c.categoria = col["DESIGNACAO"].toString().trimmed();
        c.tipoCaption = typeCaption(c.tipo);
        out << c;
    }
    return out;
}

void MemberCards::clearTicks(const QSqlDatabase &db, int codigo)
{
    db::Transaction tx(db);
    // Clears every row of the member, including any ticked after the cards were gathered.
    db::exec(db, QStringLiteral("UPDATE CLB_SOCIOSDET SET PRINTE = 'N' WHERE CODIGO = :WCODIGO"), {{QStringLiteral(":WCODIGO"), codigo}});
    tx.commit();
}

} // namespace rz::members
