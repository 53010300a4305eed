option(ZANDERLY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(ZANDERLY_FUZZ "Instrument for libFuzzer and link the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# The server repeats our arithmetic, so no multiplication may be fused with an addition.
add_compile_options(-ffp-contract=off -pthread)
add_link_options(-pthread)

# Designated initialisers leave fields at their defaults on purpose, and walking a Value yields copies by design.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-range-loop-analysis "SHELL:-Xclang -fno-pch-timestamp")
else()
    # g++ 12 reports the last three inside std::string and std::optional where nothing is wrong.
    add_compile_options(-Wno-range-loop-construct -Wno-restrict -Wno-stringop-overflow -Wno-maybe-uninitialized)
endif()

if(ZANDERLY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(ZANDERLY_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Thin archives name their objects in place of copying them, which keeps a one-file rebuild quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
if(MOLD)
    set(CMAKE_CXX_ARCHIVE_FINISH "") # mold needs no symbol index.
endif()
