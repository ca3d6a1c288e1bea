#include "cursor_rows.h"

#include <stdexcept>

#include "statement_watch.h"

namespace rz::db {

CursorRows::CursorRows(const QSqlDatabase &db, const QString &sql, const Params &params, int block) : db_(db), size_(block)
{
    if (isSqlite(db))
        throw std::logic_error("a cursor read is for PostgreSQL");
    static int cursors = 0;
    name_ = QStringLiteral("RZ_ROWS_%1").arg(++cursors);
    // Planned as the whole read it is (a cursor is otherwise planned for its first rows).
    run(db, QStringLiteral("SET LOCAL cursor_tuple_fraction = 1"));
    run(db, QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(name_) + sql, params);
}

bool CursorRows::next()
{
    if (++at_ < block_.size())
        return true;
    if (last_)
        return false;
    block_ = rows(db_, QStringLiteral("FETCH FORWARD %1 FROM %2").arg(size_).arg(name_));
    at_ = 0;
    last_ = block_.size() < size_;
    if (last_)
        run(db_, QStringLiteral("CLOSE %1").arg(name_));
    return !block_.isEmpty();
}

} // namespace rz::db
