#pragma once
// The columns a sales document's line (FACMOVDET) and a delivery note's line (GUIMOVDET) share,
// read by name into either line: one reader for both.
#include <QString>

#include "platform/core/sql_values.h"

namespace rz::commercial::sales {

inline const QString kLineBlockColumns = QStringLiteral(
    "DETAIL, ARTIGO, DESIGNACAO, ARMAZEM, PRECOVENDA, QUANTID, UNVEND, CODDES, PRCDESC, PRCDESCRI, STKDOCNRO, STKDETAIL");

// The block read from the current row of a statement that selects kLineBlockColumns (the line
// kind, TIPOREG, each reader takes its own way).
template <typename Line>
void readLineBlock(const db::Columns &q, Line &l)
{
    l.detail = q["DETAIL"].toInt();
    l.artigo = q["ARTIGO"].toString().trimmed();
    l.designacao = q["DESIGNACAO"].toString();
    l.armazem = q["ARMAZEM"].toInt();
    l.precovenda = db::money8(q["PRECOVENDA"]);
    l.quantid = q["QUANTID"].toDouble();
    l.unvend = q["UNVEND"].toString();
    l.coddes = q["CODDES"].toInt();
    l.prcdesc = q["PRCDESC"].toDouble();
    l.prcdescri = q["PRCDESCRI"].toString();
    l.stkdocnro = q["STKDOCNRO"].toInt();
    l.stkdetail = q["STKDETAIL"].toInt();
}

} // namespace rz::commercial::sales
