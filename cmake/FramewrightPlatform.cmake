# What every program and library of ours is built for, as the usage requirements of one target,
# framewright::platform, linked to each of them:
# - C++17, without the compiler's extensions;
# - the oldest Windows it must start on, and the lean Windows headers;
# - with mingw-w64, one exe with no DLL beside it: the C++ runtime (and winpthreads, where used)
#   linked in statically;
# - in the 32-bit build, the subsystem version Windows XP's loader accepts;
# - optimised builds made for size (cmake/FramewrightSize.cmake).
add_library(framewright_platform INTERFACE)
add_library(framewright::platform ALIAS framewright_platform)
target_compile_features(framewright_platform INTERFACE cxx_std_17)
if(MINGW)
  target_compile_definitions(framewright_platform INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX
                             _WIN32_WINNT=${FRAMEWRIGHT_MIN_WINDOWS} WINVER=${FRAMEWRIGHT_MIN_WINDOWS})
  target_link_options(framewright_platform INTERFACE -static -static-libgcc -static-libstdc++)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # XP's loader refuses a subsystem version above 5.1 (ld's default for i386 is 4.0). Only
    # the version is set, so that console programs stay console programs.
    target_link_options(framewright_platform INTERFACE -Wl,--major-subsystem-version,5
                        -Wl,--minor-subsystem-version,1 -Wl,--major-os-version,5 -Wl,--minor-os-version,1)
  endif()
endif()
