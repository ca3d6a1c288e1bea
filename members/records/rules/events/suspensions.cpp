/*
 * Carries a member's suspension request from the screen's buttons to the rows a decision writes. A
 * small state machine settles which event leads where and which controls are open, while the year
 * checks and the grant test work without the database. save writes or changes the request row,
 * links a grant to the refusal it answers and, for a "D", hands over to suspend and reduceDues
 * inside the same transaction. The request's DETAIL number ties the data together: it links the
 * two request rows and marks the instalments a grant has reduced.
 */
#include "suspensions.h"

#include "members/records/rules/file/member_history.h"
#include "platform/core/db.h"
#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/session.h"

#include <QSqlQuery>
#include <QVector>

namespace rz::members {

// ---- The screen's states ----

SuspensionFlow::State SuspensionFlow::next(State s, Event e, bool *taken)
{
    // Starting from s makes refusal the default: a pair of state and event not listed below leaves
    // n unchanged, as Insert does in New.
    State n = s;
    switch (s) {
    case State::Browsing:
        if (e == Event::Insert)
            n = State::New;
        else if (e == Event::Alter)
            n = State::Change;
        else if (e == Event::GrantAsked)
            n = State::Grant;
        break;
    case State::New:
    case State::Change:
        if (e == Event::Cancel || e == Event::Saved || e == Event::AutoRefused)
            n = State::Browsing;
        break;
    case State::Grant:
        // The period of a grant is the refused request's: no end year is left, no automatic refusal.
        if (e == Event::Cancel || e == Event::Saved)
            n = State::Browsing;
        break;
    }
    // A move is recognised by the changed state, which works because no listed event leads back to
    // the state it started from. A transition from a state to itself would be reported as not
    // taken.
    if (taken)
        *taken = n != s;
    return n;
}

bool SuspensionFlow::apply(Event e)
{
    bool taken = false;
    state_ = next(state_, e, &taken);
    return taken;
}

SuspensionFlow::Controls SuspensionFlow::controls(State s)
{
    Controls c;
    if (s == State::Browsing) {
        c.grid = c.insert = c.alter = c.remove = c.close = true;
        return c;
    }
    c.cancel = c.save = true;
    c.reasons = true;
    c.requestFields = s != State::Grant;
    return c;
}

// A non-zero differeDetail means the refusal already points to its grant, since save writes that
// number there.
bool SuspensionFlow::mayGrant(const QString &differeTipo, int differeDetail, Money4 balance)
{
    return differeTipo.trimmed() == QLatin1String("I") && differeDetail == 0 && balance.isZero();
}

// ---- Rules ----

Suspensions::Context Suspensions::Context::fromSession()
{
    // The clock is read once here, so the history rows of one save carry the same moment.
    return {session::UtilActual, session::DataTrabalho, QDateTime::currentDateTime()};
}

namespace {
// The trimmed text must be a whole number of exactly four characters, from 1900 up: " 2024 " gives
// 2024, while "24", "1899" and "20x4" fail. *year is written only on success.
bool readYear(const QString &text, int *year)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int y = t.toInt(&ok);
    // ANO_INICIO and ANO_FIM hold four characters.
    if (!ok || t.size() != 4 || y < 1900)
        return false;
    *year = y;
    return true;
}
} // namespace

QString Suspensions::checkStartYear(const QString &text, int *year)
{
    if (text.trimmed().isEmpty())
        return tr("Insira o ano de início de suspensão ...");
    if (!readYear(text, year))
        return tr("Ano de Início de Suspensão Inválido  ....");
    return {};
}

QString Suspensions::checkEndYear(const QString &text, int startYear, int *year, bool *backToStart)
{
    // Cleared first, so that the flag ends up true for a reversed range alone, whatever the caller
    // left in it.
    if (backToStart)
        *backToStart = false;
    if (text.trimmed().isEmpty())
        return tr("Insira o ano de fim de suspensão ...");
    int y = 0;
    if (!readYear(text, &y))
        return tr("Ano de Fim de Suspensão Inválido  ....");
    // Equal years are a valid period: 2024 to 2024 runs from 1 January to 31 December 2024. On a
    // reversed range *year stays untouched.
    if (y < startYear) {
        if (backToStart)
            *backToStart = true;
        return tr("Limite de Anos Inválido ...");
    }
    *year = y;
    return {};
}

Money4 Suspensions::reducedValue(Money4 value, int percent)
{
    const Money8 v = value;
    // The percentage part is kept unrounded and only the difference goes to cents, so there is one
    // rounding, not two. For 10.01 at 30 percent, 3.003 comes off and 7.007 is what gets rounded.
    return toMoney4(v - percentOf(v, percent, Rounding::unrounded()), Rounding::cents());
}

int Suspensions::percentage(const QSqlDatabase &db)
{
    return db::scalar(db, QStringLiteral("SELECT PERC_SUSPENSAO FROM CLB_QUOTAS WHERE CODIGO = :C"), {{QStringLiteral(":C"), 1}})
        .toInt();
}

QString Suspensions::openRequestsSql()
{
    // DETAIL settles the order of requests made on the same date. insertSql writes VENCIDO as 'N',
    // so a newly saved request belongs to this list.
    return QStringLiteral(
        "SELECT SOCIONRO, DETAIL, DATA_PEDIDO, ANO_INICIO, ANO_FIM, DATA_DEFER, DIFERE_TIPO, DIFERE_DETAIL, JUSTIF1, JUSTIF2, "
        "JUSTIF3, JUSTIF4, IMP_CARTA, DATA_INICIO, DATA_FIM FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = :WSOCIONRO AND VENCIDO = 'N' "
        "ORDER BY DATA_PEDIDO, DETAIL");
}

Money4 Suspensions::totalBalance(const QSqlDatabase &db, int socio)
{
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT DEB0, DEB30, DEB3060, DEB6090, DEB90120, DEB120180, DEB180 FROM CLB_CLIVALCOB "
                                          "WHERE CODIGO = :C"),
                           {{QStringLiteral(":C"), socio}});
    // The loop adds by position, so its bound of 7 and the column list must change together.
    Money4 total;
    if (q.next())
        for (int i = 0; i < 7; ++i)
            total += db::money4(q.value(i));
    return total;
}

bool Suspensions::ownRowSuspended(const QSqlDatabase &db, int socio)
{
    // Looks at the row of TIPO 'S' and DETAIL 1 only, not at the rest of the family. A missing row
    // gives an empty text, hence false.
    return db::scalar(db,
                      QStringLiteral("SELECT SITUACAO FROM CLB_SOCIOSDET WHERE CODIGO = :C AND TIPO = 'S' AND DETAIL = 1"),
                      {{QStringLiteral(":C"), socio}})
               .toString()
               .trimmed()
           == QLatin1String("SP");
}

QStringList Suspensions::refusalReasons()
{
    return {QStringLiteral("INDEFERIDO - Motivo : Valores vencidos "), QStringLiteral("                      em conta corrente")};
}

namespace {

// Binds the same fifteen names for the insert and for the update in save, so a column added to one
// statement must be added to both. DATA_DEFER is null unless the request is a "D" with a valid
// date, so changing a request to "I" clears it.
db::Params rowParams(const SuspensionRequest &r, int detail, int differeDetail)
{
    // Each reason is cut to 50 characters, and a line the list lacks becomes an empty QString, so
    // the four placeholders are bound even without reasons.
    const auto just = [&r](int i) { return i < r.justif.size() ? QVariant(r.justif.at(i).left(50)) : QVariant(QString()); };
    return {{QStringLiteral(":SOCIONRO"), r.socio},
            {QStringLiteral(":DETAIL"), detail},
            {QStringLiteral(":DATA_PEDIDO"), r.dataPedido},
            {QStringLiteral(":DATA_DEFER"), r.tipo == QLatin1String("D") && r.dataDefer.isValid() ? QVariant(r.dataDefer) : QVariant()},
            {QStringLiteral(":DATA_INICIO"), r.periodStart()},
            {QStringLiteral(":DATA_FIM"), r.periodEnd()},
            {QStringLiteral(":ANO_INICIO"), QString::number(r.anoInicio)},
            {QStringLiteral(":ANO_FIM"), QString::number(r.anoFim)},
            {QStringLiteral(":DIFERE_TIPO"), r.tipo},
            {QStringLiteral(":DIFERE_DETAIL"), differeDetail},
            {QStringLiteral(":JUSTIF1"), just(0)},
            {QStringLiteral(":JUSTIF2"), just(1)},
            {QStringLiteral(":JUSTIF3"), just(2)},
            {QStringLiteral(":JUSTIF4"), just(3)},
            {QStringLiteral(":IMP_CARTA"), r.carta ? QStringLiteral("S") : QStringLiteral("N")}};
}

// Every active family row takes "SP" for the period; the rows in "SC" or "RD" leave three history
// rows each (situation, situation date, limit date).
int suspend(const QSqlDatabase &db, const SuspensionRequest &r, const Suspensions::Context &ctx)
{
    // The old situation and dates are collected before the UPDATE below overwrites them, since the
    // history needs both sides of each change.
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT TIPO, DETAIL, SITUACAO, DATASIT, SIT_DTLIMITE FROM CLB_SOCIOSDET "
                                          "WHERE CODIGO = :C ORDER BY ORDENA, TIPO, DETAIL"),
                           {{QStringLiteral(":C"), r.socio}});
    struct RowHist {
        QString tipo;
        QVector<HistoryChange> changes;
    };
    QVector<RowHist> rows;
    while (q.next()) {
        const QString sit = q.value(2).toString().trimmed();
        // A row already in "SP" is passed over, so saving the same grant again does not log its
        // suspension twice.
        if (sit != QLatin1String("SC") && sit != QLatin1String("RD"))
            continue;
        RowHist h;
        h.tipo = MemberHistory::rowTipo(q.value(0).toString().trimmed(), q.value(1).toInt());
        // Each entry is field, old value, new value. For a row in "SC" and a grant of 2024 to
        // 2025: "SC" to "SP", the old date to 1 January 2024, the old limit to 31 December 2025.
        h.changes = {{MemberHistory::field(31), sit, QStringLiteral("SP")},
                     {MemberHistory::field(32), MemberHistory::dateText(q.value(3)), MemberHistory::dateText(r.periodStart())},
                     {MemberHistory::field(33), MemberHistory::dateText(q.value(4)), MemberHistory::dateText(r.periodEnd())}};
        rows.push_back(h);
    }
    q.finish();
    int written = 0;
    for (const RowHist &h : rows) {
        MemberHistory::write(db, r.socio, h.tipo, h.changes, ctx.user, ctx.workingDate, ctx.now);
        written += h.changes.size();
    }
    db::exec(db,
             QStringLiteral("UPDATE CLB_SOCIOSDET SET SITUACAO = 'SP', DATASIT = :INI, SIT_DTLIMITE = :FIM, ACTIVO = 'S' "
                            "WHERE CODIGO = :C AND ACTIVO = 'S'"),
             {{QStringLiteral(":INI"), r.periodStart()}, {QStringLiteral(":FIM"), r.periodEnd()}, {QStringLiteral(":C"), r.socio}});
    return written;
}

// The unprocessed instalments due in the period, in due-date order, each reduced once: a reduced
// instalment carries the grant that reduced it.
int reduceDues(const QSqlDatabase &db, const SuspensionRequest &r, int grantDetail)
{
    const int perc = Suspensions::percentage(db);
    // Leaves before SUSP_DETAIL is set: without a percentage the instalments stay unmarked, and a
    // later grant can still reduce them.
    if (perc == 0)
        return 0;
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT ANO, PREST_QUOTA, VALOR_QUOTA, DATA_VENCQUOTA FROM CLB_SOCIOSQUOTAS "
                                          "WHERE SOCIONRO = :S AND DATA_VENCQUOTA >= :INI AND PROCESSADA = 'N' "
                                          "AND COALESCE(SUSP_DETAIL, 0) = 0 ORDER BY DATA_VENCQUOTA, ANO, PREST_QUOTA"),
                           {{QStringLiteral(":S"), r.socio}, {QStringLiteral(":INI"), r.periodStart()}});
    struct Due {
        QString ano;
        int prest;
        Money4 valor;
    };
    QVector<Due> dues;
    while (q.next()) {
        // The query bounds only the start of the period; its end is applied here. Stopping at the
        // first later date relies on the sort by DATA_VENCQUOTA: in another order, instalments
        // still inside the period would be missed. 31 December itself is included.
        if (q.value(3).toDate() > r.periodEnd())
            break;
        dues.push_back({q.value(0).toString(), q.value(1).toInt(), db::money4(q.value(2))});
    }
    q.finish();
    int n = 0;
    for (const Due &d : dues) {
        // The test on SUSP_DETAIL is repeated in the update, so an instalment marked by another
        // grant since the read is neither reduced twice nor counted.
        QSqlQuery u = db::exec(db,
                               QStringLiteral("UPDATE CLB_SOCIOSQUOTAS SET VALOR_QUOTA = :V, SUSP_DETAIL = :G "
                                              "WHERE SOCIONRO = :S AND ANO = :A AND PREST_QUOTA = :P AND COALESCE(SUSP_DETAIL, 0) = 0"),
                               {{QStringLiteral(":V"), db::param(Suspensions::reducedValue(d.valor, perc))},
                                {QStringLiteral(":G"), grantDetail},
                                {QStringLiteral(":S"), r.socio},
                                {QStringLiteral(":A"), d.ano},
                                {QStringLiteral(":P"), d.prest}});
        n += u.numRowsAffected() > 0 ? 1 : 0;
    }
    return n;
}

const QString insertSql = QStringLiteral(
    "INSERT INTO CLB_SOCIOS_SUSP (SOCIONRO, DETAIL, DATA_PEDIDO, DATA_DEFER, DATA_INICIO, DATA_FIM, ANO_INICIO, ANO_FIM, "
    "DIFERE_TIPO, DIFERE_DETAIL, JUSTIF1, JUSTIF2, JUSTIF3, JUSTIF4, VENCIDO, IMP_CARTA) VALUES (:SOCIONRO, :DETAIL, "
    ":DATA_PEDIDO, :DATA_DEFER, :DATA_INICIO, :DATA_FIM, :ANO_INICIO, :ANO_FIM, :DIFERE_TIPO, :DIFERE_DETAIL, :JUSTIF1, "
    ":JUSTIF2, :JUSTIF3, :JUSTIF4, 'N', :IMP_CARTA)");

} // namespace

Suspensions::Result Suspensions::save(const QSqlDatabase &db, const SuspensionRequest &r, const Context &ctx)
{
    Result res;
    if (r.tipo != QLatin1String("D") && r.tipo != QLatin1String("I")) {
        res.ok = false;
        res.message = tr("Digite <D> para deferir o pedido ... <I> para Indeferir");
        return res;
    }
    // Repeats the rule of the field checks for callers that skipped them, because the dates used
    // by suspend and reduceDues are built from these years.
    if (r.anoFim < r.anoInicio || r.anoInicio < 1900) {
        res.ok = false;
        res.message = tr("Limite de Anos Inválido ...");
        return res;
    }
    // Up to four attempts, numbered 0 to 3, and only a new row can use more than one. Each pass
    // opens its own transaction and reads the highest DETAIL again.
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction t(db);
            int detail = r.detail;
            int differe = 0;
            if (detail == 0) {
                // A member's first request gets 1, as COALESCE turns the missing maximum into 0;
                // this leaves 0 free to mean "not yet numbered".
                detail = db::scalar(db, QStringLiteral("SELECT COALESCE(MAX(DETAIL), 0) + 1 FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = :S"),
                                    {{QStringLiteral(":S"), r.socio}})
                             .toInt();
                // The grant records the refusal it answers, and the update below writes the
                // opposite link: refusal 2 granted by row 5 leaves 2 in row 5 and 5 in row 2. An
                // ordinary new request stores 0.
                differe = r.refusedDetail;
                db::exec(db, insertSql, rowParams(r, detail, differe));
                if (r.refusedDetail != 0) {
                    // The refused request points to its grant; granted already elsewhere: refused.
                    QSqlQuery u = db::exec(db,
                                           QStringLiteral("UPDATE CLB_SOCIOS_SUSP SET DIFERE_DETAIL = :WDETAIL WHERE SOCIONRO = :WSOCIONRO "
                                                          "AND DETAIL = :OLD_DETAIL AND DIFERE_TIPO = 'I' AND COALESCE(DIFERE_DETAIL, 0) = 0"),
                                           {{QStringLiteral(":WDETAIL"), detail},
                                            {QStringLiteral(":WSOCIONRO"), r.socio},
                                            {QStringLiteral(":OLD_DETAIL"), r.refusedDetail}});
                    // The new row is already inserted at this point; returning before the commit
                    // is what keeps a grant without its refusal out of the table.
                    if (u.numRowsAffected() != 1) {
                        res.ok = false;
                        res.message = tr("O pedido indeferido já foi deferido ou eliminado noutro posto ...");
                        return res;
                    }
                }
            } else {
                // A changed row must keep its link, which the request does not carry and the
                // update overwrites, so the stored number is read and written back. Otherwise
                // editing a granted refusal would make it look open to mayGrant again.
                differe = db::scalar(db, QStringLiteral("SELECT COALESCE(DIFERE_DETAIL, 0) FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = :S AND DETAIL = :D"),
                                     {{QStringLiteral(":S"), r.socio}, {QStringLiteral(":D"), detail}})
                              .toInt();
                QSqlQuery u = db::exec(db,
                                       QStringLiteral("UPDATE CLB_SOCIOS_SUSP SET DATA_PEDIDO = :DATA_PEDIDO, DATA_DEFER = :DATA_DEFER, "
                                                      "DATA_INICIO = :DATA_INICIO, DATA_FIM = :DATA_FIM, ANO_INICIO = :ANO_INICIO, "
                                                      "ANO_FIM = :ANO_FIM, DIFERE_TIPO = :DIFERE_TIPO, DIFERE_DETAIL = :DIFERE_DETAIL, "
                                                      "JUSTIF1 = :JUSTIF1, JUSTIF2 = :JUSTIF2, JUSTIF3 = :JUSTIF3, JUSTIF4 = :JUSTIF4, "
                                                      "IMP_CARTA = :IMP_CARTA WHERE SOCIONRO = :SOCIONRO AND DETAIL = :DETAIL"),
                                       rowParams(r, detail, differe));
                if (u.numRowsAffected() != 1) {
                    res.ok = false;
                    res.message = tr("O pedido foi eliminado noutro posto ...");
                    return res;
                }
            }
            // Comes after the request row because reduceDues marks the instalments with its
            // DETAIL. A DbError from either step goes to the handler below with nothing committed.
            if (r.tipo == QLatin1String("D")) {
                res.historyRows = suspend(db, r, ctx);
                res.reducedRows = reduceDues(db, r, detail);
            }
            t.commit();
            res.detail = detail;
            return res;
        } catch (const db::DbError &e) {
            // Another workstation took the same number meanwhile: take the next one.
            if (e.kind == db::DbError::UniqueViolation && r.detail == 0 && attempt < 3)
                continue;
            res.ok = false;
            res.message = e.message;
            return res;
        }
    }
}

Suspensions::Result Suspensions::remove(const QSqlDatabase &db, int socio, int detail)
{
    Result res;
    try {
        db::Transaction t(db);
        // The test depends on the member's present situation, not on the request chosen: while he
        // is "SP", even an old refusal cannot be deleted.
        if (ownRowSuspended(db, socio)) {
            res.ok = false;
            res.message = tr("O Sócio encontra-se SUSPENSO !!! PARA ALTERAR A SITUAÇÃO DEVERÁ PROCEDER À SUA READMISSÃO EM "
                             "OPÇÃO PRÓPRIA NA SEPARATA DO AGREGADO FAMILIAR");
            return res;
        }
        db::exec(db, QStringLiteral("DELETE FROM CLB_SOCIOS_SUSP WHERE SOCIONRO = :S AND DETAIL = :D"),
                 {{QStringLiteral(":S"), socio}, {QStringLiteral(":D"), detail}});
        t.commit();
        res.detail = detail;
    } catch (const db::DbError &e) {
        res.ok = false;
        res.message = e.message;
    }
    return res;
}

} // namespace rz::members
