# The sample art and content, packed into package/ and server/ of the build folder with every build.
set(sandbox ${PROJECT_SOURCE_DIR}/sandbox)
target_compile_definitions(zanderly-pack PRIVATE
    ZANDERLY_SANDBOX_DIR="${sandbox}" ZANDERLY_BUILD_DIR="${CMAKE_BINARY_DIR}")

# The packer's cache knows when a recipe has changed, but not when the packer itself has.
file(GLOB painters CONFIGURE_DEPENDS ${sandbox}/pack/*.cpp ${sandbox}/pack/art/*.cpp ${sandbox}/pack/paint/*.cpp)
add_custom_command(OUTPUT pack-cache.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf pack-cache
    COMMAND ${CMAKE_COMMAND} -E touch pack-cache.stamp
    DEPENDS ${painters}
    COMMENT "Emptying the packer's cache")

# The list is rewritten when it changes, so that removing a manifest counts as a change too.
file(GLOB_RECURSE manifests CONFIGURE_DEPENDS ${sandbox}/*.yaml)
file(CONFIGURE OUTPUT manifests.txt CONTENT "${manifests}")
add_custom_command(OUTPUT sample-package.stamp
    COMMAND zanderly-pack
    COMMAND ${CMAKE_COMMAND} -E touch sample-package.stamp
    DEPENDS zanderly-pack pack-cache.stamp ${CMAKE_BINARY_DIR}/manifests.txt ${manifests}
    COMMENT "Packing the sample art and content")
add_custom_target(sample-package ALL DEPENDS sample-package.stamp)

# The programs that play the sample, the monkey and the fuzz targets that run the whole game among them.
foreach(program IN ITEMS zanderly-sandbox game-tests pack-tests journey-tests zanderly-bench zanderly-monkey
                         fuzz-atlas fuzz-content fuzz-form fuzz-link fuzz-player-state fuzz-reply
                         fuzz-server-request fuzz-store)
    if(TARGET ${program})
        add_dependencies(${program} sample-package)
    endif()
endforeach()
