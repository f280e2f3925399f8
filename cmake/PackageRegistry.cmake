# Gives a target "generated/package_rows.h": the packages and compiler settings of this build.
function(duovex_package_registry target)
  set(product duovex/game)
  set(packages ${product}=${PROJECT_VERSION} compiler/${CMAKE_CXX_COMPILER_ID}=${CMAKE_CXX_COMPILER_VERSION}
               system/giflib=${GIF_VERSION})
  set(references gif)
  set(reference_owners system/giflib)
  foreach(module IN LISTS DUOVEX_GAME_MODULES)
    pkg_check_modules(module_${module} REQUIRED QUIET ${module})
    string(TOLOWER system/${module} package)
    list(APPEND packages ${package}=${module_${module}_VERSION})
    if(module_${module}_LIBRARIES)
      list(APPEND references ${module_${module}_LIBRARIES})
      list(APPEND reference_owners ${package})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES references)

  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(defines UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  list(FILTER defines INCLUDE REGEX "^-D")
  list(TRANSFORM defines REPLACE "^-D" "")
  set(define_owners ${product})

  configure_file(${PROJECT_SOURCE_DIR}/cmake/package_rows.h.in
                 ${PROJECT_BINARY_DIR}/include/generated/package_rows.h @ONLY ESCAPE_QUOTES)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/include)
endfunction()
