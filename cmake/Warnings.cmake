# Warnings are on for every target of the project and kept at zero.
function(skat_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
