# kinetra_add_test(NAME SOURCES a.cpp ... LIBS lib ... [HELPER] [NO_RUN] [ENVIRONMENT VAR=value ...] [TIMEOUT s])
# One QtTest executable per subject, named <folder>_<subject> after its folder under
# tests/ (its sources are test_*.cpp). Each runs headless (offscreen), in its own
# fresh home, configuration, data, runtime and temporary directories. HELPER: the test
# binds the built libkinetra.so from the program directory, through the search path.
# NO_RUN: the program is only built; kinetra_add_test_run registers its runs.
function(kinetra_add_test name)
  cmake_parse_arguments(T "HELPER;NO_RUN" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  # A dropped ModalAnswer withdraws its answer at once, and the form it was for would wait forever.
  target_compile_options(${name} PRIVATE -Werror=unused-result)
  target_compile_definitions(${name} PRIVATE KINETRA_PROGRAM_DIR="${KINETRA_PROGRAM_DIR}"
                                              KINETRA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(T_HELPER)
    list(APPEND T_ENVIRONMENT LD_LIBRARY_PATH=${KINETRA_PROGRAM_DIR})
    add_dependencies(${name} kinetra_helper)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_target_properties(${name} PROPERTIES KINETRA_TEST_ENVIRONMENT "${T_ENVIRONMENT}"
                                           KINETRA_TEST_TIMEOUT ${T_TIMEOUT})
  if(NOT T_NO_RUN)
    kinetra_add_test_run(${name} "")
  endif()
endfunction()

# kinetra_add_test_run(NAME SUFFIX [ARGS arg ...] [ENVIRONMENT VAR=value ...])
# Registers a run of test program NAME as test NAME_SUFFIX (NAME when SUFFIX is empty),
# with the test's own environment and time-out, and the given arguments and variables.
function(kinetra_add_test_run name suffix)
  cmake_parse_arguments(R "" "" "ARGS;ENVIRONMENT" ${ARGN})
  set(test ${name})
  if(NOT suffix STREQUAL "")
    set(test ${name}_${suffix})
  endif()
  get_target_property(environment ${name} KINETRA_TEST_ENVIRONMENT)
  get_target_property(timeout ${name} KINETRA_TEST_TIMEOUT)
  add_test(NAME ${test}
           COMMAND ${CMAKE_SOURCE_DIR}/cmake/run-test.sh ${CMAKE_BINARY_DIR}/tests/run/${test}
                   $<TARGET_FILE:${name}> ${R_ARGS})
  list(APPEND environment ${R_ENVIRONMENT})
  set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${environment}")
endfunction()
