# `cmake --install` lays the app out as a desktop system expects: the program, its packaged data beside it in
# share/vimo (where the program looks when no data folder stands next to it), a menu entry and an icon.
include(GNUInstallDirs)

install(TARGETS vimo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vimo)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/vimo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/art/start/emblem.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME vimo.svg)
