# The complete assets lie beside the programs: the committed files, and the typefaces from their packages.
set(TESSARO_ASSETS ${PROJECT_BINARY_DIR}/assets)

set(typefaces)
foreach(name Quicksand-Bold Quicksand-Medium MaterialIcons-Regular)
  find_file(TYPEFACE_${name} ${name}.ttf REQUIRED
            PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand material-design-icons-iconfont)
  list(APPEND typefaces ${TYPEFACE_${name}})
endforeach()

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
# Depending on the list too makes a deleted file disappear from the copy.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/assets.list CONTENT "${asset_files}")

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${TESSARO_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${TESSARO_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARO_ASSETS}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${typefaces} ${TESSARO_ASSETS}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/assets.stamp
  DEPENDS ${asset_files} ${typefaces} ${PROJECT_BINARY_DIR}/assets.list
  COMMENT "Copying the assets")
add_custom_target(tessaro_assets ALL DEPENDS ${PROJECT_BINARY_DIR}/assets.stamp)
