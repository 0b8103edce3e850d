# Helpers that turn a folder into a deliverable, a test area or a benchmark.
#
# Sources are collected from the folder tree, so a new class is picked up by
# adding its files; CONFIGURE_DEPENDS re-runs the glob on every build.

function(_veltrane_collect_sources out dir)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp ${dir}/*.ui ${dir}/*.qrc)
  set(${out} ${_srcs} PARENT_SCOPE)
endfunction()

# AUTOMOC finds new headers only when its own inputs change, and the Ninja
# generator does not count a changed source list as one: when a folder gains
# or loses sources, drop the generator's time stamp so it runs again.
function(_veltrane_autogen_follows_sources target)
  get_target_property(_srcs ${target} SOURCES)
  string(JOIN "\n" _content ${_srcs})
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL _content)
    file(WRITE ${_list} "${_content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# veltrane_add_library(<Name> DEFINE <macro> [RESOURCES <dir>] LIBS <libs...>)
# Builds <Name>_objects (an object library the tests link, so they can reach
# internal classes) and the shared library <Name> made of those objects.
function(veltrane_add_library name)
  cmake_parse_arguments(ARG "" "DEFINE;RESOURCES" "LIBS" ${ARGN})
  _veltrane_collect_sources(_srcs ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_RESOURCES)
    file(GLOB_RECURSE _qrc CONFIGURE_DEPENDS ${ARG_RESOURCES}/*.qrc)
    list(APPEND _srcs ${_qrc})
  endif()
  if(NOT _srcs)
    # A library whose classes are still to come still has to link.
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_empty} "")
    list(APPEND _srcs ${_empty})
  endif()
  add_library(${name}_objects OBJECT ${_srcs})
  target_compile_definitions(${name}_objects PRIVATE ${ARG_DEFINE})
  target_compile_options(${name}_objects PRIVATE ${VELTRANE_PROGRAM_FLAGS})
  target_include_directories(${name}_objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_objects PUBLIC ${ARG_LIBS})
  _veltrane_autogen_follows_sources(${name}_objects)
  add_library(${name} SHARED)
  target_link_libraries(${name} PUBLIC ${name}_objects)
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION 1)
endfunction()

# veltrane_precompile_headers(<target> <header>...)
# Parses the Qt and standard headers most sources of a target include once
# for the whole target. Off by default: with debug information the header
# is 175 MB, and loading it for every source costs about as much CPU as the
# parsing it saves (measured on corelib: 5 % less; with OpenCV in it, on
# visionlib, 16 % more). Only C++ sources take the header.
option(VELTRANE_PCH "Precompile the common headers of the large Qt targets" OFF)
function(veltrane_precompile_headers target)
  if(NOT VELTRANE_PCH)
    return()
  endif()
  set(_headers "")
  foreach(_h ${ARGN})
    list(APPEND _headers "$<$<COMPILE_LANGUAGE:CXX>:${_h}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${_headers})
endfunction()

# The program's split debug information leaves name indexes for the debugger
# in every executable that links its objects (half of a test executable);
# tests, replays and benchmarks do without them. Line tables alone
# (VELTRANE_LINE_TABLES) leave no such index, and nothing to copy.
function(veltrane_slim_executable target)
  if(CMAKE_OBJCOPY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT VELTRANE_LINE_TABLES)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_OBJCOPY} --remove-section=.debug_gnu_pubnames
              --remove-section=.debug_gnu_pubtypes $<TARGET_FILE:${target}>
      VERBATIM)
  endif()
endfunction()

# Each test executable gets a home folder of its own: CTest runs the areas in
# parallel, and areas that share Qt's test-mode settings and data folders
# (under the home folder) would read each other's half-written files.
function(_veltrane_test_home out name)
  set(_home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${_home})
  set(${out} "HOME=${_home};XDG_CONFIG_HOME=${_home}/.config;XDG_DATA_HOME=${_home}/.local/share;XDG_CACHE_HOME=${_home}/.cache" PARENT_SCOPE)
endfunction()

option(VELTRANE_ALL_SANITIZED "Also build the sanitizer runs of the areas that ask for them on request" OFF)

# One Qt Test executable per area folder tests/<folder>/<area>/ (or DIR).
# SHARES <n>: the program runs as n tests side by side, each with every n-th
# test function of each class (VELTRANE_TEST_SHARE of the test main), so that
# an area of long window cases finishes within the time of one: the first
# share keeps the area's name, the others are named <area>_share<k>, and each
# has a home folder of its own.
function(veltrane_add_test_area folder area)
  cmake_parse_arguments(ARG "XVFB;SANITIZED;SANITIZED_ON_REQUEST" "DIR;SHARES" "LIBS" ${ARGN})
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${area})
  if(ARG_DIR)
    set(_dir ${ARG_DIR})
  endif()
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h ${_dir}/*.qrc)
  set(_name tst_${folder}_${area})
  # Areas register their test classes with VELTRANE_TEST and share one main.
  add_executable(${_name} ${_srcs})
  target_include_directories(${_name} PRIVATE ${_dir} ${CMAKE_SOURCE_DIR}/tests/common)
  target_link_libraries(${_name} PRIVATE veltrane_test_main ${ARG_LIBS})
  # Tests hold no forms: only moc has work to do for them, on their own files.
  set_target_properties(${_name} PROPERTIES AUTOUIC OFF VELTRANE_MOC_OWN_FILE ON)
  if(VELTRANE_TEST_AREAS_O0 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${_name} PRIVATE -O0)
  endif()
  veltrane_slim_executable(${_name})
  _veltrane_autogen_follows_sources(${_name})
  # Pictures a test keeps for a person to look at go with the test run's
  # output, one folder per area, not beside the programs.
  set(_shots ${CMAKE_BINARY_DIR}/Testing/screenshots/${_name})
  file(MAKE_DIRECTORY ${_shots})
  target_compile_definitions(${_name} PRIVATE
    TEST_DATA_DIR="${_dir}/data" TEST_BINARY_DIR="${CMAKE_BINARY_DIR}/bin" TEST_SHOT_DIR="${_shots}")
  set(_shares 1)
  if(ARG_SHARES)
    set(_shares ${ARG_SHARES})
  endif()
  foreach(_share RANGE 1 ${_shares})
    set(_test ${_name})
    set(_shareEnv "")
    if(_shares GREATER 1)
      set(_shareEnv ";VELTRANE_TEST_SHARE=${_share}/${_shares}")
      if(_share GREATER 1)
        set(_test ${_name}_share${_share})
      endif()
    endif()
    if(ARG_XVFB OR EXISTS ${_dir}/NEEDS_XVFB)
      add_test(NAME ${_test} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24"
        $<TARGET_FILE:${_name}>)
      set(_platform xcb)
    else()
      add_test(NAME ${_test} COMMAND ${_name})
      set(_platform offscreen)
    endif()
    _veltrane_test_home(_home ${_test})
    # The window areas drive the whole main window case after case; on two
    # cores shared with the rest of the run the largest take several minutes.
    set_tests_properties(${_test} PROPERTIES
      TIMEOUT 900
      ENVIRONMENT "QT_QPA_PLATFORM=${_platform};LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false;${_home}${_shareEnv}"
      LABELS ${folder})
  endforeach()

  # SANITIZED: the same tests run a second time with AddressSanitizer and
  # UBSan in every test run. Only the test code is instrumented; the
  # sanitizer's allocator still catches a double delete or a freed item the
  # tests touch afterwards. A sanitizer build of the whole tree already runs
  # the plain target that way. SANITIZED_ON_REQUEST: such a second run only
  # with -DVELTRANE_ALL_SANITIZED=ON. The default build keeps the second runs
  # of item ownership (editing, clipboard); readers of outside input run
  # instrumented in CI's fuzz runs.
  if(ARG_SANITIZED_ON_REQUEST AND VELTRANE_ALL_SANITIZED)
    set(ARG_SANITIZED ON)
  endif()
  if(ARG_SANITIZED AND NOT VELTRANE_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(_asan ${_name}_asan)
    _veltrane_test_home(_asan_home ${_asan})
    add_executable(${_asan} ${_srcs})
    target_include_directories(${_asan} PRIVATE ${_dir} ${CMAKE_SOURCE_DIR}/tests/common)
    target_link_libraries(${_asan} PRIVATE veltrane_test_main ${ARG_LIBS})
    set_target_properties(${_asan} PROPERTIES AUTOUIC OFF VELTRANE_MOC_OWN_FILE ON)
    if(VELTRANE_TEST_AREAS_O0 AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
      target_compile_options(${_asan} PRIVATE -O0)
    endif()
    veltrane_slim_executable(${_asan})
    target_compile_options(${_asan} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${_asan} PRIVATE -fsanitize=address,undefined)
    _veltrane_autogen_follows_sources(${_asan})
    add_test(NAME ${_asan} COMMAND ${_asan})
    set_tests_properties(${_asan} PROPERTIES
      TIMEOUT 900
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false;${_asan_home};ASAN_OPTIONS=detect_leaks=1:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
      LABELS ${folder})
  endif()
endfunction()

# Every sub folder of the current tests/<folder> is a test area; a folder with
# its own CMakeLists.txt describes itself.
function(veltrane_add_test_areas folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB _entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _entries)
  foreach(_area ${_entries})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_area} AND NOT _area STREQUAL "data")
      if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_area}/CMakeLists.txt)
        add_subdirectory(${_area})
      else()
        veltrane_add_test_area(${folder} ${_area} LIBS ${ARG_LIBS})
      endif()
    endif()
  endforeach()
endfunction()

# veltrane_add_file_writer(<Name>_objects)
# Compiles the program's file writer and import rule into a library as the
# library's own (their symbols stay hidden), since the libraries link nothing
# of each other or of the program.
function(veltrane_add_file_writer target)
  target_sources(${target} PRIVATE
    ${CMAKE_SOURCE_DIR}/app/FileWriter/FileWriter.cpp ${CMAKE_SOURCE_DIR}/app/FileWriter/FileWriter.h
    ${CMAKE_SOURCE_DIR}/app/FileWriter/FileImport.cpp ${CMAKE_SOURCE_DIR}/app/FileWriter/FileImport.h)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/app/FileWriter)
endfunction()

# veltrane_add_number_field(<Name>_objects)
# Compiles the number field (app/NumberField: NumberField and NumberRule)
# into a library as its own, as the file writer is, so that every window
# that takes a value reads and refuses it the same way. How a refusal is
# shown is each deliverable's: it defines NumberFieldPrompt::refuse through
# its own prompt seam.
function(veltrane_add_number_field target)
  target_sources(${target} PRIVATE
    ${CMAKE_SOURCE_DIR}/app/NumberField/NumberField.cpp ${CMAKE_SOURCE_DIR}/app/NumberField/NumberField.h
    ${CMAKE_SOURCE_DIR}/app/NumberField/NumberRule.cpp ${CMAKE_SOURCE_DIR}/app/NumberField/NumberRule.h
    ${CMAKE_SOURCE_DIR}/app/NumberField/NumberFieldPrompt.h)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/app/NumberField)
endfunction()
