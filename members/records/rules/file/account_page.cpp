/*
 * Reads what the member's account page shows: a proposed period, the documents due in it, the
 * payments of one document, the contacts and the ageing figures. Each method runs on its own and
 * keeps nothing between calls. The result of proposedPeriod can go straight into documents, and
 * the type and number of a line found there select its payments.
 */
#include "account_page.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "members/accounts/rules/ageing/ageing.h"
#include "members/accounts/rules/reports/consultation.h"
#include "platform/core/db.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

namespace rz::members {

AccountPage::Period AccountPage::proposedPeriod(const QSqlDatabase &db, const QDate &workingDate)
{
    // The window of the member account consultation.
    const accounts::AccountWindow w = accounts::accountWindow(db, workingDate);
    return {w.first, w.last};
}

QList<AccountPage::Line> AccountPage::documents(const QSqlDatabase &db, int socio, const Period &p, bool history,
                                                const QDate &workingDate)
{
    QList<Line> out;
    // Without history a filter on TOTPAG is appended; its leading blank keeps it apart from
    // :WDATA2. Both ends of the period are included.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPDOC, DOCNRO, OBSERV, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG "
                                          "FROM CLB_CLICOBMAS WHERE SOCIONRO = :WSOCIONRO AND DATVENC >= :WDATA1 AND DATVENC <= :WDATA2%1 "
                                          "ORDER BY DATVENC, TIPDOC, DOCNRO")
                               .arg(history ? QString() : QStringLiteral(" AND TOTPAG = 'N'")),
                           {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WDATA1"), p.from}, {QStringLiteral(":WDATA2"), p.to}});
    // Starts afresh on each call, so the balance covers the listed lines alone: a shorter period
    // or leaving out paid documents can change it.
    accounts::RunningBalance running;
    const db::Columns c(q);
    while (q.next()) {
        Line l;
        l.tipdoc = q.value(0).toString().trimmed();
        l.docnro = q.value(1).toInt();
        l.observ = q.value(2).toString().trimmed();
        l.datemi = q.value(3).toDate();
        l.datvenc = q.value(4).toDate();
        l.nrdias = accounts::daysOverdue(l.datvenc, workingDate);
        l.valdoc = db::money4(q.value(5));
        l.valapagar = db::money4(c["VALAPAGAR"]);
        // Adds the signed SVALAPAGAR, not the VALAPAGAR shown beside it: 50.00 and then -20.00
        // give balances of 50.00 and 30.00. The query's order therefore decides the balance on
        // each line.
        l.saldo = running.add(db::money4(c["SVALAPAGAR"]));
        l.totpag = c["TOTPAG"].toString().trimmed();
        out << l;
    }
    return out;
}

QList<QVariantMap> AccountPage::payments(const QSqlDatabase &db, int socio, const QString &tipdoc, int docnro)
{
    // The LEFT JOIN keeps payment lines whose TIPDOCLIQ has no entry in LIQDOCPARAM; their
    // CNTDESCRI is null.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT D.RECIBONRO, L.CNTDESCRI, D.DOCLIQ, D.TIPOPAG, D.DATPAG, D.DATVENC, D.VALPAG, D.APAGAR, D.DETAIL "
                                          "FROM CLB_CLICOBDET D LEFT JOIN LIQDOCPARAM L ON L.CODIGO = D.TIPDOCLIQ "
                                          "WHERE D.SOCIONRO = :WSOCIONRO AND D.TIPDOC = :WTIPDOC AND D.DOCNRO = :WDOCNRO "
                                          "ORDER BY D.RECIBONRO, D.DETAIL"),
                           {{QStringLiteral(":WSOCIONRO"), socio}, {QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WDOCNRO"), docnro}});
    return db::rowMaps(q);
}

AccountPage::Contact AccountPage::contact(const QSqlDatabase &db, int socio)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NOMESOCIO, TELEFONE, TELEMOVEL, FAX, EMAIL FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (!q.next())
        return {};
    // Filled by position: the SELECT list and the fields of Contact must keep the same order.
    return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
            q.value(3).toString().trimmed(), q.value(4).toString().trimmed()};
}

QVariantMap AccountPage::ageing(const QSqlDatabase &db, int socio)
{
    QVariantMap m;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT FROM CLB_CLIVALCOB "
                                              "WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), socio}});
    if (q.next()) {
        // Names are put in upper case so that lookups do not depend on how the driver spells them.
        // A NULL amount becomes 0, which keeps it distinct from the empty map of a member without
        // a row.
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            m.insert(rec.fieldName(i).toUpper(), q.value(i).toDouble());
    }
    return m;
}

} // namespace rz::members
