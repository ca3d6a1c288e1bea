#include "workstations.h"

#include <QSqlError>
#include <QThread>
#include <algorithm>
#include <memory>
#include <vector>

namespace rz::test {

AtOnce atOnce(int count, const QString &name, const std::function<void(Workstation &)> &work)
{
    std::vector<Workstation> stations(count);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int n = 1; n <= count; ++n) {
        Workstation &w = stations[n - 1];
        w.n = n;
        w.name = name + QString::number(n);
        threads.emplace_back(QThread::create([&w, &work] {
            w.conn = QSqlDatabase::cloneDatabase(db::Club, w.name);
            if (!w.conn.open()) {
                w.errors << w.conn.lastError().text();
            } else {
                try {
                    work(w);
                } catch (const db::DbError &e) {
                    w.errors << e.message;
                } catch (const std::exception &e) {
                    w.errors << QString::fromUtf8(e.what());
                }
            }
            w.conn.close();
            w.conn = QSqlDatabase();
            QSqlDatabase::removeDatabase(w.name);
        }));
    }
    for (auto &t : threads)
        t->start();
    AtOnce out;
    for (int n = 1; n <= count; ++n) {
        QThread *t = threads[n - 1].get();
        if (!t->wait(QDeadlineTimer(60000))) {
            out.errors << QStringLiteral("%1 did not finish within a minute").arg(stations[n - 1].name);
            t->wait();
        }
    }
    for (const Workstation &w : stations) {
        out.taken << w.taken;
        out.errors << w.errors;
    }
    std::sort(out.taken.begin(), out.taken.end());
    return out;
}

QList<int> consecutive(int first, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << first + i;
    return out;
}

} // namespace rz::test
