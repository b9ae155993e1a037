# The window layer's build pieces: wxWidgets 3.2 on GTK3 with every library
# the windows use (the Page View's web view included), one precompiled
# header that every GUI target reuses, and the helpers that declare GUI
# libraries and their test suites.

find_package(wxWidgets 3.2 REQUIRED COMPONENTS webview html aui core base xml net)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GTK3 REQUIRED IMPORTED_TARGET gtk+-3.0)

# wx's headers, definitions and libraries, for every target with windows.
add_library(tessellon_wx_gui INTERFACE)
target_include_directories(tessellon_wx_gui SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(tessellon_wx_gui INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(tessellon_wx_gui INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(tessellon_wx_gui INTERFACE ${wxWidgets_LIBRARIES})

# The precompiled wx headers, built once and reused by every GUI target,
# and the same with the test headers, for the test programs with windows
# (TESSELLON_PRECOMPILED_HEADERS).
if(TESSELLON_PRECOMPILED_HEADERS)
  add_library(tessellon_wx_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/wx_pch.cpp)
  target_link_libraries(tessellon_wx_pch PUBLIC tessellon_wx_gui)
  target_precompile_headers(tessellon_wx_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/wx_pch.h)

  add_library(tessellon_wx_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
  target_link_libraries(tessellon_wx_test_pch PUBLIC tessellon_wx_gui GTest::gtest GTest::gmock)
  target_compile_options(tessellon_wx_test_pch PRIVATE ${TESSELLON_TEST_COMPILE_OPTIONS})
  target_precompile_headers(tessellon_wx_test_pch PRIVATE
    ${PROJECT_SOURCE_DIR}/cmake/wx_pch.h ${PROJECT_SOURCE_DIR}/cmake/test_pch.h)
endif()

# tessellon_use_wx_pch(TARGET): compile TARGET with the shared precompiled
# header (a target of the tests: the one with the test headers too, made
# with the tests' options), when the build uses them.
function(tessellon_use_wx_pch target)
  if(NOT TESSELLON_PRECOMPILED_HEADERS)
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source_dir})
  if(relative MATCHES "^tests(/|$)")
    target_precompile_headers(${target} REUSE_FROM tessellon_wx_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM tessellon_wx_pch)
  endif()
endfunction()

# tessellon_add_gui_library(NAME FOLDER [DEPS targets...] [EXCLUDE regex])
# A static library of windows: every source below FOLDER but those matching
# EXCLUDE, linked with wx and built with the shared precompiled header.
function(tessellon_add_gui_library name folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} tessellon_wx_gui)
  tessellon_use_wx_pch(${name})
  tessellon_use_unity_build(${name})
  tessellon_check_headers(${folder} RECURSE EXCLUDE "${ARG_EXCLUDE}" LIKE ${name} LIBS ${name})
  set_property(GLOBAL APPEND PROPERTY TESSELLON_LIBRARY_FOLDERS ${folder})
endfunction()

# tessellon_add_gui_test_suite(NAME FOLDER LIBS libs... [OWN_DISPLAY] [WINDOW_MANAGER])
# A GoogleTest program of windows, labelled "gui" (it needs a display; the
# test scripts run it under Xvfb). It runs inside a wx application without
# a main loop (tests/support/gui) and saves its windows' pictures under
# build/screenshots/. The leak checker leaves out what GTK, GLib and
# fontconfig keep for the whole run. Suites that move the system's pointer
# or type keys (wxUIActionSimulator) pass OWN_DISPLAY: each of their
# GoogleTest test suites runs on an X display of its own, where no other
# test's windows and input get in their way, and so beside other tests.
# Programs that pass WINDOW_MANAGER run each suite on a display of its own
# under openbox, as a user's desktop would (both by
# tests/support/gui/run_on_own_display.sh).
function(tessellon_add_gui_test_suite name folder)
  cmake_parse_arguments(ARG "OWN_DISPLAY;WINDOW_MANAGER" "" "LIBS" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/tests/support/gui/run_on_own_display.sh)
  set(launcher "")
  if(ARG_WINDOW_MANAGER)
    set(launcher LAUNCHER ${script} --window-manager)
  elseif(ARG_OWN_DISPLAY)
    set(launcher LAUNCHER ${script})
  endif()
  tessellon_add_test_suite(${name} ${folder} LIBS ${ARG_LIBS} tessellon_gui_test_support LABELS gui
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/gui/lsan_suppressions.txt"
    ${launcher})
  tessellon_use_wx_pch(${name})
endfunction()
