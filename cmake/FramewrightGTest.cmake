# GoogleTest: an installed package where there is one (MSYS2, vcpkg), else built from the
# sources Debian's googletest package puts in /usr/src/googletest. In the cross build the
# package search looks into the mingw-w64 tree only (see the toolchain files), so the host's
# Linux GoogleTest is never picked up.
find_package(GTest QUIET)
if(GTest_FOUND AND TARGET GTest::gtest AND TARGET GTest::gmock AND TARGET GTest::gtest_main)
  message(STATUS "GoogleTest: installed package")
else()
  set(GTEST_SRC_DIR /usr/src/googletest CACHE PATH "GoogleTest sources, used when no GoogleTest package is found")
  if(NOT EXISTS ${GTEST_SRC_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "No GoogleTest package found and no sources in ${GTEST_SRC_DIR}: install GoogleTest "
                        "(Debian: googletest; MSYS2: the gtest package), or configure with -DFRAMEWRIGHT_TESTS=OFF")
  endif()
  message(STATUS "GoogleTest: built from ${GTEST_SRC_DIR}")
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_SRC_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(lib gtest gmock gtest_main)
    if(NOT TARGET GTest::${lib})
      add_library(GTest::${lib} ALIAS ${lib})
    endif()
  endforeach()
endif()
