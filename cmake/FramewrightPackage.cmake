# `cmake --build build --target package`: a zip holding the programs declared with
# framewright_program, the users' guide, the licence and the change log. CPack's ZIP generator
# writes the archive itself (no zip program needed). The developers' README stays out: the guide
# (docs/GUIDE.md) is the page for Windows users, as plain text with Windows' line ends so that
# any Notepad shows it.
file(READ ${PROJECT_SOURCE_DIR}/docs/GUIDE.md guide)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/package-files/Framewright-Guide.txt CONTENT "${guide}" @ONLY
     NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/GUIDE.md)
install(FILES ${PROJECT_BINARY_DIR}/package-files/Framewright-Guide.txt ${PROJECT_SOURCE_DIR}/LICENSE
        ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Framewright)
set(CPACK_PACKAGE_VENDOR "Framewright team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${FRAMEWRIGHT_PACKAGE_FILE_NAME})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
