#include "workstations.h"

#include "platform/core/db.h"

#include <QSqlError>
#include <QThread>
#include <memory>
#include <vector>

namespace rz::test {

QStringList atOnce(int count, const QString &name, const std::function<QStringList(QSqlDatabase &conn, int n)> &work)
{
    std::vector<QStringList> errors(count);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int n = 1; n <= count; ++n)
        threads.emplace_back(QThread::create([&errors, &work, &name, n] {
            const QString connection = name + QString::number(n);
            QStringList &mine = errors[n - 1];
            {
                QSqlDatabase conn = QSqlDatabase::cloneDatabase(db::Club, connection);
                if (!conn.open()) {
                    mine << conn.lastError().text();
                } else {
                    try {
                        mine << work(conn, n);
                    } catch (const db::DbError &e) {
                        mine << e.message;
                    } catch (const std::exception &e) {
                        mine << QString::fromUtf8(e.what());
                    }
                }
                conn.close();
            }
            QSqlDatabase::removeDatabase(connection);
        }));
    for (auto &t : threads)
        t->start();
    QStringList late;
    for (int n = 1; n <= count; ++n) {
        QThread *t = threads[n - 1].get();
        if (!t->wait(QDeadlineTimer(60000))) {
            late << QStringLiteral("%1%2 did not finish within a minute").arg(name).arg(n);
            t->wait();
        }
    }
    QStringList all;
    for (const QStringList &e : errors)
        all << e;
    return all + late;
}

} // namespace rz::test
