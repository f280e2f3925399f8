# The game looks for its assets in ../share/duovex, so a prefix can be moved as a whole.
install(TARGETS duovex DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/duovex)
install(FILES packaging/duovex.desktop DESTINATION share/applications)
install(FILES assets/art/window_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME duovex.svg)
