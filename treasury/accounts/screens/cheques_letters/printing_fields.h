#pragma once
// Pieces shared by the cheque and letter screens: a customer or supplier number field with its
// two searches (keys and context menu), the party's name, and a read-only list grid.
#include <QList>
#include <QString>
#include <functional>

#include "platform/ui/datasetmodel.h"
#include "platform/ui/readonly_grid.h"

class QLineEdit;
class QTableView;
class QWidget;

namespace rz::treasury::accounts {

enum class PartyFile { Customers, Suppliers };

// A number field (digits only) with the shared party searches: "Procura Simples" (Insert) and a
// second one by name (Ctrl+Insert; `second` is its caption: "Procura Completa" or "Procura
// Alfabética"), also on the context menu; the chosen code is typed in and `chosen` runs.
QLineEdit *makePartyNumberField(QWidget *parent, const QString &name, PartyFile file, const QString &second,
                                std::function<void()> chosen);
// The party's name, empty when there is none (or the number is 0).
QString partyName(PartyFile file, int code);

} // namespace rz::treasury::accounts
