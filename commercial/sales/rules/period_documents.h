#pragma once
// The sales documents a period's reports carry, the same for the sales journal and the SAF-T
// file: invoices, cash sales, credit notes, debit and credit notices that were closed. A header
// still being entered (numbered, never closed) has no closing user and is in neither.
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

// The other side: a sales document or notice numbered and never closed (being entered, or left
// so by a workstation that stopped). A period's file cannot be made while it holds one.
inline const QString &unfinishedSalesDocument()
{
    static const QString clause = QStringLiteral(
        "COALESCE(M.TIPDOC, '') IN ('1', '2', '3', '4', '5') AND COALESCE(M.UTILIZADOR, '') = ''");
    return clause;
}

} // namespace rz::commercial::sales
