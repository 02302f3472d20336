# qx_add_test(NAME LIBRARY...): the Qt Test program NAME.cpp of the calling folder, linked against
# the libraries it tests, run offscreen with the label headless. Every test program stands in
# build/tests, whatever folder its source is in: one place to run them from, and one place
# beside the program's library folder, where the print module is found as the program finds it.
function(qx_add_test name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} Qt6::Test)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QX_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS headless)
endfunction()
