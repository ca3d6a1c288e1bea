/*
 * Answers the treasury's queries over the movements in TESMOVIM and the balances in BANCOS and
 * BANCOSSALDOS, and makes the few writes those queries need. Movements with CATIVADO 'N' feed
 * reconciliation and the account statement; those with 'S' are held ones, feeding the held summary
 * and the monthly forecast. Bank position and forecast first rewrite the user's own rows in a work
 * table keyed by UTIL, and a dataset then reads those rows, so the computation has to run before
 * its dataset is opened. Reconciling moves the bank's SALDO_RECON together with the mark on the
 * movement, and the bank position later sums that balance.
 */
#include "consultations.h"

#include "params.h"
#include "platform/core/money.h"
#include "platform/core/sql_values.h"
#include "platform/core/search.h"
#include "posting.h"

#include <QMap>
#include <QSqlQuery>

namespace rz::treasury {

using db::Params;

// ---- Reconciliation ------------------------------------------------------------------------

QString Reconciliation::listSql(ReconFilter filter, int order)
{
    // Held movements are left out: only those with CATIVADO 'N' can be listed for reconciliation.
    // The caller binds bank, class and the two dates, and both dates are inclusive.
    QString sql = QStringLiteral("SELECT * FROM TESMOVIM WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND DATDOC >= :WDATA1 "
                                 "AND DATDOC <= :WDATA2 AND CATIVADO = 'N'");
    // A movement never reconciled may hold NULL while one undone holds '', so COALESCE brings both
    // under the same test. Any other filter value adds no condition and lists both states.
    if (filter == ReconFilter::Unreconciled)
        sql += QStringLiteral(" AND COALESCE(RECONCILIADO, '') = ''");
    else if (filter == ReconFilter::Reconciled)
        sql += QStringLiteral(" AND RECONCILIADO = 'X'");
    // DOCNRO closes every ordering, so movements that tie on the other columns still come in a
    // fixed order.
    static const char *orders[] = {"BANCO, DATDOC, DOCNRO", "BANCO, ENTNOME, DATDOC, DOCNRO", "BANCO, TIPOMOV, DATDOC, DOCNRO",
                                   "BANCO, VALDEB, DATDOC, DOCNRO", "BANCO, VALCRE, DATDOC, DOCNRO"};
    // An order outside 0..4 falls back to the first one: both -1 and 5 sort by BANCO, DATDOC,
    // DOCNRO.
    return sql + QStringLiteral(" ORDER BY ") + QLatin1String(orders[(order >= 0 && order < 5) ? order : 0]);
}

namespace {
// Shared body of reconcile and undo. Returns an empty string on success, also when the movement is
// already in the state asked for, and otherwise the message to show. The signed amount is added to
// the bank's SALDO_RECON on marking and taken off on undoing: with 100 in the bank and a movement
// of -30, marking leaves 70 and undoing brings back 100.
QString toggle(const QSqlDatabase &db, int docnro, bool mark, const QDate &valueDate)
{
    // Opened before the state is read, so that reading the mark, moving the balance and writing
    // the mark belong to one scope. Only the path that did both writes reaches commit().
    TreasuryScope scope(db);
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT BANCO, COALESCE(RECONCILIADO, ''), %1 FROM TESMOVIM WHERE DOCNRO = :WDOCNRO").arg(kSignedAmountSql),
                           {{QStringLiteral(":WDOCNRO"), docnro}});
    if (!q.next())
        return Reconciliation::tr("O Documento não foi encontrado ... : ") + QString::number(docnro);
    const int banco = q.value(0).toInt();
    const bool marked = q.value(1).toString().trimmed() == QLatin1String("X");
    const Money4 v = db::money4(q.value(2));
    // Reads the result to its end, so that the query is no longer active when the updates run on
    // the same connection.
    while (q.next()) {
    }
    // This test keeps SALDO_RECON equal to the marks: without it, a second marking would add the
    // amount twice. A movement already marked also keeps its first value date, even if another is
    // given now.
    if (marked == mark)
        return QString();   // already done (at another workstation): nothing moves twice
    // The sum is done in the database on the stored balance rather than on a value read earlier,
    // and rounded to the amount scale so that repeated additions leave no stray decimals. A null
    // balance counts as zero.
    QSqlQuery b = db::exec(db, QStringLiteral("UPDATE BANCOS SET SALDO_RECON = %1 WHERE CODIGO = :WBANCO")
                                   .arg(db::dialect::roundedTo(db, QStringLiteral("COALESCE(SALDO_RECON, 0) + :WVALOR"), kAmountScale)),
                           {{QStringLiteral(":WVALOR"), db::param(mark ? v : -v)}, {QStringLiteral(":WBANCO"), banco}});
    // No row touched means the movement names a bank that does not exist; leaving here keeps the
    // movement unmarked.
    if (b.numRowsAffected() < 1)
        return Reconciliation::tr("Banco Inexistente : ") + QString::number(banco);
    // Undoing also clears the value date, so a later reconciliation has to supply it again.
    if (mark)
        db::exec(db, QStringLiteral("UPDATE TESMOVIM SET RECONCILIADO = 'X', DATAVALOR = :WDATA WHERE DOCNRO = :WDOCNRO"),
                 {{QStringLiteral(":WDATA"), valueDate}, {QStringLiteral(":WDOCNRO"), docnro}});
    else
        db::exec(db, QStringLiteral("UPDATE TESMOVIM SET RECONCILIADO = '', DATAVALOR = NULL WHERE DOCNRO = :WDOCNRO"),
                 {{QStringLiteral(":WDOCNRO"), docnro}});
    scope.commit();
    return QString();
}
} // namespace

QString Reconciliation::reconcile(const QSqlDatabase &db, int docnro, const QDate &valueDate)
{
    return toggle(db, docnro, true, valueDate);
}

// The null date is only a filler: the undo branch of toggle writes NULL and does not read it.
QString Reconciliation::undo(const QSqlDatabase &db, int docnro)
{
    return toggle(db, docnro, false, QDate());
}

// ---- Bank position -------------------------------------------------------------------------

BankPositionTotals BankPosition::compute(const QSqlDatabase &db, const QString &util)
{
    // Refreshes the stored balances of the banks below 900, rewrites the class totals of user
    // `util` and returns the same totals. The steps depend on each other: account balances first,
    // then the bank balances summed from them, then the totals read back. The balances are shared
    // by all users, while the TESWORKSALDOS rows belong to `util` alone.
    TreasuryScope scope(db);
    db::exec(db,
             QStringLiteral("UPDATE BANCOSSALDOS SET SALDO_ACTUAL = %1 WHERE CODIGO < 900").arg(Posting::bookBalanceSql(db)));
    // Must follow the update of BANCOSSALDOS, whose fresh SALDO_ACTUAL it sums. A bank with no
    // accounts gets 0 instead of NULL.
    db::exec(db, QStringLiteral("UPDATE BANCOS SET SALDO_DISPONIVEL = %1 WHERE CODIGO < 900")
                     .arg(db::dialect::roundedTo(db, QStringLiteral("COALESCE((SELECT SUM(S.SALDO_ACTUAL) FROM BANCOSSALDOS S "
                                                                    "WHERE S.CODIGO = BANCOS.CODIGO), 0)"),
                                                 kAmountScale)));
    // Removes the user's rows of an earlier run; otherwise the inserts below would add a second
    // set of classes.
    db::exec(db, QStringLiteral("DELETE FROM TESWORKSALDOS WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util}});
    // Class totals over the banks below 900, described by the first account of the class met.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT S.CLASSIF, S.SALDO_DESCRI, S.SALDO_ACTUAL, S.SALDO_PLAFOND FROM BANCOSSALDOS S "
                                              "JOIN BANCOS B ON B.CODIGO = S.CODIGO WHERE S.CODIGO < 900 ORDER BY S.CODIGO, S.CLASSIF"));
    // Keyed by trimmed class code. QMap iterates in key order, so both the inserted rows and
    // t.classes come out in class order, whatever bank each class was met in.
    QMap<QString, ClassTotal> classes;
    QMap<QString, std::pair<Money4, Money4>> sums;
    Money4 saldo, plaf;
    while (q.next()) {
        const QString k = q.value(0).toString().trimmed();
        // Rows come by bank code, so the description is that of the lowest bank having the class;
        // later banks add only their amounts.
        if (!classes.contains(k))
            classes.insert(k, ClassTotal{k, q.value(1).toString().trimmed(), {}, {}});
        const Money4 a = db::money4(q.value(2)), p = db::money4(q.value(3));
        // Each account counts once in its class and once in the grand total. With class 0 holding
        // 100 at bank 1 and 50 at bank 2, and class 1 holding 30 at bank 1, the classes give 150
        // and 30 and the total 180.
        sums[k].first += a;
        sums[k].second += p;
        saldo += a;
        plaf += p;
    }
    BankPositionTotals t;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        ClassTotal c = it.value();
        c.saldo = sums[c.classif].first;
        c.plafond = sums[c.classif].second;
        db::exec(db,
                 QStringLiteral("INSERT INTO TESWORKSALDOS (UTIL, CLASSIF, SALDO_DESCRI, SALDO_ACTUAL, SALDO_PLAFOND) "
                                "VALUES (:WUTIL, :WCLASSIF, :WDESCRI, :WSALDO, :WPLAFOND)"),
                 {{QStringLiteral(":WUTIL"), util}, {QStringLiteral(":WCLASSIF"), c.classif}, {QStringLiteral(":WDESCRI"), c.descricao},
                  {QStringLiteral(":WSALDO"), db::param(c.saldo)}, {QStringLiteral(":WPLAFOND"), db::param(c.plafond)}});
        t.classes << c;
    }
    t.saldo = saldo;
    t.plafond = plaf;
    // The reconciled balance is kept per bank, not per account, so it comes from BANCOS and has no
    // split by class.
    t.recon = db::money4(db::scalar(db, QStringLiteral("SELECT COALESCE(SUM(SALDO_RECON), 0) FROM BANCOS WHERE CODIGO < 900")));
    scope.commit();
    return t;
}

// ---- Account statement ---------------------------------------------------------------------

void Statement::rebuild(const QSqlDatabase &db, int banco, const QString &classif)
{
    Posting(db).rebuildAccount(banco, classif);
}

QString Statement::listSql()
{
    // :WTIPO expects the result of typePattern, not the raw text typed. Both sides are put in
    // upper case, so the search ignores case.
    return QStringLiteral("SELECT * FROM TESMOVIM WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND DATDOC >= :WDATA1 AND DATDOC <= :WDATA2 AND ")
           + db::dialect::like(QStringLiteral("UPPER(TIPOMOVSIGLA)"), QStringLiteral("UPPER(:WTIPO)"))
           + QStringLiteral(" AND CATIVADO = 'N' ORDER BY BANCO, DATDOC, DOCNRO");
}

QString Statement::typePattern(const QString &typed)
{
    const QString t = typed.trimmed();
    // Nothing typed, or only blanks, becomes "%", which lets the type condition stay in the SQL
    // with no filter chosen.
    return t.isEmpty() ? QStringLiteral("%") : db::dialect::likePattern(t);
}

QString Statement::heldSql()
{
    // There is no lower date bound, so held movements already past due are listed along with those
    // due up to the limit.
    return QStringLiteral("SELECT * FROM TESMOVIM WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND VENCAUX <= :WLIMITE "
                          "AND CATIVADO = 'S' ORDER BY BANCO, VENCAUX, DOCNRO");
}

// Counts and sums the same movements heldSql lists, after refreshing their NRDIAS, and adds them
// to the account balance. With a balance of 1000.00 and held movements of -250.00, `final` is
// 750.00.
HeldSummary Statement::held(const QSqlDatabase &db, int banco, const QString &classif, const QDate &limit, const QDate &workingDate)
{
    HeldSummary s;
    db::Transaction tx(db);
    const Params p{{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASS"), classif}, {QStringLiteral(":WLIMITE"), limit}};
    // The update needs the working date as well, while the sum below has no :WDATA; hence two
    // parameter lists.
    Params u = p;
    u.push_back({QStringLiteral(":WDATA"), workingDate});
    // ABS drops the direction: a movement due in 5 days and one 5 days overdue both get NRDIAS 5.
    db::exec(db,
             QStringLiteral("UPDATE TESMOVIM SET NRDIAS = ABS(%1) WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND VENCAUX <= :WLIMITE "
                            "AND CATIVADO = 'S'")
                 .arg(db::dialect::daysBetween(db, QStringLiteral(":WDATA"), QStringLiteral("VENCAUX"))),
             u);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT COUNT(*), COALESCE(SUM(%1), 0) FROM TESMOVIM WHERE BANCO = :WBANCO AND CLASS = :WCLASS "
                                          "AND VENCAUX <= :WLIMITE AND CATIVADO = 'S'")
                               .arg(kSignedAmountSql),
                           p);
    if (q.next()) {
        s.count = q.value(0).toInt();
        s.cativo = db::money4(q.value(1)).rounded(Rounding::cents());
    }
    while (q.next()) {
    }
    const auto acc = readAccount(db, banco, classif);
    // An account that does not exist counts as a zero balance, leaving `final` equal to the held
    // sum.
    s.final = ((acc ? acc->saldoActual : Money4()) + s.cativo).rounded(Rounding::cents());
    tx.commit();
    return s;
}

QDate Statement::heldLimit(const QSqlDatabase &db, const QDate &workingDate)
{
    const TreasuryParams p = TreasuryParameters::read(db);
    // With `ndias` 30, a working date of 10 March gives 9 April; zero or a negative number limits
    // the list to what is due by the working date itself.
    return p.ndias > 0 ? workingDate.addDays(p.ndias) : workingDate;
}

// ---- Held movements and forecast -----------------------------------------------------------

QString HeldMovements::partyKindCode(const QString &kind)
{
    // Turns the filter's choice into the TIPOENT code. The empty result for any other value
    // matters: listSql and listParams both take it as no filter by party.
    if (kind == QLatin1String("1"))
        return QStringLiteral("B");
    if (kind == QLatin1String("2"))
        return QStringLiteral("C");
    if (kind == QLatin1String("3"))
        return QStringLiteral("F");
    if (kind == QLatin1String("4"))
        return QStringLiteral("E");
    return QString();
}

// The conditions that add text here must stay the same as those in listParams, or a placeholder
// would lack its value or a value its placeholder. forecast also cuts this text at " WHERE " and "
// ORDER BY ", so each must appear just once, in capitals and with single spaces.
QString HeldMovements::listSql(const HeldFilter &f)
{
    QString sql = QStringLiteral("SELECT * FROM TESMOVIM WHERE CATIVADO = 'S' AND BANCO >= :WB1 AND BANCO <= :WB2 AND VENCAUX >= :WV1 "
                                 "AND VENCAUX <= :WV2 AND TIPOMOV >= :WT1 AND TIPOMOV <= :WT2");
    if (!f.direction.isEmpty())
        sql += QStringLiteral(" AND DEBCRE = :WDC");
    if (!partyKindCode(f.kind).isEmpty())
        sql += QStringLiteral(" AND TIPOENT = :WTE AND ENTIDADE >= :WE1 AND ENTIDADE <= :WE2");
    return sql + QStringLiteral(" ORDER BY BANCO, VENCAUX, DOCNRO");
}

Params HeldMovements::listParams(const HeldFilter &f)
{
    Params p{{QStringLiteral(":WB1"), f.bancoDe}, {QStringLiteral(":WB2"), f.bancoAte}, {QStringLiteral(":WV1"), f.vencDe},
             {QStringLiteral(":WV2"), f.vencAte}, {QStringLiteral(":WT1"), f.tipoDe}, {QStringLiteral(":WT2"), f.tipoAte}};
    if (!f.direction.isEmpty())
        p.push_back({QStringLiteral(":WDC"), f.direction});
    const QString k = partyKindCode(f.kind);
    // The party range is bound only along with a kind; entDe and entAte have no effect without
    // one.
    if (!k.isEmpty()) {
        p.push_back({QStringLiteral(":WTE"), k});
        p.push_back({QStringLiteral(":WE1"), f.entDe});
        p.push_back({QStringLiteral(":WE2"), f.entAte});
    }
    return p;
}

QString HeldMovements::monthLabel(int year, int month)
{
    static const char *names[] = {"Jan/", "Fev/", "Mar/", "Abr/", "Mai/", "Jun/", "Jul/", "Ago/", "Set/", "Out/", "Nov/", "Dez/"};
    // March 2025 gives "Mar/25". `month` starts at 1, as QDate::month() gives it; the year is not
    // padded, so 2005 gives "/5".
    return QLatin1String(names[(month - 1) % 12]) + QString::number(year - 2000);
}

// Spreads the held movements of the filter over months and four parts of each month, payments
// apart from receipts, and stores one TESWORKGRAF row per month for `util`. Months without
// movements get no row. The returned totals cover the same movements as the rows.
HeldTotals HeldMovements::forecast(const QSqlDatabase &db, const HeldFilter &f, const QString &util, const QDate &workingDate)
{
    struct Month {
        Money4 pag[4], rec[4], pagTot, recTot;
    };
    HeldTotals t;
    db::Transaction tx(db);
    db::exec(db, QStringLiteral("DELETE FROM TESWORKGRAF WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util}});
    // Takes the bare conditions out of listSql: first all before the ordering, then all after the
    // first WHERE. Update and read thus select exactly what the list shows, with the same
    // parameters.
    const QString where = listSql(f).section(QStringLiteral(" ORDER BY "), 0, 0).section(QStringLiteral(" WHERE "), 1);
    Params u = listParams(f);
    u.push_back({QStringLiteral(":WDATA"), workingDate});
    db::exec(db,
             QStringLiteral("UPDATE TESMOVIM SET NRDIAS = ABS(%1) WHERE %2")
                 .arg(db::dialect::daysBetween(db, QStringLiteral(":WDATA"), QStringLiteral("VENCAUX")), where),
             u);
    QMap<std::pair<int, int>, Month> months;
    Money4 pag, rec;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT DEBCRE, VENCAUX, VALDEB, VALCRE FROM TESMOVIM WHERE %1").arg(where), listParams(f));
    while (q.next()) {
        const QDate due = q.value(1).toDate();
        // A movement without a valid due date belongs to no month, so it is left out of the count
        // and the totals too.
        if (!due.isValid())
            continue;
        // Creates the month when first met. The pair (year, month) keeps the same month of two
        // years apart and sorts the map by date.
        Month &m = months[{due.year(), due.month()}];
        // Days 1-7, 8-14 and 15-21 fill the first three parts and the fourth takes the rest: day
        // 14 goes to index 1, and day 22 as well as day 31 to index 3.
        const int week = due.day() <= 7 ? 0 : due.day() <= 14 ? 1 : due.day() <= 21 ? 2 : 3;
        ++t.count;
        // "P" is a payment, taken from VALDEB; every other DEBCRE value counts as a receipt, taken
        // from VALCRE.
        if (q.value(0).toString().trimmed() == QLatin1String("P")) {
            const Money4 v = db::money4(q.value(2));
            m.pag[week] += v;
            m.pagTot += v;
            pag += v;
        } else {
            const Money4 v = db::money4(q.value(3));
            m.rec[week] += v;
            m.recTot += v;
            rec += v;
        }
    }
    for (auto it = months.begin(); it != months.end(); ++it) {
        const Month &m = it.value();
        db::exec(db,
                 QStringLiteral("INSERT INTO TESWORKGRAF (UTIL, ANO, MES, LEGENDA, VALPAGSEM1, VALPAGSEM2, VALPAGSEM3, VALPAGSEM4, "
                                "VALPAGTOT, VALRECSEM1, VALRECSEM2, VALRECSEM3, VALRECSEM4, VALRECTOT) VALUES (:WUTIL, :WANO, :WMES, "
                                ":WLEG, :P1, :P2, :P3, :P4, :PT, :R1, :R2, :R3, :R4, :RT)"),
                 {{QStringLiteral(":WUTIL"), util}, {QStringLiteral(":WANO"), QString::number(it.key().first)},
                  {QStringLiteral(":WMES"), it.key().second}, {QStringLiteral(":WLEG"), monthLabel(it.key().first, it.key().second)},
                  {QStringLiteral(":P1"), db::param(m.pag[0])}, {QStringLiteral(":P2"), db::param(m.pag[1])},
                  {QStringLiteral(":P3"), db::param(m.pag[2])}, {QStringLiteral(":P4"), db::param(m.pag[3])},
                  {QStringLiteral(":PT"), db::param(m.pagTot)}, {QStringLiteral(":R1"), db::param(m.rec[0])},
                  {QStringLiteral(":R2"), db::param(m.rec[1])}, {QStringLiteral(":R3"), db::param(m.rec[2])},
                  {QStringLiteral(":R4"), db::param(m.rec[3])}, {QStringLiteral(":RT"), db::param(m.recTot)}});
    }
    t.pagamentos = pag;
    t.recebimentos = rec;
    tx.commit();
    return t;
}

// ---- Reads the screens show ------------------------------------------------------------

namespace {
Dataset *readOnly(QObject *parent, const QString &sql)
{
    // Sets only the SELECT. Parameters named in it, such as :WUTIL in the two work-table datasets,
    // are left for the caller to set before opening.
    auto *ds = new Dataset(db::Club, parent);
    ds->setSql(sql);
    return ds;
}

QVector<QVariantMap> maps(const QSqlDatabase &db, const QString &sql, const db::Params &params = {})
{
    QSqlQuery q = db::exec(db, sql, params);
    return db::rowMaps(q);
}

// Bank, deposit date and number together identify a slip. Both statements use the same three
// parameter names, which is what lets ofSlip serve either.
const QString SlipSql = QStringLiteral("SELECT * FROM TESDEPOSITOSMAS WHERE BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO "
                                       "ORDER BY BANCO, DATDEP, DEPNRO");
const QString SlipLinesSql = QStringLiteral("SELECT * FROM TESDEPOSITOSDET WHERE BANCO = :WBANCO AND DATDEP = :WDATDEP AND DEPNRO = :WDEPNRO "
                                            "ORDER BY RECIBO, LINHA");

Dataset *ofSlip(QObject *parent, const QString &sql, int banco, const QDate &datdep, int depnro)
{
    Dataset *ds = readOnly(parent, sql);
    // Dataset parameters are named without the colon, unlike those in db::Params.
    ds->setParam(QStringLiteral("WBANCO"), banco);
    ds->setParam(QStringLiteral("WDATDEP"), datdep);
    ds->setParam(QStringLiteral("WDEPNRO"), depnro);
    return ds;
}
} // namespace

Dataset *BankPosition::classTotalsDataset(QObject *parent)
{
    return readOnly(parent, QStringLiteral("SELECT * FROM TESWORKSALDOS WHERE UTIL = :WUTIL ORDER BY CLASSIF"));
}

QVector<QVariantMap> BankPosition::printRows(const QSqlDatabase &db)
{
    // Reads the stored balances without recomputing them, so compute has to run first for current
    // figures. BPLAFOND keeps the bank's plafond apart from the account's column of the same name.
    // Accounts with no description are not printed, though compute counts them in its totals.
    return maps(db, QStringLiteral("SELECT B.CODIGO, B.SIGLA, B.SALDO_DISPONIVEL, B.SALDO_PLAFOND AS BPLAFOND, B.SALDO_RECON, "
                                   "S.CLASSIF, S.SALDO_DESCRI, S.SALDO_ACTUAL, S.SALDO_PLAFOND FROM BANCOS B JOIN BANCOSSALDOS S "
                                   "ON S.CODIGO = B.CODIGO WHERE B.CODIGO < 900 AND COALESCE(S.SALDO_DESCRI, '') <> '' "
                                   "ORDER BY B.CODIGO, S.CLASSIF"));
}

QVector<QVariantMap> Statement::printRows(const QSqlDatabase &db, int banco, const QString &classif, const QDate &from,
                                          const QDate &to)
{
    // Same selection as listSql but without the movement type, so the print covers every type in
    // the period.
    return maps(db,
                QStringLiteral("SELECT * FROM TESMOVIM WHERE BANCO = :WBANCO AND CLASS = :WCLASS AND DATDOC >= :WDATA1 "
                               "AND DATDOC <= :WDATA2 AND CATIVADO = 'N' ORDER BY BANCO, DATDOC, DOCNRO"),
                {{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WCLASS"), classif},
                 {QStringLiteral(":WDATA1"), from}, {QStringLiteral(":WDATA2"), to}});
}

QVector<QVariantMap> HeldMovements::rows(const QSqlDatabase &db, const HeldFilter &f)
{
    return maps(db, listSql(f), listParams(f));
}

Dataset *HeldMovements::forecastDataset(QObject *parent)
{
    return readOnly(parent, QStringLiteral("SELECT * FROM TESWORKGRAF WHERE UTIL = :WUTIL ORDER BY ANO, MES"));
}

void HeldMovements::clearForecast(const QSqlDatabase &db, const QString &util)
{
    // forecast clears the same rows before it writes, so this call is needed only to leave none
    // behind.
    db::exec(db, QStringLiteral("DELETE FROM TESWORKGRAF WHERE UTIL = :WUTIL"), {{QStringLiteral(":WUTIL"), util}});
}

Dataset *MovementLists::registerDataset(QObject *parent)
{
    // No condition at all: held movements are included, and the number of rows is what count
    // returns.
    return readOnly(parent, QStringLiteral("SELECT * FROM TESMOVIM ORDER BY CLASS, DATAUX, DOCNRO"));
}

int MovementLists::count(const QSqlDatabase &db)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM TESMOVIM")).toInt();
}

Dataset *MovementLists::seriesDataset(QObject *parent, int series)
{
    Dataset *ds = readOnly(parent, QStringLiteral("SELECT * FROM TESMOVIM WHERE CATIVONRO = :WCATIVONRO "
                                                  "ORDER BY CATIVONRO, DET_CATIVO, DOCNRO"));
    ds->setParam(QStringLiteral("WCATIVONRO"), series);
    return ds;
}

Dataset *MovementLists::slipsDataset(QObject *parent)
{
    return readOnly(parent, QStringLiteral("SELECT * FROM TESDEPOSITOSMAS ORDER BY BANCO, DATDEP, DEPNRO"));
}

Dataset *MovementLists::slipLinesDataset(QObject *parent)
{
    // The parameters bear the names of the slip's key columns in slipsDataset, so the values of
    // the current slip can be set under the same names.
    Dataset *ds = readOnly(parent, QStringLiteral("SELECT * FROM TESDEPOSITOSDET WHERE BANCO = :BANCO AND DATDEP = :DATDEP "
                                                  "AND DEPNRO = :DEPNRO ORDER BY BANCO, DATDEP, DEPNRO, LINHA"));
    // Starting values until a slip is chosen: the null date equals no DATDEP, so the dataset opens
    // empty.
    ds->setParam(QStringLiteral("BANCO"), 0);
    ds->setParam(QStringLiteral("DATDEP"), QDate());
    ds->setParam(QStringLiteral("DEPNRO"), 0);
    return ds;
}

Dataset *MovementLists::slipDataset(QObject *parent, int banco, const QDate &datdep, int depnro)
{
    return ofSlip(parent, SlipSql, banco, datdep, depnro);
}

Dataset *MovementLists::slipLinesDataset(QObject *parent, int banco, const QDate &datdep, int depnro)
{
    return ofSlip(parent, SlipLinesSql, banco, datdep, depnro);
}

QVector<QVariantMap> MovementLists::slipPrintRows(const QSqlDatabase &db, int banco, const QDate &datdep, int depnro)
{
    // One row per line of the slip, each repeating the slip's heading: a slip of 300 with lines of
    // 100 and 200 gives two rows, both with VALORDEP 300, so VALORDEP must not be summed. A slip
    // without lines gives no rows.
    return maps(db,
                QStringLiteral("SELECT M.BANCO, M.BANCONOME, M.DATDEP, M.DEPNRO, M.VALOR AS VALORDEP, D.TIPDOCLIQDESC, D.CHEQUENRO, "
                               "D.VALOR FROM TESDEPOSITOSMAS M JOIN TESDEPOSITOSDET D ON D.BANCO = M.BANCO AND "
                               "D.DATDEP = M.DATDEP AND D.DEPNRO = M.DEPNRO WHERE M.BANCO = :WBANCO AND M.DATDEP = :WDATDEP "
                               "AND M.DEPNRO = :WDEPNRO ORDER BY D.RECIBO, D.LINHA"),
                {{QStringLiteral(":WBANCO"), banco}, {QStringLiteral(":WDATDEP"), datdep}, {QStringLiteral(":WDEPNRO"), depnro}});
}

} // namespace rz::treasury
