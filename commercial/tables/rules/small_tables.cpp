/*
 * Works out the fixed code lists, labels and lookups that small commercial tables such as VAT
 * codes, payment conditions and classifications rely on. The lists and simple tests are computed
 * in memory, while countries, banks and classifications are read through the club connection.
 * Looked-up texts come back trimmed. A lookup that finds nothing gives an empty string, false or
 * nullopt, so callers must test the result before using it.
 */
#include "small_tables.h"

#include "platform/core/db.h"
#include "platform/core/session.h"

#include <QCoreApplication>
#include <QSqlQuery>

namespace rz::commercial {

QStringList vatKinds()
{
    return {QStringLiteral("ISE"), QStringLiteral("RED"), QStringLiteral("INT"), QStringLiteral("NOR"), QStringLiteral("OUT")};
}

QStringList vatMarkets()
{
    return {QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("O")};
}

QString vatKindForRate(double rate, const QString &typedKind)
{
    // The comparison is exact: 0.0 gives ISE even if NOR was typed, while 0.5 with NOR keeps NOR.
    // The typed kind is passed on as it is, neither trimmed nor checked against vatKinds().
    return rate == 0.0 ? QStringLiteral("ISE") : typedKind;
}

bool vatClauseRequired(const QString &kind)
{
    return kind.trimmed() == QLatin1String("ISE");
}

bool vatCountryExists(const QString &designation)
{
    // A blank text is answered here without asking the database.
    if (designation.trimmed().isEmpty())
        return false;
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM CLB_PAISES WHERE DESIGNACAO = :WPAIS"),
                      {{QStringLiteral(":WPAIS"), designation.trimmed()}})
               .toInt() > 0;
}

QString vatCountryDesignation(const QString &typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return {};
    // The exact designation goes first. Otherwise a text that is one country's designation and
    // also another's sigla would match two rows below and be turned down as ambiguous.
    if (vatCountryExists(t))
        return t;
    // DISTINCT makes several rows with one designation count as a single answer, so only different
    // designations make the text ambiguous.
    QSqlQuery q = db::exec(db::club(),
                           QStringLiteral("SELECT DISTINCT DESIGNACAO FROM CLB_PAISES WHERE UPPER(DESIGNACAO) = UPPER(:WPAIS) "
                                          "OR UPPER(SIGLA) = UPPER(:WPAIS) OR UPPER(SIGLA_NIF) = UPPER(:WPAIS)"),
                           {{QStringLiteral(":WPAIS"), t}});
    QStringList found;
    while (q.next())
        found << q.value(0).toString().trimmed();
    // One match is returned in the table's own spelling; none or several give an empty string, so
    // a guess is never stored.
    return found.size() == 1 ? found.first() : QString();
}

bool vatEndIsOpen(const QDate &end)
{
    // A NULL date column reads as an invalid QDate, which the first test catches.
    return !end.isValid() || end == QDate(1899, 12, 30);
}

QStringList settlementKinds()
{
    return {QStringLiteral("C"), QStringLiteral("L"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("V"), QStringLiteral("M")};
}

QStringList transportModes()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
}

QString transportModeText(const QString &code)
{
    // The texts pair with transportModes() by position, not by code: there is no code 6, so "7"
    // has index 5 and gives "Inst.Fixas de Transporte". Adding or moving a code means changing
    // both lists together.
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("CommercialTables", "Marítimo"),
        QT_TRANSLATE_NOOP("CommercialTables", "Ferroviário"),
        QT_TRANSLATE_NOOP("CommercialTables", "Rodoviário"),
        QT_TRANSLATE_NOOP("CommercialTables", "Aéreo"),
        QT_TRANSLATE_NOOP("CommercialTables", "Remessas Postais"),
        QT_TRANSLATE_NOOP("CommercialTables", "Inst.Fixas de Transporte"),
        QT_TRANSLATE_NOOP("CommercialTables", "Transp.p/Navegação Interior"),
        QT_TRANSLATE_NOOP("CommercialTables", "Propulsão própria"),
    };
    const int i = transportModes().indexOf(code.trimmed());
    return i < 0 ? QString() : QCoreApplication::translate("CommercialTables", texts[i]);
}

QString classTable(ClassTable t)
{
    switch (t) {
    case ClassTable::Customers: return QStringLiteral("CLASCLI");
    case ClassTable::Suppliers: return QStringLiteral("CLASFRN");
    case ClassTable::Articles: return QStringLiteral("CLASARTG");
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

QString classProgram(ClassTable t)
{
    switch (t) {
    case ClassTable::Customers: return QStringLiteral("Classificacao Clientes");
    case ClassTable::Suppliers: return QStringLiteral("Classificacao Fornecedores");
    case ClassTable::Articles: return QStringLiteral("Classificacao Artigos");
    }
    return {};
}

QString classCaption(ClassTable t)
{
    QString s;
    switch (t) {
    case ClassTable::Customers:
        s = session::DesignClasCli;
        break;
    case ClassTable::Suppliers:
        s = session::DesignClasFrn;
        break;
    case ClassTable::Articles:
        s = session::DesignClasArtg;
        break;
    }
    // A caption of only " ..." (the parameter left empty) says nothing: the table's own name.
    if (s.trimmed().isEmpty() || s.trimmed() == QLatin1String("..."))
        switch (t) {
        case ClassTable::Customers: return QCoreApplication::translate("CommercialTables", "Classificação de Clientes");
        case ClassTable::Suppliers: return QCoreApplication::translate("CommercialTables", "Classificação de Fornecedores");
        case ClassTable::Articles: return QCoreApplication::translate("CommercialTables", "Classificação de Artigos");
        }
    return s;
}

std::optional<PaymentCondition> paymentCondition(const QSqlDatabase &db, int code)
{
    // Runs on the connection the caller passes, unlike the other lookups here, which use
    // db::club(). A NULL in NRDIAS or PRCDESC reads as 0.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT NRDIAS, TIPDOC, DESCRI, PRCDESC FROM CNDPGT WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), code}});
    if (!q.next())
        return std::nullopt;
    return PaymentCondition{q.value(0).toDouble(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(), q.value(3).toDouble()};
}

std::optional<BankInfo> findBank(int code)
{
    QSqlQuery q = db::exec(db::club(), QStringLiteral("SELECT NOME, AGENCIA FROM BANCOS WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), code}});
    if (!q.next())
        return std::nullopt;
    return BankInfo{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QString classificationDesignation(const QString &classTable, int code)
{
    // SQL cannot bind a table name as a parameter, so it is put into the text and must be a fixed
    // name; the code itself is bound.
    return db::scalar(db::club(), QStringLiteral("SELECT DESIGNACAO FROM %1 WHERE CODIGO = :WCODIGO").arg(classTable),
                      {{QStringLiteral(":WCODIGO"), code}})
        .toString()
        .trimmed();
}

bool hasCodes(const QString &table)
{
    // Code 0 does not count, so a table whose only row has code 0 still gives false.
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODIGO <> 0").arg(table)).toInt() > 0;
}

} // namespace rz::commercial
