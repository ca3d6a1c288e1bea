/*
 * Reads and writes the single company record through a buffered dataset that the caller passes in.
 * A save seeks row 1, creates it if missing, sets the values, applies them and reads the row back,
 * which leaves it current for toSession to copy into the session.
 */
#include "company.h"

#include "platform/core/session.h"
#include "shell/rules/schema/catalog.h"

namespace rz::shell::company {

namespace {
const QStringList keyCols{QStringLiteral("EMPNRO")};
}

Dataset *createEmpresas(QObject *parent)
{
    auto *ds = new Dataset(QStringLiteral("DBGERAL1"), parent);
    ds->setObjectName(QStringLiteral("EMPRESAS"));
    ds->setSql(QStringLiteral("SELECT * FROM EMPRESAS ORDER BY EMPNRO"));
    ds->setUpdateTable(QStringLiteral("EMPRESAS"), keyCols);
    return ds;
}

bool reopenAndSeek(Dataset &e)
{
    e.close();
    e.open();
    return e.locate(keyCols, {1});
}

namespace {
// Writes the buffered change (dropped when refused) and reads the record back.
void applyAndReopen(Dataset &e)
{
    try {
        e.applyUpdates();
    } catch (...) {
        e.cancelUpdates();
        throw;
    }
    reopenAndSeek(e);
}
} // namespace

void createCompany1(Dataset &e)
{
    e.open();
    e.append();
    e.setValue(QStringLiteral("EMPNRO"), 1);
    applyAndReopen(e);
}

int columnWidth(const QString &column)
{
    if (const schema::Table *t = schema::findTable("EMPRESAS"))
        for (const schema::Column &c : t->columns)
            if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
                return c.type == schema::ColType::Varchar ? c.length : 0;
    return 0;
}

void saveCompany(Dataset &e, const QVariantMap &values)
{
    if (!e.isOpen() || !e.locate(keyCols, {1})) {
        // The row may be missing only from an old read, so a fresh one is tried before inserting;
        // a second row with EMPNRO 1 would repeat the key.
        if (!reopenAndSeek(e))
            createCompany1(e);
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        QVariant v = it.value();
        const int w = columnWidth(it.key());
        // With a width of 30, a text of 35 characters keeps its first 30. Width 0, for numbers and
        // unknown columns, leaves the value and its type untouched.
        if (w > 0)
            v = v.toString().left(w);
        e.setValue(it.key(), v);
    }
    applyAndReopen(e);
}

void toSession(const Dataset &e)
{
    session::NroEmpresa = 1;
    session::LocalidadeEmpresa = e.value(QStringLiteral("LOCALIDADE")).toString();
    session::NomeEmpresa = e.value(QStringLiteral("NOME")).toString();
    session::PathLogoEmpresa = e.value(QStringLiteral("PATHFOTOSLOGO")).toString();
}

} // namespace rz::shell::company
