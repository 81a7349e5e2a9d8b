# One static library per layer, made of every source file under the layer's folder but those
# that match QUILLORY_EXCLUDED_SOURCES (the other platform's forms of a piece).
# A layer without sources yet is an interface library, so the layers above still link.
function(quillory_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(QUILLORY_EXCLUDED_SOURCES)
        list(FILTER sources EXCLUDE REGEX "${QUILLORY_EXCLUDED_SOURCES}")
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# One test executable per folder under tests/, registered test by test with CTest.
function(quillory_test_suite name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main TestSupport)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
    # The environment is set on the discovered tests (listed in ${name}_TESTS) by a file that CTest
    # reads after the discovery's: passed through gtest_discover_tests, only its first variable
    # would arrive. Persistent data goes to a folder of the build, never to the real home.
    set(environment_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${environment_file} "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"\
SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;\
QUILLORY_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data;\
XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data-home\")\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${environment_file})
endfunction()

# One benchmark executable per folder under bench/.
function(quillory_bench_suite name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
endfunction()
