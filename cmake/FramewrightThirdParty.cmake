# Header-only libraries from the system: nlohmann/json (framewright::json) and CLI11
# (framewright::cli11).
#
# Debian puts them straight under /usr/include. That folder cannot go on the include path of a
# mingw build (its C headers would shadow mingw's), so each library gets a build-tree folder
# holding one link to its own header folder. Where the compiler finds them by itself (MSYS2),
# nothing is linked.
function(framewright_header_library target header folder)
  set(found "")
  if(CMAKE_CROSSCOMPILING AND EXISTS /usr/include/${folder}/${header})
    set(dir ${PROJECT_BINARY_DIR}/third-party/${target})
    file(MAKE_DIRECTORY ${dir})
    if(NOT EXISTS ${dir}/${folder})
      file(CREATE_LINK /usr/include/${folder} ${dir}/${folder} SYMBOLIC)
    endif()
    set(found ${dir})
  endif()
  add_library(framewright_${target} INTERFACE)
  add_library(framewright::${target} ALIAS framewright_${target})
  if(found)
    target_include_directories(framewright_${target} SYSTEM INTERFACE ${found})
  endif()
endfunction()

framewright_header_library(json json.hpp nlohmann)
framewright_header_library(cli11 CLI.hpp CLI)
