#pragma once
// IRS withheld on supplier payments: whether a supplier's tax number asks for it, the amount's
// bounds on one advice, and the withholding map (the advices that withheld IRS in a range of
// issue dates and suppliers, with the suppliers' names and tax numbers and the two totals).
#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

#include "platform/core/money.h"

namespace rz::treasury::accounts {

// A supplier as the IRS and observation dialogs show it.
struct SupplierInfo {
    int codigo = 0;
    QString nome, sigla, siglanif, nif;
};
std::optional<SupplierInfo> readSupplier(const QSqlDatabase &db, int codigo);

// The question is asked when the tax number's first three characters (blanks around it left
// out) are not empty and, compared as text, not above "299": "123", "299" and "2" ask; "300",
// "501", a number that starts with a letter, and an empty one do not.
bool asksIrs(const QString &nif);

class AdviceIrs {
    Q_DECLARE_TR_FUNCTIONS(AdviceIrs)
public:
    // The IRS amount of an advice: between 0 and the advice total, both included. Returns the
    // message to show, empty when it is good.
    static QString check(Money8 irs, Money8 adviceTotal);
    // The question before the IRS dialog.
    static QString question(const QString &nif);
};

// The selection of the map: issue dates and supplier numbers, both ends included.
struct IrsMapSelection {
    QDate from, to;
    int supplierFrom = 1, supplierTo = 999999999;
};

struct IrsMapRow {
    int avisopag = 0;
    QDate datemi;
    int fornecedor = 0;
    QString nome, nif;          // empty when the supplier is no longer in the file
    bool supplierFound = false;
    Money4 valdesc, retensaoIrs, valtot;
};

struct IrsMapTotals {
    Money4 paid, withheld;      // of the advices whose supplier is still in the file
};

class IrsMap {
    Q_DECLARE_TR_FUNCTIONS(IrsMap)
public:
    // The selection's refusal, empty when it may be read and printed: a date missing or out of
    // range, the first date after the second ("Erro na introdução de Datas ..."), the supplier
    // range reversed ("Selecção Inválida").
    static QString checkDates(const IrsMapSelection &s);
    static QString checkSuppliers(const IrsMapSelection &s);
    static QString check(const IrsMapSelection &s);

    // The advices of the selection with IRS above 0, by issue date and number.
    static QList<IrsMapRow> rows(const QSqlDatabase &db, const IrsMapSelection &s);
    static IrsMapTotals totals(const QList<IrsMapRow> &rows);
};

} // namespace rz::treasury::accounts
