#pragma once
// The key of a member's document (CLB_CLICOBMAS and its lines in CLB_CLICOBDET) in SQL: one
// clause and its parameters.
#include <QString>

#include "documents.h"
#include "platform/core/db.h"

namespace rz::members::accounts {

inline const QString kDocumentKeyWhere = QStringLiteral("SOCIONRO = :WSOCIONRO AND TIPDOC = :WTIPDOC AND DOCNRO = :WDOCNRO");

inline db::Params documentKeyParams(const DocumentKey &k)
{
    return {{QStringLiteral(":WSOCIONRO"), k.socio}, {QStringLiteral(":WTIPDOC"), k.tipdoc}, {QStringLiteral(":WDOCNRO"), k.docnro}};
}

} // namespace rz::members::accounts
