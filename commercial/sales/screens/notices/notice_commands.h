#pragma once
// Menu commands of the notices, the batch issue, the new-year invoicing parameters and the sales
// journal.
namespace rz::commercial::sales {

void registerSalesNoticeCommands();

} // namespace rz::commercial::sales
