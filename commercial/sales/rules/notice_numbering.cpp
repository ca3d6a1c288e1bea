/*
 * Proposes the next notice number and series sequence by reading FACMOVIM within one year's number
 * range, and writes nothing, so the result holds only as long as no other header is inserted.
 */
#include "commercial/sales/rules/notice_numbering.h"

#include "common/accounts/rules/yearly_numbering.h"
#include "platform/core/db.h"

namespace rz::commercial::sales {

NoticeNumber NoticeNumbering::propose(const QSqlDatabase &db, const QString &tipdoc, int serie, int year)
{
    // The range is half open, from this year's first number up to but not including next year's:
    // for 2025, from 202500001 to below 202600001. With no notice in it, MAX gives null, COALESCE
    // 0, and the sequence starts at 1.
    const int first = accounts::firstDocumentNumber(year);
    const int nextFirst = accounts::firstDocumentNumber(year + 1);
    const db::Params p = {{QStringLiteral(":WTIPDOC"), tipdoc}, {QStringLiteral(":WSERIE"), serie}};
    const int highest = accounts::highestInRange(
        db,
        QStringLiteral("SELECT DOCNRO FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO >= :WFIRST "
                       "AND DOCNRO < :WNEXTFIRST ORDER BY DOCNRO DESC LIMIT 1"),
        p, first, nextFirst);
    db::Params q = p;
    q.emplace_back(QStringLiteral(":WFIRST"), first);
    q.emplace_back(QStringLiteral(":WNEXTFIRST"), nextFirst);
    const int seq = db::scalar(db,
                               QStringLiteral("SELECT COALESCE(MAX(SEQ_SERIE), 0) FROM FACMOVIM WHERE TIPDOC = :WTIPDOC AND SERIE = :WSERIE "
                                              "AND DOCNRO >= :WFIRST AND DOCNRO < :WNEXTFIRST"),
                               q)
                        .toInt();
    return {accounts::nextInRange(highest, first), seq + 1};
}

} // namespace rz::commercial::sales
