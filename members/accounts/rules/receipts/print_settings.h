#pragma once
// The settings of the printed member receipts and credit notes, and the copy queue
// (common/accounts/rules/print_copies.h) they print through.
#include <QSqlDatabase>
#include <QStringList>

#include "common/accounts/rules/print_copies.h"

namespace rz::members::accounts {

using rz::accounts::PrintCopies;
using rz::accounts::CopyQueue;
using rz::accounts::QueuedCopy;

// The copy names and letterhead positions of the member receipts and credit notes
// (CLB_PARAMTABLES row 1).
struct PrintSettings {
    bool found = false;
    QStringList vias;       // RECIBO_VIA1..4, blank-trimmed; an empty name: no such copy
    int leftLogo = 1;       // LEFT_LOGO (screen pixels)
    int leftLines = 22;     // LEFT_DESCRIEMPR (screen pixels)
    static PrintSettings read(const QSqlDatabase &db);
};

} // namespace rz::members::accounts
