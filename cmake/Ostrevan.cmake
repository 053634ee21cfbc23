# Shared compile settings and helpers for declaring one library per folder.

add_library(ostrevan_options INTERFACE)
target_compile_options(ostrevan_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
target_include_directories(ostrevan_options INTERFACE "${CMAKE_SOURCE_DIR}")
if(EMSCRIPTEN)
  # Catalog and option errors are exceptions the game catches; the browser build keeps them.
  target_compile_options(ostrevan_options INTERFACE -fexceptions)
  target_link_options(ostrevan_options INTERFACE -fexceptions)
endif()
if(OSTREVAN_SANITIZE)
  target_compile_options(ostrevan_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(ostrevan_options INTERFACE -fsanitize=address,undefined)
endif()

# ostrevan_library(NAME DIR <folder>... [EXCLUDE <file names>...] [DEPS <targets...>])
# A static library of every .cpp directly inside the folders, less the excluded file names.
function(ostrevan_library name)
  cmake_parse_arguments(ARG "" "" "DIR;EXCLUDE;DEPS" ${ARGN})
  set(sources "")
  foreach(dir ${ARG_DIR})
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${excluded}$")
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${name}: no sources in ${ARG_DIR}")
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ostrevan_options ${ARG_DEPS})
endfunction()

# ostrevan_tests(NAME DIR <folder under tests/> [DEPS <targets...>])
# One GoogleTest executable of every .cpp directly inside tests/<folder>, each test its own CTest case.
function(ostrevan_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/*.cpp")
  if(NOT sources)
    message(FATAL_ERROR "${name}: no tests in tests/${ARG_DIR}")
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ostrevan_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    OSTREVAN_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/${ARG_DIR}/fixtures"
    OSTREVAN_ASSET_DIR="${OSTREVAN_ASSET_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# ostrevan_tests_in_one_process(NAME)
# The binary's tests run once more all in one process, in order and shuffled (a fixed seed), as the
# battles of a session do: a test may lean neither on the tests before it nor on a process of its own.
function(ostrevan_tests_in_one_process name)
  add_test(NAME ${name}.InOneProcess COMMAND ${name})
  add_test(NAME ${name}.InOneProcessShuffled COMMAND ${name} --gtest_shuffle --gtest_random_seed=7)
  set_tests_properties(${name}.InOneProcess ${name}.InOneProcessShuffled PROPERTIES TIMEOUT 300)
endfunction()

# ostrevan_benchmark(NAME DIR <folder under bench/> [DEPS <targets...>])
# One Google Benchmark executable of every .cpp directly inside bench/<folder>; not run by CTest.
function(ostrevan_benchmark name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/bench/${ARG_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ostrevan_options ${ARG_DEPS} benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE OSTREVAN_ASSET_DIR="${OSTREVAN_ASSET_DIR}")
endfunction()

# Where `cmake --install` puts the game (bin/, share/ostrevan/, ...), and the way from the program's
# folder to its assets, which the game follows so that an installed copy runs under any prefix.
include(GNUInstallDirs)
set(OSTREVAN_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/ostrevan")
file(RELATIVE_PATH OSTREVAN_INSTALLED_ASSETS "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/ostrevan/assets")
# Installing and packaging take what was built and never start a build themselves: CPack runs in the
# test command beside other tests, and scripts/package builds only what the package holds.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# ostrevan_window_test_settings()
# Tests that open a real window run under a virtual display (xvfb-run) whenever it is installed, and on the
# current display when OSTREVAN_DISPLAY_TESTS asks for them without it. Sets in the caller's scope:
# window_tests (whether they can run here), on_display (the command prefix that gives them a display) and
# display_env: SDL's dummy sound driver (virtual displays have no sound card) and, in the sanitizer build, no
# leak check (SDL loads the X11 and GL libraries itself and unloads them at exit, where they leak and can no
# longer be named in a suppression; leaks of ours are caught by the headless tests of the same code).
function(ostrevan_window_test_settings)
  find_program(XVFB_RUN xvfb-run)
  set(prefix "")
  if(XVFB_RUN)
    set(prefix ${XVFB_RUN} -a)
  endif()
  set(env "SDL_AUDIODRIVER=dummy")
  if(OSTREVAN_SANITIZE)
    list(APPEND env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  if(XVFB_RUN OR OSTREVAN_DISPLAY_TESTS)
    set(window_tests TRUE PARENT_SCOPE)
  else()
    set(window_tests FALSE PARENT_SCOPE)
  endif()
  set(on_display "${prefix}" PARENT_SCOPE)
  set(display_env "${env}" PARENT_SCOPE)
endfunction()
