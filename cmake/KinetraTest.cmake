# kinetra_add_test(NAME SOURCES a.cpp ... LIBS lib ... [ENVIRONMENT VAR=value ...] [TIMEOUT s])
# One QtTest executable per subject, named <folder>_<subject> after its folder under
# tests/ (its sources are test_*.cpp). Each runs headless (offscreen), in its own
# fresh home, configuration, data, runtime and temporary directories.
function(kinetra_add_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  # A dropped ModalAnswer withdraws its answer at once, and the form it was for would wait forever.
  target_compile_options(${name} PRIVATE -Werror=unused-result)
  target_compile_definitions(${name} PRIVATE KINETRA_PROGRAM_DIR="${KINETRA_PROGRAM_DIR}"
                                              KINETRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  add_test(NAME ${name}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh ${CMAKE_BINARY_DIR}/tests/run/${name}
                   $<TARGET_FILE:${name}>)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()
