#include "tests/support/test_classes.h"
#include "tests/support/x_display.h"
#include "platform/ui/program_start.h"
#include "platform/ui/x11_keys.h"
#include "platform/ui/alt_keys.h"

#include "platform/ui/key_style.h"

#include <QApplication>
#include <QMetaMethod>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace rz::test {
namespace {

struct Program {
    bool gui = false;
    std::map<std::string, TestClassFactory> classes;   // by name: the same order every run
};

std::map<std::string, Program> &registry()
{
    static std::map<std::string, Program> programs;
    return programs;
}

// QTest's options that take a value: the value is not a test function's name.
bool takesValue(const QByteArray &option)
{
    static const QList<QByteArray> options{"-o", "-maxwarnings", "-eventdelay", "-keydelay", "-mousedelay",
                                           "-seed", "-platform", "-repeat"};
    return options.contains(option);
}

bool hasTestFunction(const QObject &object, const QByteArray &name)
{
    const qsizetype colon = name.indexOf(':');   // "function:data tag"
    const QByteArray bare = colon < 0 ? name : name.left(colon);
    const QMetaObject *meta = object.metaObject();
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).name() == bare)
            return true;
    return false;
}

} // namespace

int registerTestClass(const char *program, const char *name, bool gui, TestClassFactory make)
{
    Program &p = registry()[program];
    p.gui = p.gui || gui;
    p.classes.emplace(name, std::move(make));
    return int(p.classes.size());
}

QString programPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QCoreApplication::applicationName();
}

namespace {

// The classes of one program, run in the application made for them.
int runClasses(const std::map<std::string, TestClassFactory> &classes, int argc, char **argv)
{
    if (classes.size() == 1) {
        const std::unique_ptr<QObject> object = classes.begin()->second();
        return QTest::qExec(object.get(), argc, argv);
    }
    QList<QByteArray> options, functions;
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith('-')) {
            options << a;
            if (takesValue(a) && i + 1 < argc)
                options << QByteArray(argv[++i]);
        } else {
            functions << a;
        }
    }
    int failed = 0;
    bool ranAny = false;
    for (const auto &[name, make] : classes) {
        const std::unique_ptr<QObject> object = make();
        QList<QByteArray> args{QByteArray(argv[0])};
        args += options;
        for (const QByteArray &f : functions)
            if (hasTestFunction(*object, f))
                args << f;
        if (!functions.isEmpty() && args.size() == 1 + options.size())
            continue;   // none of the functions asked for is in this class
        std::vector<char *> raw;
        for (QByteArray &a : args)
            raw.push_back(a.data());
        failed += QTest::qExec(object.get(), int(raw.size()), raw.data());
        ranAny = true;
    }
    if (!functions.isEmpty() && !ranAny) {
        qWarning("No test class of this program has the functions asked for.");
        return 1;
    }
    return failed;
}

} // namespace

int runTestProgram(int argc, char **argv)
{
    const char *slash = std::strrchr(argv[0], '/');
    const std::string name = slash ? slash + 1 : argv[0];
    const auto it = registry().find(name);
    if (it == registry().end()) {
        std::fprintf(stderr, "%s: no such test program here; start it by one of these names:\n", name.c_str());
        for (const auto &[program, p] : registry())
            std::fprintf(stderr, "  %s\n", program.c_str());
        return 2;
    }
    if (!it->second.gui) {
        QCoreApplication app(argc, argv);
        return runClasses(it->second.classes, argc, argv);
    }
    // A run in real windows has an X server and a window manager of its own, made before the
    // application and ended after it.
    XDisplay display;
    if (realWindows() && !display.start()) {
        std::fprintf(stderr, "%s: %s\n", name.c_str(), qPrintable(display.error()));
        return 1;
    }
    ui::startsOnX(argc, argv);   // the programs' own choice of platform where ctest names none
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ui::installAltKeys();   // Alt+letter types nothing, as in the programs
    ui::useKeyStyle();   // buttons show their keys, as in the programs
    rz::ui::installX11Keys();   // real windows: keys typed ahead handed out as the program does
    return runClasses(it->second.classes, argc, argv);
}

} // namespace rz::test
