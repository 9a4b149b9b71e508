# Cross build for 32-bit Windows, Windows XP SP3 and later, with mingw-w64. The win32 thread
# model: the posix one links winpthreads, which imports GetTickCount64 (Vista and later).
# The xp32 tests run it under a WoW64 Wine; tests/build checks its imports and header statically.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(FW_TRIPLE i686-w64-mingw32)
set(CMAKE_C_COMPILER ${FW_TRIPLE}-gcc-win32)
set(CMAKE_CXX_COMPILER ${FW_TRIPLE}-g++-win32)
set(CMAKE_RC_COMPILER ${FW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${FW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Oldest Windows the programs must start on (NT 5.1 = XP); CMakeLists.txt applies it.
set(FRAMEWRIGHT_MIN_WINDOWS 0x0501 CACHE STRING "Oldest Windows version (0x0501 XP, 0x0601 7)")
