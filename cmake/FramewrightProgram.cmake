# framewright_program(TARGET DESCRIPTION text)
#
# Makes TARGET a program that ships: it gets the version resource and the application manifest
# (ui/res/program.rc.in and program.manifest.in, filled in with the project's version) and goes
# into the package. Call it after setting the target's OUTPUT_NAME or SUFFIX, if any.
function(framewright_program target)
  cmake_parse_arguments(P "" "DESCRIPTION" "" ${ARGN})
  get_target_property(FW_PROGRAM_NAME ${target} OUTPUT_NAME)
  if(NOT FW_PROGRAM_NAME)
    set(FW_PROGRAM_NAME ${target})
  endif()
  get_target_property(suffix ${target} SUFFIX)
  if(NOT suffix)
    set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
  endif()
  set(FW_PROGRAM_FILE ${FW_PROGRAM_NAME}${suffix})
  set(FW_PROGRAM_DESCRIPTION "${P_DESCRIPTION}")
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(FW_MANIFEST_ARCH x86)
  else()
    set(FW_MANIFEST_ARCH amd64)
  endif()

  set(res ${PROJECT_SOURCE_DIR}/ui/res)
  # Named after the target: two programs may share a name and differ in their suffix.
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources)
  set(FW_MANIFEST_FILE ${out}/${target}.manifest)
  configure_file(${res}/program.manifest.in ${FW_MANIFEST_FILE} @ONLY)
  configure_file(${res}/program.rc.in ${out}/${target}.rc @ONLY)
  # The resource compiler's dependency scan does not see the manifest.
  set_source_files_properties(${out}/${target}.rc PROPERTIES OBJECT_DEPENDS ${FW_MANIFEST_FILE})
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  # Linked for size (FramewrightSize.cmake).
  set_target_properties(${target} PROPERTIES FRAMEWRIGHT_SHIPPING ON)
  # Sections are laid out in the file as in memory (page-aligned): Wine maps such an image
  # straight from the file, where with the linker's default 512-byte alignment it copies the
  # whole image into memory at every start, about 3 ms per megabyte before the process runs.
  # Every Windows version loads either layout.
  if(MINGW)
    target_link_options(${target} PRIVATE -Wl,--file-alignment,0x1000)
  endif()
  install(TARGETS ${target} RUNTIME DESTINATION .)
endfunction()
