# Compiler settings shared by every target, and the helpers that declare
# libraries, test suites and fuzz targets the same way across folders.

find_program(TESSELLON_CCACHE ccache)
if(TESSELLON_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${TESSELLON_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TESSELLON_CCACHE})
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# wx compiles its users with 64-bit file offsets and with threads
# (-pthread, which defines _REENTRANT); every target is compiled the same
# way, so that a precompiled header made for one target serves all of them,
# and a test that replaces a C library call (lstat) replaces the one the
# libraries call.
add_compile_definitions(_FILE_OFFSET_BITS=64)
add_compile_options(-pthread)

# Unity builds: the sources of a target are compiled a batch at a time, so
# the headers they share (the standard library, wx, GoogleTest) are read
# and their inline code is compiled and instrumented once per batch
# instead of once per source. Names with internal linkage must differ
# between the sources of a target.
option(TESSELLON_UNITY_BUILD "Compile the sources of each library and test program in batches" ON)
set(TESSELLON_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per batch in the unity builds")

# Sources that give a helper, table or case type with internal linkage the
# same name as another source of their target does, test sources whose
# fixtures have internal linkage (GCC warns when one is not the main file),
# test sources whose headers use names that X11's macros take (Status), and
# sources that include X11's headers ahead of such names in their batch,
# are compiled on their own, outside the batches: the files below, and every source of the
# folders below (each element page declares its own kKinds and kRows).
set(TESSELLON_UNITY_SKIP_FOLDERS
  element_pages/core)
set(TESSELLON_UNITY_SKIP
  element_tool/core/background_page.cpp
  element_tool/core/border2_page.cpp
  element_tool/core/border_page.cpp
  element_tool/core/common_page.cpp
  element_tool/core/page_pages.cpp
  generator/dialogs/dialog_generate_files.cpp
  generator/elements/big_text_box_writers.cpp
  generator/elements/combo_image_link_writers.cpp
  generator/elements/content_element_writers.cpp
  generator/elements/list_panel_writers.cpp
  generator/elements/menu_writer.cpp
  generator/elements/mixed_box_writer.cpp
  generator/elements/simple_element_writers.cpp
  generator/elements/small_box_writers.cpp
  generator/layout_writer.cpp
  imaging/background_fill.cpp
  imaging/bmp_writer.cpp
  imaging/frame_corners.cpp
  imaging/gif_image.cpp
  imaging/text/text_pictures.cpp
  model/box/old_text_to_html.cpp
  model/formats/custom_layout_library.cpp
  model/formats/layout_file.cpp
  model/formats/project_file.cpp
  model/formats/theme_file.cpp
  model/project/compact_html.cpp
  model/text/colour_text.cpp
  model/text/html_escape.cpp
  shell/page_view/html_web_view.cpp
  shell/recent_file_list.cpp
  tests/generator/strip_pictures_test.cpp
  tests/html_editor/html_popups_test.cpp
  tests/imaging/background_pixels_test.cpp
  tests/imaging/frame_corners_test.cpp
  tests/imaging/image_output_test.cpp
  tests/imaging/jpeg_encoder_test.cpp
  tests/imaging/list_symbols_test.cpp
  tests/model/colour_list_file_test.cpp
  tests/model/layout_file_test.cpp
  tests/model/layout_template_library_test.cpp
  tests/model/path_text_test.cpp
  tests/model/theme_file_test.cpp
  tests/shell/update_check_window_test.cpp
  tests/shell_core/menu_panel_state_test.cpp
  tests/themes/global_colour_test.cpp
  tests/themes_window/colour_picker_gui_test.cpp
  tests/themes_window/global_color_gui_test.cpp
  tests/themes_window/theme_window_gui_test.cpp
  tests/window_manager/command_line_open_test.cpp
  tests/window_manager/theme_download_test.cpp)
list(TRANSFORM TESSELLON_UNITY_SKIP PREPEND ${PROJECT_SOURCE_DIR}/)
foreach(folder IN LISTS TESSELLON_UNITY_SKIP_FOLDERS)
  file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND TESSELLON_UNITY_SKIP ${folder_sources})
endforeach()

# tessellon_use_unity_build(TARGET): compile TARGET's sources in batches.
function(tessellon_use_unity_build target)
  if(TESSELLON_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${TESSELLON_UNITY_BATCH_SIZE})
    set_source_files_properties(${TESSELLON_UNITY_SKIP} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# The precompiled headers (the standard library, wx and GoogleTest, read
# once for every target) only speed the build: each source includes what it
# uses. Configured with this OFF, and with TESSELLON_UNITY_BUILD OFF, the
# build compiles every source on its own, as a tool that reads one source
# at a time (clang-tidy) does.
option(TESSELLON_PRECOMPILED_HEADERS "Compile with the shared precompiled headers" ON)

# Each header compiles on its own: with this ON the build compiles, for
# every header, a source that includes that header alone (never linked,
# with no precompiled header and no batch). Off by default: the check adds
# about a fifth to a clean build's compile time, which ./test.sh leaves to
# the builds that ask for it (README).
option(TESSELLON_HEADER_CHECK "Compile every header on its own as part of the build" OFF)

# tessellon_check_headers(FOLDER LIKE TARGET [RECURSE] [EXCLUDE regex] [LIBS libs...])
# Compiles each header of FOLDER (and of the folders below it with RECURSE)
# but those matching EXCLUDE on its own, with the definitions and options
# of TARGET, whose sources include them, and the usage requirements of LIBS.
function(tessellon_check_headers folder)
  cmake_parse_arguments(ARG "RECURSE" "LIKE;EXCLUDE" "LIBS" ${ARGN})
  if(NOT TESSELLON_HEADER_CHECK)
    return()
  endif()
  if(ARG_RECURSE)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folder}/*.h)
  else()
    file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  endif()
  if(ARG_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT headers)
    return()
  endif()
  file(RELATIVE_PATH folder_name ${PROJECT_SOURCE_DIR} ${folder})
  string(MAKE_C_IDENTIFIER ${folder_name} check)
  set(sources "")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    set(source ${PROJECT_BINARY_DIR}/header_check/${relative}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${relative}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(tessellon_headers_${check} OBJECT ${sources})
  target_include_directories(tessellon_headers_${check} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(tessellon_headers_${check} PRIVATE ${ARG_LIBS})
  target_compile_definitions(tessellon_headers_${check} PRIVATE
    $<TARGET_PROPERTY:${ARG_LIKE},COMPILE_DEFINITIONS>)
  target_compile_options(tessellon_headers_${check} PRIVATE $<TARGET_PROPERTY:${ARG_LIKE},COMPILE_OPTIONS>)
endfunction()

# The linker: the sanitized programs with their debug information take ld.bfd
# most of a minute each to link; mold (or else lld) links them in seconds.
include(CheckLinkerFlag)
foreach(linker mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} TESSELLON_HAS_LD_${linker})
  if(TESSELLON_HAS_LD_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

if(TESSELLON_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TESSELLON_FUZZ needs clang")
  endif()
  # Undefined behaviour ends the run, so that libFuzzer keeps the input.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(TESSELLON_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Where the tests find their fixtures, and where they make their scratch
# folders: in the build tree, not the shared temporary folder. The program
# refuses to clear or write sites into system trees (/root, /var …) unless
# they lie in the user's home, and the tests give themselves a home in the
# scratch folder; so a build tree that lies in one gets its scratch folders
# under /home. (A folder the user made below /tmp is the user's.)
set(TESSELLON_TEST_DATA_DIR ${PROJECT_SOURCE_DIR}/tests/data)
file(REAL_PATH ${PROJECT_BINARY_DIR} tessellon_binary_dir)
if(tessellon_binary_dir MATCHES "^/(bin|boot|dev|etc|lib[^/]*|proc|run|sbin|sys|usr|var|opt|srv|root)(/|$)")
  string(MD5 tessellon_build_hash ${tessellon_binary_dir})
  set(TESSELLON_TEST_SCRATCH_DIR /home/tessellon-test-scratch/${tessellon_build_hash})
else()
  set(TESSELLON_TEST_SCRATCH_DIR ${PROJECT_BINARY_DIR}/test-scratch)
endif()

# tessellon_add_library(NAME FOLDER [DEPS targets...] [EXCLUDE regex])
# One static library from every source below FOLDER but those matching
# EXCLUDE; the headers are included by their path from the top of the tree
# ("model/box/layout_box.h").
function(tessellon_add_library name folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tessellon_use_unity_build(${name})
  tessellon_check_headers(${folder} RECURSE EXCLUDE "${ARG_EXCLUDE}" LIKE ${name} LIBS ${name})
  set_property(GLOBAL APPEND PROPERTY TESSELLON_LIBRARY_FOLDERS ${folder})
endfunction()

# tessellon_ban_includes(TARGET FOLDER PREFIX)
# Makes the build of TARGET fail when a source below FOLDER includes a header
# whose path starts with PREFIX ("wx/"): a layer that must stay free of a
# library cannot slip one in through an include path another target brings.
function(tessellon_ban_includes target folder prefix)
  set(check ${target}_banned_includes)
  add_custom_target(${check}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DPREFIX=${prefix}
            -P ${PROJECT_SOURCE_DIR}/cmake/CheckBannedIncludes.cmake
    COMMENT "Checking ${target} for banned includes"
    VERBATIM)
  add_dependencies(${target} ${check})
endfunction()

# tessellon_add_test_suite(NAME FOLDER LIBS libs... [LABELS labels...] [ENVIRONMENT vars...]
#                          [LAUNCHER command...])
# One GoogleTest program from every test source in FOLDER, registered with
# CTest one GoogleTest test suite at a time (tessellon_add_test_shards),
# each run with the ENVIRONMENT settings, by the LAUNCHER when one is
# given.
find_package(GTest REQUIRED)

# The tests' own code is compiled without optimisation in the Debug build:
# under the sanitizers their sources are most of the build's work, and
# compile in half the time at -O0; the code under test keeps its -O1.
# (Every target under tests/ gets these options, and so do the precompiled
# test headers, which must be made with the same optimisation as their
# users.)
set(TESSELLON_TEST_COMPILE_OPTIONS $<$<CONFIG:Debug>:-O0>)

# The precompiled GoogleTest and GoogleMock headers, built once and reused by
# every test program (the GUI ones use a header with wx as well).
if(TESSELLON_PRECOMPILED_HEADERS)
  add_library(tessellon_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/test_pch.cpp)
  target_link_libraries(tessellon_test_pch PUBLIC GTest::gtest GTest::gmock)
  target_compile_options(tessellon_test_pch PRIVATE ${TESSELLON_TEST_COMPILE_OPTIONS})
  target_precompile_headers(tessellon_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/test_pch.h)
endif()

function(tessellon_add_test_suite name folder)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS;ENVIRONMENT;LAUNCHER" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE TESSELLON_TEST_DATA_DIR="${TESSELLON_TEST_DATA_DIR}"
    TESSELLON_TEST_SCRATCH_DIR="${TESSELLON_TEST_SCRATCH_DIR}")
  if(TESSELLON_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} REUSE_FROM tessellon_test_pch)
  endif()
  tessellon_use_unity_build(${name})
  tessellon_check_headers(${folder} LIKE ${name} LIBS ${ARG_LIBS} GTest::gtest GTest::gmock)
  set(props "")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_ENVIRONMENT)
    list(APPEND props ENVIRONMENT "${ARG_ENVIRONMENT}")
  endif()
  tessellon_add_test_shards(${name} LAUNCHER ${ARG_LAUNCHER} PROPERTIES ${props})
endfunction()

# tessellon_add_test_shards(TARGET [LAUNCHER command...] [PROPERTIES name value...])
# Registers the tests of the GoogleTest program TARGET with CTest, one CTest
# test per GoogleTest test suite ("TARGET.Suite", run as
# --gtest_filter=Suite.*): a suite's tests share one start of the program
# and its launcher, and gtest reports each of them by name. The program is
# asked for its tests before a CTest run whenever it is newer than the
# list, so new tests and new test files need no step of their own.
function(tessellon_add_test_shards target)
  cmake_parse_arguments(ARG "" "" "LAUNCHER;PROPERTIES" ${ARGN})
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_shards)
  # Listing the tests of a large GUI program loads wx, GTK and WebKit under
  # the sanitizers: on a busy machine that takes a while.
  string(CONCAT content
    "if(EXISTS \"$<TARGET_FILE:${target}>\")\n"
    "  if(NOT EXISTS \"${base}.cmake\" OR\n"
    "     NOT \"${base}.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${target}>\" OR\n"
    "     NOT \"${base}.cmake\" IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include(\"${PROJECT_SOURCE_DIR}/cmake/TessellonTestShards.cmake\")\n"
    "    tessellon_write_test_shards(EXECUTABLE [==[$<TARGET_FILE:${target}>]==] PREFIX ${target}\n"
    "      CTEST_FILE [==[${base}.cmake]==] TIMEOUT 60\n"
    "      LAUNCHER [==[${ARG_LAUNCHER}]==] PROPERTIES [==[${ARG_PROPERTIES}]==])\n"
    "  endif()\n"
    "  include(\"${base}.cmake\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# tessellon_add_fuzz_target(NAME SOURCE LIBS libs... CORPUS folder)
# A libFuzzer entry point. In the ordinary build it is linked with a small
# driver that runs every file of the corpus once, and CTest runs it as a
# regression test (with a temporary folder of its own, which it must leave
# empty); with TESSELLON_FUZZ it is linked with libFuzzer itself for long
# runs (tools/fuzz.sh).
function(tessellon_add_fuzz_target name source)
  cmake_parse_arguments(ARG "" "CORPUS" "LIBS" ${ARGN})
  if(TESSELLON_FUZZ)
    add_executable(${name} ${source})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/fuzz_driver.cpp)
    add_test(NAME ${name}_corpus COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}>
      -DCORPUS=${ARG_CORPUS} -DTEMP=${CMAKE_CURRENT_BINARY_DIR}/${name}_temp
      -P ${PROJECT_SOURCE_DIR}/tests/fuzz/run_corpus.cmake)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
