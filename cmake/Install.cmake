# The game looks for its assets in ../share/games/duovex, so a prefix can be moved as a whole. That
# is outside the player's data folder, $XDG_DATA_HOME/duovex, even with ~/.local as the prefix, so
# a deletion of the player's data leaves the installed files in place.
install(TARGETS duovex DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/games/duovex)
install(FILES packaging/duovex.desktop DESTINATION share/applications)
install(FILES assets/art/window_icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME duovex.svg)
# What the game opens at run time, for those who package it.
configure_file(packaging/run-time-libraries.in run-time-libraries @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/run-time-libraries DESTINATION share/doc/duovex)
