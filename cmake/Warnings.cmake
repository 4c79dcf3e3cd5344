# Warnings are on for every target of the project and kept at zero; CI builds
# with SKAT_WERROR so that a new one fails the build.
option(SKAT_WERROR "Treat warnings as errors" OFF)
function(skat_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(SKAT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
