/*
 * Runs a PostgreSQL statement as a forward read by handing each call to a StreamedRows made in the
 * constructor, and refuses a SQLite connection with std::logic_error.
 */
#include "cursor_rows.h"

#include <stdexcept>

#include "statement_watch.h"

namespace rz::db {

CursorRows::CursorRows(const QSqlDatabase &db, const QString &sql, const Params &params, int /*block*/)
{
    if (isSqlite(db))
        throw std::logic_error("a cursor read is for PostgreSQL");
    rows_ = std::make_unique<StreamedRows>(db, sql, params);
}

CursorRows::~CursorRows() = default;

bool CursorRows::next()
{
    return rows_->next();
}

const QVariantList &CursorRows::row() const
{
    return rows_->row();
}

} // namespace rz::db
