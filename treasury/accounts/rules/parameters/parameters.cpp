/*
 * Reads the yearly parameter row of customers or suppliers into a struct, supplies the SQL and
 * messages the screens need around it, and copies a year's rows to another year. The side picks
 * the table in one place, and the readers, the existence test and the copy work on the same pair
 * of tables, keyed by ANO. Reading a row goes through small helpers that trim texts, accept
 * several date forms and gather numbered columns. The copy builds its INSERT from explicit column
 * lists, so those lists and the readers have to follow the tables together.
 */
#include "parameters.h"

#include "platform/core/db.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace rz::treasury::accounts {

namespace {

// Builds the names of a group of eight numbered columns: "VIARECIBO" gives VIARECIBO1 to
// VIARECIBO8. Both the readers and the copy's column lists use it, so a change of the count
// reaches both.
QStringList numbered(const QString &prefix)
{
    QStringList out;
    for (int i = 1; i <= 8; ++i)
        out << prefix + QString::number(i);
    return out;
}

// Every column but ANO, in the order of the tables.
QStringList customerColumns()
{
    // The new-year copy takes its columns from this list. A column added to the table but not here
    // is not carried over: the new row gets the database default for it.
    return QStringList{QStringLiteral("INTEGRAFACTURACAO"), QStringLiteral("DESCFACTURA"), QStringLiteral("DESCNCREDITO"),
                       QStringLiteral("DESCAVDEBITO"), QStringLiteral("DESCAVCREDITO"), QStringLiteral("DESCNOTLAN"),
                       QStringLiteral("DESCADIANT")}
        + numbered(QStringLiteral("VIARECIBO")) + numbered(QStringLiteral("VIARECCOBRAN"))
        + QStringList{QStringLiteral("TIPORECIBO"), QStringLiteral("DATULTACT"), QStringLiteral("DIASACT")};
}

// Supplier counterpart of the customer list, under the same rule: what is not named here is not
// copied to the new year. ANO stays out because the copy writes it itself, with the target year.
QStringList supplierColumns()
{
    return QStringList{QStringLiteral("DESCADIANT")} + numbered(QStringLiteral("VIAAVISOPAG"))
        + QStringList{QStringLiteral("DESCOBTIDOS"), QStringLiteral("TIPOAVISO"), QStringLiteral("DESCNOTLAN"),
                      QStringLiteral("DATULTACT"), QStringLiteral("DIASACT"), QStringLiteral("DESCPREVISAO"),
                      QStringLiteral("DESCFACTURA"), QStringLiteral("LEFTMARG"), QStringLiteral("TOPMARG"),
                      QStringLiteral("DESCAVDEBITO"), QStringLiteral("DESCAVCREDITO"), QStringLiteral("LINHAS_AVISOPAG")};
}

// Gets a date out of whatever type the driver delivers, trying the plain date, then the date part
// of a date-time, then the first ten characters of the text. So "2024-03-05 00:00:00" can still
// end as 5 March 2024. A null or unreadable value gives an invalid QDate, which callers test with
// isValid().
QDate dateOf(const QVariant &v)
{
    if (v.isNull())
        return {};
    QDate d = v.toDate();
    if (!d.isValid())
        d = v.toDateTime().date();
    if (!d.isValid())
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d;
}

// The list has eight entries whatever the row holds, entry i coming from column i + 1. Empty names
// keep their place; dropping them would shift the later copies to other positions.
QStringList texts(const QSqlRecord &r, const QString &prefix)
{
    QStringList out;
    for (const QString &c : numbered(prefix))
        out << r.value(c).toString().trimmed();
    return out;
}

} // namespace

QString CurrentAccountParameters::table(ParamSide side)
{
    // This name is put into SQL text, since a table name cannot be a bound value. It comes from
    // the enum and not from user input.
    return side == ParamSide::Customers ? QStringLiteral("GTSPARGER") : QStringLiteral("GTSFRNPARGER");
}

std::optional<CustomerParameters> CurrentAccountParameters::customer(const QSqlDatabase &db, const QString &ano)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM GTSPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return std::nullopt;
    // Values are fetched by column name, so the SELECT * does not depend on the order of the
    // table's columns.
    const QSqlRecord r = q.record();
    CustomerParameters p;
    p.ano = r.value(QStringLiteral("ANO")).toString().trimmed();
    p.integraFacturacao = r.value(QStringLiteral("INTEGRAFACTURACAO")).toString().trimmed();
    // A null code becomes 0 through toInt(), which is the "not configured" value of the struct.
    p.descFactura = r.value(QStringLiteral("DESCFACTURA")).toInt();
    p.descNCredito = r.value(QStringLiteral("DESCNCREDITO")).toInt();
    p.descAvDebito = r.value(QStringLiteral("DESCAVDEBITO")).toInt();
    p.descAvCredito = r.value(QStringLiteral("DESCAVCREDITO")).toInt();
    p.descNotLan = r.value(QStringLiteral("DESCNOTLAN")).toInt();
    p.descAdiant = r.value(QStringLiteral("DESCADIANT")).toInt();
    p.viaRecibo = texts(r, QStringLiteral("VIARECIBO"));
    p.viaRecCobran = texts(r, QStringLiteral("VIARECCOBRAN"));
    p.tipoRecibo = r.value(QStringLiteral("TIPORECIBO")).toString().trimmed();
    p.datUltAct = dateOf(r.value(QStringLiteral("DATULTACT")));
    p.diasAct = r.value(QStringLiteral("DIASACT")).toInt();
    return p;
}

// Same reading as for customers, on the supplier table. Null margins and a null line limit become
// 0, and for the limit 0 means none.
std::optional<SupplierParameters> CurrentAccountParameters::supplier(const QSqlDatabase &db, const QString &ano)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM GTSFRNPARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return std::nullopt;
    const QSqlRecord r = q.record();
    SupplierParameters p;
    p.ano = r.value(QStringLiteral("ANO")).toString().trimmed();
    p.descAdiant = r.value(QStringLiteral("DESCADIANT")).toInt();
    p.viaAvisoPag = texts(r, QStringLiteral("VIAAVISOPAG"));
    p.descObtidos = r.value(QStringLiteral("DESCOBTIDOS")).toString().trimmed();
    p.tipoAviso = r.value(QStringLiteral("TIPOAVISO")).toString().trimmed();
    p.descNotLan = r.value(QStringLiteral("DESCNOTLAN")).toInt();
    p.datUltAct = dateOf(r.value(QStringLiteral("DATULTACT")));
    p.diasAct = r.value(QStringLiteral("DIASACT")).toInt();
    p.descPrevisao = r.value(QStringLiteral("DESCPREVISAO")).toInt();
    p.descFactura = r.value(QStringLiteral("DESCFACTURA")).toInt();
    p.leftMarg = r.value(QStringLiteral("LEFTMARG")).toDouble();
    p.topMarg = r.value(QStringLiteral("TOPMARG")).toDouble();
    p.descAvDebito = r.value(QStringLiteral("DESCAVDEBITO")).toInt();
    p.descAvCredito = r.value(QStringLiteral("DESCAVCREDITO")).toInt();
    p.linhasAvisoPag = r.value(QStringLiteral("LINHAS_AVISOPAG")).toInt();
    return p;
}

bool CurrentAccountParameters::exists(const QSqlDatabase &db, ParamSide side, const QString &ano)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ANO = :WANO").arg(table(side)),
                      {{QStringLiteral(":WANO"), ano}})
               .toInt()
        > 0;
}

QString CurrentAccountParameters::missingMessage()
{
    return tr("PARAMETROS GERAIS (C/CORRENTES), NÃO ESTÃO DEFINIDOS !!!");
}

// Spaces around the year are ignored and the result is padded to four digits: " 2024 " gives
// "2025" and "998" gives "0999". 9999 is refused because the next year would need five characters,
// more than ANO holds.
QString CurrentAccountParameters::nextYear(const QString &ano)
{
    bool ok = false;
    const int y = ano.trimmed().toInt(&ok);
    if (!ok || y < 1 || y >= 9999)
        return {};
    return QStringLiteral("%1").arg(y + 1, 4, 10, QLatin1Char('0'));
}

QString NewYearOpening::missingSourceMessage(ParamSide side, const QString &ano)
{
    return side == ParamSide::Customers ? tr("Parâmetros Gerais Clientes ano ") + ano + tr(" inexistentes ...")
                                        : tr("Parâmetros Gerais Fornecedores ano ") + ano + tr(" inexistentes ...");
}

QString NewYearOpening::existsQuestion(ParamSide side)
{
    return side == ParamSide::Customers ? tr("Parâmetros Gerais Clientes já Existem !!! Deseja Reescrever ?")
                                        : tr("Parâmetros Gerais Fornecedores já Existem !!! Deseja Reescrever ?");
}

// Handles each side on its own: a skipped side or one without a source row does not stop the
// other. The flags tell what was written, and the messages name the missing sources.
NewYearResult NewYearOpening::run(const QSqlDatabase &db, const QString &from, const QString &to, YearCopy customers,
                                  YearCopy suppliers)
{
    NewYearResult result;
    // An exception from either copy leaves before the commit, so a failure on the supplier side
    // also takes back the customer row already written.
    db::Transaction tx(db);
    auto copy = [&](ParamSide side, YearCopy what) {
        if (what == YearCopy::Skip)
            return false;
        const QString t = CurrentAccountParameters::table(side);
        // Checked before the DELETE below. In the other order, Replace with a missing source would
        // remove the target row and put nothing in its place.
        if (!CurrentAccountParameters::exists(db, side, from)) {
            result.messages << missingSourceMessage(side, from);
            return false;
        }
        if (what == YearCopy::Replace)
            db::exec(db, QStringLiteral("DELETE FROM %1 WHERE ANO = :WNOVO").arg(t), {{QStringLiteral(":WNOVO"), to}});
        const QString cols = (side == ParamSide::Customers ? customerColumns() : supplierColumns()).join(QStringLiteral(", "));
        // The target year is selected as a constant in place of the source's ANO, and the same
        // column list serves both halves, so each value lands in its own column. From 2024 to 2025
        // the row of 2024 is read and stored again under 2025. Without a Replace, an existing
        // target row makes this statement fail.
        db::exec(db, QStringLiteral("INSERT INTO %1 (ANO, %2) SELECT :WNOVO, %2 FROM %1 WHERE ANO = :WANO").arg(t, cols),
                 {{QStringLiteral(":WNOVO"), to}, {QStringLiteral(":WANO"), from}});
        return true;
    };
    result.customerWritten = copy(ParamSide::Customers, customers);
    result.supplierWritten = copy(ParamSide::Suppliers, suppliers);
    tx.commit();
    return result;
}

QString CurrentAccountParameters::rowSql(ParamSide side)
{
    return QStringLiteral("SELECT * FROM %1 WHERE ANO = :WANO").arg(table(side));
}

QString CurrentAccountParameters::documentTypeTable(ParamSide side)
{
    return side == ParamSide::Customers ? QStringLiteral("CCDOCPARAM") : QStringLiteral("FCDOCPARAM");
}

// Two different outcomes: nothing when the code has no row, and an empty text when the row exists
// but its description is blank or null.
std::optional<QString> CurrentAccountParameters::documentTypeName(const QSqlDatabase &db, ParamSide side, int code)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT CNTDESCRI FROM %1 WHERE CODIGO = :WCODIGO").arg(documentTypeTable(side)),
                           {{QStringLiteral(":WCODIGO"), code}});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toString().trimmed();
}

QString CurrentAccountParameters::documentTypesLookupSql(ParamSide side)
{
    return QStringLiteral("SELECT CODIGO, CNTDESCRI FROM %1 ORDER BY CODIGO").arg(documentTypeTable(side));
}

} // namespace rz::treasury::accounts
