# `cmake --build build --target package`: a zip holding the programs declared with
# framewright_program, the README, the licence and the change log. CPack's ZIP generator
# writes the archive itself (no zip program needed).
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Framewright)
set(CPACK_PACKAGE_VENDOR "Framewright team")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${FRAMEWRIGHT_PACKAGE_FILE_NAME})
set(CPACK_STRIP_FILES TRUE)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR}/package)
include(CPack)
