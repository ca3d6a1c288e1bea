#pragma once
// The customer block a delivery note's and a notice's header carry alike (the customer's number,
// name, address, postal code and tax number) in their statements: its columns in the order they
// are read, their assignments with their parameters, each text cut to its column's width.
#include <QSqlQuery>
#include <QString>

#include "platform/core/db.h"
#include "platform/core/sql_values.h"

namespace rz::commercial::sales {

inline const QString kCustomerColumns = QStringLiteral("CLINRO, CLINOM, MORADA1, MORADA2, CODPOSTAL, SIGLA, NIF");
inline const QString kCustomerAssignments = QStringLiteral(
    "CLINRO = :CLINRO, CLINOM = :CLINOM, MORADA1 = :MORADA1, MORADA2 = :MORADA2, CODPOSTAL = :CODPOSTAL, SIGLA = :SIGLA, NIF = :NIF");

// The block read by name from the current row of a statement that selects kCustomerColumns.
template <typename Customer>
void readCustomerColumns(const db::Columns &q, Customer &c)
{
    c.clinro = q["CLINRO"].toInt();
    c.clinom = q["CLINOM"].toString();
    c.morada1 = q["MORADA1"].toString();
    c.morada2 = q["MORADA2"].toString();
    c.codpostal = q["CODPOSTAL"].toString();
    c.sigla = q["SIGLA"].toString();
    c.nif = q["NIF"].toString();
}

// The parameters of kCustomerAssignments.
template <typename Customer>
void addCustomerParams(db::Params &p, const Customer &c)
{
    p.insert(p.end(), {{QStringLiteral(":CLINRO"), c.clinro},
                       {QStringLiteral(":CLINOM"), c.clinom.left(60)},
                       {QStringLiteral(":MORADA1"), c.morada1.left(30)},
                       {QStringLiteral(":MORADA2"), c.morada2.left(30)},
                       {QStringLiteral(":CODPOSTAL"), c.codpostal.left(8)},
                       {QStringLiteral(":SIGLA"), c.sigla.left(3)},
                       {QStringLiteral(":NIF"), c.nif.left(12)}});
}

} // namespace rz::commercial::sales
