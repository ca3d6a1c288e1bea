// The road through README.md's "Stock": the stock tables filled by the project's script, the
// commercial parameters' stock switch and transactions typed from the commercial menu, and the
// supervisor's warehouse granted in the users' program.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/session.h"
#include "readme_road.h"
#include "stock_script_settings.h"
#include "tools/users/screens/users_menu.h"

namespace rz::test::road {

namespace {

// `scripts/stock-setup.sh` with its arguments, against the road's club database: a settings file
// of its own names the PostgreSQL server, or a folder root whose BDados/RUDEZO.db is the road's
// SQLite file. Its exit code; its output in `out`.
int stockScript(const QStringList &args, QString *out)
{
    QTemporaryDir root;
    const db::Target t = db::Connections::target(db::Club);
    const QString ini = root.filePath(QStringLiteral("velmorad.ini"));
    if (t.backend != db::Backend::PostgreSQL) {
        QDir().mkpath(root.filePath(QStringLiteral("BDados")));
        if (!QFile::link(t.sqliteFile, root.filePath(QStringLiteral("BDados/RUDEZO.db"))))
            return -1;
    }
    if (!writeStockScriptSettings(ini, root.path()))
        return -1;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORAD_SETTINGS"), ini);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral(RZ_SCRIPTS_DIR "/stock-setup.sh")} + args);
    if (!p.waitForFinished(60000))
        return -1;
    *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitCode();
}

} // namespace

// `scripts/stock-setup.sh defaults 2026`: warehouse 1, the sale and the customer's return, the
// year's stock parameters.
void walkStockTables()
{
    QString out;
    QCOMPARE(stockScript({QStringLiteral("defaults"), kRoadYear}, &out), 0);
    RZ_ROAD_STORED("STKARMAZEM", "CODIGO = 1 AND BLOQUEADO = 'N'");
    RZ_ROAD_STORED("STKTRS", "TRSCOD = 1 AND TRSTIP = 'S'");
    RZ_ROAD_STORED("STKTRS", "TRSCOD = 2 AND TRSTIP = 'E'");
    RZ_ROAD_STORED("STKPARGER", QStringLiteral("ANO = '%1'").arg(kRoadYear));
}

// Commercial menu "T - Tabelas", "A - Parâmetros Gerais": the screen opens on "Stocks Prod.
// Acabados ?", ticked by Space; Tab runs on through the other modules to "Ligação a Stocks":
// invoices, cash sales and delivery notes post the sale (1), credit notes the return (2).
void walkStockParameters()
{
    mainMenu();
    QVERIFY2(walk(QStringLiteral("{Ctrl+2}{Alt+T}a{Space}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}{Tab}1{Tab}2{Tab}1{Tab}1{Alt+G}")).isEmpty(),
             qPrintable(lastTrail()));
    RZ_ROAD_STORED("PARGER", QStringLiteral("ANO = '%1' AND STOCKS = 'S' AND TRSCODFACTURA = 1 AND TRSCODNCREDITO = 2 "
                                            "AND TRSCODVDINHEIRO = 1 AND TRSCODGUIREM = 1 AND TESOURARIA = 'S' AND PRC_DECIMAIS = 2")
                                 .arg(kRoadYear));
}

// The users' program (morvath), "E - Armazéns por Utilizador": the users on the left, the
// supervisor first; Tab to the warehouses, Space ticks warehouse 1, "Terminar"; "A - Sair".
void walkWarehouseGrant()
{
    // No user has a warehouse before the supervisor grants it, the supervisor included.
    QCOMPARE(rows(QStringLiteral("UTIL_ARMAZEM"), QStringLiteral("UTIL = 'SUPER'")), 0);
    // The users' program keeps its own application code in the session: the road's comes back.
    const QString application = session::CodAplicacao;
    {
        users::UsersMenuScreen morvath;
        morvath.show();
        QVERIFY(QTest::qWaitForWindowActive(&morvath));
        settle();
        const QString typed = walk(QStringLiteral("{Alt+E}{Tab}{Space}{Alt+T}{Alt+A}"));
        session::CodAplicacao = application;
        QVERIFY2(typed.isEmpty(), qPrintable(typed));
    }
    RZ_ROAD_STORED("UTIL_ARMAZEM", "UTIL = 'SUPER' AND ARMAZEM = 1");
}

} // namespace rz::test::road
