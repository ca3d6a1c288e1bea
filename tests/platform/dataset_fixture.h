#pragma once
// A dataset test class's databases, the table every case works on (T_CODES, three rows, or
// thousands with ties and nulls for the page reads), the reads the cases check it with and a
// second workstation's alias, `Other`.
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include "platform/core/dataset.h"
#include "platform/core/dataset_reader.h"
#include "platform/core/dataset_rows.h"
#include "platform/core/db.h"
#include "tests/support/test_db.h"

namespace dataset_fixture {
using namespace rz;

inline int count(const QString &where = QStringLiteral("1=1"))
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM T_CODES WHERE ") + where).toInt();
}

// A second workstation: its own connection to the same club database.
inline const QString Other = QStringLiteral("OTHERWS");

inline QString text(const QString &sql)
{
    return db::scalar(db::club(), sql).toString();
}

// Every CODIGO of a dataset read to its end, in the order it was read.
inline QList<int> codesOf(Dataset &ds)
{
    ds.fetchAll();
    QList<int> out;
    for (int r = 0; r < ds.rowCount(); ++r)
        out << ds.value(r, QStringLiteral("CODIGO")).toInt();
    return out;
}

inline QList<int> codesOf(const QString &sql)
{
    QList<int> out;
    QSqlQuery q = db::exec(db::club(), sql);
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// The rows of T_CODES as a workstation reads them, ready to edit.
inline DatasetRows readCodes(DatasetReader &reader)
{
    reader.setSql(QStringLiteral("SELECT * FROM T_CODES ORDER BY CODIGO"));
    reader.setUpdateKey({QStringLiteral("CODIGO")});
    DatasetRows rows;
    QVector<DatasetRow> read = reader.open();
    rows.setFields(reader.fields());
    rows.replace(std::move(read));
    return rows;
}

inline QVariant stored(const QString &column, int codigo)
{
    return db::scalar(db::club(), QStringLiteral("SELECT %1 FROM T_CODES WHERE CODIGO = :C").arg(column), {{":C", codigo}});
}

// Three rows of codes, on a table made afresh.
inline void makeCodes()
{
    db::execScript(db::club(), {QStringLiteral("DROP TABLE IF EXISTS T_CODES"),
                                QStringLiteral("CREATE TABLE T_CODES (CODIGO SMALLINT NOT NULL PRIMARY KEY, "
                                               "SIGLA VARCHAR(2), DESIGNACAO VARCHAR(30), VALOR DOUBLE PRECISION)")});
    for (int i = 1; i <= 3; ++i)
        db::exec(db::club(), QStringLiteral("INSERT INTO T_CODES VALUES (:C, :S, :D, :V)"),
                 {{":C", i}, {":S", QStringLiteral("S%1").arg(i)}, {":D", QStringLiteral("Row %1").arg(i)}, {":V", i * 1.5}});
}

// `rows` more codes from 10 on: many equal names and some without one.
inline void fillBig(int rows)
{
    db::Transaction tx(db::club());
    QSqlQuery q(db::club());
    q.prepare(QStringLiteral("INSERT INTO T_CODES (CODIGO, SIGLA, DESIGNACAO) VALUES (:C, :S, :D)"));
    for (int i = 10; i < 10 + rows; ++i) {
        q.bindValue(QStringLiteral(":C"), i);
        q.bindValue(QStringLiteral(":S"), QStringLiteral("X"));
        // many equal names and some without a name: ties and nulls across page borders
        q.bindValue(QStringLiteral(":D"), i % 9 == 0 ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QStringLiteral("N%1").arg(i % 37, 2, 10, QLatin1Char('0'))));
        QVERIFY(q.exec());
    }
    tx.commit();
}

// A test class's databases, with the second workstation's alias on them: made at its start...
inline std::unique_ptr<test::TestDatabases> startDatasetCase()
{
    auto dbs = std::make_unique<test::TestDatabases>(false);
    db::Connections::setTarget(Other, db::Connections::target(db::Club));
    return dbs;
}

// ...and let go at its end.
inline void endDatasetCase(std::unique_ptr<test::TestDatabases> &dbs)
{
    db::Connections::setTarget(Other, {});
    dbs.reset();
}

} // namespace dataset_fixture
