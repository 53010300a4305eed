# Every library and program, and what each may use. A folder gives them its files in its own CMakeLists.txt:
#
#     zanderly_sources(game
#         Camera.cpp
#     )

# The client's layers.
zanderly_library(base PRIVATE PkgConfig::BaseLibraries simdjson::simdjson)
target_include_directories(base PUBLIC src)
zanderly_library(platform PCH StandardHeaders.h USES base PRIVATE PkgConfig::PlatformLibraries ${CMAKE_DL_LIBS})
target_include_directories(platform SYSTEM PRIVATE ${MediaLibraries_INCLUDE_DIRS})
zanderly_library(vexlin PCH StandardHeaders.h USES platform)
zanderly_library(extensions PCH StandardHeaders.h USES platform)
zanderly_library(game PCH StandardHeaders.h USES vexlin extensions)
zanderly_program(zanderly game)

# The stand-ins for the outside world.
add_library(sandbox-headers INTERFACE)
target_include_directories(sandbox-headers INTERFACE ${PROJECT_SOURCE_DIR})
add_library(sample-paths INTERFACE)
target_compile_definitions(sample-paths INTERFACE
    ZANDERLY_PACKAGE_DIR="${CMAKE_BINARY_DIR}/package" ZANDERLY_SERVER_DIR="${CMAKE_BINARY_DIR}/server")
zanderly_library(pack PCH StandardHeaders.h USES base sandbox-headers PRIVATE PkgConfig::PackLibraries)
zanderly_program(zanderly-pack pack)
# The stand-in store asks by the system's dialog box.
zanderly_library(sandbox PCH StandardHeaders.h USES game sandbox-headers sample-paths PRIVATE PkgConfig::HttpServer simdjson::simdjson
    PkgConfig::ServerStore PkgConfig::PlatformLibraries PkgConfig::BaseLibraries)
zanderly_program(zanderly-sandbox sandbox)

# Fixtures, layer by layer.
add_library(test-headers INTERFACE)
target_include_directories(test-headers INTERFACE tests)
target_link_libraries(test-headers INTERFACE GTest::gmock)
zanderly_library(platform-support PCH TestHeaders.h USES platform test-headers PRIVATE PkgConfig::HttpServer)
zanderly_library(vexlin-support PCH TestHeaders.h USES vexlin platform-support)
zanderly_library(game-support PCH TestHeaders.h USES game vexlin-support sample-paths)
zanderly_library(journey-support PCH TestHeaders.h USES sandbox game-support)
zanderly_library(fuzz-support PCH TestHeaders.h USES journey-support)

zanderly_tests(base-tests base test-headers)
# The desktop's tests drive its windows as the system would.
zanderly_tests(platform-tests platform-support PkgConfig::HttpServer PkgConfig::PlatformLibraries)
zanderly_tests(vexlin-tests vexlin-support)
zanderly_tests(extensions-tests extensions platform-support PkgConfig::HttpServer)
zanderly_tests(game-tests game-support)
zanderly_tests(pack-tests pack vexlin-support sample-paths)
zanderly_tests(journey-tests journey-support)
# A journey plays against a server of its own, started as a program.
add_dependencies(journey-tests zanderly-sandbox)

zanderly_program(zanderly-monkey journey-support)
add_test(NAME Monkey COMMAND zanderly-monkey --seed 1 --steps 300)
add_test(NAME Kills COMMAND zanderly-monkey --seed 1 --kills 4 --within 6)
set_tests_properties(Monkey Kills PROPERTIES TIMEOUT ${ZANDERLY_HUNG_TEST})

zanderly_program(zanderly-bench journey-support benchmark::benchmark simdjson::simdjson PkgConfig::Lua)
