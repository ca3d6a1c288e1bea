#include "rebuild_since.h"

#include <optional>

#include "platform/core/db.h"
#include "platform/core/statement_watch.h"

namespace rz::members::accounts {

namespace {

// The table whose comment keeps the mark, as the server names it.
QString markedTable() { return QStringLiteral("clb_clivalcob"); }
QLatin1String markTag() { return QLatin1String("rz-idades"); }

// The farthest back a mark is used: within it the server tells transactions apart by their
// distance from the current one exactly (it wraps its numbers at two thousand million).
constexpr qint64 kFarthestMark = 1000000000;

std::optional<RebuildMark> parseMark(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    if (parts.size() != 4 || parts[0] != markTag())
        return std::nullopt;
    RebuildMark m;
    bool ok[3] = {false, false, false};
    m.database = parts[1].toLongLong(&ok[0]);
    m.from = parts[2].toLongLong(&ok[1]);
    m.own = parts[3].toLongLong(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    return m;
}

} // namespace

RebuildMarks readRebuildMarks(const QSqlDatabase &db)
{
    // The run's own transaction is given its number here.
    const QVariantList row = db::rows(db, QStringLiteral("SELECT txid_current(), txid_snapshot_xmin(txid_current_snapshot()), "
                                                         "(SELECT CAST(oid AS BIGINT) FROM pg_database WHERE datname = current_database()), "
                                                         "COALESCE(obj_description(to_regclass(:WTABELA), 'pg_class'), ''), "
                                                         "(SELECT pg_has_role(relowner, 'USAGE') FROM pg_class WHERE oid = to_regclass(:WTABELA2))"),
                                             {{QStringLiteral(":WTABELA"), markedTable()}, {QStringLiteral(":WTABELA2"), markedTable()}})
                                 .value(0);
    RebuildMarks marks;
    marks.now.own = row.value(0).toLongLong();
    marks.now.from = row.value(1).toLongLong();
    marks.now.database = row.value(2).toLongLong();
    // Only the table's owner comments on it: a login that does not own it checks every document.
    marks.canMark = row.value(4).toBool();
    const std::optional<RebuildMark> last = parseMark(row.value(3).toString());
    if (marks.canMark && last && last->database == marks.now.database && last->from <= last->own && last->own < marks.now.own
        && marks.now.own - last->from < kFarthestMark)
        marks.last = last;
    return marks;
}

QStringList documentsToCheck(const QSqlDatabase &db, const QDate &workingDate, const RebuildMarks &marks, qsizetype keysPerArray)
{
    db::Params p;
    int n = 0;
    const auto bind = [&p, &n](const QVariant &v) {
        const QString name = QStringLiteral(":WK%1").arg(++n);
        p.emplace_back(name, v);
        return name;
    };
    // Written by another transaction since the mark: the distance of the row's transaction number
    // back from this run's (the server keeps the low 32 bits of each) at most that of the mark's
    // oldest, and not the last run's own. Worked out from the numbers themselves, so that the
    // server may share the pass over the table among its parallel workers; the number made once a
    // row (made from its text: a few million rows each pass), the last run's own compared as the
    // server keeps it.
    constexpr qint64 kWrap = qint64(1) << 32;
    const auto written = [&](const QString &table) {
        const QString number = QStringLiteral("CAST(CAST(%1.xmin AS TEXT) AS BIGINT)").arg(table);
        return QStringLiteral("(MOD(%1 - %2 + %3, %3) <= %4 AND NOT %5.xmin = CAST(%6 AS XID))")
            .arg(bind(marks.now.own % kWrap), number, QString::number(kWrap), bind(marks.now.own - marks.last->from), table,
                 bind(QString::number(marks.last->own % kWrap)));
    };
    // A credit note with nothing open: closed while a document names it (it settled that one),
    // else left so by a document that named it and was deleted or changed since.
    const auto closedNote = [&] {
        return QStringLiteral("(UPPER(M.TIPDOC) LIKE UPPER(%1) AND COALESCE(M.VALAPAGAR, 0) = 0)").arg(bind(QStringLiteral("%N/Crédito%")));
    };
    const QString days = db::dialect::daysBetween(db, QStringLiteral("M.DATVENC"), bind(workingDate));
    // W: one pass over the documents (L: the notes some document names, read from their index).
    const QString documents =
        QStringLiteral("SELECT M.SOCIONRO, M.TIPDOC, M.DOCNRO, M.NOTACRED, %1 AS R_ESCRITO FROM CLB_CLICOBMAS M LEFT JOIN (SELECT DISTINCT "
                       "SOCIONRO AS L_SOCIONRO, NOTACRED AS L_NOTA FROM CLB_CLICOBMAS WHERE NOTACRED > 0 OR NOTACRED < 0) L "
                       "ON L.L_SOCIONRO = M.SOCIONRO AND L.L_NOTA = M.DOCNRO WHERE %2 OR (%3 AND L.L_SOCIONRO IS NULL) "
                       "OR (M.DATVENC IS NOT NULL AND COALESCE(M.NOTACRED, 0) = 0 AND (M.NROPAG = 0 OR M.VALAPAGAR <> 0) "
                       "AND NOT %4 AND M.NRDIAS IS DISTINCT FROM %5)")
            .arg(written(QStringLiteral("M")), written(QStringLiteral("M")), closedNote(), closedNote(), days);
    // With them: the note each written document names (looked up by its key: few), and the
    // documents of the lines written (a pass of its own, which the server may share out too). The
    // look-up stays a subquery of its own (OFFSET 0): joined flat, the planner, counting a third of
    // the documents found as written, hashed the key of every document of the file first (4.95
    // million at 50,000 members) to join the few that name a note.
    const QString named = QStringLiteral("SELECT N.SOCIONRO, N.TIPDOC, N.DOCNRO FROM W CROSS JOIN LATERAL (SELECT N.SOCIONRO, N.TIPDOC, N.DOCNRO "
                                         "FROM CLB_CLICOBMAS N WHERE N.SOCIONRO = W.SOCIONRO AND N.DOCNRO = W.NOTACRED OFFSET 0) N "
                                         "WHERE W.R_ESCRITO AND W.NOTACRED <> 0");
    const QString lines = QStringLiteral("SELECT D.SOCIONRO, D.TIPDOC, D.DOCNRO FROM CLB_CLICOBDET D WHERE %1").arg(written(QStringLiteral("D")));
    const QString arrays =
        QStringLiteral("WITH W AS MATERIALIZED (%2), E AS MATERIALIZED (%4) SELECT CAST(json_agg(json_build_array(K.SOCIONRO, K.TIPDOC, "
                       "K.DOCNRO) ORDER BY K.SOCIONRO, K.TIPDOC, K.DOCNRO) AS TEXT) FROM (SELECT C.SOCIONRO, C.TIPDOC, C.DOCNRO, "
                       "(ROW_NUMBER() OVER (ORDER BY C.SOCIONRO, C.TIPDOC, C.DOCNRO) - 1) / %1 AS R_PARTE FROM (SELECT W.SOCIONRO, W.TIPDOC, "
                       "W.DOCNRO FROM W UNION %3 UNION SELECT E.SOCIONRO, E.TIPDOC, E.DOCNRO FROM E) C) K GROUP BY K.R_PARTE ORDER BY K.R_PARTE")
            .arg(bind(qint64(keysPerArray)), documents, named, lines);
    // Expressions compiled to machine code cost more than this one pass over the tables saves.
    db::NoExpressionCompiling noJit(db);
    QStringList out;
    for (const QVariantList &r : db::rows(db, arrays, p))
        out << r.value(0).toString();
    return out;
}

QString rebuildMarkStatement(const RebuildMark &mark)
{
    // Numbers the server gave, written as its comment takes them (a comment takes no bound value).
    return QStringLiteral("COMMENT ON TABLE CLB_CLIVALCOB IS '%1 %2 %3 %4'").arg(markTag()).arg(mark.database).arg(mark.from).arg(mark.own);
}

} // namespace rz::members::accounts
