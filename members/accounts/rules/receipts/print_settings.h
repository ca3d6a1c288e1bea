#pragma once
// The settings of the printed member receipts and credit notes, and the copy queue
// (common/accounts/rules/print_copies.h) they print through.
#include <QSize>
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

// The logo size of company 1 on prints (EMPRESAS LOGOCOMPRIM x LOGOLARGURA, screen pixels) from
// the general database; an empty size when the company is missing. Throws db::DbError.
QSize companyLogoSize(const QSqlDatabase &general);

} // namespace rz::members::accounts
