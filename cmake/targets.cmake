# Every target shares one precompiled header.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(tessaro_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(tessaro_precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(tessaro_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
  <unordered_map> <unordered_set> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every .cpp file below `folder`, and the precompiled header.
function(tessaro_use_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} REUSE_FROM tessaro_precompiled)
endfunction()

# Makes the library tessaro_<folder> from a folder of src/. Further arguments name the layers it stands on.
function(tessaro_add_layer folder)
  set(target tessaro_${folder})
  add_library(${target} STATIC ${PROJECT_BINARY_DIR}/precompiled.cpp)
  tessaro_use_folder(${target} ${folder})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM ARGN PREPEND tessaro_ OUTPUT_VARIABLE layers)
  target_link_libraries(${target} PUBLIC ${layers})
endfunction()
