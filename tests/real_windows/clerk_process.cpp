#include "tests/real_windows/clerk_process.h"

#include <QProcessEnvironment>

#include "tests/support/test_db.h"

namespace rz::test {

ClerkProcess::ClerkProcess(const QString &screen, const TestDatabases &dbs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("RZ_TEST_X"));   // the test's display is the one to show on
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("RZ_CLERK_CLUB"), dbs.clubName());
    env.insert(QStringLiteral("RZ_CLERK_GENERAL"), dbs.generalName());
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(RZ_SECOND_CLERK), {screen});
    if (!process_.waitForStarted(10000))
        error_ = process_.errorString();
    else
        error_ = ask(QByteArray(), "ready");
}

ClerkProcess::~ClerkProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.write("quit\n");
    if (!process_.waitForFinished(10000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

// Sends `word` (none: only reads) and reads up to the answer's line (the first that begins with
// the answer's first word; any other line the program writes is passed over); the line when it
// is not `answer`, else nothing.
QString ClerkProcess::ask(const QByteArray &word, const QByteArray &answer)
{
    if (!word.isEmpty())
        process_.write(word + '\n');
    QString line;
    do {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(60000))
                return QStringLiteral("the second clerk's program did not answer %1 (%2)")
                    .arg(QString::fromLatin1((word.isEmpty() ? answer : word).left(24)), process_.errorString());
        }
        line = QString::fromUtf8(process_.readLine()).chopped(1);
        lastLine_ = line;
    } while (!line.startsWith(QLatin1String(answer.split(' ').constFirst())));
    return line.startsWith(QLatin1String(answer)) ? QString() : line;
}

bool ClerkProcess::typeAhead(const QString &keys, int *waiting)
{
    error_ = ask("type " + keys.toUtf8().toHex(), "typed 1");
    if (waiting)
        *waiting = lastLine_.mid(8).toInt();
    return error_.isEmpty();
}

bool ClerkProcess::taken(QStringList *boxes)
{
    error_ = ask(QByteArray(), "settled 1");
    if (!error_.isEmpty())
        return false;
    if (boxes)
        *boxes = lastLine_.mid(10).split(QChar(0x1f), Qt::SkipEmptyParts);
    return true;
}

bool ClerkProcess::comesBack()
{
    error_ = ask("front", "front 1");
    return error_.isEmpty();
}

} // namespace rz::test
