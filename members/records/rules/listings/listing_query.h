#pragma once
// The member listing selection: which members or family rows to list (number range, name
// pattern, categories, situations, active flag, kind of family row, admission and birth years or
// dates), in which grouping and order. Built into one query with bound parameters only; the
// screen's grid, its six print layouts, the spreadsheet and the access-code letters all read it.
#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QVector>

#include "platform/core/db.h"
#include "platform/core/progress.h"
#include "platform/core/row_block.h"

namespace rz::members {

struct ListingSelection {
    enum class Kind { All, Active, Inactive };
    enum class Members { Members, Family, Spouses, Children };
    enum class Mode { All, Years, Dates };
    enum class Grouping { None, Category, Situation, Country, District, Zone, AdmissionMode, PostalCode };
    enum class Order { Number, Name };
    enum class Email { All, With, Without };   // access codes only
    // The situation boxes, in the order of the screen.
    enum Situation { SC, RD, SP, EX, FL, EP, DM, OU, SituationCount };
    // The category boxes: HN, BN, FD, EF, EV, AU.
    static constexpr int CategoryCount = 6;

    int from = 1, to = 999999999;
    QString name = QStringLiteral("%");
    Kind kind = Kind::Active;
    bool situations[SituationCount] = {};
    bool categories[CategoryCount] = {};   // none checked: every category
    Members members = Members::Members;
    Mode mode = Mode::All;
    int admYear1 = 0, admYear2 = 0, birthYear1 = 0, birthYear2 = 0;   // 0: not given
    QDate adm1, adm2, birth1, birth2;
    Grouping grouping = Grouping::None;
    Order order = Order::Number;
    Email email = Email::All;

    static QString situationCode(int s);
    static QString categoryCode(int c);
    // The defaults of "Repôr valores" for a working date.
    static ListingSelection defaults(const QDate &workingDate);
};

class ListingQuery {
    Q_DECLARE_TR_FUNCTIONS(ListingQuery)
public:
    enum class Use { List, Attendance };
    // The listing's query: one row per listed family row, ordered by grouping and order, with
    // the group codes as result columns (K_...) and the key CODIGO, TIPO, DETAIL. `columns` names
    // the other result columns to read (a print reads those it shows); empty: every one.
    static QString sql(const ListingSelection &s, Use use = Use::List, const QStringList &columns = {});
    static db::Params params(const ListingSelection &s, Use use = Use::List);
    // The listing's rows read at once into one block (a print form takes it over), its fields the
    // result columns by name (upper case), in the statement's order. With `stop`, the statement
    // runs watched (the screen's gauge turns meanwhile) and a stop asked breaks the read off:
    // rz::Stopped.
    static db::RowBlock rows(const QSqlDatabase &db, const ListingSelection &s, Use use = Use::List, const QStringList &columns = {},
                             const StopAsked &stop = {});
    // Every family row (other than the member's own; active ones only when `activeOnly`) and
    // every mandate of the `listed` members: one query each over the selection's number range,
    // kept by member in family and start-date order.
    struct Related {
        QHash<int, QVector<QVariantMap>> family, mandates;
    };
    static Related related(const QSqlDatabase &db, const ListingSelection &s, const QSet<int> &listed, bool family,
                           bool mandates, bool activeOnly, const StopAsked &stop = {});

    // A typed year: empty message and *year set (from 1900 on, digits only); "Insira o Ano ..."
    // for an empty text or "0", a clear refusal for anything else that is not a year.
    static QString checkYear(const QString &text, int *year);

    // The selection summary of the printed lists.
    static QString kindText(const ListingSelection &s);
    static QString situationsText(const ListingSelection &s);
    static QString categoriesText(const ListingSelection &s);
    static QString modeText(const ListingSelection &s);
    static QString admissionLine(const ListingSelection &s);
    static QString birthLine(const ListingSelection &s);
    static QString groupingText(ListingSelection::Grouping g);
    static QString orderText(ListingSelection::Order o);
    // The fields a group breaks on (its codes, comma-separated) and the field that names it;
    // empty without grouping.
    static QString groupKeyField(ListingSelection::Grouping g);
    static QString groupCaptionField(ListingSelection::Grouping g);
    // The codes of a grouping as the start of an ORDER BY ("K_PAIS, K_DIST, "); empty without grouping.
    static QString groupSortKeys(ListingSelection::Grouping g);
};

} // namespace rz::members
