/*
 * Looks after the yearly parameter row of PARGER, keyed by ANO, and the one row of document texts
 * in FACTURAOBS. ensureParGer adds whichever is missing, and the two select functions point a
 * dataset at these rows for reading and updating. The log switches of the yearly row are combined
 * with the user's own flag into the "S" or "N" that refreshCriarLogs keeps in the session.
 */
#include "params.h"

#include "platform/core/dataset.h"
#include "platform/core/db.h"
#include "platform/core/session.h"

namespace rz::commercial {

namespace {
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");
} // namespace

// Each pair is a PARGER column and its starting value. ensureParGer uses the name both as column
// and as parameter, so it must exist in the table and appear once here. A column not listed gets
// the table's own default.
QList<QPair<QString, QVariant>> parGerDefaults()
{
    QList<QPair<QString, QVariant>> d;
    for (const char *c : {"STOCKS", "TESOURARIA", "TIPOFACTURA", "TIPOGUITRANSP", "TIPOAVISLANC", "AGRUPAGR", "LIMCRE",
                          "STK_PRODUTOS", "LOG_DESCTO", "LOG_CNDPGT", "LOG_PRECO", "LOG_DELDOC", "LOG_DELARTG",
                          "LOG_CLIELIMINADO", "GUIAS_TXT", "ALTER_DATVENC"})
        d.append({QString::fromLatin1(c), N});
    for (const char *c : {"TIPOCUSTO", "TIPOFACPRO", "TIPOFACCONS"})
        d.append({QString::fromLatin1(c), QStringLiteral("1")});
    for (const char *c : {"BANCOS", "GAVETA_AUTO", "LOGUTIL", "POS_PRZVALID", "BLOQUEIO_GUIAS"})
        d.append({QString::fromLatin1(c), S});
    // Line values keep the euro's cents: with none the sales lines would round to whole euros.
    d.append({QStringLiteral("PRC_DECIMAIS"), kPriceDecimals});
    return d;
}

bool parGerExists(const QString &ano)
{
    return db::scalar(db::club(), QStringLiteral("SELECT COUNT(*) FROM PARGER WHERE ANO = :WANO"),
                      {{QStringLiteral(":WANO"), ano}})
               .toInt() > 0;
}

bool ensureParGer(const QString &ano)
{
    const QSqlDatabase c = db::club();
    // One transaction spans both inserts, so the year's row and the text row are committed
    // together.
    db::Transaction tx(c);
    bool created = false;
    if (db::scalar(c, QStringLiteral("SELECT COUNT(*) FROM PARGER WHERE ANO = :WANO"), {{QStringLiteral(":WANO"), ano}})
            .toInt() == 0) {
        QStringList cols{QStringLiteral("ANO")}, marks{QStringLiteral(":ANO")};
        db::Params p{{QStringLiteral(":ANO"), ano}};
        // Columns, markers and values grow in step: STOCKS adds "STOCKS", ":STOCKS" and the value
        // "N".
        for (const auto &d : parGerDefaults()) {
            cols << d.first;
            marks << QLatin1Char(':') + d.first;
            p.push_back({QLatin1Char(':') + d.first, d.second});
        }
        // Another session may insert the same year after the count above; its row then stays as it
        // is and no error is raised.
        db::exec(c,
                 QStringLiteral("INSERT INTO PARGER (%1) VALUES (%2) ON CONFLICT (ANO) DO NOTHING")
                     .arg(cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                 p);
        created = true;
    }
    // Runs on every call, also when the year already exists, because selectDocumentTexts reads
    // just this row.
    db::exec(c, QStringLiteral("INSERT INTO FACTURAOBS (CODIGO) VALUES (1) ON CONFLICT (CODIGO) DO NOTHING"));
    tx.commit();
    return created;
}

bool tipoCustoValid(const QString &value)
{
    const QString v = value.trimmed();
    // Empty is accepted as well. Only a trimmed copy is tested, so " 2 " passes and the caller
    // still holds the spaces.
    return v.isEmpty() || v == QLatin1String("1") || v == QLatin1String("2") || v == QLatin1String("3");
}

QString extFotoToStore(const QString &typed)
{
    const QString v = typed.trimmed();
    // The limit of four characters includes the dot: ".jpg" gives ".JPG" and ".tiff" gives ".TIF".
    // The default keeps its mixed case.
    return v.isEmpty() ? QStringLiteral(".Jpg") : v.toUpper().left(4);
}

LogOptions logOptions(const QString &ano)
{
    LogOptions o;
    QSqlQuery q = db::exec(db::club(),
                           QStringLiteral("SELECT LOGUTIL, LOG_CLIELIMINADO, LOG_PLAFOND, LOG_DESCTO, LOG_CNDPGT, LOG_PRECO, "
                                          "LOG_DELDOC, LOG_DELARTG FROM PARGER WHERE ANO = :WANO"),
                           {{QStringLiteral(":WANO"), ano}});
    if (!q.next())
        return o;
    // Anything but "N" counts as on, including NULL and empty. The index is the column's position
    // in the SELECT, so both lists must change together.
    auto on = [&q](int i) { return q.value(i).toString().trimmed() != N; };
    o.found = true;
    o.logUtil = on(0);
    o.cliEliminado = on(1);
    o.plafond = on(2);
    o.descto = on(3);
    o.cndPgt = on(4);
    o.preco = on(5);
    o.delDoc = on(6);
    o.delArtg = on(7);
    return o;
}

QString deriveCriarLogs(const QString &util, const QString &ano)
{
    // The user's flag comes from the general database, the year's options from the club one. An
    // unknown user yields an empty text and so "N".
    const QString own = db::scalar(db::general(), QStringLiteral("SELECT LOGGERAL FROM UTILIZADORES WHERE NRO = :WUTIL"),
                                   {{QStringLiteral(":WUTIL"), util}})
                            .toString()
                            .trimmed()
                            .toUpper();
    if (own != S)
        return N;
    const LogOptions o = logOptions(ano);
    // found is tested too, so a year without a PARGER row gives "N".
    return o.found && o.logUtil ? S : N;
}

void refreshCriarLogs()
{
    try {
        // User and year are read from the session at this moment, so a later change of either
        // needs another call.
        session::CriarLogs = deriveCriarLogs(session::UtilActual, session::AnoTrabalho);
    } catch (const db::DbError &) {
        // The switch keeps its value; the screens that write the log report their own failures.
    }
}

void selectParGer(Dataset &ds, const QString &ano)
{
    ds.setSql(QStringLiteral("SELECT * FROM PARGER WHERE ANO = :WANO ORDER BY ANO"));
    ds.setUpdateTable(QStringLiteral("PARGER"), {QStringLiteral("ANO")});
    ds.setParam(QStringLiteral(":WANO"), ano);
}

void selectDocumentTexts(Dataset &ds)
{
    ds.setSql(QStringLiteral("SELECT * FROM FACTURAOBS WHERE CODIGO = 1 ORDER BY CODIGO"));
    ds.setUpdateTable(QStringLiteral("FACTURAOBS"), {QStringLiteral("CODIGO")});
}

} // namespace rz::commercial
