# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the project's tests are registered, with their environment stated once: one locale
# pinned for every test (C's rules, UTF-8 text), and Qt's offscreen platform for the tests
# that make widgets. Each test is named <folder>.<what>, by the folder of tests/ it is in.

set(PONDRIX_TEST_LOCALE "LC_ALL=C.UTF-8")
set(PONDRIX_TEST_ENVIRONMENT "${PONDRIX_TEST_LOCALE}")
set(PONDRIX_QT_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${PONDRIX_TEST_LOCALE}")

# The folder of tests/ that the current CMakeLists.txt is in, which starts each test's name.
function(pondrix_test_folder out)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# pondrix_add_qt_test(TARGET NAME what SOURCES ... LIBRARIES ... [TIMEOUT s])
# A Qt Test program, run offscreen as the test <folder>.<what>.
function(pondrix_add_qt_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  pondrix_test_folder(folder)
  add_test(NAME ${folder}.${arg_NAME} COMMAND ${target})
  set_tests_properties(${folder}.${arg_NAME} PROPERTIES ENVIRONMENT "${PONDRIX_QT_TEST_ENVIRONMENT}")
  if(arg_TIMEOUT)
    set_tests_properties(${folder}.${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

# pondrix_add_gtest(TARGET SOURCES ... LIBRARIES ...)
# A GoogleTest program, each of its cases a test of its own, <folder>.<Suite>.<Case>.
function(pondrix_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  pondrix_test_folder(folder)
  gtest_discover_tests(${target} TEST_PREFIX ${folder}. PROPERTIES ENVIRONMENT "${PONDRIX_TEST_ENVIRONMENT}"
                       DISCOVERY_TIMEOUT 30)
endfunction()

# pondrix_add_script_test(NAME what COMMAND command args... [OFFSCREEN] [MAY_SKIP] [TIMEOUT s]
#                         [ENVIRONMENT var=value...])
# A test that a script runs, or a test program already built run once more in another way,
# as the test <folder>.<what>. OFFSCREEN gives it Qt's offscreen platform. MAY_SKIP counts
# exit code 77 as skipped, for a script that cannot run on every machine (it needs root, or a
# display server that will not start); every other script passes or fails.
function(pondrix_add_script_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "OFFSCREEN;MAY_SKIP" "NAME;TIMEOUT" "COMMAND;ENVIRONMENT")
  pondrix_test_folder(folder)
  set(name ${folder}.${arg_NAME})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  if(arg_OFFSCREEN)
    set(environment ${PONDRIX_QT_TEST_ENVIRONMENT})
  else()
    set(environment ${PONDRIX_TEST_ENVIRONMENT})
  endif()
  list(APPEND environment ${arg_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
  if(arg_MAY_SKIP)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  endif()
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
