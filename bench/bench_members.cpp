// Member file figures on the backend of RZ_TEST_BACKEND (sqlite | pgsql), on a synthetic club of
// 20,000 members, 60,000 family rows and ten years of history rows; each beside the same rows
// read or written by plain statements, with its goal. Exits 1 when a goal is missed.
// - opening the member file on a member by number (the record, its family rows, its suspension);
// - the consultation list's first page for a name pattern;
// - saving a changed member with its history rows;
// - admitting a member with the working year's dues schedule;
// - the member listing (every active member by category and name) and the suspended members
//   report, each as printed: the print form laid out into its pages;
// - the member file's list: Ctrl+End in its grid to the last member, beside the last page read
//   plainly, and going to the last member by number, beside that member read by its key.
// RZ_BENCH_MEMBERS (or --members) sets the number of members.
// The quick operations (well under a millisecond to a few) have absolute ceilings: a ratio to a
// raw baseline that small measures noise.
#include <QApplication>
#include <QRadioButton>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>
#include <sqlite3.h>

#include "bench/figures.h"
#include "bench/freeze.h"
#include "members/records/rules/file/consultation.h"
#include "members/records/rules/listings/listing_query.h"
#include "members/records/rules/listings/suspended_report.h"
#include "members/records/rules/file/member_file.h"
#include "members/records/screens/listings/member_listing.h"
#include "members/records/screens/listings/member_listing_print.h"
#include "members/records/screens/listings/suspended_report.h"
#include "members/tables/rules/fees_tables.h"
#include "platform/report/preview.h"
#include "platform/report/report.h"
#include "shell/rules/rights.h"
#include "platform/core/dataset.h"
#include "platform/ui/readonly_grid.h"
#include "platform/core/session.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;

namespace {
int Members = 20000;
// The runs of each quick figure, the best one kept.
constexpr int runs = 7;

void fill(const QSqlDatabase &club)
{
    const bool sqlite = db::isSqlite(club);
    const auto series = [sqlite](int n, const QString &insert, const QString &select) {
        return sqlite ? QStringLiteral("WITH RECURSIVE S(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM S WHERE I < %1) %2 %3 FROM S")
                            .arg(n).arg(insert, select)
                      : QStringLiteral("%2 %3 FROM generate_series(1, %1) AS S(I)").arg(n).arg(insert, select);
    };
    db::Transaction tx(club);
    db::execScript(club, {
        QStringLiteral("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, PAGAJOIA, LIMITE) "
                       "VALUES (1, 'EF', 'Efectivo', 'S', 100, 'N', 'N')"),
        QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (1, 'SC', 'Corrente', 'S', 'N')"),
        QStringLiteral("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO, LIMITE) VALUES (2, 'SP', 'Suspenso', 'S', 'S')"),
        QStringLiteral("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC) VALUES (1, 120, 30)"),
        series(Members, QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, APELIDOFAMILIAR, MORADA, DATAADMISSAO, CATEGORIA, ACTIVO)"),
               QStringLiteral("SELECT I, CASE I % 5 WHEN 0 THEN 'MARIA ' WHEN 1 THEN 'JOSE ' WHEN 2 THEN 'ANA ' WHEN 3 THEN 'MANUEL ' "
                              "ELSE 'RUI ' END || 'SOCIO ' || ((I * 7919) % 100003), 'FAMILIA ' || (I % 997), 'RUA ' || I, "
                              "'2015-01-01', 'EF', 'S'")),
        series(Members, QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, PRINTE)"),
               QStringLiteral("SELECT I, 'S', 1, 1, 'SOCIO ' || I, 'S', CASE WHEN I % 50 = 0 THEN 'SP' ELSE 'SC' END, 'N'")),
        series(Members, QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, PRINTE)"),
               QStringLiteral("SELECT I, 'C', 1, 2, 'CONJUGE ' || I, 'S', 'SC', 'N'")),
        series(Members, QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, SITUACAO, PRINTE)"),
               QStringLiteral("SELECT I, 'F', 1, 3, 'FILHO ' || I, 'S', 'SC', 'N'")),
        // Ten years of history: 200,000 rows, ten per member.
        series(Members * 5, QStringLiteral("INSERT INTO CLB_SOCIOSALTER (CODIGO, DATA, DETAIL, TIPO, CAMPO, OLDVALOR, NEWVALOR, UTILIZADOR, JUSTIFICADO, JUSTERRO)"),
               QStringLiteral("SELECT (I % %1) + 1, (2016 + I % 10) || '-06-15', I, 'FC', 3, 'RUA VELHA', 'RUA NOVA', 'ANA', 'N', ' '").arg(Members)),
        series(Members * 5, QStringLiteral("INSERT INTO CLB_SOCIOSALTER (CODIGO, DATA, DETAIL, TIPO, CAMPO, OLDVALOR, NEWVALOR, UTILIZADOR, JUSTIFICADO, JUSTERRO)"),
               QStringLiteral("SELECT (I % %1) + 1, (2016 + I % 10) || '-09-15', %2 + I, 'S1', 21, 'A', 'B', 'ANA', 'N', ' '").arg(Members).arg(Members * 5)),
    });
    tx.commit();
    FeeTable(FeeKind::Quotas).writeInstalment(club, {1, QStringLiteral("0101"), QStringLiteral("3101")});
    FeeTable(FeeKind::Quotas).writeInstalment(club, {2, QStringLiteral("0107"), QStringLiteral("3107")});
    db::execScript(club, {sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE")});
}

WorkContext context()
{
    WorkContext c;
    c.user = QStringLiteral("BENCH");
    c.workingDate = QDate(2026, 6, 15);
    c.now = QDateTime(c.workingDate, QTime(10, 0));
    c.childLimitAge = 25;
    c.childDataAge = 25;
    c.binifAge = 12;
    return c;
}

void drain(QSqlQuery &q)
{
    while (q.next()) {
    }
}

// The names of a member's (S) codes, as the prints read them: his postal code (P), district (T),
// admission mode (A) and category (C), and where asked his zone (Z) and country (PA).
QString codeNames(bool zoneAndCountry)
{
    return QStringLiteral("LEFT JOIN CLB_CODPOSTAL P ON P.CODPOSTAL = S.CODPOSTAL "
                          "LEFT JOIN CLB_DIST_PROV_EST T ON T.SIGLA = P.DIST_PROV_ESTADO AND T.CODIGOAREA = S.CODIGOAREA "
                          "LEFT JOIN CLB_MODOSADMISSAO A ON A.SIGLA = S.MODOADMISSAO LEFT JOIN CLB_CATEGORIAS C ON C.SIGLA = S.CATEGORIA")
        + (zoneAndCountry ? QStringLiteral(" LEFT JOIN CLB_ZONGEO Z ON Z.CODIGO = S.CODIGOAREA LEFT JOIN CLB_PAISES PA ON PA.SIGLA_NIF = S.SIGLAPAIS")
                          : QString());
}

// Every row read with each of its values, as a print reads them.
void drainValues(QSqlQuery &q)
{
    const int columns = q.record().count();
    while (q.next())
        for (int i = 0; i < columns; ++i)
            (void)q.value(i);
}

// Every row of a statement straight from the database's own library, each value read as it is
// stored (SQLite's statement stepped; libpq's result as the server sent it), with no Qt layer on
// the way: the plainest fast read of the same rows. The characters read, so that none is skipped.
qint64 drainStraight(const QSqlDatabase &db, const QString &sql)
{
    const QByteArray text = sql.toUtf8();
    qint64 chars = 0;
    if (db::isSqlite(db)) {
        sqlite3 *h = *static_cast<sqlite3 *const *>(db.driver()->handle().constData());
        sqlite3_stmt *q = nullptr;
        if (sqlite3_prepare_v2(h, text.constData(), int(text.size()), &q, nullptr) != SQLITE_OK)
            qFatal("plain prepare failed: %s", sqlite3_errmsg(h));
        const int columns = sqlite3_column_count(q);
        while (sqlite3_step(q) == SQLITE_ROW)
            for (int i = 0; i < columns; ++i) {
                switch (sqlite3_column_type(q, i)) {
                case SQLITE_INTEGER: chars += sqlite3_column_int64(q, i) & 1; break;
                case SQLITE_NULL: break;
                default: chars += sqlite3_column_text(q, i)[0] + sqlite3_column_bytes(q, i);
                }
            }
        sqlite3_finalize(q);
        return chars;
    }
    PGconn *conn = *static_cast<PGconn *const *>(db.driver()->handle().constData());
    PGresult *r = PQexec(conn, text.constData());
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        qFatal("plain read failed: %s", PQresultErrorMessage(r));
    const int n = PQntuples(r), columns = PQnfields(r);
    for (int row = 0; row < n; ++row)
        for (int i = 0; i < columns; ++i)
            if (!PQgetisnull(r, row, i))
                chars += PQgetvalue(r, row, i)[0] + PQgetlength(r, row, i);
    PQclear(r);
    return chars;
}

// The member file's list in its grid: Ctrl+End to the last member, and the last member found by
// number, each from the list as it opens (its first page read).
void memberList(const QSqlDatabase &club)
{
    const QString sql = QStringLiteral("SELECT CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO FROM CLB_SOCIOS ORDER BY CODIGO");
    const int last = db::scalar(club, QStringLiteral("SELECT MAX(CODIGO) FROM CLB_SOCIOS")).toInt();
    QWidget screen;
    screen.resize(900, 600);
    Dataset ds(db::Club);
    ds.setSql(sql);
    ds.setRowKey({QStringLiteral("CODIGO")});
    QTableView *grid = ui::makeReadOnlyGrid(&screen, QStringLiteral("DBGrid1"), &ds,
                                            {{QStringLiteral("CODIGO"), QStringLiteral("Nº")}, {QStringLiteral("NOMESOCIO"), QStringLiteral("Nome")}});
    grid->resize(900, 600);
    screen.show();
    (void)QTest::qWaitForWindowExposed(&screen);
    grid->setFocus();
    int reached = 0;
    double end = -1;
    for (int run = 0; run < 5; ++run) {
        ds.close();
        ds.open();
        QElapsedTimer t;
        t.start();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        reached = grid->model()->index(grid->currentIndex().row(), 0).data(Qt::EditRole).toInt();
        const double ms = t.nsecsElapsed() / 1e6;
        end = end < 0 ? ms : std::min(end, ms);
    }
    if (reached != last)
        qFatal("Ctrl+End reached member %d, not %d", reached, last);
    const double endRaw = bench::bestMs(5, [&] {
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO FROM CLB_SOCIOS ORDER BY CODIGO DESC LIMIT 256"));
        drain(q);
    });
    bench::atMost(QStringLiteral("member list: Ctrl+End to member %1 in one press").arg(last), end, "ms", 300, endRaw,
                  QStringLiteral("last page read"));
    const double go = bench::bestMs(5, [&] {
        ds.close();
        ds.open();
        if (!ds.locate({QStringLiteral("CODIGO")}, {last}))
            qFatal("member %d not found", last);
    });
    // The list opening counts in both figures: its first page, read the same way, comes off.
    const double open = bench::bestMs(5, [&] {
        ds.close();
        ds.open();
    });
    const double goRaw = bench::bestMs(5, [&] {
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT CODIGO, NOMESOCIO, DATAADMISSAO, ACTIVO FROM CLB_SOCIOS WHERE CODIGO = :C"),
                               {{QStringLiteral(":C"), last}});
        drain(q);
    });
    bench::atMost(QStringLiteral("member list: go to member %1 by number").arg(last), std::max(0.001, go - open), "ms", 50, goRaw,
                  QStringLiteral("that member read"));
}

// Opening the member file on a member by number.
void openMemberFile(const QSqlDatabase &club)
{
    int who = 12345;
    const double open = bench::bestMs(runs, [&] {
        const QVariantMap m = MemberFile::load(club, who);
        Dataset det(db::Club);
        det.setSql(QStringLiteral("SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ORDENA, TIPO, DETAIL"));
        det.setRowKey({QStringLiteral("CODIGO"), QStringLiteral("TIPO"), QStringLiteral("DETAIL")});
        det.setParam(QStringLiteral(":WCODIGO"), who);
        det.open();
        db::scalar(club, QStringLiteral("SELECT SIT_DTLIMITE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S' "
                                        "AND SITUACAO = 'SP' ORDER BY DETAIL DESC LIMIT 1"),
                   {{QStringLiteral(":WCODIGO"), who}});
        Q_UNUSED(m);
    });
    const double openRaw = bench::bestMs(runs, [&] {
        for (const char *sql : {"SELECT * FROM CLB_SOCIOS WHERE CODIGO = :WCODIGO",
                                "SELECT * FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO ORDER BY CODIGO, ORDENA, TIPO, DETAIL",
                                "SELECT SIT_DTLIMITE FROM CLB_SOCIOSDET WHERE CODIGO = :WCODIGO AND TIPO = 'S' AND SITUACAO = 'SP'"}) {
            QSqlQuery q = db::exec(club, QString::fromLatin1(sql), {{QStringLiteral(":WCODIGO"), who}});
            drain(q);
        }
    });
    bench::atMost(QStringLiteral("open the member file on member 12345"), open, "ms", 100, openRaw);
}

// The consultation list's first page for a name pattern.
void consultationList(const QSqlDatabase &club)
{
    ConsultationFilter f;
    f.name = QStringLiteral("MA%");
    f.order = ConsultationFilter::Order::Name;
    const double list = bench::bestMs(runs, [&] {
        Dataset ds(db::Club);
        ds.setSql(MemberConsultation::sql(f));
        ds.setRowKey({QStringLiteral("CODIGO")});
        for (const auto &p : MemberConsultation::params(f))
            ds.setParam(p.first, p.second);
        ds.open();
        if (ds.rowCount() == 0)
            qFatal("empty consultation page");
    });
    const double listRaw = bench::bestMs(runs, [&] {
        QSqlQuery q = db::exec(club, MemberConsultation::sql(f) + QStringLiteral(" LIMIT 256"), MemberConsultation::params(f));
        drain(q);
    });
    bench::atMost(QStringLiteral("consultation list, first page of names MA%"), list, "ms", 100, listRaw);
}

// Saving a changed member with its history rows.
void saveMember(const QSqlDatabase &club)
{
    const WorkContext ctx = context();
    int n = 0;
    const double save = bench::bestMs(runs, [&] {
        const int codigo = 1000 + n;
        const QVariantMap before = MemberFile::load(club, codigo);
        const auto r = MemberFile::update(club, codigo, before,
                                          {{QStringLiteral("MORADA"), QStringLiteral("RUA NOVA %1").arg(n)},
                                           {QStringLiteral("TELEFONE"), QStringLiteral("21%1").arg(n)}},
                                          ctx);
        if (!r.ok)
            qFatal("save failed: %s", qPrintable(r.message));
        ++n;
    });
    const double saveRaw = bench::bestMs(runs, [&] {
        const int codigo = 3000 + n++;
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT * FROM CLB_SOCIOS WHERE CODIGO = :C"), {{QStringLiteral(":C"), codigo}});
        drain(q);
        db::scalar(club, QStringLiteral("SELECT LIMITE FROM CLB_CATEGORIAS WHERE SIGLA = 'EF'"));
        db::Transaction tx(club);
        db::exec(club, QStringLiteral("UPDATE CLB_SOCIOS SET MORADA = :M, TELEFONE = :T WHERE CODIGO = :C AND MORADA = :OM AND TELEFONE IS NULL"),
                 {{QStringLiteral(":M"), QStringLiteral("RUA %1").arg(n)}, {QStringLiteral(":T"), QStringLiteral("21")},
                  {QStringLiteral(":C"), codigo}, {QStringLiteral(":OM"), QStringLiteral("RUA %1").arg(codigo)}});
        const int detail = db::scalar(club, QStringLiteral("SELECT MAX(DETAIL) FROM CLB_SOCIOSALTER")).toInt();
        for (int k = 1; k <= 2; ++k)
            db::exec(club, QStringLiteral("INSERT INTO CLB_SOCIOSALTER (CODIGO, DATA, DETAIL, TIPO, CAMPO, OLDVALOR, NEWVALOR, "
                                          "UTILIZADOR, JUSTIFICADO, JUSTERRO) VALUES (:C, '2026-06-15', :D, 'FC', :K, 'A', 'B', 'X', 'N', ' ')"),
                     {{QStringLiteral(":C"), codigo}, {QStringLiteral(":D"), detail + k}, {QStringLiteral(":K"), k}});
        tx.commit();
    });
    bench::atMost(QStringLiteral("save a changed member with 2 history rows"), save, "ms", 100, saveRaw);
}

// Admitting a member with the dues schedule.
void admitMember(const QSqlDatabase &club)
{
    const WorkContext ctx = context();
    int next = Members + 1;
    const double admit = bench::bestMs(runs, [&] {
        const auto r = MemberFile::admit(club,
                                         {{QStringLiteral("NOMESOCIO"), QStringLiteral("NOVO SOCIO")},
                                          {QStringLiteral("CATEGORIA"), QStringLiteral("EF")},
                                          {QStringLiteral("DATAADMISSAO"), QDate(2026, 6, 1)}},
                                         ctx);
        if (!r.ok)
            qFatal("admission failed: %s", qPrintable(r.message));
        next = r.codigo + 1;
    });
    const double admitRaw = bench::bestMs(runs, [&] {
        const int codigo = next + 1000;
        ++next;
        db::Transaction tx(club);
        // The reads that decide the rows: number, dues parameters, instalments, category.
        db::scalar(club, QStringLiteral("SELECT MAX(CODIGO) FROM CLB_SOCIOS"));
        for (const char *sql : {"SELECT QUOTA_VALOR, QUOTA_DIASPAG_APOSVENC FROM CLB_QUOTAS WHERE CODIGO = 1",
                                "SELECT PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES FROM CLB_QUOTASPRESTACOES ORDER BY PREST_NRO",
                                "SELECT LIMITE, PERCQUOTA FROM CLB_CATEGORIAS WHERE SIGLA = 'EF'"}) {
            QSqlQuery q = db::exec(club, QString::fromLatin1(sql));
            drain(q);
        }
        db::exec(club, QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, CATEGORIA, DATAADMISSAO, ACTIVO) VALUES (:C, 'NOVO', 'EF', :D, 'S')"),
                 {{QStringLiteral(":C"), codigo}, {QStringLiteral(":D"), QDate(2026, 6, 1)}});
        db::exec(club, QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, ORDENA, NOME, ACTIVO, PRINTE) VALUES (:C, 'S', 1, 1, 'NOVO', 'S', 'N')"),
                 {{QStringLiteral(":C"), codigo}});
        db::exec(club, QStringLiteral("DELETE FROM CLB_SOCIOSQUOTAS WHERE ANO = '2026' AND PROCESSADA = 'N' AND SOCIONRO = :C"),
                 {{QStringLiteral(":C"), codigo}});
        db::exec(club, QStringLiteral("INSERT INTO CLB_SOCIOSQUOTAS (ANO, SOCIONRO, PREST_QUOTA, DATA_QUOTA, DATA_VENCQUOTA, NOMESOCIO, VALOR_QUOTA, PROCESSADA) "
                                      "VALUES ('2026', :C, 2, :E, :V, 'NOVO', 60, 'N')"),
                 {{QStringLiteral(":C"), codigo}, {QStringLiteral(":E"), QDate(2026, 7, 1)}, {QStringLiteral(":V"), QDate(2026, 7, 31)}});
        tx.commit();
    });
    bench::atMost(QStringLiteral("admit a member with the dues schedule"), admit, "ms", 100, admitRaw);
}

// The member listing: every active member, grouped by category, in name order.
void memberListing(const QSqlDatabase &club)
{
    ListingSelection sel = ListingSelection::defaults(QDate(2026, 6, 15));
    sel.grouping = ListingSelection::Grouping::Category;
    sel.order = ListingSelection::Order::Name;
    int listed = 0, listingPages = 0;
    // The same rows plainly: each active member's own family row with his member row and the names
    // of his codes (the columns the list prints), by category and name, every value read.
    const QString plain = QStringLiteral("SELECT D.CODIGO, D.TIPO, D.DETAIL, D.NOME, D.ACTIVO, S.NOMESOCIO, S.CATEGORIA, "
                                         "S.CODIGO_ANTIGO, S.DATAADMISSAO, S.TELEMOVEL, S.EMAIL, P.LOCALIDADE, T.DESIGNACAO, "
                                         "A.DESIGNACAO, C.DESIGNACAO FROM CLB_SOCIOS S JOIN CLB_SOCIOSDET D ON D.CODIGO = S.CODIGO "
                                         "AND D.TIPO = 'S' AND D.DETAIL = 1 %1 "
                                         "WHERE D.ACTIVO = 'S' ORDER BY S.CATEGORIA, S.NOMESOCIO, D.CODIGO")
                              .arg(codeNames(false));
    // The print and its query in turn, seven times each: on a loaded machine a run of half a second
    // varies by a third from one moment to the next, so each print is timed beside a query of the
    // same moment. The figure is the best of each; the first print of the process (its memory and
    // fonts new) and the median of the pairs' ratios are printed beside it.
    constexpr int pairs = 7;
    std::vector<double> prints, queries, ratios;
    for (int i = 0; i < pairs; ++i) {
        prints.push_back(bench::bestMs(1, [&] {
            const report::Document doc = MemberListingPrint::simple(sel)->layout();
            listingPages = doc.pageCount();
        }));
        queries.push_back(bench::bestMs(1, [&] {
            QSqlQuery q = db::exec(club, plain);
            drainValues(q);
        }));
        ratios.push_back(prints.back() / queries.back());
    }
    {
        // The print's rows must come as the listing's statement orders them.
        const db::RowBlock read = ListingQuery::rows(club, sel, ListingQuery::Use::List, {QStringLiteral("NOMESOCIO")});
        QSqlQuery q = db::exec(club, ListingQuery::sql(sel), ListingQuery::params(sel));
        const int codigo = read.column(u"CODIGO");
        while (q.next()) {
            if (listed >= read.rowCount() || read.value(listed, codigo).toLongLong() != q.value(0).toLongLong())
                qFatal("the listing's row %d is not the statement's", listed);
            ++listed;
        }
        if (listed != read.rowCount())
            qFatal("the listing read %d rows, its statement %d", read.rowCount(), listed);
    }
    const double listing = *std::min_element(prints.begin(), prints.end());
    const double listingRaw = *std::min_element(queries.begin(), queries.end());
    std::vector<double> sorted = ratios;
    std::sort(sorted.begin(), sorted.end());
    QStringList each;
    for (int i = 0; i < pairs; ++i)
        each << QStringLiteral("%1/%2").arg(qRound(prints[size_t(i)])).arg(qRound(queries[size_t(i)]));
    std::printf("member listing: print/query in turn, ms: %s; ratios %.2f-%.2f, median %.2f; first print %.0f ms\n",
                qPrintable(each.join(QLatin1Char(' '))), sorted.front(), sorted.back(), sorted[sorted.size() / 2], prints.front());
    // The same statement straight from the library, beside it (not the goal's baseline: the
    // listing's texts must become the program's strings, which this read never makes).
    const double listingLib = bench::bestMs(5, [&] { (void)drainStraight(club, plain); });
    std::printf("%-58s %8s s (not a goal)\n", "member listing: its query straight from the library", qPrintable(bench::num(listingLib / 1000.0)));
    bench::atMost(QStringLiteral("member listing by category and name printed (%1 rows, %2 pages)").arg(listed).arg(listingPages),
                  listing / 1000.0, "s", 2, listingRaw / 1000.0, QStringLiteral("its query"));
    bench::ratioAtMost(QStringLiteral("member listing printed, beside its query"), listing / 1000.0, listingRaw / 1000.0, "s", 2,
                       QStringLiteral("its query"));
    // Where the time goes: the rows read into the print form, no page laid out.
    const double read = bench::bestMs(5, [&] { MemberListingPrint::simple(sel); });
    std::printf("%-58s %8s s (not a goal)\n", "member listing: its rows read alone", qPrintable(bench::num(read / 1000.0)));
}

// The suspended members report: every suspension, in name order.
void suspendedReport(const QSqlDatabase &club)
{
    // The report screen with every year and the name order chosen, then its print form laid out.
    session::CodAplicacao = QStringLiteral("RUDEZO");
    session::UtilActual = QStringLiteral("BENCH");
    db::exec(db::general(), QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, IMPRIMIR) "
                                           "VALUES ('RUDEZO', 'Relatorios', 'Socios Suspensos', 'BENCH', 'S', 'S')"));
    rights::clearGrants();
    SuspendedReportScreen screen;
    screen.show();
    (void)QTest::qWaitForWindowExposed(&screen);
    screen.findChild<QRadioButton *>(QStringLiteral("RadTodos"))->click();
    screen.findChild<QRadioButton *>(QStringLiteral("RadDesign"))->click();
    int suspended = 0, suspendedPages = 0;
    const double susp = bench::bestMs(5, [&] {
        const report::Document doc = screen.buildReport()->layout();
        suspendedPages = doc.pageCount();
    });
    {
        const SuspendedFilter sf = screen.filter();
        QSqlQuery q = db::exec(club, SuspendedReport::sql(sf), SuspendedReport::params(sf));
        while (q.next())
            ++suspended;
    }
    // The same rows plainly: the suspended members' own family rows read by their situation
    // (CROSS JOIN: SQLite keeps that order), each with his member row by key and the names of his
    // codes (the columns the report prints), in name order.
    const double suspRaw = bench::bestMs(5, [&] {
        QSqlQuery q = db::exec(club, QStringLiteral("SELECT D.CODIGO, D.NOME, D.DATASIT, D.SIT_DTLIMITE, S.APELIDOFAMILIAR, S.DATAADMISSAO, "
                                                    "S.TELEMOVEL, S.EMAIL, S.TELEFONE, S.FAX, S.CAT_DTLIMITE, P.CODPOSTAL, P.LOCALIDADE, "
                                                    "P.DIST_PROV_ESTADO, T.DESIGNACAO, Z.DESIGNACAO, PA.DESIGNACAO, A.DESIGNACAO, C.DESIGNACAO "
                                                    "FROM CLB_SOCIOSDET D CROSS JOIN CLB_SOCIOS S %1 "
                                                    "WHERE D.SITUACAO = 'SP' AND D.TIPO = 'S' AND D.DETAIL = 1 AND S.CODIGO = D.CODIGO "
                                                    "ORDER BY S.NOMESOCIO, D.CODIGO")
                                         .arg(codeNames(true)));
        drainValues(q);
    });
    bench::atMost(QStringLiteral("suspended members report printed (%1 rows, %2 pages)").arg(suspended).arg(suspendedPages),
                  susp / 1000.0, "s", 2, suspRaw / 1000.0, QStringLiteral("its query"));
}

// The listing screen as the user runs it: every active member by category and name in the simple
// layout, "Imprimir" pressed, the rows read under the gauge and the preview laying its pages out
// while it shows; the longest freeze of the whole run, and "Parar" pressed on the gauge of the
// reads, to the screen usable again.
void listingScreen()
{
    db::exec(db::general(), QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, ACEDER, IMPRIMIR) "
                                           "VALUES ('RUDEZO', 'Fichas de Socios', 'Listagem de Socios', 'BENCH', 'S', 'S')"));
    rights::clearGrants();
    MemberListingScreen screen;
    screen.show();
    (void)QTest::qWaitForWindowExposed(&screen);
    screen.findChild<QRadioButton *>(QStringLiteral("RadGrup_Cat"))->click();
    screen.findChild<QRadioButton *>(QStringLiteral("RadDesign"))->click();
    screen.findChild<QRadioButton *>(QStringLiteral("RadSimples1"))->click();
    int pages = 0;
    // Where the run is, for the gaps RZ_BENCH_GAPS=1 prints.
    QString stage;
    listingPreview = [&pages, &stage](report::Report &r) {
        stage = QStringLiteral("preview: first page");
        report::PreviewDialog dlg(r);
        dlg.start();
        stage = QStringLiteral("preview: first paint");
        dlg.show();
        stage = QStringLiteral("preview: laying out");
        bench::waitLaidOut(dlg);
        pages = dlg.document().pageCount();
        stage = QStringLiteral("preview: closing");
        dlg.reject();
        stage = QStringLiteral("after the preview");
    };
    double whole = -1, freeze = -1;
    for (int run = 0; run < 3; ++run) {
        stage = QStringLiteral("reading");
        bench::FreezeGauge gauge([&stage] { return stage; });
        QElapsedTimer t;
        t.start();
        gauge.start();
        screen.print();
        const double ms = t.nsecsElapsed() / 1e6;
        const double longest = gauge.stop();
        whole = whole < 0 ? ms : std::min(whole, ms);
        freeze = std::max(freeze, longest);
    }
    std::printf("%-58s %8s ms (%d pages; not a goal)\n", "listing screen: \"Imprimir\" to the preview's pages all laid out",
                qPrintable(bench::num(whole)), pages);
    bench::atMost(QStringLiteral("listing screen: longest freeze"), freeze, "ms", 200);
    // "Parar" on the gauge of the reads, a fifth of the way into them.
    bool previewed = false;
    listingPreview = [&previewed](report::Report &) { previewed = true; };
    const bench::StopFigures stop = bench::stopRuns(&screen, screen.objectName(), 60, [&screen] { screen.print(); });
    listingPreview = nullptr;
    if (!stop.pressed())
        std::printf("listing screen: the reads ended before \"Parar\" was pressed\n");
    else
        bench::atMost(QStringLiteral("listing screen: \"Parar\" to the screen usable%1 (longest freeze %2 ms)")
                          .arg(previewed ? QStringLiteral(", once previewed anyway") : QString(), bench::num(stop.freezeMs)),
                      stop.toUsableMs, "ms", 1000);
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS") > 0)
        Members = qEnvironmentVariableIntValue("RZ_BENCH_MEMBERS");
    test::TestDatabases dbs(true, QDate(2026, 6, 15));
    const QSqlDatabase club = db::club();
    bench::printBackend(club);
    QElapsedTimer t;
    t.start();
    fill(club);
    std::printf("synthetic club: %d members, %d family rows, %d history rows, made in %.1f s\n", Members, Members * 3,
                Members * 10, t.elapsed() / 1000.0);

    session::CodAplicacao = QStringLiteral("RUDEZO");
    session::UtilActual = QStringLiteral("BENCH");
    // RZ_BENCH_PDF=<prefix>: the listing's layouts written as PDF files (<prefix>-<layout>.pdf; the
    // simple one alone past 1,000 members), to compare the printed text of two builds, and no figure.
    if (const QString pdf = qEnvironmentVariable("RZ_BENCH_PDF"); !pdf.isEmpty()) {
        ListingSelection sel = ListingSelection::defaults(QDate(2026, 6, 15));
        sel.grouping = ListingSelection::Grouping::Category;
        sel.order = ListingSelection::Order::Name;
        for (int layout = 0; layout <= 5; ++layout) {
            if (Members > 1000 && layout != 1)
                continue;
            QString error;
            std::unique_ptr<report::Report> r = listingReport(layout, sel, 1);
            r->setPrintMoment(QDateTime(QDate(2026, 6, 15), QTime(10, 0)));
            if (!r->exportPdf(QStringLiteral("%1-%2.pdf").arg(pdf).arg(layout), &error))
                qFatal("%s", qPrintable(error));
        }
        return 0;
    }
    // RZ_BENCH_ONLY=listing: the member listing alone (printed, and its screen).
    if (qEnvironmentVariable("RZ_BENCH_ONLY") == QLatin1String("listing")) {
        memberListing(club);
        listingScreen();
        return bench::finish();
    }
    openMemberFile(club);
    consultationList(club);
    saveMember(club);
    admitMember(club);
    memberListing(club);
    listingScreen();
    suspendedReport(club);
    memberList(club);
    return bench::finish();
}
