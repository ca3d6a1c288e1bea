// The short ways the SAF-T (PT) export takes for the values it meets most, against the general
// ones they stand in for: the numbers' decimal form, and SQLite text read as stored.
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <charconv>
#include <cmath>

#include "commercial/sales/rules/saft/saft_writer.h"
#include "platform/core/db.h"
#include "platform/core/sqlite_rows.h"
#include "tests/support/test_classes.h"

using namespace rz::commercial::saft;

namespace {

// The shortest decimal that reads back as v, in plain notation, when it has at most 15
// significant digits (what the file writes then); empty when it needs more.
QString shortestUpTo15(double v)
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    const QString text = QString::fromLatin1(buf, r.ptr - buf);
    int digits = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (!c.isDigit() || (leading && c == u'0'))
            continue;
        leading = false;
        ++digits;
    }
    // Trailing zeros of a whole number are no significant digits of its shortest form.
    if (!text.contains(u'.'))
        for (qsizetype i = text.size() - 1; i > 0 && text[i] == u'0'; --i)
            --digits;
    return digits <= 15 ? text : QString();
}

} // namespace

class TstSaftSpeedPaths : public QObject {
    Q_OBJECT
private slots:
    // Quantities and prices of up to four decimals take a short way to their decimal form: the
    // same text as the shortest decimal reading back as the value, near and far from the limits
    // of the short way, and for values it must leave to the general one.
    void numbersAsTheirShortestDecimal()
    {
        QRandomGenerator rng(20100101);
        QList<double> values = {0.0001, -0.0001, 0.00015, 99999999999.9999, 100000000000.0001, 1e11, 1e15, 123456789012.345,
                                0.1 + 0.2, 1.0 / 3, 2.5e-5, 4503599627370496.0, 12.5, -7, 1e-20,
                                // The widest plain forms there are.
                                1e300, -1.5e308, 1e-300, -4.9e-324, 2.2250738585072014e-308, 1.7976931348623157e308};
        for (int i = 0; i < 20000; ++i) {
            const qint64 units = qint64(rng.bounded(std::pow(10.0, double(1 + i % 16))));
            const double v = double(i % 2 ? -units : units) / std::pow(10.0, double(i % 7));
            values << v << std::nextafter(v, 1e300) << rng.generateDouble() * std::pow(10.0, double(i % 12));
        }
        for (const double v : values) {
            const QString expected = shortestUpTo15(v);
            if (v == 0 || expected.isEmpty())
                continue;
            char buf[kNumberChars];
            const QString written = QString::fromLatin1(buf, generalChars(v, buf));
            QVERIFY2(written == expected, qPrintable(QStringLiteral("%1: %2").arg(expected, written)));
        }
    }

    // SQLite text read as stored where it is ASCII, converted where it is not: the same text as
    // the driver reads, empty and missing values apart.
    void sqliteTextAsTheDriverReadsIt()
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("speed_paths"));
            db.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("CREATE TABLE T (N INTEGER, V)")));
            const QStringList texts = {QStringLiteral("Artigo de mercearia"), QStringLiteral(""), QStringLiteral("Ção €"),
                                       QStringLiteral("😀 e ✓"), QStringLiteral("  blanks  "), QStringLiteral("a\tb\r\n")};
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO T (N, V) VALUES (?, ?)")));
            for (int i = 0; i < texts.size(); ++i) {
                q.addBindValue(i);
                q.addBindValue(texts[i]);
                QVERIFY(q.exec());
            }
            QVERIFY(q.exec(QStringLiteral("INSERT INTO T (N, V) VALUES (100, NULL), (101, 12.5), (102, 7)")));
            rz::db::SqliteRows rows(db, QStringLiteral("SELECT N, V FROM T ORDER BY N"));
            QSqlQuery plain(QStringLiteral("SELECT N, V FROM T ORDER BY N"), db);
            int n = 0;
            while (rows.next()) {
                QVERIFY(plain.next());
                const QString text = rows.toString(1);
                QCOMPARE(text, plain.value(1).toString());
                QCOMPARE(text.isNull(), plain.value(1).isNull());
                if (n < texts.size())
                    QCOMPARE(text, texts[n]);
                ++n;
            }
            QCOMPARE(n, int(texts.size()) + 3);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("speed_paths"));
    }
};

RZ_TEST_GUILESS_MAIN(tst_saft_speed_paths, TstSaftSpeedPaths)
#include "tst_saft_speed_paths.moc"
