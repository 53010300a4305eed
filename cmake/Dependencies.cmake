# The Debian packages that provide these are listed in scripts/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(simdjson REQUIRED)
include(GoogleTest)

pkg_check_modules(BaseLibraries REQUIRED IMPORTED_TARGET fmt libcrypto libutf8proc zlib)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer egl glesv2 pangocairo pangoft2 fontconfig libcurl libzip zlib)
# The media libraries are loaded when the first sound or video is decoded, so only their headers come in here.
pkg_check_modules(MediaLibraries REQUIRED libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(PackLibraries REQUIRED IMPORTED_TARGET yaml-cpp librsvg-2.0 pangocairo fontconfig libzip zlib)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ServerStore REQUIRED IMPORTED_TARGET sqlite3 libcrypto)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4)
