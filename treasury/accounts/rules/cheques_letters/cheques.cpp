/*
 * Runs the printing of supplier cheques from selection to final booking, and builds the query that
 * lists cheques already issued. The field checks come first, then start() claims advices, holds
 * their numbers in CHEQHIST and queues pages in CHEQIMPR. printRows() turns that queue into form
 * rows through face(), and finish() either books the numbers or gives everything back. The
 * ChequeRun returned by start() has to reach finish() unchanged, since it carries the old flags
 * and users needed to undo a claim. printRows() must come before finish(), which empties the queue
 * it reads.
 */
#include "cheques.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <cmath>

#include "platform/core/dates.h"
#include "platform/core/db.h"
#include "platform/core/sql_values.h"
#include "platform/core/search.h"
#include "treasury/accounts/rules/cheques_letters/amount_in_words.h"

namespace rz::treasury::accounts {

namespace {

// Paid by cheque: the forms of payment "C" (cheque) and "P" (post-dated cheque). Runs print
// them, numbers are checked among them and the issued-cheques list shows them.
const QString kByCheque = QStringLiteral("TIPOPAG IN ('C', 'P')");

// kByCheque has to be defined above this constant, because both are initialised in the order they
// appear. list() reads the columns by position, so a change in their order must be made there too.
const QString kSelect = QStringLiteral(
    "SELECT AVISOPAG, FORNECEDOR, DATEMI, VALTOT, NROCHQ, COALESCE(CHQPRINT, 'N') AS CHQPRINT "
    "FROM FRNAVISOPAG WHERE AVISOPAG BETWEEN :WAV1 AND :WAV2 AND DATEMI BETWEEN :WDT1 AND :WDT2 AND ") + kByCheque;

db::Params listParams(const ChequeSelection &sel)
{
    // The names match the placeholders of both listSql() and the claim query in start(), which
    // share this list.
    db::Params p{{":WAV1", sel.avisoDe}, {":WAV2", sel.avisoAte}, {":WDT1", sel.dataDe}, {":WDT2", sel.dataAte}};
    // :WFRN is bound under the same condition that puts it into the SQL text, so placeholders and
    // values stay in step.
    if (sel.fornecedor != 0)
        p.push_back({":WFRN", sel.fornecedor});
    return p;
}

// True when the cheque number was already given on the bank account: the number of an advice
// paid by cheque on that account (typed when it was closed, or printed by a run), a number one of
// its advices carried before, or one a run in progress holds for its print. The number typed on
// an advice whose cheque was never printed is that advice's own (`ownAviso`, 0 for none).
bool chequeGiven(const QSqlDatabase &db, int banco, const QString &numero, int ownAviso)
{
    // Finding one row is enough: the value does not matter, only whether the scalar is valid. A
    // missing BANCO counts as account 0 on both sides of the union. The history half has no
    // exemption for the advice itself, so a number recorded in CHEQHIST counts as given even for
    // the advice that carried it.
    return db::scalar(db,
                      QStringLiteral("SELECT 1 FROM FRNAVISOPAG WHERE COALESCE(BANCO, 0) = :WB1 AND ") + kByCheque
                          + QStringLiteral(" AND TRIM(NROCHQ) = :WNRO1 AND AVISOPAG <> :WOWN "
                                     "UNION ALL SELECT 1 FROM CHEQHIST H JOIN FRNAVISOPAG A ON A.AVISOPAG = H.AVISOPAG "
                                     "WHERE COALESCE(A.BANCO, 0) = :WB2 AND TRIM(H.NROCHQ) = :WNRO2"),
                      {{":WB1", banco}, {":WNRO1", numero}, {":WOWN", ownAviso}, {":WB2", banco}, {":WNRO2", numero}})
        .isValid();
}

QString digitsOnly(const QString &s)
{
    // An empty result means "not a number"; the text itself is otherwise returned unchanged,
    // leading zeros included.
    static const QRegularExpression re(QStringLiteral("^[0-9]+$"));
    return re.match(s).hasMatch() ? s : QString();
}

} // namespace

QString Cheques::listSql(const ChequeSelection &sel)
{
    // Flags 'P' and 'R' are in neither filter, which is how advices under a claim stay out of the
    // list, reprinting or not.
    QString sql = kSelect;
    if (sel.fornecedor != 0)
        sql += QStringLiteral(" AND FORNECEDOR = :WFRN");
    sql += sel.reimpressao ? QStringLiteral(" AND COALESCE(CHQPRINT, 'N') IN ('N', 'S')")
                           : QStringLiteral(" AND COALESCE(CHQPRINT, 'N') = 'N'");
    return sql + QStringLiteral(" ORDER BY AVISOPAG");
}

QVector<ChequeAdvice> Cheques::list(const QSqlDatabase &db, const ChequeSelection &sel)
{
    QSqlQuery q = db::exec(db, listSql(sel), listParams(sel));
    QVector<ChequeAdvice> out;
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDate(), db::money4(q.value(3)),
                       q.value(4).toString().trimmed(), q.value(5).toString()});
    q.finish();
    return out;
}

QString Cheques::checkNextCheque(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return tr("Insira o Nº do último cheque !!!");
    // The limit of kNumberDigits (12) also keeps the value well inside the 64-bit integer start()
    // counts with.
    if (digitsOnly(t).isEmpty() || t.size() > kNumberDigits)
        return tr("\"%1\" não é um número de cheque válido ...").arg(t);
    return {};
}

QString Cheques::checkStartPosition(const QString &text)
{
    // paginate() shortens the first page for 2 and 3 only; any other value would fill it with
    // three cheques, so the text is checked strictly here.
    const QString t = text.trimmed();
    if (t != QLatin1String("1") && t != QLatin1String("2") && t != QLatin1String("3"))
        return tr("Digite de [1] ... [3]");
    return {};
}

QString Cheques::checkMargin(const QString &text, bool left, double *value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return left ? tr("Insira um valor de margem esquerda !!!") : tr("Insira um valor de margem de topo !!!");
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{0,2})?$"));
    bool ok = re.match(t).hasMatch();
    const double v = ok ? t.toDouble(&ok) : 0;
    if (!ok || v > kMaxMargin)
        return tr("Margem inválida: de 0 a %1 mm ...").arg(int(kMaxMargin));
    // Written only on success, so the caller's previous margin survives a refused text.
    if (value)
        *value = v;
    return {};
}

QString Cheques::checkAdviceRange(const QString &from, const QString &to, bool *focusFirst)
{
    if (focusFirst)
        *focusFirst = false;
    if (to.trimmed().isEmpty())
        return tr("Limite inválido inválida ...");
    // Compared as numbers, not text, so "9" to "10" is a valid range. An empty first field
    // converts to 0 and therefore passes.
    if (to.trimmed().toLongLong() < from.trimmed().toLongLong()) {
        // Only the reversed range points the caller to the first field; with an empty upper limit
        // the flag stays false.
        if (focusFirst)
            *focusFirst = true;
        return tr("Selecção inválida ...");
    }
    return {};
}

QString Cheques::checkDates(const QDate &from, const QDate &to)
{
    // A range of one day is accepted, as only an end before the start is refused.
    if (!from.isValid() || !to.isValid() || to < from || !dateInRange(from) || !dateInRange(to))
        return tr("Limite de datas inválido ...");
    return {};
}

// Fills pages from the top and closes the first one early. With start 3 and advices 10 to 14 the
// pages are {10,0,0}, {11,12,13}, {14,0,0}; with start 2 they are {10,11,0}, {12,13,14}. Zeros
// mark blank positions, so an advice number of 0 cannot be printed.
QVector<ChequePage> Cheques::paginate(const QVector<int> &avisos, int start)
{
    QVector<ChequePage> pages;
    ChequePage page{0, 0, 0};
    int pos = 0;
    for (int aviso : avisos) {
        page[pos++] = aviso;
        // No page has been stored until the first one is full, so an empty list identifies the
        // first page; the shorter limit does not apply afterwards.
        const bool firstPage = pages.isEmpty();
        const bool full = pos == 3 || (firstPage && ((pos == 1 && start == 3) || (pos == 2 && start == 2)));
        if (full) {
            pages.push_back(page);
            page = {0, 0, 0};
            pos = 0;
        }
    }
    // A last page with one or two cheques is still queued; an empty selection gives no page at
    // all.
    if (pos > 0)
        pages.push_back(page);
    return pages;
}

ChequeFace Cheques::face(bool found, Money4 valtot, const QDate &datvencliq, const QVariant &payee, const QString &place)
{
    ChequeFace f;
    if (!found)
        return f;
    // The zeros, place and date are set before the payee test, so a cheque whose supplier is gone
    // still shows them.
    f.cents = {QStringLiteral("0"), QStringLiteral("0")};
    f.place = place;
    if (datvencliq.isValid()) {
        // One character per box: 5 March 2024 becomes "20240305", giving 2 0 2 4 0 3 0 5. An
        // invalid date leaves the eight boxes empty.
        const QString d = datvencliq.toString(QStringLiteral("yyyyMMdd"));
        for (int i = 0; i < 8; ++i)
            f.date[i] = d.at(i);
    }
    if (payee.isNull())
        return f;
    f.payee = payee.toString().trimmed();
    // The sign is dropped before splitting, otherwise a minus would end up in a box and the
    // remainder would be negative.
    const qint64 cents = (valtot < Money4() ? -valtot : valtot).cents();
    const QString whole = QString::number(cents / 100);
    // Dashes fill the boxes left of the amount: 1234.56 gives 123456 cents, whole "1234", four
    // dashes, then 1 2 3 4. A whole part of more than eight digits does not fit and leaves the
    // boxes empty, while cents and words are still filled.
    if (whole.size() <= 8) {
        const int dashes = 8 - int(whole.size());
        for (int i = 0; i < 8; ++i)
            f.digits[i] = i < dashes ? QStringLiteral("-") : QString(whole.at(i - dashes));
    }
    const int c = int(cents % 100);
    // Split by tens and units, so 5 cents shows as 0 and 5; with no cents the two zeros set above
    // remain.
    if (c != 0) {
        f.cents[0] = QString::number(c / 10);
        f.cents[1] = QString::number(c % 10);
    }
    f.words = ExtensoRout(valtot);
    return f;
}

// Cleanup, lock, claims, held numbers and queue share one transaction, so other workstations see
// the run as a whole once it commits. An empty run is a normal result: the caller finds the
// reasons in busy.
ChequeRun Cheques::start(const QSqlDatabase &db, const QString &util, const ChequeSelection &sel, const QString &nextCheque,
                         int startPosition)
{
    ChequeRun run;
    run.util = util;
    // The trimmed text is stored with the queue and printRows() searches by it, so the caller must
    // pass this same value on. Counting goes on separately in numero.
    run.chqnro = nextCheque.trimmed();
    qint64 numero = run.chqnro.toLongLong();

    db::Transaction tx(db);
    // What an earlier run of this user left behind (a run that never ended).
    db::exec(db,
             QStringLiteral("UPDATE FRNAVISOPAG SET CHQPRINT = CASE CHQPRINT WHEN 'R' THEN 'S' ELSE 'N' END "
                            "WHERE CHQPRINT IN ('P', 'R') AND UTILALTER = :WUTIL"),
             {{":WUTIL", util}});
    // The queue is keyed by user, so pages of an earlier run must go before new ones are added.
    // The next delete frees the numbers that run held; rows with a print date are real cheques and
    // stay.
    db::exec(db, QStringLiteral("DELETE FROM CHEQIMPR WHERE UTIL = :WUtil"), {{":WUtil", util}});
    db::exec(db, QStringLiteral("DELETE FROM CHEQHIST WHERE UTIL = :WUtil AND DATIMPR IS NULL"), {{":WUtil", util}});
    // One run numbers cheques at a time: the supplier parameters (which hold the cheque sheet's
    // margins) are locked until the numbers this run takes are held in the history.
    db::exec(db, QStringLiteral("SELECT ANO FROM GTSFRNPARGER") + db::dialect::forUpdate(db));

    // Unlike the screen's list, this also reads advices flagged 'P' or 'R', so that those under
    // another user's claim can be counted as busy. The user's own leftovers were reset above and
    // show up here as free again.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT AVISOPAG, COALESCE(CHQPRINT, 'N'), UTILALTER, COALESCE(BANCO, 0) FROM FRNAVISOPAG "
                                          "WHERE AVISOPAG BETWEEN :WAV1 AND :WAV2 AND DATEMI BETWEEN :WDT1 AND :WDT2 AND ")
                               + kByCheque
                               + (sel.fornecedor != 0 ? QStringLiteral(" AND FORNECEDOR = :WFRN") : QString())
                               + (sel.reimpressao ? QString() : QStringLiteral(" AND COALESCE(CHQPRINT, 'N') IN ('N', 'P', 'R')"))
                               + QStringLiteral(" ORDER BY AVISOPAG"),
                           listParams(sel));
    // The rows are read completely before any update runs on the same table. banks runs parallel
    // to candidates and is indexed with the same i.
    QVector<ClaimedCheque> candidates;
    QVector<int> banks;
    while (q.next()) {
        candidates.push_back({q.value(0).toInt(), QString(), q.value(1).toString(), q.value(2).toString()});
        banks.push_back(q.value(3).toInt());
    }
    q.finish();

    QVector<int> avisos;
    for (int i = 0; i < candidates.size(); ++i) {
        ClaimedCheque c = candidates.at(i);
        if (c.wasFlag != chqprint::NotPrinted && c.wasFlag != chqprint::Printed) {
            ++run.busy;   // another workstation is printing it
            continue;
        }
        // The claim value remembers the earlier state: 'R' goes back to 'S' and 'P' to 'N', which
        // is what the cleanup at the top of a later run relies on.
        const QString claim = c.wasFlag == chqprint::Printed ? chqprint::Reclaimed : chqprint::Claimed;
        // The flag is compared again inside the update. If another run changed it after the
        // select, no row matches and the advice counts as busy instead of being printed twice.
        QSqlQuery u = db::exec(db,
                               QStringLiteral("UPDATE FRNAVISOPAG SET CHQPRINT = :WCLAIM, UTILALTER = :WUTIL "
                                              "WHERE AVISOPAG = :WAV AND COALESCE(CHQPRINT, 'N') = :WWAS AND ")
                                   + kByCheque,
                               {{":WCLAIM", claim}, {":WUTIL", util}, {":WAV", c.aviso}, {":WWAS", c.wasFlag}});
        if (u.numRowsAffected() != 1) {
            ++run.busy;
            continue;
        }
        // A number the account already gave is never printed again: skipped, and said.
        const int own = c.wasFlag == chqprint::NotPrinted ? c.aviso : 0;
        // With 100 typed and both 100 and 101 already given, these two go to skipped, the advice
        // gets 102 and the next advice is tried from 103.
        while (chequeGiven(db, banks.at(i), QString::number(numero), own))
            run.skipped.push_back(QString::number(numero++));
        c.numero = QString::number(numero++);
        // The row has no DATIMPR, which marks the number as held but not printed. finish() dates
        // it or deletes it.
        db::exec(db, QStringLiteral("INSERT INTO CHEQHIST (AVISOPAG, NROCHQ, UTIL) VALUES (:WAV, :WNRO, :WUTIL)"),
                 {{":WAV", c.aviso}, {":WNRO", c.numero}, {":WUTIL", util}});
        run.cheques.push_back(c);
        avisos.push_back(c.aviso);
    }

    // Only advices actually claimed are paged, so busy ones leave no gap on the sheets.
    run.pages = paginate(avisos, startPosition);
    for (int i = 0; i < run.pages.size(); ++i) {
        const ChequePage &p = run.pages.at(i);
        // Every page carries the run's first typed number as key; PAGNRO starts at 1 and gives
        // printRows() its order.
        db::exec(db,
                 QStringLiteral("INSERT INTO CHEQIMPR (UTIL, CHQNRO, PAGNRO, AVISO1, AVISO2, AVISO3) "
                                "VALUES (:WUTIL, :WCHQ, :WPAG, :WA1, :WA2, :WA3)"),
                 {{":WUTIL", util}, {":WCHQ", run.chqnro}, {":WPAG", i + 1}, {":WA1", p[0]}, {":WA2", p[1]}, {":WA3", p[2]}});
    }
    tx.commit();
    return run;
}

// Every update is tied to the claim value and the user, so an advice whose claim has changed since
// start() is left alone.
void Cheques::finish(const QSqlDatabase &db, const ChequeRun &run, bool delivered)
{
    db::Transaction tx(db);
    const QDateTime now = QDateTime::currentDateTime();
    for (const ClaimedCheque &c : run.cheques) {
        const QString claim = c.wasFlag == chqprint::Printed ? chqprint::Reclaimed : chqprint::Claimed;
        if (!delivered) {
            // The number goes back: no cheque was printed with it.
            db::exec(db,
                     QStringLiteral("DELETE FROM CHEQHIST WHERE AVISOPAG = :WAV AND NROCHQ = :WNRO AND UTIL = :WUTIL "
                                    "AND DATIMPR IS NULL"),
                     {{":WAV", c.aviso}, {":WNRO", c.numero}, {":WUTIL", run.util}});
            // Flag and user return to what start() read; an empty user is written back as NULL
            // rather than as an empty text.
            db::exec(db,
                     QStringLiteral("UPDATE FRNAVISOPAG SET CHQPRINT = :WWAS, UTILALTER = :WOLD "
                                    "WHERE AVISOPAG = :WAV AND CHQPRINT = :WCLAIM AND UTILALTER = :WUTIL"),
                     {{":WWAS", c.wasFlag}, {":WOLD", c.wasUser.isEmpty() ? QVariant() : QVariant(c.wasUser)},
                      {":WAV", c.aviso}, {":WCLAIM", claim}, {":WUTIL", run.util}});
            continue;
        }
        // The number the advice carries now (typed on it, or an earlier cheque) stays in the history.
        const QString before =
            db::scalar(db, QStringLiteral("SELECT NROCHQ FROM FRNAVISOPAG WHERE AVISOPAG = :WAV"), {{":WAV", c.aviso}})
                .toString()
                .trimmed();
        QSqlQuery u = db::exec(db,
                               QStringLiteral("UPDATE FRNAVISOPAG SET NROCHQ = :WNRO, CHQPRINT = 'S', DTULTALTER = :WDT "
                                              "WHERE AVISOPAG = :WAV AND CHQPRINT = :WCLAIM AND UTILALTER = :WUTIL"),
                               {{":WNRO", c.numero}, {":WDT", now}, {":WAV", c.aviso}, {":WCLAIM", claim}, {":WUTIL", run.util}});
        if (u.numRowsAffected() != 1)
            continue;   // the advice was deleted meanwhile
        // This row gets neither user nor print date, so the cleanup in start(), which deletes
        // undated rows by user, does not remove it. A number already in the history keeps its
        // existing row.
        if (!before.isEmpty() && before != c.numero)
            db::exec(db,
                     QStringLiteral("INSERT INTO CHEQHIST (AVISOPAG, NROCHQ) VALUES (:WAV, :WNRO) "
                                    "ON CONFLICT (AVISOPAG, NROCHQ) DO NOTHING"),
                     {{":WAV", c.aviso}, {":WNRO", before}});
        // Normally the row held since start() exists and only receives its date. From then on the
        // number counts as printed and no cleanup frees it.
        db::exec(db,
                 QStringLiteral("INSERT INTO CHEQHIST (AVISOPAG, NROCHQ, DATIMPR, UTIL) VALUES (:WAV, :WNRO, :WDT, :WUTIL) "
                                "ON CONFLICT (AVISOPAG, NROCHQ) DO UPDATE SET DATIMPR = :WDT2, UTIL = :WUTIL2"),
                 {{":WAV", c.aviso}, {":WNRO", c.numero}, {":WDT", now}, {":WUTIL", run.util}, {":WDT2", now},
                  {":WUTIL2", run.util}});
    }
    db::exec(db, QStringLiteral("DELETE FROM CHEQIMPR WHERE UTIL = :WUtil"), {{":WUtil", run.util}});
    tx.commit();
}

QVector<QVariantMap> Cheques::printRows(const QSqlDatabase &db, const QString &util, const QString &chqnro, const QString &place)
{
    QVector<ChequePage> pages;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT AVISO1, AVISO2, AVISO3 FROM CHEQIMPR WHERE UTIL = :WUTIL AND CHQNRO = :WCHQ "
                                          "ORDER BY PAGNRO"),
                           {{":WUTIL", util}, {":WCHQ", chqnro}});
    // The pages are collected first, so the queue query is finished before the lookups per cheque
    // begin.
    while (q.next())
        pages.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    q.finish();

    QVector<QVariantMap> rows;
    for (const ChequePage &p : pages) {
        QVariantMap row;
        for (int k = 0; k < 3; ++k) {
            ChequeFace f;
            // A blank position, or an advice no longer found, keeps the empty face. Its fields are
            // still inserted below, so each row has the full set of keys.
            if (p[k] != 0) {
                // Each cheque is looked up on its own: a missing supplier leaves this payee empty.
                QSqlQuery a = db::exec(db,
                                       QStringLiteral("SELECT A.VALTOT, A.DATVENCLIQ, F.NOME, F.CODIGO FROM FRNAVISOPAG A "
                                                      "LEFT JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR "
                                                      "WHERE A.AVISOPAG = :WAV"),
                                       {{":WAV", p[k]}});
                // The LEFT JOIN keeps the advice when its supplier is gone; F.CODIGO is then null
                // and face() receives a null payee.
                if (a.next())
                    f = face(true, db::money4(a.value(0)), a.value(1).toDate(),
                             a.value(3).isNull() ? QVariant() : QVariant(a.value(2).toString()), place);
                a.finish();
            }
            const QString n = QString::number(k + 1);
            for (int i = 0; i < 8; ++i) {
                // Positions count from 1 and boxes from 0: the fourth amount box of the middle
                // cheque is T2_3.
                row.insert(QStringLiteral("T%1_%2").arg(n).arg(i), f.digits[i]);
                row.insert(QStringLiteral("D%1_%2").arg(n).arg(i), f.date[i]);
            }
            row.insert(QStringLiteral("C%1_0").arg(n), f.cents[0]);
            row.insert(QStringLiteral("C%1_1").arg(n), f.cents[1]);
            row.insert(QStringLiteral("L") + n, f.place);
            row.insert(QStringLiteral("P") + n, f.payee);
            row.insert(QStringLiteral("W") + n, f.words);
        }
        rows.push_back(row);
    }
    return rows;
}

bool Cheques::saveMargins(const QSqlDatabase &db, const QString &ano, double left, double top)
{
    db::Transaction tx(db);
    QSqlQuery q = db::exec(db, QStringLiteral("UPDATE GTSFRNPARGER SET LEFTMARG = :WL, TOPMARG = :WT WHERE ANO = :WANO"),
                           {{":WL", left}, {":WT", top}, {":WANO", ano}});
    // No row is inserted for a missing year; the caller learns of it through the false result.
    const bool found = q.numRowsAffected() > 0;
    tx.commit();
    return found;
}

QString IssuedCheques::sql()
{
    // "L." is glued to the front of kByCheque, so that text has to begin with the bare column
    // name. The inner joins leave out advices whose supplier or settlement document type is
    // missing.
    return QStringLiteral(
        "SELECT A.FORNECEDOR, A.DATEMI, F.NOME, A.NROCHQ, A.VALTOT, L.TIPOPAG, L.CNTDESCRI, A.AVISOPAG "
        "FROM FRNAVISOPAG A JOIN FORNECEDORES F ON F.CODIGO = A.FORNECEDOR "
        "JOIN FLIQDOCPARAM L ON L.CODIGO = A.TIPDOCLIQ "
        "WHERE L.") + kByCheque + QStringLiteral(" AND A.NROCHQ IS NOT NULL AND A.NROCHQ <> '' "
        "AND A.FORNECEDOR BETWEEN :WFRN1 AND :WFRN2 AND ") + db::dialect::like(QStringLiteral("UPPER(F.NOME)"), QStringLiteral("UPPER(:WNOME)"))
        + QStringLiteral(" AND A.DATEMI BETWEEN :WDAT1 AND :WDAT2 ORDER BY A.DATEMI, A.AVISOPAG");
}

db::Params IssuedCheques::params(const IssuedChequeSelection &sel)
{
    // A blank name would match nothing useful as a pattern, so it becomes "%" and lets every
    // non-null name through.
    const QString nome = sel.nome.trimmed().isEmpty() ? QStringLiteral("%") : db::dialect::likePattern(sel.nome);
    return {{":WFRN1", sel.frnDe}, {":WFRN2", sel.frnAte}, {":WNOME", nome}, {":WDAT1", sel.dataDe}, {":WDAT2", sel.dataAte}};
}

QString IssuedCheques::checkSupplierNumber(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,9}$"));
    if (!re.match(text.trimmed()).hasMatch())
        return tr("Digite de [1..99999999]");
    return {};
}

QString IssuedCheques::checkSupplierRange(int from, int to)
{
    // Equal limits are allowed and select a single supplier.
    return to < from ? tr("Selecção Inválida ...") : QString();
}

QString IssuedCheques::checkDates(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid() || to < from || !dateInRange(from) || !dateInRange(to))
        return tr("Limite de Datas Inválido ...");
    return {};
}

} // namespace rz::treasury::accounts
