# The game looks for its assets in ../share/tessaro, so the prefix can be anywhere and can be moved.
install(TARGETS tessaro DESTINATION bin)
install(DIRECTORY ${TESSARO_ASSETS} DESTINATION share/tessaro)
install(FILES assets/images/logo.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tessaro.svg)
install(FILES packaging/tessaro.desktop DESTINATION share/applications)
