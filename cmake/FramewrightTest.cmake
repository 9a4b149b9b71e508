# add_framewright_test(name SOURCES a.cpp b.cpp [LIBS lib...] [GUI] [ISOLATED_PREFIX] [TIMEOUT s])
#
# Every test program is declared through this helper: GoogleTest, static runtime, warnings,
# and discovery at ctest time (the programs run under Wine, which the build need not start).
# GUI marks tests that need the X display; ISOLATED_PREFIX runs the program in a fresh copy of
# the test Wine prefix, for tests that change drive letters or the registry in ways others
# must not see.
include(GoogleTest)

function(add_framewright_test name)
  cmake_parse_arguments(T "GUI;ISOLATED_PREFIX" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} framewright::testsupport GTest::gtest_main GTest::gmock framewright::warnings)
  set(labels unit)
  if(T_GUI)
    set(labels gui)
  endif()
  if(T_ISOLATED_PREFIX AND CMAKE_CROSSCOMPILING)
    # The wrapper copies the booted test prefix and runs the program in it.
    set(emulator ${PROJECT_SOURCE_DIR}/scripts/in-fresh-prefix.sh wine)
    set_property(TARGET ${name} PROPERTY CROSSCOMPILING_EMULATOR ${emulator})
    list(APPEND labels isolated)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}")
endfunction()
