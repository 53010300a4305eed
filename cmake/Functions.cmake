# Reads every CMakeLists.txt below the given folders, so that a new folder needs no entry anywhere else.
function(zanderly_add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# zanderly_sources(<target> [OPTIMIZED] <file>...)
# Gives files of the current folder to one of the targets in Targets.cmake. OPTIMIZED ones are optimised in every
# preset: for the few inner loops that would make the sanitized tests crawl.
function(zanderly_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg OPTIMIZED "" "")
    list(TRANSFORM arg_UNPARSED_ARGUMENTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
    set_property(GLOBAL APPEND PROPERTY ZANDERLY_SOURCES_${target} ${files})
    if(arg_OPTIMIZED AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        set_source_files_properties(${files} DIRECTORY ${PROJECT_SOURCE_DIR}
            PROPERTIES COMPILE_OPTIONS -O1 SKIP_PRECOMPILE_HEADERS ON)
    endif()
endfunction()

# zanderly_library(<name> [PCH <header>] [USES <library>...] [PRIVATE <library>...])
function(zanderly_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" PCH "USES;PRIVATE")
    get_property(files GLOBAL PROPERTY ZANDERLY_SOURCES_${name})
    if(NOT files)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC ${files})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    if(arg_PCH)
        target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/${arg_PCH})
    endif()
endfunction()

# Kinds and popups register themselves from files that nothing refers to, so the game is linked whole.
function(zanderly_link_program name)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_game WHOLE_ARCHIVE)
endfunction()

# zanderly_program(<name> <library>...)
function(zanderly_program name)
    get_property(files GLOBAL PROPERTY ZANDERLY_SOURCES_${name})
    if(files)
        add_executable(${name} ${files})
        zanderly_link_program(${name} ${ARGN})
    endif()
endfunction()

# How long a test may run before it counts as hung. The tests play on a manual clock, so a busy machine only makes them
# slower; this catches a test that never ends, and must not be what a loaded machine fails.
set(ZANDERLY_HUNG_TEST 1800)

# zanderly_tests(<name> <library>...)
function(zanderly_tests name)
    zanderly_program(${name} ${ARGN} GTest::gmock_main)
    if(TARGET ${name})
        target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.h)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${ZANDERLY_HUNG_TEST}
            PROPERTIES TIMEOUT ${ZANDERLY_HUNG_TEST})
    endif()
endfunction()

# zanderly_fuzzer(<name> <file> <library>...)
# A program in the fuzz preset. The other presets only compile the file, so that it cannot rot.
function(zanderly_fuzzer name file)
    if(ZANDERLY_FUZZ)
        add_executable(${name} ${file})
        zanderly_link_program(${name} ${ARGN})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    else()
        add_library(${name} OBJECT ${file})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
