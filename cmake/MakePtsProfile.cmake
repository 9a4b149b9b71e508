# cmake -DSOURCE=profile-sources -DPROFILE=out-folder -DZIP32=... -DZIP64=... -DVERSION=x.y.z
#       [-DURL=address] -P MakePtsProfile.cmake
# Makes the PTS profile from its sources: the templates filled in with the version and with each
# zip's name, size and SHA-256 (and its address when URL is given), the rest copied as they are.
foreach(zip ZIP32 ZIP64)
  if(NOT EXISTS "${${zip}}")
    message(FATAL_ERROR "The profile names ${${zip}}, which has not been built (cmake --build <tree> --target package).")
  endif()
  get_filename_component(${zip}_NAME "${${zip}}" NAME)
  file(SIZE "${${zip}}" ${zip}_SIZE)
  file(SHA256 "${${zip}}" ${zip}_SHA256)
  set(${zip}_URL "")
  if(URL)
    string(REGEX REPLACE "/+$" "" base "${URL}")
    set(${zip}_URL "${base}/${${zip}_NAME}")
  endif()
endforeach()
set(PROJECT_VERSION ${VERSION})

file(REMOVE_RECURSE "${PROFILE}")
file(MAKE_DIRECTORY "${PROFILE}")
configure_file("${SOURCE}/test-definition.xml.in" "${PROFILE}/test-definition.xml" @ONLY)
configure_file("${SOURCE}/downloads.xml.in" "${PROFILE}/downloads.xml" @ONLY)
file(COPY "${SOURCE}/results-definition.xml" DESTINATION "${PROFILE}")
file(COPY "${SOURCE}/install.sh" "${SOURCE}/install_windows.sh" DESTINATION "${PROFILE}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
message(STATUS "PTS profile: ${PROFILE}")
