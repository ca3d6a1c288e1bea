// Accents typed by dead keys in real windows: a clerk's burst (a member's name, then his address)
// typed through an X server of the benchmark's own (Xvfb and openbox, a Portuguese keyboard) into
// a window of two fields, the program handing out the keys typed ahead as it does on X
// (platform/ui/x11_keys.h). Timed from the first key to the last letter in its field, the accents
// typed by dead keys (dead_tilde a, dead_acute e, ...) beside the same burst with each accented
// letter on a key of its own: the input method takes the dead keys, and the line of keys must not
// wait for them. No database: the figures are the same on either backend. Exits 1 when the goal is
// missed.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/figures.h"
#include "platform/ui/program_start.h"
#include "platform/ui/x11_keys.h"
#include "tests/support/x_display.h"
#include "tests/support/x_keys.h"

namespace {

const QString kName = QStringLiteral("Conceição Estêvão Gonçalves Simões");
const QString kAddress = QStringLiteral("Rua Sé Pé, 3 à Direita, Cave, Lá");

struct Form {
    QWidget window;
    QLineEdit *name = new QLineEdit(&window);
    QLineEdit *address = new QLineEdit(&window);
    Form()
    {
        auto *l = new QVBoxLayout(&window);
        l->addWidget(name);
        l->addWidget(address);
        QObject::connect(name, &QLineEdit::returnPressed, address, [this] { address->setFocus(); });
    }
};

// Milliseconds from the burst's first key to both fields holding what was typed; -1 when that did
// not come within 30 s.
double typedMs(Form &f, const QString &keys)
{
    f.name->clear();
    f.address->clear();
    f.name->setFocus();
    if (!QTest::qWaitFor([&] { return f.name->hasFocus(); }))
        return -1;
    // The program's own event loop runs meanwhile, as it does for the clerk (no test wait that
    // sleeps between two rounds of events).
    QEventLoop loop;
    bool done = false;
    double ms = -1;
    QElapsedTimer t;
    const auto look = [&] {
        if (!done && f.name->text() == kName && f.address->text() == kAddress) {
            done = true;
            ms = t.nsecsElapsed() / 1e6;
            loop.quit();
        }
    };
    QObject::connect(f.name, &QLineEdit::textChanged, &loop, look);
    QObject::connect(f.address, &QLineEdit::textChanged, &loop, look);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    t.start();
    rz::test::xType(keys);
    loop.exec();
    rz::test::xSettle(100);
    return done ? ms : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    // Real windows of its own, whatever platform the benchmarks' script names.
    rz::test::XDisplay display;
    if (!display.start()) {
        std::fprintf(stderr, "%s\n", qPrintable(display.error()));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    rz::ui::startsOnX(argc, argv);
    QApplication app(argc, argv);
    rz::ui::installX11Keys();
    if (!rz::test::xUseLayout(QStringLiteral("pt"))) {
        std::fprintf(stderr, "setxkbmap pt failed\n");
        return 1;
    }
    Form f;
    f.window.show();
    if (!QTest::qWaitForWindowActive(&f.window)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    const QString text = kName + QLatin1Char('\r') + kAddress;
    const QString ownKeys = text;
    const QString deadKeys = rz::test::deadKeys(text);
    const int runs = 5;
    // Untimed first: the input method reads its compose table on the first key.
    typedMs(f, deadKeys);
    typedMs(f, ownKeys);
    std::vector<double> own, dead;
    for (int i = 0; i < runs; ++i) {
        own.push_back(typedMs(f, ownKeys));
        dead.push_back(typedMs(f, deadKeys));
    }
    if (std::count(own.begin(), own.end(), -1.0) + std::count(dead.begin(), dead.end(), -1.0) > 0) {
        std::printf("a burst was not typed whole within 30 s\n");
        return 1;
    }
    std::printf("%d bursts each, %lld accented letters in %lld characters; medians\n", runs,
                qlonglong(std::count_if(text.begin(), text.end(), [](QChar c) { return c.decompositionTag() == QChar::Canonical; })),
                qlonglong(text.size()));
    bench::ratioAtMost(QStringLiteral("burst typed, accents by dead keys"), median(dead), median(own), "ms", 1.5,
                       QStringLiteral("accents on keys of their own"));
    return bench::finish();
}
