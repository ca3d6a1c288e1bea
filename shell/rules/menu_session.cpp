/*
 * Copies database parameters into the session globals, finds membership dues waiting to be
 * processed, and sets or ends the working session. The commercial copies are read for the year in
 * session::AnoTrabalho, so the working date has to be in place before reloadParameters runs, and a
 * change of year reaches them at the next reload. Parameters and dues come from the club database,
 * while the open-session row is in the general one.
 */
#include "menu_session.h"

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/session.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace rz::shell::menu {

namespace {
// A NULL column comes back as an empty string, so callers need no separate null test.
QString text(const QSqlQuery &q, const char *col)
{
    return q.value(QString::fromLatin1(col)).toString().trimmed();
}
} // namespace

void reloadMemberPhotoFolder()
{
    const QVariant v = db::scalar(db::club(), QStringLiteral("SELECT PATHFOTOS FROM CLB_PARAMTABLES WHERE CODIGO = 1"));
    session::PathFotosSocios = v.toString().trimmed();
}

ParameterLabels reloadParameters()
{
    const QSqlDatabase c = db::club();

    // Member parameters, row 1; a missing row is created empty (another workstation may be
    // creating it at the same moment: the second insert does nothing).
    QSqlQuery p = db::exec(c, QStringLiteral("SELECT PATHFOTOS, FILHOS_FIMSOCIO_ANOS, FILHOS_CATEGORIA "
                                             "FROM CLB_PARAMTABLES WHERE CODIGO = 1"));
    if (!p.next()) {
        {
            // The insert is committed before the row is read again, so the new row stays even if a
            // later step of the reload throws.
            db::Transaction tx(c);
            db::exec(c, QStringLiteral("INSERT INTO CLB_PARAMTABLES (CODIGO) VALUES (1) ON CONFLICT (CODIGO) DO NOTHING"));
            tx.commit();
        }
        // The first statement's query goes before the second runs: on PostgreSQL the old
        // query's release is a statement of its own, which would discard the new one's row.
        p = QSqlQuery();
        p = db::exec(c, QStringLiteral("SELECT PATHFOTOS, FILHOS_FIMSOCIO_ANOS, FILHOS_CATEGORIA "
                                       "FROM CLB_PARAMTABLES WHERE CODIGO = 1"));
        p.next();
    }
    // True only while the query stands on a row. If the second read found nothing either, the
    // member copies keep their earlier values. A NULL age limit reads as 0.
    if (p.isValid()) {
        session::PathFotosSocios = text(p, "PATHFOTOS");
        session::FilhosIdadeLimite = p.value(QStringLiteral("FILHOS_FIMSOCIO_ANOS")).toInt();
        session::FilhosIdadeDados = session::FilhosIdadeLimite;
        session::FilhosCategoria = text(p, "FILHOS_CATEGORIA");
    }

    // Commercial parameters of the working year.
    session::IntegraBancos = QStringLiteral("N");
    ParameterLabels labels;
    QSqlQuery g = db::exec(c,
                           QStringLiteral("SELECT CLASCLIDESIGN, CLASFRNDESIGN, CLASARTGDESIGN, PATHFOTO, EXTFOTO, "
                                          "PATHINFCLIENTES, PATHINFFORNECEDORES, PATHINFARTIGOS, BANCOS "
                                          "FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), session::AnoTrabalho}});
    if (g.next()) {
        // The dots are added even to a blank caption, which then reads " ...". So a caption's text
        // does not show whether the row had one; pargerFound only says that the row exists.
        const QString dots = QStringLiteral(" ...");
        session::DesignClasCli = text(g, "CLASCLIDESIGN") + dots;
        session::DesignClasFrn = text(g, "CLASFRNDESIGN") + dots;
        session::DesignClasArtg = text(g, "CLASARTGDESIGN") + dots;
        session::PathFotosArtigos = text(g, "PATHFOTO");
        session::ExtFotoArtigos = text(g, "EXTFOTO").left(4);
        session::PathAnexosClientes = text(g, "PATHINFCLIENTES");
        session::PathAnexosFornecedores = text(g, "PATHINFFORNECEDORES");
        session::PathAnexosArtigos = text(g, "PATHINFARTIGOS");
        const QString bancos = text(g, "BANCOS");
        // "Sim" gives "S"; a NULL or blank BANCOS gives "N".
        session::IntegraBancos = bancos.isEmpty() ? QStringLiteral("N") : bancos.left(1);
        labels.pargerFound = true;
        labels.clasCli = session::DesignClasCli;
        labels.clasFrn = session::DesignClasFrn;
        labels.clasArtg = session::DesignClasArtg;
    }
    return labels;
}

// The SQL narrows the rows by year, date and state, and the loop then compares day and month. For
// year "2024" and 15/03/2024 the dates run from 01/01/2024 up to, but not including, 16/03/2024;
// the end of the year is the tighter limit only when the date lies in a later year.
PendingDues findPendingDues(const QString &ano, const QDate &data)
{
    PendingDues r;
    bool okYear = false;
    const int year = ano.toInt(&okYear);
    // A year that is not a number or an invalid date gives a count of 0 and an invalid datemi,
    // without a query.
    if (!okYear || !data.isValid())
        return r;
    // Date ranges rather than date functions, so that the statement is the same on both
    // backends and a stored moment on the last day still counts.
    QSqlQuery q = db::exec(db::club(),
                           QStringLiteral("SELECT Q.DATA_QUOTA, P.PREST_EMIS_DIAMES FROM CLB_SOCIOSQUOTAS Q "
                                          "JOIN CLB_SOCIOS S ON S.CODIGO = Q.SOCIONRO "
                                          "JOIN CLB_QUOTASPRESTACOES P ON P.PREST_NRO = Q.PREST_QUOTA "
                                          "WHERE S.ACTIVO = 'S' AND Q.PROCESSADA = 'N' "
                                          "AND Q.DATA_QUOTA >= :WINI AND Q.DATA_QUOTA < :WFIM AND Q.DATA_QUOTA < :WATE"),
                           {{QStringLiteral(":WINI"), QDate(year, 1, 1)},
                            {QStringLiteral(":WFIM"), QDate(year + 1, 1, 1)},
                            {QStringLiteral(":WATE"), data.addDays(1)}});
    while (q.next()) {
        // A value that does not convert straight to a date is tried as a moment and cut to its
        // day.
        const QDate d = q.value(0).toDate().isValid() ? q.value(0).toDate() : q.value(0).toDateTime().date();
        if (!d.isValid())
            continue;
        // Compared as text with both digits of day and month: an instalment due on 5 March needs
        // "0503", and "53" would not match.
        if (q.value(1).toString().trimmed() != d.toString(QStringLiteral("ddMM")))
            continue;
        ++r.contador;
        // The query has no ORDER BY, so the earliest date is tracked here. An invalid datemi means
        // no row has counted yet.
        if (!r.datemi.isValid() || d < r.datemi)
            r.datemi = d;
    }
    return r;
}

QString pendingDuesText(const QDate &datemi)
{
    // The context and the whole text, outer spaces included, are the key of the translation;
    // changing either loses the translated wording.
    return QCoreApplication::translate("MainMenuScreen", " Existem Quotas a Processar para a data de %1 ")
        .arg(formatData(datemi));
}

bool setWorkingDate(const QDate &d, const QDate &today)
{
    session::setDataTrabalho(d);
    session::DataHoje = today;
    // Only the years are compared: 31/12/2024 against a today of 02/01/2025 gives false, although
    // the dates are two days apart.
    return d.year() == today.year();
}

void closeSession()
{
    const QSqlDatabase g = db::general();
    db::Transaction tx(g);
    // Both conditions are needed: the same user's rows for other applications must stay.
    db::exec(g, QStringLiteral("DELETE FROM PARAMTMP WHERE UTIL = :WUTIL AND APLICACAO = :WAPLICACAO"),
             {{QStringLiteral(":WUTIL"), session::UtilActual}, {QStringLiteral(":WAPLICACAO"), session::CodAplicacao}});
    tx.commit();
}

} // namespace rz::shell::menu
