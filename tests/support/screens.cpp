/*
 * Support for screen tests: one insert gives a user rights, and the widget helpers only read or
 * draw what a screen already shows. GaugeUnderTest lends its `watch` to the batch code for its own
 * lifetime. Its timer has to be set before the batch starts, since it is the event loop turning
 * inside the run that lets it press the button.
 */
#include "screens.h"

#include "platform/core/db.h"
#include "test_db.h"

#include <QApplication>
#include <QHeaderView>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

namespace rz::test {

void grant(const QString &chapter, const QString &program, const QString &flags, const QString &user)
{
    const QStringList cols = {"ACEDER", "INSERIR", "ALTERAR", "ELIMINAR", "IMPORTAR", "IMPRIMIR", "ARQUIVAR", "MAIL", "SCANNER"};
    db::Params p{{":A", QStringLiteral("RUDEZO")}, {":C", chapter}, {":P", program}, {":U", user}};
    QStringList names, values;
    for (int i = 0; i < cols.size(); ++i) {
        // Each column name also serves as its placeholder. `flags` is read by position, so "SN"
        // gives ACEDER "S" and INSERIR "N", and the other seven get empty text.
        names << cols.at(i);
        values << QLatin1Char(':') + cols.at(i);
        p.push_back({QLatin1Char(':') + cols.at(i), flags.mid(i, 1)});
    }
    db::exec(db::general(),
             QStringLiteral("INSERT INTO APLICACAODET (APLICACAO, CAPITULO, PROGRAMA, UTIL, %1) VALUES (:A, :C, :P, :U, %2)")
                 .arg(names.join(", "), values.join(", ")),
             p);
}

void grab(QWidget *w, const QString &name)
{
    w->grab().save(QStringLiteral(RZ_BUILD_DIR "/%1_%2.png").arg(name, runName()));
}

QStringList columnsOutOfSight(const QAbstractItemView *grid)
{
    const QHeaderView *h = nullptr;
    if (auto *table = qobject_cast<const QTableView *>(grid))
        h = table->horizontalHeader();
    else if (auto *tree = qobject_cast<const QTreeView *>(grid))
        h = tree->header();
    QStringList out;
    if (!h || h->isHidden() || !grid->model())
        return out;
    // Positions are those of the whole header, not of the scrolled view, so scrolling does not
    // change the answer. One pixel over is allowed: in a 400 pixel viewport a column ending at 401
    // passes and one ending at 402 is listed.
    for (int c = 0; c < h->count(); ++c)
        if (!h->isSectionHidden(c) && h->sectionSize(c) > 0 && h->sectionPosition(c) + h->sectionSize(c) > grid->viewport()->width() + 1)
            out << grid->model()->headerData(c, Qt::Horizontal).toString().trimmed();
    return out;
}

GaugeUnderTest::GaugeUnderTest()
{
    watch.gaugeAtOnce = true;
    rz::ui::Batch::setWatch(&watch);
}

GaugeUnderTest::~GaugeUnderTest()
{
    // The timer's function writes to this object, so it must not outlive it. The QPointer is null
    // once the timer has deleted itself.
    delete timer_;
    rz::ui::Batch::setWatch(nullptr);
}

void GaugeUnderTest::pressStopAtFirstTurn(const QString &name)
{
    // Fires at every turn of the event loop until the batch is running, then presses "Parar".
    auto *timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [this, name, timer] {
        if (!rz::ui::Batch::running(name))
            return;
        // Stopped before the click, which could turn the event loop and fire a zero interval timer
        // again.
        timer->stop();
        timer->deleteLater();
        firedInRun = true;
        for (QWidget *w : QApplication::allWidgets()) {
            auto *gauge = qobject_cast<QProgressDialog *>(w);
            if (!gauge || gauge->objectName() != QLatin1String("BatchGauge"))
                continue;
            if (auto *stop = gauge->findChild<QPushButton *>()) {
                if (stop->isVisible())
                    QTest::mouseClick(stop, Qt::LeftButton);
                else
                    stop->click();
                pressed = true;
            }
        }
    });
    timer->start();
    timer_ = timer;
}

} // namespace rz::test
