#pragma once
// Pieces the customer and supplier screens of the accounts share (reports, ageing, cheques and
// letters): a party number field with its searches, the party's name, a date field, a read-only
// grid over a dataset, a button and an article's picture.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

#include "platform/ui/dataset_model.h"
#include "platform/ui/readonly_grid.h"
#include "treasury/accounts/rules/settlement/documents.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace rz {
class Dataset;
}

namespace rz::treasury::accounts {

// A whole-number field (up to 9 digits) of a party with its searches (Insert, Ctrl+Insert and the
// pop-up menu): the chosen party's number goes into the field and `chosen` runs with it.
// With `byName` the searches carry the cheque and letter screens' titles: "Procura Simples" and
// `byName` ("Procura Completa" or "Procura Alfabética") in "Procura" windows listing "CÓDIGO" and
// "NOME", the second one by name.
QLineEdit *partyField(QWidget *parent, const QString &name, Side side, std::function<void(int)> chosen = {},
                      const QString &byName = {});
// The party's name, empty when there is none (or the number is 0).
QString partyName(Side side, int code);



QPushButton *reportButton(QWidget *parent, const QString &name, const QString &text, const QString &hint = {});

// The picture of the current article of `articles` (column "ARTIGO") in `picture`, fitted to
// it; nothing without a label, an article or a picture file.
void showArticlePicture(QLabel *picture, const Dataset *articles);

} // namespace rz::treasury::accounts
