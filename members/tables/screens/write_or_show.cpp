/*
 * Turns a write's two expected failures into a message and a false result.
 */
#include "write_or_show.h"

#include "platform/core/db.h"
#include "platform/ui/messages.h"

#include <stdexcept>

namespace rz::members {

bool writeOrShow(QWidget *parent, const std::function<void()> &write)
{
    // Exceptions of other types pass through to the caller.
    try {
        write();
        return true;
    } catch (const db::DbError &e) {
        ui::Messages::error(parent, e.message);
    } catch (const std::invalid_argument &e) {
        // The exception's text is decoded as UTF-8.
        ui::Messages::error(parent, QString::fromStdString(e.what()));
    }
    return false;
}

} // namespace rz::members
