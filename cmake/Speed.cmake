# The game's rules and computer players decide every card of a self-play run:
# in optimised builds they are compiled with -O3 (given after the build
# type's -O2, so it wins), which plays a few hundredths faster. At -O3, GCC 12
# reports impossible overlaps inside std::string's own copying (-Wrestrict,
# a known false alarm of that compiler), so that one warning is off there.
function(skat_fast target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O3>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Wno-restrict>)
  endif()
endfunction()
