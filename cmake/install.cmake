# What `cmake --install` puts beside the program: its data, a menu entry and an icon.
include(GNUInstallDirs)

set(bundle_dir ${CMAKE_INSTALL_DATADIR}/frolvane)
# The program finds its data from where it stands, so the prefix may be chosen at install time, or moved.
file(RELATIVE_PATH bin_to_bundle ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/frolvane)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB icon_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/common/*)
add_custom_command(OUTPUT ${DATA_DIR}/icon.png
  COMMAND ${RSVG_CONVERT} --width 256 --output ${DATA_DIR}/icon.png ${PROJECT_SOURCE_DIR}/art/common/icon.svg
  DEPENDS ${icon_sources}
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(icon DEPENDS ${DATA_DIR}/icon.png)

install(DIRECTORY ${DATA_DIR}/ DESTINATION ${bundle_dir} PATTERN audio EXCLUDE)  # there, only a link
install(DIRECTORY ${PROJECT_SOURCE_DIR}/audio DESTINATION ${bundle_dir} PATTERN sources EXCLUDE)
install(FILES ${DATA_DIR}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME frolvane.png)
install(FILES ${PROJECT_SOURCE_DIR}/src/desktop/frolvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/docs/credits.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/frolvane)
