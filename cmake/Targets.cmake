# How the project's libraries and programs are declared.

# The standard headers, compiled once and reused by every target. That only works while all agree on the feature
# macros, so those that SDL's flags bring are set everywhere.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstdint> <deque> <filesystem> <fstream>
    <functional> <iostream> <map> <memory> <mutex> <numeric> <optional> <set> <span> <sstream> <string> <string_view>
    <thread> <unordered_map> <utility> <variant> <vector>)
target_precompile_headers(precompiled PRIVATE ${standard_headers})
# GCC never writes the same precompiled header twice, so ccache hashes this list in its place.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum
    CONTENT "${standard_headers}")

function(tolvane_set_up target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# A static library of every source under FOLDERS, less those whose path contains one of EXCEPT.
function(tolvane_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;EXCEPT;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    foreach(excluded IN LISTS ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${excluded}")
    endforeach()
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    tolvane_set_up(${name})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

function(tolvane_program name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    tolvane_set_up(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()
