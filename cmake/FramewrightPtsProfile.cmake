# `cmake --build <tree> --target pts-profile`: the Phoronix Test Suite profile
# (integrations/pts/framewright-ut2004-1.0.0) made into package/framewright-ut2004-1.0.0/ beside
# this tree's zip. Its downloads.xml names both release zips, this tree's and the other word
# size's (built in FRAMEWRIGHT_PTS_OTHER_TREE), with their sizes and SHA-256 as built; its
# test-definition.xml carries the project's version.
set(FRAMEWRIGHT_PTS_DOWNLOAD_URL "" CACHE STRING
    "The address of the folder where the release zips are published, for the PTS profile; empty: PTS takes them from its download cache only")
# scripts/build.sh keeps the 32-bit tree in x86/ inside the 64-bit one.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  get_filename_component(pts_other_default ${PROJECT_BINARY_DIR}/.. ABSOLUTE)
  set(pts_zip32 ${PROJECT_BINARY_DIR}/package/${FRAMEWRIGHT_PACKAGE_FILE_NAME}.zip)
  set(FRAMEWRIGHT_PTS_OTHER_TREE ${pts_other_default} CACHE PATH "The 64-bit build tree, whose zip the PTS profile names too")
  set(pts_zip64 ${FRAMEWRIGHT_PTS_OTHER_TREE}/package/Framewright-${PROJECT_VERSION}-win64.zip)
else()
  set(FRAMEWRIGHT_PTS_OTHER_TREE ${PROJECT_BINARY_DIR}/x86 CACHE PATH "The 32-bit build tree, whose zip the PTS profile names too")
  set(pts_zip32 ${FRAMEWRIGHT_PTS_OTHER_TREE}/package/Framewright-${PROJECT_VERSION}-win32.zip)
  set(pts_zip64 ${PROJECT_BINARY_DIR}/package/${FRAMEWRIGHT_PACKAGE_FILE_NAME}.zip)
endif()

set(FRAMEWRIGHT_PTS_PROFILE_NAME framewright-ut2004-1.0.0)
add_custom_target(pts-profile
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
  COMMAND ${CMAKE_COMMAND} --build ${FRAMEWRIGHT_PTS_OTHER_TREE} --target package
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/integrations/pts/${FRAMEWRIGHT_PTS_PROFILE_NAME}
          -DPROFILE=${PROJECT_BINARY_DIR}/package/${FRAMEWRIGHT_PTS_PROFILE_NAME} -DZIP32=${pts_zip32}
          -DZIP64=${pts_zip64} -DVERSION=${PROJECT_VERSION} -DURL=${FRAMEWRIGHT_PTS_DOWNLOAD_URL}
          -P ${PROJECT_SOURCE_DIR}/cmake/MakePtsProfile.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "Making the PTS profile beside the zip"
  VERBATIM)
# What the zip holds: cpack packs the installed programs as they are built.
add_dependencies(pts-profile framewright framewright_console)
