# Not nlohmann/json: its templates would be instantiated again in every file, at a second each.
set(ZUKI_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Every target includes by path from src/, with the same flags, so one precompiled header serves them all.
include_directories(${CMAKE_SOURCE_DIR}/src)
link_libraries(fmt::fmt)
add_compile_definitions(_REENTRANT SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL)

function(zuki_precompiled_headers name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
zuki_precompiled_headers(common_headers ${ZUKI_COMMON_HEADERS})

function(zuki_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# zuki_library(name [USES library...] [PRIVATE library...]): every source under the folder `name` but main.cpp.
# Types register themselves and may be named only by resources, so whoever links it gets all of it.
function(zuki_library name)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  zuki_sources(sources ${name})
  set_property(GLOBAL APPEND PROPERTY ZUKI_LAYERS ${name})
  add_library(${name}_objects OBJECT ${sources})
  target_link_libraries(${name}_objects PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name}_objects REUSE_FROM common_headers)
  add_library(${name} INTERFACE)
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
  target_link_libraries(${name} INTERFACE ${ARG_USES})
  foreach(library ${ARG_PRIVATE})
    target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
  endforeach()
endfunction()

# zuki_program(name source library...): each reads its command line alike, as the test `programs` checks.
function(zuki_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE command_line ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZUKI_PROGRAMS ${name})
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
