# The engine interface number (LF_ENGINE_INTERFACE_VERSION, platform/movie/loader/abi.h): derived
# at build time from what a level's code module is compiled and linked against, the headers of
# the platform and the engine with the compiler and its flags, and written to
# <build>/generated/lf_engine_interface.h. A level file's header carries its module's number and
# the app refuses a file of any other number before it loads the code.
file(GLOB_RECURSE LF_INTERFACE_HEADERS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/engine/*.h)
list(FILTER LF_INTERFACE_HEADERS EXCLUDE REGEX "/tests/")
list(SORT LF_INTERFACE_HEADERS)
string(REPLACE ";" "\n" lf_interface_list "${LF_INTERFACE_HEADERS}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/lf_engine_interface.list
     CONTENT "${lf_interface_list}\n")
string(TOUPPER "${CMAKE_BUILD_TYPE}" lf_config)
set(lf_interface_abi "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} | ${CMAKE_CXX_STANDARD} | ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${lf_config}} | sanitize=${LF_SANITIZE}")
set(LF_ENGINE_INTERFACE_HEADER ${PROJECT_BINARY_DIR}/generated/lf_engine_interface.h)
add_custom_command(
  OUTPUT ${LF_ENGINE_INTERFACE_HEADER}.stamp
  BYPRODUCTS ${LF_ENGINE_INTERFACE_HEADER}
  COMMAND ${CMAKE_COMMAND} -DLIST=${PROJECT_BINARY_DIR}/generated/lf_engine_interface.list
          -DROOT=${PROJECT_SOURCE_DIR} "-DABI=${lf_interface_abi}"
          -DOUT=${LF_ENGINE_INTERFACE_HEADER} -P ${PROJECT_SOURCE_DIR}/cmake/engine_interface.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${LF_ENGINE_INTERFACE_HEADER}.stamp
  DEPENDS ${LF_INTERFACE_HEADERS} ${PROJECT_BINARY_DIR}/generated/lf_engine_interface.list
          ${PROJECT_SOURCE_DIR}/cmake/engine_interface.cmake
  COMMENT "Deriving the engine interface number"
  VERBATIM)
add_custom_target(lf_engine_interface DEPENDS ${LF_ENGINE_INTERFACE_HEADER}.stamp)

#   lf_uses_engine_interface(target)
# The target's sources see lf_engine_interface.h: the format library (the app's number) and
# every level's code module (the number it is built against). Nothing else is compiled with it,
# so that a change of the number rebuilds only those.
function(lf_uses_engine_interface target)
  add_dependencies(${target} lf_engine_interface)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/generated)
endfunction()
