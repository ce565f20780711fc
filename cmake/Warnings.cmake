# Every target of ours gets the same strict warnings; third-party headers come in as system headers.
function(brightway_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Werror)
  # GCC 12 reports false overlaps and overflows in std::string and std::vector code at -O2
  # (its bugs 105329 and 106199).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
endfunction()

# A module library of the engine or the game: sources globbed from its folder, one static library.
function(brightway_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  brightway_warnings(${target})
endfunction()
