#pragma once
// The sales documents a period's reports carry, the same for the sales journal and the SAF-T
// file: invoices, cash sales, credit notes, debit and credit notices that were closed, annulled
// ones included. A header still being entered (numbered, never closed) has no closing user and
// is in neither.
#include <QString>

namespace rz::commercial::sales {

// A condition on the header FACMOVIM aliased M. The type goes through COALESCE so that the
// period's date range, not the key, drives the reads.
inline const QString &closedSalesDocument()
{
    static const QString clause = QStringLiteral(
        "COALESCE(M.TIPDOC, '') IN ('1', '2', '3', '4', '5') AND COALESCE(M.UTILIZADOR, '') <> ''");
    return clause;
}

// The same documents said on the columns themselves (the type is never empty, and a missing
// closing user is no closing user), for PostgreSQL: its planner then estimates the period's rows
// from the columns' statistics. SQLite would take the key for the type over the date range.
inline const QString &closedSalesDocumentOnColumns()
{
    static const QString clause = QStringLiteral(
        "M.TIPDOC IN ('1', '2', '3', '4', '5') AND M.UTILIZADOR <> ''");
    return clause;
}

// Of those, the annulled ones: cancelled (CANC "S": never set by this program, but older data
// carries it) or closed without values. Both reports carry them, marked: the SAF-T file with
// status "A", the sales journal as "Anulado"; neither counts them in its totals or analyses.
inline const QString &annulledSalesDocument()
{
    static const QString clause = QStringLiteral("(COALESCE(M.CANC, '') = 'S' OR COALESCE(M.VALTOT, 0) = 0)");
    return clause;
}

// The documents the totals count: those not annulled.
inline const QString &countedSalesDocument()
{
    static const QString clause = QStringLiteral("NOT ") + annulledSalesDocument();
    return clause;
}

// The other side: a sales document or notice numbered and never closed (being entered, or left
// so by a workstation that stopped). A period's file cannot be made while it holds one.
inline const QString &unfinishedSalesDocument()
{
    static const QString clause = QStringLiteral(
        "COALESCE(M.TIPDOC, '') IN ('1', '2', '3', '4', '5') AND COALESCE(M.UTILIZADOR, '') = ''");
    return clause;
}

} // namespace rz::commercial::sales
