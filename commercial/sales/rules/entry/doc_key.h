#pragma once
// The key of a sales document, delivery note or notice row (type, series, number) in SQL: one
// clause and its parameters for every table keyed so.
#include <QString>

#include "platform/core/db.h"

namespace rz::commercial::sales {

inline const QString kDocKeyWhere = QStringLiteral("TIPDOC = :WTIPDOC AND SERIE = :WSERIE AND DOCNRO = :WDOCNRO");

// The parameters of kDocKeyWhere for any key with tipdoc, serie and docnro.
template <typename Key>
db::Params docKeyParams(const Key &k)
{
    return {{QStringLiteral(":WTIPDOC"), k.tipdoc}, {QStringLiteral(":WSERIE"), k.serie}, {QStringLiteral(":WDOCNRO"), k.docnro}};
}

} // namespace rz::commercial::sales
