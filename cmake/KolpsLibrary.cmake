# kolps_library(<target> [DEPS libs...] [TEST_DEPS libs...] [XVFB])
#
# Builds the static library <target> from the *.cpp/*.h files of the calling folder. Headers are
# included with their path from the source root ("model/dostext.h"). When the folder has a tests/
# subfolder, its *.cpp files form the GoogleTest binary <target>_tests; a tests/main.cpp replaces
# gtest_main (for tests that need a QApplication). Widget tests run on the offscreen platform;
# XVFB runs the tests under xvfb-run instead (VTK rendering needs a real X server).
function(kolps_library target)
  cmake_parse_arguments(K "XVFB" "" "DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  foreach(ex IN LISTS K_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${K_DEPS})
  if(K_XVFB)
    kolps_tests(${target} DEPS ${target} ${K_TEST_DEPS} XVFB)
  else()
    kolps_tests(${target} DEPS ${target} ${K_TEST_DEPS})
  endif()
endfunction()

# kolps_tests(<name> DEPS libs... [XVFB]): the GoogleTest binary <name>_tests from tests/*.cpp,
# linked with the shared test support (testdata/support: the temporary-folder helper).
function(kolps_tests name)
  cmake_parse_arguments(T "XVFB" "" "DEPS" ${ARGN})
  if(NOT KOLPS_BUILD_TESTS OR TARGET ${name}_tests)
    return()
  endif()
  file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT tsrcs)
    return()
  endif()
  add_executable(${name}_tests ${tsrcs})
  target_link_libraries(${name}_tests PRIVATE ${T_DEPS} kolps_test_support GTest::gtest
                        Threads::Threads)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/main.cpp)
    target_link_libraries(${name}_tests PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name}_tests PRIVATE
      KOLPS_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      KOLPS_BINARY_DIR="${PROJECT_BINARY_DIR}"
      KOLPS_PROGRAM_DIR="${KOLPS_PROGRAM_DIR}")
  if(T_XVFB)
    find_program(XVFB_RUN xvfb-run REQUIRED)
    set(launcher ${XVFB_RUN} -a -s "-screen 0 1280x1024x24")
    set_target_properties(${name}_tests PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST)
  else()
    gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  endif()
endfunction()
