# Every dependency is a system package; scripts/lib/packages.sh names them.

find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)

# What only the engine may touch.
pkg_check_modules(Machine REQUIRED IMPORTED_TARGET
    sdl2 glesv2
    freetype2 harfbuzz fontconfig icu-uc icu-i18n
    openal libavcodec libavformat libavutil libswresample libswscale libwebp libpng
    libcurl imgui)
