// The one main of every tests folder's executable.
#include "tests/support/test_classes.h"

int main(int argc, char **argv)
{
    return rz::test::runTestProgram(argc, argv);
}
