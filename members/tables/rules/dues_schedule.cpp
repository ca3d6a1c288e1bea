/*
 * Builds the dues rows of a year for one member or for all who pay. The instalment table gives the
 * dates, the category percentage and the member's situation give the yearly amount, and that
 * amount is shared over the instalments. Unprocessed rows are deleted and written anew, while
 * processed ones stay as they are. generate wraps generateIn in a transaction and commits only an
 * ok result; generateIn opens none itself, so a direct caller has to provide one if delete and
 * inserts are to stand or fall together.
 */
#include "dues_schedule.h"

#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"

#include <QSqlQuery>

namespace rz::members {

DuesParams DuesParams::read(const QSqlDatabase &db)
{
    DuesParams p;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC, PERC_SUSPENSAO "
                                              "FROM CLB_QUOTAS WHERE CODIGO = 1"));
    // Without a row for CODIGO 1 the parameters keep their initial values and no error is raised.
    if (q.next()) {
        p.quotaValor = db::money4(q.value(0));
        p.diasPagAposVenc = q.value(1).toInt();
        p.percSuspensao = q.value(2).toInt();
    }
    return p;
}

QVector<DuesInstalment> DuesSchedule::instalmentDates(const QVector<Instalment> &rows, int year, QString *error)
{
    QVector<DuesInstalment> out;
    for (const Instalment &i : rows) {
        const QString emis = i.a.toString().trimmed(), venc = i.b.toString().trimmed();
        const QDate e = feecheck::dateOf(emis, year);
        // The day-months are compared as such (month first, then day) before the due year is
        // chosen: a due 2902 can only form a date once its year is known.
        const QDate eLeap = feecheck::dateOf(emis, 2000), dLeap = feecheck::dateOf(venc, 2000);
        QDate d;
        // A due day-month later than the emission falls in the same year, otherwise in the next.
        // Issued 15 December and due 15 January gives January of year + 1, and equal day-months
        // also move to the next year. Year 2000 serves for the comparison because it is a leap
        // year and accepts 29 February.
        if (eLeap.isValid() && dLeap.isValid())
            d = feecheck::dateOf(venc, dLeap > eLeap ? year : year + 1);
        if (!e.isValid() || !d.isValid()) {
            if (error)
                *error = tr("Data inválida na prestação %1 (Emissão \"%2\", Vencimento \"%3\") ... <Enter>")
                             .arg(i.nro)
                             .arg(emis, venc);
            // One bad instalment discards the whole list. The caller tells this from an empty
            // table by the error text, so it must pass a pointer for it.
            return {};
        }
        out.append({i.nro, e, d});
    }
    return out;
}

// The yearly amount is brought to cents before sharing, and the shares are worked out in cents
// too; the last step only converts them to the four-decimal type.
QVector<Money4> DuesSchedule::shares(Money4 yearly, int instalments)
{
    QVector<Money4> out;
    for (const Money8 &share : sharedInto(yearly.rounded(Rounding::cents()), instalments, Rounding::cents()))
        out.append(toMoney4(share, Rounding::fourDecimals()));
    return out;
}

Money4 DuesSchedule::yearlyAmount(const DuesParams &p, double percQuota, const QString &situacao)
{
    // Zero per cent gives a zero amount but doesn't leave the member out: the instalments are
    // still inserted.
    if (percQuota == 0.0)
        return Money4();
    // The suspension percentage is taken off the member's own amount, not off the full quota. A
    // quota of 100 at 50% gives 50, and 20% off for situation SP leaves 40. Rounding waits until
    // the end so that it happens once.
    Money8 a = percentOf(p.quotaValor, percQuota, Rounding::unrounded());
    if (situacao.trimmed().toUpper() == QLatin1String("SP") && p.percSuspensao != 0)
        a -= percentOf(a, p.percSuspensao, Rounding::unrounded());
    return toMoney4(a, Rounding::cents());
}

DuesSchedule::Result DuesSchedule::generate(const QSqlDatabase &db, const QString &year, const DuesParams &params,
                                            int member)
{
    db::Transaction tx(db);
    Result r = generateIn(db, year, params, member);
    // A refused result leaves without a commit.
    if (r.ok)
        tx.commit();
    return r;
}

DuesSchedule::Result DuesSchedule::generateIn(const QSqlDatabase &db, const QString &year, const DuesParams &params,
                                              int member)
{
    Result r;
    bool yearOk = false;
    const int y = year.toInt(&yearOk);
    // Both tests are needed: "02024" converts to a number but isn't four characters long, and the
    // text itself is what is matched against ANO.
    if (!yearOk || year.size() != 4) {
        r.ok = false;
        r.error = tr("Ano de trabalho inválido ... <Enter>");
        return r;
    }
    // Every day-month is checked before anything is deleted: a bad instalment leaves the
    // schedule as it was.
    const QVector<Instalment> rows = FeeTable(FeeKind::Quotas).instalments(db);
    QString error;
    const QVector<DuesInstalment> dates = instalmentDates(rows, y, &error);
    if (!error.isEmpty()) {
        r.ok = false;
        r.error = error;
        return r;
    }

    // A member of 0 means everyone. The parameter is bound only when the statement contains its
    // placeholder.
    const db::Params delParams = member ? db::Params{{QStringLiteral(":WANO"), year}, {QStringLiteral(":WSOCIO"), member}}
                                        : db::Params{{QStringLiteral(":WANO"), year}};
    r.deleted = db::exec(db,
                         QStringLiteral("DELETE FROM CLB_SOCIOSQUOTAS WHERE ANO = :WANO AND PROCESSADA = 'N'")
                             + (member ? QStringLiteral(" AND SOCIONRO = :WSOCIO") : QString()),
                         delParams)
                    .numRowsAffected();
    // This comes after the delete, so with no instalments defined the unprocessed rows are gone,
    // and the result still counts as ok.
    if (dates.isEmpty()) {
        r.noInstalments = true;
        return r;
    }

    // Active members whose record keeps them out of the paying members below.
    {
        QSqlQuery q = db::exec(
            db,
            QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, S.CATEGORIA, C.SIGLA FROM CLB_SOCIOS S "
                           "LEFT JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                           "WHERE S.ACTIVO = 'S' AND (C.SIGLA IS NULL OR (C.PAGAQUOTA = 'S' AND NOT EXISTS ("
                           "SELECT 1 FROM CLB_SOCIOSDET D WHERE D.CODIGO = S.CODIGO AND D.TIPO = 'S' AND D.ACTIVO = 'S')))")
                + (member ? QStringLiteral(" AND S.CODIGO = :WSOCIO") : QString()) + QStringLiteral(" ORDER BY S.CODIGO"),
            member ? db::Params{{QStringLiteral(":WSOCIO"), member}} : db::Params{});
        while (q.next()) {
            const QString categoria = q.value(2).toString().trimmed();
            QString reason;
            // The reasons are tested from the general to the particular: no category, a category
            // the join didn't find, and what is left can only be a missing active own row. Members
            // of a category that doesn't pay dues appear neither here nor among the paying
            // members.
            if (categoria.isEmpty())
                reason = tr("sem categoria");
            else if (q.value(3).isNull())
                reason = tr("a categoria \"%1\" não existe").arg(categoria);
            else
                reason = tr("sem linha própria activa no Agregado Familiar");
            r.skipped.append({q.value(0).toInt(), q.value(1).toString().trimmed(), reason});
        }
    }

    // The paying members: active, of a category that pays dues, with an active own family row.
    struct Member {
        int codigo;
        QString nome;
        QDate admissao;
        double percQuota;
        QString situacao;
    };
    QVector<Member> members;
    {
        // Grouping includes SITUACAO, so a member with two active own rows in different situations
        // comes out twice. The first in order of SITUACAO then sets the amounts, as the inserts
        // for the second meet existing rows.
        QSqlQuery q = db::exec(
            db,
            QStringLiteral("SELECT S.CODIGO, S.NOMESOCIO, S.DATAADMISSAO, C.PERCQUOTA, D.SITUACAO "
                           "FROM CLB_SOCIOS S "
                           "JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA "
                           "JOIN CLB_SOCIOSDET D ON D.CODIGO = S.CODIGO AND D.TIPO = 'S' AND D.ACTIVO = 'S' "
                           "WHERE S.ACTIVO = 'S' AND C.PAGAQUOTA = 'S'")
                + (member ? QStringLiteral(" AND S.CODIGO = :WSOCIO") : QString())
                + QStringLiteral(" GROUP BY S.CODIGO, S.NOMESOCIO, S.DATAADMISSAO, C.PERCQUOTA, D.SITUACAO "
                                 "ORDER BY S.CODIGO, D.SITUACAO"),
            member ? db::Params{{QStringLiteral(":WSOCIO"), member}} : db::Params{});
        while (q.next()) {
            QDate adm = q.value(2).toDate();
            // When the driver's value doesn't convert to a date, its first ten characters are read
            // as yyyy-MM-dd. If that fails too the date stays invalid, and the member is charged
            // every instalment.
            if (!adm.isValid())
                adm = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
            members.append({q.value(0).toInt(), q.value(1).toString().trimmed(), adm, q.value(3).toDouble(),
                            q.value(4).toString()});
        }
    }

    // Processed rows survived the delete above, and DO NOTHING keeps them from being overwritten.
    // Such a conflict affects no row, so it doesn't add to inserted.
    const QString insert = QStringLiteral(
        "INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, "
        "VALOR_QUOTA, PROCESSADA) VALUES (:WANO, :WSOCIO, :WPRESTQUOTA, :WDATEMI, :WDATVENC, :WNOMESOCIO, :WVALOR, 'N') "
        "ON CONFLICT (ANO, SOCIONRO, PREST_QUOTA) DO NOTHING");
    for (const Member &m : members) {
        // Shared over all instalments, including those skipped below: 120.00 over 12 stays 10.00
        // each for a member admitted in mid-year, and the skipped shares are not spread over the
        // rest.
        const QVector<Money4> amounts = shares(yearlyAmount(params, m.percQuota, m.situacao), dates.size());
        for (int i = 0; i < dates.size(); ++i) {
            const DuesInstalment &inst = dates.at(i);
            // Admitted after the due date by more than the grace days: not owed.
            if (m.admissao.isValid() && inst.due.daysTo(m.admissao) > params.diasPagAposVenc)
                continue;
            r.inserted += db::exec(db, insert,
                                   {{QStringLiteral(":WANO"), year},
                                    {QStringLiteral(":WSOCIO"), m.codigo},
                                    {QStringLiteral(":WPRESTQUOTA"), inst.nro},
                                    {QStringLiteral(":WDATEMI"), inst.emission},
                                    {QStringLiteral(":WDATVENC"), inst.due},
                                    {QStringLiteral(":WNOMESOCIO"), m.nome.left(70)},
                                    {QStringLiteral(":WVALOR"), db::param(amounts.at(i))}})
                              .numRowsAffected();
        }
    }
    return r;
}

} // namespace rz::members
