#pragma once
// Warehouses granted to users (UTIL_ARMAZEM of the club database): with stock posting on, a
// user's sales and note lines move stock only in the warehouses granted here.
#include <QList>
#include <QPair>
#include <QString>

namespace rz::users {

struct WarehouseGrant {
    int armazem = 0;
    QString nome;
    bool granted = false;
};

// The users (code and name) in code order.
QList<QPair<QString, QString>> usersByCode();
// Every warehouse (STKARMAZEM) in code order, ticked where granted to `util`.
QList<WarehouseGrant> warehouseGrants(const QString &util);
// Grants or takes back one warehouse; one statement, repeating it changes nothing. False when
// the warehouse no longer exists (nothing granted).
bool setWarehouseGrant(const QString &util, int armazem, bool granted);
// Takes back every warehouse granted to `util`, inside the club database's transaction when one
// is open.
void clearWarehouseGrants(const QString &util);

} // namespace rz::users
