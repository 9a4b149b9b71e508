# Header-only libraries: nlohmann/json as framewright::json, CLI11 as framewright::cli11.
#
# Cross builds on Debian use Debian's packages, which live in /usr/include. That folder must
# not go on the include path as a whole: glibc's headers there would be found before
# mingw-w64's. So a folder in the build tree holds a link to just the library's own folder.
# Elsewhere (MSYS2) the installed CMake packages are used as they are.
#
# framewright_header_library(NAME HEADER FOLDER PACKAGE IMPORTED-TARGET)
function(framewright_header_library name header folder package imported)
  add_library(framewright_${name} INTERFACE)
  add_library(framewright::${name} ALIAS framewright_${name})
  if(CMAKE_CROSSCOMPILING)
    string(TOUPPER "FW_${name}_INCLUDE_DIR" var)
    find_path(${var} ${header} PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT ${var})
      message(FATAL_ERROR "${header} not found in /usr/include: install it (scripts/deps.sh does)")
    endif()
    set(links ${PROJECT_BINARY_DIR}/third-party/${name})
    file(MAKE_DIRECTORY ${links})
    file(REMOVE ${links}/${folder})
    file(CREATE_LINK ${${var}}/${folder} ${links}/${folder} SYMBOLIC)
    target_include_directories(framewright_${name} SYSTEM INTERFACE ${links})
  else()
    find_package(${package} CONFIG REQUIRED)
    target_link_libraries(framewright_${name} INTERFACE ${imported})
  endif()
endfunction()

framewright_header_library(json nlohmann/json.hpp nlohmann nlohmann_json nlohmann_json::nlohmann_json)
framewright_header_library(cli11 CLI/CLI.hpp CLI CLI11 CLI11::CLI11)

# stb_image_write (the PNG encoder) as framewright::stb: Debian's libstb-dev puts it in
# /usr/include/stb, MSYS2's stb package in its include folder or an stb folder there. Only that
# folder goes on the include path (through a link in the build tree, as above).
add_library(framewright_stb INTERFACE)
add_library(framewright::stb ALIAS framewright_stb)
if(CMAKE_CROSSCOMPILING)
  find_path(FW_STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include /usr/local/include PATH_SUFFIXES stb
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
else()
  find_path(FW_STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb)
endif()
if(NOT FW_STB_INCLUDE_DIR)
  message(FATAL_ERROR "stb_image_write.h not found: install it (scripts/deps.sh does)")
endif()
set(stb_link ${PROJECT_BINARY_DIR}/third-party/stb)
file(REMOVE ${stb_link})
file(CREATE_LINK ${FW_STB_INCLUDE_DIR} ${stb_link} SYMBOLIC)
target_include_directories(framewright_stb SYSTEM INTERFACE ${stb_link})
