#pragma once
// The test programs of a tests folder are one executable: each program is a name in the build's bin
// folder (a link to the folder's executable), and the executable runs the program it was started as.
// Each test class registers itself with the program it belongs to, after the class:
// RZ_TEST_MAIN(program, Class) (a QApplication), RZ_TEST_GUILESS_MAIN(program, Class) (a
// QCoreApplication), or RZ_TEST_CLASS(program, Class) for a further class of a program whose cases
// outgrow one file. A program of several classes runs them one after the other, each as its own
// object (its initTestCase/cleanupTestCase around its cases), and fails when any of them does; test
// functions named on the command line run in the classes that have them, the others are left out.
#include <QObject>
#include <functional>
#include <memory>

namespace rz::test {

using TestClassFactory = std::function<std::unique_ptr<QObject>()>;
// Registers a class of `program`; its classes run in the order of their names (the files' static
// objects are made in no set order). `gui`: the program needs a QApplication.
int registerTestClass(const char *program, const char *name, bool gui, TestClassFactory make);
// Runs the program named by argv[0] (its file name).
int runTestProgram(int argc, char **argv);
// The path that starts this test program again (a child process of a test).
QString programPath();

} // namespace rz::test

#define RZ_TEST_REGISTER_(Program, Class, gui)                                                                    \
    namespace {                                                                                                   \
    [[maybe_unused]] const int rzTestClassRegistered_##Class = rz::test::registerTestClass(                      \
        #Program, #Class, gui, [] { return std::unique_ptr<QObject>(new Class); });                               \
    }

#define RZ_TEST_MAIN(Program, Class) RZ_TEST_REGISTER_(Program, Class, true)
#define RZ_TEST_GUILESS_MAIN(Program, Class) RZ_TEST_REGISTER_(Program, Class, false)
#define RZ_TEST_CLASS(Program, Class) RZ_TEST_REGISTER_(Program, Class, true)
