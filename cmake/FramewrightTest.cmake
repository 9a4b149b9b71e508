# add_framewright_test(name SOURCES a.cpp ... [LIBS lib...] [GUI] [TIMEOUT s]
#                      [ISOLATED_PREFIX [PREFIX_SETUP script]])
#
# Every test program is declared through this helper: GoogleTest, static runtime, warnings.
# Each test case becomes a ctest test, discovered at ctest time (the programs run under Wine,
# which the build need not start). GUI marks tests that need the X display.
#
# ISOLATED_PREFIX runs the whole program as one ctest test in a fresh copy of the test Wine
# prefix with its own Wine server, for tests that change drive letters or other settings the
# rest must not see. PREFIX_SETUP names a shell script run first with the copy's path as its
# argument (to set drive letters, registry entries...).
include(GoogleTest)

function(add_framewright_test name)
  cmake_parse_arguments(T "GUI;ISOLATED_PREFIX;SERIAL" "TIMEOUT;PREFIX_SETUP" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} framewright::testsupport GTest::gtest_main GTest::gmock
                        framewright::platform framewright::warnings)
  set(labels unit)
  set(extra "")
  if(T_GUI)
    set(labels gui)
    # Window tests share one X display, and with it the active window and the keyboard focus:
    # they take turns, while other tests still run beside them.
    set(extra RESOURCE_LOCK x_display)
  endif()
  if(T_SERIAL)
    # It keeps every processor busy on purpose: nothing else runs beside it.
    list(APPEND extra RUN_SERIAL TRUE)
  endif()
  if(T_ISOLATED_PREFIX AND CMAKE_CROSSCOMPILING)
    set(setup "")
    if(T_PREFIX_SETUP)
      get_filename_component(setup ${T_PREFIX_SETUP} ABSOLUTE)
    endif()
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/in-fresh-prefix.sh "${setup}" wine $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels};isolated" ${extra})
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT ${T_TIMEOUT} LABELS "${labels}" ${extra})
  endif()
endfunction()
