#pragma once
// The suspended members report: members whose own family row is suspended ("SP"), by number
// range, name pattern and the years of the suspension, grouped and ordered. One query, bound
// parameters only.
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include "platform/core/db.h"

namespace rz::members {

struct SuspendedFilter {
    enum class Years { Current, Between, All, InYear };
    enum class Grouping { None, Category, Country, District, Zone, AdmissionMode, PostalCode };
    enum class Order { Number, Name, EndDate };
    int from = 1, to = 999999999;
    QString name = QStringLiteral("%");
    Years years = Years::Current;
    int year1 = 0, year2 = 0;   // "Entre Anos" and "No Ano"
    int workingYear = 0;        // "No Ano Corrente"
    Grouping grouping = Grouping::None;
    Order order = Order::Number;
};

class SuspendedReport {
    Q_DECLARE_TR_FUNCTIONS(SuspendedReport)
public:
    static QString sql(const SuspendedFilter &f);
    static db::Params params(const SuspendedFilter &f);
    // A typed year: empty message and *year set when it is a year from 1900 on.
    static QString checkYear(const QString &text, int *year);
    // The print form's title, grouping text, ordering text; the codes a group breaks on
    // (comma-separated) and the field that heads it (empty: no groups). The groupings are the
    // member listing's (but by situation).
    static QString title(const SuspendedFilter &f);
    static QString groupingText(SuspendedFilter::Grouping g);
    static QString orderText(SuspendedFilter::Order o);
    static QString groupKeyField(SuspendedFilter::Grouping g);
    static QString groupField(SuspendedFilter::Grouping g);
};

} // namespace rz::members
