# Most of the time of a build would go into headers, so there are three precompiled sets, each holding the one before.
set(TESSARO_PRECOMPILED_basics
  <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
  <unordered_map> <unordered_set> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(TESSARO_PRECOMPILED_game ${TESSARO_PRECOMPILED_basics}
  <ecs/systems/reactive_system.h> <engine/engine.h> <engine/tween/shortcuts.h> <entity_events/listeners.h>
  <entity_model/feature.h>)
set(TESSARO_PRECOMPILED_tests ${TESSARO_PRECOMPILED_game} <gmock/gmock.h>)

function(tessaro_add_precompiled set)
  set(target tessaro_precompiled_${set})
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
  add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm ${ARGN})
  target_precompile_headers(${target} PRIVATE ${TESSARO_PRECOMPILED_${set}})
endfunction()

tessaro_add_precompiled(basics)
tessaro_add_precompiled(game)

# Under CMAKE_UNITY_BUILD, as in the release preset, the files of one folder are compiled as one, which makes a clean
# build three times as fast. So names in their unnamed namespaces must differ within a folder.
function(tessaro_batch_by_topic target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(source ${ARGN})
    cmake_path(GET source PARENT_PATH topic)
    cmake_path(GET topic FILENAME topic)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${topic})
  endforeach()
endfunction()

# Gives `target` every .cpp file below `folder`, and the precompiled set that TESSARO_PRECOMPILED names just then.
set(TESSARO_PRECOMPILED basics)
function(tessaro_use_folder target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  tessaro_batch_by_topic(${target} ${sources})
  target_link_libraries(${target} PRIVATE fmt::fmt glm::glm)
  target_precompile_headers(${target} REUSE_FROM tessaro_precompiled_${TESSARO_PRECOMPILED})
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
