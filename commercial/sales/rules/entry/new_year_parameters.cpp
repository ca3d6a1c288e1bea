/*
 * Creates the next year's PARGER row by copying the working year's row inside the database,
 * without loading its values here. The column list is built from the schema catalogue less the
 * year and the emptied columns, so a column added to the catalogue is carried over unless it is
 * listed as emptied. The caller can copy without overwrite first, ask the question on
 * TargetExists, and call again with overwrite.
 */
#include "new_year_parameters.h"

#include "platform/core/db.h"
#include "shell/rules/schema/catalog.h"

namespace rz::commercial::sales {

QString NewYearParameters::nextYear(const QString &year)
{
    bool ok = false;
    const int y = year.trimmed().toInt(&ok);
    // 9999 is refused because its next year would have five digits; "0999" reads as 999 and is
    // refused too.
    if (!ok || y < 1000 || y > 9998)
        return {};
    return QString::number(y + 1);
}

bool NewYearParameters::exists(const QSqlDatabase &db, const QString &year)
{
    return db::scalar(db, QStringLiteral("SELECT COUNT(*) FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), year}}).toInt() > 0;
}

const QStringList &NewYearParameters::emptiedColumns()
{
    // Built once, on first use: six prefixes by five numbers give 30 counters, FCNRO1 to AVNRO5,
    // and five settings follow.
    static const QStringList cols = [] {
        QStringList c;
        for (const char *kind : {"FC", "VD", "NC", "GR", "GT", "AV"})
            for (int n = 1; n <= 5; ++n)
                c << QStringLiteral("%1NRO%2").arg(QLatin1String(kind)).arg(n);
        c << QStringLiteral("PATHINFARTIGOS") << QStringLiteral("COPIAS_TALAO") << QStringLiteral("CLIENTE_FACT")
          << QStringLiteral("GAVETA_AUTO") << QStringLiteral("PROMOCAO");
        return c;
    }();
    return cols;
}

NewYearParameters::Status NewYearParameters::copy(const QSqlDatabase &db, const QString &fromYear, bool overwrite)
{
    const QString target = nextYear(fromYear);
    // A year that cannot be advanced is answered as a missing source, before the database is
    // touched.
    if (target.isEmpty())
        return Status::SourceMissing;
    // Column names come from the catalogue: fixed upper-case words.
    QStringList copied;
    for (const schema::Column &c : schema::findTable("PARGER")->columns) {
        // Upper case is needed because the comparison with emptiedColumns is case-sensitive.
        const QString name = QString::fromLatin1(c.name).toUpper();
        if (name != QLatin1String("ANO") && !emptiedColumns().contains(name))
            copied << name;
    }
    const QString list = copied.join(QStringLiteral(", "));
    db::Transaction tx(db);
    if (!exists(db, fromYear))
        return Status::SourceMissing;
    if (exists(db, target)) {
        if (!overwrite)
            return Status::TargetExists;
        db::exec(db, QStringLiteral("DELETE FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), target}});
    }
    // Both %1 take the same list, which keeps each value in its own column; only ANO differs,
    // taken from :WNOVO. Emptied columns are simply not named.
    db::exec(db, QStringLiteral("INSERT INTO PARGER (ANO, %1) SELECT :WNOVO, %1 FROM PARGER WHERE ANO = :WANO").arg(list),
             {{QStringLiteral(":WNOVO"), target}, {QStringLiteral(":WANO"), fromYear}});
    tx.commit();
    return Status::Done;
}

QString NewYearParameters::existsQuestion()
{
    return tr("Parâmetros Gerais já Existem !!! Deseja Reescrever ?");
}

QString NewYearParameters::sourceMissingMessage()
{
    return tr("Parâmetros Gerais Inexistentes !!!");
}

} // namespace rz::commercial::sales
