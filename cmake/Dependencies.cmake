# Every library comes from the system; scripts/packages.txt names the Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(duovex_dependency name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
  # Only the paths and libraries: extra flags would make the precompiled header unusable.
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
  add_library(dep::${name} ALIAS PkgConfig::${name})
  set(DUOVEX_MODULES ${DUOVEX_MODULES} ${ARGN} PARENT_SCOPE)
endfunction()

duovex_dependency(cmark libcmark)
duovex_dependency(crypto libcrypto)
duovex_dependency(curl libcurl)
duovex_dependency(fmt fmt)
duovex_dependency(jpeg libjpeg)
duovex_dependency(json nlohmann_json)
duovex_dependency(pango pangocairo pangofc fontconfig)
duovex_dependency(png libpng)
duovex_dependency(re2 re2)
# Built into the game from its archive, which spares the start the loading of one more library.
find_library(RE2_ARCHIVE NAMES libre2.a REQUIRED)
set_target_properties(PkgConfig::re2 PROPERTIES INTERFACE_LINK_LIBRARIES "${RE2_ARCHIVE};Threads::Threads")
duovex_dependency(sdl sdl2 SDL2_image SDL2_mixer)
duovex_dependency(sigc sigc++-3.0)
duovex_dependency(sodium libsodium)
duovex_dependency(sqlite sqlite3)
duovex_dependency(zlib zlib)
find_package(GIF REQUIRED)
# The engine opens libcurl, the PNG and JPEG libraries and the image and sound libraries of SDL when
# they are first used, so that the start does not wait for them and the many libraries they load: it
# builds with their headers and links only SDL itself.
pkg_check_modules(sdl_linked REQUIRED QUIET IMPORTED_TARGET sdl2)
set_target_properties(PkgConfig::sdl_linked PROPERTIES INTERFACE_COMPILE_OPTIONS "")
add_library(dep::opened_when_used INTERFACE IMPORTED)
target_include_directories(dep::opened_when_used INTERFACE ${curl_INCLUDE_DIRS} ${jpeg_INCLUDE_DIRS}
                                                        ${png_INCLUDE_DIRS} ${sdl_INCLUDE_DIRS})
# Those above are built into the game; the rest serve the tests and benchmarks.
set(DUOVEX_GAME_MODULES ${DUOVEX_MODULES})

duovex_dependency(benchmark benchmark)
duovex_dependency(gtest gmock gtest)
duovex_dependency(httplib cpp-httplib)
