# The shapes of target that the project uses. A target takes every source file under its folder.

set(DUOVEX_COMMON_HEADERS
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <nlohmann/json.hpp> <sigc++/sigc++.h>)

# Compiles the given headers once, for other targets to reuse.
function(duovex_precompiled_header name)
  set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(${name} OBJECT ${source})
  target_link_libraries(${name} PRIVATE dep::fmt dep::json dep::sigc)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

duovex_precompiled_header(duovex_pch ${DUOVEX_COMMON_HEADERS})

function(duovex_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# duovex_library(<folder> [USES <targets>] [PRIVATE <targets>]): ads/engine gives duovex_ads_engine.
function(duovex_library folder)
  cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name duovex_${folder})
  duovex_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM duovex_pch)
endfunction()

# duovex_program(<name> <folder> <libraries>...): the folder's main.cpp and what lies beside it.
function(duovex_program name folder)
  duovex_sources(sources ${folder})
  add_executable(${name} ${folder}/main.cpp ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM duovex_pch)
endfunction()
