# Common settings for every target of the project: warnings on, C++20.
function(kelvaro_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(KELVARO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Adds each listed folder of the current one. A listed folder without a
# CMakeLists.txt is a mistake (a typo, a file left out of a commit), so it
# stops the configuration instead of leaving part of the program unbuilt.
function(kelvaro_add_subdirectories)
  foreach(sub ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      message(FATAL_ERROR
        "${CMAKE_CURRENT_SOURCE_DIR}/${sub} is listed as a part to build but has no CMakeLists.txt")
    endif()
    add_subdirectory(${sub})
  endforeach()
endfunction()
