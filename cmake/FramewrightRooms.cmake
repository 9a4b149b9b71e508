# The rooms of the program: each top-level folder of product code (text/, sys/, engine/, ...) is one
# library, framewright::<room>, that links only the rooms below it.
#
# The build keeps the layering, not only the convention: no target puts the source root on its
# include path. A room's headers are reached as "room/File.h" through a folder of the build tree
# that holds nothing but a link to the room (rooms/<room>/<room>), and only a target that links the
# room, directly or through a room above it, has that folder on its path. So an include that runs
# back up (sys/ including "engine/...") or sideways (settings/ including "gameconfig/...") is not
# found and the build stops there. tests/build/ checks every room that way (RoomWalls.cmake), and
# that a build with an upward include stops (upward-include/).
#
#   framewright_room(ROOM [source...])
#     The library of folder ROOM: static, or headers only when no source is given. Its own code
#     is built with the warnings, and with -Werror when FRAMEWRIGHT_WERROR is on. Link the rooms
#     it uses with target_link_libraries(framewright_ROOM PUBLIC framewright::LOWER ...).
#   framewright_room_folder(ROOM VAR)
#     Sets VAR to ROOM's include folder, for a target that uses a room's headers only.

function(framewright_room_folder room var)
  set(folder ${PROJECT_BINARY_DIR}/rooms/${room})
  set(link ${folder}/${room})
  set(target ${PROJECT_SOURCE_DIR}/${room})
  if(NOT IS_DIRECTORY ${target})
    message(FATAL_ERROR "framewright_room_folder: no folder ${target}")
  endif()
  if(EXISTS ${link})
    file(REAL_PATH ${link} current)
    file(REAL_PATH ${target} wanted)
    if(current STREQUAL wanted)
      set(${var} ${folder} PARENT_SCOPE)
      return()
    endif()
    if(NOT IS_SYMLINK ${link})
      # Never removed here: a directory junction is removed with what it leads to.
      message(FATAL_ERROR "${link} leads to ${current}, not ${target}: remove it and configure again")
    endif()
  endif()
  file(MAKE_DIRECTORY ${folder})
  file(REMOVE ${link})  # a symbolic link that leads elsewhere, or nowhere
  file(CREATE_LINK ${target} ${link} SYMBOLIC RESULT failed)
  if(failed AND CMAKE_HOST_WIN32)
    # Windows lets only some users make symbolic links; a junction needs no right.
    file(TO_NATIVE_PATH ${link} native_link)
    file(TO_NATIVE_PATH ${target} native_target)
    execute_process(COMMAND cmd /c mklink /J ${native_link} ${native_target} RESULT_VARIABLE failed OUTPUT_QUIET)
  endif()
  if(failed)
    message(FATAL_ERROR "Cannot link ${link} to ${target}: ${failed}")
  endif()
  set(${var} ${folder} PARENT_SCOPE)
endfunction()

function(framewright_room room)
  set(target framewright_${room})
  if(ARGN)
    add_library(${target} STATIC ${ARGN})
    set(scope PUBLIC)
    target_link_libraries(${target} PRIVATE framewright::warnings framewright::product_code)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  add_library(framewright::${room} ALIAS ${target})
  framewright_room_folder(${room} folder)
  target_include_directories(${target} ${scope} ${folder})
  target_compile_features(${target} ${scope} cxx_std_17)
endfunction()
