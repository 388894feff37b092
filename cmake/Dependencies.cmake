# Every library comes from the system; scripts/packages.txt names the Debian packages.

find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Poco REQUIRED COMPONENTS Foundation JSON Net NetSSL)
# Poco's own list holds C library feature macros, which contradict SDL's and defeat the precompiled header.
set_target_properties(Poco::Foundation PROPERTIES INTERFACE_COMPILE_DEFINITIONS POCO_UNBUNDLED)
find_package(SQLiteCpp REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer freetype2 glesv2)
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
pkg_check_modules(Plist REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(Network REQUIRED IMPORTED_TARGET libcurl libwebsockets zlib minizip)
