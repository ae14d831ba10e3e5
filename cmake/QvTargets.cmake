# Helpers that keep every folder's CMakeLists short: a folder is one library whose sources are the
# folder's own .cpp files; what it links is its place in the dependency graph.

set(QV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)

if(QV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "QV_FUZZ needs clang (libFuzzer): configure with CC=clang CXX=clang++")
    endif()
    set(QV_SANITIZE ON)
    # Coverage for libFuzzer in every library; only the fuzz executables link the fuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(QV_SANITIZE)
    # GCC's flow analysis misreads sanitizer-instrumented code and reports variant members as maybe-uninitialized.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND QV_WARNINGS -Wno-maybe-uninitialized)
    endif()
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# qv_library(NAME [DIR dir] [DEPS targets...] [PRIVATE_DEPS targets...])
# Sources are the .cpp files of DIR (default: the current folder), not of its subfolders.
function(qv_library name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
        target_compile_options(${name} PRIVATE ${QV_WARNINGS})
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# qv_test(NAME [DIR dir] DEPS targets...)
# One test executable from the *Test.cpp files of DIR; each TEST becomes a ctest case.
function(qv_test name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${QV_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} qv_test_support GTest::gmock GTest::gtest)
    qv_discover_tests(${name})
endfunction()

# qv_bench(NAME [DIR dir] DEPS targets...)
function(qv_bench name)
    cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_compile_options(${name} PRIVATE ${QV_WARNINGS})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Every test runs with the same environment; tests/support/TestMain.cpp sets it from these definitions (a ctest
# ENVIRONMENT list would be split by gtest_discover_tests).
function(qv_discover_tests target)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/TestMain.cpp)
    target_compile_definitions(${target} PRIVATE QV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" QV_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                                 QV_ART_DIR="${QV_ART_DIR}")
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
endfunction()
