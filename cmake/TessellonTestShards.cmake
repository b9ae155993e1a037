# Run by CTest before the tests: lists the tests of one GoogleTest program
# and writes the CTest file that runs them one GoogleTest test suite per
# process ("program.Suite", --gtest_filter=Suite.*), so that a suite's
# tests share one start of the program (wx, GTK, WebKit and the sanitizers
# start once) while gtest still reports every test by name.
#
# Inputs: EXECUTABLE, CTEST_FILE, PREFIX (the program's name), TIMEOUT (for
# the listing), LAUNCHER (a list: runs the program, may be empty) and
# PROPERTIES (a list of CTest test properties with their values).

function(tessellon_write_test_shards)
  cmake_parse_arguments(ARG "" "EXECUTABLE;CTEST_FILE;PREFIX;TIMEOUT" "LAUNCHER;PROPERTIES" ${ARGN})
  execute_process(COMMAND "${ARG_EXECUTABLE}" --gtest_list_tests
    TIMEOUT ${ARG_TIMEOUT}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${ARG_EXECUTABLE} failed (${result}):\n${listing}${errors}")
  endif()

  # A line per suite ("Suite." or "Prefix/Suite.  # TypeParam = ...") and a
  # line per test below it, indented; the comments hold parameter values,
  # which may hold any character, and are dropped first.
  string(REGEX REPLACE " *#[^\n]*" "" listing "${listing}")
  string(REPLACE ";" "" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  +([^ ]+)$")
      # Disabled tests run only when asked for by name, as before.
      set(test "${CMAKE_MATCH_1}")
      if(suite AND NOT test MATCHES "^DISABLED_" AND NOT suite MATCHES "(^|/)DISABLED_")
        list(APPEND suites "${suite}")
      endif()
    elseif(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
    else()
      set(suite "")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES suites)

  set(launcher "")
  foreach(word IN LISTS ARG_LAUNCHER)
    string(APPEND launcher " [==[${word}]==]")
  endforeach()
  set(properties "")
  foreach(word IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${word}]==]")
  endforeach()
  set(script "")
  foreach(suite IN LISTS suites)
    set(name "${ARG_PREFIX}.${suite}")
    string(APPEND script
      "add_test([==[${name}]==]${launcher} [==[${ARG_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
    if(properties)
      string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES${properties})\n")
    endif()
  endforeach()
  file(WRITE "${ARG_CTEST_FILE}" "${script}")
endfunction()
