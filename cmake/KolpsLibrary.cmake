# kolps_library(<target> [DEPS libs...] [TEST_DEPS libs...] [XVFB] [TEST_PCH headers...]
#               [TEST_SHARDS n])
#
# Builds the static library <target> from the *.cpp/*.h files of the calling folder. Headers are
# included with their path from the source root ("model/dostext.h"). When the folder has a tests/
# subfolder, its *.cpp files form the GoogleTest binary <target>_tests; a tests/main.cpp replaces
# gtest_main (for tests that need a QApplication). Widget tests run on the offscreen platform;
# XVFB runs the tests under a virtual X server instead (VTK rendering needs a real X server). TEST_PCH adds
# headers to the tests' precompiled header, TEST_SHARDS splits a long test run (kolps_add_gtest).
function(kolps_library target)
  cmake_parse_arguments(K "XVFB" "TEST_SHARDS" "DEPS;TEST_DEPS;EXCLUDE;TEST_PCH" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(ex IN LISTS K_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${K_DEPS})
  set(args DEPS ${target} ${K_TEST_DEPS} PCH ${K_TEST_PCH})
  if(K_XVFB)
    list(APPEND args XVFB)
  endif()
  if(K_TEST_SHARDS)
    list(APPEND args SHARDS ${K_TEST_SHARDS})
  endif()
  kolps_tests(${target} ${args})
endfunction()

# kolps_tests(<name> DEPS libs... [DIR folder] [XVFB] [PCH headers...] [SHARDS n]): the
# GoogleTest binary <name>_tests from tests/*.cpp (or <folder>/*.cpp: a second binary of the
# folder, such as window tests with a QApplication of their own), linked with the shared test
# support (testdata/support: the temporary-folder helper and the test environment), registered
# with kolps_add_gtest.
function(kolps_tests name)
  cmake_parse_arguments(T "XVFB" "SHARDS;DIR" "DEPS;PCH" ${ARGN})
  if(NOT KOLPS_BUILD_TESTS OR TARGET ${name}_tests)
    return()
  endif()
  if(NOT T_DIR)
    set(T_DIR tests)
  endif()
  file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.h)
  if(NOT tsrcs)
    return()
  endif()
  add_executable(${name}_tests ${tsrcs})
  target_link_libraries(${name}_tests PRIVATE ${T_DEPS} kolps_test_support GTest::gtest
                        Threads::Threads)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/main.cpp)
    target_link_libraries(${name}_tests PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name}_tests PRIVATE
      KOLPS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KOLPS_BINARY_DIR="${PROJECT_BINARY_DIR}"
      KOLPS_PROGRAM_DIR="${KOLPS_PROGRAM_DIR}")
  kolps_test_flags(${name}_tests PCH ${T_PCH})
  set(args)
  if(T_XVFB)
    list(APPEND args XVFB)
  endif()
  if(T_SHARDS)
    list(APPEND args SHARDS ${T_SHARDS})
  endif()
  kolps_add_gtest(${name}_tests ${args})
endfunction()

# kolps_test_flags(<target> [PCH headers...]): how test code is compiled. Test sources are
# built at -O1 without debug information: they are most of the compile time and their speed
# hardly matters. The libraries under test keep the build type's flags, so that the programs'
# nets and results stay the same; -ffp-contract=off and the warnings stay on everywhere. The
# precompiled header holds GoogleTest and the heavy headers the folder's tests include.
function(kolps_test_flags target)
  cmake_parse_arguments(F "" "" "PCH" ${ARGN})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1> -g0)
  endif()
  # A precompiled header costs about one test source's compile: it pays from a few sources on.
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(KOLPS_TEST_PCH AND count GREATER_EQUAL 6)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${F_PCH})
  endif()
  if(KOLPS_TEST_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                          UNITY_BUILD_BATCH_SIZE ${KOLPS_TEST_UNITY_BATCH})
    # GCC's -Wsubobject-linkage spares the classes of the file being compiled: a test class
    # deriving from a fixture in its source's anonymous namespace is compiled once, in that source,
    # and cannot meet another definition. A batch includes each source like a header, so GCC no
    # longer sees a source's own classes as such; the batch gives each source it includes that
    # rule back (the sources compiled on their own, the libraries and the programs keep it as is).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      set_target_properties(${target} PROPERTIES
          UNITY_BUILD_CODE_BEFORE_INCLUDE
          "#pragma GCC diagnostic push\n#pragma GCC diagnostic ignored \"-Wsubobject-linkage\""
          UNITY_BUILD_CODE_AFTER_INCLUDE "#pragma GCC diagnostic pop")
    endif()
  endif()
endfunction()

# kolps_test_own_units(files...): test sources of the calling folder that the batch build of the
# tests (KOLPS_TEST_UNITY) compiles on their own: their file-local helpers share names with those
# of other sources of the same binary, or a Qt header seen earlier in the batch would change them
# (Qt's "slots" keyword).
function(kolps_test_own_units)
  foreach(f IN LISTS ARGN)
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${f} PROPERTIES
                                SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# kolps_add_gtest(<target> [XVFB] [SHARDS n]): registers the GoogleTest binary with CTest. Each
# binary runs whole, in a shuffled order (--gtest_shuffle), so that a test depending on what an
# earlier one left behind fails. The order's seed is KOLPS_TEST_SEED (default 1, so that every
# run of a commit meets the same order and CI's verdict can be repeated; 0 takes a fresh seed
# each run, printed by the binary, for hunting order dependences); a long binary is split into n
# shards (GTEST_TOTAL_SHARDS) that run side by side, each shuffled. Every shard writes its
# results to <build>/test-results/ for the count of tests at the end of "scripts/setup.sh test".
# Widget tests run on the offscreen platform, XVFB runs them under a virtual X server of their own
# instead (cmake/xvfb-test.sh; VTK rendering needs a real X server). One test by hand: <binary> --gtest_filter=Suite.Name.
function(kolps_add_gtest target)
  cmake_parse_arguments(G "XVFB" "SHARDS" "" ${ARGN})
  if(NOT G_SHARDS)
    set(G_SHARDS 1)
  endif()
  set(launcher)
  set(env LC_ALL=C.UTF-8)
  if(G_XVFB)
    # A server of its own for each test (shard), its display picked by the server itself, so that
    # shards started at once never race for one display (cmake/xvfb-test.sh).
    find_program(XVFB Xvfb REQUIRED)
    set(launcher ${PROJECT_SOURCE_DIR}/cmake/xvfb-test.sh -s "-screen 0 1280x1024x24")
  else()
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  set(results ${PROJECT_BINARY_DIR}/test-results)
  math(EXPR last "${G_SHARDS} - 1")
  foreach(k RANGE ${last})
    if(G_SHARDS EQUAL 1)
      set(test ${target})
    else()
      set(test ${target}/${k})
    endif()
    add_test(NAME ${test}
             COMMAND ${launcher} $<TARGET_FILE:${target}> --gtest_shuffle
                     --gtest_random_seed=${KOLPS_TEST_SEED}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT
        "${env};GTEST_TOTAL_SHARDS=${G_SHARDS};GTEST_SHARD_INDEX=${k};GTEST_OUTPUT=xml:${results}/${target}-${k}.xml")
  endforeach()
endfunction()
