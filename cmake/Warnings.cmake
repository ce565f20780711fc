# Every target of ours gets the same strict warnings; third-party headers come in as system headers.
function(brightway_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Werror)
  # GCC 12 reports false -Wrestrict errors inside std::string at -O2 (GCC bug 105329), which
  # breaks Release builds on plain string concatenation.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A module library of the engine or the game: sources globbed from its folder, one static library.
function(brightway_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  brightway_warnings(${target})
endfunction()
