# The entity code is generated while CMake configures, and a change to a table or to the generator makes it do so again.
# That way the headers exist before anything is built, for editors and linters too.
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)

set(TESSARO_GENERATED ${PROJECT_BINARY_DIR}/generated)

file(GLOB entity_codegen_inputs CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/entity_model/*/components.toml ${PROJECT_SOURCE_DIR}/tools/entity_codegen/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${entity_codegen_inputs})

execute_process(
  COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/tools/entity_codegen/generate.py
          ${PROJECT_SOURCE_DIR}/src/entity_model ${TESSARO_GENERATED}
  COMMAND_ERROR_IS_FATAL ANY)

# Adds the generated files of a layer to its library.
function(tessaro_add_generated folder)
  file(GLOB_RECURSE sources ${TESSARO_GENERATED}/${folder}/*.cpp)
  target_sources(tessaro_${folder} PRIVATE ${sources})
  target_include_directories(tessaro_${folder} PUBLIC ${TESSARO_GENERATED})
endfunction()
