#pragma once
// What the letterhead of every printed document shows (platform/report/letterhead.h): the
// document-header texts (FACTURAOBS row 1, club database) and the logo and identity of company 1
// (EMPRESAS, general database). The program sets it as the letterheads' source at start:
//     rz::report::setLetterheadSource(rz::shell::readLetterhead);
#include "platform/report/letterhead_data.h"

namespace rz::shell {

// Reads both rows; a missing row leaves its part empty. Throws db::DbError when a read fails.
report::LetterheadData readLetterhead();

} // namespace rz::shell
