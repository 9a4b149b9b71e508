# That a room sees only the rooms below it, with the include path its own code is built with:
# every room at its level or above (but itself) cannot be included, and each of its own headers
# can be, alone. The second half covers what compiling the room's sources does not: a header
# that only rooms above it include, and the rooms of headers only (game/, product/).
#   cmake -DROOM=sys -DCXX=<compiler> -DINCLUDES=<dir|dir|...> -DSOURCE=<source root> -DWORK=<folder>
#         -P RoomWalls.cmake
#
# The layering as the project states it (README, "Layout"), kept here rather than read from the
# build so that a wrong link in the build cannot agree with itself.
cmake_minimum_required(VERSION 3.21)

set(levels
  "text game product"
  "sys"
  "record settings gameconfig discovery"
  "results"
  "engine"
  "app compare"
  "ui cli")

set(level -1)
set(index 0)
foreach(rooms IN LISTS levels)
  string(REPLACE " " ";" rooms "${rooms}")
  if(ROOM IN_LIST rooms)
    set(level ${index})
  endif()
  math(EXPR index "${index} + 1")
endforeach()
if(level EQUAL -1)
  message(FATAL_ERROR "${ROOM} is not in this check's table of rooms")
endif()

string(REPLACE "|" ";" include_dirs "${INCLUDES}")
set(flags "")
foreach(dir IN LISTS include_dirs)
  if(dir)
    list(APPEND flags "-I${dir}")
  endif()
endforeach()
file(MAKE_DIRECTORY ${WORK})

# Preprocesses a file that includes "HEADER"; sets VAR to the compiler's result and ERROR to its words.
function(try_include header var error)
  string(MAKE_C_IDENTIFIER ${header} name)
  set(probe ${WORK}/${name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${CXX} -E ${flags} ${probe} -o ${WORK}/${name}.i
                  RESULT_VARIABLE result ERROR_VARIABLE words OUTPUT_QUIET)
  set(${var} ${result} PARENT_SCOPE)
  set(${error} "${words}" PARENT_SCOPE)
endfunction()

set(faults "")
set(index 0)
foreach(rooms IN LISTS levels)
  if(index GREATER_EQUAL level)
    string(REPLACE " " ";" rooms "${rooms}")
    foreach(other IN LISTS rooms)
      if(other STREQUAL ROOM)
        continue()
      endif()
      file(GLOB headers RELATIVE ${SOURCE} ${SOURCE}/${other}/*.h)
      list(SORT headers)
      list(GET headers 0 header)
      try_include(${header} result words)
      if(result EQUAL 0)
        string(APPEND faults "${ROOM}/ can include \"${header}\", a room not below it\n")
      elseif(NOT words MATCHES "${header}: No such file")
        string(APPEND faults "\"${header}\" from ${ROOM}/ failed otherwise than not found:\n${words}\n")
      endif()
    endforeach()
  endif()
  math(EXPR index "${index} + 1")
endforeach()

file(GLOB own RELATIVE ${SOURCE} ${SOURCE}/${ROOM}/*.h)
list(SORT own)
foreach(header IN LISTS own)
  try_include(${header} result words)
  if(NOT result EQUAL 0)
    string(APPEND faults "\"${header}\" does not build with ${ROOM}/'s own include path:\n${words}\n")
  endif()
endforeach()

list(LENGTH own count)
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "${ROOM}/: the rooms not below it are out of reach; its ${count} headers stand alone")
