# Installing the game like a Linux desktop program ("cmake --install"):
#   <prefix>/bin/skat                            the program
#   <prefix>/<libdir>/skat/libStencilBoxCtl.so   the control library (found through the RPATH)
#   <prefix>/share/skat/                         the program folder: texts, pictures, sounds, help
#   <prefix>/share/applications/, metainfo/, icons/hicolor/64x64/apps/
# The program finds its program folder as <exe>/../share/skat/ (app/program_folder.h).
include(GNUInstallDirs)

set(SKAT_APP_ID com.brindlesoftware.skat)
set(SKAT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/skat)
set(SKAT_INSTALL_LIBDIR ${CMAKE_INSTALL_LIBDIR}/skat)

file(RELATIVE_PATH skat_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${SKAT_INSTALL_LIBDIR})
set_target_properties(skat PROPERTIES INSTALL_RPATH "$ORIGIN/${skat_bin_to_lib}")

install(TARGETS skat RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS StencilBoxCtl LIBRARY DESTINATION ${SKAT_INSTALL_LIBDIR})

# The program folder holds only generated and copied data besides the
# executables; take the data by its kinds.
install(DIRECTORY ${SKAT_PROGRAM_FOLDER}/ DESTINATION ${SKAT_INSTALL_DATADIR}
  FILES_MATCHING
    PATTERN "*.crd"
    PATTERN "*.png"
    PATTERN "*.BMP"
    PATTERN "scores.skt"
    PATTERN "my game"
    PATTERN "*.html"
    PATTERN "*.css"
    PATTERN "CMakeFiles" EXCLUDE)

configure_file(${PROJECT_SOURCE_DIR}/data/desktop/${SKAT_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/desktop/${SKAT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${SKAT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${SKAT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SKAT_PROGRAM_FOLDER}/skat.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME ${SKAT_APP_ID}.png)

if(SKAT_BUILD_TESTS)
  # The desktop file and the metainfo validate (where the tools are there:
  # Debian desktop-file-utils and appstream).
  find_program(SKAT_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(SKAT_APPSTREAMCLI appstreamcli)
  if(SKAT_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_file_valid
      COMMAND ${SKAT_DESKTOP_FILE_VALIDATE} ${PROJECT_SOURCE_DIR}/data/desktop/${SKAT_APP_ID}.desktop)
    set_tests_properties(desktop_file_valid PROPERTIES LABELS install)
  endif()
  if(SKAT_APPSTREAMCLI)
    add_test(NAME metainfo_valid
      COMMAND ${SKAT_APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/desktop/${SKAT_APP_ID}.metainfo.xml)
    set_tests_properties(metainfo_valid PROPERTIES LABELS install)
  endif()
  # An installation into a temporary prefix has every part in its place and
  # the installed program finds its control library.
  add_test(NAME install_layout
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
      -DAPP_ID=${SKAT_APP_ID} -DLIBDIR=${SKAT_INSTALL_LIBDIR}
      -P ${PROJECT_SOURCE_DIR}/cmake/CheckInstall.cmake)
  set_tests_properties(install_layout PROPERTIES LABELS install)
endif()
