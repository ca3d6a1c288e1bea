#pragma once
// The warehouses a user may move stock in (UTIL_ARMAZEM, granted by the supervisor in the users
// program) and the check every stock line makes before it is saved, sales lines and note lines
// alike: typed, granted to the user, existing, not blocked.
#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include "commercial/tables/rules/lookup_lists.h"

namespace rz::commercial::sales {

enum class WarehouseCheck { Ok, Empty, NotGranted, Unknown, Blocked };

class UserWarehouses {
    Q_DECLARE_TR_FUNCTIONS(UserWarehouses)
public:
    UserWarehouses(const QSqlDatabase &club, const QString &util);

    // The look-up list of a user's warehouses: ARMAZEM, NOME, by number.
    static lookups::Read lookup(const QString &util);
    // The user's warehouses with their names, by number.
    QList<QPair<int, QString>> list() const;
    // `typed`: 0 or less is an empty field (Empty) rather than a warehouse of that number.
    WarehouseCheck check(int armazem, bool typed = true) const;

    // The refusal of a warehouse not granted, naming where it is granted.
    static QString notGrantedMessage(int armazem);
    static QString blockedMessage(int armazem);
    // The refusal of a check that is not Ok.
    static QString refusal(WarehouseCheck c, int armazem);

private:
    QSqlDatabase db_;
    QString util_;
};

} // namespace rz::commercial::sales
