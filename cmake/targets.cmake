# Makes a precompiled header of the common system headers and any further ones. It must hold none of the project's own:
# when a header in it changes, ccache takes the old precompiled file for an input and hands it back.
function(tessaro_add_precompiled target)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <unordered_set> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
  set(TESSARO_PRECOMPILED ${target} PARENT_SCOPE)
endfunction()

tessaro_add_precompiled(tessaro_precompiled)

# Under CMAKE_UNITY_BUILD, as in the release preset, the files of one folder are compiled as one, which about halves a
# clean build. So names in their unnamed namespaces must differ within a folder.
function(tessaro_batch_by_topic target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source ${ARGN})
    cmake_path(GET source PARENT_PATH topic)
    cmake_path(GET topic FILENAME topic)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${topic})
  endforeach()
endfunction()

# Gives `target` every .cpp file below `folder`, and the precompiled header that was made last.
function(tessaro_use_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  tessaro_batch_by_topic(${target} ${sources})
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} REUSE_FROM ${TESSARO_PRECOMPILED})
endfunction()

# Makes the library tessaro_<folder> from a folder of src/. Further arguments name the layers it stands on.
function(tessaro_add_layer folder)
  set(target tessaro_${folder})
  add_library(${target} STATIC)
  tessaro_use_folder(${target} ${folder})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  list(TRANSFORM ARGN PREPEND tessaro_ OUTPUT_VARIABLE layers)
  target_link_libraries(${target} PUBLIC ${layers})
endfunction()
