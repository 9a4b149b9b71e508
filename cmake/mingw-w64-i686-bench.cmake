# The 32-bit tree of the benches that run the program's code in their own process with the test
# equipment (bench/in-wine.sh --32): GoogleTest needs std::mutex, which the win32 thread model
# of Debian's compiler lacks, and the equipment calls Windows 7 functions. So the posix thread
# model and Windows 7 declarations; the shipping 32-bit tree stays as mingw-w64-i686.cmake has it.
set(FRAMEWRIGHT_MIN_WINDOWS 0x0601 CACHE STRING "Oldest Windows version (0x0501 XP, 0x0601 7)")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-i686.cmake)
set(CMAKE_C_COMPILER ${FW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${FW_TRIPLE}-g++-posix)
