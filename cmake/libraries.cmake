find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(bullet REQUIRED IMPORTED_TARGET bullet-float64)
pkg_check_modules(text REQUIRED IMPORTED_TARGET freetype2 libutf8proc)
pkg_check_modules(media REQUIRED IMPORTED_TARGET sdl2 glesv2 openal stb)
# SDL asks for a macro that changes nothing, but would set the precompiled header aside.
set_property(TARGET PkgConfig::media PROPERTY INTERFACE_COMPILE_OPTIONS "")

find_file(TEXT_FONT LeagueSpartan-Bold.otf PATHS /usr/share/fonts/opentype/league-spartan REQUIRED)
find_file(ICON_FONT materialdesignicons-webfont.ttf PATHS /usr/share/fonts/truetype/materialdesignicons-webfont REQUIRED)

# What only one folder may use.
set(engine_libraries PkgConfig::bullet PkgConfig::text)
set(host_libraries PkgConfig::media)

# What every folder uses, compiled once.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC src)
target_link_libraries(common PUBLIC fmt::fmt)
target_compile_definitions(common PUBLIC _REENTRANT)  # SDL defines it, and the precompiled header must agree.
set(common_headers
    <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
precompile(common ${common_headers})
