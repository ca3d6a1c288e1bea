// The synthetic club of the member-account benchmarks, written by set-based statements.
//
// Members 1..M (every hundredth inactive), one family row each, category "EF". Fee tables: dues
// of four instalments (emitted 01/01, 01/04, 01/07, 01/10) with a 10 % monthly penalty after 30
// days, joining fee with a fixed 5.00 single penalty.
//
// Documents per member and year, for the `years` years ending with the working year:
//   - "Quota" 1..4 of 30.00 (the working year has 1..3: instalment 4 is pending in the schedule,
//     so the dues launch has one instalment to launch for every active member);
//   - "Penal. Quota" of 3.00 for each of those dues (the dues carry PENALIDADE "S");
//   - "Penal. Joia" of 5.00 cancelled by an "N/Crédito" of 5.00 (NOTACRED);
//   - one "Joia" of 200.00 in the first year.
// Earlier years are paid in full: one payment line per charge and one receipt per member and year
// (numbered year * 100000 + member, up to 99,999 members, clear of the working year's "year + 0001" numbers). The working
// year's documents are open; the ageing rows are rebuilt from them.
// Document numbers: year * 1000000 + a running number, unique per kind. Four dues a year for
// 50,000 members need six digits after the year (with five, the dues of member 25,001 on would
// take the next year's numbers).
#include "club.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <cstdio>

#include "bench/figures.h"
#include "members/accounts/rules/ageing/ageing.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "shell/rules/schema/indexes.h"

namespace bench::accounts {

namespace {

struct Sql {
    bool sqlite;
    // INSERT ... SELECT over I = 0 .. n - 1.
    QString series(qint64 n, const QString &insert, const QString &select, const QString &where = {}) const
    {
        const QString w = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
        return sqlite ? QStringLiteral("WITH RECURSIVE S(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM S WHERE I < %1) %2 %3 FROM S%4")
                            .arg(n - 1).arg(insert, select, w)
                      : QStringLiteral("%2 %3 FROM generate_series(0, %1) AS S(I)%4").arg(n - 1).arg(insert, select, w);
    }
    // A date column value from integer expressions of year, month and day.
    QString date(const QString &y, const QString &m, const QString &d) const
    {
        return sqlite ? QStringLiteral("printf('%04d-%02d-%02d', ") + y + QStringLiteral(", ") + m + QStringLiteral(", ") + d + QStringLiteral(")")
                      : QStringLiteral("CAST(make_date(CAST(%1 AS INTEGER), CAST(%2 AS INTEGER), CAST(%3 AS INTEGER)) AS TIMESTAMP)")
                            .arg(y, m, d);
    }
};

} // namespace

Club buildClub(int members, int years)
{
    Club c;
    c.members = members;
    c.years = years;
    c.today = clubToday();
    rz::session::setDataTrabalho(c.today);

    const QSqlDatabase db = rz::db::club();
    bench::printBackend(db);
    QElapsedTimer t;
    t.start();
    const Sql s{rz::db::isSqlite(db)};
    const int Y = c.today.year();
    const int first = Y - years + 1;
    const QString M = QString::number(members);
    const QString F = QString::number(first);
    const QString CY = QString::number(Y);

    // Member m, year y and slot i of a series over members x years x k: I = ((y - first) * M + (m - 1)) * k + (i - 1).
    const auto mOf = [&](int k) { return QStringLiteral("((I / %1) % %2 + 1)").arg(k).arg(members); };
    const auto yOf = [&](int k) { return QStringLiteral("(I / %1 / %2 + %3)").arg(k).arg(members).arg(first); };
    const auto iOf = [&](int k) { return QStringLiteral("(I % %1 + 1)").arg(k); };
    const QString docCols = QStringLiteral(
        "INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, TOTPAG, DEBCRE, DATABERTURA, "
        "NROPAG, NRDIAS, SALDO, SVALAPAGAR, OBSERV, PENALIDADE, PREST1, PREST2, FLAG_PAGMTO, NOTACRED, PRINTE)");
    // Paid when before the working year.
    const auto paid = [&](const QString &y, const QString &yes, const QString &no) {
        return QStringLiteral("CASE WHEN %1 < %2 THEN %3 ELSE %4 END").arg(y, CY, yes, no);
    };

    QStringList st;
    st << QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, PERCJOIA, LIMITE) "
                         "VALUES (1, 'EF', 'Efectivo', 'S', 100, 'S', 100, 'N')")
       << QStringLiteral("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC, PEN_VALOR, PEN_PERC, ATRS_DIAS, "
                         "PER_UNICA, PER_MENSAL, PER_BIMENSAL, PER_TRIMESTRAL, PER_QUADRIMESTRAL, PER_SEMESTRAL, PER_ANUAL, PER_OUTRA, "
                         "PER_OUTRADIAS) VALUES (1, 120, 30, 0, 10, 30, 'N', 'S', 'N', 'N', 'N', 'N', 'N', 'N', 0)")
       << QStringLiteral("INSERT INTO CLB_JOIAS (CODIGO, JOIA_VALOR, PEN_VALOR, PEN_PERC, ATRS_DIAS, PER_UNICA, PER_MENSAL, "
                         "PER_BIMENSAL, PER_TRIMESTRAL, PER_QUADRIMESTRAL, PER_SEMESTRAL, PER_ANUAL, PER_OUTRA, PER_OUTRADIAS) "
                         "VALUES (1, 200, 5, 0, 30, 'S', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 0)")
       << QStringLiteral("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES "
                         "(1, '0101', '3101'), (2, '0104', '3004'), (3, '0107', '3107'), (4, '0110', '3110')")
       << s.series(members, QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, MORADA, DATAADMISSAO, CATEGORIA, ACTIVO)"),
                   QStringLiteral("SELECT I + 1, CASE I % 5 WHEN 0 THEN 'MARIA ' WHEN 1 THEN 'JOSE ' WHEN 2 THEN 'ANA ' WHEN 3 THEN 'MANUEL ' "
                                  "ELSE 'RUI ' END || 'SOCIO ' || ((I * 7919) % 100003), 'FAMILIA ' || (I % 997), 'RUA ' || I, %1, 'EF', "
                                  "CASE WHEN (I + 1) % 100 = 0 THEN 'N' ELSE 'S' END")
                       .arg(s.date(F, QStringLiteral("1"), QStringLiteral("5"))))
       << s.series(members, QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO)"),
                   QStringLiteral("SELECT I + 1, 'S', 1, 1, 'SOCIO ' || (I + 1), 'S', 'SC'"))
       // The working year's schedule: instalments 1-3 launched, 4 pending.
       << s.series(qint64(members) * 4,
                   QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA)"),
                   QStringLiteral("SELECT '%1', I / 4 + 1, I % 4 + 1, %2, %3, 'SOCIO ' || (I / 4 + 1), 30, CASE WHEN I % 4 = 3 THEN 'N' ELSE 'S' END")
                       .arg(CY, s.date(CY, QStringLiteral("(I % 4) * 3 + 1"), QStringLiteral("1")),
                            s.date(CY, QStringLiteral("(I % 4) * 3 + 1"), QStringLiteral("28"))));

    // Dues: four per year, three in the working year.
    {
        const QString m = mOf(4), y = yOf(4), i = iOf(4);
        st << s.series(qint64(members) * years * 4, docCols,
                       QStringLiteral("SELECT %1, 'Quota', %2 * 1000000 + (%1 - 1) * 4 + %3, %4, %5, 30, %6, %7, 'D', %4, %8, 0, %6, %6, "
                                      "'Quota ' || %2 || ' - ' || %3 || '/4', 'S', %9, '4', NULL, 0, 'S'")
                           .arg(m, y, i, s.date(y, QStringLiteral("(%1 - 1) * 3 + 1").arg(i), QStringLiteral("1")),
                                s.date(y, QStringLiteral("(%1 - 1) * 3 + 1").arg(i), QStringLiteral("28")), paid(y, QStringLiteral("0"), QStringLiteral("30")),
                                paid(y, QStringLiteral("'S'"), QStringLiteral("'N'")), paid(y, QStringLiteral("1"), QStringLiteral("0")),
                                rz::db::dialect::castText(db, i))
                       , QStringLiteral("%1 < %2 OR %3 < 4").arg(y, CY, i));
        // Their penalties.
        st << s.series(qint64(members) * years * 4, docCols,
                       QStringLiteral("SELECT %1, 'Penal. Quota', %2 * 1000000 + (%1 - 1) * 4 + %3, %4, %4, 3, %5, %6, 'D', %4, %7, 0, %5, %5, "
                                      "'Penalidade Qt ' || %2, 'N', NULL, NULL, '*', 0, NULL")
                           .arg(m, y, i, s.date(y, QStringLiteral("(%1 - 1) * 3 + 3").arg(i), QStringLiteral("15")),
                                paid(y, QStringLiteral("0"), QStringLiteral("3")), paid(y, QStringLiteral("'S'"), QStringLiteral("'N'")),
                                paid(y, QStringLiteral("1"), QStringLiteral("0")))
                       , QStringLiteral("%1 < %2 OR %3 < 4").arg(y, CY, i));
    }
    // A joining-fee penalty each year, cancelled by a credit note.
    {
        const QString m = mOf(1), y = yOf(1);
        st << s.series(qint64(members) * years, docCols,
                       QStringLiteral("SELECT %1, 'Penal. Joia', %2 * 1000000 + %1, %3, %3, 5, 5, 'S', 'D', %3, 1, 0, 0, 5, "
                                      "'Penalidade Joia ' || %2, 'N', NULL, NULL, '*', %2 * 1000000 + %1, NULL")
                           .arg(m, y, s.date(y, QStringLiteral("6"), QStringLiteral("10"))));
        st << s.series(qint64(members) * years, docCols,
                       QStringLiteral("SELECT %1, 'N/Crédito', %2 * 1000000 + %1, %3, %3, 5, 5, 'S', 'C', %3, 1, 0, 0, -5, "
                                      "'Estorno', 'N', NULL, NULL, NULL, 0, 'S'")
                           .arg(m, y, s.date(y, QStringLiteral("6"), QStringLiteral("20"))));
        // The joining fee, paid, in the first year.
        st << s.series(members, docCols,
                       QStringLiteral("SELECT I + 1, 'Joia', %1 * 1000000 + I + 1, %2, %3, 200, 0, 'S', 'D', %2, 1, 0, 0, 0, "
                                      "'Joia ' || %1, 'S', '1', '1', NULL, 0, 'S'")
                           .arg(F, s.date(F, QStringLiteral("1"), QStringLiteral("5")), s.date(F, QStringLiteral("1"), QStringLiteral("31"))));
    }
    // One payment line for each paid charge, on the member's receipt of that year.
    st << QStringLiteral("INSERT INTO CLB_CLICOBDET (SOCIONRO, TIPDOC, DOCNRO, DETAIL, DOCLIQ, TIPDOCLIQ, TIPOPAG, DATPAG, DATVENC, VALPAG, "
                         "APAGAR, RECIBONRO) SELECT SOCIONRO, TIPDOC, DOCNRO, 1, 'CHQ' || SOCIONRO, 1, 'N', DATVENC, DATVENC, VALDOC, 0, "
                         "CAST(%1 AS INTEGER) * 100000 + SOCIONRO FROM CLB_CLICOBMAS WHERE TOTPAG = 'S' AND DEBCRE = 'D' AND NOTACRED = 0")
              .arg(rz::db::dialect::year(db, QStringLiteral("DATEMI")));
    st << QStringLiteral("INSERT INTO CLB_CLICOBREC (RECIBO, SOCIONRO, DATEMI, BANCO, DATDEPOSITO, NRODEPOSITO, VALTOT, TIPDOCLIQ, PRINTE, "
                         "DATDOCLIQ, NROCHQ, DATVENCLIQ, TIPOPAG, TESDOCNRO) SELECT RECIBONRO, SOCIONRO, MAX(DATPAG), 1, NULL, 0, "
                         "ROUND(CAST(SUM(VALPAG) AS NUMERIC), 2), 1, 'S', MAX(DATPAG), MAX(DOCLIQ), MAX(DATPAG), 'N', 0 FROM CLB_CLICOBDET "
                         "GROUP BY RECIBONRO, SOCIONRO");

    {
        rz::db::Transaction tx(db);
        for (const QString &sql : st) {
            try {
                rz::db::exec(db, sql);
            } catch (const rz::db::DbError &e) {
                std::fprintf(stderr, "synthetic club: %s\n  in %s\n", qPrintable(e.message), qPrintable(sql));
                throw;
            }
        }
        // Days overdue of the open documents on the working date.
        rz::db::exec(db, QStringLiteral("UPDATE CLB_CLICOBMAS SET NRDIAS = %1 WHERE TOTPAG = 'N'")
                             .arg(rz::db::dialect::daysBetween(db, QStringLiteral("DATVENC"), QStringLiteral(":WHOJE"))),
                     {{QStringLiteral(":WHOJE"), c.today}});
        rz::members::accounts::rebuildAgeingRows(db, c.today);
        tx.commit();
    }
    rz::schema::ensureIndexes();
    // Statistics for the planners; on PostgreSQL also the visibility map that a server's
    // autovacuum keeps after bulk inserts (index-only scans depend on it).
    rz::db::execScript(db, {rz::db::backend(db) == rz::db::Backend::PostgreSQL ? QStringLiteral("VACUUM ANALYZE")
                                                                                : QStringLiteral("ANALYZE")});

    c.documents = rz::db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toLongLong();
    c.paymentLines = rz::db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toLongLong();
    std::printf("synthetic club: %d members, %d years, %lld documents, %lld payment lines, made in %.1f s\n", members, years,
                c.documents, c.paymentLines, t.elapsed() / 1000.0);
    std::fflush(stdout);
    return c;
}

Club reuseClub(rz::test::TestDatabases &dbs, const QString &file, int members, int years)
{
    Club c;
    c.members = members;
    c.years = years;
    c.today = clubToday();
    rz::session::setDataTrabalho(c.today);
    bench::printBackend(rz::db::club());
    bench::reuseClub(dbs, file);
    // A club kept by an earlier build gets the indexes this one lists, as the program's start gives them.
    const QStringList created = rz::schema::ensureIndexes();
    if (!created.isEmpty())
        std::printf("indexes created on the copy: %s\n", qPrintable(created.join(QStringLiteral(", "))));
    const QSqlDatabase db = rz::db::club();
    c.documents = rz::db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBMAS")).toLongLong();
    c.paymentLines = rz::db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CLICOBDET")).toLongLong();
    std::printf("synthetic club copied from %s: %lld documents, %lld payment lines\n", qPrintable(file), c.documents, c.paymentLines);
    std::fflush(stdout);
    return c;
}

} // namespace bench::accounts
