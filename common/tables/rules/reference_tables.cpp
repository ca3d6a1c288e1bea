/*
 * Checks and proposes the codes of the small tables, finds out whether other rows still keep a
 * code, and supplies the fixed reads for look-ups. The counting functions build their SQL from
 * table and column names passed through name(), while values go in as bound parameters. The
 * question of use is driven by the list uses: referencedColumns tells which columns matter for a
 * table, and usedBy runs the counts for one of those columns. usedBy works on the connection it is
 * given, so it sees the caller's uncommitted changes; the other reads use the club connection.
 */
#include "common/tables/rules/reference_tables.h"

#include "platform/core/db.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <stdexcept>

namespace rz::tables::reftables {

namespace {
// Names that go into SQL must be plain upper-case identifiers written in code.
const QString &name(const QString &n)
{
    // Names are pasted into the statement because SQL cannot bind them, so this pattern is what
    // keeps anything else out: CLB_PAISES passes, while an empty name, a lower-case one or one
    // with a space throws. The exception is std::invalid_argument, so a handler for db::DbError
    // does not catch it.
    static const QRegularExpression ok(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    if (!ok.match(n).hasMatch())
        throw std::invalid_argument("not a table or column name");
    return n;
}
} // namespace

// The int limit of the column is not applied here; the caller folds it into max. On any status but
// Ok the variable behind code keeps its old value.
CodeStatus parseCode(const QString &text, int min, int max, int *code)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return CodeStatus::Empty;
    bool ok = false;
    // Parsed as 64 bits so that a number too big for an int is still reported as out of range:
    // with max 32767, 3000000000 gives OutOfRange, while 12a or 1.5 gives NotNumber. Only digits
    // beyond 64 bits fall back to NotNumber.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok)
        return CodeStatus::NotNumber;
    if (v < min || v > max)
        return CodeStatus::OutOfRange;
    // A null code is allowed, for a caller that wants only the status. The cast loses nothing,
    // since v already lies between two ints.
    if (code)
        *code = int(v);
    return CodeStatus::Ok;
}

// Takes the highest code and adds one, so gaps are not refilled: codes 1, 2 and 7 propose 8.
// Nothing is reserved; two callers that ask before either has inserted get the same number.
int nextCode(const QString &table, const QString &keyColumn, int first, std::optional<int> min, std::optional<int> max)
{
    QString sql = QStringLiteral("SELECT MAX(%1) FROM %2").arg(name(keyColumn), name(table));
    db::Params p;
    // The range narrows the search only when both bounds are given; a single one is ignored.
    // keyColumn needs no second check, as name() has already thrown for a bad one.
    if (min && max) {
        sql += QStringLiteral(" WHERE %1 >= :WMIN AND %1 <= :WMAX").arg(keyColumn);
        p = {{QStringLiteral(":WMIN"), *min}, {QStringLiteral(":WMAX"), *max}};
    }
    const QVariant v = db::scalar(db::club(), sql, p);
    // MAX over no rows yields one NULL rather than no row, hence the null test: an empty table, or
    // an empty range, proposes first.
    return v.isNull() || !v.isValid() ? first : v.toInt() + 1;
}

bool keyExists(const QString &table, const QString &keyColumn, const QVariant &key)
{
    // A null key finds nothing, because SQL equality with NULL is not true, so the answer is then
    // false.
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :WCODIGO").arg(name(table), name(keyColumn)),
                      {{QStringLiteral(":WCODIGO"), key}})
               .toInt()
        > 0;
}

int countOthers(const QString &table, const QString &column, const QString &value, const QString &keyColumn,
                const QVariant &excludeKey)
{
    QString sql = QStringLiteral("SELECT COUNT(*) AS CONTADOR FROM %1 WHERE %2 = :WVALOR").arg(name(table), name(column));
    db::Params p{{QStringLiteral(":WVALOR"), value}};
    // Without a key each matching row counts, as when the row is still being inserted. With one,
    // the row being edited does not clash with itself: if row 5 alone holds the value, excluding 5
    // gives 0 and excluding 6 gives 1.
    if (excludeKey.isValid() && !excludeKey.isNull()) {
        sql += QStringLiteral(" AND %1 <> :WCODIGO").arg(name(keyColumn));
        p.push_back({QStringLiteral(":WCODIGO"), excludeKey});
    }
    return db::scalar(db::club(), sql, p).toInt();
}

namespace {
// One place where a code is kept. The count statement runs exactly as written, without passing
// through name(), so it must be complete and take its values through placeholders.
struct ReferenceUse {
    const char *table;     // the code table
    const char *column;    // its column whose value is kept elsewhere
    const char *count;     // counts the rows keeping :WVALOR (other values of the row as :W<COLUMN>)
    const char *what;      // what keeps it, for the message
};

// The order matters: usedBy reports the first entry with rows and stops, so a category kept by
// both members and parameters is reported under the members. A new column that keeps a code needs
// an entry here, or the code can be deleted under it. The REFLEX count leaves out the type's own
// row, so a movement type that refers to itself does not block its own change.
const ReferenceUse uses[] = {
    {"CLB_CATEGORIAS", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE CATEGORIA = :WVALOR", QT_TRANSLATE_NOOP("rz::tables::reftables", "Sócios")},
    {"CLB_CATEGORIAS", "SIGLA", "SELECT COUNT(*) FROM CLB_PARAMTABLES WHERE FILHOS_CATEGORIA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Parâmetros dos sócios")},
    {"CLB_MODOSADMISSAO", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE MODOADMISSAO = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Sócios")},
    {"CLB_SITUACAO", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS_SIT WHERE SITUACAO = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Situações dos sócios")},
    {"CLB_ORGAOSSOCIAIS", "SIGLA", "SELECT COUNT(*) FROM CLB_SOCIOS_OS WHERE ORGAOSSOCIAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Órgãos sociais dos sócios")},
    {"CLB_PAISES", "SIGLA_NIF", "SELECT COUNT(*) FROM CLB_ZONGEO WHERE SIGLA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Áreas geográficas")},
    {"CLB_PAISES", "SIGLA_NIF", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE SIGLAPAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Sócios")},
    {"CLB_PAISES", "CODIGO", "SELECT COUNT(*) FROM CLB_ZONGEO WHERE CODPAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Áreas geográficas")},
    {"CLB_PAISES", "CODIGO", "SELECT COUNT(*) FROM CLB_CODPOSTAL WHERE CODPAIS = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Códigos postais")},
    {"CLB_PAISES", "CODIGO", "SELECT COUNT(*) FROM BANCOS WHERE PAIS = :WVALOR", QT_TRANSLATE_NOOP("rz::tables::reftables", "Bancos")},
    {"CLB_ZONGEO", "CODIGO", "SELECT COUNT(*) FROM CLB_DIST_PROV_EST WHERE CODIGOAREA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Distritos")},
    {"CLB_ZONGEO", "CODIGO", "SELECT COUNT(*) FROM CLB_CODPOSTAL WHERE CODIGOAREA = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Códigos postais")},
    {"CLB_ZONGEO", "CODIGO", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODIGOAREA = :WVALOR", QT_TRANSLATE_NOOP("rz::tables::reftables", "Sócios")},
    {"CLB_DIST_PROV_EST", "SIGLA", "SELECT COUNT(*) FROM CLB_CODPOSTAL WHERE DIST_PROV_ESTADO = :WVALOR AND CODIGOAREA = :WCODIGOAREA",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Códigos postais")},
    {"CLB_CODPOSTAL", "CODPOSTAL", "SELECT COUNT(*) FROM CLB_SOCIOS WHERE CODPOSTAL = :WVALOR", QT_TRANSLATE_NOOP("rz::tables::reftables", "Sócios")},
    {"CLB_CODPOSTAL", "CODPOSTAL", "SELECT COUNT(*) FROM BANCOS WHERE CODPOSTAL = :WVALOR", QT_TRANSLATE_NOOP("rz::tables::reftables", "Bancos")},
    {"BANCOSTABSALDOS", "CLASSIF", "SELECT COUNT(*) FROM BANCOSSALDOS WHERE CLASSIF = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Contas dos bancos")},
    {"BANCOSTABSALDOS", "CLASSIF", "SELECT COUNT(*) FROM TESTIPOMOV WHERE CLASSIF = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Tipos de movimento de tesouraria")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM TESMOVIM WHERE TIPOMOV = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Movimentos de tesouraria")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM TESTIPOMOV WHERE REFLEX = :WVALOR AND CODIGO <> :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Tipos de movimento de tesouraria")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM LIQDOCPARAM WHERE TIPOMOV = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Tipos de documento de liquidação")},
    {"TESTIPOMOV", "CODIGO", "SELECT COUNT(*) FROM FLIQDOCPARAM WHERE TIPOMOV = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Tipos de documento de liquidação")},
    // Settlement document types: receipts of customers and members (LIQDOCPARAM), supplier
    // payments (FLIQDOCPARAM); current-account document types of customers (CCDOCPARAM) and
    // of suppliers (FCDOCPARAM).
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLICOBDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Liquidações de clientes")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLICOBREC WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Recibos de clientes")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLB_CLICOBDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Liquidações de sócios")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLB_CLICOBREC WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Recibos de sócios")},
    {"LIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM TESDEPOSITOSDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Depósitos")},
    {"FLIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM FRNCOBDET WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Liquidações de fornecedores")},
    {"FLIQDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM FRNAVISOPAG WHERE TIPDOCLIQ = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Avisos de pagamento")},
    {"CCDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM CLICOBMAS WHERE TIPDOC = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Documentos de clientes")},
    {"FCDOCPARAM", "CODIGO", "SELECT COUNT(*) FROM FRNCOBMAS WHERE TIPDOC = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Documentos de fornecedores")},
    {"BANCOS", "CODIGO", "SELECT COUNT(*) FROM TESMOVIM WHERE BANCO = :WVALOR", QT_TRANSLATE_NOOP("rz::tables::reftables", "Movimentos de tesouraria")},
    {"BANCOS", "CODIGO", "SELECT COUNT(*) FROM TESDEPOSITOSMAS WHERE BANCO = :WVALOR",
     QT_TRANSLATE_NOOP("rz::tables::reftables", "Depósitos")},
};
} // namespace

QStringList referencedColumns(const QString &table)
{
    QStringList out;
    // A column with several uses is listed once, in the order of first appearance: CLB_PAISES has
    // five entries and gives SIGLA_NIF, CODIGO.
    for (const ReferenceUse &u : uses)
        if (table == QLatin1String(u.table) && !out.contains(QLatin1String(u.column)))
            out << QString::fromLatin1(u.column);
    return out;
}

QString usedBy(const QSqlDatabase &db, const QString &table, const QString &column, const QVariant &value,
               const QVariantMap &row, bool deleting)
{
    // A blank code counts as unused without any read; otherwise rows that merely left the column
    // blank could block the change.
    if (value.isNull() || !value.isValid() || value.toString().trimmed().isEmpty())
        return {};
    for (const ReferenceUse &u : uses) {
        if (table != QLatin1String(u.table) || column != QLatin1String(u.column))
            continue;
        const QString sql = QString::fromLatin1(u.count);
        db::Params p{{QStringLiteral(":WVALOR"), value}};
        // Only the row values that the statement mentions are bound. The keys must be upper-case
        // column names, since the search is case-sensitive.
        for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
            const QString name = QStringLiteral(":W") + it.key();
            // The name must be followed by a space or end the statement, so that a shorter name is
            // not found inside a longer one. In the count that ends in :WCODIGOAREA, the row's
            // CODIGOAREA is bound, but its CODIGO is not, although :WCODIGO is the start of that
            // text. A placeholder written before a bracket or a comma would not be recognised.
            // VALOR is skipped because :WVALOR already carries the code itself.
            if (name != QLatin1String(":WVALOR") && (sql.contains(name + QLatin1Char(' ')) || sql.endsWith(name)))
                p.push_back({name, it.value()});
        }
        const int n = db::scalar(db, sql, p).toInt();
        if (n == 0)
            continue;
        // The list holds only the marked source text; it is translated here, at the time of use,
        // so the message follows the current language.
        const QString what = QCoreApplication::translate("rz::tables::reftables", u.what);
        return deleting ? QCoreApplication::translate("rz::tables::reftables",
                                                      "Código em uso em %1 (%2 registos): não pode ser eliminado ... <Enter>")
                              .arg(what)
                              .arg(n)
                        : QCoreApplication::translate("rz::tables::reftables",
                                                      "%1 em uso em %2 (%3 registos): não pode ser alterado ... <Enter>")
                              .arg(value.toString().trimmed(), what)
                              .arg(n);
    }
    return {};
}

QString settlementTypeLookupSql(bool suppliers)
{
    return suppliers ? QStringLiteral("SELECT CODIGO, CNTDESCRI FROM FLIQDOCPARAM ORDER BY CODIGO")
                     : QStringLiteral("SELECT CODIGO, CNTDESCRI FROM LIQDOCPARAM ORDER BY CODIGO");
}

QString bankLookupSql()
{
    return QStringLiteral("SELECT CODIGO, NOME FROM BANCOS ORDER BY CODIGO");
}

QString depositSlipLookupSql()
{
    return QStringLiteral("SELECT BANCO, DATDEP, DEPNRO, BANCONOME, VALOR FROM TESDEPOSITOSMAS WHERE BANCO = :WBANCO "
                          "ORDER BY BANCO, DATDEP, DEPNRO");
}

QDate depositSlipDate(int bank, int depnro)
{
    // Sorting by date downwards and taking one row picks the latest slip: with number 12 on 3
    // March and on 9 May, the answer is 9 May. No row gives a null value, which toDate turns into
    // an invalid date.
    return db::scalar(db::club(),
                      QStringLiteral("SELECT DATDEP FROM TESDEPOSITOSMAS WHERE BANCO = :WBANCO AND DEPNRO = :WDEPNRO "
                                     "ORDER BY DATDEP DESC LIMIT 1"),
                      {{QStringLiteral(":WBANCO"), bank}, {QStringLiteral(":WDEPNRO"), depnro}})
        .toDate();
}

QString orderedBy(const QString &select, const QString &column)
{
    return select + QStringLiteral(" ORDER BY ") + column;
}

QString movementTypeName(const QString &code)
{
    // An unknown code gives a null value, and so an empty text; a type with a blank designation
    // looks the same to the caller.
    return db::scalar(db::club(), QStringLiteral("SELECT DESIGNACAO FROM TESTIPOMOV WHERE CODIGO = :WCODIGO"),
                      {{QStringLiteral(":WCODIGO"), code}})
        .toString()
        .trimmed();
}

} // namespace rz::tables::reftables
