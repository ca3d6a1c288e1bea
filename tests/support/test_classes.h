#pragma once
// A test program of several test classes, each in a file of its own (a program whose cases outgrow
// one file): each file registers its class with RZ_TEST_CLASS(Name) after the class, and exactly one
// file of the program says RZ_TEST_CLASSES_MAIN. The classes run one after the other, each as its own
// object (its initTestCase/cleanupTestCase around its cases); the program fails when any of them does.
// Test functions named on the command line run in the classes that have them; the others are left out.
#include <QObject>
#include <functional>
#include <memory>

namespace rz::test {

using TestClassFactory = std::function<std::unique_ptr<QObject>()>;
// Registers a class of the program; the classes run in the order of their names (the files'
// static objects are made in no set order).
int registerTestClass(const char *name, TestClassFactory make);
int runTestClasses(int argc, char **argv);

} // namespace rz::test

#define RZ_TEST_CLASS(Class)                                                                                      \
    namespace {                                                                                                   \
    [[maybe_unused]] const int rzTestClassRegistered_##Class =                                                    \
        rz::test::registerTestClass(#Class, [] { return std::unique_ptr<QObject>(new Class); });                 \
    }

#define RZ_TEST_CLASSES_MAIN                                                                                      \
    int main(int argc, char **argv) { return rz::test::runTestClasses(argc, argv); }
