#pragma once
// Screen tests: the test user's rights on a program and pictures of the screens as drawn.
#include <QString>
#include <QStringList>

#include <QPointer>
#include <QTimer>

#include "platform/ui/batch.h"

class QAbstractItemView;
class QWidget;

namespace rz::test {

// Grants `user` the rights in `flags` (ACEDER, INSERIR, ALTERAR, ELIMINAR, IMPORTAR, IMPRIMIR,
// ARQUIVAR, MAIL, SCANNER: "S" or "N" each) on a program of a chapter. The rights read before
// stay cached until rz::rights::clearGrants.
void grant(const QString &chapter, const QString &program, const QString &flags = QStringLiteral("SSSSSSSSS"),
           const QString &user = QStringLiteral("TESTE"));

// The widget as drawn, saved as <build folder>/<name>_<backend>.png.
void grab(QWidget *w, const QString &name);

// The captions of a grid's shown columns that lie past its right edge, which the user must scroll
// sideways to see; empty when every column is in sight.
QStringList columnsOutOfSight(const QAbstractItemView *grid);

// A long run's gauge under test, for the life of the object: every step is recorded (`watch`) and
// the gauge shows at its first step. pressStopAtFirstTurn() sets a timer that fires at every turn
// of the event loop until the batch `name` runs: firing then shows that the run turns the event
// loop while it works, and it presses the gauge's "Parar".
class GaugeUnderTest {
public:
    GaugeUnderTest();
    ~GaugeUnderTest();
    void pressStopAtFirstTurn(const QString &name);
    rz::ui::Batch::Watch watch;
    bool firedInRun = false;   // the timer fired while the batch ran
    bool pressed = false;      // and found the gauge's "Parar" to press

private:
    QPointer<QTimer> timer_;
};

} // namespace rz::test
