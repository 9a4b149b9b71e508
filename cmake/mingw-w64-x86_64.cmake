# Cross build for 64-bit Windows with mingw-w64 (posix threads); tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(FW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${FW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${FW_TRIPLE}-windres)

# Libraries, headers and CMake packages come from the mingw-w64 tree only: the host's (its
# GoogleTest, glibc's headers) would be found first otherwise and fail at link time.
set(CMAKE_FIND_ROOT_PATH /usr/${FW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Through a script that starts a test program once more where Wine ended it before it ran.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-test.sh)
