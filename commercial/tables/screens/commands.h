#pragma once
// The commercial tables' screens offered to the main menu (and to the screens that open them).
class QWidget;

namespace rz::commercial {

void registerCommercialTablesCommands();
// Articles and their neighbours (families, discounts, vehicles, places), from their own file.
void registerArticleCommands();

// After the commercial parameters change: the session copies and the activity-log switch.
void reloadCommercialSession();

} // namespace rz::commercial
