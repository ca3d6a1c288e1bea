#pragma once
// Read-only queries of the member file: the consultation list with its filters and orders,
// the family rows of a member, and the data of the member sheet.
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include "platform/core/db.h"

namespace rz::members {

struct ConsultationFilter {
    enum class Situation { Active, Inactive, All };
    enum class Order { Number, District, Name, Admission };
    int from = 1;
    int to = 999999999;
    QString surname = QStringLiteral("%");    // APELIDOFAMILIAR LIKE
    QString name = QStringLiteral("%");       // NOMESOCIO LIKE
    QString family = QStringLiteral("%");     // any family row's NOME LIKE
    Situation situation = Situation::Active;
    Order order = Order::Number;
};

class MemberConsultation {
    Q_DECLARE_TR_FUNCTIONS(MemberConsultation)
public:
    // The list's statement and its parameters. One row per member; SUSPENSO "Sim" with the
    // suspension's DATASIT and DTLIMITE when the member's own row is suspended ("SP"). Ordered
    // by result columns plus CODIGO, so that the grid reads it page by page.
    static QString sql(const ConsultationFilter &f);
    static db::Params params(const ConsultationFilter &f);
    // The family rows of a member in display order.
    static QString familySql();
    static QVector<QVariantMap> family(const QSqlDatabase &db, int codigo);
    // The members for the find by number (CODIGO, NOMESOCIO) or by name (NOMESOCIO, CODIGO).
    static QString membersLookupSql(bool byName);
    // Captions of the print.
    static QString orderCaption(ConsultationFilter::Order o);
    static QString situationCaption(ConsultationFilter::Situation s);
};

// The member sheet: the member with its own row's data and designations, then the family rows
// that share the own row's active state, each with its mandates.
struct MemberSheetData {
    QVariantMap member;
    struct Family {
        QVariantMap row;
        QVector<QVariantMap> mandates;
    };
    QVector<Family> family;
    bool found = false;
    static MemberSheetData load(const QSqlDatabase &db, int codigo);

    // The company's texts and logo of the sheet's page header (EMPRESAS row 1 of the general
    // database, trimmed); all empty without that row.
    struct Header {
        QString web, mail, logo;
    };
    static Header header(const QSqlDatabase &generalDb);
};

} // namespace rz::members
