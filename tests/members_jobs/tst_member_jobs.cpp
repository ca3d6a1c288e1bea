// Resignation with its credit note and the year-end member jobs (arrears, children at the age
// limit, occasional members, reactivation of suspended members); on the backend of the run.
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "members/accounts/rules/ageing/rebuild.h"
#include "members/accounts/rules/documents/documents.h"
#include "members/accounts/rules/documents/maintenance.h"
#include "members/records/rules/events/resignation.h"
#include "members/records/rules/jobs/arrears_job.h"
#include "members/records/rules/jobs/children_job.h"
#include "members/records/rules/jobs/occasional_job.h"
#include "members/records/rules/jobs/reactivation_job.h"
#include "platform/core/db.h"
#include "tests/support/club_sql.h"
#include "tests/support/test_classes.h"
#include "tests/support/test_db.h"

using namespace rz;
using namespace rz::members;
namespace acc = rz::members::accounts;

namespace {
// Every due date, age and limit below is set against this fixed day, and the expected note numbers
// such as 202600001 begin with its year. Moving it changes ages, ageing buckets and document
// numbers throughout the tests.
const QDate wd(2026, 12, 14);

using rz::test::club;
using rz::test::run;
// A NULL value also reads as 0 here, so a test that must tell NULL from 0 calls db::scalar()
// itself and checks isNull().
int count(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toInt(); }
double number(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toDouble(); }
// Trimming keeps the comparison independent of blank padding in fixed-width columns; NULL reads as
// an empty string.
QString text(const QString &sql, const db::Params &p = {}) { return db::scalar(club(), sql, p).toString().trimmed(); }

// The user name must stay the same as the 'ANA' written into untick() and the queries on the work
// tables, which select rows by UTIL.
JobContext jobCtx() { return {QStringLiteral("ANA"), wd}; }

WorkContext workCtx()
{
    WorkContext c;
    c.user = QStringLiteral("ANA");
    c.workingDate = wd;
    c.now = QDateTime(wd, QTime(10, 0));
    return c;
}

// Writes the main record only, active and without a limit date. The family rows come from
// addRow(), including the member's own row of type S.
void addMember(int code, const QString &categoria = QStringLiteral("EF"), const QDate &admissao = QDate(2000, 1, 1))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOS (CODIGO, NOMESOCIO, DATAADMISSAO, CATEGORIA, ACTIVO) VALUES (:C, :N, :D, :K, 'S')"),
        {{":C", code}, {":N", QStringLiteral("SOCIO %1").arg(code)}, {":D", admissao}, {":K", categoria}});
}

// The key is member, type and detail: S for the member, C for the spouse, F for children numbered
// from 1. By default the row is active, in situation SC since 1 January 2000. An invalid birth
// date is stored as a typed NULL, which the anomaly test of the children job uses.
void addRow(int code, const QString &tipo, int detail, const QString &situacao = QStringLiteral("SC"), const QDate &nasc = QDate(1970, 5, 5),
            const QString &activo = QStringLiteral("S"))
{
    run(QStringLiteral("INSERT INTO CLB_SOCIOSDET (CODIGO, TIPO, DETAIL, NOME, ACTIVO, SITUACAO, DATANASC, DATASIT, PRINTE) "
                       "VALUES (:C, :T, :D, :N, :A, :S, :B, :DS, 'N')"),
        {{":C", code}, {":T", tipo}, {":D", detail}, {":N", QStringLiteral("%1%2 DE %3").arg(tipo).arg(detail).arg(code)}, {":A", activo},
         {":S", situacao}, {":B", nasc.isValid() ? QVariant(nasc) : QVariant(QMetaType::fromType<QDate>())}, {":DS", QDate(2000, 1, 1)}});
}

// Gives all active rows of the family the same two dates, so it has to run after the addRow()
// calls. Rows added later or inactive keep their situation.
void suspend(int code, const QDate &from, const QDate &to)
{
    run(QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'SP', DATASIT = :F, SIT_DTLIMITE = :T WHERE CODIGO = :C AND ACTIVO = 'S'"),
        {{":C", code}, {":F", from}, {":T", to}});
}

// A credit note typed in the account maintenance: open, lowering the member's buckets.
int typedCredit(int code, double value)
{
    // Goes through the maintenance class, not a plain INSERT, so the ageing row is lowered as
    // well. The returned number is used as the note's DOCNRO.
    acc::ManualDocument d;
    d.socio = code;
    d.kind = acc::Kind::NotaCredito;
    d.datemi = wd;
    d.valdoc = Money4::fromDouble(value);
    return acc::Maintenance(club(), wd).insert(d);
}

// Sums the seven stored ageing buckets and not the documents, so a row that was not rebuilt shows
// its stale amount. resignationTouchesNoOtherAccount() depends on that.
double owes(int code)
{
    return number("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLB_CLIVALCOB WHERE CODIGO = :C", {{":C", code}});
}

// The issue date is set 30 days before the due date, and the year follows the issue date: due on
// 30 September 2025 means issued on 31 August 2025, year 2025. The result is the document number
// that later checks look up.
int charge(int code, double value, const QDate &due, acc::Kind kind = acc::Kind::Quota)
{
    acc::NewDocument d;
    d.socio = code;
    d.kind = kind;
    d.datemi = due.addDays(-30);
    d.datvenc = due;
    d.valdoc = Money4::fromDouble(value);
    d.year = d.datemi.year();
    return acc::Accounts(club(), wd).addDocument(d);
}

// 'S' means the document is closed and 'N' that it is still open. The type belongs to the lookup,
// since dues and credit notes are kept in the same table.
QString totpag(int code, int docnro, const QString &tipdoc = QStringLiteral("Quota"))
{
    return text("SELECT TOTPAG FROM CLB_CLICOBMAS WHERE SOCIONRO = :S AND TIPDOC = :T AND DOCNRO = :N", {{":S", code}, {":T", tipdoc}, {":N", docnro}});
}

// Everything a job or a resignation may write, as one text: compared before and after a failure.
QString snapshot()
{
    // Rows carry no table name, so the fixed order of the queries and the ORDER BY in each are
    // what make two snapshots comparable. A table that a job starts to write has to be added here,
    // or the rollback tests will not notice a partial write to it. The change history enters only
    // as a row count.
    QStringList out;
    for (const char *sql : {"SELECT CODIGO, ACTIVO, OBSERVACOES FROM CLB_SOCIOS ORDER BY CODIGO",
                            "SELECT CODIGO, TIPO, DETAIL, ACTIVO, SITUACAO, DATASIT, SIT_DTLIMITE, OBSERV1, OBSERV2 FROM CLB_SOCIOSDET ORDER BY CODIGO, TIPO, DETAIL",
                            "SELECT SOCIONRO, TIPDOC, DOCNRO, VALDOC, TOTPAG, NOTACRED, SVALAPAGAR FROM CLB_CLICOBMAS ORDER BY SOCIONRO, TIPDOC, DOCNRO",
                            "SELECT CODIGO, DEB0, DEB30, DEB3060, DEB180 FROM CLB_CLIVALCOB ORDER BY CODIGO",
                            "SELECT SOCIONRO, NOTACRED FROM CLB_SOCIOS_DEM ORDER BY SOCIONRO",
                            "SELECT COUNT(*) FROM CLB_SOCIOSALTER", "SELECT SOCIONRO FROM CLB_SOCIOSEXCLUIDOS ORDER BY SOCIONRO",
                            "SELECT SOCIONRO, DETAIL FROM CLB_IDADELIMITE ORDER BY SOCIONRO, DETAIL",
                            "SELECT SOCIONRO, TIPOACT FROM CLB_DTLIMITE ORDER BY SOCIONRO, TIPOACT"}) {
        QSqlQuery q = db::exec(club(), QString::fromLatin1(sql));
        while (q.next()) {
            QStringList row;
            // The column count comes from the result itself, so a query in the list can gain a
            // column without a change here. The member's number stays first where a test filters
            // lines by it.
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i).toString();
            out << row.join(QLatin1Char('|'));
        }
    }
    return out.join(QLatin1Char('\n'));
}

// Clears the tick that confirm() goes by, for one member and only in this user's rows. The table
// name is put into the text because SQL cannot bind an identifier as a parameter.
void untick(const QString &table, int code)
{
    run(QStringLiteral("UPDATE %1 SET PROCESSA = 'N' WHERE UTIL = 'ANA' AND SOCIONRO = :C").arg(table), {{":C", code}});
}
} // namespace

// Each job test follows the path a user takes: check the parameters, look for anomalies, count the
// candidates, fill the work table with rebuildWork(), change ticks, then confirm(). The failure
// tests plant a log row whose key the job will need, take a snapshot, expect the exception and
// compare again, which shows that the whole run is undone and not just the member that failed. The
// databases live for the whole class, while init() empties and refills the tables, so the tests do
// not depend on their order.
class TstMemberJobs : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabases> dbs;

private slots:
    // Creating the databases is done once for the class; the tests share them through club() and
    // rely on init() for a clean start.
    void initTestCase() { dbs = std::make_unique<test::TestDatabases>(true, wd); }
    void cleanupTestCase() { dbs.reset(); }
    void init()
    {
        // Qt calls init() before every test function and every data row, which is why tests can
        // reuse member codes and expect note numbers to start at 202600001. The work tables are
        // emptied too, since rebuildWork() leaves its rows behind.
        for (const char *t : {"CLB_SOCIOSDET", "CLB_SOCIOS", "CLB_SOCIOSALTER", "CLB_CATEGORIAS", "CLB_SITUACAO", "CLB_QUOTAS",
                              "CLB_QUOTASPRESTACOES", "CLB_CLICOBMAS", "CLB_CLICOBDET", "CLB_CLICOBREC", "CLB_CLIVALCOB", "CLB_PARAMTABLES",
                              "CLB_SOCIOS_DEM", "CLB_SOCIOSEXCLUIDOS", "CLB_IDADELIMITE", "CLB_DTLIMITE", "WORK_SOCIOSATRASOS",
                              "WORK_IDADELIMITE", "WORK_DTLIMITE"})
            run(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, LIMITE) VALUES (1, 'EF', 'Efectivo', 'S', 100, 'N')");
        // The occasional members in the tests use this category, the one with LIMITE 'S'; their
        // limit date is then set in CAT_DTLIMITE.
        run("INSERT INTO CLB_CATEGORIAS (CODIGO, SIGLA, DESIGNACAO, PAGAQUOTA, PERCQUOTA, LIMITE) VALUES (2, 'EV', 'Eventual', 'S', 50, 'S')");
        // Codes follow the order of the list: SC 1, SP 2, DM 3, EX 4, EE 5, FL 6. The parameters
        // below and the expected log values refer to these numbers, so a new situation belongs at
        // the end.
        int code = 1;
        for (const char *s : {"SC", "SP", "DM", "EX", "EE", "FL"})
            run("INSERT INTO CLB_SITUACAO (CODIGO, SIGLA, DESIGNACAO, ACTIVO) VALUES (:C, :S, :S2, 'S')", {{":C", code++}, {":S", s}, {":S2", s}});
        // Limits used by the tests: 30 days of arrears, situation 4 (EX) for arrears, 5 (EE) for
        // occasional members and 18 years for children. The two remark halves are joined with a
        // space when the arrears job writes them to the member.
        run("INSERT INTO CLB_PARAMTABLES (CODIGO, MAXDIASATRASO, SIT_INACTIVO, SIT_EVENTUAIS, FILHOS_FIMSOCIO_ANOS, EXC_OBSERV1, EXC_OBSERV2) "
            "VALUES (1, 30, 4, 5, 18, 'Excluído por falta de pagamento', 'de quotas')");
    }

    // ---- resignation ----

    void resignationSettlesTheAccountWithOneCreditNote()
    {
        addMember(10);
        addRow(10, "S", 1);
        addRow(10, "C", 1);
        addRow(10, "F", 1, "SC", QDate(2010, 3, 3));
        addRow(10, "F", 2, "FL", QDate(2012, 3, 3), "N");   // died earlier: left as it is
        // One document not yet due and one 45 days overdue, so that the balance is spread over two
        // buckets and the note has to cover both.
        const int due = charge(10, 30.00, wd.addDays(10));
        const int overdue = charge(10, 20.00, wd.addDays(-45));

        const Resignation::Balance b = Resignation::balance(club(), 10);
        // Bucket 0 holds what is not yet due and bucket 2 what is 31 to 60 days overdue, hence
        // 30.00 and 20.00 here.
        QCOMPARE(b.buckets[0].toDouble(), 30.00);
        QCOMPARE(b.buckets[2].toDouble(), 20.00);
        QCOMPARE(b.total.toDouble(), 50.00);

        // A payment after the screen read the panel: the note settles what is open at the save.
        acc::Accounts(club(), wd).pay({10, "Quota", overdue}, {Money4::fromDouble(5.00), 0, wd});

        // The last field is true in the tests that expect a credit note and false in the two where
        // the balance is zero.
        Resignation::Request r{10, QDate(2026, 12, 1), "Carta", {"Mudança de residência"}, true};
        const Resignation::Result res = Resignation::resign(club(), r, workCtx());
        QVERIFY(res.ok);
        // First note in an empty table: the year 2026 followed by the five-digit number 00001.
        QCOMPARE(res.creditNote, 202600001);
        // 30.00 plus the 15.00 left of the overdue 20.00 after the payment. The 50.00 read earlier
        // by balance() must not be used.
        QCOMPARE(res.amount.toDouble(), 45.00);
        QCOMPARE(number("SELECT VALDOC FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito' AND DOCNRO = 202600001"), 45.00);
        QCOMPARE(text("SELECT OBSERV FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'"), QStringLiteral("Estorno-Demitido"));
        // Both dues have to be closed and carry the number of the note that closed them, including
        // the one that was partly paid.
        for (int doc : {due, overdue}) {
            QCOMPARE(totpag(10, doc), QStringLiteral("S"));
            QCOMPARE(count("SELECT NOTACRED FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DOCNRO = :N", {{":N", doc}}), 202600001);
        }
        // The settled documents keep their payment count through the rebuild; the note has none.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 10 AND NROPAG = 1"), 2);
        // The resignation record keeps the note number too, so the two can be matched later.
        QCOMPARE(count("SELECT NOTACRED FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 10"), 202600001);
        QCOMPARE(text("SELECT FORMA FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 10"), QStringLiteral("Carta"));
        QCOMPARE(number("SELECT DEB0 + DEB30 + DEB3060 + DEB6090 + DEB90120 + DEB120180 + DEB180 FROM CLB_CLIVALCOB WHERE CODIGO = 10"), 0.0);

        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 10"), QStringLiteral("N"));
        // Three rows are the member, the spouse and the first child. The second child was already
        // inactive with FL and must keep that situation, as the next check shows.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 10 AND SITUACAO = 'DM' AND ACTIVO = 'N' AND SIT_DTLIMITE IS NULL"), 3);
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 10 AND TIPO = 'F' AND DETAIL = 2"), QStringLiteral("FL"));
        // The count is exact, so logging the untouched second child or writing a change twice
        // would break it.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 10"), 9);
        // The history names a family row by type and detail together, F and 1 giving 'F1'. For
        // field 31 the new value is the situation.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSALTER WHERE CODIGO = 10 AND TIPO = 'F1' AND CAMPO = 31 AND NEWVALOR = 'DM'"), 1);

        // A second save finds the member inactive and writes nothing.
        const QString before = snapshot();
        const Resignation::Result again = Resignation::resign(club(), r, workCtx());
        // A refusal like this comes back as ok = false; an exception is kept for failures during
        // the write, as in resignationFailingHalfWayWritesNothing().
        QVERIFY(!again.ok);
        QCOMPARE(snapshot(), before);
    }

    void resignationWithoutBalanceAndItsChecks()
    {
        addMember(11);
        addRow(11, "S", 1);
        // A record from an earlier resignation is already there, so the save has to replace its
        // contents and not fail on it.
        run("INSERT INTO CLB_SOCIOS_DEM (SOCIONRO, DATA_PEDIDO, NOTACRED, FORMA) VALUES (11, :D, NULL, 'Antes')", {{":D", QDate(2026, 1, 1)}});
        // check() needs no database and returns the message for the first thing lacking. Text made
        // only of blanks counts as empty, for the form as well as for the four reasons.
        QCOMPARE(Resignation::check({11, QDate(), "Carta", {"x"}}), QStringLiteral("Indique a data de demissão ..."));
        QCOMPARE(Resignation::check({11, wd, " ", {"x"}}), QStringLiteral("Não pode gravar sem inserir a forma comunicada!!!"));
        QCOMPARE(Resignation::check({11, wd, "Carta", {"", " ", "", ""}}), QStringLiteral("Não pode gravar sem inserir o motivo da demissão!!!"));

        // One reason in any position is enough, and the position is kept: the fourth entry ends up
        // in JUSTIF4.
        const Resignation::Result res = Resignation::resign(club(), {11, wd, "Pessoalmente", {"", "", "", "Idade"}, false}, workCtx());
        QVERIFY(res.ok);
        QCOMPARE(res.creditNote, 0);
        // Without a note the result reports 0 but the table holds NULL, so count() would not do
        // for this check.
        QVERIFY(db::scalar(club(), "SELECT NOTACRED FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 11").isNull());
        QCOMPARE(text("SELECT FORMA FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 11"), QStringLiteral("Pessoalmente"));
        QCOMPARE(text("SELECT JUSTIF4 FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 11"), QStringLiteral("Idade"));
        // A zero balance must not produce an empty credit note.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS"), 0);
    }

    void resignationFailingHalfWayWritesNothing()
    {
        addMember(12);
        addRow(12, "S", 1);
        charge(12, 40.00, wd.addDays(-10));
        // A document left above the amount ceiling by an older program: the credit note for it is
        // refused after the family rows and history were written.
        run("INSERT INTO CLB_CLICOBMAS (SOCIONRO, TIPDOC, DOCNRO, DATEMI, DATVENC, VALDOC, VALAPAGAR, SVALAPAGAR, TOTPAG, DEBCRE, NROPAG) "
            "VALUES (12, 'Quota', 202500099, :D, :D2, 1e12, 1e12, 1e12, 'N', 'D', 0)",
            {{":D", QDate(2025, 12, 31)}, {":D2", QDate(2025, 12, 31)}});
        const QString before = snapshot();
        // The error of the accounts code passes through resign() to the caller after the rollback.
        // It is not turned into a result with ok = false.
        QVERIFY_THROWS_EXCEPTION(acc::AccountError,
                                 Resignation::resign(club(), {12, wd, "Carta", {"Motivo"}, true}, workCtx()));
        QCOMPARE(snapshot(), before);
    }

    // One member's resignation rebuilds his account only: another member's typed credit stays
    // open and a stale row of a third is not rewritten.
    void resignationTouchesNoOtherAccount()
    {
        for (int code : {12, 13, 14}) {
            addMember(code);
            addRow(code, "S", 1);
        }
        charge(12, 50.00, wd.addDays(-10));
        // The typed credit lowers the stored debt from 50.00 to 30.00 but stays an open document.
        // A rebuild reaching member 12 could settle it, which is what this test guards against.
        const int credit = typedCredit(12, 20.00);
        QCOMPARE(owes(12), 30.00);
        charge(13, 40.00, wd.addDays(-10));
        // There are no documents behind this 999, so any rebuild that included member 14 would
        // change it. Finding it intact afterwards shows that the rebuild was limited to member 13.
        run("INSERT INTO CLB_CLIVALCOB (CODIGO, DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180, PREDAT) "
            "VALUES (14, 999, 0, 0, 0, 0, 0, 0, 0)");

        QVERIFY(Resignation::resign(club(), {13, wd, "Carta", {"Motivo"}, true}, workCtx()).ok);
        QCOMPARE(owes(13), 0.0);
        QCOMPARE(owes(12), 30.00);
        QCOMPARE(totpag(12, credit, "N/Crédito"), QStringLiteral("N"));
        QCOMPARE(owes(14), 999.00);
    }

    // A credit note made by a resignation or by the arrears job is listed in the account
    // maintenance (no payment count of its own) and deleting it there reopens what it settled.
    void jobCreditNotesCanBeDeleted()
    {
        addMember(10);
        addRow(10, "S", 1);
        // The elements of a braced list are evaluated from left to right, so the documents are
        // created in the order written.
        const QList<int> resigned = {charge(10, 30.00, wd.addDays(10)), charge(10, 20.00, wd.addDays(-45))};
        const int nota10 = Resignation::resign(club(), {10, wd, "Carta", {"Motivo"}, true}, workCtx()).creditNote;
        addMember(2);
        addRow(2, "S", 1);
        const QList<int> excluded = {charge(2, 25.00, wd.addDays(-31))};
        ArrearsJob job(club(), jobCtx());
        // In the arrears tests checkParameters() comes before rebuildWork() on the same job
        // object; keep that order.
        QVERIFY(job.checkParameters().isEmpty());
        // Writes the candidates to the work table already ticked, so confirm() can follow at once
        // when nobody is to be left out.
        job.rebuildWork();
        // value(0) gives 0 for an empty list where an index would go out of range; the check on
        // c.nota in the loop then reports the failure.
        const int nota2 = job.confirm().creditNotes.value(0);

        const struct {
            int socio, nota;
            QList<int> docs;
            QString ageing;
        } cases[] = {{10, nota10, resigned, "30|0|20"}, {2, nota2, excluded, "0|0|25"}};
        // Both origins go through the same steps: check the settled state, delete the note, check
        // the reopened state. The ageing text is DEB0, DEB30 and DEB3060; 25.00 at 31 days overdue
        // falls in the third, hence "0|0|25".
        for (const auto &c : cases) {
            QVERIFY(c.nota);
            QCOMPARE(count("SELECT NROPAG FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito' AND DOCNRO = :N", {{":N", c.nota}}), 0);
            for (int doc : c.docs)
                QCOMPARE(count("SELECT NROPAG FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DOCNRO = :N", {{":N", doc}}), 1);
            QCOMPARE(owes(c.socio), 0.0);

            // The member is inactive by now, yet his note can still be deleted by member, type and
            // number.
            acc::Maintenance(club(), wd).remove({c.socio, QStringLiteral("N/Crédito"), c.nota});
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito' AND DOCNRO = :N", {{":N", c.nota}}), 0);
            for (int doc : c.docs) {
                QCOMPARE(totpag(c.socio, doc), QStringLiteral("N"));
                // Reopened documents no longer point to the deleted note; 0 and NULL both pass
                // this check.
                QCOMPARE(count("SELECT NOTACRED FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DOCNRO = :N", {{":N", doc}}), 0);
            }
            // The amounts return to the buckets they had before: for member 10, 30.00 not yet due
            // and 20.00 at 45 days.
            QCOMPARE(QStringLiteral("%1|%2|%3").arg(number("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = :C", {{":C", c.socio}}))
                         .arg(number("SELECT DEB30 FROM CLB_CLIVALCOB WHERE CODIGO = :C", {{":C", c.socio}}))
                         .arg(number("SELECT DEB3060 FROM CLB_CLIVALCOB WHERE CODIGO = :C", {{":C", c.socio}})),
                     c.ageing);
        }
    }

    // Debits and credits that net to zero: the resignation needs no note (the dialog asks for
    // none) and closes them against each other; the rebuild keeps them closed, and deleting the
    // credit reopens the debit.
    void resignationNettingToZeroClosesBoth()
    {
        addMember(15);
        addRow(15, "S", 1);
        const int debit = charge(15, 20.00, wd.addDays(-10));
        // Same amount as the debit, so the total is 20.00 - 20.00 = 0 although both documents are
        // open.
        const int credit = typedCredit(15, 20.00);
        QCOMPARE(Resignation::balance(club(), 15).total.toDouble(), 0.0);

        const Resignation::Result res = Resignation::resign(club(), {15, wd, "Carta", {"Motivo"}, false}, workCtx());
        QVERIFY(res.ok);
        QCOMPARE(res.creditNote, 0);
        // The single note is the one typed above; the resignation added none.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito'"), 1);
        QVERIFY(db::scalar(club(), "SELECT NOTACRED FROM CLB_SOCIOS_DEM WHERE SOCIONRO = 15").isNull());
        // The first round checks what the resignation left, the second the same facts after a full
        // ageing rebuild. Without the second, a rebuild that reopened the pair would go unnoticed.
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(totpag(15, debit), QStringLiteral("S"));
            QCOMPARE(totpag(15, credit, "N/Crédito"), QStringLiteral("S"));
            // The debit names the typed credit as the note that closed it, just as it would a note
            // made by the resignation.
            QCOMPARE(count("SELECT NOTACRED FROM CLB_CLICOBMAS WHERE TIPDOC = 'Quota' AND DOCNRO = :N", {{":N", debit}}), credit);
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 15 AND (VALAPAGAR <> 0 OR SVALAPAGAR <> 0)"), 0);
            QCOMPARE(owes(15), 0.0);
            acc::rebuildAllAgeing(club(), wd);
        }
        // Removing the credit leaves the debit alone in the account, so the debt is back at the
        // full 20.00.
        acc::Maintenance(club(), wd).remove({15, QStringLiteral("N/Crédito"), credit});
        QCOMPARE(totpag(15, debit), QStringLiteral("N"));
        QCOMPARE(owes(15), 20.00);
    }

    // ---- deactivation for arrears ----

    void arrearsBoundaryCreditNotesAndSecondRun()
    {
        addMember(1);   // due exactly 30 days ago: not in arrears
        addRow(1, "S", 1);
        // Exactly 30 days is still allowed with a limit of 30; member 2, at 31 days, is the first
        // case beyond it.
        charge(1, 10.00, wd.addDays(-30));
        addMember(2);   // 31 days: in arrears; a document not yet due stays open
        addRow(2, "S", 1);
        addRow(2, "F", 1, "SC", QDate(2015, 1, 1));
        addRow(2, "C", 1, "FL", QDate(1970, 1, 1), "N");
        run("UPDATE CLB_SOCIOS SET OBSERVACOES = 'Nota antiga' WHERE CODIGO = 2");
        const int old2 = charge(2, 25.00, wd.addDays(-31));
        const int recent2 = charge(2, 15.00, wd.addDays(-3));
        const int future2 = charge(2, 12.00, wd.addDays(20));
        addMember(3);   // in arrears, unticked
        addRow(3, "S", 1);
        charge(3, 50.00, wd.addDays(-100));
        addMember(4);   // in arrears, with no ageing row of his own
        addRow(4, "S", 1);
        charge(4, 60.00, wd.addDays(-200));
        // The job has to find this member from his documents, since there is no ageing row to go
        // by.
        run("DELETE FROM CLB_CLIVALCOB WHERE CODIGO = 4");

        ArrearsJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        // Members 2, 3 and 4; member 1 is right at the limit.
        QCOMPARE(job.countCandidates(), 3);
        job.rebuildWork();
        QCOMPARE(count("SELECT COUNT(*) FROM WORK_SOCIOSATRASOS WHERE UTIL = 'ANA' AND PROCESSA = 'S'"), 3);
        // The days come from the oldest overdue document, 31, and not from the one that is 3 days
        // late.
        QCOMPARE(count("SELECT NRDIAS FROM WORK_SOCIOSATRASOS WHERE SOCIONRO = 2"), 31);
        // 25.00 + 15.00. Once a member is in arrears, whatever is already due counts, even when
        // only 3 days late; the 12.00 due in 20 days does not.
        QCOMPARE(number("SELECT VALOR_ATRASO FROM WORK_SOCIOSATRASOS WHERE SOCIONRO = 2"), 40.00);
        untick("WORK_SOCIOSATRASOS", 3);
        // Keeps the snapshot lines of member 3 from all the tables that print more than his
        // number. The anchor and the escaped bar stop the pattern from matching 13 or 30.
        const QString member3 = snapshot().split('\n').filter(QRegularExpression("^3\\|")).join('\n');
        run("UPDATE CLB_CLIVALCOB SET DEB0 = 999 WHERE CODIGO = 1");   // only the members processed are rebuilt

        const YearEndJob::Outcome out = job.confirm();
        QCOMPARE(out.processed, 2);
        // One note for each member processed, numbered in sequence; the unticked member 3 uses up
        // no number.
        QCOMPARE(out.creditNotes, (QList<int>{202600001, 202600002}));
        // Member 2: inactive with the family's active rows, the note appended, one log row.
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 2"), QStringLiteral("N"));
        QCOMPARE(text("SELECT OBSERVACOES FROM CLB_SOCIOS WHERE CODIGO = 2"), QStringLiteral("Nota antiga\nExcluído por falta de pagamento de quotas"));
        // The member and the child. The deceased spouse was inactive and keeps FL.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 2 AND ACTIVO = 'N' AND SITUACAO = 'EX'"), 2);
        QCOMPARE(text("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 2 AND TIPO = 'C'"), QStringLiteral("FL"));
        // The log stores the numeric code of the situation, 4 for EX, and not its letters.
        QCOMPARE(count("SELECT SITUAC FROM CLB_SOCIOSEXCLUIDOS WHERE SOCIONRO = 2"), 4);
        // The note credits exactly the documents due by the working date, which it closes.
        QCOMPARE(number("SELECT VALDOC FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito' AND SOCIONRO = 2"), 40.00);
        QCOMPARE(text("SELECT OBSERV FROM CLB_CLICOBMAS WHERE TIPDOC = 'N/Crédito' AND SOCIONRO = 2"), QStringLiteral("Estorno-Excluído"));
        QCOMPARE(totpag(2, old2), QStringLiteral("S"));
        QCOMPARE(totpag(2, recent2), QStringLiteral("S"));
        QCOMPARE(totpag(2, future2), QStringLiteral("N"));
        // Only the document that was not yet due remains, in the first bucket.
        QCOMPARE(number("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 2"), 12.00);
        QCOMPARE(number("SELECT DEB3060 + DEB30 FROM CLB_CLIVALCOB WHERE CODIGO = 2"), 0.0);
        // Member 4 had no ageing row: he has one now, empty.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLIVALCOB WHERE CODIGO = 4 AND DEB180 = 0"), 1);
        // Members 1 and 3 are untouched.
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 1"), QStringLiteral("S"));
        // The planted 999 is still there, so the confirmation did not rebuild the account of
        // member 1.
        QCOMPARE(number("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 1"), 999.0);
        QCOMPARE(number("SELECT DEB30 FROM CLB_CLIVALCOB WHERE CODIGO = 1"), 10.00);
        QCOMPARE(snapshot().split('\n').filter(QRegularExpression("^3\\|")).join('\n'), member3);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSEXCLUIDOS"), 2);

        // Confirming the same work rows again, or a new run, does nothing twice.
        run("UPDATE WORK_SOCIOSATRASOS SET PROCESSA = 'S'");
        // Ticking all rows again also ticked member 3, who would then be processed and hide what
        // is being tested.
        untick("WORK_SOCIOSATRASOS", 3);
        const QString after = snapshot();
        // Members 2 and 4 are ticked but already inactive, so confirm() checks their present state
        // as well as the tick.
        QCOMPARE(job.confirm().processed, 0);
        QCOMPARE(snapshot(), after);
        // Member 3 was left out and is still in arrears, so a new run finds him and nobody else.
        QCOMPARE(job.countCandidates(), 1);
    }

    void arrearsFailingHalfWayWritesNothing()
    {
        for (int code : {5, 6}) {
            addMember(code);
            addRow(code, "S", 1);
            charge(code, 70.00, wd.addDays(-60));
        }
        ArrearsJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        job.rebuildWork();
        // The second member's log row exists already: its insert fails after the first member
        // was deactivated and credited.
        run("INSERT INTO CLB_SOCIOSEXCLUIDOS (SOCIONRO, DATAPROC) VALUES (6, :D)", {{":D", wd}});
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(db::DbError, job.confirm());
        QCOMPARE(snapshot(), before);
        // The work rows stay ticked after the failure, so the run can be repeated once the cause
        // is removed.
        QCOMPARE(count("SELECT COUNT(*) FROM WORK_SOCIOSATRASOS WHERE PROCESSA = 'S'"), 2);
    }

    void arrearsParameters()
    {
        // One job object serves all three cases, which works because checkParameters() reads the
        // table again on each call.
        ArrearsJob job(club(), jobCtx());
        run("UPDATE CLB_PARAMTABLES SET MAXDIASATRASO = 0");
        QCOMPARE(job.checkParameters(), QStringLiteral("Parametrização de nr.de dias máximo de atraso, Inexistente ... ..."));
        // The days are set back to a valid value so that the situation is the only parameter
        // lacking.
        run("UPDATE CLB_PARAMTABLES SET MAXDIASATRASO = 30, SIT_INACTIVO = 0");
        QCOMPARE(job.checkParameters(), QStringLiteral("Parametrização de Situação para sócios excluídos, Inexistente ... ..."));
        run("DELETE FROM CLB_PARAMTABLES");
        QCOMPARE(job.checkParameters(), QStringLiteral("Parâmetros Gerais Inexistentes ..."));
    }

    // ---- children at the age limit ----

    void childrensCalendarAge_data()
    {
        QTest::addColumn<QDate>("born");
        QTest::addColumn<bool>("candidate");
        // Limit 18, working date 14 December 2026.
        QTest::newRow("19 today") << QDate(2007, 12, 14) << true;
        // The child turns 19 one day after the working date and is still 18 today. Being over the
        // limit means having completed 19 years.
        QTest::newRow("19 tomorrow") << QDate(2007, 12, 15) << false;
        // Five leap days fall within those 19 years, so 6935 days back is 19 December 2007 and the
        // birthday is five days ahead. An age worked out by dividing days by 365 would wrongly
        // give 19.
        QTest::newRow("19 x 365 days") << wd.addDays(-19 * 365) << false;
        // With the four leap days since 2008 this is 14 December 2008, so the child turns 18
        // today. Reaching the limit is not enough.
        QTest::newRow("18 x 365 + 4 days") << wd.addDays(-(18 * 365 + 4)) << false;
        QTest::newRow("25") << QDate(2001, 6, 1) << true;
        // A birthday that 2026 does not have: the child is 18 and has to be counted without an
        // invalid date.
        QTest::newRow("born 29 February") << QDate(2008, 2, 29) << false;
    }
    void childrensCalendarAge()
    {
        QFETCH(QDate, born);
        QFETCH(bool, candidate);
        addMember(20);
        addRow(20, "S", 1);
        addRow(20, "F", 1, "SC", born);
        ChildrenJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        // Member 20 can be used in each data row because init() empties the tables in between.
        QCOMPARE(job.countCandidates(), candidate ? 1 : 0);
    }

    void childrenDeactivatedLoggedOnceAndBlockedByAnomalies()
    {
        addMember(21);
        addRow(21, "S", 1);
        addRow(21, "C", 1);
        addRow(21, "F", 1, "SC", QDate(2000, 1, 1));
        // With the first remark line taken, the job has to put its two lines in the second and
        // third and leave this one alone.
        run("UPDATE CLB_SOCIOSDET SET OBSERV1 = 'Bolsa desportiva' WHERE CODIGO = 21 AND TIPO = 'F'");
        addRow(21, "F", 2, "SC", QDate(2001, 1, 1));
        addRow(21, "F", 3, "SP", QDate(1999, 1, 1));          // not in "SC"
        addRow(21, "F", 4, "SC", QDate(1998, 1, 1), "N");     // inactive
        ChildrenJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        QVERIFY(!job.hasAnomalies());
        // The first two children. The third is over the age but suspended, the fourth inactive.
        QCOMPARE(job.countCandidates(), 2);
        job.rebuildWork();
        // Born on 1 January 2000, so 26 completed years on 14 December 2026. The same age is
        // copied to the permanent log on confirmation.
        QCOMPARE(count("SELECT IDADE FROM WORK_IDADELIMITE WHERE SOCIONRO = 21 AND DETAIL = 1"), 26);
        run("UPDATE WORK_IDADELIMITE SET PROCESSA = 'N' WHERE DETAIL = 2");

        QCOMPARE(job.confirm().processed, 1);
        // The two columns are read as one text: 'N' for inactive followed by 'EX'.
        QCOMPARE(text("SELECT ACTIVO || SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'F' AND DETAIL = 1"), QStringLiteral("NEX"));
        QCOMPARE(text("SELECT OBSERV1 FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'F' AND DETAIL = 1"), QStringLiteral("Bolsa desportiva"));
        QCOMPARE(text("SELECT OBSERV2 FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'F' AND DETAIL = 1"), ChildrenJob::note1());
        QCOMPARE(text("SELECT OBSERV3 FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'F' AND DETAIL = 1"), ChildrenJob::note2());
        QCOMPARE(text("SELECT ACTIVO || SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO = 'F' AND DETAIL = 2"), QStringLiteral("SSC"));
        // Only the child leaves; the parents' rows and the main record stay active.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 21 AND TIPO IN ('S', 'C') AND ACTIVO = 'S' AND SITUACAO = 'SC'"), 2);
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 21"), QStringLiteral("S"));
        QCOMPARE(count("SELECT IDADE FROM CLB_IDADELIMITE WHERE SOCIONRO = 21 AND DETAIL = 1"), 26);

        // A second confirmation with every row ticked does only the row not done yet.
        run("UPDATE WORK_IDADELIMITE SET PROCESSA = 'S'");
        // The first child is ticked again but no longer active in SC, so only the second is done.
        QCOMPARE(job.confirm().processed, 1);
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_IDADELIMITE"), 2);

        // An active child without a birth date blocks the job.
        addRow(21, "F", 5, "SC", QDate());
        QVERIFY(job.hasAnomalies());
    }

    void childrenFailingHalfWayWritesNothing()
    {
        addMember(22);
        addRow(22, "S", 1);
        addRow(22, "F", 1, "SC", QDate(2000, 1, 1));
        addRow(22, "F", 2, "SC", QDate(2001, 1, 1));
        ChildrenJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        job.rebuildWork();
        // The log entry of the second child is already there, so inserting it again fails and the
        // first child's deactivation must be undone with it.
        run("INSERT INTO CLB_IDADELIMITE (SOCIONRO, DETAIL, DATAPROC) VALUES (22, 2, :D)", {{":D", wd}});
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(db::DbError, job.confirm());
        QCOMPARE(snapshot(), before);
    }

    // ---- occasional members ----

    void occasionalMembersAtTheirLimitDate()
    {
        addMember(30, "EV");
        addRow(30, "S", 1);
        addRow(30, "C", 1);
        // The limit date itself already counts as reached; member 31, one day later, is not a
        // candidate.
        run("UPDATE CLB_SOCIOS SET CAT_DTLIMITE = :D WHERE CODIGO = 30", {{":D", wd}});
        addMember(31, "EV");
        addRow(31, "S", 1);
        run("UPDATE CLB_SOCIOS SET CAT_DTLIMITE = :D WHERE CODIGO = 31", {{":D", wd.addDays(1)}});

        OccasionalJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        QVERIFY(!job.hasAnomalies());
        QCOMPARE(job.countCandidates(), 1);
        job.rebuildWork();
        QCOMPARE(job.confirm().processed, 1);
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 30"), QStringLiteral("N"));
        QCOMPARE(text("SELECT OBSERVACOES FROM CLB_SOCIOS WHERE CODIGO = 30"), OccasionalJob::note() + '.');
        // Both family rows get EE, situation 5 in the parameters, and not the EX used for arrears.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 30 AND ACTIVO = 'N' AND SITUACAO = 'EE'"), 2);
        // TIPOACT 'C' marks entries of this job, while the reactivation job writes 'S' to the same
        // log table.
        QCOMPARE(text("SELECT TIPOACT || CATEGORIA FROM CLB_DTLIMITE WHERE SOCIONRO = 30"), QStringLiteral("CEV"));
        QCOMPARE(text("SELECT ACTIVO FROM CLB_SOCIOS WHERE CODIGO = 31"), QStringLiteral("S"));
        const QString after = snapshot();
        // The work rows are still ticked from the first run, but member 30 is inactive now and is
        // passed over.
        QCOMPARE(job.confirm().processed, 0);
        QCOMPARE(snapshot(), after);

        // An inactive occasional member without a limit date blocks the job; the reactivation
        // job then replaces the user's work rows.
        addMember(32, "EV");
        run("UPDATE CLB_SOCIOS SET ACTIVO = 'N' WHERE CODIGO = 32");
        QVERIFY(job.hasAnomalies());
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, PERC_SUSPENSAO) VALUES (1, 100, 20)");
        ReactivationJob react(club(), jobCtx());
        // Both jobs use WORK_DTLIMITE. Nobody is suspended here, so once the old rows are cleared
        // none are left for this user.
        react.rebuildWork();
        QCOMPARE(count("SELECT COUNT(*) FROM WORK_DTLIMITE WHERE UTIL = 'ANA'"), 0);
    }

    void occasionalFailingHalfWayWritesNothing()
    {
        for (int code : {33, 34}) {
            addMember(code, "EV");
            addRow(code, "S", 1);
            run("UPDATE CLB_SOCIOS SET CAT_DTLIMITE = :D WHERE CODIGO = :C", {{":D", wd.addDays(-5)}, {":C", code}});
        }
        OccasionalJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        job.rebuildWork();
        // The planted key uses 'C', the action this job logs; with 'S' the insert for member 34
        // would not clash.
        run("INSERT INTO CLB_DTLIMITE (SOCIONRO, TIPOACT, DATAPROC) VALUES (34, 'C', :D)", {{":D", wd}});
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(db::DbError, job.confirm());
        QCOMPARE(snapshot(), before);
    }

    // ---- reactivation of suspended members ----

    void reactivation_data()
    {
        QTest::addColumn<int>("perc");
        QTest::newRow("dues reduced by 20 %") << 20;
        QTest::newRow("no reduction") << 0;
    }
    void reactivation()
    {
        QFETCH(int, perc);
        // 200 a year in two instalments makes 100.00 each. With a reduction of 20 % a suspended
        // member pays 80.00, with 0 the full 100.00.
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, PERC_SUSPENSAO) VALUES (1, 200, :P)", {{":P", perc}});
        // The dates are day and month without a year: the first instalment falls due on 31 March,
        // the second on 30 September. The dues charged to member 40 use these same dates.
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '0101', '3103')");
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (2, '0107', '3009')");
        const double reduced = perc ? 80.00 : 100.00;

        // 40: suspended all year to mid-2027, owes two reduced dues and one from before.
        addMember(40);
        addRow(40, "S", 1);
        addRow(40, "F", 1, "SC", QDate(2010, 1, 1));
        suspend(40, QDate(2026, 1, 1), QDate(2027, 6, 30));
        // Issued and due in 2025, before the suspension began, so it counts as overdue but must
        // not be cancelled or issued again.
        const int before40 = charge(40, 100.00, QDate(2025, 9, 30));
        const int q1 = charge(40, reduced, QDate(2026, 3, 31));
        const int q2 = charge(40, reduced, QDate(2026, 9, 30));
        // 41: term reached, owes nothing; a child born after the admission.
        addMember(41, "EF", QDate(2005, 5, 5));
        addRow(41, "S", 1, "SC", QDate(1975, 1, 1));
        addRow(41, "F", 1, "SC", QDate(2008, 8, 8));
        // The limit, 1 December 2026, lies before the working date, so this member comes back
        // because his term is over and not because of a debt.
        suspend(41, QDate(2026, 1, 1), QDate(2026, 12, 1));
        // 42: term ahead, owes nothing; 43: in credit.
        addMember(42);
        addRow(42, "S", 1);
        suspend(42, QDate(2026, 1, 1), QDate(2027, 12, 31));
        addMember(43);
        addRow(43, "S", 1);
        // His term ended too, yet he is not a candidate because of the credit set up next.
        suspend(43, QDate(2026, 1, 1), QDate(2026, 6, 30));
        const int c43 = charge(43, 30.00, QDate(2026, 3, 1), acc::Kind::Joia);
        // charge() creates debits, so the document is turned into a credit of 30.00 directly in
        // the table.
        run("UPDATE CLB_CLICOBMAS SET DEBCRE = 'C', SVALAPAGAR = -30 WHERE SOCIONRO = 43 AND DOCNRO = :N", {{":N", c43}});

        ReactivationJob job(club(), jobCtx());
        QVERIFY(job.checkParameters().isEmpty());
        // A reduction of 0 % brings a caution for the user but does not block the job as an
        // anomaly would.
        QCOMPARE(job.cautions().isEmpty(), perc != 0);
        QVERIFY(!job.hasAnomalies());
        // Member 40 for his overdue dues and member 41 for his reached term.
        QCOMPARE(job.countCandidates(), 2);
        job.rebuildWork();
        // Each overdue document counted once, however many suspended rows the family has.
        QCOMPARE(number("SELECT VALOR_ATRASO FROM WORK_DTLIMITE WHERE SOCIONRO = 40"), 100.00 + 2 * reduced);
        QCOMPARE(number("SELECT VALOR_ATRASO FROM WORK_DTLIMITE WHERE SOCIONRO = 41"), 0.0);

        const YearEndJob::Outcome out = job.confirm();
        QCOMPARE(out.processed, 2);
        // A reactivation for debt starts on the working date and clears the limit date in both
        // family rows.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO = 40 AND SITUACAO = 'SC' AND ACTIVO = 'S' AND SIT_DTLIMITE IS NULL "
                       "AND DATASIT = :D", {{":D", wd}}),
                 2);
        // The family row splits the note over two remark lines; the log below holds the same text
        // in one, joined by a space.
        QCOMPARE(text("SELECT OBSERV1 FROM CLB_SOCIOSDET WHERE CODIGO = 40 AND TIPO = 'S'"), QStringLiteral("Suspensão anulada por incumprimento na liquidação"));
        QCOMPARE(text("SELECT OBSERV2 FROM CLB_SOCIOSDET WHERE CODIGO = 40 AND TIPO = 'S'"), QStringLiteral("da quota no ano de 2026"));
        QCOMPARE(text("SELECT OBSERV1 FROM CLB_DTLIMITE WHERE SOCIONRO = 40 AND TIPOACT = 'S'"),
                 QStringLiteral("Suspensão anulada por incumprimento na liquidação da quota no ano de 2026"));
        // Two codes in one number: from 2 (SP) to 1 (SC) gives 2 * 10 + 1 = 21.
        QCOMPARE(count("SELECT OLD_SITUAC * 10 + NEW_SITUAC FROM CLB_DTLIMITE WHERE SOCIONRO = 40"), 21);
        QCOMPARE(totpag(40, before40), QStringLiteral("N"));   // due before the suspension: not reduced
        if (perc) {
            // The reduced dues cancelled by one note each and issued again at the full 100.00.
            QCOMPARE(out.creditNotes, (QList<int>{202600001, 202600002}));
            for (int q : {q1, q2})
                QCOMPARE(totpag(40, q), QStringLiteral("S"));
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 40 AND TIPDOC = 'N/Crédito' AND VALDOC = 80"), 2);
            // The dues issued again are recognised by their issue date, the working date; the
            // original ones were issued earlier.
            QSqlQuery q = db::exec(club(), "SELECT DOCNRO, VALDOC, TOTPAG FROM CLB_CLICOBMAS WHERE SOCIONRO = 40 AND TIPDOC = 'Quota' "
                                           "AND DATEMI = :D ORDER BY DOCNRO", {{":D", wd}});
            QList<int> numbers;
            while (q.next()) {
                numbers << q.value(0).toInt();
                QCOMPARE(q.value(1).toDouble(), 100.00);
                QCOMPARE(q.value(2).toString(), QStringLiteral("N"));
            }
            QCOMPARE(numbers.size(), 2);
            // The new dues take consecutive numbers, with no gap between them.
            QCOMPARE(numbers[1], numbers[0] + 1);
            // Two new dues of 100.00, both in the first bucket because they are not overdue yet,
            // although they replace dues that were.
            QCOMPARE(number("SELECT DEB0 FROM CLB_CLIVALCOB WHERE CODIGO = 40"), 200.00);
        } else {
            // Nothing was reduced: nothing is cancelled or issued again.
            QVERIFY(out.creditNotes.isEmpty());
            QCOMPARE(totpag(40, q1), QStringLiteral("N"));
            // The three documents charged at the start, with no note or new due added.
            QCOMPARE(count("SELECT COUNT(*) FROM CLB_CLICOBMAS WHERE SOCIONRO = 40"), 3);
        }
        // 41 back from the admission date, the child from its birth date; no note in the log.
        QCOMPARE(db::scalar(club(), "SELECT DATASIT FROM CLB_SOCIOSDET WHERE CODIGO = 41 AND TIPO = 'S'").toDate(), QDate(2005, 5, 5));
        // The start is the later of admission and birth: the parent gets 2005, but the child was
        // born in 2008 and cannot begin before that.
        QCOMPARE(db::scalar(club(), "SELECT DATASIT FROM CLB_SOCIOSDET WHERE CODIGO = 41 AND TIPO = 'F'").toDate(), QDate(2008, 8, 8));
        QCOMPARE(text("SELECT COALESCE(OBSERV1, '') FROM CLB_DTLIMITE WHERE SOCIONRO = 41"), QString());
        // One row each for the member whose term is still running and the one in credit.
        QCOMPARE(count("SELECT COUNT(*) FROM CLB_SOCIOSDET WHERE CODIGO IN (42, 43) AND SITUACAO = 'SP'"), 2);

        const QString after = snapshot();
        // Even with both rows ticked again nothing happens, since the families are no longer
        // suspended.
        run("UPDATE WORK_DTLIMITE SET PROCESSA = 'S'");
        QCOMPARE(job.confirm().processed, 0);
        QCOMPARE(snapshot(), after);
    }

    void reactivationAnomaliesAndFailure()
    {
        run("INSERT INTO CLB_QUOTAS (CODIGO, QUOTA_VALOR, PERC_SUSPENSAO) VALUES (1, 100, 20)");
        run("INSERT INTO CLB_QUOTASPRESTACOES (PREST_NRO, PREST_EMIS_DIAMES, PREST_VENC_DIAMES) VALUES (1, '0101', '3103')");
        for (int code : {44, 45}) {
            addMember(code);
            addRow(code, "S", 1);
            addRow(code, "C", 1);
            suspend(code, QDate(2026, 1, 1), QDate(2027, 1, 1));
            // The full instalment of 100 less 20 %, as a suspended member is charged.
            charge(code, 80.00, QDate(2026, 3, 31));
        }
        ReactivationJob job(club(), jobCtx());
        QVERIFY(!job.hasAnomalies());
        // A spouse's different limit date blocks the job.
        run("UPDATE CLB_SOCIOSDET SET SIT_DTLIMITE = :D WHERE CODIGO = 45 AND TIPO = 'C'", {{":D", QDate(2027, 2, 1)}});
        QVERIFY(job.hasAnomalies());
        // With the date put back the block is lifted at once, so the anomaly is looked up on each
        // call and not remembered by the job.
        run("UPDATE CLB_SOCIOSDET SET SIT_DTLIMITE = :D WHERE CODIGO = 45 AND TIPO = 'C'", {{":D", QDate(2027, 1, 1)}});
        QVERIFY(!job.hasAnomalies());

        job.rebuildWork();
        // Entry 'S' for member 45 already exists, so logging him fails and any work done on member
        // 44 must be undone as well.
        run("INSERT INTO CLB_DTLIMITE (SOCIONRO, TIPOACT, DATAPROC) VALUES (45, 'S', :D)", {{":D", wd}});
        const QString before = snapshot();
        QVERIFY_THROWS_EXCEPTION(db::DbError, job.confirm());
        QCOMPARE(snapshot(), before);
    }

    void notesAreAppended()
    {
        // Without an earlier note there must be no leading line break.
        QCOMPARE(appendNote(QString(), "B"), QStringLiteral("B"));
        QCOMPARE(appendNote("A", "B"), QStringLiteral("A\nB"));
        QCOMPARE(appendNoteLines({"", "", ""}, {"x", "y"}), (QStringList{"x", "y", ""}));
        // With a single free line the parts of the note are joined by a space in it; with several,
        // each part takes its own.
        QCOMPARE(appendNoteLines({"a", "b", ""}, {"x", "y"}), (QStringList{"a", "b", "x y"}));
        // When all lines are taken the old remarks win and the new note is not written.
        QCOMPARE(appendNoteLines({"a", "b", "c"}, {"x", "y"}), (QStringList{"a", "b", "c"}));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated .moc has to be included after it;
// Qt finds the private slots to run through that meta-object code.
RZ_TEST_MAIN(tst_member_jobs, TstMemberJobs)
#include "tst_member_jobs.moc"
