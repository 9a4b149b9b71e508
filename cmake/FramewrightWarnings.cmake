# Warnings in one place, linked to every target of ours.
add_library(framewright_warnings INTERFACE)
add_library(framewright::warnings ALIAS framewright_warnings)
target_compile_options(framewright_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra>)
