#pragma once
// A member's resignation: the resignation row (date, how it was communicated, the reason), one
// credit note settling every open document when the account still shows a balance, every active
// family row resigned ("DM") with its history, and the member inactive; all in one transaction.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "members/records/rules/file/member_file.h"
#include "platform/core/money.h"

namespace rz::members {

class Resignation {
    Q_DECLARE_TR_FUNCTIONS(Resignation)
public:
    // The member's ageing row: the seven buckets in column order and their total (all zeros when
    // the member has none).
    struct Balance {
        std::array<Money4, 7> buckets{};
        Money4 total;
    };
    static Balance balance(const QSqlDatabase &db, int socio);

    // The resignation recorded before for the member, shown for correction; nothing when none.
    struct Recorded {
        QDate dataPedido;
        QString forma;
        QStringList justif;    // four lines, trimmed
    };
    static std::optional<Recorded> recorded(const QSqlDatabase &db, int socio);

    struct Request {
        int socio = 0;
        QDate date;
        QString forma;
        QStringList justif;    // up to four lines
        bool creditNote = false;   // the user agreed to settle the account with a credit note
    };
    struct Result {
        bool ok = true;
        QString message;       // why nothing was written
        int creditNote = 0;    // the note's number, 0 when none was needed
        Money4 amount;         // its amount
    };

    // The input checks of the dialog, in its order: empty when the request may be saved.
    static QString check(const Request &r);
    // Records the resignation in one transaction. The credit note's amount is what the open
    // documents owe at that moment. Throws db::DbError or accounts::AccountError (nothing written).
    static Result resign(const QSqlDatabase &db, const Request &r, const WorkContext &ctx);
};

} // namespace rz::members
