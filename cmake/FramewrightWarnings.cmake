# Warnings in one place, linked to every target of ours, in the 64-bit and the 32-bit build.
#
# On 32-bit Windows a window, thread or callback procedure has its own calling convention
# (CALLBACK/WINAPI, stdcall); one called the wrong way corrupts the stack. The compiler refuses
# such a mismatch unless a cast hides it, so the casts are watched: -Wcast-function-type
# (casts between function types that do not match) and -Wconditionally-supported (a function
# pointer passed through a data pointer, which hides it from that check). In the 32-bit build,
# which nothing here runs, a bad cast stops the build.
# C++ sources only: the resource compiler takes no warning flags.
add_library(framewright_warnings INTERFACE)
add_library(framewright::warnings ALIAS framewright_warnings)
target_compile_options(framewright_warnings INTERFACE
  "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall;-Wextra;-Wcast-function-type>"
  "$<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wconditionally-supported>")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  target_compile_options(framewright_warnings INTERFACE "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Werror=cast-function-type>")
endif()

# The product's own code (the rooms and the programs) links framewright::product_code as well:
# -Wshadow (a name that hides another of the same name), and with FRAMEWRIGHT_WERROR on
# (scripts/build.sh, and so ./run, ./test and CI, turn it on) a warning there stops the build. Off
# by default, so that a newer compiler's new warnings do not stop a user's own build.
option(FRAMEWRIGHT_WERROR "Stop the build at a warning in the product's code" OFF)
add_library(framewright_product_code INTERFACE)
add_library(framewright::product_code ALIAS framewright_product_code)
target_compile_options(framewright_product_code INTERFACE "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wshadow>")
if(FRAMEWRIGHT_WERROR)
  target_compile_options(framewright_product_code INTERFACE "$<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Werror>")
endif()
