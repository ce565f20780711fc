# Every target of ours gets the same strict warnings; third-party headers come in as system headers.
function(brightway_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Werror)
endfunction()

# A module library of the engine or the game: sources globbed from its folder, one static library.
function(brightway_module target dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  brightway_warnings(${target})
endfunction()
