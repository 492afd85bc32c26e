# The game finds its resources in ../share/games/zukiholm beside its program, so these folders are fixed.
install(TARGETS zukiholm RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION share/games/zukiholm)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/zukiholm.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icon/window.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME zukiholm.svg)
install(FILES ${CMAKE_SOURCE_DIR}/resources/icon/window.png DESTINATION share/icons/hicolor/128x128/apps
        RENAME zukiholm.png)
foreach(size 48 64 256)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/zukiholm-${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps
          RENAME zukiholm.png)
endforeach()
