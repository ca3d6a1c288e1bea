// Owner of the test programs' precompiled header (see tests/CMakeLists.txt).
