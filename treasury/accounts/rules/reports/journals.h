#pragma once
// The receipts and payments journals: the customer receipts (supplier payment advices) issued in
// a date range for a range of customers (suppliers, and advice numbers), with their discounts and
// totals and, for advance documents, the advance value, the VAT rate and the VAT amount; with
// the totals of each kind at the end.
#include <QCoreApplication>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include "platform/core/db.h"
#include "platform/core/money.h"

namespace rz::treasury::accounts {

enum class JournalKind { Receipts, Payments };
// Receipts only: all, the unprinted ones, the printed ones.
enum class PrintedFilter { All, NotPrinted, Printed };

struct JournalSelection {
    int entity1 = 1, entity2 = 99999999;
    bool entity1Empty = false, entity2Empty = false;   // a limit field left empty
    int number1 = 1, number2 = 999999999;              // payments: advice numbers
    bool number1Empty = false, number2Empty = false;
    QDate from, to;
    PrintedFilter printed = PrintedFilter::All;
};

// One printed line: the document's own values and the columns of its kind. An ordinary document
// ("N") fills discount, total and (payments) IRS; an advance ("A") the advance value, the VAT
// rate ("23%", empty when the VAT code is unknown) and the VAT amount; any other kind none.
struct JournalLine {
    QString tipo;            // TIPOREC / TIPOAVISO
    int numero = 0;
    QDate datemi;
    int entity = 0;
    QString nome;
    Money4 desconto, total, irs, adiantamento;
    Money8 iva;              // as stored, unrounded
    QString taxa;
};

struct JournalTotals {
    Money4 desconto, total, irs, adiantamentos, iva;
};

class Journals {
    Q_DECLARE_TR_FUNCTIONS(Journals)
public:
    // The message that refuses the limits, empty when they are sound.
    static QString check(const JournalSelection &sel, JournalKind kind);
    // The journal's selection, ordered by issue date and number (the screen's grid and the print).
    static QString listSql(const JournalSelection &sel, JournalKind kind);
    static db::Params listParams(const JournalSelection &sel, JournalKind kind);
    static QVector<JournalLine> lines(const QSqlDatabase &db, const JournalSelection &sel, JournalKind kind);
    static JournalTotals totals(const QVector<JournalLine> &lines);
    // The filter as the page header says it.
    static QString filterText(PrintedFilter f);
};

} // namespace rz::treasury::accounts
