// The second clerk: another program on the same X display and the same databases, on connections
// of its own, as a second workstation's. The test that starts it (clerk_process.h) says what to do
// on its standard input, one a line, and reads the answers on its standard output:
//   type <keys in hex>  its screen made the active window as a click on it does, the keys (the
//                       notation of keys.h, UTF-8) typed through the X server as one burst (xType)
//                       -> "typed 1 <key events not handed out yet>" once the program read them
//                       all from the server (0: its window not active);
//                       then, once every one of them is taken -> "settled 1 <the boxes shown
//                       meanwhile, \x1f between>" (0: not all taken within 30 s)
//   front               its screen made the active window again, as its clerk's click on it does
//                       (his keys typed ahead wait while another program's window has the
//                       keyboard) -> "front 1" once asked, "front 0" when it could not be
//   quit                the screen closes and the program ends
// Started with the screen's name ("sales" or "members"); it says "ready" once the screen shows.
// The databases come from RZ_CLERK_CLUB and RZ_CLERK_GENERAL (SQLite files, or PostgreSQL databases
// on RZ_PG_HOST ... when RZ_TEST_BACKEND is pgsql).
#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QTimer>
#include <QTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "commercial/sales/screens/documents/sales_documents.h"
#include "members/records/screens/commands.h"
#include "members/records/screens/file/member_file.h"
#include "platform/core/db.h"
#include "platform/core/session.h"
#include "platform/ui/alt_keys.h"
#include "platform/ui/key_style.h"
#include "platform/ui/program_start.h"
#include "platform/ui/x11_keys.h"
#include "tests/real_windows/x_activate.h"
#include "tests/support/x_keys.h"

using namespace rz;

namespace {

db::Target target(const char *variable)
{
    db::Target t;
    const QString name = qEnvironmentVariable(variable);
    if (qEnvironmentVariable("RZ_TEST_BACKEND") == QLatin1String("pgsql")) {
        t.backend = db::Backend::PostgreSQL;
        t.host = qEnvironmentVariable("RZ_PG_HOST");
        t.port = qEnvironmentVariableIntValue("RZ_PG_PORT");
        t.user = qEnvironmentVariable("RZ_PG_USER");
        t.password = qEnvironmentVariable("RZ_PG_PASSWORD");
        t.database = name;
    } else {
        t.sqliteFile = name;
    }
    return t;
}

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

// The session each screen's tests work in: user ANA on the working day of their fixtures.
std::unique_ptr<QWidget> openScreen(const QString &which)
{
    session::UtilActual = QStringLiteral("ANA");
    session::CodAplicacao = QStringLiteral("RUDEZO");
    session::LinguaActiva = 0;
    if (which == QLatin1String("sales")) {
        session::NroEmpresa = 1;
        session::setDataTrabalho(QDate(2010, 6, 30));
        return std::make_unique<commercial::sales::SalesDocumentsScreen>();
    }
    session::setDataTrabalho(QDate(2026, 6, 15));
    members::registerMemberEventCommands();
    return std::make_unique<members::MemberFileScreen>();
}

// Something is still on its way: a key not handed out or held for a move, or a box or dialog the
// window manager has not focused yet (xSettle asked for no quiet interval, looking a moment only).
bool busy()
{
    return !rz::test::xSettle(1, 30);
}

} // namespace

int main(int argc, char **argv)
{
    ui::startsOnX(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ui::installAltKeys();
    ui::useKeyStyle();
    ui::installX11Keys();
    db::Connections::setTarget(db::Club, target("RZ_CLERK_CLUB"));
    db::Connections::setTarget(db::General, target("RZ_CLERK_GENERAL"));
    const std::unique_ptr<QWidget> screen = openScreen(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    screen->setWindowTitle(screen->windowTitle() + QStringLiteral(" (2)"));
    screen->move(560, 0);
    screen->show();
    if (!QTest::qWaitForWindowExposed(screen.get()))
        return 1;
    rz::test::XBoxes boxes;
    rz::test::XKeyTrail trail;   // on its standard error with each answer: what a failing test shows
    qsizetype reported = 0;   // the boxes already said
    // The keys typed are watched from whatever event loop runs (the screen's, or a box's they
    // opened), never waited for inside the command: a box answered meanwhile must be able to return.
    QTimer settling;
    settling.setInterval(10);
    QElapsedTimer quiet, total;
    int keysSeen = 0;
    QObject::connect(&settling, &QTimer::timeout, [&] {
        if (busy() || rz::test::xKeysReceived() != keysSeen) {
            keysSeen = rz::test::xKeysReceived();
            quiet.start();
        }
        const bool settled = quiet.elapsed() >= 300;
        if (!settled && total.elapsed() < 30000)
            return;
        settling.stop();
        std::fputs(qPrintable(QStringLiteral("the second clerk's keys:\n") + trail.text() + QLatin1Char('\n')), stderr);
        trail.lines.clear();
        say(QStringLiteral("settled %1 ").arg(settled ? 1 : 0) + boxes.shown.mid(reported).join(QChar(0x1f)));
        reported = boxes.shown.size();
    });
    QByteArray input;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, [&] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0) {
            app.quit();
            return;
        }
        input.append(buf, n);
        for (qsizetype end = input.indexOf('\n'); end >= 0; end = input.indexOf('\n')) {
            const QByteArray word = input.left(end).trimmed();
            input.remove(0, end + 1);
            if (word.startsWith("type ")) {
                if (!rz::test::clerkActivates(screen.get())) {
                    say(QStringLiteral("typed 0 its window did not become the active one"));
                    continue;
                }
                rz::test::xType(QString::fromUtf8(QByteArray::fromHex(word.mid(5))));
                (void)rz::test::xKeysRead();   // the X server sent every key and the program read them
                say(QStringLiteral("typed 1 %1").arg(ui::x11KeysWaiting()));
                keysSeen = rz::test::xKeysReceived();
                quiet.start();
                total.start();
                settling.start();
            } else if (word == "front") {
                say(QStringLiteral("front %1").arg(rz::test::clerkPutsInFront(screen.get()) ? 1 : 0));
            } else if (word == "quit") {
                screen->close();
                app.quit();
            }
        }
    });
    say(QStringLiteral("ready"));
    return app.exec();
}
