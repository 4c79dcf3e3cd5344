# Installs the build into PREFIX and checks the installed layout: the
# program, the control library found through the RPATH, the program folder
# with its text table and help, the desktop file, metainfo and icon.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DLIBDIR=... -P CheckInstall.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

foreach(path
    bin/skat
    ${LIBDIR}/libStencilBoxCtl.so
    share/skat/33.crd
    share/skat/scores.skt
    share/skat/1.crd
    share/skat/2.crd
    share/skat/skat.png
    share/skat/help/help.css
    share/skat/help/en/index.html
    share/skat/help/de/index.html
    share/skat/help/en/resolution.html
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/icons/hicolor/64x64/apps/${APP_ID}.png)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "missing after installing: ${path}")
  endif()
endforeach()

# No executables or test programs in the program folder.
file(GLOB stray ${PREFIX}/share/skat/*_tests ${PREFIX}/share/skat/skat-sim ${PREFIX}/share/skat/*.so)
if(stray)
  message(FATAL_ERROR "programs in the installed program folder: ${stray}")
endif()

# The installed program's run path leads to the installed control library,
# and the loader finds it there, from any working folder.
find_program(READELF readelf)
if(READELF)
  execute_process(COMMAND ${READELF} -d ${PREFIX}/bin/skat OUTPUT_VARIABLE dynamic)
  string(REGEX MATCH "(RUNPATH|RPATH)[^[]*\\[([^]]*)\\]" found "${dynamic}")
  string(REPLACE "$ORIGIN" "${PREFIX}/bin" runpath "${CMAKE_MATCH_2}")
  if(NOT EXISTS "${runpath}/libStencilBoxCtl.so")
    message(FATAL_ERROR "the installed program's run path '${CMAKE_MATCH_2}' does not lead to its control library")
  endif()
endif()
find_program(LDD ldd)
if(LDD)
  execute_process(COMMAND ${LDD} ${PREFIX}/bin/skat WORKING_DIRECTORY / OUTPUT_VARIABLE libraries)
  if(libraries MATCHES "not found")
    message(FATAL_ERROR "the installed program misses libraries:\n${libraries}")
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
