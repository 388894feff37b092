# Builds content/ into build/assets/, which all presets share. The content tool itself knows what has changed.

set(content ${PROJECT_SOURCE_DIR}/content)
cmake_path(GET PROJECT_BINARY_DIR PARENT_PATH assets)
cmake_path(APPEND assets assets)

# Copied afresh, so that a world file taken out of content/ is gone from the served world too.
add_custom_target(world
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${assets}/world
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${content}/world ${assets}/world)

add_custom_command(OUTPUT ${content}/node_modules/.package-lock.json
    COMMAND npm ci --no-audit --no-fund --loglevel=error
    DEPENDS ${content}/package-lock.json
    WORKING_DIRECTORY ${content}
    COMMENT "Installing the content tool's packages")
add_custom_target(assets
    COMMAND node ${content}/build.mjs --out ${assets}
    DEPENDS ${content}/node_modules/.package-lock.json
    USES_TERMINAL)
add_dependencies(assets world)

enable_testing()
foreach(suite coverage formats sound)
    add_test(NAME content.${suite} COMMAND node ${content}/test/${suite}.test.mjs)
endforeach()
