# The game's rules and computer players decide every card of a self-play run:
# in optimised builds they are compiled with -O3 (given after the build
# type's -O2, so it wins), which plays a few hundredths faster. At -O3, GCC 12
# reports impossible overlaps inside std::string's own copying (-Wrestrict,
# a known false alarm of that compiler), so that one warning is off there.
#
# On x86-64 the card counting uses the POPCNT instruction, which every
# x86-64 processor since 2008 has; the programs check for it when they start
# (missingProcessorFeature in rules/processor_check.h). The solver is
# compiled the same way.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-mpopcnt SKAT_HAS_POPCNT_FLAG)
function(skat_fast target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O3>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Wno-restrict>)
  endif()
  if(SKAT_HAS_POPCNT_FLAG AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    target_compile_options(${target} PUBLIC -mpopcnt)
  endif()
endfunction()
