# Configures the missing-folder project: the folder that is there is added,
# then the one without a CMakeLists.txt stops the configuration with an error
# that names it.
file(REMOVE_RECURSE ${BUILD_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${PROJECT_DIR} -B ${BUILD_DIR} -DKELVARO_CMAKE_DIR=${KELVARO_CMAKE_DIR}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the configuration went through:\n${output}")
endif()
# CMake wraps long messages; compare with every run of blanks as one space.
string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
foreach(expected "present folder added"
                 "missing-folder/absent is listed as a part to build but has no CMakeLists.txt")
  string(FIND "${flat}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${expected}\" in:\n${output}")
  endif()
endforeach()
