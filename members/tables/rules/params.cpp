/*
 * Reads and writes the row CODIGO = 1 of a parameter table as a map by column name. The schema
 * catalogue decides which table and column names may enter the SQL text, and typed() turns a value
 * into its column's type before loadOrCreate() or update() binds it. The row has to exist before
 * update() runs, since a plain UPDATE cannot create it. The checks at the end answer with message
 * text, and an empty message means the typed code passes.
 */
#include "params.h"

#include "platform/core/amounts.h"
#include "platform/core/sql_values.h"
#include "platform/core/db.h"
#include "shell/rules/schema/catalog.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

namespace rz::members {

namespace {
// Throws for an unknown name instead of returning null, so callers use the reference without a
// check.
const schema::Table &tableOf(const QString &name)
{
    const schema::Table *t = schema::findTable(name.toLatin1().constData());
    if (!t)
        throw std::invalid_argument("unknown parameter table");
    return *t;
}

// Null means the catalogue has no such column: loadOrCreate() and update() then skip the value,
// while typed() throws.
const schema::Column *columnOf(const schema::Table &t, const QString &column)
{
    for (const schema::Column &c : t.columns)
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// The query must already stand on a row. Keys are upper-cased because PostgreSQL reports unquoted
// column names in lower case; nulls stay null and only real texts are trimmed.
QVariantMap rowMap(QSqlQuery &q)
{
    QVariantMap m;
    const QSqlRecord r = q.record();
    for (int i = 0; i < r.count(); ++i) {
        QVariant v = q.value(i);
        if (v.typeId() == QMetaType::QString && !v.isNull())
            v = v.toString().trimmed();
        m.insert(r.fieldName(i).toUpper(), v);
    }
    return m;
}
} // namespace

ParamRow::ParamRow(const QString &table) : table_(table.toUpper())
{
    tableOf(table_);   // only catalogue tables: the name goes into SQL
}

QStringList ParamRow::columns() const
{
    QStringList out;
    for (const schema::Column &c : tableOf(table_).columns)
        out << QString::fromLatin1(c.name);
    return out;
}

// A row that exists has at least one column, so an empty map can only mean that row 1 is missing.
QVariantMap ParamRow::load(const QSqlDatabase &db) const
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT * FROM %1 WHERE CODIGO = 1").arg(table_));
    if (!q.next())
        return {};
    return rowMap(q);
}

// Tries a plain read first and opens a transaction only when the row is missing. If another
// workstation inserts the row in between, ON CONFLICT DO NOTHING turns this insert into a no-op.
QVariantMap ParamRow::loadOrCreate(const QSqlDatabase &db, const QVariantMap &initial) const
{
    QVariantMap m = load(db);
    if (!m.isEmpty())
        return m;
    {
        db::Transaction tx(db);
        QStringList cols{QStringLiteral("CODIGO")}, marks{QStringLiteral("1")};
        db::Params p;
        int n = 0;
        // The key is fixed at 1 above, so a CODIGO in `initial` is ignored. Unknown columns are
        // dropped before typed() could throw on them.
        for (auto it = initial.constBegin(); it != initial.constEnd(); ++it) {
            if (it.key().compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0)
                continue;
            const schema::Column *c = columnOf(tableOf(table_), it.key());
            if (!c)
                continue;
            // Numbered by accepted columns: with CODIGO and two known columns in `initial`, the
            // marks are 1, :P0 and :P1.
            const QString ph = QStringLiteral(":P%1").arg(n++);
            cols << QString::fromLatin1(c->name);
            marks << ph;
            p.push_back({ph, typed(it.key(), it.value())});
        }
        db::exec(db,
                 QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (CODIGO) DO NOTHING")
                     .arg(table_, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 p);
        tx.commit();
    }
    // Read again rather than returning `initial`, so that column defaults, or the row another
    // workstation wrote first, reach the caller.
    return load(db);
}

QVariant ParamRow::typed(const QString &column, const QVariant &value, QString *error) const
{
    const schema::Column *c = columnOf(tableOf(table_), column);
    if (!c)
        throw std::invalid_argument("unknown parameter column");
    const QString caption = QString::fromLatin1(c->name);
    const bool empty = !value.isValid() || value.isNull()
                       || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
    // An empty value becomes a null carrying the column's type. For a not-null column with a
    // default, update() sees the error and refuses, while loadOrCreate() passes no error pointer
    // and inserts the default.
    if (empty) {
        if (c->notNull && c->defaultSql) {
            if (error)
                *error = tr("Campo obrigatório: %1 ... <Enter>").arg(caption);
            return QString::fromLatin1(c->defaultSql).toInt();
        }
        switch (c->type) {
        case schema::ColType::SmallInt:
        case schema::ColType::Int:
            return QVariant(QMetaType(QMetaType::Int));
        case schema::ColType::Float:
        case schema::ColType::Numeric:
            return QVariant(QMetaType(QMetaType::Double));
        default:
            return QVariant(QMetaType(QMetaType::QString));
        }
    }
    switch (c->type) {
    case schema::ColType::SmallInt:
    case schema::ColType::Int: {
        bool ok = false;
        const int n = value.toString().trimmed().toInt(&ok);
        // The range is symmetric: a smallint takes -32767 to 32767, so "40000" parses as an int
        // but is still refused here.
        const int limit = c->type == schema::ColType::SmallInt ? 32767 : 2147483647;
        if (!ok || n > limit || n < -limit) {
            if (error)
                *error = tr("Número inválido em %1 ... <Enter>").arg(caption);
            return QVariant(QMetaType(QMetaType::Int));
        }
        return n;
    }
    case schema::ColType::Float:
    case schema::ColType::Numeric: {
        // Values that are already numbers skip the text parsing.
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            return value.toDouble();
        // The decimal the text says (an amount: a fee's value, a penalty), a double only as bound.
        const QString s = value.toString().trimmed();
        const std::optional<Money8> typed = s.isEmpty() ? std::nullopt : parseMoney(s);
        if (!typed) {
            if (error)
                *error = tr("Número inválido em %1 ... <Enter>").arg(caption);
            return QVariant(QMetaType(QMetaType::Double));
        }
        return db::param(*typed);
    }
    case schema::ColType::Varchar:
        // A longer text is cut without an error: at width 3, "ABCDE" is bound as "ABC". A length
        // of 0 means no limit.
        return c->length > 0 ? value.toString().left(c->length) : value.toString();
    default:
        return value;
    }
}

// Every value is converted before the one UPDATE is sent, so a value that does not fit throws
// before anything is written.
void ParamRow::update(const QSqlDatabase &db, const QVariantMap &values) const
{
    QStringList sets;
    db::Params p;
    int n = 0;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const schema::Column *c = columnOf(tableOf(table_), it.key());
        if (!c || it.key().compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0)
            continue;
        QString error;
        const QVariant v = typed(it.key(), it.value(), &error);
        if (!error.isEmpty())
            throw std::invalid_argument(error.toStdString());
        const QString ph = QStringLiteral(":P%1").arg(n++);
        sets << QString::fromLatin1(c->name) + QStringLiteral(" = ") + ph;
        p.push_back({ph, v});
    }
    // Without this return the statement would have an empty SET list, which is a syntax error.
    if (sets.isEmpty())
        return;
    db::exec(db, QStringLiteral("UPDATE %1 SET %2 WHERE CODIGO = 1").arg(table_, sets.join(QStringLiteral(", "))), p);
}

void MemberParams::save(const QSqlDatabase &db, const QVariantMap &paramValues, const QVariantMap &letterheadValues)
{
    // Both rows exist: the screen created them on opening.
    db::Transaction tx(db);
    // An exception from either update leaves before the commit, so one row is not committed
    // without the other.
    params().update(db, paramValues);
    letterhead().update(db, letterheadValues);
    tx.commit();
}

bool MemberParams::categoryExists(const QSqlDatabase &db, const QString &sigla)
{
    if (sigla.trimmed().isEmpty())
        return true;
    // The typed sigla is upper-cased but the column is compared as stored, so " a " finds only a
    // category stored as "A".
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM CLB_CATEGORIAS WHERE SIGLA = :WSIGLA"),
                      {{QStringLiteral(":WSIGLA"), sigla.trimmed().toUpper()}})
               .toInt()
           > 0;
}

QString MemberParams::situationLabel(const QSqlDatabase &db, int codigo)
{
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT SIGLA, DESIGNACAO FROM CLB_SITUACAO WHERE CODIGO = :WCODIGO"),
                           {{QStringLiteral(":WCODIGO"), codigo}});
    if (!q.next())
        return {};
    // The blank between the parts is added even when both are empty, so an existing row never
    // gives an empty label and checkSituation() can read empty as missing.
    return q.value(0).toString().trimmed() + QLatin1Char(' ') + q.value(1).toString().trimmed();
}

QString MemberParams::checkSituation(const QSqlDatabase &db, const QString &text, QString *label)
{
    // Cleared first, so a failed or empty check does not leave the label of an earlier code on
    // display.
    if (label)
        label->clear();
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int code = t.toInt(&ok);
    if (!ok || code < 1 || code > 32767)
        return tr("Código de situação inválido ... <Enter>");
    const QString l = situationLabel(db, code);
    if (l.isEmpty())
        return tr("Situacao Inexistente ... <Enter>");
    if (label)
        *label = l;
    return {};
}

QString MemberParams::checkCategory(const QSqlDatabase &db, const QString &text)
{
    if (categoryExists(db, text))
        return {};
    return tr("Categoria Inexistente ... <Enter>");
}

} // namespace rz::members
