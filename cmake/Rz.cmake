# Folder of a subsystem from its name: members_tables -> members/tables, shell -> shell.
function(rz_dir_of name out)
  if(name STREQUAL "shell")
    set(${out} shell PARENT_SCOPE)
  else()
    string(REPLACE "_" "/" d ${name})
    set(${out} ${d} PARENT_SCOPE)
  endif()
endfunction()

# Sources compiled outside the batches of RZ_UNITY (see CMakeLists.txt): their file-local names
# meet a neighbour's. scripts/unity-clashes.py lists them.
set(RZ_UNITY_APART
  tests/support/x_display.cpp
  tests/support/x_keys.cpp
)

# The X libraries of the runs in real windows: the test support types through the X server (XTest).
pkg_check_modules(RZ_XTEST REQUIRED IMPORTED_TARGET x11 xtst)
# The X connection's library: the program hands out the keys typed on X itself (platform/ui/x11_keys.h).
pkg_check_modules(RZ_XCB REQUIRED IMPORTED_TARGET xcb)

# A static library from every .cpp under a folder (sub-folders included).
function(rz_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  # The tables of each area are declared beside its rules (<area>/rules/schema_tables.cpp) and
  # compiled into the shell's schema catalogue, which every program (and the tools) creates the
  # databases from.
  list(FILTER srcs EXCLUDE REGEX "/rules/schema_tables\\.cpp$")
  if(name STREQUAL "rz_shell_rules")
    file(GLOB area_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/*/rules/schema_tables.cpp)
    list(APPEND srcs ${area_tables})
  endif()
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  if(RZ_UNITY)
    # Sources compiled in batches: each batch parses Qt's headers once.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RZ_UNITY_BATCH})
    # Files whose file-local names meet a neighbour's in a batch compile on their own.
    foreach(f ${srcs})
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
      if(rel IN_LIST RZ_UNITY_APART)
        set_source_files_properties(${f} TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(name STREQUAL "rz_testsupport")
    target_link_libraries(${name} PUBLIC PkgConfig::RZ_XTEST)
  elseif(name STREQUAL "rz_platform_ui")
    target_link_libraries(${name} PUBLIC PkgConfig::RZ_XCB)
  endif()
endfunction()

# A subsystem: <dir>/rules (Qt Core + Sql only) and <dir>/screens (widgets).
function(rz_subsystem name deps)
  rz_dir_of(${name} dir)
  set(rdeps rz_platform)
  set(udeps rz_${name}_rules rz_platform_ui rz_report)
  foreach(d ${deps})
    list(APPEND rdeps ${d})
    string(REGEX REPLACE "_rules$" "_ui" ud ${d})
    list(APPEND udeps ${ud})
  endforeach()
  rz_library(rz_${name}_rules ${dir}/rules ${rdeps})
  rz_library(rz_${name}_ui ${dir}/screens ${udeps})
  if(name STREQUAL "shell")
    target_link_libraries(rz_shell_ui PUBLIC PkgConfig::XLSXWRITER Qt6::Charts)
  endif()
endfunction()

# Compiled texts (.qm) of every area into one folder that the programs and tests read.
# An area may keep several pairs of files (<name>_en.ts, <name>_es.ts) in its i18n folder.
function(rz_translations)
  set(all_qm)
  foreach(area ${ARGN})
    if(area STREQUAL "platform")
      set(dir platform)
    else()
      rz_dir_of(${area} dir)
    endif()
    file(GLOB tsfiles CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/i18n/*_en.ts ${CMAKE_SOURCE_DIR}/${dir}/i18n/*_es.ts)
    foreach(ts ${tsfiles})
      get_filename_component(base ${ts} NAME_WE)
      set(qm ${RZ_I18N_DIR}/${base}.qm)
      add_custom_command(OUTPUT ${qm} COMMAND ${CMAKE_COMMAND} -E make_directory ${RZ_I18N_DIR}
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
      list(APPEND all_qm ${qm})
    endforeach()
  endforeach()
  add_custom_target(rz_translations ALL DEPENDS ${all_qm})
endfunction()

# A test program's own code only drives the libraries (which keep the build's optimisation), so it
# compiles without optimising. (No precompiled header: GCC reads a compiled header of the Qt
# modules, ~180 MB, in more time than most test programs take to parse the headers they include,
# and every program's empty moc file paid the whole read.)
set(RZ_TEST_COMPILE_OPTIONS -O0)
function(rz_test_compile name)
  target_compile_options(${name} PRIVATE ${RZ_TEST_COMPILE_OPTIONS})
endfunction()

# A test program. DB: runs once on SQLite and once on PostgreSQL. LONG: it runs for a minute or more.
# LOCALES: runs again under the machine locales a workstation may have (Debian's default C.UTF-8 and
# en_US.UTF-8, where the comma groups thousands), on SQLite: the program's formats hold in each.
# XWINDOWS: runs again in real windows (RZ_TEST_X=1, Qt's xcb platform), each run on an X server
# and window manager of its own (tests/support/x_display.h), named <name>_x_sqlite and
# <name>_x_pgsql with DB, else <name>_x; ONLY_X: those are its only runs (its cases type through
# the X server).
# DEFINES, DEPENDS: compile definitions and targets built first.
# Screen tests run offscreen on one monitor of an office laptop (1366 x 768).
# The programs of a tests folder are one executable (`tests_<folder>`, its sources compiled as one
# batch: Qt's headers parsed once a folder, one link); each program is a link to it
# in bin/ by the program's name, which the executable runs (tests/support/test_classes.h), and a
# target of that name builds it.
set(RZ_TEST_QPA "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_SOURCE_DIR}/tests/support/office-screen.json")
set(RZ_TEST_LOCALES C.UTF-8 en_US.UTF-8)
function(rz_test name)
  cmake_parse_arguments(T "DB;LOCALES;LONG;XWINDOWS;ONLY_X" "" "SOURCES;LIBS;DEFINES;DEPENDS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(group rz_tests_${folder})
  if(NOT TARGET ${group})
    add_executable(${group} ${CMAKE_SOURCE_DIR}/tests/support/main.cpp)
    set_target_properties(${group} PROPERTIES OUTPUT_NAME tests_${folder})
    # One batch in every build, so that two sources' names meeting (or two fixtures' inline
    # functions of one name, which a link would silently take one of) fail to compile here too.
    set_target_properties(${group} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    # A test class's lambdas capture the file's local types; in the batch the class is no
    # longer in the main file, which is all GCC's warning looks at.
    target_compile_options(${group} PRIVATE -Wno-subobject-linkage)
    target_link_libraries(${group} PRIVATE rz_testsupport Qt6::Test)
    target_compile_definitions(${group} PRIVATE RZ_BUILD_DIR="${CMAKE_BINARY_DIR}")
    rz_test_compile(${group})
    add_dependencies(${group} rz_translations)
  endif()
  target_sources(${group} PRIVATE ${T_SOURCES})
  target_link_libraries(${group} PRIVATE ${T_LIBS})
  if(T_DEFINES)
    target_compile_definitions(${group} PRIVATE ${T_DEFINES})
  endif()
  if(T_DEPENDS)
    add_dependencies(${group} ${T_DEPENDS})
  endif()
  set(program ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name})
  file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  file(CREATE_LINK tests_${folder} ${program} SYMBOLIC)
  add_custom_target(${name} DEPENDS ${group})
  if(T_ONLY_X)
    set(T_XWINDOWS ON)
  endif()
  if(T_XWINDOWS)
    # The screen is the X server's (1366 x 768); the keys go through it.
    set(xenv "QT_QPA_PLATFORM=xcb;RZ_TEST_X=1")
    if(T_DB)
      foreach(be sqlite pgsql)
        add_test(NAME ${name}_x_${be} COMMAND ${program})
        set_tests_properties(${name}_x_${be} PROPERTIES ENVIRONMENT "${xenv};RZ_TEST_BACKEND=${be}" TIMEOUT 600
          FAIL_REGULAR_EXPRESSION "Query results lost")
      endforeach()
    else()
      add_test(NAME ${name}_x COMMAND ${program})
      set_tests_properties(${name}_x PROPERTIES ENVIRONMENT "${xenv}" TIMEOUT 600)
    endif()
  endif()
  if(T_ONLY_X)
    # No offscreen run: its cases type through the X server.
  elseif(T_DB)
    foreach(be sqlite pgsql)
      add_test(NAME ${name}_${be} COMMAND ${program})
      # A PostgreSQL read whose rows the driver discarded (another statement ran while it was
      # open) fails the test even when its checks did not notice.
      set_tests_properties(${name}_${be} PROPERTIES ENVIRONMENT "${RZ_TEST_QPA};RZ_TEST_BACKEND=${be}" TIMEOUT 600
        FAIL_REGULAR_EXPRESSION "Query results lost")
    endforeach()
  else()
    add_test(NAME ${name} COMMAND ${program})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endif()
  if(T_LONG)
    # A program that runs for a minute or more starts first, so a small machine does not end the
    # suite waiting on it alone (ctest starts the costliest first; a clean clone has no timings).
    get_property(runs DIRECTORY PROPERTY TESTS)
    list(FILTER runs INCLUDE REGEX "^${name}(_|$)")
    set_tests_properties(${runs} PROPERTIES COST 1000)
  endif()
  if(T_LOCALES AND NOT T_ONLY_X)
    foreach(loc ${RZ_TEST_LOCALES})
      add_test(NAME ${name}_${loc} COMMAND ${program})
      set_tests_properties(${name}_${loc} PROPERTIES
        ENVIRONMENT "${RZ_TEST_QPA};RZ_TEST_BACKEND=sqlite;LANG=${loc};LC_ALL=${loc};RZ_TEST_LOCALE=${loc}" TIMEOUT 600)
    endforeach()
  endif()
endfunction()

# The targets of a folder and its sub-folders run `moc` (a program given moc's arguments).
function(rz_moc_project_headers dir moc)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t ${targets})
    get_target_property(automoc ${t} AUTOMOC)
    if(automoc)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${moc})
    endif()
  endforeach()
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s ${subs})
    rz_moc_project_headers(${s} ${moc})
  endforeach()
endfunction()
