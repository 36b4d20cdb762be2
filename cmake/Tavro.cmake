# One static library of the sources of a folder (sub-folders included):
# every .cpp and .h, or only those matching one of ONLY, less those matching
# one of EXCLUDE (regular expressions over the full path).
function(tavro_library target dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS;EXCLUDE;ONLY" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(ARG_ONLY)
    string(JOIN "|" solo ${ARG_ONLY})
    list(FILTER srcs INCLUDE REGEX "${solo}")
  endif()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  list(FILTER srcs EXCLUDE REGEX "/templates/")
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
endfunction()

# One GoogleTest executable per tests/ folder.
include(GoogleTest)
function(tavro_test target dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  # Each executable links the layer it tests: only the app's own tests the app.
  if("tavro_app" IN_LIST ARG_DEPENDS AND NOT dir MATCHES "/tests/app$")
    message(FATAL_ERROR "${target}: solo i test di tests/app collegano tavro_app")
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  # programmi/ holds helper programs of the tests, built on their own.
  list(FILTER srcs EXCLUDE REGEX "/programmi/")
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${target} PRIVATE tavro_testsupport ${ARG_DEPENDS} GTest::gtest GTest::gmock)
  # Each test case is its own ctest test, so the suite runs in parallel; every
  # case makes its own temporary folder for files and settings.
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES
      # One variable only: the discovery script splits a list of them into property names.
      # The tests find the source and program folders through tests/support.
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 300)
endfunction()
