# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How the project's tests are registered, with their environment stated once: the C locale
# pinned, and Qt's offscreen platform for the tests that make widgets.

set(PONDRIX_TEST_ENVIRONMENT "LC_ALL=C")
set(PONDRIX_QT_TEST_ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C")

# pondrix_add_qt_test(TARGET NAME test-name SOURCES ... LIBRARIES ... [TIMEOUT s])
# A Qt Test program, run offscreen under the test name given.
function(pondrix_add_qt_test target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  add_test(NAME ${arg_NAME} COMMAND ${target})
  set_tests_properties(${arg_NAME} PROPERTIES ENVIRONMENT "${PONDRIX_QT_TEST_ENVIRONMENT}")
  if(arg_TIMEOUT)
    set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

# pondrix_add_gtest(TARGET SOURCES ... LIBRARIES ...)
# A GoogleTest program, each of its cases a test of its own.
function(pondrix_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${target} ${arg_SOURCES})
  target_link_libraries(${target} PRIVATE ${arg_LIBRARIES} GTest::gtest_main)
  gtest_discover_tests(${target} PROPERTIES ENVIRONMENT "${PONDRIX_TEST_ENVIRONMENT}" DISCOVERY_TIMEOUT 30)
endfunction()
